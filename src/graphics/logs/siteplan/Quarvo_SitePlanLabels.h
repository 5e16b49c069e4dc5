// Where the name label of each location of a site plan goes: one of 18
// directions around its symbol, at the smallest distance where the label
// covers no other symbol and no label placed before it. Plain arithmetic on
// paper positions (1/10 mm); the plan feeds it its locations in collection
// order and takes the places back.
//
// Rectangles here are half-open: Left and Top belong to one, Right and
// Bottom do not, so that the label rectangle "anchor + (round(w * c) + 1)"
// covers exactly the label's pixels.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

struct TSitePlanPoint {
    qint32 X = 0, Y = 0;
    friend bool operator==(const TSitePlanPoint&, const TSitePlanPoint&) = default;
};

struct TSitePlanRect {
    qint32 Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(const TSitePlanPoint& P) const
    {
        return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom;
    }
    // The two share at least one unit (an empty rectangle meets nothing).
    bool Meets(const TSitePlanRect& R) const
    {
        return std::max(Left, R.Left) < std::min(Right, R.Right) &&
               std::max(Top, R.Top) < std::min(Bottom, R.Bottom);
    }
    bool Inside(const TSitePlanRect& Area) const
    {
        return Left >= Area.Left && Top >= Area.Top && Right <= Area.Right && Bottom <= Area.Bottom;
    }
    TSitePlanRect Moved(qint32 DX, qint32 DY) const { return {Left + DX, Top + DY, Right + DX, Bottom + DY}; }
    // Grows to include the other (an empty one starts fresh).
    void Unite(const TSitePlanRect& R);
    friend bool operator==(const TSitePlanRect&, const TSitePlanRect&) = default;
};

// One direction of the label table at one distance.
struct TSitePlanLabelGeometry {
    TSitePlanPoint Anchor;
    TSitePlanPoint TagPoint;
    TSitePlanRect LabelRect;
    // The text alignment of the label's font (0, 2, 6, 8, 10, 14).
    quint16 Alignment = 0;
};

constexpr int kSitePlanLabelDirections = 18;
constexpr qint32 kSitePlanTagDistance = 15;
constexpr qint32 kSitePlanLabelOffset = 5;
constexpr qint32 kSitePlanLabelStartDistance = 6;
constexpr qint32 kSitePlanLabelDistanceStep = 10;

// Direction 1 to 18 at distance D around Symbol for a label of W x H.
TSitePlanLabelGeometry SitePlanLabelGeometry(const TSitePlanRect& Symbol, int Direction, qint32 D, qint32 W,
                                             qint32 H);

struct TSitePlanLabelOptions {
    // The plan area the label must lie in unless IgnoreLimits.
    TSitePlanRect Area;
    bool IgnoreLimits = false;
    // A label without a free place is still kept (at direction 1).
    bool IgnoreOverlapping = false;
    qint32 StartDistance = kSitePlanLabelStartDistance;
    qint32 DistanceStep = kSitePlanLabelDistanceStep;
    // Distances stay below this (10 x CTPMaxTickLen).
    qint32 DistanceLimit = 150;
    qint32 LabelOffset = kSitePlanLabelOffset;
    qint32 TagDistance = kSitePlanTagDistance;
};

// A location as the search sees it: its placed symbol and its label size.
struct TSitePlanLabelItem {
    TSitePlanRect SymbolRect;
    qint32 LabelW = 0, LabelH = 0;
    // ---- Results ----
    // 2 a free place was found, 0 none (direction 1 at the start distance).
    int Result = 0;
    int Direction = 1;
    qint32 Distance = 0;
    // Kept on the plan: found, or kept in spite of overlapping.
    bool TextPosCalculated = false;
    // The label at distance + label offset; its top left is the text position.
    TSitePlanRect TextRect;
    TSitePlanPoint TextPos;
    // Where the tag line starts (the anchor at the distance itself) and the
    // direction's tag point.
    TSitePlanPoint TagStart;
    TSitePlanPoint TagPoint;
    quint16 Alignment = 0;
    bool SamePlacement(const TSitePlanLabelItem& O) const
    {
        return Result == O.Result && Direction == O.Direction && Distance == O.Distance &&
               TextPosCalculated == O.TextPosCalculated && TextRect == O.TextRect;
    }
};

enum class TSitePlanLabelSearch {
    // Every test against every other location, as the search is described:
    // kept as the reference the grid is checked against.
    Scan,
    // The placed symbols and labels in a uniform grid of cells.
    Grid,
};

// Places the labels of Items in their order; an earlier label is never
// moved again. Both searches give the same places.
void PlaceSitePlanLabels(std::vector<TSitePlanLabelItem>& Items, const TSitePlanLabelOptions& Options,
                         TSitePlanLabelSearch Search = TSitePlanLabelSearch::Grid);
