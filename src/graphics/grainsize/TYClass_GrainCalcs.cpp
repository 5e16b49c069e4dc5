/*
 * Reads diameters and passings off a grain size curve and derives from them the uniformity and
 * curvature, permeability estimates, the grain index, a soil name and the DIN 18196 group.
 * UseSetup fixes the precision and the kind of interpolation, and ReadCurve does the reading on an
 * integer copy of the curve, with 0 meaning that no value could be read. CalculateGrainParams
 * turns the results into stored texts, and ReplaceMacros inserts those, so the calculation has to
 * run first. The add-on has its owning analysis refresh the measured values before it asks for a
 * result and keeps it.
 */
#include "graphics/grainsize/TYClass_GrainCalcs.h"

#include "core/TY_Resources.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/grainsize/Quarvo_GrainNumbers.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"

#include <algorithm>
#include <cmath>
#include <limits>

QUARVO_CLASS_IMPL(TYClass_GrainChartSetup)
QUARVO_ITEMS_IMPL(TYClass_GrainChartSetup)
QUARVO_CLASS_IMPL(TYClass_GrainCalcs)
QUARVO_CLASS_IMPL(TYClass_GrainAddon)
QUARVO_ITEMS_IMPL(TYClass_GrainAddon)
QUARVO_CLASS_IMPL(TYClass_GrainCalculation)
QUARVO_ITEMS_IMPL(TYClass_GrainCalculation)

namespace {

// The fraction limits of the grain index, in mm.
constexpr double kKeyLimits[5] = {0.002, 0.063, 2.0, 60.0, 100.0};

const QString kExp = QStringLiteral("0.000E-00");
const QString kFixed4 = QStringLiteral("0.0000");

// Ten to the power of the quality, so 2 gives 100 and 6 gives 1000000. Outside 0 to 6 the result
// is 0, which the curve code takes as having no curve.
std::int64_t ScaleFactor(int AQuality)
{
    if (AQuality < 0 || AQuality > 6) return 0;
    std::int64_t s = 1;
    for (int i = 0; i < AQuality; ++i)
        s *= 10;
    return s;
}

// Half to even, as the grain index rounds.
double RoundEven(double AValue)
{
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(AValue);
}

}  // namespace

// ---- Chart setup ----------------------------------------------------------------------------------------

void TYClass_GrainChartSetup::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go just to items that were newly created, so values already present are kept. The
    // numbers 5 and 7 are item numbers and must stay in step with the item table.
    if (created.Created(5)) SetQuality(6);
    if (created.Created(7)) SetStorageTypeBeyer(1);
}

QString TYClass_GrainChartSetup::GetUserClassName() const
{
    return GetResString(1545);
}

qint32 TYClass_GrainChartSetup::InterpolType() const
{
    // In ReadCurve 0 selects straight lines; any other value is handed on to the point list.
    return qint32(PolyCurve()->PolyCurveType());
}

qint32 TYClass_GrainChartSetup::SplineQuality() const
{
    return PolyCurve()->SplineQuality();
}

// ---- Curve reading --------------------------------------------------------------------------------------

void TYClass_GrainCalcs::UseSetup(const TYClass_GrainChartSetup* ASetup)
{
    // Without a setup the curve is read along straight lines to six decimals, and storage type 1
    // picks the middle set of coefficients in CalcKfBeyerLagerung.
    if (!ASetup) {
        FQuality = 6;
        FInterpolType = 0;
        FSplineQuality = 10;
        FStorageTypeBeyer = 1;
        return;
    }
    FQuality = ASetup->Quality();
    FInterpolType = ASetup->InterpolType();
    FSplineQuality = ASetup->SplineQuality();
    FStorageTypeBeyer = ASetup->StorageTypeBeyer();
}

std::vector<TGrainScaledPoint> TYClass_GrainCalcs::BuildScaledCurve(const std::vector<TValue>& AValues,
                                                                    int AQuality)
{
    std::vector<TGrainScaledPoint> points;
    const std::int64_t s = ScaleFactor(AQuality);
    if (s == 0) return points;
    points.reserve(AValues.size());
    for (const TValue& value : AValues) {
        // Truncation cuts towards zero: at quality 2 a diameter of 0.066 becomes 6. The bound of
        // 9e15 below lies under 2^53, so the values stay exact in a double and fit the integer. A
        // skipped value leaves no gap, so the points need not match AValues index by index.
        const double x = std::trunc(value.Diameter * double(s));
        const double y = std::trunc(value.Passing * double(s));
        // A value that is no number or beyond the integers has no point.
        if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 9e15 || std::abs(y) > 9e15) continue;
        points.push_back({std::int64_t(x), std::int64_t(y)});
    }
    return points;
}

double TYClass_GrainCalcs::ReadCurve(double ATarget, bool AFindX) const
{
    // The scaled curve is reused until the quality changes or the flag is cleared, so code that
    // alters FValues must clear FScaledValid. These buffers are written even though the method is
    // const, so one object must not be read from two threads at once.
    if (!FScaledValid || FScaledQuality != FQuality) {
        FScaled = BuildScaledCurve(FValues, FQuality);
        FScaledQuality = FQuality;
        FScaledValid = true;
    }
    // Work goes on in a copy because equal neighbours are shifted below, on an axis that depends
    // on the direction of the search; the cached curve has to stay unshifted.
    std::vector<TGrainScaledPoint>& points = FScratch;
    points.assign(FScaled.begin(), FScaled.end());
    const std::int64_t s = ScaleFactor(FQuality);
    if (points.size() < 2 || s == 0 || !std::isfinite(ATarget)) return 0;
    if (FInterpolType != 0) {
        // Spline and Bezier are the point list's; its coordinates are 32 bits.
        auto list = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        // At quality 6 a diameter above about 2147 mm no longer fits 32 bits, and then the whole
        // reading gives 0.
        for (const TGrainScaledPoint& p : points) {
            if (std::abs(p.X) > std::numeric_limits<qint32>::max() ||
                std::abs(p.Y) > std::numeric_limits<qint32>::max())
                return 0;
            list->AddSimplePoint(qint32(p.X), qint32(p.Y));
        }
        return AFindX
                   ? TYClass_PolyPoints::GetValueX(ATarget, *list, FInterpolType, FQuality, FSplineQuality)
                   : TYClass_PolyPoints::GetValueY(ATarget, *list, FInterpolType, FQuality, FSplineQuality);
    }
    // Searched returns a reference because the loop below changes that coordinate. To find a
    // diameter the passing is searched, and the reverse.
    auto searched = [&](TGrainScaledPoint& p) -> std::int64_t& { return AFindX ? p.Y : p.X; };
    auto other = [&](const TGrainScaledPoint& p) { return AFindX ? p.X : p.Y; };
    // Equal neighbours in the searched axis: the later one is raised by 1.
    for (size_t i = 1; i < points.size(); ++i)
        if (searched(points[i]) == searched(points[i - 1])) searched(points[i]) = searched(points[i - 1]) + 1;
    const double target = double(s) * ATarget;
    // There is no extrapolation: a target above the last point gives 0 here, and one below every
    // segment start gives 0 through segment -1. The comparison is with the last point, which need
    // not be the highest.
    if (target > double(searched(points.back()))) return 0;
    // The last segment whose start is not above the target: on a curve that
    // steps back (a combined analysis) that is the later part.
    int segment = -1;
    // With searched values 0, 40, 30, 100 and a target of 35, the starts 0 and 30 qualify and the
    // later one wins, so the reading lies between 30 and 100.
    for (int i = 0; i + 1 < int(points.size()); ++i)
        if (double(searched(points[size_t(i)])) <= target) segment = i;
    if (segment < 0) return 0;
    const double a0 = double(searched(points[size_t(segment)]));
    const double a1 = double(searched(points[size_t(segment) + 1]));
    // A position counted from 1 with the share of the segment as its fraction: from 10 to 20 in
    // the first segment, a target of 15 gives 1.5. The divisor cannot be 0 because equal
    // neighbours were moved apart. A target exactly on the last point gives the number of points
    // and so returns 0 below.
    const double tn = segment + 1 + (target - a0) / (a1 - a0);
    const int i = int(std::trunc(tn));
    if (i < 1 || i > int(points.size()) - 1) return 0;
    const double v0 = double(other(points[size_t(i) - 1]));
    const double v1 = double(other(points[size_t(i)]));
    const double value = (v1 - v0) * (tn - i) + v0;
    if (!std::isfinite(value)) return 0;
    // Rounding happens on the scaled integer, so the result has as many decimals as the quality
    // says.
    return RoundEven(value) / double(s);
}

double TYClass_GrainCalcs::GetValueX(double AY) const
{
    return ReadCurve(AY, true);
}

double TYClass_GrainCalcs::GetValueY(double AX) const
{
    return ReadCurve(AX, false);
}

// ---- Characteristic values ------------------------------------------------------------------------------

double TYClass_GrainCalcs::CalcU() const
{
    if (FValues.empty()) return 0;
    const double d10 = D(10);
    const double d60 = D(60);
    // Written as a negated comparison so that NaN is refused along with 0. For 0.1 and 0.4 mm the
    // result is 4; a result of 0 tells callers that it could not be found.
    if (!(d10 > 0) || !(d60 > 0)) return 0;
    return d60 / d10;
}

// Besides returning the curvature this stores the diameter texts for the macros, which is why it
// is not const. With 0.1, 0.2 and 0.4 mm for 10, 30 and 60 % it gives 0.04 / 0.04 = 1.
double TYClass_GrainCalcs::CalcC()
{
    if (FValues.empty()) return 0;
    const double d10 = D(10);
    const double d30 = D(30);
    const double d50 = D(50);
    const double d60 = D(60);
    const double d90 = D(90);
    m_d10 = GrainFormatFloat(kFixed4, d10);
    m_d30 = GrainFormatFloat(kFixed4, d30);
    m_d50 = GrainFormatFloat(kFixed4, d50);
    m_d90 = GrainFormatFloat(kFixed4, d90);
    m_d60 = GrainFormatFloat(kFixed4, d60);
    if (d10 > 0 && d60 > 0 && d30 > 0) return d30 * d30 / (d10 * d60);
    return 0;
}

// Gives either the permeability or, as text, the first condition that rules the formula out. The
// limits themselves are allowed. For d10 = 0.2 mm and U = 2 the value is 0.0139 x 0.04 = 0.000556.
QString TYClass_GrainCalcs::CalcKfHazen() const
{
    if (FValues.empty()) return QString();
    const double u = CalcU();
    if (u == 0) return QStringLiteral("U=0");
    if (u > 5) return QStringLiteral("U>5");
    const double d10 = D(10);
    if (d10 < 0.1) return QStringLiteral("D10<0,1");
    if (d10 > 3) return QStringLiteral("D10>3");
    const double c = u < 3 ? 0.0139 : 0.0116;
    return GrainFormatFloat(kExp, c * d10 * d10);
}

QString TYClass_GrainCalcs::CalcKfBeyer() const
{
    if (FValues.empty()) return QString();
    const double u = CalcU();
    if (u == 0) return QStringLiteral("U=0");
    if (u < 1) return QStringLiteral("U<1");
    const double d10 = D(10);
    if (d10 < 0.06) return QStringLiteral("D10<0,06");
    if (d10 > 0.6) return QStringLiteral("D10>0,6");
    // The starting value serves U above 19.9, as there is no upper limit on U here. The steps
    // leave no gaps: U = 2.95 already takes 0.009. With d10 = 0.2 mm and U = 4 the result is 0.009
    // x 0.04 = 0.00036.
    double c = 0.006;
    if (u <= 2.9)
        c = 0.01;
    else if (u <= 4.9)
        c = 0.009;
    else if (u <= 9.9)
        c = 0.008;
    else if (u <= 19.9)
        c = 0.007;
    return GrainFormatFloat(kExp, c * d10 * d10);
}

QString TYClass_GrainCalcs::CalcKfBeyerLagerung() const
{
    if (FValues.empty()) return QString();
    const double u = CalcU();
    if (u == 0) return QStringLiteral("U=0");
    if (u > 20) return QStringLiteral("U>20");
    if (u < 1) return QStringLiteral("U<1");
    const double d10 = D(10);
    if (d10 < 0.06) return QStringLiteral("D10<0,06");
    if (d10 > 0.6) return QStringLiteral("D10>0,6");
    // These coefficients serve storage type 1 and any value other than 0 and 2. For U = 4 and d10
    // = 0.2 mm they give (2.68 / 7.4 + 0.55) x 0.04 / 100, about 0.000365, close to what
    // CalcKfBeyer gives.
    double a = 2.68, b = 3.4, e = 0.55;
    if (FStorageTypeBeyer == 0) {
        a = 3.49;
        b = 4.4;
        e = 0.8;
    } else if (FStorageTypeBeyer == 2) {
        a = 2.34;
        b = 3.1;
        e = 0.39;
    }
    // The coefficients give cm/s with d10 in mm; every other kf text is m/s.
    return GrainFormatFloat(kExp, (a / (u + b) + e) * d10 * d10 / 100);
}

double TYClass_GrainCalcs::CalcKfSeelheim() const
{
    const double d50 = D(50);
    return d50 != 0 ? 0.00357 * d50 * d50 : 0;
}

double TYClass_GrainCalcs::CalcKfUSBR() const
{
    const double d10 = D(10);
    const double d20 = D(20);
    // Both diameters must lie within their limits. A d10 of 0 also passes, since the value itself
    // rests on d20: 0.1 mm gives about 0.000018.
    if (d10 <= 0.06 && d20 <= 0.11) return 0.0036 * std::pow(d20, 2.3);
    return 0;
}

double TYClass_GrainCalcs::CalcFg() const
{
    const double u = CalcU();
    if (u <= 1) return 0;
    // Rises with U and meets the fixed 10 without a jump: U = 3 gives 8 and U = 5 would give 10.
    // An unreadable U is 0 and has already returned 0.
    if (u < 5) return u + 5;
    return 10;
}

QString TYClass_GrainCalcs::CalcKeyNumber() const
{
    if (FValues.empty()) return QString();
    // The last value is taken as the coarse end of the curve, so FValues must be in rising order
    // of diameter. Dividing by 10 puts passings on a scale from 0 to 10, one digit per class.
    const double dMax = FValues.back().Diameter;
    const double pTop = FValues.back().Passing / 10;
    double k[5];
    // A limit beyond the end of the curve reads as 0. The first such limit takes the top passing
    // instead: on a curve ending at 20 mm, the limit 60 gets it because 20 > 2, while 100 stays 0
    // because 20 is not above 60.
    for (int i = 0; i < 5; ++i) {
        k[i] = GetValueY(kKeyLimits[i]) / 10;
        if (i > 0 && k[i] == 0 && k[i - 1] > 0 && dMax > kKeyLimits[i - 1]) k[i] = pTop;
    }
    // More than 15 % passes 0.063 mm but nothing could be read at 0.002 mm, so the finest share is
    // unknown and no index is given.
    if (k[0] == 0 && k[1] > 1.5) return QString();
    // Keeps small shares visible after rounding: with a top of 10, a cumulative 9.7 is held at 9
    // so that the rest still counts, and 0.3 is raised to 1.
    for (double& ki : k) {
        if (ki < pTop && RoundEven(ki) == pTop) ki = pTop - 1;
        if (ki > 0 && RoundEven(ki) == 0) ki = 1;
        ki = RoundEven(ki);
    }
    QString result;
    double sum = 0;
    // Cumulative values become class digits by subtracting what has been given out: 1, 3, 8, 10, 0
    // yields 1, 2, 5, 2 and 0. The last difference is negative and is cut to 0.
    for (double ki : k) {
        double di = ki - sum;
        if (di < 0) di = 0;
        result += GrainFormatGeneral(di);
        sum += std::trunc(di);
    }
    return result;
}

QString TYClass_GrainCalcs::CalcKeyName(const TYClass_GrainConfIdent& ARule) const
{
    if (FValues.empty()) return QString();
    struct TShare {
        const TYClass_GrainConfIdentRange* Range;
        double Share;
    };
    std::vector<TShare> shares;
    const TYClass_GrainConfIdentRanges* ranges = ARule.GrainConfIdentRanges();
    for (int j = 0; j < ranges->Count(); ++j) {
        const TYClass_GrainConfIdentRange* range = ranges->RangeAt(j);
        const double from = GetValueY(range->FromV());
        double share = GetValueY(range->ToV()) - from;
        // When the upper limit lies beyond the curve its passing reads 0 and the difference turns
        // negative; the rest up to the last passing is used instead. From 70 % on a curve ending
        // at 100 % that makes 30.
        if (share < 0) share = FValues.back().Passing - from;
        shares.push_back({range, share});
    }
    // A pairwise exchange that swaps only a strictly greater later share.
    for (size_t i = 0; i < shares.size(); ++i)
        for (size_t j = i + 1; j < shares.size(); ++j)
            if (shares[j].Share > shares[i].Share) std::swap(shares[i], shares[j]);
    QString result;
    bool first = true;
    for (size_t i = 0; i < shares.size(); ++i) {
        const TShare& entry = shares[i];
        // The 5 % threshold works on the rounded share, so 4.5 still counts. Halves go away from
        // zero here, unlike in RoundEven.
        const double rounded = std::round(entry.Share);
        if (rounded >= 5) {
            result +=
                first ? entry.Range->NameShort() : QStringLiteral(",") + entry.Range->NameShort().toLower();
            first = false;
            // A limit of 0 switches its sign off. The test uses the unrounded share, so the sign
            // can differ from what the printed percentage suggests.
            if (ARule.LowerValue() > 0 && entry.Share < ARule.LowerValue()) result += ARule.LowerSign();
            if (ARule.UpperValue() > 0 && entry.Share > ARule.UpperValue()) result += ARule.UpperSign();
            result += QStringLiteral("(") + GrainFormatGeneral(rounded) + QStringLiteral("%)");
        }
        if (i + 1 >= shares.size() || shares[i + 1].Share == 0 || i + 1 == shares.size() - 1) break;
    }
    return result;
}

QString TYClass_GrainCalcs::CalcDIN18196(double AWP, double AWL, TGrainDINBoundaries ABoundaries) const
{
    if (FValues.empty()) return QString();
    // The old limits need a configuration that asks for them; without a configuration the standard
    // ones hold.
    if (ABoundaries == TGrainDINBoundaries::Configured) {
        const TYClass_GrainConfiguration* config = QuarvoGrainConfiguration();
        ABoundaries = config && config->DIN18196OldBoundaries ? TGrainDINBoundaries::Old
                                                              : TGrainDINBoundaries::Standard;
    }
    const bool standard = ABoundaries == TGrainDINBoundaries::Standard;
    double f = GetValueY(0.063);
    const double p2 = GetValueY(2.0);
    // A curve that ends above 0.063 mm: its first passing bounds the fines
    // from above; only a bound below 5 % tells a coarse soil.
    double firstDiameter = FValues.front().Diameter;
    double firstPassing = FValues.front().Passing;
    for (const TValue& v : FValues)
        if (v.Diameter < firstDiameter) {
            firstDiameter = v.Diameter;
            firstPassing = v.Passing;
        }
    // Below its first point the curve reads 0, which would pass for a soil without fines. A curve
    // starting at 0.1 mm with 3 % counts as f = 3, whereas one starting with 12 % gets no group.
    if (firstDiameter > 0.063) {
        if (!(firstPassing < 5)) return QString();
        f = firstPassing;
    }
    // The two rule sets differ exactly on the limits: p2 = 60 is S by the standard and G by the
    // old rule, and f = 5 is coarse just by the standard.
    const QString main = (standard ? p2 >= 60 : p2 > 60) ? QStringLiteral("S") : QStringLiteral("G");
    const bool coarse = standard ? f <= 5 : f < 5;
    if (coarse) {
        const double u = CalcU();
        if (u < 6) return main + QStringLiteral("E");
        // The curvature is worked out again here because CalcC also rewrites the stored texts,
        // which this const method must not do.
        const double d10 = D(10), d30 = D(30), d60 = D(60);
        const double c = d10 > 0 && d60 > 0 && d30 > 0 ? d30 * d30 / (d10 * d60) : 0;
        if (c >= 1 && c <= 3) return main + QStringLiteral("W");
        return main + QStringLiteral("I");
    }
    // A limit of 0 means that it was not determined.
    const bool havePlasticity = AWL != 0 && AWP != 0;
    const double ip = AWL - AWP;
    // The A-line: a liquid limit of 40 gives 14.6, so with a plastic limit of 20 the index of 20
    // lies above it and the soil counts as T.
    const double aLine = 0.73 * (AWL - 20);
    if (f <= 40) {
        const bool few = f <= 15;
        if (standard && havePlasticity) {
            const QString star = few ? QString() : QStringLiteral("*");
            // An index between 4 and 7 above the A-line meets neither condition, for example 5 at
            // a liquid limit of 25 (line at 3.65); such soils fall through to the undecided text
            // below.
            if (ip <= 4 || ip < aLine) return main + QStringLiteral("U") + star;
            if (ip >= 7 && ip > aLine) return main + QStringLiteral("T") + star;
        }
        return main + (few ? QStringLiteral(" U oder T") : QStringLiteral(" U* oder T*"));
    }
    if (!havePlasticity) return QString();
    auto byLimit = [&](const QString& ALetter) {
        // At exactly 35 the standard gives L and the old rule M.
        if (standard ? AWL <= 35 : AWL < 35) return ALetter + QStringLiteral("L");
        if (AWL <= 50) return ALetter + QStringLiteral("M");
        return ALetter + QStringLiteral("A");
    };
    QString result;
    if (ip <= 4 || ip < aLine) result = byLimit(QStringLiteral("U"));
    if (ip >= 7 && ip > aLine) result = byLimit(QStringLiteral("T"));
    // The old rule calls plastic soils below the A-line organic; the
    // analysis knows no organic content, so the standard's table keeps them
    // silts.
    if (!standard && ip >= 7 && ip < aLine) {
        // Replaces the silt group found above from a liquid limit of 35 upwards; below that the
        // earlier result stands.
        if (AWL > 50)
            result = QStringLiteral("OT");
        else if (AWL >= 35)
            result = QStringLiteral("OU");
    }
    return result;
}

void TYClass_GrainCalcs::CalculateGrainParams()
{
    m_KeyNumber = CalcKeyNumber();
    const double u = CalcU();
    m_U = u > 0 ? GrainFormatFloat(kFixed4, u) : QString();
    // The call is also needed for its side effect, the diameter texts. Results of 0 become empty
    // texts, so their macros disappear from the output instead of showing a zero.
    const double c = CalcC();
    m_C = c > 0 ? GrainFormatFloat(kFixed4, c) : QString();
    m_Hazen = CalcKfHazen();
    m_Beyer = CalcKfBeyer();
    m_BeyerLagerung = CalcKfBeyerLagerung();
    const double seelheim = CalcKfSeelheim();
    m_Seelheim = seelheim > 0 ? GrainFormatFloat(kExp, seelheim) : QString();
    const double usbr = CalcKfUSBR();
    m_USBR = usbr > 0 ? GrainFormatFloat(kExp, usbr) : QString();
}

QString TYClass_GrainCalcs::ReplaceMacros(const QString& AText) const
{
    TGrainMacroText text(AText);
    if (!text.HasMacros()) return AText;
    text.Replace(QLatin1String("%GRAININDICATORS"), m_KeyNumber);
    text.Replace(QLatin1String("%GRAIN_U"), m_U);
    text.Replace(QLatin1String("%GRAIN_C"), m_C);
    text.Replace(QLatin1String("%GRAINKf_Beyer"), m_Beyer);
    text.Replace(QLatin1String("%GRAINKf_BeyerLagerung"), m_BeyerLagerung);
    text.Replace(QLatin1String("%GRAINKf_Hazen"), m_Hazen);
    text.Replace(QLatin1String("%GRAINKf_Seelheim"), m_Seelheim);
    text.Replace(QLatin1String("%GRAINKf_USBR"), m_USBR);
    text.Replace(QLatin1String("%GRAINd10"), m_d10);
    text.Replace(QLatin1String("%GRAINd30"), m_d30);
    text.Replace(QLatin1String("%GRAINd50"), m_d50);
    text.Replace(QLatin1String("%GRAINd60"), m_d60);
    text.Replace(QLatin1String("%GRAINd90"), m_d90);
    return text.Text();
}

QString TYClass_GrainCalcs::GetReportparams(const QString& AText)
{
    CalculateGrainParams();
    return ReplaceMacros(AText);
}

void TYClass_GrainCalcs::CalculateLegendMacros(QStringList& ALegendTexts)
{
    CalculateGrainParams();
    // One calculation serves all texts, which are changed in place.
    for (QString& text : ALegendTexts)
        text = ReplaceMacros(text);
}

// ---- Add-on ---------------------------------------------------------------------------------------------

void TYClass_GrainAddon::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GrainAddon::GetUserClassName() const
{
    return GetResString(5674);
}

TYClass_GrainMain* TYClass_GrainAddon::OwnerMain() const
{
    // Gives null when the add-on has no such analysis above it, so each caller tests the result
    // first.
    return QuarvoCast<TYClass_GrainMain>(GetParentClass(TYClass_GrainMain::QClass));
}

void TYClass_GrainAddon::CalcDg(const TGrainDgQuestion& AQuestion)
{
    TYClass_GrainMain* main = OwnerMain();
    if (!main) return;
    const double dg = main->FilterAnalysis()->CalcDg(AQuestion);
    // A result of 0 or less leaves the present value untouched.
    if (dg > 0) SetDg(dg);
}

void TYClass_GrainAddon::CalcFg()
{
    TYClass_GrainMain* main = OwnerMain();
    if (!main) return;
    // Has to come before the calculation, which works on whatever values the analysis holds at
    // that moment.
    main->GetMessVals(nullptr, true);
    SetFg(main->GrainCalcs()->CalcFg());
}

void TYClass_GrainAddon::CalcDIN18196()
{
    TYClass_GrainMain* main = OwnerMain();
    if (!main) return;
    main->GetMessVals(nullptr, true);
    // The plastic limit goes first and the liquid limit second; exchanged, the plasticity index
    // would change its sign and a clay would be classed as silt.
    SetDIN18196(main->GrainCalcs()->CalcDIN18196(Roll(), Flow()));
}

void TYClass_GrainCalculation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}
