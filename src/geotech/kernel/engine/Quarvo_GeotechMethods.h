// The published methods the program's analysis kernel computes, as plain
// functions of numbers: the bearing resistance of a shallow foundation by
// EN 1997-1:2004 Annex D and the settlement of a flexible load from the
// Boussinesq stress below its centre. Units: m, kPa (kN/m²), kN/m³, degrees,
// MPa for the constrained modulus, mm for settlements.
#pragma once

#include <vector>

namespace GeotechMethods {

struct TBearingFactors {
    double Nq = 0;
    double Nc = 0;
    double Ngamma = 0;
};
// Annex D.4: N_q = e^(π tan φ′) tan²(45° + φ′/2), N_c = (N_q − 1) cot φ′,
// N_γ = 2 (N_q − 1) tan φ′. At φ′ = 0 the limit N_c = π + 2 is taken.
TBearingFactors BearingFactors(double PhiDegrees);

enum class TFootingShape { Strip, Rectangle, Circle };

// The effective base: B′ ≤ L′ (a rectangle given the other way round is
// turned); a circle's B is its diameter and L is not used; a strip has
// L′ = ∞ and its resistance per area is that of the width.
struct TFooting {
    TFootingShape Shape = TFootingShape::Strip;
    double B = 0;
    double L = 0;
    double D = 0;
};
double FootingArea(const TFooting& F);
// B′/L′ of the shape factors: 0 for a strip, 1 for a circle.
double WidthRatio(const TFooting& F);

struct TShapeFactors {
    double sq = 1;
    double sgamma = 1;
    double sc = 1;
};
// Annex D.4 for drained conditions: s_q = 1 + (B′/L′) sin φ′ (circle and
// square 1 + sin φ′), s_γ = 1 − 0.3 B′/L′ (0.7), s_c = (s_q N_q − 1)/(N_q − 1).
TShapeFactors DrainedShapeFactors(const TFooting& F, double PhiDegrees);

struct TDrainedInput {
    double PhiDegrees = 0;
    double Cohesion = 0;    // c′ in kPa
    double Overburden = 0;  // q′ at the base level in kPa
    double UnitWeight = 0;  // γ′ below the base in kN/m³
};
// R/A′ = c′N_c s_c + q′N_q s_q + ½γ′B′N_γ s_γ for a vertical, central load on
// a horizontal base (all inclination factors b and i are 1).
double DrainedBearingResistance(const TFooting& F, const TDrainedInput& In);
// R/A′ = (π + 2) c_u s_c + q with s_c = 1 + 0.2 B′/L′ (1.2 for a circle).
double UndrainedBearingResistance(const TFooting& F, double Cu, double Overburden);

// The partial factor on the bearing resistance of design approach 2
// (γ_R;v = 1.4) for the norm named "DA2" (ignoring case), else 1.
double BearingPartialFactor(const char* NormName);

// The influence factor of the vertical stress below a corner of a loaded
// rectangle (m = B/z, n = L/z), the closed form of the Boussinesq integral.
double CornerInfluenceFactor(double M, double N);
// The vertical stress below the centre of a uniform load q at depth z under
// the base: a rectangle as four corner quarters, a circle and a strip by
// their closed forms. At z = 0 it is q.
double CentreVerticalStress(const TFooting& F, double Q, double Z);

struct TSoilLayer {
    double Top = 0;     // below the ground surface, m
    double Bottom = 0;  // m
    double Es = 0;      // constrained modulus in MPa; 0: none
};
struct TSettlementPoint {
    double Depth = 0;       // mid-depth of the sublayer below the ground surface
    double Stress = 0;      // Δσ_z in kPa
    double Settlement = 0;  // cumulative from the base down, mm
};
struct TSettlement {
    std::vector<TSettlementPoint> Points;
    double Total = 0;  // mm
};
// s = Σ Δσ_z h / E_s over Sublayers equal sublayers of every layer (of its
// part below the base level F.D), Δσ_z taken at each sublayer's middle.
// Layers without a modulus are skipped (the caller reports them).
TSettlement FlexibleLoadSettlement(const TFooting& F, double Q, const std::vector<TSoilLayer>& Layers,
                                   int Sublayers);

}  // namespace GeotechMethods
