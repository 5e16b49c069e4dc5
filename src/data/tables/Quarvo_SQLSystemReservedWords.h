// The words each supported database system reserves: a column of such a name
// must be quoted in that system's SQL. The program's own list of reserved
// field names (Quarvo_ReservedNames) is wider than any one system's; a name
// of it that no system reserves is a plain column name everywhere.
#pragma once

#include <QStringView>
#include <span>

// One list per system; the database layer's dialect of each system names its
// own (no caller asks which system it is).
enum TQuarvoSQLSystem : quint8 {
    qsqls_Standard = 0,
    qsqls_MSAccess = 1,
    qsqls_MSSQLServer = 2,
    qsqls_Oracle = 3,
    qsqls_PostgreSQL = 4,
    qsqls_MySQL = 5,
    qsqls_SQLite = 6,
    qsqls_Firebird = 7,
};
inline constexpr int QuarvoSQLSystemCount = 8;

std::span<const QStringView> QuarvoSQLSystemReservedWords(TQuarvoSQLSystem System);
// Compared ignoring the case of a-z.
bool IsQuarvoSQLSystemReservedWord(TQuarvoSQLSystem System, QStringView Name);
bool IsQuarvoReservedInSomeSQLSystem(QStringView Name);

// The reserved words the shipped object types use as field names (the mixed
// sample's member table has MEMBER, which MySQL 8 reserves): accepted as
// column names, quoted by the dialect of each system that reserves them.
std::span<const QStringView> QuarvoQuotedFieldNames();
bool IsQuarvoQuotedFieldName(QStringView Name);
