// The curves of a point list: splines and Bezier chains split at corners,
// their extent and regions, values read off a curve, the insert position of
// a new node and the ungenerate text.
#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_PolyPoints.h"

#include <QLoggingCategory>
#include <QPolygon>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace {

// Curve coordinates round half to even, as the curves of older files did.
qint32 RoundEven(double V)
{
    // The negated comparison also catches NaN, which ends at the maximum because NaN < 0 is false.
    // Converting such values to qint32 directly would be undefined. In the default rounding mode
    // 2.5 gives 2 and 3.5 gives 4.
    if (!(std::abs(V) < 2147483647.0))
        return V < 0 ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
    return qint32(std::nearbyint(V));
}

// The corner flag survives only with KeepCorner: working copies need it to be split at corners,
// while parts and results are written without it.
void CopyPoint(const TYClass_PolyPoint* P, TYClass_PolyPoints& To, bool KeepCorner)
{
    To.AddPoint(P->X(), P->Y(), P->RX(), P->RY(), KeepCorner && P->Unstetig());
}

// Removes the first Front and the last Back points (as many as there are).
void TrimPoints(TYClass_PolyPoints& Points, qint32 Front, qint32 Back)
{
    // The count is tested on every pass, so asking for more points than the list has empties it
    // instead of reading outside.
    for (qint32 i = 0; i < Back && Points.Count() > 0; ++i)
        Points.AtFree(Points.Count() - 1);
    for (qint32 i = 0; i < Front && Points.Count() > 0; ++i)
        Points.AtFree(0);
}

QPolygon DevicePoints(const TYClass_PolyPoints& P, const TWO_System& World)
{
    QPolygon points;
    points.reserve(P.Count());
    for (int i = 0; i < P.Count(); ++i) {
        const TYClass_PolyPoint* p = P.PointAt(i);
        points << QPoint(World.ConWX(p->X()), World.ConWY(p->Y()));
    }
    return points;
}

// Twice the signed area: a polygon without area has no region, and no
// divisor makes one.
double DoubleArea(const QPolygon& Points)
{
    // The cross products are summed around the outline, the modulo joining the last point to the
    // first. Doubles are used because the products of page coordinates can exceed 32 bits. A
    // rectangle of 10 by 5 gives 100 or -100, depending on its direction.
    double a = 0;
    for (int i = 0; i < Points.size(); ++i) {
        const QPoint p = Points[i];
        const QPoint q = Points[(i + 1) % Points.size()];
        a += double(p.x()) * q.y() - double(q.x()) * p.y();
    }
    return a;
}

// The largest divisor the printer and HTML region retry tries.
constexpr qint32 MaxShadeFactor = 64;

Q_LOGGING_CATEGORY(lcQuarvoPolyRegion, "quarvo.graphics.polygons")

}  // namespace

void TYClass_PolyPoints::DrawExt(TQuarvoDC& DrawDC, const TWO_System& World, TQuarvoPolyCurveType CurveType,
                                 bool Closed, qint32 Quality)
{
    if (CurveType == typdt_linear) {
        Draw(DrawDC, World, Closed);
        return;
    }
    if (CurveType != typdt_spline && CurveType != typdt_bezier) return;
    auto curveOwner = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    // The curve lives in a temporary root object, so the stored points stay untouched and the
    // samples are gone when the method returns.
    TYClass_PolyPoints& curve = *curveOwner;
    if (Spline_NeedPoly(Closed, Quality, curve, CurveType))
        curve.Draw(DrawDC, World, Closed);
    else
        Draw(DrawDC, World, Closed);
}

void TYClass_PolyPoints::CalculateExtentionExt(bool Closed, TQuarvoPolyCurveType CurveType, qint32 Quality,
                                               TIntRect& ExtR)
{
    if (CurveType == typdt_linear) {
        CalculateExtention(ExtR);
        return;
    }
    if (CurveType != typdt_spline && CurveType != typdt_bezier) return;
    auto curveOwner = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    TYClass_PolyPoints& curve = *curveOwner;
    // The false result covers both a list too short to bend and a failed computation; either way
    // the extent of the plain points is taken, which matches what DrawExt draws then.
    if (Spline_NeedPoly(Closed, Quality, curve, CurveType))
        curve.CalculateExtention(ExtR);
    else
        CalculateExtention(ExtR);
}

std::unique_ptr<QRegion> TYClass_PolyPoints::GetDrawRegion(TYL_DestType OutDest, const TWO_System& World,
                                                           qint32& ShadeFactor) const
{
    QPolygon points;
    points.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        points << PointAt(i)->Point();
    return PolygonDrawRegion(points, OutDest, World, ShadeFactor);
}

std::unique_ptr<QRegion> TYClass_PolyPoints::PolygonDrawRegion(const QPolygon& PagePoints,
                                                               TYL_DestType OutDest, const TWO_System& World,
                                                               qint32& ShadeFactor)
{
    const qsizetype n = PagePoints.size();
    if (n == 0) return nullptr;
    // Two points give a region that exists but is empty, no points give null. Both return before
    // ShadeFactor is written, so the caller's value stays.
    if (n == 2) return std::make_unique<QRegion>(QRect());
    if (OutDest != YLDT_Printer && OutDest != YLDT_HTML) {
        // Device points are used undivided here, so the factor is reported as 1.
        ShadeFactor = 1;
        QPolygon device;
        device.reserve(n);
        for (const QPoint& p : PagePoints)
            device << QPoint(World.ConWX(p.x()), World.ConWY(p.y()));
        return std::make_unique<QRegion>(device, Qt::OddEvenFill);
    }
    // The factor starts at 1 and each coordinate may raise it, so the largest one decides. The
    // loop below goes on from there; if the factor is already above MaxShadeFactor, it is not
    // entered and the result is null.
    ShadeFactor = 1;
    bool allEqual = true;
    const QPoint first = PagePoints.front();
    for (const QPoint& p : PagePoints) {
        UpdateShadeFactor(p.x(), ShadeFactor);
        UpdateShadeFactor(p.y(), ShadeFactor);
        if (p != first) allEqual = false;
    }
    if (allEqual) return nullptr;
    // GDI regions failed for some large polygons; a larger divisor helped.
    // The retry is bounded: no divisor beyond MaxShadeFactor is tried.
    for (; ShadeFactor <= MaxShadeFactor || ShadeFactor == 1; ++ShadeFactor) {
        QPolygon points;
        points.reserve(n);
        for (const QPoint& p : PagePoints)
            points << QPoint(p.x() / ShadeFactor, p.y() / ShadeFactor);
        auto region = std::make_unique<QRegion>(points, Qt::OddEvenFill);
        // An empty region is retried only while the divided points still have a signed area.
        // Points that lie on one line return their empty region at once, as a larger divisor would
        // not help. On return ShadeFactor holds the divisor the region was built with, and the
        // caller needs it to scale back.
        if (!region->isEmpty() || DoubleArea(points) == 0) return region;
        if (ShadeFactor >= MaxShadeFactor) break;
    }
    const QRect box = PagePoints.boundingRect();
    qCWarning(lcQuarvoPolyRegion) << "no fill region for the polygon of" << n << "points in" << box.left()
                                  << box.top() << box.right() << box.bottom() << "- drawn without fill";
    return nullptr;
}

std::unique_ptr<QRegion> TYClass_PolyPoints::GetDrawRegionExt(TYL_DestType OutDest, const TWO_System& World,
                                                              TQuarvoPolyCurveType CurveType, qint32 Quality,
                                                              qint32& ShadeFactor)
{
    if (CurveType == typdt_linear) return GetDrawRegion(OutDest, World, ShadeFactor);
    if (CurveType != typdt_spline && CurveType != typdt_bezier) return nullptr;
    auto curveOwner = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    TYClass_PolyPoints& curve = *curveOwner;
    // A region needs a closed outline, so the curve is computed closed whatever the figure itself
    // is.
    if (Spline_NeedPoly(true, Quality, curve, CurveType))
        return curve.GetDrawRegion(OutDest, World, ShadeFactor);
    return GetDrawRegion(OutDest, World, ShadeFactor);
}

void TYClass_PolyPoints::CreatePolyRegion1000()
{
    // The old region goes first, so a list that has shrunk below three points ends with none
    // instead of a stale one. The region is a snapshot: after RX or RY change it must be created
    // again.
    PolyRegion1000.reset();
    if (Count() <= 2) return;
    QPolygon points;
    points.reserve(Count());
    for (int i = 0; i < Count(); ++i) {
        const TYClass_PolyPoint* p = PointAt(i);
        // Three decimals survive: 12.3456 becomes 12346. RoundEven clamps values beyond about 2.1
        // million to the 32-bit limits.
        points << QPoint(RoundEven(p->RX() * 1000), RoundEven(p->RY() * 1000));
    }
    PolyRegion1000 = std::make_unique<QRegion>(points, Qt::OddEvenFill);
}

bool TYClass_PolyPoints::Spline_NeedPoly(bool Closed, qint32 SplineQuality, TYClass_PolyPoints& ResultPoints,
                                         TQuarvoPolyCurveType SplineType)
{
    // Two points have nothing to bend, so callers get false and use the points themselves.
    if (Count() <= 2) return false;
    try {
        auto workOwner = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        TYClass_PolyPoints& work = *workOwner;
        bool smoothClosing = false;
        if (!Closed) {
            for (int i = 0; i < Count(); ++i)
                CopyPoint(PointAt(i), work, true);
        } else if (PointAt(0)->Unstetig()) {
            // A closed figure with a corner at its first point may break there, so the outline is
            // opened at that corner and the first point is repeated at the end.
            for (int i = 0; i < Count(); ++i)
                CopyPoint(PointAt(i), work, true);
            CopyPoint(PointAt(0), work, true);
        } else {
            // Three points from either end run the curve smoothly through
            // the closing point; their segments are cut off again.
            for (int i = Count() - 3; i < Count(); ++i)
                CopyPoint(PointAt(i), work, true);
            for (int i = 0; i < Count(); ++i)
                CopyPoint(PointAt(i), work, true);
            for (int i = 0; i < 3; ++i)
                CopyPoint(PointAt(i), work, true);
            smoothClosing = true;
        }
        // With five points A to E the smoothly closed list is C D E A B C D E A B C. Without
        // corners a spline of quality Q gives 10 * Q + 1 samples; cutting 3 * Q in front and 2 * Q
        // behind leaves 5 * Q + 1, which run from A round to A.
        work.Spline_CalculateParts(smoothClosing, SplineQuality, ResultPoints, SplineType);
        return true;
    } catch (const std::exception&) {
        // Samples written before the failure are thrown away, so the caller never draws half a
        // curve.
        ResultPoints.FreeAll();
        return false;
    }
}

void TYClass_PolyPoints::Spline_CalculateParts(bool CloseRound, qint32 SplineQuality,
                                               TYClass_PolyPoints& ResultPoints,
                                               TQuarvoPolyCurveType SplineType)
{
    // Points are gathered in part until a corner or the end of the list, then the part is written
    // out. With a corner at index 2 of six points the parts are 0 to 2 and 2 to 5.
    auto partOwner = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    TYClass_PolyPoints& part = *partOwner;
    const int last = Count() - 1;
    for (int i = 0; i <= last; ++i) {
        const TYClass_PolyPoint* p = PointAt(i);
        CopyPoint(p, part, false);
        // A corner at the very first point starts the curve, it ends no part.
        if (!(i == last || (p->Unstetig() && i > 0))) continue;
        // Two points are a straight piece and need no curve. Its start is written only when the
        // piece opens the list (i is 1), since otherwise the part before has already written that
        // corner.
        if (part.Count() < 3) {
            if (i == 1) CopyPoint(part.PointAt(0), ResultPoints, false);
            CopyPoint(part.PointAt(part.Count() - 1), ResultPoints, false);
        } else {
            // Trimming counts from both ends of the whole ResultPoints, so it may not run before
            // the last part has been added.
            part.Spline_Calculate(CloseRound && i == last, SplineQuality, ResultPoints, SplineType);
        }
        part.FreeAll();
        // The corner ends one part and also starts the next; without this copy the curve would
        // have a gap after it.
        if (i != last) CopyPoint(p, part, false);
    }
}

void TYClass_PolyPoints::Spline_Calculate(bool CloseRound, qint32 SplineQuality,
                                          TYClass_PolyPoints& ResultPoints, TQuarvoPolyCurveType SplineType)
{
    if (SplineType == typdt_spline) {
        if (SplineQuality <= 0 || !Spline_PrepareMatrix()) return;
        // Each segment gives SplineQuality samples and the last point adds one: four points at
        // quality 10 give 31. Parameter 1 is the first point, so k = 10 gives v = 2, the second
        // point. The last sample takes Count itself so that the curve ends exactly on the last
        // point.
        const int n = (Count() - 1) * SplineQuality + 1;
        for (int k = 0; k < n; ++k) {
            const double v = k == n - 1 ? double(Count()) : 1.0 + double(k) / SplineQuality;
            double x = 0, y = 0;
            // The results need no test: the matrix was just built from this list and v stays
            // within 1 to Count.
            Spline_Point_X(v, x);
            Spline_Point_Y(v, y);
            ResultPoints.AddSimplePoint(RoundEven(x), RoundEven(y));
        }
        // The matrix fits only the coordinates it was built from, so it is not kept after the
        // samples are taken.
        Spline_ReleaseMatrix();
    } else if (SplineType == typdt_bezier) {
        SmoothPolyPointsBezier(*this, ResultPoints, SplineQuality, 50);
    }
    if (CloseRound) TrimPoints(ResultPoints, 3 * SplineQuality, 2 * SplineQuality);
}

bool TYClass_PolyPoints::Spline_PrepareMatrix()
{
    // The old matrix is dropped before anything can fail, and the new one is stored only when
    // complete, so the evaluation meets a finished matrix or none.
    FSplineMatrix.reset();
    const int n = Count();
    if (n < 3) return false;
    auto m = std::make_unique<std::vector<TSpline_MatrixPoint>>(size_t(n));
    auto& r = *m;
    // The right-hand side is six times the second difference at each inner point. The first and
    // last rows keep their zeros, so the curve has no curvature at its ends. For X values 0, 10, 0
    // the inner wx is 6 * (0 + 0 - 20) = -120, and px becomes -120 / 4 = -30.
    for (int i = 1; i <= n - 2; ++i) {
        const TYClass_PolyPoint* a = PointAt(i - 1);
        const TYClass_PolyPoint* b = PointAt(i);
        const TYClass_PolyPoint* c = PointAt(i + 1);
        r[size_t(i)].wx = 6.0 * (double(c->X()) + a->X() - 2.0 * b->X());
        r[size_t(i)].wy = 6.0 * (double(c->Y()) + a->Y() - 2.0 * b->Y());
    }
    // The constant pivot 4 stands for the exact tridiagonal one; stored
    // curves were computed this way, so it stays.
    for (int i = 1; i <= n - 3; ++i) {
        r[size_t(i + 1)].wx -= r[size_t(i)].wx / 4;
        r[size_t(i + 1)].wy -= r[size_t(i)].wy / 4;
    }
    // Back substitution must run downwards, because each row needs the finished px and py of the
    // next; the first step reads the zeros of the last row.
    for (int i = n - 2; i >= 1; --i) {
        r[size_t(i)].px = (r[size_t(i)].wx - r[size_t(i + 1)].px) / 4;
        r[size_t(i)].py = (r[size_t(i)].wy - r[size_t(i + 1)].py) / 4;
    }
    FSplineMatrix = std::move(m);
    return true;
}

namespace {

bool SplineValue(const TYClass_PolyPoints& P, const std::vector<TSpline_MatrixPoint>* M, double V, bool OfX,
                 double& Ergebnis)
{
    // The size comparison notices added or removed points, but not moved ones. After a coordinate
    // changes, Spline_PrepareMatrix must run again before values are read.
    if (!M || int(M->size()) != P.Count() || !std::isfinite(V)) return false;
    // The segment: a grows from 0 while V > a + 2.
    if (V > P.Count() + 1) return false;
    // a and b are the zero-based ends of the segment and t the place between them. V = 2.5 gives a
    // = 1, b = 2 and t = 0.5; V = 2 still belongs to the first segment with t = 1. A V beyond
    // Count puts b past the last index and is refused.
    const double a = V > 2 ? std::ceil(V - 2) : 0;
    const double b = a + 1;
    if (b < 1 || b > P.Count() - 1) return false;
    const int ia = int(a), ib = int(b);
    const double t = V - b;
    auto f = [](double u) { return u * u * u - u; };
    const TSpline_MatrixPoint& ma = (*M)[size_t(ia)];
    const TSpline_MatrixPoint& mb = (*M)[size_t(ib)];
    const double pa = OfX ? ma.px : ma.py;
    const double pb = OfX ? mb.px : mb.py;
    const double xa = OfX ? P.PointAt(ia)->X() : P.PointAt(ia)->Y();
    const double xb = OfX ? P.PointAt(ib)->X() : P.PointAt(ib)->Y();
    // The cubic f is 0 at t = 0 and t = 1, so the curve passes exactly through the points and
    // bends only between them. For X values 0, 10, 0 at V = 1.5 the straight part gives 5 and the
    // cubic adds -0.375 * -30 / 6 = 1.875, together 6.875.
    Ergebnis = (f(t) * pb + f(1 - t) * pa) / 6 + t * xb + (1 - t) * xa;
    return true;
}

bool LineValue(const TYClass_PolyPoints& P, double Tn, bool OfX, double& Ergebnis)
{
    if (!std::isfinite(Tn)) return false;
    // The whole part picks the segment and the rest the place in it: Tn = 2.25 lies between the
    // second and third points, so values 10 and 30 give 15. Tn = Count is refused because no
    // segment starts at the last point.
    const double i = std::trunc(Tn);
    if (i < 1 || i > P.Count() - 1) return false;
    const TYClass_PolyPoint* a = P.PointAt(int(i) - 1);
    const TYClass_PolyPoint* b = P.PointAt(int(i));
    const double va = OfX ? a->X() : a->Y();
    const double vb = OfX ? b->X() : b->Y();
    Ergebnis = (vb - va) * (Tn - i) + va;
    return true;
}

}  // namespace

bool TYClass_PolyPoints::Spline_Point_X(double V, double& Ergebnis) const
{
    return SplineValue(*this, FSplineMatrix.get(), V, true, Ergebnis);
}

bool TYClass_PolyPoints::Spline_Point_Y(double V, double& Ergebnis) const
{
    return SplineValue(*this, FSplineMatrix.get(), V, false, Ergebnis);
}

bool TYClass_PolyPoints::LinePointX(double Tn, double& Ergebnis) const
{
    return LineValue(*this, Tn, true, Ergebnis);
}

bool TYClass_PolyPoints::LinePointY(double Tn, double& Ergebnis) const
{
    return LineValue(*this, Tn, false, Ergebnis);
}

namespace {

// The Bezier value at Tn: along the coordinate Along (X for BezierPointY)
// the target is interpolated between the segment's ends, then the other
// coordinate is read off the samples at that target.
bool BezierValue(const TYClass_PolyPoints& P, double Tn, qint32 Q, bool AlongX, double& Ergebnis)
{
    if (Q <= 0 || !std::isfinite(Tn) || Tn < 1) return false;
    auto bOwner = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    TYClass_PolyPoints& b = *bOwner;
    // The whole curve is sampled anew on each call, so reading many values costs a full smoothing
    // every time.
    SmoothPolyPointsBezier(P, b, Q, 50);
    // With quality 10 and Tn = 2.3 the segment d is 1 and samples 10 to 20 are searched. If they
    // run from 100 to 200, the target is 130. lastIdx stays a double until it has been checked
    // against the count, so a huge Tn cannot overflow an int.
    const double a = Tn - 1;
    const double d = std::trunc(a);
    // The samples up to (d + 1) * Q are read; a curve shortened by skipped
    // duplicates must not be read beyond its end.
    const double lastIdx = (d + 1) * Q;
    if (std::trunc(Tn) * Q > b.Count() || lastIdx >= b.Count()) return false;
    const int i0 = int(d) * Q, i1 = int(lastIdx);
    auto along = [&](int i) -> double { return AlongX ? b.PointAt(i)->X() : b.PointAt(i)->Y(); };
    auto across = [&](int i) -> double { return AlongX ? b.PointAt(i)->Y() : b.PointAt(i)->X(); };
    const double target = along(i0) + RoundEven((along(i1) - along(i0)) * (a - d));
    // Along Y the segment may run downwards, and then the first sample at or below the target ends
    // the search instead of the first at or above it.
    const bool falling = !AlongX && along(i1) < along(i0);
    for (int k = i0; k <= i1; ++k) {
        const double v = along(k);
        const bool hit = AlongX ? v > target : (falling ? v <= target : v >= target);
        if (!hit) continue;
        // Sample 0 has no predecessor to interpolate from; going on would read index -1.
        if (k == 0) return false;
        const double span = along(k) - along(k - 1);
        // Two samples with the same running coordinate would divide by zero, so the value of the
        // later one is taken.
        if (span == 0) {
            Ergebnis = across(k);
            return true;
        }
        // Linear between the two samples around the target: running values 128 and 132 with
        // results 50 and 60 give 55 at target 130.
        Ergebnis = across(k - 1) - (across(k - 1) - across(k)) * (target - along(k - 1)) / span;
        return true;
    }
    return false;
}

// The factor 10^AQuality of GetValueX/GetValueY; 0 when it does not fit
// or is no whole number.
qint64 ValueFactor(qint32 AQuality)
{
    // 10^18 is the largest power of ten a qint64 holds, so higher exponents are refused before the
    // loop could overflow.
    if (AQuality < 0 || AQuality > 18) return 0;
    qint64 f = 1;
    for (qint32 i = 0; i < AQuality; ++i)
        f *= 10;
    return f;
}

double ValueOnCurve(double A, TYClass_PolyPoints& Values, qint32 InterpolType, qint32 AQuality,
                    qint32 SplineQuality, bool AlongX)
{
    const qint64 f = ValueFactor(AQuality);
    if (f == 0 || !std::isfinite(A)) return 0;
    const int n = Values.Count();
    if (n < 2) return 0;
    // The list holds whole numbers scaled by the factor on both axes, so A is scaled up here and
    // the result down at the end. With AQuality 2, points (100, 200) and (300, 400) and A = 1.5, s
    // is 150, tn is 1.25, the line gives 250 and the result is 2.5.
    const double s = double(f) * A;
    auto along = [&](int i) -> qint32 { return AlongX ? Values.PointAt(i)->X() : Values.PointAt(i)->Y(); };
    // Equal neighbours would divide by zero below; the curve's values are
    // raised by one unit instead, in the list itself.
    for (int i = 1; i < n; ++i) {
        if (along(i) != along(i - 1)) continue;
        TYClass_PolyPoint* p = Values.PointAt(i);
        if (AlongX)
            p->SetX(p->X() + 1);
        else
            p->SetY(p->Y() + 1);
    }
    if (s > along(n - 1)) return 0;
    int seg = -1;
    // The last segment that starts at or before s wins, which relies on values rising along the
    // list. An s below them all leaves seg at -1 and yields 0.
    for (int i = 0; i + 1 < n; ++i)
        if (along(i) <= s) seg = i;
    if (seg < 0) return 0;
    // The cast comes before the subtraction because the difference of two 32-bit values may not
    // fit 32 bits. At the last point the fraction is 1 and tn equals n, the case LineValue refuses
    // and the straight branch handles itself.
    const double tn = seg + 1 + (s - along(seg)) / (double(along(seg + 1)) - along(seg));
    double value = 0;
    bool ok = false;
    switch (InterpolType) {
    case 0:
        ok = AlongX ? Values.LinePointY(tn, value) : Values.LinePointX(tn, value);
        // The last point counts as on the curve, as with the spline.
        if (!ok && tn == n) {
            value = AlongX ? Values.PointAt(n - 1)->Y() : Values.PointAt(n - 1)->X();
            ok = true;
        }
        break;
    case 1:
        // The matrix is built only now, after equal neighbours were changed, and fails below three
        // points; a spline over two points therefore yields 0.
        if (Values.Spline_PrepareMatrix()) {
            ok = AlongX ? Values.Spline_Point_Y(tn, value) : Values.Spline_Point_X(tn, value);
            Values.Spline_ReleaseMatrix();
        }
        break;
    case 2:
        ok = AlongX ? Values.BezierPointY(tn, value, false, SplineQuality)
                    : Values.BezierPointX(tn, value, false, SplineQuality);
        break;
    default: break;
    }
    // The result 0 stands for failure as well as for a curve that is really 0 there.
    if (!ok) return 0;
    return double(RoundEven(value)) / double(f);
}

}  // namespace

bool TYClass_PolyPoints::BezierPointX(double Tn, double& Ergebnis, bool /*Smooth*/,
                                      qint32 SplineQuality) const
{
    // X is wanted, so the search runs along Y.
    return BezierValue(*this, Tn, SplineQuality, false, Ergebnis);
}

bool TYClass_PolyPoints::BezierPointY(double Tn, double& Ergebnis, bool /*Smooth*/,
                                      qint32 SplineQuality) const
{
    return BezierValue(*this, Tn, SplineQuality, true, Ergebnis);
}

double TYClass_PolyPoints::GetValueY(double AX, TYClass_PolyPoints& Values, qint32 InterpolType,
                                     qint32 AQuality, qint32 SplineQuality)
{
    return ValueOnCurve(AX, Values, InterpolType, AQuality, SplineQuality, true);
}

double TYClass_PolyPoints::GetValueX(double AY, TYClass_PolyPoints& Values, qint32 InterpolType,
                                     qint32 AQuality, qint32 SplineQuality)
{
    return ValueOnCurve(AY, Values, InterpolType, AQuality, SplineQuality, false);
}

qint32 TYClass_PolyPoints::FindBestAddPolyPoint(qint32 X, qint32 Y) const
{
    const int n = Count();
    // First choice is the segment whose perpendicular foot lies nearest. For (0, 0), (10, 0), (20,
    // 0) and a new node at (14, 3) only the second segment has a foot, at (14, 0), so the position
    // is 2. On equal distances the earlier segment stays.
    if (n >= 2) {
        double best = 1e27;
        int pos = -1;
        for (int i = 0; i + 1 < n; ++i) {
            const QPoint a = PointAt(i)->Point();
            const QPoint b = PointAt(i + 1)->Point();
            double fx = 0, fy = 0;
            if (!PerpendicularFootOnSegment(fx, fy, a.x(), a.y(), b.x(), b.y(), X, Y)) continue;
            const double dist = std::hypot(fx - X, fy - Y);
            if (dist < best) {
                best = dist;
                pos = i + 1;
            }
        }
        if (pos >= 0) return pos;
    }
    // Without any foot, as beyond an outer corner, the nearest point decides.
    if (n == 0) return 0;
    int nearest = 0;
    double best = 0;
    for (int i = 0; i < n; ++i) {
        const double dist = PointDistance(QPoint(X, Y), PointAt(i)->Point());
        if (i == 0 || dist < best) {
            best = dist;
            nearest = i;
        }
    }
    // With two or more points the new node goes after the first and before the last, so the ends
    // of the line remain its ends. With a single point it is appended.
    if (nearest == 0) return 1;
    if (nearest == n - 1) return nearest;
    const QPoint a = PointAt(nearest - 1)->Point();
    const QPoint b = PointAt(nearest)->Point();
    double fx = 0, fy = 0;
    if (PerpendicularFootOnSegment(fx, fy, a.x(), a.y(), b.x(), b.y(), X, Y)) return nearest;
    return nearest + 1;
}

void TYClass_PolyPoints::AddToUngenerate(QStringList& List, qint32 Ident, bool UseWorldCoords,
                                         bool Closed) const
{
    // One figure is its number, one line per point and END. UseWorldCoords picks RX and RY,
    // otherwise X and Y are written; a closed figure repeats its first point before END.
    List << QString::number(Ident);
    auto line = [&](const TYClass_PolyPoint* p) {
        const double x = UseWorldCoords ? p->RX() : double(p->X());
        const double y = UseWorldCoords ? p->RY() : double(p->Y());
        List << FloatToStrFixedPoint(5, x) + QLatin1Char(' ') + FloatToStrFixedPoint(5, y);
    };
    for (int i = 0; i < Count(); ++i)
        line(PointAt(i));
    if (Closed && Count() > 0) line(PointAt(0));
    List << QStringLiteral("END");
}

void TYClass_PolyPoints::SaveToUngenerate(const QString& FileName, bool UseWorldCoords, bool Closed) const
{
    QStringList lines;
    AddToUngenerate(lines, 1, UseWorldCoords, Closed);
    // AddToUngenerate has already ended the figure; this second END ends the file.
    lines << QStringLiteral("END");
    QSaveFile file(FileName);
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += EncodeSystemAnsi(l) + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target only in commit. A failed open
    // or short write throws before that, so an existing file keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}
