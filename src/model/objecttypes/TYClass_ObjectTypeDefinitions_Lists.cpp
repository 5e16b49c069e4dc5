/*
 * Fills list views and trees with the object types, fields, table parameters and data sequences
 * that the definitions hold. The list view methods filter their candidates and add rows between
 * BeginUpdate and EndUpdate, and both object type lists end in one shared helper, so they sort and
 * label alike. The tree methods add nodes to a tree the caller passes in and do nothing when it is
 * null. Rows and nodes carry a raw pointer to the object they stand for.
 */
#include "core/QuarvoAsciiText.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ViewHandlers.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <algorithm>

namespace {

// Takes the vector by value, so sorting does not disturb the caller's order. Null entries must be
// filtered out beforehand, since the comparison dereferences both pointers. A type named "Well"
// with descriptor "BR" gets the text "Well [BR]" and the plain name "Well" as the last argument.
void ListsAddTypes(TYE_CustomListViewHandler& AHandler, std::vector<TYClass_ObjectType*> Types)
{
    // The stable sort keeps types whose names differ only in case in their collection order, so
    // the list does not reshuffle between calls.
    std::stable_sort(Types.begin(), Types.end(),
                     [](const TYClass_ObjectType* A, const TYClass_ObjectType* B) {
                         return QString::compare(A->DisplayNameCLDefault(), B->DisplayNameCLDefault(),
                                                 Qt::CaseInsensitive) < 0;
                     });
    AHandler.BeginUpdate();
    for (TYClass_ObjectType* t : Types) {
        const QString name = t->DisplayNameCLDefault();
        TQuarvoViewNode item =
            AHandler.Add(t, -1, -1, name + QStringLiteral(" [") + t->Descriptor() + QLatin1Char(']'), name);
        AHandler.AddSubItems(item, {t->Descriptor()});
    }
    AHandler.EndUpdate();
}

// Names from the list are trimmed, Value is not, so "A, B" finds "B". An empty list gives false,
// which is why both callers test for emptiness first and treat it as no filter.
bool ListsNamed(const QStringList& Names, const QString& Value)
{
    for (const QString& n : Names)
        if (SameTextAscii(n.trimmed(), Value)) return true;
    return false;
}

}  // namespace

void TYClass_ObjectTypeDefinitions::ListViewUI_GetObjectTypeNames(TYE_CustomListViewHandler& AHandler,
                                                                  quint32 AOptionBits,
                                                                  const QString& AOnlyTypes) const
{
    // Empty parts are dropped, so an empty string or a lone comma yields an empty list and lets
    // every descriptor through.
    const QStringList only = AOnlyTypes.split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<TYClass_ObjectType*> types;
    // A type must have every requested bit: for 6 it needs both 2 and 4, and one with just 2 is
    // left out. Zero sets no condition.
    for (int i = 0; i < ObjectTypes()->Count(); ++i)
        if (TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
            t && (t->Options() & AOptionBits) == AOptionBits &&
            (only.isEmpty() || ListsNamed(only, t->Descriptor())))
            types.push_back(t);
    ListsAddTypes(AHandler, std::move(types));
}

// Knows a single key, compared with case. Another key is no error but gives a list without rows.
void TYClass_ObjectTypeDefinitions::ListViewUI_GetObjectTypeNames(TYE_CustomListViewHandler& AHandler,
                                                                  const QString& AListKey) const
{
    std::vector<TYClass_ObjectType*> types;
    if (AListKey == QLatin1String("$YLQTYPES"))
        for (int i = 0; i < ObjectTypes()->Count(); ++i)
            if (TYClass_ObjectType* t = ObjectTypes()->ObjectType(i);
                t && GetLayerQueryTableStructure(t->Descriptor()))
                types.push_back(t);
    ListsAddTypes(AHandler, std::move(types));
}

void TYClass_ObjectTypeDefinitions::ListViewUI_GetFieldNamesExt(TYE_CustomListViewHandler& AHandler,
                                                                const QString& AObjectTypeDesc,
                                                                int ATableType,
                                                                TLTO_BuildFieldListOptions AOptions,
                                                                const QStringList& AFields) const
{
    // GetFieldNamesExt builds a tree under this local root, and the loop below lists the root's
    // direct entries in the order they were built, unsorted. Without an object type the root stays
    // empty and no rows appear.
    QuarvoPtr<TYClass_TreeNodeDatas> fields = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
    if (!AObjectTypeDesc.isEmpty())
        GetFieldNamesExt(AObjectTypeDesc, {ATableType}, 0, AOptions, fields.get());
    AHandler.BeginUpdate();
    for (int i = 0; i < fields->Count(); ++i) {
        const auto* item = QuarvoCast<TYClass_TreeNodeData>(fields->At(i));
        auto* field = item ? static_cast<TYClass_FieldDef*>(item->FieldDef()) : nullptr;
        // Entries without a field definition have nothing to name or filter by, so they are passed
        // over.
        if (!field || (!AFields.isEmpty() && !ListsNamed(AFields, field->Field_Name()))) continue;
        // A field "DEPTH" without a long name is shown as "DEPTH [DEPTH]".
        const QString longName = field->Field_Long().isEmpty() ? field->Field_Name() : field->Field_Long();
        TQuarvoViewNode node =
            AHandler.Add(field, -1, item->GetNodeImageIndex(),
                         longName + QStringLiteral(" [") + field->Field_Name() + QLatin1Char(']'), longName);
        AHandler.AddSubItems(node, {field->Field_Name()});
    }
    AHandler.EndUpdate();
}

// The first structure with the wanted investigation type wins: its descriptor goes to ADataType
// and its parameters into the tree.
bool TYClass_ObjectTypeDefinitions::BuildInvTypeParameters(TYClass_QuarvoTree* ATree,
                                                           const QString& AObjectTypeDesc, QString& ADataType,
                                                           TLTO_BuildFieldListOptions AOptions,
                                                           const QString& AInvType) const
{
    // Cleared before the early return, so ADataType is empty whenever the result is false.
    ADataType.clear();
    const QString inv = AInvType.trimmed();
    // A blank type is refused here because it would otherwise match the first structure that has
    // no investigation type.
    if (!ATree || inv.isEmpty()) return false;
    for (const TYClass_TableStructure* s : ObjectTypeDataStructures(AObjectTypeDesc))
        if (SameTextAscii(s->GetDescription()->Tab_InvestigationType().trimmed(), inv)) {
            ADataType = s->GetStructureDescriptor();
            BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, ADataType, -1, 0, AOptions);
            // Samples (9) and filters (8) belong to a location: their texts
            // may also name the location's general data.
            const quint16 tableType = s->GetDescription()->Tab_Type();
            // The second build passes an empty data type and its own options. Of the caller's
            // options just lbtvo_AppendTabDesc is carried over.
            if ((AOptions & BuildFieldListOption(lbtvo_AddHeadTablesForPRBAndFil)) &&
                (tableType == 8 || tableType == 9))
                BuildObjectTypeParameters(ATree, nullptr, AObjectTypeDesc, QString(), -1, 0,
                                          BuildFieldListOption(lbtvo_addallheadtables) |
                                              (AOptions & BuildFieldListOption(lbtvo_AppendTabDesc)));
            return true;
        }
    return false;
}

bool TYClass_ObjectTypeDefinitions::HasObjectTypeDataSequenceTypes(const QString& AObjectTypeDesc) const
{
    const TYClass_DataSequenceTypesHolder* holder = GetDataSequenceTypesHolder(AObjectTypeDesc);
    return holder && holder->CountTypes() > 0;
}

// Builds two levels: a node for each sequence type under AParent, and its names below that. The
// three kinds follow one another under the same parent without a node of their own.
void TYClass_ObjectTypeDefinitions::BuildDataSequenceParameters(TYClass_QuarvoTree* ATree,
                                                                TYClass_QuarvoTreeNode* AParent,
                                                                const QString& AObjectTypeDesc,
                                                                const QString& APrefix) const
{
    const TYClass_DataSequenceTypesHolder* holder = GetDataSequenceTypesHolder(AObjectTypeDesc);
    if (!ATree || !holder) return;
    for (TDataSequenceKind kind :
         {TDataSequenceKind::dsk_CPT, TDataSequenceKind::dsk_DP, TDataSequenceKind::dsk_GD}) {
        const TYClass_DataSequenceTypes* list = holder->GetList(kind);
        for (int i = 0; list && i < list->Count(); ++i) {
            TYClass_DataSequenceType* type = list->SequenceType(i);
            if (!type) continue;
            TYClass_QuarvoTreeNode* node =
                ATree->AddNameDescriptorNode(AParent, type->Name(), type->DSTypeGUID(), 275, type);
            const TYClass_DataSequenceNameObjs* names = type->GetDataSequenceNameObjs();
            // A type without names keeps its node, which then has no children.
            for (int j = 0; names && j < names->Count(); ++j)
                if (TYClass_DataSequenceNameObj* n = names->NameObj(j)) {
                    // The display name affects the visible text alone. With prefix "P." and name
                    // "QC" the descriptor is "P.QC", whatever text is shown.
                    const QString display = n->DisplayName().isEmpty() ? n->SNDName() : n->DisplayName();
                    ATree->AddNameDescriptorNode(node, display, APrefix + n->SNDName(), 274, n);
                }
        }
    }
}
