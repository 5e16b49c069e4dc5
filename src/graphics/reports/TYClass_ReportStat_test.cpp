// The statistics definition: the values it takes in (detection limit,
// blanks), its periods and groups, the 24 result fields of a group, the
// rows of parameters without values, against python's statistics module
// over a fixture of dated values; the year statistics' selector and start
// month.
#include "graphics/reports/TYClass_ReportStat.h"

#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace {

// NaN stands for a blank here. It compares unequal to itself, so expectations holding it are
// checked with std::isnan and never with EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The result counts days as a double, so a test can add whole days to it: Date(2024, 1, 1) + 3 is
// 4 January 2024.
double Date(int AYear, int AMonth, int ADay)
{
    double date = 0;
    TryEncodeDate(AYear, AMonth, ADay, date);
    return date;
}

// Passed to SetQuarvoTodayFunction where a result depends on the current day, so that the expected
// years and dates hold whenever the tests run.
QDate FixedToday()
{
    return QDate(2026, 7, 15);
}

// One value of the source table: its date and its text (empty: a blank).
struct TSourceValue {
    double Day;
    // Written with a decimal point. A minus sign marks a value below the detection limit: "-0.5"
    // comes out as "<0,50" in the field of the last value.
    QString Text;
};

// Each test gets its own statistics object with one manual parameter, DT1:PH, and an empty source
// table with a matching field. Tests fill Source, set options on Stat or Param, call Run and read
// Result through Cell. GoogleTest builds a new fixture for every test, so collected values and
// options do not carry over between tests.
class ReportStatistics : public ReportsTest {
protected:
    ReportStatistics()
    {
        // The text expected in place of a number when the last value is -99.
        Texts.Set(6773, QStringLiteral("n.d."));
        Texts.Set(6771, QStringLiteral("n.t."));
        TQuarvoFormatSettings settings = QuarvoFormatSettings();
        // The comma tells two ways of formatting apart: the first and last value follow these
        // settings ("2,00"), while calculated fields such as the mean keep the point ("2.00").
        settings.DecimalSeparator = QLatin1Char(',');
        SetQuarvoFormatSettings(settings);
        Stat = TY_Quarvo::CreateRoot<TYClass_ReportStat>();
        // A new object starts with pms_Auto, where GetParams() does not return the manual list.
        // Without this call the parameter added next would take no part in the statistics.
        Stat->SetParameterSourceType(pms_Manuell);
        Param = Stat->ManuellParams()->AddParam(QStringLiteral("DT1:PH"));
        Source = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Fill writes by position, so the order of these fields is fixed: 0 name, 1 date, 2 time,
        // 3 value. The last one carries the parameter's own name, by which it is found, and its
        // description becomes the long parameter name in the results.
        TYClass_FieldDefs& fields = *Source->FieldDefs();
        fields.AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        fields.AddField(QStringLiteral("DT1:SMPDATE"), QStringLiteral("D"), 10, 0);
        fields.AddField(QStringLiteral("DT1:SMPTIME"), QStringLiteral("C"), 5, 0);
        fields.AddField(QStringLiteral("DT1:PH"), QStringLiteral("N"), 10, 2, QStringLiteral("pH value"));
    }
    // Appends to whatever Source already holds; a test that fills it a second time clears the
    // records first. Name and time are the same in every row, so rows differ just by day and
    // value.
    void Fill(const std::vector<TSourceValue>& AValues)
    {
        for (const TSourceValue& v : AValues) {
            TYClass_Record* record = Source->AppendRecord();
            record->SetValue(0, QStringLiteral("Well 1"));
            record->SetValueDate(1, v.Day);
            record->SetValue(2, QStringLiteral("10:00"));
            record->SetValue(3, v.Text);
        }
    }
    // The calls of the charts' statistics, in their order; the first result field.
    int Run()
    {
        // A new table for every run, because PrepareStatisticFields adds its fields to the table
        // it is given.
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
        Result->FieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
        // Values stay in the parameter's collection from one run to the next. Without this step a
        // second Run on the same source would count every value twice.
        Stat->ClearParameterRunTimeValues();
        // Returns the index of the first of the 24 statistic fields. The sample date and time
        // fields stand before it, so callers must use this index and not the number of fields that
        // existed before.
        const int first = Stat->PrepareStatisticFields(*Result);
        // Finds the parameter's field in the source. It has to come before the values are
        // appended, since that step reads from the field found here.
        Stat->PrepareStatParams(*Source->FieldDefs());
        Stat->AppendValuesFromTable(*Source);
        // The first source record serves as master record and supplies fields such as NAME. An
        // empty source has none, hence the null pointer.
        Stat->WriteResults(*Result, Source->GetRecordCount() ? Source->GetRecord(0) : nullptr, first);
        return first;
    }
    // AOffset is a ReportStatField constant, 0 to 23, counted from the index Run returned. The row
    // is not checked here, so tests assert the record count beforehand.
    QString Cell(int ARow, int AFirst, int AOffset) const
    {
        return Result->GetRecord(ARow)->GetValue(AFirst + AOffset);
    }

    // Member initialisers run before the constructor body, so this object is built while the
    // format settings are still those from before the decimal comma.
    TQuarvoInstaller<TQuarvoFormatSettings> FormatSaved{QuarvoFormatSettings, SetQuarvoFormatSettings};
    QuarvoPtr<TYClass_ReportStat> Stat;
    TYClass_ReportStatParam* Param = nullptr;
    QuarvoPtr<TYClass_Table> Source;
    QuarvoPtr<TYClass_Table> Result;
};

// A negative number means "below the detection limit" unless negative values are allowed. With the
// factor on it becomes a normal value of its absolute amount times the factor: -0.5 gives 0.5 x
// 0.5 = 0.25. The codes -99, -88, -77 and -66 are exempt and pass through unchanged as not normal,
// and so do NaN and minus infinity.
TEST_F(ReportStatistics, TheDetectionLimitRuleNeverMakesABlankNormal)
{
    struct Case {
        double Value;
        // Takes precedence over the factor: with both on, -0.5 stays -0.5 and is normal.
        bool AllowNegative;
        // Just the switch; the factor itself is 0.5 for all cases, passed in the call below.
        bool Factor;
        double Wert;  // NaN: stays NaN
        bool Normal;
    };
    const std::vector<Case> cases = {
        {2, false, false, 2, true},
        {-0.5, false, false, -0.5, false},
        {-0.5, false, true, 0.25, true},
        {-0.5, true, true, -0.5, true},
        {-99, false, true, -99, false},
        {-88, false, true, -88, false},
        {-66, false, true, -66, false},
        {-77, false, true, -77, false},
        {0, false, true, 0, true},
        // A blank is no value below the detection limit: it stays no value.
        {kNaN, false, true, kNaN, false},
        {kNaN, true, true, kNaN, false},
        {-std::numeric_limits<double>::infinity(), false, true, -std::numeric_limits<double>::infinity(),
         false},
    };
    for (const Case& c : cases) {
        const TValObj v = ReportStatValue(c.Value, c.AllowNegative, c.Factor, 0.5);
        if (std::isnan(c.Wert))
            EXPECT_TRUE(std::isnan(v.Wert)) << c.Value;
        else
            EXPECT_EQ(v.Wert, c.Wert) << c.Value;
        EXPECT_EQ(v.IsNormalValue, c.Normal) << c.Value;
    }
}

TEST_F(ReportStatistics, GroupResultsByCase)
{
    using F = TYClass_ReportStatParam;
    Q_UNUSED(sizeof(F));
    namespace R = ReportStatField;
    struct Case {
        const char* Name;
        std::vector<TSourceValue> Values;
        bool Factor;
        TBlankDataType Blank;
        // Expected cells of the first row: offset -> text.
        std::vector<std::pair<int, QString>> Cells;
    };
    const double d1 = Date(2024, 3, 1), d2 = Date(2024, 3, 2), d3 = Date(2024, 3, 3);
    // In the second case -0.5 becomes 0.25, so the sum is 2.25 and the mean 2.25 / 2 = 1.125,
    // shown as 1.13; CountAll is 3, two normal values and the -99. In the third the variance
    // divides by n - 1: ((2 - 3)² + (4 - 3)²) / 1 = 2, whose root is 1.41. That divisor is zero
    // for a single normal value, where deviation and variance stay empty.
    const std::vector<Case> cases = {
        {"2, -0.5 and a blank: the blank is dropped",
         {{d1, "2"}, {d2, "-0.5"}, {d3, ""}},
         false,
         repStat_NoBlankData,
         {{R::Count, "1"},
          {R::CountUnderLimit, "1"},
          {R::CountAll, "2"},
          {R::CountNotDetectable, "0"},
          {R::Mean, "2.00"},
          {R::Sum, "2.00"},
          {R::Min, "2.00"},
          {R::Max, "2.00"},
          {R::First, "2,00"},
          {R::Last, "<0,50"},
          {R::StdDev, ""},
          {R::Variance, ""},
          {R::ParamShort, "PH"}}},
        {"the factor on: -0.5 is 0.25, -99 is not detectable; the blank stays out (mean finite)",
         {{d1, "2"}, {d2, "-0.5"}, {d3, ""}, {Date(2024, 3, 4), "-99"}},
         true,
         repStat_NoBlankData,
         {{R::Count, "2"},
          {R::CountNotDetectable, "1"},
          {R::CountUnderLimit, "0"},
          {R::CountAll, "3"},
          {R::Mean, "1.13"},
          {R::Sum, "2.25"},
          {R::Min, "0.25"},
          {R::Max, "2.00"},
          {R::Last, "n.d."},
          {R::Median, "1.13"}}},
        {"blank data kept: the blank counts under the limit and changes no number",
         {{d1, "2"}, {d2, ""}, {d3, "4"}},
         true,
         repStat_InsertBlankData,
         {{R::Count, "2"},
          {R::CountUnderLimit, "1"},
          {R::CountAll, "3"},
          {R::Mean, "3.00"},
          {R::Sum, "6.00"},
          {R::Min, "2.00"},
          {R::Max, "4.00"},
          {R::Last, "4,00"},
          {R::Variance, "2.00"},
          {R::StdDev, "1.41"}}},
        {"one value: mean, minimum and maximum alike, no deviation",
         {{d1, "3.5"}},
         false,
         repStat_NoBlankData,
         {{R::Count, "1"},
          {R::Mean, "3.50"},
          {R::Min, "3.50"},
          {R::Max, "3.50"},
          {R::Median, "3.50"},
          {R::WeightedMean, "3.50"},
          {R::StdDev, ""},
          {R::Variance, ""},
          {R::FirstDate, "01.03.2024"},
          {R::MinDate, "01.03.2024"}}},
        {"-88 not definable; the first maximum's date wins",
         {{d1, "5"}, {d2, "-88"}, {d3, "5"}},
         false,
         repStat_NoBlankData,
         {{R::CountNotDefinable, "1"},
          {R::Count, "2"},
          {R::MaxDate, "01.03.2024"},
          {R::LastDate, "03.03.2024"},
          {R::First, "5,00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Source->ClearRecords();
        Fill(c.Values);
        // Param and Stat are shared by all cases of the loop, so both options are set each time
        // and none is inherited from the case before.
        Param->SetUseDetectionLimitFactor(c.Factor);
        Stat->BlankDataOption()->SetBlankStatistikData(c.Blank);
        const int first = Run();
        // A fatal assertion, because the checks below read row 0.
        ASSERT_EQ(Result->GetRecordCount(), 1);
        for (const auto& [offset, text] : c.Cells)
            EXPECT_EQ(Cell(0, first, offset), text) << kReportStatCalcFields[offset].Name;
        EXPECT_EQ(Result->GetRecord(0)->GetValue(0), QStringLiteral("Well 1"))
            << "the master record's values";
    }
}

TEST_F(ReportStatistics, PeriodsAndParametersWithoutValues)
{
    namespace R = ReportStatField;
    // Means by period: May 2019 (1 + 3) / 2 = 2, June 2019 4, May 2020 9, the year 2019 8 / 3 =
    // 2.67, everything 17 / 4 = 4.25.
    Fill({{Date(2019, 5, 3), "1"},
          {Date(2019, 5, 20), "3"},
          {Date(2019, 6, 1), "4"},
          {Date(2020, 5, 2), "9"}});
    // Renders each row as year-month:mean. A period type that leaves year or month empty shows as
    // a bare dash, for example "2019-:2.67" or "-:4.25".
    auto rows = [&](int AFirst) {
        QStringList list;
        for (int i = 0; i < Result->GetRecordCount(); ++i)
            list << Cell(i, AFirst, R::Year) + QLatin1Char('-') + Cell(i, AFirst, R::Month) +
                        QLatin1Char(':') + Cell(i, AFirst, R::Mean);
        return list;
    };
    // May 2020 is not merged into May 2019: the mean stays 2.00, where all three May values would
    // give 13 / 3 = 4.33.
    Stat->SetTimePeriod(repStat_monthly);
    int first = Run();
    EXPECT_EQ(rows(first), (QStringList{"2019-05:2.00", "2019-06:4.00"})) << "the months of the first year";
    Stat->SetTimePeriod(repStat_MonthYear);
    first = Run();
    EXPECT_EQ(rows(first), (QStringList{"2019-05:2.00", "2019-06:4.00", "2020-05:9.00"}));
    Stat->SetTimePeriod(repStat_annually);
    first = Run();
    EXPECT_EQ(rows(first), (QStringList{"2019-:2.67", "2020-:9.00"}));
    Stat->SetTimePeriod(repStat_none);
    first = Run();
    EXPECT_EQ(rows(first), (QStringList{"-:4.25"}));

    // A parameter without values: one row with its names, counts by the display.
    Source->ClearRecords();
    struct Display {
        TNoDataDisplayType Type;
        int Rows;
        QString Count;
    };
    // The period is still repStat_none from the step above, so a parameter without values yields
    // one row at most.
    for (const Display& d : {Display{repStat_ShowZero, 1, "0"}, Display{repStat_ShowEmpty, 1, ""},
                             Display{repStat_DontShow, 0, ""}}) {
        Stat->BlankDataOption()->SetShowZeroCounter(d.Type);
        first = Run();
        ASSERT_EQ(Result->GetRecordCount(), d.Rows) << int(d.Type);
        // repStat_DontShow writes no row, so there is no cell to read.
        if (!d.Rows) continue;
        EXPECT_EQ(Cell(0, first, R::ParamShort), QStringLiteral("PH"));
        // Source has no records at this point, so both names must come from the parameter and the
        // field definitions.
        EXPECT_EQ(Cell(0, first, R::ParamLong), QStringLiteral("pH value"));
        for (int offset : {R::Count, R::CountNotDetectable, R::CountNotDefinable, R::CountUnderLimit})
            EXPECT_EQ(Cell(0, first, offset), d.Count) << int(d.Type) << " " << offset;
    }

    // A source without the parameter's field after one with it: the values
    // collected stay, the field of the source before is never read.
    {
        Source->ClearRecords();
        Fill({{Date(2019, 5, 3), "2"}});
        // The steps are called singly here because Run would clear the collection between the two
        // sources.
        Stat->ClearParameterRunTimeValues();
        Stat->PrepareStatParams(*Source->FieldDefs());
        Stat->AppendValuesFromTable(*Source);
        auto other = TY_Quarvo::CreateRoot<TYClass_Table>();
        other->FieldDefs()->AddField(QStringLiteral("X"), QStringLiteral("C"), 5, 0);
        other->FieldDefs()->AddField(QStringLiteral("Y"), QStringLiteral("C"), 5, 0);
        other->FieldDefs()->AddField(QStringLiteral("Z"), QStringLiteral("C"), 5, 0);
        // This field has index 3, just like DT1:PH in Source. Were the old index kept, the 99
        // would be collected and the count below would be 2.
        other->FieldDefs()->AddField(QStringLiteral("W"), QStringLiteral("N"), 5, 0);
        other->AppendRecord()->SetValue(3, QStringLiteral("99"));
        Stat->PrepareStatParams(*other->FieldDefs());
        Stat->AppendValuesFromTable(*other);
        EXPECT_EQ(Param->FValueColl.Count(), 1);
        EXPECT_FALSE(Param->Mapped());
        Source->ClearRecords();
    }

    // A parameter whose field the source lacks is skipped, never raised.
    Stat->ManuellParams()->AddParam(QStringLiteral("DT1:MISSING"));
    // The display loop ended with repStat_DontShow, which would leave the result without any row.
    Stat->BlankDataOption()->SetShowZeroCounter(repStat_ShowEmpty);
    EXPECT_NO_THROW(first = Run());
    EXPECT_EQ(Result->GetRecordCount(), 1);
    // The result fields: the sample date and time of each data type, then the 24.
    EXPECT_EQ(Result->FieldDefs()->GetFieldName(first - 2), QStringLiteral("DT1:SMPDATE"));
    EXPECT_EQ(Result->FieldDefs()->GetFieldName(first), QStringLiteral("%MESPARAMLONG"));
    // Offsets run from 0 to 23, so this is the last of the 24 fields.
    EXPECT_EQ(Result->FieldDefs()->GetFieldName(first + 23), QStringLiteral("%MESPARAMWEIGHTEDAVERAGE"));
}

TEST_F(ReportStatistics, WithoutDateFieldTheValuesAreOfToday)
{
    namespace R = ReportStatField;
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->FieldDefs()->AddField(QStringLiteral("DT1:PH"), QStringLiteral("N"), 10, 2);
    for (const char* v : {"3", "5"})
        source->AppendRecord()->SetValue(0, QString::fromLatin1(v));
    Source = std::move(source);
    // Without a period the year field stays empty; by year it shows which date the undated values
    // were given.
    Stat->SetTimePeriod(repStat_annually);
    const TQuarvoTodayFunction previous = SetQuarvoTodayFunction(&FixedToday);
    const int first = Run();
    // Put back before the first assertion: a failing ASSERT leaves the test at once and would keep
    // the fixed day installed for later tests.
    SetQuarvoTodayFunction(previous);
    ASSERT_EQ(Result->GetRecordCount(), 1);
    EXPECT_EQ(Cell(0, first, R::Year), QStringLiteral("2026"));
    EXPECT_EQ(Cell(0, first, R::FirstDate), QStringLiteral("15.07.2026"));
    EXPECT_EQ(Cell(0, first, R::Mean), QStringLiteral("4.00"));
    EXPECT_EQ(Stat->FMinDateTime, 0) << "no date field: no time stamp";
}

TEST_F(ReportStatistics, ValuesAreKeptInDateOrderStableAmongEquals)
{
    TSortedDateTimeValues values;
    // The pairs are time, then value. Times 1 and 3 occur twice, and among equals the value
    // inserted first must stay first: 2 before 5, and 1 before 3.
    for (const auto& [dt, wert] :
         std::vector<std::pair<double, double>>{{3, 1}, {1, 2}, {3, 3}, {2, 4}, {1, 5}})
        values.Insert(TValObj{wert, true, dt, 0});
    QStringList order;
    for (const TValObj& v : values.Items())
        order << QString::number(v.Wert);
    EXPECT_EQ(order, (QStringList{"2", "5", "4", "1", "3"}));
}

// The time-weighted mean of 1, 3 and 2 on days 0, 1 and 3 is the trapezoid
// sum ((1 + 3) / 2 x 1 + (3 + 2) / 2 x 2) / 3 = (2 + 5) / 3 = 7 / 3.
TEST_F(ReportStatistics, TimeWeightedMeanIsTheTrapezoidSum)
{
    const double day = Date(2024, 1, 1);
    // The weights come from the fourth member, the day; the third is 0 throughout.
    std::vector<TValObj> group = {{1, true, 0, day}, {3, true, 0, day + 1}, {2, true, 0, day + 3}};
    EXPECT_NEAR(CalculateReportStatGroup(group).WeightedMean, 7.0 / 3.0, 1e-12);
    // Two values: their mean; equal values: that value.
    EXPECT_DOUBLE_EQ(CalculateReportStatGroup({{1, true, 0, day}, {4, true, 0, day + 9}}).WeightedMean, 2.5);
    // Uneven gaps must not shift a constant series: (2 x 1 + 2 x 4) / 5 = 2.
    EXPECT_DOUBLE_EQ(
        CalculateReportStatGroup({{2, true, 0, day}, {2, true, 0, day + 1}, {2, true, 0, day + 5}})
            .WeightedMean,
        2);
}

TEST_F(ReportStatistics, TwelveValuesAgainstPythonsStatistics)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "no python3";
    // Irregular days, two values below the detection limit and a blank.
    const std::vector<std::pair<int, QString>> raw = {
        {0, "7.12"},  {3, "6.85"},  {4, "-0.4"},  {9, "7.40"},  {15, "8.05"}, {16, ""},
        {22, "7.77"}, {30, "6.93"}, {31, "-1.2"}, {45, "7.01"}, {52, "9.33"}, {60, "7.64"},
    };
    const double start = Date(2024, 1, 1);
    std::vector<TSourceValue> values;
    // The factor handed to the script must equal the parameter's own, which is 0.5 by default and
    // is not changed in this test.
    QStringList arguments = {QStringLiteral(QUARVO_TESTDATA "/stat_reference.py"), QStringLiteral("0.5")};
    for (const auto& [day, text] : raw) {
        values.push_back({start + day, text});
        // The script gets the same data as the table, as day:text; the blank becomes "16:" with
        // nothing after the colon.
        arguments << QString::number(day) + QLatin1Char(':') + text;
    }
    QProcess process;
    process.start(python, arguments);
    ASSERT_TRUE(process.waitForFinished(4000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One number per line, in the order used below: count, mean, median, standard deviation,
    // minimum, maximum, time-weighted mean.
    ASSERT_EQ(lines.size(), 7);
    std::vector<double> expected;
    for (const QString& line : lines)
        expected.push_back(line.toDouble());

    // Through the parameter's own collection, as the statistics report does.
    Fill(values);
    Param->SetUseDetectionLimitFactor(true);
    Stat->PrepareStatParams(*Source->FieldDefs());
    Stat->AppendValuesFromTable(*Source);
    std::vector<TValObj> group;
    // Drops blanks, which are NaN and not normal, and would keep codes such as -99, which are not
    // normal but do have a number. Of the 12 values 11 remain.
    for (const TValObj& v : Param->FValueColl.Items())
        if (v.IsNormalValue || !std::isnan(v.Wert)) group.push_back(v);
    const TReportStatGroupResult r = CalculateReportStatGroup(group);
    EXPECT_EQ(r.CountNormal, int(expected[0]));
    EXPECT_EQ(r.CountAll, 11);
    EXPECT_NEAR(r.Mean, expected[1], 1e-12);
    EXPECT_NEAR(r.Median, expected[2], 1e-12);
    EXPECT_NEAR(r.StdDev, expected[3], 1e-12);
    EXPECT_NEAR(r.Variance, expected[3] * expected[3], 1e-12);
    EXPECT_NEAR(r.Min, expected[4], 1e-12);
    EXPECT_NEAR(r.Max, expected[5], 1e-12);
    EXPECT_NEAR(r.WeightedMean, expected[6], 1e-12);
    // With the factor on, -0.4 and -1.2 count as 0.2 and 0.6, so all 11 values are normal and the
    // sum is 11 times the mean. The tolerance is wider because the multiplication also enlarges
    // rounding errors.
    EXPECT_NEAR(r.Sum, expected[1] * 11, 1e-10);
}

TEST_F(ReportStatistics, DefaultsTheLegacySourceAndTheProgrammeParameters)
{
    auto fresh = TY_Quarvo::CreateRoot<TYClass_ReportStat>();
    EXPECT_EQ(fresh->ParameterSourceType(), pms_Auto);
    EXPECT_EQ(fresh->TimePeriod(), repStat_none);
    EXPECT_EQ(fresh->BlankDataOption()->BlankStatistikData(), repStat_NoBlankData);
    EXPECT_EQ(fresh->BlankDataOption()->ShowZeroCounter(), repStat_ShowEmpty);
    // A stored pms_Auto has to survive loading, although a definition written by the legacy class,
    // next, comes back as pms_Manuell.
    EXPECT_EQ(ThroughStream<TYClass_ReportStat>(*fresh)->ParameterSourceType(), pms_Auto);
    auto legacy = TY_Quarvo::CreateRoot<TYTest_LegacyReportStat>();
    legacy->SetMergeAllMFrameObjects(true);
    auto loaded = ThroughStream<TYClass_ReportStat>(*legacy);
    EXPECT_EQ(loaded->ParameterSourceType(), pms_Manuell);
    EXPECT_TRUE(loaded->MergeAllMFrameObjects());
    EXPECT_DOUBLE_EQ(TY_Quarvo::CreateRoot<TYClass_ReportStatParam>()->DetectionLimitFactor(), 0.5);

    // Generated parameters: every field of the data type (also text fields).
    auto element = TY_Quarvo::CreateRoot<TYTest_ReportElement>();
    element->Fields[QStringLiteral("D1|")] = QStringList{"PH", "NOTE"};
    element->TextFields = QStringList{"NOTE"};
    fresh->ParentQuarvo = element.get();
    fresh->SetDatType(QStringLiteral("D1"));
    // Builds the parameters from the parent element's fields of the data type, so parent and data
    // type must be set first. Names join type and field with a colon (D1:NOTE), whereas the query
    // names below use a dot (D1.NOTE).
    fresh->CheckAutoParams();
    ASSERT_EQ(fresh->GetParams()->Count(), 2);
    EXPECT_EQ(fresh->GetParams()->ParamAt(1)->ParameterName(), QStringLiteral("D1:NOTE"));
    EXPECT_EQ(fresh->TreeChildren(), std::vector<TY_Quarvo*>{fresh->BlankDataOption()});
    QStringList used, query;
    fresh->AddUsedDataTypes(used);
    fresh->AddQueryFieldNames(query);
    // Two parameters of one data type add that type once.
    EXPECT_EQ(used, QStringList{"D1"});
    EXPECT_EQ(query, (QStringList{"D1.PH", "D1.NOTE"}));
    fresh->SetParameterSourceType(pms_Manuell);
    EXPECT_EQ(fresh->GetParams(), fresh->ManuellParams());
    EXPECT_EQ(fresh->TreeChildren(),
              (std::vector<TY_Quarvo*>{fresh->ManuellParams(), fresh->BlankDataOption()}));
    // element is declared after fresh and therefore destroyed before it; without this reset fresh
    // would hold a dangling parent pointer during its own destruction.
    fresh->ParentQuarvo = nullptr;
}

TEST_F(ReportStatistics, TheResultFieldsTreeIsOrderedByCaption)
{
    Texts.Set(3722, QStringLiteral("Statistical results"));
    // Captions run backwards, from "z field" for index 0 to "c field" for index 23, so a tree in
    // field order would fail the checks below.
    for (int i = 0; i < kReportStatCalcFieldCount; ++i)
        Texts.Set(quint16(kReportStatCalcFields[i].Caption), QStringLiteral("%1 field").arg(QChar(u'z' - i)));
    // Must follow the loop, which would otherwise overwrite this caption. Its capital M would sort
    // before all the small letters if case counted.
    Texts.Set(6149, QStringLiteral("Mean value"));
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    Stat->BuildReportStatParameters(tree.get());
    ASSERT_EQ(tree->GetItems()->NodeCount(), 1);
    const TYClass_QuarvoTreeNode* root = tree->GetItems()->Node(0);
    EXPECT_EQ(root->Text(), QStringLiteral("Statistical results   [CALCPARS]"));
    EXPECT_EQ(root->GetImageIndex(), 133);
    ASSERT_EQ(root->GetItems()->NodeCount(), kReportStatCalcFieldCount);
    // Ignoring case: "c field" of the last field first, "Mean value" among the small letters.
    EXPECT_EQ(root->GetItems()->Node(0)->Text(), QStringLiteral("c field   [%MESPARAMWEIGHTEDAVERAGE]"));
    EXPECT_EQ(root->GetItems()->Node(10)->Text(), QStringLiteral("m field   [%MESPARAMSTDDEV]"));
    // "m field" comes before "Mean value" because the space sorts before the "e".
    EXPECT_EQ(root->GetItems()->Node(11)->Text(), QStringLiteral("Mean value   [%MESPARAMMID]"));
    EXPECT_EQ(root->GetItems()->Node(kReportStatCalcFieldCount - 1)->Text(),
              QStringLiteral("z field   [%MESPARAMLONG]"));
}

TEST_F(ReportStatistics, YearStatisticsSelectorStartMonthAndDefaults)
{
    // The fixed day is needed just while the object is created, as its default range is taken from
    // the current year: 15 July 2026 gives 1 January 2026 to 1 January 2027.
    const TQuarvoTodayFunction previous = SetQuarvoTodayFunction(&FixedToday);
    Texts.Set(3498, QStringLiteral("Half-year"));
    auto year = TY_Quarvo::CreateRoot<TYClass_ReportYearStat>();
    SetQuarvoTodayFunction(previous);
    EXPECT_EQ(DateToYMDSQLStr(false, year->UserRangeStart()), QStringLiteral("20260101"));
    EXPECT_EQ(DateToYMDSQLStr(false, year->UserRangeEnd()), QStringLiteral("20270101"));
    EXPECT_EQ(year->StartMonth(), 1);
    EXPECT_EQ(year->Config()->Half2Caption(), QStringLiteral("2. Half-year"));
    EXPECT_EQ(year->Config()->BasicCellWide(), 130);
    EXPECT_EQ(year->Config()->Decimals(), 2);

    EXPECT_EQ(year->CreatePreSelection()->Selectors()->Count(), 0) << "no range, no selector";
    year->SetUserRange(true);
    year->SetUserRangeStart(Date(2020, 1, 1));
    year->SetUserRangeEnd(Date(2021, 1, 1));
    QuarvoPtr<TYClass_PreSelection> selection = year->CreatePreSelection();
    ASSERT_EQ(selection->Selectors()->Count(), 1);
    // Both bounds are inclusive, so samples of 1 January 2021 also match.
    EXPECT_EQ(selection->Selectors()->SelectorAt(0)->ExpressionMacro(),
              QStringLiteral("($SMPDATE$>='20200101') AND ($SMPDATE$<='20210101')"));

    // Months outside 1 to 12 are read as January, and loading also replaces the stored number:
    // both 13 and 0 come back as 1, while 11 below is kept.
    year->SetStartMonth(13);
    EXPECT_EQ(year->StartMonth(), 1);
    EXPECT_EQ(ThroughStream<TYClass_ReportYearStat>(*year)->StoredStartMonth(), 1) << "13 loads as 1";
    year->SetStartMonth(0);
    EXPECT_EQ(ThroughStream<TYClass_ReportYearStat>(*year)->StoredStartMonth(), 1);
    year->SetStartMonth(11);
    EXPECT_EQ(ThroughStream<TYClass_ReportYearStat>(*year)->StartMonth(), 11);
    year->SetYearCaptionJan(true);
    EXPECT_TRUE(year->CheckYearCaptionJan());
    // The option set above stays on but has no effect when the year starts in January.
    year->SetStartMonth(1);
    EXPECT_FALSE(year->CheckYearCaptionJan());
    // Data types are the parts before the colon in the $type:field$ references, listed in the
    // order of the formula.
    year->SetFormula(QStringLiteral("$GW1:LEVEL$ + $GW2:LEVEL$"));
    QStringList types;
    year->GetUsedDatTypes(types);
    EXPECT_EQ(types, (QStringList{"GW1", "GW2"}));
}

}  // namespace
