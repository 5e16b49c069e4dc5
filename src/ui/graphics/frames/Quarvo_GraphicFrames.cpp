#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/TY_ClassRegistry.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_ChartDesign.h"
#include "ui/graphics/frames/FRM_ElementarBasic.h"
#include "ui/graphics/frames/FRM_EmbeddedLayout.h"
#include "ui/graphics/frames/FRM_FavouredLayout.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_Graphic.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GraphicElementAttributes.h"
#include "ui/graphics/frames/FRM_GraphicQVClasses.h"
#include "ui/graphics/frames/FRM_GraphicUnitSystems.h"
#include "ui/graphics/frames/FRM_GroupElements.h"
#include "ui/graphics/frames/FRM_Layers.h"
#include "ui/graphics/frames/FRM_LayoutLists.h"
#include "ui/graphics/frames/FRM_LayoutReference.h"
#include "ui/graphics/frames/FRM_LegendFrames.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/graphics/frames/FRM_MObjectFrameParams.h"
#include "ui/graphics/frames/FRM_MergedSign.h"
#include "ui/graphics/frames/FRM_MultiSelection.h"
#include "ui/graphics/frames/FRM_ObjectFrameLinkFrames.h"
#include "ui/graphics/frames/FRM_PageParams.h"
#include "ui/graphics/frames/FRM_PaperSize.h"
#include "ui/graphics/frames/FRM_PictureEffectFrames.h"
#include "ui/graphics/frames/FRM_PictureFrames.h"
#include "ui/graphics/frames/FRM_PolyCurve.h"
#include "ui/graphics/frames/FRM_PortalLinkFrames.h"
#include "ui/graphics/frames/FRM_QVCLinked.h"
#include "ui/graphics/frames/FRM_QVCLinkedElements.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"
#include "ui/graphics/frames/FRM_QVCTimeLineWizard.h"
#include "ui/graphics/frames/FRM_QVLayout.h"
#include "ui/graphics/frames/FRM_QVTreeFrames.h"
#include "ui/graphics/frames/FRM_RTFText.h"
#include "ui/graphics/frames/FRM_RUZA_PrintLayout.h"
#include "ui/graphics/frames/FRM_ScaleParams.h"
#include "ui/graphics/frames/FRM_Selectors.h"
#include "ui/graphics/frames/FRM_SimpleSign.h"
#include "ui/graphics/frames/FRM_SimpleText.h"
#include "ui/graphics/frames/FRM_SingleSymbol.h"
#include "ui/graphics/frames/FRM_TextFrame.h"
#include "ui/graphics/frames/FRM_TickLine.h"
#include "ui/graphics/frames/FRM_UserPolyline.h"
#include "ui/graphics/frames/GrfEditorDialogs.h"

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
        // The page and its paper sizes.
        &TYFRM_PageParams::QFrameClass,
        &TYFRM_PaperSize::QFrameClass,
        &TYFRM_Graphic_PaperSizes::QFrameClass,
        &TYFRM_QVC_PaperSizes::QFrameClass,
        // The basics of elements, element lists, attributes, selections and groups.
        &TYFRM_ElementarBasic::QFrameClass,
        &TYFRM_GroupElements::QFrameClass,
        &TYFRM_GraphicElementAttributes::QFrameClass,
        &TYFRM_MultiSelection::QFrameClass,
        &TYFRM_MultiSelectionGroup::QFrameClass,
        &TYFRM_MultiAnchorsGroup::QFrameClass,
        &TYFRM_SimpleGroupPos::QFrameClass,
        // Links once the object frames name their marker class.
        &TYFRM_ComplexGroupPos::QFrameClass,
        &TYFRM_RTFSimpleText::QFrameClass,
        &TYFRM_RTFVarTextMacro::QFrameClass,
        // The chart design frames (linked once the chart classes are registered).
        &TYFRM_UserText::QFrameClass,
        &TYFRM_UserSymbol::QFrameClass,
        &TYFRM_TextDrawOption::QFrameClass,
        // The fill sign frames.
        &TYFRM_MergedSign::QFrameClass,
        &TYFRM_SignColors::QFrameClass,
        &TYFRM_SimpleVectorSign::QFrameClass,
        &TYFRM_SymbolSignOutLine::QFrameClass,
        // The symbol and user palette frames.
        &TYFRM_SingleSymbol::QFrameClass,
        &TYFRM_UserPalette::QFrameClass,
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
        // The scale frames (the scale bar's links once the maps' class is registered).
        &TYFRM_ScaleParams::QFrameClass,
        &TYFRM_ScaleParamsAngle::QFrameClass,
        &TYFRM_ScaleBar::QFrameClass,
        // The chart polylines' curve and a point in axis values.
        &TYFRM_PolyCurve::QFrameClass,
        &TYFRM_PolyPointAbs::QFrameClass,
        // A user polyline of a chart and a point in fractions of the diagram area.
        &TYFRM_UserPolyline::QFrameClass,
        &TYFRM_PolyPointR01::QFrameClass,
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
        // The quick settings of the graphic's layers, selections, linked elements and measurement data.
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
        // Selectors and pre-selections.
        &TYFRM_Selector::QFrameClass,
        &TYFRM_GraphicSelector::QFrameClass,
        &TYFRM_PreSelection::QFrameClass,
        &TYFRM_NamedPreSelection::QFrameClass,
        &TYFRM_TableSelection::QFrameClass,
        &TYFRM_YLConditionLink_Simple::QFrameClass,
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
    // The editor's import and projection commands open this library's dialogs.
    InstallQuarvoGraphicEditorDialogs();
}
