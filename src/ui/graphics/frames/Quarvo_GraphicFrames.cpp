#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_Layers.h"
#include "ui/graphics/frames/FRM_PageParams.h"
#include "ui/graphics/frames/FRM_PaperSize.h"

std::span<const TQuarvoFrameClass* const> GraphicFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_BasicRectPos::QFrameClass,
        // The drawing layers.
        &TYFRM_Layers::QFrameClass,
        // The page and its paper sizes.
        &TYFRM_PageParams::QFrameClass,
        &TYFRM_PaperSize::QFrameClass,
        &TYFRM_Graphic_PaperSizes::QFrameClass,
        &TYFRM_QVC_PaperSizes::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoGraphicFrames()
{
    // The marker classes by which the graphics' objects choose these
    // frames; the graphics libraries do not name them to the registry.
    RegisterQuarvoFrameKeyClass(TYFrame_BasicRectPos::QClass);
    AddQuarvoFrameList(GraphicFrameClasses());
}
