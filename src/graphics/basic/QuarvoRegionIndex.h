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
    // The region of one rectangle, answered without a search (a column of
    // a log page is one): the same answers as the index of QRegion(Rect).
    explicit TQuarvoRegionIndex(const QRect& Rect);

    bool Contains(qint32 X, qint32 Y) const
    {
        if (FIsRect)
            return X >= FRect.left() && X <= FRect.right() && Y >= FRect.top() && Y <= FRect.bottom();
        return SearchContains(X, Y);
    }
    // The largest rectangle of the index (a band's stretch of one interval)
    // that holds the point, or an empty rectangle: a walk can test the
    // points that follow against it before it searches again.
    QRect AreaAt(qint32 X, qint32 Y) const
    {
        if (FIsRect) return Contains(X, Y) ? FRect : QRect();
        return SearchAreaAt(X, Y);
    }
    // Every point of R (inclusive corners) lies in the region.
    bool ContainsRect(const QRect& R) const
    {
        if (FIsRect)
            return !R.isEmpty() && R.left() >= FRect.left() && R.right() <= FRect.right() &&
                   R.top() >= FRect.top() && R.bottom() <= FRect.bottom();
        return SearchContainsRect(R);
    }
    // R and the region share a point.
    bool Intersects(const QRect& R) const
    {
        if (FIsRect)
            return !R.isEmpty() && R.left() <= FRect.right() && R.right() >= FRect.left() &&
                   R.top() <= FRect.bottom() && R.bottom() >= FRect.top();
        return SearchIntersects(R);
    }

private:
    bool SearchContains(qint32 X, qint32 Y) const;
    QRect SearchAreaAt(qint32 X, qint32 Y) const;
    bool SearchContainsRect(const QRect& R) const;
    bool SearchIntersects(const QRect& R) const;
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
    QRect FRect;  // with FIsRect: the whole region, not empty
    bool FIsRect = false;
};
