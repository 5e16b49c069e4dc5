/*
 * Settings are filled, saved as ".CON" file, XML or JSON, loaded into a fresh object and compared,
 * to hold the stored forms of a database's settings steady. FillEveryChild sets up the settings
 * object together with its child objects and feeds both the round trip and the comparison with the
 * fixture files. Further tests write raw values through SetPVString, past the normal setters, to
 * stand for data of older programs, and check what the getters and the next save make of them. The
 * login of a run and clear passwords are searched for in the saved bytes, where they must not
 * appear. Refused files have to raise an error and leave the target object unchanged.
 */
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/YDO_ConnectionString.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_DatabaseSettingsDDL.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Secrets.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/UsersTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using DatabaseTest::DatabaseTestBase;
using UsersTest::BytesHoldText;
using UsersTest::ReadStoredHeader;
using UsersTest::ScopedInstallation;

// The installation member supplies the CONFIG folder in which Con places its files, so these tests
// write to paths below the installation.
class DatabaseSettings : public DatabaseTestBase {
protected:
    ScopedInstallation installation;

    static QuarvoPtr<TYClass_DatabaseSettings> NewSettings()
    {
        return TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    }
    // Builds the path alone; the file exists once a test has saved to it.
    QString Con(const QString& Name) const
    {
        return installation.Q(QStringLiteral("CONFIG/") + Name + ".CON");
    }
    // Used beside Compare_ClassIdenticalWith, as a check that does not depend on how the class
    // compares itself.
    static QByteArray StreamBytes(TYClass_DatabaseSettings& Settings)
    {
        TQuarvoStream s;
        Settings.SaveQuarvoClassToStream(s);
        return s.Bytes();
    }
    // Values are chosen to differ from the defaults, such as false for HideEmptyLocationTypes,
    // which starts as true, or 10240 for a limit that starts at 2048. A property lost on the way
    // then shows as a difference. The "filled" fixture files hold what is set here, so a changed
    // or added value needs new fixture files as well.
    static void FillEveryChild(TYClass_DatabaseSettings& s)
    {
        s.SetConnectionString(QStringLiteral("DriverID=PG;Server=db.example;Database=site"));
        // The type does not match the FireDAC style of the connection string on purpose of the
        // check: it is stored as a property of its own and has to come back as set.
        s.SetDatabaseType(ADO_DataBase);
        s.SetAutoOpen(true);
        s.SetHideLocationTypes(true);
        s.SetHideEmptyLocationTypes(false);
        s.SetHideMesPointTypes(true);
        s.SetHideEmptyMesPointTypes(false);
        s.SetHideDBSysQueries(true);
        s.SetUseStoredPassword(true);
        s.SetStoredUserName(QStringLiteral("surveyor"));
        s.SetStoredPassword(QStringLiteral("s3cret"));
        s.SetCompatibilityString(QStringLiteral("UniqueLocationID=1\r\nSysQueryOwner=ADMIN"));
        s.SetYOMGroup(QStringLiteral("Region North"));
        s.SetSchema(QStringLiteral("GEO"));
        TYClass_DatabaseSettingsDocuments* docs = s.DocumentSettings();
        docs->SetEnabled(false);
        docs->SetAllowOnProject(false);
        docs->SetCompatibilityConfigs(QStringLiteral("x=1"));
        docs->SetRegisteredDocTypesOnly(true);
        // The collection creates the item from the class given and returns it by its base type;
        // the cast holds because QClass names the very class cast to. The collection keeps the
        // item, so nothing is deleted here.
        auto* pdf = static_cast<TYClass_DatabaseSettingsDocType*>(
            docs->DatabaseSettingsDocTypes()->AddClassToCollection(TYClass_DatabaseSettingsDocType::QClass));
        pdf->SetDocExtension(QStringLiteral("PDF"));
        pdf->SetZipType(zo_compressedOnly);
        pdf->SetPossibleDescriptors(QStringLiteral("REPORT,PLAN"));
        pdf->SetAllowStoreLink(false);
        pdf->SetMaxDBSize(10240);
        TYClass_DatabaseSettingsDDL* ddl = s.DDL();
        ddl->SetUserDefined(true);
        // Walks the table of words, so a word added there is covered without a change here. The
        // value is "U_" plus the fallback: "DROP COLUMN" becomes "U_DROP COLUMN", which the round
        // trip looks for.
        for (const TYDO_DDLWord& w : YDO_DDLWords())
            ddl->SetUserWord(QLatin1StringView(w.Key), QStringLiteral("U_") + QLatin1StringView(w.Fallback));
        TYClass_UserRestrictions* r = s.UserRestrictions();
        r->SetRestrictionsEnabled(true);
        // One group against two users: lists of different length would reveal a mix-up of the two
        // when they are loaded.
        r->UserGroupRefs()->SetItems({QStringLiteral("{G1}")});
        r->SingleUserRefs()->SetItems({QStringLiteral("{U1}"), QStringLiteral("{U2}")});
        TYClass_VirtualProjectManagement* vp = s.VirtualProjectManagement();
        vp->SetUseVirtualProjects(true);
        auto* setting = static_cast<TYClass_VirtualProjectSetting*>(
            vp->VirtualProjectSettings()->AddClassToCollection(TYClass_VirtualProjectSetting::QClass));
        setting->SetOTDescriptor(QStringLiteral("BORE"));
        setting->SetProjectField(QStringLiteral("PRJNAME"));
    }
};

TEST_F(DatabaseSettings, DefaultsAndEveryChildFilledLoadIntoAnEqualObject)
{
    auto defaults = NewSettings();
    EXPECT_TRUE(defaults->HideEmptyLocationTypes());
    EXPECT_TRUE(defaults->HideEmptyMesPointTypes());
    EXPECT_FALSE(defaults->AutoOpen());
    // The stored default is a single blank, not an empty string. GetUserName reports it as no
    // user, but the raw value must stay a blank to keep the stored bytes the same.
    EXPECT_EQ(defaults->StoredUserName(), QStringLiteral(" "));
    EXPECT_EQ(defaults->GetPVString(12), QStringLiteral(" "));
    EXPECT_EQ(defaults->DatabaseType(), FDC_DataBase);
    EXPECT_TRUE(defaults->DocumentSettings()->Enabled());
    EXPECT_TRUE(defaults->DocumentSettings()->AllowNULL());
    EXPECT_FALSE(defaults->DDL()->UserDefined());

    auto filled = NewSettings();
    FillEveryChild(*filled);
    // FillEveryChild does not set AllowEdit, so this is the default of a new document type.
    EXPECT_EQ(filled->DocumentSettings()->DatabaseSettingsDocTypes()->DocType(0)->AllowEdit(), true);

    // Both rounds save to the same file, defaults first and filled second. The order matters: the
    // file left behind is read again after the loop and has to hold the filled settings.
    for (TYClass_DatabaseSettings* original : {defaults.get(), filled.get()}) {
        SCOPED_TRACE(original == defaults.get() ? "defaults" : "filled");
        const QString file = Con(QStringLiteral("Site"));
        original->SaveQuarvoClassToFile(file);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Reads the header from the raw bytes, so a wrong identifier or version is noticed even if
        // saving and loading agree with each other.
        const UsersTest::StoredHeader header = ReadStoredHeader(f.readAll());
        EXPECT_EQ(header.Identifier, QStringLiteral("Quarvo Database Connection Config"));
        EXPECT_EQ(header.VersionHi, 1);

        auto loaded = NewSettings();
        loaded->LoadQuarvoClassFromFile(file, true);
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(original));
        EXPECT_EQ(StreamBytes(*loaded), StreamBytes(*original));
    }
    auto loaded = NewSettings();
    // The same file through the entry point that the application's reading of settings uses, in
    // addition to the plain class loader above.
    loaded->ReadConfigFileParams(Con(QStringLiteral("Site")), false);
    // The password is protected in the file and comes back in clear through the getter.
    EXPECT_EQ(loaded->StoredPassword(), QStringLiteral("s3cret"));
    EXPECT_EQ(loaded->UserRestrictions()->SingleUserRefs()->Strings().size(), 2);
    EXPECT_EQ(loaded->DDL()->UserDDLDROPCOLUMN(), QStringLiteral("U_DROP COLUMN"));
}

// Stored settings outlive the program that wrote them: a ".CON" file, the
// class XML and the JSON form of default and of filled settings keep the
// bytes of their fixtures (saved by the settings as built here), and a
// fixture loaded and saved again gives its bytes back.
TEST_F(DatabaseSettings, StoredFormsKeepTheBytesOfTheirFixtures)
{
    auto defaults = NewSettings();
    auto filled = NewSettings();
    FillEveryChild(*filled);
    // A fixed protected form: a fresh one differs with every key.
    filled->SetPVString(12, QStringLiteral("QPv1:AAAAAAAAAAAAAAAAAAAAAAAA"));
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Gives empty bytes if the file cannot be opened, which fails the comparison with the fixture
    // instead of ending the test run.
    const auto conBytes = [&](TYClass_DatabaseSettings& s) {
        const QString file = dir.filePath(QStringLiteral("Site.CON"));
        s.SaveQuarvoClassToFile(file);
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand in
    // a function that returns bytes. The lambda goes on and yields an empty array, which fails the
    // comparisons as well.
    const auto fixture = [](const QString& Name) {
        QFile f(QStringLiteral(QUARVO_TESTDATA "/") + Name);
        if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing fixture " << Name.toStdString();
        return f.readAll();
    };
    // Fixtures are kept as readable hex: text behind "#" is dropped, then the blanks. A line "51
    // 50 # start" becomes "5150" and so the two bytes "QP".
    const auto fromHex = [](const QByteArray& Text) {
        QByteArray hex;
        for (QByteArray line : Text.split('\n')) {
            const qsizetype hash = line.indexOf('#');
            if (hash >= 0) line.truncate(hash);
            // simplified() also turns tabs and a trailing carriage return into blanks or removes
            // them, so a fixture checked out with Windows line ends gives the same bytes.
            hex += line.simplified().replace(' ', "");
        }
        return QByteArray::fromHex(hex);
    };
    for (auto [name, original] : {std::pair{"default", defaults.get()}, std::pair{"filled", filled.get()}}) {
        SCOPED_TRACE(name);
        const QString base = QStringLiteral("settings-") + QLatin1StringView(name);
        const QByteArray con = fromHex(fixture(base + ".CON.hex"));
        const QByteArray xml = fixture(base + ".xml");
        const QByteArray json = fixture(base + ".json");
        // Compared byte by byte: a renamed, reordered or newly stored property fails here even
        // when a round trip would still succeed.
        EXPECT_EQ(conBytes(*original), con);
        EXPECT_EQ(original->SaveToClassXMLString().toUtf8(), xml);
        EXPECT_EQ(original->SaveToClassJSONString().toUtf8(), json);

        {
            // The inner block closes the file before it is loaded; bytes still in the buffer of
            // QFile might otherwise be missing on disk.
            QFile f(dir.filePath(QStringLiteral("Fixture.CON")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(con);
        }
        auto fromCon = NewSettings();
        fromCon->LoadQuarvoClassFromFile(dir.filePath(QStringLiteral("Fixture.CON")), true);
        EXPECT_TRUE(fromCon->Compare_ClassIdenticalWith(original));
        EXPECT_EQ(conBytes(*fromCon), con);
        auto fromXml = NewSettings();
        fromXml->LoadFromClassXMLString(QString::fromUtf8(xml));
        // Loading and saving once more shows that the reader understood the whole fixture: a value
        // it skipped would be missing or back at its default in the new text.
        EXPECT_EQ(fromXml->SaveToClassXMLString().toUtf8(), xml);
        auto fromJson = NewSettings();
        fromJson->LoadFromClassJSONString(QString::fromUtf8(json));
        EXPECT_EQ(fromJson->SaveToClassJSONString().toUtf8(), json);
    }
}

TEST_F(DatabaseSettings, ConnectionAndCompatibilityStringsDropWhatHasAPlaceOfItsOwn)
{
    auto s = NewSettings();
    // Braces around the whole string go; those of ODBC values stay, since
    // without them a value holding ";" would be cut.
    const std::pair<const char*, const char*> connections[] = {
        {"{DriverID=PG;Server=h}", "DriverID=PG;Server=h"},
        {"DriverID=ODBC;ODBCDriver={SQLite3};Database={/d/a;b.db}",
         "DriverID=ODBC;ODBCDriver={SQLite3};Database={/d/a;b.db}"},
        {"Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};Database=/d/a.db\"",
         "Provider=MSDASQL;Extended Properties=\"Driver={SQLite3};Database=/d/a.db\""},
        {"DriverID=ODBC;ODBCDriver={x}}y};Server=h}", "DriverID=ODBC;ODBCDriver={x}}y};Server=h"},
    };
    // In the last case the string ends with "}" but does not begin with "{", so nothing is cut
    // off. The doubled "}}" in it is an escaped brace inside a value and has to stay doubled.
    for (const auto& [given, kept] : connections) {
        s->SetConnectionString(QString::fromLatin1(given));
        EXPECT_EQ(s->ConnectionString(), QString::fromLatin1(kept));
    }

    // Owner and AutoOpen have properties of their own; kept here too, they would be a second and
    // possibly different copy of the same setting.
    s->SetCompatibilityString(QStringLiteral("Owner=X\r\nAutoOpen=1\r\nUniqueLocationID=1"));
    EXPECT_EQ(s->CompatibilityString(), QStringLiteral("UniqueLocationID=1"));
    // A value stored by an older program is filtered when read too.
    s->SetPVString(14, QStringLiteral("fireDACconnection=DriverID=PG\nA=1\n\nyomgroup = G\nB = 2"));
    // Keys are compared without case and without the blanks around them, so "fireDACconnection"
    // and "yomgroup " are dropped. The empty line goes too, "B = 2" is kept as written, and the
    // "\n" line ends come out as "\r\n".
    EXPECT_EQ(s->CompatibilityString(), QStringLiteral("A=1\r\nB = 2"));
}

TEST_F(DatabaseSettings, ALoginOfTheRunIsGivenButNeverSaved)
{
    auto s = NewSettings();
    EXPECT_EQ(s->GetUserName(), QString()) << "the default blank is no user";
    s->SetStoredUserName(QStringLiteral("stored"));
    s->SetStoredPassword(QStringLiteral("storedpw"));
    // Having a stored login is not enough: the getters pass it on once UseStoredPassword is true.
    EXPECT_EQ(s->GetUserName(), QString()) << "stored logins only while UseStoredPassword";
    EXPECT_EQ(s->GetPassword(), QString());
    s->SetUseStoredPassword(true);
    EXPECT_EQ(s->GetUserName(), QStringLiteral("stored"));
    EXPECT_EQ(s->GetPassword(), QStringLiteral("storedpw"));

    s->SetUserName(QStringLiteral("typed"));
    s->SetPassword(QStringLiteral("typedpw"));
    // A login set for the run comes before the stored one, even with UseStoredPassword on, and
    // does not overwrite it.
    EXPECT_EQ(s->GetUserName(), QStringLiteral("typed"));
    EXPECT_EQ(s->GetPassword(), QStringLiteral("typedpw"));
    EXPECT_EQ(s->StoredUserName(), QStringLiteral("stored"));

    const QString file = Con(QStringLiteral("Run"));
    s->SaveQuarvoClassToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The typed login must be absent in any form, whereas the stored password is in the file but
    // not as clear text.
    EXPECT_FALSE(BytesHoldText(bytes, QStringLiteral("typed")));
    EXPECT_FALSE(BytesHoldText(bytes, QStringLiteral("typedpw")));
    EXPECT_FALSE(BytesHoldText(bytes, QStringLiteral("storedpw")));

    auto loaded = NewSettings();
    loaded->ReadConfigFileParams(file, false);
    // The typed login is not in the file, so fresh settings fall back to the stored one. That
    // UseStoredPassword is on comes from the file as well.
    EXPECT_EQ(loaded->GetUserName(), QStringLiteral("stored"));

    // Reading the file again keeps the run's login of the settings read into.
    s->ReadConfigFileParams(file, false);
    EXPECT_EQ(s->GetUserName(), QStringLiteral("typed"));
    // A copy takes the run's login along, although it is not part of the stored form; a copy made
    // purely by saving and loading would lose it.
    QuarvoPtr<TY_Quarvo> copy = s->CreateCopy();
    EXPECT_EQ(static_cast<TYClass_DatabaseSettings*>(copy.get())->GetPassword(), QStringLiteral("typedpw"));
    // Drops the typed login alone, and the stored one shows through again.
    s->ClearRunLogin();
    EXPECT_EQ(s->GetUserName(), QStringLiteral("stored"));
}

TEST_F(DatabaseSettings, AClearStoredPasswordIsReadAndSavedProtected)
{
    auto s = NewSettings();
    s->SetUseStoredPassword(true);
    // SetPVString writes the raw stored value, while SetStoredPassword is the normal way in.
    // Reading has to accept a value without the "QPv1:" mark as clear text.
    s->SetPVString(12, QStringLiteral("clear-pw"));  // as an older program stored it
    EXPECT_EQ(s->GetPassword(), QStringLiteral("clear-pw"));
    const QString file = Con(QStringLiteral("Old"));
    s->SaveQuarvoClassToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(BytesHoldText(f.readAll(), QStringLiteral("clear-pw")));
    auto loaded = NewSettings();
    loaded->ReadConfigFileParams(file, false);
    // The conversion happens on saving: the loaded raw value bears the mark, and the getter still
    // returns the clear password.
    EXPECT_TRUE(loaded->GetPVString(12).startsWith(QLatin1String("QPv1:")));
    EXPECT_EQ(loaded->GetPassword(), QStringLiteral("clear-pw"));

    // A form this user's key cannot open reads as no password: the login is asked.
    QString foreign = loaded->GetPVString(12);
    // The mark "QPv1:" takes positions 0 to 4, so position 10 lies in the protected part and the
    // value is still recognised as protected. Choosing between A and B makes sure that the
    // character really changes.
    foreign[10] = foreign[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    loaded->SetPVString(12, foreign);
    EXPECT_EQ(loaded->GetPassword(), QString());
}

// An older program kept the password of a connection string in clear: the
// file is read as it is and written back with the protected form only, in
// every stored form; the connection gets the clear value.
TEST_F(DatabaseSettings, AClearPasswordOfTheConnectionStringIsReadAndSavedProtected)
{
    // Each case brings its own way to find the password, since the second one is nested: the value
    // of Extended Properties is itself a connection string with PWD inside. There the braces
    // protect the ";" and "}}" stands for one brace, so "{Clear;Odbc}}2}" reads as "Clear;Odbc}2".
    const struct {
        const char* Connection;
        const char* Clear;
        std::function<QString(const TYDO_ConnectionString&)> Password;
    } cases[] = {
        {"DriverID=PG;Server=h;Database=geo;User_Name=u;Password=Clear-Cs-1", "Clear-Cs-1",
         [](const TYDO_ConnectionString& c) { return c.Value(u"Password"); }},
        {"Provider=MSDASQL;Extended Properties=\"DRIVER={PostgreSQL Unicode};UID=u;PWD={Clear;Odbc}}2}\"",
         "Clear;Odbc}2",
         [](const TYDO_ConnectionString& c) {
             return TYDO_ConnectionString(c.Value(u"Extended Properties")).Value(u"PWD");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Connection);
        const QString clear = QString::fromLatin1(c.Clear);
        auto s = NewSettings();
        s->SetPVString(1, QString::fromLatin1(c.Connection));  // as an older program stored it
        // WithClearSecrets has to cope with a password that was never protected and give it back
        // unchanged.
        EXPECT_EQ(c.Password(TYDO_ConnectionString(s->ConnectionString()).WithClearSecrets()), clear);
        const QString file = Con(QStringLiteral("OldConnection"));
        s->SaveQuarvoClassToFile(file);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The first five characters are searched as well: for "Clear;Odbc}2" they are "Clear", the
        // piece that would stay behind if the value were cut at its \";\" before being protected.
        for (const QString& secret : {clear, clear.left(5)}) {
            EXPECT_FALSE(BytesHoldText(bytes, secret));
            EXPECT_FALSE(s->SaveToClassXMLString().contains(secret));
            EXPECT_FALSE(s->SaveToClassJSONString().contains(secret));
        }
        auto loaded = NewSettings();
        loaded->ReadConfigFileParams(file, false);
        const TYDO_ConnectionString stored(loaded->ConnectionString());
        // The place of the password in the string is unchanged, nested or not; its value alone is
        // now the protected form.
        EXPECT_TRUE(c.Password(stored).startsWith(QLatin1String("QPv1:")));
        EXPECT_EQ(c.Password(stored.WithClearSecrets()), clear);
        // The text for display shows not even the protected form.
        EXPECT_FALSE(stored.DisplayText().contains(QLatin1String("QPv1:")));
        // Saved once more, the protected form stays as it is.
        const QString protectedForm = c.Password(stored);
        loaded->SaveQuarvoClassToFile(file);
        // A value that bears the mark is not protected a second time, otherwise it would grow and
        // change with each save.
        EXPECT_EQ(c.Password(TYDO_ConnectionString(loaded->ConnectionString())), protectedForm);
    }
}

TEST_F(DatabaseSettings, ABadFileRaisesAndLeavesTheSettingsAsTheyWere)
{
    auto good = NewSettings();
    good->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=a.db"));
    const QString goodFile = Con(QStringLiteral("Good"));
    good->SaveQuarvoClassToFile(goodFile);
    QFile f(goodFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The identifier begins at byte 4 of the file and is 33 characters long, so the version starts
    // at byte 37. The edits below count from here.
    const qsizetype versionAt = 4 + QByteArray("Quarvo Database Connection Config").size();

    QByteArray otherHeader = bytes;
    // The replacement is 33 characters long too, so the rest of the file keeps its position and
    // the identifier is the one thing wrong.
    otherHeader.replace("Quarvo Database Connection Config", "Quarvo Method Restriction Config!");
    QByteArray newer = bytes;
    newer[versionAt] = 2;
    QByteArray damaged = bytes.left(bytes.size() - 3);
    // Keeps the header through byte 38 and overwrites bytes 39 to 41. The length of the file stays
    // the same, which separates this case from the one that is cut short.
    QByteArray garbage = bytes.left(versionAt + 2) + QByteArray("\x07\x01\x02", 3) + bytes.mid(versionAt + 5);

    struct Case {
        const char* Name;
        QByteArray Bytes;
        QString FirstLine;
    };
    const Case cases[] = {
        {"another header", otherHeader,
         QStringLiteral("The object type is not Quarvo Database Connection Config.")},
        {"newer version", newer, QStringLiteral("The file version number is higher than 1.0")},
        {"cut short", damaged, QStringLiteral("Stream read error.")},
        {"bad block", garbage, QStringLiteral("The file has an internal error (bad block).")},
    };
    const QString bad = Con(QStringLiteral("Bad"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        installation.Write(QStringLiteral("CONFIG/Bad.CON"), c.Bytes);
        // The settings hold values before the read, so a loader that cleared or half filled them
        // before it noticed the damage would be caught.
        auto s = NewSettings();
        s->SetConnectionString(QStringLiteral("DriverID=PG;Server=keep"));
        s->SetYOMGroup(QStringLiteral("kept"));
        QStringList lines;
        try {
            s->ReadConfigFileParams(bad, false);
        } catch (const EQuarvoError& e) {
            lines = e.Errors();
        }
        // The list stays empty if nothing is raised, so this also fails when a bad file is
        // accepted. It stops the test before first() and last() are called on an empty list.
        ASSERT_GE(lines.size(), 2);
        // The cause comes first and the file name last. The first line is compared by its
        // beginning, which leaves room for details behind it.
        EXPECT_TRUE(lines.first().startsWith(c.FirstLine)) << lines.first().toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("Unable to open file %1.").arg(bad));
        EXPECT_EQ(s->ConnectionString(), QStringLiteral("DriverID=PG;Server=keep"));
        EXPECT_EQ(s->YOMGroup(), QStringLiteral("kept"));
    }
}

}  // namespace
