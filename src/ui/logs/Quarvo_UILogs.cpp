/*
 * Gathers pointers to the QFrameClass objects of the log, section, site-plan and data-sequence
 * frames in one table, and builds the tool windows of the section and the site plan.
 * RegisterQuarvoLogFrames ties both to the framework: it hands over the table, then installs a
 * factory object whose single method forwards to CreateSectionToolWindows, so the windows are
 * built when the factory is asked and not at registration. The table and the factory have static
 * storage, which keeps the span and the pointer given away here usable after the functions return.
 */
#include "ui/logs/Quarvo_UILogs.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqAxes.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqDisplay.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqLayout.h"
#include "ui/logs/frames/datasequence/FRM_DataSeqSeries.h"
#include "ui/logs/frames/log/FRM_DepthScale.h"
#include "ui/logs/frames/log/FRM_GWater.h"
#include "ui/logs/frames/log/FRM_LogBoreholeDocuments.h"
#include "ui/logs/frames/log/FRM_LogColumn.h"
#include "ui/logs/frames/log/FRM_LogDataSource.h"
#include "ui/logs/frames/log/FRM_LogLayerSingleQuery.h"
#include "ui/logs/frames/log/FRM_LogSigns.h"
#include "ui/logs/frames/log/FRM_LogSubLayers.h"
#include "ui/logs/frames/log/FRM_LogTextOptions.h"
#include "ui/logs/frames/log/FRM_LogTexts.h"
#include "ui/logs/frames/log/FRM_Samples.h"
#include "ui/logs/frames/log/FRM_SymbolLog.h"
#include "ui/logs/frames/log/FRM_Well.h"
#include "ui/logs/frames/section/FRM_SObjectFrame.h"
#include "ui/logs/frames/section/FRM_Section.h"
#include "ui/logs/frames/section/FRM_SectionScenes.h"
#include "ui/logs/frames/section/FRM_SitePlan.h"
#include "ui/logs/frames/section/FRM_SitePlanLook.h"
#include "ui/logs/tools/section/Tool_CrossSection_Line.h"
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"
#include "ui/logs/tools/section/Tool_SitePlan_Objects.h"

// Returns a view and no copy: the span points straight into the function's static table, so a
// caller may keep it for as long as the program runs. A frame class that is missing from the table
// is not handed over by RegisterQuarvoLogFrames, so a new frame of this library needs its line
// here as well as its include above.
std::span<const TQuarvoFrameClass* const> LogFrameClasses()
{
    // Static, because a span owns nothing: over an ordinary local array it would dangle as soon as
    // the function returned. The entries are addresses, so filling the table does not read the
    // QFrameClass objects themselves.
    static const TQuarvoFrameClass* const frames[] = {
        // The section, its gateways to the tool windows and its parameters.
        &TYFRM_Section::QFrameClass,
        &TYFRM_SectionObjects::QFrameClass,
        &TYFRM_SectionParams::QFrameClass,
        &TYFRM_SectionPoints::QFrameClass,
        &TYFRM_SectionElevationOptions::QFrameClass,
        // The site plan, its gateway, parameters, scenes and options, and
        // the look of its frame and symbols.
        &TYFRM_SitePlan::QFrameClass,
        &TYFRM_SiteplanObjects::QFrameClass,
        &TYFRM_SitePlanParams::QFrameClass,
        &TYFRM_SiteplanScenes::QFrameClass,
        &TYFRM_SiteplanScene::QFrameClass,
        &TYFRM_SiteplanCalculationOptions::QFrameClass,
        &TYFRM_SitePlanBorders::QFrameClass,
        &TYFRM_SitePlanGrid::QFrameClass,
        &TYFRM_SitePlanGridText::QFrameClass,
        &TYFRM_SitePlanFrame::QFrameClass,
        &TYFRM_SitePlanSymbolType::QFrameClass,
        &TYFRM_SitePlanColorType::QFrameClass,
        &TYFRM_SitePlanSizeType::QFrameClass,
        &TYFRM_SitePlanSymbolParams::QFrameClass,
        // An object frame's binding.
        &TYFRM_SObjectFrame::QFrameClass,
        // The log's document column.
        &TYFRM_LogBoreholeDocuments::QFrameClass,
        &TYFRM_LogBoreholeDocumentsHeader::QFrameClass,
        // The log's text column options.
        &TYFRM_LogTextOptions::QFrameClass,
        // The log's components.
        &TYFRM_LogSubLayers::QFrameClass,
        &TYFRM_LogSubLayersKORUNEParams::QFrameClass,
        &TYFRM_SubLayersY1InterbeddingParams::QFrameClass,
        &TYFRM_LogSubLayersArea::QFrameClass,
        &TYFRM_LogSubLayersSymbol::QFrameClass,
        // The scenes.
        &TYFRM_SectionScenes::QFrameClass,
        &TYFRM_SectionScene::QFrameClass,
        &TYFRM_SectionSceneObjectInfo::QFrameClass,
        &TYFRM_SectionSceneHorScale::QFrameClass,
        &TYFRM_SectionSceneLegend::QFrameClass,
        &TYFRM_SectionSceneObjects::QFrameClass,
        &TYFRM_SectionObjectInfoOptions::QFrameClass,
        &TYFRM_SectionHorScaleGraphic::QFrameClass,
        // The borehole log's main column.
        &TYFRM_LogDataSource::QFrameClass,
        &TYFRM_LogDrawType::QFrameClass,
        &TYFRM_LogFilters::QFrameClass,
        &TYFRM_LogLayerQuery::QFrameClass,
        &TYFRM_LogLayerQueryGeothermic::QFrameClass,
        &TYFRM_LogLayerSingleQuery::QFrameClass,
        &TYFRM_LogLayerQueryOperation::QFrameClass,
        &TYFRM_LogLayers::QFrameClass,
        &TYFRM_LogLines::QFrameClass,
        &TYFRM_LogMainLayers::QFrameClass,
        &TYFRM_LogPlasticity::QFrameClass,
        &TYFRM_LogSign::QFrameClass,
        &TYFRM_LogSignLevel::QFrameClass,
        &TYFRM_LogTableType::QFrameClass,
        &TYFRM_LogTextMacro::QFrameClass,
        // The data-sequence diagram: axes, series, their drawing, the layout.
        &TYFRM_Axis::QFrameClass,
        &TYFRM_DataSeqCaption::QFrameClass,
        &TYFRM_DataSeqCurve::QFrameClass,
        &TYFRM_DataSeqDrawSeries::QFrameClass,
        &TYFRM_DataSeqGraphic::QFrameClass,
        &TYFRM_DataSeqGrid::QFrameClass,
        &TYFRM_DataSeqLink::QFrameClass,
        &TYFRM_DataSeqParam::QFrameClass,
        &TYFRM_DataSeqPeakValues::QFrameClass,
        &TYFRM_DataSeqSerie::QFrameClass,
        &TYFRM_DataSeqSeriesExtOptions::QFrameClass,
        &TYFRM_DataSeqSingleValues::QFrameClass,
        &TYFRM_DataSeqSymbol::QFrameClass,
        &TYFRM_DataSeqTable::QFrameClass,
        &TYFRM_DataSeqValueAxisEachSerie::QFrameClass,
        &TYFRM_DepthAxisParams::QFrameClass,
        &TYFRM_DepthAxisText::QFrameClass,
        &TYFRM_ValueAxis::QFrameClass,
        &TYFRM_ValueAxisParams::QFrameClass,
        &TYFRM_ValueAxisRange::QFrameClass,
        &TYFRM_ValueAxisText::QFrameClass,
        // The side columns: depth scale, samples, groundwater, well, symbol log.
        &TYFRM_DepthScaleAxis::QFrameClass,
        &TYFRM_DepthScaleGraphic::QFrameClass,
        &TYFRM_DepthScaleText::QFrameClass,
        &TYFRM_GWaterDataSource::QFrameClass,
        &TYFRM_GWaterGraphicOptions::QFrameClass,
        &TYFRM_GWaterText::QFrameClass,
        &TYFRM_SampleDrawType::QFrameClass,
        &TYFRM_SampleGraphicOptions::QFrameClass,
        &TYFRM_SampleSourceOptions::QFrameClass,
        &TYFRM_SampleText::QFrameClass,
        &TYFRM_SampleTextMacro::QFrameClass,
        &TYFRM_SymbolLogDataSource::QFrameClass,
        &TYFRM_WellDataSource::QFrameClass,
        &TYFRM_WellGraphic::QFrameClass,
        &TYFRM_WellGraphicLines::QFrameClass,
        &TYFRM_WellHorScale::QFrameClass,
        &TYFRM_WellPiezo::QFrameClass,
        &TYFRM_WellPiezometers::QFrameClass,
        &TYFRM_WellTableText::QFrameClass,
        &TYFRM_WellText::QFrameClass,
    };
    // The array converts to a span that takes its length from the array type, so adding or
    // removing an entry needs no count to be adjusted.
    return frames;
}

// Makes a new set of three windows at each call and passes their ownership to the caller through
// the unique_ptrs. As these are widgets, Qt needs its QApplication to exist before the call. The
// constructors get no parent here; a caller that later gives a window a Qt parent must release it
// from its unique_ptr, or two owners would delete it.
std::vector<std::unique_ptr<QWidget>> CreateSectionToolWindows()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    // The windows go in one at a time because a braced initializer list copies its elements and a
    // unique_ptr can't be copied. Each pointer converts to one to QWidget, whose virtual
    // destructor lets the derived window be destroyed through it.
    windows.push_back(std::make_unique<TTool_CrossSection_Objects>());
    windows.push_back(std::make_unique<TTool_CrossSection_Line>());
    windows.push_back(std::make_unique<TTool_SitePlan_Objects>());
    return windows;
}

namespace {

// Adapts the free function to the interface the graphic editor expects. It holds no data, so one
// shared object is enough for repeated requests.
class TSectionToolWindowsFactory : public IQuarvoSectionToolWindowsFactory {
public:
    std::vector<std::unique_ptr<QWidget>> CreateToolWindows() override { return CreateSectionToolWindows(); }
};

}  // namespace

// Hands the editor a factory rather than finished windows, so this can run before a widget may be
// created. A repeated call would pass the same frame table on again, while the factory would stay
// the one object made by the first call.
void RegisterQuarvoLogFrames()
{
    AddQuarvoFrameList(LogFrameClasses());
    // Static, since its address is given away in the next step: an automatic object would be gone
    // when this function returns and leave the editor with a dangling pointer.
    static TSectionToolWindowsFactory factory;
    SetQuarvoSectionToolWindowsFactory(&factory);
    // SectionFinishDialog is passed on here, not called, so registration itself opens no dialog.
    SetQuarvoSectionFinishDialog(SectionFinishDialog);
}
