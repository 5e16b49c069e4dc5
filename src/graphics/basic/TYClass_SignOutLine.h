// The style of every closed figure: a fill (a graphic sign) and an outline
// (a line style). It selects the matching pen and brush into a device
// context and draws rectangles, triangles, half triangles, ellipses,
// circles, polygons and pies with them, or adds the same figures with their
// hatch to the DXF export model when an export target (ParentClass) is
// given; and it draws the arrow heads and the groundwater symbols of
// borehole logs and their legends. World coordinates, y downwards.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/QuarvoGDI.h"

class QPointF;
class TQuarvoDC;
class TWO_System;
class TYClass_GraphicSign;
class TYClass_Line;
class TYClass_PolyPoints;
struct TIntRect;

#define TYClass_SignOutLine_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_GraphicSign, 1, Sign, "Sign")                                                     \
    X(CHILD_AT, 2, TYClass_Line, 2, OutLine, "OutLine")

class TYClass_SignOutLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SignOutLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SignOutLine)
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 201; }
    // By the owner: "Background", "Curve", "Frame", "Fill / Color / Outline"...; else "Properties".
    QString GetUserClassName() const override;
    // 33 below a circle, ellipse, polyline or rectangle element, else 35.
    qint32 GetImageIndex() const override;
    // The symbol outline's frame below a symbol, a grain chart, a log
    // table, a single chart or the sub-layer symbols; else the base's.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    // A whole sign outline pasted below a graphic symbol: the sign only when
    // it is a brush sign, the outline always; elsewhere the base paste.
    void ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption) override;

    TYClass_GraphicSign* GetSign() const;
    TYClass_Line* GetOutLine() const;
    // A brush sign: main sign 1 of brush style BrushType with intensity 1,
    // the colours the user's, white behind, AColor for the sign.
    void SetBrushSign(quint16 BrushType, TWinColor AColor);
    // One colour for fill and outline: the solid brush style 1 in AColor and
    // the outline in AColor.
    void SetSolidSingleColor(TWinColor AColor);
    // Main sign 1 becomes sign 1 and the fill transparent.
    void PrepareSymbolSignOutLine();

    // ---- Pen and brush ---------------------------------------------------------------------------
    // The outline's pen, and the brush: a vector sign's background colour
    // (its pattern is drawn by the fill engine) or the brush style of main
    // sign 1 in the sign colour on the background. The device's pen, brush
    // and, for a brush style, its colours are kept for the release.
    void SelectPenAndBrush(TQuarvoDC& DC, const TWO_System& World);
    void ReleasePenAndBrush(TQuarvoDC& DC);

    // ---- Figures: Make with the caller's pen and brush, Draw with its own ------------------------
    // Each adds to the export ParentClass when one is given, else draws on DC.
    void MakeRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                       double X1, double Y1, double X2, double Y2, bool ForceFill);
    void MakeRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                       const QPointF& P1, const QPointF& P2, bool ForceFill);
    void MakeRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                       const TIntRect& R, bool ForceFill);
    void DrawRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                       double X1, double Y1, double X2, double Y2, bool ForceFill);
    void DrawRectangle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                       const TIntRect& R, bool ForceFill);
    // Apex (X1, Y1), half base X2, height Y2; Orient as TWO_System::Dreieck.
    void MakeDreieck(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                     double Y1, double X2, double Y2, int Orient, bool ForceFill);
    void DrawDreieck(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                     double Y1, double X2, double Y2, int Orient, bool ForceFill);
    void MakeHalfDreieck(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                         double X1, double Y1, double X2, double Y2, bool ForceFill);
    // An export gets the outline only: an ellipse has no hatch.
    void MakeEllipse(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                     double Y1, double X2, double Y2, bool ForceFill);
    void MakeEllipse(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                     const QPointF& P1, const QPointF& P2, bool ForceFill);
    void MakeCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X,
                    double Y, double R, bool ForceFill);
    void DrawCircle(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X,
                    double Y, double R, bool ForceFill);
    // A closed polygon when ForceFill, else an open polyline.
    void MakePoly(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                  const TYClass_PolyPoints& PolyPoints, bool ForceFill);
    void DrawPoly(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer,
                  const TYClass_PolyPoints& PolyPoints, bool ForceFill);
    // The box of points 1 and 2 between the rays through points 3 and 4;
    // an export gets nothing (a pie has no export form).
    void MakePie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                 double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);
    void DrawPie(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, double X1,
                 double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);

    // ---- Symbols of logs and legends -------------------------------------------------------------
    // An arrow head (open, three points) at (WohinX, WohinY): 15 long and 10
    // half wide in norm 4, else 30 and 15; Unten moves it one length down;
    // ToDown points it downwards.
    void DrawPfeil(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int DrawTRC,
                   double WohinY, double WohinX, bool ToDown, bool Unten);
    // The groundwater symbol GWType (0 to 19; 8 and 9 nothing at all) at the
    // water level (SX, SY) in the sign norm DrawTRC; LegendSymbol: drawn in
    // a legend.
    void DrawGW(TQuarvoDC* DC, TY_Quarvo* ParentClass, const TWO_System& World, quint8 Layer, int DrawTRC,
                int GWType, double SX, double SY, bool LegendSymbol);
    // The font of the groundwater symbols' labels (size 5 in the outline's
    // colour), made once for the style: a log draws a label for every level.
    TYClass_Font& GroundwaterLabelFont();

private:
    QuarvoPtr<TYClass_Font> FLabelFont;
    TQuarvoPen FOldPen;
    TQuarvoBrush FOldBrush;
    TWinColor FOldBKC = 0;
    TWinColor FOldTextC = 0;
    bool FStyleBrush = false;
};

// The message of the legend caption of a groundwater type: 1812 for 0, 1
// and 16, ...; 0 for GWType 5 ("-") and for the types without a symbol.
quint16 GroundwaterCaptionMessage(int GWType);

// Selects the outline's pen and brush for its lifetime and releases them on
// every exit; nothing without a device.
class TSignOutLineSelection {
public:
    TSignOutLineSelection(TYClass_SignOutLine& Style, TQuarvoDC* DC, const TWO_System& World);
    ~TSignOutLineSelection();
    TSignOutLineSelection(const TSignOutLineSelection&) = delete;
    TSignOutLineSelection& operator=(const TSignOutLineSelection&) = delete;

private:
    TYClass_SignOutLine& FStyle;
    TQuarvoDC* FDC;
};

class TYFrame_SymbolSignOutLine : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SymbolSignOutLine, TY_Quarvo)
};
