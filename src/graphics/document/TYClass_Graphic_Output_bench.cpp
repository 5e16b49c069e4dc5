// The cost of drawing a full layout page through the document's
// StretchDraw: an A3 portrait page of the standard elements (per 100 % of
// the argument: 2,000 texts, 5,000 lines, 2,000 filled rectangles and 500
// polylines of 100 points) into a 300-dpi image and into a 1200-dpi PDF
// (QPdfWriter), against a bare QPainter loop drawing the same primitives
// at the same device points with the same pens, brushes and fonts (taken
// from the elements for that world, outside the timed part). The argument
// is the share of a full page in per cent: 25, 100, 400 (a quarter, one
// and four pages of elements), which shows whether the cost is linear.
// Pairs BM_<Work> / BM_<Work>_Bare with the same arguments.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/GraphicOutputBenchSupport.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace QuarvoOutputBench;

void SetCounters(benchmark::State& State, int Percent)
{
    const int elements = Count(2000, Percent) * 2 + Count(5000, Percent) + Count(500, Percent);
    State.SetItemsProcessed(State.iterations() * elements);
}

void BM_StretchDrawImage(benchmark::State& State)
{
    const int percent = int(State.range(0));
    const auto doc = MakeLayout(percent);
    const TYL_DrawOptions options = PrinterOptions(*doc);
    const QSize pixels = PagePixels(kImageDpi);
    TQuarvoImageDC dc(pixels, kImageDpi, YLDT_Printer);
    for (auto _ : State)
        doc->StretchDraw(&dc, options, {0, 0, pixels.width(), pixels.height()}, true);
    benchmark::DoNotOptimize(dc.Finish().constBits());
    SetCounters(State, percent);
}

void BM_StretchDrawImage_Bare(benchmark::State& State)
{
    const int percent = int(State.range(0));
    const auto doc = MakeLayout(percent);
    const QSize pixels = PagePixels(kImageDpi);
    const TBareScene scene = MakeBareScene(*doc, PageWorld(pixels));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(kImageDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(kImageDpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    for (auto _ : State)
        DrawBare(painter, scene);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    SetCounters(State, percent);
}

void BM_StretchDrawPdf(benchmark::State& State)
{
    const int percent = int(State.range(0));
    const auto doc = MakeLayout(percent);
    const TYL_DrawOptions options = PrinterOptions(*doc);
    qint64 bytes = 0;
    for (auto _ : State) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TQuarvoPdfDC dc(buffer, QSizeF(kPageX / 10.0, kPageY / 10.0), kPdfDpi);
        doc->StretchDraw(&dc, options, {0, 0, dc.Size().width(), dc.Size().height()}, true);
        dc.Finish();
        bytes += buffer.size();
    }
    benchmark::DoNotOptimize(bytes);
    SetCounters(State, percent);
}

void BM_StretchDrawPdf_Bare(benchmark::State& State)
{
    const int percent = int(State.range(0));
    const auto doc = MakeLayout(percent);
    // The device size the PDF writer gives the page at 1200 dpi.
    QSize pixels;
    {
        QBuffer probe;
        probe.open(QIODevice::WriteOnly);
        TQuarvoPdfDC dc(probe, QSizeF(kPageX / 10.0, kPageY / 10.0), kPdfDpi);
        pixels = dc.Size();
        dc.Finish();
    }
    const TBareScene scene = MakeBareScene(*doc, PageWorld(pixels));
    qint64 bytes = 0;
    for (auto _ : State) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDpi);
        writer.setPageSize(QPageSize(QSizeF(kPageX / 10.0, kPageY / 10.0), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        DrawBare(painter, scene);
        painter.end();
        bytes += buffer.size();
    }
    benchmark::DoNotOptimize(bytes);
    SetCounters(State, percent);
}

}  // namespace

BENCHMARK(BM_StretchDrawImage)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchDrawImage_Bare)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchDrawPdf)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchDrawPdf_Bare)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The classes of the document and its elements, the palettes, and DejaVu
// Sans for "Arial" as in the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CreateGraphicPalettes();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    return rc;
}
