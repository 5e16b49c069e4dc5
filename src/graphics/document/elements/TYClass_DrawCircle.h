// The circle and ellipse elements: filled with a sign and outlined with a
// line like the rectangle, positioned by their centre (XPos, YPos). The
// circle keeps one radius (XWide) and a minimum radius (MinXWide, -1 for
// none); the ellipse a full width and height, resized symmetrically about
// its centre by the base's ellipse behaviour. The export carries their
// outline only.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

// The elliptic region of Box (page units) for OutDest: for the printer and
// HTML in page units divided by ShadeFactor (1 + trunc(|c| / 32000) over
// the corners, raised while the region cannot be made, at most to 64: then
// the region is empty, the shape drawn without fill, and that is logged);
// else in device units through World.
QRegion EllipticContureRegion(const TIntRect& Box, TYL_DestType OutDest, const TWO_System& World,
                              qint32& ShadeFactor);

#define TYClass_DrawCircle_ITEMS(X)                                                                          \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_SignOutLine, 2, SignOutLine, "SignOutLine")

class TYClass_DrawCircle : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawCircle, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawCircle)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TYClass_SignOutLine* GetSignOutLine() const override { return SignOutLine(); }
    TYClass_Line* GetOutLine() const override { return SignOutLine()->GetOutLine(); }

    qint32 Radius() const { return Basic()->XWide(); }
    void SetRadius(qint32 Value);
    qint32 MinRadius() const { return Basic()->MinXWide(); }
    void SetMinRadius(qint32 Value) { Basic()->SetMinXWide(Value); }
    double RRadius() const { return Basic()->RXWide(); }

    void SetExtention() override;
    void GetMinXY(qint32& MinX, qint32& MinY) const override;
    QRegion GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                   qint32& ShadeFactor) const override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                   TYL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
    void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY) override;
    // ByX and ByY become the new radius.
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2, qint32& ByX,
                     qint32& ByY) override;
    void CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                    qint32 World2) override;
    // The radius follows the smaller of the two scales.
    void ScaleToNewGroupSize(const TIntRect& ANewRect) override;
};

#define TYClass_DrawEllipse_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_SignOutLine, 2, SignOutLine, "SignOutLine")

class TYClass_DrawEllipse : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawEllipse, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawEllipse)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TYClass_SignOutLine* GetSignOutLine() const override { return SignOutLine(); }
    TYClass_Line* GetOutLine() const override { return SignOutLine()->GetOutLine(); }

    void SetExtention() override;
    QRegion GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                   qint32& ShadeFactor) const override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                   TYL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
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
};

// The extent of a shape centred on (XPos, YPos) with the full sizes XWide
// and YWide (halves truncated toward zero).
TIntRect CentredExtent(const TYClass_GraphicBasic& Basic);
