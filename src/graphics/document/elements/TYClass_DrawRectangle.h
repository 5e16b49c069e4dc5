// The rectangle element: a filled and outlined rectangle on the page,
// optionally with elliptic corners. Other elements and subsystems also
// draw their frames and backgrounds through a temporary rectangle
// (SimpleRectangleOut, SimpleBackGroundOut) without placing it anywhere.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

class TYClass_GraphicSign;

#define TYClass_DrawRectangle_ITEMS(X)                                                                       \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_SignOutLine, 2, SignOutLine, "SignOutLine")

class TYClass_DrawRectangle : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawRectangle, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawRectangle)
    void InitProperties() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TYClass_SignOutLine* GetSignOutLine() const override { return SignOutLine(); }
    TYClass_Line* GetOutLine() const override;

    void DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                   TYL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options) override;
    void DrawObjectHatchToIO(TY_Quarvo* ParentClass) override;
    // The base's rectangle feedback, inverting on raster devices.
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;

    // A temporary rectangle on ARect (page units: left, top, right, bottom)
    // with a copy of ASignOutLine (null: its own), drawn onto DrawDC or into
    // the export parent ParentClass. The caller (AParentQuarvo) is not
    // recorded: the rectangle is only drawn, never placed.
    void SimpleRectangleOut(TY_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                            const TWO_System& World, const TYClass_SignOutLine* ASignOutLine,
                            const TYL_DrawOptions& DrawOpt, const TIntRect& ARect);
    // The same filled with a copy of ABackGround (null: its own fill), without outline.
    void SimpleBackGroundOut(TY_Quarvo* AParentQuarvo, quint8 Layer, TQuarvoDC* DrawDC,
                             TY_Quarvo* ParentClass, const TWO_System& World,
                             const TYClass_GraphicSign* ABackGround, const TYL_DrawOptions& DrawOpt,
                             const TIntRect& ARect);

    // Elliptic corners of min(width, height) div 4 (run time; callers set it
    // for one drawing).
    bool Rounded = false;

private:
    void PlaceTemporary(quint8 Layer, const TIntRect& ARect);
};
