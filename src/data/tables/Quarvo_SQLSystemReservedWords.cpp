/*
 * Tells, for each supported SQL system, which words it reserves and whether a given name is one of
 * them. The word lists are compile-time arrays, and one table indexed by the enum's value ties
 * each system to its list. A request for the words hands out a view of that array, while a
 * question about a name goes through sets of upper-cased words, built from the same arrays at the
 * first question and kept until the program ends. Both ways treat a system value outside the enum
 * as the standard system. The list of quoted field names stands apart and is searched directly.
 */
#include "data/tables/Quarvo_SQLSystemReservedWords.h"

#include "core/QuarvoAsciiText.h"

#include <QSet>
#include <QString>
#include <array>

namespace {

// clang-format off
// The words every SQL system reserves (the core of the standard): a system this program does not know.
constexpr QStringView kStandard[] = {
    u"ALL", u"AND", u"ANY", u"AS", u"ASC", u"AUTHORIZATION", u"BETWEEN", u"BOTH", u"BY", u"CASE", u"CAST",
    u"CHECK", u"COLLATE", u"COLUMN", u"CONSTRAINT", u"CREATE", u"CROSS", u"CURRENT_DATE", u"CURRENT_TIME",
    u"CURRENT_TIMESTAMP", u"CURRENT_USER", u"DEFAULT", u"DELETE", u"DESC", u"DISTINCT", u"DROP", u"ELSE",
    u"END", u"EXCEPT", u"EXISTS", u"FALSE", u"FETCH", u"FOR", u"FOREIGN", u"FROM", u"FULL", u"GRANT",
    u"GROUP", u"HAVING", u"IN", u"INNER", u"INSERT", u"INTERSECT", u"INTO", u"IS", u"JOIN", u"LEADING",
    u"LEFT", u"LIKE", u"NATURAL", u"NOT", u"NULL", u"ON", u"OR", u"ORDER", u"OUTER", u"PRIMARY",
    u"REFERENCES", u"RIGHT", u"SELECT", u"SESSION_USER", u"SET", u"SOME", u"SYSTEM_USER", u"TABLE", u"THEN",
    u"TO", u"TRAILING", u"TRUE", u"UNION", u"UNIQUE", u"UPDATE", u"USER", u"USING", u"VALUES", u"WHEN",
    u"WHERE", u"WITH",
};
// MS Access (its SQL engine's reserved words that can name a column only in brackets).
constexpr QStringView kMSAccess[] = {
    u"ADD", u"ALL", u"ALPHANUMERIC", u"ALTER", u"AND", u"ANY", u"AS", u"ASC", u"AUTOINCREMENT", u"AVG",
    u"BETWEEN", u"BINARY", u"BIT", u"BOOLEAN", u"BY", u"BYTE", u"CHAR", u"CHARACTER", u"COLUMN",
    u"CONSTRAINT", u"COUNT", u"COUNTER", u"CREATE", u"CURRENCY", u"DATABASE", u"DATE", u"DATETIME",
    u"DELETE", u"DESC", u"DESCRIPTION", u"DISALLOW", u"DISTINCT", u"DISTINCTROW", u"DOUBLE", u"DROP", u"EQV", u"EXISTS",
    u"FALSE", u"FIELD", u"FIELDS", u"FLOAT", u"FLOAT4", u"FLOAT8", u"FOREIGN", u"FORM", u"FROM", u"FULL", u"GENERAL", u"GROUP", u"GUID",
    u"HAVING", u"IEEEDOUBLE", u"IEEESINGLE", u"IGNORE", u"IMP", u"IN", u"INDEX", u"INNER", u"INSERT",
    u"INT", u"INTEGER", u"INTEGER1", u"INTEGER2", u"INTEGER4", u"INTO", u"IS", u"JOIN", u"KEY", u"LEFT",
    u"LEVEL", u"LIKE", u"LOGICAL", u"LOGICAL1", u"LONG", u"LONGBINARY", u"LONGTEXT", u"MAX", u"MEMO",
    u"MIN", u"MOD", u"MONEY", u"NAME", u"NOT", u"NOTE", u"NULL", u"NUMBER", u"NUMERIC", u"OLEOBJECT", u"ON", u"OPTION", u"OR",
    u"ORDER", u"OUTER", u"OWNERACCESS", u"PARAMETERS", u"PERCENT", u"PIVOT", u"PRIMARY", u"PROCEDURE",
    u"REAL", u"REFERENCES", u"RIGHT", u"SECTION", u"SELECT", u"SET", u"SHORT", u"SINGLE", u"SMALLINT", u"SOME",
    u"STDEV", u"STDEVP", u"STRING", u"SUM", u"TABLE", u"TABLEID", u"TEXT", u"TIME", u"TIMESTAMP", u"TOP",
    u"TRANSFORM", u"TRUE", u"TYPE", u"UNION", u"UNIQUE", u"UPDATE", u"USER", u"VALUE", u"VALUES", u"VAR", u"VARBINARY",
    u"VARCHAR", u"VARP", u"WHERE", u"WITH", u"XOR", u"YES", u"YESNO",
};
// SQL Server's reserved keywords.
constexpr QStringView kMSSQLServer[] = {
    u"ADD", u"ALL", u"ALTER", u"AND", u"ANY", u"AS", u"ASC", u"AUTHORIZATION", u"BACKUP", u"BEGIN",
    u"BETWEEN", u"BREAK", u"BROWSE", u"BULK", u"BY", u"CASCADE", u"CASE", u"CHECK", u"CHECKPOINT", u"CLOSE",
    u"CLUSTERED", u"COALESCE", u"COLLATE", u"COLUMN", u"COMMIT", u"COMPUTE", u"CONSTRAINT", u"CONTAINS",
    u"CONTAINSTABLE", u"CONTINUE", u"CONVERT", u"CREATE", u"CROSS", u"CURRENT", u"CURRENT_DATE",
    u"CURRENT_TIME", u"CURRENT_TIMESTAMP", u"CURRENT_USER", u"CURSOR", u"DATABASE", u"DBCC", u"DEALLOCATE",
    u"DECLARE", u"DEFAULT", u"DELETE", u"DENY", u"DESC", u"DISK", u"DISTINCT", u"DISTRIBUTED", u"DOUBLE",
    u"DROP", u"DUMP", u"ELSE", u"END", u"ERRLVL", u"ESCAPE", u"EXCEPT", u"EXEC", u"EXECUTE", u"EXISTS",
    u"EXIT", u"EXTERNAL", u"FETCH", u"FILE", u"FILLFACTOR", u"FOR", u"FOREIGN", u"FREETEXT",
    u"FREETEXTTABLE", u"FROM", u"FULL", u"FUNCTION", u"GOTO", u"GRANT", u"GROUP", u"HAVING", u"HOLDLOCK",
    u"IDENTITY", u"IDENTITY_INSERT", u"IDENTITYCOL", u"IF", u"IN", u"INDEX", u"INNER", u"INSERT",
    u"INTERSECT", u"INTO", u"IS", u"JOIN", u"KEY", u"KILL", u"LEFT", u"LIKE", u"LINENO", u"LOAD", u"MERGE",
    u"NATIONAL", u"NOCHECK", u"NONCLUSTERED", u"NOT", u"NULL", u"NULLIF", u"OF", u"OFF", u"OFFSETS", u"ON",
    u"OPEN", u"OPENDATASOURCE", u"OPENQUERY", u"OPENROWSET", u"OPENXML", u"OPTION", u"OR", u"ORDER",
    u"OUTER", u"OVER", u"PERCENT", u"PIVOT", u"PLAN", u"PRECISION", u"PRIMARY", u"PRINT", u"PROC",
    u"PROCEDURE", u"PUBLIC", u"RAISERROR", u"READ", u"READTEXT", u"RECONFIGURE", u"REFERENCES",
    u"REPLICATION", u"RESTORE", u"RESTRICT", u"RETURN", u"REVERT", u"REVOKE", u"RIGHT", u"ROLLBACK",
    u"ROWCOUNT", u"ROWGUIDCOL", u"RULE", u"SAVE", u"SCHEMA", u"SECURITYAUDIT", u"SELECT", u"SESSION_USER",
    u"SET", u"SETUSER", u"SHUTDOWN", u"SOME", u"STATISTICS", u"SYSTEM_USER", u"TABLE", u"TABLESAMPLE",
    u"TEXTSIZE", u"THEN", u"TO", u"TOP", u"TRAN", u"TRANSACTION", u"TRIGGER", u"TRUNCATE", u"TSEQUAL",
    u"UNION", u"UNIQUE", u"UNPIVOT", u"UPDATE", u"UPDATETEXT", u"USE", u"USER", u"VALUES", u"VARYING",
    u"VIEW", u"WAITFOR", u"WHEN", u"WHERE", u"WHILE", u"WITH", u"WITHIN", u"WRITETEXT",
};
// Oracle's reserved words (those it refuses as unquoted names).
constexpr QStringView kOracle[] = {
    u"ACCESS", u"ADD", u"ALL", u"ALTER", u"AND", u"ANY", u"AS", u"ASC", u"AUDIT", u"BETWEEN", u"BY",
    u"CHAR", u"CHECK", u"CLUSTER", u"COLUMN", u"COMMENT", u"COMPRESS", u"CONNECT", u"CREATE", u"CURRENT",
    u"DATE", u"DECIMAL", u"DEFAULT", u"DELETE", u"DESC", u"DISTINCT", u"DROP", u"ELSE", u"EXCLUSIVE",
    u"EXISTS", u"FILE", u"FLOAT", u"FOR", u"FROM", u"GRANT", u"GROUP", u"HAVING", u"IDENTIFIED",
    u"IMMEDIATE", u"IN", u"INCREMENT", u"INDEX", u"INITIAL", u"INSERT", u"INTEGER", u"INTERSECT", u"INTO",
    u"IS", u"LEVEL", u"LIKE", u"LOCK", u"LONG", u"MAXEXTENTS", u"MINUS", u"MLSLABEL", u"MODE", u"MODIFY",
    u"NOAUDIT", u"NOCOMPRESS", u"NOT", u"NOWAIT", u"NULL", u"NUMBER", u"OF", u"OFFLINE", u"ON", u"ONLINE",
    u"OPTION", u"OR", u"ORDER", u"PCTFREE", u"PRIOR", u"PRIVILEGES", u"PUBLIC", u"RAW", u"RENAME",
    u"RESOURCE", u"REVOKE", u"ROW", u"ROWID", u"ROWNUM", u"ROWS", u"SELECT", u"SESSION", u"SET", u"SHARE",
    u"SIZE", u"SMALLINT", u"START", u"SUCCESSFUL", u"SYNONYM", u"SYSDATE", u"TABLE", u"THEN", u"TO",
    u"TRIGGER", u"UID", u"UNION", u"UNIQUE", u"UPDATE", u"USER", u"VALIDATE", u"VALUES", u"VARCHAR",
    u"VARCHAR2", u"VIEW", u"WHENEVER", u"WHERE", u"WITH",
};
// PostgreSQL's reserved key words (those that cannot name a column unquoted).
constexpr QStringView kPostgreSQL[] = {
    u"ALL", u"ANALYSE", u"ANALYZE", u"AND", u"ANY", u"ARRAY", u"AS", u"ASC", u"ASYMMETRIC",
    u"AUTHORIZATION", u"BINARY", u"BOTH", u"CASE", u"CAST", u"CHECK", u"COLLATE", u"COLLATION", u"COLUMN",
    u"CONCURRENTLY", u"CONSTRAINT", u"CREATE", u"CROSS", u"CURRENT_CATALOG", u"CURRENT_DATE",
    u"CURRENT_ROLE", u"CURRENT_SCHEMA", u"CURRENT_TIME", u"CURRENT_TIMESTAMP", u"CURRENT_USER", u"DEFAULT",
    u"DEFERRABLE", u"DESC", u"DISTINCT", u"DO", u"ELSE", u"END", u"EXCEPT", u"FALSE", u"FETCH", u"FOR",
    u"FOREIGN", u"FREEZE", u"FROM", u"FULL", u"GRANT", u"GROUP", u"HAVING", u"ILIKE", u"IN", u"INITIALLY",
    u"INNER", u"INTERSECT", u"INTO", u"IS", u"ISNULL", u"JOIN", u"LATERAL", u"LEADING", u"LEFT", u"LIKE",
    u"LIMIT", u"LOCALTIME", u"LOCALTIMESTAMP", u"NATURAL", u"NOT", u"NOTNULL", u"NULL", u"OFFSET", u"ON",
    u"ONLY", u"OR", u"ORDER", u"OUTER", u"OVERLAPS", u"PLACING", u"PRIMARY", u"REFERENCES", u"RETURNING",
    u"RIGHT", u"SELECT", u"SESSION_USER", u"SIMILAR", u"SOME", u"SYMMETRIC", u"SYSTEM_USER", u"TABLE",
    u"TABLESAMPLE", u"THEN", u"TO", u"TRAILING", u"TRUE", u"UNION", u"UNIQUE", u"USER", u"USING",
    u"VARIADIC", u"VERBOSE", u"WHEN", u"WHERE", u"WINDOW", u"WITH",
};
// MySQL 8's reserved words, and MariaDB's RETURNING.
constexpr QStringView kMySQL[] = {
    u"ACCESSIBLE", u"ADD", u"ALL", u"ALTER", u"ANALYZE", u"AND", u"AS", u"ASC", u"ASENSITIVE", u"BEFORE",
    u"BETWEEN", u"BIGINT", u"BINARY", u"BLOB", u"BOTH", u"BY", u"CALL", u"CASCADE", u"CASE", u"CHANGE",
    u"CHAR", u"CHARACTER", u"CHECK", u"COLLATE", u"COLUMN", u"CONDITION", u"CONSTRAINT", u"CONTINUE",
    u"CONVERT", u"CREATE", u"CROSS", u"CUBE", u"CUME_DIST", u"CURRENT_DATE", u"CURRENT_TIME",
    u"CURRENT_TIMESTAMP", u"CURRENT_USER", u"CURSOR", u"DATABASE", u"DATABASES", u"DAY_HOUR",
    u"DAY_MICROSECOND", u"DAY_MINUTE", u"DAY_SECOND", u"DEC", u"DECIMAL", u"DECLARE", u"DEFAULT",
    u"DELAYED", u"DELETE", u"DENSE_RANK", u"DESC", u"DESCRIBE", u"DETERMINISTIC", u"DISTINCT",
    u"DISTINCTROW", u"DIV", u"DOUBLE", u"DROP", u"DUAL", u"EACH", u"ELSE", u"ELSEIF", u"EMPTY", u"ENCLOSED",
    u"ESCAPED", u"EXCEPT", u"EXISTS", u"EXIT", u"EXPLAIN", u"FALSE", u"FETCH", u"FIRST_VALUE", u"FLOAT",
    u"FLOAT4", u"FLOAT8", u"FOR", u"FORCE", u"FOREIGN", u"FROM", u"FULLTEXT", u"FUNCTION", u"GENERATED",
    u"GET", u"GRANT", u"GROUP", u"GROUPING", u"GROUPS", u"HAVING", u"HIGH_PRIORITY", u"HOUR_MICROSECOND",
    u"HOUR_MINUTE", u"HOUR_SECOND", u"IF", u"IGNORE", u"IN", u"INDEX", u"INFILE", u"INNER", u"INOUT",
    u"INSENSITIVE", u"INSERT", u"INT", u"INT1", u"INT2", u"INT3", u"INT4", u"INT8", u"INTEGER",
    u"INTERSECT", u"INTERVAL", u"INTO", u"IO_AFTER_GTIDS", u"IO_BEFORE_GTIDS", u"IS", u"ITERATE", u"JOIN",
    u"JSON_TABLE", u"KEY", u"KEYS", u"KILL", u"LAG", u"LAST_VALUE", u"LATERAL", u"LEAD", u"LEADING",
    u"LEAVE", u"LEFT", u"LIKE", u"LIMIT", u"LINEAR", u"LINES", u"LOAD", u"LOCALTIME", u"LOCALTIMESTAMP",
    u"LOCK", u"LONG", u"LONGBLOB", u"LONGTEXT", u"LOOP", u"LOW_PRIORITY", u"MASTER_BIND",
    u"MASTER_SSL_VERIFY_SERVER_CERT", u"MATCH", u"MAXVALUE", u"MEDIUMBLOB", u"MEDIUMINT", u"MEDIUMTEXT",
    u"MEMBER", u"MIDDLEINT", u"MINUTE_MICROSECOND", u"MINUTE_SECOND", u"MOD", u"MODIFIES", u"NATURAL",
    u"NOT", u"NO_WRITE_TO_BINLOG", u"NTH_VALUE", u"NTILE", u"NULL", u"NUMERIC", u"OF", u"ON", u"OPTIMIZE",
    u"OPTIMIZER_COSTS", u"OPTION", u"OPTIONALLY", u"OR", u"ORDER", u"OUT", u"OUTER", u"OUTFILE", u"OVER",
    u"PARTITION", u"PERCENT_RANK", u"PRECISION", u"PRIMARY", u"PROCEDURE", u"PURGE", u"RANGE", u"RANK",
    u"READ", u"READ_WRITE", u"READS", u"REAL", u"RECURSIVE", u"REFERENCES", u"REGEXP", u"RELEASE",
    u"RENAME", u"REPEAT", u"REPLACE", u"REQUIRE", u"RESIGNAL", u"RESTRICT", u"RETURN", u"RETURNING",
    u"REVOKE", u"RIGHT", u"RLIKE", u"ROW", u"ROW_NUMBER", u"ROWS", u"SCHEMA", u"SCHEMAS",
    u"SECOND_MICROSECOND", u"SELECT", u"SENSITIVE", u"SEPARATOR", u"SET", u"SHOW", u"SIGNAL", u"SMALLINT",
    u"SPATIAL", u"SPECIFIC", u"SQL", u"SQL_BIG_RESULT", u"SQL_CALC_FOUND_ROWS", u"SQL_SMALL_RESULT",
    u"SQLEXCEPTION", u"SQLSTATE", u"SQLWARNING", u"SSL", u"STARTING", u"STORED", u"STRAIGHT_JOIN",
    u"SYSTEM", u"TABLE", u"TERMINATED", u"THEN", u"TINYBLOB", u"TINYINT", u"TINYTEXT", u"TO", u"TRAILING",
    u"TRIGGER", u"TRUE", u"UNDO", u"UNION", u"UNIQUE", u"UNLOCK", u"UNSIGNED", u"UPDATE", u"USAGE", u"USE",
    u"USING", u"UTC_DATE", u"UTC_TIME", u"UTC_TIMESTAMP", u"VALUES", u"VARBINARY", u"VARCHAR",
    u"VARCHARACTER", u"VARYING", u"VIRTUAL", u"WHEN", u"WHERE", u"WHILE", u"WINDOW", u"WITH", u"WRITE",
    u"XOR", u"YEAR_MONTH", u"ZEROFILL",
};
// SQLite's keywords.
constexpr QStringView kSQLite[] = {
    u"ABORT", u"ACTION", u"ADD", u"AFTER", u"ALL", u"ALTER", u"ALWAYS", u"ANALYZE", u"AND", u"AS", u"ASC",
    u"ATTACH", u"AUTOINCREMENT", u"BEFORE", u"BEGIN", u"BETWEEN", u"BY", u"CASCADE", u"CASE", u"CAST",
    u"CHECK", u"COLLATE", u"COLUMN", u"COMMIT", u"CONFLICT", u"CONSTRAINT", u"CREATE", u"CROSS", u"CURRENT",
    u"CURRENT_DATE", u"CURRENT_TIME", u"CURRENT_TIMESTAMP", u"DATABASE", u"DEFAULT", u"DEFERRABLE",
    u"DEFERRED", u"DELETE", u"DESC", u"DETACH", u"DISTINCT", u"DO", u"DROP", u"EACH", u"ELSE", u"END",
    u"ESCAPE", u"EXCEPT", u"EXCLUDE", u"EXCLUSIVE", u"EXISTS", u"EXPLAIN", u"FAIL", u"FILTER", u"FIRST",
    u"FOLLOWING", u"FOR", u"FOREIGN", u"FROM", u"FULL", u"GENERATED", u"GLOB", u"GROUP", u"GROUPS",
    u"HAVING", u"IF", u"IGNORE", u"IMMEDIATE", u"IN", u"INDEX", u"INDEXED", u"INITIALLY", u"INNER",
    u"INSERT", u"INSTEAD", u"INTERSECT", u"INTO", u"IS", u"ISNULL", u"JOIN", u"KEY", u"LAST", u"LEFT",
    u"LIKE", u"LIMIT", u"MATCH", u"MATERIALIZED", u"NATURAL", u"NO", u"NOT", u"NOTHING", u"NOTNULL",
    u"NULL", u"NULLS", u"OF", u"OFFSET", u"ON", u"OR", u"ORDER", u"OTHERS", u"OUTER", u"OVER", u"PARTITION",
    u"PLAN", u"PRAGMA", u"PRECEDING", u"PRIMARY", u"QUERY", u"RAISE", u"RANGE", u"RECURSIVE", u"REFERENCES",
    u"REGEXP", u"REINDEX", u"RELEASE", u"RENAME", u"REPLACE", u"RESTRICT", u"RETURNING", u"RIGHT",
    u"ROLLBACK", u"ROW", u"ROWS", u"SAVEPOINT", u"SELECT", u"SET", u"TABLE", u"TEMP", u"TEMPORARY", u"THEN",
    u"TIES", u"TO", u"TRANSACTION", u"TRIGGER", u"UNBOUNDED", u"UNION", u"UNIQUE", u"UPDATE", u"USING",
    u"VACUUM", u"VALUES", u"VIEW", u"VIRTUAL", u"WHEN", u"WHERE", u"WINDOW", u"WITH", u"WITHOUT",
};
// Firebird 3's reserved words.
constexpr QStringView kFirebird[] = {
    u"ADD", u"ADMIN", u"ALL", u"ALTER", u"AND", u"ANY", u"AS", u"AT", u"AVG", u"BEGIN", u"BETWEEN",
    u"BIGINT", u"BIT_LENGTH", u"BLOB", u"BOTH", u"BY", u"CASE", u"CAST", u"CHAR", u"CHAR_LENGTH",
    u"CHARACTER", u"CHARACTER_LENGTH", u"CHECK", u"CLOSE", u"COLLATE", u"COLUMN", u"COMMIT", u"CONNECT",
    u"CONSTRAINT", u"CORR", u"COUNT", u"COVAR_POP", u"COVAR_SAMP", u"CREATE", u"CROSS", u"CURRENT",
    u"CURRENT_CONNECTION", u"CURRENT_DATE", u"CURRENT_ROLE", u"CURRENT_TIME", u"CURRENT_TIMESTAMP",
    u"CURRENT_TRANSACTION", u"CURRENT_USER", u"CURSOR", u"DATE", u"DAY", u"DEC", u"DECIMAL", u"DECLARE",
    u"DEFAULT", u"DELETE", u"DELETING", u"DETERMINISTIC", u"DISCONNECT", u"DISTINCT", u"DOUBLE", u"DROP",
    u"ELSE", u"END", u"ESCAPE", u"EXECUTE", u"EXISTS", u"EXTERNAL", u"EXTRACT", u"FALSE", u"FETCH",
    u"FILTER", u"FLOAT", u"FOR", u"FOREIGN", u"FROM", u"FULL", u"FUNCTION", u"GDSCODE", u"GLOBAL", u"GRANT",
    u"GROUP", u"HAVING", u"HOUR", u"IN", u"INDEX", u"INNER", u"INSENSITIVE", u"INSERT", u"INSERTING",
    u"INT", u"INTEGER", u"INTO", u"IS", u"JOIN", u"LEADING", u"LEFT", u"LIKE", u"LONG", u"LOWER", u"MAX",
    u"MERGE", u"MIN", u"MINUTE", u"MONTH", u"NATIONAL", u"NATURAL", u"NCHAR", u"NO", u"NOT", u"NULL",
    u"NUMERIC", u"OCTET_LENGTH", u"OF", u"OFFSET", u"ON", u"ONLY", u"OPEN", u"OR", u"ORDER", u"OUTER",
    u"OVER", u"PARAMETER", u"PLAN", u"POSITION", u"POST_EVENT", u"PRECISION", u"PRIMARY", u"PROCEDURE",
    u"REAL", u"RECORD_VERSION", u"RECREATE", u"RECURSIVE", u"REFERENCES", u"REGR_AVGX", u"REGR_AVGY",
    u"REGR_COUNT", u"REGR_INTERCEPT", u"REGR_R2", u"REGR_SLOPE", u"REGR_SXX", u"REGR_SXY", u"REGR_SYY",
    u"RELEASE", u"RETURNING_VALUES", u"RETURNS", u"REVOKE", u"RIGHT", u"ROLLBACK", u"ROW", u"ROW_COUNT",
    u"ROWS", u"SAVEPOINT", u"SCROLL", u"SECOND", u"SELECT", u"SENSITIVE", u"SET", u"SIMILAR", u"SMALLINT",
    u"SOME", u"SQLCODE", u"SQLSTATE", u"START", u"STDDEV_POP", u"STDDEV_SAMP", u"SUM", u"TABLE", u"THEN",
    u"TIME", u"TIMESTAMP", u"TO", u"TRAILING", u"TRIGGER", u"TRIM", u"TRUE", u"UNION", u"UNIQUE",
    u"UNKNOWN", u"UPDATE", u"UPDATING", u"UPPER", u"USER", u"USING", u"VALUE", u"VALUES", u"VAR_POP",
    u"VAR_SAMP", u"VARCHAR", u"VARIABLE", u"VARYING", u"VIEW", u"WHEN", u"WHERE", u"WHILE", u"WITH",
    u"YEAR",
};
// clang-format on

constexpr QStringView kQuotedFieldNames[] = {u"MEMBER"};

// The position in this table is the enum's value: entry 5 is kMySQL because qsqls_MySQL is 5. Only
// this order links a list to its system, so two swapped entries would still compile and give each
// system the other's words. More entries than QuarvoSQLSystemCount do not compile, but fewer do,
// and the rest become empty spans: with the count raised to 9 and no ninth list here, the new
// system would reserve nothing. The enum, the count and this table have to change together. Each
// span takes its length from its array, so adding a word needs no other change.
constexpr std::array<std::span<const QStringView>, QuarvoSQLSystemCount> kSystems = {
    std::span<const QStringView>(kStandard),    std::span<const QStringView>(kMSAccess),
    std::span<const QStringView>(kMSSQLServer), std::span<const QStringView>(kOracle),
    std::span<const QStringView>(kPostgreSQL),  std::span<const QStringView>(kMySQL),
    std::span<const QStringView>(kSQLite),      std::span<const QStringView>(kFirebird),
};

// Turns one list into a set for lookups. The stored order is lost and a word listed twice counts
// once, so whoever needs the words as they stand takes the span from kSystems. QSet compares
// strings by exact case, so a name must go through AsciiUpper before it is looked up in the
// result.
QSet<QString> UpperSet(std::span<const QStringView> Words)
{
    QSet<QString> set;
    // The list words are upper-cased too, although they are written in capitals: a word added as
    // Limit would otherwise be stored that way and never match the looked-up LIMIT.
    for (QStringView w : Words)
        set.insert(AsciiUpper(w));
    return set;
}

// Gives the lookup set of one system. System goes straight into the array index, so it must be 0
// to 7: callers pass the result of SystemIndex or a loop counter below QuarvoSQLSystemCount. The
// reference points into a static array, so no set is copied for a question.
const QSet<QString>& SystemSet(int System)
{
    // The first call, for whichever system, builds all eight sets. C++ runs the initialiser of a
    // local static once even when several threads arrive together, and the others wait for it.
    // Afterwards the sets are const and only read, so lookups need no lock. Being local to the
    // function, they are also ready for a call made while another source file's statics are being
    // initialised.
    static const std::array<QSet<QString>, QuarvoSQLSystemCount> sets = [] {
        std::array<QSet<QString>, QuarvoSQLSystemCount> s;
        // Set i is made from list i, which keeps the sets in the enum's order as well: with i = 6
        // the SQLite words go into s[6], where a question about qsqls_SQLite looks.
        for (int i = 0; i < QuarvoSQLSystemCount; ++i)
            s[size_t(i)] = UpperSet(kSystems[size_t(i)]);
        // The array has to be complete here, since sets is const and cannot be filled later.
        // Returning the local s builds it in place or moves it, without copying the words.
        return s;
    }();
    return sets[size_t(System)];
}

// Maps any value of the enum's type to an index from 0 to 7. Both tables by system rely on this,
// so a system value coming from a caller passes through here before it is used as an index.
int SystemIndex(TQuarvoSQLSystem System)
{
    // The enum is stored in a quint8, so it cannot be negative and only the upper bound needs a
    // test. qsqls_Firebird is 7, below 8, and stays 7; a value of 8 or 200 becomes 0, the standard
    // list, instead of an index past the end.
    return int(System) < QuarvoSQLSystemCount ? int(System) : int(qsqls_Standard);
}

}  // namespace

// Returns the words in their stored order and does not cause the sets to be built. The span owns
// nothing, but it points into constexpr arrays of static storage, so the caller may keep it for as
// long as the program runs.
std::span<const QStringView> QuarvoSQLSystemReservedWords(TQuarvoSQLSystem System)
{
    return kSystems[size_t(SystemIndex(System))];
}

// Looks at one system only: LIMIT gives true for qsqls_PostgreSQL and false for qsqls_Oracle,
// whose list does not have it. A value outside the enum is answered from the standard words, and
// the result does not show that this happened.
bool IsQuarvoSQLSystemReservedWord(TQuarvoSQLSystem System, QStringView Name)
{
    // SystemIndex has to come first, because SystemSet accepts only 0 to 7. AsciiUpper brings the
    // name to the form held in the sets, so limit is found as LIMIT. The whole name must match:
    // LIMITS is not found.
    return SystemSet(SystemIndex(System)).contains(AsciiUpper(Name));
}

// True when at least one of the eight lists, the standard one included, has the name; which one is
// not told. The quoted field names are no exception here: MEMBER gives true through the MySQL
// list, so a caller that accepts such names has to ask IsQuarvoQuotedFieldName as well.
bool IsQuarvoReservedInSomeSQLSystem(QStringView Name)
{
    // Converted once, before the loop, because the same upper-case text serves all eight sets.
    const QString upper = AsciiUpper(Name);
    // Stops at the first hit. For limit, sets 0 to 3 miss and set 4, PostgreSQL, hits, so sets 5
    // to 7 are not asked.
    for (int i = 0; i < QuarvoSQLSystemCount; ++i)
        if (SystemSet(i).contains(upper)) return true;
    // Reached after eight misses, as for an empty name, since no list holds an empty word.
    return false;
}

// A word added to this list does not become reserved by it, for the list is not linked to those of
// the systems. IsQuarvoSQLSystemReservedWord reports the word only if the system's own list has it
// too, as kMySQL has MEMBER. The span points to static storage and may be kept.
std::span<const QStringView> QuarvoQuotedFieldNames()
{
    return kQuotedFieldNames;
}

// Walks the short list itself and needs none of the sets. Member matches MEMBER, while MEMBERS and
// an empty name give false, because whole names are compared.
bool IsQuarvoQuotedFieldName(QStringView Name)
{
    for (QStringView n : kQuotedFieldNames)
        if (SameTextAscii(Name, n)) return true;
    return false;
}
