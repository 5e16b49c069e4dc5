/*
 * Turns tables of points into line coefficients and evaluates equations from them. A fit stores
 * the coefficients and, for the linear class, the y range; later evaluation reads only these
 * stored numbers, so the table is not needed after the fit. Coefficients start as not a number,
 * and that value reaches the caller of GetY in place of an error. The transform delegates both of
 * its fits to temporary linear equations and keeps just their coefficients.
 */
#include "graphics/logs/TYClass_Math_Equation.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

QUARVO_CLASS_IMPL(TYClass_Math_EquationElementar)
QUARVO_CLASS_IMPL(TYClass_Math_EquationLinear)
QUARVO_CLASS_IMPL(TYClass_Math_EquationTransform)

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A slope this close to 0 prints as a constant line.
constexpr double kEquationZeroSlope = 1e-12;

}  // namespace

// ---- TYClass_Math_EquationElementar ---------------------------------------------------------------------

void TYClass_Math_EquationElementar::InitRuntime()
{
    inherited::InitRuntime();
    FValueTab = TY_Quarvo::CreateRoot<TYClass_Table>();
    FErrorStack.clear();
    FYMin = 0;
    FYMax = 0;
}

void TYClass_Math_EquationElementar::DoneRuntime()
{
    // Undoes InitRuntime in reverse: the own members go first, the inherited part last.
    FValueTab.reset();
    FErrorStack.clear();
    inherited::DoneRuntime();
}

void TYClass_Math_EquationElementar::DetermineEquationFromValueTab(const TYClass_Table& ATable)
{
    Q_UNUSED(ATable);
}

double TYClass_Math_EquationElementar::GetY(double AXVal) const
{
    Q_UNUSED(AXVal);
    return kNaN;
}

void TYClass_Math_EquationElementar::GetEquationString(QString& AText) const
{
    AText.clear();
}

// GetY is virtual, so the offset is added to the derived class's line. With y from 2 to 5, 20
// percent adds 0.6 and -20 percent subtracts 0.6. A result that is not a number stays so.
double TYClass_Math_EquationElementar::GetTolerantY(double APercentVal, double AXVal) const
{
    return GetY(AXVal) + APercentVal * (FYMax - FYMin) / 100.0;
}

// ---- TYClass_Math_EquationLinear ------------------------------------------------------------------------

void TYClass_Math_EquationLinear::InitRuntime()
{
    inherited::InitRuntime();
    FM = kNaN;
    FN = kNaN;
}

QString TYClass_Math_EquationLinear::GetUserClassName() const
{
    return GetResString(4953);
}

void TYClass_Math_EquationLinear::DetermineEquationFromValueTab(const TYClass_Table& ATable)
{
    const int count = ATable.GetRecordCount();
    std::vector<double> xs, ys;
    // The record count is only an upper bound, since skipped records add no point.
    xs.reserve(size_t(count));
    ys.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const TYClass_Record* r = ATable.GetRecord(i);
        const double x = r->GetValueReal(0), y = r->GetValueReal(1);
        // A record that holds no number (an empty or invalid value) is no
        // point of the line; one such record would make every sum unusable.
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        // x and y are added in pairs, so the same index in both lists means the same point.
        xs.push_back(x);
        ys.push_back(y);
    }
    // Cleared before the early returns, so that a failed refit cannot keep the slope and intercept
    // of the previous table.
    FM = kNaN;
    FN = kNaN;
    if (xs.empty()) {
        FYMin = 0;
        FYMax = 0;
        return;
    }
    // The range is set even when no slope follows: (4, 1) and (4, 9) give 1 to 9.
    FYMin = *std::min_element(ys.begin(), ys.end());
    FYMax = *std::max_element(ys.begin(), ys.end());
    double sumX = 0, sumY = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        sumX += xs[i];
        sumY += ys[i];
    }
    const double meanX = sumX / double(xs.size());
    const double meanY = sumY / double(ys.size());
    // Sums of deviations from the means. For (0, 1), (1, 3), (2, 5) the means are 1 and 3, sxy is
    // 4 and sxx is 2, so the slope is 2 and the intercept 3 - 2 * 1 = 1.
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        sxy += (xs[i] - meanX) * (ys[i] - meanY);
        sxx += (xs[i] - meanX) * (xs[i] - meanX);
    }
    // All x equal: no slope, and GetY answers not a number.
    if (!(sxx > 0)) return;
    FM = sxy / sxx;
    FN = meanY - FM * meanX;
}

double TYClass_Math_EquationLinear::GetY(double AXVal) const
{
    if (std::isnan(FM) || std::isnan(FN)) return kNaN;
    return FM * AXVal + FN;
}

void TYClass_Math_EquationLinear::GetEquationString(QString& AText) const
{
    if (std::abs(FM) <= kEquationZeroSlope)
        AText = QuarvoFormat(GetResString(4989), {FN});
    else
        AText = QuarvoFormat(GetResString(4988), {FM, FN});
}

// ---- TYClass_Math_EquationTransform ---------------------------------------------------------------------

void TYClass_Math_EquationTransform::InitRuntime()
{
    inherited::InitRuntime();
    FA1 = kNaN;
    FB1 = kNaN;
    FA2 = kNaN;
    FB2 = kNaN;
}

void TYClass_Math_EquationTransform::DetermineEquation(const TYClass_Table& AFirstTable,
                                                       const TYClass_Table& ASecondTable)
{
    QuarvoPtr<TYClass_Math_EquationLinear> first = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    QuarvoPtr<TYClass_Math_EquationLinear> second = TY_Quarvo::CreateRoot<TYClass_Math_EquationLinear>();
    first->DetermineEquationFromValueTab(AFirstTable);
    second->DetermineEquationFromValueTab(ASecondTable);
    // A failed fit hands over not a number, which makes GetY undefined for every x even if the
    // other table gave a line.
    FA1 = first->FM;
    FB1 = first->FN;
    FA2 = second->FM;
    FB2 = second->FN;
}

double TYClass_Math_EquationTransform::GetY(double AXVal) const
{
    if (std::isnan(FA1) || std::isnan(FB1) || std::isnan(FA2) || std::isnan(FB2)) return kNaN;
    const double first = FA1 * AXVal + FB1;
    // The quotient is undefined where the first line is 0.
    if (first == 0) return kNaN;
    return (FA2 * AXVal + FB2) / first * first;
}
