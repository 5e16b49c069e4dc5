/*
 * Runs GEOS predicates over lists of shapes and over whole layers, narrowing the candidates by
 * envelope before each exact test. The list comparison builds a tree over B and asks it once per
 * shape of A; the polygon search repairs, unites and buffers its polygons and then tests the
 * object layer's shapes against the prepared result. GEOS objects are freed by hand here, and a
 * prepared geometry has to be destroyed before the shape it was made from.
 */
#include "gis/maps/Quarvo_Topology.h"

#include "gis/kernel/TGisLayer.h"

#include <geos_c.h>
#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <algorithm>
#include <memory>

namespace {

// An STR-tree over the envelopes of a list of shapes, handing back their
// indexes; null shapes are left out.
class TTopologyIndex {
public:
    explicit TTopologyIndex(const std::vector<TGisGeometry>& Shapes)
        : FContext(GisGeosContext()), FTree(GEOSSTRtree_create_r(FContext, 10))
    {
        // Sized once before the first insert: the tree stores pointers to these elements, and
        // growing the vector later would leave them dangling.
        FIndexes.resize(Shapes.size());
        for (size_t i = 0; i < Shapes.size(); ++i) {
            FIndexes[i] = int(i);
            if (Shapes[i].IsNull() || Shapes[i].IsEmpty()) continue;
            // The tree keeps the geometry pointer only for the insert; the
            // item is the index.
            GEOSSTRtree_insert_r(FContext, FTree, Shapes[i].Handle(), &FIndexes[i]);
        }
    }
    ~TTopologyIndex() { GEOSSTRtree_destroy_r(FContext, FTree); }
    // A copy would destroy the same tree twice, and its items would still point into the other
    // object's FIndexes.
    TTopologyIndex(const TTopologyIndex&) = delete;
    TTopologyIndex& operator=(const TTopologyIndex&) = delete;

    // The indexes whose envelope meets the shape's, ascending.
    std::vector<int> Candidates(const GEOSGeometry* Shape) const
    {
        std::vector<int> found;
        GEOSSTRtree_query_r(
            FContext, FTree, Shape,
            [](void* Item, void* User) {
                static_cast<std::vector<int>*>(User)->push_back(*static_cast<int*>(Item));
            },
            &found);
        // The tree reports its items in no useful order; the search for the first intersecting
        // shape relies on ascending indexes.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    GEOSContextHandle_t FContext;
    GEOSSTRtree* FTree;
    std::vector<int> FIndexes;
};

bool TopologyUsable(const TGisGeometry& Shape)
{
    return !Shape.IsNull() && !Shape.IsEmpty();
}

}  // namespace

// A failed repair gives a null shape with ARepaired left false, so callers counting repairs count
// only those that succeeded.
TGisGeometry TopologyMakeValid(const TGisGeometry& Shape, bool* ARepaired)
{
    if (ARepaired) *ARepaired = false;
    if (Shape.IsNull() || Shape.IsValid()) return Shape;
    GEOSGeometry* valid = GEOSMakeValid_r(GisGeosContext(), Shape.Handle());
    if (!valid) return TGisGeometry();
    if (ARepaired) *ARepaired = true;
    return TGisGeometry(TGisGeosPtr(valid), Shape.SRID());
}

std::vector<int> TopologyFirstIntersecting(const std::vector<TGisGeometry>& A,
                                           const std::vector<TGisGeometry>& B,
                                           const std::function<bool(int Done)>& AProgress)
{
    const TTopologyIndex index(B);
    GEOSContextHandle_t context = GisGeosContext();
    std::vector<int> first(A.size(), -1);
    for (size_t i = 0; i < A.size(); ++i) {
        // Preparing pays only for a shape tested against many candidates.
        if (TopologyUsable(A[i])) {
            const std::vector<int> candidates = index.Candidates(A[i].Handle());
            // Eight candidates are still tested plainly, nine or more with the prepared shape.
            const GEOSPreparedGeometry* prepared =
                candidates.size() > 8 ? GEOSPrepare_r(context, A[i].Handle()) : nullptr;
            for (int candidate : candidates) {
                const GEOSGeometry* b = B[size_t(candidate)].Handle();
                const char hit = prepared ? GEOSPreparedIntersects_r(context, prepared, b)
                                          : GEOSIntersects_r(context, A[i].Handle(), b);
                // GEOS answers 2 on an error, which counts here as no intersection. With
                // candidates 3, 7 and 9, where 3 meets only by its envelope and 7 truly
                // intersects, the answer is 7 and 9 is never tested.
                if (hit == 1) {
                    first[i] = candidate;
                    break;
                }
            }
            if (prepared) GEOSPreparedGeom_destroy_r(context, prepared);
        }
        // Null shapes of A are reported too, so Done runs from 1 up to A.size().
        if (AProgress && !AProgress(int(i) + 1)) return {};
    }
    return first;
}

std::vector<bool> TopologyIntersectsAny(const std::vector<TGisGeometry>& A,
                                        const std::vector<TGisGeometry>& B)
{
    const std::vector<int> first = TopologyFirstIntersecting(A, B);
    std::vector<bool> any(A.size(), false);
    // No progress function is passed, so the search cannot be stopped and first has one entry per
    // shape of A.
    for (size_t i = 0; i < first.size(); ++i)
        any[i] = first[i] >= 0;
    return any;
}

// None means that there is no search area. A result without hits can also mean that the area could
// not be brought into the object layer's system or has no envelope.
std::optional<TTopologyPolygonSearch> TopologySearchInPolygon(const TGisVectorLayer& PolygonLayer,
                                                              const std::vector<qint64>& PolygonUIDs,
                                                              double Buffer,
                                                              const TGisVectorLayer& ObjectLayer)
{
    TTopologyPolygonSearch search;
    const bool buffered = Buffer > 0;
    QList<TGisGeometry> parts;
    for (qint64 uid : PolygonUIDs) {
        if (PolygonLayer.HasHidden() && PolygonLayer.Hidden(uid)) continue;
        const OGRFeature* feature = PolygonLayer.Feature(uid);
        const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
        if (!geometry || geometry->IsEmpty()) continue;
        const OGRwkbGeometryType type = wkbFlatten(geometry->getGeometryType());
        // The type is flattened first, so shapes with Z or M values match as well. A collection
        // passes whatever it holds; without a buffer, one of points alone is dropped by the check
        // for a positive area.
        const bool area = type == wkbPolygon || type == wkbMultiPolygon || type == wkbCurvePolygon ||
                          type == wkbMultiSurface || type == wkbGeometryCollection;
        const bool line = type == wkbLineString || type == wkbMultiLineString || type == wkbCircularString ||
                          type == wkbCompoundCurve || type == wkbMultiCurve;
        // Lines bound no area: they count only with a buffer around them.
        if (!area && !(line && buffered)) continue;
        std::optional<TGisGeometry> shape = TGisGeometry::FromOGR(*geometry, PolygonLayer.EPSG());
        if (!shape) continue;
        bool repaired = false;
        TGisGeometry valid = TopologyMakeValid(*shape, &repaired);
        if (repaired) ++search.Repaired;
        // A shape whose repair failed is null and is left out of the union.
        if (!valid.IsNull()) parts.push_back(std::move(valid));
    }
    if (parts.isEmpty()) return std::nullopt;
    // One unary union instead of uniting the polygons one after the other.
    search.United = TGisGeometry::UnaryUnion(parts);
    // The buffer is applied before any conversion, so it is in the units of the polygon layer's
    // system. Zero or a negative value leaves the united shape as it is.
    search.Area = buffered ? search.United.Buffer(Buffer) : search.United;
    if (search.Area.IsNull() || search.Area.IsEmpty() || search.Area.Area() <= 0) return std::nullopt;

    // The test runs in the object layer's system.
    TGisGeometry area = search.Area;
    // A layer with EPSG 0 has no known system; its coordinates are then compared unconverted. Only
    // the local copy is converted, search.Area keeps the polygon layer's system.
    if (PolygonLayer.EPSG() != ObjectLayer.EPSG() && PolygonLayer.EPSG() != 0 && ObjectLayer.EPSG() != 0) {
        std::optional<TGisGeometry> converted =
            search.Area.Transformed(PolygonLayer.EPSG(), ObjectLayer.EPSG());
        if (!converted) return search;
        area = *converted;
    }
    const std::optional<QRectF> box = area.Envelope();
    if (!box) return search;
    GEOSContextHandle_t context = GisGeosContext();
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(context, area.Handle());
    // The layer's own STR-tree gives the candidates inside the area's box.
    for (qint64 uid : ObjectLayer.QueryExtent(*box)) {
        if (ObjectLayer.HasHidden() && ObjectLayer.Hidden(uid)) continue;
        const OGRFeature* feature = ObjectLayer.Feature(uid);
        const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
        if (!geometry) continue;
        // Points, the common objects, straight from their coordinates.
        const OGRPoint* point = wkbFlatten(geometry->getGeometryType()) == wkbPoint && !geometry->IsEmpty()
                                    ? geometry->toPoint()
                                    : nullptr;
        GEOSGeometry* shape = point ? GEOSGeom_createPointFromXY_r(context, point->getX(), point->getY())
                                    : geometry->exportToGEOS(context);
        if (!shape) continue;
        // An error (2) counts as not inside, and a shape that crosses the boundary is no hit. The
        // shape belongs to this loop and is freed in each pass.
        if (GEOSPreparedContains_r(context, prepared, shape) == 1) search.Hits.push_back(uid);
        GEOSGeom_destroy_r(context, shape);
    }
    GEOSPreparedGeom_destroy_r(context, prepared);
    std::sort(search.Hits.begin(), search.Hits.end());
    return search;
}
