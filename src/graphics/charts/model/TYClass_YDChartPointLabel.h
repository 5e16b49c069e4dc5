// How the points of a chart series are labelled and joined, and the holder
// of a chart's time-line series.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/logs/Quarvo_LogParams.h"

#include <QStringList>

class TYClass_Font;
class TYClass_Line;
class TYClass_PolyCurve;
class TYClass_TickLine;

#define TYClass_YDChartPointLabel_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawLabel, SetDrawLabel, "DrawLabel")                              \
    X(VALUE, 2, TY_PropertyString, String, GetTextMacro, SetTextMacro, "TextMacro")                          \
    X(CHILD_AT, 3, TYClass_Font, 2, GetFont, "Font")                                                         \
    X(CHILD_AT, 4, TYClass_TickLine, 3, GetTickLine, "TickLine")

// The label at each point of a series: a macro text translated per point,
// its font and the tick from the point to the label.
class TYClass_YDChartPointLabel : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartPointLabel, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartPointLabel)
public:
    // A new font is of size 6.
    void InitProperties() override;
    // The macro of an 8-bit file in a Cyrillic font is read as Cyrillic; the
    // tick's automatic length is 10.
    void AfterCreateOrLoad() override;
    QUARVO_CHART_META(3315, 117, ChartChange::Chart)
    QUARVO_CHART_ELEMENT_INFO()

    // The translations of the macro: child 5 when a file holds it; the
    // layout declares none.
    TY_Quarvo* TextMacro_LocalizeStrings() const { return GetChild(5); }
    // The data types of the macro; the list is not cleared.
    void GetUsedDatTypes(QStringList& List) const;
};

// The kinds of connection; straight segments are the only one.
enum TYDChartLineConnectionType : quint8 { ydc_lct_direct = 0 };

#define TYClass_YDChartLineConnection_ITEMS(X)                                                               \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawConnection, SetDrawConnection, "DrawConnection")               \
    X(VALUE, 2, TY_PropertyString, String, SortField, SetSortField, "SortField")                             \
    X(ENUM, 3, TY_PropertyByte, TYDChartLineConnectionType, GetLineConnectionType, SetLineConnectionType,    \
      "LineConnectionType")                                                                                  \
    X(CHILD_AT, 4, TYClass_Line, 1, GetLine, "Line")                                                         \
    X(CHILD_AT, 5, TYClass_PolyCurve, 2, GetPolyCurve, "PolyCurve")                                          \
    X(VALUE, 6, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")

// The line that joins the points of a series, ordered by a field.
class TYClass_YDChartLineConnection : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartLineConnection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartLineConnection)
public:
    void InitProperties() override;
    void InitHelp() override;
    QUARVO_CHART_META(5840, 125, ChartChange::Chart)
    QUARVO_CHART_ELEMENT_INFO()

    // The sort field as the enclosing graphic element names it: empty for
    // no field, the measurement description's name of the parameter, else
    // the field in square brackets; the field itself outside an element.
    QString GetUISortFieldName() const;
};

#define TYClass_YDTimeLineDrawSeries_ITEMS(X) X(CHILD_AT, 1, TYClass_YDTimeLineSeries, 1, Series, "Series")

class TYClass_YDTimeLineDrawSeries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDTimeLineDrawSeries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDTimeLineDrawSeries)
public:
    void InitProperties() override;
    // The time-line series (child 1).
    TY_Quarvo* GetSeries() const { return GetChild(1); }
};
