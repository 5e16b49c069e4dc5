// The map viewport: which part of the map a device shows and how. A centre,
// the map units per device pixel, the device's size and PPI, the view's
// coordinate system (EPSG code, 0 for none) and a rotation about a map point
// give the affine world-to-device transform; every drawing and every mouse
// conversion goes through it, so that a screen, a printer page and a PDF at
// any resolution show the same map.
//
// A viewport whose size, extent or resolution is empty or not finite is not
// valid: nothing is drawn through it and conversions give NaN points, never
// a division by zero.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

class TGisViewport {
public:
    TGisViewport() = default;
    TGisViewport(QSize Size, const QRectF& Extent, int EPSG = 0, double PPI = 96.0);

    bool IsValid() const;

    QSize Size() const { return FSize; }
    // A new size keeps the centre and the resolution.
    void SetSize(QSize Size) { FSize = Size; }
    double PPI() const { return FPPI; }
    void SetPPI(double Value);
    int EPSG() const { return FEPSG; }
    void SetEPSG(int Code) { FEPSG = Code; }

    QPointF Center() const { return FCenter; }
    void SetCenter(QPointF Center) { FCenter = Center; }
    // Map units per device pixel.
    double Resolution() const { return FResolution; }
    void SetResolution(double Value) { FResolution = Value; }

    // Shows the whole extent, centred: the resolution of the axis that needs
    // more map units per pixel. An extent of zero width or height keeps the
    // view unchanged and gives false.
    bool SetExtent(const QRectF& Extent);
    // The map rectangle the device shows (without rotation; with it the
    // rectangle that bounds the rotated view).
    QRectF VisibleExtent() const;

    // Rotation in degrees (counter-clockwise on the map) about a map point.
    double Rotation() const { return FRotation; }
    QPointF RotationPoint() const { return FRotationPoint; }
    void SetRotation(double Degrees, QPointF MapPoint);

    // Map to device and back (device y down, map y up).
    QTransform WorldToDevice() const;
    QPointF ToScreen(QPointF MapPoint) const;
    QPointF ToMap(QPointF ScreenPoint) const;

    // Zooms by the factor (1.25 in, 0.8 out) keeping the map point under
    // the screen point where it is; false for a factor that is not finite
    // and positive or an invalid view.
    bool ZoomAt(QPointF ScreenPoint, double Factor);
    // Moves the map with the device by (Dx, Dy) pixels.
    void Pan(double Dx, double Dy);

    // The scale 1:n, ground metres per metre on the device at its PPI; for a
    // geographic system degrees are converted at the centre latitude. 0
    // without a system whose units are known, or for an invalid view.
    double Scale() const;
    // Sets the resolution for the scale; false when the scale is not
    // positive or the system's units are unknown.
    bool SetScale(double Scale);
    // "1:2500"; empty without a scale.
    QString ScaleText() const;
    // The n of a text "1:n" (blanks and thousands dots allowed); -1 for a
    // text that is no scale.
    static double GetCurrentScale(const QString& Text);
    // Metres of one map unit at the centre; 0 when unknown.
    double MetresPerUnit() const;

private:
    QSize FSize;
    double FPPI = 96.0;
    int FEPSG = 0;
    QPointF FCenter;
    double FResolution = 0.0;
    double FRotation = 0.0;
    QPointF FRotationPoint;
};
