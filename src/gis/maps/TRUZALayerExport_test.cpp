// The layer export on a layer of three points, a line and a polygon in
// 25832: the sets and, for a shapefile, the kinds, the visible extent of a
// view in another system, the file read back by ogrinfo (MIF through the
// "MapInfo File" driver), and the names and codes that cannot be written.
#include "gis/maps/TRUZALayerExport.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <gtest/gtest.h>

namespace {

// Five features, added as points P1 to P3, line L1 and polygon A1. The tests rely on this order
// and on the gaps between the shapes.
std::unique_ptr<TGisVectorLayer> ExportMixedLayer()
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("mixed"));
    layer->SetEPSG(25832);
    const int name = layer->AddField(QStringLiteral("NAME"), OFTString, 10);
    // The points lie 100 m apart on one northing: x is 500000, 500100 and 500200.
    for (int i = 0; i < 3; ++i)
        layer->Feature(layer->AddPoint(500000 + 100 * i, 5700000))
            ->SetField(name, QStringLiteral("P%1").arg(i + 1).toUtf8().constData());
    auto line = std::make_unique<OGRLineString>();
    line->addPoint(500000, 5700500);
    line->addPoint(500200, 5700500);
    std::unique_ptr<OGRFeature> arc = layer->NewFeature();
    arc->SetField(name, "L1");
    // SetGeometryDirectly takes ownership, hence the release; the ring passes to its polygon in
    // the same way.
    arc->SetGeometryDirectly(line.release());
    layer->AddFeature(std::move(arc));
    auto ring = std::make_unique<OGRLinearRing>();
    // The last point repeats the first to close the ring, which makes a triangle.
    for (auto [x, y] : {std::pair{500000, 5701000}, {500100, 5701000}, {500100, 5701100}, {500000, 5701000}})
        ring->addPoint(x, y);
    auto polygon = std::make_unique<OGRPolygon>();
    polygon->addRingDirectly(ring.release());
    std::unique_ptr<OGRFeature> area = layer->NewFeature();
    area->SetField(name, "A1");
    area->SetGeometryDirectly(polygon.release());
    layer->AddFeature(std::move(area));
    return layer;
}

// ogrinfo's summary of the file: the feature count and the driver's line.
struct TExportOgrSummary {
    // Stays -1 when ogrinfo gave no count, so a failed run cannot pass for a file with 0 features.
    int Count = -1;
    QString Text;
};
TExportOgrSummary ExportOgrSummary(const QString& File)
{
    QProcess process;
    // Opens the file read-only and reports all layers, as a summary without the single features.
    process.start(QStringLiteral("ogrinfo"),
                  {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), File});
    // Also false when ogrinfo could not be started, so a machine without it fails the count checks
    // instead of hanging.
    if (!process.waitForFinished(20000)) return {};
    TExportOgrSummary summary;
    summary.Text = QString::fromUtf8(process.readAllStandardOutput());
    int total = 0;
    bool any = false;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("Feature Count: (\\d+)")).globalMatch(summary.Text);
    // A file may be read as several layers, each with its own count line, so the counts are added
    // up.
    while (it.hasNext()) {
        total += it.next().captured(1).toInt();
        any = true;
    }
    summary.Count = any ? total : -1;
    return summary;
}

class LayerExport : public ::testing::Test {
protected:
    // Selects P1, P3 and A1: three shapes in all, of which two are points. The expected counts of
    // the selected sets rest on this.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Source = ExportMixedLayer();
        const std::vector<qint64> uids = Source->UIDs();
        Source->SetSelected(uids[0], true);
        Source->SetSelected(uids[2], true);
        Source->SetSelected(uids[4], true);
    }
    QTemporaryDir Dir;
    std::unique_ptr<TGisVectorLayer> Source;
};

TEST_F(LayerExport, TheSetAndForShapefilesTheKindDecideWhatIsWrittenAsOgrinfoReadsIt)
{
    struct Case {
        const char* File;
        TRUZAExportSet Set;
        TRUZAExportGeometry Geometry;
        int Count;
    };
    // The expected counts follow from the fixture: five shapes in all, one polygon, one line,
    // three selected and two selected points. The first case asks for polygons but still expects
    // 5, because BuildPreview ignores the kind when the target is not a shapefile.
    const Case cases[] = {
        {"all.gml", es_All, eg_Polygons, 5},  // the kind is for shapefiles only
        {"all.json", es_All, eg_Any, 5},        {"areas.shp", es_All, eg_Polygons, 1},
        {"arcs.shp", es_All, eg_Arcs, 1},       {"chosen.shp", es_Selected, eg_Points, 2},
        {"chosen.kml", es_Selected, eg_Any, 3}, {"all.mif", es_All, eg_Any, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const QString file = Dir.filePath(QString::fromLatin1(c.File));
        ASSERT_TRUE(TRUZALayerExport::CanSave(file));
        TRUZAExportOptions options;
        options.Set = c.Set;
        options.Geometry = c.Geometry;
        const auto preview =
            TRUZALayerExport::BuildPreview(*Source, options, TRUZALayerExport::IsShapeFile(file));
        // Checked before saving, so that a wrong choice of shapes can be told from a loss in the
        // writer.
        EXPECT_EQ(preview->FeatureCount(), c.Count);
        const TRUZAExportResult result = TRUZALayerExport::Save(*preview, file);
        EXPECT_EQ(result.Written, c.Count);
        EXPECT_EQ(result.Skipped, 0);
        const TExportOgrSummary summary = ExportOgrSummary(file);
        // An independent reader confirms the count that Save reports.
        EXPECT_EQ(summary.Count, c.Count) << summary.Text.toStdString();
        if (file.endsWith(QStringLiteral(".mif")))
            EXPECT_TRUE(summary.Text.contains(QStringLiteral("MapInfo File"))) << summary.Text.toStdString();
    }
    // Nothing of the work folders is left beside the files.
    EXPECT_TRUE(
        QDir(Dir.path()).entryList({QStringLiteral(".export-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

// Two corner points are converted to degrees to act as the view. BuildPreview must then turn that
// rectangle back into the source's system to query it, and convert the shapes found to 4326.
TEST_F(LayerExport, TheVisibleExtentOfAViewInAnotherSystemAndTheChosenSystemOfTheFile)
{
    // The view in 4326 around the first two points only.
    TRUZAExportOptions options;
    options.Set = es_VisibleExtent;
    options.ViewEPSG = 4326;
    auto view = std::make_unique<TGisVectorLayer>(QStringLiteral("v"));
    view->SetEPSG(25832);
    view->AddPoint(499990, 5699990);
    view->AddPoint(500150, 5700010);
    // Uses the export itself to convert the corners: all shapes, no view, any kind, target 4326.
    const auto corners =
        TRUZALayerExport::BuildPreview(*view, TRUZAExportOptions{es_All, {}, 0, eg_Any, 4326}, false);
    std::vector<QPointF> degrees;
    for (const qint64 uid : corners->UIDs()) {
        const OGRPoint* p = corners->Feature(uid)->GetGeometryRef()->toPoint();
        degrees.push_back(QPointF(p->getX(), p->getY()));
    }
    ASSERT_EQ(degrees.size(), 2u);
    // Easting 500000 is the central meridian of UTM zone 32, which is 9 degrees east.
    EXPECT_NEAR(degrees[0].x(), 9.0, 0.01);  // longitude first
    EXPECT_NEAR(degrees[0].y(), 51.4, 0.1);
    // In metres the view spans x 499990 to 500150 and y 5699990 to 5700010. P1 and P2 fall inside,
    // P3 at 500200 is too far east, and the line and polygon lie at least 490 m further north.
    // Normalizing keeps width and height positive whichever corner comes first.
    options.VisibleExtent = QRectF(degrees[0], degrees[1]).normalized();
    options.EPSG = 4326;
    const auto preview = TRUZALayerExport::BuildPreview(*Source, options, false);
    ASSERT_EQ(preview->FeatureCount(), 2);
    EXPECT_EQ(preview->EPSG(), 4326);
    const QString file = Dir.filePath(QStringLiteral("view.gml"));
    EXPECT_EQ(TRUZALayerExport::Save(*preview, file).Written, 2);
    const auto back = TGisLayerFactory::OpenVector(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->FeatureCount(), 2);
    const OGRPoint* first = back->Feature(back->UIDs().front())->GetGeometryRef()->toPoint();
    // The tolerance is roughly 700 m on the ground here, enough to show that the file holds
    // degrees with longitude first and not metres.
    EXPECT_NEAR(first->getX(), degrees[0].x(), 0.01);
}

TEST_F(LayerExport, NamesThatCannotBeWrittenAndUnknownCodesAreRefusedWithNothingLeft)
{
    const QString missing = Dir.filePath(QStringLiteral("no/such/folder/x.shp"));
    // In order: an empty name, a folder that does not exist, no name part, an extension outside
    // the list and no extension.
    const QString cases[] = {QString(), missing, Dir.filePath(QStringLiteral(".shp")),
                             Dir.filePath(QStringLiteral("x.txt")), Dir.filePath(QStringLiteral("x"))};
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(TRUZALayerExport::CanSave(name));
    }
    const auto preview = TRUZALayerExport::BuildPreview(*Source, {}, false);
    // Save tests the name before it makes its work folder, so a refused name creates nothing.
    EXPECT_THROW(TRUZALayerExport::Save(*preview, missing), EQuarvoError);
    EXPECT_FALSE(QFile::exists(missing));

    TRUZAExportOptions options;
    options.EPSG = 999999;
    // The code is refused while the preview is set up, before any shape is copied.
    EXPECT_THROW(TRUZALayerExport::BuildPreview(*Source, options, false), EQuarvoError);

    // An older file of the name stays until the new one is complete, then
    // is replaced whole.
    const QString file = Dir.filePath(QStringLiteral("again.json"));
    EXPECT_EQ(TRUZALayerExport::Save(*preview, file).Written, 5);
    TRUZAExportOptions points;
    points.Set = es_Selected;
    const auto fewer = TRUZALayerExport::BuildPreview(*Source, points, false);
    EXPECT_EQ(TRUZALayerExport::Save(*fewer, file).Written, 3);
    // Three, not five or eight: the second save replaces the first file and does not append to it.
    EXPECT_EQ(ExportOgrSummary(file).Count, 3);
    // Exactly one file may remain, so neither a spare copy nor a part of the first save is left
    // beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("again.json")});
}

}  // namespace
