// The map view window on a real SQLite database made by the program: the
// points of a query and of one object, the left-out locations, the view's
// margins, the click that pans beside the points and opens the popup on
// one, the popup's editors, the label setting across close and reopen, the
// status bar's coordinates, the wheel, the clipboard and the base map
// whose server does not answer.
#include "ui/maps/TMethWebMap.h"
#include "ui/maps/WebMapTestSupport.h"

#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/maps/TEGISWorldLocator.h"
#include "ui/maps/TGisControlScale.h"
#include "ui/maps/TGisMapView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

#include <ogr_feature.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

using namespace WebMapTest;

namespace {

// cs2cs of PROJ on one point: "x y" in, the converted x and y out (3
// decimals). Source and target as "EPSG:n"; input in the axis order of the
// source's definition (latitude first for EPSG:4326, northing for 31467).
std::optional<QPointF> Cs2cs(const QString& From, const QString& To, double A, double B)
{
    QProcess process;
    process.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.3f"), From, To});
    if (!process.waitForStarted(3000)) return std::nullopt;
    process.write(QByteArray::number(A, 'f', 6) + ' ' + QByteArray::number(B, 'f', 6) + '\n');
    process.closeWriteChannel();
    if (!process.waitForFinished(4000)) return std::nullopt;
    const QList<QByteArray> parts = process.readAllStandardOutput().simplified().split(' ');
    if (parts.size() < 2) return std::nullopt;
    return QPointF(parts[0].toDouble(), parts[1].toDouble());
}

// The map points of the point layer by the locations' INVID.
std::map<QString, QPointF> PointsOf(const TMethWebMap& W)
{
    std::map<QString, QPointF> points;
    const TGisVectorLayer* layer = W.PointLayer()->AsVectorLayer();
    const QByteArray field = W.PointLayer()->GetObjIDFieldname().toUtf8();
    layer->ForEach([&](qint64, OGRFeature& F) {
        const auto* p = F.GetGeometryRef()->toPoint();
        points[QString::fromUtf8(F.GetFieldAsString(field.constData()))] = QPointF(p->getX(), p->getY());
        return true;
    });
    return points;
}

QPoint PixelOf(const TMethWebMap& W, QPointF MapPoint)
{
    return W.MapView()->Viewport().ToScreen(MapPoint).toPoint();
}

class WebMap : public WebMapFixture {};

}  // namespace

// The query's located objects become points in Web Mercator at the places
// PROJ gives; one without coordinates, one without system and one of a
// system PROJ does not know are left out and counted; the view holds every
// point with a 5 % margin; base map first, points above it.
TEST_F(WebMap, AQuerysLocatedObjectsArePointsWhereProjPutsThemAndTheOthersAreCounted)
{
    const qint32 a = NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    const qint32 b = NewLocation(QStringLiteral("B"), 3500400, 5800260, 31467);
    NewLocation(QStringLiteral("No coordinates"), 0, 0, 31467);
    NewLocation(QStringLiteral("No system"), 3500200, 5800200, 0);
    NewLocation(QStringLiteral("Unknown system"), 3500300, 5800300, 999999);
    bool accepted = false;
    TMethWebMap* w = Open(AllObjects(), &accepted);
    ASSERT_TRUE(accepted);
    ASSERT_NE(w->PointLayer(), nullptr);
    ASSERT_NE(w->BaseLayer(), nullptr) << "the loopback tile server answers";
    EXPECT_EQ(w->QuarvoMap()->RUZA_Layers()->IndexOf(w->BaseLayer()), 0);
    EXPECT_EQ(w->QuarvoMap()->RUZA_Layers()->IndexOf(w->PointLayer()), 1);
    EXPECT_EQ(w->MapView()->Viewport().EPSG(), 3785);
    EXPECT_EQ(w->WorkTable()->RecordCount(), 2);
    EXPECT_EQ(w->LeftOutWithoutCoordinates(), 2);
    EXPECT_EQ(w->LeftOutUnknownSystem(), 1);
    EXPECT_TRUE(w->StatusMessage().contains(QStringLiteral("2 location(s) without coordinates")))
        << w->StatusMessage().toStdString();
    EXPECT_TRUE(w->StatusMessage().contains(QStringLiteral("1 location(s) of a coordinate system")));

    const std::map<QString, QPointF> points = PointsOf(*w);
    ASSERT_EQ(points.size(), 2u);
    for (const auto& [id, x, y] :
         {std::tuple{a, 3500100.0, 5800100.0}, std::tuple{b, 3500400.0, 5800260.0}}) {
        // EPSG 31467 has northing first.
        const std::optional<QPointF> expected =
            Cs2cs(QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:3857"), y, x);
        ASSERT_TRUE(expected.has_value()) << "cs2cs ran";
        ASSERT_TRUE(points.count(InvIDOf(id))) << InvIDOf(id).toStdString();
        const QPointF p = points.at(InvIDOf(id));
        EXPECT_NEAR(p.x(), expected->x(), 0.01);
        EXPECT_NEAR(p.y(), expected->y(), 0.01);
        // Inside the view, not on its edge: the 5 % margin.
        const QPoint pixel = PixelOf(*w, p);
        EXPECT_GT(pixel.x(), 5);
        EXPECT_LT(pixel.x(), w->MapView()->width() - 5);
        EXPECT_GT(pixel.y(), 5);
        EXPECT_LT(pixel.y(), w->MapView()->height() - 5);
    }
    // The locator shows where the view lies; the scale control is bound.
    EXPECT_TRUE(w->WorldLocatorPanel()->isVisible());
    EXPECT_EQ(w->WorldLocatorPanel()->size(), QSize(209, 201));
    EXPECT_EQ(w->ScaleControl()->MapView(), w->MapView());
}

// The register's (lon 10, lat 50) of EPSG 4326 lands where cs2cs puts it in
// EPSG 3785.
TEST_F(WebMap, AGeographicLocationLandsInWebMercatorAsProjComputes)
{
    const qint32 id = NewLocation(QStringLiteral("Lon10Lat50"), 10, 50, 4326);
    TMethWebMap* w = Open(AllObjects());
    ASSERT_NE(w->PointLayer(), nullptr);
    const std::optional<QPointF> expected =
        Cs2cs(QStringLiteral("EPSG:4326"), QStringLiteral("EPSG:3785"), 50, 10);
    ASSERT_TRUE(expected.has_value());
    EXPECT_NEAR(expected->x(), 1113194.908, 0.001);
    EXPECT_NEAR(expected->y(), 6446275.841, 0.001);
    const QPointF p = PointsOf(*w).at(InvIDOf(id));
    EXPECT_NEAR(p.x(), expected->x(), 0.001);
    EXPECT_NEAR(p.y(), expected->y(), 0.001);
}

// Fewer than two points: the extent grows by 1000 units on every side, then
// the zoom goes to 0.95 of itself. An all-without-coordinates query has an
// empty point layer and so the 2000-unit square about the origin.
TEST_F(WebMap, FewerThanTwoPointsGetTheThousandUnitMarginThenTheZoomMargin)
{
    struct Case {
        const char* Name;
        bool Located;
    };
    for (const Case c : {Case{"none located", false}, Case{"one located", true}}) {
        SCOPED_TRACE(c.Name);
        const qint32 id =
            NewLocation(QString::fromLatin1(c.Name), c.Located ? 3500250 : 0, c.Located ? 5800180 : 0, 31467);
        TMethWebMap* w = Open(AllObjects());
        ASSERT_NE(w->PointLayer(), nullptr);
        const TGisVectorLayer* layer = w->PointLayer()->AsVectorLayer();
        EXPECT_EQ(layer->FeatureCount(), c.Located ? 1 : 0);
        const QPointF centre = c.Located ? PointsOf(*w).at(InvIDOf(id)) : QPointF(0, 0);
        const TGisViewport& viewport = w->MapView()->Viewport();
        // The resolution that shows the 2000 x 2000 square, over 0.95.
        const QSize size = viewport.Size();
        const double fit = 2000.0 / std::min(size.width(), size.height());
        EXPECT_NEAR(viewport.Resolution(), fit / 0.95, fit * 1e-6);
        EXPECT_NEAR(viewport.Center().x(), centre.x(), 1e-6);
        EXPECT_NEAR(viewport.Center().y(), centre.y(), 1e-6);
        Close(w);
        Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG"));
        AllObjects()->ReplaceQuery([](TYClass_YQQuery&) {});
    }
}

// An object node shows its own location whatever its coordinates: no
// register test on that road.
TEST_F(WebMap, AnObjectNodeShowsItsLocationEvenWithoutASystem)
{
    NewLocation(QStringLiteral("Other"), 3500100, 5800100, 31467);
    const qint32 id = NewLocation(QStringLiteral("Own"), 0, 0, 0);
    TYOMDB_Object* node = ObjectNode(id);
    ASSERT_NE(node, nullptr);
    bool accepted = false;
    TMethWebMap* w = Open(node, &accepted);
    EXPECT_TRUE(accepted);
    ASSERT_EQ(w->WorkTable()->RecordCount(), 1);
    EXPECT_EQ(w->Query(), nullptr);
    EXPECT_EQ(w->LeftOutWithoutCoordinates(), 0);
}

// A node of another kind is refused (the framework then shows nothing).
TEST_F(WebMap, ANodeOfAnotherKindIsRefused)
{
    for (TYOM_Elementar* node : std::initializer_list<TYOM_Elementar*>{Project, DatabaseNode, nullptr}) {
        bool accepted = true;
        TMethWebMap* w = Open(node, &accepted);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(w->PointLayer(), nullptr);
    }
}

// A click beside every point pans the map (drag mode, the popup shut, no
// object remembered); a click on a point opens the popup with its INVID,
// and "Data management" and "Measurement data" start the editors on that
// location's node, which is selected.
TEST_F(WebMap, AClickBesideThePointsPansAndOnAPointOpensTheEditorsOfItsLocation)
{
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    const qint32 b = NewLocation(QStringLiteral("B"), 3500400, 5800260, 31467);
    TMethWebMap* w = Open(AllObjects());
    ASSERT_NE(w->PointLayer(), nullptr);
    TGisMapView* view = w->MapView();

    // Beside: a pixel far from both points; the press drags the map.
    const QPointF before = view->Viewport().Center();
    const QPoint beside(10, view->height() - 10);
    QTest::mousePress(view, Qt::LeftButton, {}, beside);
    EXPECT_EQ(view->MouseMode(), TGisMouseMode::Drag);
    EXPECT_TRUE(w->ClickedINVID().isEmpty());
    EXPECT_FALSE(w->Popup()->isVisible());
    QTest::mouseMove(view, beside + QPoint(60, -40));
    QTest::mouseRelease(view, Qt::LeftButton, {}, beside + QPoint(60, -40));
    QCoreApplication::processEvents();
    EXPECT_NE(view->Viewport().Center(), before) << "the drag moved the map";
    EXPECT_EQ(view->MouseMode(), TGisMouseMode::Select) << "back to select after the release";

    // On B, 3 pixels off: within the 5-pixel hit.
    const QPoint onB = PixelOf(*w, PointsOf(*w).at(InvIDOf(b))) + QPoint(3, 0);
    QTest::mousePress(view, Qt::LeftButton, {}, onB);
    EXPECT_EQ(w->ClickedINVID(), InvIDOf(b));
    EXPECT_TRUE(w->Popup()->isVisible());
    w->Popup()->hide();
    QTest::mouseRelease(view, Qt::LeftButton, {}, onB);

    MainTest::CodeRecorder codes;
    w->PopupBaseEdit()->trigger();
    w->PopupMeasurementEdit()->trigger();
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_BASEditor},
                                                                {QuarvoCodeStartMethod, CWT_MESEditor}}));
    TYOMDB_Object* node = AllObjects()->GetLocationNode(PrjID, b);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());

    // The right button opens nothing.
    QTest::mousePress(view, Qt::RightButton, {}, onB);
    EXPECT_TRUE(w->ClickedINVID().isEmpty());
    QTest::mouseRelease(view, Qt::RightButton, {}, onB);
}

// A point whose ID names no object of the query's result opens nothing from
// the popup; on an object node the popup works on the node's own object.
TEST_F(WebMap, APopupOnAnIDOutsideTheResultOpensNothingAndAnObjectNodeUsesItself)
{
    const qint32 a = NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    TMethWebMap* w = Open(AllObjects());
    ASSERT_NE(w->PointLayer(), nullptr);
    // The point's ID changed to one of location 9999 of the project.
    TGisVectorLayer* layer = w->PointLayer()->AsVectorLayer();
    const QByteArray field = w->PointLayer()->GetObjIDFieldname().toUtf8();
    const QString foreign = PrjID + QStringLiteral("9999");
    layer->ForEach([&](qint64, OGRFeature& F) {
        F.SetField(field.constData(), foreign.toUtf8().constData());
        return true;
    });
    const QPoint onA = PixelOf(*w, QPointF(layer->Extent()->center()));
    QTest::mouseClick(w->MapView(), Qt::LeftButton, {}, onA);
    ASSERT_EQ(w->ClickedINVID(), foreign);
    w->Popup()->hide();
    {
        MainTest::CodeRecorder codes;
        w->PopupBaseEdit()->trigger();
        EXPECT_TRUE(codes.Delivered().isEmpty());
    }
    Close(w);

    TMethWebMap* own = Open(ObjectNode(a));
    ASSERT_NE(own->PointLayer(), nullptr);
    const QPoint point = PixelOf(*own, QPointF(own->PointLayer()->AsVectorLayer()->Extent()->center()));
    QTest::mouseClick(own->MapView(), Qt::LeftButton, {}, point);
    ASSERT_EQ(own->ClickedINVID(), InvIDOf(a));
    own->Popup()->hide();
    MainTest::CodeRecorder codes;
    own->PopupMeasurementEdit()->trigger();
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{QuarvoCodeStartMethod, CWT_MESEditor}}));
}

// The labels follow the query's label macro and the button; the state is
// written on close and read by the next window, also when building the
// map failed.
TEST_F(WebMap, TheLabelStateSurvivesCloseAndReopen)
{
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    auto labelMacro = [](TMethWebMap& W) {
        const TGisStackLayer* entry = W.MapView()->Layers().Entry(W.PointLayer()->AsVectorLayer());
        return entry ? entry->Style.Sections().front().Label.Macro : QStringLiteral("<no entry>");
    };
    TMethWebMap* w = Open(AllObjects());
    ASSERT_NE(w->PointLayer(), nullptr);
    EXPECT_TRUE(w->ShowLabels());
    EXPECT_TRUE(w->LabelsButton()->isChecked());
    const QString macro = labelMacro(*w);
    EXPECT_FALSE(macro.isEmpty()) << "the query's label macro";
    QTest::mouseClick(w->LabelsButton(), Qt::LeftButton);
    EXPECT_FALSE(w->ShowLabels());
    EXPECT_FALSE(w->LabelsButton()->isChecked());
    EXPECT_TRUE(labelMacro(*w).isEmpty());
    Close(w);
    EXPECT_FALSE(
        RegReadBool(TMethWebMap::LabelsKey, TMethWebMap::LabelsSection, TMethWebMap::LabelsIdent, true));

    TMethWebMap* again = Open(AllObjects());
    EXPECT_FALSE(again->ShowLabels());
    EXPECT_FALSE(again->LabelsButton()->isChecked());
    EXPECT_TRUE(labelMacro(*again).isEmpty());
    again->ToggleLabels();
    EXPECT_EQ(labelMacro(*again), macro);
    Close(again);

    // A window refused for its node still writes what it read.
    RegWriteBool(TMethWebMap::LabelsKey, TMethWebMap::LabelsSection, TMethWebMap::LabelsIdent, false);
    TMethWebMap* refused = Open(Project);
    refused->ToggleLabels();
    Close(refused);
    EXPECT_TRUE(
        RegReadBool(TMethWebMap::LabelsKey, TMethWebMap::LabelsSection, TMethWebMap::LabelsIdent, false));
}

// The pointer over a known pixel: panels 1 and 2 the geographic, 3 and 4 the
// source system's coordinates, 12 significant digits with ".".
TEST_F(WebMap, ThePointerShowsGeographicAndSourceCoordinatesWithTwelveDigits)
{
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    NewLocation(QStringLiteral("B"), 3500400, 5800260, 31467);
    TMethWebMap* w = Open(AllObjects());
    ASSERT_NE(w->PointLayer(), nullptr);
    const QPoint pixel(123, 234);
    QTest::mouseMove(w->MapView(), pixel);
    const QPointF map = w->MapView()->Viewport().ToMap(QPointF(pixel));
    auto convert = [&](int To) {
        OGRCoordinateTransformation* t = TGisCrsRegistry::Instance().Transformation(3785, To);
        double x = map.x(), y = map.y();
        EXPECT_TRUE(t && t->Transform(1, &x, &y));
        return QPointF(x, y);
    };
    const QPointF geographic = convert(4326), source = convert(31467);
    EXPECT_EQ(w->StatusText(1), QString::number(geographic.x(), 'g', 12));
    EXPECT_EQ(w->StatusText(2), QString::number(geographic.y(), 'g', 12));
    EXPECT_EQ(w->StatusText(3), QString::number(source.x(), 'g', 12));
    EXPECT_EQ(w->StatusText(4), QString::number(source.y(), 'g', 12));
    // About 12 digits: "3500xxx.xxxxx" and a longitude near 9.
    EXPECT_TRUE(w->StatusText(3).startsWith(QStringLiteral("3500"))) << w->StatusText(3).toStdString();
    EXPECT_FALSE(w->StatusText(1).contains(QLatin1Char(',')));
    EXPECT_NEAR(w->StatusText(1).toDouble(), 9.0, 0.1);
}

// The wheel zooms at the pointer inside the map only; Ctrl+C and the
// clipboard button copy the view.
TEST_F(WebMap, TheWheelZoomsInsideTheMapAndCtrlCCopiesTheView)
{
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    NewLocation(QStringLiteral("B"), 3500400, 5800260, 31467);
    TMethWebMap* w = Open(AllObjects());
    TGisMapView* view = w->MapView();
    const double start = view->Viewport().Resolution();
    auto wheel = [&](QPoint At, int Delta) {
        QWheelEvent event(QPointF(At), QPointF(view->mapToGlobal(At)), QPoint(), QPoint(0, Delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    };
    const QPoint centre(view->width() / 2, view->height() / 2);
    const QPointF under = view->Viewport().ToMap(QPointF(centre + QPoint(50, 30)));
    wheel(centre + QPoint(50, 30), 120);
    EXPECT_NEAR(view->Viewport().Resolution(), start / 1.25, start * 1e-9);
    const QPointF after = view->Viewport().ToMap(QPointF(centre + QPoint(50, 30)));
    EXPECT_NEAR(after.x(), under.x(), start);
    EXPECT_NEAR(after.y(), under.y(), start);
    wheel(centre, -120);
    EXPECT_NEAR(view->Viewport().Resolution(), start, start * 1e-9);

    QApplication::clipboard()->clear();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), view->size() * view->devicePixelRatio());
    QApplication::clipboard()->clear();
    QTest::mouseClick(w->ClipboardButton(), Qt::LeftButton);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// No tile server answers (the port refuses, or the server stays silent
// past the timeout): the base layer's load error stands in the status bar
// and the points are shown all the same, on their own.
TEST_F(WebMap, ABaseMapWhoseServerDoesNotAnswerLeavesTheWindowWithItsPoints)
{
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    NewLocation(QStringLiteral("B"), 3500400, 5800260, 31467);
    quint16 refused = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        refused = probe.serverPort();
    }
    HTTPTest::LoopbackHTTPServer silent([](const HTTPTest::Request&, QTcpSocket&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    });
    SetGisWebTimeoutSeconds(1);
    for (const QString& address : {QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(refused),
                                   silent.URL(QStringLiteral("/silent/{z}/{x}/{y}.png"))}) {
        SCOPED_TRACE(address.toStdString());
        SetGisOSMTileServer(address);
        TMethWebMap* w = Open(AllObjects());
        EXPECT_EQ(w->BaseLayer(), nullptr);
        EXPECT_TRUE(w->StatusMessage().contains(QStringLiteral("OpenStreetMaps Tiles")))
            << w->StatusMessage().toStdString();
        ASSERT_NE(w->PointLayer(), nullptr);
        EXPECT_EQ(w->PointLayer()->AsVectorLayer()->FeatureCount(), 2);
        EXPECT_EQ(w->QuarvoMap()->RUZA_Layers()->Count(), 1);
        // The points work without the base map: a click on one opens the popup.
        const QPoint onPoint = PixelOf(*w, PointsOf(*w).begin()->second);
        QTest::mouseClick(w->MapView(), Qt::LeftButton, {}, onPoint);
        EXPECT_FALSE(w->ClickedINVID().isEmpty());
        w->Popup()->hide();
        Close(w);
    }
    SetGisWebTimeoutSeconds(10);
}

// The base map asks the configured server only, naming the program in every
// request, and keeps the tiles: a second window draws from the cache.
TEST_F(WebMap, TilesComeFromTheConfiguredServerWithTheProgramsNameAndAreCached)
{
    std::mutex lock;
    QList<HTTPTest::Request> requests;
    HTTPTest::LoopbackHTTPServer server([&](const HTTPTest::Request& Request, QTcpSocket& Socket) {
        {
            const std::lock_guard<std::mutex> guard(lock);
            requests << Request;
        }
        HTTPTest::Respond(Socket, 200, "OK", TilePng(QColor(90, 160, 90)), {"Content-Type: image/png"});
    });
    SetGisOSMTileServer(server.URL(QStringLiteral("/osm/{z}/{x}/{y}.png")));
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    NewLocation(QStringLiteral("B"), 3500400, 5800260, 31467);
    TMethWebMap* w = Open(AllObjects());
    ASSERT_NE(w->BaseLayer(), nullptr) << w->StatusMessage().toStdString();
    w->MapView()->RenderNow();
    Close(w);
    qsizetype first = 0;
    {
        const std::lock_guard<std::mutex> guard(lock);
        first = requests.size();
        ASSERT_GT(first, 1) << "the probe and the view's tiles";
        for (const HTTPTest::Request& r : requests) {
            EXPECT_TRUE(r.Target.startsWith("/osm/")) << r.Target.constData();
            EXPECT_TRUE(r.Headers.value("user-agent").startsWith("Quarvo"))
                << r.Headers.value("user-agent").constData();
        }
        // Only the view's tiles, never a bulk download.
        EXPECT_LT(first, 40);
    }
    TMethWebMap* again = Open(AllObjects());
    again->MapView()->RenderNow();
    const std::lock_guard<std::mutex> guard(lock);
    // The probe asks again; the view's tiles come from the cache.
    EXPECT_LE(requests.size(), first + 1);
}

// A register that cannot be read: the error reaches the framework (it
// leaves the node check), the viewer is not left locked, and the label
// setting is still written on close.
TEST_F(WebMap, ARegisterReadErrorReachesTheFrameworkAndLeavesTheViewerUnlocked)
{
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    TMethWebMap* w = Open(AllObjects());
    ASSERT_NE(w->PointLayer(), nullptr);
    w->ToggleLabels();
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE QUARVO_LOC_LOCREG RENAME TO QUARVO_LOC_LOCREG_GONE"));
    EXPECT_ANY_THROW(w->PrepareNode());
    EXPECT_FALSE(w->MapView()->Layers().IsLocked());
    Close(w);
    EXPECT_FALSE(
        RegReadBool(TMethWebMap::LabelsKey, TMethWebMap::LabelsSection, TMethWebMap::LabelsIdent, true));
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE QUARVO_LOC_LOCREG_GONE RENAME TO QUARVO_LOC_LOCREG"));
}

// BuildMap takes the node selected in the database tree: a query node gets
// its map, a project node is refused.
TEST_F(WebMap, BuildMapTakesTheNodeSelectedInTheTree)
{
    NewLocation(QStringLiteral("A"), 3500100, 5800100, 31467);
    TMethWebMap* w = Open(nullptr);
    TYOMDB_ObjectQuery* all = AllObjects();
    all->TreeViewUI_SelectNode();
    EXPECT_TRUE(w->BuildMap());
    EXPECT_EQ(w->YOMClass(), all);
    ASSERT_NE(w->PointLayer(), nullptr);
    EXPECT_EQ(w->PointLayer()->AsVectorLayer()->FeatureCount(), 1);
    Project->TreeViewUI_SelectNode();
    EXPECT_FALSE(w->BuildMap());
    EXPECT_EQ(w->YOMClass(), Project);
}
