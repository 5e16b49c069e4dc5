/*
 * Links a measured time series to a regression as one of its input factors. For each master record
 * a link shifts the master time, gathers the source values in a window around it and writes their
 * single value or mean into the link's own table column. A curve is then fitted for the factor,
 * either of the configured type or the best of several, and its results stay in the link. The
 * collection gives each link its column, turns the column values into the fitted curve's terms,
 * and finally computes or prints the weighted sum of all factors. The steps depend on each other:
 * columns are attached before merging, and curves are fitted before the values are transformed.
 * Free functions at the end find series by kind and caption.
 */
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/numeric/TRegression.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"
#include "graphics/document/element/IQuarvoObjectFrame.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <algorithm>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_TimeLineSourceLink)
QUARVO_ITEMS_IMPL(TYClass_TimeLineSourceLink)
QUARVO_CLASS_IMPL(TYClass_TimeLineSourceLinks)
QUARVO_ITEMS_IMPL(TYClass_TimeLineSourceLinks)

namespace {

constexpr double kLinkNaN = std::numeric_limits<double>::quiet_NaN();
constexpr quint16 kRegressionClassID = 1127;
// The coefficients a link keeps: a polynomial of degree 9 at most.
constexpr int kMaxLinkGrade = 9;

// A time moved by N units: the shifts and windows know minutes, hours,
// days, months and years; any other unit leaves the time.
qint64 ShiftMSecs(qint64 AMSecs, TTimeRange AUnit, qint32 AN)
{
    // Minutes, hours and days are fixed lengths, so they are plain arithmetic on milliseconds. The
    // cast to qint64 comes before the multiplication because 30 days are already 2592000000 ms,
    // more than 32 bits hold.
    switch (AUnit) {
    case tiaxrt_minutes: return AMSecs + qint64(AN) * 60000;
    case tiaxrt_hours: return AMSecs + qint64(AN) * 3600000;
    case tiaxrt_days: return AMSecs + qint64(AN) * 86400000;
    case tiaxrt_months:
    // Months and years differ in length, so the time goes through a calendar date and back instead
    // of through a fixed factor.
    case tiaxrt_years:
        return ChartTimeToMSecs(
            DateTimeToChartTime(AddChartTimeUnits(ChartTimeToDateTime(MSecsToChartTime(AMSecs)), AUnit, AN)));
    default: return AMSecs;
    }
}

struct TSourceValue {
    qint64 MSecs = 0;
    double Value = 0;
};

}  // namespace

// Rounds to four decimals for display: 1.23456 becomes 12345.6, then 12346, then 1.2346. A value
// that is not finite skips the rounding. The calculations use the unrounded coefficients, so
// results computed from a printed formula can differ slightly.
QString TimeLineFormulaCoefficient(double AValue)
{
    if (!std::isfinite(AValue)) return FloatToStrGeneralPoint(AValue);
    double r = std::nearbyint(AValue * 10000) / 10000;
    // A small negative such as -0.00001 rounds to negative zero, which compares equal to 0;
    // assigning 0 drops the sign.
    if (r == 0) r = 0;  // no "-0"
    return FloatToStrGeneralPoint(r);
}

// Writes 17 significant digits, enough for a double to survive the way through text unchanged.
// This is the form in which merged and transformed values enter the table; a value that is not
// finite becomes an empty text.
QString TimeLineExactText(double AValue)
{
    return std::isfinite(AValue) ? FloatToGeneralPointText(AValue, 17) : QString();
}

// ---- The link --------------------------------------------------------------------------------------

void TYClass_TimeLineSourceLink::InitProperties()
{
    inherited::InitProperties();
    // Defaults are set only for the items InitItems reports as created, so values already present
    // are not overwritten. A new link thus starts with a linear fit and a window of one day to
    // both sides.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(3)) SetTimeShiftType(tiaxrt_days);
    if (created.Created(4)) SetCurveFitType(cft_LinearFit);
    if (created.Created(6)) SetPolynomGrad(3);
    if (created.Created(7)) SetMaxPolynomGrad(5);
    if (created.Created(8)) SetTimeSlot(1);
    if (created.Created(9)) SetTimeSlotType(tiaxrt_days);
    if (created.Created(10)) SetTimeSlotDirection(tisldir_both);
    if (created.Created(12)) SetTimeSlotLastMesExtendType(tiaxrt_days);
    // NaN means that no regression coefficient is known yet. GetGeneratorValue then yields NaN
    // instead of a number that looks valid.
    if (created.Created(14)) SetMultiLineRegrCoeff(kLinkNaN);
}

void TYClass_TimeLineSourceLink::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    // The curve, the type it was fitted with and the flag belong together: FitCurve_GetY returns
    // NaN when the curve's type and the used type disagree. Copy them as a group.
    if (const auto* link = QuarvoCast<TYClass_TimeLineSourceLink>(Source)) {
        FFittingResults = link->FFittingResults;
        FUsedFitType = link->FUsedFitType;
        FHasUsedFitType = link->FHasUsedFitType;
        FInputValueInfo = link->FInputValueInfo;
    }
}

// This text is more than a label. SourceSerie searches the series by it, and
// AttachSourceStructuresToTable names the column after it, so a change here also changes which
// series a link finds.
QString TYClass_TimeLineSourceLink::GetUserClassName() const
{
    if (!SourceSeriesName().isEmpty()) return SourceSeriesName();
    return GetResString(IsMasterSource() ? 8535 : 3730);
}

qint32 TYClass_TimeLineSourceLink::GetHelpClassID(int ReferenzType) const
{
    if (IsMasterSource() && ParentQuarvo &&
        ParentQuarvo->ClassType().InheritsFrom(TYClass_YDTimeLineRegression::QClass))
        return 8657;
    return inherited::GetHelpClassID(ReferenzType);
}

// A link counts as master when it does not sit in a links collection, which includes a link with
// no parent at all.
bool TYClass_TimeLineSourceLink::IsMasterSource() const
{
    return !ParentQuarvo || !QuarvoCast<TYClass_TimeLineSourceLinks>(ParentQuarvo);
}

TYClass_YDTimeLineRegression* TYClass_TimeLineSourceLink::Regression() const
{
    return QuarvoCast<TYClass_YDTimeLineRegression>(GetParentClass(kRegressionClassID));
}

// Searches anew on every call and keeps no pointer, so a renamed or removed series is noticed at
// once. The result is null when no data series carries the caption, and callers must check for it.
IQuarvoTimeLineSerie* TYClass_TimeLineSourceLink::SourceSerie() const
{
    return SERIES_GetSerieByTypeAndCaption(ParentSupports<IQuarvoTimeLineSeries>(), gdtlsData,
                                           GetUserClassName());
}

void TYClass_TimeLineSourceLink::GetAllPossibleSourceSeriesNames(QStringList& AList) const
{
    SERIES_GetNamesByType(ParentSupports<IQuarvoTimeLineSeries>(), gdtlsData, AList);
}

// A time that is not finite is returned as it is, before any conversion to whole milliseconds.
double TYClass_TimeLineSourceLink::ShiftDateTime(double AInputDataTime) const
{
    if (!std::isfinite(AInputDataTime)) return AInputDataTime;
    return MSecsToChartTime(ShiftMSecs(ChartTimeToMSecs(AInputDataTime), TimeShiftType(), TimeShift()));
}

// Computes the window that Merge2Series uses, so both must change together. With a master time of
// 10 March, a shift of -3 days and a slot of 1 day, the centre is 7 March and the frame runs from
// 6 to 8 March; with the backward direction it ends at 7 March.
void TYClass_TimeLineSourceLink::GetTimeFrame(double& ATimeFrameStart, double& ATimeFrameStop,
                                              double AMasterDateTime) const
{
    const qint64 a = ShiftMSecs(ChartTimeToMSecs(AMasterDateTime), TimeShiftType(), TimeShift());
    ATimeFrameStart = MSecsToChartTime(ShiftMSecs(a, TimeSlotType(), -TimeSlot()));
    ATimeFrameStop = TimeSlotDirection() == tisldir_backward
                         ? MSecsToChartTime(a)
                         : MSecsToChartTime(ShiftMSecs(a, TimeSlotType(), TimeSlot()));
}

// Both ends of a slot belong to it, and the comparison is made in whole milliseconds to avoid
// differences in the last digits of a double. A time that is not finite lies in no slot.
bool TYClass_TimeLineSourceLink::DateTimeInExcludeSlots(double ADateTime) const
{
    if (!std::isfinite(ADateTime)) return false;
    const TYClass_Regression_ExcludeTimeSlots* excluded = ExcludeSettings()->GetRegression_ExcludeTimeSlots();
    const qint64 t = ChartTimeToMSecs(ADateTime);
    for (int i = 0; i < excluded->Count(); ++i)
        if (const TYClass_Regression_ExcludeTimeSlot* slot = excluded->SlotAt(i))
            if (ChartTimeToMSecs(slot->StartDateTime()) <= t && t <= ChartTimeToMSecs(slot->EndDateTime()))
                return true;
    return false;
}

// Fills this link's column in the result table and deletes the master records for which it finds
// no value, so with several links only records served by all of them remain. The records must be
// in ascending order of DATUM: source values before the current window are dropped for good, and
// the last record sets the extended window. If the series, its table or a needed field is absent,
// the table stays unchanged.
void TYClass_TimeLineSourceLink::Merge2Series(TYClass_Table& AResultTable)
{
    // The counters describe one merge only, so they are reset even when the method returns early.
    FInputValueInfo = TInputValueInfo();
    if (AResultTable.RecordCount() == 0) return;
    IQuarvoTimeLineSerie* serie = SourceSerie();
    TYClass_Table* pictures = serie ? serie->SeriePictures() : nullptr;
    if (!pictures) return;
    const int dateField = AResultTable.FindFieldIndex(QStringLiteral("DATUM"));
    if (dateField < 0 || FRegrTableFieldIndex < 0) return;

    // The source values in time order (a value that is no number is no value).
    std::vector<TSourceValue> source;
    source.reserve(size_t(pictures->RecordCount()));
    for (int r = 0; r < pictures->RecordCount(); ++r) {
        const TYClass_Record* rec = pictures->GetRecord(r);
        const double t = rec->GetValueReal(0);
        const double v = rec->GetValueReal(1);
        if (std::isfinite(t) && std::isfinite(v)) source.push_back({ChartTimeToMSecs(t), v});
    }
    // The scan below stops at the first value after the window, which is correct only for sorted
    // times. The stable sort keeps values of equal time in their table order.
    std::stable_sort(source.begin(), source.end(),
                     [](const TSourceValue& a, const TSourceValue& b) { return a.MSecs < b.MSecs; });
    std::vector<char> removed(source.size(), 0);
    std::vector<TSourceValue> kept;

    const auto master = [&](int AIndex) { return AResultTable.GetRecord(AIndex)->GetValueReal(dateField); };
    // These bounds serve the last master record when its own window is empty. With a last time of
    // 20 March, no shift, a slot of 1 day and an extension of 3 days, lastStart is 19 March and
    // lastExtendStart 16 March; values strictly between the two may step in. They are computed
    // before the loop because the loop can delete records.
    const qint64 lastMaster = ChartTimeToMSecs(master(AResultTable.RecordCount() - 1));
    const qint64 lastShifted = ShiftMSecs(lastMaster, TimeShiftType(), TimeShift());
    const qint64 lastStart = ShiftMSecs(lastShifted, TimeSlotType(), -TimeSlot());
    const qint64 lastExtendStart =
        ShiftMSecs(lastStart, TimeSlotLastMesExtendType(), -TimeSlotLastMesExtend());

    size_t first = 0;
    int i = 0;
    while (i < AResultTable.RecordCount()) {
        // Evaluated again in each round, since deleting records changes which index is the last.
        const bool isLast = i == AResultTable.RecordCount() - 1;
        const double masterTime = master(i);
        std::vector<double> times, values;
        if (std::isfinite(masterTime)) {
            const qint64 a = ShiftMSecs(ChartTimeToMSecs(masterTime), TimeShiftType(), TimeShift());
            const qint64 start = ShiftMSecs(a, TimeSlotType(), -TimeSlot());
            const qint64 stop =
                TimeSlotDirection() == tisldir_backward ? a : ShiftMSecs(a, TimeSlotType(), TimeSlot());
            // Skips the leading values already dropped, so that each scan begins near the current
            // window.
            while (first < source.size() && removed[first])
                ++first;
            for (size_t j = first; j < source.size(); ++j) {
                if (removed[j]) continue;
                const qint64 t = source[j].MSecs;
                // Values after the window stay available for later records. Those inside are not
                // marked as removed either: with a slot of 1 day to both sides, a value at noon on
                // the 10th serves the master records of both the 10th and the 11th.
                if (t > stop) break;
                if (t < start && t != a) {
                    removed[j] = 1;
                    // Dropped values that fall into the extended window are set aside here,
                    // because the scan will not visit them again by the time the last record is
                    // reached.
                    if (TimeSlotLastMesExtend() != 0 && t < lastStart && t > lastExtendStart)
                        kept.push_back(source[j]);
                    continue;
                }
                // Strictly inside, or the shifted master time itself; a value
                // exactly on a bound that is not that time is left for the
                // next master record.
                const bool usable = (t > start && t < stop) || t == a;
                // With a slot of 0 the window has no inside, so only a value exactly at the
                // shifted master time is usable. Excluded values are skipped but not marked as
                // removed.
                if (!usable || DateTimeInExcludeSlots(MSecsToChartTime(t))) continue;
                times.push_back(MSecsToChartTime(t));
                values.push_back(source[j].Value);
            }
        }
        // The extension is only a fallback: a single regular value for the last record is enough
        // to leave the kept ones unused.
        if (isLast && values.empty() && !kept.empty())
            for (const TSourceValue& k : kept) {
                times.push_back(MSecsToChartTime(k.MSecs));
                values.push_back(k.Value);
            }
        // After a deletion the next record moves to index i, so i advances only when the record
        // stays.
        if (AppendUsableRecord(times, values, *AResultTable.GetRecord(i)))
            ++i;
        else
            AResultTable.DeleteRecord(i);
    }
}

// Reduces the values of one master record to a single number and counts the outcome as ignored,
// matching or merged. The return value tells Merge2Series whether to keep the record. Both
// callbacks are optional.
bool TYClass_TimeLineSourceLink::AppendUsableRecord(const std::vector<double>& AUseableTimes,
                                                    const std::vector<double>& AUseableValues,
                                                    TYClass_Record& ADestRecord)
{
    if (AUseableValues.empty()) {
        ++FInputValueInfo.FIgnoredValueCount;
        // The callback runs before Merge2Series deletes the record, so the record can still be
        // read here. Its pointer should not be kept beyond the call.
        if (OnMissingParam) OnMissingParam(&ADestRecord, GetUserClassName());
        return false;
    }
    if (AUseableValues.size() == 1) {
        ADestRecord.SetValue(FRegrTableFieldIndex, TimeLineExactText(AUseableValues.front()));
        ++FInputValueInfo.FMatchingValueCount;
        return true;
    }
    // Several values become their plain mean, not weighted by their distance to the master time:
    // 2, 4 and 9 give 5. The compensated sum limits rounding errors, and the items list time/value
    // pairs for the callback.
    TKahanSum sum;
    QStringList items;
    for (size_t k = 0; k < AUseableValues.size(); ++k) {
        sum.Add(AUseableValues[k]);
        const double t = k < AUseableTimes.size() ? AUseableTimes[k] : kLinkNaN;
        items << DateTimeToOrderedStr(t) + QLatin1Char('/') + FloatToStrGeneralPoint(AUseableValues[k]);
    }
    const double mean = sum.Sum() / double(AUseableValues.size());
    ADestRecord.SetValue(FRegrTableFieldIndex, TimeLineExactText(mean));
    ++FInputValueInfo.FMergedValueCount;
    if (OnMergedParam) OnMergedParam(&ADestRecord, GetUserClassName(), mean, items.join(QLatin1Char(',')));
    return true;
}

// Fits the factor's curve and stores the winner in the link. Earlier results are cleared first, so
// after a failed fit UsedCurveFitType falls back to the configured type and FitCurve_GetY returns
// NaN.
void TYClass_TimeLineSourceLink::FitCurve_DoCalculate(TCurveFitCalculator& ACurveFitObject, double& AFitValue,
                                                      int& AFitResultType)
{
    FFittingResults = TFittingResults();
    FHasUsedFitType = false;
    AFitValue = 0;
    AFitResultType = CurveFitType();
    bool haveWinner = false;
    // A candidate wins over the current one when its adjusted R² is larger;
    // the first fit that succeeds is always taken (an adjusted R² may be
    // negative, and a factor must not stay without any curve for that).
    const auto take = [&](TCurveFitType AType, int AGrade, bool ACompare) {
        // Reads the error, curve and quality of the calculator's latest fit, so each call must
        // directly follow its own CalcFit call.
        if (ACurveFitObject.FitError()) return;
        const TCurveFitCurve curve = ACurveFitObject.Curve();
        if (!curve.Valid) return;
        const double quality = ACurveFitObject.FitQuality();
        // A tie or a NaN quality loses against the current winner, so the type tried earlier is
        // kept. With 0.81 for linear and parabola, 0.90 for degree 3 and 0.88 for degree 4, the
        // winner goes from linear to degree 3 and stays there.
        if (ACompare && haveWinner && !(quality > AFitValue)) return;
        haveWinner = true;
        AFitValue = std::isfinite(quality) ? quality : 0;
        AFitResultType = AType;
        // Without this, a winner with fewer coefficients would keep the higher ones of the curve
        // it replaces.
        FFittingResults.CoeffArray.fill(kLinkNaN);
        for (int k = 0; k < int(curve.RawCoeffs.size()) && k < int(FFittingResults.CoeffArray.size()); ++k)
            FFittingResults.CoeffArray[size_t(k)] = curve.RawCoeffs[size_t(k)];
        FFittingResults.Curve = curve;
        if (AType == cft_PolyFit) FFittingResults.BestPolynomGrad = AGrade;
        FUsedFitType = AType;
        FHasUsedFitType = true;
    };
    if (AutoCurveFit()) {
        ACurveFitObject.CalcFit_Linear();
        take(cft_LinearFit, 0, true);
        ACurveFitObject.CalcFit_Parabol();
        take(cft_ParabolFit, 0, true);
        ACurveFitObject.CalcFit_Hyperbol();
        take(cft_HyperbolFit, 0, true);
        ACurveFitObject.CalcFit_Log();
        take(cft_LogFit, 0, true);
        // The polynomials from degree 3; the best one names its degree.
        const int maxGrade = std::min<int>(MaxPolynomGrad(), kMaxLinkGrade);
        // This is the value that remains if no polynomial wins; otherwise take overwrites it with
        // the winning degree. A maximum below 3 means that no polynomial is tried.
        FFittingResults.BestPolynomGrad = maxGrade;
        for (int grade = 3; grade <= maxGrade; ++grade) {
            ACurveFitObject.CalcFit_Polynom(grade);
            take(cft_PolyFit, grade, true);
        }
        return;
    }
    // The degree is limited to 1 to 9, so a setting of 0 is fitted as 1 and a setting of 12 as 9.
    const int grade = std::clamp<int>(PolynomGrad(), 1, kMaxLinkGrade);
    FFittingResults.BestPolynomGrad = grade;
    switch (CurveFitType()) {
    case cft_LinearFit: ACurveFitObject.CalcFit_Linear(); break;
    case cft_ParabolFit: ACurveFitObject.CalcFit_Parabol(); break;
    case cft_PolyFit: ACurveFitObject.CalcFit_Polynom(grade); break;
    case cft_HyperbolFit: ACurveFitObject.CalcFit_Hyperbol(); break;
    case cft_LogFit: ACurveFitObject.CalcFit_Log(); break;
    default: return;  // the other types yield no fit
    }
    // There is only one candidate here, so it is taken without comparison whenever the fit
    // succeeded.
    take(CurveFitType(), grade, false);
}

// In automatic mode the winner can differ from the configured type. Code that evaluates or prints
// the curve must therefore ask here and not CurveFitType.
TCurveFitType TYClass_TimeLineSourceLink::UsedCurveFitType() const
{
    return FHasUsedFitType ? FUsedFitType : CurveFitType();
}

double TYClass_TimeLineSourceLink::FitCurve_GetY(double AXValue) const
{
    const TCurveFitType type = UsedCurveFitType();
    // Relies on the order of the enumeration: types after cft_LogFit have no curve to evaluate.
    if (type > cft_LogFit) return kLinkNaN;
    const TCurveFitCurve& curve = FFittingResults.Curve;
    if (!curve.Valid || curve.Type != type) return kLinkNaN;
    return curve.Y(AXValue);
}

double TYClass_TimeLineSourceLink::GetFitCurve_Coeff(int AIndex) const
{
    if (AIndex < 0 || AIndex >= int(FFittingResults.CoeffArray.size())) return kLinkNaN;
    return FFittingResults.CoeffArray[size_t(AIndex)];
}

// The coefficient index is the power of x, with the constant at 0. A negative coefficient keeps
// its sign after the plus, as in "2x + -3", and a coefficient that is not set is passed on as NaN.
QString TYClass_TimeLineSourceLink::FitCurve_Formula() const
{
    const auto k = [this](int AIndex) { return TimeLineFormulaCoefficient(GetFitCurve_Coeff(AIndex)); };
    switch (UsedCurveFitType()) {
    case cft_LinearFit: return k(1) + QStringLiteral("x + ") + k(0);
    case cft_ParabolFit: return k(2) + QStringLiteral("x² + ") + k(1) + QStringLiteral("x + ") + k(0);
    case cft_PolyFit: {
        QStringList terms;
        for (int n = BestPolynomGrad(); n >= 1; --n)
            terms << k(n) + QStringLiteral(" x^") + QString::number(n);
        return terms.join(QStringLiteral(" + ")) + QStringLiteral(" + ") + k(0);
    }
    case cft_HyperbolFit: return k(1) + QStringLiteral("* 1/x + ") + k(0);
    case cft_LogFit: return k(1) + QStringLiteral("* ln(x) + ") + k(0);
    default: return GetResString(2893);
    }
}

// Drops the curve and the regression coefficient together, since the coefficient was determined
// for values transformed by that curve.
void TYClass_TimeLineSourceLink::ClearFitCurveCoeff()
{
    FFittingResults.CoeffArray.fill(kLinkNaN);
    FFittingResults.Curve = TCurveFitCurve();
    FHasUsedFitType = false;
    SetMultiLineRegrCoeff(kLinkNaN);
}

// Turns a raw value into the term that enters the multiple regression linearly: 3 becomes 9 for a
// parabola, 4 becomes 0.25 for a hyperbola, and 1 becomes 0 for a logarithm. Values outside the
// domain, such as 0 for 1/x or a negative number for the logarithm, give NaN. Linear values pass
// through.
double TYClass_TimeLineSourceLink::TransformInputValue(double AValue) const
{
    if (!std::isfinite(AValue)) return kLinkNaN;
    double v = AValue;
    switch (UsedCurveFitType()) {
    case cft_ParabolFit: v = AValue * AValue; break;
    case cft_PolyFit: {
        // Σ kₙ vⁿ for n ≥ 1: the curve in its own basis less the raw constant.
        const TCurveFitCurve& curve = FFittingResults.Curve;
        if (!curve.Valid || curve.Type != cft_PolyFit) return kLinkNaN;
        // The constant is taken off because the regression sum has one constant of its own for all
        // factors.
        v = curve.Y(AValue) - GetFitCurve_Coeff(0);
        break;
    }
    case cft_HyperbolFit: v = AValue == 0 ? kLinkNaN : 1 / AValue; break;
    case cft_LogFit: v = AValue > 0 ? std::log(AValue) : kLinkNaN; break;
    default: break;
    }
    return std::isfinite(v) ? v : kLinkNaN;
}

QString TYClass_TimeLineSourceLink::RegressionTerm(int AIndex) const
{
    const QString x = QStringLiteral("x") + QString::number(AIndex);
    switch (UsedCurveFitType()) {
    case cft_ParabolFit: return QLatin1Char(' ') + x + QStringLiteral("²");
    case cft_HyperbolFit: return QStringLiteral(" 1/") + x;
    case cft_LogFit: return QStringLiteral(" ln(") + x + QLatin1Char(')');
    case cft_PolyFit: {
        QString term;
        for (int n = BestPolynomGrad(); n >= 1; --n)
            term += TimeLineFormulaCoefficient(GetFitCurve_Coeff(n)) + QLatin1Char(' ') + x +
                    QLatin1Char('^') + QString::number(n);
        return term;
    }
    default: return QLatin1Char(' ') + x;
    }
}

// Starts from empty info, so a failed call leaves no details of an earlier source. Only a missing
// series sets a problem text; the other failures just return false.
bool TYClass_TimeLineSourceLink::CollectSourceObjectInfo()
{
    FSourceObjectInfo = TSourceObjectInfo();
    IQuarvoTimeLineSerie* serie = SourceSerie();
    if (!serie) {
        FSourceObjectInfo.ProblemText = GetResStringFmt(8582, {SourceSeriesName()});
        return false;
    }
    // The object the series' data source shows: frame object MFrameObjIndex
    // (from 1) of the frame, or in a frame of one object that object.
    const IQuarvoObjectFrame* frame = ParentSupports<IQuarvoObjectFrame>();
    if (!frame) return false;
    const qint32 count = frame->DATA_GetObjectCount();
    const qint32 index = serie->SerieMFrameObjIndex();
    qint32 object = -1;
    // Series count objects from 1 and the frame from 0: index 2 of 3 objects is object 1. Index 0
    // is accepted only when the frame holds exactly one object.
    if (index >= 1 && index <= count)
        object = index - 1;
    else if (count == 1 && index == 0)
        object = 0;
    if (object < 0) return false;
    quint8 kind = 0;
    QString mesPoint, objectID;
    frame->DATA_GetFrameObjectInfo(object, kind, mesPoint, objectID);
    const TYClass_LoadedQuarvoObject* loaded = frame->DATA_GetObject(object);
    FSourceObjectInfo.INVID = mesPoint;
    // The loaded object's own project has priority; the frame's project is used when no object is
    // loaded.
    FSourceObjectInfo.PRJID = loaded ? loaded->ObjectPrjID() : frame->DATA_GetProjectID();
    FSourceObjectInfo.ObjName = frame->DATA_GetObjectName(object);
    FSourceObjectInfo.UsedParam = serie->SerieDataSourceFormula();
    return true;
}

// ---- The collection --------------------------------------------------------------------------------

void TYClass_TimeLineSourceLinks::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_TimeLineSourceLinks::GetUserClassName() const
{
    return GetResString(8540);
}

void TYClass_TimeLineSourceLinks::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    // The inherited call comes first so that the values below have the last word. A collection
    // holds at most six links.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.CollectionClass = &TYClass_TimeLineSourceLink::QClass;
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.MaxItemCount = 6;
}

// Stops at the first link without a series and reports its name. On success the name argument is
// left untouched, and an empty collection counts as OK.
bool TYClass_TimeLineSourceLinks::SourcesOK(QString& ARegressionSouceName) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_TimeLineSourceLink* link = LinkAt(i); link && !link->SourceSerie()) {
            ARegressionSouceName = link->GetUserClassName();
            return false;
        }
    return true;
}

// Must run before Merge2Series, which does nothing while a link has no column index. The field
// count is read before the field is added, so it equals the new field's position; with 4 fields
// present, the first link gets index 4.
void TYClass_TimeLineSourceLinks::AttachSourceStructuresToTable(TYClass_Table& ATable) const
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_TimeLineSourceLink* link = LinkAt(i)) {
            // Two links of one series (two shifts) get a column each.
            link->SetRegrTableFieldIndex(ATable.FieldDefs()->Count());
            ATable.FieldDefs()->AddField(link->GetUserClassName(), QStringLiteral("N"), 20, 0);
        }
}

// Replaces the merged values in place, so it may run only once per table: with a parabola, a
// second run would turn 3 into 9 and then 81. Linear links are skipped because their values would
// not change.
void TYClass_TimeLineSourceLinks::DoPrepareInputValues(TYClass_Table& AInputTable) const
{
    for (int i = 0; i < Count(); ++i) {
        const TYClass_TimeLineSourceLink* link = LinkAt(i);
        if (!link || link->UsedCurveFitType() == cft_LinearFit || link->RegrTableFieldIndex() < 0) continue;
        const int field = link->RegrTableFieldIndex();
        for (int r = 0; r < AInputTable.RecordCount(); ++r) {
            TYClass_Record* rec = AInputTable.GetRecord(r);
            rec->SetValue(field, TimeLineExactText(link->TransformInputValue(rec->GetValueReal(field))));
        }
    }
}

// The terms are numbered by position in the collection, starting with x1. The text describes raw
// inputs, with each curve written out, whereas GetGeneratorValue works on values that are already
// transformed.
QString TYClass_TimeLineSourceLinks::GetRegressionFormula(double AConstantCoefficent) const
{
    if (Count() == 0) return QStringLiteral("NaN");
    QString text = QStringLiteral("y = ");
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_TimeLineSourceLink* link = LinkAt(i))
            text += FloatToStrExponentLocal(link->MultiLineRegrCoeff()) + QLatin1Char(' ') +
                    link->RegressionTerm(i + 1) + QStringLiteral(" + ");
    return text + QLatin1Char(' ') + FloatToStrGeneralPoint(AConstantCoefficent);
}

// Expects a record with the column layout of AttachSourceStructuresToTable and values already
// passed through DoPrepareInputValues. Coefficients 2 and -0.5 with values 9 and 4 and a constant
// of 1 give 18 - 2 + 1 = 17.
double TYClass_TimeLineSourceLinks::GetGeneratorValue(const TYClass_Record& ARecord,
                                                      double AConstantCoefficent) const
{
    TKahanSum sum;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_TimeLineSourceLink* link = LinkAt(i);
        if (!link) continue;
        const double value =
            link->RegrTableFieldIndex() >= 0 ? ARecord.GetValueReal(link->RegrTableFieldIndex()) : kLinkNaN;
        const double term = link->MultiLineRegrCoeff() * value;
        // One missing factor makes the whole result NaN, since a partial sum would look like a
        // valid value.
        if (!std::isfinite(term)) return kLinkNaN;
        sum.Add(term);
    }
    // A NaN constant means a regression without a constant and is left out of the sum.
    if (!std::isnan(AConstantCoefficent)) sum.Add(AConstantCoefficent);
    return sum.Sum();
}

// ---- The series access -------------------------------------------------------------------------------

IQuarvoTimeLineSerie* SERIES_GetSerieByTypeAndCaption(const IQuarvoTimeLineSeries* ASeries,
                                                      TYDTimeLineSerieType AType, const QString& ACaption)
{
    if (!ASeries) return nullptr;
    for (int i = 0; i < ASeries->TimeLineSerieCount(); ++i)
        if (IQuarvoTimeLineSerie* s = ASeries->TimeLineSerieAt(i);
            s && s->SerieKind() == AType && s->SerieUserCaption() == ACaption)
            return s;
    return nullptr;
}

// The list is cleared even when there is no series access, so no old names remain. Equal captions
// are listed as often as they occur.
void SERIES_GetNamesByType(const IQuarvoTimeLineSeries* ASeries, TYDTimeLineSerieType AType,
                           QStringList& AList)
{
    AList.clear();
    if (!ASeries) return;
    for (int i = 0; i < ASeries->TimeLineSerieCount(); ++i)
        if (const IQuarvoTimeLineSerie* s = ASeries->TimeLineSerieAt(i); s && s->SerieKind() == AType)
            AList << s->SerieUserCaption();
}

// Returns null both when no regression series has the caption and when the series found has no
// regression to give.
TYClass_YDTimeLineRegression* SERIES_GetRegression(const IQuarvoTimeLineSeries* ASeries,
                                                   const QString& ACaption)
{
    IQuarvoTimeLineSerie* s = SERIES_GetSerieByTypeAndCaption(ASeries, gdtlsRegression, ACaption);
    return s ? s->SerieRegression() : nullptr;
}
