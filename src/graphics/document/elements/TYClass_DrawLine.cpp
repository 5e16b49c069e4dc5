/*
 * Keeps a straight line as a start point plus a signed offset and derives from it the extent, the
 * world offset, drawing, hit tests, snapping and drag feedback. A drag runs in two stages:
 * CheckByXByY first corrects the proposed move, then CornerMove applies it to the stored values.
 * Writers of the geometry work on the shared Basic() record and must then renew Runtime.ExtR and
 * the world values, which later steps read without recomputing. Grip numbers are the same
 * throughout: 0 is the whole line, 1 the start, 4 the end.
 */
#include "graphics/document/elements/TYClass_DrawLine.h"

#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QUARVO_CLASS_IMPL(TYClass_DrawLine)
QUARVO_ITEMS_IMPL(TYClass_DrawLine)

namespace {

const TStandardElementKind& LineKind()
{
    // The lookup runs once, on the first call; later calls reuse the reference, so the entry has
    // to stay in place for the life of the program.
    static const TStandardElementKind& kind = *StandardElementKind(112);
    return kind;
}

// The line's half width for hit tests and refresh: two device pixels of the
// last world system set up, at least a page unit.
qint32 LineMinExtent()
{
    return std::max<qint32>(1, W2Pix());
}

// Tests a square that includes both borders: with Tolerance 3 and a point at x 200, mouse
// positions 197 to 203 match. The 64-bit values keep the sums from overflowing near the ends of
// the 32-bit range.
bool WithinSnap(QPoint Mouse, QPoint Point, qint64 Tolerance)
{
    const qint64 x = Mouse.x(), y = Mouse.y();
    return x >= Point.x() - Tolerance && x < Point.x() + Tolerance + 1 && y >= Point.y() - Tolerance &&
           y < Point.y() + Tolerance + 1;
}

}  // namespace

void TYClass_DrawLine::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(LineKind().Kind);
}

void TYClass_DrawLine::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Kind and attribute type are set here rather than in InitProperties, so that a line loaded
    // from a stream without an attribute child gets them as well.
    StandardSetKind(*this, LineKind());
    Attributes()->AttributeType = gat_Line;
}

void TYClass_DrawLine::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // Taken out only after the inherited preparation; AfterTGStore undoes the two steps in reverse
    // order, so the inherited code sees the full set of children on both sides of the write.
    FSavedAttributes.Take(*this, Attributes());
}

void TYClass_DrawLine::AfterTGStore()
{
    FSavedAttributes.Restore(*this);
    inherited::AfterTGStore();
}

void TYClass_DrawLine::InitHelp()
{
    StandardInitHelp(*this, LineKind());
}

QString TYClass_DrawLine::GetUserClassName() const
{
    return StandardUserClassName(*this, LineKind());
}

QString TYClass_DrawLine::GetObjName() const
{
    return GetResString(LineKind().NameResource);
}

qint32 TYClass_DrawLine::GetImageIndex() const
{
    return LineKind().ImageIndex;
}

TY_Quarvo* TYClass_DrawLine::TreeViewUI_DefaultClass()
{
    return LineOutLine()->Line();
}

void TYClass_DrawLine::TreeViewUI_CreateChildNodes()
{
    inherited::TreeViewUI_CreateChildNodes();
    // The attributes show below the line outline, and only where the
    // graphic defines attributes.
    TYClass_GraphicElementAttributes* attributes = Attributes();
    if (!attributes) return;
    // The attributes' own node goes first, so that they appear either below the outline or not at
    // all, and never twice.
    attributes->TreeViewUI_RemoveClass();
    IQuarvoGraphic* graphic = GetGraphic();
    if (graphic && graphic->GetGraphicAttributes()) TreeViewUI_AddChildNode(attributes, LineOutLine());
}

void TYClass_DrawLine::ATTRIBUTES_Clear()
{
    Attributes()->Clear();
}

QPoint TYClass_DrawLine::StartPoint() const
{
    return QPoint(Basic()->XPos(), Basic()->YPos());
}

QPoint TYClass_DrawLine::EndPoint() const
{
    const TYClass_GraphicBasic* b = Basic();
    // Position and offset are added in 64 bits and only then brought back to 32, because two valid
    // 32-bit values can have a sum that does not fit.
    return QPoint(Clamp32(qint64(b->XPos()) + b->XWide()), Clamp32(qint64(b->YPos()) + b->YWide()));
}

// ---- Geometry ---------------------------------------------------------------------------------------

void TYClass_DrawLine::SetElementRectangle(const TIntRect& Rect)
{
    TYClass_GraphicBasic* b = Basic();
    b->SetXPos(Rect.Left);
    b->SetYPos(Rect.Top);
    // Right and Bottom are read as offsets here, not as edges: {10, 50, 30, 20} runs from (10, 50)
    // to (40, 70).
    b->SetXWide(Rect.Right);
    b->SetYWide(Rect.Bottom);
    // Must come before SetExtention, which relies on YWide not being negative.
    RotateWell();
    SetExtention();
    // Needed even after RotateWell, which recomputes the world values only when it exchanges the
    // ends.
    CalcWorldCoord();
}

void TYClass_DrawLine::RotateWell()
{
    TYClass_GraphicBasic* b = Basic();
    // Already in normal form, which includes a zero offset. Otherwise the old end becomes the
    // start: (10, 50) with offset (30, -20) turns into (40, 30) with offset (-30, 20), the same
    // segment on the page.
    if (b->YWide() > 0 || (b->YWide() == 0 && b->XWide() >= 0)) return;
    // The position moves while the offsets still have their old signs; negating them first would
    // put the new start on the wrong side.
    b->SetXPos(Clamp32(qint64(b->XPos()) + b->XWide()));
    b->SetYPos(Clamp32(qint64(b->YPos()) + b->YWide()));
    b->SetXWide(Clamp32(-qint64(b->XWide())));
    b->SetYWide(Clamp32(-qint64(b->YWide())));
    CalcWorldCoord();
}

void TYClass_DrawLine::SetExtention()
{
    const TYClass_GraphicBasic* b = GetBasic();
    if (!b) return;
    // Expects the normal form, so h is taken as zero or more and only w can point backwards. An
    // upright or level line would have an extent without area and is widened by m on both sides; a
    // slanting one uses its bounding box as it is.
    const qint64 x = b->XPos(), y = b->YPos(), w = b->XWide(), h = b->YWide(), m = LineMinExtent();
    if (w == 0)
        Runtime.ExtR = {Clamp32(x - m), Clamp32(y), Clamp32(x + m), Clamp32(y + h)};
    else if (h == 0)
        Runtime.ExtR = {Clamp32(x), Clamp32(y - m), Clamp32(x + w), Clamp32(y + m)};
    else if (w < 0)
        Runtime.ExtR = {Clamp32(x + w), Clamp32(y), Clamp32(x), Clamp32(y + h)};
    else
        Runtime.ExtR = {Clamp32(x), Clamp32(y), Clamp32(x + w), Clamp32(y + h)};
    // Follows the assignment of ExtR so that the refresh area is computed with the new extent in
    // place.
    CalculateScreenRefreshRectangle();
}

void TYClass_DrawLine::CalcWorldCoord()
{
    // The inherited call works out RXWide and RYWide afresh, so the sign changes below do not add
    // up when this method runs repeatedly.
    inherited::CalcWorldCoord();
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    TYClass_GraphicBasic* b = Basic();
    // On an axis that runs against the page direction a positive page offset is a negative world
    // offset: with X pointing left, a line drawn to the right gets a negative RXWide.
    if (!page->ProjectionParams()->XDirectionRight()) b->SetRXWide(-b->RXWide());
    if (!page->ProjectionParams()->YDirectionDown()) b->SetRYWide(-b->RYWide());
}

// ---- Hit test, grips, feedback ----------------------------------------------------------------------

bool TYClass_DrawLine::CheckSelectableOnPoint(QPoint MousePos, qint32 SelWide) const
{
    // Nothing beyond the extent widened by the selection width: the promise
    // the lists' extent index passes over the line by, also for an extent
    // that does not follow the ends (the line is not drawn there either).
    const TIntRect r = DrawExtR();
    const qint64 mx = MousePos.x(), my = MousePos.y(), w = SelWide;
    // The bounds are exclusive: a mouse exactly SelWide away from the extent already misses, in
    // agreement with the strict comparison at the end.
    if (mx <= r.Left - w || mx >= r.Right + w || my <= r.Top - w || my >= r.Bottom + w) return false;
    const QPoint a = StartPoint(), e = EndPoint();
    const double px = MousePos.x(), py = MousePos.y();
    const double dx = double(e.x()) - a.x(), dy = double(e.y()) - a.y();
    double fx = px, fy = py;
    // Without this case a zero-length line would divide by zero below; its foot is simply the
    // start point.
    if (dx == 0 && dy == 0) {
        fx = a.x();
        fy = a.y();
    } else if (dy == 0) {
        fy = a.y();
    } else if (dx == 0) {
        fx = a.x();
    } else {
        // t is the fraction of the way from start to end at which the perpendicular meets the
        // line. For (100, 100) to (200, 200) and a mouse at (153, 147), t is (5300 + 4700) / 20000
        // = 0.5 and the foot is (150, 150), 3 away on each axis.
        const double t = ((px - a.x()) * dx + (py - a.y()) * dy) / (dx * dx + dy * dy);
        fx = a.x() + t * dx;
        fy = a.y() + t * dy;
    }
    // The foot counts only between the ends.
    if (fx < std::min(a.x(), e.x()) || fx > std::max(a.x(), e.x()) || fy < std::min(a.y(), e.y()) ||
        fy > std::max(a.y(), e.y()))
        return false;
    // Distance is compared per axis, not as a straight-line length, and strictly: with SelWide 5
    // an offset of 5 misses, and SelWide 0 selects nothing.
    return std::abs(px - fx) < SelWide && std::abs(py - fy) < SelWide;
}

void TYClass_DrawLine::SelectionOutline(TQuarvoDC& DrawDC, const TWO_System& World, qint32 SelRWide,
                                        QPoint PositionPoint, const std::array<QPoint, 4>& AnchorPoints)
{
    for (const QPoint& end : {StartPoint(), EndPoint()}) {
        // An x of -1 marks a point that is not in use, here and in AnchorPoints. An end that
        // coincides with a used one gets no grip of its own.
        if (PositionPoint.x() != -1 && end == PositionPoint) continue;
        if (std::any_of(AnchorPoints.begin(), AnchorPoints.end(),
                        [&](const QPoint& p) { return p.x() != -1 && p == end; }))
            continue;
        // The end is converted first and the grip size added afterwards, so grips keep their size
        // whatever the zoom. A converted end at (100, 100) with SelRWide 2 gives Rectangle(98, 98,
        // 103, 103); the extra 1 makes up for the exclusive right and bottom edges.
        const qint64 x = World.ConWX(end.x()), y = World.ConWY(end.y());
        DrawDC.Rectangle(Clamp32(x - SelRWide), Clamp32(y - SelRWide), Clamp32(x + SelRWide + 1),
                         Clamp32(y + SelRWide + 1));
    }
}

void TYClass_DrawLine::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                    TYL_DrawOptions DrawOpt)
{
    Q_UNUSED(DrawOpt);
    const QPoint a = StartPoint(), e = EndPoint();
    GetOutLine()->DrawWorld(DrawDC, ParentClass, World, ElementLayer(), a.x(), a.y(), e.x(), e.y());
}

void TYClass_DrawLine::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                int ActCorner, qint32 ByX, qint32 ByY)
{
    Q_UNUSED(FaxMode);
    // Sets the raster mode for the feedback and must live until the drawing is done. Under
    // R2_NOTXORPEN drawing the same line a second time takes it off the screen again, so callers
    // can erase by repeating a call.
    TFeedbackRasterGuard guard(FaksDC);
    const QPoint a = StartPoint(), e = EndPoint();
    // As doubles the moved coordinates cannot overflow, even for a large move that has not been
    // limited yet.
    const double dx = ByX, dy = ByY;
    switch (ActCorner) {
    case 0: World.Line(FaksDC, a.x() + dx, a.y() + dy, e.x() + dx, e.y() + dy); break;
    case 1: World.Line(FaksDC, a.x() + dx, a.y() + dy, e.x(), e.y()); break;
    case 4: World.Line(FaksDC, a.x(), a.y(), e.x() + dx, e.y() + dy); break;
    default: break;
    }
}

void TYClass_DrawLine::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    TFeedbackRasterGuard guard(FaksDC);
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // Redrawing the old line erases it. Status 1 therefore replaces old by new, status 2 only
    // removes the old line, and status 0 only draws the new one.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        World.Line(FaksDC, p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        World.Line(FaksDC, p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

void TYClass_DrawLine::SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    // Fills the record as for a rectangle, with the second point holding sizes. It has to run
    // before the sums below, which turn those sizes into the end point: start 100 with width 100
    // becomes 200.
    SetPosPointRectangle(AMode, ActCorner, ByX, ByY);
    TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    TYL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjPointType = PPT_Line;
    p.ObjPointX2 = Clamp32(qint64(p.ObjPointX2) + p.ObjPointX1);
    p.ObjPointY2 = Clamp32(qint64(p.ObjPointY2) + p.ObjPointY1);
    // The world width is added or subtracted according to the axis direction, so that the second
    // world point is the line's real end.
    p.ObjPointWX2 = page->ProjectionParams()->XDirectionRight() ? p.ObjPointWX1 + p.ObjPointWX2
                                                                : p.ObjPointWX1 - p.ObjPointWX2;
    p.ObjPointWY2 = page->ProjectionParams()->YDirectionDown() ? p.ObjPointWY1 + p.ObjPointWY2
                                                               : p.ObjPointWY1 - p.ObjPointWY2;
}

bool TYClass_DrawLine::SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const
{
    Q_UNUSED(ThePage);
    const qint64 t = GraphicEditorOptions().SnapTolerance;
    // The start is tried first and wins when both ends are in reach. SPoint is left untouched when
    // neither is.
    for (const QPoint& end : {StartPoint(), EndPoint()})
        if (WithinSnap(MousePnt, end, t)) {
            SPoint = end;
            return true;
        }
    return false;
}

// ---- Moving the ends --------------------------------------------------------------------------------

void TYClass_DrawLine::ShiftKorr(int ActCorner, bool DrawNewPoly, qint32& ByX, qint32& ByY)
{
    Q_UNUSED(DrawNewPoly);
    if (ActCorner != 1 && ActCorner != 4) return;
    const bool end = ActCorner == 4;
    const qint64 w = Basic()->XWide(), h = Basic()->YWide();
    // a and b are the offsets the line would have after the drag. Moving the end adds the move to
    // the offset, moving the start takes it away.
    const qint64 a = end ? w + ByX : w - ByX;
    const qint64 b = end ? h + ByY : h - ByY;
    const qint64 c = std::max(std::abs(a), std::abs(b));
    // Less than a third of the width counts as level. With offset (100, 10) and a move of the end
    // by (20, 3), a is 120 and b is 13; 39 < 120, so ByY becomes -10 and the height 0.
    if (3 * std::abs(b) < std::abs(a)) {
        ByY = Clamp32(end ? -h : h);
    } else if (3 * std::abs(a) < std::abs(b)) {
        ByX = Clamp32(end ? -w : w);
    } else {
        // A value below 1 counts as negative.
        const qint64 sa = a < 1 ? -c : c, sb = b < 1 ? -c : c;
        // Turns the wanted offsets back into a move. Offset (100, 60) with the end moved by (0,
        // 10) gives a 100, b 70 and c 100; the move becomes (0, 40) and the line (100, 100).
        ByX = Clamp32(end ? sa - w : w - sa);
        ByY = Clamp32(end ? sb - h : h - sb);
    }
}

// Corrects ByX and ByY in place and leaves the line itself alone. The order matters: Shift sets
// the direction, the group then limits the result, and the check against collapse comes last
// because either step can bring the ends together.
void TYClass_DrawLine::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2,
                                   qint32& ByX, qint32& ByY)
{
    BasicByXByY(ActCorner, ByX, ByY);
    if (ByX == 0 && ByY == 0) return;
    if (ShiftPressed) ShiftKorr(ActCorner, DrawNewPoly, ByX, ByY);
    const QPoint a = StartPoint(), e = EndPoint();
    TIntRect g;
    if (GroupINFO_ExtRectangle(g)) {
        // The moved end, or the whole line, stays inside the group.
        auto clamp = [](qint64 By, qint64 Low, qint64 High, qint64 From) {
            // Limits the target position and returns it as a move: in a group from 0 to 100, an
            // end at 90 moved by 30 stops at 100, a move of 10. std::max keeps the range valid for
            // std::clamp when the line is larger than its group; the line then goes to Low.
            return Clamp32(std::clamp(From + By, Low, std::max(Low, High)) - From);
        };
        if (ActCorner == 1 || ActCorner == 4) {
            const QPoint p = ActCorner == 1 ? a : e;
            ByX = clamp(ByX, g.Left, g.Right, p.x());
            ByY = clamp(ByY, g.Top, g.Bottom, p.y());
        } else if (ActCorner == 0) {
            const qint64 left = std::min(a.x(), e.x()), right = std::max(a.x(), e.x());
            const qint64 top = std::min(a.y(), e.y()), bottom = std::max(a.y(), e.y());
            ByX = clamp(ByX, g.Left, qint64(g.Right) - (right - left), left);
            ByY = clamp(ByY, g.Top, qint64(g.Bottom) - (bottom - top), top);
        }
    }
    // Never a point: the line keeps the minimum length to the left.
    const qint64 w = Basic()->XWide(), h = Basic()->YWide();
    if (ActCorner == 1 && w - ByX == 0 && h - ByY == 0) ByX = Clamp32(qint64(ByX) + World2);
    if (ActCorner == 4 && w + ByX == 0 && h + ByY == 0) ByX = Clamp32(qint64(ByX) + World2);
}

void TYClass_DrawLine::CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                                  qint32 World2)
{
    Q_UNUSED(CtrlPressed);
    Q_UNUSED(World2);
    TYClass_GraphicBasic* b = Basic();
    // Has to happen before any change, while the refresh rectangle still describes the old place;
    // otherwise the old line would stay on the screen.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    if (ActCorner == 1) {
        b->SetXPos(Clamp32(qint64(b->XPos()) + ByX));
        b->SetYPos(Clamp32(qint64(b->YPos()) + ByY));
        // The offset shrinks by what the start advances, so the end stays where it is.
        b->SetXWide(Clamp32(qint64(b->XWide()) - ByX));
        b->SetYWide(Clamp32(qint64(b->YWide()) - ByY));
    } else if (ActCorner == 4) {
        b->SetXWide(Clamp32(qint64(b->XWide()) + ByX));
        b->SetYWide(Clamp32(qint64(b->YWide()) + ByY));
    }
    // A drag can carry one end past the other and break the normal form. The exchange also swaps
    // the roles of grips 1 and 4.
    RotateWell();
    CalcDraw(CalcDC);
}

void TYClass_DrawLine::ScaleToNewGroupSize(const TIntRect& ANewRect)
{
    TYClass_GraphicBasic* b = Basic();
    TIntRect g;
    if (!GroupINFO_ExtRectangle(g)) return;
    const qint64 gw = qint64(g.Right) - g.Left, gh = qint64(g.Bottom) - g.Top;
    // A group without width or height gives no scale: the line stays.
    if (gw == 0 || gh == 0) return;
    // Here Right and Bottom of the new rectangle are edges, unlike in SetElementRectangle. The
    // group's current extent serves as the old size, so this must run before the group takes on
    // the new one.
    const double fx = double(qint64(ANewRect.Right) - ANewRect.Left) / double(gw);
    const double fy = double(qint64(ANewRect.Bottom) - ANewRect.Top) / double(gh);
    // The position is scaled relative to the group's corner and then moved to the new corner,
    // while the offsets only need the factor. From {0, 0, 100, 100} to {0, 0, 200, 50}, start (10,
    // 20) with offset (30, 40) becomes (20, 10) with (60, 20).
    b->SetXPos(Clamp32(qint64(RoundEven32(fx * (qint64(b->XPos()) - g.Left))) + ANewRect.Left));
    b->SetYPos(Clamp32(qint64(RoundEven32(fy * (qint64(b->YPos()) - g.Top))) + ANewRect.Top));
    b->SetXWide(RoundEven32(fx * b->XWide()));
    b->SetYWide(RoundEven32(fy * b->YWide()));
    SetExtention();
    CalcWorldCoord();
}
