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

// Items of any registered class.
class TYClass_QuarvoCollection : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoCollection, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // No clipboard operations.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    qint32 GetImageIndex() const override { return 58; }

    // One TYClass_String item per line.
    void BuildStringCollection(const QStringList& Items);
};

class TYClass_TreeNodeData : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TreeNodeData, TY_Quarvo)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // Name followed directly by Descriptor, as text.
    TY_Variant GetSortValue() const override;

    QString GetName() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString GetDescriptor() const { return GetPVString(2); }
    void SetDescriptor(const QString& Value) { SetPVString(2, Value); }
    QString GetMesUnit() const { return GetPVString(3); }
    void SetMesUnit(const QString& Value) { SetPVString(3, Value); }
    QString GetSymbolCAS() const { return GetPVString(4); }
    void SetSymbolCAS(const QString& Value) { SetPVString(4, Value); }
    qint32 GetNodeImageIndex() const { return GetPVInt32(5); }
    void SetNodeImageIndex(qint32 Value) { SetPVInt32(5, Value); }
    // A field definition; not stored, not owned.
    void* FieldDef() const { return FFieldDef; }
    void SetFieldDef(void* Value) { FFieldDef = Value; }

    // A node under AParentNode showing Name and Descriptor with the image,
    // FieldDef as its data and a copy of this item as its extra data.
    TYClass_QuarvoTreeNode* AddToTree(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* AParentNode) const;

private:
    void* FFieldDef = nullptr;
};

class TYClass_TreeNodeDatas : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TreeNodeDatas, TY_Quarvo)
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

class TYClass_CopyGUIDsDiff : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CopyGUIDsDiff, TY_Quarvo)
    void InitProperties() override;
    void InitRuntime() override;
    void AfterTGLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    QString GetUserClassName() const override { return GetGUID(); }
    // 97 for rows named by their long name (TypeObject 1), else 99.
    qint32 GetImageIndex() const override { return GetTypeObject() == 1 ? 97 : 99; }

    quint8 GetTypeObject() const { return GetPVByte(1); }
    void SetTypeObject(quint8 Value) { SetPVByte(1, Value); }
    QString GetGUID() const { return GetPVString(2); }
    void SetGUID(const QString& Value) { SetPVString(2, Value); }
    QString GetSourceName() const { return GetPVString(3); }
    void SetSourceName(const QString& Value) { SetPVString(3, Value); }
    QString GetDestName() const { return GetPVString(4); }
    void SetDestName(const QString& Value) { SetPVString(4, Value); }
    // Not stored; false after creation and loading.
    bool IsEqualGUID() const { return FIsEqualGUID; }
    void SetIsEqualGUID(bool Value) { FIsEqualGUID = Value; }

private:
    bool FIsEqualGUID = false;
};

class TYClass_CopyGUIDsDiffs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_CopyGUIDsDiffs, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

// The storage formats of a data set.
enum TFDStorageFormat : quint8 { sfAuto, sfXML, sfBinary, sfJSON };

// A stored data set: its content is the text of a storage format of the
// database layer, kept exactly as it was given (this class reads none of it).
class TYClass_QuarvoDataset : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoDataset, TY_Quarvo)
    void InitProperties() override;

    QString GetDescriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    TFDStorageFormat GetDataFormat() const { return TFDStorageFormat(GetPVByte(2)); }
    void SetDataFormat(TFDStorageFormat Value) { SetPVByte(2, quint8(Value)); }
    QString GetTable() const { return GetPVString(3); }
    void SetTable(const QString& Value) { SetPVString(3, Value); }
};

class TYClass_QuarvoDatasets : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoDatasets, TY_Quarvo)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
};

class TYClass_QuarvoDataContainer : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QuarvoDataContainer, TY_Quarvo)
    void InitProperties() override;

    TYClass_QuarvoDatasets* QuarvoDatasets() const;
};

// ---- Registration -------------------------------------------------------------------------

// Binds the value lists and small records to their class IDs.
void RegisterQuarvoValueListClasses();
// Adds that routine to the core group of the start-up's registration
// (RegisterQuarvoCoreClasses); the start-up calls it before that runs.
void AddQuarvoValueListClassRegistration();
