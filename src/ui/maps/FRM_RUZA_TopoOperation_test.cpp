// The topology operation's frame: the buffer field for buffers only, the
// schematic previews of the intersection and the convex hull, when a buffer
// change redraws, a real-data run that fails shown below the preview, and
// the frame's picture with its demonstration preview.
#include "ui/maps/FRM_RUZA_TopoOperation.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_RUZA_TopoOperation.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/maps/TGisMapView.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

#include <ogr_feature.h>

#include <gtest/gtest.h>

namespace {

// Each test starts with a frame already filled from one new operation. Members are destroyed in
// reverse order of declaration, so the frame goes before the object tree it shows, and the tree
// before the host and the registry. Keep that order when adding members.
class TopoOperationFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
        Processes = TY_Quarvo::CreateRoot<TYClass_RUZA_TopoProcesses>();
        // The operation is made through its collections, root to process to operation. Operation
        // is therefore a plain pointer into the tree that Processes holds, and must not be deleted
        // by a test.
        auto* process = Processes->AddClassToCollection<TYClass_RUZA_TopoProcess>();
        Operation = process->RUZA_TopoOperations()->AddClassToCollection<TYClass_RUZA_TopoOperation>();
        Frame = std::make_unique<TYFRM_RUZA_TopoOperation>();
        Frame->resize(420, 460);
        // The object has to be set before SetupEdits, because the controls are filled from it.
        Frame->SetPropertyClassObject(Operation, &Host);
        Frame->SetupEdits();
    }
    void Choose(const QString& Name)
    {
        // Goes through the combo box so that the frame's own handler runs, as it would for a user.
        // An unknown name makes findText return -1, which clears the selection.
        Frame->CBx_OpType->setCurrentIndex(Frame->CBx_OpType->findText(Name));
    }
    // The labels and areas of a preview layer's shapes.
    static std::vector<std::pair<QString, double>> Shapes(const TGisVectorLayer* Layer)
    {
        std::vector<std::pair<QString, double>> shapes;
        // Field 0 holds the label. The shapes are copied out as plain values, so they stay usable
        // after a redraw has replaced the layer.
        Layer->ForEach([&](qint64, OGRFeature& Feature) {
            shapes.push_back({QString::fromUtf8(Feature.GetFieldAsString(0)),
                              TGisGeometry::FromOGR(*Feature.GetGeometryRef())->Area()});
            return true;
        });
        return shapes;
    }
    ScopedClassRegistry registry;
    RecordingFrameHost Host;
    QuarvoPtr<TYClass_RUZA_TopoProcesses> Processes;
    TYClass_RUZA_TopoOperation* Operation = nullptr;
    std::unique_ptr<TYFRM_RUZA_TopoOperation> Frame;
};

TEST_F(TopoOperationFrame, TheBufferSizeShowsForBuffersOnly)
{
    EXPECT_EQ(Frame->CBx_OpType->currentText(), QStringLiteral("Intersect"));
    EXPECT_EQ(Frame->CBx_OpType->count(), 6);
    EXPECT_TRUE(Frame->RB_SymbolPreview->isChecked());
    // The list starts from the initial Intersect and no entry repeats the one before it, so each
    // step is a real change of the index. Buffer comes twice to check that the panel returns after
    // being hidden.
    const std::pair<const char*, TTopoOpType> cases[] = {
        {"Buffer", tot_Buffer},
        {"Union", tot_Union},
        {"Difference", tot_Difference},
        {"Convex hull", tot_ConvexHull},
        {"Sym. Difference", tot_SymDifference},
        {"Buffer", tot_Buffer},
        {"Intersect", tot_Intersect},
    };
    for (const auto& [name, type] : cases) {
        SCOPED_TRACE(name);
        Choose(QString::fromLatin1(name));
        EXPECT_EQ(Operation->OperationType(), type);
        // Asks isHidden and not isVisible: the frame is never shown in this test, so isVisible
        // would be false for every child whatever its own state.
        EXPECT_EQ(Frame->Panel_TopoParams->isHidden(), type != tot_Buffer);
    }
    EXPECT_EQ(Frame->SpinEdit_Buffer->value(), 10);
    Frame->Edit_Name->setText(QStringLiteral("Wells in zones"));
    EXPECT_EQ(Operation->DisplayName(), QStringLiteral("Wells in zones"));
}

TEST_F(TopoOperationFrame, TheSchematicPreviewShowsTheOperationOnTheDemonstrationShapes)
{
    // The overlap of A and B, the square (4 3, 5 4, 6 3, 5 2), labelled C.
    auto inputs = Shapes(Frame->PreviewLayer());
    // ASSERT stops the test here on a wrong count; the lines below would otherwise index past the
    // end.
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].first, QStringLiteral("A"));
    EXPECT_EQ(inputs[1].first, QStringLiteral("B"));
    auto result = Shapes(Frame->PreviewResultLayer());
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].first, QStringLiteral("C"));
    // The diagonals of C are 2 wide (4 to 6) and 2 high (2 to 4), so its area is 2 * 2 / 2 = 2.
    EXPECT_NEAR(result[0].second, 2, 1e-12);

    // The hull of the six-vertex shape fills its notch: 21 -> 22.5.
    Choose(QStringLiteral("Convex hull"));
    inputs = Shapes(Frame->PreviewLayer());
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_NEAR(inputs[0].second, 21, 1e-12);
    result = Shapes(Frame->PreviewResultLayer());
    ASSERT_EQ(result.size(), 1u);
    EXPECT_NEAR(result[0].second, 22.5, 1e-12);

    // The view shows the shapes.
    const QRectF view = Frame->PreviewView()->VisibleExtent();
    EXPECT_TRUE(view.contains(QRectF(0, 0, 6, 6))) << view.width();
}

TEST_F(TopoOperationFrame, ABufferChangeRedrawsTheRealDataPreviewOnly)
{
    Choose(QStringLiteral("Buffer"));
    // The layer's address serves as the sign of a redraw: the same address means the result layer
    // was kept, another one that it was built anew.
    const TGisVectorLayer* before = Frame->PreviewResultLayer();
    Frame->SpinEdit_Buffer->setValue(25);
    EXPECT_DOUBLE_EQ(Operation->BufferDistance(), 25);
    EXPECT_EQ(Frame->PreviewResultLayer(), before) << "the symbol stays as it is";

    // The real sources: no map, so the run fails, and says so below the
    // preview instead of leaving the handler with an exception.
    Frame->RB_DataPreview->click();
    EXPECT_TRUE(Operation->RealDataPreview());
    EXPECT_FALSE(Frame->LB_PreviewInfo->isHidden());
    EXPECT_EQ(Frame->LB_PreviewInfo->text(), GetResStringFmt(41505, {QString()}));
    EXPECT_EQ(Frame->PreviewResultLayer()->FeatureCount(), 0);
    // Taken again, since switching the mode has redrawn the preview itself; only the change to 30
    // may count for the next comparison.
    before = Frame->PreviewResultLayer();
    Frame->SpinEdit_Buffer->setValue(30);
    EXPECT_NE(Frame->PreviewResultLayer(), before) << "redrawn";

    Frame->RB_SymbolPreview->click();
    EXPECT_FALSE(Operation->RealDataPreview());
    EXPECT_TRUE(Frame->LB_PreviewInfo->isHidden());
    EXPECT_EQ(Frame->PreviewResultLayer()->FeatureCount(), 1);
}

TEST_F(TopoOperationFrame, TheHelpPictureShowsAConvexHullNamedOperationA)
{
    Frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(Frame->CBx_OpType->currentText(), QStringLiteral("Convex hull"));
    EXPECT_EQ(Frame->Edit_Name->text(), QStringLiteral("Operation A"));
    // The same change of the combo box made through Choose would write tot_ConvexHull to the
    // operation, so the help mode has to hold back the frame's handlers.
    EXPECT_EQ(Operation->OperationType(), tot_Intersect) << "the help picture changes nothing";
}

TEST_F(TopoOperationFrame, MapScreenshotsTopologyFrame)
{
    if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshot run only";
    Frame->setWindowTitle(GetResString(8204));
    Frame->resize(420, 460);
    Frame->show();
    // Works off the pending show and resize events first, so that the map is rendered at the size
    // the picture will have.
    QApplication::processEvents();
    Frame->PreviewView()->RenderNow();
    WidgetTest::SaveScreenshot(Frame.get(), QStringLiteral("topology-frame"));
}

}  // namespace
