// The element base's drawing: the draw condition, fill and outline of the
// contour by sign type on a device or into the DXF export model, the
// screen buffer, draw-element lists, export blocks and output collections.
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "graphics/document/element/TYClass_DrawElementList.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Puts the device context back as it was when the drawing began, on every
// path: all that SaveDC keeps (pen, brush, font, colours, modes, text
// alignment, brush origin, current position and clipping), each only when
// it changed, so that the painter under the device context is told no more
// than it must per element drawn (RestoreDC hands it the whole state).
class TDrawStateGuard {
public:
    // The state is read here, so the guard must be constructed before the first Select or Set call
    // of a drawing. A guard created later would take the changed state for the original and put
    // that back.
    explicit TDrawStateGuard(TQuarvoDC& DC)
        : FDC(DC), FPen(DC.Pen()), FBrush(DC.Brush()), FTextColor(DC.TextColor()), FBkColor(DC.BkColor()),
          FBkMode(DC.BkMode()), FROP2(DC.ROP2()), FClipped(DC.HasClipRegion()), FClip(DC.ClipRegion()),
          FFont(DC.Font()), FEscapement(DC.FontEscapement()), FTextAlign(DC.TextAlign()),
          FBrushOrg(DC.BrushOrg()), FPosition(DC.CurrentPosition())
    {
    }
    ~TDrawStateGuard()
    {
        if (!(FDC.Pen() == FPen)) FDC.SelectPen(FPen);
        if (!(FDC.Brush() == FBrush)) FDC.SelectBrush(FBrush);
        if (FDC.TextColor() != FTextColor) FDC.SetTextColor(FTextColor);
        if (FDC.BkColor() != FBkColor) FDC.SetBkColor(FBkColor);
        if (FDC.BkMode() != FBkMode) FDC.SetBkMode(FBkMode);
        if (FDC.ROP2() != FROP2) FDC.SetROP2(FROP2);
        // Font and escapement go in through one call, so a difference in either one selects both
        // again.
        if (FDC.FontEscapement() != FEscapement || !(FDC.Font() == FFont)) FDC.SelectFont(FFont, FEscapement);
        if (FDC.TextAlign() != FTextAlign) FDC.SetTextAlign(FTextAlign);
        if (FDC.BrushOrg() != FBrushOrg) FDC.SetBrushOrg(FBrushOrg);
        FDC.MoveTo(FPosition.x(), FPosition.y());
        // The flag is compared as well as the region: no clipping and clipping to an empty region
        // are different states, although their regions may compare equal. Restoring an unclipped
        // device therefore means clearing the clip, not selecting the saved region.
        if (FDC.HasClipRegion() != FClipped || FDC.ClipRegion() != FClip) {
            if (FClipped)
                FDC.SelectClipRegion(FClip);
            else
                FDC.ClearClipRegion();
        }
    }
    // A copy would write the saved state back a second time, at the end of another scope, so
    // copying is ruled out.
    TDrawStateGuard(const TDrawStateGuard&) = delete;
    TDrawStateGuard& operator=(const TDrawStateGuard&) = delete;

private:
    // Held by reference and used in the destructor, so the device context must outlive the guard.
    TQuarvoDC& FDC;
    TQuarvoPen FPen;
    TQuarvoBrush FBrush;
    TWinColor FTextColor;
    TWinColor FBkColor;
    int FBkMode;
    int FROP2;
    bool FClipped;
    QRegion FClip;
    QFont FFont;
    qint32 FEscapement;
    quint32 FTextAlign;
    QPoint FBrushOrg;
    QPoint FPosition;
};

bool Has(TYL_DrawFillOptions Options, TYL_DrawFillOption Option)
{
    // Option is an enumerator, not a mask; DrawFillOption turns it into the bit that is tested in
    // the set.
    return Options & DrawFillOption(Option);
}

TIntRect NormalisedRect(const TIntRect& R)
{
    // Orders the edges so that left <= right and top <= bottom. {10, 50, 30, 20} becomes {10, 20,
    // 30, 50}. Comparisons and size calculations below rely on this, since a world whose vertical
    // axis runs upwards can deliver the top as the larger value.
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

// Two rectangles (left, top, right, bottom) share an area.
bool RectsMeet(const TIntRect& A, const TIntRect& B)
{
    // Both rectangles must be normalised. The comparison is strict, so rectangles that merely
    // touch do not meet: for 0..10 and 10..20 the larger left is 10, the smaller right is 10, and
    // 10 < 10 fails. A rectangle without width or height meets nothing.
    return std::max(A.Left, B.Left) < std::min(A.Right, B.Right) &&
           std::max(A.Top, B.Top) < std::min(A.Bottom, B.Bottom);
}

// Device values of regions and tiles stay where Qt's integer geometry
// cannot overflow; everything beyond lies far outside any device.
constexpr qint32 kDeviceLimit = 1 << 28;

qint32 DeviceValue(qint64 V)
{
    // The clamp works on 64 bits and comes before the narrowing, so a value outside the 32-bit
    // range ends at the limit and does not wrap round to the other sign.
    return qint32(std::clamp<qint64>(V, -kDeviceLimit, kDeviceLimit));
}

// Takes the edges in either order, with right and bottom exclusive. QRect built from two points
// includes its second corner, hence the minus one: the edges 10 and 20 give the columns 10 to 19,
// a width of 10. Equal edges give a width of 0 and so an empty region.
QRect RegionRect(qint64 Left, qint64 Top, qint64 Right, qint64 Bottom)
{
    const qint32 l = DeviceValue(std::min(Left, Right));
    const qint32 t = DeviceValue(std::min(Top, Bottom));
    const qint32 r = DeviceValue(std::max(Left, Right));
    const qint32 b = DeviceValue(std::max(Top, Bottom));
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// The pixel size of a page length on the screen: length x dpi / 254,
// rounded, halves to even, at least 1.
qint32 ScreenPixels(qint64 PageLength, int Dpi)
{
    const double v = std::nearbyint(double(PageLength) * Dpi / 254.0);
    // The lower bound keeps later divisions by the buffer size away from zero. The upper bound is
    // a tenth of the device limit because EMFDrawToDevice multiplies the result by ten, and that
    // product must still fit the limit.
    return qint32(std::clamp(v, 1.0, double(kDeviceLimit / 10)));
}

}  // namespace

// ---- The draw condition and the entry points -----------------------------------------------------

bool TYClass_GraphicElementar::CheckDrawCondition(const TYL_DrawOptions& DrawOpt) const
{
    // An element without a basic part counts as type 0 on layer 0. It can still pass the layer
    // tests, but it fails when just polylines or just selected elements are wanted.
    const TYClass_GraphicBasic* basic = GetBasic();
    const quint16 type = basic ? basic->Ident() : 0;
    const quint8 layer = basic ? basic->Layer() : 0;
    if (DrawOpt.OnlyPolys && type != YLOT_DrawLine && type != YLOT_DrawPolyLine) return false;
    // -1 stands for no restriction to a layer.
    if (DrawOpt.OnlyLayer != -1 && DrawOpt.OnlyLayer != layer) return false;
    if (DrawOpt.DrawOnlySelected && !(basic && basic->Selected())) return false;
    // An empty clip rectangle clips nothing.
    if (DrawOpt.ClipRect != TIntRect() &&
        !RectsMeet(NormalisedRect(Runtime.ScreenRefreshRectangle), NormalisedRect(DrawOpt.ClipRect)))
        return false;
    // The layer has to be visible and also drawn for this output destination, so the same element
    // may appear on the screen and be left out of a print. Without a graphic there are no layers
    // to ask, and the element is not drawn.
    const IQuarvoGraphic* graphic = GetGraphic();
    return graphic && graphic->LAYER_IsVisible(layer) && graphic->LAYER_IsDrawn(layer, DrawOpt.OutDest);
}

// The result tells whether the draw condition held, not whether something was put out: an element
// that passes but has no usable sign or line still returns true.
bool TYClass_GraphicElementar::CheckDraw(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                         TYL_DrawOptions DrawOpt)
{
    if (!CheckDrawCondition(DrawOpt)) return false;
    DrawToDevice(DrawDC, ParentClass, World, DrawOpt);
    return true;
}

// Draws without testing the condition; CheckDraw does that first. An element made of draw elements
// builds a list whose members come back through CheckDraw, while another one draws its own
// contour. If both targets are given, the export model in ParentClass takes precedence over the
// device. The error mark is for devices alone, so an export of an uncalculated element gets
// nothing.
void TYClass_GraphicElementar::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                            const TWO_System& World, TYL_DrawOptions DrawOpt)
{
    const TYL_DrawFillOptions fill = DrawFillOption(YLDT_BackFill) | DrawFillOption(YLDT_OutLine);
    if (DRAW_UseDrawElements()) {
        if (Runtime.CalcOK)
            DRAW_DrawElementList(DrawDC, ParentClass, World, DrawOpt);
        else if (DrawDC && DrawOptionsNoData(DrawOpt))
            // Pure blue: the element has no data to show.
            DrawErrorFaks(*DrawDC, World, WinRGB(0, 0, 255));
    } else if (ParentClass) {
        DrawSignOutlineToIO(ParentClass, World, fill);
    } else if (DrawDC) {
        DrawSignOutlineToDevice(*DrawDC, World, DrawOpt.OutDest, fill);
    }
}

// Puts out the contour directly, past the draw condition and the draw-element list, with the parts
// the caller asks for in Options. SetExtention is called before either way of drawing.
void TYClass_GraphicElementar::SimpleSignOutLineOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                                    const TWO_System& World, const TYL_DrawOptions& DrawOpt,
                                                    TYL_DrawFillOptions Options)
{
    SetExtention();
    if (ParentClass)
        DrawSignOutlineToIO(ParentClass, World, Options);
    else if (DrawDC)
        DrawSignOutlineToDevice(*DrawDC, World, DrawOpt.OutDest, Options);
}

bool TYClass_GraphicElementar::CanUseAutoScaleSign(TYL_DestType OutDest) const
{
    // A DXF export refuses automatic scaling whatever the editor option says.
    return GraphicEditorOptions().AutoSignScale && OutDest != YLDT_DXF;
}

// ---- Fill and outline on a device -------------------------------------------------------------------

void TYClass_GraphicElementar::DrawSignOutlineToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                                       TYL_DestType OutDest, TYL_DrawFillOptions Options)
{
    // The style, its sign and its line are needed together, as the code below uses them unchecked;
    // if one is missing, nothing is drawn and the device stays untouched.
    const TYClass_SignOutLine* style = GetSignOutLine();
    if (!style || !style->GetSign() || !style->GetOutLine()) return;
    const TYClass_GraphicSign* sign = style->GetSign();
    const TYClass_Line* line = style->GetOutLine();
    const TYClass_SignColors* colors = sign->Colors();
    const bool backFill = Has(Options, YLDT_BackFill);
    const bool outLine = Has(Options, YLDT_OutLine);
    const bool transparent = colors->Transparent();
    TDrawStateGuard guard(DrawDC);

    switch (sign->SignDefs()->SignType()) {
    case FTYL_Brush: {
        // Pen and brush are both set in every case, since the contour is drawn with whatever is
        // selected. The null pen and the hollow brush switch off the part that was not asked for,
        // so that no leftover of the caller's pen or brush shows.
        DrawDC.SelectPen(outLine ? line->CreatePen(World) : TQuarvoPen::Null());
        if (backFill) {
            // The palette sets the device's text and background colours; the
            // guard gives them back.
            TWinColor oldBk = 0, oldText = 0;
            DrawDC.SelectBrush(CreateStyleBrush(DrawDC, sign->SignDefs()->MainSign1()->Index(),
                                                colors->BackColor(), colors->SignColor(), oldBk, oldText));
        } else {
            DrawDC.SelectBrush(CreateHollowBrush());
        }
        // In the transparent mode the gaps of a hatched brush or a broken line leave the
        // background as it is instead of filling it with the background colour.
        if (transparent) DrawDC.SetBkMode(TRANSPARENT);
        DrawObjectContureToDevice(DrawDC, World, Options);
        break;
    }
    case FTYL_Vector: {
        IQuarvoSignRegistry* registry = QuarvoSignRegistry();
        const QString library = sign->SignDefs()->SignTab();
        // Printer and HTML output get the hatch as vectors; other destinations that arrive here
        // take the tiles further down.
        if (OutDest == YLDT_Printer || OutDest == YLDT_HTML) {
            // The pattern as vectors: the ground first, then the hatch.
            if (transparent) {
                // A transparent ground needs two passes, because its raster operation must not
                // touch the outline. The null pen keeps the edge out of the first pass, the hollow
                // brush keeps the ground out of the second.
                if (backFill) {
                    DrawDC.SelectPen(TQuarvoPen::Null());
                    DrawDC.SelectBrush(CreateColorBrush(colors->BackColor(), true));
                    // The operation yields NOT (pen XOR destination). Over white, where the
                    // destination bits are 1, this gives the brush colour itself: a 0 bit gives
                    // NOT (0 XOR 1) = 0. Over black the inverted colour results.
                    DrawDC.SetROP2(R2_NOTXORPEN);
                    DrawObjectContureToDevice(DrawDC, World, Options);
                    // Back to plain copying before the outline, which would otherwise be mixed
                    // with the ground just painted.
                    DrawDC.SetROP2(R2_COPYPEN);
                }
                if (outLine) {
                    DrawDC.SelectPen(line->CreatePen(World));
                    DrawDC.SelectBrush(CreateHollowBrush());
                    DrawObjectContureToDevice(DrawDC, World, Options);
                }
            } else {
                // An opaque ground simply replaces what lies below, so ground and outline can go
                // out in one call.
                DrawDC.SelectPen(outLine ? line->CreatePen(World) : TQuarvoPen::Null());
                DrawDC.SelectBrush(backFill ? CreateColorBrush(colors->BackColor(), false)
                                            : CreateHollowBrush());
                DrawObjectContureToDevice(DrawDC, World, Options);
            }
            if (backFill && registry) {
                qint32 shade = 1;
                // This call also sets shade, so it has to be a statement of its own ahead of
                // FillWithHatch. As arguments of one call the order of evaluation would not be
                // fixed, and the old shade might be passed along with the reduced region.
                const QRegion region = GetObjectContureRegion(OutDest, World, shade);
                registry->FillWithHatch(&DrawDC, World, nullptr, 100, shade, colors->PenWidth(),
                                        CanUseAutoScaleSign(OutDest), transparent, sign->DrawSign(), library,
                                        region);
            }
        } else {
            // The pattern as tiles of one cell, clipped to the contour.
            if (backFill) {
                qint32 tileHeight = 0, tileWidth = 0;
                const QImage tile = registry
                                        ? registry->CreateSignBitmap(DrawDC, World, tileHeight, tileWidth,
                                                                     100, CanUseAutoScaleSign(OutDest), false,
                                                                     sign->DrawSign(), library)
                                        : QImage();
                // The tile sizes are divisors below, so they must be positive as well as the image
                // valid.
                if (!tile.isNull() && tileWidth > 0 && tileHeight > 0) {
                    qint32 shade = 1;
                    const QRegion region = GetObjectContureRegion(OutDest, World, shade);
                    const bool hadClip = DrawDC.HasClipRegion();
                    const QRegion oldClip = DrawDC.ClipRegion();
                    // Qt always clips, so the tiles never need the inverting
                    // fallback a failed clip region once called for.
                    DrawDC.SelectClipRegion(hadClip ? region.intersected(oldClip) : region);
                    const QRect box = region.boundingRect();
                    // With SRCAND white pixels of the tile leave the background as it is and black
                    // ones turn it black, so the picture below shows through. SRCCOPY covers it.
                    const quint32 rop = transparent ? SRCAND : SRCCOPY;
                    // This is the index of the last row, not the number of rows. A box 100 high
                    // with tiles of 32 gives 99 / 32 = 3, so the rows 0 to 3 cover 128 and the
                    // clip cuts the surplus. At exactly 96 it gives 95 / 32 = 2, three rows and no
                    // superfluous fourth.
                    const int rows = (box.height() - 1) / tileHeight;
                    const int columns = (box.width() - 1) / tileWidth;
                    for (int row = 0; row <= rows; ++row)
                        for (int column = 0; column <= columns; ++column) {
                            const qint32 x = box.left() + column * tileWidth;
                            const qint32 y = box.top() + row * tileHeight;
                            DrawDC.StretchBlt({x, y, x + tileWidth, y + tileHeight}, tile, rop);
                        }
                    // The guard would restore the clip only at the end of the method. It is undone
                    // here already because the outline follows, and its line may reach beyond the
                    // filled region.
                    if (hadClip)
                        DrawDC.SelectClipRegion(oldClip);
                    else
                        DrawDC.ClearClipRegion();
                } else if (!registry && !transparent) {
                    // Without a sign registry the pattern cannot be drawn: its ground shows.
                    DrawDC.SelectPen(TQuarvoPen::Null());
                    DrawDC.SelectBrush(CreateSolidBrush(colors->BackColor()));
                    DrawObjectContureToDevice(DrawDC, World, Options);
                }
            }
            // The outline comes after the tiles, which would otherwise cover the inner part of its
            // width.
            if (outLine) {
                DrawDC.SelectPen(line->CreatePen(World));
                DrawDC.SelectBrush(CreateHollowBrush());
                DrawObjectContureToDevice(DrawDC, World, Options);
            }
        }
        break;
    }
    default:
        // A sign type the program does not know draws nothing.
        break;
    }
}

// Returns the rectangle of the element's extent and writes ShadeFactor in both branches. For
// printer and HTML the region is in world units divided by that factor; with a factor of 4 a right
// edge of 1000 becomes 250. For other destinations it is in device pixels with the factor 1.
// Region and factor belong together and must be passed on as a pair.
QRegion TYClass_GraphicElementar::GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                                         qint32& ShadeFactor) const
{
    const TIntRect r = DrawExtR();
    if (OutDest == YLDT_Printer || OutDest == YLDT_HTML) {
        ShadeFactor = 1;
        UpdateShadeFactorRect(r, ShadeFactor);
        return QRegion(RegionRect(r.Left / ShadeFactor, r.Top / ShadeFactor, r.Right / ShadeFactor,
                                  r.Bottom / ShadeFactor));
    }
    ShadeFactor = 1;
    // RegionRect excludes the right edge, so one is added to keep the last pixel: edges converted
    // to 10 and 20 cover the columns 10 to 20, eleven in all. The addition is done in 64 bits
    // because a converted value may already be at the 32-bit maximum.
    return QRegion(RegionRect(World.ConWX(r.Left), World.ConWY(r.Top), qint64(World.ConWX(r.Right)) + 1,
                              qint64(World.ConWY(r.Bottom)) + 1));
}

// ---- Fill and outline into the export model -----------------------------------------------------------

void TYClass_GraphicElementar::DrawSignOutlineToIO(TY_Quarvo* ParentClass, const TWO_System& World,
                                                   TYL_DrawFillOptions Options)
{
    const TYClass_SignOutLine* style = GetSignOutLine();
    if (!ParentClass || !style || !style->GetSign() || !style->GetOutLine()) return;
    const TYClass_GraphicSign* sign = style->GetSign();
    // The line style 0 counts as no outline, even when an outline is asked for.
    const bool outline = Has(Options, YLDT_OutLine) && style->GetOutLine()->Style() != 0;
    const bool hatch = Has(Options, YLDT_BackFill) && sign->HasSolidHatch();
    const bool vector = Has(Options, YLDT_BackFill) && sign->HasVectorSign();
    // Two parts or more of one element form a block of their own.
    TY_Quarvo* target =
        int(outline) + int(hatch) + int(vector) < 2 ? ParentClass : CheckExportBlock(ParentClass, QString());
    if (!target) return;
    // The fill parts enter the model before the outline, so the outline follows them in the
    // block's order.
    if (hatch) DrawObjectHatchToIO(target);
    if (vector) DrawObjectVectorFillToIO(target, World);
    if (outline) DrawObjectContureToIO(target, Options);
}

void TYClass_GraphicElementar::DrawObjectVectorFillToIO(TY_Quarvo* ParentClass, const TWO_System& World)
{
    const TYClass_SignOutLine* style = GetSignOutLine();
    if (!style || !style->GetSign()) return;
    // The hatch gets a named block of its own, inside the element's block if DrawSignOutlineToIO
    // has made one.
    TY_Quarvo* block = CheckExportBlock(ParentClass, QStringLiteral("VAZUZAREZI"));
    if (!block) return;
    IQuarvoSignRegistry* registry = QuarvoSignRegistry();
    if (!registry) return;
    const TYClass_GraphicSign* sign = style->GetSign();
    qint32 shade = 1;
    // The region is requested as for a printer, so it comes in world units with its shade factor
    // and not in screen pixels. The DXF destination goes only to CanUseAutoScaleSign, which
    // answers false for it. With a null device, the block is the target handed to the registry.
    const QRegion region = GetObjectContureRegion(YLDT_Printer, World, shade);
    registry->FillWithHatch(nullptr, World, block, 100, shade, sign->Colors()->PenWidth(),
                            CanUseAutoScaleSign(YLDT_DXF), sign->Colors()->Transparent(), sign->DrawSign(),
                            sign->SignDefs()->SignTab(), region);
}

// Adds a new group to the parent's export elements with each successful call and returns it as the
// parent for what follows. The group carries the element's extent and layer, and the class name
// when AName is empty. A null parent gives null, which is how list drawing on a device passes
// through here without creating a block.
TY_Quarvo* TYClass_GraphicElementar::CheckExportBlock(TY_Quarvo* ParentClass, const QString& AName) const
{
    if (!ParentClass) return nullptr;
    TYClass_GrfExpElements* elements = GrfExpElementsOf(ParentClass);
    if (!elements) return nullptr;
    auto* group = elements->AddClassToCollection<TYClass_GrfExpGroup>();
    const TIntRect r = DrawExtR();
    group->SetBaseInfo(r.Left, r.Top, r.Right, r.Bottom, ElementLayer(),
                       AName.isEmpty() ? GetUserClassName() : AName);
    return group;
}

// ---- The screen buffer ----------------------------------------------------------------------------

void TYClass_GraphicElementar::ClearScreenBuffer()
{
    // EMFDrawToDevice records only while there is no buffer, so a changed element keeps showing
    // its old picture until this has been called. The size goes with the picture, as it describes
    // nothing else.
    FScreenBuffer.reset();
    FScreenBufferSize = QSize();
}

void TYClass_GraphicElementar::EMFDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                               const TWO_System& World, TYL_DrawOptions DrawOpt)
{
    // The buffer serves the screen alone; other destinations are drawn afresh at their own
    // resolution.
    if (DrawOpt.OutDest != YLDT_Screen) {
        IntDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    const TIntRect refresh = NormalisedRect(Runtime.ScreenRefreshRectangle);
    if (!FScreenBuffer) {
        // Recorded at ten times the screen's pixels, as for a printer: the
        // element draws its printed picture into the buffer.
        const int dpi = kQuarvoScreenDpi;
        // The difference is taken in 64 bits, as the edges may lie far apart. At 96 dpi a page
        // width of 2540 gives 2540 x 96 / 254 = 960 pixels, and thus a recording 9600 wide.
        const qint32 width = ScreenPixels(qint64(refresh.Right) - refresh.Left, dpi);
        const qint32 height = ScreenPixels(qint64(refresh.Bottom) - refresh.Top, dpi);
        auto picture = std::make_unique<QPicture>();
        {
            // The recording's world must not change the screen's minimum sizes.
            TW2PixGuard keepW2Pix;
            // Maps the refresh rectangle onto the whole recording, from 0 to ten times the pixel
            // size in both directions.
            const TWO_System recordWorld(refresh.Left, refresh.Bottom, refresh.Right, refresh.Top, 0,
                                         10 * height, 10 * width, 0, false, UnFit);
            // The painter ends the recording when it is destroyed. The enclosing braces make that
            // happen before the picture is stored and replayed, and the device context, declared
            // later, goes before the painter it draws with.
            QPainter painter(picture.get());
            TQuarvoPainterDC recordDC(painter, YLDT_Printer, false);
            TYL_DrawOptions recordOpt = DrawOpt;
            recordOpt.OutDest = YLDT_Printer;
            IntDrawToDevice(&recordDC, ParentClass, recordWorld, recordOpt);
        }
        FScreenBuffer = std::move(picture);
        // Kept separately because replaying scales by the recorded area, while a picture's own
        // bounding rectangle depends on what was drawn. ScreenPixels returns at least 1, so
        // neither side is below 10 and the divisions are defined.
        FScreenBufferSize = QSize(10 * width, 10 * height);
    }
    // Without a device the call just prepares the buffer.
    if (!DrawDC) return;
    const TIntRect device = NormalisedRect(World.ConWRect(refresh));
    auto* painterDC = dynamic_cast<TQuarvoPainterDC*>(DrawDC);
    QPainter* painter = painterDC ? painterDC->Painter() : nullptr;
    if (!painter || !painter->isActive()) {
        // A device without a painter of its own gets the picture drawn directly.
        IntDrawToDevice(DrawDC, ParentClass, World, DrawOpt);
        return;
    }
    // Qt replays a picture enlarged by the device's resolution over the
    // picture's own: that factor is taken out again, or the buffer would
    // cover more than its rectangle on any device not at 96 dpi.
    QPaintDevice* target = painter->device();
    // For a picture at 96 dpi on a device at 192 dpi this is 0.5, which cancels Qt's doubling. A
    // missing device or a resolution of 0 leaves the factor at 1.
    const double dpiX = target && target->logicalDpiX() > 0
                            ? double(FScreenBuffer->logicalDpiX()) / target->logicalDpiX()
                            : 1;
    const double dpiY = target && target->logicalDpiY() > 0
                            ? double(FScreenBuffer->logicalDpiY()) / target->logicalDpiY()
                            : 1;
    painter->save();
    painter->translate(device.Left, device.Top);
    // The remaining factor fits the recording into the device rectangle: 9600 recorded units shown
    // on 480 pixels give 0.05. The translation comes first, so the offset itself is not scaled.
    painter->scale(dpiX * double(qint64(device.Right) - device.Left) / FScreenBufferSize.width(),
                   dpiY * double(qint64(device.Bottom) - device.Top) / FScreenBufferSize.height());
    painter->drawPicture(0, 0, *FScreenBuffer);
    painter->restore();
}

// Gives the element's place on the device and the place it would have after a move. The offset is
// in world units and is added before the conversion, so both rectangles follow the same zoom.
void TYClass_GraphicElementar::GetElementOutRect(const TWO_System& World, qint32 OffsetX, qint32 OffsetY,
                                                 TIntRect& ElementRect, TIntRect& OutRect) const
{
    const TIntRect r = NormalisedRect(Runtime.ScreenRefreshRectangle);
    auto moved = [](qint32 V, qint32 D) {
        // The sum is formed in 64 bits and stops at the 32-bit limits, so an extreme offset cannot
        // wrap the rectangle to the opposite side.
        return qint32(std::clamp<qint64>(qint64(V) + D, INT32_MIN, INT32_MAX));
    };
    ElementRect = World.ConWRect(r);
    OutRect = World.ConWRect(
        {moved(r.Left, OffsetX), moved(r.Top, OffsetY), moved(r.Right, OffsetX), moved(r.Bottom, OffsetY)});
}

void TYClass_GraphicElementar::OutBufferBMPToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                                    qint32 OffsetX, qint32 OffsetY, quint32 Rop)
{
    // This method does not record anything itself; EMFDrawToDevice must have filled the buffer
    // before.
    if (!FScreenBuffer || FScreenBufferSize.isEmpty()) return;
    TIntRect element, out;
    GetElementOutRect(World, OffsetX, OffsetY, element, out);
    element = NormalisedRect(element);
    out = NormalisedRect(out);
    const qint64 width = qint64(element.Right) - element.Left;
    const qint64 height = qint64(element.Bottom) - element.Top;
    // An element far larger than any screen is not copied through an image.
    if (width <= 0 || height <= 0 || width * height > 64 * 1024 * 1024) return;
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    // The picture holds just what the element draws, so the rest of the image needs a defined
    // colour. White also leaves the destination unchanged under an operation such as SRCAND.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(double(width) / FScreenBufferSize.width(), double(height) / FScreenBufferSize.height());
        painter.drawPicture(0, 0, *FScreenBuffer);
    }
    // Position comes from the moved rectangle, size from the unmoved one. The image is thus copied
    // pixel for pixel, even if rounding made the two converted rectangles differ by a pixel.
    DrawDC.StretchBlt(
        {out.Left, out.Top, DeviceValue(qint64(out.Left) + width), DeviceValue(qint64(out.Top) + height)},
        image, Rop);
}

TIntRect TYClass_GraphicElementar::GetScreenRect(const TWO_System& World) const
{
    // Uses the drawing extent, unlike the buffer methods, which work with the refresh rectangle.
    return NormalisedRect(World.ConWRect(DrawExtR()));
}

// ---- Draw-element lists, collections ----------------------------------------------------------------

void TYClass_GraphicElementar::DRAW_DrawElementList(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                                    const TWO_System& World, TYL_DrawOptions DrawOpt)
{
    // The list's owner is the graphic, so that its elements find their document.
    auto* owner = dynamic_cast<TY_Quarvo*>(GetGraphic());
    // The list is built anew for this drawing and held by a local pointer, so it must be filled
    // and rendered before the method returns. Without a graphic it becomes a root of its own.
    QuarvoPtr<TY_Quarvo> list = owner ? TY_Quarvo::CreateRuntime(TYClass_DrawElementList::QClass, owner)
                                      : TY_Quarvo::CreateRoot(TYClass_DrawElementList::QClass);
    DRAW_GetElementList(list.get(), World, ElementLayer());
    DRAW_RenderElementList(list.get(), DrawDC, ParentClass, World, DrawOpt);
}

void TYClass_GraphicElementar::DRAW_RenderElementList(TY_Quarvo* ElementList, TQuarvoDC* DrawDC,
                                                      TY_Quarvo* ParentClass, const TWO_System& World,
                                                      TYL_DrawOptions DrawOpt)
{
    if (!ElementList) return;
    // For the DXF export every list becomes one block.
    TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
    // The list belongs to the element, so all of it is drawn when the
    // element is (also when only selected elements are).
    DrawOpt.DrawOnlySelected = false;
    // Items of other classes are skipped. The elements still go through CheckDraw, so layer, clip
    // rectangle and the polyline restriction apply to them one by one. On a device the group is
    // null, which sends them to DrawDC.
    for (TY_Object* item : ElementList->Items())
        if (auto* element = QuarvoCast<TYClass_GraphicElementar>(item))
            element->CheckDraw(DrawDC, group, World, DrawOpt);
}

bool TYClass_GraphicElementar::DRAW_IsOnPage(qint32 APageNumber) const
{
    // The master holds the page count; other elements ask it, and without a master the count is 0.
    // With three pages the numbers 1 to 3 are accepted and 4 is not. Numbers below 1 are not
    // refused here.
    if (Runtime.IsMaster) return CALC_GetPageCount() >= APageNumber;
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    return (master ? master->CALC_GetPageCount() : 0) >= APageNumber;
}

void TYClass_GraphicElementar::CreateOutPutCollection(const TYL_DrawOptions& DrawOpt,
                                                      TQuarvoElementList& Collection)
{
    // Enters the element itself, not a copy, so the collection must not be used after the element
    // is gone.
    if (CheckDrawCondition(DrawOpt)) Collection.push_back(this);
}

bool TYClass_GraphicElementar::CheckCopyToClipBoard(bool CopyAll) const
{
    // Copying everything goes by the visible layer and ignores the selection; otherwise the
    // selection alone decides.
    if (CopyAll) return ElementInVisibleLayer();
    const TYClass_GraphicBasic* basic = GetBasic();
    return basic && basic->Selected();
}

void TYClass_GraphicElementar::DoCopyToClipBoard(bool CopyAll, TY_Quarvo* Objects)
{
    // The target is asked whether it takes this class before something is added, so an unsuitable
    // collection stays unchanged and the element is passed over without a message.
    if (!Objects || !CheckCopyToClipBoard(CopyAll) || !Objects->AcceptsCollectionItem(ClassType())) return;
    Objects->AddClassCopyToCollection(this);
}
