// What the document's data-sequence series and area classification need of
// a chart element (YLOT_DrawYDChart), which comes with the charts and
// offers it itself; a chart element without it calculates nothing.
#pragma once

#include <QString>

class TYClass_QuarvoObject;
class TYClass_Record;

class IQuarvoChartCalculation {
public:
    virtual ~IQuarvoChartCalculation() = default;
    // The object's data-sequence series from the chart's design lines;
    // whether the chart calculated.
    virtual bool CalculateDataSequence(TYClass_QuarvoObject& Object) = 0;
    // The name of the design area that holds the record's diagram point;
    // empty when none does.
    virtual QString CALC_AreaClassification(const TYClass_Record& Record) = 0;
};
