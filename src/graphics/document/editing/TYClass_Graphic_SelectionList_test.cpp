/*
 * Checks that a document's selection list agrees with the selection flags of its elements,
 * whichever way the flags were changed. A fixture builds a small document with known positions and
 * names, and the cases change its selection through clicks, editing functions or the flags
 * themselves. The results are then compared by name, for the order, and as sets against a separate
 * search of the flags. Further cases cover undo and redo, the order of nested groups, moving and
 * counting a group with its child, the marks drawn on the screen, and the hit tests behind a
 * click.
 */
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Rectangles r0, r1, r2 on layer 1 at x 0, 200, 400 (100 x 100), a group g
// at (0, 400) of 1000 x 300 with the children c0 and c1 (unlocked, so that
// they can be selected on their own) and a rectangle o on layer 2 at
// (600, 0); layer 1 active, an undo list of six states.
class GraphicSelectionList : public GraphicDocumentTest {
public:
    // Public: the table's cases reach them through the fixture.
    using GraphicDocumentTest::Doc;
    // The options are shared by the whole program, so they are copied before the undo count is
    // changed, and the destructor puts them back for the tests that follow.
    GraphicSelectionList() : FSaved(GraphicEditorOptions())
    {
        GraphicEditorOptions().UndoStepCount = 6;
        Build();
    }
    ~GraphicSelectionList() override { GraphicEditorOptions() = FSaved; }

    // Runs in the constructor and again before each case of the table. Replacing Doc ends the old
    // document and its elements, so R, C, G and O have to be filled anew before anything uses
    // them.
    void Build()
    {
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Doc->GraphicLayers()->SetActLayer(1);
        Layers()->AddNewLayer(QStringLiteral("Second"));
        R.clear();
        for (int i = 0; i < 3; ++i)
            R.push_back(Named(AddRect(1, i * 200, 0), QStringLiteral("r%1").arg(i)));
        G = Named(Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>(), QStringLiteral("g"));
        G->SetElementPosition(0, 400, 1000, 300);
        G->GetBasic()->SetLayer(1);
        C.clear();
        for (int i = 0; i < 2; ++i) {
            auto* c = Named(G->AddChild<TYTestDoc_Rect>(), QStringLiteral("c%1").arg(i));
            // The children lie at x 100..200 and 400..500, both at y 500..600, inside the group
            // and with a gap between them that the hit tests use.
            c->SetElementPosition(100 + i * 300, 500, 100, 100);
            c->GetBasic()->SetLayer(1);
            C.push_back(c);
        }
        O = Named(AddRect(2, 600, 0), QStringLiteral("o"));
        // Clicks, the rubber band and Middle work on calculated extents, so these must be worked
        // out after the last element is placed.
        Doc->CalcAllWorldCoord();
        GraphicEditing(*Doc).PrepareBackFunction();
    }
    template <class T>
    static T* Named(T* E, const QString& Name)
    {
        E->GetBasic()->SetElementName(Name);
        return E;
    }
    static QStringList Names(const std::vector<TYClass_GraphicElementar*>& Elements)
    {
        QStringList names;
        for (const TYClass_GraphicElementar* e : Elements)
            names << e->GetBasic()->ElementName();
        return names;
    }
    // The elements whose own flag is set, found without the list (this
    // document's groups hold no groups).
    static std::vector<TYClass_GraphicElementar*> Flagged(const TYClass_Graphic& D)
    {
        std::vector<TYClass_GraphicElementar*> flagged;
        for (TYClass_GraphicElementar* e : D.GraphicObjects()->AllElements())
            if (e->GetBasic()->Selected()) flagged.push_back(e);
        return flagged;
    }
    // The list holds exactly the flagged elements, each once.
    static void ExpectInStep(const TYClass_Graphic& D, const char* Case)
    {
        // A set drops duplicates, so equal sizes prove that no element is listed twice. Comparing
        // the sets then finds missing or surplus elements. The order is not looked at here; the
        // callers compare it through Names.
        const std::vector<TYClass_GraphicElementar*> listed = D.SelectionList();
        const std::set<TYClass_GraphicElementar*> once(listed.begin(), listed.end());
        EXPECT_EQ(once.size(), listed.size()) << Case;
        const std::vector<TYClass_GraphicElementar*> flagged = Flagged(D);
        EXPECT_EQ(once, std::set<TYClass_GraphicElementar*>(flagged.begin(), flagged.end())) << Case;
    }
    // Clicks with a catching width of 3 and without Ctrl, so a child is found before its group.
    void Click(QPoint At, bool Shift) { GraphicEditing(*Doc).SelectByClick(At, 3, false, Shift); }
    static QPoint Middle(const TYClass_GraphicElementar* E)
    {
        // Gives a point well away from the edges: extents of 100..200 and 500..600 give (150,
        // 550).
        const TIntRect& r = E->Runtime.ExtR;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    std::vector<TYTestDoc_Rect*> R;
    std::vector<TYTestDoc_Rect*> C;
    TYTestDoc_Group* G = nullptr;
    TYTestDoc_Rect* O = nullptr;

private:
    TGraphicEditorOptions FSaved;
};

TEST_F(GraphicSelectionList, EveryPathThatChangesAFlagKeepsTheListInStepInSelectionOrder)
{
    // Each case runs on a new document and names the document to check
    // (another one after an undo) and the list it must hold, in order.
    struct TCase {
        const char* Name;
        std::function<TYClass_Graphic*(GraphicSelectionList&)> Do;
        QStringList Listed;
    };
    const TCase cases[] = {
        {"clicks in the order made, not the page's",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[1]), false);
             T.Click(Middle(T.R[2]), true);
             // The list follows the clicks: r0 comes last although it is the first element of the
             // page.
             T.Click(Middle(T.R[0]), true);
             return T.Doc.get();
         },
         {"r1", "r2", "r0"}},
        {"a second Shift click takes one out",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[0]), false);
             T.Click(Middle(T.R[1]), true);
             // Shift on an element that is already selected switches it off and leaves r1 alone.
             T.Click(Middle(T.R[0]), true);
             return T.Doc.get();
         },
         {"r1"}},
        {"a click beside everything unselects all",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[0]), false);
             T.Click(Middle(T.C[1]), true);
             // The point lies outside every element, so the click finds nothing and clears the
             // selection, the child of the group included.
             T.Click(QPoint(1500, 1500), false);
             return T.Doc.get();
         },
         {}},
        {"a click on one of several selected keeps them",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[2]), false);
             T.Click(Middle(T.C[0]), true);
             // The element is already selected, so SetSelectionToThis changes nothing and c0 stays
             // selected with it.
             T.Click(Middle(T.R[2]), false);
             return T.Doc.get();
         },
         {"r2", "c0"}},
        {"a plain click makes a new selection of one",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[2]), false);
             T.Click(Middle(T.R[0]), true);
             T.Click(Middle(T.R[1]), false);
             return T.Doc.get();
         },
         {"r1"}},
        {"every flag set: the group takes its children's place",
         [](GraphicSelectionList& T) {
             GraphicEditing(*T.Doc).SetSelectionToThis(T.C[1]);
             // The flags are set on the top-level elements without regard to the layer, so o on
             // layer 2 is listed too. The group's selection replaces that of c1, which drops out.
             GraphicEditing(*T.Doc).SetAllSelectionFlag(true);
             return T.Doc.get();
         },
         {"r0", "r1", "r2", "g", "o"}},
        {"unselecting keeps what it may not change, in its place",
         [](GraphicSelectionList& T) {
             GraphicEditing(*T.Doc).SetAllSelectionFlag(true);
             // Layer 1 is active, so o on layer 2 keeps its flag through the unselect. The
             // following selection of r0 is added behind it.
             GraphicEditing(*T.Doc).UI_UnselectAll();
             GraphicEditing(*T.Doc).SetSelectionToThis(T.R[0]);
             return T.Doc.get();
         },
         {"o", "r0"}},
        {"select all of the active layer",
         [](GraphicSelectionList& T) {
             GraphicEditing(*T.Doc).SetSelectionToThis(T.C[0]);
             // This call does heed the layer: o stays out, and the group takes the place of its
             // selected child c0.
             GraphicEditing(*T.Doc).SetFullSelection(nullptr, nullptr, true);
             return T.Doc.get();
         },
         {"r0", "r1", "r2", "g"}},
        {"the rubber band adds in the page's order",
         [](GraphicSelectionList& T) {
             GraphicEditing(*T.Doc).SetSelectionToThis(T.R[2]);
             // The band ends at x 350, so r0, r1 and c0 lie inside it, while c1 starting at 400
             // and the group of width 1000 do not. r2 is outside as well but was selected before
             // and stays first.
             GraphicEditing(*T.Doc).SelectElementsInRect(TIntRect{-10, -10, 350, 750});
             return T.Doc.get();
         },
         {"r2", "r0", "r1", "c0"}},
        {"a flag set directly joins at the next look",
         [](GraphicSelectionList& T) {
             GraphicEditing(*T.Doc).SetSelectionToThis(T.R[1]);
             // These calls write the flags past the selection functions. The list has to notice
             // both kinds of change when it is next read: r0 and c1 join, and r1 leaves.
             T.R[0]->GetBasic()->SetSelected(true);
             T.C[1]->GetBasic()->SetSelected(true);
             T.R[1]->GetBasic()->SetSelected(false);
             return T.Doc.get();
         },
         {"r0", "c1"}},
        {"deleted elements leave it",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[0]), false);
             T.Click(Middle(T.C[0]), true);
             T.Click(Middle(T.R[2]), true);
             GraphicEditing(*T.Doc).DeleteGraphicElements(-1, false);
             return T.Doc.get();
         },
         {}},
        {"a freed element leaves it at once",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[1]), false);
             T.Click(Middle(T.C[0]), true);
             T.Click(Middle(T.R[0]), true);
             // One element is freed from the document's collection and one from the group's own.
             // Both pointers are dead afterwards, so the case must not use them again.
             T.Doc->GraphicObjects()->FreeCollectionItem(T.R[1]);
             T.G->GroupObjects()->FreeCollectionItem(T.C[0]);
             return T.Doc.get();
         },
         {"r0"}},
        {"deleting a layer takes its selected elements",
         [](GraphicSelectionList& T) {
             GraphicEditing(*T.Doc).SetAllSelectionFlag(true);
             // Only o lies on layer 2, so it alone leaves the list and the others keep their flags
             // and their order.
             GraphicEditing(*T.Doc).DeleteGraphicElements(2, false);
             return T.Doc.get();
         },
         {"r0", "r1", "r2", "g"}},
        {"ungrouping selects the children in their order",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[2]), false);
             // Selecting the group first replaces r2, so that r2 is not among the elements
             // selected after the group is dissolved.
             GraphicEditing(*T.Doc).SetSelectionToThis(T.G);
             TIntRect rect;
             GraphicEditing(*T.Doc).DestroyGroup(rect);
             return T.Doc.get();
         },
         {"c0", "c1"}},
        {"grouping leaves the new group alone",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[2]), false);
             T.Click(Middle(T.R[0]), true);
             EXPECT_TRUE(GraphicEditing(*T.Doc).CanCreateGroup());
             TIntRect rect;
             GraphicEditing(*T.Doc).CreateGroup(rect);
             // The new group has no name the list could be compared by. It is reached as the
             // single selected element, so CreateGroup must have set that one too.
             Named(GraphicEditing(*T.Doc).G4_SelectedElement(), QStringLiteral("new group"));
             return T.Doc.get();
         },
         {"new group"}},
        {"duplicates become the selection",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[1]), false);
             T.Click(Middle(T.C[1]), true);
             TIntRect rect;
             // The duplicates carry the names of their originals, so the names alone do not tell
             // the two apart. They come out as c1, r1, although r1 was clicked first.
             GraphicEditing(*T.Doc).Clone(nullptr, rect);
             return T.Doc.get();
         },
         {"c1", "r1"}},
        {"pasted elements become the selection",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[2]), false);
             T.Click(Middle(T.R[0]), true);
             GraphicEditing(*T.Doc).IntCopyToClipboard(true, false, false);
             // Another element is selected before pasting, to show that the pasted ones replace
             // it. They come out in the page's order r0, r2, not in the order of the clicks.
             T.Click(Middle(T.R[1]), false);
             EXPECT_TRUE(GraphicEditing(*T.Doc).UI_PasteFromClipboard());
             return T.Doc.get();
         },
         {"r0", "r2"}},
        {"the new layer of the selection leaves the active one",
         [](GraphicSelectionList& T) {
             T.Click(Middle(T.R[0]), false);
             T.Doc->GraphicLayers()->Layers()->ChgLayer = 2;
             // r0 moves to layer 2 while layer 1 stays active, so it can no longer belong to the
             // selection.
             GraphicEditing(*T.Doc).SetNewLayerForSelectedObjects();
             return T.Doc.get();
         },
         {}},
    };
    for (const TCase& c : cases) {
        Build();
        TYClass_Graphic* checked = c.Do(*this);
        // A missing document stops the whole test, since the next lines would use the null
        // pointer; the expectations below only report the failure and go on to the next case.
        ASSERT_NE(checked, nullptr) << c.Name;
        EXPECT_EQ(Names(checked->SelectionList()), c.Listed) << c.Name;
        ExpectInStep(*checked, c.Name);
    }
}

TEST_F(GraphicSelectionList, UndoAndRedoReadTheSelectionOfTheirStepIntoTheNewDocument)
{
    Click(Middle(R[1]), false);
    Click(Middle(C[0]), true);
    // Two steps are stored with different selections, r1 with c0 and then r2, so that undo and
    // redo each have a state that can be told apart.
    GraphicEditing(*Doc).StoreToBackStream(QString(), 1524, true);
    Click(Middle(R[2]), false);
    GraphicEditing(*Doc).StoreToBackStream(QString(), 1524, true);
    QuarvoPtr<TYClass_Graphic> undone = GraphicEditing(*Doc).UndoIntoNewDocument();
    ASSERT_NE(undone, nullptr);
    // Read from the flags: the page's order.
    EXPECT_EQ(Names(undone->SelectionList()), (QStringList{"r1", "c0"}));
    ExpectInStep(*undone, "undone");
    // The new document's list follows its own elements.
    GraphicEditing(*undone).UI_UnselectAll();
    EXPECT_TRUE(undone->SelectionList().empty());
    // The old document lives on beside the new one, and unselecting in the new one must not reach
    // its elements.
    EXPECT_EQ(Names(Doc->SelectionList()), (QStringList{"r2"}));
    // The redo starts from the undone document, so the stored steps must have gone over to it.
    QuarvoPtr<TYClass_Graphic> redone = GraphicEditing(*undone).RedoIntoNewDocument();
    ASSERT_NE(redone, nullptr);
    EXPECT_EQ(Names(redone->SelectionList()), (QStringList{"r2"}));
    ExpectInStep(*redone, "redone");
}

TEST_F(GraphicSelectionList, ListOrderPutsAGroupBeforeOrAfterItsChildrenAtAnyDepth)
{
    // g holds c0, c1 and the group h, which holds d; selected in the order
    // d, r2, h, c1, g, r0 (flags set directly: a group's own selection would
    // take its children's).
    auto* h = Named(G->AddChild<TYTestDoc_Group>(), QStringLiteral("h"));
    auto* d = Named(h->AddChild<TYTestDoc_Rect>(), QStringLiteral("d"));
    h->GetBasic()->SetLayer(1);
    d->GetBasic()->SetLayer(1);
    for (TYClass_GraphicElementar* e :
         std::initializer_list<TYClass_GraphicElementar*>{d, R[2], h, C[1], G, R[0]})
        e->GetBasic()->SetSelected(true);
    EXPECT_EQ(Names(Doc->SelectionList()), (QStringList{"r0", "r2", "g", "c1", "h", "d"}))
        << "read from the flags: the page's order";
    EXPECT_EQ(Names(Doc->SelectionListInListOrder(false)), (QStringList{"r0", "r2", "g", "c1", "h", "d"}));
    // With the group last, the rule holds on both levels: d comes before h, and h with its child
    // before g. c0 has no flag and is missing from all of these lists.
    EXPECT_EQ(Names(Doc->SelectionListInListOrder(true)), (QStringList{"r0", "r2", "c1", "d", "h", "g"}));
    EXPECT_EQ(Names(Doc->ScanSelectionFlags()), (QStringList{"r0", "r2", "g", "c1", "h", "d"}));

    // Many top-level elements (found in one pass, not one search each).
    GraphicEditing(*Doc).UI_UnselectAll();
    std::vector<TYClass_GraphicElementar*> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(Named(AddRect(1, 20 * i, 900), QStringLiteral("m%1").arg(i)));
    Doc->CalcAllWorldCoord();
    // Looking at the list here lets it take in the new elements while none is flagged. The flags
    // set afterwards are then added one by one in the order they are set.
    ASSERT_TRUE(Doc->SelectionList().empty());
    // The flags are set from the last element to the first, the reverse of the page's order, so
    // the check fails if the list were handed out unsorted.
    for (int i = 11; i >= 0; --i)
        many[size_t(i)]->SetSelectionFlag(true);
    C[0]->SetSelectionFlag(true);
    const std::vector<TYClass_GraphicElementar*> ordered = Doc->SelectionListInListOrder(false);
    ASSERT_EQ(ordered.size(), 13u);
    // c0 was flagged last but comes first: its group stands before the twelve new elements on the
    // page. With it the list has 13 entries.
    EXPECT_EQ(ordered.front(), C[0]);
    EXPECT_TRUE(std::equal(many.begin(), many.end(), ordered.begin() + 1));
}

TEST_F(GraphicSelectionList, AChildOfASelectedGroupMovesAndCountsWithItsGroupOnly)
{
    // Both flags set (as a stored document may hold them): the group stands
    // for its child, which must not move twice nor count on its own.
    G->GetBasic()->SetSelected(true);
    C[0]->GetBasic()->SetSelected(true);
    R[1]->SetSelectionFlag(true);
    EXPECT_EQ(GraphicEditing(*Doc).G4_CountSelectedObjects(), 2);
    ASSERT_EQ(Doc->MultiSelected()->SelectedCount(), 2);
    EXPECT_EQ(Doc->MultiSelected()->SelectedAt(0), R[1]) << "in the page's order";
    EXPECT_EQ(Doc->MultiSelected()->SelectedAt(1), G);
    // The rectangle does not count among the groups, so g is the only one. The call after it meets
    // r1, g and c0 and therefore finds no single object.
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetSingleSelectedGroup(), G);
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetSingleSelectedObject(), nullptr);

    // The positions are noted before the move and compared afterwards. A child moved on its own
    // and again with its group would end at 20 more instead of 10.
    const qint32 child = C[0]->GetBasic()->XPos(), other = C[1]->GetBasic()->XPos();
    const qint32 group = G->GetBasic()->XPos(), r0 = R[0]->GetBasic()->XPos(), r1 = R[1]->GetBasic()->XPos();
    QRegion region;
    ASSERT_TRUE(GraphicEditing(*Doc).UI_KeyboardMoveSelectedObjects(10, 0, region));
    EXPECT_EQ(G->GetBasic()->XPos(), group + 10);
    EXPECT_EQ(C[0]->GetBasic()->XPos(), child + 10) << "moved once, with its group";
    // c1 has no flag of its own and moves only because its group does.
    EXPECT_EQ(C[1]->GetBasic()->XPos(), other + 10);
    EXPECT_EQ(R[1]->GetBasic()->XPos(), r1 + 10);
    EXPECT_EQ(R[0]->GetBasic()->XPos(), r0);
}

// The walks over the list do what the walks over every element did, in
// their order: the marks drawn, and the page's position record that each
// drawn mark writes when the position point is shown.
class GraphicSelectionListScreen : public GraphicMouse {};

TEST_F(GraphicSelectionListScreen, MarksAndThePositionRecordFollowThePagesOrderNotTheSelections)
{
    // The page's position record is written by a mark only while the position point is shown, so
    // without this option the record could not reveal the order of drawing.
    GraphicEditorOptions().ShowPositionPoint = true;
    GraphicEditorOptions().ShowAnchorPoint = true;
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
    group->SetElementPosition(600, 600, 900, 900);
    group->GetBasic()->SetLayer(1);
    auto* child = group->AddChild<TYTestDoc_Rect>();
    child->SetElementPosition(700, 700, 200, 200);
    child->GetBasic()->SetLayer(1);
    Doc->CalcAllWorldCoord();
    // The first look reads the flags of the new elements; selected from
    // the top down after it.
    ASSERT_TRUE(Doc->SelectionList().empty());
    // The flags are set against the page's order, so that drawing in the order of the selection
    // would end with A and leave a different record.
    child->SetSelectionFlag(true);
    B->SetSelectionFlag(true);
    A->SetSelectionFlag(true);
    ASSERT_EQ(Doc->SelectionList(), (std::vector<TYClass_GraphicElementar*>{child, B, A}));

    // Every element's own marks, as the walk from the first element drew them.
    QImage walked(Screen.size(), Screen.format());
    walked.fill(Qt::white);
    {
        TQuarvoImageDC dc(walked);
        TYClass_GraphicObjects* list = Doc->GraphicObjects();
        for (int i = 0; i < list->Count(); ++i)
            list->ElementAt(i)->DrawSelection(&dc, &View, 1, false);
    }
    // Taken as a copy, because the drawing that follows writes the same record again.
    const TYL_ObjPKoord walkedRecord = Doc->GraphicPage()->ObjPosPoint;
    Screen.fill(Qt::white);
    GraphicEditing(*Doc).DrawTheSelection(DC.get(), &View);
    EXPECT_EQ(Shown(), walked);
    EXPECT_EQ(Doc->GraphicPage()->ObjPosPoint.ObjPointX1, walkedRecord.ObjPointX1);
    // Both walks could agree and still be wrong, so the record is also compared with the element
    // that has to come last.
    EXPECT_EQ(Doc->GraphicPage()->ObjPosPoint.ObjPointX1, child->GetBasic()->XPos())
        << "the group's child is the last one drawn";

    // Unselecting erases them all and leaves the record of the last one
    // the walk erased.
    GraphicEditing(*Doc).UI_UnselectAll();
    // A plain white picture proves that each mark was erased completely and none was drawn once
    // too often.
    QImage white(Screen.size(), Screen.format());
    white.fill(Qt::white);
    EXPECT_EQ(Shown(), white);
    EXPECT_EQ(Doc->GraphicPage()->ObjPosPoint.ObjPointX1, child->GetBasic()->XPos());
    EXPECT_TRUE(Doc->SelectionList().empty());
}

// The one pass of a point's two hit tests answers as the two tests in turn.
TEST_F(GraphicSelectionList, OnePassHitTestsAnswerAsTheTwoTestsInTurn)
{
    // A rectangle over the group's right part and one outside everything.
    auto* over = Named(AddRect(1, 800, 450), QStringLiteral("over"));
    Doc->CalcAllWorldCoord();
    TYClass_GraphicObjects* list = Doc->GraphicObjects();
    struct TCase {
        QPoint At;
        // Each name is the expected hit, and null means that nothing may be found.
        const char* ElementOrGroup;  // a right click
        const char* GroupOrElement;  // a click, without Ctrl
        const char* GroupOrElementCtrl;
    };
    // The second row shows the difference best: (300, 550) lies in the gap between the children,
    // where a plain click finds nothing but a right click or Ctrl finds the group. The third point
    // is 1 from the left border and within the catching width of 3.
    const TCase cases[] = {
        {{150, 550}, "c0", "c0", "g"},      // a child inside the group
        {{300, 550}, "g", nullptr, "g"},    // inside the group beside its children
        {{1, 550}, "g", "g", "g"},          // on the group's border
        {{850, 500}, "over", "over", "g"},  // the rectangle above the group
        {{50, 50}, "r0", "r0", "r0"},       // a plain rectangle
        {{1500, 1500}, nullptr, nullptr, nullptr},
    };
    auto name = [](const TYClass_GraphicElementar* E) {
        // No hit gives an empty string, and so does a null name from the table. An element without
        // a name would pass for no hit, so every element of the document needs one.
        return E ? E->GetBasic()->ElementName() : QString();
    };
    for (const TCase& c : cases) {
        const QString at = QStringLiteral("(%1, %2)").arg(c.At.x()).arg(c.At.y());
        // The expected answer is put together from the separate tests, element first and group
        // only if there is none. The table is checked as well, so an error shared by both ways
        // still shows.
        TYClass_GraphicElementar* element = list->GetSelectableElementByMouse(c.At, 3, false);
        EXPECT_EQ(name(list->GetSelectableElementOrGroupByMouse(c.At, 3)),
                  name(element ? element : list->GetSelectableGroupByMouse(true, c.At, 3)))
            << at.toStdString();
        EXPECT_EQ(name(list->GetSelectableElementOrGroupByMouse(c.At, 3)),
                  QString::fromUtf8(c.ElementOrGroup))
            << at.toStdString();
        EXPECT_EQ(name(list->GetSelectableGroupOrElementByMouse(false, c.At, 3)),
                  QString::fromUtf8(c.GroupOrElement))
            << at.toStdString();
        EXPECT_EQ(name(list->GetSelectableGroupOrElementByMouse(true, c.At, 3)),
                  QString::fromUtf8(c.GroupOrElementCtrl))
            << at.toStdString();
    }
    Q_UNUSED(over);
}

}  // namespace
