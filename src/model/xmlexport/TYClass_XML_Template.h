// The XML templates: how a loaded object becomes an XML document for an
// authority or a partner. A template (document) is a tree of element nodes;
// each node and each attribute has one transform item that says where its
// text, or for the generating kinds its copies, come from. All templates of
// an installation are kept in one configuration file ("XMLTemplates.yxc");
// a single template can be kept in a ".YXT" file of its own.
//
// The run of a template over one object (the engine) works on a copy of a
// prepared template: nodes are copied per record, removed, and their texts
// and attribute values replaced; the template itself is never run.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TLTO_CalculatedLocTypeVars;
class TQuarvoXmlNode;
class TYClass_Database;
class TYClass_Dictionary;
class TYClass_Record;
class TYClass_Table;
class TYClass_XML_Document;
class TYClass_XML_Node;
class TYClass_XML_TransformItem;

enum TTransformItemType : quint8 {
    Transform_Simple = 0,
    Transform_SingleLayerQuery = 1,
    Transform_Nothing = 2,
    Transform_Table = 3,
    Transform_Macro = 4,
    Transform_LithoSEP3 = 5,
    Transform_LayerGenerator = 6,
    Transform_Coord = 7,
    Transform_LithoVelmark = 8,
    Transform_SubLayer = 9,
    Transform_ColorSEP3 = 10,
    Transform_GeneseSEP3 = 11,
    Transform_PiezoGenerator = 12,
    Transform_Piezo = 13,
    Transform_WKTCoords = 14,
    Transform_TreeMatch = 15,
};
inline constexpr int kTransformItemTypeCount = 16;

enum TItemListType : quint8 { ilt_Internal = 0, ilt_LinkedDBTable = 1 };
enum TGeneratorType : quint8 { gt_multiplyMyself = 0, gt_multiplySubnodes = 1 };
enum TSourceTableType : quint8 { stt_QuarvoTable = 0, stt_ExternalTable = 1 };
enum TZCOORDOption : quint8 { zco_Use3D = 0, zco_use2D = 1 };
enum TSEP3ColorTarget : quint8 { s3ct_Color = 0, s3ct_Mixture = 1 };
enum TRelationType : quint8 { OneToOne = 0, OneToMany = 1 };
enum TExportErrorType : quint8 {
    eet_unknown = 0,
    eet_Sep3Litho = 1,
    eet_XMLTransform = 2,
    eet_MemoryFail = 3,
    eet_APIError = 4,
    eet_DBObjAlreadyExists = 5,
    eet_Sep3Genese = 6,
    eet_Sep3Farbe = 7,
};

// The display text (message) and tree image of a kind.
QString TransformItemTypeText(TTransformItemType AType);
qint32 TransformItemTypeImage(TTransformItemType AType);
// The kinds that replace their node by copies.
bool TransformItemTypeGenerates(TTransformItemType AType);

// What every transform receives: the current record (a row of the table
// being repeated) or none, the calculated variables of the run, and the
// table the record belongs to for layer and piezometer generation.
struct TCallParam {
    const TYClass_Record* Rec = nullptr;
    TLTO_CalculatedLocTypeVars* CalcVars = nullptr;
    const TYClass_Table* MasterTab = nullptr;
};

// ---- Key pairs -------------------------------------------------------------------------

#define TYClass_XML_TransformNode_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, SourceKey, SetSourceKey, "SourceKey")                             \
    X(VALUE, 2, TY_PropertyString, String, DestKey, SetDestKey, "DestKey")

class TYClass_XML_TransformNode : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformNode, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformNode)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    TY_Variant GetSortValue() const override;
};

#define TYClass_XML_TransformNodes_ITEMS(X) X(COLLECTION, TYClass_XML_TransformNode, "Items")

class TYClass_XML_TransformNodes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformNodes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformNodes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }

    TYClass_XML_TransformNode* Node(int Index) const { return At<TYClass_XML_TransformNode>(Index); }
    void AddTransformNode(const QString& ASourceKey, const QString& ADestKey);
    // The DestKey of the first node, in list order, whose SourceKey equals
    // the key exactly (case-sensitive); empty when there is none.
    QString TryTransform(const QString& AInputKey) const;
    // The DestKey found by binary search over the source keys in the list's
    // order (the first of equal keys); empty when there is none. The list
    // must be sorted (SortBySourceKey).
    QString FindSorted(const QString& AInputKey) const;
    // Sorts by source key, by character code; equal keys keep their order.
    void SortBySourceKey();
    // Only when the list is empty and lies in a document: the document's
    // key-list configuration fills it.
    void InitNodesFromDB(const QString& AKeyListDescriptor, bool DoRaiseExceptions);
    // The list is read-only in its frame when it is the runtime list of a
    // simple item that reads from the key-list database.
    bool IsLinkedList() const;
};

// ---- Settings of the kinds ---------------------------------------------------------------

#define TYClass_XML_TransformItem_Simple_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyString, String, SourceTable, SetSourceTable, "SourceTable")                       \
    X(VALUE, 2, TY_PropertyString, String, MacroText, SetMacroText, "MacroText")                             \
    X(CHILD, 3, TYClass_XML_TransformNodes, InternalTransformNodes, "InternalTransformNodes")                \
    X(ENUM, 4, TY_PropertyByte, TItemListType, ItemListType, SetItemListType, "ItemListType")                \
    X(VALUE, 5, TY_PropertyString, String, KeyListDescriptor, SetKeyListDescriptor, "KeyListDescriptor")     \
    X(VALUE, 6, TY_PropertyString, String, MacroCondition, SetMacroCondition, "MacroCondition")

// The base of the settings classes that read a key list from the key-list
// database at run time (RuntimeNodes, not stored; a copy copies it).
class TYClass_XML_TransformSettings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformSettings, TY_Quarvo)
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }

    // The editing tree shows the key list when it holds pairs.
    void TreeViewUI_CreateChildNodes() override;
    virtual QList<TY_Quarvo*> TreeChildren() const;
    // Made when first asked for: a run copies every node per record, and
    // most settings never hold a key list.
    TYClass_XML_TransformNodes* RuntimeNodes() const;
    bool RuntimeNodesPrepared() const { return FRuntimeNodes && FRuntimeNodes->Count() > 0; }
    // The runtime list read with the descriptor; nothing while it is empty.
    void InitRuntimeTransformNodes(const QString& AKeyListDescriptor, bool DoRaiseExceptions);
    TYClass_XML_TransformItem* OwnerItem() const;

private:
    mutable QuarvoPtr<TYClass_XML_TransformNodes> FRuntimeNodes;
};

class TYClass_XML_TransformItem_Simple : public TYClass_XML_TransformSettings {
    QUARVO_CLASS(TYClass_XML_TransformItem_Simple, TYClass_XML_TransformSettings)
    QUARVO_ITEMS(TYClass_XML_TransformItem_Simple)
    void InitProperties() override;

    // The list in use, also when it is empty.
    QList<TY_Quarvo*> TreeChildren() const override;
    TItemListType GetItemListType() const { return ItemListType(); }
    bool UseLinkedDBTable() const { return ItemListType() == ilt_LinkedDBTable; }
    TYClass_XML_TransformNodes* GetInternalTransformNodes() const { return InternalTransformNodes(); }
    // The internal list for ilt_Internal, the runtime list for ilt_LinkedDBTable.
    TYClass_XML_TransformNodes* GetTransformNodesForUse() const;
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
    // The internal list is sorted stably by source key (a copy in a run:
    // the engine works on copies), so that the binary search finds every key.
    void PrepareInternalList();
    // The DestKey of the key in the list in use; empty for an empty key,
    // an empty list or a key not found.
    QString TransformKeys(const QString& AKey) const;
    // Empties the list in use.
    void ClearMemory();
};

#define TYClass_XML_TransformItem_Table_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, SourceTable, SetSourceTable, "SourceTable")                       \
    X(ENUM, 2, TY_PropertyByte, TGeneratorType, GeneratorType, SetGeneratorType, "GeneratorType")            \
    X(VALUE, 3, TY_PropertyString, String, RecordCondition, SetRecordCondition, "RecordCondition")           \
    X(ENUM, 4, TY_PropertyByte, TSourceTableType, SourceTableType, SetSourceTableType, "SourceTableType")    \
    X(VALUE, 5, TY_PropertyByte, Boolean, CheckRecordCount, SetCheckRecordCount, "CheckRecordCount")

class TYClass_XML_TransformItem_Table : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformItem_Table, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformItem_Table)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_XML_TransformItem_SingleLayerQuery_ITEMS(X)                                                  \
    X(VALUE, 1, TY_PropertyString, String, SingleCondition, SetSingleCondition, "SingleCondition")           \
    X(VALUE, 2, TY_PropertyString, String, DestKey, SetDestKey, "DestKey")

class TYClass_XML_TransformItem_SingleLayerQuery : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformItem_SingleLayerQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformItem_SingleLayerQuery)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_XML_TransformItem_SingleLayerQuerys_ITEMS(X)                                                 \
    X(COLLECTION, TYClass_XML_TransformItem_SingleLayerQuery, "Items")

class TYClass_XML_TransformItem_SingleLayerQuerys : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformItem_SingleLayerQuerys, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformItem_SingleLayerQuerys)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 260; }
    TYClass_XML_TransformItem_SingleLayerQuery* Query(int Index) const
    {
        return At<TYClass_XML_TransformItem_SingleLayerQuery>(Index);
    }
};

#define TYClass_XML_TransformItem_SLQ_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyString, String, SourceField, SetSourceField, "SourceField")                       \
    X(CHILD, 2, TYClass_XML_TransformItem_SingleLayerQuerys, XML_TransformItem_SingleLayerQuerys,            \
      "XML_TransformItem_SingleLayerQuerys")

class TYClass_XML_TransformItem_SLQ : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformItem_SLQ, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformItem_SLQ)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    // Frees all single conditions.
    void ClearMemory() { XML_TransformItem_SingleLayerQuerys()->FreeAll(); }
};

#define TYClass_XML_TransformItem_Macro_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, MacroText, SetMacroText, "MacroText")                             \
    X(VALUE, 2, TY_PropertyString, String, MacroCondition, SetMacroCondition, "MacroCondition")

class TYClass_XML_TransformItem_Macro : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformItem_Macro, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformItem_Macro)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    void ClearMemory() { SetMacroText(QString()); }
};

#define TYClass_XML_TransformItem_Coord_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyString, String, Macro_SourceEPSG, SetMacro_SourceEPSG, "Macro_SourceEPSG")        \
    X(VALUE, 2, TY_PropertyString, String, Macro_SourceCoordX, SetMacro_SourceCoordX, "Macro_SourceCoordX")  \
    X(VALUE, 3, TY_PropertyString, String, Macro_SourceCoordY, SetMacro_SourceCoordY, "Macro_SourceCoordY")  \
    X(VALUE, 4, TY_PropertyString, String, Macro_SourceCoordZ, SetMacro_SourceCoordZ, "Macro_SourceCoordZ")  \
    X(VALUE, 5, TY_PropertyString, String, Macro_DestEPSG, SetMacro_DestEPSG, "Macro_DestEPSG")              \
    X(VALUE, 6, TY_PropertyString, String, KeyListDescriptor, SetKeyListDescriptor, "KeyListDescriptor")     \
    X(ENUM, 7, TY_PropertyByte, TZCOORDOption, ZCoordOption, SetZCoordOption, "ZCoordOption")

class TYClass_XML_TransformItem_Coord : public TYClass_XML_TransformSettings {
    QUARVO_CLASS(TYClass_XML_TransformItem_Coord, TYClass_XML_TransformSettings)
    QUARVO_ITEMS(TYClass_XML_TransformItem_Coord)
    void InitProperties() override;
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
    // The converted point; empty whenever a step fails. A code the
    // coordinate services do not know adds one export error for the node.
    QString DoTransform_Coord(const TCallParam& ACallParam);
};

#define TYClass_XML_TransformItem_ColorSEP3_ITEMS(X)                                                         \
    X(ENUM, 1, TY_PropertyByte, TSEP3ColorTarget, Target, SetTarget, "Target")                               \
    X(VALUE, 2, TY_PropertyString, String, KeyListDescriptor, SetKeyListDescriptor, "KeyListDescriptor")

class TYClass_XML_TransformItem_ColorSEP3 : public TYClass_XML_TransformSettings {
    QUARVO_CLASS(TYClass_XML_TransformItem_ColorSEP3, TYClass_XML_TransformSettings)
    QUARVO_ITEMS(TYClass_XML_TransformItem_ColorSEP3)
    void InitProperties() override;
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
};

#define TYClass_XML_TransformItem_GeneseSEP3_ITEMS(X)                                                        \
    X(VALUE, 1, TY_PropertyString, String, KeyListDescriptor, SetKeyListDescriptor, "KeyListDescriptor")

class TYClass_XML_TransformItem_GeneseSEP3 : public TYClass_XML_TransformSettings {
    QUARVO_CLASS(TYClass_XML_TransformItem_GeneseSEP3, TYClass_XML_TransformSettings)
    QUARVO_ITEMS(TYClass_XML_TransformItem_GeneseSEP3)
    void InitProperties() override;
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
};

#define TYClass_XML_TransformItem_WKTCoords_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, MacroText, SetMacroText, "MacroText")

class TYClass_XML_TransformItem_WKTCoords : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformItem_WKTCoords, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformItem_WKTCoords)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_XML_TransformItem_TreeMatch_ITEMS(X)                                                         \
    X(VALUE, 1, TY_PropertyString, String, MacroText, SetMacroText, "MacroText")                             \
    X(VALUE, 2, TY_PropertyString, String, Separator, SetSeparator, "Separator")                             \
    X(VALUE, 3, TY_PropertyString, String, DicDescriptor, SetDicDescriptor, "DicDescriptor")                 \
    X(VALUE, 4, TY_PropertyString, String, KeyListDescriptor, SetKeyListDescriptor, "KeyListDescriptor")

// The common parent of codes in a dictionary tree.
class TYClass_XML_TransformItem_TreeMatch : public TYClass_XML_TransformSettings {
    QUARVO_CLASS(TYClass_XML_TransformItem_TreeMatch, TYClass_XML_TransformSettings)
    QUARVO_ITEMS(TYClass_XML_TransformItem_TreeMatch)
    void InitProperties() override;
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
    QString DoTreeMatch(const TCallParam& ACallParam);
    // The first ancestor name of the first code that is also an ancestor of
    // the second; codes after the second are not used.
    QString GetSameParent(const TYClass_Dictionary& ADictionary, const QStringList& AInputKeyList) const;
    // The loaded dictionary of DicDescriptor, else the one loaded from its
    // file: 8506 when none can be had, 8507 when it has no code tree.
    TYClass_Dictionary* GetTreeDictionary() const;
    // Reads the runtime list and, with DoRaiseExceptions, asks the tree once
    // so that its errors appear before the export starts.
    void PrepareTransformItem(bool DoRaiseExceptions);
    // "name [descriptor]" of every registered dictionary that has a code
    // tree; a dictionary loaded only for the question is unloaded again.
    static void LoadPossibleDictionaries(QStringList& AList);
};
// ---- The transform item -------------------------------------------------------------------

#define TYClass_XML_TransformItem_ITEMS(X)                                                                   \
    X(ENUM, 1, TY_PropertyByte, TTransformItemType, TransformType, SetTransformType, "TransformType")        \
    X(CHILD, 2, TYClass_XML_TransformItem_Table, XML_TransformItem_Table, "XML_TransformItem_Table")         \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseForExport, SetUseForExport, "UseForExport")                     \
    X(CHILD, 4, TYClass_XML_TransformItem_SLQ, XML_TransformItem_SLQ, "XML_TransformItem_SLQ")               \
    X(CHILD, 5, TYClass_XML_TransformItem_Simple, XML_TransformItem_Simple, "XML_TransformItem_Simple")      \
    X(CHILD, 6, TYClass_XML_TransformItem_Macro, XML_TransformItem_Macro, "XML_TransformItem_Macro")         \
    X(CHILD, 7, TYClass_XML_TransformItem_Coord, XML_TransformItem_Coord, "XML_TransformItem_Coord")         \
    X(CHILD, 8, TYClass_XML_TransformItem_ColorSEP3, XML_TransformItem_ColorSEP3,                            \
      "XML_TransformItem_ColorSEP3")                                                                         \
    X(CHILD, 9, TYClass_XML_TransformItem_GeneseSEP3, XML_TransformItem_GeneseSEP3,                          \
      "XML_TransformItem_GeneseSEP3")                                                                        \
    X(CHILD, 10, TYClass_XML_TransformItem_WKTCoords, XML_TransformItem_WKTCoords,                           \
      "XML_TransformItem_WKTCoords")                                                                         \
    X(CHILD, 11, TYClass_XML_TransformItem_TreeMatch, XML_TransformItem_TreeMatch,                           \
      "XML_TransformItem_TreeMatch")

class TYClass_XML_TransformItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_TransformItem, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TransformItem)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    // The settings of the kind in use (for the kinds that have settings).
    void TreeViewUI_CreateChildNodes() override;
    QList<TY_Quarvo*> TreeChildren() const;

    TTransformItemType GetTransformType() const { return TransformType(); }
    // The document and its loaded object, or none outside a document.
    TYClass_XML_Document* Document() const;
    TYClass_QuarvoObject* LocObj() const;
    // The node (or the attribute's node) that holds the item.
    TYClass_XML_Node* OwnerNode() const;

    // The shared macro evaluation: empty when the condition is false, else
    // the macro text translated against the record (when there is one) and
    // then against the object's general data. A condition that cannot be
    // computed without an on-error result raises.
    QString InternalTransform_Macro(const QString& AMacroText, const QString& ACondition,
                                    const TCallParam& ACallParam) const;
    // Step 3 alone: the translation without condition.
    QString TranslateMacro(const QString& AMacroText, const TCallParam& ACallParam) const;
    QString DoTransform_Simple(const TCallParam& ACallParam);
    QString DoTransform_SingleLayerQuery(const TCallParam& ACallParam);
    QString DoTransform_Macro(const TCallParam& ACallParam);
    QString DoTransform_WKTCoords(const TCallParam& ACallParam);
    // Empties the settings of the kinds not in use. The engine calls it on
    // its own copy of a template, never on the stored configuration.
    void OptimizeMemory();
    // The field names that a condition or macro of this item can use.
    void GetPossibleFieldNames(QStringList& AList) const;
};

// ---- Attributes and nodes ---------------------------------------------------------------

#define TYClass_XML_Attribute_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 2, TY_PropertyString, String, Content, SetContent, "Content")                                   \
    X(CHILD, 3, TYClass_XML_TransformItem, TransformItem, "TransformItem")

class TYClass_XML_Attribute : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_Attribute, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_Attribute)
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    qint32 GetImageIndex() const override { return 265; }
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_XML_Attributes_ITEMS(X) X(COLLECTION, TYClass_XML_Attribute, "Items")

class TYClass_XML_Attributes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_Attributes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_Attributes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 264; }
    TYClass_XML_Attribute* Attribute(int Index) const { return At<TYClass_XML_Attribute>(Index); }
};

#define TYClass_XML_Nodes_ITEMS(X) X(COLLECTION, TYClass_XML_Node, "Items")

class TYClass_XML_Nodes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_Nodes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_Nodes)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    qint32 GetImageIndex() const override { return 275; }
    TYClass_XML_Node* Node(int Index) const;
};

#define TYClass_XML_Node_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyString, String, TagName, SetTagName, "TagName")                                   \
    X(VALUE, 2, TY_PropertyString, String, NodeText, SetNodeText, "NodeText")                                \
    X(CHILD, 3, TYClass_XML_Attributes, XML_Attributes, "XML_Attributes")                                    \
    X(CHILD, 4, TYClass_XML_Nodes, XML_Nodes, "XML_Nodes")                                                   \
    X(CHILD, 5, TYClass_XML_TransformItem, XML_TransformItem, "XML_TransformItem")

class TYClass_XML_Node : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_Node, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_Node)
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    // No tag name: 5726; a name XML does not allow: 5726 as well, so that the
    // template never writes an element a reader refuses.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
    void TYStoreXML(TQuarvoXmlNode& ParentNode, TQuarvoXmlNode& Node) override;
    // Its transform item, its attributes, then each sub-node.
    void TreeViewUI_CreateChildNodes() override;
    QList<TY_Quarvo*> TreeChildren() const;

    TTransformItemType Kind() const { return XML_TransformItem()->TransformType(); }
    TYClass_XML_Node* ParentNode() const;
    TYClass_XML_Document* Document() const;
    TYClass_QuarvoObject* LocObj() const;
    TRelationType GetRelationType() const;
    bool Deleted() const { return FDeleted; }
    bool Transformed() const { return FTransformed; }
    int SubNodeCount() const { return XML_Nodes()->Count(); }
    TYClass_XML_Node* SubNode(int Index) const { return XML_Nodes()->Node(Index); }
    TYClass_XML_Node* AddSubNode(const QString& ATagName);
    TYClass_XML_Attribute* AddAttribute(const QString& AName, const QString& AContent = QString());
    // Sets the content of the first attribute of that name, appended first
    // when there is none.
    void SetAttributContent(const QString& AAttributeName, const QString& AContent);

    // ---- The run ----
    void PrepareTransformItems(bool DoRaiseExceptions);
    void TransformStructure(const TCallParam& ACallParam);
    void TransformSubStructures(const TCallParam& ACallParam);
    void TransformSelf(const TCallParam& ACallParam);
    void TransformSubNodes(const TCallParam& ACallParam);
    void TransformAttributes(const TCallParam& ACallParam);
    // Takes the node out of its parent's sub-nodes and hands it to the
    // document; false without a parent node or a document.
    bool RemoveNode();
    void OptimizeMemory();
    // A copy of the node with the kind Transform_Nothing: the copies a
    // generator makes do not repeat again.
    QuarvoPtr<TYClass_XML_Node> CreateRunCopy() const;

private:
    bool TableStep(const TCallParam& P);
    void RepeatNode(const TCallParam& P, const TYClass_Table& T, bool RemoveFirst);
    void RepeatSubNodes(const TCallParam& P, const TYClass_Table& T);
    void RunNodeRoutine(const TCallParam& P);
    void LithoSEP3(const TCallParam& P);
    void ColorSEP3(const TCallParam& P);
    void GeneseSEP3(const TCallParam& P);
    void LithoVelmark(const TCallParam& P);
    void LayerGenerator(const TCallParam& P);
    void GenerateLayers(const TCallParam& P, const TYClass_Table& T);
    void SubLayerGenerator(const TCallParam& P);
    void PiezoGenerator(const TCallParam& P);
    void PiezoRows(const TCallParam& P);
    bool FAttributesFinished = false;
    bool FTransformed = false;
    bool FDeleted = false;
};

// ---- Key-list configuration ---------------------------------------------------------------

#define TYClass_XML_KeyListConfig_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, PathString, DBFileName, SetDBFileName, "DBFileName")                      \
    X(VALUE, 2, TY_PropertyString, String, KeyTableName, SetKeyTableName, "KeyTableName")                    \
    X(VALUE, 3, TY_PropertyString, String, Fld_SourceKey, SetFld_SourceKey, "Fld_SourceKey")                 \
    X(VALUE, 4, TY_PropertyString, String, Fld_DestKey, SetFld_DestKey, "Fld_DestKey")                       \
    X(VALUE, 5, TY_PropertyString, String, Fld_ListDescriptor, SetFld_ListDescriptor, "Fld_ListDescriptor")

// One row of a key list as the database gives it.
struct TXmlKeyPair {
    QString Source;
    QString Dest;
};
// Reads the rows of one key list: SELECT source, dest FROM table WHERE
// listfield = descriptor, with the identifiers quoted by the database's
// dialect and the descriptor bound. Raises on a failing read. The default
// opens DBFileName read-only as an MS Access database through ODBC.
using TXmlKeyListReader = std::function<std::vector<TXmlKeyPair>(
    const QString& ADBFileName, const QString& ATable, const QString& ASourceField, const QString& ADestField,
    const QString& AListField, const QString& ADescriptor)>;

class TYClass_XML_KeyListConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_KeyListConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_KeyListConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 25; }

    // Fills the list with the key list of that descriptor, sorted by source
    // key. Errors are raised only with DoRaiseExceptions: 3692 for a missing
    // file, 8288 for a missing setting, the reader's error with 8289.
    void PrepareRuntimeNodes(TYClass_XML_TransformNodes& ATransformNodeCollection,
                             const QString& AKeyListDescriptor, bool DoRaiseExceptions);
    // The reader in use (the tests put one of their own).
    static void SetKeyListReader(TXmlKeyListReader AReader);
    // The tables of the key-list database; with ReloadDatabase read again
    // from DBFileName (when the file exists) through a temporary read-only
    // connection, else the names read last.
    void GetTableNames(QStringList& AList, bool ReloadDatabase);

private:
    QStringList FTableNames;
};

// ---- Export errors -------------------------------------------------------------------------

#define TYClass_XML_ExportError_ITEMS(X)                                                                     \
    X(ENUM, 1, TY_PropertyByte, TExportErrorType, ErrorType, SetErrorType, "ErrorType")                      \
    X(VALUE, 2, TY_PropertyString, String, NodeName, SetNodeName, "NodeName")                                \
    X(VALUE, 3, TY_PropertyString, String, Description, SetDescription, "Description")

class TYClass_XML_ExportError : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_ExportError, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_ExportError)
    void InitProperties() override;
    QString GetUserClassName() const override { return Description(); }
};

#define TYClass_XML_ExportErrorList_ITEMS(X) X(COLLECTION, TYClass_XML_ExportError, "Items")

class TYClass_XML_ExportErrorList : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XML_ExportErrorList, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_ExportErrorList)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_XML_ExportError* Error(int Index) const { return At<TYClass_XML_ExportError>(Index); }
};

// ---- Documents ------------------------------------------------------------------------------

#define TYClass_XML_Document_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_XML_Node, RootNode, "RootNode")                                                      \
    X(VALUE, 2, TY_PropertyString, String, DisplayName, SetDisplayName, "DisplayName")                       \
    X(VALUE, 3, TY_PropertyString, String, OTDescriptor, SetOTDescriptor, "OTDescriptor")                    \
    X(VALUE, 4, TY_PropertyString, String, Description, SetDescription, "Description")                       \
    X(CHILD, 5, TYClass_XML_KeyListConfig, KeyListConfig, "KeyListConfig")                                   \
    X(VALUE, 7, TY_PropertyString, PathString, PostProcXSLT, SetPostProcXSLT, "PostProcXSLT")                \
    X(VALUE, 8, TY_PropertyString, String, DefaultFileExtension, SetDefaultFileExtension,                    \
      "DefaultFileExtension")                                                                                \
    X(VALUE, 9, TY_PropertyByte, Boolean, WriteBOM, SetWriteBOM, "WriteBOM")

class TYClass_XML_Document : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_XML_Document, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_Document)
    void InitProperties() override;
    void InitRuntime() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return DisplayName(); }
    qint32 GetImageIndex() const override { return 263; }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    void TYStoreXML(TQuarvoXmlNode& ParentNode, TQuarvoXmlNode& Node) override;
    // The frames show the key lists read from the key-list database.
    void BeforeConnectFrame() override { PrepareDocument(false, FDatabase); }
    // The key-list settings, then the root node.
    void TreeViewUI_CreateChildNodes() override;
    QList<TY_Quarvo*> TreeChildren() const { return {KeyListConfig(), RootNode()}; }

    TYClass_XML_Node* GetRootNode() const { return RootNode(); }
    TYClass_XML_KeyListConfig* GetKeyListConfig() const { return KeyListConfig(); }
    TYClass_QuarvoObject* LocObj() const { return FLocObj.get(); }
    TYClass_XML_ExportErrorList* ExportErrors() const { return FErrors.get(); }
    bool HasError() const { return FErrors->Count() > 0; }
    TYClass_Database* Database() const { return FDatabase; }
    TLTO_CalculatedLocTypeVars* CalcVars() const { return FCalcVars.get(); }

    // Sets Database and prepares the transform items of the whole tree.
    void PrepareDocument(bool DoRaiseExceptions, TYClass_Database* ADatabase);
    // The run over LocObj: structure phase, then self phase.
    void RunTransformation();
    void RegisterNeededTableType(int ATableType);
    void RegisterNeededExternalTable(const QString& AExternalTablename);
    void AddExportError(TExportErrorType AErrorType, const QString& ANodeName, const QString& ADescription);
    // A new text list, owned by the caller.
    std::unique_ptr<QStringList> CreateSummaryErrorReport() const;
    // The calculated variables with SYSDATE (11) and SYSTIME (12) of ANow.
    void InitCalcVars(const QDateTime& ANow);
    void FreeCalcVarsAndFireFinishEvent();
    void AddNodeToFreeList(QuarvoPtr<TYClass_XML_Node> ANode);
    // The output document of the run (after RunTransformation).
    QByteArray SaveOutputBytes();

    // Run-time fields.
    TLTO_TabSet TabsetToLoad;
    QStringList ExternalTableNames;
    std::function<void(TYClass_XML_Document*)> OnTransformationFinished;
    TY_Quarvo* QueryResultSource = nullptr;  // not owned
    QString OutFileName;
    int RowNumber = -1;
    // The clock of a run; the tests put a fixed one.
    std::function<QDateTime()> Clock;

private:
    void LoadExternalTables();
    QuarvoPtr<TYClass_QuarvoObject> FLocObj;
    QuarvoPtr<TYClass_XML_ExportErrorList> FErrors;
    std::unique_ptr<TLTO_CalculatedLocTypeVars> FCalcVars;
    std::vector<QuarvoPtr<TYClass_XML_Node>> FFreeList;
    TYClass_Database* FDatabase = nullptr;  // not owned
};

#define TYClass_XML_Documents_ITEMS(X) X(COLLECTION, TYClass_XML_Document, "Items")

class TYClass_XML_Documents : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_XML_Documents, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_Documents)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 270; }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    TYClass_XML_Document* Document(int Index) const { return At<TYClass_XML_Document>(Index); }
    // The template of that DisplayName, or null.
    TYClass_XML_Document* FindDocument(const QString& ADisplayName) const;
    // A new template loaded from a ".YXT" file, named after the file.
    TYClass_XML_Document* ImportDocumentFile(const QString& AFileName);
};

#define TYClass_XML_TemplateConfig_ITEMS(X) X(CHILD, 1, TYClass_XML_Documents, XML_Documents, "XML_Documents")

class TYClass_XML_TemplateConfig : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_XML_TemplateConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_XML_TemplateConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // A version-1 stream keeps its texts as 8-bit strings of the system code
    // page; the wide mode comes back also when the load fails.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    TYClass_XML_Documents* GetXML_Documents() const { return XML_Documents(); }
};

// The stream identifiers.
inline constexpr const char* kXmlTemplateConfigStreamID = "Quarvo20-QuarvoXMLTemplateConfiguration";
inline constexpr const char* kXmlDocumentTemplateStreamID = "Quarvo20-QuarvoXMLDocumentTemplate";

// The characters XML 1.0 allows (tab, line feed, carriage return, U+0020 and
// above, surrogate pairs; not U+FFFE/U+FFFF); the others are left out, and
// the result tells whether any was.
bool XmlFilterText(const QString& AText, QString& AFiltered);
// Percentages of a SEP3 lithology: secondary parts 100 / (AH * 1.2 + AN) *
// weight / 5, main parts (100 - the rounded secondary sum) / AH, each
// rounded to two decimals half to even. Raises the internal error 5253/210111
// when there is no part to share by.
void XmlLithoPercentages(int AMainCount, const std::vector<double>& ASecondaryWeights, double& AMainPercent,
                         std::vector<double>& ASecondaryPercents);
// Rounds to two decimals, ties to the even neighbour (0.125 gives 0.12).
double XmlRoundHalfEven2(double AValue);
