// The investigation types (kinds of measuring point) of a measurement
// description and the data types each allows.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_LocalizeStrings;
class TYClass_StringList;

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
    // False for an empty descriptor; case-sensitive.
    bool HasDataType(const QString& ADescriptor) const;
    void RemoveDataType(const QString& ADescriptor);
};

#define TYClass_MeasurementInvTypes_ITEMS(X) X(COLLECTION, TYClass_MeasurementInvType, "")

class TYClass_MeasurementInvTypes : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementInvTypes, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementInvTypes)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 226; }
    TYClass_MeasurementInvType* InvType(int Index) const;
    // Ignoring case; null when none.
    TYClass_MeasurementInvType* FindInvType(const QString& ADescriptor) const;
};
