/*
 * Grid values are first rounded to multiples of a tolerance in a memory copy, then traced into
 * polygons by GDAL and, on request, joined into one shape per value by GEOS. The class wraps these
 * free functions for the preview: Execute copies the settings, parks an empty layer in FPending
 * and starts a task that fills it through a plain pointer. The task's finishing callback moves the
 * layer into the preview with a style, or drops it on cancel or error. Saving and display settings
 * then look the result up in the preview by its layer name.
 */
#include "gis/maps/TYClass_RUZA_Polygonizer.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisLayerStyle.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/TYClass_RUZA_GridGenerators.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"

#include <QFileInfo>

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <map>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_RUZA_Polygonizer)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Polygonizer)

GDALDatasetH QuarvoQuantiseGrid(GDALDatasetH ADataset, double ATolerance)
{
    EnsureGisKernel();
    auto* source = GDALDataset::FromHandle(ADataset);
    const int columns = source->GetRasterXSize(), rows = source->GetRasterYSize();
    GDALRasterBand* band = source->GetRasterBand(1);
    if (!band || columns <= 0 || rows <= 0) return nullptr;
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDataset* out = memory->Create("", columns, rows, 1, GDT_Float64, nullptr);
    if (!out) return nullptr;
    double gt[6];
    // The polygonizer computes its vertices from this transformation; without it the shapes would
    // come out in pixel and line numbers instead of map coordinates.
    if (source->GetGeoTransform(gt) == CE_None) out->SetGeoTransform(gt);
    if (const OGRSpatialReference* srs = source->GetSpatialRef()) out->SetSpatialRef(srs);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    GDALRasterBand* target = out->GetRasterBand(1);
    // The copy's mask band is derived from this value, so QuarvoPolygonizeGrid can leave out empty
    // cells only if it is carried over.
    if (hasNoData) target->SetNoDataValue(noData);
    std::vector<double> line(static_cast<size_t>(columns));
    for (int r = 0; r < rows; ++r) {
        if (band->RasterIO(GF_Read, 0, r, columns, 1, line.data(), columns, 1, GDT_Float64, 0, 0, nullptr) !=
            CE_None) {
            GDALClose(out);
            return nullptr;
        }
        for (double& v : line) {
            // NaN never equals itself, hence the second test for a NaN no-data value. Rounding
            // must skip these cells: with a tolerance of 2, -9999 would become -10000 and no
            // longer match the mask.
            if (hasNoData && (v == noData || (std::isnan(v) && std::isnan(noData)))) continue;
            // nearbyint sends ties to the even neighbour in the default rounding mode: with a
            // tolerance of 2, 5 gives 2.5, then 2, then 4, while 7 gives 3.5, then 4, then 8.
            // Infinities and NaN pass unchanged.
            if (std::isfinite(v)) v = std::nearbyint(v / ATolerance) * ATolerance;
        }
        if (target->RasterIO(GF_Write, 0, r, columns, 1, line.data(), columns, 1, GDT_Float64, 0, 0,
                             nullptr) != CE_None) {
            GDALClose(out);
            return nullptr;
        }
    }
    // The caller owns the returned dataset and must close it.
    return GDALDataset::ToHandle(out);
}

void QuarvoDissolveByValue(TGisVectorLayer& ALayer, int AField)
{
    GEOSContextHandle_t context = GisGeosContext();
    // The map sorts by value, so this list keeps the order of first appearance: shapes valued 8,
    // 4, 8 yield 8, then 4.
    std::vector<double> order;
    std::map<double, std::vector<GEOSGeometry*>> parts;
    // Taken before any change, so the deletion below touches only the original features, including
    // those skipped for lack of a geometry.
    std::vector<qint64> uids = ALayer.UIDs();
    for (qint64 uid : uids) {
        OGRFeature* feature = ALayer.Feature(uid);
        const OGRGeometry* g = feature ? feature->GetGeometryRef() : nullptr;
        if (!g) continue;
        std::optional<TGisGeometry> geometry = TGisGeometry::FromOGR(*g);
        if (!geometry || geometry->IsNull()) continue;
        const double value = feature->GetFieldAsDouble(AField);
        auto [it, added] = parts.try_emplace(value);
        if (added) order.push_back(value);
        // The wrapper goes out of scope with this pass, so the group needs a geometry of its own.
        it->second.push_back(GEOSGeom_clone_r(context, geometry->Handle()));
    }
    std::vector<std::unique_ptr<OGRFeature>> joined;
    for (double value : order) {
        std::vector<GEOSGeometry*>& list = parts[value];
        // The collection takes ownership of the clones in the list; destroying it below frees them
        // too, and they must not be freed again. The union is a separate geometry and survives
        // that.
        GEOSGeometry* collection =
            GEOSGeom_createCollection_r(context, GEOS_GEOMETRYCOLLECTION, list.data(), unsigned(list.size()));
        TGisGeosPtr unionAll(GEOSUnaryUnion_r(context, collection));
        GEOSGeom_destroy_r(context, collection);
        if (!unionAll) continue;
        std::unique_ptr<OGRGeometry> ogr = TGisGeometry(std::move(unionAll)).ToOGR();
        if (!ogr) continue;
        std::unique_ptr<OGRFeature> feature = ALayer.NewFeature();
        feature->SetGeometryDirectly(ogr.release());
        // Only the geometry and this field are carried over; a joined shape stands for several
        // features, whose other attributes are not merged.
        feature->SetField(AField, value);
        joined.push_back(std::move(feature));
    }
    for (qint64 uid : uids)
        ALayer.DeleteFeature(uid);
    ALayer.Pack();
    for (std::unique_ptr<OGRFeature>& feature : joined)
        ALayer.AddFeature(std::move(feature));
}

// ALayer is written only after tracing has succeeded, so a failed or cancelled call leaves it as
// it was. AProgress follows the tracing alone, not the quantising before it or the dissolving
// after it.
bool QuarvoPolygonizeGrid(GDALDatasetH ADataset, const TQuarvoPolygonizeOptions& AOptions,
                          TGisVectorLayer& ALayer, int AField, GDALProgressFunc AProgress, void* AArg,
                          QString* AError)
{
    EnsureGisKernel();
    // Has to exist before the GDAL calls below, because fail builds the error text from what it
    // collected.
    TGisErrorScope scope;
    const auto fail = [&] {
        if (AError) *AError = scope.Texts().join(QLatin1Char('\n'));
        return false;
    };
    GDALDatasetUniquePtr quantised(GDALDataset::FromHandle(QuarvoQuantiseGrid(ADataset, AOptions.Tolerance)));
    if (!quantised) return fail();
    GDALRasterBand* band = quantised->GetRasterBand(1);
    int hasNoData = 0;
    band->GetNoDataValue(&hasNoData);
    // A null mask makes GDAL trace every cell, so with IgnoreNoData off the empty cells become
    // polygons carrying the no-data value.
    GDALRasterBandH mask =
        AOptions.IgnoreNoData && hasNoData ? GDALRasterBand::ToHandle(band->GetMaskBand()) : nullptr;
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
    GDALDatasetUniquePtr polygons(memory->Create("", 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer* layer = polygons->CreateLayer("polygons", nullptr, wkbPolygon, nullptr);
    OGRFieldDefn value("VALUE", OFTReal);
    layer->CreateField(&value);
    // The 0 is the index of the VALUE field just created. Without options GDAL joins cells only
    // along edges, so equal cells that touch at a corner become separate polygons. A progress
    // function that returns false ends up here as a failure as well.
    if (GDALFPolygonize(GDALRasterBand::ToHandle(band), mask, OGRLayer::ToHandle(layer), 0, nullptr,
                        AProgress, AArg) != CE_None)
        return fail();
    layer->ResetReading();
    for (auto& feature : *layer) {
        std::unique_ptr<OGRFeature> copy = ALayer.NewFeature();
        if (const OGRGeometry* g = feature->GetGeometryRef()) copy->SetGeometry(g);
        copy->SetField(AField, feature->GetFieldAsDouble(0));
        ALayer.AddFeature(std::move(copy));
    }
    // Works on the whole layer, so shapes that were there before the call would be joined too;
    // Execute passes a new, empty one.
    if (!AOptions.SplitShapes) QuarvoDissolveByValue(ALayer, AField);
    return true;
}

void TYClass_RUZA_Polygonizer::InitProperties()
{
    inherited::InitProperties();
    // The numbers tested below are those of the item list in the header; a default is set only for
    // an item reported as created here.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDecimals(2);
    if (created.Created(2)) SetAttributeField(DefaultField);
    if (created.Created(3)) SetTolerance(2);
    if (created.Created(4)) SetIgnoreNoData(true);
    if (created.Created(5)) SetSplitShapes(false);
}

void TYClass_RUZA_Polygonizer::DoneRuntime()
{
    inherited::DoneRuntime();
    // A task writes into this layer through a plain pointer, so it is released last, after the
    // inherited step.
    FPending.reset();
}

QString TYClass_RUZA_Polygonizer::GetUserClassName() const
{
    return GetResString(10262);
}

QString TYClass_RUZA_Polygonizer::FieldName() const
{
    return AttributeField().isEmpty() ? DefaultField : AttributeField();
}

// Null when the preview has no such layer or it is not a vector layer.
TGisVectorLayer* TYClass_RUZA_Polygonizer::Polygons() const
{
    return dynamic_cast<TGisVectorLayer*>(PreviewLayer(PolygonsName));
}

void TYClass_RUZA_Polygonizer::MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer)
{
    // No base step: no parent map, no preview system; the grid brings its own.
    FPixelSource = ALayer ? ALayer->AsPixelLayer() : nullptr;
}

void TYClass_RUZA_Polygonizer::MapPreview_UpdateSources()
{
    if (!PreviewGIS()) return;
    // The grid is copied once; later calls only zoom.
    if (!FPixelCopy && FPixelSource) FPixelCopy = PreviewAddPixelCopy(FPixelSource, InputGridName);
    PreviewFullExtentZoom();
}

// An empty text means nothing stands in the way. Zero is refused because the tolerance is a
// divisor; negative values pass, since Execute takes the absolute value.
void TYClass_RUZA_Polygonizer::CanExecuteHint(QString& AText)
{
    AText.clear();
    if (Running())
        AText = GetResString(10311);
    else if (Tolerance() == 0.0)
        AText = GetResString(11109);
}

void TYClass_RUZA_Polygonizer::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    // BeginRun comes last because it changes state: once it has succeeded, each way out must reach
    // EndRun, here or in the finishing callback.
    if (!preview || TaskActive() || !CanExecute() || !BeginRun()) return;
    SetFinishedMessage(QString());
    // The old result goes first, so after a cancelled or failed run CanSaveData finds nothing to
    // save.
    PreviewRemoveLayer(PolygonsName);
    auto* grid = dynamic_cast<TGisRasterLayer*>(PreviewLayer(InputGridName));
    auto polygons = std::make_unique<TGisVectorLayer>(PolygonsName);
    const QString fieldName = FieldName();
    const int field = polygons->AddField(fieldName, OFTReal, 0, 0);
    if (grid) {
        if (grid->EPSG() != 0)
            polygons->SetEPSG(grid->EPSG());
        else if (grid->Crs())
            polygons->SetCrs(grid->Crs());
    }
    // The task reopens the grid by its file name, so a layer without one cannot be processed.
    if (!grid || grid->FileName().isEmpty()) {
        EndRun();
        return;
    }
    FPending = std::move(polygons);
    // Moving the owning pointer does not move the layer, so this address stays valid until
    // FPending is moved or reset.
    TGisVectorLayer* target = FPending.get();
    const QString fileName = grid->FileName();
    TQuarvoPolygonizeOptions options;
    // The tolerance is a single-precision number, as the stored settings
    // of the older program's converter were.
    options.Tolerance = double(float(Tolerance()));
    // A negative tolerance quantises as its absolute value would.
    options.Tolerance = std::abs(options.Tolerance);
    options.IgnoreNoData = IgnoreNoData();
    options.SplitShapes = SplitShapes();
    // Settings are copied into locals, so changing a property during the run does not affect the
    // task.
    const int decimals = Decimals();
    const bool started = StartTask(
        [=](TTaskState& State) {
            const QByteArray path = fileName.toUtf8();
            // Opens its own read-only dataset instead of sharing the preview's, as a GDAL dataset
            // must not be used from two threads at once.
            GDALDatasetUniquePtr dataset(
                GDALDataset::Open(path.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
            if (!dataset) throw EQuarvoError::CreateResFmt(1686, {fileName});
            QString error;
            if (!QuarvoPolygonizeGrid(GDALDataset::ToHandle(dataset.get()), options, *target, field,
                                      &GDALProgress, &State, &error)) {
                // Cancelling makes the tracing fail just like a real error; the state tells them
                // apart, so only the latter throws.
                if (State.IsCancelled()) return false;
                throw std::runtime_error(error.toStdString());
            }
            // Rounds after the dissolve, so grouping uses the unrounded values: with a tolerance
            // of 0.001 and 2 decimals, 1.001 and 1.002 stay two shapes that both read 1. It also
            // removes float noise such as 0.30000001.
            target->ForEach([&](qint64, OGRFeature& Feature) {
                Feature.SetField(field, TYClass_RUZA_ContourLine::RoundHalfEven(
                                            Feature.GetFieldAsDouble(field), decimals));
                return true;
            });
            return !State.IsCancelled();
        },
        [this, fieldName](bool Cancelled, const QString& Error) {
            EndRun();
            // Empties FPending on every outcome; the layer is either handed to the preview or
            // freed on return.
            std::unique_ptr<TGisVectorLayer> result = std::move(FPending);
            if (Cancelled || !Error.isEmpty() || !result) {
                SetFinishedMessage(Error);
                FireUpdateUIControls();
                return;
            }
            // Half transparent areas with black outlines, labelled by value
            // in the middle.
            TGisLayerStyle style = TGisLayerStyle::Parse(
                QStringLiteral("Area.Color=192:192:192:128\nArea.OutlineColor=0:0:0:255"));
            style.SetValue(QString(), QStringLiteral("Label.Field"), fieldName);
            style.SetValue(QString(), QStringLiteral("Label.Position"), QStringLiteral("MiddleCenter"));
            style.SetValue(QString(), QStringLiteral("Label.Duplicates"), QStringLiteral("True"));
            PreviewAddLayer(std::move(result), &style);
            PreviewFullExtentZoom();
            FireDone();
        });
    // Without a started task the cleanup of the finishing callback has to happen here.
    if (!started) {
        FPending.reset();
        EndRun();
    }
}

bool TYClass_RUZA_Polygonizer::CanSaveData()
{
    return PreviewHasLayer(PolygonsName);
}

void TYClass_RUZA_Polygonizer::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(11100) + QStringLiteral("...");
}

void TYClass_RUZA_Polygonizer::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    const QString caption = FPixelSource ? FPixelSource->Name() : QString();
    // Only the last suffix is dropped: "dem.v2.tif" suggests "dem.v2_polygon". Without a source
    // the name is just "_polygon".
    AList.push_back(std::make_unique<TFileSuggestion>(
        QFileInfo(caption).completeBaseName() + QStringLiteral("_polygon"), GetResString(5756)));
}

void TYClass_RUZA_Polygonizer::SaveData(int AResultIndex, const QString& AFileName)
{
    Q_UNUSED(AResultIndex);
    ExportPreviewLayer(AFileName, PolygonsName);
}

void TYClass_RUZA_Polygonizer::GetDisplaySettings(int AResultIndex, QString& AText)
{
    Q_UNUSED(AResultIndex);
    AText = GetPreviewLayerParams(PolygonsName);
}
