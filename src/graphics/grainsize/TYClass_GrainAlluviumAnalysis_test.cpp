// The sedimentation analysis: Ct, the Stokes diameter against first
// principles (numpy oracle), the old 0/8 range, the join to the sieve curve,
// readings that keep their values, the guarded divisions, the all-or-nothing
// recalculation, the range clamp and validation.
#include "graphics/grainsize/TYClass_GrainAlluviumAnalysis.h"

#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/grainsize/GrainOracle_test.h"
#include "graphics/grainsize/GrainTestSupport_test.h"

#include <QJsonArray>

#include <cmath>

namespace {

// Each test starts from this combined analysis, whose inputs are picked for hand calculation. Mu =
// 50 makes one reading unit worth 100 / 50 = 2 %, so R = 25 at 20 degrees passes 50 % and R = 20
// passes 40 %.
class GrainSedimentation : public GrainTest {
protected:
    GrainSedimentation()
    {
        Main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        // The join to the sieve curve depends on this type; a test that later switches to
        // an_Areometer gets the sample's own passing instead.
        Main->SetAnalysisType(an_Combined);
        // The finest sieve passes 40 %.
        FillSieving(*Main->FilterAnalysis(), {2, 0.063, 0}, {0, 60, 40}, 100);
        // The passings have to be worked out before any sedimentation result is joined to them: 60
        // of 100 stay on the 0.063 sieve, which leaves the 40 % used below.
        Main->FilterAnalysis()->RecalcFilterData();
        A = Main->AlluviumAnalysis();
        TYClass_GrainConfAreometer* h = A->Areometer();
        h->SetName(QStringLiteral("H1"));
        // Immersion depth 10 + 0.5 x (14 - 40 / 10) = 15 cm whatever the reading.
        h->SetScale(10);
        h->SetHeightBody(14);
        h->SetVolume(40);
        h->SetCrossSectionSurface(10);
        // The limits are densities. In reading units, (density - 1) x 1000, they span -5 to 30.
        h->SetHeight1(0.995);
        h->SetHeight8(1.03);
        TYClass_GrainConfDispersion* agent = A->Dispersion();
        agent->SetName(QStringLiteral("Water"));
        // Both formulas are constants, so a change of temperature acts on the results through Ct
        // alone.
        agent->SetToughness(QStringLiteral("0.0010016"));
        agent->SetDensity(QStringLiteral("0.9982"));
        A->SetGrainDensity(2.65);
        A->SetMu(50);
        A->SetMd(50);
        // A new analysis already holds a reading; removing it lets the tests count and index from
        // their own first reading.
        A->Readings()->FreeAll();
    }
    QuarvoPtr<TYClass_GrainMain> Main;
    // A points into the tree that Main holds, so it must not outlive Main.
    TYClass_GrainAlluviumAnalysis* A = nullptr;
};

TEST_F(GrainSedimentation, TemperatureCorrection)
{
    // 0.00528 x 625 - 0.78325 - 1.48845 = 1.0283 -> 1.03.
    EXPECT_DOUBLE_EQ(TYClass_GrainAlluviumAnalysis::Ct(25), 1.03);
    // 2.112 - 0.6266 - 1.48845 = -0.00305 rounds to zero, so at 20 degrees the correction drops
    // out of the tests' arithmetic.
    EXPECT_EQ(TYClass_GrainAlluviumAnalysis::Ct(20), 0);
    EXPECT_DOUBLE_EQ(TYClass_GrainAlluviumAnalysis::Ct(10), -1.27);  // -1.27375
}

TEST_F(GrainSedimentation, StokesDiameterAgreesWithFirstPrinciples)
{
    TYClass_GrainAreometer* reading = A->Readings()->AddReading(60, 25, 20);
    const double d = A->CalcDiameter(*reading);
    // 18.35 x 0.0010016 / (2.65 - 0.9982) x 15 / 60 = 0.0027817, and its square root is 0.052742.
    // The tolerance of 0.00001 just covers the distance to the expected 0.05275.
    EXPECT_NEAR(d, 0.05275, 0.00001);  // 0.052742 with the factor 18.35

    QJsonObject item{{QStringLiteral("eta"), 0.0010016},
                     {QStringLiteral("h"), 15},
                     {QStringLiteral("t"), 60},
                     {QStringLiteral("rhos"), 2.65},
                     {QStringLiteral("rhow"), 0.9982}};
    QString why;
    const QJsonObject answer = RunGrainOracle({{QStringLiteral("stokes"), QJsonArray{item}}}, why);
    // The oracle is an outside helper; if it gives no answer the rest is skipped with its reason,
    // while the check above has already run.
    if (answer.isEmpty()) GTEST_SKIP() << why.toStdString();
    const double oracle = answer[QStringLiteral("stokes")].toArray()[0].toDouble();
    EXPECT_LT(std::abs(d - oracle) / oracle, 0.0002) << d << " " << oracle;
}

TEST_F(GrainSedimentation, TheOldRangeIsResetAtTheFirstCalculation)
{
    // The hydrometer here is the analysis's own copy, and the calculation is expected to rewrite
    // that copy before it uses the range.
    A->Areometer()->SetHeight1(0);
    A->Areometer()->SetHeight8(8);
    TYClass_GrainAreometer* reading = A->Readings()->AddReading(60, 25, 20);
    EXPECT_GT(A->CalcDiameter(*reading), 0);
    EXPECT_EQ(A->Areometer()->Height1(), 0.995);
    EXPECT_EQ(A->Areometer()->Height8(), 1.03);
}

TEST_F(GrainSedimentation, JoinToTheSieveCurveAndReadingsThatKeepTheirValues)
{
    A->Readings()->AddReading(30, 25, 20);  // 50 % of the sedimentation sample
    A->Readings()->AddReading(120, 20, 20);
    TYClass_GrainAreometer* cold = A->Readings()->AddReading(600, 15, 0);
    // Marker values: R = 15 would pass 30 %, so a 7 that survives ReCalc proves that the reading
    // was left alone. The pointer is read again after the run, so taking over the results must
    // keep the reading objects alive.
    cold->SetDiameter(0.5);
    cold->SetPassPercent(7);
    A->ReCalc();
    EXPECT_TRUE(A->Problems.isEmpty());
    // EqualDin: 40 % of the finest sieve x 50 %.
    EXPECT_DOUBLE_EQ(A->ReadingAt(0)->PassPercentAll(), 20);
    EXPECT_DOUBLE_EQ(A->ReadingAt(1)->PassPercent(), 40);
    // The difference to the reading before it: 50 - 40 = 10.
    EXPECT_DOUBLE_EQ(A->ReadingAt(1)->SingleRemainderPercent(), 10);
    // Temperature 0: the old values stay.
    EXPECT_EQ(cold->Diameter(), 0.5);
    EXPECT_EQ(cold->PassPercent(), 7);

    // Without EqualDin the first reading takes the finest sieve's passing.
    A->SetEqualDin(false);
    A->ReCalc();
    EXPECT_DOUBLE_EQ(A->ReadingAt(0)->PassPercentAll(), 40);
    // The drop of 10 is scaled by the sieve's passing over the first reading's, 40 / 50, which
    // gives 40 - 8 = 32.
    EXPECT_DOUBLE_EQ(A->ReadingAt(1)->PassPercentAll(), 40 - (50 - 40) * (40.0 / 50));
    // A sieving and sedimentation on one sample: scaled by the portion.
    A->SetSingleProbe(1);
    A->ReCalc();
    EXPECT_DOUBLE_EQ(A->ReadingAt(0)->PassPercentAll(), 50);
    // The portion is 40 of 100, so 50 / 0.4 = 125; the value is not capped at 100. PassPercentAll
    // stays at the plain 50.
    EXPECT_DOUBLE_EQ(A->ReadingAt(0)->PassPercent(), 50 / (40.0 / 100));
    // Not combined: the passing is the sample's.
    Main->SetAnalysisType(an_Areometer);
    A->SetSingleProbe(0);
    A->ReCalc();
    EXPECT_DOUBLE_EQ(A->ReadingAt(0)->PassPercentAll(), 50);
}

TEST_F(GrainSedimentation, DivisionsThatCannotBeMadeGiveNoInfiniteValue)
{
    TYClass_GrainAreometer* reading = A->Readings()->AddReading(60, 25, 20);
    // A cross-section of 0.
    A->Areometer()->SetCrossSectionSurface(0);
    // The depth would need 40 / 0. The reading's own input is good, so its failure has to appear
    // in Problems.
    A->ReCalc();
    EXPECT_EQ(reading->Diameter(), 0);
    EXPECT_EQ(A->Problems.size(), 1);
    // A negative immersion depth.
    A->Areometer()->SetCrossSectionSurface(1);
    // The depth becomes 10 + 0.5 x (14 - 40 / 1) = -3 cm. One note again, not two, shows that each
    // run starts its notes afresh.
    A->ReCalc();
    EXPECT_EQ(reading->Diameter(), 0);
    EXPECT_EQ(A->Problems.size(), 1);
    // P0 = 0 without EqualDin, and a portion weight of 0 of one sample.
    A->Areometer()->SetCrossSectionSurface(10);
    // The correction cancels the reading, 25 - 25 = 0, so the first passing is 0 and cannot divide
    // the sieve's 40 %. The immersion depth does not depend on the reading here, so the diameter
    // is still found.
    A->Areometer()->SetFullKorr(-25);
    A->SetEqualDin(false);
    A->ReCalc();
    EXPECT_GT(reading->Diameter(), 0);
    EXPECT_TRUE(std::isnan(reading->PassPercentAll()));
    A->Areometer()->SetFullKorr(0);
    A->SetSingleProbe(1);
    // A portion of 0 makes the divisor of PassPercent 0; the result must be NaN and not infinity.
    Main->FilterAnalysis()->SetPortionWeight(0);
    A->ReCalc();
    EXPECT_TRUE(std::isnan(reading->PassPercent()));
    EXPECT_FALSE(A->Problems.isEmpty());
    for (double v : {reading->Diameter(), reading->PassPercentAll()})
        EXPECT_FALSE(std::isinf(v));
}

TEST_F(GrainSedimentation, AnInvalidRangeLeavesEveryReadingAsItWas)
{
    A->Readings()->AddReading(30, 25, 20);
    A->Readings()->AddReading(120, 20, 20);
    // Recognisable old values: if a run wrote its results back one by one before the error, these
    // would be lost.
    A->ReadingAt(0)->SetDiameter(9);
    A->ReadingAt(1)->SetDiameter(8);
    A->Areometer()->SetHeight1(1.03);
    A->Areometer()->SetHeight8(0.995);
    EXPECT_THROW(A->ReCalc(), EQuarvoError);
    EXPECT_EQ(A->ReadingAt(0)->Diameter(), 9);
    EXPECT_EQ(A->ReadingAt(1)->Diameter(), 8);
    // Not ready (no grain density): nothing is computed, nothing raised.
    A->SetGrainDensity(0);
    // The range is still reversed, so the missing exception shows that readiness is tested before
    // the range.
    EXPECT_NO_THROW(A->ReCalc());
}

TEST_F(GrainSedimentation, ReadingsAreClampedToTheRange)
{
    struct TCase {
        double Height1, Height8, R, Clamped;
        bool Inside;
    };
    // A limit of 1.03 stands for (1.03 - 1) x 1000 = 30. The 0/8 pair is replaced before clamping,
    // so 31 becomes 30, and the -5/30 pair is taken as reading units already.
    for (const TCase& c : {TCase{0.995, 1.03, 20, 20, true}, TCase{0.995, 1.03, 40, 30, false},
                           TCase{0.995, 1.03, -10, -5, false}, TCase{0, 8, 31, 30, false},
                           TCase{-5, 30, 35, 30, false}, TCase{-5, 30, 10, 10, true}}) {
        A->Areometer()->SetHeight1(c.Height1);
        A->Areometer()->SetHeight8(c.Height8);
        TYClass_GrainAreometer* reading = A->Readings()->AddReading(60, c.R, 20);
        EXPECT_EQ(A->CheckinputAreometerReading(*reading), c.Inside) << c.R;
        // Limits derived from densities are not exact in binary, hence a tolerance in place of
        // equality.
        EXPECT_NEAR(reading->R(), c.Clamped, 1e-9) << c.R;
        // The density has to follow the clamped reading, not the one first entered.
        EXPECT_NEAR(reading->FRho, (reading->R() + 1000) / 1000, 1e-9);
    }
}

TEST_F(GrainSedimentation, ValidationAndTimes)
{
    A->Readings()->AddReading(30, 25, 20);
    A->Readings()->AddReading(60, 25, 20);  // equal readings are valid
    TTY_ValidInfo info;
    EXPECT_TRUE(A->ClassIsValid(nullptr, info));
    A->ReadingAt(1)->SetR(26);
    EXPECT_FALSE(A->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5332);
    A->ReadingAt(1)->SetR(20);
    // Equal times are refused although equal readings are accepted. R was put back to 20 first, so
    // the falling-readings check cannot be the cause.
    A->ReadingAt(1)->SetTimeD(A->ReadingAt(0)->TimeD());
    EXPECT_FALSE(A->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5331);
    // From here each new fault belongs to an earlier check while the later faults stay in place,
    // so the reported number also proves the order of the checks.
    A->SetMd(-1);
    EXPECT_FALSE(A->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5430);
    A->SetGrainDensity(0);
    EXPECT_FALSE(A->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5333);
    A->Dispersion()->SetName(QString());
    EXPECT_FALSE(A->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5465);
    // A Koehn analysis and a sieving are not checked here.
    Main->SetKoehn(1);
    EXPECT_TRUE(A->ClassIsValid(nullptr, info));

    // Times: Time = TimeD + StartTime; readings at time 0 are removed.
    A->SetStartTime(45000.5);
    A->ReCalcTime();
    EXPECT_DOUBLE_EQ(A->ReadingAt(0)->Time(), 45000.5 + 30 / 86400.0);
    // Added after ReCalcTime, this reading has an elapsed time but its Time is still 0, so it is
    // the one removed and two of three remain.
    A->Readings()->AddReading(90, 10, 20);
    A->Readings()->RemoveNullAremoeters();
    EXPECT_EQ(A->ReadingCount(), 2);
}

TEST_F(GrainSedimentation, ANewAnalysisTakesTheDefaultReadingTimes)
{
    // Without a configuration file: one empty reading, the start time now
    // without its seconds.
    auto fresh = TY_Quarvo::CreateRoot<TYClass_GrainAlluviumAnalysis>();
    EXPECT_EQ(fresh->ReadingCount(), 1);
    // The start time is in days; times 1440 it gives minutes, which must be whole.
    EXPECT_DOUBLE_EQ(fresh->StartTime() * 1440, std::round(fresh->StartTime() * 1440));
    // The defaults are read while an analysis is being created, so the configuration has to be
    // complete before timed exists.
    TYClass_GrainConfiguration* config = QuarvoGrainConfiguration();
    config->LoadedFromFile = true;
    auto* set = config->AreometerDefaultTimesSets()
                    ->AddClassToCollection<TYClass_GrainConfAreometerDefaultTimesSet>();
    set->GrainConfAreometerDefaultTimes()->FreeAll();
    // The arguments are days, hours, minutes and seconds: 0, 0, 2, 0 gives 120 seconds and 1, 0,
    // 0, 0 gives one day.
    set->GrainConfAreometerDefaultTimes()->AddTime(0, 0, 0, 30);
    set->GrainConfAreometerDefaultTimes()->AddTime(0, 0, 2, 0);
    set->GrainConfAreometerDefaultTimes()->AddTime(1, 0, 0, 0);
    config->AreometerDefaultTimesSets()->SetDefaultSet(0);
    auto timed = TY_Quarvo::CreateRoot<TYClass_GrainAlluviumAnalysis>();
    ASSERT_EQ(timed->ReadingCount(), 3);
    EXPECT_DOUBLE_EQ(timed->ReadingAt(1)->Seconds(), 120);
    EXPECT_DOUBLE_EQ(timed->ReadingAt(2)->Time(), timed->StartTime() + 1);
}

TEST_F(GrainSedimentation, DispersingAgentFormulas)
{
    // The agent has to sit inside a configuration, or its formulas would not be checked.
    auto config = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    auto* agent = config->Dispersions()->AddClassToCollection<TYClass_GrainConfDispersion>();
    agent->SetName(QStringLiteral("Water"));
    // The Vogel form of water in Pa s: 1.002 mPa s at 20 degrees C.
    agent->SetToughness(QStringLiteral("0.00002414*10^(247.8/($t$+273.15-140))"));
    agent->SetDensity(QStringLiteral("0.99823"));
    TTY_ValidInfo info;
    EXPECT_TRUE(agent->ClassIsValid(nullptr, info));
    EXPECT_TRUE(info.ErrorExtInfo.isEmpty());
    double eta = 0;
    ASSERT_TRUE(TYClass_GrainConfDispersion::EvaluateAt(agent->Toughness(), 20, eta));
    // 247.8 / 153.15 = 1.618, and 0.00002414 x 10^1.618 is about 0.001002. The placeholder is
    // written in lower case here and in upper case below; both must work.
    EXPECT_NEAR(eta, 1.002e-3, 0.002e-3);
    // The same in mPa s is valid, with the warning.
    agent->SetToughness(QStringLiteral("0.02414*10^(247.8/($T$+273.15-140))"));
    TTY_ValidInfo warned;
    EXPECT_TRUE(agent->ClassIsValid(nullptr, warned));
    EXPECT_FALSE(warned.ErrorExtInfo.isEmpty());
    agent->SetToughness(QStringLiteral("1+"));
    EXPECT_FALSE(agent->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5466);
    // The viscosity is made valid again so that the density formula is the one that fails.
    agent->SetToughness(QStringLiteral("0.001"));
    agent->SetDensity(QStringLiteral("$T$/"));
    EXPECT_FALSE(agent->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5467);
    // Outside a configuration an analysis's copy is not checked.
    EXPECT_TRUE(A->Dispersion()->ClassIsValid(nullptr, info));
}

TEST_F(GrainSedimentation, TheEditingGridRowOfAReading)
{
    A->SetStartTime(45000.5);
    A->Areometer()->SetFullKorr(0.5);
    TYClass_GrainAreometer* reading = A->Readings()->AddReading(90, 25, 25);
    // Column 0 shows Time, which AddReading leaves unset, so the times are filled before the row
    // is built.
    A->ReCalcTime();
    A->ReCalc();
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The row uses columns 0 to 10, so eleven fields must exist before it is appended.
    for (int f = 0; f < 11; ++f)
        table->FieldDefs()->AddField(QStringLiteral("F%1").arg(f), QStringLiteral("C"), 30, 0);
    TYClass_Record* row = table->AppendRecord();
    A->CollectionItemToRecord(*reading, *row);
    EXPECT_EQ(row->GetValue(1), QStringLiteral("90"));
    EXPECT_EQ(row->GetValueReal(2), 1.025);
    EXPECT_EQ(row->GetValueReal(4), 25.5);
    EXPECT_EQ(row->GetValueReal(7), 1.03);
    // 25 + 0.5 + 1.03 = 26.53, the fully corrected reading; at 2 % per unit it passes 53.06 %.
    EXPECT_EQ(row->GetValueReal(8), 26.53);
    EXPECT_NEAR(row->GetValueReal(9), 100 / 50.0 * 26.53, 1e-9);
    EXPECT_NEAR(row->GetValueReal(5), reading->Diameter(), 1e-9);
}

}  // namespace
