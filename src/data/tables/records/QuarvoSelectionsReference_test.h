// The preparation of record selections before it became one pass per kind
// of special operator (QuarvoSelectionsReference_test.cpp).
#pragma once

#include "data/tables/records/QuarvoSelections.h"

namespace SelectionsReference {

void PrepareRecordSelection(const TYClass_FieldDefs* Fields, TQuarvoFieldType CellType,
                            const QString& Condition, QString& PreparedText, int_OpParams& Elements);

}  // namespace SelectionsReference
