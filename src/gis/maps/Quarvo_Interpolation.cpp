/*
 * Turns scattered points into grid values, or into a single value at one place. Kriging and the
 * spline share one path: a bucket index finds the nearest points of a node, a linear system is
 * built for that neighbourhood, and the system is evaluated at the node. The grid versions keep
 * the last system and rebuild it only when the neighbourhood changes, which works because the
 * index returns its members in sorted order. Inverse distance goes to GDAL as a whole, while the
 * heat map works the other way round and adds each point to the nodes around it. Grid functions
 * first fill their output with zeros, and too few points count as success.
 */
#include "gis/maps/Quarvo_Interpolation.h"

#include <Eigen/Dense>
#include <gdal_alg.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A bucket grid over the points for the k nearest of a place.
class TInterpolationNeighbours {
public:
    // Sorts the points into buckets by counting, without a separate list per bucket. The points
    // are held by reference, so they must outlive the index and stay unchanged.
    explicit TInterpolationNeighbours(const TQuarvoInterpolationPoints& Points) : FPoints(Points)
    {
        const int n = Points.Count();
        if (n == 0) return;
        FX0 = *std::min_element(Points.X.begin(), Points.X.end());
        FY0 = *std::min_element(Points.Y.begin(), Points.Y.end());
        const double x1 = *std::max_element(Points.X.begin(), Points.X.end());
        const double y1 = *std::max_element(Points.Y.begin(), Points.Y.end());
        // The floor keeps the area positive when the points lie on a horizontal or vertical line
        // or all coincide. The second term of the size below then limits the grid to about 2049
        // buckets per axis.
        const double area = std::max((x1 - FX0) * (y1 - FY0), 1e-12);
        // About four points per bucket.
        FSize = std::max(std::sqrt(area * 4.0 / n), std::max(x1 - FX0, y1 - FY0) / 2048.0);
        if (!(FSize > 0)) FSize = 1.0;
        // 100 points over 90 x 90 units give a size of sqrt(8100 * 4 / 100) = 18 and int(90 / 18)
        // + 1 = 6 columns. The extra one takes the points on the far edge.
        FColumns = std::max(1, int((x1 - FX0) / FSize) + 1);
        FRows = std::max(1, int((y1 - FY0) / FSize) + 1);
        FStart.assign(size_t(FColumns) * size_t(FRows) + 1, 0);
        std::vector<int> bucket(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            bucket[size_t(i)] = BucketOf(Points.X[size_t(i)], Points.Y[size_t(i)]);
            // Counts are stored one place further on, so that the running sum turns them into
            // start positions. Counts of 2, 0 and 3 are held as 0, 2, 0, 3 and become 0, 2, 2, 5:
            // bucket 2 owns the items 2 to 4, and an empty bucket has equal start and end.
            ++FStart[size_t(bucket[size_t(i)]) + 1];
        }
        std::partial_sum(FStart.begin(), FStart.end(), FStart.begin());
        FItems.resize(size_t(n));
        // A copy of the starts serves as the write position of each bucket, because FStart itself
        // must stay intact for the searches.
        std::vector<int> fill(FStart.begin(), FStart.end() - 1);
        for (int i = 0; i < n; ++i)
            FItems[size_t(fill[size_t(bucket[size_t(i)])]++)] = i;
    }

    // The indices of the K nearest points, sorted by index.
    void Nearest(double X, double Y, int K, std::vector<int>& Out) const
    {
        Out.clear();
        const int n = FPoints.Count();
        if (n == 0) return;
        K = std::min(K, n);
        // A place outside the points' extent starts from the closest edge bucket.
        const int cx = std::clamp(int((X - FX0) / FSize), 0, FColumns - 1);
        const int cy = std::clamp(int((Y - FY0) / FSize), 0, FRows - 1);
        FFound.clear();
        // Searches square rings of buckets outwards and keeps what earlier rings found. Having K
        // points is not enough to stop, since a point in the next ring may be nearer than one in a
        // corner of this ring.
        for (int ring = 0;; ++ring) {
            for (int by = cy - ring; by <= cy + ring; ++by) {
                if (by < 0 || by >= FRows) continue;
                for (int bx = cx - ring; bx <= cx + ring; ++bx) {
                    if (bx < 0 || bx >= FColumns) continue;
                    // Visits only the rim of the square; the inside was collected by the earlier
                    // rings, and a second visit would add its points twice.
                    if (std::max(std::abs(bx - cx), std::abs(by - cy)) != ring) continue;
                    const size_t b = size_t(by) * size_t(FColumns) + size_t(bx);
                    for (int at = FStart[b]; at < FStart[b + 1]; ++at) {
                        const int i = FItems[size_t(at)];
                        const double dx = FPoints.X[size_t(i)] - X, dy = FPoints.Y[size_t(i)] - Y;
                        FFound.emplace_back(dx * dx + dy * dy, i);
                    }
                }
            }
            // Beyond this ring every bucket has been visited, so all n points are in FFound and K
            // of them surely exist. This ends the search when the distance test never succeeds.
            const bool allRings = ring > std::max(FColumns, FRows);
            if (int(FFound.size()) >= K || allRings) {
                std::nth_element(FFound.begin(), FFound.begin() + (K - 1), FFound.end());
                const double kth = FFound[size_t(K - 1)].first;
                // Every point outside the searched rings is farther than
                // ring * size from the place (minus its offset in its bucket).
                const double reach = ring * FSize - FSize;
                // The bound is one bucket short of the ring number, so it is negative at ring 0
                // and zero at ring 1. Unless the grid is exhausted first, the search therefore
                // runs at least to ring 2.
                if (allRings || (reach > 0 && reach * reach >= kth)) {
                    for (int i = 0; i < K; ++i)
                        Out.push_back(FFound[size_t(i)].second);
                    // Callers compare member lists to detect an unchanged neighbourhood; without
                    // the sort, the same points in another order would look like a new one.
                    std::sort(Out.begin(), Out.end());
                    return;
                }
            }
        }
    }

private:
    // Uses the same formula as Nearest; the two must agree, or points would be looked for in the
    // wrong buckets.
    int BucketOf(double X, double Y) const
    {
        const int bx = std::clamp(int((X - FX0) / FSize), 0, FColumns - 1);
        const int by = std::clamp(int((Y - FY0) / FSize), 0, FRows - 1);
        return by * FColumns + bx;
    }
    const TQuarvoInterpolationPoints& FPoints;
    double FX0 = 0, FY0 = 0, FSize = 1;
    int FColumns = 1, FRows = 1;
    std::vector<int> FStart;
    std::vector<int> FItems;
    // Scratch space kept between calls to save allocations. Nearest changes it although it is
    // const, so one index must not serve several threads at once.
    mutable std::vector<std::pair<double, int>> FFound;
};

// True means carry on, which is also the answer without a callback. The fraction is that of
// finished rows, so the last row reports 1.0.
bool ReportRow(GDALProgressFunc Progress, void* Arg, int Row, int Rows)
{
    return !Progress || Progress(double(Row + 1) / Rows, "", Arg) != FALSE;
}

// Gives the model's curve for sill 1 without a nugget. Exponential and Gaussian only approach 1
// and stand at 1 - exp(-3) = 0.95 at H = Range; spherical and circular reach 1 there and stay.
// Spherical at half the range gives 0.75 - 0.0625 = 0.6875. Linear keeps growing past the range,
// and the power law ignores it.
double ModelShape(TQuarvoVariogramModel Model, double H, double Range)
{
    const double r = Range > 0 ? H / Range : 0.0;
    switch (Model) {
    case TQuarvoVariogramModel::Exponential: return 1.0 - std::exp(-3.0 * r);
    case TQuarvoVariogramModel::Gaussian: return 1.0 - std::exp(-3.0 * r * r);
    case TQuarvoVariogramModel::Spherical: return r >= 1.0 ? 1.0 : 1.5 * r - 0.5 * r * r * r;
    case TQuarvoVariogramModel::Circular:
        return r >= 1.0 ? 1.0 : 1.0 - 2.0 / kPi * std::acos(r) + 2.0 / kPi * r * std::sqrt(1.0 - r * r);
    case TQuarvoVariogramModel::Linear: return r;
    case TQuarvoVariogramModel::PowerLaw: return std::pow(H, 1.5);
    }
    return r;
}

// The kriging system of a neighbourhood, factorised once.
struct TKrigingSystem {
    // Point indices in ascending order, as Nearest returns them. The factorisation is valid only
    // for these members and the variogram it was built with.
    std::vector<int> Members;
    Eigen::PartialPivLU<Eigen::MatrixXd> LU;
};

// Fills the symmetric matrix of semivariances between the members and borders it with ones. The
// border forces the weights to add up to 1, so a constant field is reproduced. Two points with a
// semivariance of 5 give the rows (0 5 1), (5 0 1), (1 1 0). The zeros on the diagonal are why the
// factorisation needs pivoting.
void BuildKriging(const TQuarvoInterpolationPoints& P, const TQuarvoVariogram& V, TKrigingSystem& S)
{
    const int k = int(S.Members.size());
    Eigen::MatrixXd a(k + 1, k + 1);
    for (int i = 0; i < k; ++i) {
        const size_t pi = size_t(S.Members[size_t(i)]);
        for (int j = i; j < k; ++j) {
            const size_t pj = size_t(S.Members[size_t(j)]);
            const double g = i == j ? 0.0 : V.Gamma(std::hypot(P.X[pi] - P.X[pj], P.Y[pi] - P.Y[pj]));
            a(i, j) = g;
            a(j, i) = g;
        }
        a(i, k) = 1.0;
        a(k, i) = 1.0;
    }
    a(k, k) = 0.0;
    S.LU.compute(a);
}

// Only the right-hand side depends on the place, which is what lets many nodes share one
// factorisation. Midway between two points 10 apart, with gamma equal to the distance, the right
// side is (5, 5, 1) and both weights come out as 0.5.
double SolveKriging(const TQuarvoInterpolationPoints& P, const TQuarvoVariogram& V, const TKrigingSystem& S,
                    double X, double Y)
{
    const int k = int(S.Members.size());
    Eigen::VectorXd b(k + 1);
    for (int i = 0; i < k; ++i) {
        const size_t pi = size_t(S.Members[size_t(i)]);
        b(i) = V.Gamma(std::hypot(P.X[pi] - X, P.Y[pi] - Y));
    }
    b(k) = 1.0;
    const Eigen::VectorXd w = S.LU.solve(b);
    double value = 0.0;
    // The last unknown, w(k), belongs to the constraint on the weights and takes no part in the
    // value.
    for (int i = 0; i < k; ++i)
        value += w(i) * P.Z[size_t(S.Members[size_t(i)])];
    return value;
}

// The function tends to 0 with R, but computing it at 0 would multiply 0 by minus infinity and
// give NaN. The matrix diagonal and any node on a data point meet this case.
double Phi(double R)
{
    return R > 0 ? R * R * std::log(R) : 0.0;
}

// The spline of a neighbourhood: its weights and trend in scaled
// coordinates.
struct TSplineSystem {
    std::vector<int> Members;
    // Centre and scale that BuildSpline applied; EvaluateSpline has to map the place with the same
    // values.
    double CX = 0, CY = 0, Scale = 1;
    // One weight per member in member order, then the trend's constant, x and y terms.
    Eigen::VectorXd Coefficients;
};

// Needs at least one member, because the centre is a mean over them. Centring and scaling bring
// the coordinates into the unit circle; raw values in the millions beside the ones of the trend
// would make the system badly conditioned.
void BuildSpline(const TQuarvoInterpolationPoints& P, double Tension, TSplineSystem& S)
{
    const int k = int(S.Members.size());
    S.CX = S.CY = 0;
    for (int m : S.Members) {
        S.CX += P.X[size_t(m)];
        S.CY += P.Y[size_t(m)];
    }
    S.CX /= k;
    S.CY /= k;
    S.Scale = 0;
    for (int m : S.Members)
        S.Scale = std::max(S.Scale, std::hypot(P.X[size_t(m)] - S.CX, P.Y[size_t(m)] - S.CY));
    // All members at one place have no extent, and the scale is a divisor from here on.
    if (!(S.Scale > 0)) S.Scale = 1;
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(k + 3, k + 3);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(k + 3);
    for (int i = 0; i < k; ++i) {
        const size_t pi = size_t(S.Members[size_t(i)]);
        const double xi = (P.X[pi] - S.CX) / S.Scale, yi = (P.Y[pi] - S.CY) / S.Scale;
        for (int j = 0; j < k; ++j) {
            const size_t pj = size_t(S.Members[size_t(j)]);
            const double xj = (P.X[pj] - S.CX) / S.Scale, yj = (P.Y[pj] - S.CY) / S.Scale;
            a(i, j) = Phi(std::hypot(xi - xj, yi - yj));
        }
        // With tension 0 the surface passes through the points; a larger value lets it deviate
        // from them and become smoother. It acts in scaled coordinates, whatever the real size of
        // the neighbourhood.
        a(i, i) += Tension;
        // These borders carry the trend and, mirrored, the conditions that the weights sum to zero
        // and have no first moment in x and y. Their right-hand sides and the lower right 3 x 3
        // block stay zero from the initialisation.
        a(i, k) = a(k, i) = 1.0;
        a(i, k + 1) = a(k + 1, i) = xi;
        a(i, k + 2) = a(k + 2, i) = yi;
        b(i) = P.Z[pi];
    }
    // Members on one straight line leave the trend across that line undetermined, so the matrix
    // loses rank. Full pivoting still yields a solution in that case.
    S.Coefficients = a.fullPivLu().solve(b);
}

double EvaluateSpline(const TQuarvoInterpolationPoints& P, const TSplineSystem& S, double X, double Y)
{
    const int k = int(S.Members.size());
    const double x = (X - S.CX) / S.Scale, y = (Y - S.CY) / S.Scale;
    double value = S.Coefficients(k) + S.Coefficients(k + 1) * x + S.Coefficients(k + 2) * y;
    for (int i = 0; i < k; ++i) {
        const size_t pi = size_t(S.Members[size_t(i)]);
        value += S.Coefficients(i) *
                 Phi(std::hypot(x - (P.X[pi] - S.CX) / S.Scale, y - (P.Y[pi] - S.CY) / S.Scale));
    }
    return value;
}

}  // namespace

double TQuarvoVariogram::Gamma(double H) const
{
    // The value at distance 0 is 0 even with a nugget, which therefore appears as a jump just
    // above 0. This agrees with the zero diagonal in BuildKriging.
    if (H <= 0) return 0.0;
    if (Model == TQuarvoVariogramModel::PowerLaw) return Nugget + Sill * std::pow(H, 1.5);
    return Nugget + Sill * ModelShape(Model, H, Range);
}

TQuarvoVariogram QuarvoFitVariogram(const TQuarvoInterpolationPoints& Points, TQuarvoVariogramModel Model)
{
    TQuarvoVariogram v;
    v.Model = Model;
    const int n = Points.Count();
    // A single point has no pairs, so the defaults, sill 1 and range 1, are returned with the
    // requested model.
    if (n < 2) return v;
    // Rounds n / 2000 up: 2000 points give step 1, 2001 give step 2 and thus 1001 samples. The
    // double loop below then sees at most about two million pairs.
    const int step = std::max(1, (n + 1999) / 2000);
    std::vector<int> sample;
    for (int i = 0; i < n; i += step)
        sample.push_back(i);
    double maxDistance = 0;
    const double x0 = *std::min_element(Points.X.begin(), Points.X.end());
    const double x1 = *std::max_element(Points.X.begin(), Points.X.end());
    const double y0 = *std::min_element(Points.Y.begin(), Points.Y.end());
    const double y1 = *std::max_element(Points.Y.begin(), Points.Y.end());
    // The diagonal of the bounding box stands in for the largest point distance. It is never
    // shorter than that distance and needs no search over the pairs.
    maxDistance = std::hypot(x1 - x0, y1 - y0);
    const double half = maxDistance / 2;
    if (!(half > 0)) return v;
    constexpr int kLags = 12;
    std::vector<double> sum(kLags, 0.0), count(kLags, 0.0), lag(kLags, 0.0);
    for (size_t a = 0; a < sample.size(); ++a)
        for (size_t b = a + 1; b < sample.size(); ++b) {
            const size_t i = size_t(sample[a]), j = size_t(sample[b]);
            const double h = std::hypot(Points.X[i] - Points.X[j], Points.Y[i] - Points.Y[j]);
            if (h >= half) continue;
            // With half = 600, a pair 130 apart falls into class int(2.6) = 2. The minimum guards
            // against rounding when h is just below half.
            const int at = std::min(kLags - 1, int(h / half * kLags));
            const double dz = Points.Z[i] - Points.Z[j];
            sum[size_t(at)] += 0.5 * dz * dz;
            count[size_t(at)] += 1;
            // Summed to give each class the mean distance of its own pairs, which the fit uses
            // instead of the class centre.
            lag[size_t(at)] += h;
        }
    // For a fixed range the curve is linear in the sill, so the best sill has a closed form and
    // only the range needs trying out. Two classes with equal counts, shapes 0.5 and 1 and
    // semivariances 1 and 2 give 2.5 / 1.25 = 2 with residual 0.
    auto fit = [&](double Range, double& Sill) {
        double nf = 0, ff = 0;
        for (int l = 0; l < kLags; ++l) {
            if (count[size_t(l)] == 0) continue;
            const double h = lag[size_t(l)] / count[size_t(l)];
            const double f = ModelShape(Model, h, Range);
            const double g = sum[size_t(l)] / count[size_t(l)];
            nf += count[size_t(l)] * f * g;
            ff += count[size_t(l)] * f * f;
        }
        Sill = ff > 0 ? nf / ff : 0.0;
        double residual = 0;
        for (int l = 0; l < kLags; ++l) {
            if (count[size_t(l)] == 0) continue;
            const double h = lag[size_t(l)] / count[size_t(l)];
            const double d = sum[size_t(l)] / count[size_t(l)] - Sill * ModelShape(Model, h, Range);
            residual += count[size_t(l)] * d * d;
        }
        return residual;
    };
    double best = std::numeric_limits<double>::max();
    // The power law has no range, so one pass settles its factor. The range stored with it is not
    // used by Gamma.
    const int ranges = Model == TQuarvoVariogramModel::PowerLaw ? 1 : 20;
    for (int r = 1; r <= ranges; ++r) {
        const double range = half * r / ranges;
        double sill = 0;
        const double residual = fit(range, sill);
        // The strict comparison keeps the shorter range on a tie, and a NaN residual never wins.
        if (residual < best) {
            best = residual;
            v.Range = range;
            v.Sill = sill;
        }
    }
    // No variance (a constant field) or a fit that failed: any positive sill
    // gives the same weights.
    if (!(v.Sill > 0) || !std::isfinite(v.Sill)) v.Sill = 1.0;
    // Two distinct points show the fallback: their distance is the whole diagonal, no class gets a
    // pair, and the fitted sill of 0 is replaced by 1.
    return v;
}

// The extent's bottom() is the larger y and is passed as GDAL's lower y limit, so rows run from
// north to south as in NodeY. For y from 5700000 to 5700100 in 10 rows, the first row is centred
// on 5700095.
bool QuarvoInterpolateIDW(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                          double Exponent, std::vector<float>& Values, GDALProgressFunc Progress,
                          void* ProgressArg, QString* AError)
{
    Values.assign(size_t(Grid.Columns) * size_t(Grid.Rows), 0.0f);
    if (Points.Count() == 0 || Grid.Columns <= 0 || Grid.Rows <= 0) return true;
    // gdal_grid's "invdist" with its defaults and smoothing 0.
    GDALGridInverseDistanceToAPowerOptions options{};
    options.nSizeOfStructure = sizeof(options);
    options.dfPower = Exponent;
    options.dfSmoothing = 0.0;
    options.dfAnisotropyRatio = 1.0;
    options.dfAnisotropyAngle = 0.0;
    options.dfRadius1 = 0.0;
    options.dfRadius2 = 0.0;
    options.dfAngle = 0.0;
    options.nMaxPoints = 0;
    options.nMinPoints = 0;
    options.dfNoDataValue = 0.0;
    // The top edge as GDAL's "minimum" gives rows from the top down.
    const CPLErr result = GDALGridCreate(
        GGA_InverseDistanceToAPower, &options, GUInt32(Points.Count()), Points.X.data(), Points.Y.data(),
        Points.Z.data(), Grid.Extent.left(), Grid.Extent.right(), Grid.Extent.bottom(), Grid.Extent.top(),
        GUInt32(Grid.Columns), GUInt32(Grid.Rows), GDT_Float32, Values.data(), Progress, ProgressArg);
    // AError is written only on failure; after a success it keeps whatever the caller had in it.
    if (result != CE_None && AError) *AError = QString::fromUtf8(CPLGetLastErrorMsg());
    return result == CE_None;
}

double QuarvoKrigingAt(const TQuarvoInterpolationPoints& Points, const TQuarvoVariogram& Variogram, double X,
                       double Y)
{
    // Builds the whole index for a single place, so for many places the grid version is much
    // cheaper.
    TInterpolationNeighbours index(Points);
    TKrigingSystem system;
    index.Nearest(X, Y, QuarvoKrigingNeighbours, system.Members);
    if (system.Members.empty()) return 0.0;
    BuildKriging(Points, Variogram, system);
    return SolveKriging(Points, Variogram, system, X, Y);
}

bool QuarvoInterpolateKriging(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                              const TQuarvoVariogram& Variogram, std::vector<float>& Values,
                              GDALProgressFunc Progress, void* ProgressArg)
{
    Values.assign(size_t(Grid.Columns) * size_t(Grid.Rows), 0.0f);
    if (Points.Count() == 0) return true;
    TInterpolationNeighbours index(Points);
    TKrigingSystem system;
    std::vector<int> members;
    for (int r = 0; r < Grid.Rows; ++r) {
        const double y = Grid.NodeY(r);
        for (int c = 0; c < Grid.Columns; ++c) {
            const double x = Grid.NodeX(c);
            index.Nearest(x, y, QuarvoKrigingNeighbours, members);
            // Neighbouring nodes mostly share their neighbourhood: its
            // system is factorised once.
            if (members != system.Members) {
                // The first node always gets here, because the system starts without members while
                // the search returns at least one.
                system.Members = members;
                BuildKriging(Points, Variogram, system);
            }
            Values[size_t(r) * size_t(Grid.Columns) + size_t(c)] =
                float(SolveKriging(Points, Variogram, system, x, y));
        }
        // After a cancel, Values holds the finished rows and zeros below them.
        if (!ReportRow(Progress, ProgressArg, r, Grid.Rows)) return false;
    }
    return true;
}

double QuarvoSplineAt(const TQuarvoInterpolationPoints& Points, double Tension, double X, double Y)
{
    TInterpolationNeighbours index(Points);
    TSplineSystem system;
    index.Nearest(X, Y, QuarvoSplineNeighbours, system.Members);
    // The linear trend has three unknowns, so fewer than three points give 0, as in the grid
    // version.
    if (system.Members.size() < 3) return 0.0;
    BuildSpline(Points, Tension, system);
    return EvaluateSpline(Points, system, X, Y);
}

bool QuarvoInterpolateSpline(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                             double Tension, std::vector<float>& Values, GDALProgressFunc Progress,
                             void* ProgressArg)
{
    Values.assign(size_t(Grid.Columns) * size_t(Grid.Rows), 0.0f);
    if (Points.Count() < 3) return true;
    TInterpolationNeighbours index(Points);
    TSplineSystem system;
    std::vector<int> members;
    for (int r = 0; r < Grid.Rows; ++r) {
        const double y = Grid.NodeY(r);
        for (int c = 0; c < Grid.Columns; ++c) {
            const double x = Grid.NodeX(c);
            index.Nearest(x, y, QuarvoSplineNeighbours, members);
            if (members != system.Members) {
                system.Members = members;
                BuildSpline(Points, Tension, system);
            }
            Values[size_t(r) * size_t(Grid.Columns) + size_t(c)] =
                float(EvaluateSpline(Points, system, x, y));
        }
        if (!ReportRow(Progress, ProgressArg, r, Grid.Rows)) return false;
    }
    return true;
}

// 100 points in an extent of 1000 x 1000 have a mean spacing of 100, which gives a radius of 200;
// with cells of 10 the lower limit of 40 does not matter. A source extent without area, such as
// that of points along an axis, is replaced by the grid's.
double QuarvoEstimateHeatMapRadius(const TQuarvoInterpolationPoints& Points, const QRectF& SourceExtent,
                                   const TQuarvoGridSpec& Grid)
{
    // DX and DY divide by the column and row counts, hence the tests for zero.
    const double cell = std::max(Grid.Columns > 0 ? Grid.DX() : 0.0, Grid.Rows > 0 ? Grid.DY() : 0.0);
    const int n = std::max(1, Points.Count());
    double area = SourceExtent.width() * SourceExtent.height();
    if (!(area > 0)) area = Grid.Extent.width() * Grid.Extent.height();
    return std::max(2.0 * std::sqrt(area / n), 4.0 * cell);
}

bool QuarvoInterpolateHeatMap(const TQuarvoInterpolationPoints& Points, const TQuarvoGridSpec& Grid,
                              double Radius, std::vector<float>& Values, GDALProgressFunc Progress,
                              void* ProgressArg)
{
    // Many small contributions are added up in double precision and narrowed to float only once at
    // the end.
    std::vector<double> sums(size_t(Grid.Columns) * size_t(Grid.Rows), 0.0);
    Values.assign(sums.size(), 0.0f);
    if (Points.Count() == 0 || !(Radius > 0) || Grid.Columns <= 0 || Grid.Rows <= 0) return true;
    const double sigma = Radius / 2.0;
    // Normalises the density to a volume of 1, so a point's contribution over the whole plane
    // amounts to its weight Z. The cut at twice the radius is four sigma and loses only exp(-8),
    // about 0.03 percent.
    const double norm = 1.0 / (2.0 * kPi * sigma * sigma);
    const double reach = 2.0 * Radius;
    const double dx = Grid.DX(), dy = Grid.DY();
    const int n = Points.Count();
    for (int i = 0; i < n; ++i) {
        const double px = Points.X[size_t(i)], py = Points.Y[size_t(i)], w = Points.Z[size_t(i)];
        // Limits the work to the nodes the point can reach. With left edge 0, dx 10, px 305 and
        // reach 200 the columns run from 10 to 51; the distance test then drops column 51, whose
        // node is 210 away. A point outside the grid still contributes within its reach, and one
        // too far off gives an empty range.
        const int c0 = std::max(0, int(std::floor((px - reach - Grid.Extent.left()) / dx)));
        const int c1 = std::min(Grid.Columns - 1, int(std::ceil((px + reach - Grid.Extent.left()) / dx)));
        // Rows count down from the largest y, so the upper end of the reach gives the first row.
        const int r0 = std::max(0, int(std::floor((Grid.Extent.bottom() - (py + reach)) / dy)));
        const int r1 = std::min(Grid.Rows - 1, int(std::ceil((Grid.Extent.bottom() - (py - reach)) / dy)));
        for (int r = r0; r <= r1; ++r) {
            const double ddy = Grid.NodeY(r) - py;
            for (int c = c0; c <= c1; ++c) {
                const double ddx = Grid.NodeX(c) - px;
                const double d2 = ddx * ddx + ddy * ddy;
                if (d2 > reach * reach) continue;
                sums[size_t(r) * size_t(Grid.Columns) + size_t(c)] +=
                    w * norm * std::exp(-d2 / (2 * sigma * sigma));
            }
        }
        // Reports on every 256th point and on the last one. Unlike the row-wise methods, a cancel
        // here leaves Values all zero, since the sums are copied only after the loop.
        if (Progress && (i % 256 == 0 || i == n - 1) && Progress(double(i + 1) / n, "", ProgressArg) == FALSE)
            return false;
    }
    std::transform(sums.begin(), sums.end(), Values.begin(), [](double v) { return float(v); });
    return true;
}
