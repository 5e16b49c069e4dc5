// A new database's system tables, its opening and its rights on every
// database system: SQLite in the plain test run, each server in the server
// suites (see TYDODatabase_Systems_test.cpp).
#include "data/database/TYClass_Database.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/TYClass_UserRights.h"

#include <gtest/gtest.h>

namespace {

using DatabaseTest::SystemUnderTest;

class DatabaseSystemsOpen : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(structures.get());
        texts.Set(2909, QStringLiteral("Please contact your system administrator."));
        db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Systems"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Systems"));
        db->Settings()->SetConnectionString(SystemUnderTest().ConnectionString);
        ASSERT_TRUE(db->QuarvoOpen(qom_Full, QString(), qof_SkipLogin | qof_SkipRights));
        DropSystemTables();
    }
    void TearDown() override
    {
        if (db && !db->IsOpen()) db->QuarvoOpen(qom_Full, QString(), qof_SkipLogin | qof_SkipRights);
        if (db && db->IsOpen()) DropSystemTables();
        db.reset();
        SetQuarvoSystemStructures(nullptr);
    }
    void DropSystemTables()
    {
        for (const TQuarvoSystemTable& table : QuarvoSystemTables()) {
            const QString name = db->SQL_GetTableName(table.Descriptor);
            if (Link().TableInDBExists(name)) Link().DropTableInDB(name);
        }
    }
    TYDOBASDatabase& Link() { return *db->YDODatabase(); }
    bool Reopen(quint32 Flags = qof_SkipLogin)
    {
        db->QuarvoClose();
        return db->QuarvoOpen(qom_Full, QString(), Flags);
    }

    QuarvoPtr<TYClass_SystemStructures> structures;
    QuarvoPtr<TYClass_Database> db;
};

TEST_F(DatabaseSystemsOpen, ANewDatabaseGetsItsSystemTablesAndOpensWithVersionThree)
{
    EXPECT_TRUE(db->INFO_IsEmptyDatabase());
    EXPECT_EQ(db->DatabaseVersion(), 0);
    db->STRUCTURE_PrepareDatabase();
    EXPECT_FALSE(db->INFO_IsEmptyDatabase());
    for (const TQuarvoSystemTable& table : QuarvoSystemTables())
        EXPECT_EQ(Link().TableInDBExists(db->SQL_GetTableName(table.Descriptor)), table.Prepared)
            << table.TableName.toStdString();
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(db->DatabaseVersion(), QuarvoDatabaseVersion);
    EXPECT_FALSE(db->INFO_StateIsReadOnly());

    const QString locreg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    const QString insert =
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES (:P, :L, :I)").arg(locreg);
    Link().ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("P1")},
                               {QStringLiteral("L"), 1},
                               {QStringLiteral("I"), QStringLiteral("A")}});
    EXPECT_THROW(Link().ExecuteSQL(insert, {{QStringLiteral("P"), QStringLiteral("P1")},
                                            {QStringLiteral("L"), 1},
                                            {QStringLiteral("I"), QStringLiteral("B")}}),
                 EYdoDatabaseError)
        << "the location register's key is unique";

    db->SYSINFO_WriteDBVersion(QuarvoDatabaseVersion + 1);
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(db->INFO_StateIsReadOnly()) << "a newer database";
}

}  // namespace
