// The legend element: shows the legend of another element of its graphic,
// found by name, as rows and columns of entries drawn through a list of
// simple draw elements that the owning graphic renders.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"

// InitProperties asks for Basic by its number 1, so the two places have to agree.
#define TYClass_DrawGraphicLegend_ITEMS(X)                                                                   \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_GraphicLegend, 2, GraphicLegend, "GraphicLegend")

// Holds the settings as items and the calculated legend as runtime data, which is rebuilt by
// CalcDraw.
class TYClass_DrawGraphicLegend : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawGraphicLegend, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawGraphicLegend)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override { return 186; }
    TY_Quarvo* TreeViewUI_DefaultClass() override { return GraphicLegend()->LegendOptions(); }
    quint8 GetCalculationLevel() const override { return 1; }
    // The name is kept in the legend's options alone; Link_IsLinkedTo and GetProblemInfo read it
    // through this method.
    QString GetLink_LinkToName() const override
    {
        return GraphicLegend()->LegendOptions()->SourceElementName();
    }
    bool Link_IsLinkedTo(const QString& ALinkToName) const override;
    void CalcDraw(TQuarvoDC& CalcDC) override;
    bool DRAW_UseDrawElements() const override { return true; }
    void DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World, quint8 Layer) override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    // True only after a calculation that found at least one entry.
    bool KeepInSectionBreakOff() const override { return Runtime.CalcOK; }
    void CheckLegendCalcDraw() override;
    bool HasLegendCalcDraw() const override { return true; }

    // The linked source's items; null without a source or producer.
    TYClass_LegendItems* FindLegendItems() const;
    // Null before InitRuntime and after DoneRuntime; the object stays owned by this element.
    TYClass_LegendItems* RuntimeLegendItems() const { return m_RuntimeLegendItems.get(); }
    // The calculated legend at the element's corner, without the alignment shift.
    const TIntRect& Rahmen() const { return m_Rahmen; }
    // Added to XPos, this gives the left edge of the drawn frame.
    qint32 XDiff1() const { return m_XDiff1; }
    // Added to XPos + XWide, this gives the right edge of the drawn frame, so it is zero or
    // negative after a calculation.
    qint32 XDiff2() const { return m_XDiff2; }

private:
    // The legend's own collection, separate from the source's, with the measured sizes and cell
    // positions of each entry.
    QuarvoPtr<TYClass_LegendItems> m_RuntimeLegendItems;
    TIntRect m_Rahmen;
    qint32 m_XDiff1 = 0;
    qint32 m_XDiff2 = 0;
};
