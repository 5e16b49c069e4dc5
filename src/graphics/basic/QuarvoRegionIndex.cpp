/*
 * Turns a region into sorted y bands, each owning a consecutive run of sorted x intervals in one
 * shared array, and answers point and rectangle queries by binary search. A point query finds the
 * band first, then the interval inside it; the rectangle queries walk on from band to band. An
 * index built from a single rectangle leaves both arrays empty, so its queries must be answered
 * from FRect before these searches are reached.
 */
#include "graphics/basic/QuarvoRegionIndex.h"

#include <algorithm>

TQuarvoRegionIndex::TQuarvoRegionIndex(const QRegion& Region)
{
    // QRegion keeps its rectangles y-x banded: sorted by top, the rectangles
    // of one band share top and bottom and are sorted by left.
    for (const QRect& r : Region) {
        if (FBands.empty() || FBands.back().Top != r.top() || FBands.back().Bottom != r.bottom()) {
            FBands.push_back({r.top(), r.bottom(), FX.size(), 0});
        }
        TBand& b = FBands.back();
        // Touching intervals merge: 0..4 followed by 5..9 becomes 0..9, since 4 + 1 >= 5.
        // SearchContainsRect relies on this, as it tests one interval per band.
        if (b.Count > 0 && FX.back().Right + 1 >= r.left()) {
            FX.back().Right = std::max(FX.back().Right, r.right());
        } else {
            FX.push_back({r.left(), r.right()});
            ++b.Count;
        }
    }
}

const TQuarvoRegionIndex::TBand* TQuarvoRegionIndex::BandAt(qint32 Y) const
{
    auto it =
        std::upper_bound(FBands.begin(), FBands.end(), Y, [](qint32 V, const TBand& B) { return V < B.Top; });
    // The band before the first one starting below Y is the sole candidate; Y may still fall in a
    // gap under it.
    if (it == FBands.begin()) return nullptr;
    --it;
    return Y <= it->Bottom ? &*it : nullptr;
}

const TQuarvoRegionIndex::TInterval* TQuarvoRegionIndex::IntervalAt(const TBand& Band, qint32 X) const
{
    const auto first = FX.begin() + std::ptrdiff_t(Band.First);
    const auto last = first + std::ptrdiff_t(Band.Count);
    auto it = std::upper_bound(first, last, X, [](qint32 V, const TInterval& I) { return V < I.Left; });
    if (it == first) return nullptr;
    --it;
    return X <= it->Right ? &*it : nullptr;
}

TQuarvoRegionIndex::TQuarvoRegionIndex(const QRect& Rect)
{
    // An empty rectangle is the empty region: no bands.
    if (Rect.isEmpty()) return;
    FRect = Rect.normalized();
    FIsRect = true;
}

bool TQuarvoRegionIndex::SearchContains(qint32 X, qint32 Y) const
{
    const TBand* b = BandAt(Y);
    return b && IntervalAt(*b, X);
}

QRect TQuarvoRegionIndex::SearchAreaAt(qint32 X, qint32 Y) const
{
    const TBand* b = BandAt(Y);
    if (!b) return QRect();
    const TInterval* i = IntervalAt(*b, X);
    if (!i) return QRect();
    return QRect(QPoint(i->Left, b->Top), QPoint(i->Right, b->Bottom));
}

bool TQuarvoRegionIndex::SearchContainsRect(const QRect& R) const
{
    if (R.isEmpty()) return false;
    qint32 y = R.top();
    while (true) {
        const TBand* b = BandAt(y);
        if (!b) return false;
        const TInterval* i = IntervalAt(*b, R.left());
        if (!i || i->Right < R.right()) return false;
        if (b->Bottom >= R.bottom()) return true;
        // With bands 0..4 and 5..9, rows 2..7 are looked up at y = 2, then 5. A gap between bands
        // makes the next BandAt null. Bottom is below R.bottom() here, so adding 1 cannot
        // overflow.
        y = b->Bottom + 1;
    }
}

bool TQuarvoRegionIndex::SearchIntersects(const QRect& R) const
{
    if (R.isEmpty()) return false;
    // The first band ending at or below the rectangle's top.
    auto it = std::lower_bound(FBands.begin(), FBands.end(), R.top(),
                               [](const TBand& B, qint32 V) { return B.Bottom < V; });
    for (; it != FBands.end() && it->Top <= R.bottom(); ++it) {
        const auto first = FX.begin() + std::ptrdiff_t(it->First);
        const auto last = first + std::ptrdiff_t(it->Count);
        // The first interval ending at or right of the rectangle's left.
        auto x =
            std::lower_bound(first, last, R.left(), [](const TInterval& I, qint32 V) { return I.Right < V; });
        // If this interval starts right of R, so do the later ones; the next band may still hit.
        if (x != last && x->Left <= R.right()) return true;
    }
    return false;
}
