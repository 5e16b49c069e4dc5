/*
 * Plays the records of enhanced and Windows metafiles onto a TQuarvoDC, keeping the GDI state
 * itself and mapping every coordinate to device pixels. The two functions at the end check the
 * input, set up the mapping to the destination and pass the bytes to a TMetafilePlayer. Its two
 * record loops read with bounds checks, then change the state in FS or call a drawing method,
 * which draws on the DC or, for outlines, collects in FPath while a path is open. Pens, brushes
 * and colours reach the DC through Apply. A malformed record throws; what was drawn before it
 * stays.
 */
#include "graphics/basic/Quarvo_MetafilePlayer.h"

#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoDC.h"

#include <QFont>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

extern "C" {
#include <uemf.h>
#include <uemf_safe.h>
#include <uwmf.h>
}

namespace {

// Up to this count, a region's rectangles are taken one by one; above it, its bounds stand for the
// whole region, in filling as in clipping.
constexpr quint32 kRegionRectLimit = 4096;

// The attribute tells the compiler that control ends here, which is why the two record loops can
// finish with this call and no return value.
[[noreturn]] void InvalidMetafile()
{
    throw EInvalidGraphic(QStringLiteral("Invalid Metafile"));
}

// A value of the record at Offset; the record's checked size bounds it.
template <class T>
T At(const char* Record, size_t Size, size_t Offset)
{
    // The offset is compared first because the subtraction is unsigned: with Size 8 and Offset 12
    // it would wrap to a huge number and let the read through.
    if (Offset > Size || Size - Offset < sizeof(T)) InvalidMetafile();
    T v;
    // Copied bytewise, as a value inside a record need not lie at an address aligned for its type.
    std::memcpy(&v, Record + Offset, sizeof(T));
    return v;
}

TWinColor ColorOf(const U_COLORREF& C)
{
    // Red sits in the lowest byte: red 1, green 2 and blue 3 give 0x030201.
    return TWinColor(C.Red) | (TWinColor(C.Green) << 8) | (TWinColor(C.Blue) << 16);
}

// Far outside every device: keeps a mapped coordinate in the integer range.
int ClampDevice(double V)
{
    // 268435456 in either direction, far below the limit of int, so that callers can still add or
    // subtract one and form differences without overflow.
    constexpr double limit = 1 << 28;
    // A value that is no number differs from itself; it becomes 0 because neither clamping nor
    // rounding gives it a defined result. Infinite values end at the limits.
    if (!(V == V)) return 0;
    return int(std::lround(std::clamp(V, -limit, limit)));
}

// ---- Device-independent bitmaps ----

// A decoded device-independent bitmap; a bottom-up one counts its source
// rows from the bottom.
struct TDib {
    QImage Image;
    // Concerns the record's way of counting rows; the decoded image itself has its top row first
    // in either case.
    bool BottomUp = false;
};

// The pixels of a bitmap info with its colour table and bits; null for a
// form we do not read. Sizes are checked against the given byte counts.
// KeepAlpha: a 32-bit bitmap's fourth byte is its (premultiplied) alpha.
QImage DecodeDIBPixels(const char* Bmi, size_t BmiSize, const char* Bits, size_t BitsSize,
                       bool PaletteIndices, bool KeepAlpha)
{
    if (BmiSize < sizeof(U_BITMAPINFOHEADER)) return {};
    U_BITMAPINFOHEADER h;
    std::memcpy(&h, Bmi, sizeof h);
    // A header shorter than 40 bytes is the older short form and is refused. The sign of the
    // height gives the row order, so a negative height is valid and just zero is not.
    if (h.biSize < 40 || h.biSize > BmiSize || h.biWidth <= 0 || h.biHeight == 0 || h.biPlanes != 1)
        return {};
    const qint64 width = h.biWidth;
    // Taken in 64 bits; the smallest 32-bit value becomes 0 and is refused with the other sizes
    // below.
    const qint64 height =
        h.biHeight == std::numeric_limits<int32_t>::min() ? 0 : std::abs(qint64(h.biHeight));
    const int bpp = h.biBitCount;
    // The product is the size of the decoded image, four bytes a pixel whatever the depth of the
    // source, so a small one-bit source cannot ask for a huge image.
    if (height == 0 || width > 65535 || height > 65535 || width * height * 4 > kMetafileBitmapLimit)
        return {};
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return {};
    if (h.biCompression != U_BI_RGB && !(h.biCompression == U_BI_BITFIELDS && (bpp == 16 || bpp == 32)))
        return {};
    // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, which makes 8
    // units or 32 bytes.
    const qint64 stride = ((width * bpp + 31) / 32) * 4;
    if (qint64(BitsSize) < stride * height) return {};
    std::vector<QRgb> palette;
    // Points at the masks or at the colour table, whichever the bitmap has. Both never occur
    // together, because masks are accepted for 16 and 32 bits and a table is read up to 8.
    size_t tableAt = h.biSize;
    // Five bits a channel, the layout of a 16-bit bitmap without masks of its own; 32-bit ones get
    // eight bits a channel below.
    quint32 masks[3] = {0x7C00, 0x03E0, 0x001F};
    if (bpp == 32) {
        masks[0] = 0xFF0000;
        masks[1] = 0xFF00;
        masks[2] = 0xFF;
    }
    if (h.biCompression == U_BI_BITFIELDS) {
        if (BmiSize < tableAt + 12) return {};
        std::memcpy(masks, Bmi + tableAt, 12);
    }
    if (bpp <= 8) {
        // A count of 0 means the full table, and a larger one is cut to what the depth can
        // address: 8 bits with a count of 16 read 16 entries.
        const quint32 entries = h.biClrUsed ? std::min<quint32>(h.biClrUsed, 1u << bpp) : (1u << bpp);
        for (quint32 i = 0; i < entries; ++i) {
            if (PaletteIndices) {
                // Indices into a palette the metafile selected: grey steps.
                const int g = int(i * 255 / std::max<quint32>(1, entries - 1));
                palette.push_back(qRgb(g, g, g));
                continue;
            }
            if (BmiSize < tableAt + 4 * (i + 1)) return {};
            const auto* q = reinterpret_cast<const quint8*>(Bmi + tableAt + 4 * i);
            // An entry is stored as blue, green, red and an unused byte.
            palette.push_back(qRgb(q[2], q[1], q[0]));
        }
        // Filled up with black to the full size, so that any index a pixel can hold lies inside
        // the palette and the loop below needs no check.
        palette.resize(1u << bpp, qRgb(0, 0, 0));
    }
    // The fourth byte counts as alpha just for plain 32-bit bitmaps; with masks the pixels go
    // through the channel fields instead.
    const bool alpha = KeepAlpha && bpp == 32 && h.biCompression == U_BI_RGB;
    QImage image(int(width), int(height), alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // QImage is null when its memory could not be had; the bitmap is then treated like an
    // unreadable one.
    if (image.isNull()) return {};
    // Cuts one channel out of a pixel and stretches it to 0 to 255 with rounding. For mask 0x7C00
    // and a channel value of 16, the shift is 10, top is 31, and (16 * 255 + 15) / 31 gives 132.
    // An empty mask returns early, as the search for its lowest bit would not end.
    auto field = [](quint32 v, quint32 mask) -> int {
        if (mask == 0) return 0;
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        const quint32 top = mask >> shift;
        return int((((v & mask) >> shift) * 255 + top / 2) / top);
    };
    for (qint64 row = 0; row < height; ++row) {
        const auto* src = reinterpret_cast<const quint8*>(Bits + stride * row);
        const int y = int(h.biHeight > 0 ? height - 1 - row : row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (qint64 x = 0; x < width; ++x) {
            switch (bpp) {
            // The leftmost pixel is the highest bit of its byte: pixel 10 is bit 5 of byte 1. With
            // 4 bits, likewise, the even pixel is the high half.
            case 1: out[x] = palette[(src[x / 8] >> (7 - x % 8)) & 1]; break;
            case 4: out[x] = palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
            case 8: out[x] = palette[src[x]]; break;
            case 16: {
                const quint32 v = src[2 * x] | (quint32(src[2 * x + 1]) << 8);
                out[x] = qRgb(field(v, masks[0]), field(v, masks[1]), field(v, masks[2]));
                break;
            }
            case 24: out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
            default: {
                quint32 v;
                std::memcpy(&v, src + 4 * x, 4);
                if (alpha) {
                    // No colour above its alpha: the pixel stays a valid premultiplied one.
                    const int a = int(v >> 24);
                    out[x] = qRgba(std::min(a, int((v >> 16) & 255)), std::min(a, int((v >> 8) & 255)),
                                   std::min(a, int(v & 255)), a);
                } else {
                    out[x] = qRgb(field(v, masks[0]), field(v, masks[1]), field(v, masks[2]));
                }
                break;
            }
            }
        }
    }
    return image;
}

TDib DecodeDIB(const char* Bmi, size_t BmiSize, const char* Bits, size_t BitsSize, bool PaletteIndices,
               bool KeepAlpha = false)
{
    TDib dib;
    dib.Image = DecodeDIBPixels(Bmi, BmiSize, Bits, BitsSize, PaletteIndices, KeepAlpha);
    if (!dib.Image.isNull()) {
        // An image was decoded, so the header is known to be complete and its height can be read
        // again without another check.
        qint32 height;
        std::memcpy(&height, Bmi + offsetof(U_BITMAPINFOHEADER, biHeight), 4);
        dib.BottomUp = height > 0;
    }
    return dib;
}

// ---- The GDI state machine ----

struct TLogPen {
    quint32 Style = PS_SOLID;
    double Width = 0;  // logical units; 0 one device pixel
    TWinColor Color = kWinBlack;
    std::vector<double> Dashes{};  // PS_USERSTYLE: dash and gap lengths, logical units
};
// HasPattern goes with the solid style; BrushOf looks at the pattern after it has ruled out a
// hollow or hatched brush. Hatch counts in the hatched style alone.
struct TLogBrush {
    quint32 Style = BS_SOLID;
    TWinColor Color = kWinWhite;
    quint32 Hatch = 0;
    bool HasPattern = false;
    std::array<quint8, 8> Pattern{};
};
// Escapement is in tenths of a degree. The sign of Height is kept here but dropped in Text, which
// uses its absolute value.
struct TLogFont {
    double Height = 0;  // logical units, 0 the default
    qint32 Escapement = 0;
    qint32 Weight = 400;
    bool Italic = false, Underline = false, StrikeOut = false;
    QString Face = QStringLiteral("Arial");
};
// Holds a pen, a brush and a font at once, and Kind tells which one counts. ok_None marks a free
// slot; ok_Other keeps a slot taken by an object that has no effect on the drawing, so that later
// objects get the numbers the metafile expects.
struct TGdiObject {
    enum TKind : quint8 { ok_None, ok_Pen, ok_Brush, ok_Font, ok_Other } Kind = ok_None;
    TLogPen Pen;
    TLogBrush Brush;
    TLogFont Font;
};

// Everything that a save and restore of the metafile must bring back, copied as a whole by Save
// and Restore. The object table and the open path are kept outside, in the player, and are not
// touched by a restore.
struct TPlayState {
    TLogPen Pen;
    TLogBrush Brush;
    TLogFont Font;
    TWinColor TextColor = kWinBlack;
    TWinColor BkColor = kWinWhite;
    int BkMode = OPAQUE;
    quint32 TextAlign = 0;
    int ROP2 = R2_COPYPEN;
    // The GDI numbers: 1 is one unit a pixel, 2 to 6 are fixed metric, inch and twip units, 7
    // scales both axes alike, 8 each axis by itself.
    int MapMode = 1;
    QPointF WinOrg, VpOrg;
    QSizeF WinExt{1, 1}, VpExt{1, 1};
    QTransform World;
    // While false, Clip has no meaning. With true and an empty Clip, nothing is drawn at all.
    bool Clipped = false;
    QRegion Clip;     // device pixels
    QPointF Current;  // logical
    bool Clockwise = false;
};

enum TFigure : quint8 { fg_Rectangle, fg_Ellipse, fg_RoundRect, fg_Arc, fg_Chord, fg_Pie };

// One player serves one playing: it saves the DC when made and restores it when destroyed. The
// mapping members follow from FS and must be recomputed with UpdateTransform after each change of
// origin, extent, map mode or world transform; a change of pen, brush, colour or mode sets FDirty
// instead.
class TMetafilePlayer {
public:
    TMetafilePlayer(TQuarvoDC& DC, const QTransform& RefToDest, QSizeF RefPxPerMm, bool Enhanced)
        : FDC(DC), FRefToDest(RefToDest), FPxPerMm(RefPxPerMm), FEnhanced(Enhanced)
    {
        // The caller's clip is remembered, because clips of the metafile may narrow it but must
        // not reach beyond it; ApplyClip joins the two.
        FBaseClipped = DC.HasClipRegion();
        FBaseClip = DC.ClipRegion();
        FSavedLevel = DC.SaveDC();
        FS.Pen.Color = kWinBlack;
        FS.Brush = TLogBrush{};
        UpdateTransform();
    }
    // Runs on an exception as well, so a broken metafile does not leave its pens or clip in the
    // caller's DC.
    ~TMetafilePlayer() { FDC.RestoreDC(FSavedLevel); }

    TPlayState& State() { return FS; }
    // Maps Bounds onto Dest with a scale for each axis. With Bounds from 0 to 1000 and Dest from
    // 100 to 300, the scale is 0.2 and x = 500 lands on 200. Window records may still change the
    // window; the viewport stays, since PlayWMF skips the viewport records.
    void SetWindowBox(const TIntRect& Bounds, const TIntRect& Dest)
    {
        FS.MapMode = 8;
        FS.WinOrg = QPointF(Bounds.Left, Bounds.Top);
        FS.WinExt = QSizeF(Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
        FS.VpOrg = QPointF(Dest.Left, Dest.Top);
        FS.VpExt = QSizeF(Dest.Right - Dest.Left, Dest.Bottom - Dest.Top);
        UpdateTransform();
    }

    qint64 PlayEMF(const QByteArray& Data);
    qint64 PlayWMF(const QByteArray& Data);

private:
    // ---- Mapping ----
    void UpdateTransform()
    {
        // Map mode 1 keeps this scale of one.
        double sx = 1, sy = 1;
        // Millimetres a unit, indexed by map mode; the first two places are unused. In mode 2 with
        // 4 pixels a millimetre, 100 units are 100 * 0.1 * 4 = 40 pixels.
        const double mm[] = {0, 0, 0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
        switch (FS.MapMode) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            sx = mm[FS.MapMode] * FPxPerMm.width();
            // Negative because y grows upwards in these modes and downwards on the device.
            sy = -mm[FS.MapMode] * FPxPerMm.height();
            break;
        case 7:
        case 8: {
            // A window extent of zero cannot be divided by and counts as scale 1.
            sx = FS.WinExt.width() != 0 ? FS.VpExt.width() / FS.WinExt.width() : 1;
            sy = FS.WinExt.height() != 0 ? FS.VpExt.height() / FS.WinExt.height() : 1;
            if (FS.MapMode == 7) {
                // Both axes take the smaller scale and keep their own direction: 0.5 and -0.2
                // become 0.2 and -0.2.
                const double s = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(s, sx);
                sy = std::copysign(s, sy);
            }
            break;
        }
        default: break;
        }
        // Taken from the page mapping alone, without the world transform; Text needs it to know
        // which way an escapement turns.
        FPageYDown = sy > 0;
        // Qt applies the left factor first: the window origin is subtracted, the result scaled and
        // the viewport origin added. With origin 10, scale 2 and viewport 5, x = 30 becomes 45.
        // The world transform comes before this, the way to the destination after it.
        const QTransform page = QTransform::fromTranslate(-FS.WinOrg.x(), -FS.WinOrg.y()) *
                                QTransform::fromScale(sx, sy) *
                                QTransform::fromTranslate(FS.VpOrg.x(), FS.VpOrg.y());
        FTotal = FS.World * page * FRefToDest;
        // Any turn or shear clears it, a quarter turn included; figures then go through their
        // outline instead of the rectangle calls of the DC.
        FAxisAligned = std::abs(FTotal.m12()) < 1e-12 && std::abs(FTotal.m21()) < 1e-12;
        // The geometric mean of the two scales, used for pen widths and dashes: 2 and 8 give 4.
        FScale = std::sqrt(std::abs(FTotal.determinant()));
        // The pen on the DC has a width in pixels, so a new scale makes it stale even though
        // FS.Pen is the same.
        FDirty = true;
    }
    QPointF Map(QPointF P) const { return FTotal.map(P); }
    QPoint Dev(QPointF P) const
    {
        const QPointF d = Map(P);
        return QPoint(ClampDevice(d.x()), ClampDevice(d.y()));
    }

    // ---- The device's state ----
    void Apply()
    {
        // Drawing methods call this first, and it costs nothing until the state has changed again.
        // Several selections in a row therefore create one pen and one brush.
        if (!FDirty) return;
        FDirty = false;
        const TLogPen& p = FS.Pen;
        // The low four bits hold the line style; the bits for the kind of pen, its caps and joins
        // are cut off.
        const quint32 style = p.Style & 0xF;
        if (style == PS_NULL) {
            FDC.SelectPen(TQuarvoPen::Null());
        } else if (style == PS_USERSTYLE && !p.Dashes.empty()) {
            // The dashes scale with the mapping, as the width does.
            std::vector<qint32> dashes;
            for (double d : p.Dashes)
                dashes.push_back(std::max(1, ClampDevice(d * FScale)));
            const int width = std::max(1, ClampDevice(p.Width * FScale));
            FDC.SelectPen(TQuarvoPen::Geometric(PS_USERSTYLE, width, p.Color, std::move(dashes)));
        } else {
            // Width 0 is one device pixel at any scale. Others are scaled but do not vanish: 3
            // units at scale 0.1 round to 0 and are drawn with 1.
            const int width = p.Width <= 0 ? 1 : std::max(1, ClampDevice(p.Width * FScale));
            // A style outside the known ones falls back to a solid line, and so does a user style
            // without dashes.
            const quint32 s = style <= PS_DASHDOTDOT || style == PS_INSIDEFRAME ? style : PS_SOLID;
            FDC.SelectPen(TQuarvoPen::Create(s == PS_INSIDEFRAME ? PS_SOLID : s, width, p.Color));
        }
        FDC.SelectBrush(BrushOf(FS.Brush));
        FDC.SetTextColor(FS.TextColor);
        FDC.SetBkColor(FS.BkColor);
        FDC.SetBkMode(FS.BkMode == TRANSPARENT ? TRANSPARENT : OPAQUE);
        // A raster operation out of range is replaced by plain copying of the pen.
        FDC.SetROP2(FS.ROP2 >= R2_BLACK && FS.ROP2 <= R2_WHITE ? FS.ROP2 : R2_COPYPEN);
    }
    static TQuarvoBrush BrushOf(const TLogBrush& B)
    {
        // The order decides: hollow wins, then a hatch with a valid number, then a pattern. A
        // hatched brush with an unknown hatch number ends as a solid one in its colour.
        if (B.Style == BS_HOLLOW) return TQuarvoBrush::Hollow();
        if (B.Style == BS_HATCHED && B.Hatch <= HS_DIAGCROSS) return TQuarvoBrush::Hatched(B.Hatch, B.Color);
        if (B.HasPattern) return TQuarvoBrush::Patterned(B.Pattern);
        return TQuarvoBrush::Solid(B.Color);
    }
    // A region of the metafile (logical units) filled with a brush.
    void FillRegion(const std::vector<QRectF>& Rects, const TLogBrush& Brush)
    {
        // An open path collects outlines; region fills neither draw nor add to it.
        if (FInPath) return;
        Apply();
        const TQuarvoBrush brush = BrushOf(Brush);
        // QRect counts its last pixel as inside while FillRect takes the edge behind it, hence the
        // + 1: four pixels from 10 have right() 13 and are filled to 14.
        for (const QRectF& rect : Rects)
            for (const QRect& r : RegionOf(rect))
                FDC.FillRect(TIntRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, brush);
    }
    // The brush of an object slot or a stock brush; the current one else.
    TLogBrush BrushAt(quint32 Index)
    {
        // The highest bit marks a stock object. Select knows those but writes into FS, so the
        // state is put aside and restored around the call. A stock pen or font leaves the current
        // brush as the result.
        if (Index & 0x80000000u) {
            const TPlayState saved = FS;
            Select(Index);
            const TLogBrush b = FS.Brush;
            FS = saved;
            FDirty = true;
            return b;
        }
        if (Index < FObjects.size() && FObjects[Index].Kind == TGdiObject::ok_Brush)
            return FObjects[Index].Brush;
        return FS.Brush;
    }

    void ApplyClip()
    {
        // The one place where the clip reaches the DC. The metafile's clip is cut with the
        // caller's if there is one; without a metafile clip the caller's alone, or none, is set.
        if (FS.Clipped)
            FDC.SelectClipRegion(FBaseClipped ? FBaseClip.intersected(FS.Clip) : FS.Clip);
        else if (FBaseClipped)
            FDC.SelectClipRegion(FBaseClip);
        else
            FDC.ClearClipRegion();
    }
    // The device region of a logical rectangle.
    QRegion RegionOf(const QRectF& Logical) const
    {
        // The bounding rectangle also sorts edges that a mirroring mapping has swapped. The right
        // and bottom edges are excluded by the - 1: edges 10.2 and 20.6 round to 10 and 21 and
        // cover the pixels 10 to 20, so that neighbours sharing an edge do not overlap.
        const QPolygonF poly = FTotal.map(QPolygonF(Logical));
        if (FAxisAligned) {
            const QRectF b = poly.boundingRect();
            return QRegion(QRect(QPoint(ClampDevice(b.left()), ClampDevice(b.top())),
                                 QPoint(ClampDevice(b.right()) - 1, ClampDevice(b.bottom()) - 1)));
        }
        return QRegion(poly.toPolygon());
    }
    void CombineClip(const QRegion& Region, quint32 Mode)
    {
        // Stands for "no clip yet" and spans the range of ClampDevice, so that cutting out a
        // rectangle from an unclipped state leaves all the rest visible.
        const QRegion everything(QRect(-(1 << 28), -(1 << 28), 1 << 29, 1 << 29));
        const QRegion current = FS.Clipped ? FS.Clip : everything;
        switch (Mode) {
        case U_RGN_AND: FS.Clip = current.intersected(Region); break;
        case U_RGN_OR: FS.Clip = current.united(Region); break;
        case U_RGN_XOR: FS.Clip = current.xored(Region); break;
        case U_RGN_DIFF: FS.Clip = current.subtracted(Region); break;
        default: FS.Clip = Region; break;
        }
        FS.Clipped = true;
        ApplyClip();
    }

    // ---- Figures ----
    void AddToPath(const QPainterPath& DevicePath) { FPath.addPath(DevicePath); }
    // Flattens a path in device coordinates to polygons and draws them with the pen and brush of
    // the DC. Curves are already scaled at this point, so their flattening suits the output size.
    void DrawDevicePath(const QPainterPath& Device, bool Closed)
    {
        Apply();
        const QList<QPolygonF> parts = Device.toSubpathPolygons();
        std::vector<QPolygon> polys;
        for (const QPolygonF& p : parts) {
            QPolygon d;
            for (const QPointF& q : p)
                d << QPoint(ClampDevice(q.x()), ClampDevice(q.y()));
            polys.push_back(d);
        }
        // Several closed parts go out in one PolyPolygon call, so that an inner part can cut a
        // hole into an outer one instead of being painted over it.
        if (Closed) {
            if (polys.size() == 1)
                FDC.Polygon(polys.front());
            else if (!polys.empty())
                FDC.PolyPolygon(polys);
        } else {
            for (const QPolygon& p : polys)
                FDC.Polyline(p);
        }
    }
    // A and B depend on Kind: for a rounded rectangle A is the full width and height of the corner
    // ellipse and B is unused; for arc, chord and pie they are the points whose radii mark start
    // and end. Upright figures use the DC's own calls; turned ones, and those inside a path,
    // become an outline.
    void Figure(TFigure Kind, const QRectF& Box, QPointF A = {}, QPointF B = {})
    {
        if (FInPath || !FAxisAligned) {
            // A turned figure (or one of a path) as its outline.
            QPainterPath path;
            switch (Kind) {
            case fg_Rectangle: path.addRect(Box.normalized()); break;
            case fg_Ellipse: path.addEllipse(Box.normalized()); break;
            case fg_RoundRect: path.addRoundedRect(Box.normalized(), A.x() / 2, A.y() / 2); break;
            default: {
                const QRectF box = Box.normalized();
                double start = 0, span = 0;
                TQuarvoDC::RadialArcAngles(box, A, B, start, span);
                // Clockwise takes the other part of the ellipse from the same start: a span of 90
                // degrees becomes -270.
                if (FS.Clockwise) span -= 360;
                if (Kind == fg_Pie) path.moveTo(box.center());
                path.arcMoveTo(box, start);
                if (Kind == fg_Pie) path.lineTo(path.currentPosition());
                path.arcTo(box, start, span);
                if (Kind != fg_Arc) path.closeSubpath();
                break;
            }
            }
            const QPainterPath device = FTotal.map(path);
            if (FInPath)
                AddToPath(device);
            else
                DrawDevicePath(device, Kind != fg_Arc);
            return;
        }
        Apply();
        const QPoint p1 = Dev(Box.topLeft()), p2 = Dev(Box.bottomRight());
        // The corners may arrive in either order, from the record or from a mirroring mapping; the
        // DC calls get sorted edges.
        const int l = std::min(p1.x(), p2.x()), r = std::max(p1.x(), p2.x());
        const int t = std::min(p1.y(), p2.y()), b = std::max(p1.y(), p2.y());
        QPoint a = Dev(A), e = Dev(B);
        // A mirroring mapping turns counter-clockwise into clockwise.
        const bool reverse = (FTotal.determinant() < 0) != FS.Clockwise;
        // The DC draws from its first point to its second in a fixed direction, so exchanging them
        // gives the other part. A mirrored mapping together with a clockwise direction cancel out
        // and need no exchange.
        if (reverse) std::swap(a, e);
        switch (Kind) {
        case fg_Rectangle: FDC.Rectangle(l, t, r, b); break;
        case fg_Ellipse: FDC.Ellipse(l, t, r, b); break;
        case fg_RoundRect:
            FDC.RoundRect(l, t, r, b, ClampDevice(std::abs(A.x() * FTotal.m11())),
                          ClampDevice(std::abs(A.y() * FTotal.m22())));
            break;
        case fg_Arc: FDC.Arc(l, t, r, b, a.x(), a.y(), e.x(), e.y()); break;
        case fg_Chord: FDC.Chord(l, t, r, b, a.x(), a.y(), e.x(), e.y()); break;
        case fg_Pie: FDC.Pie(l, t, r, b, a.x(), a.y(), e.x(), e.y()); break;
        }
    }
    void Poly(const QPolygonF& Logical, bool Closed, bool FromCurrent)
    {
        QPolygonF pts = Logical;
        // The "to" records do not contain their start; it is the current position.
        if (FromCurrent) pts.prepend(FS.Current);
        if (pts.isEmpty()) return;
        if (FromCurrent || !Closed) FS.Current = pts.back();
        if (FInPath) {
            QPainterPath path;
            // connectPath continues the figure begun before, where addPath would start a separate
            // one and a later fill or close would treat them apart.
            if (FromCurrent && FPathHasCurrent) {
                path.moveTo(Map(pts.front()));
                for (int i = 1; i < pts.size(); ++i)
                    path.lineTo(Map(pts[i]));
                FPath.connectPath(path);
            } else {
                path.addPolygon(FTotal.map(pts));
                if (Closed) path.closeSubpath();
                FPath.addPath(path);
            }
            // After a closed polygon there is no open figure to continue, so the next LineTo
            // begins with a move.
            FPathHasCurrent = !Closed;
            return;
        }
        Apply();
        QPolygon d;
        d.reserve(pts.size());
        for (const QPointF& p : pts)
            d << Dev(p);
        if (Closed)
            FDC.Polygon(d);
        else
            FDC.Polyline(d);
    }
    void PolyPoly(const std::vector<QPolygonF>& Polys, bool Closed)
    {
        if (FInPath) {
            for (const QPolygonF& p : Polys) {
                QPainterPath path;
                path.addPolygon(FTotal.map(p));
                if (Closed) path.closeSubpath();
                FPath.addPath(path);
            }
            return;
        }
        Apply();
        // All polygons are mapped first and then handed over together, since holes depend on a
        // common fill; open lines have no such tie and are drawn one by one.
        std::vector<QPolygon> d;
        for (const QPolygonF& p : Polys) {
            QPolygon q;
            for (const QPointF& x : p)
                q << Dev(x);
            d.push_back(q);
        }
        if (Closed)
            FDC.PolyPolygon(d);
        else
            for (const QPolygon& q : d)
                FDC.Polyline(q);
    }
    void Bezier(const QPolygonF& Logical, bool FromCurrent)
    {
        QPolygonF pts = Logical;
        if (FromCurrent) pts.prepend(FS.Current);
        // One curve needs a start, two control points and an end. With fewer points nothing is
        // drawn and the current position stays.
        if (pts.size() < 4) return;
        QPainterPath path(pts[0]);
        // Three more points make each further curve. Of 8 points, the curves start at i = 1 and 4,
        // and the eighth point is ignored.
        for (int i = 1; i + 2 < pts.size(); i += 3)
            path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
        FS.Current = path.currentPosition();
        // The control points are mapped, not the finished curve; under an affine mapping that
        // gives the same curve.
        const QPainterPath device = FTotal.map(path);
        if (FInPath)
            FPath.addPath(device);
        else
            DrawDevicePath(device, false);
    }
    void LineTo(QPointF P)
    {
        if (FInPath) {
            // Without an open figure, the line first needs its start in the path, which is the
            // current position mapped now.
            if (!FPathHasCurrent) FPath.moveTo(Map(FS.Current));
            FPath.lineTo(Map(P));
            FPathHasCurrent = true;
        } else {
            Apply();
            const QPoint from = Dev(FS.Current), to = Dev(P);
            FDC.MoveTo(from.x(), from.y());
            FDC.LineTo(to.x(), to.y());
        }
        FS.Current = P;
    }
    void MoveTo(QPointF P)
    {
        // Kept in logical units, so a later change of the mapping moves the current position on
        // the device as well.
        FS.Current = P;
        if (FInPath) {
            FPath.moveTo(Map(P));
            FPathHasCurrent = true;
        }
    }
    // Advance: the text's width as its producer laid it out (logical
    // units), 0 when unknown. Our font (often another face than the
    // producer's) is stretched to it, so that the text keeps its place
    // and stays one text on the vector outputs.
    void Text(QPointF Reference, const QString& String, quint32 Options, const QRectF* Rect,
              double Advance = 0)
    {
        Apply();
        const bool updateCP = FS.TextAlign & U_TA_UPDATECP;
        const QPointF ref = updateCP ? FS.Current : Reference;
        // Done before the test for an empty text, because a text record with no characters and an
        // opaque rectangle is a usual way to fill an area.
        if (Rect && (Options & U_ETO_OPAQUE)) {
            for (const QRect& r : RegionOf(*Rect))
                FDC.FillRect(TIntRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                             TQuarvoBrush::Solid(FS.BkColor));
        }
        if (String.isEmpty()) return;
        QFont font(FS.Font.Face);
        // A height of 0 means the default, here 12 units; a negative one differs in GDI by what it
        // measures but is used here by its size.
        const double height = FS.Font.Height == 0 ? 12 : std::abs(FS.Font.Height);
        // The length of a mapped vertical unit, which stays right when the text is turned by the
        // world transform.
        const double yScale = std::hypot(FTotal.m21(), FTotal.m22());
        font.setPixelSize(std::max(1, ClampDevice(height * yScale)));
        // Weight 0 means "any" and becomes 400; the clamp keeps the value in the range from 100 to
        // 900.
        font.setWeight(QFont::Weight(std::clamp(FS.Font.Weight == 0 ? 400 : FS.Font.Weight, 100, 900)));
        font.setItalic(FS.Font.Italic);
        font.setUnderline(FS.Font.Underline);
        font.setStrikeOut(FS.Font.StrikeOut);
        // The escapement turns counter-clockwise as the page is seen (y up
        // or down by its map mode); the world transform may turn it further.
        const double angle = FS.Font.Escapement / 10.0 * M_PI / 180;
        // The writing direction as a logical vector. Escapement 900 on a page with y downwards
        // gives (0, -1), which points up on the page.
        const QPointF up(std::cos(angle), FPageYDown ? -std::sin(angle) : std::sin(angle));
        const QPointF dir = FTotal.map(up) - FTotal.map(QPointF(0, 0));
        // Mapping two points and subtracting them removes the shift and leaves the turn. The sign
        // of y changes because device y grows downwards; the (0, -1) above comes back as 900.
        const qint32 escapement = qint32(std::lround(std::atan2(-dir.y(), dir.x()) * 1800 / M_PI));
        FDC.SelectFont(font, escapement);
        if (Advance > 0) {
            const double target = Advance * std::hypot(FTotal.m11(), FTotal.m12());
            // Measured with the font selected just before. Differences up to 3 percent are left
            // alone; a target of 120 for an own width of 100 selects the font again with a stretch
            // of 120, kept between 50 and 200.
            const double own = FDC.TextAdvance(String);
            if (own > 0 && std::abs(target / own - 1) > 0.03) {
                font.setStretch(std::clamp(int(std::lround(100 * target / own)), 50, 200));
                FDC.SelectFont(font, escapement);
            }
        }
        // The player keeps the current position itself, so the bit that would let the DC move its
        // own is removed.
        FDC.SetTextAlign(FS.TextAlign & ~quint32(U_TA_UPDATECP));
        const bool clipped = Rect && (Options & U_ETO_CLIPPED);
        int level = 0;
        // The rectangle clips this one text: the clip is set inside a saved level of the DC and
        // goes with it. It narrows the clip in force and does not replace it.
        if (clipped) {
            level = FDC.SaveDC();
            const QRegion area = RegionOf(*Rect);
            FDC.SelectClipRegion(FDC.HasClipRegion() ? FDC.ClipRegion().intersected(area) : area);
        }
        const QPoint d = Dev(ref);
        FDC.TextOut(d.x(), d.y(), String);
        if (clipped) FDC.RestoreDC(level);
        if (updateCP) {
            const double advance = FDC.TextAdvance(String);
            // The pen position moves along the baseline by the drawn width: 100 pixels at
            // escapement 900 are (0, -100) on the device. The inverse mapping turns the result
            // back into logical units, in which FS.Current is kept.
            FS.Current =
                FTotal.inverted().map(QPointF(d) + QPointF(advance * std::cos(escapement * M_PI / 1800),
                                                           -advance * std::sin(escapement * M_PI / 1800)));
        }
    }
    // Src: the source rectangle as the record counts it (from the bottom
    // for a bottom-up bitmap). Alpha: blended with the bitmap's own alpha
    // and this constant opacity instead of the raster operation.
    void Bitmap(const QRectF& DestLogical, QRect Source, const TDib& Dib, quint32 Rop, int Alpha = -1)
    {
        const QImage& image = Dib.Image;
        if (image.isNull() || FInPath) return;
        Apply();
        const QRectF d = FTotal.map(QPolygonF(DestLogical)).boundingRect();
        // An empty source rectangle stands for the whole bitmap.
        if (Source.isEmpty()) Source = image.rect();
        // Converts a rectangle counted from the bottom into one counted from the top: in an image
        // of 100 rows, top 10 with height 20 becomes top 70.
        if (Dib.BottomUp) Source.moveTop(image.height() - Source.top() - Source.height());
        const QRect part = Source.intersected(image.rect());
        if (part.isEmpty()) return;
        // A negative extent mirrors the picture.
        const bool mx = (DestLogical.width() < 0) != (FTotal.m11() < 0);
        // A negative extent and a mirroring mapping cancel each other, hence the comparison of the
        // two signs.
        const bool my = (DestLogical.height() < 0) != (FTotal.m22() < 0);
        TIntRect r{ClampDevice(d.left()), ClampDevice(d.top()), ClampDevice(d.right()),
                   ClampDevice(d.bottom())};
        // Exchanged edges are how the mirroring is passed on to the DC. For a turned mapping, the
        // picture fills the upright bounds without being mirrored.
        if (FAxisAligned && mx) std::swap(r.Left, r.Right);
        if (FAxisAligned && my) std::swap(r.Top, r.Bottom);
        // The default of -1 means a raster operation; 0 to 255 is a constant opacity.
        if (Alpha >= 0) {
            FDC.AlphaBlend(r, image, part, quint8(Alpha));
            return;
        }
        quint32 rop = Rop;
        // And, or and exclusive-or are passed on; any other operation with a source is drawn as a
        // plain copy.
        if (rop != SRCAND && rop != SRCPAINT && rop != SRCINVERT) rop = SRCCOPY;
        FDC.StretchBlt(r, image.copy(part), rop);
    }
    void PatternFill(const QRectF& DestLogical, quint32 Rop)
    {
        // A blit without a source: the brush (PATCOPY) or black/white.
        if (FInPath) return;
        Apply();
        const QRegion area = RegionOf(DestLogical);
        // Taken from the DC after Apply, so it is the brush of the current state. Operations other
        // than the three handled here draw nothing.
        TQuarvoBrush brush = FDC.Brush();
        if (Rop == U_BLACKNESS) brush = TQuarvoBrush::Solid(kWinBlack);
        if (Rop == U_WHITENESS) brush = TQuarvoBrush::Solid(kWinWhite);
        if (Rop != U_PATCOPY && Rop != U_BLACKNESS && Rop != U_WHITENESS) return;
        for (const QRect& r : area)
            FDC.FillRect(TIntRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, brush);
    }
    void EndPathDrawing(bool Fill, bool Stroke)
    {
        // The path is closed and taken out of the member before anything is drawn, so it is used
        // up even when it turns out to be empty.
        FInPath = false;
        FPathHasCurrent = false;
        const QPainterPath path = FPath;
        FPath = QPainterPath();
        if (path.isEmpty()) return;
        // Brings the state to the DC now, so that the Apply inside DrawDevicePath returns at once
        // and does not replace the pen or brush exchanged below.
        Apply();
        if (Fill) {
            // Fill and outline together are one draw with both tools, after which the function
            // returns; a fill alone hides the pen for its duration.
            const TQuarvoPen pen = FDC.SelectPen(Stroke ? FDC.Pen() : TQuarvoPen::Null());
            DrawDevicePath(path, true);
            FDC.SelectPen(pen);
            if (Stroke) return;
        }
        if (Stroke) {
            // A part of an open path is drawn as a line, without joining its end to its start; the
            // hollow brush keeps the inside empty.
            const TQuarvoBrush brush = FDC.SelectBrush(TQuarvoBrush::Hollow());
            DrawDevicePath(path, false);
            FDC.SelectBrush(brush);
        }
    }

    // ---- Objects ----
    TGdiObject& Slot(quint32 Index)
    {
        // The index comes from the file and sets the size of the table, so it is limited. The
        // returned reference holds until the table grows, that is, until the next call at most.
        if (Index >= 65536) InvalidMetafile();
        if (Index >= FObjects.size()) FObjects.resize(Index + 1);
        return FObjects[Index];
    }
    // The lowest free slot (a Windows metafile's objects take it); the
    // search starts at the lowest slot that may be free, so that many
    // objects made without deleting cost no square of their count.
    quint32 FreeSlot()
    {
        for (size_t i = FFirstFree; i < FObjects.size(); ++i)
            if (FObjects[i].Kind == TGdiObject::ok_None) {
                // The caller has to set Kind right away: the search has moved past this slot and
                // would not offer it again until something is deleted.
                FFirstFree = i + 1;
                return quint32(i);
            }
        if (FObjects.size() >= 65535) InvalidMetafile();
        FObjects.emplace_back();
        FFirstFree = FObjects.size();
        return quint32(FObjects.size() - 1);
    }
    void Select(quint32 Index)
    {
        // In an enhanced metafile the highest bit marks a stock object, which has no slot. Numbers
        // of a Windows metafile go straight to the table.
        if (FEnhanced && (Index & 0x80000000u)) {
            // The stock objects.
            switch (Index) {
            case U_WHITE_BRUSH: FS.Brush = TLogBrush{BS_SOLID, kWinWhite}; break;
            case U_LTGRAY_BRUSH: FS.Brush = TLogBrush{BS_SOLID, 0xC0C0C0}; break;
            case U_GRAY_BRUSH: FS.Brush = TLogBrush{BS_SOLID, 0x808080}; break;
            case U_DKGRAY_BRUSH: FS.Brush = TLogBrush{BS_SOLID, 0x404040}; break;
            case U_BLACK_BRUSH: FS.Brush = TLogBrush{BS_SOLID, kWinBlack}; break;
            case U_NULL_BRUSH: FS.Brush = TLogBrush{BS_HOLLOW, 0}; break;
            case U_WHITE_PEN: FS.Pen = TLogPen{PS_SOLID, 0, kWinWhite}; break;
            case U_BLACK_PEN: FS.Pen = TLogPen{PS_SOLID, 0, kWinBlack}; break;
            case U_NULL_PEN: FS.Pen = TLogPen{PS_NULL, 0, 0}; break;
            case 0x80000012: FS.Brush = TLogBrush{BS_SOLID, kWinWhite}; break;
            case 0x80000013: FS.Pen = TLogPen{PS_SOLID, 0, kWinBlack}; break;
            default: FS.Font = TLogFont{}; break;
            }
            FDirty = true;
            return;
        }
        if (Index >= FObjects.size()) return;
        const TGdiObject& o = FObjects[Index];
        // The object is copied into the state, so deleting or overwriting its slot later does not
        // change what is selected. Free slots and objects of the other kind change neither pen,
        // brush nor font.
        switch (o.Kind) {
        case TGdiObject::ok_Pen: FS.Pen = o.Pen; break;
        case TGdiObject::ok_Brush: FS.Brush = o.Brush; break;
        case TGdiObject::ok_Font: FS.Font = o.Font; break;
        default: break;
        }
        FDirty = true;
    }
    void Delete(quint32 Index)
    {
        if (Index >= FObjects.size()) return;
        FObjects[Index] = TGdiObject{};
        // Moves the start of the search back: with slots 0 to 9 taken, deleting 3 makes the next
        // new object take 3 again, as the numbering of a Windows metafile requires.
        FFirstFree = std::min<size_t>(FFirstFree, Index);
    }
    static TLogBrush BrushFromDIB(const QImage& Image)
    {
        TLogBrush b;
        // An unreadable tile still has to cover its area, so it becomes a solid mid grey.
        if (Image.isNull()) {
            b.Color = 0x808080;
            return b;
        }
        // A two-colour 8 x 8 tile becomes the pattern (its set pixels in the
        // text colour); any other tile its mean colour.
        if (Image.width() == 8 && Image.height() == 8) {
            const QImage mono = Image.convertToFormat(QImage::Format_RGB32);
            bool twoColour = true;
            for (int y = 0; y < 8 && twoColour; ++y)
                for (int x = 0; x < 8; ++x) {
                    const QRgb p = mono.pixel(x, y) & 0xFFFFFF;
                    if (p != 0 && p != 0xFFFFFF) {
                        twoColour = false;
                        break;
                    }
                }
            if (twoColour) {
                b.HasPattern = true;
                for (int y = 0; y < 8; ++y) {
                    // One byte a row, the left pixel in the highest bit; black pixels at x 0 and 7
                    // give 0x81.
                    quint8 row = 0;
                    for (int x = 0; x < 8; ++x)
                        if ((mono.pixel(x, y) & 0xFFFFFF) == 0) row |= quint8(0x80 >> x);
                    b.Pattern[y] = row;
                }
                return b;
            }
        }
        // Smooth scaling to a single pixel serves as the averaging.
        const QImage one = Image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QRgb c = one.pixel(0, 0);
        b.Color = QColorToWinColor(QColor(c));
        return b;
    }

    // ---- Saving the state ----
    // Saves nested deeper than any drawing needs end the metafile: each
    // costs a copy of the state.
    void Save()
    {
        if (FStack.size() >= 16384) InvalidMetafile();
        FStack.push_back(FS);
    }
    void Restore(qint32 Relative)
    {
        // A negative level counts from the newest save; a positive one is absolute.
        qint64 target = Relative < 0 ? qint64(FStack.size()) + Relative : qint64(Relative) - 1;
        // With three saves on the stack, -1 leads to entry 2, while -3 and 1 both lead to entry 0.
        // A level of 0 or one beyond the stack changes nothing. Saves above the restored one are
        // dropped with it.
        if (target < 0 || target >= qint64(FStack.size())) return;
        FS = FStack[size_t(target)];
        FStack.resize(size_t(target));
        // The copied state carries another mapping and clip, while FTotal and the DC still hold
        // the old ones; both are renewed here, and the pen and colours follow through FDirty.
        UpdateTransform();
        ApplyClip();
    }

    TQuarvoDC& FDC;
    // From pixels of the reference device to the destination. It is the last step of FTotal and is
    // used alone for clip regions, which are recorded in those pixels.
    QTransform FRefToDest;
    // Pixels a millimetre on the reference device, needed for the metric map modes.
    QSizeF FPxPerMm;
    bool FEnhanced;
    TPlayState FS;
    std::vector<TPlayState> FStack;
    std::vector<TGdiObject> FObjects;
    size_t FFirstFree = 0;
    // The whole way from logical units to device pixels, derived by UpdateTransform along with the
    // three values that follow from it.
    QTransform FTotal;
    bool FAxisAligned = true;
    bool FPageYDown = true;
    double FScale = 1;
    bool FDirty = true;
    bool FInPath = false;
    // True while the path has an open figure that a line can continue; otherwise the next line
    // first moves to the current position.
    bool FPathHasCurrent = false;
    QPainterPath FPath;
    // The caller's clip as it was before playing; it does not change afterwards.
    bool FBaseClipped = false;
    QRegion FBaseClip;
    int FSavedLevel = 0;
};

QRectF RectOf(const U_RECTL& R)
{
    // Keeps the edges as they are, so a rectangle with exchanged corners has a negative width;
    // Figure sorts them out.
    return QRectF(QPointF(R.left, R.top), QPointF(R.right, R.bottom));
}

QString Utf16(const char* Data, size_t Chars)
{
    QString s(qsizetype(Chars), Qt::Uninitialized);
    for (size_t i = 0; i < Chars; ++i) {
        quint16 c;
        std::memcpy(&c, Data + 2 * i, 2);
        s[qsizetype(i)] = QChar(c);
    }
    return s;
}

QString FaceName(const uint16_t* Face)
{
    QString s;
    // Ends at the first zero or at the end of the fixed field, which need not contain a zero.
    for (int i = 0; i < U_LF_FACESIZE && Face[i]; ++i)
        s += QChar(Face[i]);
    return s.isEmpty() ? QStringLiteral("Arial") : s;
}

qint64 TMetafilePlayer::PlayEMF(const QByteArray& Data)
{
    const char* base = Data.constData();
    const size_t total = size_t(Data.size());
    size_t pos = 0;
    qint64 played = 0;
    while (pos < total) {
        if (total - pos < 8) InvalidMetafile();
        const char* rec = base + pos;
        const auto type = At<quint32>(rec, 8, 0);
        const auto size = At<quint32>(rec, 8, 4);
        // The size must cover the record's own eight-byte head and be a multiple of four. A size
        // of 0 would otherwise keep the loop at the same place for ever.
        if (size < 8 || size % 4 != 0 || size > total - pos) InvalidMetafile();
        // The record's own checks (counts and offsets inside its size).
        if (type >= U_EMR_MIN && type <= U_EMR_MAX && !U_emf_record_safe(rec)) InvalidMetafile();
        // Advanced before the record is played, so each case below can simply break.
        pos += size;
        ++played;
        // Reads a counted list of points of two 32-bit numbers. The count is compared by division,
        // which cannot overflow: a record of 44 bytes with points from 28 has room for 16 / 8 = 2.
        // This also happens before the memory is reserved.
        auto pointsL = [&](size_t countAt, size_t pointsAt) {
            const auto n = At<quint32>(rec, size, countAt);
            if (n > (size - std::min<size_t>(size, pointsAt)) / 8) InvalidMetafile();
            QPolygonF p;
            p.reserve(n);
            for (quint32 i = 0; i < n; ++i) {
                const auto q = At<U_POINTL>(rec, size, pointsAt + 8 * i);
                p << QPointF(q.x, q.y);
            }
            return p;
        };
        auto points16 = [&](size_t countAt, size_t pointsAt) {
            const auto n = At<quint32>(rec, size, countAt);
            if (n > (size - std::min<size_t>(size, pointsAt)) / 4) InvalidMetafile();
            QPolygonF p;
            p.reserve(n);
            for (quint32 i = 0; i < n; ++i) {
                const auto q = At<U_POINT16>(rec, size, pointsAt + 4 * i);
                p << QPointF(q.x, q.y);
            }
            return p;
        };
        // Layout: the number of polygons, the number of points, one count for each polygon, then
        // all points in a single run. For two polygons of 3 and 4 wide points, the run starts at
        // 40 and the second polygon at 64, which is why the position goes on through both loops.
        auto polyPoly = [&](bool Wide) {
            const auto nPolys = At<quint32>(rec, size, 24);
            const auto nPoints = At<quint32>(rec, size, 28);
            const size_t countsAt = 32;
            if (nPolys > (size - countsAt) / 4) InvalidMetafile();
            size_t at = countsAt + 4 * size_t(nPolys);
            const size_t step = Wide ? 8 : 4;
            if (nPoints > (size - std::min(size_t(size), at)) / step) InvalidMetafile();
            std::vector<QPolygonF> polys;
            quint64 used = 0;
            for (quint32 i = 0; i < nPolys; ++i) {
                const auto n = At<quint32>(rec, size, countsAt + 4 * i);
                // Summed in 64 bits and compared with the declared total at each step, so that
                // large counts cannot wrap round and pass.
                used += n;
                if (used > nPoints) InvalidMetafile();
                QPolygonF p;
                for (quint32 k = 0; k < n; ++k, at += step) {
                    if (Wide) {
                        const auto q = At<U_POINTL>(rec, size, at);
                        p << QPointF(q.x, q.y);
                    } else {
                        const auto q = At<U_POINT16>(rec, size, at);
                        p << QPointF(q.x, q.y);
                    }
                }
                polys.push_back(p);
            }
            return polys;
        };
        // A bitmap whose header or bits lie outside the record gives an empty image, which draws
        // nothing; the metafile goes on, unlike with a wrong point count.
        auto dib = [&](size_t offBmi, size_t cbBmi, size_t offBits, size_t cbBits, quint32 usage,
                       bool keepAlpha = false) -> TDib {
            if (cbBmi == 0 || offBmi > size || cbBmi > size - offBmi || offBits > size ||
                cbBits > size - offBits)
                return {};
            return DecodeDIB(rec + offBmi, cbBmi, rec + offBits, cbBits, usage == U_DIB_PAL_COLORS,
                             keepAlpha);
        };
        switch (type) {
        case U_EMR_HEADER: {
            const auto h = At<U_EMRHEADER>(rec, size, 0);
            // Makes room for the announced objects at once; the slots are empty and a higher index
            // can still enlarge the table.
            if (h.nHandles > 0) FObjects.resize(std::min<quint32>(h.nHandles, 65535));
            break;
        }
        case U_EMR_EOF: return played;
        case U_EMR_SETWINDOWEXTEX: {
            const auto s = At<U_SIZEL>(rec, size, 8);
            // Extents count just in modes 7 and 8, the other modes having a fixed unit. A zero
            // extent is ignored and the former one stays.
            if (FS.MapMode >= 7 && s.cx != 0 && s.cy != 0) FS.WinExt = QSizeF(s.cx, s.cy);
            UpdateTransform();
            break;
        }
        case U_EMR_SETWINDOWORGEX: {
            const auto p = At<U_POINTL>(rec, size, 8);
            FS.WinOrg = QPointF(p.x, p.y);
            UpdateTransform();
            break;
        }
        case U_EMR_SETVIEWPORTEXTEX: {
            const auto s = At<U_SIZEL>(rec, size, 8);
            if (FS.MapMode >= 7 && s.cx != 0 && s.cy != 0) FS.VpExt = QSizeF(s.cx, s.cy);
            UpdateTransform();
            break;
        }
        case U_EMR_SETVIEWPORTORGEX: {
            const auto p = At<U_POINTL>(rec, size, 8);
            FS.VpOrg = QPointF(p.x, p.y);
            UpdateTransform();
            break;
        }
        case U_EMR_SCALEVIEWPORTEXTEX:
        case U_EMR_SCALEWINDOWEXTEX: {
            // The window and viewport records have the same layout, so one structure reads both.
            // An extent of 100 with 3 over 2 becomes 150.
            const auto r = At<U_EMRSCALEVIEWPORTEXTEX>(rec, size, 0);
            if (FS.MapMode < 7 || r.xDenom == 0 || r.yDenom == 0 || r.xNum == 0 || r.yNum == 0) break;
            QSizeF& ext = type == U_EMR_SCALEWINDOWEXTEX ? FS.WinExt : FS.VpExt;
            ext = QSizeF(ext.width() * r.xNum / r.xDenom, ext.height() * r.yNum / r.yDenom);
            UpdateTransform();
            break;
        }
        case U_EMR_SETMAPMODE: {
            const auto m = At<quint32>(rec, size, 8);
            if (m < 1 || m > 8) break;
            FS.MapMode = int(m);
            // A fixed mode puts the extents back to one, so a later change to mode 7 or 8 starts
            // from scale 1 and not from old values.
            if (m < 7) {
                FS.WinExt = QSizeF(1, 1);
                FS.VpExt = QSizeF(1, 1);
            }
            UpdateTransform();
            break;
        }
        case U_EMR_SETWORLDTRANSFORM: {
            const auto x = At<U_XFORM>(rec, size, 8);
            FS.World = QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy);
            UpdateTransform();
            break;
        }
        case U_EMR_MODIFYWORLDTRANSFORM: {
            const auto r = At<U_EMRMODIFYWORLDTRANSFORM>(rec, size, 0);
            const QTransform x(r.xform.eM11, r.xform.eM12, r.xform.eM21, r.xform.eM22, r.xform.eDx,
                               r.xform.eDy);
            switch (r.iMode) {
            case U_MWT_IDENTITY: FS.World = QTransform(); break;
            // From the left, the new transform acts on the coordinates before the existing one;
            // from the right, after it.
            case U_MWT_LEFTMULTIPLY: FS.World = x * FS.World; break;
            case U_MWT_RIGHTMULTIPLY: FS.World = FS.World * x; break;
            case 4: FS.World = x; break;
            default: break;
            }
            UpdateTransform();
            break;
        }
        case U_EMR_SETBKMODE:
            FS.BkMode = int(At<quint32>(rec, size, 8));
            FDirty = true;
            break;
        case U_EMR_SETROP2:
            FS.ROP2 = int(At<quint32>(rec, size, 8));
            FDirty = true;
            break;
        case U_EMR_SETTEXTALIGN: FS.TextAlign = At<quint32>(rec, size, 8); break;
        case U_EMR_SETTEXTCOLOR:
            FS.TextColor = ColorOf(At<U_COLORREF>(rec, size, 8));
            FDirty = true;
            break;
        case U_EMR_SETBKCOLOR:
            FS.BkColor = ColorOf(At<U_COLORREF>(rec, size, 8));
            FDirty = true;
            break;
        case U_EMR_SETARCDIRECTION: FS.Clockwise = At<quint32>(rec, size, 8) == U_AD_CLOCKWISE; break;
        case U_EMR_MOVETOEX: {
            const auto p = At<U_POINTL>(rec, size, 8);
            MoveTo(QPointF(p.x, p.y));
            break;
        }
        case U_EMR_LINETO: {
            const auto p = At<U_POINTL>(rec, size, 8);
            LineTo(QPointF(p.x, p.y));
            break;
        }
        case U_EMR_SETPIXELV: {
            const auto r = At<U_EMRSETPIXELV>(rec, size, 0);
            // The pixel gets its colour directly, so no pen or brush has to be brought to the DC
            // first.
            const QPoint d = Dev(QPointF(r.ptlPixel.x, r.ptlPixel.y));
            FDC.SetPixel(d.x(), d.y(), ColorOf(r.crColor));
            break;
        }
        case U_EMR_RECTANGLE: Figure(fg_Rectangle, RectOf(At<U_RECTL>(rec, size, 8))); break;
        case U_EMR_ELLIPSE: Figure(fg_Ellipse, RectOf(At<U_RECTL>(rec, size, 8))); break;
        case U_EMR_ROUNDRECT: {
            const auto r = At<U_EMRROUNDRECT>(rec, size, 0);
            Figure(fg_RoundRect, RectOf(r.rclBox), QPointF(r.szlCorner.cx, r.szlCorner.cy));
            break;
        }
        case U_EMR_ARC:
        case U_EMR_CHORD:
        case U_EMR_PIE:
        case U_EMR_ARCTO: {
            const auto r = At<U_EMRARC>(rec, size, 0);
            // Arc-to records are drawn with the same figure as plain arcs.
            const TFigure kind = type == U_EMR_CHORD ? fg_Chord : type == U_EMR_PIE ? fg_Pie : fg_Arc;
            Figure(kind, RectOf(r.rclBox), QPointF(r.ptlStart.x, r.ptlStart.y),
                   QPointF(r.ptlEnd.x, r.ptlEnd.y));
            break;
        }
        // The count stands at 24, after the eight-byte head and the sixteen bytes of bounds, and
        // the points follow at 28; the variants with 16-bit points have the same two offsets.
        case U_EMR_POLYLINE: Poly(pointsL(24, 28), false, false); break;
        case U_EMR_POLYGON: Poly(pointsL(24, 28), true, false); break;
        case U_EMR_POLYLINETO: Poly(pointsL(24, 28), false, true); break;
        case U_EMR_POLYLINE16: Poly(points16(24, 28), false, false); break;
        case U_EMR_POLYGON16: Poly(points16(24, 28), true, false); break;
        case U_EMR_POLYLINETO16: Poly(points16(24, 28), false, true); break;
        case U_EMR_POLYBEZIER: Bezier(pointsL(24, 28), false); break;
        case U_EMR_POLYBEZIERTO: Bezier(pointsL(24, 28), true); break;
        case U_EMR_POLYBEZIER16: Bezier(points16(24, 28), false); break;
        case U_EMR_POLYBEZIERTO16: Bezier(points16(24, 28), true); break;
        case U_EMR_POLYPOLYLINE: PolyPoly(polyPoly(true), false); break;
        case U_EMR_POLYPOLYGON: PolyPoly(polyPoly(true), true); break;
        case U_EMR_POLYPOLYLINE16: PolyPoly(polyPoly(false), false); break;
        case U_EMR_POLYPOLYGON16: PolyPoly(polyPoly(false), true); break;
        case U_EMR_SAVEDC: Save(); break;
        case U_EMR_RESTOREDC: Restore(At<qint32>(rec, size, 8)); break;
        case U_EMR_CREATEPEN: {
            const auto r = At<U_EMRCREATEPEN>(rec, size, 0);
            // An enhanced metafile names the slot itself. Assigning an empty object first removes
            // what an earlier object left there.
            TGdiObject& o = Slot(r.ihPen);
            o = TGdiObject{};
            o.Kind = TGdiObject::ok_Pen;
            o.Pen = TLogPen{r.lopn.lopnStyle & 0xF, double(std::abs(r.lopn.lopnWidth.x)),
                            ColorOf(r.lopn.lopnColor)};
            break;
        }
        case U_EMR_EXTCREATEPEN: {
            const auto r = At<U_EMREXTCREATEPEN>(rec, size, 0);
            TGdiObject& o = Slot(r.ihPen);
            o = TGdiObject{};
            o.Kind = TGdiObject::ok_Pen;
            // This bit marks a geometric pen, whose width is in logical units. A cosmetic pen gets
            // width 0, that is, one device pixel.
            const bool geometric = (r.elp.elpPenStyle & 0x10000) != 0;
            quint32 style = r.elp.elpPenStyle & 0xF;
            if (style == 7 || style == 8) style = PS_SOLID;  // dashes without entries, alternate
            if (r.elp.elpBrushStyle == BS_HOLLOW) style = PS_NULL;
            o.Pen = TLogPen{style, geometric ? double(r.elp.elpWidth) : 0, ColorOf(r.elp.elpColor), {}};
            if ((r.elp.elpPenStyle & 0xF) == PS_USERSTYLE && geometric) {
                const size_t entries =
                    offsetof(U_EMREXTCREATEPEN, elp) + offsetof(U_EXTLOGPEN, elpStyleEntry);
                // At most 16 dash lengths are taken, and At checks each of them against the
                // record.
                const quint32 n = std::min<quint32>(r.elp.elpNumEntries, 16);
                for (quint32 i = 0; i < n; ++i)
                    o.Pen.Dashes.push_back(At<quint32>(rec, size, entries + 4 * i));
                // A user style was turned to solid above; it returns here once there are lengths
                // to draw it with.
                if (!o.Pen.Dashes.empty()) o.Pen.Style = PS_USERSTYLE;
            }
            break;
        }
        case U_EMR_CREATEBRUSHINDIRECT: {
            const auto r = At<U_EMRCREATEBRUSHINDIRECT>(rec, size, 0);
            TGdiObject& o = Slot(r.ihBrush);
            o = TGdiObject{};
            o.Kind = TGdiObject::ok_Brush;
            // Styles other than null and hatched become a solid brush in the record's colour.
            o.Brush.Style = r.lb.lbStyle == U_BS_NULL      ? BS_HOLLOW
                            : r.lb.lbStyle == U_BS_HATCHED ? BS_HATCHED
                                                           : BS_SOLID;
            o.Brush.Color = ColorOf(r.lb.lbColor);
            o.Brush.Hatch = r.lb.lbHatch;
            break;
        }
        case U_EMR_CREATEMONOBRUSH:
        case U_EMR_CREATEDIBPATTERNBRUSHPT: {
            const auto r = At<U_EMRCREATEDIBPATTERNBRUSHPT>(rec, size, 0);
            TGdiObject& o = Slot(r.ihBrush);
            o = TGdiObject{};
            o.Kind = TGdiObject::ok_Brush;
            o.Brush = BrushFromDIB(dib(r.offBmi, r.cbBmi, r.offBits, r.cbBits, r.iUsage).Image);
            break;
        }
        case U_EMR_EXTCREATEFONTINDIRECTW: {
            const auto ih = At<quint32>(rec, size, 8);
            const auto lf = At<U_LOGFONT>(rec, size, 12);
            TGdiObject& o = Slot(ih);
            o = TGdiObject{};
            o.Kind = TGdiObject::ok_Font;
            o.Font.Height = lf.lfHeight;
            o.Font.Escapement = lf.lfEscapement;
            o.Font.Weight = lf.lfWeight;
            o.Font.Italic = lf.lfItalic;
            o.Font.Underline = lf.lfUnderline;
            o.Font.StrikeOut = lf.lfStrikeOut;
            o.Font.Face = FaceName(lf.lfFaceName);
            break;
        }
        case U_EMR_CREATEPALETTE:
        case U_EMR_CREATECOLORSPACE:
        // The slot is marked as taken though the object is not used, and selecting it has no
        // effect.
        case U_EMR_CREATECOLORSPACEW: Slot(At<quint32>(rec, size, 8)).Kind = TGdiObject::ok_Other; break;
        case U_EMR_SELECTOBJECT: Select(At<quint32>(rec, size, 8)); break;
        case U_EMR_DELETEOBJECT: Delete(At<quint32>(rec, size, 8)); break;
        case U_EMR_INTERSECTCLIPRECT:
            CombineClip(RegionOf(RectOf(At<U_RECTL>(rec, size, 8))), U_RGN_AND);
            break;
        case U_EMR_EXCLUDECLIPRECT:
            CombineClip(RegionOf(RectOf(At<U_RECTL>(rec, size, 8))), U_RGN_DIFF);
            break;
        case U_EMR_FILLRGN:
        case U_EMR_PAINTRGN: {
            // The region's rectangles in logical units.
            const size_t at = type == U_EMR_FILLRGN ? 32 : 28;
            const auto hdr = At<U_RGNDATAHEADER>(rec, size, at);
            if (hdr.nCount > (size - std::min(size_t(size), at + sizeof(U_RGNDATAHEADER))) / 16)
                InvalidMetafile();
            std::vector<QRectF> rects;
            if (hdr.nCount > kRegionRectLimit)
                rects.push_back(RectOf(hdr.rclBounds));
            else
                for (quint32 i = 0; i < hdr.nCount; ++i)
                    rects.push_back(RectOf(At<U_RECTL>(rec, size, at + sizeof(U_RGNDATAHEADER) + 16 * i)));
            FillRegion(rects, type == U_EMR_FILLRGN ? BrushAt(At<quint32>(rec, size, 28)) : FS.Brush);
            break;
        }
        case U_EMR_EXTSELECTCLIPRGN: {
            const auto cb = At<quint32>(rec, size, 8);
            const auto mode = At<quint32>(rec, size, 12);
            // No region data: with the copy mode this removes the metafile's clip and leaves the
            // caller's, with the other modes it does nothing.
            if (cb == 0) {
                if (mode == U_RGN_COPY) {
                    FS.Clipped = false;
                    FS.Clip = QRegion();
                    ApplyClip();
                }
                break;
            }
            const auto hdr = At<U_RGNDATAHEADER>(rec, size, 16);
            // The header was read in full just before, so the subtraction cannot fall below zero;
            // each rectangle takes 16 bytes.
            if (hdr.nCount > (size - 16 - sizeof(U_RGNDATAHEADER)) / 16) InvalidMetafile();
            // The rectangles are in the reference device's pixels. A region
            // of very many rectangles becomes its bounds: joining them one by
            // one would cost the square of their count.
            QRegion region;
            if (hdr.nCount > kRegionRectLimit) {
                const QRectF d = FRefToDest.mapRect(RectOf(hdr.rclBounds));
                CombineClip(QRegion(QRect(QPoint(ClampDevice(d.left()), ClampDevice(d.top())),
                                          QPoint(ClampDevice(d.right()) - 1, ClampDevice(d.bottom()) - 1))),
                            mode);
                break;
            }
            for (quint32 i = 0; i < hdr.nCount; ++i) {
                const auto r = At<U_RECTL>(rec, size, 16 + sizeof(U_RGNDATAHEADER) + 16 * i);
                const QRectF d = FRefToDest.mapRect(RectOf(r));
                region += QRect(QPoint(ClampDevice(d.left()), ClampDevice(d.top())),
                                QPoint(ClampDevice(d.right()) - 1, ClampDevice(d.bottom()) - 1));
            }
            CombineClip(region, mode);
            break;
        }
        case U_EMR_OFFSETCLIPRGN: {
            const auto p = At<U_POINTL>(rec, size, 8);
            if (!FS.Clipped) break;
            // An offset is a distance: subtracting the mapped origin leaves the scale and turn and
            // drops the shift.
            const QPointF d = Map(QPointF(p.x, p.y)) - Map(QPointF(0, 0));
            FS.Clip.translate(ClampDevice(d.x()), ClampDevice(d.y()));
            ApplyClip();
            break;
        }
        case U_EMR_BEGINPATH:
            FInPath = true;
            FPathHasCurrent = false;
            FPath = QPainterPath();
            break;
        // The path stays in FPath for a following fill, stroke or clip record.
        case U_EMR_ENDPATH: FInPath = false; break;
        case U_EMR_ABORTPATH:
            FInPath = false;
            FPath = QPainterPath();
            break;
        case U_EMR_CLOSEFIGURE:
            if (!FPath.isEmpty()) FPath.closeSubpath();
            FPathHasCurrent = false;
            break;
        case U_EMR_FILLPATH: EndPathDrawing(true, false); break;
        case U_EMR_STROKEPATH: EndPathDrawing(false, true); break;
        case U_EMR_STROKEANDFILLPATH: EndPathDrawing(true, true); break;
        case U_EMR_SELECTCLIPPATH: {
            // The path is used up by becoming a clip. Its points were mapped when they were added,
            // so the region is already in device pixels.
            const QPainterPath path = FPath;
            FPath = QPainterPath();
            FInPath = false;
            CombineClip(QRegion(path.toFillPolygon().toPolygon()), At<quint32>(rec, size, 8));
            break;
        }
        case U_EMR_EXTTEXTOUTA:
        case U_EMR_EXTTEXTOUTW: {
            const size_t at = offsetof(U_EMREXTTEXTOUTW, emrtext);
            const auto t = At<U_EMRTEXT>(rec, size, at);
            const size_t width = type == U_EMR_EXTTEXTOUTW ? 2 : 1;
            // The offset counts from the start of the record. Dividing by the character width
            // avoids an overflow in the product.
            if (t.offString > size || t.nChars > (size - t.offString) / width) InvalidMetafile();
            QString text;
            if (type == U_EMR_EXTTEXTOUTW)
                text = Utf16(rec + t.offString, t.nChars);
            else
                text = QString::fromLatin1(rec + t.offString, qsizetype(t.nChars));
            QRectF box;
            const bool hasRect = !(t.fOptions & U_ETO_NO_RECT);
            if (hasRect) box = RectOf(At<U_RECTL>(rec, size, at + sizeof(U_EMRTEXT)));
            // The advances the producer laid the text out with (logical
            // units): the whole width they give.
            const auto offDx = At<quint32>(rec, size, at + sizeof(U_EMRTEXT) + (hasRect ? 16 : 0));
            const size_t step = (t.fOptions & 0x2000) ? 8 : 4;  // ETO_PDY: x and y a character
            double advance = 0;
            // A list that does not fit costs just the width, and the text is drawn in its natural
            // one. Advances of 10, 12 and 8 add up to 30; with pairs, the step of 8 takes the x of
            // each.
            if (offDx >= 8 && offDx <= size && t.nChars <= (size - offDx) / step)
                for (quint32 i = 0; i < t.nChars; ++i)
                    advance += At<qint32>(rec, size, offDx + step * i);
            Text(QPointF(t.ptlReference.x, t.ptlReference.y), text, t.fOptions, hasRect ? &box : nullptr,
                 advance);
            break;
        }
        case U_EMR_STRETCHDIBITS: {
            const auto r = At<U_EMRSTRETCHDIBITS>(rec, size, 0);
            const TDib image = dib(r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.iUsageSrc);
            // The extents may be negative; Bitmap reads that as mirroring.
            const QRectF dest(r.Dest.x, r.Dest.y, r.cDest.x, r.cDest.y);
            Bitmap(dest, QRect(r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y), image, r.dwRop);
            break;
        }
        case U_EMR_SETDIBITSTODEVICE: {
            const auto r = At<U_EMRSETDIBITSTODEVICE>(rec, size, 0);
            const TDib image = dib(r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.iUsageSrc);
            Bitmap(QRectF(r.Dest.x, r.Dest.y, r.cSrc.x, r.cSrc.y),
                   QRect(r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y), image, SRCCOPY);
            break;
        }
        case U_EMR_BITBLT:
        case U_EMR_STRETCHBLT: {
            // Both records begin with the same fields, so the shorter structure serves for either;
            // the source size, which the stretching record alone has, is read below.
            const auto r = At<U_EMRBITBLT>(rec, size, 0);
            const QRectF dest(r.Dest.x, r.Dest.y, r.cDest.x, r.cDest.y);
            // Without a bitmap this is a fill with the brush, with black or with white.
            if (r.cbBmiSrc == 0) {
                PatternFill(dest, r.dwRop);
                break;
            }
            QSize src(r.cDest.x, r.cDest.y);
            if (type == U_EMR_STRETCHBLT) {
                const auto s = At<U_EMRSTRETCHBLT>(rec, size, 0);
                src = QSize(s.cSrc.x, s.cSrc.y);
            }
            const TDib image = dib(r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.iUsageSrc);
            Bitmap(dest, QRect(QPoint(r.Src.x, r.Src.y), src), image, r.dwRop);
            break;
        }
        case U_EMR_ALPHABLEND: {
            const auto r = At<U_EMRALPHABLEND>(rec, size, 0);
            const bool perPixel = r.Blend.Op == U_AC_SRC_ALPHA;
            const TDib image = dib(r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.iUsageSrc, perPixel);
            Bitmap(QRectF(r.Dest.x, r.Dest.y, r.cDest.x, r.cDest.y),
                   QRect(r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y), image, SRCCOPY, r.Blend.Global);
            // The constant opacity of 0 to 255 is passed on, which makes Bitmap blend instead of
            // using a raster operation.
            break;
        }
        case U_EMR_TRANSPARENTBLT: {
            const auto r = At<U_EMRTRANSPARENTBLT>(rec, size, 0);
            TDib image = dib(r.offBmiSrc, r.cbBmiSrc, r.offBitsSrc, r.cbBitsSrc, r.iUsageSrc);
            if (image.Image.isNull()) break;
            // The transparent colour keyed out.
            image.Image = image.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // The record has red in the lowest byte and QRgb has it in the third. The alpha is
            // masked out on both sides of the comparison.
            const QRgb key = qRgb(r.TColor & 255, (r.TColor >> 8) & 255, (r.TColor >> 16) & 255) & 0xFFFFFF;
            for (int y = 0; y < image.Image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.Image.scanLine(y));
                // A pixel of 0 is fully transparent in the premultiplied format; the others are
                // opaque and are blended at full opacity.
                for (int x = 0; x < image.Image.width(); ++x)
                    if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
            }
            Bitmap(QRectF(r.Dest.x, r.Dest.y, r.cDest.x, r.cDest.y),
                   QRect(r.Src.x, r.Src.y, r.cSrc.x, r.cSrc.y), image, SRCCOPY, 255);
            break;
        }
        default:
            // Comments (EMF+ among them), palettes, colour management and
            // the rest draw nothing here.
            break;
        }
    }
    // The records must end with their end record.
    InvalidMetafile();
}

// ---- Windows metafiles ----

qint64 TMetafilePlayer::PlayWMF(const QByteArray& Data)
{
    const char* base = Data.constData();
    const size_t total = size_t(Data.size());
    // The fixed header has 18 bytes, which it states itself as 9 words; the records start right
    // after it.
    if (total < 18) InvalidMetafile();
    const auto headerWords = At<quint16>(base, total, 2);
    if (headerWords != 9) InvalidMetafile();
    const auto objects = At<quint16>(base, total, 10);
    FObjects.resize(objects);
    size_t pos = 18;
    qint64 played = 0;
    while (pos < total) {
        const char* rec = base + pos;
        if (total - pos < 6) InvalidMetafile();
        // A record begins with its length in 16-bit words, in four bytes, and its function number
        // in two. Five words are ten bytes, and less than three could not hold even this head.
        const auto words = At<quint32>(rec, 6, 0);
        const auto func = At<quint16>(rec, 6, 4);
        if (words < 3 || words > (total - pos) / 2) InvalidMetafile();
        const size_t size = size_t(words) * 2;
        // The end record has no parameters and is left out of the check.
        if (func != 0 && U_WMRRECSAFE_get(rec, base + total) == 0) InvalidMetafile();
        pos += size;
        ++played;
        // The parameters as 16-bit words after the record header.
        auto w = [&](size_t i) -> qint16 { return At<qint16>(rec, size, 6 + 2 * i); };
        auto uw = [&](size_t i) -> quint16 { return At<quint16>(rec, size, 6 + 2 * i); };
        // A colour fills two words, red and green in the first and blue in the second: 0x0201 and
        // 0x0003 give 0x030201.
        auto color = [&](size_t i) -> TWinColor {
            return TWinColor(uw(i)) | (TWinColor(uw(i + 1) & 0xFF) << 16);
        };
        // Parameters are stored in the reverse order of the GDI call, so the words are bottom,
        // right, top, left. The same order puts y before x in the cases below.
        auto box = [&](size_t i) { return QRectF(QPointF(w(i + 3), w(i + 2)), QPointF(w(i + 1), w(i))); };
        // Inside point lists the order is the natural one, x before y.
        auto points = [&](size_t at, size_t n) {
            if (n > (size - std::min(size, at)) / 4) InvalidMetafile();
            QPolygonF p;
            p.reserve(qsizetype(n));
            for (size_t i = 0; i < n; ++i)
                p << QPointF(At<qint16>(rec, size, at + 4 * i), At<qint16>(rec, size, at + 4 * i + 2));
            return p;
        };
        // A DIB's bits follow its header and colour table.
        auto dibImage = [&](size_t at) -> TDib {
            // The record does not say where the bits begin, so it is worked out from the header: a
            // 4-bit bitmap with a count of 0 has 16 entries, hence 40 + 64 = 104 bytes before the
            // bits. A bitmap that does not fit gives an empty image.
            if (at + sizeof(U_BITMAPINFOHEADER) > size) return {};
            const auto h = At<U_BITMAPINFOHEADER>(rec, size, at);
            size_t table = 0;
            if (h.biBitCount <= 8 && h.biBitCount > 0)
                table = 4 * size_t(h.biClrUsed ? std::min<quint32>(h.biClrUsed, 1u << h.biBitCount)
                                               : (1u << h.biBitCount));
            if (h.biCompression == U_BI_BITFIELDS) table += 12;
            const size_t bits = at + std::max<size_t>(h.biSize, 40) + table;
            if (bits > size) return {};
            return DecodeDIB(rec + at, bits - at, rec + bits, size - bits, false);
        };
        switch (func) {
        case 0x0000: return played;  // META_EOF
        case 0x0201:
            FS.BkColor = color(0);
            FDirty = true;
            break;
        case 0x0209:
            FS.TextColor = color(0);
            FDirty = true;
            break;
        case 0x0102:
            FS.BkMode = w(0);
            FDirty = true;
            break;
        case 0x0104:
            FS.ROP2 = w(0);
            FDirty = true;
            break;
        case 0x012E: FS.TextAlign = uw(0); break;
        case 0x0106:
        case 0x0103:  // the map mode: the placeable header's box is the window
        case 0x0107:
        case 0x0231:
        case 0x0626: break;
        case 0x020B:
            FS.WinOrg = QPointF(w(1), w(0));
            UpdateTransform();
            break;
        case 0x020C:
            if (w(0) != 0 && w(1) != 0) FS.WinExt = QSizeF(w(1), w(0));
            UpdateTransform();
            break;
        case 0x020F:
            FS.WinOrg += QPointF(w(1), w(0));
            UpdateTransform();
            break;
        case 0x0410:
            // The words are y divisor, y factor, x divisor and x factor. All four must differ from
            // zero, as a zero factor would leave no extent to scale with.
            if (w(0) && w(1) && w(2) && w(3))
                FS.WinExt = QSizeF(FS.WinExt.width() * w(3) / w(2), FS.WinExt.height() * w(1) / w(0));
            UpdateTransform();
            break;
        case 0x020D:
        case 0x020E:
        case 0x0211:
        case 0x0412: break;  // the viewport is where the picture is drawn
        case 0x0213: LineTo(QPointF(w(1), w(0))); break;
        case 0x0214: MoveTo(QPointF(w(1), w(0))); break;
        case 0x041B: Figure(fg_Rectangle, box(0)); break;
        case 0x0418: Figure(fg_Ellipse, box(0)); break;
        case 0x061C: Figure(fg_RoundRect, box(2), QPointF(w(1), w(0))); break;
        case 0x0817:
        case 0x081A:
        case 0x0830: {
            const TFigure kind = func == 0x0817 ? fg_Arc : func == 0x081A ? fg_Pie : fg_Chord;
            // The end point comes first, then the start point, then the box, each reversed.
            Figure(kind, box(4), QPointF(w(3), w(2)), QPointF(w(1), w(0)));
            break;
        }
        case 0x041F: {
            const QPoint d = Dev(QPointF(w(3), w(2)));
            FDC.SetPixel(d.x(), d.y(), color(0));
            break;
        }
        case 0x0324: Poly(points(8, size_t(uw(0))), true, false); break;
        case 0x0325: Poly(points(8, size_t(uw(0))), false, false); break;
        case 0x0538: {
            const size_t n = uw(0);
            // The counts of the polygons stand before the points: with two polygons the points
            // begin at byte 12. The helper checks each list against the record as the position
            // moves on.
            if (n > (size - 8) / 2) InvalidMetafile();
            size_t at = 8 + 2 * n;
            std::vector<QPolygonF> polys;
            for (size_t i = 0; i < n; ++i) {
                const size_t count = uw(1 + i);
                polys.push_back(points(at, count));
                at += 4 * count;
            }
            PolyPoly(polys, true);
            break;
        }
        case 0x001E: Save(); break;
        case 0x0127: Restore(w(0)); break;
        case 0x012D: Select(uw(0)); break;
        case 0x01F0: Delete(uw(0)); break;
        case 0x02FA: {
            // A Windows metafile does not number its objects; each takes the lowest free slot, and
            // later records refer to that number.
            TGdiObject& o = FObjects[FreeSlot()];
            o.Kind = TGdiObject::ok_Pen;
            o.Pen = TLogPen{quint32(uw(0) & 0xF), double(std::abs(w(1))), color(3)};
            break;
        }
        case 0x02FC: {
            TGdiObject& o = FObjects[FreeSlot()];
            o.Kind = TGdiObject::ok_Brush;
            const quint16 style = uw(0);
            o.Brush.Style = style == U_BS_NULL ? BS_HOLLOW : style == U_BS_HATCHED ? BS_HATCHED : BS_SOLID;
            o.Brush.Color = color(1);
            o.Brush.Hatch = uw(3);
            break;
        }
        case 0x0142:
        case 0x01F9: {
            TGdiObject& o = FObjects[FreeSlot()];
            o.Kind = TGdiObject::ok_Brush;
            // One of the two records holds a readable bitmap, after its head and two words; the
            // other is given an empty image and so becomes the grey brush.
            o.Brush = BrushFromDIB(func == 0x0142 ? dibImage(10).Image : QImage());
            break;
        }
        case 0x02FB: {
            TGdiObject& o = FObjects[FreeSlot()];
            o.Kind = TGdiObject::ok_Font;
            o.Font.Height = w(0);
            o.Font.Escapement = w(2);
            o.Font.Weight = w(4);
            // Height, width, escapement, orientation and weight take the five words before byte
            // 16. From there come eight single bytes, the first three of them italic, underline
            // and strike-out, and the face name of up to 32 characters at 24.
            const auto flags = At<quint32>(rec, size, 16);
            o.Font.Italic = flags & 0xFF;
            o.Font.Underline = (flags >> 8) & 0xFF;
            o.Font.StrikeOut = (flags >> 16) & 0xFF;
            QByteArray face;
            for (size_t i = 24; i < size && i < 24 + 32 && rec[i]; ++i)
                face += rec[i];
            o.Font.Face = face.isEmpty() ? QStringLiteral("Arial") : QString::fromLatin1(face);
            break;
        }
        case 0x00F7:
        // These objects are not used, but they must occupy a slot; otherwise all later ones would
        // be numbered one too low.
        case 0x06FF: FObjects[FreeSlot()].Kind = TGdiObject::ok_Other; break;
        case 0x0416: CombineClip(RegionOf(box(0)), U_RGN_AND); break;
        case 0x0415: CombineClip(RegionOf(box(0)), U_RGN_DIFF); break;
        case 0x0521: {
            const size_t n = uw(0);
            // The text is filled up to whole words and the position follows it, y first. Five
            // characters take three words, so y is word 4 and x is word 5.
            const size_t padded = (n + 1) / 2;
            if (n > size - std::min<size_t>(size, 8)) InvalidMetafile();
            const QString text = QString::fromLatin1(rec + 8, qsizetype(n));
            Text(QPointF(w(2 + padded), w(1 + padded)), text, 0, nullptr);
            break;
        }
        case 0x0A32: {
            const QPointF ref(w(1), w(0));
            const size_t n = uw(2);
            const quint16 options = uw(3);
            size_t at = 14;
            QRectF rect;
            const bool hasRect = options & (U_ETO_OPAQUE | U_ETO_CLIPPED);
            // The rectangle is present just when one of the two options asks for it; the text then
            // starts at byte 22 instead of 14.
            if (hasRect) {
                rect = QRectF(QPointF(w(4), w(5)), QPointF(w(6), w(7)));
                at += 8;
            }
            if (at > size || n > size - at) InvalidMetafile();
            Text(ref, QString::fromLatin1(rec + at, qsizetype(n)), options, hasRect ? &rect : nullptr);
            break;
        }
        // The bitmap records: the raster operation (two words), then the
        // extents in reverse order; a record holds a bitmap unless its size
        // is its function's high byte plus three words.
        case 0x061D:  // META_PATBLT: rop, height, width, y, x
            PatternFill(QRectF(w(5), w(4), w(3), w(2)), At<quint32>(rec, size, 6));
            break;
        case 0x0F43: {  // META_STRETCHDIB
            const auto rop = At<quint32>(rec, size, 6);
            Bitmap(QRectF(w(10), w(9), w(8), w(7)), QRect(w(6), w(5), w(4), w(3)), dibImage(28), rop);
            break;
        }
        case 0x0B41: {  // META_DIBSTRETCHBLT
            const auto rop = At<quint32>(rec, size, 6);
            // For this function the high byte is 11, so a record of 14 words, or 28 bytes, has no
            // bitmap. It then has one unused word before the destination, which moves the indices
            // of the destination up by one.
            if (size == 2 * ((func >> 8) + 3)) {
                PatternFill(QRectF(w(10), w(9), w(8), w(7)), rop);
                break;
            }
            Bitmap(QRectF(w(9), w(8), w(7), w(6)), QRect(w(5), w(4), w(3), w(2)), dibImage(26), rop);
            break;
        }
        case 0x0940: {  // META_DIBBITBLT
            const auto rop = At<quint32>(rec, size, 6);
            if (size == 2 * ((func >> 8) + 3)) {
                PatternFill(QRectF(w(8), w(7), w(6), w(5)), rop);
                break;
            }
            // Nothing is stretched here, so the extents of the destination serve for the source
            // too.
            Bitmap(QRectF(w(7), w(6), w(5), w(4)), QRect(w(3), w(2), w(5), w(4)), dibImage(22), rop);
            break;
        }
        default: break;
        }
    }
    InvalidMetafile();
}

}  // namespace

qint64 PlayEnhancedMetafile(TQuarvoDC& DC, const QByteArray& Records, const TIntRect& Dest)
{
    if (Records.size() < qsizetype(sizeof(U_EMRHEADER) - 12)) InvalidMetafile();
    const char* rec = Records.constData();
    const auto type = At<quint32>(rec, size_t(Records.size()), 0);
    const auto size = At<quint32>(rec, size_t(Records.size()), 4);
    // The millimetres of the device stand at 80 and take eight bytes, so a header below 88 could
    // not give the scale.
    if (type != U_EMR_HEADER || size < 88 || size > quint32(Records.size())) InvalidMetafile();
    const auto frame = At<U_RECTL>(rec, size, 24);
    const auto bounds = At<U_RECTL>(rec, size, 8);
    const auto device = At<U_SIZEL>(rec, size, 72);
    const auto mm = At<U_SIZEL>(rec, size, 80);
    if (device.cx <= 0 || device.cy <= 0 || mm.cx <= 0 || mm.cy <= 0) InvalidMetafile();
    // A device of 1920 pixels and 480 millimetres has 4 pixels a millimetre.
    const QSizeF pxPerMm(double(device.cx) / mm.cx, double(device.cy) / mm.cy);
    // The frame (hundredths of a millimetre) in the reference device's pixels.
    QRectF framePx(QPointF(frame.left * pxPerMm.width() / 100, frame.top * pxPerMm.height() / 100),
                   QPointF(frame.right * pxPerMm.width() / 100, frame.bottom * pxPerMm.height() / 100));
    // With an empty or reversed frame, the bounds in pixels are used. They include their last
    // pixel, hence the + 1.
    if (framePx.width() <= 0 || framePx.height() <= 0)
        framePx = QRectF(QPointF(bounds.left, bounds.top), QPointF(bounds.right + 1, bounds.bottom + 1));
    if (framePx.width() <= 0 || framePx.height() <= 0) InvalidMetafile();
    // Shifts the frame to zero, scales it to the size of Dest and moves it there. A frame from 100
    // to 500 drawn into 0 to 200 puts pixel 300 at 100.
    const QTransform refToDest = QTransform::fromTranslate(-framePx.left(), -framePx.top()) *
                                 QTransform::fromScale((Dest.Right - Dest.Left) / framePx.width(),
                                                       (Dest.Bottom - Dest.Top) / framePx.height()) *
                                 QTransform::fromTranslate(Dest.Left, Dest.Top);
    TMetafilePlayer player(DC, refToDest, pxPerMm, true);
    return player.PlayEMF(Records);
}

qint64 PlayWindowsMetafile(TQuarvoDC& DC, const QByteArray& Records, const TIntRect& Bounds,
                           const TIntRect& Dest)
{
    // Equal edges would mean a division by zero. Reversed ones are accepted and mirror the
    // picture.
    if (Bounds.Right == Bounds.Left || Bounds.Bottom == Bounds.Top) InvalidMetafile();
    // The reference step does nothing here, because SetWindowBox maps the window straight onto
    // Dest in device pixels. It has to be called before playing, or the window would keep its
    // initial extent of one.
    TMetafilePlayer player(DC, QTransform(), QSizeF(DC.DpiX() / 25.4, DC.DpiY() / 25.4), false);
    player.SetWindowBox(Bounds, Dest);
    return player.PlayWMF(Records);
}
