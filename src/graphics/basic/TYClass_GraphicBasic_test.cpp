/*
 * Checks the defaults of an element position, the values derived from it, and the way it follows
 * its owner's size. Anchor types and origins are run through tables of expected results, including
 * values outside the named ones. The methods under test change the same object in place, so the
 * loops set the starting values again before each call that depends on them.
 */
#include "graphics/basic/TYClass_GraphicBasic.h"

#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementPosition, ANewPositionAndItsDerivedValues)
{
    // Supplies the text that GetUserClassName looks up; the other tests here read no texts and do
    // without it.
    TestResourceTable texts;
    auto basic = TY_Quarvo::CreateRoot<TYClass_GraphicBasic>();
    EXPECT_EQ(basic->Ident(), YLOT_GraphicBasic);
    EXPECT_EQ(basic->Style(), 31);
    EXPECT_EQ(basic->MinXWide(), -1);
    EXPECT_EQ(basic->MinYWide(), -1);
    EXPECT_EQ(basic->Anchors(), 3);
    EXPECT_EQ(basic->AnchorType(), at_LeftTop);
    // InitProperties sets no default for this item; top left is simply the value 0.
    EXPECT_EQ(basic->CoordinateOrigin(), pc_TopLeft);
    EXPECT_EQ(basic->GetUserClassName(), QStringLiteral("Position"));
    basic->SetElementRectangle({100, 200, 50, 30});
    EXPECT_EQ(basic->XYPos(), QPoint(100, 200));
    EXPECT_EQ(basic->XYPosWide(), QPoint(150, 230));
    EXPECT_EQ(basic->ElementRectangle(), (TIntRect{100, 200, 50, 30}));
    // Moving the right edge changes the width only: 180 - 100 gives 80, and XPos stays at 100.
    basic->SetXRight(180);
    EXPECT_EQ(basic->XWide(), 80);
    basic->SetYBottom(190);
    // An edge set above YPos is not refused or swapped: 190 - 200 is stored as a height of -10.
    EXPECT_EQ(basic->YWide(), -10);
    basic->SetBasePX(7);
    basic->SetBasePY(-3);
    // The base point is an offset from the position: 100 + 7 and 200 - 3.
    EXPECT_EQ(basic->BeginPX(), 107);
    EXPECT_EQ(basic->BeginPY(), 197);
    TY_Quarvo::TTY_ClipboardInfo info;
    basic->GetClipboardInfo(&TYClass_GraphicBasic::QClass, info);
    EXPECT_EQ(info.ClipboardInfo.Bits(), 0);
    // A root object has no parent to name another frame, so the plain one is returned. The
    // addresses are compared, which proves it is the same class record.
    EXPECT_EQ(&basic->GetFrameClass(nullptr), &TYFrame_BasicRectPos::QClass);
}

TEST(ElementPosition, AnchorTypesAreAViewOfTheAnchorBits)
{
    auto basic = TY_Quarvo::CreateRoot<TYClass_GraphicBasic>();
    // Indexed by anchor type, like the table in the implementation. A changed order there shows up
    // here as a failing type number.
    const quint8 anchors[] = {3, 11, 9, 7, 15, 13, 6, 14, 12};
    for (int type = 0; type < 9; ++type) {
        basic->SetAnchorType(TGraphicAnchorType(type));
        EXPECT_EQ(basic->Anchors(), anchors[type]) << type;
        EXPECT_EQ(basic->AnchorType(), TGraphicAnchorType(type)) << type;
    }
    // Covers no side at all, single sides, opposite pairs such as 5 (left and right), and values
    // with bits above the four sides.
    for (quint8 other : {0, 1, 2, 4, 5, 8, 10, 16, 255}) {
        basic->SetAnchors(other);
        EXPECT_EQ(basic->AnchorType(), at_LeftTop) << int(other);
    }
    basic->SetAnchorType(TGraphicAnchorType(20));
    EXPECT_EQ(basic->Anchors(), 3);
    basic->SetAnchors(0);
    basic->SetAnchorRight(true);
    basic->SetAnchorBottom(true);
    // Right is 4 and bottom is 8, which together give 12; clearing bottom below must leave the 4.
    EXPECT_EQ(basic->Anchors(), 12);
    EXPECT_TRUE(basic->AnchorRight() && basic->AnchorBottom() && !basic->AnchorLeft() && !basic->AnchorTop());
    basic->SetAnchorBottom(false);
    EXPECT_EQ(basic->Anchors(), 4);
}

TEST(ElementPosition, OriginGroupsAndTheirRemoval)
{
    auto basic = TY_Quarvo::CreateRoot<TYClass_GraphicBasic>();
    // Per origin: left, right, centre x, top, bottom, centre y; then the
    // origin without its vertical and without its horizontal part.
    const struct {
        quint8 origin;
        const char* groups;
        quint8 withoutY, withoutX;
    } cases[] = {
        {0, "L..T..", 11, 13},   {1, "..CT..", 9, 13},    {2, ".R.T..", 12, 13},   {3, "L....C", 11, 10},
        {4, "..C..C", 9, 10},    {5, ".R...C", 12, 10},   {6, "L...B.", 11, 14},   {7, "..C.B.", 9, 14},
        {8, ".R..B.", 12, 14},   {9, "..C...", 9, 255},   {10, ".....C", 255, 10}, {11, "L.....", 11, 255},
        {12, ".R....", 12, 255}, {13, "...T..", 255, 13}, {14, "....B.", 255, 14}, {255, "......", 255, 255},
    };
    for (const auto& c : cases) {
        basic->SetCoordinateOrigin(c.origin);
        // Builds the six answers in the column order of the table. C stands for both centres, so
        // only its place, third or sixth, tells which one answered.
        const QString groups = QString() + (basic->OriginIsLeft() ? 'L' : '.') +
                               (basic->OriginIsRight() ? 'R' : '.') + (basic->OriginIsCenterX() ? 'C' : '.') +
                               (basic->OriginIsTop() ? 'T' : '.') + (basic->OriginIsBottom() ? 'B' : '.') +
                               (basic->OriginIsCenterY() ? 'C' : '.');
        EXPECT_EQ(groups, QLatin1String(c.groups)) << int(c.origin);
        basic->RemoveOriginY();
        EXPECT_EQ(basic->CoordinateOrigin(), c.withoutY) << int(c.origin);
        // RemoveOriginY has overwritten the origin, so it is set again. Otherwise bottom right (8)
        // would arrive as right only (12), and removing the horizontal part would give 255 where
        // 14 is expected.
        basic->SetCoordinateOrigin(c.origin);
        basic->RemoveOriginX();
        EXPECT_EQ(basic->CoordinateOrigin(), c.withoutX) << int(c.origin);
    }
}

TEST(ElementPosition, APositionFollowsItsOwnersSizeByAnchorsAndOrigin)
{
    auto basic = TY_Quarvo::CreateRoot<TYClass_GraphicBasic>();
    // The change of XPos, XWide, YPos, YWide for an owner 11 wider and -7 higher.
    const struct {
        quint8 anchors, origin;
        // Each position change is followed by its size change, unlike the rectangle, which lists
        // both positions before both sizes.
        qint32 dx, dw, dy, dh;
    } cases[] = {
        {6, pc_TopLeft, 11, 0, 0, 0},   // right only, origin left: the full difference
        {6, pc_TopCenter, 5, 0, 0, 0},  // origin centred: half, truncated
        {12, pc_BottomRight, 11, 0, -7, 0},  {14, pc_TopLeft, 11, 0, 0, -7},
        {3, pc_TopLeft, 0, 0, 0, 0},    // left and top: stays
        {3, pc_TopRight, 11, 0, 0, 0},  // left, origin right
        {3, pc_CenterCenter, 5, 0, -3, 0},   {3, pc_BottomLeft, 0, 0, -7, 0},
        {5, pc_BottomRight, 11, 0, -7, 0},  // a value not listed acts as left and top
        {7, pc_TopLeft, 0, 11, 0, 0},       // left and right: wider
        {15, pc_CenterCenter, 0, 11, 0, -7}, {9, pc_TopLeft, 0, 0, -7, 0},  // bottom only
        {9, pc_CenterLeft, 0, 0, -3, 0},     {13, pc_TopLeft, 0, 11, -7, 0},
        {11, pc_TopLeft, 0, 0, 0, -7},
    };
    for (const auto& c : cases) {
        // The call below adds to the current values, so without this reset the differences would
        // pile up from case to case.
        basic->SetElementRectangle({100, 200, 50, 30});
        basic->SetAnchors(c.anchors);
        basic->SetCoordinateOrigin(c.origin);
        // Both differences are odd and of opposite sign, so the halves 5 and -3 prove truncation
        // towards zero; rounding down would give -4. Being unequal, they also reveal swapped axes.
        basic->CalculatePositionWithOrigin(11, -7);
        EXPECT_EQ(basic->ElementRectangle(), (TIntRect{100 + c.dx, 200 + c.dy, 50 + c.dw, 30 + c.dh}))
            << int(c.anchors) << "/" << int(c.origin);
    }
}

}  // namespace
