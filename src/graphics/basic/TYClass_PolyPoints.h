// The persistent point list behind every polyline, polygon and curve of the
// graphics: points of integer world coordinates (page units) with the real
// values they stand for, the list with its adding, finding and drawing, its
// spline and Bezier curves, regions and value interpolation, and the curve
// settings of a list.
#pragma once

#include "core/Quarvo_BezierSmoothing.h"
#include "core/TY_Quarvo.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QPointF>
#include <QPolygon>
#include <QRegion>
#include <QStringList>

#include <memory>
#include <vector>

class TQuarvoDC;
class TWO_System;

enum TQuarvoPolyCurveType : quint8 { typdt_linear = 0, typdt_spline = 1, typdt_bezier = 2 };

// A shape of the map component as a plain record: parts of real points,
// a polygon or an arc (polyline). The map subsystem converts it to its own
// geometries.
struct TQuarvoShape {
    enum TKind : quint8 { Polygon = 0, Arc = 1 };
    TKind Kind = Polygon;
    std::vector<std::vector<QPointF>> Parts;
};

// One row of the spline equations: px, py the second derivatives at a point,
// wx, wy the right-hand sides.
struct TSpline_MatrixPoint {
    double px = 0, py = 0, wx = 0, wy = 0;
};

// X, Y: world coordinates; RX, RY: the values the point stands for (a
// measured value, a map coordinate); Unstetig: a corner the curve is not
// smoothed through.
#define TYClass_PolyPoint_ITEMS(ITEM)                                                                        \
    ITEM(VALUE, 1, TY_PropertyInt32, Int32, X, SetX, "X")                                                    \
    ITEM(VALUE, 2, TY_PropertyInt32, Int32, Y, SetY, "Y")                                                    \
    ITEM(VALUE, 3, TY_PropertyReal, Real, RX, SetRX, "RX")                                                   \
    ITEM(VALUE, 4, TY_PropertyReal, Real, RY, SetRY, "RY")                                                   \
    ITEM(VALUE, 5, TY_PropertyByte, Boolean, Unstetig, SetUnstetig, "Unstetig")

class TYClass_PolyPoint : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PolyPoint, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PolyPoint)
    void InitProperties() override;
    // "Point (RX  RY)" with six decimals in the user's decimal separator.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 152; }
    quint16 GetClassChangeMsg() const override { return 201; }
    // Below a user polyline of absolute coordinates: its own frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    QPoint Point() const { return QPoint(X(), Y()); }
};

#define TYClass_PolyPoints_ITEMS(X) X(COLLECTION, TYClass_PolyPoint, "")

class TYClass_PolyPoints : public TY_Quarvo, public IQuarvoPolyPointList {
    QUARVO_CLASS(TYClass_PolyPoints, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PolyPoints)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 151; }

    TYClass_PolyPoint* AddPoint(qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    TYClass_PolyPoint* AddSimplePoint(qint32 X, qint32 Y, bool Unstetig = false);
    TYClass_PolyPoint* AddSimplePoint(QPoint P, bool Unstetig = false);
    // At position 0.
    TYClass_PolyPoint* AddSimplePointFirst(qint32 X, qint32 Y, bool Unstetig = false);
    // Appended unless the last point has the same X and Y (null then).
    TYClass_PolyPoint* AddPointCheckPrevDuplicate(qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    TYClass_PolyPoint* AddSimplePointCheckPrevDuplicate(qint32 X, qint32 Y);
    // At position Idx (0 to Count; else EArgumentOutOfRange).
    TYClass_PolyPoint* AddPointAt(int Idx, qint32 X, qint32 Y, double RX, double RY, bool Unstetig);
    // The point at Idx; EArgumentOutOfRange outside the list.
    TYClass_PolyPoint* PointAt(int Idx) const;
    // The first point at (AX, AY), or null.
    TYClass_PolyPoint* HasPoint(qint32 AX, qint32 AY) const;
    // A quarter turn: X' = Y, Y' = 2 * YBasePoint - X.
    void SwitchXY(qint32 YBasePoint);
    // More than one point: a polygon (Closed) or a polyline of the device
    // points with the device's pen and brush; fewer draw nothing.
    void Draw(TQuarvoDC& DrawDC, const TWO_System& World, bool Closed) const;
    // The smallest rectangle holding the points; all 0 for none.
    void CalculateExtention(TIntRect& ExtR) const;

    // ---- Curves (TYClass_PolyPoints_Curves.cpp) ----
    // Straight: Draw; spline or Bezier: the computed curve, the points
    // themselves when none is needed or its computation fails.
    void DrawExt(TQuarvoDC& DrawDC, const TWO_System& World, TQuarvoPolyCurveType CurveType, bool Closed,
                 qint32 Quality);
    // The extent of the computed curve; other curve types leave ExtR as is.
    void CalculateExtentionExt(bool Closed, TQuarvoPolyCurveType CurveType, qint32 Quality, TIntRect& ExtR);
    // The polygon's region (alternate fill), or none. Printer and HTML:
    // in world coordinates divided by ShadeFactor, which is raised until
    // they fit 16 bits; none when even the factor 64 cannot build it.
    std::unique_ptr<QRegion> GetDrawRegion(TYL_DestType OutDest, const TWO_System& World,
                                           qint32& ShadeFactor) const;
    // The same of a polygon of page points.
    static std::unique_ptr<QRegion> PolygonDrawRegion(const QPolygon& PagePoints, TYL_DestType OutDest,
                                                      const TWO_System& World, qint32& ShadeFactor);
    std::unique_ptr<QRegion> GetDrawRegionExt(TYL_DestType OutDest, const TWO_System& World,
                                              TQuarvoPolyCurveType CurveType, qint32 Quality,
                                              qint32& ShadeFactor);
    // The region of (RX, RY) in thousandths, for point-in-area tests in
    // value coordinates; none with fewer than three points.
    void CreatePolyRegion1000();
    void FreePolyRegion1000() { PolyRegion1000.reset(); }
    const QRegion* GetPolyRegion1000() const { return PolyRegion1000.get(); }

    // Fills ResultPoints with the curve; false with two points or fewer and
    // when the computation fails.
    bool Spline_NeedPoly(bool Closed, qint32 SplineQuality, TYClass_PolyPoints& ResultPoints,
                         TQuarvoPolyCurveType SplineType);
    void Spline_CalculateParts(bool CloseRound, qint32 SplineQuality, TYClass_PolyPoints& ResultPoints,
                               TQuarvoPolyCurveType SplineType);
    void Spline_Calculate(bool CloseRound, qint32 SplineQuality, TYClass_PolyPoints& ResultPoints,
                          TQuarvoPolyCurveType SplineType);
    // False (and no matrix) with fewer than three points.
    bool Spline_PrepareMatrix();
    void Spline_ReleaseMatrix() { FSplineMatrix.reset(); }
    const std::vector<TSpline_MatrixPoint>* SplineMatrix() const { return FSplineMatrix.get(); }
    // At the curve parameter V (1 = first point, Count = last); false outside.
    bool Spline_Point_X(double V, double& Ergebnis) const;
    bool Spline_Point_Y(double V, double& Ergebnis) const;
    bool LinePointX(double Tn, double& Ergebnis) const;
    bool LinePointY(double Tn, double& Ergebnis) const;
    // Smooth has no effect.
    bool BezierPointX(double Tn, double& Ergebnis, bool Smooth, qint32 SplineQuality) const;
    bool BezierPointY(double Tn, double& Ergebnis, bool Smooth, qint32 SplineQuality) const;
    // The value of the curve Values at AX (AY): Values' X (Y) values are
    // made strictly increasing first, so Values changes. 0 outside the
    // curve and on failure. InterpolType 0 straight, 1 spline, 2 Bezier.
    static double GetValueY(double AX, TYClass_PolyPoints& Values, qint32 InterpolType, qint32 AQuality,
                            qint32 SplineQuality);
    static double GetValueX(double AY, TYClass_PolyPoints& Values, qint32 InterpolType, qint32 AQuality,
                            qint32 SplineQuality);
    // The position a new node at (X, Y) is inserted at.
    qint32 FindBestAddPolyPoint(qint32 X, qint32 Y) const;

    // The ASCII ungenerate text: five decimals, "." and CR LF in the file.
    void AddToUngenerate(QStringList& List, qint32 Ident, bool UseWorldCoords, bool Closed) const;
    // EQuarvoError when the file cannot be written.
    void SaveToUngenerate(const QString& FileName, bool UseWorldCoords, bool Closed) const;

    // ---- Map shapes (TYClass_PolyPoints_Shapes.cpp) ----
    // A new part of every point (X, Y as reals).
    void GIS_AddToShape(TQuarvoShape& Shape) const;
    // One new point list per part in DestinationPolyPoints (X, Y rounded);
    // the number of parts, 0 without a shape.
    static qint32 GIS_GetPartsFromShape(const TQuarvoShape* Shape, TY_Quarvo& DestinationPolyPoints);
    // The points clipped to ClipRect, as a polygon (Closed) or an arc; the
    // parts in order into DestinationPolyPoints; their number.
    qint32 GIS_Intersection(const TFloatRect& ClipRect, bool Closed, TY_Quarvo& DestinationPolyPoints) const;

    // The smoothing's view of the list.
    int PolyPointCount() const override { return Count(); }
    QPoint PolyPointXY(int Idx) const override { return PointAt(Idx)->Point(); }
    void AppendPolyPoint(qint32 X, qint32 Y) override { AddSimplePoint(X, Y); }
    void AppendPolyPointCheckPrevDuplicate(qint32 X, qint32 Y) override
    {
        AddSimplePointCheckPrevDuplicate(X, Y);
    }

private:
    // Scratch of one spline evaluation at a time; never stored.
    std::unique_ptr<std::vector<TSpline_MatrixPoint>> FSplineMatrix;
    std::unique_ptr<QRegion> PolyRegion1000;
};

// SplineQuality: curve points per segment.
#define TYClass_PolyCurve_ITEMS(X)                                                                           \
    X(ENUM, 1, TY_PropertyByte, TQuarvoPolyCurveType, PolyCurveType, SetPolyCurveType, "PolyCurveType")      \
    X(VALUE, 2, TY_PropertyInt32, Int32, SplineQuality, SetSplineQuality, "SplineQuality")

class TYClass_PolyCurve : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PolyCurve, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PolyCurve)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 301; }
    quint16 GetClassChangeMsg() const override { return 202; }
};

class TYFrame_PolyPointAbs : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_PolyPointAbs, TY_Quarvo)
};
