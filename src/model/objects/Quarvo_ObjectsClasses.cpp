/*
 * Registers the persistent classes of the domain objects and hooks their macro translation into
 * the display texts. Control runs in two steps: the Add routines only enter a function pointer in
 * the class registration, and the registering itself happens when that function is called. A
 * program with the normal start-up adds the objects alone, while one without it uses the variant
 * that brings their base along.
 */
#include "model/objects/Quarvo_ObjectsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_Invid.h"
#include "model/objects/TY_ObjectDetails.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

// The translation is installed together with the classes, so a program that registers the objects
// needs no separate call for the macro texts.
void RegisterQuarvoObjectsClasses()
{
    EnsureQuarvoTableClass<TYClass_QuarvoObjectParams>();
    EnsureQuarvoTableClass<TYClass_QuarvoObject>();
    EnsureQuarvoTableClass<TYClass_QuarvoEditObject>();
    EnsureQuarvoTableClass<TYClass_Invid>();
    EnsureQuarvoTableClass<TYClass_DynamicMeasurementData>();
    EnsureQuarvoTableClass<TYClass_LoadedQuarvoObject>();
    EnsureQuarvoTableClass<TYClass_LoadedQuarvoObjects>();
    EnsureQuarvoTableClass<TYClass_QuarvoObjectsCache>();
    EnsureQuarvoTableClass<TYClass_ObjectDetails>();
    EnsureQuarvoTableClass<TYClass_DBData_DataType>();
    EnsureQuarvoTableClass<TYClass_DBData_DataTypes>();
    // Display texts: formulas that provide text translate object macros through the object.
    InstallQuarvoObjectMacroTranslation();
}

void AddQuarvoObjectsClassRegistration()
{
    // Only the address is handed over here; no class is registered until the core group calls it.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoObjectsClasses);
}

void AddQuarvoObjectsClassRegistrationWithTheirBase()
{
    // The parts an object is made of are added first and the objects themselves last.
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoObjectsClassRegistration();
}
