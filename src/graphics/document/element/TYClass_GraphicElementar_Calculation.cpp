// The calculation of log-type elements along depth: the page table of the
// frame's master (fixed breaks, breaks at picture boundaries or at nice
// depths, the automatic scale), the placement of every picture and its
// text on every page, the base point correction and the depth factors.
//
// Page values are tenths of a millimetre; the world system of a page maps
// them onto device values one to one, so a device y and a page y are the
// same number during a calculation. Depths are doubles in the element's
// depth unit; OutScale is depth units per page unit.
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The page limit of a frame; the message 1191 names it.
constexpr qint32 kMaxPages = 1000;

// Rounded to the nearest integer, halves to even, kept within 32 bits (a
// scale of 0 gives infinite page positions, NaN gives 0).
qint32 RoundPage(double Value)
{
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. NaN and values outside 32
    // bits are dealt with before the cast, because converting them to an integer is undefined
    // behaviour.
    const double v = std::nearbyint(Value);
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<qint32>::max();
    if (v <= -2147483648.0) return std::numeric_limits<qint32>::min();
    return qint32(v);
}

// Page position of a depth below a top, OutScale depth units per page unit.
qint64 DepthOffset(double Depth, double Top, double OutScale)
{
    // At an OutScale of 0.01, depth 12.5 below a top of 10 gives 250 page units. The result fits
    // 32 bits but is returned as 64, so that callers can add positions to it without wrapping.
    return RoundPage((Depth - Top) / OutScale);
}

// Sums of page values are formed in 64 bits and brought back here; a sum out of range sticks at
// the limit instead of changing sign.
qint32 Clamp32(qint64 Value)
{
    return qint32(
        std::clamp<qint64>(Value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

bool SameDepth(double A, double B)
{
    // The tolerance grows with the smaller of the two magnitudes but not below 1: at depths near
    // 1000 it is 1e-9, between 0 and 1 it stays 1e-12.
    const double scale = std::max(1.0, std::min(std::fabs(A), std::fabs(B)));
    return std::fabs(A - B) <= 1e-12 * scale;
}

bool HasUserBreaks(const TYClass_ScaleParams& Scale, const QString& Unit)
{
    // The break length must be positive in the given unit, which is what lets CalculateMaster
    // divide by it.
    return Scale.UserBreak() && Scale.GetUCSUserBreakBy(Unit) > 0;
}

}  // namespace

// ---- The element's calculation ------------------------------------------------------------------

void TYClass_GraphicElementar::DoCalculation(TQuarvoDC& CalcDC, bool NullBased)
{
    // Failure is the starting state, so a path that leaves without setting CalcOK counts as
    // failed. The return below also skips the fallback at the end of the method.
    Runtime.CalcOK = false;
    Runtime.CalcError = 0;
    TYClass_GraphicBasic* basic = GetBasic();
    if (!INFO_GetScaleParams() || !basic) return;
    if (HasPict()) {
        const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        // ReleaseCalculation is paired with a successful preparation: when this returns an error,
        // the release object below is not created.
        Runtime.CalcError = PrepareCalculation(world);
        if (Runtime.CalcError == 0) {
            // The element's own release follows on every path.
            struct TRelease {
                TYClass_GraphicElementar* Element;
                ~TRelease() { Element->ReleaseCalculation(); }
            } release{this};
            // The base has to be settled first, because page positions and the page's usable depth
            // are computed from YPos, YWide and BasePY.
            CorrectBasePY(world);
            if (Runtime.IsMaster) {
                CalculateMaster(CalcDC, world);
                CorrectBasePY(world);
            } else {
                // A follower reads the master's pages, so the master must have been calculated
                // successfully beforehand. An element that is not flagged as master but gets
                // itself back as master is refused as well.
                TYClass_GraphicElementar* master = CALC_GetMaster();
                if (!master || master == this)
                    Runtime.CalcError = 7;
                else if (!master->Runtime.CalcOK)
                    Runtime.CalcError = 1;
                else {
                    // With a master of YWide 2000 and BasePY 200 and an own BasePY of 50, the
                    // element gets YWide 1850; both then reach 1800 below their base lines.
                    const TYClass_GraphicBasic* mb = master->GetBasic();
                    // The element reaches as far below its base line as the master.
                    if (mb)
                        basic->SetYWide(
                            Clamp32(qint64(mb->YWide()) + basic->BasePY() - qint64(mb->BasePY())));
                    CalculateNoMaster(CalcDC, world, master, NullBased);
                }
            }
        }
    }
    if (!Runtime.CalcOK) {
        // Without data the element keeps its place on the paper but no base offset.
        basic->SetYPos(Clamp32(qint64(basic->YPos()) + basic->BasePY()));
        // Position and height change by the same amount in opposite directions, so the bottom edge
        // stays: YPos 100, YWide 500 and BasePY 30 become 130 and 470, with the bottom still at
        // 600.
        basic->SetYWide(Clamp32(qint64(basic->YWide()) - basic->BasePY()));
        // Cleared last, since the position and the height above still need the old offset. With
        // the offset at 0, running this block again moves nothing.
        basic->SetBasePY(0);
        Runtime.InnerBottom = basic->YWide();
    }
}

void TYClass_GraphicElementar::CorrectBasePY(const TWO_System& World)
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const qint32 old = basic->BasePY();
    const qint32 now = CalculateBasePY(World);
    if (now != old) {
        // The base line keeps its place on the paper; the area above it
        // grows or shrinks.
        basic->SetBasePY(now);
        // Going from an offset of 20 to 50 turns YPos 100 and YWide 500 into 70 and 530. The base
        // line stays at 120 and the bottom edge at 600.
        basic->SetYPos(Clamp32(qint64(basic->YPos()) + old - now));
        basic->SetYWide(Clamp32(qint64(basic->YWide()) + now - old));
    }
    Runtime.InnerBottom = basic->YWide();
}

// The horizontal counterpart of CorrectBasePY: the left edge moves, while the vertical base line
// and the right edge keep their place on the paper.
void TYClass_GraphicElementar::CorrectBasePX(const TWO_System& World)
{
    TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return;
    const qint32 old = basic->BasePX();
    const qint32 now = CalculateBasePX(World);
    if (now != old) {
        basic->SetBasePX(now);
        basic->SetXPos(Clamp32(qint64(basic->XPos()) + old - now));
        basic->SetXWide(Clamp32(qint64(basic->XWide()) + now - old));
    }
    Runtime.InnerRight = basic->XWide();
}

// ---- The master's page table --------------------------------------------------------------------

void TYClass_GraphicElementar::CalculateMaster(TQuarvoDC& CalcDC, const TWO_System& World)
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TFlexPages* pages = CALC_GetFlexPages();
    TYClass_GraphicBasic* basic = GetBasic();
    if (!scale || !pages || !basic) return;
    // Emptied before the first exit that can report an error, so no pages of an earlier run
    // survive. An error later on may leave a partly filled table, but CalcOK is then false and
    // GetPageBeg and GetPageEnd answer 0.
    pages->Clear();
    const QString unit = INFO_GetDepthUnitSymbol();

    // Fixed breaks need nothing but a page count. GetPageBeg and GetPageEnd derive the depths from
    // the break length, so neither PageDepths nor PagePictures is filled here.
    if (HasUserBreaks(*scale, unit)) {
        const double by = scale->GetUCSUserBreakBy(unit);
        const double range =
            scale->AutoRange() ? GetMaxTiefe() : scale->RangeFinalTo() - scale->RangeFinalFrom();
        // A remainder costs one more page: a range of 25 with breaks every 10 gives 2 whole pages
        // and a rest of 5, so 3 pages; a range of 20 gives 2.
        const double whole = std::trunc(range / by);
        double count = whole + (range - whole * by > 0 ? 1 : 0);
        // Written in this form so that NaN ends up as 0 along with negative counts. The limit is
        // tested while the count is still a double, before a huge value could reach the integer
        // cast.
        if (!(count > 0)) count = 0;
        if (count > kMaxPages) {
            Runtime.CalcError = 4;
            return;
        }
        pages->PageCount = qint32(count);
        Runtime.InnerBottom = basic->YWide();
        Runtime.CalcOK = true;
        return;
    }

    // CheckAutoScaling may change the scale, so it has to run before outScale is read below. With
    // automatic breaks it is not called and the scale stays as set.
    if (!scale->AutoBreak() && !CheckAutoScaling()) {
        Runtime.CalcError = 2;
        return;
    }
    const double outScale = scale->GetGraphicOutScaleUCS(unit);
    // The negated comparison also rejects NaN. Everything below divides by this value or
    // multiplies with it.
    if (!(outScale > 0) || !std::isfinite(outScale)) {
        // A scale of 0 has no page on which anything fits.
        Runtime.CalcError = 2;
        return;
    }
    const qint32 storedBase = basic->BasePY();
    // The stored base offset comes back on every path, also when an
    // element's text placement raises.
    struct TRestoreBase {
        TYClass_GraphicBasic* Basic;
        qint32 Value;
        ~TRestoreBase() { Basic->SetBasePY(Value); }
    } restore{basic, storedBase};
    // The extra offset applies to the first page alone: each page change sets the base back to
    // storedBase, which leaves more room on the following pages.
    if (scale->MoveNullBase()) basic->SetBasePY(Clamp32(qint64(storedBase) + CALC_GetMaxYBaseOffset()));

    const qint32 count = PictCount();
    const qint32 pageBottom = World.ConWY(double(qint64(basic->YPos()) + basic->YWide()));
    // Top is the depth that sits on the base line of the current page. BasePY is read at each
    // call, so the positions follow when a page change resets the base.
    auto position = [&](double Depth, double Top) {
        return World.ConWY(
            double(qint64(basic->YPos()) + basic->BasePY() + DepthOffset(Depth, Top, outScale)));
    };
    auto pageTop = [&] { return World.ConWY(double(qint64(basic->YPos()) + basic->BasePY())); };
    // This is the first y still free for text. It is carried from picture to picture, so text that
    // needs more room than its picture pushes the next text down, and it restarts at the base line
    // on each new page.
    Runtime.ScreenActTextBegin = pageTop();
    // An element without pictures still gets one page.
    pages->PageCount = 1;
    QString text;

    if (scale->AutoBreak()) {
        // The depth one page holds below the stored base, without the first page's extra offset:
        // YWide 2500, base 100 and outScale 0.01 give 24.
        const double depth = (double(basic->YWide()) - storedBase) * outScale;
        double step = 100;
        // Picks the smallest step above a twentieth of the page depth. For a depth of 24 the
        // threshold is 1.2 and the step 2; from a depth of 1000 on, the preset 100 remains.
        for (double s : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
            if (s > depth / 20) {
                step = s;
                break;
            }
        pages->PageDepths.push_back({count > 0 ? PictHG(0) : 0, 0});
        // Ends the current page at a depth and starts the next one there, so pages join without a
        // gap. PageCount and PageDepths must grow together. The limit also bounds the loop below,
        // where a page change may leave the picture index unchanged.
        auto newPage = [&](double At) {
            pages->PageDepths.back().EndDepth = At;
            if (pages->PageCount + 1 > kMaxPages) {
                Runtime.CalcError = 4;
                return false;
            }
            ++pages->PageCount;
            pages->PageDepths.push_back({At, 0});
            basic->SetBasePY(storedBase);
            Runtime.ScreenActTextBegin = pageTop();
            return true;
        };
        // The index advances only when a picture is finished. After a page change the same picture
        // is looked at again, measured from the new page's begin.
        for (qint32 i = 0; i < count;) {
            const double begin = pages->PageDepths.back().BeginDepth;
            // A picture carried over from the page before begins at the top of this page, not at
            // its own top.
            const double top = std::max(PictHG(i), begin);
            const double bottom = PictLG(i);
            const qint32 bottomY = position(bottom, begin);
            if (bottomY > pageBottom && i > 0) {
                // The page ends at the picture before when that ends close
                // enough to the page's depth.
                const double before = PictLG(i - 1) - begin;
                // At a page depth of 24 the previous picture must end between 21.6 and 24 below
                // the page's begin. Right after such a break the distance is 0, so the same
                // boundary is not chosen twice.
                if (before >= 0.9 * depth && before <= depth) {
                    if (!newPage(PictLG(i - 1))) return;
                    continue;
                }
            }
            Runtime.ScreenRealPictureBegin = position(top, begin);
            Runtime.ScreenActTextEnd = bottomY;
            if (!CalculatePlace(CalcDC, World, i, Runtime.ScreenActTextEnd - Runtime.ScreenRealPictureBegin,
                                text)) {
                Runtime.CalcError = 3;
                return;
            }
            // The picture itself crosses the page end, so the page is cut at a multiple of step
            // and the picture continues on the next one. With begin 13, depth 24 and step 2 the
            // cut is at 12 + 24 = 36; truncating both parts keeps it within the page's depth.
            if (bottomY > pageBottom) {
                if (!newPage(step * std::trunc(begin / step) + step * std::trunc(depth / step))) return;
                continue;
            }
            // Here the picture fits, but its text has used up the page. The picture counts as done
            // and the next one, if there is one, opens a new page at this picture's lower edge.
            if (Runtime.ScreenActTextBegin > pageBottom || Runtime.ScreenActTextEnd > pageBottom) {
                ++i;
                if (i < count && !newPage(bottom)) return;
                continue;
            }
            ++i;
        }
        pages->PageDepths.back().EndDepth = count > 0 ? PictLG(count - 1) : 0;
        Runtime.InnerBottom = RoundPage(pages->BeginDepth(1) / outScale);
    } else {
        // Without automatic breaks a page is a range of whole pictures. The end is provisional
        // until a break or the end of the loop sets it; with no pictures the range is 0 to -1,
        // which is empty.
        pages->PagePictures.push_back({0, count - 1});
        for (qint32 i = 0; i < count;) {
            const double top = PictHG(pages->PagePictures.back().BeginPic);
            Runtime.ScreenRealPictureBegin = position(PictHG(i), top);
            Runtime.ScreenActTextEnd = position(PictLG(i), top);
            if (!CalculatePlace(CalcDC, World, i, Runtime.ScreenActTextEnd - Runtime.ScreenRealPictureBegin,
                                text)) {
                Runtime.CalcError = 3;
                return;
            }
            // Pictures are not split in this mode: if either the picture or its text passes the
            // bottom, the whole picture moves to the next page and is placed again there.
            if (pageBottom < Runtime.ScreenActTextBegin || pageBottom < Runtime.ScreenActTextEnd) {
                // A picture that begins its page and still runs past it
                // fits no page (the first page may have less room, so it
                // gets one more try there).
                const bool firstWithOffset = pages->PageCount == 1 && basic->BasePY() != storedBase;
                if (pages->PagePictures.back().BeginPic == i && !firstWithOffset) {
                    Runtime.CalcError = 3;
                    return;
                }
                pages->PagePictures.back().EndPic = i - 1;
                if (pages->PageCount + 1 > kMaxPages) {
                    Runtime.CalcError = 4;
                    return;
                }
                ++pages->PageCount;
                pages->PagePictures.push_back({i, count - 1});
                // From here on pages have the stored base, and the text flow restarts at the top,
                // because text pushed down on the old page has no bearing on this one.
                basic->SetBasePY(storedBase);
                Runtime.ScreenActTextBegin = pageTop();
                continue;
            }
            ++i;
        }
        pages->PagePictures.back().EndPic = count - 1;
        // The index is -1 when there are no pictures or when the very first one was moved to page
        // two, so it is tested before it is used.
        const qint32 lastOfFirst = pages->EndPic(1);
        Runtime.InnerBottom = lastOfFirst >= 0 && count > 0 ? RoundPage(PictLG(lastOfFirst) / outScale) : 0;
    }
    Runtime.CalcOK = Runtime.CalcError == 0;
}

// Rounds up to a multiple of a step that grows with the value; exact multiples stay. 7 becomes 10,
// 20 stays 20, 130 becomes 150 and 501 becomes 600. Values near the top would round to 66000 and
// are held at 65535.
qint64 TYClass_GraphicElementar::RoundScaleCandidate(qint64 Candidate)
{
    const qint64 c = std::clamp<qint64>(Candidate, 1, 65535);
    const qint64 step = c < 20      ? 5
                        : c < 100   ? 10
                        : c < 200   ? 25
                        : c < 500   ? 50
                        : c < 1000  ? 100
                        : c < 10000 ? 500
                                    : 1000;
    return std::clamp<qint64>(((c - 1) / step + 1) * step, 1, 65535);
}

bool TYClass_GraphicElementar::CheckAutoScaling()
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!scale || !basic) return false;
    double sum = 0, thickest = 0;
    GetSumAndMae(sum, thickest);
    const double metres = QuarvoMetresPerUnit(INFO_GetDepthUnitSymbol());
    // Both thicknesses are brought to metres, because the scale formulas below count 10000 page
    // units to the metre.
    sum *= metres;
    thickest *= metres;
    const qint64 height = qint64(basic->YWide()) - CALC_GetYBaseOffset();
    // The candidates are computed in 64 bits and clamped: a page of 150
    // units or less would divide by zero or below, a large sum would wrap.
    auto candidateOf = [](double Value) {
        const double t = std::trunc(Value);
        // NaN and negative values give the smallest candidate. Otherwise the whole part plus one
        // is taken, so the candidate lies above the exact value: 500.0 gives 501.
        if (!(t == t) || t < 0) return qint64(1);
        return t >= 1e15 ? qint64(65535) : qint64(t) + 1;
    };
    if (scale->FitToPage()) {
        // A reserve of 150 page units is kept free. A sum of 100 m on a height of 2150 gives 100 /
        // 2000 * 10000 = 500, candidate 501 and scale 600. This replaces the present scale in
        // either direction.
        const double divisor = double(std::max<qint64>(height - 150, 1));
        scale->SetScale(quint32(RoundScaleCandidate(candidateOf(sum / divisor * 10000))));
    } else if (scale->AutoScale()) {
        // The larger of two demands wins: the thickest picture has to fit the height, and the
        // scale has to exceed a third of the sum. With 20 m on 2000 units and a sum of 60 m these
        // are 101 and 21, so 101 is rounded to 125.
        qint64 candidate = candidateOf(thickest / double(std::max<qint64>(height, 1)) * 10000);
        candidate = std::max(candidate, candidateOf(sum / 3));
        // The automatic scale is only raised: a present scale at or above the candidate is kept.
        if (candidate > qint64(scale->Scale())) scale->SetScale(quint32(RoundScaleCandidate(candidate)));
    }
    // Handled apart to avoid dividing by a scale of 0; it is acceptable only when there is nothing
    // to draw.
    if (scale->Scale() == 0) return sum == 0 && height >= 0;
    // The sum at the scale just set is compared with the height: 100 m at 500 needs 100 / 0.05 =
    // 2000 page units. A false result makes CalculateMaster stop with an error.
    return double(height) >= std::nearbyint(sum / (double(scale->Scale()) / 10000));
}

// ---- Following the master -----------------------------------------------------------------------

void TYClass_GraphicElementar::CalculateNoMaster(TQuarvoDC& CalcDC, const TWO_System& World,
                                                 TYClass_GraphicElementar* MasterEl, bool NullBased)
{
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_GraphicBasic* basic = GetBasic();
    if (!scale || !basic || !MasterEl) return;
    // With fixed breaks no picture is placed here and the calculation succeeds at once.
    if (!HasUserBreaks(*scale, INFO_GetDepthUnitSymbol())) {
        const double outScale = GetOutScaleFromFrame();
        const qint32 count = PictCount();
        const qint32 pages = MasterEl->CALC_GetPageCount();
        QString text;
        // The pages come from the master, the pictures from this element. A picture that spans a
        // page break is placed once on each page it touches, with the height of the part shown
        // there.
        for (qint32 p = 1; p <= pages; ++p) {
            Runtime.ScreenActTextBegin = World.ConWY(double(qint64(basic->YPos()) + basic->BasePY()));
            const double start = MasterEl->GetPageBeg(p);
            const double end = MasterEl->GetPageEnd(p);
            for (qint32 i = 0; i < count; ++i) {
                double top = 0, bottom = 0;
                TIntRect rect;
                if (!LayerOnPage(p, start, end, PictHG(i), PictLG(i), outScale, top, bottom, rect)) continue;
                Runtime.ScreenRealPictureBegin = World.ConWY(rect.Top);
                Runtime.ScreenActTextEnd = World.ConWY(rect.Bottom);
                if (!CalculatePlace(CalcDC, World, i,
                                    Runtime.ScreenActTextEnd - Runtime.ScreenRealPictureBegin, text)) {
                    Runtime.CalcError = 3;
                    return;
                }
                // The clipped lower edge equals the picture's own only on the page where the
                // picture ends, so a last picture running over several pages gets one closing
                // text. That text is requested with index count, one past the last picture, and
                // height 0.
                if (NullBased && i == count - 1 && SameDepth(bottom, PictLG(i))) {
                    // A closing text below the last picture, on the page it ends on.
                    Runtime.ScreenActTextEnd = World.ConWY(rect.Bottom);
                    if (!CalculatePlace(CalcDC, World, count, 0, text)) {
                        Runtime.CalcError = 3;
                        return;
                    }
                }
            }
        }
    }
    Runtime.CalcOK = true;
    Runtime.InnerBottom = basic->YWide();
}

// ---- Depth to page position ---------------------------------------------------------------------

bool TYClass_GraphicElementar::LayerOnPage(qint32 Page, double PageStart, double PageEnd, double LayerStart,
                                           double LayerEnd, double OutScale, double& NewLayerStart,
                                           double& NewLayerEnd, TIntRect& LayerRect) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return false;
    // A layer meets the page with its upper edge, with its lower edge or by covering it. For a
    // page from 10 to 20, a layer 20 to 25 belongs to the next page and 5 to 10 to the one before,
    // while 5 to 15 is cut to 10 to 15. A page without extent meets nothing.
    const bool meets = PageStart != PageEnd && ((PageStart <= LayerStart && LayerStart < PageEnd) ||
                                                (PageStart < LayerEnd && LayerEnd <= PageEnd) ||
                                                (LayerStart <= PageStart && LayerEnd >= PageEnd));
    if (!meets) return false;
    NewLayerStart = std::max(LayerStart, PageStart);
    NewLayerEnd = std::min(LayerEnd, PageEnd);
    qint64 base = GetNullBaseLine();
    double reference = PageStart;
    // Page one measures from 0 or from RangeFrom instead of its own begin. At an OutScale of 0.01
    // a layer at depth 3 then lies 300 below the base even if the page begins at 3; later pages
    // put their begin on the base.
    if (Page == 1) {
        if (scale->MoveNullBase()) base += CALC_GetMaxYBaseOffset();
        reference = scale->AutoRange() ? 0 : scale->RangeFrom();
    }
    const TYClass_GraphicBasic* basic = GetBasic();
    LayerRect.Left = basic ? basic->XPos() : 0;
    LayerRect.Right = basic ? Clamp32(qint64(basic->XPos()) + basic->XWide()) : 0;
    LayerRect.Top = Clamp32(base + DepthOffset(NewLayerStart, reference, OutScale));
    LayerRect.Bottom = Clamp32(base + DepthOffset(NewLayerEnd, reference, OutScale));
    return true;
}

// The overloads without a page number work on the element's current page. The number matters
// besides PageStart, because page one has its own reference depth and base offset.
bool TYClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart,
                                               double LayerEnd, double OutScale, double& NewLayerStart,
                                               double& NewLayerEnd, TIntRect& LayerRect) const
{
    return LayerOnPage(GetGraphActPage(), PageStart, PageEnd, LayerStart, LayerEnd, OutScale, NewLayerStart,
                       NewLayerEnd, LayerRect);
}

bool TYClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart,
                                               double LayerEnd, double OutScale, TIntRect& LayerRect) const
{
    double start = 0, end = 0;
    return CalculateLayerY(PageStart, PageEnd, LayerStart, LayerEnd, OutScale, start, end, LayerRect);
}

bool TYClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart,
                                               double LayerEnd, double OutScale, qint32& LayerTop,
                                               qint32& LayerBottom) const
{
    TIntRect rect;
    // When the layer misses the page, the caller's top and bottom keep their old values, so the
    // result must be tested before they are used.
    if (!CalculateLayerY(PageStart, PageEnd, LayerStart, LayerEnd, OutScale, rect)) return false;
    LayerTop = rect.Top;
    LayerBottom = rect.Bottom;
    return true;
}

bool TYClass_GraphicElementar::CalculateLayerY(double PageStart, double PageEnd, double LayerStart,
                                               double LayerEnd, double OutScale, double& NewLayerStart,
                                               double& NewLayerEnd, qint32& LayerTop, qint32& LayerBottom,
                                               bool SetScreenValues)
{
    TIntRect rect;
    if (!CalculateLayerY(PageStart, PageEnd, LayerStart, LayerEnd, OutScale, NewLayerStart, NewLayerEnd,
                         rect))
        return false;
    LayerTop = rect.Top;
    LayerBottom = rect.Bottom;
    // On request the rectangle also becomes the picture range that CheckTextAlign works with,
    // which is why this overload is not const.
    if (SetScreenValues) {
        Runtime.ScreenRealPictureBegin = LayerTop;
        Runtime.ScreenActTextEnd = LayerBottom;
    }
    return true;
}

qint32 TYClass_GraphicElementar::CalculateLayerY(double PageStart, double Depth, double OutScale) const
{
    // A single depth on the page that begins at PageStart: the page may end
    // anywhere below it.
    TIntRect rect;
    double start = 0, end = 0;
    // The page end is set one unit below the depth, so that a layer of no thickness still meets
    // the page: begin 10 and depth 12 give an end of 13. A depth above PageStart meets nothing and
    // yields the base line.
    const double pageEnd = std::max(Depth, PageStart) + 1;
    if (!CalculateLayerY(PageStart, pageEnd, Depth, Depth, OutScale, start, end, rect))
        return GetNullBaseLine();
    return rect.Top;
}

qint32 TYClass_GraphicElementar::GetNullBaseLine() const
{
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return 0;
    // Until the calculation has succeeded, the element's own top serves as base. Afterwards all
    // followers use the master's base line, so equal depths line up across the frame.
    if (!Runtime.CalcOK) return basic->YPos();
    const TYClass_GraphicElementar* master = Runtime.IsMaster ? this : CALC_GetMaster();
    const TYClass_GraphicBasic* mb = master ? master->GetBasic() : nullptr;
    if (!mb) return basic->YPos();
    return Clamp32(qint64(mb->YPos()) + mb->BasePY());
}

// ---- Text placement -----------------------------------------------------------------------------

void TYClass_GraphicElementar::CheckTextAlign(int TheAlign, bool AllowHoles, qint32 ScreenNettoHigh,
                                              qint32 ScreenTextBlockHigh, qint32& AlignedTextBlockTop)
{
    TGraphicElementarRuntime& r = Runtime;
    const qint64 high = ScreenNettoHigh;
    if (AllowHoles) {
        // The lowest start at which the text still ends with the picture. For a picture from 100
        // to 150 and free space from 40, a text 80 high starts at 70 and one 30 high at 100.
        // Without holes the start is not above the picture's top.
        const qint64 lowest = qint64(r.ScreenActTextEnd) - high;
        if (r.ScreenActTextBegin < r.ScreenRealPictureBegin && r.ScreenActTextBegin < lowest)
            r.ScreenActTextBegin = Clamp32(std::min<qint64>(r.ScreenRealPictureBegin, lowest));
    } else
        r.ScreenActTextBegin = std::max(r.ScreenActTextBegin, r.ScreenRealPictureBegin);
    const qint64 begin = r.ScreenActTextBegin;
    // The cases put the block at the top, in the middle or at the bottom, and move the free
    // position below both picture and text. With begin 100, end 150, net height 30 and block
    // height 20 the block tops are 100, 115 and 130, and the next text may start at 150.
    switch (TheAlign) {
    case 1:
        // Taken before the next line overwrites the free position, which still holds this text's
        // start here.
        AlignedTextBlockTop = r.ScreenActTextBegin;
        r.ScreenActTextBegin = Clamp32(std::max<qint64>(r.ScreenActTextEnd, begin + high));
        break;
    case 2:
        // Text higher than the remaining space is centred within its own net height; otherwise it
        // is centred between the start and the picture's lower edge.
        if (r.ScreenActTextEnd < begin + high) {
            AlignedTextBlockTop = Clamp32(begin + (high - ScreenTextBlockHigh) / 2);
            r.ScreenActTextBegin = Clamp32(begin + high);
        } else {
            AlignedTextBlockTop =
                Clamp32(begin + (qint64(r.ScreenActTextEnd) - begin - ScreenTextBlockHigh) / 2);
            r.ScreenActTextBegin = r.ScreenActTextEnd;
        }
        break;
    case 3:
        r.ScreenActTextBegin = Clamp32(std::max<qint64>(r.ScreenActTextEnd, begin + high));
        AlignedTextBlockTop = Clamp32(qint64(r.ScreenActTextBegin) - ScreenTextBlockHigh);
        break;
    // Any other alignment keeps the caller's block top, and the free position keeps the adjustment
    // made above the switch.
    default: break;
    }
    r.AlignedTextBlockTop = AlignedTextBlockTop;
}

// ---- Page depth ranges --------------------------------------------------------------------------

double TYClass_GraphicElementar::GetPageBeg(qint32 OnPage) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Runtime.CalcOK || !HasPict()) return 0;
    double value = 0;
    // Fixed breaks are answered from this element's own scale parameters; otherwise a follower
    // passes the question on to the master. The test against this keeps an element that is its own
    // master from calling itself without end.
    if (HasUserBreaks(*scale, INFO_GetDepthUnitSymbol()))
        value = GetDrawVonUserBreak(OnPage);
    else if (!Runtime.IsMaster) {
        const TYClass_GraphicElementar* master = CALC_GetMaster();
        value = master && master != this ? master->GetPageBeg(OnPage) : 0;
    } else {
        const TFlexPages* pages = CALC_GetFlexPages();
        if (!pages || OnPage < 1 || OnPage > pages->PageCount) return 0;
        value = scale->AutoBreak() ? pages->BeginDepth(OnPage) : PictHG(pages->BeginPic(OnPage));
    }
    // With an automatic range, an element that has room above its base line lets page one reach up
    // to its first picture: a begin of 0 and a picture top of -2 give -2. A picture starting lower
    // does not move the begin.
    const TYClass_GraphicBasic* basic = GetBasic();
    if (scale->AutoRange() && OnPage == 1 && basic && basic->BasePY() >= 1 && PictCount() > 0)
        value = std::min(value, PictHG(0));
    return value;
}

double TYClass_GraphicElementar::GetPageEnd(qint32 OnPage) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale || !Runtime.CalcOK || !HasPict()) return 0;
    // Sources are tried in the same order as in GetPageBeg, so that begin and end of a page come
    // from the same table.
    if (HasUserBreaks(*scale, INFO_GetDepthUnitSymbol())) return GetDrawBisUserBreak(OnPage);
    if (!Runtime.IsMaster) {
        const TYClass_GraphicElementar* master = CALC_GetMaster();
        return master && master != this ? master->GetPageEnd(OnPage) : 0;
    }
    const TFlexPages* pages = CALC_GetFlexPages();
    if (!pages || OnPage < 1 || OnPage > pages->PageCount) return 0;
    return scale->AutoBreak() ? pages->EndDepth(OnPage) : PictLG(pages->EndPic(OnPage));
}

double TYClass_GraphicElementar::GetDrawVonUserBreakD() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return 0;
    const double by = scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol());
    if (!(by > 0)) return 0;
    // The first page begins at a whole multiple of the break length: a range from 13 with breaks
    // every 5 starts at 10.
    return by * std::trunc(scale->RangeFinalFrom() / by);
}

double TYClass_GraphicElementar::GetDrawVonUserBreak(qint32 OnPage) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return 0;
    return scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) * (OnPage - 1) + GetDrawVonUserBreakD();
}

double TYClass_GraphicElementar::GetDrawBisUserBreak(qint32 OnPage) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return 0;
    // Same formula as the begin of page OnPage + 1, so neighbouring pages share their break depth.
    // With a first begin of 10 and breaks every 5, page 3 runs from 20 to 25.
    return scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol()) * OnPage + GetDrawVonUserBreakD();
}

double TYClass_GraphicElementar::GetPageMeter() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (scale && HasUserBreaks(*scale, INFO_GetDepthUnitSymbol()))
        return scale->GetUCSUserBreakBy(INFO_GetDepthUnitSymbol());
    const TYClass_GraphicBasic* basic = GetBasic();
    if (!basic) return 0;
    // Without fixed breaks a page covers what fits between the base line and the lower edge at the
    // present scale.
    return (double(basic->YWide()) - basic->BasePY()) * GetOutScaleFromFrame();
}

// ---- Factors from the frame ---------------------------------------------------------------------

double TYClass_GraphicElementar::GetOutScaleFromFrame() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    // Without scale parameters the factor is 1, which leaves values unchanged; the angle and depth
    // factors below fall back the same way.
    return scale ? scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol()) : 1;
}

bool TYClass_GraphicElementar::UseAngleInGraphic() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale && scale->UseAngleInGraphic();
}

double TYClass_GraphicElementar::GetAngleFactorFromFrame() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->AngleFactor() : 1;
}

bool TYClass_GraphicElementar::UseDepthFactorInGraphic() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale && scale->UseFactor();
}

double TYClass_GraphicElementar::GetDepthFactorFromFrame() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->ScaleFactor() : 1;
}

QString TYClass_GraphicElementar::GetAngleTiefenText(double ATiefe, double NNHoehe, double ElevationOffset,
                                                     int Decimals) const
{
    // The offset is taken off before the factor is applied. Depth 12 with offset 2 and an angle
    // factor of 0.5 prints 5, or 95 as an absolute height from an NNHoehe of 100. The factor is
    // left out when the graphic itself uses the angle.
    double depth = ATiefe - ElevationOffset;
    if (!UseAngleInGraphic() && UseAngleTiefenText()) depth *= GetAngleFactorFromFrame();
    const int decimals = std::clamp(Decimals, 0, 18);
    return QString::number(UseAbsoluteTiefenText() ? NNHoehe - depth : depth, 'f', decimals);
}

// ---- The master seen from the other elements ----------------------------------------------------

double TYClass_GraphicElementar::CALC_GetMasterPageStartDepth(qint32 APageNumber) const
{
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->GetPageBeg(APageNumber) : 0;
}

double TYClass_GraphicElementar::CALC_GetMasterPageEndDepth(qint32 APageNumber) const
{
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->GetPageEnd(APageNumber) : 0;
}

qint32 TYClass_GraphicElementar::CALC_GetMasterPageCount() const
{
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    // Without a master a single page is assumed, the page depths above are 0 and the unit below is
    // metres.
    return master ? master->CALC_GetPageCount() : 1;
}

QString TYClass_GraphicElementar::CALC_GetMasterDepthUnitSymbol() const
{
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    return master ? master->INFO_GetDepthUnitSymbol() : QStringLiteral("m");
}

double TYClass_GraphicElementar::CALC_GetMasterDepthValue(const QString& AElementUnitSymbol,
                                                          double ADepthValue) const
{
    const QString masterUnit = CALC_GetMasterDepthUnitSymbol();
    // Equal units return the value untouched, free of rounding. Otherwise a depth in the master's
    // unit is turned into the element's: 2 with a master in metres and an element in centimetres
    // gives 200.
    if (masterUnit == AElementUnitSymbol) return ADepthValue;
    return ADepthValue * QuarvoMetresPerUnit(masterUnit) / QuarvoMetresPerUnit(AElementUnitSymbol);
}

qint32 TYClass_GraphicElementar::GetSceneWide(qint32 AUserWide)
{
    qint32 width = 0;
    // GetMinElWide also reports a begin and an end, which are not needed for the width.
    double begin = 0, end = 0;
    GetMinElWide(AUserWide, width, begin, end);
    return width;
}

// ---- The problem report -------------------------------------------------------------------------

void TYClass_GraphicElementar::HandleProblemInfo(TYL_ProblemInfo& Info)
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (scale && scale->ScalePaperUnitSymbol().isEmpty()) {
        // Every page position depends on the paper unit: that problem comes
        // before whatever the element would report.
        Info.TheProblem = 10415;
        Info.TheLoesung = 10416;
        // The texts are emptied so that nothing the caller left in Info appears beside the two
        // numbers.
        Info.TheProblemStr.clear();
        Info.TheLoesungStr.clear();
        return;
    }
    GetProblemInfo(Info);
}
