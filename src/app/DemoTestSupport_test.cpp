// The copies of the demo database that the tests reading or drawing the demo
// start from: each is the demo as the program's routine makes it, in a file
// of its own, and what one test changes is not in the next one's copy.
#include "app/DemoTestSupport.h"

#include "data/tables/table/TY_Table.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// Every table's statement and row count, read past the program's layers.
std::map<QString, std::pair<QString, int>> Tables(const QString& File)
{
    std::map<QString, std::pair<QString, int>> tables;
    const QString connection = QStringLiteral("demo-copy-tables");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(File);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"));
            while (q.next())
                tables[q.value(0).toString()] = {q.value(1).toString(), 0};
            for (auto& [name, table] : tables) {
                QSqlQuery count(db);
                if (count.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(name)) && count.next())
                    table.second = count.value(0).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return tables;
}

// Runs the statement on the SQLite file; whether it ran.
bool Execute(const QString& File, const QString& Statement)
{
    const QString connection = QStringLiteral("demo-copy-change");
    bool ran = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(File);
        if (db.open()) ran = QSqlQuery(db).exec(Statement);
    }
    QSqlDatabase::removeDatabase(connection);
    return ran;
}

QStringList Names(const std::map<QString, TQuarvoDemoLocationRow>& Locations)
{
    QStringList names;
    for (const auto& [name, row] : Locations)
        names << name;
    return names;
}

TEST(DemoCopies, ACopyIsTheDemoTheRoutineMakesWithTheSameFilesInTheSamePlaces)
{
    QTemporaryDir madeHome, copiedHome, firstHome;
    // The process's first copying start may be this one: it makes the demo
    // itself, so a later one is sure to copy. One start lives at a time, as
    // in the program.
    {
        TQuarvoDemoFirstStart first(firstHome.path());
    }
    ASSERT_TRUE(QuarvoKeptDemo());
    QString madeFile;
    {
        TQuarvoDemoFirstStart made(madeHome.path(), TQuarvoDemoMaking::EachTime);
        ASSERT_TRUE(made.Made());
        madeFile = made.DatabaseFile();
    }
    const auto madeFiles = QuarvoFolderSnapshot(madeHome.path());
    const auto madeLocations = TQuarvoDemoFirstStart::LocationsOf(madeFile);
    const auto madeTables = Tables(madeFile);
    TQuarvoDemoFirstStart copied(copiedHome.path());
    ASSERT_TRUE(copied.Made());
    const auto copiedFiles = QuarvoFolderSnapshot(copiedHome.path());
    // The same files; each but the database (whose rows carry the time of
    // their making) byte for byte.
    ASSERT_EQ(copiedFiles.keys(), madeFiles.keys());
    const QString database = madeFile.mid(madeHome.path().size());
    for (auto it = madeFiles.cbegin(); it != madeFiles.cend(); ++it)
        if (it.key() != database)
            EXPECT_EQ(copiedFiles.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(QFile::permissions(copied.DatabaseFile()), QFile::permissions(madeFile));
    EXPECT_EQ(Tables(copied.DatabaseFile()), madeTables);
    const auto copiedLocations = copied.Locations();
    ASSERT_EQ(Names(copiedLocations), Names(madeLocations));
    for (const auto& [name, row] : madeLocations) {
        EXPECT_EQ(copiedLocations.at(name).ProjectID, row.ProjectID);
        EXPECT_EQ(copiedLocations.at(name).ObjectID, row.ObjectID);
        EXPECT_EQ(copiedLocations.at(name).Elevation, row.Elevation);
    }
    // Nothing in the kept files points into the folder they were made in,
    // which is gone when the copies are used.
    const QByteArray folder = QuarvoKeptDemo()->MadeIn.toUtf8();
    const QByteArray wide(reinterpret_cast<const char*>(QuarvoKeptDemo()->MadeIn.utf16()),
                          QuarvoKeptDemo()->MadeIn.size() * 2);
    for (const QByteArray& bytes : {QuarvoKeptDemo()->Database, QuarvoKeptDemo()->Connection}) {
        EXPECT_FALSE(bytes.contains(folder));
        EXPECT_FALSE(bytes.contains(wide));
    }
    // The program opens the copy and loads its boreholes.
    QuarvoPtr<TYClass_Database> db = copied.OpenDatabase();
    ASSERT_TRUE(db);
    QuarvoPtr<TYClass_QuarvoObject> demo = copied.LoadLocation(*db, QStringLiteral("Demo 1"));
    ASSERT_TRUE(demo);
    ASSERT_TRUE(demo->TABLES_FindTable(QuarvoDemoLayerTable));
    EXPECT_GT(demo->TABLES_FindTable(QuarvoDemoLayerTable)->GetRecordCount(), 0);
}

TEST(DemoCopies, WhatOneStartChangesInItsDemoIsNotInTheNextOnesCopy)
{
    QString changedFile;
    std::map<QString, TQuarvoDemoLocationRow> before;
    {
        QTemporaryDir home;
        TQuarvoDemoFirstStart start(home.path());
        ASSERT_TRUE(start.Made());
        before = start.Locations();
        ASSERT_EQ(Names(before), (QStringList{QStringLiteral("Demo 1"), QStringLiteral("Demo 1 ground mass"),
                                              QStringLiteral("Demo 1 strip foundation"),
                                              QStringLiteral("Demo 2"), QStringLiteral("Demo 3")}));
        changedFile = start.DatabaseFile();
        ASSERT_TRUE(Execute(changedFile, QStringLiteral("UPDATE QUARVO_LOC_LOCREG SET LONGNAME = 'Changed' "
                                                        "WHERE LONGNAME = 'Demo 1'")));
        ASSERT_TRUE(
            Execute(changedFile, QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG WHERE LONGNAME = 'Demo 2'")));
        ASSERT_TRUE(Execute(changedFile, QStringLiteral("CREATE TABLE QUARVO_LEFT_BEHIND (A INTEGER)")));
        ASSERT_EQ(Names(start.Locations()),
                  (QStringList{QStringLiteral("Changed"), QStringLiteral("Demo 1 ground mass"),
                               QStringLiteral("Demo 1 strip foundation"), QStringLiteral("Demo 3")}));
    }
    QTemporaryDir home;
    TQuarvoDemoFirstStart next(home.path());
    ASSERT_TRUE(next.Made());
    EXPECT_NE(next.DatabaseFile(), changedFile);
    const auto after = next.Locations();
    ASSERT_EQ(Names(after), Names(before));
    for (const auto& [name, row] : before)
        EXPECT_EQ(after.at(name).ObjectID, row.ObjectID) << name.toStdString();
    EXPECT_EQ(Tables(next.DatabaseFile()).count(QStringLiteral("QUARVO_LEFT_BEHIND")), 0u);
}

}  // namespace
