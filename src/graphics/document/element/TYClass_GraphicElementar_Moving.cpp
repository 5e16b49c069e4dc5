// The element base's geometry: the extent and world coordinates, the
// limits of moves and corner drags, moving, resizing, following a resized
// group and adapting to a new page size. The base is a rectangle whose
// top-left corner is (XPos, YPos); the ellipse forms keep the centre at
// (XPos, YPos). Everything is computed in 64 bits and stored within 32.
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Clamps instead of wrapping: 2147483647 + 1 stays 2147483647. Callers add and subtract in 64 bits
// and come here only when they store, so an oversized drag ends at the limit and not on the other
// side of the page.
qint32 Stored32(qint64 V)
{
    return qint32(
        std::clamp<qint64>(V, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Rounded to the nearest integer, halves to the even neighbour.
qint64 RoundEven(double V)
{
    // nearbyint follows the current rounding mode, which by default takes halves to even: 154.5
    // becomes 154 and 282.86 becomes 283.
    const double r = std::nearbyint(V);
    // Only NaN differs from itself. It has to be caught here, because clamp would let it through
    // and converting it to an integer is undefined.
    if (!(r == r)) return 0;
    // 9.0e18 lies just below the 64-bit limit of about 9.22e18, so the conversion fits and a
    // 32-bit offset can still be added.
    return qint64(std::clamp(r, -9.0e18, 9.0e18));
}

// Corners are numbered 1 top-left, 2 top-right, 3 bottom-left and 4 bottom-right. The pair 2, 4
// therefore means the right side moves, 1, 3 the left, 1, 2 the top and 3, 4 the bottom; a move of
// the whole element matches no pair.
bool CornerIs(int Corner, int A, int B)
{
    return Corner == A || Corner == B;
}

}  // namespace

// ---- Extent and world coordinates ------------------------------------------------------------------

void TYClass_GraphicElementar::SetExtention()
{
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    Runtime.ExtR = {basic->XPos(), basic->YPos(), Stored32(qint64(basic->XPos()) + basic->XWide()),
                    Stored32(qint64(basic->YPos()) + basic->YWide())};
    CalculateScreenRefreshRectangle();
}

void TYClass_GraphicElementar::CalcWorldCoord()
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    if (const TYClass_GraphicPage* page = GetGraphicPage()) {
        // Positions go through the page's conversion, while sizes are only multiplied by the
        // scale.
        basic->SetRXPos(page->GetWX(basic->XPos()));
        basic->SetRYPos(page->GetWY(basic->YPos()));
        basic->SetRXWide(basic->XWide() * page->ProjectionParams()->ScaleX());
        basic->SetRYWide(basic->YWide() * page->ProjectionParams()->ScaleY());
    } else {
        // Without a page there is no projection; zeros replace world values left from an earlier
        // page.
        basic->SetRXPos(0);
        basic->SetRYPos(0);
        basic->SetRXWide(0);
        basic->SetRYWide(0);
    }
}

// ---- Limits of moves and corner drags ------------------------------------------------------------------

void TYClass_GraphicElementar::BasicByXByY(int ActCorner, qint32& ByX, qint32& ByY) const
{
    if (IsFixed()) {
        ByX = 0;
        ByY = 0;
        return;
    }
    if (!CanMoveH()) ByX = 0;
    if (!CanMoveV()) ByY = 0;
    if (ActCorner != kCornerMove) {
        if (!CanScaleH()) ByX = 0;
        if (!CanScaleV()) ByY = 0;
    }
}

// Applies the rectangle's limits and writes the permitted offset back into ByX and ByY. The
// ellipse check gives sizes and not offsets for a corner, so a check must be paired with the
// corner move of the same form.
void TYClass_GraphicElementar::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2,
                                           qint32& ByX, qint32& ByY)
{
    CheckByXByYRectangle(ActCorner, DrawNewPoly, ShiftPressed, World2, ByX, ByY);
}

// Makes the dragged rectangle a square with the smaller of the two new sides. For 100 x 60 dragged
// at corner 4 by (30, 10) the new sides are 130 and 70, so 70 is taken and the offset becomes
// (-30, 10). A move of the whole element is left as it is.
void TYClass_GraphicElementar::ShiftKorr(int ActCorner, bool DrawNewPoly, qint32& ByX, qint32& ByY)
{
    Q_UNUSED(DrawNewPoly);
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic || ActCorner < 1 || ActCorner > 4) return;
    const qint64 w = basic->XWide(), h = basic->YWide(), dx = ByX, dy = ByY;
    qint64 nw = 0, nh = 0;
    switch (ActCorner) {
    case 1: nw = w - dx, nh = h - dy; break;
    case 2: nw = w + dx, nh = h - dy; break;
    case 3: nw = w - dx, nh = h + dy; break;
    default: nw = w + dx, nh = h + dy; break;
    }
    const qint64 a = std::min(nw, nh);
    // The signs follow the side that moves: at a left or top edge a positive offset shrinks the
    // element, at a right or bottom edge it enlarges it.
    switch (ActCorner) {
    case 1: ByX = Stored32(w - a), ByY = Stored32(h - a); break;
    case 2: ByX = Stored32(a - w), ByY = Stored32(h - a); break;
    case 3: ByX = Stored32(w - a), ByY = Stored32(a - h); break;
    default: ByX = Stored32(a - w), ByY = Stored32(a - h); break;
    }
}

// Limits are applied in a fixed order: permissions, Shift, the group's edges, the minimum size.
// Each step works on the result of the one before, so the minimum, coming last, wins where it
// conflicts with the group.
void TYClass_GraphicElementar::CheckByXByYRectangle(int ActCorner, bool DrawNewPoly, bool ShiftPressed,
                                                    qint32 World2, qint32& ByX, qint32& ByY)
{
    Q_UNUSED(World2);
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) {
        ByX = 0;
        ByY = 0;
        return;
    }
    BasicByXByY(ActCorner, ByX, ByY);
    if (ByX == 0 && ByY == 0) return;
    if (ShiftPressed) ShiftKorr(ActCorner, DrawNewPoly, ByX, ByY);
    // The group limits compare stored edges, so ExtR must match the current position when the
    // check is called.
    const TIntRect& e = Runtime.ExtR;
    qint64 dx = ByX, dy = ByY;
    TIntRect g;
    if (GroupINFO_ExtRectangle(g)) {
        // The moving edges stay inside the group.
        qint64 edge = CornerIs(ActCorner, 2, 4) ? e.Right : e.Left;
        if (edge + dx < g.Left) dx = g.Left - edge;
        edge = CornerIs(ActCorner, 1, 3) ? e.Left : e.Right;
        // Tested after the left border, so for a moved element wider than its group the right
        // border decides.
        if (edge + dx > g.Right) dx = g.Right - edge;
        edge = CornerIs(ActCorner, 3, 4) ? e.Bottom : e.Top;
        if (edge + dy < g.Top) dy = g.Top - edge;
        edge = CornerIs(ActCorner, 1, 2) ? e.Top : e.Bottom;
        if (edge + dy > g.Bottom) dy = g.Bottom - edge;
    }
    // Without a minimum width no minimum applies, the height's neither.
    if (basic->MinXWide() != -1) {
        const qint64 w = basic->XWide(), h = basic->YWide();
        const qint64 minW = basic->MinXWide(), minH = basic->MinYWide();
        // At 100 x 50 with a minimum of 80 x 40, corner 1 dragged by (50, 30) would leave 50 x 20,
        // so the offset is cut to (20, 10). A positive minimum width also keeps the drag from
        // reaching the opposite side, so the rectangle does not flip sideways.
        if (CornerIs(ActCorner, 2, 4) && w + dx < minW) dx = minW - w;
        if (CornerIs(ActCorner, 1, 3) && w - dx < minW) dx = w - minW;
        if (CornerIs(ActCorner, 3, 4) && h + dy < minH) dy = minH - h;
        if (CornerIs(ActCorner, 1, 2) && h - dy < minH) dy = h - minH;
    }
    ByX = Stored32(dx);
    ByY = Stored32(dy);
}

// ByX and ByY change their meaning for a corner: offsets go in, and the new width and height come
// out for CornerMoveEllipse. For a move they stay offsets.
void TYClass_GraphicElementar::CheckByXByYEllipse(int ActCorner, bool DrawNewPoly, bool ShiftPressed,
                                                  qint32 World2, qint32& ByX, qint32& ByY)
{
    Q_UNUSED(DrawNewPoly);
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) {
        ByX = 0;
        ByY = 0;
        return;
    }
    BasicByXByY(ActCorner, ByX, ByY);
    if (ByX == 0 && ByY == 0) return;
    const qint64 w = basic->XWide(), h = basic->YWide();
    qint64 dx = ByX, dy = ByY;
    // The size a corner drag gives: the centre stays, both sides move.
    auto newSize = [&](qint64& nw, qint64& nh) {
        switch (ActCorner) {
        case 1: nw = w - 2 * dx, nh = h - 2 * dy; break;
        case 2: nw = w + 2 * dx, nh = h - 2 * dy; break;
        case 3: nw = w - 2 * dx, nh = h + 2 * dy; break;
        default: nw = w + 2 * dx, nh = h + 2 * dy; break;
        }
    };
    const bool corner = ActCorner >= 1 && ActCorner <= 4;
    qint64 nw = w, nh = h;
    // At 200 x 100, corner 2 dragged by (30, -10) gives 260 x 120, so both sides shall become 120.
    // That needs changes of -80 and -20 in size, turned back into drag offsets of -40 and -10.
    if (corner && ShiftPressed) {
        newSize(nw, nh);
        const qint64 a = std::min(nw, nh);
        switch (ActCorner) {
        case 1: dx = w - a, dy = h - a; break;
        case 2: dx = a - w, dy = h - a; break;
        case 3: dx = w - a, dy = a - h; break;
        default: dx = a - w, dy = a - h; break;
        }
        // Halved because newSize doubles the offset again. An odd difference loses one unit here,
        // so the sides may end up one apart.
        dx /= 2;
        dy /= 2;
    }
    TIntRect g;
    if (GroupINFO_ExtRectangle(g)) {
        // A move keeps its size, so the stored edges are shifted against the group's borders and
        // the offset is returned at once.
        if (!corner) {
            const TIntRect& e = Runtime.ExtR;
            if (e.Left + dx < g.Left) dx = qint64(g.Left) - e.Left;
            if (e.Right + dx > g.Right) dx = qint64(g.Right) - e.Right;
            if (e.Top + dy < g.Top) dy = qint64(g.Top) - e.Top;
            if (e.Bottom + dy > g.Bottom) dy = qint64(g.Bottom) - e.Bottom;
            ByX = Stored32(dx);
            ByY = Stored32(dy);
            return;
        }
        newSize(nw, nh);
        const qint64 x = basic->XPos(), y = basic->YPos();
        // The centre is fixed, so the nearest border limits the size to twice its distance. With
        // the centre at 500 and the group's left edge at 400, the width may be 200 at most.
        if (x - nw / 2 < g.Left) nw = 2 * (x - g.Left);
        if (x + nw / 2 > g.Right) nw = 2 * (g.Right - x);
        if (y - nh / 2 < g.Top) nh = 2 * (y - g.Top);
        if (y + nh / 2 > g.Bottom) nh = 2 * (g.Bottom - y);
        // Comes after the borders, so World2 holds even where the group leaves less room. A size
        // dragged through the centre is negative and also ends at World2 here.
        nw = std::max<qint64>(nw, World2);
        nh = std::max<qint64>(nh, World2);
    } else {
        if (!corner) {
            ByX = Stored32(dx);
            ByY = Stored32(dy);
            return;
        }
        newSize(nw, nh);
        // Width and height have independent minimums here, unlike in the rectangle's check.
        if (basic->MinXWide() != -1) nw = std::max<qint64>(nw, basic->MinXWide());
        if (basic->MinYWide() != -1) nh = std::max<qint64>(nh, basic->MinYWide());
        const qint64 least = std::abs(qint64(World2));
        // Outside a group the sign survives a drag through the centre: 200 x 100 at corner 4 by
        // (-150, -100) gives (-100, -100), and CornerMoveEllipse drops the sign. A size of exactly
        // 0 becomes +World2.
        if (std::abs(nw) < least) nw = nw < 0 ? -least : least;
        if (std::abs(nh) < least) nh = nh < 0 ? -least : least;
    }
    // For a corner the results are the new width and height.
    ByX = Stored32(nw);
    ByY = Stored32(nh);
}

// ---- Applying moves and corner drags ------------------------------------------------------------------

void TYClass_GraphicElementar::CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX,
                                          qint32 ByY, qint32 World2)
{
    CornerMoveRectangle(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
}

// Takes the offsets that the check has limited and keeps the corner opposite the dragged one in
// place. The limits are not tested again here, apart from the smallest size World2.
void TYClass_GraphicElementar::CornerMoveRectangle(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed,
                                                   qint32 ByX, qint32 ByY, qint32 World2)
{
    Q_UNUSED(CtrlPressed);
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    qint64 x = basic->XPos(), y = basic->YPos(), w = basic->XWide(), h = basic->YWide();
    const qint64 dx = ByX, dy = ByY;
    switch (ActCorner) {
    case 1: x += dx, y += dy, w -= dx, h -= dy; break;
    case 2: y += dy, w += dx, h -= dy; break;
    case 3: x += dx, w -= dx, h += dy; break;
    case 4: w += dx, h += dy; break;
    // Any other corner number leaves position and size alone; whole moves go through MoveBy.
    default: break;
    }
    // A side dragged over the opposite one flips the rectangle over it.
    if (w < 0) {
        // A 100 wide rectangle at 100 whose left side is dragged by 120 has x = 220 and w = -20 at
        // this point; it becomes 20 wide at 200.
        w = -w;
        x -= w;
    }
    if (h < 0) {
        h = -h;
        y -= h;
    }
    // Has to follow the flip, or a negative width would be replaced by World2 and the dragged size
    // lost.
    w = std::max<qint64>(w, World2);
    h = std::max<qint64>(h, World2);
    basic->SetXPos(Stored32(x));
    basic->SetYPos(Stored32(y));
    basic->SetXWide(Stored32(w));
    basic->SetYWide(Stored32(h));
    // Queued before CalcDraw, so that the place the element occupied before the drag is repainted
    // too.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

// Expects the sizes from CheckByXByYEllipse, not offsets. The centre is left untouched, which is
// why only the world sizes are renewed and not the world position.
void TYClass_GraphicElementar::CornerMoveEllipse(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed,
                                                 qint32 ByX, qint32 ByY, qint32 World2)
{
    Q_UNUSED(ActCorner);
    Q_UNUSED(CtrlPressed);
    Q_UNUSED(World2);
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    // Widened before abs, because the smallest 32-bit value has no positive counterpart in 32
    // bits.
    basic->SetXWide(Stored32(std::abs(qint64(ByX))));
    basic->SetYWide(Stored32(std::abs(qint64(ByY))));
    if (const TYClass_GraphicPage* page = GetGraphicPage()) {
        basic->SetRXWide(basic->XWide() * page->ProjectionParams()->ScaleX());
        basic->SetRYWide(basic->YWide() * page->ProjectionParams()->ScaleY());
    }
    CalcDraw(CalcDC);
}

// The order matters: the old refresh rectangle is queued, the position changes, SetExtention
// renews the rectangle, and only then is the new one queued. Permissions and borders are not
// tested here, so the offset should come from the check.
void TYClass_GraphicElementar::MoveBy(qint32 ByX, qint32 ByY)
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    if (Runtime.WasVertMoved) {
        // A group has moved it vertically already.
        basic->SetXPos(Stored32(qint64(basic->XPos()) + ByX));
    } else {
        basic->SetXPos(Stored32(qint64(basic->XPos()) + ByX));
        basic->SetYPos(Stored32(qint64(basic->YPos()) + ByY));
        // Told once the position is stored but before the extent is renewed, so a group that
        // reacts at this point finds ExtR still at the old place. When the group has already made
        // the vertical move, it is not told again.
        FrameCALC_ChildUpdated(this, YLPU_Move);
    }
    SetExtention();
    CalcWorldCoord();
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
}

// ---- Page size ------------------------------------------------------------------------------------------

bool TYClass_GraphicElementar::PageSizeCanChange(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX,
                                                 qint32 NewPageY) const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return true;
    if (ElementInSectionObjectLayer() || ElementInSitePlanLayer()) return true;
    if (OldPageX == NewPageX && OldPageY == NewPageY) return true;
    if (basic->AnchorDynamic()) return true;
    const qint64 dx = qint64(NewPageX) - OldPageX, dy = qint64(NewPageY) - OldPageY;
    const qint64 x = basic->XPos(), y = basic->YPos(), w = basic->XWide(), h = basic->YWide();
    const bool left = basic->AnchorLeft(), right = basic->AnchorRight();
    const bool top = basic->AnchorTop(), bottom = basic->AnchorBottom();
    if (left && right) {
        // A width of 500 on a page narrowed from 2970 to 2400 would become -70, so the change is
        // refused.
        if (w + dx < 1) return false;
    } else if (left) {
        // Anchored at the left only, the element keeps its place and must still fit: x = 2300 with
        // width 200 does not fit a page of 2100.
        if (NewPageX < x + w) return false;
    } else if (right) {
        // The half step adds a condition only when the page grows: x = -10 with dx = 15 ends at 5,
        // but half way it is at -3 and is refused.
        if (x + dx < 1 || x + dx / 2 < 1) return false;
    }
    if (top && bottom) return h + dy > 0;
    if (top) return NewPageY >= y + h;
    if (bottom) return y + dy > 0 && y + dy / 2 > 0;
    return true;
}

// Does not consult PageSizeCanChange, so a caller has to ask first. Without dynamic anchors, an
// element that would have been refused can end up with a negative size or position.
void TYClass_GraphicElementar::PageSizeChanged(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX,
                                               qint32 NewPageY)
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    if (OldPageX == NewPageX && OldPageY == NewPageY) return;
    const qint64 dx = qint64(NewPageX) - OldPageX, dy = qint64(NewPageY) - OldPageY;
    if (basic->AnchorDynamic()) {
        // The anchors scale with the page; an old size of 0 gives no scale,
        // and the element stays as it is.
        if (OldPageX == 0 || OldPageY == 0) return;
        const double fx = double(NewPageX) / OldPageX, fy = double(NewPageY) / OldPageY;
        qint64 x = basic->XPos(), y = basic->YPos(), w = basic->XWide(), h = basic->YWide();
        if (basic->AnchorLeft()) {
            // With the page going from 2100 to 2970, x = 100 and w = 200 become 141 and 283.
            // Anchored at the left only, the width stays 200.
            if (basic->AnchorRight()) w = RoundEven(fx * double(w));
            x = RoundEven(fx * double(x));
        } else if (basic->AnchorRight()) {
            // The right edge is what scales: 100 + 200 = 300 becomes 424, and taking off the
            // unchanged width gives x = 224.
            x = RoundEven(fx * double(x + w)) - w;
        } else {
            // Without an anchor on this axis the element takes half of the page's growth: 870 more
            // moves it by 435.
            x += dx / 2;
        }
        if (basic->AnchorTop()) {
            if (basic->AnchorBottom()) h = RoundEven(fy * double(h));
            y = RoundEven(fy * double(y));
        } else if (basic->AnchorBottom()) {
            y = RoundEven(fy * double(y + h)) - h;
        } else {
            y += dy / 2;
        }
        basic->SetXPos(Stored32(x));
        basic->SetYPos(Stored32(y));
        basic->SetXWide(Stored32(w));
        basic->SetYWide(Stored32(h));
    } else {
        basic->CalculatePositionWithOrigin(Stored32(dx), Stored32(dy));
    }
    // Both branches end here, since extent and world coordinates are derived from the values just
    // stored.
    SetExtention();
    CalcWorldCoord();
}

// ---- Following a resized group ---------------------------------------------------------------------------

void TYClass_GraphicElementar::ScaleToNewGroupSize(const TIntRect& ANewRect)
{
    ScaleToNewGroupSizeRectangle(ANewRect);
}

// Takes the scale from the group's present rectangle to ANewRect, so it has to run while the group
// still has its old size; afterwards the factor would be 1.
void TYClass_GraphicElementar::ScaleToNewGroupSizeRectangle(const TIntRect& ANewRect)
{
    TYClass_GraphicBasic* basic = GetBasic();
    TIntRect g;
    if (!basic || !GroupINFO_ExtRectangle(g)) return;
    const qint64 gw = qint64(g.Right) - g.Left, gh = qint64(g.Bottom) - g.Top;
    // A group without width or height gives no scale: the element stays.
    if (gw == 0 || gh == 0) return;
    const double fx = double(qint64(ANewRect.Right) - ANewRect.Left) / double(gw);
    const double fy = double(qint64(ANewRect.Bottom) - ANewRect.Top) / double(gh);
    // The offset inside the group is scaled and then set down from the new corner: x = 150 in a
    // group starting at 100, doubled, gives 50 * 2 + 100 = 200.
    qint64 x = RoundEven(double(qint64(basic->XPos()) - g.Left) * fx) + ANewRect.Left;
    qint64 y = RoundEven(double(qint64(basic->YPos()) - g.Top) * fy) + ANewRect.Top;
    qint64 w = RoundEven(fx * basic->XWide());
    qint64 h = RoundEven(fy * basic->YWide());
    if (basic->MinXWide() != -1) w = std::max<qint64>(w, basic->MinXWide());
    if (basic->MinYWide() != -1) h = std::max<qint64>(h, basic->MinYWide());
    // An element that may not be scaled may shrink, not grow.
    if (!CanScaleH() && w > basic->XWide()) w = basic->XWide();
    if (!CanScaleV() && h > basic->YWide()) h = basic->YWide();
    // Pushed back when a minimum has made it too wide: x = 250 with width 90 in a rectangle ending
    // at 300 moves to 210.
    if (x + w > ANewRect.Right) x = ANewRect.Right - w;
    if (y + h > ANewRect.Bottom) y = ANewRect.Bottom - h;
    basic->SetXWide(Stored32(w));
    basic->SetYWide(Stored32(h));
    basic->SetXPos(Stored32(x));
    basic->SetYPos(Stored32(y));
    SetExtention();
    CalcWorldCoord();
}

// The centre is scaled like a corner point. Minimums, scale permissions and the push back into the
// rectangle play no part, so the size simply follows the factors.
void TYClass_GraphicElementar::ScaleToNewGroupSizeEllipse(const TIntRect& ANewRect)
{
    TYClass_GraphicBasic* basic = GetBasic();
    TIntRect g;
    if (!basic || !GroupINFO_ExtRectangle(g)) return;
    const qint64 gw = qint64(g.Right) - g.Left, gh = qint64(g.Bottom) - g.Top;
    if (gw == 0 || gh == 0) return;
    const double fx = double(qint64(ANewRect.Right) - ANewRect.Left) / double(gw);
    const double fy = double(qint64(ANewRect.Bottom) - ANewRect.Top) / double(gh);
    basic->SetXPos(Stored32(RoundEven(double(qint64(basic->XPos()) - g.Left) * fx) + ANewRect.Left));
    basic->SetYPos(Stored32(RoundEven(double(qint64(basic->YPos()) - g.Top) * fy) + ANewRect.Top));
    basic->SetXWide(Stored32(RoundEven(fx * basic->XWide())));
    basic->SetYWide(Stored32(RoundEven(fy * basic->YWide())));
    SetExtention();
    CalcWorldCoord();
}
