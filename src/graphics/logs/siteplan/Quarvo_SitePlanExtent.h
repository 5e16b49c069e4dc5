// The plain arithmetic of a site plan's extent, scale and grid: rounding the
// wanted frame to whole steps, the smallest allowed scale, the grid steps
// across the map and the centring of a fitted axis. Map units are those of
// the stored coordinates; paper lengths are in 1/10 mm.
#pragma once

#include <QString>

struct TSitePlanExtent {
    double MinR = 0, MaxR = 0, MinH = 0, MaxH = 0;
};

// The frame widened outward to whole multiples of Step on both axes (the
// minimum down, the maximum up, also for negative coordinates and steps
// below 1). A Step of 0 or less, or one that is no number, leaves it alone.
TSitePlanExtent RoundSitePlanExtent(const TSitePlanExtent& Wanted, double Step);

// Scale raised to the first allowed value: the comma-separated whole
// numbers of Constraints tried in list order with the factors 1, 10, 100,
// ... up to 10^20. An empty list, a scale of 10^20 or more, or a list that
// allows none keeps the scale.
double ConstrainedMapScale(double Scale, const QString& Constraints);

// The smallest scale that shows the extent (CoordFactor turns it into
// metres) on MapSizeX by MapSizeY paper units, with the constraints.
double SitePlanMinimumScale(const TSitePlanExtent& Extent, double CoordFactor, qint32 MapSizeX,
                            qint32 MapSizeY, const QString& Constraints);

// The grid steps along the easting (Nx) and the northing (Ny): the shorter
// side gets StepCount steps, the longer one as many as its length allows
// (halves to even).
void SitePlanGridSteps(qint32 MapSizeX, qint32 MapSizeY, qint32 StepCount, qint32& Nx, qint32& Ny);

// Moves Min and Max down by half the whole steps of Step that lie above
// Bound (Max - (i + 1) * Step > Bound).
void CentreSitePlanAxis(double& Min, double& Max, double Bound, double Step);
