#include "ui/charts/Quarvo_UICharts.h"

#include "ui/charts/frames/chart/FRM_YDChart.h"
#include "ui/charts/frames/chart/FRM_YDChartAxisScale.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/charts/frames/timeline/FRM_YDTimeAxisRange.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineAxis.h"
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
