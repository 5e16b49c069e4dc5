// Small persistent records and collections that carry data between other
// parts: a collection of objects of any class, the items parameter trees are
// built from, the GUID conflicts found when rows are copied between
// databases, and a container of stored data sets.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

class TYClass_QuarvoTree;
class TYClass_QuarvoTreeNode;
class TYClass_String;

// Items of any registered class; they are written with their class names.
#define TYClass_QuarvoCollection_ITEMS(X) X(COLLECTION, TY_Quarvo, "Item")

class TYClass_QuarvoCollection : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCollection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoCollection)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // No clipboard operations.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    qint32 GetImageIndex() const override { return 58; }

    // One TYClass_String item per line.
    void BuildStringCollection(const QStringList& Items);
};

#define TYClass_TreeNodeData_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, GetName, SetName, "Name")                                         \
    X(VALUE, 2, TY_PropertyString, String, GetDescriptor, SetDescriptor, "Descriptor")                       \
    X(VALUE, 3, TY_PropertyString, String, GetMesUnit, SetMesUnit, "MesUnit")                                \
    X(VALUE, 4, TY_PropertyString, String, GetSymbolCAS, SetSymbolCAS, "SymbolCAS")                          \
    X(VALUE, 5, TY_PropertyInt32, Int32, GetNodeImageIndex, SetNodeImageIndex, "ImageIndex")

class TYClass_TreeNodeData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TreeNodeData, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TreeNodeData)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // Name followed directly by Descriptor, as text.
    TY_Variant GetSortValue() const override;

    // A field definition; not stored, not owned.
    void* FieldDef() const { return FFieldDef; }
    void SetFieldDef(void* Value) { FFieldDef = Value; }

    // A node under AParentNode showing Name and Descriptor with the image,
    // FieldDef as its data and a copy of this item as its extra data.
    TYClass_QuarvoTreeNode* AddToTree(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParentNode) const;

private:
    void* FFieldDef = nullptr;
};

#define TYClass_TreeNodeDatas_ITEMS(X) X(COLLECTION, TYClass_TreeNodeData, "TreeNodeData")

class TYClass_TreeNodeDatas : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TreeNodeDatas, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TreeNodeDatas)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_TreeNodeData* AddFieldItem(const QString& AName, const QString& ADescriptor,
                                       const QString& AMesUnit, qint32 AImageIndex, void* AFieldDef);
    // Per line "name [descriptor]": the name is the trimmed text before the
    // first "[" (without one, the text before the first tab; without either,
    // the line right-trimmed), the descriptor the text inside the first pair
    // of brackets (empty without one).
    void AddNameDescList(const QStringList& AList, qint32 AImageIndex);
    // Every item under the same parent node, in order.
    void AddToTree(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParentNode) const;
};

#define TYClass_CopyGUIDsDiff_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Byte, GetTypeObject, SetTypeObject, "TypeObject")                           \
    X(VALUE, 2, TY_PropertyString, String, GetGUID, SetGUID, "GUID")                                         \
    X(VALUE, 3, TY_PropertyString, String, GetSourceName, SetSourceName, "SourceName")                       \
    X(VALUE, 4, TY_PropertyString, String, GetDestName, SetDestName, "DestName")

class TYClass_CopyGUIDsDiff : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CopyGUIDsDiff, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CopyGUIDsDiff)
    void InitProperties() override;
    void InitRuntime() override;
    void AfterTGLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return GetGUID(); }
    // 97 for rows named by their long name (TypeObject 1), else 99.
    qint32 GetImageIndex() const override { return GetTypeObject() == 1 ? 97 : 99; }

    // Not stored; false after creation and loading.
    bool IsEqualGUID() const { return FIsEqualGUID; }
    void SetIsEqualGUID(bool Value) { FIsEqualGUID = Value; }

private:
    bool FIsEqualGUID = false;
};

#define TYClass_CopyGUIDsDiffs_ITEMS(X) X(COLLECTION, TYClass_CopyGUIDsDiff, "CopyGUIDsDiff")

class TYClass_CopyGUIDsDiffs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CopyGUIDsDiffs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_CopyGUIDsDiffs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

// The storage formats of a data set.
enum TFDStorageFormat : quint8 { sfAuto, sfXML, sfBinary, sfJSON };

// A stored data set: its content is the text of a storage format of the
// database layer, kept exactly as it was given (this class reads none of it).
#define TYClass_QuarvoDataset_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, GetDescriptor, SetDescriptor, "Descriptor")                       \
    X(ENUM, 2, TY_PropertyByte, TFDStorageFormat, GetDataFormat, SetDataFormat, "DataFormat")                \
    X(VALUE, 3, TY_PropertyString, String, GetTable, SetTable, "Table")

class TYClass_QuarvoDataset : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoDataset, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoDataset)
    void InitProperties() override;
};

#define TYClass_QuarvoDatasets_ITEMS(X) X(COLLECTION, TYClass_QuarvoDataset, "QuarvoDataset")

class TYClass_QuarvoDatasets : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoDatasets, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoDatasets)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

#define TYClass_QuarvoDataContainer_ITEMS(X)                                                                 \
    X(CHILD, 1, TYClass_QuarvoDatasets, QuarvoDatasets, "QuarvoDatasets")

class TYClass_QuarvoDataContainer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoDataContainer, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QuarvoDataContainer)
    void InitProperties() override;
};

// ---- Registration -------------------------------------------------------------------------

// Binds the value lists and small records to their class IDs.
void RegisterQuarvoValueListClasses();
// Adds that routine to the core group of the start-up's registration
// (RegisterQuarvoCoreClasses); the start-up calls it before that runs.
void AddQuarvoValueListClassRegistration();
