/*
 * Registers just the two section drawing elements and offers that routine to the class group
 * qcg_Classes, without touching the section's data classes.
 */
#include "graphics/logs/section/Quarvo_SectionElementClasses.h"

#include "core/TY_ClassIDTable.h"
#include "graphics/logs/section/TYClass_DrawSectionHorScale.h"
#include "graphics/logs/section/TYClass_DrawSectionObjectInfo.h"

void RegisterQuarvoSectionElementClasses()
{
    EnsureQuarvoTableClass<TYClass_DrawSectionObjectInfo>();
    EnsureQuarvoTableClass<TYClass_DrawSectionHorScale>();
}

void AddQuarvoSectionElementClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoSectionElementClasses);
}
