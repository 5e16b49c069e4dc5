// The calculated lines over a time-line series or an XY chart series:
// horizontal lines at a statistic of the series' values or at a value of
// the object's data, and trend curves fitted through the values, each with
// its legend text. The lines compute from the series' value table and
// statistics; the chart element draws them.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/charts/model/Quarvo_TimeLineSpecialCalc.h"
#include "graphics/charts/model/Quarvo_TimeLineTrend.h"

#include <functional>
#include <optional>

class TSummaryStatisticResults;
class TYClass_CurveVisualResults;
class TYClass_Line;
class TYClass_LocalizeStrings;
class TYClass_QuarvoObject;
class TYClass_RegressionTextResults;
class TYClass_Table;
class TYClass_ValueAxisParams;

#define TYClass_YDTimeLineSpecial_ITEMS(X)                                                                   \
    X(ENUM, 1, TY_PropertyByte, TtlsLine, SLineType, SetSLineType, "SLineType")                              \
    X(ENUM, 2, TY_PropertyByte, TtlsCOpt, CalcTimeRange, SetCalcTimeRange, "CalcTimeRange")                  \
    X(CHILD, 3, TYClass_Line, Line, "Line")                                                                  \
    X(VALUE, 4, TY_PropertyString, String, Macro, SetMacro, "Macro")                                         \
    X(VALUE, 5, TY_PropertyString, String, LegendText, SetLegendText, "LegendText")                          \
    X(VALUE, 6, TY_PropertyByte, Boolean, ShowLine, SetShowLine, "ShowLine")                                 \
    X(VALUE, 7, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")                     \
    X(CHILD, 8, TYClass_CurveVisualResults, CurveVisualResults, "CurveVisualResults")                        \
    X(CHILD, 9, TYClass_RegressionTextResults, RegressionTextResults, "RegressionTextResults")               \
    X(CHILD_IF_STORED, 10, TYClass_LocalizeStrings, Macro_LocalizeStrings, "Macro_LocalizeStrings")          \
    X(CHILD_IF_STORED, 11, TYClass_LocalizeStrings, LegendText_LocalizeStrings, "LegendText_LocalizeStrings")

// One calculated line.
class TYClass_YDTimeLineSpecial : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineSpecial, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineSpecial)
public:
    // A new line is a mean line over the shown range, its line and legend
    // entry shown.
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override;
    // The type's name, then " (" + the range's name + ")" for every type
    // but the macro line.
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    QUARVO_CHART_ELEMENT_INFO()
    // The translations of the macro (a macro line of a time-line series),
    // of the legend text, and for a trend line of an XY chart series its
    // bands and text results.
    QUARVO_LOG_TREE_RULE()

    bool IsTrendLine() const { return ::IsTrendLine(SLineType()); }
    // The line belongs to a series of an XY chart (not of a time line).
    bool InChartSerie() const;

    // A trend line's fit through SourcePictures from AMinXVal to AMaxXVal
    // (see CalculateTimeLineTrend); other lines change nothing. A failed
    // fit leaves no curve, no bands and no texts of an earlier one.
    void CalculateTrends(TYClass_Table& SourcePictures, bool ReSortX, double AMinXVal, double AMaxXVal);
    // A value line's legend text from the statistics it counts (nothing
    // for a series without values or a trend line).
    void CalculateLegendText(const TYClass_Table& SourcePictures, const TSummaryStatisticResults& Full,
                             const TSummaryStatisticResults& Range);
    // The line's value from those statistics, none when it has none (a
    // trend line, no values, a macro that gave no number).
    std::optional<double> LineValue(const TSummaryStatisticResults& Full,
                                    const TSummaryStatisticResults& Range) const;
    // Column 0 of the fitted curve and of its bands by the X axis, column
    // 1 by the Y axis.
    void NormiereTrendLine(TYClass_ValueAxisParams& AXAxisParams, TYClass_ValueAxisParams& AYAxisParams);

    // Run-time.
    TTrendLineInfo FTrendLineInfo;
    QString FLegendMakroText;
    double MacroValue = 0;
    double NMacroValue = 0;
    bool MacroValueOK = false;
    TYClass_Table* CalcResultPictures() const { return FCalcResultPictures.get(); }

private:
    QuarvoPtr<TYClass_Table> FCalcResultPictures;
};

#define TYClass_YDTimeLineSpecials_ITEMS(X) X(COLLECTION, TYClass_YDTimeLineSpecial, "Lines")

// The calculated lines of a series, in their order.
class TYClass_YDTimeLineSpecials : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineSpecials, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineSpecials)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3416); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QUARVO_CHART_ELEMENT_INFO()

    TYClass_YDTimeLineSpecial* LineAt(int Index) const
    {
        return CollectionItemClass<TYClass_YDTimeLineSpecial>(Index);
    }
    TYClass_YDTimeLineSpecial* AddLine() { return AddClassToCollection<TYClass_YDTimeLineSpecial>(); }

    // Every macro line's macro translated on the object's general data in
    // the unit system; MacroValueOK tells whether the text was a number.
    // Without an object no line has a value.
    void CalculateMacros(TYClass_QuarvoObject* AObject, const QString& AUnitSystem);
    // The same with a translation of the caller's (the object's general
    // data by default).
    void CalculateMacros(const std::function<QString(const QString& Macro)>& Translate);
    // NMacroValue of every macro line with a value.
    void NormiereMacros(TYClass_ValueAxisParams& AValueAxisParams);
    // The smallest and largest value of the shown macro lines with a value
    // (from 1.7E38 and -1.7E38); false when none counted.
    bool GesamtMacroMinMax(double& AMin, double& AMax) const;
    void CalculateTrends(TYClass_Table& SourcePictures, bool ReSortX, double AMinXVal, double AMaxXVal);
    void NormiereTrendLines(TYClass_ValueAxisParams& AXAxisParams, TYClass_ValueAxisParams& AYAxisParams);
    void CalculateLegendsText(const TYClass_Table& SourcePictures, const TSummaryStatisticResults& Full,
                              const TSummaryStatisticResults& Range);
    // Any line counts the shown range only.
    bool HasTimeRangeUser() const;
};
