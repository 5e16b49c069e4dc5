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
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 404; }
};

#define TYClass_MeasurementDataTypeGroups_ITEMS(X) X(COLLECTION, TYClass_MeasurementDataTypeGroup, "")

class TYClass_MeasurementDataTypeGroups : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementDataTypeGroups, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataTypeGroups)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 403; }
    TYClass_MeasurementDataTypeGroup* Group(int Index) const;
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
