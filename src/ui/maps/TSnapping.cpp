/*
 * Turns a screen position into a map point and pulls it onto the snap layer when a line lies near
 * enough. The point and its tolerance are carried into the layer's system, the layer names a
 * shape, the nearest foot on that shape's segments is taken, and the foot is carried back into the
 * view's system. A failure on the way returns the given point unchanged. The layer is held as a
 * bare pointer, so LayerRemoved has to be told before a snap layer is deleted.
 */
#include "ui/maps/TSnapping.h"

#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisHelper.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "ui/maps/TDrawingManager.h"

#include <QWidget>

#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <limits>

namespace {

// The nearest point of the geometry's segments, part by part; the first of
// equally near segments wins. A part of fewer than two points is skipped.
void SnapNearestOnLine(const OGRLineString& ALine, QPointF P, double& ABest, QPointF& ANearest)
{
    for (int i = 0; i + 1 < ALine.getNumPoints(); ++i) {
        QPointF foot;
        const double d = GeoEditorSegmentDistance(P, QPointF(ALine.getX(i), ALine.getY(i)),
                                                  QPointF(ALine.getX(i + 1), ALine.getY(i + 1)), &foot);
        if (d < ABest) {
            ABest = d;
            ANearest = foot;
        }
    }
}

// Walks down through collections to lines and rings. ABest and ANearest run on through the parts,
// so the result is the nearest over the whole shape and the caller must start ABest at a huge
// value. Flattening the type lets lines with Z or M values match too; points leave both values
// untouched.
void SnapNearestOnGeometry(const OGRGeometry& AGeometry, QPointF P, double& ABest, QPointF& ANearest)
{
    switch (wkbFlatten(AGeometry.getGeometryType())) {
    case wkbLineString:
    case wkbLinearRing: SnapNearestOnLine(*AGeometry.toLineString(), P, ABest, ANearest); break;
    case wkbPolygon: {
        const OGRPolygon& polygon = *AGeometry.toPolygon();
        // The holes are visited like the outer ring, so a vertex can snap to the edge of a hole.
        for (const OGRLinearRing* ring : polygon)
            SnapNearestOnLine(*ring, P, ABest, ANearest);
        break;
    }
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
        for (const OGRGeometry* part : *AGeometry.toGeometryCollection())
            SnapNearestOnGeometry(*part, P, ABest, ANearest);
        break;
    default: break;
    }
}

// Converts in place. A system number of 0 or less means unknown, and the point then passes
// unchanged. After false APoint may hold an infinite value, so the caller has to drop it.
bool SnapTransform(int AFrom, int ATo, QPointF& APoint)
{
    if (AFrom <= 0 || ATo <= 0 || TGisCrsRegistry::SameSystem(AFrom, ATo)) return true;
    OGRCoordinateTransformation* transformation = TGisCrsRegistry::Instance().Transformation(AFrom, ATo);
    double x = APoint.x(), y = APoint.y();
    if (!transformation || !transformation->Transform(1, &x, &y)) return false;
    APoint = QPointF(x, y);
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

void TSnapping::SnappingOnOff(bool aWithSnapping, TGisVectorLayer* aAccessedLayer)
{
    FSnappingOn = aWithSnapping;
    FAccessedLayer = aWithSnapping ? aAccessedLayer : nullptr;
}

void TSnapping::LayerRemoved(const TGisVectorLayer* aLayer)
{
    if (aLayer && aLayer == FAccessedLayer) SnappingOnOff(false, nullptr);
}

double TSnapping::Tolerance(IGisMapViewer* aGis)
{
    if (!aGis) return ToleranceWithoutViewer;
    const auto* widget = dynamic_cast<const QWidget*>(aGis);
    const double dpi = widget ? widget->logicalDpiX() : 96.0;
    // 225 / 1440 of an inch at 96 DPI is 15 pixels; at 2 map units a pixel the tolerance becomes
    // 30.
    const double pixels = ToleranceTwips / 1440.0 * dpi;
    // Divided by the zoom (pixels per map unit): times the map units a pixel.
    return pixels * aGis->Viewport().Resolution();
}

QPointF TSnapping::GetPoint(IGisMapViewer* aGis, int aX, int aY) const
{
    const QPointF p = TGisHelper::GetScreenToMapGisPoint(aGis, aX, aY);
    if (!CanSnapped()) return p;
    return SnapMapPoint(aGis, p, Tolerance(aGis));
}

QPointF TSnapping::SnapMapPoint(IGisMapViewer* aGis, QPointF aPoint, double aTolerance) const
{
    // Written as a negation so that a NaN tolerance is turned away too.
    if (!FAccessedLayer || !std::isfinite(aPoint.x()) || !std::isfinite(aPoint.y()) || !(aTolerance > 0))
        return aPoint;
    // The layer may be in another system than the view: look in its own,
    // with the tolerance carried over along x.
    const int viewEPSG = aGis ? aGis->Viewport().EPSG() : 0;
    const int layerEPSG = FAccessedLayer->EPSG();
    QPointF p = aPoint;
    // A second point one tolerance away: its distance from p after conversion is the tolerance in
    // the layer's units. From metres to degrees, 15 becomes roughly 0.0002.
    QPointF side(aPoint.x() + aTolerance, aPoint.y());
    if (!SnapTransform(viewEPSG, layerEPSG, p) || !SnapTransform(viewEPSG, layerEPSG, side)) return aPoint;
    const double tolerance =
        TGisCrsRegistry::SameSystem(viewEPSG, layerEPSG) || viewEPSG <= 0 || layerEPSG <= 0
            ? aTolerance
            : std::hypot(side.x() - p.x(), side.y() - p.y());
    const qint64 uid = FAccessedLayer->Locate(p, tolerance);
    const OGRFeature* feature = uid ? FAccessedLayer->Feature(uid) : nullptr;
    const OGRGeometry* geometry = feature ? feature->GetGeometryRef() : nullptr;
    if (!geometry) return aPoint;
    double best = std::numeric_limits<double>::max();
    QPointF nearest = p;
    SnapNearestOnGeometry(*geometry, p, best, nearest);
    // A shape without segments leaves best at the largest double and fails here; a distance equal
    // to the tolerance does not snap either.
    if (!(best < tolerance)) return aPoint;
    if (!SnapTransform(layerEPSG, viewEPSG, nearest)) return aPoint;
    return nearest;
}

QPointF TSnapping::TryToSnapPoint(IGisMapViewer* aGis, QPointF aPoint, double aPrec) const
{
    if (!CanSnapped()) return aPoint;
    return SnapMapPoint(aGis, aPoint, aPrec);
}
