/*
 * Converts between geographic and Gauss-Krueger coordinates on the Bessel ellipsoid, derives TK25
 * sheet numbers from them, and carries Gauss-Krueger coordinates between the Krassowsky and Bessel
 * datums. Both directions of the projection evaluate a seven-term complex series; GKToMeridian
 * chains the two, and the sheet number uses the inverse alone. GKDatumTransform does its own
 * inverse projection, datum shift and forward projection in one pass. An easting carries its zone
 * in the millions plus 500000 m, so it must be passed unshortened. There is no mutable state, so
 * calls may come in any order.
 */
#include "foundation/coordinates/Quarvo_GaussKrueger.h"

#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <cmath>

using Real = long double;

// ---- Projection on the Bessel ellipsoid ------------------------------------------------

namespace {

// The public functions of this part take and return degrees, while the series work in radians;
// every crossing between the two goes through this factor.
constexpr Real kRho = 57.29577951308215L;  // degrees per radian

// The only ellipsoid these routines ever select.
struct TGKEllipsoid {
    Real A;        // semi-major axis
    Real F;        // flattening
    Real E2;       // first eccentricity squared
    Real EPrime2;  // second eccentricity squared
    Real B;        // semi-minor axis
    Real N;        // third flattening
};

// Derives all other quantities from the axis and the inverse flattening, so they cannot drift
// apart. The result is initialised by position and must follow the member order of TGKEllipsoid.
constexpr TGKEllipsoid MakeEllipsoid(Real a, Real inverseFlattening)
{
    const Real f = 1 / inverseFlattening;
    const Real e2 = 2 * f - f * f;
    const Real b = a - a * f;
    return {a, f, e2, e2 / (1 - e2), b, (a - b) / (a + b)};
}

constexpr TGKEllipsoid kBessel = MakeEllipsoid(6377397.155L, 299.1528129L);

// Helmert's series of the meridian arc from the equator to Phi (radians).
Real MeridianArc(Real phi)
{
    const Real n = kBessel.N;
    const Real n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
    return kBessel.A / (1 + n) *
           ((1 + n2 / 4 + n4 / 64) * phi - Real(1.5) * (n - n3 / 8) * std::sin(2 * phi) +
            Real(15) / 16 * (n2 - n4 / 4) * std::sin(4 * phi) - Real(35) / 48 * n3 * std::sin(6 * phi) +
            Real(315) / 512 * n4 * std::sin(8 * phi));
}

struct TLatitudeTerms {
    Real N;     // radius of curvature in the prime vertical
    Real T;     // tan phi
    Real Eta2;  // eta squared
    Real C;     // cos phi
};

// Gives the values that both projection directions build their coefficients from. At the equator N
// is the semi-major axis itself, T is 0 and C is 1; towards a pole C goes to 0 and T grows without
// bound.
TLatitudeTerms TermsAt(Real phi)
{
    const Real s = std::sin(phi);
    const Real c = std::cos(phi);
    return {kBessel.A / std::sqrt(1 - kBessel.E2 * s * s), std::tan(phi), kBessel.EPrime2 * c * c, c};
}

// Sum of Coefficients[k-1] * Z^k for k = 1 ... 7.
TComplex ComplexSeries(const Real (&coefficients)[7], const TComplex& z)
{
    TComplex sum = ComplexMake(0, 0);
    // Starting at z rather than 1 means there is no constant term, so a zero argument gives
    // exactly zero.
    TComplex power = z;
    for (Real k : coefficients) {
        sum = ComplexAdd(sum, ComplexScale(power, k));
        power = ComplexMul(power, z);
    }
    return sum;
}

// A longitude (or meridian) brought into range as the projection does it.
Real WrapLongitude(Real lambda)
{
    // Corrects by one turn at most, so it serves inputs from -360 to 720: -3 becomes 357 and 363
    // becomes 3. The value 360 itself stays as it is.
    if (lambda < 0) lambda += 360;
    if (lambda > 360) lambda -= 360;
    return lambda;
}

}  // namespace

void GeographicToGK(double Latitude, double Longitude, double Meridian, double& Easting, double& Northing)
{
    const Real lambda = WrapLongitude(Longitude);
    Real zone, centralMeridian;
    // Must be tested on the value as passed, before any wrapping could change the marker. In
    // automatic mode 10.4 degrees gives 3.47, so zone 3 and meridian 9. Because halves go to the
    // even neighbour, 4.5 (1.5) and 7.5 (2.5) both end in zone 2 with meridian 6.
    if (Meridian == GKAutomaticMeridian) {
        zone = std::nearbyint(lambda / 3);  // halves to the even neighbour
        centralMeridian = 3 * zone;
    } else {
        // The given meridian is used exactly, but the zone number is rounded from it.
        // GKToGeographic takes the meridian back as 3 times the zone, so a round trip holds for
        // multiples of 3.
        centralMeridian = WrapLongitude(Meridian);
        zone = std::nearbyint(centralMeridian / 3);
    }
    const Real falseEasting = zone * 1000000 + 500000;

    const Real phi = Latitude / kRho;
    Real deltaLambda = lambda - centralMeridian;
    // Takes the short way across the zero meridian: longitude 359 with meridian 0 gives 359, which
    // becomes -1. Without this the series would get an argument far outside the range it is meant
    // for.
    if (deltaLambda > 300) deltaLambda -= 360;
    if (deltaLambda < -300) deltaLambda += 360;
    deltaLambda /= kRho;

    const TLatitudeTerms q = TermsAt(phi);
    const Real t = q.T, t2 = t * t, t4 = t2 * t2, t6 = t4 * t2, eta2 = q.Eta2, c = q.C;
    const Real c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c3 * c3, c7 = c6 * c;
    // The signs are chosen for a purely imaginary argument. Even powers of i times the difference
    // are real and add to the northing, odd ones are imaginary and form the easting. For example,
    // i squared is -1, so the negative second coefficient yields a positive northing term.
    const Real a[7] = {
        q.N * c,
        -(q.N / 2) * c2 * t,
        -(q.N / 6) * c3 * (1 - t2 + eta2),
        (q.N / 24) * c4 * t * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2),
        (q.N / 120) * c5 * (5 - 18 * t2 + t4 + (14 - 58 * t2) * eta2),
        -(q.N / 720) * c6 * t * (61 - 58 * t2 + t4 + (270 - 330 * t2) * eta2),
        -(q.N / 5040) * c7 * (61 - 479 * t2 + 179 * t4 - t6),
    };
    const TComplex s = ComplexSeries(a, ComplexMake(0, deltaLambda));
    Northing = double(MeridianArc(phi) + s.Re);
    Easting = double(falseEasting + s.Im);
}

void GKToGeographic(double Northing, double Easting, double& Latitude, double& Longitude)
{
    const Real x = Northing;
    // For an easting of 3412345 the zone is 3, the central meridian 9 degrees and y is -87655, a
    // point west of the meridian.
    const Real zone = std::trunc(Real(Easting) * Real(1e-6));
    const Real centralMeridian = 3 * zone;
    const Real y = Real(Easting) - zone * 1000000 - 500000;

    // One starting latitude and the complex series: no iteration.
    const Real phi0Degrees = x / 111121;
    const Real phi0 = phi0Degrees / kRho;
    const Real deltaX = x - MeridianArc(phi0);

    const TLatitudeTerms q = TermsAt(phi0);
    const Real t = q.T, t2 = t * t, t4 = t2 * t2, t6 = t4 * t2, eta2 = q.Eta2, eta4 = eta2 * eta2, c = q.C;
    const Real n = q.N, n2 = n * n, n3 = n2 * n, n4 = n2 * n2, n5 = n4 * n, n6 = n3 * n3, n7 = n6 * n;
    const Real b[7] = {
        1 / (n * c),
        t / (2 * n2 * c),
        (1 + 2 * t2 + eta2) / (6 * n3 * c),
        (5 + 6 * t2 + eta2 - 4 * eta4) * t / (24 * n4 * c),
        (5 + 28 * t2 + 24 * t4 + (6 + 8 * t2) * eta2) / (120 * n5 * c),
        (61 + 180 * t2 + 120 * t4 + (46 + 48 * t2) * eta2) * t / (720 * n6 * c),
        (61 + 662 * t2 + 1320 * t4 + 720 * t6) / (5040 * n7 * c),
    };
    // The real part of the argument is the rest along the meridian, the imaginary part the
    // distance from it. One evaluation therefore gives both differences at once.
    const TComplex w = ComplexSeries(b, ComplexMake(deltaX, y));
    const Real dq = w.Re;  // difference of isometric latitude
    const Real l = w.Im;   // difference of longitude (radians)

    const Real c2 = c * c, c3 = c2 * c, c4 = c2 * c2;
    // The series delivers a difference of isometric latitude, not of latitude. The factors v1 to
    // v4 convert it by a fourth-degree polynomial in dq, evaluated from the innermost bracket
    // outwards, with the result in radians.
    const Real v1 = (1 + eta2) * c;
    const Real v2 = -Real(0.5) * (1 + 4 * eta2 + 3 * eta4) * c2 * t;
    const Real v3 = -(Real(1) / 6) * (1 - t2 + (5 - 13 * t2) * eta2 + (7 - 27 * t2) * eta4) * c3;
    const Real v4 = (Real(1) / 24) * (5 - t2 + (56 - 40 * t2) * eta2) * c4 * t;
    Latitude = double(phi0Degrees + kRho * (((v4 * dq + v3) * dq + v2) * dq + v1) * dq);

    Real lambda = kRho * l + centralMeridian;
    if (lambda > 360) lambda -= 360;
    if (lambda < 0) lambda += 360;
    Longitude = double(lambda);
}

// Northing comes before easting in the inputs but after it in the outputs, matching
// GeographicToGK, to which the outputs are passed on directly.
void GKToMeridian(double Meridian, double Northing, double Easting, double& NewEasting, double& NewNorthing)
{
    const Real zone = std::trunc(Real(Easting) * Real(1e-6));
    // When the point already lies in the strip asked for, the input is returned unchanged, so no
    // rounding from a trip through the two series creeps in.
    if (Real(Meridian) == 3 * zone) {
        NewEasting = Easting;
        NewNorthing = Northing;
        return;
    }
    double latitude = 0, longitude = 0;
    GKToGeographic(Northing, Easting, latitude, longitude);
    GeographicToGK(latitude, longitude, Meridian, NewEasting, NewNorthing);
}

qint32 CalcTK25SheetNumber(double Northing, double Easting)
{
    double latitude = 0, longitude = 0;
    GKToGeographic(Northing, Easting, latitude, longitude);
    // Far outside any sheet the integer parts would not fit (and a
    // conversion of them to an integer would be undefined).
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 1e6 ||
        std::fabs(longitude) > 1e6)
        return 0;
    // Splits both angles into whole degrees and whole minutes. Columns are 10 minutes wide and
    // count eastwards, 6 to a degree; rows are 6 minutes high and count southwards, 10 to a degree
    // and 100 in the number. Latitude 52.56 and longitude 13.42 give 52, 33, 13 and 25, hence 2 +
    // 78 - 52000 - 500 + 55866 = 3446.
    const double c = std::trunc(latitude);
    const double d = std::trunc((latitude - c) * 60);
    const double e = std::trunc(longitude);
    const double f = std::trunc((longitude - e) * 60);
    // Integer division truncates towards zero, as the sheet formula's div does.
    return qint32(std::trunc(f / 10) + 6 * e - 1000 * c - 100 * std::trunc(d / 6) + 55866);
}

QString TK25SheetNumberStr(double Northing, double Easting)
{
    return IntToStrZeroPad(CalcTK25SheetNumber(Northing, Easting), 4);
}

QString TK25SheetNumberFromGK(double Northing, double Easting)
{
    // The easting limits lie 114070 m west of the central meridian of zone 2 and as far east of
    // that of zone 5, both inclusive. A NaN fails the comparisons and gives the empty string too.
    // Just the total easting is tested, not the distance from the meridian within each zone.
    if (Easting >= 2385930 && Easting <= 5614070 && Northing >= 5207809 && Northing <= 6208935)
        return TK25SheetNumberStr(Northing, Easting);
    return QString();
}

// ---- Datum transformation Krassowsky <-> Bessel -----------------------------------------
// Shares nothing with the projection above: its own constants, as tabulated.

namespace {

struct TDatumEllipsoid {
    Real A;  // semi-major axis (m)
    Real InverseFlattening;
    Real ArcPerSecond;    // metres of meridian arc per arc second of latitude
    Real C1, C2, C3, C4;  // meridian arc series
    Real EPrime;          // second eccentricity
    Real PolarRadius;     // a^2/b
};

constexpr TDatumEllipsoid kDatumKrassowsky{6378245.0L,         298.3L,           30.8707947452L,
                                           16036.4802218L,     -16.8280532821L,  0.0219719037597L,
                                           -3.05617251645e-5L, 0.0820885218206L, 6399698.90178L};
constexpr TDatumEllipsoid kDatumBessel{6377397.155L,       299.15281285L,    30.8668387788L,
                                       15988.638485L,      -16.72994049L,    0.0217814440327L,
                                       -3.02118574051e-5L, 0.0819708411452L, 6398786.84807L};

constexpr Real kRhoSeconds = 206264.8062471L;            // arc seconds per radian
constexpr Real kSecondToRadian = 4.848136811095274e-6L;  // its reciprocal, for the conversions
constexpr Real kReferenceLatitude = 188575;              // 52 deg 22' 55"
constexpr Real kReferenceLongitude = 47042;              // 13 deg 04' 02"
// The first three are in arc seconds, since their factors in step 5 are divided by kRhoSeconds;
// the fourth enters undivided and is 0, so its column adds nothing. The values apply towards
// Bessel and are negated for the other direction.
constexpr Real kParametersToBessel[4] = {-2.1L, 3.65L, -0.4L, 0};

// The footpoint iteration converges in a few steps on any finite metre
// value; the cap only keeps a pathological value from looping.
constexpr int kFootpointMaxIterations = 50;

// Meridian arc at a latitude given in radians.
Real DatumMeridianArc(const TDatumEllipsoid& e, Real phi)
{
    return e.ArcPerSecond * (phi / kSecondToRadian) - e.C1 * std::sin(2 * phi) - e.C2 * std::sin(4 * phi) -
           e.C3 * std::sin(6 * phi) - e.C4 * std::sin(8 * phi);
}

struct TSeriesTerms {
    Real Cos, T, Eta2, V2, N;
};

TSeriesTerms SeriesTermsAt(const TDatumEllipsoid& e, Real phi)
{
    const Real c = std::cos(phi);
    const Real eta2 = (e.EPrime * c) * (e.EPrime * c);
    const Real v2 = 1 + eta2;
    return {c, std::tan(phi), eta2, v2, e.PolarRadius / std::sqrt(v2)};
}

// Sums of k[i] * l^i / i! over the odd and the even i = 1 ... 8.
void SeriesSums(Real l, const Real (&k)[8], Real& odd, Real& even)
{
    odd = even = 0;
    Real term = 1;
    for (int i = 1; i <= 8; ++i) {
        term = term * l / i;
        (i % 2 ? odd : even) += k[i - 1] * term;
    }
}

Real StripCentralMeridianSeconds(Real zone, bool threeDegrees)
{
    // In three-degree strips zone 5 gives 54000 seconds, which is 15 degrees; in six-degree strips
    // zone 3 gives 64800 - 10800 = 54000, the same meridian.
    return threeDegrees ? zone * 10800 : zone * 21600 - 10800;
}

}  // namespace

bool GKDatumTransform(bool ToKrassowsky, int SourceStripWidth, int DestinationStripWidth, double Northing,
                      double Easting, double& ResultNorthing, double& ResultEasting)
{
    // Set before the first check, so that every early return leaves both results marked invalid.
    ResultNorthing = ResultEasting = InvalidValue;
    if (!std::isfinite(Northing) || !std::isfinite(Easting)) return false;

    const TDatumEllipsoid& src = ToKrassowsky ? kDatumBessel : kDatumKrassowsky;
    const TDatumEllipsoid& dst = ToKrassowsky ? kDatumKrassowsky : kDatumBessel;
    const Real sign = ToKrassowsky ? -1 : 1;
    // Any width other than 3 is treated as a six-degree strip; no value is rejected.
    const bool srcThree = SourceStripWidth == 3;
    const bool dstThree = DestinationStripWidth == 3;

    const Real fS = 1 / src.InverseFlattening, fD = 1 / dst.InverseFlattening;
    const Real e2D = 2 * fD - fD * fD;
    const Real aM = (src.A + dst.A) / 2, fM = (fS + fD) / 2, e2M = 2 * fM - fM * fM;
    // Destination minus source, so the signs turn with the direction: dA is -847.845 m towards
    // Bessel and +847.845 m towards Krassowsky. The shift formulas below need no separate sign for
    // this.
    const Real dA = dst.A - src.A, dF = fD - fS;

    // Quantities at the reference point.
    const Real phi0 = kReferenceLatitude * kSecondToRadian;
    const Real lambda0 = kReferenceLongitude * kSecondToRadian;
    const Real sinPhi0 = std::sin(phi0), cosPhi0 = std::cos(phi0);
    const Real w2D0 = 1 - e2D * sinPhi0 * sinPhi0;
    const Real nD0 = dst.A / std::sqrt(w2D0);
    const Real w2M0 = 1 - e2M * sinPhi0 * sinPhi0;
    const Real nM0 = aM / std::sqrt(w2M0);
    const Real rM0 = nM0 / w2M0;
    const Real k = (1 - fM) * dF * rM0 * sinPhi0 * sinPhi0 + nM0 * dA / aM;
    // These two are the values that the matching terms of step 4 take at the reference point.
    // Subtracting them makes the change of ellipsoid vanish there.
    const Real q0 = nM0 * sinPhi0;
    const Real q1 = (nM0 + rM0) * sinPhi0;
    const Real g = ((1 - e2D) / w2D0) * ((1 - e2D) / w2D0);

    // 1. Source strip.
    const Real x = Northing;
    const Real zone = std::trunc(Real(Easting) / 1000000);
    const Real y = Real(Easting) - zone * 1000000 - 500000;
    const Real centralSeconds = StripCentralMeridianSeconds(zone, srcThree);

    // 2. Footpoint latitude (arc seconds).
    Real phiSeconds = 180000;
    bool converged = false;
    for (int i = 0; i < kFootpointMaxIterations && !converged; ++i) {
        const Real p = phiSeconds * kSecondToRadian;
        const Real next = (x + src.C1 * std::sin(2 * p) + src.C2 * std::sin(4 * p) +
                           src.C3 * std::sin(6 * p) + src.C4 * std::sin(8 * p)) /
                          src.ArcPerSecond;
        // A millionth of an arc second is about 0.03 mm on the ground. A NaN never satisfies the
        // comparison, so it runs into the cap and is reported as not converged.
        converged = std::fabs(next - phiSeconds) < Real(1e-6);
        phiSeconds = next;
    }
    if (!converged || !std::isfinite(phiSeconds)) return false;
    const Real phiF = phiSeconds * kSecondToRadian;

    // 3. Geographic coordinates on the source ellipsoid.
    Real phi, lambda;
    {
        const TSeriesTerms s = SeriesTermsAt(src, phiF);
        const Real t2 = s.T * s.T, t4 = t2 * t2, t6 = t4 * t2, e = s.Eta2, e4 = e * e;
        const Real coefficients[8] = {
            1,
            -s.V2,
            -s.V2 - 2 * t2,
            5 + 3 * t2 + 6 * e - 6 * t2 * e - 3 * e4 - 9 * t2 * e4,
            5 + 28 * t2 + 24 * t4 + 6 * e + 8 * t2 * e,
            -(61 + 90 * t2 + 45 * t4 + 107 * e - 162 * t2 * e - 45 * t4 * e),
            -(61 + 662 * t2 + 1320 * t4 + 720 * t6),
            1385 + 3633 * t2 + 4095 * t4 + 1575 * t6,
        };
        Real odd, even;
        // The even sum moves the latitude from the footpoint, the odd sum gives the longitude
        // difference. On the central meridian y is 0, both sums vanish and the footpoint is the
        // result.
        SeriesSums(y / s.N, coefficients, odd, even);
        phi = phiF + s.T * even;
        lambda = centralSeconds / kRhoSeconds + odd / s.Cos;
    }

    // 4. Change of ellipsoid about the reference point.
    Real phi1, lambda1;
    {
        const Real dLambda = lambda - lambda0;
        const Real sinPhi = std::sin(phi), cosPhi = std::cos(phi);
        const Real w2M = 1 - e2M * sinPhi * sinPhi;
        const Real nM = aM / std::sqrt(w2M);
        const Real mM = nM * (1 - e2M) / w2M;
        const Real u = (sinPhi0 * cosPhi - cosPhi0 * sinPhi * std::cos(dLambda)) * k;
        const Real b =
            (nM * sinPhi - q0) * e2M * dA / aM + ((mM / (1 - e2M) + nM) * sinPhi - q1) * (1 - fM) * dF;
        // At the reference point both b and u are 0 and sin(dLambda) is 0, so latitude and
        // longitude stay as they were; the shift grows with the distance from there.
        phi1 = phi + (cosPhi * b + u) / mM;
        lambda1 = lambda - (cosPhi0 / cosPhi) * std::sin(dLambda) * k / nM;
    }

    // 5. Correction by the four transformation parameters on the destination.
    Real phi2, lambda2;
    {
        const Real dLambda = lambda1 - lambda0;
        const Real sinL = std::sin(dLambda), cosL = std::cos(dLambda);
        const Real sinPhi = std::sin(phi1), cosPhi = std::cos(phi1), t = std::tan(phi1);
        const Real w2 = 1 - e2D * sinPhi * sinPhi;
        const Real n = dst.A / std::sqrt(w2);
        const Real m = n * (1 - e2D) / w2;
        const Real gg = n * w2 / (kRhoSeconds * m * (1 - e2D));
        const Real row1[4] = {
            -cosPhi0 * sinL * gg,
            cosL * gg * g,
            -sinPhi0 * sinL * gg,
            (nD0 * cosPhi0 * sinPhi * cosL - nD0 * (1 - e2D) * sinPhi0 * cosPhi - n * e2D * sinPhi * cosPhi) /
                m,
        };
        const Real row2[4] = {
            (t * cosPhi0 * cosL - sinPhi0) / kRhoSeconds,
            t * sinL * g / kRhoSeconds,
            (t * sinPhi0 * cosL + cosPhi0) / kRhoSeconds,
            nD0 * cosPhi0 * sinL / (n * cosPhi),
        };
        // Both rows are computed from the uncorrected phi1 and lambda1, and the corrections are
        // added up afterwards. At the reference point, towards Bessel, this comes to +3.65 seconds
        // in latitude and -0.4 / cos(phi0), about -0.66 seconds, in longitude.
        phi2 = phi1;
        lambda2 = lambda1;
        for (int j = 0; j < 4; ++j) {
            phi2 += sign * kParametersToBessel[j] * row1[j];
            lambda2 += sign * kParametersToBessel[j] * row2[j];
        }
    }

    // 6. Destination strip from the longitude.
    const Real lambdaSeconds = lambda2 / kSecondToRadian;
    // Three-degree strips take the nearest meridian, six-degree strips the one they lie in. A
    // longitude of 13.4 degrees is 48240 seconds: 53640 / 10800 gives zone 4 (12 degrees), 69840 /
    // 21600 gives zone 3 (15 degrees). The zone comes from the shifted longitude, so a point near
    // an edge can change strips.
    const Real zoneD =
        dstThree ? std::trunc((lambdaSeconds + 5400) / 10800) : std::trunc((lambdaSeconds + 21600) / 21600);
    const Real centralD = StripCentralMeridianSeconds(zoneD, dstThree);

    // 7. Gauss-Krueger on the destination ellipsoid.
    const TSeriesTerms s = SeriesTermsAt(dst, phi2);
    const Real t2 = s.T * s.T, t4 = t2 * t2, t6 = t4 * t2, e = s.Eta2, e4 = e * e;
    const Real coefficients[8] = {
        1,
        1,
        s.V2 - t2,
        5 - t2 + 9 * e + 4 * e4,
        5 - 18 * t2 + t4 + 14 * e - 58 * t2 * e,
        61 - 58 * t2 + t4 + 270 * e - 330 * t2 * e,
        61 - 479 * t2 + 179 * t4 - t6,
        1385 - 3111 * t2 + 543 * t4 - t6,
    };
    Real odd, even;
    // The cosine is already part of the argument here, so the coefficients hold no powers of it,
    // unlike those in GeographicToGK.
    SeriesSums((lambdaSeconds - centralD) * s.Cos / kRhoSeconds, coefficients, odd, even);

    // 8.
    const Real northing = DatumMeridianArc(dst, phi2) + s.N * s.T * even;
    const Real easting = s.N * odd + 500000 + zoneD * 1000000;
    // Checked before either result is written, so a caller gets both coordinates or neither.
    if (!std::isfinite(northing) || !std::isfinite(easting)) return false;
    ResultNorthing = double(northing);
    ResultEasting = double(easting);
    return true;
}
