// What the project commands' benchmarks set up alike: the program's classes
// and database services, and an installation in a folder whose object type
// "DEMO" has its general data (DEMOLOC) and layers (DEMOLAY).
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOM_ObjectGroups.h"

#include <QDir>
#include <QString>

// Structures receives the system structures, which must live as long as the
// run (the caller unsets them at its end).
inline void SetUpDemoBenchInstallation(const QString& Folder, QuarvoPtr<TYClass_SystemStructures>& Structures)
{
    // The class registrations come first, ahead of the first object that is created below.
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoDatabaseClasses();
    RegisterQuarvoTablesClasses();
    RegisterQuarvoObjectTypesClasses();
    RegisterQuarvoDictionariesClasses();
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    RegisterQuarvoObjectsAccessClasses();
    RegisterQuarvoQueriesClasses();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoMainClasses();
    Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    // Only the raw pointer is handed over. The owning pointer is the caller's, which is why it is
    // a reference parameter and not a local that would end with this function.
    SetQuarvoSystemStructures(Structures.get());
    // mkpath also makes missing parent folders and succeeds when the folder is already there, so a
    // run can use the same folder again.
    QDir(Folder).mkpath(QStringLiteral("CONFIG"));
    // The slash is added here, so Folder is expected without one at its end.
    CreateQuarvoConfig(Folder + QLatin1Char('/'));
    TYClass_ObjectTypeDefinitions* types = CreateQuarvoObjectTypeDefinitions();
    auto* type = types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("DEMO"));
    type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo location"));
    type->SetCanCreate(true);
    // The number is the table type and also picks the differences below: DEMOLOC with 1 becomes
    // the main table and gives LOCID the key value 3, while DEMOLAY with 2 is no main table and
    // gives LOCID 1.
    for (const auto& [table, kind] : {std::pair{"DEMOLOC", 1}, std::pair{"DEMOLAY", 2}}) {
        // The structure belongs to the collection shared by the object types, and the type refers
        // to it by name alone. The text given to SetTab_Desc and the one added to CoreTableNames
        // must therefore stay the same.
        auto* s = types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(table));
        s->Description()->SetTab_Type(kind);
        s->Description()->SetIsMainTab(kind == 1);
        // The object is the key of its general data; its layers are many.
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, kind == 1 ? 3 : 1,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        s->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                 QStringLiteral("Name"));
        // Names are added in the order of the loop, so the general data stands at index 0 and the
        // layers at index 1.
        type->CoreTableNames()->AddString(QString::fromLatin1(table));
    }
    RegisterQuarvoObjectTypeDatabaseServices();
    RegisterQuarvoObjectDatabaseServices();
    RegisterQuarvoQueryDatabaseServices();
    InstallQuarvoObjectGroups();
    CreateQuarvoApplication();
}
