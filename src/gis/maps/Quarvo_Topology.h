// The topology routines of the map's operations and searches on GEOS: shapes
// made valid, the four combinations of two shapes, the comparison of two
// shape lists by intersection over an STR-tree, and the search for shapes
// inside an area with a prepared geometry.
#pragma once

#include "gis/kernel/TGisGeometry.h"

#include <QList>
#include <QRectF>

#include <functional>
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

// The indexes (ascending) of the shapes that the area contains (the boundary
// excluded): an STR-tree over the shapes' envelopes picks the candidates in
// the area's envelope, a prepared area tests them.
std::vector<int> TopologyContainedIn(const TGisGeometry& Area, const std::vector<TGisGeometry>& Shapes);
