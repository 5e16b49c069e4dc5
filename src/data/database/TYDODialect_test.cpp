// The dialect texts of every system, SQL Server and Oracle included, which
// no test here can run against a server: golden strings.
#include "data/database/TYDODialect.h"

#include <gtest/gtest.h>

namespace {

struct DialectCase {
    TYDO_ProviderType Provider;
    const char* Date;
    const char* DateTime;
    const char* Savepoint;
    const char* RollbackTo;
    const char* Release;
    bool DriverAvailable;
    bool ReadOnly;
    bool TransactionalDDL;
    bool Savepoints;
};

const DialectCase Cases[] = {
    {ProviderType_MSAccess, "{d '2024-01-05'}", "{ts '2024-01-05 10:20:30.045'}", "SAVEPOINT P",
     "ROLLBACK TO SAVEPOINT P", "RELEASE SAVEPOINT P", true, true, false, false},
    {ProviderType_MSSQLServer, "{d '2024-01-05'}", "{ts '2024-01-05 10:20:30.045'}", "SAVE TRANSACTION P",
     "ROLLBACK TRANSACTION P", "", false, false, true, true},
    {ProviderType_Oracle, "DATE '2024-01-05'", "TIMESTAMP '2024-01-05 10:20:30.045'", "SAVEPOINT P",
     "ROLLBACK TO SAVEPOINT P", "", false, false, false, true},
    {ProviderType_PostGre, "'2024-01-05'", "'2024-01-05 10:20:30.045'", "SAVEPOINT P",
     "ROLLBACK TO SAVEPOINT P", "RELEASE SAVEPOINT P", true, false, true, true},
    {ProviderType_MySQL, "'2024-01-05'", "'2024-01-05 10:20:30.045'", "SAVEPOINT P",
     "ROLLBACK TO SAVEPOINT P", "RELEASE SAVEPOINT P", true, false, false, true},
    {ProviderType_SQLite, "'2024-01-05'", "'2024-01-05 10:20:30.045'", "SAVEPOINT P",
     "ROLLBACK TO SAVEPOINT P", "RELEASE SAVEPOINT P", true, false, true, true},
    {ProviderType_Firebird, "'2024-01-05'", "'2024-01-05 10:20:30.045'", "SAVEPOINT P",
     "ROLLBACK TO SAVEPOINT P", "RELEASE SAVEPOINT P", true, false, true, true},
};

TEST(TYDODialect, GoldenTextsOfEverySystem)
{
    const QDate date(2024, 1, 5);
    const QDateTime dateTime(date, QTime(10, 20, 30, 45));
    for (const DialectCase& c : Cases) {
        const TYDODialect& d = YDO_Dialect(c.Provider);
        SCOPED_TRACE(int(c.Provider));
        EXPECT_EQ(d.Provider(), c.Provider);
        EXPECT_EQ(d.DateLiteral(date), QLatin1String(c.Date));
        EXPECT_EQ(d.DateTimeLiteral(dateTime), QLatin1String(c.DateTime));
        EXPECT_EQ(d.SavepointSQL(QStringLiteral("P")), QLatin1String(c.Savepoint));
        EXPECT_EQ(d.RollbackToSavepointSQL(QStringLiteral("P")), QLatin1String(c.RollbackTo));
        EXPECT_EQ(d.ReleaseSavepointSQL(QStringLiteral("P")), QLatin1String(c.Release));
        EXPECT_EQ(d.DriverAvailable(), c.DriverAvailable);
        EXPECT_EQ(d.ReadOnly(), c.ReadOnly);
        EXPECT_EQ(d.TransactionalDDL(), c.TransactionalDDL);
        EXPECT_EQ(d.HasSavepoints(), c.Savepoints);
        EXPECT_EQ(d.StringLiteral(QStringLiteral("O'Brien \\'")), QStringLiteral("'O''Brien \\'''"));
        EXPECT_EQ(d.SingleJoker(), QStringLiteral("_"));
        EXPECT_EQ(d.MultiJoker(), QStringLiteral("%"));
    }
}

TEST(TYDODialect, OnlyMySQLSessionsNeedStatements)
{
    for (const DialectCase& c : Cases) {
        const QStringList statements = YDO_Dialect(c.Provider).SessionStatements();
        if (c.Provider == ProviderType_MySQL)
            EXPECT_EQ(statements,
                      QStringList{QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', "
                                                 "NULLIF(@@SESSION.sql_mode, ''), 'NO_BACKSLASH_ESCAPES')")});
        else
            EXPECT_TRUE(statements.isEmpty()) << int(c.Provider);
    }
}

TEST(TYDODialect, UnknownSystemOpensNothing)
{
    EXPECT_FALSE(YDO_Dialect(ProviderType_Unknown).DriverAvailable());
    EXPECT_FALSE(YDO_Dialect(TYDO_ProviderType(200)).DriverAvailable());
}

// A name the system reserves is quoted in the system's quotes and in the case
// the system gives its unquoted names (so that both name the same column);
// any other name is written as it is.
TEST(TYDODialect, ReservedNamesAreQuotedByTheirSystemOnly)
{
    const struct {
        TYDO_ProviderType Provider;
        const char* Member;  // MEMBER: reserved by MySQL 8 only
        const char* Select;  // select: reserved everywhere
        const char* Action;  // ACTION: an SQLite keyword
    } cases[] = {
        {ProviderType_Unknown, "MEMBER", "\"SELECT\"", "ACTION"},
        {ProviderType_MSAccess, "MEMBER", "[select]", "ACTION"},
        {ProviderType_MSSQLServer, "MEMBER", "[select]", "ACTION"},
        {ProviderType_Oracle, "MEMBER", "\"SELECT\"", "ACTION"},
        {ProviderType_PostGre, "MEMBER", "\"select\"", "ACTION"},
        {ProviderType_MySQL, "`MEMBER`", "`select`", "ACTION"},
        {ProviderType_SQLite, "MEMBER", "\"SELECT\"", "\"ACTION\""},
        {ProviderType_Firebird, "MEMBER", "\"SELECT\"", "ACTION"},
    };
    for (const auto& c : cases) {
        const TYDODialect& d = YDO_Dialect(c.Provider);
        const std::string system = YDO_ProviderTypeName(c.Provider).toStdString();
        EXPECT_EQ(d.Identifier(QStringLiteral("MEMBER")), QLatin1String(c.Member)) << system;
        EXPECT_EQ(d.Identifier(QStringLiteral("select")), QLatin1String(c.Select)) << system;
        EXPECT_EQ(d.Identifier(QStringLiteral("ACTION")), QLatin1String(c.Action)) << system;
        // STATUS and the program's key fields are reserved nowhere.
        EXPECT_EQ(d.IdentifierList({QStringLiteral("LOCID"), QStringLiteral("STATUS")}),
                  QStringLiteral("LOCID, STATUS"))
            << system;
    }
}

}  // namespace
