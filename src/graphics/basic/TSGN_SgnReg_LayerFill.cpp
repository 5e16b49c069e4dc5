// The layer fill: one world rectangle filled with the signs of a layer's
// components, merged into one pattern or split into columns side by side,
// each column with its background, its pattern (vector signs or tiles of
// one pattern cell) and its edge lines; an export gets one block.
#include "graphics/basic/TSGN_SgnReg.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicSignHatches.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace {

qint32 LayerFillRound(double V)
{
    // The value is limited before the cast, as a double outside the range of qint32 has no defined
    // result. In the usual rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives
    // 4.
    return qint32(std::nearbyint(std::clamp(V, -2147483648.0, 2147483647.0)));
}

bool LineVisible(const TYClass_Line* Line)
{
    // A missing line and one of style 0 both count as nothing to draw.
    return Line && Line->Style() != 0;
}

// The entries of the main signs that make main components (a sign number,
// or a background other than white), in order; at most four, kept without
// an allocation for every layer of a page.
struct TUsedMainEntries {
    // Pointers into the caller's layer sign, which must outlive this object. Entry 0 is null when
    // none qualified, so front() needs a test with empty() first.
    std::array<const TCodeSignRef*, 4> Entries{};
    size_t Count = 0;

    explicit TUsedMainEntries(const TLayerSign& Sign)
    {
        for (qint32 i = 0; i < std::clamp<qint32>(Sign.MainSignsC, 0, 4); ++i) {
            const TCodeSignRef& e = Sign.MainSigns[size_t(i)];
            // Entries that do not qualify leave no gap: of sign 5, an empty white entry and sign
            // 9, two remain, and [1] is sign 9.
            if (e.Index != 0 || e.BackColor != SignWhite) Entries[Count++] = &e;
        }
    }
    bool empty() const { return Count == 0; }
    size_t size() const { return Count; }
    const TCodeSignRef* front() const { return Entries[0]; }
    const TCodeSignRef* operator[](size_t I) const { return Entries[I]; }
    const TCodeSignRef* const* begin() const { return Entries.data(); }
    const TCodeSignRef* const* end() const { return Entries.data() + Count; }
};

// One component alone: quantity 1, no secondary or additional components.
TDrawSign SingleComponent(qint32 Index, quint32 BackColor, quint32 SignColor)
{
    TDrawSign ds;
    InitDrawSign(ds);
    ds.MainSign[0] = {Index, 1};
    ds.MainSignC = 1;
    ds.BackColor = BackColor;
    ds.SignColor = SignColor;
    return ds;
}

// The two lines belong to the caller and may be null.
struct TLayerFillOptions {
    bool AutoScaleSign;
    bool Transparent;
    bool DrawWithCol;
    bool BMPFill;
    const TYClass_Line* GrenzeLine;
    const TYClass_Line* RandLine;
};

// Draws the columns of one DINFillRect call. It keeps references to the world and the library
// name, so it must not outlive the call. Column cuts, recolours and sends each column to the tile
// or the vector path; both finish with the same edge lines for either path's target, the device or
// the export group.
class TLayerFill {
public:
    TLayerFill(TSGN_SgnReg& Reg, TSignFillCommandCache& Commands, TQuarvoDC* DC, TY_Quarvo* Group,
               const TWO_System& World, quint8 Layer, const TLayerFillOptions& Options,
               const QString& LibName, const TYClass_SignLib* Lib, const TIntRect& OP)
        : FReg(Reg), FCommands(Commands), FDC(DC), FGroup(Group), FWorld(World), FLayer(Layer),
          FOptions(Options), FLibName(LibName), FLib(Lib), FOP(OP)
    {
        // Sets FSH from the rectangle; VectorColumn divides its coordinates by it and hands it on
        // with them.
        UpdateShadeFactorRect(OP, FSH);
    }

    qint32 Left() const { return FOP.Left; }
    qint32 Right() const { return FOP.Right; }
    // Negative when the rectangle runs from right to left; the splits then run leftwards too. From
    // 100 to 0 the width is -100 and the middle 100 - 50 = 50.
    qint32 Width() const { return FOP.Right - FOP.Left; }

    // Fills the column from X1 to X2 (clamped to the rectangle) with Sign.
    void Column(qint32 X1, qint32 X2, TDrawSign Sign)
    {
        // std::clamp needs its limits in order, whichever way the rectangle runs.
        const qint32 lo = std::min(FOP.Left, FOP.Right), hi = std::max(FOP.Left, FOP.Right);
        X1 = std::clamp(X1, lo, hi);
        X2 = std::clamp(X2, lo, hi);
        // A column clamped to nothing draws no edge lines either.
        if (X1 == X2) return;
        const TIntRect col{X1, FOP.Top, X2, FOP.Bottom};
        // Sign is a copy, so the black on white set here does not reach the caller's sign.
        if (!FOptions.DrawWithCol) {
            Sign.BackColor = SignWhite;
            Sign.SignColor = 0;
        }
        Sign.Transparent = FOptions.Transparent;
        const qint32 maxXWide = std::abs(X2 - X1);
        // Tiles need a device; an export takes the vector path even when BMPFill is set.
        if (FOptions.BMPFill && FDC && !FGroup)
            BitmapColumn(col, Sign, maxXWide);
        else
            VectorColumn(col, Sign, maxXWide);
    }

    void LeftEdgeOnly()
    {
        if (LineVisible(FOptions.RandLine))
            FOptions.RandLine->DrawWorld(FDC, FGroup, FWorld, FLayer, FOP.Left, FOP.Top, FOP.Left,
                                         FOP.Bottom);
    }

private:
    void Background(const TIntRect& Col, const TDrawSign& Sign)
    {
        if (FGroup) {
            // The exported background is a brush rectangle whose two colours are the same, so it
            // comes out plain whatever brush 1 looks like. White is exported too, even when
            // transparent.
            QuarvoPtr<TYClass_GraphicSign> plain = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
            plain->SignDefs()->SetSignType(FTYL_Brush);
            plain->SignDefs()->MainSign1()->SetIndex(1);
            plain->Colors()->SetBackColor(Sign.BackColor);
            plain->Colors()->SetSignColor(Sign.BackColor);
            plain->Colors()->SetTransparent(FOptions.Transparent);
            GRFIO_AddRectangleHatch(*plain, FGroup, FLayer, Col.Left, Col.Top, Col.Right, Col.Bottom);
            return;
        }
        if (!FDC || (FOptions.Transparent && Sign.BackColor == SignWhite)) return;
        // A coloured background mixes with what lies below when transparent.
        // The columns share the layer's top and bottom: converted once.
        const TIntRect box =
            FBoxRows ? FWorld.RectangleBoxInRows(Col.Left, Col.Right, *FBoxRows)
                     : *(FBoxRows = FWorld.RectangleBox(Col.Left, Col.Top, Col.Right, Col.Bottom));
        // NOTXOR leaves the pen's own colour on a white page, and a white pen would change
        // nothing, which is why white was left out above. Opaque columns simply overwrite.
        FDC->FilledRectangle(box, Sign.BackColor, FOptions.Transparent ? R2_NOTXORPEN : R2_COPYPEN);
    }

    void Edges(const TIntRect& Col)
    {
        // Neighbouring columns share a border, so an inner line is drawn by both of them at the
        // same place.
        if (LineVisible(FOptions.RandLine)) {
            FOptions.RandLine->DrawWorld(FDC, FGroup, FWorld, FLayer, Col.Left, Col.Top, Col.Left,
                                         Col.Bottom);
            FOptions.RandLine->DrawWorld(FDC, FGroup, FWorld, FLayer, Col.Right, Col.Top, Col.Right,
                                         Col.Bottom);
        }
        if (LineVisible(FOptions.GrenzeLine)) {
            FOptions.GrenzeLine->DrawWorld(FDC, FGroup, FWorld, FLayer, Col.Left, Col.Top, Col.Right,
                                           Col.Top);
            FOptions.GrenzeLine->DrawWorld(FDC, FGroup, FWorld, FLayer, Col.Left, Col.Bottom, Col.Right,
                                           Col.Bottom);
        }
    }

    void VectorColumn(const TIntRect& Col, const TDrawSign& Sign, qint32 MaxXWide)
    {
        Background(Col, Sign);
        Edges(Col);
        // Sorted first, since QRect takes a left edge and a width. The division drops the
        // remainder: with FSH 4, edges at 10 and 21 become 2 and 5, a width of 3.
        const qint32 x1 = std::min(Col.Left, Col.Right) / FSH, x2 = std::max(Col.Left, Col.Right) / FSH;
        const qint32 y1 = std::min(Col.Top, Col.Bottom) / FSH, y2 = std::max(Col.Top, Col.Bottom) / FSH;
        // A failing pattern ends the whole fill (logged once by DINFillRect).
        if (FLib)
            FLib->FillWithHatchRaising(FGroup ? nullptr : FDC, FWorld, FGroup, MaxXWide, FSH, 1,
                                       FOptions.AutoScaleSign, FOptions.Transparent, Sign,
                                       QRect(x1, y1, x2 - x1, y2 - y1), &FCommands);
    }

    void BitmapColumn(const TIntRect& Col, const TDrawSign& Sign, qint32 MaxXWide)
    {
        // Converted for the first column and reused, which holds because Column gives them all the
        // same top and bottom and the world stays the same during the fill.
        if (!FDeviceRows) FDeviceRows = TIntRect{0, FWorld.ConWY(Col.Top), 0, FWorld.ConWY(Col.Bottom)};
        TIntRect dev{FWorld.ConWX(Col.Left), FDeviceRows->Top, FWorld.ConWX(Col.Right), FDeviceRows->Bottom};
        // An axis may run backwards on the device; without the swap the width or height would be
        // negative and the tile left out below.
        if (dev.Left > dev.Right) std::swap(dev.Left, dev.Right);
        if (dev.Top > dev.Bottom) std::swap(dev.Top, dev.Bottom);
        qint32 th = 0, tw = 0;
        // The height comes before the width in this call, and both are qint32, so a mix-up would
        // still compile. White is not made hollow here: under SRCAND a white pixel leaves what
        // lies below as it is.
        const QImage tile = FReg.CreateSignBitmap(*FDC, FWorld, th, tw, MaxXWide, FOptions.AutoScaleSign,
                                                  false, Sign, FLibName);
        const qint32 w = dev.Right - dev.Left, h = dev.Bottom - dev.Top;
        // The tile already carries the background, so Background is not called on this path. If
        // the tile failed, the column gets its edge lines only.
        if (!tile.isNull() && tw > 0 && th > 0 && w > 0 && h > 0)
            FDC->TileBlt(dev, tile, FOptions.Transparent ? SRCAND : SRCCOPY);
        // Drawn after the tile, because an opaque tile would cover the lines.
        Edges(Col);
    }

    TSGN_SgnReg& FReg;
    TSignFillCommandCache& FCommands;
    TQuarvoDC* FDC;
    TY_Quarvo* FGroup;
    const TWO_System& FWorld;
    quint8 FLayer;
    TLayerFillOptions FOptions;
    const QString& FLibName;      // the caller's, for the fill's time
    const TYClass_SignLib* FLib;  // looked up once for all columns
    TIntRect FOP;
    // Divisor for the pattern's coordinates, so it must not be 0.
    qint32 FSH = 1;
    // The device rows of the layer's top and bottom (every column has them):
    // as Rectangle draws them, and as converted corners.
    std::optional<TIntRect> FBoxRows, FDeviceRows;
};

}  // namespace

void TSGN_SgnReg::DINFillRect(TQuarvoDC* DC, TY_Quarvo* ExportParent, qint32 BreakProz,
                              TLayerSignType SignType, bool AutoScaleSign, bool Transparent, bool DrawWithCol,
                              const TYClass_Line* GrenzeLine, const TYClass_Line* RandLine,
                              qint32 SignLineWidth, const TLayerSign& LayerSign, const QString& LibName,
                              const TIntRect& OP, bool BMPFill, const QString& BlockName, quint8 Layer,
                              const TWO_System& World)
{
    Q_UNUSED(SignLineWidth);  // the fill always draws with pen width 1
    // SignType decides how the width is split; each part then goes through TLayerFill::Column,
    // which clamps it to OP, so rounding cannot push a column outside.
    try {
        // Read only (its sign operations are const): no copy for every layer of a page.
        const TLayerSign& sign = LayerSign;
        TY_Quarvo* group = nullptr;
        if (ExportParent) {
            TYClass_GrfExpElements* elements = GrfExpElementsOf(ExportParent);
            if (!elements) return;
            // The group joins the export before anything is drawn into it. If the fill fails
            // halfway, the group stays with what it has received so far.
            auto* g = elements->AddClassToCollection<TYClass_GrfExpGroup>();
            g->SetBaseInfo(OP.Left, OP.Top, OP.Right, OP.Bottom, Layer, BlockName);
            group = g;
        }
        // With an export group the device is passed as null, so nothing can reach it. The library
        // is looked up once here for all vector columns.
        TLayerFill fill(*this, FFillCommands, group ? nullptr : DC, group, World, Layer,
                        {AutoScaleSign, Transparent, DrawWithCol, BMPFill, GrenzeLine, RandLine}, LibName,
                        DrawingLib(LibName), OP);
        const qint32 width = fill.Width();
        TDrawSign ds = sign.CreateMainSign(0);
        const TUsedMainEntries used(sign);
        switch (SignType) {
        case dlogst_auto:
        case dlogst_merge:
            // A quantity of 5 in the first main sign splits the layer into halves: that component
            // stands alone on the left, and the right half takes the sign from CreateMainSign(1).
            // The secondary components are added to the right half only. An odd width gives the
            // spare unit to the right: 101 splits into 50 and 51.
            if (ds.MainSignC > 0 && ds.MainSign[0].Quantity == 5) {
                const qint32 middle = fill.Left() + width / 2;
                fill.Column(fill.Left(), middle,
                            SingleComponent(ds.MainSign[0].Index, ds.BackColor, ds.SignColor));
                TDrawSign right = sign.CreateMainSign(1);
                sign.AddSubSign(right);
                fill.Column(middle, fill.Right(), right);
            } else {
                sign.AddSubSign(ds);
                fill.Column(fill.Left(), fill.Right(), ds);
            }
            break;
        case dlogst_nen: {
            TSubSignsRefs refs;
            // c is the percentage the secondary components take from the right end. With a width
            // of 200 and c = 30, the main sign takes 140; components of 20 and 10 percent follow
            // with 40 and 20. With c at 0 the main sign fills the whole width.
            const qint32 c = sign.CalcSubSignsRefs(BreakProz, refs);
            const qint32 mainRight =
                c > 0 ? fill.Left() + LayerFillRound(width * (100.0 - c) / 100) : fill.Right();
            fill.Column(fill.Left(), mainRight, ds);
            if (c >= 1) {
                qint32 x = mainRight;
                for (qint32 i = 0; i < std::clamp<qint32>(refs.SubSignsC, 0, 6); ++i) {
                    const TCodeSignRef& r = refs.SubSigns[size_t(i)];
                    // The quantity is a percentage of the whole layer, not of the part left over
                    // by the main sign.
                    const qint32 w = LayerFillRound(width * double(r.Quantity) / 100);
                    fill.Column(x, x + w, SingleComponent(r.Index, r.BackColor, r.SignColor));
                    x += w;
                }
            }
            break;
        }
        case dlogst_maincols:
            if (used.empty()) {
                fill.Column(fill.Left(), fill.Right(), ds);
            } else {
                // The width is rounded once, so the columns are equal: 200 split in three gives 67
                // each, and the last one, ending at 201, is clamped to 200.
                const qint32 w = LayerFillRound(double(width) / double(used.size()));
                for (size_t i = 0; i < used.size(); ++i)
                    fill.Column(fill.Left() + qint32(i) * w, fill.Left() + qint32(i + 1) * w,
                                SingleComponent(used[i]->Index, used[i]->BackColor, used[i]->SignColor));
            }
            break;
        case dlogst_firstmainprozent:
            if (!used.empty() && used.front()->Percent != 0) {
                const TCodeSignRef& e = *used.front();
                // Percent is where the column ends, not how wide it is: with a width of 200, a
                // start of 10 and a percent of 40, it runs from 20 to 80. The rest of the layer
                // stays untouched.
                fill.Column(fill.Left() + LayerFillRound(width * e.StartPercent / 100.0),
                            fill.Left() + LayerFillRound(width * e.Percent / 100.0),
                            SingleComponent(e.Index, e.BackColor, e.SignColor));
            } else {
                // With no usable entry, or a percent of 0, the layer shows no more than its left
                // line.
                fill.LeftEdgeOnly();
            }
            break;
        case dlogst_mainprozent:
            if (used.empty()) {
                fill.Column(fill.Left(), fill.Right(), ds);
            } else {
                // The percentages are shares of their sum, so they need not make 100: 50 and 25
                // over a width of 150 give 100 and 50.
                qint32 sum = 0;
                for (const TCodeSignRef* e : used)
                    sum += e->Percent;
                // Prevents a division by zero; such a layer gets neither background nor lines.
                if (sum == 0) break;
                // The position stays a double and is rounded only for drawing, so errors do not
                // add up, and a column starts on the very unit where the one before it ended.
                double x = fill.Left();
                for (const TCodeSignRef* e : used) {
                    const double next = x + double(width) / sum * e->Percent;
                    fill.Column(LayerFillRound(x), LayerFillRound(next),
                                SingleComponent(e->Index, e->BackColor, e->SignColor));
                    x = next;
                }
            }
            break;
        // Another layout draws nothing, though an export has its empty group by then.
        default: break;
        }
    } catch (const std::exception& e) {
        // Nothing is raised further, so the caller can go on with its next layer; columns drawn
        // before the failure remain.
        qWarning().noquote() << QStringLiteral("The layer fill stopped: %1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
        qWarning().noquote() << QStringLiteral("The layer fill stopped");
    }
}
