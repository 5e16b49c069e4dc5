// The persistent point list behind every polyline, polygon and curve of the
// graphics: points of integer world coordinates (page units) with the real
// values they stand for, the list with its adding, finding and drawing,
// and the curve settings of a list. (The curves themselves, regions and the
// value interpolation come with the curve drawing.)
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/helpers/Ext_math.h"

class TQuarvoDC;
class TWO_System;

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

class TYClass_PolyPoints : public TY_Quarvo {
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
};

enum TQuarvoPolyCurveType : quint8 { typdt_linear = 0, typdt_spline = 1, typdt_bezier = 2 };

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
