/*
 * Keeps the settings and the working points of a time line chart's series and turns those points
 * from raw times into axis positions. Each serie owns a pictures table with one row per point.
 * Filters for empty values, measuring frequency and period statistics rewrite that table, and an
 * aggregation fills its own from the tables of the series it lists. Statistics and filters read
 * column 0 as a time, so they must run before NormiereTimeRange, which overwrites that column with
 * positions. The collection runs such steps over its series and answers questions about them as a
 * whole.
 */
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QDate>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_YDMesFrequency)
QUARVO_ITEMS_IMPL(TYClass_YDMesFrequency)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineDataSource)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineDataSource)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineCalculation)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineCalculation)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineGraphic)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineGraphic)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineStackGraphic)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineStackGraphic)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineSerieTimeRange)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineSerieTimeRange)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineFixedLine)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineFixedLine)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineAggregation)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineAggregation)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineSerie)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineSerie)
QUARVO_CLASS_IMPL(TYClass_YDTimeLineSeries)
QUARVO_ITEMS_IMPL(TYClass_YDTimeLineSeries)

namespace {

const QString kTimeLineQueryPrefix = QStringLiteral("-> ");
// Zero-based index of BREAK in the column list of CreateTimeLinePicturesTable. Reordering that
// list without changing this number would write the break marks into another column.
constexpr int kTimeLineBreakColumn = 4;

// Built in UTC, so the local time zone and its summer time cannot move the result off midnight of
// 1 January.
double TimeLineSpanJan1(int AYear)
{
    return DateTimeToChartTime(QDateTime(QDate(AYear, 1, 1), QTime(0, 0), Qt::UTC));
}

}  // namespace

// Length of one unit in days, with averages for the uneven ones: a year is 365.25 days and a month
// 365.25 / 12 = 30.4375. Six hours, for example, come to 6 * 1/24 = 0.25 days.
double TimeRangeDays(TTimeRange AUnit)
{
    switch (AUnit) {
    case tiaxrt_minutes: return 1.0 / 1440;
    case tiaxrt_hours: return 1.0 / 24;
    case tiaxrt_days: return 1;
    case tiaxrt_years: return 365.25;
    // Months land here, together with any unit that has no case of its own.
    default: return 30.4375;
    }
}

// The code addresses these columns by number: 0 is the time, 1 the value and 4 the break mark. The
// order of the names is therefore part of the contract with every method that reads or writes
// pictures.
QuarvoPtr<TYClass_Table> CreateTimeLinePicturesTable()
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"TIME", "VALUE", "LABEL", "X3", "BREAK", "SMPID"})
        table->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 40, 0);
    return table;
}

// Copies the rows into a list of their own, so the result stays valid when the table is cleared or
// replaced later. The value is taken over as text, and an empty one is kept.
TTimeLinePoints TimeLinePointsOf(const TYClass_Table& ATable)
{
    TTimeLinePoints points;
    points.reserve(ATable.GetRecordCount());
    for (int i = 0; i < ATable.GetRecordCount(); ++i) {
        const TYClass_Record* record = ATable.GetRecord(i);
        bool ok = false;
        const double time = record->GetValueReal(0, ok);
        // A row whose time does not parse or is not finite is dropped, so the list can be shorter
        // than the table and its indexes need not match the record numbers.
        if (ok && std::isfinite(time)) points.append({time, record->GetValue(1)});
    }
    return points;
}

// ---- Settings -------------------------------------------------------------------------------------------

void TYClass_YDMesFrequency::InitProperties()
{
    inherited::InitProperties();
    // InitItems reports which items it has just created, and a default is set for those alone. The
    // number passed to Created is the position of the item, so it has to follow the item list of
    // the class. The other InitProperties methods here work the same way.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(4)) SetStartTimeType(tiaxrt_minutes);
    if (created.Created(5)) SetStopLessEqual(true);
    if (created.Created(6)) SetStopValue(100);
    if (created.Created(7)) SetStopTimeType(tiaxrt_years);
}

void TYClass_YDTimeLineDataSource::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDataSourceType(8);
    if (created.Created(2)) SetINVObjIndex(1);
    if (created.Created(3)) SetMFrameObjIndex(1);
    if (created.Created(6)) SetQueryName(QStringLiteral("->UTQREP"));
}

TLogTreeChildren TYClass_YDTimeLineDataSource::TreeChildren() const
{
    TLogTreeChildren shown;
    // Source type 0 hides the preselection from the tree, while the measuring frequency is shown
    // for every type.
    if (DataSourceType() != 0) shown.push_back({PreSelection(), false});
    shown.push_back({MesFrequency(), false});
    return shown;
}

void TYClass_YDTimeLineDataSource::GetUsedDatTypes(QStringList& AList) const
{
    AddChartDataTypeCodes(Formula(), AList);
}

void TYClass_YDTimeLineCalculation::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) SetStatisticType(tsm_Mean);
    if (created.Created(4)) SetTimeRangeType(tiaxrt_months);
    if (created.Created(5)) SetTimePosType(tiaxp_middle);
}

// Copies the five calculation settings one by one, so a setting added to the class later has to be
// added here too, or AssignSerieCalculation will leave it behind.
void TYClass_YDTimeLineCalculation::AssignSettings(const TYClass_YDTimeLineCalculation& ASource)
{
    SetAxisType(ASource.AxisType());
    SetCalcType(ASource.CalcType());
    SetStatisticType(ASource.StatisticType());
    SetTimeRangeType(ASource.TimeRangeType());
    SetTimePosType(ASource.TimePosType());
}

void TYClass_YDTimeLineGraphic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawCurve(true);
    // Value and unit belong together: the default is 1 with the unit days. BreakCurves likewise
    // writes the two as a pair.
    if (created.Created(4)) SetBreakCurveValue(1);
    if (created.Created(5)) SetBreakCurveTime(tiaxrt_days);
    if (created.Created(8)) SetBarWide(50);
    if (created.Created(16)) SetShowInLegend(true);
}

TLogTreeChildren TYClass_YDTimeLineGraphic::TreeChildren() const
{
    TLogTreeChildren shown;
    // The owning serie is looked up because two of the nodes depend on it. Without one the result
    // of the cast is null, and the stack line and point label are left out.
    const auto* serie = QuarvoCast<TYClass_YDTimeLineSerie>(GetParentClass(TYClass_YDTimeLineSerie::QClass));
    if (DrawCurve()) shown.push_back({CurveSignOutLine(), false});
    if (DrawBar()) shown.push_back({BarSignOutLine(), false});
    if (serie && serie->IsInStack()) shown.push_back({StackSignOutLine(), false});
    if (DrawSymbols()) shown.push_back({Symbol(), false});
    // Same serie and calculation types as in DoDrawLabels: labels belong to plain data points, not
    // to points that a statistic has produced.
    if (serie && serie->SerieType() == gdtlsData && serie->Calculation()->CalcType() == tlca_cData)
        shown.push_back({PointLabel(), false});
    return shown;
}

void TYClass_YDTimeLineStackGraphic::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawStack(true);
    if (created.Created(2)) SetStackWide(50);
    if (created.Created(6)) SetBarWidth(30);
}

void TYClass_YDTimeLineSerieTimeRange::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The default range runs from 1 January of last year to 1 January of next year, which covers
    // the whole current year and the whole one before it.
    const int year = QuarvoNow().date().year();
    if (created.Created(2)) SetStartAbsolute(TimeLineSpanJan1(year - 1));
    if (created.Created(3)) SetEndAbsolute(TimeLineSpanJan1(year + 1));
}

TTimeLineSerieTimeRange TYClass_YDTimeLineSerieTimeRange::Range() const
{
    return {UseTimeRange(), StartAbsolute(), EndAbsolute()};
}

// Writes the flag together with both limits. Range reads the same three values, so a range passed
// through this pair comes back complete.
void TYClass_YDTimeLineSerieTimeRange::SetRange(const TTimeLineSerieTimeRange& ARange)
{
    SetUseTimeRange(ARange.UseTimeRange);
    SetStartAbsolute(ARange.StartAbsolute);
    SetEndAbsolute(ARange.EndAbsolute);
}

void TYClass_YDTimeLineFixedLine::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(4)) SetShowLine(true);
    if (created.Created(5)) SetShowInLegend(true);
}

void TYClass_YDTimeLineAggregation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- One series -----------------------------------------------------------------------------------------

void TYClass_YDTimeLineSerie::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Creates the working objects that the other methods use without a null check. The table, the
// regression range and both statistic results must exist before any loading or calculating method
// runs.
void TYClass_YDTimeLineSerie::InitRuntime()
{
    inherited::InitRuntime();
    FPictures = CreateTimeLinePicturesTable();
    FUseRegressionTimeRange = false;
    FRegressionTimeRange = TY_Quarvo::CreateRoot<TYClass_YDTimeLineSerieTimeRange>();
    ConvertIDIndex = 0;
    FSpecialMacros = TY_Quarvo::CreateRoot<TYClass_LegendMacros>();
    FFullStatisticResults = std::make_unique<TSummaryStatisticResults>();
    // The full results also ask for the normalised weighted average, which the results for the
    // shown range do not request.
    FFullStatisticResults->StatisticOptions = {tsumsto_WeightedAvarage, tsumsto_NormiereWeightedAvarage};
    FRangeStatisticResults = std::make_unique<TSummaryStatisticResults>();
    FRangeStatisticResults->StatisticOptions = {tsumsto_WeightedAvarage};
}

// Releases the working objects first and calls the inherited part last, the reverse of
// InitRuntime. Methods that touch the pictures or the statistics must not be called after this.
void TYClass_YDTimeLineSerie::DoneRuntime()
{
    FPictures.reset();
    FRegressionTimeRange.reset();
    FSpecialMacros.reset();
    FFullStatisticResults.reset();
    FRangeStatisticResults.reset();
    inherited::DoneRuntime();
}

void TYClass_YDTimeLineSerie::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(475);
    TYClass_YDTimeLineDataSource* source = DataSource();
    source->SetHelpClassID(523);
    source->PreSelection()->SetHelpClassID(525);
    source->PreSelection()->Selectors()->SetHelpClassID(527);
    source->MesFrequency()->SetHelpClassID(5797);
    Calculation()->SetHelpClassID(707);
    TYClass_YDTimeLineGraphic* graphic = Graphic();
    graphic->SetHelpClassID(533);
    graphic->CurveSignOutLine()->SetHelpClassID(539);
    graphic->BarSignOutLine()->SetHelpClassID(2631);
    graphic->StackSignOutLine()->SetHelpClassID(5485);
    graphic->Symbol()->SetHelpClassID(2636);
    graphic->PointLabel()->SetHelpClassID(535);
    graphic->PointLabel()->GetFont()->SetHelpClassID(540);
    graphic->PointLabel()->GetTickLine()->SetHelpClassID(542);
    CalculatedLines()->SetHelpClassID(709);
    Aggregation()->SetHelpClassID(2639);
    StackGraphic()->SetHelpClassID(5498);
    FixedLine()->SetHelpClassID(2640);
    LegendMacros()->SetHelpClassID(2779);
}

QString TYClass_YDTimeLineSerie::GetUserClassName() const
{
    // A caption given by the user wins, and the resource text stands in when there is none.
    return UserCaption().isEmpty() ? GetResString(3554) : UserCaption();
}

// Picks the setting nodes that matter for the serie type, in the order in which they appear. A
// stacking aggregation gets its own graphic node and has neither a calculation nor a legend node.
TLogTreeChildren TYClass_YDTimeLineSerie::TreeChildren() const
{
    std::vector<TY_Quarvo*> children;
    switch (SerieType()) {
    case gdtlsData:
        children = {DataSource(), Calculation(), Graphic(), CalculatedLines(), LegendMacros()};
        break;
    case gdtlsAggregation:
        if (Aggregation()->StatisticType() == tsm_Stack)
            children = {Aggregation(), StackGraphic()};
        else
            children = {Aggregation(), Calculation(), Graphic(), CalculatedLines(), LegendMacros()};
        break;
    case gdtlsFixedLine: children = {FixedLine(), LegendMacros()}; break;
    case gdtlsRegression: children = {Regression(), Calculation(), Graphic(), LegendMacros()}; break;
    case gdtlsGenerator: children = {Generator(), Calculation(), Graphic(), LegendMacros()}; break;
    case gdtlsCheckedFixedLine:
        children = {CheckedFixedLine()->TimeLineSourceLink(), CheckedFixedLine()->MesValueEvents(),
                    FixedLine(), LegendMacros()};
        break;
    }
    TLogTreeChildren shown;
    for (TY_Quarvo* child : children)
        if (child) shown.push_back({child, false});
    return shown;
}

TTimeLineSerieTimeRange TYClass_YDTimeLineSerie::SerieTimeRange() const
{
    return TimeRange()->Range();
}

// Stores a second range beside the serie's own one. While AUse is set, LoadTimeRange returns this
// range, and the range entered by the user stays unchanged in TimeRange. Passing false for AUse
// switches back to it.
void TYClass_YDTimeLineSerie::SetRegressionTimeRange(bool AUse, const TTimeLineSerieTimeRange& ARange)
{
    FUseRegressionTimeRange = AUse;
    FRegressionTimeRange->SetRange(ARange);
}

TTimeLineSerieTimeRange TYClass_YDTimeLineSerie::LoadTimeRange() const
{
    return FUseRegressionTimeRange ? FRegressionTimeRange->Range() : SerieTimeRange();
}

double TYClass_YDTimeLineSerie::SerieFixedValue() const
{
    return FixedLine()->FixedValue();
}

qint32 TYClass_YDTimeLineSerie::SerieDataSourceType() const
{
    return DataSource()->DataSourceType();
}

qint32 TYClass_YDTimeLineSerie::SerieMFrameObjIndex() const
{
    return DataSource()->MFrameObjIndex();
}

QString TYClass_YDTimeLineSerie::SerieDataSourceFormula() const
{
    return DataSource()->Formula();
}

// Gives null for every type but regression, so a caller can use the result itself as the test for
// the type.
TYClass_YDTimeLineRegression* TYClass_YDTimeLineSerie::SerieRegression()
{
    return SerieType() == gdtlsRegression ? Regression() : nullptr;
}

// The source comes in as an interface. If another class stands behind it, the cast gives null and
// the settings of this serie stay as they are.
void TYClass_YDTimeLineSerie::AssignSerieCalculation(const IQuarvoTimeLineSerie& ASource)
{
    if (const auto* source = dynamic_cast<const TYClass_YDTimeLineSerie*>(&ASource))
        Calculation()->AssignSettings(*source->Calculation());
}

TYClass_YDTimeLineSeries* TYClass_YDTimeLineSerie::OwnerSeries() const
{
    return QuarvoCast<TYClass_YDTimeLineSeries>(ParentQuarvo);
}

// Null when the serie does not hang below chart parameters, so callers have to test the result.
// Any axis type other than right leads to the left axis.
TYClass_YDTimeLineYAxis* TYClass_YDTimeLineSerie::SerieYAxis() const
{
    const TYClass_YDChartParams* params = ChartParamsOf(*this);
    if (!params) return nullptr;
    TYClass_YDTimeLineChart* chart = params->YDChart()->TimeLineChart();
    return Calculation()->AxisType() == tlca_aRight ? chart->RightYAxis() : chart->LeftYAxis();
}

// Collects the value axes whose range is taken from this serie, left before right.
// PrepareSpecialMacros and ExtValueAxisRangeFromMacros both rely on this order to find the same
// macros again.
QVector<TYClass_ValueAxisParams*> TYClass_YDTimeLineSerie::RangeAxes() const
{
    QVector<TYClass_ValueAxisParams*> axes;
    const TYClass_YDChartParams* params = ChartParamsOf(*this);
    if (!params) return axes;
    TYClass_YDTimeLineChart* chart = params->YDChart()->TimeLineChart();
    for (TYClass_YDTimeLineYAxis* axis : {chart->LeftYAxis(), chart->RightYAxis()}) {
        TYClass_ValueAxisParams* values = axis->AxisParams();
        const TYClass_ExtValueAxisRange* range = values->GetExtValueAxisRange();
        // Two conditions must hold: the axis takes its range from data, and the serie it names
        // carries the SortID of this one.
        if (range->RangeData() && range->RangeDataSerie() == SortID) axes.append(values);
    }
    return axes;
}

// Builds a fresh list with two macros per axis, upper before lower. With both axes in use, the
// left one has entries 0 and 1 and the right one 2 and 3; if the right axis alone is in use, it
// has 0 and 1.
void TYClass_YDTimeLineSerie::PrepareSpecialMacros()
{
    FSpecialMacros = TY_Quarvo::CreateRoot<TYClass_LegendMacros>();
    for (TYClass_ValueAxisParams* axis : RangeAxes()) {
        const TYClass_ExtValueAxisRange* range = axis->GetExtValueAxisRange();
        FSpecialMacros->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(range->UpperRangeMacro());
        FSpecialMacros->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(range->LowerRangeMacro());
    }
}

// Reads back the texts of the macros that PrepareSpecialMacros laid out. Between the two calls the
// macros must have received their LegendText, and the choice of axes must not change, or the
// positions would point to the wrong axis.
void TYClass_YDTimeLineSerie::ExtValueAxisRangeFromMacros()
{
    const auto fromMacro = [](const TYClass_LegendMacro* AMacro, double& AValue, bool& AOK) {
        double value = 0;
        // A missing macro, a text that is no number and an infinite or undefined number all count
        // as not OK. The limit is then set to 0, so the flag has to be checked before the value is
        // used.
        AOK = AMacro && TryStrToFloatPointOut(AMacro->LegendText.trimmed(), value) && std::isfinite(value);
        AValue = AOK ? value : 0;
    };
    const auto isMacro = [](TRangeDataType AType) {
        return AType == trdt_MacroAbsolut || AType == trdt_MacroMax;
    };
    int pair = 0;
    for (TYClass_ValueAxisParams* axis : RangeAxes()) {
        TYClass_ExtValueAxisRange* range = axis->GetExtValueAxisRange();
        if (isMacro(range->GetUpperRangeDataType()))
            fromMacro(FSpecialMacros->MacroAt(2 * pair), range->UpperRange, range->UpperRangeOK);
        if (isMacro(range->GetLowerRangeDataType()))
            fromMacro(FSpecialMacros->MacroAt(2 * pair + 1), range->LowerRange, range->LowerRangeOK);
        // Counts on even when neither limit of the axis is a macro, because PrepareSpecialMacros
        // added two entries for that axis as well.
        ++pair;
    }
}

// Removes rows without a value and leaves a break mark on the last row kept before them. From the
// values 5, empty, empty, 7 the rows 5 and 7 remain, and the row with 5 carries break 1.
void TYClass_YDTimeLineSerie::CheckLineBreakNULL()
{
    int kept = -1;
    for (int i = 0; i < FPictures->GetRecordCount();) {
        if (FPictures->GetRecord(i)->GetValue(1).trimmed().isEmpty()) {
            // Empty rows at the start have no row before them, so they vanish without leaving a
            // mark.
            if (kept >= 0) FPictures->GetRecord(kept)->SetValueInt(kTimeLineBreakColumn, 1);
            FPictures->DeleteRecord(i);
            // The index stays where it is, because the next row has moved into the place of the
            // deleted one.
            continue;
        }
        kept = i++;
    }
}

// Thins out the pictures by their times in column 0, so those must still be raw times. When the
// frequency settings report nothing to check, the table is left alone.
void TYClass_YDTimeLineSerie::CheckMesFrequency()
{
    const TYClass_YDMesFrequency* frequency = DataSource()->MesFrequency();
    if (!frequency->CheckMesFrequency()) return;
    FPictures->SelectByMesFrequency(0, frequency->StartGreaterEqual(), frequency->GetStartBreakValue(),
                                    frequency->StopLessEqual(), frequency->GetStopBreakValue());
}

// Replaces the single points by one statistic per period. It applies to series other than
// aggregations whose calculation type is statistic, and an empty table stays as it is.
void TYClass_YDTimeLineSerie::CheckCalcStatistic()
{
    if (SerieType() == gdtlsAggregation) return;
    const TYClass_YDTimeLineCalculation* calc = Calculation();
    if (calc->CalcType() != tlca_CStatistic || FPictures->GetRecordCount() == 0) return;
    const TStatisticMethod method = calc->StatisticType();
    // Maps the chosen method to column 1, the value column, and the others to -1. For the median
    // the five lookups give -1, -1, -1, -1 and 1.
    const auto field = [method](TStatisticMethod AMethod) { return method == AMethod ? 1 : -1; };
    // A method outside these five would leave no output column at all, so the points are kept
    // unchanged.
    if (field(tsm_Mean) < 0 && field(tsm_Sum) < 0 && field(tsm_Min) < 0 && field(tsm_Max) < 0 &&
        field(tsm_Median) < 0)
        return;
    QuarvoPtr<TYClass_Table> result = CreateTimeLinePicturesTable();
    FPictures->CalculateTimeStatistic(TStatisticMethods{method}, calc->TimeRangeType(), calc->TimePosType(),
                                      1, result.get(), 0, 1, field(tsm_Mean), field(tsm_Sum), field(tsm_Min),
                                      -1, field(tsm_Max), -1, field(tsm_Median));
    // The calculation reads the old table while it fills the new one, so the swap comes last. A
    // reference to the old table taken before this call does not show the result.
    FPictures = std::move(result);
}

void TYClass_YDTimeLineSerie::GetUsedDatTypes(QStringList& AList) const
{
    if (SerieType() == gdtlsData) DataSource()->GetUsedDatTypes(AList);
}

// Fills the full statistic and hands back the first and last time. False means that there is no
// usable time span, and the caller must then ignore both values.
bool TYClass_YDTimeLineSerie::CalculateSummaryStatistic(double& MinTimeStamp, double& MaxTimeStamp)
{
    // Starting with NaN makes the check below fail if the calculation leaves the limits unset.
    MinTimeStamp = MaxTimeStamp = std::nan("");
    FPictures->CalculateParameterStatistic(0, 1, *FFullStatisticResults, MinTimeStamp, MaxTimeStamp);
    return FPictures->GetRecordCount() > 0 && std::isfinite(MinTimeStamp) && std::isfinite(MaxTimeStamp);
}

void TYClass_YDTimeLineSerie::CalculateShowRangeStatistic(bool UseNormValues)
{
    FPictures->CalculateRangeStatistic(0, 1, *FRangeStatisticResults, UseNormValues);
}

void TYClass_YDTimeLineSerie::NormiereStatistic(TYClass_ValueAxisParams& ValueAxisParams)
{
    ValueAxisParams.NormiereStatisticResults(*FFullStatisticResults);
    ValueAxisParams.NormiereStatisticResults(*FRangeStatisticResults);
    CalculatedLines()->NormiereMacros(ValueAxisParams);
}

// Turns the times in the pictures into positions on the time axis, in place. It expects raw times:
// a second run on the same table would take positions for times, so the pictures have to be loaded
// anew first.
void TYClass_YDTimeLineSerie::NormiereTimeRange(TYClass_YDTimeAxisRange& TimeAxisRange,
                                                double FullMaxTimeStamp, double FullMinTimeStamp)
{
    // Fixed lines take their extent from the time range settings and not from points, which is why
    // an empty table does not stop them.
    const bool fixed = SerieType() == gdtlsFixedLine || SerieType() == gdtlsCheckedFixedLine;
    if (!fixed && FPictures->GetRecordCount() == 0) return;
    const double scale = TimeAxisRange.GetOutHorScale(FullMaxTimeStamp, FullMinTimeStamp);
    // Written as a negated comparison so that NaN is caught along with zero and negative scales.
    // The table is then left with its raw times.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    const double start = TimeAxisRange.FinalStart;
    TSummaryStatisticResults& full = *FFullStatisticResults;
    if (fixed) {
        const TYClass_YDTimeLineSerieTimeRange* range = TimeRange();
        FixedLineExtent(range->UseTimeRange(), range->StartAbsolute(), range->EndAbsolute(), start, scale,
                        full.NSerieMinX, full.NSerieMaxX);
        return;
    }
    // A time that is no number has no place on the axis.
    QVector<double> times;
    // Deletes and collects in one pass, so afterwards entry i of the times belongs to record i.
    // The loop that writes the positions depends on this.
    for (int i = 0; i < FPictures->GetRecordCount();) {
        bool ok = false;
        const double time = FPictures->GetRecord(i)->GetValueReal(0, ok);
        if (!ok || !std::isfinite(time)) {
            FPictures->DeleteRecord(i);
            continue;
        }
        times.append(time);
        ++i;
    }
    const TYClass_YDTimeLineGraphic* graphic = Graphic();
    // The marks are worked out from the saved times, since the allowed gap is a time difference
    // and would mean nothing against axis positions.
    const QVector<quint8> marks =
        graphic->BreakCurve() ? CurveBreakMarks(times, graphic->GetBreakTimeDiff()) : QVector<quint8>();
    for (int i = 0; i < FPictures->GetRecordCount(); ++i) {
        TYClass_Record* record = FPictures->GetRecord(i);
        record->SetValueReal(0, TimeLinePosition(times[i], start, scale), 6);
        // A zero mark is not written, so a break that CheckLineBreakNULL has set earlier survives.
        // The size check covers the empty list that is used when breaking is off.
        if (i < marks.size() && marks[i]) record->SetValueInt(kTimeLineBreakColumn, marks[i]);
    }
    full.NSerieMinX = TimeLinePosition(full.SerieMinX, start, scale);
    full.NSerieMaxX = TimeLinePosition(full.SerieMaxX, start, scale);
    // Regression and generator keep curve results of their own, which need the same scale and
    // start to line up with the points.
    if (SerieType() == gdtlsRegression)
        Regression()->CurveVisualResults()->NormiereDisplayXResults(scale, start);
    if (SerieType() == gdtlsGenerator)
        Generator()->CurveVisualResults()->NormiereDisplayXResults(scale, start);
}

bool TYClass_YDTimeLineSerie::DoDrawLabels() const
{
    return SerieType() == gdtlsData && Calculation()->CalcType() == tlca_cData &&
           Graphic()->PointLabel()->DrawLabel();
}

// Data series supply a finished legend text, fixed lines get their value filled in, and the
// remaining types return the macro unresolved.
QString TYClass_YDTimeLineSerie::GetMasterLegendText() const
{
    switch (SerieType()) {
    case gdtlsData: return LegendMacros()->GetMasterLegendText();
    case gdtlsFixedLine:
    case gdtlsCheckedFixedLine: return GetFixedLineLegendText();
    default: return LegendMacros()->GetMasterLegendMacro();
    }
}

// Puts the fixed value into the master macro in local number format. Upper and lower case in the
// placeholder do not matter, and a macro without it comes back unchanged.
QString TYClass_YDTimeLineSerie::GetFixedLineLegendText() const
{
    QString text = LegendMacros()->GetMasterLegendMacro();
    text.replace(QStringLiteral("$%FIXEDLINEVALUE$"), FloatToStrGeneralLocal(FixedLine()->FixedValue()),
                 Qt::CaseInsensitive);
    return text;
}

// Finds the calculated line by the text on show: the resolved macro text if there is one,
// otherwise the entered legend text. With equal texts the first line wins, and null means that
// none matched.
TYClass_YDTimeLineSpecial* TYClass_YDTimeLineSerie::GetFixedLineByLegendText(const QString& AText) const
{
    const TYClass_YDTimeLineSpecials* lines = CalculatedLines();
    for (int i = 0; i < lines->Count(); ++i) {
        TYClass_YDTimeLineSpecial* line = lines->LineAt(i);
        if (!line) continue;
        const QString shown = line->FLegendMakroText.isEmpty() ? line->LegendText() : line->FLegendMakroText;
        if (shown == AText) return line;
    }
    return nullptr;
}

// True when a stacking aggregation of the same collection lists this serie. The ID compared here
// is SortID, while CalcAggregation reads the listed ID as position plus one, so the two must stay
// in step.
bool TYClass_YDTimeLineSerie::IsInStack() const
{
    const TYClass_YDTimeLineSeries* series = OwnerSeries();
    if (!series) return false;
    for (int i = 0; i < series->Count(); ++i) {
        const TYClass_YDTimeLineSerie* other = series->SerieAt(i);
        if (other && other->SerieType() == gdtlsAggregation &&
            other->Aggregation()->StatisticType() == tsm_Stack &&
            other->Aggregation()->SourceSeries()->HasID(quint32(SortID)))
            return true;
    }
    return false;
}

bool TYClass_YDTimeLineSerie::IsBar() const
{
    return Aggregation()->StatisticType() == tsm_Stack && StackGraphic()->StackGraphicType() == ydtsBar;
}

bool TYClass_YDTimeLineSerie::IsRegressionMasterSource() const
{
    const TYClass_YDTimeLineSeries* series = OwnerSeries();
    if (!series) return false;
    for (int i = 0; i < series->Count(); ++i) {
        const TYClass_YDTimeLineSerie* other = series->SerieAt(i);
        // Compares the objects themselves as interface pointers, so another serie with the same
        // caption does not count as the source.
        if (other && other->SerieType() == gdtlsRegression &&
            other->Regression()->RegressionMasterSource()->SourceSerie() ==
                static_cast<const IQuarvoTimeLineSerie*>(this))
            return true;
    }
    return false;
}

// True when the extended settings of the surrounding graphic hold RegressionEvents with the value
// 1. Without a graphic or such settings the answer is false.
bool TYClass_YDTimeLineSerie::NeedSMPIds() const
{
    const auto* graphic = QuarvoCast<TYClass_Graphic>(GetParentClass(TYClass_Graphic::QClass));
    const auto* config =
        graphic ? QuarvoCast<TYClass_GraphicExtConfig>(graphic->GraphicExtConfig()) : nullptr;
    return config && config->GraphicExtParameters()
                             ->GetValue(QStringLiteral("RegressionEvents"))
                             .compare(QLatin1String("1"), Qt::CaseInsensitive) == 0;
}

// Starts over with a new, empty table and also resets the legend texts derived from the old
// points. A regression drops its graphic results too, as they would otherwise outlive the points
// they describe.
void TYClass_YDTimeLineSerie::ClearPictures()
{
    FPictures = CreateTimeLinePicturesTable();
    LegendMacros()->ResetLegendTexts();
    if (SerieType() == gdtlsRegression) Regression()->ClearGraphicResults();
}

bool TYClass_YDTimeLineSerie::HasPictures() const
{
    return FPictures->GetRecordCount() > 0;
}

// ---- The collection -------------------------------------------------------------------------------------

void TYClass_YDTimeLineSeries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YDTimeLineSeries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = ChartChange::Chart;
    CollectionOptions.HintRes = 3101;
    // Zero lets the collection become empty, so code that walks the series has to cope with none.
    CollectionOptions.MinItemCount = 0;
}

TYClass_YDTimeLineSerie* TYClass_YDTimeLineSeries::AddSerie(const QString& ACaption,
                                                            TYDTimeLineSerieType AType)
{
    TYClass_YDTimeLineSerie* serie = AddClassToCollection<TYClass_YDTimeLineSerie>();
    serie->SetUserCaption(ACaption);
    serie->SetSerieType(AType);
    return serie;
}

// Fills the pictures of an aggregation serie from the series it lists. Their pictures are read as
// they stand now, so an aggregation built on another one needs that other one calculated first.
// Returns false, with empty pictures, when no listed serie can be used.
bool TYClass_YDTimeLineSeries::CalcAggregation(TYClass_YDTimeLineSerie& ASerie)
{
    const TYClass_YDTimeLineAggregation* aggregation = ASerie.Aggregation();
    const TYClass_IDList* ids = aggregation->SourceSeries();
    const int own = IndexOf(&ASerie);
    // The source series of an aggregation serie (0-based), as listed.
    const auto sourcesOf = [this](const TYClass_YDTimeLineSerie& A) {
        QVector<int> sources;
        const TYClass_IDList* list = A.Aggregation()->SourceSeries();
        for (int i = 0; i < list->Count(); ++i)
            sources.append(int(qint32(list->GetID(i))) - 1);
        return sources;
    };
    // A stack that reaches itself through the aggregations it stacks has
    // no top: the walk marks every aggregation once, so it ends.
    bool reachesItself = false;
    // Example: the serie at position 2 stacks ID 4, and the serie at position 3 stacks ID 3. The
    // walk starts with 3, adds 2 from there, and 2 is the start itself, so the stack reaches
    // itself. Other statistics skip this walk.
    if (aggregation->StatisticType() == tsm_Stack) {
        QVector<int> pending = sourcesOf(ASerie);
        QVector<bool> seen(Count(), false);
        while (!pending.isEmpty() && !reachesItself) {
            const int at = pending.takeLast();
            // Tested before the range and seen checks, so meeting the start is noticed whichever
            // way the walk came to it.
            if (at == own) reachesItself = true;
            if (at < 0 || at >= Count() || seen[at]) continue;
            seen[at] = true;
            if (const TYClass_YDTimeLineSerie* s = SerieAt(at); s && s->SerieType() == gdtlsAggregation)
                pending += sourcesOf(*s);
        }
    }

    std::vector<TTimeLinePoints> points;
    points.reserve(std::size_t(ids->Count()));
    TTimeLineAggregationInput input;
    for (int i = 0; i < ids->Count(); ++i) {
        const int at = int(qint32(ids->GetID(i))) - 1;
        // Skips IDs without a serie behind them as well as the serie itself, whose pictures are
        // about to be cleared.
        if (at < 0 || at >= Count() || at == own) continue;
        const TYClass_YDTimeLineSerie* source = SerieAt(at);
        // Data and other aggregations alone serve as sources; fixed lines, regressions and
        // generators in the list are passed over.
        if (!source || (source->SerieType() != gdtlsData && source->SerieType() != gdtlsAggregation))
            continue;
        points.push_back(TimeLinePointsOf(*source->Pictures()));
    }
    // The input holds pointers into the vector, so they are taken once it has stopped growing. The
    // vector must also live until the calculation below is done.
    for (const TTimeLinePoints& p : points)
        input.Sources.append(&p);
    input.ListsItself = reachesItself;
    input.Statistic = aggregation->StatisticType();
    input.Option = aggregation->AggregationType();
    input.BarStack = ASerie.StackGraphic()->StackGraphicType() == ydtsBar;
    // Uses the load range, so a range set through SetRegressionTimeRange also limits the
    // aggregation while it is active.
    const TTimeLineSerieTimeRange range = ASerie.LoadTimeRange();
    input.UseTimeRange = range.UseTimeRange;
    input.Start = range.StartAbsolute;
    input.End = range.EndAbsolute;

    TYClass_Table* pictures = ASerie.Pictures();
    // Cleared before the test for sources, so that a serie which has lost its last source does not
    // keep showing old points.
    pictures->ClearRecords();
    if (input.Sources.isEmpty()) return false;
    for (const TTimeLinePoint& p : CalcTimeLineAggregation(input)) {
        TYClass_Record* record = pictures->AppendRecord();
        record->SetValue(0, TimeLineExactText(p.Time));
        record->SetValue(1, p.Value);
    }
    return true;
}

// Works out the time span of the whole collection from its data and aggregation series. Each call
// also refreshes the full statistic of the series it visits.
void TYClass_YDTimeLineSeries::CalculateSummaryStatistic()
{
    QVector<std::pair<double, double>> spans;
    for (int i = 0; i < Count(); ++i) {
        TYClass_YDTimeLineSerie* serie = SerieAt(i);
        if (!serie || (serie->SerieType() != gdtlsData && serie->SerieType() != gdtlsAggregation)) continue;
        double min = 0, max = 0;
        // A serie without a usable span is left out, because its limits may still be NaN.
        if (serie->CalculateSummaryStatistic(min, max)) spans.append({min, max});
    }
    TimeLineDataSpan(spans, MinTimeStamp, MaxTimeStamp);
}

void TYClass_YDTimeLineSeries::ClearPictures()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSerie* serie = SerieAt(i)) serie->ClearPictures();
}

bool TYClass_YDTimeLineSeries::HasPictures() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDTimeLineSerie* serie = SerieAt(i); serie && serie->HasPictures()) return true;
    return false;
}

void TYClass_YDTimeLineSeries::GetUsedDatTypes(QStringList& AList) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDTimeLineSerie* serie = SerieAt(i)) serie->GetUsedDatTypes(AList);
}

// The first serie on the axis decides, even if its formula is empty. An empty result can therefore
// also mean that no serie uses the axis.
QString TYClass_YDTimeLineSeries::FindFormula(Ttlca_axis AAxis) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDTimeLineSerie* serie = SerieAt(i);
            serie && serie->Calculation()->AxisType() == AAxis)
            return serie->DataSource()->Formula();
    return QString();
}

// Writes to every serie on the axis, whereas FindFormula reads from the first one. After this call
// the series on that axis share one formula.
void TYClass_YDTimeLineSeries::SetFormula(Ttlca_axis AAxis, const QString& AFormula)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSerie* serie = SerieAt(i); serie && serie->Calculation()->AxisType() == AAxis)
            serie->DataSource()->SetFormula(AFormula);
}

void TYClass_YDTimeLineSeries::ShowSymbols(bool AShow)
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSerie* serie = SerieAt(i)) serie->Graphic()->SetDrawSymbols(AShow);
}

// Value and unit are stored even when breaking is switched off, so they replace whatever the
// series had before.
void TYClass_YDTimeLineSeries::BreakCurves(bool ABreak, quint32 AValue, TTimeRange AUnit)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_YDTimeLineSerie* serie = SerieAt(i);
        if (!serie) continue;
        TYClass_YDTimeLineGraphic* graphic = serie->Graphic();
        graphic->SetBreakCurve(ABreak);
        graphic->SetBreakCurveValue(AValue);
        graphic->SetBreakCurveTime(AUnit);
    }
}

TYClass_YDTimeLineSerie* TYClass_YDTimeLineSeries::GetSerieByTypeAndCaption(TYDTimeLineSerieType AType,
                                                                            const QString& ACaption) const
{
    // The lookup returns the interface type. The cast back relies on the items of this collection
    // being TYClass_YDTimeLineSerie objects, and a null result stays null.
    return static_cast<TYClass_YDTimeLineSerie*>(SERIES_GetSerieByTypeAndCaption(this, AType, ACaption));
}

void TYClass_YDTimeLineSeries::GetNamesByTypes(const QVector<TYDTimeLineSerieType>& ATypes,
                                               QStringList& AList) const
{
    SERIES_GetNamesByTypes(this, ATypes, AList);
}

// Without a list this is a plain yes or no question and stops at the first hit. With a list it
// goes through all series, so that each can add its selectors.
bool TYClass_YDTimeLineSeries::HasQVSelectors(TTimeLineQVSelectorList* List) const
{
    bool found = false;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YDTimeLineSerie* serie = SerieAt(i);
        if (serie && serie->DataSource()->PreSelection()->HasQVSelectors(List)) {
            found = true;
            if (!List) return true;
        }
    }
    return found;
}

bool TYClass_YDTimeLineSeries::HasChangedQVSelectors(const QString& SelectorName,
                                                     const QString& SelectorParam)
{
    bool changed = false;
    // Every one is asked: asking takes the new value over.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_YDTimeLineSerie* serie = SerieAt(i);
            serie && serie->DataSource()->PreSelection()->HasChangedQVSelectors(SelectorName, SelectorParam))
            changed = true;
    return changed;
}

// Renames a frame query in the data sources that use it and, if a list is given, collects the
// names in use. With A renamed to B, "-> A" becomes "-> B" while "-> AB" stays, since the whole
// name must match.
void TYClass_YDTimeLineSeries::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                          QStringList* List)
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_YDTimeLineSerie* serie = SerieAt(i);
        if (!serie) continue;
        TYClass_YDTimeLineDataSource* source = serie->DataSource();
        if (!source->QueryName().startsWith(kTimeLineQueryPrefix)) continue;
        // An empty old name means that nothing is renamed, which turns the call into a pure
        // listing.
        if (!OldName.isEmpty() && source->QueryName() == kTimeLineQueryPrefix + OldName)
            source->SetQueryName(kTimeLineQueryPrefix + NewName);
        // Appended after the renaming, so the list holds the new names. A query used by two series
        // appears twice.
        if (List) List->append(source->QueryName());
    }
}

void TYClass_YDTimeLineSeries::CalculateTimeLineSpecialsLegendText()
{
    for (int i = 0; i < Count(); ++i) {
        TYClass_YDTimeLineSerie* serie = SerieAt(i);
        if (!serie) continue;
        const TYDTimeLineSerieType type = serie->SerieType();
        if (type != gdtlsData && type != gdtlsAggregation && type != gdtlsRegression &&
            type != gdtlsGenerator)
            continue;
        TYClass_YDTimeLineSpecials* lines = serie->CalculatedLines();
        // The range statistic has to be current before the legend texts are built from it. It is
        // recalculated here when a line uses a time range set by the user.
        if (lines->HasTimeRangeUser()) serie->CalculateShowRangeStatistic(true);
        lines->CalculateLegendsText(*serie->Pictures(), serie->FullStatisticResults(),
                                    serie->RangeStatisticResults());
    }
}

// A bar can come from the serie's own graphic or from a stack drawn as bars, so both places are
// asked.
bool TYClass_YDTimeLineSeries::HasBar() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_YDTimeLineSerie* serie = SerieAt(i);
            serie && (serie->Graphic()->DrawBar() || serie->IsBar()))
            return true;
    return false;
}

void SERIES_GetNamesByTypes(const IQuarvoTimeLineSeries* ASeries, const QVector<TYDTimeLineSerieType>& ATypes,
                            QStringList& AList)
{
    // Cleared before the null check, so a missing collection gives an empty list and whatever the
    // caller had in it is gone.
    AList.clear();
    if (!ASeries) return;
    for (int i = 0; i < ASeries->TimeLineSerieCount(); ++i)
        if (const IQuarvoTimeLineSerie* s = ASeries->TimeLineSerieAt(i); s && ATypes.contains(s->SerieKind()))
            AList << s->SerieUserCaption();
}
