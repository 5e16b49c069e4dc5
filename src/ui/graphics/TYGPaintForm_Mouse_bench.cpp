// The surface's pointer against bare references, in pairs BM_<Work> /
// BM_<Work>_Bare with the same arguments, on an A4 page of N elements (a
// quarter each rectangles, lines, 20-point polylines and texts, spread
// over the page) in a 1000 x 800 client at zoom 1, offscreen:
// - BM_RightInfoHits: 1,000 right-click look-ups (G4_RightInfoOK) at fixed
//   pseudo-random world points, against a scan from the top of a
//   std::vector<QRectF> of the same extents widened by the same tolerance.
// - BM_SelectionPresses: 1,000 left presses and releases of the selection
//   tool through the surface (the document's UI_LButtonDown and
//   UI_LButtonUp in the surface's brackets) at fixed device points, against
//   the same scan at the same points.
// - BM_DragMove: one selected rectangle dragged over 200 moves, each
//   followed by a synchronous repaint of the viewport (the cached page with
//   the feedback), against BM_DragMove_Bare, the same 200 moves each with a
//   full repaint of the page (what every move cost without the cache). The
//   counter us_per_later_move is the time of a move after the first, which
//   renders the page into the cache once.
// Argument: N (1,000, 5,000, 20,000).
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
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
#include "ui/graphics/TYGPaintForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QRectF>

#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kClient(1000, 800);
constexpr int kLookups = 1000;
constexpr int kMoves = 200;

QuarvoPtr<TYClass_Graphic> MixedDocument(int N)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
    doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
    TYClass_GraphicObjects* list = doc->GraphicObjects();
    for (int i = 0; i < N; ++i) {
        const qint32 x = (i * 3571) % 1900, y = (i * 5651) % 2800;
        switch (i % 4) {
        case 0: {
            auto* rect = list->AddClassToCollection<TYClass_DrawRectangle>();
            rect->SetElementPosition(TIntRect{x, y, x + 40 + i % 150, y + 30 + i % 120});
            rect->SignOutLine()->SetBrushSign(1, WinRGB(255, 100 + i % 150, 60));
            rect->GetOutLine()->SetStyle(1);
            rect->GetBasic()->SetLayer(1);
            break;
        }
        case 1: {
            auto* line = list->AddClassToCollection<TYClass_DrawLine>();
            line->SetElementPosition(TIntRect{x, y, x + 60 + i % 90, y + 20 + i % 70});
            line->GetBasic()->SetLayer(1);
            break;
        }
        case 2: {
            auto* poly = list->AddClassToCollection<TYClass_DrawPolyLine>();
            for (int p = 0; p < 20; ++p)
                poly->PolyPoints()->AddPoint(x + p * 6, y + (p % 2) * 15, 0, 0, false);
            poly->GetBasic()->SetLayer(1);
            poly->SetExtention();
            break;
        }
        default: {
            auto* text = list->AddClassToCollection<TYClass_DrawText>();
            text->TextO()->TextParams()->SetText(QStringLiteral("Layer %1").arg(i % 500));
            TYClass_Font* font = text->TextO()->Font();
            font->SetFontName(QStringLiteral("Arial"));
            font->SetFontSize(8);
            font->SetTransparent(true);
            text->Basic()->SetXPos(x);
            text->Basic()->SetYPos(y);
            text->Basic()->SetLayer(1);
            break;
        }
        }
    }
    doc->CalcAllDraw();
    return doc;
}

// The surface shown with a viewport of exactly kClient. The frame and the
// scroll bars around the viewport are known only once the widget is laid
// out (before, the viewport keeps its default size).
std::unique_ptr<TYGPaintForm> MakeSurface(int N)
{
    auto form = std::make_unique<TYGPaintForm>();
    form->resize(kClient);
    form->show();
    QElapsedTimer timer;
    timer.start();
    while (!form->testAttribute(Qt::WA_Mapped) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 4 && form->viewport()->size() != kClient; ++i) {
        form->resize(form->size() + kClient - form->viewport()->size());
        QCoreApplication::sendPostedEvents();
    }
    if (form->viewport()->size() != kClient) qFatal("the viewport does not take the client size");
    TQuarvoStream stream;
    MixedDocument(N)->SaveQuarvoClassToStream(stream);
    form->LoadGraphFromStream(stream.Bytes(), QStringLiteral("bench.YGF"));
    QCoreApplication::sendPostedEvents();
    return form;
}

// Fixed pseudo-random device points of the client.
std::vector<QPoint> DevicePoints()
{
    std::vector<QPoint> points;
    quint32 seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFF;
    };
    for (int i = 0; i < kLookups; ++i)
        points.emplace_back(int(next() % kClient.width()), int(next() % kClient.height()));
    return points;
}

// The look-up's tolerance: three pixels in world units, at least 3.
qint32 Tolerance(const TWO_System& World)
{
    return std::max<qint32>(
        3, std::abs(qint32(std::lround(World.ConXW(3))) - qint32(std::lround(World.ConXW(0)))));
}

// The extents of the top-level elements widened by the tolerance, in the
// list's order.
std::vector<QRectF> Extents(TYClass_Graphic& Doc, qint32 Tol)
{
    std::vector<QRectF> rects;
    TYClass_GraphicObjects* list = Doc.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        const TIntRect& r = list->ElementAt(i)->Runtime.ExtR;
        rects.emplace_back(QPointF(std::min(r.Left, r.Right) - Tol, std::min(r.Top, r.Bottom) - Tol),
                           QPointF(std::max(r.Left, r.Right) + Tol, std::max(r.Top, r.Bottom) + Tol));
    }
    return rects;
}

// The scan from the top: the index of the last rectangle holding the point.
int Scan(const std::vector<QRectF>& Rects, QPointF P)
{
    for (int i = int(Rects.size()) - 1; i >= 0; --i)
        if (Rects[size_t(i)].contains(P)) return i;
    return -1;
}

std::vector<QPoint> WorldPoints(const TYGPaintForm& Form, const std::vector<QPoint>& Device)
{
    const TWO_System world = Form.CreateScreenWorld();
    std::vector<QPoint> points;
    for (QPoint d : Device)
        points.emplace_back(qint32(std::lround(world.ConXW(d.x()))), qint32(std::lround(world.ConYW(d.y()))));
    return points;
}

void BM_RightInfoHits(benchmark::State& State)
{
    std::unique_ptr<TYGPaintForm> form = MakeSurface(int(State.range(0)));
    const std::vector<QPoint> points = WorldPoints(*form, DevicePoints());
    form->SetupScreenWorld();
    int hits = 0;
    for (auto _ : State) {
        hits = 0;
        TYL_RightInfo info;
        for (QPoint p : points)
            hits += form->G4_RightInfoOK(p, info) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    State.counters["hits"] = hits;
}

void BM_RightInfoHits_Bare(benchmark::State& State)
{
    std::unique_ptr<TYGPaintForm> form = MakeSurface(int(State.range(0)));
    const std::vector<QPoint> points = WorldPoints(*form, DevicePoints());
    const std::vector<QRectF> rects = Extents(*form->YGraphic(), Tolerance(form->CreateScreenWorld()));
    int hits = 0;
    for (auto _ : State) {
        hits = 0;
        for (QPoint p : points)
            hits += Scan(rects, QPointF(p)) >= 0 ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    State.counters["hits"] = hits;
}

void BM_SelectionPresses(benchmark::State& State)
{
    std::unique_ptr<TYGPaintForm> form = MakeSurface(int(State.range(0)));
    const std::vector<QPoint> points = DevicePoints();
    for (auto _ : State) {
        for (QPoint p : points) {
            form->MouseDown(Qt::LeftButton, Qt::NoModifier, p);
            form->MouseUp(Qt::LeftButton, Qt::NoModifier, p);
        }
        benchmark::DoNotOptimize(form->YGraphic()->G4_CountSelected);
    }
}

void BM_SelectionPresses_Bare(benchmark::State& State)
{
    std::unique_ptr<TYGPaintForm> form = MakeSurface(int(State.range(0)));
    const std::vector<QPoint> points = WorldPoints(*form, DevicePoints());
    const std::vector<QRectF> rects = Extents(*form->YGraphic(), Tolerance(form->CreateScreenWorld()));
    for (auto _ : State) {
        int last = -1;
        for (QPoint p : points)
            last = Scan(rects, QPointF(p));
        benchmark::DoNotOptimize(last);
    }
}

// A rectangle of its own on top, selected, and the press on it.
std::unique_ptr<TYGPaintForm> DragSurface(int N, QPoint& Start)
{
    std::unique_ptr<TYGPaintForm> form = MakeSurface(N);
    auto* rect = form->YGraphic()->GraphicObjects()->AddClassToCollection<TYClass_DrawRectangle>();
    rect->SetElementPosition(TIntRect{900, 1300, 1200, 1600});
    rect->GetBasic()->SetLayer(1);
    form->YGraphic()->CalcAllDraw();
    const TWO_System world = form->CreateScreenWorld();
    Start = QPoint(world.ConWX(1050), world.ConWY(1450));
    form->MouseDown(Qt::LeftButton, Qt::NoModifier, Start);
    form->MouseUp(Qt::LeftButton, Qt::NoModifier, Start);
    return form;
}

void BM_DragMove(benchmark::State& State)
{
    QPoint start;
    std::unique_ptr<TYGPaintForm> form = DragSurface(int(State.range(0)), start);
    // The moves after the first, which renders the page into the cache once.
    qint64 laterMoves = 0;
    for (auto _ : State) {
        form->MouseDown(Qt::LeftButton, Qt::NoModifier, start);
        form->MouseTimerHit();
        QElapsedTimer timer;
        for (int i = 1; i <= kMoves; ++i) {
            if (i == 2) timer.start();
            form->MouseMove(Qt::NoModifier, Qt::LeftButton, start + QPoint(i % 100, i % 60));
            form->viewport()->repaint();
        }
        laterMoves += timer.nsecsElapsed();
        // The drag ends where it began: the document stays as it was.
        form->MouseUp(Qt::LeftButton, Qt::NoModifier, start);
        QCoreApplication::sendPostedEvents();
    }
    State.SetItemsProcessed(State.iterations() * kMoves);
    State.counters["us_per_later_move"] =
        double(laterMoves) / 1000.0 / double(State.iterations() * (kMoves - 1));
}

void BM_DragMove_Bare(benchmark::State& State)
{
    QPoint start;
    std::unique_ptr<TYGPaintForm> form = DragSurface(int(State.range(0)), start);
    for (auto _ : State) {
        form->MouseDown(Qt::LeftButton, Qt::NoModifier, start);
        form->MouseTimerHit();
        for (int i = 1; i <= kMoves; ++i) {
            form->MouseMove(Qt::NoModifier, Qt::LeftButton, start + QPoint(i % 100, i % 60));
            // Without the cache every move paints the whole page.
            form->DropDragImage();
            form->viewport()->repaint();
        }
        form->MouseUp(Qt::LeftButton, Qt::NoModifier, start);
        QCoreApplication::sendPostedEvents();
    }
    State.SetItemsProcessed(State.iterations() * kMoves);
}

}  // namespace

BENCHMARK(BM_RightInfoHits)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RightInfoHits_Bare)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionPresses)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionPresses_Bare)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragMove)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragMove_Bare)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The classes of the document and its elements, the palettes, and DejaVu
// Sans for "Arial" as in the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    GraphicEditorOptions().SnapTolerance = 0;
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    return rc;
}
