/*
 * Places a symbol in a box centred on its position and leaves the drawing to the sign registry,
 * which writes either to a device or into an export block. Dragging shows plain rectangles around
 * the same centre instead of the symbol. Fill and outline are reached through the symbol, not
 * through the element. The drawing box is computed from Basic on each call, while the stored
 * extent changes only when SetExtention runs.
 */
#include "graphics/document/elements/TYClass_DrawSymbol.h"

#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DrawSymbol)
QUARVO_ITEMS_IMPL(TYClass_DrawSymbol)

namespace {

const TStandardElementKind& SymbolKind()
{
    static const TStandardElementKind& kind = *StandardElementKind(145);
    return kind;
}

}  // namespace

void TYClass_DrawSymbol::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) Basic()->SetIdent(SymbolKind().Kind);
}

void TYClass_DrawSymbol::InitRuntime()
{
    inherited::InitRuntime();
    // These offsets are not in the item list, so they are not saved and start at zero.
    SitePlanSceneOffsetX = SitePlanSceneOffsetY = 0;
}

void TYClass_DrawSymbol::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    StandardSetKind(*this, SymbolKind());
}

void TYClass_DrawSymbol::InitHelp()
{
    StandardInitHelp(*this, SymbolKind());
}

QString TYClass_DrawSymbol::GetUserClassName() const
{
    return StandardUserClassName(*this, SymbolKind());
}

QString TYClass_DrawSymbol::GetObjName() const
{
    return GetResString(SymbolKind().NameResource);
}

qint32 TYClass_DrawSymbol::GetImageIndex() const
{
    return SymbolKind().ImageIndex;
}

TY_Quarvo* TYClass_DrawSymbol::TreeViewUI_DefaultClass()
{
    return Symbol()->SymbolDefs();
}

TYClass_Line* TYClass_DrawSymbol::GetOutLine() const
{
    return Symbol()->SignOutLine()->GetOutLine();
}

void TYClass_DrawSymbol::SetExtention()
{
    const TYClass_GraphicBasic* b = GetBasic();
    // Without a Basic there is no position to work from, and the previous extent stays.
    if (!b) return;
    Runtime.ExtR = CentredExtent(*b);
    CalculateScreenRefreshRectangle();
}

TIntRect TYClass_DrawSymbol::SymbolBox() const
{
    const TYClass_GraphicBasic* b = Basic();
    // Only the left and top edges use the halved size; right and bottom add the full size, so an
    // odd width is not shortened. Position 100 with width 5 gives 98 to 103. The sums run in 64
    // bits and are clamped at the end.
    const qint64 left = qint64(b->XPos()) - b->XWide() / 2, top = qint64(b->YPos()) - b->YWide() / 2;
    return {Clamp32(left), Clamp32(top), Clamp32(left + b->XWide()), Clamp32(top + b->YWide())};
}

void TYClass_DrawSymbol::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      TYL_DrawOptions DrawOpt)
{
    Q_UNUSED(DrawOpt);
    TSGN_SgnReg* registry = QuarvoSgnReg();
    if (!registry) return;
    // Every symbol element is a block of its own in the export.
    TY_Quarvo* target = ParentClass ? CheckExportBlock(ParentClass, QString()) : nullptr;
    // When no block is returned nothing is drawn, rather than falling back to the device.
    if (ParentClass && !target) return;
    const TIntRect box = SymbolBox();
    // Just one target is passed on, and the export block wins over the device. Mind the argument
    // order: height before width, top before left.
    registry->DrawSymbolToWorld(target ? nullptr : DrawDC, target, box.Bottom - box.Top, box.Right - box.Left,
                                box.Top, box.Left, ElementLayer(), World, *Symbol());
}

void TYClass_DrawSymbol::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                  int ActCorner, qint32 ByX, qint32 ByY)
{
    Q_UNUSED(FaxMode);
    TFeedbackRasterGuard guard(FaksDC);
    const TIntRect r = DrawExtR();
    const double x = Basic()->XPos(), y = Basic()->YPos();
    // Corner 0 moves the whole extent by ByX and ByY. For corners 1 to 4 they are the full new
    // size, not an offset: ByX = -30 gives 15 to each side of the centre, so dragging across the
    // centre still yields a proper box. Other corner values draw nothing.
    if (ActCorner == 0) {
        World.Rectangle(FaksDC, double(r.Left) + ByX, double(r.Top) + ByY, double(r.Right) + ByX,
                        double(r.Bottom) + ByY);
    } else if (ActCorner >= 1 && ActCorner <= 4) {
        const double hw = std::abs(ByX / 2), hh = std::abs(ByY / 2);
        World.Rectangle(FaksDC, x - hw, y - hh, x + hw, y + hh);
    }
}

void TYClass_DrawSymbol::DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World)
{
    const TYClass_GraphicPage* page = GetGraphicPage();
    if (!page) return;
    TFeedbackRasterGuard guard(FaksDC);
    const TYL_ObjPKoord& p = page->ObjPosPoint;
    // The first pair is the centre and the second the full size, unlike the rectangle element,
    // whose first pair is its top left corner.
    auto box = [&](qint32 X, qint32 Y, qint32 W, qint32 H) {
        const double hw = std::abs(W / 2), hh = std::abs(H / 2);
        World.Rectangle(FaksDC, X - hw, Y - hh, X + hw, Y + hh);
    };
    // The old box goes first, so that it is erased before the new one appears; status 1 does both.
    if (p.ChangeStatus == 1 || p.ChangeStatus == 2)
        box(p.OldNewPointX1, p.OldNewPointY1, p.OldNewPointX2, p.OldNewPointY2);
    if (p.ChangeStatus == 0 || p.ChangeStatus == 1)
        box(p.NewPointX1, p.NewPointY1, p.NewPointX2, p.NewPointY2);
}

bool TYClass_DrawSymbol::SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const
{
    Q_UNUSED(ThePage);
    const qint64 t = GraphicEditorOptions().SnapTolerance;
    const TIntRect r = DrawExtR();
    const qint64 mx = (qint64(r.Left) + r.Right) / 2, my = (qint64(r.Top) + r.Bottom) / 2;
    const qint64 x = MousePnt.x(), y = MousePnt.y();
    // The range includes the tolerance at both ends: with a middle of 100 and a tolerance of 3, 97
    // to 103 snap and 104 does not. SPoint is left untouched on a miss.
    if (x < mx - t || x >= mx + t + 1 || y < my - t || y >= my + t + 1) return false;
    SPoint = QPoint(Clamp32(mx), Clamp32(my));
    return true;
}

qint32 TYClass_DrawSymbol::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd)
{
    Q_UNUSED(AUserWide);
    // Fixed values, whatever the symbol or the requested width; each output is set, so callers
    // need not initialise them.
    ObjXWide = 20;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return 1;
}
