/*
 * Checks the commands that change where elements stand: keyboard moves, snapping, alignment
 * guides, layer and page changes, section tool marks and typed coordinates. The tests start from
 * the two rectangles of the fixture, act through GraphicEditing(*Doc) and read the results from
 * the elements, the document and its undo list. Elements added or repositioned by hand are
 * followed by CalcAllWorldCoord before a command looks at them. Editor options are shared state,
 * so the fixture saves them first and puts them back at the end.
 */
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QCoreApplication>

namespace {

// Two rectangles on layer 1 at (0, 0) and (300, 0), an undo list of six states.
class GraphicMoving : public GraphicDocumentTest {
protected:
    // The copy is taken before the body changes UndoStepCount, so the destructor also undoes a
    // SnapTolerance or ShowAlignLines set by a test.
    GraphicMoving() : FSaved(GraphicEditorOptions())
    {
        Doc->SetWindowSink(&Sink);
        Doc->GraphicLayers()->SetActLayer(1);
        A = AddRect(1, 0, 0);
        B = AddRect(1, 300, 0);
        Doc->CalcAllWorldCoord();
        // The limit is set before PrepareBackFunction starts the undo list. That call leaves one
        // stored state, so a test that makes one change expects a count of 2.
        GraphicEditorOptions().UndoStepCount = 6;
        GraphicEditing(*Doc).PrepareBackFunction();
    }
    ~GraphicMoving() override { GraphicEditorOptions() = FSaved; }
    qint32 X(const TYClass_GraphicElementar* E) const { return E->GetBasic()->XPos(); }
    // Reads back() without a check, so the list must already hold a state; the constructor sees to
    // that.
    QString LastStep() const { return Doc->BackSteps->TheSteps.back().StepName; }

    TRecordingSink Sink;
    TYTestDoc_Rect* A = nullptr;
    TYTestDoc_Rect* B = nullptr;

private:
    TGraphicEditorOptions FSaved;
};

TEST_F(GraphicMoving, AKeyboardStepMovesTheSelectionUnlessEveryElementRefusesIt)
{
    A->SetSelectionFlag(true);
    B->SetSelectionFlag(true);
    GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
    QRegion region;
    EXPECT_TRUE(GraphicEditing(*Doc).UI_KeyboardMoveSelectedObjects(10, 0, region));
    EXPECT_EQ(X(A), 10);
    EXPECT_EQ(X(B), 310);
    // The starting state plus one step for the move; the two elements share that step.
    EXPECT_EQ(Doc->GetBackStepCount(), 2);
    EXPECT_EQ(LastStep(), QStringLiteral("Move element(s)"));
    EXPECT_TRUE(Doc->IsBadGraph);

    // With both elements fixed nothing can move, so the call reports false and the count stays at
    // 2: a refused move leaves no undo step.
    A->AddStyle(TYClass_GraphicElementar::kStyleFixed);
    B->AddStyle(TYClass_GraphicElementar::kStyleFixed);
    EXPECT_FALSE(GraphicEditing(*Doc).UI_KeyboardMoveSelectedObjects(10, 0, region));
    EXPECT_EQ(X(A), 10);
    EXPECT_EQ(Doc->GetBackStepCount(), 2);
}

TEST_F(GraphicMoving, SnappingTakesTheNearestCornerOfAnotherElement)
{
    GraphicEditorOptions().SnapTolerance = 20;
    // Far from both rectangles, so the search must miss and leave the point as it was.
    QPoint p(5000, 5000);
    EXPECT_FALSE(GraphicEditing(*Doc).G4_FindASnap(nullptr, p));
    EXPECT_EQ(p, QPoint(5000, 5000));
    p = QPoint(105, 3);
    // The rectangles are 100 units a side. The point is 5 and 3 units from A's corner at (100, 0),
    // within the tolerance of 20, and the call overwrites it with that corner.
    EXPECT_TRUE(GraphicEditing(*Doc).G4_FindASnap(nullptr, p));
    EXPECT_EQ(p, QPoint(100, 0));
    // The element being dragged is no target.
    p = QPoint(105, 3);
    // With A left out the nearest corner is B's at (300, 0), 195 units away, so nothing is found.
    EXPECT_FALSE(GraphicEditing(*Doc).G4_FindASnap(A, p));
    EXPECT_EQ(p, QPoint(105, 3));
}

TEST_F(GraphicMoving, SnappingAsksTheChildrenOfAGroupNotTheGroupItself)
{
    GraphicEditorOptions().SnapTolerance = 20;
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    group->SetElementPosition(1000, 1000, 400, 400);
    group->GetBasic()->SetLayer(1);
    // The last argument puts the child into the group's own list instead of the document's.
    TYTestDoc_Rect* child = AddRect(1, 1100, 1100, group->GroupObjects());
    // Added after the group to show that the search goes on once it has looked into a group.
    AddRect(1, 2000, 0);
    Doc->CalcAllWorldCoord();

    struct TCase {
        QPoint Mouse;
        const TYClass_GraphicElementar* Excluded;
        bool Found;
        QPoint Result;
    };
    // The second row lies only 3 and 4 units from the group's corner at (1000, 1000) but 97 and 96
    // from the child's, so a hit there could only come from the group itself.
    const TCase cases[] = {
        {{1095, 1108}, nullptr, true, {1100, 1100}},   // the child's corner
        {{1003, 1004}, nullptr, false, {1003, 1004}},  // the group's own corner is none
        {{1095, 1108}, child, false, {1095, 1108}},    // the child being dragged
        {{2010, 95}, nullptr, true, {2000, 100}},      // an element after the group
    };
    for (const TCase& c : cases) {
        // The call writes to its argument, so each row works on a copy.
        QPoint p = c.Mouse;
        EXPECT_EQ(GraphicEditing(*Doc).G4_FindASnap(c.Excluded, p), c.Found)
            << c.Mouse.x() << "," << c.Mouse.y();
        // Compared for the misses too, since a failed search must not shift the point.
        EXPECT_EQ(p, c.Result) << c.Mouse.x() << "," << c.Mouse.y();
    }
}

TEST_F(GraphicMoving, GuidesAppearOnlyForExactlyEqualEdgesAndDrawingTwiceRemovesThem)
{
    GraphicEditing(*Doc).SetSelectionToThis(A);
    // B shares the top and bottom edges, not the left one.
    EXPECT_TRUE(GraphicEditing(*Doc).UI_CheckShowPositionAligns());
    // Both rectangles span y 0 to 100, while in x they span 0 to 100 and 300 to 400.
    EXPECT_TRUE(Doc->PositionAlignEdges.EdgeTop);
    EXPECT_TRUE(Doc->PositionAlignEdges.EdgeBottom);
    EXPECT_FALSE(Doc->PositionAlignEdges.EdgeLeft);
    EXPECT_FALSE(Doc->PositionAlignEdges.EdgeRight);

    // Now B's edges are at 1 and 101 against A's 0 and 100. SnapTolerance has no say here: one
    // unit is enough to lose the guides.
    B->SetElementPosition(300, 1, 100, 100);
    Doc->CalcAllWorldCoord();
    EXPECT_FALSE(GraphicEditing(*Doc).UI_CheckShowPositionAligns()) << "one unit off";
    // The failed check must also drop the guides found by the first one.
    EXPECT_FALSE(Doc->UI_HasDrawPositionAligns());

    // Stands 500 units below A with the same left edge, so a vertical guide is due.
    auto* c = AddRect(1, 0, 500);
    Doc->CalcAllWorldCoord();
    ASSERT_TRUE(GraphicEditing(*Doc).UI_CheckShowPositionAligns());
    EXPECT_EQ(Doc->PositionAlignEdges.Edges.Left, c->Runtime.ExtR.Left);

    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // Drawn with the inverting pen on the screen image: twice leaves it as it was.
    QImage image(210, 297, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // A deep copy, so that painting on the image later cannot change the reference.
    const QImage before = image.copy();
    {
        // The inner block ends the drawing context before the image is read.
        TQuarvoImageDC dc(image);
        GraphicEditing(*Doc).UI_DrawPositionAligns(dc, world);
    }
    EXPECT_NE(image, before);
    // Row 150 is about the middle of the image, so the guide has to reach that far down.
    EXPECT_EQ(image.pixelColor(world.ConWX(c->Runtime.ExtR.Left), 150), QColor(96, 96, 255));
    {
        TQuarvoImageDC dc(image);
        // Draws the same lines a second time, which cancels them, and forgets the guides.
        GraphicEditing(*Doc).UI_UnDrawPositionAligns(dc, world);
    }
    EXPECT_EQ(image, before);
    EXPECT_FALSE(Doc->UI_HasDrawPositionAligns());

    // The edges still match, so only the option can make the check fail.
    GraphicEditorOptions().ShowAlignLines = false;
    EXPECT_FALSE(GraphicEditing(*Doc).UI_CheckShowPositionAligns());
}

TEST_F(GraphicMoving, MovingToAnotherLayerClearsTheSelectionOfTheActiveLayerOnly)
{
    Doc->GraphicLayers()->SetUseAllLayers(false);
    // The target layer is not an argument; the command reads it from ChgLayer.
    Doc->GraphicLayers()->Layers()->ChgLayer = 2;
    A->SetSelectionFlag(true);
    GraphicEditing(*Doc).SetNewLayerForSelectedObjects();
    EXPECT_EQ(A->ElementLayer(), 2);
    // B was never selected, so it stays where it is.
    EXPECT_EQ(B->ElementLayer(), 1);
    EXPECT_FALSE(A->GetBasic()->Selected());
    // The counter has to follow the cleared flag, or later commands would still reckon with a
    // selection.
    EXPECT_EQ(Doc->G4_CountSelected, 0);
    EXPECT_EQ(LastStep(), QStringLiteral("Move to another layer"));
}

TEST_F(GraphicMoving, ThePageSizeAndTheActivePage)
{
    EXPECT_TRUE(GraphicEditing(*Doc).CanSetNewPage(2970, 2100));
    GraphicEditing(*Doc).SetNewPage(2970, 2100);
    EXPECT_EQ(Doc->GetPageSizeX(), 2970);
    // The remembered old size is brought up to the new one as well.
    EXPECT_EQ(Doc->GraphicPage()->PageParams()->OldPageSizeX, 2970);
    EXPECT_TRUE(Doc->IsBadGraph);

    TPageInformation& info = Doc->GraphicPage()->PageInformation;
    info.PageCount = 3;
    // Pages run from 1 to 3. A number outside that range leads to page 1 and not to the nearest
    // page: 4 gives 1, not 3.
    for (const auto& [asked, shown] : {std::pair{2, 2}, {0, 1}, {4, 1}, {3, 3}, {-1, 1}}) {
        GraphicEditing(*Doc).SetActiveGraphPage(asked);
        EXPECT_EQ(Doc->GetActiveGraphPage(), shown) << asked;
        // The link map follows the page really shown, not the number asked for.
        EXPECT_EQ(info.LinkMapItemsPageNumber, shown) << asked;
    }
}

}  // namespace

namespace {

TEST_F(GraphicMoving, SectionToolMarksAreDrawnInvertingAndTheResetEndsTheTool)
{
    Doc->SetSectionToolStarted(true);
    auto item = std::make_unique<TYO_SectionToolItem>();
    item->RightInfo.RightRect = {200, 200, 600, 900};
    // The list takes over the item, so the local pointer is empty afterwards.
    Doc->SectionTool()->SectionToolItems.Add(std::move(item));
    QImage image(210, 297, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const QImage before = image.copy();
    const TWO_System view(0, 2970, 2100, 0, 0, 297, 210, 0, false, UnFit);
    {
        TQuarvoImageDC dc(image);
        GraphicEditing(*Doc).ShowSelectedSectionToolLayers(dc, view);
    }
    EXPECT_NE(image, before);
    {
        TQuarvoImageDC dc(image);
        // The second pass over the same marks restores each pixel, which lets the tool remove them
        // without repainting the page.
        GraphicEditing(*Doc).ShowSelectedSectionToolLayers(dc, view);
    }
    EXPECT_EQ(image, before);
    // The reset clears the started flag and empties the item list as well.
    GraphicEditing(*Doc).ResetSectionTool();
    EXPECT_FALSE(Doc->SectionToolStarted());
    EXPECT_EQ(Doc->SectionTool()->SectionToolItems.Count(), 0);
}

}  // namespace

namespace {

TEST_F(GraphicMoving, TypedValuesOfALineInAGroupNeverLeaveTheGroup)
{
    auto* g = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
    g->SetElementPosition(1000, 1000, 500, 400);
    g->GetBasic()->SetLayer(1);
    auto* line = g->AddChild<TYTestDoc_Line>();
    line->SetElementPosition(1100, 1100, 100, 100);
    line->GetBasic()->SetLayer(1);
    Doc->CalcAllWorldCoord();
    // A reference, because CorrectPosChanging has no coordinate argument and works on ObjPosPoint
    // itself. The ObjPoint fields hold the present position, the NewPoint fields the typed one.
    TYL_ObjPKoord& p = Doc->GraphicPage()->ObjPosPoint;
    p.ObjPointX1 = 1100;
    p.ObjPointY1 = 1100;
    p.ObjPointX2 = 1200;
    p.ObjPointY2 = 1200;
    p.NewPointX1 = 0;
    p.NewPointY1 = 1200;
    p.NewPointX2 = 9000;
    p.NewPointY2 = 1300;
    GraphicEditing(*Doc).CorrectPosChanging(line);
    // The group spans x 1000 to 1500 and y 1000 to 1400. The typed x values 0 and 9000 are pulled
    // to its borders, while y 1200 and 1300 lie inside and stay.
    EXPECT_EQ(p.NewPointX1, 1000);
    EXPECT_EQ(p.NewPointY1, 1200);
    EXPECT_EQ(p.NewPointX2, 1500);
    EXPECT_EQ(p.NewPointY2, 1300);

    QRegion region;
    TYL_ObjPKoord typed = p;
    // Changed after the correction, so ChangeObjKoord has to apply the limit by itself.
    typed.NewPointY2 = -50;
    EXPECT_TRUE(GraphicEditing(*Doc).ChangeObjKoord(nullptr, line, region, typed));
    const TYClass_GraphicBasic* b = line->GetBasic();
    EXPECT_EQ(b->XPos(), 1000);
    EXPECT_EQ(b->YPos(), 1200);
    EXPECT_EQ(b->XPos() + b->XWide(), 1500);
    // The line starts at y 1200 and ends at 1000, so its height is -200: a line may run upwards.
    EXPECT_EQ(b->YPos() + b->YWide(), 1000) << "clamped to the group's top";
    EXPECT_TRUE(Doc->IsBadGraph);
}

TEST_F(GraphicMoving, TypedValuesMoveAndSizeOtherElementsAsTheyAllow)
{
    GraphicEditing(*Doc).SetSelectionToThis(A);
    // Copied after A has been selected, so that the ObjPoint values are those of A.
    TYL_ObjPKoord typed = Doc->GraphicPage()->ObjPosPoint;
    typed.NewPointX1 = typed.ObjPointX1 + 50;
    typed.NewPointY1 = typed.ObjPointY1;
    // The second point of a rectangle is its size.
    typed.NewPointX2 = typed.ObjPointX2 + 30;
    typed.NewPointY2 = typed.ObjPointY2;
    QRegion region;
    EXPECT_TRUE(GraphicEditing(*Doc).ChangeObjKoord(nullptr, A, region, typed));
    EXPECT_EQ(A->GetBasic()->XPos(), 50);
    // 100 + 30. Read as a right edge, the typed 130 would have left a width of 80 after the move
    // to x 50.
    EXPECT_EQ(A->GetBasic()->XWide(), 130);
    // Nothing typed, nothing changed.
    Doc->IsBadGraph = false;
    // Loads the position and size A has now; values from before the move would count as a change.
    A->SetPosPoint(1, 0, 0, 0);
    TYL_ObjPKoord same = Doc->GraphicPage()->ObjPosPoint;
    same.NewPointX1 = same.ObjPointX1;
    same.NewPointY1 = same.ObjPointY1;
    same.NewPointX2 = same.ObjPointX2;
    same.NewPointY2 = same.ObjPointY2;
    EXPECT_FALSE(GraphicEditing(*Doc).ChangeObjKoord(nullptr, A, region, same));
    EXPECT_FALSE(Doc->IsBadGraph);
    // A fixed element refuses the move.
    A->AddStyle(TYClass_GraphicElementar::kStyleFixed);
    // A reference again, since the correction is read back from the same record.
    TYL_ObjPKoord& p = Doc->GraphicPage()->ObjPosPoint;
    A->SetPosPoint(1, 0, 0, 0);
    p.NewPointX1 = p.ObjPointX1 + 70;
    p.NewPointY1 = p.ObjPointY1;
    p.NewPointX2 = p.ObjPointX2;
    p.NewPointY2 = p.ObjPointY2;
    GraphicEditing(*Doc).CorrectPosChanging(A);
    // The typed shift of 70 is replaced by the old value.
    EXPECT_EQ(p.NewPointX1, p.ObjPointX1);
}

}  // namespace
