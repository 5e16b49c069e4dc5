// The children, run-time fields and views of a table structure.
#include "data/tables/structures/TYClass_TableStructure.h"

#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoAttribute.h"
#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TableStructureClassIDs.h"

// Gives a table structure its children, its run-time state and the way it shows in lists, trees
// and exports. Name, sort value, language, image and descriptor are read from the description
// child at each call, with a plain fallback when there is none. Run-time state is set up in
// InitRuntime, filled by the setters or on first need, carried over by AssignRuntime and freed in
// DoneRuntime. Its objects sit in base-typed owning slots, and typed getters cast them back.
// SelectFormulas draws on both sides, children and run-time formulas, to list what a calculation
// runs.
QUARVO_CLASS_IMPL(TYFrame_TableStructureUnits)
QUARVO_CLASS_IMPL(TYClass_TableStructure)
QUARVO_ITEMS_IMPL(TYClass_TableStructure)

QUARVO_EXPORT_PROPERTIES(TYClass_TableStructure,
                         QuarvoExportValue<&TYClass_TableStructure::GetStructureDescriptor>(
                             "StructureDescriptor", TQuarvoExportKind::String),
                         QuarvoExportObject<&TYClass_TableStructure::GetDescription<>>("Description"),
                         QuarvoExportObject<&TYClass_TableStructure::GetFieldDefs<>>("FieldDefs"),
                         QuarvoExportObject<&TYClass_TableStructure::GetPlausibilities<>>("Plausibilities"),
                         QuarvoExportObject<&TYClass_TableStructure::GetCalcFormulas<>>("CalcFormulas"));

namespace {

// From and To both belong to the range, so a single type has the same number twice.
struct TImageByType {
    quint16 From;
    quint16 To;
    qint32 Image;
};
// The rows are grouped by image, not sorted by type. No two ranges overlap, so their order does
// not matter; a new row should keep it that way, since the first hit wins. No row covers 0.
constexpr TImageByType kImagesByType[] = {
    {1, 1, 34},    {16, 16, 34}, {18, 18, 34}, {2, 2, 23},    {19, 19, 23},  {3, 7, 83},    {15, 15, 83},
    {26, 30, 83},  {32, 32, 83}, {8, 8, 41},   {31, 31, 41},  {9, 9, 77},    {10, 10, 8},   {11, 11, 9},
    {12, 14, 112}, {22, 22, 43}, {23, 23, 44}, {33, 33, 157}, {34, 34, 150}, {36, 36, 111},
};

struct TImageByDescriptor {
    const char* Descriptor;
    qint32 Image;
};
// Tables of other types that show as the kind they belong to.
constexpr TImageByDescriptor kImagesByDescriptor[] = {
    {"LOCREG", 34},   {"FILREG", 34},   {"PRBREG", 34},    {"YLQLAYER", 23},
    {"YLQEXEC", 23},  {"YLQDESC", 23},  {"ADCALIAS", 157}, {"ADCDATA", 157},
    {"ADCDESC", 157}, {"ADCLINK", 157}, {"ADCSTRUC", 157},
};

}  // namespace

TYClass_TableDescription* TYClass_TableStructure::Description() const
{
    return GetDescription();
}

TYClass_FieldDefs* TYClass_TableStructure::FieldDefs() const
{
    return GetFieldDefs();
}

void TYClass_TableStructure::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_TableStructure::InitRuntime()
{
    inherited::InitRuntime();
    FStructurePhysicalChecked = false;
    // -1 means that no index is saved, because 0 is a valid field index.
    FPhysicalIndexFieldPRJ_ID = -1;
    // The one run-time object made up front; the field lists and location-variable formulas stay
    // null until they are set or needed.
    FInputMasksRef = CreateRuntimeClass(TYClass_InputMasksRef::QClass);
}

void TYClass_TableStructure::DoneRuntime()
{
    // What this class owns goes before the base class shuts down, the reverse of InitRuntime. The
    // flag and the saved index are left alone here, as InitRuntime resets them.
    FDefaultTableFieldDefs.reset();
    FHistoryTableFieldDefs.reset();
    FClassTableFieldDefs.reset();
    FLocVarFormulas.reset();
    FInputMasksRef.reset();
    inherited::DoneRuntime();
}

void TYClass_TableStructure::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* src = QuarvoCast<TYClass_TableStructure>(Source);
    // A source of another class, or null, contributes no more than the inherited part; the fields
    // here keep their values.
    if (!src) return;
    FStructurePhysicalChecked = src->FStructurePhysicalChecked;
    FPhysicalIndexFieldPRJ_ID = src->FPhysicalIndexFieldPRJ_ID;
    CheckAssignRuntimeClass(src->FDefaultTableFieldDefs.get(), FDefaultTableFieldDefs);
    CheckAssignRuntimeClass(src->FHistoryTableFieldDefs.get(), FHistoryTableFieldDefs);
    CheckAssignRuntimeClass(src->FClassTableFieldDefs.get(), FClassTableFieldDefs);
    CheckAssignRuntimeClass(src->FLocVarFormulas.get(), FLocVarFormulas);
}

QString TYClass_TableStructure::GetUserClassName() const
{
    const TYClass_TableDescription* d = GetDescription();
    QString name = d ? d->DisplayNameCLDefault() : QString();
    // A table shown as "Wells" with descriptor WELL gives "Wells[WELL]" here. Without a
    // description both parts are empty and "[]" remains.
    if (HasAsParent(kObjectTypeDefinitionsHolderClassID))
        name += QLatin1Char('[') + GetStructureDescriptor() + QLatin1Char(']');
    return name;
}

qint32 TYClass_TableStructure::GetImageIndex() const
{
    const TYClass_TableDescription* d = GetDescription();
    // Type 0 stands in for a missing description. It hits no range, and the empty descriptor
    // matches no entry, so the result is 132.
    const quint16 type = d ? d->Tab_Type() : 0;
    for (const TImageByType& t : kImagesByType)
        if (type >= t.From && type <= t.To) return t.Image;
    // Reached when no range holds the type, so the type outranks the descriptor: type 5 with
    // LOCREG gives 83, type 17 with LOCREG gives 34.
    const QString desc = GetStructureDescriptor();
    for (const TImageByDescriptor& t : kImagesByDescriptor)
        if (SameTextAscii(desc, QLatin1String(t.Descriptor))) return t.Image;
    return 132;
}

qint32 TYClass_TableStructure::GetLanguageID() const
{
    const TYClass_TableDescription* d = GetDescription();
    // The step through quint16 prevents sign extension: a language held as -1 comes out as 65535.
    return d ? qint32(quint16(d->Tab_Language())) : 0;
}

void TYClass_TableStructure::GetJSONExportPropertyNames(QStringList& AList) const
{
    // Replaces whatever the list held. The names must match those registered in
    // QUARVO_EXPORT_PROPERTIES; the field dependencies and the scanner configuration are in
    // neither.
    AList = {QStringLiteral("StructureDescriptor"), QStringLiteral("Description"),
             QStringLiteral("FieldDefs"), QStringLiteral("Plausibilities"), QStringLiteral("CalcFormulas")};
}

TY_Variant TYClass_TableStructure::GetSortValue() const
{
    const TYClass_TableDescription* d = GetDescription();
    return TY_Variant(d ? d->DisplayNameCLDefault() : QString());
}

bool TYClass_TableStructure::CollectionCompareItemID(QString& ID)
{
    // The descriptor serves as the item's identity, so structures without a description all report
    // the same empty ID.
    ID = GetStructureDescriptor();
    return true;
}

void TYClass_TableStructure::TreeViewUI_CreateChildNodes()
{
    if (!HasAsParent(kObjectTypeDefinitionsHolderClassID) && !HasAsParent(kObjectTypeClassID)) return;
    TYClass_TableDescription* d = GetDescription();
    if (d) TreeViewUI_AddChildNode(d->DisplayName_LocalizeStrings(), nullptr);
    TreeViewUI_AddChildNode(GetFieldDefs(), nullptr);
    TreeViewUI_AddChildNode(InputMasksRef(), nullptr);
    TreeViewUI_AddChildClass(GetPlausibilities());
    TreeViewUI_AddChildClass(GetCalcFormulas());
    TreeViewUI_AddChildClass(GetFieldDependencyDefs());
    TreeViewUI_AddChildClass(GetCodeScanConfig());
    // The test of d comes first because the description may be missing; the main-table options
    // appear for type 1 alone.
    if (d && d->Tab_Type() == 1 && d->IsMainTab() && d->Tab_ExtOptions())
        TreeViewUI_AddChildClass(d->Tab_ExtOptions()->GetTableExtOption_MainTab());
}

const TY_ClassInfo& TYClass_TableStructure::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // A structure without any list is not settled; it keeps the base frame.
    if (ParentQuarvo && !ParentQuarvo->ParentQuarvo) return TYFrame_TableStructureUnits::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

bool TYClass_TableStructure::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                                TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    InfoHint.clear();
    // The cast picks the overload with build options; a bare 0 would be ambiguous between bool and
    // quint32.
    AddFieldDefsParams(Tree, quint32(0));
    return true;
}

// ---- Children ---------------------------------------------------------------------------------

QString TYClass_TableStructure::GetStructureDescriptor() const
{
    const TYClass_TableDescription* d = GetDescription();
    return d ? d->Tab_Desc() : QString();
}

// ---- Run-time fields --------------------------------------------------------------------------

namespace {

// Moves a typed object into a base-typed slot. Whatever the slot held is freed, so pointers
// fetched earlier through the getter become invalid; a null Value just empties the slot.
template <class T>
void Adopt(TY_Quarvo* Owner, QuarvoPtr<TY_Quarvo>& Slot, QuarvoPtr<T> Value)
{
    Slot.reset(Value.release());
    // Ownership alone does not link the object upwards; searches through its parents need this
    // pointer.
    if (Slot) Slot->ParentQuarvo = Owner;
}

}  // namespace

TYClass_FieldDefs* TYClass_TableStructure::DefaultTableFieldDefs() const
{
    // The cast is unchecked and relies on the setter taking nothing but TYClass_FieldDefs; a null
    // slot gives null.
    return static_cast<TYClass_FieldDefs*>(FDefaultTableFieldDefs.get());
}

void TYClass_TableStructure::SetDefaultTableFieldDefs(QuarvoPtr<TYClass_FieldDefs> Value)
{
    Adopt(this, FDefaultTableFieldDefs, std::move(Value));
}

TYClass_FieldDefs* TYClass_TableStructure::HistoryTableFieldDefs() const
{
    return static_cast<TYClass_FieldDefs*>(FHistoryTableFieldDefs.get());
}

void TYClass_TableStructure::SetHistoryTableFieldDefs(QuarvoPtr<TYClass_FieldDefs> Value)
{
    Adopt(this, FHistoryTableFieldDefs, std::move(Value));
}

TYClass_FieldDefs* TYClass_TableStructure::ClassTableFieldDefs() const
{
    return static_cast<TYClass_FieldDefs*>(FClassTableFieldDefs.get());
}

void TYClass_TableStructure::SetClassTableFieldDefs(QuarvoPtr<TYClass_FieldDefs> Value)
{
    Adopt(this, FClassTableFieldDefs, std::move(Value));
}

TYClass_CalcFormulas* TYClass_TableStructure::LocVarFormulas() const
{
    return static_cast<TYClass_CalcFormulas*>(FLocVarFormulas.get());
}

TYClass_CalcFormulas* TYClass_TableStructure::LocVarFormulasNeeded()
{
    // Created once; later calls return the same list until it is replaced or freed.
    if (!FLocVarFormulas) FLocVarFormulas = CreateRuntimeClass(TYClass_CalcFormulas::QClass);
    return LocVarFormulas();
}

TYClass_InputMasksRef* TYClass_TableStructure::InputMasksRef() const
{
    return static_cast<TYClass_InputMasksRef*>(FInputMasksRef.get());
}

void TYClass_TableStructure::SelectFormulas(TFormulaCalculationOptions Options,
                                            std::vector<TYClass_CalcFormulas*>& Lists) const
{
    Lists.clear();
    auto add = [&Lists](TYClass_CalcFormulas* List) {
        // Null and empty lists are dropped here, so the caller can use each entry without testing
        // it. The pointers are borrowed, not owned.
        if (List && List->Count() > 0) Lists.push_back(List);
    };
    if (HasFormulaCalculationOption(Options, trecfcopt_ObjectCodeScanRecord)) {
        if (const TYClass_CodeScanConfig* scan = GetCodeScanConfig()) add(scan->Formulas());
        // Returns even when there is no scanner configuration: the result is then empty and does
        // not fall back to the structure's own formulas.
        return;
    }
    // With no formulas of its own and two for location variables, the result holds one list, the
    // second.
    add(GetCalcFormulas());
    add(LocVarFormulas());
}
