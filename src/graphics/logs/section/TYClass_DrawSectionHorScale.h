// The horizontal scale of a cross section: a bar along the station axis
// with ticks, labels in a rounded unit (metres turn into kilometres, feet
// into miles when the bar is long enough) and, in the rectangles style,
// alternating open and filled boxes. The section sets its scale and places
// it; the element turns its settings into lines, rectangles and texts of the
// owning graphic.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_SectionScenes.h"

#define TYClass_DrawSectionHorScale_ITEMS(X)                                                                 \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_SectionHorScale, 2, SectionHorScale, "SectionHorScale")

class TYClass_DrawSectionHorScale : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawSectionHorScale, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawSectionHorScale)
    void InitProperties() override;
    // Nothing to compute from data: the element counts as calculated.
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    bool DRAW_UseDrawElements() const override { return true; }
    void DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World, quint8 Layer) override;
    // Width 20 (or the user's), no depth range.
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    // The bar's length and unit (below), then the base calculation.
    void CalcDraw(TQuarvoDC& CalcDC) override;
    // The labels reach beyond the bar: the element's rectangle and 100
    // pixels left and right, 50 above and below.
    TIntRect CalculateScreenRefreshRectangle() override;

    // The bar: the least length MinWidth in world units rounded up to 1, 2
    // or 5 times a power of ten; in kilometres (from "m" or "м") from 1000
    // on, in miles (from "ft") from 5280 on.
    void CalcBar();
    double DisplayWorldUnits() const { return FDisplayWorldUnits; }
    qint32 DisplayLength() const { return FDisplayLength; }
    const QString& FinalUnitSymbol() const { return FFinalUnitSymbol; }

private:
    double FDisplayWorldUnits = 0;
    qint32 FDisplayLength = 0;
    QString FFinalUnitSymbol;
};
