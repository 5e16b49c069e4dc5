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
    void DoneRuntime() override;
    void CalcDraw(TQuarvoDC& CalcDC) override;
    bool DRAW_UseDrawElements() const override { return true; }
    // Draws the element list of the last drawing again while nothing it is
    // made from has changed (see FDrawn).
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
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
    // The element list of the last drawing and what it was made from: the
    // graphic, the place, the layer, the line height in that world and a
    // copy of the settings (texts, font, frame). A page draws the ruler once
    // per page and destination, and it holds a text per location, each
    // measured as it is made; the list is made again when any of these
    // differs (compared value by value, as the objects compare).
    struct TDrawnList {
        QuarvoPtr<TY_Quarvo> List;
        const void* Graphic = nullptr;
        qint32 XPos = 0, YPos = 0, XWide = 0, YWide = 0;
        quint8 Layer = 0;
        qint32 TextHeight = 0;
        QuarvoPtr<TY_Quarvo> Settings;
    };
    TDrawnList FDrawn;
};
