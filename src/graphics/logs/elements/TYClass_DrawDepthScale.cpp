/*
 * Sizes and draws a depth scale that follows a master column page by page. MasterPage takes a
 * page's top and depths from the master, and PreparePage narrows them to a user range and sets the
 * step and the span of tick numbers; TickValue, LabelText and TickY turn such a number into a
 * value, a text and a position. CalcDraw runs this over the pages to find the column's width, and
 * DrawPage runs it again for the active page. PreparePage leaves its results in shared fields, so
 * a page must be prepared before its ticks are read, and CalcDraw must come before drawing because
 * it sets the elevation, the bar width and the text height.
 */
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_DrawDepthScale)
QUARVO_ITEMS_IMPL(TYClass_DrawDepthScale)

namespace {

// The longest label the width allows for, and the shortest it counts.
constexpr qint32 kMinLabelChars = 4;
constexpr qint32 kMaxLabelChars = 30;
// The most ticks one page gets: a step so small that a page would need more
// is raised by factors of ten (the ticks would lie closer than the drawing
// unit, and the drawing and the label measuring would not end in time).
constexpr double kMaxTicksPerPage = 10000;
// The elevation that means "missing".
constexpr double kNoElevation = 9999;

// Rounds and limits to the 32-bit range, because converting a larger double to an integer is
// undefined in C++.
qint32 ScaleRound32(double Value)
{
    const double v = std::nearbyint(Value);
    // Only NaN differs from itself; the clamp below would let it through to the conversion.
    if (!(v == v)) return 0;
    return qint32(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The tolerance grows with the smaller of the two depths but never falls under 1e-12: for depths
// near 10 it is about 1e-11. Depths that went through a unit conversion seldom match bit for bit.
bool SameScaleDepth(double A, double B)
{
    const double tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
    return std::fabs(A - B) <= tolerance;
}

// Rounds to a multiple of a power of ten: 37 with exponent 1 gives 40. Where the power underflows
// to 0 or overflows, the value comes back unchanged.
double RoundToExponentOf(double Value, qint32 Exponent)
{
    const double f = std::pow(10.0, Exponent);
    return f > 0 && std::isfinite(f) ? std::nearbyint(Value / f) * f : Value;
}

}  // namespace

// ---- Life cycle ---------------------------------------------------------------------------------

void TYClass_DrawDepthScale::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    if (Basic()) Basic()->SetIdent(kYLOT_DrawDepthScale);
}

void TYClass_DrawDepthScale::InitRuntime()
{
    inherited::InitRuntime();
    BegM = EndM = 0;
    ATextHigh = 0;
    // Step and factor start at 1, not 0, because tick positions are divided by the factor and tick
    // numbers by the step.
    UsedStep = 1;
    UsedFactor = 1;
    StartNN = 0;
    RoundToRange = 0;
    BarWide = 0;
    Elevation = 0;
}

void TYClass_DrawDepthScale::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Set again after loading, so the kind holds whatever identifier the loaded data carried.
    if (Basic()) Basic()->SetIdent(kYLOT_DrawDepthScale);
}

TY_Quarvo* TYClass_DrawDepthScale::TreeViewUI_DefaultClass()
{
    return DepthScale() ? DepthScale()->Axis() : nullptr;
}

TYClass_Font* TYClass_DrawDepthScale::GetFont() const
{
    return DepthScale() ? DepthScale()->Schriftart() : nullptr;
}

void TYClass_DrawDepthScale::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
}

void TYClass_DrawDepthScale::CheckStyle()
{
    // The ticks take their vertical place from the master, as MasterPage subtracts the element's
    // own position, so moving the element up or down would not shift them.
    RemoveStyle(kStyleCanMoveV | kStyleCanScaleV);
}

qint32 TYClass_DrawDepthScale::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg,
                                            double& ObjYEnd)
{
    // -1 asks for the default width, and any width below the minimum is raised to it. The depth
    // range is given as 0 to 0, so the scale claims no depths of its own.
    ObjXWide = std::max(AUserWide == -1 ? kDefaultWide : AUserWide, kMinWide);
    ObjYBeg = 0;
    ObjYEnd = 0;
    return 1;
}

// ---- Pages --------------------------------------------------------------------------------------

QString TYClass_DrawDepthScale::UnitSymbol() const
{
    return DepthScale() ? ScaleBaseFactorName(DepthScale()->Axis()->ScaleAxisUnit()) : QStringLiteral("m");
}

// Depth in the scale's unit for one drawing unit: at 0.01, a depth of 2 is 200 units long. Callers
// test it for being positive before they divide by it.
double TYClass_DrawDepthScale::OutScale() const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    return scale ? scale->GetGraphicOutScaleUCS(UnitSymbol()) : 1;
}

qint32 TYClass_DrawDepthScale::TickLengthOf(const TYClass_TickLine& Tick)
{
    // The automatic length is the one CalcDraw stores in DefaultLength, so this is valid only
    // after a calculation.
    return Tick.AutoLength() ? Tick.DefaultLength : Tick.TickLength();
}

// Fills the page with its top, counted from the element's top, and its depths in the scale's unit.
// On failure Result is left untouched.
bool TYClass_DrawDepthScale::MasterPage(qint32 Page, TDepthScalePage& Result) const
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    const TYClass_GraphicBasic* basic = Basic();
    const TYClass_GraphicBasic* mb = master ? master->GetBasic() : nullptr;
    if (!scale || !mb || !basic) return false;
    const double begin = master->GetPageBeg(Page);
    const double end = master->GetPageEnd(Page);
    // The page top is where the master draws the page's first depth: its
    // null base line, on the first page with the frame's common offset and
    // counted from the range start, on the others from the page start.
    qint64 base = qint64(mb->YPos()) + mb->BasePY();
    double reference = begin;
    if (Page == 1) {
        if (scale->MoveNullBase()) base += CALC_GetMaxYBaseOffset();
        reference = scale->AutoRange() ? 0 : scale->RangeFrom();
    }
    const double masterOutScale = master->GetOutScaleFromFrame();
    // Begin and reference are still in the master's unit here, so the master's own scale divides
    // them. A page that begins at 3 with the range from 1 and a scale of 0.01 starts 200 units
    // below the base line.
    const double offset = masterOutScale > 0 ? (begin - reference) / masterOutScale : 0;
    Result.Top = ScaleRound32(double(base) + std::nearbyint(offset) - basic->YPos());
    const QString unit = UnitSymbol();
    // Converted only now: from here on the page's depths are in the unit of the scale's axis,
    // which may differ from the master's.
    Result.Begin = CALC_GetMasterDepthValue(unit, begin);
    Result.End = CALC_GetMasterDepthValue(unit, end);
    return true;
}

// True means there is nothing to draw, because the user range lies outside the element; callers
// then skip the page. Otherwise the page is narrowed in place and the step, StartNN and tick
// numbers are set for it.
bool TYClass_DrawDepthScale::PreparePage(TDepthScalePage& Page)
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    const TYClass_GraphicBasic* basic = Basic();
    if (!scale || !basic || !DepthScale()) return false;
    const TYClass_DepthScaleAxis* axis = DepthScale()->Axis();
    const double outScale = OutScale();

    UsedFactor = 1;
    // The angle factor applies only where the graphic does not already take the angle into
    // account, or it would count twice.
    if (!UseAngleInGraphic() && axis->UseObjectAngle()) UsedFactor = GetAngleFactorFromFrame();
    // Written as a negated comparison so that NaN is caught as well as zero and negative values.
    if (!(UsedFactor > 0) || !std::isfinite(UsedFactor)) UsedFactor = 1;

    UsedStep = axis->Step();
    RoundToRange = 0;
    if (axis->UseAnzahlHaupt()) {
        const TYClass_GraphicElementar* master = CALC_GetMaster();
        // The master's page length does not depend on the page number, so the step is worked out
        // from the same length for each page and not from a shorter last one.
        const double span = master ? CALC_GetMasterDepthValue(UnitSymbol(), master->GetPageMeter())
                                   : double(basic->YWide()) * outScale;
        double step = 1;
        int exponent = 0;
        try {
            CalcAxisStep(axis->AnzahlHaupt(), step, exponent, 0, span * UsedFactor);
        } catch (const std::exception&) {
            // CalcAxisStep may have changed either output before it threw, so both are set back to
            // the plain step of 1.
            step = 1;
            exponent = 0;
        }
        UsedStep = step;
        RoundToRange = exponent;
    }
    if (!(UsedStep > 0) || !std::isfinite(UsedStep)) UsedStep = 1;
    // The page, or the element's height where a user range may reach it.
    const double span =
        std::max(std::fabs(Page.End - Page.Begin), double(basic->YWide()) * std::fabs(outScale));
    // With a span of 500 and a step of 0.01 a page would need 50000 ticks; one round raises the
    // step to 0.1 and leaves 5000. An infinite span would never get below the limit, hence the
    // finite test, and the bound on the step keeps it from overflowing.
    while (std::isfinite(span) && span * UsedFactor / UsedStep > kMaxTicksPerPage && UsedStep < 1e300)
        UsedStep *= 10;

    StartNN = 0;
    // The multiple of the step next to the elevation on the side of zero: 52.4 with a step of 5
    // gives 50. It must follow the raising of the step, or the labels would not be multiples of
    // it.
    if (axis->Direction() == dsc_absolute) StartNN = std::trunc(Elevation / UsedStep) * UsedStep;

    if (outScale > 0 && std::isfinite(outScale)) {
        if (axis->UserRange()) {
            // The user range is turned into depths below the surface. With an elevation of 52, the
            // heights 40 to 50 become 12 and 2, and the swap below puts them in order as 2 to 12.
            double from = axis->RangeFrom(), to = axis->RangeTo();
            switch (axis->Direction()) {
            case dsc_down: break;
            case dsc_up:
                from = -from;
                to = -to;
                break;
            case dsc_absolute:
                from = Elevation - from;
                to = Elevation - to;
                break;
            }
            if (from > to) std::swap(from, to);
            // The scale may reach up to the element's top and down to its bottom.
            const double grownBegin = Page.Begin - Page.Top * outScale;
            // The depths at the element's two edges. With the page beginning at 0, its top at 100,
            // a scale of 0.01 and a height of 1100, they are -1 and 10.
            const double grownEnd = Page.Begin + (double(basic->YWide()) - Page.Top) * outScale;
            if (to < grownBegin || from > grownEnd) return true;
            const double begin = std::max(grownBegin, from);
            // The top moves along with the first depth, so depths keep their place beside the log:
            // starting at 2 instead of 0 moves it 200 units down at 0.01. It must be worked out
            // before Begin is overwritten.
            Page.Top = ScaleRound32(Page.Top + (begin - Page.Begin) / outScale);
            Page.Begin = begin;
            Page.End = std::min(grownEnd, to);
        } else if (axis->StartByNull() && Page.Begin < 0) {
            // Cuts off the part above the surface. A page from -1 at a scale of 0.01 gets its top
            // 100 units lower and then begins at 0; here too the old Begin is needed first.
            Page.Top = ScaleRound32(Page.Top - Page.Begin / outScale);
            Page.Begin = 0;
        }
    }

    // Cuts towards zero and limits the number, so the conversion, the margin of two below and the
    // m - 1 in DrawPage cannot overflow.
    auto index = [&](double Depth) {
        const double v = std::trunc(Depth * UsedFactor / UsedStep);
        return qint32(std::clamp(v, -1e9, 1e9));
    };
    // Two spare ticks at each end cover the cut towards zero and the shift of absolute scales
    // against the surface. A page from 0 to 10 with a step of 1 gets -2 to 12; DrawPage leaves out
    // what falls outside.
    BegM = index(Page.Begin) - 2;
    EndM = index(Page.End) + 2;
    return false;
}

// Gives the value in the scale's own counting: a depth, or for absolute scales a height counted
// down from StartNN. With StartNN 50 and a step of 5, tick 2 is 40.
double TYClass_DrawDepthScale::TickValue(qint32 M) const
{
    double value = M * UsedStep;
    if (DepthScale() && DepthScale()->Axis()->UseAnzahlHaupt())
        value = RoundToExponentOf(value, RoundToRange);
    if (DepthScale() && DepthScale()->Axis()->Direction() == dsc_absolute) value = StartNN - value;
    return value;
}

QString TYClass_DrawDepthScale::LabelText(qint32 M) const
{
    if (!DepthScale()) return QString();
    // Limited to 15 places, about what a double can hold, and never negative, since
    // QString::number would take that as its default precision.
    const int decimals = std::clamp<int>(DepthScale()->Text()->AnzKomma(), 0, 15);
    double value = TickValue(M);
    // An upward scale shows depths negated: 1 m below reads "-1.0", the
    // surface "0.0" (never "-0.0") and heights above it positive.
    if (DepthScale()->Axis()->Direction() == dsc_up) value = -value;
    QString text = QString::number(value, 'f', decimals);
    // Looks at the rounded text and not at the value: -0.004 with two places prints as "-0.00" and
    // loses its sign, while "-0.01" keeps it.
    if (text.startsWith(QLatin1Char('-')) && QString::number(std::fabs(value), 'f', decimals).toDouble() == 0)
        text.remove(0, 1);
    return text;
}

// Distance of a tick from the page's top, in drawing units. Labels count along the factor while
// the page's depths do not: with Begin 10, factor 2 and a scale of 0.01, the value 22 lies at (22
// - 20) / 0.02 = 100.
qint32 TYClass_DrawDepthScale::TickY(qint32 M, const TDepthScalePage& Page) const
{
    const double outScale = OutScale();
    if (!(outScale > 0)) return 0;
    double depth = TickValue(M);
    // Turns the height back into a depth, the reverse of what TickValue did, so that one formula
    // serves the three directions.
    if (DepthScale() && DepthScale()->Axis()->Direction() == dsc_absolute) depth = Elevation - depth;
    return ScaleRound32((depth - Page.Begin * UsedFactor) / (UsedFactor * outScale));
}

// ---- Calculation --------------------------------------------------------------------------------

void TYClass_DrawDepthScale::CalcDraw(TQuarvoDC& CalcDC)
{
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    Runtime.CalcOK = false;
    Runtime.CalcError = 0;
    TYClass_GraphicBasic* basic = Basic();
    TYClass_DepthScale* params = DepthScale();
    if (!basic || !params) {
        inherited::CalcDraw(CalcDC);
        return;
    }
    TYClass_DepthScaleGraphic* graphic = params->Graphic();
    // Set before any width is worked out; a bar width of 0 also tells DrawPage to draw no bar.
    BarWide = graphic->DrawType() == dsdt_rectangles ? graphic->RectangleWidth() : 0;

    TYClass_GraphicElementar* master = CALC_GetMaster();
    // Must be known before the pages are prepared, because absolute scales take StartNN and their
    // user range from it.
    Elevation = master ? master->DATA_GetOverAllElevation() : DATA_GetOverAllElevation();
    // The codes tell the failures apart: 10 without a master, 1 when the master's own calculation
    // failed, 11 for an absolute scale without an elevation. In these cases the column keeps its
    // width and DrawPage draws nothing.
    if (!master)
        Runtime.CalcError = 10;
    else if (!master->Runtime.CalcOK)
        Runtime.CalcError = 1;
    else if (params->Axis()->Direction() == dsc_absolute && Elevation == kNoElevation)
        Runtime.CalcError = 11;
    else {
        // The widest label of every page, in characters, measured as that
        // many "8": the digits of a proportional font are no wider.
        qint32 longest = 0;
        const qint32 pages = master->CALC_GetPageCount();
        for (qint32 p = 1; p <= pages; ++p) {
            TDepthScalePage page;
            if (!MasterPage(p, page) || PreparePage(page)) continue;
            for (qint32 m = BegM; m <= EndM; ++m)
                longest = std::max<qint32>(longest, qint32(LabelText(m).size()));
        }
        // Short labels still get room for four characters, so "0" to "10" are measured as "8888";
        // the upper limit keeps very long numbers from blowing up the column.
        longest = std::clamp(longest, kMinLabelChars, kMaxLabelChars);
        qint32 labelWide = 0, labelHigh = 0;
        if (TYClass_Font* font = params->Schriftart()) {
            const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
            GetTextExtend(*font, world, QString(longest, QLatin1Char('8')), labelWide, labelHigh);
        }
        ATextHigh = labelHigh;
        // The right edge is taken before the width changes. An axis on the right keeps it: from
        // 100 with width 200 to a new width of 120, the position becomes 180.
        const qint64 right = qint64(basic->XPos()) + basic->XWide();
        // The 20 is the gap DrawPage leaves between bar and label, so the two places must change
        // together.
        basic->SetXWide(qint32(std::min<qint64>(qint64(labelWide) + BarWide + 20, 1 << 30)));
        if (params->Text()->TickOrientation() == dsto_left)
            basic->SetXPos(qint32(std::clamp<qint64>(right - basic->XWide(), INT32_MIN, INT32_MAX)));
        Runtime.CalcOK = true;
    }

    CalcWorldCoord();
    TYClass_TickLine* mainTick = graphic->MainTick();
    TYClass_TickLine* helpTick = graphic->HelpTick();
    // An automatic main tick runs from the axis over all the width the bar does not count for, so
    // it depends on the width set above.
    mainTick->DefaultLength = basic->XWide() - BarWide;
    helpTick->DefaultLength = 15;
    for (const TYClass_TickLine* tick : {mainTick, helpTick}) {
        if (tick->AutoLength()) continue;
        // A fixed tick longer than the column widens it: a bar of 30 and a tick of 100 need 130.
        // This also runs after a failed calculation.
        const qint32 needed = BarWide + tick->TickLength();
        if (basic->XWide() < needed) {
            // An axis on the right keeps its place beside the log.
            const qint64 right = qint64(basic->XPos()) + basic->XWide();
            basic->SetXWide(needed);
            if (params->Text()->TickOrientation() == dsto_left) basic->SetXPos(qint32(right - needed));
        }
    }
    inherited::CalcDraw(CalcDC);
}

// ---- Drawing ------------------------------------------------------------------------------------

void TYClass_DrawDepthScale::DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                          TYL_DrawOptions DrawOpt)
{
    // The coloured marks below are a fallback for a page that was not drawn, and appear only if
    // the options ask for them: blue without an object, magenta outside the section's object
    // layer.
    if (DrawPage(DrawDC, ParentClass, World, DrawOpt)) return;
    if (!DrawDC || !DrawOptionsNoData(DrawOpt)) return;
    if (!DATA_GetObject()) {
        DrawErrorFaks(*DrawDC, World, WinRGB(0, 0, 255));
        return;
    }
    if (!ElementInSectionObjectLayer()) DrawErrorFaks(*DrawDC, World, WinRGB(255, 0, 255));
}

// Returns true once the scale is drawn. False tells DrawToDevice that nothing was put out, so it
// may show a mark instead.
bool TYClass_DrawDepthScale::DrawPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                      const TYL_DrawOptions& DrawOpt)
{
    TYClass_GraphicBasic* basic = Basic();
    TYClass_DepthScale* params = DepthScale();
    const TYClass_GraphicElementar* master = CALC_GetMaster();
    if (!Runtime.CalcOK || !basic || !params || !GetGroup() || !master) return false;
    const qint32 active = GetGraphActPage();
    if (active > master->CALC_GetPageCount()) return false;
    TDepthScalePage page;
    // The page is prepared again because the fields still hold the last page CalcDraw went
    // through, which need not be the active one.
    if (!MasterPage(active, page) || PreparePage(page)) return false;
    const double outScale = OutScale();
    if (!(outScale > 0) || !std::isfinite(outScale)) return false;

    TY_Quarvo* group = CheckExportBlock(ParentClass, QString());
    TY_Quarvo* parent = group ? group : ParentClass;
    const quint8 layer = basic->Layer();
    const TYClass_DepthScaleAxis* axis = params->Axis();
    const TYClass_DepthScaleGraphic* graphic = params->Graphic();
    const TYClass_Line* axisLine = graphic->AxisLine();
    const TYClass_TickLine* mainTick = graphic->MainTick();
    const TYClass_TickLine* helpTick = graphic->HelpTick();
    const bool left = params->Text()->TickOrientation() == dsto_left;

    const qint64 top = qint64(basic->YPos()) + page.Top;
    // The length follows from the depths left after narrowing: 0 to 10 at a scale of 0.01 is 1000
    // units.
    const qint64 bottom = top + qint64(std::nearbyint((page.End - page.Begin) / outScale));
    const double xPos = basic->XPos();
    const double xRight = xPos + basic->XWide();
    // The axis and the side the ticks point to.
    const double axisX = left ? xRight : xPos;
    // The sign lets one set of formulas serve both sides: with the axis at the right edge, bar and
    // ticks grow to the left.
    const double inward = left ? -1 : 1;
    const double barInner = axisX + inward * BarWide;
    const qint32 mainLength = TickLengthOf(*mainTick);
    const qint32 helpLength = TickLengthOf(*helpTick);

    axisLine->DrawWorld(DrawDC, parent, World, layer, axisX, double(top), axisX, double(bottom));

    // The bar fill: the axis colour, outlined with the axis line.
    QuarvoPtr<TYClass_SignOutLine> barFill;
    if (BarWide > 0) {
        barFill = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
        barFill->SetSolidSingleColor(axisLine->Color());
        barFill->GetOutLine()->AssignClass(axisLine);
    }
    QuarvoPtr<TYClass_DrawText> text = TY_Quarvo::CreateRoot<TYClass_DrawText>();
    text->PrepareSimpleText(this, layer, params->Schriftart());
    text->BuildExpGroup = false;

    // The helper ticks cut a step into one part more than their number: four of them in a step of
    // 100 units stand 20 apart.
    const double minorSpacing = UsedStep / (outScale * UsedFactor) / (double(axis->AnzahlTeil()) + 1);
    for (qint32 m = BegM; m <= EndM; ++m) {
        const qint64 y = top + TickY(m, page);
        // The tick before is worked out anew, not carried over, so the first round has one too;
        // bar field and helper ticks fill the space between the two.
        const qint64 yBefore = top + TickY(m - 1, page);
        if (barFill) {
            // A field that crosses the page's edge is cut to it, and one wholly outside shrinks to
            // nothing and is skipped.
            const qint64 a = std::clamp(std::min(y, yBefore), top, bottom);
            const qint64 b = std::clamp(std::max(y, yBefore), top, bottom);
            if (a < b) {
                // Odd fields are filled, even ones get only their inner edge, which makes the
                // alternating bar. Comparing with 0 also works for negative numbers, where the
                // remainder is -1.
                if (m % 2 != 0)
                    barFill->DrawRectangle(DrawDC, parent, World, layer, std::min(axisX, barInner), double(a),
                                           std::max(axisX, barInner), double(b), true);
                else
                    axisLine->DrawWorld(DrawDC, parent, World, layer, barInner, double(a), barInner,
                                        double(b));
            }
        }
        if (helpLength != 0) {
            const double direction = y >= yBefore ? 1 : -1;
            for (qint32 k = 1; k <= axis->AnzahlTeil(); ++k) {
                const double yk = std::nearbyint(double(yBefore) + direction * k * minorSpacing);
                // Tested one by one, so a step that starts above the page still gives the helper
                // ticks that lie inside it.
                if (yk < double(top) || yk > double(bottom)) continue;
                helpTick->Line()->DrawWorld(DrawDC, parent, World, layer, axisX, yk,
                                            axisX + inward * helpLength, yk);
            }
        }
        // This test comes after bar and helper ticks on purpose: a tick outside the page has no
        // line or label, but the space beside it may still be partly on the page.
        if (y < top || y > bottom) continue;
        if (mainLength != 0)
            mainTick->Line()->DrawWorld(DrawDC, parent, World, layer, axisX, double(y),
                                        axisX + inward * mainLength, double(y));
        qint64 labelY = y;
        // The text stands on its tick, so a label less than one text height from the top would
        // stick out above; it is moved down by that height.
        if (!params->Text()->StartValueAtTop() && labelY - top < ATextHigh) labelY += ATextHigh;
        const qint32 x = left ? qint32(xRight - BarWide - 20) : qint32(xPos + BarWide + 20);
        const quint16 align = left ? quint16(kTextAlignRight | kTextAlignBottom) : kTextAlignBottom;
        text->AlignedTextOut(DrawDC, parent, World, DrawOpt, align, false, x, qint32(labelY), LabelText(m),
                             false);
    }
    // The log's last depth gets its own main tick.
    const double maxDepth = CALC_GetMasterDepthValue(UnitSymbol(), master->GetMaxTiefe());
    // The last depth, say 7.3 with a step of 1, falls between two ticks and would have no line.
    // Only the page that ends there gets it, and it has no label.
    if (mainLength != 0 && SameScaleDepth(maxDepth, page.End))
        mainTick->Line()->DrawWorld(DrawDC, parent, World, layer, axisX, double(bottom),
                                    axisX + inward * mainLength, double(bottom));
    return true;
}

void TYClass_DrawDepthScale::DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World,
                                      int ActCorner, qint32 ByX, qint32 ByY)
{
    // The sketch below is for moving only; other corners are left to the base class.
    if (!Basic() || ActCorner != kCornerMove) {
        inherited::DrawFaks(FaksDC, FaxMode, World, ActCorner, ByX, ByY);
        return;
    }
    const TIntRect r = DrawExtR();
    // Added as doubles, so a far drag cannot overflow the integer range.
    const double left = double(r.Left) + ByX, right = double(r.Right) + ByX;
    const double top = double(r.Top) + ByY, bottom = double(r.Bottom) + ByY;
    const double middle = top + (bottom - top) / 2;
    // One upright line at the left with strokes at top, middle and bottom is enough to show the
    // scale while it is dragged; the right side stays open.
    World.Line(FaksDC, left, top, left, bottom);
    World.Line(FaksDC, left, top, right, top);
    World.Line(FaksDC, left, bottom, right, bottom);
    World.Line(FaksDC, left, middle, right, middle);
}
