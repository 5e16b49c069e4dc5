// The device context of the drawing code: one object per output (a window's
// paint event, an image, a PDF file, an SVG file, a printer, a recording for
// tests) that keeps the state the drawing code relies on (the selected pen,
// brush and font, text and background colour, background mode, text
// alignment, raster operation, brush origin, current position, clipping)
// and draws in integer device coordinates with the conventions the stored
// drawings were made for:
//   - Rectangle, Ellipse, RoundRect, Arc, Chord and Pie take a bounding box
//     whose right and bottom edges are outside the figure;
//   - LineTo and Polyline leave out the last pixel of a cosmetic pen;
//   - Arc, Chord and Pie end on the rays from the box's centre through the
//     start and end points, counter-clockwise from start to end;
//   - polygons fill alternate (even-odd).
// Raster operations other than copying work on raster devices (screen,
// image) only; a vector device (PDF, SVG, printer) draws them with its own
// replacement (DC implementations, TQuarvoPainterDC.h).
#pragma once

#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QPolygon>
#include <QRegion>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QImage;
class QPainter;
class QRectF;
class QTextDocument;

// The cell metrics of the selected font on the device, in device pixels.
struct TQuarvoTextMetrics {
    qint32 Ascent = 0;
    qint32 Descent = 0;
    qint32 Height = 0;  // ascent + descent
    qint32 ExternalLeading = 0;
};

// Everything SaveDC keeps and RestoreDC brings back.
struct TQuarvoDCState {
    TQuarvoPen Pen = TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack);
    TQuarvoBrush Brush = TQuarvoBrush::Solid(kWinWhite);
    QFont Font;
    qint32 FontEscapement = 0;  // tenths of a degree, counter-clockwise
    TWinColor TextColor = kWinBlack;
    TWinColor BkColor = kWinWhite;
    int BkMode = OPAQUE;
    quint32 TextAlign = TA_LEFT | TA_TOP;
    int ROP2 = R2_COPYPEN;
    QPoint BrushOrg;
    QPoint CurrentPosition;
    bool Clipped = false;
    QRegion Clip;
};

// The advances a device measured, per font: a layout asks for the same
// words in the same font again and again (the measure of a text, its
// placement and its drawing each wrap it), and every measure shapes the
// text anew. The device's own measure is exact for its font and resolution,
// so a stored advance is the one it would measure again; a device whose
// resolution changes clears it. Each font keeps at most kMaxTexts texts.
// Devices that measure alike (the 96-dpi measuring contexts, made afresh for
// every calculation) share one store (ShareStore); each keeps its own
// cursor to the selected font's table.
class TQuarvoAdvanceMemo {
public:
    static constexpr qsizetype kMaxTexts = 4096;
    // More fonts than that empty a store: a table in use stays alive with
    // its cursor.
    static constexpr size_t kMaxFonts = 256;
    using TTexts = QHash<QString, double>;
    struct TFontHash {
        size_t operator()(const QFont& Font) const { return qHash(Font); }
    };
    using TStore = std::unordered_map<QFont, std::shared_ptr<TTexts>, TFontHash>;

    TQuarvoAdvanceMemo() : FStore(&FOwn) {}
    TQuarvoAdvanceMemo(const TQuarvoAdvanceMemo&) = delete;
    TQuarvoAdvanceMemo& operator=(const TQuarvoAdvanceMemo&) = delete;

    // The stored advance of Text in Font, or Measure's (then stored).
    template <class TMeasure>
    double Get(const QFont& Font, const QString& Text, TMeasure&& Measure)
    {
        // A text selects its font, gives it back and selects it again for
        // each drawing: the font asked for is mostly the one of the cursor,
        // and the comparison of one made font with its copy is one of
        // pointers (FontForDevice hands out the fonts it made last).
        if (!FCurrent || !(FCurrentFont == Font)) {
            FCurrent = Table(Font);
            FCurrentFont = Font;
        }
        if (const auto it = FCurrent->constFind(Text); it != FCurrent->cend()) return *it;
        const double advance = Measure();
        if (FCurrent->size() >= kMaxTexts) FCurrent->clear();
        FCurrent->insert(Text, advance);
        return advance;
    }
    // The device selected another font (or put a saved state back).
    void FontChanged() { FCurrent.reset(); }
    // Another resolution: the device's own store again, empty.
    void Clear()
    {
        FOwn.clear();
        FStore = &FOwn;
        FCurrent.reset();
    }
    // Measures from now on go to Store, which devices of the same
    // resolution and measure share (the measuring contexts; a window's
    // paints one after the other, whose store the window keeps and clears
    // when the resolution or the installed fonts change).
    void ShareStore(TStore& Store)
    {
        FStore = &Store;
        FCurrent.reset();
    }

private:
    std::shared_ptr<TTexts> Table(const QFont& Font)
    {
        if (const auto it = FStore->find(Font); it != FStore->end()) return it->second;
        if (FStore->size() >= kMaxFonts) FStore->clear();
        return FStore->emplace(Font, std::make_shared<TTexts>()).first->second;
    }
    TStore FOwn;
    TStore* FStore;
    std::shared_ptr<TTexts> FCurrent;
    QFont FCurrentFont;
};

class TQuarvoDC {
public:
    TQuarvoDC(const TQuarvoDC&) = delete;
    TQuarvoDC& operator=(const TQuarvoDC&) = delete;
    virtual ~TQuarvoDC();

    // ---- What the device is ----
    TYL_DestType DestType() const { return FDestType; }
    // Device pixels per inch.
    int DpiX() const { return FDpiX; }
    int DpiY() const { return FDpiY; }
    // The drawable size in device pixels.
    QSize Size() const { return FSize; }
    // Raster operations, XOR feedback and masking blits reach the pixels.
    virtual bool IsRaster() const = 0;

    // ---- State; every setter answers the value it replaced ----
    TQuarvoPen SelectPen(const TQuarvoPen& Pen);
    const TQuarvoPen& Pen() const { return FState.Pen; }
    TQuarvoBrush SelectBrush(const TQuarvoBrush& Brush);
    const TQuarvoBrush& Brush() const { return FState.Brush; }
    // The font with its pixel size for this device; Escapement turns text
    // counter-clockwise about its reference point.
    QFont SelectFont(const QFont& Font, qint32 Escapement = 0);
    const QFont& Font() const { return FState.Font; }
    qint32 FontEscapement() const { return FState.FontEscapement; }
    TWinColor SetTextColor(TWinColor Color);
    TWinColor TextColor() const { return FState.TextColor; }
    TWinColor SetBkColor(TWinColor Color);
    TWinColor BkColor() const { return FState.BkColor; }
    // TRANSPARENT or OPAQUE; any other value is refused (0, nothing changed).
    int SetBkMode(int Mode);
    int BkMode() const { return FState.BkMode; }
    quint32 SetTextAlign(quint32 Align);
    quint32 TextAlign() const { return FState.TextAlign; }
    // R2_BLACK to R2_WHITE; any other value is refused (0, nothing changed).
    int SetROP2(int Mode);
    int ROP2() const { return FState.ROP2; }
    QPoint SetBrushOrg(QPoint Origin);
    QPoint BrushOrg() const { return FState.BrushOrg; }
    // Keeps the state on a stack; the level (1 for the first save).
    int SaveDC();
    // Back to the state of that level (a negative level counts from the
    // newest: -1 is the last save); false for a level not on the stack.
    bool RestoreDC(int SavedDC);
    void SelectClipRegion(const QRegion& Region);
    void ClearClipRegion();
    bool HasClipRegion() const { return FState.Clipped; }
    const QRegion& ClipRegion() const { return FState.Clip; }

    // ---- Drawing, in device pixels ----
    QPoint MoveTo(int X, int Y);
    QPoint CurrentPosition() const { return FState.CurrentPosition; }
    void LineTo(int X, int Y);
    // Fewer than two points draw nothing.
    void Polyline(const QPolygon& Points);
    // Fewer than two points draw nothing.
    void Polygon(const QPolygon& Points);
    // All outlines as one figure, filled alternate.
    void PolyPolygon(const std::vector<QPolygon>& Polygons);
    void Rectangle(int Left, int Top, int Right, int Bottom);
    // Rectangle without a pen in the solid colour with the raster operation,
    // the selection (pen, brush, raster operation) as it was afterwards: a
    // log page fills thousands of column backgrounds so.
    void FilledRectangle(const TIntRect& Box, TWinColor Color, int Rop);
    void Ellipse(int Left, int Top, int Right, int Bottom);
    // CornerWidth, CornerHeight: the size of the corner ellipses.
    void RoundRect(int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight);
    void Arc(int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd);
    void Chord(int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd);
    void Pie(int Left, int Top, int Right, int Bottom, int XStart, int YStart, int XEnd, int YEnd);
    void SetPixel(int X, int Y, TWinColor Color);
    // Fills Left..Right-1 and Top..Bottom-1 with the brush, without a pen.
    void FillRect(const TIntRect& Rect, const TQuarvoBrush& Brush);
    // The text at its reference point as TextAlign places it, in the text
    // colour, on the background colour when the background mode is OPAQUE.
    void TextOut(int X, int Y, const QString& Text);
    // The advance and cell height of the text with the selected font.
    virtual QSize TextExtent(const QString& Text) const = 0;
    virtual TQuarvoTextMetrics TextMetrics() const = 0;
    // The advance of the text with the selected font, in device pixels and
    // their fractions (TextExtent's width is it rounded up).
    virtual double TextAdvance(const QString& Text) const = 0;
    // The image scaled into Left..Right-1, Top..Bottom-1 with SRCCOPY,
    // SRCAND, SRCPAINT or SRCINVERT.
    void StretchBlt(const TIntRect& Dest, const QImage& Image, quint32 Rop = SRCCOPY);
    // The part Source of the image (its pixels) stretched smoothly (the
    // halftone stretch) into Left..Right-1, Top..Bottom-1, blended by the
    // image's own alpha and by the constant opacity Alpha (255 opaque).
    // The image is drawn as it is, not copied: a large picture drawn many
    // times costs one stretch each.
    void AlphaBlend(const TIntRect& Dest, const QImage& Image, const QRect& Source, quint8 Alpha = 255);
    // Area (right and bottom exclusive) covered with the image's tiles side
    // by side from its top left corner on, with SRCCOPY or SRCAND, as tiles
    // blitted under a clip region of Area alone; the clip comes back.
    void TileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop = SRCCOPY);

    // A laid-out rich text (a document laid out at 96 pixels per inch) with
    // its top left corner at Origin, scaled by ScaleX and ScaleY to device
    // pixels; Clip is the part of it to draw (document pixels), on white
    // unless Transparent. Text stays text on the vector outputs.
    void DrawTextDocument(const QTextDocument& Document, QPoint Origin, double ScaleX, double ScaleY,
                          const QRectF& Clip, bool Transparent);

    // A drawing that only speaks QPainter (the preview a class draws of
    // itself): Paint gets the device's painter, holding the selected pen,
    // brush and clip, and the rectangle to draw in (right and bottom
    // exclusive); whatever it changes in the painter is undone afterwards,
    // also when it throws. A device without a painter (a recording) does not
    // call Paint. The answer is Paint's, false when it was not called.
    using TQuarvoPaint = std::function<bool(QPainter& Painter, const QRect& Rect)>;
    bool PaintWithPainter(const TIntRect& Rect, const TQuarvoPaint& Paint);

    // The start and end angles (degrees, counter-clockwise from 3 o'clock,
    // as the ellipse's own parameter) of the arc of an ellipse in Box whose
    // ends lie on the rays from the centre through Start and End. A point on
    // the centre gives angle 0. Span: counter-clockwise, in (0, 360].
    static void RadialArcAngles(const QRectF& Box, QPointF Start, QPointF End, double& StartAngle,
                                double& SpanAngle);

protected:
    TQuarvoDC(TYL_DestType DestType, int DpiX, int DpiY, QSize Size);
    void SetDeviceSize(QSize Size) { FSize = Size; }

    // The primitives of a device, with the state as it is.
    enum TQuarvoFigure : quint8 { qf_Rectangle, qf_Ellipse, qf_RoundRect, qf_Arc, qf_Chord, qf_Pie };
    virtual void DoLine(QPoint From, QPoint To) = 0;
    virtual void DoPolyline(const QPolygon& Points) = 0;
    virtual void DoPolyPolygon(const std::vector<QPolygon>& Polygons) = 0;
    // Box: right and bottom exclusive; Extra: the corner size of a rounded
    // rectangle, the start and end points of arc, chord and pie.
    virtual void DoFigure(TQuarvoFigure Figure, const TIntRect& Box, QPoint Extra1, QPoint Extra2) = 0;
    virtual void DoSetPixel(QPoint Point, TWinColor Color) = 0;
    virtual void DoFillRect(const TIntRect& Rect, const TQuarvoBrush& Brush) = 0;
    virtual void DoTextOut(QPoint Point, const QString& Text) = 0;
    virtual void DoStretchBlt(const TIntRect& Dest, const QImage& Image, quint32 Rop) = 0;
    // Unless a device blends itself: the part, its opacity applied to a
    // premultiplied copy, through DoStretchBlt.
    virtual void DoAlphaBlend(const TIntRect& Dest, const QImage& Image, const QRect& Source, quint8 Alpha);
    // Area normalised and not empty: by default each tile through StretchBlt.
    virtual void DoTileBlt(const TIntRect& Area, const QImage& Tile, quint32 Rop);
    virtual void DoDrawTextDocument(const QTextDocument& Document, QPoint Origin, double ScaleX,
                                    double ScaleY, const QRectF& Clip, bool Transparent) = 0;
    // A device that fills the rectangle of FilledRectangle itself, with the
    // pixels the selection and Rectangle give, answers true; by default
    // false: the selection is made, the rectangle drawn and the selection
    // given back.
    virtual bool DoFilledRectangle(const TIntRect& Box, TWinColor Color, int Rop);
    // Rect normalised; by default no painter, nothing drawn.
    virtual bool DoPaintWithPainter(const QRect& Rect, const TQuarvoPaint& Paint);
    // What a state change touched, for the devices that pass it on.
    enum TQuarvoDCChange : quint16 {
        dcc_Pen = 1,
        dcc_Brush = 2,
        dcc_Font = 4,
        dcc_TextColor = 8,
        dcc_BkColor = 16,
        dcc_BkMode = 32,
        dcc_ROP2 = 64,
        dcc_BrushOrg = 128,
        dcc_Clip = 256,
        dcc_All = 511,
    };
    // Called after a state change that a device may have to pass on.
    virtual void StateChanged(quint16 What) { Q_UNUSED(What); }

    TQuarvoDCState FState;

private:
    TYL_DestType FDestType;
    int FDpiX;
    int FDpiY;
    QSize FSize;
    std::vector<TQuarvoDCState> FSaved;
};

// The screen context for measuring: a fixed 96-dpi reference image, so that
// what is measured for the screen does not depend on the monitor.
inline constexpr int kQuarvoScreenDpi = 96;
