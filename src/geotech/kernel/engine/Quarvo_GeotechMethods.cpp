/*
 * Computes the bearing resistance and settlement of a footing with functions that keep no state
 * between calls. For drained resistance, the friction angle gives the bearing factors, these and
 * the footing's side ratio give the shape factors, and the three terms are summed. For settlement,
 * the corner influence factor feeds the stress below a rectangle's centre, and that stress is
 * summed over thin sublayers. Angles come in as degrees and are converted just before the
 * trigonometric calls.
 */
#include "geotech/kernel/engine/Quarvo_GeotechMethods.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <strings.h>

namespace GeotechMethods {

namespace {
constexpr double Pi = std::numbers::pi;

double Radians(double Degrees)
{
    return Degrees * Pi / 180.0;
}
}  // namespace

TBearingFactors BearingFactors(double PhiDegrees)
{
    const double phi = Radians(PhiDegrees);
    TBearingFactors f;
    const double t = std::tan(Pi / 4 + phi / 2);
    // For 30° the tangent of 60° squared is 3 and the exponential is 6.13, together 18.40.
    f.Nq = std::exp(Pi * std::tan(phi)) * t * t;
    f.Nc = PhiDegrees > 0 ? (f.Nq - 1) / std::tan(phi) : Pi + 2;
    f.Ngamma = 2 * (f.Nq - 1) * std::tan(phi);
    return f;
}

double FootingArea(const TFooting& F)
{
    switch (F.Shape) {
    case TFootingShape::Strip: return F.B;  // per metre run
    case TFootingShape::Rectangle: return F.B * F.L;
    case TFootingShape::Circle: return Pi * F.B * F.B / 4;
    }
    return 0;
}

double WidthRatio(const TFooting& F)
{
    switch (F.Shape) {
    case TFootingShape::Strip: return 0;
    case TFootingShape::Circle: return 1;
    case TFootingShape::Rectangle:
        // A side of zero or less would spoil the division; the ratio 0 gives the shape factors of
        // a strip.
        if (F.B <= 0 || F.L <= 0) return 0;
        return std::min(F.B, F.L) / std::max(F.B, F.L);
    }
    return 0;
}

TShapeFactors DrainedShapeFactors(const TFooting& F, double PhiDegrees)
{
    const double r = WidthRatio(F);
    TShapeFactors s;
    // The defaults of 1 are also what the formulas below give for a ratio of 0.
    if (F.Shape == TFootingShape::Strip) return s;
    const TBearingFactors n = BearingFactors(PhiDegrees);
    s.sq = 1 + r * std::sin(Radians(PhiDegrees));
    s.sgamma = 1 - 0.3 * r;
    // At φ′ = 0 the drained form degenerates; the undrained factor is its limit.
    s.sc = n.Nq > 1 ? (s.sq * n.Nq - 1) / (n.Nq - 1) : 1 + 0.2 * r;
    return s;
}

double DrainedBearingResistance(const TFooting& F, const TDrainedInput& In)
{
    const TBearingFactors n = BearingFactors(In.PhiDegrees);
    const TShapeFactors s = DrainedShapeFactors(F, In.PhiDegrees);
    // The width term uses the shorter side, so 4 × 2 m and 2 × 4 m both count with 2 m.
    const double width = F.Shape == TFootingShape::Rectangle ? std::min(F.B, F.L) : F.B;
    return In.Cohesion * n.Nc * s.sc + In.Overburden * n.Nq * s.sq +
           0.5 * In.UnitWeight * width * n.Ngamma * s.sgamma;
}

double UndrainedBearingResistance(const TFooting& F, double Cu, double Overburden)
{
    const double sc = 1 + 0.2 * WidthRatio(F);
    return (Pi + 2) * Cu * sc + Overburden;
}

double BearingPartialFactor(const char* NormName)
{
    // strcasecmp must not be given a null pointer, so the name is tested first.
    return NormName && strcasecmp(NormName, "DA2") == 0 ? 1.4 : 1.0;
}

double CornerInfluenceFactor(double M, double N)
{
    if (M <= 0 || N <= 0) return 0;
    const double m2 = M * M, n2 = N * N;
    const double a = m2 + n2 + 1;
    const double r = std::sqrt(a);
    const double first = 2 * M * N * r / (a + m2 * n2) * (a + 1) / a;
    // atan2 keeps the angle in the second quadrant where m²n² > m² + n² + 1,
    // which the plain arc tangent of the published form needs π added for.
    const double second = std::atan2(2 * M * N * r, a - m2 * n2);
    // For M = N = 1, a is 3, first is 1.155 and second is 1.047; their sum over 4π is 0.1752.
    return (first + second) / (4 * Pi);
}

double CentreVerticalStress(const TFooting& F, double Q, double Z)
{
    // Also keeps the divisions by Z below away from zero.
    if (Z <= 0) return Q;
    switch (F.Shape) {
    // The centre is the shared corner of four quarters with half the sides. For 2 × 2 m at 1 m
    // depth both ratios are 1, giving 4 · 0.1752 = 0.701 of the load.
    case TFootingShape::Rectangle: return 4 * Q * CornerInfluenceFactor(F.B / 2 / Z, F.L / 2 / Z);
    case TFootingShape::Circle: {
        const double k = 1 / (1 + std::pow(F.B / 2 / Z, 2));
        return Q * (1 - std::pow(k, 1.5));
    }
    case TFootingShape::Strip: {
        const double alpha = 2 * std::atan(F.B / 2 / Z);
        return Q / Pi * (alpha + std::sin(alpha));
    }
    }
    return 0;
}

TSettlement FlexibleLoadSettlement(const TFooting& F, double Q, const std::vector<TSoilLayer>& Layers,
                                   int Sublayers)
{
    TSettlement result;
    if (Sublayers < 1) Sublayers = 1;
    for (const TSoilLayer& layer : Layers) {
        // Only the part below the base counts. A layer from 0 to 11 m under a base at 1 m starts
        // at 1 m; with 20 sublayers h is 0.5 m and the first middle lies at 1.25 m.
        const double top = std::max(layer.Top, F.D);
        if (layer.Bottom <= top || layer.Es <= 0) continue;
        const double h = (layer.Bottom - top) / Sublayers;
        for (int i = 0; i < Sublayers; ++i) {
            const double depth = top + (i + 0.5) * h;
            // Depths in the result count from the ground surface, while the stress needs the depth
            // below the base.
            const double stress = CentreVerticalStress(F, Q, depth - F.D);
            // kPa · m / MPa = mm
            result.Total += stress * h / layer.Es;
            // The running total carries over from layer to layer in the order given, so layers
            // have to be listed from the top down for it to grow with depth.
            result.Points.push_back({depth, stress, result.Total});
        }
    }
    return result;
}

}  // namespace GeotechMethods
