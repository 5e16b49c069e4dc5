// The device contexts over Qt's painter, one per output:
//   TQuarvoScreenDC  a window's paint event or the screen's back buffer;
//   TQuarvoImageDC   an image (ARGB32 premultiplied) at a chosen resolution;
//   TQuarvoPdfDC     a PDF file, 1200 dpi unless told otherwise;
//   TQuarvoSvgDC     an SVG file, 1200 dpi unless told otherwise;
//   TQuarvoPrinterDC a printer (Qt's printer, or any paged device).
// The painter's transform stays the identity: the device context works in
// device pixels. Pens become Qt pens with the platform's conventions (a
// cosmetic pen leaves out its last pixel, a geometric pen has round caps
// and joins, dashes count in pen widths); hatches are Qt's patterns over
// the background colour in OPAQUE mode; the 8 x 8 patterns are two-colour
// texture images made from the text and background colours.
//
// Qt's PDF and SVG engines lose the 8 x 8 patterns (lossy texture images,
// no textures at all) and the SVG one the hatches too: the device context
// draws them its own way there (TPatternFill); the outlines stay vectors.
//
// On the vector outputs (PDF, SVG, printer) raster operations cannot reach
// the pixels (Qt's PDF and SVG engines ignore them, whatever they report),
// so the device context replaces them itself: a pen or brush drawn with any
// raster operation other than copying becomes half transparent, an image
// blitted with SRCAND has its white keyed to transparent (SRCPAINT and
// SRCINVERT: its black). R2_NOP draws nothing, R2_BLACK and R2_WHITE draw
// in black and white on every device.
//
// Every output but the screen's keeps the screen's minimum element size
// (W2Pix) and gives it back when it is destroyed, so that printing or an
// export does not change hit sizes on the screen.
#pragma once

#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QImage>
#include <QPen>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QPainterPath;
class QPdfWriter;
class QSvgGenerator;

class TQuarvoPainterDC : public TQuarvoDC {
public:
    // Draws through a painter that someone else began and ends.
    TQuarvoPainterDC(QPainter& Painter, TYL_DestType DestType, bool Raster);
    ~TQuarvoPainterDC() override;

    bool IsRaster() const override { return FRaster; }
    QSize TextExtent(const QString& Text) const override;
    TQuarvoTextMetrics TextMetrics() const override;
    double TextAdvance(const QString& Text) const override;
    // Off by default: the stored drawings were made for aliased output.
    void SetAntialiasing(bool On);
    // Measures from now on go to Store, shared with devices that measure
    // alike (same resolution, same kind of device) and outliving this one:
    // a window's paints, one after the other, measure a text in view once.
    void ShareAdvances(TQuarvoAdvanceMemo::TStore& Store) { FAdvances.ShareStore(Store); }
    QPainter* Painter() const { return FPainter; }

    // The Qt pen and brush the device context draws with for a selection
    // (what the tests and the benchmark compare with).
    static QPen QtPenOf(const TQuarvoPen& Pen);
    QBrush QtBrushOf(const TQuarvoBrush& Brush);

protected:
    // For the outputs that own their painter: call BeginPainter once the
    // device is ready.
    TQuarvoPainterDC(TYL_DestType DestType, bool Raster, int DpiX, int DpiY);
    void BeginPainter(QPaintDevice& Device);
    void EndPainter();

    void DoLine(QPoint From, QPoint To) override;
    void DoPolyline(const QPolygon& Points) override;
    void DoPolyPolygon(const std::vector<QPolygon>& Polygons) override;
    void DoFigure(TQuarvoFigure Figure, const TIntRect& Box, QPoint Extra1, QPoint Extra2) override;
    bool DoFilledRectangle(const TIntRect& Box, TWinColor Color, int Rop) override;
    void DoSetPixel(QPoint Point, TWinColor Color) override;
    void DoFillRect(const TIntRect& Rect, const TQuarvoBrush& Brush) override;
    void DoTextOut(QPoint Point, const QString& Text) override;
    void DoStretchBlt(const TIntRect& Dest, const QImage& Image, quint32 Rop) override;
    void DoAlphaBlend(const TIntRect& Dest, const QImage& Image, const QRect& Source, quint8 Alpha) override;
    // On a raster output one fill with the tile as texture: the same pixels
    // as the blits, without a clip and a blit for every tile.
    void DoTileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop) override;
    bool DoPaintWithPainter(const QRect& Rect, const TQuarvoPaint& Paint) override;
    void DoDrawTextDocument(const QTextDocument& Document, QPoint Origin, double ScaleX, double ScaleY,
                            const QRectF& Clip, bool Transparent) override;
    // A font change leaves the metrics and the advances: both follow the
    // selected font by comparison (a text selects its font, gives it back
    // and selects it again for each drawing).
    void StateChanged(quint16 What) override { FDirty |= What; }

    // How the 8 x 8 patterns and hatches reach the output: as Qt's brushes
    // (raster); the patterns on a ground of the background colour with their
    // set pixels over a transparent texture (PDF and printer: Qt's PDF
    // engine compresses a texture's colours lossily, its transparency not);
    // hatches and patterns as images of the filled area (SVG: Qt's SVG
    // output writes no texture and hatches SVG Tiny readers cannot draw).
    enum TPatternFill : quint8 { pf_Brush, pf_Ground, pf_Image };
    TPatternFill FPatternFill = pf_Brush;

private:
    enum TBrushUse : quint8 { bu_None, bu_Brush, bu_Ground, bu_Image };
    TBrushUse BrushUse(const TQuarvoBrush& Brush) const;
    // Whether a figure gives the same pixels whatever the painter's
    // background mode: never, for a plain selection (copied solid opaque
    // colours), or always (a copied opaque texture).
    enum TPlainFigure : quint8 { pl_No, pl_Selection, pl_Always };
    // False when nothing is to be drawn (no painter, R2_NOP).
    bool Prepare(TPlainFigure Plain = pl_No);
    void PrepareState();
    void PrepareClip();
    // The painter's background mode for the next figure: the state's, but
    // transparent for a plain figure on a raster output.
    void PainterBackground(TPlainFigure Plain);
    QBrush PatternBrush(const std::array<quint8, 8>& Rows, TWinColor Set, TWinColor Unset);
    static QPainterPath FigurePath(TQuarvoFigure Figure, const QRect& Rect, QPoint Extra1, QPoint Extra2);
    // A cosmetic pen on a vector output strokes through the pixels' centres
    // (the pixels the screen's pen covers), its figure's fill apart.
    bool StrokesThroughCentres() const;
    void StrokeThroughCentres(const QPainterPath& Path);
    // What a ground or image fill draws before the figure itself.
    void FillUnderBrush(const QPainterPath& Area);
    void FillPathAsImage(const QPainterPath& Path, const QBrush& Brush);
    // A small ellipse on a raster output, drawn once into a stamp and
    // copied from there: with an opaque background Qt's raster engine
    // draws each ellipse through its path code, a stamp copy costs a blit.
    // False when the ellipse must be drawn directly (see the .cpp).
    bool StampEllipse(const QRect& Rect);
    // Whether a rectangle without a pen may go out as a colour fill: a
    // plain solid brush on a raster output without antialiasing or a
    // transform.
    bool PlainRectFill() const;

    // The metrics of the selected font on the device, made once per font.
    const QFontMetricsF& Metrics() const;
    mutable std::optional<QFontMetricsF> FMetrics;
    mutable QFont FMetricsFont;
    // The font the painter holds for the texts, once one was set, and the
    // font a borrowed painter had before (given back at the end).
    QFont FPainterFont;
    bool FPainterFontSet = false;
    QFont FBorrowedFont;
    mutable TQuarvoAdvanceMemo FAdvances;
    QPainter* FPainter = nullptr;
    std::unique_ptr<QPainter> FOwnPainter;
    bool FRaster;
    quint16 FDirty = dcc_All;
    bool FPlainSelection = false;
    // The tiles seen, by cache key (a log page tiles thousands of columns
    // with a few dozen cells): whether they have only opaque pixels, and
    // their texture brush (made once, not for every column). Bounded by
    // count and by the bytes the brushes keep alive.
    struct TTileEntry {
        bool Opaque = true;
        QBrush Texture;
    };
    std::unordered_map<qint64, TTileEntry> FTiles;
    qsizetype FTileBytes = 0;
    const TTileEntry& TileOf(const QImage& Tile);
    // The picture a vector output draws for a blit of Image with Rop (the
    // masks with their white or black keyed to transparent), the keyed ones
    // kept by image and key.
    QImage BlitPicture(const QImage& Image, quint32 Rop);
    struct TKeyedPicture {
        std::pair<qint64, QRgb> Id;
        QImage Picture;
    };
    std::vector<TKeyedPicture> FKeyedPictures;
    TBrushUse FBrushUse = bu_Brush;
    QPen FQtPen;
    QBrush FQtBrush;
    // The Qt pens and brushes made of the last selections (with the raster
    // operation's forced colour, a pattern's colours), replaced in turn.
    struct TMadePen {
        TQuarvoPen Of;
        quint8 Force = 0;
        bool Made = false;
        QPen Pen;
    };
    struct TMadeBrush {
        TQuarvoBrush Of;
        TWinColor Text = 0, Bk = 0;
        quint8 Force = 0;
        bool Made = false;
        TBrushUse Use = bu_Brush;
        QBrush Brush;
    };
    std::array<TMadePen, 8> FMadePens;
    std::array<TMadeBrush, 8> FMadeBrushes;
    size_t FNextMadePen = 0, FNextMadeBrush = 0;
    struct TPatternEntry {
        std::array<quint8, 8> Rows;
        TWinColor Set;
        TWinColor Unset;
        QBrush Brush;
    };
    std::vector<TPatternEntry> FPatterns;
    struct TEllipseStamp {
        QSize Size;
        QPen Pen;
        QBrush Brush;
        QImage Image;  // the ellipse with the pen's reach around it
    };
    std::vector<TEllipseStamp> FStamps;
};

// A window's paint event (the device is the widget), or the screen's back
// buffer image: raster, YLDT_Screen, the device's logical resolution.
class TQuarvoScreenDC : public TQuarvoPainterDC {
public:
    explicit TQuarvoScreenDC(QPaintDevice& Device);
    ~TQuarvoScreenDC() override;
};

// An image output: ARGB32 premultiplied at Dpi, filled with Background.
class TQuarvoImageDC : public TQuarvoPainterDC {
public:
    TQuarvoImageDC(QSize SizePx, int Dpi, TYL_DestType DestType = YLDT_Screen,
                   TWinColor Background = kWinWhite);
    // Draws into an image of the caller's (any format the painter takes).
    TQuarvoImageDC(QImage& Image, TYL_DestType DestType = YLDT_Screen);
    ~TQuarvoImageDC() override;
    // Ends the drawing (nothing is drawn after it) and gives the picture.
    const QImage& Finish();

private:
    QImage FOwnImage;
    QImage* FImage;
    TW2PixGuard FW2Pix;
};

// A PDF file of one page size (millimetres), 1200 dpi unless told otherwise.
class TQuarvoPdfDC : public TQuarvoPainterDC {
public:
    TQuarvoPdfDC(QIODevice& Output, QSizeF PageMm, int Dpi = 1200, TYL_DestType DestType = YLDT_Printer);
    ~TQuarvoPdfDC() override;
    // Ends the page and starts the next one of the same size.
    void NewPage();
    // Ends the drawing and writes the end of the file.
    void Finish();

private:
    std::unique_ptr<QPdfWriter> FWriter;
    TW2PixGuard FW2Pix;
};

// An SVG file of one size (millimetres), 1200 dpi unless told otherwise.
class TQuarvoSvgDC : public TQuarvoPainterDC {
public:
    TQuarvoSvgDC(QIODevice& Output, QSizeF SizeMm, int Dpi = 1200, TYL_DestType DestType = YLDT_Printer);
    ~TQuarvoSvgDC() override;
    void Finish();

private:
    std::unique_ptr<QSvgGenerator> FGenerator;
    TW2PixGuard FW2Pix;
};

// A printer, or any paged device (Qt's printer prints through CUPS).
class TQuarvoPrinterDC : public TQuarvoPainterDC {
public:
    explicit TQuarvoPrinterDC(QPagedPaintDevice& Printer, TYL_DestType DestType = YLDT_Printer);
    ~TQuarvoPrinterDC() override;
    void NewPage();
    void Finish();

private:
    QPagedPaintDevice& FPrinter;
    TW2PixGuard FW2Pix;
};

// The screen context for measuring: a 96-dpi reference image; the caller owns it.
std::unique_ptr<TQuarvoDC> CreateScreenInfoDC();
