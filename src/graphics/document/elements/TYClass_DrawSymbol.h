// The symbol element: one symbol of a symbol library (or of the built-in
// symbol sets) scaled into a box around its centre (XPos, YPos) of the full
// size XWide by YWide. The sign registry draws it; its fill and outline
// belong to the symbol. Placed and resized like the ellipse; exported as
// a block of its own.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#define TYClass_DrawSymbol_ITEMS(X)                                                                          \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_GraphicSymbol, 2, Symbol, "Symbol")

class TYClass_DrawSymbol : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawSymbol, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawSymbol)
    void InitProperties() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TYClass_GraphicSymbol* GetSymbol() const override { return Symbol(); }
    TYClass_SignOutLine* GetSignOutLine() const override { return Symbol()->SignOutLine(); }
    TYClass_Line* GetOutLine() const override;

    void SetExtention() override;
    // (XPos - XWide div 2, YPos - YWide div 2) with the size XWide by YWide.
    TIntRect SymbolBox() const;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
    // Only the middle snaps.
    bool SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const override;
    void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY) override
    {
        SetPosPointEllipse(AMode, ActCorner, ByX, ByY);
    }
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2, qint32& ByX,
                     qint32& ByY) override
    {
        CheckByXByYEllipse(ActCorner, DrawNewPoly, ShiftPressed, World2, ByX, ByY);
    }
    void CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                    qint32 World2) override
    {
        CornerMoveEllipse(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
    }
    void ScaleToNewGroupSize(const TIntRect& ANewRect) override { ScaleToNewGroupSizeEllipse(ANewRect); }
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;

    qint32 SitePlanSceneOffsetX = 0;
    qint32 SitePlanSceneOffsetY = 0;
};
