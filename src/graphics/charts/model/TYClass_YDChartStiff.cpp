#include "graphics/charts/model/TYClass_YDChartStiff.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

QUARVO_CLASS_IMPL(TYClass_YDChartStiff)
QUARVO_ITEMS_IMPL(TYClass_YDChartStiff)

namespace {

// Olive: red 128, green 128, blue 0 (a colour number is blue-green-red).
constexpr quint32 kStiffFillColor = 32896;

// The axis defaults of a new Stiff chart: both ranges fixed, X 0 to 5 in
// five steps, Y 0 to 1 and not drawn (the rows carry their labels).
void PrepareStiffAxis(TYClass_ValueAxisParams& Axis, bool XAxis)
{
    Axis.PrepareForCharts();
    Axis.SetCutDec(true);
    Axis.SetUserRange(true);
    Axis.SetLogScale(false);
    Axis.SetUserVon(0);
    Axis.SetUserBis(XAxis ? 5 : 1);
    Axis.SetAnzahlHaupt(XAxis ? 5 : 0);
    Axis.SetAnzahlTeil(0);
    Axis.SetDecimals(1);
    if (!XAxis) Axis.SetDrawAxis(false);
}

}  // namespace

void TYClass_YDChartStiff::InitProperties()
{
    inherited::InitProperties();
    FWasInitialized = InitItems(QItems).Created(1);
    if (!FWasInitialized) return;
    PrepareStiffAxis(*YDChartAxisX()->GetAxisParams(), true);
    PrepareStiffAxis(*YDChartAxisY()->GetAxisParams(), false);
    TYClass_GraphicSign* fill = SignOutLine()->Sign();
    fill->Colors()->SetUserDefined(true);
    fill->Colors()->SetSignColor(kStiffFillColor);
    fill->SignDefs()->SetSignType(FTYL_Brush);
    fill->SignDefs()->MainSign1()->SetIndex(1);
}

TLogTreeChildren TYClass_YDChartStiff::TreeChildren() const
{
    return {{YDChartDataSource(), false},
            {YDChartAxisX(), false},
            {ChartParamsLists(), false},
            {YDTimeAxisRange(), false},
            {SignOutLine(), false}};
}
