/*
 * Keeps what a query found, the projects these objects belong to, and the configuration of the
 * query. A result list has two forms: light rows while it is filled and read, and child objects
 * once something needs them. MakeObjects turns all rows into objects in the same order, and
 * objects added afterwards join them, so the two forms are not mixed. Each form has its own index
 * by whole ID and by location. These indexes hold positions, so they have to follow every removal
 * and every sort. The accessors and look-ups that work with an index number answer in either form
 * and leave the form as it is.
 */
#include "model/queries/object/TYClass_YQResult.h"

#include "core/EQuarvoError.h"
#include "core/TY_PropertyImages.h"
#include "core/TY_Resources.h"
#include "core/TY_ViewHandlers.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/queries/object/TYQ_SQLFragment.h"

#include <QSet>
#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YQResultObject)
QUARVO_ITEMS_IMPL(TYClass_YQResultObject)
QUARVO_CLASS_IMPL(TYClass_YQResultObjects)
QUARVO_ITEMS_IMPL(TYClass_YQResultObjects)
QUARVO_CLASS_IMPL(TYClass_YQResult)
QUARVO_ITEMS_IMPL(TYClass_YQResult)
QUARVO_CLASS_IMPL(TYClass_YQConfigSysExecute)
QUARVO_ITEMS_IMPL(TYClass_YQConfigSysExecute)
QUARVO_CLASS_IMPL(TYClass_YQConfigYOM)
QUARVO_ITEMS_IMPL(TYClass_YQConfigYOM)
QUARVO_CLASS_IMPL(TYClass_YQConfig)
QUARVO_ITEMS_IMPL(TYClass_YQConfig)
QUARVO_CLASS_IMPL(TYClass_YQQueryDef)
QUARVO_ITEMS_IMPL(TYClass_YQQueryDef)
QUARVO_CLASS_IMPL(TYClass_YQQueryDefs)
QUARVO_ITEMS_IMPL(TYClass_YQQueryDefs)

namespace {

// Puts the type number and a colon before the ID, so that the same ID text under two object types
// makes two different keys.
QString YQResultKey(TYQResultObjectType Type, const QString& ID)
{
    return QString::number(int(Type)) + QLatin1Char(':') + ID;
}

// Gives the part of an ID that names the location, for example ABC1230017 for location 17 of
// project ABC123. A location's whole ID is this key with a fixed ending.
QString YQLocationKey(const QString& PrjID, qint32 LocID)
{
    return TQuarvoInvid::LocationKey(PrjID, LocID);
}

}  // namespace

// ---- Result object -----------------------------------------------------------------------------

void TYClass_YQResultObject::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Of the fields declared for run time, only ExtendedInfo is taken over here; FoundBy and
// KeepSequence are not, as they belong to the run that found the source object.
void TYClass_YQResultObject::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_YQResultObject>(Source)) ExtendedInfo = s->ExtendedInfo;
}

qint32 TYClass_YQResultObject::GetImageIndex() const
{
    return ObjectType() == tmofot_mespoint ? PR_SingleInv : PR_SingleLoc;
}

TY_Variant TYClass_YQResultObject::GetSortValue() const
{
    return TY_Variant(VisName());
}

// Marks the index of the owning list as out of date, because its positions are stored under the
// old ID. Code that fills new objects calls SetObjectIdentValue instead and sees to the index
// itself.
void TYClass_YQResultObject::SetObjectIdent(const QString& Value)
{
    SetObjectIdentValue(Value);
    if (auto* list = QuarvoCast<TYClass_YQResultObjects>(ParentQuarvo)) list->FIndexedCount = -1;
}

// ---- Result objects ----------------------------------------------------------------------------

void TYClass_YQResultObjects::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQResultObjects::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_YQResultObject::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_onlymovedeletebuttons;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

// Rows are no child objects, so the inherited code would find nothing to store. Comparing and
// building tree nodes need the objects first for the same reason.
void TYClass_YQResultObjects::BeforeTGStore()
{
    MakeObjects();
    inherited::BeforeTGStore();
}

void TYClass_YQResultObjects::Compare_BeforeCompare()
{
    MakeObjects();
    inherited::Compare_BeforeCompare();
}

void TYClass_YQResultObjects::TreeViewUI_CreateChildNodes()
{
    MakeObjects();
    inherited::TreeViewUI_CreateChildNodes();
}

void TYClass_YQResultObjects::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The generic copy took the source's objects; rows it cannot see.
    const auto* source = QuarvoCast<TYClass_YQResultObjects>(Source);
    // Without rows in the source the generic copy is already complete. A list assigned to itself
    // must stop here too, or the next line would free its own items.
    if (!source || source->FRows.empty() || source == this) return;
    FreeAll();
    FRows = source->FRows;
    FRowProjects = source->FRowProjects;
    // As a copied object: the single query that found it is the source's,
    // and the follow-up mark belongs to the source's run.
    for (TRow& row : FRows) {
        row.FoundBy = nullptr;
        row.KeepSequence = false;
    }
    IndexRows();
    FIndexedCount = 0;
}

// Can be called from const methods because it changes the form of the list and not its content:
// row i becomes object i, with the same type, ID, name and marks. A call on a list that already
// has its objects returns at once.
void TYClass_YQResultObjects::MakeObjects() const
{
    if (FObjectsMade()) return;
    auto* self = const_cast<TYClass_YQResultObjects*>(this);
    std::vector<TRow> rows;
    // The rows leave the member before the first object is added, so the list never holds the same
    // result in both forms.
    rows.swap(self->FRows);
    self->FRowsByID.clear();
    self->FRowsByLocation.clear();
    self->FRowProjects.clear();
    for (const TRow& row : rows) {
        auto* o = self->AddClassToCollection<TYClass_YQResultObject>();
        o->SetObjectType(row.Type);
        o->SetObjectIdentValue(RowIdent(row));
        o->SetVisName(row.VisName);
        o->FoundBy = row.FoundBy;
        o->KeepSequence = row.KeepSequence;
    }
    // The objects' index is made by the first lookup: showing the objects,
    // all that most results are made for, asks none.
    self->FByID.clear();
    self->FByLocation.clear();
    // No count is ever -1, so the next look-up is certain to rebuild the index, even for an empty
    // list.
    self->FIndexedCount = -1;
}

// Asking for a single object turns the whole list into objects. Code that only needs an ID, a name
// or a type should use the accessors by position, which read the row directly.
TYClass_YQResultObject* TYClass_YQResultObjects::ObjectAt(int Index) const
{
    MakeObjects();
    return At<TYClass_YQResultObject>(Index);
}

void TYClass_YQResultObjects::ReIndex()
{
    if (!FObjectsMade()) {
        IndexRows();
        return;
    }
    FByID.clear();
    FByLocation.clear();
    // IndexAt counts this up again with each object, so it equals Count() when the loop ends and
    // EnsureIndexed sees a complete index.
    FIndexedCount = 0;
    for (int i = 0; i < Count(); ++i)
        IndexAt(i);
}

// The first object with a key keeps it, so a look-up finds the earliest of several equal ones. The
// last line declares everything up to Position as indexed, so positions must be entered in
// ascending order without gaps.
void TYClass_YQResultObjects::IndexAt(int Position)
{
    const TYClass_YQResultObject* o = At<TYClass_YQResultObject>(Position);
    const QString key = YQResultKey(o->ObjectType(), o->ObjectIdent());
    if (!FByID.contains(key)) FByID.insert(key, Position);
    if (o->ObjectType() == tmofot_location && !FByLocation.contains(o->SVObjectID()))
        FByLocation.insert(o->SVObjectID(), Position);
    FIndexedCount = Position + 1;
}

// Compares numbers only. A change that keeps the count, such as a new ID for an object, is not
// seen here and has to set FIndexedCount to -1.
void TYClass_YQResultObjects::EnsureIndexed() const
{
    if (FIndexedCount != Count()) const_cast<TYClass_YQResultObjects*>(this)->ReIndex();
}

// Trusts a hit only after comparing the object found with the key, since the index may be older
// than the objects. On a mismatch it has the index rebuilt and tries once more; Index refers to
// the member itself, so the second round sees the new entries. A key that is missing from the
// index gives -1 at once, without a rebuild.
int TYClass_YQResultObjects::Lookup(const QHash<QString, int>& Index, const QString& Key,
                                    TYQResultObjectType Type, bool WholeID) const
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        EnsureIndexed();
        const auto it = Index.constFind(Key);
        if (it == Index.constEnd()) return -1;
        const TYClass_YQResultObject* o = *it < Count() ? At<TYClass_YQResultObject>(*it) : nullptr;
        const QString id =
            o ? (WholeID ? YQResultKey(o->ObjectType(), o->ObjectIdent()) : o->SVObjectID()) : QString();
        if (o && o->ObjectType() == Type && id == Key) return *it;
        FIndexedCount = -1;
    }
    return -1;
}

TYClass_YQResultObject* TYClass_YQResultObjects::AddObject(TYQResultObjectType Type, const QString& ID,
                                                           const QString& VisName)
{
    MakeObjects();
    // Must come before the new object is added. IndexAt marks the index as complete up to the last
    // position, so entries missing before it would stay missing unnoticed.
    EnsureIndexed();
    TYClass_YQResultObject* o = AddClassToCollection<TYClass_YQResultObject>();
    o->SetObjectType(Type);
    o->SetObjectIdentValue(ID);
    o->SetVisName(VisName);
    IndexAt(Count() - 1);
    return o;
}

namespace {

void YQCheckLocationNumber(const QString& PrjID, qint32 LocID)
{
    YQ_CheckProjectID(PrjID);
    // A longer number would make an ID of 17 characters, which neither the
    // location look-up nor the object-ID check accepts.
    if (LocID < 0 || LocID > 9999)
        throw EQuarvoError::CreateResFmt(5931, {PrjID + QString::number(LocID) + QStringLiteral("???000")});
}

// The last six characters of a location's ID, where the ID of another object has something like
// BOH001. Being static, the string is built once and shared by all calls.
const QString& YQLocationSuffix()
{
    static const QString suffix = QStringLiteral("???000");
    return suffix;
}

// Mixes the type into the hash, so that equal texts of different types usually differ before any
// text is compared. Equal hashes prove nothing by themselves; FindRow still compares type and
// text.
quint32 YQRowHash(QStringView Key, TYQResultObjectType Type)
{
    return quint32(qHash(Key)) ^ (quint32(Type) * 0x9E3779B9u);
}

}  // namespace

TYClass_YQResultObject* TYClass_YQResultObjects::AddLocationObject(const QString& PrjID, qint32 LocID,
                                                                   const QString& VisName)
{
    YQCheckLocationNumber(PrjID, LocID);
    return AddObject(tmofot_location, YQLocationKey(PrjID, LocID) + YQLocationSuffix(), VisName);
}

// Takes the ID as it is given; the check of project and number belongs to the overload that puts
// the ID together.
TYClass_YQResultObject* TYClass_YQResultObjects::AddLocationObject(const QString& ObjectID,
                                                                   const QString& VisName)
{
    return AddObject(tmofot_location, ObjectID, VisName);
}

TYClass_YQResultObject* TYClass_YQResultObjects::AddMesPointObject(const QString& INVID,
                                                                   const QString& VisName)
{
    return AddObject(tmofot_mespoint, INVID, VisName);
}

// Returns a pointer, so the rows have to become objects first. FindObjectIndex answers the same
// question with a position and leaves the rows alone.
TYClass_YQResultObject* TYClass_YQResultObjects::FindObject(TYQResultObjectType ObjectType,
                                                            const QString& ObjectID) const
{
    MakeObjects();
    const int at = Lookup(FByID, YQResultKey(ObjectType, ObjectID), ObjectType, true);
    return at < 0 ? nullptr : At<TYClass_YQResultObject>(at);
}

TYClass_YQResultObject* TYClass_YQResultObjects::FindLocationObject(const QString& PrjID, qint32 LocID) const
{
    MakeObjects();
    const int at = Lookup(FByLocation, YQLocationKey(PrjID, LocID), tmofot_location, false);
    return at < 0 ? nullptr : At<TYClass_YQResultObject>(at);
}

// ---- The result as rows ---------------------------------------------------------------------

QString TYClass_YQResultObjects::RowIdent(const TRow& Row) const
{
    if (Row.Location < 0) return Row.Key;
    // One text: every look-up that meets the row's hash compares it.
    QString ident;
    // Room for the 4 digits of the number and the 6 characters of the ending, so that the appends
    // need no further allocation.
    ident.reserve(Row.Key.size() + 10);
    ident += Row.Key;
    ident += TQuarvoInvid::LocationText(Row.Location);
    ident += YQLocationSuffix();
    return ident;
}

TYQResultObjectType TYClass_YQResultObjects::ObjectTypeAt(int Index) const
{
    if (FObjectsMade()) return At<TYClass_YQResultObject>(Index)->ObjectType();
    return FRows.at(size_t(Index)).Type;
}

QString TYClass_YQResultObjects::ObjectIdentAt(int Index) const
{
    if (FObjectsMade()) return At<TYClass_YQResultObject>(Index)->ObjectIdent();
    return RowIdent(FRows.at(size_t(Index)));
}

QString TYClass_YQResultObjects::PRJIDAt(int Index) const
{
    // A location row keeps its project ID, the ID's first characters when it
    // has the project part's length: no ID is made for them.
    static const qsizetype projectLength =
        TQuarvoInvid::ProjectOf(QString(TQuarvoInvid::Length, QLatin1Char('0'))).size();
    if (!FObjectsMade()) {
        const TRow& row = FRows.at(size_t(Index));
        if (row.Location >= 0 && row.Key.size() == projectLength) return row.Key;
    }
    return TQuarvoInvid::ProjectOf(ObjectIdentAt(Index));
}

QString TYClass_YQResultObjects::VisNameAt(int Index) const
{
    if (FObjectsMade()) return At<TYClass_YQResultObject>(Index)->VisName();
    return FRows.at(size_t(Index)).VisName;
}

const TYClass_YQSingleQuery* TYClass_YQResultObjects::FoundByAt(int Index) const
{
    if (FObjectsMade()) return At<TYClass_YQResultObject>(Index)->FoundBy;
    return FRows.at(size_t(Index)).FoundBy;
}

// A location row has its number at hand. For other rows it is read from the ID, and id starts at 0
// because the outcome of the attempt is not looked at.
qint32 TYClass_YQResultObjects::LocationIDAt(int Index) const
{
    if (FObjectsMade()) return At<TYClass_YQResultObject>(Index)->LocationID();
    const TRow& row = FRows.at(size_t(Index));
    if (row.Location >= 0) return row.Location;
    qint32 id = 0;
    TQuarvoInvid::TryLocationIDOf(row.Key, id);
    return id;
}

bool TYClass_YQResultObjects::KeepSequenceAt(int Index) const
{
    if (FObjectsMade()) return At<TYClass_YQResultObject>(Index)->KeepSequence;
    return FRows.at(size_t(Index)).KeepSequence;
}

void TYClass_YQResultObjects::SetKeepSequenceAt(int Index, bool Keep)
{
    if (FObjectsMade())
        At<TYClass_YQResultObject>(Index)->KeepSequence = Keep;
    else
        FRows.at(size_t(Index)).KeepSequence = Keep;
}

// Adds a row while the list is in row form or empty; once there are objects, the entry becomes an
// object as well. Returns the position of the new entry in both cases. Equal IDs are not refused:
// the later one is appended, and look-ups go on finding the first.
int TYClass_YQResultObjects::AddLocationRow(const QString& PrjID, qint32 LocID, const QString& VisName,
                                            const TYClass_YQSingleQuery* FoundBy)
{
    YQCheckLocationNumber(PrjID, LocID);
    if (!FObjectsMade() || Count() == 0) {
        // The rows of a project share its ID.
        auto it = FRowProjects.constFind(PrjID);
        if (it == FRowProjects.cend()) it = FRowProjects.insert(PrjID, PrjID);
        TRow row;
        // Takes the string stored in FRowProjects and not the caller's, so a thousand locations of
        // one project share a single text. The type is left at the default of TRow here, while
        // AddMesPointRow sets its own.
        row.Key = *it;
        row.Location = LocID;
        row.VisName = VisName;
        row.FoundBy = FoundBy;
        return AddRow(std::move(row));
    }
    TYClass_YQResultObject* o = AddLocationObject(PrjID, LocID, VisName);
    o->FoundBy = FoundBy;
    return Count() - 1;
}

int TYClass_YQResultObjects::AddMesPointRow(const QString& INVID, const QString& VisName,
                                            const TYClass_YQSingleQuery* FoundBy)
{
    if (!FObjectsMade() || Count() == 0) {
        TRow row;
        row.Key = INVID;
        row.Type = tmofot_mespoint;
        row.VisName = VisName;
        row.FoundBy = FoundBy;
        return AddRow(std::move(row));
    }
    TYClass_YQResultObject* o = AddMesPointObject(INVID, VisName);
    o->FoundBy = FoundBy;
    return Count() - 1;
}

// Computes the hashes once and keeps them in the row, so that a search can pass over other rows
// without putting their IDs together.
int TYClass_YQResultObjects::AddRow(TRow Row)
{
    const QString ident = RowIdent(Row);
    Row.IDHash = YQRowHash(ident, Row.Type);
    // A location's key is the first 10 characters of its ID.
    if (Row.Type == tmofot_location)
        Row.LocationHash = YQRowHash(QStringView(ident).left(10), tmofot_location);
    FRows.push_back(std::move(Row));
    const int position = int(FRows.size()) - 1;
    // Rebuilt at twice the size, so that the tables stay at most half full.
    if (FRowsByID.size() < 2 * FRows.size())
        IndexRows();
    else
        IndexRow(position, ident);
    return position;
}

namespace {

// The slot of the hash's first probe in a table of a power of two.
size_t YQFirstSlot(const std::vector<quint32>& Slots, quint32 Hash)
{
    // The product wraps at 32 bits, and the mask keeps its lowest bits: 32 slots give the mask 31
    // and so a slot from 0 to 31. This works only for a power of two, and an empty table would
    // give no usable mask, which is why FindRow tests for that first.
    return size_t(Hash * 0x9E3779B1u) & (Slots.size() - 1);
}

}  // namespace

void TYClass_YQResultObjects::IndexRow(int Position, const QString& Ident)
{
    const TRow& row = FRows[size_t(Position)];
    // Enters the row into one of the two tables. From the first slot of its hash it moves on,
    // round the end of the table, to the next free one. The loop has no other end, so a table must
    // never be full.
    auto enter = [&](std::vector<quint32>& Slots, quint32 Hash, QStringView Key, bool WholeID) {
        // The first row of a key stays the one found.
        if (FindRow(Slots, Hash, Key, WholeID, row.Type) >= 0) return;
        for (size_t s = YQFirstSlot(Slots, Hash);; s = (s + 1) & (Slots.size() - 1))
            if (Slots[s] == 0) {
                // Stores the position plus one, because 0 marks a free slot: row 0 is entered as
                // 1.
                Slots[s] = quint32(Position) + 1;
                return;
            }
    };
    enter(FRowsByID, row.IDHash, Ident, true);
    if (row.Type == tmofot_location)
        enter(FRowsByLocation, row.LocationHash, QStringView(Ident).left(10), false);
}

void TYClass_YQResultObjects::IndexRows()
{
    // Up to 8 rows keep size at 16, which gives tables of 32 slots. The 17th row finds 32 slots
    // fewer than 2 * 17 = 34, size grows to 64 and the tables to 128 slots, which last until the
    // 65th row.
    size_t size = 16;
    while (size < 2 * FRows.size())
        size *= 2;
    FRowsByID.assign(size * 2, 0);
    FRowsByLocation.assign(size * 2, 0);
    // Going upwards keeps the rule that the first of several equal rows is the one found.
    for (int i = 0; i < int(FRows.size()); ++i)
        IndexRow(i, RowIdent(FRows[size_t(i)]));
}

int TYClass_YQResultObjects::FindRow(const std::vector<quint32>& Slots, quint32 Hash, QStringView Key,
                                     bool WholeID, TYQResultObjectType Type) const
{
    if (Slots.empty()) return -1;
    // Follows the same path as the entering of a row, so a free slot proves that the key is not
    // there. Clearing single slots would break such a path, which is why a removal rebuilds the
    // tables as a whole.
    for (size_t s = YQFirstSlot(Slots, Hash);; s = (s + 1) & (Slots.size() - 1)) {
        const quint32 at = Slots[s];
        if (at == 0) return -1;
        const TRow& row = FRows[at - 1];
        // The stored hash is compared before the ID is put together, so a text is normally built
        // only for the row searched for, and the comparison after it decides.
        if (row.Type != Type || (WholeID ? row.IDHash : row.LocationHash) != Hash) continue;
        const QString ident = RowIdent(row);
        if ((WholeID ? QStringView(ident) : QStringView(ident).left(10)) == Key) return int(at - 1);
    }
}

int TYClass_YQResultObjects::FindObjectIndex(TYQResultObjectType ObjectType, const QString& ObjectID) const
{
    if (FObjectsMade()) return Lookup(FByID, YQResultKey(ObjectType, ObjectID), ObjectType, true);
    return FindRow(FRowsByID, YQRowHash(ObjectID, ObjectType), ObjectID, true, ObjectType);
}

int TYClass_YQResultObjects::FindLocationIndex(const QString& PrjID, qint32 LocID) const
{
    // The key is the first 10 characters of a location's ID, such as ABC1230017. Both forms can
    // therefore be searched without the ending.
    const QString key = YQLocationKey(PrjID, LocID);
    if (FObjectsMade()) return Lookup(FByLocation, key, tmofot_location, false);
    return FindRow(FRowsByLocation, YQRowHash(key, tmofot_location), key, false, tmofot_location);
}

void TYClass_YQResultObjects::RemoveAt(int Index)
{
    if (FObjectsMade()) {
        AtFree(Index);
        // All objects behind the removed one have moved up by one, so their indexed positions are
        // no longer right. The same goes for the rows below.
        ReIndex();
        return;
    }
    FRows.erase(FRows.begin() + Index);
    IndexRows();
}

void TYClass_YQResultObjects::RemoveAt(QList<int> Indexes)
{
    if (Indexes.isEmpty()) return;
    // The list comes by value, so sorting leaves the caller's order alone. Doubles have to go:
    // freeing position 3 twice would also take the object that moved up into its place.
    std::sort(Indexes.begin(), Indexes.end());
    Indexes.erase(std::unique(Indexes.begin(), Indexes.end()), Indexes.end());
    if (FObjectsMade()) {
        // From the highest position down, so that the lower ones still to come stay valid. For 3,
        // 1, 3 this frees position 3 and then 1.
        for (qsizetype i = Indexes.size() - 1; i >= 0; --i)
            AtFree(Indexes[i]);
    } else {
        // One pass: erasing row by row would cost the square for many.
        std::vector<bool> gone(FRows.size(), false);
        // The checked access throws for a position outside the rows, and it does so before any row
        // has been moved.
        for (int at : Indexes)
            gone.at(size_t(at)) = true;
        size_t kept = 0;
        for (size_t i = 0; i < FRows.size(); ++i)
            if (!gone[i]) {
                // Moves the rows that stay to the front in their order. With 1 and 3 gone from
                // five rows, row 2 goes to place 1, row 4 to place 2, and three remain. A row
                // already in its place is skipped so that it is not moved onto itself.
                if (kept != i) FRows[kept] = std::move(FRows[i]);
                ++kept;
            }
        FRows.resize(kept);
    }
    ReIndex();
}

void TYClass_YQResultObjects::SortByName(bool Descending)
{
    if (FObjectsMade()) {
        if (Descending)
            SortDown(true);
        else
            SortUp(true);
        ReIndex();
        return;
    }
    std::stable_sort(FRows.begin(), FRows.end(), [](const TRow& a, const TRow& b) {
        return a.VisName.compare(b.VisName, Qt::CaseInsensitive) < 0;
    });
    // Reversing also turns round rows with equal names: found in the order first, second, they now
    // stand second, first. Names b, C, a become a, b, C and then C, b, a.
    if (Descending) std::reverse(FRows.begin(), FRows.end());
    IndexRows();
}

// Compares ignoring case and goes through the whole list until it meets the project, so the cost
// of a call grows with the result.
bool TYClass_YQResultObjects::UseThisProject(const QString& PrjID) const
{
    for (int i = 0; i < ObjectCount(); ++i)
        if (PRJIDAt(i).compare(PrjID, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Answers true for an empty list, as OnlyMesPoints does. A caller that wants at least one object
// has to ask ObjectCount as well.
bool TYClass_YQResultObjects::OnlyLocations() const
{
    for (int i = 0; i < ObjectCount(); ++i)
        if (ObjectTypeAt(i) != tmofot_location) return false;
    return true;
}

bool TYClass_YQResultObjects::OnlyMesPoints() const
{
    for (int i = 0; i < ObjectCount(); ++i)
        if (ObjectTypeAt(i) != tmofot_mespoint) return false;
    return true;
}

// Appends to what the caller's list already holds. The other methods that fill a list do the same,
// so a list used again has to be cleared first.
void TYClass_YQResultObjects::GetObjectIDs(QStringList& Items) const
{
    for (int i = 0; i < ObjectCount(); ++i)
        Items.append(ObjectIdentAt(i));
}

void TYClass_YQResultObjects::GetObjectIDs(QStringList& Items, QStringList* DictionaryNames,
                                           const QString& InvType) const
{
    for (int i = 0; i < ObjectCount(); ++i) {
        const QString ident = ObjectIdentAt(i);
        // An empty InvType lets every object pass; otherwise the type within the ID must match,
        // ignoring case. Both lists get their entry after this test, so they agree for the objects
        // added here.
        if (!InvType.isEmpty() && TQuarvoInvid::InvTypeOf(ident).compare(InvType, Qt::CaseInsensitive) != 0)
            continue;
        Items.append(ident);
        // One line per object, the ID and the name with a tab between them, so that the name can
        // be looked up by its ID.
        if (DictionaryNames) DictionaryNames->append(ident + QLatin1Char('\t') + VisNameAt(i));
    }
}

void TYClass_YQResultObjects::GetObjectIDsDictionary(QStringList& DictionaryNames) const
{
    for (int i = 0; i < ObjectCount(); ++i)
        DictionaryNames.append(ObjectIdentAt(i) + QLatin1Char('\t') + VisNameAt(i));
}

void TYClass_YQResultObjects::GetObjectINVTypes(QStringList& InvTypesList) const
{
    for (int i = 0; i < ObjectCount(); ++i) {
        const QString t = INVTYPEAt(i);
        // Each type is entered once, in the order of its first object. This comparison is exact,
        // so spellings that differ in case count as two types.
        if (!InvTypesList.contains(t)) InvTypesList.append(t);
    }
}

void TYClass_YQResultObjects::ResetKeepSequence()
{
    for (int i = 0; i < ObjectCount(); ++i)
        SetKeepSequenceAt(i, false);
}

void TYClass_YQResultObjects::RemoveUnkeepedSequenceObjects()
{
    if (FObjectsMade()) {
        // Backwards, because freeing an object moves those behind it up, and going forwards would
        // skip the next one.
        for (int i = Count() - 1; i >= 0; --i)
            if (!At<TYClass_YQResultObject>(i)->KeepSequence) AtFree(i);
    } else {
        FRows.erase(std::remove_if(FRows.begin(), FRows.end(), [](const TRow& r) { return !r.KeepSequence; }),
                    FRows.end());
    }
    // The marks may be cleared only after the removal, which depends on them. What remains starts
    // the next step unmarked and has to be marked again to stay.
    ResetKeepSequence();
    ReIndex();
}

void TYClass_YQResultObjects::ClearObjects()
{
    // A list that shows the objects is emptied while they are still there:
    // its items would go on pointing to them (the quick view's list of the
    // objects it draws, when the node it took them from goes).
    if (TYE_CustomListViewHandler* list = ListViewUI_Handler()) {
        // Disconnects only items shown by this very list; an item connected to another handler
        // keeps its connection.
        for (TY_Object* o : Items())
            if (TY_Quarvo* item = AsQuarvo(o); item && item->ListViewUI_Handler() == list)
                item->ListViewUI_ClearConnection();
        list->Clear();
    }
    FreeAll();
    FRows.clear();
    FRowProjects.clear();
    FRowsByID.clear();
    FRowsByLocation.clear();
    ReIndex();
}

// ---- Result ------------------------------------------------------------------------------------

void TYClass_YQResult::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Returns the position of the project, whether it was there or has just been added. A second
// object of the same project therefore adds no second entry.
int TYClass_YQResult::CheckAddProject(const TYClass_ProjectParams& PrjParams)
{
    const int at = Projects()->IndexOf(PrjParams.PrjID());
    if (at >= 0) return at;
    Projects()->AddProjectParams(PrjParams);
    return Projects()->Count() - 1;
}

// Empties both lists together, since a project is listed only for the sake of the objects found in
// it.
void TYClass_YQResult::Clear()
{
    Objects()->ClearObjects();
    Projects()->FreeAll();
}

void TYClass_YQResult::DeleteUnUsedProjects()
{
    // One pass over the objects; projects compare ignoring case, as
    // CheckAddProject finds them, so a project in use is never dropped.
    QSet<QString> used;
    const TYClass_YQResultObjects* objects = Objects();
    // Reads the project IDs by position, so a result held as rows stays in rows. With no objects
    // the set stays empty and all projects are removed.
    for (int i = 0; i < objects->ObjectCount(); ++i)
        used.insert(objects->PRJIDAt(i).toUpper());
    TYClass_ProjectList* projects = Projects();
    // Runs backwards because AtFree shortens the list while it is being walked.
    for (int i = projects->Count() - 1; i >= 0; --i)
        if (!used.contains(projects->ProjectParams(i)->PrjID().toUpper())) projects->AtFree(i);
}

// ---- Configuration -----------------------------------------------------------------------------

void TYClass_YQConfigSysExecute::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YQConfigSysExecute::GetUserClassName() const
{
    return GetResString(3488);
}

qint32 TYClass_YQConfigSysExecute::GetImageIndex() const
{
    return PR_TreeView;
}

void TYClass_YQConfigYOM::InitProperties()
{
    inherited::InitProperties();
    const auto created = InitItems(QItems);
    // The defaults are set only for properties created by this call, so a property that already
    // existed keeps its value and a switch turned off is not turned on again.
    if (created.Created(1)) SetAllowOpenChildNodes(true);
    if (created.Created(2)) SetDetailsForChildsNodes(true);
}

QString TYClass_YQConfigYOM::GetUserClassName() const
{
    return GetResString(5814);
}

qint32 TYClass_YQConfigYOM::GetImageIndex() const
{
    return PR_Objects;
}

// The list names the methods to show, but only when it has entries. An empty list hides nothing; a
// list with just the ID 5 shows method 5 and hides method 7.
bool TYClass_YQConfigYOM::IsHiddenQueryMethod(quint32 MethodVUID) const
{
    const TYClass_IDList* list = MethodListQuery();
    return list->Count() > 0 && !list->HasID(MethodVUID);
}

// Follows the same rule with a list of its own, so hiding a method of the query says nothing about
// the methods of the result objects.
bool TYClass_YQConfigYOM::IsHiddenResultObjectsMethod(quint32 MethodVUID) const
{
    const TYClass_IDList* list = MethodListResultObjects();
    return list->Count() > 0 && !list->HasID(MethodVUID);
}

void TYClass_YQConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_YQConfig::GetUserClassName() const
{
    return GetResString(3477);
}

qint32 TYClass_YQConfig::GetImageIndex() const
{
    return PR_DataSource;
}

void TYClass_YQQueryDef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQQueryDefs::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Asks for the full set of buttons, unlike the result objects with their restricted set; the
// collection may be empty here too.
void TYClass_YQQueryDefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_YQQueryDef::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}
