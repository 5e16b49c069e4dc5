// The chart parameters of a chart element and the chart definition they
// hold: the chart type and one settings child per chart kind (all of them
// at once, so that switching the kind back and forth loses no settings),
// the series of every kind but the time line with their data sources, the
// time-line series, the template and the design.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoItems.h"
#include "graphics/charts/model/Quarvo_ChartTypes.h"
#include "graphics/logs/Quarvo_LogParams.h"

class TYClass_PreSelection;
class TYClass_TableSelection;
class TYClass_YDChartBoxplot;
class TYClass_YDChartCircle;
class TYClass_YDChartDesign;
class TYClass_YDChartDurov;
class TYClass_YDChartDurovN;
class TYClass_YDChartGenese;
class TYClass_YDChartGrain;
class TYClass_YDChartHistogram;
class TYClass_YDChartPiper;
class TYClass_YDChartSchoeller;
class TYClass_YDChartSeries;
class TYClass_YDChartStiff;
class TYClass_YDChartTemplate;
class TYClass_YDChartTriangle;
class TYClass_YDChartXY;
class TYClass_YDSingleCharts;
class TYClass_YDTimeLineChart;
class TYClass_YDTimeLineDrawSeries;

// Where the records of a series come from.
enum TYDChartDataSourceType : quint8 {
    ydds_QueryResult = 0,
    ydds_Locations = 1,
    ydds_Filters = 8,
    ydds_Samples = 9,
};

// Idents 9 and 11 are not declared: what a file holds there carries no
// meaning and is dropped.
#define TYClass_YDChartDataSource_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyByte, Byte, DataSourceType, SetDataSourceType, "DataSourceType")                  \
    X(VALUE, 2, TY_PropertyString, String, INVArtenField, SetINVArtenField, "INVArtenField")                 \
    X(VALUE, 3, TY_PropertyString, String, INVArten, SetINVArten, "INVArten")                                \
    X(VALUE, 4, TY_PropertyByte, Boolean, INVArtenExcl, SetINVArtenExcl, "INVArtenExcl")                     \
    X(VALUE, 5, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(CHILD, 6, TYClass_PreSelection, PreSelection, "PreSelection")                                          \
    X(CHILD, 7, TYClass_TableSelection, TableSelection, "TableSelection")                                    \
    X(VALUE, 8, TY_PropertyString, String, QueryName, SetQueryName, "QueryName")                             \
    X(VALUE, 10, TY_PropertyWord16, Word16, SampleNumber, SetSampleNumber, "SampleNumber")

// The source of a series' records: the object manager's query result by
// default ("->UTQREP"), a frame query written "-> " and its name.
class TYClass_YDChartDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDataSource)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(3141); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    QUARVO_CHART_ELEMENT_INFO()
    // In a grain chart the grain data-source frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // The pre-selection and the table selection, except in a grain chart.
    QUARVO_LOG_TREE_RULE()

    bool SerieInGrainChart() const { return ChartTypeOf(*this) == gdtGrain; }
};

#define TYClass_YDChartDrawSeries_ITEMS(X) X(CHILD_AT, 1, TYClass_YDChartSeries, 1, Series, "Series")

class TYClass_YDChartDrawSeries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartDrawSeries, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartDrawSeries)
public:
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
};

// Ident 11 (a rose chart) is not declared: no chart reaches the rose
// chart's settings.
#define TYClass_YDChart_ITEMS(X)                                                                             \
    X(ENUM, 1, TY_PropertyByte, TCTO_DiagrammTyp, StoredChartType, SetChartType, "ChartType")                \
    X(CHILD, 2, TYClass_YDChartTriangle, Triangle, "Triangle")                                               \
    X(CHILD, 3, TYClass_YDChartXY, XYChart, "XYChart")                                                       \
    X(CHILD, 4, TYClass_YDChartPiper, PiperChart, "PiperChart")                                              \
    X(CHILD, 5, TYClass_YDChartDurov, DurovChart, "DurovChart")                                              \
    X(CHILD, 6, TYClass_YDChartGenese, GeneseChart, "GeneseChart")                                           \
    X(CHILD, 7, TYClass_YDTimeLineChart, TimeLineChart, "TimeLineChart")                                     \
    X(CHILD, 8, TYClass_YDSingleCharts, SingleCharts, "SingleCharts")                                        \
    X(CHILD, 9, TYClass_YDChartGrain, GrainChart, "GrainChart")                                              \
    X(CHILD, 10, TYClass_YDChartSchoeller, SchoellerChart, "SchoellerChart")                                 \
    X(CHILD, 12, TYClass_YDChartCircle, CircleChart, "CircleChart")                                          \
    X(CHILD, 13, TYClass_YDChartStiff, StiffChart, "StiffChart")                                             \
    X(CHILD, 14, TYClass_YDChartBoxplot, Boxplot, "Boxplot")                                                 \
    X(CHILD, 15, TYClass_YDChartHistogram, Histogram, "Histogram")                                           \
    X(CHILD, 16, TYClass_YDChartDurovN, DurovN, "DurovN")

// The chart definition: which kind of chart is drawn, with the settings of
// every kind.
class TYClass_YDChart : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChart, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChart)
public:
    // A new definition is a time line.
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(6434); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    // Inside chart parameters the settings of the current kind and the
    // template (none for single charts); nothing for a rose or no chart.
    QUARVO_LOG_TREE_RULE()

    // The chart type; a stored value no type has reads gdtUnknown.
    TCTO_DiagrammTyp ChartType() const { return ChartTypeFromByte(StoredChartType()); }
    TCTO_DiagrammTyp GetChartType() const { return ChartType(); }
    // Child 11, which the layout never declares: none.
    TY_Quarvo* RoseChart() const { return GetChild(11); }
    // The settings child of a chart type; null for gdtUnknown and gdtRose.
    TY_Quarvo* KindChild(TCTO_DiagrammTyp Type) const;
    // The child ident of a chart type's settings (0 for gdtUnknown and
    // gdtRose): not the type plus one for every kind.
    static quint8 KindChildIdent(TCTO_DiagrammTyp Type);

    // An XY chart of two data sequences, or of dynamic measurement data.
    bool IsDataSeqXYChart() const;
    bool IsDynamicMeasurementDataXYChart() const;
    bool IsBasedOnQuarvoObjectChart() const
    {
        return IsDataSeqXYChart() || IsDynamicMeasurementDataXYChart();
    }
    // An XY chart whose records build the X categories, and one whose
    // categories also have a distance formula.
    bool IsXYCategoriesChart() const;
    bool IsXYCategoriesDistanceChart() const;
};

#define TYClass_YDChartParams_ITEMS(X)                                                                       \
    X(CHILD, 1, TYClass_YDChartDrawSeries, DrawSeries, "DrawSeries")                                         \
    X(CHILD, 2, TYClass_YDChart, YDChart, "YDChart")                                                         \
    X(CHILD, 3, TYClass_YDChartTemplate, ChartTemplate, "ChartTemplate")                                     \
    X(CHILD, 4, TYClass_YDTimeLineDrawSeries, TimeLineDrawSeries, "TimeLineDrawSeries")                      \
    X(CHILD, 5, TYClass_YDChartDesign, ChartDesign, "ChartDesign")

// The chart parameters of a chart element.
class TYClass_YDChartParams : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YDChartParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YDChartParams)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return GetResString(2494); }
    quint16 GetClassChangeMsg() const override { return ChartChange::Chart; }
    // The chart kinds that show a calculation protocol give its hint frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // The chart definition, the series collection of the kind (the time-
    // line series for a time line) and the design.
    QUARVO_LOG_TREE_RULE()
    // A new or deleted Schoeller parameter rebuilds the Schoeller X axis.
    void AfterAddCollectionItem() override;
    void AfterDeleteCollectionItem(quint16 ItemClassGUID) override;

    TCTO_DiagrammTyp ChartType() const;
    // The data-source type of the chart series (else of the time-line
    // series) the object lies in; 0 outside both.
    quint8 GetSerieDataSourceType(const TY_Quarvo* Object) const;
    // The query name of the first chart series' data source; empty without
    // a series.
    QString GetFrameQueryName() const;
    // The sign libraries of the design's polylines (each first renamed to
    // ReplacementLibraryName when that is not empty) and the symbol
    // libraries of its symbols, loaded into the program's registries.
    void LoadSgnSymTabs(const QString& ReplacementLibraryName);
    // The time line's value axes to or from the 0 to 100 % of a stack; only
    // for a time line.
    void SetTimeLineYAxisScaleForStackPercent(bool KeepOldScale);
};
