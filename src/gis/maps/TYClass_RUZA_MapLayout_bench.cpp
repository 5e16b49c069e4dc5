// A map of N points on an A4 page at 300 dpi:
// - BM_MapLayoutDraw/N: the map document drawn with its layout's map
//   information (display extent, rotation, the legend rebuilt from the drawn
//   layers) into the element's part of a page image, then the scale bar's
//   and the legend's sizes as the layout computes them;
// - BM_MapLayoutDraw_Bare/N: the same layer stack rendered by the canvas's
//   renderer alone into the same image through a viewport of the same
//   extent, and a bare painter drawing five bar rectangles, the legend's
//   box and its texts.
// Items are points.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisMapRenderer.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TQuarvoRUZAMapInfo.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

#include <map>
#include <memory>

namespace {

// A vector layer built from the kernel layer handed to it.
class TBenchPointLayer : public TYClass_RUZA_LayerElementarVector {
    QUARVO_CLASS(TBenchPointLayer, TYClass_RUZA_LayerElementarVector)
public:
    // The kernel layer goes to SetTatukLayer before AddToViewer is called, so the viewer finds a
    // layer to add. Without a Source both steps are skipped, and LayerLoaded still reports the
    // load as finished.
    void LoadLayerContent(TEGIS_LoadMode) override
    {
        if (Source) {
            SetTatukLayer(std::move(Source));
            AddToViewer();
        }
        LayerLoaded(this);
    }
    // Holds the points between TMapLayoutFixture::Page(), which fills it, and the load, which
    // moves it on.
    std::unique_ptr<TGisVectorLayer> Source;
};
QUARVO_CLASS_IMPL(TBenchPointLayer)

class TBenchMapDocument : public IADCGraphicDocumentItem {
public:
    QString ADC_TYPE() const override { return QStringLiteral("YGM"); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    bool IsRUZAMap() const override { return true; }
    TADC_RUZAMapInfo* RUZAMapInfo() const override { return Info.get(); }
    // Null until Page() creates it; RUZAMapInfo() hands out a plain pointer and the document keeps
    // the ownership.
    std::unique_ptr<TQuarvoRUZAMapInfo> Info;
};

// Page units are tenths of a millimetre, 254 to the inch, so units / 254.0 * kDpi gives pixels.
// The int casts cut off the fraction: 150 units become 177 pixels, 1800 become 2125 and 1200
// become 1417.
constexpr int kDpi = 300;
// The map's part of the page: 1800 x 1200 page units.
const QRect kMapRect(int(150 / 254.0 * kDpi), int(150 / 254.0 * kDpi), int(1800 / 254.0 * kDpi),
                     int(1200 / 254.0 * kDpi));

// Lays the points out row by row on a grid with side columns. For 10000 points side is 100, which
// puts them 20 m apart in x and 15 m in y. A count that is no square number runs on into further
// rows: with 10 points side is 3, and the last one starts a fourth row.
std::unique_ptr<TGisVectorLayer> BenchPoints(int Count)
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("wells"));
    layer->SetEPSG(25832);
    const int side = std::max(1, int(std::sqrt(double(Count))));
    for (int n = 0; n < Count; ++n)
        layer->AddPoint(500000 + 2000.0 * (n % side) / side, 5700000 + 1500.0 * (n / side) / side);
    return layer;
}

struct TMapLayoutFixture {
    TMapLayoutFixture()
    {
        static int argc = 1;
        static char name[] = "bench";
        static char* argv[] = {name, nullptr};
        // The application object is left alive until the process ends. QGuiApplication refers to
        // argc and argv for its whole life, which is why they are static.
        if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsBasicClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsElementClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsStandardElementClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsLogsClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsLogsSitePlanClasses);
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
    }
    // The map information is built on a plain pointer to Layout. Members are destroyed in reverse
    // order, so Document and its Info go before the layout they point to.
    struct TPage {
        QuarvoPtr<TYClass_RUZA_Map> Map;
        QuarvoPtr<TYClass_RUZA_MapLayout> Layout;
        TBenchMapDocument Document;
    };
    // Builds the page for a point count once and returns the stored one afterwards, so both
    // benchmarks work on the same map. Map doubles as the mark of a built page. The reference
    // stays valid when further counts are added, because std::map does not move its elements.
    TPage& Page(int Count)
    {
        TPage& page = Pages[Count];
        if (page.Map) return page;
        page.Layout = TY_Quarvo::CreateRoot<TYClass_RUZA_MapLayout>();
        page.Layout->Legend()->SetDrawLegend(true);
        page.Layout->ScaleBar()->SetDrawScaleBar(true);
        page.Layout->NorthArrow()->SetAngle(30);
        page.Document.Info = std::make_unique<TQuarvoRUZAMapInfo>(page.Layout.get());
        // The rectangle is given as left, top, right and bottom in page units: 1950 - 150 = 1800
        // wide and 1350 - 150 = 1200 high, the area kMapRect covers in pixels.
        page.Document.Info->RecalcMapLayoutRect({150, 150, 1950, 1350});
        page.Map = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
        auto* layer = page.Map->RUZA_Layers()->AddClassToCollection<TBenchPointLayer>();
        layer->LayerBasic()->SetDisplayName(QStringLiteral("Wells"));
        layer->LayerBasic()->SetLayerType(lt_SHP);
        layer->LayerBasic()->SetLayerConfigString(QStringLiteral("Legend=Observation well\n"));
        // The points have to be in place before PrepareForDocumentItem, since a load that finds no
        // Source adds nothing to the viewer.
        layer->Source = BenchPoints(Count);
        page.Map->PrepareForDocumentItem(page.Document);
        return page;
    }
    std::map<int, TPage> Pages;
};

// The fixture is created at the first call, inside a running benchmark, and not during static
// initialisation.
TMapLayoutFixture& Fixture()
{
    static TMapLayoutFixture fixture;
    return fixture;
}

// At 300 dpi the page is 2480 x 3507 pixels. The fill is needed because a new QImage has undefined
// contents.
QImage PageImage()
{
    QImage image(int(2100 / 254.0 * kDpi), int(2970 / 254.0 * kDpi), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void BM_MapLayoutDraw(benchmark::State& State)
{
    // Building the page and the image comes before the loop and therefore stays out of the
    // measured time.
    TMapLayoutFixture::TPage& page = Fixture().Page(int(State.range(0)));
    QImage image = PageImage();
    TQuarvoRUZAMapInfo& info = *page.Document.Info;
    info.UseScreenBuffer = false;
    for (auto _ : State) {
        // The painter is created before the device context that uses it and so outlives it in each
        // pass. Its setup and end are part of the measured time here and in the bare variant.
        QPainter painter(&image);
        TQuarvoPainterDC dc(painter, YLDT_Printer, true);
        // QRect::right() is left + width - 1, while TIntRect takes the edge behind the last pixel,
        // hence the + 1: 177 + 2125 gives 2302.
        TIntRect destination{kMapRect.left(), kMapRect.top(), kMapRect.right() + 1, kMapRect.bottom() + 1};
        page.Map->DrawQuarvoClass(dc, kDpi, destination, destination, &info);
        const TGisExtent e = info.DisplayExtent();
        benchmark::DoNotOptimize(
            page.Layout->ScaleBar()->CalculateBar(info.GetScalebarWidth(), 1800, e.XMax - e.XMin));
        benchmark::DoNotOptimize(page.Layout->Legend()->CurrentLegend()->GetLegendPicture(0, 0));
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

void BM_MapLayoutDraw_Bare(benchmark::State& State)
{
    TMapLayoutFixture::TPage& page = Fixture().Page(int(State.range(0)));
    QImage image = PageImage();
    IGisMapViewer& viewer = *page.Map->GetGISView();
    const TGisExtent e = page.Document.Info->DisplayExtent();
    TGisMapRenderer renderer;
    for (auto _ : State) {
        QPainter painter(&image);
        // The system 25832 is the one BenchPoints gives its layer, and the extent is the one the
        // map information reports. The smaller y goes in as the rectangle's top, which keeps its
        // height positive.
        TGisViewport viewport(kMapRect.size(), QRectF(QPointF(e.XMin, e.YMin), QPointF(e.XMax, e.YMax)),
                              25832, kDpi);
        // The same 30 degrees that Page() sets on the north arrow.
        viewport.SetRotation(30, viewport.Center());
        // The renderer draws from the origin, so the painter is moved to the map's corner and
        // clipped to its size. The restore before the scale bar matters: the bar and legend below
        // use page pixels and would otherwise be shifted by 177 pixels each way and clipped.
        painter.save();
        painter.translate(kMapRect.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), kMapRect.size()));
        renderer.Render(painter, viewport, viewer.Layers());
        painter.restore();
        for (int i = 0; i < 5; ++i)
            painter.fillRect(QRect(300 + 50 * i, 1500, 50, 24), i % 2 ? Qt::white : Qt::black);
        painter.drawRect(QRect(1600, 200, 580, 300));
        painter.drawText(QPoint(1620, 260), QStringLiteral("Wells"));
        painter.drawText(QPoint(1700, 360), QStringLiteral("Observation well"));
        painter.drawText(QPoint(420, 1560), QStringLiteral("500 m"));
    }
    // Counts points, not passes, so the reported rate is points per second and can be compared
    // with the other benchmark's.
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

BENCHMARK(BM_MapLayoutDraw)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapLayoutDraw_Bare)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
