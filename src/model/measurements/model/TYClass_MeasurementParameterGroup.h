// The named groups that hold the parameters (field definitions) of a
// measurement data type, and the operations over all parameters of one data
// type that visit the groups in order.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_LocalizeStrings;

// StoredDisplayName: the display name of older files, moved into the
// localized names after loading.
// MeasurementGroupOptions: bit 0 IsVisible.
#define TYClass_MeasurementParameterGroup_ITEMS(X)                                                           \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, StoredDisplayName, SetStoredDisplayName, "DisplayName")           \
    X(VALUE, 3, TY_PropertyWord32, Word32, MeasurementGroupOptions, SetMeasurementGroupOptions,              \
      "MeasurementGroupOptions")                                                                             \
    X(CHILD, 5, TYClass_FieldDefs, ParamDefs, "ParamDefs")                                                   \
    X(CHILD, 6, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")

class TYClass_MeasurementParameterGroup : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementParameterGroup, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementParameterGroup)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 381; }
    // Adding, inserting and deleting elements.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    QString Compare_GetDescriptor() const override { return Descriptor().toUpper(); }

    QString DisplayNameCLDefault() const;
    QString DisplayNameIPLocalized() const;
    bool IsVisible() const { return GetItemOption(QIdent::MeasurementGroupOptions, 0); }
    void SetIsVisible(bool Value) { SetItemOption(QIdent::MeasurementGroupOptions, 0, Value); }
    TYClass_FieldDef* Param(int Index) const;
    int ParamCount() const;
    // The first message of the validity rules (6933, 5691, 5685); empty when valid.
    QString ValidityMessage() const;
};

#define TYClass_MeasurementParameterGroups_ITEMS(X) X(COLLECTION, TYClass_MeasurementParameterGroup, "")

class TYClass_MeasurementParameterGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementParameterGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementParameterGroups)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 132; }
    // 8505; 8630 inside a database.
    qint32 GetHelpClassID(int ReferenzType) const override;
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // Inside a database only up and down; outside it in system-edit mode
    // add, delete, up and down; else none.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    // None inside a database.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // Children only while the groups carry comparison data.
    bool GetTreeViewUI_NodeHasChildren() const override;
    void TreeViewUI_CreateChildNodes() override;

    TYClass_MeasurementParameterGroup* Group(int Index) const;
    TYClass_MeasurementParameterGroup* GROUPS_FindGroup(const QString& ADescriptor) const;
    TYClass_MeasurementParameterGroup* GROUPS_FindGroupByFieldName(const QString& AFieldName) const;
    void GROUPS_RemoveEmptyGroups();
    void MESPARAM_DeleteParamByFieldName(const QString& AFieldName);
    TYClass_FieldDef* MESPARAM_FindFieldDefByParamID(quint32 AID) const;
    void MESPARAM_GetParameters(TYClass_FieldDefs* AFieldDefs) const;
    void MESPARAM_ResetValueCount();
    // Some parameter has not counted its values (among AOptional only, when given).
    bool MESPARAM_WithoutValueCount(const TYClass_FieldDefs* AOptional = nullptr) const;
    bool MESPARAM_HasTimeStampParameter() const;
    void MESPARAM_ReduceOnFieldList(const QStringList& AFieldList);
    // Frees the parameters without the named extra property / whose names
    // the field list lacks, then the groups left empty.
    void MESPARAM_ReduceOnProperty(const QString& AProperty);
    void MESPARAM_ReduceOnFieldDefs(const TYClass_FieldDefs* AFieldDefs);
    // Every parameter's state index := AValue; the number of parameters whose
    // state index is AValue.
    void MESPARAM_SetStateIndexes(qint32 AValue);
    int MESPARAM_CountStateIndexes(qint32 AValue) const;
    // One line "field name [unit]" per parameter whose unit symbol the unit
    // catalogue does not know; their number (0 without a catalogue).
    int DetectUnknownUnitSymbols(QStringList& AProtocol) const;
    // Appends "field name,value" for every parameter with the property.
    void MESPARAM_GetByProperty(const QString& AProperty, QStringList& AList) const;
    void MESPARAM_ChangeDictionaryItemDescriptor(const QString& AOld, const QString& ANew);
    void DICT_GetList(QStringList& AList) const;
    quint32 PARAMID_GetHighest() const;
    void PARAMID_ClearAll();
    // Gives every parameter without ID the next value of one counter that
    // starts after ALastID and runs through all groups; returns the counter.
    quint32 PARAMID_Actualize(quint32 ALastID);
    bool IsInDataBase() const;
    // Whether the owning data type lets its frames edit; false without one.
    bool FRAME_CanEdit() const;
    // The number of parameters over all groups.
    int ParamCount() const;
    // The parameter at a position of the groups' concatenation; null outside.
    TYClass_FieldDef* ParamAt(int Index) const;
    // Calls F(group, field) for every parameter in group order.
    template <class F>
    void ForEachParam(F&& Fn) const
    {
        for (int g = 0; g < Count(); ++g)
            if (TYClass_MeasurementParameterGroup* group = Group(g))
                for (int i = 0; i < group->ParamCount(); ++i)
                    if (TYClass_FieldDef* f = group->Param(i)) Fn(*group, *f);
    }
};

// The key the database's parameter-group frame is registered under; never made.
class TYFrame_MeasurementParameterGroupsDB : public TYClass_MeasurementParameterGroups {
    QUARVO_CLASS(TYFrame_MeasurementParameterGroupsDB, TYClass_MeasurementParameterGroups)
};
