// A graphic sign as a solid hatch of the DXF export: the sign's stored
// model is the foundation's (foundation/graphics/TYClass_GraphicSign.h), its
// export the graphic basics' work.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QtGlobal>

class QPolygon;
class TY_Quarvo;
class TYClass_GraphicSign;
class TYClass_GrfExpHatch;
class TYClass_PolyPoints;

// The sign as a solid hatch of the DXF export of AGRFIOClass (its list of
// class ID 153; nothing without one), in page coordinates, on Layer:
// a rectangle; the triangle of TWO_System::Dreieck (apex X1, Y1, half
// base X2, height Y2); the right triangle (X1, Y1), (X1 + X2, Y1 - Y2),
// (X1, Y1 - Y2); a polygon of three points or more.
TYClass_GrfExpHatch* GRFIO_AddRectangleHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                             quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
TYClass_GrfExpHatch* GRFIO_AddRectangleHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                             quint8 Layer, const TIntRect& R);
TYClass_GrfExpHatch* GRFIO_AddDreieckHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                           quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2,
                                           int Orient);
TYClass_GrfExpHatch* GRFIO_AddHalfDreieckHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                               quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
TYClass_GrfExpHatch* GRFIO_AddPolylineHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                            quint8 Layer, const TYClass_PolyPoints& PolyPoints);
TYClass_GrfExpHatch* GRFIO_AddPolylineHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                            quint8 Layer, const QPolygon& Boundary);
