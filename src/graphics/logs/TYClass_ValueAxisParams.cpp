/*
 * Turns the value range of an axis and its stored settings into what a drawing needs: start, end,
 * step, tick counters and the mapping between values and positions. The data range is first
 * gathered in GesamtMin and GesamtMax; CalculateDrawing then derives StartValue, EndValue,
 * StepValue and the counters from it. NormiereWert and ReNormiereWert read StartValue and LogMulti
 * as they stand, so a calculation must come before them. The single-value, table and point
 * variants run it themselves through GetOutHorScale01. Category and percent setups overwrite the
 * stored settings instead.
 */
#include "graphics/logs/TYClass_ValueAxisParams.h"

#include "core/EQuarvoError.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Ext_math_Statistics.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "model/objects/Quarvo_LogNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

QUARVO_CLASS_IMPL(TYClass_ExtValueAxisRange)
QUARVO_ITEMS_IMPL(TYClass_ExtValueAxisRange)
QUARVO_CLASS_IMPL(TYClass_ValueAxisParams)
QUARVO_ITEMS_IMPL(TYClass_ValueAxisParams)
QUARVO_CLASS_IMPL(TYFrame_ValueAxisRange)
QUARVO_CLASS_IMPL(TYFrame_DataSeqValueAxisEachSerie)
QUARVO_CLASS_IMPL(TYFrame_YDChartAxisScale)

namespace {

// Owners and ancestors the axis asks about, by class ID: most of them come
// with the chart library, which this one does not link.
constexpr quint16 kDataSeqSerieID = 131;
constexpr quint16 kChartAxisID = 349;
constexpr quint16 kTimeLineChartID = 383;
constexpr quint16 kTimeLineYAxisID = 385;
constexpr quint16 kSchoellerChartID = 901;
constexpr quint16 kCircleChartID = 1152;
constexpr quint16 kHistogramXAxisID = 1417;
constexpr quint16 kHistogramYAxisID = 1418;
constexpr quint16 kBoxPlotYAxisID = 1427;

// The unset range is inverted, with a huge minimum and a hugely negative maximum, so the first
// ordinary value compared with it replaces both ends.
constexpr double kUnsetMin = 1.7e38;
constexpr double kUnsetMax = -1.7e38;
// Far more steps than any axis draws: a bound for the searches below, whose
// step could otherwise be too small to move a value of that size.
constexpr int kMaxStepSearch = 100000;

// The comparisons of the range computation: tolerant, and false whenever a
// NaN takes part.
bool TolEqual(double A, double B)
{
    return !std::isnan(A) && !std::isnan(B) && CompareTolerant(A, B) == 0;
}
bool TolLess(double A, double B)
{
    return !std::isnan(A) && !std::isnan(B) && CompareTolerant(A, B) < 0;
}

// A multiple of 10^Exponent, halves to even; a result that is no finite
// number leaves the value as it was.
double RoundToExp(double Value, int Exponent)
{
    if (!std::isfinite(Value)) return Value;
    const double m = std::pow(10.0, std::abs(Exponent));
    // Negative exponents multiply first and divide afterwards, which avoids an inexact factor such
    // as 0.01. For example, 1234 with exponent 2 goes over 12.34 and 12 to 1200, and 1.256 with
    // exponent -2 goes over 125.6 and 126 to 1.26.
    const double r = Exponent >= 0 ? std::nearbyint(Value / m) * m : std::nearbyint(Value * m) / m;
    return std::isfinite(r) ? r : Value;
}

qint32 ToInt32(double Value)
{
    // Converting a double outside the integer range is undefined in C++, so such values are held
    // at the nearest limit and NaN becomes 0.
    if (std::isnan(Value)) return 0;
    if (Value >= 2147483647.0) return std::numeric_limits<qint32>::max();
    if (Value <= -2147483648.0) return std::numeric_limits<qint32>::min();
    return qint32(Value);
}
// Halves to even.
qint32 RoundInt(double Value)
{
    return ToInt32(RoundHalfEven(Value));
}
qint32 TruncInt(double Value)
{
    return ToInt32(std::trunc(Value));
}

double RoundDecimals(double Value, int Decimals)
{
    // Decimals count against the exponent: 6 decimals are multiples of 10^-6.
    return RoundToExp(Value, -Decimals);
}

}  // namespace

void TYClass_ExtValueAxisRange::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(2)) SetMinRange(100);
    if (created.Created(4)) SetRangeDataSerie(1);
}

QString TYClass_ExtValueAxisRange::GetUserClassName() const
{
    return GetResString(1555);
}

void TYClass_ExtValueAxisRange::ResetRangeValues()
{
    UpperRange = 0;
    LowerRange = 0;
    // CalculateDrawing looks at a limit only when its flag is set, so clearing the flags withdraws
    // both limits.
    UpperRangeOK = false;
    LowerRangeOK = false;
}

void TYClass_ValueAxisParams::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetStep(10);
    if (created.Created(2)) SetAnzahlTeil(1);
    if (created.Created(5)) SetUserBis(100);
    if (created.Created(10)) SetAnzahlHaupt(2);
    if (created.Created(11)) SetDecimals(2);
    if (created.Created(12)) SetRoundAuto(true);
    if (created.Created(13)) SetRoundPercent(5);
    if (created.Created(19)) SetDrawAxis(true);
}

void TYClass_ValueAxisParams::InitRuntime()
{
    inherited::InitRuntime();
    GesamtMin = kUnsetMin;
    GesamtMax = kUnsetMax;
    ActGraphicWide = -1;
    LogMulti = 1;
    // NaN means that no drawing has computed a step yet; EffectiveStep then falls back to the
    // stored one.
    FEffectiveStep = std::numeric_limits<double>::quiet_NaN();
    CategorieLabels.Clear();
}

void TYClass_ValueAxisParams::DoneRuntime()
{
    CategorieLabels.Clear();
    FOldAxisParams.reset();
    inherited::DoneRuntime();
}

// ---- Editor ---------------------------------------------------------------------------------------------

namespace {

bool IsSchoellerYAxis(const TY_Quarvo& Axis)
{
    return Axis.ParentQuarvo && Axis.ParentQuarvo->IsClassType(kSchoellerChartID) && Axis.Ident == 3;
}

// The series options of the data-sequence diagram the axis lies in, and the
// series it belongs to (null when it is the diagram's own axis).
const TYClass_DataSeqSeriesOptions* DiagramOptions(const TY_Quarvo& Axis, const TYClass_DataSeq*& Diagram)
{
    // Diagram is null when the axis lies in no diagram. The function then returns null too, so
    // callers test the options before they touch Diagram.
    Diagram = DataSeqOf(Axis);
    if (!Diagram) return nullptr;
    return Diagram->DrawSeries()->SeriesOptions();
}

}  // namespace

qint32 TYClass_ValueAxisParams::GetImageIndex() const
{
    if (IsSchoellerYAxis(*this) || HasAsParent(kTimeLineYAxisID) || HasAsParent(kBoxPlotYAxisID) ||
        HasAsParent(kHistogramYAxisID))
        return 52;
    return 55;
}

QString TYClass_ValueAxisParams::GetUserClassName() const
{
    if (IsSchoellerYAxis(*this)) return GetResString(1275);
    QString name = GetResString(1281);
    const TYClass_DataSeq* diagram = nullptr;
    const TYClass_DataSeqSeriesOptions* options = DiagramOptions(*this, diagram);
    if (!options) return name;
    if (IsOnDataSequenceSerie()) {
        if (!options->ParameterAxisEachSerie() && !options->ArangeHorizontal()) return GetResString(1148);
    } else if (!options->ArangeHorizontal() && !diagram->ParameterAchse()->UseMasterSkala()) {
        name += QStringLiteral(" (") + GetResString(3178) + QStringLiteral(")");
    }
    return name;
}

const TY_ClassInfo& TYClass_ValueAxisParams::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (HasAsParent(kChartAxisID) || HasAsParent(kCircleChartID) || HasAsParent(kSchoellerChartID) ||
        HasAsParent(kTimeLineYAxisID))
        return TYFrame_YDChartAxisScale::QClass;
    const TYClass_DataSeq* diagram = nullptr;
    const TYClass_DataSeqSeriesOptions* options = DiagramOptions(*this, diagram);
    const auto* serie = QuarvoCast<TYClass_DataSeqSerie>(GetParentClass(TYClass_DataSeqSerie::QClass));
    if (options && serie) {
        // The order of the tests decides: a horizontal arrangement wins over the option for
        // separate axes, and a series with a SortID of 1 or less falls through to the inherited
        // frame.
        if (options->ArangeHorizontal()) return inherited::GetFrameClass(ReferenzType);
        if (!options->ParameterAxisEachSerie()) return TYFrame_ValueAxisRange::QClass;
        if (serie->SortID > 1) return TYFrame_DataSeqValueAxisEachSerie::QClass;
    }
    return inherited::GetFrameClass(ReferenzType);
}

TLogTreeChildren TYClass_ValueAxisParams::TreeChildren() const
{
    TLogTreeChildren shown = SortedLogTreeChildren(*this);
    // Offered only without a user range, because CalculateDrawing ignores the extended range
    // settings as soon as the user's range applies.
    if (IsOnTimeLineChart() && !UserRange()) shown.push_back({ExtValueAxisRange(), false});
    return shown;
}

void TYClass_ValueAxisParams::TreeViewUI_CreateChildNodes()
{
    AddLogTreeChildren(*this, TreeChildren());
}

bool TYClass_ValueAxisParams::IsOnDataSequenceSerie() const
{
    return HasAsParent(kDataSeqSerieID);
}

bool TYClass_ValueAxisParams::IsOnTimeLineChart() const
{
    return HasAsParent(kTimeLineChartID);
}

void TYClass_ValueAxisParams::PrepareForCharts()
{
    // With 0 here CalcGraphicParams leaves ActGraphicWide at -1, so no width is derived from the
    // scale.
    SetUserAbstCMM(0);
    SetUserRange(false);
    SetUserVon(0);
    SetUserBis(100);
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(3);
    SetAnzahlTeil(4);
}

// ---- Total range ----------------------------------------------------------------------------------------

void TYClass_ValueAxisParams::ResetGesamtMinMax()
{
    GesamtMin = kUnsetMin;
    GesamtMax = kUnsetMax;
}

void TYClass_ValueAxisParams::SetGesamtMinMax(bool Force, double Min, double Max)
{
    // Force replaces both ends, even by a narrower range; without it the range is only widened by
    // ordinary numbers.
    if (Force) {
        GesamtMin = Min;
        GesamtMax = Max;
        return;
    }
    if (Min < GesamtMin || std::isnan(GesamtMin)) GesamtMin = Min;
    if (GesamtMax < Max || std::isnan(GesamtMax) || std::isnan(Max)) GesamtMax = Max;
}

void TYClass_ValueAxisParams::CheckGesamtMinMax()
{
    // A range of a single value is opened by about a tenth to each side. From 50 to 50 it becomes
    // 45 to 54.5, as the second line already works with the lowered minimum. A range of 0 to 0
    // stays as it is, and CalculateDrawing later gives it one unit.
    if (TolEqual(GesamtMin, GesamtMax) && GesamtMin != kUnsetMin && !UserRange() &&
        !ExtValueAxisRange()->UseMinRange()) {
        GesamtMin = GesamtMin - std::fabs(GesamtMin) / 10;
        GesamtMax = GesamtMax + std::fabs(GesamtMin) / 10;
    }
    // Still inverted means that no value arrived after the reset. The axis then runs from 0 to 1
    // with main steps, or over ten steps without them: a step of 5 gives 0 to 50.
    if (TolLess(GesamtMax, GesamtMin)) {
        GesamtMin = 0;
        GesamtMax = UseAnzahlHaupt() ? 1 : (Step() == 0 ? 1 : Step()) * 10;
    }
}

void TYClass_ValueAxisParams::AlignGesamtMinMax(double Min, double Max)
{
    // Cuts the range down to the given limits: 0 to 80 aligned to 10 and 50 becomes 10 to 50,
    // while 20 to 40 stays. The unset ends need their own lines, since their extreme values lie on
    // the side that the comparisons below leave alone.
    if (GesamtMin == kUnsetMin) GesamtMin = Min;
    if (GesamtMax == kUnsetMax) GesamtMax = Max;
    if (TolLess(GesamtMin, Min)) GesamtMin = Min;
    if (TolLess(Max, GesamtMax)) GesamtMax = Max;
}

void TYClass_ValueAxisParams::UniteGesamtMinMax(double Min, double Max)
{
    // A NaN bound is skipped on both sides here, so it leaves that end of the range as it was.
    if (!std::isnan(Min) && (Min < GesamtMin || std::isnan(GesamtMin))) GesamtMin = Min;
    if (!std::isnan(Max) && (GesamtMax < Max || std::isnan(GesamtMax))) GesamtMax = Max;
}

// ---- Drawn range ----------------------------------------------------------------------------------------

void TYClass_ValueAxisParams::CalcAnzahlHauptStep(double& Step, double Min, double Max)
{
    // On this axis Step and RoundToRange keep what they had, so the variable passed in must
    // already hold a value the caller can deal with.
    if (HasAsParent(kHistogramXAxisID)) return;
    double step = 1;
    int exponent = 1;
    try {
        CalcAxisStep(EffectiveAnzahlHaupt(), step, exponent, Min, Max);
    } catch (const EArgumentOutOfRange&) {
        // A range too small or too large for the rounding: the step found so
        // far is kept.
    }
    Step = step;
    // The exponent is limited before it is narrowed to 8 bits; an unlimited one could change its
    // value in the conversion.
    RoundToRange = qint8(std::clamp(exponent, -37, 37));
}

double TYClass_ValueAxisParams::EffectiveStep() const
{
    if (!std::isnan(FEffectiveStep)) return FEffectiveStep;
    return Step() == 0 ? 1 : Step();
}

void TYClass_ValueAxisParams::CalcGraphicParams(double Min, double Max)
{
    // The step and the main steps are repaired and limited here for this
    // drawing only: the stored settings stay the user's.
    double step = Step() == 0 ? 1 : Step();
    FEffectiveStep = step;
    // LogMulti lifts small values before the logarithm is taken, so that decades below 1 count
    // from 0 upwards. An effective count of 4 gives n = 3 and LogMulti = 100, which puts 0.01 at
    // logarithm 0. Without main steps the rounded step takes the role of n.
    const qint32 n = UseAnzahlHaupt() ? qint32(EffectiveAnzahlHaupt()) - 1 : RoundInt(step);
    LogMulti = n >= 2 ? std::pow(10.0, n - 1) : 1;
    ActGraphicWide = -1;
    const double cmm = UserAbstCMM();
    if (UserRange()) {
        // UserAbstCMM is the width given to one step, or to one decade on a logarithmic scale, and
        // 0 asks for no derived width. A user range of 0 to 100 with a step of 10 and a width of 5
        // gives 50; 1 to 1000 on a logarithmic scale with a width of 20 gives 60.
        if (cmm == 0) return;
        if (LogScale()) {
            ActGraphicWide =
                RoundInt(cmm * (Log10Safe(UserBis() * LogMulti) - Log10Safe(UserVon() * LogMulti)));
        } else if (UseAnzahlHaupt()) {
            double s = 0;
            CalcAnzahlHauptStep(s, UserVon(), UserBis());
            if (s == 0) s = 1;
            ActGraphicWide = RoundInt(cmm * (UserBis() - UserVon()) / s);
        } else {
            ActGraphicWide = RoundInt(cmm * (UserBis() - UserVon()) / step);
        }
        return;
    }
    if (LogScale()) {
        // The width is measured from logarithm 0, which is the value 1 / LogMulti, and not from
        // Min; LogDecades starts at the same value.
        if (cmm != 0) ActGraphicWide = RoundInt(cmm * Log10Safe(Max * LogMulti));
        return;
    }
    // Limits the number of steps: 0 to 5000 with a step of 10 would need 500, so the step becomes
    // 5000 / 100 = 50. The condition is negated so that a NaN, which fails the comparison, enters
    // this branch too.
    if (!((Max - Min) / step <= 99)) {
        // A range that is no finite span (never set, or NaN) would give a
        // step of no number or 0: the step stays as it is.
        const double limited = (Max - Min) / 100;
        if (std::isfinite(limited) && limited != 0) step = limited;
        FEffectiveStep = step;
    }
    if (cmm == 0) return;
    double s = step;
    if (UseAnzahlHaupt()) {
        CalcAnzahlHauptStep(s, Min, Max);
        if (s == 0) s = 1;
    }
    ActGraphicWide = RoundInt(cmm * (Max - Min) / s);
}

void TYClass_ValueAxisParams::CalculateDrawing()
{
    // Has to come first, because it sets the LogMulti and FEffectiveStep that the branches below
    // read.
    CalcGraphicParams(GesamtMin, GesamtMax);
    const bool userRange = UserRange();
    StartValue = userRange ? UserVon() : GesamtMin;
    EndValue = userRange ? UserBis() : GesamtMax;
    bool extended = false;
    const TYClass_ExtValueAxisRange* ext = ExtValueAxisRange();
    if (!userRange && ext->RangeData()) {
        // trdt_MacroAbsolut replaces the end whatever the data say, while trdt_MacroMax can only
        // cut. With data up to 80, a maximum of 50 ends the axis at 50 and one of 100 leaves it at
        // 80. The lower end works the same way in mirror image.
        if (ext->UpperRangeOK) {
            if (ext->GetUpperRangeDataType() == trdt_MacroAbsolut) {
                EndValue = ext->UpperRange;
                extended = true;
            } else if (ext->GetUpperRangeDataType() == trdt_MacroMax && ext->UpperRange < EndValue) {
                EndValue = ext->UpperRange;
                extended = true;
            }
        }
        if (ext->LowerRangeOK) {
            if (ext->GetLowerRangeDataType() == trdt_MacroAbsolut) {
                StartValue = ext->LowerRange;
                extended = true;
            } else if (ext->GetLowerRangeDataType() == trdt_MacroMax && ext->LowerRange > StartValue) {
                StartValue = ext->LowerRange;
                extended = true;
            }
        }
    }
    // The signs are noted before the range is widened. The steps below use them to stop at 0, so
    // that data without negative values get no negative part on the axis, and the reverse. A range
    // of 0 to 0 sets both flags.
    const bool nonNegative = !(StartValue < 0) && !(EndValue < 0);
    const bool nonPositive = !(StartValue > 0) && !(EndValue > 0);
    // A range fixed as it is: the user's, or the unit one of a span of 0.
    bool fixedRange = userRange;
    if (!userRange && ext->UseMinRange()) {
        // The missing span is shared between both ends. Data from 10 to 30 with a MinRange of 100
        // give h = 40 and so -30 to 70; as the data are not negative, the 30 below 0 move to the
        // upper end and the axis runs from 0 to 100.
        const double h = (ext->MinRange() - (EndValue - StartValue)) / 2;
        if (h > 0) {
            StartValue -= h;
            EndValue += h;
            extended = true;
            if (nonNegative && StartValue < 0) {
                EndValue += std::fabs(StartValue);
                StartValue = 0;
            }
            if (nonPositive && EndValue > 0) {
                StartValue -= EndValue;
                EndValue = 0;
            }
        }
    }
    // A span of 0 (all values 0, or a range of one value) is drawn as one
    // unit from its start, so that no caller divides by the span.
    if (StartValue == EndValue && std::isfinite(StartValue)) {
        EndValue = StartValue + 1;
        fixedRange = true;
    }
    if (LogScale()) {
        StartCounter = 0;
        // The counters number decades here, not steps, and StepValue is left untouched.
        EndCounter = TruncInt(Log10Safe(EndValue * LogMulti));
        return;
    }
    double m = 0;
    // The margin is a percentage of the span: 5 percent of 0 to 200 is 10. Ends that come from the
    // user, from a limit or from the minimum span get none.
    if (!extended && !fixedRange && RoundAuto() && RoundPercent() > 0)
        m = (EndValue - StartValue) * RoundPercent() / 100;

    if (UseAnzahlHaupt()) {
        // The margin goes in before the step is chosen, so that the main steps are laid out over
        // the widened range.
        if (m > 0) {
            StartValue -= m;
            if (nonNegative && StartValue < 0) StartValue = 0;
            EndValue += m;
            if (nonPositive && EndValue > 0) EndValue = 0;
            // The range already contains the margin; left set, it would be added again by the
            // searches below.
            m = 0;
        }
        CalcAnzahlHauptStep(StepValue, StartValue, EndValue);
        if (!fixedRange && (RoundAuto() || extended)) {
            const double oStart = StartValue;
            StartValue = RoundToExp(StartValue, RoundToRange);
            // Rounding can lift the start above the data, so it moves down in whole steps until it
            // no longer does. With a step of 20 and an exponent of 1, a start of 17 rounds to 20
            // and then moves to 0.
            for (int k = 0; k < kMaxStepSearch && StartValue > oStart - m; ++k) {
                const double next = RoundToExp(StartValue - StepValue, RoundToRange);
                if (nonNegative && next < 0) {
                    StartValue = 0;
                    break;
                }
                if (!(next < StartValue)) break;  // a step of 0 moves nothing
                StartValue = next;
            }
            const double oEnd = EndValue;
            // Walks up from the new start to the first step at or beyond the old end: from 0 in
            // steps of 20, an end of 93 becomes 100. Each candidate is computed from the start, so
            // errors do not add up over the steps.
            for (int k = 0; k < kMaxStepSearch; ++k) {
                const double candidate = RoundToExp(StartValue + k * StepValue, RoundToRange);
                if (nonPositive && candidate > 0) {
                    EndValue = 0;
                    break;
                }
                EndValue = candidate;
                if (!(candidate < oEnd + m) || !(StepValue > 0)) break;
            }
            // Both ends may have moved, so the step is found anew and the range is set to exactly
            // the effective number of main steps. A range with negative values only keeps its end
            // and moves its start; the others keep their start.
            CalcAnzahlHauptStep(StepValue, StartValue, EndValue);
            if (nonPositive && !nonNegative)
                StartValue = EndValue - EffectiveAnzahlHaupt() * StepValue;
            else
                EndValue = StartValue + EffectiveAnzahlHaupt() * StepValue;
        }
        StartCounter = 0;
        // 0 to 100 with a step of 20 gives 6. A step that is not above 0 cannot divide the span,
        // so the counter is then 1.
        EndCounter = !(StepValue > 0) || TolEqual(StepValue, 0)
                         ? 1
                         : TruncInt((EndValue - StartValue) / StepValue) + 1;
        return;
    }

    StepValue = EffectiveStep();
    // No more than kMaxAxisSteps steps, over a user range too (a tiny step
    // over a wide range would give millions of ticks to draw).
    const double span = std::fabs(EndValue - StartValue) + 2 * std::fabs(m);
    if (StepValue > 0 && std::isfinite(span) && span / StepValue > kMaxAxisSteps)
        StepValue = span / kMaxAxisSteps;
    // A negative step would walk away from the data without end: the range
    // then stays the data's.
    if (!fixedRange && RoundAuto() && StepValue > 0) {
        const double oStart = StartValue;
        const double t = std::trunc(StartValue / StepValue) * StepValue;
        StartValue = t;
        if (m != 0) {
            // Moves down until the margin fits below the data. A start of 42 with a margin of 5
            // and a step of 10 begins at 40, which is above 37, and ends at 30.
            for (int k = 0; k < kMaxStepSearch; ++k) {
                const double candidate = t - k * StepValue;
                if (nonNegative && candidate < 0) {
                    StartValue = 0;
                    break;
                }
                StartValue = candidate;
                if (!(candidate > oStart - m)) break;
            }
        }
        const double oEnd = EndValue;
        // Here the margin was not added to the range beforehand, so it counts in the stop
        // condition: from 30 in steps of 10, an end of 96 with a margin of 5 must reach 101 and
        // becomes 110.
        for (int k = 0; k < kMaxStepSearch; ++k) {
            // The first candidate is the start as it is rounded for the labels.
            const double candidate =
                k == 0 ? RoundToExp(StartValue, RoundToRange) : StartValue + k * StepValue;
            if (nonPositive && candidate > 0) {
                EndValue = 0;
                break;
            }
            EndValue = candidate;
            if (!(candidate < oEnd + m)) break;
        }
    }
    CalcAxisTickRange(StartCounter, EndCounter, StartValue, EndValue, StepValue);
    // The rounding may add a step at either end.
    if (StepValue > 0 && qint64(EndCounter) - StartCounter > kMaxAxisSteps) {
        StepValue = (EndValue - StartValue) / kMaxAxisSteps;
        CalcAxisTickRange(StartCounter, EndCounter, StartValue, EndValue, StepValue);
    }
}

// ---- Normalisation --------------------------------------------------------------------------------------

double TYClass_ValueAxisParams::GetOutHorScale(qint32 Width, double Min, double Max) const
{
    // The result is the span per unit of width, 4 for 0 to 200 over a width of 50. It serves as a
    // divisor, so a width of 0, an empty span and a negative Min on a logarithmic scale are
    // answered with 1.
    if (Width == 0) return 1;
    double r = 0;
    if (LogScale()) {
        if (UserRange())
            r = (Log10Safe(UserBis() * LogMulti) - Log10Safe(UserVon() * LogMulti)) / Width;
        else
            r = Min < 0 ? 0 : (Log10Safe(Max * LogMulti) - Log10Safe(Min * LogMulti)) / Width;
    } else {
        r = UserRange() ? (UserBis() - UserVon()) / Width : (Max - Min) / Width;
    }
    return r == 0 ? 1 : r;
}

double TYClass_ValueAxisParams::GetOutHorScale01()
{
    CalculateDrawing();
    // With a width of 1 the scale is the whole span, so values inside the range map to 0 to 1. The
    // call recalculates the drawing, which is why the loops below fetch the scale once before they
    // start.
    return GetOutHorScale(1, StartValue, EndValue);
}

double TYClass_ValueAxisParams::NormiereWert(double Value, double Scale) const
{
    // A scale of 0 maps as 1, as GetOutHorScale answers it.
    if (Scale == 0) Scale = 1;
    // On an axis from 0 to 200 with a scale of 200, the value 50 gives 0.25, or 0.75 when
    // mirrored. Mirroring as 1 - r relies on a scale that covers the whole span. On a logarithmic
    // scale a value below the start gives -1, mirrored 2, and so lies outside 0 to 1 either way.
    const double b = UserRange() ? UserVon() : StartValue;
    double r = 0;
    if (!LogScale())
        r = (Value - b) / Scale;
    else if (Value < b)
        r = -1;
    else
        r = (Log10Safe(Value * LogMulti) - Log10Safe(b * LogMulti)) / Scale;
    if (Spiegel()) r = 1 - r;
    return RoundDecimals(r, 6);
}

double TYClass_ValueAxisParams::ReNormiereWert(double Position, double Scale) const
{
    if (Scale == 0) Scale = 1;
    // Undoes NormiereWert in reverse order, the mirroring first and then the scale: 0.75 on a
    // mirrored axis from 0 to 200 gives 0.25 * 200 = 50. On a logarithmic scale v is a number of
    // decades, and it is returned itself when the power is not finite.
    const double v = Scale * (Spiegel() ? 1 - Position : Position);
    const double b = UserRange() ? UserVon() : StartValue;
    if (!LogScale()) return b + v;
    const double r = Power10(Log10Safe(b * LogMulti) + v) / LogMulti;
    return std::isfinite(r) ? r : v;
}

double TYClass_ValueAxisParams::NormiereEinzelWert(double Value)
{
    const double scale = GetOutHorScale01();
    return NormiereWert(Value, scale);
}

double TYClass_ValueAxisParams::ReNormiereEinzelWert(double Position)
{
    const double scale = GetOutHorScale01();
    return ReNormiereWert(Position, scale);
}

void TYClass_ValueAxisParams::NormiereWerte(TYClass_Table& Table, int Column, int Offset)
{
    if (Table.GetRecordCount() == 0) return;
    const double scale = GetOutHorScale01();
    for (int i = 0; i < Table.GetRecordCount(); ++i) {
        TYClass_Record* row = Table.GetRecord(i);
        bool ok = false;
        const double v = row->GetValueReal(Column, ok);
        // A field without a number stays empty: the curve breaks there.
        if (!ok) continue;
        double r = NormiereWert(v, scale);
        // The offset moves a curve by whole units, so 0.25 with an offset of 2 becomes 2.25. The
        // result replaces the value in its column; a second run on the same table would normalise
        // positions instead of values.
        if (Offset != 0) r += Offset;
        row->SetValueReal(Column, r, 6);
    }
}

void TYClass_ValueAxisParams::NormiereKreisWerte(TYClass_Table& Table, int RadiusColumn,
                                                 const TYClass_AngleParam& AngleParam, int AngleColumn)
{
    if (Table.GetRecordCount() == 0) return;
    const double scale = GetOutHorScale01();
    for (int i = 0; i < Table.GetRecordCount(); ++i) {
        TYClass_Record* row = Table.GetRecord(i);
        bool radiusOK = false, angleOK = false;
        const double radius = row->GetValueReal(RadiusColumn, radiusOK);
        const double angle = row->GetValueReal(AngleColumn, angleOK);
        // A point needs both numbers; a row that lacks one keeps its fields unchanged.
        if (!radiusOK || !angleOK) continue;
        const double r = NormiereWert(radius, scale);
        const double theta = AngleParam.Angle(angle) * std::numbers::pi / 180;
        // The two columns are reused for the coordinates, so both fields are read before either is
        // written. The radius column takes the sine part and the angle column the cosine part: 0.5
        // at 90 degrees gives 0.5 and 0.
        row->SetValueReal(RadiusColumn, r * std::sin(theta), 6);
        row->SetValueReal(AngleColumn, r * std::cos(theta), 6);
    }
}

void TYClass_ValueAxisParams::NormierePolyPointsX(TYClass_PolyPoints& Points)
{
    // Changes the points in place and leaves their y alone; the scale must come from the axis that
    // belongs to x.
    const double scale = GetOutHorScale01();
    for (int i = 0; i < Points.Count(); ++i)
        if (TYClass_PolyPoint* p = Points.PointAt(i)) p->SetRX(NormiereWert(p->RX(), scale));
}

void TYClass_ValueAxisParams::NormierePolyPointsY(TYClass_PolyPoints& Points)
{
    const double scale = GetOutHorScale01();
    for (int i = 0; i < Points.Count(); ++i)
        if (TYClass_PolyPoint* p = Points.PointAt(i)) p->SetRY(NormiereWert(p->RY(), scale));
}

void TYClass_ValueAxisParams::ReNormierePolyPointsX(TYClass_PolyPoints& Points)
{
    // Positions carry six decimals and the values read back four, so a round trip can differ from
    // the original in its last digits.
    const double scale = GetOutHorScale01();
    for (int i = 0; i < Points.Count(); ++i)
        if (TYClass_PolyPoint* p = Points.PointAt(i))
            p->SetRX(RoundDecimals(ReNormiereWert(p->RX(), scale), 4));
}

void TYClass_ValueAxisParams::ReNormierePolyPointsY(TYClass_PolyPoints& Points)
{
    const double scale = GetOutHorScale01();
    for (int i = 0; i < Points.Count(); ++i)
        if (TYClass_PolyPoint* p = Points.PointAt(i))
            p->SetRY(RoundDecimals(ReNormiereWert(p->RY(), scale), 4));
}

void TYClass_ValueAxisParams::NormiereStatisticResults(TSummaryStatisticResults& Results)
{
    // Each figure is mapped as a point on the axis, so the axis start is subtracted from it. The
    // plain results stay in place beside the mapped ones.
    Results.NRes_Min = NormiereEinzelWert(Results.Res_Min);
    Results.NRes_Max = NormiereEinzelWert(Results.Res_Max);
    Results.NRes_Sum = NormiereEinzelWert(Results.Res_Sum);
    Results.NRes_Mean = NormiereEinzelWert(Results.Res_Mean);
    Results.NRes_Median = NormiereEinzelWert(Results.Res_Median);
    Results.NRes_StdDev = NormiereEinzelWert(Results.Res_StdDev);
    Results.NRes_Variance = NormiereEinzelWert(Results.Res_Variance);
    Results.NRes_VarianceCoefficient = NormiereEinzelWert(Results.Res_VarianceCoefficient);
    Results.NRes_WeightedAvarage = NormiereEinzelWert(double(Results.Res_WeightedAvarage));
}

// ---- Category axes --------------------------------------------------------------------------------------

void TYClass_ValueAxisParams::SetAxisCategories(qint32 Count, bool StartOnAxis, bool EndOnAxis)
{
    SetAnzahlTeil(0);
    SetLogScale(false);
    SetCutDec(true);
    SetDecimals(0);
    SetUseAnzahlHaupt(true);
    SetSpiegel(false);
    SetUserRange(true);
    SetUserVon(0);
    // The axis is one unit longer than the count: 5 categories give 0 to 6, and 0 to 4 when both
    // ends lie on the axis. At least one unit remains, so a count of 0 still leaves a span to
    // divide by.
    double bis = double(Count) + 1;
    if (StartOnAxis) bis -= 1;
    if (EndOnAxis) bis -= 1;
    SetUserBis(std::max(bis, 1.0));
    // AnzahlHaupt is a byte: a larger count keeps the largest it holds.
    SetAnzahlHaupt(quint8(std::clamp(RoundInt(UserBis()), 0, 255)));
}

void TYClass_ValueAxisParams::PrepareAxisCategories(qint32 Count, bool UseRealDistances)
{
    SetAxisCategories(Count, false, false);
    if (!UseRealDistances) return;
    // Real distances replace the unit range by one with 5 percent of GesamtMax on both sides: 200
    // gives -10 to 210. GesamtMax must therefore be set before the call.
    SetUserVon(-0.05 * GesamtMax);
    SetUserBis(GesamtMax + 0.05 * GesamtMax);
}

void TYClass_ValueAxisParams::ClearCategoriesLabels()
{
    CategorieLabels.Clear();
    // The list is not left empty: it holds three blank labels numbered 0 to 2.
    for (int i = 0; i < 3; ++i)
        CategorieLabels.AddLabel(QString(), i);
}

// ---- Stacked percent ------------------------------------------------------------------------------------

void TYClass_ValueAxisParams::SetForStackPercent(bool Restore)
{
    if (!DrawAxis()) return;
    if (Restore) {
        // A copy is given back once: a later restore without a new percent
        // switch must not bring back a scale of an earlier cycle.
        if (FOldAxisParams) {
            // The copy moves to a local first, so FOldAxisParams is already empty while
            // AssignClass runs and the copy lives until it has finished.
            QuarvoPtr<TY_Quarvo> kept = std::move(FOldAxisParams);
            AssignClass(kept.get());
        }
        return;
    }
    // Must be taken before the setters below overwrite the scale. Callers pair each switch with a
    // restore, since a further switch copies whatever settings are current then.
    FOldAxisParams = CreateRootClassCopy();
    SetUserRange(true);
    SetUserVon(0);
    SetUserBis(100);
    SetLogScale(false);
    SetSpiegel(false);
    SetUseAnzahlHaupt(true);
    SetAnzahlHaupt(2);
    SetDecimals(1);
    SetUseExponent(false);
    SetUseThousandSeparator(false);
}

// ---- Logarithmic ticks ----------------------------------------------------------------------------------

std::vector<double> TYClass_ValueAxisParams::LogDecades(double Max) const
{
    std::vector<double> decades;
    // With Max = 500 and LogMulti = 10 the logarithm of 5000 is cut to 3, which gives 0.1, 1, 10
    // and 100. A last decade below 0 gives an empty list.
    const qint32 last = TruncInt(Log10Safe(Max * LogMulti));
    // Beyond the range of doubles no decade is drawn anyway.
    for (qint32 i = 0; i <= std::min(last, 308); ++i)
        decades.push_back(std::pow(10.0, i) / LogMulti);
    return decades;
}
