/*
 * Public calls settle what is the same for all outputs: argument checks, the selected state in
 * FState and the current position. The Do... virtuals, which a device implements or inherits, then
 * put the result on the output. State setters store the new value first and then call
 * StateChanged, so a device that passes changes on reads FState as it now is. SaveDC and RestoreDC
 * copy that state to and from the stack FSaved. FilledRectangle, DoAlphaBlend and DoTileBlt are
 * built from the other calls as fallbacks for devices without their own way.
 */
#include "graphics/basic/TQuarvoDC.h"

#include <QImage>
#include <QRectF>

#include <algorithm>
#include <cmath>

// A resolution of zero or less becomes kQuarvoScreenDpi, so DpiX and DpiY are positive and can be
// divided by.
TQuarvoDC::TQuarvoDC(TYL_DestType DestType, int DpiX, int DpiY, QSize Size)
    : FDestType(DestType), FDpiX(DpiX > 0 ? DpiX : kQuarvoScreenDpi),
      FDpiY(DpiY > 0 ? DpiY : kQuarvoScreenDpi), FSize(Size)
{
}

TQuarvoDC::~TQuarvoDC() = default;

// ---- State -----------------------------------------------------------------------------------

// A selection of what is selected already changes nothing a device passes on:
// drawings select their style and give the old one back for every figure.
TQuarvoPen TQuarvoDC::SelectPen(const TQuarvoPen& Pen)
{
    if (Pen == FState.Pen) return Pen;
    // Moving out is possible because a caller that passes Pen() itself, a reference to this
    // member, has already returned on the comparison above.
    TQuarvoPen old = std::move(FState.Pen);
    FState.Pen = Pen;
    StateChanged(dcc_Pen);
    return old;
}

TQuarvoBrush TQuarvoDC::SelectBrush(const TQuarvoBrush& Brush)
{
    if (Brush == FState.Brush) return Brush;
    TQuarvoBrush old = FState.Brush;
    FState.Brush = Brush;
    StateChanged(dcc_Brush);
    return old;
}

QFont TQuarvoDC::SelectFont(const QFont& Font, qint32 Escapement)
{
    QFont old = FState.Font;
    FState.Font = Font;
    FState.FontEscapement = Escapement;
    // Reported even when font and escapement stay the same, unlike for pen and brush.
    StateChanged(dcc_Font);
    return old;
}

TWinColor TQuarvoDC::SetTextColor(TWinColor Color)
{
    const TWinColor old = FState.TextColor;
    if (old == Color) return old;
    FState.TextColor = Color;
    StateChanged(dcc_TextColor);
    return old;
}

TWinColor TQuarvoDC::SetBkColor(TWinColor Color)
{
    const TWinColor old = FState.BkColor;
    if (old == Color) return old;
    FState.BkColor = Color;
    StateChanged(dcc_BkColor);
    return old;
}

int TQuarvoDC::SetBkMode(int Mode)
{
    if (Mode != TRANSPARENT && Mode != OPAQUE) return 0;
    const int old = FState.BkMode;
    if (old == Mode) return old;
    FState.BkMode = Mode;
    StateChanged(dcc_BkMode);
    return old;
}

quint32 TQuarvoDC::SetTextAlign(quint32 Align)
{
    const quint32 old = FState.TextAlign;
    // No StateChanged here, and no dcc_ flag exists for the alignment: a device has to read
    // FState.TextAlign when it places text.
    FState.TextAlign = Align;
    return old;
}

int TQuarvoDC::SetROP2(int Mode)
{
    if (Mode < R2_BLACK || Mode > R2_WHITE) return 0;
    const int old = FState.ROP2;
    if (old == Mode) return old;
    FState.ROP2 = Mode;
    StateChanged(dcc_ROP2);
    return old;
}

QPoint TQuarvoDC::SetBrushOrg(QPoint Origin)
{
    const QPoint old = FState.BrushOrg;
    if (old == Origin) return old;
    FState.BrushOrg = Origin;
    StateChanged(dcc_BrushOrg);
    return old;
}

int TQuarvoDC::SaveDC()
{
    FSaved.push_back(FState);
    return int(FSaved.size());
}

bool TQuarvoDC::RestoreDC(int SavedDC)
{
    // With three saves on the stack, -1 gives 3 + 1 - 1 = 3, the newest, and -3 gives 1; 0 and -4
    // both end below 1 and are refused.
    const int level = SavedDC < 0 ? int(FSaved.size()) + 1 + SavedDC : SavedDC;
    if (level < 1 || level > int(FSaved.size())) return false;
    FState = FSaved[size_t(level - 1)];
    // Drops the restored level and all newer ones, so going back to level 1 of 3 empties the
    // stack. The state must be copied out first.
    FSaved.resize(size_t(level - 1));
    StateChanged(dcc_All);
    return true;
}

void TQuarvoDC::SelectClipRegion(const QRegion& Region)
{
    // The flag tells an empty clip region from having none: after selecting an empty QRegion,
    // HasClipRegion still answers true.
    FState.Clipped = true;
    FState.Clip = Region;
    StateChanged(dcc_Clip);
}

void TQuarvoDC::ClearClipRegion()
{
    FState.Clipped = false;
    FState.Clip = QRegion();
    StateChanged(dcc_Clip);
}

// ---- Drawing ---------------------------------------------------------------------------------

QPoint TQuarvoDC::MoveTo(int X, int Y)
{
    const QPoint old = FState.CurrentPosition;
    FState.CurrentPosition = QPoint(X, Y);
    return old;
}

void TQuarvoDC::LineTo(int X, int Y)
{
    const QPoint from = FState.CurrentPosition;
    // The position moves before the device draws, so successive LineTo calls chain, and a DoLine
    // that looks at FState already finds the end point there.
    FState.CurrentPosition = QPoint(X, Y);
    DoLine(from, QPoint(X, Y));
}

void TQuarvoDC::Polyline(const QPolygon& Points)
{
    if (Points.size() < 2) return;
    DoPolyline(Points);
}

void TQuarvoDC::Polygon(const QPolygon& Points)
{
    if (Points.size() < 2) return;
    DoPolyPolygon({Points});
}

void TQuarvoDC::PolyPolygon(const std::vector<QPolygon>& Polygons)
{
    // Outlines of fewer than two points are dropped; the rest go down in a single call, since
    // even-odd filling makes holes only among outlines of the same figure.
    std::vector<QPolygon> figures;
    for (const QPolygon& p : Polygons)
        if (p.size() >= 2) figures.push_back(p);
    if (!figures.empty()) DoPolyPolygon(figures);
}

void TQuarvoDC::Rectangle(int Left, int Top, int Right, int Bottom)
{
    DoFigure(qf_Rectangle, {Left, Top, Right, Bottom}, {}, {});
}

void TQuarvoDC::FilledRectangle(const TIntRect& Box, TWinColor Color, int Rop)
{
    if (DoFilledRectangle(Box, Color, Rop)) return;
    const TQuarvoPen oldPen = SelectPen(TQuarvoPen::Null());
    const TQuarvoBrush oldBrush = SelectBrush(TQuarvoBrush::Solid(Color));
    const int oldRop = SetROP2(Rop);
    // The destructor gives the selection back also when Rectangle throws. Its references stay
    // valid because oldPen and oldBrush are declared earlier and so destroyed later. If SetROP2
    // refused Rop, oldRop is 0, which is refused again here, and the mode stays as it was.
    struct TRestore {
        TQuarvoDC& DC;
        const TQuarvoPen& Pen;
        const TQuarvoBrush& Brush;
        int Rop;
        ~TRestore()
        {
            DC.SetROP2(Rop);
            DC.SelectBrush(Brush);
            DC.SelectPen(Pen);
        }
    } restore{*this, oldPen, oldBrush, oldRop};
    Rectangle(Box.Left, Box.Top, Box.Right, Box.Bottom);
}

bool TQuarvoDC::DoFilledRectangle(const TIntRect&, TWinColor, int)
{
    return false;
}

void TQuarvoDC::Ellipse(int Left, int Top, int Right, int Bottom)
{
    DoFigure(qf_Ellipse, {Left, Top, Right, Bottom}, {}, {});
}

void TQuarvoDC::RoundRect(int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight)
{
    DoFigure(qf_RoundRect, {Left, Top, Right, Bottom}, QPoint(CornerWidth, CornerHeight), {});
}

void TQuarvoDC::Arc(int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd)
{
    DoFigure(qf_Arc, {Left, Top, Right, Bottom}, QPoint(XStart, YStart), QPoint(XEnd, YEnd));
}

void TQuarvoDC::Chord(int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd)
{
    DoFigure(qf_Chord, {Left, Top, Right, Bottom}, QPoint(XStart, YStart), QPoint(XEnd, YEnd));
}

void TQuarvoDC::Pie(int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd)
{
    DoFigure(qf_Pie, {Left, Top, Right, Bottom}, QPoint(XStart, YStart), QPoint(XEnd, YEnd));
}

void TQuarvoDC::SetPixel(int X, int Y, TWinColor Color)
{
    DoSetPixel(QPoint(X, Y), Color);
}

void TQuarvoDC::FillRect(const TIntRect& Rect, const TQuarvoBrush& Brush)
{
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    DoFillRect(Rect, Brush);
}

void TQuarvoDC::TextOut(int X, int Y, const QString& Text)
{
    if (Text.isEmpty()) return;
    DoTextOut(QPoint(X, Y), Text);
}

void TQuarvoDC::StretchBlt(const TIntRect& Dest, const QImage& Image, quint32 Rop)
{
    // Only a zero width or height is turned away; a box with swapped edges reaches the device as
    // it is.
    if (Image.isNull() || Dest.Right == Dest.Left || Dest.Bottom == Dest.Top) return;
    DoStretchBlt(Dest, Image, Rop);
}

void TQuarvoDC::AlphaBlend(const TIntRect& Dest, const QImage& Image, const QRect& Source, quint8 Alpha)
{
    // Only the source is cut to the image. Dest keeps its size, so what remains of the source is
    // stretched over all of it.
    const QRect source = Source.intersected(Image.rect());
    if (Image.isNull() || source.isEmpty() || Alpha == 0 || Dest.Right == Dest.Left ||
        Dest.Bottom == Dest.Top)
        return;
    DoAlphaBlend(Dest, Image, source, Alpha);
}

void TQuarvoDC::DoAlphaBlend(const TIntRect& Dest, const QImage& Image, const QRect& Source, quint8 Alpha)
{
    // In premultiplied form one factor scales alpha and colours alike. The copy also keeps the
    // caller's image untouched.
    QImage part = Image.copy(Source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (Alpha != 255) {
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                const quint32 p = line[x];
                // Rounds to the nearest value: 200 at Alpha 128 gives (25600 + 127) / 255 = 100.
                // The largest case, 255 * 254 + 127, stays within a byte, and no colour can end up
                // above its alpha.
                auto scale = [Alpha](quint32 c) { return (c * Alpha + 127) / 255; };
                line[x] = (scale(p >> 24) << 24) | (scale((p >> 16) & 255) << 16) |
                          (scale((p >> 8) & 255) << 8) | scale(p & 255);
            }
        }
    }
    // The part still carries its alpha, so the blending itself rests on the device's DoStretchBlt
    // honouring it.
    DoStretchBlt(Dest, part, SRCCOPY);
}

void TQuarvoDC::TileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop)
{
    if (Tile.isNull()) return;
    // Swapped edges are put in order here because DoTileBlt counts on a positive width and height.
    const TIntRect a{std::min(Area.Left, Area.Right), std::min(Area.Top, Area.Bottom),
                     std::max(Area.Left, Area.Right), std::max(Area.Top, Area.Bottom)};
    if (a.Right == a.Left || a.Bottom == a.Top) return;
    DoTileBlt(a, Tile, Rop);
}

void TQuarvoDC::DoTileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop)
{
    const int saved = SaveDC();
    // Brings the earlier clip back on leaving, also by an exception; RestoreDC then reports
    // dcc_All to the device.
    struct TRestore {
        TQuarvoDC& DC;
        int Saved;
        ~TRestore() { DC.RestoreDC(Saved); }
    } restore{*this, saved};
    const qint32 w = Area.Right - Area.Left, h = Area.Bottom - Area.Top;
    const qint32 tw = Tile.width(), th = Tile.height();
    // Tiles are drawn whole, and this clip cuts those that stick out at the right and bottom.
    SelectClipRegion(QRegion(Area.Left, Area.Top, w, h));
    // Division rounded up: a height of 10 with tiles of 4 gives 9 / 4 + 1 = 3 rows, a height of 8
    // gives 2.
    for (qint32 r = 0; r < (h - 1) / th + 1; ++r)
        for (qint32 c = 0; c < (w - 1) / tw + 1; ++c) {
            const qint32 x = Area.Left + c * tw, y = Area.Top + r * th;
            StretchBlt(TIntRect{x, y, x + tw, y + th}, Tile, Rop);
        }
}

void TQuarvoDC::DrawTextDocument(const QTextDocument& Document, QPoint Origin, double ScaleX, double ScaleY,
                                 const QRectF& Clip, bool Transparent)
{
    if (Clip.isEmpty() || ScaleX <= 0 || ScaleY <= 0) return;
    DoDrawTextDocument(Document, Origin, ScaleX, ScaleY, Clip, Transparent);
}

bool TQuarvoDC::PaintWithPainter(const TIntRect& Rect, const TQuarvoPaint& Paint)
{
    if (!Paint) return false;
    // The far edges are exclusive, so edges 10 and 30 in either order give a start of 10 and a
    // width of 20.
    const qint32 left = std::min(Rect.Left, Rect.Right), top = std::min(Rect.Top, Rect.Bottom);
    return DoPaintWithPainter(
        QRect(left, top, std::max(Rect.Left, Rect.Right) - left, std::max(Rect.Top, Rect.Bottom) - top),
        Paint);
}

bool TQuarvoDC::DoPaintWithPainter(const QRect& Rect, const TQuarvoPaint& Paint)
{
    Q_UNUSED(Rect);
    Q_UNUSED(Paint);
    return false;
}

void TQuarvoDC::RadialArcAngles(const QRectF& Box, QPointF Start, QPointF End, double& StartAngle,
                                double& SpanAngle)
{
    const QPointF c = Box.center();
    const double rx = Box.width() / 2;
    const double ry = Box.height() / 2;
    // The ray through a point meets the ellipse where its parameter t has
    // tan t = (dy / ry) / (dx / rx) (y pointing up).
    auto angleOf = [&](QPointF p) {
        const double dx = p.x() - c.x();
        const double dy = c.y() - p.y();
        if (dx == 0 && dy == 0) return 0.0;
        // Dividing by the radii gives the ellipse's parameter, not the plain angle: in a 200 by
        // 100 box, the top right corner has dx / rx = dy / ry = 1 and so 45 degrees, not about 27.
        // A flat box has a zero radius, and the raw distance is used to avoid dividing by it.
        const double t = std::atan2(ry != 0 ? dy / ry : dy, rx != 0 ? dx / rx : dx) * 180.0 / M_PI;
        return t < 0 ? t + 360.0 : t;
    };
    StartAngle = angleOf(Start);
    double span = angleOf(End) - StartAngle;
    // From 270 to 90 degrees the difference of -180 becomes 180. Equal angles give 360, the whole
    // ellipse, never an empty arc.
    while (span <= 0)
        span += 360.0;
    SpanAngle = span;
}
