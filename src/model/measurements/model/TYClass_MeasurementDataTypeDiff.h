// The differences between a data type and the same data type of another
// description (a database's against the program's): missing data types and
// parameters, units that do not convert, field types that cannot take the
// other's data, and long names that differ.
#pragma once

#include "core/TY_Quarvo.h"

enum TMeasurementDataTypeDiffType : quint8 {
    measdtdt_DataTypeMissing = 0,
    measdtdt_ParameterMissing = 1,
    measdtdt_ParameterUnitDiff = 2,
    measdtdt_ParameterLongNameDiff = 3,
};

#define TYClass_MeasurementDataTypeDiff_ITEMS(X)                                                             \
    X(ENUM, 1, TY_PropertyByte, TMeasurementDataTypeDiffType, DataTypeDiffType, SetDataTypeDiffType,         \
      "DataTypeDiffType")                                                                                    \
    X(VALUE, 2, TY_PropertyString, String, DataTypeName, SetDataTypeName, "DataTypeName")                    \
    X(VALUE, 3, TY_PropertyString, String, SourceParameterName, SetSourceParameterName,                      \
      "SourceParameterName")                                                                                 \
    X(VALUE, 4, TY_PropertyString, String, DiffDescription, SetDiffDescription, "DiffDescription")

class TYClass_MeasurementDataTypeDiff : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementDataTypeDiff, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataTypeDiff)
    void InitProperties() override;
    TY_Variant GetSortValue() const override { return TY_Variant(SourceParameterName()); }
};

#define TYClass_MeasurementDataTypeDiffs_ITEMS(X) X(COLLECTION, TYClass_MeasurementDataTypeDiff, "")

class TYClass_MeasurementDataTypeDiffs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MeasurementDataTypeDiffs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MeasurementDataTypeDiffs)
    void InitProperties() override;
    TYClass_MeasurementDataTypeDiff* Diff(int Index) const;
    TYClass_MeasurementDataTypeDiff* AddDiff(TMeasurementDataTypeDiffType AType, const QString& ADataTypeName,
                                             const QString& ASourceParameterName,
                                             const QString& ADescription);
};
