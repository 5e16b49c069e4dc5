// The surface's paints against bare drawing, in pairs BM_<Work> /
// BM_<Work>_Bare with the same arguments:
// - BM_WheelZoomRepaint: a 1280 x 800 client, offscreen, showing an A4 page
//   of 5,000 elements (a quarter each rectangles, lines, 20-point polylines
//   and texts); one iteration is 12 Ctrl+wheel notches in and 12 out at the
//   client's middle, each followed by a synchronous viewport()->repaint().
//   The bare reference is a plain QWidget of the same size whose paintEvent
//   draws the same primitives at the same device coordinates with plain
//   QPainter calls (the pen width of the elements' lines and the texts' font
//   at that view), culled to the client, for the same 24 views (the views
//   recorded from the surface and the primitives computed outside the timed
//   part). Argument: the number of elements.
// - BM_RepaintAtZoom8: such a page at zoom 8 (the page's middle shown),
//   one repaint, N = 1,000, 5,000 and 20,000, where the elements after the
//   first 1,000 lie in the page's upper part, out of view: the cost should
//   follow the elements in view, not N. The bare reference as above.
// - BM_SurfacePaint: a 1000 x 800 client at zoom 1 with N filled
//   rectangles and N texts painted into an image through the widget's own
//   paint event, against a loop drawing the same elements with the same
//   options, clip rectangle and world through the same device context.
#include "core/TQuarvoStream.h"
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
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kClient(1000, 800);

// An A4 document of N rectangles and N texts spread over the page.
QuarvoPtr<TYClass_Graphic> MakeDocument(int N)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
    doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
    TYClass_GraphicObjects* list = doc->GraphicObjects();
    for (int i = 0; i < N; ++i) {
        auto* rect = list->AddClassToCollection<TYClass_DrawRectangle>();
        const qint32 x = (i * 3571) % 1900, y = (i * 5651) % 2800;
        rect->SetElementPosition(TIntRect{x, y, x + 40 + i % 150, y + 30 + i % 120});
        rect->SignOutLine()->SetBrushSign(1, WinRGB(255, 100 + i % 150, 60));
        rect->GetOutLine()->SetStyle(1);
        rect->GetBasic()->SetLayer(1);
        auto* text = list->AddClassToCollection<TYClass_DrawText>();
        text->TextO()->TextParams()->SetText(QStringLiteral("Layer %1").arg(i % 500));
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(8);
        font->SetTransparent(true);
        text->Basic()->SetXPos((i * 7919) % 1800 + 50);
        text->Basic()->SetYPos((i * 104729) % 2850 + 50);
        text->Basic()->SetLayer(1);
    }
    doc->CalcAllDraw();
    return doc;
}

// Shown and exposed: repaint() paints only a mapped widget.
void ShowExposed(QWidget& Widget)
{
    Widget.show();
    QElapsedTimer timer;
    timer.start();
    while (!Widget.testAttribute(Qt::WA_Mapped) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!Widget.testAttribute(Qt::WA_Mapped)) qFatal("the widget was not exposed");
}

// The surface shown with a viewport of exactly Client. The frame and the
// scroll bars around the viewport are known only once the widget is laid
// out (before, the viewport keeps its default size), and a scroll bar may
// come or go with the size.
void ShowWithViewport(TYGPaintForm& Form, QSize Client)
{
    Form.resize(Client);
    ShowExposed(Form);
    for (int i = 0; i < 4 && Form.viewport()->size() != Client; ++i) {
        Form.resize(Form.size() + Client - Form.viewport()->size());
        QCoreApplication::sendPostedEvents();
    }
    if (Form.viewport()->size() != Client) qFatal("the viewport does not take the client size");
}

// A surface of the client size bound to a document of N of each.
std::unique_ptr<TYGPaintForm> MakeSurface(int N)
{
    auto form = std::make_unique<TYGPaintForm>();
    ShowWithViewport(*form, kClient);
    TQuarvoStream stream;
    MakeDocument(N)->SaveQuarvoClassToStream(stream);
    form->LoadGraphFromStream(stream.Bytes(), QStringLiteral("bench.YGF"));
    QCoreApplication::sendPostedEvents();
    if (form->viewport()->size() != kClient) qFatal("the viewport changed its size");
    return form;
}

void BM_SurfacePaint(benchmark::State& State)
{
    std::unique_ptr<TYGPaintForm> form = MakeSurface(int(State.range(0)));
    QImage image(form->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        form->viewport()->render(&image);
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

void BM_SurfacePaint_Bare(benchmark::State& State)
{
    std::unique_ptr<TYGPaintForm> form = MakeSurface(int(State.range(0)));
    TYClass_Graphic* doc = form->YGraphic();
    const TWO_System world = form->CreateScreenWorld();
    TYL_DrawOptions options;
    InitDrawOptions(doc->ActLayer(), options);
    options.OutDest = YLDT_Screen;
    options.NoDataScreen = true;
    options.NoDataOther = false;
    options.DrawGroup = true;
    options.DrawEmptyFrames = true;
    options.OnlyLayer = -1;
    options.UsePrj = true;
    // The whole client is the area to repaint: the visible world.
    form->GetVisRectWorld(options.ClipRect);
    QImage image(form->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    TYClass_GraphicObjects* list = doc->GraphicObjects();
    for (auto _ : State) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        TQuarvoPainterDC dc(painter, YLDT_Screen, true);
        for (int i = 0; i < list->Count(); ++i)
            list->ElementAt(i)->CheckDraw(&dc, nullptr, world, options);
        dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
        world.DrawWorldPage(dc);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);
}

// ---- Wheel zoom and repaint -------------------------------------------------------------

constexpr QSize kWideClient(1280, 800);
constexpr int kFontSize = 8;

// One element of the mixed page; the same list builds the document and the
// bare primitives.
struct TElementPlan {
    enum TKind { Rect, Line, Poly, Text } Kind;
    TIntRect Bounds;  // rectangle corners; line start and end
    std::vector<QPoint> Points;
    TWinColor Colour;
    QString Caption;
};

// N elements spread over the page; with InViewOf set, those after the
// first InViewOf lie in the page's upper part only, out of the zoom-8 view
// of the middle.
std::vector<TElementPlan> MixedPage(int N, int InViewOf = 0)
{
    std::vector<TElementPlan> plans;
    plans.reserve(size_t(N));
    for (int i = 0; i < N; ++i) {
        const bool upper = InViewOf > 0 && i >= InViewOf;
        const qint32 x = (i * 7907) % 1900 + 50, y = (i * 6961) % (upper ? 1100 : 2800) + 50;
        TElementPlan e{};
        e.Colour = WinRGB(i % 200, 60, 255 - i % 200);
        switch (i % 4) {
        case 0:
            e.Kind = TElementPlan::Rect;
            e.Bounds = {x, y, x + 20 + i % 80, y + 15 + i % 60};
            break;
        case 1:
            e.Kind = TElementPlan::Line;
            e.Bounds = {x, y, x + 30 + i % 90, y + 10 + i % 70};
            break;
        case 2:
            e.Kind = TElementPlan::Poly;
            for (int p = 0; p < 20; ++p)
                e.Points.emplace_back(x + p * 6, y + qint32(20 * std::sin(p * 0.5 + i)));
            break;
        default:
            e.Kind = TElementPlan::Text;
            e.Bounds = {x, y, x, y};
            e.Caption = QStringLiteral("B%1").arg(i);
        }
        plans.push_back(std::move(e));
    }
    return plans;
}

QuarvoPtr<TYClass_Graphic> MixedDocument(const std::vector<TElementPlan>& Plans)
{
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
    doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
    TYClass_GraphicObjects* list = doc->GraphicObjects();
    for (const TElementPlan& e : Plans) {
        TYClass_GraphicElementar* element = nullptr;
        switch (e.Kind) {
        case TElementPlan::Rect: {
            auto* rect = list->AddClassToCollection<TYClass_DrawRectangle>();
            rect->SetElementPosition(e.Bounds);
            rect->SignOutLine()->SetBrushSign(1, e.Colour);
            rect->GetOutLine()->SetStyle(1);
            element = rect;
            break;
        }
        case TElementPlan::Line: {
            auto* line = list->AddClassToCollection<TYClass_DrawLine>();
            line->SetElementRectangle({e.Bounds.Left, e.Bounds.Top, e.Bounds.Right - e.Bounds.Left,
                                       e.Bounds.Bottom - e.Bounds.Top});
            line->GetOutLine()->SetStyle(1);
            line->GetOutLine()->SetColor(e.Colour);
            element = line;
            break;
        }
        case TElementPlan::Poly: {
            auto* poly = list->AddClassToCollection<TYClass_DrawPolyLine>();
            for (const QPoint& p : e.Points)
                poly->PolyPoints()->AddPoint(p.x(), p.y(), 0, 0, false);
            poly->GetOutLine()->SetStyle(1);
            poly->GetOutLine()->SetColor(e.Colour);
            element = poly;
            break;
        }
        case TElementPlan::Text: {
            auto* text = list->AddClassToCollection<TYClass_DrawText>();
            text->TextO()->TextParams()->SetText(e.Caption);
            TYClass_Font* font = text->TextO()->Font();
            font->SetFontName(QStringLiteral("Arial"));
            font->SetFontSize(kFontSize);
            font->SetTransparent(true);
            text->Basic()->SetXPos(e.Bounds.Left);
            text->Basic()->SetYPos(e.Bounds.Top);
            element = text;
            break;
        }
        }
        element->GetBasic()->SetLayer(1);
    }
    doc->CalcAllDraw();
    return doc;
}

// The primitives of one view, at device coordinates, culled to the client.
struct TBareView {
    std::vector<std::pair<QRect, QColor>> Rects;
    std::vector<std::pair<QLine, QColor>> Lines;
    std::vector<std::pair<QPolygon, QColor>> Polys;
    std::vector<std::pair<QPoint, QString>> Texts;
    QFont Font;
    // The elements' lines and outlines: 0.1 mm (the lines' default width)
    // in pixels, round caps and joins, as the surface draws them.
    int PenWidth = 1;
    QRect Page;
};

QColor ToQColor(TWinColor C)
{
    return QColor(WinRed(C), WinGreen(C), WinBlue(C));
}

TBareView BareView(const std::vector<TElementPlan>& Plans, const TWO_System& World, QSize Client)
{
    TBareView view;
    const QRect client(QPoint(0, 0), Client);
    auto device = [&World](qint32 X, qint32 Y) { return QPoint(World.ConWX(X), World.ConWY(Y)); };
    view.PenWidth = std::max(1, World.ConWS(1.0));
    const int reach = view.PenWidth;
    // The texts' own font at this view (face, pixel size, hinting).
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontName(QStringLiteral("Arial"));
    font->SetFontSize(kFontSize);
    view.Font = FontForDevice(*font, &World);
    const QFontMetrics metrics(view.Font);
    for (const TElementPlan& e : Plans) {
        switch (e.Kind) {
        case TElementPlan::Rect: {
            const QRect r =
                QRect(device(e.Bounds.Left, e.Bounds.Top), device(e.Bounds.Right, e.Bounds.Bottom))
                    .normalized();
            if (r.adjusted(-reach, -reach, reach, reach).intersects(client))
                view.Rects.emplace_back(r, ToQColor(e.Colour));
            break;
        }
        case TElementPlan::Line: {
            const QLine l(device(e.Bounds.Left, e.Bounds.Top), device(e.Bounds.Right, e.Bounds.Bottom));
            if (QRect(l.p1(), l.p2()).normalized().adjusted(-reach, -reach, reach, reach).intersects(client))
                view.Lines.emplace_back(l, ToQColor(e.Colour));
            break;
        }
        case TElementPlan::Poly: {
            QPolygon poly;
            for (const QPoint& p : e.Points)
                poly << device(p.x(), p.y());
            if (poly.boundingRect().adjusted(-reach, -reach, reach, reach).intersects(client))
                view.Polys.emplace_back(poly, ToQColor(e.Colour));
            break;
        }
        case TElementPlan::Text: {
            const QPoint at = device(e.Bounds.Left, e.Bounds.Top);
            if (metrics.boundingRect(e.Caption).translated(at).intersects(client))
                view.Texts.emplace_back(at, e.Caption);
            break;
        }
        }
    }
    view.Page = QRect(device(0, 0), device(2100, 2970)).normalized();
    return view;
}

class TBareWidget : public QWidget {
public:
    const TBareView* View = nullptr;

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        QPainter painter(this);
        painter.fillRect(Event->rect(), Qt::white);
        if (!View) return;
        const auto pen = [this](const QColor& C) {
            return QPen(C, View->PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        };
        for (const auto& [r, c] : View->Rects) {
            painter.setPen(pen(Qt::black));
            painter.setBrush(c);
            painter.drawRect(r);
        }
        painter.setBrush(Qt::NoBrush);
        for (const auto& [l, c] : View->Lines) {
            painter.setPen(pen(c));
            painter.drawLine(l);
        }
        for (const auto& [p, c] : View->Polys) {
            painter.setPen(pen(c));
            painter.drawPolyline(p);
        }
        painter.setPen(Qt::black);
        painter.setFont(View->Font);
        for (const auto& [at, text] : View->Texts)
            painter.drawText(at, text);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(View->Page);
    }
};

std::unique_ptr<TYGPaintForm> ShownSurface(const std::vector<TElementPlan>& Plans)
{
    auto form = std::make_unique<TYGPaintForm>();
    ShowWithViewport(*form, kWideClient);
    TQuarvoStream stream;
    MixedDocument(Plans)->SaveQuarvoClassToStream(stream);
    form->LoadGraphFromStream(stream.Bytes(), QStringLiteral("bench.YGF"));
    QCoreApplication::sendPostedEvents();
    if (form->viewport()->size() != kWideClient) qFatal("the viewport changed its size");
    return form;
}

void Notch(TYGPaintForm& Form, bool In)
{
    const QPoint at(kWideClient.width() / 2, kWideClient.height() / 2);
    QWheelEvent event(QPointF(at), QPointF(Form.viewport()->mapToGlobal(at)), QPoint(),
                      QPoint(0, In ? 120 : -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(Form.viewport(), &event);
}

void BM_WheelZoomRepaint(benchmark::State& State)
{
    const std::vector<TElementPlan> plans = MixedPage(int(State.range(0)));
    std::unique_ptr<TYGPaintForm> form = ShownSurface(plans);
    for (auto _ : State) {
        for (int i = 0; i < 24; ++i) {
            Notch(*form, i < 12);
            form->viewport()->repaint();
            QCoreApplication::sendPostedEvents();
        }
    }
    for (int i = 0; i < 12; ++i)
        Notch(*form, true);
    State.counters["zoom_after_12_in"] = form->ZoomFactor;
    State.SetItemsProcessed(State.iterations() * 24);
}

void BM_WheelZoomRepaint_Bare(benchmark::State& State)
{
    const std::vector<TElementPlan> plans = MixedPage(int(State.range(0)));
    std::vector<TBareView> views;
    {
        std::unique_ptr<TYGPaintForm> form = ShownSurface(plans);
        for (int i = 0; i < 24; ++i) {
            Notch(*form, i < 12);
            views.push_back(BareView(plans, form->CreateScreenWorld(), kWideClient));
        }
    }
    TBareWidget bare;
    bare.resize(kWideClient);
    ShowExposed(bare);
    for (auto _ : State) {
        for (const TBareView& view : views) {
            bare.View = &view;
            bare.repaint();
        }
    }
    State.SetItemsProcessed(State.iterations() * 24);
}

// The surface at zoom 8 around the page's middle.
std::unique_ptr<TYGPaintForm> SurfaceAtZoom8(const std::vector<TElementPlan>& Plans)
{
    std::unique_ptr<TYGPaintForm> form = ShownSurface(Plans);
    form->SetZoom(1050, 1485, kWideClient.width() / 2, kWideClient.height() / 2, 8);
    QCoreApplication::sendPostedEvents();
    return form;
}

void BM_RepaintAtZoom8(benchmark::State& State)
{
    const std::vector<TElementPlan> plans = MixedPage(int(State.range(0)), 1000);
    std::unique_ptr<TYGPaintForm> form = SurfaceAtZoom8(plans);
    for (auto _ : State) {
        form->viewport()->repaint();
        QCoreApplication::sendPostedEvents();
    }
    State.counters["zoom"] = form->ZoomFactor;
}

void BM_RepaintAtZoom8_Bare(benchmark::State& State)
{
    const std::vector<TElementPlan> plans = MixedPage(int(State.range(0)), 1000);
    TBareView view;
    {
        std::unique_ptr<TYGPaintForm> form = SurfaceAtZoom8(plans);
        view = BareView(plans, form->CreateScreenWorld(), kWideClient);
    }
    TBareWidget bare;
    bare.View = &view;
    bare.resize(kWideClient);
    ShowExposed(bare);
    for (auto _ : State)
        bare.repaint();
    State.counters["in_view"] =
        double(view.Rects.size() + view.Lines.size() + view.Polys.size() + view.Texts.size());
}

}  // namespace

BENCHMARK(BM_WheelZoomRepaint)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelZoomRepaint_Bare)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAtZoom8)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintAtZoom8_Bare)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfacePaint)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfacePaint_Bare)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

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
    const int rc = RunQuarvoBenchmarks(argc, argv);
    FreeGraphicPalettes();
    return rc;
}
