// A named area a user draws into a chart design: a point list, a sign
// outline, the curve settings and the formula whose value the area stands
// for. AbsoluteCoords: the points are edited in value coordinates.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"

#define TYClass_UserPolyLine_ITEMS(X)                                                                        \
    X(VALUE, 1, TY_PropertyString, String, Name, SetName, "Name")                                            \
    X(CHILD_AT, 2, TYClass_PolyPoints, 1, PolyPoints, "PolyPoints")                                          \
    X(CHILD_AT, 3, TYClass_SignOutLine, 2, SignOutLine, "SignOutLine")                                       \
    X(VALUE, 4, TY_PropertyString, String, Formula, SetFormula, "Formula")                                   \
    X(VALUE, 5, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(CHILD_AT, 6, TYClass_PolyCurve, 3, PolyCurve, "PolyCurve")                                             \
    X(VALUE, 7, TY_PropertyByte, Boolean, AbsoluteCoords, SetAbsoluteCoords, "AbsoluteCoords")               \
    X(VALUE, 8, TY_PropertyByte, Boolean, ClipPoly, SetClipPoly, "ClipPoly")

class TYClass_UserPolyLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_UserPolyLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_UserPolyLine)
    void InitProperties() override;
    // Name, or "Surfaces" without one.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 150; }
    quint16 GetClassChangeMsg() const override { return 208; }
    // The points (not below a grain chart set-up, which places them
    // itself), the fill's sign and colours, the outline and the curve.
    void TreeViewUI_CreateChildNodes() override;
};
