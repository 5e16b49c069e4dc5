/*
 * Implements the stored model of XML export templates: documents contain a tree of nodes, and
 * nodes and attributes carry a transform item whose type selects the settings object in use. Key
 * lists translate source keys into destination keys; they are stored in the template or read at
 * run time through the key-list configuration of the document, and must be sorted by source key
 * before FindSorted searches them. Stored properties are set up in InitProperties, while
 * InitRuntime resets what belongs to a run, such as the errors, the tables to load and the runtime
 * key lists. AssignRuntime carries part of that state over to copies. The rest serves display in
 * the tree, validation of names, loading of older streams and filtering of text for XML.
 */
#include "model/xmlexport/TYClass_XML_Template.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QFileInfo>

#include <algorithm>

// Most classes here have a table of stored items next to the class registration.
// TYClass_XML_TransformSettings has the registration alone: it stores nothing itself, and the
// derived settings bring their own items.
QUARVO_CLASS_IMPL(TYClass_XML_TransformNode)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformNode)
QUARVO_CLASS_IMPL(TYClass_XML_TransformNodes)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformNodes)
QUARVO_CLASS_IMPL(TYClass_XML_TransformSettings)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_Simple)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_Simple)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_Table)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_Table)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_SingleLayerQuery)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_SingleLayerQuery)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_SingleLayerQuerys)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_SingleLayerQuerys)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_SLQ)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_SLQ)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_Macro)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_Macro)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_Coord)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_Coord)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_ColorSEP3)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_ColorSEP3)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_GeneseSEP3)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_GeneseSEP3)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_WKTCoords)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_WKTCoords)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem_TreeMatch)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem_TreeMatch)
QUARVO_CLASS_IMPL(TYClass_XML_TransformItem)
QUARVO_ITEMS_IMPL(TYClass_XML_TransformItem)
QUARVO_CLASS_IMPL(TYClass_XML_Attribute)
QUARVO_ITEMS_IMPL(TYClass_XML_Attribute)
QUARVO_CLASS_IMPL(TYClass_XML_Attributes)
QUARVO_ITEMS_IMPL(TYClass_XML_Attributes)
QUARVO_CLASS_IMPL(TYClass_XML_Nodes)
QUARVO_ITEMS_IMPL(TYClass_XML_Nodes)
QUARVO_CLASS_IMPL(TYClass_XML_Node)
QUARVO_ITEMS_IMPL(TYClass_XML_Node)
QUARVO_CLASS_IMPL(TYClass_XML_KeyListConfig)
QUARVO_ITEMS_IMPL(TYClass_XML_KeyListConfig)
QUARVO_CLASS_IMPL(TYClass_XML_ExportError)
QUARVO_ITEMS_IMPL(TYClass_XML_ExportError)
QUARVO_CLASS_IMPL(TYClass_XML_ExportErrorList)
QUARVO_ITEMS_IMPL(TYClass_XML_ExportErrorList)
QUARVO_CLASS_IMPL(TYClass_XML_Document)
QUARVO_ITEMS_IMPL(TYClass_XML_Document)
QUARVO_CLASS_IMPL(TYClass_XML_Documents)
QUARVO_ITEMS_IMPL(TYClass_XML_Documents)
QUARVO_CLASS_IMPL(TYClass_XML_TemplateConfig)
QUARVO_ITEMS_IMPL(TYClass_XML_TemplateConfig)

namespace {

// Message is the number of the resource text that names a kind, Image the index of its icon.
struct TKindInfo {
    quint32 Message;
    qint32 Image;
};
// Indexed by the value of TTransformItemType, so the rows must stand in the order of the enum. A
// kind added to the enum needs its row at the same position: with a row too few the compiler fills
// the last one with zeros and gives no error.
const TKindInfo kKinds[kTransformItemTypeCount] = {
    {5710, 46}, {5711, 22}, {1326, 1},  {5712, 71}, {5729, 50}, {5737, 71}, {8260, 28}, {8226, 350},
    {8437, 71}, {8488, 44}, {8487, 68}, {8493, 50}, {8494, 82}, {8495, 81}, {8501, 50}, {8505, 127},
};

// Declared ahead because KeyListReader takes its address as the default, while the body follows
// further down.
std::vector<TXmlKeyPair> AccessKeyListReader(const QString& ADBFileName, const QString& ATable,
                                             const QString& ASourceField, const QString& ADestField,
                                             const QString& AListField, const QString& ADescriptor);

// Gives a reference to the one reader of the process, so SetKeyListReader can replace it by
// assignment. The static is initialised at the first call, which makes the order of other static
// objects irrelevant.
TXmlKeyListReader& KeyListReader()
{
    static TXmlKeyListReader reader = &AccessKeyListReader;
    return reader;
}

// The key-list database is read only: the one statement is a read whose
// identifiers come quoted by the dialect and whose descriptor is bound.
std::vector<TXmlKeyPair> AccessKeyListReader(const QString& ADBFileName, const QString& ATable,
                                             const QString& ASourceField, const QString& ADestField,
                                             const QString& AListField, const QString& ADescriptor)
{
    std::unique_ptr<TYDOBASDatabase> db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("KeyListDB"));
    db->YDO_OpenMSAccessDataBase(ADBFileName);
    const TYDODialect& d = db->Dialect();
    const QString sql = QStringLiteral("SELECT ") + d.Identifier(ASourceField) + QStringLiteral(",") +
                        d.Identifier(ADestField) + QStringLiteral(" FROM ") + d.Identifier(ATable) +
                        QStringLiteral(" WHERE ") + d.Identifier(AListField) + QStringLiteral(" = :LISTDESC");
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->MakeOwnTableStructure();
    db->YDO_ReadOnlyTableContent(sql, {{QStringLiteral("LISTDESC"), ADescriptor}}, *table, 0);
    std::vector<TXmlKeyPair> rows;
    // Columns 0 and 1 follow the order of the SELECT list: first the source field, then the
    // destination field.
    for (int i = 0; i < table->GetRecordCount(); ++i)
        rows.push_back({table->GetRecordFieldData(i, 0), table->GetRecordFieldData(i, 1)});
    db->YDO_CloseDataBase();
    return rows;
}

}  // namespace

QString TransformItemTypeText(TTransformItemType AType)
{
    // The test keeps a value at or beyond the number of kinds from reading past the table; such a
    // value gets an empty text.
    return quint8(AType) < kTransformItemTypeCount ? GetResString(kKinds[AType].Message) : QString();
}

qint32 TransformItemTypeImage(TTransformItemType AType)
{
    // As with the text, a value outside the table is caught; -1 stands for no image.
    return quint8(AType) < kTransformItemTypeCount ? kKinds[AType].Image : -1;
}

bool TransformItemTypeGenerates(TTransformItemType AType)
{
    // Transform_Table is not listed, because whether a table multiplies a node depends on its
    // generator type. GetRelationType of the node answers that, and GetImageIndex asks both.
    switch (AType) {
    case Transform_LithoSEP3:
    case Transform_LayerGenerator:
    case Transform_LithoVelmark:
    case Transform_SubLayer:
    case Transform_PiezoGenerator:
    case Transform_Piezo: return true;
    default: return false;
    }
}

// ---- Key pairs ---------------------------------------------------------------------------

void TYClass_XML_TransformNode::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_XML_TransformNode::GetUserClassName() const
{
    // The substitute text appears when both keys are empty. With one key the arrow stays: the
    // source bn without a destination reads "bn --> ".
    if (SourceKey().isEmpty() && DestKey().isEmpty()) return GetResString(1042);
    return SourceKey() + QStringLiteral(" --> ") + DestKey();
}

TY_Variant TYClass_XML_TransformNode::GetSortValue() const
{
    return TY_Variant(SourceKey());
}

void TYClass_XML_TransformNodes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_XML_TransformNodes::IsLinkedList() const
{
    // UseLinkedDBTable is asked before RuntimeNodes, since RuntimeNodes would create the list for
    // an item that does not use one.
    auto* simple = QuarvoCast<TYClass_XML_TransformItem_Simple>(ParentQuarvo);
    return simple && simple->UseLinkedDBTable() && simple->RuntimeNodes() == this;
}

void TYClass_XML_TransformNodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_XML_TransformNode::QClass;
    // The pairs of a linked list come from the database at run time, so the buttons for editing
    // them are hidden.
    CollectionOptions.CollectionFrameOption =
        IsLinkedList() ? tcfb_hidebuttons : (tcfb_allbuttons | tcfb_SearchPanel);
}

QString TYClass_XML_TransformNodes::GetUserClassName() const
{
    return GetResString(3998);
}

void TYClass_XML_TransformNodes::AddTransformNode(const QString& ASourceKey, const QString& ADestKey)
{
    auto* node = AddClassToCollection<TYClass_XML_TransformNode>();
    node->SetSourceKey(ASourceKey);
    node->SetDestKey(ADestKey);
}

QString TYClass_XML_TransformNodes::TryTransform(const QString& AInputKey) const
{
    // Looks from front to back and needs no sorted list; with duplicate source keys the first pair
    // wins. An empty result can mean an unknown key as well as a pair with an empty destination.
    for (int i = 0; i < Count(); ++i)
        if (Node(i)->SourceKey() == AInputKey) return Node(i)->DestKey();
    return QString();
}

QString TYClass_XML_TransformNodes::FindSorted(const QString& AInputKey) const
{
    // The list must be sorted by SourceKey with the same case-sensitive comparison as in
    // SortBySourceKey; in an unsorted list existing keys may be missed. The search ends at the
    // first key not less than the input, which need not be equal. With bn, gl, gr the input gl
    // stops at gl and matches, gm stops at gr and gives an empty text, and zz reaches the end.
    const std::vector<TY_Object*>& items = Items();
    auto it =
        std::lower_bound(items.begin(), items.end(), AInputKey, [](TY_Object* item, const QString& key) {
            return static_cast<TYClass_XML_TransformNode*>(item)->SourceKey().compare(key,
                                                                                      Qt::CaseSensitive) < 0;
        });
    if (it == items.end()) return QString();
    auto* node = static_cast<TYClass_XML_TransformNode*>(*it);
    return node->SourceKey() == AInputKey ? node->DestKey() : QString();
}

void TYClass_XML_TransformNodes::SortBySourceKey()
{
    // Sorts a copy of the pointers and then moves the items in the collection, which keeps the
    // ownership. The sort is stable, so of several pairs with the same source key the one entered
    // first stays in front and is the one FindSorted returns.
    std::vector<TY_Object*> sorted = Items();
    std::stable_sort(sorted.begin(), sorted.end(), [](TY_Object* a, TY_Object* b) {
        return static_cast<TYClass_XML_TransformNode*>(a)->SourceKey().compare(
                   static_cast<TYClass_XML_TransformNode*>(b)->SourceKey(), Qt::CaseSensitive) < 0;
    });
    for (int target = 0; target < int(sorted.size()); ++target) {
        // The position is looked up anew each time because every move shifts others. From gr, bn,
        // gl the first step moves bn from 1 to 0, giving bn, gr, gl; the second moves gl from 2 to
        // 1, and gr is then in place. Entries before target are final.
        const int current = IndexOf(sorted[size_t(target)]);
        if (current != target) MoveItem(current, target);
    }
}

void TYClass_XML_TransformNodes::InitNodesFromDB(const QString& AKeyListDescriptor, bool DoRaiseExceptions)
{
    // A filled list is not read again, whether it came from the database, from a copy or from a
    // caller that added pairs itself. A list that stayed empty is tried again at the next call.
    if (Count() > 0) return;
    // Outside a document there is no key-list configuration, and the list stays empty without a
    // message.
    auto* doc = static_cast<TYClass_XML_Document*>(GetParentClass(TYClass_XML_Document::QClass));
    if (!doc) return;
    doc->GetKeyListConfig()->PrepareRuntimeNodes(*this, AKeyListDescriptor, DoRaiseExceptions);
}

// ---- Settings ------------------------------------------------------------------------------

void TYClass_XML_TransformSettings::InitRuntime()
{
    inherited::InitRuntime();
    // Drops the list instead of emptying it, so the next call of RuntimeNodes starts with a new
    // one.
    FRuntimeNodes.reset();
}

TYClass_XML_TransformNodes* TYClass_XML_TransformSettings::RuntimeNodes() const
{
    // Creates the list at first use, with this object as its parent. Code that merely wants to
    // know whether a list exists has to ask RuntimeNodesPrepared first.
    if (!FRuntimeNodes)
        FRuntimeNodes =
            CreateRuntime<TYClass_XML_TransformNodes>(const_cast<TYClass_XML_TransformSettings*>(this));
    return FRuntimeNodes.get();
}

void TYClass_XML_TransformSettings::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    auto* source = QuarvoCast<TYClass_XML_TransformSettings>(Source);
    if (!source) return;
    // Old pairs go even if the source has no list, so the target does not keep keys that the
    // source lacks.
    FRuntimeNodes.reset();
    if (!source->RuntimeNodesPrepared()) return;
    // The pairs are copied one by one into a list of this object, in the order of the source, so a
    // sorted list stays sorted. With pairs in it, InitNodesFromDB leaves the copy alone and the
    // database is not read again.
    for (int i = 0; i < source->FRuntimeNodes->Count(); ++i) {
        const TYClass_XML_TransformNode* n = source->FRuntimeNodes->Node(i);
        RuntimeNodes()->AddTransformNode(n->SourceKey(), n->DestKey());
    }
}

QString TYClass_XML_TransformSettings::GetUserClassName() const
{
    return GetResString(8492);
}

void TYClass_XML_TransformSettings::InitRuntimeTransformNodes(const QString& AKeyListDescriptor,
                                                              bool DoRaiseExceptions)
{
    // An item without a descriptor simply uses no key list; this is no error, even when exceptions
    // are wanted.
    if (AKeyListDescriptor.isEmpty()) return;
    RuntimeNodes()->InitNodesFromDB(AKeyListDescriptor, DoRaiseExceptions);
}

void TYClass_XML_TransformSettings::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

QList<TY_Quarvo*> TYClass_XML_TransformSettings::TreeChildren() const
{
    // The list is shown when it exists, but is not created for the display.
    if (RuntimeNodesPrepared()) return {FRuntimeNodes.get()};
    return {};
}

QList<TY_Quarvo*> TYClass_XML_TransformItem_Simple::TreeChildren() const
{
    // Unlike the base class this one returns a list in either case: the stored one, or the runtime
    // list, created now if need be.
    return {GetTransformNodesForUse()};
}

TYClass_XML_TransformItem* TYClass_XML_TransformSettings::OwnerItem() const
{
    return static_cast<TYClass_XML_TransformItem*>(GetParentClass(TYClass_XML_TransformItem::QClass));
}

void TYClass_XML_TransformItem_Simple::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_XML_TransformNodes* TYClass_XML_TransformItem_Simple::GetTransformNodesForUse() const
{
    // The one place that chooses between the two lists; searching, display and clearing go through
    // it, so they agree on the list.
    return UseLinkedDBTable() ? RuntimeNodes() : InternalTransformNodes();
}

void TYClass_XML_TransformItem_Simple::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    // The class name is needed: this method hides the one with two parameters in the base class.
    // The other settings with a key list call it in the same way.
    TYClass_XML_TransformSettings::InitRuntimeTransformNodes(KeyListDescriptor(), DoRaiseExceptions);
}

void TYClass_XML_TransformItem_Simple::PrepareInternalList()
{
    // Pairs entered by hand can stand in any order, so this has to run before TransformKeys
    // searches the stored list. A list from the database is already sorted by PrepareRuntimeNodes.
    InternalTransformNodes()->SortBySourceKey();
}

QString TYClass_XML_TransformItem_Simple::TransformKeys(const QString& AKey) const
{
    // An empty key or an empty list gives an empty text, the same result as a key that is not
    // found; a caller cannot tell them apart.
    const TYClass_XML_TransformNodes* list = GetTransformNodesForUse();
    if (AKey.isEmpty() || !list || list->Count() == 0) return QString();
    return list->FindSorted(AKey);
}

void TYClass_XML_TransformItem_Simple::ClearMemory()
{
    // Empties the list in use. Without a linked table that is the stored list itself, so a
    // template saved afterwards would lack its pairs.
    if (TYClass_XML_TransformNodes* list = GetTransformNodesForUse()) list->FreeAll();
}

void TYClass_XML_TransformItem_Table::InitProperties()
{
    inherited::InitProperties();
    // Here and below, a default is written only when InitItems reports the item as newly created;
    // otherwise it would overwrite an existing value.
    if (InitItems(QItems).Created(QIdent::GeneratorType)) SetGeneratorType(gt_multiplySubnodes);
}

QString TYClass_XML_TransformItem_Table::GetUserClassName() const
{
    return GetResString(8492);
}

void TYClass_XML_TransformItem_SingleLayerQuery::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_XML_TransformItem_SingleLayerQuery::GetUserClassName() const
{
    return DestKey().isEmpty() ? GetResString(5761) : DestKey();
}

void TYClass_XML_TransformItem_SingleLayerQuerys::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_TransformItem_SingleLayerQuerys::GetCollectionClassInfo(
    TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_XML_TransformItem_SingleLayerQuery::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_XML_TransformItem_SingleLayerQuerys::GetUserClassName() const
{
    return GetResString(5762);
}

void TYClass_XML_TransformItem_SLQ::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_XML_TransformItem_SLQ::GetUserClassName() const
{
    return GetResString(8492);
}

void TYClass_XML_TransformItem_Macro::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_XML_TransformItem_Macro::GetUserClassName() const
{
    return GetResString(8492);
}

void TYClass_XML_TransformItem_Coord::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// The sort also runs without a descriptor, so pairs that a caller put into the runtime list itself
// are brought into order too.
void TYClass_XML_TransformItem_Coord::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    TYClass_XML_TransformSettings::InitRuntimeTransformNodes(KeyListDescriptor(), DoRaiseExceptions);
    // The binary search of the source system needs the order of the keys.
    RuntimeNodes()->SortBySourceKey();
}

void TYClass_XML_TransformItem_ColorSEP3::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_TransformItem_ColorSEP3::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    TYClass_XML_TransformSettings::InitRuntimeTransformNodes(KeyListDescriptor(), DoRaiseExceptions);
}

void TYClass_XML_TransformItem_GeneseSEP3::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_TransformItem_GeneseSEP3::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    TYClass_XML_TransformSettings::InitRuntimeTransformNodes(KeyListDescriptor(), DoRaiseExceptions);
}

void TYClass_XML_TransformItem_WKTCoords::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_XML_TransformItem_WKTCoords::GetUserClassName() const
{
    return GetResString(8492);
}

void TYClass_XML_TransformItem_TreeMatch::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(QIdent::Separator)) SetSeparator(QStringLiteral(","));
}

void TYClass_XML_TransformItem_TreeMatch::InitRuntimeTransformNodes(bool DoRaiseExceptions)
{
    TYClass_XML_TransformSettings::InitRuntimeTransformNodes(KeyListDescriptor(), DoRaiseExceptions);
}

// ---- The transform item -------------------------------------------------------------------

void TYClass_XML_TransformItem::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::TransformType)) SetTransformType(Transform_Nothing);
    if (created.Created(QIdent::UseForExport)) SetUseForExport(true);
}

QString TYClass_XML_TransformItem::GetUserClassName() const
{
    return GetResString(5705) + QStringLiteral(": ") + TransformItemTypeText(TransformType());
}

qint32 TYClass_XML_TransformItem::GetImageIndex() const
{
    return TransformItemTypeImage(TransformType());
}

void TYClass_XML_TransformItem::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

// Shows the settings of the current kind alone. The item holds the objects of the other kinds as
// well, so changing the kind changes the branch in the tree; kinds without settings have none.
QList<TY_Quarvo*> TYClass_XML_TransformItem::TreeChildren() const
{
    switch (TransformType()) {
    case Transform_Simple: return {XML_TransformItem_Simple()};
    case Transform_SingleLayerQuery: return {XML_TransformItem_SLQ()};
    case Transform_Table: return {XML_TransformItem_Table()};
    case Transform_Macro: return {XML_TransformItem_Macro()};
    case Transform_Coord: return {XML_TransformItem_Coord()};
    case Transform_ColorSEP3: return {XML_TransformItem_ColorSEP3()};
    case Transform_GeneseSEP3: return {XML_TransformItem_GeneseSEP3()};
    case Transform_WKTCoords: return {XML_TransformItem_WKTCoords()};
    case Transform_TreeMatch: return {XML_TransformItem_TreeMatch()};
    default: return {};
    }
}

TYClass_XML_Document* TYClass_XML_TransformItem::Document() const
{
    return static_cast<TYClass_XML_Document*>(GetParentClass(TYClass_XML_Document::QClass));
}

TYClass_QuarvoObject* TYClass_XML_TransformItem::LocObj() const
{
    TYClass_XML_Document* doc = Document();
    return doc ? doc->LocObj() : nullptr;
}

TYClass_XML_Node* TYClass_XML_TransformItem::OwnerNode() const
{
    return static_cast<TYClass_XML_Node*>(GetParentClass(TYClass_XML_Node::QClass));
}

// Clears the settings of three kinds when they are not the current one. After that, switching the
// item to one of these kinds finds its settings cleared, so this belongs to a document that is
// run, not to one still being edited.
void TYClass_XML_TransformItem::OptimizeMemory()
{
    if (TransformType() != Transform_SingleLayerQuery) XML_TransformItem_SLQ()->ClearMemory();
    if (TransformType() != Transform_Simple) XML_TransformItem_Simple()->ClearMemory();
    if (TransformType() != Transform_Macro) XML_TransformItem_Macro()->ClearMemory();
}

void TYClass_XML_TransformItem::GetPossibleFieldNames(QStringList& AList) const
{
    // Starts at the node itself and climbs to the nearest one that determines the fields. A macro
    // below a table node for SMP gets the fields of SMP, even if a LithoSEP3 node stands further
    // up. If no such node is found, AList stays as it was.
    for (TYClass_XML_Node* node = OwnerNode(); node; node = node->ParentNode()) {
        const TTransformItemType kind = node->Kind();
        if (kind == Transform_Table) {
            const QString table = node->XML_TransformItem()->XML_TransformItem_Table()->SourceTable();
            TYClass_QuarvoObject* obj = LocObj();
            // The object type is checked before the definitions are asked, since the structure is
            // looked up through them. If anything is absent, no names are added, but the climb
            // still ends at this table.
            if (!table.isEmpty() && obj && obj->ObjectType()) {
                if (TYClass_TableStructure* s =
                        obj->QuarvoObjectDefinitions()->FindDefinitionsCoreStructure(table))
                    for (int i = 0; i < s->GetFieldDefs()->Count(); ++i)
                        AList.append(s->GetFieldDefs()->Field(i)->Field_Name());
            }
            return;
        }
        if (kind == Transform_LithoSEP3 || kind == Transform_LithoVelmark) {
            // These names replace the content of AList, whereas the fields of a table are appended
            // to it. They are the values of the breakdown, not fields of a table.
            AList = {QStringLiteral("[ROCKNAME]"), QStringLiteral("[PERCENTAGE]"),
                     QStringLiteral("[ROCKCOLOR]")};
            return;
        }
    }
}

// ---- Attributes and nodes -----------------------------------------------------------------

void TYClass_XML_Attribute::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_XML_Attribute::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    // Checks the name alone, since it has to be usable in XML as it stands; the content is not
    // looked at.
    if (TQuarvoXmlNode::IsValidName(Name())) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 5726;
    ValidInfo.ErrorMessage = GetResString(5726);
    return false;
}

void TYClass_XML_Attributes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_Attributes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_XML_Attribute::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_XML_Attributes::GetUserClassName() const
{
    return GetResString(2751);
}

void TYClass_XML_Nodes::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_Nodes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_XML_Node::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons | tcfb_hideworkbutton | tcfb_SearchPanel;
    CollectionOptions.HintRes = 3256;
}

TYClass_XML_Node* TYClass_XML_Nodes::Node(int Index) const
{
    return At<TYClass_XML_Node>(Index);
}

void TYClass_XML_Node::InitProperties()
{
    inherited::InitProperties();
    // A new node gets a substitute text as its tag name, so that it has something to show in the
    // tree before it is named.
    if (InitItems(QItems).Created(QIdent::TagName)) SetTagName(GetResString(1042));
}

void TYClass_XML_Node::InitRuntime()
{
    inherited::InitRuntime();
    // These flags belong to one run. They are cleared so that a node set up again does not count
    // as already transformed or deleted.
    FAttributesFinished = false;
    FTransformed = false;
    FDeleted = false;
}

QString TYClass_XML_Node::GetUserClassName() const
{
    // The text is shown for nodes without a transform, as in "Depth (12)". With a transform the
    // tag name stands alone.
    if (Kind() == Transform_Nothing && !NodeText().isEmpty())
        return TagName() + QStringLiteral(" (") + NodeText() + QStringLiteral(")");
    return TagName();
}

qint32 TYClass_XML_Node::GetImageIndex() const
{
    const TTransformItemType kind = Kind();
    // Nodes that can occur several times get image 428. Transform_LithoVelmark generates too but
    // is taken out here, so it falls through to 427 unless its relation is OneToMany; plain nodes
    // get 274.
    if (GetRelationType() == OneToMany ||
        (TransformItemTypeGenerates(kind) && kind != Transform_LithoVelmark))
        return 428;
    return kind == Transform_Nothing ? 274 : 427;
}

bool TYClass_XML_Node::ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo)
{
    Q_UNUSED(AClass);
    if (TQuarvoXmlNode::IsValidName(TagName())) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 5726;
    ValidInfo.ErrorMessage = GetResString(5726);
    return false;
}

void TYClass_XML_Node::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

QList<TY_Quarvo*> TYClass_XML_Node::TreeChildren() const
{
    QList<TY_Quarvo*> children{XML_TransformItem(), XML_Attributes()};
    for (int i = 0; i < SubNodeCount(); ++i)
        children.append(SubNode(i));
    return children;
}

TYClass_XML_Node* TYClass_XML_Node::ParentNode() const
{
    // Finds the enclosing node, skipping the collection in between. The root has none, and loops
    // that climb with this method end at the null pointer.
    return static_cast<TYClass_XML_Node*>(GetParentClass(TYClass_XML_Node::QClass));
}

TYClass_XML_Document* TYClass_XML_Node::Document() const
{
    return static_cast<TYClass_XML_Document*>(GetParentClass(TYClass_XML_Document::QClass));
}

TYClass_QuarvoObject* TYClass_XML_Node::LocObj() const
{
    TYClass_XML_Document* doc = Document();
    return doc ? doc->LocObj() : nullptr;
}

TRelationType TYClass_XML_Node::GetRelationType() const
{
    // There are two ways to repeat. A table with gt_multiplyMyself repeats its own node; one with
    // gt_multiplySubnodes, the default, stays single and its direct children repeat. Only the
    // immediate parent counts, so a grandchild of such a table is OneToOne unless its own settings
    // say otherwise.
    const TYClass_XML_TransformItem* own = XML_TransformItem();
    if (own->TransformType() == Transform_Table &&
        own->XML_TransformItem_Table()->GeneratorType() == gt_multiplyMyself)
        return OneToMany;
    if (const TYClass_XML_Node* parent = ParentNode()) {
        const TYClass_XML_TransformItem* p = parent->XML_TransformItem();
        if (p->TransformType() == Transform_Table &&
            p->XML_TransformItem_Table()->GeneratorType() == gt_multiplySubnodes)
            return OneToMany;
    }
    return OneToOne;
}

TYClass_XML_Node* TYClass_XML_Node::AddSubNode(const QString& ATagName)
{
    auto* node = XML_Nodes()->AddClassToCollection<TYClass_XML_Node>();
    node->SetTagName(ATagName);
    return node;
}

TYClass_XML_Attribute* TYClass_XML_Node::AddAttribute(const QString& AName, const QString& AContent)
{
    auto* a = XML_Attributes()->AddClassToCollection<TYClass_XML_Attribute>();
    a->SetName(AName);
    a->SetContent(AContent);
    return a;
}

void TYClass_XML_Node::SetAttributContent(const QString& AAttributeName, const QString& AContent)
{
    // Overwrites the first attribute of that name and adds one only if there is none, because XML
    // does not allow the same attribute twice in an element. Names are compared with case, as XML
    // does.
    for (int i = 0; i < XML_Attributes()->Count(); ++i)
        if (XML_Attributes()->Attribute(i)->Name() == AAttributeName) {
            XML_Attributes()->Attribute(i)->SetContent(AContent);
            return;
        }
    AddAttribute(AAttributeName, AContent);
}

QuarvoPtr<TYClass_XML_Node> TYClass_XML_Node::CreateRunCopy() const
{
    QuarvoPtr<TYClass_XML_Node> copy = Downcast<TYClass_XML_Node>(CreateCopy());
    // The copy must not count as a generator again, or transforming it would multiply it once
    // more. Only the copy's own item is changed; this node keeps its kind, and so do the subnodes
    // in the copy.
    copy->XML_TransformItem()->SetTransformType(Transform_Nothing);
    return copy;
}

void TYClass_XML_Node::OptimizeMemory()
{
    // The transform item of this node itself is not touched here. For subnodes the loop below does
    // it before descending; for the node on which the call starts it is up to the caller.
    for (int i = 0; i < XML_Attributes()->Count(); ++i)
        XML_Attributes()->Attribute(i)->TransformItem()->OptimizeMemory();
    for (int i = 0; i < SubNodeCount(); ++i) {
        SubNode(i)->XML_TransformItem()->OptimizeMemory();
        SubNode(i)->OptimizeMemory();
    }
}

// ---- Key-list configuration ----------------------------------------------------------------

void TYClass_XML_KeyListConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_XML_KeyListConfig::GetUserClassName() const
{
    return GetResString(8284);
}

void TYClass_XML_KeyListConfig::SetKeyListReader(TXmlKeyListReader AReader)
{
    // An empty function brings back the reader for the database file, so a replacement can be
    // undone without knowing the default. The change holds for all configurations of the process.
    KeyListReader() = AReader ? std::move(AReader) : TXmlKeyListReader(&AccessKeyListReader);
}

void TYClass_XML_KeyListConfig::GetTableNames(QStringList& AList, bool ReloadDatabase)
{
    // Without ReloadDatabase the names of the last load are returned, even if DBFileName has
    // changed since. With it the old names go first, so an empty or nonexistent file gives an
    // empty list.
    if (ReloadDatabase) {
        FTableNames.clear();
        if (!DBFileName().isEmpty() && QFileInfo(DBFileName()).isFile()) {
            std::unique_ptr<TYDOBASDatabase> db =
                TYDODatabase::Create(FDC_DataBase, QStringLiteral("KeyListDB"));
            db->YDO_OpenMSAccessDataBase(DBFileName());
            // The database is closed on the way out of a failure too; the bare throw then passes
            // the same exception on to the caller.
            try {
                db->GetTableNames_AccessOnly(FTableNames);
            } catch (...) {
                db->YDO_CloseDataBase();
                throw;
            }
            db->YDO_CloseDataBase();
        }
    }
    AList = FTableNames;
}

void TYClass_XML_KeyListConfig::PrepareRuntimeNodes(TYClass_XML_TransformNodes& ATransformNodeCollection,
                                                    const QString& AKeyListDescriptor, bool DoRaiseExceptions)
{
    // Emptied before the checks, so each early return leaves an empty list and not the pairs of an
    // earlier descriptor.
    ATransformNodeCollection.FreeAll();
    const QString file = DBFileName();
    // A configuration without a file means that no key lists are used and is accepted silently. A
    // file that is named but not there is an error, raised only if the caller wants it.
    if (file.isEmpty()) return;
    if (!QFileInfo(file).isFile()) {
        if (DoRaiseExceptions) throw EQuarvoError::CreateResFmt(3692, {file});
        return;
    }
    // Pairs each required setting with the number of its name, so the message can say which one is
    // empty. They are checked in this order and the first empty one ends the call.
    const struct {
        QString Value;
        quint32 Name;
    } settings[] = {{Fld_SourceKey(), 8285},
                    {Fld_DestKey(), 8286},
                    {Fld_ListDescriptor(), 8287},
                    {AKeyListDescriptor, 3998}};
    for (const auto& s : settings)
        if (s.Value.isEmpty()) {
            if (DoRaiseExceptions) throw EQuarvoError::CreateResFmt(8288, {GetResString(s.Name)});
            return;
        }
    // The rows are collected before any goes into the list. If the reader fails halfway, rows is
    // still empty, and the code after the catch adds nothing.
    std::vector<TXmlKeyPair> rows;
    try {
        rows = KeyListReader()(file, KeyTableName(), Fld_SourceKey(), Fld_DestKey(), Fld_ListDescriptor(),
                               AKeyListDescriptor);
    } catch (const std::exception& e) {
        // Platform errors carry their text as a QString, which is taken as it is; for other
        // exceptions what() is read as UTF-8.
        const auto* platform = dynamic_cast<const EPlatformError*>(&e);
        const QString reason = platform ? platform->Message() : QString::fromUtf8(e.what());
        if (DoRaiseExceptions)
            throw EQuarvoError::CreateStr(reason + QStringLiteral("\r\n") + GetResString(8289));
        // Not raised: the template's error list names the table, so that a
        // list left empty is not taken for one without codes.
        if (auto* doc = static_cast<TYClass_XML_Document*>(GetParentClass(TYClass_XML_Document::QClass)))
            doc->AddExportError(eet_XMLTransform, QString(),
                                KeyTableName() + QStringLiteral(": ") + reason + QStringLiteral("\r\n") +
                                    GetResString(8289));
    }
    for (const TXmlKeyPair& row : rows)
        ATransformNodeCollection.AddTransformNode(row.Source, row.Dest);
    // FindSorted depends on this order, and the query does not ask the database for one.
    ATransformNodeCollection.SortBySourceKey();
}

// ---- Export errors --------------------------------------------------------------------------

void TYClass_XML_ExportError::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_ExportErrorList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_ExportErrorList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_XML_ExportError::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
}

// ---- Documents ------------------------------------------------------------------------------

void TYClass_XML_Document::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(QIdent::DefaultFileExtension)) SetDefaultFileExtension(QStringLiteral("xml"));
    if (created.Created(QIdent::WriteBOM)) SetWriteBOM(true);
}

void TYClass_XML_Document::InitRuntime()
{
    inherited::InitRuntime();
    // The document starts with an empty object of its own, and with an empty error list in the
    // next line.
    FLocObj = TYClass_QuarvoObject::Empty_Create();
    FErrors = CreateRuntime<TYClass_XML_ExportErrorList>(this);
    TabsetToLoad.reset();
    // Type 1 is in the set before any node is looked at, so it is loaded even for a template that
    // refers to no table.
    TabsetToLoad.set(1);
    ExternalTableNames.clear();
    FCalcVars.reset();
    FFreeList.clear();
    FDatabase = nullptr;
    RowNumber = -1;
}

void TYClass_XML_Document::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    const auto* source = QuarvoCast<TYClass_XML_Document>(Source);
    if (!source) return;
    // The copy takes over what preparing found out: the table types, the external tables, the
    // database and the clock. Object, errors and calculated variables are not carried over here.
    TabsetToLoad = source->TabsetToLoad;
    // Appended, not assigned: names already in this document stay in front.
    ExternalTableNames.append(source->ExternalTableNames);
    FDatabase = source->FDatabase;
    Clock = source->Clock;
}

void TYClass_XML_Document::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    for (TY_Quarvo* child : TreeChildren())
        TreeViewUI_AddChildClass(child);
}

void TYClass_XML_Document::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    Idf.STM_ID = QString::fromLatin1(kXmlDocumentTemplateStreamID);
    Idf.STM_SVHi = Idf.STM_LVHi = 1;
    Idf.STM_SVLo = Idf.STM_LVLo = 1;
}

void TYClass_XML_Documents::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_XML_Documents::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_XML_Document::QClass;
    CollectionOptions.CollectionFrameOption = tcfb_SpecialButtonSet;
    CollectionOptions.HintRes = 3256;
}

QString TYClass_XML_Documents::GetUserClassName() const
{
    return GetResString(5722);
}

// Identifier and version are the same as in TYClass_XML_TemplateConfig, so the two heads look
// alike in a stream; keep that in mind when changing either.
void TYClass_XML_Documents::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    Idf.STM_ID = QString::fromLatin1(kXmlTemplateConfigStreamID);
    Idf.STM_SVHi = Idf.STM_LVHi = 3;
    Idf.STM_SVLo = Idf.STM_LVLo = 3;
}

TYClass_XML_Document* TYClass_XML_Documents::FindDocument(const QString& ADisplayName) const
{
    // The comparison is exact, including case. If two documents have the same display name, the
    // first is found.
    for (int i = 0; i < Count(); ++i)
        if (Document(i)->DisplayName() == ADisplayName) return Document(i);
    return nullptr;
}

TYClass_XML_Document* TYClass_XML_Documents::ImportDocumentFile(const QString& AFileName)
{
    // The file is loaded into a separate document first, so a load that raises leaves the
    // collection unchanged. What is added is a deep copy, as loaded is freed on return.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
    loaded->LoadQuarvoClassFromFile(AFileName, true);
    auto* doc = AddDeepCopyToCollection(loaded.get());
    // Only the last suffix is cut: Geo.v2.xml becomes Geo.v2. The name is not compared with
    // existing ones, so importing a file twice gives two documents with the same name.
    doc->SetDisplayName(QFileInfo(AFileName).completeBaseName());
    return doc;
}

void TYClass_XML_TemplateConfig::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_XML_TemplateConfig::GetUserClassName() const
{
    return GetResString(5725);
}

void TYClass_XML_TemplateConfig::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = TSTMIdf();
    Idf.STM_ID = QString::fromLatin1(kXmlTemplateConfigStreamID);
    Idf.STM_SVHi = Idf.STM_LVHi = 3;
    Idf.STM_SVLo = Idf.STM_LVLo = 3;
}

void TYClass_XML_TemplateConfig::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    // Checking the head moves the position. It is set back afterwards because the inherited method
    // reads the stream from the head on.
    const qint64 start = S.Position();
    // Another identifier or a newer version raises here, before anything is read.
    const quint8 versionHi = quint8(S.CheckStream(idf) & 0xFF);
    S.SetPosition(start);
    // Streams with a high version number above 1 are read with the usual string encoding; the
    // current 3 takes this way. Version 1 and lower go on to the branch for older strings.
    if (versionHi > 1) {
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    // The guard switches strings to the ANSI encoding of the system until the method ends, also
    // when loading raises. It needs a name: a temporary would be destroyed at the semicolon,
    // before anything is loaded.
    const TStreamStringEncodingGuard legacy(sse_SystemAnsi);
    inherited::LoadQuarvoClassFromStream(S);
}

// ---- Text helpers ---------------------------------------------------------------------------

bool XmlFilterText(const QString& AText, QString& AFiltered)
{
    // The result is cleared before AText is read, so the two parameters must not be the same
    // string.
    AFiltered.clear();
    AFiltered.reserve(AText.size());
    bool dropped = false;
    for (qsizetype i = 0; i < AText.size();) {
        // The length counts UTF-16 units, so a character outside the basic plane is copied as a
        // whole pair. Length 0 marks a unit that may not stand in XML; it is dropped alone and the
        // scan goes on with the next. For a, U+0001, b the result is ab and the return value is
        // true.
        const int length = TQuarvoXmlNode::XmlCharLength(AText, i);
        if (length == 0) {
            dropped = true;
            ++i;
            continue;
        }
        AFiltered.append(AText.constData() + i, length);
        i += length;
    }
    // True means that something was left out, so a caller can report it; an empty text gives
    // false.
    return dropped;
}
