// The polyline element: a polyline, polygon or smooth curve through a list
// of points, drawn with an outline and, when closed, a fill sign. Its
// position is always the box of the drawn curve. The user edits it node by
// node; Shift constrains a new segment while it is entered.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"

#define TYClass_DrawPolyLine_ITEMS(X)                                                                        \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_SignOutLine, 2, SignOutLine, "SignOutLine")                                       \
    X(CHILD, 3, TYClass_PolyPoints, PolyPoints, "PolyPoints")                                                \
    X(CHILD, 4, TYClass_GraphicElementAttributes, Attributes, "Attributes")                                  \
    X(CHILD, 5, TYClass_PolyCurve, PolyCurve, "PolyCurve")

class TYClass_DrawPolyLine : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawPolyLine, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawPolyLine)
    void InitProperties() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    // The attributes of a polygon become a line's (or back) only empty; an
    // empty record stays out of the stream.
    void BeforeTGStore() override;
    void AfterTGStore() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    // "Polygon (n)".
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    void TreeViewUI_CreateChildNodes() override;
    TYClass_SignOutLine* GetSignOutLine() const override { return SignOutLine(); }
    TYClass_Line* GetOutLine() const override { return SignOutLine()->GetOutLine(); }
    TYClass_GraphicElementAttributes* GetAttributes() const override { return Attributes(); }
    qint32 ATTRIBUTES_GetType() const override { return IsClosed() ? gat_Area : gat_Line; }
    void ATTRIBUTES_Clear() override { Attributes()->Clear(); }
    bool KeepInSectionBreakOff() const override { return PolyPoints()->Count() > 1; }

    void SetExtention() override;
    void CalcWorldCoord() override;
    QRegion GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                   qint32& ShadeFactor) const override;
    void DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                   TYL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options) override;
    void DrawObjectHatchToIO(TY_Quarvo* ParentClass) override;
    bool CheckDraw(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                   TYL_DrawOptions DrawOpt) override;
    void DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World, quint8 Layer) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
    void MoveBy(qint32 ByX, qint32 ByY) override;
    void CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                    qint32 World2) override;
    void ShiftKorr(int ActCorner, bool DrawNewPoly, qint32& ByX, qint32& ByY) override;
    void ScaleToNewGroupSize(const TIntRect& ANewRect) override;
    bool SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const override;
    // Snaps to its nodes, which need not lie in the extent.
    bool HitsOnlyInsideExtent() const override { return false; }

    // ---- Node editing; the selected node is ActSelPunkt (1-based, 0 none) ----
    void FoundSelKnoten(QPoint& MousePnt, const TWO_System& World);
    void MoveKnoten(qint32 ByX, qint32 ByY);
    void InsertKnoten(QPoint MousePnt, TIntRect& UpdateRect);
    void DeleteActKnoten(TIntRect& UpdateRect);
    void KorrPolyEdit(qint32& ByX, qint32& ByY) const;
    void KnotenFaks(TQuarvoDC& FaksDC, const TWO_System& World, qint32 ByX, qint32 ByY);
    void DrawSelKnoten(TQuarvoDC& DrawDC, const TWO_System& World, const TYL_DrawOptions& DrawOpt);
    void DrawNewTeil(TQuarvoDC& DrawDC, const TWO_System& World) const;
    // Point Ind (0-based); false outside the list.
    bool GetPoint(int Ind, QPoint& P) const;
    void CalcWorldExt() { inherited::CalcWorldCoord(); }
    // Spline and Bezier: the points become the computed curve.
    void CheckSplinePoints(const TYClass_PolyCurve* Curve);

    // More than two points and a fill (a main sign or a background other than white).
    bool IsClosed() const;
    // IsClosed unless the options force the polygon closed or open.
    bool ClosedFor(TYL_DrawFillOptions Options) const;
    TQuarvoPolyCurveType CurrentCurveType() const { return PolyCurve()->PolyCurveType(); }
    qint32 CurrentCurveQuality() const
    {
        return CurrentCurveType() == typdt_linear ? 0 : PolyCurve()->SplineQuality();
    }
    TYClass_PolyCurve* GetPolyCurve() const { return PolyCurve(); }

    qint32 ActSelPunkt = 0;

    // How often the curve was computed (for the cache's tests and benchmark).
    qint32 CurveComputations() const { return FCurveComputations; }

private:
    // The drawn points: the nodes for straight lines, else the computed
    // curve (the nodes when none comes out). Extent, region and drawing of
    // one calculation share it; SetExtention starts a new calculation.
    const TYClass_PolyPoints& CurvePoints(bool Closed) const;
    void PointWorld(TYClass_PolyPoint* P) const;
    // A copy of the points moved by Transform(x, y), drawn as the curve.
    template <class F>
    void DrawTransformed(TQuarvoDC& DC, const TWO_System& World, F Transform) const;

    TSavedAttributes FSavedAttributes;
    mutable QuarvoPtr<TYClass_PolyPoints> FCurve;
    mutable bool FCurveValid = false;
    mutable bool FCurveHasPoints = false;
    mutable bool FCurveClosed = false;
    mutable TQuarvoPolyCurveType FCurveType = typdt_linear;
    mutable qint32 FCurveQuality = 0;
    mutable qint32 FCurveComputations = 0;
};
