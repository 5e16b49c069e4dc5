// How the fixed background of a chart is drawn (its template): the texts
// of the axis scales and parameter titles, the outline, the main and help
// division lines and the outer lines; and the smaller template of the pie
// chart.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/document/elements/IQuarvoChartDesign.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_Font;
class TYClass_Line;

#define TYClass_TextDrawOption_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Boolean, DoDraw, SetDoDraw, "DoDraw")                                       \
    X(CHILD_AT, 2, TYClass_Font, 0, Font, "Font")

// Whether and in which font a group of chart texts is drawn. The text
// label frame asks it which font parts apply (IQuarvoTextDrawOption).
class TYClass_TextDrawOption : public TY_Quarvo, public IQuarvoTextDrawOption {
    QUARVO_CLASS(TYClass_TextDrawOption, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TextDrawOption)
public:
    void InitProperties() override;
    // "Axis labels" for ident 1, else "Parameter labels".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 26; }
    quint16 GetClassChangeMsg() const override { return ChartChange::Layout; }

    // The labels (sort position 1) of an XY, time-line, grain or Schoeller
    // chart: the vertical alignment applies.
    bool ShowVertAlignFrame() const override;
    // The labels of a circle chart: the horizontal alignment and the opaque
    // background apply.
    bool ShowHorAlignOpaqueFrame() const override;
};

#define TYClass_YDChartTemplate_ITEMS(X)                                                                     \
    X(CHILD_AT, 1, TYClass_TextDrawOption, 1, GetLabels, "Labels")                                           \
    X(CHILD_AT, 2, TYClass_TextDrawOption, 2, GetParameters, "Parameters")                                   \
    X(CHILD_AT, 3, TYClass_Line, 3, GetContour, "Contour")                                                   \
    X(CHILD_AT, 4, TYClass_Line, 4, GetMainDivisions, "MainDivisions")                                       \
    X(CHILD_AT, 5, TYClass_Line, 6, GetHelpDivisions, "HelpDivisions")                                       \
    X(VALUE, 6, TY_PropertyByte, Boolean, BackGroundOpaque, SetBackGroundOpaque, "BackGroundOpaque")         \
    X(CHILD_AT, 7, TYClass_Line, 5, GetMainOuterLine, "MainOuterLine")                                       \
    X(CHILD_AT, 8, TYClass_Line, 7, GetHelpOuterLine, "HelpOuterLine")

// The template of every chart type but the pie chart. A child's defaults
// apply only when it is made (a new template, or a loaded one without it):
// outer lines made anew copy the contour as it was stored.
class TYClass_YDChartTemplate : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartTemplate, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartTemplate)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3312, 116, ChartChange::Layout)
    // By the chart type of the chart parameters above: no labels in a rose
    // chart, no parameter labels in a circle chart, no outer lines in
    // either; nothing outside chart parameters.
    QUARVO_LOG_TREE_RULE()
};

#define TYClass_YDChartTemplateSingleCharts_ITEMS(X)                                                         \
    X(CHILD_AT, 1, TYClass_Line, 1, GetContour, "Contour")                                                   \
    X(VALUE, 2, TY_PropertyByte, Boolean, BackGroundOpaque, SetBackGroundOpaque, "BackGroundOpaque")

class TYClass_YDChartTemplateSingleCharts : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartTemplateSingleCharts, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartTemplateSingleCharts)
public:
    void InitProperties() override;
    QUARVO_CHART_META(3312, 116, ChartChange::Layout)
};
