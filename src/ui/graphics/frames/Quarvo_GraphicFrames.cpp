#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_EmbeddedLayout.h"
#include "ui/graphics/frames/FRM_FavouredLayout.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Graphic.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GraphicQVClasses.h"
#include "ui/graphics/frames/FRM_GraphicUnitSystems.h"
#include "ui/graphics/frames/FRM_Layers.h"
#include "ui/graphics/frames/FRM_LayoutLists.h"
#include "ui/graphics/frames/FRM_LayoutReference.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_QVCLinked.h"
#include "ui/graphics/frames/FRM_QVCLinkedElements.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"
#include "ui/graphics/frames/FRM_QVCTimeLineWizard.h"
#include "ui/graphics/frames/FRM_QVLayout.h"
#include "ui/graphics/frames/FRM_QVTreeFrames.h"
#include "ui/graphics/frames/FRM_RUZA_PrintLayout.h"
#include "ui/graphics/frames/FRM_SimpleText.h"
#include "ui/graphics/frames/FRM_TextFrame.h"
#include "ui/graphics/frames/FRM_TickLine.h"

std::span<const TQuarvoFrameClass* const> GraphicFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_BasicRectPos::QFrameClass,
        // The font frames.
        &TYFRM_FontBasic::QFrameClass,
        &TYFRM_Font::QFrameClass,
        &TYFRM_FontBasicOpaque::QFrameClass,
        &TYFRM_FontBasicAngleHorAlign::QFrameClass,
        &TYFRM_FontBasicSpecialAlign::QFrameClass,
        &TYFRM_FontRTFOptions::QFrameClass,
        // The line and palette entry frames.
        &TYFRM_BasicLineHorz::QFrameClass,
        &TYFRM_NamedColor::QFrameClass,
        &TYFRM_NamedFont::QFrameClass,
        &TYFRM_NamedLine::QFrameClass,
        &TYFRM_BasicTickLineHorz::QFrameClass,
        &TYFRM_TextFrame::QFrameClass,
        &TYFRM_SimpleText::QFrameClass,
        // The unit systems of a graphic.
        &TYFRM_GraphicUnitSystems::QFrameClass,
        // The layout lists: layouts, groups and reports, pictures, the standard list.
        &TYFRM_LayoutCollection::QFrameClass,
        &TYFRM_LayoutGroup::QFrameClass,
        &TYFRM_LayoutListPictures::QFrameClass,
        &TYFRM_LayoutListPicture::QFrameClass,
        &TYFRM_LayoutList::QFrameClass,
        // The quick-view settings of axes, time lines, elevations and site plans.
        &TYFRM_QVC_AxisParamBase::QFrameClass,
        &TYFRM_QVC_AxisRangeBase::QFrameClass,
        &TYFRM_QVC_AxisScale::QFrameClass,
        &TYFRM_QVC_TimeLineStartRelative::QFrameClass,
        &TYFRM_QVC_TimeLineAxisRange::QFrameClass,
        &TYFRM_QVC_MFrameStartElevation::QFrameClass,
        &TYFRM_QVC_SiteplanScale::QFrameClass,
        // The simple quick settings: scales, page number, time-axis ticks, rotation, coordinates.
        &TYFRM_QVC_ScaleParamsHorScale::QFrameClass,
        &TYFRM_QVC_ScaleParamsVerScale::QFrameClass,
        &TYFRM_QVC_PrintPageStartNumber::QFrameClass,
        &TYFRM_QVC_TimeLineTimeAxisScale::QFrameClass,
        &TYFRM_QVC_MapRotation::QFrameClass,
        &TYFRM_QVC_Coordinates::QFrameClass,
        // The quick settings of the graphic's layers and of measurement data.
        &TYFRM_QVC_Layers::QFrameClass,
        &TYFRM_QVC_MesProgram::QFrameClass,
        &TYFRM_QVC_ListComparison::QFrameClass,
        &TYFRM_QVC_SelectionSelElement::QFrameClass,
        &TYFRM_QVC_DataSeqRangeSelElement::QFrameClass,
        &TYFRM_QVC_TextSelElement::QFrameClass,
        // The time-line chart's quick setting.
        &TYFRM_QVC_TimeLine_Wizzard::QFrameClass,
        // A quick-view layout, its error frame and the graphic's quick settings.
        &TYFRM_QVLayout::QFrameClass,
        &TYFRM_QVErrorLayout::QFrameClass,
        &TYFRM_GraphicQVConfig::QFrameClass,
        // The quick view's tree: configuration, favoured layouts, folders, hints.
        &TYFRM_QVLayoutsConfig::QFrameClass,
        &TYFRM_QVLayoutsFavoured::QFrameClass,
        &TYFRM_QVLayoutFolder::QFrameClass,
        &TYFRM_HintSelectLayout::QFrameClass,
        &TYFRM_QVConfigTree::QFrameClass,
        // The quick settings a layout offers (normal editor).
        &TYFRM_GraphicQVClasses::QFrameClass,
        // The drawing layers.
        &TYFRM_Layers::QFrameClass,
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
