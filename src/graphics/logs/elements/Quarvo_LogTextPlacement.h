// The geometry of the texts beside a log column, without devices or
// fonts: the leaders from a layer text and from a depth text back to the
// layer boundary, which depths a layer writes for each block alignment, the
// frames of a framed table, the pull-up of the blocks of a page cut by a
// depth break, the joining walk over equal neighbours and the wrap cache of
// one calculation. Positions are page units (1/10 mm), y downwards; the
// column element (TYClass_DrawLog) feeds them its measured blocks and draws
// what they return.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QHash>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace QuarvoLogText {

// The block alignments of a layer text (FTextAlignTC).
inline constexpr int kAlignTop = 1;
inline constexpr int kAlignCentre = 2;
inline constexpr int kAlignBottom = 3;

// A leader of four points, drawn as one polyline from the text to the
// column.
using TLeader = std::array<QPoint, 4>;

// The layer text's leader: (Y1, +65), (Y1, +55), (Y2, +45), (Y2, +10)
// relative to the column's right edge (XPos + InnerRight).
TLeader TextLeader(qint32 ColumnRight, qint32 Y1, qint32 Y2);
// The depth text's leader: (Y1, -50), (Y1, -40), (Y2, -30), (Y2, -10)
// relative to the column's left edge (BeginPX).
TLeader DepthLeader(qint32 ColumnLeft, qint32 Y1, qint32 Y2);
// The well's depth text leader: (Y1, -70), (Y1, -40), (Y2, -30), (Y2, -10)
// relative to the well column's left edge (BeginPX); Y1 at the text, Y2
// at the depth.
TLeader WellDepthLeader(qint32 ColumnLeft, qint32 Y1, qint32 Y2);
// The well's description leader: from the text column's left edge at the
// text bottom Y1 to (+40, Y1), (+30, Y2) relative to the well column's
// right edge (XPos + InnerRight), then to TargetX at the depth Y2.
TLeader WellTextLeader(qint32 TextLeft, qint32 ColumnRight, qint32 TargetX, qint32 Y1, qint32 Y2);
// The groundwater leader from the log side to the mark, with d its start
// and R the element's right edge; Y0 the true level, Y the mark, which may
// sit lower. Drawn to the left: (d, Y), (R - 20, Y), (R - 10, Y0), (R, Y0);
// else (d, Y0), (d + 10, Y0), (d + 20, Y), (R, Y).
TLeader GroundwaterLeader(qint32 D, qint32 R, qint32 Y0, qint32 Y, bool DrawToLeft);

// The vertical state of one placed layer block on the page.
struct TPlacedBlock {
    qint32 BlockTop = 0;
    qint32 BlockHigh = 0;
    qint32 LayerTop = 0;
    qint32 LayerBottom = 0;
    // The first free y below the blocks placed so far (ScreenActTextBegin),
    // after this block.
    qint32 NextFree = 0;
    qint32 BlockBottom() const;
    // The layer ends above the end of the texts placed so far: its text
    // was pushed below it.
    bool LayerEndsAboveTexts() const { return LayerBottom < NextFree; }
};

// The two heights of the layer text's leader (Y1 at the text, Y2 at the
// layer). Centre: Y2 the layer bottom, Y1 the block bottom when the text
// was pushed below the layer, else the layer bottom.
struct TLeaderHeights {
    qint32 Y1 = 0;
    qint32 Y2 = 0;
};
TLeaderHeights TextLeaderHeights(int Align, const TPlacedBlock& Block);

// One depth text a layer writes: which of its depths, the leader heights,
// and whether the text stands on Y1 (bottom at Y1) or hangs from it.
struct TDepthMark {
    bool BottomDepth = false;
    qint32 Y1 = 0;
    qint32 Y2 = 0;
    bool StandsOnY1 = false;
};
// The depth texts of one layer: top alignment its top depth at the block
// top; bottom alignment its bottom depth at the block bottom; centre its top
// depth straight at the layer top when the layer begins the page, and its
// bottom depth at the block bottom (pushed) or straight at the layer bottom.
std::vector<TDepthMark> DepthMarks(int Align, const TPlacedBlock& Block, bool BeginsPage);

// The horizontal alignment of the log font for a framed text.
enum class THorizontal { Left, Centre, Right };
// The frame around a text of TextWidth by TextHeight in a framed table: a
// margin of 4 on every side; its left is TextLeft moved by the free width
// (half of it for a centred font), its top the block top.
TIntRect TextFrame(qint32 TextLeft, qint32 BlockTop, qint32 WideForText, qint32 TextWidth, qint32 TextHeight,
                   THorizontal Align);
// The circle through the frame's corners: its centre and half its diagonal
// (rounded, halves to even).
struct TCircle {
    QPoint Centre;
    qint32 Radius = 0;
};
TCircle FrameCircle(const TIntRect& Frame);

// One block of a page cut by a depth break: its top and bottom.
struct TPagedBlock {
    qint32 Top = 0;
    qint32 Bottom = 0;
};
// Moves blocks up while the last one ends below the last layer's bottom:
// a single block by the smaller of the overflow and its distance to the
// highest layer top; otherwise the blocks after the last gap (counted from
// the end; the first gap lies between the highest layer top and the first
// block) by the smaller of that gap and the overflow, until no gap is left.
void PullUpBlocks(std::vector<TPagedBlock>& Blocks, qint32 HighestLayerTop, qint32 LastLayerBottom);

// The top of a text written at a depth (a component text): the depth's y
// less half a line, but not above NotAbove.
qint32 DepthTextTop(qint32 DepthY, qint32 LineHigh, qint32 NotAbove);

// The walk that joins equal neighbours: the pairs (i - 1, i) from i = 1 up;
// an equal pair is joined by Join(i - 1, i), which removes i, and the same
// index is compared with its new successor. Count is asked anew after each
// join.
void JoinEqualNeighbours(const std::function<qint32()>& Count,
                         const std::function<bool(qint32, qint32)>& Equal,
                         const std::function<void(qint32, qint32)>& Join);

// Whether two neighbouring layers are one for Reduce: in the table face
// their texts are equal (exact); in the borehole face their signs are
// equal, with the plasticity also their consistency references, and with
// the data also their texts.
struct TReduceFacts {
    bool TableFace = false;
    bool DrawPlasticity = false;
    bool DrawData = false;
    bool SignsEqual = false;
    bool ConsistencyEqual = false;
};
bool ReduceJoins(const TReduceFacts& Facts, const QString& UpperText, const QString& LowerText);

// The measure of a word-wrapped text: its widest line and its height.
struct TWrapExtent {
    qint32 Widest = 0;
    qint32 Height = 0;
};
// The wrap results of one calculation, by device font, resolution, width and
// text: the texts of a log are measured per picture and page, and again
// while drawing. Cleared when a calculation begins.
class TWrapCache {
public:
    struct TKey {
        QString Font;
        int Dpi = 0;
        qint32 Width = 0;
        QString Text;
        bool operator==(const TKey&) const = default;
    };
    // The stored measure, or Measure's (then kept). Off, Measure runs each time.
    TWrapExtent Get(const TKey& Key, const std::function<TWrapExtent()>& Measure);
    void Clear();
    void SetEnabled(bool On);
    bool Enabled() const { return FEnabled; }
    qint64 Hits() const { return FHits; }
    qint64 Misses() const { return FMisses; }

private:
    QHash<TKey, TWrapExtent> FItems;
    bool FEnabled = true;
    qint64 FHits = 0;
    qint64 FMisses = 0;
};
size_t qHash(const TWrapCache::TKey& Key, size_t Seed = 0);

}  // namespace QuarvoLogText
