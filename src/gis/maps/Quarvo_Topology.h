// The topology routines of the map's operations and searches on GEOS: shapes
// made valid, the comparison of two shape lists by intersection over an
// STR-tree, and the search for shapes inside polygons with a prepared
// geometry.
#pragma once

#include "gis/kernel/TGisGeometry.h"

#include <QList>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

// The shape, or a valid shape of it (GEOSMakeValid) when it is invalid;
// ARepaired tells which. Null stays null.
TGisGeometry TopologyMakeValid(const TGisGeometry& Shape, bool* ARepaired = nullptr);

// For each shape of A, the index of the first shape of B in B's order that
// it intersects, or -1 when none does; null shapes of B are skipped, a null
// shape of A meets none. The candidates come from an STR-tree over B's
// envelopes, tried in B's order. AProgress gets the number of A shapes done
// and returns false to stop (the answer is then empty).
std::vector<int> TopologyFirstIntersecting(const std::vector<TGisGeometry>& A,
                                           const std::vector<TGisGeometry>& B,
                                           const std::function<bool(int Done)>& AProgress = {});
// Per shape of A whether any shape of B intersects it.
std::vector<bool> TopologyIntersectsAny(const std::vector<TGisGeometry>& A,
                                        const std::vector<TGisGeometry>& B);

class TGisVectorLayer;

// A search for the shapes of an object layer inside polygons of another
// layer: the polygons (lines too, with a buffer above 0) united into one
// shape, widened by the buffer, and the object layer's shapes the area
// contains (the boundary excluded). Shapes hidden by a layer's scope take
// no part.
struct TTopologyPolygonSearch {
    // The united polygons, and the search area (the united shape or its
    // buffer), both in the polygon layer's system.
    TGisGeometry United;
    TGisGeometry Area;
    // The UIDs of the object layer's shapes inside, in layer order.
    std::vector<qint64> Hits;
    // Polygon shapes whose invalid geometry was made valid.
    int Repaired = 0;
};
// None when the shapes give no area (no polygon among them, or only lines
// without a buffer above 0).
std::optional<TTopologyPolygonSearch> TopologySearchInPolygon(const TGisVectorLayer& PolygonLayer,
                                                              const std::vector<qint64>& PolygonUIDs,
                                                              double Buffer,
                                                              const TGisVectorLayer& ObjectLayer);
