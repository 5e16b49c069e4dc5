/*
 * Checks grouping, ungrouping and merging on a small document whose extents can be worked out by
 * hand. The fixture lays out three rectangles and starts the undo list, and the tests add groups
 * or frames with children where they need them. Each test sets selection flags on the elements,
 * runs a command and compares the order of the list, the reported rectangle, the selected element
 * and the name of the newest undo step.
 */
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

namespace {

// Rectangles a, b, c on layer 1 at x 0, 200, 400; an undo list of six states.
class GraphicGroups : public GraphicDocumentTest {
protected:
    // The editor options are shared by the whole process, so they are copied before the body
    // changes them and put back by the destructor; otherwise the step count would reach later
    // tests.
    GraphicGroups() : FSaved(GraphicEditorOptions())
    {
        Doc->GraphicLayers()->SetActLayer(1);
        for (int i = 0; i < 3; ++i)
            Rects.push_back(AddRect(1, i * 200, 0));
        Doc->CalcAllWorldCoord();
        GraphicEditorOptions().UndoStepCount = 6;
        GraphicEditing(*Doc).PrepareBackFunction();
    }
    ~GraphicGroups() override { GraphicEditorOptions() = FSaved; }
    // ChildXs are positions on the page, not offsets within the group. The children are marked not
    // selectable, as CreateGroup leaves them.
    TYTestDoc_Group* AddGroup(quint16 Type, qint32 X, std::initializer_list<qint32> ChildXs)
    {
        auto* g = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
        g->SetElementPosition(X, 500, 300, 300);
        g->GetBasic()->SetLayer(1);
        g->GetBasic()->SetIdent(Type);
        for (qint32 cx : ChildXs) {
            auto* c = g->AddChild<TYTestDoc_Rect>();
            c->SetElementPosition(cx, 600, 50, 50);
            c->GetBasic()->SetLayer(1);
            c->AddStyle(TYClass_GraphicElementar::kStyleNotSelectable);
        }
        Doc->CalcAllWorldCoord();
        return g;
    }
    QString LastStep() const { return Doc->BackSteps->TheSteps.back().StepName; }

    std::vector<TYTestDoc_Rect*> Rects;

private:
    TGraphicEditorOptions FSaved;
};

TEST_F(GraphicGroups, GroupingPutsTheElementsOnTopInTheirOrderAndUngroupingGivesThemBack)
{
    // c is selected before a, yet the children must come out as a, c, the order of the list.
    Rects[2]->SetSelectionFlag(true);
    Rects[0]->SetSelectionFlag(true);
    ASSERT_TRUE(GraphicEditing(*Doc).CanCreateGroup());
    TIntRect rect;
    GraphicEditing(*Doc).CreateGroup(rect);
    EXPECT_EQ(rect, (TIntRect{0, 0, 500, 100}));
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->ElementAt(0), Rects[1]);
    auto* group = dynamic_cast<TYClass_GraphicGroup*>(list->ElementAt(1));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->ChildCount(), 2);
    EXPECT_EQ(group->Child(0), Rects[0]);
    EXPECT_EQ(group->Child(1), Rects[2]);
    EXPECT_FALSE(Rects[0]->CanSelect());
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), group);
    EXPECT_EQ(group->ElementLayer(), 1);
    EXPECT_EQ(LastStep(), QStringLiteral("Group elements"));
    EXPECT_FALSE(GraphicEditing(*Doc).CanCreateGroup()) << "one element selected";

    ASSERT_TRUE(GraphicEditing(*Doc).CanDestroyGroup());
    GraphicEditing(*Doc).DestroyGroup(rect);
    EXPECT_EQ(rect, (TIntRect{0, 0, 500, 100}));
    // b stayed in the list all the time and remains first; a and c were appended behind it.
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->ElementAt(1), Rects[0]);
    EXPECT_EQ(list->ElementAt(2), Rects[2]);
    EXPECT_TRUE(Rects[0]->CanSelect());
    EXPECT_EQ(Doc->G4_CountSelected, 2);
    EXPECT_EQ(LastStep(), QStringLiteral("Ungroup"));
}

TEST_F(GraphicGroups, UngroupingLeavesFramesAndJoiningKeepsTheFrame)
{
    auto* frame = AddGroup(YLOT_SObjectFrame, 1000, {1100});
    auto* group = AddGroup(YLOT_GraphicGroup, 500, {600, 700});
    frame->SetSelectionFlag(true);
    group->SetSelectionFlag(true);
    GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
    qint32 count = 0;
    EXPECT_FALSE(Doc->MultiSelected()->CanDestroyGroup(count)) << "the selection's own rule";
    EXPECT_TRUE(GraphicEditing(*Doc).CanJoinGroups());

    // The frame is the target although the group lies further left.
    TIntRect rect;
    GraphicEditing(*Doc).JoinGroups(rect);
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    // Three rectangles, the frame and the group made five; the group is freed once the frame has
    // its two children.
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(list->ElementAt(3), frame);
    EXPECT_EQ(frame->ChildCount(), 3);
    // The frame spans x 1000 to 1300 and the group x 500 to 800, both y 500 to 800, and this is
    // their union.
    EXPECT_EQ(rect, (TIntRect{500, 500, 1300, 800}));
    EXPECT_EQ(frame->Runtime.ExtR, rect);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), frame);
    EXPECT_EQ(LastStep(), QStringLiteral("Merge groups"));

    // A frame is never dissolved.
    EXPECT_FALSE(GraphicEditing(*Doc).CanDestroyGroup());
    // rect still holds the merged extent here, so the empty result shows that DestroyGroup clears
    // it even when it finds nothing to dissolve.
    GraphicEditing(*Doc).DestroyGroup(rect);
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(rect, TIntRect());
}

}  // namespace
