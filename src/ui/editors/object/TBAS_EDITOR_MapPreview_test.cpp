// The map preview in the object editor window on a real object node: its
// button only with a geometry editor installed, the panel only on the
// general data page with the button down, the drawn point into the object
// and the mask, and a typed coordinate onto the map.
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "gis/TQuarvoProjCoordinateServices.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/object/GeometryEditorTestSupport.h"
#include "ui/editors/object/ObjectEditorTestSupport.h"
#include "ui/editors/object/QuarvoGeometryEditorPanel.h"
#include "ui/editors/object/QuarvoMapGeometryEditor.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/maps/TGeometryEditor.h"
#include "ui/maps/TGisMapView.h"

#include <QCoreApplication>

#include <cmath>

#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

using namespace ObjectEditorTest;
using GeometryEditorTest::FakeGeometryEditor;

namespace {

// cs2cs of PROJ on one point in the axis order of the systems' definitions
// (northing first for EPSG:31467).
std::optional<QPointF> MapPreviewCs2cs(const QString& From, const QString& To, double A, double B)
{
    QProcess process;
    process.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.9f"), From, To});
    if (!process.waitForStarted(3000)) return std::nullopt;
    process.write(QByteArray::number(A, 'f', 9) + ' ' + QByteArray::number(B, 'f', 9) + '\n');
    process.closeWriteChannel();
    if (!process.waitForFinished(4000)) return std::nullopt;
    const QList<QByteArray> parts = process.readAllStandardOutput().simplified().split(' ');
    if (parts.size() < 2) return std::nullopt;
    return QPointF(parts[0].toDouble(), parts[1].toDouble());
}

class ObjectEditorMapPreview : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
            ->FieldDefs()
            ->AddField(QStringLiteral("EPSG"), QStringLiteral("N"), 6, 0, 0, 0, QStringLiteral("EPSG"));
    }
    void SetUp() override
    {
        ObjectEditor::SetUp();
        OldServices = QuarvoEditCoordinateServices();
        SetQuarvoEditCoordinateServices(&Services);
        // The map preview's second of waiting is recorded, not slept.
        TBAS_EDITOR::SetMapPreviewWait([this](int Milliseconds) {
            Waits.append(Milliseconds);
            WaitCursorDepths.append(WaitCursorDepth());
            SetupsBeforeWait.append(Made ? int(Made->Setups.size()) : -1);
        });
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_ReplaceObjectGeneralData(
            Database(), PrjID, LocID,
            {QStringLiteral("XCOORD=3500000"), QStringLiteral("YCOORD=5600000"),
             QStringLiteral("EPSG=31467")});
    }
    void TearDown() override
    {
        SetGisOSMTileServer(QString());
        SetQuarvoGeometryEditorMaker(nullptr);
        TBAS_EDITOR::SetMapPreviewWait(nullptr);
        SetQuarvoEditCoordinateServices(OldServices);
        ObjectEditor::TearDown();
    }
    // Installs a recording editor in the system of EPSG; Made points to the
    // editor the window got.
    void InstallEditor(int EPSG)
    {
        SetQuarvoGeometryEditorMaker([this, EPSG](QWidget*) {
            auto editor = std::make_unique<FakeGeometryEditor>(EPSG);
            Made = editor.get();
            ++MadeCount;
            return editor;
        });
    }
    QLineEdit* MaskEdit(TBAS_EDITOR& E, const char* Field) const
    {
        if (!E.MaskEditor()) return nullptr;
        for (TYClass_MaskItem_Edit* item : E.MaskEditor()->PageEditItems(0))
            if (item->FieldName() == QLatin1String(Field))
                return qobject_cast<QLineEdit*>(item->EditComponent);
        return nullptr;
    }
    static bool PanelShown(TBAS_EDITOR& E) { return E.MapPreview() && E.MapPreview()->isVisible(); }
    // The maps' editor installed as at start-up, its background from a tile
    // server that refuses at once (never the network); the window open on
    // the general data with the map shown about Demo 1's point.
    TGeometryEditor* OpenWithTheMapsEditor(TBAS_EDITOR*& AWindow)
    {
        SetGisOSMTileServer(QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png"));
        InstallQuarvoMapGeometryEditor();
        AWindow = Open();
        AWindow->show();
        EXPECT_TRUE(AWindow->Action(189)->isVisible());
        Click(*AWindow, 189);
        if (!PanelShown(*AWindow)) return nullptr;
        auto* maps = dynamic_cast<TQuarvoMapGeometryEditor*>(&AWindow->MapPreview()->Editor());
        if (!maps) return nullptr;
        TGeometryEditor& editor = maps->Editor();
        if (editor.DrawingManager().MarkerPoints().size() != 1) return nullptr;
        const QPointF point = editor.DrawingManager().MarkerPoints().front().Point;
        editor.GIS()->SetExtent(QRectF(point.x() - 600, point.y() - 450, 1200, 900));
        return &editor;
    }

    TQuarvoProjCoordinateServices Services;
    const IQuarvoEditCoordinateServices* OldServices = nullptr;
    FakeGeometryEditor* Made = nullptr;
    int MadeCount = 0;
    QList<int> Waits, WaitCursorDepths, SetupsBeforeWait;
};

TEST_F(ObjectEditorMapPreview, WithoutAGeometryEditorTheButtonIsHiddenAndNoPanelIsMade)
{
    TBAS_EDITOR& e = *Open();
    e.show();
    ASSERT_TRUE(e.Action(189));
    EXPECT_FALSE(e.Action(189)->isVisible());
    e.Action(189)->setChecked(true);
    e.UpdatePreviewPanels();
    EXPECT_EQ(e.MapPreview(), nullptr);
}

TEST_F(ObjectEditorMapPreview, ThePanelShowsOnlyOnTheGeneralDataPageWithItsButtonDown)
{
    InstallEditor(31467);
    TBAS_EDITOR& e = *Open();
    e.show();
    ASSERT_TRUE(e.Action(189)->isVisible());
    ASSERT_TRUE(e.Action(189)->isEnabled());
    EXPECT_EQ(e.MapPreview(), nullptr) << "not made before its button is down";

    Click(e, 189);
    ASSERT_TRUE(PanelShown(e));
    ASSERT_NE(Made, nullptr);
    // The object's point, in the editor's own system, drawn anew.
    EXPECT_EQ(Made->Setups.last(), QStringLiteral("POINT(3500000 5600000)|full"));

    Click(e, 155);  // the layer page
    EXPECT_FALSE(PanelShown(e));
    Click(e, 151);  // back to the general data
    EXPECT_TRUE(PanelShown(e));
    EXPECT_EQ(MadeCount, 1) << "the panel is kept, not made again";

    Click(e, 189);  // button up
    EXPECT_FALSE(PanelShown(e));
}

TEST_F(ObjectEditorMapPreview, ADrawnPointReachesTheObjectAndTheMaskAndATypedOneTheMap)
{
    InstallEditor(31467);
    TBAS_EDITOR& e = *Open();
    e.show();
    Click(e, 189);
    Click(e, 102);  // edit mode
    ASSERT_TRUE(PanelShown(e));
    ASSERT_TRUE(e.MapPreview()->InputEnabled());

    Made->Draw(QStringLiteral("POINT (3500100.5 5600200.25)"));
    EXPECT_DOUBLE_EQ(e.QuarvoObject()->GENDATA_GetX(), 3500100.5);
    EXPECT_DOUBLE_EQ(e.QuarvoObject()->GENDATA_GetY(), 5600200.25);
    QLineEdit* x = MaskEdit(e, "XCOORD");
    QLineEdit* y = MaskEdit(e, "YCOORD");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(x->text().startsWith(QStringLiteral("3500100.5"))) << x->text().toStdString();
    EXPECT_TRUE(y->text().startsWith(QStringLiteral("5600200.2"))) << y->text().toStdString();

    // Typed into the mask: the map follows once the field is committed.
    const int setups = Made->Setups.size();
    x->setFocus();
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("3500300"));
    QTest::keyClick(x, Qt::Key_Tab);
    ASSERT_GT(Made->Setups.size(), setups);
    EXPECT_TRUE(Made->Setups.last().startsWith(QStringLiteral("POINT(3500300 ")))
        << Made->Setups.last().toStdString();
    EXPECT_TRUE(Made->Setups.last().endsWith(QStringLiteral("|update")));

    // Out of edit mode the map takes no input.
    Click(e, 102);
    EXPECT_FALSE(e.MapPreview()->InputEnabled());
}

TEST_F(ObjectEditorMapPreview, AnEditorInAnotherSystemGetsThePointConverted)
{
    InstallEditor(25832);
    TBAS_EDITOR& e = *Open();
    e.show();
    Click(e, 189);
    ASSERT_NE(Made, nullptr);
    double x = 0, y = 0;
    ASSERT_TRUE(WKTPointToPointF(Made->Setups.last().section(QLatin1Char('|'), 0, 0), x, y));
    // 3500000/5600000 in Gauss-Krueger zone 3 is about 499925/5598200 in UTM 32.
    EXPECT_NEAR(x, 499925.49, 0.5);
    EXPECT_NEAR(y, 5598199.78, 0.5);
}

// The map's display settings are changed in a frame: its property change 360
// has the map apply them; another change leaves them.
TEST_F(ObjectEditorMapPreview, AChangedDisplaySettingIsAppliedToTheMap)
{
    InstallEditor(31467);
    TBAS_EDITOR& e = *Open();
    e.show();
    Click(e, 189);
    ASSERT_TRUE(PanelShown(e));
    Made->Settings.clear();
    for (quint16 code : {quint16(296), quint16(360)})
        QCoreApplication::postEvent(&e,
                                    new TQuarvoFrameEvent(yfn_PropertyChange, code, TQuarvoFrameSender()));
    QCoreApplication::sendPostedEvents(&e);
    EXPECT_EQ(Made->Settings, QStringList{QStringLiteral("apply")});
}

// Showing the map preview with an object waits 1000 ms under the busy
// cursor, and the map is set up with the object after the wait; hiding it,
// or a button without a geometry editor, waits for nothing.
TEST_F(ObjectEditorMapPreview, ShowingTheMapWaitsASecondUnderTheBusyCursorAndThenSetsTheObjectUp)
{
    InstallEditor(31467);
    TBAS_EDITOR& e = *Open();
    e.show();
    Click(e, 189);
    ASSERT_TRUE(PanelShown(e));
    EXPECT_EQ(Waits, QList<int>{1000});
    EXPECT_EQ(WaitCursorDepths, QList<int>{1}) << "the busy cursor is shown while waiting";
    EXPECT_EQ(WaitCursorDepth(), 0) << "and restored after";
    ASSERT_NE(Made, nullptr);
    ASSERT_EQ(SetupsBeforeWait.size(), 1);
    EXPECT_GT(int(Made->Setups.size()), SetupsBeforeWait.first()) << "set up once more after the wait";
    EXPECT_EQ(Made->Setups.last(), QStringLiteral("POINT(3500000 5600000)|full"));

    Click(e, 189);  // button up
    EXPECT_FALSE(PanelShown(e));
    EXPECT_EQ(Waits.size(), 1);
}

TEST_F(ObjectEditorMapPreview, TheMapsEditorMovesDemo1sPointAndTheObjectTakesItInItsOwnSystem)
{
    TBAS_EDITOR* window = nullptr;
    TGeometryEditor* editor = OpenWithTheMapsEditor(window);
    ASSERT_NE(editor, nullptr);
    TBAS_EDITOR& e = *window;
    EXPECT_EQ(editor->EPSG(), 3857);
    EXPECT_EQ(editor->GeometryMode(), gmPoint);
    // The object's point (31467, northing first for cs2cs) drawn in 3857.
    const std::optional<QPointF> start =
        MapPreviewCs2cs(QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:3857"), 5600000, 3500000);
    ASSERT_TRUE(start) << "cs2cs ran";
    // The panel's conversion writes 12 significant digits.
    const QPointF vertex = editor->DrawingManager().MarkerPoints().front().Point;
    EXPECT_NEAR(vertex.x(), start->x(), 1e-4);
    EXPECT_NEAR(vertex.y(), start->y(), 1e-4);

    Click(e, 102);  // edit mode
    e.MapPreview()->BtnModify->trigger();
    ASSERT_EQ(editor->EditMode(), TGeometryEditor::emModify);
    TGisMapView& view = *editor->GIS();
    const QPoint from = view.Viewport().ToScreen(vertex).toPoint();
    const QPoint to = from + QPoint(40, -25);
    const QPointF released = view.Viewport().ToMap(QPointF(to));
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    e.MapPreview()->PostDataEdit();

    // The released point in 31467 with the decimals of the object's fields.
    const std::optional<QPointF> expected = MapPreviewCs2cs(
        QStringLiteral("EPSG:3857"), QStringLiteral("EPSG:31467"), released.x(), released.y());
    ASSERT_TRUE(expected) << "cs2cs ran";
    QLineEdit* x = MaskEdit(e, "XCOORD");
    ASSERT_NE(x, nullptr);
    const int dot = x->text().indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(x->text().size()) - dot - 1;
    const double step = std::pow(10.0, decimals);
    EXPECT_NEAR(e.QuarvoObject()->GENDATA_GetX(), std::round(expected->y() * step) / step, 1e-6)
        << x->text().toStdString();
    EXPECT_NEAR(e.QuarvoObject()->GENDATA_GetY(), std::round(expected->x() * step) / step, 1e-6);
    EXPECT_GT(
        std::hypot(e.QuarvoObject()->GENDATA_GetX() - 3500000, e.QuarvoObject()->GENDATA_GetY() - 5600000),
        10.0);
    EXPECT_EQ(e.QuarvoObject()->GENDATA_GetEPSG(), 31467);
    // The map shows the point as the object now holds it.
    ASSERT_EQ(editor->DrawingManager().MarkerPoints().size(), 1u);
    const QPointF shown = editor->DrawingManager().MarkerPoints().front().Point;
    EXPECT_LT(std::hypot(shown.x() - released.x(), shown.y() - released.y()), 0.05);
}

TEST_F(ObjectEditorMapPreview, TheMapsEditorKeepsItsDisplaySettingsInTheUserRegistry)
{
    TBAS_EDITOR* window = nullptr;
    ASSERT_NE(OpenWithTheMapsEditor(window), nullptr);
    auto& maps = dynamic_cast<TQuarvoMapGeometryEditor&>(window->MapPreview()->Editor());
    maps.Behavior().GeoEditor_Marker()->GeoEditor_DisplaySet()->SetSize(13);
    maps.SaveDisplaySettings(GeometryEditorRegistryKey, GeometryEditorRegistryValue);
    TQuarvoMapGeometryEditor other(nullptr);
    EXPECT_EQ(other.Behavior().GeoEditor_Marker()->GeoEditor_DisplaySet()->Size(), 8);
    other.LoadDisplaySettings(GeometryEditorRegistryKey, GeometryEditorRegistryValue);
    EXPECT_EQ(other.Behavior().GeoEditor_Marker()->GeoEditor_DisplaySet()->Size(), 13);
}

TEST_F(ObjectEditorMapPreview, TheMapsEditorTellsAReducedGeometryAndDrawsItsKindsOutline)
{
    SetGisOSMTileServer(QStringLiteral("http://127.0.0.1:1/{z}/{x}/{y}.png"));
    TQuarvoMapGeometryEditor maps(nullptr);
    QStringList status;
    int modes = 0;
    maps.OnMousePosition = [&](const QString& AText) { status << AText; };
    maps.OnGeometryModeChanged = [&] { ++modes; };
    maps.Setup(QStringLiteral("POLYGON((0 0,900 0,900 900,0 900,0 0),(100 100,200 100,200 200,100 100))"),
               false);
    EXPECT_EQ(maps.GeometryMode(), gmPolygon);
    EXPECT_EQ(modes, 1);
    EXPECT_EQ(maps.GetWKTString(), QStringLiteral("POLYGON((0 0,900 0,900 900,0 900,0 0))"));
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status.first().contains(QStringLiteral("outer ring"))) << status.first().toStdString();
    EXPECT_FALSE(maps.Modified()) << "nothing drawn by the user yet";
    // The polygon's outline takes the line's display set.
    TGisLayer* line = TGisHelper::getLayerByName(maps.Editor().GIS(), QStringLiteral("gkLayerVectorLine"));
    ASSERT_NE(line, nullptr);
    const QString style = maps.Editor().GIS()->Layers().Entry(line)->Style.Text();
    EXPECT_TRUE(style.contains(QStringLiteral("Area.OutlineColor=0:0:238:255"))) << style.toStdString();
}

class ObjectEditorScreenshotsMapPreview : public ObjectEditorMapPreview {};

TEST_F(ObjectEditorScreenshotsMapPreview, TheMapsEditorOnDemo1)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    TBAS_EDITOR* window = nullptr;
    TGeometryEditor* editor = OpenWithTheMapsEditor(window);
    ASSERT_NE(editor, nullptr);
    window->resize(1100, 720);
    Click(*window, 102);
    window->MapPreview()->BtnModify->trigger();
    WidgetTest::SaveScreenshot(window, QStringLiteral("object-editor-geometry"));
}

}  // namespace
