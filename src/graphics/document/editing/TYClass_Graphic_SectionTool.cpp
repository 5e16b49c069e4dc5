// The section tool's state in the document: the layers the user picked in
// the borehole logs, marked on the screen, and the section line built
// from them.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/IQuarvoSectionToolLayer.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TYClass_Graphic_EditingHelpers.h"

using QuarvoEditing::AsGroup;

void TQuarvoGraphicEditing::ResetSectionTool()
{
    FGraphic.SectionTool()->Reset();
}

void TQuarvoGraphicEditing::ShowSelectedSectionToolLayers(TQuarvoDC& DC, const TWO_System& World) const
{
    const TYO_SectionToolItems& items = FGraphic.SectionTool()->SectionToolItems;
    // With nothing picked, the DC is left untouched and no state is saved.
    if (items.Count() == 0) return;
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    const int saved = DC.SaveDC();
    // The inverting mode lets the marks undo themselves: drawing the same items again at the same
    // place and with the same options brings back the pixels below. Items and view must therefore
    // stay unchanged between drawing and erasing.
    DC.SetROP2(R2_NOTXORPEN);
    // The brush alone covers the pixels a pen of one colour would cover
    // twice, which the inverting mode needs.
    DC.SelectBrush(TQuarvoBrush::Solid(options.SectionToolColor));
    DC.SelectPen(TQuarvoPen::Null());
    for (int i = 0; i < items.Count(); ++i)
        World.DrawSelectionPoints(DC, items.Item(i).RightInfo.RightRect, options.MarkerWide,
                                  kAllSelectionCorners);
    DC.RestoreDC(saved);
}

// Asks the logs that are direct children of top-level groups whether the point hits a layer. A hit
// ends the search in its own group, but the later groups are still asked, so one call can reach
// logs in several groups.
bool TQuarvoGraphicEditing::FindSectionToolLayer(QPoint WorldPoint, bool Shift)
{
    FGraphic.ClearNewUpdateRect();
    TYClass_GraphicPage* page = FGraphic.GraphicPage();
    bool any = false;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    for (int i = 0; i < list->Count(); ++i) {
        TYClass_GraphicGroup* group = AsGroup(list->ElementAt(i));
        if (!group) continue;
        for (int c = 0; c < group->ChildCount(); ++c) {
            TYClass_GraphicElementar* child = group->Child(c);
            if (child->ElementType() != YLOT_DrawLog) continue;
            auto* log = dynamic_cast<IQuarvoSectionToolLayer*>(child);
            if (log && log->FindSectionToolLayer(*FGraphic.SectionTool(), *page, Shift, WorldPoint)) {
                any = true;
                break;
            }
        }
    }
    return any;
}

TYClass_GraphicElementar* TQuarvoGraphicEditing::UI_AddSectionToolPoly(const TYClass_SignOutLine* Outline)
{
    // With one pick or none there is nothing to connect, so no element is created and no undo step
    // is stored.
    if (FGraphic.SectionTool()->SectionToolItems.Count() < 2) return nullptr;
    TYClass_GraphicObjects* list = FGraphic.GraphicObjects();
    const quint16 classID = QuarvoTableClassID(QStringLiteral("TYClass_DrawPolyLine"));
    TY_Quarvo* item = classID ? list->AddClassToCollection(classID) : nullptr;
    auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(item);
    if (!poly) {
        // The item has already joined the document's list when its class turns out wrong, so it is
        // freed through that list. A class ID of 0 created nothing, and there is nothing to free.
        if (item) list->FreeI(item);
        return nullptr;
    }
    poly->GetBasic()->SetLayer(FGraphic.ActLayer());
    poly->AddStyle(TYClass_GraphicElementar::kStyleFixed);
    FGraphic.SectionTool()->FillPolyPoints(*FGraphic.GraphicPage(), *poly->PolyPoints());
    if (Outline) poly->SignOutLine()->AssignClass(Outline);
    list->SetSortIDsByOrder();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    poly->CalcDraw(*dc);
    poly->SetExtention();
    poly->CalcWorldCoord();
    FGraphic.IsBadGraph = true;
    // Selecting comes before the undo step, so that the step records the new line as the
    // selection.
    SetSelectionToThis(poly);
    StoreToBackStream(poly->GetObjName() + QLatin1Char(' '), 1518, false);
    return poly;
}
