/*
 * Carries out one figure call either as device drawing or as new elements in an export list. The
 * twin target settles which when it is constructed, and its operators then pass every call to that
 * one target through the virtual methods. The device side hands world coordinates to the world
 * system together with the device context, while the export side stores them as flat x, y lists
 * beside the style. Both sides keep only a reference to the world system, so it must outlive them.
 */
#include "graphics/basic/TQuarvoFigureTarget.h"

#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"

#include <cmath>

// ---- Device ----------------------------------------------------------------------------------

void TQuarvoDeviceTarget::Line(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2)
{
    Q_UNUSED(Style);
    if (FDC) World().Line(*FDC, X1, Y1, X2, Y2);
}

void TQuarvoDeviceTarget::Anstrich(const TYClass_Line& Style, int C, double X1, double Y1, double X2,
                                   double Y2, double X3, double Y3, double X4, double Y4)
{
    Q_UNUSED(Style);
    if (FDC) World().Anstrich(*FDC, C, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
}

void TQuarvoDeviceTarget::Rectangle(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2)
{
    Q_UNUSED(Style);
    if (FDC) World().Rectangle(*FDC, X1, Y1, X2, Y2);
}

void TQuarvoDeviceTarget::Ellipse(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2)
{
    Q_UNUSED(Style);
    if (FDC) World().Ellipse(*FDC, X1, Y1, X2, Y2);
}

void TQuarvoDeviceTarget::Circle(const TYClass_Line& Style, double X, double Y, double R, bool ForceFill)
{
    Q_UNUSED(Style);
    Q_UNUSED(ForceFill);
    if (FDC) World().Circle(*FDC, X, Y, R);
}

void TQuarvoDeviceTarget::ArcChordPie(const TYClass_Line& Style, TSymDrawType What, double X1, double Y1,
                                      double X2, double Y2, double X3, double Y3, double X4, double Y4)
{
    Q_UNUSED(Style);
    if (!FDC) return;
    switch (What) {
    case SymArc: World().Arc(*FDC, X1, Y1, X2, Y2, X3, Y3, X4, Y4); break;
    case SymChord: World().Chord(*FDC, X1, Y1, X2, Y2, X3, Y3, X4, Y4); break;
    case SymPie: World().Pie(*FDC, X1, Y1, X2, Y2, X3, Y3, X4, Y4); break;
    default: break;
    }
}

void TQuarvoDeviceTarget::Text(const TYClass_Font& Font, double X, double Y, const QString& AText)
{
    Q_UNUSED(Font);
    // TextOut gets its position already converted, unlike the figures above, whose conversion is
    // left to the world system.
    if (FDC) FDC->TextOut(World().ConWX(X), World().ConWY(Y), AText);
}

// ---- Export ----------------------------------------------------------------------------------

TQuarvoExportTarget::TQuarvoExportTarget(TY_Quarvo* AGRFIOClass, quint8 Layer, const TWO_System& World)
    : TQuarvoExportTarget(GrfExpElementsOf(AGRFIOClass), Layer, World)
{
}

void TQuarvoExportTarget::Line(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2)
{
    Style.AddExportOutLine(FElements, FLayer, exolt_linepoly, {X1, Y1, X2, Y2}, false);
}

void TQuarvoExportTarget::Anstrich(const TYClass_Line& Style, int C, double X1, double Y1, double X2,
                                   double Y2, double X3, double Y3, double X4, double Y4)
{
    // The first segment is added whatever C is: C = 2 gives one line, 3 gives two and 4 gives
    // three, each an element of its own.
    Line(Style, X1, Y1, X2, Y2);
    if (C >= 3) Line(Style, X2, Y2, X3, Y3);
    if (C > 3) Line(Style, X3, Y3, X4, Y4);
}

void TQuarvoExportTarget::Rectangle(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2)
{
    // The closing flag supplies the fourth side, so the first corner is not repeated at the end of
    // the list.
    Style.AddExportOutLine(FElements, FLayer, exolt_linepoly, {X1, Y1, X2, Y1, X2, Y2, X1, Y2}, true);
}

void TQuarvoExportTarget::Ellipse(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2)
{
    Style.AddExportOutLine(FElements, FLayer, exolt_ellipse, {X1, Y1, X2, Y2}, false);
}

void TQuarvoExportTarget::Circle(const TYClass_Line& Style, double X, double Y, double R, bool ForceFill)
{
    Style.AddExportOutLine(FElements, FLayer, exolt_circle, {X, Y, R}, false);
    if (!ForceFill) return;
    // The radius in device units sets the number of rings: n = 4 adds circles for k = 3, 2 and 1
    // inside the outline, and n = 1 adds none.
    const qint32 n = std::max(1, std::abs(World().ConWS(R)));
    for (qint32 k = n - 1; k >= 1; --k)
        Style.AddExportOutLine(FElements, FLayer, exolt_circle, {X, Y, std::nearbyint(World().ConToW(k))},
                               false);
}

void TQuarvoExportTarget::ArcChordPie(const TYClass_Line& Style, TSymDrawType What, double X1, double Y1,
                                      double X2, double Y2, double X3, double Y3, double X4, double Y4)
{
    // Other kinds must leave before the arc is added, or they would put a stray arc into the
    // export.
    if (What != SymArc && What != SymChord && What != SymPie) return;
    Style.AddExportOutLine(FElements, FLayer, exolt_arc, {X1, Y1, X2, Y2, X3, Y3, X4, Y4}, false);
    if (What == SymArc) return;
    // The ends of the exported arc: on its circle at the whole-degree angles
    // the arc is written with.
    const double cx = (X1 + X2) / 2, cy = (Y1 + Y2) / 2;
    // The radius comes from the box width alone, taken to device units and back, with at least one
    // device unit so that the ends never collapse onto the centre.
    const double r = std::max(1, World().ConWS((X2 - X1) / 2)) * World().WorldXS;
    auto onArc = [&](double X, double Y) {
        const double a = LineAngleDegrees(cx, cy, X, Y) * M_PI / 180;
        // The sine is subtracted because y grows downwards on the page: 90 degrees gives a point r
        // above the centre, at cy - r.
        return QPointF(cx + r * std::cos(a), cy - r * std::sin(a));
    };
    // The given points only fix directions and need not lie on the arc. With the centre at (100,
    // 100) and r = 100, a ray through (300, 100) ends at (200, 100).
    const QPointF start = onArc(X3, Y3), end = onArc(X4, Y4);
    if (What == SymChord) {
        Line(Style, start.x(), start.y(), end.x(), end.y());
    } else {
        Line(Style, cx, cy, start.x(), start.y());
        Line(Style, cx, cy, end.x(), end.y());
    }
}

void TQuarvoExportTarget::Text(const TYClass_Font& Font, double X, double Y, const QString& AText)
{
    AddExportText(Font, FElements, FLayer, X, Y, AText);
}

TYClass_GrfExpHatch* TQuarvoExportTarget::AddHatch(TYClass_GrfExpElements* Elements, quint8 Layer,
                                                   const TYClass_GraphicSign& Sign, const QPolygon& Boundary)
{
    // Checked before anything is added, so a refused polygon leaves no empty hatch in the list.
    if (!Elements || Boundary.size() < 3) return nullptr;
    auto* hatch = Elements->AddClassToCollection<TYClass_GrfExpHatch>();
    hatch->GraphicSign()->AssignClass(&Sign);
    hatch->GrfExpBaseInfo()->SetLayer(Layer);
    TYClass_GrfExpPoints* points = hatch->GrfExpBaseInfo()->Points();
    // Points go in as alternating x and y, so a triangle stores six values; the order matters to
    // whoever reads them back in pairs.
    for (const QPoint& p : Boundary) {
        points->AddPoint(p.x());
        points->AddPoint(p.y());
    }
    return hatch;
}

// ---- Choice ----------------------------------------------------------------------------------

TQuarvoTwinTarget::TQuarvoTwinTarget(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World,
                                     quint8 Layer)
{
    // Exactly one of the two optionals is filled here and neither changes later; the targets
    // cannot be copied, hence the construction in place.
    if (ParentClass)
        FExport.emplace(ParentClass, Layer, World);
    else
        FDevice.emplace(DC, World);
}

TQuarvoFigureTarget& TQuarvoTwinTarget::operator*()
{
    if (FExport) return *FExport;
    // Valid without a test, because the constructor fills the device target whenever it leaves the
    // export target empty.
    return *FDevice;
}
