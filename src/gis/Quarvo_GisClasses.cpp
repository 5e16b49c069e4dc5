/*
 * Binds the three persistent map classes to their class IDs, either directly or through a routine
 * handed to the core registration group.
 */
#include "gis/Quarvo_GisClasses.h"

#include "core/TY_ClassIDTable.h"
#include "gis/TYClass_RUZA_Geometry.h"
#include "gis/TYClass_WorldPoints3D.h"

void RegisterQuarvoGisClasses()
{
    EnsureQuarvoTableClass<TYClass_WorldPoint3D>();
    EnsureQuarvoTableClass<TYClass_WorldPoints3D>();
    EnsureQuarvoTableClass<TYClass_RUZA_Geometry>();
}

void AddQuarvoGisClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGisClasses);
}
