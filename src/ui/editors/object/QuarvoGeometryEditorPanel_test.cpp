// The map preview on a recording geometry editor: what it sets up for an
// object's point or geometry table, what a drawn point writes back, the
// geometry-table posts, the mode buttons, the geometry kinds and the zoom
// kept between objects; PROJ's conversions where the systems differ. The
// screenshot run writes "object-editor-map.png".
#include "ui/editors/object/QuarvoGeometryEditorPanel.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "gis/TQuarvoProjCoordinateServices.h"
#include "model/objects/EditObjectTestSupport.h"
#include "ui/editors/object/GeometryEditorTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace GeometryEditorTest;

namespace {

// Fixture with two object types: PT has a location table only and opens in point mode, GT also has
// a geometry table and opens in table mode. Open builds the panel on a fake editor whose recorded
// calls the tests compare.
class GeometryPanel : public EditTest::EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // The coordinate fields have two decimals, so the tests use values such as 5600000.77 that
        // fit them exactly.
        for (const char* table : {"PTLOC", "GTLOC"}) {
            TYClass_TableStructure* s = Core(
                table, 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"EPSG", "N", 6}}, "", true);
            for (const char* field : {"XCOORD", "YCOORD"})
                s->GetFieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 14, 2);
        }
        Type("PT", {"PTLOC"});
        // 34 is the type the panel looks for when it chooses table mode.
        TYClass_TableStructure* geo =
            Core("GEOTAB", 34, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"GEOWKT", "C", 250}});
        // Line and polygon are switched on, and the tests expect exactly these two kinds to be
        // offered for GT.
        TYClass_TableExtOption_Geometry* kinds =
            geo->GetDescription()->Tab_ExtOptions()->GetTableExtOption_Geometry();
        kinds->SetSupportsLine(true);
        kinds->SetSupportsPolygon(true);
        Type("GT", {"GTLOC", "GEOTAB"});
        Host.resize(640, 360);
        // The panel's parent has to be visible, otherwise PostDataEdit and UpdateDisplaySettings
        // return without doing anything.
        Host.show();
    }
    void TearDown() override
    {
        // The panel goes before the base fixture is taken down. Its destructor uses the editor but
        // not the object, which may be gone by then.
        Panel.reset();
        EditFixture::TearDown();
    }
    FakeGeometryEditor& Open(int EditorEPSG = 25832)
    {
        auto editor = std::make_unique<FakeGeometryEditor>(EditorEPSG);
        // Moving the unique_ptr hands over ownership but does not move the editor, so this
        // reference stays valid as long as the panel lives.
        FakeGeometryEditor& fake = *editor;
        Panel = std::make_unique<TQuarvoGeometrieEditorPanel>(&Host, std::move(editor));
        Panel->SetupControls();
        Panel->resize(Host.size());
        Panel->show();
        Panel->OnCoordinateChanged = [this](QObject*, double X, double Y, int EPSG) {
            // One entry for each report, for example "3500000.00 5600000.77 31467", so a test
            // checks the values and the number of reports together.
            Changes << QStringLiteral("%1 %2 %3").arg(X, 0, 'f', 2).arg(Y, 0, 'f', 2).arg(EPSG);
        };
        return fake;
    }
    // Takes texts rather than numbers, so a test can also leave a coordinate empty. The caller has
    // to keep the returned object while the panel works with it.
    QuarvoPtr<TYClass_QuarvoEditObject> Point(const char* X, const char* Y, const char* EPSG)
    {
        QuarvoPtr<TYClass_QuarvoEditObject> object = Edit("PT");
        object->TABLES_TableNeeded(QStringLiteral("PTLOC"));
        for (auto [field, value] : {std::pair{"XCOORD", X}, std::pair{"YCOORD", Y}, std::pair{"EPSG", EPSG}})
            object->GENDATA_SetFieldContent(QString::fromLatin1(field), QString::fromLatin1(value), false,
                                            true);
        return object;
    }
    // X and Y are local copies that the service converts in place. QuarvoPointWKT then builds the
    // text as the panel does, so both can be compared as strings.
    static QString Converted(const IQuarvoEditCoordinateServices& S, int From, int To, double X, double Y)
    {
        S.ConvertCoordinate2D(From, To, X, Y);
        return QuarvoPointWKT(X, Y);
    }

    // Installed holds the address of Services, so Services is declared first and destroyed after
    // it.
    TQuarvoProjCoordinateServices Services;
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> Installed{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, &Services};
    RecordingDialogs Dialogs;
    // Declared before Panel, so the panel is destroyed first and Host does not delete it as a
    // child as well.
    QWidget Host;
    std::unique_ptr<TQuarvoGeometrieEditorPanel> Panel;
    QStringList Changes;
};

TEST_F(GeometryPanel, ThePointIsSetUpInTheEditorsSystem)
{
    FakeGeometryEditor& fake = Open(31467);
    // Both entries come from SetupControls, before any object is set.
    EXPECT_EQ(fake.Settings, (QStringList{"load ChildWindows\\GeometryEditor UserSettings", "apply"}));
    // The editor works in 31467. The first three cases lack a usable position and give an empty
    // text, the next two are in the same system and pass unchanged, and the last one is converted
    // from 25832.
    const struct {
        const char* X;
        const char* Y;
        const char* EPSG;
        QString Setup;
    } cases[] = {
        {"0", "5600000", "31467", QString()},
        {"", "", "31467", QString()},  // no position yet
        {"3500000", "0", "31467", QString()},
        {"3500000", "5600000", "31467", QStringLiteral("POINT(3500000 5600000)")},
        {"3500000", "5600000.77", "31467", QStringLiteral("POINT(3500000 5600000.77)")},
        {"499925.49", "5598199.78", "25832", Converted(Services, 25832, 31467, 499925.49, 5598199.78)},
    };
    for (const auto& c : cases) {
        auto object = Point(c.X, c.Y, c.EPSG);
        // The fake collects its set-ups, so the earlier cases have to go before each comparison.
        fake.Setups.clear();
        Panel->SetupEdits(object.get());
        // The fake adds "|full" when the second argument of Setup is false and "|update" when it
        // is true.
        EXPECT_EQ(fake.Setups, QStringList{c.Setup + QStringLiteral("|full")}) << c.X << " " << c.Y;
        EXPECT_FALSE(Panel->GeometryTableMode());
        EXPECT_EQ(fake.Supported, GeometryModeBit(gmPoint));
        // The row shows the values also when the map shows nothing.
        EXPECT_EQ(Panel->EditXCoord->Value(), QString::fromLatin1(c.X).toDouble());
        // The row keeps the object's own code, 25832 in the last case, although the map is in
        // 31467.
        EXPECT_EQ(Panel->BtnEdit_EPSG->text(), QString::fromLatin1(c.EPSG));
        EXPECT_TRUE(Panel->PanelCoordinateEdits->isVisibleTo(Panel.get()));
    }
}

TEST_F(GeometryPanel, ADrawnPointIsWrittenInTheObjectsSystemWithFullPrecision)
{
    FakeGeometryEditor& fake = Open(31467);
    // 5600000.77 has more digits than a float can hold, so a detour through single precision would
    // change it.
    auto object = Point("3500000", "5600000.77", "31467");
    Panel->SetupEdits(object.get());
    // Drawn where it was: it comes back unchanged (no single precision).
    fake.Draw(fake.WKT);
    EXPECT_EQ(object->GENDATA_GetY(), 5600000.77);
    // One entry only: SetupEdits reports nothing, the drawing does.
    EXPECT_EQ(Changes, QStringList{"3500000.00 5600000.77 31467"});

    // An object without a system takes the editor's.
    auto fresh = Point("0", "0", "0");
    Panel->SetupEdits(fresh.get());
    fake.Draw(QStringLiteral("POINT(3512345.5 5612345.25)"));
    EXPECT_EQ(fresh->GENDATA_GetX(), 3512345.5);
    EXPECT_EQ(fresh->GENDATA_GetY(), 5612345.25);
    EXPECT_EQ(fresh->GENDATA_GetEPSG(), 31467);
    EXPECT_EQ(Panel->BtnEdit_EPSG->text(), QStringLiteral("31467"));

    // Another system: converted back from the editor's.
    auto utm = Point("500000", "5600000", "25832");
    Panel->SetupEdits(utm.get());
    fake.Draw(QStringLiteral("POINT(3500000 5600000)"));
    // The expected values come from the same service, in the direction the panel has to take: from
    // the editor's system to the object's.
    double x = 3500000, y = 5600000;
    Services.ConvertCoordinate2D(31467, 25832, x, y);
    // Within 0.01, because a converted value need not fit the two decimals of the field.
    EXPECT_NEAR(utm->GENDATA_GetX(), x, 0.01);
    EXPECT_NEAR(utm->GENDATA_GetY(), y, 0.01);
    EXPECT_EQ(utm->GENDATA_GetEPSG(), 25832);
}

TEST_F(GeometryPanel, PostingAPointWritesTheEditorsSystemIntoAnObjectWithoutOne)
{
    FakeGeometryEditor& fake = Open(25832);
    auto object = Point("0", "0", "0");
    Panel->SetupEdits(object.get());
    // Text and flag are set directly on the fake, without reporting a drawing, so it is
    // PostDataEdit that has to write the values.
    fake.WKT = QStringLiteral("POINT(500000 5600000)");
    fake.IsModified = true;
    Panel->PostDataEdit();
    EXPECT_EQ(object->GENDATA_GetX(), 500000);
    EXPECT_EQ(object->GENDATA_GetY(), 5600000);
    EXPECT_EQ(object->GENDATA_GetEPSG(), 25832);

    // A geometry that is no point writes nothing and says so.
    auto other = Point("1", "2", "25832");
    Panel->SetupEdits(other.get());
    fake.WKT = QStringLiteral("LINESTRING(1 2, 3 4)");
    fake.IsModified = true;
    try {
        Panel->PostDataEdit();
        // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 20990);
    }
    // X is still the 1 the object started with: the error comes before either coordinate is set.
    EXPECT_EQ(other->GENDATA_GetX(), 1);
    // Unchanged geometry: nothing to post.
    fake.IsModified = false;
    EXPECT_NO_THROW(Panel->PostDataEdit());
}

TEST_F(GeometryPanel, TheGeometryTableGetsOneRecordNewThenUpdated)
{
    FakeGeometryEditor& fake = Open(25832);
    QuarvoPtr<TYClass_QuarvoEditObject> object = Edit("GT");
    // Only the location table is made here. The geometry table is missing, so the first post has
    // to create it.
    object->TABLES_TableNeeded(QStringLiteral("GTLOC"));
    object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("25832"), false, true);
    Panel->SetupEdits(object.get());
    EXPECT_TRUE(Panel->GeometryTableMode());
    EXPECT_FALSE(Panel->PanelCoordinateEdits->isVisibleTo(Panel.get()));
    EXPECT_EQ(fake.Supported, GeometryModeBit(gmLine) | GeometryModeBit(gmPolygon));
    // Without a stored geometry the map is set up empty.
    EXPECT_EQ(fake.Setups, QStringList{"|full"});

    fake.WKT = QStringLiteral("LINESTRING(500000 5600000,500010 5600010)");
    fake.IsModified = true;
    Panel->PostDataEdit();
    TYClass_Table* table = object->TABLES_FindTableByType(34);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetRecordState(), trst_new);
    EXPECT_EQ(table->GetRecord(0)->GetValue(table->FindFieldIndex(QStringLiteral("GEOWKT"))), fake.WKT);
    EXPECT_TRUE(table->TableData()->WasUpdateC);
    EXPECT_EQ(Panel->BufferedWKT(), fake.WKT);

    // Takes the record out of its new state, so that the update state below can come only from the
    // second post.
    table->GetRecord(0)->SetRecordState(trst_read);
    fake.WKT = QStringLiteral("POLYGON((500000 5600000,500010 5600000,500010 5600010,500000 5600000))");
    fake.IsModified = true;
    Panel->PostDataEdit();
    // Still one record: the polygon has replaced the line.
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetRecordState(), trst_update);
    EXPECT_EQ(table->GetRecord(0)->GetValue(table->FindFieldIndex(QStringLiteral("GEOWKT"))), fake.WKT);
    // The point fields are not the table mode's.
    EXPECT_TRUE(object->GENDATA_GetFieldContent(QStringLiteral("XCOORD")).isEmpty());

    // A changed system draws the stored geometry from the object's system.
    object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31467"), false, true);
    // Put straight into the record, so the map still holds the polygon. Were the panel to redraw
    // from the map, the point expected below could not appear.
    table->GetRecord(0)->SetValue(table->FindFieldIndex(QStringLiteral("GEOWKT")),
                                  QStringLiteral("POINT(3500000 5600000)"));
    fake.Setups.clear();
    Panel->UpdateCoordinatesByQuarvoObject();
    EXPECT_EQ(fake.Setups,
              QStringList{Converted(Services, 31467, 25832, 3500000, 5600000) + QStringLiteral("|update")});
}

TEST_F(GeometryPanel, WithInputOffTheModeButtonsAreReleasedAndTheViewerStays)
{
    FakeGeometryEditor& fake = Open();
    auto object = Point("500000", "5600000", "25832");
    Panel->SetupEdits(object.get());
    // trigger() checks the action and emits triggered, as a click does.
    Panel->BtnDraw->trigger();
    EXPECT_EQ(fake.Edit, emNew);
    EXPECT_TRUE(Panel->BtnDraw->isChecked());
    Panel->BtnZoom->trigger();
    EXPECT_FALSE(Panel->BtnDraw->isChecked()) << "one group";
    EXPECT_EQ(fake.Viewer, gvmZoom);
    // Pressed right before the input goes off, so there is a button to release and an edit mode to
    // end.
    Panel->BtnModify->trigger();
    EXPECT_EQ(fake.Edit, emModify);

    Panel->SetInputEnabled(false);
    EXPECT_EQ(fake.Edit, emEmpty);
    for (QAction* a : {Panel->BtnWholeMap, Panel->BtnZoom, Panel->BtnMove, Panel->BtnDraw, Panel->BtnModify,
                       Panel->BtnDelete})
        EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
    for (QAction* a : {Panel->BtnDraw, Panel->BtnModify, Panel->BtnDelete})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(Panel->cbGeometryMode->isEnabled());
    EXPECT_FALSE(Panel->EditXCoord->isEnabled());
    // These only move the view, so they stay usable without input.
    for (QAction* a : {Panel->BtnWholeMap, Panel->BtnZoom, Panel->BtnMove})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    Panel->BtnWholeMap->trigger();
    // A released button can be pressed again, and its action still reaches the editor.
    EXPECT_EQ(fake.FullExtents, 1);
}

TEST_F(GeometryPanel, ASecondObjectOpensAtTheZoomLastUsed)
{
    FakeGeometryEditor& fake = Open();
    // NaN until the editor reports a zoom.
    EXPECT_TRUE(std::isnan(Panel->LastZoom()));
    auto first = Point("500000", "5600000", "25832");
    Panel->SetupEdits(first.get());
    // The panel has no zoom to restore, so the fake keeps its own 1.
    EXPECT_EQ(fake.Zoom, 1) << "no zoom chosen yet";
    fake.Zoomed(7.5);
    auto second = Point("500100", "5600100", "25832");
    // Set on the field without a report, so the panel still remembers 7.5, and finding 7.5
    // afterwards shows that SetupEdits has set it.
    fake.Zoom = 1;
    Panel->SetupEdits(second.get());
    EXPECT_EQ(fake.Zoom, 7.5);
}

TEST_F(GeometryPanel, AnotherGeometryKindAsksAndClearsTheCheckedOneKeeps)
{
    FakeGeometryEditor& fake = Open();
    QuarvoPtr<TYClass_QuarvoEditObject> object = Edit("GT");
    object->TABLES_TableNeeded(QStringLiteral("GTLOC"));
    // Table and record exist before SetupEdits, so the panel takes the line from them.
    TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GEOTAB"));
    TYClass_Record* record = table->AppendObjectRecord(false);
    record->SetValue(table->FindFieldIndex(QStringLiteral("GEOWKT")), QStringLiteral("LINESTRING(1 2, 3 4)"));
    Panel->SetupEdits(object.get());
    // Fetched after SetupEdits, which rebuilds the menu and deletes the earlier items. The
    // positions equal the tags: 0 point, 1 line, 2 multipoint, 3 polygon.
    const QList<QAction*> items = Panel->PopUpMenuShapePattern->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1]->isChecked(), true) << "the kind of the set-up geometry";
    EXPECT_FALSE(items[0]->isEnabled()) << "points are not supported";
    EXPECT_TRUE(items[3]->isEnabled());

    items[1]->trigger();  // the checked kind: no question, the line stays
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(fake.Cleared, 0);
    EXPECT_TRUE(items[1]->isChecked());

    Dialogs.Answer = mrNo;
    // trigger() has already checked polygon when the question comes, so after a no the panel has
    // to put the mark back on line.
    items[3]->trigger();
    EXPECT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(fake.Cleared, 0);
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[3]->isChecked());
    EXPECT_EQ(fake.Geometry, gmLine);

    // With a yes the line is cleared once and the mode and the check mark move to polygon.
    Dialogs.Answer = mrYes;
    items[3]->trigger();
    EXPECT_EQ(fake.Cleared, 1);
    EXPECT_EQ(fake.Geometry, gmPolygon);
    EXPECT_TRUE(items[3]->isChecked());
    EXPECT_FALSE(items[1]->isChecked());
}

TEST_F(GeometryPanel, TheCoordinateRowRefreshesTheObjectAndTheMap)
{
    FakeGeometryEditor& fake = Open(25832);
    auto object = Point("500000", "5600000", "25832");
    Panel->SetupEdits(object.get());
    EXPECT_FALSE(Panel->BtnRefreshMap->isEnabled()) << "the row shows the object";
    // Goes through the embedded line edit, whose textChanged makes the panel compare the row with
    // the object.
    Panel->EditXCoord->findChild<QLineEdit*>()->setText(QStringLiteral("500123.25"));
    EXPECT_TRUE(Panel->BtnRefreshMap->isEnabled());
    fake.Setups.clear();
    QTest::keyClick(Panel->EditXCoord->findChild<QLineEdit*>(), Qt::Key_Return);
    // One Return does it all: the object gets the value, the map is updated, the listener is told,
    // and the button goes off because row and object agree again.
    EXPECT_EQ(object->GENDATA_GetX(), 500123.25);
    EXPECT_EQ(fake.Setups, QStringList{"POINT(500123.25 5600000)|update"});
    EXPECT_EQ(Changes, QStringList{"500123.25 5600000.00 25832"});
    EXPECT_FALSE(Panel->BtnRefreshMap->isEnabled());

    // Changed elsewhere: the map follows.
    object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QStringLiteral("5600200"), false, true);
    // Cleared again, so the one entry below belongs to the change made outside the panel.
    fake.Setups.clear();
    Panel->UpdateCoordinatesByQuarvoObject();
    EXPECT_EQ(fake.Setups, QStringList{"POINT(500123.25 5600200)|update"});
}

TEST_F(GeometryPanel, TheDisplaySettingsAndScaleGoToTheEditor)
{
    FakeGeometryEditor* fake = &Open();
    Panel->ButtonShapeProperties->trigger();
    // Position 1 is the item with tag 1, US customary units.
    Panel->PopUpMenuUnitsScaleControl->actions()[1]->trigger();
    EXPECT_EQ(fake->ScaleUnit, GeoScaleUnitUSCustomary);
    EXPECT_FALSE(Panel->PopUpMenuUnitsScaleControl->actions()[0]->isChecked());
    EXPECT_TRUE(Panel->PopUpMenuUnitsScaleControl->actions()[1]->isChecked());
    // A click on the button's face, which calls the scale control and does not open the unit menu.
    Panel->cbUnitsScaleControl->click();
    EXPECT_EQ(fake->ScaleToggles, 1);
    Panel->UpdateDisplaySettings();
    // The first two entries are the load and apply of SetupControls; mid(2) leaves what this test
    // has caused.
    EXPECT_EQ(fake->Settings.mid(2), (QStringList{"edit", "apply"}));
}

// Its own suite name, so the screenshot test can be picked with a test filter; the fixture is
// unchanged.
class ObjectEditorScreenshotsMap : public GeometryPanel {};

TEST_F(ObjectEditorScreenshotsMap, MapPreview)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    FakeGeometryEditor& fake = Open(31467);
    fake.Map.Label = QStringLiteral("EPSG 31467 (recording editor)");
    auto object = Point("3500000", "5600000.77", "31467");
    Panel->SetupEdits(object.get());
    Panel->BtnDraw->trigger();
    // Runs the event loop for a moment, so that pending layout and paint events are handled before
    // the grab.
    QTest::qWait(50);
    const QImage picture = Host.grab().toImage();
    // Saving does not create folders, so the target is made first; an existing one does no harm.
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(
        picture.save(QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("object-editor-map.png"))));
}

}  // namespace
