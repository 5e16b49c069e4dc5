// What the benchmarks of the imports and the overview share: the program's
// classes and database services installed as at start-up, an object type
// "DEMO" with general data ("DEMOLOC"), a sequence register ("DEMOSND") and
// sequence values ("DEMOSNV"), and an SQLite database in a temporary folder
// with projects made on it.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOM_ObjectGroups.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace ObjectEditorBench {

// The classes and services of the program; undone by Uninstall.
struct TBenchInstallation {
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_DictionaryRegistration> Dictionaries;
    TYClass_ObjectTypeDefinitions* Types = nullptr;

    TYClass_TableStructure* AddTable(const QString& Table, quint16 TabType, const QStringList& Texts,
                                     const QStringList& Numbers)
    {
        auto* s = Types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(Table);
        s->Description()->SetTab_Type(TabType);
        s->Description()->SetIsMainTab(TabType == 1);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, TabType == 1 ? 3 : 1,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        for (const QString& field : Numbers)
            s->FieldDefs()->AddField(field, QStringLiteral("N"), 12, 3, 0, 0, field);
        for (const QString& field : Texts)
            s->FieldDefs()->AddField(field, QStringLiteral("C"), 40, 0, 0, 0, field);
        return s;
    }

    void Install()
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoMainClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoObjectsAccessClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoCoreClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Types = CreateQuarvoObjectTypeDefinitions();
        // The register's SNDID and SNDNAME at 2 and 3, the values' SNDID,
        // DEPTH and SNDVALUE at 2 to 4, as the sequences expect them.
        AddTable(QStringLiteral("DEMOLOC"), 1,
                 {QStringLiteral("LONGNAME"), QStringLiteral("SHORTNAME"), QStringLiteral("NOTE"),
                  QStringLiteral("DRILLER")},
                 {QStringLiteral("XCOORD"), QStringLiteral("YCOORD"), QStringLiteral("ZCOORDB")});
        AddTable(QStringLiteral("DEMOSND"), 10, {QStringLiteral("SNDNAME")}, {QStringLiteral("SNDID")});
        auto* values = AddTable(QStringLiteral("DEMOSNV"), 11, {}, {});
        for (const char* field : {"SNDID", "DEPTH", "SNDVALUE"})
            values->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("N"), 12, 3, 0, 0,
                                          QString::fromLatin1(field));
        auto* type = Types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("DEMO"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Demo location"));
        type->SetCanCreate(true);
        for (const char* table : {"DEMOLOC", "DEMOSND", "DEMOSNV"})
            type->CoreTableNames()->AddString(QString::fromLatin1(table));
        Dictionaries = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Dictionaries.get());
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoDictionaryDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        InstallQuarvoObjectGroups();
        InstallQuarvoObjectFormulas();
        SetQuarvoSystemDataLoaded(true);
        CreateQuarvoApplication();
    }

    void Uninstall()
    {
        FreeQuarvoApplication();
        UninstallQuarvoObjectFormulas();
        UninstallQuarvoObjectGroups();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>(nullptr);
        UnregisterQuarvoObjectTypeDatabaseServices();
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        Dictionaries.reset();
        FreeQuarvoObjectTypeDefinitions();
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSystemDataLoaded(false);
    }
};

inline QString BenchFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

// A new SQLite database of the program in the temporary folder, in the
// program's database list.
inline TYClass_Database& NewDatabase(const QString& Name)
{
    const QString connection =
        CreateEmptyQuarvoDatabase(BenchFolder() + QLatin1Char('/') + Name + QStringLiteral(".db"));
    TYClass_Databases* list = QuarvoDatabases();
    TYClass_Database* database = list->DatabaseAt(list->AddDatabase(FDC_DataBase, Name, false, QString()));
    database->Settings()->SetConnectionString(connection);
    if (!database->INIT_OpenPhysicalLink()) throw std::runtime_error("the database did not open");
    return *database;
}

// A new project of the database; its ID (six of "A"-"Z", "0"-"9").
inline QString NewProject(TYClass_Database& Database, int Number)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("BN%1").arg(Number, 4, 10, QLatin1Char('0')));
    params->SetPrjName(QStringLiteral("Bench %1").arg(Number));
    params->SetPrjAuthor(QStringLiteral("Bench"));
    Database.PROJECT_Create(*params);
    return params->PrjID();
}

}  // namespace ObjectEditorBench
