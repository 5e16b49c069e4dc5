/*
 * Fills a new time-line chart with its defaults and switches both value axes together to or from
 * the percent scale of a stack. Each InitProperties runs the inherited one first, then InitItems,
 * whose result tells which items this call created. Defaults are set only on those, so items that
 * already existed keep their settings.
 */
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"

#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

QUARVO_CLASS_IMPL(TYClass_YDTimeLineAxis)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineAxis)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineYAxis)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineYAxis)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineChart)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineChart)

void TYClass_YDTimeLineAxis::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDTimeLineYAxis::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawAxis(true);
    if (created.Created(4)) AxisParams()->PrepareForCharts();
}

QString TYClass_YDTimeLineYAxis::GetUserClassName() const
{
    return GetResString(IsLeftAxis() ? 3372 : 3373);
}

void TYClass_YDTimeLineYAxis::SetForStackPercent(bool Restore)
{
    AxisParams()->SetForStackPercent(Restore);
}

void TYClass_YDTimeLineChart::InitProperties()
{
    inherited::InitProperties();
    // Item 2 is the left axis; a new right axis gets no tick setting here.
    if (InitItems(QItems).Created(2)) LeftYAxis()->SetDrawTicks(true);
}

void TYClass_YDTimeLineChart::SetYAxisScaleForStackPercent(bool AGetOldScale)
{
    LeftYAxis()->SetForStackPercent(AGetOldScale);
    RightYAxis()->SetForStackPercent(AGetOldScale);
}
