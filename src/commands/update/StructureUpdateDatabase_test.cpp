// The runner over a real database (SQLite here; the server suites run the
// same cases on the test set-up's systems).
#include "commands/update/StructureUpdateRunner.h"

#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYDODatabase.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace DBObjectTypesTesting;

// Brings a real database to a state one version behind its definitions, lets StructureUpdateRunner
// update it, and checks columns and stored versions afterwards. The fixtures are templates over
// their base, so the same expectations run on SQLite and on the configured database systems. SetUp
// creates the tables first and installs the newer definitions last, since the difference between
// the two is the update. A view in place of a history table makes the DDL fail at a known point;
// the tests then check what was undone and what the runner reports.
template <class Base>
class StructureUpdateOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // Members of Base need "this->" here: Base is a template parameter, and its names are not
        // found without it.
        this->db->OBJECTTYPE_Register(QStringLiteral("T1"));
        this->db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
        // The tables exist by now; the stored version has to be behind the definitions set next,
        // or the run would not be the update from 1.4 to 1.6 the tests expect.
        this->SetDatabaseVersion(QStringLiteral("1.4"));
        next = MakeSystemDefinitions(true);
        // Only the plain pointer is handed over. The member next keeps the definitions alive for
        // the whole test.
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
    }
    // NOTE is the column the newer definitions add, so its presence tells whether the DDL ran and
    // was kept.
    bool HasNote()
    {
        return this->Columns(this->Table(QStringLiteral("LOC_T1HEAD")))
            ->FieldDefs()
            ->HasField(QStringLiteral("NOTE"));
    }
    // No filter on the type: this fixture registers only T1. The fixture with two types has to
    // select by GEN_DESC.
    QString StoredVersion()
    {
        return this->Link().YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT GEN_VERS FROM %1")
                .arg(this->db->SQL_GetTableName(QStringLiteral("LOCTYPES"))));
    }
    // The rows are local, so callers see only the result; flags the runner sets in a row are lost
    // here.
    TStructureUpdateResult Run(StructureUpdateRunner& runner)
    {
        std::vector<TStructureUpdateRow> rows(1);
        rows[0].ObjectTypeDesc = QStringLiteral("T1");
        rows[0].DisplayName = QStringLiteral("Test boring");
        rows[0].Checked = true;
        rows[0].NeedSndConvert = true;
        return runner.Run(rows, false);
    }
    void ExpectOutcomes(bool viewFails)
    {
        int conversions = 0;
        // The first callback stands in for the data conversion and only counts its calls; the
        // second does nothing and reports success.
        TDatabaseStructureUpdateTarget target(
            *this->db,
            [&](const QString&) {
                ++conversions;
                return TUnitOutcome::Done;
            },
            [] { return TUnitOutcome::Done; });
        StructureUpdateRunner runner(target);
        if (viewFails) {
            // A view where the history table should be: the DDL unit fails.
            this->Link().DropTableInDB(this->Table(QStringLiteral("HIS_T1HEAD")));
            // The table has to be dropped first, because table and view share one name. The view
            // selects from LOC_T1HEAD, so it can be read like a table but not altered like one.
            this->Link().ExecuteSQL(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2")
                                        .arg(this->Table(QStringLiteral("HIS_T1HEAD")),
                                             this->Table(QStringLiteral("LOC_T1HEAD"))));
            EXPECT_EQ(Run(runner), TStructureUpdateResult::RolledBack);
            EXPECT_TRUE(runner.ResultText(TStructureUpdateResult::RolledBack)
                            .contains("All changes have been undone"));
            EXPECT_FALSE(HasNote());
            EXPECT_EQ(StoredVersion(), QStringLiteral("1.4"));
            // The failed DDL ended the run before the conversion was reached.
            EXPECT_EQ(conversions, 0);
        } else {
            EXPECT_EQ(Run(runner), TStructureUpdateResult::Success);
            EXPECT_TRUE(HasNote());
            EXPECT_EQ(StoredVersion(), QStringLiteral("1.6"));
            // One checked row with NeedSndConvert set gives exactly one call.
            EXPECT_EQ(conversions, 1);
        }
    }
    QuarvoPtr<TYClass_ObjectTypeDefinitions> next;
};

using ObjectTypeUpdateSQLite = StructureUpdateOn<DBObjectTypesTest>;
using ObjectTypeUpdateSystems = StructureUpdateOn<DBObjectTypesSystems>;

TEST_F(ObjectTypeUpdateSQLite, AnUpdateThatRunsIsDone)
{
    ExpectOutcomes(false);
}

TEST_F(ObjectTypeUpdateSQLite, AFailedDDLUnitIsReportedAsRolledBack)
{
    ExpectOutcomes(true);
}

// Only the successful run is shared by the systems. What a failed DDL leaves behind depends on
// whether the system can undo it, which ExpectAllOrNothing tells apart.
TEST_F(ObjectTypeUpdateSystems, AnUpdateThatRuns)
{
    ExpectOutcomes(false);
}

// Two types a version behind, the second's history table a view, so that
// its DDL fails after the first type's columns were changed.
template <class Base>
class TwoTypeUpdateOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // The tables of both types are created under the old definitions and therefore lack NOTE;
        // the newer ones replace them only after that.
        before = MakeTwoTypeDefinitions(false);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(before.get());
        for (const QString& desc : {QStringLiteral("T1"), QStringLiteral("T2")}) {
            this->db->OBJECTTYPE_Register(desc);
            this->db->OBJECTTYPE_CheckObjectTypeLOCTables(desc);
        }
        this->SetDatabaseVersion(QStringLiteral("1.4"));
        next = MakeTwoTypeDefinitions(true);
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
        // Only T2 is blocked. T1 comes first in Rows, so its changes are already made when the
        // failure happens.
        this->Link().DropTableInDB(this->Table(QStringLiteral("HIS_T2HEAD")));
        this->Link().ExecuteSQL(
            QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2")
                .arg(this->Table(QStringLiteral("HIS_T2HEAD")), this->Table(QStringLiteral("LOC_T2HEAD"))));
    }
    bool HasNote(const char* Head)
    {
        return this->Columns(this->Table(QString::fromLatin1(Head)))
            ->FieldDefs()
            ->HasField(QStringLiteral("NOTE"));
    }
    // In the order T1, T2, so {"1.6", "1.4"} means that only the first type reached the new
    // version.
    QStringList StoredVersions()
    {
        QStringList versions;
        for (const char* desc : {"T1", "T2"})
            versions << this->Link().YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT GEN_VERS FROM %1 WHERE GEN_DESC = :D")
                    .arg(this->db->SQL_GetTableName(QStringLiteral("LOCTYPES"))),
                {{QStringLiteral("D"), QString::fromLatin1(desc)}});
        return versions;
    }
    std::vector<TStructureUpdateRow> Rows()
    {
        std::vector<TStructureUpdateRow> rows(2);
        rows[0].ObjectTypeDesc = QStringLiteral("T1");
        rows[0].DisplayName = QStringLiteral("Test boring");
        rows[1].ObjectTypeDesc = QStringLiteral("T2");
        rows[1].DisplayName = QStringLiteral("Test well");
        for (TStructureUpdateRow& row : rows)
            row.Checked = true;
        return rows;
    }
    // Where DDL is transactional the failure leaves neither type's column
    // nor version behind and says all was undone; elsewhere the first type
    // stays, and the report names it.
    void ExpectAllOrNothing()
    {
        TDatabaseStructureUpdateTarget target(
            *this->db, [](const QString&) { return TUnitOutcome::Done; }, [] { return TUnitOutcome::Done; });
        StructureUpdateRunner runner(target);
        std::vector<TStructureUpdateRow> rows = Rows();
        const TStructureUpdateResult result = runner.Run(rows, false);
        // Whatever the outcome, the run must not leave a transaction open on the connection.
        EXPECT_EQ(this->Link().TransactionDepth(), 0);
        if (target.TransactionalDDL()) {
            EXPECT_EQ(result, TStructureUpdateResult::RolledBack);
            EXPECT_TRUE(runner.ResultText(result).contains("All changes have been undone"));
            EXPECT_FALSE(HasNote("LOC_T1HEAD"));
            EXPECT_FALSE(HasNote("LOC_T2HEAD"));
            EXPECT_EQ(StoredVersions(), (QStringList{"1.4", "1.4"}));
            // T1 went through before T2 failed, yet its row must not claim an update that was
            // rolled back.
            EXPECT_FALSE(rows[0].WasUpdated);
        } else {
            // The first type is updated whole; of the second, the column
            // added before its history table failed stays, and the report
            // names both.
            EXPECT_EQ(result, TStructureUpdateResult::PartiallyCommitted);
            EXPECT_EQ(runner.Kept(), (QStringList{"Test boring", "Test well"}));
            EXPECT_FALSE(runner.ResultText(result).contains("All changes have been undone"));
            EXPECT_TRUE(HasNote("LOC_T1HEAD"));
            // The version is stored per type: T1 has its new one, while T2 keeps the old one
            // although part of its DDL may have stayed.
            EXPECT_EQ(StoredVersions(), (QStringList{"1.6", "1.4"}));
            // Written to the test's report only; neither answer fails the test.
            this->RecordProperty("second_type_note_column_stayed", HasNote("LOC_T2HEAD") ? "yes" : "no");
        }
        EXPECT_FALSE(rows[1].WasUpdated);
    }
    QuarvoPtr<TYClass_ObjectTypeDefinitions> before;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> next;
};

using ObjectTypeUpdateTwoTypesSQLite = TwoTypeUpdateOn<DBObjectTypesTest>;
using ObjectTypeUpdateSystemsTwoTypes = TwoTypeUpdateOn<DBObjectTypesSystems>;

TEST_F(ObjectTypeUpdateTwoTypesSQLite, TheSecondTypesFailedDDLLeavesTheFirstAsItWas)
{
    ExpectAllOrNothing();
}

TEST_F(ObjectTypeUpdateSystemsTwoTypes, TheSecondTypesFailedDDLLeavesWhatTheSystemCanUndo)
{
    ExpectAllOrNothing();
}

// PostgreSQL: the server process of the update's connection ended by its
// PID while the second type's DDL waits for a lock another connection
// holds (so "midway" is certain, not timed): the server undoes the whole
// unit, and once connected again the database is as it was.
TEST_F(ObjectTypeUpdateSystemsTwoTypes, AServerProcessEndedMidwayLeavesTheDatabaseAsBefore)
{
    if (DatabaseTest::SystemUnderTest().Name != QLatin1String("postgresql"))
        GTEST_SKIP() << "a server process of its own per connection: PostgreSQL";
    // With the view in place T2 would fail by itself. Without it the DDL gets as far as the lock
    // and waits there.
    Link().ExecuteSQL(QStringLiteral("DROP VIEW ") + Table(QStringLiteral("HIS_T2HEAD")));
    // Asked on the update's own connection, since this is the process the other thread has to
    // watch and end.
    const QString pid = Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT pg_backend_pid()"));
    std::unique_ptr<TYDOBASDatabase> blocker = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Blocker"));
    blocker->YDO_OpenConnection(DatabaseTest::SystemUnderTest().ConnectionString, QString(), false);
    blocker->YDO_BeginTransaction();
    // In PostgreSQL even a read holds a shared lock on its table until the transaction ends, and
    // adding a column needs an exclusive one. T2's DDL therefore waits, while T1, whose tables are
    // not locked, goes through first.
    blocker->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                   Table(QStringLiteral("LOC_T2HEAD")));

    std::atomic<bool> ended{false};
    // A thread with its own connection is needed because Run blocks the calling thread while it
    // waits for the lock.
    std::thread killer([&] {
        std::unique_ptr<TYDOBASDatabase> admin = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Killer"));
        admin->YDO_OpenConnection(DatabaseTest::SystemUnderTest().ConnectionString, QString(), false);
        // Asked every 20 ms for at most 4 seconds, so a run that never waits cannot hang the test.
        const QDeadlineTimer deadline(4000);
        while (!deadline.hasExpired()) {
            // A lock request not yet granted to that process proves that the update is in the
            // middle of its work.
            const QString waiting = admin->YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE pid = :P AND NOT granted"),
                {{QStringLiteral("P"), pid.toInt()}});
            if (waiting.toInt() > 0) {
                // Ends the server process and with it the connection, whereas the cancel below
                // stops only the running statement.
                admin->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT pg_terminate_backend(:P)"),
                                             {{QStringLiteral("P"), pid.toInt()}});
                ended = true;
                break;
            }
            QThread::msleep(20);
        }
        // Never leave the update waiting, ended or not.
        if (!ended)
            admin->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT pg_cancel_backend(:P)"),
                                         {{QStringLiteral("P"), pid.toInt()}});
        admin->YDO_CloseDataBase();
    });
    TDatabaseStructureUpdateTarget target(
        *db, [](const QString&) { return TUnitOutcome::Done; }, [] { return TUnitOutcome::Done; });
    StructureUpdateRunner runner(target);
    std::vector<TStructureUpdateRow> rows = Rows();
    const TStructureUpdateResult result = runner.Run(rows, false);
    // The thread uses local variables by reference, and destroying a thread that was not joined
    // ends the program, so the join comes before any ASSERT that can leave the test.
    killer.join();
    // The lock is held until Run has returned; given up earlier, it would let the DDL go on.
    blocker->YDO_RollbackTransaction();
    blocker->YDO_CloseDataBase();
    ASSERT_TRUE(ended) << "the update never waited for the lock";
    EXPECT_EQ(result, TStructureUpdateResult::RolledBack) << runner.ErrorLines().join('\n').toStdString();
    EXPECT_FALSE(rows[0].WasUpdated);

    // Connected again, the database is as before the run.
    db->QuarvoClose();
    db->QuarvoOpenObjectTypeUpdate();
    EXPECT_FALSE(HasNote("LOC_T1HEAD"));
    EXPECT_FALSE(HasNote("LOC_T2HEAD"));
    // The test dropped the view itself, so "as before" means that neither a view nor a table of
    // this name exists.
    EXPECT_FALSE(Link().TableInDBExists(Table(QStringLiteral("HIS_T2HEAD"))));
    EXPECT_EQ(StoredVersions(), (QStringList{"1.4", "1.4"}));
}

// Repaired, the same two types update together.
TEST_F(ObjectTypeUpdateTwoTypesSQLite, BothTypesUpdateInOneRun)
{
    // With the view gone HIS_T2HEAD does not exist at all; the check for its NOTE below shows that
    // the run created it in the new form.
    this->Link().ExecuteSQL(QStringLiteral("DROP VIEW ") + this->Table(QStringLiteral("HIS_T2HEAD")));
    TDatabaseStructureUpdateTarget target(
        *db, [](const QString&) { return TUnitOutcome::Done; }, [] { return TUnitOutcome::Done; });
    StructureUpdateRunner runner(target);
    std::vector<TStructureUpdateRow> rows = Rows();
    EXPECT_EQ(runner.Run(rows, false), TStructureUpdateResult::Success);
    EXPECT_TRUE(HasNote("LOC_T1HEAD"));
    EXPECT_TRUE(HasNote("LOC_T2HEAD"));
    EXPECT_TRUE(HasNote("HIS_T2HEAD"));
    EXPECT_EQ(StoredVersions(), (QStringList{"1.6", "1.6"}));
    // Still one row per type: the update changed the stored versions without adding rows.
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTYPES")), 2);
}

}  // namespace
