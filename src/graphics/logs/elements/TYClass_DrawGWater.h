// The groundwater column of a borehole log: the graphic element that draws,
// for each groundwater observation of its object frame's location, a mark
// at its depth: a leader from the log to the mark, the groundwater symbol
// of the sign norm in use, the depth and data texts, and for paired
// observations (fallen or risen water, layered water) arrows and a line
// between the two levels. It follows the pages of its frame's master.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/elements/TQuarvoLogColumn.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QString>

#include <memory>

class TQuarvoDC;
class TWO_System;
class TYClass_QuarvoObject;

// The element ident of the groundwater column in its position object.
inline constexpr quint16 kYLOT_DrawGWater = 17;

#define TYClass_DrawGWater_ITEMS(X)                                                                          \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_GWater, 2, GWater, "GWaterParams")

using TQuarvoGWaterColumnBase = TQuarvoLogColumn<78, 28, 60, 1231, false>;

class TYClass_DrawGWater : public TQuarvoGWaterColumnBase {
    QUARVO_CLASS(TYClass_DrawGWater, TQuarvoGWaterColumnBase)
    QUARVO_ITEMS(TYClass_DrawGWater)

public:
    // The longest text the calculation measures.
    static constexpr qint32 kMaxMeasuredChars = 255;

    // ---- Life cycle ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    // The element name, or "Groundwater".
    // The text options.
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    TY_Quarvo* GraphicProperties() const override { return GWater(); }
    TYClass_Font* GetFont() const override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    // Removes the vertical move and scale bits (4 and 16).
    void CheckStyle() override;

    // Child 2.
    TYClass_GWater* GWaterParams() const { return GWater(); }

    // ---- Pictures ----
    void CreateElementPictures() override;
    void ClearElementPictures() override;
    bool HasPict() const override;
    QString INFO_GetDepthUnitSymbol() const override;
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;
    using TYClass_GraphicElementar::DATA_GetObject;
    TYClass_LoadedQuarvoObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override;
    void LEGEND_AddItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems) override;

    // ---- Calculation ----
    void CalcDraw(TQuarvoDC& CalcDC) override;
    // The user width (200 for -1), at least 50; whether pictures exist.
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_GraphicElementar::GetMinElWide;
    // The depth text of a picture as the calculation measures it.
    QString MeasuredDepthText(const TSVO_GWaterPic& Pic) const;

    // ---- Drawing (TYClass_DrawGWater.cpp) ----
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    bool PlaceholderColor(TWinColor& Color) const;

    // ---- Run-time members (not stored) ----
    std::unique_ptr<TSVO_GWaterPics> GWPics;
    quint8 DrawTRC = 0;
    qint32 ATextHigh = 0;
    double NNHoehe = 0;
    qint32 TextWidth = 0;
    QuarvoPtr<TY_Quarvo> FTextTool;

private:
    TYClass_QuarvoObject* GWaterObject() const;
};
