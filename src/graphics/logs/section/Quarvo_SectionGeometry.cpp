/*
 * Turns points beside a section line into distances along it, and back. SectionSegmentLengths
 * measures the line, and the station functions take its result together with the same points, so
 * both vectors must be indexed alike. ProjectOntoSectionLine yields a foot, SectionStationOfFoot
 * its station and SectionStationToPaperX the place on the page, while SectionPointAtStation leads
 * from a station to world coordinates.
 */
#include "graphics/logs/section/Quarvo_SectionGeometry.h"

#include "foundation/helpers/Ext_math.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <cmath>

namespace {

// Within [a, b] in either order, the bounds within the default tolerance.
bool InClosedRange(double V, double A, double B)
{
    const double lo = std::min(A, B);
    const double hi = std::max(A, B);
    return SameFloatValue(V, lo) || SameFloatValue(V, hi) || (V > lo && V < hi);
}

}  // namespace

std::vector<double> SectionSegmentLengths(const std::vector<TSectionXY>& Line)
{
    // Slot 0 belongs to no segment and keeps the result as long as Line. The points (0,0), (3,4),
    // (3,10) give 0, 5, 6.
    std::vector<double> lengths(Line.size(), 0.0);
    if (Line.size() < 2) return lengths;
    for (size_t i = 1; i < Line.size(); ++i)
        lengths[i] = std::hypot(Line[i].X - Line[i - 1].X, Line[i].Y - Line[i - 1].Y);
    return lengths;
}

TSectionFoot ProjectOntoSectionLine(const std::vector<TSectionXY>& Line, double X, double Y)
{
    TSectionFoot best;
    if (Line.size() < 2 || std::isnan(X) || std::isnan(Y)) return best;
    double bestDistance = 1e27;
    for (size_t i = 0; i + 1 < Line.size(); ++i) {
        const TSectionXY& a = Line[i];
        const TSectionXY& b = Line[i + 1];
        double fx = 0, fy = 0;
        // The foot itself; whether the segment holds it is decided here,
        // with the default tolerance, so that a foot on an end point counts.
        PerpendicularFootOnSegment(fx, fy, a.X, a.Y, b.X, b.Y, X, Y);
        const bool horizontal = SameFloatValue(a.Y, b.Y);
        const bool vertical = SameFloatValue(a.X, b.X);
        bool holds;
        // A segment whose ends coincide has no direction, so the foot must be that point itself.
        // On an axis-parallel segment just the varying coordinate is tested; a slanted one needs
        // both in range.
        if (horizontal && vertical)
            holds = SameFloatValue(fx, a.X) && SameFloatValue(fy, a.Y);
        else if (horizontal)
            holds = InClosedRange(fx, a.X, b.X);
        else if (vertical)
            holds = InClosedRange(fy, a.Y, b.Y);
        else
            holds = InClosedRange(fx, a.X, b.X) && InClosedRange(fy, a.Y, b.Y);
        if (!holds) continue;
        const double d = std::hypot(X - fx, Y - fy);
        // Only a strictly smaller distance wins: ties keep the lower index.
        if (d < bestDistance && !SameFloatValue(d, bestDistance)) {
            bestDistance = d;
            best.Projected = true;
            best.Segment = int(i);
            best.X = fx;
            best.Y = fy;
            best.Distance = d;
        }
    }
    return best;
}

double SectionStationOfFoot(const std::vector<TSectionXY>& Line, const std::vector<double>& Lengths,
                            const TSectionFoot& Foot)
{
    // A missing foot gives 0 too, the same as the start of the line; Projected tells the two
    // apart.
    if (!Foot.Projected || Foot.Segment < 0 || size_t(Foot.Segment) >= Line.size()) return 0;
    double s = 0;
    // Lengths[i] ends at point i, so the sum up to Foot.Segment covers just the segments before
    // the foot's own. With lengths 0, 5, 6 and the foot (3,7) on segment 1 from (3,4), the station
    // is 5 + 3 = 8.
    for (int i = 1; i <= Foot.Segment && size_t(i) < Lengths.size(); ++i)
        s += Lengths[size_t(i)];
    const TSectionXY& start = Line[size_t(Foot.Segment)];
    return s + std::hypot(Foot.X - start.X, Foot.Y - start.Y);
}

double SectionLineLength(const std::vector<double>& Lengths)
{
    double s = 0;
    for (double l : Lengths)
        s += l;
    return s;
}

qint32 SectionStationToPaperX(qint32 PaperPosX, double Station, double HorizontalScale)
{
    // At 1:1000 one drawing unit is worth 1000 / 10000 = 0.1, so station 25 lies 250 units to the
    // right of PaperPosX.
    return PaperPosX + qint32(std::nearbyint(Station / (HorizontalScale / 10000)));
}

bool SectionPointAtStation(const std::vector<TSectionXY>& Line, const std::vector<double>& Lengths, double S,
                           double& X, double& Y)
{
    if (Line.size() < 2 || Lengths.size() != Line.size()) return false;
    int segment = -1;
    int lastUsable = -1;
    double start = 0;
    double segmentStart = 0;
    double lastUsableStart = 0;
    for (size_t i = 0; i + 1 < Line.size(); ++i) {
        const double length = Lengths[i + 1];
        if (length > 0) {
            lastUsable = int(i);
            lastUsableStart = start;
            // Strictly greater, so a station exactly on a corner goes to the following segment. A
            // negative S already meets this on the first segment with a length, where d turns
            // negative and extrapolates backwards.
            if (start + length > S) {
                segment = int(i);
                segmentStart = start;
                break;
            }
        }
        start += length;
    }
    if (segment < 0) {
        // At or beyond the end: the last segment extrapolates.
        if (lastUsable < 0) return false;
        segment = lastUsable;
        segmentStart = lastUsableStart;
    }
    const TSectionXY& a = Line[size_t(segment)];
    const TSectionXY& b = Line[size_t(segment) + 1];
    const double d = S - segmentStart;
    const double l = Lengths[size_t(segment) + 1];
    // With lengths 0, 5, 6 and S = 8 the segment is 1, d = 3 and l = 6: halfway from (3,4) to
    // (3,10), which is (3,7). l is above 0 here, since segments without length were passed over.
    X = a.X + d / l * (b.X - a.X);
    Y = a.Y + d / l * (b.Y - a.Y);
    return true;
}
