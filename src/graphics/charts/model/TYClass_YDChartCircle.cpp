#include "graphics/charts/model/TYClass_YDChartCircle.h"

#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

QUARVO_CLASS_IMPL(TYClass_YDChartAxisCircle)
QUARVO_ITEMS_IMPL(TYClass_YDChartAxisCircle)
QUARVO_CLASS_IMPL(TYClass_YDChartCircle)
QUARVO_ITEMS_IMPL(TYClass_YDChartCircle)
QUARVO_CLASS_IMPL(TYClass_ValueParam)
QUARVO_ITEMS_IMPL(TYClass_ValueParam)
QUARVO_CLASS_IMPL(TYClass_Chart_ValueLegend)
QUARVO_ITEMS_IMPL(TYClass_Chart_ValueLegend)

void TYClass_YDChartAxisCircle::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) AxisParams()->PrepareForCharts();
}

void TYClass_YDChartCircle::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartCircle::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    GetYDChartAxisCircle()->ChartParameter()->GetUsedDatTypes(List);
    AddChartDataTypeCodes(GetAngleParam()->Formula(), List);
}

void TYClass_ValueParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_ValueParam::TreeChildren() const
{
    return {{SegmentDef()->ColoredSegmentDef(), false}};
}

void TYClass_Chart_ValueLegend::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawLegend(true);
    if (created.Created(2)) SetXOffset(12);
    if (created.Created(4)) SetXWidth(30);
    if (created.Created(5)) SetYHeight(300);
    if (created.Created(6)) SetDecimals(1);
    if (created.Created(7)) SetAlign(2);
}
