// The geometry editor's layers over the tile layer of the test's own tile
// server (never the network): their order, legend flag, uncached painting,
// system and look.
#include "ui/maps/TLayerCreator.h"

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/download/DownloadTestSupport.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/maps/TGisMapView.h"

#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a view and an empty map joined to it. Members are destroyed in reverse order, so
// the map would go before the view it draws in, and the class registry goes last.
class EditorLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, [] {
            EnsureQuarvoTableClass<TYClass_WebCacheConfig>();
            EnsureQuarvoTableClass<TYClass_SectionPoint>();
            EnsureQuarvoTableClass<TYClass_SectionPoints>();
        });
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
        texts.Set(8570, QStringLiteral("OpenStreetMaps Tiles"));
        // If this fails, the test body is skipped but TearDown still runs, with Map still null.
        ASSERT_TRUE(Cache.isValid());
        // A fresh folder for each test keeps a tile stored by one test from answering for the
        // server of the next.
        SetGisTileCacheFolder(Cache.path());
        View.resize(400, 300);
        Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        Map->SetGISView(&View);
    }
    void TearDown() override
    {
        // The stack is emptied while the map still exists, because its entries point at the map's
        // layers.
        View.Layers().Clear();
        Map.reset();
        // These settings are made through free functions and not held by the fixture, so they are
        // put back for the next test.
        SetGisOSMTileServer(QString());
        SetGisTileCacheFolder(QString());
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir Cache;
    TGisMapView View;
    QuarvoPtr<TYClass_RUZA_Map> Map;
};

// Over the tiles, in the order help, knot points, middle points, line; each
// out of the legend, uncached, in the tiles' system, with its look.
TEST_F(EditorLayers, TheAuxiliaryLayersLieOverTheTilesInTheirOrderOutOfTheLegend)
{
    // Whatever tile is asked for, the answer is the same grey square of 256 by 256 pixels, so the
    // test does not depend on which tiles the view needs.
    HTTPTest::LoopbackHTTPServer tiles([](const HTTPTest::Request&, QTcpSocket& Socket) {
        QImage tile(256, 256, QImage::Format_ARGB32);
        tile.fill(Qt::gray);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tile.save(&buffer, "PNG");
        HTTPTest::Respond(Socket, 200, "OK", png, {"Content-Type: image/png"});
    });
    SetGisOSMTileServer(tiles.URL(QStringLiteral("/{z}/{x}/{y}.png")));
    TEditorLayers layers = TCreateLayerForEditor::CreateComponents(*Map);
    TGisLayerStack& stack = View.Layers();
    // One tile layer and four auxiliary layers. The check is fatal because the lines below index
    // the stack up to 4.
    ASSERT_EQ(stack.Count(), 5);
    EXPECT_EQ(Map->RUZA_Layers()->Count(), 1) << "the tile layer";
    EXPECT_FALSE(stack.At(0).HiddenFromLegend) << "the background is in the legend";
    EXPECT_FALSE(stack.At(0).Uncached);
    const QStringList names{TLayerCreator::HilfsLayerName, TLayerCreator::KnotPointsLayerName,
                            TLayerCreator::MiddlePointsLayerName, TLayerCreator::LineLayerName};
    // In the same order as the names, so that index i of both lists belongs to stack position i +
    // 1; position 0 is the tile layer.
    const TGisVectorLayer* owned[] = {layers.Hilfs.get(), layers.KnotPoints.get(), layers.MiddlePoints.get(),
                                      layers.Line.get()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const TGisStackLayer& entry = stack.At(i + 1);
        EXPECT_EQ(entry.Layer, owned[i]);
        EXPECT_EQ(entry.Layer->Name(), names[i]);
        EXPECT_TRUE(entry.HiddenFromLegend);
        EXPECT_TRUE(entry.Uncached);
        EXPECT_EQ(entry.Layer->EPSG(), 3857);
    }
    const TGisStyleSection& knot = stack.At(2).Style.Sections().front();
    EXPECT_EQ(knot.Marker.Size, 6);
    EXPECT_EQ(knot.Marker.Color, QColor(255, 0, 0, 255));
    EXPECT_EQ(stack.At(3).Style.Sections().front().Marker.Color, QColor(0, 0, 128, 255));
    const TGisStyleSection& line = stack.At(4).Style.Sections().front();
    // The style text says Area.Pattern=Clear, which has to arrive here as an unfilled area.
    EXPECT_FALSE(line.Area.Filled);
    EXPECT_EQ(line.Line.Color, QColor(0, 0, 255, 255));
    EXPECT_EQ(line.Area.OutlineColor, QColor(0, 0, 255, 255));
    EXPECT_EQ(View.Viewport().EPSG(), 3857);
    // The auxiliary layers belong to the local variable and die at the end of this body, before
    // TearDown runs. The stack must let go of them here.
    stack.Clear();
}

// A tile server that refuses: the auxiliary layers come all the same, in
// Web Mercator.
TEST_F(EditorLayers, WithoutTilesTheAuxiliaryLayersStandAlone)
{
    quint16 refused = 0;
    {
        // The system picks a free port, and the probe gives it up at the end of the block. With
        // nobody listening there, a connection is refused at once instead of running into a
        // timeout.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        refused = probe.serverPort();
    }
    SetGisOSMTileServer(QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(refused));
    QStringList failures;
    Map->OnLayerFailed = [&](const QStringList& Errors) { failures << Errors; };
    TEditorLayers layers = TCreateLayerForEditor::CreateComponents(*Map);
    EXPECT_FALSE(failures.isEmpty());
    // Four entries with the help layer at the bottom show that the failed tile layer left none
    // behind.
    ASSERT_EQ(View.Layers().Count(), 4);
    EXPECT_EQ(View.Layers().At(0).Layer, layers.Hilfs.get());
    // With no tile layer to take a system from, the code falls back to 3857.
    EXPECT_EQ(layers.Line->EPSG(), 3857);
    View.Layers().Clear();
}

}  // namespace
