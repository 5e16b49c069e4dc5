#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "graphics/document/IQuarvoSectionToolLayer.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"

// A depth scale and a log column as the editor's tools make them: the
// classes come with the log library, the tests stand in under their IDs.
class TYTestEdit_DepthScale : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestEdit_DepthScale, TYTestDoc_Rect)
    void InitProperties() override
    {
        // The ident is set after the inherited properties exist, and only for an object that was
        // not loaded, so that a loaded one keeps the ident it came with.
        inherited::InitProperties();
        if (!LoadedQuarvo()) GetBasic()->SetIdent(YLOT_DrawDepthScale);
    }
    QString GetObjName() const override { return QStringLiteral("Depth scale"); }
};

// Picks a band 20 units high around the point when the point lies in it.
class TYTestEdit_Log : public TYTestDoc_DepthElement, public IQuarvoSectionToolLayer {
    QUARVO_CLASS(TYTestEdit_Log, TYTestDoc_DepthElement)
    bool FindSectionToolLayer(TYO_SectionTool& Tool, TYClass_GraphicPage& /*Page*/, bool /*Shift*/,
                              QPoint Point) override
    {
        // The right and bottom edges are outside, so neighbouring logs that share an edge cannot
        // both pick the same point.
        const TIntRect& r = Runtime.ExtR;
        if (Point.x() < r.Left || Point.x() >= r.Right || Point.y() < r.Top || Point.y() >= r.Bottom)
            return false;
        auto item = std::make_unique<TYO_SectionToolItem>();
        item->GraphicElement = this;
        // The band takes the full width of the log and ten units to each side of the point: a
        // press at y 1200 gives 1190 to 1210.
        item->RightInfo.RightRect = {r.Left, Point.y() - 10, r.Right, Point.y() + 10};
        Tool.SectionToolItems.Add(std::move(item));
        Tool.ToolStarted = true;
        return true;
    }
};

QUARVO_CLASS_IMPL(TYTestEdit_DepthScale)
QUARVO_CLASS_IMPL(TYTestEdit_Log)

namespace {

// Every message box shown, as "text|caption".
class RecordingDialogs : public IQuarvoDialogs {
public:
    // Declared before FInstalled, so the list exists by the time the first box can arrive and is
    // destroyed after the installer.
    QStringList Shown;
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        // The answer is mrOk at once, so a command that shows a box runs on without anyone to
        // close it.
        Shown << Text + QLatin1Char('|') + Caption;
        return mrOk;
    }

private:
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

// Looks for the exact pair of code and argument anywhere in the calls; their order and number do
// not matter.
bool Posted(const TWindowCalls& Calls, qint32 Code, qint64 Argument)
{
    return std::find(Calls.begin(), Calls.end(), std::pair<qint32, qint64>{Code, Argument}) != Calls.end();
}

// The mouse screen with the polyline and link-map classes and
// the test depth scale and log under the IDs of their classes; a
// single-object frame F at (1000, 1000), 500 x 800, pixels (100, 100) to
// (150, 180).
class GraphicInsertion : public GraphicMouse {
protected:
    // The classes are registered before the first test step, because the tools and ChangeFrame
    // create elements through the class table. A tool whose class is not registered inserts
    // nothing, which one of the frame cases relies on.
    GraphicInsertion()
    {
        EnsureQuarvoTableClass<TYClass_GraphicElementAttributes>();
        EnsureQuarvoTableClass<TYClass_DrawPolyLine>();
        EnsureQuarvoTableClass<TYClass_LinkMapItem>();
        EnsureQuarvoTableClass<TYClass_LinkMapItems>();
        RegisterQuarvoClass<TYTestEdit_DepthScale>(228);
        RegisterQuarvoClass<TYTestEdit_Log>(178);
        F = AddFrame(1000, 1000);
    }
    // CalcWorldCoord brings the frame's extent up to date, which the tests read and compare with
    // mouse positions.
    TYTestDoc_SFrame* AddFrame(qint32 X, qint32 Y)
    {
        auto* f = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_SFrame>();
        f->SetElementPosition(X, Y, 500, 800);
        f->GetBasic()->SetLayer(1);
        f->CalcWorldCoord();
        return f;
    }
    // A whole mouse action. With At equal to To no move is sent, so the editor sees a click
    // without drag; otherwise a single move goes straight to To before the release there.
    void Click(quint16 Tool, QPoint At, QPoint To, bool Ctrl = false, bool Shift = false)
    {
        QRegion region;
        GraphicEditing(*Doc).UI_LButtonDown(Tool, At, false, Ctrl, Shift);
        if (To != At) GraphicEditing(*Doc).UI_LButtonMouseMove(Tool, To, Shift);
        GraphicEditing(*Doc).UI_LButtonUp(Tool, To, region, false, Ctrl, Shift);
    }
    int Elements() const { return Doc->GraphicObjects()->Count(); }
    QString LastStep() const { return Doc->BackSteps->TheSteps.back().StepName; }

    TYTestDoc_SFrame* F = nullptr;
};

TEST_F(GraphicInsertion, AClickWithoutDragRemovesTheNewElementAndADragSizesIt)
{
    // Both points lie far outside the page, so the press is refused and the count stays at three:
    // two elements of the mouse screen and F.
    Click(YLOT_DrawRectangle, {-5000, -5000}, {-4000, -4000});
    EXPECT_EQ(Elements(), 3) << "nothing is inserted beside the page";
    // Reading the calls also drops them, so this line clears what was posted so far and the check
    // below sees only the next click.
    Calls();
    Click(YLOT_DrawRectangle, {50, 150}, {50, 150});
    EXPECT_EQ(Elements(), 3);
    // The count stays at one, so an element that was inserted and removed again leaves no undo
    // step behind.
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), nullptr);
    EXPECT_TRUE(Posted(Calls(), 2, 0)) << "the insertion ended";

    const QImage before = Shown();
    Click(YLOT_DrawRectangle, {50, 150}, {60, 160});
    EXPECT_EQ(Shown(), before) << "the drag outline is gone after the release";
    ASSERT_EQ(Elements(), 4);
    auto* e = Doc->GraphicObjects()->ElementAt(3);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), e);
    EXPECT_EQ(e->ElementLayer(), 1);
    // Two pixels to begin with, then dragged by 100 units both ways.
    EXPECT_EQ(e->GetBasic()->XPos(), 500);
    // At ten units a pixel the two starting pixels are 20 units and the drag from 50 to 60 adds
    // 100, which makes 120.
    EXPECT_EQ(e->GetBasic()->XWide(), 120);
    EXPECT_EQ(e->GetBasic()->YWide(), 120);
    EXPECT_EQ(LastStep(), e->GetObjName() + QStringLiteral(" draw"));
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_TRUE(Posted(Calls(), 2, 0));
}

TEST_F(GraphicInsertion, FrameToolsInsertOnlyIntoTheOneSelectedFrameUnderThePress)
{
    // The second frame covers the pixels from x 160 to 210, beside F, so the presses at (110, 110)
    // lie only in F.
    TYTestDoc_SFrame* second = AddFrame(1600, 1000);
    const struct {
        const char* What;
        quint16 Tool;
        std::vector<TYClass_GraphicElementar*> Selected;
        QPoint At, To;
        bool Inserted;
    } cases[] = {
        {"log, no frame selected", YLOT_DrawLog, {}, {110, 110}, {130, 130}, false},
        {"log, two frames selected", YLOT_DrawLog, {F, second}, {110, 110}, {130, 130}, false},
        {"log, press outside the frame", YLOT_DrawLog, {F}, {50, 150}, {60, 160}, false},
        {"log in the frame", YLOT_DrawLog, {F}, {110, 110}, {130, 130}, true},
        {"depth scale, a click", YLOT_DrawDepthScale, {F}, {110, 110}, {110, 110}, true},
        {"depth scale, no frame", YLOT_DrawDepthScale, {}, {110, 110}, {110, 110}, false},
        {"a tool whose class is not there", YLOT_DrawYDChart, {F}, {110, 110}, {130, 130}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts with an empty frame, so that ChildCount is one or zero by this case's
        // click alone.
        F->GroupObjects()->FreeAll();
        GraphicEditing(*Doc).G4_ResetAllSelection();
        for (TYClass_GraphicElementar* e : c.Selected)
            e->SetSelectionFlag(true);
        // The flags were set directly on the elements, so the editor is told to work out the new
        // selection.
        GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
        const qint32 steps = Doc->GetActBackStep();
        Click(c.Tool, c.At, c.To);
        // The four are the two elements of the mouse screen, F and the second frame.
        EXPECT_EQ(Elements(), 4) << "frame tools never insert at the top level";
        ASSERT_EQ(F->ChildCount(), c.Inserted ? 1 : 0);
        EXPECT_EQ(Doc->GetActBackStep(), steps + (c.Inserted ? 1 : 0));
        if (!c.Inserted) {
            EXPECT_EQ(Doc->G4_CountSelected, qint32(c.Selected.size())) << "nothing changed";
            continue;
        }
        TYClass_GraphicElementar* e = F->Child(0);
        EXPECT_EQ(e->ElementType(), c.Tool);
        EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), e);
        const TYClass_GraphicBasic* b = e->GetBasic();
        if (c.Tool == YLOT_DrawLog) {
            EXPECT_EQ(b->MinXWide(), 400);
            EXPECT_EQ(b->MinYWide(), 200);
            // The drag of 20 pixels is 200 units; the remaining 20 are as much as a rectangle
            // starts with. A wider log passes too.
            EXPECT_GE(b->XWide(), 220);
        } else {
            // Inserted at once, as high as the frame, and kept in its column.
            EXPECT_EQ(b->XWide(), 100);
            EXPECT_EQ(b->MinXWide(), 50);
            // The click gave no height; 800 is the height of F.
            EXPECT_EQ(b->YWide(), 800);
            EXPECT_EQ(b->MinYWide(), 200);
            EXPECT_FALSE(e->CanMoveV());
            EXPECT_FALSE(e->CanScaleV());
            EXPECT_FALSE(e->CanScaleH());
            EXPECT_EQ(LastStep(), QStringLiteral("Depth scale draw"));
        }
    }
}

TEST_F(GraphicInsertion, APolylineIsDrawnPointByPointAndOneWithASinglePointIsRemoved)
{
    QRegion region;
    TIntRect rect;
    const QImage before = Shown();
    // The first click both creates the element and sets its first point, so the count goes from
    // three to four while the drawing stays open.
    Click(YLOT_DrawPolyLine, {20, 200}, {20, 200});
    EXPECT_TRUE(Doc->G4_PolyStarted);
    EXPECT_EQ(Elements(), 4) << "a click does not remove a polyline that has begun";
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_DrawPolyLine, {30, 200}, false);
    EXPECT_NE(Shown(), before) << "the rubber segment";
    Click(YLOT_DrawPolyLine, {30, 200}, {30, 200});
    Click(YLOT_DrawPolyLine, {40, 210}, {40, 210});
    // The double click ends the line at the place of the third click and adds no point of its own,
    // which is why three points are expected below.
    EXPECT_TRUE(GraphicEditing(*Doc).UI_LButtonDblClk({40, 210}, YLOT_DrawPolyLine, rect));
    EXPECT_FALSE(Doc->G4_PolyStarted);
    auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(Doc->GraphicObjects()->ElementAt(3));
    ASSERT_NE(poly, nullptr);
    ASSERT_EQ(poly->PolyPoints()->Count(), 3);
    // The second click at pixel (30, 200) is (300, 2000) on the page, and the third at (40, 210)
    // is (400, 2100).
    EXPECT_EQ(poly->PolyPoints()->PointAt(1)->Point(), QPoint(300, 2000));
    EXPECT_EQ(poly->PolyPoints()->PointAt(2)->Point(), QPoint(400, 2100));
    EXPECT_EQ(rect, poly->Runtime.ExtR);
    EXPECT_EQ(LastStep(), poly->GetObjName() + QStringLiteral(" draw"));
    const qint32 steps = Doc->GetActBackStep();

    // A second polyline gets one click only. The double click then reports false, takes the
    // element out again and stores no step, so the step number noted above must still hold.
    Click(YLOT_DrawPolyLine, {20, 250}, {20, 250});
    EXPECT_EQ(Elements(), 5);
    EXPECT_FALSE(GraphicEditing(*Doc).UI_LButtonDblClk({20, 250}, YLOT_DrawPolyLine, rect));
    EXPECT_EQ(Elements(), 4) << "a single point is no polyline";
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), nullptr);
    EXPECT_EQ(Doc->GetActBackStep(), steps);
}

TEST_F(GraphicInsertion, AnotherToolEndsThePolylineInProgress)
{
    Click(YLOT_DrawPolyLine, {20, 200}, {20, 200});
    Click(YLOT_DrawPolyLine, {30, 200}, {30, 200});
    // The selection tool's press both ends the polyline and selects A, which lies under pixel (5,
    // 5). The line keeps its two points, since that is enough for a polyline.
    Click(YLOT_Null, {5, 5}, {5, 5});
    EXPECT_FALSE(Doc->G4_PolyStarted);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), A) << "the selection tool works again";
    auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(Doc->GraphicObjects()->ElementAt(3));
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->PolyPoints()->Count(), 2);
}

// A polyline P through (1000, 2000), (1500, 2000), (1500, 2500), selected:
// pixels (100, 200), (150, 200), (150, 250).
class GraphicNodes : public GraphicInsertion {
protected:
    // The extent is worked out only after all the points are in, and the polyline is selected
    // last, because the node tool works on the selected one.
    GraphicNodes()
    {
        P = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawPolyLine>();
        P->GetBasic()->SetLayer(1);
        for (QPoint p : {QPoint(1000, 2000), QPoint(1500, 2000), QPoint(1500, 2500)})
            P->PolyPoints()->AddPoint(p.x(), p.y(), 0, 0, false);
        P->SetExtention();
        P->CalcWorldCoord();
        GraphicEditing(*Doc).SetSelectionToThis(P);
    }
    TYClass_DrawPolyLine* P = nullptr;
};

TEST_F(GraphicNodes, NodePressesInsertFlagOrArmTheNodeAndEachEditIsAStep)
{
    const struct {
        const char* What;
        bool Ctrl, Shift;
        QPoint At;
        int Filled;  // points added before the press (0: none)
        int Points;
        bool Step;
    } cases[] = {
        {"Ctrl on a segment inserts a node", true, false, {125, 200}, 0, 4, true},
        {"Ctrl at the limit inserts nothing", true, false, {125, 200}, 8192, 8192, false},
        {"Shift on a node flags it", false, true, {150, 200}, 0, 3, true},
        {"a press beside every node", false, false, {125, 230}, 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The cases change the same polyline, so each begins by putting back the three points.
        TYClass_PolyPoints* points = P->PolyPoints();
        points->FreeAll();
        for (QPoint p : {QPoint(1000, 2000), QPoint(1500, 2000), QPoint(1500, 2500)})
            points->AddPoint(p.x(), p.y(), 0, 0, false);
        // Filled is the count to reach, not the number to add. From the three points above, i runs
        // from 3 to 8191 and lengthens the line downwards from (1500, 2503), until 8192 points are
        // there.
        for (int i = points->Count(); i < c.Filled; ++i)
            points->AddPoint(1500, 2500 + i, 0, 0, false);
        const qint32 steps = Doc->GetActBackStep();
        // Pixel (125, 200) lies halfway along the first segment, (150, 200) on the second node,
        // and (125, 230) away from every node and segment.
        GraphicEditing(*Doc).UI_LButtonDown(YLOT_PolyEdit, c.At, false, c.Ctrl, c.Shift);
        // None of these presses begins a drag: an inserted or flagged node is finished with the
        // press itself.
        EXPECT_FALSE(Doc->G4_MouseLButtonOK);
        EXPECT_EQ(points->Count(), c.Points);
        EXPECT_EQ(Doc->GetActBackStep(), steps + (c.Step ? 1 : 0));
        if (c.Step) EXPECT_EQ(LastStep(), P->GetObjName() + QStringLiteral(" draw"));
        // Only the Shift case expects the flag. After the Ctrl insertion index 1 is the new node,
        // which must come without it.
        EXPECT_EQ(points->PointAt(1)->Unstetig(), c.Shift);
    }
}

TEST_F(GraphicNodes, DraggingANodeMovesItAndDeletingTheSelectedNodeIsAStep)
{
    const QImage before = Shown();
    QRegion region;
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_PolyEdit, {150, 200}, false, false, false);
    // ActSelPunkt counts from one, so 2 means the node at index 1.
    EXPECT_EQ(P->ActSelPunkt, 2);
    EXPECT_TRUE(Doc->G4_MouseLButtonOK);
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_PolyEdit, {160, 210}, false);
    EXPECT_NE(Shown(), before);
    GraphicEditing(*Doc).UI_LButtonUp(YLOT_PolyEdit, {160, 210}, region, false, false, false);
    // The release erases the feedback but does not paint the line in its new shape, so the image
    // equals the one before the press. The region handed back is not empty and tells what has to
    // be repainted.
    EXPECT_EQ(Shown(), before) << "the node feedback is gone";
    EXPECT_EQ(P->PolyPoints()->PointAt(1)->Point(), QPoint(1600, 2100));
    EXPECT_FALSE(region.isEmpty());
    EXPECT_EQ(LastStep(), P->GetObjName() + QStringLiteral(" draw"));
    const qint32 steps = Doc->GetActBackStep();

    TIntRect rect;
    // The polyline has three points, so 99 names none of them. The command must check the number
    // before it deletes or stores a step.
    P->ActSelPunkt = 99;
    GraphicEditing(*Doc).DeleteActKnoten(rect);
    EXPECT_EQ(P->PolyPoints()->Count(), 3) << "a node number beyond the points changes nothing";
    EXPECT_EQ(Doc->GetActBackStep(), steps);
    P->ActSelPunkt = 2;
    GraphicEditing(*Doc).DeleteActKnoten(rect);
    EXPECT_EQ(P->PolyPoints()->Count(), 2);
    EXPECT_NE(rect, TIntRect());
    EXPECT_EQ(Doc->GetActBackStep(), steps + 1);
    // Two points are the least a polyline keeps.
    GraphicEditing(*Doc).DeleteActKnoten(rect);
    EXPECT_EQ(P->PolyPoints()->Count(), 2);
    EXPECT_EQ(Doc->GetActBackStep(), steps + 1);
}

// The marks are inverted on the screen, so the same call a second time restores it. A call too
// many or too few would leave marks behind.
TEST_F(GraphicNodes, ShowingTheNodesTwiceLeavesTheScreenAsItWas)
{
    P->ActSelPunkt = 2;
    const QImage before = Shown();
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, true);
    EXPECT_NE(Shown(), before);
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, false);
    EXPECT_EQ(Shown(), before);
    GraphicEditing(*Doc).G4_ResetAllSelection();
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, true);
    EXPECT_EQ(Shown(), before) << "nothing without a selected polyline";
}

TEST_F(GraphicNodes, NodesTheDrawingShowedAlreadyAreNotDrawnASecondTime)
{
    // What the selection marks alone change, and what marks with nodes do.
    const QImage before = Shown();
    // Drawing the marks twice, with a picture taken in between, gives the image of the marks alone
    // and leaves the screen clean for the next comparison.
    P->InternalSelectionDraw(DC.get(), &View, GraphicEditorOptions().MarkerWide);
    const QImage marksOnly = Shown();
    P->InternalSelectionDraw(DC.get(), &View, GraphicEditorOptions().MarkerWide);
    ASSERT_EQ(Shown(), before);
    // With false as the last argument the nodes count as not yet shown, so they are drawn along
    // with the marks. The matching erase must pass the same value.
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, true, false);
    const QImage withNodes = Shown();
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, false, false);
    ASSERT_EQ(Shown(), before);
    ASSERT_NE(withNodes, marksOnly);

    // Shown by the drawing ("Show polygon points"): inverting them again
    // would wipe them, so only the marks change.
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, true, true);
    EXPECT_EQ(Shown(), marksOnly);
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, false, true);
    EXPECT_EQ(Shown(), before);

    // Without the argument the editor's switch decides.
    GraphicEditorOptions().ShowPolyPoints = true;
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, true);
    EXPECT_EQ(Shown(), marksOnly);
    // Erased while the switch is still on, so that exactly what was drawn is inverted back.
    // Changing the switch first would invert the nodes as well and leave them on the screen.
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, false);
    GraphicEditorOptions().ShowPolyPoints = false;
    GraphicEditing(*Doc).ShowPolyPoints(DC.get(), &View, true);
    EXPECT_EQ(Shown(), withNodes);
}

TEST_F(GraphicInsertion, ThePenToolSelectsOnlySubElements)
{
    // The frame's child drawn as a sub-element of the document's list.
    TYTestDoc_Rect* sub = AddRect(1, 1000, 1000, F->GroupObjects());
    sub->CalcWorldCoord();
    // The child now stands in the document's list as well as in the frame's, which is how the pen
    // tool comes to find it.
    Doc->GraphicObjects()->AddToCollector(sub);
    Calls();
    Click(YLOT_PenTool, {5, 5}, {5, 5});
    EXPECT_EQ(Doc->G4_CountSelected, 0) << "A is no sub-element";
    EXPECT_FALSE(Posted(Calls(), 16, 1)) << "nothing was selected";
    Click(YLOT_PenTool, {105, 105}, {105, 105});
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), sub);
    EXPECT_TRUE(Posted(Calls(), 16, 1));
    // A press on A selects nothing but clears the selection, and that change is posted as well.
    // The first press at the same place posted nothing, because nothing was selected then.
    Click(YLOT_PenTool, {5, 5}, {5, 5});
    EXPECT_EQ(Doc->G4_CountSelected, 0);
    EXPECT_TRUE(Posted(Calls(), 16, 1));
    // The child still belongs to the frame's group, so it is taken out of the document's list
    // before the test ends.
    Doc->GraphicObjects()->DeleteGraphicSubElements();
}

TEST_F(GraphicInsertion, ScrollingErasesAndRedrawsTheFeedback)
{
    QRegion region;
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, {5, 5}, false, false, false);
    const QImage before = Shown();
    // A press alone draws no feedback. Inverting here would leave an outline on the screen, so the
    // erase must do nothing.
    GraphicEditing(*Doc).UI_EraseScrollFakse(YLOT_Null, {15, 5});
    EXPECT_EQ(Shown(), before) << "no feedback before the first move";
    GraphicEditing(*Doc).UI_LButtonMouseMove(YLOT_Null, {15, 5}, false);
    EXPECT_NE(Shown(), before);
    GraphicEditing(*Doc).UI_EraseScrollFakse(YLOT_Null, {15, 5});
    EXPECT_EQ(Shown(), before);
    // The feedback is drawn again at the new mouse position, and the release must erase it there,
    // not where the last move had drawn it.
    GraphicEditing(*Doc).UI_DrawScrollFakse(YLOT_Null, {20, 5}, false);
    EXPECT_NE(Shown(), before);
    GraphicEditing(*Doc).UI_LButtonUp(YLOT_Null, {20, 5}, region, false, false, false);
    EXPECT_EQ(Shown(), before);
    // The way is measured from the press: from pixel 5 to 20 are 15 pixels, or 150 units. Erasing
    // and redrawing in between does not change it.
    EXPECT_EQ(X(A), 150);
}

TEST_F(GraphicInsertion, ALinkClickInAQuickLayoutOrWithAltAndCtrlPostsCode30)
{
    // The document gets a bare pointer to this map, which lives only as long as the test body. The
    // last line takes the pointer back before the map is destroyed.
    auto map = TY_Quarvo::CreateRoot<TYClass_LinkMapItems>();
    map->AddClassToCollection<TYClass_LinkMapItem>()->SetRectangle(0, 0, 500, 500);
    Doc->LinkMapItems = map.get();
    const struct {
        const char* What;
        bool Quick, AltCtrl;
        QPoint At;
        bool Code30;
    } cases[] = {
        {"quick layout, on the link", true, false, {5, 5}, true},
        {"quick layout, beside it", true, false, {80, 80}, false},
        {"Alt and Ctrl, on the link", false, true, {5, 5}, true},
        {"a plain click selects", false, false, {5, 5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Doc->SetIsQuickLayout(c.Quick);
        GraphicEditing(*Doc).G4_ResetAllSelection();
        // The calls of the case before are dropped here. Otherwise the code posted by the first
        // case would still be found in the second, which expects none.
        Calls();
        QRegion region;
        // The link reaches to 500 units, or pixel 50, so (5, 5) is on it and (80, 80) is not.
        GraphicEditing(*Doc).UI_LButtonDown(YLOT_Null, c.At, c.AltCtrl, c.AltCtrl, false);
        GraphicEditing(*Doc).UI_LButtonUp(YLOT_Null, c.At, region, c.AltCtrl, c.AltCtrl, false);
        EXPECT_EQ(Posted(Calls(), 30, 0), c.Code30);
        // Only the plain click selects A. A quick layout selects nothing, even beside the link,
        // and neither does Alt with Ctrl.
        EXPECT_EQ(Doc->G4_CountSelected, !c.Quick && !c.AltCtrl ? 1 : 0);
    }
    Doc->LinkMapItems = nullptr;
}

TEST_F(GraphicInsertion, TheSectionLineNeedsTwoPickedLayersAndIsFixed)
{
    TYTestDoc_SFrame* second = AddFrame(1600, 1000);
    for (TYTestDoc_SFrame* f : {F, second}) {
        auto* log = f->GroupObjects()->AddClassToCollection<TYTestEdit_Log>();
        // Each log fills the left 200 units of its frame: pixels 100 to 120 in F and 160 to 180 in
        // the second frame. The presses at x 110 and x 170 each fall into one of them.
        log->SetElementPosition(f->GetBasic()->XPos(), 1000, 200, 800);
        log->GetBasic()->SetLayer(1);
    }
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_SectionTool, {110, 120}, false, false, false);
    EXPECT_FALSE(Doc->G4_MouseLButtonOK);
    EXPECT_EQ(Doc->SectionTool()->SectionToolItems.Count(), 1);
    // One picked layer is too few for a line, so the result is null and no element is added.
    EXPECT_EQ(GraphicEditing(*Doc).UI_AddSectionToolPoly(nullptr), nullptr);
    EXPECT_EQ(Elements(), 4);
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_SectionTool, {170, 130}, false, false, false);
    GraphicEditing(*Doc).UI_LButtonDown(YLOT_SectionTool, {10, 10}, false, false, false);
    EXPECT_EQ(Doc->SectionTool()->SectionToolItems.Count(), 2) << "a press on no log picks nothing";
    TYClass_GraphicElementar* line = GraphicEditing(*Doc).UI_AddSectionToolPoly(nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ElementType(), YLOT_DrawPolyLine);
    EXPECT_TRUE(line->IsFixed());
    EXPECT_EQ(line->ElementLayer(), 1);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), line);
    EXPECT_EQ(LastStep(), line->GetObjName() + QStringLiteral(" draw"));
}

TEST_F(GraphicInsertion, AConvertedFrameHasTheOtherKindAndLandsOnTop)
{
    AddRect(1, 1100, 1100, F->GroupObjects());
    AddRect(1, 1200, 1200, F->GroupObjects());
    // This element lies above F. Without it F would already be the last in the list, and the check
    // that the converted frame lands on top would prove nothing.
    AddRect(1, 0, 2000);
    TIntRect rect{1, 1, 1, 1};
    // A is no frame, so nothing is converted. rect starts with other values to show that it is
    // cleared even then.
    EXPECT_EQ(GraphicEditing(*Doc).ChangeFrame(A, rect), nullptr);
    EXPECT_EQ(rect, TIntRect());
    const TIntRect old = F->Runtime.ExtR;
    auto* frame = dynamic_cast<TYClass_GraphicGroup*>(GraphicEditing(*Doc).ChangeFrame(F, rect));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(rect, old);
    EXPECT_EQ(frame->ElementType(), YLOT_MObjectFrame);
    EXPECT_EQ(Doc->GraphicObjects()->ElementAt(Elements() - 1), frame);
    // The old frame is gone and the new one is there, so the count is as before; the two children
    // moved over with their number unchanged.
    EXPECT_EQ(Elements(), 4);
    EXPECT_EQ(frame->ChildCount(), 2);
    EXPECT_EQ(frame->GetBasic()->XPos(), 1000);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), frame);
    EXPECT_EQ(LastStep(), QStringLiteral("Convert object frame"));
    // F has been freed by the first conversion, so the way back starts from the returned frame.
    auto* back = GraphicEditing(*Doc).ChangeFrame(frame, rect);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ElementType(), YLOT_SObjectFrame);
}

TEST_F(GraphicInsertion, DatumAlignmentMovesTheFramesToTheLeftMostElevation)
{
    // Lives for the whole test, so each message ends up in its list and can be compared word for
    // word.
    RecordingDialogs dialogs;
    TYTestDoc_SFrame* g = AddFrame(1600, 1000);
    TYTestDoc_SFrame* h = AddFrame(2200, 1000);
    // The scale turns paper units into elevation. The drops of the cases are multiplied by it, so
    // that the expected shift on the page is the drop itself.
    const double s = F->INFO_GetScaleParams()->GraphicOutScale();
    ASSERT_GT(s, 0);
    const struct {
        const char* What;
        std::vector<TYTestDoc_SFrame*> Selected;
        bool ReferenceElevation;
        double GDrop, HDrop;  // below the reference, in paper units
        bool Result;
        qint32 GY, HY;
        int Messages;
    } cases[] = {
        {"one frame", {F}, true, 50, 60, false, 1000, 1000, 0},
        {"the reference has no data", {F, g, h}, false, 50, 60, false, 1000, 1000, 1},
        {"both follow", {F, g, h}, true, 50, 60, true, 1050, 1060, 0},
        {"one would leave the page", {F, g, h}, true, 50, 5000, true, 1050, 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (TYTestDoc_SFrame* f : {F, g, h}) {
            // The case before may have moved the frames, so they go back to y 1000. F at x 1000 is
            // the left-most and so the reference.
            f->SetElementPosition(f->GetBasic()->XPos(), 1000, 500, 800);
            f->SetSelectionFlag(false);
            f->HasElevation = true;
        }
        for (TYTestDoc_SFrame* f : c.Selected)
            f->SetSelectionFlag(true);
        F->HasElevation = c.ReferenceElevation;
        F->Elevation = 100;
        // With a drop of 50, g's elevation lies 50 times s below the reference of 100, so the
        // frame has to go down by 50 units, from 1000 to 1050.
        g->Elevation = 100 - c.GDrop * s;
        h->Elevation = 100 - c.HDrop * s;
        dialogs.Shown.clear();
        const qint32 steps = Doc->GetActBackStep();
        EXPECT_EQ(GraphicEditing(*Doc).DoArangeNN(), c.Result);
        EXPECT_EQ(g->GetBasic()->YPos(), c.GY);
        // In the last case a shift of 5000 would take h off the page, so h stays at 1000 and a
        // message names the reason. g is still moved, the result is true and one step is stored.
        EXPECT_EQ(h->GetBasic()->YPos(), c.HY);
        EXPECT_EQ(Doc->GetActBackStep(), steps + (c.Result ? 1 : 0));
        if (c.Result) EXPECT_EQ(LastStep(), QStringLiteral("Ground surface"));
        ASSERT_EQ(dialogs.Shown.size(), c.Messages);
        if (c.Messages == 0) continue;
        EXPECT_EQ(
            dialogs.Shown[0],
            c.ReferenceElevation
                ? QStringLiteral("The vertical movement of the object ??? exceeds the page height and cannot "
                                 "therefore be carried out!|Align to ground level (Datum)")
                : QStringLiteral(
                      "The left-most object point frame contains no data.|Align to ground level (Datum)"));
    }
}

}  // namespace
