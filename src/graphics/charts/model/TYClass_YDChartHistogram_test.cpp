// The histogram's intervals and axis ranges and the box plot's quartiles,
// whiskers, outliers and categories, from values collected as the chart
// data pass collects them (values of a measurement table's records).
#include "data/tables/table/TY_Tables.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/ChartsWaterAnalyses_test.h"
#include "graphics/charts/model/Quarvo_ChartRecordFormula.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include <cmath>

namespace {

// A value table of one object: field 0 holds the values.
QuarvoPtr<TYClass_Table> ValueTable(const std::vector<double>& Values)
{
    // The caller owns the table. NaN is stored as given, so that the tests can check how the
    // collection filters it.
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (double v : Values)
        table->AppendRecord()->SetValueReal(0, v);
    return table;
}

std::vector<double> Range(int From, int To)
{
    // Both ends are included, so Range(1, 5) has five values; a To below From gives none.
    std::vector<double> values;
    for (int v = From; v <= To; ++v)
        values.push_back(v);
    return values;
}

// Holds one histogram per test and runs a whole data pass in a single call. The chart is kept
// between the calls of a test, so axis and interval settings carry over from one Calculate to the
// next.
class Histogram : public ChartsTest {
protected:
    Histogram() { Chart = TY_Quarvo::CreateRoot<TYClass_YDChartHistogram>(); }
    TYClass_XAxisHistogram* X() const { return Chart->GetXAxisHistogram(); }
    TYClass_ValueAxisParams* XAxis() const { return X()->YDChartAxis()->GetAxisParams(); }
    TYClass_ValueAxisParams* YAxis() const
    {
        return Chart->GetYAxisHistogram()->YDChartAxis()->GetAxisParams();
    }
    // Decimals stands for the precision of the data and influences the result only with automatic
    // intervals; for a given width or count the chart's own SigDecimals applies.
    bool Calculate(const std::vector<double>& Values, int Decimals = 2)
    {
        // The clear has to come first: without it the values would add to those of the previous
        // call, and after a successful one Calculate would return false.
        Chart->ClearElementPictures();
        // The temporary table lives until the end of this statement, which is enough because the
        // collection appends the numbers to a table of its own.
        Chart->AddToResultTable(*ValueTable(Values), Decimals);
        return Chart->Calculate();
    }
    // The values of each interval.
    std::vector<std::vector<double>> Intervals() const
    {
        std::vector<std::vector<double>> intervals;
        const TYClass_Tables* tables = Chart->IntervalTables();
        for (int i = 0; i < tables->Count(); ++i) {
            // Added before its values are read, so that empty intervals show up as empty lists and
            // the positions match the interval numbers.
            intervals.emplace_back();
            for (int r = 0; r < tables->Table(i)->GetRecordCount(); ++r)
                intervals.back().push_back(tables->Table(i)->GetRecord(r)->GetValueReal(0));
        }
        return intervals;
    }
    QuarvoPtr<TYClass_YDChartHistogram> Chart;
};

TEST_F(Histogram, TheNumberOfAutomaticIntervalsFollowsTheRootOfTheCount)
{
    // No interval type is set, so the test relies on a new chart choosing automatically. The cases
    // cover the minimum of 3 (root 1.73 for three values) and rounding down from 4.47 and 5.48; 9,
    // 16 and 100 have whole roots.
    const struct {
        int Values, Intervals;
    } cases[] = {{3, 3}, {9, 3}, {16, 4}, {20, 4}, {30, 5}, {100, 10}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Calculate(Range(1, c.Values), 0)) << c.Values;
        // The automatic choice is written back to the stored count, so both the setting and the
        // number of tables are checked.
        EXPECT_EQ(X()->IntervalCount(), c.Intervals) << c.Values;
        EXPECT_EQ(Chart->IntervalTables()->Count(), c.Intervals);
    }
}

// Twenty nitrate values of water records (one decimal): 4 intervals of
// round(12.9 / 4, 1 decimal) + 0.2 = 3.4, the axis 1.8 to 15.4 centred on
// the data 2.1 .. 15.0.
TEST_F(Histogram, TwentyValuesOfWaterRecords)
{
    // Values go through the parameter's formula, as records of a water table, instead of being put
    // into the table directly.
    TWaterAnalyses water;
    const QStringList no3 = {"2.1", "3.4", "4.0", "4.4", "5.0", "5.3",  "5.9",  "6.3",  "6.8",  "7.0",
                             "7.7", "8.1", "8.5", "9.0", "9.9", "10.4", "11.0", "12.2", "13.5", "15.0"};
    Chart->GetYDChartParameter()->SetFormula(QStringLiteral("$NO3$"));
    auto values = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const QString& v : no3) {
        const TYClass_Record* record = water.Add({{"NO3", v}});
        const std::optional<double> value =
            MacroRecordFormula().Evaluate(Chart->GetYDChartParameter()->Formula(), *record, &water.Fields());
        // A formula without a result would be dereferenced in the next line, so the test stops
        // here instead.
        ASSERT_TRUE(value);
        values->AppendRecord()->SetValueReal(0, *value);
    }
    Chart->ClearElementPictures();
    Chart->AddToResultTable(*values, 3);
    // An empty table adds no values but still lowers the decimals from 3 to 1, so the expected
    // rounding to one decimal depends on this line.
    Chart->AddToResultTable(*ValueTable({}), 1);
    EXPECT_EQ(Chart->DataDecimals(), 1);
    ASSERT_TRUE(Chart->Calculate());
    // Automatic intervals take over the decimals of the data; the width, both axis bounds and
    // RoundToRange all follow from this 1.
    EXPECT_EQ(X()->SigDecimals(), 1);
    EXPECT_EQ(X()->IntervalCount(), 4);
    EXPECT_NEAR(X()->IntervalWidth(), 3.4, 1e-12);
    EXPECT_TRUE(XAxis()->UserRange());
    EXPECT_NEAR(XAxis()->UserVon(), 1.8, 1e-12);
    EXPECT_NEAR(XAxis()->UserBis(), 15.4, 1e-12);
    EXPECT_TRUE(XAxis()->UseAnzahlHaupt());
    EXPECT_EQ(XAxis()->AnzahlHaupt(), 4);
    EXPECT_EQ(XAxis()->AnzahlTeil(), 0);
    EXPECT_NEAR(XAxis()->StepValue, 3.4, 1e-12);
    EXPECT_EQ(XAxis()->RoundToRange, -1);
    // The upper bounds are 5.2, 8.6, 12.0 and 15.4, counted from the rounded axis start 1.8, so
    // 5.0 is still in the first interval and 5.3 opens the second.
    const std::vector<std::vector<double>> intervals = Intervals();
    ASSERT_EQ(intervals.size(), 4u);
    EXPECT_EQ(intervals[0], (std::vector<double>{2.1, 3.4, 4.0, 4.4, 5.0}));
    EXPECT_EQ(intervals[1], (std::vector<double>{5.3, 5.9, 6.3, 6.8, 7.0, 7.7, 8.1, 8.5}));
    EXPECT_EQ(intervals[2], (std::vector<double>{9.0, 9.9, 10.4, 11.0}));
    EXPECT_EQ(intervals[3], (std::vector<double>{12.2, 13.5, 15.0}));
    EXPECT_EQ(YAxis()->GesamtMin, 0);
    // The count axis ends at the fullest interval, the second one with its 8 values.
    EXPECT_EQ(YAxis()->GesamtMax, 8);
    EXPECT_FALSE(Chart->Cleared());
    EXPECT_FALSE(Chart->Calculate()) << "once per data pass";
}

TEST_F(Histogram, GivenWidthsAndCounts)
{
    // Width and Count are the settings before the run; the one that the type does not use is 0 and
    // must come out as ResultWidth or ResultCount.
    const struct {
        const char* Case;
        YDHis_IntervalType Type;
        double Width;
        qint32 Count;
        quint8 Decimals;
        std::vector<double> Values;
        double ResultWidth;
        qint32 ResultCount;
        double From, To;
        std::vector<std::vector<double>> Intervals;
    } cases[] = {
        // Bounds -1 + 2, + 4, + 6: a value on a bound lies in the next interval.
        {"width 2", YDHis_Width, 2, 0, 0, {0, 1, 2, 3, 4}, 2, 3, -1, 5, {{0}, {1, 2}, {3, 4}}},
        {"width above the range", YDHis_Width, 10, 0, 0, {1, 2, 4}, 10, 1, -3, 8, {{1, 2, 4}}},
        // Six intervals of 0.2 from 0 (rounded from 0.25) end at 1.2: 1.35 is in none.
        {"beyond the last bound",
         YDHis_Width,
         0.2,
         0,
         0,
         {0.35, 1, 1.35},
         0.2,
         6,
         0,
         2,
         {{}, {0.35}, {}, {}, {}, {1}}},
        // round(4.5 / 4, 2) + 0.03; the axis -0.07 .. 4.57.
        {"count, two decimals",
         YDHis_Count,
         0,
         4,
         2,
         {0, 1, 2, 3, 4.5},
         1.16,
         4,
         -0.07,
         4.57,
         {{0, 1}, {2}, {3}, {4.5}}},
        // round(4.5 / 4, 0) + 1 = 2; the axis -2 .. 6 (from -1.75 and 6.25):
        // 0 is on the first interval's upper bound.
        {"count, no decimals",
         YDHis_Count,
         0,
         4,
         0,
         {0, 1, 2, 3, 4.5},
         2,
         4,
         -2,
         6,
         {{}, {0, 1}, {2, 3}, {4.5}}},
        // A constant series: a width of 0.2, the axis 6.7 .. 7.3.
        {"constant", YDHis_Count, 0, 3, 1, {7, 7, 7}, 0.2, 3, 6.7, 7.3, {{}, {7, 7, 7}, {}}},
    };
    // All cases share one chart, and each run writes its derived width or count back, so all four
    // settings are set anew every time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        X()->SetIntervalType(c.Type);
        X()->SetIntervalWidth(c.Width);
        X()->SetIntervalCount(c.Count);
        X()->SetSigDecimals(c.Decimals);
        // The data come with the default of 2 decimals, so cases with 0 or 1 show that a given
        // width or count ignores them.
        ASSERT_TRUE(Calculate(c.Values)) << Chart->Protocol().toStdString();
        EXPECT_NEAR(X()->IntervalWidth(), c.ResultWidth, 1e-12);
        EXPECT_EQ(X()->IntervalCount(), c.ResultCount);
        EXPECT_EQ(X()->SigDecimals(), c.Decimals) << "only automatic intervals take the data's";
        // In the case with width 10 the overhang is (10 - 3) / 2 = 3.5, which puts the bounds at
        // -2.5 and 7.5; with no decimals they are expected as -3 and 8.
        EXPECT_NEAR(XAxis()->UserVon(), c.From, 1e-12);
        EXPECT_NEAR(XAxis()->UserBis(), c.To, 1e-12);
        EXPECT_EQ(Intervals(), c.Intervals);
    }
}

TEST_F(Histogram, WhatCannotBeComputedIsReportedAndChangesNothing)
{
    X()->SetIntervalType(YDHis_Count);
    X()->SetIntervalCount(2);
    // A successful run first gives the axis a real range and fills the interval tables, so the
    // loop can show that the range is kept and the tables are emptied.
    ASSERT_TRUE(Calculate({1, 2, 3, 4}));
    const double from = XAxis()->UserVon();
    // The last two cases pass the limit in both ways: 2000 / 0.125 + 1 = 16001 derived from a
    // width, and 10001, one more than allowed, as a given count.
    const struct {
        const char* Case;
        YDHis_IntervalType Type;
        double Width;
        qint32 Count;
        std::vector<double> Values;
        const char* Message;
    } cases[] = {
        {"two values", YDHis_Count, 0, 2, {1, 2}, "Insufficient measurment values (2)."},
        {"width 0",
         YDHis_Width,
         0,
         0,
         {1, 2, 3},
         "The interval width and the number of intervals must be greater than 0."},
        {"width below 0",
         YDHis_Width,
         -1,
         0,
         {1, 2, 3},
         "The interval width and the number of intervals must be greater than 0."},
        {"count 0",
         YDHis_Count,
         0,
         0,
         {1, 2, 3},
         "The interval width and the number of intervals must be greater than 0."},
        {"width too small",
         YDHis_Width,
         0.125,
         0,
         {0, 1000, 2000},
         "16001 intervals are more than the 10000 a histogram computes."},
        {"count too large",
         YDHis_Count,
         0,
         10001,
         {1, 2, 3},
         "10001 intervals are more than the 10000 a histogram computes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        X()->SetIntervalType(c.Type);
        X()->SetIntervalWidth(c.Width);
        X()->SetIntervalCount(c.Count);
        EXPECT_FALSE(Calculate(c.Values));
        // The clear in Calculate empties the protocol, so exactly one message is expected, without
        // a line break. It is compared letter for letter with the resource text.
        EXPECT_EQ(Chart->Protocol(), QString::fromUtf8(c.Message));
        EXPECT_EQ(Chart->IntervalTables()->Count(), 0) << "cleared before the data pass";
        EXPECT_EQ(XAxis()->UserVon(), from);
        // A failed run leaves the chart cleared, so more values can be added and the calculation
        // repeated without a new clear.
        EXPECT_TRUE(Chart->Cleared());
    }
}

TEST_F(Histogram, TheCollectedTimeSpanAndTheClearedState)
{
    Chart->ClearElementPictures();
    double start = 0;
    double end = 0;
    // The second span moves only the start and the third only the end, which shows that the two
    // bounds widen independently of each other.
    const double days[][2] = {{45000, 45100}, {44950, 45050}, {45020, 45300}};
    for (const auto& d : days)
        EXPECT_TRUE(Chart->UpdateTimeStamps(start, end, d[0], d[1]));
    EXPECT_EQ(Chart->DataStart(), 44950);
    EXPECT_EQ(Chart->DataEnd(), 45300);
    // The final range comes from the time range's settings and may be wider than the data, so only
    // its covering them is checked. Both values are those of the last call.
    EXPECT_LE(start, 44950);
    EXPECT_GE(end, 45300);
    Chart->AddToResultTable(*ValueTable({1, NAN, 3}), 4);
    EXPECT_EQ(Chart->ValuesTable()->GetRecordCount(), 2) << "no number is no value";
    // Everything collected has to go back to its starting state, including the NaN bounds and the
    // 255 decimals, or the next pass would mix in old data.
    Chart->ClearElementPictures();
    EXPECT_TRUE(std::isnan(Chart->DataStart()));
    EXPECT_TRUE(std::isnan(Chart->DataEnd()));
    EXPECT_EQ(Chart->ValuesTable()->GetRecordCount(), 0);
    EXPECT_EQ(Chart->DataDecimals(), 255);
    EXPECT_TRUE(Chart->Cleared());
    // The list starts with an entry so that the test notices if the method appends instead of
    // replacing.
    QStringList types{QStringLiteral("OLD")};
    Chart->GetYDChartParameter()->SetFormula(QStringLiteral("$WAS:NO3$"));
    Chart->GetUsedDatTypes(types);
    EXPECT_EQ(types, QStringList{"WAS"});
}

// ---- Box plot -----------------------------------------------------------------------------------------

class Boxplot : public ChartsTest {
protected:
    // Counterpart of the histogram fixture: one chart per test, and each Calculate below is a full
    // pass of clearing, adding and computing.
    Boxplot() { Chart = TY_Quarvo::CreateRoot<TYClass_YDChartBoxplot>(); }
    bool Calculate(const std::vector<double>& Values)
    {
        Chart->ClearElementPictures();
        Chart->AddToResultTable(*ValueTable(Values));
        return Chart->Calculate();
    }
    TYClass_ValueAxisParams* YAxis() const
    {
        return Chart->GetYAXisBoxplot()->YDChartAxis()->GetAxisParams();
    }
    QuarvoPtr<TYClass_YDChartBoxplot> Chart;
};

// Quartiles interpolated between the sorted values: the medians of 1 .. 5,
// 1 .. 6 and 1 .. 11 are 3, 3.5 and 6.
TEST_F(Boxplot, QuartilesWhiskersAndOutliers)
{
    // The first three cases have no outliers, so their whiskers are the smallest and largest
    // value. In the last, the sorted values give quartiles 10 and 14 and so a distance of 4, which
    // puts -5 and 0 below and 24 and 30 above the fences.
    const struct {
        const char* Case;
        std::vector<double> Values;
        double Q25, Q50, Q75, Bottom, Top;
        std::vector<double> Outliers;
    } cases[] = {
        {"1 .. 5", Range(1, 5), 2, 3, 4, 1, 5, {}},
        {"1 .. 6", Range(1, 6), 2.25, 3.5, 4.75, 1, 6, {}},
        {"1 .. 11", Range(1, 11), 3.5, 6, 8.5, 1, 11, {}},
        // Fences 10.5 - 4.5 = 6 and 13.5 + 4.5 = 18: values on them are no outliers.
        {"on the fences", {18, 6, 10, 11, 12, 13, 14}, 10.5, 12, 13.5, 6, 18, {}},
        // Fences 4 and 20: the low ones from the smallest up, then the high
        // ones from the largest down.
        {"outliers", {24, -5, 10, 11, 12, 30, 13, 0, 14}, 10, 12, 14, 10, 14, {-5, 0, 30, 24}},
    };
    // The outlier case has to stay last: the axis checks after the loop expect the range it
    // leaves, -5 to 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ASSERT_TRUE(Calculate(c.Values));
        EXPECT_TRUE(Chart->Calculated());
        // Quartiles are interpolated and get a small tolerance, while whiskers and outliers are
        // copies of input values and must match exactly.
        EXPECT_DOUBLE_EQ(Chart->Quantile25, c.Q25);
        EXPECT_DOUBLE_EQ(Chart->Quantile50, c.Q50);
        EXPECT_DOUBLE_EQ(Chart->Quantile75, c.Q75);
        EXPECT_EQ(Chart->WhiskerBottom, c.Bottom);
        EXPECT_EQ(Chart->WhiskerTop, c.Top);
        EXPECT_EQ(Chart->SymbolValues, c.Outliers);
    }
    // The value axis: from 0 for positive values, else from the smallest.
    EXPECT_EQ(YAxis()->GesamtMin, -5);
    EXPECT_EQ(YAxis()->GesamtMax, 30);
    ASSERT_TRUE(Calculate(Range(2, 6)));
    EXPECT_EQ(YAxis()->GesamtMin, 0);
    EXPECT_EQ(YAxis()->GesamtMax, 6);
    YAxis()->SetUserRange(true);
    // The range differs from what the values 2 .. 9 would give, so an overwritten maximum would
    // show up as 9.
    YAxis()->SetGesamtMinMax(true, 1, 2);
    ASSERT_TRUE(Calculate(Range(2, 9)));
    EXPECT_EQ(YAxis()->GesamtMax, 2) << "a user range stays";
}

TEST_F(Boxplot, FourValuesAreTooFew)
{
    // Five is the smallest number that gives a result. Succeeding first sets Calculated, so its
    // being false afterwards shows that the next pass reset it.
    ASSERT_TRUE(Calculate(Range(1, 5)));
    EXPECT_FALSE(Calculate(Range(1, 4)));
    EXPECT_EQ(Chart->Protocol(), QStringLiteral("Insufficient measurment values (4)."));
    EXPECT_FALSE(Chart->Calculated());
    EXPECT_TRUE(Chart->SymbolValues.empty());
    // No values at all take the same path as too few, so no quantile or whisker is computed from
    // an empty list.
    EXPECT_FALSE(Calculate({}));
    EXPECT_EQ(Chart->Protocol(), QStringLiteral("Insufficient measurment values (0)."));
}

TEST_F(Boxplot, EveryParameterGetsACategoryOnlyTheFirstGivesData)
{
    TYClass_YDChartParameters* params = Chart->GetYDChartParameters();
    // A new chart already holds one parameter; left in place it would make four categories and
    // move the positions to multiples of 0.2.
    params->FreeAll();
    for (const char* title : {"Nitrate", "Sulfate", "Chloride"}) {
        TYClass_YDChartParameter* p = params->AddClassToCollection<TYClass_YDChartParameter>();
        p->SetTitle(QString::fromLatin1(title));
        // Builds $NIT:V$, $SUL:V$ and $CHL:V$, giving each parameter a data type of its own so
        // that the check at the end can tell them apart.
        p->SetFormula(QStringLiteral("$") + QString::fromLatin1(title).left(3).toUpper() +
                      QStringLiteral(":V$"));
    }
    Chart->PrepareCategoriesLabels();
    const TCategorieLabels& labels =
        Chart->GetXAXisBoxplot()->YDChartAxis()->GetAxisParams()->CategorieLabels;
    ASSERT_EQ(labels.Count(), 3);
    const double positions[] = {0.25, 0.5, 0.75};
    const char* captions[] = {"Nitrate", "Sulfate", "Chloride"};
    for (int i = 0; i < 3; ++i) {
        // Quarters are exact in binary, so the positions can be compared without a tolerance.
        EXPECT_EQ(labels.At(i).LabelPosition, positions[i]);
        EXPECT_EQ(labels.At(i).LabelCaption, QString::fromLatin1(captions[i]));
    }
    QStringList types{QStringLiteral("OLD")};
    Chart->GetUsedDatTypes(types);
    // Only the first parameter's type is expected, although all three have formulas, and the old
    // entry must be gone.
    EXPECT_EQ(types, QStringList{"NIT"});
}

}  // namespace
