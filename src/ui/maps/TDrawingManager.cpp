/*
 * Edits one point, multipoint, line or polygon on a map by means of a vertex list and helper
 * layers that are looked up by name. The manager holds the list, the last hit and one shape object
 * that draws the vertices and writes them as text. Text comes in through SetWKT, which clears the
 * drawing, reads the vertices and draws them. An edit needs a hit from HitThePoint; it then
 * changes the list, and Rebuild draws the shape from it again. A vertex is tied to its knot
 * feature by id, and a rebuild records these ids anew.
 */
#include "ui/maps/TDrawingManager.h"

#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisGeometry.h"
#include "gis/kernel/TGisLayer.h"
#include "ui/maps/TLayerCreator.h"

#include <ogr_geometry.h>

#include <cmath>
#include <limits>

namespace {

// Integer field of the line layer that marks a polygon outline. TShapePolygon writes it, and
// AddMidPoints reads it to decide whether the shape is closed.
const QString kTagField = QStringLiteral("TAG");

// A layer that is not a vector layer gives null, so callers have to test the result.
TGisVectorLayer* DrawingLayerNamed(IGisMapViewer* AViewer, const QString& AName)
{
    return dynamic_cast<TGisVectorLayer*>(TGisHelper::getLayerByName(AViewer, AName));
}

// The kit's two-dimensional WKT: no blank between the keyword and its
// bracket ("POINT(1 2)"), so that older readers of the stored texts read it.
QString DrawingKitWKT(const QString& AIsoWKT)
{
    const int bracket = AIsoWKT.indexOf(QLatin1Char('('));
    if (bracket <= 0) return AIsoWKT;
    return AIsoWKT.left(bracket).trimmed() + AIsoWKT.mid(bracket);
}

// 17 significant digits bring a double back unchanged when the text is read, at the price of
// 0.10000000000000001 for 0.1. QString::number ignores the user's locale, so the decimal sign
// stays a point and cannot be taken for the comma between vertices.
QString DrawingPointText(QPointF P)
{
    return QString::number(P.x(), 'g', 17) + QLatin1Char(' ') + QString::number(P.y(), 'g', 17);
}

bool DrawingFinite(QPointF P)
{
    return std::isfinite(P.x()) && std::isfinite(P.y());
}

// Appends without clearing the list and takes only x and y, so heights and measures are dropped.
void DrawingRingPoints(const OGRLineString& ALine, std::vector<QPointF>& APoints)
{
    for (int i = 0; i < ALine.getNumPoints(); ++i)
        APoints.emplace_back(ALine.getX(i), ALine.getY(i));
}

}  // namespace

// Projects P onto the line through A and B; t is 0 at A and 1 at B, and the foot is held to the
// ends. For A (0,0), B (10,0) and P (5,3), t is 50/100 = 0.5, the foot is (5,0) and the distance
// 3. For P (12,0), t is 1.2, so the foot is B and the distance 2. Nearest may be null.
double GeoEditorSegmentDistance(QPointF P, QPointF A, QPointF B, QPointF* Nearest)
{
    const double dx = B.x() - A.x();
    const double dy = B.y() - A.y();
    const double length2 = dx * dx + dy * dy;
    QPointF foot = A;
    // If A and B coincide the division would be by zero; the foot then stays at A.
    if (length2 > 0) {
        const double t = ((P.x() - A.x()) * dx + (P.y() - A.y()) * dy) / length2;
        if (t >= 1)
            foot = B;
        else if (t > 0)
            foot = QPointF(A.x() + t * dx, A.y() + t * dy);
    }
    if (Nearest) *Nearest = foot;
    return std::hypot(P.x() - foot.x(), P.y() - foot.y());
}

// ---- TShapeBase ----

TShapeBase::TShapeBase(IGisMapViewer* aGIS) : FGIS(aGIS)
{
    // The layers are looked up once and not owned: they must exist before the shape object is made
    // and live as long as it is used. The methods below test for a layer that was not found.
    FKnotPointLayer = DrawingLayerNamed(aGIS, TLayerCreator::KnotPointsLayerName);
    FLinieLayer = DrawingLayerNamed(aGIS, TLayerCreator::LineLayerName);
    FMultipointsLayer = DrawingLayerNamed(aGIS, TLayerCreator::MiddlePointsLayerName);
    FAuxiliaryLayer = DrawingLayerNamed(aGIS, TLayerCreator::HilfsLayerName);
}

void TShapeBase::RedrawTop()
{
    if (!FGIS) return;
    TGisLayerStack& stack = FGIS->Layers();
    for (TGisVectorLayer* layer : {FKnotPointLayer, FLinieLayer, FMultipointsLayer, FAuxiliaryLayer})
        if (layer) stack.Invalidate(layer);
    FGIS->InvalidateMap();
}

// Null and empty layers are let through, so callers can pass a layer that may be missing.
void TShapeBase::EmptyLayer(TGisVectorLayer* aLayer)
{
    if (!aLayer || aLayer->FeatureCount() == 0) return;
    for (qint64 uid : aLayer->UIDs())
        aLayer->DeleteFeature(uid);
    aLayer->Pack();
}

// Empties the drawing but not the vertex list, which is why an edit can rebuild the shape from the
// list afterwards. One repaint follows for all layers together.
void TShapeBase::ClearLayer()
{
    bool any = false;
    for (TGisVectorLayer* layer : {FKnotPointLayer, FLinieLayer, FMultipointsLayer, FAuxiliaryLayer})
        if (layer) {
            EmptyLayer(layer);
            any = true;
        }
    if (any) RedrawTop();
}

// Adds the vertex to the layer and to the list together, so that a hit on the feature leads to its
// list entry by the id. Without a knot layer, or for a coordinate that is NaN or infinite, it
// returns false and changes neither.
bool TShapeBase::AddKnotPoint(QPointF aPoint, TKnotPointList& aKnotPointsList, bool aRedraw)
{
    if (!FKnotPointLayer || !DrawingFinite(aPoint)) return false;
    const qint64 uid = FKnotPointLayer->AddPoint(aPoint.x(), aPoint.y());
    aKnotPointsList.push_back({uid, aPoint});
    if (aRedraw) RedrawTop();
    return true;
}

void TShapeBase::AddPoint(int aX, int aY, TKnotPointList& aKnotPointsList)
{
    AddKnotPoint(TGisHelper::GetScreenToMapGisPoint(FGIS, aX, aY), aKnotPointsList, false);
}

// The knot layer's own code goes before that of the viewport. Without a layer code and a viewer
// the result is 0, which Export takes as no code.
int TShapeBase::LayerEPSG() const
{
    if (FKnotPointLayer && FKnotPointLayer->EPSG() > 0) return FKnotPointLayer->EPSG();
    return FGIS ? FGIS->Viewport().EPSG() : 0;
}

// Turns text into the vertices of the kind being edited. Empty text or an empty geometry gives no
// value and no reason; unreadable text, another kind or a coordinate that is not finite gives no
// value and a reason. If only a part can be edited, its vertices come back with FReduced set. Both
// fields are reset first, so they speak of the last call.
std::optional<std::vector<QPointF>> TShapeBase::ReadVertices(const QString& aWktString, TEditShapeType aKind)
{
    FReduced = false;
    FReducedReason.clear();
    const QString text = aWktString.trimmed();
    if (text.isEmpty()) return std::nullopt;
    QString error;
    const std::optional<TGisGeometry> geometry = TGisGeometry::FromWKT(text, &error);
    if (!geometry || geometry->IsNull()) {
        FReducedReason = QStringLiteral("The geometry could not be read: %1").arg(error);
        return std::nullopt;
    }
    if (geometry->IsEmpty()) return std::nullopt;
    const std::unique_ptr<OGRGeometry> ogr = geometry->ToOGR();
    if (!ogr) return std::nullopt;
    // wkbFlatten removes the Z and M flags, so a point with a height also passes as wkbPoint.
    const OGRwkbGeometryType type = wkbFlatten(ogr->getGeometryType());
    std::vector<QPointF> points;
    const auto reduced = [this](const QString& AReason) {
        FReduced = true;
        FReducedReason = AReason;
    };
    const auto otherKind = [this] {
        FReducedReason = QStringLiteral("The geometry is not of the kind being edited.");
        return std::nullopt;
    };
    switch (aKind) {
    case TEditShapeType::Point:
        if (type != wkbPoint) return otherKind();
        points.emplace_back(ogr->toPoint()->getX(), ogr->toPoint()->getY());
        break;
    case TEditShapeType::MultiPoint:
        if (type != wkbMultiPoint) return otherKind();
        for (const OGRPoint* p : *ogr->toMultiPoint())
            points.emplace_back(p->getX(), p->getY());
        break;
    case TEditShapeType::Arc: {
        const OGRLineString* line = nullptr;
        if (type == wkbLineString) {
            line = ogr->toLineString();
        } else if (type == wkbMultiLineString && ogr->toMultiLineString()->getNumGeometries() > 0) {
            line = ogr->toMultiLineString()->getGeometryRef(0);
            if (ogr->toMultiLineString()->getNumGeometries() > 1)
                reduced(QStringLiteral("The line has several parts: only its first part is edited."));
        }
        if (!line) return otherKind();
        DrawingRingPoints(*line, points);
        break;
    }
    case TEditShapeType::Polygon: {
        const OGRPolygon* polygon = nullptr;
        if (type == wkbPolygon) {
            polygon = ogr->toPolygon();
        } else if (type == wkbMultiPolygon && ogr->toMultiPolygon()->getNumGeometries() > 0) {
            polygon = ogr->toMultiPolygon()->getGeometryRef(0);
            if (ogr->toMultiPolygon()->getNumGeometries() > 1)
                reduced(QStringLiteral("The polygon has several parts: only its first part is edited."));
        }
        if (!polygon || !polygon->getExteriorRing()) return otherKind();
        // This reason replaces the one about several parts: for two parts whose first has a hole,
        // only the hole is reported.
        if (polygon->getNumInteriorRings() > 0)
            reduced(QStringLiteral("The polygon has holes: only its outer ring is edited."));
        // The ring 0 0, 10 0, 10 10, 0 0 has four points but three vertices. Left in, the last one
        // would put a second knot on the first, and TShapePolygon closes the ring itself.
        DrawingRingPoints(*polygon->getExteriorRing(), points);
        // The closing point repeats the first.
        if (points.size() > 1 && points.front() == points.back()) points.pop_back();
        break;
    }
    }
    // One bad coordinate refuses the whole geometry, and FReduced is taken back because nothing is
    // left to edit.
    for (const QPointF& p : points)
        if (!DrawingFinite(p)) {
            FReduced = false;
            FReducedReason = QStringLiteral("The geometry has coordinates that are no numbers.");
            return std::nullopt;
        }
    return points;
}

// The knot and line layers are not emptied here; the caller does it first, as SetWKT does, or the
// new shape joins the old one. With aAsAddedPoints each vertex goes through the shape's own
// AddPoint, which also draws segments or the outline; without it only knots are made. Text that
// gives no vertices leaves the list empty.
void TShapeBase::CreateVerticesFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList,
                                       bool aAsAddedPoints)
{
    if (!FAuxiliaryLayer) return;
    const auto points = ReadVertices(aWktString, ShapeType());
    aKnotPointsList.clear();
    if (points)
        for (const QPointF& p : *points)
            if (aAsAddedPoints)
                AddPoint(p, aKnotPointsList);
            else
                AddKnotPoint(p, aKnotPointsList, false);
    EmptyLayer(FAuxiliaryLayer);
    KeepVerticesVisible();
    RedrawTop();
}

// Changes the extent only if the wanted rectangle reaches beyond the visible one on some side, so
// the user's view stays put when the knots already fit.
void TShapeBase::KeepVerticesVisible()
{
    if (!FGIS) return;
    TGisViewport& viewport = FGIS->Viewport();
    if (!viewport.IsValid()) return;
    const QRectF visible = viewport.VisibleExtent();
    const QRectF wanted = TZoomToShape(FGIS).GetMaxActExtent(TLayerCreator::KnotPointsLayerName);
    if (wanted.left() < visible.left() || wanted.top() < visible.top() || wanted.right() > visible.right() ||
        wanted.bottom() > visible.bottom()) {
        FGIS->Layers().Lock();
        viewport.SetExtent(wanted);
        FGIS->Layers().Unlock();
        FGIS->InvalidateMap();
    }
}

// With the code 25832, POINT(1 2) becomes SRID=25832;POINT(1 2) as EWKT, and a code of 0 leaves
// the prefix off. For GeoJSON the text is parsed again, and a failed parse gives an empty string.
QString TShapeBase::Export(const QString& aWKT, TGeometryFormat aFormat, int aEPSG) const
{
    if (aWKT.isEmpty()) return QString();
    switch (aFormat) {
    case gfEWKT: return aEPSG > 0 ? QStringLiteral("SRID=%1;").arg(aEPSG) + aWKT : aWKT;
    case gfJSON: {
        const std::optional<TGisGeometry> geometry = TGisGeometry::FromWKT(aWKT);
        return geometry ? geometry->ToGeoJSON() : QString();
    }
    case gfWKT: break;
    }
    return aWKT;
}

// ---- The shape modes ----

void TShapePoint::AddPoint(int aX, int aY, TKnotPointList& aKnotPointsList)
{
    AddPoint(TGisHelper::GetScreenToMapGisPoint(FGIS, aX, aY), aKnotPointsList);
}

// A point shape has one vertex: while the layer holds a feature, further points are ignored. A
// rebuild must therefore find the layer empty, or the vertex would be lost from the list.
void TShapePoint::AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList)
{
    if (!FKnotPointLayer || FKnotPointLayer->FeatureCount() > 0) return;
    AddKnotPoint(aPoint, aKnotPointsList, true);
}

// This shape empties its knot layer itself, unlike those that go through CreateVerticesFromWKT.
void TShapePoint::CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList)
{
    if (!FKnotPointLayer) return;
    EmptyLayer(FKnotPointLayer);
    aKnotPointsList.clear();
    // front() is valid because ReadVertices returns exactly one vertex for a point whenever it
    // returns a value.
    if (const auto points = ReadVertices(aWktString, ShapeType()))
        AddKnotPoint(points->front(), aKnotPointsList, false);
    KeepVerticesVisible();
    RedrawTop();
}

// Reads the point from the knot feature and not from the list, so the layer must still be filled
// when the text is asked for.
QString TShapePoint::GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList&)
{
    if (!FKnotPointLayer || FKnotPointLayer->FeatureCount() == 0) return QString();
    const OGRFeature* feature = FKnotPointLayer->Feature(FKnotPointLayer->UIDs().front());
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    if (!geometry || wkbFlatten(geometry->getGeometryType()) != wkbPoint) return QString();
    const QPointF p(geometry->toPoint()->getX(), geometry->toPoint()->getY());
    return Export(QStringLiteral("POINT(") + DrawingPointText(p) + QLatin1Char(')'), aGeometryFormat,
                  LayerEPSG());
}

// Each vertex after the first adds one segment from its predecessor, so n vertices give n - 1 line
// features. Earlier segments are not touched, which is why a rebuild needs an empty line layer.
void TShapeLine::AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList)
{
    if (!AddKnotPoint(aPoint, aKnotPointsList, false)) return;
    if (aKnotPointsList.size() < 2 || !FLinieLayer) {
        RedrawTop();
        return;
    }
    const QPointF a = aKnotPointsList[aKnotPointsList.size() - 2].Point;
    const QPointF b = aKnotPointsList.back().Point;
    auto segment = std::make_unique<OGRLineString>();
    segment->addPoint(a.x(), a.y());
    segment->addPoint(b.x(), b.y());
    auto feature = FLinieLayer->NewFeature();
    // SetGeometryDirectly takes ownership of the geometry, hence the release().
    feature->SetGeometryDirectly(segment.release());
    FLinieLayer->AddFeature(std::move(feature));
    // DrawNewShape locks the layers while it adds a whole list, and the segments then skip their
    // own repaint.
    if (!FGIS || !FGIS->Layers().IsLocked()) RedrawTop();
}

void TShapeLine::CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList)
{
    CreateVerticesFromWKT(aWktString, aKnotPointsList, true);
}

// Built from the list in its order; the segment features are not read. The vertices (0,0) and
// (10,0) give LINESTRING(0 0,10 0). The auxiliary layer is emptied on the way, even if a single
// vertex then gives no text.
QString TShapeLine::GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList& aKnotPointsList)
{
    if (aKnotPointsList.empty() || !FAuxiliaryLayer) return QString();
    EmptyLayer(FAuxiliaryLayer);
    // One point is no line.
    if (aKnotPointsList.size() < 2) return QString();
    QStringList parts;
    for (const TEditVertex& v : aKnotPointsList)
        parts << DrawingPointText(v.Point);
    return Export(QStringLiteral("LINESTRING(") + parts.join(QLatin1Char(',')) + QLatin1Char(')'),
                  aGeometryFormat, LayerEPSG());
}

void TShapeMultipoints::AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList)
{
    AddKnotPoint(aPoint, aKnotPointsList, true);
}

void TShapeMultipoints::CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList)
{
    CreateVerticesFromWKT(aWktString, aKnotPointsList, false);
}

// Each point gets a bracket of its own, as in MULTIPOINT((0 0),(10 5)).
QString TShapeMultipoints::GetWktString(TGeometryFormat aGeometryFormat,
                                        const TKnotPointList& aKnotPointsList)
{
    EmptyLayer(FAuxiliaryLayer);
    if (aKnotPointsList.empty()) return QString();
    QStringList parts;
    for (const TEditVertex& v : aKnotPointsList)
        parts << QLatin1Char('(') + DrawingPointText(v.Point) + QLatin1Char(')');
    return Export(QStringLiteral("MULTIPOINT(") + parts.join(QLatin1Char(',')) + QLatin1Char(')'),
                  aGeometryFormat, LayerEPSG());
}

// Puts a point in the middle of each edge, where HitThePoint can find it and DoRedraw can insert a
// vertex. Whether the closing edge counts is read from the tag of the first line feature, because
// the manager calls this on a temporary TShapeMultipoints whatever the shape is. Without line
// features nothing is drawn.
void TShapeMultipoints::AddMidPoints(const TKnotPointList& aKnotPointsList)
{
    if (!FKnotPointLayer || !FMultipointsLayer || !FLinieLayer || aKnotPointsList.size() < 2 ||
        FLinieLayer->FeatureCount() == 0)
        return;
    const int field = FLinieLayer->FindField(kTagField);
    const OGRFeature* first = FLinieLayer->Feature(FLinieLayer->UIDs().front());
    const bool polygon = field >= 0 && first && first->GetFieldAsInteger(field) == PolygonTag;
    EmptyLayer(FMultipointsLayer);
    for (size_t i = 0; i + 1 < aKnotPointsList.size(); ++i) {
        const QPointF a = aKnotPointsList[i].Point;
        const QPointF b = aKnotPointsList[i + 1].Point;
        FMultipointsLayer->AddPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    }
    // For the triangle (0,0), (10,0), (10,10) the loop gives (5,0) and (10,5), and the closing
    // edge adds (5,5).
    if (polygon) {
        const QPointF a = aKnotPointsList.front().Point;
        const QPointF b = aKnotPointsList.back().Point;
        FMultipointsLayer->AddPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    }
    RedrawTop();
}

// Replaces the whole outline with each new vertex, so the line layer holds a single feature, which
// GetWktString reads back. It is tagged as a polygon even while it is still drawn as a line.
void TShapePolygon::AddPoint(QPointF aPoint, TKnotPointList& aKnotPointsList)
{
    if (!AddKnotPoint(aPoint, aKnotPointsList, false)) return;
    if (!FLinieLayer) {
        RedrawTop();
        return;
    }
    EmptyLayer(FLinieLayer);
    // The field is added on first use, since SetField below needs a valid index.
    int field = FLinieLayer->FindField(kTagField);
    if (field < 0) field = FLinieLayer->AddField(kTagField, OFTInteger);
    // Until there are three vertices the outline is drawn as a line.
    std::unique_ptr<OGRGeometry> shape;
    if (aKnotPointsList.size() >= 3) {
        auto ring = std::make_unique<OGRLinearRing>();
        for (const TEditVertex& v : aKnotPointsList)
            ring->addPoint(v.Point.x(), v.Point.y());
        // The first vertex is repeated to close the ring: three vertices make four ring points,
        // the fewest that GetWktString accepts.
        ring->addPoint(aKnotPointsList.front().Point.x(), aKnotPointsList.front().Point.y());
        auto polygon = std::make_unique<OGRPolygon>();
        polygon->addRingDirectly(ring.release());
        shape = std::move(polygon);
    } else {
        auto line = std::make_unique<OGRLineString>();
        for (const TEditVertex& v : aKnotPointsList)
            line->addPoint(v.Point.x(), v.Point.y());
        shape = std::move(line);
    }
    auto feature = FLinieLayer->NewFeature();
    feature->SetGeometryDirectly(shape.release());
    feature->SetField(field, PolygonTag);
    FLinieLayer->AddFeature(std::move(feature));
    RedrawTop();
}

void TShapePolygon::CreateShapeFromWKT(const QString& aWktString, TKnotPointList& aKnotPointsList)
{
    CreateVerticesFromWKT(aWktString, aKnotPointsList, true);
}

// Taken from the outline feature and not from the list. With one or two vertices that feature is a
// line, so the text is empty; the triangle (0,0), (10,0), (10,10) gives POLYGON((0 0,10 0,10 10,0
// 0)).
QString TShapePolygon::GetWktString(TGeometryFormat aGeometryFormat, const TKnotPointList&)
{
    if (!FLinieLayer || FLinieLayer->FeatureCount() == 0) return QString();
    const OGRFeature* feature = FLinieLayer->Feature(FLinieLayer->UIDs().front());
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    if (!geometry || wkbFlatten(geometry->getGeometryType()) != wkbPolygon) return QString();
    const OGRLinearRing* ring = geometry->toPolygon()->getExteriorRing();
    if (!ring || ring->getNumPoints() < 4) return QString();
    QStringList parts;
    for (int i = 0; i < ring->getNumPoints(); ++i)
        parts << DrawingPointText(QPointF(ring->getX(i), ring->getY(i)));
    return Export(QStringLiteral("POLYGON((") + parts.join(QLatin1Char(',')) + QStringLiteral("))"),
                  aGeometryFormat, LayerEPSG());
}

// ---- The helpers ----

THitResult TPointFinder::GetHitShapeParams(int aX, int aY) const
{
    THitResult result;
    if (!FGIS) return result;
    const TGisViewport& viewport = FGIS->Viewport();
    const QPointF p = viewport.ToMap(QPointF(aX, aY));
    // Written as !(x > 0) so that a resolution of NaN is refused too.
    if (!DrawingFinite(p) || !(viewport.Resolution() > 0)) return result;
    // 5 pixels in map units (5 divided by the zoom, the pixels per unit).
    const double tolerance = 5.0 * viewport.Resolution();
    // At 0.5 map units per pixel the tolerance is 2.5 units. The result carries the coordinates of
    // the feature, not those of the click; InsertPoint uses them to find the edge.
    const auto locate = [&](const QString& AName) -> std::optional<THitShape> {
        const TGisVectorLayer* layer = DrawingLayerNamed(FGIS, AName);
        if (!layer) return std::nullopt;
        const qint64 uid = layer->Locate(p, tolerance);
        const OGRFeature* feature = uid ? layer->Feature(uid) : nullptr;
        const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
        if (!geometry || wkbFlatten(geometry->getGeometryType()) != wkbPoint) return std::nullopt;
        return THitShape{uid, QPointF(geometry->toPoint()->getX(), geometry->toPoint()->getY())};
    };
    // Knots are tried first, so a knot wins where a mid point is also within reach.
    if ((result.Shape = locate(TLayerCreator::KnotPointsLayerName))) {
        result.KnotPoint = true;
    } else if ((result.Shape = locate(TLayerCreator::MiddlePointsLayerName))) {
        result.MidPoint = true;
    }
    return result;
}

// An id that is not in the list changes nothing.
void TPointBehavior::ChangePointTo(QPointF aNewPkt, qint64 aUID)
{
    for (TEditVertex& v : FMarkerPointsList)
        if (v.UID == aUID) {
            v.Point = aNewPkt;
            return;
        }
}

// Puts aNewPnt into the edge nearest to aOldPnt and returns its index, or -1 if there is no edge.
// In the closed square (0,0), (10,0), (10,10), (0,10) the old point (5,0) has the distances 0, 5,
// 10, 5, so the vertex goes to index 1. For (0,5) they are 5, 10, 5, 0; position 4 equals the
// count, and the vertex is appended.
int TPointBehavior::InsertPoint(QPointF aOldPnt, QPointF aNewPnt, bool aIsPolygon)
{
    std::vector<double> distances;
    const size_t count = FMarkerPointsList.size();
    for (size_t i = 0; i + 1 < count; ++i)
        distances.push_back(
            GeoEditorSegmentDistance(aOldPnt, FMarkerPointsList[i].Point, FMarkerPointsList[i + 1].Point));
    // The closing edge must come last: entry i stands for the edge that starts at vertex i, and a
    // new vertex goes to i + 1.
    if (aIsPolygon && count >= 2)
        distances.push_back(GeoEditorSegmentDistance(aOldPnt, FMarkerPointsList.back().Point,
                                                     FMarkerPointsList.front().Point));
    if (distances.empty()) return -1;
    double best = 1e16;
    int position = -1;
    // An old point on the corner (10,0) of that square has the distance 0 to the first two edges,
    // and the second one gives position 2.
    for (size_t i = 0; i < distances.size(); ++i)
        // A later segment at an equal distance wins.
        if (distances[i] <= best) {
            best = distances[i];
            position = int(i) + 1;
        }
    if (position < 0) return -1;
    // The id 0 is a placeholder; the rebuild in DoRedraw records the id of the new knot.
    const TEditVertex vertex{0, aNewPnt};
    if (size_t(position) >= count) {
        FMarkerPointsList.push_back(vertex);
        return int(count);
    }
    FMarkerPointsList.insert(FMarkerPointsList.begin() + position, vertex);
    return position;
}

void TPointBehavior::DeleteHitPoint(const THitShape& aShape)
{
    for (auto it = FMarkerPointsList.begin(); it != FMarkerPointsList.end(); ++it)
        if (it->UID == aShape.UID) {
            // Erasing makes the iterator invalid, so the loop has to end here.
            FMarkerPointsList.erase(it);
            return;
        }
}

// Sends the vertices through the shape's AddPoint again, which refills the list with new ids and
// draws the features. The layers must be empty before, and a vertex that the shape refuses is
// missing from the list afterwards.
void TDrawNewShape::DrawNewShape(TKnotPointList& aPointList, IShapeCommand& aShapeMode)
{
    // AddPoint appends to aPointList during the loop, so the loop needs a list of its own.
    const TKnotPointList copies = aPointList;
    aPointList.clear();
    if (FGIS) FGIS->Layers().Lock();
    for (const TEditVertex& v : copies)
        aShapeMode.AddPoint(v.Point, aPointList);
    if (FGIS) FGIS->Layers().Unlock();
}

// Without a shape the visible extent comes back as it is; only the rectangle of a shape gets the
// margin, in map units.
QRectF TZoomToShape::GetActExtent(const std::optional<QRectF>& aShape) const
{
    if (!aShape) return FGIS ? FGIS->Viewport().VisibleExtent() : QRectF();
    return aShape->adjusted(-Margin, -Margin, Margin, Margin);
}

QRectF TZoomToShape::GetMaxActExtent(const QString& aLayer) const
{
    if (!FGIS) return QRectF();
    const QRectF visible = FGIS->Viewport().VisibleExtent();
    const TGisVectorLayer* layer = DrawingLayerNamed(FGIS, aLayer);
    if (!layer) return visible;
    // The visible extent is just the start value: the first geometry found replaces it, so the
    // current view does not widen the result.
    QRectF extent = visible;
    bool first = true;
    layer->ForEach([&](qint64, OGRFeature& AFeature) {
        const OGRGeometry* geometry = AFeature.GetGeometryRef();
        if (!geometry) return true;
        OGREnvelope envelope;
        geometry->getEnvelope(&envelope);
        // top() holds the smallest y here, although map y grows upwards; the comparisons in
        // KeepVerticesVisible count on this order.
        const QRectF own(QPointF(envelope.MinX, envelope.MinY), QPointF(envelope.MaxX, envelope.MaxY));
        if (first) {
            extent = own;
            first = false;
        } else if (wkbFlatten(geometry->getGeometryType()) == wkbPoint) {
            extent = extent.united(own);
            // QRectF::united drops a rectangle of no size: widen by hand.
            extent.setLeft(std::min(extent.left(), own.left()));
            extent.setTop(std::min(extent.top(), own.top()));
            extent.setRight(std::max(extent.right(), own.right()));
            extent.setBottom(std::max(extent.bottom(), own.bottom()));
        }
        return true;
    });
    return extent.adjusted(-Margin, -Margin, Margin, Margin);
}

// ---- TDrawingManager ----

TDrawingManager::TDrawingManager(IGisMapViewer* aGIS) : FGIS(aGIS)
{
    // Starts with lines, so the methods below can use FShapeObject without a test for null.
    FShapeObject = std::make_unique<TShapeLine>(aGIS);
}

TDrawingManager::~TDrawingManager() = default;

// Replaces the shape object but leaves the vertex list and the layers as they are. The result of
// Reduced goes away with the old object.
void TDrawingManager::SetShapeModeWorker(TEditShapeType Value)
{
    switch (Value) {
    case TEditShapeType::Point: FShapeObject = std::make_unique<TShapePoint>(FGIS); break;
    case TEditShapeType::MultiPoint: FShapeObject = std::make_unique<TShapeMultipoints>(FGIS); break;
    case TEditShapeType::Arc: FShapeObject = std::make_unique<TShapeLine>(FGIS); break;
    case TEditShapeType::Polygon: FShapeObject = std::make_unique<TShapePolygon>(FGIS); break;
    }
}

void TDrawingManager::AddPoint(QPointF aPoint)
{
    FShapeObject->AddPoint(aPoint, FMarkerPointsList);
}

void TDrawingManager::AddPoint(int aX, int aY)
{
    FShapeObject->AddPoint(aX, aY, FMarkerPointsList);
}

void TDrawingManager::AddMiddlePoints()
{
    TShapeMultipoints(FGIS).AddMidPoints(FMarkerPointsList);
}

void TDrawingManager::ClearLayer()
{
    FShapeObject->ClearLayer();
}

void TDrawingManager::ClearPointList()
{
    FMarkerPointsList.clear();
}

// Keeps the hit for DoRedraw and DeleteHitPointAndRedraw. A miss clears the former hit, so that a
// later edit does not act on it.
bool TDrawingManager::HitThePoint(int aX, int aY)
{
    FHitShape.reset();
    const THitResult hit = TPointFinder(FGIS).GetHitShapeParams(aX, aY);
    FHitShape = hit.Shape;
    FHitKnotPoint = hit.KnotPoint;
    FHitMidPoint = hit.MidPoint;
    return FHitShape.has_value();
}

// Expects empty layers. The shape is drawn first because mid points are made only where line
// features exist.
void TDrawingManager::Rebuild()
{
    TDrawNewShape(FGIS).DrawNewShape(FMarkerPointsList, *FShapeObject);
    AddMiddlePoints();
}

// wrNewCoord moves the hit vertex, and another reason except wrEmpty inserts one. ClearLayer
// leaves the list alone, and Rebuild draws from it. A move finds its vertex by the id of the hit,
// so it suits a hit on a knot; an insertion goes by the position of the hit.
void TDrawingManager::DoRedraw(QPointF aPoint, TWhyRedraw aWhy)
{
    if (aWhy == wrEmpty || !FHitShape || !DrawingFinite(aPoint)) return;
    ClearLayer();
    if (aWhy == wrNewCoord) {
        TPointBehavior(FMarkerPointsList).ChangePointTo(aPoint, FHitShape->UID);
    } else {
        FLastInsertIndex = TPointBehavior(FMarkerPointsList)
                               .InsertPoint(FHitShape->Centroid, aPoint,
                                            FShapeObject->ShapeType() == TEditShapeType::Polygon);
    }
    Rebuild();
}

void TDrawingManager::DoRedraw(int aX, int aY, TWhyRedraw aWhy)
{
    DoRedraw(TGisHelper::GetScreenToMapGisPoint(FGIS, aX, aY), aWhy);
}

// Without a hit the shape is just drawn again. The hit is dropped because its vertex is gone from
// the list.
void TDrawingManager::DeleteHitPointAndRedraw()
{
    ClearLayer();
    if (FHitShape) TPointBehavior(FMarkerPointsList).DeleteHitPoint(*FHitShape);
    FHitShape.reset();
    FHitKnotPoint = false;
    FHitMidPoint = false;
    Rebuild();
}

// Although const, this empties the auxiliary layer for lines and multipoints, through their
// GetWktString.
QString TDrawingManager::WKT() const
{
    return FShapeObject->GetWktString(FGeometryFormat, FMarkerPointsList);
}

// The old drawing goes first because the shapes add to what their layers hold, and the mid points
// come last because they need the new line features.
void TDrawingManager::SetWKT(const QString& Value)
{
    ClearLayer();
    ClearPointList();
    FShapeObject->CreateShapeFromWKT(Value, FMarkerPointsList);
    AddMiddlePoints();
}

// False with a reason in ReducedReason means that the last text was refused; true means that a
// part of it was left out.
bool TDrawingManager::Reduced() const
{
    return FShapeObject->Reduced();
}

QString TDrawingManager::ReducedReason() const
{
    return FShapeObject->ReducedReason();
}
