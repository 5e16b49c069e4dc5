/*
 * Keeps the picked layers ordered by their left edge and makes from them the outline and the fill
 * that join them. Add keeps the list sorted and the rest relies on it: index 0 is the left-most
 * layer, the last index the right-most. FillPolyPoints walks the list there and back with the rows
 * the border option selects, while PrepareConnection reads the two outer items only.
 */
#include "graphics/document/TYO_SectionTool.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"

#include <algorithm>
#include <exception>

namespace {

// The corners and middles of an item's rectangle the outline passes, as
// pairs of an x ('L', 'M', 'R') and a y ('T', 'B'), for ConnectionBorder 1 to 4.
using TOutlineRow = const char* [4];

// Along the tops, items in ascending order.
constexpr TOutlineRow kTopFirst = {"RT", "MT", "LT", "LTRT"};
constexpr TOutlineRow kTopMiddle = {"LTRT", "MT", "MT", "LTRT"};
constexpr TOutlineRow kTopLast = {"LTLB", "MTMB", "RTRB", "LTRTRBLB"};
// Back along the bottoms, from the last item but one down to the first.
constexpr TOutlineRow kBottomMiddle = {"RBLB", "MB", "MB", "RBLB"};
// Each entry ends on the point its kTopFirst entry starts with, which closes the outline: border 4
// starts and ends at LT.
constexpr TOutlineRow kBottomFirst = {"RBRT", "MBMT", "LBLT", "RBLBLT"};

void AddOutlinePoints(const TIntRect& R, const char* Points, const TYClass_GraphicPage& Page,
                      TYClass_PolyPoints& PolyPoints)
{
    // The middle is cut toward zero, as the stored outlines were made.
    const qint32 middle = R.Left + (R.Right - R.Left) / 2;
    // Testing p[0] first keeps p[1] from being read past the terminator.
    for (const char* p = Points; p[0] && p[1]; p += 2) {
        const qint32 x = p[0] == 'L' ? R.Left : p[0] == 'R' ? R.Right : middle;
        const qint32 y = p[1] == 'T' ? R.Top : R.Bottom;
        PolyPoints.AddPoint(x, y, Page.GetWX(x), Page.GetWY(y), false);
    }
}

TDrawSign DrawSignOf(const TLayerSign& Sign)
{
    TDrawSign draw = Sign.CreateMainSign(0);
    Sign.AddSubSign(draw);
    return draw;
}

}  // namespace

// Item must not be null, as it is dereferenced here. The returned reference survives later
// insertions, until Clear; changing the left edge through it does not sort the list again.
TYO_SectionToolItem& TYO_SectionToolItems::Add(std::unique_ptr<TYO_SectionToolItem> Item)
{
    // Finds the first item with a greater left edge: with 100, 200 and 300 in the list, another
    // 200 goes in before 300.
    const auto at = std::upper_bound(
        FItems.begin(), FItems.end(), Item,
        [](const std::unique_ptr<TYO_SectionToolItem>& A, const std::unique_ptr<TYO_SectionToolItem>& B) {
            return TYO_SectionToolItemComparer()(*A, *B);
        });
    return **FItems.insert(at, std::move(Item));
}

void TYO_SectionTool::Reset()
{
    SectionToolItems.Clear();
    ToolStarted = false;
}

TSectionToolItemSign TYO_SectionTool::SectionToolItem(int Index) const
{
    TSectionToolItemSign sign;
    if (Index < 0 || Index >= SectionToolItems.Count()) return sign;
    const TYO_SectionToolItem& item = SectionToolItems.Item(Index);
    sign.LayerSign = item.LayerSign;
    sign.SignTab = item.SignTab;
    sign.SignMerge = item.SignMergeTRC;
    sign.BreakProz = item.BreakProz;
    return sign;
}

qint32 TYO_SectionTool::ConnectionBorder()
{
    const qint32 border = GraphicEditorOptions().ConnectionBorder;
    // FillPolyPoints takes this value less 1 as the index into rows of four entries, so it must
    // stay within 1 to 4.
    return border >= 1 && border <= 4 ? border : 1;
}

bool TYO_SectionTool::CheckAutoConnect2() const
{
    return GraphicEditorOptions().AutoConnect2 && SectionToolItems.Count() == 2;
}

void TYO_SectionTool::FillPolyPoints(const TYClass_GraphicPage& GraphicPage,
                                     TYClass_PolyPoints& PolyPoints) const
{
    const int n = SectionToolItems.Count();
    if (n == 0) return;
    const int border = ConnectionBorder() - 1;
    auto add = [&](int Index, const TOutlineRow& Row) {
        AddOutlinePoints(SectionToolItems.Item(Index).RightInfo.RightRect, Row[border], GraphicPage,
                         PolyPoints);
    };
    add(0, kTopFirst);
    if (n == 1) return;
    for (int i = 1; i < n - 1; ++i)
        add(i, kTopMiddle);
    add(n - 1, kTopLast);
    // Starts at n - 2 because the last item's row has already turned down to its bottom; with two
    // items neither middle loop runs.
    for (int i = n - 2; i >= 1; --i)
        add(i, kBottomMiddle);
    add(0, kBottomFirst);
}

bool TYO_SectionTool::PrepareConnection(TYClass_SignOutLine& ResSign)
{
    // Cleared first, so that an early return or an exception cannot leave the result of a former
    // call.
    AutoFillOK = false;
    if (SectionToolItems.Count() < 2) return false;
    try {
        const TYO_SectionToolItem& first = SectionToolItems.First();
        const TYO_SectionToolItem& last = SectionToolItems.Last();
        const TDrawSign firstSign = DrawSignOf(first.LayerSign);
        const TDrawSign lastSign = DrawSignOf(last.LayerSign);
        TYClass_GraphicSign* sign = ResSign.GetSign();
        TYClass_MergedSign* defs = sign->SignDefs();
        defs->SetSignType(FTYL_Vector);
        defs->SetSignTab(first.SignTab);
        sign->BuildFromDrawSign(firstSign);
        if (first.SignTab.compare(last.SignTab, Qt::CaseInsensitive) == 0) {
            if (SameDrawSign(firstSign, lastSign)) {
                AutoFillOK = GraphicEditorOptions().AutoFillSign;
            } else if (firstSign.MainSignC == 1 && lastSign.MainSignC == 1) {
                // Signs 12 and 30 go into slots 1 and 2 at equal intensity; slots 3 and 4 are
                // zeroed so that nothing BuildFromDrawSign put there remains.
                defs->MainSign1()->SetIndex(quint16(firstSign.MainSign[0].Index));
                defs->MainSign1()->SetIntensity(3);
                defs->MainSign2()->SetIndex(quint16(lastSign.MainSign[0].Index));
                defs->MainSign2()->SetIntensity(3);
                defs->MainSign3()->SetIndex(0);
                defs->MainSign4()->SetIndex(0);
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
