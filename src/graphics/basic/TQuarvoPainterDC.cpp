#include "graphics/basic/TQuarvoPainterDC.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextDocument>

#include <cmath>

namespace {

// The dash patterns of the cosmetic pen styles, in device pixels.
const QList<qreal> kCosmeticDash{18, 6};
const QList<qreal> kCosmeticDot{3, 3};
const QList<qreal> kCosmeticDashDot{9, 6, 3, 6};
const QList<qreal> kCosmeticDashDotDot{9, 3, 3, 3, 3, 3};

// Dash and gap lengths for QPen: positive, in units of Unit, an even count
// (an odd list is repeated once, as the platform repeats it).
QList<qreal> DashPattern(const std::vector<qint32>& Lengths, double Unit)
{
    QList<qreal> pattern;
    for (qint32 l : Lengths)
        pattern << std::max(double(l), 0.01) / Unit;
    if (pattern.size() % 2 == 1) pattern += QList<qreal>(pattern);
    return pattern;
}

Qt::BrushStyle HatchStyle(quint32 Hatch)
{
    switch (Hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::HorPattern;
    }
}

QPainter::CompositionMode RasterMode(int Rop)
{
    switch (Rop) {
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

bool CopiesPen(int Rop)
{
    return Rop == R2_COPYPEN || Rop == R2_BLACK || Rop == R2_WHITE;
}

// Left <= Right and Top <= Bottom.
TIntRect Normalised(const TIntRect& R)
{
    return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
            std::max(R.Top, R.Bottom)};
}

// The image with one colour keyed to transparent: the replacement of the
// masking blits on devices whose pixels cannot be combined.
QImage KeyedToTransparent(const QImage& Image, QRgb Key)
{
    QImage keyed = Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == (Key & 0x00FFFFFF)) line[x] = 0;
    }
    return keyed;
}

// The ellipse stamps: boxes up to this size, the pen's reach around them,
// and how many pen, brush and size combinations a device keeps.
constexpr int kStampMaxSize = 64;
constexpr int kStampMargin = 2;
constexpr size_t kStampCount = 48;

bool IsOpaqueColor(const QColor& Color)
{
    return Color.alpha() == 255;
}

int DpiOfImage(const QImage& Image)
{
    const int dpm = Image.dotsPerMeterX();
    return dpm > 0 ? int(std::lround(dpm * 0.0254)) : kQuarvoScreenDpi;
}

void SetImageDpi(QImage& Image, int Dpi)
{
    const int dpm = int(std::lround(Dpi / 0.0254));
    Image.setDotsPerMeterX(dpm);
    Image.setDotsPerMeterY(dpm);
}

}  // namespace

// ---- The painter's device context ------------------------------------------------------------

TQuarvoPainterDC::TQuarvoPainterDC(QPainter& Painter, TYL_DestType DestType, bool Raster)
    : TQuarvoDC(DestType, Painter.device() ? Painter.device()->logicalDpiX() : kQuarvoScreenDpi,
                Painter.device() ? Painter.device()->logicalDpiY() : kQuarvoScreenDpi,
                Painter.device() ? QSize(Painter.device()->width(), Painter.device()->height()) : QSize()),
      FPainter(&Painter), FRaster(Raster)
{
    FPatternFill = Raster ? pf_Brush : pf_Ground;
    FBorrowedFont = Painter.font();
}

TQuarvoPainterDC::TQuarvoPainterDC(TYL_DestType DestType, bool Raster, int DpiX, int DpiY)
    : TQuarvoDC(DestType, DpiX, DpiY, QSize()), FRaster(Raster)
{
}

TQuarvoPainterDC::~TQuarvoPainterDC()
{
    // A borrowed painter gets its own font back: the texts leave theirs in
    // it, and whoever draws after the device may take the painter's font
    // as the ground of its own.
    if (FPainterFontSet && !FOwnPainter && FPainter && FPainter->isActive()) FPainter->setFont(FBorrowedFont);
}

void TQuarvoPainterDC::BeginPainter(QPaintDevice& Device)
{
    FOwnPainter = std::make_unique<QPainter>(&Device);
    FPainter = FOwnPainter.get();
    SetDeviceSize(QSize(Device.width(), Device.height()));
    FDirty = dcc_All;
    FMetrics.reset();
    FPainterFontSet = false;
    // Another device, another resolution.
    FAdvances.Clear();
}

void TQuarvoPainterDC::EndPainter()
{
    if (FOwnPainter && FOwnPainter->isActive()) FOwnPainter->end();
}

void TQuarvoPainterDC::SetAntialiasing(bool On)
{
    if (FPainter) FPainter->setRenderHint(QPainter::Antialiasing, On);
}

QPen TQuarvoPainterDC::QtPenOf(const TQuarvoPen& Pen)
{
    if (Pen.Style == PS_NULL) return QPen(Qt::NoPen);
    QPen pen(WinColorToQColor(Pen.Color));
    if (!Pen.IsGeometric) {
        // A cosmetic pen is one pixel on every device; its flat cap leaves
        // out the last pixel of a line, as the drawings expect.
        pen.setWidth(0);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        switch (Pen.Style) {
        case PS_DASH: pen.setDashPattern(kCosmeticDash); break;
        case PS_DOT: pen.setDashPattern(kCosmeticDot); break;
        case PS_DASHDOT: pen.setDashPattern(kCosmeticDashDot); break;
        case PS_DASHDOTDOT: pen.setDashPattern(kCosmeticDashDotDot); break;
        case PS_USERSTYLE:
            if (!Pen.Dashes.empty()) pen.setDashPattern(DashPattern(Pen.Dashes, 1));
            break;
        default: break;
        }
        return pen;
    }
    const double w = std::max(1, Pen.Width);
    pen.setWidthF(w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (Pen.Style) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    case PS_USERSTYLE:
        // Qt counts dash lengths in pen widths.
        if (!Pen.Dashes.empty()) pen.setDashPattern(DashPattern(Pen.Dashes, w));
        break;
    default: break;
    }
    return pen;
}

QBrush TQuarvoPainterDC::PatternBrush(const std::array<quint8, 8>& Rows, TWinColor Set, TWinColor Unset)
{
    // With a ground of its own the unset pixels stay transparent.
    const bool ground = FPatternFill == pf_Ground;
    for (const TPatternEntry& e : FPatterns)
        if (e.Rows == Rows && e.Set == Set && (ground || e.Unset == Unset)) return e.Brush;
    QImage tile(8, 8, ground ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QRgb set = WinColorToQColor(Set).rgb();
    const QRgb unset = ground ? (set & 0x00FFFFFF) : WinColorToQColor(Unset).rgb();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, (Rows[size_t(y)] & (0x80 >> x)) ? set : unset);
    QBrush brush(tile);
    if (FPatterns.size() >= 32) FPatterns.erase(FPatterns.begin());
    FPatterns.push_back({Rows, Set, Unset, brush});
    return brush;
}

QBrush TQuarvoPainterDC::QtBrushOf(const TQuarvoBrush& Brush)
{
    switch (Brush.Style) {
    case BS_HOLLOW: return QBrush(Qt::NoBrush);
    case BS_HATCHED: return QBrush(WinColorToQColor(Brush.Color), HatchStyle(Brush.Hatch));
    case BS_PATTERN: return PatternBrush(Brush.Pattern, FState.TextColor, FState.BkColor);
    default: return QBrush(WinColorToQColor(Brush.Color));
    }
}

TQuarvoPainterDC::TBrushUse TQuarvoPainterDC::BrushUse(const TQuarvoBrush& Brush) const
{
    if (Brush.Style == BS_HOLLOW) return bu_None;
    if (FPatternFill == pf_Image && (Brush.Style == BS_HATCHED || Brush.Style == BS_PATTERN)) return bu_Image;
    if (FPatternFill == pf_Ground && Brush.Style == BS_PATTERN) return bu_Ground;
    return bu_Brush;
}

bool TQuarvoPainterDC::Prepare(TPlainFigure Plain)
{
    if (!FPainter || !FPainter->isActive()) return false;
    const int rop = FState.ROP2;
    if (rop == R2_NOP) return false;
    if (FDirty != 0) PrepareState();
    PainterBackground(Plain);
    return true;
}

void TQuarvoPainterDC::PainterBackground(TPlainFigure Plain)
{
    // Qt's raster painter sends every figure through its emulation engine
    // while its background is opaque: the figures of a plain selection that
    // the engine gives the very pixels of are drawn without it.
    const bool plain = FRaster && (Plain == pl_Always || (Plain == pl_Selection && FPlainSelection));
    const bool opaque = FState.BkMode == OPAQUE && !plain;
    const Qt::BGMode mode = opaque ? Qt::OpaqueMode : Qt::TransparentMode;
    if (FPainter->backgroundMode() != mode) FPainter->setBackgroundMode(mode);
}

void TQuarvoPainterDC::PrepareState()
{
    const int rop = FState.ROP2;
    // Only what changed reaches the painter: a style brush per figure
    // changes the brush and the colours, nothing else.
    const bool blackOrWhite = rop == R2_BLACK || rop == R2_WHITE;
    const auto forced = [rop] { return rop == R2_BLACK ? QColor(Qt::black) : QColor(Qt::white); };
    // A selection given back or made again (every figure of a fill selects
    // its style and restores the old one) leaves the painter as it is: Qt
    // prepares its engine anew for every pen, brush and mode it is given.
    // The Qt pens and brushes of the last few selections are kept: a
    // figure's selection and its restoring alternate between a few pens and
    // brushes, and each Qt pen and brush made costs an allocation.
    const quint8 force = rop == R2_BLACK ? 1 : (rop == R2_WHITE ? 2 : 0);
    if (FDirty & (dcc_Pen | dcc_ROP2)) {
        TMadePen* made = nullptr;
        for (TMadePen& m : FMadePens)
            if (m.Made && m.Force == force && m.Of == FState.Pen) {
                made = &m;
                break;
            }
        if (!made) {
            made = &FMadePens[FNextMadePen];
            FNextMadePen = (FNextMadePen + 1) % FMadePens.size();
            made->Pen = QtPenOf(FState.Pen);
            if (blackOrWhite && made->Pen.style() != Qt::NoPen) made->Pen.setColor(forced());
            made->Of = FState.Pen;
            made->Force = force;
            made->Made = true;
        }
        FQtPen = made->Pen;
        if (FPainter->pen() != FQtPen) FPainter->setPen(FQtPen);
    }
    const bool patternColors = FState.Brush.Style == BS_PATTERN && (FDirty & (dcc_TextColor | dcc_BkColor));
    if ((FDirty & (dcc_Brush | dcc_ROP2)) || patternColors) {
        // A pattern brush takes the text and background colours of the time.
        const bool pattern = FState.Brush.Style == BS_PATTERN;
        TMadeBrush* made = nullptr;
        for (TMadeBrush& m : FMadeBrushes)
            if (m.Made && m.Force == force && m.Of == FState.Brush &&
                (!pattern || (m.Text == FState.TextColor && m.Bk == FState.BkColor))) {
                made = &m;
                break;
            }
        if (!made) {
            made = &FMadeBrushes[FNextMadeBrush];
            FNextMadeBrush = (FNextMadeBrush + 1) % FMadeBrushes.size();
            made->Brush = QtBrushOf(FState.Brush);
            made->Use = BrushUse(FState.Brush);
            if (blackOrWhite && made->Use != bu_None) {
                made->Brush = QBrush(forced());
                made->Use = bu_Brush;
            }
            made->Of = FState.Brush;
            made->Force = force;
            made->Text = FState.TextColor;
            made->Bk = FState.BkColor;
            made->Made = true;
        }
        FQtBrush = made->Brush;
        FBrushUse = made->Use;
        // A fill that goes out as an image leaves the painter without a
        // brush (Qt's SVG output would write a pattern nothing reads).
        static const QBrush noBrush(Qt::NoBrush);
        const QBrush& painterBrush = FBrushUse == bu_Image ? noBrush : FQtBrush;
        if (FPainter->brush() != painterBrush) FPainter->setBrush(painterBrush);
    }
    if (FDirty & (dcc_Pen | dcc_Brush | dcc_ROP2)) {
        // Copied, in solid opaque colours (or none): what the background
        // mode changes (hatches, dashes, text, the emulation's own paths)
        // does not come in, nor figures painted twice showing through.
        const Qt::PenStyle pen = FQtPen.style();
        const bool plainPen = pen == Qt::NoPen || (pen == Qt::SolidLine && FQtPen.color().alpha() == 255);
        const bool plainBrush =
            FBrushUse == bu_None || (FBrushUse == bu_Brush && FQtBrush.style() == Qt::SolidPattern &&
                                     FQtBrush.color().alpha() == 255);
        FPlainSelection = CopiesPen(rop) && plainPen && plainBrush;
    }
    if (FDirty & dcc_BkColor) FPainter->setBackground(WinColorToQColor(FState.BkColor));
    if (FDirty & dcc_BrushOrg) FPainter->setBrushOrigin(FState.BrushOrg);
    if (FDirty & dcc_ROP2) {
        // The vector engines ignore raster operations: the feedback and the
        // see-through fills they stand for become half transparent there.
        const QPainter::CompositionMode mode =
            FRaster && !CopiesPen(rop) ? RasterMode(rop) : QPainter::CompositionMode_SourceOver;
        const qreal opacity = FRaster || CopiesPen(rop) ? 1.0 : 0.5;
        if (FPainter->compositionMode() != mode) FPainter->setCompositionMode(mode);
        if (FPainter->opacity() != opacity) FPainter->setOpacity(opacity);
    }
    if (FDirty & dcc_Clip) PrepareClip();
    FDirty = 0;
}

void TQuarvoPainterDC::PrepareClip()
{
    if (FState.Clipped)
        FPainter->setClipRegion(FState.Clip);
    else
        FPainter->setClipping(false);
}

void TQuarvoPainterDC::FillUnderBrush(const QPainterPath& Area)
{
    switch (FBrushUse) {
    case bu_Image: FillPathAsImage(Area, FQtBrush); break;
    case bu_Ground: FPainter->fillPath(Area, WinColorToQColor(FState.BkColor)); break;
    default: break;
    }
}

bool TQuarvoPainterDC::StrokesThroughCentres() const
{
    return !FRaster && FQtPen.style() != Qt::NoPen && FQtPen.isCosmetic();
}

void TQuarvoPainterDC::StrokeThroughCentres(const QPainterPath& Path)
{
    FPainter->setBrush(Qt::NoBrush);
    FPainter->translate(0.5, 0.5);
    FPainter->drawPath(Path);
    FPainter->translate(-0.5, -0.5);
    FPainter->setBrush(FBrushUse == bu_Image ? QBrush(Qt::NoBrush) : FQtBrush);
}

void TQuarvoPainterDC::DoLine(QPoint From, QPoint To)
{
    // A line of no length is a pixel without the emulation, nothing with it.
    if (!Prepare(From != To ? pl_Selection : pl_No)) return;
    if (StrokesThroughCentres()) {
        QPainterPath path(From);
        path.lineTo(To);
        StrokeThroughCentres(path);
        return;
    }
    FPainter->drawLine(From, To);
}

void TQuarvoPainterDC::DoPolyline(const QPolygon& Points)
{
    if (!Prepare(pl_Selection)) return;
    if (StrokesThroughCentres()) {
        QPainterPath path;
        path.addPolygon(QPolygonF(Points));
        StrokeThroughCentres(path);
        return;
    }
    FPainter->drawPolyline(Points);
}

void TQuarvoPainterDC::DoPolyPolygon(const std::vector<QPolygon>& Polygons)
{
    // One polygon goes to Qt's polygon drawing, several through a path.
    if (!Prepare(Polygons.size() == 1 ? pl_Selection : pl_No)) return;
    const bool centred = StrokesThroughCentres();
    if (Polygons.size() == 1 && !centred && (FBrushUse == bu_Brush || FBrushUse == bu_None)) {
        FPainter->drawPolygon(Polygons.front(), Qt::OddEvenFill);
        return;
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const QPolygon& p : Polygons) {
        path.addPolygon(QPolygonF(p));
        path.closeSubpath();
    }
    FillUnderBrush(path);
    if (!centred) {
        FPainter->drawPath(path);
        return;
    }
    if (FBrushUse == bu_Brush || FBrushUse == bu_Ground) FPainter->fillPath(path, FQtBrush);
    StrokeThroughCentres(path);
}

QPainterPath TQuarvoPainterDC::FigurePath(TQuarvoFigure Figure, const QRect& Rect, QPoint Extra1,
                                          QPoint Extra2)
{
    const QRectF box(Rect);
    QPainterPath path;
    switch (Figure) {
    case qf_Rectangle: path.addRect(box); return path;
    case qf_Ellipse: path.addEllipse(box); return path;
    case qf_RoundRect:
        path.addRoundedRect(box, Extra1.x() / 2.0, Extra1.y() / 2.0, Qt::AbsoluteSize);
        return path;
    default: break;
    }
    double start = 0, span = 360;
    RadialArcAngles(box, Extra1, Extra2, start, span);
    if (Figure == qf_Pie) {
        path.moveTo(box.center());
        path.arcTo(box, start, span);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, start);
        path.arcTo(box, start, span);
        if (Figure == qf_Chord) path.closeSubpath();
    }
    return path;
}

void TQuarvoPainterDC::DoFigure(TQuarvoFigure Figure, const TIntRect& Box, QPoint Extra1, QPoint Extra2)
{
    const TIntRect b = Normalised(Box);
    if (b.Right == b.Left || b.Bottom == b.Top) return;
    // A stamp of an ellipse is copied, which the background mode leaves
    // alone; Qt's own ellipse has other pixels without the emulation.
    if (!Prepare(Figure == qf_Rectangle || Figure == qf_Ellipse ? pl_Selection : pl_No)) return;
    // The box leaves out its right and bottom edge: an outline runs through
    // the centres of the pixels Left..Right-1, a plain fill covers them.
    const bool outlined = FQtPen.style() != Qt::NoPen;
    const QRect full(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
    const QRect rect = outlined ? full.adjusted(0, 0, -1, -1) : full;
    if (StrokesThroughCentres()) {
        // On the vector outputs the fill covers the pixels and the cosmetic
        // outline passes through their centres, as the screen draws them.
        if (Figure != qf_Arc) {
            const QPainterPath area = FigurePath(Figure, full, Extra1, Extra2);
            FillUnderBrush(area);
            if (FBrushUse == bu_Brush || FBrushUse == bu_Ground) FPainter->fillPath(area, FQtBrush);
        }
        StrokeThroughCentres(FigurePath(Figure, rect, Extra1, Extra2));
        return;
    }
    if (Figure != qf_Arc && (FBrushUse == bu_Image || FBrushUse == bu_Ground)) {
        FillUnderBrush(FigurePath(Figure, full, Extra1, Extra2));
        if (FBrushUse == bu_Image && !outlined) return;
    }
    if (Figure == qf_Rectangle && !outlined && PlainRectFill()) {
        // Qt's rectangle drawing of a plain brush without a pen fills the
        // box's pixels as its colour fill does, which skips making the
        // engine's brush data for every column of a log page.
        FPainter->fillRect(rect, FQtBrush.color());
        return;
    }
    const bool noFill = Figure == qf_Arc;
    if (noFill) FPainter->setBrush(Qt::NoBrush);
    switch (Figure) {
    case qf_Rectangle: FPainter->drawRect(rect); break;
    case qf_Ellipse:
        if (!StampEllipse(rect)) {
            PainterBackground(pl_No);
            FPainter->drawEllipse(rect);
        }
        break;
    case qf_RoundRect:
        FPainter->drawRoundedRect(QRectF(rect), Extra1.x() / 2.0, Extra1.y() / 2.0, Qt::AbsoluteSize);
        break;
    default: FPainter->drawPath(FigurePath(Figure, rect, Extra1, Extra2)); break;
    }
    if (noFill) FPainter->setBrush(FBrushUse == bu_Image ? QBrush(Qt::NoBrush) : FQtBrush);
}

bool TQuarvoPainterDC::DoFilledRectangle(const TIntRect& Box, TWinColor Color, int Rop)
{
    // A copied opaque colour on a raster output whose painter copies too:
    // the pixels of the selection's plain rectangle (PlainRectFill), without
    // selecting and giving back a pen and a brush for it.
    if (!FRaster || Rop != R2_COPYPEN || FState.ROP2 != R2_COPYPEN) return false;
    const QColor color = WinColorToQColor(Color);
    if (!IsOpaqueColor(color)) return false;
    if (!FPainter || !FPainter->isActive()) return true;
    if ((FPainter->renderHints() & QPainter::Antialiasing) ||
        FPainter->deviceTransform().type() != QTransform::TxNone)
        return false;
    const TIntRect b = Normalised(Box);
    if (b.Right == b.Left || b.Bottom == b.Top) return true;
    // A colour fill reads neither pen nor brush: a selection changed since
    // the last figure stays for the next one (a column's background sits
    // between the restoring of one column's pen and brush and the selecting
    // of the next's, which often are the same). The raster operation (the
    // pen's and brush's forced colours hang on it) and the clip are given.
    if (FDirty & dcc_ROP2) {
        PrepareState();
    } else if (FDirty & dcc_Clip) {
        PrepareClip();
        FDirty &= quint16(~dcc_Clip);
    }
    PainterBackground(pl_Always);
    FPainter->fillRect(QRect(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top), color);
    return true;
}

bool TQuarvoPainterDC::PlainRectFill() const
{
    return FRaster && FPlainSelection && FBrushUse == bu_Brush && FQtBrush.style() == Qt::SolidPattern &&
           !(FPainter->renderHints() & QPainter::Antialiasing) &&
           FPainter->deviceTransform().type() == QTransform::TxNone;
}

bool TQuarvoPainterDC::StampEllipse(const QRect& Rect)
{
    // Only where a copy gives the very pixels of the drawing: a raster
    // output without a transform, copying solid opaque colours (a stamp's
    // untouched pixels stay transparent), in the opaque background mode
    // (without it Qt draws small ellipses fast itself, and with other
    // pixels than its path code), and the stamp wholly inside the device
    // and the clip (Qt's outline drawing changes along their borders).
    if (!FRaster || FState.BkMode != OPAQUE || !CopiesPen(FState.ROP2)) return false;
    if (Rect.width() > kStampMaxSize || Rect.height() > kStampMaxSize || Rect.isEmpty()) return false;
    const int reach = kStampMargin + (FQtPen.style() == Qt::NoPen ? 0 : int(std::ceil(FQtPen.widthF())));
    const QRect stamp = Rect.adjusted(-reach, -reach, reach + 1, reach + 1);
    if (!QRect(QPoint(0, 0), Size()).contains(stamp)) return false;
    if (FState.Clipped && (FState.Clip.rectCount() != 1 || !FState.Clip.boundingRect().contains(stamp)))
        return false;
    const Qt::PenStyle penStyle = FQtPen.style();
    if (penStyle != Qt::NoPen && (penStyle != Qt::SolidLine || !IsOpaqueColor(FQtPen.color()))) return false;
    const Qt::BrushStyle brushStyle = FQtBrush.style();
    if (FBrushUse == bu_Brush) {
        if (brushStyle != Qt::SolidPattern || !IsOpaqueColor(FQtBrush.color())) return false;
    } else if (FBrushUse != bu_None) {
        return false;
    }
    if (FPainter->renderHints() & QPainter::Antialiasing) return false;
    if (FPainter->compositionMode() != QPainter::CompositionMode_SourceOver || FPainter->opacity() != 1)
        return false;
    if (!FPainter->deviceTransform().isIdentity() || !FPainter->transform().isIdentity()) return false;

    const QSize size = Rect.size();
    const QBrush brush = FBrushUse == bu_None ? QBrush(Qt::NoBrush) : FQtBrush;
    const TEllipseStamp* found = nullptr;
    for (const TEllipseStamp& s : FStamps)
        if (s.Size == size && s.Pen == FQtPen && s.Brush == brush) {
            found = &s;
            break;
        }
    if (!found) {
        QImage image(stamp.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(FQtPen);
        p.setBrush(brush);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(FPainter->background());
        p.drawEllipse(QRect(QPoint(reach, reach), size));
        p.end();
        if (FStamps.size() >= kStampCount) FStamps.erase(FStamps.begin());
        FStamps.push_back({size, FQtPen, brush, std::move(image)});
        found = &FStamps.back();
    }
    FPainter->drawImage(stamp.topLeft(), found->Image);
    return true;
}

void TQuarvoPainterDC::FillPathAsImage(const QPainterPath& Path, const QBrush& Brush)
{
    const QRect area =
        Path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), Size());
    if (area.isEmpty()) return;
    // A very large area is drawn coarser (its pattern grows with it) rather
    // than as an image of more than 16 million pixels.
    int coarse = 1;
    while (qint64(area.width() / coarse + 1) * (area.height() / coarse + 1) > 16 * 1024 * 1024)
        coarse *= 2;
    const QSize size =
        coarse == 1 ? area.size() : QSize(area.width() / coarse + 1, area.height() / coarse + 1);
    QImage fill(size, QImage::Format_ARGB32_Premultiplied);
    fill.fill(Qt::transparent);
    QPainter p(&fill);
    p.scale(1.0 / coarse, 1.0 / coarse);
    p.translate(-area.topLeft());
    p.setPen(Qt::NoPen);
    p.setBackgroundMode(FState.BkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    p.setBackground(FPainter->background());
    p.setBrushOrigin(FState.BrushOrg);
    p.setBrush(Brush);
    p.drawPath(Path);
    p.end();
    FPainter->drawImage(QRectF(QPointF(area.topLeft()), QSizeF(size) * coarse), fill);
}

void TQuarvoPainterDC::DoSetPixel(QPoint Point, TWinColor Color)
{
    // Setting a pixel ignores the raster operation.
    if (!FPainter || !FPainter->isActive()) return;
    Prepare();
    const QPainter::CompositionMode mode = FPainter->compositionMode();
    const qreal opacity = FPainter->opacity();
    FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter->setOpacity(1);
    FPainter->fillRect(QRect(Point, QSize(1, 1)), WinColorToQColor(Color));
    FPainter->setCompositionMode(mode);
    FPainter->setOpacity(opacity);
}

void TQuarvoPainterDC::DoFillRect(const TIntRect& Rect, const TQuarvoBrush& Brush)
{
    // A brush fill copies: the raster operation is the pen's.
    if (!FPainter || !FPainter->isActive()) return;
    Prepare();
    const QPainter::CompositionMode mode = FPainter->compositionMode();
    const qreal opacity = FPainter->opacity();
    FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter->setOpacity(1);
    const QRect area(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
    const QBrush brush = QtBrushOf(Brush);
    switch (BrushUse(Brush)) {
    case bu_Image: {
        QPainterPath path;
        path.addRect(QRectF(area));
        FillPathAsImage(path, brush);
        break;
    }
    case bu_Ground:
        FPainter->fillRect(area, WinColorToQColor(FState.BkColor));
        FPainter->fillRect(area, brush);
        break;
    default: FPainter->fillRect(area, brush); break;
    }
    FPainter->setCompositionMode(mode);
    FPainter->setOpacity(opacity);
}

const QFontMetricsF& TQuarvoPainterDC::Metrics() const
{
    if (!FMetrics || !(FMetricsFont == FState.Font)) {
        QPaintDevice* device = FPainter ? FPainter->device() : nullptr;
        FMetrics.emplace(device ? QFontMetricsF(FState.Font, device) : QFontMetricsF(FState.Font));
        FMetricsFont = FState.Font;
    }
    return *FMetrics;
}

QSize TQuarvoPainterDC::TextExtent(const QString& Text) const
{
    const QFontMetricsF& fm = Metrics();
    return QSize(int(std::ceil(TextAdvance(Text))), int(std::ceil(fm.ascent() + fm.descent())));
}

double TQuarvoPainterDC::TextAdvance(const QString& Text) const
{
    return FAdvances.Get(FState.Font, Text, [&] { return Metrics().horizontalAdvance(Text); });
}

TQuarvoTextMetrics TQuarvoPainterDC::TextMetrics() const
{
    const QFontMetricsF& fm = Metrics();
    TQuarvoTextMetrics m;
    m.Ascent = int(std::lround(fm.ascent()));
    m.Descent = int(std::lround(fm.descent()));
    m.Height = m.Ascent + m.Descent;
    m.ExternalLeading = int(std::lround(fm.leading()));
    return m;
}

void TQuarvoPainterDC::DoTextOut(QPoint Point, const QString& Text)
{
    if (!FPainter || !FPainter->isActive()) return;
    Prepare();
    const QFontMetricsF& fm = Metrics();
    const quint32 align = FState.TextAlign;
    const bool opaque = FState.BkMode == OPAQUE;
    // The advance shapes the whole text once more: only a centred or
    // right-aligned text and an opaque background need it.
    const bool leftAligned = (align & TA_CENTER) != TA_CENTER && (align & TA_CENTER) != TA_RIGHT;
    const double advance = leftAligned && !opaque ? 0.0 : TextAdvance(Text);
    double dx = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -advance / 2;
    else if ((align & TA_CENTER) == TA_RIGHT)
        dx = -advance;
    double baseline = fm.ascent();  // below the reference point for TA_TOP
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = 0;
    else if ((align & TA_BASELINE) == TA_BOTTOM)
        baseline = -fm.descent();
    // No save and restore of the whole painter per text: the transform
    // comes back as it was, the font stays in the painter for the next
    // text, and the next figure puts its pen and background mode back
    // (Prepare).
    const QTransform kept = FPainter->worldTransform();
    FPainter->translate(Point);
    if (FState.FontEscapement != 0) FPainter->rotate(-FState.FontEscapement / 10.0);
    if (!FPainterFontSet || !(FPainterFont == FState.Font)) {
        FPainter->setFont(FState.Font);
        FPainterFont = FState.Font;
        FPainterFontSet = true;
    }
    if (opaque)
        FPainter->fillRect(QRectF(dx, baseline - fm.ascent(), advance, fm.ascent() + fm.descent()),
                           WinColorToQColor(FState.BkColor));
    const QPen pen(WinColorToQColor(FState.TextColor));
    if (FPainter->pen() != pen) {
        FPainter->setPen(pen);
        FDirty |= dcc_Pen;
    }
    if (FPainter->backgroundMode() != Qt::TransparentMode) FPainter->setBackgroundMode(Qt::TransparentMode);
    FPainter->drawText(QPointF(dx, baseline), Text);
    FPainter->setWorldTransform(kept);
}

void TQuarvoPainterDC::DoDrawTextDocument(const QTextDocument& Document, QPoint Origin, double ScaleX,
                                          double ScaleY, const QRectF& Clip, bool Transparent)
{
    if (!Prepare()) return;
    FPainter->save();
    FPainter->translate(Origin);
    FPainter->scale(ScaleX, ScaleY);
    if (!Transparent) FPainter->fillRect(Clip, Qt::white);
    FPainter->setClipRect(Clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = Clip;
    // Text without a colour of its own is black, whatever the desktop's palette.
    context.palette.setColor(QPalette::Text, Qt::black);
    Document.documentLayout()->draw(FPainter, context);
    FPainter->restore();
}

bool TQuarvoPainterDC::DoPaintWithPainter(const QRect& Rect, const TQuarvoPaint& Paint)
{
    if (!Prepare()) return false;
    // The painter holds the device's pen and brush as Prepare left them; the
    // next primitive compares against them, so they must come back.
    struct TRestore {
        QPainter* Painter;
        ~TRestore() { Painter->restore(); }
    } restore{FPainter};
    FPainter->save();
    return Paint(*FPainter, Rect);
}

void TQuarvoPainterDC::DoStretchBlt(const TIntRect& Dest, const QImage& Image, quint32 Rop)
{
    if (!FPainter || !FPainter->isActive()) return;
    Prepare();
    // A negative width or height mirrors the picture.
    QImage picture = Image.mirrored(Dest.Right < Dest.Left, Dest.Bottom < Dest.Top);
    const TIntRect d = Normalised(Dest);
    const QRect target(d.Left, d.Top, d.Right - d.Left, d.Bottom - d.Top);
    const QPainter::CompositionMode mode = FPainter->compositionMode();
    const qreal opacity = FPainter->opacity();
    FPainter->setOpacity(1);
    if (FRaster) {
        switch (Rop) {
        case SRCAND: FPainter->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        case SRCPAINT: FPainter->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
        case SRCINVERT: FPainter->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        default: FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
        }
    } else {
        FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        picture = BlitPicture(picture, Rop);
    }
    FPainter->drawImage(target, picture);
    FPainter->setCompositionMode(mode);
    FPainter->setOpacity(opacity);
}

void TQuarvoPainterDC::DoAlphaBlend(const TIntRect& Dest, const QImage& Image, const QRect& Source,
                                    quint8 Alpha)
{
    if (!FPainter || !FPainter->isActive()) return;
    Prepare();
    const TIntRect d = Normalised(Dest);
    const QRectF target(d.Left, d.Top, d.Right - d.Left, d.Bottom - d.Top);
    const QPainter::CompositionMode mode = FPainter->compositionMode();
    const qreal opacity = FPainter->opacity();
    const bool smooth = FPainter->testRenderHint(QPainter::SmoothPixmapTransform);
    FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter->setOpacity(Alpha / 255.0);
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A negative width or height mirrors the picture, as a stretch does.
    const bool mirrorX = Dest.Right < Dest.Left, mirrorY = Dest.Bottom < Dest.Top;
    if (mirrorX || mirrorY) {
        FPainter->save();
        FPainter->translate(target.center());
        FPainter->scale(mirrorX ? -1 : 1, mirrorY ? -1 : 1);
        FPainter->translate(-target.center());
        FPainter->drawImage(target, Image, QRectF(Source));
        FPainter->restore();
    } else {
        FPainter->drawImage(target, Image, QRectF(Source));
    }
    FPainter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    FPainter->setCompositionMode(mode);
    FPainter->setOpacity(opacity);
}

QImage TQuarvoPainterDC::BlitPicture(const QImage& Image, quint32 Rop)
{
    // Black on white masks: what ANDs away shows through.
    QRgb key = 0;
    if (Rop == SRCAND)
        key = qRgb(255, 255, 255);
    else if (Rop == SRCPAINT || Rop == SRCINVERT)
        key = qRgb(0, 0, 0);
    else
        return Image;
    // A keyed picture is a new image, which Qt's PDF engine writes again
    // for every blit: the keyed tiles are kept by their picture.
    const auto id = std::make_pair(Image.cacheKey(), key);
    for (const TKeyedPicture& k : FKeyedPictures)
        if (k.Id == id) return k.Picture;
    QImage keyed = KeyedToTransparent(Image, key);
    if (FKeyedPictures.size() >= 64) FKeyedPictures.erase(FKeyedPictures.begin());
    FKeyedPictures.push_back({id, keyed});
    return keyed;
}

const TQuarvoPainterDC::TTileEntry& TQuarvoPainterDC::TileOf(const QImage& Tile)
{
    const qint64 key = Tile.cacheKey();
    if (const auto it = FTiles.find(key); it != FTiles.end()) return it->second;
    TTileEntry entry;
    if (Tile.hasAlphaChannel()) {
        const QImage argb =
            Tile.format() == QImage::Format_ARGB32_Premultiplied || Tile.format() == QImage::Format_ARGB32
                ? Tile
                : Tile.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && entry.Opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(line[x]) != 255) {
                    entry.Opaque = false;
                    break;
                }
        }
    }
    entry.Texture = QBrush(Tile);
    constexpr qsizetype kTileBytes = 32 * 1024 * 1024;
    if (FTiles.size() >= 1024 || FTileBytes + Tile.sizeInBytes() > kTileBytes) {
        FTiles.clear();
        FTileBytes = 0;
    }
    FTileBytes += Tile.sizeInBytes();
    return FTiles.emplace(key, std::move(entry)).first->second;
}

void TQuarvoPainterDC::DoTileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop)
{
    // The vector outputs write a texture lossily: there the tiles stay
    // images, blitted as StretchBlt blits them under a clip of the area alone,
    // the clip set on the painter for the tiles (not the device's clip, made
    // and given back for every column) and the masked tile made once.
    if (!FRaster) {
        if (!FPainter || !FPainter->isActive()) return;
        // The tiles replace the clip: a clip still to be given to the painter
        // is given after them (every clip change writes the PDF's state anew).
        FDirty &= quint16(~dcc_Clip);
        Prepare();
        const QImage picture = BlitPicture(Tile, Rop);
        const qint32 w = Area.Right - Area.Left, h = Area.Bottom - Area.Top;
        const qint32 tw = Tile.width(), th = Tile.height();
        const QPainter::CompositionMode mode = FPainter->compositionMode();
        const qreal opacity = FPainter->opacity();
        FPainter->setOpacity(1);
        FPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        FPainter->setClipRect(QRect(Area.Left, Area.Top, w, h), Qt::ReplaceClip);
        for (qint32 r = 0; r < (h - 1) / th + 1; ++r)
            for (qint32 c = 0; c < (w - 1) / tw + 1; ++c)
                FPainter->drawImage(QRect(Area.Left + c * tw, Area.Top + r * th, tw, th), picture);
        // The state's clip comes back with the next figure.
        FDirty |= dcc_Clip;
        FPainter->setCompositionMode(mode);
        FPainter->setOpacity(opacity);
        return;
    }
    if (Rop != SRCCOPY && Rop != SRCAND) {
        TQuarvoDC::DoTileBlt(Area, Tile, Rop);
        return;
    }
    if (!FPainter || !FPainter->isActive()) return;
    // A copied texture of opaque pixels is the same without the painter's
    // emulation of an opaque background (and twice as fast); an ANDed one is not.
    const TTileEntry& tile = TileOf(Tile);
    Prepare(Rop == SRCCOPY && tile.Opaque ? pl_Always : pl_No);
    const QPainter::CompositionMode mode = FPainter->compositionMode();
    const qreal opacity = FPainter->opacity();
    FPainter->setOpacity(1);
    FPainter->setCompositionMode(Rop == SRCAND ? QPainter::RasterOp_SourceAndDestination
                                               : QPainter::CompositionMode_SourceOver);
    // The tiles' own clip is the area: the device's clip is left out, and
    // the clip and brush origin of the state come back with the next figure.
    FPainter->setClipping(false);
    FPainter->setBrushOrigin(QPoint(Area.Left, Area.Top));
    FPainter->fillRect(QRect(Area.Left, Area.Top, Area.Right - Area.Left, Area.Bottom - Area.Top),
                       tile.Texture);
    FDirty |= dcc_Clip | dcc_BrushOrg;
    FPainter->setCompositionMode(mode);
    FPainter->setOpacity(opacity);
}

// ---- The outputs -----------------------------------------------------------------------------

TQuarvoScreenDC::TQuarvoScreenDC(QPaintDevice& Device)
    : TQuarvoPainterDC(YLDT_Screen, true, Device.logicalDpiX(), Device.logicalDpiY())
{
    BeginPainter(Device);
}

TQuarvoScreenDC::~TQuarvoScreenDC()
{
    EndPainter();
}

TQuarvoImageDC::TQuarvoImageDC(QSize SizePx, int Dpi, TYL_DestType DestType, TWinColor Background)
    : TQuarvoPainterDC(DestType, true, Dpi, Dpi),
      FOwnImage(SizePx.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), FImage(&FOwnImage)
{
    SetImageDpi(FOwnImage, Dpi > 0 ? Dpi : kQuarvoScreenDpi);
    FOwnImage.fill(WinColorToQColor(Background));
    BeginPainter(FOwnImage);
}

TQuarvoImageDC::TQuarvoImageDC(QImage& Image, TYL_DestType DestType)
    : TQuarvoPainterDC(DestType, true, DpiOfImage(Image), DpiOfImage(Image)), FImage(&Image)
{
    BeginPainter(Image);
}

TQuarvoImageDC::~TQuarvoImageDC()
{
    EndPainter();
}

const QImage& TQuarvoImageDC::Finish()
{
    EndPainter();
    return *FImage;
}

TQuarvoPdfDC::TQuarvoPdfDC(QIODevice& Output, QSizeF PageMm, int Dpi, TYL_DestType DestType)
    : TQuarvoPainterDC(DestType, false, Dpi, Dpi), FWriter(std::make_unique<QPdfWriter>(&Output))
{
    FPatternFill = pf_Ground;
    FWriter->setResolution(Dpi > 0 ? Dpi : 1200);
    FWriter->setPageSize(QPageSize(PageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    FWriter->setPageMargins(QMarginsF(0, 0, 0, 0));
    BeginPainter(*FWriter);
}

TQuarvoPdfDC::~TQuarvoPdfDC()
{
    EndPainter();
}

void TQuarvoPdfDC::NewPage()
{
    FWriter->newPage();
}

void TQuarvoPdfDC::Finish()
{
    EndPainter();
}

TQuarvoSvgDC::TQuarvoSvgDC(QIODevice& Output, QSizeF SizeMm, int Dpi, TYL_DestType DestType)
    : TQuarvoPainterDC(DestType, false, Dpi, Dpi), FGenerator(std::make_unique<QSvgGenerator>())
{
    FPatternFill = pf_Image;
    const int dpi = Dpi > 0 ? Dpi : 1200;
    const QSize px(int(std::lround(SizeMm.width() / 25.4 * dpi)),
                   int(std::lround(SizeMm.height() / 25.4 * dpi)));
    FGenerator->setOutputDevice(&Output);
    FGenerator->setResolution(dpi);
    FGenerator->setSize(px);
    FGenerator->setViewBox(QRect(QPoint(0, 0), px));
    BeginPainter(*FGenerator);
}

TQuarvoSvgDC::~TQuarvoSvgDC()
{
    EndPainter();
}

void TQuarvoSvgDC::Finish()
{
    EndPainter();
}

TQuarvoPrinterDC::TQuarvoPrinterDC(QPagedPaintDevice& Printer, TYL_DestType DestType)
    : TQuarvoPainterDC(DestType, false, Printer.logicalDpiX(), Printer.logicalDpiY()), FPrinter(Printer)
{
    FPatternFill = pf_Ground;
    BeginPainter(Printer);
}

TQuarvoPrinterDC::~TQuarvoPrinterDC()
{
    EndPainter();
}

void TQuarvoPrinterDC::NewPage()
{
    FPrinter.newPage();
}

void TQuarvoPrinterDC::Finish()
{
    EndPainter();
}

namespace {

// The measuring context: a 96-dpi image that nothing is drawn into, and no
// output (it leaves W2Pix alone).
class TQuarvoScreenInfoDC : public TQuarvoPainterDC {
public:
    TQuarvoScreenInfoDC()
        : TQuarvoPainterDC(YLDT_Screen, true, kQuarvoScreenDpi, kQuarvoScreenDpi),
          FImage(1, 1, QImage::Format_ARGB32_Premultiplied)
    {
        SetImageDpi(FImage, kQuarvoScreenDpi);
        FImage.fill(Qt::white);
        BeginPainter(FImage);
        SetDeviceSize(QSize(1, 1));
        // Every measuring context measures alike: the advances outlive the
        // context, which each calculation makes afresh.
        thread_local TQuarvoAdvanceMemo::TStore store;
        ShareAdvances(store);
    }
    ~TQuarvoScreenInfoDC() override { EndPainter(); }

private:
    QImage FImage;
};

}  // namespace

std::unique_ptr<TQuarvoDC> CreateScreenInfoDC()
{
    return std::make_unique<TQuarvoScreenInfoDC>();
}
