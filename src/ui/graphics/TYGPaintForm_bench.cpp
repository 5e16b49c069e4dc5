// The cost of one full paint of the editing surface: a 1000 x 800 client
// showing an A4 page of N filled rectangles and N texts at zoom 1, painted
// into an image through the widget's own paint event (white ground, the
// visible world narrowed to the area, every element guarded, the selection
// and the page frame, the message posted and delivered), against a bare
// loop drawing the same elements with the same options and world through
// the same device context into an image of the same size (world, options
// and image made outside the timed part). The argument is N: 250, 1000 and
// 4000, which shows whether the cost is linear. Pairs BM_<Work> /
// BM_<Work>_Bare with the same arguments.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/basic/elements/TYClass_DrawRectangle.h"
#include "graphics/basic/elements/TYClass_DrawText.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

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

// A surface of the client size bound to a document of N of each.
std::unique_ptr<TYGPaintForm> MakeSurface(int N)
{
    auto form = std::make_unique<TYGPaintForm>();
    form->resize(kClient + QSize(40, 40));
    const QSize extra = form->size() - form->viewport()->size();
    form->resize(kClient + extra);
    TQuarvoStream stream;
    MakeDocument(N)->SaveQuarvoClassToStream(stream);
    form->LoadGraphFromStream(stream.Bytes(), QStringLiteral("bench.YGF"));
    QCoreApplication::sendPostedEvents();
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

}  // namespace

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
