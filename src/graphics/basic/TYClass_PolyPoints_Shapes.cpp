// The exchange of point lists with the shapes of the map component, and
// their clipping to a rectangle: polygons through Qt's path intersection,
// arcs through a segment clipper of their own that keeps the parts in order.
#include "graphics/basic/TYClass_PolyPoints.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

qint32 RoundCoord(double V)
{
    // Written as a negated comparison so that NaN is caught too; it ends up at the positive limit.
    // Converting a double outside the range of qint32 would be undefined.
    if (!(std::abs(V) < 2147483647.0)) return V < 0 ? -2147483647 : 2147483647;
    return qint32(std::nearbyint(V));
}

// Liang-Barsky: the part of the segment P-Q inside R; false when none.
bool ClipSegment(QPointF& P, QPointF& Q, const TFloatRect& R)
{
    // t0 and t1 bound the part still inside, as fractions of the way from P to Q.
    double t0 = 0, t1 = 1;
    const double dx = Q.x() - P.x(), dy = Q.y() - P.y();
    // One entry for each edge: left, right, top, bottom. The point at fraction t is within an edge
    // when p * t <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {P.x() - R.Left, R.Right - P.x(), P.y() - R.Top, R.Bottom - P.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The segment runs parallel to this edge, so it is wholly on one side; on the edge
            // itself (q = 0) counts as inside.
            if (q[i] < 0) return false;
            continue;
        }
        // A negative p means entering across this edge, a positive one leaving. For (0, 5) to (20,
        // 5) and a right edge at 10, t = 10 / 20, so t1 drops to 0.5 and Q becomes (10, 5).
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both ends are computed before P is overwritten, as b still needs the old P.
    const QPointF a(P.x() + t0 * dx, P.y() + t0 * dy), b(P.x() + t1 * dx, P.y() + t1 * dy);
    P = a;
    Q = b;
    return true;
}

}  // namespace

// Adds one part behind those already in Shape, even for an empty list; GIS_Intersection relies on
// that when it takes the front part.
void TYClass_PolyPoints::GIS_AddToShape(TQuarvoShape& Shape) const
{
    std::vector<QPointF> part;
    part.reserve(size_t(Count()));
    for (int i = 0; i < Count(); ++i)
        part.emplace_back(PointAt(i)->X(), PointAt(i)->Y());
    Shape.Parts.push_back(std::move(part));
}

// Adds a list for each part and returns the number of parts in Shape, not the total in the
// destination.
qint32 TYClass_PolyPoints::GIS_GetPartsFromShape(const TQuarvoShape* Shape, TY_Quarvo& DestinationPolyPoints)
{
    if (!Shape) return 0;
    for (const auto& part : Shape->Parts) {
        auto* list = DestinationPolyPoints.Insert(TY_Quarvo::CreateRoot<TYClass_PolyPoints>());
        for (const QPointF& p : part)
            list->AddSimplePoint(RoundCoord(p.x()), RoundCoord(p.y()));
    }
    return qint32(Shape->Parts.size());
}

qint32 TYClass_PolyPoints::GIS_Intersection(const TFloatRect& ClipRect, bool Closed,
                                            TY_Quarvo& DestinationPolyPoints) const
{
    TQuarvoShape shape;
    shape.Kind = Closed ? TQuarvoShape::Polygon : TQuarvoShape::Arc;
    GIS_AddToShape(shape);
    TQuarvoShape result;
    result.Kind = shape.Kind;
    const std::vector<QPointF>& points = shape.Parts.front();
    if (Closed) {
        if (points.size() < 3) return 0;
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
        path.closeSubpath();
        QPainterPath clip;
        clip.addRect(QRectF(QPointF(ClipRect.Left, ClipRect.Top), QPointF(ClipRect.Right, ClipRect.Bottom)));
        for (const QPolygonF& poly : path.intersected(clip).toSubpathPolygons()) {
            std::vector<QPointF> part(poly.begin(), poly.end());
            // A subpath repeats its first point at the end.
            if (part.size() > 1 && part.front() == part.back()) part.pop_back();
            if (part.size() >= 3) result.Parts.push_back(std::move(part));
        }
    } else {
        std::vector<QPointF> current;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // Copies, because ClipSegment moves its arguments to the cut points; comparing with
            // the originals then shows which end was cut.
            QPointF a = points[i], b = points[i + 1];
            const QPointF start = a;
            if (!ClipSegment(a, b, ClipRect)) {
                if (!current.empty()) result.Parts.push_back(std::move(current));
                current.clear();
                continue;
            }
            // The segment enters the rectangle: a new part begins.
            if (!current.empty() && (a != start || current.back() != a)) {
                result.Parts.push_back(std::move(current));
                current.clear();
            }
            // Within a running part a is already its last point, so only b is added.
            if (current.empty()) current.push_back(a);
            current.push_back(b);
            // It leaves the rectangle: the part ends here.
            if (b != points[i + 1]) {
                result.Parts.push_back(std::move(current));
                current.clear();
            }
        }
        if (current.size() > 1) result.Parts.push_back(std::move(current));
        std::erase_if(result.Parts, [](const std::vector<QPointF>& p) { return p.size() < 2; });
    }
    // Rounding to whole coordinates happens only here, after all the clipping was done in floating
    // point.
    return GIS_GetPartsFromShape(&result, DestinationPolyPoints);
}
