/*
 * Checks lines computed from other series: a generator that adds a constant to weighted source
 * values at the times of a master series, and a fixed limit that a source series is checked
 * against. The fixtures build on one another: GeneratorLines creates the generated series and
 * records the events it fires, GeneratorFromRegression adds a regression whose result the
 * generator takes over, and DemoMeasuringPoint swaps the series for a two-year sequence with known
 * least-squares figures. A regression has to be calculated before the generator is assigned from
 * it, and the generated curve must then match the predicted one.
 */
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"

#include "graphics/charts/model/TimeLineSeriesStandIn_test.h"
#include "graphics/charts/numeric/RegressionTestData_test.h"
#include "graphics/charts/numeric/TRegression.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"

#include <cmath>

namespace {

// One fired event, cut down to its check type and sample number. The defaulted comparison lets a
// whole vector be compared at once, so a wrong order or a surplus event fails a test too.
struct TFired {
    TValueCheckType Type;
    qint32 SMPID;
    bool operator==(const TFired&) const = default;
};

// Level is the master and so gives the times of the generated line. Rain has no influence until a
// test links it as a source.
class GeneratorLines : public TimeLineSeriesTest {
protected:
    GeneratorLines()
    {
        GeneratorSerie = Series->Add(QStringLiteral("Generated"), gdtlsGenerator);
        Level = Series->Add(QStringLiteral("Level"), gdtlsData);
        Rain = Series->Add(QStringLiteral("Rain"), gdtlsData);
        Generator()->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
        Generator()->OnToleranceCheckEvent = [this](TValueCheckType AType, qint32 ASMPID, const QString&,
                                                    const QStringList&) {
            Fired.push_back({AType, ASMPID});
        };
    }
    TYClass_YDTimeLineGenerator* Generator() const { return GeneratorSerie->Generator(); }
    // Gives the band both sides, one event with the wanted trigger and one action that puts H into
    // FLAG. A test that needs one side only narrows the level type afterwards.
    TYClass_CurveVisualResult* AddBand(TCalculationMode AMode, double ALevel, TEventTrigger ATrigger)
    {
        auto* band = Generator()->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
        band->SetShowLine(true);
        band->SetCalculationMode(AMode);
        band->SetLevelValue(ALevel);
        band->SetLevelType(tlt_BothBand);
        auto* event = band->MesValueEvents()->AddClassToCollection<TYClass_RegressionMesValueEvent>();
        event->SetEventTrigger(ATrigger);
        auto* action = event->EventFieldActions()->AddClassToCollection<TYClass_EventFieldAction>();
        action->SetEventDestField(QStringLiteral("FLAG"));
        action->SetEventValue(QStringLiteral("H"));
        return band;
    }
    // Reads the time from field 0 and the value from field 1. A null table gives an empty list, so
    // a band without a table compares equal to Pts{}.
    static std::vector<std::pair<double, double>> Points(const TYClass_Table* ATable)
    {
        std::vector<std::pair<double, double>> out;
        for (int r = 0; ATable && r < ATable->RecordCount(); ++r)
            out.emplace_back(ATable->GetRecord(r)->GetValueReal(0), ATable->GetRecord(r)->GetValueReal(1));
        return out;
    }

    TimeLineSerieStandIn* GeneratorSerie = nullptr;
    TimeLineSerieStandIn* Level = nullptr;
    TimeLineSerieStandIn* Rain = nullptr;
    std::vector<TFired> Fired;
};

using Pts = std::vector<std::pair<double, double>>;

// Rain of 4.0 with coefficient 2 and constant 2 gives 2 * 4 + 2 = 10 at both times, so a tolerance
// of 1 puts the edges at 11 and 9. Of the two levels only 11.5 lies outside, which is sample 7;
// 10.5 stays within the band.
TEST_F(GeneratorLines, AToleranceBandOfOneAroundTenIsElevenAndNine)
{
    auto* link = AddLink(Generator()->GeneratorSources(), QStringLiteral("Rain"));
    link->SetMultiLineRegrCoeff(2);
    Generator()->SetConstCoefficient(2);
    TYClass_CurveVisualResult* tolerance = AddBand(clm_ToleranceBand, 1, mvet_OnExceed);
    TYClass_CurveVisualResult* confidence = AddBand(clm_ConfidenceBand, 0.95, mvet_OnExceed);
    const double t0 = Day(0), t1 = Day(1) + 0.5;
    Level->Add(t0, 11.5, 7);
    Level->Add(t1, 10.5, 8);
    Rain->Add(t0, 4.0);
    Rain->Add(t1, 4.0);
    Generator()->CalcGeneratorLines();

    EXPECT_EQ(Points(GeneratorSerie->Pictures.get()), (Pts{{t0, 10}, {t1, 10}}));
    EXPECT_EQ(Points(tolerance->TABLE_HighBand()), (Pts{{t0, 11}, {t1, 11}}));
    EXPECT_EQ(Points(tolerance->TABLE_LowBand()), (Pts{{t0, 9}, {t1, 9}}));
    EXPECT_EQ(Points(confidence->TABLE_HighBand()), Pts{}) << "a confidence band is no generator band";
    // Both bands carry an exceed event, yet there is a single entry: the confidence band neither
    // draws points nor fires here.
    EXPECT_EQ(Fired, (std::vector<TFired>{{cvt_ToHigh, 7}}));
    EXPECT_EQ(Generator()->FieldIndex_Date(), 0);
    EXPECT_EQ(Generator()->StartDateTime(), t0);
    EXPECT_EQ(Generator()->GeneratorFormula(), QStringLiteral("y = 2.0E+0  x1 +  2"));
    EXPECT_EQ(Generator()->DestDataSourceType(), 1);

    // Without the high band no value is too high; one record still stands at its own time.
    tolerance->SetLevelType(tlt_LowBand);
    // Record 1 is the later level, so 11.5 at t0 remains. It is still above 11, but with the low
    // side alone there is no upper edge to exceed.
    Level->Pictures->DeleteRecord(1);
    Fired.clear();
    Generator()->CalcGeneratorLines();
    EXPECT_EQ(Points(GeneratorSerie->Pictures.get()), (Pts{{t0, 10}}));
    EXPECT_EQ(Fired, std::vector<TFired>{});

    // A master series that is not there: nothing is computed.
    Generator()->GeneratorMasterSource()->SetSourceSeriesName(QStringLiteral("Levels"));
    Generator()->CalcGeneratorLines();
    // The one record is the picture of the run before: a run without its master leaves the former
    // line in place instead of clearing it.
    EXPECT_EQ(GeneratorSerie->Pictures->RecordCount(), 1);
}

// A stored band that lacks the level attribute must load with the default level 1 and not fail or
// end up without a level.
TEST_F(GeneratorLines, AnOldBandWithoutLevelIsAToleranceOfOne)
{
    auto* band = Generator()->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
    EXPECT_EQ(band->LevelValue(), 1);
    EXPECT_EQ(band->CalculationMode(), clm_ToleranceBand);
    band->SetLevelValue(2.5);
    const QString xml = Generator()->SaveToClassXMLString();
    QString old = xml;
    old.remove(QStringLiteral(" P06FL=\"2.5\""));
    // Guards the test itself: if the attribute were written differently, the removal would find
    // nothing and the checks below would run on the complete text.
    ASSERT_NE(old, xml);
    auto loaded = FromXML<TYClass_YDTimeLineGenerator>(old);
    ASSERT_EQ(loaded->CurveVisualResults()->Count(), 1);
    EXPECT_EQ(loaded->CurveVisualResults()->ResultAt(0)->LevelValue(), 1);
    EXPECT_EQ(loaded->CurveVisualResults()->ResultAt(0)->CalculationMode(), clm_ToleranceBand);
    // The counterpart with the attribute in place keeps 2.5, which shows that the 1 above comes
    // from the missing attribute and not from loading as such.
    EXPECT_EQ(FromXML<TYClass_YDTimeLineGenerator>(xml)->CurveVisualResults()->ResultAt(0)->LevelValue(),
              2.5);
    EXPECT_EQ(Generator()->GetUserClassName(), QStringLiteral("Preferences"));
    EXPECT_EQ(Generator()->GeneratorType(), tlgt_Polynom);
    // A constant that was not set is NaN. It needs isnan, because NaN compares unequal even to
    // itself.
    EXPECT_TRUE(std::isnan(Generator()->ConstCoefficient()));
}

// The generator of a regression's result replays its prediction.
class GeneratorFromRegression : public GeneratorLines {
protected:
    // Sets up 21 observations with three factors. The links are added in the order Air, Water,
    // Acid, and the tests address them by that position.
    GeneratorFromRegression()
    {
        Eigen::MatrixXd x;
        Eigen::VectorXd y;
        regression_testdata::StackLoss(x, y);
        RegressionSerie = Series->Add(QStringLiteral("Explained"), gdtlsRegression);
        Loss = Series->Add(QStringLiteral("Loss"), gdtlsData);
        const char* names[] = {"Air", "Water", "Acid"};
        std::vector<TimeLineSerieStandIn*> factors;
        for (const char* name : names)
            factors.push_back(Series->Add(QString::fromLatin1(name), gdtlsData));
        for (int i = 0; i < 21; ++i) {
            // The dependent value and its factors share one time, so they pair up without a time
            // shift. The samples are numbered 100 to 120.
            const double t = Day(i) + 0.25;
            Loss->Add(t, y[i], 100 + i);
            for (int j = 0; j < 3; ++j)
                factors[size_t(j)]->Add(t, x(i, j));
        }
        Regression()->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Loss"));
        for (const char* name : names)
            AddLink(Regression()->RegressionSources(), QString::fromLatin1(name));
    }
    TYClass_YDTimeLineRegression* Regression() const { return RegressionSerie->Regression(); }
    // Calculates the regression, hands it to the generator and compares both curves. A failing
    // ASSERT leaves only this helper, so the calling test goes on with its own checks.
    void ExpectTheSameLine()
    {
        ASSERT_TRUE(Regression()->CalcRegression());
        ASSERT_TRUE(Generator()->AssignFromRegression(QStringLiteral("Explained")));
        EXPECT_EQ(GeneratorSerie->CalculationFrom, QStringLiteral("Explained"));
        EXPECT_EQ(Generator()->GeneratorMasterSource()->SourceSeriesName(),
                  Regression()->RegressionMasterSource()->SourceSeriesName());
        // The constant is expected bit for bit. This also proves that the regression had a result,
        // since a NaN constant would not equal itself.
        EXPECT_EQ(Generator()->ConstCoefficient(), Regression()->RegrResult_KonstCoeff());
        Generator()->CalcGeneratorLines();
        const Pts expected = Points(RegressionSerie->Pictures.get());
        const Pts generated = Points(GeneratorSerie->Pictures.get());
        ASSERT_EQ(generated.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            // The regression subtracts the first time from its records and adds it again when it
            // writes the curve, which can change the last bits. Whole milliseconds are therefore
            // compared and not the doubles.
            EXPECT_EQ(ChartTimeToMSecs(generated[i].first), ChartTimeToMSecs(expected[i].first));
            // The tolerance is relative: an expected value of 20 may differ by 2e-8.
            EXPECT_NEAR(generated[i].second, expected[i].second, 1e-9 * std::fabs(expected[i].second)) << i;
        }
    }
    TimeLineSerieStandIn* RegressionSerie = nullptr;
    TimeLineSerieStandIn* Loss = nullptr;
};

TEST_F(GeneratorFromRegression, TheLineIsThePredictionAtEveryMasterTime)
{
    ExpectTheSameLine();
    EXPECT_EQ(Generator()->GeneratorFormula(), Regression()->RegressionFormula());
    QStringList names;
    Generator()->GetAllRegressionSeriesNames(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("Explained")});
    // The list still holds the regression's name from the call before. Six entries, namely Level,
    // Rain, Loss, Air, Water and Acid, show that it is refilled and not appended to, which would
    // give seven.
    Generator()->GetAllDataSeriesNames(names);
    EXPECT_EQ(names.size(), 6);
}

TEST_F(GeneratorFromRegression, NonLinearFactorsAreTransformedBeforeTheSum)
{
    // Water temperature by its logarithm, acid concentration by a parabola
    // and air flow by a cubic of its own fit.
    Regression()->RegressionSources()->LinkAt(0)->SetCurveFitType(cft_PolyFit);
    Regression()->RegressionSources()->LinkAt(1)->SetCurveFitType(cft_LogFit);
    Regression()->RegressionSources()->LinkAt(2)->SetCurveFitType(cft_ParabolFit);
    ExpectTheSameLine();
    // A factor for which its fit function gives no finite value would spoil the whole sum at that
    // time, so each generated value is checked on its own.
    for (int r = 0; r < GeneratorSerie->Pictures->RecordCount(); ++r)
        ASSERT_TRUE(std::isfinite(GeneratorSerie->Pictures->GetRecord(r)->GetValueReal(1)));
}

// The second name differs from the series only in its first letter's case. The lookup must fail,
// and the three sources taken over before must be gone rather than stay as a stale formula.
TEST_F(GeneratorFromRegression, AnUnknownRegressionLeavesNoSources)
{
    ASSERT_TRUE(Regression()->CalcRegression());
    ASSERT_TRUE(Generator()->AssignFromRegression(QStringLiteral("Explained")));
    EXPECT_EQ(Generator()->GeneratorSources()->Count(), 3);
    EXPECT_FALSE(Generator()->AssignFromRegression(QStringLiteral("explained")));
    EXPECT_EQ(Generator()->GeneratorSources()->Count(), 0);
}

// The demo measuring point's two years of daily rain and water levels, as
// the demo builder makes them (rain on about a third of the days from a
// fixed sequence; the level follows the seasons and the rain of four days
// before, draining away slowly). The figures are those of an ordinary least
// squares on the 727 pairs (level of day d, rain of day d − 4), computed
// exactly in rational numbers (testdata/timeline_reference.py, the demo
// part): slope, intercept, R², adjusted R², F.
class DemoMeasuringPoint : public GeneratorFromRegression {
protected:
    DemoMeasuringPoint()
    {
        // Replaces the series that the base fixtures filled, so the pointers used by
        // ExpectTheSameLine are set again below. Level, Rain and Loss are not set anew, and the
        // tests of this fixture must not use them.
        Series = TY_Quarvo::CreateRoot<TimeLineSeriesStandIn>();
        RegressionSerie = Series->Add(QStringLiteral("Explained"), gdtlsRegression);
        GeneratorSerie = Series->Add(QStringLiteral("Generated"), gdtlsGenerator);
        TimeLineSerieStandIn* level = Series->Add(QStringLiteral("Water level"), gdtlsData);
        TimeLineSerieStandIn* rain = Series->Add(QStringLiteral("Precipitation"), gdtlsData);
        // 731 days are the leap year 2024 and the 365 days after it. With a lag of 4 the first
        // four levels have no rain to go with, which leaves 731 - 4 = 727 pairs.
        constexpr int kDays = 731, kLag = 4;
        // Chart times count days from 30 December 1899, so 1 January 2024 is day 45292.
        const double first = double(QDate(1899, 12, 30).daysTo(QDate(2024, 1, 1)));
        std::vector<double> daily(kDays, 0.0);
        quint32 seed = 171;
        for (double& mm : daily) {
            // The product is meant to overflow: unsigned arithmetic wraps modulo 2^32, so the
            // sequence is the same on every platform. Changing the seed or a constant invalidates
            // the reference figures.
            seed = seed * 1664525u + 1013904223u;
            const quint32 draw = seed >> 8;
            // The remainder is 0 to 199, so a rainy day gets between 0.5 and 20.4 in steps of 0.1.
            if (draw % 3 == 0) mm = 0.5 + (draw >> 4) % 200 / 10.0;
        }
        double stored = 0;
        for (int d = 0; d < kDays; ++d) {
            // Each day keeps 93 percent of the store. Rain of 10 adds 0.04 four days later, and
            // about 0.019 of that is left after ten more days.
            stored = stored * 0.93 + (d >= kLag ? daily[size_t(d - kLag)] : 0.0) * 0.004;
            rain->Add(first + d, QString::number(daily[size_t(d)], 'f', 1));
            // The seasonal part peaks at d = 75, which is 16 March 2024, and moves the level by
            // half a unit up or down.
            const double seasonal = 0.5 * std::cos((d - 75) * 2 * M_PI / 365.25);
            level->Add(first + d + 8.0 / 24, QString::number(49.75 + seasonal + stored, 'f', 2), 1000 + d);
        }
        Regression()->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Water level"));
        TYClass_TimeLineSourceLink* link =
            AddLink(Regression()->RegressionSources(), QStringLiteral("Precipitation"));
        // The level of 08:00 takes the rain of the day four days before.
        link->SetTimeShift(-kLag);
        // Four days back from 08:00 of day d is 08:00 of day d - 4. Looking backward from there
        // reaches the rain stamped at midnight of that same day.
        link->SetTimeSlotDirection(tisldir_backward);
    }
};

TEST_F(DemoMeasuringPoint, TheLevelOnTheLaggedRainIsTheLeastSquaresLine)
{
    ExpectTheSameLine();
    EXPECT_EQ(Regression()->RegressionWorkTable()->RecordCount(), 727);
    // The levels of the first four days found no rain; their records are dropped from the work
    // table and counted on the link.
    EXPECT_EQ(Regression()->RegressionSources()->LinkAt(0)->InputValueInfo().FIgnoredValueCount, 4);
    const auto rel = [](double a, double b) { return std::fabs(a - b) / std::fabs(b); };
    EXPECT_LT(rel(Regression()->RegressionSources()->LinkAt(0)->MultiLineRegrCoeff(), 0.004065354160157587),
              1e-9);
    EXPECT_LT(rel(Regression()->RegrResult_KonstCoeff(), 49.9450271795291), 1e-9);
    const TRegresionTextResultValues& v = Regression()->TextResultValues();
    EXPECT_LT(rel(v.FRSquare, 0.0046092176440998955), 1e-9);
    EXPECT_LT(rel(v.FRSquareAdj, 0.0032362648408503785), 1e-9);
    EXPECT_LT(rel(v.FFStatistic, 3.357156657672978), 1e-9);
}

class CheckedFixedLines : public TimeLineSeriesTest {};

// Of the six values only two may fire: 60 above the limit of 50 and 40 below it. The others have
// no sample, fall into the excluded slot, equal the limit or lie after day 10.
TEST_F(CheckedFixedLines, EveryValueWithASampleIsCheckedAgainstTheFixedValue)
{
    TimeLineSerieStandIn* limit = Series->Add(QStringLiteral("Limit"), gdtlsCheckedFixedLine);
    TimeLineSerieStandIn* nitrate = Series->Add(QStringLiteral("Nitrate"), gdtlsData);
    limit->FixedValue = 50;
    limit->Range = {true, Day(0), Day(10)};
    limit->Add(Day(0), 1.0);  // an old picture, cleared
    TYClass_YDTimeLineCheckedFixedLine* line = limit->CheckedFixedLine();
    line->TimeLineSourceLink()->SetSourceSeriesName(QStringLiteral("Nitrate"));
    auto* slot = line->TimeLineSourceLink()
                     ->ExcludeSettings()
                     ->GetRegression_ExcludeTimeSlots()
                     ->AddClassToCollection<TYClass_Regression_ExcludeTimeSlot>();
    slot->SetStartDateTime(Day(4));
    slot->SetEndDateTime(Day(5));
    // Exceeding and falling below are two events of the limit.
    for (TEventTrigger trigger : {mvet_OnExceed, mvet_OnBelow}) {
        auto* event = line->MesValueEvents()->AddClassToCollection<TYClass_RegressionMesValueEvent>();
        // This has to stand before the trigger is set, since it tests the value a new event starts
        // with.
        if (trigger == mvet_OnExceed) EXPECT_EQ(event->EventTrigger(), mvet_OnExceed) << "the default here";
        event->SetEventTrigger(trigger);
        auto* action = event->EventFieldActions()->AddClassToCollection<TYClass_EventFieldAction>();
        action->SetEventDestField(QStringLiteral("FLAG"));
        action->SetEventValue(QStringLiteral("X"));
    }
    std::vector<TFired> fired;
    line->OnValueCheckEvent = [&](TValueCheckType AType, qint32 ASMPID, const QString&, const QStringList&) {
        fired.push_back({AType, ASMPID});
    };
    nitrate->Add(Day(1), 60.0, 1);    // too high
    nitrate->Add(Day(2), 70.0);       // no sample: not checked
    nitrate->Add(Day(3), 40.0, 3);    // too low
    nitrate->Add(Day(4.5), 80.0, 4);  // excluded
    nitrate->Add(Day(6), 50.0, 6);    // on the limit
    nitrate->Add(Day(11), 90.0, 11);  // after the range
    line->CalcCheckedFixedLine();
    EXPECT_EQ(fired, (std::vector<TFired>{{cvt_ToHigh, 1}, {cvt_ToLow, 3}}));
    // The check draws no curve of its own, and the picture added at the start is gone.
    EXPECT_EQ(limit->Pictures->RecordCount(), 0);
    EXPECT_EQ(line->DestDataSourceType(), 1);
    EXPECT_EQ(line->GetUserClassName(), QStringLiteral("Preferences"));
}

}  // namespace
