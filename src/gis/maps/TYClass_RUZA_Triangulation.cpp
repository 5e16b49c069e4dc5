/*
 * Turns the vertices of a vector layer into Delaunay triangles or Voronoi cells with GEOS and
 * shows them in a preview map, from which they can be exported. MapPreview_InitByLayer comes
 * first: it copies the layer into the preview and sets the source, name and shape count the other
 * methods rely on. MapPreview_UpdateSources then zooms to that copy, and this zoom matters,
 * because Execute takes just the vertices inside the visible extent. The result lives in the
 * preview as a layer under a fixed name, through which Result, CanSaveData and SaveData find it.
 */
#include "gis/maps/TYClass_RUZA_Triangulation.h"

#include "core/TY_Resources.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisLayerStyle.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_RUZA_LayerElementar.h"

#include <ogrsf_frmts.h>

QUARVO_CLASS_IMPL(TYClass_RUZA_Triangulation)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Triangulation)

namespace {

// Walks down through collections and polygon rings until it reaches points and simple curves.
// wkbFlatten drops the Z and M variants, so a 3D shape takes the same branch and gives its x and
// y. A ring reports itself as a line string and loses its closing vertex: a square stored with
// five vertices adds four points, holes included in the same way.
void TriCollectVertices(const OGRGeometry& Geometry, std::vector<QPointF>& Points)
{
    const OGRwkbGeometryType type = wkbFlatten(Geometry.getGeometryType());
    if (type == wkbPoint) {
        const OGRPoint* p = Geometry.toPoint();
        if (!p->IsEmpty()) Points.emplace_back(p->getX(), p->getY());
    } else if (OGR_GT_IsSubClassOf(type, wkbCurve) && Geometry.toCurve()->getNumPoints() > 0) {
        // Every vertex of a line; a closed ring's last vertex repeats its first.
        const OGRSimpleCurve* line = dynamic_cast<const OGRSimpleCurve*>(&Geometry);
        // A compound curve is no simple curve and adds no points.
        if (!line) return;
        int n = line->getNumPoints();
        if (n > 1 && line->get_IsClosed()) --n;
        for (int i = 0; i < n; ++i)
            Points.emplace_back(line->getX(i), line->getY(i));
    } else if (type == wkbPolygon) {
        for (const OGRLinearRing* ring : *Geometry.toPolygon())
            TriCollectVertices(*ring, Points);
    } else if (OGR_GT_IsSubClassOf(type, wkbGeometryCollection)) {
        for (const OGRGeometry* part : *Geometry.toGeometryCollection())
            TriCollectVertices(*part, Points);
    }
}

// Builds a closed ring of five corners, the last repeating the first as GEOS requires. The ring
// takes over the sequence and the polygon takes over the ring, so the caller has just the returned
// polygon to free.
GEOSGeometry* TriRectangle(GEOSContextHandle_t Context, const QRectF& Extent)
{
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(Context, 5, 2);
    const double xs[] = {Extent.left(), Extent.right(), Extent.right(), Extent.left(), Extent.left()};
    const double ys[] = {Extent.top(), Extent.top(), Extent.bottom(), Extent.bottom(), Extent.top()};
    for (unsigned i = 0; i < 5; ++i)
        GEOSCoordSeq_setXY_r(Context, seq, i, xs[i], ys[i]);
    return GEOSGeom_createPolygon_r(Context, GEOSGeom_createLinearRing_r(Context, seq), nullptr, 0);
}

}  // namespace

int QuarvoTriangulate(const std::vector<QPointF>& APoints, TEGIS_TriangulationType AType,
                      const QRectF& AExtent, TGisVectorLayer& ALayer)
{
    GEOSContextHandle_t context = GisGeosContext();
    std::vector<GEOSGeometry*> points;
    points.reserve(APoints.size());
    for (const QPointF& p : APoints)
        points.push_back(GEOSGeom_createPointFromXY_r(context, p.x(), p.y()));
    // The collection takes ownership of the point geometries, so they aren't destroyed here; the
    // vector holds mere pointers.
    TGisGeosPtr multi(
        GEOSGeom_createCollection_r(context, GEOS_MULTIPOINT, points.data(), unsigned(points.size())));
    if (!multi) return 0;
    TGisGeosPtr result;
    TGisGeosPtr frame;
    if (AType == tt_voronoi) {
        frame.reset(TriRectangle(context, AExtent.normalized()));
        // GEOS may return cells that reach beyond the frame it is given, so the frame is kept for
        // cutting them below. For Delaunay the frame stays null, which is also what selects the
        // plain copy there.
        result.reset(GEOSVoronoiDiagram_r(context, multi.get(), frame.get(), 0.0, 0));
    } else {
        result.reset(GEOSDelaunayTriangulation_r(context, multi.get(), 0.0, 0));
    }
    if (!result) return 0;
    int added = 0;
    const int parts = GEOSGetNumGeometries_r(context, result.get());
    for (int i = 0; i < parts; ++i) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(context, result.get(), i);
        // The part belongs to the result collection and can't be handed over, so the piece is a
        // new geometry in both cases.
        TGisGeosPtr piece(frame ? GEOSIntersection_r(context, part, frame.get())
                                : GEOSGeom_clone_r(context, part));
        if (!piece || GEOSisEmpty_r(context, piece.get()) == 1) continue;
        std::unique_ptr<OGRGeometry> ogr = TGisGeometry(std::move(piece)).ToOGR();
        if (!ogr) continue;
        std::unique_ptr<OGRFeature> feature = ALayer.NewFeature();
        feature->SetGeometryDirectly(ogr.release());
        ALayer.AddFeature(std::move(feature));
        ++added;
    }
    return added;
}

void TYClass_RUZA_Triangulation::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetTriangulationType(tt_delauny);
}

QString TYClass_RUZA_Triangulation::GetUserClassName() const
{
    return TypeNames().value(int(TriangulationType()));
}

QStringList TYClass_RUZA_Triangulation::TypeNames()
{
    return {GetResString(10322), GetResString(10323)};
}

void TYClass_RUZA_Triangulation::MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer)
{
    inherited::MapPreview_InitByLayer(ALayer);
    // Cleared before the checks, so a null layer or one without vector data leaves no source or
    // count from an earlier call.
    FSource = nullptr;
    FShapeCount = 0;
    if (!ALayer) return;
    FSourceName = ALayer->DisplayName();
    const TGisVectorLayer* vector = ALayer->AsVectorLayer();
    if (!vector || !PreviewGIS()) return;
    FSource = PreviewAddVectorCopy(vector, SourceName, FShapeCount, QString());
    if (FSource && FSource->EPSG() != 0) PreviewGIS()->Viewport().SetEPSG(FSource->EPSG());
}

void TYClass_RUZA_Triangulation::MapPreview_UpdateSources()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview) return;
    if (const std::optional<QRectF> extent =
            FSource ? GeneratorExtentIn(FSource, preview->Viewport().EPSG()) : std::nullopt) {
        PreviewSetExtent(*extent);
        // A margin around the points: the zoom times 0.95.
        const QRectF shown = preview->Viewport().VisibleExtent();
        const QPointF centre = shown.center();
        const double w = shown.width() / 0.95, h = shown.height() / 0.95;
        PreviewSetExtent(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h));
    }
    preview->InvalidateMap();
    FireUpdateUIControls();
}

void TYClass_RUZA_Triangulation::CanExecuteHint(QString& AText)
{
    AText.clear();
    if (FShapeCount < 4) AText = GetResString(10324);
}

TGisVectorLayer* TYClass_RUZA_Triangulation::Result() const
{
    return dynamic_cast<TGisVectorLayer*>(PreviewLayer(ResultName));
}

QString TYClass_RUZA_Triangulation::InputLayerCSName() const
{
    if (!FSource || !FSource->Crs()) return QString();
    const char* name = FSource->Crs()->GetName();
    return name ? QString::fromUtf8(name) : QString();
}

void TYClass_RUZA_Triangulation::Execute()
{
    IGisMapViewer* preview = PreviewGIS();
    // BeginRun stands last, so a run that can't take place is not begun and needs no EndRun.
    if (!preview || !FSource || !CanExecute() || !BeginRun()) return;
    PreviewRemoveLayer(ResultName);
    auto result = std::make_unique<TGisVectorLayer>(ResultName);
    if (FSource->EPSG() != 0)
        result->SetEPSG(FSource->EPSG());
    else if (FSource->Crs())
        result->SetCrs(FSource->Crs());
    // This extent is in the viewport's coordinates; it fits the query on the source because the
    // viewport was given the source's EPSG code when the layer was loaded.
    const QRectF visible = preview->Viewport().VisibleExtent();
    std::vector<QPointF> points;
    for (qint64 uid : FSource->QueryExtent(visible))
        if (const OGRFeature* feature = FSource->Feature(uid))
            if (const OGRGeometry* g = feature->GetGeometryRef()) TriCollectVertices(*g, points);
    // The envelope test lets through lines that only touch the extent: their
    // vertices outside it take no part either.
    std::erase_if(points, [&](const QPointF& P) { return !visible.contains(P); });
    QuarvoTriangulate(points, TriangulationType(), visible, *result);
    const TGisLayerStyle style =
        TGisLayerStyle::Parse(QStringLiteral("Area.Color=211:211:211:255\nArea.OutlineColor=0:0:0:255"));
    TGisLayer* added = PreviewAddLayer(std::move(result), &style);
    // Beneath the points.
    TGisLayerStack& stack = preview->Layers();
    if (const int index = stack.IndexOf(added); index > 0) stack.Move(index, 0);
    preview->InvalidateMap();
    EndRun();
    FireDone();
}

bool TYClass_RUZA_Triangulation::CanSaveData()
{
    return PreviewHasLayer(ResultName);
}

void TYClass_RUZA_Triangulation::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(2428) + QStringLiteral("...");
}

void TYClass_RUZA_Triangulation::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    // A source named Wells is suggested as "Wells (Voronoi)" or "Wells (Delauny)".
    const QString kind =
        TriangulationType() == tt_voronoi ? QStringLiteral(" (Voronoi)") : QStringLiteral(" (Delauny)");
    AList.push_back(std::make_unique<TFileSuggestion>(FSourceName + kind, GetResString(5756)));
}

void TYClass_RUZA_Triangulation::SaveData(int AResultIndex, const QString& AFileName)
{
    Q_UNUSED(AResultIndex);
    ExportPreviewLayer(AFileName, ResultName);
}
