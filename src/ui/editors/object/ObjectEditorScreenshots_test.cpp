// Pictures of the object data editor for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_objecteditor_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run: the layer page
// of a location, in edit mode, with its layer mask, the record toolbar and
// the layer toolbar of a layer table with components.
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QDir>
#include <QToolBar>

using namespace ObjectEditorTest;

namespace {

class ObjectEditorScreenshots : public ObjectEditor {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        ObjectEditor::SetUp();
    }
    // The layer table with components: the layer toolbar shows.
    void AdjustTypes() override
    {
        Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLAY"))
            ->Description()
            ->SetLayerHasComponents(true);
    }
};

TEST_F(ObjectEditorScreenshots, LayerPage)
{
    Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLAY"))
        ->Description()
        ->SetLayerHasComponents(true);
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
    EXPECT_TRUE(e.Toolbar(btb_Layer)->isVisible());
    const QImage picture = e.grab().toImage();
    QDir().mkpath(WidgetTest::ScreenshotFolder());
    ASSERT_TRUE(picture.save(
        QDir(WidgetTest::ScreenshotFolder()).filePath(QStringLiteral("object-editor-layers.png"))));
}

}  // namespace
