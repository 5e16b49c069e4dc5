/*
 * Sets up the stored settings of a diagram's axes and works out the main ticks of the depth axis
 * for one page. The InitProperties methods write defaults only for items that InitItems reports as
 * created. A tick line has a stored TickLength and a run-time DefaultLength; the axes set the
 * second in AfterCreateOrLoad, and SwitchAutoLength copies it into the first. CalcMainTicks asks
 * CalcMainStep for the step, refuses page ranges with too many ticks, then takes the indexes from
 * CalcTickIndexRange and turns each into a label value and a y.
 */
#include "graphics/logs/TYClass_DataSeqAxes.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/Quarvo_LogNumbers.h"

#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_TickLine)
QUARVO_ITEMS_IMPL(TYClass_TickLine)
QUARVO_CLASS_IMPL(TYClass_Axis)
QUARVO_ITEMS_IMPL(TYClass_Axis)
QUARVO_CLASS_IMPL(TYClass_AxisGraphic)
QUARVO_ITEMS_IMPL(TYClass_AxisGraphic)
QUARVO_CLASS_IMPL(TYClass_ValueAxisText)
QUARVO_ITEMS_IMPL(TYClass_ValueAxisText)
QUARVO_CLASS_IMPL(TYClass_ValueAxis)
QUARVO_ITEMS_IMPL(TYClass_ValueAxis)
QUARVO_CLASS_IMPL(TYClass_DepthAxisParams)
QUARVO_ITEMS_IMPL(TYClass_DepthAxisParams)
QUARVO_CLASS_IMPL(TYClass_DepthAxisText)
QUARVO_ITEMS_IMPL(TYClass_DepthAxisText)
QUARVO_CLASS_IMPL(TYClass_DepthAxis)
QUARVO_ITEMS_IMPL(TYClass_DepthAxis)

namespace {
constexpr quint16 kValueAxisClassID = 125;
constexpr quint16 kDepthAxisClassID = 122;
constexpr quint16 kDepthScaleGraphicClassID = 226;
}  // namespace

// ---- Font paste ---------------------------------------------------------------------------------------

void OfferFontPaste(TY_Quarvo& Target, const TY_ClassInfo* ClipboardClass,
                    TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    if (ClipboardClass && ClipboardClass->InheritsFrom(TYClass_Font::QClass)) {
        // Adds to the options already in the set, while the message and the item name below
        // replace what was there.
        ClipboardInfo.ClipboardInfo.Include(TY_Quarvo::tclpo_PasteClass);
        ClipboardInfo.ClassChangeMsg = Target.GetClassChangeMsg();
        ClipboardInfo.ItemClassName = GetResString(1022);
    }
}

bool PasteFont(TYClass_Font* Font, TY_Quarvo* ClipClass, TY_Quarvo::TClipInsertOption InsertOption,
               bool ResetSimple)
{
    auto* pasted = QuarvoCast<TYClass_Font>(ClipClass);
    // False tells the caller that nothing was pasted, so it can hand the object to its inherited
    // paste.
    if (!pasted || InsertOption != TY_Quarvo::tclpo_PasteClass || !Font) return false;
    Font->AssignClass(pasted);
    // Must follow the assignment, so that the reset acts on the pasted font and not on the one
    // being replaced.
    if (ResetSimple) Font->ResetSimpleFontParams();
    return true;
}

// ---- Tick lines and axes ------------------------------------------------------------------------------

void TYClass_TickLine::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers passed to Created are the item numbers of the class's ITEMS list in the header,
    // so renumbering an item there means changing them here too.
    if (created.Created(2)) SetTickLength(10);
    if (created.Created(3)) SetAutoLength(true);
    if (created.Created(4)) SetTickAnchor(kTickAnchorTop);
}

void TYClass_TickLine::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // DefaultLength is not a stored item, so it is set again after every create or load.
    DefaultLength = 10;
}

QString TYClass_TickLine::GetUserClassName() const
{
    if (ParentQuarvo && ParentQuarvo->IsClassType(kDepthScaleGraphicClassID))
        return GetResString(Ident == 4 ? 3056 : 3057);
    return GetResString(1467);
}

void TYClass_TickLine::SwitchAutoLength(bool On)
{
    SetAutoLength(On);
    // The stored length is one byte. Without the bound a DefaultLength of 300 would wrap to 44;
    // with it the tick gets 255. Switching off leaves the stored length as it is.
    if (On) SetTickLength(quint8(qBound(0, DefaultLength, 255)));
}

void TYClass_Axis::InitProperties()
{
    inherited::InitProperties();
    // A tick line's own default length is 10; a new minor tick is put back to 0 here.
    if (InitItems(QItems).Created(3)) HelpTick()->SetTickLength(0);
}

QString TYClass_Axis::GetUserClassName() const
{
    // AxisGraphic creates TopLeft with ident 1 and BottomRight with ident 2; any ident other than
    // 1 is named as the second side.
    const bool topLeft = Ident == 1;
    if (HasAsParent(kValueAxisClassID)) return GetResString(topLeft ? 3038 : 3039);
    if (HasAsParent(kDepthAxisClassID)) return GetResString(topLeft ? 3040 : 3041);
    return GetResString(3058);
}

qint32 TYClass_Axis::GetHelpClassID(int ReferenzType) const
{
    const bool topLeft = Ident == 1;
    if (HasAsParent(kValueAxisClassID)) return topLeft ? 1387 : 1388;
    if (HasAsParent(kDepthAxisClassID)) return topLeft ? 1404 : 1405;
    return inherited::GetHelpClassID(ReferenzType);
}

void TYClass_AxisGraphic::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// Changes the stored lengths, whereas SetDefaultTickLengths changes only the run-time ones.
void TYClass_AxisGraphic::ClearBottomRightTicks()
{
    BottomRight()->MainTick()->SetTickLength(0);
    BottomRight()->HelpTick()->SetTickLength(0);
}

void TYClass_AxisGraphic::SetDefaultTickLengths()
{
    TopLeft()->MainTick()->DefaultLength = 10;
    TopLeft()->HelpTick()->DefaultLength = 0;
    BottomRight()->MainTick()->DefaultLength = 0;
    BottomRight()->HelpTick()->DefaultLength = 0;
}

// ---- Value axis ---------------------------------------------------------------------------------------

void TYClass_ValueAxisText::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawText(true);
    if (created.Created(2)) SetAnzKomma(1);
}

bool TYClass_ValueAxisText::SeparateAxisOnSeries() const
{
    const auto* diagram = QuarvoCast<TYClass_DataSeq>(GetParentClass(TYClass_DataSeq::QClass));
    if (!diagram) return false;
    const TYClass_DataSeqSeriesOptions* options = diagram->DrawSeries()->SeriesOptions();
    // With the series side by side, the master scale decides and the ParameterAxisEachSerie option
    // is not looked at.
    if (options->ArangeHorizontal()) return !diagram->ParameterAchse()->UseMasterSkala();
    return options->ParameterAxisEachSerie();
}

void TYClass_ValueAxis::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetUseMasterSkala(true);
    // Only for a newly created Darstellung: clearing on every call would wipe lengths set for an
    // existing one.
    if (created.Created(4)) Darstellung()->ClearBottomRightTicks();
    if (created.Created(5)) SetAllowQuickConfig(true);
}

void TYClass_ValueAxis::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    Darstellung()->SetDefaultTickLengths();
}

void TYClass_ValueAxis::InitHelp()
{
    inherited::InitHelp();
    Skala()->SetHelpClassID(1383);
}

TLogTreeChildren TYClass_ValueAxis::TreeChildren() const
{
    TLogTreeChildren shown;
    bool showScale = true;
    if (const auto* diagram = QuarvoCast<TYClass_DataSeq>(GetParentClass(TYClass_DataSeq::QClass))) {
        const TYClass_DataSeqSeriesOptions* options = diagram->DrawSeries()->SeriesOptions();
        // The opposite of the choice in SeparateAxisOnSeries: the common scale is listed only when
        // the series have no axes of their own. Change both together.
        showScale = options->ArangeHorizontal() ? UseMasterSkala() : !options->ParameterAxisEachSerie();
    }
    if (showScale) shown.push_back({Skala(), false});
    shown.push_back({Beschriftung(), false});
    shown.push_back({Darstellung()->TopLeft(), false});
    shown.push_back({Darstellung()->BottomRight(), false});
    return shown;
}

// ---- Depth axis ---------------------------------------------------------------------------------------

void TYClass_DepthAxisParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetStep(1.0);
    if (created.Created(2)) SetAnzahlTeil(1);
    if (created.Created(4)) SetAnzahlHaupt(2);
}

namespace {

// A bound far above the ticks of any page: a tiny step over a long page
// would otherwise ask for billions of them.
constexpr qint64 kMaxDepthTicks = 1000000;

qint32 DepthTickInt(double Value)
{
    // Converting a double outside the 32-bit range to an integer is undefined, so such values
    // saturate. The negated comparison also catches NaN, which gives the minimum.
    if (!(Value > -2147483648.0)) return std::numeric_limits<qint32>::min();
    if (!(Value < 2147483647.0)) return std::numeric_limits<qint32>::max();
    return qint32(Value);
}

}  // namespace

double TYClass_DepthAxisParams::CalcMainStep(double Span, int& Decimals) const
{
    // -1 marks the stored step, whose label values CalcMainTicks leaves unrounded.
    Decimals = -1;
    if (!UseAnzahlHaupt()) return Step();
    double step = 1;
    int exponent = 1;
    try {
        CalcAxisStep(AnzahlHaupt(), step, exponent, 0, Span);
    } catch (const EArgumentOutOfRange&) {
        // A span beyond the rounding: the step found so far is kept.
    }
    // A negative exponent gives the number of decimals: 2 steps over a span of 0.5 give step 0.5
    // and one decimal. Steps of whole units need none.
    Decimals = exponent < 0 ? -exponent : 0;
    return step;
}

void TYClass_DepthAxisParams::CalcTickIndexRange(qint32& First, qint32& Last, double PageBegin,
                                                 double PageEnd, double Factor, double Step)
{
    // Step must not be 0; CalcMainTicks checks that first. A page from 5 to 10 with factor 1 and
    // step 1 gives 3 to 12. Truncation goes towards zero, so a begin of -5.5 becomes -5 and then
    // -7, still beyond the page edge.
    First = DepthTickInt(std::trunc(PageBegin * Factor / Step) - 2);
    Last = DepthTickInt(std::trunc(PageEnd * Factor / Step) + 2);
}

std::vector<TDepthAxisTick> TYClass_DepthAxisParams::CalcMainTicks(double PageBegin, double PageEnd,
                                                                   double Factor, double OutScale,
                                                                   qint32 Height, bool AbsTiefe,
                                                                   double RefElevation) const
{
    std::vector<TDepthAxisTick> ticks;
    if (!(Factor > 0)) Factor = 1;
    // OutScale is part of the divisor for y below.
    if (OutScale == 0) return ticks;
    int decimals = -1;
    const double step = CalcMainStep((PageEnd - PageBegin) * Factor, decimals);
    if (!(step > 0)) return ticks;
    // Indexes beyond 32 bits (a tiny step) are refused before they saturate.
    const double firstIndex = std::trunc(PageBegin * Factor / step) - 2;
    const double lastIndex = std::trunc(PageEnd * Factor / step) + 2;
    // A step of 1e-9 over 5 to 10 would need about five billion ticks and gives an empty list. NaN
    // fails these comparisons too. As the last index stays below the 32-bit maximum, the loop's
    // increment cannot overflow.
    if (!(lastIndex - firstIndex < kMaxDepthTicks) || !(firstIndex > -2147483648.0) ||
        !(lastIndex < 2147483647.0))
        return ticks;
    qint32 first = 0, last = 0;
    CalcTickIndexRange(first, last, PageBegin, PageEnd, Factor, step);
    // For an elevation of 123.4 and step 1 the labels start from 123. This shifts the ticks by
    // less than one step against the page's indexes, which the two extra indexes at each end
    // cover.
    const double origin = std::trunc(RefElevation / step) * step;
    const double top = PageBegin * Factor;
    const double unit = Factor * OutScale;
    for (qint32 i = first; i <= last; ++i) {
        TDepthAxisTick tick;
        tick.Index = i;
        tick.Value = AbsTiefe ? origin - i * step : i * step;
        // Removes binary noise from computed steps: with one decimal, 3 * 0.1 becomes 0.3 and not
        // 0.30000000000000004.
        if (decimals >= 0) {
            const double m = std::pow(10.0, decimals);
            tick.Value = std::nearbyint(tick.Value * m) / m;
        }
        // Taken from the rounded value, so the tick lies where its label says: label 123 at
        // elevation 123.4 gives depth 0.4, which is y 40 at 0.01 per unit from a page top of 0.
        const double depth = AbsTiefe ? RefElevation - tick.Value : tick.Value;
        // Depth and top both contain Factor, so unit must as well: on a page from 5 with factor 2,
        // value 20 gives (20 - 10) / 0.02 = 500.
        tick.Y = DepthTickInt(RoundHalfEven((depth - top) / unit));
        tick.Inside = tick.Y >= 0 && tick.Y <= Height;
        ticks.push_back(tick);
    }
    return ticks;
}

void TYClass_DepthAxisText::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDrawText(true);
    if (created.Created(3)) SetAnzKomma(1);
}

void TYClass_DepthAxisText::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                             TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    // Runs first, so that the font offer is added to the inherited one and its message and name
    // win.
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    OfferFontPaste(*this, ClipboardClass, ClipboardInfo);
}

void TYClass_DepthAxisText::ExecutePasteFromClipboard(TY_Quarvo* ClipClass,
                                                      TY_Quarvo::TClipInsertOption InsertOption)
{
    if (!PasteFont(Schriftart(), ClipClass, InsertOption, true))
        inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

void TYClass_DepthAxis::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(3)) Darstellung()->ClearBottomRightTicks();
}

void TYClass_DepthAxis::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Follows the inherited call, so that these lengths are the last ones set here.
    Darstellung()->SetDefaultTickLengths();
}

TLogTreeChildren TYClass_DepthAxis::TreeChildren() const
{
    // Unlike the value axis, the depth axis lists its scale in every case.
    return {{Skala(), false},
            {Beschriftung(), false},
            {Darstellung()->TopLeft(), false},
            {Darstellung()->BottomRight(), false}};
}
