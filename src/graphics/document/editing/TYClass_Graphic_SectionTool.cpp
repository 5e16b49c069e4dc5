// The section tool's state in the document: the layers the user picked in
// the borehole logs, marked on the screen.
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_Graphic.h"

void TYClass_Graphic::ResetSectionTool()
{
    FSectionTool->Reset();
}

void TYClass_Graphic::ShowSelectedSectionToolLayers(TQuarvoDC& DC, const TWO_System& World) const
{
    const TYO_SectionToolItems& items = FSectionTool->SectionToolItems;
    if (items.Count() == 0) return;
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    const int saved = DC.SaveDC();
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
