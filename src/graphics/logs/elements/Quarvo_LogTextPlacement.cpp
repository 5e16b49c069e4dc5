/*
 * Turns measured text blocks and layer positions into leader points, depth marks, frames and
 * shifted blocks. Sums of positions are taken in 64 bits and clamped to 32, so extreme values stop
 * at the limits instead of wrapping. A placed block yields its leader heights or depth marks
 * first, and their Y1 and Y2 then fit the leader functions. Only the wrap cache keeps state
 * between calls.
 */
#include "graphics/logs/elements/Quarvo_LogTextPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuarvoLogText {

namespace {

qint32 Clamp32(qint64 Value)
{
    return qint32(
        std::clamp<qint64>(Value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// Offset is 64 bits wide, which makes the sum 64 bits too: a Base of 2147483647 with an offset of
// 65 stays at 2147483647.
QPoint At(qint32 Base, qint64 Offset, qint32 Y)
{
    return QPoint(Clamp32(Base + Offset), Y);
}

}  // namespace

TLeader TextLeader(qint32 ColumnRight, qint32 Y1, qint32 Y2)
{
    // The height changes only between the second and third points. For a right edge of 1000 the x
    // values are 1065, 1055, 1045 and 1010; equal heights give a straight line.
    return {At(ColumnRight, 65, Y1), At(ColumnRight, 55, Y1), At(ColumnRight, 45, Y2),
            At(ColumnRight, 10, Y2)};
}

TLeader DepthLeader(qint32 ColumnLeft, qint32 Y1, qint32 Y2)
{
    return {At(ColumnLeft, -50, Y1), At(ColumnLeft, -40, Y1), At(ColumnLeft, -30, Y2),
            At(ColumnLeft, -10, Y2)};
}

TLeader WellDepthLeader(qint32 ColumnLeft, qint32 Y1, qint32 Y2)
{
    return {At(ColumnLeft, -70, Y1), At(ColumnLeft, -40, Y1), At(ColumnLeft, -30, Y2),
            At(ColumnLeft, -10, Y2)};
}

TLeader WellTextLeader(qint32 TextLeft, qint32 ColumnRight, qint32 TargetX, qint32 Y1, qint32 Y2)
{
    return {QPoint(TextLeft, Y1), At(ColumnRight, 40, Y1), At(ColumnRight, 30, Y2), QPoint(TargetX, Y2)};
}

TLeader GroundwaterLeader(qint32 D, qint32 R, qint32 Y0, qint32 Y, bool DrawToLeft)
{
    // With D 100, R 300, Y0 500 and Y 540 this gives (100, 540), (280, 540), (290, 500), (300,
    // 500).
    if (DrawToLeft) return {QPoint(D, Y), At(R, -20, Y), At(R, -10, Y0), QPoint(R, Y0)};
    return {QPoint(D, Y0), At(D, 10, Y0), At(D, 20, Y), QPoint(R, Y)};
}

qint32 TPlacedBlock::BlockBottom() const
{
    return Clamp32(qint64(BlockTop) + BlockHigh);
}

TLeaderHeights TextLeaderHeights(int Align, const TPlacedBlock& Block)
{
    switch (Align) {
    case kAlignTop: return {Block.BlockTop, Block.LayerTop};
    case kAlignBottom: return {Block.BlockBottom(), Block.LayerBottom};
    case kAlignCentre:
        // A layer bottom of 300 with NextFree 340 and a block ending at 340 gives Y1 340 and Y2
        // 300. A layer ending exactly at NextFree counts as not pushed.
        return {Block.LayerEndsAboveTexts() ? Block.BlockBottom() : Block.LayerBottom, Block.LayerBottom};
    default: return {Block.LayerTop, Block.LayerTop};
    }
}

std::vector<TDepthMark> DepthMarks(int Align, const TPlacedBlock& Block, bool BeginsPage)
{
    std::vector<TDepthMark> marks;
    switch (Align) {
    case kAlignTop: marks.push_back({false, Block.BlockTop, Block.LayerTop, false}); break;
    case kAlignBottom: marks.push_back({true, Block.BlockBottom(), Block.LayerBottom, true}); break;
    case kAlignCentre:
        // Centred blocks are the one case that can yield two marks, the top depth first.
        if (BeginsPage) marks.push_back({false, Block.LayerTop, Block.LayerTop, false});
        if (Block.LayerEndsAboveTexts())
            marks.push_back({true, Block.BlockBottom(), Block.LayerBottom, false});
        else
            marks.push_back({true, Block.LayerBottom, Block.LayerBottom, false});
        break;
    default: break;
    }
    return marks;
}

TIntRect TextFrame(qint32 TextLeft, qint32 BlockTop, qint32 WideForText, qint32 TextWidth, qint32 TextHeight,
                   THorizontal Align)
{
    qint64 left = TextLeft;
    // Negative when the text is wider than its column: 100 less 130 is -30, so a centred text
    // starts 15 further left and overhangs both sides alike.
    const qint64 free = qint64(WideForText) - TextWidth;
    if (Align == THorizontal::Centre)
        left += free / 2;
    else if (Align == THorizontal::Right)
        left += free;
    constexpr qint64 margin = 4;
    return {Clamp32(left - margin), Clamp32(qint64(BlockTop) - margin), Clamp32(left + TextWidth + margin),
            Clamp32(qint64(BlockTop) + TextHeight + margin)};
}

TCircle FrameCircle(const TIntRect& Frame)
{
    const qint64 w = qint64(Frame.Right) - Frame.Left, h = qint64(Frame.Bottom) - Frame.Top;
    // Squared as doubles because the square of a 32-bit span can exceed 64 bits. A frame of 30 by
    // 40 gives a radius of 25.
    const double half = std::sqrt(double(w) * double(w) + double(h) * double(h)) / 2;
    return {QPoint(Clamp32(qint64(Frame.Left) + w / 2), Clamp32(qint64(Frame.Top) + h / 2)),
            Clamp32(qint64(std::nearbyint(half)))};
}

// Blocks must be ordered from top to bottom. Example: blocks 100-200, 250-350, 350-480, highest
// top 80, last bottom 400. The overflow of 80 first closes the gap of 50 above the second block,
// then all blocks rise by the 20 left at the top, ending at 80-180, 180-280, 280-410. The
// remaining 10 stay, as no gap is left.
void PullUpBlocks(std::vector<TPagedBlock>& Blocks, qint32 HighestLayerTop, qint32 LastLayerBottom)
{
    auto shift = [&](size_t From, qint64 By) {
        for (size_t k = From; k < Blocks.size(); ++k) {
            Blocks[k].Top = Clamp32(Blocks[k].Top - By);
            Blocks[k].Bottom = Clamp32(Blocks[k].Bottom - By);
        }
    };
    // Every pass closes a gap or the overflow, so the walk ends after at
    // most one pass per block and one more.
    for (size_t pass = 0; pass <= Blocks.size(); ++pass) {
        if (Blocks.empty()) return;
        const qint64 overflow = qint64(Blocks.back().Bottom) - LastLayerBottom;
        if (overflow <= 0) return;
        size_t after = 0;
        qint64 gap = 0;
        // Stops at the lowest positive gap, with after on the block just below it; touching or
        // overlapping blocks count as no gap.
        for (size_t k = Blocks.size() - 1; k > 0 && gap <= 0; --k) {
            gap = qint64(Blocks[k].Top) - Blocks[k - 1].Bottom;
            after = k;
        }
        if (gap <= 0) {
            after = 0;
            gap = qint64(Blocks.front().Top) - HighestLayerTop;
        }
        if (gap <= 0) return;
        // The smaller amount keeps the moved blocks from overlapping the one above and from rising
        // further than the overflow requires.
        shift(after, std::min(gap, overflow));
    }
}

qint32 DepthTextTop(qint32 DepthY, qint32 LineHigh, qint32 NotAbove)
{
    // NotAbove wins over centring: depth 100 with a line of 30 gives 85, but 90 when NotAbove is
    // 90.
    return std::max(Clamp32(qint64(DepthY) - LineHigh / 2), NotAbove);
}

void JoinEqualNeighbours(const std::function<qint32()>& Count,
                         const std::function<bool(qint32, qint32)>& Equal,
                         const std::function<void(qint32, qint32)>& Join)
{
    // Join has to lower Count, or an equal pair would be compared forever. For A A A B the index
    // stays at 1 through two joins, then moves on and leaves A B.
    qint32 i = 1;
    while (i < Count()) {
        if (Equal(i - 1, i))
            Join(i - 1, i);
        else
            ++i;
    }
}

bool ReduceJoins(const TReduceFacts& Facts, const QString& UpperText, const QString& LowerText)
{
    if (Facts.TableFace) return UpperText == LowerText;
    // Consistency and texts count only when they are drawn, so layers differing in an undrawn
    // detail still join.
    if (!Facts.SignsEqual) return false;
    if (Facts.DrawPlasticity && !Facts.ConsistencyEqual) return false;
    if (Facts.DrawData && UpperText != LowerText) return false;
    return true;
}

// Key must hold everything the measure depends on, since a hit returns the stored extent without
// calling Measure.
TWrapExtent TWrapCache::Get(const TKey& Key, const std::function<TWrapExtent()>& Measure)
{
    if (!FEnabled) {
        ++FMisses;
        return Measure();
    }
    const auto found = FItems.constFind(Key);
    if (found != FItems.constEnd()) {
        ++FHits;
        return found.value();
    }
    ++FMisses;
    const TWrapExtent extent = Measure();
    FItems.insert(Key, extent);
    return extent;
}

void TWrapCache::Clear()
{
    FItems.clear();
    FHits = 0;
    FMisses = 0;
}

// Switching off drops the stored extents but keeps both counters; calls made while off count as
// misses.
void TWrapCache::SetEnabled(bool On)
{
    FEnabled = On;
    if (!On) FItems.clear();
}

// Hashes the same four members that the key's equality compares, so equal keys get equal hashes.
size_t qHash(const TWrapCache::TKey& Key, size_t Seed)
{
    return qHashMulti(Seed, Key.Font, Key.Dpi, Key.Width, Key.Text);
}

}  // namespace QuarvoLogText
