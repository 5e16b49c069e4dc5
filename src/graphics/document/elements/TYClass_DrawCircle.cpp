/*
 * Draws, exports, drags and rescales circles and ellipses, both stored by their centre point. A
 * circle keeps its radius in XWide, while an ellipse keeps its full width and height in XWide and
 * YWide, so the same field must not be read alike in the two classes. SetExtention turns these
 * values into the bounding box in Runtime.ExtR and has to follow a change of them. In a circle's
 * corner drag, CheckByXByY replaces the mouse offset by the new radius, and DrawFaks, SetPosPoint
 * and CornerMove then expect that radius in ByX.
 */
#include "graphics/document/elements/TYClass_DrawCircle.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QUARVO_CLASS_IMPL(TYClass_DrawCircle)
QUARVO_ITEMS_IMPL(TYClass_DrawCircle)
QUARVO_CLASS_IMPL(TYClass_DrawEllipse)
QUARVO_ITEMS_IMPL(TYClass_DrawEllipse)

Q_LOGGING_CATEGORY(lcQuarvoShapeRegion, "quarvo.graphics.shapes")

namespace {

// The retry of a region that cannot be made ends here.
constexpr qint32 kMaxShadeFactor = 64;

// The lookup runs once, on the first call, and the reference is kept from then on. The table must
// therefore hold an entry for 161 that stays in place.
const TStandardElementKind& CircleKind()
{
    static const TStandardElementKind& kind = *StandardElementKind(161);
    return kind;
}

const TStandardElementKind& EllipseKind()
{
    static const TStandardElementKind& kind = *StandardElementKind(146);
    return kind;
}

// Right and Bottom are exclusive: 10 to 30 gives a width of 20 and covers the pixels 10 to 29. The
// differences are taken in 64 bits and clamped afterwards, so far apart edges cannot overflow. A
// box without area gives an empty region.
QRegion EllipseRegion(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    if (Right <= Left || Bottom <= Top) return QRegion();
    return QRegion(QRect(Clamp32(Left), Clamp32(Top), Clamp32(Right - Left), Clamp32(Bottom - Top)),
                   QRegion::Ellipse);
}

// Exports the outline only: neither shape writes a fill.
bool ExportOutlineOnly(TYClass_GraphicElementar& Element, TY_Quarvo* ParentClass)
{
    // False means that there is no export target, and the DrawToDevice methods then draw on the
    // device instead.
    if (!ParentClass) return false;
    const TYClass_Line* line = Element.GetOutLine();
    // The box is renewed before the outline is written, because the ellipse exports its box and
    // not its centre and size.
    Element.SetExtention();
    // An outline of style 0 writes nothing, yet the result is still true, so an export does not
    // fall back to device drawing.
    if (line && line->Style() != 0) Element.DrawObjectContureToIO(ParentClass, DrawFillOption(YLDT_OutLine));
    return true;
}

}  // namespace

// The halves are whole numbers, so an odd size loses one unit: centre 100 and width 101 give a
// half of 50 and a box from 50 to 150.
TIntRect CentredExtent(const TYClass_GraphicBasic& Basic)
{
    const qint64 x = Basic.XPos(), y = Basic.YPos(), hw = Basic.XWide() / 2, hh = Basic.YWide() / 2;
    return {Clamp32(x - hw), Clamp32(y - hh), Clamp32(x + hw), Clamp32(y + hh)};
}

// For printer and HTML the region is in page units divided by ShadeFactor, and the caller needs
// that factor to read it. For other targets it is in the converted coordinates of World, and the
// factor stays 1.
QRegion EllipticContureRegion(const TIntRect& Box, TYL_DestType OutDest, const TWO_System& World,
                              qint32& ShadeFactor)
{
    ShadeFactor = 1;
    if (OutDest == YLDT_Printer || OutDest == YLDT_HTML) {
        UpdateShadeFactorRect(Box, ShadeFactor);
        // A box without area would fail at every factor, so it leaves before the retries and the
        // warning.
        if (Box.Right <= Box.Left || Box.Bottom <= Box.Top) return QRegion();
        // Starts at the factor UpdateShadeFactorRect left and shrinks the box until a region can
        // be made. At factor 4 a box from 1000 to 3000 becomes 250 to 750.
        for (; ShadeFactor <= kMaxShadeFactor; ++ShadeFactor) {
            const QRegion region = EllipseRegion(Box.Left / ShadeFactor, Box.Top / ShadeFactor,
                                                 Box.Right / ShadeFactor, Box.Bottom / ShadeFactor);
            if (!region.isEmpty()) return region;
        }
        // The loop ends one past the limit, so the factor is brought back to a value within it.
        ShadeFactor = kMaxShadeFactor;
        qCWarning(lcQuarvoShapeRegion) << "no fill region for the shape" << Box.Left << Box.Top << Box.Right
                                       << Box.Bottom << "- drawn without fill";
        return QRegion();
    }
    // The added 1 offsets the exclusive right and bottom edges of EllipseRegion: converted edges
    // 10 and 30 cover the pixels 10 to 30. It is added in 64 bits so that it cannot overflow.
    return EllipseRegion(World.ConWX(Box.Left), World.ConWY(Box.Top), qint64(World.ConWX(Box.Right)) + 1,
                         qint64(World.ConWY(Box.Bottom)) + 1);
}

// ---- Circle -----------------------------------------------------------------------------------------

void TYClass_DrawCircle::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(CircleKind().Kind);
}

void TYClass_DrawCircle::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, CircleKind());
}

void TYClass_DrawCircle::InitHelp()
{
    StandardInitHelp(*this, CircleKind());
}

QString TYClass_DrawCircle::GetUserClassName() const
{
    return StandardUserClassName(*this, CircleKind());
}

QString TYClass_DrawCircle::GetObjName() const
{
    return GetResString(CircleKind().NameResource);
}

qint32 TYClass_DrawCircle::GetImageIndex() const
{
    return CircleKind().ImageIndex;
}

TY_Quarvo* TYClass_DrawCircle::TreeViewUI_DefaultClass()
{
    return SignOutLine()->GetSign() ? SignOutLine()->GetSign()->SignDefs() : nullptr;
}

// The radius is stored first because SetExtention computes the box from it.
void TYClass_DrawCircle::SetRadius(qint32 Value)
{
    Basic()->SetXWide(Value);
    SetExtention();
    CalcWorldCoord();
}

void TYClass_DrawCircle::SetExtention()
{
    const TYClass_GraphicBasic* b = GetBasic();
    if (!b) return;
    // XWide is the radius and is not halved: centre (500, 400) with radius 120 gives the box 380,
    // 280, 620, 520.
    const qint64 x = b->XPos(), y = b->YPos(), r = b->XWide();
    Runtime.ExtR = {Clamp32(x - r), Clamp32(y - r), Clamp32(x + r), Clamp32(y + r)};
    CalculateScreenRefreshRectangle();
}

void TYClass_DrawCircle::GetMinXY(qint32& MinX, qint32& MinY) const
{
    const qint32 m = MinRadius();
    // The minimum size is the diameter, so a minimum radius of 50 gives 100. The marker -1, no
    // minimum, is passed on as it is, since doubling would turn it into -2.
    MinX = MinY = m == -1 ? -1 : Clamp32(2 * qint64(m));
}

QRegion TYClass_DrawCircle::GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                                   qint32& ShadeFactor) const
{
    return EllipticContureRegion(DrawExtR(), OutDest, World, ShadeFactor);
}

void TYClass_DrawCircle::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      TYL_DrawOptions DrawOpt)
{
    if (!ExportOutlineOnly(*this, ParentClass)) inherited::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

void TYClass_DrawCircle::DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                                   TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    // The conversion to double comes before abs, because the lowest qint32 has no positive
    // counterpart in 32 bits.
    World.Circle(DrawDC, Basic()->XPos(), Basic()->YPos(), std::abs(double(Radius())));
}

void TYClass_DrawCircle::DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    GetOutLine()->GRFIO_AddCircle(ParentClass, ElementLayer(), Basic()->XPos(), Basic()->YPos(),
                                  std::abs(double(Radius())));
}

void TYClass_DrawCircle::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                  int ActCorner, qint32 ByX, qint32 ByY)
{
    Q_UNUSED(FaxMode);
    TFeedbackRasterGuard guard(FaksDC);
    const double x = Basic()->XPos(), y = Basic()->YPos();
    // For corner 0, ByX and ByY are offsets of the centre. For corners 1 to 4 the centre stays and
    // ByX is the whole new radius.
    if (ActCorner == 0)
        World.Circle(FaksDC, x + ByX, y + ByY, std::abs(double(Radius())));
    else if (ActCorner >= 1 && ActCorner <= 4)
        World.Circle(FaksDC, x, y, std::abs(double(ByX)));
}

void TYClass_DrawCircle::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    TFeedbackRasterGuard guard(FaksDC);
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // Status 2 draws only the old circle, 0 only the new one, and 1 both. The X2 fields carry the
    // radius.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        World.Circle(FaksDC, p.OldNewPointX1, p.OldNewPointY1, std::abs(double(p.OldNewPointX2)));
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        World.Circle(FaksDC, p.NewPointX1, p.NewPointY1, std::abs(double(p.NewPointX2)));
}

void TYClass_DrawCircle::SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY)
{
    TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    const TYClass_GraphicBasic* b = Basic();
    TYL_ObjPKoord& p = page->ObjPosPoint;
    p.ObjFixed = IsFixed() ? 1 : 0;
    p.ObjPointType = PPT_Circ;
    p.ObjPointX1 = b->XPos();
    p.ObjPointY1 = b->YPos();
    p.ObjPointX2 = Radius();
    p.ObjPointY2 = 0;
    p.ObjPointWX1 = b->RXPos();
    p.ObjPointWY1 = b->RYPos();
    p.ObjPointWX2 = RRadius();
    // Only mode 2 applies the pending drag; other modes report the stored position. A move adds
    // its offset, while a corner replaces the radius.
    if (AMode == 2) {
        if (ActCorner == 0) {
            p.ObjPointX1 = Clamp32(qint64(p.ObjPointX1) + ByX);
            p.ObjPointY1 = Clamp32(qint64(p.ObjPointY1) + ByY);
        } else if (ActCorner >= 1 && ActCorner <= 4) {
            p.ObjPointX2 = ByX;
        }
    }
    // Computed after the drag is applied, so that the W values belong to the same position and
    // radius as the page values. With ScaleX 0.5 a radius of 200 gives 100.
    p.ObjPointWX1 = page->GetWX(p.ObjPointX1);
    p.ObjPointWY1 = page->GetWY(p.ObjPointY1);
    p.ObjPointWX2 = page->ProjectionParams()->ScaleX() * p.ObjPointX2;
}

// ByX and ByY come in as mouse offsets. For corner 0 they go out as permitted offsets, for other
// corners both go out as the new radius.
void TYClass_DrawCircle::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2,
                                     qint32& ByX, qint32& ByY)
{
    Q_UNUSED(DrawNewPoly);
    Q_UNUSED(ShiftPressed);
    const TYClass_GraphicBasic* b = Basic();
    const qint64 x = b->XPos(), y = b->YPos(), radius = b->XWide();
    TIntRect g;
    const bool inGroup = GroupINFO_ExtRectangle(g);
    if (ActCorner == 0) {
        if (IsFixed()) ByX = ByY = 0;
        if (!CanMoveH()) ByX = 0;
        if (!CanMoveV()) ByY = 0;
        // In a group the centre may come no nearer to a side than the radius. With a group from 0
        // to 1000, radius 100 and x 500, an offset of 600 is cut to 400.
        if ((ByX == 0 && ByY == 0) || !inGroup) return;
        // The whole circle stays inside the group.
        ByX = Clamp32(std::clamp<qint64>(x + ByX, qint64(g.Left) + radius,
                                         std::max(qint64(g.Left) + radius, qint64(g.Right) - radius)) -
                      x);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. A circle too large for the group is then set against its top, as it is
        // against the left side above.
        ByY = Clamp32(std::clamp<qint64>(y + ByY, qint64(g.Top) + radius,
                                         std::max(qint64(g.Top) + radius, qint64(g.Bottom) - radius)) -
                      y);
        return;
    }
    // A circle that may not be scaled reports its present radius. Zero would not mean "no change"
    // here, since the value is taken as a radius.
    if (IsFixed() || (!CanScaleH() && !CanScaleV())) {
        ByX = ByY = Clamp32(radius);
        return;
    }
    // Dragging outwards enlarges the circle on either side. With radius 100 and ByX -30, a left
    // corner gives 130 and a right one 70.
    const bool rightSide = ActCorner == 2 || ActCorner == 4;
    qint64 r = rightSide ? radius + ByX : radius - ByX;
    if (inGroup) {
        // The centre stays put, so the nearest group side limits the radius. The minimum radius is
        // applied only outside a group.
        const qint64 room = std::min({x - g.Left, qint64(g.Right) - x, y - g.Top, qint64(g.Bottom) - y});
        r = std::min(r, room);
    } else if (MinRadius() != -1) {
        r = std::max<qint64>(r, MinRadius());
    }
    // Applied last, so World2 is the lower bound even where the group leaves less room.
    r = std::max<qint64>(r, World2);
    ByX = ByY = Clamp32(r);
}

void TYClass_DrawCircle::CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX,
                                    qint32 ByY, qint32 World2)
{
    Q_UNUSED(ActCorner);
    Q_UNUSED(CtrlPressed);
    Q_UNUSED(ByY);
    Q_UNUSED(World2);
    TYClass_GraphicBasic* b = Basic();
    // ByX is the radius CheckByXByY produced, not an offset.
    b->SetXWide(ByX);
    if (const TYClass_GraphicPage* page = GetGraphicPage())
        b->SetRXWide(page->ProjectionParams()->ScaleX() * b->XWide());
    // The old screen area is noted before the recalculation below can replace the rectangle.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    CalcDraw(CalcDC);
    CalcWorldCoord();
}

// The scale is the new rectangle against the one GroupINFO_ExtRectangle still reports, so the
// group must not have taken its new size yet. With a group from 0 to 100 going to 200 to 400, a
// centre at 30 moves to 2 * 30 + 200 = 260.
void TYClass_DrawCircle::ScaleToNewGroupSize(const TIntRect& ANewRect)
{
    TYClass_GraphicBasic* b = Basic();
    TIntRect g;
    if (!GroupINFO_ExtRectangle(g)) return;
    const qint64 gw = qint64(g.Right) - g.Left, gh = qint64(g.Bottom) - g.Top;
    if (gw == 0 || gh == 0) return;
    const double fx = double(qint64(ANewRect.Right) - ANewRect.Left) / double(gw);
    const double fy = double(qint64(ANewRect.Bottom) - ANewRect.Top) / double(gh);
    b->SetXPos(Clamp32(qint64(RoundEven32(fx * (qint64(b->XPos()) - g.Left))) + ANewRect.Left));
    b->SetYPos(Clamp32(qint64(RoundEven32(fy * (qint64(b->YPos()) - g.Top))) + ANewRect.Top));
    // The smaller factor keeps the shape a circle that fits both directions: factors 2 and 0.5
    // turn radius 100 into 50. The absolute values keep a mirrored group from changing the sign of
    // the radius.
    b->SetXWide(RoundEven32(b->XWide() * std::min(std::abs(fx), std::abs(fy))));
    SetExtention();
    CalcWorldCoord();
}

// ---- Ellipse ----------------------------------------------------------------------------------------

void TYClass_DrawEllipse::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(EllipseKind().Kind);
}

void TYClass_DrawEllipse::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, EllipseKind());
}

void TYClass_DrawEllipse::InitHelp()
{
    StandardInitHelp(*this, EllipseKind());
}

QString TYClass_DrawEllipse::GetUserClassName() const
{
    return StandardUserClassName(*this, EllipseKind());
}

QString TYClass_DrawEllipse::GetObjName() const
{
    return GetResString(EllipseKind().NameResource);
}

qint32 TYClass_DrawEllipse::GetImageIndex() const
{
    return EllipseKind().ImageIndex;
}

TY_Quarvo* TYClass_DrawEllipse::TreeViewUI_DefaultClass()
{
    return SignOutLine()->GetSign() ? SignOutLine()->GetSign()->SignDefs() : nullptr;
}

void TYClass_DrawEllipse::SetExtention()
{
    const TYClass_GraphicBasic* b = GetBasic();
    if (!b) return;
    Runtime.ExtR = CentredExtent(*b);
    CalculateScreenRefreshRectangle();
}

QRegion TYClass_DrawEllipse::GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                                    qint32& ShadeFactor) const
{
    return EllipticContureRegion(DrawExtR(), OutDest, World, ShadeFactor);
}

void TYClass_DrawEllipse::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                       TYL_DrawOptions DrawOpt)
{
    if (!ExportOutlineOnly(*this, ParentClass)) inherited::DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
}

void TYClass_DrawEllipse::DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                                    TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    const TIntRect r = DrawExtR();
    World.Ellipse(DrawDC, r.Left, r.Top, r.Right, r.Bottom);
}

void TYClass_DrawEllipse::DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options)
{
    Q_UNUSED(Options);
    const TIntRect r = DrawExtR();
    GetOutLine()->GRFIO_AddEllipse(ParentClass, ElementLayer(), r.Left, r.Top, r.Right, r.Bottom);
}

void TYClass_DrawEllipse::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                   int ActCorner, qint32 ByX, qint32 ByY)
{
    Q_UNUSED(FaxMode);
    TFeedbackRasterGuard guard(FaksDC);
    const TIntRect r = DrawExtR();
    const double x = Basic()->XPos(), y = Basic()->YPos();
    if (ActCorner == 0) {
        World.Ellipse(FaksDC, double(r.Left) + ByX, double(r.Top) + ByY, double(r.Right) + ByX,
                      double(r.Bottom) + ByY);
    } else if (ActCorner >= 1 && ActCorner <= 4) {
        // Here ByX and ByY are the new full width and height. The whole-number halving matches
        // CentredExtent, so 101 gives 50 in the feedback as well.
        const double hw = std::abs(ByX) / 2, hh = std::abs(ByY) / 2;
        World.Ellipse(FaksDC, x - hw, y - hh, x + hw, y + hh);
    }
}

void TYClass_DrawEllipse::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    TFeedbackRasterGuard guard(FaksDC);
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // Halving before abs keeps even the lowest qint32 in range, and a negative size gives the same
    // ellipse as its positive counterpart.
    auto shape = [&](qint32 X, qint32 Y, qint32 W, qint32 H) {
        const double hw = std::abs(W / 2), hh = std::abs(H / 2);
        World.Ellipse(FaksDC, X - hw, Y - hh, X + hw, Y + hh);
    };
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        shape(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        shape(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}
