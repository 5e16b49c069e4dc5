#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"

#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "graphics/charts/model/TimeLineSeriesStandIn_test.h"
#include "graphics/charts/numeric/RegressionTestData_test.h"
#include "graphics/charts/numeric/TRegression.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

// R's stackloss laid out as a time line: three influencing series (air
// flow, water temperature, acid concentration) and the stack loss as the
// master series, one record a day at 08:00.
class TimeLineRegression : public TimeLineSeriesTest {
protected:
    // Each test starts with a complete set of series and links, but nothing calculated yet. Tests
    // that need another owner or a fresh state call Build again.
    TimeLineRegression() { Build(); }
    // The chart's series made anew (inside a frame when one is given).
    void Build(TimeLineFrameStandIn* AFrame = nullptr)
    {
        // Replacing the root drops the series of the previous Build together with their
        // regression. Pointers to links, bands or texts taken before this call must not be used
        // after it. With a frame the new root stays empty, and the series go into the frame's own
        // collection.
        Series = TY_Quarvo::CreateRoot<TimeLineSeriesStandIn>();
        TimeLineSeriesStandIn* series = AFrame ? AFrame->Series() : Series.get();
        Factors.clear();
        Eigen::MatrixXd x;
        Eigen::VectorXd y;
        regression_testdata::StackLoss(x, y);
        RegressionSerie = series->Add(QStringLiteral("Explained"), gdtlsRegression);
        Loss = series->Add(QStringLiteral("Loss"), gdtlsData);
        const char* names[] = {"Air", "Water", "Acid"};
        for (int j = 0; j < 3; ++j)
            Factors.push_back(series->Add(QString::fromLatin1(names[j]), gdtlsData));
        for (int i = 0; i < 21; ++i) {
            // Times are day numbers, so 8.0 / 24 is 08:00. All four series share exactly the same
            // time stamps, which lets every master record find its partners without a time window.
            const double t = Day(i) + 8.0 / 24;
            // The sample ID is 100 plus the day index, so a test can tell the day from the ID:
            // sample 103 is day 3. Only the master records are given one.
            Loss->Add(t, y[i], 100 + i);
            for (int j = 0; j < 3; ++j)
                Factors[size_t(j)]->Add(t, x(i, j));
        }
        // Links hold the caption of a series, not a pointer to it. The text must match the
        // captions given to Add above, or the calculation reports the series as missing. The order
        // of the links fixes the factor numbers: Air is x1, Water x2, Acid x3.
        Regression()->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Loss"));
        for (const char* name : names)
            AddLink(Regression()->RegressionSources(), QString::fromLatin1(name));
    }
    TYClass_YDTimeLineRegression* Regression() const { return RegressionSerie->Regression(); }
    TYClass_RegressionTextResult* AddText(TRegrResTextType AType)
    {
        auto* text =
            Regression()->RegressionTextResults()->AddClassToCollection<TYClass_RegressionTextResult>();
        text->SetTextType(AType);
        return text;
    }
    TYClass_CurveVisualResult* AddBand(double ALevel)
    {
        auto* band = Regression()->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
        band->SetLevelValue(ALevel);
        band->SetLevelType(tlt_BothBand);
        return band;
    }
    // The descriptions of the last calculation's warnings in the order they were logged. Tests
    // also print them when a calculation fails unexpectedly, since the reason is found only there.
    QStringList Warnings() const
    {
        QStringList out;
        const TYClass_RegressionWarningList* log = Regression()->RegressionLOG();
        for (int i = 0; i < log->Count(); ++i)
            out << log->WarningAt(i)->Description();
        return out;
    }
    TYClass_TimeLineSourceLink* Factor(int AIndex) const
    {
        return Regression()->RegressionSources()->LinkAt(AIndex);
    }

    // Plain pointers into the tree of the latest Build, not owned by the fixture. After Build with
    // a frame they point into that frame and are valid only as long as it lives.
    TimeLineSerieStandIn* RegressionSerie = nullptr;
    TimeLineSerieStandIn* Loss = nullptr;
    std::vector<TimeLineSerieStandIn*> Factors;
};

// Reference test against R's lm for the same data. With 21 records and 4 coefficients, 17 degrees
// of freedom remain; the critical t of 2.1098 is the two-sided 5 % point for them, and the
// critical F of 3.1968 the 5 % point for 3 and 17.
TEST_F(TimeLineRegression, StacklossGivesRsFiguresAsTextResults)
{
    TYClass_CurveVisualResult* band = AddBand(0.95);
    const TRegrResTextType types[] = {rrtt_RSquare,   rrtt_AdjRSquare, rrtt_FValue,    rrtt_PValue,
                                      rrtt_CriticalT, rrtt_CriticalF,  rrtt_ChiSquare, rrtt_ValStatistics};
    // The text objects are created before the calculation and read after it, so this also shows
    // that DisplayText gives the figures of the finished calculation. The order here must match
    // the expected list below.
    std::vector<TYClass_RegressionTextResult*> texts;
    for (TRegrResTextType type : types)
        texts.push_back(AddText(type));
    ASSERT_TRUE(Regression()->CalcRegression()) << Warnings().join(QLatin1Char('\n')).toStdString();

    // Coefficients of Air, Water and Acid. The tolerance is relative, and fabs is needed because
    // the acid coefficient is negative and would otherwise give a negative tolerance that no
    // result could meet.
    const double expected[] = {0.715640200485283, 1.295286124388573, -0.152122519148653};
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(Factor(j)->MultiLineRegrCoeff(), expected[j], 1e-12 * std::fabs(expected[j]));
    EXPECT_NEAR(Regression()->RegrResult_KonstCoeff(), -39.919674420123961, 1e-12 * 39.92);
    const QStringList shown = [&] {
        QStringList out;
        for (const TYClass_RegressionTextResult* t : texts)
            out << t->DisplayText();
        return out;
    }();
    EXPECT_EQ(shown, (QStringList{
                         QStringLiteral("R² = 0.913576904461"),
                         QStringLiteral("R² (adjusted) = 0.898325769954"),
                         QStringLiteral("F value = 59.9022258997"),
                         QStringLiteral("p-value = 3.01632724342E-9"),
                         QStringLiteral("Critical t-value = 2.10981557783"),
                         QStringLiteral("Critical F-value = 3.19677684094"),
                         QStringLiteral("chi² = 0.465110199165"),
                         QStringLiteral("Values: ") + DateTimeToOrderedStr(Day(0) + 8.0 / 24) +
                             QStringLiteral(" to ") + DateTimeToOrderedStr(Day(20) + 8.0 / 24) +
                             QStringLiteral(" / 21 entries"),
                     }));
    // The predicted curve at the master times, the single-prediction band
    // around it (record 1's half-width as R's predict(interval =
    // "prediction") gives it).
    TYClass_Table* curve = RegressionSerie->Pictures.get();
    ASSERT_EQ(curve->RecordCount(), 21);
    // Compared as whole milliseconds, so that rounding in the last digits of a day number does not
    // count as a different time.
    EXPECT_EQ(ChartTimeToMSecs(curve->GetRecord(0)->GetValueReal(0)), ChartTimeToMSecs(Day(0) + 8.0 / 24));
    EXPECT_EQ(Regression()->StartDateTime(), Day(0) + 8.0 / 24);
    const double fit1 = curve->GetRecord(0)->GetValueReal(1);
    EXPECT_NEAR(fit1, 38.7653627729601, 1e-9 * 38.77);  // fitted(lm)[1]
    // The band tables hold absolute values, not distances, so the fitted value is subtracted. The
    // same half-width above and below shows that the band is symmetric around the curve.
    EXPECT_NEAR(band->TABLE_HighBand()->GetRecord(0)->GetValueReal(1) - fit1, 7.80677236761333, 1e-12);
    EXPECT_NEAR(fit1 - band->TABLE_LowBand()->GetRecord(0)->GetValueReal(1), 7.80677236761333, 1e-12);
    // The t values, the constant last.
    const std::vector<double>& t = Regression()->TextResultValues().FTValues;
    ASSERT_EQ(t.size(), 4u);
    // summary(lm): 5.307, 3.520, -0.973 and the intercept's -3.356.
    const double rT[] = {5.307, 3.520, -0.973, -3.356};
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(t[size_t(j)], rT[j], 5e-4);
    EXPECT_TRUE(Regression()->TValues().startsWith(QStringLiteral("T(x1)=5.3066")));
    // A factor's coefficient is written with an exponent: 0.71564 starts as 7.1564, and the prefix
    // checks only its leading digits. The constant keeps its own sign after the plus, hence "+
    // -39.9" at the end.
    EXPECT_TRUE(Regression()->RegressionFormula().startsWith(QStringLiteral("y = 7.1564020048")));
    EXPECT_TRUE(Regression()->RegressionFormula().endsWith(QStringLiteral(" +  -39.9196744201")));
    // The pair results of each factor's own linear fit.
    const TYClass_Table* pairs = Regression()->PairResults();
    ASSERT_NE(pairs, nullptr);
    ASSERT_EQ(pairs->RecordCount(), 3);
    // Field 0 numbers the factors from zero, so the second record carries 1. Field 4 holds the
    // correlation of the factor with the master values, rounded to four decimals.
    EXPECT_EQ(pairs->GetRecord(1)->GetValue(0), QStringLiteral("1"));
    EXPECT_EQ(pairs->GetRecord(0)->GetValue(4), QStringLiteral("0.9197"));  // cor(Air.Flow, stack.loss)
    EXPECT_EQ(Regression()->DestDataSourceType(), 1);
}

TEST_F(TimeLineRegression, DataProblemsEndTheCalculationWithAWarningAndNoResult)
{
    struct Case {
        const char* Name;
        std::function<void()> Break;
        QString Warning;
    };
    // The lambdas capture the fixture, not the series, because Build replaces the series before
    // Break runs. They therefore reach the members as they are at the time of the call. The
    // caption case changes only the first letter, which shows that captions are matched with
    // regard to case.
    const Case cases[] = {
        {"no influencing factor", [this] { Regression()->RegressionSources()->Clear(); },
         QStringLiteral("A regression calculation must have at least two defined data series.")},
        {"the master series missing", [this] { Loss->SetUserCaption(QStringLiteral("loss")); },
         QStringLiteral("The series [Loss] does not exist. The regression analysis will ignore this data.")},
        {"a factor series renamed",
         [this] { Factors[1]->SetUserCaption(QStringLiteral("Water temperature")); },
         QStringLiteral("The series [Water] does not exist. The regression analysis will ignore this data.")},
        {"no common time stamp",
         [this] {
             // Acid still has data, but its single record lies on day 40 while the master ends on
             // day 20. One factor without partners is enough to leave no usable row at all.
             Factors[2]->Pictures->ClearRecords();
             Factors[2]->Add(Day(40), 1.0);
         },
         QStringLiteral("The provision of data was cancelled. No common row values could be found.")},
        {"two common time stamps",
         [this] {
             // Deleted from the end, since removing a record shifts the index of those behind it.
             // Records 0 and 1 remain.
             for (int r = Loss->Pictures->RecordCount() - 1; r >= 2; --r)
                 Loss->Pictures->DeleteRecord(r);
         },
         QStringLiteral("The provision of data was cancelled. Only 2 common row values could be found.")},
        {"master values that are no numbers",
         [this] {
             // From record 2 on, odd records get a text and even ones an empty value. Neither
             // counts as a number, so only records 0 and 1 are usable and the warning is the same
             // as with two time stamps.
             for (int r = 2; r < Loss->Pictures->RecordCount(); ++r)
                 Loss->Pictures->GetRecord(r)->SetValue(1, r % 2 ? QStringLiteral("n.d.") : QString());
         },
         QStringLiteral("The provision of data was cancelled. Only 2 common row values could be found.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A good calculation first: its results must not survive the failure.
        Build();
        AddBand(0.95);
        ASSERT_TRUE(Regression()->CalcRegression());
        c.Break();
        // Problems of the data must come back as false plus a warning; an exception fails the test
        // as well.
        EXPECT_NO_THROW(EXPECT_FALSE(Regression()->CalcRegression()));
        EXPECT_TRUE(Warnings().contains(c.Warning)) << Warnings().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(std::isnan(Regression()->RegrResult_KonstCoeff()));
        EXPECT_TRUE(std::isnan(Regression()->TextResultValues().FRSquare));
        EXPECT_EQ(RegressionSerie->Pictures->RecordCount(), 0);
        const TYClass_CurveVisualResults* bands = Regression()->CurveVisualResults();
        // The last band is the one added above. Its table was filled by the good calculation, so
        // an empty table proves that the failed one cleared it.
        EXPECT_EQ(bands->ResultAt(bands->Count() - 1)->TABLE_HighBand()->RecordCount(), 0);
        // The loop runs over the links that are left; in the case without influencing factors
        // there are none and nothing is checked here.
        for (int j = 0; j < Regression()->RegressionSources()->Count(); ++j)
            EXPECT_TRUE(std::isnan(Factor(j)->MultiLineRegrCoeff()));
    }
}

}  // namespace

namespace {

TEST_F(TimeLineRegression, TheWorkRecordsFollowTheRangeTheSlotsAndTheTransformations)
{
    // The regression series' own range and an excluded slot of the master.
    RegressionSerie->Range = {true, Day(1), Day(18) + 8.0 / 24};
    // The slot runs from midnight of day 5 to 08:00 of day 6. The day 6 record lies exactly on its
    // end and is left out too, just as the day 18 record on the end of the range is kept: both
    // limits are inclusive.
    auto* slot = Regression()
                     ->RegressionMasterSource()
                     ->ExcludeSettings()
                     ->GetRegression_ExcludeTimeSlots()
                     ->AddClassToCollection<TYClass_Regression_ExcludeTimeSlot>();
    slot->SetStartDateTime(Day(5));
    slot->SetEndDateTime(Day(6) + 8.0 / 24);
    // The factors load their data for the regression's range.
    Regression()->SetDependentSeriesTimeRanges();
    EXPECT_TRUE(Factors[0]->UseRegressionRange);
    EXPECT_EQ(Factors[2]->RegressionRange.EndAbsolute, Day(18) + 8.0 / 24);
    // Only the influencing series are told to use the regression's range; the master series is
    // left as it was.
    EXPECT_FALSE(Loss->UseRegressionRange);

    // Acid as a hyperbola: a concentration of 0 has no 1/x and leaves.
    Factors[2]->Pictures->GetRecord(10)->SetValue(1, QStringLiteral("0"));
    Factor(2)->SetCurveFitType(cft_HyperbolFit);
    ASSERT_TRUE(Regression()->CalcRegression());
    // Days 1 to 18 without 5 and 6 and without day 10: 15 records.
    EXPECT_EQ(Regression()->RegressionWorkTable()->RecordCount(), 15);
    EXPECT_EQ(Factor(2)->InputValueInfo().FIgnoredValueCount, 1);
    EXPECT_TRUE(Warnings().contains(
        QStringLiteral("The data record ") + DateTimeToOrderedStr(Day(10) + 8.0 / 24) +
        QStringLiteral("/14 was left out: the influencing factor Acid gives no finite value after its curve "
                       "transformation.")))
        << Warnings().join(QLatin1Char('\n')).toStdString();
    // No database: the pair results from the definition in code, said once.
    EXPECT_EQ(Warnings().count(GetResString(21760)), 1);
    EXPECT_EQ(Regression()->PairResults()->FieldDefs()->Count(), 8);
    EXPECT_EQ(Regression()->PairResults()->RecordCount(), 3);
    // The work values of the hyperbola are 1/x.
    const TYClass_Record* first = Regression()->RegressionWorkTable()->GetRecord(0);
    // The first work record is day 1, because the range leaves out day 0. Its acid value is 88, so
    // the work table must hold 1/88, the transformed value and not the measured one.
    EXPECT_DOUBLE_EQ(first->GetValueReal(Factor(2)->RegrTableFieldIndex()), 1.0 / 88);
    // Time is counted from the first record used, so day 1 gives 0 here, not 1.
    EXPECT_EQ(first->GetValueReal(0), 0) << "days since the first record";
    EXPECT_TRUE(Regression()->RegressionFormula().contains(QStringLiteral(" 1/x3 + ")));
}

TEST_F(TimeLineRegression, EventsAndTheInfluencingParameterCallbacksGetTheSampleIDs)
{
    Regression()->SetUseDetailProtocol(true);
    EXPECT_TRUE(Regression()->NeedSampleIDs());
    // A 20 % band is so narrow that many residuals fall outside it, which gives the event
    // something to report on both sides.
    TYClass_CurveVisualResult* band = AddBand(0.2);
    auto* event = band->MesValueEvents()->AddClassToCollection<TYClass_RegressionMesValueEvent>();
    event->SetEventTrigger(mvet_OnExceedOrBelow);
    auto* action = event->EventFieldActions()->AddClassToCollection<TYClass_EventFieldAction>();
    action->SetEventDestField(QStringLiteral("CHECK"));
    action->SetEventValue(QStringLiteral("OUT"));
    std::vector<std::pair<TValueCheckType, qint32>> fired;
    Regression()->OnConfidenceCheck = [&](TValueCheckType AType, qint32 ASMPID, const QString&,
                                          const QStringList&) { fired.emplace_back(AType, ASMPID); };
    QStringList params;
    Regression()->OnMissingInfluencingParamEvent = [&](qint32 ASMPID, const QString& AName) {
        params << QStringLiteral("missing %1 %2").arg(ASMPID).arg(AName);
    };
    Regression()->OnMergedInfluencingParamValuesEvent = [&](qint32 ASMPID, const QString& AName, int ACount,
                                                            double AMean) {
        params << QStringLiteral("merged %1 %2 %3 %4").arg(ASMPID).arg(AName).arg(ACount).arg(AMean);
    };
    // Day 3 has no air flow; day 4 two water temperatures (the recorded
    // one and 30 at 14:00) in a window of ±12 hours.
    Factors[0]->Pictures->DeleteRecord(3);
    // The window for day 4 at 08:00 reaches from 20:00 on day 3 to 20:00 on day 4. It takes in
    // both 08:00 and 14:00 but no neighbouring day, so 22 and 30 merge to 26. For day 5 the 14:00
    // value is 18 hours away and plays no part.
    Factor(1)->SetTimeSlotType(tiaxrt_hours);
    Factor(1)->SetTimeSlot(12);
    Factors[1]->Add(Day(4) + 14.0 / 24, 30.0);
    ASSERT_TRUE(Regression()->CalcRegression());
    EXPECT_EQ(params,
              (QStringList{QStringLiteral("missing 103 Air"), QStringLiteral("merged 104 Water 2 26")}));
    // Residuals outside a 20 % band: each flagged with its record's sample.
    const TRegression* reg = Regression()->LastRegression();
    ASSERT_NE(reg, nullptr);
    Eigen::VectorXd half;
    // The half-widths are computed again from the regression itself, with the band's level of 0.2,
    // so the expected events do not depend on the band tables. The cast removes only the const
    // added by the local pointer.
    const_cast<TRegression*>(reg)->GetPredictionStatistic()->CalcSinglePredictionConfidenceBand(half, 0.2);
    std::vector<std::pair<TValueCheckType, qint32>> expected;
    const TYClass_Table* work = Regression()->RegressionWorkTable();
    // The sample ID is read from field 2 and not derived from r: day 3 was dropped, so work record
    // 3 belongs to sample 104. A measured value above the prediction counts as too high. The
    // comparison below also fixes the order, that of the work records.
    for (int r = 0; r < work->RecordCount(); ++r) {
        const double residual = reg->Response()[r] - reg->Prediction()[r];
        if (std::fabs(residual) > half[r])
            expected.emplace_back(residual > 0 ? cvt_ToHigh : cvt_ToLow,
                                  qint32(work->GetRecord(r)->GetValueReal(2)));
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(fired, expected);
}

TEST_F(TimeLineRegression, ThreeRecordsComputeAndTheTreeShowsTheProtocolOnlyWhenUsed)
{
    // Keeps days 0 to 3; removing record 0 further down leaves days 1 to 3. Three records against
    // two coefficients, one slope and the constant, leave one degree of freedom, and the air flow
    // differs between them, so a slope can be found.
    for (int r = Loss->Pictures->RecordCount() - 1; r >= 4; --r)
        Loss->Pictures->DeleteRecord(r);
    // The higher index goes first, because removing link 1 would move link 2 into its place.
    Regression()->RegressionSources()->FreeCollectionItem(Factor(2));
    Regression()->RegressionSources()->FreeCollectionItem(Factor(1));
    Loss->Pictures->DeleteRecord(0);
    EXPECT_TRUE(Regression()->CalcRegression()) << Warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(RegressionSerie->Pictures->RecordCount(), 3);
    EXPECT_EQ(Regression()->GetUserClassName(), QStringLiteral("Regression calculation"));
    EXPECT_EQ(Regression()->TreeChildren().size(), 4u);
    Regression()->SetUseDetailProtocol(true);
    EXPECT_EQ(Regression()->TreeChildren().size(), 5u);

    // Kept through the stream with its links and their settings.
    Factor(0)->SetTimeShift(-2);
    Factor(0)->SetTimeShiftType(tiaxrt_hours);
    const auto loaded = Loaded<TYClass_YDTimeLineRegression>(Bytes(*Regression()));
    ASSERT_EQ(loaded->RegressionSources()->Count(), 1);
    EXPECT_EQ(loaded->RegressionSources()->LinkAt(0)->SourceSeriesName(), QStringLiteral("Air"));
    EXPECT_EQ(loaded->RegressionSources()->LinkAt(0)->TimeShift(), -2);
    EXPECT_EQ(loaded->RegressionMasterSource()->SourceSeriesName(), QStringLiteral("Loss"));
    EXPECT_TRUE(loaded->UseDetailProtocol());
}

// Unlike the data problems, this failure comes after the regression was run. LastRegression is
// therefore set and reports itself near singular, while the curve, band, constant and coefficients
// stay empty or NaN.
TEST_F(TimeLineRegression, TwoLinksOfOneSeriesAreCollinearAndGiveNoCurve)
{
    // A second link of the air flow: a column of its own, equal to the first.
    AddLink(Regression()->RegressionSources(), QStringLiteral("Air"));
    AddBand(0.95);
    EXPECT_NO_THROW(EXPECT_FALSE(Regression()->CalcRegression()));
    // The work table has one column per link, not per series: the fourth link lies three columns
    // after the first although both read the same data.
    EXPECT_EQ(Factor(3)->RegrTableFieldIndex(), Factor(0)->RegrTableFieldIndex() + 3);
    ASSERT_NE(Regression()->LastRegression(), nullptr);
    EXPECT_TRUE(Regression()->LastRegression()->NearSingular());
    EXPECT_EQ(RegressionSerie->Pictures->RecordCount(), 0);
    EXPECT_TRUE(std::isnan(Regression()->RegrResult_KonstCoeff()));
    EXPECT_TRUE(std::isnan(Factor(0)->MultiLineRegrCoeff()));
    EXPECT_EQ(Regression()->CurveVisualResults()->ResultAt(0)->TABLE_HighBand()->RecordCount(), 0);
}

TEST_F(TimeLineRegression, InAFrameWithADatabaseThePairResultsTakeItsStructure)
{
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    // Clears the global pointer when the test ends, also when an ASSERT returns early. Declared
    // after the structures, it is destroyed before them, so the pointer never outlives its object.
    struct TReset {
        ~TReset() { SetQuarvoSystemStructures(nullptr); }
    } reset;
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    auto frame = TY_Quarvo::CreateRoot<TimeLineFrameStandIn>();
    frame->Database = database.get();
    Build(frame.get());
    // Object indexes count from 1 and 0 means no object. Index 2 therefore gives the frame's
    // second object, Well 2, and both the index and the formula reappear in fields 1 and 2 of the
    // factor's pair result.
    Factors[1]->MFrameObjIndex = 2;
    Factors[1]->Formula = QStringLiteral("$WT$");
    ASSERT_TRUE(Regression()->CalcRegression()) << Warnings().join(QLatin1Char('\n')).toStdString();
    // This warning tells that the pair results use the definition in code. Its absence shows that
    // the structure of the database was taken.
    EXPECT_FALSE(Warnings().contains(GetResString(21760)));
    const TYClass_Table* pairs = Regression()->PairResults();
    ASSERT_EQ(pairs->RecordCount(), 3);
    EXPECT_EQ(pairs->FieldDefs()->Field(0)->Field_Name(), QStringLiteral("REGRID"));
    EXPECT_EQ(pairs->FieldDefs()->Field(7)->Field_Name(), QStringLiteral("FITVALUE"));
    EXPECT_EQ(pairs->GetRecord(1)->GetValue(1), QStringLiteral("2"));
    EXPECT_EQ(pairs->GetRecord(1)->GetValue(2), QStringLiteral("$WT$"));
    EXPECT_NEAR(Factor(0)->MultiLineRegrCoeff(), 0.715640200485283, 1e-12);

    // The object each factor's series shows, for the import check.
    ASSERT_TRUE(Factor(1)->CollectSourceObjectInfo());
    EXPECT_EQ(Factor(1)->SourceObjectInfo().INVID, QStringLiteral("MP2"));
    EXPECT_EQ(Factor(1)->SourceObjectInfo().ObjName, QStringLiteral("Well 2"));
    EXPECT_EQ(Factor(1)->SourceObjectInfo().PRJID, QStringLiteral("PRJ-7"));
    EXPECT_EQ(Factor(1)->SourceObjectInfo().UsedParam, QStringLiteral("$WT$"));
    Factors[0]->MFrameObjIndex = 3;
    EXPECT_FALSE(Factor(0)->CollectSourceObjectInfo()) << "beyond the frame's objects";
    Factors[0]->MFrameObjIndex = 0;
    EXPECT_FALSE(Factor(0)->CollectSourceObjectInfo()) << "no object in a frame of two";
}

TEST_F(TimeLineRegression, TheDetailedProtocolWritesThePairingIntoItsConfirmedFolder)
{
    QTemporaryDir settingsDir, logDir;
    TQuarvoSettingsStore store(settingsDir.path());
    SetQuarvoSettingsStore(&store);
    // As with the system structures, the global pointer is reset before the local store is
    // destroyed. The two temporary folders are declared first and so outlive both.
    struct TReset {
        ~TReset() { SetQuarvoSettingsStore(nullptr); }
    } reset;
    TYClass_RegressionLogOptions* options = Regression()->RegressionLogOptions();
    options->SetLogFolder(logDir.path());
    // The folder is set in the options and confirmed separately, with the settings store already
    // in place.
    TYClass_RegressionLogOptions::ConfirmLogFolder(logDir.path());
    for (quint8 ident = 2; ident <= 5; ++ident)
        options->SetPVBoolean(ident, true);
    Regression()->SetUseDetailProtocol(true);
    Factors[0]->Pictures->DeleteRecord(3);
    Factor(1)->SetTimeSlotType(tiaxrt_hours);
    Factor(1)->SetTimeSlot(12);
    Factors[1]->Add(Day(4) + 14.0 / 24, 30.0);
    ASSERT_TRUE(Regression()->CalcRegression());

    const TYClass_RegressionWarningList* log = Regression()->RegressionLOG();
    QFile merge(log->MatchLogName());
    ASSERT_TRUE(merge.open(QIODevice::ReadOnly)) << log->MatchLogName().toStdString();
    const QString lines = QString::fromUtf8(merge.readAll());
    // Each record is shown as its time and measured value, so "/28" is day 3's stack loss. The
    // missing factor and the merged values follow the order of the master records, and each line
    // ends with a carriage return and line feed.
    EXPECT_EQ(lines,
              QStringLiteral("For the data record ") + DateTimeToOrderedStr(Day(3) + 8.0 / 24) +
                  QStringLiteral("/28 measurement size, no suitable influencing factor Air could be found. "
                                 "The data record will be ignored.\r\n") +
                  QStringLiteral("For the data record ") + DateTimeToOrderedStr(Day(4) + 8.0 / 24) +
                  QStringLiteral("/18 measurement size, 2 suitable data records for the influencing factor "
                                 "Water (") +
                  DateTimeToOrderedStr(Day(4) + 8.0 / 24) + QStringLiteral("/22,") +
                  DateTimeToOrderedStr(Day(4) + 14.0 / 24) +
                  QStringLiteral("/30) were found. The mean value 26 will be used.\r\n"));
    // The values used and the measures involved: one line per record and the header.
    for (const QString& name : {log->InputLogName(), log->InvolveLogName()}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // 21 line ends are the header and 20 records: of the 21 master records, day 3 has no air
        // flow and is dropped.
        EXPECT_EQ(QString::fromUtf8(file.readAll()).count(QLatin1Char('\n')), 21) << name.toStdString();
    }
}

// The values tell their own place: record 1 holds 10, 11, 12 and record 2 holds 20, 21, 22 for A,
// B, C. Columns follow the list passed in, not the table, so C comes before A; the column is the
// first argument of Element and both count from 1.
TEST(SDLWrappers, ElementJRIsColumnJOfRecordR)
{
    ScopedClassRegistry registry;
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    for (const char* name : {"A", "B", "C"})
        table->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("N"), 20, 0);
    table->AppendRecord();
    table->AppendRecord();
    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 3; ++f)
            table->GetRecord(r)->SetValue(f, QString::number(10 * (r + 1) + f));
    auto matrix = TY_Quarvo::CreateRoot<TYClass_SDL_Matrix>();
    matrix->InitFromTable(*table, QStringList{QStringLiteral("C"), QStringLiteral("A")}, true);
    EXPECT_EQ(matrix->Matrix().rows(), 2);
    EXPECT_EQ(matrix->Matrix().cols(), 3);
    EXPECT_EQ(matrix->Element(1, 2), 22);  // C of record 2
    EXPECT_EQ(matrix->Element(2, 1), 10);  // A of record 1
    EXPECT_EQ(matrix->Element(3, 2), 1);   // the constant last
    auto vector = TY_Quarvo::CreateRoot<TYClass_SDL_Vector>();
    EXPECT_TRUE(vector->InitFromTable(*table, QStringLiteral("B")));
    EXPECT_EQ(vector->Element(2), 21);
    EXPECT_FALSE(vector->InitFromTable(*table, QStringLiteral("D")));
    EXPECT_EQ(vector->Vector().size(), 2) << "the old vector stays";
}

}  // namespace
