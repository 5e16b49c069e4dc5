// The areas of a chart design as regions for point lookups: a polygon of
// thousandths of the chart's unit square (the design points' values times
// 1000, rounded), and the test whether a point of thousandths lies in it.
// The test is the one of a region made with the odd-even fill: the left
// and top edges belong to the area, the right and bottom edges do not, and
// a point where the polygon crosses itself an even number of times lies
// outside.
#pragma once

#include <QPolygon>

#include <vector>

class TChartAreaRegion {
public:
    TChartAreaRegion() = default;
    // Fewer than three points make an empty region.
    explicit TChartAreaRegion(const QPolygon& Points);

    bool IsEmpty() const { return FPoints.size() < 3; }
    bool Contains(qint64 X, qint64 Y) const;
    const QPolygon& Points() const { return FPoints; }

private:
    QPolygon FPoints;
    qint64 FMinX = 0;
    qint64 FMinY = 0;
    qint64 FMaxX = 0;
    qint64 FMaxY = 0;
};

// A value of the unit square in thousandths, rounded half to even; false
// for no number and for a value beyond the range the regions compute in.
bool ChartAreaCoordinate(double Value, qint64& Thousandths);
// A vertex coordinate of an area in thousandths: beyond the range at its
// edge, no number at 0.
int ChartAreaVertex(double Value);
