/*
 * Enters the classes of the log columns and their statistics in the class registry, in two steps.
 * The public add function passes the address of the registering routine to the registry under the
 * graphics group, and that routine binds one class per call. It keeps no state of its own.
 */
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/logs/elements/TYClass_DataSeqStatistic.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawGWater.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawSymbolLog.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"

void RegisterQuarvoGraphicsLogsElementsClasses()
{
    // The layer column.
    EnsureQuarvoTableClass<TYClass_DrawLog>();
    // The sample column, the symbol log and the depth scale.
    EnsureQuarvoTableClass<TYClass_DrawSamples>();
    EnsureQuarvoTableClass<TYClass_DrawSymbolLog>();
    EnsureQuarvoTableClass<TYClass_DrawDepthScale>();
    // The well and groundwater columns.
    EnsureQuarvoTableClass<TYClass_DrawWell>();
    EnsureQuarvoTableClass<TYClass_DrawGWater>();
    // The data-sequence column.
    EnsureQuarvoTableClass<TYClass_DrawDataSequence>();
    // The statistics of its series.
    EnsureQuarvoTableClass<TYClass_DataSeqStatisticOptions>();
    EnsureQuarvoTableClass<TYClass_DataSeqStatistics>();
    EnsureQuarvoTableClass<TYClass_DataSeqStatistic>();
}

// Hands over the routine's address rather than calling it here, so the routine has to stay a plain
// function without arguments. A new element class needs its own line in that routine and its
// header among the includes.
void AddQuarvoGraphicsLogsElementsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsLogsElementsClasses);
}
