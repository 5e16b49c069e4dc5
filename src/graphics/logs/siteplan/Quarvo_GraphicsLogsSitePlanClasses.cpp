/*
 * Makes the site plan's table classes known to the class registry. The second function only hands
 * the first one's address to the registry under the group qcg_Classes, so the list of classes
 * stays in one place and a new class of the plan is added there.
 */
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"

void RegisterQuarvoGraphicsLogsSitePlanClasses()
{
    EnsureQuarvoTableClass<TYClass_SitePlan>();
    EnsureQuarvoTableClass<TYClass_Siteplans>();
    EnsureQuarvoTableClass<TYClass_SitePlanObjects>();
    EnsureQuarvoTableClass<TYClass_SitePlanObject>();
    EnsureQuarvoTableClass<TYClass_SitePlanParams>();
    EnsureQuarvoTableClass<TYClass_SiteplanCalculationOptions>();
    EnsureQuarvoTableClass<TYClass_SitePlanScenes>();
    EnsureQuarvoTableClass<TYClass_SitePlanScene>();
    EnsureQuarvoTableClass<TYClass_SitePlanFrames>();
}

void AddQuarvoGraphicsLogsSitePlanClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsLogsSitePlanClasses);
}
