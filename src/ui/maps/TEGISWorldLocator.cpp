/*
 * Shows a map extent as a box and cross-hair over the continents, in a mini map that is redrawn in
 * two steps. Prepare must run first: it builds the layers and three empty shapes, whose UIDs
 * LocateExtent later uses to replace their geometry. LocateExtent brings the extent into the
 * locator's system, sets FNeedUpdate and asks for a paint. When that paint ends, MiniMapPainted
 * clears the flag, zooms about FCenterPoint and asks for a second paint. While the flag is set,
 * further requests are dropped.
 */
#include "ui/maps/TEGISWorldLocator.h"

#include "core/TQuarvoStream.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "ui/maps/TGisMapView.h"

#include <QFile>
#include <QUuid>
#include <QVBoxLayout>

#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogr_geometry.h>
#include <ogrsf_frmts.h>

namespace {

// The continents of the resource: the archive's first entry read as GeoJSON
// from GDAL's memory files (nothing written to disk).
std::unique_ptr<TGisVectorLayer> ReadContinents()
{
    QFile file(TEGISWorldLocator::ContinentResource);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    TQuarvoStream stream(file.readAll());
    UnzipStreamInPlace(stream);
    // GDAL's memory files share one namespace in the process, so a fresh UUID keeps two locators
    // from using the same name.
    const QByteArray name =
        "/vsimem/quarvo_continents_" + QUuid::createUuid().toByteArray(QUuid::Id128) + ".geojson";
    const QByteArray& bytes = stream.Bytes();
    // FALSE leaves the bytes with the stream, which must therefore outlive the dataset reading
    // them. Closing the handle below keeps the file available under its name.
    VSILFILE* memory =
        VSIFileFromMemBuffer(name.constData(), reinterpret_cast<GByte*>(const_cast<char*>(bytes.constData())),
                             vsi_l_offset(bytes.size()), FALSE);
    if (!memory) return nullptr;
    VSIFCloseL(memory);
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("Continents"));
    {
        // The inner block closes the dataset before VSIUnlink removes the file beneath it.
        GDALDatasetUniquePtr dataset(GDALDataset::Open(name.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
        OGRLayer* source = dataset && dataset->GetLayerCount() > 0 ? dataset->GetLayer(0) : nullptr;
        if (source)
            for (const OGRFeatureUniquePtr& feature : *source)
                if (const OGRGeometry* geometry = feature->GetGeometryRef()) {
                    std::unique_ptr<OGRFeature> shape = layer->NewFeature();
                    // SetGeometry copies the geometry, so the layer stays valid after the dataset
                    // is closed.
                    shape->SetGeometry(geometry);
                    layer->AddFeature(std::move(shape));
                }
    }
    VSIUnlink(name.constData());
    if (layer->FeatureCount() == 0) return nullptr;
    return layer;
}

std::unique_ptr<OGRGeometry> Rectangle(const QRectF& R)
{
    // In a QRectF top is the smaller y, here the southern edge. closeRings repeats the first
    // corner, giving five points, and addRingDirectly takes ownership of the released ring.
    auto ring = std::make_unique<OGRLinearRing>();
    ring->addPoint(R.left(), R.top());
    ring->addPoint(R.right(), R.top());
    ring->addPoint(R.right(), R.bottom());
    ring->addPoint(R.left(), R.bottom());
    ring->closeRings();
    auto polygon = std::make_unique<OGRPolygon>();
    polygon->addRingDirectly(ring.release());
    return polygon;
}

std::unique_ptr<OGRGeometry> Line(QPointF A, QPointF B)
{
    auto line = std::make_unique<OGRLineString>();
    line->addPoint(A.x(), A.y());
    line->addPoint(B.x(), B.y());
    return line;
}

}  // namespace

TEGISWorldLocator::TEGISWorldLocator(QWidget* Owner) : QWidget(Owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FMiniMap = new TGisMapView(this);
    FMiniMap->setObjectName(QStringLiteral("FMiniMap"));
    layout->addWidget(FMiniMap);
    connect(FMiniMap, &TGisMapView::updateFinished, this, &TEGISWorldLocator::MiniMapPainted);
}

// Members are destroyed before the QWidget base deletes its child view, so without this the view
// would briefly outlive its layers.
TEGISWorldLocator::~TEGISWorldLocator()
{
    // The view's stack points at the layers: emptied before they go.
    if (FMiniMap) FMiniMap->Layers().Clear();
}

void TEGISWorldLocator::Prepare()
{
    // The paint layer marks the work as done. The world layer cannot, as it stays null when the
    // continents do not read, and the locator then works without them.
    if (FPaintLayer) return;
    FMiniMap->SetEPSG(LocatorEPSG);
    FMiniMap->Lock();
    FWorldLayer = ReadContinents();
    if (FWorldLayer) {
        FWorldLayer->SetEPSG(LocatorEPSG);
        // Transparency 50: the land half covers the background.
        TGisLayerStyle style = TGisLayerStyle::Parse(QStringLiteral(
            "Area.Color=128:128:128:128\nArea.OutlineColor=96:96:96:128\nArea.OutlineWidth=1"));
        FMiniMap->Layers().Add(FWorldLayer.get(), style, QStringLiteral("World"));
    }
    FPaintLayer = std::make_unique<TGisVectorLayer>(QStringLiteral("WorldLocatorPaint"));
    FPaintLayer->SetEPSG(LocatorEPSG);
    const TGisLayerStyle paint = TGisLayerStyle::Parse(
        QStringLiteral("Area.Pattern=Clear\nArea.OutlineColor=128:0:0\nArea.OutlineWidth=1\n"
                       "Line.Color=128:0:0\nLine.Width=1"));
    FMiniMap->Layers().Add(FPaintLayer.get(), paint, QStringLiteral("Extent"));
    auto add = [this](std::unique_ptr<OGRGeometry> Geometry) {
        std::unique_ptr<OGRFeature> feature = FPaintLayer->NewFeature();
        feature->SetGeometryDirectly(Geometry.release());
        return FPaintLayer->AddFeature(std::move(feature));
    };
    // The shapes start empty and are never added again, which keeps the paint layer at three
    // features however often an extent is located.
    FExtentShp = add(std::make_unique<OGRPolygon>());
    FLine1 = add(std::make_unique<OGRLineString>());
    FLine2 = add(std::make_unique<OGRLineString>());
    FMiniMap->Unlock();
    FMiniMap->FullExtentZoom();
}

void TEGISWorldLocator::LocateExtent(const QRectF& AExtent, int AEPSGCode)
{
    if (FNeedUpdate || !FPaintLayer) return;
    QRectF extent = AExtent.normalized();
    if (AEPSGCode != 0 && !TGisCrsRegistry::SameSystem(AEPSGCode, LocatorEPSG)) {
        OGRCoordinateTransformation* transformation =
            TGisCrsRegistry::Instance().Transformation(AEPSGCode, LocatorEPSG);
        double left = 0, bottom = 0, right = 0, top = 0;
        // Straight edges can become curved in the other system, so 21 extra points per edge are
        // transformed to find the true bounds. On failure nothing has changed yet and the flag is
        // still clear, so the next request is taken.
        if (!transformation ||
            !transformation->TransformBounds(extent.left(), extent.top(), extent.right(), extent.bottom(),
                                             &left, &bottom, &right, &top, 21))
            return;
        extent = QRectF(QPointF(left, bottom), QPointF(right, top)).normalized();
    }
    FPaintLayer->SetGeometry(FExtentShp, Rectangle(extent));
    // For x from -50 to -40 and y from -10 to 0 the centre is (-45, -5).
    FCenterPoint = QPointF(extent.left() + extent.width() / 2, extent.top() + extent.height() / 2);
    // The cross-hair spans the continents' extent, or the whole globe in degrees when there is
    // none.
    const QRectF world = FWorldLayer && FWorldLayer->Extent() ? *FWorldLayer->Extent()
                                                              : QRectF(QPointF(-180, -90), QPointF(180, 90));
    FPaintLayer->SetGeometry(
        FLine1, Line(QPointF(FCenterPoint.x(), world.top()), QPointF(FCenterPoint.x(), world.bottom())));
    FPaintLayer->SetGeometry(
        FLine2, Line(QPointF(world.left(), FCenterPoint.y()), QPointF(world.right(), FCenterPoint.y())));
    FMiniMap->Layers().Invalidate(FPaintLayer.get());
    // Set before the paint is requested, so that the handler finds it when the paint ends.
    FNeedUpdate = true;
    FMiniMap->InvalidateMap();
}

void TEGISWorldLocator::MiniMapPainted()
{
    // Every finished paint arrives here, including the one requested below. Clearing the flag
    // first makes that one return at once instead of repainting forever.
    if (!FNeedUpdate) return;
    FNeedUpdate = false;
    const QRectF world = FWorldLayer && FWorldLayer->Extent() ? *FWorldLayer->Extent()
                                                              : QRectF(QPointF(-180, -90), QPointF(180, 90));
    TGisViewport& viewport = FMiniMap->Viewport();
    // The order matters: SetExtent gives the resolution of the whole world, which is then halved,
    // for example from 1.8 to 0.9 degrees per pixel. Starting from the world each time keeps the
    // zoom from adding up over requests. The centre comes last, since SetExtent moves it too.
    viewport.SetExtent(world);
    viewport.SetResolution(viewport.Resolution() / LocatedZoom);
    viewport.SetCenter(FCenterPoint);
    FMiniMap->InvalidateMap();
}
