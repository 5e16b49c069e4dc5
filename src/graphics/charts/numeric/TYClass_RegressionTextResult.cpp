/*
 * Gives a result text its name, its drawn string and, for three test types, a computed number. The
 * text type steers it all: the resource name, the statistic to compute, the source of the string
 * and the settings shown in the tree. CalculateBufferedValue stores its number in FBufferedValue
 * and DisplayText reads it from there, so for chi², critical t and critical F the calculation has
 * to come before the drawing. Other texts are fetched from the enclosing owner at each call. The
 * collection class passes clearing and calculation on to its results one by one.
 */
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/charts/numeric/TRegression.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"
#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"

#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_RegressionTextResult)
QUARVO_ITEMS_IMPL(TYClass_RegressionTextResult)
QUARVO_CLASS_IMPL(TYClass_RegressionTextResults)
QUARVO_ITEMS_IMPL(TYClass_RegressionTextResults)

namespace {

constexpr quint16 kTimeLineSerieClassID = 379;
constexpr double kTextResultNaN = std::numeric_limits<double>::quiet_NaN();

// The names of the types by their place: a regression inside a time-line
// series, a trend line elsewhere.
quint32 RegressionTypeName(TRegrResTextType AType)
{
    // Resource numbers of the names; 0 stands for no name and makes GetUserClassName return an
    // empty string.
    switch (AType) {
    case rrtt_RegressionFormula: return 8572;
    case rrtt_RSquare: return 8573;
    case rrtt_FValue: return 8545;
    case rrtt_AdjRSquare: return 8578;
    case rrtt_PValue: return 3382;
    case rrtt_ChiSquare: return 8536;
    case rrtt_CriticalT: return 10015;
    case rrtt_CriticalF: return 10077;
    case rrtt_TValues: return 10081;
    case rrtt_ValStatistics: return 10165;
    default: return 0;
    }
}

quint32 TrendTypeName(TRegrResTextType AType)
{
    switch (AType) {
    case rrtt_FitFormula: return 6948;
    case rrtt_FitCorrCoeff: return 8543;
    case rrtt_FitQuality: return 1230;
    case rrtt_FitFValue: return 8545;
    default: return 0;
    }
}

}  // namespace

// Relies on the numeric order of the enum: 6 passes the first half, 7 to 11 fail both, 12 passes
// the second. A new value placed between these bounds joins a group without any edit here, and 15
// would belong to neither group.
bool IsRegressionTextType(TRegrResTextType AType)
{
    return AType <= rrtt_CriticalT || (AType >= rrtt_CriticalF && AType <= rrtt_ValStatistics);
}

bool IsTrendLineTextType(TRegrResTextType AType)
{
    return AType >= rrtt_FitFormula && AType <= rrtt_FitRSquare;
}

void TYClass_RegressionTextResult::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The numbers given to Created are the item numbers of the property list, 1 for TextType and 4
    // for ClipText. A property not reported as created keeps its value.
    if (created.Created(1)) SetTextType(rrtt_RegressionFormula);
    if (created.Created(4)) SetClipText(false);
}

void TYClass_RegressionTextResult::InitRuntime()
{
    inherited::InitRuntime();
    FBufferedValue = kTextResultNaN;
}

void TYClass_RegressionTextResult::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8677);
}

QString TYClass_RegressionTextResult::GetUserClassName() const
{
    const quint32 id =
        HasAsParent(kTimeLineSerieClassID) ? RegressionTypeName(TextType()) : TrendTypeName(TextType());
    return id ? GetResString(id) : QString();
}

void TYClass_RegressionTextResult::ClearDisplay()
{
    FBufferedValue = kTextResultNaN;
}

void TYClass_RegressionTextResult::CalculateBufferedValue(TRegression& ARegression,
                                                          TYClass_RegressionWarningList* AWarnings)
{
    // Reset first, so that the early return, a missing statistic or a type without a test value
    // leaves NaN and not the number of an earlier run.
    FBufferedValue = kTextResultNaN;
    const TRegression_ResidualStats* res = ARegression.GetResidualStatistic();
    // This check comes before the type is looked at, so an R² result is reported too although it
    // computes nothing here. AWarnings may be null.
    if (!res) {
        if (AWarnings)
            AWarnings->AddError(ret_NoResidualStatAvail, GetResStringFmt(10106, {GetUserClassName()}));
        return;
    }
    switch (TextType()) {
    case rrtt_ChiSquare:
        if (auto chi = res->CreateChiSquareStats(ChiTestSettings()->BinCount()))
            FBufferedValue = chi->ChiSquare();
        break;
    case rrtt_CriticalT: FBufferedValue = TTestSettings()->CriticalT(*res); break;
    case rrtt_CriticalF:
        if (const TRegression_ANOVA* anova = ARegression.GetAnovaTable())
            FBufferedValue = anova->CalcCriticalFValue(FTestSettings()->Probability());
        break;
    default: break;
    }
}

QString TYClass_RegressionTextResult::DisplayText() const
{
    const TRegrResTextType type = TextType();
    if (IsRegressionTextType(type)) {
        // The owner is needed even for the three test types, whose text is built here: under a
        // trend line a critical t stays empty though its value may have been computed.
        const IQuarvoRegressionTexts* regression = ParentSupports<IQuarvoRegressionTexts>();
        if (!regression) return QString();
        switch (type) {
        case rrtt_ChiSquare:
            return GetResString(8536) + QStringLiteral(" = ") + FloatToStrGeneralPoint(FBufferedValue);
        case rrtt_CriticalT:
            return GetResString(10015) + QStringLiteral(" = ") + FloatToStrGeneralPoint(FBufferedValue);
        case rrtt_CriticalF:
            return GetResString(10077) + QStringLiteral(" = ") + FloatToStrGeneralPoint(FBufferedValue);
        default: return regression->RegressionText(type);
        }
    }
    // rrtt_FitRSquare counts as a trend line type but has no text, so it is sorted out before the
    // owner is asked.
    if (type == rrtt_FitRSquare || !IsTrendLineTextType(type)) return QString();
    const IQuarvoTrendLineTexts* trend = ParentSupports<IQuarvoTrendLineTexts>();
    return trend ? trend->TrendLineText(type) : QString();
}

TLogTreeChildren TYClass_RegressionTextResult::TreeChildren() const
{
    TLogTreeChildren shown;
    switch (TextType()) {
    case rrtt_ChiSquare: shown.push_back({ChiTestSettings(), true}); break;
    case rrtt_CriticalT: shown.push_back({TTestSettings(), true}); break;
    case rrtt_CriticalF: shown.push_back({FTestSettings(), true}); break;
    default: break;
    }
    shown.push_back({Font(), true});
    return shown;
}

void TYClass_RegressionTextResults::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RegressionTextResults::GetUserClassName() const
{
    return GetResString(8571);
}

void TYClass_RegressionTextResults::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.CollectionClass = &TYClass_RegressionTextResult::QClass;
    CollectionOptions.PropsMsg = 202;
    CollectionOptions.HintRes = 1749;
    CollectionOptions.MinItemCount = 0;
}

void TYClass_RegressionTextResults::ClearDisplays()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_RegressionTextResult* r = ResultAt(i)) r->ClearDisplay();
}

void TYClass_RegressionTextResults::CalculateBufferedValues(TRegression& ARegression,
                                                            TYClass_RegressionWarningList* AWarnings)
{
    // Without residual statistics each result adds its own warning, so three results give three
    // entries.
    for (int i = 0; i < Count(); ++i)
        if (TYClass_RegressionTextResult* r = ResultAt(i)) r->CalculateBufferedValue(ARegression, AWarnings);
}
