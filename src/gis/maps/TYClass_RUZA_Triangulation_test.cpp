/*
 * Runs the triangulation generator through its public methods on small in-memory point layers and
 * checks what it produces. TriPrepare builds a whole run (map, preview, generator), the tests call
 * Execute on it and read the result layer, and TriTotalArea and TriHullCount supply figures to
 * compare with. The first test uses the corners of a square, where count and area are known by
 * hand. The second uses 200 random points, where the expected number comes from a formula and from
 * the external program ogrinfo, which must be installed for it to pass.
 */
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TYClass_RUZA_Triangulation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <random>

using namespace MapsTest;

namespace {

class TriangulationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterMapClasses(); }
    TestResourceTable Texts;
};

// The coordinates are eastings and northings in metres of EPSG 25832, which is why the tests use
// values near 500000 and 5700000. The ID field is declared but left unset.
std::unique_ptr<TGisVectorLayer> TriPoints(const std::vector<QPointF>& Points)
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    layer->SetEPSG(25832);
    layer->AddField(QStringLiteral("ID"), OFTInteger);
    for (const QPointF& p : Points)
        layer->AddPoint(p.x(), p.y());
    return layer;
}

// The number of points on the convex hull (monotone chain, collinear
// points left out): the independent count of 2n - 2 - h triangles.
int TriHullCount(std::vector<QPointF> P)
{
    // The chain walks the points from left to right and back again, so they must be sorted by x
    // and, for equal x, by y.
    std::sort(P.begin(), P.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    const auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * P.size());
    size_t k = 0;
    for (size_t i = 0; i < P.size(); ++i) {
        // A cross product of zero or less means the last corner lies on a straight line or a right
        // turn, so it is dropped. The count formula therefore holds only while no point lies on a
        // hull edge between two corners.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], P[i]) <= 0)
            --k;
        hull[k++] = P[i];
    }
    // The way back builds the upper chain. The limit t keeps it from removing corners of the
    // finished lower chain.
    for (size_t i = P.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], P[i - 1]) <= 0)
            --k;
        hull[k++] = P[i - 1];
    }
    // The start point is stored twice, at the beginning and again when the chain closes, hence the
    // minus one. For a square k ends at 5 and the result is 4, which gives 2 * 4 - 2 - 4 = 2
    // triangles.
    return int(k) - 1;
}

// Members are destroyed in reverse order, so the generator handle goes before the preview and the
// map it was set up with. Keep this order when adding members.
struct TTriRun {
    TMapWithLayer Map;
    TViewer Preview;
    QuarvoPtr<TYClass_RUZA_Triangulation> Generator;
};

std::unique_ptr<TTriRun> TriPrepare(const std::vector<QPointF>& Points)
{
    // The run lives on the heap because the generator is given the address of its preview, which
    // must stay the same when the run is returned.
    auto run = std::make_unique<TTriRun>();
    run->Map = MakeMapWithLayer(TriPoints(Points));
    run->Map.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Wells"));
    run->Preview.Viewport().SetSize(QSize(400, 400));
    run->Generator = TY_Quarvo::CreateRoot<TYClass_RUZA_Triangulation>();
    run->Generator->SetPreviewGIS(&run->Preview);
    run->Generator->MapPreview_InitByLayer(run->Map.Layer);
    run->Generator->MapPreview_UpdateSources();
    return run;
}

double TriTotalArea(const TGisVectorLayer& Layer)
{
    double total = 0;
    Layer.ForEach([&](qint64, OGRFeature& F) {
        // Features without a geometry add nothing. wkbFlatten drops the Z and M flags from the
        // type, and whatever is not a polygon must be a multipolygon for the cast to hold.
        if (const OGRGeometry* g = F.GetGeometryRef())
            total += wkbFlatten(g->getGeometryType()) == wkbPolygon ? g->toPolygon()->get_Area()
                                                                    : g->toMultiPolygon()->get_Area();
        return true;
    });
    return total;
}

}  // namespace

TEST_F(TriangulationTest, RunConditionNamesAndLayerOrder)
{
    const std::vector<QPointF> four{
        {500000, 5700000}, {500100, 5700000}, {500100, 5700100}, {500000, 5700100}};
    // Three points are one too few: the hint text appears and Execute leaves nothing to save.
    std::unique_ptr<TTriRun> three = TriPrepare({four.begin(), four.begin() + 3});
    EXPECT_EQ(three->Generator->CanExecuteHintText(), GetResString(10324));
    EXPECT_EQ(three->Generator->InputShapeCount(), 3);
    three->Generator->Execute();
    EXPECT_FALSE(three->Generator->CanSaveData());

    std::unique_ptr<TTriRun> run = TriPrepare(four);
    TYClass_RUZA_Triangulation& generator = *run->Generator;
    EXPECT_EQ(generator.TriangulationType(), tt_delauny);
    EXPECT_EQ(TYClass_RUZA_Triangulation::TypeNames(),
              (QStringList{GetResString(10322), GetResString(10323)}));
    EXPECT_EQ(generator.InputShapeCount(), 4);
    EXPECT_EQ(run->Preview.Viewport().EPSG(), 25832);
    EXPECT_TRUE(generator.InputLayerCSName().contains(QStringLiteral("UTM zone 32N")));
    int done = 0;
    generator.OnDone = [&] { ++done; };
    ASSERT_TRUE(generator.CanExecute());
    generator.Execute();
    // OnDone has fired and Running is false as soon as Execute returns, so the result can be read
    // without waiting.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(generator.Running());
    ASSERT_TRUE(generator.Result());
    // The four corners lie on one circle, so either diagonal is a valid Delaunay split. Only the
    // count and the total area of 100 * 100 are therefore checked, not the edges.
    EXPECT_EQ(generator.Result()->FeatureCount(), 2);
    EXPECT_DOUBLE_EQ(TriTotalArea(*generator.Result()), 10000.0);
    // Drawn beneath the points.
    EXPECT_EQ(run->Preview.Layers().IndexOfName(TYClass_RUZA_Triangulation::ResultName), 0);

    TFileSuggestions suggestions;
    generator.GetSuggestionSaveFileNames(suggestions);
    EXPECT_EQ(suggestions.at(0)->FileName, QStringLiteral("Wells (Delauny)"));
    // The suggested name follows the property at once, before any new run.
    generator.SetTriangulationType(tt_voronoi);
    suggestions.clear();
    generator.GetSuggestionSaveFileNames(suggestions);
    EXPECT_EQ(suggestions.at(0)->FileName, QStringLiteral("Wells (Voronoi)"));

    // Voronoi: one cell per point, the cells tiling the visible extent.
    generator.Execute();
    ASSERT_TRUE(generator.Result());
    // Four and not six: the second run replaces the two triangles of the first.
    EXPECT_EQ(generator.Result()->FeatureCount(), 4);
    const QRectF visible = run->Preview.Viewport().VisibleExtent();
    EXPECT_NEAR(TriTotalArea(*generator.Result()), visible.width() * visible.height(),
                1e-6 * visible.width() * visible.height());

    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("cells.shp"));
    generator.SaveData(0, saved);
    EXPECT_EQ(TGisLayerFactory::OpenVector(saved)->FeatureCount(), 4);
}

TEST_F(TriangulationTest, RandomPointsGiveTheEulerCountAndTheDelaunayOfSpatiaLite)
{
    // The seed fixes the engine, but how the distribution maps its numbers is up to the standard
    // library, so the expected counts are computed from the points and not written down.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(500000, 501000), y(5700000, 5701000);
    std::vector<QPointF> points;
    // Rounding to two decimals matches the two decimals written to the GeoJSON file below, so both
    // programs triangulate the same coordinates.
    for (int i = 0; i < 200; ++i)
        points.emplace_back(std::round(x(random) * 100) / 100, std::round(y(random) * 100) / 100);
    std::unique_ptr<TTriRun> run = TriPrepare(points);
    run->Generator->Execute();
    ASSERT_TRUE(run->Generator->Result());
    const int triangles = run->Generator->Result()->FeatureCount();
    EXPECT_EQ(triangles, 2 * 200 - 2 - TriHullCount(points));

    QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("pts.geojson"));
    {
        // The inner block closes the file, which flushes it before ogrinfo reads it.
        QFile file(json);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QStringList features;
        for (const QPointF& p : points)
            features << QStringLiteral(
                            "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"Point\","
                            "\"coordinates\":[%1,%2]}}")
                            .arg(p.x(), 0, 'f', 2)
                            .arg(p.y(), 0, 'f', 2);
        file.write(QStringLiteral("{\"type\":\"FeatureCollection\",\"features\":[%1]}")
                       .arg(features.join(QLatin1Char(',')))
                       .toUtf8());
    }
    QProcess process;
    // The function comes from SpatiaLite, so GDAL must be built with it. The table name pts is
    // taken from the file name.
    process.start(
        QStringLiteral("ogrinfo"),
        {QStringLiteral("-q"), QStringLiteral("-dialect"), QStringLiteral("sqlite"), QStringLiteral("-sql"),
         QStringLiteral("SELECT ST_NumGeometries(ST_DelaunayTriangulation(ST_Collect(GEOMETRY))) AS N "
                        "FROM pts"),
         json});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(output.contains(QStringLiteral("N (Integer) = %1").arg(triangles))) << output.toStdString();

    // Points outside the visible extent take no part: the left half only.
    const QRectF left(500000, 5700000, 500, 1000);
    run->Preview.Viewport().SetExtent(left);
    // The extent is read back because the square viewport need not show exactly the rectangle it
    // was given.
    const QRectF shown = run->Preview.Viewport().VisibleExtent();
    std::vector<QPointF> inside;
    for (const QPointF& p : points)
        if (shown.contains(p)) inside.push_back(p);
    // Without this check the last comparison would prove nothing if all points were still visible.
    ASSERT_LT(inside.size(), points.size());
    run->Generator->Execute();
    EXPECT_EQ(run->Generator->Result()->FeatureCount(), 2 * int(inside.size()) - 2 - TriHullCount(inside));
}
