/*
 * Checks that the order commands move elements within their own list only, both for the selection
 * and for a whole layer. The fixture builds a document list and a group list, and its Order method
 * turns each into a string of letters, so an expected order reads like "cdGab" with the back at
 * the left. Undo steps are checked along with the order, because the selection commands store one
 * even when nothing moves and the layer commands do not.
 */
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

namespace {

// Four rectangles a..d on layer 1 at x 0, 200, 400, 600 and a group (last)
// with children p, q, r; an undo list of six states.
class GraphicOrder : public GraphicDocumentTest {
protected:
    GraphicOrder() : FSaved(GraphicEditorOptions())
    {
        Doc->GraphicLayers()->SetActLayer(1);
        for (int i = 0; i < 4; ++i)
            Rects.push_back(AddRect(1, i * 200, 0));
        // Added after the rectangles, so the group starts in front of them and the list reads
        // abcdG.
        Group = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
        Group->SetElementPosition(0, 500, 1000, 300);
        Group->GetBasic()->SetLayer(1);
        for (int i = 0; i < 3; ++i) {
            auto* c = Group->AddChild<TYTestDoc_Rect>();
            // The children stand at x 100, 300 and 500, inside the group's area.
            c->SetElementPosition(100 + i * 200, 600, 50, 50);
            c->GetBasic()->SetLayer(1);
            Children.push_back(c);
        }
        Doc->CalcAllWorldCoord();
        GraphicEditorOptions().UndoStepCount = 6;
        // Called once all elements exist, so the first stored state holds the complete document.
        GraphicEditing(*Doc).PrepareBackFunction();
    }
    ~GraphicOrder() override { GraphicEditorOptions() = FSaved; }
    // The order of a list as the letters of the fixture.
    QString Order(const TY_Quarvo& List) const
    {
        // Elements are recognised by their address, so the letters stay with them wherever they
        // move. An element foreign to the fixture adds no letter.
        QString s;
        for (int i = 0; i < List.Count(); ++i) {
            const TY_Quarvo* e = List.CollectionItemClass(i);
            for (int k = 0; k < 4; ++k)
                if (e == Rects[size_t(k)]) s += QChar(u'a' + k);
            for (int k = 0; k < 3; ++k)
                if (e == Children[size_t(k)]) s += QChar(u'p' + k);
            if (e == Group) s += u'G';
        }
        return s;
    }
    QString Top() const { return Order(*Doc->GraphicObjects()); }
    QString Inside() const { return Order(*Group->GroupObjects()); }
    QString LastStep() const { return Doc->BackSteps->TheSteps.back().StepName; }

    std::vector<TYTestDoc_Rect*> Rects;
    TYTestDoc_Group* Group = nullptr;
    std::vector<TYTestDoc_Rect*> Children;

private:
    TGraphicEditorOptions FSaved;
};

TEST_F(GraphicOrder, SelectedElementsMoveWithinTheirOwnList)
{
    struct TCase {
        const char* Name;
        // Elements of either list; whether a child or its group is named decides which list
        // changes.
        std::vector<TYClass_GraphicElementar*> Selected;
        bool Forward;
        QString Top, Inside;
    };
    const std::vector<TCase> cases = {
        {"two to the front", {Rects[0], Rects[1]}, true, QStringLiteral("cdGab"), QStringLiteral("pqr")},
        {"a child to the front, inside its group",
         {Children[0]},
         true,
         QStringLiteral("abcdG"),
         QStringLiteral("qrp")},
        {"the group to the back, its children kept",
         {Group},
         false,
         QStringLiteral("Gabcd"),
         QStringLiteral("pqr")},
        {"a child to the back", {Children[2]}, false, QStringLiteral("abcdG"), QStringLiteral("rpq")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one document, so the selection and the order of the case before must go
        // first.
        GraphicEditing(*Doc).SetAllSelectionFlag(false);
        // Back to the fixture's order.
        for (int k = 0; k < 4; ++k)
            Doc->GraphicObjects()->MoveItem(Doc->GraphicObjects()->IndexOf(Rects[size_t(k)]), k);
        // The group needs no move of its own: with a to d at positions 0 to 3 it is last again.
        for (int k = 0; k < 3; ++k)
            Group->GroupObjects()->MoveItem(Group->GroupObjects()->IndexOf(Children[size_t(k)]), k);
        for (TYClass_GraphicElementar* e : c.Selected)
            e->SetSelectionFlag(true);
        TIntRect rect;
        if (c.Forward)
            GraphicEditing(*Doc).OBJECTS_ArangeForward(rect);
        else
            GraphicEditing(*Doc).OBJECTS_ArangeBackward(rect);
        EXPECT_EQ(Top(), c.Top);
        // The list without a selected element is compared as well, since it must stay untouched.
        EXPECT_EQ(Inside(), c.Inside);
        EXPECT_EQ(LastStep(), c.Forward ? QStringLiteral("Bring to front") : QStringLiteral("Send to back"));
    }
}

TEST_F(GraphicOrder, EverythingSelectedStaysButTheStepIsStoredWithTheUnion)
{
    GraphicEditing(*Doc).SetAllSelectionFlag(true);
    TIntRect rect;
    GraphicEditing(*Doc).OBJECTS_ArangeForward(rect);
    EXPECT_EQ(Top(), QStringLiteral("abcdG"));
    // The rectangles reach x 700 and y 100. The group reaches x 1000 and y 500 + 300 = 800, which
    // sets the far corner.
    EXPECT_EQ(rect, (TIntRect{0, 0, 1000, 800}));
    // The starting state plus this step, although no element changed its place.
    EXPECT_EQ(Doc->GetBackStepCount(), 2);
    EXPECT_EQ(LastStep(), QStringLiteral("Bring to front"));
}

TEST_F(GraphicOrder, LayerCommandsMoveEveryElementOfTheLayer)
{
    Rects[1]->GetBasic()->SetLayer(2);
    Rects[3]->GetBasic()->SetLayer(2);
    // The group itself remains on layer 1, which shows that its children are still looked at.
    Children[0]->GetBasic()->SetLayer(2);
    TIntRect rect;
    GraphicEditing(*Doc).OBJECTS_ArangeLayerForward(rect, 2);
    // b is met first and goes to the front, then d goes in front of it, so the two keep their
    // order.
    EXPECT_EQ(Top(), QStringLiteral("acGbd"));
    EXPECT_EQ(Inside(), QStringLiteral("qrp"));
    EXPECT_EQ(LastStep(), QStringLiteral("Bring to front"));
    // The call below passes -1 and has to take the layer from here.
    Doc->GraphicLayers()->SelectedLayer = 2;
    GraphicEditing(*Doc).OBJECTS_ArangeLayerBackward(rect, -1);
    // Taken from the end, d goes to the back first and b then behind it.
    EXPECT_EQ(Top(), QStringLiteral("bdacG"));
    EXPECT_EQ(Inside(), QStringLiteral("pqr"));
    EXPECT_EQ(LastStep(), QStringLiteral("Send to back"));

    // A list of one element stays; nothing moved stores nothing.
    auto single = TY_Quarvo::CreateRoot<TYClass_GraphicObjects>();
    auto* only = single->AddClassToCollection<TYTestDoc_Rect>();
    // The element is on the layer asked for, so only the length of the list can be the reason for
    // the refusal.
    only->GetBasic()->SetLayer(2);
    EXPECT_FALSE(GraphicEditing(*Doc).OBJECTS_ArangeElementsForward(*single, 2, rect));
    EXPECT_FALSE(GraphicEditing(*Doc).OBJECTS_ArangeElementsBackward(*single, 2, rect));
    const qint32 steps = Doc->GetBackStepCount();
    // No element is on layer 9. The rectangle still holds the area of the earlier commands and
    // must come back empty.
    GraphicEditing(*Doc).OBJECTS_ArangeLayerForward(rect, 9);
    EXPECT_EQ(Doc->GetBackStepCount(), steps);
    EXPECT_EQ(rect, TIntRect());
}

}  // namespace
