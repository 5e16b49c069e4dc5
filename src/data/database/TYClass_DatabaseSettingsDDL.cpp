#include "data/database/TYClass_DatabaseSettingsDDL.h"

#include "data/database/TYClass_DatabaseSettings.h"

QUARVO_CLASS_IMPL(TYClass_DatabaseSettingsDDL)
QUARVO_ITEMS_IMPL(TYClass_DatabaseSettingsDDL)

namespace {

constexpr TYDO_DDLWord kWords[] = {
    {"DDL_SMALLINT", "SMALLINT", 1},
    {"DDL_INTEGER", "INTEGER", 2},
    {"DDL_FLOAT", "FLOAT", 3},
    {"DDL_VARCHAR", "VARCHAR", 4},
    {"DDL_BLOB", "BLOB", 5},
    {"DDL_DATE", "DATE", 6},
    {"DDL_DATETIME", "DATETIME", 7},
    {"DDL_MEMO", "MEMO", 8},
    {"DDL_ADDCOLUMN", "ADD COLUMN", 9},
    {"DDL_ALTERCOLUMN", "ALTER COLUMN", 10},
    {"DDL_DROPCOLUMN", "DROP COLUMN", 11},
};

struct ProviderRow {
    TYDO_ProviderType Provider;
    const char* Key;
    const char* Value;
    const char* FireDACValue;  // empty: the value holds for FireDAC too
};

// Searched in order; the first row of the provider and key decides.
//
// SQLite takes the declared type only as an affinity: "MEMO", "DATE" and
// "DATETIME" gave numeric affinity, which stored a memo "007" as the number
// 7, so SQLite's text words are "TEXT". Firebird's FLOAT is single
// precision and it knows neither DATETIME nor MEMO nor "ADD COLUMN", so it
// has rows of its own. Existing tables keep the column types they were
// created with; the words apply to new columns.
constexpr ProviderRow kProviderRows[] = {
    {ProviderType_Oracle, "DDL_BLOB", "BLOB", ""},
    {ProviderType_Oracle, "DDL_MEMO", "CLOB", ""},
    {ProviderType_Oracle, "DDL_DATETIME", "DATE", ""},
    {ProviderType_Oracle, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_Oracle, "DDL_ALTERCOLUMN", "MODIFY", ""},
    {ProviderType_Oracle, "DDL_DROPCOLUMN", "", ""},
    {ProviderType_MSSQLServer, "DDL_DATETIME", "DATETIME", ""},
    {ProviderType_MSSQLServer, "DDL_BLOB", "VARBINARY(MAX)", "VARBINARY(MAX)"},
    {ProviderType_MSSQLServer, "DDL_MEMO", "VARCHAR(MAX)", "VARCHAR(MAX)"},
    {ProviderType_MSSQLServer, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_PostGre, "DDL_DATETIME", "TIMESTAMP", ""},
    {ProviderType_PostGre, "DDL_BLOB", "BYTEA", ""},
    {ProviderType_PostGre, "DDL_MEMO", "TEXT", ""},
    {ProviderType_PostGre, "DDL_ALTERCOLUMN", "ALTER COLUMN %s TYPE %s", ""},
    {ProviderType_MySQL, "DDL_FLOAT", "DOUBLE", ""},
    {ProviderType_MySQL, "DDL_BLOB", "LONGBLOB", ""},
    {ProviderType_MySQL, "DDL_MEMO", "LONGTEXT", ""},
    {ProviderType_MySQL, "DDL_ALTERCOLUMN", "MODIFY COLUMN", ""},
    {ProviderType_SQLite, "DDL_DATE", "TEXT", ""},
    {ProviderType_SQLite, "DDL_BLOB", "BLOB", ""},
    {ProviderType_SQLite, "DDL_MEMO", "TEXT", ""},
    {ProviderType_SQLite, "DDL_DATETIME", "TEXT", ""},
    {ProviderType_MSAccess, "DDL_BLOB", "IMAGE", ""},
    {ProviderType_Firebird, "DDL_FLOAT", "DOUBLE PRECISION", ""},
    {ProviderType_Firebird, "DDL_DATETIME", "TIMESTAMP", ""},
    {ProviderType_Firebird, "DDL_MEMO", "BLOB SUB_TYPE TEXT", ""},
    {ProviderType_Firebird, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_Firebird, "DDL_ALTERCOLUMN", "ALTER COLUMN %s TYPE %s", ""},
    {ProviderType_Firebird, "DDL_DROPCOLUMN", "DROP", ""},
};

bool SameKey(QAnyStringView Key, const char* Name)
{
    return QAnyStringView::compare(Key, QLatin1StringView(Name), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::span<const TYDO_DDLWord> YDO_DDLWords()
{
    return kWords;
}

const TYDO_DDLWord* YDO_FindDDLWord(QAnyStringView Key)
{
    for (const TYDO_DDLWord& w : kWords)
        if (SameKey(Key, w.Key)) return &w;
    return nullptr;
}

QString YDO_ProviderDDL(TYDO_ProviderType Provider, TYDO_DataBaseType Kind, QAnyStringView Key,
                        const QString& Fallback)
{
    for (const ProviderRow& row : kProviderRows) {
        if (row.Provider != Provider || !SameKey(Key, row.Key)) continue;
        if (Kind == FDC_DataBase && *row.FireDACValue) return QString::fromLatin1(row.FireDACValue);
        return QString::fromLatin1(row.Value);
    }
    return Fallback;
}

void TYClass_DatabaseSettingsDDL::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_DatabaseSettingsDDL::UserWord(QAnyStringView Key) const
{
    const TYDO_DDLWord* w = YDO_FindDDLWord(Key);
    return w ? GetPVString(w->Ident) : QString();
}

void TYClass_DatabaseSettingsDDL::SetUserWord(QAnyStringView Key, const QString& Value)
{
    if (const TYDO_DDLWord* w = YDO_FindDDLWord(Key)) SetPVString(w->Ident, Value);
}

TYClass_DatabaseSettings* TYClass_DatabaseSettingsDDL::DatabaseSettings() const
{
    return QuarvoCast<TYClass_DatabaseSettings>(GetParentClass(TYClass_DatabaseSettings::QClass));
}

QString TYClass_DatabaseSettingsDDL::GetProviderSecificDDL(const QString& Key, const QString& Fallback) const
{
    const TYClass_DatabaseSettings* settings = DatabaseSettings();
    if (!settings || !settings->GDODatabasePointer) return Fallback;
    const IQuarvoDatabaseProvider* link = settings->GDODatabasePointer;
    return YDO_ProviderDDL(link->GetProviderType(), link->QuarvoDBType(), Key, Fallback);
}

QString TYClass_DatabaseSettingsDDL::GetDDLWord(QAnyStringView Key) const
{
    const TYDO_DDLWord* w = YDO_FindDDLWord(Key);
    if (!w) return QString();
    // A word the user left empty keeps the system's word: a table cannot be
    // created without a column type.
    if (UserDefined()) {
        const QString user = GetPVString(w->Ident);
        if (!user.isEmpty()) return user;
    }
    return GetProviderSecificDDL(QLatin1StringView(w->Key), QString::fromLatin1(w->Fallback));
}
