// Database dictionaries and the export on a real database: SQLite on a
// temporary file in the plain run, the test servers in the server suites
// (quarvo_dictionarydatabase_postgresql, ...).
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_Resources.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"

#include <QTemporaryDir>
#include <functional>

namespace {

// The load options have one definition, which the database's dictionary
// services and the object types' installation share (this file includes
// both headers).
static_assert(DictionaryLoadOption(dilopt_IgnoreException) == 4 &&
              std::is_same_v<TDictionaryLoadOptions, decltype(DictionaryLoadOption(dilopt_IgnoreSGNSYM))>);

using namespace DictionariesTest;
using DatabaseTest::SystemUnderTest;

// Registered while the statics are set up, since GoogleTest wants its environments before the
// tests run; it takes ownership of the pointer.
const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Each test gets its own registration, a service over it, an open database and one registered
// database dictionary, DICDB, on the table DICDB_ROWS. Of the three rows the condition KIND = 'a'
// lets K1 and K0 through and holds back K2, so an untouched fixture loads two codes.
class DictionaryDatabaseSystems : public TDictionaryFixture {
protected:
    // The database classes must be registered before SetUp opens a database, and the constructor
    // runs first.
    DictionaryDatabaseSystems() { RegisterQuarvoDatabaseClasses(); }
    void SetUp() override
    {
        // A test server keeps its tables between runs, so whatever an interrupted run left behind
        // is dropped before the tables are made.
        Db = OpenDatabase(QStringLiteral("Geo"));
        for (const char* table : {"DICDB_ROWS", "DICDB_LATER", "DICEXP", "DICEXP_SIGN"})
            DropIfExists(QString::fromLatin1(table));
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE DICDB_ROWS (CKEY VARCHAR(20), CTEXT VARCHAR(80), "
                                         "CNORM VARCHAR(20), KIND VARCHAR(5))"));
        // The rows go in as K1, K2, K0, out of order on purpose: a result of K0, K1 then cannot be
        // mere insertion order.
        AddRow(QStringLiteral("K1"), QStringLiteral("one"), QStringLiteral("n1"), QStringLiteral("a"));
        AddRow(QStringLiteral("K2"), QStringLiteral("two"), QStringLiteral("n2"), QStringLiteral("b"));
        AddRow(QStringLiteral("K0"), QStringLiteral("zero"), QStringLiteral("n0"), QStringLiteral("a"));
        // The two names differ, which matters later: requests use the descriptor DICDB, while the
        // error text quotes the name Rows.
        Item = Reg->AddRegistrationItem(QStringLiteral("DICDB"), QStringLiteral("Rows"), QString(), 0, 1,
                                        QString());
        Item->SetIsDatabaseDictionary(true);
        Item->SetDatabaseSource(QStringLiteral("DICDB_ROWS"));
        Item->SetDatabaseFieldCode(QStringLiteral("CKEY"));
        Item->SetDatabaseFieldLong(QStringLiteral("CTEXT"));
        Item->SetDatabaseFieldNorm(QStringLiteral("CNORM"));
        Item->DRI_DBOption()->YQWhere()->AddOr()->AddAnd(QStringLiteral("KIND"), QStringLiteral("= 'a'"),
                                                         true);
    }
    void TearDown() override
    {
        // Db is null when opening failed in SetUp, and a test may have closed the connection or
        // stopped inside a transaction. In those cases nothing is dropped here, and the next SetUp
        // clears the tables.
        if (Db && Link().FIsOpen() && Link().TransactionDepth() == 0)
            for (const char* table : {"DICDB_ROWS", "DICDB_LATER", "DICEXP", "DICEXP_SIGN"})
                DropIfExists(QString::fromLatin1(table));
    }

    // Databases opened here under different names share one connection string and so the same
    // tables; only the name tells which of them a dictionary was read from.
    static QuarvoPtr<TYClass_Database> OpenDatabase(const QString& Name)
    {
        QuarvoPtr<TYClass_Database> db =
            DatabaseTest::OpenTestDatabase(Name, SystemUnderTest().ConnectionString);
        return db;
    }
    TYDOBASDatabase& Link() { return *Db->YDODatabase(); }
    // The values are bound as parameters, so a text like T.b needs no quoting.
    void AddRow(const QString& Key, const QString& Text, const QString& Norm, const QString& Kind)
    {
        Link().ExecuteSQL(QStringLiteral("INSERT INTO DICDB_ROWS VALUES (:K, :T, :N, :KIND)"),
                          {{QStringLiteral("K"), Key},
                           {QStringLiteral("T"), Text},
                           {QStringLiteral("N"), Norm},
                           {QStringLiteral("KIND"), Kind}});
    }
    // Firebird 3 has no "DROP TABLE IF EXISTS".
    void DropIfExists(const QString& Table)
    {
        // A table that does not exist is the expected case. Only the database error is swallowed;
        // an exception of another type still fails the test.
        try {
            Link().ExecuteSQL(QStringLiteral("DROP TABLE ") + Table);
        } catch (const EYdoDatabaseError&) {
        }
    }
    int RowCount(const QString& Table)
    {
        return Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + Table).toInt();
    }

    // The order of these members matters: Services keeps a plain pointer to Reg and is destroyed
    // before it, and Item points into Reg, which owns it. A test must not use Item once the
    // registration has dropped it.
    QuarvoPtr<TYClass_DictionaryRegistration> Reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    TDatabaseDictionaryServices Services{Reg.get()};
    QuarvoPtr<TYClass_Database> Db;
    TYClass_DictionaryRegistrationItem* Item = nullptr;
};

TEST_F(DictionaryDatabaseSystems, ADatabaseDictionaryReadsItsRowsUnderItsCondition)
{
    // Through the database's own member, as every caller reaches it.
    TQuarvoInstaller<IQuarvoDictionaryServices*, IQuarvoDictionaryServices*> installed(
        QuarvoDatabaseServices<IQuarvoDictionaryServices>,
        RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>, &Services);
    // The descriptor is registered as DICDB and asked for in lower case, so the lookup has to
    // ignore case.
    TY_Quarvo* loaded = DICTIONARY_LoadDictionary(*Db, QStringLiteral("dicdb"), 0);
    auto* dic = dynamic_cast<TYClass_Dictionary*>(loaded);
    ASSERT_NE(dic, nullptr);
    // K2 is missing because its kind is b, and K0 comes before K1 although it was inserted last.
    EXPECT_EQ(CodeTexts(*dic->Codes()), (QStringList{QStringLiteral("K0"), QStringLiteral("K1")}));
    EXPECT_EQ(dic->Codes()->CodeAt(0)->DefaultLong(), QStringLiteral("zero"));
    EXPECT_EQ(dic->Codes()->CodeAt(0)->DefaultNormText(), QStringLiteral("n0"));
    EXPECT_TRUE(Item->Dic_DatabaseSuccLoad);
    EXPECT_TRUE(Item->Dic_DatabaseLoadError.isEmpty());
    EXPECT_EQ(Item->Dic_DatabaseName, QStringLiteral("Geo"));
    EXPECT_TRUE(Reg->CanUseDictionary(QStringLiteral("DICDB")));

    // Loaded once: a new row shows only after a refresh.
    AddRow(QStringLiteral("K3"), QStringLiteral("three"), QString(), QStringLiteral("a"));
    // The same pointer comes back, so the loaded dictionary was answered and the table with its
    // new row was not read.
    EXPECT_EQ(DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"), 0), loaded);
    Db->DICTIONARY_RefreshExternalDictionaries();
    // The refresh reads into a new dictionary, so the pointer is fetched again; the old one must
    // not be used after this. The count of 3 is K0, K1 and K3.
    dic = Reg->LoadedDictionary(QStringLiteral("DICDB"));
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dic->Codes()->Count(), 3);

    // Another database asking for it reads it again from there, and the
    // first one takes it back the same way.
    AddRow(QStringLiteral("K4"), QStringLiteral("four"), QString(), QStringLiteral("a"));
    // Both database objects see the same table, so the fourth code, K4, shows that the rows were
    // read again, and Dic_DatabaseName shows through which of the two.
    QuarvoPtr<TYClass_Database> other = OpenDatabase(QStringLiteral("Other"));
    dic = dynamic_cast<TYClass_Dictionary*>(DICTIONARY_LoadDictionary(*other, QStringLiteral("DICDB"), 0));
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dic->Codes()->Count(), 4);
    EXPECT_EQ(Item->Dic_DatabaseName, QStringLiteral("Other"));
    // This call reloads only what was read from a different database. The item still says Other,
    // so it is read again through Db.
    Db->DICTIONARY_CheckReLoadDBObjectTypeDictionaries();
    EXPECT_EQ(Item->Dic_DatabaseName, QStringLiteral("Geo"));
    EXPECT_NE(Reg->LoadedDictionary(QStringLiteral("DICDB")), nullptr);

    // A dictionary of a file comes from the registration's folder, never
    // from a table.
    QTemporaryDir folder;
    Reg->SetSystemFolder(folder.path() + QLatin1Char('/'));
    // The file is named after the descriptor, and its item is not marked as a database dictionary,
    // which is what sends the request to the folder.
    auto file = Make({{"F1", "Datei"}});
    file->Description()->SetDescriptor(QStringLiteral("DICFILE"));
    file->SaveQuarvoClassToFile(folder.filePath(QStringLiteral("DICFILE.YSD")));
    Reg->AddRegistrationItem(QStringLiteral("DICFILE"), QStringLiteral("File"), QString(), 0, 1, QString());
    dic = dynamic_cast<TYClass_Dictionary*>(DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICFILE"), 0));
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(CodeTexts(*dic->Codes()), QStringList{QStringLiteral("F1")});

    // Unknown descriptors answer nil; so does an in-memory request for a
    // dictionary that is no database dictionary.
    EXPECT_EQ(DICTIONARY_LoadDictionary(*Db, QStringLiteral("NOSUCH"), 0), nullptr);
    // A blank descriptor counts as an unknown one and raises nothing.
    EXPECT_EQ(DICTIONARY_LoadDictionary(*Db, QStringLiteral("  "), 0), nullptr);
    EXPECT_EQ(DICTIONARY_CreateInMemDatabaseDictionary(*Db, QStringLiteral("NOSUCH")), nullptr);
    EXPECT_EQ(DICTIONARY_CreateInMemDatabaseDictionary(*Db, QStringLiteral("DICFILE")), nullptr);
    // The in-memory request answers the dictionary the registration holds, not a separate copy, so
    // the caller does not own it.
    EXPECT_EQ(DICTIONARY_CreateInMemDatabaseDictionary(*Db, QStringLiteral("DICDB")),
              Reg->LoadedDictionary(QStringLiteral("DICDB")));
}

namespace {

// The database's object types: "BH" names the rows' dictionary and one that
// no registration knows.
class DictionaryObjectTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    // Each call builds new definitions and hands their ownership to the caller.
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        type->ObjectTypeDictionaries()->AddString(QStringLiteral("DICDB"));
        // An unregistered name in the list must not stop the load: the test below expects DICDB to
        // be there and no error for this one.
        type->ObjectTypeDictionaries()->AddString(QStringLiteral("NOSUCH"));
        return defs;
    }
};

}  // namespace

// A condition written for the table in SQL names its fields qualified; the
// rows read carry them unqualified. Quoted texts are left alone.
TEST_F(DictionaryDatabaseSystems, AConditionWithQualifiedFieldsSelectsAsTheUnqualifiedOne)
{
    // The text T.b looks like a qualified field. If the qualifier were also stripped inside
    // quotes, the third case would compare with 'b' and find K2 instead of K5.
    AddRow(QStringLiteral("K5"), QStringLiteral("five"), QString(), QStringLiteral("T.b"));
    const struct {
        const char* field;
        const char* condition;
        QStringList codes;
    } cases[] = {
        {"T.KIND", "= 'a'", {"K0", "K1"}}, {"DICDB_ROWS.KIND", "= 'b'", {"K2"}}, {"KIND", "= 'T.b'", {"K5"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The condition of the fixture or of the previous case is removed first; otherwise the
        // conditions would add up.
        Item->DRI_DBOption()->YQWhere()->FreeAll();
        Item->DRI_DBOption()->YQWhere()->AddOr()->AddAnd(QString::fromLatin1(c.field),
                                                         QString::fromLatin1(c.condition), true);
        // The read is called directly, past the check for a loaded dictionary, so every case
        // really goes to the table.
        TYClass_Dictionary* dic = Services.LoadDatabaseDictionary(*Db, *Item);
        ASSERT_NE(dic, nullptr);
        EXPECT_EQ(CodeTexts(*dic->Codes()), c.codes);
    }
}

TEST_F(DictionaryDatabaseSystems, AnObjectTypesDictionariesComeFromItsDefinitionsList)
{
    // The definitions and the object type that the fake creates belong to these classes, so they
    // are registered before it is asked for them.
    RegisterQuarvoObjectTypesClasses();
    TQuarvoInstaller<IQuarvoDictionaryServices*, IQuarvoDictionaryServices*> installed(
        QuarvoDatabaseServices<IQuarvoDictionaryServices>,
        RegisterQuarvoDatabaseServices<IQuarvoDictionaryServices>, &Services);
    // Without the database's object types there is nothing to load.
    EXPECT_NO_THROW(Db->DICTIONARY_LoadObjectTypeDictionaries(QStringLiteral("BH"), 0));
    EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("DICDB")), nullptr);

    // Db was opened in SetUp, before this fake existed. A second database is opened now, so that
    // it can serve object types.
    DictionaryObjectTypes types;
    QuarvoPtr<TYClass_Database> typed = OpenDatabase(QStringLiteral("Typed"));
    // A type the definitions do not hold is no error; it just loads nothing.
    EXPECT_NO_THROW(typed->DICTIONARY_LoadObjectTypeDictionaries(QStringLiteral("OTHER"), 0));
    EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("DICDB")), nullptr) << "another type names none";
    typed->DICTIONARY_LoadObjectTypeDictionaries(QStringLiteral("BH"), 0);
    ASSERT_NE(Reg->LoadedDictionary(QStringLiteral("DICDB")), nullptr) << "read from the database's table";
    // Two codes, K0 and K1: the registered condition applies on this way in as well.
    EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("DICDB"))->Codes()->Count(), 2);
}

TEST_F(DictionaryDatabaseSystems, AFailedReadKeepsNothingSets1745AndIsTriedAgain)
{
    // Everything up to the line break is the fixed part, built with the item's quoted name; what
    // follows it is the cause, which differs by case and by server.
    const QString prefix = GetResStringFmt(1745, {QStringLiteral("\"Rows\"")}) + QLatin1Char('\n');
    struct TCase {
        const char* Name;
        const char* Source;
        const char* CodeField;
        const char* Detail;  // a part of the cause
    };
    const TCase cases[] = {
        {"missing table", "DICDB_NONE", "CKEY", ""},
        {"missing field", "DICDB_ROWS", "NOFIELD", "NOFIELD"},
        {"unsafe source", "DICDB_ROWS; DROP TABLE DICDB_ROWS", "CKEY", "IYDO16"},
        {"field that is no column", "DICDB_ROWS", "CKEY FROM X", "CKEY FROM X"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The new source and field also change the item's stored form. Without that, the failure
        // kept from the previous case would answer nil here and nothing would be raised.
        Item->SetDatabaseSource(QString::fromLatin1(c.Source));
        Item->SetDatabaseFieldCode(QString::fromLatin1(c.CodeField));
        try {
            Services.DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"), 0);
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& e) {
            // The text raised and the text kept in the item are the same, so a later caller who
            // gets nil without a message can still find the reason.
            EXPECT_EQ(e.Message(), Item->Dic_DatabaseLoadError);
        }
        EXPECT_TRUE(Item->Dic_DatabaseLoadError.startsWith(prefix))
            << Item->Dic_DatabaseLoadError.toStdString();
        // The detail is looked for only behind the prefix, so a match in the fixed part cannot
        // count, and the next check asks for a cause that is not empty.
        EXPECT_TRUE(Item->Dic_DatabaseLoadError.mid(prefix.size()).contains(QString::fromLatin1(c.Detail)));
        EXPECT_GT(Item->Dic_DatabaseLoadError.size(), prefix.size());
        EXPECT_FALSE(Item->Dic_DatabaseSuccLoad);
        EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("DICDB")), nullptr);
        EXPECT_FALSE(Reg->CanUseDictionary(QStringLiteral("DICDB")));
        // The failure is already kept at this point, so this request answers nil without another
        // read, and the option rules out an error as well.
        EXPECT_EQ(Services.DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"),
                                                     DictionaryLoadOption(dilopt_IgnoreException)),
                  nullptr);
    }
    EXPECT_EQ(RowCount(QStringLiteral("DICDB_ROWS")), 3);  // the unsafe source ran nothing

    // Mended, the next request reads it; a code repeated in the rows is
    // refused as a whole first, and read again after the refresh.
    Item->SetDatabaseSource(QStringLiteral("DICDB_ROWS"));
    Item->SetDatabaseFieldCode(QStringLiteral("CKEY"));
    // The repeated K1 has kind a, so it passes the condition and reaches the check for repeated
    // codes. One bad row refuses the whole dictionary, K0 included.
    AddRow(QStringLiteral("K1"), QStringLiteral("uno"), QString(), QStringLiteral("a"));
    EXPECT_THROW(Services.DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"), 0), EQuarvoError);
    EXPECT_TRUE(Item->Dic_DatabaseLoadError.contains(GetResStringFmt(1740, {QStringLiteral("K1")})))
        << Item->Dic_DatabaseLoadError.toStdString();
    EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("DICDB")), nullptr);
    // Deleting the row changes neither the item nor the connection, so the kept failure would
    // still hold; the refresh is what lets the next request read again.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM DICDB_ROWS WHERE CTEXT = 'uno'"));
    Services.DICTIONARY_RefreshExternalDictionaries(*Db);
    EXPECT_NE(Services.DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"), 0), nullptr);
    EXPECT_TRUE(Item->Dic_DatabaseSuccLoad);
    EXPECT_TRUE(Item->Dic_DatabaseLoadError.isEmpty());
    EXPECT_TRUE(Reg->CanUseDictionary(QStringLiteral("DICDB")));

    // A closed database reads nothing either.
    Link().YDO_CloseDataBase();
    // A loaded dictionary would be answered without touching the database, so it is unloaded to
    // force a read on the closed connection.
    Reg->UnLoadDictionary(QStringLiteral("DICDB"));
    EXPECT_THROW(Services.DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"), 0), EQuarvoError);
    EXPECT_TRUE(Item->Dic_DatabaseLoadError.startsWith(prefix));
}

// A failed read is not repeated at every request: later requests answer
// nil without a message (the item keeps the error) until the database, its
// connection or the item changes, or the dictionaries are refreshed. The
// missing table made meanwhile shows whether it was read again.
TEST_F(DictionaryDatabaseSystems, AFailureIsKeptUntilTheDatabaseOrTheDictionaryChanges)
{
    // Change makes one change that ends a kept failure and returns the database through which the
    // next request goes.
    struct TCase {
        const char* Name;
        std::function<TYClass_Database&()> Change;
    };
    // Declared outside the table of cases because one of them fills it by reference; it has to
    // outlive the loop.
    QuarvoPtr<TYClass_Database> other;
    const TCase cases[] = {
        {"the item changes",
         [this]() -> TYClass_Database& {
             // Clearing the norm field is enough: the table can be read without it, and the item's
             // stored form is no longer the one that failed.
             Item->SetDatabaseFieldNorm(QString());
             return *Db;
         }},
        {"another database",
         [&other]() -> TYClass_Database& {
             other = OpenDatabase(QStringLiteral("Other"));
             return *other;
         }},
        {"the connection opens again",
         [this]() -> TYClass_Database& {
             // The database object and the connection string stay the same; only the connection is
             // a new one, and that alone must count as a change.
             Link().YDO_CloseDataBase();
             Link().YDO_OpenConnection(SystemUnderTest().ConnectionString, QString(), false);
             return *Db;
         }},
        {"a refresh",
         [this]() -> TYClass_Database& {
             // Here the database, connection and item all stay as they were, so only the refresh
             // itself can release the failure.
             Services.DICTIONARY_RefreshExternalDictionaries(*Db);
             return *Db;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DropIfExists(QStringLiteral("DICDB_LATER"));
        Reg->UnLoadDictionary(QStringLiteral("DICDB"));
        // The first case clears the norm field, so it is set again. The item is then back in the
        // settings that failed in the previous case, and the read below must raise again: a
        // failure must not outlast a later success.
        Item->SetDatabaseFieldNorm(QStringLiteral("CNORM"));
        Item->SetDatabaseSource(QStringLiteral("DICDB_LATER"));
        EXPECT_THROW(Services.DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"), 0), EQuarvoError);
        const QString error = Item->Dic_DatabaseLoadError;
        ASSERT_FALSE(error.isEmpty());

        // From here on a read would succeed, so a nil answer proves that none took place.
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE DICDB_LATER (CKEY VARCHAR(20), CTEXT VARCHAR(80), "
                                         "CNORM VARCHAR(20), KIND VARCHAR(5))"));
        Link().ExecuteSQL(QStringLiteral("INSERT INTO DICDB_LATER SELECT * FROM DICDB_ROWS"));
        // Asked twice, because answering nil must not itself use up the kept failure.
        for (int request = 0; request < 2; ++request)
            EXPECT_EQ(Services.DICTIONARY_LoadDictionary(*Db, QStringLiteral("DICDB"), 0), nullptr);
        EXPECT_EQ(Item->Dic_DatabaseLoadError, error);
        EXPECT_EQ(Reg->LoadedDictionary(QStringLiteral("DICDB")), nullptr);

        TYClass_Database& asking = c.Change();
        EXPECT_NE(Services.DICTIONARY_LoadDictionary(asking, QStringLiteral("DICDB"), 0), nullptr);
        EXPECT_TRUE(Item->Dic_DatabaseSuccLoad);
        EXPECT_TRUE(Item->Dic_DatabaseLoadError.isEmpty());
        // The second database is released before the next pass drops and makes the table again.
        other.reset();
    }
}

// ExportSample is a free function, so the fixture's Make is brought out as a public member here.
struct TDictionaryFixtureAccess : TDictionaryFixture {
    using TDictionaryFixture::Make;
};

// Language 1 with a further language 5: "mS" with both, "fS" with 1 only,
// and a parameter whose norm is a blank.
QuarvoPtr<TYClass_Dictionary> ExportSample()
{
    // The three texts are code, long text and norm; fS is given no norm.
    auto dic = TDictionaryFixtureAccess::Make({{"mS", "Mittelsand", "mS"}, {"fS", "Feinsand"}});
    dic->Description()->SetDescriptor(QStringLiteral("DICEXP"));
    TYClass_DictionaryCode* ms = dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false);
    TYClass_DictionaryCodeDef* def = ms->DefaultCodeDef();
    // The numbers differ from field to field as far as possible, so that a value packed into the
    // wrong place shows up when the export is decoded.
    def->Sign()->SetSign1(12);
    def->Sign()->SetSign2(3);
    def->Graphic()->SetGraphicType(2);
    def->Graphic()->SetLineStyle(1);
    def->Graphic()->SetDrawOrder(5);
    def->Graphic()->SetTextAlign(2);
    def->Graphic()->SetSymbolNumber(7);
    // One text in language 5 is enough to give the exported tables L5_ columns for every row.
    ms->CodeDefs()->LanguageCodeDefNeeded(5)->SetLong(QStringLiteral("medium sand"));
    auto* p = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
    p->SetParamName(QStringLiteral("$TRMINUS"));
    p->ParamDefs()->LanguageCodeDefNeeded(1)->SetNorm(QStringLiteral(" "));
    dic->REFRESH_CodesRuntimes();
    return dic;
}

TEST_F(DictionaryDatabaseSystems, TheExportWritesBothTablesAndASecondOneReplacesTheirRows)
{
    auto dic = ExportSample();
    TYClass_DictionaryCodeSign* sign =
        dic->Codes()->SEARCH_SearchCode(QStringLiteral("mS"), false)->DefaultCodeDef()->Sign();
    // The first export writes 5 and the second 12. With the second sign 3, a row left from the
    // first would hold 5 + 3 * 65536 = 196613 in L1_SNO instead of 196620.
    sign->SetSign1(5);
    ASSERT_EQ(QuarvoExportDictionaryToDatabase(*dic, Link()), TDictionaryExportResult::Exported);
    sign->SetSign1(12);
    ASSERT_EQ(QuarvoExportDictionaryToDatabase(*dic, Link()), TDictionaryExportResult::Exported);

    auto built = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_DictionaryExport::BuildSignTable(*dic, *built);
    auto read = TY_Quarvo::CreateRoot<TYClass_Table>();
    Link().ReadUnstructuredTableData(QStringLiteral("SELECT * FROM DICEXP_SIGN ORDER BY SIGNCODE"), *read, 0);
    // The code comes first and 18 columns for the two languages follow. The names are compared in
    // upper case because a server may fold them; PostgreSQL turns unquoted names into lower case.
    ASSERT_EQ(read->FieldDefs()->Count(), 19);
    EXPECT_EQ(read->FieldDefs()->Field(0)->Field_Name().toUpper(), QStringLiteral("SIGNCODE"));
    EXPECT_EQ(read->FieldDefs()->Field(18)->Field_Name().toUpper(), QStringLiteral("L5_FORMEL"));
    // A parameter gets a row of its own beside the two codes. Six rows would mean that the second
    // export had added to the first.
    ASSERT_EQ(read->GetRecordCount(), 3);  // $TRMINUS, fS, mS: the first export's rows are gone
    EXPECT_EQ(RowCount(QStringLiteral("DICEXP")), 3);

    // Every value comes back as built; the sign values decode as the old
    // sign definitions read them.
    const auto rowOf = [&](const TYClass_Table& T, const QString& Code) -> const TYClass_Record* {
        // Rows are matched by their code, not by position, since servers may sort mS, fS and
        // $TRMINUS differently.
        for (int i = 0; i < T.GetRecordCount(); ++i)
            if (T.GetRecord(i)->GetValue(0) == Code) return T.GetRecord(i);
        return nullptr;
    };
    for (const char* code : {"mS", "fS", "$TRMINUS"}) {
        SCOPED_TRACE(code);
        const TYClass_Record* b = rowOf(*built, QString::fromLatin1(code));
        const TYClass_Record* r = rowOf(*read, QString::fromLatin1(code));
        ASSERT_TRUE(b && r);
        for (int f = 0; f < built->FieldDefs()->Count(); ++f) {
            const QString name = built->FieldDefs()->Field(f)->Field_Name();
            // The column is found by its name in the table read back, so the comparison does not
            // rest on both having the same column order.
            EXPECT_EQ(r->GetValue(read->FindFieldIndex(name)), b->GetValue(f)) << name.toStdString();
        }
    }
    const TYClass_Record* ms = rowOf(*read, QStringLiteral("mS"));
    // The second sign sits in the upper 16 bits: 3 * 65536 + 12 = 196620.
    EXPECT_EQ(ms->GetValueInt(read->FindFieldIndex(QStringLiteral("L1_SNO"))), 196620);  // 12 and 3
    const quint32 opt2 = quint32(ms->GetValueInt(read->FindFieldIndex(QStringLiteral("L1_OPT2"))));
    // From the low bits up: graphic type 2, line style 1 from bit 8, draw order 5 in three bits
    // from bit 16, text alignment 2 in three bits from bit 19, symbol number 7 from bit 24.
    // Together they make 118817026.
    EXPECT_EQ(
        (QList<quint32>{opt2 & 0xFF, (opt2 >> 8) & 0xFF, (opt2 >> 16) & 7, (opt2 >> 19) & 7, opt2 >> 24}),
        (QList<quint32>{2, 1, 5, 2, 7}));
    // The norm was a single blank; the export writes it with an apostrophe behind it.
    EXPECT_EQ(
        rowOf(*read, QStringLiteral("$TRMINUS"))->GetValue(read->FindFieldIndex(QStringLiteral("L1_REPL"))),
        QStringLiteral(" '"));
}

TEST_F(DictionaryDatabaseSystems, AFailedOrCancelledExportLeavesBothTablesAsTheyWere)
{
    auto dic = ExportSample();
    ASSERT_EQ(QuarvoExportDictionaryToDatabase(*dic, Link()), TDictionaryExportResult::Exported);
    // A column the export does not fill and that takes no NULL makes the
    // sign rows fail after the code rows were replaced.
    DropIfExists(QStringLiteral("DICEXP_SIGN"));
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE DICEXP_SIGN (SIGNCODE VARCHAR(80), BLOCKER INTEGER NOT NULL)"));
    // This row meets the table's own rule. The export deletes it before its insert fails, so
    // finding it afterwards proves the rollback.
    Link().ExecuteSQL(QStringLiteral("INSERT INTO DICEXP_SIGN (SIGNCODE, BLOCKER) VALUES ('old', 1)"));
    // With gS the dictionary would write four code rows, so a count of 3 below means that the
    // replaced code rows came back too.
    dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>()->SetCode(QStringLiteral("gS"));
    dic->REFRESH_CodesRuntimes();
    EXPECT_THROW(QuarvoExportDictionaryToDatabase(*dic, Link()), EQuarvoError);
    // The failed export must leave no transaction open; TearDown would otherwise skip its cleaning
    // up.
    EXPECT_EQ(Link().TransactionDepth(), 0);
    EXPECT_EQ(RowCount(QStringLiteral("DICEXP")), 3);
    EXPECT_EQ(RowCount(QStringLiteral("DICEXP_SIGN")), 1);

    // The window is declared before the installer that gets its address, so it is destroyed after
    // it.
    RecordingActionWindow window;
    TQuarvoInstaller action(QuarvoActionWindow, SetQuarvoActionWindow,
                            static_cast<IQuarvoActionWindow*>(&window));
    window.Cancelled = true;
    // The new descriptor has no tables yet, so their absence afterwards shows that a cancelled
    // export creates none. TearDown does not know this name and would not drop it.
    dic->Description()->SetDescriptor(QStringLiteral("DICEXPNEW"));
    EXPECT_EQ(QuarvoExportDictionaryToDatabase(*dic, Link()), TDictionaryExportResult::Cancelled);
    EXPECT_FALSE(Link().TableInDBExists(QStringLiteral("DICEXPNEW")));
}

// This fixture opens no database, so its test needs neither a server nor a table.
class DictionaryDatabaseExport : public TDictionaryFixture {
protected:
    DictionaryDatabaseExport() { RegisterQuarvoDatabaseClasses(); }
};

// There is no MS Access driver on this platform, and such a database is read
// only: the export is refused before any statement.
TEST_F(DictionaryDatabaseExport, AnExportToMSAccessRaisesTheReadOnlyError)
{
    // The link is only given its settings and is not opened by the test. The path is a made-up
    // one, so the refusal has to come from the settings alone.
    std::unique_ptr<TYDOBASDatabase> link = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Access"));
    link->Settings()->SetConnectionString(QStringLiteral("DriverID=MSAcc;Database=/nowhere/x.mdb"));
    auto dic = ExportSample();
    try {
        QuarvoExportDictionaryToDatabase(*dic, *link);
        ADD_FAILURE() << "exported";
    } catch (const EYdoInternalError& e) {
        // The code is compared because the type alone would also accept other internal errors; an
        // exception of an unrelated type is not caught and fails the test.
        EXPECT_EQ(e.Code(), YDO_IE_AccessReadOnly);
    }
}

}  // namespace
