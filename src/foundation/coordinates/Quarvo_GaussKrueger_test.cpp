#include "foundation/coordinates/Quarvo_GaussKrueger.h"

#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// "To the centimetre": the value rounded to centimetres.
void ExpectCentimetre(double actual, double expected, const char* what)
{
    EXPECT_LE(std::fabs(actual - expected), 0.005) << what << ": " << std::fixed << actual;
}

}  // namespace

TEST(GaussKrueger, HanoverExampleAndItsSheet)
{
    double e = 0, n = 0;
    GeographicToGK(52.3759, 9.7320, GKAutomaticMeridian, e, n);
    ExpectCentimetre(e, 3549843.70, "easting");
    ExpectCentimetre(n, 5804824.80, "northing");
    double lat = 0, lon = 0;
    GKToGeographic(n, e, lat, lon);
    EXPECT_LE(std::fabs(lat - 52.3759), 1e-9);
    EXPECT_LE(std::fabs(lon - 9.7320), 1e-9);
    EXPECT_EQ(CalcTK25SheetNumber(n, e), 3624);
    EXPECT_EQ(TK25SheetNumberStr(n, e), "3624");
    EXPECT_EQ(TK25SheetNumberFromGK(n, e), "3624");
}

TEST(GaussKrueger, ForwardThenInverseOverGermany)
{
    double worst = 0;
    for (double lat = 47.0; lat <= 55.5; lat += 0.5)
        for (double lon = 5.5; lon <= 15.5; lon += 0.25) {
            double e = 0, n = 0, lat2 = 0, lon2 = 0;
            GeographicToGK(lat, lon, GKAutomaticMeridian, e, n);
            GKToGeographic(n, e, lat2, lon2);
            worst = std::max({worst, std::fabs(lat2 - lat), std::fabs(lon2 - lon)});
        }
    EXPECT_LE(worst, 1e-9);
}

TEST(GaussKrueger, StripChoice)
{
    struct Case {
        double lon;
        double meridian;
        double zone;  // the easting's millions
        int side;     // -1 west of the central meridian, 0 on it, 1 east
    };
    const Case cases[] = {
        {9.0, GKAutomaticMeridian, 3, 0},
        // 10.5 / 3 = 3.5 and 13.5 / 3 = 4.5 both go to the even zone 4.
        {10.5, GKAutomaticMeridian, 4, -1},
        {13.5, GKAutomaticMeridian, 4, 1},
        {10.5, 9, 3, 1},
        // A meridian of 10 is projected on exactly; the prefix is zone 3.
        {10.0, 10, 3, 0},
        {10.5, 10, 3, 1},
        // -1 is 359, and 359 - 0 becomes -1 by the 300 rule.
        {-1.0, 0, 0, -1},
        {-1.0, -3, 119, 1},  // -3 is 357, zone 119
    };
    for (const Case& c : cases) {
        double e = 0, n = 0;
        GeographicToGK(52.0, c.lon, c.meridian, e, n);
        EXPECT_EQ(std::floor(e / 1000000), c.zone) << c.lon << " / " << c.meridian;
        const double y = e - c.zone * 1000000 - 500000;
        if (c.side == 0)
            EXPECT_NEAR(y, 0, 1e-6) << c.lon;
        else
            EXPECT_EQ(y > 0 ? 1 : -1, c.side) << c.lon << " / " << c.meridian;
    }
    // West and east of a central meridian mirror each other.
    double eWest = 0, nWest = 0, eEast = 0, nEast = 0;
    GeographicToGK(50.0, -1.0, 0, eWest, nWest);
    GeographicToGK(50.0, 1.0, 0, eEast, nEast);
    EXPECT_NEAR(eWest - 500000, -(eEast - 500000), 1e-6);
    EXPECT_NEAR(nWest, nEast, 1e-6);
}

TEST(GaussKrueger, ChangeOfMeridianStrip)
{
    double e = 0, n = 0;
    GeographicToGK(52.3759, 10.6, GKAutomaticMeridian, e, n);  // zone 4
    ASSERT_EQ(std::floor(e / 1000000), 4);
    double e2 = 0, n2 = 0;
    GKToMeridian(12, n, e, e2, n2);
    EXPECT_EQ(e2, e);
    EXPECT_EQ(n2, n);

    double e3 = 0, n3 = 0, e4 = 0, n4 = 0;
    GKToMeridian(9, n, e, e3, n3);
    EXPECT_EQ(std::floor(e3 / 1000000), 3);
    double eDirect = 0, nDirect = 0;
    GeographicToGK(52.3759, 10.6, 9, eDirect, nDirect);
    EXPECT_NEAR(e3, eDirect, 1e-4);
    EXPECT_NEAR(n3, nDirect, 1e-4);
    // The automatic meridian moves it back into its natural strip.
    GKToMeridian(GKAutomaticMeridian, n3, e3, e4, n4);
    EXPECT_NEAR(e4, e, 1e-4);
    EXPECT_NEAR(n4, n, 1e-4);
}

TEST(GaussKrueger, SheetNumbers)
{
    // Row 0, column 1: 55 deg 54' to 56 deg N, 5 deg 50' to 6 deg E.
    double e = 0, n = 0;
    GeographicToGK(55.95, 5.9, GKAutomaticMeridian, e, n);
    EXPECT_EQ(CalcTK25SheetNumber(n, e), 1);
    EXPECT_EQ(TK25SheetNumberStr(n, e), "0001");

    // The covered rectangle, bounds inside.
    const double n0 = 5800000, e0 = 3500000;
    EXPECT_FALSE(TK25SheetNumberFromGK(n0, 2385930).isEmpty());
    EXPECT_TRUE(TK25SheetNumberFromGK(n0, 2385929.99).isEmpty());
    EXPECT_FALSE(TK25SheetNumberFromGK(n0, 5614070).isEmpty());
    EXPECT_TRUE(TK25SheetNumberFromGK(n0, 5614070.01).isEmpty());
    EXPECT_FALSE(TK25SheetNumberFromGK(6208935, e0).isEmpty());
    EXPECT_TRUE(TK25SheetNumberFromGK(6208935.01, e0).isEmpty());
    EXPECT_FALSE(TK25SheetNumberFromGK(5207809, e0).isEmpty());
    EXPECT_TRUE(TK25SheetNumberFromGK(5207808.99, e0).isEmpty());

    // Values no sheet can hold give 0 instead of an undefined conversion.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CalcTK25SheetNumber(nan, e0), 0);
    EXPECT_EQ(CalcTK25SheetNumber(1e300, e0), 0);
    EXPECT_EQ(CalcTK25SheetNumber(n0, std::numeric_limits<double>::infinity()), 0);
}

TEST(GaussKrueger, DatumTransformExamples)
{
    struct Case {
        int from, to;
        double n, e;
        double expectedN, expectedE;  // NaN: not given
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {3, 3, 5806000, 4572800, 5805412.86, 4572775.85},
        {6, 6, 5806000, 3369000, 5805413.20, 3369008.92},
        // Far east of its central meridian: the destination zone follows the longitude.
        {3, 3, 5900000, 4650000, none, 5449564.06},
    };
    for (const Case& c : cases) {
        double n = 0, e = 0;
        ASSERT_TRUE(GKDatumTransform(false, c.from, c.to, c.n, c.e, n, e));
        if (!std::isnan(c.expectedN)) ExpectCentimetre(n, c.expectedN, "northing");
        ExpectCentimetre(e, c.expectedE, "easting");
        double backN = 0, backE = 0;
        ASSERT_TRUE(GKDatumTransform(true, c.to, c.from, n, e, backN, backE));
        // The way back lands in the zone of the longitude too: zone 5 for the third point.
        if (std::floor(backE / 1000000) != std::floor(c.e / 1000000)) {
            EXPECT_EQ(std::floor(backE / 1000000), 5);
            continue;
        }
        EXPECT_LE(std::fabs(backN - c.n), 0.02) << c.n;
        EXPECT_LE(std::fabs(backE - c.e), 0.02) << c.e;
    }

    // A strip width other than 3 is 6.
    double n6 = 0, e6 = 0, n4 = 0, e4 = 0;
    GKDatumTransform(false, 6, 6, 5806000, 3369000, n6, e6);
    GKDatumTransform(false, 4, 0, 5806000, 3369000, n4, e4);
    EXPECT_EQ(n4, n6);
    EXPECT_EQ(e4, e6);
}

TEST(GaussKrueger, DatumTransformRejectsValuesWithoutFootpoint)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double inputs[][2] = {{nan, 4572800}, {5806000, nan}, {inf, 4572800}, {5806000, -inf}};
    for (const auto& in : inputs) {
        double n = 1, e = 1;
        EXPECT_FALSE(GKDatumTransform(false, 3, 3, in[0], in[1], n, e));
        EXPECT_TRUE(std::isnan(n));
        EXPECT_TRUE(std::isnan(e));
    }
}
