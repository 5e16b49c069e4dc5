// The interpolation methods of the map's interpolation generator, on plain
// arrays so that they can be checked against independent computations:
//
// - inverse distance to a power through GDAL's gridding (smoothing 0, no
//   search radius, every point);
// - ordinary kriging over a local neighbourhood (the 16 nearest points of
//   each node) with one of six semivariance models. The variogram is fitted
//   once for all points: the empirical semivariogram of at most 2000 points
//   (every k-th, in input order) in 12 lag classes up to half the largest
//   point distance; the nugget is 0; for each of 20 ranges from 5 % to 100 %
//   of that half distance the sill follows by least squares weighted with
//   the pair counts, and the range with the smallest weighted residual wins
//   (power law: gamma = c h^1.5, c by the same least squares). A field with
//   no variance gets sill 1, which gives the same weights;
// - a thin-plate spline (phi = r^2 log r with a linear trend) over the 12
//   nearest points of each node, the tension added to the diagonal as
//   regularisation; coordinates are scaled to the neighbourhood first;
// - a Gaussian heat map: every point spreads its weight as a normal density
//   with sigma = half the radius, cut at twice the radius; the radius
//   estimate is twice the mean point spacing, sqrt(area / n), but at least
//   four cells.
//
// The grid runs from the top row down (north up): node (c, r) lies at
// x = XMin + (c + 0.5) dx, y = YMax - (r + 0.5) dy.
#pragma once

#include <QRectF>
#include <QString>

#include <gdal.h>

#include <vector>

struct TQuarvoInterpolationPoints {
    std::vector<double> X, Y, Z;
    int Count() const { return int(X.size()); }
    void Add(double AX, double AY, double AZ)
    {
        X.push_back(AX);
        Y.push_back(AY);
        Z.push_back(AZ);
    }
};

struct TQuarvoGridSpec {
    QRectF Extent;
    int Columns = 0;
    int Rows = 0;
    double DX() const { return Extent.width() / Columns; }
    double DY() const { return Extent.height() / Rows; }
    double NodeX(int Column) const { return Extent.left() + (Column + 0.5) * DX(); }
    double NodeY(int Row) const { return Extent.bottom() - (Row + 0.5) * DY(); }
};

enum class TQuarvoVariogramModel : quint8 { Exponential, Gaussian, Spherical, Circular, Linear, PowerLaw };

struct TQuarvoVariogram {
    TQuarvoVariogramModel Model = TQuarvoVariogramModel::PowerLaw;
    double Nugget = 0.0;
    double Sill = 1.0;
    double Range = 1.0;
    double Gamma(double H) const;
};

// The variogram fitted as described above.
TQuarvoVariogram QuarvoFitVariogram(const TQuarvoInterpolationPoints& Points, TQuarvoVariogramModel Model);

// Each fills Values (Columns x Rows, top row first); false when the progress
// callback cancelled (or, for IDW, GDAL failed: AError holds its text).
bool QuarvoInterpolateIDW(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                          double Exponent, std::vector<float>& Values, GDALProgressFunc Progress = nullptr,
                          void* ProgressArg = nullptr, QString* AError = nullptr);
bool QuarvoInterpolateKriging(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                              const TQuarvoVariogram& Variogram, std::vector<float>& Values,
                              GDALProgressFunc Progress = nullptr, void* ProgressArg = nullptr);
bool QuarvoInterpolateSpline(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                             double Tension, std::vector<float>& Values, GDALProgressFunc Progress = nullptr,
                             void* ProgressArg = nullptr);
bool QuarvoInterpolateHeatMap(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                              double Radius, std::vector<float>& Values, GDALProgressFunc Progress = nullptr,
                              void* ProgressArg = nullptr);
double QuarvoEstimateHeatMapRadius(const TQuarvoInterpolationPoints& Points, const QRectF& SourceExtent,
                                   const TQuarvoGridSpec& Grid);

// The kriging and spline estimate at one place (tests, single values).
double QuarvoKrigingAt(const TQuarvoInterpolationPoints& Points, const TQuarvoVariogram& Variogram, double X,
                       double Y);
double QuarvoSplineAt(const TQuarvoInterpolationPoints& Points, double Tension, double X, double Y);

// Neighbourhood sizes.
inline constexpr int QuarvoKrigingNeighbours = 16;
inline constexpr int QuarvoSplineNeighbours = 12;
