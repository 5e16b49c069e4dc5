// A packed spatial index over rectangles (sort-tile-recursive): built once
// from a list, queried by a window; the answers are the list's indices in
// ascending order, so that what is drawn keeps the list's order.
#pragma once

#include <QRectF>

#include <vector>

class TGisSTRTree {
public:
    static constexpr int NodeCapacity = 16;

    TGisSTRTree() = default;
    explicit TGisSTRTree(const std::vector<QRectF>& Boxes);

    // The indices of the boxes that touch the window (edges included).
    std::vector<int> Query(const QRectF& Window) const;
    int Size() const { return FCount; }

private:
    struct TNode {
        QRectF Box;
        int First = 0;  // the first child (a node, or in the leaf level an item)
        int Count = 0;
    };
    // Levels from the leaves up; FLevels[0] nodes point into FItems.
    std::vector<std::vector<TNode>> FLevels;
    std::vector<int> FItems;
    std::vector<QRectF> FBoxes;
    int FCount = 0;
};
