#include "graphics/charts/model/TYClass_YDSingleCharts.h"

#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"

QUARVO_CLASS_IMPL(TYClass_SingleChartParam)
QUARVO_ITEMS_IMPL(TYClass_SingleChartParam)
QUARVO_CLASS_IMPL(TYClass_SingleChartParams)
QUARVO_ITEMS_IMPL(TYClass_SingleChartParams)
QUARVO_CLASS_IMPL(TYClass_YDSingleCharts)
QUARVO_ITEMS_IMPL(TYClass_YDSingleCharts)
QUARVO_CLASS_IMPL(TYClass_ChartParamsList)
QUARVO_ITEMS_IMPL(TYClass_ChartParamsList)
QUARVO_CLASS_IMPL(TYClass_ChartParamsLists)
QUARVO_ITEMS_IMPL(TYClass_ChartParamsLists)

// ---- Parameters -----------------------------------------------------------------------------------------

void TYClass_SingleChartParam::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) SignOutLine()->PrepareSymbolSignOutLine();
    if (created.Created(5)) SetLegendValueDigits(2);
}

void TYClass_SingleChartParam::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(InStiffChart() ? 10803 : 5484);
    SignOutLine()->SetHelpClassID(5470);
}

QString TYClass_SingleChartParam::GetUserClassName() const
{
    if (!Title().isEmpty()) return Title();
    if (!Formula().isEmpty()) return Formula();
    return GetResString(3050);
}

TLogTreeChildren TYClass_SingleChartParam::TreeChildren() const
{
    if (InStiffChart()) return {};
    return {{SignOutLine(), false}};
}

void TYClass_SingleChartParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SingleChartParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    const bool stiff = HasAsParent(ChartClassID::Stiff);
    CollectionOptions.CollectionFrameOption = stiff ? tcfb_hidebuttons : tcfb_allbuttons;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
    if (stiff) CollectionOptions.MaxItemCount = 2;
}

void TYClass_SingleChartParams::GetUsedDatTypes(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_SingleChartParam* p = ParamAt(i)) AddChartDataTypeCodes(p->Formula(), List);
}

QString TYClass_SingleChartParams::GetStiffNames() const
{
    if (Count() != 2 || !ParamAt(0) || !ParamAt(1)) return QString();
    return ParamAt(0)->GetUserClassName() + QStringLiteral(" - ") + ParamAt(1)->GetUserClassName();
}

// ---- Pie and bar charts -------------------------------------------------------------------------------

void TYClass_YDSingleCharts::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) SetChartType(ydpie);
}

void TYClass_YDSingleCharts::InitRuntime()
{
    inherited::InitRuntime();
    FResultTable = TY_Quarvo::CreateRoot<TYClass_Table>();
}

void TYClass_YDSingleCharts::DoneRuntime()
{
    FResultTable.reset();
    inherited::DoneRuntime();
}

TLogTreeChildren TYClass_YDSingleCharts::TreeChildren() const
{
    TLogTreeChildren shown = {{GetYDChartDataSource(), false}, {GetSingleChartParams(), false}};
    if (GetChartType() == ydpie) shown.push_back({GetChartTemplateSingleCharts(), false});
    return shown;
}

// ---- The rows of a Stiff chart --------------------------------------------------------------------------

void TYClass_ChartParamsList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ChartParamsList::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    TYClass_SingleChartParams* params = SingleChartParams();
    if (params->Count() > 0) return;
    // "left" and "right".
    params->AddClassToCollection<TYClass_SingleChartParam>()->SetTitle(GetResString(1017));
    params->AddClassToCollection<TYClass_SingleChartParam>()->SetTitle(GetResString(1019));
}

QString TYClass_ChartParamsList::GetUserClassName() const
{
    if (HasAsParent(ChartClassID::Stiff)) return SingleChartParams()->GetStiffNames();
    return GetResString(7611) + QLatin1Char(' ') + QString::number(CollectionIndex() + 1);
}

void TYClass_ChartParamsLists::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ChartParamsLists::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_SpecialButtonSet;
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_ChartParamsLists::GetUsedDatTypes(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ChartParamsList* row = RowAt(i)) row->SingleChartParams()->GetUsedDatTypes(List);
}
