// The series of a time-line chart: one series of measured values, an
// aggregation of other series, a fixed line, a regression, a generator
// line or a checked fixed line, each with the settings of every kind as
// children (where its values come from, how they are processed and drawn,
// its time span), and their collection, which aggregates series, spans the
// data's time and answers look-ups by kind and caption.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/charts/model/Quarvo_TimeLineSerieAccess.h"
#include "graphics/charts/model/Quarvo_TimeLineSeriesCalc.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <memory>

class TYClass_DataSeqSymbol;
class TYClass_IDList;
class TYClass_LegendMacros;
class TYClass_Line;
class TYClass_PreSelection;
class TYClass_Selector;
class TYClass_SignOutLine;
class TYClass_Table;
class TYClass_ValueAxisParams;
class TYClass_YDChartPointLabel;
class TYClass_YDTimeAxisRange;
class TYClass_YDTimeLineCheckedFixedLine;
class TYClass_YDTimeLineGenerator;
class TYClass_YDTimeLineRegression;
class TYClass_YDTimeLineSpecial;
class TYClass_YDTimeLineSpecials;
class TYClass_YDTimeLineYAxis;

// The length of a time unit in days, for the measurement frequency and the
// curve breaks: minutes, hours, days, years of 365.25 days, every other
// unit a mean month of 30.4375 days.
double TimeRangeDays(TTimeRange AUnit);

// The Y axis of a series, and what it shows.
enum Ttlca_axis : quint8 { tlca_aLeft = 0, tlca_aRight = 1 };
enum Ttlca_calc : quint8 { tlca_cData = 0, tlca_CStatistic = 1 };
// How a stack aggregation is drawn.
enum TYDTimeLineStackGraphicType : quint8 {
    ydtsPercent = 0,
    ydtsPercentTrend = 1,
    ydtsStack = 2,
    ydtsStackTrend = 3,
    ydtsBar = 4
};
using Ttlaopt = TTimeLineAggregationOption;

#define TYClass_YDMesFrequency_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, CheckMesFrequency, SetCheckMesFrequency, "CheckMesFrequency")      \
    X(VALUE, 2, TY_PropertyByte, Boolean, StartGreaterEqual, SetStartGreaterEqual, "StartGreaterEqual")      \
    X(VALUE, 3, TY_PropertyWord32, Word32, StartValue, SetStartValue, "StartValue")                          \
    X(ENUM, 4, TY_PropertyByte, TTimeRange, StartTimeType, SetStartTimeType, "StartTimeType")                \
    X(VALUE, 5, TY_PropertyByte, Boolean, StopLessEqual, SetStopLessEqual, "StopLessEqual")                  \
    X(VALUE, 6, TY_PropertyWord32, Word32, StopValue, SetStopValue, "StopValue")                             \
    X(ENUM, 7, TY_PropertyByte, TTimeRange, StopTimeType, SetStopTimeType, "StopTimeType")

// The measurement frequency filter of a data source: only values whose
// spacing lies between the start and the stop distance.
class TYClass_YDMesFrequency : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDMesFrequency, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDMesFrequency)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1418, 308, ChartChange::Chart)
    // The distances in days.
    double GetStartBreakValue() const { return StartValue() * TimeRangeDays(StartTimeType()); }
    double GetStopBreakValue() const { return StopValue() * TimeRangeDays(StopTimeType()); }
};

#define TYClass_YDTimeLineDataSource_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyByte, Byte, DataSourceType, SetDataSourceType, "DataSourceType")                  \
    X(VALUE, 2, TY_PropertyWord16, Word16, INVObjIndex, SetINVObjIndex, "INVObjIndex")                       \
    X(VALUE, 3, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(VALUE, 4, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(CHILD, 5, TYClass_PreSelection, PreSelection, "PreSelection")                                          \
    X(VALUE, 6, TY_PropertyString, String, QueryName, SetQueryName, "QueryName")                             \
    X(CHILD, 7, TYClass_YDMesFrequency, MesFrequency, "MesFrequency")                                        \
    X(VALUE, 8, TY_PropertyByte, Boolean, NULLNumericToZero, SetNULLNumericToZero, "NULLNumericToZero")

// Where a series' values come from: 0 a query, 1 a location, 8 the filters
// (pre-selection), 9 samples.
class TYClass_YDTimeLineDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineDataSource)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3583, 25, ChartChange::Chart)
    QUARVO_CHART_ELEMENT_INFO()
    // The pre-selection (not for a query) and the measurement frequency.
    QUARVO_LOG_TREE_RULE()
    // The data types of the formula's macros, each once.
    void GetUsedDatTypes(QStringList& AList) const;
};

#define TYClass_YDTimeLineCalculation_ITEMS(X)                                                               \
    X(ENUM, 1, TY_PropertyByte, Ttlca_axis, AxisType, SetAxisType, "AxisType")                               \
    X(ENUM, 2, TY_PropertyByte, Ttlca_calc, CalcType, SetCalcType, "CalcType")                               \
    X(ENUM, 3, TY_PropertyByte, TStatisticMethod, StatisticType, SetStatisticType, "StatisticType")          \
    X(ENUM, 4, TY_PropertyByte, TTimeRange, TimeRangeType, SetTimeRangeType, "TimeRangeType")                \
    X(ENUM, 5, TY_PropertyByte, TTimeRangePos, TimePosType, SetTimePosType, "TimePosType")

// How a series' values are processed: its Y axis, and the values or a
// statistic per period.
class TYClass_YDTimeLineCalculation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineCalculation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineCalculation)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1469, 46, ChartChange::Chart)
    void AssignSettings(const TYClass_YDTimeLineCalculation& ASource);
};

#define TYClass_YDTimeLineGraphic_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawCurve, SetDrawCurve, "DrawCurve")                              \
    X(CHILD, 2, TYClass_SignOutLine, CurveSignOutLine, "CurveSignOutLine")                                   \
    X(VALUE, 3, TY_PropertyByte, Boolean, BreakCurve, SetBreakCurve, "BreakCurve")                           \
    X(VALUE, 4, TY_PropertyWord32, Word32, BreakCurveValue, SetBreakCurveValue, "BreakCurveValue")           \
    X(ENUM, 5, TY_PropertyByte, TTimeRange, BreakCurveTime, SetBreakCurveTime, "BreakCurveTime")             \
    X(VALUE, 6, TY_PropertyByte, Boolean, DrawBar, SetDrawBar, "DrawBar")                                    \
    X(CHILD, 7, TYClass_SignOutLine, BarSignOutLine, "BarSignOutLine")                                       \
    X(VALUE, 8, TY_PropertyWord16, Word16, BarWide, SetBarWide, "BarWide")                                   \
    X(VALUE, 9, TY_PropertyByte, Boolean, BarBreakOnly, SetBarBreakOnly, "BarBreakOnly")                     \
    X(VALUE, 10, TY_PropertyByte, Boolean, DrawSymbols, SetDrawSymbols, "DrawSymbols")                       \
    X(CHILD, 11, TYClass_DataSeqSymbol, Symbol, "Symbol")                                                    \
    X(VALUE, 12, TY_PropertyByte, Boolean, SymbolsBreakOnly, SetSymbolsBreakOnly, "SymbolsBreakOnly")        \
    X(CHILD, 13, TYClass_YDChartPointLabel, PointLabel, "PointLabel")                                        \
    X(VALUE, 14, TY_PropertyByte, Boolean, BarComplete, SetBarComplete, "BarComplete")                       \
    X(CHILD, 15, TYClass_SignOutLine, StackSignOutLine, "StackSignOutLine")                                  \
    X(VALUE, 16, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")                    \
    X(VALUE, 17, TY_PropertyByte, Boolean, DrawStair, SetDrawStair, "DrawStair")                             \
    X(VALUE, 18, TY_PropertyByte, Boolean, DrawToEndOfChart, SetDrawToEndOfChart, "DrawToEndOfChart")        \
    X(VALUE, 19, TY_PropertyByte, Boolean, BreakCurveNULLValues, SetBreakCurveNULLValues,                    \
      "BreakCurveNULLValues")                                                                                \
    X(VALUE, 20, TY_PropertyInt32, Int32, BarXOffset, SetBarXOffset, "BarXOffset")

// How a series is drawn: curve, bars, symbols, point labels, curve breaks.
class TYClass_YDTimeLineGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineGraphic)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3167, 141, ChartChange::Chart)
    QUARVO_CHART_ELEMENT_INFO()
    // The outlines of what is drawn, the stack outline of a series in a
    // stack, the symbol, and the point label of a data series of values.
    QUARVO_LOG_TREE_RULE()
    // Two points further apart than this (days) are not connected.
    double GetBreakTimeDiff() const { return BreakCurveValue() * TimeRangeDays(BreakCurveTime()); }
    bool IsVisible() const { return DrawBar() || DrawCurve() || DrawSymbols(); }
};

#define TYClass_YDTimeLineStackGraphic_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawStack, SetDrawStack, "DrawStack")                              \
    X(VALUE, 2, TY_PropertyWord16, Word16, StackWide, SetStackWide, "StackWide")                             \
    X(ENUM, 3, TY_PropertyByte, TYDTimeLineStackGraphicType, StackGraphicType, SetStackGraphicType,          \
      "StackGraphicType")                                                                                    \
    X(VALUE, 4, TY_PropertyByte, Boolean, StackComplete, SetStackComplete, "StackComplete")                  \
    X(VALUE, 5, TY_PropertyInt32, Int32, BarSpacing, SetBarSpacing, "BarSpacing")                            \
    X(VALUE, 6, TY_PropertyInt32, Int32, BarWidth, SetBarWidth, "BarWidth")

class TYClass_YDTimeLineStackGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineStackGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineStackGraphic)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3167, 141, ChartChange::Chart)
};

#define TYClass_YDTimeLineSerieTimeRange_ITEMS(X)                                                            \
    X(VALUE, 1, TY_PropertyByte, Boolean, UseTimeRange, SetUseTimeRange, "UseTimeRange")                     \
    X(VALUE, 2, TY_PropertyDateTime, TDateTime, StartAbsolute, SetStartAbsolute, "StartAbsolute")            \
    X(VALUE, 3, TY_PropertyDateTime, TDateTime, EndAbsolute, SetEndAbsolute, "EndAbsolute")

// A series' own time span: with UseTimeRange only the values from
// StartAbsolute to EndAbsolute count.
class TYClass_YDTimeLineSerieTimeRange : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineSerieTimeRange, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineSerieTimeRange)
public:
    // A new span runs from 1 January of the previous to 1 January of the
    // next year (by the program clock).
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    TTimeLineSerieTimeRange Range() const;
    void SetRange(const TTimeLineSerieTimeRange& ARange);
};

#define TYClass_YDTimeLineFixedLine_ITEMS(X)                                                                 \
    X(ENUM, 1, TY_PropertyByte, Ttlca_axis, AxisType, SetAxisType, "AxisType")                               \
    X(VALUE, 2, TY_PropertyReal, Real, FixedValue, SetFixedValue, "FixedValue")                              \
    X(CHILD, 3, TYClass_Line, Line, "Line")                                                                  \
    X(VALUE, 4, TY_PropertyByte, Boolean, ShowLine, SetShowLine, "ShowLine")                                 \
    X(VALUE, 5, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")

// A horizontal line at FixedValue on its Y axis (the limit of a checked
// fixed line).
class TYClass_YDTimeLineFixedLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineFixedLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineFixedLine)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3425, 87, ChartChange::Chart)
};

#define TYClass_YDTimeLineAggregation_ITEMS(X)                                                               \
    X(CHILD, 1, TYClass_IDList, SourceSeries, "SourceSeries")                                                \
    X(ENUM, 2, TY_PropertyByte, TStatisticMethod, StatisticType, SetStatisticType, "StatisticType")          \
    X(ENUM, 3, TY_PropertyByte, Ttlaopt, AggregationType, SetAggregationType, "AggregationType")

// Which series an aggregation combines (1-based positions in the
// collection) and how.
class TYClass_YDTimeLineAggregation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineAggregation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineAggregation)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3427, 70, ChartChange::Chart)
};

#define TYClass_YDTimeLineSerie_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, UserCaption, SetUserCaption, "UserCaption")                       \
    X(ENUM, 2, TY_PropertyByte, TYDTimeLineSerieType, SerieType, SetSerieType, "SerieType")                  \
    X(CHILD, 3, TYClass_YDTimeLineDataSource, DataSource, "DataSource")                                      \
    X(CHILD, 4, TYClass_YDTimeLineCalculation, Calculation, "Calculation")                                   \
    X(CHILD, 5, TYClass_YDTimeLineGraphic, Graphic, "Graphic")                                               \
    X(CHILD, 6, TYClass_YDTimeLineSpecials, CalculatedLines, "CalculatedLines")                              \
    X(CHILD, 7, TYClass_YDTimeLineFixedLine, FixedLine, "FixedLine")                                         \
    X(CHILD, 8, TYClass_YDTimeLineAggregation, Aggregation, "Aggregation")                                   \
    X(CHILD, 9, TYClass_LegendMacros, LegendMacros, "LegendMacros")                                          \
    X(CHILD, 10, TYClass_YDTimeLineStackGraphic, StackGraphic, "StackGraphic")                               \
    X(CHILD, 11, TYClass_YDTimeLineSerieTimeRange, TimeRange, "TimeRange")                                   \
    X(CHILD, 12, TYClass_YDTimeLineRegression, Regression, "Regression")                                     \
    X(CHILD, 13, TYClass_YDTimeLineGenerator, Generator, "Generator")                                        \
    X(CHILD, 14, TYClass_YDTimeLineCheckedFixedLine, CheckedFixedLine, "CheckedFixedLine")

class TYClass_YDTimeLineSeries;

// One time-line series. Its value table Pictures holds the time (days;
// after the time normalisation the chart position) in column 0, the value
// in 1, the point label in 2, the curve-break mark in 4 (1 the last point
// of a connected run, 2 a point without neighbour) and the SMPID in 5.
class TYClass_YDTimeLineSerie : public TY_Quarvo, public IQuarvoTimeLineSerie {
    QUARVO_CLASS(TYClass_YDTimeLineSerie, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineSerie)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    // The caption, else "Time line serie".
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    QUARVO_CHART_ELEMENT_INFO()
    // The settings of its kind only.
    QUARVO_LOG_TREE_RULE()

    // ---- What the derived series ask (IQuarvoTimeLineSerie)
    QString SerieUserCaption() const override { return UserCaption(); }
    TYDTimeLineSerieType SerieKind() const override { return SerieType(); }
    TYClass_Table* SeriePictures() override { return FPictures.get(); }
    TTimeLineSerieTimeRange SerieTimeRange() const override;
    void SetRegressionTimeRange(bool AUse, const TTimeLineSerieTimeRange& ARange) override;
    double SerieFixedValue() const override;
    qint32 SerieDataSourceType() const override;
    qint32 SerieMFrameObjIndex() const override;
    QString SerieDataSourceFormula() const override;
    TYClass_YDTimeLineRegression* SerieRegression() override;
    void AssignSerieCalculation(const IQuarvoTimeLineSerie& ASource) override;

    TYClass_YDTimeLineSeries* OwnerSeries() const;
    // The Y axis the series is drawn on (by its calculation's axis type).
    TYClass_YDTimeLineYAxis* SerieYAxis() const;

    // The time span the series' values are loaded for and aggregated in:
    // the regression's when one asks for it, else the series' own.
    TTimeLineSerieTimeRange LoadTimeRange() const;

    // ---- The calculation, in the order the chart element runs it
    // The value-axis macros: for the left then the right axis whose
    // extended range takes its range from this series, its upper and its
    // lower range macro.
    void PrepareSpecialMacros();
    // The evaluated special macros as those axes' upper and lower range.
    void ExtValueAxisRangeFromMacros();
    // Every record without a value goes; the last kept one before it ends
    // a curve run (mark 1).
    void CheckLineBreakNULL();
    // With the measurement-frequency check on, only the records the
    // frequency window accepts.
    void CheckMesFrequency();
    // The period statistic of the calculation (not for an aggregation);
    // statistics the period statistic has no result for (differences, the
    // stack) keep the values.
    void CheckCalcStatistic();
    // The data types of a data series' formula.
    void GetUsedDatTypes(QStringList& AList) const;
    // The statistic of Pictures into FullStatisticResults; the first and
    // last time. False for a series without values.
    bool CalculateSummaryStatistic(double& MinTimeStamp, double& MaxTimeStamp);
    void CalculateShowRangeStatistic(bool UseNormValues);
    // Both statistics and the macro lines as positions on the axis.
    void NormiereStatistic(TYClass_ValueAxisParams& ValueAxisParams);
    // Times into chart positions (fixed lines: their extent), with the
    // curve-break marks; a regression's and a generator's display results
    // along.
    void NormiereTimeRange(TYClass_YDTimeAxisRange& TimeAxisRange, double FullMaxTimeStamp,
                           double FullMinTimeStamp);

    bool DoDrawLabels() const;
    QString GetMasterLegendText() const;
    QString GetFixedLineLegendText() const;
    TYClass_YDTimeLineSpecial* GetFixedLineByLegendText(const QString& AText) const;
    bool IsInStack() const;
    bool IsBar() const;
    bool IsRegressionMasterSource() const;
    bool NeedSMPIds() const;
    void ClearPictures();
    bool HasPictures() const;

    // Run-time.
    TYClass_Table* Pictures() const { return FPictures.get(); }
    bool UseRegressionTimeRange() const { return FUseRegressionTimeRange; }
    TYClass_YDTimeLineSerieTimeRange* RegressionTimeRange() const { return FRegressionTimeRange.get(); }
    TYClass_LegendMacros* SpecialMacros() const { return FSpecialMacros.get(); }
    TSummaryStatisticResults& FullStatisticResults() const { return *FFullStatisticResults; }
    TSummaryStatisticResults& RangeStatisticResults() const { return *FRangeStatisticResults; }
    qint32 ConvertIDIndex = 0;

private:
    // The axes (left, right) whose extended range names this series.
    QVector<TYClass_ValueAxisParams*> RangeAxes() const;

    QuarvoPtr<TYClass_Table> FPictures;
    bool FUseRegressionTimeRange = false;
    QuarvoPtr<TYClass_YDTimeLineSerieTimeRange> FRegressionTimeRange;
    QuarvoPtr<TYClass_LegendMacros> FSpecialMacros;
    std::unique_ptr<TSummaryStatisticResults> FFullStatisticResults;
    std::unique_ptr<TSummaryStatisticResults> FRangeStatisticResults;
};

// The value table of a time-line series: time, value, label, an unused
// column, the curve-break mark and the SMPID.
QuarvoPtr<TYClass_Table> CreateTimeLinePicturesTable();

// One selector of a quick view, by its name.
using TTimeLineQVSelectorList = QList<QPair<QString, TYClass_Selector*>>;

#define TYClass_YDTimeLineSeries_ITEMS(X) X(COLLECTION, TYClass_YDTimeLineSerie, "Series")

class TYClass_YDTimeLineSeries : public TY_Quarvo, public IQuarvoTimeLineSeries {
    QUARVO_CLASS(TYClass_YDTimeLineSeries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineSeries)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3808, 58, ChartChange::Chart)
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    int TimeLineSerieCount() const override { return Count(); }
    IQuarvoTimeLineSerie* TimeLineSerieAt(int AIndex) const override { return SerieAt(AIndex); }
    TYClass_YDTimeLineSerie* SerieAt(int Index) const
    {
        return CollectionItemClass<TYClass_YDTimeLineSerie>(Index);
    }
    TYClass_YDTimeLineSerie* AddSerie(const QString& ACaption = QString(),
                                      TYDTimeLineSerieType AType = gdtlsData);

    // The aggregation's pictures from its sources (see
    // CalcTimeLineAggregation). A stack that reaches itself through the
    // aggregations it stacks gives nothing. False when no source
    // contributed (the aggregation stays empty).
    bool CalcAggregation(TYClass_YDTimeLineSerie& ASerie);
    // MinTimeStamp and MaxTimeStamp from the data and aggregation series;
    // without any, five years around the program clock's year.
    void CalculateSummaryStatistic();
    void ClearPictures();
    bool HasPictures() const;
    void GetUsedDatTypes(QStringList& AList) const;
    // The formula of the first series on the axis, else empty; and the
    // formula set on every series on it.
    QString FindFormula(Ttlca_axis AAxis) const;
    void SetFormula(Ttlca_axis AAxis, const QString& AFormula);
    void ShowSymbols(bool AShow);
    void BreakCurves(bool ABreak, quint32 AValue, TTimeRange AUnit);
    // The first series of the kind whose caption is ACaption (with case).
    TYClass_YDTimeLineSerie* GetSerieByTypeAndCaption(TYDTimeLineSerieType AType,
                                                      const QString& ACaption) const;
    // The display names of the series of the kinds (the list emptied first).
    void GetNamesByTypes(const QVector<TYDTimeLineSerieType>& ATypes, QStringList& AList) const;
    bool HasQVSelectors(TTimeLineQVSelectorList* List) const;
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam);
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, QStringList* List);
    void CalculateTimeLineSpecialsLegendText();
    bool HasBar() const;

    // Run-time.
    double MinTimeStamp = 0;
    double MaxTimeStamp = 0;
};

// The same look-ups for several kinds through the series interface.
void SERIES_GetNamesByTypes(const IQuarvoTimeLineSeries* ASeries, const QVector<TYDTimeLineSerieType>& ATypes,
                            QStringList& AList);
// A table's records as aggregation points (field 0 the time, 1 the value).
TTimeLinePoints TimeLinePointsOf(const TYClass_Table& ATable);
