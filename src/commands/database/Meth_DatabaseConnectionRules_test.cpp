/*
 * Runs the connection rules and the deletion rules against a settings store and files in temporary
 * folders. The fixture registers the table classes and system structures before it makes an empty
 * database list, which the tests fill through AddUser, AddDatabase or CreateConnection. Some tests
 * compare only a message number or a string; the others write a key, apply a rule, and then read
 * the store, the list or the files again to see what changed and what stayed.
 */
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseDeleteRules.h"

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/YDO_ConnectionString.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new instance for each test, so the folders, the store and the list of one
// test are not shared with the next.
class ConnectionRulesTest : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // The global setting gets a bare pointer while the fixture keeps ownership, so TearDown
        // has to clear it before Structures is destroyed.
        SetQuarvoSystemStructures(Structures.get());
        Databases = TY_Quarvo::CreateRoot<TYClass_Databases>();
    }
    void TearDown() override
    {
        // The list goes while the system structures are still registered; only then is the global
        // pointer cleared.
        Databases.reset();
        SetQuarvoSystemStructures(nullptr);
    }
    // A user database as reading the settings makes it.
    TYClass_Database& AddUser(const QString& Name, const QString& Connection)
    {
        // The key comes first because YDO_GetIniParams then loads the connection by this name. The
        // reference returned belongs to Databases.
        WriteConnectionKey(Name, Connection);
        const int at = Databases->AddDatabase(FDC_DataBase, Name, true, QString());
        TYClass_Database* db = Databases->DatabaseAt(at);
        db->YDODatabase()->YDO_GetIniParams(Name, false);
        return *db;
    }
    // Reads the settings file itself instead of asking the store, so that a test can search what
    // really reached the disk.
    QByteArray StoreBytes()
    {
        QFile file(Store.Store().FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Path(const QString& Name) const { return Folder.filePath(Name); }

    QTemporaryDir Folder;
    QTemporaryDir SettingsFolder;
    // Declared after SettingsFolder because its initialiser needs that path. Members are destroyed
    // in reverse order, so the store is gone before its folder is removed.
    ConfigTest::ScopedSettingsStore Store{SettingsFolder.path()};
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_Databases> Databases;
};

TEST_F(ConnectionRulesTest, NameCheckRefusesAndTrims)
{
    // Stored in capitals, so that "geo" and "Geo" below can only be found by a search that ignores
    // case.
    AddUser(QStringLiteral("GEO"), QStringLiteral("DriverID=SQLite;Database=/d/geo.sqlite"));
    const auto inUse = ConnectionNameInUseOf(*Databases);
    // Before and Duplicate matter in change mode only; Message 0 means that the name passes.
    struct Case {
        TDBDlgModus Modus;
        const char* Before;
        bool Duplicate;
        const char* Typed;
        quint32 Message;
    } cases[] = {
        {Modus_Create, "", false, "", 7668},
        {Modus_Create, "", false, "   ", 7668},
        {Modus_Create, "", false, "A\\B", 3071},
        {Modus_Create, "", false, "A:B", 3071},
        {Modus_Create, "", false, "geo", 7682},
        // Only the case of the connection's own name changed: the search
        // finds the connection itself.
        {Modus_Change, "GEO", false, "Geo", 7682},
        {Modus_Change, "GEO", false, "GEO", 0},
        {Modus_Change, "Geo [1]", true, "Geo [1]", 3012},
        {Modus_Change, "Geo [1]", true, "Geo2", 0},
        {Modus_Create, "", false, "  Geo2  ", 0},
    };
    // In change mode "GEO" equals the old name and skips the search, while "Geo" differs from it
    // and finds the connection itself. "Geo [1]" also skips the search but is then refused for its
    // duplicate flag, and "Geo2" is free and differs from the old name, so it passes.
    for (const Case& c : cases) {
        TConnectionFormValues values;
        values.Modus = c.Modus;
        values.DBBefore = QString::fromUtf8(c.Before);
        values.DuplicateName = c.Duplicate;
        values.NameText = QString::fromUtf8(c.Typed);
        const TConnectionCheckResult result = CheckConnectionName(values, inUse);
        EXPECT_EQ(result.MessageID, c.Message) << c.Typed;
        if (!result.Passed()) EXPECT_EQ(result.Focus, TConnectionCheckResult::Focus_Name) << c.Typed;
        // The message lists both forbidden characters, whichever of them was typed.
        if (c.Message == 3071) {
            // Asserted and not just expected, since the next line reads the first element.
            ASSERT_EQ(result.Args.size(), 1);
            EXPECT_EQ(result.Args[0].ToString(), QStringLiteral("\\:"));
            EXPECT_EQ(result.Kind, mtInformation);
        }
    }
    TConnectionFormValues trimmed;
    trimmed.NameText = QStringLiteral("  Geo2  ");
    EXPECT_EQ(trimmed.DBName(), QStringLiteral("Geo2"));
}

TEST_F(ConnectionRulesTest, FormCheckAsksForTheFileOrTheString)
{
    // A lookup that finds nothing, so the name can fail only by its own text and the later checks
    // are reached.
    const auto none = [](const QString&) { return false; };
    TConnectionFormValues values;
    values.NameText = QStringLiteral("Geo");
    // The defaults are create mode, the desktop panel and "use existing", so the empty
    // SelectedFile is what is missing.
    EXPECT_EQ(FormCheck(values, none).MessageID, 7659u);
    values.SelectedFile = QStringLiteral("/d/geo.sqlite");
    EXPECT_TRUE(FormCheck(values, none).Passed());
    values.UseExisting = false;
    // SelectedFile is still set but no longer counts: with UseExisting off the check looks at
    // CreatedFile.
    EXPECT_EQ(FormCheck(values, none).MessageID, 7660u);
    values.DesktopDB = false;
    values.ConnectionText = QStringLiteral("   ");
    // Blanks alone count as no connection string, because the check works on the trimmed text.
    EXPECT_EQ(FormCheck(values, none).MessageID, 3068u);
    values.ConnectionText = QStringLiteral(" DriverID=PG;Server=h ");
    EXPECT_TRUE(FormCheck(values, none).Passed());
    // The text to be stored is the trimmed one too, so what was checked and what is written are
    // the same.
    EXPECT_EQ(ConnectionStringOf(values), QStringLiteral("DriverID=PG;Server=h"));
    // The name is checked first.
    values.NameText = QString();
    EXPECT_EQ(FormCheck(values, none).MessageID, 7668u);
}

TEST_F(ConnectionRulesTest, DesktopConnectionStrings)
{
    // Upper-case extensions must select the driver while the path keeps its spelling, and an
    // unknown extension must give an empty string even when ReadOnly is asked for.
    struct Case {
        const char* File;
        bool ReadOnly;
        const char* Expected;
    } cases[] = {
        {"/d/x.ACCDB", true, "DriverID=MSAcc;Database=/d/x.ACCDB;ReadOnly=True"},
        {"/d/x.mdb", false, "DriverID=MSAcc;Database=/d/x.mdb"},
        {"/d/x.txt", false, ""},
        {"/d/x.txt", true, ""},
        {"/d/new.sqlite", false, "DriverID=SQLite;Database=/d/new.sqlite"},
        {"/d/old.DB", true, "DriverID=SQLite;Database=/d/old.DB;ReadOnly=True"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopConnectionString(QString::fromUtf8(c.File), c.ReadOnly),
                  QString::fromUtf8(c.Expected))
            << c.File;
    // A ";" in the path is part of the one value, not a parameter.
    const QString odd = QStringLiteral("/d/a;ReadOnly=False;b.sqlite");
    const TYDO_ConnectionString back(DesktopConnectionString(odd, true));
    EXPECT_EQ(back.Value(u"Database"), odd);
    EXPECT_EQ(back.Value(u"ReadOnly"), QStringLiteral("True"));
    // DriverID, Database and ReadOnly: the file name has added no fourth.
    EXPECT_EQ(back.Params().size(), 3);
}

TEST_F(ConnectionRulesTest, DesktopFormatsCreateOnlySQLite)
{
    ASSERT_EQ(DesktopDBFormats().size(), 2u);
    const TDesktopDBFormatDefinition& access = DesktopDBFormats()[0];
    EXPECT_EQ(access.ID, DesktopDBFormat_Access);
    EXPECT_STREQ(access.TemplateFile, "dbtemplate05.sys");
    EXPECT_EQ(access.FileFilterResID, 8196);
    EXPECT_FALSE(access.CanCreate);
    // Guards the order of the format table, which is indexed by the ID.
    EXPECT_EQ(DesktopDBCreateFormat().ID, DesktopDBFormat_SQLite);
    EXPECT_TRUE(DesktopDBCreateFormat().CanCreate);
}

TEST_F(ConnectionRulesTest, OriginalNameDropsTheSuffix)
{
    // The flag decides, not the look of the name: the same text is cut with it and kept without
    // it. A flagged name that has no bracket comes back whole.
    EXPECT_EQ(ConnectionOriginalName(QStringLiteral("Geo [1]"), true), QStringLiteral("Geo"));
    EXPECT_EQ(ConnectionOriginalName(QStringLiteral("Geo [1]"), false), QStringLiteral("Geo [1]"));
    EXPECT_EQ(ConnectionOriginalName(QStringLiteral("Geo"), true), QStringLiteral("Geo"));
}

TEST_F(ConnectionRulesTest, RenameMovesEveryValueAndClearsTheDuplicate)
{
    const QString key = QuarvoRegistryRoot() + QStringLiteral("Database\\Geo");
    WriteConnectionKey(QStringLiteral("Geo"), QStringLiteral("DriverID=SQLite;Database=/d/geo.sqlite"));
    // An integer, a binary value and a sub-key stand beside the connection, so the move is tested
    // for several value types and for the recursion into sub-keys.
    Store.Store().WriteValue(key, TSettingsValue::MakeInteger(QStringLiteral("AutoOpen"), 1));
    Store.Store().WriteValue(key,
                             TSettingsValue::MakeBinary(QStringLiteral("View"), QByteArray("\x01\x02", 2)));
    Store.Store().WriteValue(key + QStringLiteral("\\Sub"),
                             TSettingsValue::MakeText(QStringLiteral("A"), "b"));
    // A system database named "Geo" came first: this one is "Geo [1]".
    Databases->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), false, QString());
    TYClass_Database* db =
        Databases->DatabaseAt(Databases->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), true, {}));
    // The rest depends on the list having added the suffix; without it the rename would not start
    // from a duplicate.
    ASSERT_EQ(db->DatabaseName(), QStringLiteral("Geo [1]"));
    ASSERT_TRUE(db->DuplicateName);

    TConnectionFormValues values;
    values.Modus = Modus_Change;
    values.DBBefore = db->DatabaseName();
    values.DuplicateName = true;
    values.NameText = QStringLiteral("Geo2");
    // Gives the same connection string as the key already holds, so the text expected after the
    // move equals the one written at the start.
    values.SelectedFile = QStringLiteral("/d/geo.sqlite");
    // "Geo [1]" is led back to the key "Geo", which moves to "Geo2". The database then takes the
    // new name and loses its flag, and the connection is written to the moved key.
    WriteRegistry(values, db);

    EXPECT_FALSE(Store.Store().KeyExists(key));
    const QString moved = QuarvoRegistryRoot() + QStringLiteral("Database\\Geo2");
    EXPECT_EQ(Store.Store().ReadValue(moved, QStringLiteral("AutoOpen"))->Integer, 1);
    EXPECT_EQ(Store.Store().ReadValue(moved, QStringLiteral("View"))->Binary, QByteArray("\x01\x02", 2));
    EXPECT_EQ(Store.Store().ReadValue(moved + QStringLiteral("\\Sub"), QStringLiteral("A"))->Text,
              QStringLiteral("b"));
    EXPECT_EQ(ReadConnectionKey(QStringLiteral("Geo2")),
              QStringLiteral("DriverID=SQLite;Database=/d/geo.sqlite"));
    EXPECT_EQ(db->DatabaseName(), QStringLiteral("Geo2"));
    EXPECT_FALSE(db->DuplicateName);

    // Must follow WriteRegistry: the new link reads its settings from the key "Geo2", which exists
    // only from then on.
    ApplyChangedConnection(values, *db);
    EXPECT_EQ(db->YDODatabase()->YDODatabaseName(), QStringLiteral("Geo2"));
    EXPECT_EQ(db->Settings()->ConnectionString(), QStringLiteral("DriverID=SQLite;Database=/d/geo.sqlite"));
}

TEST_F(ConnectionRulesTest, RenameOfTheCaseOnlyKeepsTheValues)
{
    WriteConnectionKey(QStringLiteral("geo"), QStringLiteral("DriverID=SQLite;Database=/d/g.db"));
    // Source and target are one key here. A copy followed by the removal of the old name would
    // leave nothing to read on the next line.
    RenameConnectionKey(QStringLiteral("geo"), QStringLiteral("Geo"));
    EXPECT_EQ(ReadConnectionKey(QStringLiteral("Geo")), QStringLiteral("DriverID=SQLite;Database=/d/g.db"));
}

TEST_F(ConnectionRulesTest, PasswordsAreStoredProtectedAndKeptBehindTheMask)
{
    // The password is a distinctive text, so searching the whole settings file for it cannot hit
    // anything else by chance.
    const QString clear = QStringLiteral("DriverID=PG;Server=127.0.0.1;User_Name=u;Password=Zq8-secret");
    WriteConnectionKey(QStringLiteral("Pg"), clear);
    EXPECT_FALSE(StoreBytes().contains("Zq8-secret"));
    const QString stored = ReadConnectionKey(QStringLiteral("Pg"));
    EXPECT_FALSE(stored.contains(QStringLiteral("Zq8-secret")));
    // Protecting and clearing again must give back the same text, with the order of the parameters
    // kept.
    EXPECT_EQ(ClearConnectionText(stored), clear);
    // Change mode shows the mask; left in place, it keeps the stored one.
    const QString shown = MaskedConnectionText(stored);
    EXPECT_EQ(shown, QStringLiteral("DriverID=PG;Server=127.0.0.1;User_Name=u;Password=***"));
    // The full way of an unedited field: stored, shown as a mask, accepted again, and the stored
    // password is back in place.
    EXPECT_EQ(ClearConnectionText(KeepStoredSecrets(shown, stored)), clear);
    // A new password replaces it.
    const QString typed = QStringLiteral("DriverID=PG;Server=127.0.0.1;User_Name=u;Password=new");
    // No mask is left in this text, so it returns just as typed, with the password still in clear;
    // protection follows only when the key is written.
    EXPECT_EQ(KeepStoredSecrets(typed, stored), typed);
    // Protecting twice keeps the one protected value.
    EXPECT_EQ(ProtectedConnectionText(stored), stored);
    // A string without secrets stays as typed.
    EXPECT_EQ(ProtectedConnectionText(QStringLiteral("DriverID=SQLite; Database=/d/x.db")),
              QStringLiteral("DriverID=SQLite; Database=/d/x.db"));

    // The password of an ODBC text inside the string is stored protected
    // too, and an untouched mask there keeps it.
    const QString odbc = QStringLiteral(
        "Provider=MSDASQL;Extended Properties=\"DRIVER={PostgreSQL Unicode};UID=u;PWD=Zq9-odbc\"");
    WriteConnectionKey(QStringLiteral("Odbc"), odbc);
    EXPECT_FALSE(StoreBytes().contains("Zq9-odbc"));
    const QString storedOdbc = ReadConnectionKey(QStringLiteral("Odbc"));
    EXPECT_EQ(ClearConnectionText(storedOdbc), odbc);
    // The mask now stands inside the nested ODBC text, so KeepStoredSecrets has to go down into
    // "Extended Properties" to replace it.
    const QString shownOdbc = MaskedConnectionText(storedOdbc);
    EXPECT_TRUE(shownOdbc.contains(QStringLiteral("PWD=***"))) << shownOdbc.toStdString();
    // Comparing the whole text also checks that the nested value is put back in its quotes.
    EXPECT_EQ(ClearConnectionText(KeepStoredSecrets(shownOdbc, storedOdbc)), odbc);
}

TEST_F(ConnectionRulesTest, CreateIsAllOrNothing)
{
    TConnectionFormValues values;
    // Typed with blanks around it, while the checks below look for "Geo2": key and entry must both
    // use the trimmed name.
    values.NameText = QStringLiteral("  Geo2  ");
    values.SelectedFile = Path(QStringLiteral("geo.sqlite"));
    // AddNode is the last step, so an error thrown there finds the key written and the database
    // already in the list; both have to be undone.
    EXPECT_THROW(
        CreateConnection(values, *Databases,
                         [](TYClass_Database&) { throw EQuarvoError::CreateStr(QStringLiteral("node")); }),
        EQuarvoError);
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("Geo2")));
    EXPECT_EQ(Databases->Count(), 0);

    TYClass_Database* added = nullptr;
    // The same values again: this passes only if the failed attempt left nothing in the way, as an
    // entry still there would have brought a suffix to the new name.
    const int at = CreateConnection(values, *Databases, [&](TYClass_Database& Db) { added = &Db; });
    ASSERT_EQ(added, Databases->DatabaseAt(at));
    EXPECT_EQ(added->DatabaseName(), QStringLiteral("Geo2"));
    EXPECT_TRUE(added->Settings()->UserRegistry);
    // The connection read back through the database and the one in the key must agree, which shows
    // that the settings were loaded after the write.
    EXPECT_EQ(added->Settings()->ConnectionString(), DesktopConnectionString(values.SelectedFile, false));
    EXPECT_EQ(ReadConnectionKey(QStringLiteral("Geo2")), DesktopConnectionString(values.SelectedFile, false));
}

TEST_F(ConnectionRulesTest, NewDatabaseNeverOverwrites)
{
    const QString file = Path(QStringLiteral("new.sqlite"));
    CreateNewDesktopDatabase(file);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rules-new"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        // The new file is empty of user data but already has tables, so it is a real database and
        // not just a file of no bytes.
        EXPECT_FALSE(db.tables().isEmpty());
        db.close();
    }
    // Stands outside the block so that the handle db is destroyed first; Qt wants no open use of a
    // connection when its name is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("rules-new"));

    const QString existing = Path(QStringLiteral("kept.sqlite"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The block closes the file, so these bytes are on disk before the call that must leave
        // them alone.
        f.write("precious");
    }
    try {
        CreateNewDesktopDatabase(existing);
        // Reached only if nothing was thrown; FAIL records the failure and leaves the test.
        FAIL() << "an existing file was accepted";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
    }
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("precious"));
}

// A connection may name any file: only a database file by its own header
// is deleted (a SQLite database with its side files, an MS Access file
// alone); any other file, and its neighbours of the side files' names,
// stays and the message says why.
TEST_F(ConnectionRulesTest, DeleteDBFileTakesOnlyADatabaseAndItsSideFiles)
{
    struct Case {
        const char* Name;
        QByteArray Head;
        quint32 Message;
        bool SidesGo;
    };
    // The lengths are given because the headers contain null bytes, at which a plain literal would
    // end: "SQLite format 3" with its null makes 16 bytes, and each Access head makes 4 + 15 + 1 =
    // 20. "notes.txt" holds the SQLite words too, but not at its start, and "short.db" breaks off
    // within them.
    const Case cases[] = {
        {"geo.sqlite", QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\0'), 7687u, true},
        {"notes.txt", "Dear diary, SQLite format 3", 21563u, false},
        {"empty.db", QByteArray(), 21563u, false},
        {"short.db", "SQLite", 21563u, false},
        {"old.mdb", QByteArray("\0\x01\0\0Standard Jet DB\0", 20), 7687u, false},
        {"new.accdb", QByteArray("\0\x01\0\0Standard ACE DB\0", 20), 7687u, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = Path(QString::fromLatin1(c.Name));
        const QString other = file + QStringLiteral(".bak");
        // Each case gets its main file, a ".bak" neighbour and all side files; only the main file
        // has content, so the verdict has to come from its head.
        for (const QString& name : QStringList{file, other} + SQLiteSideFiles(file)) {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (name == file) f.write(c.Head);
        }
        EXPECT_EQ(DeleteDBFile(file), c.Message);
        // 7687 goes with a deleted file; with the other message the file must still be there.
        EXPECT_EQ(QFile::exists(file), c.Message != 7687u);
        // Side files go only with a SQLite database. Beside an Access file they stay, although the
        // main file is deleted.
        for (const QString& side : SQLiteSideFiles(file))
            EXPECT_EQ(QFile::exists(side), !c.SidesGo) << qPrintable(side);
        EXPECT_TRUE(QFile::exists(other));
    }
    // The loop has deleted this file, so the path now names nothing. An empty path and a folder
    // must give the same message, and the folder must survive.
    const QString gone = Path(QStringLiteral("geo.sqlite"));
    EXPECT_EQ(DeleteDBFile(gone), 7685u);
    EXPECT_EQ(DeleteDBFile(QString()), 7685u);
    EXPECT_EQ(DeleteDBFile(Folder.path()), 7685u);
    EXPECT_TRUE(QFile::exists(Folder.path()));
}

TEST_F(ConnectionRulesTest, OnlyFileDatabasesNameAFile)
{
    const TYClass_Database& file = AddUser(
        QStringLiteral("Lite"), QStringLiteral("DriverID=SQLite;Database=") + Path(QStringLiteral("l.db")));
    // This connection has a Database parameter as well, but there it names a database on a server,
    // so the parameter alone must not be taken for a file.
    const TYClass_Database& server =
        AddUser(QStringLiteral("Pg"), QStringLiteral("DriverID=PG;Server=127.0.0.1;Database=geo"));
    EXPECT_EQ(ConnectionDatabaseFile(file), Path(QStringLiteral("l.db")));
    EXPECT_EQ(ConnectionDatabaseFile(server), QString());
}

TEST_F(ConnectionRulesTest, DeletingADuplicateErasesTheKeyWithoutTheSuffix)
{
    WriteConnectionKey(QStringLiteral("Geo"), QStringLiteral("DriverID=SQLite;Database=/d/geo.sqlite"));
    WriteConnectionKey(QStringLiteral("Other"), QStringLiteral("DriverID=SQLite;Database=/d/o.sqlite"));
    // The entry that does not come from the user's settings is added first and keeps the plain
    // name, so the user's one becomes "Geo [1]" while its key remains "Geo".
    Databases->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), false, QString());
    Databases->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), true, QString());
    ASSERT_TRUE(Databases->FindDataBase(QStringLiteral("Geo [1]")));
    // Takes two names: the list knows the entry with its suffix, the store knows the key without
    // it.
    DeleteConnectionSettings(*Databases, QStringLiteral("Geo [1]"),
                             ConnectionOriginalName(QStringLiteral("Geo [1]"), true));
    EXPECT_FALSE(ConnectionKeyExists(QStringLiteral("Geo")));
    EXPECT_TRUE(ConnectionKeyExists(QStringLiteral("Other")));
    EXPECT_FALSE(Databases->FindDataBase(QStringLiteral("Geo [1]")));
    // The entry with the plain name must stay, although the erased key was called the same.
    EXPECT_TRUE(Databases->FindDataBase(QStringLiteral("Geo")));
}

}  // namespace
