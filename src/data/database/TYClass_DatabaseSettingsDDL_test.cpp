/*
 * Checks how a DDL word is resolved: from the provider table, from the caller's fallback or from
 * the user's own word. Both tests link a fake connection to a settings object through
 * GDODatabasePointer and ask its DDL child, so the way up to the settings is covered too. The
 * first compares each provider, kind and key with one table of expected words; the second covers
 * missing links, key case, unknown keys and the UserDefined switch.
 */
#include "data/database/TYClass_DatabaseSettingsDDL.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettings.h"

namespace {

using DatabaseTest::DatabaseTestBase;
using DatabaseTest::FakeConnection;

class DatabaseSettingsDDL : public DatabaseTestBase {};

// The words of each system, in the order of TYDO_ProviderType: unknown,
// Access, SQL Server, Oracle, PostgreSQL, MySQL, SQLite, Firebird.
struct KeyRow {
    const char* Key;
    // Indexed by the numeric provider value, so a moved enum entry moves its column too. The kind
    // needs no index: the rows with a FireDAC word of their own repeat the general word.
    const char* Words[YDO_ProviderTypeCount];
};
// Rows stand in the order of YDO_DDLWords(), as the test pairs them by index. The empty Oracle
// entry of DDL_DROPCOLUMN is a real expectation: its provider row is empty, and that wins over the
// fallback "DROP COLUMN".
const KeyRow kExpected[] = {
    {"DDL_SMALLINT",
     {"SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"}},
    {"DDL_INTEGER", {"INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INTEGER"}},
    {"DDL_FLOAT", {"FLOAT", "FLOAT", "FLOAT", "FLOAT", "FLOAT", "DOUBLE", "FLOAT", "DOUBLE PRECISION"}},
    {"DDL_VARCHAR", {"VARCHAR", "VARCHAR", "VARCHAR", "VARCHAR", "VARCHAR", "VARCHAR", "VARCHAR", "VARCHAR"}},
    {"DDL_BLOB", {"BLOB", "IMAGE", "VARBINARY(MAX)", "BLOB", "BYTEA", "LONGBLOB", "BLOB", "BLOB"}},
    {"DDL_DATE", {"DATE", "DATE", "DATE", "DATE", "DATE", "DATE", "TEXT", "DATE"}},
    {"DDL_DATETIME",
     {"DATETIME", "DATETIME", "DATETIME", "DATE", "TIMESTAMP", "DATETIME", "TEXT", "TIMESTAMP"}},
    {"DDL_MEMO", {"MEMO", "MEMO", "VARCHAR(MAX)", "CLOB", "TEXT", "LONGTEXT", "TEXT", "BLOB SUB_TYPE TEXT"}},
    {"DDL_ADDCOLUMN",
     {"ADD COLUMN", "ADD COLUMN", "ADD", "ADD", "ADD COLUMN", "ADD COLUMN", "ADD COLUMN", "ADD"}},
    {"DDL_ALTERCOLUMN",
     {"ALTER COLUMN", "ALTER COLUMN", "ALTER COLUMN", "MODIFY", "ALTER COLUMN %s TYPE %s", "MODIFY COLUMN",
      "ALTER COLUMN", "ALTER COLUMN %s TYPE %s"}},
    {"DDL_DROPCOLUMN",
     {"DROP COLUMN", "DROP COLUMN", "DROP COLUMN", "", "DROP COLUMN", "DROP COLUMN", "DROP COLUMN", "DROP"}},
};

TEST_F(DatabaseSettingsDDL, ProviderDefaultsOfEverySystemKeyAndKind)
{
    // The inner loop uses positions of kExpected to index YDO_DDLWords(), so unequal sizes must
    // end the test here.
    ASSERT_EQ(YDO_DDLWords().size(), std::size(kExpected));
    auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    const TYClass_DatabaseSettingsDDL* ddl = settings->DDL();
    for (int p = 0; p < YDO_ProviderTypeCount; ++p)
        for (TYDO_DataBaseType kind : {ADO_DataBase, FDC_DataBase}) {
            FakeConnection connection(TYDO_ProviderType(p), kind);
            settings->GDODatabasePointer = &connection;
            for (size_t k = 0; k < std::size(kExpected); ++k) {
                const KeyRow& row = kExpected[k];
                const TYDO_DDLWord& word = YDO_DDLWords()[k];
                SCOPED_TRACE(testing::Message() << YDO_ProviderTypeName(TYDO_ProviderType(p)).toStdString()
                                                << " kind " << int(kind) << " " << row.Key);
                ASSERT_STREQ(word.Key, row.Key);
                EXPECT_EQ(ddl->GetProviderSecificDDL(QString::fromLatin1(row.Key),
                                                     QString::fromLatin1(word.Fallback)),
                          QString::fromLatin1(row.Words[p]));
                // UserDefined is not set here, so GetDDLWord goes on to the provider default and
                // must give the same word.
                EXPECT_EQ(ddl->GetDDLWord(QLatin1StringView(row.Key)), QString::fromLatin1(row.Words[p]));
            }
            // The settings outlive this connection, so the link is cut before the connection goes
            // out of scope.
            settings->GDODatabasePointer = nullptr;
        }
}

TEST_F(DatabaseSettingsDDL, FallbacksWithoutALinkAndUserWordsOnlyWhenUserDefined)
{
    auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    TYClass_DatabaseSettingsDDL* ddl = settings->DDL();
    // Not linked: the fallback, whatever it is.
    EXPECT_EQ(ddl->GetProviderSecificDDL(QStringLiteral("DDL_BLOB"), QStringLiteral("fb")),
              QStringLiteral("fb"));
    // Created as a root, this object has no settings above it; the fallback now comes from the
    // null parent, not from the null link.
    auto alone = TY_Quarvo::CreateRoot<TYClass_DatabaseSettingsDDL>();
    EXPECT_EQ(alone->GetProviderSecificDDL(QStringLiteral("DDL_MEMO"), QStringLiteral("MEMO")),
              QStringLiteral("MEMO"));

    FakeConnection oracle(ProviderType_Oracle, FDC_DataBase);
    settings->GDODatabasePointer = &oracle;
    // Keys compare without case; a key without a row keeps the fallback.
    EXPECT_EQ(ddl->GetProviderSecificDDL(QStringLiteral("ddl_memo"), QStringLiteral("MEMO")),
              QStringLiteral("CLOB"));
    EXPECT_EQ(ddl->GetProviderSecificDDL(QStringLiteral("DDL_OTHER"), QStringLiteral("x")),
              QStringLiteral("x"));

    // Storing a user word does not switch it on: Oracle's "CLOB" stays in force until UserDefined
    // is set.
    ddl->SetUserDDLMEMO(QStringLiteral("NCLOB"));
    EXPECT_EQ(ddl->GetDDLWord(u"DDL_MEMO"), QStringLiteral("CLOB")) << "user words are off";
    ddl->SetUserDefined(true);
    EXPECT_EQ(ddl->GetDDLWord(u"DDL_MEMO"), QStringLiteral("NCLOB"));
    // A word the user left empty keeps the system's word.
    EXPECT_EQ(ddl->GetDDLWord(u"DDL_ALTERCOLUMN"), QStringLiteral("MODIFY"));
    EXPECT_EQ(ddl->UserWord(u"ddl_memo"), QStringLiteral("NCLOB"));
    // An unknown key ends in an empty string even with UserDefined set, while
    // GetProviderSecificDDL hands back the caller's fallback.
    EXPECT_EQ(ddl->GetDDLWord(u"DDL_NONE"), QString());
}

}  // namespace
