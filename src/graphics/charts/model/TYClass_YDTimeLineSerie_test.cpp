// The persistent time-line series in a chart's parameters: their settings
// and defaults, the post-processing of a loaded value table in the order
// the chart element runs it, the aggregation over the collection, the
// look-ups and bulk settings, the time normalisation and the calculated
// lines on real tables.
#include "core/TY_ValueLists.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace time_line_serie {

// Works in UTC, so no daylight-saving shift gets into a difference between two times. One unit is
// one day: At(2024, 1, 1) + 1 is the next midnight, and six hours are 0.25.
double At(int Y, int M, int D, int H = 0, int Min = 0)
{
    return DateTimeToChartTime(QDateTime(QDate(Y, M, D), QTime(H, Min), Qt::UTC));
}

// Each test gets its own parameter root and starts with an empty collection. Series points into
// the tree under Params, so it may be used only as long as Params lives, and nothing here deletes
// it.
class TimeLineSerie : public ChartsTest {
protected:
    TimeLineSerie()
    {
        Params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
        Series = Params->TimeLineDrawSeries()->Series();
    }
    TYClass_YDTimeLineSerie* Add(const QString& ACaption, TYDTimeLineSerieType AType = gdtlsData)
    {
        return Series->AddSerie(ACaption, AType);
    }
    // Appends one record per pair, with the time as text in column 0 and the value in column 1.
    // The table is not cleared first, so a second call extends it. An empty string makes a record
    // that has a time but no value.
    static void Fill(TYClass_YDTimeLineSerie* ASerie, const QVector<std::pair<double, QString>>& APoints)
    {
        for (const auto& [time, value] : APoints) {
            TYClass_Record* r = ASerie->Pictures()->AppendRecord();
            r->SetValue(0, TimeLineExactText(time));
            r->SetValue(1, value);
        }
    }
    // Reads one column as text in record order. Column 0 holds the time, or the position on the
    // axis once the series is normalised; column 1 holds the value and column 4 the break mark.
    static QStringList Values(const TYClass_YDTimeLineSerie* ASerie, int AColumn = 1)
    {
        QStringList out;
        for (int i = 0; i < ASerie->Pictures()->GetRecordCount(); ++i)
            out << ASerie->Pictures()->GetRecord(i)->GetValue(AColumn);
        return out;
    }

    QuarvoPtr<TYClass_YDChartParams> Params;
    TYClass_YDTimeLineSeries* Series = nullptr;
};

TEST_F(TimeLineSerie, NewSeriesAndSettingsHaveTheirDefaultsAndSurviveTheStream)
{
    ASSERT_NE(Series, nullptr) << "the draw series hold a real collection now";
    TYClass_YDTimeLineSerie* s = Add(QString());
    EXPECT_EQ(s->SerieType(), gdtlsData);
    EXPECT_EQ(s->GetUserClassName(), "Time line serie");
    EXPECT_EQ(s->DataSource()->DataSourceType(), 8);
    EXPECT_EQ(s->DataSource()->QueryName(), "->UTQREP");
    EXPECT_EQ(s->DataSource()->INVObjIndex(), 1);
    EXPECT_TRUE(s->DataSource()->MesFrequency()->StopLessEqual());
    EXPECT_EQ(s->DataSource()->MesFrequency()->StopValue(), 100u);
    EXPECT_EQ(s->Calculation()->TimeRangeType(), tiaxrt_months);
    EXPECT_EQ(s->Calculation()->TimePosType(), tiaxp_middle);
    EXPECT_TRUE(s->Graphic()->DrawCurve());
    EXPECT_EQ(s->Graphic()->BarWide(), 50);
    EXPECT_EQ(s->StackGraphic()->BarWidth(), 30);
    EXPECT_TRUE(s->FixedLine()->ShowLine());
    // The clock says 2024: the own span runs from 1 January 2023 to 2025.
    EXPECT_DOUBLE_EQ(s->TimeRange()->StartAbsolute(), At(2023, 1, 1));
    EXPECT_DOUBLE_EQ(s->TimeRange()->EndAbsolute(), At(2025, 1, 1));
    TYClass_YDTimeLineSpecial* line = s->CalculatedLines()->AddLine();
    EXPECT_EQ(line->SLineType(), tlsl_mean);
    EXPECT_EQ(line->GetUserClassName(), "Mean value (Presentation time period)");
    // The name is built from the current type and range: the full range turns the suffix into "All
    // values", and the new type replaces the part before it.
    line->SetCalcTimeRange(tlslo_full);
    line->SetSLineType(tlsl_min);
    EXPECT_EQ(line->GetUserClassName(), "Minimum (All values)");
    // A macro line has no range suffix, although the full range set above still stands.
    line->SetSLineType(tlsl_macro);
    EXPECT_EQ(line->GetUserClassName(), "Object data");

    // The same line under an XY chart series counts an interval.
    auto chartSeries = TY_Quarvo::CreateRoot<TYClass_YDChartSeries>();
    // The new line below keeps its default type and range, so the only thing that changes its name
    // from the one checked above is the parent it hangs under.
    auto* xyLines = QuarvoCast<TYClass_YDTimeLineSpecials>(chartSeries->AddSerie()->CalculatedLines());
    ASSERT_NE(xyLines, nullptr) << "a chart series' calculated lines are real";
    EXPECT_EQ(xyLines->AddLine()->GetUserClassName(), "Mean value (Interval)");

    // These values differ from the defaults and sit in different sub-objects: the serie itself,
    // its aggregation and its graphic. A sub-object lost in the stream would come back with its
    // default and fail a check below.
    s->SetUserCaption("Level");
    s->SetSerieType(gdtlsAggregation);
    s->Aggregation()->SourceSeries()->AddID(2);
    s->Graphic()->SetBreakCurveValue(7);
    const QByteArray bytes = Bytes(*Params);
    auto back = Loaded<TYClass_YDChartParams>(bytes);
    TYClass_YDTimeLineSerie* r = back->TimeLineDrawSeries()->Series()->SerieAt(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->UserCaption(), "Level");
    EXPECT_EQ(r->SerieType(), gdtlsAggregation);
    EXPECT_EQ(r->Aggregation()->SourceSeries()->GetID(0), 2u);
    EXPECT_EQ(r->Graphic()->BreakCurveValue(), 7u);
    // The type was last set to the macro kind above, so this also covers an item in a nested
    // collection.
    EXPECT_EQ(r->CalculatedLines()->LineAt(0)->SLineType(), tlsl_macro);
    // Writing the loaded tree once more and comparing the bytes also covers the settings that have
    // no check of their own above.
    EXPECT_EQ(Bytes(*back), bytes);
}

// Two settings turn a number and a unit into days, and both have to give the same result for the
// same pair.
TEST_F(TimeLineSerie, TimeUnitsGiveTheFrequencyAndBreakDistances)
{
    struct Case {
        TTimeRange Unit;
        quint32 Value;
        double Days;
    };
    // The distances are in days: 90 minutes are 90 / 1440 = 0.0625, 6 hours are 6 / 24 = 0.25, 2
    // years are 2 * 365.25 = 730.5 and a month is 365.25 / 12 = 30.4375.
    const Case cases[] = {
        {tiaxrt_minutes, 90, 0.0625}, {tiaxrt_hours, 6, 0.25},  {tiaxrt_days, 3, 3},
        {tiaxrt_weeks, 2, 60.875},    {tiaxrt_years, 2, 730.5}, {tiaxrt_months, 1, 30.4375},
    };
    TYClass_YDTimeLineSerie* s = Add("A");
    for (const Case& c : cases) {
        s->DataSource()->MesFrequency()->SetStartValue(c.Value);
        s->DataSource()->MesFrequency()->SetStartTimeType(c.Unit);
        s->Graphic()->SetBreakCurveValue(c.Value);
        s->Graphic()->SetBreakCurveTime(c.Unit);
        EXPECT_DOUBLE_EQ(s->DataSource()->MesFrequency()->GetStartBreakValue(), c.Days) << int(c.Unit);
        EXPECT_DOUBLE_EQ(s->Graphic()->GetBreakTimeDiff(), c.Days) << int(c.Unit);
    }
}

// The children depend on the kind of the serie and on a few of its settings, so one serie is
// switched through the kinds and its children are read again after each step.
TEST_F(TimeLineSerie, TreeShowsTheSettingsOfTheKind)
{
    TYClass_YDTimeLineSerie* s = Add("A");
    // Collects the class names in the order of the children, so the comparisons below check the
    // order as well as the presence. The object itself is not used.
    const auto shown = [](const TY_Quarvo& AObject, const TLogTreeChildren& AChildren) {
        QStringList names;
        for (const TLogTreeChild& c : AChildren)
            names << c.Child->ClassName();
        (void)AObject;
        return names;
    };
    EXPECT_EQ(
        shown(*s, s->TreeChildren()),
        QStringList({"TYClass_YDTimeLineDataSource", "TYClass_YDTimeLineCalculation",
                     "TYClass_YDTimeLineGraphic", "TYClass_YDTimeLineSpecials", "TYClass_LegendMacros"}));
    s->DataSource()->SetDataSourceType(0);
    EXPECT_EQ(shown(*s, s->DataSource()->TreeChildren()), QStringList({"TYClass_YDMesFrequency"}))
        << "a query brings no pre-selection";
    // A stacked aggregation shows the stack graphic; the data source, the calculation, the normal
    // graphic, the calculated lines and the legend macros of a data serie are not among its
    // children.
    s->SetSerieType(gdtlsAggregation);
    s->Aggregation()->SetStatisticType(tsm_Stack);
    EXPECT_EQ(shown(*s, s->TreeChildren()),
              QStringList({"TYClass_YDTimeLineAggregation", "TYClass_YDTimeLineStackGraphic"}));
    // The aggregation and its stack setting are still stored, but the kind decides, so neither
    // shows up for a fixed line.
    s->SetSerieType(gdtlsFixedLine);
    EXPECT_EQ(shown(*s, s->TreeChildren()),
              QStringList({"TYClass_YDTimeLineFixedLine", "TYClass_LegendMacros"}));
}

TEST_F(TimeLineSerie, PostProcessingBreaksAtEmptyValuesFiltersFrequencyAndTakesPeriodStatistics)
{
    TYClass_YDTimeLineSerie* s = Add("A");
    // Two runs of empty values: the last kept record before each ends a run.
    Fill(s, {{At(2024, 1, 1), "1"},
             {At(2024, 1, 2), ""},
             {At(2024, 1, 3), ""},
             {At(2024, 1, 4), "4"},
             {At(2024, 1, 5), ""}});
    // Removes the records without a value and writes "1" into column 4 of the record before each
    // run. The two empty days after "1" count as one run, and the last one marks "4" although no
    // value follows it.
    s->CheckLineBreakNULL();
    EXPECT_EQ(Values(s), QStringList({"1", "4"}));
    EXPECT_EQ(Values(s, 4), QStringList({"1", "1"}));

    // The frequency window: spacings from 2 to 3 days (both included).
    TYClass_YDTimeLineSerie* f = Add("F");
    // The spacings are 1, 3 and 10 days, so just the one between "2" and "3" falls into the window
    // set below.
    Fill(f, {{At(2024, 1, 1), "1"}, {At(2024, 1, 2), "2"}, {At(2024, 1, 5), "3"}, {At(2024, 1, 15), "4"}});
    TYClass_YDMesFrequency* frequency = f->DataSource()->MesFrequency();
    f->CheckMesFrequency();
    EXPECT_EQ(Values(f).size(), 4) << "without the check every record stays";
    frequency->SetCheckMesFrequency(true);
    // The lower bound has to be made inclusive here, while the upper bound includes its value by
    // default. The 3-day spacing lies exactly on that upper bound and still counts.
    frequency->SetStartGreaterEqual(true);
    frequency->SetStartValue(2);
    frequency->SetStartTimeType(tiaxrt_days);
    frequency->SetStopValue(3);
    frequency->SetStopTimeType(tiaxrt_days);
    f->CheckMesFrequency();
    EXPECT_LT(Values(f).size(), 4);
    EXPECT_TRUE(Values(f).contains("2")) << "the record before the 3-day gap";

    // Monthly means, placed at the period's middle.
    TYClass_YDTimeLineSerie* m = Add("M");
    // The default period is a month, so these records form two groups: January with (2 + 4) / 2 =
    // 3 and February with the single value 10.
    Fill(m, {{At(2024, 1, 5), "2"}, {At(2024, 1, 20), "4"}, {At(2024, 2, 3), "10"}});
    m->CheckCalcStatistic();
    EXPECT_EQ(Values(m).size(), 3) << "values stay for a series of values";
    // The statistic replaces the table of the serie: three values go in and one record per month
    // remains. The first call above changed nothing because the calculation type was still the
    // default.
    m->Calculation()->SetCalcType(tlca_CStatistic);
    m->CheckCalcStatistic();
    ASSERT_EQ(Values(m).size(), 2);
    EXPECT_DOUBLE_EQ(m->Pictures()->GetRecord(0)->GetValueReal(1), 3);
    EXPECT_DOUBLE_EQ(m->Pictures()->GetRecord(1)->GetValueReal(1), 10);
}

// Source series are named by their position in the collection, counted from 1: A is 1, B is 2, C
// is 3 and the aggregation is 4. Each SetSeparatedIDs call replaces the list before it.
TEST_F(TimeLineSerie, AggregationOverTheCollection)
{
    TYClass_YDTimeLineSerie* a = Add("A");
    TYClass_YDTimeLineSerie* b = Add("B");
    TYClass_YDTimeLineSerie* c = Add("C");
    TYClass_YDTimeLineSerie* sum = Add("Sum", gdtlsAggregation);
    const double t = At(2024, 3, 1, 8);
    // Only A has a second time, which tells a result per time from a result at a time that the
    // sources share.
    Fill(a, {{t, "1"}, {t + 1, "5"}});
    Fill(b, {{t, "2"}});
    Fill(c, {{t, "3"}});
    TYClass_IDList* ids = sum->Aggregation()->SourceSeries();
    // Position 9 does not exist; the serie itself (4) is skipped.
    ids->SetSeparatedIDs("1,9,4", QLatin1Char(','), false, false);
    sum->Aggregation()->SetStatisticType(tsm_Sum);
    EXPECT_TRUE(Series->CalcAggregation(*sum));
    // With 9 and 4 left out, A is the single source, so the sum repeats its values at both times.
    // Results are written with six decimals.
    EXPECT_EQ(Values(sum), QStringList({"1.000000", "5.000000"}));

    // A stacked curve gives one record per source with the running total at t: 1, then 1 + 2 = 3,
    // then 3 + 3 = 6. The value 5 of A at t + 1, where B and C have nothing, gives no record.
    ids->SetSeparatedIDs("1,2,3", QLatin1Char(','), false, false);
    sum->Aggregation()->SetStatisticType(tsm_Stack);
    Series->CalcAggregation(*sum);
    EXPECT_EQ(Values(sum), QStringList({"1.000000", "3.000000", "6.000000"}));
    EXPECT_TRUE(a->IsInStack());
    // Bars are stored with their own heights 1, 2 and 3 instead of running totals.
    sum->StackGraphic()->SetStackGraphicType(ydtsBar);
    Series->CalcAggregation(*sum);
    EXPECT_EQ(Values(sum), QStringList({"1.000000", "2.000000", "3.000000"}));
    EXPECT_TRUE(sum->IsBar());
    EXPECT_TRUE(Series->HasBar());

    // A stack listing itself, and two stacks listing each other: nothing,
    // and no endless walk.
    ids->SetSeparatedIDs("1,4", QLatin1Char(','), false, false);
    // The table still holds the three bar records at this point, so an empty result also shows
    // that the old ones are removed.
    Series->CalcAggregation(*sum);
    EXPECT_TRUE(Values(sum).isEmpty());
    TYClass_YDTimeLineSerie* other = Add("Other", gdtlsAggregation);
    other->Aggregation()->SetStatisticType(tsm_Stack);
    // Position 4 is the first stack, and the next line puts this one, at position 5, into the list
    // of the first. Neither names itself, so the cycle shows only when the sources of a source are
    // followed.
    other->Aggregation()->SourceSeries()->SetSeparatedIDs("2,4", QLatin1Char(','), false, false);
    ids->SetSeparatedIDs("1,5", QLatin1Char(','), false, false);
    Fill(other, {{t, "7"}});
    Series->CalcAggregation(*sum);
    EXPECT_TRUE(Values(sum).isEmpty()) << "a cycle of stacks has no top";

    // No source that contributes: false, and the aggregation is empty.
    ids->SetSeparatedIDs("9", QLatin1Char(','), false, false);
    sum->Aggregation()->SetStatisticType(tsm_Mean);
    // The record is put in so that the last check proves a clearing: a failed aggregation must not
    // keep showing an earlier result.
    Fill(sum, {{t, "1"}});
    EXPECT_FALSE(Series->CalcAggregation(*sum));
    EXPECT_TRUE(Values(sum).isEmpty());
}

TEST_F(TimeLineSerie, SpanLookUpsAndBulkSettings)
{
    // The collection is still empty here, so the span comes from the clock: from the start of 2024
    // - 5 to the end of 2024 + 5.
    Series->CalculateSummaryStatistic();
    EXPECT_DOUBLE_EQ(Series->MinTimeStamp, At(2019, 1, 1)) << "no data: five years around 2024";
    EXPECT_DOUBLE_EQ(Series->MaxTimeStamp, At(2029, 12, 31));

    TYClass_YDTimeLineSerie* a = Add("Level");
    // The fixed line gets a record in the year 2000, far outside the others, so it would move the
    // minimum if it were counted.
    TYClass_YDTimeLineSerie* fixed = Add("Limit", gdtlsFixedLine);
    TYClass_YDTimeLineSerie* b = Add("level", gdtlsData);
    TYClass_YDTimeLineSerie* empty = Add("Empty");
    (void)empty;
    Fill(a, {{At(2024, 2, 1), "1"}, {At(2024, 3, 1), "2"}});
    Fill(b, {{At(2023, 12, 1), "1"}});
    Fill(fixed, {{At(2000, 1, 1), "1"}});
    // The minimum comes from the second data serie and the maximum from the first, so the span
    // really covers several series. The one without records must add no time of its own, or the
    // minimum would drop.
    Series->CalculateSummaryStatistic();
    EXPECT_DOUBLE_EQ(Series->MinTimeStamp, At(2023, 12, 1)) << "fixed lines widen nothing";
    EXPECT_DOUBLE_EQ(Series->MaxTimeStamp, At(2024, 3, 1));

    EXPECT_EQ(Series->GetSerieByTypeAndCaption(gdtlsData, "level"), b) << "captions compare with case";
    EXPECT_EQ(Series->GetSerieByTypeAndCaption(gdtlsFixedLine, "Level"), nullptr);
    // The old entry shows that the list is emptied before the names go in. The names follow the
    // order of the collection, not that of the types asked for.
    QStringList names{"stale"};
    Series->GetNamesByTypes({gdtlsData, gdtlsFixedLine}, names);
    EXPECT_EQ(names, QStringList({"Level", "Limit", "level", "Empty"}));
    SERIES_GetNamesByType(Series, gdtlsFixedLine, names);
    EXPECT_EQ(names, QStringList({"Limit"}));

    a->DataSource()->SetFormula("$WSP:LEVEL$");
    // The first serie stays on the left axis by default, so each axis has one data serie and a
    // formula can be told apart by its side.
    b->Calculation()->SetAxisType(tlca_aRight);
    EXPECT_EQ(Series->FindFormula(tlca_aLeft), "$WSP:LEVEL$");
    EXPECT_EQ(Series->FindFormula(tlca_aRight), "");
    // Sets the formula for the series on the right axis. The type list below then has the part
    // between "$" and ":" of both formulas, so "$WSP:LEVEL$" gives "WSP".
    Series->SetFormula(tlca_aRight, "$RNF:MM$");
    EXPECT_EQ(b->DataSource()->Formula(), "$RNF:MM$");
    QStringList types;
    Series->GetUsedDatTypes(types);
    EXPECT_EQ(types, QStringList({"WSP", "RNF"}));
    // The bulk switches are not limited to data series: the fixed line is checked for its symbols
    // as well.
    Series->ShowSymbols(true);
    Series->BreakCurves(true, 3, tiaxrt_weeks);
    EXPECT_TRUE(fixed->Graphic()->DrawSymbols());
    EXPECT_TRUE(b->Graphic()->BreakCurve());
    EXPECT_EQ(b->Graphic()->BreakCurveTime(), tiaxrt_weeks);

    a->DataSource()->SetQueryName("-> Wells");
    b->DataSource()->SetQueryName("->UTQREP");
    QStringList queries;
    // A name matches by the part after the arrow, with or without a space being part of the stored
    // text here: "-> Wells" becomes "-> Springs". The other serie has another query, so its name
    // is not put into the list.
    Series->DATA_HandleFrameQueryNames("Wells", "Springs", &queries);
    EXPECT_EQ(a->DataSource()->QueryName(), "-> Springs");
    EXPECT_EQ(queries, QStringList({"-> Springs"}));

    EXPECT_TRUE(Series->HasPictures());
    Series->ClearPictures();
    EXPECT_FALSE(Series->HasPictures());
}

TEST_F(TimeLineSerie, NormalisationPlacesTimesAndMarksBreaks)
{
    TYClass_YDTimeLineChart* chart = Params->YDChart()->TimeLineChart();
    TYClass_YDTimeAxisRange* range = chart->TimeAxis()->AxisRange();
    // A fixed axis of 40 days makes the positions easy to follow: a day is 1 / 40 = 0.025.
    range->SetStartType(tiaxt_absolut);
    range->SetStartAbsolute(At(2024, 1, 1));
    range->SetEndType(tiaxt_absolut);
    range->SetEndAbsolute(At(2024, 1, 1) + 40);

    TYClass_YDTimeLineSerie* s = Add("A");
    const double t0 = At(2024, 1, 1);
    Fill(s, {{t0, "1"}, {t0 + 1, "2"}, {t0 + 10, "3"}, {t0 + 11, "4"}, {t0 + 30, "5"}});
    // This record has a value but a text that is no time, so it has no place on the axis and must
    // not be left in the table.
    TYClass_Record* bad = s->Pictures()->AppendRecord();
    bad->SetValue(0, "not a time");
    bad->SetValue(1, "6");
    s->Graphic()->SetBreakCurve(true);
    s->Graphic()->SetBreakCurveValue(5);
    s->Graphic()->SetBreakCurveTime(tiaxrt_days);
    double min = 0, max = 0;
    // The statistic runs while column 0 still holds times; the next call replaces them with
    // positions between 0 and 1.
    s->CalculateSummaryStatistic(min, max);
    s->NormiereTimeRange(*range, t0 + 30, t0);
    EXPECT_EQ(Values(s, 0), QStringList({"0.000000", "0.025000", "0.250000", "0.275000", "0.750000"}))
        << "the record without a time is gone";
    // The mark sits on the record before a gap longer than 5 days. From day 1 to day 10 are 9 days
    // and from day 11 to day 30 are 19, so both records before these gaps get "1"; the last record
    // gets "2".
    EXPECT_EQ(Values(s, 4), QStringList({"", "1", "", "1", "2"}));

    // Fixed lines before and after the axis.
    TYClass_YDTimeLineSerie* before = Add("Before", gdtlsFixedLine);
    // A fixed line needs no records, its span is enough. The start, 100 days before the axis, is
    // held at 0, and the end gives 20 / 40 = 0.5.
    before->TimeRange()->SetRange({true, t0 - 100, t0 + 20});
    before->NormiereTimeRange(*range, t0 + 30, t0);
    EXPECT_DOUBLE_EQ(before->FullStatisticResults().NSerieMinX, 0);
    EXPECT_DOUBLE_EQ(before->FullStatisticResults().NSerieMaxX, 0.5);
    TYClass_YDTimeLineSerie* after = Add("After", gdtlsCheckedFixedLine);
    // Both ends lie past the 40 days, so the start is held at 1, the right edge.
    after->TimeRange()->SetRange({true, t0 + 100, t0 + 120});
    after->NormiereTimeRange(*range, t0 + 30, t0);
    EXPECT_DOUBLE_EQ(after->FullStatisticResults().NSerieMinX, 1);

    // An empty series stays as it is.
    TYClass_YDTimeLineSerie* empty = Add("Empty");
    empty->NormiereTimeRange(*range, t0 + 30, t0);
    EXPECT_FALSE(empty->HasPictures());
}

TEST_F(TimeLineSerie, ValueAxisRangeFromTheSeriesMacros)
{
    TYClass_YDTimeLineChart* chart = Params->YDChart()->TimeLineChart();
    // Takes position 1, so the right axis, which names serie 1 below, belongs to a serie other
    // than the one under test.
    Add("Other");
    TYClass_YDTimeLineSerie* s = Add("A");
    TYClass_ExtValueAxisRange* left = chart->LeftYAxis()->AxisParams()->GetExtValueAxisRange();
    TYClass_ExtValueAxisRange* right = chart->RightYAxis()->AxisParams()->GetExtValueAxisRange();
    left->SetRangeData(true);
    left->SetRangeDataSerie(qint16(s->SortID));
    left->SetUpperRangeMacro("$WSP:MAX$");
    left->SetLowerRangeMacro("$WSP:MIN$");
    left->SetUpperRangeDataType(trdt_MacroMax);
    left->SetLowerRangeDataType(trdt_Difference);
    right->SetRangeData(true);
    right->SetRangeDataSerie(1);  // another series
    s->PrepareSpecialMacros();
    // Both macros of the left axis are collected, upper before lower, even though the lower one is
    // set to a difference. The right axis adds nothing because it names another serie.
    ASSERT_EQ(s->SpecialMacros()->Count(), 2);
    EXPECT_EQ(s->SpecialMacros()->MacroAt(0)->Macro(), "$WSP:MAX$");
    EXPECT_EQ(s->SpecialMacros()->MacroAt(1)->Macro(), "$WSP:MIN$");
    // The texts are set by hand in place of a translation, which is the step between preparing the
    // macros and reading the ranges back.
    s->SpecialMacros()->MacroAt(0)->LegendText = "12.5";
    s->SpecialMacros()->MacroAt(1)->LegendText = "3";
    s->ExtValueAxisRangeFromMacros();
    EXPECT_TRUE(left->UpperRangeOK);
    EXPECT_DOUBLE_EQ(left->UpperRange, 12.5);
    EXPECT_FALSE(left->LowerRangeOK) << "a difference is no macro range";
    EXPECT_FALSE(right->UpperRangeOK);
    // The flag was true from the call before, so this checks that a failed conversion takes it
    // back.
    s->SpecialMacros()->MacroAt(0)->LegendText = "n/a";
    s->ExtValueAxisRangeFromMacros();
    EXPECT_FALSE(left->UpperRangeOK) << "a text that is no number sets no range";
}

TEST_F(TimeLineSerie, CalculatedLinesOnTheSeriesTable)
{
    TYClass_YDTimeLineSerie* s = Add("A");
    const double t0 = At(2024, 1, 1);
    const QVector<double> values{-1, 4, 2, 7, 3};
    for (int i = 0; i < values.size(); ++i)
        Fill(s, {{t0 + i, FloatToStrFixedPoint(2, values[i])}});
    TYClass_YDTimeLineSpecials* lines = s->CalculatedLines();
    TYClass_YDTimeLineSpecial* minimum = lines->AddLine();
    minimum->SetSLineType(tlsl_min);
    minimum->SetCalcTimeRange(tlslo_full);
    // The placeholder is replaced with the value of the line, here the minimum over all five
    // values.
    minimum->SetLegendText("Min $%trendformula$");
    TYClass_YDTimeLineSpecial* macro = lines->AddLine();
    macro->SetSLineType(tlsl_macro);
    macro->SetMacro("$GEN:LIMIT$");
    TYClass_YDTimeLineSpecial* bad = lines->AddLine();
    bad->SetSLineType(tlsl_macro);
    bad->SetMacro("$GEN:NAME$");
    TYClass_YDTimeLineSpecial* trend = lines->AddLine();
    trend->SetSLineType(tlsl_TrendLinear);
    trend->SetCalcTimeRange(tlslo_full);

    // Stands in for the object that translates macros: one macro gives a number, and any other
    // gives a text that cannot be read as one.
    lines->CalculateMacros([](const QString& AMacro) {
        return AMacro == "$GEN:LIMIT$" ? QStringLiteral("8.5") : QStringLiteral("Well 4");
    });
    EXPECT_TRUE(macro->MacroValueOK);
    EXPECT_FALSE(bad->MacroValueOK);
    double lo = 0, hi = 0;
    // Of the four lines only one counts: the minimum and the trend are no macro lines, and the
    // other macro has no valid value. Both bounds are therefore 8.5.
    EXPECT_TRUE(lines->GesamtMacroMinMax(lo, hi));
    EXPECT_DOUBLE_EQ(lo, 8.5);
    EXPECT_DOUBLE_EQ(hi, 8.5);
    macro->SetShowLine(false);
    EXPECT_FALSE(lines->GesamtMacroMinMax(lo, hi)) << "a hidden line widens nothing";
    // Without a line that counts, the minimum keeps its huge start value, so a caller has to look
    // at the result before using the bounds.
    EXPECT_DOUBLE_EQ(lo, 1.7E38);
    EXPECT_FALSE(TY_Quarvo::CreateRoot<TYClass_YDTimeLineSpecials>()->HasTimeRangeUser());

    double min = 0, max = 0;
    // The legend texts take their values from the summary statistic, so it has to run first.
    ASSERT_TRUE(s->CalculateSummaryStatistic(min, max));
    Series->CalculateTimeLineSpecialsLegendText();
    EXPECT_EQ(minimum->FLegendMakroText, "Min -1") << "a minimum of -1 is a value";
    // The look-up goes by the finished text, after the placeholder is filled in, and gives null
    // when no line has it.
    EXPECT_EQ(s->GetFixedLineByLegendText("Min -1"), minimum);
    EXPECT_EQ(s->GetFixedLineByLegendText("Max"), nullptr);

    // The trend through the positions: the closed-form slope and intercept.
    for (int i = 0; i < values.size(); ++i)
        s->Pictures()->GetRecord(i)->SetValueReal(0, i / 4.0, 6);
    lines->CalculateTrends(*s->Pictures(), false, 0, 1);
    const TYClass_Table* curve = trend->CalcResultPictures();
    ASSERT_GT(curve->GetRecordCount(), 1);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < values.size(); ++i) {
        const double x = i / 4.0;
        sx += x, sy += values[i], sxx += x * x, sxy += x * values[i];
    }
    const double n = values.size();
    // Least squares by hand: the sums are 2.5, 15, 1.875 and 10.25, so the slope is (51.25 - 37.5)
    // / (9.375 - 6.25) = 4.4 and the intercept (15 - 4.4 * 2.5) / 5 = 0.8.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    const TYClass_Record* first = curve->GetRecord(0);
    EXPECT_NEAR(first->GetValueReal(1), intercept + slope * first->GetValueReal(0), 1e-6);
    EXPECT_FALSE(trend->FTrendLineInfo.Formula.isEmpty());

    // A fit over too few values leaves no old curve and raises nothing.
    TYClass_Table* one = s->Pictures();
    while (one->GetRecordCount() > 1)
        one->DeleteRecord(one->GetRecordCount() - 1);
    // The curve and the formula of the fit above are still there before this call, so both checks
    // show that they are removed and not merely left unset.
    lines->CalculateTrends(*one, false, 0, 1);
    EXPECT_EQ(trend->CalcResultPictures()->GetRecordCount(), 0);
    EXPECT_TRUE(trend->FTrendLineInfo.Formula.isEmpty());
}

TEST_F(TimeLineSerie, DerivedSeriesFindTheRealSeries)
{
    TYClass_YDTimeLineSerie* level = Add("Level");
    TYClass_YDTimeLineSerie* regression = Add("Fit", gdtlsRegression);
    // The link goes by caption, so it has to match the name of the level serie exactly as it was
    // added.
    regression->Regression()->RegressionMasterSource()->SetSourceSeriesName("Level");
    EXPECT_TRUE(level->IsRegressionMasterSource());
    EXPECT_FALSE(regression->IsRegressionMasterSource());
    EXPECT_EQ(SERIES_GetRegression(Series, "Fit"), regression->Regression());

    // The regression's range is used for loading until it is given back.
    level->SetRegressionTimeRange(true, {true, 10, 20});
    // While the flag is on, loading takes the span 10 to 20 handed over here. Once it is off, the
    // serie's own range applies again, which is not switched on.
    EXPECT_TRUE(level->UseRegressionTimeRange());
    EXPECT_DOUBLE_EQ(level->LoadTimeRange().StartAbsolute, 10);
    level->SetRegressionTimeRange(false, {});
    EXPECT_FALSE(level->LoadTimeRange().UseTimeRange);

    TYClass_YDTimeLineSerie* fixed = Add("Limit", gdtlsFixedLine);
    fixed->FixedLine()->SetFixedValue(2.5);
    auto* macro = fixed->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>();
    // The placeholder takes the fixed value as text, and the words around it stay as they are.
    macro->SetMacro("Limit $%FixedLineValue$ m");
    EXPECT_EQ(fixed->GetMasterLegendText(), "Limit 2.5 m");
}

}  // namespace time_line_serie
