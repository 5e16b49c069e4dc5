/*
 * Clips a raster grid to a picked polygon and draws contour lines from a grid, both through GDAL
 * and both shown in a preview map. Each of the two classes takes its source grid from the layer
 * handed to MapPreview_InitByLayer, puts a copy into the preview in MapPreview_UpdateSources, and
 * leaves the result of Execute there as a named preview layer. Saving, display settings and the
 * result getters find the result again by that name, so Execute has to succeed first. Clipping
 * runs inside the call, while contouring runs as a task that fills FPendingLines and hands it to
 * the preview at the end. The GDAL work sits in free functions that need no preview.
 */
#include "gis/maps/TYClass_RUZA_GridGenerators.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"

#include <QFileInfo>
#include <QUuid>

#include <gdal_alg.h>
#include <gdal_utils.h>
#include <ogrsf_frmts.h>

#include <cfenv>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RUZA_Clipping)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Clipping)
QUARVO_CLASS_IMPL(TYClass_RUZA_ContourLine)
QUARVO_ITEMS_IMPL(TYClass_RUZA_ContourLine)

namespace {

// The geometry of a feature in the system of the code (unchanged for equal
// systems or a missing code).
std::unique_ptr<OGRGeometry> GeometryIn(const OGRGeometry& Geometry, int From, int To)
{
    // The clone keeps the caller's geometry untouched, since transform() works in place.
    std::unique_ptr<OGRGeometry> copy(Geometry.clone());
    if (From == 0 || To == 0 || TGisCrsRegistry::SameSystem(From, To)) return copy;
    OGRCoordinateTransformation* t = TGisCrsRegistry::Instance().Transformation(From, To);
    // Null means the systems are known but the conversion failed; Execute of the clipping turns
    // that into an error before it locks the preview.
    if (!t || copy->transform(t) != OGRERR_NONE) return nullptr;
    return copy;
}

QStringList GridPolygonLayerNames(IQuarvoRUZAMap* Map)
{
    QStringList names;
    if (!Map) return names;
    // The concrete map class answers for itself; other implementations of the interface are served
    // by walking their vector layers. GridMapLayerByName splits the same way, so names gathered
    // here can be looked up there.
    if (const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(Map)) {
        map->LAYERS_GetPolygonLayerNames(names);
        return names;
    }
    if (const TYClass_RUZA_Layers* layers = Map->RUZA_Layers())
        for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
            if (layer->HasPolygons()) names << layer->DisplayName();
    return names;
}

TYClass_RUZA_LayerElementar* GridMapLayerByName(IQuarvoRUZAMap* Map, const QString& Name)
{
    if (!Map) return nullptr;
    if (const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(Map)) return map->GetQuarvoLayerVector(Name);
    // Names match without regard to case, as in the contains() test that precedes the lookup in
    // MapPreview_UpdateSources. With duplicate names the first layer wins.
    if (const TYClass_RUZA_Layers* layers = Map->RUZA_Layers())
        for (TYClass_RUZA_LayerElementarVector* layer : layers->VectorLayers())
            if (layer->DisplayName().compare(Name, Qt::CaseInsensitive) == 0) return layer;
    return nullptr;
}

// A grid layer of the first band of a dataset, with its system.
std::unique_ptr<TGisGridLayer> GridOfDataset(GDALDataset& Dataset, const QString& Name)
{
    // The pixels are copied into memory of the grid, so the dataset may be closed as soon as this
    // returns. GDAL converts them to Float32 whatever the band's own type is; a failed read gives
    // null.
    auto grid = std::make_unique<TGisGridLayer>(Dataset.GetRasterXSize(), Dataset.GetRasterYSize(), Name);
    TGisGeoTransform gt{};
    // A dataset without a geotransform leaves the grid with the one it was constructed with.
    if (Dataset.GetGeoTransform(gt.data()) == CE_None) grid->SetGeoTransform(gt);
    GDALRasterBand* band = Dataset.GetRasterBand(1);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    if (hasNoData) grid->SetNoData(noData);
    if (band->RasterIO(GF_Read, 0, 0, grid->Columns(), grid->Rows(), grid->Values().data(), grid->Columns(),
                       grid->Rows(), GDT_Float32, 0, 0, nullptr) != CE_None)
        return nullptr;
    if (const OGRSpatialReference* srs = Dataset.GetSpatialRef()) {
        auto own = std::make_unique<OGRSpatialReference>(*srs);
        // GDAL 3 otherwise follows the axis order of the authority, which for many geographic
        // systems is latitude first. The traditional order keeps x as the easting or longitude. It
        // is set on a copy, as the original belongs to the dataset.
        own->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        grid->SetCrs(TGisSrs(own.release(), [](OGRSpatialReference* S) { S->Release(); }));
    }
    return grid;
}

// One pass of Chaikin's corner cutting: a segment is replaced by its points at one and three
// quarters, which drops the corners between them. An open line keeps its two end points. Example:
// (0,0), (4,0), (4,4) becomes (0,0), (3,0), (4,1), (4,4). A closed line has its first point
// repeated at the end, and so does the output.
std::vector<OGRPoint> CutCorners(const std::vector<OGRPoint>& Points, bool Closed)
{
    // Two points or fewer have no corner to cut; this also guards front() and the n - 1 below
    // against an empty list.
    if (Points.size() < 3) return Points;
    std::vector<OGRPoint> out;
    const size_t n = Points.size();
    const size_t segments = n - 1;
    if (!Closed) out.push_back(Points.front());
    for (size_t i = 0; i < segments; ++i) {
        const OGRPoint& a = Points[i];
        const OGRPoint& b = Points[i + 1];
        // On an open line the outer quarter points next to the two ends are left out, because the
        // end points themselves are kept.
        const bool first = i == 0 && !Closed, last = i == segments - 1 && !Closed;
        if (!first) out.emplace_back(0.75 * a.getX() + 0.25 * b.getX(), 0.75 * a.getY() + 0.25 * b.getY());
        if (!last) out.emplace_back(0.25 * a.getX() + 0.75 * b.getX(), 0.25 * a.getY() + 0.75 * b.getY());
    }
    if (Closed)
        out.push_back(out.front());
    else
        out.push_back(Points.back());
    return out;
}

void SmoothLineString(OGRLineString& Line)
{
    std::vector<OGRPoint> points(size_t(Line.getNumPoints()));
    for (int i = 0; i < Line.getNumPoints(); ++i)
        Line.getPoint(i, &points[size_t(i)]);
    // A ring needs at least four points, a triangle plus the repeated start. Shorter lines count
    // as open, even if their ends coincide. The flag stays valid for both passes, as CutCorners
    // closes its output again.
    const bool closed = points.size() > 3 && points.front().Equals(&points.back());
    // A pass nearly doubles the points: an open line of 10 grows to 18 and then 34, a closed one
    // of 5 to 9 and then 17.
    for (int pass = 0; pass < 2; ++pass)
        points = CutCorners(points, closed);
    // The line is rebuilt from x and y alone, so a Z value does not survive smoothing.
    Line.empty();
    for (const OGRPoint& p : points)
        Line.addPoint(p.getX(), p.getY());
}

}  // namespace

// ---- Clipping -----------------------------------------------------------------------------

void TYClass_RUZA_Clipping::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_Clipping::GetUserClassName() const
{
    return GetResString(10290);
}

void TYClass_RUZA_Clipping::MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer)
{
    inherited::MapPreview_InitByLayer(ALayer);
    FPixelSource = ALayer ? ALayer->AsPixelLayer() : nullptr;
    // The names are gathered once here; MapPreview_UpdateSources tests the chosen polygon layer
    // against this list.
    FPolygonLayerNames = GridPolygonLayerNames(FParentMap);
}

void TYClass_RUZA_Clipping::MapPreview_UpdateSources()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview) return;
    // The lock is released by hand on both ways out, the normal one and the catch block, before
    // the view is zoomed and the controls are told.
    preview->Layers().Lock();
    try {
        // The full grid is copied only while no copy exists. Execute clears FPixelCopy after a
        // successful cut, so the next call brings the full grid back. The polygon copy, by
        // contrast, is renewed whenever the chosen name is in the list.
        if (!FPixelCopy && FPixelSource) FPixelCopy = PreviewAddPixelCopy(FPixelSource, GridCompleteName);
        FVectorSource = nullptr;
        if (FPolygonLayerNames.contains(PolygonLayerName(), Qt::CaseInsensitive)) {
            FVectorSource = GridMapLayerByName(FParentMap, PolygonLayerName());
            int count = 0;
            FVectorCopy = FVectorSource
                              ? CopyLayerToPreview(FVectorSource, VectorSourceName, count, QString())
                              : nullptr;
        } else {
            PreviewRemoveLayer(VectorSourceName);
            FVectorCopy = nullptr;
        }
        // The selection is an identifier within the polygon copy, so it lapses when that copy is
        // replaced or removed.
        FSelected = 0;
    } catch (...) {
        preview->Layers().Unlock();
        throw;
    }
    preview->Layers().Unlock();
    PreviewFullExtentZoom();
    FireUpdateUIControls();
}

// Keeps at most one polygon selected by clearing the old mark first. An AUID of 0, or one the copy
// has no feature for, ends with nothing selected.
void TYClass_RUZA_Clipping::SelectShape(qint64 AUID)
{
    if (!FVectorCopy) return;
    if (FSelected) FVectorCopy->SetSelected(FSelected, false);
    FSelected = AUID && FVectorCopy->Feature(AUID) ? AUID : 0;
    if (FSelected) FVectorCopy->SetSelected(FSelected, true);
    if (IGisMapViewer* preview = PreviewGIS()) preview->InvalidateMap();
    FireUpdateUIControls();
}

bool TYClass_RUZA_Clipping::PreviewMouseDown(QPointF AScreenPoint)
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview || !FVectorCopy) return false;
    const TGisViewport& viewport = preview->Viewport();
    const QPointF map = viewport.ToMap(AScreenPoint);
    // Scaling the tolerance by the viewport's resolution brings it into the units of the map
    // point, so the reach of a click on screen stays alike at any zoom.
    const qint64 uid = FVectorCopy->Locate(map, ClickTolerance * viewport.Resolution());
    // A click that hits no shape keeps the current selection and reports the event as not handled.
    if (!uid) return false;
    SelectShape(uid);
    return true;
}

// Leaves the text empty when nothing stands in the way. The tests cover what Execute then uses
// without testing again: the selected feature, its geometry and the source grid.
void TYClass_RUZA_Clipping::CanExecuteHint(QString& AText)
{
    AText.clear();
    const OGRFeature* feature = FVectorCopy && FSelected ? FVectorCopy->Feature(FSelected) : nullptr;
    if (!feature || !feature->GetGeometryRef()) {
        AText = GetResString(10292);
        return;
    }
    // Flattening drops the Z and M variants, so a polygon with heights passes as well.
    const OGRwkbGeometryType type = wkbFlatten(feature->GetGeometryRef()->getGeometryType());
    if (type != wkbPolygon && type != wkbMultiPolygon) {
        AText = GetResString(10293);
        return;
    }
    if (!FPixelSource || FPixelSource->EPSG() == 0 || !FPixelSource->GeoTransform())
        AText = GetResString(10294);
}

void TYClass_RUZA_Clipping::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview || !CanExecute()) return;
    SetFinishedMessage(QString());
    const OGRFeature* feature = FVectorCopy->Feature(FSelected);
    // The polygon is brought into the grid's system before the lock, so a failed conversion can
    // throw without anything to undo in the preview.
    std::unique_ptr<OGRGeometry> cut =
        GeometryIn(*feature->GetGeometryRef(), FVectorCopy->EPSG(), FPixelSource->EPSG());
    if (!cut) throw EQuarvoError::CreateRes(10294);
    preview->Layers().Lock();
    std::unique_ptr<TGisGridLayer> result;
    QString failure;
    try {
        PreviewRemoveLayer(GridCuttedName);
        OGREnvelope envelope;
        cut->getEnvelope(&envelope);
        const std::optional<QRectF> gridExtent = FPixelSource->Extent();
        const QRectF cutExtent(QPointF(envelope.MinX, envelope.MinY), QPointF(envelope.MaxX, envelope.MaxY));
        // The rectangles are compared first, so a polygon away from the grid gets its own message
        // and GDAL is not run at all.
        if (!gridExtent || !gridExtent->intersects(cutExtent)) {
            failure = GetResString(22642);
        } else {
            // Another handle on the file: the copy in the preview stays
            // untouched.
            TGisErrorScope scope;
            const QByteArray path = FPixelSource->FileName().toUtf8();
            GDALDatasetUniquePtr source(
                GDALDataset::Open(path.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
            if (!source) throw EQuarvoError::CreateResFmt(1686, {FPixelSource->FileName()});
            // The cut reads the source file and not the preview, so a second cut starts from the
            // full grid instead of narrowing the first result.
            result = QuarvoClipGrid(source.get(), *cut, FPixelSource->Crs(), &failure);
            if (result) {
                result->SetName(GridCuttedName);
                if (FPixelSource->EPSG() != 0 && !result->Crs()) result->SetEPSG(FPixelSource->EPSG());
            }
        }
        if (result) {
            // The style is copied before the full grid is removed, so the cut keeps its look. On
            // failure this block is skipped and the full grid stays in the preview.
            TGisLayerStyle style;
            if (const int at = preview->Layers().IndexOfName(GridCompleteName); at >= 0)
                style = preview->Layers().At(at).Style;
            PreviewAddLayer(std::move(result), &style);
            PreviewRemoveLayer(GridCompleteName);
            FPixelCopy = nullptr;
            PreviewSetExtent(cutExtent);
        }
        // Cleared after success and failure alike, so the next run needs a newly picked polygon.
        if (FVectorCopy && FSelected) FVectorCopy->SetSelected(FSelected, false);
        FSelected = 0;
    } catch (...) {
        preview->Layers().Unlock();
        throw;
    }
    preview->Layers().Unlock();
    // The text is empty after a successful cut; otherwise it holds the out-of-reach message or
    // what QuarvoClipGrid reported.
    SetFinishedMessage(failure);
    preview->InvalidateMap();
    FireDone();
}

bool TYClass_RUZA_Clipping::CanSaveData()
{
    return PreviewHasLayer(GridCuttedName);
}

// The grid is owned by the preview. The next Execute removes it, so the pointer should not be kept
// across runs.
TGisGridLayer* TYClass_RUZA_Clipping::ResultGrid() const
{
    return dynamic_cast<TGisGridLayer*>(PreviewLayer(GridCuttedName));
}

void TYClass_RUZA_Clipping::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(10287) + QStringLiteral("...");
}

void TYClass_RUZA_Clipping::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    const QString name = FPixelSource ? FPixelSource->Name() : QString();
    AList.push_back(std::make_unique<TFileSuggestion>(name + QStringLiteral("_cutted"), GetResString(10288)));
}

void TYClass_RUZA_Clipping::SaveData(int AResultIndex, const QString& AFileName)
{
    Q_UNUSED(AResultIndex);
    // The extent the user currently sees goes along with the save, so the zoom of the preview
    // matters here. Without a preview it is an empty rectangle.
    const QRectF visible = PreviewGIS() ? PreviewGIS()->Viewport().VisibleExtent() : QRectF();
    SavePreviewPixelLayer(AFileName, GridCuttedName, visible);
}

void TYClass_RUZA_Clipping::GetDisplaySettings(int AResultIndex, QString& AText)
{
    Q_UNUSED(AResultIndex);
    AText = GetPreviewLayerParams(GridCuttedName);
}

// Warps the first band into memory with the polygon as cutline and returns it as a grid cropped to
// that polygon. The cutline must already be in the grid's system; ASrs names that system, and the
// dataset's own is used if ASrs is empty. If the warp fails, the result is null and AError
// receives GDAL's messages.
std::unique_ptr<TGisGridLayer> QuarvoClipGrid(GDALDatasetH ADataset, const OGRGeometry& ACutline,
                                              const TGisSrs& ASrs, QString* AError)
{
    EnsureGisKernel();
    auto* dataset = GDALDataset::FromHandle(ADataset);
    TGisErrorScope scope;
    // The cutline as a data source of its own, in the grid's system.
    const QString cutName =
        QStringLiteral("/vsimem/quarvo-cutline-%1.geojson").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QByteArray cutPath = cutName.toUtf8();
    {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GeoJSON");
        // The block around this dataset matters: leaving it closes the dataset and writes the
        // GeoJSON out, so that GDALWarp can open it by path.
        GDALDatasetUniquePtr cutSource(driver->Create(cutPath.constData(), 0, 0, 0, GDT_Unknown, nullptr));
        if (!cutSource) return nullptr;
        OGRSpatialReference* srs = ASrs ? ASrs.get() : nullptr;
        std::unique_ptr<OGRSpatialReference> own;
        if (!srs && dataset->GetSpatialRef()) {
            own = std::make_unique<OGRSpatialReference>(*dataset->GetSpatialRef());
            srs = own.get();
        }
        OGRLayer* layer = cutSource->CreateLayer("cutline", srs, wkbUnknown, nullptr);
        OGRFeature feature(layer->GetLayerDefn());
        feature.SetGeometry(&ACutline);
        layer->CreateFeature(&feature);
    }
    GDALRasterBand* band = dataset->GetRasterBand(1);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    // Cells outside the polygon get the grid's own no-data value, or QuarvoClipBlank if it has
    // none. Seventeen significant digits bring a double back exactly; with six,
    // -3.4028234663852886e+38 would turn into another number and no longer match.
    const QString blank = QString::number(hasNoData ? noData : QuarvoClipBlank, 'g', 17);
    const QByteArray blankText = blank.toUtf8();
    // The list holds bare pointers into cutPath and blankText, which is why these are named
    // variables and not temporaries. GDAL finds its end by the closing null.
    const char* args[] = {"-of",
                          "MEM",
                          "-cutline",
                          cutPath.constData(),
                          "-crop_to_cutline",
                          "-dstnodata",
                          blankText.constData(),
                          "-ot",
                          "Float32",
                          nullptr};
    GDALWarpAppOptions* options = GDALWarpAppOptionsNew(const_cast<char**>(args), nullptr);
    int usageError = 0;
    GDALDatasetH sources[] = {ADataset};
    GDALDatasetH out = GDALWarp("", nullptr, 1, sources, options, &usageError);
    GDALWarpAppOptionsFree(options);
    // Files under /vsimem stay in memory until unlinked. Doing it before the test of the result
    // covers failure too.
    VSIUnlink(cutPath.constData());
    if (!out) {
        if (AError) *AError = scope.Texts().join(QLatin1Char('\n'));
        return nullptr;
    }
    GDALDatasetUniquePtr result(GDALDataset::FromHandle(out));
    return GridOfDataset(*result, QString());
}

// ---- Contour lines ------------------------------------------------------------------------

void TYClass_RUZA_ContourLine::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go only into items that were just created, so values that already existed are kept.
    if (created.Created(1)) SetDecimals(2);
    if (created.Created(2)) SetUseAttributeField(true);
    if (created.Created(3)) SetAttributeField(QStringLiteral("LINEVALUE"));
    // Records that item 4 existed before. SetPixelSource then leaves base and interval alone
    // instead of deriving them from the grid.
    FWasLoaded = !created.Created(4);
}

void TYClass_RUZA_ContourLine::DoneRuntime()
{
    inherited::DoneRuntime();
    // The task writes through a bare pointer into these lines, so they are freed only after the
    // inherited shutdown has run.
    FPendingLines.reset();
}

QString TYClass_RUZA_ContourLine::GetUserClassName() const
{
    return GetResString(10254);
}

// Picks the step of the form 1, 2 or 5 times a power of ten that lies nearest to a tenth of the
// range, and the multiple of it at or below the minimum as base. For 112 to 172 the target is 6,
// the step 5 and the base 110.
void TYClass_RUZA_ContourLine::CalculateInterval(double AMin, double AMax, double& ABase, double& AInterval)
{
    ABase = 0;
    AInterval = 0;
    const double span = AMax - AMin;
    // Written as a negation so that NaN is caught together with empty and reversed ranges. Both
    // results then stay 0, and CanExecuteHint refuses an interval of 0.
    if (!(span > 0) || !std::isfinite(span)) return;
    const double target = span / 10.0;
    double best = 0, bestDistance = std::numeric_limits<double>::max();
    const int exponent = int(std::floor(std::log10(target)));
    // The next higher power is needed for targets near the top of a decade: for 9, the step 10 is
    // nearer than 5. On a tie the smaller step wins, as it is tried first and the comparison is
    // strict.
    for (int e = exponent - 1; e <= exponent + 1; ++e)
        for (double m : {1.0, 2.0, 5.0}) {
            const double step = m * std::pow(10.0, e);
            const double distance = std::abs(step - target);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = step;
            }
        }
    AInterval = best;
    ABase = std::floor(AMin / best) * best;
}

// Ties go to the even digit: with two decimals 0.125 gives 0.12 and 0.375 gives 0.38. nearbyint
// follows the current rounding mode, so that mode is set for the call and put back afterwards.
double TYClass_RUZA_ContourLine::RoundHalfEven(double AValue, int ADecimals)
{
    const double scale = std::pow(10.0, ADecimals);
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(AValue * scale) / scale;
    std::fesetround(saved);
    return rounded;
}

void TYClass_RUZA_ContourLine::SetPixelSource(TGisRasterLayer* Value)
{
    FPixelSource = Value;
    if (FWasLoaded || !FPixelSource || !FPixelSource->Dataset()) return;
    GDALRasterBand* band = FPixelSource->Dataset()->GetRasterBand(1);
    double minMax[2] = {0, 0};
    // FALSE asks for the exact minimum and maximum and not an estimate from overviews or samples,
    // which costs a read of the band.
    if (!band || band->ComputeRasterMinMax(FALSE, minMax) != CE_None) return;
    double base = 0, interval = 0;
    CalculateInterval(minMax[0], minMax[1], base, interval);
    SetBase(base);
    SetInterval(interval);
}

void TYClass_RUZA_ContourLine::MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer)
{
    // No base step: the preview takes the grid's own system.
    SetPixelSource(ALayer ? ALayer->AsPixelLayer() : nullptr);
}

void TYClass_RUZA_ContourLine::MapPreview_UpdateSources()
{
    if (!PreviewGIS()) return;
    if (!FPixelCopy && FPixelSource) FPixelCopy = PreviewAddPixelCopy(FPixelSource, InputGridName);
    PreviewFullExtentZoom();
}

void TYClass_RUZA_ContourLine::CanExecuteHint(QString& AText)
{
    AText.clear();
    if (Running())
        AText = GetResString(10311);
    else if (Interval() == 0.0)
        AText = GetResString(10296);
}

TGisVectorLayer* TYClass_RUZA_ContourLine::ContourLines() const
{
    return dynamic_cast<TGisVectorLayer*>(PreviewLayer(ContourLinesName));
}

// Lets GDAL write the contours into a temporary layer in memory and then copies them to ALayer, so
// a failed or cancelled run adds nothing to it. Lines lie at ABase plus whole multiples of
// AInterval. A negative AField leaves the level out of the copies. AArg is passed on to AProgress,
// whose false return stops the run.
bool QuarvoGenerateContours(GDALDatasetH ADataset, double ABase, double AInterval, TGisVectorLayer& ALayer,
                            int AField, GDALProgressFunc AProgress, void* AArg, QString* AError)
{
    EnsureGisKernel();
    auto* dataset = GDALDataset::FromHandle(ADataset);
    TGisErrorScope scope;
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
    GDALDatasetUniquePtr lines(memory->Create("", 0, 0, 0, GDT_Unknown, nullptr));
    std::unique_ptr<OGRSpatialReference> srs;
    if (const OGRSpatialReference* own = dataset->GetSpatialRef())
        srs = std::make_unique<OGRSpatialReference>(*own);
    OGRLayer* layer = lines->CreateLayer("contour", srs.get(), wkbLineString, nullptr);
    OGRFieldDefn elevation("ELEV", OFTReal);
    layer->CreateField(&elevation);
    GDALRasterBand* band = dataset->GetRasterBand(1);
    int hasNoData = 0;
    const double noData = band->GetNoDataValue(&hasNoData);
    CPLStringList options;
    options.SetNameValue("LEVEL_INTERVAL", CPLSPrintf("%.17g", AInterval));
    options.SetNameValue("LEVEL_BASE", CPLSPrintf("%.17g", ABase));
    // Index of the ELEV field created above, the only one in this layer; the copy loop reads the
    // level back by the same index.
    options.SetNameValue("ELEV_FIELD", "0");
    // Without this option the no-data cells would be contoured as if they were heights.
    if (hasNoData) options.SetNameValue("NODATA", CPLSPrintf("%.17g", noData));
    const CPLErr result = GDALContourGenerateEx(GDALRasterBand::ToHandle(band), OGRLayer::ToHandle(layer),
                                                options.List(), AProgress, AArg);
    if (result != CE_None) {
        if (AError) *AError = scope.Texts().join(QLatin1Char('\n'));
        return false;
    }
    layer->ResetReading();
    for (auto& feature : *layer) {
        std::unique_ptr<OGRFeature> copy = ALayer.NewFeature();
        if (const OGRGeometry* g = feature->GetGeometryRef()) copy->SetGeometry(g);
        if (AField >= 0) copy->SetField(AField, feature->GetFieldAsDouble(0));
        ALayer.AddFeature(std::move(copy));
    }
    return true;
}

void QuarvoSmoothLines(TGisVectorLayer& ALayer)
{
    ALayer.ForEach([](qint64, OGRFeature& Feature) {
        OGRGeometry* g = Feature.GetGeometryRef();
        if (!g) return true;
        if (wkbFlatten(g->getGeometryType()) == wkbLineString) {
            SmoothLineString(*g->toLineString());
        } else if (wkbFlatten(g->getGeometryType()) == wkbMultiLineString) {
            for (OGRLineString* line : *g->toMultiLineString())
                SmoothLineString(*line);
        }
        return true;
    });
    // The lines were changed in place, so the layer is told once after the loop.
    ALayer.GeometryChanged();
}

void TYClass_RUZA_ContourLine::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    // BeginRun stands last so that it is reached only when the other tests pass. From here on each
    // way out has to call EndRun: the early return, the failed start and the completion handler.
    if (!preview || TaskActive() || !CanExecute() || !BeginRun()) return;
    SetFinishedMessage(QString());
    PreviewRemoveLayer(ContourLinesName);
    auto* grid = dynamic_cast<TGisRasterLayer*>(PreviewLayer(InputGridName));
    auto lines = std::make_unique<TGisVectorLayer>(ContourLinesName);
    const QString fieldName = AttributeField().isEmpty() ? QStringLiteral("LINEVALUE") : AttributeField();
    // The field is added even if the levels are not wanted; it then stays unfilled.
    const int field = lines->AddField(fieldName, OFTReal, 0, 0);
    if (grid) {
        if (grid->EPSG() != 0)
            lines->SetEPSG(grid->EPSG());
        else if (grid->Crs())
            lines->SetCrs(grid->Crs());
    }
    if (!grid || grid->FileName().isEmpty()) {
        EndRun();
        return;
    }
    // Moving the pointer leaves the layer at its address, so the target taken next stays valid
    // while the member owns the lines. The member must not be reset while the task runs.
    FPendingLines = std::move(lines);
    TGisVectorLayer* target = FPendingLines.get();
    const QString fileName = grid->FileName();
    // The settings are copied into locals so that the task works with the values from its start,
    // even if the properties change meanwhile.
    const double base = Base(), interval = Interval();
    const bool useField = UseAttributeField();
    const int decimals = Decimals();
    const bool smoothing = FSmoothing;
    const bool started = StartTask(
        [=](TTaskState& State) {
            // A handle of the task's own: GDAL's datasets are used by one
            // thread at a time.
            const QByteArray path = fileName.toUtf8();
            GDALDatasetUniquePtr dataset(
                GDALDataset::Open(path.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
            if (!dataset) throw EQuarvoError::CreateResFmt(1686, {fileName});
            QString error;
            if (!QuarvoGenerateContours(GDALDataset::ToHandle(dataset.get()), base, interval, *target,
                                        useField ? field : -1, &GDALProgress, &State, &error)) {
                // A cancelled run also makes the contouring return false, so this is asked first;
                // otherwise cancelling would be reported as an error.
                if (State.IsCancelled()) return false;
                throw std::runtime_error(error.toStdString());
            }
            if (smoothing) QuarvoSmoothLines(*target);
            // Only the stored number is rounded; the line stays at its true level. With two
            // decimals, a line at 0.125 is labelled 0.12.
            if (useField)
                target->ForEach([&](qint64, OGRFeature& Feature) {
                    Feature.SetField(field, RoundHalfEven(Feature.GetFieldAsDouble(field), decimals));
                    return true;
                });
            return !State.IsCancelled();
        },
        [this, useField, fieldName](bool Cancelled, const QString& Error) {
            EndRun();
            // Taking the lines out of the member lets them be freed on return if the run was
            // cancelled or failed. Otherwise they pass on to the preview.
            std::unique_ptr<TGisVectorLayer> result = std::move(FPendingLines);
            if (Cancelled || !Error.isEmpty() || !result) {
                SetFinishedMessage(Error);
                FireUpdateUIControls();
                return;
            }
            TGisLayerStyle style = TGisLayerStyle::Parse(QStringLiteral("Line.Color=139:69:19"));
            // Labels read the level from the attribute field, so they are set up only when that
            // field was filled.
            if (useField) {
                style.SetValue(QString(), QStringLiteral("Label.Field"), fieldName);
                style.SetValue(QString(), QStringLiteral("Label.Position"),
                               QStringLiteral("MiddleCenter,Flow"));
                style.SetValue(QString(), QStringLiteral("Label.Duplicates"), QStringLiteral("True"));
                style.SetValue(QString(), QStringLiteral("Label.Alignment"), QStringLiteral("Follow"));
            }
            PreviewAddLayer(std::move(result), &style);
            PreviewFullExtentZoom();
            FireDone();
        });
    // With no task started, the cleanup that the completion handler would do happens here.
    if (!started) {
        FPendingLines.reset();
        EndRun();
    }
}

bool TYClass_RUZA_ContourLine::CanSaveData()
{
    // False during a run, because Execute removes the old lines before it starts the task.
    return PreviewHasLayer(ContourLinesName);
}

void TYClass_RUZA_ContourLine::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(10297) + QStringLiteral("...");
}

void TYClass_RUZA_ContourLine::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    // Without a source grid the suggestion is just the suffix.
    const QString name = FPixelSource ? FPixelSource->Name() : QString();
    AList.push_back(std::make_unique<TFileSuggestion>(name + QStringLiteral("_contour"), GetResString(5756)));
}

void TYClass_RUZA_ContourLine::SaveData(int AResultIndex, const QString& AFileName)
{
    Q_UNUSED(AResultIndex);
    ExportPreviewLayer(AFileName, ContourLinesName);
}

void TYClass_RUZA_ContourLine::GetDisplaySettings(int AResultIndex, QString& AText)
{
    Q_UNUSED(AResultIndex);
    AText = GetPreviewLayerParams(ContourLinesName);
}
