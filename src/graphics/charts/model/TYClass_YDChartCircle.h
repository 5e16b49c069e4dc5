// The circle chart's stored definition: a radius parameter on its value
// axis and an angle parameter; and the value parameter with its coloured
// value classes and their legend, which the rose chart uses.
#pragma once

#include <QPoint>
#include <QPointF>

#include <vector>

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>

class TYClass_AngleParam;
class TYClass_Font;
class TYClass_SegmentDef;
class TQuarvoDC;
class TWO_System;
class TYClass_Table;
class TYClass_ValueAxisParams;
class TYClass_YDChartSerie;
class TYClass_YDChartTemplate;
class TYClass_YDChartParameter;

#define TYClass_YDChartAxisCircle_ITEMS(X)                                                                   \
    X(CHILD_AT, 1, TYClass_YDChartParameter, 0, ChartParameter, "ChartParameter")                            \
    X(CHILD_AT, 2, TYClass_ValueAxisParams, 1, AxisParams, "AxisParams")

// The radius of a circle chart: its parameter and its axis.
class TYClass_YDChartAxisCircle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartAxisCircle, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartAxisCircle)
public:
    // A new axis gets the chart defaults.
    void InitProperties() override;
    QUARVO_CHART_META(1246, 6, ChartChange::Chart)
    QUARVO_CHART_ELEMENT_INFO()
};

#define TYClass_YDChartCircle_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_YDChartAxisCircle, 1, GetYDChartAxisCircle, "YDChartAxisCircle")                  \
    X(CHILD_AT, 2, TYClass_AngleParam, 2, GetAngleParam, "AngleParam")

class TYClass_YDChartCircle : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartCircle, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartCircle)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3976, 433, 0)
    QUARVO_LOG_PARAM_HELP(8637)
    // Cleared, then the data types of the radius and of the angle parameter.
    void GetUsedDatTypes(QStringList& List) const;

    // The template in the chart world (the unit circle about the origin):
    // the outer circle with the template's contour and a line with its main
    // divisions to every segment point.
    void DrawCircleTemplate(TQuarvoDC& DC, const TWO_System& ChartWorld,
                            const TYClass_YDChartTemplate& Template);
    // The segment points: (1, 0) turned by i * 360 / n degrees for the n
    // segments of the angle parameter's simple definition.
    void PrepareSegmentPoints();
    const QPointF* GetAngleSemgentPoint(int Index) const;
    // The device points of a series' normalised pictures (x column 0, y
    // column 1): px = Round(cx - x s), py = Round(cy - y s) about the device
    // point of the origin with s the device length of 1; records with x
    // outside -1 .. 1 (or no number) are left out.
    static std::vector<QPoint> SeriesDevicePoints(const TYClass_Table& Pictures,
                                                  const TWO_System& ChartWorld);
    // The series' connection through its device points, when it draws one.
    void IntDrawCircleChart(TQuarvoDC& DC, const TYClass_YDChartSerie& Serie,
                            const TWO_System& ChartWorld) const;

private:
    std::vector<QPointF> FSegmentPoints;
};

#define TYClass_ValueParam_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 2, TY_PropertyString, String, Title, SetTitle, "Title")                                         \
    X(CHILD, 3, TYClass_SegmentDef, SegmentDef, "SegmentDef")

// A measured value whose values are split into coloured classes.
class TYClass_ValueParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ValueParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ValueParam)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3683, 110, 0)
    // The coloured segment definition of its segments.
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_Chart_ValueLegend_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawLegend, SetDrawLegend, "DrawLegend")                           \
    X(VALUE, 2, TY_PropertyInt16, Int16, XOffset, SetXOffset, "XOffset")                                     \
    X(VALUE, 3, TY_PropertyInt16, Int16, YOffset, SetYOffset, "YOffset")                                     \
    X(VALUE, 4, TY_PropertyInt16, Int16, XWidth, SetXWidth, "XWidth")                                        \
    X(VALUE, 5, TY_PropertyInt16, Int16, YHeight, SetYHeight, "YHeight")                                     \
    X(VALUE, 6, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 7, TY_PropertyByte, Byte, Align, SetAlign, "Align")                                             \
    X(CHILD_AT, 8, TYClass_Font, 1, LegendText, "LegendText")

// The legend of the value classes.
class TYClass_Chart_ValueLegend : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Chart_ValueLegend, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Chart_ValueLegend)
public:
    void InitProperties() override;
    QUARVO_CHART_META(1335, 400, 0)
};
