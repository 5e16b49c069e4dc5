#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"

void RegisterQuarvoGraphicsLogsElementsClasses()
{
    // The layer column.
    EnsureQuarvoTableClass<TYClass_DrawLog>();
}

void AddQuarvoGraphicsLogsElementsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsLogsElementsClasses);
}
