/*
 * Checks four gridding methods against results that do not come from them: the direct formula and
 * the gdal_grid program for inverse distance, data values, a constant and a plane for kriging and
 * spline, and the sum of weights for the heat map. The helpers build seeded points and a grid over
 * the same 1000 x 800 rectangle; a method then fills a float vector row by row, indexed as r *
 * Columns + c. The last test hands the methods a progress callback that refuses at once.
 */
#include "gis/maps/Quarvo_Interpolation.h"

#include "gis/kernel/TGisKernel.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The seed fixes the points, so the tolerances below are tried on the same data in each run. Field
// is a plain function pointer: a lambda passed here must capture nothing.
TQuarvoInterpolationPoints InterpRandomPoints(int N, unsigned Seed, double (*Field)(double, double))
{
    std::mt19937 random(Seed);
    std::uniform_real_distribution<double> x(3500000, 3501000), y(5600000, 5600800);
    TQuarvoInterpolationPoints points;
    for (int i = 0; i < N; ++i) {
        const double px = x(random), py = y(random);
        points.Add(px, py, Field(px, py));
    }
    return points;
}

// Values lie between 5 and 15, which the float tolerances below rely on.
double InterpWavy(double X, double Y)
{
    return 10 + 5 * std::sin((X - 3500000) / 150.0) * std::cos((Y - 5600000) / 200.0);
}

// The rectangle is given by two corners, so it is 1000 wide and 800 high: 40 x 32 cells are 25
// units square, 400 x 320 cells 2.5.
TQuarvoGridSpec InterpSpec(int Columns, int Rows)
{
    TQuarvoGridSpec cells;
    cells.Extent = QRectF(QPointF(3500000, 5600000), QPointF(3501000, 5600800));
    cells.Columns = Columns;
    cells.Rows = Rows;
    return cells;
}

// Weights are 1 / d^Power. With Power 3, a value of 10 at distance 1 and one of 19 at distance 2
// weigh 1 and 0.125, giving 12.375 / 1.125 = 11. P needs at least one point, or the result is 0 /
// 0.
double InterpBruteIDW(const TQuarvoInterpolationPoints& P, double X, double Y, double Power)
{
    double sw = 0, swv = 0;
    for (int i = 0; i < P.Count(); ++i) {
        const double d = std::hypot(P.X[size_t(i)] - X, P.Y[size_t(i)] - Y);
        // On a data point the weight would be infinite, so the point's own value is the answer.
        if (d == 0) return P.Z[size_t(i)];
        const double w = 1.0 / std::pow(d, Power);
        sw += w;
        swv += w * P.Z[size_t(i)];
    }
    return swv / sw;
}

}  // namespace

TEST(QuarvoInterpolation, IDWMatchesGdalGridAndTheDirectFormula)
{
    const TQuarvoInterpolationPoints points = InterpRandomPoints(200, 7, &InterpWavy);
    const TQuarvoGridSpec cells = InterpSpec(40, 32);
    std::vector<float> values;
    ASSERT_TRUE(QuarvoInterpolateIDW(points, cells, 3.0, values));
    ASSERT_EQ(values.size(), size_t(40 * 32));

    // Independent: the direct formula in double at every node (GDAL's float
    // path differs by a few 1e-5 on values of about 10).
    double worst = 0;
    for (int r = 0; r < cells.Rows; ++r)
        for (int c = 0; c < cells.Columns; ++c)
            worst = std::max(worst, std::abs(values[size_t(r * cells.Columns + c)] -
                                             InterpBruteIDW(points, cells.NodeX(c), cells.NodeY(r), 3.0)));
    EXPECT_LT(worst, 3e-4);

    // Without GDAL's vector paths the grid is the formula's to 1e-12
    // (the cells are float: compared against the formula rounded so).
    CPLSetThreadLocalConfigOption("GDAL_USE_AVX", "NO");
    CPLSetThreadLocalConfigOption("GDAL_USE_SSE", "NO");
    std::vector<float> plain;
    ASSERT_TRUE(QuarvoInterpolateIDW(points, cells, 3.0, plain));
    // The settings hold for this thread until nullptr takes them away; left in place they would
    // steer later GDAL calls in it.
    CPLSetThreadLocalConfigOption("GDAL_USE_AVX", nullptr);
    CPLSetThreadLocalConfigOption("GDAL_USE_SSE", nullptr);
    double plainWorst = 0;
    for (int r = 0; r < cells.Rows; ++r)
        for (int c = 0; c < cells.Columns; ++c)
            plainWorst = std::max(
                plainWorst,
                std::abs(double(plain[size_t(r * cells.Columns + c)]) -
                         double(float(InterpBruteIDW(points, cells.NodeX(c), cells.NodeY(r), 3.0)))));
    // Floats between 4 and 16 lie at least 4.8e-7 apart, so this limit asks for the very same
    // float in each cell.
    EXPECT_LE(plainWorst, 1e-12);

    // Wiring: gdal_grid with the same options, extent and size gives the
    // same cells (the top edge first, as the generator asks for).
    EnsureGisKernel();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile json(dir.filePath(QStringLiteral("points.geojson")));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"type":"FeatureCollection","features":[)");
    // 17 significant digits carry a double through text unchanged, so gdal_grid gets the same
    // points. %4 puts a comma before each feature but the first.
    for (int i = 0; i < points.Count(); ++i)
        json.write(QStringLiteral(R"(%4{"type":"Feature","properties":{"Z":%3},)"
                                  R"("geometry":{"type":"Point","coordinates":[%1,%2]}})")
                       .arg(points.X[size_t(i)], 0, 'g', 17)
                       .arg(points.Y[size_t(i)], 0, 'g', 17)
                       .arg(points.Z[size_t(i)], 0, 'g', 17)
                       .arg(i ? QStringLiteral(",") : QString())
                       .toUtf8());
    json.write("]}");
    json.close();
    const QString out = dir.filePath(QStringLiteral("idw.tif"));
    QProcess process;
    process.start(QStringLiteral("gdal_grid"),
                  {"-q", "-a", "invdist:power=3:smoothing=0", "-txe", "3500000", "3501000", "-tye", "5600800",
                   "5600000", "-outsize", "40", "32", "-ot", "Float32", "-zfield", "Z", json.fileName(),
                   out});
    // Also false when the program cannot be started, so this test needs gdal_grid on the path.
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    GDALDatasetUniquePtr oracle(GDALDataset::Open(out.toUtf8().constData(), GDAL_OF_RASTER));
    ASSERT_TRUE(oracle);
    double gt[6];
    ASSERT_EQ(oracle->GetGeoTransform(gt), CE_None);
    // The origin at the top edge and the negative row step show that the file's first row is the
    // northern one, so the cells can be compared index by index.
    EXPECT_DOUBLE_EQ(gt[3], 5600800);
    EXPECT_LT(gt[5], 0);
    std::vector<float> expected(values.size());
    ASSERT_EQ(oracle->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, 40, 32, expected.data(), 40, 32, GDT_Float32,
                                                 0, 0, nullptr),
              CE_None);
    float maxDiff = 0;
    for (size_t i = 0; i < values.size(); ++i)
        maxDiff = std::max(maxDiff, std::abs(values[i] - expected[i]));
    EXPECT_EQ(maxDiff, 0.0f);
}

// Six models go through the same two checks: the data must come back at the data points, and a
// constant field must stay constant. A failing ASSERT ends the whole test, so the models after it
// are not tried.
TEST(QuarvoInterpolation, KrigingReproducesDataAndConstantsForEveryModel)
{
    const TQuarvoInterpolationPoints points = InterpRandomPoints(60, 11, &InterpWavy);
    const TQuarvoInterpolationPoints flat = InterpRandomPoints(40, 12, [](double, double) { return 7.25; });
    for (TQuarvoVariogramModel model : {TQuarvoVariogramModel::Exponential, TQuarvoVariogramModel::Gaussian,
                                        TQuarvoVariogramModel::Spherical, TQuarvoVariogramModel::Circular,
                                        TQuarvoVariogramModel::Linear, TQuarvoVariogramModel::PowerLaw}) {
        SCOPED_TRACE(int(model));
        const TQuarvoVariogram variogram = QuarvoFitVariogram(points, model);
        EXPECT_EQ(variogram.Nugget, 0.0);
        EXPECT_GT(variogram.Sill, 0.0);
        for (int i = 0; i < points.Count(); i += 7)
            EXPECT_NEAR(QuarvoKrigingAt(points, variogram, points.X[size_t(i)], points.Y[size_t(i)]),
                        points.Z[size_t(i)], 1e-9);
        // All 40 values are 7.25, so the fit sees no spread at all, and the gridding must still
        // give the constant.
        const TQuarvoVariogram flatVariogram = QuarvoFitVariogram(flat, model);
        std::vector<float> values;
        ASSERT_TRUE(QuarvoInterpolateKriging(flat, InterpSpec(20, 16), flatVariogram, values));
        for (float v : values)
            ASSERT_NEAR(v, 7.25f, 1e-5f);
    }
}

TEST(QuarvoInterpolation, SplineReproducesDataAndLinearFields)
{
    const TQuarvoInterpolationPoints points = InterpRandomPoints(60, 21, &InterpWavy);
    for (int i = 0; i < points.Count(); i += 5)
        EXPECT_NEAR(QuarvoSplineAt(points, 1e-9, points.X[size_t(i)], points.Y[size_t(i)]),
                    points.Z[size_t(i)], 1e-6);
    // A plane must also come back away from the data points. At (3500500.5, 5600400.25), for
    // example, it is 2 + 5.005 - 8.005 = -1.
    auto plane = [](double X, double Y) { return 2.0 + 0.01 * (X - 3500000) - 0.02 * (Y - 5600000); };
    const TQuarvoInterpolationPoints linear = InterpRandomPoints(50, 22, plane);
    for (double x : {3500100.0, 3500500.5, 3500900.0})
        for (double y : {5600100.0, 5600400.25, 5600700.0})
            EXPECT_NEAR(QuarvoSplineAt(linear, 1e-9, x, y), plane(x, y), 1e-6);
    // Fewer than three points make no spline: the grid stays 0.
    TQuarvoInterpolationPoints two;
    two.Add(3500000, 5600000, 1);
    two.Add(3500100, 5600100, 2);
    std::vector<float> values;
    // Too few points are not a failure: the call returns true and still sizes the vector to 4 x 4
    // = 16.
    ASSERT_TRUE(QuarvoInterpolateSpline(two, InterpSpec(4, 4), 1e-9, values));
    EXPECT_EQ(values, std::vector<float>(16, 0.0f));
}

// Density times cell area, summed over the grid, must give back the weights. A cell is 2.5 x 2.5 =
// 6.25, so a density of 2 in one cell adds 12.5. The points keep 300 units from the sides and 250
// from the top and bottom, since heat beyond the edge would be lost from the sum.
TEST(QuarvoInterpolation, HeatMapIntegratesToTheSumOfWeights)
{
    // Points well inside the grid, so that the kernels lie on it.
    TQuarvoInterpolationPoints points;
    double total = 0;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(3500300, 3500700), y(5600250, 5600550), w(0.5, 3.0);
    for (int i = 0; i < 50; ++i) {
        points.Add(x(random), y(random), w(random));
        total += points.Z.back();
    }
    const TQuarvoGridSpec cells = InterpSpec(400, 320);
    const double radius =
        QuarvoEstimateHeatMapRadius(points, QRectF(3500300, 5600250, 400, 300), cells) / 2.0;
    // The halved radius is expected to be at least two cells, 2 * 2.5 = 5; with a much narrower
    // kernel the sum over cells could miss the 1 percent limit.
    EXPECT_GT(radius, 4 * cells.DX() / 2.0 - 1e-9);
    std::vector<float> values;
    ASSERT_TRUE(QuarvoInterpolateHeatMap(points, cells, radius, values));
    double integral = 0;
    for (float v : values)
        integral += v * cells.DX() * cells.DY();
    EXPECT_NEAR(integral / total, 1.0, 0.01);
}

TEST(QuarvoInterpolation, ProgressCancelStopsEveryMethod)
{
    const TQuarvoInterpolationPoints points = InterpRandomPoints(30, 3, &InterpWavy);
    // FALSE at the first call asks for a stop, and the methods must report it by returning false.
    // What values holds afterwards is not checked.
    auto cancel = [](double, const char*, void*) -> int { return FALSE; };
    std::vector<float> values;
    EXPECT_FALSE(QuarvoInterpolateIDW(points, InterpSpec(50, 50), 3, values, cancel, nullptr));
    EXPECT_FALSE(QuarvoInterpolateKriging(points, InterpSpec(50, 50), QuarvoFitVariogram(points, {}), values,
                                          cancel, nullptr));
    EXPECT_FALSE(QuarvoInterpolateSpline(points, InterpSpec(50, 50), 1e-9, values, cancel, nullptr));
    EXPECT_FALSE(QuarvoInterpolateHeatMap(points, InterpSpec(50, 50), 100, values, cancel, nullptr));
}
