#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"
#include "graphics/logs/TYClass_SubLayers.h"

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
}

void AddQuarvoGraphicsLogsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsLogsClasses);
}
