// The name lists and parameter trees that dialogs, formula editors, layouts
// and charts take from a data type, a description and its data-type list:
// one node per data type with its parameter groups and fields, the record
// header fields on request, data-type prefixes for formulas, CAS numbers of
// the program's catalogue and the comparison lists' value names.
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace {

// AOptions is a bit mask while AOption is one enumerator. BuildFieldListOption turns the
// enumerator into its mask first, so an enumerator must not be and-ed with AOptions directly.
bool HasTreeBuildOption(TLTO_BuildFieldListOptions AOptions, TLTO_BuildFieldListOption AOption)
{
    return (AOptions & BuildFieldListOption(AOption)) != 0;
}

// The record header fields SMPNAME, SMPDATE, SMPTIME: positions 3 to 5 of
// the built-in DATTABS structure.
const TYClass_FieldDefs* MeasurementHeaderFieldList()
{
    // The program's own structures are preferred. Without them a private set is created on the
    // first such call and kept in a static until the program ends, because callers store pointers
    // to its fields in their lists and trees, and those pointers must outlive this call.
    const TYClass_SystemStructures* structures = QuarvoSystemStructures();
    if (!structures) {
        static const QuarvoPtr<TYClass_SystemStructures> own =
            TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        structures = own.get();
    }
    // A structure that is not found gives null. Both callers test for that and then go on without
    // header fields.
    const TYClass_TableStructure* s = structures->GetSystemStructure(QStringLiteral("DATTABS"));
    return s ? s->FieldDefs() : nullptr;
}
// Both bounds are inclusive. The range relies on the three header fields standing side by side, so
// a field put between them in the enumeration would show up in the lists too.
constexpr int kHeaderFirst = mrf_SMPNAME;
constexpr int kHeaderLast = mrf_SMPTIME;

// The program's parameter of the data type's descriptor and the field name.
const TYClass_FieldDef* CatalogueParameter(const QString& ADataType, const QString& AFieldName)
{
    // The lookup may end at three points: no program description, no data type with this
    // descriptor, or no such field in it. Each gives null, which BuildParameters turns into an
    // empty CAS number.
    const TYClass_MeasurementDescription* system = QuarvoMeasurementDescription();
    const TYClass_MeasurementDataType* dt =
        system ? system->DATATYPE_COMPLEX_FindDataType(ADataType) : nullptr;
    return dt ? dt->MESPARAM_DATTYPE_FindFieldDef(AFieldName) : nullptr;
}

// Sorts pointers by display name without regard to case. The sort is stable, so entries whose
// names differ in case alone keep their order from the model. The comparison dereferences both
// pointers, so callers must leave null entries out beforehand.
template <class T>
void SortByDisplayName(QList<T*>& AList)
{
    std::stable_sort(AList.begin(), AList.end(), [](const T* a, const T* b) {
        return a->DisplayNameCLDefault().compare(b->DisplayNameCLDefault(), Qt::CaseInsensitive) < 0;
    });
}

}  // namespace

// ---- Data type ----------------------------------------------------------------------------

void TYClass_MeasurementDataType::FIELDDEFS_GetFieldNames(TQuarvoTextList& AList,
                                                          TLTO_BuildFieldListOptions AOptions) const
{
    // The caller's list is replaced, not extended. This has to happen before the groups are
    // walked, because each group appends its fields to the same list.
    AList.clear();
    if (HasTreeBuildOption(AOptions, lbtvo_AddMesswerteHeader))
        if (const TYClass_FieldDefs* header = MeasurementHeaderFieldList())
            for (int i = kHeaderFirst; i <= kHeaderLast; ++i) {
                // The header entries are worded here and not by the field list. FieldNames wins
                // over FieldLongOnly, and with neither set the text is the long name followed by
                // the name in brackets. Filter options such as WithoutReadOnlyField are not looked
                // at in this loop, so they do not shorten the header.
                TYClass_FieldDef* f = header->Field(i);
                if (!f) continue;
                QString entry;
                if (HasTreeBuildOption(AOptions, lbtvo_FieldNames))
                    entry = f->Field_Name();
                else if (HasTreeBuildOption(AOptions, lbtvo_FieldLongOnly))
                    entry = f->Field_Long();
                else
                    entry = f->Field_Long() + QStringLiteral(" [") + f->Field_Name() + QLatin1Char(']');
                AList.append({entry, f});
            }
    const TYClass_MeasurementParameterGroups* groups = MeasurementParameterGroups();
    // Groups come in collection order and sub data types are not entered. That differs from
    // BuildParameters, which sorts the groups by name and walks down the tree.
    for (int g = 0; g < groups->Count(); ++g)
        if (const TYClass_MeasurementParameterGroup* group = groups->Group(g))
            group->ParamDefs()->GetFieldNamesExt(AList, AOptions);
}

// Adds a node for this data type below AParent, then one node per parameter group with its fields,
// then the sub data types through recursion. Returns the data type's node, or null without a tree.
// A null AParent puts the node at the top level of the tree.
TYClass_QuarvoTreeNode*
TYClass_MeasurementDataType::BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParent,
                                             const QString& APrefix,
                                             TLTO_BuildFieldListOptions AOptions) const
{
    if (!ATree) return nullptr;
    // The tree takes a non-const object as node data, so the const method has to cast itself to
    // hand itself over.
    auto* self = const_cast<TYClass_MeasurementDataType*>(this);
    TYClass_QuarvoTreeNode* node =
        ATree->AddNameDescriptorNode(AParent, DisplayNameCLDefault(), Descriptor(), 111, self);
    // The descriptor is added here, for this data type alone. With APrefix "Q." the fields of W01
    // get "Q.W01:" and those of its sub data type W02 get "Q.W02:", because the recursion passes
    // on APrefix and not this longer string.
    const QString fieldPrefix =
        APrefix +
        (HasTreeBuildOption(AOptions, lbtvo_AppendDatTypeDesc) ? Descriptor() + QLatin1Char(':') : QString());
    const bool withCAS = HasTreeBuildOption(AOptions, lbtvo_AddCASNumber);

    // The pointers are copied into a local list so that sorting leaves the order of the model's
    // own group collection untouched.
    QList<TYClass_MeasurementParameterGroup*> groups;
    for (int g = 0; g < MeasurementParameterGroups()->Count(); ++g)
        if (TYClass_MeasurementParameterGroup* group = MeasurementParameterGroups()->Group(g))
            groups.append(group);
    SortByDisplayName(groups);
    for (TYClass_MeasurementParameterGroup* group : groups) {
        TYClass_QuarvoTreeNode* groupNode =
            ATree->AddNameDescriptorNode(node, group->DisplayNameCLDefault(), group->Descriptor(), 71, group);
        // The fields of one group are gathered here first, because names, descriptors and CAS
        // numbers must be settled before the entries are sorted and put into the tree.
        QuarvoPtr<TYClass_TreeNodeDatas> items = CreateRoot<TYClass_TreeNodeDatas>();
        // The header fields are repeated in every group of the data type, whereas
        // FIELDDEFS_GetFieldNames puts them once at the head of its list. Here they pass through
        // GetFieldNamesExt with AOptions, so its filters apply to them as well.
        if (HasTreeBuildOption(AOptions, lbtvo_AddMesswerteHeader))
            if (const TYClass_FieldDefs* header = MeasurementHeaderFieldList())
                header->GetFieldNamesExt(items.get(), AOptions, 110, kHeaderLast, kHeaderFirst, QString());
        // Marks where the header fields end and the group's parameters begin. It must be read
        // between the two GetFieldNamesExt calls and holds just until SortUp mixes the entries.
        // With three header fields listed, parameters start at index 3.
        const int headerCount = items->Count();
        group->ParamDefs()->GetFieldNamesExt(items.get(), AOptions, 110, -1, 0, QString());
        for (int i = 0; i < items->Count(); ++i) {
            auto* item = items->CollectionItemClass<TYClass_TreeNodeData>(i);
            const auto* field = item ? static_cast<const TYClass_FieldDef*>(item->FieldDef()) : nullptr;
            if (!field) continue;
            const QString name = fieldPrefix + field->Field_Name();
            // With FieldNames the prefixed name becomes the visible text, in dollar signs if
            // FieldNamesDollar is set too, for example "$W01:PH$". Otherwise the long name stays
            // visible and the prefixed name becomes the descriptor, shown as "ph   [W01:PH]".
            // FieldNamesDollar has no effect without FieldNames.
            if (HasTreeBuildOption(AOptions, lbtvo_FieldNames))
                item->SetName(HasTreeBuildOption(AOptions, lbtvo_FieldNamesDollar)
                                  ? QLatin1Char('$') + name + QLatin1Char('$')
                                  : name);
            else
                item->SetDescriptor(name);
            // Header fields are no catalogue parameters and are skipped. A parameter the catalogue
            // does not know gets an empty number.
            if (withCAS && i >= headerCount) {
                const TYClass_FieldDef* catalogue = CatalogueParameter(Descriptor(), field->Field_Name());
                item->SetSymbolCAS(catalogue ? catalogue->GetProperty(QStringLiteral("CAS")) : QString());
            }
        }
        // Sorting comes after the loop, since the loop may change the names and still needs the
        // original positions for headerCount.
        items->SortUp(true);
        items->AddToTree(ATree, groupNode);
    }

    // Sub data types hang directly below this data type's node, after its parameter groups; the
    // data type group between them gets no node. They receive the same options, so the CAS choice
    // made for the root holds for the whole branch, even where a sub data type's own
    // ParameterTreeWithCAS is false.
    const TYClass_MeasurementDataTypeGroups* subGroups = MeasurementDataTypeGroups();
    for (int g = 0; g < subGroups->Count(); ++g)
        if (const TYClass_MeasurementDataTypeGroup* group = subGroups->Group(g))
            for (int i = 0; i < group->MeasurementDataTypes()->Count(); ++i)
                if (const TYClass_MeasurementDataType* sub = group->MeasurementDataTypes()->DataType(i))
                    sub->BuildParameters(ATree, node, APrefix, AOptions);
    return node;
}

bool TYClass_MeasurementDataType::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                                     TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropQuarvo);
    Q_UNUSED(PropID);
    InfoHint.clear();
    BuildParameters(Tree, nullptr, QString(),
                    ParameterTreeWithCAS() ? BuildFieldListOption(lbtvo_AddCASNumber) : 0);
    return true;
}

// ---- Comparison lists of the data types ---------------------------------------------------

TYClass_QuarvoTreeNode*
TYClass_MeasurementDataTypes::COMPLISTS_BuildParameters(TYClass_QuarvoTree* ATree,
                                                        TYClass_QuarvoTreeNode* AParent) const
{
    if (!ATree) return nullptr;
    // The heading is added before any list is looked for, so it is returned without children when
    // no data type has comparison groups.
    TYClass_QuarvoTreeNode* root = ATree->AddNameDescriptorNode(AParent, 4070, QString(), 131, nullptr);
    for (int i = 0; i < Count(); ++i) {
        // Walks this collection alone; comparison lists of sub data types are not reached from
        // here.
        TYClass_MeasurementDataType* dt = DataType(i);
        if (!dt || dt->CompareLists()->Count() == 0) continue;
        TYClass_QuarvoTreeNode* dtNode =
            ATree->AddNameDescriptorNode(root, dt->DisplayNameCLDefault(), QString(), 131, dt);
        const TYClass_CompListGroups* groups = dt->CompareLists();
        for (int g = 0; g < groups->Count(); ++g) {
            TYClass_CompListGroup* group = groups->Group(g);
            if (!group) continue;
            TYClass_QuarvoTreeNode* groupNode =
                ATree->AddNameDescriptorNode(dtNode, group->GroupName(), QString(), 131, group);
            for (int l = 0; l < group->CompLists()->Count(); ++l)
                if (TYClass_CompList* list = group->CompLists()->List(l))
                    ATree->AddNameDescriptorNode(groupNode, list->ListName(),
                                                 QStringLiteral("%LCVALUE:") + group->GroupName() +
                                                     QLatin1Char('#') + list->ListName(),
                                                 131, list);
        }
    }
    return root;
}

// ---- Description --------------------------------------------------------------------------

void TYClass_MeasurementDescription::DATATYPE_COMPLEX_GetMesPrograms(
    const QString& ADataType, bool AWithLaboratory, QList<TMesProgramSelectorItem>& AList) const
{
    // Built apart and appended at once: the selector sees one change.
    QList<TMesProgramSelectorItem> items{{GetResString(6568), 1, nullptr}, {GetResString(7775), 2, nullptr}};
    // The laboratory entry has to go in before the programs. Fixed entries carry a number from 1
    // to 3 and no program, while programs carry 0 and their pointer, so the number tells the two
    // kinds apart.
    if (AWithLaboratory) items.append({GetResString(6036), 3, nullptr});
    // An unknown data type is no error: the fixed entries are still offered.
    if (const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(ADataType))
        for (int i = 0; i < dt->MesPrograms()->Count(); ++i)
            if (TYClass_MesProgram* program = dt->MesPrograms()->Program(i))
                items.append({program->Name(), 0, program});
    AList.append(items);
}

void TYClass_MeasurementDescription::GUI_COMPLEX_BuildParameters(TYClass_QuarvoTree* ATree,
                                                                 TYClass_QuarvoTreeNode* AParent,
                                                                 const QString& AInvType,
                                                                 const QString& APrefix,
                                                                 TLTO_BuildFieldListOptions AOptions) const
{
    if (!ATree) return;
    auto* self = const_cast<TYClass_MeasurementDescription*>(this);
    const TYClass_MeasurementInvTypes* types = InvTypes();
    for (int t = 0; t < types->Count(); ++t) {
        const TYClass_MeasurementInvType* type = types->InvType(t);
        // An empty AInvType stands for all investigation types; otherwise the descriptor is
        // compared without regard to case.
        if (!type || (!AInvType.isEmpty() && type->Descriptor().compare(AInvType, Qt::CaseInsensitive) != 0))
            continue;
        // The node's object is the description itself and not the investigation type, so the type
        // can be told by the node's descriptor.
        TYClass_QuarvoTreeNode* typeNode =
            ATree->AddNameDescriptorNode(AParent, type->DisplayNameCLDefault(), type->Descriptor(), 98, self);
        QList<TYClass_MeasurementDataType*> roots;
        // The type's list may name sub data types or unknown descriptors as well. The root lookup
        // drops those, as sub data types appear below their root anyway, and the contains test
        // keeps a root named twice from getting two trees.
        for (int d = 0; d < type->DataTypes()->Count(); ++d)
            if (TYClass_MeasurementDataType* dt = DATATYPE_ROOT_FindDataType(type->DataTypes()->GetString(d));
                dt && !roots.contains(dt))
                roots.append(dt);
        SortByDisplayName(roots);
        for (const TYClass_MeasurementDataType* dt : roots)
            dt->BuildParameters(ATree, typeNode, APrefix, AOptions);
    }
}

void TYClass_MeasurementDescription::GUI_BuildSelectorParameters(TYClass_QuarvoTree* ATree,
                                                                 TYClass_QuarvoTreeNode* AParent,
                                                                 const QString& ASelectionObject) const
{
    if (!ATree) return;
    const TLTO_BuildFieldListOptions options = BuildFieldListOption(lbtvo_AddMesswerteHeader);
    const QString selection = ASelectionObject.trimmed();
    if (!selection.isEmpty()) {
        if (const TYClass_MeasurementDataType* dt = DATATYPE_COMPLEX_FindDataType(selection))
            dt->BuildParameters(ATree, AParent, QString(), options);
        // Leaving here also when the lookup failed keeps a misspelt selection from offering the
        // trees of all data types.
        return;
    }
    QList<QPair<QString, TY_Quarvo*>> entries;
    // The list holds sub data types as entries of their own. W02 therefore gets its own top node
    // and also appears below W01.
    GUI_BuildDataTypesList(QStringList{QString()}, entries, datatlopt_ComplexDataTypes | datatlopt_AddImage);
    for (const auto& [text, object] : entries)
        if (const auto* dt = dynamic_cast<const TYClass_MeasurementDataType*>(object))
            dt->BuildParameters(ATree, AParent, QString(), options);
}

void TYClass_MeasurementDescription::BuildFormulaParameters(const TYClass_MeasurementDataType* ADataType,
                                                            TYClass_QuarvoTree* ATree,
                                                            TYClass_QuarvoTreeNode* AParent,
                                                            const TYClass_ObjectTypeDefinitions* ADefs) const
{
    if (!ADataType || !ATree) return;
    // The program's definitions stand in for a missing argument. They may be missing too, which is
    // why ADefs is tested again before the tables.
    if (!ADefs) ADefs = QuarvoObjectTypeDefinitions();
    QList<const TYClass_MeasurementInvType*> types;
    QStringList allowed;
    const TYClass_MeasurementInvTypes* invTypes = InvTypes();
    for (int t = 0; t < invTypes->Count(); ++t) {
        const TYClass_MeasurementInvType* type = invTypes->InvType(t);
        // Collects the investigation types that name this data type, and the union of the data
        // types they list. The types are kept because the table pass below needs them again.
        if (!type || !type->HasDataType(ADataType->Descriptor())) continue;
        types.append(type);
        for (int d = 0; d < type->DataTypes()->Count(); ++d)
            if (!allowed.contains(type->DataTypes()->GetString(d)))
                allowed.append(type->DataTypes()->GetString(d));
    }
    // The map orders the roots by descriptor, not by display name as in
    // GUI_COMPLEX_BuildParameters. Sub data types named in the lists find no root and drop out.
    std::map<QString, const TYClass_MeasurementDataType*> roots;
    for (const QString& desc : allowed)
        if (const TYClass_MeasurementDataType* dt = DATATYPE_ROOT_FindDataType(desc)) roots.emplace(desc, dt);
    // Fields of several data types stand side by side in a formula, so each name carries its data
    // type, as in "W01:PH".
    for (const auto& [desc, dt] : roots)
        dt->BuildParameters(ATree, AParent, QString(), BuildFieldListOption(lbtvo_AppendDatTypeDesc));

    // The measuring-point tables of the object types that have those
    // investigation types, each table once.
    if (!ADefs) return;
    std::vector<TYClass_ObjectType*> objectTypes;
    ADefs->GetObjectTypes(objectTypes);
    QSet<QString> listed;
    for (const TYClass_MeasurementInvType* type : types) {
        const qint32 tableType = invTypes->GetRegTabType(type->Descriptor());
        for (const TYClass_ObjectType* objectType : objectTypes) {
            if (!objectType || !ADefs->ObjectTypeHasInvType(objectType->Descriptor(), type->Descriptor()))
                continue;
            const TYClass_TableStructure* s =
                ADefs->FindObjectTypeDataStructure(objectType->Descriptor(), tableType, -1, false);
            if (!s) continue;
            // One table can be reached through several object types and investigation types. The
            // key joins display name and upper-case descriptor with a tab, so the first hit is
            // listed and later ones are skipped.
            const QString key = s->GetDescription()->DisplayNameCLDefault() + QLatin1Char('\t') +
                                s->GetStructureDescriptor().toUpper();
            if (listed.contains(key)) continue;
            listed.insert(key);
            ADefs->BuildObjectTypeParameters(
                ATree, AParent, objectType->Descriptor(), s->GetStructureDescriptor(), -1, 0,
                BuildFieldListOption(lbtvo_addsingletable) | BuildFieldListOption(lbtvo_AppendTabDesc));
        }
    }
}

bool TYClass_MeasurementDescription::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID,
                                                        QString& InfoHint, TYClass_QuarvoTree* Tree)
{
    Q_UNUSED(PropID);
    InfoHint.clear();
    if (!Tree) return false;
    // Without an object, or for the description itself, each root gets its own tree in collection
    // order. The CAS choice is made per root.
    if (!PropQuarvo || PropQuarvo == this) {
        for (int i = 0; i < DataTypes()->Count(); ++i)
            if (const TYClass_MeasurementDataType* dt = DataTypes()->DataType(i))
                dt->BuildParameters(Tree, nullptr, QString(),
                                    dt->ParameterTreeWithCAS() ? BuildFieldListOption(lbtvo_AddCASNumber)
                                                               : 0);
        return true;
    }
    if (auto* dt = dynamic_cast<TYClass_MeasurementDataType*>(PropQuarvo)) {
        dt->BuildParameters(Tree, nullptr, QString(),
                            dt->ParameterTreeWithCAS() ? BuildFieldListOption(lbtvo_AddCASNumber) : 0);
        return true;
    }
    // The cast relies on GetParentClass having been asked for exactly this class. Data types
    // themselves were handled above, so this is reached for objects that may lie below one.
    auto* owner = static_cast<TYClass_MeasurementDataType*>(
        PropQuarvo->GetParentClass(TYClass_MeasurementDataType::QClass));
    if (!owner) return false;
    // A formula is offered the surroundings of its root data type: one kept in W02 looks for the
    // investigation types that list W01. The plausibility branch below uses the data type that
    // owns the rule instead.
    if (dynamic_cast<TYClass_CalcFormula*>(PropQuarvo) || dynamic_cast<TYClass_CalcFormulas*>(PropQuarvo)) {
        BuildFormulaParameters(owner->INFO_GetRootDataType(), Tree, nullptr);
        return true;
    }
    if (dynamic_cast<TYClass_Plausibility*>(PropQuarvo) ||
        dynamic_cast<TYClass_Plausibilities*>(PropQuarvo)) {
        BuildFormulaParameters(owner, Tree, nullptr);
        return true;
    }
    // Objects below a data type that are neither formulas nor plausibilities have no parameter
    // tree.
    return false;
}
