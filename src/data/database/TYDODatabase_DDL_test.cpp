// The DDL texts of every system (SQL Server and Oracle included, which no
// test here can run against a server), the type names read back, and
// SQLite's changes of columns by rebuilding the table.
#include "data/database/TYDODatabase_DDL.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

using DatabaseTest::DatabaseTestBase;
using DatabaseTest::FakeConnection;

// Compares DDL texts without a server: the fake connection supplies the provider type, and nothing
// is executed.
class DDLTexts : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        Settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    }
    // The settings keep a raw pointer to the connection, so it must live as long as the texts are
    // used. The next call replaces that pointer; finish with one system's texts before asking for
    // another's.
    TYDO_DDLTexts Texts(FakeConnection& Connection)
    {
        Settings->GDODatabasePointer = &Connection;
        return TYDO_DDLTexts(*Settings->DDL(), YDO_Dialect(Connection.GetProviderType()));
    }
    // Name, type and length are what these tests vary; the remaining arguments are the same for
    // each entry.
    static QuarvoPtr<TYDO_DF_FldEntry> Entry(const char* Name, TQuarvoFieldType Type, quint8 Length = 0)
    {
        return TYDO_DF_FldEntry::Create(QLatin1String(Name), Type, Length, 0, 0, -1);
    }
    // Folds a result and an error into one string, so that a table of cases can expect either in
    // the same field. An internal error reads like "IYDO16", another program error is a bare
    // number like "1897". Other exceptions pass through and fail the test.
    static QString Error(const std::function<QString()>& Make)
    {
        try {
            return Make();
        } catch (const EYdoInternalError& e) {
            return QStringLiteral("IYDO%1").arg(int(e.Code()));
        } catch (const EQuarvoError& e) {
            return QString::number(e.GDError());
        }
    }
    QuarvoPtr<TYClass_DatabaseSettings> Settings;
};

// The complete statements expected of one system for the same table. Drop may hold an error text
// from Error() instead of a statement, as it does for Oracle.
struct SystemTexts {
    TYDO_ProviderType Provider;
    const char* Create;
    const char* Add;
    const char* Modify;
    const char* Drop;
};

// The column lists must follow the order in which GoldenTextsOfEverySystem inserts its fields.
// SQLite has a Modify text too, although its dialect answers false to AltersColumns; real changes
// there are covered by the SQLiteDDL tests.
const SystemTexts kSystems[] = {
    {ProviderType_MSAccess,
     // NAME and NOTE are reserved words of Access: in brackets.
     "CREATE TABLE QUARVO_T (ID SMALLINT, CNT INTEGER, [NAME] VARCHAR(40), X FLOAT, TAKEN DATE, STAMP "
     "DATETIME, "
     "[NOTE] MEMO, DATA IMAGE)",
     "ALTER TABLE QUARVO_T ADD COLUMN [NAME] VARCHAR(40)",
     "ALTER TABLE QUARVO_T ALTER COLUMN [NAME] VARCHAR(40)", "ALTER TABLE QUARVO_T DROP COLUMN [NAME]"},
    {ProviderType_MSSQLServer,
     "CREATE TABLE QUARVO_T (ID SMALLINT, CNT INTEGER, NAME VARCHAR(40), X FLOAT, TAKEN DATE, STAMP "
     "DATETIME, "
     "NOTE VARCHAR(MAX), DATA VARBINARY(MAX))",
     "ALTER TABLE QUARVO_T ADD NAME VARCHAR(40)", "ALTER TABLE QUARVO_T ALTER COLUMN NAME VARCHAR(40)",
     "ALTER TABLE QUARVO_T DROP COLUMN NAME"},
    {ProviderType_Oracle,
     "CREATE TABLE QUARVO_T (ID SMALLINT, CNT INTEGER, NAME VARCHAR(40), X FLOAT, TAKEN DATE, STAMP DATE, "
     "NOTE CLOB, DATA BLOB)",
     "ALTER TABLE QUARVO_T ADD NAME VARCHAR(40)", "ALTER TABLE QUARVO_T MODIFY NAME VARCHAR(40)", "IYDO6"},
    {ProviderType_PostGre,
     "CREATE TABLE QUARVO_T (ID SMALLINT, CNT INTEGER, NAME VARCHAR(40), X FLOAT, TAKEN DATE, STAMP "
     "TIMESTAMP, "
     "NOTE TEXT, DATA BYTEA)",
     "ALTER TABLE QUARVO_T ADD COLUMN NAME VARCHAR(40)",
     "ALTER TABLE QUARVO_T ALTER COLUMN NAME TYPE VARCHAR(40)", "ALTER TABLE QUARVO_T DROP COLUMN NAME"},
    {ProviderType_MySQL,
     "CREATE TABLE QUARVO_T (ID SMALLINT, CNT INTEGER, NAME VARCHAR(40), X DOUBLE, TAKEN DATE, STAMP "
     "DATETIME, "
     "NOTE LONGTEXT, DATA LONGBLOB)",
     "ALTER TABLE QUARVO_T ADD COLUMN NAME VARCHAR(40)",
     "ALTER TABLE QUARVO_T MODIFY COLUMN NAME VARCHAR(40)", "ALTER TABLE QUARVO_T DROP COLUMN NAME"},
    {ProviderType_SQLite,
     "CREATE TABLE QUARVO_T (ID SMALLINT, CNT INTEGER, NAME VARCHAR(40), X FLOAT, TAKEN TEXT, STAMP TEXT, "
     "NOTE TEXT, DATA BLOB)",
     "ALTER TABLE QUARVO_T ADD COLUMN NAME VARCHAR(40)", "ALTER TABLE QUARVO_T ALTER COLUMN NAME VARCHAR(40)",
     "ALTER TABLE QUARVO_T DROP COLUMN NAME"},
    {ProviderType_Firebird,
     "CREATE TABLE QUARVO_T (ID SMALLINT, CNT INTEGER, NAME VARCHAR(40), X DOUBLE PRECISION, TAKEN DATE, "
     "STAMP TIMESTAMP, NOTE BLOB SUB_TYPE TEXT, DATA BLOB)",
     "ALTER TABLE QUARVO_T ADD NAME VARCHAR(40)", "ALTER TABLE QUARVO_T ALTER COLUMN NAME TYPE VARCHAR(40)",
     "ALTER TABLE QUARVO_T DROP NAME"},
};

// Runs the same eight fields through each system and compares whole statements, so a changed word,
// blank or type name shows up at once.
TEST_F(DDLTexts, GoldenTextsOfEverySystem)
{
    TYDO_DF_TabDef fields;
    // For whole numbers the length is a count of digits and picks the type: 4 digits give
    // SMALLINT, 10 give INTEGER.
    fields.Insert(Entry("ID", quarft_Int, 4));
    fields.Insert(Entry("CNT", quarft_Int, 10));
    // This entry must stay at index 2, because the add and modify texts below take it from there.
    fields.Insert(Entry("NAME", quarft_Text, 40));
    // The length 20 leaves no trace in the type: the systems write FLOAT, DOUBLE or DOUBLE
    // PRECISION without a size.
    fields.Insert(Entry("X", quarft_Double, 20));
    fields.Insert(Entry("TAKEN", quarft_Date));
    fields.Insert(Entry("STAMP", quarft_TimeStamp));
    fields.Insert(Entry("NOTE", quarft_Memo));
    fields.Insert(Entry("DATA", quarft_Blob));
    const QString table = QStringLiteral("QUARVO_T");
    for (const SystemTexts& s : kSystems) {
        // Declared before the texts, so that it is destroyed after them.
        FakeConnection connection(s.Provider, FDC_DataBase);
        const TYDO_DDLTexts texts = Texts(connection);
        const std::string system = YDO_ProviderTypeName(s.Provider).toStdString();
        EXPECT_EQ(texts.CreateTable(table, fields), QLatin1String(s.Create)) << system;
        EXPECT_EQ(texts.AddColumn(table, *fields.At(2)), QLatin1String(s.Add)) << system;
        EXPECT_EQ(texts.ModifyColumn(table, *fields.At(2)), QLatin1String(s.Modify)) << system;
        EXPECT_EQ(Error([&] { return texts.DropColumn(table, QStringLiteral("NAME")); }),
                  QLatin1String(s.Drop))
            << system;
        // Several columns in one statement: the phrase once a column.
        QString drops = QLatin1String(s.Drop);
        // NAME as the system writes it (quoted where the system reserves it).
        const QString name = YDO_Dialect(s.Provider).Identifier(QStringLiteral("NAME"));
        // Repeats the phrase from its last " DROP " on with the column X. "ALTER TABLE QUARVO_T
        // DROP COLUMN NAME" becomes "... DROP COLUMN NAME, DROP COLUMN X"; for Access the
        // bracketed [NAME] is replaced as a whole, since X needs no brackets. Oracle's "IYDO6"
        // does not start with ALTER and is expected unchanged for several columns too.
        if (drops.startsWith(QLatin1String("ALTER")))
            drops +=
                QStringLiteral(", ") +
                drops.mid(drops.lastIndexOf(QLatin1String(" DROP ")) + 1).replace(name, QLatin1String("X"));
        EXPECT_EQ(Error([&] {
                      return texts.DropColumns(table, {QStringLiteral("NAME"), QStringLiteral("X")});
                  }),
                  drops)
            << system;
        // An empty index name asks for a generated one: XU_ for a unique index or XI_ for another,
        // then the table and its columns.
        EXPECT_EQ(texts.CreateIndex(table, {QString(), {QStringLiteral("ID")}, true}),
                  QStringLiteral("CREATE UNIQUE INDEX XU_QUARVO_T_ID ON QUARVO_T (ID)"))
            << system;
        // Inside the index name the column stands bare; in the column list it is quoted where the
        // system reserves it. Access thus gives XI_QUARVO_T_NAME_ID but ([NAME], ID).
        EXPECT_EQ(
            texts.CreateIndex(table, {QString(), {QStringLiteral("NAME"), QStringLiteral("ID")}, false}),
            QStringLiteral("CREATE INDEX XI_QUARVO_T_NAME_ID ON QUARVO_T (%1, ID)").arg(name))
            << system;
        // A single owner before the table name is accepted and written through; two owners are
        // refused in UserWordsAndTheirChecks.
        EXPECT_EQ(texts.DropTable(QStringLiteral("OWNER.QUARVO_T")),
                  QStringLiteral("DROP TABLE OWNER.QUARVO_T"));
    }
}

// MySQL 8 reserves MEMBER, the column of the mixed sample's members: every
// statement that names the column quotes it there, and nowhere else.
TEST_F(DDLTexts, AColumnOfAReservedNameIsQuotedInEveryStatementOfItsSystem)
{
    TYDO_DF_TabDef fields;
    fields.Insert(Entry("LOCID", quarft_Int, 4));
    fields.Insert(Entry("MEMBER", quarft_Text, 16));
    const QString table = QStringLiteral("LOC_SMPMIXMB");
    FakeConnection mysql(ProviderType_MySQL, FDC_DataBase);
    const TYDO_DDLTexts texts = Texts(mysql);
    EXPECT_EQ(texts.CreateTable(table, fields),
              QStringLiteral("CREATE TABLE LOC_SMPMIXMB (LOCID SMALLINT, `MEMBER` VARCHAR(16))"));
    // The leading blank in the pattern shows that the quoted name stands as a word of its own.
    EXPECT_TRUE(texts.AddColumn(table, *fields.At(1)).contains(QLatin1String(" `MEMBER` VARCHAR(16)")));
    EXPECT_TRUE(texts.ModifyColumn(table, *fields.At(1)).contains(QLatin1String(" `MEMBER` ")));
    EXPECT_TRUE(texts.DropColumn(table, QStringLiteral("MEMBER")).endsWith(QLatin1String(" `MEMBER`")));
    // The generated index name keeps MEMBER without quotes, as it is just a part of a longer
    // identifier there.
    EXPECT_EQ(
        texts.CreateIndex(table, {QString(), {QStringLiteral("LOCID"), QStringLiteral("MEMBER")}, false}),
        QStringLiteral("CREATE INDEX XI_LOC_SMPMIXMB_LOCID_MEMBER ON LOC_SMPMIXMB (LOCID, `MEMBER`)"));
    // The same fields on another system are the counter-check: quoting depends on the dialect, not
    // on the field entry.
    FakeConnection postgres(ProviderType_PostGre, FDC_DataBase);
    EXPECT_EQ(Texts(postgres).CreateTable(table, fields),
              QStringLiteral("CREATE TABLE LOC_SMPMIXMB (LOCID SMALLINT, MEMBER VARCHAR(16))"));
}

// First changes one user word at a time and looks at the modify text, then passes names, field
// entries and index definitions that must be refused.
TEST_F(DDLTexts, UserWordsAndTheirChecks)
{
    FakeConnection connection(ProviderType_PostGre, FDC_DataBase);
    // The texts are made before any word is changed, and still the cases below see each change:
    // the words are looked up when a statement is built, not when this object is created.
    const TYDO_DDLTexts texts = Texts(connection);
    TYClass_DatabaseSettingsDDL* words = Settings->DDL();
    words->SetUserDefined(true);
    const auto name = Entry("NAME", quarft_Text, 40);
    // The %s in a column word takes the column name and the type follows: "MODIFY %s" gives
    // "MODIFY NAME VARCHAR(40)". NVARCHAR(100) brings its own length, so the field's 40 is not
    // added. Three %s, a %d, a semicolon or a quote are refused with IYDO16 before a statement
    // exists.
    const struct {
        const char* Key;
        const char* Word;
        const char* Text;  // of the modify, or the error
    } cases[] = {
        // A word with "(" is used as it is.
        {"DDL_VARCHAR", "NVARCHAR(100)", "ALTER TABLE QUARVO_T ALTER COLUMN NAME TYPE NVARCHAR(100)"},
        {"DDL_ALTERCOLUMN", "MODIFY %s", "ALTER TABLE QUARVO_T MODIFY NAME VARCHAR(40)"},
        {"DDL_ALTERCOLUMN", "CHANGE %s %s %s", "IYDO16"},
        {"DDL_ALTERCOLUMN", "ALTER %d", "IYDO16"},
        {"DDL_ALTERCOLUMN", "TYPE; DROP TABLE X", "IYDO16"},
        {"DDL_VARCHAR", "VARCHAR'", "IYDO16"},
        // An empty user word keeps the system's word.
        {"DDL_ALTERCOLUMN", "", "ALTER TABLE QUARVO_T ALTER COLUMN NAME TYPE VARCHAR(40)"},
    };
    for (const auto& c : cases) {
        words->SetUserWord(QLatin1String(c.Key), QLatin1String(c.Word));
        EXPECT_EQ(Error([&] { return texts.ModifyColumn(QStringLiteral("QUARVO_T"), *name); }),
                  QLatin1String(c.Text))
            << c.Word;
        // Takes the word back before the next case. Otherwise NVARCHAR(100) from the first case
        // would also appear in the second, which expects VARCHAR(40).
        words->SetUserWord(QLatin1String(c.Key), QString());
    }
    // Names and field entries are checked before a text is made.
    const struct {
        const char* Case;
        // The functions refer to the local texts and are called in the loop below, while these are
        // still alive.
        std::function<QString()> Make;
        // Bad names and index definitions give the internal error 16; a bad field entry gives a
        // program error number, 1897 for an unknown type and 1899 for a text of length 0.
        const char* Error;
    } refused[] = {
        {"table with blank", [&] { return texts.DropTable(QStringLiteral("QUARVO T")); }, "IYDO16"},
        {"two owners", [&] { return texts.DropTable(QStringLiteral("A.B.C")); }, "IYDO16"},
        {"column with quote", [&] { return texts.DropColumn(QStringLiteral("T"), QStringLiteral("A\"B")); },
         "IYDO16"},
        {"unknown type", [&] { return texts.ColumnType(*Entry("X", quarft_Unknown)); }, "1897"},
        {"text without length", [&] { return texts.ColumnType(*Entry("X", quarft_Text, 0)); }, "1899"},
        {"index without fields", [&] { return texts.CreateIndex(QStringLiteral("T"), {}); }, "IYDO16"},
        {"index name beyond 31",
         [&] {
             // 32 characters is the shortest name beyond the limit of 31. A name given by the
             // caller is refused, whereas a generated one is shortened.
             return texts.CreateIndex(QStringLiteral("T"),
                                      {QString(32, QLatin1Char('X')), {QStringLiteral("ID")}});
         },
         "IYDO16"},
        {"index field",
         [&] {
             // Unquoted, A-B would be read as a subtraction and not as a column.
             return texts.CreateIndex(QStringLiteral("T"), {QString(), {QStringLiteral("A-B")}});
         },
         "IYDO16"},
    };
    for (const auto& r : refused)
        EXPECT_EQ(Error(r.Make), QLatin1String(r.Error)) << r.Case;
}

// Checks how generated names are shortened: within the limit, different for different columns, and
// the same again for the same input.
TEST_F(DDLTexts, IndexNamesStayWithinThirtyOneCharacters)
{
    // The full name would have 46 characters: 3 for XI_, 25 for the table, 10 for _DEPTHFROM and 8
    // for _DEPTHTO.
    const QString table = QStringLiteral("QUARVO_LOC_LONGDESCRIPTOR");
    const QString a =
        YDO_DDLIndexName(table, {QStringLiteral("DEPTHFROM"), QStringLiteral("DEPTHTO")}, false);
    // Differs from the first list in its last character only. Both names cut at 31 would end in
    // "_DE" and be equal, so the shortened name must depend on the whole column list.
    const QString b =
        YDO_DDLIndexName(table, {QStringLiteral("DEPTHFROM"), QStringLiteral("DEPTHTO2")}, false);
    EXPECT_LE(a.size(), 31);
    EXPECT_LE(b.size(), 31);
    EXPECT_NE(a, b);
    // A repeated call must give the same name, or an index could not be found again by its
    // generated name.
    EXPECT_EQ(a, YDO_DDLIndexName(table, {QStringLiteral("DEPTHFROM"), QStringLiteral("DEPTHTO")}, false));
    EXPECT_TRUE(a.startsWith(QStringLiteral("XI_QUARVO_LOC_")));
    // With 26 characters this name fits and is kept whole.
    EXPECT_EQ(YDO_DDLIndexName(QStringLiteral("QUARVO_LOC_LOCREG"), {QStringLiteral("INVID")}, true),
              QStringLiteral("XU_QUARVO_LOC_LOCREG_INVID"));
}

// Reads type names back into physical types, in the spellings of the different catalogues and in
// upper or lower case.
TEST(DDLColumnTypes, CatalogueNamesOfEverySystem)
{
    // In the number columns -1 stands for a value the catalogue does not give. The length then
    // comes from the type text, so VARCHAR(254) reads as 254, while "character varying" takes the
    // 80 passed beside it. A memo has no length even when one is passed, as the BLOB SUB_TYPE TEXT
    // case shows.
    const struct {
        const char* Text;
        int Length;
        int Precision;
        int Scale;
        TYDO_PhysicalDataType Type;
        // For a NUMERIC this is the precision, 18 whether it comes from "NUMERIC(18,4)" or from
        // the separate argument. A NUMBER without precision but with scale 0 counts as an integer
        // and has none.
        int ReadLength;
    } cases[] = {
        {"VARCHAR(254)", -1, -1, -1, ydopt_String, 254},
        {"character varying", 80, 32, -1, ydopt_String, 80},
        {"VARCHAR(MAX)", -1, -1, -1, ydopt_Memo, -1},
        {"BLOB SUB_TYPE TEXT", 80, -1, -1, ydopt_Memo, -1},
        {"longtext", -1, -1, -1, ydopt_Memo, -1},
        {"smallint", -1, 16, 0, ydopt_SmallInt, -1},
        {"int", -1, 10, 0, ydopt_Integer, -1},
        {"double precision", -1, 53, -1, ydopt_Float, -1},
        {"NUMERIC(18,4)", -1, -1, -1, ydopt_Numeric, 18},
        {"NUMERIC", -1, 18, 4, ydopt_Numeric, 18},
        {"NUMBER", -1, -1, 0, ydopt_Integer, -1},
        {"timestamp without time zone", -1, -1, -1, ydopt_DateTime, -1},
        {"datetime", -1, -1, -1, ydopt_DateTime, -1},
        {"DATE", -1, -1, -1, ydopt_Date, -1},
        {"TIME", -1, -1, -1, ydopt_Time, -1},
        {"bytea", -1, -1, -1, ydopt_Blob, -1},
        {"VARBINARY(MAX)", -1, -1, -1, ydopt_Blob, -1},
        {"", -1, -1, -1, ydopt_Other, -1},
    };
    for (const auto& c : cases) {
        const TYDO_PhysicalColumnType t =
            YDO_ClassifyColumnType(QLatin1String(c.Text), c.Length, c.Precision, c.Scale);
        EXPECT_EQ(t.Type, c.Type) << c.Text;
        EXPECT_EQ(t.Length, c.ReadLength) << c.Text;
    }
}

// SQLite on a file of the test, where column changes rebuild tables.
class SQLiteDDL : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        // The base class is set up first; each test then opens a new database file in its own
        // temporary directory.
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        Db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("SQLiteDDL"));
        Db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") +
                                   Dir.filePath(QStringLiteral("ddl.db")),
                               QString(), false);
    }
    // Describes a column as the program's table definitions do, with a letter for the type. Length
    // and decimals are narrowed to quint8, so values above 255 would wrap: 300 would become 44.
    static QuarvoPtr<TYClass_FieldDef> Field(const char* Name, const char* Type, int Length, int Decimals)
    {
        auto f = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
        f->SetField_Name(QLatin1String(Name));
        f->SetField_Type(QLatin1String(Type));
        f->SetField_Len(quint8(Length));
        f->SetField_Dec(quint8(Decimals));
        f->SetField_Long(QLatin1String(Name));
        return f;
    }
    // Reads the declared type from the catalogue, not the type of stored values. The table is
    // fixed to QUARVO_T, and the column name must match in case.
    QString DeclaredType(const QString& Column)
    {
        return Db->YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT type FROM pragma_table_info('QUARVO_T') WHERE name = :C"),
            {{QStringLiteral("C"), Column}});
    }
    QString Scalar(const QString& SQL) { return Db->YDO_FDC_ExecuteScalar(SQL); }

    // Must stay before Db: members are destroyed in reverse order, so the database object goes
    // before the directory holding its file is removed.
    QTemporaryDir Dir;
    std::unique_ptr<TYDOBASDatabase> Db;
};

// Follows one rebuild from end to end: the rows, the dependent view, the index and the constraints
// must survive the change of one column.
TEST_F(SQLiteDDL, NumberColumnBecomesTextKeepingRowsViewsAndIndexes)
{
    // NOT NULL, the default and the index below are there to be looked for after the rebuild.
    Db->ExecuteSQL(QStringLiteral(
        "CREATE TABLE QUARVO_T (ID INTEGER NOT NULL, CODE INTEGER, NAME VARCHAR(20) DEFAULT 'x')"));
    Db->ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX XU_QUARVO_T_ID ON QUARVO_T (ID)"));
    Db->ExecuteSQL(QStringLiteral("CREATE VIEW QUARVO_V AS SELECT ID, CODE FROM QUARVO_T"));
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T (ID, CODE) VALUES (1, 7), (2, 12)"));

    // "C" with length 10 declares VARCHAR(10), another storage class than INTEGER.
    Db->AlterTableModifyField(QStringLiteral("QUARVO_T"), Field("CODE", "C", 10, 0).get());
    EXPECT_EQ(DeclaredType(QStringLiteral("CODE")), QStringLiteral("VARCHAR(10)"));
    // The view was created before the rebuild and must still find the table under its old name.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_V")), QStringLiteral("2"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CODE FROM QUARVO_T WHERE ID = 2")), QStringLiteral("12"));
    // Row 2 was inserted without a NAME and took 'x' from the default then; the value must come
    // through the copy.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT NAME FROM QUARVO_T WHERE ID = 2")), QStringLiteral("x"));
    // The leading zeros prove the new storage class: an INTEGER column would turn '007' into 7.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T (ID, CODE) VALUES (3, '007')"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CODE FROM QUARVO_T WHERE ID = 3")), QStringLiteral("007"));
    // The unique index and NOT NULL came along.
    EXPECT_THROW(Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T (ID) VALUES (3)")), EYdoDatabaseError);
    // ID is left out and so NULL, which NOT NULL refuses. The insert before it fails because ID 3
    // is already taken.
    EXPECT_THROW(Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T (CODE) VALUES ('a')")),
                 EYdoDatabaseError);
    // The rebuild's working table must not remain under its temporary name.
    EXPECT_FALSE(Db->TableInDBExists(QStringLiteral("QUARVO_TMP_REBUILD")));
    EXPECT_EQ(Scalar(QStringLiteral("PRAGMA legacy_alter_table")), QStringLiteral("0"));
}

// A change within a storage class still rebuilds the table: the column's
// declared type is what the definition says, as on the other systems.
TEST_F(SQLiteDDL, WideningDeclaresTheNewType)
{
    Db->ExecuteSQL(QStringLiteral(
        "CREATE TABLE QUARVO_T (NAME VARCHAR(80), CNT SMALLINT, TAKEN TEXT, NOTE VARCHAR(10), VAL INTEGER)"));
    // The cases change different columns of one table in turn, so each later rebuild starts from
    // the result of the earlier ones. "N" follows digits and decimals: 10 and 0 give INTEGER, 20
    // and 4 give FLOAT.
    const struct {
        const char* Column;
        const char* Type;
        int Length;
        int Decimals;
        const char* Declared;
    } cases[] = {
        {"NAME", "C", 254, 0, "VARCHAR(254)"},  // longer text
        {"CNT", "N", 10, 0, "INTEGER"},         // more digits
        {"TAKEN", "S", 20, 10, "TEXT"},         // date to time stamp: the same declared type
        {"NOTE", "M", 0, 0, "TEXT"},            // text to memo
        {"VAL", "N", 20, 4, "FLOAT"},           // integer to real
    };
    for (const auto& c : cases) {
        // The temporary field definition lives until the end of this statement, long enough for
        // the call that gets its raw pointer.
        Db->AlterTableModifyField(QStringLiteral("QUARVO_T"),
                                  Field(c.Column, c.Type, c.Length, c.Decimals).get());
        EXPECT_EQ(DeclaredType(QLatin1String(c.Column)), QLatin1String(c.Declared)) << c.Column;
    }
}

// Lets the rebuild fail on the data itself, and expects the table as it was before the call.
TEST_F(SQLiteDDL, FailedRebuildKeepsTheOldTable)
{
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T (ID INTEGER, CODE VARCHAR(10))"));
    Db->ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX XU_QUARVO_T_CODE ON QUARVO_T (CODE)"));
    // As texts "7" and "007" differ; as numbers the unique index refuses them.
    Db->ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T (ID, CODE) VALUES (1, '7'), (2, '007')"));
    // In the new INTEGER column '7' and '007' both become 7, which breaks the unique index on
    // CODE.
    EXPECT_THROW(Db->AlterTableModifyField(QStringLiteral("QUARVO_T"), Field("CODE", "N", 10, 0).get()),
                 EYdoDatabaseError);
    // No transaction may stay open after the failure, or later statements would silently become
    // part of it.
    EXPECT_EQ(Db->TransactionDepth(), 0);
    EXPECT_EQ(DeclaredType(QStringLiteral("CODE")), QStringLiteral("VARCHAR(10)"));
    // The zeros show that the old text was kept and not converted to a number and back.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CODE FROM QUARVO_T WHERE ID = 2")), QStringLiteral("007"));
    EXPECT_FALSE(Db->TableInDBExists(QStringLiteral("QUARVO_TMP_REBUILD")));
    // A column the table does not have is an error too, not a silent success.
    EXPECT_THROW(Db->AlterTableModifyField(QStringLiteral("QUARVO_T"), Field("NOPE", "C", 10, 0).get()),
                 EYdoDatabaseError);
}

// Views count as tables here: they are listed, found and checked in the same way.
TEST_F(SQLiteDDL, TableAndViewNamesOfTheCatalogue)
{
    Db->ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T (ID INTEGER)"));
    Db->ExecuteSQL(QStringLiteral("CREATE VIEW QUARVO_V AS SELECT ID FROM QUARVO_T"));
    QStringList names;
    Db->GetTableNames_AccessOnly(names);
    // Sorted, so that the test does not depend on the order in which the catalogue returns the
    // names.
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("QUARVO_T"), QStringLiteral("QUARVO_V")}));
    // The view was created in upper case; the lookup ignores case.
    EXPECT_TRUE(Db->TableInDBExists(QStringLiteral("quarvo_v")));
    // A view that matches passes the check.
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // Ten digits without decimals mean INTEGER, the type the view takes over from its table.
    fields->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0);
    EXPECT_NO_THROW(Db->CheckTableInDB(QStringLiteral("QUARVO_V"), tddl_Check, fields.get()));
}

// Checks two rules together: catalogue reads work from another thread while DDL is refused there,
// and both kinds of statement reach the log.
TEST_F(SQLiteDDL, DDLIsLoggedAndWritesOnlyOnTheOwningThread)
{
    // Logging must run before the table is created, or the CREATE statements looked for below
    // would be missing.
    StartSQLLog();
    const QString file = TYDOLogger::Instance()->FileName();
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The flag on the field makes the creation add a unique index, whose statement is expected in
    // the log.
    fields->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0)->SetHasUniqueIndex(true);
    // The database file is new, so the check finds no table and creates it.
    Db->CheckTableInDB(QStringLiteral("QUARVO_T"), tddl_CheckOrCreate, fields.get());
    bool seen = false;
    int writeError = 0;
    std::unique_ptr<QThread> task(QThread::create([&] {
        seen = Db->TableInDBExists(QStringLiteral("QUARVO_T"));
        // The exception has to be caught inside the thread, because one leaving the thread's
        // function would end the program. Its code is carried out through writeError, where 0
        // means nothing was raised.
        try {
            Db->DropTableInDB(QStringLiteral("QUARVO_T"));
        } catch (const EYdoInternalError& e) {
            writeError = e.Code();
        }
    }));
    task->start();
    // The results are read after the thread has ended, so the two captured variables need no lock.
    task->wait();
    EXPECT_TRUE(seen);
    EXPECT_EQ(writeError, YDO_IE_WriteOffUIThread);
    // The refused drop must have left the table in place.
    EXPECT_TRUE(Db->TableInDBExists(QStringLiteral("QUARVO_T")));
    StopSQLLog();
    QFile log(file);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("DDL")));
    EXPECT_TRUE(text.contains(QStringLiteral("CREATE TABLE QUARVO_T (ID INTEGER)")));
    EXPECT_TRUE(text.contains(QStringLiteral("CREATE UNIQUE INDEX XU_QUARVO_T_ID ON QUARVO_T (ID)")));
    // Shows that the catalogue query of the existence check is logged as well, not just the DDL.
    EXPECT_TRUE(text.contains(QStringLiteral("pragma_table_info")));
    QFile::remove(file);
}

// Each way of changing a table must be refused with the same error on MS Access.
TEST_F(DDLTexts, AccessFilesAreReadOnly)
{
    auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Access"));
    // The file does not exist. Expecting the read-only code therefore also shows that the refusal
    // comes before a failure to open the file.
    db->Settings()->SetConnectionString(QStringLiteral("DriverID=MSAcc;Database=/nowhere/x.mdb"));
    RegisterQuarvoTablesClasses();
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0);
    // Includes the check that may create a table: CheckOrCreate is refused as a whole, although it
    // begins as a check.
    const std::function<void()> calls[] = {
        [&] { db->CheckTableInDB(QStringLiteral("T"), tddl_CheckOrCreate, fields.get()); },
        [&] { db->CreateTableInDB(fields.get(), QStringLiteral("T")); },
        [&] { db->DropTableInDB(QStringLiteral("T")); },
        [&] { db->CreateTestTableInDB(fields.get()); },
        [&] { db->AlterTableModifyField(QStringLiteral("T"), fields->Field(0)); },
    };
    for (const auto& call : calls) {
        // A call that returns normally is recorded as a failure and the loop goes on, so one run
        // reports each operation that was let through.
        try {
            call();
            ADD_FAILURE() << "DDL on MS Access must raise";
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_AccessReadOnly);
        }
    }
}

}  // namespace
