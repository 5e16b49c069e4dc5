/*
 * Hands twenty database classes, one call each, to the class registration.
 * AddQuarvoDatabaseClassRegistration only passes the routine on to the core group, so the classes
 * become known when that group runs, or at once when RegisterQuarvoDatabaseClasses is called
 * directly.
 */
#include "data/database/Quarvo_DatabaseClasses.h"

#include "core/TY_ClassIDTable.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYClass_VirtualProjectManagement.h"

void RegisterQuarvoDatabaseClasses()
{
    // The calls name no IDs, since each class finds its own in the class ID table. A class added
    // here also needs its row in the binding list of the test, which compares the total count.
    EnsureQuarvoTableClass<TYClass_DatabaseSettings>();
    EnsureQuarvoTableClass<TYClass_DatabaseSettingsDocuments>();
    EnsureQuarvoTableClass<TYClass_DatabaseSettingsDocType>();
    EnsureQuarvoTableClass<TYClass_DatabaseSettingsDocTypes>();
    EnsureQuarvoTableClass<TYClass_DatabaseSettingsDDL>();
    EnsureQuarvoTableClass<TYClass_VirtualProjectSetting>();
    EnsureQuarvoTableClass<TYClass_VirtualProjectSettings>();
    EnsureQuarvoTableClass<TYClass_VirtualProjectManagement>();
    EnsureQuarvoTableClass<TYClass_SystemConfiguration>();
    EnsureQuarvoTableClass<TYClass_QuarvoApplication>();
    EnsureQuarvoTableClass<TYClass_Database>();
    EnsureQuarvoTableClass<TYClass_Databases>();
    EnsureQuarvoTableClass<TYClass_ProjectParams>();
    EnsureQuarvoTableClass<TYClass_ProjectList>();
    EnsureQuarvoTableClass<TYClass_DatabaseProject>();
    EnsureQuarvoTableClass<TYClass_DatabaseProjects>();
    EnsureQuarvoTableClass<TYClass_DatabaseProjectsCache>();
    EnsureQuarvoTableClass<TYClass_DatabaseActions>();
    EnsureQuarvoTableClass<TYClass_DatabaseAction>();
    EnsureQuarvoTableClass<TYClass_DatabaseAction_QueryGroupRestrictionView>();
}

void AddQuarvoDatabaseClassRegistration()
{
    // Only the address of the routine is passed, so nothing is registered yet at this point.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoDatabaseClasses);
}
