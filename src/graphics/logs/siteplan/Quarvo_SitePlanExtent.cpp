/*
 * Works out a site plan's frame, scale and grid from plain numbers, without touching the plan
 * itself. SitePlanMinimumScale passes its result through ConstrainedMapScale; the other functions
 * stand alone.
 */
#include "graphics/logs/siteplan/Quarvo_SitePlanExtent.h"

#include "graphics/basic/TWO_System.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

TSitePlanExtent RoundSitePlanExtent(const TSitePlanExtent& Wanted, double Step)
{
    // Written as a negation so that a Step that is no number is caught too.
    if (!(Step > 0) || !std::isfinite(Step)) return Wanted;
    // floor and ceil, not a cut toward zero: a cut moves a negative minimum
    // inward, and "maximum - 1" puts the maximum below it for small steps.
    TSitePlanExtent r;
    // With a Step of 50, a minimum of -120 becomes -150 and a maximum of 120 becomes 150.
    r.MinR = std::floor(Wanted.MinR / Step) * Step;
    r.MaxR = std::ceil(Wanted.MaxR / Step) * Step;
    r.MinH = std::floor(Wanted.MinH / Step) * Step;
    r.MaxH = std::ceil(Wanted.MaxH / Step) * Step;
    return r;
}

double ConstrainedMapScale(double Scale, const QString& Constraints)
{
    constexpr double kLimit = 1e20;
    if (Constraints.trimmed().isEmpty() || !(Scale < kLimit)) return Scale;
    std::vector<double> values;
    for (const QString& part : Constraints.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 v = part.trimmed().toLongLong(&ok);
        if (ok) values.push_back(double(v));
    }
    if (values.empty()) return Scale;
    // With "1,2,5" a scale of 1300 passes the factors 1 to 100 and ends at 2 * 1000 = 2000. The
    // list order decides: "5,2,1" gives 5000.
    for (double factor = 1; factor <= kLimit; factor *= 10)
        for (double v : values)
            if (v * factor >= Scale) return v * factor;
    return Scale;
}

double SitePlanMinimumScale(const TSitePlanExtent& Extent, double CoordFactor, qint32 MapSizeX,
                            qint32 MapSizeY, const QString& Constraints)
{
    const double sx = RoundedMapScale(MapSizeX, CoordFactor * (Extent.MaxR - Extent.MinR));
    const double sy = RoundedMapScale(MapSizeY, CoordFactor * (Extent.MaxH - Extent.MinH));
    // The larger scale wins, as both axes have to fit.
    const double scale = std::max(std::nearbyint(sx), std::nearbyint(sy));
    return ConstrainedMapScale(scale, Constraints);
}

void SitePlanGridSteps(qint32 MapSizeX, qint32 MapSizeY, qint32 StepCount, qint32& Nx, qint32& Ny)
{
    if (MapSizeX == MapSizeY || MapSizeX <= 0 || MapSizeY <= 0) {
        Nx = Ny = StepCount;
    } else if (MapSizeX < MapSizeY) {
        Nx = StepCount;
        // Sides of 1000 and 1300 with 5 steps give 6.5, rounded to 6. The product is formed in
        // double, so it cannot overflow qint32.
        Ny = qint32(std::nearbyint(double(MapSizeY) * StepCount / MapSizeX));
    } else {
        Ny = StepCount;
        Nx = qint32(std::nearbyint(double(MapSizeX) * StepCount / MapSizeY));
    }
}

void CentreSitePlanAxis(double& Min, double& Max, double Bound, double Step)
{
    if (!(Step > 0)) return;
    // Counted, not divided: the rule is a comparison per step. The count is
    // bounded by the paper's grid, which is small.
    qint64 i = 0;
    while (i < 1000000 && Max - double(i + 1) * Step > Bound)
        ++i;
    // For a Max of 100, a Bound of 60 and a Step of 10, i ends at 3 and both ends move down by one
    // step. An odd count leaves the extra step above.
    const qint64 k = i / 2;
    if (k > 0) {
        Min -= double(k) * Step;
        Max -= double(k) * Step;
    }
}
