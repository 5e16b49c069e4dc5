// The number rules of the log pictures and everything computed from them, in
// one place so that each computation names the rule it follows: rounding,
// the four ways depths and values are compared, and the sentinel depths.
#pragma once

#include <algorithm>
#include <cmath>

// The depth beyond every real depth: an open end of a range, or the start
// of a search for a minimum (negated for a maximum).
inline constexpr double QuarvoMaxDepth = 1.7e38;

// Nearest integer, halves to even (2.5 gives 2, 3.5 gives 4): shares and
// positions computed twice from the same data never drift by a rounding
// direction. std::round and qRound round halves away from zero.
inline double RoundHalfEven(double AValue)
{
    return std::nearbyint(AValue);
}

// Exact three-way comparison, as the picture lists sort: no tolerance, so
// two pictures at the same depth keep their insertion order.
inline int CompareExact(double A, double B)
{
    if (A < B) return -1;
    return A > B ? 1 : 0;
}

// Plain comparison, for stacking, master series and gap cutting: the
// comparison operators, named apart from CompareExact because those callers
// compare values that were computed, not read.
inline int ComparePlain(double A, double B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// Tolerant comparison: equal when the difference is no more than the larger
// of 1e-12 and 1e-12 times the smaller magnitude; only unequal numbers are
// ordered.
inline int CompareTolerant(double A, double B)
{
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
    if (std::fabs(A - B) <= tolerance) return 0;
    return A < B ? -1 : 1;
}

// The same rule in extended precision with 1e-16, for interval
// intersections whose ends come from sums of many depths.
inline int CompareTolerantExtended(long double A, long double B)
{
    const long double tolerance = std::max(1e-16L, 1e-16L * std::min(std::fabs(A), std::fabs(B)));
    if (std::fabs(A - B) <= tolerance) return 0;
    return A < B ? -1 : 1;
}
