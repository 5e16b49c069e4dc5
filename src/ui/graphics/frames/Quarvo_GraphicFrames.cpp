#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/elements/TYClass_Picture.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_EmbeddedLayout.h"
#include "ui/graphics/frames/FRM_FavouredLayout.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Graphic.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GraphicUnitSystems.h"
#include "ui/graphics/frames/FRM_Layers.h"
#include "ui/graphics/frames/FRM_LayoutReference.h"
#include "ui/graphics/frames/FRM_LegendFrames.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_MObjectFrameParams.h"
#include "ui/graphics/frames/FRM_ObjectFrameLinkFrames.h"
#include "ui/graphics/frames/FRM_PictureEffectFrames.h"
#include "ui/graphics/frames/FRM_PictureFrames.h"
#include "ui/graphics/frames/FRM_PortalLinkFrames.h"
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
        // The object-frame link frames.
        &TYFRM_MObjectFrameLink::QFrameClass,
        &TYFRM_MObjectFrameElevation::QFrameClass,
        &TYFRM_ObjectFrameLinkOptions::QFrameClass,
        &TYFRM_MObjectFrameParams::QFrameClass,
        // The legend frames.
        &TYFRM_LegendOptions::QFrameClass,
        &TYFRM_LegendItemStructure::QFrameClass,
        &TYFRM_LegendMacro::QFrameClass,
        &TYFRM_RangeLegendItem::QFrameClass,
        // The picture frames.
        &TYFRM_PictureDataSource::QFrameClass,
        &TYFRM_VarPicture::QFrameClass,
        &TYFRM_PictureDrawOptions::QFrameClass,
        &TYFRM_PictureBarCodeOptions::QFrameClass,
        &TYFRM_PictureEffects::QFrameClass,
        &TYFRM_PictureEffectShadow::QFrameClass,
        &TYFRM_PictureEffectColoring::QFrameClass,
        &TYFRM_PictureEffectVignette::QFrameClass,
        &TYFRM_PictureEffectTransparency::QFrameClass,
        &TYFRM_PictureCreateFromURL::QFrameClass,
        // The portal link frames.
        &TYFRM_YLLink::QFrameClass,
        &TYFRM_YLConditionLink::QFrameClass,
        &TYFRM_YLConditionLink_NameOnly::QFrameClass,
        &TYFRM_YLPortalLink::QFrameClass,
        &TYFRM_YLGetPortalPage::QFrameClass,
        &TYFRM_YLGetPortalData::QFrameClass,
        &TYFRM_YLGetPortalReport::QFrameClass,
        &TYFRM_YLGoToPage::QFrameClass,
        &TYFRM_YLGoToURL::QFrameClass,
        &TYFRM_YLShowDocument::QFrameClass,
        &TYFRM_YLObjectID::QFrameClass,
        &TYFRM_YLQuery::QFrameClass,
        &TYFRM_YLQueryParam::QFrameClass,
        &TYFRM_YLQLSettingParam::QFrameClass,
        &TYFRM_YLQLSetting::QFrameClass,
        &TYFRM_YLGraphicWebConfig::QFrameClass,
        &TYFRM_WebCacheConfig::QFrameClass,
        &TYFRM_YLTextRenderOptions::QFrameClass,
        &TYFRM_YLGraphicPortalConfig::QFrameClass,
    };
    return frames;
}

void RegisterQuarvoGraphicFrames()
{
    // The marker classes by which the graphics' objects choose these
    // frames; the graphics libraries do not name them to the registry.
    RegisterQuarvoFrameKeyClass(TYFrame_BasicRectPos::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_VarPictureDataSource::QClass);
    AddQuarvoFrameList(GraphicFrameClasses());
}
