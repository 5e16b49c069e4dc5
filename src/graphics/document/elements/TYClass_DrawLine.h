// The line element: a straight line from a start point (XPos, YPos) to an
// end point (XPos + XWide, YPos + YWide), drawn with a line style. Its
// ends are its grips; Shift makes it horizontal, vertical or diagonal; it
// never collapses to a point. It carries an attribute record of the line
// type. Normal form: YWide >= 0, and XWide >= 0 when YWide is 0.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"

#define TYClass_DrawLine_ITEMS(X)                                                                            \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_OutLine, 2, LineOutLine, "LineOutLine")                                           \
    X(CHILD, 3, TYClass_GraphicElementAttributes, Attributes, "Attributes")

class TYClass_DrawLine : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawLine, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawLine)
    void InitProperties() override;
    void AfterCreateOrLoad() override;
    // An empty attribute record stays out of the stream.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    void TreeViewUI_CreateChildNodes() override;
    TYClass_Line* GetOutLine() const override { return LineOutLine()->Line(); }
    TYClass_GraphicElementAttributes* GetAttributes() const override { return Attributes(); }
    qint32 ATTRIBUTES_GetType() const override { return gat_Line; }
    void ATTRIBUTES_Clear() override;

    // Rect: start point and offset (XPos, YPos, XWide, YWide).
    void SetElementRectangle(const TIntRect& Rect) override;
    void SetExtention() override;
    // The world offset points from the world start to the world end.
    void CalcWorldCoord() override;
    // Exchanges the ends where the normal form asks for it.
    void RotateWell();

    bool CheckSelectableOnPoint(QPoint MousePos, qint32 SelWide) const override;
    void SelectionOutline(TQuarvoDC& DrawDC, const TWO_System& World, qint32 SelRWide, QPoint PositionPoint,
                          const std::array<QPoint, 4>& AnchorPoints) override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
    void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY) override;
    bool SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const override;
    // Hits and snaps at its ends, not by the extent.
    bool HitsOnlyInsideExtent() const override { return false; }
    bool HitTestOnlyInsideExtent() const override { return false; }
    // The selection reaches SelWide beyond the segment, which lies in the
    // extent (CheckSelectableOnPoint holds to it even where the extent does
    // not follow the ends).
    bool HitTestOnlyNearExtent() const override { return true; }
    void ShiftKorr(int ActCorner, bool DrawNewPoly, qint32& ByX, qint32& ByY) override;
    void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2, qint32& ByX,
                     qint32& ByY) override;
    void CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                    qint32 World2) override;
    void ScaleToNewGroupSize(const TIntRect& ANewRect) override;

    QPoint StartPoint() const;
    QPoint EndPoint() const;

private:
    TSavedAttributes FSavedAttributes;
};
