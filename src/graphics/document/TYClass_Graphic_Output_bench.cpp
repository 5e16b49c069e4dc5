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
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/basic/elements/TYClass_DrawLine.h"
#include "graphics/basic/elements/TYClass_DrawPolyLine.h"
#include "graphics/basic/elements/TYClass_DrawRectangle.h"
#include "graphics/basic/elements/TYClass_DrawText.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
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

constexpr qint32 kPageX = 2970;
constexpr qint32 kPageY = 4200;
constexpr int kImageDpi = 300;
constexpr int kPdfDpi = 1200;

QSize PagePixels(int Dpi)
{
    return {int(std::lround(kPageX / 254.0 * Dpi)), int(std::lround(kPageY / 254.0 * Dpi))};
}

int Count(int Full, int Percent)
{
    return std::max(1, Full * Percent / 100);
}

// A document with the elements of Percent of a full page, spread over the page.
QuarvoPtr<TYClass_Graphic> MakeLayout(int Percent)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(kPageX);
    doc->GraphicPage()->PageParams()->SetPageSizeY(kPageY);
    TYClass_GraphicObjects* list = doc->GraphicObjects();
    for (int i = 0; i < Count(2000, Percent); ++i) {
        auto* text = list->AddClassToCollection<TYClass_DrawText>();
        text->TextO()->TextParams()->SetText(QStringLiteral("Layer %1: fS, ms").arg(i % 500));
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(8);
        font->SetTransparent(true);
        text->Basic()->SetXPos((i * 7919) % (kPageX - 400) + 50);
        text->Basic()->SetYPos((i * 104729) % (kPageY - 100) + 50);
        text->Basic()->SetLayer(1);
    }
    for (int i = 0; i < Count(5000, Percent); ++i) {
        auto* line = list->AddClassToCollection<TYClass_DrawLine>();
        const qint32 x = (i * 7907) % (kPageX - 300), y = (i * 6961) % (kPageY - 300);
        line->SetElementRectangle({x, y, 50 + i % 250, 20 + i % 180});
        line->GetOutLine()->SetStyle(1);
        line->GetOutLine()->SetColor(WinRGB(i % 200, 0, 100));
        line->GetBasic()->SetLayer(1);
    }
    for (int i = 0; i < Count(2000, Percent); ++i) {
        auto* rect = list->AddClassToCollection<TYClass_DrawRectangle>();
        const qint32 x = (i * 3571) % (kPageX - 200), y = (i * 5651) % (kPageY - 200);
        rect->SetElementPosition(TIntRect{x, y, x + 40 + i % 150, y + 30 + i % 120});
        rect->SignOutLine()->SetBrushSign(1, WinRGB(255, 100 + i % 150, 60));
        rect->GetOutLine()->SetStyle(1);
        rect->GetBasic()->SetLayer(1);
    }
    for (int i = 0; i < Count(500, Percent); ++i) {
        auto* poly = list->AddClassToCollection<TYClass_DrawPolyLine>();
        const qint32 x = (i * 911) % (kPageX - 1000), y = (i * 1297) % (kPageY - 300);
        for (int p = 0; p < 100; ++p)
            poly->PolyPoints()->AddPoint(x + p * 10, y + qint32(100 * std::sin(p * 0.3 + i)), 0, 0, false);
        poly->GetOutLine()->SetStyle(1);
        poly->GetOutLine()->SetColor(WinRGB(0, 90, 160));
        poly->GetBasic()->SetLayer(1);
    }
    // The texts measure themselves, the polylines take their extent.
    doc->CalcAllDraw();
    return doc;
}

TYL_DrawOptions PrinterOptions(const TYClass_Graphic& Doc)
{
    TYL_DrawOptions options;
    InitDrawOptions(Doc.ActLayer(), options);
    options.OutDest = YLDT_Printer;
    return options;
}

// What the bare loop draws: the elements' primitives in device values.
struct TBareScene {
    struct TText {
        QPoint At;
        QString Text;
        int Font;
    };
    struct TShape {
        QPolygon Points;
        int Pen;
        int Brush;  // -1: none (an open line)
    };
    std::vector<QFont> Fonts;
    std::vector<QPen> Pens;
    std::vector<QBrush> Brushes;
    std::vector<TText> Texts;
    std::vector<TShape> Shapes;
};

TBareScene MakeBareScene(const TYClass_Graphic& Doc, const TWO_System& World)
{
    TBareScene scene;
    TQuarvoImageDC scale(QSize(1, 1), kImageDpi);  // W2Pix as while the elements draw
    auto penIndex = [&](const TYClass_Line& Line) {
        scene.Pens.push_back(TQuarvoPainterDC::QtPenOf(Line.CreatePen(World)));
        return int(scene.Pens.size() - 1);
    };
    const TYClass_GraphicObjects* list = Doc.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicElementar* e = list->ElementAt(i);
        const TIntRect r = e->DrawExtR();
        if (auto* text = dynamic_cast<TYClass_DrawText*>(e)) {
            scene.Fonts.push_back(FontForDevice(*text->TextO()->Font(), &World));
            scene.Texts.push_back({QPoint(World.ConWX(r.Left), World.ConWY(r.Top)),
                                   text->TextO()->TextParams()->Text(), int(scene.Fonts.size() - 1)});
        } else if (auto* line = dynamic_cast<TYClass_DrawLine*>(e)) {
            const TIntRect s = line->GetBasic()->ElementRectangle();
            scene.Shapes.push_back(
                {QPolygon({QPoint(World.ConWX(s.Left), World.ConWY(s.Top)),
                           QPoint(World.ConWX(s.Left + s.Right), World.ConWY(s.Top + s.Bottom))}),
                 penIndex(*line->GetOutLine()), -1});
        } else if (auto* rect = dynamic_cast<TYClass_DrawRectangle*>(e)) {
            const TWinColor c = rect->SignOutLine()->GetSign()->Colors()->SignColor();
            scene.Brushes.emplace_back(QColor(WinRed(c), WinGreen(c), WinBlue(c)));
            const QRect box(QPoint(World.ConWX(r.Left), World.ConWY(r.Top)),
                            QPoint(World.ConWX(r.Right), World.ConWY(r.Bottom)));
            scene.Shapes.push_back(
                {QPolygon(box, true), penIndex(*rect->GetOutLine()), int(scene.Brushes.size() - 1)});
        } else if (auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(e)) {
            QPolygon points;
            const TYClass_PolyPoints* pts = poly->PolyPoints();
            for (int p = 0; p < pts->Count(); ++p) {
                const TYClass_PolyPoint* pt = pts->PointAt(p);
                points << QPoint(World.ConWX(pt->X()), World.ConWY(pt->Y()));
            }
            scene.Shapes.push_back({points, penIndex(*poly->GetOutLine()), -1});
        }
    }
    return scene;
}

void DrawBare(QPainter& Painter, const TBareScene& Scene)
{
    for (const TBareScene::TShape& s : Scene.Shapes) {
        Painter.setPen(Scene.Pens[size_t(s.Pen)]);
        if (s.Brush < 0)
            Painter.drawPolyline(s.Points);
        else {
            Painter.setBrush(Scene.Brushes[size_t(s.Brush)]);
            Painter.drawPolygon(s.Points);
        }
    }
    Painter.setPen(Qt::black);
    for (const TBareScene::TText& t : Scene.Texts) {
        Painter.setFont(Scene.Fonts[size_t(t.Font)]);
        Painter.drawText(t.At, t.Text);
    }
}

TWO_System PageWorld(QSize Pixels)
{
    return TWO_System(0, kPageY, kPageX, 0, 0, Pixels.height(), Pixels.width(), 0, false, UnFit);
}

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
