/*
 * Ties the node classes of the database and system trees to the class ID table by one template
 * call per class. The routine that does this is handed to the core group of the class registration
 * as a function pointer, so the start-up code needs none of the node headers included here.
 */
#include "ui/main/Quarvo_MainClasses.h"

#include "core/TY_ClassIDTable.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Documents.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/main/TYOM_Elementar.h"

void RegisterQuarvoMainClasses()
{
    // The template argument alone names the class, so a further node class takes a line of its own
    // and an include that declares it.
    EnsureQuarvoTableClass<TYOM_Elementar>();
    EnsureQuarvoTableClass<TYOMSY_Folder>();
    EnsureQuarvoTableClass<TYOM_Quarvo>();
    EnsureQuarvoTableClass<TYOMDB_Databases>();
    EnsureQuarvoTableClass<TYOMDB_DatabaseGroup>();
    EnsureQuarvoTableClass<TYOMDB_Database>();
    EnsureQuarvoTableClass<TYOMDB_Project>();
    EnsureQuarvoTableClass<TYOMDB_Objects>();
    EnsureQuarvoTableClass<TYOMDB_ObjectQuery>();
    EnsureQuarvoTableClass<TYOMDB_Object>();
    EnsureQuarvoTableClass<TYOMDB_MesPoints>();
    EnsureQuarvoTableClass<TYOMDB_MesQuery>();
    EnsureQuarvoTableClass<TYOMDB_MesPoint>();
    EnsureQuarvoTableClass<TYOMDB_MesSelection>();
    EnsureQuarvoTableClass<TYOMDB_Documents>();
    EnsureQuarvoTableClass<TYOMDB_DocumentElement>();
    InstallYOMMesQueryNodes();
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
    // Only the address is passed; this body registers no node class itself.
    AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoMainClasses);
}
