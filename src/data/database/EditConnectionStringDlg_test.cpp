/*
 * Checks the connection string model and its entry function with a scripted editor and a scripted
 * test open, and the database login function with a scripted dialog. The scoped helpers install
 * their doubles for one test through TQuarvoInstaller, as the slots behind them are global and
 * would otherwise carry over into later tests. The login test sets and clears its callback on the
 * bridge by hand.
 */
#include "data/database/EditConnectionStringDlg.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/DLG_database_Login.h"
#include "foundation/helpers/Quarvo_UIBridge.h"

#include <gtest/gtest.h>

namespace {

// An editor that plays the user: it changes the model, then confirms or not.
class ScriptedEditor : public IQuarvoConnectionStringEditor {
public:
    // May stay empty; the editor then only counts the call and answers with Confirm.
    std::function<void(TYDO_ConnectionStringEditModel&)> Edit;
    bool Confirm = true;
    int Calls = 0;
    bool EditConnectionString(TYDO_ConnectionStringEditModel& Model) override
    {
        ++Calls;
        if (Edit) Edit(Model);
        return Confirm;
    }
};

struct ScopedEditor {
    explicit ScopedEditor(IQuarvoConnectionStringEditor* Editor)
        : FInstalled(QuarvoConnectionStringEditor, SetQuarvoConnectionStringEditor, Editor)
    {
    }
    // Holding the installer as a member ties the installation to the lifetime of this struct.
    TQuarvoInstaller<IQuarvoConnectionStringEditor*, IQuarvoConnectionStringEditor*> FInstalled;
};

// The test open has no getter: none is installed in these tests.
struct ScopedTestOpen {
    explicit ScopedTestOpen(TYDO_ConnectionTestOpen Open)
        : FInstalled(SetQuarvoConnectionTestOpen, std::move(Open), TYDO_ConnectionTestOpen())
    {
    }
    TQuarvoInstaller<TYDO_ConnectionTestOpen, TYDO_ConnectionTestOpen> FInstalled;
};

TEST(EditConnectionString, TheStringComesBackUnchangedUnlessAnEditorConfirms)
{
    const QString original = QStringLiteral("DriverID=PG;Server=h");
    // Must run before ScopedEditor below, while the slot is still null.
    EXPECT_EQ(EditConnectionStringDlg(original), original) << "no editor installed";

    ScriptedEditor editor;
    // Declared after the editor so that it is destroyed first, and the slot never points to a dead
    // object.
    ScopedEditor installed(&editor);
    editor.Edit = [](TYDO_ConnectionStringEditModel& m) {
        m.SetValue(QStringLiteral("Server"), QStringLiteral("n"));
    };
    editor.Confirm = false;
    // The script has already changed Server to "n" in the model, so this shows that a cancelled
    // model is thrown away.
    EXPECT_EQ(EditConnectionStringDlg(original), original) << "cancelled";
    editor.Confirm = true;
    EXPECT_EQ(EditConnectionStringDlg(original), QStringLiteral("DriverID=PG;Server=n"));
    // Two, not three: the first call found no editor.
    EXPECT_EQ(editor.Calls, 2);
}

TEST(EditConnectionString, AProviderChoiceOffersItsParametersAndEmptyOnesAreLeftOut)
{
    TYDO_ConnectionStringEditModel m(QStringLiteral("Server=old;Extra=1"));
    EXPECT_EQ(m.Provider(), ProviderType_Unknown);
    m.SetDriverID(QStringLiteral("PG"));
    EXPECT_EQ(m.Provider(), ProviderType_PostGre);
    // The six PG names come first in table order, then Extra; Server is in both sources but listed
    // once, and DriverID is left out.
    EXPECT_EQ(m.ParamNames(),
              (QStringList{"Server", "Port", "Database", "User_Name", "Password", "MetaDefSchema", "Extra"}));
    EXPECT_EQ(m.Value(QStringLiteral("Server")), QStringLiteral("old")) << "a value given stays";
    m.SetValue(QStringLiteral("Database"), QStringLiteral("geo"));
    // Pairs keep the order in which they were first set: the two given ones, then DriverID, then
    // Database. Port, User_Name, Password and MetaDefSchema are still empty and drop out.
    EXPECT_EQ(m.ConnectionString(), QStringLiteral("Server=old;Extra=1;DriverID=PG;Database=geo"));
    m.SetDriverID(QStringLiteral("SQLite"));
    EXPECT_EQ(m.Provider(), ProviderType_SQLite);
    EXPECT_TRUE(m.ParamNames().contains(QStringLiteral("ReadOnly")));
    for (const TYDO_EditProvider& p : YDO_EditProviders()) {
        SCOPED_TRACE(p.DriverID);
        TYDO_ConnectionStringEditModel each;
        each.SetDriverID(QString::fromLatin1(p.DriverID));
        // The ODBC row carries ProviderType_Unknown, so it has no particular system to compare
        // with.
        if (p.Provider != ProviderType_Unknown) {
            EXPECT_EQ(each.Provider(), p.Provider);
        }
    }
}

TEST(EditConnectionString, TheTestOpenGoesThroughTheInstalledConnectionAndHidesThePassword)
{
    TestResourceTable texts;
    TYDO_ConnectionStringEditModel m(QStringLiteral("DriverID=PG;Server=h;Password=pw123"));
    QString error;
    EXPECT_FALSE(m.TestOpen(error)) << "nothing installed";

    // Lives outside the lambda, which captures it by reference, so the string passed in can be
    // compared afterwards.
    QString opened;
    ScopedTestOpen open([&](const QString& s) {
        opened = s;
        if (s.contains(QLatin1String("bad")))
            throw EQuarvoError::CreateStr(QStringLiteral("could not connect with ") + s);
        // The user broke the test off: nothing to tell.
        return !s.contains(QLatin1String("slow"));
    });
    EXPECT_TRUE(m.TestOpen(error));
    // The test open receives the real password; masking applies to the error text alone.
    EXPECT_EQ(opened, m.ConnectionString());
    EXPECT_TRUE(error.isEmpty());
    // The server name steers the double: "bad" makes it throw with the whole string quoted,
    // password included, and "slow" makes it return false.
    m.SetValue(QStringLiteral("Server"), QStringLiteral("bad"));
    EXPECT_FALSE(m.TestOpen(error));
    EXPECT_TRUE(error.startsWith(QLatin1String("could not connect"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String("pw123")));
    m.SetValue(QStringLiteral("Server"), QStringLiteral("slow"));
    EXPECT_FALSE(m.TestOpen(error));
    // The error variable still held the previous failure's message, so this also proves that
    // TestOpen clears it at the start.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    TYDO_ConnectionStringEditModel empty;
    // A test open is still installed here, so the message comes from the check for an empty
    // string, which runs before it.
    EXPECT_FALSE(empty.TestOpen(error));
    EXPECT_EQ(error, QStringLiteral("The connection string cannot be empty!"));
}

class ScriptedLogin {
public:
    bool Confirm = true;
    QString SeenName;
    // Overwrites both fields even when Confirm is false, so the test can tell whether
    // DLG_database_Login passes on the values of a cancelled dialog.
    bool DatabaseLogin(const QString& DatabaseName, QString& UserName, QString& Password, bool)
    {
        SeenName = DatabaseName;
        UserName = QStringLiteral("typed");
        Password = QStringLiteral("secret");
        return Confirm;
    }
};

TEST(DatabaseLogin, OnlyAConfirmedLoginOfAnInstalledDialogCounts)
{
    QString user = QStringLiteral("u"), password;
    EXPECT_FALSE(DLG_database_Login(QStringLiteral("Geo"), user, password, true)) << "no dialog installed";
    EXPECT_EQ(user, QStringLiteral("u"));

    ScriptedLogin dialog;
    QuarvoUIBridge().UIOnDatabaseLogin = [&dialog](const QString& Name, QString& User, QString& Password,
                                                   bool Enabled) {
        return dialog.DatabaseLogin(Name, User, Password, Enabled);
    };
    dialog.Confirm = false;
    EXPECT_FALSE(DLG_database_Login(QStringLiteral("Geo"), user, password, true));
    EXPECT_EQ(user, QStringLiteral("u")) << "a cancelled login changes nothing";
    EXPECT_TRUE(password.isEmpty());
    dialog.Confirm = true;
    // With the last argument false the typed name is discarded but the password is still taken:
    // user stays "u" while password becomes "secret".
    EXPECT_TRUE(DLG_database_Login(QStringLiteral("Geo"), user, password, false));
    EXPECT_EQ(dialog.SeenName, QStringLiteral("Geo"));
    EXPECT_EQ(user, QStringLiteral("u")) << "the user field was locked";
    EXPECT_EQ(password, QStringLiteral("secret"));
    EXPECT_TRUE(DLG_database_Login(QStringLiteral("Geo"), user, password, true));
    EXPECT_EQ(user, QStringLiteral("typed"));
    // The bridge outlives this test and the callback refers to the local dialog, so it has to be
    // cleared before the dialog goes away.
    QuarvoUIBridge().UIOnDatabaseLogin = nullptr;
}

}  // namespace
