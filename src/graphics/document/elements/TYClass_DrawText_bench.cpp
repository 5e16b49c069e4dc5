// The cost of the text tools as the log's layer texts use them: N short
// labels (10,000 and, for linearity, 2,500) drawn by PointTextOut and by
// RectangleTextOut of one temporary text element onto an A4 page at
// 300 dpi (TQuarvoImageDC), against a bare loop of QPainter::drawText
// with the same QFont (FontForDevice of the element's font for that
// world) at the same device points. The measuring the tools do before
// they draw is reported apart: BM_TextMeasure is AlignedTextOut with
// CalcExtentionOnly against QFontMetrics::boundingRect of the same labels.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments; the bare
// references (fonts, points, labels) are built outside the timed part.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawText.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kDpi = 300;
const QSize kA4(int(std::lround(210 / 25.4 * kDpi)), int(std::lround(297 / 25.4 * kDpi)));

// The page (0.1 mm units, 2100 x 2970) onto the image.
TWO_System A4World()
{
    return TWO_System(0, 2970, 2100, 0, 0, kA4.height(), kA4.width(), 0, false, UnFit);
}

struct TLabel {
    qint32 X, Y;  // page units
    QString Text;
};

// N labels spread over the page: layer names and depths.
std::vector<TLabel> Labels(int N)
{
    static const char* const names[] = {"GW", "B", "S", "U", "fS", "mS", "gS", "Lo", "T", "Mu"};
    std::vector<TLabel> labels;
    labels.reserve(size_t(N));
    for (int i = 0; i < N; ++i)
        labels.push_back({qint32((i * 7919) % 1900 + 50), qint32((i * 104729) % 2800 + 50),
                          QString::fromLatin1(names[i % 10]) + QLatin1Char(' ') + QString::number(i % 100) +
                              QStringLiteral(".5 m")});
    return labels;
}

QuarvoPtr<TYClass_Font> LabelFont()
{
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontName(QStringLiteral("Arial"));
    font->SetFontSize(8);
    font->SetTransparent(true);
    font->SetTextAlign(kTextAlignLeft);
    return font;
}

QuarvoPtr<TYClass_DrawText> LabelTool()
{
    auto tool = TY_Quarvo::CreateRoot<TYClass_DrawText>();
    auto font = LabelFont();
    tool->PrepareSimpleText(nullptr, 1, font.get());
    return tool;
}

void BM_PointTextOut(benchmark::State& State)
{
    const std::vector<TLabel> labels = Labels(int(State.range(0)));
    const TWO_System world = A4World();
    const auto tool = LabelTool();
    const TYL_DrawOptions options;
    TQuarvoImageDC dc(kA4, kDpi);
    for (auto _ : State)
        for (const TLabel& l : labels)
            tool->PointTextOut(&dc, nullptr, world, options, l.X, l.Y, l.Text);
    benchmark::DoNotOptimize(dc.Finish().constBits());
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_RectangleTextOut(benchmark::State& State)
{
    const std::vector<TLabel> labels = Labels(int(State.range(0)));
    const TWO_System world = A4World();
    const auto tool = LabelTool();
    const TYL_DrawOptions options;
    TQuarvoImageDC dc(kA4, kDpi);
    for (auto _ : State)
        for (const TLabel& l : labels)
            tool->RectangleTextOut(&dc, nullptr, world, options, kTextAlignLeft, false,
                                   {l.X, l.Y, l.X + 300, l.Y + 40}, l.Text);
    benchmark::DoNotOptimize(dc.Finish().constBits());
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The bare reference of both: the same font and points, drawn by Qt.
void BareDraw(benchmark::State& State)
{
    const std::vector<TLabel> labels = Labels(int(State.range(0)));
    const TWO_System world = A4World();
    QImage image(kA4, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
    image.fill(Qt::white);
    QFont qfont;
    std::vector<QPoint> points;
    {
        TQuarvoImageDC scale(QSize(1, 1), kDpi);  // W2Pix as while the tools draw
        qfont = FontForDevice(*LabelFont(), &world);
    }
    for (const TLabel& l : labels)
        points.emplace_back(world.ConWX(l.X), world.ConWY(l.Y));
    QPainter painter(&image);
    painter.setFont(qfont);
    painter.setPen(Qt::black);
    for (auto _ : State)
        for (size_t i = 0; i < labels.size(); ++i)
            painter.drawText(points[i], labels[i].Text);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_PointTextOut_Bare(benchmark::State& State)
{
    BareDraw(State);
}
void BM_RectangleTextOut_Bare(benchmark::State& State)
{
    BareDraw(State);
}

void BM_TextMeasure(benchmark::State& State)
{
    const std::vector<TLabel> labels = Labels(int(State.range(0)));
    const TWO_System world = A4World();
    const auto tool = LabelTool();
    const TYL_DrawOptions options;
    TQuarvoImageDC dc(kA4, kDpi);
    qint64 width = 0;
    for (auto _ : State)
        for (const TLabel& l : labels) {
            const TIntRect r = tool->AlignedTextOut(&dc, nullptr, world, options, kTextAlignLeft, false, l.X,
                                                    l.Y, l.Text, true);
            width += r.Right - r.Left;
        }
    benchmark::DoNotOptimize(width);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_TextMeasure_Bare(benchmark::State& State)
{
    const std::vector<TLabel> labels = Labels(int(State.range(0)));
    const TWO_System world = A4World();
    QImage image(kA4, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
    QFont qfont;
    {
        TQuarvoImageDC scale(QSize(1, 1), kDpi);
        qfont = FontForDevice(*LabelFont(), &world);
    }
    const QFontMetrics metrics(qfont, &image);
    qint64 width = 0;
    for (auto _ : State)
        for (const TLabel& l : labels)
            width += metrics.boundingRect(l.Text).width();
    benchmark::DoNotOptimize(width);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

BENCHMARK(BM_PointTextOut)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointTextOut_Bare)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangleTextOut)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangleTextOut_Bare)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextMeasure)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextMeasure_Bare)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

// The classes the element stores, the palettes, and DejaVu Sans for
// "Arial" as in the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CreateGraphicPalettes();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    return rc;
}
