// The statistics reports: one result per INVID or one merged result, the
// rows of a general-data table, and the year statistics (its rows and
// columns by start month, its captions, and its numbers against a direct
// computation over two years of daily values).
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"

#include "graphics/charts/mesdata/MesdataTestSupport_test.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {

// Listed after kMesLocation in the merge test, where the merged row is expected to carry this
// INVID as its master.
inline const QString kSecondLocation = QStringLiteral("ABC1230002GWM000");

// Counts the rows it gets and writes one row per result: the number of
// values and the INVID of the master record.
class FakeStatistic : public IReportStatistic {
public:
    bool HasParams() const override { return true; }
    // Returns the index of COUNT, the first of the two fields just added: a table of 5 fields
    // grows to 7 and the result is 5. The 2 has to follow the number of fields added here.
    int PrepareStatisticFields(TYClass_Table& AResult) override
    {
        AResult.FieldDefs()->AddField(QStringLiteral("COUNT"), QStringLiteral("N"), 10, 0);
        AResult.FieldDefs()->AddField(QStringLiteral("MASTER"), QStringLiteral("C"), 20, 0);
        return AResult.FieldDefs()->Count() - 2;
    }
    // Field keeps its index, so clearing the count between two INVIDs does not lose the mapping
    // made by PrepareStatParams.
    void ClearValues() override { Values = 0; }
    void PrepareStatParams(const TYClass_FieldDefs& AFields) override
    {
        Field = AFields.FindFieldIndex(QStringLiteral("INVID"));
        // Rows may carry the INVID plain or under the D1 prefix; with neither, Field is -1 and
        // WriteResults puts "-" in place of the INVID.
        if (Field < 0) Field = AFields.FindFieldIndex(QStringLiteral("D1:INVID"));
    }
    // Adds up rather than replaces, so several tables handed over between two calls of ClearValues
    // count into one result.
    void AppendValuesFromTable(const TYClass_Table& ARows) override { Values += ARows.GetRecordCount(); }
    // AFirst has to be the index PrepareStatisticFields returned, since the count goes there and
    // the master's INVID into the column after it.
    void WriteResults(TYClass_Table& AResult, const TYClass_Record* AMaster, int AFirst) override
    {
        TYClass_Record* r = AResult.AppendRecord();
        r->SetValueInt(AFirst, Values);
        r->SetValue(AFirst + 1, AMaster && Field >= 0 ? AMaster->GetValue(Field) : QStringLiteral("-"));
    }
    bool GetMergeMethod() const override { return Merge; }
    void AppendCalculatedFields(TYClass_Table& AResult) override { PrepareStatisticFields(AResult); }
    bool Merge = false;
    int Values = 0;
    int Field = -1;
};

class FakeYearStatistic : public IReportYearStatistic {
public:
    // One field between two dollar signs; the tests store the value under PH, and the formula
    // names it with its data type as D1:PH.
    QString Formula() const override { return QStringLiteral("$D1:PH$"); }
    int StartMonth() const override { return Start; }
    bool YearCaptionJan() const override { return Jan; }
    int Start = 1;
    bool Jan = false;
};

// Starts each test with a request for one location and data type D1 and with an empty result
// table. Tests that calculate more than once put a new table into Result first, so that rows and
// columns of the earlier run cannot mix with the new ones.
class ReportStatistics : public MesdataTest {
protected:
    ReportStatistics()
    {
        Request.INVIDType = kSummaryLocation;
        Request.INVIDList = QStringList{kMesLocation};
        Request.DatTypList = QStringList{QStringLiteral("D1")};
        Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    }
    // Gives one text per record, its cells joined by "|", so one comparison covers the cells, the
    // number of rows and their order.
    QStringList Cells(int AFirst, int ACount) const
    {
        QStringList rows;
        for (int i = 0; i < Result->GetRecordCount(); ++i) {
            QStringList cells;
            for (int c = AFirst; c < AFirst + ACount; ++c)
                cells << Result->GetRecord(i)->GetValue(c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The row of the year key.
    const TYClass_Record* YearRow(const QString& AKey) const
    {
        // The key is compared with the text of the year column, so a span such as "2022 - 2023"
        // finds the all-years row just as "2022" finds a year.
        for (int i = 0; i < Result->GetRecordCount(); ++i)
            if (Result->GetRecord(i)->GetValue(YearStatColumn::Year) == AKey) return Result->GetRecord(i);
        return nullptr;
    }

    TSeriesRequest Request;
    // Records returned by YearRow belong to this table and have to be looked up again once Result
    // is replaced.
    QuarvoPtr<TYClass_Table> Result;
};

TEST_F(ReportStatistics, OneResultPerINVIDOrOneMerged)
{
    for (const char* d : {"01.03.2024", "02.03.2024"})
        Rec(kMesLocation, "D1", "", QString::fromLatin1(d), {{"PH", "7"}});
    Rec(kSecondLocation, "D1", "", "03.03.2024", {{"PH", "8"}});
    Request.INVIDList = QStringList{kMesLocation, kSecondLocation};
    FakeStatistic statistic;
    CalcStatistic(*List, Request, statistic, *Result);
    const int first = Result->FieldDefs()->FindFieldIndex(QStringLiteral("COUNT"));
    EXPECT_EQ(Cells(first, 2), (QStringList{"2|" + kMesLocation, "1|" + kSecondLocation}));

    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    statistic.Merge = true;
    CalcStatistic(*List, Request, statistic, *Result);
    // The merged count is 2 + 1 = 3. The statistic object is the one of the first run, so the 3
    // also shows that no earlier count carries over. The column index still fits because both runs
    // use the same request.
    EXPECT_EQ(Cells(first, 2), QStringList{"3|" + kSecondLocation});
}

TEST_F(ReportStatistics, GeneralDataRowsOfTheListedINVIDs)
{
    TYClass_Table* samples = Object().TABLES_TableNeeded(9);
    FakeStatistic statistic;
    Request.INVIDList = QStringList{kMesSample2};
    Request.Object = &Object();
    CalcStammdatenStatistic(*List, Request, samples, statistic, *Result);
    const int first = Result->FieldDefs()->FindFieldIndex(QStringLiteral("COUNT"));
    // Stops on -1 (no COUNT column) as well as on 0 (no columns before it), before Cells reads by
    // this index.
    ASSERT_GT(first, 0);
    EXPECT_EQ(Cells(first, 2), QStringList{"1|" + kMesSample2});
}

TEST_F(ReportStatistics, YearRowsMonthColumnsAndCaptionsByStartMonth)
{
    Rec(kMesLocation, "D1", "", "15.03.2010", {{"PH", "7"}});
    FakeYearStatistic year;
    CalcYearStatistic(*List, Request, year, *Result);
    const TYClass_Record* row = YearRow(QStringLiteral("2010"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetValue(3).toDouble(), 7);
    EXPECT_EQ(row->GetValue(YearStatColumn::FirstHalf).toDouble(), 7);
    EXPECT_TRUE(row->GetValue(YearStatColumn::SecondHalf).isEmpty());
    EXPECT_EQ(row->GetValue(YearStatColumn::Max).toDouble(), 7);
    // The all-years row follows the year rows; one year on both sides.
    ASSERT_EQ(Result->GetRecordCount(), 2);
    EXPECT_EQ(Result->GetRecord(1)->GetValue(YearStatColumn::Year), QStringLiteral("2010 - 2010"));
    EXPECT_EQ(Result->GetRecord(1)->GetValue(3).toDouble(), 7);

    // A hydrological year from November: March 2011 is month 5 of 2010.
    Loaded(kMesLocation, "D1").ClearRecords();
    // Counted from November, the months run Nov 1, Dec 2, Jan 3, Feb 4, Mar 5; the period began in
    // November 2010, hence the year row 2010.
    Rec(kMesLocation, "D1", "", "15.03.2011", {{"PH", "6"}});
    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    year.Start = 11;
    CalcYearStatistic(*List, Request, year, *Result);
    row = YearRow(QStringLiteral("2010"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetValue(5).toDouble(), 6);
    // Column 3 is now January 2011, which has no value; a 6 here would mean the calendar month was
    // used as the column.
    EXPECT_TRUE(row->GetValue(3).isEmpty());
    EXPECT_EQ(Result->GetRecord(1)->GetValue(YearStatColumn::Year), QStringLiteral("2011 - 2011"));

    // Captions from January: every year one up, the span from the first year + 1.
    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    year.Jan = true;
    CalcYearStatistic(*List, Request, year, *Result);
    // The period from November 2010 has its January in 2011, so the same row is now captioned
    // 2011.
    EXPECT_TRUE(YearRow(QStringLiteral("2011")));
    EXPECT_EQ(Result->GetRecord(1)->GetValue(YearStatColumn::Year), QStringLiteral("2012 - 2011"));

    // No points: nothing.
    Loaded(kMesLocation, "D1").ClearRecords();
    Result = TY_Quarvo::CreateRoot<TYClass_Table>();
    CalcYearStatistic(*List, Request, year, *Result);
    // Zero records means that the all-years row is left out too.
    EXPECT_EQ(Result->GetRecordCount(), 0);
}

TEST_F(ReportStatistics, TwoYearsOfDailyLevelsAgainstADirectComputation)
{
    // Daily values of 2022 and 2023, a seasonal wave with a trend.
    std::map<std::pair<int, int>, std::vector<double>> months;
    std::map<int, std::vector<double>> years;
    std::vector<double> all;
    for (QDate d(2022, 1, 1); d.year() < 2024; d = d.addDays(1)) {
        // The day of the week adds 0 (Monday) to 1.5 (Sunday). Rounding to two decimals makes the
        // expected number equal to the text stored below; without it they could differ by up to
        // 0.005, far beyond the tolerances. For 1 January 2022: 50 + 0.05 + 5 * 0.25 gives 51.30.
        const double v =
            std::round((50 + 3 * std::sin(d.dayOfYear() / 58.0) + d.toJulianDay() % 7 * 0.25) * 100) / 100;
        Rec(kMesLocation, "D1", "", d.toString(QStringLiteral("dd.MM.yyyy")),
            {{"PH", QString::number(v, 'f', 2)}});
        months[{d.year(), d.month()}].push_back(v);
        years[d.year()].push_back(v);
        all.push_back(v);
    }
    auto mean = [](const std::vector<double>& A) {
        return std::accumulate(A.begin(), A.end(), 0.0) / double(A.size());
    };
    FakeYearStatistic year;
    CalcYearStatistic(*List, Request, year, *Result);
    // Two year rows and the all-years row.
    ASSERT_EQ(Result->GetRecordCount(), 3);
    int checked = 0;
    for (int y : {2022, 2023}) {
        const TYClass_Record* row = YearRow(QString::number(y));
        ASSERT_TRUE(row);
        for (int m = 1; m <= 12; ++m, ++checked)
            EXPECT_NEAR(row->GetValue(m).toDouble(), mean(months[{y, m}]), 1e-7) << y << "-" << m;
        const auto& v = years[y];
        EXPECT_NEAR(row->GetValue(YearStatColumn::Mean).toDouble(), mean(v), 1e-7);
        // The minimum and maximum are single stored values, so they are held to a tighter
        // tolerance than the means, which collect rounding from long sums.
        EXPECT_NEAR(row->GetValue(YearStatColumn::Min).toDouble(), *std::min_element(v.begin(), v.end()),
                    1e-9);
        EXPECT_NEAR(row->GetValue(YearStatColumn::Max).toDouble(), *std::max_element(v.begin(), v.end()),
                    1e-9);
        // The values lie in date order, and 1 July is day 182 in both years, so the first 181
        // values are January to June. The half year is thus expected as the mean of its daily
        // values, not of its six monthly means.
        std::vector<double> first(v.begin(), v.begin() + QDate(y, 7, 1).dayOfYear() - 1);
        EXPECT_NEAR(row->GetValue(YearStatColumn::FirstHalf).toDouble(), mean(first), 1e-7);
    }
    EXPECT_EQ(checked, 24);
    const TYClass_Record* total = YearRow(QStringLiteral("2022 - 2023"));
    ASSERT_TRUE(total);
    EXPECT_NEAR(total->GetValue(YearStatColumn::Mean).toDouble(), mean(all), 1e-7);
    // A month of the all-years row is expected over the pooled days of both years, here 31 + 31 =
    // 62 values.
    std::vector<double> januaries = months[{2022, 1}];
    januaries.insert(januaries.end(), months[{2023, 1}].begin(), months[{2023, 1}].end());
    EXPECT_NEAR(total->GetValue(1).toDouble(), mean(januaries), 1e-7);
}

}  // namespace
