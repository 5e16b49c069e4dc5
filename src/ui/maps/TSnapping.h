// Snapping for the geometry editor: a mouse position becomes the map point
// of a new or moved vertex, pulled onto the nearest line or outline of the
// nearest shape of the snap layer when it lies close enough (about 15 screen
// pixels: 225 twips at the screen's logical DPI, divided by the zoom). A
// layer of points never moves the position: a part of one point has no
// segment.
#pragma once

#include <QPointF>
#include <QPointer>

class IGisMapViewer;
class QWidget;
class TGisVectorLayer;

class TSnapping {
public:
    static constexpr double ToleranceTwips = 225.0;
    // Without a viewer, in map units.
    static constexpr double ToleranceWithoutViewer = 5.0;
    // The kit's precision of TryToSnapPoint.
    static constexpr double TryPrecision = 0.05;

    TSnapping() = default;

    // On with a layer, or off (which forgets the layer).
    void SnappingOnOff(bool aWithSnapping, TGisVectorLayer* aAccessedLayer);
    TGisVectorLayer* AccessedLayer() const { return FAccessedLayer; }
    bool CanSnapped() const { return FSnappingOn && FAccessedLayer; }
    // Drops the layer when it is the one going away (a snap layer removed
    // while editing), switching snapping off.
    void LayerRemoved(const TGisVectorLayer* aLayer);

    // The map point of the pixel position: snapped when CanSnapped.
    QPointF GetPoint(IGisMapViewer* aGis, int aX, int aY) const;
    // The point snapped onto the layer (in the view's system), or the point
    // itself when nothing lies within the tolerance (map units of the view).
    QPointF SnapMapPoint(IGisMapViewer* aGis, QPointF aPoint, double aTolerance) const;
    // The tolerance in map units for a viewer: 225 twips at the widget's
    // logical DPI (96 without a widget), divided by the zoom; 5 map units
    // without a viewer.
    static double Tolerance(IGisMapViewer* aGis);
    // The point moved onto the layer when it lies within the precision (0.05
    // map units); the editor does not use it.
    QPointF TryToSnapPoint(IGisMapViewer* aGis, QPointF aPoint, double aPrec = TryPrecision) const;

private:
    bool FSnappingOn = false;
    TGisVectorLayer* FAccessedLayer = nullptr;
};
