// The list of table structures of an object type, of the built-in system
// tables or of the database layer's physical tables.
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/structures/TableStructureClassIDs.h"

// Keeps a list of table structures, finds entries by descriptor or display name, and runs unit,
// formula and comparison passes over their field lists. Access by position goes through
// Structure(), which may give null, so the loops test its result before asking for fields or
// formulas. Structures enter one at a time through AddDatabaseStructure, while InsertStructures
// merely overwrites fields that are already here. Which tree nodes, frame and deletion handling
// apply depends on the owners found above the list.
QUARVO_CLASS_IMPL(TYFrame_TableStructuresCollection)
QUARVO_CLASS_IMPL(TYClass_TableStructures)
QUARVO_ITEMS_IMPL(TYClass_TableStructures)

void TYClass_TableStructures::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_TableStructures::GetUserClassName() const
{
    return GetResString(1946);
}

void TYClass_TableStructures::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_SearchPanel;
}

void TYClass_TableStructures::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                               TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    // Whatever class is asked about, the caller gets a default-constructed record, so nothing that
    // stood in it before the call survives.
    ClipboardInfo = TTY_ClipboardInfo();
}

void TYClass_TableStructures::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    // A list without such an owner leaves ItemRemoved as the caller passed it.
    if (TY_Quarvo* definitions = GetParentClass(kObjectTypeDefinitionsClassID))
        definitions->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

void TYClass_TableStructures::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    // The unit settings: the structures and fields that have units.
    if (!ParentQuarvo) {
        // Applies to a list without an owner. The structure's node has to exist before its fields
        // are hung below it, and a structure without unit conversion is left out together with its
        // fields.
        for (int i = 0; i < Count(); ++i) {
            TYClass_TableStructure* s = Structure(i);
            TYClass_FieldDefs* fields = s ? s->GetFieldDefs() : nullptr;
            if (!fields || !fields->HasFieldUnitConvert()) continue;
            TreeViewUI_AddChildNode(s, nullptr);
            for (int f = 0; f < fields->Count(); ++f)
                if (TYClass_FieldDef* field = fields->Field(f); field && field->HasUnit())
                    TreeViewUI_AddChildNode(field, s);
        }
    }
    // Tested independently of the block above, not as an alternative to it. Here each structure
    // gets a node, with or without units.
    if (Compare_HasCompareInfo()) {
        for (int i = 0; i < Count(); ++i) {
            TYClass_TableStructure* s = Structure(i);
            if (!s) continue;
            TreeViewUI_AddChildNode(s, nullptr);
            if (TYClass_FieldDefs* fields = s->GetFieldDefs())
                for (int f = 0; f < fields->Count(); ++f)
                    TreeViewUI_AddChildNode(fields->Field(f), s);
        }
    }
    // The inherited nodes appear just below these owners; in any other place the tree consists of
    // what the two blocks above have added.
    if (HasAsParent(kObjectTypeDefinitionsHolderClassID) || HasAsParent(kObjectTypeClassID) ||
        HasAsParent(kCompareObjectTypeClassID))
        inherited::TreeViewUI_CreateChildNodes();
}

const TY_ClassInfo& TYClass_TableStructures::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (ParentQuarvo) return TYFrame_TableStructuresCollection::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

TYClass_TableStructure* TYClass_TableStructures::Structure(int Index) const
{
    // An entry of another class is also answered with null, so callers have to test the result
    // even for an index within the list.
    if (Index < 0 || Index >= Count()) return nullptr;
    // The class records, not RTTI: every look-up of a structure by its
    // descriptor walks the list through here.
    return QuarvoCast<TYClass_TableStructure>(AtQuarvo(Index));
}

TYClass_TableStructure* TYClass_TableStructures::TableStructureByName(const QString& AName) const
{
    // Compares display names, not descriptors. A structure without a description cannot be found
    // this way, and of two equal names the first in list order wins.
    for (int i = 0; i < Count(); ++i) {
        TYClass_TableStructure* s = Structure(i);
        const TYClass_TableDescription* d = s ? s->GetDescription() : nullptr;
        if (d && SameTextAscii(d->DisplayNameCLDefault(), AName)) return s;
    }
    return nullptr;
}

TYClass_TableStructure* TYClass_TableStructures::TableStructureByDescriptor(const QString& ADescriptor) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_TableStructure* s = Structure(i);
            s && SameTextAscii(s->GetStructureDescriptor(), ADescriptor))
            return s;
    return nullptr;
}

void TYClass_TableStructures::AddDatabaseStructure(const TYClass_TableStructure* Structure,
                                                   const TYDO_DF_TabDef& PhysTabDef, bool RemovePrjIDField)
{
    // A descriptor that is already listed ends the call here: the existing structure is not
    // brought in line with PhysTabDef.
    if (!Structure || HasTable(Structure->GetStructureDescriptor())) return;
    auto* copy = dynamic_cast<TYClass_TableStructure*>(AddClassCopyToCollection(Structure));
    TYClass_FieldDefs* fields = copy ? copy->GetFieldDefs() : nullptr;
    if (!fields) return;
    // The order matters: the copied fields take over their physical types first, then fields known
    // just to the physical table are appended. The removal comes last so that it also meets a
    // field the append has brought in.
    fields->GetPhysDataTypesFromDFTabDef(PhysTabDef);
    fields->AppendFieldsFromDFTabDef(PhysTabDef);
    if (RemovePrjIDField) fields->RemoveFieldPrjID();
}

bool TYClass_TableStructures::StructureChecked(const QString& StructureName) const
{
    const TYClass_TableStructure* s = TableStructureByDescriptor(StructureName);
    // False means either "not checked yet" or "no such structure"; SetStructureFlag tells the
    // second case apart by its own result.
    return s && s->StructurePhysicalChecked();
}

bool TYClass_TableStructures::SetStructureFlag(const QString& StructureName)
{
    TYClass_TableStructure* s = TableStructureByDescriptor(StructureName);
    if (!s) return false;
    s->SetStructurePhysicalChecked(true);
    return true;
}

void TYClass_TableStructures::DeleteTableStructure(const QString& StructureName)
{
    // Runs backwards because AtFree moves the later entries down. With matches at 1 and 2, a
    // forward loop would free 1, find the second match moved to 1 and go on at 2, missing it.
    // There is no early exit, so duplicates go too.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TYClass_TableStructure* s = Structure(i);
            s && SameTextAscii(s->GetStructureDescriptor(), StructureName))
            AtFree(i);
}

void TYClass_TableStructures::InsertStructures(const TYClass_TableStructures* ATableStructures)
{
    if (!ATableStructures) return;
    for (int i = 0; i < ATableStructures->Count(); ++i) {
        const TYClass_TableStructure* source = ATableStructures->Structure(i);
        TYClass_TableStructure* target =
            source ? TableStructureByDescriptor(source->GetStructureDescriptor()) : nullptr;
        const TYClass_FieldDefs* from = source ? source->GetFieldDefs() : nullptr;
        const TYClass_FieldDefs* to = target ? target->GetFieldDefs() : nullptr;
        // Nothing is added, neither structures nor fields: both sides must already have the
        // structure and its field list.
        if (!from || !to) continue;
        // Fields are paired by name, not by position. With source fields A and B and target fields
        // B and C, just B takes over the source's definition; A is passed over and C stays as it
        // was.
        for (int f = 0; f < from->Count(); ++f)
            if (const TYClass_FieldDef* field = from->Field(f))
                if (TYClass_FieldDef* existing = to->FindFieldDef(field->Field_Name()))
                    existing->AssignClass(field);
    }
}

void TYClass_TableStructures::ConvertDynamicUnitToUCSSystem()
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_TableStructure* s = Structure(i);
        if (!s) continue;
        if (TYClass_FieldDefs* fields = s->GetFieldDefs()) fields->ConvertDynamicUnitToUCSSystem();
        // Does not depend on the field list: a structure without fields still loses these
        // formulas.
        if (TYClass_CalcFormulas* formulas = s->GetCalcFormulas()) formulas->RemoveFPSFormulas();
    }
}

void TYClass_TableStructures::Internal_AddDisplayUnitsToMeter()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_TableStructure* s = Structure(i); s && s->GetFieldDefs())
            s->GetFieldDefs()->Internal_AddDisplayUnitsToMeter();
}

void TYClass_TableStructures::DetectUnknownUnitSymbols(QStringList& AProtokoll) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_TableStructure* s = Structure(i);
        const TYClass_FieldDefs* fields = s ? s->GetFieldDefs() : nullptr;
        if (!fields) continue;
        // The count n says how many entries this call has put at the end of the protocol; the
        // heading below is placed by it.
        const int n = fields->DetectUnknownUnitSymbols(AProtokoll);
        if (n <= 0) continue;
        QString table = GetResString(1173);
        if (!table.endsWith(QLatin1Char(':'))) table += QLatin1Char(':');
        const QString crlf = QStringLiteral("\r\n");
        // The heading goes in front of the entries just written. If the protocol held 5 entries
        // and 3 were added, the size is 8 and the heading lands at index 5, after the older
        // entries and before the new ones.
        AProtokoll.insert(AProtokoll.size() - n, crlf + QString(80, QLatin1Char('_')) + crlf + table + crlf +
                                                     s->GetStructureDescriptor() + crlf);
    }
}

void TYClass_TableStructures::PrepareForDBCompare()
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_TableStructure* s = Structure(i);
        if (!s) continue;
        // Each of the four may be absent. They are emptied in place rather than removed, and their
        // contents are gone for later users of this list as well, not just for the comparison.
        for (TY_Quarvo* rules :
             std::initializer_list<TY_Quarvo*>{s->GetPlausibilities(), s->GetCalcFormulas(),
                                               s->GetFieldDependencyDefs(), s->GetCodeScanConfig()})
            if (rules) rules->Clear();
        if (TYClass_FieldDefs* fields = s->GetFieldDefs()) fields->PrepareForDBCompare();
    }
}
