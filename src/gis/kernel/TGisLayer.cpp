/*
 * Holds the base layer's coordinate system, the compiled attribute conditions and the in-memory
 * vector layer. Features lie in a vector of entries in ascending UID order, so a UID is found by
 * binary search and a deletion just empties its entry until Pack removes it. Changes to features
 * or geometries mark the spatial index stale, and the next spatial query rebuilds it. Point
 * queries narrow the candidates by envelope through the index and then measure exactly on GEOS
 * geometries cached beside the tree. Conditions are compiled against the layer's field definition
 * and run over the features one by one.
 */
#include "gis/kernel/TGisLayer.h"

#include "core/TY_Resources.h"
#include "gis/kernel/TGisKernel.h"

#include <ogr_swq.h>

#include <algorithm>
#include <cmath>
#include <map>

// ---- Layer -------------------------------------------------------------------------------------

bool TGisLayer::SetEPSG(int Code, QString* AError)
{
    if (AError) AError->clear();
    if (Code <= 0) {
        FEPSG = 0;
        FCrs.reset();
        return true;
    }
    TGisSrs srs = TGisCrsRegistry::Instance().ByEPSG(Code, AError);
    // A failed lookup returns before anything is assigned: a layer in 25832 that is given an
    // unknown code keeps 25832 and its system.
    if (!srs) return false;
    FCrs = std::move(srs);
    FEPSG = Code;
    return true;
}

void TGisLayer::SetCrs(TGisSrs Srs)
{
    // The code is read from FCrs after the move, because Srs is empty by then.
    FCrs = std::move(Srs);
    FEPSG = FCrs ? TGisCrsRegistry::EPSGOf(FCrs.get()) : 0;
}

// ---- Condition -------------------------------------------------------------------------------

struct TGisCondition::TQuery {
    OGRFeatureQuery Query;
};

// Constructor and destructor are defined here because TQuery is complete in this file alone, and
// the unique_ptr needs the complete type to delete it.
TGisCondition::TGisCondition() = default;
TGisCondition::~TGisCondition() = default;

// Scans the text once, copying literals whole and replacing the name where it stands as a word of
// its own. GIS_UID = 5 AND T = 'GIS_UID' becomes FID = 5 AND T = 'GIS_UID'.
QString TGisCondition::RewriteUID(const QString& Text, bool RewriteQuoted)
{
    static const QString uid = QStringLiteral("GIS_UID");
    const auto isWord = [](QChar C) { return C.isLetterOrNumber() || C == QLatin1Char('_'); };
    QString out;
    out.reserve(Text.size());
    qsizetype i = 0;
    while (i < Text.size()) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\'')) {
            // A text literal, its doubled quotes inside, copied as it is.
            const qsizetype start = i++;
            while (i < Text.size()) {
                if (Text[i] == QLatin1Char('\'')) {
                    if (i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\'')) {
                        // A doubled quote belongs to the literal, so both characters are stepped
                        // over: 'O''Brien' is one literal and not two. A literal that is not
                        // closed runs to the end of the text.
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out += Text.mid(start, i - start);
            continue;
        }
        if (c == QLatin1Char('"')) {
            const qsizetype end = Text.indexOf(QLatin1Char('"'), i + 1);
            // Without a closing quote the rest of the text is copied unchanged.
            const qsizetype stop = end < 0 ? Text.size() : end + 1;
            const QString quoted = Text.mid(i, stop - i);
            if (RewriteQuoted && end > 0 &&
                Text.mid(i + 1, end - i - 1).compare(uid, Qt::CaseInsensitive) == 0)
                out += QStringLiteral("FID");
            else
                out += quoted;
            i = stop;
            continue;
        }
        // The characters on both sides are checked, so MY_GIS_UID and GIS_UID2 stay as they are.
        if (isWord(c) && (i == 0 || !isWord(Text[i - 1])) &&
            Text.mid(i, uid.size()).compare(uid, Qt::CaseInsensitive) == 0 &&
            (i + uid.size() == Text.size() || !isWord(Text[i + uid.size()]))) {
            out += QStringLiteral("FID");
            i += uid.size();
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// Field names are resolved against the definition the layer has at this moment, so a condition has
// to be compiled again after the layer's fields change. The error text quotes the caller's
// wording, not the rewritten query.
bool TGisCondition::Compile(const TGisVectorLayer& Layer, const QString& Text, QString* AError)
{
    if (AError) AError->clear();
    // The earlier query is dropped first: after a failed compile the condition holds for no
    // feature, and does not go on answering with the old text.
    FQuery.reset();
    FCompiled = false;
    FAll = Text.trimmed().isEmpty();
    if (FAll) {
        FCompiled = true;
        return true;
    }
    // A field of the layer's own named GIS_UID stays that field.
    const QString query = Layer.FindField(QStringLiteral("GIS_UID")) < 0 ? RewriteUID(Text) : Text;
    TGisErrorScope scope;
    auto compiled = std::make_unique<TQuery>();
    const QByteArray utf8 = query.toUtf8();
    if (compiled->Query.Compile(Layer.Definition(), utf8.constData(), TRUE, nullptr) != OGRERR_NONE) {
        if (AError) *AError = GetResStringFmt(21607, {Text, scope.Texts().join(QLatin1Char(' '))});
        return false;
    }
    FQuery = std::move(compiled);
    FCompiled = true;
    return true;
}

bool TGisCondition::Evaluate(const OGRFeature& Feature) const
{
    // An uncompiled condition is false for a feature, while one compiled from blank text is true;
    // FQuery is null in both cases, so these two tests must come before it is used.
    if (!FCompiled) return false;
    if (FAll) return true;
    TGisErrorScope scope;
    // OGR's evaluator takes the feature without changing it.
    return FQuery->Query.Evaluate(const_cast<OGRFeature*>(&Feature)) != 0;
}

// ---- Vector layer ------------------------------------------------------------------------------

struct TGisVectorLayer::TIndex {
    GEOSSTRtree* Tree = nullptr;
    // The envelopes the tree holds (it keeps pointers to them).
    std::vector<TGisGeosPtr> Envelopes;
    // The features' geometries in GEOS form, by UID, made on first need.
    mutable std::map<qint64, TGisGeometry> Geometries;
    // The destructor's body runs before the members are destroyed, so the tree goes while the
    // envelopes it points to still exist.
    ~TIndex()
    {
        if (Tree) GEOSSTRtree_destroy_r(GisGeosContext(), Tree);
    }
};

TGisVectorLayer::TGisVectorLayer(const QString& Name)
    : FDefinition(new OGRFeatureDefn(Name.toUtf8().constData()))
{
    EnsureGisKernel();
    SetName(Name);
    // A new definition starts with a reference count of zero, and features add and release
    // references of their own. Without the layer's reference, the end of the last feature would
    // delete the definition under the layer.
    FDefinition->Reference();
    // The geometry's kind is the features' own.
    FDefinition->SetGeomType(wkbUnknown);
}

TGisVectorLayer::~TGisVectorLayer()
{
    // The features release their references before the layer gives up its own. A feature from
    // NewFeature that a caller still holds keeps the definition alive through its own reference.
    FIndex.reset();
    FEntries.clear();
    FDefinition->Release();
}

QString TGisVectorLayer::FieldName(int Index) const
{
    const OGRFieldDefn* field = Field(Index);
    return field ? QString::fromUtf8(field->GetNameRef()) : QString();
}

int TGisVectorLayer::FindField(const QString& Name) const
{
    // Where several names differ in case alone, the first field wins.
    for (int i = 0; i < FieldCount(); ++i)
        if (FieldName(i).compare(Name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TGisVectorLayer::AddField(const QString& Name, OGRFieldType Type, int Width, int Precision,
                              OGRFieldSubType SubType)
{
    OGRFieldDefn field(Name.toUtf8().constData(), Type);
    field.SetSubType(SubType);
    // Negative values become 0, which OGR reads as no fixed width or precision.
    field.SetWidth(std::max(0, Width));
    field.SetPrecision(std::max(0, Precision));
    return AddField(field);
}

int TGisVectorLayer::AddField(const OGRFieldDefn& Field)
{
    // The count excludes deleted features, whose entries hold none, so at 0 there is nothing to
    // make anew and the definition can grow in place.
    if (FCount == 0) {
        FDefinition->AddFieldDefn(&Field);
        return FieldCount() - 1;
    }
    // A feature holds one value per field of the definition it was made
    // with, and reads its definition's count: the existing features are
    // made again on a new definition before the old one changes.
    OGRFeatureDefn* grown = FDefinition->Clone();
    grown->Reference();
    grown->AddFieldDefn(&Field);
    // Old field i goes to new field i. The added field is not in the map and therefore stays
    // unset.
    std::vector<int> map(static_cast<size_t>(FDefinition->GetFieldCount()));
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = int(i);
    for (TEntry& entry : FEntries) {
        if (!entry.Feature) continue;
        auto feature = std::make_unique<OGRFeature>(grown);
        feature->SetFrom(entry.Feature.get(), map.data(), TRUE);
        // Copying the contents does not carry the FID over, and the listing methods and the index
        // read the UID from the feature's FID.
        feature->SetFID(entry.UID);
        entry.Feature = std::move(feature);
    }
    // The old definition is released after the features are remade, since the copying above still
    // reads through it. The index remains usable, as it holds UIDs and its own geometries and
    // neither has changed.
    FDefinition->Release();
    FDefinition = grown;
    return FieldCount() - 1;
}

void TGisVectorLayer::RenameField(int Index, const QString& Name)
{
    if (OGRFieldDefn* field = FDefinition->GetFieldDefn(Index)) field->SetName(Name.toUtf8().constData());
}

std::unique_ptr<OGRFeature> TGisVectorLayer::NewFeature() const
{
    return std::make_unique<OGRFeature>(FDefinition);
}

qint64 TGisVectorLayer::AddFeature(std::unique_ptr<OGRFeature> Feature)
{
    // 0 can stand for nothing added, because UIDs start at 1.
    if (!Feature) return 0;
    // The test is on the same definition object, not on equal fields. A feature of another
    // definition is copied by field name, and fields this layer lacks are left out.
    if (Feature->GetDefnRef() != FDefinition) {
        auto own = NewFeature();
        own->SetFrom(Feature.get(), TRUE);
        Feature = std::move(own);
    }
    // An FID the feature brought along is overwritten. Rising numbers appended at the end keep the
    // entries in the order Entry searches by.
    const qint64 uid = FNextUID++;
    Feature->SetFID(uid);
    FEntries.push_back({uid, std::move(Feature), false, false});
    ++FCount;
    FIndexValid = false;
    return uid;
}

qint64 TGisVectorLayer::AddPoint(double X, double Y)
{
    auto feature = NewFeature();
    feature->SetGeometryDirectly(new OGRPoint(X, Y));
    return AddFeature(std::move(feature));
}

qint64 TGisVectorLayer::AddGeometry(const TGisGeometry& Geometry)
{
    auto feature = NewFeature();
    // A geometry that gives no OGR form still makes a feature, one without geometry.
    if (std::unique_ptr<OGRGeometry> ogr = Geometry.ToOGR()) feature->SetGeometryDirectly(ogr.release());
    return AddFeature(std::move(feature));
}

// Finds the entry by binary search and treats a deleted one as missing. With entries 1, 2 and 4
// left after Pack, a search for 3 stops at 4 and the UID test turns that into null. The pointer
// holds until entries are added or packed, since the vector may move them.
const TGisVectorLayer::TEntry* TGisVectorLayer::Entry(qint64 UID) const
{
    // The entries lie in ascending UID order.
    auto it = std::lower_bound(FEntries.begin(), FEntries.end(), UID,
                               [](const TEntry& E, qint64 U) { return E.UID < U; });
    return it != FEntries.end() && it->UID == UID && it->Feature ? &*it : nullptr;
}

TGisVectorLayer::TEntry* TGisVectorLayer::Entry(qint64 UID)
{
    return const_cast<TEntry*>(std::as_const(*this).Entry(UID));
}

OGRFeature* TGisVectorLayer::Feature(qint64 UID) const
{
    const TEntry* entry = Entry(UID);
    return entry ? entry->Feature.get() : nullptr;
}

// Empties the entry but leaves its place, so the UID order is kept; deleting the same UID again
// returns false. The hidden count must drop here too, or HasHidden would go on reporting a feature
// that is gone.
bool TGisVectorLayer::DeleteFeature(qint64 UID)
{
    TEntry* entry = Entry(UID);
    if (!entry) return false;
    entry->Feature.reset();
    if (entry->Hidden) --FHiddenCount;
    entry->Selected = entry->Hidden = false;
    --FCount;
    FIndexValid = false;
    return true;
}

// Removing places keeps the order of the rest and touches neither count nor index, because emptied
// entries were already left out of both.
void TGisVectorLayer::Pack()
{
    FEntries.erase(
        std::remove_if(FEntries.begin(), FEntries.end(), [](const TEntry& E) { return !E.Feature; }),
        FEntries.end());
}

std::vector<qint64> TGisVectorLayer::UIDs() const
{
    std::vector<qint64> uids;
    uids.reserve(size_t(FCount));
    for (const TEntry& entry : FEntries)
        if (entry.Feature) uids.push_back(entry.Feature->GetFID());
    return uids;
}

void TGisVectorLayer::ForEach(const std::function<bool(qint64, OGRFeature&)>& Function) const
{
    for (const TEntry& entry : FEntries)
        if (entry.Feature && !Function(entry.Feature->GetFID(), *entry.Feature)) return;
}

void TGisVectorLayer::SetGeometry(qint64 UID, std::unique_ptr<OGRGeometry> Geometry)
{
    // For an unknown UID the passed geometry is simply destroyed. A null geometry leaves the
    // feature without one.
    if (TEntry* entry = Entry(UID)) {
        entry->Feature->SetGeometryDirectly(Geometry.release());
        FIndexValid = false;
    }
}

bool TGisVectorLayer::Selected(qint64 UID) const
{
    const TEntry* entry = Entry(UID);
    return entry && entry->Selected;
}

void TGisVectorLayer::SetSelected(qint64 UID, bool Value)
{
    if (TEntry* entry = Entry(UID)) entry->Selected = Value;
}

bool TGisVectorLayer::Hidden(qint64 UID) const
{
    const TEntry* entry = Entry(UID);
    return entry && entry->Hidden;
}

void TGisVectorLayer::SetHidden(qint64 UID, bool Value)
{
    TEntry* entry = Entry(UID);
    // Setting the same value twice must not move the counter, so an unchanged flag returns early.
    if (!entry || entry->Hidden == Value) return;
    entry->Hidden = Value;
    FHiddenCount += Value ? 1 : -1;
}

std::vector<qint64> TGisVectorLayer::SelectedUIDs() const
{
    std::vector<qint64> uids;
    for (const TEntry& entry : FEntries)
        if (entry.Feature && entry.Selected) uids.push_back(entry.Feature->GetFID());
    return uids;
}

void TGisVectorLayer::ClearSelection()
{
    for (TEntry& entry : FEntries)
        entry.Selected = false;
}

std::optional<QRectF> TGisVectorLayer::Extent() const
{
    bool any = false;
    OGREnvelope all;
    for (const TEntry& entry : FEntries) {
        const OGRGeometry* geometry = entry.Feature ? entry.Feature->GetGeometryRef() : nullptr;
        // Features without a geometry or with an empty one add nothing to the extent; hidden
        // features do count.
        if (!geometry || geometry->IsEmpty()) continue;
        OGREnvelope one;
        geometry->getEnvelope(&one);
        all.Merge(one);
        any = true;
    }
    if (!any) return std::nullopt;
    // The rectangle's top is the smallest Y and its bottom the largest, the reverse of a map's
    // north and south.
    return QRectF(QPointF(all.MinX, all.MinY), QPointF(all.MaxX, all.MaxY));
}

// Fills a fresh tree with the envelopes of the features that have a geometry, and does nothing
// while the index is valid. The cached GEOS geometries belong to the old index object and are
// dropped with it, so a changed geometry is not answered from the cache.
void TGisVectorLayer::BuildIndex() const
{
    if (FIndexValid && FIndex) return;
    GEOSContextHandle_t ctx = GisGeosContext();
    auto index = std::make_unique<TIndex>();
    index->Tree = GEOSSTRtree_create_r(ctx, 10);
    index->Envelopes.reserve(FEntries.size());
    for (const TEntry& entry : FEntries) {
        const OGRGeometry* geometry = entry.Feature ? entry.Feature->GetGeometryRef() : nullptr;
        if (!geometry || geometry->IsEmpty()) continue;
        OGREnvelope e;
        geometry->getEnvelope(&e);
        TGisGeosPtr box(GEOSGeom_createRectangle_r(ctx, e.MinX, e.MinY, e.MaxX, e.MaxY));
        if (!box) continue;
        // The tree's item is the UID itself, carried in the pointer value, so there is nothing to
        // free and no pointer to a feature that could go stale.
        GEOSSTRtree_insert_r(ctx, index->Tree, box.get(),
                             reinterpret_cast<void*>(static_cast<intptr_t>(entry.Feature->GetFID())));
        index->Envelopes.push_back(std::move(box));
    }
    FIndex = std::move(index);
    FIndexValid = true;
}

// Needs an index built by BuildIndex. A geometry that cannot be converted is stored as a null one,
// so it is not tried again for the next query. The returned pointer stays good while this index
// lives, since map nodes do not move.
const TGisGeometry* TGisVectorLayer::GeosOf(const TEntry& Entry) const
{
    const qint64 uid = Entry.Feature->GetFID();
    auto found = FIndex->Geometries.find(uid);
    if (found == FIndex->Geometries.end()) {
        const OGRGeometry* geometry = Entry.Feature->GetGeometryRef();
        std::optional<TGisGeometry> converted =
            geometry ? TGisGeometry::FromOGR(*geometry) : std::optional<TGisGeometry>();
        found = FIndex->Geometries.emplace(uid, converted ? std::move(*converted) : TGisGeometry()).first;
    }
    return found->second.IsNull() ? nullptr : &found->second;
}

std::vector<qint64> TGisVectorLayer::QueryExtent(const QRectF& Area) const
{
    BuildIndex();
    std::vector<qint64> uids;
    GEOSContextHandle_t ctx = GisGeosContext();
    TGisGeosPtr box(GEOSGeom_createRectangle_r(ctx, Area.left(), Area.top(), Area.right(), Area.bottom()));
    if (!box) return uids;
    GEOSSTRtree_query_r(
        ctx, FIndex->Tree, box.get(),
        [](void* Item, void* UserData) {
            static_cast<std::vector<qint64>*>(UserData)->push_back(
                static_cast<qint64>(reinterpret_cast<intptr_t>(Item)));
        },
        &uids);
    // The tree reports its hits in no particular order; ascending UIDs are layer order, which
    // Locate relies on for ties.
    std::sort(uids.begin(), uids.end());
    return uids;
}

// Asks the index for a square of the tolerance around the point, then measures the candidates
// exactly, since the square's corners and the envelopes reach further than the tolerance. With
// tolerance 5 and distances 3, 3 and 6 for features 4, 7 and 9, the result is 4.
qint64 TGisVectorLayer::Locate(QPointF Point, double Tolerance) const
{
    const double tolerance = std::max(0.0, Tolerance);
    const std::vector<qint64> candidates =
        QueryExtent(QRectF(QPointF(Point.x() - tolerance, Point.y() - tolerance),
                           QPointF(Point.x() + tolerance, Point.y() + tolerance)));
    const TGisGeometry point = TGisGeometry::Point(Point.x(), Point.y());
    qint64 best = 0;
    double bestDistance = 0;
    for (qint64 uid : candidates) {
        const TEntry* entry = Entry(uid);
        const TGisGeometry* geometry = entry ? GeosOf(*entry) : nullptr;
        if (!geometry) continue;
        // A point on or in the geometry counts as distance 0 and needs no measuring.
        const double distance = geometry->Covers(point) ? 0.0 : geometry->Distance(point);
        if (distance < 0 || distance > tolerance) continue;
        // The strict comparison keeps the earlier feature when two are equally near.
        if (!best || distance < bestDistance) {
            best = uid;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<qint64> TGisVectorLayer::Select(const TGisCondition& Condition) const
{
    std::vector<qint64> uids;
    // Goes through the whole layer without the spatial index; hidden features are tested as well.
    for (const TEntry& entry : FEntries)
        if (entry.Feature && Condition.Evaluate(*entry.Feature)) uids.push_back(entry.Feature->GetFID());
    return uids;
}
