// The dialect texts of every system, SQL Server and Oracle included, which
// no test here can run against a server: golden strings.
#include "data/database/TYDODialect.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// One row of expected answers per system: the literals for one fixed date and time, the three
// savepoint statements for a savepoint named P, and four yes/no properties.
struct DialectCase {
    TYDO_ProviderType Provider;
    const char* Date;
    const char* DateTime;
    const char* Savepoint;
    const char* RollbackTo;
    // Empty where the system has no release statement; an empty QString from the dialect compares
    // equal to it.
    const char* Release;
    bool DriverAvailable;
    bool ReadOnly;
    bool TransactionalDDL;
    // Independent of the three texts above: the MS Access row expects false here and still lists
    // the standard statements, so a caller has to ask HasSavepoints before using them.
    bool Savepoints;
};

// Rows are filled by position, and the four flags at the end follow the order DriverAvailable,
// ReadOnly, TransactionalDDL, Savepoints; two of them swapped would still compile.
// ProviderType_Unknown has no row, so the loops over this table do not reach it.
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
    // The 45 milliseconds must come out as ".045": a literal without the zero padding would read
    // as 450 milliseconds.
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
        // The text holds two quotes and one backslash. Each quote is doubled and the backslash
        // stays single, so the result ends in a backslash and three quotes: two for the doubled
        // quote, one that closes the literal.
        EXPECT_EQ(d.StringLiteral(QStringLiteral("O'Brien \\'")), QStringLiteral("'O''Brien \\'''"));
        EXPECT_EQ(d.SingleJoker(), QStringLiteral("_"));
        EXPECT_EQ(d.MultiJoker(), QStringLiteral("%"));
    }
}

TEST(TYDODialect, OnlyMySQLSessionsNeedStatements)
{
    for (const DialectCase& c : Cases) {
        const QStringList statements = YDO_Dialect(c.Provider).SessionStatements();
        // CONCAT_WS skips NULL arguments, which is why NULLIF turns an empty mode into NULL: an
        // empty mode becomes just NO_BACKSLASH_ESCAPES without a leading comma, and a filled one
        // keeps its modes with this one appended.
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
    // 200 is no enumerator, yet YDO_Dialect returns a reference and so must still answer with a
    // dialect.
    EXPECT_FALSE(YDO_Dialect(TYDO_ProviderType(200)).DriverAvailable());
}

// A name the system reserves is quoted in the system's quotes and in the case
// the system gives its unquoted names (so that both name the same column);
// any other name is written as it is.
TEST(TYDODialect, ReservedNamesAreQuotedByTheirSystemOnly)
{
    // "select" is passed in lower case, so the rows show what quoting does to the case: Oracle,
    // SQLite, Firebird and the unknown system raise it to upper case, while the bracket and
    // backtick forms keep it as written.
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

// The range beside a LIKE must keep every row the LIKE alone finds: checked
// by SQLite itself over texts that differ in case, in the character after
// the prefix and in non-ASCII characters.
TEST(TYDODialect, LikePrefixRangesKeepEveryMatchOfSQLite)
{
    const TYDODialect& sqlite = YDO_Dialect(ProviderType_SQLite);
    using TRanges = QList<std::pair<QString, QString>>;
    // "!_" is a literal underscore, so the beginning runs up to the "%" and is Bn0_1. Its two
    // letters give 2 * 2 = 4 case forms, and each upper bound raises the last character, 1 to 2.
    // The list is compared in order, with the first letter changing fastest.
    const TRanges escaped = sqlite.LikePrefixRanges(QStringLiteral("Bn0!_1%"), QLatin1Char('!'));
    EXPECT_EQ(escaped, (TRanges{{QStringLiteral("BN0_1"), QStringLiteral("BN0_2")},
                                {QStringLiteral("bN0_1"), QStringLiteral("bN0_2")},
                                {QStringLiteral("Bn0_1"), QStringLiteral("Bn0_2")},
                                {QStringLiteral("bn0_1"), QStringLiteral("bn0_2")}}));
    // Six letters at most: the beginning is cut before the seventh.
    const TRanges cut = sqlite.LikePrefixRanges(QStringLiteral("ABCDEFGH%"), QLatin1Char('!'));
    // Six letters in two cases each give 2^6 = 64 ranges. G and H are left to the LIKE itself, so
    // the ranges are wider than the pattern but lose no match.
    EXPECT_EQ(cut.size(), 64);
    EXPECT_EQ(cut.value(0), (std::pair{QStringLiteral("ABCDEF"), QStringLiteral("ABCDEG")}));
    // No range can be built from a leading wildcard, from an empty pattern or from an escape
    // character with nothing after it.
    for (const char* none : {"%AB", "_AB", "", "AB!"})
        EXPECT_TRUE(sqlite.LikePrefixRanges(QString::fromLatin1(none), QLatin1Char('!')).isEmpty()) << none;
    for (const TYDO_ProviderType other : {ProviderType_PostGre, ProviderType_MySQL, ProviderType_Firebird})
        EXPECT_TRUE(YDO_Dialect(other).LikePrefixRanges(QStringLiteral("AB%"), QLatin1Char('!')).isEmpty());

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("likerange"));
    {
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Without a COLLATE clause the column compares by bytes, which the ranges rely on. SQLite
        // does not enforce the length 16, so the 18-character texts are stored whole.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (INVID VARCHAR(16))")));
        // The texts sit close to the range bounds: "~" and an e with acute sort high after the
        // prefix, BN0001000002 is itself an upper bound, and BN0A1x matches only while the
        // underscore is a wildcard.
        const QStringList texts{QStringLiteral("BN0001000001GWM001"),
                                QStringLiteral("bn0001000001gwm001"),
                                QStringLiteral("Bn0001000001X"),
                                QStringLiteral("BN0001000002GWM001"),
                                QStringLiteral("BN000100000"),
                                QStringLiteral("BN0001000001~"),
                                QStringLiteral("BN0001000001\u00e9"),
                                QStringLiteral("BN0_1x"),
                                QStringLiteral("BN0A1x"),
                                QStringLiteral("bn0_1\u00c4"),
                                QStringLiteral("\u00c4BC"),
                                QStringLiteral("\u00e4bc"),
                                QStringLiteral("a~"),
                                QStringLiteral("A}"),
                                QStringLiteral("abcdefGHij"),
                                QStringLiteral("ABCDEFgx")};
        for (const QString& t : texts) {
            q.prepare(QStringLiteral("INSERT INTO T VALUES (:V)"));
            q.bindValue(QStringLiteral(":V"), t);
            ASSERT_TRUE(q.exec());
        }
        // Runs the LIKE alone when ARanges is empty, otherwise the LIKE together with the ranges.
        const auto matches = [&](const QString& APattern, const TRanges& ARanges) {
            QString sql = QStringLiteral("SELECT INVID FROM T WHERE INVID LIKE :P ESCAPE '!'");
            QStringList within;
            for (qsizetype r = 0; r < ARanges.size(); ++r)
                within << QStringLiteral("(INVID >= :L%1 AND INVID < :H%1)").arg(r);
            // The parentheses matter because AND binds tighter than OR: without them, rows of the
            // second and later ranges would be accepted without matching the LIKE.
            if (!within.isEmpty())
                sql += QStringLiteral(" AND (") + within.join(QStringLiteral(" OR ")) + ')';
            // The lists are compared element by element, so both queries need the same fixed
            // order.
            q.prepare(sql + QStringLiteral(" ORDER BY INVID"));
            q.bindValue(QStringLiteral(":P"), APattern);
            for (qsizetype r = 0; r < ARanges.size(); ++r) {
                q.bindValue(QStringLiteral(":L%1").arg(r), ARanges[r].first);
                q.bindValue(QStringLiteral(":H%1").arg(r), ARanges[r].second);
            }
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda
            // returns a list.
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            QStringList found;
            while (q.next())
                found << q.value(0).toString();
            return found;
        };
        for (const char* pattern : {"BN0001000001______", "bn0001000001%", "BN0001%", "Bn0!_1%", "BN0_1%",
                                    "\xc3\x84%", "A~%", "a}%", "ABCDEFGH%", "abcdefg%"}) {
            const QString p = QString::fromUtf8(pattern);
            SCOPED_TRACE(pattern);
            const QStringList all = matches(p, {});
            // Without this check, a pattern that finds nothing would pass by comparing two empty
            // lists.
            EXPECT_FALSE(all.isEmpty());
            // The ranges are joined by AND and can only remove rows, so equality means that no
            // match was lost.
            EXPECT_EQ(matches(p, sqlite.LikePrefixRanges(p, QLatin1Char('!'))), all);
        }
    }
    db.close();
    // The query ended with the block above; the handle must go as well before removeDatabase,
    // which expects the connection to be no longer in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("likerange"));
}
