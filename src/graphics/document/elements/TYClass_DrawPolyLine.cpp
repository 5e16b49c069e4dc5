/*
 * Draws, measures, exports and edits a polyline whose nodes lie in PolyPoints. Region, outline,
 * hatch and extent ask CurvePoints for their points and get either the nodes or a cached smooth
 * curve. SetExtention drops that cache, asks for the curve again and derives the box in Basic and
 * Runtime.ExtR from it. Scaling and drag feedback read that box, so it has to be current before
 * they run. Node edits change the list first, then call SetExtention and CalcWorldExt. Drag
 * feedback works on a temporary copy of the nodes and leaves the element as it is.
 */
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QUARVO_CLASS_IMPL(TYClass_DrawPolyLine)
QUARVO_ITEMS_IMPL(TYClass_DrawPolyLine)

namespace {

// The kind is looked up on the first call and the reference kept. The result of the lookup is
// dereferenced at once, so kind 115 has to exist by then.
const TStandardElementKind& PolyLineKind()
{
    static const TStandardElementKind& kind = *StandardElementKind(115);
    return kind;
}

// The least width and height of the box: two device pixels of the last
// world system, 2 before any.
qint32 MinExtent()
{
    const qint32 m = W2Pix();
    return m == 0 ? 2 : m;
}

constexpr TWinColor kKnotenBlue = 0xFF0000;     // RGB 0, 0, 255
constexpr TWinColor kKnotenSilver = 0xC0C0C0;   // RGB 192, 192, 192
constexpr TWinColor kStockDarkGray = 0x404040;  // the stock dark grey brush
constexpr TWinColor kCurvePointRed = 0x0000FF;  // RGB 255, 0, 0

// Converts world points to device coordinates, ready for TQuarvoDC::Polyline.
QPolygon DeviceLine(const TWO_System& World, std::initializer_list<QPoint> Points)
{
    QPolygon p;
    for (const QPoint& q : Points)
        p << QPoint(World.ConWX(q.x()), World.ConWY(q.y()));
    return p;
}

}  // namespace

// The Ident is written when item 1, Basic, has just been created; a Basic that already exists
// keeps its own.
void TYClass_DrawPolyLine::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(PolyLineKind().Kind);
}

void TYClass_DrawPolyLine::InitRuntime()
{
    inherited::InitRuntime();
    ActSelPunkt = 0;
}

// The attribute type is derived again from the points and the fill, so whatever it held before
// does not count from here on.
void TYClass_DrawPolyLine::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, PolyLineKind());
    Attributes()->AttributeType = ATTRIBUTES_GetType();
}

void TYClass_DrawPolyLine::BeforeTGStore()
{
    inherited::BeforeTGStore();
    // Values entered for an area mean nothing for a line and back.
    const qint32 type = ATTRIBUTES_GetType();
    // The type is compared here rather than at the moment the fill changes. A polygon that loses
    // its fill and gets it back between two stores therefore keeps its values, while one stored
    // without fill goes from gat_Area to gat_Line and loses them.
    if (Attributes()->AttributeType != type) {
        ATTRIBUTES_Clear();
        Attributes()->AttributeType = type;
    }
    // Has to follow the clearing above, so that Take meets the record in its final state: a record
    // that has just been emptied counts as empty in this same store.
    FSavedAttributes.Take(*this, Attributes());
}

// Undoes BeforeTGStore in reverse order: the attributes are put back first, so the inherited step
// meets the element with its Attributes in place again.
void TYClass_DrawPolyLine::AfterTGStore()
{
    FSavedAttributes.Restore(*this);
    inherited::AfterTGStore();
}

void TYClass_DrawPolyLine::InitHelp()
{
    StandardInitHelp(*this, PolyLineKind());
}

QString TYClass_DrawPolyLine::GetUserClassName() const
{
    return StandardUserClassName(*this, PolyLineKind());
}

// Counts the nodes and not the computed curve: a spline through 3 nodes shows 3, even if its curve
// has 21 points.
QString TYClass_DrawPolyLine::GetObjName() const
{
    return GetResString(PolyLineKind().NameResource) + QStringLiteral(" (") +
           QString::number(PolyPoints()->Count()) + QLatin1Char(')');
}

qint32 TYClass_DrawPolyLine::GetImageIndex() const
{
    return PolyLineKind().ImageIndex;
}

TY_Quarvo* TYClass_DrawPolyLine::TreeViewUI_DefaultClass()
{
    return SignOutLine();
}

void TYClass_DrawPolyLine::TreeViewUI_CreateChildNodes()
{
    inherited::TreeViewUI_CreateChildNodes();
    // The curve settings and (where the graphic defines attributes) the
    // attributes show below the sign outline.
    PolyCurve()->TreeViewUI_RemoveClass();
    TreeViewUI_AddChildNode(PolyCurve(), SignOutLine());
    TYClass_GraphicElementAttributes* attributes = Attributes();
    if (!attributes) return;
    // The node is taken out in either case and added again just when the graphic defines
    // attributes. Without a graphic, or without such a definition, the tree shows no attributes
    // for this element.
    attributes->TreeViewUI_RemoveClass();
    IQuarvoGraphic* graphic = GetGraphic();
    if (graphic && graphic->GetGraphicAttributes()) TreeViewUI_AddChildNode(attributes, SignOutLine());
}

// The closed state is derived and not stored, so a change of the fill alone turns a line into an
// area or back. For a smooth curve this also changes the shape, which is why Closed belongs to the
// key of the cache in CurvePoints. An element without a sign counts as open.
bool TYClass_DrawPolyLine::IsClosed() const
{
    if (PolyPoints()->Count() <= 2) return false;
    const TYClass_GraphicSign* sign = SignOutLine()->GetSign();
    if (!sign) return false;
    return sign->SignDefs()->MainSign1()->Index() != 0 || sign->Colors()->BackColor() != kWinWhite;
}

// ---- The computed curve -------------------------------------------------------------------------------

const TYClass_PolyPoints& TYClass_DrawPolyLine::CurvePoints(bool Closed) const
{
    const TQuarvoPolyCurveType type = CurrentCurveType();
    if (type == typdt_linear) return *PolyPoints();
    const qint32 quality = PolyCurve()->SplineQuality();
    // The key holds form, type and quality but not the nodes. Code that changes a node must clear
    // FCurveValid itself or call SetExtention, otherwise the old curve is still drawn. There is
    // one slot: asking for the open and the closed curve in turn computes it anew each time and
    // overwrites the list that an earlier reference points to.
    if (!FCurveValid || FCurveClosed != Closed || FCurveType != type || FCurveQuality != quality) {
        if (!FCurve) FCurve = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        FCurve->FreeAll();
        // A failed computation is remembered as well: FCurveHasPoints stays false with a valid
        // cache, and the nodes are returned without another attempt.
        FCurveHasPoints = (type == typdt_spline || type == typdt_bezier) &&
                          PolyPoints()->Spline_NeedPoly(Closed, quality, *FCurve, type);
        FCurveValid = true;
        FCurveClosed = Closed;
        FCurveType = type;
        FCurveQuality = quality;
        ++FCurveComputations;
    }
    return FCurveHasPoints ? *FCurve : *PolyPoints();
}

// ---- Geometry -----------------------------------------------------------------------------------------

void TYClass_DrawPolyLine::SetExtention()
{
    TYClass_GraphicBasic* b = GetBasic();
    if (!b) return;
    // Cleared before the curve is asked for, because the nodes may have changed since the last
    // calculation and the key would not show it.
    FCurveValid = false;
    TIntRect r;
    const TQuarvoPolyCurveType type = CurrentCurveType();
    if (type == typdt_spline || type == typdt_bezier || type == typdt_linear)
        CurvePoints(IsClosed()).CalculateExtention(r);
    // Position and size come from the drawn curve, so a spline that swings beyond its nodes gets a
    // box larger than the nodes span.
    b->SetXPos(r.Left);
    b->SetYPos(r.Top);
    b->SetXWide(Clamp32(qint64(r.Right) - r.Left));
    b->SetYWide(Clamp32(qint64(r.Bottom) - r.Top));
    // A horizontal or vertical polyline stays hit-able.
    const qint64 m = MinExtent();
    // Width and ExtR are widened differently. A vertical line at x 500 with a minimum of 2 gets
    // XWide 2, while ExtR reaches from 498 to 502, the minimum on either side of the line. XPos
    // stays at 500.
    if (b->XWide() < m) {
        b->SetXWide(qint32(m));
        r.Left = Clamp32(b->XPos() - m);
        r.Right = Clamp32(b->XPos() + m);
    }
    if (b->YWide() < m) {
        b->SetYWide(qint32(m));
        r.Top = Clamp32(b->YPos() - m);
        r.Bottom = Clamp32(b->YPos() + m);
    }
    Runtime.ExtR = r;
    // Comes last because ExtR has its final value only now; MoveKnoten reads
    // Runtime.ScreenRefreshRectangle directly after this method.
    CalculateScreenRefreshRectangle();
}

// Fills RX and RY of one node from the page's conversion of X and Y, or with 0 when the element
// has no page. Node edits call it for the single node they touch.
void TYClass_DrawPolyLine::PointWorld(TYClass_PolyPoint* P) const
{
    if (const TYClass_GraphicPage* page = GetGraphicPage()) {
        P->SetRX(page->GetWX(P->X()));
        P->SetRY(page->GetWY(P->Y()));
    } else {
        P->SetRX(0);
        P->SetRY(0);
    }
}

// The inherited part handles the element and the loop its nodes. CalcWorldExt calls the inherited
// part alone, which is enough after an edit that has already converted its one node.
void TYClass_DrawPolyLine::CalcWorldCoord()
{
    inherited::CalcWorldCoord();
    TYClass_PolyPoints* points = PolyPoints();
    for (int i = 0; i < points->Count(); ++i)
        PointWorld(points->PointAt(i));
}

// Uses the closed curve even for an element drawn open. For an open spline this asks the cache for
// another form than SetExtention did, so the curve is computed again. When no region comes out,
// the result is an empty QRegion.
QRegion TYClass_DrawPolyLine::GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                                     qint32& ShadeFactor) const
{
    // The fill region is always that of the closed curve.
    std::unique_ptr<QRegion> region = CurvePoints(true).GetDrawRegion(OutDest, World, ShadeFactor);
    return region ? *region : QRegion();
}

// Forcing closed wins if both options are set, and it also closes a line of two points, which
// IsClosed would call open.
bool TYClass_DrawPolyLine::ClosedFor(TYL_DrawFillOptions Options) const
{
    if (Options & DrawFillOption(YLDT_ForceClosePoly)) return true;
    if (Options & DrawFillOption(YLDT_ForceOpenPoly)) return false;
    return IsClosed();
}

void TYClass_DrawPolyLine::DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                                     TYL_DrawFillOptions Options)
{
    // One flag serves both the choice of the curve and the drawing. With two different values a
    // spline would be shaped for an open line and then drawn as a polygon, or the reverse.
    const bool closed = ClosedFor(Options);
    CurvePoints(closed).Draw(DrawDC, World, closed);
}

void TYClass_DrawPolyLine::DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options)
{
    // The export follows the same forced form as the device: a curve drawn
    // open on paper must not come out closed in the DXF file.
    const bool closed = ClosedFor(Options);
    GetOutLine()->GRFIO_AddPolyline(ParentClass, ElementLayer(), CurvePoints(closed), closed);
}

// The hatch takes its boundary from the closed curve, as the fill region does. Without a sign
// nothing is written.
void TYClass_DrawPolyLine::DrawObjectHatchToIO(TY_Quarvo* ParentClass)
{
    if (const TYClass_GraphicSign* sign = SignOutLine()->GetSign())
        GRFIO_AddPolylineHatch(*sign, ParentClass, ElementLayer(), CurvePoints(true));
}

bool TYClass_DrawPolyLine::CheckDraw(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     TYL_DrawOptions DrawOpt)
{
    const bool drew = inherited::CheckDraw(DrawDC, ParentClass, World, DrawOpt);
    // The handles come after the inherited drawing, so they lie on top of the element, and they
    // are left out when it drew nothing. DrawDC may be null, hence the test before it is
    // dereferenced.
    if (drew && DrawOpt.PolyKnoten && DrawDC) DrawSelKnoten(*DrawDC, World, DrawOpt);
    return drew;
}

void TYClass_DrawPolyLine::DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World, quint8 Layer)
{
    Q_UNUSED(World);
    if (!ElementList) return;
    // The layer has to be set before CreateCopy, so that the copy placed in the list carries it.
    Basic()->SetLayer(Layer);
    ElementList->Insert(CreateCopy());
}

// ---- Feedback -----------------------------------------------------------------------------------------

template <class F>
void TYClass_DrawPolyLine::DrawTransformed(TQuarvoDC& DC, const TWO_System& World, F Transform) const
{
    // The transformed nodes go into a list of their own, so neither PolyPoints nor the curve cache
    // changes during a drag. Transform is called once per node in list order; KnotenFaks counts on
    // this.
    auto copy = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    const TYClass_PolyPoints* points = PolyPoints();
    for (int i = 0; i < points->Count(); ++i) {
        const TYClass_PolyPoint* p = points->PointAt(i);
        const QPoint q = Transform(double(p->X()), double(p->Y()));
        copy->AddPoint(q.x(), q.y(), 0, 0, p->Unstetig());
    }
    // The smooth curve is computed from the moved nodes instead of moving the finished curve, so
    // the feedback shows the curve these nodes will give.
    copy->DrawExt(DC, World, CurrentCurveType(), IsClosed(), PolyCurve()->SplineQuality());
}

void TYClass_DrawPolyLine::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                    int ActCorner, qint32 ByX, qint32 ByY)
{
    Q_UNUSED(FaxMode);
    TFeedbackRasterGuard guard(FaksDC);
    // Corner 0 moves the whole element; the others scale it about the opposite edges.
    if (ActCorner == 0) {
        DrawTransformed(FaksDC, World, [&](double x, double y) {
            return QPoint(Clamp32(qint64(x) + ByX), Clamp32(qint64(y) + ByY));
        });
        return;
    }
    const TIntRect r = Runtime.ExtR;
    const double w = GetBasic()->XWide(), h = GetBasic()->YWide();
    // The size is the divisor below, so a box without width or height gives no feedback.
    if (w == 0 || h == 0) return;
    // Corners 1 and 3 drag the left edge, 1 and 2 the top edge; otherwise the right or bottom edge
    // moves. The factor is new size over old: with a width of 200 and ByX 50, a right corner gives
    // 250 / 200 = 1.25 and a left one 150 / 200 = 0.75. CornerMove uses the same formulas, and
    // both have to change together or the preview will differ from the result.
    const bool left = ActCorner == 1 || ActCorner == 3, top = ActCorner == 1 || ActCorner == 2;
    const double sx = left ? (w - ByX) / w : (w + ByX) / w;
    const double sy = top ? (h - ByY) / h : (h + ByY) / h;
    DrawTransformed(FaksDC, World, [&](double x, double y) {
        const double nx = left ? r.Right - sx * (r.Right - x) : r.Left + sx * (x - r.Left);
        const double ny = top ? r.Bottom - sy * (r.Bottom - y) : r.Top + sy * (y - r.Top);
        return QPoint(RoundEven32(nx), RoundEven32(ny));
    });
}

void TYClass_DrawPolyLine::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page || PolyPoints()->Count() == 0) return;
    const TYClass_GraphicBasic* b = GetBasic();
    if (b->XWide() == 0 || b->YWide() == 0) return;
    TFeedbackRasterGuard guard(FaksDC);
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    const TIntRect r = Runtime.ExtR;
    // X1 and Y1 are the new position, X2 and Y2 the new width and height, not a second corner.
    // With a box at 100, 50 wide, the values X1 = 120 and X2 = 100 take a node at 125 to (125 -
    // 100) * 2 + 100 + 20 = 170.
    auto at = [&](double X1, double Y1, double X2, double Y2) {
        const double dx = X1 - b->XPos(), dy = Y1 - b->YPos();
        const double fx = X2 / b->XWide(), fy = Y2 / b->YWide();
        DrawTransformed(FaksDC, World, [&](double x, double y) {
            return QPoint(RoundEven32((x - r.Left) * fx + r.Left + dx),
                          RoundEven32((y - r.Top) * fy + r.Top + dy));
        });
    };
    // Status 1 draws both the old and the new outline, 2 the old one alone and 0 the new one
    // alone.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        at(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        at(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

// ---- Moving and scaling -------------------------------------------------------------------------------

void TYClass_DrawPolyLine::MoveBy(qint32 ByX, qint32 ByY)
{
    TYClass_PolyPoints* points = PolyPoints();
    for (int i = 0; i < points->Count(); ++i) {
        TYClass_PolyPoint* p = points->PointAt(i);
        // The sum is formed in 64 bits and then limited, so a node near the end of the range stops
        // there instead of wrapping: 2147483600 + 100 becomes 2147483647.
        p->SetX(Clamp32(qint64(p->X()) + ByX));
        p->SetY(Clamp32(qint64(p->Y()) + ByY));
    }
    FCurveValid = false;
    inherited::MoveBy(ByX, ByY);
}

void TYClass_DrawPolyLine::CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX,
                                      qint32 ByY, qint32 World2)
{
    // Rectangle and size are read before the inherited call, since the nodes have to be scaled
    // against the box from before the drag. If width or height is 0 the nodes stay put, but the
    // inherited step still runs.
    const TIntRect r = Runtime.ExtR;
    const double w = GetBasic()->XWide(), h = GetBasic()->YWide();
    if (w != 0 && h != 0) {
        const bool left = ActCorner == 1 || ActCorner == 3, top = ActCorner == 1 || ActCorner == 2;
        const double sx = left ? (w - ByX) / w : (w + ByX) / w;
        const double sy = top ? (h - ByY) / h : (h + ByY) / h;
        TYClass_PolyPoints* points = PolyPoints();
        for (int i = 0; i < points->Count(); ++i) {
            TYClass_PolyPoint* p = points->PointAt(i);
            const double x = p->X(), y = p->Y();
            // The edge opposite the dragged one stays fixed. With Left 0, a width of 200 and ByX
            // 200 on a right corner, sx is 2 and a node at 100 goes to 200. Halves round to the
            // even number, so 62.5 becomes 62.
            p->SetX(RoundEven32(left ? r.Right - sx * (r.Right - x) : r.Left + sx * (x - r.Left)));
            p->SetY(RoundEven32(top ? r.Bottom - sy * (r.Bottom - y) : r.Top + sy * (y - r.Top)));
        }
        FCurveValid = false;
    }
    inherited::CornerMove(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
}

void TYClass_DrawPolyLine::ShiftKorr(int ActCorner, bool DrawNewPoly, qint32& ByX, qint32& ByY)
{
    if (ActCorner == 0) return;
    if (!DrawNewPoly) {
        inherited::ShiftKorr(ActCorner, DrawNewPoly, ByX, ByY);
        return;
    }
    const qint64 ax = std::abs(qint64(ByX)), ay = std::abs(qint64(ByY));
    const qint64 c = std::max(ax, ay);
    // While a new segment is entered, its direction becomes diagonal, horizontal or vertical. An
    // offset of (30, 12) has 36 >= 30 and 90 >= 12 and becomes (30, 30); (30, 8) has 24 < 30 and
    // becomes (30, 0); (5, 30) becomes (0, 30). The limit itself, such as (30, 10), still counts
    // as diagonal.
    if (3 * ay >= ax && 3 * ax >= ay) {
        // A value below 1 counts as negative.
        ByX = Clamp32(ByX < 1 ? -c : c);
        ByY = Clamp32(ByY < 1 ? -c : c);
    } else if (3 * ay < ax) {
        ByY = 0;
    } else {
        ByX = 0;
    }
}

void TYClass_DrawPolyLine::ScaleToNewGroupSize(const TIntRect& ANewRect)
{
    TIntRect g;
    if (GroupINFO_ExtRectangle(g)) {
        const qint64 gw = qint64(g.Right) - g.Left, gh = qint64(g.Bottom) - g.Top;
        // An old group without width or height gives no scale: the points stay.
        if (gw != 0 && gh != 0) {
            const double fx = double(qint64(ANewRect.Right) - ANewRect.Left) / double(gw);
            const double fy = double(qint64(ANewRect.Bottom) - ANewRect.Top) / double(gh);
            TYClass_PolyPoints* points = PolyPoints();
            for (int i = 0; i < points->Count(); ++i) {
                TYClass_PolyPoint* p = points->PointAt(i);
                // Maps the node from the old group rectangle to the new one. For a group from 0 to
                // 200 that becomes 100 to 500, fx is 2 and a node at 50 goes to 2 * 50 + 100 =
                // 200.
                p->SetX(Clamp32(qint64(RoundEven32(fx * (qint64(p->X()) - g.Left))) + ANewRect.Left));
                p->SetY(Clamp32(qint64(RoundEven32(fy * (qint64(p->Y()) - g.Top))) + ANewRect.Top));
            }
            FCurveValid = false;
        }
    }
    inherited::ScaleToNewGroupSize(ANewRect);
    // Follows the inherited call so that the box finally comes from the scaled nodes. It also runs
    // when there was no group rectangle and the nodes were left alone.
    SetExtention();
    CalcWorldCoord();
}

// A node qualifies when it lies within the tolerance on both axes, so the catch area is a square;
// among those the distance decides. SPoint is left untouched when the result is false. Points of
// the computed curve do not count, just the nodes.
bool TYClass_DrawPolyLine::SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const
{
    Q_UNUSED(ThePage);
    const qint64 t = GraphicEditorOptions().SnapTolerance;
    bool found = false;
    double best = 0;
    const TYClass_PolyPoints* points = PolyPoints();
    for (int i = 0; i < points->Count(); ++i) {
        const QPoint p = points->PointAt(i)->Point();
        if (std::abs(qint64(p.x()) - MousePnt.x()) > t || std::abs(qint64(p.y()) - MousePnt.y()) > t)
            continue;
        const double d = PointDistance(p, MousePnt);
        // Of equally near nodes the later one wins.
        if (!found || d <= best) {
            best = d;
            SPoint = p;
            found = true;
        }
    }
    return found;
}

// ---- Node editing -------------------------------------------------------------------------------------

bool TYClass_DrawPolyLine::GetPoint(int Ind, QPoint& P) const
{
    if (Ind < 0 || Ind >= PolyPoints()->Count()) return false;
    P = PolyPoints()->PointAt(Ind)->Point();
    return true;
}

void TYClass_DrawPolyLine::FoundSelKnoten(QPoint& MousePnt, const TWO_System& World)
{
    ActSelPunkt = 0;
    // MarkerWide is a size in pixels, as DrawSelKnoten uses it, and the world scale turns it into
    // the units of the nodes. The scale may be negative for an axis that runs the other way, hence
    // the absolute value.
    const qint64 hx = std::llround(GraphicEditorOptions().MarkerWide * std::abs(World.WorldXS));
    const qint64 hy = std::llround(GraphicEditorOptions().MarkerWide * std::abs(World.WorldYS));
    const TYClass_PolyPoints* points = PolyPoints();
    for (int i = 0; i < points->Count(); ++i) {
        const QPoint p = points->PointAt(i)->Point();
        if (std::abs(qint64(p.x()) - MousePnt.x()) <= hx && std::abs(qint64(p.y()) - MousePnt.y()) <= hy) {
            // The first node hit wins, unlike in SnapPoint, and MousePnt is set exactly onto it.
            // Without a hit the selection is 0 and MousePnt is unchanged.
            ActSelPunkt = i + 1;
            MousePnt = p;
            return;
        }
    }
}

void TYClass_DrawPolyLine::MoveKnoten(qint32 ByX, qint32 ByY)
{
    // The selection counts from 1 and is a public field that can hold a number outside the list,
    // so it is checked here before it is used as an index.
    if (ActSelPunkt < 1 || ActSelPunkt > PolyPoints()->Count()) return;
    TYClass_PolyPoint* p = PolyPoints()->PointAt(ActSelPunkt - 1);
    p->SetX(Clamp32(qint64(p->X()) + ByX));
    p->SetY(Clamp32(qint64(p->Y()) + ByY));
    PointWorld(p);
    SetExtention();
    // Has to come after SetExtention, so that the rectangle passed on covers the element with the
    // moved node.
    AddRectToUpdNew(Runtime.ScreenRefreshRectangle);
    CalcWorldExt();
}

void TYClass_DrawPolyLine::InsertKnoten(QPoint MousePnt, TIntRect& UpdateRect)
{
    TYClass_PolyPoints* points = PolyPoints();
    if (points->Count() < 2) return;
    TIntRect g;
    // A click outside the group's rectangle adds nothing, since the new node would lie outside the
    // group. UpdateRect is not written in that case, nor when there are fewer than two nodes.
    if (GroupINFO_ExtRectangle(g) &&
        (MousePnt.x() < g.Left || MousePnt.x() > g.Right || MousePnt.y() < g.Top || MousePnt.y() > g.Bottom))
        return;
    // The old extent is kept before SetExtention replaces it; the rectangle returned is the union
    // of both, which covers the old outline as well as the new one.
    UpdateRect = Runtime.ExtR;
    const qint32 idx = points->FindBestAddPolyPoint(MousePnt.x(), MousePnt.y());
    TYClass_PolyPoint* p = points->AddPointAt(idx, MousePnt.x(), MousePnt.y(), 0, 0, false);
    PointWorld(p);
    // idx counts from 0 and the selection from 1: a node inserted between the first and second
    // gets idx 1 and is selected as 2.
    ActSelPunkt = idx + 1;
    SetExtention();
    const TIntRect r = Runtime.ExtR;
    UpdateRect = {std::min(UpdateRect.Left, r.Left), std::min(UpdateRect.Top, r.Top),
                  std::max(UpdateRect.Right, r.Right), std::max(UpdateRect.Bottom, r.Bottom)};
    CalcWorldExt();
}

void TYClass_DrawPolyLine::DeleteActKnoten(TIntRect& UpdateRect)
{
    TYClass_PolyPoints* points = PolyPoints();
    // Two nodes are the least that remain; a request at that count is ignored and leaves
    // UpdateRect as it was.
    if (ActSelPunkt < 1 || ActSelPunkt > points->Count() || points->Count() <= 2) return;
    UpdateRect = Runtime.ExtR;
    points->AtFree(ActSelPunkt - 1);
    points->SetSortIDsByOrder();
    // The number stays where it is and so names the node that followed the deleted one. If the
    // last was deleted, it steps back: with node 3 of 3 gone, the selection becomes 2.
    if (ActSelPunkt > points->Count()) --ActSelPunkt;
    SetExtention();
    const TIntRect r = Runtime.ExtR;
    UpdateRect = {std::min(UpdateRect.Left, r.Left), std::min(UpdateRect.Top, r.Top),
                  std::max(UpdateRect.Right, r.Right), std::max(UpdateRect.Bottom, r.Bottom)};
    CalcWorldExt();
}

void TYClass_DrawPolyLine::KorrPolyEdit(qint32& ByX, qint32& ByY) const
{
    BasicByXByY(0, ByX, ByY);
    if (ByX == 0 && ByY == 0) return;
    if (ActSelPunkt < 1 || ActSelPunkt > PolyPoints()->Count()) return;
    TIntRect g;
    if (!GroupINFO_ExtRectangle(g)) return;
    // The dragged node stays inside its group.
    const QPoint p = PolyPoints()->PointAt(ActSelPunkt - 1)->Point();
    // Runs after BasicByXByY, so the group's limit has the last word. A node at 90 in a group that
    // ends at 100 gets ByX 30 cut to 10. The inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    ByX = Clamp32(std::clamp<qint64>(qint64(p.x()) + ByX, g.Left, std::max(g.Left, g.Right)) - p.x());
    ByY = Clamp32(std::clamp<qint64>(qint64(p.y()) + ByY, g.Top, std::max(g.Top, g.Bottom)) - p.y());
}

void TYClass_DrawPolyLine::KnotenFaks(TQuarvoDC& FaksDC, const TWO_System& World, qint32 ByX, qint32 ByY)
{
    const TYClass_PolyPoints* points = PolyPoints();
    const int n = points->Count();
    if (ActSelPunkt < 1 || n == 0) return;
    TFeedbackRasterGuard guard(FaksDC);
    auto moved = [&](QPoint p) { return QPoint(Clamp32(qint64(p.x()) + ByX), Clamp32(qint64(p.y()) + ByY)); };
    const int sel = ActSelPunkt - 1;
    // Moving one node can bend a smooth curve beyond its neighbouring segments, so the whole
    // outline is drawn. For straight lines the segments that meet at the node are enough.
    if (CurrentCurveType() != typdt_linear) {
        if (sel >= n) return;
        // The counter i finds the selected node by its place in the calling order. DrawTransformed
        // takes the lambda by value and calls it once per node, so the count starts at 0 on each
        // call.
        DrawTransformed(FaksDC, World, [&, i = 0](double x, double y) mutable {
            const QPoint p{qint32(x), qint32(y)};
            return i++ == sel ? moved(p) : p;
        });
        return;
    }
    if (sel >= n) {
        // A point being added behind the last one.
        const QPoint last = points->PointAt(n - 1)->Point();
        FaksDC.Polyline(DeviceLine(World, {moved(last), last}));
        return;
    }
    const QPoint p = moved(points->PointAt(sel)->Point());
    if (n == 1) return;
    // The first and last node have one neighbour to connect to, an inner one has two.
    if (sel == n - 1)
        FaksDC.Polyline(DeviceLine(World, {p, points->PointAt(sel - 1)->Point()}));
    else if (sel == 0)
        FaksDC.Polyline(DeviceLine(World, {p, points->PointAt(1)->Point()}));
    else
        FaksDC.Polyline(
            DeviceLine(World, {points->PointAt(sel - 1)->Point(), p, points->PointAt(sel + 1)->Point()}));
}

void TYClass_DrawPolyLine::DrawSelKnoten(TQuarvoDC& DrawDC, const TWO_System& World,
                                         const TYL_DrawOptions& DrawOpt)
{
    // Raster mode, pen and brush are changed below, and RestoreDC returns them to the caller at
    // the end.
    const int level = DrawDC.SaveDC();
    // With NOTXOR, drawing the same shape a second time at the same place brings the former pixels
    // back.
    DrawDC.SetROP2(R2_NOTXORPEN);
    DrawDC.SelectBrush(TQuarvoBrush::Solid(kStockDarkGray));
    const TQuarvoPen pen = TQuarvoPen::Cosmetic(PS_SOLID, DrawOpt.PolyKnoten ? kKnotenBlue : kKnotenSilver);
    DrawDC.SelectPen(pen);
    const qint32 h = GraphicEditorOptions().MarkerWide;
    const TYClass_PolyPoints* points = PolyPoints();
    for (int i = 0; i < points->Count(); ++i) {
        const TYClass_PolyPoint* p = points->PointAt(i);
        const qint32 x = World.ConWX(p->X()), y = World.ConWY(p->Y());
        const bool selected = i + 1 == ActSelPunkt;
        if (selected) {
            DrawDC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
            // The selected node shows its Unstetig flag: hollow when set, filled black when not.
            DrawDC.SelectBrush(p->Unstetig() ? TQuarvoBrush::Hollow() : TQuarvoBrush::Solid(kWinBlack));
        }
        DrawDC.Rectangle(x - h, y - h, x + h, y + h);
        if (selected) {
            DrawDC.SelectPen(pen);
            DrawDC.SelectBrush(TQuarvoBrush::Solid(kStockDarkGray));
        }
    }
    if (CurrentCurveType() != typdt_linear) {
        DrawDC.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kCurvePointRed));
        DrawDC.SelectBrush(TQuarvoBrush::Solid(kCurvePointRed));
        const TYClass_PolyPoints& curve = CurvePoints(IsClosed());
        // CurvePoints returns the node list itself when no curve comes out; comparing the
        // addresses detects that, and no red points are drawn.
        if (&curve != points)
            for (int i = 0; i < curve.Count(); ++i) {
                const TYClass_PolyPoint* c = curve.PointAt(i);
                // A curve point that falls on a node is skipped, since in NOTXOR mode its mark
                // would partly cancel the handle already drawn there.
                if (points->HasPoint(c->X(), c->Y())) continue;
                const qint32 x = World.ConWX(c->X()), y = World.ConWY(c->Y());
                // GDI leaves out the right and bottom edge, so -2 to +3 gives a square of five
                // pixels centred on the point.
                DrawDC.Rectangle(x - 2, y - 2, x + 3, y + 3);
            }
    }
    DrawDC.RestoreDC(level);
}

void TYClass_DrawPolyLine::DrawNewTeil(TQuarvoDC& DrawDC, const TWO_System& World) const
{
    const TYClass_PolyPoints* points = PolyPoints();
    const int n = points->Count();
    if (n < 2) return;
    // Draws the last segment alone, as a straight line whatever the curve type is.
    DrawDC.Polyline(DeviceLine(World, {points->PointAt(n - 2)->Point(), points->PointAt(n - 1)->Point()}));
}

void TYClass_DrawPolyLine::CheckSplinePoints(const TYClass_PolyCurve* Curve)
{
    if (!Curve) return;
    const TQuarvoPolyCurveType type = Curve->PolyCurveType();
    if (type != typdt_spline && type != typdt_bezier) return;
    // The curve goes into a list of its own because it is computed from the nodes it will replace.
    // If the computation fails, the nodes are still untouched.
    auto curve = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    if (!PolyPoints()->Spline_NeedPoly(IsClosed(), Curve->SplineQuality(), *curve, type)) return;
    TYClass_PolyPoints* points = PolyPoints();
    points->FreeAll();
    for (int i = 0; i < curve->Count(); ++i) {
        const TYClass_PolyPoint* c = curve->PointAt(i);
        points->AddPoint(c->X(), c->Y(), c->RX(), c->RY(), c->Unstetig());
    }
    FCurveValid = false;
    // After the exchange a number would name another point than before: 3 nodes at quality 10
    // become 2 * 10 + 1 = 21 points. The selection is therefore dropped.
    ActSelPunkt = 0;
}
