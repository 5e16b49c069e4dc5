// The cost of the log page's hot path: N layer rectangles (boreholes of
// twenty layers, N = 2,000, 20,000 and 100,000) of mixed layer sign types
// filled by DINFillRect into an A4 image at 300 dpi and into a PDF, and
// 20,000 symbols drawn by DrawSymbolToWorld, each against a bare painter
// loop on the same device figures:
// - bitmap mode (BMPFill) against fillRect with a QBrush texture of the same
//   cell image over each column;
// - brush signs (a plain background a column) against fillRect with the
//   same solid QBrush;
// - vector mode against a bare loop drawing the primitives the fill drew
//   (recorded once, outside the timed part);
// - the symbols against a bare loop of the primitives they drew, the
//   groundwater marks' labels drawn as texts in their fonts.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments; the bare
// references are built outside the timed part.
#include "core/legacy/SignRecords.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Times the library's layer and symbol drawing against plain painter calls for the same figures.
// MakeLayerPage lays out a repeatable page, and FillPage or DrawSymbols sends it to whatever
// device context it gets: an image, a PDF, or the recording TCaptureDC. For a bare run, Capture
// first turns that drawing into a TBareScene, and DrawBare then replays the scene in the timed
// loop. The drawing code reaches its sign and symbol libraries through the single Libraries()
// object, which main builds after the GUI application and before the first benchmark.
constexpr int kLayersPerBorehole = 20;
// A layer of a log column in world units; a borehole's column with its gap.
constexpr int kLayerWidth = 200;
constexpr int kLayerHeight = 60;
constexpr int kBoreholeWidth = 300;
// Twenty layers of 60 units and a gap of 100 give 1300 units; MakeLayerPage splits the gap into 50
// above and 50 below the column.
constexpr int kBoreholeHeight = kLayersPerBorehole * kLayerHeight + 100;
// 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9, rounded. It has to agree with kA4Mm,
// because the PDF runs draw on the millimetre size while their bare scenes are captured on this
// pixel size.
constexpr QSize kA4Pixels(2480, 3508);
constexpr QSizeF kA4Mm(210, 297);

// The signs of the page: a background only (1), dots (2), a tile of lines
// and a square (3), crosses at twelve positions (4), a tile of a polyline (5).
const QStringList kSignSource = {
    QStringLiteral("[Plain#1][TYPNULL][$C0E0FF]"),
    QStringLiteral("[Sand#2][TYP1A][$80E0FF]"),
    QStringLiteral("FullCircle=0,0,6"),
    QStringLiteral("[Clay#3][TYP3A][$C0A080]"),
    QStringLiteral("Line=0,25,100,25"),
    QStringLiteral("Line=0,75,100,75"),
    QStringLiteral("FullRectangle=40,40,60,60"),
    QStringLiteral("[Roots#4][TYP5A][$FFFFFF]"),
    QStringLiteral("Line=-8,-8,8,8"),
    QStringLiteral("Line=-8,8,8,-8"),
    QStringLiteral("[Marl#5][TYP3B][$B0C0A0]"),
    QStringLiteral("PolyLine=0,0,50,100,100,0"),
};

// LayerSignOf picks from these modulo 5, so a change in their number needs a change there too.
const TWinColor kBackColors[] = {WinRGB(255, 235, 160), WinRGB(200, 230, 255), WinRGB(220, 200, 170),
                                 WinRGB(210, 240, 200), WinRGB(240, 210, 230)};

// One call of DINFillRect in data form: the rectangle in world units, the layer sign type and the
// components. All of it is prepared before timing, so the loop measures drawing only.
struct TPageLayer {
    TIntRect Rect;
    TLayerSignType Type;
    TLayerSign Sign;
};

// The world of N layers laid out on the A4 page, boreholes in a grid of
// the page's aspect.
struct TLayerPage {
    std::vector<TPageLayer> Layers;
    int WorldWidth = 0;
    int WorldHeight = 0;
    // Fits the whole world onto a device of any size, so that one page serves the image, the PDF
    // and the capture alike. World and device extents are passed in the same order: 0, height,
    // width, 0.
    TWO_System WorldOn(const QSize& Device) const
    {
        return TWO_System(0, WorldHeight, WorldWidth, 0, 0, Device.height(), Device.width(), 0, true, Center);
    }
};

// Layer i of the page: the five layer sign types with columns in turns,
// components by the mode (brush: plain backgrounds only).
TLayerSign LayerSignOf(int I, bool PlainOnly)
{
    TLayerSign s;
    // The entries below are appended through the counters MainSignsC and SubSignsC, so these have
    // to be reset before the first append.
    ClearLayerSign(s);
    // One to three main components in turns, which keeps the load per layer mixed.
    const int mains = 1 + I % 3;
    for (int k = 0; k < mains; ++k) {
        const int n = I + k * 2;
        // Patterned pages use signs 2 to 5 only; sign 1, the one without figures, is left to the
        // plain pages, where it is the only one.
        s.MainSigns[size_t(s.MainSignsC++)] = {PlainOnly ? 1 : 2 + n % 4,  1,
                                               kBackColors[size_t(n % 5)], WinRGB(20, 20, 90),
                                               quint8(30 + 10 * k),        quint8(k == 0 ? 10 : 0)};
    }
    s.SubSigns[size_t(s.SubSignsC++)] = {PlainOnly ? 1 : 2 + (I + 1) % 4,
                                         0,
                                         kBackColors[size_t((I + 3) % 5)],
                                         WinRGB(90, 20, 20),
                                         quint8(15 + I % 10),
                                         0};
    return s;
}

// Chooses the grid so that columns * 300 to rows * 1300 comes near the page's aspect. For N = 2000
// there are 100 boreholes; sqrt(100 * 0.707 * 1300 / 300) = 17.5 gives 18 columns and 6 rows, a
// world of 5400 x 7800 units.
TLayerPage MakeLayerPage(int N, bool PlainOnly)
{
    TLayerPage page;
    // The division drops a remainder, so N is expected to be a multiple of twenty, as the
    // registered counts are. An N below twenty still gets one borehole, which keeps the grid from
    // having zero columns or rows.
    const int boreholes = std::max(1, N / kLayersPerBorehole);
    const double aspect = double(kA4Pixels.width()) / kA4Pixels.height();
    const int columns =
        std::max(1, int(std::ceil(std::sqrt(boreholes * aspect * kBoreholeHeight / kBoreholeWidth))));
    // Rounds up, so that a last row that is only partly filled still lies within the world.
    const int rows = (boreholes + columns - 1) / columns;
    page.WorldWidth = columns * kBoreholeWidth;
    page.WorldHeight = rows * kBoreholeHeight;
    page.Layers.reserve(size_t(N));
    static const TLayerSignType types[] = {dlogst_merge, dlogst_nen, dlogst_maincols, dlogst_firstmainprozent,
                                           dlogst_mainprozent};
    for (int i = 0; i < N; ++i) {
        const int b = i / kLayersPerBorehole, k = i % kLayersPerBorehole;
        // The 50 units centre a layer of 200 in its borehole of 300.
        const int x = (b % columns) * kBoreholeWidth + 50, y = (b / columns) * kBoreholeHeight + 50;
        // Neighbouring layers share an edge: the bottom of layer k is the top of layer k + 1. As
        // five types divide twenty layers evenly, each borehole runs through the types in the same
        // order.
        page.Layers.push_back({TIntRect{x, y + k * kLayerHeight, x + kLayerWidth, y + (k + 1) * kLayerHeight},
                               types[size_t(i % 5)], LayerSignOf(i, PlainOnly)});
    }
    return page;
}

// The libraries of the benchmark, in the process-wide registries.
struct TLibraries {
    // Folder and Signs are members and so exist before this body runs; the sign library goes
    // straight into Signs, while the symbols take the way over a file.
    TLibraries()
    {
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        lib->CreateFromASCII(kSignSource, QStringLiteral("BENCH"), line, 0);
        // Signs takes over the library here, so lib must not be used afterwards. FillPage asks for
        // it under the same name, BENCH.
        Signs.RefreshSignLib(QStringLiteral("BENCH"), std::move(lib));
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        symbols->CreateFromASCII({QStringLiteral("[Well#1]"), QStringLiteral("FullCircle=50,50,30"),
                                  QStringLiteral("Line=0,50,100,50"), QStringLiteral("[Pit#2]"),
                                  QStringLiteral("Rectangle=10,10,90,90"), QStringLiteral("Line=10,10,90,90"),
                                  QStringLiteral("[Probe#3]"),
                                  QStringLiteral("FullPolyLine=50,0,100,100,0,100"),
                                  QStringLiteral("Circle=50,60,20")},
                                 QStringLiteral("QUARDEF"), line);
        // The file has to be in the folder before the symbol registry is created on that folder in
        // the next call. DrawSymbols names this library QUARDEF.
        symbols->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("QUARDEF.SYM")));
        CreateQuarvoSymReg(Folder.path());
    }
    ~TLibraries()
    {
        // Takes down in the reverse order of the constructor. Members are destroyed after this
        // body, so the temporary folder still exists while the symbol registry is freed.
        FreeQuarvoSymReg();
        FreeGraphicPalettes();
    }
    QTemporaryDir Folder;
    TSGN_SgnReg Signs{QString()};
};

// Built on the first call and shared from then on. That first call belongs before the benchmarks,
// or the loading would count into the first timed drawing.
TLibraries& Libraries()
{
    static TLibraries libraries;
    return libraries;
}

// Both the timed runs and the captures go through here, so a changed argument of DINFillRect
// reaches both sides of a pair. The world follows from the size the context reports.
void FillPage(TQuarvoDC& DC, const TLayerPage& Page, bool Bitmap)
{
    const TWO_System world = Page.WorldOn(DC.Size());
    for (const TPageLayer& l : Page.Layers)
        Libraries().Signs.DINFillRect(&DC, nullptr, 30, l.Type, false, false, true, nullptr, nullptr, 1,
                                      l.Sign, QStringLiteral("BENCH"), l.Rect, Bitmap, QString(), 0, world);
}

// ---- The bare references -------------------------------------------------------------------------

// What a device context drew, as plain painter figures.
struct TBareFigure {
    enum TKind : quint8 { Rect, Ellipse, Line, Polyline, Polygon, Arc, Chord, Pie, Texture, Fill, Text } Kind;
    // The box in Qt's inclusive pixel coordinates, already converted from the exclusive right and
    // bottom edges of the device context.
    QRect Box;
    QPolygon Points;
    int Start = 0, Span = 0;  // arcs, sixteenths of a degree
    // Positions in the scene's Pens and Brushes. Indices stay valid while those vectors grow,
    // where pointers would not.
    int Pen = 0, Brush = 0;
    QPoint Origin;       // the texture's first tile
    int TextIndex = -1;  // a text: its entry in the texts
};

// A text as the device context draws it: its font, colour, reference point,
// the alignment's offset from it and turn.
struct TBareText {
    QString Text;
    QFont Font;
    QColor Color;
    QPointF Point, Offset;
    double Angle = 0;
    // In device coordinates and never turned; DrawBare fills it before it rotates for the text.
    QRectF Ground;  // an opaque background, else empty
    QColor GroundColor;
};

// The figures stand in drawing order and must be replayed in it, since later ones cover earlier
// ones. Pens, brushes and texts are referred to by index.
struct TBareScene {
    std::vector<TBareFigure> Figures;
    std::vector<QPen> Pens;
    std::vector<QBrush> Brushes;
    std::vector<TBareText> Texts;
};

// A device context that keeps every figure with its pen and brush (Qt's,
// converted by a painter context of the same resolution) and every tiled
// column as one texture fill over the clip.
class TCaptureDC : public TQuarvoDC {
public:
    // Raster decides which kind of device the drawing code believes it is on, screen for the image
    // runs and printer for the PDF runs, so that it takes the same paths as in the timed partner.
    TCaptureDC(QSize Size, int Dpi, bool Raster)
        : TQuarvoDC(Raster ? YLDT_Screen : YLDT_Printer, Dpi, Dpi, Size), FRaster(Raster),
          FReference(1, 1, QImage::Format_ARGB32_Premultiplied), FConvert(FReference)
    {
        // For 300 dpi this is 300 / 0.0254 = 11811 dots per metre, the value A4At300 uses.
        // DoTextOut measures its fonts against this image, so the text sizes depend on it.
        FReference.setDotsPerMeterX(int(std::lround(Dpi / 0.0254)));
        FReference.setDotsPerMeterY(int(std::lround(Dpi / 0.0254)));
    }
    TBareScene Scene;

    bool IsRaster() const override { return FRaster; }
    // The text queries answer empty values; the capture measures text only in DoTextOut.
    QSize TextExtent(const QString&) const override { return QSize(); }
    TQuarvoTextMetrics TextMetrics() const override { return {}; }
    double TextAdvance(const QString&) const override { return 0; }

protected:
    void DoLine(QPoint From, QPoint To) override { Add(TBareFigure::Line, QRect(), QPolygon({From, To})); }
    void DoPolyline(const QPolygon& Points) override { Add(TBareFigure::Polyline, QRect(), Points); }
    void DoPolyPolygon(const std::vector<QPolygon>& Polygons) override
    {
        // Each ring becomes a figure of its own, so the odd-even rule in DrawBare works within one
        // ring and not between rings.
        for (const QPolygon& p : Polygons)
            Add(TBareFigure::Polygon, QRect(), p);
    }
    void DoFigure(TQuarvoFigure Figure, const TIntRect& Box, QPoint Extra1, QPoint Extra2) override
    {
        // A Qt outline reaches one pixel beyond its rectangle, and the right and bottom edges are
        // exclusive, hence the 2. Edges 0 and 10 give pixels 0 to 8; the one-pixel outline then
        // covers 0 to 9.
        const QRect box(QPoint(Box.Left, Box.Top), QPoint(Box.Right - 2, Box.Bottom - 2));
        switch (Figure) {
        case qf_Rectangle:
        // A rounded rectangle is kept as a plain one; its corner size is dropped.
        case qf_RoundRect: Add(TBareFigure::Rect, box, {}); return;
        case qf_Ellipse: Add(TBareFigure::Ellipse, box, {}); return;
        default: break;
        }
        const QPointF c = QRectF(box).center();
        // The direction from the centre to a point in Qt's sixteenths of a degree,
        // counter-clockwise from the right; 2880 is half a turn. Device y grows downwards, so it
        // is subtracted the other way round. A point straight above the centre gives 1440, a
        // quarter turn.
        const auto angle = [&](QPoint p) {
            return int(std::lround(std::atan2(c.y() - p.y(), p.x() - c.x()) * 2880 / M_PI));
        };
        const int start = angle(Extra1);
        int span = angle(Extra2) - start;
        // Keeps the sweep counter-clockwise. From the top (1440) to the right (0) the difference
        // is -1440 and becomes 4320, three quarters of a turn. Two points in the same direction
        // give the full 5760.
        if (span <= 0) span += 5760;
        TBareFigure& f = Add(Figure == qf_Arc     ? TBareFigure::Arc
                             : Figure == qf_Chord ? TBareFigure::Chord
                                                  : TBareFigure::Pie,
                             box, {});
        f.Start = start;
        f.Span = span;
    }
    void DoSetPixel(QPoint Point, TWinColor) override
    {
        // A pixel is recorded as a line of no length in the current pen.
        Add(TBareFigure::Line, QRect(), QPolygon({Point, Point}));
    }
    void DoFillRect(const TIntRect& Rect, const TQuarvoBrush& Brush) override
    {
        // A fill has no outline, so only 1 is taken off here, not 2 as in DoFigure: edges 0 and 10
        // give pixels 0 to 9. Add must run before the brush is converted below, as it hands the
        // current colours to FConvert.
        TBareFigure& f = Add(TBareFigure::Fill,
                             QRect(QPoint(Rect.Left, Rect.Top), QPoint(Rect.Right - 1, Rect.Bottom - 1)), {});
        f.Brush = BrushIndex(FConvert.QtBrushOf(Brush));
    }
    // The text where the painter context puts it: its advance and metrics
    // on a device of this resolution.
    void DoTextOut(QPoint Point, const QString& Text) override
    {
        const QFontMetricsF fm(Font(), &FReference);
        const quint32 align = TextAlign();
        const double advance = fm.horizontalAdvance(Text);
        double dx = 0;
        // The alignment values share bits: TA_CENTER is 6 and contains TA_RIGHT, which is 2. The
        // masked value is therefore compared as a whole; a bare bit test for TA_RIGHT would also
        // match centred text. TA_BASELINE and TA_BOTTOM below behave the same way.
        if ((align & TA_CENTER) == TA_CENTER)
            dx = -advance / 2;
        else if ((align & TA_CENTER) == TA_RIGHT)
            dx = -advance;
        // The distance from the reference point down to the baseline. With top alignment the
        // baseline lies one ascent below the point, with bottom alignment one descent above it.
        double baseline = fm.ascent();
        if ((align & TA_BASELINE) == TA_BASELINE)
            baseline = 0;
        else if ((align & TA_BASELINE) == TA_BOTTOM)
            baseline = -fm.descent();
        TBareText t{Text,
                    Font(),
                    WinColorToQColor(TextColor()),
                    QPointF(Point),
                    QPointF(dx, baseline),
                    FontEscapement() / 10.0};
        if (BkMode() == OPAQUE) {
            t.Ground = QRectF(Point.x() + dx, Point.y() + baseline - fm.ascent(), advance,
                              fm.ascent() + fm.descent());
            t.GroundColor = WinColorToQColor(BkColor());
        }
        Scene.Texts.push_back(t);
        Add(TBareFigure::Text, QRect(), {}).TextIndex = int(Scene.Texts.size() - 1);
    }
    void DoStretchBlt(const TIntRect& Dest, const QImage& Image, quint32) override
    {
        // The tiles of a column are drawn under a clip, so the clip's bounds give the column's
        // rectangle. Without a clip the image fills just its own destination.
        const QRect clip = HasClipRegion()
                               ? ClipRegion().boundingRect()
                               : QRect(QPoint(Dest.Left, Dest.Top), QPoint(Dest.Right - 1, Dest.Bottom - 1));
        // Later tiles of the same column are dropped, because the one texture fill covers them.
        // Only the last figure is compared, so another figure in between or a different clip
        // starts a new texture.
        if (!Scene.Figures.empty() && Scene.Figures.back().Kind == TBareFigure::Texture &&
            Scene.Figures.back().Box == clip)
            return;
        TBareFigure& f = Add(TBareFigure::Texture, clip, {});
        f.Brush = BrushIndex(QBrush(Image));
        // The first tile's corner; DrawBare puts the brush origin there so that the texture
        // repeats on the same grid as the tiles.
        f.Origin = QPoint(Dest.Left, Dest.Top);
    }
    // Text documents are not recorded and so do not appear in the bare drawing.
    void DoDrawTextDocument(const QTextDocument&, QPoint, double, double, const QRectF&, bool) override {}

private:
    // Appends without looking for an equal brush, unlike Add, and returns the new position.
    int BrushIndex(const QBrush& B)
    {
        Scene.Brushes.push_back(B);
        return int(Scene.Brushes.size() - 1);
    }
    // Records a figure with the pen and brush in force at this moment. The returned reference
    // points into Figures and holds only until the next Add, so callers complete their figure at
    // once.
    TBareFigure& Add(TBareFigure::TKind Kind, const QRect& Box, const QPolygon& Points)
    {
        Scene.Figures.push_back({Kind, Box, Points});
        TBareFigure& f = Scene.Figures.back();
        const QPen pen = TQuarvoPainterDC::QtPenOf(Pen());
        // A pen is stored only when it differs from the last one stored. Runs of figures in one
        // pen share an index, which lets DrawBare skip the pen change between them.
        if (Scene.Pens.empty() || Scene.Pens.back() != pen) Scene.Pens.push_back(pen);
        f.Pen = int(Scene.Pens.size() - 1);
        // FConvert keeps colours of its own, so the current ones are passed on before it is asked
        // for the brush.
        FConvert.SetTextColor(TextColor());
        FConvert.SetBkColor(BkColor());
        const QBrush brush = FConvert.QtBrushOf(Brush());
        if (Scene.Brushes.empty() || Scene.Brushes.back() != brush) Scene.Brushes.push_back(brush);
        f.Brush = int(Scene.Brushes.size() - 1);
        return f;
    }

    bool FRaster;
    QImage FReference;
    // Declared after FReference because it is constructed on that image and must be destroyed
    // before it.
    TQuarvoImageDC FConvert;
};

// Replays the scene with as few state changes as the recorded order permits, which makes it a fair
// lower bound for the library's drawing.
void DrawBare(QPainter& Painter, const TBareScene& Scene)
{
    // -1 matches no index, so the first figure that needs a pen or brush sets it.
    int pen = -1, brush = -1;
    for (const TBareFigure& f : Scene.Figures) {
        if (f.Kind == TBareFigure::Text) {
            const TBareText& t = Scene.Texts[size_t(f.TextIndex)];
            if (!t.Ground.isEmpty()) Painter.fillRect(t.Ground, t.GroundColor);
            Painter.setFont(t.Font);
            Painter.setPen(t.Color);
            // The text colour has replaced the painter's pen; forgetting the index makes the next
            // outlined figure set its own again.
            pen = -1;
            if (t.Angle == 0) {
                Painter.drawText(t.Point + t.Offset, t.Text);
            } else {
                Painter.save();
                Painter.translate(t.Point);
                // QPainter turns clockwise for positive angles while the escapement counts
                // counter-clockwise, hence the sign. The offset is applied after the turn, so the
                // alignment turns with the text.
                Painter.rotate(-t.Angle);
                Painter.drawText(t.Offset, t.Text);
                Painter.restore();
            }
            continue;
        }
        // fillRect takes its brush directly and leaves the painter's pen and brush alone, so the
        // remembered indices stay right.
        if (f.Kind == TBareFigure::Texture || f.Kind == TBareFigure::Fill) {
            QBrush b = Scene.Brushes[size_t(f.Brush)];
            if (f.Kind == TBareFigure::Texture) Painter.setBrushOrigin(f.Origin);
            Painter.fillRect(f.Box, b);
            continue;
        }
        if (f.Pen != pen) Painter.setPen(Scene.Pens[size_t(pen = f.Pen)]);
        if (f.Brush != brush) Painter.setBrush(Scene.Brushes[size_t(brush = f.Brush)]);
        switch (f.Kind) {
        case TBareFigure::Rect: Painter.drawRect(f.Box); break;
        case TBareFigure::Ellipse: Painter.drawEllipse(f.Box); break;
        case TBareFigure::Line: Painter.drawLine(f.Points[0], f.Points[1]); break;
        case TBareFigure::Polyline: Painter.drawPolyline(f.Points); break;
        case TBareFigure::Polygon: Painter.drawPolygon(f.Points, Qt::OddEvenFill); break;
        case TBareFigure::Arc: Painter.drawArc(f.Box, f.Start, f.Span); break;
        case TBareFigure::Chord: Painter.drawChord(f.Box, f.Start, f.Span); break;
        case TBareFigure::Pie: Painter.drawPie(f.Box, f.Start, f.Span); break;
        default: break;
        }
    }
}

QImage A4At300()
{
    QImage page(kA4Pixels, QImage::Format_ARGB32_Premultiplied);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    return page;
}

// The scene a drawing made on a device of that size and resolution.
template <typename TDraw>
TBareScene Capture(QSize Size, int Dpi, bool Raster, TDraw&& Draw)
{
    TCaptureDC dc(Size, Dpi, Raster);
    Draw(dc);
    return std::move(dc.Scene);
}

// With QUARVO_BENCH_PAGES naming a folder, the page a timed part draws is
// also drawn once more after the timing and written there, so that the
// pictures of two builds can be compared byte for byte.
QString BenchPagePath(const benchmark::State& State, const char* Work, const char* Suffix)
{
    const QString folder = qEnvironmentVariable("QUARVO_BENCH_PAGES");
    if (folder.isEmpty()) return QString();
    return QStringLiteral("%1/%2_%3.%4")
        .arg(folder, QLatin1String(Work))
        .arg(State.range(0))
        .arg(QLatin1String(Suffix));
}

// ---- Layer fill ---------------------------------------------------------------------------------

enum TFillMode { fm_Vector, fm_Bitmap, fm_Brush };
// Indexed by TFillMode, so the order has to follow the enum.
const char* const kModeNames[] = {"vector", "bitmap", "brush"};

// Creating and finishing the context lies inside the loop and counts as part of the cost. The
// image is reused without clearing, so each pass paints over the one before.
void LayerFillImage(benchmark::State& State, TFillMode Mode)
{
    const TLayerPage page = MakeLayerPage(int(State.range(0)), Mode == fm_Brush);
    QImage image = A4At300();
    for (auto _ : State) {
        TQuarvoImageDC dc(image);
        FillPage(dc, page, Mode == fm_Bitmap);
        dc.Finish();
        benchmark::ClobberMemory();
    }
    if (const QString path = BenchPagePath(State, kModeNames[Mode], "png"); !path.isEmpty()) {
        // A new white page, drawn on once, so that the picture does not depend on how many passes
        // the timing made.
        QImage fresh = A4At300();
        TQuarvoImageDC dc(fresh);
        FillPage(dc, page, Mode == fm_Bitmap);
        dc.Finish();
        fresh.save(path);
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void LayerFillImageBare(benchmark::State& State, TFillMode Mode)
{
    const TLayerPage page = MakeLayerPage(int(State.range(0)), Mode == fm_Brush);
    // The capture runs the full library drawing once, outside the loop; only the replay of its
    // figures is timed.
    const TBareScene scene =
        Capture(kA4Pixels, 300, true, [&](TQuarvoDC& DC) { FillPage(DC, page, Mode == fm_Bitmap); });
    QImage image = A4At300();
    for (auto _ : State) {
        QPainter painter(&image);
        DrawBare(painter, scene);
        painter.end();
        benchmark::ClobberMemory();
    }
    // Shows how many painter figures the layers turned into, which helps to judge the time per
    // layer.
    State.counters["figures"] = double(scene.Figures.size());
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// Each pass writes a complete document into a new memory buffer, so the time includes producing
// the PDF but no disk access.
void LayerFillPdf(benchmark::State& State, TFillMode Mode)
{
    const TLayerPage page = MakeLayerPage(int(State.range(0)), Mode == fm_Brush);
    for (auto _ : State) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        TQuarvoPdfDC dc(pdf, kA4Mm, 300);
        FillPage(dc, page, Mode == fm_Bitmap);
        dc.Finish();
        benchmark::DoNotOptimize(pdf.data().size());
    }
    if (const QString path = BenchPagePath(State, kModeNames[Mode], "pdf"); !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            TQuarvoPdfDC dc(file, kA4Mm, 300);
            FillPage(dc, page, Mode == fm_Bitmap);
            dc.Finish();
        }
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void LayerFillPdfBare(benchmark::State& State, TFillMode Mode)
{
    // The layers must be built with the same arguments as in LayerFillPdf, or the pair would
    // compare different pages.
    const TLayerPage page = MakeLayerPage(int(State.range(0)), Mode == fm_Brush);
    const TBareScene scene =
        Capture(kA4Pixels, 300, false, [&](TQuarvoDC& DC) { FillPage(DC, page, Mode == fm_Bitmap); });
    for (auto _ : State) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        // Resolution, page size and margins are set before the painter opens the first page. At
        // 300 dpi and without margins, one painter unit is one captured pixel and the origin is
        // the page corner, so the figures need no scaling or shift.
        writer.setResolution(300);
        writer.setPageSize(QPageSize(kA4Mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        DrawBare(painter, scene);
        // Ending the painter completes the document; before that the buffer does not hold the
        // whole PDF and its size would mean little.
        painter.end();
        benchmark::DoNotOptimize(pdf.data().size());
    }
    if (const QString path = BenchPagePath(State, kModeNames[Mode], "bare.pdf"); !path.isEmpty()) {
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(kA4Mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The painter is destroyed before the writer at the end of this block, which finishes the
        // file.
        QPainter painter(&writer);
        DrawBare(painter, scene);
    }
    State.counters["figures"] = double(scene.Figures.size());
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The benchmark library takes functions with the state as their only argument, so each mode and
// device gets a thin wrapper whose name appears in the report.
void BM_LayerFillVectorImage(benchmark::State& State)
{
    LayerFillImage(State, fm_Vector);
}
void BM_LayerFillVectorImage_Bare(benchmark::State& State)
{
    LayerFillImageBare(State, fm_Vector);
}
void BM_LayerFillBitmapImage(benchmark::State& State)
{
    LayerFillImage(State, fm_Bitmap);
}
void BM_LayerFillBitmapImage_Bare(benchmark::State& State)
{
    LayerFillImageBare(State, fm_Bitmap);
}
void BM_LayerFillBrushImage(benchmark::State& State)
{
    LayerFillImage(State, fm_Brush);
}
void BM_LayerFillBrushImage_Bare(benchmark::State& State)
{
    LayerFillImageBare(State, fm_Brush);
}
void BM_LayerFillVectorPdf(benchmark::State& State)
{
    LayerFillPdf(State, fm_Vector);
}
void BM_LayerFillVectorPdf_Bare(benchmark::State& State)
{
    LayerFillPdfBare(State, fm_Vector);
}
void BM_LayerFillBitmapPdf(benchmark::State& State)
{
    LayerFillPdf(State, fm_Bitmap);
}
void BM_LayerFillBitmapPdf_Bare(benchmark::State& State)
{
    LayerFillPdfBare(State, fm_Bitmap);
}
void BM_LayerFillBrushPdf(benchmark::State& State)
{
    LayerFillPdf(State, fm_Brush);
}
void BM_LayerFillBrushPdf_Bare(benchmark::State& State)
{
    LayerFillPdfBare(State, fm_Brush);
}

// ---- Symbols ------------------------------------------------------------------------------------

// N symbols in boxes of 60 x 60 world units over the page: the three
// library symbols upright and rotated, sample symbols and groundwater marks
// in turns.
void DrawSymbols(TQuarvoDC& DC, int N)
{
    const int columns = int(std::ceil(std::sqrt(N * double(kA4Pixels.width()) / kA4Pixels.height())));
    const int rows = (N + columns - 1) / columns;
    const TWO_System world(0, rows * 80, columns * 80, 0, 0, DC.Size().height(), DC.Size().width(), 0, true,
                           Center);
    // One symbol object serves all N drawings; the loop sets library, index and angle anew each
    // time, so nothing carries over from the symbol before.
    QuarvoPtr<TYClass_GraphicSymbol> symbol = TY_Quarvo::CreateRoot<TYClass_GraphicSymbol>();
    symbol->SignOutLine()->OutLine()->SetColor(WinRGB(0, 60, 200));
    symbol->SignOutLine()->SetSolidSingleColor(WinRGB(0, 60, 200));
    static const char* const libraries[] = {"QUARDEF", "QUARDEF", "$Sampletypes", "$Groundwater"};
    for (int i = 0; i < N; ++i) {
        TYClass_SingleSymbol* defs = symbol->SymbolDefs();
        defs->SetSymbTab(QString::fromLatin1(libraries[i % 4]));
        // The three library symbols are counted from 1, the other two kinds run from 0 to 21. i =
        // 5 takes QUARDEF symbol 3 turned, i = 6 sample symbol 1. Since 3 and 4 share no factor,
        // each library symbol comes up both upright and turned.
        defs->SetIndex(quint16(i % 4 < 2 ? 1 + i % 3 : (i / 4) % 22));
        defs->SetSymbolAngle(i % 4 == 1 ? 300 : 0);
        // The row's offset is passed before the column's.
        Libraries().Signs.DrawSymbolToWorld(&DC, nullptr, 60, 60, (i / columns) * 80 + 10,
                                            (i % columns) * 80 + 10, 0, world, *symbol);
    }
}

void BM_SymbolDrawing(benchmark::State& State)
{
    QImage image = A4At300();
    for (auto _ : State) {
        TQuarvoImageDC dc(image);
        DrawSymbols(dc, int(State.range(0)));
        dc.Finish();
        benchmark::ClobberMemory();
    }
    if (const QString path = BenchPagePath(State, "symbols", "png"); !path.isEmpty()) {
        QImage fresh = A4At300();
        TQuarvoImageDC dc(fresh);
        DrawSymbols(dc, int(State.range(0)));
        dc.Finish();
        fresh.save(path);
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_SymbolDrawing_Bare(benchmark::State& State)
{
    // The same DrawSymbols call as in the timed partner, recorded as for a raster device; texts
    // become entries of the scene and are replayed in their fonts.
    const TBareScene scene =
        Capture(kA4Pixels, 300, true, [&](TQuarvoDC& DC) { DrawSymbols(DC, int(State.range(0))); });
    QImage image = A4At300();
    for (auto _ : State) {
        QPainter painter(&image);
        DrawBare(painter, scene);
        painter.end();
        benchmark::ClobberMemory();
    }
    State.counters["figures"] = double(scene.Figures.size());
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

// Three sizes let the library fit the linear cost that the fills are expected to have. All three
// are multiples of twenty, as MakeLayerPage expects.
#define QUARVO_LAYER_BENCH(Name)                                                                             \
    BENCHMARK(Name)                                                                                          \
        ->Arg(2000)                                                                                          \
        ->Arg(20000)                                                                                         \
        ->Arg(100000)                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Complexity(benchmark::oN)
QUARVO_LAYER_BENCH(BM_LayerFillVectorImage);
QUARVO_LAYER_BENCH(BM_LayerFillVectorImage_Bare);
QUARVO_LAYER_BENCH(BM_LayerFillBitmapImage);
QUARVO_LAYER_BENCH(BM_LayerFillBitmapImage_Bare);
QUARVO_LAYER_BENCH(BM_LayerFillBrushImage);
QUARVO_LAYER_BENCH(BM_LayerFillBrushImage_Bare);
QUARVO_LAYER_BENCH(BM_LayerFillVectorPdf);
QUARVO_LAYER_BENCH(BM_LayerFillVectorPdf_Bare);
QUARVO_LAYER_BENCH(BM_LayerFillBitmapPdf);
QUARVO_LAYER_BENCH(BM_LayerFillBitmapPdf_Bare);
QUARVO_LAYER_BENCH(BM_LayerFillBrushPdf);
QUARVO_LAYER_BENCH(BM_LayerFillBrushPdf_Bare);
// A single size gives nothing to fit, so no complexity is asked for here.
BENCHMARK(BM_SymbolDrawing)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolDrawing_Bare)->Arg(20000)->Unit(benchmark::kMillisecond);

// The painter's PDF engine wants the GUI application.
int main(int argc, char** argv)
{
    // Has to happen before the application object, which picks its platform plugin when
    // constructed. A value set by the caller is kept; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Loads the libraries now, so that no benchmark pays for it.
    Libraries();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    return rc;
}
