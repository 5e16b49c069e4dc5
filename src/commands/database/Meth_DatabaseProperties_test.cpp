// The view properties and the configuration view of a database, started
// through the method handler as the main window starts them; the modal
// runner plays the user.
#include "commands/database/DatabaseCommandsTestSupport.h"
#include "commands/database/Meth_DatabaseConfig.h"
#include "commands/database/Meth_DatabaseProperties.h"
#include "commands/database/Meth_DatabasePropertiesRules.h"

#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/config/QuarvoRegistry.h"
#include "ui/main/YOM_NodeRef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace DatabaseCommandsTest;

namespace {

// The two path parts under which the tests read and write the stored view values of the database
// Geo.
const QString kKey = QStringLiteral("Database");
const QString kGeo = QStringLiteral("Geo");

// Lets a test play the user in the properties window of a node and then compare the stored values
// with what the node shows. The stored view values and the settings in the ".CON" file are
// separate places, and the helpers here change only the latter directly.
class DatabaseProperties : public DatabaseCommands {
protected:
    // The window on the node; Play sets the controls, then OK is clicked
    // (unless Play closed the window itself).
    TMethDatabaseProperties*
    Run(TYOM_Elementar* Node, const std::function<void(TMethDatabaseProperties&)>& Play, bool PressOK = true)
    {
        Start(CWT_DBPropertys, Node, [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethDatabaseProperties&>(Form);
            // An empty Play is allowed and means OK without a change. The form is valid inside
            // this callback, so the tests make their checks on controls within Play.
            if (Play) Play(f);
            if (PressOK) f.ButtonOK->click();
            return f.result() == QDialog::Accepted ? 1 : 0;
        });
        // The result is always null; what a test wants to know it takes from the form in Play or
        // from the store afterwards.
        return nullptr;
    }
    // Changes the settings the ".CON" file of Geo holds.
    void ChangeGeoSettings(const std::function<void(TYClass_DatabaseSettings&)>& Change)
    {
        // Reads the file, changes it and writes it back, so settings that Change does not touch
        // keep their values. A database object that has already loaded its settings is not altered
        // by this.
        const QString file = Installation.Q(QStringLiteral("CONFIG/Geo.CON"));
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->ReadConfigFileParams(file, false);
        Change(*settings);
        settings->SaveQuarvoClassToFile(file);
    }
    TYOMDB_Project* AddProject(TYOMDB_Database& Db, const QString& ID, const QString& Name)
    {
        // A failed creation is recorded with its error text but does not stop the test; the node
        // is then looked up by its ID.
        QString error;
        EXPECT_TRUE(Db.CreateProject(ID, Name, QStringLiteral("Ann"), QString(), QString(), QString(),
                                     QString(), QString(), QString(), QString(), QString(), error))
            << error.toStdString();
        return Db.SearchProjektKnoten(ID);
    }
    // The captions come in the order of the node, since several checks are about sorting as much
    // as about the text.
    QStringList ProjectCaptions(TYOMDB_Database& Db)
    {
        QStringList captions;
        for (TYOMDB_Project* p : Db.ProjectNodes())
            captions << p->GetUserClassName();
        return captions;
    }
};

}  // namespace

// Two conditions must hold for each ident: a window is registered for it, and the handler accepts
// it for starting.
TEST_F(DatabaseProperties, TheStartUpBindsTheWindowsOfTheSevenIdents)
{
    for (TMethodIdent ident :
         {CWT_DBPropertys, CWT_DatabaseConfig, CWT_SystemDatabaseConfig, CWT_AddSystemDatabaseConfig,
          CWT_ImortSystemDatabaseConfigs, CWT_DeleteConfigFile, CWT_ProjectConvert}) {
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << ident;
        EXPECT_TRUE(Handler->CanStartMethod(ident)) << ident;
    }
}

// The stored codes of the list entries, both ways, and a code outside the
// list shown as "Name".
TEST_F(DatabaseProperties, TheListEntriesAndTheirStoredCodes)
{
    // The codes are not the list positions. Entry 3 (Date) is stored as 6 and entry 4 (Author) as
    // 5, so an index written straight to the store would mean another field.
    const struct {
        int Entry;
        qint32 Code;
    } table[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 5}};
    for (const auto& row : table) {
        EXPECT_EQ(ProjectFieldCodeOfEntry(row.Entry), row.Code);
        EXPECT_EQ(ProjectFieldEntryOfCode(row.Code), row.Entry);
    }
    // 5 and 6 are missing here because they are valid codes; 3 and 4 are valid positions but not
    // valid codes.
    for (const qint32 code : {3, 4, 7, -1})
        EXPECT_EQ(ProjectFieldEntryOfCode(code), 1) << code;
    // A combo box without a selection gives the index -1, which must still lead to a valid code,
    // that of Name.
    EXPECT_EQ(ProjectFieldCodeOfEntry(-1), 1);
    EXPECT_EQ(ProjectFieldEntryCaptions(),
              (QStringList{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Alias"),
                           QStringLiteral("Date"), QStringLiteral("Author")}));
}

// Values the tree cannot use read as their defaults; OK without a change
// leaves the store's bytes and the node as they were.
TEST_F(DatabaseProperties, StoredValuesOfTheWrongKindShowTheirDefaultsAndStayUntouched)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    // The reference becomes null when its node is destroyed, so it can tell later whether the tree
    // was rebuilt.
    const TYOMRef project = AddProject(*geo, QStringLiteral("AAA001"), QStringLiteral("Site"));
    ASSERT_TRUE(project.Get());
    // Each value but one has something odd: 4 is no field code, a text stands where a number
    // belongs, 7 and "yes" stand for booleans, and 12 is a number in place of a text.
    // QShowDBConfig alone holds an ordinary 0.
    RegWriteInteger(kKey, kGeo, QStringLiteral("ProjectListOrder"), 4);
    RegWriteString(kKey, kGeo, QStringLiteral("ProjectListVisual"), QStringLiteral("abc"));
    RegWriteInteger(kKey, kGeo, QStringLiteral("ShowProjectList"), 7);
    RegWriteString(kKey, kGeo, QStringLiteral("DetailsInObjectManager"), QStringLiteral("yes"));
    RegWriteInteger(kKey, kGeo, QStringLiteral("QShowDBConfig"), 0);
    RegWriteInteger(kKey, kGeo, QStringLiteral("ProjectListWhere"), 12);
    // Taken after the writes above. The check for content matters, because two empty snapshots
    // would also compare as equal.
    const QByteArray before = StoreBytes();
    ASSERT_FALSE(before.isEmpty());

    Run(geo, [&](TMethDatabaseProperties& F) {
        EXPECT_EQ(F.windowTitle(), QStringLiteral("Database view properties: Geo"));
        EXPECT_EQ(F.CBSort->currentText(), QStringLiteral("Name")) << "the stored 4";
        EXPECT_EQ(F.CBVis->currentText(), QStringLiteral("Name")) << "a text";
        EXPECT_TRUE(F.CB_ShowProjects->isChecked()) << "a boolean stored as 7";
        EXPECT_TRUE(F.CB_ADCTree->isChecked()) << "a boolean stored as a text";
        // The proper 0 does uncheck its box, which shows that the checked boxes around it are not
        // simply the state in which the window was built.
        EXPECT_FALSE(F.CB_DBAdmin->isChecked());
        EXPECT_TRUE(F.CB_LocTypes->isChecked()) << "missing";
        EXPECT_EQ(F.EDWhere->text(), QStringLiteral("12")) << "a number reads as its text";
        EXPECT_FALSE(ShownWith(QStringLiteral("reopening"))) << "loading tells nothing";
    });
    // Without a window that really came up, unchanged bytes would prove nothing.
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(StoreBytes(), before) << "nothing written";
    EXPECT_TRUE(project.Get()) << "the node was not rebuilt";

    // Picking an entry writes its code, and only that value.
    const struct {
        int Entry;
        qint32 Code;
    } picks[] = {{3, 6}, {4, 5}, {0, 0}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.Entry);
        Run(geo, [&](TMethDatabaseProperties& F) { F.CBSort->setCurrentIndex(pick.Entry); });
        // The fallback -1 is none of the expected codes, so a value that was not written cannot
        // pass for one that was.
        EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("ProjectListOrder"), -1), pick.Code);
        // The caption list shows Name in place of "abc". Were OK to store what each control shows,
        // this text would turn into the code 1, and the 7 below might change as well.
        EXPECT_EQ(RegReadString(kKey, kGeo, QStringLiteral("ProjectListVisual"), QString()),
                  QStringLiteral("abc"));
        EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("ShowProjectList"), -1), 7);
    }
    // A real choice does replace the unusable text: entry 4 is stored as the number 5.
    Run(geo, [&](TMethDatabaseProperties& F) { F.CBVis->setCurrentIndex(4); });
    EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("ProjectListVisual"), -1), 5);
}

// A hidden level shows its box unchecked whatever is stored, and OK must not mistake that display
// for a change by the user.
TEST_F(DatabaseProperties, HiddenLevelsLeaveTheirQueryGroupsUncheckedDisabledAndStored)
{
    // Changed in the file before the database is opened, so that the opening already finds the
    // levels hidden.
    ChangeGeoSettings([](TYClass_DatabaseSettings& S) {
        S.SetHideLocationTypes(true);
        S.SetHideMesPointTypes(true);
    });
    // One value is 1 and the other 0. The 1 is the telling one: storing the unchecked display
    // would turn it into 0.
    RegWriteInteger(kKey, kGeo, QStringLiteral("QShowLocationTypes"), 1);
    RegWriteInteger(kKey, kGeo, QStringLiteral("QShowMesPointTypes"), 0);
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    const QByteArray before = StoreBytes();
    Run(geo, [](TMethDatabaseProperties& F) {
        for (QCheckBox* box : {F.CB_LocTypes, F.CB_InvTypes}) {
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        }
        EXPECT_TRUE(F.CB_DBAdmin->isEnabled());
    });
    EXPECT_EQ(StoreBytes(), before);
    EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("QShowLocationTypes"), -1), 1);
    EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("QShowMesPointTypes"), -1), 0);

    // Without the hiding the boxes take part again.
    ChangeGeoSettings([](TYClass_DatabaseSettings& S) { S.SetHideLocationTypes(false); });
    // The open database holds settings in memory, so the change is made there as well as in the
    // file.
    geo->FDatabase->Settings()->SetHideLocationTypes(false);
    Run(geo, [](TMethDatabaseProperties& F) {
        EXPECT_TRUE(F.CB_LocTypes->isEnabled());
        // Checked again, because the stored 1 outlived the OK pressed while the level was hidden.
        EXPECT_TRUE(F.CB_LocTypes->isChecked());
        F.CB_LocTypes->click();
    });
    EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("QShowLocationTypes"), -1), 0);
}

// Setting the box while the window loads must stay silent; the message belongs to the user's
// click. The count is cumulative over both windows.
TEST_F(DatabaseProperties, TheAdministratorsGroupTellsOfTheReopeningOnlyOnAClick)
{
    TYOMDB_Database* geo = Node(kGeo);
    ASSERT_TRUE(geo);
    Run(geo, [&](TMethDatabaseProperties& F) {
        EXPECT_TRUE(F.CB_DBAdmin->isChecked());
        EXPECT_EQ(ShownCount(QStringLiteral("reopening")), 0);
        F.CB_DBAdmin->click();
        EXPECT_FALSE(F.CB_DBAdmin->isChecked());
        EXPECT_EQ(Dialogs.Shown.value(0),
                  QStringLiteral("Database view properties:|2|Option change is effective upon reopening the "
                                 "database."));
    });
    // Still one after OK, so confirming the window does not repeat what the click told.
    EXPECT_EQ(ShownCount(QStringLiteral("reopening")), 1);
    EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("QShowDBConfig"), -1), 0);
    // Loaded unchecked now: loading it again tells nothing either.
    Run(geo, [&](TMethDatabaseProperties& F) { EXPECT_FALSE(F.CB_DBAdmin->isChecked()); });
    EXPECT_EQ(ShownCount(QStringLiteral("reopening")), 1);
}

// On an open database a change rebuilds the node at once, in the new order
// and captions; Cancel and a closed database rebuild nothing.
TEST_F(DatabaseProperties, AChangeRebuildsAnOpenDatabaseAndIsOnlyStoredForAClosedOne)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    AddProject(*geo, QStringLiteral("AAA001"), QStringLiteral("West"));
    AddProject(*geo, QStringLiteral("AAA002"), QStringLiteral("East"));
    // The projects were added one by one. Forgetting the list before the refresh makes the node
    // read and sort it afresh: West was created first, yet East leads because the order is by
    // name.
    geo->FDatabase->ForgetProjectList();
    geo->Refresh(true, false);
    EXPECT_EQ(ProjectCaptions(*geo), (QStringList{QStringLiteral("East"), QStringLiteral("West")}));

    TYOMRef before = geo->SearchProjektKnoten(QStringLiteral("AAA001"));
    // Play closes the window itself with Cancel, so Run must not click OK afterwards.
    Run(
        geo,
        [](TMethDatabaseProperties& F) {
            F.CBSort->setCurrentIndex(0);
            F.ButtonCancel->click();
        },
        false);
    EXPECT_TRUE(before.Get()) << "Cancel rebuilds nothing";
    // The fallback -1 comes back, so the order picked before Cancel was not stored at all.
    EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("ProjectListOrder"), -1), -1);

    // Entry 0 sorts by ID. In the caption pattern the words ID and Name are replaced and the text
    // between them is kept, which gives "AAA001 --- West".
    Run(geo, [](TMethDatabaseProperties& F) {
        F.CBSort->setCurrentIndex(0);
        F.EDVis->setText(QStringLiteral("ID --- Name"));
        EXPECT_TRUE(F.Database->IsOpen());
    });
    // The rebuild destroyed the old project nodes, so pointers to them must not be kept across an
    // accepted change; the reference has turned null.
    EXPECT_FALSE(before.Get()) << "rebuilt";
    EXPECT_EQ(ProjectCaptions(*geo),
              (QStringList{QStringLiteral("AAA001 --- West"), QStringLiteral("AAA002 --- East")}));

    // Without "Show registered projects" the node lists none.
    Run(geo, [](TMethDatabaseProperties& F) { F.CB_ShowProjects->click(); });
    EXPECT_EQ(RegReadInteger(kKey, kGeo, QStringLiteral("ShowProjectList"), -1), 0);
    // Only the display is switched off. The projects stay registered, and the second click brings
    // both back.
    EXPECT_TRUE(geo->ProjectNodes().isEmpty());
    Run(geo, [](TMethDatabaseProperties& F) { F.CB_ShowProjects->click(); });
    EXPECT_EQ(geo->ProjectNodes().size(), 2);

    geo->Close();
    ASSERT_FALSE(geo->ConnectionIsOpen());
    Run(
        geo,
        [](TMethDatabaseProperties& F) {
            F.EDVis->setText(QString());
            // OK is clicked inside Play so that MustRefresh can be read right afterwards, while
            // the form is still there.
            F.ButtonOK->click();
            EXPECT_FALSE(F.MustRefresh);
        },
        false);
    // The fallback "?" tells a stored empty text from a missing value; the empty text has to
    // replace the earlier pattern.
    EXPECT_EQ(RegReadString(kKey, kGeo, QStringLiteral("VisualDefinition"), QStringLiteral("?")), QString());
    EXPECT_FALSE(geo->ConnectionIsOpen()) << "a closed database is neither opened nor rebuilt";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

// The same password is put in three places: the connection string, a line of the compatibility
// string, and the settings in memory. None of them may show it in the window.
TEST_F(DatabaseProperties, TheConfigurationViewListsTheParametersAndNoPassword)
{
    auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
    settings->SetConnectionString(
        QStringLiteral("DriverID=PG;Server=127.0.0.1;Database=geo;User_Name=ann;Password=s3cret"));
    settings->SetSchema(QStringLiteral("site"));
    // Two lines in one string: the harmless parameter must appear in the list, while the secret
    // beside it must not.
    settings->SetCompatibilityString(QStringLiteral("UniqueLocationID=1\r\nPWD=s3cret"));
    settings->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Server.CON")));
    TYOMDB_Database* server = Node(QStringLiteral("Server"));
    ASSERT_TRUE(server);
    // The run's login does not appear either.
    server->FDatabase->Settings()->SetPassword(QStringLiteral("s3cret"));

    QStringList lines;
    Start(CWT_DatabaseConfig, server, [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethDatabaseConfig&>(Form);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Configuration"));
        EXPECT_TRUE(f.MemoParams->isReadOnly());
        lines = f.MemoParams->toPlainText().split(QLatin1Char('\n'));
        f.ButtonClose->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    });
    // An empty list would let the password check at the end pass without looking at anything.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Server"));
    // Compared as the start of a line. An entry that ends with the equals sign asks only that the
    // parameter is listed, as its value may differ; "Schema=site" checks the value too.
    for (const char* expected : {"Server=127.0.0.1", "DatabaseType=", "SystemDataBase=true", "Schema=site",
                                 "DDL_SMALLINT=", "DDL_VARCHAR=", "UniqueLocationID=1"}) {
        bool found = false;
        for (const QString& line : lines)
            found = found || line.startsWith(QLatin1String(expected));
        EXPECT_TRUE(found) << expected;
    }
    // Looks for the secret itself and not for a key such as Password or PWD, so it is found under
    // whatever name it might be listed.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret"))) << line.toStdString();
}
