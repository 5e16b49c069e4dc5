// The sieve analysis: cumulative and single percentages, the largest grain
// on every walk, a dry weight of 0, the pre-sieving scale, the published
// 13-sieve evaluation, Dg with its sieve-series question, and validation.
#include "graphics/grainsize/TYClass_GrainFilterAnalysis.h"

#include "core/TY_ValidInfo.h"
#include "graphics/grainsize/GrainTestSupport_test.h"

#include <cmath>
#include <limits>

namespace {

class GrainSieving : public GrainTest {
protected:
    GrainSieving()
    {
        Main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
        Main->SetAnalysisType(an_Filter);
        Sieving = Main->FilterAnalysis();
    }
    std::vector<double> Column(double (TYClass_GrainFilter::*AGetter)() const) const
    {
        std::vector<double> values;
        for (int i = 0; i < Sieving->FilterCount(); ++i)
            values.push_back((Sieving->FilterAt(i)->*AGetter)());
        return values;
    }
    QuarvoPtr<TYClass_GrainMain> Main;
    TYClass_GrainFilterAnalysis* Sieving = nullptr;
};

TEST_F(GrainSieving, PercentagesLargestGrainAndPortionWeight)
{
    FillSieving(*Sieving, {63, 31.5, 16, 8, 0}, {0, 0, 10, 40, 50}, 100);
    Sieving->RecalcFilterData();
    EXPECT_EQ(Column(&TYClass_GrainFilter::PassPercent), (std::vector<double>{100, 100, 90, 50, 0}));
    EXPECT_EQ(Column(&TYClass_GrainFilter::SingleRemainderPercent), (std::vector<double>{0, 0, 10, 40, 50}));
    EXPECT_EQ(Column(&TYClass_GrainFilter::PassPercentAll), (std::vector<double>{100, 100, 90, 50, 0}));
    EXPECT_EQ(Sieving->LargestGrain(), 31.5);
    EXPECT_EQ(Sieving->Remainder(), 100);
    // Net weight equal to the dry weight: the portion weight is the pan's mass.
    EXPECT_EQ(Sieving->PortionWeight(), 50);

    // New masses in which every sieve retains something: the largest grain
    // of the earlier walk must not survive.
    FillSieving(*Sieving, {63, 31.5, 16, 8, 0}, {5, 5, 10, 30, 50}, 100);
    Sieving->RecalcFilterData();
    EXPECT_EQ(Sieving->LargestGrain(), 10000);

    // A dry weight of 0 gives 0 percentages everywhere, never old values.
    Sieving->SetProbeWeight(0);
    Sieving->RecalcFilterData();
    for (int i = 0; i < Sieving->FilterCount(); ++i) {
        const TYClass_GrainFilter* f = Sieving->FilterAt(i);
        EXPECT_EQ(f->PassPercent(), 0) << i;
        EXPECT_EQ(f->SingleRemainderPercent(), 0) << i;
        EXPECT_EQ(f->PassPercentAll(), 0) << i;
    }
    // A set of only the pan computes nothing.
    FillSieving(*Sieving, {0}, {10}, 10);
    Sieving->FilterAt(0)->SetPassPercent(-1);
    Sieving->RecalcFilterData();
    EXPECT_EQ(Sieving->FilterAt(0)->PassPercent(), -1);
}

TEST_F(GrainSieving, ThePublishedEvaluationGivesThePublishedPassing)
{
    auto main = PublishedSieving();
    const TYClass_GrainFilterAnalysis* sieving = main->FilterAnalysis();
    const double published[] = {100, 96.9, 93.7, 88.6, 80.5, 66.7, 50.2, 30.1, 23.9, 11.7, 2.2, 0.3, 0};
    ASSERT_EQ(sieving->FilterCount(), 13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(std::round(sieving->FilterAt(i)->PassPercent() * 10) / 10, published[i]) << i;
    EXPECT_EQ(sieving->LargestGrain(), 63);
}

TEST_F(GrainSieving, PreSievingScalesTheMainSieving)
{
    Main->SetPreSieve(true);
    TYClass_GrainFilterAnalysis* pre = Main->PreFilterAnalysis();
    FillSieving(*pre, {63, 2, 0}, {30, 50, 20}, 100);
    FillSieving(*Sieving, {1, 0.5, 0}, {0, 10, 10}, 20);
    // The pre-sieving recomputes the main sieving after itself.
    pre->RecalcFilterData();
    EXPECT_EQ(pre->PortionWeight(), 20);
    EXPECT_TRUE(pre->IsPreSieveAnalysis());
    EXPECT_FALSE(Sieving->IsPreSieveAnalysis());
    EXPECT_EQ(Sieving->FilterAt(1)->PassPercent(), 50);
    EXPECT_EQ(Sieving->FilterAt(1)->PassPercentAll(), 10);
    EXPECT_EQ(Sieving->FilterAt(0)->PassPercentAll(), 20);
    // The pre-sieving itself is not scaled.
    EXPECT_EQ(pre->FilterAt(0)->PassPercentAll(), 70);
}

TEST_F(GrainSieving, DgTakesTheFinerOfEqualPairsAndAsksForOddSeries)
{
    int asked = 0;
    auto yes = [&](const QString&, const QString& AMessage) {
        ++asked;
        EXPECT_EQ(AMessage, GetResString(5682));
        return true;
    };
    auto no = [&](const QString&, const QString&) {
        ++asked;
        return false;
    };
    // 8/4/2/1 and the pan: the fractions 4-2 and 2-1 are equal (30 each).
    FillSieving(*Sieving, {8, 4, 2, 1, 0}, {0, 20, 30, 30, 20}, 100);
    EXPECT_EQ(Sieving->CalcDg(yes), 1.5);
    EXPECT_EQ(asked, 0);
    // The standard series with its two exceptions asks nothing.
    FillSieving(*Sieving, {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0},
                {0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 5}, 100);
    EXPECT_GT(Sieving->CalcDg(no), 0);
    EXPECT_EQ(asked, 0);
    // 0.5/0.4 is no doubling: No gives 0, Yes computes Dg all the same.
    auto published = PublishedSieving();
    EXPECT_EQ(published->FilterAnalysis()->CalcDg(no), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(published->FilterAnalysis()->CalcDg(yes), 0.75);  // the 1-0.5 fraction, 20.1 %
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(published->FilterAnalysis()->CalcDg(), 0);  // no policy answers No

    struct TPair {
        double A, B;
        bool Series;
    };
    for (const TPair& p : {TPair{31.5, 16, true}, TPair{0.125, 0.063, true}, TPair{2, 1, true},
                           TPair{0.5, 0.4, false}, TPair{4, 1, false}, TPair{1, 0, false}})
        EXPECT_EQ(TYClass_GrainFilterAnalysis::IsSieveSeriesPair(p.A, p.B), p.Series) << p.A << "/" << p.B;
}

TEST_F(GrainSieving, ValidationOfASievingWithPreSieving)
{
    TTY_ValidInfo info;
    // Without pre-sieving the sums are not checked, the masses are.
    FillSieving(*Sieving, {2, 1, 0}, {30, 10, 20}, 50);
    EXPECT_TRUE(Sieving->ClassIsValid(nullptr, info));
    Main->SetAnalysisType(an_Combined);
    Sieving->FilterAt(1)->SetRemainder(-1);
    EXPECT_FALSE(Sieving->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5354);
    Sieving->FilterAt(1)->SetRemainder(10);
    Sieving->SetProbeWeight(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(Sieving->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5353);
    Sieving->SetProbeWeight(50);
    Main->SetAnalysisType(an_Filter);
    Main->SetPreSieve(true);
    Sieving->Filters()->FreeAll();
    EXPECT_FALSE(Sieving->ClassIsValid(nullptr, info));
    EXPECT_EQ(info.ErrorNumber, 5367);

    struct TCase {
        std::vector<double> Residues;
        double NetWeight;
        int Message;  // 0: valid
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TCase& c :
         {TCase{{10, 20, 30}, 60, 0}, TCase{{10, 20, 30}, 59, 5353}, TCase{{10, -5, 30}, 60, 5354},
          TCase{{10, nan, 30}, 60, 5354}, TCase{{10, 0, 0}, 60, 0}}) {
        Sieving->Filters()->FreeAll();
        double d = 4;
        for (double r : c.Residues)
            Sieving->Filters()->AddFilter(d /= 2, r);
        Sieving->SetNetWeight(c.NetWeight);
        Sieving->SetProbeWeight(c.NetWeight);
        Sieving->RecalcFilterData();
        TTY_ValidInfo check;
        EXPECT_EQ(Sieving->ClassIsValid(nullptr, check), c.Message == 0) << c.NetWeight;
        if (c.Message) EXPECT_EQ(check.ErrorNumber, c.Message);
    }
}

TEST_F(GrainSieving, KoehnPercentagesReferToItsOwnWeight)
{
    TYClass_GrainKoehnAnalysis* koehn = Main->KoehnAnalysis();
    EXPECT_EQ(koehn->KoehnPercent(), 1);
    koehn->Filters()->AddFilter(0.063, 0);
    koehn->Filters()->AddFilter(0.02, 10);
    koehn->Filters()->AddFilter(0, 30);
    koehn->SetNetWeight(40);
    koehn->Recalc();
    EXPECT_EQ(koehn->FilterAt(0)->PassPercent(), 100);
    EXPECT_EQ(koehn->FilterAt(1)->PassPercent(), 75);
    EXPECT_EQ(koehn->FilterAt(1)->SingleRemainderPercent(), 25);
    EXPECT_EQ(koehn->FilterAt(1)->PassPercentAll(), 75);
    koehn->SetNetWeight(0);
    koehn->Recalc();
    EXPECT_EQ(koehn->FilterAt(1)->PassPercent(), 0);
}

}  // namespace
