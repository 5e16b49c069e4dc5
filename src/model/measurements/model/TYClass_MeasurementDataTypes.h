// The list of measurement data types (the root list of a description, and
// the list inside a data type group), and the data type groups that make a
// data type's sub data types.
#pragma once

#include "core/TY_ObjectStream.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#define TYClass_MeasurementDataTypes_ITEMS(X) X(COLLECTION, TYClass_MeasurementDataType, "")

class TYClass_MeasurementDataTypes : public TY_Quarvo,
                                     public IQuarvoStream,
                                     public IQuarvoUnitSystemSettings {
    QUARVO_CLASS(TYClass_MeasurementDataTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataTypes)
    void InitProperties() override;
    // "Quarvo-MeasurementDataTypes" 1.1.0.0, no old class ID.
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 122; }
    // 8084; 8619 inside a database.
    qint32 GetHelpClassID(int ReferenzType) const override;
    // Inside a database no buttons and no name input, else a search panel;
    // GUIDs unique; hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // None inside a database.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // A data type added from the clipboard comes only when none of its
    // descriptor is here.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    TYClass_MeasurementDataType* DataType(int Index) const;
    // By descriptor, case-sensitive; null when none.
    TYClass_MeasurementDataType* FindDataType(const QString& ADescriptor) const;
    void ROOT_GetDataTypeNames(QStringList& AList) const;
    bool IsInDataBase() const;
    void FIXInvalidFieldDefGroup();
    // Whether copying the listed data types from ATarget would split a tree:
    // each listed descriptor that is a sub data type of one of these roots,
    // then each sub data type of the listed ATarget data types that is one
    // of these roots, every one followed by ","; empty when none would.
    QString HasRootChildError(const QStringList& ADescriptors,
                              const TYClass_MeasurementDataTypes* ATarget) const;
    QString HasRootChildError(const QString& ADescriptor, const TYClass_MeasurementDataTypes* ATarget) const;
    // Under AParent a node "Comparison lists" (4070), below it each data type
    // that has list groups, its groups and their lists as
    // "list   [%LCVALUE:group#list]", the name layouts refer to a list's
    // values by; image 131, each node carrying its object. Returns the root.
    TYClass_QuarvoTreeNode* COMPLISTS_BuildParameters(TYClass_QuarvoTree* ATree,
                                                      TYClass_QuarvoTreeNode* AParent = nullptr) const;

    // COMPLEX_CheckBasicDataTypeDefs of every root data type.
    void COMPLEX_CheckBasicDataTypeDefs();
    // Every data type of every tree prepares its parameters for graphics.
    void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);
    bool HasUnitSystem(const QString& AGUID) const override;
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) override;
    void RemoveUnitSystem(const QString& AGUID) override;
};

// NotUsedDescriptor: carried, not interpreted.
#define TYClass_MeasurementDataTypeGroup_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyString, String, GUID, SetGUID, "GUID")                                            \
    X(VALUE, 2, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(VALUE, 3, TY_PropertyString, String, NotUsedDescriptor, SetNotUsedDescriptor, "NotUsedDescriptor")     \
    X(CHILD, 4, TYClass_MeasurementDataTypes, MeasurementDataTypes, "MeasurementDataTypes")

class TYClass_MeasurementDataTypeGroup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementDataTypeGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataTypeGroup)
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    // Renames the group.
    void SetUserClassName(const QString& AName) override { SetName(AName); }
    qint32 GetImageIndex() const override { return 404; }
    TY_Quarvo* NamedCollectionItems() const override;
    // Its data types.
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override;
    // Only inside a system description.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
};

#define TYClass_MeasurementDataTypeGroups_ITEMS(X) X(COLLECTION, TYClass_MeasurementDataTypeGroup, "")

class TYClass_MeasurementDataTypeGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementDataTypeGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataTypeGroups)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 403; }
    void InitHelp() override;
    // The buttons (without the work button) only inside a system
    // description in system-edit mode, else hidden; hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // Only inside a system description.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TYClass_MeasurementDataTypeGroup* Group(int Index) const;
};

// The key the database's data-type list frame is registered under; never made.
class TYFrame_MeasurementDataTypesDB : public TYClass_MeasurementDataTypes {
    QUARVO_CLASS(TYFrame_MeasurementDataTypesDB, TYClass_MeasurementDataTypes)
};

template <class F>
bool TYClass_MeasurementDataType::ForEachInTree(F&& Fn)
{
    if (!Fn(*this)) return false;
    TYClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    for (int g = 0; g < groups->Count(); ++g) {
        TYClass_MeasurementDataTypeGroup* group = groups->Group(g);
        if (!group) continue;
        TYClass_MeasurementDataTypes* types = group->MeasurementDataTypes();
        for (int i = 0; i < types->Count(); ++i)
            if (TYClass_MeasurementDataType* sub = types->DataType(i))
                if (!sub->ForEachInTree(Fn)) return false;
    }
    return true;
}
