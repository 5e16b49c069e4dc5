/*
 * Registers the persistent classes of the object data access, the measurements data access among
 * them, either directly or by handing the same function to the start-up, which runs it with the
 * core group.
 */
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"

#include "core/TY_ClassIDTable.h"
#include "model/objects/access/TYClass_DatabaseObject.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objects/access/TY_DBData_Object.h"

void RegisterQuarvoObjectsAccessClasses()
{
    EnsureQuarvoTableClass<TYClass_DBData_Object>();
    EnsureQuarvoTableClass<TYClass_DBData_Measurements>();
    EnsureQuarvoTableClass<TYClass_MesdataInvidList>();
    EnsureQuarvoTableClass<TYClass_DatabaseObject>();
}

void AddQuarvoObjectsAccessClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoObjectsAccessClasses);
}
