// The line style of every outline, border, grid line, separator and tick:
// a line type of the global pen style palette, a colour, and a width in
// device pixels or in hundredths of a millimetre that scales with the
// output. It makes the pen for a device, draws lines, ticks, circles,
// rectangles, arcs, chords, pies and the fourteen special patterns of
// consistency columns in world coordinates, and adds the same figures to
// the DXF export model as outline elements when it is given an export
// target (ParentClass) instead of a device context. The outline element
// writes itself as LINE, LWPOLYLINE, CIRCLE, ARC or ELLIPSE.
//
// Every operation does nothing for Style 0 (no line), on devices and in
// exports, unless it is named to draw with the pen the caller selected.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TYClass_BasicDrawCommand.h"
#include "graphics/basic/TYClass_GrfExpElements.h"

#include <Qt>

class QPolygon;
class TQuarvoDC;
class TWO_System;
class TYClass_PolyPoints;
class TYClass_GrfExpOutLine;

// Style: index of the pen style palette (0 none, 1 continuous, 2 dashed, 3
// dotted, 4 dash-dot, 5 dash-dot-dot, further palette entries).
// ExtendedPen: the width is WidthHMM (hundredths of a millimetre), scaled
// to the device; else Width device pixels (0 and 1 the thinnest pen).
#define TYClass_Line_ITEMS(X)                                                                                \
    X(VALUE, 1, TY_PropertyByte, Byte, Style, SetStyle, "Style")                                             \
    X(VALUE, 2, TY_PropertyWord32, Word32, Color, SetColor, "Color")                                         \
    X(VALUE, 3, TY_PropertyByte, Boolean, ExtendedPen, SetExtendedPen, "ExtendedPen")                        \
    X(VALUE, 4, TY_PropertyByte, Byte, Width, SetWidth, "Width")                                             \
    X(VALUE, 5, TY_PropertyWord16, Word16, WidthHMM, SetWidthHMM, "WidthHMM")

class TYClass_Line : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Line, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Line)
    void InitProperties() override;
    // "Line type", or the caption its owner gives the line.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 201; }

    // Style from Qt's pen styles: solid 1, dash 2, dot 3, dash-dot 4,
    // dash-dot-dot 5, no pen 0; any other style leaves Style as it is.
    void SetPlatformPenStyle(Qt::PenStyle Value);
    // The PS_* style of palette entry Style; 0 (continuous) for an index
    // beyond the palette.
    quint32 WinStyle() const;

    // The pen for the device of World: null for Style 0; with ExtendedPen a
    // geometric pen of ConWS(WidthHMM / 10) pixels (its palette entry's dash
    // items, each ConWS(length / 10), make the pattern; a dashed entry
    // without items gives the solid pen); else a cosmetic pen of WinStyle
    // and Width pixels.
    TQuarvoPen CreatePen(const TWO_System& World) const;

    // ---- Drawing with its own pen ------------------------------------------------------------
    void DrawDCWorld(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                     double Y2) const;
    // Device coordinates; World only scales the pen.
    void DrawDCDevice(TQuarvoDC& DC, const TWO_System& World, qint32 X1, qint32 Y1, qint32 X2,
                      qint32 Y2) const;
    void DrawExpWorld(TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1, double Y1,
                      double X2, double Y2) const;
    // The export with ParentClass, else the device.
    void DrawWorld(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                   double Y1, double X2, double Y2) const;
    // A tick mark: point 1 to 2, on to 3 when C >= 3, to 4 when C > 3.
    void DrawDCWorldAnstrich(TQuarvoDC& DC, const TWO_System& World, int C, double X1, double Y1, double X2,
                             double Y2, double X3, double Y3, double X4, double Y4) const;
    void DrawExpWorldAnstrich(TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int C, double X1,
                              double Y1, double X2, double Y2, double X3, double Y3, double X4,
                              double Y4) const;
    void DrawWorldAnstrich(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                           int C, double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                           double Y4) const;
    // MakeCircle without forced fill, with its own pen on the device (its
    // ForceFill has no effect).
    void DrawCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X,
                    double Y, double R, bool ForceFill) const;
    void DrawCircle(TQuarvoDC& DC, const TWO_System& World, double X, double Y, double R) const;
    // The interior takes the device's brush.
    void DrawRectangle(TQuarvoDC& DC, const TWO_System& World, double X1, double Y1, double X2,
                       double Y2) const;
    void DrawArcChordPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                         TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4) const;

    // ---- Drawing with the caller's pen and brush ----------------------------------------------
    void MakeLine(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                  double Y1, double X2, double Y2) const;
    void MakeLine(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, QPointF P1,
                  QPointF P2) const;
    // ForceFill: an export shows the disc filled (concentric circles).
    void MakeCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X,
                    double Y, double R, bool ForceFill) const;
    void MakeCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, QPointF P,
                    double R, bool ForceFill) const;
    // What: SymArc, SymChord or SymPie of the box P1-P2 between the rays
    // through P3 and P4. An export adds the arc and the chord or the radii.
    void MakeArcChordPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                         TSymDrawType What, double X1, double Y1, double X2, double Y2, double X3, double Y3,
                         double X4, double Y4) const;
    void MakeArcChordPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                         TSymDrawType What, QPointF P1, QPointF P2, QPointF P3, QPointF P4) const;

    // A special vertical pattern around x = X1 from Y1 to Y2 (1 to 14, the
    // consistency columns of logs): P = Par1 the period, Breite the ladder's
    // width, Par2 the gap of dashes and the offset of side lines, Doppelt
    // draws it twice, Welle2Dash dots the second wave on a device. Other
    // types draw nothing; a failure of the drawing is swallowed.
    void DrawWorldSpecial(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                          int SpecialType, double X1, double Y1, double Y2, qint32 Breite, qint32 Par1,
                          qint32 Par2, bool Doppelt, bool Welle2Dash) const;

    // ---- Export (nothing when AGRFIOClass has no export list) --------------------------------
    TYClass_GrfExpOutLine* GRFIO_AddLine(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                         double X2, double Y2) const;
    TYClass_GrfExpOutLine* GRFIO_AddCircle(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                           double R) const;
    // The box, the start point and the end point.
    TYClass_GrfExpOutLine* GRFIO_AddArc(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1, double X2,
                                        double Y2, double X3, double Y3, double X4, double Y4) const;
    TYClass_GrfExpOutLine* GRFIO_AddEllipse(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                            double X2, double Y2) const;
    TYClass_GrfExpOutLine* GRFIO_AddRectangle(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                              double X2, double Y2) const;
    TYClass_GrfExpOutLine* GRFIO_AddDreieck(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                            double X2, double Y2, int Orient) const;
    TYClass_GrfExpOutLine* GRFIO_AddHalfDreieck(TY_Quarvo* AGRFIOClass, quint8 Layer, double X1, double Y1,
                                                double X2, double Y2) const;
    TYClass_GrfExpOutLine* GRFIO_AddPolyline(TY_Quarvo* AGRFIOClass, quint8 Layer,
                                             const TYClass_PolyPoints& PolyPoints, bool Closed) const;
    TYClass_GrfExpOutLine* GRFIO_AddPolyline(TY_Quarvo* AGRFIOClass, quint8 Layer, const QPolygon& Points,
                                             bool Closed) const;
    // The same on an export list itself (null: nothing).
    TYClass_GrfExpOutLine* AddExportOutLine(TYClass_GrfExpElements* Elements, quint8 Layer, int OutLineType,
                                            std::initializer_list<double> Values, bool Closed) const;
};

// For the time of one drawing, the pen of the line it draws with is made
// once: a symbol selects its outline's pen for every figure, and reading the
// line's properties for each cost more than many a figure. Only the line the
// scope names is kept, on the device of World, and only while the scope
// lives (scopes nest: the innermost counts); code that changes that line
// within the drawing calls Forget.
class TLinePenScope {
public:
    TLinePenScope(const TYClass_Line& Line, const TWO_System& World);
    ~TLinePenScope();
    TLinePenScope(const TLinePenScope&) = delete;
    TLinePenScope& operator=(const TLinePenScope&) = delete;

    // The pen is made anew at its next use in every scope that keeps Line.
    static void Forget(const TYClass_Line& Line);

private:
    friend class TYClass_Line;
    const TYClass_Line& FLine;
    const TWO_System& FWorld;
    TLinePenScope* FOuter;
    bool FMade = false;
    TQuarvoPen FPen;
};

// A line style in a container of its own (the properties of a line element).
#define TYClass_OutLine_ITEMS(X) X(CHILD_AT, 1, TYClass_Line, 1, Line, "Line")

class TYClass_OutLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_OutLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_OutLine)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 201; }
};

enum TGrfExpOutLineType : quint8 { exolt_linepoly = 0, exolt_ellipse = 1, exolt_circle = 2, exolt_arc = 3 };

// Points by type: line or polyline x1, y1, x2, y2 ...; ellipse the box x1,
// y1, x2, y2; circle centre x, y and the radius; arc the box, then the
// start point x3, y3 and the end point x4, y4.
#define TYClass_GrfExpOutLine_ITEMS(X)                                                                       \
    X(ENUM, 2, TY_PropertyByte, TGrfExpOutLineType, OutLineType, SetOutLineType, "OutLineType")              \
    X(CHILD, 3, TYClass_Line, Line, "Line")

class TYClass_GrfExpOutLine : public TYClass_GrfExpElement {
    QUARVO_CLASS(TYClass_GrfExpOutLine, TYClass_GrfExpElement)
    QUARVO_ITEMS(TYClass_GrfExpOutLine)
    void InitProperties() override;
    void InitRuntime() override;
    // "LINE" for fewer than three points, else "LWPOLYLINE"; "ELLIPSE",
    // "CIRCLE", "ARC".
    QString DXF_PropName() const override;
    QString DXF_EntityName() const override;
    quint32 DXF_GetColor() const override;
    // The DXF lineweight of WidthHMM for a geometric pen: the nearest of the
    // standard lineweights (the larger on a tie), 5 to 211; 0 otherwise.
    int DXF_PenWidth() const;
    // Nothing at all (no header, no handle) for Style 0.
    void DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                   quint32& Handle) override;

    // The polyline is closed (not stored).
    bool Closed = false;
};

// The dotted one-pixel rectangle of interactive tools between two device
// points, drawn in the NOT-XOR raster mode so that drawing it again removes
// it (raster devices; the pen and raster mode come back afterwards).
void DrawRubberRect(TQuarvoDC& DC, QPoint P1, QPoint P2);
// Removes the rectangle P1-POld, draws P1-P2 and sets POld to P2.
void MoveRubberRect(TQuarvoDC& DC, QPoint P1, QPoint P2, QPoint& POld);
