// Where the twin operations of the styles go. Every drawing operation of a
// line style, a font or a graphic sign draws either on a device context
// through a world system or into the DXF export model of the graphic; it
// names its figure once, to a figure target, and the target decides:
//   TQuarvoDeviceTarget  draws on the device with the pen, brush and font
//                        the device has selected;
//   TQuarvoExportTarget  adds export elements to the export list, with the
//                        rules of the export in this one place: a forced
//                        filled circle becomes concentric circles, a chord
//                        or pie its arc with the chord or the two radii, an
//                        ellipse gets no fill hatch.
// All coordinates are world coordinates (page units).
#pragma once

#include "graphics/basic/TYClass_BasicDrawCommand.h"

#include <QPolygon>
#include <QString>

#include <optional>

class TQuarvoDC;
class TWO_System;
class TY_Quarvo;
class TYClass_Font;
class TYClass_GraphicSign;
class TYClass_GrfExpElements;
class TYClass_GrfExpHatch;
class TYClass_Line;

class TQuarvoFigureTarget {
public:
    explicit TQuarvoFigureTarget(const TWO_System& World) : FWorld(World) {}
    virtual ~TQuarvoFigureTarget() = default;
    TQuarvoFigureTarget(const TQuarvoFigureTarget&) = delete;
    TQuarvoFigureTarget& operator=(const TQuarvoFigureTarget&) = delete;

    virtual bool IsExport() const = 0;
    const TWO_System& World() const { return FWorld; }

    // The outlines of the line style Style (an export copies it into the
    // element; a device draws with its selected pen, and fills closed
    // figures with its selected brush).
    virtual void Line(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) = 0;
    // The open polyline through points 1 and 2, on to 3 when C >= 3 and to
    // 4 when C > 3; an export adds one line per segment.
    virtual void Anstrich(const TYClass_Line& Style, int C, double X1, double Y1, double X2, double Y2,
                          double X3, double Y3, double X4, double Y4) = 0;
    virtual void Rectangle(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) = 0;
    virtual void Ellipse(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) = 0;
    // ForceFill: an export shows the disc filled (the device fills it with
    // its brush anyway).
    virtual void Circle(const TYClass_Line& Style, double X, double Y, double R, bool ForceFill) = 0;
    // What: SymArc, SymChord or SymPie of the box (X1, Y1)-(X2, Y2) between
    // the rays through (X3, Y3) and (X4, Y4); other kinds draw nothing.
    virtual void ArcChordPie(const TYClass_Line& Style, TSymDrawType What, double X1, double Y1, double X2,
                             double Y2, double X3, double Y3, double X4, double Y4) = 0;
    // A text at its reference point (a device: with its font and alignment).
    virtual void Text(const TYClass_Font& Font, double X, double Y, const QString& AText) = 0;

private:
    const TWO_System& FWorld;
};

// Draws on DC (nothing when DC is null).
class TQuarvoDeviceTarget final : public TQuarvoFigureTarget {
public:
    TQuarvoDeviceTarget(TQuarvoDC* DC, const TWO_System& World) : TQuarvoFigureTarget(World), FDC(DC) {}
    bool IsExport() const override { return false; }
    TQuarvoDC* DC() const { return FDC; }

    void Line(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) override;
    void Anstrich(const TYClass_Line& Style, int C, double X1, double Y1, double X2, double Y2, double X3,
                  double Y3, double X4, double Y4) override;
    void Rectangle(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) override;
    void Ellipse(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) override;
    void Circle(const TYClass_Line& Style, double X, double Y, double R, bool ForceFill) override;
    void ArcChordPie(const TYClass_Line& Style, TSymDrawType What, double X1, double Y1, double X2, double Y2,
                     double X3, double Y3, double X4, double Y4) override;
    void Text(const TYClass_Font& Font, double X, double Y, const QString& AText) override;

private:
    TQuarvoDC* FDC;
};

// Adds to an export list on Layer (nothing when Elements is null: the
// export object has no list).
class TQuarvoExportTarget final : public TQuarvoFigureTarget {
public:
    TQuarvoExportTarget(TYClass_GrfExpElements* Elements, quint8 Layer, const TWO_System& World)
        : TQuarvoFigureTarget(World), FElements(Elements), FLayer(Layer)
    {
    }
    // The list of the export object AGRFIOClass (its first child of class ID 153).
    TQuarvoExportTarget(TY_Quarvo* AGRFIOClass, quint8 Layer, const TWO_System& World);
    bool IsExport() const override { return true; }
    TYClass_GrfExpElements* Elements() const { return FElements; }
    quint8 Layer() const { return FLayer; }

    void Line(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) override;
    void Anstrich(const TYClass_Line& Style, int C, double X1, double Y1, double X2, double Y2, double X3,
                  double Y3, double X4, double Y4) override;
    void Rectangle(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) override;
    void Ellipse(const TYClass_Line& Style, double X1, double Y1, double X2, double Y2) override;
    // The circle, and with ForceFill one circle for every smaller device
    // radius k = n - 1 ... 1 (n the circle's, at least 1), of world radius
    // round(ConToW(k)), so that the DXF shows a filled disc.
    void Circle(const TYClass_Line& Style, double X, double Y, double R, bool ForceFill) override;
    // The arc, then for a chord the line between the arc's ends and for a
    // pie the two lines from them to the centre, as the print shows them.
    void ArcChordPie(const TYClass_Line& Style, TSymDrawType What, double X1, double Y1, double X2, double Y2,
                     double X3, double Y3, double X4, double Y4) override;
    void Text(const TYClass_Font& Font, double X, double Y, const QString& AText) override;

    // A solid fill of the polygon in Sign (a copy); fewer than three points
    // add nothing. Returns the hatch, or null.
    TYClass_GrfExpHatch* Hatch(const TYClass_GraphicSign& Sign, const QPolygon& Boundary)
    {
        return AddHatch(FElements, FLayer, Sign, Boundary);
    }
    // The same on a list of its own (page coordinates need no world system).
    static TYClass_GrfExpHatch* AddHatch(TYClass_GrfExpElements* Elements, quint8 Layer,
                                         const TYClass_GraphicSign& Sign, const QPolygon& Boundary);
    // The fill of an ellipse stays out of the export: its outline alone is
    // exported.
    void EllipseHatch(const TYClass_GraphicSign& Sign, double X1, double Y1, double X2, double Y2)
    {
        Q_UNUSED(Sign);
        Q_UNUSED(X1);
        Q_UNUSED(Y1);
        Q_UNUSED(X2);
        Q_UNUSED(Y2);
    }

private:
    TYClass_GrfExpElements* FElements;
    quint8 FLayer;
};

// The target of a twin call with the styles' arguments: the export list of
// ParentClass when it is given (also when that has no list: then nothing is
// added and the device is not touched), else the device context DC.
class TQuarvoTwinTarget {
public:
    TQuarvoTwinTarget(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer);
    TQuarvoFigureTarget& operator*();
    TQuarvoFigureTarget* operator->() { return &**this; }
    bool IsExport() const { return FExport.has_value(); }
    // The device context of a device target, else null.
    TQuarvoDC* DC() const { return FDevice ? FDevice->DC() : nullptr; }

private:
    std::optional<TQuarvoDeviceTarget> FDevice;
    std::optional<TQuarvoExportTarget> FExport;
};
