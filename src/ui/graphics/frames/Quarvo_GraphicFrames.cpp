#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"

std::span<const TQuarvoFrameClass* const> GraphicFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_BasicRectPos::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoGraphicFrames()
{
    AddQuarvoFrameList(GraphicFrameClasses());
}
