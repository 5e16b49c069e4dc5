// A band index of a region in region units: its y bands sorted, each with
// its sorted x intervals, so that "does the region hold this point" and
// "does it hold this whole rectangle" are binary searches. QRegion answers
// the first in time linear in its rectangles, and its contains(QRect)
// means overlap, not inclusion.
#pragma once

#include <QRegion>

#include <vector>

class TQuarvoRegionIndex {
public:
    TQuarvoRegionIndex() = default;
    explicit TQuarvoRegionIndex(const QRegion& Region);

    bool Contains(qint32 X, qint32 Y) const;
    // The largest rectangle of the index (a band's stretch of one interval)
    // that holds the point, or an empty rectangle: a walk can test the
    // points that follow against it before it searches again.
    QRect AreaAt(qint32 X, qint32 Y) const;
    // Every point of R (inclusive corners) lies in the region.
    bool ContainsRect(const QRect& R) const;
    // R and the region share a point.
    bool Intersects(const QRect& R) const;

private:
    struct TBand {
        qint32 Top, Bottom;   // inclusive
        size_t First, Count;  // its intervals in FX
    };
    struct TInterval {
        qint32 Left, Right;  // inclusive
    };
    // The band holding Y, or null.
    const TBand* BandAt(qint32 Y) const;
    const TInterval* IntervalAt(const TBand& Band, qint32 X) const;

    std::vector<TBand> FBands;
    std::vector<TInterval> FX;
};
