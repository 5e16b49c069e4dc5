#include "geotech/model/Quarvo_GeotechClasses.h"

#include "core/TY_ClassIDTable.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_Morvel_Units.h"

void RegisterQuarvoGeotechClasses()
{
    // The geotechnical unit systems.
    EnsureQuarvoTableClass<TYClass_Morvel_Unit>();
    EnsureQuarvoTableClass<TYClass_Morvel_Units>();
    EnsureQuarvoTableClass<TYClass_Morvel_UnitSystem>();
    EnsureQuarvoTableClass<TYClass_Morvel_UnitSystems>();
    EnsureQuarvoTableClass<TYClass_Morvel_UnitConfig>();
    // The input property definitions.
    EnsureQuarvoTableClass<TYClass_InputPropertyNumeric>();
    EnsureQuarvoTableClass<TYClass_InputPropertyNumerics>();
    EnsureQuarvoTableClass<TYClass_InputPropertyString>();
    EnsureQuarvoTableClass<TYClass_InputPropertyFileName>();
    EnsureQuarvoTableClass<TYClass_InputPropertyDependence>();
    EnsureQuarvoTableClass<TYClass_InputPropertyDependencies>();
    EnsureQuarvoTableClass<TYClass_InputProperty>();
    EnsureQuarvoTableClass<TYClass_InputProperties>();
    EnsureQuarvoTableClass<TYClass_InputPropertyRef>();
    EnsureQuarvoTableClass<TYClass_InputPropertyRefs>();
    // The values and value sets.
    EnsureQuarvoTableClass<TYClass_InputPropertyValue>();
    EnsureQuarvoTableClass<TYClass_InputPropertiesValues>();
    EnsureQuarvoTableClass<TYClass_InputPropertiesValuesCollection>();
}

void AddQuarvoGeotechClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoGeotechClasses);
}
