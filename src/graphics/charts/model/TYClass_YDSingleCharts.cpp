/*
 * Evaluates the formulas of a parameter list and turns them into the slices, bars and legend texts
 * of pie and bar charts. Values come from one record or from statistics over a table; percentages
 * and whole-degree angles are then derived from them, and the results can be written to a record
 * as three blocks of n fields. The geometry and the legend read that record back by list position,
 * so the list must keep its order and length in between. The same lists, limited to two entries,
 * form the rows of a Stiff chart.
 */
#include "graphics/charts/model/TYClass_YDSingleCharts.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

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
    // InitItems reports which items it has just made. Defaults go to those alone, so an item that
    // was already there keeps its setting.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) SignOutLine()->PrepareSymbolSignOutLine();
    if (created.Created(5)) SetLegendValueDigits(2);
}

void TYClass_SingleChartParam::InitHelp()
{
    inherited::InitHelp();
    // The answer depends on the parents, so the parameter must already hang in its chart for the
    // right help page to be chosen.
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

void TYClass_SingleChartParam::AfterUserAddCollectionItem()
{
    inherited::AfterUserAddCollectionItem();
    // Red, Lime, Yellow, Blue, Fuchsia, Aqua, Silver, Gray, Teal, Purple,
    // Navy, Olive, Green, Maroon of the standard palette.
    static constexpr int kPaletteEntries[14] = {9, 10, 11, 12, 13, 14, 8, 7, 6, 5, 4, 3, 2, 1};
    try {
        // The palette is set up on first use. The pointer is fetched and tested again afterwards,
        // because the set-up may leave none.
        if (!QuarvoColorPalette()) InitializeColorPalette();
        const TYClass_ColorPalette* palette = QuarvoColorPalette();
        // An item without a place in a collection counts as the first. The colours repeat after
        // 14: position 13 takes entry 1 and position 14 takes entry 9 again, so the modulus has to
        // match the length of the table.
        const int position = std::max(CollectionIndex(), 0);
        if (palette)
            SignOutLine()->GetSign()->Colors()->SetSignColor(
                palette->GetColor(kPaletteEntries[position % 14]));
    } catch (const std::exception&) {
        // A palette that cannot be read leaves the colour as it is.
    }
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
    // The limit fits the left and right side of a row; GetStiffNames gives no name for any other
    // count.
    if (stiff) CollectionOptions.MaxItemCount = 2;
}

void TYClass_SingleChartParams::GetUsedDatTypes(QStringList& List) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_SingleChartParam* p = ParamAt(i)) AddChartDataTypeCodes(p->Formula(), List);
}

// The names come from GetUserClassName, so a parameter without a title appears with its formula
// and the result is never half empty.
QString TYClass_SingleChartParams::GetStiffNames() const
{
    if (Count() != 2 || !ParamAt(0) || !ParamAt(1)) return QString();
    return ParamAt(0)->GetUserClassName() + QStringLiteral(" - ") + ParamAt(1)->GetUserClassName();
}

namespace {

// Round of the pie and bar geometry: halves to even.
qint32 RoundToInt(double Value)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The cast does not check the
    // range, so the value must fit a qint32.
    return qint32(std::nearbyint(Value));
}

}  // namespace

bool TYClass_SingleChartParams::SetValuesFromRecord(const TYClass_Record& ARecord,
                                                    const TYClass_FieldDefs* AFieldDefs,
                                                    QStringList* FailedFormulas,
                                                    const IRecordFormula& Formulas)
{
    // An empty list counts as success. FailedFormulas is appended to and not cleared, so a caller
    // can collect the failures of several records.
    bool all = true;
    for (int i = 0; i < Count(); ++i) {
        TYClass_SingleChartParam* p = ParamAt(i);
        if (!p) continue;
        const std::optional<double> value = Formulas.Evaluate(p->Formula(), ARecord, AFieldDefs);
        // A failed formula sets 0 and does not leave the value of the record before, which would
        // otherwise enter the total.
        p->Value = value.value_or(0);
        if (!value) {
            all = false;
            if (FailedFormulas) FailedFormulas->append(p->Formula());
        }
    }
    // This has to wait for the end of the loop, since a percentage needs the total of all values.
    CalculatePercentages();
    return all;
}

void TYClass_SingleChartParams::CalculatePercentages()
{
    // Null entries are left out here, so the indices below refer to this vector and not to the
    // collection.
    std::vector<TYClass_SingleChartParam*> params;
    for (int i = 0; i < Count(); ++i)
        if (TYClass_SingleChartParam* p = ParamAt(i)) params.push_back(p);
    if (params.empty()) return;
    double total = 0;
    for (const TYClass_SingleChartParam* p : params)
        if (p->Value > 0) total += p->Value;
    // Mended: each angle rounded on its own left the pie open or overlapping
    // (seven equal slices made 358 degrees, eleven 362). The whole degrees
    // are the exact angles cut down, and the degrees missing to 360 go to
    // the largest remainders (the first of equal ones), so that a pie with
    // any positive value always closes.
    std::vector<double> remainders(params.size(), -1);
    int degrees = 0;
    for (std::size_t i = 0; i < params.size(); ++i) {
        TYClass_SingleChartParam* p = params[i];
        p->PercentValue = 0;
        p->Angle = 0;
        // The negated comparison also catches NaN, which "Value <= 0" would let through. An
        // infinite value makes the total infinite, and then all the parameters stay at 0.
        if (!(p->Value > 0) || total == 0 || !std::isfinite(total)) continue;
        // The limit keeps a rounding error in the division from pushing a slice past the full
        // circle.
        p->PercentValue = std::min(p->Value / total * 100, 100.0);
        const double exact = p->PercentValue / 100 * 360;
        p->Angle = std::floor(exact);
        remainders[i] = exact - p->Angle;
        degrees += int(p->Angle);
    }
    std::vector<std::size_t> order(params.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted instead of the parameters, whose order is the order of the slices. The
    // sort is stable, so equal remainders are served in list order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // Seven equal values are 51.43 degrees each, cut to 51, which makes 357; the first three get
    // one more and the sum is 360. An angle that comes out just below a whole number loses a
    // degree above and gets it back here through its remainder near 1.
    for (std::size_t k = 0; degrees < 360 && k < order.size(); ++k) {
        // The marked entries sort to the end, so the first negative remainder means that no slice
        // is left to receive a degree.
        if (remainders[order[k]] < 0) break;
        params[order[k]]->Angle += 1;
        ++degrees;
    }
}

bool TYClass_SingleChartParams::PrepareStatisticTable(const TYClass_Table& AInput, TYClass_Table& AOutput)
{
    QString firstStatistic;
    QString firstFormat;
    for (int i = 0; i < Count(); ++i) {
        TYClass_SingleChartParam* p = ParamAt(i);
        if (!p) continue;
        QString field, leading, condition, call, trailing;
        bool isSystem = false;
        const bool parsed =
            ParseCondMacro(p->Formula().trimmed(), field, leading, isSystem, condition, call, trailing);
        QString statistic, format;
        // The call part is looked at only if the formula was parsed; both steps must succeed for a
        // statistic of its own.
        const bool isStatistic = parsed && SplitFunctionCall(call, statistic, format);
        if (i == 0) {
            // The way out lies before the first change, so the values and the output table stay as
            // they were.
            if (!isStatistic) return false;
            firstStatistic = statistic;
            firstFormat = format;
        } else if (!isStatistic) {
            // A later parameter without its own statistic takes the first's,
            // with its format (a percentile needs its percent).
            statistic = firstStatistic;
            format = firstFormat;
        }
        // The value is cleared before the field is looked up. A formula that cannot be parsed or
        // names an unknown field then counts as 0 and not with an older result.
        p->Value = 0;
        const int index = parsed ? AInput.FindFieldIndex(field) : -1;
        if (index < 0) continue;
        const TYClass_FieldDef* def = AInput.FieldDefs()->Field(index);
        // The statistic comes back as text and is read with a decimal point. A result that is not
        // finite is replaced by 0 below, as it would spoil the total for all slices.
        const double value =
            StrToFloatPoint(AInput.CalculateStatisticMacro(def, index, statistic, format, nullptr));
        p->Value = std::isfinite(value) ? value : 0;
    }
    CalculatePercentages();
    // Each successful call adds one record, written after the percentages are known.
    AttachResultsToRecord(*AOutput.AppendRecord());
    return true;
}

void TYClass_SingleChartParams::AttachResultsToRecord(TYClass_Record& ARecord) const
{
    // With three parameters the angles go to fields 0 to 2, the values to 3 to 5 and the
    // percentages to 6 to 8. A null entry is skipped but keeps its position, so the others do not
    // shift.
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        const TYClass_SingleChartParam* p = ParamAt(i);
        if (!p) continue;
        ARecord.SetValueReal(i, p->Angle, 4);
        ARecord.SetValueReal(n + i, p->Value, 4);
        ARecord.SetValueReal(2 * n + i, p->PercentValue, 4);
    }
}

void TYClass_SingleChartParams::RecalcCoordinatesPie(const TYClass_Record& ARecord, qint32 X, qint32 Y,
                                                     qint32 Radius)
{
    const double toRadians = std::numbers::pi / 180;
    qint64 a = 0;
    // The Y axis of the device points down, so Y - Radius lies straight above the centre.
    qint32 lastX = X;
    qint32 lastY = Y - Radius;
    for (int i = 0; i < Count(); ++i) {
        TYClass_SingleChartParam* p = ParamAt(i);
        if (!p) continue;
        p->Angle = ARecord.GetValueRealZero(i);
        p->xp1 = lastX;
        p->yp1 = lastY;
        const double next = double(a) + p->Angle;
        // The guard comes before the cast, as converting a NaN or a huge number to qint64 is
        // undefined; such an angle sets the sum back to 0. The remainder keeps the sum within one
        // turn.
        a = std::isfinite(next) && std::fabs(next) < 1e15 ? qint64(std::nearbyint(next)) % 360 : 0;
        // Subtracting the sine turns to the left: with the centre at 100, 100, a radius of 50 and
        // a first angle of 90 the slice runs from 100, 50 to 50, 100. A slice of 360 degrees ends
        // where it began, just like an empty one, so Angle is needed to tell them apart.
        p->xp2 = X - RoundToInt(std::sin(double(a) * toRadians) * Radius);
        p->yp2 = Y - RoundToInt(Radius * std::cos(double(a) * toRadians));
        lastX = p->xp2;
        lastY = p->yp2;
    }
}

void TYClass_SingleChartParams::RecalcCoordinatesBar(const TYClass_Record& ARecord, qint32 Left, qint32 Base,
                                                     qint32 Width, qint32 Height)
{
    const int n = Count();
    if (n == 0) return;
    // The largest angle is found in a pass of its own, because the height of the first bar already
    // depends on it.
    double max = 0;
    for (int i = 0; i < n; ++i)
        if (TYClass_SingleChartParam* p = ParamAt(i)) {
            p->Angle = ARecord.GetValueRealZero(i);
            max = std::max(max, p->Angle);
        }
    qint32 x = Left;
    for (int i = 0; i < n; ++i) {
        TYClass_SingleChartParam* p = ParamAt(i);
        if (!p) continue;
        p->xp1 = x;
        p->yp1 = Base;
        // The division drops the remainder: a width of 100 for three bars gives 33 each and leaves
        // one unit free at the right. With a height of 200, angles of 90 and 180 give bars of 100
        // and 200.
        p->xp2 = p->xp1 + Width / n;
        // Every angle 0: no bar rises (the largest angle is the divisor).
        p->yp2 = max > 0 ? Base - RoundToInt(double(Height) * p->Angle / max) : Base;
        x = p->xp2;
    }
}

// ---- Pie and bar charts -------------------------------------------------------------------------------

void TYClass_YDSingleCharts::InitProperties()
{
    inherited::InitProperties();
    // A new chart is a pie, although the enum's value 0 stands for the bar.
    if (InitItems(QItems).Created(3)) SetChartType(ydpie);
}

void TYClass_YDSingleCharts::InitRuntime()
{
    inherited::InitRuntime();
    FResultTable = TY_Quarvo::CreateRoot<TYClass_Table>();
}

void TYClass_YDSingleCharts::DoneRuntime()
{
    // The table goes before the base class shuts down, the reverse of InitRuntime. Pointers taken
    // from ResultTable() are no longer valid after this.
    FResultTable.reset();
    inherited::DoneRuntime();
}

QString TYClass_YDSingleCharts::GetLegendText(int Page, int I) const
{
    const TYClass_SingleChartParams* params = GetSingleChartParams();
    const TYClass_SingleChartParam* p = params->ParamAt(I);
    if (!p) return QString();
    QString text = p->Title();
    const int n = params->Count();
    // Without a result record for the page the title stands alone, so a legend can be shown before
    // anything is calculated.
    if (Page < 1 || !FResultTable || FResultTable->GetRecordCount() < Page) return text;
    // The numbers are read from the page's record and not from the parameter, whose run-time
    // fields hold the results of a single record. With three parameters, I = 1 reads the value
    // from field 4 and the percentage from field 7.
    const TYClass_Record* record = FResultTable->GetRecord(Page - 1);
    const QString lineBreak = QStringLiteral("\r\n");
    if (p->LegendShowValue())
        text += lineBreak +
                FormatSignificantGeneralPoint(p->LegendValueDigits(), record->GetValueRealZero(n + I));
    if (p->LegendShowPercentValue())
        text += lineBreak + FormatSignificantGeneralPoint(2, record->GetValueRealZero(2 * n + I)) +
                QLatin1Char('%');
    return text;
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
    // A row that already has parameters is left alone, so loading does not add a second pair. The
    // left one is added first because the position decides the side.
    if (params->Count() > 0) return;
    // "left" and "right".
    params->AddClassToCollection<TYClass_SingleChartParam>()->SetTitle(GetResString(1017));
    params->AddClassToCollection<TYClass_SingleChartParam>()->SetTitle(GetResString(1019));
}

QString TYClass_ChartParamsList::GetUserClassName() const
{
    // The name of a Stiff row is empty unless it has exactly two parameters. Other rows are
    // numbered from 1, so index 0 is shown as 1.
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
    // The first flag is converted to the set type so that the others are combined as a set of
    // buttons and not as plain numbers.
    CollectionOptions.CollectionFrameButton =
        TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_ChartParamsLists::GetUsedDatTypes(QStringList& List) const
{
    // The rows add to the same list one after the other, so the caller receives the codes of the
    // whole chart in one list.
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ChartParamsList* row = RowAt(i)) row->SingleChartParams()->GetUsedDatTypes(List);
}
