/*
 * Computes the distributions from two cores, the regularised incomplete beta function (Student's t
 * and Fisher's F) and the incomplete gamma function (chi-square); the normal distribution uses
 * erfc and a rational approximation instead. The quantiles of t, F and chi-square have no closed
 * form here: they bracket the answer by doubling an upper bound and then close in with Brent's
 * method, working on the smaller tail. Invalid degrees of freedom or probabilities become NaN, and
 * the root search passes a NaN on. Nothing is stored between calls.
 */
#include "graphics/charts/numeric/Quarvo_Distributions.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kDistNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDistEps = std::numeric_limits<double>::epsilon();
// Stands in for a denominator that has become practically zero in the continued fractions. Its
// reciprocal, 1e300, is still a finite double.
constexpr double kDistTiny = 1e-300;

// The continued fraction of I_x(a, b) by the modified Lentz method; it
// converges quickly for x < (a + 1) / (a + b + 2).
double BetaContinuedFraction(double A, double B, double X)
{
    const double qab = A + B;
    const double qap = A + 1;
    const double qam = A - 1;
    double c = 1;
    double d = 1 - qab * X / qap;
    if (std::fabs(d) < kDistTiny) d = kDistTiny;
    d = 1 / d;
    double h = d;
    // Each pass applies two coefficients, the even one and then the odd one. Convergence is judged
    // by the factor of the second: once it is 1 within the machine precision, further passes would
    // not change h.
    for (int m = 1; m <= 10000; ++m) {
        const int m2 = 2 * m;
        double aa = m * (B - m) * X / ((qam + m2) * (A + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kDistTiny) d = kDistTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kDistTiny) c = kDistTiny;
        d = 1 / d;
        h *= d * c;
        aa = -(A + m) * (qab + m) * X / ((A + m2) * (qap + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kDistTiny) d = kDistTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kDistTiny) c = kDistTiny;
        d = 1 / d;
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) < kDistEps) break;
    }
    return h;
}

// ln of x^a (1 - x)^b / B(a, b).
double BetaFrontLog(double A, double B, double X)
{
    // Worked in logarithms because the gamma function itself overflows a double above about 171.
    // log1p keeps a tiny X, where 1 - X would round to 1 and lose it.
    return std::lgamma(A + B) - std::lgamma(A) - std::lgamma(B) + A * std::log(X) + B * std::log1p(-X);
}

// Brent's method on an increasing function with F(Lo) <= 0 <= F(Hi).
double FindRoot(const std::function<double(double)>& F, double Lo, double Hi)
{
    double a = Lo, b = Hi, fa = F(a), fb = F(b);
    if (std::isnan(fa) || std::isnan(fb)) return kDistNaN;
    if (fa == 0) return a;
    if (fb == 0) return b;
    double c = a, fc = fa, d = b - a, e = d;
    for (int iter = 0; iter < 500; ++iter) {
        // The root must stay between b and c. When both have the same sign, c goes back to a, the
        // previous estimate, which lies on the other side.
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        // Swaps so that b is the end with the smaller function value, the best estimate so far and
        // the one returned.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // Relative to b, about the spacing of doubles there; the added constant keeps it above
        // zero when b is 0.
        const double tol = 2 * kDistEps * std::fabs(b) + 1e-300;
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol || fb == 0) return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double p, q, r;
            const double s = fb / fa;
            // With only two distinct points the step is a secant; with three it is inverse
            // quadratic interpolation.
            if (a == c) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                q = fa / fc;
                r = fb / fc;
                p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
                q = (q - 1) * (r - 1) * (s - 1);
            }
            if (p > 0) q = -q;
            p = std::fabs(p);
            // The interpolated step is taken only if it stays within three quarters of the way
            // from b to c and is less than half the step before last. Otherwise the interval is
            // halved, which guarantees progress.
            if (2 * p < std::min(3 * xm * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        // Moves by at least the tolerance, towards c, so that b cannot stand still on the same
        // double.
        b += std::fabs(d) > tol ? d : (xm > 0 ? tol : -tol);
        fb = F(b);
        if (std::isnan(fb)) return kDistNaN;
    }
    return b;
}

// The x >= 0 where the decreasing upper tail reaches Q (0 < Q <= 0.5 or
// any Q in (0, 1) for a tail that starts at 1).
double InvertUpperTail(const std::function<double(double)>& Upper, double Q)
{
    double hi = 1;
    int guard = 0;
    // For t with 1 degree of freedom and Q = 0.05 the tail is 0.078 at 4 and 0.040 at 8, so hi
    // ends at 8. A NaN tail makes the comparison false and leaves the loop; FindRoot then returns
    // the NaN.
    while (Upper(hi) > Q) {
        hi *= 2;
        if (++guard > 2000 || !std::isfinite(hi)) return kDistNaN;
    }
    // Written as Q - Upper because FindRoot needs a rising function; at 0 the tail is still at
    // least Q.
    return FindRoot([&](double x) { return Q - Upper(x); }, 0, hi);
}

// The counterpart for a CDF that starts at 0 for x = 0. It serves probabilities up to 0.5, where
// the CDF is the smaller tail.
double InvertCdf(const std::function<double(double)>& Cdf, double P)
{
    double hi = 1;
    int guard = 0;
    while (Cdf(hi) < P) {
        hi *= 2;
        if (++guard > 2000 || !std::isfinite(hi)) return kDistNaN;
    }
    return FindRoot([&](double x) { return Cdf(x) - P; }, 0, hi);
}

bool ValidProbability(double P)
{
    // NaN fails both comparisons and is refused as well.
    return P > 0 && P < 1;
}
bool ValidDof(double Nu)
{
    // Fractions such as 7.5 are allowed; zero, negative, infinite and NaN values are not.
    return Nu > 0 && std::isfinite(Nu);
}

}  // namespace

double IncompleteBetaRegularized(double A, double B, double X)
{
    // !(A > 0) instead of A <= 0 also catches a NaN parameter.
    if (!(A > 0) || !(B > 0) || std::isnan(X) || X < 0 || X > 1) return kDistNaN;
    if (X == 0) return 0;
    if (X == 1) return 1;
    // Picks the side where the continued fraction converges quickly, using I_x(a, b) = 1 -
    // I_(1-x)(b, a). For A = 4.5, B = 0.5 the switch lies at 5.5 / 7 = 0.786, so X = 0.9 takes the
    // mirrored form below.
    if (X < (A + 1) / (A + B + 2))
        return std::exp(BetaFrontLog(A, B, X)) * BetaContinuedFraction(A, B, X) / A;
    return 1 - std::exp(BetaFrontLog(B, A, 1 - X)) * BetaContinuedFraction(B, A, 1 - X) / B;
}

double IncompleteGammaLowerRegularized(double A, double X)
{
    if (!(A > 0) || std::isnan(X) || X < 0) return kDistNaN;
    if (X == 0) return 0;
    if (std::isinf(X)) return 1;
    // The two gamma functions call each other, but the shared limit A + 1 sends each X to exactly
    // one of the calculations, so the calls cannot go round in circles.
    if (X >= A + 1) return 1 - IncompleteGammaUpperRegularized(A, X);
    // Below the limit every factor X / ap is less than 1 and the terms shrink. For A = 1, X = 1
    // they are 1 + 1/2 + 1/6 + ..., which is e - 1; times exp(-1) this gives 0.632.
    double ap = A, sum = 1 / A, del = sum;
    for (int n = 0; n < 100000; ++n) {
        ap += 1;
        del *= X / ap;
        sum += del;
        if (std::fabs(del) < std::fabs(sum) * kDistEps) break;
    }
    return sum * std::exp(-X + A * std::log(X) - std::lgamma(A));
}

double IncompleteGammaUpperRegularized(double A, double X)
{
    if (!(A > 0) || std::isnan(X) || X < 0) return kDistNaN;
    if (X == 0) return 1;
    if (std::isinf(X)) return 0;
    if (X < A + 1) return 1 - IncompleteGammaLowerRegularized(A, X);
    // Continued fraction (modified Lentz).
    double b = X + 1 - A, c = 1 / kDistTiny, d = 1 / b, h = d;
    // For a whole-numbered A the coefficient is 0 at i = A, del becomes exactly 1 and the loop
    // ends. With A = 1 that is the first pass: h = 1 / X, and the result is exp(-X).
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - A);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < kDistTiny) d = kDistTiny;
        c = b + an / c;
        if (std::fabs(c) < kDistTiny) c = kDistTiny;
        d = 1 / d;
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) < kDistEps) break;
    }
    return std::exp(-X + A * std::log(X) - std::lgamma(A)) * h;
}

double NormalCdf(double X)
{
    // erfc gives a far lower tail directly, without subtracting two numbers close to 1.
    return 0.5 * std::erfc(-X / std::sqrt(2.0));
}

double NormalQuantile(double P)
{
    if (!ValidProbability(P)) return kDistNaN;
    const double q = P - 0.5;
    // The middle part, P from 0.075 to 0.925. 0.180625 is 0.425 squared, so r is 0 at its edges
    // and largest at P = 0.5.
    if (std::fabs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q *
               (((((((r * 2509.0809287301226727 + 33430.575583588128105) * r + 67265.770927008700853) * r +
                    45921.953931549871457) *
                       r +
                   13731.693765509461125) *
                      r +
                  1971.5909503065514427) *
                     r +
                 133.14166789178437745) *
                    r +
                3.387132872796366608) /
               (((((((r * 5226.495278852545925 + 28729.085735721942674) * r + 39307.89580009271061) * r +
                    21213.794301586595867) *
                       r +
                   5394.1960214247511077) *
                      r +
                  687.1870074920579083) *
                     r +
                 42.313330701600911252) *
                    r +
                1.0);
    }
    // Outside the middle the smaller tail counts: P = 0.975 gives 0.025 and then r = 1.92. The
    // second formula takes over above r = 5, a tail below exp(-25).
    double r = q < 0 ? P : 1 - P;
    r = std::sqrt(-std::log(r));
    double val;
    if (r <= 5) {
        r -= 1.6;
        val =
            (((((((r * 7.7454501427834140764e-4 + 0.0227238449892691845833) * r + 0.24178072517745061177) *
                     r +
                 1.27045825245236838258) *
                    r +
                3.64784832476320460504) *
                   r +
               5.7694972214606914055) *
                  r +
              4.6303378461565452959) *
                 r +
             1.42343711074968357734) /
            (((((((r * 1.05075007164441684324e-9 + 5.475938084995344946e-4) * r + 0.0151986665636164571966) *
                     r +
                 0.14810397642748007459) *
                    r +
                0.68976733498510000455) *
                   r +
               1.6763848301838038494) *
                  r +
              2.05319162663775882187) *
                 r +
             1.0);
    } else {
        r -= 5;
        val = (((((((r * 2.01033439929228813265e-7 + 2.71155556874348757815e-5) * r +
                    0.0012426609473880784386) *
                       r +
                   0.026532189526576123093) *
                      r +
                  0.29656057182850489123) *
                     r +
                 1.7848265399172913358) *
                    r +
                5.4637849111641143699) *
                   r +
               6.6579046435011037772) /
              (((((((r * 2.04426310338993978564e-15 + 1.4215117583164458887e-7) * r +
                    1.8463183175100546818e-5) *
                       r +
                   7.868691311456132591e-4) *
                      r +
                  0.0148753612908506148525) *
                     r +
                 0.13692988092273580531) *
                    r +
                0.59983220655588793769) *
                   r +
               1.0);
    }
    return q < 0 ? -val : val;
}

double StudentTUpperTail(double Nu, double T)
{
    if (!ValidDof(Nu) || std::isnan(T)) return kDistNaN;
    if (std::isinf(T)) return T > 0 ? 0 : 1;
    // The beta function covers both tails together, hence the half. For Nu = 1, T = 1 the argument
    // is 0.5 and the half is 0.25; for T = -1 the result is 0.75.
    const double half = 0.5 * IncompleteBetaRegularized(0.5 * Nu, 0.5, Nu / (Nu + T * T));
    return T > 0 ? half : 1 - half;
}

double StudentTCdf(double Nu, double T)
{
    // By symmetry the CDF at T is the upper tail at -T, so a small lower tail is not found by
    // subtraction either.
    return StudentTUpperTail(Nu, -T);
}

double StudentTQuantile(double Nu, double P)
{
    if (!ValidDof(Nu) || !ValidProbability(P)) return kDistNaN;
    if (P == 0.5) return 0;
    // Searches the positive side for the smaller tail and restores the sign afterwards: for Nu =
    // 9, P = 0.05 gives -1.833 and P = 0.95 gives 1.833.
    const double q = P < 0.5 ? P : 1 - P;
    const double t = InvertUpperTail([Nu](double x) { return StudentTUpperTail(Nu, x); }, q);
    return P < 0.5 ? -t : t;
}

double FisherFCdf(double Nu1, double Nu2, double F)
{
    if (!ValidDof(Nu1) || !ValidDof(Nu2) || std::isnan(F)) return kDistNaN;
    if (F <= 0) return 0;
    // Answered here because the quotient below would be infinity over infinity, a NaN.
    if (std::isinf(F)) return 1;
    return IncompleteBetaRegularized(0.5 * Nu1, 0.5 * Nu2, Nu1 * F / (Nu1 * F + Nu2));
}

double FisherFUpperTail(double Nu1, double Nu2, double F)
{
    if (!ValidDof(Nu1) || !ValidDof(Nu2) || std::isnan(F)) return kDistNaN;
    if (F <= 0) return 1;
    if (std::isinf(F)) return 0;
    // The CDF with the parameters swapped and the complementary argument. For (2, 2) and F = 4 the
    // argument is 2 / 10, so the tail is 0.2 where the CDF is 0.8.
    return IncompleteBetaRegularized(0.5 * Nu2, 0.5 * Nu1, Nu2 / (Nu2 + Nu1 * F));
}

double FisherFQuantile(double Nu1, double Nu2, double P)
{
    if (!ValidDof(Nu1) || !ValidDof(Nu2) || !ValidProbability(P)) return kDistNaN;
    // Solves on the CDF up to 0.5 and on the upper tail above it, so that a P near 1 is matched by
    // its small remainder.
    if (P <= 0.5) return InvertCdf([=](double x) { return FisherFCdf(Nu1, Nu2, x); }, P);
    return InvertUpperTail([=](double x) { return FisherFUpperTail(Nu1, Nu2, x); }, 1 - P);
}

double ChiSquareCdf(double Nu, double X)
{
    if (!ValidDof(Nu) || std::isnan(X)) return kDistNaN;
    if (X <= 0) return 0;
    // Chi-square is the gamma distribution with both arguments halved; with Nu = 2 this is 1 -
    // exp(-X / 2).
    return IncompleteGammaLowerRegularized(0.5 * Nu, 0.5 * X);
}

double ChiSquareUpperTail(double Nu, double X)
{
    if (!ValidDof(Nu) || std::isnan(X)) return kDistNaN;
    if (X <= 0) return 1;
    return IncompleteGammaUpperRegularized(0.5 * Nu, 0.5 * X);
}

double ChiSquareQuantile(double Nu, double P)
{
    if (!ValidDof(Nu) || !ValidProbability(P)) return kDistNaN;
    if (P <= 0.5) return InvertCdf([=](double x) { return ChiSquareCdf(Nu, x); }, P);
    // For Nu = 2, P = 0.95 the tail is exp(-x / 2): 0.135 at 4 and 0.018 at 8, so the search runs
    // from 0 to 8 and ends at 5.99.
    return InvertUpperTail([=](double x) { return ChiSquareUpperTail(Nu, x); }, 1 - P);
}
