/*
 * Enters the settings classes of the log columns, diagrams, site plans and cross sections in the
 * class registry. Registration takes two steps: one function only hands over the address of the
 * other, and the long list runs when that address is called. The list uses two kinds of calls, a
 * template call for the setting classes and a call with a class info object for the frames.
 * Nothing is kept here, as the only effect is on the registry. A new class without a line here
 * still compiles, so the omission shows only when something looks the class up at run time.
 */
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"
#include "graphics/logs/TYClass_Math_Equation.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_SectionScenes.h"
#include "graphics/logs/TYClass_SitePlanParams.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/logs/TYClass_WASKGeothermic.h"
#include "graphics/logs/TYClass_Well.h"

// Takes no arguments and returns nothing because its address is passed on as a callback. Each
// template call names one class, so the parts of a setting are listed beside the setting itself,
// and a new part needs its own line.
void RegisterQuarvoGraphicsLogsClasses()
{
    // The layer column.
    EnsureQuarvoTableClass<TYClass_Log>();
    EnsureQuarvoTableClass<TYClass_LogDataSource>();
    EnsureQuarvoTableClass<TYClass_LogLayerQuery>();
    EnsureQuarvoTableClass<TYClass_LogLayerQueryOperation>();
    EnsureQuarvoTableClass<TYClass_LogLayerSingleQuery>();
    EnsureQuarvoTableClass<TYClass_LogGraphic>();
    EnsureQuarvoTableClass<TYClass_LogBorhole>();
    EnsureQuarvoTableClass<TYClass_LogLayers>();
    EnsureQuarvoTableClass<TYClass_MainLayers>();
    EnsureQuarvoTableClass<TYClass_LayerSign>();
    EnsureQuarvoTableClass<TYClass_LayerSignLevel>();
    EnsureQuarvoTableClass<TYClass_LayerBorders>();
    EnsureQuarvoTableClass<TYClass_LogSpecialElements>();
    EnsureQuarvoTableClass<TYClass_LogPlasticity>();
    EnsureQuarvoTableClass<TYClass_LogLines>();
    EnsureQuarvoTableClass<TYClass_LogFilters>();
    EnsureQuarvoTableClass<TYClass_LogTable>();
    EnsureQuarvoTableClass<TYClass_LogText>();
    EnsureQuarvoTableClass<TYClass_LogTextOptions>();
    EnsureQuarvoTableClass<TYClass_LogTextMacro>();
    // The sub-layer styles.
    EnsureQuarvoTableClass<TYClass_SubLayers>();
    // The styles do not share one pattern of parts, so a new style cannot be filled in by analogy.
    // VEKT and Z1 have symbols and layers, KORUNE has parameters and lines but no layers class, Y3
    // and R1 have layers only, and Y1 adds three interbedding classes to its layers.
    EnsureQuarvoTableClass<TYClass_SubLayersVEKT>();
    EnsureQuarvoTableClass<TYClass_SubLayersVEKTSymbols>();
    EnsureQuarvoTableClass<TYClass_SubLayersVEKTLayers>();
    EnsureQuarvoTableClass<TYClass_SubLayersKORUNE>();
    EnsureQuarvoTableClass<TYClass_SubLayersKORUNEParams>();
    EnsureQuarvoTableClass<TYClass_SubLayersKORUNELines>();
    EnsureQuarvoTableClass<TYClass_SubLayersY1>();
    EnsureQuarvoTableClass<TYClass_SubLayersY1Layers>();
    EnsureQuarvoTableClass<TYClass_SubLayersY1Interbedding>();
    EnsureQuarvoTableClass<TYClass_SubLayersY1InterbeddingParams>();
    EnsureQuarvoTableClass<TYClass_SubLayersY1InterbeddingLines>();
    EnsureQuarvoTableClass<TYClass_SubLayersY3>();
    EnsureQuarvoTableClass<TYClass_SubLayersY3Layers>();
    EnsureQuarvoTableClass<TYClass_SubLayersR1>();
    EnsureQuarvoTableClass<TYClass_SubLayersR1Layers>();
    EnsureQuarvoTableClass<TYClass_SubLayersZ1>();
    EnsureQuarvoTableClass<TYClass_SubLayersZ1Symbols>();
    EnsureQuarvoTableClass<TYClass_SubLayersZ1Layers>();
    // The document column.
    EnsureQuarvoTableClass<TYClass_LogBoreholeDocuments>();
    EnsureQuarvoTableClass<TYClass_LogBoreholeDocumentsHeader>();
    // The symbol log.
    EnsureQuarvoTableClass<TYClass_SymbolLog>();
    EnsureQuarvoTableClass<TYClass_SymbolLogDataSource>();
    // The sample column with its record selection.
    EnsureQuarvoTableClass<TYClass_Samples>();
    EnsureQuarvoTableClass<TYClass_SampleSourceOptions>();
    EnsureQuarvoTableClass<TYClass_TableSelection>();
    EnsureQuarvoTableClass<TYClass_SampleDrawType>();
    EnsureQuarvoTableClass<TYClass_SampleGraphicOptions>();
    EnsureQuarvoTableClass<TYClass_SampleGraphic>();
    EnsureQuarvoTableClass<TYClass_SampleTable>();
    // The text, its options and its macro are classes separate from TYClass_LogText and its
    // companions in the layer column. A change to one set does not carry over to the other, and
    // both must stay listed.
    EnsureQuarvoTableClass<TYClass_SampleText>();
    EnsureQuarvoTableClass<TYClass_SampleTextOptions>();
    EnsureQuarvoTableClass<TYClass_SampleTextMacro>();
    // The groundwater column.
    EnsureQuarvoTableClass<TYClass_GWater>();
    EnsureQuarvoTableClass<TYClass_GWaterSource>();
    EnsureQuarvoTableClass<TYClass_GWaterTextOptions>();
    EnsureQuarvoTableClass<TYClass_GWaterGraphicOptions>();
    // The well column.
    EnsureQuarvoTableClass<TYClass_Well>();
    EnsureQuarvoTableClass<TYClass_WellHorScale>();
    EnsureQuarvoTableClass<TYClass_WellSourceOptions>();
    EnsureQuarvoTableClass<TYClass_WellGraphicOptions>();
    EnsureQuarvoTableClass<TYClass_WellGraphicLines>();
    EnsureQuarvoTableClass<TYClass_WellText>();
    EnsureQuarvoTableClass<TYClass_WellTextOptions>();
    EnsureQuarvoTableClass<TYClass_WellTableText>();
    // The plural and the singular are two different classes, and both are needed. The same holds
    // for TYClass_LegendMacros and TYClass_LegendMacro, and for TYClass_DataSeqSeries and
    // TYClass_DataSeqSerie.
    EnsureQuarvoTableClass<TYClass_Piezometers>();
    EnsureQuarvoTableClass<TYClass_Piezometer>();
    // The data-sequence diagram with the chart classes it stores, and the
    // depth scale.
    EnsureQuarvoTableClass<TYClass_ValueAxisParams>();
    EnsureQuarvoTableClass<TYClass_ExtValueAxisRange>();
    EnsureQuarvoTableClass<TYClass_AngleParam>();
    EnsureQuarvoTableClass<TYClass_SegmentDef>();
    // The simple and the coloured definition are registered in addition to TYClass_SegmentDef,
    // since each of the three is a class of its own.
    EnsureQuarvoTableClass<TYClass_SimpleSegmentDef>();
    EnsureQuarvoTableClass<TYClass_ColoredSegmentDef>();
    EnsureQuarvoTableClass<TYClass_LegendMacros>();
    EnsureQuarvoTableClass<TYClass_LegendMacro>();
    EnsureQuarvoTableClass<TYClass_TickLine>();
    EnsureQuarvoTableClass<TYClass_Axis>();
    EnsureQuarvoTableClass<TYClass_AxisGraphic>();
    EnsureQuarvoTableClass<TYClass_ValueAxisText>();
    EnsureQuarvoTableClass<TYClass_ValueAxis>();
    EnsureQuarvoTableClass<TYClass_DepthAxisParams>();
    EnsureQuarvoTableClass<TYClass_DepthAxisText>();
    EnsureQuarvoTableClass<TYClass_DepthAxis>();
    // The classes of the data sequence stand in two places: these six, and eleven more after the
    // section classes, from TYClass_DataSeqCurve to TYClass_DataSeqCaption. Look through both
    // before adding or removing one.
    EnsureQuarvoTableClass<TYClass_DataSeq>();
    EnsureQuarvoTableClass<TYClass_DataSeqDrawSeries>();
    EnsureQuarvoTableClass<TYClass_DataSeqSeries>();
    EnsureQuarvoTableClass<TYClass_DataSeqSerie>();
    EnsureQuarvoTableClass<TYClass_DataSeqParam>();
    EnsureQuarvoTableClass<TYClass_DataSeqGraphic>();
    // The equations the data-sequence statistics fit.
    EnsureQuarvoTableClass<TYClass_Math_EquationElementar>();
    EnsureQuarvoTableClass<TYClass_Math_EquationLinear>();
    EnsureQuarvoTableClass<TYClass_Math_EquationTransform>();
    // The geothermal portal's settings.
    EnsureQuarvoTableClass<TYClass_WASKGeothermic>();
    // The site plan's map frame and the symbol of its scenes.
    EnsureQuarvoTableClass<TYClass_SitePlanFrame>();
    EnsureQuarvoTableClass<TYClass_SitePlanBorders>();
    EnsureQuarvoTableClass<TYClass_SitePlanGrid>();
    EnsureQuarvoTableClass<TYClass_SitePlanGridText>();
    EnsureQuarvoTableClass<TYClass_SitePlanSymbol>();
    EnsureQuarvoTableClass<TYClass_SitePlanSymbolType>();
    EnsureQuarvoTableClass<TYClass_SitePlanColorType>();
    EnsureQuarvoTableClass<TYClass_SitePlanSizeType>();
    EnsureQuarvoTableClass<TYClass_SitePlanSymbolParams>();
    // Frames take another route than the setting classes: the call receives the frame's static
    // QClass as an ordinary argument instead of a type. The nine frames stand together whatever
    // they belong to, so those of the value axis, the data sequence, the site plan and the section
    // scenes are all found here and not in their groups.
    RegisterQuarvoFrameKeyClass(TYFrame_ValueAxisRange::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_DataSeqValueAxisEachSerie::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_DataSeqSingleValues::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_YDChartAxisScale::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_DataSeqAngleParam::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_SitePlanFrameOffset::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_SectionSceneObjectInfo::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_SectionSceneHorScale::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_SectionSceneLegend::QClass);
    // The scenes of a cross section and the parameter classes only sections use.
    EnsureQuarvoTableClass<TYClass_SectionScenes>();
    // Again a plural and a singular class side by side, as with TYClass_SectionObjectTexts and
    // TYClass_SectionObjectText below.
    EnsureQuarvoTableClass<TYClass_SectionScene>();
    EnsureQuarvoTableClass<TYClass_SectionSceneObjects>();
    EnsureQuarvoTableClass<TYClass_SectionSymbol>();
    EnsureQuarvoTableClass<TYClass_SectionGroundLevel>();
    EnsureQuarvoTableClass<TYClass_SectionObjectInfo>();
    EnsureQuarvoTableClass<TYClass_SectionObjectInfoOptions>();
    EnsureQuarvoTableClass<TYClass_SectionObjectTexts>();
    EnsureQuarvoTableClass<TYClass_SectionObjectText>();
    EnsureQuarvoTableClass<TYClass_SectionHorScale>();
    EnsureQuarvoTableClass<TYClass_SectionHorScalePosition>();
    EnsureQuarvoTableClass<TYClass_SectionHorScaleGraphic>();
    // From here on come the remaining data-sequence classes, followed by the four of the depth
    // scale, which close the list.
    EnsureQuarvoTableClass<TYClass_DataSeqCurve>();
    EnsureQuarvoTableClass<TYClass_DataSeqCurveLegend>();
    EnsureQuarvoTableClass<TYClass_DataSeqTable>();
    EnsureQuarvoTableClass<TYClass_DataSeqPeakValues>();
    EnsureQuarvoTableClass<TYClass_DataSeqLink>();
    EnsureQuarvoTableClass<TYClass_DataSeqSeriesOptions>();
    EnsureQuarvoTableClass<TYClass_DataSeqSeriesExtOptions>();
    EnsureQuarvoTableClass<TYClass_DataSeqLayout>();
    EnsureQuarvoTableClass<TYClass_DataSeqGrid>();
    EnsureQuarvoTableClass<TYClass_DataSeqGridLines>();
    EnsureQuarvoTableClass<TYClass_DataSeqCaption>();
    EnsureQuarvoTableClass<TYClass_DepthScale>();
    EnsureQuarvoTableClass<TYClass_DepthScaleAxis>();
    EnsureQuarvoTableClass<TYClass_DepthScaleText>();
    EnsureQuarvoTableClass<TYClass_DepthScaleGraphic>();
}

// Registers no class by itself. The caller still has to start the registration afterwards, as the
// fixture GraphicsLogsTest does with RegisterQuarvoClasses once every library has been added.
void AddQuarvoGraphicsLogsClassRegistration()
{
    // The function is passed by address and not called, so this line may run before the classes
    // are wanted; qcg_Classes names the group it is filed under.
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsLogsClasses);
}
