// The cross-section bodies as polygons: the vertex mapping of the 2D and
// 3D options, every vertex of a body kept, open and brush-filled polylines,
// the run condition, and the 3D shapefile read back by ogrinfo.
#include "gis/maps/TYClass_RUZA_ExportCrossSection3d.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/MapsTestFixture.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

using namespace MapsTest;

namespace {

// One body of a section graphic: its graphic points, whether it is filled
// (closed) and with a plain brush.
struct TBodyRecipe {
    // Graphic units, 100 to a metre in these sections: (1000, 2000) lies 10 m along the line and
    // 20 m down.
    std::vector<QPoint> Points;
    bool Filled = true;
    bool Brush = false;
    QString Name;
};

// Archived section graphics along the line (500000, 5700000) to
// (500100, 5700000), each with its bodies.
class TSectionBodies : public IMapDocumentSource {
public:
    // An ID without an entry in Bodies has no document, which the export skips. An entry with an
    // empty list is a document all the same.
    std::optional<TMapDocumentInfo> ReadDocumentItem(qint32 ID) override
    {
        if (!Bodies.count(ID)) return std::nullopt;
        return TMapDocumentInfo{ID, QStringLiteral("Section %1").arg(ID), QStringLiteral("YGF"), 0,
                                QString()};
    }
    QString PrepareLocalFile(const TMapDocumentInfo&, const QString&) override { return QString(); }
    // Builds a new graphic on each call, so a second Execute does not see objects of the first.
    // The caller takes ownership.
    QuarvoPtr<TY_Quarvo> PrepareGraphic(const TMapDocumentInfo& Document) override
    {
        // Thrown before Bodies is read, so the failing ID needs an entry only to get past
        // ReadDocumentItem.
        if (Document.ADC_ID == Failing) throw EQuarvoError::CreateResFmt(3692, {QStringLiteral("gone.ygf")});
        QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        auto* section = QuarvoCast<TYClass_Section>(graphic->MasterCross());
        // The northing comes before the easting in the last two arguments. The two points fix
        // where the section lies in the world.
        section->SectionPoints()->AddPoint(0, 0, -1, QString(), 5700000, 500000);
        section->SectionPoints()->AddPoint(0, 0, -1, QString(), 5700000, 500100);
        for (const TBodyRecipe& body : Bodies.at(Document.ADC_ID)) {
            auto* poly = QuarvoCast<TY_Quarvo>(graphic->GraphicObjects())
                             ->AddClassToCollection<TYClass_DrawPolyLine>();
            for (const QPoint& p : body.Points)
                poly->PolyPoints()->AddSimplePoint(p.x(), p.y());
            // Layer and name come back as the fields "Layer" and "Element" of the polygon.
            poly->Basic()->SetLayer(1);
            poly->Basic()->SetElementName(body.Name);
            TYClass_GraphicSign* sign = poly->SignOutLine()->Sign();
            sign->SignDefs()->SetSignType(body.Brush ? FTYL_Brush : FTYL_Vector);
            // Index 3 makes the outline a filled, closed body; 0 leaves it an open line, which
            // gives no polygon.
            sign->SignDefs()->MainSign1()->SetIndex(body.Filled ? 3 : 0);
        }
        return QuarvoPtr<TY_Quarvo>(graphic.release());
    }
    std::map<qint32, std::vector<TBodyRecipe>> Bodies;
    // The ID whose graphic cannot be prepared; -1 matches none of the IDs used here.
    qint32 Failing = -1;
};

// The generator keeps plain pointers to Documents, Preview and the layer of Map. It is declared
// last and therefore destroyed first, while these still exist; keep that order when adding
// members.
class CrossSectionExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddSectionTestClassRegistrations();
        RegisterMapClasses();
        RegisterQuarvoClasses();
    }
    // A section line layer with one line per document ID.
    void Prepare(std::initializer_list<qint32> IDs)
    {
        auto lines = std::make_unique<TGisVectorLayer>(QStringLiteral("lines"));
        lines->SetEPSG(25832);
        const int field = lines->AddField(QStringLiteral("ADC_ID"), OFTInteger);
        for (qint32 id : IDs) {
            OGRLineString line;
            // The layer's line is shifted north by its ID, but the section points are not.
            // Polygons of document 7 at Y 5700000 instead of 5700007 thus show that the position
            // comes from the graphic's section, not from the line drawn in the map.
            line.addPoint(500000, 5700000 + id);
            line.addPoint(500100, 5700000 + id);
            std::unique_ptr<OGRFeature> feature = lines->NewFeature();
            feature->SetGeometry(&line);
            feature->SetField(field, id);
            lines->AddFeature(std::move(feature));
        }
        Map = MakeMapWithLayer(std::move(lines));
        // The suggested file name is built from this display name.
        Map.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Sections"));
        Generator = TY_Quarvo::CreateRoot<TYClass_RUZA_ExportCrossSection3d>();
        // The viewer and the archive are set before the sources are loaded, so that the copied
        // lines and the results land in Preview.
        Generator->SetPreviewGIS(&Preview);
        Generator->SetDocumentSource(&Documents);
        Generator->MapPreview_InitByLayer(Map.Layer);
        Generator->MapPreview_UpdateSources();
    }
    // The rings' vertices (without the closing one) of the result.
    std::vector<std::vector<std::array<double, 3>>> Rings() const
    {
        std::vector<std::vector<std::array<double, 3>>> rings;
        Generator->Polygons()->ForEach([&](qint64, OGRFeature& F) {
            const OGRLinearRing* ring = F.GetGeometryRef()->toPolygon()->getExteriorRing();
            std::vector<std::array<double, 3>> points;
            // OGR repeats the first point at the end of a closed ring: a rectangle has 5 points
            // there and gives 4 here.
            for (int i = 0; i + 1 < ring->getNumPoints(); ++i)
                points.push_back({ring->getX(i), ring->getY(i), ring->getZ(i)});
            rings.push_back(points);
            return true;
        });
        return rings;
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    TSectionBodies Documents;
    TMapWithLayer Map;
    TViewer Preview;
    QuarvoPtr<TYClass_RUZA_ExportCrossSection3d> Generator;
};

}  // namespace

TEST_F(CrossSectionExport, VertexMappingOfTheOptions)
{
    QuarvoPtr<TYClass_RUZA_ExportOption2D3D> options = TY_Quarvo::CreateRoot<TYClass_RUZA_ExportOption2D3D>();
    struct TCase {
        TExportDimension Dimension;
        TValueToUse X, Y;
        double FactorX, FactorY;
        std::array<double, 3> Expected;
    };
    const TCase cases[] = {
        {ed_2D, useX, useZ, 1, -1, {500, -90, 0}},  // the defaults
        {ed_3D, useX, useZ, 1, -1, {500, 200, -90}},
        {ed_2D, useY, useX, 2, 0.5, {400, 250, 0}},
        {ed_3D, useY, useY, 5, 5, {500, 200, -90}},  // 3D ignores the 2D choices
    };
    // The defaults have to be read before the loop overwrites them.
    EXPECT_EQ(options->Dimension(), ed_2D);
    EXPECT_EQ(options->SourceX(), useX);
    EXPECT_EQ(options->SourceY(), useZ);
    for (const TCase& c : cases) {
        options->SetDimension(c.Dimension);
        options->SetSourceX(c.X);
        options->SetSourceY(c.Y);
        options->SetFactorX(c.FactorX);
        options->SetFactorY(c.FactorY);
        // The third case takes Y and X with factors 2 and 0.5: 200 * 2 = 400 and 500 * 0.5 = 250.
        // These values are exact in binary, so a plain comparison of doubles will do.
        EXPECT_EQ(options->MapVertex(500, 200, 90), c.Expected);
    }
}

TEST_F(CrossSectionExport, BodiesKeepEveryVertexAndOpenOrBrushFilledLinesStayOut)
{
    // A rectangle 10 to 50 m along the line, 20 to 60 m down; the second
    // body closes with its first point again; a brush-filled and an open
    // polyline besides.
    Documents.Bodies[7] = {{{{1000, 2000}, {5000, 2000}, {5000, 6000}, {1000, 6000}}, true, false, "Clay"},
                           {{{6000, 2000}, {8000, 2000}, {8000, 3000}, {6000, 2000}}, true, false, "Sand"},
                           {{{1000, 7000}, {2000, 7000}, {2000, 8000}}, true, true, "Brush"},
                           {{{1000, 9000}, {2000, 9000}, {3000, 9500}}, false, false, "Line"}};
    Prepare({7});
    TYClass_RUZA_ExportCrossSection3d& generator = *Generator;
    // By default only selected lines count, and none is selected yet, so the hint names a reason
    // and the run is refused until the option changes.
    EXPECT_EQ(generator.ExportOption(), teo_ExportSelected);
    EXPECT_EQ(generator.CanExecuteHintText(), GetResString(11092));
    generator.SetExportOption(teo_ExportAll);
    ASSERT_TRUE(generator.CanExecute());

    generator.ExportOption2D3D()->SetDimension(ed_3D);
    int done = 0;
    generator.OnDone = [&] { ++done; };
    generator.Execute();
    // Execute is synchronous, so OnDone has been called by now without any event loop.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(generator.Running());
    ASSERT_TRUE(generator.Polygons());
    using V = std::array<double, 3>;
    // The second body was given with 4 points, the last equal to the first, and keeps 3. The first
    // has no such repeat and keeps its 4 corners.
    EXPECT_EQ(Rings(), (std::vector<std::vector<V>>{
                           {V{500010, 5700000, -20}, V{500050, 5700000, -20}, V{500050, 5700000, -60},
                            V{500010, 5700000, -60}},
                           {V{500060, 5700000, -20}, V{500080, 5700000, -20}, V{500080, 5700000, -30}}}));
    // Four polylines went in; the brush-filled and the open one stay out.
    EXPECT_EQ(generator.PolygonCount(), 2);
    EXPECT_EQ(generator.LineCount(), 1);
    // The polygons follow the order of the bodies, so the first one is "Clay".
    const OGRFeature* first = generator.Polygons()->Feature(generator.Polygons()->UIDs().front());
    EXPECT_STREQ(first->GetFieldAsString("Element"), "Clay");
    EXPECT_FALSE(QString::fromUtf8(first->GetFieldAsString("Layer")).isEmpty());
    EXPECT_TRUE(generator.CanSaveData());
    TFileSuggestions suggestions;
    generator.GetSuggestionSaveFileNames(suggestions);
    EXPECT_EQ(suggestions.at(0)->FileName, QStringLiteral("Sections_polygons"));

    // Saved as PolygonZ with the heights.
    QTemporaryDir dir;
    const QString shp = dir.filePath(QStringLiteral("bodies.shp"));
    generator.SaveData(0, shp);
    QProcess ogrinfo;
    ogrinfo.start(QStringLiteral("ogrinfo"), {QStringLiteral("-al"), QStringLiteral("-q"), shp});
    // This also fails when ogrinfo, a GDAL command line program, cannot be started; it has to be
    // on the search path.
    ASSERT_TRUE(ogrinfo.waitForFinished(30000));
    const QString text = QString::fromUtf8(ogrinfo.readAllStandardOutput());
    // The body stands upright: Y is the same at every corner, and only the Z values written to the
    // file tell upper from lower corners. The text repeats the first corner to close the ring.
    EXPECT_TRUE(
        text.contains(QStringLiteral("POLYGON Z ((500010 5700000 -20,500050 5700000 -20,500050 5700000 "
                                     "-60,500010 5700000 -60,500010 5700000 -20))")))
        << text.toStdString();

    // Brush fills go along when they are not ignored.
    generator.SetIgnoreRasterPolygons(false);
    generator.Execute();
    // Clay, Sand and Brush. The count is 3 and not 5 because a new run replaces the polygons of
    // the last one.
    EXPECT_EQ(generator.Polygons()->FeatureCount(), 3);

    // 2D with the defaults: X and -Z.
    generator.ExportOption2D3D()->SetDimension(ed_2D);
    generator.SetIgnoreRasterPolygons(true);
    generator.SetSplitMode(psm_Keep);
    generator.Execute();
    // The factors were not set, so this also checks their defaults: a depth of 20 times -1 gives
    // -20.
    EXPECT_EQ(Rings().front().front(), (V{500010, -20, 0}));
}

TEST_F(CrossSectionExport, OpenLinesOnlySelectionAndAFailingDocument)
{
    Documents.Bodies[3] = {{{{1000, 9000}, {2000, 9000}, {3000, 9500}}, false, false, "Line"}};
    Documents.Bodies[4] = {{{{1000, 2000}, {5000, 2000}, {5000, 6000}}, true, false, "Clay"}};
    // Document 99 has no entry in Bodies at first.
    Prepare({3, 4, 99});
    TYClass_RUZA_ExportCrossSection3d& generator = *Generator;
    // Only the selected line: its graphic has open polylines only.
    generator.SectionLines()->SetSelected(generator.SectionLines()->UIDs()[0], true);
    ASSERT_TRUE(generator.CanExecute());
    generator.Execute();
    // The line counts as worked although it gave no polygon; without a polygon there is nothing to
    // save.
    EXPECT_EQ(generator.LineCount(), 1);
    EXPECT_FALSE(generator.CanSaveData());

    // All lines: a line of no document is skipped; a document that fails
    // ends the run with its error, the polygons made before staying.
    generator.SetExportOption(teo_ExportAll);
    generator.Execute();
    EXPECT_EQ(generator.Polygons()->FeatureCount(), 1);
    // The empty entry makes 99 a known document. Without it the line would be skipped again and
    // the error not reached.
    Documents.Bodies[99] = {};
    Documents.Failing = 99;
    EXPECT_THROW(generator.Execute(), EQuarvoError);
    // The running state must be cleared on the way out of an exception too, or the generator could
    // not be started again.
    EXPECT_FALSE(generator.Running());
    EXPECT_EQ(generator.Polygons()->FeatureCount(), 1);
}
