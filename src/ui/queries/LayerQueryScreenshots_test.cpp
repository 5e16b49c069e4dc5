// The pictures of the layer-query editor and of the preview for a person to
// look at, written into <build>/screenshots under Xvfb (and skipped
// elsewhere): a query with a classification selected and its frame, and the
// preview of a layer.
#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/queries/FRM_SVQElements.h"
#include "ui/queries/LayerQueryEditorTestSupport.h"
#include "ui/queries/TDLGSVQ.h"
#include "ui/queries/TLayerQueryCommands.h"

#include <QPainter>

#include <QComboBox>

namespace {

using namespace LayerQueryEditorTest;

class LayerQueryScreenshots : public EditorBase {
protected:
    // The skip comes first because GTEST_SKIP returns from SetUp, so off Xvfb neither the editor
    // base nor the frame lists are set up and the test bodies don't run. GoogleTest still calls
    // TearDown after such a skip.
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
        EditorBase::SetUp();
        AddQuarvoFrameList(LayerQueryFrameClasses());
        RegisterPropertyFrames();
    }
};

// Selects a layer through the frame handler, as the editor's own tree would need for its frame,
// and saves the whole window. The ASSERT on PrepareNode guards the next line, which dereferences
// the query.
TEST_F(LayerQueryScreenshots, EditorWithAClassificationSelected)
{
    TMeth_SVQEditor editor;
    editor.resize(900, 620);
    editor.SetYOMClass(UserNode);
    editor.show();
    ASSERT_TRUE(editor.PrepareNode());
    TYClass_SVQ_Layer* layer = editor.Query()->Definitions()->Layers()->LayerAt(2);
    ASSERT_TRUE(editor.ClassEditPanel->FrameHandler()->SelectObjectNode(layer));
    // Lets pending layout and paint events run, so that the frame opened by the selection is in
    // the picture.
    QCoreApplication::processEvents();
    // An EXPECT and not an ASSERT, so a missing frame fails the test but the picture is still
    // written to show what went wrong.
    EXPECT_FALSE(editor.ClassEditPanel->FrameHandler()->Frames().empty());
    WidgetTest::SaveScreenshot(&editor, QStringLiteral("layer-query-editor"));
    editor.YOMEvent_RemoveObject();
}

TEST_F(LayerQueryScreenshots, PreviewOfALayer)
{
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(*QuarvoObjectTypeDefinitions(), QStringLiteral("BOHRUNG"));
    TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("BOHSCH"));
    // Running lower depth of the layers: the += in the loop gives mS 2, G 4 and fS 6, so each
    // layer is 2 thick.
    int depth = 0;
    for (const char* petro : {"mS", "G", "fS"}) {
        TYClass_Record* r = layers->AppendObjectRecord(false);
        r->SetValue(layers->FindFieldIndex(QStringLiteral("PETRO")), QString::fromLatin1(petro));
        r->SetValue(layers->FindFieldIndex(QStringLiteral("TIEFE")), QString::number(depth += 2));
    }
    // Both functions return references to values kept outside the dialog, so they are set before
    // it is constructed and put back at the end of the test, or later dialogs in this process
    // would start from them.
    TDLGSVQ::RememberedFile() = UserFile;
    TDLGSVQ::RememberedClassification() = 1;
    TDLGSVQ dialog(*object, QStringLiteral("BOHSCH"), 1, 0);
    // No sign library in the test installation: a hatch in its place.
    dialog.PaintSign = [](TQuarvoDC& DC, const TWO_System& World, const TLayerSign&, const QString&) {
        // The cast is unchecked: it holds only while the preview paints through a
        // TQuarvoPainterDC.
        QPainter* p = static_cast<TQuarvoPainterDC&>(DC).Painter();
        // World and screen may count y in opposite directions. Corners at y 90 and 20 would give a
        // rectangle of height -69, which normalized() turns into a positive one.
        const QRect r =
            QRect(QPoint(World.ConWX(0), World.ConWY(0)), QPoint(World.ConWX(200), World.ConWY(300)))
                .normalized();
        p->fillRect(r, QBrush(QColor(200, 160, 60), Qt::BDiagPattern));
        p->setPen(Qt::black);
        p->drawRect(r);
    };
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.Calculated());
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("layer-query-preview"));
    TDLGSVQ::RememberedFile().clear();
    TDLGSVQ::RememberedClassification() = 0;
}

}  // namespace
