#include "ui/charts/Quarvo_UICharts.h"

#include "ui/charts/frames/chart/FRM_DiagParam.h"
#include "ui/charts/frames/chart/FRM_SingleChartParam.h"
#include "ui/charts/frames/chart/FRM_YDChart.h"
#include "ui/charts/frames/chart/FRM_YDChartAxisScale.h"
#include "ui/charts/frames/chart/FRM_YDChartDataSource.h"
#include "ui/charts/frames/chart/FRM_YDChartParameter.h"
#include "ui/charts/frames/chart/FRM_YDChartSerie.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/charts/frames/grain/FRM_GrainAlluviumAnalysis.h"
#include "ui/charts/frames/grain/FRM_GrainConf.h"
#include "ui/charts/frames/grain/FRM_GrainFilterAnalysis.h"
#include "ui/charts/frames/grain/FRM_GrainMain.h"
#include "ui/charts/frames/report/FRM_ListComparison.h"
#include "ui/charts/frames/report/FRM_ReportCol.h"
#include "ui/charts/frames/report/FRM_ReportGrainConfig.h"
#include "ui/charts/frames/report/FRM_ReportLabor.h"
#include "ui/charts/frames/report/FRM_ReportStat.h"
#include "ui/charts/frames/report/FRM_ReportType.h"
#include "ui/charts/frames/timeline/FRM_CurveVisualResult.h"
#include "ui/charts/frames/timeline/FRM_TimeLineSourceLink.h"
#include "ui/charts/frames/timeline/FRM_YDTimeAxisRange.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineAxis.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineCalculation.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineGraphic.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineRegression.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineSerie.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"

std::span<const TQuarvoFrameClass* const> ChartFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        // The chart type and the chart-level settings.
        &TYFRM_YDChart::QFrameClass,
        &TYFRM_YDChartTemplate::QFrameClass,
        &TYFRM_YDChartTemplateSingleCharts::QFrameClass,
        &TYFRM_YDChartXY::QFrameClass,
        &TYFRM_YDChartDesign::QFrameClass,
        &TYFRM_YDSingleCharts::QFrameClass,
        &TYFRM_YDChartGrain::QFrameClass,
        // The time ranges of time lines, Stiff charts, box plots and histograms.
        &TYFRM_YDTimeAxisRange::QFrameClass,
        &TYFRM_YDStiffTimeRange::QFrameClass,
        &TYFRM_YDTimeRangeAxisSum::QFrameClass,
        // The time line's axes, its time scale and its time labels.
        &TYFRM_YDTimeLineAxis::QFrameClass,
        &TYFRM_YDTimeLineYAxis::QFrameClass,
        &TYFRM_YDTimeAxisScale::QFrameClass,
        &TYFRM_YDTimeAxisText::QFrameClass,
        // The value-axis scale of charts and time lines.
        &TYFRM_YDChartAxisScale::QFrameClass,
        &TYFRM_ExtValueAxisRange::QFrameClass,
        // A time-line series: its kind, data source, drawing and calculation.
        &TYFRM_YDTimeLineSerie::QFrameClass,
        &TYFRM_YDTimeLineDataSource::QFrameClass,
        &TYFRM_YDTimeLineGraphic::QFrameClass,
        &TYFRM_YDTimeLineStackGraphic::QFrameClass,
        &TYFRM_YDTimeLineFixedLine::QFrameClass,
        &TYFRM_YDTimeLineCalculation::QFrameClass,
        &TYFRM_YDTimeLineAggregation::QFrameClass,
        &TYFRM_YDTimeLineSpecial::QFrameClass,
        &TYFRM_YDTimeLineGenerator::QFrameClass,
        // Regressions: source links, settings, results and events.
        &TYFRM_TimeLineSourceLink::QFrameClass,
        &TYFRM_YDTimeLineRegression::QFrameClass,
        &TYFRM_RegressionLogOptions::QFrameClass,
        &TYFRM_Regression_ExcludeSettings::QFrameClass,
        &TYFRM_RegressionTTestSettings::QFrameClass,
        &TYFRM_RegressionFTestSettings::QFrameClass,
        &TYFRM_RegressionChiTestSettings::QFrameClass,
        &TYFRM_CurveVisualResult::QFrameClass,
        &TYFRM_RegressionTextResult::QFrameClass,
        &TYFRM_RegressionMesValueEvent::QFrameClass,
        &TYFRM_EventFieldAction::QFrameClass,
        // Chart parameters and the axes of XY, Stiff, histogram and box-plot charts.
        &TYFRM_YDChartParameter::QFrameClass,
        &TYfrm_ChartParameterOptions_Boxplot::QFrameClass,
        &TYFRM_YDXYChartXAxisParameter::QFrameClass,
        &TYFRM_YDStiffChartXAxisParameter::QFrameClass,
        &TYfrm_XAxisHistogram::QFrameClass,
        &TYfrm_YAxisHistogram::QFrameClass,
        &TYfrm_XAxisBoxplot::QFrameClass,
        &TYfrm_YAxisBoxplot::QFrameClass,
        // The hydrochemical charts: ion assignments, Piper, Schoeller, Durov 2020.
        &TYFRM_DiagParam::QFrameClass,
        &TYFRM_YDChartPiper::QFrameClass,
        &TYFRM_YDChartSchoeller::QFrameClass,
        &TYFRM_SchoellerChartParam::QFrameClass,
        &TYfrm_YDChartTriangleDurov::QFrameClass,
        &TYfrm_YDChartDurovExt::QFrameClass,
        // Single-chart, angle and value parameters, coloured segments, the value legend.
        &TYFRM_SingleChartParam::QFrameClass,
        &TYFRM_AngleParam::QFrameClass,
        &TYfrm_DataSeqAngleParam::QFrameClass,
        &TYFRM_ValueParam::QFrameClass,
        &TYFRM_ColoredSegmentDef::QFrameClass,
        &TYFRM_Chart_ValueLegend::QFrameClass,
        // Chart series: name, data source, point labels, line connection, XY
        // formulas; the frequency filter.
        &TYFRM_YDChartSerie::QFrameClass,
        &TYFRM_YDChartDataSource::QFrameClass,
        &TYFRM_YDChartDataSourceGrain::QFrameClass,
        &TYFRM_YDChartPointLabel::QFrameClass,
        &TYFRM_YDChartLineConnection::QFrameClass,
        &TYFRM_YDChartXYSeriesParameters::QFrameClass,
        &TYFRM_YDMesFrequency::QFrameClass,
        // A grain-size analysis: the analysis, its add-on and chart setup, the sievings.
        &TYFRM_GrainMain::QFrameClass,
        &TYFRM_GrainAddon::QFrameClass,
        &TYFRM_GrainChartSetup::QFrameClass,
        &TYFRM_GrainFilterAnalysis::QFrameClass,
        &TYFRM_GrainKoehnAnalysis::QFrameClass,
        &TYFRM_GrainAlluviumAnalysis::QFrameClass,
        // The items of the global grain-size configuration.
        &TYFRM_GrainConfAreometer::QFrameClass,
        &TYFRM_GrainConfFilterSet::QFrameClass,
        &TYFRM_GrainConfDispersion::QFrameClass,
        &TYFRM_GrainConfIdent::QFrameClass,
        &TYFRM_GrainConfCurveAreas::QFrameClass,
        &TYFRM_GrainConfAreometerDefaultTimesSet::QFrameClass,
        // Reports: type, data source, line options, layout, footers.
        &TYFRM_ReportType::QFrameClass,
        &TYFRM_ReportDataSource::QFrameClass,
        &TYFRM_ReportLineOptions::QFrameClass,
        &TYFRM_ReportLayout::QFrameClass,
        &TYFRM_ReportFooter::QFrameClass,
        &TYFRM_ReportFooterLine::QFrameClass,
        // Report columns: definition, automatic options, content, size, header,
        // content options, legend text, conditional cell designs.
        &TYFRM_ReportColsDef::QFrameClass,
        &TYFRM_ReportColsAutoDef::QFrameClass,
        &TYFRM_ReportCol::QFrameClass,
        &TYFRM_ReportColParams::QFrameClass,
        &TYFRM_ReportColHeaderText::QFrameClass,
        &TYFRM_ReportColContentOptions::QFrameClass,
        &TYFRM_ReportColLegendText::QFrameClass,
        &TYFRM_YReportCellDesign::QFrameClass,
        // Statistics and annual statistics.
        &TYFRM_ReportStat::QFrameClass,
        &TYFRM_ReportStatLocData::QFrameClass,
        &TYFRM_ReportStatParam::QFrameClass,
        &TYFRM_ReportStatBlankDataOption::QFrameClass,
        &TYFRM_ReportYearStat::QFrameClass,
        &TYFRM_ReportYearStatConfig::QFrameClass,
        // Laboratory reports and the macro text of their text lines.
        &TYFRM_ReportLabor::QFrameClass,
        &TYFRM_ReportLaborLine::QFrameClass,
        &TYFRM_ReportLaborLineParam::QFrameClass,
        &TYFRM_ReportLaborLineMesProg::QFrameClass,
        &TYFRM_VarTextMacro::QFrameClass,
        // List comparisons.
        &TYFRM_ListComparison::QFrameClass,
        &TYFRM_ListComparisonAutoParams::QFrameClass,
        &TYFRM_ListComparisonParam::QFrameClass,
        // The grain-size report tables.
        &TYFRM_ReportGrainConfigF::QFrameClass,
        &TYFRM_ReportGrainConfigA::QFrameClass,
        &TYFRM_ReportGrainConfigMain::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoChartFrames()
{
    // The key classes by which a range chooses its frame come with the
    // charts' class registration.
    AddQuarvoFrameList(ChartFrameClasses());
    SetEditTimeAxisDate(DefaultChartTimeDialog());
}
