/*
 * Builds the tree from the bottom up in the constructor and answers a window by walking it from
 * the top down. Entries are ordered into tiles, and each run of up to NodeCapacity neighbours
 * becomes a node whose box encloses theirs; the same is repeated on the nodes until one root is
 * left. A node knows its children by position, in FItems for a leaf and in the level below
 * otherwise, so a level must be in its final order before the level above is made. Query only
 * reads the finished levels.
 */
#include "gis/canvas/TGisSTRTree.h"

#include <algorithm>
#include <cmath>

namespace {

// The comparisons include equality, so a shared edge or corner counts and a box of zero size can
// still be found. Both rectangles need left <= right and top <= bottom: Query normalises the
// window, the boxes are taken as given.
bool Touches(const QRectF& A, const QRectF& B)
{
    return A.left() <= B.right() && B.left() <= A.right() && A.top() <= B.bottom() && B.top() <= A.bottom();
}

// QRectF::united() passes over a rectangle whose width and height are both zero; this one does
// not, so the box of a single point still widens its node.
QRectF Unite(const QRectF& A, const QRectF& B)
{
    const double left = std::min(A.left(), B.left());
    const double top = std::min(A.top(), B.top());
    const double right = std::max(A.right(), B.right());
    const double bottom = std::max(A.bottom(), B.bottom());
    return {left, top, right - left, bottom - top};
}

// Orders the entries into tiles: slices by x centre, each slice by y centre.
template <typename Centre>
void TileOrder(std::vector<int>& Order, Centre CentreOf)
{
    const size_t count = Order.size();
    // Rounds up. 1000 entries need 63 leaves, the root 7.94 gives 8 slices, and each slice takes 8
    // * 16 = 128 entries, the last one the remaining 104.
    const size_t leaves = (count + TGisSTRTree::NodeCapacity - 1) / TGisSTRTree::NodeCapacity;
    const size_t slices = std::max<size_t>(1, size_t(std::ceil(std::sqrt(double(leaves)))));
    const size_t perSlice = slices * TGisSTRTree::NodeCapacity;
    std::sort(Order.begin(), Order.end(), [&](int A, int B) { return CentreOf(A).x() < CentreOf(B).x(); });
    for (size_t start = 0; start < count; start += perSlice) {
        const auto first = Order.begin() + std::ptrdiff_t(start);
        const auto last = Order.begin() + std::ptrdiff_t(std::min(count, start + perSlice));
        std::sort(first, last, [&](int A, int B) { return CentreOf(A).y() < CentreOf(B).y(); });
    }
}

}  // namespace

TGisSTRTree::TGisSTRTree(const std::vector<QRectF>& Boxes) : FBoxes(Boxes), FCount(int(Boxes.size()))
{
    // FLevels stays empty here, and Query tests for that before it takes the root.
    if (Boxes.empty()) return;
    FItems.resize(Boxes.size());
    for (size_t i = 0; i < Boxes.size(); ++i)
        FItems[i] = int(i);
    // Only the indices are sorted; FBoxes keeps the caller's order, so an item number is still the
    // caller's index.
    TileOrder(FItems, [&](int I) { return FBoxes[size_t(I)].center(); });
    std::vector<TNode> level;
    for (size_t start = 0; start < FItems.size(); start += NodeCapacity) {
        TNode node;
        node.First = int(start);
        node.Count = int(std::min<size_t>(NodeCapacity, FItems.size() - start));
        node.Box = FBoxes[size_t(FItems[start])];
        for (int i = 1; i < node.Count; ++i)
            node.Box = Unite(node.Box, FBoxes[size_t(FItems[start + size_t(i)])]);
        level.push_back(node);
    }
    FLevels.push_back(std::move(level));
    while (FLevels.back().size() > 1) {
        // The level's nodes are tiled among themselves and stored in that order.
        std::vector<TNode>& below = FLevels.back();
        std::vector<int> order(below.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        TileOrder(order, [&](int I) { return below[size_t(I)].Box.center(); });
        std::vector<TNode> sorted;
        sorted.reserve(below.size());
        for (int i : order)
            sorted.push_back(below[size_t(i)]);
        // Nodes move whole: First and Count refer to the level beneath this one, whose order no
        // longer changes.
        below = std::move(sorted);
        std::vector<TNode> upper;
        for (size_t start = 0; start < below.size(); start += NodeCapacity) {
            TNode node;
            node.First = int(start);
            node.Count = int(std::min<size_t>(NodeCapacity, below.size() - start));
            node.Box = below[start].Box;
            for (int i = 1; i < node.Count; ++i)
                node.Box = Unite(node.Box, below[start + size_t(i)].Box);
            upper.push_back(node);
        }
        // The push may reallocate FLevels and leave the reference below dangling, so the loop
        // takes it anew. 1000 boxes give levels of 63, 4 and 1 nodes.
        FLevels.push_back(std::move(upper));
    }
}

std::vector<int> TGisSTRTree::Query(const QRectF& Window) const
{
    std::vector<int> found;
    if (FLevels.empty()) return found;
    const QRectF window = Window.normalized();
    // The whole map in view (the usual case of a full extent): every box,
    // without a walk and a sort.
    const QRectF& all = FLevels.back().front().Box;
    if (window.left() <= all.left() && window.right() >= all.right() && window.top() <= all.top() &&
        window.bottom() >= all.bottom()) {
        found.resize(size_t(FCount));
        for (int i = 0; i < FCount; ++i)
            found[size_t(i)] = i;
        return found;
    }
    // Depth-first from the root: (level, node index).
    std::vector<std::pair<size_t, int>> stack{{FLevels.size() - 1, 0}};
    while (!stack.empty()) {
        const auto [level, index] = stack.back();
        stack.pop_back();
        const TNode& node = FLevels[level][size_t(index)];
        // A node that misses the window drops its whole subtree, because its box encloses
        // everything under it.
        if (!Touches(node.Box, window)) continue;
        for (int i = 0; i < node.Count; ++i) {
            const int child = node.First + i;
            if (level == 0) {
                const int item = FItems[size_t(child)];
                if (Touches(FBoxes[size_t(item)], window)) found.push_back(item);
            } else {
                stack.emplace_back(level - 1, child);
            }
        }
    }
    // Ascending: a sort for a few, a pass over flags for many.
    if (found.size() < size_t(FCount) / 16) {
        // With 1000 boxes the limit is 62: 61 hits are sorted, 62 go through the flags. Under 16
        // boxes the limit is 0 and the flags serve.
        std::sort(found.begin(), found.end());
        return found;
    }
    std::vector<char> hit(size_t(FCount), 0);
    for (int item : found)
        hit[size_t(item)] = 1;
    found.clear();
    for (int i = 0; i < FCount; ++i)
        if (hit[size_t(i)]) found.push_back(i);
    return found;
}
