// The data-type comparison before measurements are copied into another
// database: how the differences are counted, what "Proceed" makes of the
// user's choices, and the list saved as CSV. The dialog shows these; the
// rules live here so that they hold without a window.
#pragma once

#include "model/measurements/model/TYClass_MeasurementDataTypeDiff.h"

#include <QChar>
#include <QString>
#include <array>

// Differences per type, in the order of TMeasurementDataTypeDiffType.
struct TDataTypeDiffCounts {
    std::array<int, 4> Counts{};
    int Missing() const { return Counts[measdtdt_DataTypeMissing]; }
    int MissingParameters() const { return Counts[measdtdt_ParameterMissing]; }
    int UnitDiffs() const { return Counts[measdtdt_ParameterUnitDiff]; }
    int NameDiffs() const { return Counts[measdtdt_ParameterLongNameDiff]; }
    // Measurements with other units are never copied: no way on.
    bool CanProceed() const { return UnitDiffs() == 0; }
};
TDataTypeDiffCounts CountDataTypeDiffs(const TYClass_MeasurementDataTypeDiffs& ADiffs);
// The image of a row by its type (122, 110, 93, 420).
qint32 DataTypeDiffImage(TMeasurementDataTypeDiffType AType);

// "Proceed": the add options from the choices. ADataLost tells whether
// missing data types or parameters will not be added (the dialog then asks).
quint32 ApplyDataTypeDiffChoices(const TDataTypeDiffCounts& ACounts, quint32 AOptions, bool AAddDataTypes,
                                 bool AAddParameters, bool ASkipEmptyDataTypes, bool& ADataLost);

// The list separator: ";" where the decimal separator is ",", else ",".
QChar DataTypeDiffsListSeparator(QChar ADecimalSeparator);
// One line per difference (description, parameter, data type); a field
// holding the separator, a quote or a line break is quoted, its quotes doubled.
QString DataTypeDiffsCsv(const TYClass_MeasurementDataTypeDiffs& ADiffs, QChar ASeparator);
