/*
 * Turns the vector objects of a map layer into a coloured value grid inside the preview, and holds
 * the option objects of the single methods. MapPreview_InitByLayer picks the source layer,
 * MapPreview_UpdateSources copies it into the preview, and CollectPoints reads points from that
 * copy, so the copy has to come first. Execute repeats the copy, prepares an empty grid in
 * FPendingGrid and lets a task fill its cells from captured values. The finishing function then
 * colours the grid and moves it into the preview. CollectPoints also sets the counts that the
 * hints and the finished message use.
 */
#include "gis/maps/TYClass_RUZA_Interpolation.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"

#include <QColor>

#include <cfenv>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_RUZA_InterpolIDW)
QUARVO_ITEMS_IMPL(TYClass_RUZA_InterpolIDW)
QUARVO_CLASS_IMPL(TYClass_RUZA_InterpolKriging)
QUARVO_ITEMS_IMPL(TYClass_RUZA_InterpolKriging)
QUARVO_CLASS_IMPL(TYClass_RUZA_InterpolSpline)
QUARVO_ITEMS_IMPL(TYClass_RUZA_InterpolSpline)
QUARVO_CLASS_IMPL(TYClass_RUZA_InterpolHeatMap)
QUARVO_ITEMS_IMPL(TYClass_RUZA_InterpolHeatMap)
QUARVO_CLASS_IMPL(TYClass_RUZA_Interpolation)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Interpolation)

// ---- Method options ---------------------------------------------------------------------------

void TYClass_RUZA_InterpolIDW::InitProperties()
{
    inherited::InitProperties();
    // The 3 is the item's number in the header's list, not a position. Execute uses the same 3.0
    // when there is no IDW object, so change both together.
    if (InitItems(QItems).Created(3)) SetExponent(3.0);
}

QString TYClass_RUZA_InterpolIDW::GetUserClassName() const
{
    return GetResString(10274);
}

void TYClass_RUZA_InterpolKriging::InitProperties()
{
    inherited::InitProperties();
    // Matches the power law that Execute assumes when there is no kriging object.
    if (InitItems(QItems).Created(1)) SetSemivariance(sv_PowerLaw);
}

QString TYClass_RUZA_InterpolKriging::GetUserClassName() const
{
    return GetResString(10275);
}

void TYClass_RUZA_InterpolSpline::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_InterpolSpline::GetUserClassName() const
{
    return GetResString(1228);
}

void TYClass_RUZA_InterpolHeatMap::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_InterpolHeatMap::GetUserClassName() const
{
    return GetResString(10273);
}

// ---- The generator ----------------------------------------------------------------------------

namespace {

bool IsNumericFieldType(OGRFieldType Type)
{
    // Lists, dates and texts are not numeric here. A text field is therefore not offered by
    // GetPossibleFields, yet CollectPoints still accepts one whose texts are numbers.
    return Type == OFTInteger || Type == OFTInteger64 || Type == OFTReal;
}

TQuarvoVariogramModel ModelOf(TEGIS_InterpolationSemivariance Value)
{
    switch (Value) {
    case sv_Exponential: return TQuarvoVariogramModel::Exponential;
    case sv_Gaussian: return TQuarvoVariogramModel::Gaussian;
    case sv_Spherical: return TQuarvoVariogramModel::Spherical;
    case sv_Circular: return TQuarvoVariogramModel::Circular;
    case sv_Linear: return TQuarvoVariogramModel::Linear;
    case sv_PowerLaw: return TQuarvoVariogramModel::PowerLaw;
    }
    // Reached only by a byte outside 0 to 5, which the enum's storage type allows.
    return TQuarvoVariogramModel::PowerLaw;
}

}  // namespace

void TYClass_RUZA_Interpolation::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetInterpolationType(eit_IDW);
}

void TYClass_RUZA_Interpolation::DoneRuntime()
{
    // The base waits for the task, which writes into the pending grid.
    inherited::DoneRuntime();
    FPendingGrid.reset();
}

QString TYClass_RUZA_Interpolation::GetUserClassName() const
{
    return GetResString(4951);
}

void TYClass_RUZA_Interpolation::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-QuarvoEmbeddedGISInterpolation");
}

void TYClass_RUZA_Interpolation::TreeViewUI_CreateChildNodes()
{
    // Spline and heat map have no items to set, so they get no node of their own; the work extent
    // follows for every type.
    if (InterpolationType() == eit_IDW)
        TreeViewUI_AddChildNode(RUZA_InterpolIDW(), nullptr);
    else if (InterpolationType() == eit_Kriging)
        TreeViewUI_AddChildNode(RUZA_InterpolKriging(), nullptr);
    TreeViewUI_AddChildNode(RUZA_GeneratorWorkExtent(), nullptr);
}

void TYClass_RUZA_Interpolation::GetPossibleFields(QStringList& AList) const
{
    // Cleared first, so without a map, an active layer or vector data the caller gets an empty
    // list and not its old entries.
    AList.clear();
    if (!FParentMap) return;
    const TYClass_RUZA_LayerElementar* active = FParentMap->ActiveLayer();
    const TGisVectorLayer* layer = active ? active->AsVectorLayer() : nullptr;
    if (!layer) return;
    for (int i = 0; i < layer->FieldCount(); ++i)
        if (IsNumericFieldType(layer->Field(i)->GetType())) AList << layer->FieldName(i);
}

int TYClass_RUZA_Interpolation::GridRowsFor(const QRectF& AExtent)
{
    // Written as a negated comparison so that a NaN width ends here too, as do zero and negative
    // ones.
    if (!(AExtent.width() > 0)) return 1;
    const double aspect = AExtent.height() / AExtent.width();
    const int saved = std::fegetround();
    // std::nearbyint follows the thread's current rounding mode, so half-to-even is set for this
    // call and the caller's mode restored. An extent of 3200 x 100 gives 400 x 0.03125 = 12.5 and
    // so 12 rows; 3200 x 300 gives 37.5 and so 38.
    std::fesetround(FE_TONEAREST);
    const double rows = std::nearbyint(GridColumns * aspect);
    std::fesetround(saved);
    // A NaN would pass through std::clamp, and converting it to int is undefined, so this test
    // must stay ahead of the conversion.
    if (!std::isfinite(rows)) return MaxGridRows;
    return int(std::clamp(rows, 1.0, double(MaxGridRows)));
}

QRectF TYClass_RUZA_Interpolation::GetExtentToUse()
{
    return ExtentToUse(true);
}

QRectF TYClass_RUZA_Interpolation::ExtentToUse(bool AMark)
{
    IGisMapViewer* preview = PreviewGIS();
    const int code = preview ? preview->Viewport().EPSG() : ParentMapEPSG();
    const QRectF visible = preview ? preview->Viewport().VisibleExtent() : QRectF();
    std::optional<QRectF> extent;
    const TYClass_RUZA_GeneratorWorkExtent* work = RUZA_GeneratorWorkExtent();
    // Without a work extent object the current view applies.
    switch (work ? work->BorderType() : wet_currentView) {
    case wet_wholeMap:
        if (FParentMap) extent = GeneratorViewerExtent(FParentMap->GISView());
        break;
    case wet_currentView:
        // The first use after a new source layer takes that layer's whole extent. Once
        // FExtentInitialized is set, the visible part of the preview decides, so the user's
        // zooming and panning count.
        if (!FExtentInitialized && FSourceLayer) extent = GeneratorExtentIn(FSourceLayer->TatukLayer(), code);
        if (!extent) extent = visible;
        break;
    case wet_inputExtent: extent = GeneratorExtentIn(PreviewLayer(SrcLayerName), code); break;
    }
    // Whatever found no extent above falls back to the view, which is an empty rectangle when
    // there is no preview. Callers have to test for that.
    if (!extent) extent = visible;
    if (AMark) FExtentInitialized = true;
    return *extent;
}

void TYClass_RUZA_Interpolation::MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer)
{
    inherited::MapPreview_InitByLayer(ALayer);
    // A layer without vector data counts as no source.
    FSourceLayer = ALayer && ALayer->AsVectorLayer() ? ALayer : nullptr;
    // Lets the next extent start from the new layer instead of the view left by the previous one.
    FExtentInitialized = false;
}

TQuarvoInterpolationPoints TYClass_RUZA_Interpolation::CollectPoints()
{
    TQuarvoInterpolationPoints points;
    FSkipped = 0;
    const auto* source = dynamic_cast<const TGisVectorLayer*>(PreviewLayer(SrcLayerName));
    if (!source) return points;
    const int field = source->FindField(NumericFieldName());
    // Only a heat map whose field is not found counts each object as 1. The other methods then
    // skip every object, which leaves FUsable at 0.
    const bool weightsOnly = InterpolationType() == eit_HeatMap && field < 0;
    source->ForEach([&](qint64, OGRFeature& Feature) {
        const OGRGeometry* geometry = Feature.GetGeometryRef();
        if (!geometry || geometry->IsEmpty()) {
            ++FSkipped;
            return true;
        }
        // Lines, polygons and multipoints contribute a single point, their centroid.
        OGRPoint centre;
        // wkbFlatten drops the Z and M flags, so points with a height also take the direct branch.
        if (wkbFlatten(geometry->getGeometryType()) == wkbPoint)
            centre = *geometry->toPoint();
        else if (geometry->Centroid(&centre) != OGRERR_NONE) {
            ++FSkipped;
            return true;
        }
        double value = 1.0;
        if (!weightsOnly) {
            if (field < 0 || !Feature.IsFieldSetAndNotNull(field)) {
                ++FSkipped;
                return true;
            }
            if (IsNumericFieldType(Feature.GetFieldDefnRef(field)->GetType())) {
                value = Feature.GetFieldAsDouble(field);
            } else {
                // A text field: only texts that are numbers count.
                bool ok = false;
                value = QString::fromUtf8(Feature.GetFieldAsString(field)).trimmed().toDouble(&ok);
                if (!ok) {
                    ++FSkipped;
                    return true;
                }
            }
            if (!std::isfinite(value)) {
                ++FSkipped;
                return true;
            }
        }
        points.Add(centre.getX(), centre.getY(), value);
        return true;
    });
    FUsable = points.Count();
    return points;
}

void TYClass_RUZA_Interpolation::MapPreview_UpdateSources()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview) return;
    CopyLayerToPreview(FSourceLayer, SrcLayerName, FSourceCount, NumericFieldName());
    CollectPoints();
    // The first call fits the preview to the source and marks the extent as initialised; later
    // calls with the current view leave the view where it is.
    PreviewSetExtent(GetExtentToUse());
    preview->InvalidateMap();
    FireUpdateUIControls();
}

void TYClass_RUZA_Interpolation::CanExecuteHint(QString& AText)
{
    AText.clear();
    if (Running()) {
        AText = GetResString(10311);
        return;
    }
    const TEGIS_InterpolationType type = InterpolationType();
    // A heat map can do without a field, so both field checks are left out for it.
    if (type != eit_HeatMap) {
        if (NumericFieldName().isEmpty()) {
            AText = GetResString(10295);
        } else if (const auto* source = dynamic_cast<const TGisVectorLayer*>(PreviewLayer(SrcLayerName));
                   source && source->FindField(NumericFieldName()) < 0) {
            AText = GetResStringFmt(8472, {NumericFieldName()});
        }
    }
    // Replaces a field hint set above, as the limit comes first. Exactly 10000 objects still pass.
    if (FSourceCount > MaxSourceObjects) {
        AText = GetResStringFmt(10310, {QString::number(MaxSourceObjects)});
        return;
    }
    if (!AText.isEmpty() || !PreviewHasLayer(SrcLayerName)) return;
    // FUsable comes from the last CollectPoints, so it counts objects with a usable value, not all
    // copied ones.
    if ((type == eit_Kriging || type == eit_Spline) && FUsable < 3) {
        AText = GetResString(10324);
        return;
    }
    if (PreviewGIS()) {
        // Passes false because asking for a hint must not use up the one-time start from the
        // source layer's extent.
        const QRectF extent = ExtentToUse(false);
        if (!(extent.width() > 0) || !(extent.height() > 0)) AText = GetResString(22643);
    }
}

void TYClass_RUZA_Interpolation::GetSaveDataDescription(QString& AText)
{
    AText = GetResStringEllipsis(10287);
}

void TYClass_RUZA_Interpolation::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    AList.push_back(std::make_unique<TFileSuggestion>(
        QStringLiteral("Interpolation (") + NumericFieldName() + QLatin1Char(')'), GetResString(10288)));
}

void TYClass_RUZA_Interpolation::GetSaveConfigExtension(QString& AText)
{
    AText = GetResString(10289);
}

bool TYClass_RUZA_Interpolation::CanSaveData()
{
    return PreviewHasLayer(ResultGridName);
}

void TYClass_RUZA_Interpolation::SaveData(int AResultIndex, const QString& AFileName)
{
    Q_UNUSED(AResultIndex);
    ExportPreviewLayer(AFileName, ResultGridName, GetExtentToUse());
}

void TYClass_RUZA_Interpolation::GetDisplaySettings(int AResultIndex, QString& AText)
{
    Q_UNUSED(AResultIndex);
    AText = GetPreviewLayerParams(ResultGridName);
}

TGisGridLayer* TYClass_RUZA_Interpolation::ResultGrid() const
{
    return dynamic_cast<TGisGridLayer*>(PreviewLayer(ResultGridName));
}

QString TYClass_RUZA_Interpolation::ColorRampText(double AMin, double AMax)
{
    QStringList lines;
    // A constant grid would give zones of zero width; with a span of 1.0 a grid of nothing but 7
    // falls into the first zone, 7 to 7.01.
    const double span = AMax > AMin ? AMax - AMin : 1.0;
    const double ramp = span / 100.0;
    const QColor start(255, 255, 255);
    const QColor end(255, 0, 0);
    for (int i = 0; i < 100; ++i) {
        const double low = AMin + i * ramp;
        // The last zone takes the maximum itself (zones hold min <= v < max).
        const double high = i == 99 ? AMax + span * 1e-6 : AMin + (i + 1) * ramp;
        // Divides by 99, not 100, so that zone 0 is pure white and zone 99 pure red. Zone 50 has
        // green and blue 255 - 255 x 50 / 99, rounded to 126.
        const double t = i / 99.0;
        const QColor color(int(std::lround(start.red() + (end.red() - start.red()) * t)),
                           int(std::lround(start.green() + (end.green() - start.green()) * t)),
                           int(std::lround(start.blue() + (end.blue() - start.blue()) * t)));
        const QString legend = i % 10 == 0 ? QString::number(low, 'g', 6) : QString();
        // 17 digits carry a double through text unchanged, so the upper bound of one zone and the
        // lower bound of the next stay equal and no value falls between them.
        lines << QStringLiteral("Zone=%1,%2,%3,%4")
                     .arg(QString::number(low, 'g', 17), QString::number(high, 'g', 17),
                          QStringLiteral("%1:%2:%3").arg(color.red()).arg(color.green()).arg(color.blue()),
                          legend);
    }
    return lines.join(QLatin1Char('\n'));
}

void TYClass_RUZA_Interpolation::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    // BeginRun stands last so that a refused call leaves no run open. From here on every way out
    // has to reach EndRun.
    if (!preview || TaskActive() || !BeginRun()) return;
    SetFinishedMessage(QString());
    CopyLayerToPreview(FSourceLayer, SrcLayerName, FSourceCount, NumericFieldName());
    TQuarvoInterpolationPoints points = CollectPoints();
    const QRectF extent = GetExtentToUse();
    PreviewRemoveLayer(ResultGridName);
    if (!(extent.width() > 0) || !(extent.height() > 0)) {
        EndRun();
        SetFinishedMessage(GetResString(22643));
        return;
    }
    auto grid = std::make_unique<TGisGridLayer>(GridColumns, GridRowsFor(extent), ResultGridName);
    grid->SetExtent(extent);
    if (preview->Viewport().EPSG() != 0) grid->SetEPSG(preview->Viewport().EPSG());
    FPendingGrid = std::move(grid);

    TQuarvoGridSpec cells;
    cells.Extent = extent;
    cells.Columns = FPendingGrid->Columns();
    cells.Rows = FPendingGrid->Rows();
    // A bare pointer into the pending grid. Moving the unique_ptr does not move the grid itself,
    // but FPendingGrid must not be reset or replaced while the task runs.
    std::vector<float>* values = &FPendingGrid->Values();
    const TEGIS_InterpolationType type = InterpolationType();
    // Options are read into plain values here, so the task does not touch this object or its
    // properties.
    const double exponent = RUZA_InterpolIDW() ? RUZA_InterpolIDW()->Exponent() : 3.0;
    const TQuarvoVariogramModel model =
        ModelOf(RUZA_InterpolKriging() ? RUZA_InterpolKriging()->Semivariance() : sv_PowerLaw);
    QRectF sourceExtent;
    if (const auto* source = dynamic_cast<const TGisVectorLayer*>(PreviewLayer(SrcLayerName)))
        if (const std::optional<QRectF> e = source->Extent()) sourceExtent = *e;
    // Kept for the finished message, because a source update during the run would overwrite
    // FSkipped.
    const int skipped = FSkipped;

    const bool started = StartTask(
        [points = std::move(points), cells, values, type, exponent, model, sourceExtent](TTaskState& State) {
            switch (type) {
            case eit_IDW: {
                QString error;
                // IDW reports failure by its result and a text. The exception carries that text
                // out of the task; a cancelled run is no error and throws nothing.
                if (!QuarvoInterpolateIDW(points, cells, exponent, *values, &GDALProgress, &State, &error) &&
                    !State.IsCancelled() && !error.isEmpty())
                    throw std::runtime_error(error.toStdString());
                break;
            }
            case eit_Kriging:
                QuarvoInterpolateKriging(points, cells, QuarvoFitVariogram(points, model), *values,
                                         &GDALProgress, &State);
                break;
            case eit_Spline:
                QuarvoInterpolateSpline(points, cells, TYClass_RUZA_InterpolSpline::Tension, *values,
                                        &GDALProgress, &State);
                break;
            case eit_HeatMap:
                // The heat map works with half the estimated radius.
                QuarvoInterpolateHeatMap(points, cells,
                                         QuarvoEstimateHeatMapRadius(points, sourceExtent, cells) / 2.0,
                                         *values, &GDALProgress, &State);
                break;
            }
            return !State.IsCancelled();
        },
        [this, skipped](bool Cancelled, const QString& Error) {
            EndRun();
            // Taken out of the member first, so FPendingGrid is empty on every path and a failed
            // grid is freed on return.
            std::unique_ptr<TGisGridLayer> grid = std::move(FPendingGrid);
            if (Cancelled || !Error.isEmpty() || !grid) {
                SetFinishedMessage(Error);
                FireUpdateUIControls();
                return;
            }
            float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
            for (float v : grid->Values())
                if (std::isfinite(v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            // Without a single finite cell the start values are still crossed; 0 and 0 then give a
            // valid ramp.
            if (low > high) low = high = 0;
            const TGisLayerStyle style = TGisLayerStyle::Parse(ColorRampText(low, high));
            IGisMapViewer* preview = PreviewGIS();
            // The lock spans adding and moving, and is released only once the grid is in its final
            // place.
            if (preview) preview->Layers().Lock();
            TGisLayer* added = PreviewAddLayer(std::move(grid), &style);
            if (preview) {
                // Below the points.
                const int at = preview->Layers().IndexOf(added);
                // Index 0 is the bottom of the stack. The test also leaves out a layer that was
                // not found.
                if (at > 0) preview->Layers().Move(at, 0);
                preview->Layers().Unlock();
                preview->InvalidateMap();
            }
            if (skipped > 0)
                SetFinishedMessage(GetResStringFmt(22641, {QString::number(skipped), NumericFieldName()}));
            FireDone();
        });
    // The finishing function otherwise takes the grid and ends the run; when no task started, both
    // are done here.
    if (!started) {
        FPendingGrid.reset();
        EndRun();
    }
}
