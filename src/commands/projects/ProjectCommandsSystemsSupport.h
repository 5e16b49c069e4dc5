// The project commands' installation with "Geo" on the system under test
// (SQLite on a new file, or a database server of the test set-up in the
// suites quarvo_commands_projects_<system>), emptied of what a test left
// before and after each test; Fresh() is a second database object on it.
#pragma once

#include "commands/projects/ProjectCommandsTestSupport.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"

namespace ProjectTest {

class ProjectCommandsSystems : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        // "Geo" is the system under test, emptied of what a test left.
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(Connection);
        settings->SetDatabaseType(FDC_DataBase);
        settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Geo.CON")));
        DropTables();
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        db->STRUCTURE_PrepareDatabase();
        db->YDODatabase()->YDO_CloseDataBase();
    }
    void TearDown() override
    {
        ProjectCommands::TearDown();
        if (!Connection.isEmpty()) DropTables();
    }
    QuarvoPtr<TYClass_Database> Fresh()
    {
        QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Fresh"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Fresh"));
        db->Settings()->SetConnectionString(Connection);
        return db;
    }
    void DropTables()
    {
        QuarvoPtr<TYClass_Database> db = Fresh();
        db->YDODatabase()->YDO_OpenConnection(Connection, QString(), false);
        TYDOBASDatabase& link = *db->YDODatabase();
        QStringList names;
        for (const char* pool : {"LOC_", "DEF_", "HIS_"})
            for (const char* s : {"DEMOLOC", "WELLLOC", "HIDELOC", "CALCLOC", "SMPMIXGD", "SSGPROBE",
                                  "SMPMIXMB", "SSGB1GD", "KWOB3GD"})
                names << link.YDO_GetSchemaPrefixTabName(QString::fromLatin1(pool) + QString::fromLatin1(s));
        for (const TQuarvoSystemTable& t : QuarvoSystemTables())
            names << link.YDO_GetSchemaPrefixTabName(t.TableName);
        DatabaseTest::DropExistingTables(link, names);
        db->YDODatabase()->YDO_CloseDataBase();
    }
    QString Connection;
};

}  // namespace ProjectTest
