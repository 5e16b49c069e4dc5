/*
 * Copies the source to doubles, computes a tangent for every point and only then samples the
 * segments into the target. A segment needs the tangents at both its ends, so the tangent pass
 * must finish first. Neighbouring segments share the tangent at their joint.
 */
#include "core/Quarvo_BezierSmoothing.h"

#include <cmath>
#include <vector>

namespace {

struct TVec {
    double X = 0, Y = 0;
};

TVec operator-(TVec A, TVec B)
{
    return {A.X - B.X, A.Y - B.Y};
}

TVec Normalised(TVec V)
{
    const double len = std::hypot(V.X, V.Y);
    // A zero vector skips the division, which would give NaN, and so adds nothing to a tangent.
    if (len > 0) return {V.X / len, V.Y / len};
    return V;
}

// The sampled coordinates are rounded half to even, as the stored curves
// of older files were.
qint32 RoundEven(double V)
{
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return qint32(std::nearbyint(V));
}

}  // namespace

void SmoothPolyPointsBezier(const IQuarvoPolyPointList& Source, IQuarvoPolyPointList& Target,
                            int SegmentSteps, int TensionPercent)
{
    const int n = Source.PolyPointCount();
    if (n < 2) return;
    std::vector<TVec> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const QPoint q = Source.PolyPointXY(i);
        p[size_t(i)] = {double(q.x()), double(q.y())};
    }
    // Beyond the ends the neighbours are mirrored through the end point;
    // where no mirror exists (two-point lists) the origin stands in.
    auto neighbour = [&](int i) -> TVec {
        if (i >= 0 && i < n) return p[size_t(i)];
        if (i >= n) {
            // Index m lies as far inside the end as i lies outside: with n = 5, i = 6 gives m = 2.
            const int m = 2 * n - i - 2;
            if (m >= 0 && m < n)
                return {2 * p[size_t(n - 1)].X - p[size_t(m)].X, 2 * p[size_t(n - 1)].Y - p[size_t(m)].Y};
            return {};
        }
        const int m = -i;
        if (m < n) return {2 * p[0].X - p[size_t(m)].X, 2 * p[0].Y - p[size_t(m)].Y};
        return {};
    };
    std::vector<TVec> tangent(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TVec u = Normalised(neighbour(i + 1) - neighbour(i - 1));
        const TVec v = Normalised(neighbour(i + 2) - neighbour(i - 2));
        // The nearest neighbours weigh 0.7 and the second ones 0.3, so near points dominate the
        // direction.
        tangent[size_t(i)] = {0.7 * u.X + 0.3 * v.X, 0.7 * u.Y + 0.3 * v.Y};
    }
    const int steps = SegmentSteps == 0 ? 1 : SegmentSteps;
    const double t = TensionPercent / 100.0;
    Target.AppendPolyPoint(qint32(p[0].X), qint32(p[0].Y));
    for (int k = 0; k + 1 < n; ++k) {
        const TVec p0 = p[size_t(k)];
        const TVec p3 = p[size_t(k + 1)];
        // Coincident points give d = 0, so control points and samples all fall on p0 and the
        // duplicate check drops them.
        const double d = std::hypot(p3.X - p0.X, p3.Y - p0.Y);
        const double reach = 0.5 * d * t;
        const TVec c1{p0.X + reach * tangent[size_t(k)].X, p0.Y + reach * tangent[size_t(k)].Y};
        const TVec c2{p3.X - reach * tangent[size_t(k + 1)].X, p3.Y - reach * tangent[size_t(k + 1)].Y};
        // The expanded polynomial, so that samples round exactly as stored
        // curves of older files did.
        const TVec a1{3 * c1.X - 3 * p0.X, 3 * c1.Y - 3 * p0.Y};
        const TVec a2{3 * p0.X - 6 * c1.X + 3 * c2.X, 3 * p0.Y - 6 * c1.Y + 3 * c2.Y};
        const TVec a3{p3.X - p0.X + 3 * c1.X - 3 * c2.X, p3.Y - p0.Y + 3 * c1.Y - 3 * c2.Y};
        for (int r = 1; r < steps; ++r) {
            const double u = double(r) / steps;
            const double x = p0.X + u * a1.X + u * u * a2.X + u * u * u * a3.X;
            const double y = p0.Y + u * a1.Y + u * u * a2.Y + u * u * u * a3.Y;
            Target.AppendPolyPointCheckPrevDuplicate(RoundEven(x), RoundEven(y));
        }
        // The end is taken from the source, not from the polynomial at u = 1, so rounding cannot
        // move it.
        Target.AppendPolyPointCheckPrevDuplicate(qint32(p3.X), qint32(p3.Y));
    }
}
