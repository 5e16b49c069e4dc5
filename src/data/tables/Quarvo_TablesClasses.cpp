/*
 * Enters the persistent classes of the tables library, and the keys of the frames that show them,
 * in the class registration. One routine does the registering, and a second only hands that
 * routine's address to the core group. The classes therefore become known when
 * RegisterQuarvoCoreClasses runs the group, and the hand-over has to come before that call.
 */
#include "data/tables/Quarvo_TablesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_FieldDependencyDefs.h"
#include "data/tables/structures/TYClass_InputMasksRef.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "data/tables/table/TY_Tables.h"

// Keeps no state of its own and works only on the registration, so it can be run by the core group
// or called directly; the tests do both, one after the other.
void RegisterQuarvoTablesClasses()
{
    // The keys of the frames that show these objects in other ways.
    RegisterQuarvoFrameKeyClass(TYFrame_SingleRecordView::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_PlausibilityReport::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_TableStructuresCollection::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_TableStructureUnits::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_FieldDefUnits::QClass);
    RegisterQuarvoFrameKeyClass(TYFrame_TableCompareView::QClass);

    // No ID is written here: each call names only the class, and its ID comes from the class ID
    // table, 327 for TYClass_FieldDef for example. A new persistent class needs a line here and a
    // row in the binding list of the test, which also checks the number of registered classes.
    EnsureQuarvoTableClass<TYClass_FieldDef>();
    EnsureQuarvoTableClass<TYClass_FieldDefs>();
    EnsureQuarvoTableClass<TYClass_TableDescription>();
    EnsureQuarvoTableClass<TYClass_FieldValidate>();
    EnsureQuarvoTableClass<TYClass_TableExtOption_Geometry>();
    EnsureQuarvoTableClass<TYClass_TableExtOptions>();
    EnsureQuarvoTableClass<TYClass_TableExtOption_MainTab>();
    EnsureQuarvoTableClass<TYClass_MesValueExtension>();
    EnsureQuarvoTableClass<TYClass_TableStructure>();
    EnsureQuarvoTableClass<TYClass_TableStructures>();
    EnsureQuarvoTableClass<TYClass_SystemStructures>();
    EnsureQuarvoTableClass<TYClass_Plausibility>();
    EnsureQuarvoTableClass<TYClass_Plausibilities>();
    EnsureQuarvoTableClass<TYClass_CalcFormula>();
    EnsureQuarvoTableClass<TYClass_CalcFormulas>();
    EnsureQuarvoTableClass<TYClass_FieldDependency>();
    EnsureQuarvoTableClass<TYClass_FieldDependencies>();
    EnsureQuarvoTableClass<TYClass_FieldDependencyDef>();
    EnsureQuarvoTableClass<TYClass_FieldDependencyDefs>();
    EnsureQuarvoTableClass<TYClass_CodeScanConfig>();
    EnsureQuarvoTableClass<TYClass_InputMasksRef>();
    EnsureQuarvoTableClass<TYClass_RecordValue>();
    EnsureQuarvoTableClass<TYClass_RecordValues>();
    EnsureQuarvoTableClass<TYClass_Record>();
    EnsureQuarvoTableClass<TYClass_TableData>();
    EnsureQuarvoTableClass<TYClass_Table>();
    EnsureQuarvoTableClass<TYClass_Tables>();
}

void AddQuarvoTablesClassRegistration()
{
    // Only the address is passed, so this call itself registers no class.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoTablesClasses);
}
