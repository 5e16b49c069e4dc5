/*
 * Drives left-button press, move, release and double click on a fixture document through
 * GraphicEditing(*Doc), then checks positions, selection, stored steps and window calls. Mouse
 * points are given in pixels while elements are read in document units; in these tests one pixel
 * comes to ten units. Calls() hands over the recorded calls and empties the record, so a test
 * drains it before the action it wants to observe.
 */
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

namespace {

TEST_F(GraphicMouse, DraggingTwoSelectedElementsMovesBothAndTheFeedbackLeavesNoTrace)
{
    A->SetSelectionFlag(true);
    B->SetSelectionFlag(true);
    GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
    const QImage before = Shown();
    Calls();
    QRegion region;
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    EXPECT_EQ(Doc->G4_CountSelected, 2) << "a click on the selection keeps it";
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_Null, {10, 5}, false);
    // With a second move, the outline drawn for the first one also has to be erased, so the image
    // comparison after the release covers both.
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_Null, {15, 5}, false);
    EXPECT_NE(Shown(), before) << "the outlines are shown";
    GraphicEditing(*Doc).UI_LButtonUp(YLOT_Null, {15, 5}, region, false, false, false);
    EXPECT_EQ(Shown(), before) << "drawn twice, the feedback is gone";
    // Pixel 5 to pixel 15 is 10 pixels, so A goes from 0 to 100.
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
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    ASSERT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), A);
    // The pointer leaves and comes back: only the distance from press to release counts, not the
    // path between.
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_Null, {12, 5}, false);
    GraphicEditing(*Doc).UI_LButtonUp(YLOT_Null, {5, 5}, region, false, false, false);
    EXPECT_EQ(X(A), 0);
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
}

TEST_F(GraphicMouse, ACornerDragResizesTheSingleSelectedElement)
{
    QRegion region;
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    // The right-bottom corner at (100, 100) is hit from pixel (10, 10).
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {10, 10}, false, false, false);
    EXPECT_EQ(Doc->G4_ActCorner, 4);
    // From (10, 10) to (20, 15) is 100 by 50 units, so the 100 by 100 element becomes 200 by 150.
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_Null, {20, 15}, false);
    GraphicEditing(*Doc).UI_LButtonUp(YLOT_Null, {20, 15}, region, false, false, false);
    EXPECT_EQ(A->GetBasic()->XWide(), 200);
    EXPECT_EQ(A->GetBasic()->YWide(), 150);
    EXPECT_EQ(Doc->BackSteps->TheSteps.back().StepName, QStringLiteral("Scale element(s)"));
}

TEST_F(GraphicMouse, ARubberBandBeyondTheViewIsClippedToIt)
{
    QRegion region;
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {100, 100}, false, false, false);
    EXPECT_EQ(Doc->G4_CountSelected, 0);
    // Unclipped, this pixel would be (-500, -400) in units; the band has to stop at 0 while its
    // other corner stays at 1000.
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_Null, {-50, -40}, false);
    GraphicEditing(*Doc).UI_LButtonUp(YLOT_Null, {-50, -40}, region, false, false, false);
    EXPECT_EQ(Doc->G4_RubberBand, (TIntRect{0, 0, 1000, 1000}));
    EXPECT_EQ(Doc->G4_CountSelected, 2);
}

TEST_F(GraphicMouse, OtherToolsAndReadOnlyDocumentsChangeNothing)
{
    QRegion region;
    Doc->SetIsQuickLayout(true);
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_Null, {15, 5}, false);
    GraphicEditing(*Doc).UI_LButtonUp(YLOT_Null, {15, 5}, region, false, false, false);
    EXPECT_EQ(X(A), 0);
    EXPECT_EQ(Doc->G4_CountSelected, 0);
    Doc->SetIsQuickLayout(false);
    GraphicEditing(*Doc).UI_LButtonDown(999, {5, 5}, false, false, false);
    EXPECT_FALSE(Doc->G4_MouseLButtonOK);
    EXPECT_EQ(Doc->G4_CountSelected, 0);
}

}  // namespace

namespace {

TEST_F(GraphicMouse, ADoubleClickTheElementDoesNotHandleAsksForItsProperties)
{
    QRegion region;
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    Calls();
    // Filled with non-zero values so that the reset to an empty rectangle can be seen.
    TIntRect rect{1, 2, 3, 4};
    EXPECT_FALSE(GraphicEditing(*Doc).UI_LButtonDblClk({5, 5}, YLOT_Null, rect));
    EXPECT_EQ(rect, TIntRect());
    EXPECT_FALSE(Doc->G4_MouseLButtonOK);
    EXPECT_EQ(Calls(), (TWindowCalls{{25, 0}}));
    EXPECT_FALSE(GraphicEditing(*Doc).UI_LButtonDblClk({5, 5}, YLOT_ZoomIn, rect));
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
