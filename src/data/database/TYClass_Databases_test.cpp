// The list of configured databases from ".CON" files and registry keys, the
// application object that holds it, and finding and opening by name.
#include "data/database/TYClass_Databases.h"

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/UsersTestSupport.h"

namespace {

using DatabaseTest::DatabaseTestBase;
using UsersTest::ScopedInstallation;

// Each test gets its own installation folder and an empty list built directly with CreateRoot,
// without an application object. SetUp only prepares these; a test writes its ".CON" files and
// registry keys first and then calls InitConfigDataBases or RefreshConfigDataBases to have them
// read.
class Databases : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        // The expected texts below are built from these two. The "%s" takes the name as the caller
        // spelt it, so asking for "Nowhere" gives "The database Nowhere could not be found."
        texts.Set(2465, QStringLiteral("The database %s could not be found."));
        texts.Set(2729, QStringLiteral("The database '%s' could not be opened."));
        list = TY_Quarvo::CreateRoot<TYClass_Databases>();
    }
    // A ".CON" file of a SQLite database in the test's folder.
    void WriteConFile(const QString& Name, const QString& Group)
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=") +
                                      installation.Q(Name + QStringLiteral(".db")));
        settings->SetDatabaseType(FDC_DataBase);
        settings->SetYOMGroup(Group);
        settings->SaveQuarvoClassToFile(
            installation.Q(QStringLiteral("CONFIG/") + Name + QStringLiteral(".CON")));
    }
    // Name is the database's own key below "Database" and Value the entry in it. One database can
    // therefore carry several connection entries, as "Field" does in the first test.
    static void WriteKey(const QString& Name, const QString& Value, const QString& Text)
    {
        RegWriteString(QStringLiteral("Database"), Name, Value, Text);
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < list->Count(); ++i)
            names.append(list->DatabaseAt(i)->DatabaseName());
        return names;
    }

    // Members are destroyed in reverse order, so the list goes before the installation whose files
    // it was read from. Keep this order.
    ScopedInstallation installation;
    QuarvoPtr<TYClass_Databases> list;
};

TEST_F(Databases, SystemDatabasesComeFirstAndARepeatedNameIsMarked)
{
    // "Geo" is written before "Archive" but expected after it, so the result can't depend on the
    // order in which the files were made.
    WriteConFile(QStringLiteral("Geo"), QStringLiteral("North"));
    WriteConFile(QStringLiteral("Archive"), QStringLiteral("South"));
    // "Field" has both kinds of connection. It must appear once, as FDC_DataBase, which shows that
    // the FireDAC entry wins over the ADO one.
    WriteKey(QStringLiteral("Field"), QStringLiteral("FireDACConnection"),
             QStringLiteral("DriverID=PG;Server=h"));
    WriteKey(QStringLiteral("Field"), QStringLiteral("ADOConnection"), QStringLiteral("Provider=SQLOLEDB"));
    // This name differs from the file's "Geo" only in case, which already counts as a repeat. The
    // later entry is listed as "geo [1]" with DuplicateName set, while the first keeps its plain
    // name.
    WriteKey(QStringLiteral("geo"), QStringLiteral("ADOConnection"),
             QStringLiteral("Provider=SQLOLEDB;Data Source=s"));
    // A key with an empty connection string gives no entry, so "Empty" is absent from the names
    // expected below.
    WriteKey(QStringLiteral("Empty"), QStringLiteral("FireDACConnection"), QString());

    list->InitConfigDataBases();
    // ASSERT rather than EXPECT, because the loop below reads positions 0 to 3 without checking
    // that they exist.
    ASSERT_EQ(Names(), QStringList({"Archive", "Geo", "Field", "geo [1]"}));
    struct Expect {
        TYDO_DataBaseType Kind;
        bool User, Duplicate;
        const char* Group;
    };
    const Expect expected[] = {{FDC_DataBase, false, false, "South"},
                               {FDC_DataBase, false, false, "North"},
                               {FDC_DataBase, true, false, ""},
                               {ADO_DataBase, true, true, ""}};
    for (int i = 0; i < 4; ++i) {
        const TYClass_Database* db = list->DatabaseAt(i);
        SCOPED_TRACE(db->DatabaseName().toStdString());
        EXPECT_EQ(db->Settings()->DatabaseType(), expected[i].Kind);
        EXPECT_EQ(db->Settings()->UserRegistry, expected[i].User);
        EXPECT_EQ(db->DuplicateName, expected[i].Duplicate);
        EXPECT_EQ(db->Settings()->YOMGroup(), QLatin1String(expected[i].Group));
        EXPECT_FALSE(db->IsOpen());
    }
    // Only the listed name gets the " [1]". The link still says "geo", the key under which the
    // settings are stored.
    EXPECT_EQ(list->DatabaseAt(3)->YDODatabase()->YDODatabaseName(), QStringLiteral("geo"))
        << "the link keeps the key of its settings";
    EXPECT_EQ(list->DatabaseAt(3)->Settings()->ConnectionString(),
              QStringLiteral("Provider=SQLOLEDB;Data Source=s"));

    // Once only; a refresh reads them again.
    WriteConFile(QStringLiteral("Zeta"), QString());
    // The second InitConfigDataBases leaves the list at 4 although "Zeta" now has a file.
    // RefreshConfigDataBases then finds it and puts it before "Field", as files precede registry
    // entries whatever their names.
    list->InitConfigDataBases();
    EXPECT_EQ(list->Count(), 4);
    list->RefreshConfigDataBases();
    EXPECT_EQ(Names(), QStringList({"Archive", "Geo", "Zeta", "Field", "geo [1]"}));
}

TEST_F(Databases, UserDatabasesOnlyWhenTheConfigurationAllowsThemAndHiddenOnesAreNotShown)
{
    WriteConFile(QStringLiteral("Geo"), QString());
    WriteConFile(QStringLiteral("Secret"), QString());
    WriteKey(QStringLiteral("Field"), QStringLiteral("FireDACConnection"),
             QStringLiteral("DriverID=PG;Server=h"));
    // The switch is named after ADO, yet it also keeps out "Field", which has only a FireDAC
    // connection. The refresh must come after ReadIniFile, since the list is built from the
    // configuration as it then stands.
    installation.Write(QStringLiteral("QUARVO.INI"), "[Database]\r\nUserADODatabases=0\r\n");
    QuarvoConfig()->ReadIniFile();
    // The hidden name is given in capitals and still matches "Secret". Hiding doesn't remove the
    // entry: it stays in the list and can be found by name, and only GetYOMVisible turns false.
    QuarvoConfig()->DBHiddenList = QStringList{QStringLiteral("SECRET")};
    list->RefreshConfigDataBases();
    EXPECT_EQ(Names(), QStringList({"Geo", "Secret"}));
    EXPECT_TRUE(list->FindDataBase(QStringLiteral("Geo"))->GetYOMVisible());
    EXPECT_FALSE(list->FindDataBase(QStringLiteral("Secret"))->GetYOMVisible());
}

TEST_F(Databases, NamesAreMadeUniqueAndFoundInAnyCaseWithoutOpening)
{
    // AddDatabase answers the position of the new entry in the sorted list, not a running number.
    // "Geo", "geo" and "Geo" land at 0, 1 and 2; "Alpha" then goes in at 0 and moves the others up
    // by one, so a position kept from an earlier call no longer fits.
    EXPECT_EQ(list->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), false, QStringLiteral("G")), 0);
    // Asking for a unique name reserves nothing and keeps the caller's spelling. "GEO" would
    // become "GEO [1]", and the next line still gets the number 1 for "geo".
    EXPECT_EQ(list->GetUniqueDatabaseName(QStringLiteral("GEO")), QStringLiteral("GEO [1]"));
    EXPECT_EQ(list->AddDatabase(FDC_DataBase, QStringLiteral("geo"), false, QString()), 1);
    EXPECT_EQ(list->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), true, QString()), 2);
    EXPECT_EQ(list->AddDatabase(FDC_DataBase, QStringLiteral("Alpha"), false, QString()), 0);
    EXPECT_EQ(Names(), QStringList({"Alpha", "Geo", "geo [1]", "Geo [2]"}));
    EXPECT_EQ(list->GetUniqueDatabaseName(QStringLiteral("Other")), QStringLiteral("Other"));
    EXPECT_EQ(list->FindDataBase(QStringLiteral("Geo"))->Settings()->YOMGroup(), QStringLiteral("G"));

    // The suffix is part of the name and has to be given to reach a repeated entry. Plain "Geo"
    // above finds the first one, the only one with group "G".
    EXPECT_EQ(list->FindDataBase(QStringLiteral("GEO [2]")), list->DatabaseAt(3));
    EXPECT_EQ(list->FindDataBase(QStringLiteral("none")), nullptr);
    for (int i = 0; i < list->Count(); ++i)
        EXPECT_FALSE(list->DatabaseAt(i)->IsOpen());

    list->DeleteDataBase(QStringLiteral("ALPHA"));
    // Deleting an unknown name is no error and leaves the list as it was.
    list->DeleteDataBase(QStringLiteral("none"));
    EXPECT_EQ(Names(), QStringList({"Geo", "geo [1]", "Geo [2]"}));
}

TEST_F(Databases, NeedingADatabaseOpensItAndAnUnknownNameRaises)
{
    WriteConFile(QStringLiteral("Geo"), QString());
    // The path has to equal the one WriteConFile put into the connection string, "Geo.db" in the
    // installation folder, so that the opening finds a real database.
    DatabaseTest::CreateSQLiteFile(installation.Q(QStringLiteral("Geo.db")));
    list->RefreshConfigDataBases();
    TYClass_Database* db = list->DataBaseNeed(QStringLiteral("GEO"));
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->IsOpen());
    // A second request in another case gives the same object, not a second connection.
    EXPECT_EQ(list->DataBaseNeed(QStringLiteral("geo")), db);
    try {
        list->DataBaseNeed(QStringLiteral("Nowhere"));
        // FAIL records the failure and returns from the test, so a call that doesn't raise can't
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2465);
        EXPECT_EQ(e.Errors(), QStringList({"The database Nowhere could not be found."}));
    }
}

TEST_F(Databases, AConfigurationFileThatCannotBeLoadedListsItsDatabaseAndOpeningRaisesItsLines)
{
    // The length is passed because the second byte is zero and would end a plain C string after
    // one character: 2 bytes and the 14 of the text make 16.
    installation.Write(QStringLiteral("CONFIG/Broken.CON"), QByteArray("\x05\x00no stream here", 16));
    list->RefreshConfigDataBases();
    // A file that can't be read still gets an entry, named after the file. The refresh itself
    // doesn't raise; the error waits until the database is needed.
    ASSERT_EQ(Names(), QStringList({"Broken"}));
    QStringList lines;
    try {
        list->DataBaseNeed(QStringLiteral("Broken"));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        lines = e.Errors();
    }
    // Loading the same file directly gives the lines to compare with. There is no FAIL here: if
    // the load didn't raise, this list would stay empty and the comparison would fail.
    QStringList loading;
    try {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->LoadQuarvoClassFromFile(installation.Q(QStringLiteral("CONFIG/Broken.CON")), true);
    } catch (const EQuarvoError& e) {
        loading = e.Errors();
    }
    // Without this check two empty lists would compare equal and the test would pass without any
    // error text.
    EXPECT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines, loading) << "the lines of the file's own error";
    EXPECT_FALSE(list->DatabaseAt(0)->IsOpen());
}

TEST_F(Databases, AnUnattendedOpeningKeepsThePasswordOutOfItsError)
{
    list->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), false, QString());
    // A file database in a folder that does not exist, the password in its path.
    list->DatabaseAt(0)->Settings()->SetConnectionString(
        QStringLiteral("DriverID=SQLite;Database=") + installation.Q(QStringLiteral("Tops3cret/x/geo.db")));
    try {
        // The password is also a folder name in the connection string, so an error that quotes the
        // path would show it. Both the message and each separate line are checked.
        list->WebServiceDataBaseNeeded(QStringLiteral("Geo"), QStringLiteral("web"),
                                       QStringLiteral("Tops3cret"));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_FALSE(e.Message().contains(QStringLiteral("Tops3cret"))) << e.Message().toStdString();
        for (const QString& line : e.Errors())
            EXPECT_FALSE(line.contains(QStringLiteral("Tops3cret"))) << line.toStdString();
    }
    EXPECT_TRUE(list->DatabaseAt(0)->Settings()->GetPassword().isEmpty())
        << "the request's login is forgotten";
    // An unknown name raises here too, even with an empty user and password.
    EXPECT_THROW(list->WebServiceDataBaseNeeded(QStringLiteral("None"), QString(), QString()), EQuarvoError);

    // The scrubbing is also checked by itself: both occurrences within one line are replaced, and
    // so is the one in the line added later. Message shows the first line only, Errors all of
    // them.
    EQuarvoError e = EQuarvoError::CreateStr(QStringLiteral("login pw1 refused for pw1"));
    e.AddError(QStringLiteral("again pw1"));
    QuarvoScrubSecret(e, QStringLiteral("pw1"));
    EXPECT_EQ(e.Message(), QStringLiteral("login *** refused for ***"));
    EXPECT_EQ(e.Errors(), QStringList({"login *** refused for ***", "again ***"}));
}

// Answers ChooseFromList with a preset position and records each question as "text|item,item", so
// a test can check both what was asked and how often. The initial Choice of -1 stands for a user
// who picks nothing.
class ChoosingDialogs : public RecordingDialogs {
public:
    int ChooseFromList(const QString& Text, const QString& Caption, const QStringList& Items) override
    {
        Asked.append(Text + QLatin1Char('|') + Items.join(QLatin1Char(',')));
        Q_UNUSED(Caption);
        return Choice;
    }
    int Choice = -1;
    QStringList Asked;
};

TEST_F(Databases, AnUnknownDatabaseNameIsChosenByTheUserOnceAndNothingIsChosenWithoutDialogs)
{
    list->AddDatabase(FDC_DataBase, QStringLiteral("Alpha"), false, QString());
    list->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), false, QString());
    QString name = QStringLiteral("Old");
    EXPECT_FALSE(list->CheckChooseDatabaseName(name)) << "no dialogs installed";
    EXPECT_EQ(name, QStringLiteral("Old"));

    ChoosingDialogs dialogs;  // installed while it lives
    name = QStringLiteral("geo");
    EXPECT_FALSE(list->CheckChooseDatabaseName(name)) << "a known name is kept";
    EXPECT_TRUE(dialogs.Asked.isEmpty());

    // Position 1 of the offered "Alpha,Geo" is "Geo", which CheckChooseDatabaseName writes back
    // into the name passed in. It answers true only when it has changed the name.
    dialogs.Choice = 1;
    name = QStringLiteral("Old");
    EXPECT_TRUE(list->CheckChooseDatabaseName(name));
    EXPECT_EQ(name, QStringLiteral("Geo"));
    EXPECT_EQ(dialogs.Asked, QStringList({"The database Old could not be found.|Alpha,Geo"}));
    // The earlier choice is remembered under the old name without regard to case, so "OLD" becomes
    // "Geo" with no second question.
    name = QStringLiteral("OLD");
    EXPECT_TRUE(list->CheckChooseDatabaseName(name));
    EXPECT_EQ(name, QStringLiteral("Geo"));
    EXPECT_EQ(dialogs.Asked.size(), 1) << "the choice is kept";
    // The reset forgets the remembered choice, so "Old" is asked again, making two questions. With
    // -1 as the answer the call gives false.
    list->ResetChooseRenameDatabases();
    dialogs.Choice = -1;
    name = QStringLiteral("Old");
    EXPECT_FALSE(list->CheckChooseDatabaseName(name));
    EXPECT_EQ(dialogs.Asked.size(), 2);
}

TEST_F(Databases, TheListViewShowsTheDatabasesOfTheKindsAsked)
{
    list->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), false, QString());
    list->AddDatabase(ADO_DataBase, QStringLiteral("Old"), false, QString());
    RecordingListHandler handler;
    // The kinds are a bit mask with one bit for each database type, so this asks for ADO entries
    // alone and "Geo" is left out.
    list->ListViewUI_AddDatabases(handler, 1u << ADO_DataBase);
    ASSERT_EQ(handler.Items.size(), 1u);
    EXPECT_EQ(handler.Items[0]->Caption, QStringLiteral("Old"));
    // The item points to the listed database itself, here at position 1 of the full list although
    // it is the only item shown.
    EXPECT_EQ(handler.Items[0]->Object, list->DatabaseAt(1));
}

TEST_F(Databases, TheApplicationObjectHoldsTheListAndTheSystemConfiguration)
{
    EXPECT_EQ(QuarvoApplication(), nullptr);
    EXPECT_EQ(QuarvoDatabases(), nullptr);
    TYClass_QuarvoApplication* application = CreateQuarvoApplication();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(QuarvoApplication(), application);
    ASSERT_NE(application->GetDatabases(), nullptr);
    EXPECT_EQ(QuarvoDatabases(), application->GetDatabases());
    EXPECT_NE(application->SystemConfiguration(), nullptr);
    // The list is filled first, so that freeing the application also covers one that still holds a
    // database.
    QuarvoDatabases()->AddDatabase(FDC_DataBase, QStringLiteral("Geo"), false, QString());
    FreeQuarvoApplication();
    EXPECT_EQ(QuarvoApplication(), nullptr);
    // Freeing twice is allowed; the second call finds nothing to free.
    FreeQuarvoApplication();
}

// The classes of the databases come back whole from the stored forms and
// agree with their item lists (the settings classes are checked with theirs).
TEST_F(Databases, TheClassesAgreeWithTheirItemListsAndComeBackWhole)
{
    std::vector<TY_ClassInfo*> mine;
    for (const char* name : {"TYClass_QuarvoApplication", "TYClass_SystemConfiguration", "TYClass_Databases",
                             "TYClass_Database"}) {
        const quint16 id = QuarvoClassRegistry().FindQuarvoClassGUID(QLatin1String(name));
        // An id of 0 means that the name isn't registered. The test stops there rather than look
        // up a class with it.
        ASSERT_NE(id, 0) << name;
        mine.push_back(QuarvoClassRegistry().GetQuarvoClass(id));
    }
    EXPECT_EQ(QuarvoItemListDisagreements(mine), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(mine), QStringList());
}

}  // namespace
