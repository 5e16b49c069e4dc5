// Reference values from published tables and hand evaluation of the Annex
// D formulas (the bearing factors as tabulated to two decimals, Newmark's
// table of corner influence factors), not from this code.
#include "geotech/kernel/engine/Quarvo_GeotechMethods.h"

#include <gtest/gtest.h>

using namespace GeotechMethods;

TEST(GeotechMethods, BearingFactorsMatchThePublishedTable)
{
    struct Row {
        double Phi, Nq, Nc, Ngamma;
    };
    const Row rows[] = {{20, 6.40, 14.83, 3.93},
                        {25, 10.66, 20.72, 9.01},
                        {30, 18.40, 30.14, 20.09},
                        {35, 33.30, 46.12, 45.23},
                        {40, 64.20, 75.31, 106.05}};
    for (const Row& r : rows) {
        const TBearingFactors f = BearingFactors(r.Phi);
        EXPECT_NEAR(f.Nq, r.Nq, 0.01) << r.Phi;
        EXPECT_NEAR(f.Nc, r.Nc, 0.01) << r.Phi;
        EXPECT_NEAR(f.Ngamma, r.Ngamma, 0.01) << r.Phi;
    }
    // The frictionless limit: N_q = 1, N_γ = 0, N_c = π + 2 instead of 0/0.
    const TBearingFactors zero = BearingFactors(0);
    EXPECT_DOUBLE_EQ(zero.Nq, 1);
    EXPECT_DOUBLE_EQ(zero.Ngamma, 0);
    EXPECT_NEAR(zero.Nc, 5.1416, 1e-4);
}

TEST(GeotechMethods, DrainedAndUndrainedResistanceOfStripSquareAndCircle)
{
    // Strip B = 2 m at D = 1 m in ground of γ = 18 kN/m³, φ′ = 30°, c′ = 0:
    // 18·18.40 + ½·18·2·20.09 = 692.9 kPa.
    const TFooting strip{TFootingShape::Strip, 2, 0, 1};
    EXPECT_NEAR(DrainedBearingResistance(strip, {30, 0, 18, 18}), 692.9, 0.05);

    // Square 2 × 2 m with c′ = 5 kPa: s_q = 1.5, s_γ = 0.7, s_c = 1.529.
    const TFooting square{TFootingShape::Rectangle, 2, 2, 1};
    const TShapeFactors s = DrainedShapeFactors(square, 30);
    EXPECT_NEAR(s.sq, 1.5, 1e-9);
    EXPECT_NEAR(s.sgamma, 0.7, 1e-9);
    EXPECT_NEAR(s.sc, 1.529, 5e-4);
    EXPECT_NEAR(DrainedBearingResistance(square, {30, 5, 18, 18}), 980.4, 0.05);
    // A circle takes the square's factors; a rectangle given as L < B is turned.
    const TFooting circle{TFootingShape::Circle, 2, 0, 1};
    EXPECT_NEAR(DrainedBearingResistance(circle, {30, 5, 18, 18}), 980.4, 0.05);
    const TFooting turned{TFootingShape::Rectangle, 4, 2, 1};
    const TFooting upright{TFootingShape::Rectangle, 2, 4, 1};
    EXPECT_DOUBLE_EQ(DrainedBearingResistance(turned, {30, 5, 18, 18}),
                     DrainedBearingResistance(upright, {30, 5, 18, 18}));

    // Undrained square c_u = 50 kPa, q = 18 kPa: 5.1416·50·1.2 + 18 = 326.5 kPa.
    EXPECT_NEAR(UndrainedBearingResistance(square, 50, 18), 326.5, 0.05);
    EXPECT_NEAR(UndrainedBearingResistance(strip, 50, 18), 5.1416 * 50 + 18, 0.01);
    // B′/L′ = 0.5 gives s_c = 1.1.
    EXPECT_NEAR(UndrainedBearingResistance(upright, 50, 0), 5.1416 * 50 * 1.1, 0.01);

    EXPECT_DOUBLE_EQ(BearingPartialFactor("DA2"), 1.4);
    EXPECT_DOUBLE_EQ(BearingPartialFactor("da2"), 1.4);
    EXPECT_DOUBLE_EQ(BearingPartialFactor("characteristic"), 1.0);
    EXPECT_DOUBLE_EQ(BearingPartialFactor(nullptr), 1.0);
}

TEST(GeotechMethods, CornerInfluenceFactorsMatchNewmarksTable)
{
    struct Row {
        double M, N, I;
    };
    // (1, 2) and (2, 1) are one rectangle; (3, 3) lies where m²n² > m² + n² + 1,
    // the branch of the arc tangent that needs π added (table value 0.2439).
    const Row rows[] = {{0.5, 0.5, 0.0840}, {1, 1, 0.1752}, {1, 2, 0.1999},
                        {2, 1, 0.1999},     {2, 2, 0.2325}, {3, 3, 0.2439}};
    for (const Row& r : rows)
        EXPECT_NEAR(CornerInfluenceFactor(r.M, r.N), r.I, 5e-5) << r.M << " " << r.N;
    // A very large rectangle approaches a quarter of the infinite load.
    EXPECT_NEAR(CornerInfluenceFactor(1e4, 1e4), 0.25, 1e-4);
    EXPECT_DOUBLE_EQ(CornerInfluenceFactor(0, 1), 0);
}

TEST(GeotechMethods, CentreStressOfSquareCircleAndStrip)
{
    const TFooting square{TFootingShape::Rectangle, 2, 2, 0};
    EXPECT_NEAR(CentreVerticalStress(square, 1, 1), 0.701, 5e-4);
    EXPECT_DOUBLE_EQ(CentreVerticalStress(square, 150, 0), 150);
    // Circle of radius R at z = R: 1 − (1/2)^1.5 = 0.646 (published 0.646).
    const TFooting circle{TFootingShape::Circle, 2, 0, 0};
    EXPECT_NEAR(CentreVerticalStress(circle, 1, 1), 0.6464, 1e-4);
    // Strip of width B at z = B/2: (α + sin α)/π with α = 90°, 0.818.
    const TFooting strip{TFootingShape::Strip, 2, 0, 0};
    EXPECT_NEAR(CentreVerticalStress(strip, 1, 1), 0.8183, 1e-4);
    // A long rectangle tends to the strip.
    const TFooting longRect{TFootingShape::Rectangle, 2, 2000, 0};
    EXPECT_NEAR(CentreVerticalStress(longRect, 1, 1), CentreVerticalStress(strip, 1, 1), 1e-4);
}

TEST(GeotechMethods, SettlementOfASquareOverOneUnit)
{
    // 2 × 2 m, q = 150 kPa, one unit 10 m thick with E_s = 10 MPa, 20
    // sublayers: 30.8 mm (the same sum by the trapezoidal rule gives 30.81).
    const TFooting square{TFootingShape::Rectangle, 2, 2, 0};
    const TSettlement s = FlexibleLoadSettlement(square, 150, {{0, 10, 10}}, 20);
    EXPECT_NEAR(s.Total, 30.8, 0.1);
    ASSERT_EQ(s.Points.size(), 20u);
    EXPECT_DOUBLE_EQ(s.Points.front().Depth, 0.25);
    EXPECT_DOUBLE_EQ(s.Points.back().Depth, 9.75);
    EXPECT_DOUBLE_EQ(s.Points.back().Settlement, s.Total);
    for (size_t i = 1; i < s.Points.size(); ++i) {
        EXPECT_LT(s.Points[i].Stress, s.Points[i - 1].Stress);
        EXPECT_GT(s.Points[i].Settlement, s.Points[i - 1].Settlement);
    }

    // Two units of 5 m with 10 and 20 MPa: the lower half counts half as much.
    const TSettlement two = FlexibleLoadSettlement(square, 150, {{0, 5, 10}, {5, 10, 20}}, 10);
    const TSettlement upper = FlexibleLoadSettlement(square, 150, {{0, 5, 10}}, 10);
    const TSettlement lowerSoft = FlexibleLoadSettlement(square, 150, {{0, 5, 10}, {5, 10, 10}}, 10);
    EXPECT_NEAR(two.Total - upper.Total, (lowerSoft.Total - upper.Total) / 2, 1e-9);

    // The base at 1 m: the integration starts there and the stress there is q.
    const TFooting embedded{TFootingShape::Rectangle, 2, 2, 1};
    const TSettlement deep = FlexibleLoadSettlement(embedded, 150, {{0, 11, 10}}, 20);
    EXPECT_NEAR(deep.Total, 30.8, 0.1);
    EXPECT_DOUBLE_EQ(deep.Points.front().Depth, 1.25);
    // A unit without modulus and a unit above the base add nothing.
    EXPECT_EQ(FlexibleLoadSettlement(embedded, 150, {{0, 1, 10}, {1, 5, 0}}, 20).Points.size(), 0u);
}
