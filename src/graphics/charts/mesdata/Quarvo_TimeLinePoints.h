// The time-value points of one time-line series from the linked
// measurements of an INVID or from a frame query's result, and the legend
// step every series builder ends with: the parameter placeholders of the
// legend macros filled from the formula's field, then the macros translated
// against the first source row.
#pragma once

#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/charts/model/Quarvo_ChartRecordFormula.h"

#include <QString>
#include <QStringList>

class TYClass_LegendMacros;
class TYClass_YQSingleQuery;

enum TTimeLineCalculationOption : quint8 {
    tlcop_NULLNumericToZero = 0,
    tlcop_SortResultByTime = 1,
    tlcop_AddSMPIDs = 2,
    tlcop_AddNULLValuePoints = 3,
};
using TTimeLineCalculationOptions = quint8;
constexpr TTimeLineCalculationOptions TimeLineOption(TTimeLineCalculationOption AOption)
{
    return TTimeLineCalculationOptions(1u << AOption);
}
constexpr bool HasTimeLineOption(TTimeLineCalculationOptions AOptions, TTimeLineCalculationOption AOption)
{
    return (AOptions & TimeLineOption(AOption)) != 0;
}

// The columns of the points: time stamp and value with 8 decimals, the
// label, the sample ID.
inline constexpr int kTimeLineTimeColumn = 0;
inline constexpr int kTimeLineValueColumn = 1;
inline constexpr int kTimeLineLabelColumn = 2;
inline constexpr int kTimeLineSMPIDColumn = 5;

struct TTimeLineRequest {
    TYClass_QuarvoObject* Object = nullptr;
    QString UnitSystem;
    const TYClass_YQSingleQuery* SourceSingleQuery = nullptr;
    quint8 ActFrameObjectType = 0;
    quint8 INVIDType = kSummaryLocation;
    QString INVID;
    QStringList DatTypList;
    const TYClass_PreSelection* PreSelection = nullptr;
    bool UseSerieTimeRange = false;
    // Days since 30 December 1899, compared in whole milliseconds.
    double SerieTimeStart = 0;
    double SerieTimeEnd = 0;
    QString Formel;
    QString TextMacro;
    TYClass_LegendMacros* LegendMacros = nullptr;
    TYClass_LegendMacros* SpecialMacros = nullptr;
    TTimeLineCalculationOptions Options = 0;
};

// Appends the points to AResultTable (its structure is the caller's).
void CalcDataTimeLine(const TYClass_MesdataInvidList& AList, const TTimeLineRequest& ARequest,
                      TYClass_Table& AResultTable, const IRecordFormula& AFormula = MacroRecordFormula(),
                      QStringList* AProblems = nullptr);

// The source of the legend step when the rows give no general data.
struct TLegendFallback {
    const TYClass_MesdataInvidList* List = nullptr;
    const TYClass_PreSelection* PreSelection = nullptr;
    QStringList DatTypList;
    QString INVID;
    quint8 INVIDType = kSummaryLocation;
    const TYClass_YQSingleQuery* Query = nullptr;
};

// The legend step (nothing happens without an object).
void FillLegendMacros(TYClass_QuarvoObject* AObject, const QString& AUnitSystem, TYClass_Table& ASource,
                      TYClass_LegendMacros* AMacros, TYClass_LegendMacros* ASpecialMacros,
                      const QString& AYFormula, const QString& AXFormula, const TLegendFallback& AFallback);

// The field a formula names: the first "$...$" macro, or the text itself.
QString FormulaFieldName(const QString& AFormula);
