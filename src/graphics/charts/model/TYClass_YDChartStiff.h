// The Stiff chart's stored settings: the axes, the data source, the rows
// of a left and a right parameter, the time window of the sample, the
// time stamps the last calculation found and the fill of the polygon.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_ChartParamsLists;
class TYClass_Table;
class TYClass_SignOutLine;
class TYClass_YDChartAxis;
class TYClass_YDChartDataSource;
class TYClass_YDTimeAxisRange;

#define TYClass_YDChartStiff_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_YDChartAxis, YDChartAxisX, "YDChartAxisX")                                           \
    X(CHILD, 2, TYClass_YDChartAxis, YDChartAxisY, "YDChartAxisY")                                           \
    X(CHILD, 3, TYClass_YDChartDataSource, YDChartDataSource, "YDChartDataSource")                           \
    X(CHILD, 4, TYClass_ChartParamsLists, ChartParamsLists, "ChartParamsLists")                              \
    X(CHILD, 5, TYClass_YDTimeAxisRange, YDTimeAxisRange, "YDTimeAxisRange")                                 \
    X(VALUE, 6, TY_PropertyDateTime, TDateTime, TimeRangeStart, SetTimeRangeStart, "TimeRangeStart")         \
    X(VALUE, 7, TY_PropertyDateTime, TDateTime, TimeRangeEnd, SetTimeRangeEnd, "TimeRangeEnd")               \
    X(CHILD, 8, TYClass_SignOutLine, SignOutLine, "SignOutLine")

class TYClass_YDChartStiff : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartStiff, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartStiff)
public:
    // A new chart (its X axis made new) gets its axis and fill defaults; a
    // loaded one keeps what it stored.
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(8737); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    // The data source, the X axis, the rows, the time range and the fill;
    // the Y axis is not shown.
    QUARVO_LOG_TREE_RULE()

    void InitRuntime() override;
    void DoneRuntime() override;

    // New empty result tables, the rows placed, then per row (top row first)
    // a record of the left parameter's value and position in the left table
    // and one of the right parameter's in the right table. A row without two
    // parameters gives no records.
    void PrepareResultTable();
    // New empty result tables: a chart without data draws nothing.
    void ClearResultTable();
    // The largest value of both result tables; 0 when the right table has
    // no records.
    double GetMaxXValue() const;
    // The Y axis's category labels: the titles of the left (item 0) or the
    // right (item 1) parameters at their rows' positions.
    void PrepareCategoriesLabelsLeft();
    void PrepareCategoriesLabelsRight();
    // Row i of n (0 the top) at the Y axis's position of (n - i) / (n + 1),
    // in both parameters' PercentValue.
    void PlaceRows();

    TYClass_Table* ResultTableLeft() const { return FResultTableLeft.get(); }
    TYClass_Table* ResultTableRight() const { return FResultTableRight.get(); }

    // Run-time: true when the layout made the X axis anew (a new chart).
    bool FWasInitialized = false;
    QString Protokoll;

private:
    void PrepareCategoriesLabels(int AItem);

    QuarvoPtr<TYClass_Table> FResultTableRight;
    QuarvoPtr<TYClass_Table> FResultTableLeft;
};
