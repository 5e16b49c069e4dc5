// The investigation types (kinds of measuring point) of a measurement
// description and the data types each allows.
#pragma once

#include "core/TY_Quarvo.h"

#include <QStringList>

class TYClass_LocalizeStrings;
class TYClass_StringList;
class TYClass_MeasurementDescription;
class TYClass_MeasurementDataType;

enum TMesPointRegType : quint8 { mprt_Unknown, mprt_LocReg, mprt_FilReg, mprt_PrbReg };

// Options: the registry type (1, 2 or 3).
// DataTypes: the descriptors of the allowed data types.
#define TYClass_MeasurementInvType_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, Descriptor, SetDescriptor, "Descriptor")                          \
    X(VALUE, 2, TY_PropertyString, String, StoredDisplayName, SetStoredDisplayName, "DisplayName")           \
    X(VALUE, 3, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(CHILD, 4, TYClass_StringList, DataTypes, "DataTypes")                                                  \
    X(CHILD, 5, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")

class TYClass_MeasurementInvType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementInvType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementInvType)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    QString Compare_GetDescriptor() const override { return Descriptor(); }

    QString DisplayNameCLDefault() const;
    TMesPointRegType GetRegTyp() const;
    qint32 GetImageIndex() const override;
    // False for an empty descriptor; case-sensitive.
    bool HasDataType(const QString& ADescriptor) const;
    void RemoveDataType(const QString& ADescriptor);
    // Drops the listed descriptors that name no data type of the owning
    // description (complex search); nothing without one.
    void RemoveUselessDataTypes();
    // After a rename: the object-type structure registered for the old
    // descriptor takes the new one.
    void ChangesToTableStructure(const QString& AOldDescriptor);
};

// The object-type table type of a registry: 1, 8, 9, else 0.
qint32 MesPointRegTabType(TMesPointRegType ARegType);

#define TYClass_MeasurementInvTypes_ITEMS(X) X(COLLECTION, TYClass_MeasurementInvType, "")

class TYClass_MeasurementInvTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementInvTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementInvTypes)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 226; }
    // The collection frame with a search panel.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_MeasurementInvType* InvType(int Index) const;
    // Ignoring case; null when none.
    TYClass_MeasurementInvType* FindInvType(const QString& ADescriptor) const;
    // Empty when missing.
    QString GetInvTypeName(const QString& AInvType) const;
    bool InvTypeHasDataType(const QString& AInvType, const QString& ADataType) const;
    // mprt_Unknown when missing.
    TMesPointRegType GetRegType(const QString& AInvType) const;
    qint32 GetRegTabType(const QString& AInvType) const;
    // Whether any investigation type allows the data type.
    bool HasDataType(const QString& ADataType) const;
    void INVTYPES_GetDescListForDatTyp(const QString& ADataType, QStringList& AList) const;
    // Each data type once, in the order first met.
    void INVTYPES_GetDatTypesForInvTypes(const QStringList& AInvTypes, QStringList& AList) const;
    // Clears the list; the data types when the type exists and ARegType is
    // mprt_Unknown or its own.
    void API_GetDataTypesForInvType(const QString& AInvType, QStringList& AList,
                                    TMesPointRegType ARegType) const;
    // Every type that allows the data type gets the listed descriptors it lacks.
    void CheckComplexDataTypes(const QString& ADataType, const QStringList& ADescriptors);
    // Takes the data type from each source type that allows it (a copy of the
    // source when this collection lacks it), then cleans that type's list.
    void UpdateInvTypes(const QString& ADataType, const TYClass_MeasurementInvTypes& ASource);
    // Removes the first entry (ignoring case) of each descriptor from every type.
    void DataTypeDeleted(const QStringList& ADescriptors);
    // Copies of system types that are listed, known there and missing here,
    // cleaned against this description; true when one still lists a data type.
    bool AddPossibleInvTypes(const QStringList& AList);
    void RemoveUselessInvTypes();
    void RemoveUselessDataTypes();
    void CheckRelations();
};

// One entry of the measurement editor's list of investigation types.
#define TYClass_MESEditInvType_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, InvTypeDesc, SetInvTypeDesc, "InvTypeDesc")                       \
    X(VALUE, 2, TY_PropertyString, String, InvTypeName, SetInvTypeName, "InvTypeName")                       \
    X(ENUM, 3, TY_PropertyByte, TMesPointRegType, InvTypeRegType, SetInvTypeRegType, "InvTypeRegType")       \
    X(VALUE, 4, TY_PropertyString, String, SampleTypeName, SetSampleTypeName, "SampleTypeName")              \
    X(VALUE, 5, TY_PropertyInt32, Int32, SampleTypeNumber, SetSampleTypeNumber, "SampleTypeNumber")

class TYClass_MESEditInvType : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MESEditInvType, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MESEditInvType)
    void InitProperties() override;
};

// A line of a list with the object it stands for (not owned).
using TMesTextObjectList = QList<QPair<QString, TY_Quarvo*>>;

#define TYClass_MESEditInvTypes_ITEMS(X) X(COLLECTION, TYClass_MESEditInvType, "")

class TYClass_MESEditInvTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MESEditInvTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MESEditInvTypes)
    void InitProperties() override;
    TYClass_MESEditInvType* Entry(int Index) const;
    // Clears the list and adds one line per entry; the index to preselect
    // from the last choice kept in the settings, 0 without a match, -1 for an
    // empty list.
    int BuildList(TMesTextObjectList& AList) const;
    TYClass_MESEditInvType* FindINVType(TMesPointRegType ARegType) const;
    TYClass_MESEditInvType* FindINVType(const QString& ADescriptor) const;
    QString FindINVTypeDesc(TMesPointRegType ARegType) const;
    bool HasInvType(const QString& ADescriptor) const { return FindINVType(ADescriptor) != nullptr; }
};
