#include "graphics/charts/model/Quarvo_ChartAreas.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this the products of the crossing test could leave 64 bits; a
// design point that far outside the chart is clamped to it.
constexpr double kLimit = 1e9;

}  // namespace

bool ChartAreaCoordinate(double Value, qint64& Thousandths)
{
    const double scaled = Value * 1000;
    if (!std::isfinite(scaled) || std::fabs(scaled) > kLimit) return false;
    Thousandths = qint64(std::nearbyint(scaled));
    return true;
}

int ChartAreaVertex(double Value)
{
    qint64 thousandths = 0;
    if (ChartAreaCoordinate(Value, thousandths)) return int(thousandths);
    if (std::isnan(Value)) return 0;
    return Value < 0 ? -int(kLimit) : int(kLimit);
}

TChartAreaRegion::TChartAreaRegion(const QPolygon& Points) : FPoints(Points)
{
    if (IsEmpty()) return;
    FMinX = FMaxX = FPoints.front().x();
    FMinY = FMaxY = FPoints.front().y();
    for (const QPoint& p : FPoints) {
        FMinX = std::min<qint64>(FMinX, p.x());
        FMaxX = std::max<qint64>(FMaxX, p.x());
        FMinY = std::min<qint64>(FMinY, p.y());
        FMaxY = std::max<qint64>(FMaxY, p.y());
    }
}

bool TChartAreaRegion::Contains(qint64 X, qint64 Y) const
{
    // The bounds are half-open as the edges are.
    if (IsEmpty() || X < FMinX || X >= FMaxX || Y < FMinY || Y >= FMaxY) return false;
    // Crossing number of a ray to the right: an edge counts for the rows
    // from its upper end (included) to its lower end (excluded), and when
    // the point lies strictly left of it; exact in integers.
    bool inside = false;
    const QPoint* points = FPoints.constData();
    const qsizetype n = FPoints.size();
    qint64 xj = points[n - 1].x();
    qint64 yj = points[n - 1].y();
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 xi = points[i].x();
        const qint64 yi = points[i].y();
        if ((yi > Y) != (yj > Y)) {
            const qint64 lhs = (X - xi) * (yj - yi);
            const qint64 rhs = (Y - yi) * (xj - xi);
            if (yj > yi ? lhs < rhs : lhs > rhs) inside = !inside;
        }
        xj = xi;
        yj = yi;
    }
    return inside;
}
