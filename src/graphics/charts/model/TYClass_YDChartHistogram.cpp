#include "graphics/charts/model/TYClass_YDChartHistogram.h"

#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

QUARVO_CLASS_IMPL(TYClass_XAxisHistogram)
QUARVO_ITEMS_IMPL(TYClass_XAxisHistogram)
QUARVO_CLASS_IMPL(TYClass_YAxisHistogram)
QUARVO_ITEMS_IMPL(TYClass_YAxisHistogram)
QUARVO_CLASS_IMPL(TYClass_YDChartHistogram)
QUARVO_ITEMS_IMPL(TYClass_YDChartHistogram)
QUARVO_CLASS_IMPL(TYClass_XAxisBoxplot)
QUARVO_ITEMS_IMPL(TYClass_XAxisBoxplot)
QUARVO_CLASS_IMPL(TYClass_YAxisBoxplot)
QUARVO_ITEMS_IMPL(TYClass_YAxisBoxplot)
QUARVO_CLASS_IMPL(TYClass_YDChartParameters)
QUARVO_ITEMS_IMPL(TYClass_YDChartParameters)
QUARVO_CLASS_IMPL(TYClass_YDChartBoxplot)
QUARVO_ITEMS_IMPL(TYClass_YDChartBoxplot)

// ---- Histogram ----------------------------------------------------------------------------------------

void TYClass_XAxisHistogram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_XAxisHistogram::TreeChildren() const
{
    return {};
}

void TYClass_YAxisHistogram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_YAxisHistogram::TreeChildren() const
{
    return {{YDChartAxis()->GetAxisParams(), false}};
}

void TYClass_YDChartHistogram::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Box plot -----------------------------------------------------------------------------------------

void TYClass_XAxisBoxplot::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_XAxisBoxplot::TreeChildren() const
{
    return {};
}

void TYClass_YAxisBoxplot::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TLogTreeChildren TYClass_YAxisBoxplot::TreeChildren() const
{
    return {{YDChartAxis()->GetAxisParams(), false}};
}

void TYClass_YDChartParameters::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDChartParameters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.HintRes = 5209;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_YDChartBoxplot::InitProperties()
{
    inherited::InitProperties();
    if (!InitItems(QItems).Created(2)) return;
    TYClass_ValueAxisParams* x = GetXAXisBoxplot()->YDChartAxis()->GetAxisParams();
    x->PrepareForCharts();
    x->SetCutDec(true);
    x->SetUserRange(true);
    x->SetLogScale(false);
    x->SetUserVon(0);
    x->SetUserBis(1);
    x->SetAnzahlHaupt(0);
    x->SetAnzahlTeil(0);
    x->SetDecimals(0);
}

void TYClass_YDChartBoxplot::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_YDChartParameters* parameters = GetYDChartParameters();
    if (parameters->Count() == 0) parameters->AddClassToCollection<TYClass_YDChartParameter>();
}

TLogTreeChildren TYClass_YDChartBoxplot::TreeChildren() const
{
    return {{GetYDChartDataSource(), false},
            {GetYDChartParameters()->ParameterAt(0), false},
            {GetYDTimeAxisRange(), false},
            {GetXAXisBoxplot(), false},
            {GetYAXisBoxplot(), false}};
}
