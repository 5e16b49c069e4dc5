// The system of the cross-system tests and the check that its server is
// reachable, shared by every test binary that runs in the server suites.
#include "data/database/DatabaseTestSupport.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"

#include "core/EQuarvoError.h"
#include "data/database/TYDOUnitOfWork.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <sqlite3.h>

namespace {

// Gives the text after the first "=" of the first line that starts with Key. For the key
// CONNECTION the prefix is 11 characters long, so "CONNECTION=DriverID=SQLite" gives
// "DriverID=SQLite", inner equals signs included. A file that does not open, a key that is not
// there and a key without a value all give an empty string, so callers cannot tell these cases
// apart.
QString StateValue(const QString& StateFile, const QString& Key)
{
    QFile file(StateFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QString prefix = Key + QLatin1Char('=');
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    }
    return {};
}

// How an engine empties a table into new storage; None: it cannot.
enum class TEmptying { None, Truncate, Delete };

// The system tables kept: the connection, the suite that made them, their
// physical names and their catalogue as made.
struct TKept {
    // Empty means that nothing is kept; the listener, EmptyIfKept and DropKept test this before
    // they use the other fields.
    QString Connection;
    QString Suite;
    // Compared as an ordered list, spelling included: the same tables in another order do not
    // match.
    QStringList Tables;
    QStringList Catalogue;
    TEmptying Emptying = TEmptying::None;
};

// The one record of the process, made on first use and handed out by reference, so that an
// assignment through it changes what the listener and the TKeptSystemTables methods see.
TKept& Kept()
{
    static TKept kept;
    return kept;
}

// Outside a running test GoogleTest has no current test info, and the suite is then an empty
// string.
QString CurrentSuite()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return info ? QString::fromUtf8(info->test_suite_name()) : QString();
}

// The rows of a catalogue query over the tables' names (bound, upper case),
// each row's values joined; none when the query fails.
std::optional<QStringList> CatalogueRows(const QSqlDatabase& Db, const QString& SQL, const QStringList& Names)
{
    // One placeholder per name: three names turn "IN (%NAMES%)" into "IN (?,?,?)". The names are
    // bound once, in list order, so a query text must hold %NAMES% exactly once.
    QStringList marks;
    for (qsizetype i = 0; i < Names.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(Db);
    if (!query.prepare(QString(SQL).replace(QStringLiteral("%NAMES%"), marks.join(QLatin1Char(',')))))
        return std::nullopt;
    for (const QString& name : Names)
        query.addBindValue(name);
    if (!query.exec()) return std::nullopt;
    QStringList rows;
    while (query.next()) {
        QStringList values;
        // A null is written as a word of its own to differ from an empty text, and the control
        // character between the values keeps "a","bc" apart from "ab","c".
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        rows << values.join(QChar(0x1f));
    }
    return rows;
}

// The tables' names without an owner, upper case.
QStringList BareNames(const QStringList& Tables)
{
    QStringList names;
    // Without a dot lastIndexOf gives -1, so the cut starts at 0 and the whole name stays;
    // "own.Orders" has its dot at 3, is cut from 4 and gives "ORDERS".
    for (const QString& table : Tables)
        names << table.mid(table.lastIndexOf(QLatin1Char('.')) + 1).toUpper();
    return names;
}

// Decides by provider type where that is enough and otherwise by asking the connection. The answer
// also serves ExistingTables as the choice of catalogue: Truncate stands for PostgreSQL's, Delete
// for SQLite's.
TEmptying EmptyingOf(TYDOBASDatabase& Link)
{
    switch (Link.GetProviderType()) {
    case ProviderType_PostGre: return TEmptying::Truncate;
    case ProviderType_Firebird:
    case ProviderType_MySQL:
    case ProviderType_Oracle:
    case ProviderType_MSSQLServer:
    case ProviderType_MSAccess: return TEmptying::None;
    default: break;
    }
    // SQLite, also behind ODBC: its own catalogue answers.
    const QSqlDatabase db = QSqlDatabase::database(Link.QtConnectionName(), false);
    // The connection was fetched without opening it; a closed one or a failing query counts as
    // None, so an unknown system takes the general path.
    QSqlQuery probe(db);
    return db.isOpen() && probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) ? TEmptying::Delete
                                                                                           : TEmptying::None;
}

// Everything of the tables the catalogue keeps: columns in their order with
// their types, defaults and nullability, indexes, constraints and triggers.
std::optional<QStringList> Catalogue(TYDOBASDatabase& Link, TEmptying Emptying, const QStringList& Tables)
{
    const QSqlDatabase db = QSqlDatabase::database(Link.QtConnectionName(), false);
    const QStringList names = BareNames(Tables);
    QStringList queries;
    // SQLite keeps the CREATE text of tables, indexes and triggers in one place, so a single query
    // covers them all; an added column shows as a changed text.
    if (Emptying == TEmptying::Delete) {
        queries << QStringLiteral("SELECT type, upper(name), upper(tbl_name), sql FROM sqlite_master "
                                  "WHERE upper(tbl_name) IN (%NAMES%) ORDER BY 1, 2");
    } else if (Emptying == TEmptying::Truncate) {
        // The system catalogue itself: information_schema's views take
        // milliseconds each. A column dropped and added again has another
        // number than in a new table.
        queries << QStringLiteral(
                       "SELECT upper(c.relname), a.attnum, a.attname, format_type(a.atttypid, "
                       "a.atttypmod), a.attnotnull, pg_get_expr(d.adbin, d.adrelid) FROM pg_attribute a "
                       "JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = "
                       "c.relnamespace LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = "
                       "a.attnum WHERE n.nspname = current_schema() AND upper(c.relname) IN (%NAMES%) "
                       "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY 1, 2")
                << QStringLiteral(
                       "SELECT upper(tablename), indexname, indexdef FROM pg_indexes WHERE "
                       "schemaname = current_schema() AND upper(tablename) IN (%NAMES%) ORDER BY 1, 2")
                << QStringLiteral("SELECT upper(c.relname), k.conname, pg_get_constraintdef(k.oid) FROM "
                                  "pg_constraint k JOIN pg_class c ON c.oid = k.conrelid JOIN pg_namespace n "
                                  "ON n.oid = c.relnamespace WHERE n.nspname = current_schema() AND "
                                  "upper(c.relname) IN (%NAMES%) ORDER BY 1, 2")
                << QStringLiteral(
                       "SELECT upper(c.relname), t.tgname FROM pg_trigger t JOIN pg_class c ON "
                       "c.oid = t.tgrelid JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                       "n.nspname = current_schema() AND upper(c.relname) IN (%NAMES%) ORDER BY 1, 2");
    } else {
        // Without a catalogue to compare, Remember keeps nothing for such a system.
        return std::nullopt;
    }
    QStringList all;
    for (const QString& sql : queries) {
        // All or nothing: a partial catalogue could match another partial one and hide a change.
        const std::optional<QStringList> rows = CatalogueRows(db, sql, names);
        if (!rows) return std::nullopt;
        // The separator stands before each query's rows even when there are none, so a row of one
        // query cannot pass for a row of the next.
        all << QStringLiteral("--") << *rows;
    }
    return all;
}

// Drops the kept tables before a test of another suite and when the
// program ends.
class TKeptSystemTablesListener : public testing::EmptyTestEventListener {
    // GoogleTest calls this before it constructs the test's fixture, so the old suite's tables are
    // gone before the new test's own SetUp. Tests of the same suite leave the record alone.
    void OnTestStart(const testing::TestInfo& Info) override
    {
        if (!Kept().Connection.isEmpty() && Kept().Suite != QString::fromUtf8(Info.test_suite_name()))
            DatabaseTest::TKeptSystemTables::DropKept();
    }
    // The last suite has no successor whose start would drop its tables.
    void OnTestProgramEnd(const testing::UnitTest&) override { DatabaseTest::TKeptSystemTables::DropKept(); }
};

}  // namespace

namespace DatabaseTest {

// Takes the tables' present catalogue as the reference for later comparisons, so it belongs right
// after their making, before a test can alter them.
void TKeptSystemTables::Remember(TYDOBASDatabase& Link, const QString& ConnectionString,
                                 const QStringList& Tables)
{
    // Cleared first, so that the early return below leaves nothing kept instead of an older
    // record.
    Kept() = {};
    const TEmptying emptying = EmptyingOf(Link);
    const std::optional<QStringList> catalogue = Catalogue(Link, emptying, Tables);
    // An empty connection string could not be stored, as it marks the empty record.
    if (ConnectionString.isEmpty() || !catalogue) return;
    // The static's initializer runs once per process, so the listener is appended once however
    // often tables are remembered; GoogleTest then owns it.
    static const bool listening = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new TKeptSystemTablesListener);
        return true;
    }();
    (void)listening;
    // The values follow the order of TKept's fields; a field added or moved there must be matched
    // here.
    Kept() = {ConnectionString, CurrentSuite(), Tables, *catalogue, emptying};
}

// True means that the tables still have their remembered form and have been emptied; false means
// that the caller cannot count on them. Rows are no part of the comparison, only the catalogue is.
bool TKeptSystemTables::EmptyIfKept(TYDOBASDatabase& Link, const QString& ConnectionString,
                                    const QStringList& Tables)
{
    TKept& kept = Kept();
    // A mismatch leaves the record as it is: asking for other tables in the same suite does not
    // forget the kept ones.
    if (kept.Connection.isEmpty() || kept.Connection != ConnectionString || kept.Suite != CurrentSuite() ||
        kept.Tables != Tables)
        return false;
    // Read anew on each call, because any test in between may have altered a table, an index or a
    // trigger.
    const std::optional<QStringList> now = Catalogue(Link, kept.Emptying, Tables);
    if (!now || *now != kept.Catalogue) {
        // Changed by a test: dropped and made again.
        kept = {};
        return false;
    }
    try {
        if (kept.Emptying == TEmptying::Truncate) {
            // One statement for all tables: PostgreSQL refuses to truncate a table that another
            // one references by a foreign key unless both are named together.
            Link.ExecuteSQL(QStringLiteral("TRUNCATE TABLE ") + Tables.join(QStringLiteral(", ")));
        } else {
            // One unit: one journal and sync for all of them.
            TYDOUnitOfWork work(Link);
            for (const QString& table : Tables)
                Link.ExecuteSQL(QStringLiteral("DELETE FROM ") + table);
            // Reached only when every DELETE went through; an exception skips it and ends in the
            // handler below.
            work.Commit();
        }
    } catch (const EQuarvoError&) {
        // Forgotten, because the tables' state is no longer known. From here on the listener does
        // not drop them either; they are left to the caller.
        kept = {};
        return false;
    }
    return true;
}

// Finds the existing ones among Tables with one query. No value means that the question cannot be
// answered this way, an empty list that none of them exists; callers must keep the two apart.
std::optional<QStringList> ExistingTables(TYDOBASDatabase& Link, const QStringList& Tables)
{
    QString sql;
    switch (EmptyingOf(Link)) {
    case TEmptying::Truncate:
        // What information_schema.tables lists: tables, views, foreign and
        // partitioned tables.
        sql = QStringLiteral("SELECT upper(c.relname) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                             "c.relnamespace WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'v', "
                             "'f', 'p') AND upper(c.relname) IN (%NAMES%)");
        break;
    case TEmptying::Delete:
        sql = QStringLiteral("SELECT upper(name) FROM sqlite_master WHERE type IN ('table', 'view') AND "
                             "upper(name) IN (%NAMES%)");
        break;
    case TEmptying::None: return std::nullopt;
    }
    // Returns before a query with an empty "IN ()" would be built, which PostgreSQL rejects.
    if (Tables.isEmpty()) return QStringList();
    // Owners are the connection's own here, as Table() gives them.
    for (const QString& table : Tables)
        if (table.contains(QLatin1Char('.'))) return std::nullopt;
    const std::optional<QStringList> rows =
        CatalogueRows(QSqlDatabase::database(Link.QtConnectionName(), false), sql, BareNames(Tables));
    if (!rows) return std::nullopt;
    QStringList existing;
    // Walks the caller's list, not the rows, to keep its order and spelling: "Orders" is found as
    // "ORDERS" and returned as "Orders".
    for (const QString& table : Tables)
        if (rows->contains(table.toUpper())) existing << table;
    return existing;
}

void DropExistingTables(TYDOBASDatabase& Link, const QStringList& Tables)
{
    // Tests whether there is an answer, not whether it holds names: an empty list also ends here,
    // without the check table by table below.
    if (const std::optional<QStringList> existing = ExistingTables(Link, Tables)) {
        for (const QString& table : *existing)
            Link.DropTableInDB(table);
        return;
    }
    for (const QString& table : Tables)
        if (Link.TableInDBExists(table)) Link.DropTableInDB(table);
}

void TKeptSystemTables::DropKept()
{
    // Copied and cleared before any work, so a failed drop is not tried again by the next call.
    const TKept kept = Kept();
    Kept() = {};
    if (kept.Connection.isEmpty()) return;
    // The listener calls this outside any test body, so the classes are registered here and not
    // expected from a fixture.
    ScopedClassRegistry registry;
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoDatabaseClasses();
    try {
        // A connection of its own from the remembered string; the record holds no link of the test
        // that made the tables.
        auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("KeptSystemTables"));
        db->YDO_OpenConnection(kept.Connection, QString(), false);
        // A test may have dropped some of them itself. The first error ends the loop and leaves
        // the remaining tables in place.
        for (const QString& table : kept.Tables)
            if (db->TableInDBExists(table)) db->DropTableInDB(table);
    } catch (const EQuarvoError& e) {
        // Only reported: the outcome of the tests does not change through it.
        std::fprintf(stderr, "the kept system tables could not be dropped: %s\n", qPrintable(e.Message()));
    }
}

// Lowers the limit for this one connection, not for the file or for other connections. True only
// if the limit is then exactly Columns.
bool LowerSQLiteColumnLimit(const QString& QtConnectionName, int Columns)
{
    const QSqlDatabase db = QSqlDatabase::database(QtConnectionName, false);
    if (!db.isOpen() || db.driverName() != QLatin1String("QSQLITE")) return false;
    const QVariant handle = db.driver()->handle();
    // The driver hands out its handle as a QVariant; the type name is checked before the cast
    // because the cast itself checks nothing.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
    // The variant's data is the stored pointer, so constData points to a pointer and is
    // dereferenced once.
    sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
    if (!sqlite) return false;
    sqlite3_limit(sqlite, SQLITE_LIMIT_COLUMN, Columns);
    // A negative value reads the limit without changing it. SQLite cuts a value above its built-in
    // maximum down without an error, so only reading back shows whether the request took effect.
    return sqlite3_limit(sqlite, SQLITE_LIMIT_COLUMN, -1) == Columns;
}

// The physical link must be created before YDODatabase() is used to open it. An error in opening
// is not caught here and reaches the caller.
QuarvoPtr<TYClass_Database> OpenTestDatabase(const QString& Name, const QString& ConnectionString)
{
    QuarvoPtr<TYClass_Database> db = TY_Quarvo::CreateRoot<TYClass_Database>();
    db->SetDatabaseName(Name);
    db->INIT_CreatePhysicalLink(FDC_DataBase, Name);
    db->YDODatabase()->YDO_OpenConnection(ConnectionString, QString(), false);
    return db;
}

void CreateSQLiteFile(const QString& Path)
{
    // A table made and dropped writes the header; the file then is a
    // database, as an opening requires, without a table of its own.
    const QString name = QStringLiteral("CreateSQLiteFile:") + Path;
    {
        // The inner block ends the lives of the query and the connection object before
        // removeDatabase, which otherwise warns that the connection is still in use. A failed open
        // is not reported.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE QUARVO_T_CREATE (A INTEGER)"));
            query.exec(QStringLiteral("DROP TABLE QUARVO_T_CREATE"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Worked out once, on the first call; later changes to the environment variables or the state file
// have no effect in this process.
const TestSystem& SystemUnderTest()
{
    static const TestSystem system = [] {
        const QString server = qEnvironmentVariable("QUARVO_TEST_SERVER");
        if (server.isEmpty()) {
            // Static, because QTemporaryDir deletes its folder when destroyed; a plain local would
            // take the database away as soon as the lambda returns.
            static QTemporaryDir dir;
            CreateSQLiteFile(dir.filePath(QStringLiteral("systems.db")));
            return TestSystem{QStringLiteral("sqlite"), QStringLiteral("DriverID=SQLite;Database=") +
                                                            dir.filePath(QStringLiteral("systems.db"))};
        }
        const QString state = qEnvironmentVariable("QUARVO_TEST_SERVER_STATE");
        // The embedded Firebird engine reads its lock folder from the
        // environment before the first connection.
        QFile file(state);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QByteArray& raw : file.readAll().split('\n'))
                if (raw.startsWith("ENV_")) {
                    // For "ENV_ABC=/tmp/x" the equals sign is at 7: the name is the 3 characters
                    // from 4, "ABC", and the value starts at 8. Trimming removes a carriage return
                    // left at the line's end.
                    const qsizetype eq = raw.indexOf('=');
                    qputenv(raw.mid(4, eq - 4).constData(), raw.mid(eq + 1).trimmed());
                }
        // A state file without a CONNECTION line gives an empty connection string, which
        // ServerEnvironment::SetUp takes as a server that did not start.
        return TestSystem{server, StateValue(state, QStringLiteral("CONNECTION"))};
    }();
    return system;
}

// Tries one connection before the tests run. An empty reason stands for success, so each way of
// failing must put a text into it.
void ServerEnvironment::SetUp()
{
    const TestSystem& system = SystemUnderTest();
    QString reason;
    if (system.ConnectionString.isEmpty()) {
        reason = QStringLiteral("no test server state (its start script did not run or could not start it)");
    } else {
        // Lives only as long as this block, so the probe's registrations are scoped apart from
        // those of the tests.
        ScopedClassRegistry registry;
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        try {
            auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Probe"));
            db->YDO_OpenConnection(system.ConnectionString, QString(), false);
        } catch (const EQuarvoError& e) {
            reason = e.Message();
        }
    }
    if (reason.isEmpty()) return;
    // Only the exact value "true" counts. FAIL returns from the function, so the skip line below
    // is not printed as well.
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        FAIL() << "FAILED: " << system.Name.toStdString()
               << " test server not reachable: " << reason.toStdString();
    // Printed before GTEST_SKIP, because that macro returns from the function.
    std::printf("SKIPPED: %s test server not reachable: %s\n", qPrintable(system.Name), qPrintable(reason));
    GTEST_SKIP();
}

}  // namespace DatabaseTest
