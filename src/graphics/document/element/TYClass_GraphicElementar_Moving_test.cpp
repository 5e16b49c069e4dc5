// The element base's moves: the limits of a move or corner drag and their
// result, the ellipse forms, the page-size adaptation and following a
// resized group.
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a graphic of its own, elements placed directly in it and a recording device
// context for the corner moves. The tests pass offsets through a check first and then apply them,
// as the element's methods expect, and compare the stored position and size with values worked out
// by hand.
class ElementMoving : public ::testing::Test {
protected:
    ElementMoving() : Graphic(TY_Quarvo::CreateRoot<TYTest_Graphic>()) {}

    // Position carries XPos, YPos, XWide and YWide in the four fields of a rectangle, not its
    // edges. The default style permits moving and scaling both ways; the table below clears 0x02
    // to stop sideways moves, clears 0x08 to stop sideways scaling, and sets 0x20 to fix the
    // element.
    TYTest_RectElement* AddRect(TIntRect Position, quint16 Style = 0x1F)
    {
        auto* element = Graphic->AddElement<TYTest_RectElement>();
        element->SetElementRectangle(Position);
        element->Basic()->SetStyle(Style);
        return element;
    }

    TestResourceTable Texts;
    QuarvoPtr<TYTest_Graphic> Graphic;
    TQuarvoRecordingDC CalcDC;
};

TEST_F(ElementMoving, MovesAndCornerDragsTable)
{
    struct Case {
        const char* Name;
        TIntRect Before;  // XPos, YPos, XWide, YWide
        quint16 Style;
        // -1 stands for no minimum.
        qint32 MinX, MinY;
        // 0 is a move of the whole element; 1 to 4 are the corners from top-left to bottom-right,
        // row by row.
        int Corner;
        bool Shift;
        qint32 ByX, ByY;
        TIntRect After;
    };
    // Offsets are given as the user would drag them, before any limit. With Shift at the top-left,
    // 100 x 60 by (-30, -10) gives sides of 130 and 70, so the offset turns into (30, -10) and the
    // result is 70 x 70 at (130, 90). In the last case 5 x 2 would remain, and the smallest size
    // makes it 10 x 10.
    const Case cases[] = {
        {"move", {100, 100, 100, 50}, 0x1F, -1, -1, 0, false, 10, 10, {110, 110, 100, 50}},
        {"fixed: nothing", {100, 100, 100, 50}, 0x3F, -1, -1, 0, false, 10, 10, {100, 100, 100, 50}},
        {"fixed: no resize", {100, 100, 100, 50}, 0x3F, -1, -1, 4, false, 10, 10, {100, 100, 100, 50}},
        {"bit 0x02 clear: moves vertically only",
         {100, 100, 100, 50},
         0x1D,
         -1,
         -1,
         0,
         false,
         10,
         10,
         {100, 110, 100, 50}},
        {"bit 0x08 clear: no horizontal resize",
         {100, 100, 100, 50},
         0x17,
         -1,
         -1,
         4,
         false,
         10,
         10,
         {100, 100, 100, 60}},
        {"top-left dragged over the right side flips",
         {100, 100, 100, 50},
         0x1F,
         -1,
         -1,
         1,
         false,
         120,
         0,
         {200, 100, 20, 50}},
        {"bottom-right", {100, 100, 100, 50}, 0x1F, -1, -1, 4, false, 30, -20, {100, 100, 130, 30}},
        {"top-right", {100, 100, 100, 50}, 0x1F, -1, -1, 2, false, 30, -20, {100, 80, 130, 70}},
        {"bottom-left", {100, 100, 100, 50}, 0x1F, -1, -1, 3, false, 30, -20, {130, 100, 70, 30}},
        {"with Shift a square", {100, 100, 100, 60}, 0x1F, -1, -1, 4, true, 30, 10, {100, 100, 70, 70}},
        {"with Shift from the top-left",
         {100, 100, 100, 60},
         0x1F,
         -1,
         -1,
         1,
         true,
         -30,
         -10,
         {130, 90, 70, 70}},
        {"no minimum width: no minimum height either",
         {100, 100, 100, 50},
         0x1F,
         -1,
         40,
         4,
         false,
         0,
         -30,
         {100, 100, 100, 20}},
        {"minimum width and height",
         {100, 100, 100, 50},
         0x1F,
         80,
         40,
         4,
         false,
         -50,
         -30,
         {100, 100, 80, 40}},
        {"minimum from the top-left",
         {100, 100, 100, 50},
         0x1F,
         80,
         40,
         1,
         false,
         50,
         30,
         {120, 110, 80, 40}},
        {"below the smallest size",
         {100, 100, 100, 50},
         0x1F,
         -1,
         -1,
         4,
         false,
         -95,
         -48,
         {100, 100, 10, 10}},
    };
    for (const Case& c : cases) {
        // A new element for each case, so that no case starts from the result of another.
        auto* element = AddRect(c.Before, c.Style);
        element->Basic()->SetMinXWide(c.MinX);
        element->Basic()->SetMinYWide(c.MinY);
        // Copies, because the check writes the limited offset back into its arguments.
        qint32 byX = c.ByX, byY = c.ByY;
        element->CheckByXByY(c.Corner, false, c.Shift, 10, byX, byY);
        if (c.Corner == 0)
            element->MoveBy(byX, byY);
        else
            element->CornerMove(CalcDC, c.Corner, false, byX, byY, 10);
        EXPECT_EQ(element->Basic()->ElementRectangle(), c.After) << c.Name;
        // After holds a width in its Right field, so Left + Right is the expected right edge. This
        // shows that the extent was renewed along with the position.
        EXPECT_EQ(element->Runtime.ExtR.Right, c.After.Left + c.After.Right) << c.Name;
    }
}

TEST_F(ElementMoving, InAGroupTheMovingEdgesStayInside)
{
    auto* group = Graphic->AddElement<TYTest_Group>();
    group->SetElementPosition(0, 0, 1000, 500);
    auto* child = group->AddChild<TYTest_RectElement>();
    child->SetElementPosition(100, 100, 200, 100);
    // The child reaches from 100 to 300 across and from 100 to 200 down, in a group of 1000 x 500.
    // Corner 4 by 900 stops at 1000 - 300 = 700 and 500 - 200 = 300. Corner 1 may go the full 900,
    // as its left edge only then reaches 1000.
    const struct {
        int Corner;
        qint32 ByX, ByY, ExpectX, ExpectY;
    } cases[] = {
        {0, -300, -300, -100, -100}, {0, 900, 900, 700, 300}, {4, 900, 900, 700, 300},
        {1, -300, -300, -100, -100}, {1, 900, 0, 900, 0},     {2, 900, -300, 700, -100},
    };
    for (const auto& c : cases) {
        qint32 byX = c.ByX, byY = c.ByY;
        child->CheckByXByY(c.Corner, false, false, 10, byX, byY);
        EXPECT_EQ(byX, c.ExpectX) << c.Corner;
        EXPECT_EQ(byY, c.ExpectY) << c.Corner;
    }
    // A move tells the group; a vertical move the group has made already is not repeated.
    child->MoveBy(10, 10);
    // Exactly one entry: the checks above ask the group for its rectangle but report no change to
    // it.
    ASSERT_EQ(group->ChildChanges.size(), 1u);
    EXPECT_EQ(group->ChildChanges[0].first, child);
    EXPECT_EQ(group->ChildChanges[0].second, YLPU_Move);
    // Set by hand in place of a group that has made the vertical move, so the next move by (10,
    // 10) may change only x.
    child->Runtime.WasVertMoved = true;
    child->MoveBy(10, 10);
    EXPECT_EQ(child->Basic()->XPos(), 120);
    EXPECT_EQ(child->Basic()->YPos(), 110);
    EXPECT_EQ(group->ChildChanges.size(), 1u);
    child->ResetMoveStatus();
    EXPECT_FALSE(child->Runtime.WasVertMoved);
    // The editor repaints where the element was and where it is.
    EXPECT_EQ(Graphic->OldUpdates.back(), (TIntRect{110, 110, 310, 210}));
    EXPECT_EQ(Graphic->NewUpdates.back(), (TIntRect{120, 110, 320, 210}));
}

TEST_F(ElementMoving, TheEllipseFormsKeepTheCentre)
{
    auto* ellipse = AddRect({500, 500, 200, 100});
    struct Case {
        int Corner;
        bool Shift;
        qint32 ByX, ByY, ExpectX, ExpectY;
    };
    // A move returns its offset, a corner the new size. Corner 1 by (30, 10) shrinks 200 x 100 to
    // 140 x 80. Corner 4 by (-100, -50) would leave nothing and gets the smallest size 10, while
    // (-150, -100) passes the centre and keeps its negative sign.
    const Case cases[] = {
        {0, false, 30, 40, 30, 40},   {4, false, 30, 10, 260, 120},  {1, false, 30, 10, 140, 80},
        {2, true, 30, -10, 120, 120}, {4, false, -100, -50, 10, 10}, {4, false, -150, -100, -100, -100},
    };
    for (const Case& c : cases) {
        qint32 byX = c.ByX, byY = c.ByY;
        ellipse->CheckByXByYEllipse(c.Corner, false, c.Shift, 10, byX, byY);
        EXPECT_EQ(byX, c.ExpectX) << c.Corner << " " << c.ByX;
        EXPECT_EQ(byY, c.ExpectY) << c.Corner << " " << c.ByX;
    }
    // The arguments are sizes here. The negative width, as a drag through the centre yields it, is
    // stored as 260, and the centre stays at (500, 500).
    ellipse->CornerMoveEllipse(CalcDC, 4, false, -260, 120, 10);
    EXPECT_EQ(ellipse->Basic()->ElementRectangle(), (TIntRect{500, 500, 260, 120}));
    // Minimums outside a group, the group's edges inside one.
    ellipse->Basic()->SetMinXWide(300);
    ellipse->Basic()->SetMinYWide(200);
    // One offset must differ from 0, or the check returns before it looks at the minimums. The
    // plain result would be 260 x 130, below both of them.
    qint32 byX = 0, byY = 5;
    ellipse->CheckByXByYEllipse(4, false, false, 10, byX, byY);
    EXPECT_EQ(byX, 300);
    EXPECT_EQ(byY, 200);
    auto* group = Graphic->AddElement<TYTest_Group>();
    group->SetElementPosition(400, 400, 300, 300);
    auto* inside = group->AddChild<TYTest_RectElement>();
    inside->SetElementRectangle({500, 500, 100, 100});
    // The drag asks for 100 + 2 * 200 = 500. The group's left and top edges are 100 away from the
    // centre, which leaves 200.
    byX = 200, byY = 200;
    inside->CheckByXByYEllipse(4, false, false, 10, byX, byY);
    EXPECT_EQ(byX, 200) << "2 x (500 - 400)";
    EXPECT_EQ(byY, 200);
}

TEST_F(ElementMoving, PageSizeAdaptationTable)
{
    struct Case {
        const char* Name;
        TIntRect Before;
        // Bits as the cases use them: 1 left, 2 top, 4 right, 8 bottom.
        quint8 Anchors;
        bool Dynamic;
        qint32 OldX, OldY, NewX, NewY;
        TIntRect After;
        bool CanChange;
    };
    // After is what PageSizeChanged yields even where CanChange is false, hence the negative sizes
    // and positions. In the case of halves, 103 * 1.5 = 154.5 becomes 154; plain rounding up would
    // give 155.
    const Case cases[] = {
        {"dynamic left and right",
         {100, 100, 200, 100},
         1 | 2 | 4,
         true,
         2100,
         2970,
         2970,
         2970,
         {141, 100, 283, 100},
         true},
        {"dynamic right only",
         {100, 100, 200, 100},
         4 | 2,
         true,
         2100,
         2970,
         2970,
         2970,
         {224, 100, 200, 100},
         true},
        {"dynamic, not anchored",
         {100, 100, 200, 100},
         0,
         true,
         2100,
         2970,
         2970,
         4970,
         {535, 1100, 200, 100},
         true},
        {"halves round to even",
         {103, 100, 200, 100},
         1 | 2,
         true,
         2000,
         2970,
         3000,
         2970,
         {154, 100, 200, 100},
         true},
        {"dynamic, old size 0: unchanged",
         {100, 100, 200, 100},
         1 | 2,
         true,
         0,
         2970,
         2970,
         2970,
         {100, 100, 200, 100},
         true},
        {"left only, reaching beyond the new page",
         {2300, 100, 200, 100},
         1 | 2,
         false,
         2970,
         2100,
         2100,
         2100,
         {2300, 100, 200, 100},
         false},
        {"left and right: the width follows",
         {100, 100, 1000, 100},
         1 | 2 | 4,
         false,
         2100,
         2970,
         2970,
         2970,
         {100, 100, 1870, 100},
         true},
        {"left and right, the width would vanish",
         {100, 100, 500, 100},
         1 | 2 | 4,
         false,
         2970,
         2970,
         2400,
         2970,
         {100, 100, -70, 100},
         false},
        {"right only: the element follows the edge",
         {1000, 100, 500, 100},
         4 | 2,
         false,
         2100,
         2970,
         2970,
         2970,
         {1870, 100, 500, 100},
         true},
        {"top and bottom shrinking too far",
         {100, 100, 100, 100},
         1 | 2 | 8,
         false,
         2100,
         2970,
         2100,
         2800,
         {100, 100, 100, -70},
         false},
        {"bottom only above the page",
         {100, 100, 100, 100},
         1 | 8,
         false,
         2100,
         2970,
         2100,
         2800,
         {100, -70, 100, 100},
         false},
    };
    for (const Case& c : cases) {
        auto* element = AddRect(c.Before);
        element->Basic()->SetAnchors(c.Anchors);
        element->Basic()->SetAnchorDynamic(c.Dynamic);
        // Asked before the change, because the answer is worked out from the element's present
        // position and size.
        EXPECT_EQ(element->PageSizeCanChange(c.OldX, c.OldY, c.NewX, c.NewY), c.CanChange) << c.Name;
        element->PageSizeChanged(c.OldX, c.OldY, c.NewX, c.NewY);
        EXPECT_EQ(element->Basic()->ElementRectangle(), c.After) << c.Name;
    }
    // On a site-plan layer the page may always change.
    auto* plan = AddRect({2300, 100, 200, 100});
    plan->Basic()->SetAnchors(1 | 2);
    plan->Basic()->SetLayer(9);
    Graphic->SitePlanLayers.set(9);
    EXPECT_TRUE(plan->PageSizeCanChange(2970, 2100, 2100, 2100));
}

TEST_F(ElementMoving, AScaledGroupScalesItsChildren)
{
    auto* group = Graphic->AddElement<TYTest_Group>();
    group->SetElementPosition(100, 100, 400, 200);
    auto* child = group->AddChild<TYTest_RectElement>();
    child->SetElementRectangle({150, 130, 100, 50});
    auto* rigid = group->AddChild<TYTest_RectElement>();
    rigid->SetElementRectangle({300, 200, 100, 50});
    // Clears the bit for sideways scaling only, so its height still follows the group.
    rigid->Basic()->SetStyle(0x1F & ~0x08);

    // Given by its edges: 800 x 400 against the group's 400 x 200, a factor of 2 both ways. The
    // group itself keeps its old size during the calls, since the scale is taken from it.
    const TIntRect twice{100, 100, 900, 500};
    child->ScaleToNewGroupSize(twice);
    rigid->ScaleToNewGroupSize(twice);
    // The offsets 50 and 30 from the group's corner double to 100 and 60, which gives (200, 160).
    // For rigid, 200 and 100 double to 400 and 200, which gives (500, 300).
    EXPECT_EQ(child->Basic()->ElementRectangle(), (TIntRect{200, 160, 200, 100}))
        << "offset and size doubled";
    EXPECT_EQ(rigid->Basic()->ElementRectangle(), (TIntRect{500, 300, 100, 100})) << "its width kept";
    EXPECT_EQ(child->Runtime.ExtR, (TIntRect{200, 160, 400, 260}));

    // Kept inside the new rectangle; a minimum holds.
    auto* wide = group->AddChild<TYTest_RectElement>();
    wide->SetElementRectangle({400, 250, 100, 50});
    wide->Basic()->SetMinXWide(90);
    // Half the size: x becomes 300 / 2 + 100 = 250 and the width 50, raised to the minimum 90.
    // That would end at 340, so x is pulled back to 210. The height of 25 ends exactly at the
    // lower edge of 200 and needs no push.
    wide->ScaleToNewGroupSize({100, 100, 300, 200});
    EXPECT_EQ(wide->Basic()->ElementRectangle(), (TIntRect{210, 175, 90, 25}));

    // A group without width or height gives no scale: the child stays.
    group->SetElementPosition(100, 100, 0, 200);
    child->ScaleToNewGroupSize(twice);
    EXPECT_EQ(child->Basic()->ElementRectangle(), (TIntRect{200, 160, 200, 100}));
    // The ellipse form scales the size without limits.
    group->SetElementPosition(100, 100, 400, 200);
    child->ScaleToNewGroupSizeEllipse({100, 100, 300, 200});
    EXPECT_EQ(child->Basic()->ElementRectangle(), (TIntRect{150, 130, 100, 50}));
    // Outside a group nothing happens.
    auto* alone = AddRect({10, 10, 10, 10});
    alone->ScaleToNewGroupSize(twice);
    EXPECT_EQ(alone->Basic()->ElementRectangle(), (TIntRect{10, 10, 10, 10}));
}

}  // namespace
