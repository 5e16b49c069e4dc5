/*
 * Shows the web tile layer over the area selected in the map and turns that area into one raster
 * layer in the map view's own system. MapPreview_UpdateSources has to run first, since Execute
 * gives up without the tile layer created there. Execute fixes area and pixel size before its task
 * starts; the task warps the tiles in memory and leaves the result in FPending, from where the
 * completion handler moves it into the preview. Saving finds the snapshot there by SnapshotName
 * and uses the extent kept in FWorkExtent.
 */
#include "gis/maps/TYClass_RUZA_OSMImage.h"

#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"

#include <gdal_priv.h>
#include <gdal_utils.h>

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RUZA_OSMImage)
QUARVO_ITEMS_IMPL(TYClass_RUZA_OSMImage)

namespace {

// The rectangle in the system of ToCode (unchanged for equal systems or a
// missing code); none when it cannot be transformed.
std::optional<QRectF> OsmRectIn(const QRectF& Rect, int FromCode, int ToCode)
{
    if (FromCode == 0 || ToCode == 0 || TGisCrsRegistry::SameSystem(FromCode, ToCode)) return Rect;
    OGRCoordinateTransformation* t = TGisCrsRegistry::Instance().Transformation(FromCode, ToCode);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // After normalizing, top() is the smaller y. On a map, where y grows upward, that is the
    // southern edge, which TransformBounds expects as its minimum.
    const QRectF r = Rect.normalized();
    // The 21 extra points per edge matter because a straight edge can become a curve in the other
    // system; the corners alone could then give too small a box.
    if (!t || !t->TransformBounds(r.left(), r.top(), r.right(), r.bottom(), &x0, &y0, &x1, &y1, 21))
        return std::nullopt;
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
}

}  // namespace

void TYClass_RUZA_OSMImage::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_OSMImage::DoneRuntime()
{
    inherited::DoneRuntime();
    // Drops a snapshot the task has stored but the completion handler has not fetched.
    FPending.reset();
}

QString TYClass_RUZA_OSMImage::GetUserClassName() const
{
    return GetResString(10318);
}

TGisRasterLayer* TYClass_RUZA_OSMImage::Snapshot() const
{
    // The cast yields null for a null pointer and for a layer of another type, so callers need one
    // test only.
    return dynamic_cast<TGisRasterLayer*>(PreviewLayer(SnapshotName));
}

void TYClass_RUZA_OSMImage::MapPreview_UpdateSources()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview) return;
    // The tile layer is created once and kept, so a service configuration has to be set before the
    // first successful call. If opening fails the pointer stays null and the next call tries
    // again.
    if (!FTileLayer) {
        if (FServiceConfig.isEmpty()) {
            FTileLayer = PreviewAddOSMLayer();
        } else {
            EnsureGisKernel();
            const QByteArray xml = FServiceConfig.toUtf8();
            // The XML text itself serves as the dataset name. Naming the WMS driver keeps GDAL
            // from offering the text to its other drivers; the list has to end with a null.
            const char* const drivers[] = {"WMS", nullptr};
            TGisErrorScope scope;
            GDALDatasetUniquePtr dataset(GDALDataset::Open(xml.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY,
                                                           drivers, nullptr, nullptr));
            if (dataset)
                FTileLayer = static_cast<TGisRasterLayer*>(PreviewAddLayer(
                    std::make_unique<TGisRasterLayer>(std::move(dataset), QStringLiteral("OSM"))));
        }
    }
    // The selection is in the map view's system, which may differ from the preview's. Without a
    // view, or when the transformation fails, the preview keeps its extent.
    if (IGisMapViewer* view = FParentMap ? FParentMap->GISView() : nullptr)
        if (const std::optional<QRectF> rect =
                OsmRectIn(FParentMap->MouseSelMapRect(), view->Viewport().EPSG(), preview->Viewport().EPSG()))
            PreviewSetExtent(*rect);
    preview->InvalidateMap();
    FireUpdateUIControls();
}

void TYClass_RUZA_OSMImage::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    IGisMapViewer* view = FParentMap ? FParentMap->GISView() : nullptr;
    if (!preview || !view || !FTileLayer || TaskActive() || !CanExecute()) return;
    // The old snapshot goes before the new run, so a failed or cancelled run does not leave an
    // outdated picture that could still be saved.
    PreviewRemoveLayer(SnapshotName);
    const int viewCode = view->Viewport().EPSG();
    const int width = 2 * std::max(1, view->GetGISClientRect().width());
    // The area in the preview's system, then in the map view's: the
    // snapshot is taken in the view's own system.
    const std::optional<QRectF> extent =
        OsmRectIn(preview->Viewport().VisibleExtent(), preview->Viewport().EPSG(), viewCode);
    // Also protects the ratio below from a division by zero.
    if (!extent || extent->width() <= 0 || extent->height() <= 0) return;
    FWorkExtent = *extent;
    const double ratio = FWorkExtent.height() / FWorkExtent.width();
    // The height follows the extent's shape: a view 400 pixels wide gives a width of 800, and an
    // extent of 2000 by 1000 then gives 800 * 0.5 = 400 rows.
    const int height = std::max(1, int(std::lround(width * ratio)));
    if (!BeginRun()) return;
    SetFinishedMessage(QString());
    // The task opens the service anew: a GDAL dataset is used by one
    // thread at a time.
    const QByteArray source = QByteArray(FTileLayer->Dataset()->GetDescription());
    const QRectF area = FWorkExtent;
    // The task works on copies of these values. FPending is the one member it writes, and the
    // completion handler takes it from there.
    const bool started = StartTask(
        [this, source, area, width, height, viewCode](TTaskState& State) {
            const char* const drivers[] = {"WMS", nullptr};
            GDALDatasetUniquePtr tiles(GDALDataset::Open(
                source.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr));
            if (!tiles) return false;
            const QByteArray srs = QStringLiteral("EPSG:%1").arg(viewCode).toUtf8();
            // 17 digits carry a double through text without loss, so the warped area equals
            // FWorkExtent. The order is smallest x, smallest y, largest x, largest y.
            const QByteArray te[4] = {
                QByteArray::number(area.left(), 'g', 17), QByteArray::number(area.top(), 'g', 17),
                QByteArray::number(area.right(), 'g', 17), QByteArray::number(area.bottom(), 'g', 17)};
            const QByteArray w = QByteArray::number(width), h = QByteArray::number(height);
            // The pointers refer to the byte arrays above, which must live until
            // GDALWarpAppOptionsNew has read them.
            const char* args[] = {"-of",
                                  "MEM",
                                  "-t_srs",
                                  srs.constData(),
                                  "-te",
                                  te[0].constData(),
                                  te[1].constData(),
                                  te[2].constData(),
                                  te[3].constData(),
                                  "-ts",
                                  w.constData(),
                                  h.constData(),
                                  "-r",
                                  "bilinear",
                                  nullptr};
            GDALWarpAppOptions* options = GDALWarpAppOptionsNew(const_cast<char**>(args), nullptr);
            GDALWarpAppOptionsSetProgress(options, &GDALProgress, &State);
            int usageError = 0;
            GDALDatasetH handles[] = {GDALDataset::ToHandle(tiles.get())};
            TGisErrorScope scope;
            GDALDatasetH out = GDALWarp("", nullptr, 1, handles, options, &usageError);
            // Freed before the result is tested, so the failure path needs no release of its own.
            GDALWarpAppOptionsFree(options);
            // A failed import leaves no snapshot.
            if (!out || scope.HasFailure()) {
                if (out) GDALClose(out);
                return false;
            }
            auto snapshot = std::make_unique<TGisRasterLayer>(
                GDALDatasetUniquePtr(GDALDataset::FromHandle(out)), SnapshotName);
            snapshot->SetEPSG(viewCode);
            FPending = std::move(snapshot);
            // When cancelled after the warp, FPending is already filled; the completion handler
            // still moves it out and drops it.
            return !State.IsCancelled();
        },
        [this](bool Cancelled, const QString& Error) {
            EndRun();
            std::unique_ptr<TGisRasterLayer> snapshot = std::move(FPending);
            if (!Cancelled && Error.isEmpty() && snapshot) PreviewAddLayer(std::move(snapshot));
            SetFinishedMessage(Error);
            if (IGisMapViewer* shown = PreviewGIS()) {
                // A visible width of 2000 becomes 2000 / 0.8 = 2500, beginning 2000 / 1.6 = 1250
                // left of the centre, so the centre stays where it was.
                const QRectF visible = shown->Viewport().VisibleExtent();
                const QPointF centre = visible.center();
                // Zoomed out a little (times 0.8) to show the snapshot's edges.
                PreviewSetExtent(QRectF(centre.x() - visible.width() / 1.6,
                                        centre.y() - visible.height() / 1.6, visible.width() / 0.8,
                                        visible.height() / 0.8));
            }
            FireDone();
        });
    // Without a started task the run opened by BeginRun is closed here; otherwise the completion
    // handler does it.
    if (!started) EndRun();
}

bool TYClass_RUZA_OSMImage::CanSaveData()
{
    return Snapshot() != nullptr;
}

void TYClass_RUZA_OSMImage::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(10318);
}

void TYClass_RUZA_OSMImage::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    AList.push_back(std::make_unique<TFileSuggestion>(QStringLiteral("Background"), GetResString(4908)));
}

void TYClass_RUZA_OSMImage::SaveData(int AResultIndex, const QString& AFileName)
{
    Q_UNUSED(AResultIndex);
    SavePreviewPixelLayer(AFileName, SnapshotName, FWorkExtent);
}
