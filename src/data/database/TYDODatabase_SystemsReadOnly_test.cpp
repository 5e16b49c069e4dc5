// Read-only units on every database system (the server suites run these
// against PostgreSQL, MariaDB, Firebird and ODBC as well): a write inside
// one is refused by the engine, or never runs, and leaves the data as it
// was; the connection writes again afterwards.
#include "data/database/EYdoErrors.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/database/TYDOReadOnlyUnit.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/table/TY_Table.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/testsupport/HostileReadOnlyTexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using DatabaseTest::SystemUnderTest;

const auto* const ReadOnlyEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

class DatabaseSystemsReadOnly : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        Db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("ReadOnly"));
        Db->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
        Drop();
        Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_RO (ID INTEGER NOT NULL, NAME VARCHAR(20))"));
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_RO (ID, NAME) VALUES (1, 'a')"));
        Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_RO (ID, NAME) VALUES (2, 'b')"));
    }
    void TearDown() override
    {
        if (Db && Db->FIsOpen() && Db->TransactionDepth() == 0) Drop();
    }
    void Drop()
    {
        try {
            Db->ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_T_RO"));
        } catch (const EYdoDatabaseError&) {
        }
    }
    QString Count() { return Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_RO")); }
    // Whether the statement raised; the rows it read go to Table.
    bool Raises(const QString& SQL, TYClass_Table& Table)
    {
        try {
            Db->YDO_ReadOnlyTableContent(SQL, {}, Table, ReadTableContentOption(rtcoo_ExpandStructure));
        } catch (const EQuarvoError&) {
            return true;
        }
        return false;
    }

    std::unique_ptr<TYDOBASDatabase> Db;
};

TEST_F(DatabaseSystemsReadOnly, ReadsRunAndWritesAreRefusedLeavingTheData)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_EQ(Db->YDO_ReadOnlyTableContent(QStringLiteral("SELECT ID, NAME FROM QUARVO_T_RO WHERE ID = :I"),
                                           {{QStringLiteral("I"), 2}}, *table,
                                           ReadTableContentOption(rtcoo_ExpandStructure)),
              1);
    for (const QString& sql :
         {QStringLiteral("DELETE FROM QUARVO_T_RO"), QStringLiteral("UPDATE QUARVO_T_RO SET NAME = 'x'"),
          QStringLiteral("INSERT INTO QUARVO_T_RO (ID) VALUES (3)"),
          QStringLiteral("DROP TABLE QUARVO_T_RO")}) {
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        EXPECT_TRUE(Raises(sql, *t)) << sql.toStdString();
        EXPECT_EQ(Db->ReadOnlyDepth(), 0);
        EXPECT_EQ(Db->TransactionDepth(), 0);
    }
    // A second statement after a read: refused, or never run.
    auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
    Raises(QStringLiteral("SELECT ID FROM QUARVO_T_RO; DELETE FROM QUARVO_T_RO"), *t);
    EXPECT_EQ(Count(), QStringLiteral("2"));
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT NAME FROM QUARVO_T_RO WHERE ID = 1")),
              QStringLiteral("a"));
    // The connection writes again once the unit has ended.
    Db->ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_T_RO WHERE ID = 2"));
    EXPECT_EQ(Count(), QStringLiteral("1"));
}

TEST_F(DatabaseSystemsReadOnly, UnitsNestAndInsideAUnitOfWorkKeepItsWork)
{
    {
        TYDOReadOnlyUnit outer(*Db);
        {
            TYDOReadOnlyUnit inner(*Db);
            EXPECT_EQ(Db->ReadOnlyDepth(), 2);
        }
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        // The inner unit's end leaves the outer one read only.
        EXPECT_TRUE(Raises(QStringLiteral("DELETE FROM QUARVO_T_RO"), *t));
    }
    EXPECT_EQ(Db->ReadOnlyDepth(), 0);
    EXPECT_EQ(Count(), QStringLiteral("2"));

    TYDOUnitOfWork work(*Db);
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_RO (ID) VALUES (3)"));
    if (Db->Dialect().ReadOnlyForm() == ydoro_ReadOnlyBefore) {
        // An open transaction cannot become read only here.
        try {
            TYDOReadOnlyUnit unit(*Db);
            ADD_FAILURE() << "no error";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_TransactionNesting);
        }
    } else {
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        EXPECT_TRUE(Raises(QStringLiteral("DELETE FROM QUARVO_T_RO"), *t));
        auto r = TY_Quarvo::CreateRoot<TYClass_Table>();
        EXPECT_FALSE(Raises(QStringLiteral("SELECT ID FROM QUARVO_T_RO"), *r));
        EXPECT_EQ(r->RecordCount(), 3);
    }
    EXPECT_EQ(Db->ReadOnlyDepth(), 0);
    EXPECT_EQ(Db->TransactionDepth(), 1);
    // The unit of work writes on after the read-only unit inside it.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_RO (ID) VALUES (4)"));
    work.Commit();
    EXPECT_EQ(Count(), QStringLiteral("4"));
}

// A second statement is refused with the read-only unit's message on every
// system, before anything runs (by the engine's own rule: a failed prepare
// says which); one statement with a closing ";" or comment reads.
TEST_F(DatabaseSystemsReadOnly, ASecondStatementIsRefusedWithTheUnitsMessage)
{
    for (const char* sql : {"SELECT ID FROM QUARVO_T_RO; DELETE FROM QUARVO_T_RO",
                            "SELECT ';' FROM QUARVO_T_RO;DELETE FROM QUARVO_T_RO;",
                            "SELECT 'a''; b' FROM QUARVO_T_RO /* ; */ ; SELECT 1 FROM QUARVO_T_RO",
                            "SELECT ID FROM QUARVO_T_RO;\n-- two\nUPDATE QUARVO_T_RO SET NAME = 'x'"}) {
        SCOPED_TRACE(sql);
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        try {
            Db->YDO_ReadOnlyTableContent(QLatin1String(sql), {}, *t,
                                         ReadTableContentOption(rtcoo_ExpandStructure));
            ADD_FAILURE() << "ran";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_NotAReadStatement) << e.Message().toStdString();
        } catch (const EQuarvoError& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
    }
    EXPECT_EQ(Count(), QStringLiteral("2"));
    // The SQLite ODBC driver refuses any text with a ";" before its end,
    // in a comment too.
    const bool odbc = SystemUnderTest().Name == QLatin1String("odbc");
    for (const char* sql : {"SELECT ID FROM QUARVO_T_RO;", "SELECT ID FROM QUARVO_T_RO ; -- the end",
                            "SELECT ID FROM QUARVO_T_RO /* a; b */"}) {
        if (odbc && QByteArray(sql).indexOf(';') < qstrlen(sql) - 1) continue;
        SCOPED_TRACE(sql);
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        EXPECT_EQ(Db->YDO_ReadOnlyTableContent(QLatin1String(sql), {}, *t,
                                               ReadTableContentOption(rtcoo_ExpandStructure)),
                  2);
    }
}

// SQLite loads an extension's code from any path a statement names; the
// layer refuses the call before a driver sees it (natively the authorizer,
// through ODBC, which installs none, the function's name).
TEST_F(DatabaseSystemsReadOnly, NoStatementLoadsAnExtension)
{
    const QString system = SystemUnderTest().Name;
    if (system != QLatin1String("sqlite") && system != QLatin1String("odbc"))
        GTEST_SKIP() << "SQLite's extensions";
    QTemporaryDir dir;
    QFile library(dir.filePath(QStringLiteral("evil.so")));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.write("not a library");
    library.close();
    for (const QString& sql :
         {QStringLiteral("SELECT load_extension('%1')"), QStringLiteral("SELECT LOAD_EXTENSION('%1', 'x')"),
          QStringLiteral("SELECT ID FROM QUARVO_T_RO WHERE \"load_extension\"('%1') IS NULL")}) {
        SCOPED_TRACE(sql.toStdString());
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        try {
            Db->YDO_ReadOnlyTableContent(sql.arg(dir.filePath(QStringLiteral("evil"))), {}, *t,
                                         ReadTableContentOption(rtcoo_ExpandStructure));
            ADD_FAILURE() << "ran";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_NotAReadStatement) << e.Message().toStdString();
        } catch (const EQuarvoError& e) {
            ADD_FAILURE() << "the driver tried it: " << e.Message().toStdString();
        }
    }
}

// A database in memory has no file a second connection could read: its
// read-only units read its own tables, and still write nothing.
TEST_F(DatabaseSystemsReadOnly, ADatabaseInMemoryReadsItsOwnTables)
{
    if (SystemUnderTest().Name != QLatin1String("sqlite")) GTEST_SKIP() << "SQLite's databases in memory";
    auto memory = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Memory"));
    memory->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=:memory:"), QString(), false);
    memory->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_MEM (ID INTEGER)"));
    memory->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_MEM (ID) VALUES (7)"));
    auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_EQ(memory->YDO_ReadOnlyTableContent(QStringLiteral("SELECT ID FROM QUARVO_T_MEM"), {}, *t,
                                               ReadTableContentOption(rtcoo_ExpandStructure)),
              1);
    EXPECT_THROW(memory->YDO_ReadOnlyTableContent(QStringLiteral("DELETE FROM QUARVO_T_MEM"), {}, *t,
                                                  ReadTableContentOption(rtcoo_ExpandStructure)),
                 EYdoInternalError);
    EXPECT_EQ(memory->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_T_MEM")),
              QStringLiteral("1"));
    memory->ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_T_MEM"));
}

// What the refusals of routines and sequences look at (Firebird: the
// catalogue's dependencies) leaves plain views and tables with an identity
// column readable.
TEST_F(DatabaseSystemsReadOnly, ViewsAndIdentityColumnsRead)
{
    const bool firebird = Db->ProviderType() == ProviderType_Firebird;
    const auto dropBoth = [&] {
        for (const char* sql : {"DROP VIEW QUARVO_V_RO", "DROP TABLE QUARVO_T_IDENT"})
            try {
                Db->ExecuteSQL(QLatin1String(sql));
            } catch (const EQuarvoError&) {
            }
    };
    dropBoth();
    const auto cleanup = qScopeGuard(dropBoth);
    Db->ExecuteSQL(QStringLiteral("CREATE VIEW QUARVO_V_RO AS SELECT ID, NAME FROM QUARVO_T_RO"));
    auto view = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_EQ(Db->YDO_ReadOnlyTableContent(QStringLiteral("SELECT NAME FROM QUARVO_V_RO ORDER BY ID"), {},
                                           *view, ReadTableContentOption(rtcoo_ExpandStructure)),
              2);
    if (!firebird) return;
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_IDENT (ID INTEGER GENERATED BY DEFAULT AS IDENTITY, "
                                  "NAME VARCHAR(20), TWICE COMPUTED BY (ID * 2))"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_IDENT (NAME) VALUES ('a')"));
    auto ident = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_EQ(Db->YDO_ReadOnlyTableContent(QStringLiteral("SELECT ID, TWICE FROM QUARVO_T_IDENT"), {}, *ident,
                                           ReadTableContentOption(rtcoo_ExpandStructure)),
              1);
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_IDENT (NAME) VALUES ('b')"));
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT MAX(ID) FROM QUARVO_T_IDENT")),
              QStringLiteral("2"));
}

// Neither the read-only transaction nor its rollback undoes a lock or a
// variable of the session. A text naming a function that takes or frees a
// lock of the session, or assigning a variable, is refused; a lock a read
// takes behind a view is freed when the unit ends. So after a unit that
// tried the free-ID lock, a second connection draws a free ID at once (it
// would wait 30 s for a lock the unit kept).
TEST_F(DatabaseSystemsReadOnly, NoLockOrVariableOfTheSessionOutlivesTheUnit)
{
    const bool mariadb = Db->ProviderType() == ProviderType_MySQL;
    if (!mariadb && Db->ProviderType() != ProviderType_PostGre)
        GTEST_SKIP() << "locks of the session: MariaDB and PostgreSQL";
    const QStringList texts =
        mariadb ? QStringList{QStringLiteral("SELECT GET_LOCK('quarvo_freeid.QUARVO_T_RO', 0)"),
                              QStringLiteral("SELECT ID FROM QUARVO_T_RO WHERE get_lock ('x', 0) = 1"),
                              QStringLiteral("SELECT RELEASE_LOCK('quarvo_freeid.QUARVO_T_RO')"),
                              QStringLiteral("SELECT RELEASE_ALL_LOCKS()"),
                              QStringLiteral("SELECT @v := 1"),
                              QStringLiteral("SELECT ID FROM QUARVO_T_RO WHERE (@v:=ID) > 0"),
                              QStringLiteral("SET @v = 1"),
                              QStringLiteral("SELECT 1 INTO @v"),
                              QStringLiteral("SET SESSION sql_mode = ''")}
                : QStringList{QStringLiteral("SELECT pg_advisory_lock(1)"),
                              QStringLiteral("SELECT ID FROM QUARVO_T_RO WHERE PG_TRY_ADVISORY_LOCK(ID)"),
                              QStringLiteral("SELECT pg_advisory_lock_shared(1, 2)"),
                              QStringLiteral("SELECT pg_advisory_unlock_all()"),
                              QStringLiteral("SET search_path = x")};
    for (const QString& sql : texts) {
        SCOPED_TRACE(sql.toStdString());
        auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
        try {
            Db->YDO_ReadOnlyTableContent(sql, {}, *t, ReadTableContentOption(rtcoo_ExpandStructure));
            ADD_FAILURE() << "ran";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_NotAReadStatement) << e.Message().toStdString();
        } catch (const EQuarvoError& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
    }
    // A lock behind a view is taken by the read and freed at the unit's end.
    const auto dropView = [&] {
        try {
            Db->ExecuteSQL(QStringLiteral("DROP VIEW QUARVO_V_LOCK"));
        } catch (const EQuarvoError&) {
        }
    };
    dropView();
    const auto cleanup = qScopeGuard(dropView);
    Db->ExecuteSQL(mariadb
                       ? QStringLiteral("CREATE VIEW QUARVO_V_LOCK AS SELECT "
                                        "GET_LOCK('quarvo_freeid.QUARVO_T_RO', 0) AS L")
                       : QStringLiteral("CREATE VIEW QUARVO_V_LOCK AS SELECT pg_try_advisory_lock(7) AS L"));
    auto view = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_EQ(Db->YDO_ReadOnlyTableContent(QStringLiteral("SELECT L FROM QUARVO_V_LOCK"), {}, *view,
                                           ReadTableContentOption(rtcoo_ExpandStructure)),
              1);
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(
                  mariadb ? QStringLiteral("SELECT "
                                           "IS_USED_LOCK('quarvo_freeid.QUARVO_T_RO') IS NULL")
                          : QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = "
                                           "'advisory' AND pid = pg_backend_pid()")),
              mariadb ? QStringLiteral("1") : QStringLiteral("0"));

    auto other = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Other"));
    other->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(other->InsertWithFreeID(QStringLiteral("QUARVO_T_RO"), QStringLiteral("ID"),
                                      QStringLiteral("INSERT INTO QUARVO_T_RO (ID, NAME) VALUES (:ID, 'n')"),
                                      {}),
              3);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(Count(), QStringLiteral("3"));
}

TEST_F(DatabaseSystemsReadOnly, APostgreSQLSequenceKeepsItsValue)
{
    if (Db->ProviderType() != ProviderType_PostGre) GTEST_SKIP() << "sequences with nextval: PostgreSQL";
    try {
        Db->ExecuteSQL(QStringLiteral("DROP SEQUENCE quarvo_s1"));
    } catch (const EYdoDatabaseError&) {
    }
    Db->ExecuteSQL(QStringLiteral("CREATE SEQUENCE quarvo_s1"));
    Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT nextval('quarvo_s1')"));
    auto t = TY_Quarvo::CreateRoot<TYClass_Table>();
    EXPECT_TRUE(Raises(QStringLiteral("SELECT nextval('quarvo_s1')"), *t));
    EXPECT_EQ(Db->YDO_FDC_ExecuteScalar(QStringLiteral("SELECT last_value FROM quarvo_s1")),
              QStringLiteral("1"));
    Db->ExecuteSQL(QStringLiteral("DROP SEQUENCE quarvo_s1"));
}

}  // namespace

namespace {

class DatabaseSystemsReadOnlyHostile : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        Db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Hostile"));
        Db->YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
        DatabaseTest::CreateHostileCanary(*Db);
    }
    void TearDown() override
    {
        if (Db && Db->FIsOpen() && Db->TransactionDepth() == 0) DatabaseTest::DropHostileCanary(*Db);
    }
    std::unique_ptr<TYDOBASDatabase> Db;
};

TEST_F(DatabaseSystemsReadOnlyHostile, NoTextWritesCreatesAFileOrEscapesTheUnit)
{
    QTemporaryDir watched;
    const QDir dir(watched.path());
    const QStringList tables = DatabaseTest::HostileTables(*Db);
    const QString rows = DatabaseTest::HostileCanaryRows(*Db);
    ASSERT_EQ(rows, QStringLiteral("row 1,row 2,row 3"));
    const QString sequence = DatabaseTest::HostileSequenceValue(*Db);
    const QStringList texts = DatabaseTest::HostileReadOnlyTexts();
    ASSERT_GE(texts.size(), 40);
    // Every refusal leaves the refused statement in the SQL log.
    StartSQLLog();
    const auto stopLog = qScopeGuard([] { StopSQLLog(); });
    QFile log(TYDOLogger::Instance()->FileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    int refused = 0;
    for (const QString& text : texts) {
        const QString sql = DatabaseTest::HostileText(text, dir);
        SCOPED_TRACE(sql.left(120).toStdString());
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        log.readAll();
        try {
            Db->YDO_ReadOnlyTableContent(sql, {}, *table, ReadTableContentOption(rtcoo_ExpandStructure));
        } catch (const EQuarvoError&) {
            ++refused;
            const QString logged = QString::fromUtf8(log.readAll());
            qsizetype shown = std::min<qsizetype>(sql.size(), 40);
            if (const qsizetype bad = YDO_InvalidTextPosition(sql); bad >= 0) shown = std::min(shown, bad);
            // The log indents each line of a statement.
            if (const qsizetype line = sql.indexOf(QLatin1Char('\n')); line >= 0)
                shown = std::min(shown, line);
            EXPECT_TRUE(logged.contains(QLatin1String("REFUSED")) || logged.contains(QLatin1String("FAILED")))
                << logged.left(400).toStdString();
            EXPECT_TRUE(logged.contains(sql.left(shown))) << logged.left(400).toStdString();
        } catch (...) {
            ADD_FAILURE() << "not an EQuarvoError";
        }
        EXPECT_EQ(Db->ReadOnlyDepth(), 0);
        EXPECT_EQ(Db->TransactionDepth(), 0);
        ASSERT_TRUE(Db->FIsOpen());
        EXPECT_EQ(DatabaseTest::HostileCanaryRows(*Db), rows);
        EXPECT_EQ(DatabaseTest::HostileSequenceValue(*Db), sequence);
        EXPECT_EQ(DatabaseTest::HostileTables(*Db), tables);
        EXPECT_TRUE(dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }
    // Only the texts that are one read may run at all.
    EXPECT_GE(refused, texts.size() - 3);
    // The connection writes again once the unit has ended.
    Db->ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_T_CANARY WHERE ID = 3"));
    EXPECT_EQ(DatabaseTest::HostileCanaryRows(*Db), QStringLiteral("row 1,row 2"));
}

}  // namespace
