#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"

#include <QCoreApplication>

namespace {

// A 210 x 297 pixel screen over the A4 page (10 world units per pixel) with
// rectangles a at (0, 0) and b at (300, 0), 100 x 100, on layer 1.
class GraphicMouse : public GraphicDocumentTest {
protected:
    GraphicMouse()
        : FSaved(GraphicEditorOptions()), View(0, 2970, 2100, 0, 0, 297, 210, 0, false, UnFit),
          Screen(210, 297, QImage::Format_ARGB32_Premultiplied)
    {
        Doc->SetWindowSink(&Sink);
        Doc->GraphicLayers()->SetActLayer(1);
        A = AddRect(1, 0, 0);
        B = AddRect(1, 300, 0);
        Doc->CalcAllWorldCoord();
        GraphicEditorOptions().UndoStepCount = 6;
        Doc->PrepareBackFunction();
        Screen.fill(Qt::white);
        DC = std::make_unique<TQuarvoImageDC>(Screen);
        Doc->SetUIScreen(DC.get(), &View);
    }
    ~GraphicMouse() override
    {
        Doc->SetUIScreen(nullptr, nullptr);
        GraphicEditorOptions() = FSaved;
    }
    TWindowCalls Calls()
    {
        QCoreApplication::sendPostedEvents();
        auto calls = Sink.Calls;
        Sink.Calls.clear();
        return calls;
    }
    // The screen as drawn so far.
    QImage Shown()
    {
        DC.reset();
        QImage copy = Screen.copy();
        DC = std::make_unique<TQuarvoImageDC>(Screen);
        Doc->SetUIScreen(DC.get(), &View);
        return copy;
    }
    qint32 X(const TYClass_GraphicElementar* E) const { return E->GetBasic()->XPos(); }

    TRecordingSink Sink;
    TYTestDoc_Rect* A = nullptr;
    TYTestDoc_Rect* B = nullptr;

private:
    TGraphicEditorOptions FSaved;

protected:
    TWO_System View;
    QImage Screen;
    std::unique_ptr<TQuarvoImageDC> DC;
};

TEST_F(GraphicMouse, DraggingTwoSelectedElementsMovesBothAndTheFeedbackLeavesNoTrace)
{
    A->SetSelectionFlag(true);
    B->SetSelectionFlag(true);
    Doc->G4_SelectionChangedSelectUnknown();
    const QImage before = Shown();
    Calls();
    QRegion region;
    Doc->UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    EXPECT_EQ(Doc->G4_CountSelected, 2) << "a click on the selection keeps it";
    Doc->UI_LButtonMouseMove(YLOT_Null, {10, 5}, false);
    Doc->UI_LButtonMouseMove(YLOT_Null, {15, 5}, false);
    EXPECT_NE(Shown(), before) << "the outlines are shown";
    Doc->UI_LButtonUp(YLOT_Null, {15, 5}, region, false, false, false);
    EXPECT_EQ(Shown(), before) << "drawn twice, the feedback is gone";
    EXPECT_EQ(X(A), 100);
    EXPECT_EQ(X(B), 400);
    EXPECT_EQ(Doc->BackSteps->TheSteps.back().StepName, QStringLiteral("Move element(s)"));
    const TWindowCalls calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), std::pair<qint32, qint64>{26, 1}), calls.end());
    EXPECT_FALSE(region.isEmpty());
}

TEST_F(GraphicMouse, AReleaseAtThePressPointStoresNoStep)
{
    QRegion region;
    Doc->UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    ASSERT_EQ(Doc->G4_SelectedElement(), A);
    Doc->UI_LButtonMouseMove(YLOT_Null, {12, 5}, false);
    Doc->UI_LButtonUp(YLOT_Null, {5, 5}, region, false, false, false);
    EXPECT_EQ(X(A), 0);
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
}

TEST_F(GraphicMouse, ACornerDragResizesTheSingleSelectedElement)
{
    QRegion region;
    Doc->UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    // The right-bottom corner at (100, 100) is hit from pixel (10, 10).
    Doc->UI_LButtonDown(YLOT_Null, {10, 10}, false, false, false);
    EXPECT_EQ(Doc->G4_ActCorner, 4);
    Doc->UI_LButtonMouseMove(YLOT_Null, {20, 15}, false);
    Doc->UI_LButtonUp(YLOT_Null, {20, 15}, region, false, false, false);
    EXPECT_EQ(A->GetBasic()->XWide(), 200);
    EXPECT_EQ(A->GetBasic()->YWide(), 150);
    EXPECT_EQ(Doc->BackSteps->TheSteps.back().StepName, QStringLiteral("Scale element(s)"));
}

TEST_F(GraphicMouse, ARubberBandBeyondTheViewIsClippedToIt)
{
    QRegion region;
    Doc->UI_LButtonDown(YLOT_Null, {100, 100}, false, false, false);
    EXPECT_EQ(Doc->G4_CountSelected, 0);
    Doc->UI_LButtonMouseMove(YLOT_Null, {-50, -40}, false);
    Doc->UI_LButtonUp(YLOT_Null, {-50, -40}, region, false, false, false);
    EXPECT_EQ(Doc->G4_RubberBand, (TIntRect{0, 0, 1000, 1000}));
    EXPECT_EQ(Doc->G4_CountSelected, 2);
}

TEST_F(GraphicMouse, OtherToolsAndReadOnlyDocumentsChangeNothing)
{
    QRegion region;
    Doc->SetIsQuickLayout(true);
    Doc->UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    Doc->UI_LButtonMouseMove(YLOT_Null, {15, 5}, false);
    Doc->UI_LButtonUp(YLOT_Null, {15, 5}, region, false, false, false);
    EXPECT_EQ(X(A), 0);
    EXPECT_EQ(Doc->G4_CountSelected, 0);
    Doc->SetIsQuickLayout(false);
    Doc->UI_LButtonDown(999, {5, 5}, false, false, false);
    EXPECT_FALSE(Doc->G4_MouseLButtonOK);
    EXPECT_EQ(Doc->G4_CountSelected, 0);
}

}  // namespace

namespace {

TEST_F(GraphicMouse, ADoubleClickTheElementDoesNotHandleAsksForItsProperties)
{
    QRegion region;
    Doc->UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    Calls();
    TIntRect rect{1, 2, 3, 4};
    EXPECT_FALSE(Doc->UI_LButtonDblClk({5, 5}, YLOT_Null, rect));
    EXPECT_EQ(rect, TIntRect());
    EXPECT_FALSE(Doc->G4_MouseLButtonOK);
    EXPECT_EQ(Calls(), (TWindowCalls{{25, 0}}));
    EXPECT_FALSE(Doc->UI_LButtonDblClk({5, 5}, YLOT_ZoomIn, rect));
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
