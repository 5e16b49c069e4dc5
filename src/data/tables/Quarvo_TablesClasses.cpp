#include "data/tables/Quarvo_TablesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TY_MesValueExtension.h"
#include "data/tables/records/TY_Record.h"

void RegisterQuarvoTablesClasses()
{
    EnsureQuarvoTableClass<TYClass_FieldDef>();
    EnsureQuarvoTableClass<TYClass_FieldDefs>();
    EnsureQuarvoTableClass<TYClass_TableDescription>();
    EnsureQuarvoTableClass<TYClass_FieldValidate>();
    EnsureQuarvoTableClass<TYClass_TableExtOption_Geometry>();
    EnsureQuarvoTableClass<TYClass_TableExtOptions>();
    EnsureQuarvoTableClass<TYClass_TableExtOption_MainTab>();
    EnsureQuarvoTableClass<TYClass_MesValueExtension>();
    EnsureQuarvoTableClass<TYClass_RecordValue>();
    EnsureQuarvoTableClass<TYClass_RecordValues>();
    EnsureQuarvoTableClass<TYClass_Record>();
}

void AddQuarvoTablesClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoTablesClasses);
}
