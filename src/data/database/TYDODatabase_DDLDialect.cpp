/*
 * Builds the SQL texts that read the catalogue of each database system and answers what its
 * columns can do. YDO_DDLDialect picks one shared constant object for a provider type; the caller
 * takes a text from it, binds the placeholders that text holds and runs it elsewhere. The column
 * queries select five values in the same order, so one reader can serve the different systems.
 * Where HasCatalogueSQL is false the texts are empty and must not be run.
 */
#include "data/database/TYDODatabase_DDLDialect.h"

namespace {

// The information schema of PostgreSQL, MySQL/MariaDB and SQL Server; the
// owner is the schema (MySQL: the database), by default the session's own.
class TYDO_DDLDialect_InformationSchema : public TYDO_DDLDialect {
public:
    // Keeps the pointer without copying the text, so CurrentSchema must outlive the object; the
    // string literals passed below do.
    TYDO_DDLDialect_InformationSchema(const char* CurrentSchema, bool FoldsToLower)
        : FCurrentSchema(CurrentSchema), FFoldsToLower(FoldsToLower)
    {
    }
    bool FoldsToLowerCase() const override { return FFoldsToLower; }
    QString TableExistsSQL(bool WithOwner) const override
    {
        return QStringLiteral(
                   "SELECT COUNT(*) FROM information_schema.tables WHERE UPPER(table_name) = :NAME "
                   "AND ") +
               Owner(WithOwner);
    }
    QString ColumnsSQL(bool WithOwner) const override
    {
        return QStringLiteral("SELECT column_name, data_type, character_maximum_length, numeric_precision, "
                              "numeric_scale FROM information_schema.columns WHERE UPPER(table_name) = :NAME "
                              "AND ") +
               Owner(WithOwner) + QStringLiteral(" ORDER BY ordinal_position");
    }

private:
    // Without an owner the text has no :OWNER placeholder, so only :NAME may be bound then.
    // PostgreSQL, for example, gets "table_schema = current_schema()".
    QString Owner(bool WithOwner) const
    {
        // FCurrentSchema is an SQL expression and is spliced in as such; bound as a value it would
        // be compared as plain text.
        return WithOwner ? QStringLiteral("UPPER(table_schema) = :OWNER")
                         : QStringLiteral("table_schema = ") + QLatin1String(FCurrentSchema);
    }
    const char* FCurrentSchema;
    bool FFoldsToLower;
};

class TYDO_DDLDialect_SQLite : public TYDO_DDLDialect {
public:
    // The table-valued pragma finds tables and views ignoring case, with
    // the name bound.
    QString TableExistsSQL(bool WithOwner) const override
    {
        // Counts the columns, not tables: an unknown name gives no rows and so 0, a table of eight
        // columns gives 8.
        return QStringLiteral("SELECT COUNT(*) FROM ") + Source(WithOwner);
    }
    QString ColumnsSQL(bool WithOwner) const override
    {
        // The NULLs keep the five places of the other systems. A length is still found in the type
        // text, as in VARCHAR(40).
        return QStringLiteral("SELECT name, type, NULL, NULL, NULL FROM ") + Source(WithOwner) +
               QStringLiteral(" ORDER BY cid");
    }
    bool AltersColumns() const override { return false; }
    bool EnforcesTextLength() const override { return false; }

private:
    static QString Source(bool WithOwner)
    {
        return WithOwner ? QStringLiteral("pragma_table_info(:NAME, :OWNER)")
                         : QStringLiteral("pragma_table_info(:NAME)");
    }
};

// Firebird 3 has no schemas: an owner is not part of the catalogue.
class TYDO_DDLDialect_Firebird : public TYDO_DDLDialect {
public:
    // Neither Firebird text holds :OWNER, whatever the argument says.
    QString TableExistsSQL(bool) const override
    {
        return QStringLiteral(
            "SELECT COUNT(*) FROM RDB$RELATIONS WHERE UPPER(TRIM(RDB$RELATION_NAME)) = :NAME");
    }
    QString ColumnsSQL(bool) const override
    {
        // Firebird stores a scale as a negative exponent: an INT64 column with scale -4 is
        // reported as NUMERIC with scale 4. TRIM removes the blanks that pad catalogue names.
        return QStringLiteral(
            "SELECT TRIM(rf.RDB$FIELD_NAME), CASE f.RDB$FIELD_TYPE "
            "WHEN 7 THEN (CASE WHEN f.RDB$FIELD_SCALE < 0 THEN 'NUMERIC' ELSE 'SMALLINT' END) "
            "WHEN 8 THEN (CASE WHEN f.RDB$FIELD_SCALE < 0 THEN 'NUMERIC' ELSE 'INTEGER' END) "
            "WHEN 16 THEN (CASE WHEN f.RDB$FIELD_SCALE < 0 THEN 'NUMERIC' ELSE 'BIGINT' END) "
            "WHEN 10 THEN 'FLOAT' WHEN 27 THEN 'DOUBLE PRECISION' WHEN 12 THEN 'DATE' WHEN 13 THEN 'TIME' "
            "WHEN 35 THEN 'TIMESTAMP' WHEN 37 THEN 'VARCHAR' WHEN 14 THEN 'CHAR' "
            "WHEN 261 THEN (CASE WHEN f.RDB$FIELD_SUB_TYPE = 1 THEN 'BLOB SUB_TYPE TEXT' ELSE 'BLOB' END) "
            "ELSE 'UNKNOWN' END, f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_PRECISION, -f.RDB$FIELD_SCALE "
            "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
            "WHERE UPPER(TRIM(rf.RDB$RELATION_NAME)) = :NAME ORDER BY rf.RDB$FIELD_POSITION");
    }
    // Firebird refuses to drop a column an index holds; indexes of
    // constraints go with their constraint and are not listed.
    QString ColumnIndexesSQL() const override
    {
        // The join runs over the index segments, so an index over several columns is listed as
        // soon as one of them is :COLUMN.
        return QStringLiteral(
            "SELECT DISTINCT TRIM(i.RDB$INDEX_NAME) FROM RDB$INDICES i "
            "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
            "WHERE UPPER(TRIM(i.RDB$RELATION_NAME)) = :NAME AND UPPER(TRIM(s.RDB$FIELD_NAME)) = :COLUMN "
            "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS c "
            "WHERE c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)");
    }
};

class TYDO_DDLDialect_Oracle : public TYDO_DDLDialect {
public:
    QString TableExistsSQL(bool WithOwner) const override
    {
        return QStringLiteral("SELECT COUNT(*) FROM ALL_OBJECTS WHERE OBJECT_TYPE IN ('TABLE', 'VIEW') AND "
                              "UPPER(OBJECT_NAME) = :NAME AND ") +
               Owner(WithOwner);
    }
    QString ColumnsSQL(bool WithOwner) const override
    {
        // CHAR_LENGTH counts characters, where DATA_LENGTH would count bytes and overstate a
        // multi-byte text column.
        return QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, CHAR_LENGTH, DATA_PRECISION, DATA_SCALE FROM "
                              "ALL_TAB_COLUMNS WHERE UPPER(TABLE_NAME) = :NAME AND ") +
               Owner(WithOwner) + QStringLiteral(" ORDER BY COLUMN_ID");
    }

private:
    static QString Owner(bool WithOwner)
    {
        // OWNER is compared exactly, without UPPER, so the bound owner must be in the case the
        // catalogue stores.
        return WithOwner ? QStringLiteral("OWNER = :OWNER")
                         : QStringLiteral("OWNER = SYS_CONTEXT('USERENV', 'CURRENT_SCHEMA')");
    }
};

class TYDO_DDLDialect_DriverCatalogue : public TYDO_DDLDialect {
public:
    // Callers must ask this first, because both texts below are null strings.
    bool HasCatalogueSQL() const override { return false; }
    QString TableExistsSQL(bool) const override { return {}; }
    QString ColumnsSQL(bool) const override { return {}; }
};

}  // namespace

// The reference stays valid until the program ends. The objects are built on the first call, which
// C++ makes thread-safe, and are constant afterwards.
const TYDO_DDLDialect& YDO_DDLDialect(TYDO_ProviderType Provider)
{
    static const TYDO_DDLDialect_InformationSchema postgres("current_schema()", true);
    static const TYDO_DDLDialect_InformationSchema mysql("DATABASE()", false);
    static const TYDO_DDLDialect_InformationSchema sqlServer("SCHEMA_NAME()", false);
    static const TYDO_DDLDialect_SQLite sqlite;
    static const TYDO_DDLDialect_Firebird firebird;
    static const TYDO_DDLDialect_Oracle oracle;
    static const TYDO_DDLDialect_DriverCatalogue driver;
    switch (Provider) {
    case ProviderType_PostGre: return postgres;
    case ProviderType_MySQL: return mysql;
    case ProviderType_MSSQLServer: return sqlServer;
    case ProviderType_SQLite: return sqlite;
    case ProviderType_Firebird: return firebird;
    case ProviderType_Oracle: return oracle;
    // A provider without a case of its own also leaves the switch and gets the driver's catalogue.
    case ProviderType_MSAccess:
    case ProviderType_Unknown: break;
    }
    return driver;
}
