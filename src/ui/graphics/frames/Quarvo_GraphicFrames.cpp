#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_EmbeddedLayout.h"
#include "ui/graphics/frames/FRM_FavouredLayout.h"
#include "ui/graphics/frames/FRM_Graphic.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_LayoutReference.h"
#include "ui/graphics/frames/FRM_RUZA_PrintLayout.h"

std::span<const TQuarvoFrameClass* const> GraphicFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_BasicRectPos::QFrameClass,
        // The document as a whole, as a layout-list member and its overview.
        &TYFRM_Graphic::QFrameClass,
        &TYFRM_GraphicLayout::QFrameClass,
        &TYFRM_GraphicLayoutOverviewConfig::QFrameClass,
        // The document's optional features and the write-protected hint.
        &TYFRM_GraphicExtConfig::QFrameClass,
        &TYFRM_EmbeddedLayoutLayer::QFrameClass,
        &TYFRM_EmbeddedLayout::QFrameClass,
        &TYFRM_FavouredLayout::QFrameClass,
        &TYFRM_LayoutReference::QFrameClass,
        // Links once the map print layouts declare their marker class.
        &TYFRM_RUZA_PrintLayout::QFrameClass,
        &TYFRM_HintGraphicReadOnly::QFrameClass,
        &TYFRM_YReportHeader::QFrameClass,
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
