/*
 * Decides whether an XY, grain-size or Schoeller chart has the formulas it needs, collects the
 * data types those formulas load, and sets up the value axes. InitProperties creates the items of
 * a definition and gives defaults just to those newly created, so stored settings survive loading.
 * The grain chart is the exception: after every create or load it writes its fixed axis settings
 * over whatever the axes hold. For a Schoeller chart SetXAxis has to run before
 * PrepareCategoriesLabels, because the label positions are normalised on the axis it sets up.
 * Adding or deleting a Schoeller parameter is reported to the chart parameters above it, if there
 * are any.
 */
#include "graphics/charts/model/TYClass_YDChartXY.h"

#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/grainsize/TYClass_GrainConfCurveAreas.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

QUARVO_CLASS_IMPL(TYClass_YDChartXY)
QUARVO_ITEMS_IMPL(TYClass_YDChartXY)
QUARVO_CLASS_IMPL(TYClass_YDChartGrain)
QUARVO_ITEMS_IMPL(TYClass_YDChartGrain)
QUARVO_CLASS_IMPL(TYClass_SchoellerChartParam)
QUARVO_ITEMS_IMPL(TYClass_SchoellerChartParam)
QUARVO_CLASS_IMPL(TYClass_SchoellerChartParams)
QUARVO_ITEMS_IMPL(TYClass_SchoellerChartParams)
QUARVO_CLASS_IMPL(TYClass_YDChartSchoeller)
QUARVO_ITEMS_IMPL(TYClass_YDChartSchoeller)

namespace {

// A formula of blanks counts as not set. Both axes and their parameters must exist, as no pointer
// is tested here.
bool BothTrimmedSet(const TYClass_YDChartAxis* X, const TYClass_YDChartAxis* Y)
{
    return !X->GetChartParameter()->Formula().trimmed().isEmpty() &&
           !Y->GetChartParameter()->Formula().trimmed().isEmpty();
}

// A case-sensitive search anywhere in the formula, so "$>DS:Temp$ + $WAS:CA$" counts as containing
// "$>DS:".
bool BothContain(const TYClass_YDChartAxis* X, const TYClass_YDChartAxis* Y, const QString& Text)
{
    return X->GetChartParameter()->Formula().contains(Text) &&
           Y->GetChartParameter()->Formula().contains(Text);
}

}  // namespace

// ---- XY -----------------------------------------------------------------------------------------------

void TYClass_YDChartXY::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

bool TYClass_YDChartXY::AxisDefined() const
{
    // Only the flag of the X parameter is asked. When it is set, the X formula is not looked at,
    // so an empty X with "$WAS:MG$" on Y is a defined chart.
    if (XAxis()->GetChartParameter()->RecordsBuildXCategories())
        return !YAxis()->GetChartParameter()->Formula().trimmed().isEmpty();
    return BothTrimmedSet(XAxis(), YAxis());
}

void TYClass_YDChartXY::GetUsedDatTypes(QStringList& List) const
{
    // The parameters append to the list, so it is cleared once, before the first of them. Clearing
    // between the two calls would lose the types of X.
    List.clear();
    XAxis()->GetChartParameter()->GetUsedDatTypes(List);
    YAxis()->GetChartParameter()->GetUsedDatTypes(List);
}

void TYClass_YDChartXY::GetDataSequenceNames(QStringList& List) const
{
    // Unlike the data types, the names are added to what the list already holds. A caller that
    // wants the names of this chart alone passes an empty list.
    XAxis()->GetChartParameter()->GetDataSequenceNames(List);
    YAxis()->GetChartParameter()->GetDataSequenceNames(List);
}

bool TYClass_YDChartXY::UseDataSequenceData() const
{
    return BothContain(XAxis(), YAxis(), QStringLiteral("$>DS:"));
}

bool TYClass_YDChartXY::UseDynamicMeasurementData() const
{
    // A data sequence on one axis against dynamic measurement data on the other satisfies neither
    // this check nor the one for data sequences.
    return BothContain(XAxis(), YAxis(), QStringLiteral("$>DYM:"));
}

// ---- Grain size ---------------------------------------------------------------------------------------

void TYClass_YDChartGrain::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers passed to Created are the item numbers of the class's item list and must change
    // together with it. The check keeps a fill chosen by the user when the chart is loaded.
    if (created.Created(3)) {
        // Red 207, green 255, blue 255 (a colour number is blue-green-red).
        SignOutLine()->SetSolidSingleColor(0xFFFFCF);
        SignOutLine()->PrepareSymbolSignOutLine();
    }
    if (created.Created(6)) SetDrawSum(true);
}

void TYClass_YDChartGrain::SetFixedXAxis(TYClass_ValueAxisParams& Axis)
{
    Axis.SetCutDec(true);
    Axis.SetUserRange(true);
    Axis.SetLogScale(true);
    // The lower end must be above 0 on a logarithmic axis. From 0.001 to 100 it covers five
    // decades, the same number that SetAnzahlHaupt gets.
    Axis.SetUserVon(0.001);
    Axis.SetUserBis(100);
    Axis.SetAnzahlHaupt(5);
    Axis.SetAnzahlTeil(9);
    Axis.SetDecimals(4);
}

void TYClass_YDChartGrain::SetFixedYAxis(TYClass_ValueAxisParams& Axis)
{
    // Settings not named here, such as the decimals, keep the value they were loaded with.
    Axis.SetUserRange(true);
    Axis.SetUserVon(0);
    Axis.SetUserBis(100);
    Axis.SetCutDec(true);
    Axis.SetAnzahlHaupt(10);
    Axis.SetAnzahlTeil(0);
}

void TYClass_YDChartGrain::AfterCreateOrLoad()
{
    // The inherited step comes first and the fixed settings last, without asking what was newly
    // created. A setter can still change an axis afterwards, until the next load.
    inherited::AfterCreateOrLoad();
    SetFixedXAxis(*XAxis()->GetAxisParams());
    SetFixedYAxis(*YAxis()->GetAxisParams());
}

bool TYClass_YDChartGrain::AxisDefined() const
{
    // The record category flag that frees an XY chart from its X formula has no effect here: both
    // formulas are always needed.
    return BothTrimmedSet(XAxis(), YAxis());
}

void TYClass_YDChartGrain::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    XAxis()->GetChartParameter()->GetUsedDatTypes(List);
    YAxis()->GetChartParameter()->GetUsedDatTypes(List);
}

// ---- Schoeller ----------------------------------------------------------------------------------------

void TYClass_SchoellerChartParam::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_SchoellerChartParam::GetUserClassName() const
{
    // Neither text is trimmed, so a title of blanks still takes precedence over the formula.
    if (!Title().isEmpty()) return Title();
    if (!Formula().isEmpty()) return Formula();
    return GetResString(3050);
}

void TYClass_SchoellerChartParam::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    // A parameter whose definition does not stand below chart parameters has nobody to notify, and
    // the call is then left out.
    if (TYClass_YDChartParams* params = ChartParamsOf(*this)) params->AfterAddCollectionItem();
}

void TYClass_SchoellerChartParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_SchoellerChartParams::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.HintRes = 3256;
    // The last parameter may be deleted too, so the axis and label code has to cope with a count
    // of 0.
    CollectionOptions.MinItemCount = 0;
}

void TYClass_SchoellerChartParams::AfterDeleteCollectionItem(quint16 ItemClassGUID)
{
    inherited::AfterDeleteCollectionItem(ItemClassGUID);
    if (TYClass_YDChartParams* params = ChartParamsOf(*this))
        params->AfterDeleteCollectionItem(ItemClassGUID);
}

void TYClass_SchoellerChartParams::GetUsedDatTypes(QStringList& List) const
{
    // Entries that are not parameters are skipped. The list is not cleared here; the chart's own
    // GetUsedDatTypes does that before calling.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_SchoellerChartParam* p = ParamAt(i)) AddChartDataTypeCodes(p->Formula(), List);
}

void TYClass_YDChartSchoeller::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The check of item 2, the X axis, decides for both axes. PrepareForCharts comes first on each
    // axis, since the calls after it replace some of the chart defaults.
    if (created.Created(2)) {
        TYClass_ValueAxisParams* x = GetValueAxisParamsX();
        x->PrepareForCharts();
        x->SetCutDec(true);
        x->SetUserRange(true);
        x->SetLogScale(false);
        x->SetUserVon(0);
        x->SetUserBis(1);
        x->SetAnzahlHaupt(0);
        x->SetAnzahlTeil(0);
        x->SetDecimals(1);
        TYClass_ValueAxisParams* y = GetValueAxisParamsY();
        y->PrepareForCharts();
        y->SetCutDec(true);
        y->SetUserRange(true);
        y->SetLogScale(true);
        y->SetUserVon(0.1);
        y->SetUserBis(100);
        y->SetAnzahlHaupt(2);
        y->SetAnzahlTeil(8);
        y->SetDecimals(1);
    }
    if (created.Created(4)) SetStartOnAxis(true);
    if (created.Created(5)) SetEndOnAxis(true);
}

void TYClass_YDChartSchoeller::SetXAxis()
{
    // Count and end flags are handed over as they are now, so this has to run again after a change
    // to any of them.
    GetValueAxisParamsX()->SetAxisCategories(GetSchoellerChartParams()->Count(), StartOnAxis(), EndOnAxis());
}

void TYClass_YDChartSchoeller::PrepareCategoriesLabels()
{
    TYClass_ValueAxisParams* x = GetValueAxisParamsX();
    TCategorieLabels& labels = x->CategorieLabels;
    labels.Clear();
    // k is the category number on the axis. With three parameters and both ends off the axis, the
    // parameters get 1, 2 and 3 between empty labels at 0 and 4, which normalise to 0, 0.25, 0.5,
    // 0.75 and 1.
    int k = 0;
    if (!StartOnAxis()) {
        labels.AddLabel(QString(), 0);
        k = 1;
    }
    const TYClass_SchoellerChartParams* params = GetSchoellerChartParams();
    for (int i = 0; i < params->Count(); ++i) {
        const TYClass_SchoellerChartParam* p = params->ParamAt(i);
        // A missing entry still gets an empty label and uses up its category, so the labels after
        // it do not move.
        labels.AddLabel(p ? p->Title() : QString(), x->NormiereEinzelWert(k));
        ++k;
    }
    if (!EndOnAxis()) {
        labels.AddLabel(QString(), x->NormiereEinzelWert(k));
        ++k;
    }
    // A single label gets an empty partner at the next category: one parameter with both ends on
    // the axis gives its title at 0 and an empty label at 1. This is why k is also advanced after
    // the end label. With no labels at all the list stays empty.
    if (labels.Count() == 1) labels.AddLabel(QString(), x->NormiereEinzelWert(k));
}

void TYClass_YDChartSchoeller::GetUsedDatTypes(QStringList& List) const
{
    List.clear();
    GetSchoellerChartParams()->GetUsedDatTypes(List);
}
