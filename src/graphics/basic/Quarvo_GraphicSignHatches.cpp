/*
 * Builds the boundary of a rectangle, triangle or polygon and passes it with the sign and layer to
 * TQuarvoExportTarget::AddHatch, whose result is returned. The target list comes from
 * GrfExpElementsOf for the given object. The overloads for TIntRect and TYClass_PolyPoints just
 * convert their argument and call the other one.
 */
#include "graphics/basic/Quarvo_GraphicSignHatches.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TQuarvoFigureTarget.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_PolyPoints.h"

#include <QPolygon>

TYClass_GrfExpHatch* GRFIO_AddRectangleHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                             quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    // Four corners in order around the rectangle; the first one is not repeated at the end.
    return TQuarvoExportTarget::AddHatch(GrfExpElementsOf(AGRFIOClass), Layer, Sign,
                                         QPolygon({{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}}));
}

TYClass_GrfExpHatch* GRFIO_AddRectangleHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                             quint8 Layer, const TIntRect& R)
{
    return GRFIO_AddRectangleHatch(Sign, AGRFIOClass, Layer, R.Left, R.Top, R.Right, R.Bottom);
}

TYClass_GrfExpHatch* GRFIO_AddDreieckHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                           quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2,
                                           int Orient)
{
    QPolygon corners;
    corners << QPoint(X1, Y1);
    // Orient chooses the side of the apex on which the base lies. With apex (100, 100), X2 = 10
    // and Y2 = 30, case 1 gives (110, 70) and (90, 70), case 2 gives (70, 90) and (70, 110), case
    // 3 gives (110, 130) and (90, 130), and any other value gives (130, 90) and (130, 110).
    switch (Orient) {
    case 1: corners << QPoint(X1 + X2, Y1 - Y2) << QPoint(X1 - X2, Y1 - Y2); break;
    case 2: corners << QPoint(X1 - Y2, Y1 - X2) << QPoint(X1 - Y2, Y1 + X2); break;
    case 3: corners << QPoint(X1 + X2, Y1 + Y2) << QPoint(X1 - X2, Y1 + Y2); break;
    default: corners << QPoint(X1 + Y2, Y1 - X2) << QPoint(X1 + Y2, Y1 + X2); break;
    }
    return TQuarvoExportTarget::AddHatch(GrfExpElementsOf(AGRFIOClass), Layer, Sign, corners);
}

TYClass_GrfExpHatch* GRFIO_AddHalfDreieckHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                               quint8 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    return TQuarvoExportTarget::AddHatch(GrfExpElementsOf(AGRFIOClass), Layer, Sign,
                                         QPolygon({{X1, Y1}, {X1 + X2, Y1 - Y2}, {X1, Y1 - Y2}}));
}

TYClass_GrfExpHatch* GRFIO_AddPolylineHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                            quint8 Layer, const TYClass_PolyPoints& PolyPoints)
{
    QPolygon boundary;
    for (int i = 0; i < PolyPoints.Count(); ++i)
        boundary << PolyPoints.PointAt(i)->Point();
    return GRFIO_AddPolylineHatch(Sign, AGRFIOClass, Layer, boundary);
}

TYClass_GrfExpHatch* GRFIO_AddPolylineHatch(const TYClass_GraphicSign& Sign, TY_Quarvo* AGRFIOClass,
                                            quint8 Layer, const QPolygon& Boundary)
{
    return TQuarvoExportTarget::AddHatch(GrfExpElementsOf(AGRFIOClass), Layer, Sign, Boundary);
}
