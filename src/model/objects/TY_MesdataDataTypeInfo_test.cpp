/*
 * Checks the interval arithmetic of the measurement ruler on hand-filled infos, then the loader's
 * reads and counting steps against generated database rows. The first group sets statistics and
 * intervals directly, so the expected values can be worked out by hand without a database. The
 * second group fills a register table, builds a loader with a hand-driven step scheduler and calls
 * Initalize before ReadInfos, which counts into the intervals prepared there. A queued step runs
 * only when the test calls Run, so the state between two steps can be checked without waiting for
 * a timer.
 */
#include "model/objects/TY_MesdataDataTypeInfo.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/objects/Quarvo_ObjectsClasses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Date-times count in days, so a minute is 1/1440 of one.
constexpr double kMinute = 1.0 / 1440.0;
// 1 January 2025.
constexpr double kYearStart = 45658.0;

// A table of loaded records whose date and time are in fields 4 and 5.
QuarvoPtr<TYClass_Table> LoadedDates(const QList<double>& ADates)
{
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The order matters: the info reads date and time by position, and SMPDATE and SMPTIME must
    // land on 4 and 5 counted from 0.
    for (const char* name : {"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME"})
        table->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("C"), 30, 0);
    for (double d : ADates) {
        TYClass_Record* r = table->AppendRecord();
        r->SetValueTimeStamp(mrf_SMPDATE, d);
    }
    return table;
}

class MesdataInfoIntervals : public testing::Test {
protected:
    void SetUp() override { RegisterQuarvoTablesClasses(); }
    TYClass_MesdataDataTypeInfo info;
};

TEST_F(MesdataInfoIntervals, TheRulerSpanDecidesWhetherIntervalsAreWholeMinutes)
{
    struct TCase {
        const char* Name;
        bool TimeStamp;
        // The ruler ends one step after the last record's day or minute: 9.0 gives a ruler of 10
        // days, 719 minutes one of 720.
        double Last;  // the last record, after the first at kYearStart
        bool Rounded;
        double FirstEnd;
        double SecondEnd;
    };
    // Cutting applies to the running sum, not to a fixed width: the second end is 28.8 minutes cut
    // to 28. At 0.72 minutes an interval, cutting to whole minutes would leave some intervals
    // empty, hence the unrounded case.
    const TCase cases[] = {
        // 10 days in 1000 intervals: 14.4 minutes each, ends cut to minutes.
        {"ten days", false, 9.0, true, 14 * kMinute, 28 * kMinute},
        // 720 minutes: 0.72 minutes each, not rounded.
        {"720 minutes", true, 719 * kMinute, false, 0.72 * kMinute, 1.44 * kMinute},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TYClass_MesdataDataTypeInfo i;
        i.UseTimeStamp = c.TimeStamp;
        i.StatRecordMinDate = kYearStart;
        i.StatRecordMaxDate = kYearStart + c.Last;
        i.PrepareIntervals();
        ASSERT_EQ(i.Intervals().size(), 1000u);
        EXPECT_EQ(i.IntervalRounded, c.Rounded);
        EXPECT_NEAR(i.Intervals()[0].FIntervalStart, kYearStart, 1e-9);
        EXPECT_NEAR(i.Intervals()[0].FIntervalEnd - kYearStart, c.FirstEnd, 1e-9);
        EXPECT_NEAR(i.Intervals()[1].FIntervalEnd - kYearStart, c.SecondEnd, 1e-9);
        // Even with rounded ends the last interval must close exactly on the ruler's end, or the
        // newest records could fall outside every interval.
        EXPECT_NEAR(i.Intervals().back().FIntervalEnd, i.RulerMaxDate, 1e-12);
        EXPECT_NEAR(i.RulerTimeRange() / 1000.0, c.Rounded ? 14.4 * kMinute : 0.72 * kMinute, 1e-9);
        // The position starts at the interval count and moves down to 0 as counting proceeds
        // towards the oldest interval.
        EXPECT_EQ(i.IntervalPosition, 1000);
        // Each start must meet the previous end. A gap would lose records and an overlap would
        // count them twice.
        for (size_t k = 1; k < i.Intervals().size(); ++k)
            ASSERT_NEAR(i.Intervals()[k].FIntervalStart, i.Intervals()[k - 1].FIntervalEnd, 1e-9) << k;
    }
}

// With a largest count of 30 a third is 10, so 10, 20 and 30 fall into ranges 1, 2 and 3. Range 0
// is kept for an interval without records.
TEST_F(MesdataInfoIntervals, RecordRangesAreThirdsOfTheLargestCount)
{
    info.Intervals().resize(4);
    const int counts[] = {0, 10, 20, 30};
    for (int k = 0; k < 4; ++k)
        info.Intervals()[size_t(k)].FRecordCount = counts[k];
    int draws = 0;
    info.OnDrawIntervals = [&] { ++draws; };
    info.CalculateIntervalRecordRanges();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(info.Intervals()[size_t(k)].FRecordRange, k) << k;
    // One redraw for the whole calculation, not one per interval.
    EXPECT_EQ(draws, 1);
}

// Records are taken as evenly spread within an interval: half a day of an interval holding 100
// gives 50, wherever that half lies. An empty span gives 0, and -1 means that part of the span is
// still uncounted, which callers must tell apart from 0.
TEST_F(MesdataInfoIntervals, CountsOverPartsOfIntervalsAreProportional)
{
    info.Intervals().resize(2);
    auto& a = info.Intervals()[0];
    a.FIntervalStart = 10.0;
    a.FIntervalEnd = 11.0;
    a.FLoaded = true;
    a.FRecordCount = 100;
    auto& b = info.Intervals()[1];
    b.FIntervalStart = 11.0;
    b.FIntervalEnd = 12.0;
    EXPECT_EQ(info.GetIntervalRecordCount(10.0, 10.5), 50);
    EXPECT_EQ(info.GetIntervalRecordCount(10.25, 10.75), 50);
    EXPECT_EQ(info.GetIntervalRecordCount(10.5, 10.5), 0);
    // The second interval is not counted yet.
    EXPECT_EQ(info.GetIntervalRecordCount(10.5, 11.5), -1);
}

TEST_F(MesdataInfoIntervals, LoadedRecordsCountIntoTheIntervalsFromTheLoadStartOn)
{
    info.StatRecordMinDate = kYearStart;
    info.StatRecordMaxDate = kYearStart + 9.0;
    // Ten intervals over a ten-day ruler make each one a whole day, so an interval's index is its
    // day offset from kYearStart.
    info.IntervalCount = 10;
    info.PrepareIntervals();
    info.LoadMode = dtlm_timerange;
    // The cut moves the start back to day 6.0, which is why the record at 6.25 is counted although
    // it lies before 6.5.
    info.SetLoadMinDate(kYearStart + 6.5);  // cut to the day
    QuarvoPtr<TYClass_Table> loaded = LoadedDates({kYearStart + 6.25, kYearStart + 6.5, kYearStart + 9.5,
                                                   kYearStart + 2.0 /* before the window: not counted */});
    info.AssignLoadedDataInfo(*loaded);
    // Intervals 6 to 9 are covered by the load, so 0 to 5 remain for the background count. The
    // position is the lowest interval already counted.
    EXPECT_EQ(info.IntervalPosition, 6);
    EXPECT_EQ(info.Intervals()[6].FRecordCount, 2);
    EXPECT_EQ(info.Intervals()[9].FRecordCount, 1);
    EXPECT_EQ(info.Intervals()[2].FRecordCount, 0);
    EXPECT_FALSE(info.Intervals()[5].FLoaded);
    EXPECT_TRUE(info.Intervals()[6].FLoaded);
    EXPECT_FALSE(info.IntervalCountFinished());
    // Colours: not counted, counted without and with records.
    EXPECT_EQ(info.GetIntervalColor(5, 10), 4626167u);
    // A ruler 10 pixels wide over 10 intervals maps each pixel to the interval of the same index.
    // Interval 7 is loaded but empty and so differs in colour from interval 5, which is not
    // counted.
    EXPECT_EQ(info.GetIntervalColor(7, 10), 16777215u);
    EXPECT_EQ(info.GetIntervalColor(6, 10), 14136213u);
    EXPECT_EQ(info.GetIntervalHint(5, 10), QString());
    EXPECT_TRUE(info.GetIntervalHint(6, 10).endsWith(GetResString(5210) + QStringLiteral(": 2")));
    // 4626167 is 0x4696F7; the low byte is red, so the colour has red F7, green 96 and blue 46.
    EXPECT_EQ(QuarvoWindowsColor(4626167u), QColor(0xF7, 0x96, 0x46));
}

// The three calls share one loader, so each must set the checked flag anew: a range that starts
// too early still counts as checked, negative dates do not, and a usable range is applied.
TEST_F(MesdataInfoIntervals, AStoredRangeBeforeTheFirstRecordAppliesNothing)
{
    TYClass_MesdataDataTypeInfoLoader loader;
    TYClass_MesdataDataTypeInfo& i = *loader.GetDataTypeInfo();
    i.StatRecordMinDate = kYearStart;
    i.StatRecordMaxDate = kYearStart + 30.0;
    EXPECT_FALSE(loader.CheckAssignLastUserRulerInterval(false, kYearStart + 20.0, kYearStart - 5.0));
    EXPECT_EQ(i.RulerRangeMaxDate, kYearStart + 30.0);
    EXPECT_TRUE(i.UserIntervalChecked);
    EXPECT_FALSE(i.UserIntervalAssigned);
    EXPECT_EQ(i.LoadMode, dtlm_all);
    EXPECT_FALSE(loader.CheckAssignLastUserRulerInterval(true, -1.0, -1.0));
    EXPECT_FALSE(i.UserIntervalChecked);
    EXPECT_TRUE(loader.CheckAssignLastUserRulerInterval(true, kYearStart + 20.0, kYearStart + 10.0));
    EXPECT_EQ(i.LoadMode, dtlm_timerange);
    EXPECT_EQ(i.LoadMinDate(), kYearStart + 10.0);
    // The stored end day 20 is included in full, so the exclusive load end is day 21.
    EXPECT_EQ(i.LoadMaxDate(), kYearStart + 21.0);
}

TEST_F(MesdataInfoIntervals, EstimatesLearnFromLoadsAndNeedAFreeMemoryFigure)
{
    // Memory per record and free memory are both still 0 here, and the result must be 0 rather
    // than a division error.
    EXPECT_EQ(info.GetRecordMemoryPercent(1000), 0);
    info.StartUsedMem = 1000;
    info.EndUsedMem = 11000;
    info.StartLoadTime = QDateTime(QDate(2025, 1, 1), QTime(10, 0));
    info.EndLoadTime = info.StartLoadTime.addMSecs(2000);
    // 10000 bytes more over 100 records give 100 bytes each, and 2000 ms give 20 ms each.
    info.CalculateRecordStatistic(100);
    EXPECT_DOUBLE_EQ(info.MemoryPerRecord, 100.0);
    EXPECT_DOUBLE_EQ(info.MillisecondsPerRecord, 20.0);
    // Nothing measured yet: no division by zero, no estimate.
    EXPECT_EQ(info.GetRecordMemoryPercent(1000), 0);
    // 500 records at 100 bytes need 50000 of 100000 bytes, so 50 percent. 5000 records would need
    // 500 percent and are capped at 100.
    info.StartFreeMem = 100000;
    EXPECT_EQ(info.GetRecordMemoryPercent(500), 50);
    EXPECT_EQ(info.GetRecordMemoryPercent(5000), 100);
    EXPECT_DOUBLE_EQ(info.GetRecordTimeSeconds(500), 10.0);
    info.EndLoadTime = info.StartLoadTime.addMSecs(4000);
    info.EndUsedMem = 31000;
    // This load alone costs 300 bytes and 40 ms a record. Averaged with the equally large first
    // load that gives 200 and 30. The sample count adds up records, not loads.
    info.CalculateRecordStatistic(100);
    EXPECT_DOUBLE_EQ(info.MemoryPerRecord, 200.0);
    EXPECT_DOUBLE_EQ(info.MillisecondsPerRecord, 30.0);
    EXPECT_EQ(info.StatisticSampleCount, 200);
}

// ---- The loader against a database ----------------------------------------------------------

class ManualSteps : public IMesdataStepScheduler {
public:
    void Schedule(int AMilliseconds, std::function<void()> AStep) override
    {
        Delay = AMilliseconds;
        Step = std::move(AStep);
        ++Scheduled;
    }
    void Cancel() override { Step = nullptr; }
    bool Run()
    {
        if (!Step) return false;
        // The step is taken out and the member cleared before the call, because a running step may
        // schedule its successor. Clearing afterwards would drop that successor and end the count
        // early.
        std::function<void()> step = std::move(Step);
        Step = nullptr;
        step();
        return true;
    }
    std::function<void()> Step;
    int Delay = -1;
    int Scheduled = 0;
};

class MesdataInfoLoaderBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        MeasurementsDatabaseTestBase::RegisterClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
    }
    // Count register rows of W01 for "P1" spread evenly over the year.
    void FillYear(int ACount)
    {
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows->FieldDefs()->AddField(QStringLiteral("SMPID"), QStringLiteral("N"), 10, 0);
        rows->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0);
        rows->FieldDefs()->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
        rows->FieldDefs()->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
        rows->FieldDefs()->AddField(QStringLiteral("DAT_TYPE"), QStringLiteral("C"), 3, 0);
        for (int k = 0; k < ACount; ++k) {
            TYClass_Record* r = rows->AppendRecord();
            r->SetValueInt(0, k + 1);
            r->SetValue(1, QStringLiteral("P1"));
            // The day is the row's share of 365 cut to a whole day, so rows come in date order and
            // never pass day 364. With 12000 rows the last is 11999 * 365 / 12000 = 364.97, day
            // 364.
            r->SetValueDate(2, kYearStart + std::floor(double(k) * 365.0 / ACount));
            r->SetValue(3, QStringLiteral("12:00"));
            r->SetValue(4, QStringLiteral("W01"));
        }
        TYDOUnitOfWork work(Link());
        Link().InsertTableData(db->SQL_GetTableName(QStringLiteral("MESREG")), *rows);
        work.Commit();
    }
    std::unique_ptr<TYClass_MesdataDataTypeInfoLoader> MakeLoader()
    {
        auto loader = std::make_unique<TYClass_MesdataDataTypeInfoLoader>();
        auto steps = std::make_unique<ManualSteps>();
        // The loader owns the scheduler; Steps only observes it. It points at the scheduler of the
        // latest MakeLoader call and is valid while that loader keeps it.
        Steps = steps.get();
        loader->SetStepScheduler(std::move(steps));
        loader->FDatabase = db.get();
        loader->FDataType = SystemType("W01");
        loader->GetDataTypeInfo()->IDs = {QStringLiteral("P1")};
        return loader;
    }
    ManualSteps* Steps = nullptr;
};
class MesdataInfoLoader : public DatabaseTest::OnNewSQLiteFile<MesdataInfoLoaderBase> {};

TEST_F(MesdataInfoLoader, AYearOfTwelveThousandRecordsLoadsAboutTheLastFiveMonths)
{
    FillYear(12000);
    auto loader = MakeLoader();
    loader->Initalize();
    const TYClass_MesdataDataTypeInfo& info = *loader->GetDataTypeInfo();
    EXPECT_EQ(info.StatRecordCount, 12000);
    EXPECT_EQ(info.StatRecordMinDate, kYearStart);
    EXPECT_EQ(info.StatRecordMaxDate, kYearStart + 364);
    EXPECT_EQ(info.LoadMode, dtlm_timerange);
    EXPECT_EQ(info.LoadMaxDate(), kYearStart + 365);
    // 12000 records over 365 days are about 32.9 a day, so the limit of 5000 covers roughly 152
    // days. The bounds leave two days either way.
    const double days = info.LoadMaxDate() - info.LoadMinDate();
    EXPECT_GE(days, 150.0);
    EXPECT_LE(days, 154.0);
    EXPECT_EQ(info.RulerRangeMinDate, info.LoadMinDate());
    EXPECT_EQ(info.Intervals().size(), 1000u);
}

TEST_F(MesdataInfoLoader, TheCountingStepsFromTheNewestIntervalsBackAndCanBeCancelled)
{
    FillYear(12000);
    auto loader = MakeLoader();
    loader->Initalize();
    TYClass_MesdataDataTypeInfo& info = *loader->GetDataTypeInfo();
    int draws = 0;
    info.OnDrawIntervals = [&] { ++draws; };
    loader->ReadInfos();
    EXPECT_EQ(Steps->Delay, 200);
    EXPECT_TRUE(info.ReadInfosStarted);
    // 1000 intervals in 10 steps are 100 a step. The position already names the lower end of the
    // waiting window, 900 to 999, before that step has run.
    EXPECT_EQ(info.IntervalPosition, 900);
    ASSERT_TRUE(Steps->Run());
    // The step ran with the SQL log and the busy cursor off and put both back.
    EXPECT_FALSE(Link().SQLLogSuspended());
    EXPECT_TRUE(db->FShowBusyCursor);
    EXPECT_FALSE(ProcessingTokenHeld());
    EXPECT_TRUE(info.Intervals()[999].FLoaded);
    EXPECT_FALSE(info.Intervals()[899].FLoaded);
    EXPECT_EQ(info.IntervalPosition, 800);  // the next step is pending
    loader->Cancel();
    EXPECT_FALSE(Steps->Run());
    EXPECT_FALSE(info.ReadInfosStarted);

    // Steps now points at the second loader's scheduler, and counting starts over from the newest
    // interval.
    auto again = MakeLoader();
    again->Initalize();
    TYClass_MesdataDataTypeInfo& all = *again->GetDataTypeInfo();
    again->ReadInfos();
    int steps = 0;
    // Ends only because the step that counts intervals 0 to 99 schedules no further one.
    while (Steps->Run())
        ++steps;
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(all.IntervalPosition, 0);
    EXPECT_FALSE(all.ReadInfosStarted);
    qint64 total = 0;
    for (const TMesdataDataTypeInterval& i : all.Intervals()) {
        EXPECT_TRUE(i.FLoaded);
        total += i.FRecordCount;
    }
    // The sum matches the rows only if no record is missed or counted twice at interval borders
    // and step windows.
    EXPECT_EQ(total, 12000);
    EXPECT_EQ(all.GetIntervalRecordCount(all.RulerMinDate, all.RulerMaxDate), 12000);
    // The callback was set on the first loader's info, so these redraws come from its run and not
    // from the ten steps above.
    EXPECT_GT(draws, 0);
}

TEST_F(MesdataInfoLoader, FewRecordsAreLoadedWholeAndNothingIsCounted)
{
    FillYear(3000);
    auto loader = MakeLoader();
    loader->Initalize();
    TYClass_MesdataDataTypeInfo& info = *loader->GetDataTypeInfo();
    EXPECT_EQ(info.LoadMode, dtlm_all);
    EXPECT_EQ(info.LoadMinDate(), kYearStart);
    EXPECT_EQ(info.LoadMaxDate(), kYearStart + 365);
    // True through the load mode alone: when everything is loaded at once, no counting is needed
    // and ReadInfos must schedule nothing.
    EXPECT_TRUE(info.IntervalCountFinished());
    loader->ReadInfos();
    EXPECT_EQ(Steps->Scheduled, 0);
    EXPECT_FALSE(info.ReadInfosStarted);
}

TEST_F(MesdataInfoLoader, IDsAreCountedInBatchesOfAHundred)
{
    FillYear(10);
    auto loader = MakeLoader();
    QStringList ids;
    for (int i = 0; i < 250; ++i)
        ids << QStringLiteral("X%1").arg(i);
    // The only ID with records is the 251st, so it falls into the third, partly filled batch. A
    // loop that handled just full batches, or kept only one batch's result, would not arrive at
    // 10.
    ids << QStringLiteral("P1");
    loader->GetDataTypeInfo()->IDs = ids;
    loader->ReadStatistics();
    EXPECT_EQ(loader->GetDataTypeInfo()->StatRecordCount, 10);
}

}  // namespace

namespace {

// Both functions return 0 when their /proc file gives no figure, so this test needs a system that
// provides those files.
TEST(MesdataInfoMemory, TheFiguresComeFromTheProcessAndTheSystem)
{
    const double before = QuarvoUsedMemory();
    EXPECT_GT(QuarvoAvailableMemory(), 0.0);
    EXPECT_GT(before, 0.0);
}

}  // namespace
