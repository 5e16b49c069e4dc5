// The cost of the pattern fill: a 2000-point site-plan polygon of S units
// (S = 2,500, 5,000 and 10,000) filled with a tile sign ("TYP3A": two lines
// and a filled square per cell) and with a Sgn12a sign (a filled circle at
// twelve positions per cell), partial cells included, into an image of
// five units a pixel; against the same primitives drawn unclipped on every
// cell of the bounding box by a bare painter under
// QPainter::setClipRegion of the same region (Qt's clipper doing the
// visual job). Also the point test of the line walk: the band index of the
// fill against QRegion::contains(QPoint) on the same region and points.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments; the bare
// references are built outside the timed part.
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/QuarvoRegionIndex.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_StylePalettes.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kUnitsPerPixel = 5;

// A blob of 2000 points around the centre of an S x S square.
QPolygon SitePlanPolygon(int S)
{
    QPolygon p;
    const double c = S / 2.0;
    for (int i = 0; i < 2000; ++i) {
        const double a = 2 * M_PI * i / 2000;
        const double r = S * (0.38 + 0.07 * std::sin(7 * a) + 0.04 * std::cos(23 * a));
        p.append(QPoint(int(c + r * std::cos(a)), int(c + r * std::sin(a))));
    }
    return p;
}

struct TFillCase {
    QuarvoPtr<TYClass_SignLib> Lib;
    QRegion Region;        // region units (= world units here)
    QRegion DeviceRegion;  // pixels
    TWO_System World;
    QSize Pixels;
    TDrawSign Sign;

    explicit TFillCase(int S, quint16 Number)
        : Lib(TY_Quarvo::CreateRoot<TYClass_SignLib>()),
          World(0, 0, S, S, 0, 0, S / kUnitsPerPixel, S / kUnitsPerPixel, false, UnFit)
    {
        qint32 line = 0;
        Lib->CreateFromASCII({QStringLiteral("[Tile#1][TYP3A][$C0A080]"), QStringLiteral("Line=0,25,100,25"),
                              QStringLiteral("Line=0,75,100,75"), QStringLiteral("FullRectangle=40,40,60,60"),
                              QStringLiteral("[Sand#2][TYP1A][$80E0FF]"), QStringLiteral("FullCircle=0,0,3")},
                             QStringLiteral("BENCH"), line, 0);
        const QPolygon poly = SitePlanPolygon(S);
        Region = QRegion(poly, Qt::OddEvenFill);
        QPolygon device;
        for (const QPoint& p : poly)
            device.append(QPoint(World.ConWX(p.x()), World.ConWY(p.y())));
        DeviceRegion = QRegion(device, Qt::OddEvenFill);
        Pixels = QSize(S / kUnitsPerPixel + 1, S / kUnitsPerPixel + 1);
        Sign.BackColor = 0xFFFFFF;
        Sign.SignColor = 0;
        Sign.MainSignC = 1;
        Sign.MainSign[0] = {Number, 1};
    }
};

void SignFill(benchmark::State& State, quint16 Number)
{
    const TFillCase c(int(State.range(0)), Number);
    QImage image(c.Pixels, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        TQuarvoImageDC dc(image);
        c.Lib->FillWithHatch(&dc, c.World, nullptr, 100, 1, 0, false, false, c.Sign, c.Region);
    }
}

// The same primitives in device pixels for every cell of the bounding box.
struct TBareCell {
    std::vector<QLine> Lines;
    std::vector<QRect> Boxes;     // filled squares
    std::vector<QRect> Ellipses;  // filled circles
};

void SignFillBare(benchmark::State& State, quint16 Number)
{
    const TFillCase c(int(State.range(0)), Number);
    const TYClass_BasicSign* sign = c.Lib->GetSignByNumber(Number);
    TBareCell cells;
    const QRect box = c.Region.boundingRect();
    static constexpr int pos[12][2] = {{15, 8},  {75, 36}, {22, 83}, {45, 92}, {22, 36}, {50, 15},
                                       {15, 59}, {85, 59}, {48, 43}, {85, 8},  {60, 66}, {80, 85}};
    for (int y = box.top(); y <= box.bottom(); y += 100)
        for (int x = box.left(); x <= box.right(); x += 100) {
            const auto X = [&](int v) { return c.World.ConWX(x + v); };
            const auto Y = [&](int v) { return c.World.ConWY(y + v); };
            if (sign->SignType() == Sgn1A) {
                cells.Lines.push_back(QLine(X(0), Y(25), X(100), Y(25)));
                cells.Lines.push_back(QLine(X(0), Y(75), X(100), Y(75)));
                cells.Boxes.push_back(QRect(QPoint(X(40), Y(40)), QPoint(X(60), Y(60))));
            } else {
                for (const auto& p : pos)
                    cells.Ellipses.push_back(
                        QRect(QPoint(X(p[0] - 3), Y(p[1] - 3)), QPoint(X(p[0] + 3), Y(p[1] + 3))));
            }
        }
    QImage image(c.Pixels, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setClipRegion(c.DeviceRegion);
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(QColor(0xA0, 0x80, 0xC0));
        p.drawLines(cells.Lines.data(), int(cells.Lines.size()));
        p.setBrush(Qt::black);
        for (const QRect& r : cells.Boxes)
            p.drawRect(r);
        for (const QRect& r : cells.Ellipses)
            p.drawEllipse(r);
    }
}

void BM_SignFillTile(benchmark::State& State)
{
    SignFill(State, 1);
}
void BM_SignFillTile_Bare(benchmark::State& State)
{
    SignFillBare(State, 1);
}
void BM_SignFillSymbols(benchmark::State& State)
{
    SignFill(State, 2);
}
void BM_SignFillSymbols_Bare(benchmark::State& State)
{
    SignFillBare(State, 2);
}

// The points of the horizontal lines a tile walks through the bounding box.
std::vector<QPoint> WalkPoints(const QRegion& Region)
{
    std::vector<QPoint> points;
    const QRect box = Region.boundingRect();
    for (int y = box.top() + 25; y <= box.bottom(); y += 50)
        for (int x = box.left(); x <= box.right(); ++x)
            points.push_back(QPoint(x, y));
    return points;
}

void BM_RegionPointTest(benchmark::State& State)
{
    const TFillCase c(int(State.range(0)), 1);
    const std::vector<QPoint> points = WalkPoints(c.Region);
    for (auto _ : State) {
        const TQuarvoRegionIndex index(c.Region);  // built per fill, so timed
        qint64 inside = 0;
        for (const QPoint& p : points)
            inside += index.Contains(p.x(), p.y());
        benchmark::DoNotOptimize(inside);
    }
    State.SetItemsProcessed(State.iterations() * qint64(points.size()));
}

void BM_RegionPointTest_Bare(benchmark::State& State)
{
    const TFillCase c(int(State.range(0)), 1);
    const std::vector<QPoint> points = WalkPoints(c.Region);
    for (auto _ : State) {
        qint64 inside = 0;
        for (const QPoint& p : points)
            inside += c.Region.contains(p);
        benchmark::DoNotOptimize(inside);
    }
    State.SetItemsProcessed(State.iterations() * qint64(points.size()));
}

}  // namespace

BENCHMARK(BM_SignFillTile)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignFillTile_Bare)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignFillSymbols)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SignFillSymbols_Bare)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionPointTest)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionPointTest_Bare)->Arg(10000)->Unit(benchmark::kMillisecond);

// The painter wants the GUI application.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterQuarvoGraphicsBasicClasses();
    InitializeBrushStylePalette();
    InitializePenStylePalette();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreePenStylePalette();
    FreeBrushStylePalette();
    return rc;
}
