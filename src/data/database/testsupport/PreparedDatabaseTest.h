#pragma once

// A database of the system under test (SQLite on a new file, or the test
// server's database) with its system tables, emptied of what an earlier
// test left behind. A fixture of a later library adds the classes and the
// service it tests through the hooks, and names the tables it creates.

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace DatabaseTest {

class PreparedDatabaseTestBase : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // What an opening writes to the settings stays in the test's folder.
        settings = std::make_unique<TQuarvoSettingsStore>(settingsFolder.path());
        SetQuarvoSettingsStore(settings.get());
        RegisterQuarvoTablesClasses();
        RegisterClasses();
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(structures.get());
        InstallService();
        db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Geo"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
        db->Settings()->SetConnectionString(ConnectionString());
        db->YDODatabase()->YDO_OpenConnection(ConnectionString(), QString(), false);
        systemTablesKept = false;
        DropTables();
        if (systemTablesKept) {
            // The kept tables are as STRUCTURE_PrepareDatabase makes them,
            // empty: what it then writes into them.
            db->SYSINFO_WriteDBVersion(QuarvoDatabaseVersion);
        } else {
            db->STRUCTURE_PrepareDatabase();
            // Only the test set-up's database outlives a test.
            if (ConnectionString() == SystemUnderTest().ConnectionString)
                TKeptSystemTables::Remember(Link(), ConnectionString(), SystemTableNames());
        }
        db->QuarvoClose();
        ASSERT_TRUE(db->QuarvoOpen());
    }
    void TearDown() override
    {
        if (db && db->IsOpen() && Link().TransactionDepth() == 0) DropTables();
        db.reset();
        RemoveService();
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSettingsStore(nullptr);
        settings.reset();
    }

    // Before the system structures are created.
    virtual void RegisterClasses() {}
    // With the system structures in place, before the database is opened.
    virtual void InstallService() {}
    virtual void RemoveService() {}
    virtual QString ConnectionString() = 0;
    // Every table a test of the fixture may create, and the system tables.
    virtual void DropTables() = 0;

    TYDOBASDatabase& Link() { return *db->YDODatabase(); }
    QString Table(const QString& Name) { return Link().YDO_GetSchemaPrefixTabName(Name); }
    bool Exists(const QString& Name) { return Link().TableInDBExists(Table(Name)); }
    // The tables of these names and the system tables the database
    // prepares, where they exist; the system tables of the test set-up's
    // database only emptied while they are kept (TKeptSystemTables).
    void DropTablesAndSystemTables(const QStringList& Names)
    {
        QStringList names;
        for (const QString& name : Names)
            names.append(Table(name));
        DropExistingTables(Link(), names);
        const QStringList system = SystemTableNames();
        systemTablesKept = TKeptSystemTables::EmptyIfKept(Link(), ConnectionString(), system);
        if (!systemTablesKept) DropExistingTables(Link(), system);
    }
    // The physical names of the system tables the database prepares.
    QStringList SystemTableNames()
    {
        QStringList names;
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            if (t.Prepared) names.append(Table(t.TableName));
        return names;
    }
    // The object table "LOC_<Desc>" made as the program keeps it: the
    // project's ID first, then the structure's own fields, each of Length
    // (the field's own length when Length is negative).
    void CreateLocTable(const QString& Desc, const TYClass_FieldDefs& Own, int Length = -1)
    {
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        for (int i = 0; i < Own.Count(); ++i) {
            const TYClass_FieldDef* f = Own.Field(i);
            fields->AddField(f->Field_Name(), QString(f->Field_TypeC()),
                             Length < 0 ? quint8(f->Field_Len()) : quint8(Length), f->Field_Dec());
        }
        Link().CheckTableInDB(Table(QStringLiteral("LOC_") + Desc), tddl_Create, fields.get());
    }
    int Count(const QString& PhysicalTable, const QString& Where = QString(), const QVariantMap& Params = {})
    {
        return Link()
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + PhysicalTable +
                                       (Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Where),
                                   Params)
            .toInt();
    }

    QTemporaryDir settingsFolder;
    // Whether the last DropTablesAndSystemTables emptied kept system tables.
    bool systemTablesKept = false;
    std::unique_ptr<TQuarvoSettingsStore> settings;
    QuarvoPtr<TYClass_SystemStructures> structures;
    QuarvoPtr<TYClass_Database> db;
};

// The fixture on a new SQLite file.
template <class Fixture>
class OnNewSQLiteFile : public Fixture {
protected:
    QString ConnectionString() override
    {
        return QStringLiteral("DriverID=SQLite;Database=") + dir.filePath(QStringLiteral("geo.db"));
    }
    QTemporaryDir dir;
};

// The fixture on the system of the server suite (SQLite in the plain run).
template <class Fixture>
class OnSystemUnderTest : public Fixture {
protected:
    QString ConnectionString() override { return SystemUnderTest().ConnectionString; }
};

}  // namespace DatabaseTest
