// The SQL step on every system of the test set-up: typed values bound and
// read back unchanged (also beside a PostgreSQL cast), the node's
// identifiers, collecting steps that append rows, hostile collecting
// statements refused by the engine, and the units of executing steps (all
// or nothing, savepoints for ignored errors, earlier steps kept).
#include "model/publications/TYClass_PublicationElementSQLExecute.h"

#include "data/database/EYdoErrors.h"
#include "data/database/testsupport/HostileReadOnlyTexts.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/publications/PublicationsTestSupport.h"
#include "model/publications/TYClass_SQLParams.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QDir>
#include <QTemporaryDir>

using namespace PublicationsTest;

namespace {

// Fixture for the tests below. The runs it builds hold plain pointers to db and node, so a run
// must not outlive the fixture that made it.
class PublicationsBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoPublicationsClasses();
        RegisterTestClasses();
    }
    void DropTables() override
    {
        DatabaseTest::DropHostileCanary(Link());
        DropTablesAndSystemTables({QStringLiteral("PUB_T")});
    }
    void SetUp() override
    {
        // The base set-up has to come first, since the lines below already use its link and db.
        DatabaseTest::PreparedDatabaseTestBase::SetUp();
        // The primary key on ID matters to the tests: inserting an ID a second time is how they
        // make a statement fail in the middle of a run.
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE %1 (ID INTEGER NOT NULL PRIMARY KEY, PRJ_ID VARCHAR(6), "
                           "NAME VARCHAR(40), D DATE)")
                .arg(Table(QStringLiteral("PUB_T"))));
        node.Db = db.get();
        // Insert writes the same project as a literal, so a statement that filters on the node's
        // project finds the rows Insert made.
        node.Project = QStringLiteral("PRJ001");
    }
    void Insert(int ID, const QString& Name, const QDate& D)
    {
        // The values are bound, so a name such as O'Brien needs no quoting here and reaches the
        // table independently of the code under test.
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (ID, PRJ_ID, NAME, D) VALUES (:I, 'PRJ001', :N, :D)")
                              .arg(Table(QStringLiteral("PUB_T"))),
                          {{QStringLiteral("I"), ID}, {QStringLiteral("N"), Name}, {QStringLiteral("D"), D}});
    }
    int Rows() { return Count(Table(QStringLiteral("PUB_T"))); }

    // A publication with one SQL step (its statement for all systems) and
    // a stand-in save step after it that records the collected rows.
    TYClass_PublicationElementSQLExecute* AddStep(TYClass_Publication& P, const QString& SQL, bool Select)
    {
        auto* step = P.GetElements()->AddClassToCollection<TYClass_PublicationElementSQLExecute>();
        step->SetSelectData(Select);
        step->GetSQLExecute()->GetSQLCommands()->AddCommand(ProviderType_Unknown, SQL);
        // The statements in the tests write the table as QUARVO_PUB_T, while the fixture creates
        // it under the name Table gives for PUB_T. The step is told that name here.
        step->GetSQLExecute()->GetTableNames()->AddTable(QStringLiteral("QUARVO_PUB_T"));
        return step;
    }
    // The run works on its own copy of P. P may be a temporary that dies right after the call, and
    // a change made to P later does not reach the run.
    QuarvoPtr<TYClass_PublicationMethodUserConfig> RunOf(const TYClass_Publication& P)
    {
        auto m = TY_Quarvo::CreateRoot<TYClass_PublicationMethodUserConfig>();
        m->PublicationConfig()->AssignClass(&P);
        m->Database = db.get();
        m->YOMClass = &node;
        return m;
    }
    // Looks in the run's copy, because the save step of the publication the test built is not the
    // one that runs. Index counts all elements, so with one SQL step in front the save step is 1.
    static TTestSaveElement* Probe(TYClass_PublicationMethodUserConfig& M, int Index)
    {
        return QuarvoCast<TTestSaveElement>(M.GetPublicationConfig()->GetElements()->Element(Index));
    }

    TFakeNode node;
    TestResourceTable texts;
};

class PublicationsSystems : public DatabaseTest::OnSystemUnderTest<PublicationsBase> {};

// Just row 1 meets every condition. Row 2 is dated 2019, before the start date, and row 3 has ID
// 3, which is not below 2.5; both also differ in name.
TEST_F(PublicationsSystems, BoundValuesComeBackUnchanged)
{
    Insert(1, QStringLiteral("O'Brien"), QDate(2020, 3, 1));
    Insert(2, QStringLiteral("Old"), QDate(2019, 1, 1));
    Insert(3, QStringLiteral("Other"), QDate(2020, 3, 2));
    auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
    TYClass_SQLParams* params = p->GetSQLParamsDef()->GetSQLParams();
    params->AddParam(SQLParamType_String, QStringLiteral("NAME"), QStringLiteral("O'Brien"));
    // The values are given as text, the date with dots and the number with a decimal comma, so
    // they must be converted before they are compared with a DATE and an INTEGER column.
    params->AddParam(SQLParamType_Date, QStringLiteral("FROM"), QStringLiteral("01.01.2020"));
    params->AddParam(SQLParamType_Numeric, QStringLiteral("MAX"), QStringLiteral("2,5"));
    // ECHO selects the bound string itself, so the test sees the value as it came back and not
    // just that the filter matched. The project mark is in lower case here and in upper case in
    // the PostgreSQL text; both have to work.
    auto* step =
        AddStep(*p,
                QStringLiteral("SELECT NAME, CAST(%STRINGPARAMNAME AS VARCHAR(40)) AS ECHO FROM QUARVO_PUB_T "
                               "WHERE PRJ_ID = '$prjid$' AND D >= %DATEPARAMFROM AND ID < %NUMERICPARAMMAX "
                               "AND NAME = %STRINGPARAMNAME"),
                true);
    // PostgreSQL's cast syntax beside a parameter marker.
    step->GetSQLExecute()->GetSQLCommands()->AddCommand(
        ProviderType_PostGre,
        QStringLiteral(
            "SELECT NAME::text AS NAME, %STRINGPARAMNAME::text AS ECHO FROM QUARVO_PUB_T WHERE PRJ_ID = "
            "'$PRJID$' AND D >= %DATEPARAMFROM AND ID < %NUMERICPARAMMAX AND NAME = %STRINGPARAMNAME"));
    p->GetElements()->AddClassToCollection<TTestSaveElement>();
    auto m = RunOf(*p);
    // Gives each defined parameter its input value from its default. Run does not do this itself,
    // so a run with parameters needs this call first.
    m->BeforeCreateUserUI();
    m->Run();
    EXPECT_FALSE(m->Cancel);
    // The recorded row joins its columns with a bar: the stored name, then the echoed parameter,
    // both with the apostrophe intact.
    EXPECT_EQ(Probe(*m, 1)->Rows, QStringList{QStringLiteral("O'Brien|O'Brien")});
    EXPECT_EQ(m->SelectedData(), nullptr) << "the run removes the collected rows";
}

// Both steps get the same table, because PrepareSelectData hands back the existing one within a
// run. The columns therefore stay two instead of growing to four, and the rows stand in step
// order.
TEST_F(PublicationsSystems, CollectingStepsAppendToTheFirstStepsColumns)
{
    Insert(1, QStringLiteral("a"), QDate(2020, 1, 1));
    Insert(2, QStringLiteral("b"), QDate(2020, 1, 1));
    auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
    AddStep(*p, QStringLiteral("SELECT ID, NAME FROM QUARVO_PUB_T WHERE ID = 1"), true);
    AddStep(*p, QStringLiteral("SELECT ID, NAME FROM QUARVO_PUB_T WHERE ID = 2"), true);
    p->GetElements()->AddClassToCollection<TTestSaveElement>();
    auto m = RunOf(*p);
    m->Run();
    EXPECT_EQ(Probe(*m, 2)->Columns, 2);
    EXPECT_EQ(Probe(*m, 2)->Rows, QStringList({QStringLiteral("1|a"), QStringLiteral("2|b")}));
}

TEST_F(PublicationsSystems, HostileCollectingStatementsChangeNothing)
{
    Insert(1, QStringLiteral("keep"), QDate(2020, 1, 1));
    DatabaseTest::CreateHostileCanary(Link());
    // The folder's path is worked into the statement texts, and the folder must still be empty
    // after each of them, hidden files included.
    QTemporaryDir watched;
    const QDir dir(watched.path());
    // The state is recorded once before the loop, so a change made by one text also shows up in
    // the checks after the later ones.
    const QString rows = DatabaseTest::HostileCanaryRows(Link());
    const QStringList tables = DatabaseTest::HostileTables(Link());
    for (const QString& text : DatabaseTest::HostileReadOnlyTexts()) {
        const QString sql = DatabaseTest::HostileText(text, dir);
        SCOPED_TRACE(sql.left(120).toStdString());
        auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
        AddStep(*p, sql, true);
        auto m = RunOf(*p);
        // A text may fail or run through; both are accepted. What counts is that a failure arrives
        // as an EQuarvoError and that the checks below hold either way.
        try {
            m->Run();
        } catch (const EQuarvoError&) {
        } catch (...) {
            ADD_FAILURE() << "not an EQuarvoError";
        }
        // ASSERT ends the test here, since the checks after it need an open connection.
        ASSERT_TRUE(db->IsOpen());
        EXPECT_EQ(Link().TransactionDepth(), 0);
        EXPECT_EQ(DatabaseTest::HostileCanaryRows(Link()), rows);
        EXPECT_EQ(DatabaseTest::HostileTables(Link()), tables);
        EXPECT_TRUE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }
    // A write or a second statement is internal error 18, ignored errors or
    // not: the layer's refusal is no SQL error. MariaDB's engine refuses to
    // prepare a write in the read-only transaction itself: a database error,
    // which an ignoring step drops (nothing was written either way).
    const bool engineRefuses = Link().ProviderType() == ProviderType_MySQL;
    for (const QString sql : {QStringLiteral("UPDATE QUARVO_T_CANARY SET NAME = 'x'"),
                              QStringLiteral("SELECT 1 FROM QUARVO_PUB_T; DELETE FROM QUARVO_T_CANARY")}) {
        for (bool ignore : {false, true}) {
            SCOPED_TRACE(sql.toStdString() + (ignore ? " ignored" : ""));
            auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
            AddStep(*p, sql, true)->GetSQLExecute()->SetIgnoreSQLError(ignore);
            auto m = RunOf(*p);
            // Holds the outcome of the run: -1 when it ended without an error, -2 for a database
            // error, otherwise the code of the internal error. Another kind of exception passes on
            // and fails the test.
            int code = -1;
            try {
                m->Run();
            } catch (const EYdoInternalError& e) {
                code = e.Code();
            } catch (const EYdoDatabaseError&) {
                code = -2;
            }
            // On MySQL and MariaDB a text may also be refused with 18, and then the second branch
            // holds as well. Any other outcome there must be -2, or -1 when the step ignores
            // errors.
            if (engineRefuses && code != 18)
                EXPECT_EQ(code, ignore ? -1 : -2);
            else
                EXPECT_EQ(code, 18);
            EXPECT_EQ(DatabaseTest::HostileCanaryRows(Link()), rows);
        }
    }
    EXPECT_EQ(Rows(), 1);
}

// The third child repeats ID 11 and breaks the primary key. Without ignored errors the inserts of
// 11 and 12 go too and 0 rows stay; with them just the repeated insert is lost and 2 rows stay.
TEST_F(PublicationsSystems, AnExecutingStepIsOneUnit)
{
    for (const char* child : {"11", "12", "11"})
        node.AddChild(QString::fromLatin1(child).toInt());
    const QString insert =
        QStringLiteral("INSERT INTO QUARVO_PUB_T (ID, PRJ_ID, NAME) VALUES ($LOCID$, '$PRJID$', "
                       "%STRINGPARAMNAME)");
    const auto publication = [&](bool Ignore) {
        auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
        auto* step = AddStep(*p, insert, false);
        step->SetProceedChilds(true);
        step->GetSQLExecute()->SetIgnoreSQLError(Ignore);
        // This parameter belongs to the step's own set and not to the publication's, so the test
        // also covers that the run gathers the sets of its steps.
        step->GetSQLExecute()->GetSQLParamsDef()->GetSQLParams()->AddParam(
            SQLParamType_String, QStringLiteral("NAME"), QStringLiteral("it's"));
        return p;
    };
    {
        // The third child's insert fails: none of the three stays.
        auto m = RunOf(*publication(false));
        m->BeforeCreateUserUI();
        EXPECT_THROW(m->Run(), EQuarvoError);
        // The failed step must have closed its transaction although the exception left Run.
        EXPECT_EQ(Link().TransactionDepth(), 0);
        EXPECT_EQ(Rows(), 0);
    }
    {
        // Ignored, it takes back only its own change.
        auto m = RunOf(*publication(true));
        m->BeforeCreateUserUI();
        m->Run();
        EXPECT_FALSE(m->Cancel);
        EXPECT_EQ(Link().TransactionDepth(), 0);
        EXPECT_EQ(Rows(), 2);
        // Counting by a bound value shows that both rows hold the text with its apostrophe,
        // neither doubled nor cut.
        EXPECT_EQ(Count(Table(QStringLiteral("PUB_T")), QStringLiteral("NAME = :N"),
                        {{QStringLiteral("N"), QStringLiteral("it's")}}),
                  2);
    }
    // The rows 11 and 12 of the ignoring run would otherwise still be there, and the count of 0
    // expected below could not hold.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM ") + Table(QStringLiteral("PUB_T")));
    {
        // A cancel between children takes the step back and cancels the run.
        auto p = publication(false);
        p->GetElements()->AddClassToCollection<TTestSaveElement>();
        auto m = RunOf(*p);
        m->BeforeCreateUserUI();
        // Answers yes the first time it is asked. No progress hook is set, so the cancel can reach
        // the run just through this question.
        m->OnCancelQuery = [] { return true; };
        m->Run();
        EXPECT_TRUE(m->Cancel);
        // The cancelled step ends the loop over the elements, so the save step behind it is not
        // reached.
        EXPECT_FALSE(Probe(*m, 1)->Ran);
        EXPECT_EQ(Rows(), 0);
    }
}

// Each step is a unit of its own: 21 and 22 are committed by the time the third step repeats 21
// and fails, so two rows stay.
TEST_F(PublicationsSystems, EarlierStepsKeepTheirCommittedWrites)
{
    auto p = TY_Quarvo::CreateRoot<TYClass_Publication>();
    AddStep(*p, QStringLiteral("INSERT INTO QUARVO_PUB_T (ID, NAME) VALUES (21, 'first')"), false);
    AddStep(*p, QStringLiteral("INSERT INTO QUARVO_PUB_T (ID, NAME) VALUES (22, 'second')"), false);
    AddStep(*p, QStringLiteral("INSERT INTO QUARVO_PUB_T (ID, NAME) VALUES (21, 'again')"), false);
    auto m = RunOf(*p);
    EXPECT_THROW(m->Run(), EQuarvoError);
    EXPECT_EQ(Rows(), 2);

    // No statement for the system and none for all: the step does nothing.
    auto other = TY_Quarvo::CreateRoot<TYClass_Publication>();
    auto* step = other->GetElements()->AddClassToCollection<TYClass_PublicationElementSQLExecute>();
    // The one statement is filed for a system the test does not connect to, so the step finds
    // nothing to run.
    step->GetSQLExecute()->GetSQLCommands()->AddCommand(ProviderType_MSAccess,
                                                        QStringLiteral("DELETE FROM X"));
    auto run = RunOf(*other);
    run->Run();
    EXPECT_FALSE(run->Cancel);
    // The same step that a run passes over in silence is refused with error 10335 when it is
    // prepared for the web.
    EXPECT_EQ(RaisedBy([&] { step->PrepareForWebExecute(db.get()); }), 10335);
}

}  // namespace
