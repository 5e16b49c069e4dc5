/*
 * Holds the nodes of a comparison tree and the walks over it. Each node carries a destination and
 * a source state plus an action, and the subclasses for tables, records, values and classes add
 * their own keys and icons. Differences are read from the bottom up: a recursive check looks at
 * the pairs below a node, and the node's own pair is set to equal when none differs. Actions are
 * gathered from the top down, parent before child, and nodes whose destination data goes can then
 * be cut out. Removal goes through the tree view call on the child collection, so an element and
 * its view node leave together.
 */
#include "model/comparison/TY_QuarvoCompareElement.h"

#include "core/TY_PropertyImages.h"
#include "data/tables/records/TY_Record.h"

#include <QCryptographicHash>

QUARVO_CLASS_IMPL(TYClass_QuarvoCompareElement)
QUARVO_CLASS_IMPL(TYClass_QuarvoCompareElementTable)
QUARVO_CLASS_IMPL(TYClass_QuarvoCompareElementRecord)
QUARVO_CLASS_IMPL(TYClass_QuarvoCompareElementRecordValue)
QUARVO_CLASS_IMPL(TYClass_QuarvoCompareElementClass)

QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareElement)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareElementTable)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareElementRecord)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareElementRecordValue)
QUARVO_ITEMS_IMPL(TYClass_QuarvoCompareElementClass)

// ---- Child views ------------------------------------------------------------------------------------

bool TChildClassElementEnumerator::MoveNext()
{
    // Cleared before anything else, so Current() is null after the last match and when there is no
    // collection.
    FCurrent = nullptr;
    if (!FChildCompareElements) return false;
    // The index starts at -1 and is raised before each read. It is a plain position, so removing
    // an entry at or before it during a walk would make the walk skip the one that slides into its
    // place.
    while (++FChildIndex < FChildCompareElements->Count()) {
        auto* element =
            QuarvoCast<TYClass_QuarvoCompareElement>(FChildCompareElements->AtQuarvo(FChildIndex));
        // Without a class type every compare element matches.
        if (element && (!FChildClassType || element->IsClassType(*FChildClassType))) {
            FCurrent = element;
            return true;
        }
    }
    return false;
}

// Builds a fresh list of unowned pointers on each call. begin() stores such a list in FList and
// end() only reads it, so begin() has to run first, as it does in a range-for.
QList<TYClass_QuarvoCompareElement*> TChildClassElements::Elements() const
{
    QList<TYClass_QuarvoCompareElement*> list;
    const std::unique_ptr<TChildClassElementEnumerator> e = GetEnumerator();
    while (e->MoveNext())
        list << e->Current();
    return list;
}

// ---- TYClass_QuarvoCompareElement --------------------------------------------------------------------

void TYClass_QuarvoCompareElement::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoCompareElement::InitRuntime()
{
    inherited::InitRuntime();
    // The view keeps a bare pointer to the child collection, so the collection must exist by now
    // and outlive the view.
    FChildClassElements = std::make_unique<TChildClassElements>(ChildCompareElements());
}

void TYClass_QuarvoCompareElement::DoneRuntime()
{
    // Dropped before the base class shuts down, so the view never outlasts the collection it
    // points to.
    FChildClassElements.reset();
    inherited::DoneRuntime();
}

qint32 TYClass_QuarvoCompareElement::GetImageIndex() const
{
    switch (ElementType()) {
    case CmpEl_LayerDataGroup: return PR_Boreholes;
    case CmpEl_LayerVersion: return PR_Borehole;
    default: return PR_TreeLine;
    }
}

void TYClass_QuarvoCompareElement::TreeViewUI_CreateChildNodes()
{
    // The children hang below this node: their collection has no node of its own.
    for (int i = 0; i < ChildCount(); ++i)
        if (TYClass_QuarvoCompareElement* child = Child(i)) TreeViewUI_AddChildNode(child, nullptr);
}

TYClass_QuarvoCompareElement* TYClass_QuarvoCompareElement::Child(int Index) const
{
    // The cast gives null for an entry that is no compare element, which is why the loops over
    // children test the result.
    return QuarvoCast<TYClass_QuarvoCompareElement>(ChildCompareElements()->AtQuarvo(Index));
}

// There is one view per element, and the class set here replaces that of the previous call. Two
// walks over the same element must not be nested through the returned reference; take Elements()
// for a list that stays as it is.
TChildClassElements& TYClass_QuarvoCompareElement::ChildClassElements(const TY_ClassInfo& Class)
{
    if (!FChildClassElements)
        FChildClassElements = std::make_unique<TChildClassElements>(ChildCompareElements());
    FChildClassElements->SetChildClassType(&Class);
    return *FChildClassElements;
}

void TYClass_QuarvoCompareElement::SetCompareStates(TClassCompareState Destination, TClassCompareState Source)
{
    SetDestinationCompareState(Destination);
    SetSourceCompareState(Source);
}

// Two matching sides are not enough: SameClassPropsDifferent on both is still a difference, and so
// is NewClass against MissingClass.
bool TYClass_QuarvoCompareElement::SameClassState() const
{
    const TClassCompareState d = DestinationCompareState(), s = SourceCompareState();
    return (d == ccmpst_SameClass && s == ccmpst_SameClass) ||
           (d == ccmpst_MissingClass && s == ccmpst_MissingClass);
}

// Tests a child's own pair before going below it and stops at the first difference. The element's
// own pair is not looked at, and an element without children has no difference. A table at
// (MissingClass, MissingClass) passes itself, yet a NewClass record inside it still makes the
// result true.
bool TYClass_QuarvoCompareElement::HasDifferentChildElements() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (const TYClass_QuarvoCompareElement* child = Child(i))
            if (!child->SameClassState() || child->HasDifferentChildElements()) return true;
    return false;
}

// Only ever moves the pair to equal. When something below differs the old pair stays, so marking
// an element as different is up to the caller.
void TYClass_QuarvoCompareElement::CheckCompareState()
{
    if (!HasDifferentChildElements()) SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}

bool TYClass_QuarvoCompareElement::IsUpdateElement() const
{
    switch (ElementType()) {
    case CmpEl_DataTable:
    case CmpEl_Record:
    case CmpEl_Class: return true;
    default: return false;
    }
}

void TYClass_QuarvoCompareElement::GetChildActionElements(
    QList<TYClass_QuarvoCompareElement*>& Elements) const
{
    // A child without an action is left out of the list but still searched, because an action may
    // sit deeper. The list is added to, not cleared, and this element itself is not put in it.
    for (int i = 0; i < ChildCount(); ++i) {
        TYClass_QuarvoCompareElement* child = Child(i);
        if (!child) continue;
        if (child->ElementAction() != CmpElAction_Nothing) Elements << child;
        // What lies below data that goes goes with it.
        if (child->ElementAction() != CmpElAction_DeleteDest) child->GetChildActionElements(Elements);
    }
}

void TYClass_QuarvoCompareElement::RemoveDeletedDestChilds()
{
    TY_Quarvo* children = ChildCompareElements();
    for (int i = 0; i < children->Count();) {
        TYClass_QuarvoCompareElement* child = Child(i);
        if (child && child->ElementAction() == CmpElAction_DeleteDest) {
            children->TreeViewUI_RemoveChildNode(child);
            // The index stays put because the next child has moved into the freed place: with a
            // deleted child at 0 and a kept one at 1, the kept one is now at 0. Raising the index
            // here would skip it.
            continue;
        }
        if (child) child->RemoveDeletedDestChilds();
        ++i;
    }
}

void TYClass_QuarvoCompareElement::RemoveChildCompareElements(const TY_ClassInfo& Class)
{
    TY_Quarvo* children = ChildCompareElements();
    // Runs backwards so that a removal shifts only entries already visited. With matches at 0 and
    // 3 of four children, 3 goes first and 0 keeps its place.
    for (int i = children->Count() - 1; i >= 0; --i)
        if (TY_Quarvo* child = children->AtQuarvo(i); child && child->IsClassType(Class))
            children->TreeViewUI_RemoveChildNode(child);
}

// There is one slot, so a second save before the restore overwrites the first. The live connection
// is left as it is.
void TYClass_QuarvoCompareElement::TreeViewUI_SaveHandler()
{
    SaveTreeViewUI_Handler = FTreeViewHandler;
    SaveTreeViewUI_TreeNode = FTreeNodeUI;
}

// Needs a save before it: the slots are emptied here, so a second restore in a row would leave the
// element with no handler and no node.
void TYClass_QuarvoCompareElement::TreeViewUI_RestoreHandler()
{
    FTreeViewHandler = SaveTreeViewUI_Handler;
    FTreeNodeUI = SaveTreeViewUI_TreeNode;
    SaveTreeViewUI_Handler = nullptr;
    SaveTreeViewUI_TreeNode = nullptr;
}

// ---- TYClass_QuarvoCompareElementTable ---------------------------------------------------------------

void TYClass_QuarvoCompareElementTable::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

qint32 TYClass_QuarvoCompareElementTable::GetImageIndex() const
{
    const qint16 type = TableType();
    return type == 2 || type == 18 || type == 19 ? PR_LogBorhole : PR_Eye;
}

// Only the destination descriptor counts and the prefix is case-sensitive: "SV_V0007" gives
// "SV_V0001", while "sv_v0007" comes back unchanged.
QString TYClass_QuarvoCompareElementTable::StructureDescriptor() const
{
    const QString destination = DestinationDescriptor();
    return destination.startsWith(QLatin1String("SV_V"), Qt::CaseSensitive) ? QStringLiteral("SV_V0001")
                                                                            : destination;
}

// Takes the first direct child record marked as master; null when the version has none, so callers
// must test it.
TYClass_QuarvoCompareElementRecord* TYClass_QuarvoCompareElementTable::GetLayerVersionMasterRecord() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(Child(i));
            record && record->RecordType() == CmpRecType_Master)
            return record;
    return nullptr;
}

TYClass_QuarvoCompareElementTable* TYClass_QuarvoCompareElementTable::GetLayerVersionTable() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* table = QuarvoCast<TYClass_QuarvoCompareElementTable>(Child(i));
            table && table->TableType() == 19)
            return table;
    return nullptr;
}

// ---- TYClass_QuarvoCompareElementRecord --------------------------------------------------------------

void TYClass_QuarvoCompareElementRecord::InitProperties()
{
    inherited::InitProperties();
    // An ordinary data table's record unless the comparison says otherwise.
    if (InitItems(QItems).Created(13)) SetRecordType(CmpRecType_Simple);
}

qint32 TYClass_QuarvoCompareElementRecord::GetImageIndex() const
{
    const TCompareElementRecordType type = RecordType();
    return type == CmpRecType_GeneralData || type == CmpRecType_Master ? PR_InputMask : PR_Record;
}

// Looks at direct value children only. A nested component record that differs does not count here,
// unlike in HasDifferentChildElements.
bool TYClass_QuarvoCompareElementRecord::HasDifferentRecordValues() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(Child(i));
            value && !value->SameClassState())
            return true;
    return false;
}

bool TYClass_QuarvoCompareElementRecord::HasDeleteDestinationRecordValues() const
{
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(Child(i));
            value && value->DestinationCompareState() == ccmpst_NewClass)
            return true;
    return false;
}

void TYClass_QuarvoCompareElementRecord::CheckRecordSameClassState()
{
    if (!HasDifferentRecordValues()) SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
}

// Values always become (SameClass, SameClass), whatever State is; nested records keep their pairs.
// With MissingClass the record ends as (MissingClass, MissingClass), which still counts as the
// same.
void TYClass_QuarvoCompareElementRecord::AfterFullUpdateRecord(TClassCompareState State)
{
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* value = QuarvoCast<TYClass_QuarvoCompareElementRecordValue>(Child(i)))
            value->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    SetCompareStates(State, State);
}

// ---- TYClass_QuarvoCompareElementRecordValue ---------------------------------------------------------

void TYClass_QuarvoCompareElementRecordValue::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Chosen by the destination side alone: NewClass is a value only the destination holds,
// MissingClass one it lacks.
qint32 TYClass_QuarvoCompareElementRecordValue::GetImageIndex() const
{
    switch (DestinationCompareState()) {
    case ccmpst_SameClass: return PR_Equal;
    case ccmpst_SameClassPropsDifferent: return PR_NotEqualRed;
    case ccmpst_NewClass: return PR_Close;
    case ccmpst_MissingClass: return PR_PlusBlue;
    default: return PR_Attribute;
    }
}

// ---- TYClass_QuarvoCompareElementClass ---------------------------------------------------------------

void TYClass_QuarvoCompareElementClass::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

qint32 TYClass_QuarvoCompareElementClass::GetImageIndex() const
{
    return PR_LogBorhole;
}

QByteArray CompareRecordValuesHash(const TYClass_Record& Record)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The values are kept by field index, not in order; empty ones are no
    // values (a record read back holds them, the one in memory may not).
    int count = 0;
    // The count is the highest field index with a non-empty value, plus one. Trailing empty fields
    // are thus left out, and the order in which values are kept has no effect.
    for (const TMEMClass_RecordValue* v : Record.MEMValues())
        if (!v->Value.isEmpty()) count = std::max(count, int(v->FieldIndex) + 1);
    for (int i = 0; i < count; ++i) {
        // An empty field before the last filled one still adds "0:", so a value moving to another
        // field changes the hash. "a" in field 0 and "b" in field 2 feed "1:a0:1:b". The length
        // counts UTF-8 bytes, not characters.
        const QByteArray value = Record.GetValue(i).toUtf8();
        // The length first: "a" + "bc" and "ab" + "c" hash apart.
        hash.addData(QByteArray::number(value.size()) + ':');
        hash.addData(value);
    }
    // A record with no values still yields a 20-byte digest, so it can't be confused with the
    // empty array that stands for an unknown hash.
    return hash.result();
}
