/*
 * Exercises selecting, counting, locking, fixing and measuring elements on a small document that
 * the fixture sets up for each test. The tests either set flags directly on elements or go through
 * the editing calls, then compare element flags, document counters, status texts and recorded
 * window calls. Setting a flag is only half of a selection change: tests that go on to read the
 * stored count or the status texts first call G4_SelectionChangedSelectUnknown. Expected areas
 * follow from the fixture's coordinates, so moving or resizing an element there changes numbers in
 * several tests.
 */
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/GraphicEditingTestFixture_test.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include <QCoreApplication>

namespace {

// A document with three rectangles on layer 1 (at x 0, 200, 400) and a group
// at (0, 400) of 1000 x 300 holding two children that are grouped (bit 64).
class GraphicSelection : public GraphicDocumentTest {
protected:
    // The sink is attached before any element exists, so it may already hold calls when a test
    // begins. World coordinates are calculated last, after every element has its position.
    GraphicSelection()
    {
        Doc->SetWindowSink(&Sink);
        Doc->GraphicLayers()->SetActLayer(1);
        for (int i = 0; i < 3; ++i)
            Rects.push_back(AddRect(1, i * 200, 0));
        Group = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Group>();
        Group->SetElementPosition(0, 400, 1000, 300);
        Group->GetBasic()->SetLayer(1);
        for (int i = 0; i < 2; ++i) {
            auto* c = Group->AddChild<TYTestDoc_Rect>();
            // Child positions are document coordinates, not offsets into the group: the children
            // cover x 100 to 200 and 400 to 500, both at y 500 to 600.
            c->SetElementPosition(100 + i * 300, 500, 100, 100);
            c->GetBasic()->SetLayer(1);
            // With this style a child cannot be selected on its own; tests that pick a child call
            // Unlock first.
            c->AddStyle(TYClass_GraphicElementar::kStyleNotSelectable);
            Children.push_back(c);
        }
        Doc->CalcAllWorldCoord();
    }
    // The calls so far with the posted ones delivered, then forgotten.
    TWindowCalls Calls()
    {
        // Posted calls wait in Qt's event queue. Without this delivery they would be missing here
        // and turn up in a later comparison.
        QCoreApplication::sendPostedEvents();
        auto calls = Sink.Calls;
        Sink.Calls.clear();
        return calls;
    }
    void Unlock(TYClass_GraphicElementar* Child)
    {
        Child->RemoveStyle(TYClass_GraphicElementar::kStyleNotSelectable);
    }
    bool Sel(const TYClass_GraphicElementar* E) const { return E->GetBasic()->Selected(); }

    TRecordingSink Sink;
    // Plain pointers to elements that live in the document; an entry dangles once its element is
    // freed there.
    std::vector<TYTestDoc_Rect*> Rects;
    TYTestDoc_Group* Group = nullptr;
    std::vector<TYTestDoc_Rect*> Children;
};

TEST_F(GraphicSelection, ReportsSendAndPostTheirCodesInOrderWithTheStatusText)
{
    // Discards whatever the setup caused, so that the next comparison sees only the selection.
    Calls();
    GraphicEditing(*Doc).SetSelectionToThis(Rects[0]);
    // The second number of code 3 is the count of selected elements: 1 here, then 3 and 0 further
    // down.
    EXPECT_EQ(Calls(), (TWindowCalls{{1, 0}, {3, 1}}));
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), Rects[0]);
    EXPECT_EQ(Doc->CurrentElementName, Rects[0]->GetObjName() + QLatin1Char('\t') + Doc->LAYER_GetName(1));
    // Already selected: nothing changes, nothing is said.
    EXPECT_FALSE(GraphicEditing(*Doc).SetSelectionToThis(Rects[0]));
    EXPECT_TRUE(Calls().empty());

    for (auto* r : Rects)
        r->SetSelectionFlag(true);
    // The three flags set above and this report together yield one pair of calls, not one pair for
    // each element.
    GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
    EXPECT_EQ(Calls(), (TWindowCalls{{1, 0}, {3, 3}}));
    // For several elements the text gives their number, and the part after the tab, the layer name
    // of a single element, stays empty.
    EXPECT_EQ(Doc->CurrentElementName, QStringLiteral("3 Objects\t"));
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), nullptr);
    EXPECT_EQ(Doc->MultiSelected()->SelectedCount(), 3);

    GraphicEditing(*Doc).UI_UnselectAll();
    EXPECT_EQ(Calls(), (TWindowCalls{{1, 0}, {3, 0}}));
    EXPECT_EQ(Doc->CurrentElementName, QStringLiteral("no object\t"));
    EXPECT_EQ(Doc->G4_CountSelected, 0);
    EXPECT_EQ(Doc->MultiSelected()->SelectedCount(), 0);
    for (auto* r : Rects)
        EXPECT_FALSE(Sel(r));

    GraphicEditing(*Doc).G4_ShowActLayer();
    EXPECT_EQ(Calls(), (TWindowCalls{{5, 0}}));
}

TEST_F(GraphicSelection, TheSelectedElementLeavesWhenItIsFreed)
{
    GraphicEditing(*Doc).SetSelectionToThis(Rects[1]);
    ASSERT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), Rects[1]);
    // Rects[1] must not be dereferenced after this; the document has to drop its own reference as
    // well.
    Doc->GraphicObjects()->FreeI(Rects[1]);
    EXPECT_EQ(GraphicEditing(*Doc).G4_SelectedElement(), nullptr);
}

TEST_F(GraphicSelection, ClicksSelectToggleAndKeepAsTheEditorExpects)
{
    // A click beside everything unselects.
    Rects[0]->SetSelectionFlag(true);
    GraphicEditing(*Doc).SelectByClick({5000, 5000}, 3, false, false);
    EXPECT_FALSE(Sel(Rects[0]));

    // A click on an element of a multiple selection keeps all of it.
    Rects[0]->SetSelectionFlag(true);
    Rects[1]->SetSelectionFlag(true);
    GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
    // x 250 lies in rectangle 1, which covers 200 to 300, and the last argument is the Shift
    // state.
    GraphicEditing(*Doc).SelectByClick({250, 50}, 3, false, false);
    EXPECT_TRUE(Sel(Rects[0]));
    EXPECT_TRUE(Sel(Rects[1]));
    EXPECT_EQ(Doc->G4_CountSelected, 2);

    // Shift toggles and recounts.
    GraphicEditing(*Doc).SelectByClick({450, 50}, 3, false, true);
    // x 450 lies in rectangle 2 (400 to 500), so the count goes from 2 to 3, and the second click
    // takes it back to 2.
    EXPECT_TRUE(Sel(Rects[2]));
    EXPECT_EQ(Doc->G4_CountSelected, 3);
    GraphicEditing(*Doc).SelectByClick({450, 50}, 3, false, true);
    EXPECT_FALSE(Sel(Rects[2]));
    EXPECT_EQ(Doc->G4_CountSelected, 2);

    // Shift on a child of a selected group changes nothing.
    Unlock(Children[0]);
    GraphicEditing(*Doc).UI_UnselectAll();
    Group->SetSelectionFlag(true);
    GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
    // Drops the calls of the unselect and the report, so the emptiness check below concerns the
    // click alone.
    Calls();
    // The point lies in the left child as well as in the group around it.
    GraphicEditing(*Doc).SelectByClick({150, 550}, 3, false, true);
    EXPECT_TRUE(Sel(Group));
    EXPECT_FALSE(Sel(Children[0]));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GraphicSelection, ARubberBandTakesOnlyWhatLiesWhollyInside)
{
    Unlock(Children[1]);
    // Touches rectangle 1 (200..300) at its left edge only, holds rectangle 0
    // and the right child, not the group.
    GraphicEditing(*Doc).SelectElementsInRect({-10, -10, 250, 650});
    // The band ends at x 250: rectangle 0 ends at 100 and fits, rectangle 1 runs on to 300 and
    // does not.
    EXPECT_TRUE(Sel(Rects[0]));
    EXPECT_FALSE(Sel(Rects[1]));
    EXPECT_FALSE(Sel(Group));
    // The locked child stays out; the unlocked one inside the band is taken.
    EXPECT_FALSE(Sel(Children[0]));
    // This band encloses the right child, 400 to 500 by 500 to 600, but only a part of the group,
    // which is 1000 wide.
    GraphicEditing(*Doc).SelectElementsInRect({350, 450, 550, 650});
    EXPECT_TRUE(Sel(Children[1]));
    // The whole group inside: the group.
    GraphicEditing(*Doc).SelectElementsInRect({-10, 390, 1010, 710});
    // The group covers 0 to 1000 by 400 to 700, so the band clears it by 10 on each side.
    EXPECT_TRUE(Sel(Group));
}

TEST_F(GraphicSelection, CountsAndQueriesFollowTheActiveLayer)
{
    auto* other = AddRect(2, 800, 0);
    other->SetSelectionFlag(true);
    Rects[0]->SetSelectionFlag(true);
    // The new rectangle came after the fixture's calculation and needs its extent before the area
    // queries below.
    Doc->CalcAllWorldCoord();
    // Use-all-layers off: the flagged element on layer 2 is not selected.
    Doc->GraphicLayers()->SetUseAllLayers(false);
    EXPECT_EQ(GraphicEditing(*Doc).G4_CountSelectedObjects(), 1);
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetSingleSelectedObject(), Rects[0]);
    Doc->GraphicLayers()->SetUseAllLayers(true);
    EXPECT_EQ(GraphicEditing(*Doc).G4_CountSelectedObjects(), 2);
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetSingleSelectedObject(), nullptr);

    TIntRect r;
    EXPECT_TRUE(GraphicEditing(*Doc).GetExtRForSelectedTypes(0, r));
    // The union of rectangle 0 (x 0 to 100) and the one on layer 2 (x 800 to 900).
    EXPECT_EQ(r, (TIntRect{0, 0, 900, 100}));
    EXPECT_TRUE(GraphicEditing(*Doc).GetExtRForLayerElements(2, r));
    EXPECT_EQ(r, other->Runtime.ExtR);
    // No element is on layer 7, which the result false reports.
    EXPECT_FALSE(GraphicEditing(*Doc).GetExtRForLayerElements(7, r));
    EXPECT_EQ(GraphicEditing(*Doc).GetFirstUnselectedObject(), Rects[1]);
    // The rectangle on layer 2 was added after the group but is selected, so the group is the last
    // one left.
    EXPECT_EQ(GraphicEditing(*Doc).GetLastUnselectedObject(), Group);
}

TEST_F(GraphicSelection, EqualSelectionIsOfferedOnlyForOneCommonTypeThatIsNoGroup)
{
    Rects[0]->SetSelectionFlag(true);
    Rects[1]->SetSelectionFlag(true);
    const quint16 type = Rects[0]->ElementType();
    // The result is the common element type; 0 stands for no selection, a group or mixed types, as
    // the checks below show.
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetEqualSelectedObjects(), type);
    EXPECT_TRUE(GraphicEditing(*Doc).CanSelectEqual());
    GraphicEditing(*Doc).G4_SelectEqualObjects(nullptr, nullptr, type);
    EXPECT_TRUE(Sel(Rects[2]));

    GraphicEditing(*Doc).G4_ResetAllSelection();
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetEqualSelectedObjects(), 0);
    Group->SetSelectionFlag(true);
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetEqualSelectedObjects(), 0);
    EXPECT_FALSE(GraphicEditing(*Doc).CanSelectEqual());
    Rects[0]->SetSelectionFlag(true);
    EXPECT_EQ(GraphicEditing(*Doc).G4_GetEqualSelectedObjects(), 0);
}

TEST_F(GraphicSelection, LockingWithoutASelectedGroupLocksExactlyTheSelectedChildren)
{
    Unlock(Children[0]);
    Unlock(Children[1]);
    Children[0]->SetSelectionFlag(true);
    GraphicEditing(*Doc).EnableDisableGroupElements(false);
    EXPECT_FALSE(Children[0]->CanSelect());
    EXPECT_TRUE(Children[1]->CanSelect());
    EXPECT_FALSE(Sel(Children[0]));
    // The repaint area is exactly the extent of the locked child, so the other child added nothing
    // to it.
    EXPECT_EQ(Doc->NewUpdateRect(), Children[0]->Runtime.ExtR);
    EXPECT_TRUE(Doc->IsBadGraph);

    // Enabling acts on selected groups only.
    GraphicEditing(*Doc).EnableDisableGroupElements(true);
    EXPECT_FALSE(Children[0]->CanSelect());
    Group->SetSelectionFlag(true);
    GraphicEditing(*Doc).EnableDisableGroupElements(true);
    EXPECT_TRUE(Children[0]->CanSelect());
}

TEST_F(GraphicSelection, FixingMarksTheSelectionWithItsChildrenAndUnfixingFreesIt)
{
    Group->SetSelectionFlag(true);
    Rects[0]->SetSelectionFlag(true);
    GraphicEditing(*Doc).FixSelectedObjects(false);
    EXPECT_TRUE(Group->IsFixed());
    // The child is not selected itself; it is fixed through its group.
    EXPECT_TRUE(Children[1]->IsFixed());
    EXPECT_TRUE(Rects[0]->IsFixed());
    EXPECT_FALSE(Rects[1]->IsFixed());
    // The vertical fixing is a separate flag, and unfixing has to clear it too.
    Rects[0]->SetFixedVertical(true);
    GraphicEditing(*Doc).UnFixSelectedObjects(false);
    EXPECT_FALSE(Group->IsFixed());
    EXPECT_FALSE(Children[1]->IsFixed());
    EXPECT_FALSE(Rects[0]->IsFixed());
    EXPECT_FALSE(Rects[0]->GetFixedVertical());
}

TEST_F(GraphicSelection, DeletableCountTakesChildrenOfUnselectedGroupsOnly)
{
    Unlock(Children[0]);
    Children[0]->AddStyle(TYClass_GraphicElementar::kStyleCanDeleteInGroup);
    Children[0]->SetSelectionFlag(true);
    Rects[0]->SetSelectionFlag(true);
    Rects[0]->AddStyle(TYClass_GraphicElementar::kStyleCanDeleteInGroup);
    Rects[1]->SetSelectionFlag(true);
    Rects[1]->RemoveStyle(TYClass_GraphicElementar::kStyleCanDeleteInGroup);
    // Three elements are selected, but only the child and Rects[0] carry the style, which gives 2.
    EXPECT_EQ(GraphicEditing(*Doc).CountSelectedOnlyDelAV(), 2);
}

TEST_F(GraphicSelection, StatusPanelsShowTheUnionOfAMultipleSelection)
{
    EXPECT_EQ(GraphicEditing(*Doc).GetStatusPanelSizeText(), QString());
    Rects[0]->SetSelectionFlag(true);
    Rects[2]->SetSelectionFlag(true);
    GraphicEditing(*Doc).G4_SelectionChangedSelectUnknown();
    const TYClass_GraphicPage* page = Doc->GraphicPage();
    // Rectangles 0 and 2 together span x 0 to 500 and y 0 to 100, hence 500 by 100.
    EXPECT_EQ(GraphicEditing(*Doc).GetStatusPanelSizeText(),
              page->GetPageSizeXTxt(500) + QLatin1Char('\t') + page->GetPageSizeYTxt(100));
    // The position text includes this offset: left edge 0 plus 30 gives 30, while y stays 0.
    Doc->G4_ActByX = 30;
    EXPECT_EQ(GraphicEditing(*Doc).GetStatusPanelPosText(),
              page->GetPagePosXTxt(30) + QLatin1Char('\t') + page->GetPagePosYTxt(0));
}

}  // namespace
