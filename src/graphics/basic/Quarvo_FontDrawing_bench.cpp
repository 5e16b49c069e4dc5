// The cost of the multi-line layout: a paragraph of 400 words laid out by
// DrawMultiLineText (measuring only) at the widths 500 and 2000 pixels,
// against Qt's own line break (QTextLayout) of the same text in the same
// font on the same 96-dpi device. The counter "measurements" is the number
// of text measurements per layout: the longest-prefix rule searches the
// prefixes by their growing width, and a prefix's width is the sum of its
// words' widths, each word measured once.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments.
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTextLayout>

#include <benchmark/benchmark.h>

namespace {

QString Paragraph()
{
    static const char* const words[] = {"sandy", "silt",  "with",  "gravel", "clay",   "weakly", "humous",
                                        "grey",  "moist", "stiff", "fine",   "medium", "coarse", "layers"};
    // Nearly every word another: the layout measures each word once.
    QStringList text;
    for (int i = 0; i < 400; ++i)
        text << QString::fromLatin1(words[(i * 7) % 14]) + QString::number(i % 97);
    return text.join(QLatin1Char(' '));
}

void BM_MultiLineText(benchmark::State& State)
{
    const QString text = Paragraph();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    SelectFont(*font, &page, *dc, false, false);
    const qint64 before = MultiLineTextMeasureCount();
    qint64 lines = 0;
    for (auto _ : State) {
        TIntRect r{0, 0, qint32(State.range(0)), 0};
        benchmark::DoNotOptimize(DrawMultiLineText(*font, *dc, page, text, r, true, -1));
        lines += r.Bottom / GetLineHighPixels(*font, &page);
    }
    ReleaseFont(*font, *dc);
    State.counters["measurements"] =
        benchmark::Counter(double(MultiLineTextMeasureCount() - before), benchmark::Counter::kAvgIterations);
    State.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}

void BM_MultiLineText_Bare(benchmark::State& State)
{
    const QString text = Paragraph();
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    const QFont qfont = FontForDevice(*font, &page);
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    qint64 lines = 0;
    for (auto _ : State) {
        QTextLayout layout(text, qfont, &device);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(double(State.range(0)));
            ++lines;
        }
        layout.endLayout();
        benchmark::DoNotOptimize(layout.lineCount());
    }
    State.counters["lines"] = benchmark::Counter(double(lines), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_MultiLineText)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MultiLineText_Bare)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Fonts need the GUI application; DejaVu Sans stands for "Arial" as in the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    const int rc = RunQuarvoBenchmarks(argc, argv);
    return rc;
}
