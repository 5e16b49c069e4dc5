/*
 * Builds small maps that hold one vector layer of known points. HundredPoints makes the kernel
 * layer, MakeMapWithLayer parks it in the test layer's Source, and LoadLayerContent passes it on
 * to the layer and then to the viewer. The map reaches its layer collection through child slot 1,
 * which InitProperties fills and both RUZA_Layers and DoneRuntime rely on. RegisterMapClasses
 * gathers the class registrations these objects draw on.
 */
#include "gis/maps/MapsTestFixture.h"

#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_YLGraphicWebConfig.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/section/TYClass_SectionPoints.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"

QUARVO_CLASS_IMPL(MapsTest::TTestMap)
QUARVO_CLASS_IMPL(MapsTest::TTestVectorLayer)

namespace MapsTest {

// The window is square like its extent, so 200 map units over 400 pixels give 0.5 units per pixel
// on both axes. The points of HundredPoints span 500000 to 500090 in x and keep at least 50 units
// of margin on each side.
TViewer::TViewer()
    : FViewport(QSize(400, 400), QRectF(QPointF(499950, 5699950), QPointF(500150, 5700150)), 25832)
{
}

void TTestMap::InitProperties()
{
    inherited::InitProperties();
    // The slot number has to match the GetChild(1) in RUZA_Layers.
    InitQuarvoClass<TYClass_RUZA_Layers>(1);
}

void TTestMap::DoneRuntime()
{
    // The layers go with the map; the viewer must not outlive their links.
    if (TYClass_RUZA_Layers* layers = RUZA_Layers())
        for (int i = 0; i < layers->Count(); ++i)
            if (TYClass_RUZA_LayerElementar* layer = layers->Layer(i)) layer->FreeKitLayer();
    // Runs last because the loop above still reaches the layers through child 1.
    inherited::DoneRuntime();
}

TYClass_RUZA_Layers* TTestMap::RUZA_Layers() const
{
    return QuarvoCast<TYClass_RUZA_Layers>(GetChild(1));
}

// The load mode makes no difference here. Source is handed over by move, so a later call that
// finds it empty only raises Loads and reports the layer as loaded.
void TTestVectorLayer::LoadLayerContent(TEGIS_LoadMode ALoadMode)
{
    Q_UNUSED(ALoadMode);
    ++Loads;
    if (Source) {
        SetTatukLayer(std::move(Source));
        AddToViewer();
    }
    LayerLoaded(this);
}

namespace {

// The classes of the graphics that the map's stored parts hold: the web
// cache configuration of the settings, the section lines a cross-section
// layer keeps.
void RegisterWebCacheConfig()
{
    EnsureQuarvoTableClass<TYClass_WebCacheConfig>();
    EnsureQuarvoTableClass<TYClass_SectionPoint>();
    EnsureQuarvoTableClass<TYClass_SectionPoints>();
}

}  // namespace

void RegisterMapClasses()
{
    // All in the core group, which the class checks register again.
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoGisClassRegistration();
    // The query layer holds its object query.
    AddQuarvoTablesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoClassRegistration(qcg_Core, &RegisterWebCacheConfig);
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
    // The map layouts' parts: fonts, lines, fills, the site plans' frames and
    // the portal's condition links.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsBasicClasses);
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsElementClasses);
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsStandardElementClasses);
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsLogsClasses);
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGraphicsLogsSitePlanClasses);
    // Comes after every Add call, so that the whole list is in place by then.
    RegisterQuarvoCoreClasses();
}

std::unique_ptr<TGisVectorLayer> HundredPoints()
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("points"));
    layer->SetEPSG(25832);
    const int id = layer->AddField(QStringLiteral("ID"), OFTInteger);
    const int name = layer->AddField(QStringLiteral("NAME"), OFTString, 20);
    const int kind = layer->AddField(QStringLiteral("KIND"), OFTString, 4);
    // Point n = 37, for example, lies at (500070, 5700030) and gets ID 63, NAME "P37" and KIND
    // "B".
    for (int n = 0; n < 100; ++n) {
        const qint64 uid = layer->AddPoint(500000 + 10 * (n % 10), 5700000 + 10 * (n / 10));
        OGRFeature* feature = layer->Feature(uid);
        feature->SetField(id, 100 - n);
        feature->SetField(name, QStringLiteral("P%1").arg(n).toUtf8().constData());
        feature->SetField(kind, n % 2 == 0 ? "A" : "B");
    }
    return layer;
}

TMapWithLayer MakeMapWithLayer(std::unique_ptr<TGisVectorLayer> Source)
{
    TMapWithLayer result;
    result.Map = TY_Quarvo::CreateRoot<TTestMap>();
    // GISView() returns null until this is set, so the viewer is in place before the layer is
    // created and built.
    result.Map->Viewer = std::make_unique<TViewer>();
    result.Map->Settings = TY_Quarvo::CreateRoot<TYClass_RUZA_Behavior>();
    result.Layer = result.Map->RUZA_Layers()->AddClassToCollection<TTestVectorLayer>();
    result.Layer->LayerBasic()->SetDisplayName(QStringLiteral("Points"));
    result.Layer->LayerBasic()->SetLayerType(lt_SHP);
    // Must precede BuildLayer, since the load takes its kernel layer from Source.
    result.Layer->Source = std::move(Source);
    result.Layer->BuildLayer(UseCompleteLoading);
    // Active and result.Layer are plain pointers that do not keep the layer alive; use them only
    // while the map lives.
    result.Map->Active = result.Layer;
    return result;
}

}  // namespace MapsTest
