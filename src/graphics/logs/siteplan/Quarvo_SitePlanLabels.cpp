/*
 * Places the labels of a site plan's locations one after another, in list order. For each label
 * PlaceAll goes outward from the start distance, tries the directions of the table in turn and
 * takes the first one that is free. Geometry computes the candidate and the index's Probe tests it
 * against the other symbols and the labels placed so far. A label that is accepted is reported to
 * the index and never moved again, so earlier items take precedence. The scan and the grid offer
 * the same two methods, which lets one template serve both.
 */
#include "graphics/logs/siteplan/Quarvo_SitePlanLabels.h"

#include <algorithm>
#include <cmath>

// An empty R changes nothing, and an empty own rectangle is replaced instead of widened, so its
// coordinates do not leak into the result.
void TSitePlanRect::Unite(const TSitePlanRect& R)
{
    if (R.IsEmpty()) return;
    if (IsEmpty()) {
        *this = R;
        return;
    }
    Left = std::min(Left, R.Left);
    Top = std::min(Top, R.Top);
    Right = std::max(Right, R.Right);
    Bottom = std::max(Bottom, R.Bottom);
}

namespace {

enum TAnchorX { axRight, axMiddle, axLeft };
enum TAnchorY { ayTop, ayMiddle, ayBottom };

// A and C are multiplied by the label's width to give its left and right edges relative to the
// anchor, B and E by its height to give top and bottom. Y grows downward, so -1 in B puts the
// label above the anchor.
struct TDirection {
    TAnchorX X;
    TAnchorY Y;
    double A, B, C, E;
    quint16 Alignment;
};

// The label table: where the anchor sits on the symbol, the label's
// extent around the anchor in label sizes, and the font's alignment.
constexpr std::array<TDirection, kSitePlanLabelDirections> kDirections = {{
    {axRight, ayTop, 0, -1, 1, 0, 8},
    {axRight, ayTop, -0.5, -1, 0.5, 0, 14},
    {axRight, ayBottom, 0, 0, 1, 1, 0},
    {axRight, ayBottom, -0.5, 0, 0.5, 1, 6},
    {axRight, ayMiddle, 0, -1, 1, 0, 8},
    {axRight, ayMiddle, 0, 0, 1, 1, 0},
    {axMiddle, ayTop, 0, -1, 1, 0, 8},
    {axMiddle, ayTop, -0.5, -1, 0.5, 0, 14},
    {axMiddle, ayTop, -1, -1, 0, 0, 10},
    {axMiddle, ayBottom, 0, 0, 1, 1, 0},
    {axMiddle, ayBottom, -0.5, 0, 0.5, 1, 6},
    {axMiddle, ayBottom, -1, 0, 0, 1, 2},
    {axLeft, ayBottom, -0.5, 0, 0.5, 1, 6},
    {axLeft, ayBottom, -1, 0, 0, 1, 2},
    {axLeft, ayTop, -0.5, -1, 0.5, 0, 14},
    {axLeft, ayTop, -1, -1, 0, 0, 10},
    {axLeft, ayMiddle, -1, 0, 0, 1, 2},
    {axLeft, ayMiddle, -1, -1, 0, 0, 10},
}};

// Halves to the even neighbour.
qint32 RoundEven(double V)
{
    return qint32(std::nearbyint(V));
}

// D pushes the point away from the symbol only on an axis where it sits at an edge. A middle
// position ignores D on its axis, so a corner moves diagonally and a side straight out.
TSitePlanPoint DirectionPoint(const TSitePlanRect& S, const TDirection& Dir, qint32 D)
{
    // Halves truncated toward zero, as integer division does.
    const qint32 cx = S.Left + (S.Right - S.Left) / 2;
    const qint32 cy = S.Top + (S.Bottom - S.Top) / 2;
    TSitePlanPoint p;
    switch (Dir.X) {
    case axRight: p.X = S.Right + D; break;
    case axMiddle: p.X = cx; break;
    case axLeft: p.X = S.Left - D; break;
    }
    switch (Dir.Y) {
    case ayTop: p.Y = S.Top - D; break;
    case ayMiddle: p.Y = cy; break;
    case ayBottom: p.Y = S.Bottom + D; break;
    }
    return p;
}

// Direction counts from 1 and is clamped to the table, so 0 acts as 1. For a symbol from (100,
// 100) to (110, 110), direction 1, D = 5 and a label of 40 by 12, the anchor is (115, 95) and the
// label rectangle runs from (115, 83) to (156, 96).
TSitePlanLabelGeometry Geometry(const TSitePlanRect& Symbol, int Direction, qint32 D, qint32 TagDistance,
                                qint32 W, qint32 H)
{
    const TDirection& dir = kDirections[size_t(std::clamp(Direction, 1, kSitePlanLabelDirections) - 1)];
    TSitePlanLabelGeometry g;
    g.Anchor = DirectionPoint(Symbol, dir, D);
    g.TagPoint = DirectionPoint(Symbol, dir, TagDistance);
    // Right and bottom lie one past the last unit, hence the + 1; it keeps the anchor inside the
    // rectangle even where the label ends at it.
    g.LabelRect = {g.Anchor.X + RoundEven(W * dir.A), g.Anchor.Y + RoundEven(H * dir.B),
                   g.Anchor.X + RoundEven(W * dir.C) + 1, g.Anchor.Y + RoundEven(H * dir.E) + 1};
    g.Alignment = dir.Alignment;
    return g;
}

// What the tests of one direction at one distance found.
struct TProbe {
    // Another symbol covers the anchor or the tag point. PlaceAll then drops the direction for all
    // greater distances as well.
    bool GivenUp = false;
    // The direction cannot be used at this distance but may be tried again at the next. It is also
    // set whenever GivenUp is.
    bool Blocked = false;
};

// The reference: every other location is looked at.
class TScanIndex {
public:
    explicit TScanIndex(const std::vector<TSitePlanLabelItem>& Items)
    {
        FSymbols.reserve(Items.size());
        for (const TSitePlanLabelItem& i : Items)
            FSymbols.push_back(i.SymbolRect);
        FTexts.assign(Items.size(), TSitePlanRect());
        FPlaced.assign(Items.size(), 0);
        FItems = &Items;
    }
    // Copies the label's rectangle, so TextRect has to be final before the call.
    void LabelPlaced(size_t I)
    {
        FTexts[I] = (*FItems)[I].TextRect;
        FPlaced[I] = 1;
    }
    TProbe Probe(size_t Self, const TSitePlanLabelGeometry& G) const
    {
        TProbe r;
        // All others are visited, also after a conflict: whether the
        // direction is given up must not depend on which one was met first.
        const size_t n = FSymbols.size();
        for (size_t j = 0; j < n; ++j) {
            if (j == Self) continue;
            const TSitePlanRect& s = FSymbols[j];
            if (s.Contains(G.Anchor) || s.Contains(G.TagPoint)) {
                r.GivenUp = true;
                r.Blocked = true;
            }
            if (s.Meets(G.LabelRect)) r.Blocked = true;
            if (FPlaced[j] != 0) {
                const TSitePlanRect& t = FTexts[j];
                if (t.Meets(G.LabelRect) || t.Contains(G.Anchor) || t.Contains(G.TagPoint)) r.Blocked = true;
            }
        }
        return r;
    }

private:
    const std::vector<TSitePlanLabelItem>* FItems = nullptr;
    std::vector<TSitePlanRect> FSymbols, FTexts;
    std::vector<char> FPlaced;
};

// The symbols and the placed labels in cells of one size. A rectangle or
// point outside the covered area falls into the nearest border cell, for the
// stored items and the questions alike, so nothing that meets is missed.
class TGridIndex {
public:
    TGridIndex(const std::vector<TSitePlanLabelItem>& Items, const TSitePlanRect& Area) : FItems(Items)
    {
        TSitePlanRect bounds = Area;
        for (const TSitePlanLabelItem& i : Items)
            bounds.Unite(i.SymbolRect);
        // Without an area and symbols a box of one unit remains, so the grid has at least one
        // cell.
        if (bounds.IsEmpty()) bounds = {0, 0, 1, 1};
        FLeft = bounds.Left;
        FTop = bounds.Top;
        const qint64 w = qint64(bounds.Right) - bounds.Left;
        const qint64 h = qint64(bounds.Bottom) - bounds.Top;
        // About 256 units a cell (the size of a few labels), at most 128 cells an axis.
        FCell = qint64(std::max<qint64>(256, std::max(w, h) / 128 + 1));
        // Rounded up to cover the whole width. A width of 1,000 gives 4 cells of 256; a width of
        // 40,000 gives cells of 313 and 128 of them.
        FNX = int(std::max<qint64>(1, (w + FCell - 1) / FCell));
        FNY = int(std::max<qint64>(1, (h + FCell - 1) / FCell));
        FSymbols.assign(size_t(FNX) * size_t(FNY), {});
        FTexts.assign(size_t(FNX) * size_t(FNY), {});
        // Probe raises FRound before it first calls Fresh, so a stamp of 0 means not tested yet.
        FStamp.assign(Items.size(), 0);
        for (size_t i = 0; i < Items.size(); ++i)
            Insert(FSymbols, Items[i].SymbolRect, i);
    }
    void LabelPlaced(size_t I) { Insert(FTexts, FItems[I].TextRect, I); }
    TProbe Probe(size_t Self, const TSitePlanLabelGeometry& G)
    {
        TProbe r;
        // Both points are checked against the symbols before any other test may return. An earlier
        // return on a mere block would hide that the direction has to be given up, and the result
        // would differ from the scan's. One cell per point is enough, because an item is stored in
        // all the cells it touches.
        for (const TSitePlanPoint& p : {G.Anchor, G.TagPoint})
            for (size_t j : FSymbols[CellOf(p)])
                if (j != Self && FItems[j].SymbolRect.Contains(p)) r.GivenUp = r.Blocked = true;
        if (r.Blocked) return r;
        for (const TSitePlanPoint& p : {G.Anchor, G.TagPoint})
            for (size_t j : FTexts[CellOf(p)])
                if (j != Self && FItems[j].TextRect.Contains(p)) return {false, true};
        if (G.LabelRect.IsEmpty()) return r;
        ++FRound;
        int x0, y0, x1, y1;
        CellRange(G.LabelRect, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t c = size_t(y) * size_t(FNX) + size_t(x);
                for (size_t j : FSymbols[c])
                    if (j != Self && Fresh(j) && FItems[j].SymbolRect.Meets(G.LabelRect))
                        return {false, true};
            }
        // A new round is needed because symbols and labels share the stamps: an item whose symbol
        // was just tested would otherwise have its label skipped.
        ++FRound;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const size_t c = size_t(y) * size_t(FNX) + size_t(x);
                for (size_t j : FTexts[c])
                    if (j != Self && Fresh(j) && FItems[j].TextRect.Meets(G.LabelRect)) return {false, true};
            }
        return r;
    }

private:
    // The clamped cell number never falls as X grows, so two ranges that overlap also share a
    // cell, even outside the grid. With FLeft = 0, cells of 256 and FNX = 4, X = 300 gives cell 1,
    // -50 gives 0 and 5000 gives 3.
    int CellX(qint64 X) const
    {
        const qint64 c = (X - FLeft) >= 0 ? (X - FLeft) / FCell : -1;
        return int(std::clamp<qint64>(c, 0, FNX - 1));
    }
    int CellY(qint64 Y) const
    {
        const qint64 c = (Y - FTop) >= 0 ? (Y - FTop) / FCell : -1;
        return int(std::clamp<qint64>(c, 0, FNY - 1));
    }
    size_t CellOf(const TSitePlanPoint& P) const
    {
        return size_t(CellY(P.Y)) * size_t(FNX) + size_t(CellX(P.X));
    }
    void CellRange(const TSitePlanRect& R, int& X0, int& Y0, int& X1, int& Y1) const
    {
        X0 = CellX(R.Left);
        Y0 = CellY(R.Top);
        // The right edge is exclusive: a rectangle from 0 to 256 stays in the first cell of 256.
        // Widening to qint64 first keeps the subtraction from overflowing.
        X1 = CellX(qint64(R.Right) - 1);
        Y1 = CellY(qint64(R.Bottom) - 1);
    }
    void Insert(std::vector<std::vector<size_t>>& Cells, const TSitePlanRect& R, size_t I)
    {
        if (R.IsEmpty()) return;
        int x0, y0, x1, y1;
        CellRange(R, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                Cells[size_t(y) * size_t(FNX) + size_t(x)].push_back(I);
    }
    // An item spanning several cells is tested once per question.
    bool Fresh(size_t J)
    {
        if (FStamp[J] == FRound) return false;
        FStamp[J] = FRound;
        return true;
    }

    // A reference to the caller's list, read again in each probe. The list must not change its
    // size while the index lives, and the rectangle of a placed label must stay as it was when
    // inserted.
    const std::vector<TSitePlanLabelItem>& FItems;
    qint64 FLeft = 0, FTop = 0, FCell = 256;
    int FNX = 1, FNY = 1;
    std::vector<std::vector<size_t>> FSymbols, FTexts;
    std::vector<quint64> FStamp;
    quint64 FRound = 0;
};

// Works through the items once and writes the results into them, without going back to an earlier
// label when a later one finds no room.
template <class TIndex>
void PlaceAll(std::vector<TSitePlanLabelItem>& Items, const TSitePlanLabelOptions& O, TIndex& Index)
{
    for (size_t i = 0; i < Items.size(); ++i) {
        TSitePlanLabelItem& item = Items[i];
        int found = 0;
        qint32 foundAt = O.StartDistance;
        // An item without a label needs no search and counts as placed in direction 1 at the start
        // distance.
        if (item.LabelW == 0 && item.LabelH == 0) {
            found = 1;
        } else {
            std::array<bool, kSitePlanLabelDirections> possible;
            possible.fill(true);
            int left = kSitePlanLabelDirections;
            // The step is at least 1, so a DistanceStep of 0 or less cannot stall the loop. The
            // limit is exclusive: a start of 10, a step of 5 and a limit of 25 try 10, 15 and 20.
            for (qint32 d = O.StartDistance; d < O.DistanceLimit && left > 0 && found == 0;
                 d += std::max<qint32>(1, O.DistanceStep)) {
                for (int k = 1; k <= kSitePlanLabelDirections; ++k) {
                    if (!possible[size_t(k - 1)]) continue;
                    const TSitePlanLabelGeometry g = Geometry(item.SymbolRect, k, d + O.LabelOffset,
                                                              O.TagDistance, item.LabelW, item.LabelH);
                    // A label that leaves the area is passed over at this distance only; its
                    // direction stays possible.
                    if (!O.IgnoreLimits && !g.LabelRect.Inside(O.Area)) continue;
                    const TProbe p = Index.Probe(i, g);
                    if (p.GivenUp) {
                        possible[size_t(k - 1)] = false;
                        // Once no direction is left, the loop over the distances ends early.
                        --left;
                    }
                    // The first free direction wins. The remaining ones of
                    // this distance could only be given up, which matters
                    // for greater distances, and the search ends here.
                    if (!p.Blocked) {
                        found = k;
                        foundAt = d;
                        break;
                    }
                }
            }
        }
        // When nothing was free, the geometry is still filled in, for direction 1 at the start
        // distance.
        const int direction = found != 0 ? found : 1;
        const TSitePlanLabelGeometry label = Geometry(item.SymbolRect, direction, foundAt + O.LabelOffset,
                                                      O.TagDistance, item.LabelW, item.LabelH);
        // Computed without LabelOffset, so the tag line starts at the found distance while the
        // label keeps the offset from it.
        const TSitePlanLabelGeometry tag =
            Geometry(item.SymbolRect, direction, foundAt, O.TagDistance, item.LabelW, item.LabelH);
        item.Result = found != 0 ? 2 : 0;
        item.Direction = direction;
        item.Distance = foundAt;
        item.TextRect = label.LabelRect;
        item.TextPos = {label.LabelRect.Left, label.LabelRect.Top};
        // Without a label nothing is there to keep others away (the formula
        // would leave one unit at the anchor).
        if (item.LabelW == 0 && item.LabelH == 0)
            item.TextRect = {item.TextPos.X, item.TextPos.Y, item.TextPos.X, item.TextPos.Y};
        item.TagStart = tag.Anchor;
        item.TagPoint = tag.TagPoint;
        item.Alignment = label.Alignment;
        // With IgnoreOverlapping a label that found no free place is accepted too and then keeps
        // later ones away. Otherwise it stays unknown to the index, and later labels may cover its
        // rectangle.
        item.TextPosCalculated = found != 0 || O.IgnoreOverlapping;
        if (item.TextPosCalculated) Index.LabelPlaced(i);
    }
}

}  // namespace

// Uses the fixed tag distance instead of one from the options, and takes D as it is: a caller who
// wants a label offset has to add it.
TSitePlanLabelGeometry SitePlanLabelGeometry(const TSitePlanRect& Symbol, int Direction, qint32 D, qint32 W,
                                             qint32 H)
{
    return Geometry(Symbol, Direction, D, kSitePlanTagDistance, W, H);
}

void PlaceSitePlanLabels(std::vector<TSitePlanLabelItem>& Items, const TSitePlanLabelOptions& Options,
                         TSitePlanLabelSearch Search)
{
    // Places from an earlier run are cleared, so only the symbols stand in the way of the first
    // label.
    for (TSitePlanLabelItem& i : Items) {
        i.TextPosCalculated = false;
        i.TextRect = {};
    }
    // The scan visits all items for each probe, the grid only those in the cells the candidate
    // touches.
    if (Search == TSitePlanLabelSearch::Scan) {
        TScanIndex index(Items);
        PlaceAll(Items, Options, index);
        return;
    }
    TGridIndex index(Items, Options.Area);
    PlaceAll(Items, Options, index);
}
