// The depth ruler of a borehole log or a section object: a narrow column
// beside the other log elements of its object frame with main and minor
// ticks, labels in depth, negative depth or elevation, and optionally
// alternately filled bars. It has no data of its own: the frame's master
// decides the pages and the depth range of each, which the scale converts
// into its own unit (CALC_GetMasterDepthValue) before it draws.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/elements/TQuarvoLogColumn.h"

#include <QString>

class TQuarvoDC;
class TWO_System;

// The element ident of the depth scale in its position object.
inline constexpr quint16 kYLOT_DrawDepthScale = 16;

#define TYClass_DrawDepthScale_ITEMS(X)                                                                      \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_DepthScale, 2, DepthScale, "DepthScale")

// One page of the scale in its own unit: the depth range and the y of its
// top relative to the element's YPos.
struct TDepthScalePage {
    double Begin = 0;
    double End = 0;
    qint32 Top = 0;
};

using TQuarvoDepthScaleColumnBase = TQuarvoLogColumn<51, 39, 61, 1214, false>;

class TYClass_DrawDepthScale : public TQuarvoDepthScaleColumnBase {
    QUARVO_CLASS(TYClass_DrawDepthScale, TQuarvoDepthScaleColumnBase)
    QUARVO_ITEMS(TYClass_DrawDepthScale)

public:
    // The narrowest scale and the width of a new one.
    static constexpr qint32 kMinWide = 50;
    static constexpr qint32 kDefaultWide = 200;

    // ---- Life cycle ----
    void InitProperties() override;
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    // The axis settings.
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TY_Quarvo* GraphicProperties() const override { return DepthScale(); }
    TYClass_Font* GetFont() const override;
    // Only the frame-object problems.
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    // The scale may not be moved or stretched vertically: it follows the master.
    void CheckStyle() override;

    // The depth-scale parameters (child 2); the section and the graphic
    // converter set them.
    TYClass_DepthScale* DrawParam() const { return DepthScale(); }

    // ---- Calculation ----
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_GraphicElementar::GetMinElWide;
    void CalcDraw(TQuarvoDC& CalcDC) override;

    // The master's page Page in the scale's unit; false without master or
    // scale parameters.
    bool MasterPage(qint32 Page, TDepthScalePage& Result) const;
    // Prepares a page (the run-time members, the user range and the start
    // at zero); true when the page shows nothing.
    bool PreparePage(TDepthScalePage& Page);
    // The label of tick index M as it is written (with the leading "-" of
    // an upward scale).
    QString LabelText(qint32 M) const;
    // The value of tick index M: a depth, or an elevation for dsc_absolute.
    double TickValue(qint32 M) const;
    // The y of tick index M below the page top of Page.
    qint32 TickY(qint32 M, const TDepthScalePage& Page) const;
    // The output scale in the scale's unit (depth units per page unit).
    double OutScale() const;
    // The symbol of ScaleAxisUnit.
    QString UnitSymbol() const;
    // The length a tick is drawn with.
    static qint32 TickLengthOf(const TYClass_TickLine& Tick);

    // ---- Drawing ----
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;

    // ---- Run-time members (rebuilt by every calculation and page) ----
    // First and last tick index of the current page.
    qint32 BegM = 0;
    qint32 EndM = 0;
    // The label height.
    qint32 ATextHigh = 0;
    double UsedStep = 1;
    double UsedFactor = 1;
    // The label origin of an elevation scale.
    double StartNN = 0;
    // The decimal exponent of a computed step.
    qint32 RoundToRange = 0;
    // The bar width of the last calculation.
    qint32 BarWide = 0;
    // The overall elevation of the frame's object.
    double Elevation = 0;

private:
    bool DrawPage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                  const TYL_DrawOptions& DrawOpt);
};
