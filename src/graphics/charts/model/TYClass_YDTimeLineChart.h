// The stored settings of a time-line chart: its time axis (range, scale,
// label options, title, upper axis and portal links of the labels) and its
// left and right value axes. The series live in the chart parameters' time-
// line draw series.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/charts/model/Quarvo_TimeAxisSteps.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QRect>
#include <QSize>

class TYClass_ValueAxisParams;
class TYClass_YDTimeAxisRange;
class TYClass_YDTimeAxisScale;
class TYClass_YDTimeAxisText;
class TYClass_LinkMapItems;
class TYClass_YLConditionLinks;
class TQuarvoDC;
struct TQuarvoPen;

#define TYClass_YDTimeLineAxis_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, Title, SetTitle, "Title")                                         \
    X(CHILD_AT, 2, TYClass_YDTimeAxisRange, 2, AxisRange, "AxisRange")                                       \
    X(CHILD_AT, 3, TYClass_YDTimeAxisScale, 3, AxisScale, "AxisScale")                                       \
    X(CHILD_AT, 4, TYClass_YDTimeAxisText, 4, AxisText, "AxisText")                                          \
    X(VALUE, 5, TY_PropertyByte, Boolean, DrawUpperAxis, SetDrawUpperAxis, "DrawUpperAxis")                  \
    X(CHILD, 6, TYClass_YLConditionLinks, ConditionLinks, "ConditionLinks")

// The time axis of a time-line chart.
class TYClass_YDTimeLineAxis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineAxis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineAxis)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3371); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Layout; }

    // The translations of the title: child 7 when a file holds it; the
    // layout declares none.
    TY_Quarvo* Title_LocalizeStrings() const { return GetChild(7); }

    // The final start and end from the data's time stamps, the calendar
    // step, how many steps a main tick spans, the help-tick distance and the
    // last main tick's index. False, and the run-time fields left as they
    // were, when the range has no valid final start and end.
    bool CalculateDrawing(double MaxAutoValue, double MinAutoValue);
    // The date of main tick I and its label (absolute: the date by the
    // axis's format; relative: the time since the start in the relative
    // unit with the axis's decimals).
    double GetBetterTickDate(int I, QString& TickText) const;
    // For the web portal: with condition links, one link-map item per
    // label HandleCalcAndDraw would draw (its rectangle on the device, the
    // first condition link's service action, parameters and HREF macro,
    // evaluated over the field "%PORTAL_TIMEAXIS_TICKDATETIME" holding the
    // tick's date); the portal page takes ObjectIDList. Draws nothing; the
    // number of items added (none without condition links).
    int CollectLinkMapItems(TQuarvoDC& DC, const QRect& Frame, double MaxAutoValue, double MinAutoValue,
                            TYClass_LinkMapItems& LinkMapItems, const QStringList& ObjectIDList);
    // The width and height (device units) of a typical label in the axis
    // font turned by its angle, for the room the chart keeps below the
    // axis: relative labels by the whole units between the final start and
    // end with the decimals, absolute ones by the current time in the
    // axis's format. False, and both 0, without a valid range.
    bool GetTextExtend(TQuarvoDC& DC, int& AW, int& AH, double MaxAutoValue, double MinAutoValue);
    // The typical label GetTextExtend measures; false without a valid range.
    bool TextExtendSample(double MaxAutoValue, double MinAutoValue, QString& Sample);
    // A label's extent turned by the axis font's angle.
    QSize TurnedTextExtend(const QSize& Extent) const;
    // The ticks CalculateDrawing leaves, in drawing order: main ticks in
    // 0..1 each followed by its help ticks (linear), or the decades of a log
    // axis; the start and end labels themselves are not in it. A log axis
    // whose span is too short for one decade has no ticks.
    QVector<TTimeAxisMark> TickMarks() const;
    // Calculates and draws the axis along the bottom of Frame (device
    // units): start and end labels, main ticks 20 units below the axis with
    // their labels 30 units below, help ticks 10 units, and full-height grid
    // lines in the main and help pens; with DrawUpperAxis also the axis
    // line and the ticks outwards along the top. False when the span gives
    // nothing to draw.
    bool HandleCalcAndDraw(TQuarvoDC& DC, const QRect& Frame, double MaxAutoValue, double MinAutoValue,
                           const TQuarvoPen& ContourPen, const TQuarvoPen& MainPen,
                           const TQuarvoPen& HelpPen);

    // Run-time, as the last CalculateDrawing left them.
    double StartValue = 0;
    double EndValue = 0;
    TTimeAxisRounder AxisRounder = tar_Minute;
    qint32 Stepper = 1;
    double HelpStep = 0;
    qint32 EndCounter = 0;
};

#define TYClass_YDTimeLineYAxis_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawAxis, SetDrawAxis, "DrawAxis")                                 \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawTicks, SetDrawTicks, "DrawTicks")                              \
    X(VALUE, 3, TY_PropertyString, String, Title, SetTitle, "Title")                                         \
    X(CHILD, 4, TYClass_ValueAxisParams, AxisParams, "AxisParams")

// A value axis of a time-line chart: child 2 of its chart is the left, any
// other the right axis.
class TYClass_YDTimeLineYAxis : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineYAxis, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineYAxis)
public:
    // A new scale gets the chart defaults.
    void InitProperties() override;
    // "Left Y-axis" (image 7) or "Right Y-axis" (image 135).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return IsLeftAxis() ? 7 : 135; }
    quint16 GetClassChangeMsg() const override { return ChartChange::Layout; }

    bool IsLeftAxis() const { return Ident == 2; }
    // The translations of the title: child 5 when a file holds it.
    TY_Quarvo* Title_LocalizeStrings() const { return GetChild(5); }
    // The scale forced to 0 to 100 % for a stack, or back (Restore).
    void SetForStackPercent(bool Restore);
};

#define TYClass_YDTimeLineChart_ITEMS(X)                                                                     \
    X(CHILD_AT, 1, TYClass_YDTimeLineAxis, 1, TimeAxis, "TimeAxis")                                          \
    X(CHILD_AT, 2, TYClass_YDTimeLineYAxis, 2, LeftYAxis, "LeftYAxis")                                       \
    X(CHILD_AT, 3, TYClass_YDTimeLineYAxis, 3, RightYAxis, "RightYAxis")

class TYClass_YDTimeLineChart : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineChart, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineChart)
public:
    // A new left axis draws its ticks.
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(6209); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }

    // Both value axes forced to (or back from) the 0 to 100 % scale of a
    // stack; AGetOldScale restores.
    void SetYAxisScaleForStackPercent(bool AGetOldScale);
};
