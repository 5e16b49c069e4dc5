// The DIRW project tables on a SQLite file and, as
// "CustomerCommandsSystemsDIRW", on each database server of the test
// set-up: numbering from 10000, two writers at once, assignments replaced
// and the project deleted as one unit.
#include "commands/customer/Meth_ProjectDIRWRules.h"

#include "core/EQuarvoError.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs each test against freshly made tables behind one connection string. A derived fixture may
// set Connection before calling SetUp here; when it is left empty, a SQLite file in Dir serves
// instead.
class DIRWProjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Connection.isEmpty()) {
            ASSERT_TRUE(Dir.isValid());
            // A customer database of its own tables only.
            const QString file = Dir.filePath(QStringLiteral("dirw.db"));
            {
                // The handle lives in a block of its own because Qt wants no QSqlDatabase copy
                // left when removeDatabase drops the connection name.
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("DIRWMake"));
                db.setDatabaseName(file);
                ASSERT_TRUE(db.open());
                QSqlQuery(db).exec(
                    QStringLiteral("CREATE TABLE INSTITUTIONEN (INST VARCHAR(4), TEXT VARCHAR(80))"));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("DIRWMake"));
            Connection = QStringLiteral("DriverID=SQLite;Database=") + file;
        }
        Db = Open(QStringLiteral("DIRW"));
        // Tables of an aborted run can still stand on a server; old rows there would move the
        // first number away from 10000.
        Drop();
        for (auto fields : {DIRW_ProjectFields, DIRW_AssignmentFields}) {
            auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            fields(*defs);
            const QString table =
                fields == DIRW_ProjectFields ? DIRW_ProjectTable(*Db) : DIRW_AssignmentTable(*Db);
            Db->CheckTableInDB(table, tddl_CheckOrCreate, defs.get());
        }
        // The customer's number is its key.
        Db->ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX PROJEKTE_PNR ON ") + DIRW_ProjectTable(*Db) +
                       QStringLiteral(" (PNR)"));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after SetUp was skipped or failed, and Db is then still
        // null if no connection was opened.
        if (Db) Drop();
    }
    void Drop()
    {
        DatabaseTest::DropExistingTables(*Db, {DIRW_ProjectTable(*Db), DIRW_AssignmentTable(*Db)});
    }
    std::unique_ptr<TYDOBASDatabase> Open(const QString& Name) const
    {
        // Each call makes a separate connection, so the writers can work beside Db; of the fixture
        // only Connection is read here, which no thread changes.
        auto db = TYDODatabase::Create(FDC_DataBase, Name);
        db->YDO_OpenConnection(Connection, QString(), false);
        return db;
    }
    QString Scalar(const QString& SQL) { return Db->YDO_FDC_ExecuteScalar(SQL).trimmed(); }
    // Sorts by order number, so the expected text does not depend on the order of writing; no
    // assignment gives an empty text.
    QString Assigned(qint32 Project)
    {
        QStringList values;
        Db->ReadFieldValues(QStringLiteral("SELECT AUF_ID_NR FROM ") + DIRW_AssignmentTable(*Db) +
                                QStringLiteral(" WHERE PROJ_PNR = :P ORDER BY AUF_ID_NR"),
                            {{QStringLiteral("P"), Project}}, values);
        return values.join(QLatin1Char(','));
    }
    static TDIRWProject Named(const QString& Name)
    {
        TDIRWProject p;
        p.PBEZ = Name;
        p.DATUM = QDate(2024, 5, 1);
        p.VERANTW = QStringLiteral("ANN");
        // Three entries for five columns, with a gap: entry 0 goes to IPPAR_PARAM1, the empty
        // entry 1 leaves IPPAR_PARAM2 NULL and entry 2 goes to IPPAR_PARAM3.
        p.IPPAR_PARAM = {QStringLiteral("3"), QString(), QStringLiteral("7")};
        return p;
    }

    // Two connections, each in a thread of its own, create projects at the
    // same time: every number is given once, and every row is there.
    void TwoWritersAtOnce(int PerWriter)
    {
        // One slot for each writer, so the threads share no container and need no lock; the slots
        // are read only after both waits.
        QList<qint32> numbers[2];
        QString failures[2];
        std::unique_ptr<QThread> writers[2];
        for (int w = 0; w < 2; ++w)
            writers[w].reset(QThread::create([&, w] {
                // An exception that left the thread function would end the whole program, so its
                // text is kept for the check after the threads have ended.
                try {
                    auto db = Open(QStringLiteral("DIRWWriter%1").arg(w));
                    for (int i = 0; i < PerWriter; ++i)
                        numbers[w] << DIRW_InsertProject(*db, Named(QStringLiteral("W%1-%2").arg(w).arg(i)));
                } catch (const EQuarvoError& e) {
                    failures[w] = e.Message();
                } catch (const EPlatformError& e) {
                    failures[w] = e.Message();
                }
            }));
        for (auto& t : writers)
            t->start();
        // Both threads must have ended before the slots are read and before the captured locals go
        // out of scope.
        for (auto& t : writers)
            t->wait();
        EXPECT_EQ(failures[0] + failures[1], QString());
        QSet<qint32> all;
        for (const auto& list : numbers)
            for (qint32 n : list) {
                EXPECT_GE(n, DIRW_FirstProjectNumber);
                all.insert(n);
            }
        // The set drops duplicates: with 5 projects for each writer, 10 distinct numbers are
        // expected, and one number given twice would leave 9.
        EXPECT_EQ(all.size(), 2 * PerWriter);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + DIRW_ProjectTable(*Db)),
                  QString::number(2 * PerWriter));
    }

    // Declared before Db and so destroyed after it: the connection object is gone before the
    // folder with its file is removed.
    QTemporaryDir Dir;
    QString Connection;
    std::unique_ptr<TYDOBASDatabase> Db;
};

TEST_F(DIRWProjects, NumbersStartAt10000AndFollowTheHighest)
{
    EXPECT_EQ(DIRW_InsertProject(*Db, Named(QStringLiteral("Erste"))), 10000);
    EXPECT_EQ(DIRW_InsertProject(*Db, Named(QStringLiteral("Zweite"))), 10001);
    // Numbers below the first do not count.
    Db->ExecuteSQL(QStringLiteral("DELETE FROM ") + DIRW_ProjectTable(*Db));
    // With 42 as the highest number, plain counting would go on at 43; the lower bound makes it
    // 10000 again.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO ") + DIRW_ProjectTable(*Db) +
                   QStringLiteral(" (PNR) VALUES (42)"));
    EXPECT_EQ(DIRW_InsertProject(*Db, Named(QStringLiteral("Dritte"))), 10000);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PBEZ FROM ") + DIRW_ProjectTable(*Db) +
                     QStringLiteral(" WHERE PNR = 10000")),
              QStringLiteral("Dritte"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT FB_FIS FROM ") + DIRW_ProjectTable(*Db) +
                     QStringLiteral(" WHERE PNR = 10000")),
              QStringLiteral("GE"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT IPPAR_PARAM3 FROM ") + DIRW_ProjectTable(*Db) +
                     QStringLiteral(" WHERE PNR = 10000")),
              QStringLiteral("7"));
    // Counted with IS NULL because reading the value as text would not tell NULL from an empty
    // text.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + DIRW_ProjectTable(*Db) +
                     QStringLiteral(" WHERE PNR = 10000 AND IPPAR_PARAM2 IS NULL")),
              QStringLiteral("1"));
}

TEST_F(DIRWProjects, ATableWithoutTheProjectFieldsIsRefusedBeforeAnInsert)
{
    Drop();
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE ") + DIRW_ProjectTable(*Db) +
                   QStringLiteral(" (PNR INTEGER)"));
    EXPECT_THROW(DIRW_InsertProject(*Db, Named(QStringLiteral("X"))), EQuarvoError);
    // No row may be left behind, which shows that the comparison comes before the insert.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + DIRW_ProjectTable(*Db)), QStringLiteral("0"));
}

TEST_F(DIRWProjects, AssignmentsAreReplacedAndAnEmptyListRemovesThem)
{
    DIRW_WriteAssignments(*Db, 10000, {QStringLiteral("5"), QStringLiteral("7")});
    DIRW_WriteAssignments(*Db, 10001, {QStringLiteral("9")});
    // Order number 5 is in both lists, 7 only in the old one and 8 only in the new: replacing
    // gives "5,8", while adding would have kept 7.
    DIRW_WriteAssignments(*Db, 10000, {QStringLiteral("8"), QStringLiteral("5")});
    EXPECT_EQ(Assigned(10000), QStringLiteral("5,8"));
    DIRW_WriteAssignments(*Db, 10000, {});
    EXPECT_EQ(Assigned(10000), QString());
    EXPECT_EQ(Assigned(10001), QStringLiteral("9"));
}

TEST_F(DIRWProjects, DeletingRemovesTheProjectWithItsAssignmentsOnly)
{
    const qint32 a = DIRW_InsertProject(*Db, Named(QStringLiteral("A")));
    const qint32 b = DIRW_InsertProject(*Db, Named(QStringLiteral("B")));
    DIRW_WriteAssignments(*Db, a, {QStringLiteral("1")});
    DIRW_WriteAssignments(*Db, b, {QStringLiteral("2")});
    // Both projects have an assignment, so a delete that ignored the number would show up in the
    // checks on the second one.
    DIRW_DeleteProject(*Db, a);
    EXPECT_EQ(Assigned(a), QString());
    EXPECT_EQ(Assigned(b), QStringLiteral("2"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + DIRW_ProjectTable(*Db)), QStringLiteral("1"));
}

TEST_F(DIRWProjects, TwoConnectionsCreatingAtOnceGetDifferentNumbers)
{
    TwoWritersAtOnce(5);
}

// The same cases on the database server under test.
class CustomerCommandsSystemsDIRW : public DIRWProjects {
protected:
    void SetUp() override
    {
        // Has to be set before the base SetUp, which would otherwise make the SQLite file; the
        // skip leaves before Db is opened.
        Connection = DatabaseTest::SystemUnderTest().ConnectionString;
        if (Connection.isEmpty()) GTEST_SKIP() << "no database of the system under test";
        DIRWProjects::SetUp();
    }
};

TEST_F(CustomerCommandsSystemsDIRW, NumbersAssignmentsAndDeletion)
{
    const qint32 a = DIRW_InsertProject(*Db, Named(QStringLiteral("A")));
    EXPECT_EQ(a, 10000);
    DIRW_WriteAssignments(*Db, a, {QStringLiteral("4"), QStringLiteral("2")});
    EXPECT_EQ(Assigned(a), QStringLiteral("2,4"));
    DIRW_WriteAssignments(*Db, a, {});
    EXPECT_EQ(Assigned(a), QString());
    DIRW_DeleteProject(*Db, a);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + DIRW_ProjectTable(*Db)), QStringLiteral("0"));
}

TEST_F(CustomerCommandsSystemsDIRW, TwoConnectionsCreatingAtOnceGetDifferentNumbers)
{
    TwoWritersAtOnce(4);
}

}  // namespace
