// The plane geometry of a section line as plain functions: segment lengths,
// the perpendicular projection of a point onto the line, stations, the
// conversion of a station to paper and of a section graphic's point back
// to world coordinates. Segment i runs from point i to point i + 1.
// Comparisons use the default floating tolerance (SameFloatValue).
#pragma once

#include <QtGlobal>

#include <vector>

struct TSectionXY {
    double X = 0;
    double Y = 0;
};

struct TSectionXYZ {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// Where a point projects onto a line.
struct TSectionFoot {
    bool Projected = false;
    int Segment = -1;
    double X = 0;
    double Y = 0;
    double Distance = 0;
};

// Element i: the length of the segment that ends at point i; 0 for the
// first point. All 0 with fewer than two points.
std::vector<double> SectionSegmentLengths(const std::vector<TSectionXY>& Line);

// The foot of the perpendicular from (X, Y) on the nearest segment that
// holds it, its end points included. On equal distances the lower segment
// wins. No foot with fewer than two points, for a NaN point, or when no
// segment holds the foot (beyond the ends, beside a corner outside every
// segment's range).
TSectionFoot ProjectOntoSectionLine(const std::vector<TSectionXY>& Line, double X, double Y);

// The station of a foot on a segment: the lengths of the segments before it
// plus the distance from the segment's start to the foot.
double SectionStationOfFoot(const std::vector<TSectionXY>& Line, const std::vector<double>& Lengths,
                            const TSectionFoot& Foot);

// The length of the whole line.
double SectionLineLength(const std::vector<double>& Lengths);

// Paper X of a station at the horizontal scale 1:HorizontalScale: the page
// position plus the station in drawing units, halves to even.
qint32 SectionStationToPaperX(qint32 PaperPosX, double Station, double HorizontalScale);

// The world point of station S along the line (the points' own coordinates
// Line, the segment lengths Lengths as last computed): the segment is the
// first whose accumulated end exceeds S; before the start and from the end
// on, the first and the last segment extrapolate. A segment of length 0
// never holds a station; false with fewer than two points or when every
// segment has length 0.
bool SectionPointAtStation(const std::vector<TSectionXY>& Line, const std::vector<double>& Lengths, double S,
                           double& X, double& Y);
