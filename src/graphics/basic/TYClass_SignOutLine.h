// The style of every closed figure: a fill (a graphic sign) and an outline
// (a line style). The stored form with the set-up of a single colour;
// the elements read its two parts to fill and outline their contours.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/QuarvoGDI.h"

class TYClass_GraphicSign;
class TYClass_Line;

#define TYClass_SignOutLine_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_GraphicSign, 1, Sign, "Sign")                                                     \
    X(CHILD_AT, 2, TYClass_Line, 2, OutLine, "OutLine")

class TYClass_SignOutLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_SignOutLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SignOutLine)
    void InitProperties() override;
    quint16 GetClassChangeMsg() const override { return 201; }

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
};
