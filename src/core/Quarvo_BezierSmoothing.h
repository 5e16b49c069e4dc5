// Smoothing of a polyline into a chain of cubic Bezier segments sampled back
// into integer points. The core cannot know the graphics' point lists, so the
// lists take part through a small interface their class implements.
#pragma once

#include <QPoint>

// A list of integer points as the smoothing reads and appends it.
class IQuarvoPolyPointList {
public:
    virtual ~IQuarvoPolyPointList() = default;
    virtual int PolyPointCount() const = 0;
    virtual QPoint PolyPointXY(int Idx) const = 0;
    // Always appends.
    virtual void AppendPolyPoint(qint32 X, qint32 Y) = 0;
    // Appends unless the list's last point equals (X, Y).
    virtual void AppendPolyPointCheckPrevDuplicate(qint32 X, qint32 Y) = 0;
};

// Appends to Target the curve through every point of Source: one Bezier
// segment per pair of consecutive points, SegmentSteps parts each (0 counts
// as 1), control points at TensionPercent / 100 of half the segment along
// the tangents. A source of fewer than two points appends nothing.
void SmoothPolyPointsBezier(const IQuarvoPolyPointList& Source, IQuarvoPolyPointList& Target,
                            int SegmentSteps, int TensionPercent);
