/*
 * Gathers the registration of the chart library's classes in one function and offers two ways to
 * add that function to the class registration. Adding only hands over a function pointer; the
 * classes are registered when that function is called. One entry point adds the charts alone, the
 * other first adds the libraries they are used with. Both must come before the step that runs the
 * added functions, as in the chart tests, where the adding call precedes RegisterQuarvoClasses().
 */
#include "graphics/charts/Quarvo_ChartsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartRose.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/charts/numeric/Quarvo_ChartsNumericClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

// Has no parameters and no result because it is handed over as a plain function pointer. A new
// chart class needs its own line here, as nothing collects the classes automatically. The grain
// size, numeric and chart element classes come in through the registration functions of their own
// units, so additions to those belong there and not in this list.
void RegisterQuarvoChartsClasses()
{
    // The chart parameters, the chart definition and its series.
    EnsureQuarvoTableClass<TYClass_YDChartParams>();
    // Classes are named as template arguments, so one that is renamed or removed stops the build
    // here instead of being missed at run time.
    EnsureQuarvoTableClass<TYClass_YDChart>();
    EnsureQuarvoTableClass<TYClass_YDChartDrawSeries>();
    EnsureQuarvoTableClass<TYClass_YDChartDataSource>();
    // TYClass_YDChartSeries and TYClass_YDChartSerie differ by a single letter but are two types,
    // and each needs its line. The time-line classes below have the same pair.
    EnsureQuarvoTableClass<TYClass_YDChartSeries>();
    EnsureQuarvoTableClass<TYClass_YDChartSerie>();
    EnsureQuarvoTableClass<TYClass_YDChartXYSeriesParameters>();
    EnsureQuarvoTableClass<TYClass_YDChartPointLabel>();
    EnsureQuarvoTableClass<TYClass_YDChartLineConnection>();
    // Stands with the general series classes, apart from the other time-line classes further down.
    EnsureQuarvoTableClass<TYClass_YDTimeLineDrawSeries>();
    // Parameters and axes.
    EnsureQuarvoTableClass<TYClass_YDChartParameter>();
    // The box plot's parameter options are listed here with the parameters, while the box plot
    // chart and its axes follow with the chart kinds.
    EnsureQuarvoTableClass<TYClass_ChartParameterOptions_Boxplot>();
    EnsureQuarvoTableClass<TYClass_YDChartParameters>();
    // The general axis. Histogram, box plot, circle and time line have axis classes of their own,
    // which are registered beside their charts.
    EnsureQuarvoTableClass<TYClass_YDChartAxis>();
    // The settings of every chart kind.
    EnsureQuarvoTableClass<TYClass_YDChartTriangle>();
    EnsureQuarvoTableClass<TYClass_YDChartPiper>();
    EnsureQuarvoTableClass<TYClass_YDChartDurov>();
    EnsureQuarvoTableClass<TYClass_YDChartGenese>();
    EnsureQuarvoTableClass<TYClass_DiagParams>();
    EnsureQuarvoTableClass<TYClass_DiagParam>();
    // The Durov variants are separate types, so the line for TYClass_YDChartDurov above does not
    // cover them.
    EnsureQuarvoTableClass<TYClass_YDChartDurovN>();
    EnsureQuarvoTableClass<TYClass_YDChartTriangleDurov>();
    EnsureQuarvoTableClass<TYClass_YDChartDurovExt>();
    EnsureQuarvoTableClass<TYClass_YDChartDurovXYRight>();
    EnsureQuarvoTableClass<TYClass_YDChartDurovXYBottom>();
    EnsureQuarvoTableClass<TYClass_YDChartXY>();
    EnsureQuarvoTableClass<TYClass_YDChartGrain>();
    // The grain chart's curve areas and the analyses it draws.
    RegisterQuarvoGrainsizeClasses();
    EnsureQuarvoTableClass<TYClass_YDChartSchoeller>();
    // Plural and singular names are again different types here and in the lines below, up to
    // TYClass_ChartParamsList and TYClass_ChartParamsLists; when adding such a pair, add both.
    EnsureQuarvoTableClass<TYClass_SchoellerChartParams>();
    EnsureQuarvoTableClass<TYClass_SchoellerChartParam>();
    EnsureQuarvoTableClass<TYClass_YDSingleCharts>();
    EnsureQuarvoTableClass<TYClass_SingleChartParams>();
    EnsureQuarvoTableClass<TYClass_SingleChartParam>();
    EnsureQuarvoTableClass<TYClass_ChartParamsList>();
    EnsureQuarvoTableClass<TYClass_ChartParamsLists>();
    // A chart kind with axis classes of its own takes three lines here: the chart, its X axis and
    // its Y axis. The box plot below follows the same pattern.
    EnsureQuarvoTableClass<TYClass_YDChartHistogram>();
    EnsureQuarvoTableClass<TYClass_XAxisHistogram>();
    EnsureQuarvoTableClass<TYClass_YAxisHistogram>();
    EnsureQuarvoTableClass<TYClass_YDChartBoxplot>();
    EnsureQuarvoTableClass<TYClass_XAxisBoxplot>();
    EnsureQuarvoTableClass<TYClass_YAxisBoxplot>();
    EnsureQuarvoTableClass<TYClass_YDChartCircle>();
    EnsureQuarvoTableClass<TYClass_YDChartAxisCircle>();
    EnsureQuarvoTableClass<TYClass_ValueParam>();
    EnsureQuarvoTableClass<TYClass_Chart_ValueLegend>();
    EnsureQuarvoTableClass<TYClass_YDChartRose>();
    EnsureQuarvoTableClass<TYClass_YDChartStiff>();
    // The time-line chart with its axes and their range, scale and text; its series have their own
    // block below.
    EnsureQuarvoTableClass<TYClass_YDTimeLineChart>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineAxis>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineYAxis>();
    EnsureQuarvoTableClass<TYClass_YDTimeAxisRange>();
    EnsureQuarvoTableClass<TYClass_YDTimeAxisScale>();
    EnsureQuarvoTableClass<TYClass_YDTimeAxisText>();
    // The time-line series with their settings and calculated lines.
    EnsureQuarvoTableClass<TYClass_YDTimeLineSeries>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineSerie>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineDataSource>();
    EnsureQuarvoTableClass<TYClass_YDMesFrequency>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineCalculation>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineGraphic>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineStackGraphic>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineSerieTimeRange>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineFixedLine>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineAggregation>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineSpecials>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineSpecial>();
    EnsureQuarvoTableClass<TYClass_TimeLineSourceLink>();
    EnsureQuarvoTableClass<TYClass_TimeLineSourceLinks>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineRegression>();
    // The matrix and vector classes are registered here beside the regression, not with the
    // numeric classes that are added at the end.
    EnsureQuarvoTableClass<TYClass_SDL_Matrix>();
    EnsureQuarvoTableClass<TYClass_SDL_Vector>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineGenerator>();
    EnsureQuarvoTableClass<TYClass_YDTimeLineCheckedFixedLine>();
    // Templates and the design.
    EnsureQuarvoTableClass<TYClass_YDChartTemplate>();
    EnsureQuarvoTableClass<TYClass_YDChartTemplateSingleCharts>();
    EnsureQuarvoTableClass<TYClass_TextDrawOption>();
    EnsureQuarvoTableClass<TYClass_YDChartDesign>();
    // Only the collection of polylines is listed, whereas texts and symbols have both the
    // collection and the single class here. The polyline itself belongs to the standard elements,
    // whose registration therefore has to be added as well.
    EnsureQuarvoTableClass<TYClass_UserPolyLines>();
    EnsureQuarvoTableClass<TYClass_UserTexts>();
    EnsureQuarvoTableClass<TYClass_UserText>();
    EnsureQuarvoTableClass<TYClass_UserSymbols>();
    EnsureQuarvoTableClass<TYClass_UserSymbol>();
    // The frame classes go through another function, which takes the class's QClass value instead
    // of a template argument. A new frame class of this sort belongs in this group.
    RegisterQuarvoFrameKeyClass(TYFrame_DataScourceGrain::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_XYChartXAxis::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_StiffChartXAxis::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_TimeRangeAxisSum::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_StiffTimeRange::QClass);
    // The regression's bands, events, settings, warnings and text results.
    RegisterQuarvoChartsNumericClasses();
    // The chart element on graphic and layout pages.
    RegisterQuarvoChartElement();
}

// Adds the charts alone, for a caller that adds the other libraries itself.
void AddQuarvoChartsClassRegistration()
{
    // Passes the address without calling the function, so no chart class is registered by this
    // line.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoChartsClasses);
}

// Adds everything the chart tests need in one call, so that a caller does not have to know the
// list of libraries. A library that the charts newly depend on has to be added here too. Grain
// size has no line because the charts' own function registers its classes.
void AddQuarvoChartsClassRegistrationWithTheirBase()
{
    // The general libraries come first: value lists, foundation and tables, followed by the
    // model's object types, dictionaries, measurements, objects and queries.
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoMeasurementsModelClassRegistration();
    AddQuarvoObjectsClassRegistration();
    AddQuarvoObjectsAccessClassRegistration();
    AddQuarvoQueriesClassRegistration();
    // The graphics libraries follow the model, from the basic classes through the elements to
    // documents and logs.
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsLogsClassRegistration();
    // The charts come last, after the fourteen libraries above, through the same function that
    // adds them alone.
    AddQuarvoChartsClassRegistration();
}
