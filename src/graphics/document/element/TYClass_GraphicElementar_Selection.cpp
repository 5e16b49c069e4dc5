// The element base's selection: the selection state and its marks, hit
// tests, snapping, the refresh rectangle and the editor's feedback.
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <algorithm>
#include <limits>

namespace {

// The highlight colour in which a fixed element's marks turn pure blue.
constexpr TWinColor kHighlightSelectionColor = WinRGB(96, 96, 255);

// Saturates a 64-bit result to the qint32 range, so a sum such as 2147483647 + 10 gives 2147483647
// and does not wrap round to a negative coordinate.
qint32 Clamped32(qint64 V)
{
    return qint32(
        std::clamp<qint64>(V, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// A rectangle without width or height is empty, and so is one whose edges are reversed: {100, 100,
// 100, 200} and {200, 100, 100, 200} both count, since the comparison is Left >= Right.
bool IsEmptyArea(const TIntRect& R)
{
    return R.Left >= R.Right || R.Top >= R.Bottom;
}

// Restores the device context's state when the marks are drawn.
class TMarkStateGuard {
public:
    // The guard holds a reference, so the device context must outlive it. The level from SaveDC
    // goes back to RestoreDC in the destructor, on every way out of the scope. Copying is deleted
    // because a copy would restore the same level a second time.
    explicit TMarkStateGuard(TQuarvoDC& DC) : FDC(DC), FLevel(DC.SaveDC()) {}
    ~TMarkStateGuard() { FDC.RestoreDC(FLevel); }
    TMarkStateGuard(const TMarkStateGuard&) = delete;
    TMarkStateGuard& operator=(const TMarkStateGuard&) = delete;

private:
    TQuarvoDC& FDC;
    int FLevel;
};

// The pen and brush of marks in one colour. The brush alone covers the
// very pixels a pen and a brush of one colour cover, each once, which the
// inverting raster mode needs: the painter would invert the pixels under
// both twice.
void SelectMarkColour(TQuarvoDC& DC, TWinColor Color)
{
    DC.SelectBrush(TQuarvoBrush::Solid(Color));
    DC.SelectPen(TQuarvoPen::Null());
}

// A filled square mark of half size W around the page point P.
void DrawMark(TQuarvoDC& DC, const TWO_System& World, QPoint P, qint32 W, TWinColor Color)
{
    SelectMarkColour(DC, Color);
    // The centre is held in 64 bits so that adding or taking away W cannot overflow before the
    // clamp. The extra 1 makes up for the right and bottom edges being exclusive: centre 100 and W
    // 5 give 95 to 106, which is 11 pixels with the centre in the middle.
    const qint64 x = World.ConWX(P.x());
    const qint64 y = World.ConWY(P.y());
    DC.Rectangle(Clamped32(x - W), Clamped32(y - W), Clamped32(x + W + 1), Clamped32(y + W + 1));
}

}  // namespace

// ---- The extent for drawing ---------------------------------------------------------------------------

TIntRect TYClass_GraphicElementar::DrawExtR() const
{
    // A page of 67 km is more than any output shows; the limit keeps every
    // device value of the drawing within 32 bits on every output.
    static constexpr qint32 kLimit = 1 << 26;
    // Runtime.ExtR may have its edges reversed; min and max put them in order in the returned
    // copy, and the stored extent stays as it is. Limiting each edge afterwards keeps that order.
    // An extent wholly beyond the limit shrinks to zero width or height there, for example Left
    // and Right both 67108864.
    const TIntRect& r = Runtime.ExtR;
    auto limited = [](qint32 V) { return std::clamp(V, -kLimit, kLimit); };
    return {limited(std::min(r.Left, r.Right)), limited(std::min(r.Top, r.Bottom)),
            limited(std::max(r.Left, r.Right)), limited(std::max(r.Top, r.Bottom))};
}

// ---- Selection state -------------------------------------------------------------------------------------

TWinColor TYClass_GraphicElementar::SelectionColor() const
{
    const TWinColor color = Runtime.FSelectionColor;
    // For a fixed element just two colours are exchanged, the default one and the highlight one. A
    // colour set to anything else is returned unchanged, fixed or not. If the default option
    // equals the highlight colour, the first test decides.
    if (IsFixed()) {
        if (color == GraphicEditorOptions().DefaultSelectionColor)
            return GraphicEditorOptions().FixedSelectionColor;
        if (color == kHighlightSelectionColor) return WinRGB(0, 0, 255);
    }
    return color;
}

// Works from the element's own state and the caller's layer, so no graphic is needed. An element
// without a basic object counts as not selected.
bool TYClass_GraphicElementar::IsSelected(quint8 ActLayer, bool UseAllLayer) const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    return basic && basic->Selected() && (UseAllLayer || ActLayer == basic->Layer());
}

// Takes the layer choice from the graphic instead of from the caller: with all layers enabled any
// layer will do, otherwise the element must lie on the active one. Without a graphic there is no
// such choice and the answer is false.
bool TYClass_GraphicElementar::IsSelected() const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    const IQuarvoGraphic* graphic = GetGraphic();
    if (!basic || !graphic || !basic->Selected()) return false;
    return graphic->LAYER_AllEnabled() || graphic->LAYER_GetActive() == basic->Layer();
}

// Returns 0 or 1, so that callers can add up results over many elements. The list is optional and
// is appended to, not cleared, so one list can collect from several calls.
qint32 TYClass_GraphicElementar::CountSelected(quint8 ActLayer, bool UseAllLayer, TQuarvoElementList* AHolder)
{
    if (!IsSelected(ActLayer, UseAllLayer)) return 0;
    if (AHolder) AHolder->push_back(this);
    return 1;
}

void TYClass_GraphicElementar::SetSelectionFlag(bool SetIt)
{
    TYClass_GraphicBasic* basic = GetBasic();
    // An unchanged flag ends the call here, so the graphic is told about real changes only.
    if (!basic || basic->Selected() == SetIt) return;
    basic->SetSelected(SetIt);
    // The flag is already changed when the graphic hears of it, so a handler that asks IsSelected
    // sees the new state.
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->ElementSelectionFlagChanged(this, SetIt);
}

void TYClass_GraphicElementar::SetSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer,
                                            bool UseAllLayer, bool SetIt)
{
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    if (!UseAllLayer && ActLayer != basic->Layer()) return;
    // Section-object, site-plan and embedded-layout layers are not selected so.
    if (!ElementInPlainLayer()) return;
    // This test guards the drawing as well as the flag: drawing the marks again on an element that
    // is already selected would invert them away while the flag still said selected.
    if (SetIt == basic->Selected()) return;
    // Drawn in an inverting mode: shown when selecting, removed when deselecting.
    InternalSelectionDraw(DrawDC, World, GraphicEditorOptions().MarkerWide);
    // The flag changes even when DrawDC or World is null; the drawing step then returns at once
    // and just the state is updated.
    SetSelectionFlag(SetIt);
}

// Draws without touching the flag. Because the marks invert, a second call over the same picture
// takes them off again, so call it once for each fresh painting.
void TYClass_GraphicElementar::DrawSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer,
                                             bool UseAllLayer)
{
    if (IsSelected(ActLayer, UseAllLayer))
        InternalSelectionDraw(DrawDC, World, GraphicEditorOptions().MarkerWide);
}

void TYClass_GraphicElementar::InternalSelectionDraw(TQuarvoDC* DrawDC, const TWO_System* World,
                                                     qint32 SelRWide)
{
    // Does not look at the selected flag, since SetSelection calls it both to show and to remove
    // the marks. For the removal to work, the options, extent and colour must be the same as when
    // the marks were drawn.
    if (!DrawDC || !World) return;
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    // An x of -1 stands for "no point", here and in SelectionOutline.
    QPoint position(-1, -1);
    if (options.ShowPositionPoint) {
        if (TYClass_GraphicPage* page = GetGraphicPage()) {
            // Mode 1 fills the page's ObjPosPoint from the element without any drag. That record
            // is shared by the page, so drawing with ShowPositionPoint on overwrites what an
            // earlier call left in it.
            SetPosPoint(1, 0, 0, 0);
            position = QPoint(page->ObjPosPoint.ObjPointX1, page->ObjPosPoint.ObjPointY1);
        }
    }
    std::array<QPoint, 4> anchors;
    anchors.fill(QPoint(-1, -1));
    const int anchorCount = options.ShowAnchorPoint ? GetAnchorPoints(anchors) : 0;

    // Must stand before the raster mode, pen and brush are changed, so that the caller gets its
    // own settings back.
    TMarkStateGuard guard(*DrawDC);
    // With this mode drawing the same pixels twice gives back the original ones. The marks rely on
    // it for their removal, and it is why no pixel may be covered twice within one pass.
    DrawDC->SetROP2(R2_NOTXORPEN);
    SelectMarkColour(*DrawDC, SelectionColor());
    // The outline is given the special points so that it can leave those corners free for the
    // marks drawn below.
    SelectionOutline(*DrawDC, *World, SelRWide, position, anchors);
    // Still inverting, so that these vanish on a second drawing too.
    if (position.x() != -1) DrawMark(*DrawDC, *World, position, SelRWide, options.PositionPointColor);
    for (int i = 0; i < anchorCount; ++i)
        DrawMark(*DrawDC, *World, anchors[i], SelRWide, options.AnchorPointColor);
}

void TYClass_GraphicElementar::SelectionOutline(TQuarvoDC& DrawDC, const TWO_System& World, qint32 SelRWide,
                                                QPoint PositionPoint,
                                                const std::array<QPoint, 4>& AnchorPoints)
{
    const TIntRect r = DrawExtR();
    // The index in this array is cast to TSelectionRectangleCorner in dropCorner, so the order
    // here has to match the values of that enumeration.
    const QPoint corners[4] = {{r.Left, r.Top}, {r.Right, r.Top}, {r.Left, r.Bottom}, {r.Right, r.Bottom}};
    TSelectionRectangleCorners marks = kAllSelectionCorners;
    auto dropCorner = [&](QPoint P) {
        if (P.x() == -1) return;
        // The loop runs on after a match because corners can coincide: for an extent of zero size
        // one point drops all four. A point that equals no corner exactly drops none.
        for (int c = 0; c < 4; ++c)
            if (corners[c] == P)
                marks &= TSelectionRectangleCorners(~SelectionCorner(TSelectionRectangleCorner(c)));
    };
    dropCorner(PositionPoint);
    for (const QPoint& p : AnchorPoints)
        dropCorner(p);
    if (marks) World.DrawSelectionPoints(DrawDC, r, SelRWide, marks);
}

int TYClass_GraphicElementar::GetAnchorPoints(std::array<QPoint, 4>& Points) const
{
    Points.fill(QPoint(-1, -1));
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return 0;
    // Uses the same limited extent as SelectionOutline, so the anchor points compare equal to the
    // corners there and replace their marks.
    const TIntRect r = DrawExtR();
    const QPoint lt(r.Left, r.Top), lb(r.Left, r.Bottom), rt(r.Right, r.Top), rb(r.Right, r.Bottom);
    std::vector<QPoint> points;
    switch (basic->AnchorType()) {
    case at_LeftTop: points = {lt}; break;
    case at_Left: points = {lt, lb}; break;
    case at_LeftBottom: points = {lb}; break;
    case at_Top: points = {lt, rt}; break;
    case at_Center: points = {lt, lb, rt, rb}; break;
    case at_Bottom: points = {lb, rb}; break;
    case at_RightTop: points = {rt}; break;
    case at_Right: points = {rt, rb}; break;
    case at_RightBottom: points = {rb}; break;
    }
    // The points fill the array from the front and the rest keeps (-1, -1). At most four are
    // listed above, which is the size of the array. For an extent from 100 to 200, at_Right gives
    // (200, 100), (200, 200) and the count 2.
    for (size_t i = 0; i < points.size(); ++i)
        Points[i] = points[i];
    return int(points.size());
}

// ---- Hit tests and snapping -----------------------------------------------------------------------------

bool TYClass_GraphicElementar::CheckSelectableOnPoint(QPoint MousePos, qint32 SelWide) const
{
    Q_UNUSED(SelWide);
    const TIntRect r = DrawExtR();
    // Left and top belong to the element, right and bottom do not: from 100 to 200 a point at 199
    // hits and one at 200 misses. Neighbours sharing an edge therefore do not both claim it, and
    // an empty extent is not hit at all.
    return MousePos.x() >= r.Left && MousePos.x() < r.Right && MousePos.y() >= r.Top &&
           MousePos.y() < r.Bottom;
}

bool TYClass_GraphicElementar::IsSelectableOnPoint(QPoint MousePos, qint32 SelWide) const
{
    // The point first: most elements miss, and it needs no owner.
    return CheckSelectableOnPoint(MousePos, SelWide) && CanSelect() && ElementInWorkLayer();
}

bool TYClass_GraphicElementar::SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const
{
    Q_UNUSED(ThePage);
    // Held in 64 bits so that a corner coordinate plus or minus the tolerance cannot overflow. The
    // tolerance is compared with page coordinates directly, without conversion to pixels.
    const qint64 t = GraphicEditorOptions().SnapTolerance;
    const TIntRect r = DrawExtR();
    const qint64 x = MousePnt.x(), y = MousePnt.y();
    // A point outside the extent widened by the tolerance is near no corner:
    // the one test most elements of a page end with.
    if (x < r.Left - t || x > r.Right + t || y < r.Top - t || y > r.Bottom + t) return false;
    const QPoint corners[4] = {{r.Left, r.Top}, {r.Right, r.Top}, {r.Left, r.Bottom}, {r.Right, r.Bottom}};
    // The first corner in array order that is near enough wins, not the nearest one. On an extent
    // from 100 to 110 with tolerance 20, the point (110, 110) snaps to (100, 100).
    for (const QPoint& c : corners) {
        // For whole numbers, below c + t + 1 means up to and including c + t: corner 100 and
        // tolerance 20 catch 80 to 120. SPoint is written on success only, so callers must check
        // the result first.
        if (x >= c.x() - t && x < c.x() + t + 1 && y >= c.y() - t && y < c.y() + t + 1) {
            SPoint = c;
            return true;
        }
    }
    return false;
}

// ---- The refresh rectangle and the update areas --------------------------------------------------------

TIntRect TYClass_GraphicElementar::CalculateScreenRefreshRectangle()
{
    Runtime.ScreenRefreshRectangle = Runtime.ExtR;
    return Runtime.ScreenRefreshRectangle;
}

TIntRect TYClass_GraphicElementar::UnionScreenRefreshRectanglePropertyChange()
{
    // The old rectangle has to be copied first, because the calculation on the next line
    // overwrites it.
    const TIntRect before = Runtime.ScreenRefreshRectangle;
    const TIntRect now = CalculateScreenRefreshRectangle();
    if (IsEmptyArea(before)) return now;
    if (IsEmptyArea(now)) return before;
    // Covers the place the element left as well as the one it moved to: {100, 100, 400, 200} and
    // {0, 100, 50, 200} give {0, 100, 400, 200}. The union is only returned; the stored rectangle
    // is the new extent alone. An empty side is skipped above, so that its coordinates do not
    // stretch the result.
    return {std::min(before.Left, now.Left), std::min(before.Top, now.Top), std::max(before.Right, now.Right),
            std::max(before.Bottom, now.Bottom)};
}

qint32 TYClass_GraphicElementar::ScreenRefreshRectangleWidth() const
{
    // The subtraction is done in 64 bits, as opposite ends of the 32-bit range lie further apart
    // than a qint32 can hold. A rectangle with reversed edges gives a negative width.
    return Clamped32(qint64(Runtime.ScreenRefreshRectangle.Right) - Runtime.ScreenRefreshRectangle.Left);
}

qint32 TYClass_GraphicElementar::ScreenRefreshRectangleHeight() const
{
    return Clamped32(qint64(Runtime.ScreenRefreshRectangle.Bottom) - Runtime.ScreenRefreshRectangle.Top);
}

// The three update calls pass straight through to the graphic and do nothing for an element that
// has none.
void TYClass_GraphicElementar::AddRectToUpdOld(const TIntRect& Rect) const
{
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->AddOldUpdateRect(Rect);
}

void TYClass_GraphicElementar::AddRectToUpdNew(const TIntRect& Rect) const
{
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->AddNewUpdateRect(Rect);
}

void TYClass_GraphicElementar::ClearRectUpdNew() const
{
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->ClearNewUpdateRect();
}

// ---- Feedback
// -----------------------------------------------------------------------------------------------

void TYClass_GraphicElementar::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                        int ActCorner, qint32 ByX, qint32 ByY)
{
    Q_UNUSED(FaxMode);
    const TIntRect r = DrawExtR();
    // Doubles keep edge plus drag distance free of 32-bit overflow.
    const double l = r.Left, t = r.Top, rt = r.Right, b = r.Bottom, dx = ByX, dy = ByY;
    // 0 moves the whole rectangle; 1 to 4 drag the top-left, top-right, bottom-left and
    // bottom-right corner while the opposite one stays. Dragging corner 2 of 100 to 200 by (10,
    // 20) gives left 100, top 120, right 210, bottom 200. SetPosPointRectangle uses the same
    // numbering, so change both together. Pen, brush and raster mode are the caller's.
    switch (ActCorner) {
    case 0: World.Rectangle(FaksDC, l + dx, t + dy, rt + dx, b + dy); break;
    case 1: World.Rectangle(FaksDC, l + dx, t + dy, rt, b); break;
    case 2: World.Rectangle(FaksDC, l, t + dy, rt + dx, b); break;
    case 3: World.Rectangle(FaksDC, l + dx, t, rt, b + dy); break;
    case 4: World.Rectangle(FaksDC, l, t, rt + dx, b + dy); break;
    default: break;
    }
}

void TYClass_GraphicElementar::DrawErrorFaks(TQuarvoDC& DrawDC, const TWO_System& World, TWinColor ErrorCol)
{
    TMarkStateGuard guard(DrawDC);
    DrawDC.SelectPen(TQuarvoPen::Cosmetic(PS_DOT, ErrorCol));
    // The hollow brush leaves what lies inside the frame visible.
    DrawDC.SelectBrush(TQuarvoBrush::Hollow());
    World.Rectangle(DrawDC, DrawExtR());
}

void TYClass_GraphicElementar::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // Status 0 draws the new rectangle, 2 the old one and 1 both, the old one first; any other
    // value draws nothing. The second pair of each rectangle is a size, hence the addition, made
    // in double so that it cannot overflow.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        World.Rectangle(FaksDC, p.OldNewPointX1, p.OldNewPointY1, double(p.OldNewPointX1) + p.OldNewPointX2,
                        double(p.OldNewPointY1) + p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        World.Rectangle(FaksDC, p.NewPointX1, p.NewPointY1, double(p.NewPointX1) + p.NewPointX2,
                        double(p.NewPointY1) + p.NewPointY2);
}

void TYClass_GraphicElementar::SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    SetPosPointRectangle(AMode, ActCorner, ByX, ByY);
}

namespace {

// The record's first point and size or second point from the element.
void FillPositionRecord(TYL_ObjPKoord& P, const TYClass_GraphicBasic& Basic, bool Fixed)
{
    // Overwrites the object part of the record and leaves ChangeStatus and the old and new
    // rectangles as they are. The page values and the world values both come from the element, so
    // they need no conversion here.
    P.ObjFixed = Fixed ? 1 : 0;
    P.ObjPointType = PPT_Rect;
    P.ObjPointX1 = Basic.XPos();
    P.ObjPointY1 = Basic.YPos();
    P.ObjPointX2 = Basic.XWide();
    P.ObjPointY2 = Basic.YWide();
    P.ObjPointWX1 = Basic.RXPos();
    P.ObjPointWY1 = Basic.RYPos();
    P.ObjPointWX2 = Basic.RXWide();
    P.ObjPointWY2 = Basic.RYWide();
}

void RecomputePositionWorld(TYL_ObjPKoord& P, const TYClass_GraphicPage& Page)
{
    // The positions go through the page's mapping, while the sizes are just multiplied by the
    // scale: a width of 90 at scale 2.0 gives 180.
    P.ObjPointWX1 = Page.GetWX(P.ObjPointX1);
    P.ObjPointWY1 = Page.GetWY(P.ObjPointY1);
    P.ObjPointWX2 = P.ObjPointX2 * Page.ProjectionParams()->ScaleX();
    P.ObjPointWY2 = P.ObjPointY2 * Page.ProjectionParams()->ScaleY();
}

qint32 Plus(qint32 A, qint32 B)
{
    return Clamped32(qint64(A) + B);
}

qint32 Minus(qint32 A, qint32 B)
{
    return Clamped32(qint64(A) - B);
}

}  // namespace

void TYClass_GraphicElementar::SetPosPointRectangle(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    TYClass_GraphicPage* page = GetGraphicPage();
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!page || !basic) return;
    TYL_ObjPKoord& p = page->ObjPosPoint;
    FillPositionRecord(p, *basic, IsFixed());
    // Modes other than 2 leave the plain, undragged record and ignore the corner and distances.
    if (AMode != 2) return;
    // The second pair is a size, so moving the left or top edge must change the size the opposite
    // way to hold the far edge still. Corner 1 dragged by (10, 20) turns 100, 100, 100, 100 into
    // 110, 120, 90, 80, and the far corner stays at (200, 200).
    switch (ActCorner) {
    case 0:
        p.ObjPointX1 = Plus(p.ObjPointX1, ByX);
        p.ObjPointY1 = Plus(p.ObjPointY1, ByY);
        break;
    case 1:
        p.ObjPointX1 = Plus(p.ObjPointX1, ByX);
        p.ObjPointY1 = Plus(p.ObjPointY1, ByY);
        p.ObjPointX2 = Minus(p.ObjPointX2, ByX);
        p.ObjPointY2 = Minus(p.ObjPointY2, ByY);
        break;
    case 2:
        p.ObjPointY1 = Plus(p.ObjPointY1, ByY);
        p.ObjPointX2 = Plus(p.ObjPointX2, ByX);
        p.ObjPointY2 = Minus(p.ObjPointY2, ByY);
        break;
    case 3:
        p.ObjPointX1 = Plus(p.ObjPointX1, ByX);
        p.ObjPointX2 = Minus(p.ObjPointX2, ByX);
        p.ObjPointY2 = Plus(p.ObjPointY2, ByY);
        break;
    case 4:
        p.ObjPointX2 = Plus(p.ObjPointX2, ByX);
        p.ObjPointY2 = Plus(p.ObjPointY2, ByY);
        break;
    default: break;
    }
    // The world values were copied before the drag was applied and must be worked out again from
    // the changed page values.
    RecomputePositionWorld(p, *page);
}

void TYClass_GraphicElementar::SetPosPointEllipse(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    TYClass_GraphicPage* page = GetGraphicPage();
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!page || !basic) return;
    TYL_ObjPKoord& p = page->ObjPosPoint;
    FillPositionRecord(p, *basic, IsFixed());
    if (AMode != 2) return;
    // Here ByX and ByY mean a distance for 0 but a finished size for 1 to 4, unlike in the
    // rectangle form. With corner 3 and (40, 60) the first point stays and the size becomes 40 by
    // 60, whichever corner is named.
    if (ActCorner == 0) {
        p.ObjPointX1 = Plus(p.ObjPointX1, ByX);
        p.ObjPointY1 = Plus(p.ObjPointY1, ByY);
    } else if (ActCorner >= 1 && ActCorner <= 4) {
        // The drag gives the new width and height.
        p.ObjPointX2 = ByX;
        p.ObjPointY2 = ByY;
    }
    RecomputePositionWorld(p, *page);
}
