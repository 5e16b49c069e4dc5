// Pictures of the object data editor for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_objecteditor_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run: the layer page
// of a location, in edit mode, with its layer mask, the record toolbar and
// the layer toolbar of a layer table with components; the pumping steps of a
// pumping test in their record grid with the pumping-test toolbar; the result
// tables of a location in the class edit panel.
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QDir>
#include <QToolBar>

using namespace ObjectEditorTest;

namespace {

// Each test fills its data first, opens the editor, clicks it into the wanted state and grabs the
// window; the expectations only make sure that the picture shows what it is meant to show.
class ObjectEditorScreenshots : public ObjectEditor {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from this function, so the base fixture is not set up and the test
        // body does not run. GoogleTest still calls TearDown afterwards.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        ObjectEditor::SetUp();
    }
    // The layer table with components: the layer toolbar shows.
    void AdjustTypes() override
    {
        Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLAY"))
            ->Description()
            ->SetLayerHasComponents(true);
        // Both pumping tables carry SUBID. The mask registered below edits TESTNAME of this one,
        // while PumpingTestSteps fills STEPTIME and WLEVEL of the other.
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOHNM"), 22,
                 {QStringLiteral("SUBID"), QStringLiteral("TESTNAME")});
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOHNS"), 23, {QStringLiteral("SUBID")},
                 {QStringLiteral("STEPTIME"), QStringLiteral("WLEVEL")});
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Pumping test"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Test"));
        AddEdit(page, "TESTNAME", VNoV, 10);
        Register(*mask, QStringLiteral("DEMOHNMM"), QStringLiteral("DEMOHNM"), ymaskt_GeneralDataPumpTest);
        TYClass_TableStructure* results =
            AddTable(QStringLiteral("DEMO"), QStringLiteral("Y1GRDYDA"), 37, {});
        // The table holds an object instead of plain fields: ResultTables fetches it with
        // GetTableClassData and casts it to its class.
        results->Description()->SetIsClassData(true);
        results->FieldDefs()->AddField(QStringLiteral("YCLASSDATA"), QStringLiteral("B"), 0, 0, 0, 0,
                                       QStringLiteral("Class data"));
    }
    // A failed ASSERT_TRUE in here leaves only this helper, not the calling test, so it belongs at
    // the end of a test.
    void Save(TBAS_EDITOR& E, const char* Name)
    {
        // Runs the event loop for a moment, so that pending layout and paint events are handled
        // before the window is grabbed.
        QTest::qWait(50);
        const QImage picture = E.grab().toImage();
        QDir().mkpath(WidgetTest::ScreenshotFolder());
        ASSERT_TRUE(picture.save(QDir(WidgetTest::ScreenshotFolder()).filePath(QString::fromLatin1(Name))));
    }
};

TEST_F(ObjectEditorScreenshots, LayerPage)
{
    Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLAY"))
        ->Description()
        ->SetLayerHasComponents(true);
    // The rows are stored before Open, so the editor finds them when it loads the location.
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("1.20")}, {"SOIL", QStringLiteral("Sand")}});
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("3.50")}, {"SOIL", QStringLiteral("Clay")}});
    TBAS_EDITOR& e = *Open();
    e.resize(1000, 560);
    e.Editor_SetExternal(Layer_Editor);
    Click(e, 102);
    QTest::qWait(50);
    ASSERT_NE(e.MaskEditor(), nullptr);
    // isVisible is true only when the parents are shown as well, so this needs the whole editor on
    // screen, not just an enabled toolbar.
    EXPECT_TRUE(e.Toolbar(btb_Layer)->isVisible());
    const QImage picture = e.grab().toImage();
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(picture.save(
        QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("object-editor-layers.png"))));
}

TEST_F(ObjectEditorScreenshots, PumpingTestSteps)
{
    TBAS_EDITOR& e = *Open();
    e.resize(1000, 560);
    Click(e, 153);
    Click(e, 102);
    Click(e, 174);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    TYClass_Table* steps = e.ObjectGrid()->QuarvoRootLevelView()->QuarvoTable();
    for (auto [time, level] : {std::pair{"0", "2.10"}, std::pair{"15", "2.85"}, std::pair{"30", "3.40"}}) {
        TYClass_Record* step = steps->AppendObjectRecord(false);
        // The fields are looked up by name, so the loop does not depend on their order in the
        // table.
        step->SetValue(steps->FindFieldIndex(QStringLiteral("STEPTIME")), QString::fromLatin1(time));
        step->SetValue(steps->FindFieldIndex(QStringLiteral("WLEVEL")), QString::fromLatin1(level));
    }
    // The steps went straight into the table, past the view, so the view is initialised again on
    // the same table before the picture is taken.
    e.ObjectGrid()->QuarvoRootLevelView()->Initialize(steps, true);
    EXPECT_TRUE(e.Toolbar(btb_Pumping)->isVisible());
    Save(e, "object-editor-pumping-test.png");
}

TEST_F(ObjectEditorScreenshots, ResultTables)
{
    TBAS_EDITOR& e = *Open();
    e.resize(1000, 560);
    // The result object gets its two tables before the click below opens the page, so the class
    // edit panel is built with them already in place.
    TYClass_Table* table = e.QuarvoObject()->TABLES_TableNeeded(QStringLiteral("Y1GRDYDA"));
    auto* results = QuarvoCast<TYClass_DynamicMeasurementData>(table->GetTableClassData());
    ASSERT_NE(results, nullptr);
    for (const char* name : {"DEMOLAY", "DEMOSMP"})
        results->DynTables()->AddClassToCollection<TYClass_Table>()->SetDataDescriptor(
            QString::fromLatin1(name));
    Click(e, 159);
    ASSERT_NE(e.ClassEditor(), nullptr);
    Save(e, "object-editor-result-tables.png");
}

}  // namespace
