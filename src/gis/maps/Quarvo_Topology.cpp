#include "gis/maps/Quarvo_Topology.h"

#include <geos_c.h>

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
        if (TopologyUsable(A[i])) {
            const GEOSPreparedGeometry* prepared = GEOSPrepare_r(context, A[i].Handle());
            for (int candidate : index.Candidates(A[i].Handle()))
                if (GEOSPreparedIntersects_r(context, prepared, B[size_t(candidate)].Handle()) == 1) {
                    first[i] = candidate;
                    break;
                }
            GEOSPreparedGeom_destroy_r(context, prepared);
        }
        if (AProgress && !AProgress(int(i) + 1)) return {};
    }
    return first;
}

std::vector<bool> TopologyIntersectsAny(const std::vector<TGisGeometry>& A,
                                        const std::vector<TGisGeometry>& B)
{
    const std::vector<int> first = TopologyFirstIntersecting(A, B);
    std::vector<bool> any(A.size(), false);
    for (size_t i = 0; i < first.size(); ++i)
        any[i] = first[i] >= 0;
    return any;
}

std::vector<int> TopologyContainedIn(const TGisGeometry& Area, const std::vector<TGisGeometry>& Shapes)
{
    std::vector<int> hits;
    if (!TopologyUsable(Area)) return hits;
    const TTopologyIndex index(Shapes);
    GEOSContextHandle_t context = GisGeosContext();
    const GEOSPreparedGeometry* prepared = GEOSPrepare_r(context, Area.Handle());
    for (int candidate : index.Candidates(Area.Handle()))
        if (GEOSPreparedContains_r(context, prepared, Shapes[size_t(candidate)].Handle()) == 1)
            hits.push_back(candidate);
    GEOSPreparedGeom_destroy_r(context, prepared);
    return hits;
}
