/*
 * Keeps lists of IDs, texts, numbers and small string objects as the items of persistent objects,
 * and searches, edits and converts them. The item tables tell InitProperties and the collection
 * options which value class a list holds. Writers append or insert through InsertValue, which
 * checks the position, while lookups and exports walk the items through ForEachValue, which passes
 * over items of other classes. The replacing methods free the old items first and then append one
 * by one, so an exception on the way leaves a shorter list. The message stack forwards to a child
 * string list and keeps a runtime flag beside it.
 */
#include "core/TY_ValueLists.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_RegistryValues.h"

#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_IDList)
QUARVO_CLASS_IMPL(TYClass_StringList)
QUARVO_CLASS_IMPL(TYClass_FloatList)
QUARVO_CLASS_IMPL(TYClass_String)
QUARVO_CLASS_IMPL(TYClass_Strings)
QUARVO_CLASS_IMPL(TYClass_MessageStack)

// The JSON rows of the value collections name the value class of the items,
// so that an empty list keeps it in the text forms.
QUARVO_ITEMS_IMPL(TYClass_IDList)
QUARVO_ITEMS_IMPL(TYClass_StringList)
QUARVO_ITEMS_IMPL(TYClass_FloatList)
QUARVO_ITEMS_IMPL(TYClass_String)
QUARVO_ITEMS_IMPL(TYClass_Strings)
QUARVO_ITEMS_IMPL(TYClass_MessageStack)

namespace {

// The class IDs of the owners that change how a list shows itself.
constexpr quint16 kObjectTypeID = 818;
constexpr quint16 kCompareObjectTypeID = 1532;
constexpr quint16 kLayoutGroupID = 213;
constexpr quint16 kLayoutReportID = 214;

// The cast is valid only after the IsProperty test, so typed access by index goes through here.
// The value class is not compared, only that the item is a value at all.
const TY_Property* ValueAt(const TY_Quarvo& List, int Index)
{
    const TY_Object* item = List.At(Index);
    if (!item->IsProperty())
        throw EPlatformError(QStringLiteral("%1: item %2 is no value").arg(List.ClassName()).arg(Index));
    return static_cast<const TY_Property*>(item);
}

// Shares the checks of ValueAt. Dropping const is sound because the callers are non-const methods
// of the list itself.
TY_Property* MutableValueAt(const TY_Quarvo& List, int Index)
{
    return const_cast<TY_Property*>(ValueAt(List, Index));
}

// The values of one value class, in list order (other items are skipped).
template <class F>
void ForEachValue(const TY_Quarvo& List, TPropTag Tag, F&& f)
{
    // There is no early exit: a callback that wants the first hit has to remember it and ignore
    // the later ones.
    for (int i = 0; i < List.Count(); ++i) {
        // The callback gets the position among all items, skipped ones included, so it can go
        // straight to AtFree or SetString.
        const TY_Object* item = List.Items()[size_t(i)];
        if (item->IsProperty() && item->Tag() == Tag) f(i, *static_cast<const TY_Property*>(item));
    }
}

// The narrowing keeps the low 32 bits, so a value that reads as -1 becomes 4294967295.
quint32 WordValue(const TY_Property& p)
{
    return quint32(p.AsInt64());
}

// An integer text as an ID: every unsigned 32-bit value, and negative numbers
// by their 32-bit pattern.
bool TryIDText(const QString& Text, quint32& ID)
{
    bool ok = false;
    // Parsed in 64 bits so that the whole unsigned range fits before the bounds are tested:
    // "4294967295" passes, "4294967296" is refused, and "-1" becomes 4294967295. Empty text fails
    // the conversion, and ID is then left untouched.
    const qint64 v = Text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < -2147483648LL || v > 4294967295LL) return false;
    ID = quint32(v);
    return true;
}

void InsertValue(TY_Quarvo& List, TPropTag Tag, int Idx, const TY_Variant& Value)
{
    // Tested before the item is created, so a refused position leaves the list unchanged. Count
    // itself is allowed and means behind the last item, hence the limit of Count + 1 in the
    // exception.
    if (Idx != -1 && (Idx < 0 || Idx > List.Count())) throw EArgumentOutOfRange::Index(Idx, List.Count() + 1);
    TY_Property* p = List.AddPropertyCollectionItem(Tag, Idx);
    p->SetVariantValue(Value);
}

bool SameString(const QString& a, const QString& b, bool IgnoreCase)
{
    return a.compare(b, IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// The lines of a text as the platform's string lists split it.
QStringList TextLines(const QString& Text)
{
    // One pass in which start marks the beginning of the current line. "a\r\rb" gives "a", "" and
    // "b", because two CRs in a row are two line ends.
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.append(Text.mid(start, i - start));
        // Steps over the LF of a CR LF pair; without this the pair would end two lines and add an
        // empty one.
        if (c == QLatin1Char('\r') && i + 1 < n && Text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    // Text after the last break is a line of its own. After a final break start equals n, so
    // nothing is added, and empty text gives no lines.
    if (start < n) lines.append(Text.mid(start));
    return lines;
}

// The text after the first "=", empty without one.
QString AfterEquals(const QString& Line)
{
    // Later equals signs belong to the value: "Depth=a=b" gives "a=b".
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : Line.mid(eq + 1);
}

}  // namespace

// ---- TYClass_IDList ---------------------------------------------------------------------------

void TYClass_IDList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Some older writers stored the IDs as 16-bit words: they are IDs all
    // the same, read in their stored order.
    const TY_QuarvoLoaded* loaded = LoadedQuarvo();
    // Without loaded data there is nothing to convert, and the list stays as InitItems set it up.
    if (!loaded) return;
    bool hasWords = false;
    for (const TY_Object* item : loaded->Items())
        hasWords = hasWords || item->Tag() == ptWord16;
    // A list without 16-bit words is left as InitItems took it over; the rebuild below runs only
    // when at least one is present.
    if (!hasWords) return;
    // The loaded items may be this list's own (a load that hands its values
    // over): read them all before the list frees them.
    QList<quint32> stored;
    for (const TY_Object* item : loaded->Items())
        if (item->Tag() == ptWord16 || item->Tag() == ptWord32)
            stored << quint32(static_cast<const TY_Property*>(item)->AsInt64());
    // AddID stores 32-bit values, so stored words 7, 65535 and 3 become 32-bit items in the same
    // order. Items of any other value class are not carried over.
    FreeAll();
    for (quint32 id : stored)
        AddID(id);
}

void TYClass_IDList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Set after the inherited call so that the class from the item table is the one that counts.
    // Changing the table changes the storage and these options together.
    CollectionOptions.PropertyClass = QItems.ValueCollectionClass();
}

void TYClass_IDList::GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    // The inherited method is not called; a default-constructed record also wipes whatever the
    // caller had in it.
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_IDList::ListViewUI_AddClasses(TY_Quarvo* ListViewClasses)
{
    // The group is looked for first through all owners, so it wins even when a layout report is
    // nearer to the list.
    TY_Quarvo* owner = GetParentClass(kLayoutGroupID);
    if (!owner) owner = GetParentClass(kLayoutReportID);
    if (!owner) return;
    // The request takes signed IDs: one above 2147483647 travels as a negative number with the
    // same 32 bits.
    QList<qint32> ids;
    CopyIds(ids);
    owner->ListViewUI_AddClassesByIDs(ListViewClasses, ids);
}

void TYClass_IDList::AddID(quint32 ID)
{
    InsertValue(*this, ptWord32, -1, TY_Variant::Word32(ID));
}

void TYClass_IDList::AddIDs(const QList<qint32>& IDs)
{
    // The cast keeps the bit pattern, so -2 is stored as 4294967294.
    for (qint32 id : IDs)
        AddID(quint32(id));
}

bool TYClass_IDList::AddNotExistingID(quint32 ID)
{
    // This walks the whole list, so filling a long list this way costs time that grows with the
    // square of its length.
    if (HasID(ID)) return false;
    AddID(ID);
    return true;
}

void TYClass_IDList::AddFromList(const QList<qint32>& AList, bool ADuplicatesAllowed)
{
    // Each ID is tested against the list as it has grown so far, so repeats within AList are
    // dropped too: adding {80, 5, 5} to a list that holds 80 appends a single 5.
    for (qint32 id : AList) {
        if (ADuplicatesAllowed)
            AddID(quint32(id));
        else
            AddNotExistingID(quint32(id));
    }
}

void TYClass_IDList::AtInsertID(int Idx, quint32 ID)
{
    InsertValue(*this, ptWord32, Idx, TY_Variant::Word32(ID));
}

bool TYClass_IDList::DeleteID(quint32 ID)
{
    const int i = IndexOfID(ID);
    if (i < 0) return false;
    AtFree(i);
    return true;
}

int TYClass_IDList::IndexOfID(quint32 ID) const
{
    int found = -1;
    ForEachValue(*this, ptWord32, [&](int i, const TY_Property& p) {
        // The test on found keeps the first hit, since the walk goes on to the end.
        if (found < 0 && WordValue(p) == ID) found = i;
    });
    return found;
}

quint32 TYClass_IDList::GetID(int Index) const
{
    return WordValue(*ValueAt(*this, Index));
}

bool TYClass_IDList::SetIDValueAt(int AIndex, quint32 AValue)
{
    // Tested here so that a bad index gives false; ValueAt would raise instead.
    if (AIndex < 0 || AIndex >= Count()) return false;
    MutableValueAt(*this, AIndex)->SetVariantValue(TY_Variant::Word32(AValue));
    return true;
}

QString TYClass_IDList::GetSeparatedIDs(QChar Separator) const
{
    QStringList parts;
    ForEachValue(*this, ptWord32,
                 [&](int, const TY_Property& p) { parts.append(QString::number(WordValue(p))); });
    return parts.join(Separator);
}

void TYClass_IDList::SetSeparatedIDs(const QString& IDs, QChar Separator, bool IgnoreExceptions, bool SortIDs)
{
    // The old IDs go before the first part is parsed, so a part that raises does not bring them
    // back.
    FreeAll();
    for (const QString& raw : IDs.split(Separator)) {
        const QString part = raw.trimmed();
        if (part.isEmpty()) continue;
        quint32 id = 0;
        if (TryIDText(part, id))
            AddID(id);
        else if (!IgnoreExceptions)
            throw EVariantConvertError(QStringLiteral("'%1' is not a valid integer value").arg(part));
    }
    if (!SortIDs) return;
    // The parameter IDs hides the method of that name, hence this->. Sorting works on unsigned
    // values: "9|2|2|-1" ends as 2, 2, 9, 4294967295, with the duplicate kept.
    QList<quint32> sorted = this->IDs();
    std::sort(sorted.begin(), sorted.end());
    FreeAll();
    for (quint32 id : sorted)
        AddID(id);
}

void TYClass_IDList::SetIDsFromList(const QStringList& List)
{
    FreeAll();
    for (const QString& line : List) {
        quint32 id = 0;
        // Lines that are no ID are dropped without notice, unlike in SetSeparatedIDs, where the
        // caller chooses.
        if (TryIDText(line, id)) AddID(id);
    }
}

void TYClass_IDList::GetIDsToList(QStringList& List) const
{
    List.clear();
    ForEachValue(*this, ptWord32,
                 [&](int, const TY_Property& p) { List.append(QString::number(WordValue(p))); });
}

void TYClass_IDList::CopyIds(QList<qint32>& ADestinationList) const
{
    ForEachValue(*this, ptWord32,
                 [&](int, const TY_Property& p) { ADestinationList.append(qint32(WordValue(p))); });
}

QList<quint32> TYClass_IDList::IDs() const
{
    QList<quint32> ids;
    ForEachValue(*this, ptWord32, [&](int, const TY_Property& p) { ids.append(WordValue(p)); });
    return ids;
}

// ---- TYClass_StringList -----------------------------------------------------------------------

void TYClass_StringList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_StringList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.PropertyClass = QItems.ValueCollectionClass();
}

qint32 TYClass_StringList::GetImageIndex() const
{
    // Only the direct parent counts here; an object type further up changes nothing.
    return HasAsDirectParent(kObjectTypeID) ? 476 : 0;
}

QString TYClass_StringList::GetUserClassName() const
{
    return HasAsDirectParent(kObjectTypeID) ? GetResString(1946) : QString();
}

const TY_ClassInfo& TYClass_StringList::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The frame key is looked up by name at run time. When no class is registered under it, the
    // inherited choice applies.
    if (HasAsDirectParent(kObjectTypeID))
        if (const TY_ClassInfo* key = FindQuarvoFrameKeyClass(QStringLiteral("TYFrame_CoreTableRefs")))
            return *key;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_StringList::ListViewUI_AddClasses(TY_Quarvo* ListViewClasses)
{
    if (!ListViewClasses) return;
    // The collector receives the list's own item pointers and no copies, so its entries are valid
    // only as long as the items here.
    for (TY_Object* item : FItems)
        ListViewClasses->AddToCollector(item);
}

QString TYClass_StringList::Text() const
{
    QString text;
    // An item that itself contains a line break comes back from SetText as several items.
    for (const QString& s : Strings())
        text += s + QStringLiteral("\r\n");
    return text;
}

void TYClass_StringList::SetText(const QString& Value)
{
    SetItems(TextLines(Value));
}

void TYClass_StringList::AddString(const QString& Value)
{
    InsertValue(*this, ptString, -1, TY_Variant(Value));
}

void TYClass_StringList::AtInsertString(int Idx, const QString& Value)
{
    InsertValue(*this, ptString, Idx, TY_Variant(Value));
}

QString TYClass_StringList::GetString(int Index) const
{
    return ValueAt(*this, Index)->AsString();
}

void TYClass_StringList::SetString(int Index, const QString& Value)
{
    // Overwrites the value in the existing item, so the position and the item pointer stay the
    // same.
    MutableValueAt(*this, Index)->SetVariantValue(TY_Variant(Value));
}

void TYClass_StringList::DeleteString(const QString& Value, bool IgnoreCase)
{
    const int i = IndexOfString(Value, IgnoreCase);
    if (i >= 0) AtFree(i);
}

void TYClass_StringList::ReplaceString(const QString& AOldValue, const QString& ANewValue, bool IgnoreCase)
{
    const int i = IndexOfString(AOldValue, IgnoreCase);
    if (i >= 0) SetString(i, ANewValue);
}

int TYClass_StringList::IndexOfString(const QString& Value, bool IgnoreCase) const
{
    int found = -1;
    ForEachValue(*this, ptString, [&](int i, const TY_Property& p) {
        if (found < 0 && SameString(p.AsString(), Value, IgnoreCase)) found = i;
    });
    return found;
}

int TYClass_StringList::IndexOfName(const QString& Name) const
{
    int found = -1;
    ForEachValue(*this, ptString, [&](int i, const TY_Property& p) {
        if (found >= 0) return;
        const QString s = p.AsString();
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        // A line without "=" has no name and cannot match, so "Height" is not found under that
        // name. Only the part before the first "=" is compared.
        if (eq >= 0 && SameString(s.left(eq), Name, true)) found = i;
    });
    return found;
}

QString TYClass_StringList::GetValue(const QString& Name) const
{
    const int i = IndexOfName(Name);
    // A missing name and a line such as "Width=" both give empty text; IndexOfName tells them
    // apart.
    return i < 0 ? QString() : AfterEquals(GetString(i));
}

void TYClass_StringList::SetValue(const QString& Name, const QString& Value)
{
    const int i = IndexOfName(Name);
    // Since GetValue gives empty text for a missing name, freeing the item still reads back as the
    // empty value that was set.
    if (Value.isEmpty()) {
        if (i >= 0) AtFree(i);
        return;
    }
    // The whole line is rewritten with the caller's spelling: setting "width" to 12 turns
    // "Width=10" into "width=12".
    const QString line = Name + QLatin1Char('=') + Value;
    if (i >= 0)
        SetString(i, line);
    else
        AddString(line);
}

int TYClass_StringList::GetConditionList(const QString& ConditionType, QStringList& List) const
{
    // A plain prefix test: for the type "Soil" the line "Soilname" counts as well and adds an
    // empty condition.
    for (const QString& s : Strings())
        if (s.startsWith(ConditionType, Qt::CaseInsensitive)) List.append(AfterEquals(s));
    // Entries the caller already had in List are counted too, so zero means "no conditions" only
    // for a list that came in empty.
    return int(List.size());
}

bool TYClass_StringList::ConditionOR(const QString& ConditionType, const QString& AValue) const
{
    QStringList conditions;
    if (GetConditionList(ConditionType, conditions) == 0) return true;
    // Compares whole conditions; a comma inside one is ordinary text here, unlike in
    // ConditionContains.
    return conditions.contains(AValue, Qt::CaseInsensitive);
}

bool TYClass_StringList::ConditionContains(const QString& ConditionType, const QString& AValue) const
{
    QStringList conditions;
    if (GetConditionList(ConditionType, conditions) == 0) return true;
    // Conditions are joined by AND, the parts of one by OR. With "Sand,Gravel" and "clay", the
    // value "Sandy clay" passes: "Sand" meets the first, "clay" the second.
    for (const QString& condition : conditions) {
        const QStringList parts = condition.split(QLatin1Char(','));
        const bool any = std::any_of(parts.begin(), parts.end(), [&](const QString& part) {
            // Every text contains the empty string, so without the isEmpty test a stray comma as
            // in "Sand,," would meet the condition for any value.
            return !part.isEmpty() && AValue.contains(part, Qt::CaseInsensitive);
        });
        if (!any) return false;
    }
    return true;
}

void TYClass_StringList::GetItems(QStringList& Items, bool IgnoreDuplicates,
                                  Qt::CaseSensitivity TargetComparison) const
{
    // The test runs against the growing target, so repeats within this list are dropped as well.
    for (const QString& s : Strings())
        if (!IgnoreDuplicates || !Items.contains(s, TargetComparison)) Items.append(s);
}

void TYClass_StringList::SetItems(const QStringList& Items)
{
    FreeAll();
    AddItems(Items);
}

void TYClass_StringList::AddItems(const QStringList& Items)
{
    for (const QString& s : Items)
        AddString(s);
}

void TYClass_StringList::AddItems(const QStringList& AItems, bool ANoDuplicate)
{
    // HasString also sees the lines appended a moment ago, so a line that occurs twice in AItems
    // is added once.
    for (const QString& s : AItems)
        if (!ANoDuplicate || !HasString(s, false)) AddString(s);
}

void TYClass_StringList::REGWriteStrings(const QString& Path, const QString& Section)
{
    // REGReadStrings has to use the same prefix "E", or it would not find the values written here.
    QuarvoRegWriteStringList(Path, Section, QStringLiteral("E"), Strings());
}

void TYClass_StringList::REGReadStrings(const QString& Path, const QString& Section)
{
    SetItems(QuarvoRegReadStringList(Path, Section, QStringLiteral("E")));
}

void TYClass_StringList::GetParamList(QStringList& List) const
{
    for (const QString& s : Strings()) {
        const qsizetype eq = s.indexOf(QLatin1Char('='));
        if (eq >= 0) List.append(s.left(eq));
    }
}

QStringList TYClass_StringList::Strings() const
{
    // These are copies, so the list may be freed while the result is in use. Items of another
    // value class are left out, and positions then differ from item indexes.
    QStringList list;
    ForEachValue(*this, ptString, [&](int, const TY_Property& p) { list.append(p.AsString()); });
    return list;
}

// ---- TYClass_FloatList ------------------------------------------------------------------------

void TYClass_FloatList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_FloatList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.PropertyClass = QItems.ValueCollectionClass();
}

double TYClass_FloatList::GetFloatValue(int AIndex) const
{
    return ValueAt(*this, AIndex)->AsDouble();
}

void TYClass_FloatList::SetFloatValue(int AIndex, double AValue)
{
    // Overwrites an existing item and never adds one; the caller creates it first with
    // AddPropertyCollectionItem.
    MutableValueAt(*this, AIndex)->SetVariantValue(TY_Variant::Double(AValue));
}

// ---- TYClass_String, TYClass_Strings ----------------------------------------------------------

void TYClass_String::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Strings::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Strings::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The item class is not set here; it comes with the inherited call, which therefore has to run
    // first.
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.OrderImportant = false;
}

QString TYClass_Strings::GetUserClassName() const
{
    if (HasAsDirectParent(kObjectTypeID)) return GetResString(1137);
    if (HasAsDirectParent(kCompareObjectTypeID)) return GetResString(10430);
    return QString();
}

qint32 TYClass_Strings::GetImageIndex() const
{
    return HasAsDirectParent(kCompareObjectTypeID) ? 126 : 0;
}

QString TYClass_Strings::GetString(int AIndex) const
{
    const TY_Object* item = At(AIndex);
    if (!item->IsQuarvo()) return QString();
    const auto* q = static_cast<const TY_Quarvo*>(item);
    // Objects of another class are read through their property 1, the ident under which
    // TYClass_String keeps its own value.
    return q->IsClassType(TYClass_String::QClass) ? static_cast<const TYClass_String*>(q)->GetStringValue()
                                                  : q->GetPVString(1);
}

bool TYClass_Strings::HasString(const QString& ASearchstring, bool AIgnoreCase) const
{
    return CollectionClassItemByName(ASearchstring, AIgnoreCase) != nullptr;
}

TYClass_String* TYClass_Strings::AddString(const QString& AString)
{
    auto* item = AddClassToCollection<TYClass_String>();
    item->SetStringValue(AString);
    // The item already belongs to the list; the pointer ends with it, for instance at the next
    // FreeAll.
    return item;
}

void TYClass_Strings::AddStrings(const QStringList& AList, bool ADoClear)
{
    if (ADoClear) FreeAll();
    for (const QString& s : AList)
        AddString(s);
}

void TYClass_Strings::AddStrings(const TYClass_StringList* AList, bool ADoClear)
{
    // A null list counts as empty, so with ADoClear it still empties this one.
    AddStrings(AList ? AList->Strings() : QStringList(), ADoClear);
}

void TYClass_Strings::AsItems(QStringList& AList) const
{
    // Items that are no objects are skipped, where GetString would give empty text for them.
    for (int i = 0; i < Count(); ++i)
        if (At(i)->IsQuarvo()) AList.append(GetString(i));
}

// ---- TYClass_MessageStack ---------------------------------------------------------------------

void TYClass_MessageStack::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_MessageStack::InitRuntime()
{
    inherited::InitRuntime();
    FTransmitted = false;
}

void TYClass_MessageStack::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The class test makes the cast valid; for a null source or one of another class the flag is
    // not touched here.
    if (Source && Source->IsClassType(QClass))
        FTransmitted = static_cast<const TYClass_MessageStack*>(Source)->FTransmitted;
}

void TYClass_MessageStack::SetTransmitted(bool Value)
{
    // Transmitted lines are dropped together with setting the flag, so a later AddString starts a
    // new queue. Without a child list only the flag changes.
    if (Value)
        if (TYClass_StringList* messages = Messages()) messages->FreeAll();
    FTransmitted = Value;
}

void TYClass_MessageStack::AddString(const QString& AValue)
{
    if (TYClass_StringList* messages = Messages()) messages->AddString(AValue);
    // New lines are not yet transmitted, so the flag must fall even if it was set just before.
    FTransmitted = false;
}

void TYClass_MessageStack::AddItems(const QStringList& AList)
{
    if (TYClass_StringList* messages = Messages()) messages->AddItems(AList);
    FTransmitted = false;
}
