/*
 * Tests a group of graphic elements and the frames built on it: how position, selection, layers,
 * layout, clipboard, legend and data connections pass between a group and its children. Most tests
 * build a small tree in the fixture's document with AddGroup and AddChild, call one group method
 * and compare rectangles, flags or lists. Frame and node doubles keep their state in public
 * members, so a test can set a condition and then read what the group did with it. The master
 * query tests run the same frame double against rows in a prepared database. The legend model and
 * the run-time child factories are static hooks of the group class, so a test that installs one
 * has to take it out again before other tests build groups.
 */
#include "graphics/document/TYClass_GraphicGroup.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/queries/object/QueryTemplatesTestSupport.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQQuery.h"

namespace {

const QString kGroupGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// The helpers return plain pointers to elements that live in the document's collection or in a
// group's child list. Nothing in a test deletes them, and a pointer must not be used after the
// list holding it has been emptied.
class GraphicGroupTest : public GraphicDocumentTest {
protected:
    template <class G = TYTestDoc_Group>
    G* AddGroup(qint32 X, qint32 Y, qint32 W, qint32 H)
    {
        // The element joins the collection first and gets its place and layer afterwards, so every
        // group starts on layer 1 and a test that needs another layer sets it explicitly.
        auto* g = Doc->GraphicObjects()->AddClassToCollection<G>();
        g->SetElementPosition(X, Y, W, H);
        g->GetBasic()->SetLayer(1);
        return g;
    }
    template <class T = TYTestDoc_Rect>
    T* AddChild(TYTestDoc_Group* Group, qint32 X, qint32 Y, qint32 W, qint32 H)
    {
        auto* e = Group->AddChild<T>();
        // Placing a child this way does not widen the group. Tests rely on that to set up a child
        // that lies outside its group, such as one at 500,500 in a group of 100 by 100.
        e->SetElementPosition(X, Y, W, H);
        e->GetBasic()->SetLayer(1);
        return e;
    }
    // Reads the stored position as left, top, width and height. The last two values sit in the
    // Right and Bottom members of TIntRect, so the result matches a rectangle of edges only for an
    // element at 0,0.
    static TIntRect Rect(const TYClass_GraphicElementar* E)
    {
        const TYClass_GraphicBasic* b = E->GetBasic();
        return {b->XPos(), b->YPos(), b->XWide(), b->YWide()};
    }
};

TEST_F(GraphicGroupTest, APlainGroupIsTypeTwentyAfterCreateAndLoadWithItsChildren)
{
    auto* g = AddGroup(100, 100, 500, 500);
    AddChild(g, 150, 150, 100, 100)->GetBasic()->SetElementName(QStringLiteral("inner"));
    // The ident is overwritten with a rectangle's before saving. The loaded object must still be a
    // TYClass_GraphicGroup that reports YLOT_GraphicGroup, so neither its class nor its type may
    // follow the ident set here.
    g->GetBasic()->SetIdent(YLOT_DrawRectangle);
    auto loaded = Loaded(Bytes(*Doc));
    // The dynamic cast yields null for an element of another class, and the assertion after it
    // stops the test before the pointer is used.
    auto* group = dynamic_cast<TYClass_GraphicGroup*>(loaded->GraphicObjects()->ElementAt(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ElementType(), YLOT_GraphicGroup);
    ASSERT_EQ(group->ChildCount(), 1);
    EXPECT_EQ(group->Child(0)->ElementName(), QStringLiteral("inner"));
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("Group"));
    EXPECT_EQ(Rect(group->Child(0)), (TIntRect{150, 150, 100, 100}));
}

// The editor's property tree opens an element's position through the node of
// its position record; a group's record must have one too, before the child
// list, in a new group as in a loaded one (sort IDs are not stored), and it
// names the group's own position frame while the children keep the plain one.
TEST_F(GraphicGroupTest, TheGroupsPositionRecordIsItsFirstTreeNodeAndNamesTheGroupPositionFrame)
{
    auto* g = AddGroup(100, 100, 500, 500);
    AddChild(g, 150, 150, 100, 100);
    auto loaded = Loaded(Bytes(*Doc));
    auto* reloaded = dynamic_cast<TYClass_GraphicGroup*>(loaded->GraphicObjects()->ElementAt(0));
    ASSERT_NE(reloaded, nullptr);
    // The group just built and its reloaded copy go through the same checks, because a node order
    // that is set up on creation but not stored could differ after loading.
    for (TYClass_GraphicGroup* group : {static_cast<TYClass_GraphicGroup*>(g), reloaded}) {
        SCOPED_TRACE(group == g ? "new" : "loaded");
        RecordingTreeHandler tree;
        group->TreeViewUI_AddRootClassTree(&tree);
        ASSERT_EQ(tree.Roots.size(), 1u);
        std::vector<TY_Quarvo*> nodes;
        // The nodes are gathered in tree order and compared as a whole list, so an extra node or a
        // child list placed before the position record fails as well.
        for (const RecordingTreeHandler::Node* n : tree.Roots[0]->Children)
            nodes.push_back(n->Object);
        EXPECT_EQ(nodes, (std::vector<TY_Quarvo*>{group->GetBasic(), group->GroupObjects()}));
        // The tree handler is local to the loop body while the group lives on, so the group must
        // drop its connection before the handler is destroyed.
        group->TreeViewUI_ClearConnection();
        TYClass_GraphicBasic* basic = group->GetBasic();
        EXPECT_EQ(&basic->GetFrameClass(basic), &TYFrame_SimpeGroupPos::QClass);
        TYClass_GraphicBasic* childBasic = group->Child(0)->GetBasic();
        EXPECT_EQ(&childBasic->GetFrameClass(childBasic), &TYFrame_BasicRectPos::QClass);
    }
    // A record outside any element keeps the plain position frame.
    auto loose = TY_Quarvo::CreateRoot<TYClass_GraphicBasic>();
    EXPECT_EQ(&loose->GetFrameClass(loose.get()), &TYFrame_BasicRectPos::QClass);
}

// Compares the two ways a selection can go. A selectable group takes the flag itself and counts as
// one element; a group with kStyleNotSelectable passes the selection on and its children are
// counted in its place.
TEST_F(GraphicGroupTest, SelectionGoesToTheChildrenWhenTheGroupMayNotBeSelected)
{
    auto* g = AddGroup(0, 0, 1000, 1000);
    auto* a = AddChild(g, 100, 100, 100, 100);
    auto* b = AddChild(g, 300, 100, 100, 100);
    // Selectable: the group alone, its children's flags cleared.
    a->SetSelectionFlag(true);
    // One child is already selected at this point. Selecting the group must clear that flag,
    // otherwise the count below would be 2 for one selected group.
    g->SetSelection(nullptr, nullptr, 1, true, true);
    EXPECT_TRUE(g->GetBasic()->Selected());
    EXPECT_FALSE(a->GetBasic()->Selected());
    EXPECT_EQ(g->CountSelected(1, true, nullptr), 1);
    g->SetSelection(nullptr, nullptr, 1, true, false);
    EXPECT_FALSE(g->GetBasic()->Selected());

    // The same SetSelection call now leaves the group unselected and reaches both children. The
    // holder receives them in child order, a before b.
    g->AddStyle(TYClass_GraphicElementar::kStyleNotSelectable);
    g->SetSelection(nullptr, nullptr, 1, true, true);
    EXPECT_FALSE(g->GetBasic()->Selected());
    EXPECT_TRUE(a->GetBasic()->Selected());
    EXPECT_TRUE(b->GetBasic()->Selected());
    TQuarvoElementList holder;
    EXPECT_EQ(g->CountSelected(1, true, &holder), 2);
    EXPECT_EQ(holder, (TQuarvoElementList{a, b}));
}

// The frame picks its master by the greatest MaxDepth. The flags on first and second are set by
// hand between the calls, so a recalculation shows up as CalcOK falling back to false.
TEST_F(GraphicGroupTest, TheDeepestMasterCapableChildIsTheMasterTheFirstOnEqualDepths)
{
    auto* frame = AddGroup<TYTestDoc_SFrame>(0, 0, 1000, 1000);
    auto* text = AddChild(frame, 0, 0, 100, 100);
    auto* first = AddChild<TYTestDoc_DepthElement>(frame, 0, 0, 100, 900);
    auto* second = AddChild<TYTestDoc_DepthElement>(frame, 200, 0, 100, 900);
    // With 25 on both sides the depth cannot decide, so the earlier child has to win. The text
    // rectangle comes before both of them in the list but cannot be a master.
    first->MaxDepth = second->MaxDepth = 25;
    first->Runtime.CalcOK = second->Runtime.CalcOK = true;
    EXPECT_EQ(frame->CALC_SetFrameMaster(), first);
    EXPECT_EQ(frame->CALC_GetFrameMaster(), first);
    EXPECT_DOUBLE_EQ(frame->Scale->MaxFrameDepth(), 25);
    EXPECT_FALSE(text->Runtime.IsMaster);
    EXPECT_FALSE(first->Runtime.CalcOK) << "a new master recalculates the depth elements";
    // Depth 30 beats 25, so the master changes from first to second. The old master loses
    // IsMaster, the frame's depth becomes 30 and first has to be calculated again.
    second->MaxDepth = 30;
    first->Runtime.CalcOK = true;
    EXPECT_EQ(frame->CALC_SetFrameMaster(), second);
    EXPECT_FALSE(first->Runtime.IsMaster);
    EXPECT_DOUBLE_EQ(frame->Scale->MaxFrameDepth(), 30);
    EXPECT_FALSE(first->Runtime.CalcOK);
    // The flag is raised once more before an identical call. It must survive, because a call that
    // finds the same master must not cost a recalculation.
    first->Runtime.CalcOK = true;
    EXPECT_EQ(frame->CALC_SetFrameMaster(), second);
    EXPECT_TRUE(first->Runtime.CalcOK) << "the same master changes nothing";
    // A plain group has no scale parameters and no master.
    auto* g = AddGroup(0, 0, 100, 100);
    AddChild<TYTestDoc_DepthElement>(g, 0, 0, 10, 10);
    EXPECT_EQ(g->CALC_SetFrameMaster(), nullptr);
}

TEST_F(GraphicGroupTest, ResizingScalesTheChildrenOnlyWhenTheyNoLongerFitOrCtrlIsHeld)
{
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    struct Case {
        qint32 By;
        bool Ctrl;
        TIntRect Group;
        TIntRect Child;
    };
    const Case cases[] = {
        {-500, false, {0, 0, 500, 500}, {50, 50, 300, 300}},     // smaller than the content: scaled
        {500, false, {0, 0, 1500, 1500}, {100, 100, 600, 600}},  // larger: left as it was
        {500, true, {0, 0, 1500, 1500}, {150, 150, 900, 900}},   // larger with Ctrl: scaled
        {-100, false, {0, 0, 900, 900}, {100, 100, 600, 600}},   // still fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "by " << c.By << (c.Ctrl ? " with Ctrl" : ""));
        // Each round starts from an empty document. The pointers of the round before are invalid
        // from here on, so group and child are created anew.
        Doc->GraphicObjects()->FreeAll();
        auto* g = AddGroup(0, 0, 1000, 1000);
        auto* child = AddChild(g, 100, 100, 600, 600);
        // The same distance is passed for both axes, and corner 4 leaves the group's left and top
        // at 0 in every case, so only width and height change.
        g->CornerMove(*dc, 4, c.Ctrl, c.By, c.By, 1);
        EXPECT_EQ(Rect(g), c.Group);
        EXPECT_EQ(Rect(child), c.Child);
        // ExtR holds edges while the case holds width and height. The two agree here because the
        // group stays at 0,0, where a width of 500 is also a right edge of 500.
        EXPECT_EQ(g->Runtime.ExtR, (TIntRect{c.Group.Left, c.Group.Top, c.Group.Right, c.Group.Bottom}));
        EXPECT_FALSE(g->InParentUpdate());
    }
}

// An empty group still answers with one page, a depth of 0 and no vertical scale elements, and
// enclosing its children changes nothing. Adding one depth element turns the scale answer to true,
// and removing the master-capable types empties the group again.
TEST_F(GraphicGroupTest, AnEmptyGroupHasOnePageAndNoDepth)
{
    auto* g = AddGroup(0, 0, 100, 100);
    EXPECT_EQ(g->CALC_GetPageCount(), 1);
    EXPECT_EQ(g->GetMaxTiefeParams(), 0);
    EXPECT_FALSE(g->HasVerticalScaleElements());
    EXPECT_FALSE(g->EDIT_FrameExplose(10));
    auto* depth = AddChild<TYTestDoc_DepthElement>(g, 0, 0, 10, 10);
    EXPECT_TRUE(g->HasVerticalScaleElements());
    EXPECT_EQ(g->CountElementsByType(YLOT_DrawLog), 1);
    g->RemoveElementsByType(kYLOT_MasterCapable);
    EXPECT_EQ(g->ChildCount(), 0);
    Q_UNUSED(depth);
}

// Moving a group moves its children, and each moved child could in turn ask the group to enclose
// it. The group has to ignore those requests during its own move but follow the same request when
// a child is moved directly.
TEST_F(GraphicGroupTest, AChildChangeDuringTheGroupsOwnMoveIsIgnored)
{
    auto* g = AddGroup(0, 0, 100, 100);
    auto* outside = AddChild(g, 500, 500, 100, 100);
    // The child lies outside the group on purpose. If its change were not ignored, the group would
    // grow beyond 100 by 100 here instead of just shifting to 10,20.
    g->MoveBy(10, 20);
    EXPECT_EQ(Rect(g), (TIntRect{10, 20, 100, 100})) << "the moved children did not widen the group";
    EXPECT_EQ(Rect(outside), (TIntRect{510, 520, 100, 100}));
    EXPECT_FALSE(g->InParentUpdate());
    // The same change from the child itself makes the group enclose it.
    outside->MoveBy(0, 0);
    // The child now ends at 510 + 100 = 610 across and 520 + 100 = 620 down. Measured from the
    // group's corner at 10,20, both sizes come to 600.
    EXPECT_EQ(Rect(g), (TIntRect{10, 20, 600, 600}));
    // The minimum width stays at 100, the width the group had before the child made it grow.
    EXPECT_EQ(g->GetBasic()->MinXWide(), 100);
    EXPECT_FALSE(g->InParentUpdate());
}

// Checks which edges EDIT_FrameExplose moves and what it returns: true when the group's rectangle
// changed, false when it already encloses its children.
TEST_F(GraphicGroupTest, ExplodeEnclosesTheChildrenWithTheMargin)
{
    auto* g = AddGroup(100, 100, 500, 500);
    AddChild(g, 200, 200, 405, 100);  // right edge 605: 5 past the group's 600
    EXPECT_TRUE(g->EDIT_FrameExplose(10));
    // The child ends at 200 + 405 = 605, and the margin of 10 puts the group's right edge at 615,
    // which is a width of 515 from 100. Its bottom edge at 300 is well inside, so the height stays
    // at 500.
    EXPECT_EQ(Rect(g), (TIntRect{100, 100, 515, 500})) << "the group ends 10 past the child";
    EXPECT_FALSE(g->EDIT_FrameExplose(10)) << "nothing more to do";
    // A child left and above of the group moves its left and top edges only.
    AddChild(g, 50, 40, 10, 10);
    EXPECT_TRUE(g->EDIT_FrameExplose(0));
    // Left goes from 100 to 50 and top from 100 to 40 while right stays at 615 and bottom at 600.
    // That gives a width of 565 and a height of 560.
    EXPECT_EQ(Rect(g), (TIntRect{50, 40, 565, 560}));
    // A stretched child does not count for the height.
    auto* scale = AddChild(g, 60, 0, 10, 2000);
    // As a plain rectangle this child would pull the group's top to 0 and its bottom to 2000. The
    // depth scale ident, followed by SetExtention, makes it a stretched element that takes its
    // height from the frame, so it must not drive the frame's height in return. Across, 60 to 70
    // is already enclosed.
    scale->GetBasic()->SetIdent(YLOT_DrawDepthScale);
    scale->SetExtention();
    EXPECT_FALSE(g->EDIT_FrameExplose(0));
}

// Follows one layout update through its steps: depth elements are lined up on a common base line,
// depth scales are stretched, and the in-update flag is cleared even when a child's calculation
// throws.
TEST_F(GraphicGroupTest, ALayoutUpdateAlignsTheDepthElementsAndStretchesAndClearsItsFlagWhenAChildFails)
{
    auto* frame = AddGroup<TYTestDoc_SFrame>(0, 0, 1000, 1000);
    auto* log = AddChild<TYTestDoc_DepthElement>(frame, 0, 100, 100, 500);
    auto* well = AddChild<TYTestDoc_DepthElement>(frame, 200, 300, 100, 500);
    auto* scale = AddChild(frame, 400, 250, 50, 50);
    scale->GetBasic()->SetIdent(YLOT_DrawDepthScale);
    log->GetBasic()->SetBasePY(40);
    well->GetBasic()->SetIdent(YLOT_DrawWell);
    well->GetBasic()->SetBasePY(10);
    // The log is the child reported as moved, so it stays and the well follows. The log's base
    // line is at 100 + 40 = 140, and the well, whose base lies 10 below its top, has to start at
    // 130.
    frame->ParentUpdate(log, YLPU_Move);
    EXPECT_EQ(well->GetBasic()->YPos(), 130) << "its base line meets the log's";
    EXPECT_TRUE(well->Runtime.WasVertMoved);
    EXPECT_EQ(Rect(scale), (TIntRect{400, 0, 50, 1000})) << "stretched to the frame";
    frame->CALC_MaxYBaseOffset();
    // The offset of 40 is the larger of the two BasePY values, 40 of the log and 10 of the well.
    EXPECT_EQ(frame->MaxYBaseOffset(), 40);

    // A new master that fails: the error reaches the caller, the flag is cleared.
    well->MaxDepth = 99;
    well->FailCalculation = true;
    EXPECT_THROW(frame->ParentUpdate(nullptr, YLPU_Delete), EQuarvoError);
    // A flag left set would make the frame ignore later changes of its children, as it does during
    // its own move.
    EXPECT_FALSE(frame->InParentUpdate());
    // During the primary calculation the failure is recorded and the others follow.
    Doc->IncludeGraphicState(gsta_InFirstCalculation);
    // The flag is lowered so that the check after CalcDraw proves the log was calculated although
    // the well failed.
    log->Runtime.CalcOK = false;
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    frame->CalcDraw(*dc);
    EXPECT_TRUE(log->Runtime.CalcOK);
    EXPECT_EQ(Doc->ExceptionStack(), QStringList{QStringLiteral("depth element failed")});
}

// The range of a page is combined from the depth elements whose CalcOK is set. One that is not
// calculated must not influence the begin or the offset.
TEST_F(GraphicGroupTest, PageRangeOverTheCalculatedDepthElements)
{
    auto* frame = AddGroup<TYTestDoc_SFrame>(0, 100, 1000, 1000);
    auto* a = AddChild<TYTestDoc_DepthElement>(frame, 0, 150, 100, 500);
    auto* b = AddChild<TYTestDoc_DepthElement>(frame, 200, 120, 100, 500);
    a->MinDepth = 2;
    b->MinDepth = 1;
    a->GetBasic()->SetBasePY(30);
    b->GetBasic()->SetBasePY(5);
    a->Runtime.CalcOK = b->Runtime.CalcOK = true;
    frame->CALC_GetFlexPages()->PageCount = 2;
    double begin = 0, end = 0;
    qint32 offset = 0;
    // The begin follows the smaller MinDepth, which is b's. The offset follows the higher base
    // line: a's lies at 150 + 30 = 180 and b's at 120 + 5 = 125, so the result is 125 - 100 = 25.
    frame->CALC_GetPageRange(2, begin, offset, end);
    EXPECT_DOUBLE_EQ(begin, 11);
    EXPECT_DOUBLE_EQ(end, 22);
    EXPECT_EQ(offset, 25) << "b's BeginPY 125 less the frame's 100";
    // Without b just a is left. The begin rises from 11 to 12 along with its MinDepth of 2, and
    // the offset becomes 180 - 100 = 80.
    b->Runtime.CalcOK = false;
    frame->CALC_GetPageRange(2, begin, offset, end);
    EXPECT_DOUBLE_EQ(begin, 12);
    EXPECT_EQ(offset, 80);
    // Without scale parameters the outputs stay.
    auto* g = AddGroup(0, 0, 10, 10);
    // The outputs are preset to 7, a value the earlier calls did not produce, so an overwritten
    // output would be noticed.
    begin = end = 7;
    offset = 7;
    g->CALC_GetPageRange(1, begin, offset, end);
    EXPECT_EQ(begin, 7);
    EXPECT_EQ(offset, 7);
}

// A frame writes its scale and depth range into the macro variables and then lets its children add
// theirs. Depths are written with two decimals and the scale as a ratio, so 500 becomes 1:500 and
// 1.5 becomes 1.50.
TEST_F(GraphicGroupTest, MacroParametersOfAFrame)
{
    auto* frame = AddGroup<TYTestDoc_SFrame>(0, 0, 1000, 1000);
    AddChild<TYTestDoc_DepthElement>(frame, 0, 0, 10, 10)->GetBasic()->SetElementName(QStringLiteral("log"));
    frame->Scale->SetScale(500);
    frame->Scale->SetRangeFrom(1.5);
    frame->Scale->SetRangeTo(12.25);
    frame->Scale->SetAutoRange(false);
    TLTO_CalculatedLocTypeVars vars;
    frame->INFO_AddGroupMacroParameters(vars);
    EXPECT_EQ(vars.GetValue(69), QStringLiteral("0"));
    EXPECT_EQ(vars.GetValue(3), QStringLiteral("1:500"));
    EXPECT_EQ(vars.GetValue(9), QStringLiteral("1.50"));
    EXPECT_EQ(vars.GetValue(10), QStringLiteral("12.25"));
    EXPECT_EQ(vars.GetValue(70), QStringLiteral("log")) << "then the children's";
    // With automatic range the end no longer comes from RangeTo, still 12.25, but from the frame's
    // greatest depth, and 33.333 is written as 33.33. The second call fills the same variables, so
    // it also has to replace the earlier value.
    frame->Scale->SetAutoRange(true);
    frame->Scale->SetMaxFrameDepth(33.333);
    frame->INFO_AddGroupMacroParameters(vars);
    EXPECT_EQ(vars.GetValue(10), QStringLiteral("33.33"));
    // A plain group adds only the object count.
    TLTO_CalculatedLocTypeVars plain;
    AddGroup(0, 0, 10, 10)->INFO_AddGroupMacroParameters(plain);
    EXPECT_EQ(plain.Count(), 1);
}

// While the buffer is in use it owns the children and the group's list merely borrows them.
// Elements can then be taken out of the list for a save, and the restore still brings back the
// same objects in their old order.
TEST_F(GraphicGroupTest, TheBufferOfEmbeddedLayoutsGivesBackEveryChildInItsOrder)
{
    auto* g = AddGroup(0, 0, 1000, 1000);
    auto* a = AddChild(g, 0, 0, 10, 10);
    auto* b = AddChild(g, 0, 0, 10, 10);
    auto* c = AddChild(g, 0, 0, 10, 10);
    g->EMDLAYOUTS_SaveToBuffer();
    EXPECT_TRUE(g->EMDLAYOUTS_HasBuffer());
    ASSERT_EQ(g->ChildCount(), 3) << "the list borrows them back";
    // What the document does: take a snippet's element out of the list.
    EXPECT_EQ(g->GroupObjects()->AtDelete(1), nullptr) << "a borrowed child has no owner to hand out";
    // The group has to be saved between the removal and the restore. At this moment its list holds
    // a and c, which is why the copy read back at the end has two children.
    const QByteArray saved = Bytes(*g);
    g->EMDLAYOUTS_RestoreFromBuffer();
    EXPECT_FALSE(g->EMDLAYOUTS_HasBuffer());
    ASSERT_EQ(g->ChildCount(), 3);
    EXPECT_EQ(g->Child(0), a);
    EXPECT_EQ(g->Child(1), b);
    EXPECT_EQ(g->Child(2), c);
    // The restored child must also know its group again, since being in the list is not enough for
    // calls that go from a child to its group.
    EXPECT_EQ(b->GetGroup(), g);
    TQuarvoStream stream(saved);
    auto reloaded = TY_Quarvo::CreateRoot<TYTestDoc_Group>();
    reloaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(reloaded->ChildCount(), 2) << "the save held only the kept children";
}

// The group holds one selected child, one unselected child and one on a hidden layer. What gets
// copied depends on whether the group itself is selected.
TEST_F(GraphicGroupTest, TheClipboardCopyKeepsTheChildrenThatPassTheCopyTest)
{
    Layers()->AddNewLayer(QStringLiteral("hidden"))->SetVisible(false);
    // The visibility table is built after the new layer has been hidden, so that the copy test
    // finds it hidden.
    Layers()->CreateVisTab();
    auto* g = AddGroup(0, 0, 1000, 1000);
    auto* selected = AddChild(g, 0, 0, 10, 10);
    AddChild(g, 0, 0, 10, 10);
    AddChild(g, 0, 0, 10, 10)->GetBasic()->SetLayer(2);
    selected->SetSelectionFlag(true);
    auto target = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    g->DoCopyToClipBoard(false, target.get());
    ASSERT_EQ(target->Count(), 1);
    // With the group unselected, the selected child alone passes. The group is still copied as the
    // container around it, so the target holds one element.
    EXPECT_EQ(static_cast<TYClass_GraphicGroup*>(target->AtQuarvo(0))->ChildCount(), 1);

    // A selected group: every child on a visible layer, selected or not.
    g->SetSelectionFlag(true);
    target->FreeAll();
    g->DoCopyToClipBoard(false, target.get());
    ASSERT_EQ(target->Count(), 1);
    // The child on the hidden layer stays out even when the whole group is selected, so two of the
    // three are copied.
    EXPECT_EQ(static_cast<TYClass_GraphicGroup*>(target->AtQuarvo(0))->ChildCount(), 2);

    // Nothing passes: nothing is copied.
    g->SetSelectionFlag(false);
    target->FreeAll();
    g->DoCopyToClipBoard(false, target.get());
    EXPECT_EQ(target->Count(), 0);
}

// A layer change limited to the selection reaches the selected children of an unselected group but
// leaves the group alone. Once the group is selected, it and its unselected children follow too.
// The style calls ending in IncludeChilds ignore the selection.
TEST_F(GraphicGroupTest, LayerChangesAndStylesReachTheChildren)
{
    auto* g = AddGroup(0, 0, 1000, 1000);
    auto* a = AddChild(g, 0, 0, 10, 10);
    auto* b = AddChild(g, 0, 0, 10, 10);
    a->SetSelectionFlag(true);
    g->ChangeLayer(5, true);
    EXPECT_EQ(a->ElementLayer(), 5);
    EXPECT_EQ(b->ElementLayer(), 1) << "only the selected child of an unselected group";
    EXPECT_EQ(g->ElementLayer(), 1);
    g->GetBasic()->SetSelected(true);
    g->ChangeLayer(6, true);
    EXPECT_EQ(b->ElementLayer(), 6);
    EXPECT_EQ(g->ElementLayer(), 6);
    g->AddStyleIncludeChilds(TYClass_GraphicElementar::kStyleFixed);
    EXPECT_TRUE(a->IsFixed() && b->IsFixed() && g->IsFixed());
    g->RemoveStyleIncludeChilds(TYClass_GraphicElementar::kStyleFixed);
    EXPECT_FALSE(a->IsFixed() || b->IsFixed() || g->IsFixed());
}

// Both children are of the same class, and just the ident set on the second one differs. The
// choice therefore has to be made by element type and not by C++ class.
TEST_F(GraphicGroupTest, CreateAllPicturesRemakesThePictureElementsOnly)
{
    auto* g = AddGroup(0, 0, 1000, 1000);
    auto* log = AddChild<TYTestDoc_DepthElement>(g, 0, 0, 10, 10);
    auto* other = AddChild<TYTestDoc_DepthElement>(g, 0, 0, 10, 10);
    other->GetBasic()->SetIdent(YLOT_DrawText);
    g->CALC_CreateAllPictures();
    EXPECT_EQ(log->PictureClears, 1);
    EXPECT_EQ(log->PictureCreations, 1);
    EXPECT_EQ(other->PictureCreations, 0);
}

// The corner marks of a group: 5 pixels of silver along each edge from each
// corner, nothing between; without DrawGroup only the children.
TEST_F(GraphicGroupTest, PictureOfAGroupShowsItsCornerMarks)
{
    // The page is 900 by 400 units for 90 by 40 mm, so one unit is a tenth of a millimetre. At 96
    // dpi, 90 mm are about 340 pixels and 40 mm about 151, which gives the image size below.
    Doc->GraphicPage()->PageParams()->SetPageSizeX(900);
    Doc->GraphicPage()->PageParams()->SetPageSizeY(400);
    auto* g = AddGroup(100, 100, 700, 200);
    AddChild(g, 300, 150, 200, 100)->SetSolidFill(WinRGB(0, 0, 255), kWinBlack);
    const QSize pixels(340, 151);
    const TWO_System world(0, 400, 900, 0, 0, pixels.height(), pixels.width(), 0, false, UnFit);
    // Draws the whole document into a fresh image. The two pictures differ just in DrawGroup, so a
    // difference between them comes from the group's own marks.
    auto drawn = [&](bool DrawGroup) {
        TQuarvoImageDC dc(pixels, 96, YLDT_Screen);
        TYL_DrawOptions options;
        InitDrawOptions(Doc->ActLayer(), options);
        options.DrawGroup = DrawGroup;
        Doc->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
        return dc.Finish();
    };
    const QImage with = drawn(true);
    const QImage without = drawn(false);
    // The corners come from the group's own conversion to pixels, so the checks do not repeat its
    // rounding.
    const TIntRect s = g->GetScreenRect(world);
    const QColor silver(192, 192, 192);
    for (const QPoint corner : {QPoint(s.Left, s.Top), QPoint(s.Right, s.Top), QPoint(s.Left, s.Bottom),
                                QPoint(s.Right, s.Bottom)}) {
        SCOPED_TRACE(testing::Message() << corner.x() << "," << corner.y());
        // The direction points from the corner into the group's edge: to the right from a left
        // corner, to the left from a right one, and likewise for the vertical. The loop then
        // covers the corner pixel and the next four, and the pixel at distance 5 must be white
        // again.
        const int dx = corner.x() == s.Left ? 1 : -1;
        const int dy = corner.y() == s.Top ? 1 : -1;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(with.pixelColor(corner.x() + dx * i, corner.y()), silver);
            EXPECT_EQ(with.pixelColor(corner.x(), corner.y() + dy * i), silver);
        }
        EXPECT_EQ(with.pixelColor(corner.x() + dx * 5, corner.y()), QColor(Qt::white));
        EXPECT_EQ(with.pixelColor(corner.x(), corner.y() + dy * 5), QColor(Qt::white));
        EXPECT_EQ(without.pixelColor(corner), QColor(Qt::white));
    }
    EXPECT_EQ(with.pixelColor((s.Left + s.Right) / 2, s.Top), QColor(Qt::white))
        << "nothing between the marks";
    EXPECT_EQ(with.pixelColor(s.Left, (s.Top + s.Bottom) / 2), QColor(Qt::white));
    // The blue child's centre is at 400,200 on the page. That is 400 * 340 / 900, about 151,
    // across and half of the 151 pixels, about 75, down.
    EXPECT_EQ(without.pixelColor(151, 75), QColor(0, 0, 255)) << "the child is drawn either way";
    // The pixel checks above name the exact spot that is wrong, while the golden picture covers
    // the rest of the drawing within the shape tolerance.
    EXPECT_PICTURE(with, kGroupGoldens, QStringLiteral("document-group-corners"),
                   PictureTest::kShapeTolerance,
                   QStringLiteral("a group of 70 x 20 mm with a blue rectangle inside on a 90 x 40 mm page, "
                                  "DrawAll at 96 dpi with DrawGroup"));
}

}  // namespace

namespace {

// A frame that takes database and project nodes as the test allows.
class TYTestConnectFrame : public TYTestDoc_SFrame {
    QUARVO_CLASS(TYTestConnectFrame, TYTestDoc_SFrame)
    void InitRuntime() override
    {
        // The base class is set up first, then the project parameters are created as a run-time
        // child of the frame. Tests read and write Params right after AddGroup, so it has to exist
        // by then.
        inherited::InitRuntime();
        Params = TY_Quarvo::CreateRuntime<TYClass_ProjectParams>(this);
    }
    TYClass_ProjectParams* DATA_ProjectParams() const override { return Params.get(); }
    // The connection states are kept in plain members instead of being worked out. A test can
    // preset one, and can see afterwards whether the group's code set it.
    bool GetDATA_DatabaseConnected() const override { return DatabaseConnected; }
    void SetDATA_DatabaseConnected(bool Value) override { DatabaseConnected = Value; }
    bool GetDATA_ProjectConnected() const override { return ProjectConnected; }
    void SetDATA_ProjectConnected(bool Value) override { ProjectConnected = Value; }
    bool DATA_AllowDatabaseConnection() const override { return AllowDatabase; }
    bool DATA_AllowProjectConnection() const override { return AllowProject; }
    // Counts just the calls that ask for the frame query parameters to be cleared, so Clears shows
    // whether a connection attempt got as far as dropping the old data.
    void DATA_Clear(bool ClearFrameQueryParams) override { Clears += ClearFrameQueryParams ? 1 : 0; }
    QuarvoPtr<TYClass_ProjectParams> Params;
    bool AllowDatabase = false;
    bool AllowProject = false;
    bool DatabaseConnected = false;
    bool ProjectConnected = false;
    int Clears = 0;
};
QUARVO_CLASS_IMPL(TYTestConnectFrame)

class FakeNode : public IQuarvoYOMDataNode {
public:
    // The kind of node follows from Project: null makes it a database node, anything else a
    // project node. A node is therefore always exactly one of the two.
    bool YOMDATA_IsDatabaseNode() const override { return !Project; }
    bool YOMDATA_IsProjectNode() const override { return Project != nullptr; }
    // There is never an open database behind this node, just a name. A frame can take over the
    // name but must not report itself as connected.
    TYClass_Database* YOMDATA_Database() const override { return nullptr; }
    QString YOMDATA_DatabaseName() const override { return QStringLiteral("Site DB"); }
    const TYClass_ProjectParams* YOMDATA_ProjectParams() const override { return Project; }
    void YOMDATA_ProjectNeeded() override { ++Opened; }
    // Borrowed from the test, which has to keep the project alive as long as the node is used.
    const TYClass_ProjectParams* Project = nullptr;
    int Opened = 0;
};

// Goes through the permissions step by step. A refused node must leave the frame untouched, which
// is why Clears is still 0 after the first two calls.
TEST_F(GraphicGroupTest, AFrameTakesTheDatabaseAndProjectNodesItAllows)
{
    auto* frame = AddGroup<TYTestConnectFrame>(0, 0, 100, 100);
    FakeNode database;
    EXPECT_FALSE(frame->DATA_CheckConnectYOMDB(&database)) << "not allowed";
    EXPECT_FALSE(frame->DATA_CheckConnectYOMDB(nullptr));
    EXPECT_EQ(frame->Clears, 0);
    frame->AllowDatabase = true;
    EXPECT_TRUE(frame->DATA_CheckConnectYOMDB(&database));
    EXPECT_EQ(frame->Clears, 1);
    EXPECT_EQ(frame->Params->PrjDatabaseName(), QStringLiteral("Site DB"));
    EXPECT_FALSE(frame->DatabaseConnected) << "a database that is not open connects nothing";

    auto project = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("PRJ001"));
    project->SetPrjName(QStringLiteral("North"));
    FakeNode projectNode;
    projectNode.Project = project.get();
    // Permission for databases does not cover projects. This refused attempt must not open the
    // project either, since Opened is 1 after the accepted call that follows.
    EXPECT_FALSE(frame->DATA_CheckConnectYOMDB(&projectNode)) << "projects not allowed";
    frame->AllowProject = true;
    EXPECT_TRUE(frame->DATA_CheckConnectYOMDB(&projectNode));
    EXPECT_EQ(projectNode.Opened, 1);
    EXPECT_TRUE(frame->ProjectConnected);
    EXPECT_EQ(frame->Params->PrjID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(frame->Params->PrjName(), QStringLiteral("North"));
    EXPECT_EQ(frame->Params->PrjDatabaseName(), QStringLiteral("Site DB"));
    EXPECT_EQ(frame->GetDATA_ProjectID(), QStringLiteral("PRJ001"));
}

// A frame on a database whose connections of data the test sees.
class TYTestMasterFrame : public TYTestConnectFrame {
    QUARVO_CLASS(TYTestMasterFrame, TYTestConnectFrame)
    TYClass_Database* GetDATA_Database() const override { return Database; }
    // Takes the place of the real connection and records what it was asked to connect. It always
    // reports success, and Connections tells a test whether it was reached at all.
    bool DATA_ConnectDataClass(TY_Quarvo* DataClass, TYClass_YQSingleQuery* /*SingleQuery*/,
                               quint32 Options) override
    {
        // A data class that is not a query gives null here. Connected is then left empty, while
        // ResultType and ObjectCount keep the values of the call before.
        auto* query = QuarvoCast<TYClass_YQQuery>(DataClass);
        Connected.clear();
        if (query) {
            query->GetObjectList(yqqrt_loc, Connected);
            ResultType = query->QueryResultType();
            ObjectCount = query->ObjectCount();
        }
        ConnectOptions = Options;
        ++Connections;
        return true;
    }
    // Borrowed from the test, and null until set. A frame without a database is one of the cases
    // in which the master query must not run.
    TYClass_Database* Database = nullptr;
    QStringList Connected;
    quint32 ConnectOptions = 0;
    int Connections = 0;
    TYQ_QueryResultType ResultType = yqqrt_loc;
    int ObjectCount = 0;
};
QUARVO_CLASS_IMPL(TYTestMasterFrame)

TEST_F(GraphicGroupTest, TheMasterFrameQueryTakesThePortalsObjects)
{
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Site DB"));
    auto* frame = AddGroup<TYTestMasterFrame>(0, 0, 100, 100);
    frame->Database = database.get();
    TGroupPortalRequest portal;
    portal.ObjectIDs = QStringList{QStringLiteral("ABC1230017???000"), QStringLiteral("ABC1230018???000")};

    frame->DATA_ExecuteMasterFrameQuery(*database, &portal);
    EXPECT_EQ(frame->Connections, 1);
    EXPECT_EQ(frame->ConnectOptions, 2u);
    EXPECT_EQ(frame->Connected, QStringList{QStringLiteral("ABC123,17")})
        << "a single-object frame takes the first";

    // The ident decides how many objects the frame accepts: as a multi-object frame it connects
    // both portal objects, while before it stopped after the first.
    frame->GetBasic()->SetIdent(YLOT_MObjectFrame);
    frame->DATA_ExecuteMasterFrameQuery(*database, &portal);
    EXPECT_EQ(frame->Connected, (QStringList{QStringLiteral("ABC123,17"), QStringLiteral("ABC123,18")}));

    // Without objects and without a template naming destination fields the
    // frame only takes the database's name; a database that is not open
    // connects nothing.
    frame->Params->SetPrjDatabaseName(QString());
    frame->DATA_ExecuteMasterFrameQuery(*database, nullptr);
    EXPECT_EQ(frame->Connections, 2);
    EXPECT_EQ(frame->Params->PrjDatabaseName(), QStringLiteral("Site DB"));
    EXPECT_FALSE(frame->DatabaseConnected);
}

// The master query of a frame whose first frame query is a template over
// the location register, on a database of the system under test.
class GraphicGroupMasterQueryBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoGraphicsBasicClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoGraphicsElementClasses();
        RegisterQuarvoGraphicsDocumentClasses();
    }
    void InstallService() override
    {
        // The query services are registered before the template model is made, and RemoveService
        // undoes the two in the reverse order.
        RegisterQuarvoQueryDatabaseServices();
        Model = std::make_unique<QueriesTest::TTemplateModel>();
    }
    void RemoveService() override
    {
        Model.reset();
        UnregisterQuarvoQueryDatabaseServices();
    }
    void DropTables() override { DropTablesAndSystemTables({}); }
    void SetUp() override
    {
        // The base class has to run first, because the inserts below use its link and the frame
        // borrows its database.
        PreparedDatabaseTestBase::SetUp();
        for (int loc : {1, 2})
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, INVID, LOCTYPE, "
                               "LONGNAME) VALUES ('AAA001', :L, :I, 'BH', 'Well')"),
                {{QStringLiteral("L"), loc},
                 {QStringLiteral("I"), QStringLiteral("AAA001%1???000").arg(loc, 4, 10, QLatin1Char('0'))}});
        Frame = TY_Quarvo::CreateRoot<TYTestMasterFrame>();
        Frame->Database = db.get();
        // The frame's project matches the inserted rows. The template filters on the PRJ_ID field
        // set below, so with another project the query would find nothing.
        Frame->Params->SetPrjID(QStringLiteral("AAA001"));
        // The first frame query serves as the master query, so the template has to be the first
        // one added.
        TYClass_YQSingleQuery* q = Frame->DATA_FrameQueries()->AddQuery();
        q->SetQueryName(QStringLiteral("Wells"));
        q->SetQueryType(yqsqt_UserTemplate);
        q->Tables()->AddTable(QStringLiteral("QUARVO_LOC_LOCREG"));
        q->TemplateDef()->TemplateJoin()->SetFrom(QStringLiteral("QUARVO_LOC_LOCREG"));
        q->TemplateDef()->TemplateWhereFields()->SetWherePRJIDField(
            QStringLiteral("QUARVO_LOC_LOCREG.PRJ_ID"));
        // Points into the frame's query and is valid as long as that query is. The destination
        // fields are left open here because each test names its own, and they decide which kind of
        // object comes out.
        Dest = q->TemplateDef()->TemplateDestFields();
    }
    std::unique_ptr<QueriesTest::TTemplateModel> Model;
    QuarvoPtr<TYTestMasterFrame> Frame;
    TYClass_YQTemplateDestFields* Dest = nullptr;
};
class GraphicGroupMasterQuery : public DatabaseTest::OnSystemUnderTest<GraphicGroupMasterQueryBase> {};

// Project and location fields together identify a location, so the two rows come back as AAA001,1
// and AAA001,2.
TEST_F(GraphicGroupMasterQuery, ATemplateNamingLocationFieldsGivesTheLocationsItReads)
{
    Dest->SetDestPRJIDField(QStringLiteral("QUARVO_LOC_LOCREG.PRJ_ID"));
    Dest->SetDestLOCIDField(QStringLiteral("QUARVO_LOC_LOCREG.LOCID"));
    Frame->DATA_ExecuteMasterFrameQuery(*db, nullptr);
    ASSERT_EQ(Frame->Connections, 1);
    EXPECT_EQ(Frame->ConnectOptions, 2u);
    EXPECT_EQ(Frame->ResultType, yqqrt_loc);
    EXPECT_EQ(Frame->Connected, (QStringList{QStringLiteral("AAA001,1"), QStringLiteral("AAA001,2")}));
    EXPECT_EQ(Frame->DATA_FrameQueries()->Count(), 1) << "the frame keeps its query; a copy ran";
}

// With the ID field as the sole destination, the same two rows count as measuring points. The kind
// of result follows the named fields and not the table that is read.
TEST_F(GraphicGroupMasterQuery, ATemplateNamingTheMeasuringPointFieldGivesMeasuringPoints)
{
    Dest->SetDestINVIDField(QStringLiteral("QUARVO_LOC_LOCREG.INVID"));
    Frame->DATA_ExecuteMasterFrameQuery(*db, nullptr);
    ASSERT_EQ(Frame->Connections, 1);
    EXPECT_EQ(Frame->ResultType, yqqrt_mes);
    EXPECT_EQ(Frame->ObjectCount, 2);
}

// Supplies the conditions one at a time: a connection, a frame query and a database. The project's
// database name is the probe, since it stays empty until the master query is really started.
TEST_F(GraphicGroupTest, TheMasterFrameQueryRunsOnlyForAConnectedFrameWithFrameQueries)
{
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Site DB"));
    auto* frame = AddGroup<TYTestMasterFrame>(0, 0, 100, 100);
    frame->Database = database.get();
    frame->DATA_CheckExecuteMasterFrameQuery();
    EXPECT_EQ(frame->Params->PrjDatabaseName(), QString()) << "not connected";
    frame->ProjectConnected = true;
    frame->DATA_CheckExecuteMasterFrameQuery();
    EXPECT_EQ(frame->Params->PrjDatabaseName(), QString()) << "no frame query";
    frame->DATA_FrameQueries()->AddQuery()->SetQueryName(QStringLiteral("Depths"));
    // The database is taken away again just for this step, so that it is the one condition
    // missing.
    frame->Database = nullptr;
    frame->DATA_CheckExecuteMasterFrameQuery();
    EXPECT_EQ(frame->Params->PrjDatabaseName(), QString()) << "no database";
    frame->Database = database.get();
    frame->DATA_CheckExecuteMasterFrameQuery();
    EXPECT_EQ(frame->Params->PrjDatabaseName(), QStringLiteral("Site DB"));
    // The name was taken over, so the master query did start. It found no destination fields in
    // the template and therefore connected no data.
    EXPECT_EQ(frame->Connections, 0) << "a query without destination fields runs nothing";
}

}  // namespace

namespace {

// The vertical scale of the quick view as far as the group reads it.
#define TYTestQVC_VerScale_ITEMS(X) X(VALUE, 1, TY_PropertyWord32, Word32, Scale, SetScale, "Scale")
// Stands in for the quick view's configuration object. Its one property has number 1, and the test
// reads and writes it through that number, so the number in the item list has to stay as it is.
class TYTestQVC_VerScale : public TY_Quarvo {
    QUARVO_CLASS(TYTestQVC_VerScale, TY_Quarvo)
    QUARVO_ITEMS(TYTestQVC_VerScale)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TYTestQVC_VerScale)
QUARVO_ITEMS_IMPL(TYTestQVC_VerScale)

TEST_F(GraphicGroupTest, AFrameWithADepthElementHandlesTheVerticalScaleOfTheQuickView)
{
    // The class registry outlives a single test, so the number is registered just when it is still
    // free. If another class already holds it, the test works with that one.
    if (!QuarvoClassRegistry().GetQuarvoClass(447)) RegisterQuarvoClass<TYTestQVC_VerScale>(447);
    QuarvoPtr<TY_Quarvo> config = CreateQuarvoClass(447);
    auto* frame = AddGroup<TYTestDoc_SFrame>(0, 0, 1000, 1000);
    auto* group = AddGroup(0, 0, 1000, 1000);
    // This group has a depth element but is no frame, and the frame has none yet. Neither may
    // answer for the vertical scale, which shows that both conditions are needed.
    AddChild<TYTestDoc_DepthElement>(group, 0, 0, 10, 10);
    EXPECT_EQ(frame->QView_IAmQVClassHandler(config.get()), nullptr) << "no depth element";
    EXPECT_EQ(group->QView_IAmQVClassHandler(config.get()), nullptr) << "not a frame";
    AddChild<TYTestDoc_DepthElement>(frame, 0, 0, 10, 10);
    EXPECT_EQ(frame->QView_IAmQVClassHandler(config.get()), frame);
    auto other = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    EXPECT_EQ(frame->QView_IAmQVClassHandler(other.get()), nullptr);

    frame->Scale->SetScale(200);
    EXPECT_TRUE(frame->QView_PrepareConfigClass(config.get()));
    EXPECT_EQ(config->GetPVWord32(1), 200u);
    frame->Scale->SetUserBreak(true);
    // The break of 10 belongs to scale 200. When the quick view changes the scale to 500, the
    // break grows in the same ratio, 10 * 500 / 200 = 25.
    frame->Scale->SetUserBreakBy(10);
    config->SetPVWord32(1, 500);
    frame->QView_DoPropChange(config.get());
    EXPECT_EQ(frame->Scale->Scale(), 500u);
    EXPECT_DOUBLE_EQ(frame->Scale->UserBreakBy(), 25) << "the break follows the scale";
}

// A legend model over plain string lists: an item is "<kind>:<text>", an
// element's items come from its name ("1:a 2:b"), compaction drops
// repeated items.
struct FakeLegendList {
    QStringList Items;
};
// The group's code passes legend items around by pointer without looking into them, so a plain
// list can travel under that type. It must be cast back with AsList before use and never be
// accessed as a TYClass_LegendItems.
TYClass_LegendItems* AsItems(FakeLegendList* List)
{
    return reinterpret_cast<TYClass_LegendItems*>(List);
}
FakeLegendList* AsList(TYClass_LegendItems* Items)
{
    return reinterpret_cast<FakeLegendList*>(Items);
}
// Owns the lists behind the cast pointers. Each list is allocated separately, so its address stays
// valid when the vector grows.
std::vector<std::unique_ptr<FakeLegendList>> gFakeLists;

// Installs the string list model for the lifetime of the object and takes it out again at the end
// of the scope, also when an assertion leaves the test early.
class LegendModelScope {
public:
    LegendModelScope()
    {
        TYClass_GraphicGroup::TLegendModel model;
        model.CreateItems = [] {
            gFakeLists.push_back(std::make_unique<FakeLegendList>());
            TGroupRuntimeChild<TYClass_LegendItems> made;
            // The group gets an ordinary collection to own as its run-time child, while the typed
            // pointer leads to the fake list. The two are unrelated objects, and the list stays
            // owned by gFakeLists.
            made.Object = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
            made.Typed = AsItems(gFakeLists.back().get());
            return made;
        };
        // Types is a bit mask with one bit for each kind. The item 3:stiff is taken when bit 3,
        // the value 8, is set, so a call for one kind skips the other items in the same name.
        model.CollectItems = [](TYClass_GraphicElementar& Source, TLegendItemTypes Types,
                                TYClass_LegendItems& Dest) {
            for (const QString& item : Source.ElementName().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (Types & (1u << item.section(QLatin1Char(':'), 0, 0).toInt()))
                    AsList(&Dest)->Items << item;
        };
        // Repeated items are dropped and the first occurrence keeps its place, so the order of the
        // children still shows in the result.
        model.Compact = [](TYClass_LegendItems& Items) { AsList(&Items)->Items.removeDuplicates(); };
        // The source is emptied after its items have been appended, so the same list can be filled
        // again for the next kind.
        model.MoveItems = [](TYClass_LegendItems& From, TYClass_LegendItems& To) {
            AsList(&To)->Items << AsList(&From)->Items;
            AsList(&From)->Items.clear();
        };
        TYClass_GraphicGroup::SetLegendModel(model);
    }
    // The model goes first, so no new list can be asked for, and then the lists are freed. Groups
    // that outlive this scope still hold typed pointers to them, which must not be followed any
    // more.
    ~LegendModelScope()
    {
        TYClass_GraphicGroup::SetLegendModel({});
        gFakeLists.clear();
    }
};

TEST_F(GraphicGroupTest, TheLegendListsTheChildrensItemsKindByKindEachKindCompacted)
{
    {
        // This part has to run before the model is installed, since it checks that a group without
        // one makes no legend list.
        auto* plain = AddGroup(0, 0, 10, 10);
        plain->LEGEND_FinalCalculation();
        EXPECT_EQ(plain->LEGEND_GetItems(), nullptr) << "no legend model, no legend";
    }
    LegendModelScope model;
    auto* g = AddGroup(0, 0, 1000, 1000);
    AddChild(g, 0, 0, 10, 10)->GetBasic()->SetElementName(QStringLiteral("5:water 1:sand 3:stiff 1:clay"));
    AddChild(g, 0, 0, 10, 10)
        ->GetBasic()
        ->SetElementName(QStringLiteral("1:sand 6:lens 7:mp 4:sample 2:silt"));
    // Items are collected one kind after the other in the order 1, 2, 6, 3, 7, 4, 5. So 5:water
    // comes last although the first child names it first, and 1:sand, named by both children,
    // appears once.
    g->LEGEND_FinalCalculation();
    ASSERT_NE(g->LEGEND_GetItems(), nullptr);
    const QStringList expected = {"1:sand",  "1:clay", "2:silt",   "6:lens",
                                  "3:stiff", "7:mp",   "4:sample", "5:water"};
    EXPECT_EQ(AsList(g->LEGEND_GetItems())->Items, expected);
    g->LEGEND_FinalCalculation();
    EXPECT_EQ(AsList(g->LEGEND_GetItems())->Items, expected) << "emptied before it is filled again";
}

}  // namespace

namespace {

// The frame has the queries Master, Used and Unused. Master is the first one and is not reported
// although no element reads from it, while Unused is. A missing source is reported by the name the
// element asked for, and a source used twice gives no message.
TEST_F(GraphicGroupTest, ThePortalCheckNamesUnusedFrameQueriesAndMissingDataSources)
{
    auto* frame = AddGroup<TYTestDoc_SFrame>(0, 0, 1000, 1000);
    for (const char* name : {"Master", "Used", "Unused"})
        frame->DATA_FrameQueries()->AddQuery()->SetQueryName(QString::fromLatin1(name));
    AddChild<TYTestDoc_DepthElement>(frame, 0, 0, 10, 10)->UsedSource = QStringLiteral("Used");
    AddChild<TYTestDoc_DepthElement>(frame, 0, 0, 10, 10)->UsedSource = QStringLiteral("Missing");
    AddChild<TYTestDoc_DepthElement>(frame, 0, 0, 10, 10)->UsedSource = QStringLiteral("Used");
    QString protocol;
    frame->PORTAL_CheckGraphic(protocol);
    EXPECT_EQ(protocol, QStringLiteral("- The frame query 'Unused' is not used as data source.\r\n"
                                       "- The data source of the frame query 'Missing' used in the graphic "
                                       "element does not exist.\r\n"));
    QStringList sources;
    frame->DATA_GetFrameQueryDataSources(sources);
    EXPECT_EQ(sources.size(), 3);
    // The list of sources follows the order of the frame queries, so the entry at index 1 leads
    // back to the query at index 1.
    EXPECT_EQ(frame->DATA_GetSourceQuery(sources.at(1)), frame->DATA_FrameQueries()->QueryAt(1));
    EXPECT_EQ(frame->DATA_GetSourceQuery(QStringLiteral("->utqrep")), nullptr)
        << "no object-manager query yet";
    // A plain group has no frame queries to check.
    QString none;
    AddGroup(0, 0, 10, 10)->PORTAL_CheckGraphic(none);
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace

namespace {

// The run-time children of later subsystems come from their factories;
// the typed pointer is the factory's own answer, never looked into here.
TEST_F(GraphicGroupTest, TheObjectGraphicsAndMeasurementDataComeFromTheInstalledFactories)
{
    // This group is made before any factory is installed, so it has neither of the two objects and
    // answers null for both.
    auto* without = AddGroup(0, 0, 10, 10);
    EXPECT_EQ(without->CALC_GetQuarvoObjectGraphics(), nullptr);
    EXPECT_EQ(without->DATA_GetMesdataInvidList(), nullptr);
    int made = 0;
    TYClass_GraphicGroup::SetObjectGraphicsFactory([&](TYClass_GraphicGroup& Group) {
        ++made;
        TGroupRuntimeChild<TYClass_QuarvoObjectGraphics> child;
        // An ordinary collection takes the place of the real object. The typed pointer is a cast
        // of its address, good for comparing and for null checks but not for calls.
        child.Object = TY_Quarvo::CreateRuntime<TYClass_QuarvoCollection>(&Group);
        child.Typed = reinterpret_cast<TYClass_QuarvoObjectGraphics*>(child.Object.get());
        return child;
    });
    TYClass_GraphicGroup::SetMesDataFactory(
        [&](TYClass_GraphicGroup& Group) {
            TGroupRuntimeChild<TYClass_MesdataInvidList> child;
            child.Object = TY_Quarvo::CreateRuntime<TYClass_QuarvoCollection>(&Group);
            child.Typed = reinterpret_cast<TYClass_MesdataInvidList*>(child.Object.get());
            return child;
        },
        nullptr);
    auto* with = AddGroup(0, 0, 10, 10);
    auto* child = AddChild<TYTestDoc_DepthElement>(with, 0, 0, 10, 10);
    // The factories are taken out before the first assertion that can leave the test. The first
    // one holds a reference to the local counter, which would dangle if a later test created a
    // group with it. It also means the objects read below were made while the group was being set
    // up and not on first request.
    TYClass_GraphicGroup::SetObjectGraphicsFactory(nullptr);
    TYClass_GraphicGroup::SetMesDataFactory(nullptr, nullptr);
    EXPECT_EQ(made, 1);
    ASSERT_NE(with->CALC_GetQuarvoObjectGraphics(), nullptr);
    // The child has no object of its own, which also fits the single factory call. It passes the
    // question on to its group and must return the very same pointer.
    EXPECT_EQ(child->CALC_GetQuarvoObjectGraphics(), with->CALC_GetQuarvoObjectGraphics())
        << "through the group";
    EXPECT_NE(with->DATA_GetMesdataInvidList(), nullptr);
    ASSERT_NE(with->DATA_GetDBQuarvoObject(), nullptr);
    EXPECT_EQ(with->DATA_GetDBQuarvoObject()->LoadedObject()->ObjectDescriptor(), QStringLiteral("%SYSLTPG"))
        << "the system variables translate macros without a database object";
    // No database object was loaded, so the first object is null even though the object holding
    // the system variables exists.
    EXPECT_EQ(with->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(with->DATA_TryLoadLocation(QStringLiteral("PRJ001"), QStringLiteral("12")), nullptr)
        << "not cached and no database to load it from";
    ASSERT_NE(with->QuarvoObjectsCache(), nullptr);
}

}  // namespace
