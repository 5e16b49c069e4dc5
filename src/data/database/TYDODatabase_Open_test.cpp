// Opening what cannot be opened: systems this build has no driver for,
// unreachable servers, MS Access writes and the login.
#include "data/database/DLG_database_Login.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_UIBridge.h"

#include "data/database/DatabaseTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TYDODatabaseOpen : public DatabaseTest::DatabaseTestBase {};

// Builds a new, unopened database for each use, so no settings or failed open carry over from an
// earlier case. The name OpenTest comes back as the first entry of YDO_GetConfigParams in the last
// test.
std::unique_ptr<TYDOBASDatabase> NewDatabase()
{
    return TYDODatabase::Create(FDC_DataBase, QStringLiteral("OpenTest"));
}

TEST_F(TYDODatabaseOpen, OracleAndSQLServerSayTheDriverIsNotAvailable)
{
    // FAIL() returns from the whole test, so if the first string opens without an error, the
    // second is not tried.
    for (const char* text : {"DriverID=Ora;Database=GEO;User_Name=u;Password=p",
                             "DriverID=MSSQL;Server=127.0.0.1;Database=geo;User_Name=u;Password=p"}) {
        auto db = NewDatabase();
        try {
            db->YDO_OpenConnection(QLatin1String(text), QString(), false);
            FAIL() << text;
        } catch (const EYdoInternalError& e) {
            EXPECT_EQ(e.Code(), YDO_IE_DriverNotAvailable);
            EXPECT_TRUE(e.Message().contains(QStringLiteral("not available in this build")))
                << e.Message().toStdString();
        }
        // The refused open must not leave the object reporting itself open.
        EXPECT_FALSE(db->FIsOpen());
    }
}

TEST_F(TYDODatabaseOpen, UnreachableServerRaisesWithoutThePassword)
{
    // Port 1 on the loopback interface: nothing listens there.
    for (const char* text :
         {"DriverID=PG;Server=127.0.0.1;Port=1;Database=geo;User_Name=u;Password=Pw-Unreach-1",
          "DriverID=MySQL;Server=127.0.0.1;Port=1;Database=geo;User_Name=u;Password=Pw-Unreach-1"}) {
        auto db = NewDatabase();
        try {
            db->YDO_OpenConnection(QLatin1String(text), QString(), false);
            FAIL() << text;
        } catch (const EYdoDatabaseError& e) {
            EXPECT_FALSE(e.DriverText().isEmpty());
            // The password is an unusual text so that finding it in the message can only mean the
            // connection string leaked into it.
            EXPECT_FALSE(e.Message().contains(QStringLiteral("Pw-Unreach-1")));
        }
        EXPECT_FALSE(db->FIsOpen());
        // After the failed open a statement must raise EYdoInternalError, where the open itself
        // raised EYdoDatabaseError.
        EXPECT_THROW(db->ExecuteSQL(QStringLiteral("SELECT 1")), EYdoInternalError);
    }
}

TEST_F(TYDODatabaseOpen, AccessIsReadOnly)
{
    auto db = NewDatabase();
    // Only the settings are filled and no open is called: the write must be refused with the
    // Access code although the file does not exist.
    db->Settings()->SetConnectionString(QStringLiteral("DriverID=MSAcc;Database=/nonexistent/geo.mdb"));
    try {
        db->ExecuteSQL(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
        FAIL() << "an Access write must be refused";
    } catch (const EYdoInternalError& e) {
        EXPECT_EQ(e.Code(), YDO_IE_AccessReadOnly);
    }
    EXPECT_THROW(db->YDO_OpenMSAccessDataBase(QStringLiteral("/nonexistent/geo.mdb")), EQuarvoError);
    EXPECT_FALSE(db->FIsOpen());
    // A name without an Access extension must raise the narrower EYdoInternalError; for the
    // missing .mdb above, any EQuarvoError will do.
    EXPECT_THROW(db->YDO_OpenMSAccessDataBase(QStringLiteral("geo.txt")), EYdoInternalError);
}

// Plays the login dialog: it counts its calls and lets the test choose between confirm and cancel.
struct RecordingLogin {
    int Calls = 0;
    bool Confirm = false;
    bool DatabaseLogin(const QString&, QString& UserName, QString& Password, bool)
    {
        ++Calls;
        // Both texts are filled in even when the answer is a cancel, so the caller has to go by
        // the returned value and not by what the arguments hold.
        UserName = QStringLiteral("geo");
        Password = QStringLiteral("typed");
        return Confirm;
    }
};

TEST_F(TYDODatabaseOpen, LoginOnlyWhenAllowedAndNoPasswordGiven)
{
    RecordingLogin login;
    // The handler keeps a reference to the local login, which is why it is taken out again at the
    // end of the test.
    QuarvoUIBridge().UIOnDatabaseLogin = [&login](const QString& Name, QString& User, QString& Password,
                                                  bool Enabled) {
        return login.DatabaseLogin(Name, User, Password, Enabled);
    };
    // With nobody listening on port 1, even a confirmed login ends in EYdoDatabaseError. The
    // exception therefore cannot tell the cases apart; the running count of calls does: 0, 1, 2,
    // 2, 2.
    const QString noPassword = QStringLiteral("DriverID=PG;Server=127.0.0.1;Port=1;Database=geo;User_Name=u");
    auto db = NewDatabase();
    // Not allowed: no dialog, the server answers (here: nobody listens).
    EXPECT_THROW(db->YDO_OpenConnection(noPassword, QString(), false), EYdoDatabaseError);
    EXPECT_EQ(login.Calls, 0);
    // Allowed but cancelled: refused like a wrong login.
    EXPECT_THROW(db->YDO_OpenConnection(noPassword, QString(), true), EYdoDatabaseError);
    EXPECT_EQ(login.Calls, 1);
    // Confirmed: the login is the run's, not the stored settings'.
    login.Confirm = true;
    EXPECT_THROW(db->YDO_OpenConnection(noPassword, QString(), true), EYdoDatabaseError);
    // The count rises only if the dialog is asked again, so the text typed before the cancel must
    // not count as a given password.
    EXPECT_EQ(login.Calls, 2);
    EXPECT_EQ(db->Settings()->GetPassword(), QStringLiteral("typed"));
    // The typed password serves the connection but stays out of the stored settings; a null
    // QString equals an empty one here.
    EXPECT_EQ(db->Settings()->StoredPassword(), QString());
    // A password in the string: no dialog.
    EXPECT_THROW(db->YDO_OpenConnection(noPassword + QStringLiteral(";Password=x"), QString(), true),
                 EYdoDatabaseError);
    EXPECT_EQ(login.Calls, 2);
    // File databases have no login.
    QTemporaryDir dir;
    // The only open here that succeeds; login is allowed and no password is given, yet the count
    // must stay at 2.
    db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + dir.filePath(QStringLiteral("a.db")),
                           QString(), true);
    EXPECT_TRUE(db->FIsOpen());
    EXPECT_EQ(login.Calls, 2);
    QuarvoUIBridge().UIOnDatabaseLogin = nullptr;
}

// The compatibility lines as the parameters read them: lines split at CR
// and LF, blank ones skipped, names and values trimmed, the name found
// ignoring case by its first "=", a later "=" kept in the value.
TEST_F(TYDODatabaseOpen, ConfigParamsAreReadFromTheCompatibilityLines)
{
    auto db = NewDatabase();
    // Mixes CR LF, LF and a lone CR: "=orphan\rSysQueryOwner=A=B" is two lines, the first with an
    // empty name, the second with the value "A=B".
    db->Settings()->SetCompatibilityString(
        QStringLiteral("OneTableSet=0\r\n\r\n  LocEditProc = Custom \n=orphan\rSysQueryOwner=A=B\r\n"
                       "uniquelocationid=true\nNoValue\nEmpty="));
    // The empty name must not find "orphan". NoValue, Empty and Missing all give an empty text, so
    // the result does not show whether a line exists.
    const struct {
        const char* Name;
        const char* Value;
    } cases[] = {{"OneTableSet", "0"},
                 {"LOCEDITPROC", "Custom"},
                 {"SysQueryOwner", "A=B"},
                 {"UniqueLocationID", "true"},
                 {"NoValue", ""},
                 {"Empty", ""},
                 {"", ""},
                 {"Missing", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(db->GetConfigParam(QLatin1String(c.Name)), QLatin1String(c.Value)) << c.Name;
    EXPECT_TRUE(db->GetUniqueLocationID());
    EXPECT_EQ(db->SysQueryOwner(), QStringLiteral("A=B"));
}

TEST_F(TYDODatabaseOpen, PropertiesOfTheConnectionString)
{
    auto db = NewDatabase();
    db->Settings()->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=geo.db;ReadOnly=TRUE"));
    EXPECT_EQ(db->GetProviderType(), ProviderType_SQLite);
    EXPECT_EQ(db->QuarvoDBType(), FDC_DataBase);
    EXPECT_TRUE(db->ConnectReadOnly());
    // The string holds the relative name geo.db; the answer is its absolute path.
    EXPECT_TRUE(db->DesktopDBFileName().endsWith(QStringLiteral("/geo.db")));
    EXPECT_TRUE(QFileInfo(db->DesktopDBFileName()).isAbsolute());
    EXPECT_TRUE(db->YDO_IsFileDataBase());
    EXPECT_EQ(db->ValidDatabaseConfig(), 2);
    db->Settings()->SetConnectionString(
        QStringLiteral("DriverID=PG;Server=h;Database=geo;User_Name=geo;Password=pw"));
    // The new string replaces the old one whole: ReadOnly=TRUE does not survive.
    EXPECT_FALSE(db->ConnectReadOnly());
    EXPECT_FALSE(db->YDO_IsFileDataBase());
    EXPECT_EQ(db->ValidDatabaseConfig(), 0);
    EXPECT_EQ(db->YDO_GetObjOwner(), QStringLiteral("GEO"));
    QStringList params;
    db->YDO_GetConfigParams(params);
    EXPECT_EQ(params.value(0), QStringLiteral("OpenTest"));
    EXPECT_TRUE(params.contains(QStringLiteral("DatabaseType=PostgreSQL")));
    // The entries are joined because contains() on a list matches whole entries only and would
    // miss a password inside one.
    EXPECT_FALSE(params.join(QLatin1Char('\n')).contains(QStringLiteral("pw")));
    // The answer when no compatibility line sets SysQueryOwner; the previous test sets it to
    // "A=B".
    EXPECT_EQ(db->SysQueryOwner(), QStringLiteral("SYSTEM"));
    EXPECT_EQ(db->Settings()->GDODatabasePointer, db.get());
    // Nor the password of an ODBC text inside the string.
    db->Settings()->SetConnectionString(
        QStringLiteral("Provider=MSDASQL;Extended Properties=\"DSN=geo;UID=geo;PWD=pw-odbc\""));
    // Emptied so that the checks below see only the entries of the ODBC string.
    params.clear();
    db->YDO_GetConfigParams(params);
    EXPECT_FALSE(params.join(QLatin1Char('\n')).contains(QStringLiteral("pw-odbc")));
    EXPECT_TRUE(params.join(QLatin1Char('\n')).contains(QStringLiteral("PWD=***")));
}

}  // namespace
