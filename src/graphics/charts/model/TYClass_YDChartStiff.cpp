/*
 * Turns the rows of the chart, each a pair of a left and a right parameter, into two result tables
 * of value and position and into the labels of the Y axis. PlaceRows gives both parameters of a
 * row the same height; the tables and the labels each call it first, so neither needs the other to
 * have run. GetMaxXValue reads the tables and therefore needs PrepareResultTable before it. A row
 * with fewer than two parameters is left out of the output but still takes up its height.
 */
#include "graphics/charts/model/TYClass_YDChartStiff.h"

#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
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
    // Comes before the setters, so that the values set below are the ones that stay.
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
    // FWasInitialized is true when this call created item 1. Only then are the defaults set; a
    // chart that already has its items keeps its axes and its fill.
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

namespace {

// The order of the fields matters: the code below writes and reads the value as column 0 and the
// position as column 1.
QuarvoPtr<TYClass_Table> NewStiffResultTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 20, 6);
    table->FieldDefs()->AddField(QStringLiteral("POSITION"), QStringLiteral("N"), 20, 6);
    return table;
}

// The left and the right parameter of a row; null when the row has not both.
std::pair<TYClass_SingleChartParam*, TYClass_SingleChartParam*> RowParams(const TYClass_ChartParamsList* Row)
{
    const TYClass_SingleChartParams* params = Row ? Row->SingleChartParams() : nullptr;
    // Both pointers are null here, so callers need to test only one. Parameters after the second
    // are ignored.
    if (!params || params->Count() < 2) return {nullptr, nullptr};
    return {params->ParamAt(0), params->ParamAt(1)};
}

}  // namespace

void TYClass_YDChartStiff::InitRuntime()
{
    inherited::InitRuntime();
    ClearResultTable();
}

void TYClass_YDChartStiff::DoneRuntime()
{
    FResultTableLeft.reset();
    FResultTableRight.reset();
    inherited::DoneRuntime();
}

// Both tables are replaced, so pointers to the old ones must not be kept. The new ones have their
// columns but no records.
void TYClass_YDChartStiff::ClearResultTable()
{
    FResultTableRight = NewStiffResultTable();
    FResultTableLeft = NewStiffResultTable();
}

void TYClass_YDChartStiff::PlaceRows()
{
    const TYClass_ChartParamsLists* rows = ChartParamsLists();
    TYClass_ValueAxisParams* axis = YDChartAxisY() ? YDChartAxisY()->GetAxisParams() : nullptr;
    if (!rows) return;
    const int n = rows->Count();
    for (int i = 0; i < n; ++i) {
        auto [left, right] = RowParams(rows->RowAt(i));
        if (!right) continue;
        // The first row is the highest, and the ends 0 and 1 stay free: three rows get 0.75, 0.5
        // and 0.25. As i and n count rows without a pair too, such a row leaves a gap.
        const double share = double(n - i) / double(n + 1);
        right->PercentValue = axis ? axis->NormiereEinzelWert(share) : share;
        left->PercentValue = right->PercentValue;
    }
}

void TYClass_YDChartStiff::PrepareResultTable()
{
    ClearResultTable();
    // Must run before the records are written, since they copy PercentValue from the parameters.
    PlaceRows();
    const TYClass_ChartParamsLists* rows = ChartParamsLists();
    if (!rows) return;
    for (int i = 0; i < rows->Count(); ++i) {
        auto [left, right] = RowParams(rows->RowAt(i));
        if (!right) continue;
        // Left and right records are appended together, so the same index in both tables means the
        // same row. After a skipped row that index is no longer the row number.
        TYClass_Record* l = FResultTableLeft->AppendRecord();
        l->SetValueReal(0, left->Value, 6);
        l->SetValueReal(1, left->PercentValue, 6);
        TYClass_Record* r = FResultTableRight->AppendRecord();
        r->SetValueReal(0, right->Value, 6);
        r->SetValueReal(1, right->PercentValue, 6);
    }
}

double TYClass_YDChartStiff::GetMaxXValue() const
{
    if (!FResultTableRight || FResultTableRight->GetRecordCount() == 0) return 0;
    double result = 0;
    bool any = false;
    for (const TYClass_Table* table : {FResultTableLeft.get(), FResultTableRight.get()}) {
        for (int i = 0; table && i < table->GetRecordCount(); ++i) {
            bool ok = false;
            const double v = table->GetRecord(i)->GetValueReal(0, ok);
            if (!ok) continue;
            // The first number is taken whatever its sign: from -4 and -2 the result is -2, not
            // the starting 0.
            if (!any || v > result) result = v;
            any = true;
        }
    }
    return result;
}

void TYClass_YDChartStiff::PrepareCategoriesLabels(int AItem)
{
    TYClass_ValueAxisParams* axis = YDChartAxisY() ? YDChartAxisY()->GetAxisParams() : nullptr;
    if (!axis) return;
    axis->CategorieLabels.Clear();
    PlaceRows();
    const TYClass_ChartParamsLists* rows = ChartParamsLists();
    for (int i = 0; rows && i < rows->Count(); ++i) {
        auto params = RowParams(rows->RowAt(i));
        // 0 picks the left parameter, any other number the right one.
        TYClass_SingleChartParam* item = AItem == 0 ? params.first : params.second;
        if (item) axis->CategorieLabels.AddLabel(item->Title(), item->PercentValue);
    }
}

// Left and right labels share the one list of the Y axis, and each call replaces what the other
// put there. The labels of one side must be used before those of the other are prepared.
void TYClass_YDChartStiff::PrepareCategoriesLabelsLeft()
{
    PrepareCategoriesLabels(0);
}

void TYClass_YDChartStiff::PrepareCategoriesLabelsRight()
{
    PrepareCategoriesLabels(1);
}
