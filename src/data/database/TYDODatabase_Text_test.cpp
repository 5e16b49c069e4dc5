// Table names, literals and wildcards: the connection's text helpers need
// only the settings' connection string, not an open connection.
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "data/database/DatabaseTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TYDODatabaseText : public DatabaseTest::DatabaseTestBase {};

// The DriverID in the string decides the dialect, so a test picks the name limits, literal forms
// and wildcards it compares by this text alone.
std::unique_ptr<TYDOBASDatabase> DatabaseOf(const QString& ConnectionString)
{
    auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("TextTest"));
    db->Settings()->SetConnectionString(ConnectionString);
    return db;
}

// Turns the outcome of a call into a number that EXPECT_EQ can compare: 0 when the call returns,
// otherwise the code of the internal error. Another kind of exception passes through and fails the
// test, so a conversion error cannot be mistaken for a refused name.
int InternalCode(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const EYdoInternalError& e) {
        return e.Code();
    }
    return 0;
}

TEST_F(TYDODatabaseText, PrefixedAndSchemaNames)
{
    auto db = DatabaseOf(QStringLiteral("DriverID=PG;Server=localhost;Database=geo"));
    EXPECT_EQ(db->YDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), QStringLiteral("QUARVO_LOC_LOCREG"));
    // Without a schema the owner is empty and has no dot either, so the schema form below equals
    // the plain prefixed name.
    EXPECT_EQ(db->GetDBOwner(), QString());
    EXPECT_EQ(db->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")),
              QStringLiteral("QUARVO_LOC_LOCREG"));
    // GetDBOwner reads the schema from the settings at each call, so a change after the object was
    // made shows in the next name.
    db->Settings()->SetSchema(QStringLiteral("GEO"));
    EXPECT_EQ(db->GetDBOwner(), QStringLiteral("GEO."));
    EXPECT_EQ(db->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")),
              QStringLiteral("GEO.QUARVO_LOC_LOCREG"));
    // The plain prefix never carries the owner.
    EXPECT_EQ(db->YDO_GetPrefixTabName(QStringLiteral("SYS_RIGHTS")), QStringLiteral("QUARVO_SYS_RIGHTS"));
}

// The bare name has to be checked before the prefix is added: "", "1ABC", "_" and "$X" would all
// pass as "QUARVO_", "QUARVO_1ABC", "QUARVO__" and "QUARVO_$X", because the prefix supplies the
// leading letter and the required letter or digit.
TEST_F(TYDODatabaseText, IdentifiersThatCouldChangeTheStatementRaise16)
{
    auto db = DatabaseOf(QStringLiteral("DriverID=PG;Server=localhost;Database=geo"));
    // "%" and "_" are wildcards, "%IMD..." names in-memory dictionaries,
    // never tables; no system takes them unquoted.
    for (const char* name : {"x;DROP", "", "A B", "T1--", "a.b", "O'B", "1ABC", "%IMDLFIN", "%", "_", "__",
                             "$X", "A\u00e4", "A\"B"})
        EXPECT_EQ(InternalCode([&] { db->YDO_GetPrefixTabName(QString::fromUtf8(name)); }),
                  YDO_IE_InvalidIdentifier)
            << name;
    // PostgreSQL takes a leading underscore, and "$" is allowed after the first character; "$X"
    // above fails only because the sign comes first.
    EXPECT_EQ(InternalCode([&] { db->YDO_GetPrefixTabName(QStringLiteral("_A$1")); }), 0);
    EXPECT_EQ(InternalCode([&] { db->YDO_GetPrefixTabName(QString(100000, QLatin1Char('A'))); }),
              YDO_IE_InvalidIdentifier);
    // The table name is valid here, so the error can only come from the owner, which GetDBOwner
    // checks before it adds the dot.
    db->Settings()->SetSchema(QStringLiteral("GEO;DROP TABLE X"));
    EXPECT_EQ(InternalCode([&] { db->YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")); }),
              YDO_IE_InvalidIdentifier);
    // The call is known to raise from the check above; this block looks only at the message and
    // would pass silently if nothing were thrown.
    try {
        db->YDO_GetPrefixTabName(QString(100000, QLatin1Char('A')));
    } catch (const EYdoInternalError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Internal Error: IYDO16 ")))
            << e.Message().toStdString();
        // The name is cut to 64 characters plus "... (100000 characters)", which makes 89 with the
        // quotes. The limit of 200 leaves room for the fixed text around it.
        EXPECT_LT(e.Message().size(), 200) << "the message shows the start of a long name";
    }
}

TEST_F(TYDODatabaseText, IdentifiersWithinEachSystemsRules)
{
    // The longest table name each system takes ("QUARVO_" counts), and
    // whether a name may begin with "_".
    const struct {
        const char* Connection;
        int Longest;
        bool Underscore;
    } cases[] = {
        {"DriverID=PG;Server=localhost;Database=geo", 63, true},
        {"DriverID=MySQL;Server=localhost;Database=geo", 64, true},
        {"DriverID=FB;Database=/tmp/geo.fdb", 31, false},
        {"DriverID=SQLite;Database=/tmp/geo.db", 128, true},
        {"DriverID=Ora;Database=geo", 30, false},
        {"DriverID=MSAcc;Database=/tmp/geo.mdb", 64, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Connection);
        auto db = DatabaseOf(QLatin1String(c.Connection));
        // 7 is the length of "QUARVO_". For PostgreSQL this gives 56 letters and a full name of
        // exactly 63. One letter more still passes the check of the bare name (57) and fails only
        // in the second check, on the prefixed name (64).
        const QString longest = QString(c.Longest - 7, QLatin1Char('T'));
        EXPECT_EQ(InternalCode([&] { db->YDO_GetPrefixTabName(longest); }), 0);
        EXPECT_EQ(InternalCode([&] { db->YDO_GetPrefixTabName(longest + QLatin1Char('T')); }),
                  YDO_IE_InvalidIdentifier);
        // Asks the dialect's rule directly, with no prefix involved; Firebird and Oracle are the
        // ones here that want a letter first.
        EXPECT_EQ(InternalCode([&] { YDO_CheckIdentifier(QStringLiteral("_A"), db->Dialect()); }),
                  c.Underscore ? 0 : int(YDO_IE_InvalidIdentifier));
        EXPECT_EQ(InternalCode([&] { YDO_CheckIdentifier(QStringLiteral("A$_9"), db->Dialect()); }), 0);
    }
}

// One value, one field type, the expected literal per system (empty: raises
// the foundation's conversion error).
struct LiteralCase {
    const char* Value;
    TQuarvoFieldType Type;
    // The expected literals stand in the order of SystemStrings, not in that of the provider type;
    // the test pairs them by index.
    const char* PostgreSQL;
    const char* MySQL;
    const char* SQLite;
    const char* Firebird;
    const char* SQLServer;
    const char* Oracle;
    const char* Access;
};

// Numbers keep their own spelling: " 42 " is trimmed, "1,5" gets a point, and "-3.25e2" is not
// rewritten as -325. In texts only the single quote is doubled and a backslash stays as it is,
// also for MySQL, whose dialect switches backslash escapes off for the session. The time stamp's
// last part, ":045", is milliseconds and becomes ".045". "31.02.2024" has the right form but names
// no day, so it raises like "yesterday".
const LiteralCase LiteralCases[] = {
    {"1,5", quarft_Double, "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5"},
    {" 42 ", quarft_Int, "42", "42", "42", "42", "42", "42", "42"},
    {"-3.25e2", quarft_Double, "-3.25e2", "-3.25e2", "-3.25e2", "-3.25e2", "-3.25e2", "-3.25e2", "-3.25e2"},
    {"abc", quarft_Double, "", "", "", "", "", "", ""},
    {"1 OR 1=1", quarft_Int, "", "", "", "", "", "", ""},
    {"", quarft_Int, "", "", "", "", "", "", ""},
    {"O'Brien", quarft_Text, "'O''Brien'", "'O''Brien'", "'O''Brien'", "'O''Brien'", "'O''Brien'",
     "'O''Brien'", "'O''Brien'"},
    {"\\' OR 1=1 -- ", quarft_Memo, "'\\'' OR 1=1 -- '", "'\\'' OR 1=1 -- '", "'\\'' OR 1=1 -- '",
     "'\\'' OR 1=1 -- '", "'\\'' OR 1=1 -- '", "'\\'' OR 1=1 -- '", "'\\'' OR 1=1 -- '"},
    {"05.01.2024", quarft_Date, "'2024-01-05'", "'2024-01-05'", "'2024-01-05'", "'2024-01-05'",
     "{d '2024-01-05'}", "DATE '2024-01-05'", "{d '2024-01-05'}"},
    {"05.01.2024 10:20:30:045", quarft_TimeStamp, "'2024-01-05 10:20:30.045'", "'2024-01-05 10:20:30.045'",
     "'2024-01-05 10:20:30.045'", "'2024-01-05 10:20:30.045'", "{ts '2024-01-05 10:20:30.045'}",
     "TIMESTAMP '2024-01-05 10:20:30.045'", "{ts '2024-01-05 10:20:30.045'}"},
    {"31.02.2024", quarft_Date, "", "", "", "", "", "", ""},
    {"yesterday", quarft_TimeStamp, "", "", "", "", "", "", ""},
};

// A further system needs an entry here, a field in LiteralCase with a value in each row, a place
// in expected[] and a higher loop bound in the test below. SQL Server and Oracle can be covered
// although their dialects report no available driver, since formatting opens no connection.
const char* const SystemStrings[] = {
    "DriverID=PG;Server=localhost;Database=geo",
    "DriverID=MySQL;Server=localhost;Database=geo",
    "DriverID=SQLite;Database=geo.db",
    "DriverID=FB;Database=geo.fdb",
    "DriverID=MSSQL;Server=localhost;Database=geo",
    "DriverID=Ora;Database=geo",
    "DriverID=MSAcc;Database=geo.mdb",
};

TEST_F(TYDODatabaseText, FormatSQLParameterPerSystem)
{
    for (int s = 0; s < 7; ++s) {
        auto db = DatabaseOf(QLatin1String(SystemStrings[s]));
        for (const LiteralCase& c : LiteralCases) {
            const char* expected[] = {c.PostgreSQL, c.MySQL,  c.SQLite, c.Firebird,
                                      c.SQLServer,  c.Oracle, c.Access};
            SCOPED_TRACE(std::string(SystemStrings[s]) + " / " + c.Value);
            QString literal;
            // An empty string is free to mean "raises", because even an empty text would give two
            // quotes. The continue is needed: the plain call below would throw again, outside
            // EXPECT_THROW, and end the whole test.
            if (*expected[s] == 0) {
                EXPECT_THROW(db->YDO_FormatSQLParameter(QString::fromUtf8(c.Value), c.Type, literal),
                             EConvertError);
                continue;
            }
            db->YDO_FormatSQLParameter(QString::fromUtf8(c.Value), c.Type, literal);
            EXPECT_EQ(literal, QString::fromUtf8(expected[s]));
        }
    }
}

TEST_F(TYDODatabaseText, PortalParameterQuotesEveryTextInItsSQLForm)
{
    auto db = DatabaseOf(QStringLiteral("DriverID=MySQL;Server=localhost;Database=geo"));
    // Numbers and dates display their SQL form, so "1,5" is shown as "1.5". A text is shown as it
    // came in, and only its SQL form has quotes around it and inner ones doubled.
    struct {
        const char* Value;
        TQuarvoFieldType Type;
        const char* SQL;
        const char* Display;
    } cases[] = {
        {"1,5", quarft_Double, "1.5", "1.5"},
        {"05.01.2024", quarft_Date, "'2024-01-05'", "'2024-01-05'"},
        {"O'Brien", quarft_Text, "'O''Brien'", "O'Brien"},
        // The unknown type was pasted unquoted: a web request chose the SQL.
        {"1 OR 1=1", quarft_Unknown, "'1 OR 1=1'", "1 OR 1=1"},
    };
    for (const auto& c : cases) {
        QString sql, display;
        db->YDO_FormatPortalParameter(QLatin1String(c.Value), c.Type, sql, display);
        EXPECT_EQ(sql, QLatin1String(c.SQL)) << c.Value;
        EXPECT_EQ(display, QLatin1String(c.Display)) << c.Value;
    }
    QString sql, display;
    // A typed value that cannot be read raises; it does not fall back to a quoted text as the
    // unknown type does.
    EXPECT_THROW(db->YDO_FormatPortalParameter(QStringLiteral("abc"), quarft_Int, sql, display),
                 EConvertError);
}

TEST_F(TYDODatabaseText, Wildcards)
{
    auto db = DatabaseOf(QStringLiteral("DriverID=SQLite;Database=geo.db"));
    EXPECT_EQ(db->GetSingleJoker(), QStringLiteral("_"));
    EXPECT_EQ(db->GetMultiJoker(), QStringLiteral("%"));
    EXPECT_EQ(db->YDO_SingleJoker(3), QStringLiteral("___"));
    // A count of zero or less gives an empty text, not an error.
    EXPECT_EQ(db->YDO_SingleJoker(0), QString());
    // The check looks for the bare character, so an underscore that is simply part of a name
    // counts as a wildcard too.
    EXPECT_TRUE(db->YDO_StringContainsWildCard(QStringLiteral("B_1")));
    EXPECT_TRUE(db->YDO_StringContainsWildCard(QStringLiteral("B%")));
    // "*" and "?" are ordinary characters in this dialect.
    EXPECT_FALSE(db->YDO_StringContainsWildCard(QStringLiteral("B*?")));
}

}  // namespace

namespace {

TEST_F(TYDODatabaseText, ALiteralOfATextWithANulOrALoneSurrogateRaises5109)
{
    auto db = DatabaseOf(QStringLiteral("DriverID=SQLite;Database=/tmp/geo.db"));
    // Positions count UTF-16 units from 0, while the error message counts from 1. The emoji is a
    // proper pair and passes. In D83D D83D DE00 the first unit is followed by another high
    // surrogate, so position 0 is reported although the last two form a pair. The text with the
    // NUL is built from pieces and keeps its full length, so the scan finds the NUL at 1.
    const struct {
        QString Text;
        qsizetype Position;  // -1: a whole text
    } cases[] = {
        {QStringLiteral("M\u00fcller \U0001F600 \u00b4\u2019"), -1},
        {QString(QChar(0xD800)), 0},
        {QStringLiteral("ab") + QChar(0xDC00) + QStringLiteral("c"), 2},
        {QStringLiteral("ab") + QChar(0xD83D), 2},
        {QChar(0xD83D) + QString(QChar(0xD83D)) + QChar(0xDE00), 0},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("' OR 1=1"), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(YDO_InvalidTextPosition(c.Text), c.Position);
        // These types all end in the default branch, where the text itself becomes the literal;
        // the check runs before the type is looked at.
        for (const TQuarvoFieldType type : {quarft_Text, quarft_Memo, quarft_Unknown}) {
            // A marker value: the check throws before the output is assigned, so the caller's
            // variable must still hold it afterwards.
            QString literal = QStringLiteral("unchanged");
            try {
                db->YDO_FormatSQLParameter(c.Text, type, literal);
                // Reached only when nothing was thrown. With the opposite check in the handler,
                // either outcome is compared with the expected position.
                EXPECT_EQ(c.Position, -1);
                // The acute accent and the typographic apostrophe in the whole text are not the
                // SQL quote, so nothing is doubled.
                EXPECT_EQ(literal, QLatin1Char('\'') + c.Text + QLatin1Char('\''));
            } catch (const EQuarvoError& e) {
                EXPECT_NE(c.Position, -1);
                EXPECT_EQ(e.GDError(), 5109);
                EXPECT_TRUE(e.Message().contains(QStringLiteral("the value"))) << e.Message().toStdString();
                EXPECT_EQ(literal, QStringLiteral("unchanged"));
            }
            QString sql, shown;
            // The lambda turns "returned" or "threw" into a bool, so one comparison covers valid
            // and refused texts; the portal form must accept exactly the same ones.
            EXPECT_EQ(c.Position < 0, [&] {
                try {
                    db->YDO_FormatPortalParameter(c.Text, type, sql, shown);
                    return true;
                } catch (const EQuarvoError&) {
                    return false;
                }
            }());
        }
    }
}

}  // namespace
