#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_ScaleParams.h"
#include "ui/graphics/frames/GrfEditorDialogs.h"

std::span<const TQuarvoFrameClass* const> GraphicFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_BasicRectPos::QFrameClass,
        // The scale frames (the scale bar's links once the maps' class is registered).
        &TYFRM_ScaleParams::QFrameClass,
        &TYFRM_ScaleParamsAngle::QFrameClass,
        &TYFRM_ScaleBar::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoGraphicFrames()
{
    // The marker classes by which the graphics' objects choose these
    // frames; the graphics libraries do not name them to the registry.
    RegisterQuarvoFrameKeyClass(TYFrame_BasicRectPos::QClass);
    AddQuarvoFrameList(GraphicFrameClasses());
    // The editor's import and projection commands open this library's dialogs.
    InstallQuarvoGraphicEditorDialogs();
}
