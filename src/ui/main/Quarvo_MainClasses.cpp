#include "ui/main/Quarvo_MainClasses.h"

#include "core/TY_ClassIDTable.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/main/TYOM_Elementar.h"

void RegisterQuarvoMainClasses()
{
    EnsureQuarvoTableClass<TYOM_Elementar>();
    EnsureQuarvoTableClass<TYOMSY_Folder>();
    EnsureQuarvoTableClass<TYOM_Quarvo>();
    EnsureQuarvoTableClass<TYOMDB_Databases>();
    EnsureQuarvoTableClass<TYOMDB_DatabaseGroup>();
    EnsureQuarvoTableClass<TYOMDB_Database>();
    EnsureQuarvoTableClass<TYOMDB_Project>();
    EnsureQuarvoTableClass<TYOMSY_System>();
    EnsureQuarvoTableClass<TYOMSY_ObjectTypes>();
    EnsureQuarvoTableClass<TYOMSY_ObjectType>();
    EnsureQuarvoTableClass<TYOMSY_Dictionaries>();
    EnsureQuarvoTableClass<TYOMSY_DataTypes>();
    EnsureQuarvoTableClass<TYOMSY_DataType>();
    EnsureQuarvoTableClass<TYOMSY_Dictionary>();
}

void AddQuarvoMainClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoMainClasses);
}
