// The distance ruler of a cross section: a framed band across the section
// with a caption at its left and one text per location (typically the
// distance to the next one), between two locations or below each. The
// section fills its texts and places it; the element turns its settings into
// rectangles, lines and texts of the owning graphic, so that it draws,
// exports and breaks off like any element made of drawing elements.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_SectionScenes.h"

#define TYClass_DrawSectionObjectInfo_ITEMS(X)                                                               \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_SectionObjectInfo, 2, SectionObjectInfo, "SectionObjectInfo")

class TYClass_DrawSectionObjectInfo : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYClass_DrawSectionObjectInfo, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawSectionObjectInfo)
    void InitProperties() override;
    // Nothing to compute from data: the element counts as calculated.
    void InitRuntime() override;
    void AfterCreateOrLoad() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    void CalcDraw(TQuarvoDC& CalcDC) override;
    bool DRAW_UseDrawElements() const override { return true; }
    void DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World, quint8 Layer) override;
    // The same without a world system: the text row is placed with the line
    // height of the last call that had one.
    void DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System* World, quint8 Layer);
    // Width 20 (or the user's), no depth range.
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    // The fields of the location's object type (its head tables), then the
    // calculated distances the section supplies ("%Distance",
    // "%ObjectDistance", "%ProjectionDistance"); nothing without a location.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // The line height of the objects' font in world units, from the last
    // element list made with a world system (0 before).
    qint32 LastTextHeight() const { return FLastTextHeight; }

private:
    qint32 FLastTextHeight = 0;
};
