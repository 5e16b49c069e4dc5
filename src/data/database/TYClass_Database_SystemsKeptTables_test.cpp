// The system tables the cross-system fixtures keep from one test to the
// next of a suite: what a test leaves in them or does to them is not there
// for the next test, which starts as on tables made new. On SQLite and the
// test set-up's servers.
#include "data/database/testsupport/PreparedDatabaseTest.h"

#include "data/database/EYdoErrors.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <map>

namespace {

// The server environment is registered once for this binary, by the
// systems tests beside this file.

class KeptTablesBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void DropTables() override { DropTablesAndSystemTables({QStringLiteral("LOC_KEPTTEST")}); }

    // A next test's start, as GoogleTest runs it after this one.
    void NextTest()
    {
        TearDown();
        SetUp();
    }
    // Every system table's rows; the version row's value.
    std::map<QString, int> SystemRows()
    {
        std::map<QString, int> rows;
        for (const QString& table : SystemTableNames())
            rows[table] = Count(table);
        return rows;
    }
    void InsertInfo(const QString& Sysinfo, int ID)
    {
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (INFO_ID, INFO_TYPE, INFO_DEF, INFO_VAL) VALUES (:I, 0, "
                           "'LEFT', 'x')")
                .arg(Sysinfo),
            {{QStringLiteral("I"), ID}});
    }
    QStringList Columns(const QString& PhysicalTable)
    {
        auto s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        Link().CreateTabStructureFromTable(PhysicalTable, s.get());
        QStringList names;
        for (int i = 0; i < s->FieldDefs()->Count(); ++i)
            names << s->FieldDefs()->GetFieldName(i).toUpper();
        return names;
    }
    // Where the engine empties a table into new storage the tables are kept.
    static bool KeptHere()
    {
        const QString system = DatabaseTest::SystemUnderTest().Name;
        return system == QLatin1String("sqlite") || system == QLatin1String("postgresql") ||
               system == QLatin1String("odbc");
    }
};

class DatabaseSystemsKeptTables : public DatabaseTest::OnSystemUnderTest<KeptTablesBase> {};

TEST_F(DatabaseSystemsKeptTables, WhatATestWroteIsGoneAndTheNextStartsAsOnNewTables)
{
    const std::map<QString, int> fresh = SystemRows();
    const QString locreg = Table(QStringLiteral("LOC_LOCREG"));
    const QString sysinfo = db->SQL_GetTableName(QStringLiteral("SYSINFO"));
    const QStringList registerColumns = Columns(locreg);
    EXPECT_EQ(fresh.at(sysinfo), 1);
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID) VALUES ('AB0001', 7)").arg(locreg));
    InsertInfo(sysinfo, 9);
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE %1 (A INTEGER)").arg(Table(QStringLiteral("LOC_KEPTTEST"))));
    NextTest();
    EXPECT_EQ(systemTablesKept, KeptHere());
    EXPECT_EQ(SystemRows(), fresh);
    EXPECT_FALSE(Exists(QStringLiteral("LOC_KEPTTEST")));
    EXPECT_EQ(Columns(locreg), registerColumns);
    // The register's key still refuses a second row, as on a new table.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID) VALUES ('AB0001', 7)").arg(locreg));
    EXPECT_THROW(
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID) VALUES ('AB0001', 7)").arg(locreg)),
        EQuarvoError);
    // The rows of a table kept come back in the order they were written,
    // also after a test filled it (a table without an index: no index
    // order either).
    for (int id = 100; id < 400; ++id)
        InsertInfo(sysinfo, id);
    NextTest();
    for (int id : {50, 30, 90, 10})
        InsertInfo(sysinfo, id);
    QStringList order;
    QSqlQuery query(QSqlDatabase::database(Link().QtConnectionName(), false));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT INFO_ID FROM %1").arg(sysinfo)));
    while (query.next())
        order << query.value(0).toString().trimmed();
    EXPECT_EQ(order, (QStringList{QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("30"),
                                  QStringLiteral("90"), QStringLiteral("10")}));
}

TEST_F(DatabaseSystemsKeptTables, ATableATestChangedIsMadeAgain)
{
    const QString locreg = Table(QStringLiteral("LOC_LOCREG"));
    const QStringList registerColumns = Columns(locreg);
    // Kept once, so that the change below is what makes them new.
    NextTest();
    EXPECT_EQ(systemTablesKept, KeptHere());
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD KEPTEXTRA INTEGER").arg(locreg));
    ASSERT_TRUE(Columns(locreg).contains(QStringLiteral("KEPTEXTRA")));
    NextTest();
    EXPECT_FALSE(systemTablesKept);
    EXPECT_EQ(Columns(locreg), registerColumns);
    // A dropped one too.
    NextTest();
    Link().DropTableInDB(Table(QStringLiteral("LOC_FILREG")));
    NextTest();
    EXPECT_FALSE(systemTablesKept);
    EXPECT_TRUE(Exists(QStringLiteral("LOC_FILREG")));
}

TEST_F(DatabaseSystemsKeptTables, TheKeptTablesAreDroppedForAnotherSuite)
{
    // What the listener does before a test of another suite starts.
    db->QuarvoClose();
    DatabaseTest::TKeptSystemTables::DropKept();
    Link().YDO_OpenConnection(ConnectionString(), QString(), false);
    if (KeptHere()) {
        for (const QString& table : SystemTableNames())
            EXPECT_FALSE(Link().TableInDBExists(table)) << table.toStdString();
    }
    // Forgotten: the next start makes them new.
    NextTest();
    EXPECT_FALSE(systemTablesKept);
    for (const QString& table : SystemTableNames())
        EXPECT_TRUE(Link().TableInDBExists(table)) << table.toStdString();
}

}  // namespace
