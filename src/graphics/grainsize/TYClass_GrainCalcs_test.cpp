// The characteristic values of a grading curve: the number texts, the
// minute, d-values against hand arithmetic and the numpy oracle, U, C and
// kf with their ranges, the grain index, the soil name and the DIN 18196
// group in both boundary modes.
#include "graphics/grainsize/TYClass_GrainCalcs.h"

#include "graphics/basic/TYClass_PolyPoints.h"

#include "graphics/grainsize/GrainOracle_test.h"
#include "graphics/grainsize/GrainTestSupport_test.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

using Curve = std::initializer_list<std::pair<double, double>>;

class GrainCurve : public GrainTest {
protected:
    GrainCurve() { Calcs = TY_Quarvo::CreateRoot<TYClass_GrainCalcs>(); }
    QuarvoPtr<TYClass_GrainCalcs> Calcs;
};

TEST(GrainNumbers, TextsRoundTiesAwayFromZero)
{
    struct TCase {
        const char* Pattern;
        double Value;
        const char* Text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TCase& c :
         {TCase{"0.00", 0.125, "0.13"}, TCase{"0.00", 2.675, "2.68"}, TCase{"0.00", -0.001, "0.00"},
          TCase{"0.0000", 4.0, "4.0000"}, TCase{"0.0000", 0.22812, "0.2281"}, TCase{"0.##", 2.5, "2.5"},
          TCase{"0.##", 10, "10"}, TCase{"0.##", 1.005, "1.01"}, TCase{"0.##", 0, "0"},
          TCase{"0.000E-00", 4.64e-4, "4.640E-04"}, TCase{"0.000E-00", 3.6e-4, "3.600E-04"},
          TCase{"0.000E-00", 1250, "1.250E03"}, TCase{"0.000E-00", 9.9996e-5, "1.000E-04"},
          TCase{"0.000E-00", -2.5e-7, "-2.500E-07"}, TCase{"0.000E-00", 1.0005e-3, "1.001E-03"},
          TCase{"0.00", nan, ""}})
        EXPECT_EQ(GrainFormatFloat(QLatin1String(c.Pattern), c.Value), QLatin1String(c.Text))
            << c.Pattern << " " << c.Value;
}

TEST(GrainNumbers, TimesAreCutToTheMinuteWithoutLosingOne)
{
    // 10:15:59 becomes 10:15:00.
    const double t = 45000 + (10 * 3600 + 15 * 60 + 59) / 86400.0;
    EXPECT_DOUBLE_EQ(GrainTruncateToMinute(t), 45000 + (10 * 60 + 15) / 1440.0);
    // Every exact minute of the date 45000 stays itself (in double, value x
    // 1440 truncated loses a minute for many of them).
    for (int minute = 0; minute < 1440; ++minute) {
        const double exact = 45000 + minute / 1440.0;
        const qint64 kept = std::llround((GrainTruncateToMinute(exact) - 45000) * 1440);
        ASSERT_EQ(kept, minute) << minute;
    }
}

TEST_F(GrainCurve, WorkedValuesOfUHazenAndBothBeyerForms)
{
    FillCurve(*Calcs, {{0.1, 0}, {0.2, 10}, {0.8, 60}, {2, 100}});
    Calcs->CalculateGrainParams();
    EXPECT_EQ(Calcs->m_U, QStringLiteral("4.0000"));
    EXPECT_EQ(Calcs->m_d10, QStringLiteral("0.2000"));
    EXPECT_EQ(Calcs->m_d60, QStringLiteral("0.8000"));
    EXPECT_EQ(Calcs->m_Hazen, QStringLiteral("4.640E-04"));
    EXPECT_EQ(Calcs->m_Beyer, QStringLiteral("3.600E-04"));
    // (2.68 / 7.4 + 0.55) x 0.04 cm/s = 3.649E-02 cm/s, written in m/s.
    EXPECT_EQ(Calcs->m_BeyerLagerung, QStringLiteral("3.649E-04"));
    EXPECT_EQ(Calcs->CalcFg(), 9);

    // U exactly 5 is still Hazen's (0.0116); U exactly 2.9 Beyer's 0.01.
    FillCurve(*Calcs, {{0.1, 0}, {0.2, 10}, {1.0, 60}, {2, 100}});
    EXPECT_EQ(Calcs->CalcKfHazen(), GrainFormatFloat(QStringLiteral("0.000E-00"), 0.0116 * 0.04));
    EXPECT_EQ(Calcs->CalcFg(), 10);
    FillCurve(*Calcs, {{0.1, 0}, {0.2, 10}, {0.58, 60}, {2, 100}});
    EXPECT_EQ(Calcs->CalcKfBeyer(), QStringLiteral("4.000E-04"));
    EXPECT_EQ(Calcs->CalcKfHazen(), GrainFormatFloat(QStringLiteral("0.000E-00"), 0.0139 * 0.04));

    // Seelheim from d50, USBR from d20 of a fine curve (d10 <= 0.06, d20 <= 0.11).
    FillCurve(*Calcs, {{0.01, 0}, {0.05, 10}, {0.1, 20}, {0.4, 50}, {2, 100}});
    Calcs->CalculateGrainParams();
    EXPECT_EQ(Calcs->m_Seelheim, GrainFormatFloat(QStringLiteral("0.000E-00"), 0.00357 * 0.16));
    EXPECT_EQ(Calcs->m_USBR, QStringLiteral("1.804E-05"));  // 0.0036 x 0.1^2.3
    EXPECT_EQ(Calcs->m_Hazen, QStringLiteral("U>5"));
    EXPECT_EQ(Calcs->m_Beyer, QStringLiteral("D10<0,06"));
    FillCurve(*Calcs, {{0.1, 0}, {0.2, 10}, {0.8, 60}, {2, 100}});
    Calcs->CalculateGrainParams();
    EXPECT_TRUE(Calcs->m_USBR.isEmpty());

    // A curve that starts at 15 %: no d10, so no U and C; "U=0".
    FillCurve(*Calcs, {{0.063, 15}, {2, 80}, {63, 100}});
    Calcs->m_d10 = QStringLiteral("old");
    Calcs->CalculateGrainParams();
    EXPECT_TRUE(Calcs->m_U.isEmpty());
    EXPECT_TRUE(Calcs->m_C.isEmpty());
    EXPECT_EQ(Calcs->m_Hazen, QStringLiteral("U=0"));
    EXPECT_EQ(Calcs->m_Beyer, QStringLiteral("U=0"));
    EXPECT_EQ(Calcs->m_d10, QStringLiteral("0.0000"));
    // An empty curve: empty texts, the d-value texts as they were, all 0.
    Calcs->ClearValues();
    Calcs->m_d10 = QStringLiteral("kept");
    Calcs->CalculateGrainParams();
    EXPECT_EQ(Calcs->m_d10, QStringLiteral("kept"));
    EXPECT_TRUE(Calcs->m_Hazen.isEmpty());
    EXPECT_TRUE(Calcs->m_KeyNumber.isEmpty());
    EXPECT_EQ(Calcs->GetValueX(50), 0);
    EXPECT_EQ(Calcs->CalcDIN18196(20, 40), QString());
}

TEST_F(GrainCurve, ThePublishedSievingAgreesWithHandArithmeticAndTheOracle)
{
    auto main = PublishedSieving();
    main->GetMessVals(nullptr, true);
    TYClass_GrainCalcs* calcs = main->GrainCalcs();
    calcs->CalculateGrainParams();
    // By hand from the rounded percentages: d10 = 0.125 + (10 - 2.2) / (11.7
    // - 2.2) x 0.125 = 0.2276; the exact percentages give 0.2281.
    EXPECT_NEAR(calcs->D(10), 0.125 + (10 - 2.2) / (11.7 - 2.2) * 0.125, 0.001);
    EXPECT_EQ(calcs->m_d10, QStringLiteral("0.2281"));
    EXPECT_EQ(calcs->m_d30, QStringLiteral("0.4986"));
    EXPECT_EQ(calcs->m_d60, QStringLiteral("1.5927"));
    EXPECT_EQ(GrainFormatFloat(QStringLiteral("0.00"), calcs->CalcU()), QStringLiteral("6.98"));
    EXPECT_EQ(GrainFormatFloat(QStringLiteral("0.000"), calcs->CalcC()), QStringLiteral("0.684"));
    EXPECT_EQ(calcs->m_Hazen, QStringLiteral("U>5"));
    EXPECT_EQ(calcs->m_Beyer, QStringLiteral("4.163E-04"));
    EXPECT_EQ(calcs->m_KeyNumber, QStringLiteral("01621"));
    EXPECT_EQ(calcs->CalcDIN18196(0, 0), QStringLiteral("SI"));

    QJsonObject sieving;
    sieving[QStringLiteral("diameters")] =
        QJsonArray{63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.4, 0.25, 0.125, 0.063, 0};
    sieving[QStringLiteral("residues")] =
        QJsonArray{0, 293, 307, 484, 766, 1311, 1569, 1912, 588, 1163, 897, 180, 30};
    sieving[QStringLiteral("dry")] = 9500;
    QString why;
    const QJsonObject answer = RunGrainOracle({{QStringLiteral("sieving"), sieving}}, why);
    if (answer.isEmpty()) GTEST_SKIP() << why.toStdString();
    const QJsonObject oracle = answer[QStringLiteral("sieving")].toObject();
    const QJsonArray passing = oracle[QStringLiteral("passing")].toArray();
    for (int i = 0; i < passing.size(); ++i)
        EXPECT_NEAR(main->FilterAnalysis()->FilterAt(i)->PassPercent(), passing[i].toDouble(), 1e-9) << i;
    for (const char* n : {"d10", "d30", "d50", "d60", "d90"})
        EXPECT_NEAR(calcs->D(QString::fromLatin1(n).mid(1).toDouble()), oracle[QLatin1String(n)].toDouble(),
                    2e-6)
            << n;
    EXPECT_NEAR(calcs->CalcU(), oracle[QStringLiteral("U")].toDouble(), 1e-4);
    EXPECT_NEAR(calcs->CalcC(), oracle[QStringLiteral("C")].toDouble(), 1e-4);
}

TEST_F(GrainCurve, ACurveThatStepsBackIsReadOnItsLastSegment)
{
    // A combined curve: hydrometer points up to 0.09 mm, then the sieves
    // from 0.063 mm: the reading takes the later (sieve) part.
    FillCurve(*Calcs, {{0.002, 5}, {0.02, 20}, {0.09, 40}, {0.063, 30}, {0.125, 45}, {2, 100}});
    EXPECT_NEAR(Calcs->GetValueY(0.08), 30 + (0.08 - 0.063) / (0.125 - 0.063) * 15, 1e-6);
    EXPECT_NEAR(Calcs->GetValueY(0.01), 5 + (0.01 - 0.002) / 0.018 * 15, 1e-6);
    // Beyond either end: 0.
    EXPECT_EQ(Calcs->GetValueY(3), 0);
    EXPECT_EQ(Calcs->GetValueY(0.001), 0);
    // Equal neighbours are raised by one unit of 10^-6 before the search.
    FillCurve(*Calcs, {{0.1, 10}, {0.1, 20}, {0.3, 40}});
    EXPECT_NEAR(Calcs->GetValueX(30), 0.2, 1e-6);
    // Scaling: more than 6 decimals is not supported and reads nothing.
    EXPECT_TRUE(TYClass_GrainCalcs::BuildScaledCurve({{1, 1}}, 7).empty());
    const auto scaled = TYClass_GrainCalcs::BuildScaledCurve({{2147.5, 100}}, 6);
    ASSERT_EQ(scaled.size(), 1U);
    EXPECT_EQ(scaled[0].X, 2147500000LL);  // beyond 32 bits: held in 64
    // A spline reading goes to the point list's spline.
    auto setup = TY_Quarvo::CreateRoot<TYClass_GrainChartSetup>();
    setup->PolyCurve()->SetPolyCurveType(typdt_spline);
    FillCurve(*Calcs, {{0.1, 10}, {0.2, 20}, {0.4, 40}, {0.8, 60}});
    Calcs->UseSetup(setup.get());
    EXPECT_GT(Calcs->GetValueX(30), 0.2);
    EXPECT_LT(Calcs->GetValueX(30), 0.4);
}

TEST_F(GrainCurve, GrainIndexAndSoilName)
{
    FillCurve(*Calcs, {{0.063, 0}, {2, 100}, {63, 100}});
    EXPECT_EQ(Calcs->CalcKeyNumber(), QStringLiteral("001000"));

    auto rule = TY_Quarvo::CreateRoot<TYClass_GrainConfIdent>();
    TYClass_GrainConfIdentRanges* ranges = rule->GrainConfIdentRanges();
    ranges->FreeAll();
    ranges->AddRange(0, 0.002, QStringLiteral("T"));
    ranges->AddRange(0.002, 0.063, QStringLiteral("U"));
    ranges->AddRange(0.063, 2, QStringLiteral("S"));
    ranges->AddRange(2, 63, QStringLiteral("G"));
    rule->SetLowerValue(15);
    rule->SetLowerSign(QStringLiteral("'"));
    // Sand 60, silt 25, gravel 12, clay 3: the smallest is never named.
    FillCurve(*Calcs, {{0.001, 0}, {0.002, 3}, {0.063, 28}, {2, 88}, {63, 100}});
    EXPECT_EQ(Calcs->CalcKeyName(*rule), QStringLiteral("S(60%),u(25%),g'(12%)"));
    // Equal shares keep the rule's order.
    FillCurve(*Calcs, {{0.001, 0}, {0.002, 0}, {0.063, 50}, {2, 100}, {63, 100}});
    EXPECT_EQ(Calcs->CalcKeyName(*rule), QStringLiteral("U(50%),s(50%)"));
}

// Every row where the standard's table and the older boundaries differ,
// and the rows around them.
TEST_F(GrainCurve, DIN18196BoundariesInBothModes)
{
    struct TCase {
        const char* Name;
        std::vector<std::pair<double, double>> Points;
        double WL, WP;
        const char* Standard;
        const char* Old;
    };
    using P = std::vector<std::pair<double, double>>;
    auto coarse = [](double AF) {
        return P{{0.063, AF}, {0.1, 10}, {0.4, 30}, {0.8, 60}, {2, 70}, {63, 100}};
    };
    auto gravel = [](double AP2) {
        return P{{0.063, 4.9}, {0.1, 10}, {0.25, 30}, {0.5, 50}, {2, AP2}, {63, 100}};
    };
    const P fine{{0.002, 20}, {0.063, 50}, {2, 90}, {63, 100}};
    const P mixed20{{0.002, 5}, {0.063, 20}, {2, 90}, {63, 100}};
    const std::vector<TCase> cases{
        {"F 4.9", coarse(4.9), 0, 0, "SW", "SW"},
        {"F 5.0", coarse(5.0), 0, 0, "SW", "S U oder T"},
        {"F 5.1", coarse(5.1), 0, 0, "S U oder T", "S U oder T"},
        {"F 5.1 silty", coarse(5.1), 25, 22, "SU", "S U oder T"},
        {"F 20 clayey", mixed20, 40, 20, "ST*", "S U* oder T*"},
        {"40 % above 2 mm", gravel(60), 0, 0, "SI", "GI"},
        {"41 % above 2 mm", gravel(59), 0, 0, "GI", "GI"},
        {"gravel", P{{0.063, 2}, {0.2, 10}, {1, 30}, {3.2, 60}, {63, 100}}, 0, 0, "GW", "GW"},
        {"wL 35 above", fine, 35, 20, "TL", "TM"},
        {"wL 36 above", fine, 36, 20, "TM", "TM"},
        {"wL 50 above", fine, 50, 20, "TM", "TM"},
        {"wL 51 above", fine, 51, 20, "TA", "TA"},
        {"wL 40 above", fine, 40, 20, "TM", "TM"},
        {"wL 35 below", fine, 35, 30, "UL", "UM"},
        {"wL 36 below", fine, 36, 30, "UM", "UM"},
        {"wL 45 below", fine, 45, 30, "UM", "OU"},
        {"wL 50 below", fine, 50, 40, "UM", "OU"},
        {"wL 51 below", fine, 51, 45, "UA", "UA"},
        {"wL 60 below", fine, 60, 40, "UA", "OT"},
        {"between U and T", fine, 20, 15, "", ""},
        {"no wL", fine, 0, 20, "", ""},
        // The curve ends at 0.125 mm: 12 % in the pan is no coarse soil, 3 % is.
        {"above 0.063, 12 %", P{{0.125, 12}, {0.25, 30}, {1, 60}, {4, 100}}, 0, 0, "", ""},
        {"above 0.063, 3 %", P{{0.125, 3}, {0.25, 10}, {1, 60}, {4, 100}}, 0, 0, "SE", "SE"},
    };
    for (const TCase& c : cases) {
        Calcs->ClearValues();
        for (const auto& [d, p] : c.Points)
            Calcs->AddValue(d, p);
        EXPECT_EQ(Calcs->CalcDIN18196(c.WP, c.WL, TGrainDINBoundaries::Standard), QLatin1String(c.Standard))
            << c.Name;
        EXPECT_EQ(Calcs->CalcDIN18196(c.WP, c.WL, TGrainDINBoundaries::Old), QLatin1String(c.Old)) << c.Name;
    }
    // The configuration chooses; the standard's table by default.
    Calcs->ClearValues();
    for (const auto& [d, p] : coarse(5.0))
        Calcs->AddValue(d, p);
    EXPECT_EQ(Calcs->CalcDIN18196(0, 0), QStringLiteral("SW"));
    QuarvoGrainConfiguration()->DIN18196OldBoundaries = true;
    EXPECT_EQ(Calcs->CalcDIN18196(0, 0), QStringLiteral("S U oder T"));
}

}  // namespace
