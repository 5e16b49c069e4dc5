/*
 * Initializes the three process-wide palettes in one fixed order and frees them in the reverse
 * one; creating them is simply a first refill.
 */
#include "graphics/basic/Quarvo_GraphicPalettes.h"

#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_StylePalettes.h"

void CreateGraphicPalettes()
{
    RefillGraphicPalettes();
}

void RefillGraphicPalettes()
{
    InitializeBrushStylePalette();
    InitializePenStylePalette();
    InitializeColorPalette();
}

void FreeGraphicPalettes()
{
    FreeColorPalette();
    FreePenStylePalette();
    FreeBrushStylePalette();
}
