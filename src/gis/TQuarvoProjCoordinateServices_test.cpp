/*
 * Runs the PROJ-based services with real conversions and compares the results with tolerances,
 * error numbers and expected symbols. Failing conversions go through ConvertError, which turns a
 * raised error into its number so that a table of cases can compare it. Each test builds its own
 * services object and so starts with an empty cache, which the counting test relies on. The last
 * test also changes the installed services and uses the program-wide instance.
 */
#include "gis/TQuarvoProjCoordinateServices.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "data/database/EYdoErrors.h"
#include "foundation/helpers/Ext_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

// The message ID a conversion raised, 0 when it did not raise.
quint16 ConvertError(const TQuarvoProjCoordinateServices& AServices, int AFrom, int ATo, double& AX,
                     double& AY)
{
    try {
        AServices.ConvertCoordinate2D(AFrom, ATo, AX, AY);
    } catch (const EQuarvoError& e) {
        // Only the program's own error is turned into a number; an exception of another type
        // escapes and fails the test.
        return e.GDError();
    }
    return 0;
}

TEST(ProjCoordinates, ConversionsKeepEastingNorthingAndComeBack)
{
    const TQuarvoProjCoordinateServices services;
    // UTM 32N to Gauss-Krueger strip 3 and back: within a millimetre.
    for (const auto& point : {std::pair{500000.0, 5500000.0}, std::pair{432100.25, 5876543.75}}) {
        double x = point.first;
        double y = point.second;
        services.ConvertCoordinate2D(25832, 31467, x, y);
        // The foundation's fixed conversion (a plain shift of the datum)
        // agrees within a few metres.
        double gkX = 0;
        double gkY = 0;
        // The results come first in the argument list, then the UTM point to convert.
        ConvertPlanarCoordsBackward(gkX, gkY, point.first, point.second);
        EXPECT_NEAR(x, gkX, 3.0);
        EXPECT_NEAR(y, gkY, 3.0);
        // Starts from the converted values still held in x and y, so the comparison covers both
        // directions together.
        services.ConvertCoordinate2D(31467, 25832, x, y);
        EXPECT_NEAR(x, point.first, 0.001);
        EXPECT_NEAR(y, point.second, 0.001);
    }
    // A geographic system answers longitude, latitude (its definition says
    // latitude first).
    double x = 500000;
    double y = 5500000;
    services.ConvertCoordinate2D(25832, 4326, x, y);
    // Easting 500000 lies on the central meridian of UTM zone 32, which is 9 degrees east, hence
    // the tight tolerance. With the axes swapped, x would be about 49.65.
    EXPECT_NEAR(x, 9.0, 1e-9);
    EXPECT_NEAR(y, 49.65, 0.01);
}

TEST(ProjCoordinates, FailuresLeaveThePairUnchanged)
{
    const TQuarvoProjCoordinateServices services;
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* Name;
        int From, To;
        double X, Y;
        quint16 Error;
    } cases[] = {
        {"unknown source", 999999, 25832, 500000, 5500000, 20970},
        {"unknown destination", 25832, 999999, 500000, 5500000, 20970},
        {"no code", 0, 25832, 500000, 5500000, 20970},
        {"undefined easting", 25832, 31467, NaN, 5500000, 20971},
        {"infinite northing", 25832, 31467, 500000, std::numeric_limits<double>::infinity(), 20971},
        // Latitude 100 degrees has no place in any projection.
        {"outside the earth", 4326, 25832, 9, 100, 20971},
    };
    for (const auto& c : cases) {
        double x = c.X;
        double y = c.Y;
        // x and y are copies of the table's values, so the two checks below can compare them with
        // the untouched originals.
        EXPECT_EQ(ConvertError(services, c.From, c.To, x, y), c.Error) << c.Name;
        // NaN is unequal even to itself, so an unchanged NaN needs the isnan test.
        EXPECT_TRUE(x == c.X || (std::isnan(x) && std::isnan(c.X))) << c.Name;
        EXPECT_TRUE(y == c.Y || (std::isnan(y) && std::isnan(c.Y))) << c.Name;
    }
}

TEST(ProjCoordinates, OneTransformationIsKeptPerPair)
{
    const TQuarvoProjCoordinateServices services;
    for (int i = 0; i < 20; ++i) {
        // Each pass uses a different point, so the count of 1 shows that the cache depends on the
        // codes and not on the coordinates.
        double x = 500000 + i;
        double y = 5500000;
        services.ConvertCoordinate2D(25832, 31467, x, y);
    }
    EXPECT_EQ(services.CachedTransformationCount(), 1);
    double x = 3500000;
    double y = 5500000;
    // The reverse direction is a pair of its own and brings the count to 2.
    services.ConvertCoordinate2D(31467, 25832, x, y);
    // A pair without a transformation is remembered too: a whole list of
    // points in an unknown system does not look for it point by point.
    for (int i = 0; i < 3; ++i) {
        double u = 1;
        double v = 1;
        EXPECT_EQ(ConvertError(services, 999999, 25832, u, v), 20970);
    }
    // 25832 to 31467, 31467 to 25832 and the failed 999999 to 25832 make three; the repeated
    // failures add nothing.
    EXPECT_EQ(services.CachedTransformationCount(), 3);
}

TEST(ProjCoordinates, ThreadsShareTheServices)
{
    const TQuarvoProjCoordinateServices services;
    // Two pairs, each thread on one of them, all on one set of PROJ objects.
    const int destinations[2] = {31467, 4326};
    // Computed before the threads start, by one thread alone, as the reference for what they must
    // get.
    double expected[2][2];
    for (int d = 0; d < 2; ++d) {
        expected[d][0] = 500000;
        expected[d][1] = 5500000;
        services.ConvertCoordinate2D(25832, destinations[d], expected[d][0], expected[d][1]);
    }
    // Each thread counts in its own element, so the counters need no lock. gtest's checks wait
    // until the threads have been joined.
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // t is captured by value because the loop variable changes while the threads run; the
            // rest is shared by reference and outlives them through the joins.
            for (int i = 0; i < 50; ++i) {
                double x = 500000;
                double y = 5500000;
                services.ConvertCoordinate2D(25832, destinations[t % 2], x, y);
                // Exact comparison is meant: the same transformation with the same input has to
                // give the same bits, and a tolerance could hide interference between threads.
                if (x != expected[t % 2][0] || y != expected[t % 2][1]) ++wrong[t];
                // Mixes another query into the conversions, so that different methods compete for
                // the one context.
                if (services.GetEPSGUnitSymbol(25832) != QStringLiteral("m")) ++wrong[t];
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(ProjCoordinates, UnitSymbolsAndExtents)
{
    const TQuarvoProjCoordinateServices services;
    const struct {
        int EPSG;
        const char* Symbol;
    } units[] = {
        {25832, "m"},   {31467, "m"}, {4326, "\u00B0"},
        {2263, "ftUS"}, {2222, "ft"},  // Arizona East, international feet
        {5783, ""},                    // a height system: neither projected nor geographic
        {4978, ""},                    // geocentric
        {999999, ""},   {0, ""},
    };
    for (const auto& u : units)
        EXPECT_EQ(services.GetEPSGUnitSymbol(u.EPSG), QString::fromUtf8(u.Symbol)) << u.EPSG;

    TQuarvoCoordSystemExtent extent;
    ASSERT_TRUE(services.FindCoordSystemByEPSG(31467, extent));
    // Strip 3 in its own axes: eastings of 3.3 to 3.7 million metres.
    EXPECT_GT(extent.MinX, 3200000);
    EXPECT_LT(extent.MaxX, 3800000);
    EXPECT_GT(extent.MinY, 5000000);
    EXPECT_LT(extent.MaxY, 6200000);
    ASSERT_TRUE(services.FindCoordSystemByEPSG(4326, extent));
    // Exact, since the area of a geographic system is passed on without a transformation.
    EXPECT_EQ(extent.MinX, -180);
    EXPECT_EQ(extent.MaxY, 90);
    // Preset values show that an unknown code leaves the caller's extent alone.
    TQuarvoCoordSystemExtent untouched{1, 2, 3, 4};
    EXPECT_FALSE(services.FindCoordSystemByEPSG(999999, untouched));
    EXPECT_EQ(untouched.MaxY, 4);
}

TEST(ProjCoordinates, MapOperationsStayUnregisteredAndTheProgramInstallsTheRest)
{
    const TQuarvoProjCoordinateServices services;
    EXPECT_THROW(services.GetTK25Sheet(3500000, 5500000, 31467), EYdoInternalError);
    EXPECT_THROW(services.GetFieldValueFromGISFile(QStringLiteral("a.shp"), QStringLiteral("F"), 1, 2, 25832),
                 EYdoInternalError);

    const TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*>
        restore{QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, nullptr};
    // With no services installed the required accessor raises; after the installation below the
    // same accessor answers.
    EXPECT_THROW(RequiredQuarvoEditCoordinateServices(), EYdoInternalError);
    InstallQuarvoCoordinateServices();
    EXPECT_EQ(RequiredQuarvoEditCoordinateServices().GetEPSGUnitSymbol(25832), QStringLiteral("m"));
}

}  // namespace
