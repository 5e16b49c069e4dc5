// The project windows on a new SQLite database, started through the method
// handler as the main window starts them; the modal runner plays the user.
#include "commands/projects/Meth_ProjectCreate.h"
#include "commands/projects/Meth_ProjectDelete.h"
#include "commands/projects/Meth_ProjectRules.h"
#include "commands/projects/ProjectCommandsTestSupport.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "ui/framework/edits/TQuarvoCxMaskEdit.h"
#include "ui/main/DocumentArchiveFake.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ProjectTest;

namespace {

// Drives the windows through the modal runner: a test puts a function into Runner, Start opens the
// window for a node, and the runner acts as the user and returns 1 for accepted or 0 for not.
// Message boxes are read back from Dialogs.Shown and reported exceptions from Errors.
class ProjectForms : public ProjectCommands {
protected:
    // The create window on the database node with the values typed; the
    // runner clicks OK once and answers the dialog's result.
    TMethProjectCreate* RunCreate(TYOMDB_Database& Node, const std::function<void(TMethProjectCreate&)>& Type,
                                  const std::function<void(TMethProjectCreate&)>& After = {})
    {
        // Type runs before the click on OK and After behind it, both while the form is open.
        // Checks on the fields belong in one of the two, as the form is within reach only inside
        // the runner.
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethProjectCreate&>(Form);
            Type(f);
            f.BtnOK->click();
            if (After) After(f);
            return f.result() == QDialog::Accepted ? 1 : 0;
        };
        Start(CWT_ProjectCreate, &Node);
        return nullptr;
    }
    TYOMDB_Project* NewProject(TYOMDB_Database& Node, const QString& Name,
                               const QString& Author = QStringLiteral("Ann"))
    {
        RunCreate(Node, [&](TMethProjectCreate& F) {
            F.Edit_Name->setText(Name);
            F.Edit_Author->setText(Author);
        });
        // Finds the node by its name and returns the first match, or null when the window refused
        // the values. A test therefore has to give its projects different names.
        for (TYOMDB_Project* p : Node.ProjectNodes())
            if (p->FProjectParams->PrjName() == Name) return p;
        return nullptr;
    }
    // An entry reads title|type|text, with the type as a number. With nothing shown the index is
    // -1, for which value() gives an empty string, so a comparison fails without a crash.
    QString LastShown() const { return Dialogs.Shown.value(Dialogs.Shown.size() - 1); }
};

}  // namespace

TEST_F(ProjectForms, TheStartUpBindsTheWindowsOfTheFourIdents)
{
    for (TMethodIdent ident : {CWT_ProjectCreate, CWT_ProjectDelete, CWT_CreateLoc, CWT_CreateLocFunc})
        EXPECT_TRUE(HasQuarvoMethodForm(ident)) << ident;
    EXPECT_TRUE(Handler->CanStartMethod(CWT_ProjectCreate));
}

TEST_F(ProjectForms, ANewProjectIsAddedSelectedAndStoredWithAGeneratedID)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    geo->GetMethodList();
    EXPECT_TRUE(geo->HasMethodInList(CWT_ProjectCreate));
    // The clock of the generated IDs: local times, base 35, least
    // significant digit first.
    Db(*geo).SetProjectClock([] { return QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)); });
    // The checks ahead of the two setText calls look at a fresh window: standard group visible,
    // extended group hidden, ID field locked.
    RunCreate(*geo, [](TMethProjectCreate& F) {
        EXPECT_EQ(F.MethodMode, mpem_Create);
        EXPECT_EQ(F.windowTitle(), GetResString(2324) + QStringLiteral(" Geo"));
        EXPECT_EQ(F.Lb_Caption->text(), GetResString(2311));
        EXPECT_TRUE(F.GB_Standard->isVisibleTo(&F));
        EXPECT_FALSE(F.GB_Extended->isVisibleTo(&F));
        EXPECT_FALSE(F.Edit_ID->isEnabled()) << "until the user-specified ID is ticked";
        EXPECT_FALSE(F.Lab_ID->isEnabled());
        EXPECT_EQ(F.Edit_Name->maxLength(), 250);
        EXPECT_EQ(F.Edit_Author->maxLength(), 30);
        EXPECT_EQ(F.Edit_ID->maxLength(), 6);
        EXPECT_EQ(F.GetHelpID(), 69);
        F.Edit_Name->setText(QStringLiteral("Site A"));
        F.Edit_Author->setText(QStringLiteral("Test"));
    });
    // The time is 631,152,000 seconds after the start of 2005. In base 35, lowest digit first,
    // that is 10, 4, 26, 20, 0, 12; with A standing for 10 this is written A4QK0C.
    TYOMDB_Project* site = geo->SearchProjektKnoten(QStringLiteral("A4QK0C"));
    ASSERT_NE(site, nullptr) << "the ID of 2025-01-01 00:00:00";
    EXPECT_EQ(site->FProjectParams->PrjName(), QStringLiteral("Site A"));
    EXPECT_TRUE(site->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(site->IsOpen()) << "expanded, so opened";
    // Asks the table itself, since the node alone would not show that the values were written.
    EXPECT_EQ(
        Rows(*geo, QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = 'A4QK0C' AND PRJ_USER = 'Test'")), 1);

    // One second after the start of 2005 is the number 1: its lowest digit comes first and five
    // zeros follow, hence 100000.
    Db(*geo).SetProjectClock([] { return QDateTime(QDate(2005, 1, 1), QTime(0, 0, 1)); });
    ASSERT_NE(NewProject(*geo, QStringLiteral("Site B")), nullptr);
    EXPECT_NE(geo->SearchProjektKnoten(QStringLiteral("100000")), nullptr);

    // An ID typed in lower case is kept in upper case.
    RunCreate(*geo, [](TMethProjectCreate& F) {
        F.CB_UserID->setChecked(true);
        EXPECT_TRUE(F.Edit_ID->isEnabled());
        F.Edit_ID->setFocus();
        // Sent as key strokes, so the change to upper case is tested on the path a user takes. The
        // field already reads AB12CD before OK is clicked.
        QTest::keyClicks(F.Edit_ID, QStringLiteral("ab12cd"));
        EXPECT_EQ(F.Edit_ID->text(), QStringLiteral("AB12CD"));
        F.Edit_Name->setText(QStringLiteral("Typed"));
        F.Edit_Author->setText(QStringLiteral("Ann"));
    });
    EXPECT_NE(geo->SearchProjektKnoten(QStringLiteral("AB12CD")), nullptr);
}

TEST_F(ProjectForms, RefusedValuesKeepTheWindowOpenWithEveryValue)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    QString error;
    // Takes the ID XY0001, which the last case then tries to use a second time.
    ASSERT_TRUE(geo->CreateProject(QStringLiteral("XY0001"), QStringLiteral("First"), QStringLiteral("Ann"),
                                   QString(), QString(), QString(), QString(), QString(), QString(),
                                   QString(), QString(), error));
    // One refused input and how the refusal shows. An empty ID leaves the box for a user-specified
    // ID unticked, so the ID is not what is refused there.
    struct Case {
        const char* ID;
        const char* Name;
        const char* Author;
        QString Message;  // shown as a warning, or (by the error dialog) the exception's text
        bool Raised;
    };
    // ABC12 is one character short and ABC-12 has the right length but a hyphen; both get the same
    // message. A name or author of blanks counts as empty. XY0001 is well formed and passes the
    // window's own checks, so it fails later, in the creation, because the ID exists.
    const Case cases[] = {
        {"ABC12", "Dam", "Ann", GetResString(2005), false},
        {"ABC-12", "Dam", "Ann", GetResString(2005), false},
        {"", "   ", "Ann", GetResString(2007), false},
        {"", "Dam", "  ", GetResString(2008), false},
        {"XY0001", "Dam", "Ann", QuarvoFormat(GetResString(1986), {QStringLiteral("XY0001")}), true},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a message of the case before cannot satisfy the checks.
        Dialogs.Shown.clear();
        Errors.clear();
        bool open = false;
        RunCreate(
            *geo,
            [&](TMethProjectCreate& F) {
                F.CB_UserID->setChecked(*c.ID != 0);
                F.Edit_ID->setText(QString::fromLatin1(c.ID));
                F.Edit_Name->setText(QString::fromLatin1(c.Name));
                F.Edit_Author->setText(QString::fromLatin1(c.Author));
            },
            [&](TMethProjectCreate& F) {
                // Read while the window is still open. The fields must hold exactly what was
                // typed, blanks included: a name of three blanks is not trimmed in the field.
                open = F.result() != QDialog::Accepted;
                EXPECT_EQ(F.Edit_ID->text(), QString::fromLatin1(c.ID));
                EXPECT_EQ(F.Edit_Name->text(), QString::fromLatin1(c.Name));
                EXPECT_EQ(F.Edit_Author->text(), QString::fromLatin1(c.Author));
            });
        EXPECT_TRUE(open) << c.ID << c.Name;
        // A refusal by the creation arrives as an exception and so in Errors, while one by the
        // window's checks arrives as a warning box titled with text 2006.
        if (c.Raised) {
            ASSERT_EQ(Errors.size(), 1) << c.ID;
            // The cause under the creation's own message.
            const QString created =
                QuarvoFormat(GetResString(1990), {QStringLiteral("XY0001"), QStringLiteral("Dam")});
            EXPECT_TRUE(Errors.first().contains(created)) << Errors.first().toStdString();
            EXPECT_TRUE(Errors.first().contains(c.Message)) << Errors.first().toStdString();
        } else {
            EXPECT_EQ(LastShown(),
                      GetResString(2006) + QStringLiteral("|%1|").arg(int(mtWarning)) + c.Message)
                << LastShown().toStdString();
        }
    }
    // After five refusals only the project made at the start exists, in the tree and in the table.
    EXPECT_EQ(geo->ProjectNodes().size(), 1);
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOCPRMGR")), 1);
}

TEST_F(ProjectForms, AnAliasFormatAsksForTheAliasAndStoresItsLiterals)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    // The settings are lines of key=value. The format turns into the edit mask and the description
    // into the label of the alias field, so both have to be set before the window opens.
    Db(*geo).Settings()->SetCompatibilityString(
        QStringLiteral("ProjectAliasFormat=LL-0000\r\nProjectAliasDesc=Site code"));
    bool open = false;
    // Name and author are filled and the alias is left empty, so the alias is the one value that
    // can be refused.
    RunCreate(
        *geo,
        [](TMethProjectCreate& F) {
            EXPECT_EQ(F.Lab_Alias->text(), QStringLiteral("Site code"));
            EXPECT_EQ(F.Edit_Alias->EditMask(), QStringLiteral("LL-0000;1; "));
            F.Edit_Name->setText(QStringLiteral("Dam"));
            F.Edit_Author->setText(QStringLiteral("Ann"));
        },
        [&](TMethProjectCreate& F) {
            open = F.result() != QDialog::Accepted;
            // The form's own focus child is asked, which works without the window being active on
            // the screen.
            EXPECT_EQ(F.focusWidget(), F.Edit_Alias);
        });
    EXPECT_TRUE(open);
    // The box is titled with the description from the settings and is an error, not a warning as
    // for the name and the author.
    EXPECT_EQ(LastShown(), QStringLiteral("Site code|%1|").arg(int(mtError)) + GetResString(1637));
    EXPECT_TRUE(geo->ProjectNodes().isEmpty());

    RunCreate(*geo, [](TMethProjectCreate& F) {
        F.Edit_Name->setText(QStringLiteral("Dam"));
        F.Edit_Author->setText(QStringLiteral("Ann"));
        F.Edit_Alias->setText(QStringLiteral("AB-1234"));
    });
    ASSERT_EQ(geo->ProjectNodes().size(), 1);
    // The hyphen is a literal of the mask and is stored with the value: AB-1234, not AB1234.
    EXPECT_EQ(geo->ProjectNodes().first()->FProjectParams->PrjAlias(), QStringLiteral("AB-1234"));

    // Without a format an empty alias is accepted.
    Db(*geo).Settings()->SetCompatibilityString(QString());
    ASSERT_NE(NewProject(*geo, QStringLiteral("Open")), nullptr);
}

TEST_F(ProjectForms, TheInformationOfAClosedProjectIsShownAndChangedThroughTheDatabaseNode)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* site = NewProject(*geo, QStringLiteral("Site A"), QStringLiteral("Test"));
    ASSERT_NE(site, nullptr);
    // Closed on purpose: the window then has to open the project itself before it can show its
    // values.
    site->Close();
    ASSERT_FALSE(site->IsOpen());
    site->GetMethodList();
    EXPECT_TRUE(site->HasMethodInList(CWT_ProjectCreate));
    const QString id = site->PrjID();
    // Set to zero so that the count after Start covers this one start.
    Shown = 0;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCreate&>(Form);
        // The ident is the same as for creating; the project node in place of the database node
        // makes it an update.
        EXPECT_EQ(f.MethodMode, mpem_Update);
        EXPECT_TRUE(site->IsOpen()) << "opened to show its values";
        EXPECT_EQ(f.windowTitle(), GetResString(3295));
        EXPECT_EQ(f.Lb_Caption->text(), GetResString(3296));
        EXPECT_EQ(f.Edit_Name->text(), QStringLiteral("Site A"));
        EXPECT_EQ(f.Edit_Author->text(), QStringLiteral("Test"));
        EXPECT_EQ(f.Edit_ID->text(), id);
        EXPECT_FALSE(f.CB_UserID->isEnabled());
        f.Edit_Name->setText(QStringLiteral("Site A North"));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_ProjectCreate, site);
    EXPECT_EQ(Shown, 1);
    // The new name has to reach three places: the project's parameters, the text of the node and
    // the stored row.
    EXPECT_EQ(site->FProjectParams->PrjName(), QStringLiteral("Site A North"));
    EXPECT_EQ(site->GetUserClassName(), QStringLiteral("Site A North"));
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_NAME = 'Site A North'")), 1);

    // An empty author is refused with the project kept as it was.
    Dialogs.Shown.clear();
    // Tries the same window with the author emptied. The runner returns 0 outright, as the window
    // must not have been accepted.
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCreate&>(Form);
        f.Edit_Author->setText(QString());
        f.BtnOK->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        return 0;
    };
    Start(CWT_ProjectCreate, site);
    EXPECT_EQ(LastShown(),
              GetResString(3295) + QStringLiteral("|%1|").arg(int(mtWarning)) + GetResString(2008));
    EXPECT_EQ(site->FProjectParams->PrjAuthor(), QStringLiteral("Test"));

    // A project the database cannot open any more: the node is refused with
    // the plain internal error, and no window shows.
    site->Close();
    Link(*geo).ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_LOC_LOCREG"));
    Link(*geo).ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_SYS_PRJDEFS"));
    Shown = 0;
    // Caught by hand because the exact text is compared. ADD_FAILURE covers the case that nothing
    // is thrown, which would otherwise pass unnoticed.
    try {
        Start(CWT_ProjectCreate, site);
        ADD_FAILURE() << "the window took a project it could not open";
    } catch (const EQuarvoError& e) {
        EXPECT_STREQ(e.what(), "Internal Error: 1744/346134");
    }
    // The runner was not called: the node is refused before a window is shown.
    EXPECT_EQ(Shown, 0);
}

// The extended layout: the project manager table carries the extra fields;
// the codes of the dictionaries are stored, their long texts shown.
class ProjectFormsExtended : public ProjectForms {
protected:
    // Brings the database to the extended layout. The dictionaries come first, each pairing a
    // stored code with its long text; then the table is made and widened, and the database is
    // opened again.
    void SetUp() override
    {
        ProjectForms::SetUp();
        AddDictionary(QStringLiteral("Y1GEOZON"), {{"N", "North zone"}, {"S", "South zone"}});
        AddDictionary(QStringLiteral("FDBBDICL"), {{"C1", "Client one"}, {"C2", "Client two"}});
        AddDictionary(QStringLiteral("FDBBDICO"), {{"K1", "Builder one"}, {"K2", "Builder two"}});
        AddDictionary(QStringLiteral("FDBBLTP"), {{"L1", "Standard 1"}});
        Geo = OpenGeo();
        ASSERT_TRUE(Geo);
        // The table made by a first project, then given the extension.
        QString error;
        // OLD001 stays in the database for the tests of this fixture, so they pick their own
        // projects by name or ID and not by number or position.
        ASSERT_TRUE(Geo->CreateProject(QStringLiteral("OLD001"), QStringLiteral("Old"), QStringLiteral("Ann"),
                                       QString(), QString(), QString(), QString(), QString(), QString(),
                                       QString(), QString(), error));
        // The extra fields in their stored order: the values go by position.
        for (const char* column :
             {"PRJ_REPORT", "PRJ_TITLE", "PRJ_CLIENT", "PRJ_GEOPOS", "PRJ_FDCLNT", "PRJ_FDCONT", "PRJ_FDLTP"})
            Link(*Geo).ExecuteSQL(QStringLiteral("ALTER TABLE QUARVO_LOCPRMGR ADD COLUMN %1 VARCHAR(254)")
                                      .arg(QLatin1String(column)));
        // Closed and opened again so that the database looks at the table anew and finds the added
        // columns. The assertion below stops the test if it did not.
        Geo->Close();
        Geo->TreeViewUI_ExpandNode(false);
        Db(*Geo).PRJMAN_Prepare();
        ASSERT_TRUE(Db(*Geo).GetHasZARVIEProjectManager());
    }
    TYOMDB_Database* Geo = nullptr;
};

TEST_F(ProjectFormsExtended, TheLayoutIs457HighAndStoresTheChosenCodes)
{
    // One window serves two clicks on OK: the first is refused for the missing project number, the
    // second stores the values.
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethProjectCreate&>(Form);
        EXPECT_TRUE(f.ExtendedLayout());
        EXPECT_EQ(f.height(), ProjectExtendedLayoutHeight);
        EXPECT_TRUE(f.GB_Extended->isVisibleTo(&f));
        EXPECT_FALSE(f.GB_Standard->isVisibleTo(&f));
        // The list holds the two zones of the dictionary and no blank entry.
        EXPECT_EQ(f.CB_GeoPos->count(), 2);
        EXPECT_TRUE(f.CB_Contractor->isEnabled());
        EXPECT_EQ(f.Edit_ProjectNumber->maxLength(), 254);
        // Nothing in the project number: the extended layout's own message.
        f.Edit_ExtAuthor->setText(QStringLiteral("Ann"));
        f.BtnOK->click();
        // Compares the end alone, as the title and the type stand in front of the message.
        EXPECT_TRUE(LastShown().endsWith(GetResString(5296))) << LastShown().toStdString();
        f.Edit_ProjectNumber->setText(QStringLiteral("P-17"));
        f.Edit_Report->setText(QStringLiteral("R-1"));
        f.Edit_Title->setText(QStringLiteral("Dam"));
        // Choosing a client also writes its long text into the text field and locks it, which the
        // next two lines check.
        f.CB_Client->setCurrentIndex(f.CB_Client->findText(QStringLiteral("Client two")));
        EXPECT_EQ(f.Edit_ClientText->text(), QStringLiteral("Client two"));
        EXPECT_FALSE(f.Edit_ClientText->isEnabled());
        f.CB_Contractor->setCurrentIndex(f.CB_Contractor->findText(QStringLiteral("Builder one")));
        f.CB_LTP->setCurrentIndex(0);
        f.CB_GeoPos->setCurrentIndex(f.CB_GeoPos->findText(QStringLiteral("South zone")));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_ProjectCreate, Geo);
    TYOMDB_Project* p17 = nullptr;
    for (TYOMDB_Project* p : Geo->ProjectNodes())
        if (p->FProjectParams->PrjName() == QLatin1String("P-17")) p17 = p;
    ASSERT_NE(p17, nullptr);
    // The order is that of the added columns: report, title, client text, zone, client code,
    // contractor code, LTP code. The chosen client thus appears twice, as "Client two" in third
    // place and as C2 in fifth.
    EXPECT_EQ(p17->FProjectParams->GetEnhancedProjectParams(),
              (QStringList{"R-1", "Dam", "Client two", "S", "C2", "K1", "L1"}));
    EXPECT_EQ(p17->FProjectParams->PrjAlias(), QString()) << "the extended layout has no alias";
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOCPRMGR"),
                   QStringLiteral("PRJ_NAME = 'P-17' AND PRJ_GEOPOS = 'S' AND PRJ_FDCONT = 'K1'")),
              1);
}

TEST_F(ProjectFormsExtended, AStoredContractorLocksItsListAndOnlyAChangeAsksToUpdateTheLocations)
{
    QString error;
    // EXT001 has every extended value, among them the contractor K2. EXT002 below has none, so its
    // contractor can still be chosen.
    ASSERT_TRUE(Geo->CreateProject(QStringLiteral("EXT001"), QStringLiteral("P-20"), QStringLiteral("Ann"),
                                   QString(), QStringLiteral("R-2"), QStringLiteral("Weir"),
                                   QStringLiteral("Client one"), QStringLiteral("N"), QStringLiteral("C1"),
                                   QStringLiteral("K2"), QStringLiteral("L1"), error))
        << error.toStdString();
    ASSERT_TRUE(Geo->CreateProject(QStringLiteral("EXT002"), QStringLiteral("P-21"), QStringLiteral("Ann"),
                                   QString(), QString(), QString(), QString(), QString(), QString(),
                                   QString(), QString(), error));
    TYOMDB_Project* locked = Geo->SearchProjektKnoten(QStringLiteral("EXT001"));
    TYOMDB_Project* open = Geo->SearchProjektKnoten(QStringLiteral("EXT002"));
    ASSERT_TRUE(locked && open);

    // Opens the window on a project, lets Change check or alter the fields and clicks OK once.
    const auto edit = [&](TYOMDB_Project* Project, const std::function<void(TMethProjectCreate&)>& Change) {
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethProjectCreate&>(Form);
            Change(f);
            f.BtnOK->click();
            return f.result() == QDialog::Accepted ? 1 : 0;
        };
        Start(CWT_ProjectCreate, Project);
    };
    // The codes stored are C1, K2 and N; the window has to show the long texts that belong to
    // them.
    edit(locked, [](TMethProjectCreate& F) {
        EXPECT_EQ(F.height(), ProjectExtendedLayoutHeight);
        EXPECT_EQ(F.CB_Contractor->currentText(), QStringLiteral("Builder two"));
        EXPECT_FALSE(F.CB_Contractor->isEnabled()) << "a contractor, once set, stays";
        EXPECT_EQ(F.CB_Client->currentText(), QStringLiteral("Client one"));
        EXPECT_FALSE(F.Edit_ClientText->isEnabled());
        EXPECT_EQ(F.CB_GeoPos->currentText(), QStringLiteral("North zone"));
        EXPECT_EQ(F.Edit_Title->text(), QStringLiteral("Weir"));
    });
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "nothing changed, nothing asked";
    // A locked list still has to hand its code on: OK writes the contractor back as K2 and not as
    // empty.
    EXPECT_EQ(
        Rows(*Geo, QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = 'EXT001' AND PRJ_FDCONT = 'K2'")), 1);

    // OK without a change must ask nothing here either, or the single question expected below
    // would be the second.
    edit(open, [](TMethProjectCreate& F) { EXPECT_TRUE(F.CB_Contractor->isEnabled()); });

    // A change asks whether the locations take it, Yes being the default.
    Dialogs.Answer = mrNo;
    edit(locked, [](TMethProjectCreate& F) { F.Edit_Title->setText(QStringLiteral("Weir 2")); });
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown.first(),
              GetResString(3295) + QStringLiteral("|%1|").arg(int(mtConfirmation)) + GetResString(3359));
    // The default is compared by the position of Yes among the two buttons.
    EXPECT_EQ(Dialogs.LastDefaultPos,
              MsgDlgDefaultButtonPos(MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes));
    // The No was about the locations alone; the project's new title is stored all the same.
    EXPECT_EQ(locked->FProjectParams->GetEnhancedProjectParams().value(epp_Title), QStringLiteral("Weir 2"));
}

// Tests the rules by themselves, with neither a window nor a database.
TEST(ProjectRules, AChangeIsFoundOnlyInTheComparedValues)
{
    auto stored = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    stored->SetPrjName(QStringLiteral("P-1"));
    stored->SetPrjAuthor(QStringLiteral("Ann"));
    // Three lines fill the first three extended values, report, title and client. The other four
    // do not exist in the stored list, and the last case relies on that.
    stored->EnhancedProjectParams()->SetText(QStringLiteral("R\nT\nC"));
    TProjectFormValues same;
    same.Name = QStringLiteral("P-1");
    same.Author = QStringLiteral("Ann");
    same.Report = QStringLiteral("R");
    same.Title = QStringLiteral("T");
    same.Client = QStringLiteral("C");
    // Change alters one value of a copy, Extended chooses the layout and Changed is the expected
    // answer. The same title T2 counts as a change in the extended layout and as none in the
    // standard one.
    struct Case {
        const char* What;
        std::function<void(TProjectFormValues&)> Change;
        bool Extended;
        bool Changed;
    };
    const Case cases[] = {
        {"nothing", [](TProjectFormValues&) {}, true, false},
        {"name", [](TProjectFormValues& V) { V.Name += QLatin1Char('x'); }, false, true},
        {"alias", [](TProjectFormValues& V) { V.Alias = QStringLiteral("a"); }, false, true},
        {"a stored extended value", [](TProjectFormValues& V) { V.Title = QStringLiteral("T2"); }, true,
         true},
        {"the same value in the standard layout",
         [](TProjectFormValues& V) { V.Title = QStringLiteral("T2"); }, false, false},
        // Beyond the three stored values nothing is compared.
        {"a value the project never stored", [](TProjectFormValues& V) { V.LTPCode = QStringLiteral("L"); },
         true, false},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the changes do not add up.
        TProjectFormValues v = same;
        c.Change(v);
        EXPECT_EQ(ProjectDetailsChanged(*stored, v, c.Extended), c.Changed) << c.What;
    }
    // No format gives no mask; otherwise the format is followed by ";1; ", as in LL-0000;1; with a
    // blank at the end.
    EXPECT_EQ(ProjectAliasEditMask(QString()), QString());
    EXPECT_EQ(ProjectAliasEditMask(QStringLiteral("LL-0000")), QStringLiteral("LL-0000;1; "));
}

// ---- Deleting ----------------------------------------------------------------------------------

class ProjectDeleteForm : public ProjectForms {
protected:
    // Prepares a project with something to delete in each place the tests look at: its own row,
    // three locations and an entry in the project history.
    void SetUp() override
    {
        ProjectForms::SetUp();
        Geo = OpenGeo();
        ASSERT_TRUE(Geo);
        Site = NewProject(*Geo, QStringLiteral("Site A"));
        ASSERT_TRUE(Site);
        ID = Site->PrjID();
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        for (int i = 0; i < 3; ++i)
            access->OBJECT_NewToProject(Db(*Geo), QStringLiteral("DEMO"), ID);
        Site->AddToHistory();
        ASSERT_EQ(QuarvoConfig()->ProjectHistoryList.size(), 1);
    }
    // The window on the project node; the runner clicks Delete once.
    void RunDelete(int Answer)
    {
        Dialogs.Answer = Answer;
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethProjectDelete&>(Form);
            EXPECT_EQ(f.LabProjectName->text(), QStringLiteral("Site A"));
            EXPECT_EQ(f.GetHelpID(), 87);
            // Called directly, since the window's own call waits for a timer and so for the event
            // loop. Should the timer fire later, FormActivate returns at once because its flag is
            // already cleared.
            f.FormActivate();
            f.BtnDelete->click();
            Open = f.result() != QDialog::Accepted;
            return Open ? 0 : 1;
        };
        Start(CWT_ProjectDelete, Site);
    }
    // Counts the project's row, the register rows and the general-data rows. With three locations
    // this is 1 + 3 + 3 = 7 before a deletion and 0 after it.
    int ProjectRows()
    {
        const QVariantMap p{{QStringLiteral("P"), ID}};
        return Rows(*Geo, QStringLiteral("LOCPRMGR"), QStringLiteral("PRJ_ID = :P"), p) +
               Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = :P"), p) +
               Rows(*Geo, QStringLiteral("LOC_DEMOLOC"), QStringLiteral("PRJ_ID = :P"), p);
    }
    TYOMDB_Database* Geo = nullptr;
    TYOMDB_Project* Site = nullptr;
    // A copy of the ID, because after a successful deletion the node behind Site is gone and must
    // not be asked for it.
    QString ID;
    bool Open = false;
};

TEST_F(ProjectDeleteForm, NoLeavesEverythingAndYesTakesTheProjectWithItsLocationsAndHistory)
{
    Site->GetMethodList();
    EXPECT_TRUE(Site->HasMethodInList(CWT_ProjectDelete));
    // No comes first, as it has to leave all in place for the Yes that follows on the same
    // project.
    RunDelete(mrNo);
    EXPECT_TRUE(Open);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(Dialogs.Shown.first(), GetResString(2321) + QStringLiteral("|%1|").arg(int(mtWarning)) +
                                         GetResString(2323) + QStringLiteral("\r\n\r\nSite A\r\n\r\n") +
                                         GetResString(2122) + QStringLiteral("\r\n") + GetResString(2102));
    EXPECT_EQ(Dialogs.LastDefaultPos, MsgDlgDefaultButtonPos(MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo));
    EXPECT_EQ(ProjectRows(), 1 + 3 + 3);
    // Compares the pointer too: the very same node is still there, not a new one made for the
    // project.
    EXPECT_EQ(Geo->SearchProjektKnoten(ID), Site);

    RunDelete(mrYes);
    EXPECT_FALSE(Open);
    EXPECT_EQ(ProjectRows(), 0);
    EXPECT_EQ(Geo->SearchProjektKnoten(ID), nullptr);
    // The selection moves up to the database node, since the node that was selected no longer
    // exists.
    EXPECT_TRUE(Geo->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(QuarvoConfig()->ProjectHistoryList.isEmpty());
}

TEST_F(ProjectDeleteForm, AFailedDeleteLeavesTheProjectWholeItsNodeAndItsHistory)
{
    // The data of the locations refuse to go.
    Link(*Geo).ExecuteSQL(QStringLiteral("CREATE TRIGGER KEEP_DEMO BEFORE DELETE ON QUARVO_LOC_DEMOLOC "
                                         "BEGIN SELECT RAISE(ABORT, 'kept by the test'); END"));
    // The trigger aborts the DELETE of the general data. Rows already deleted from other tables
    // have to come back with it, which the row count below shows.
    RunDelete(mrYes);
    EXPECT_TRUE(Open) << "the window stays with the error";
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(QuarvoFormat(GetResString(2032), {ID, QStringLiteral("Site A")})))
        << Errors.first().toStdString();
    EXPECT_EQ(ProjectRows(), 1 + 3 + 3) << "one unit of work: nothing deleted";
    // The node is the same object as before, so the window's pointer, put back after the failure,
    // is still valid.
    ASSERT_EQ(Geo->SearchProjektKnoten(ID), Site);
    EXPECT_FALSE(Site->IsOpen()) << "closed before the deletion";
    EXPECT_EQ(QuarvoConfig()->ProjectHistoryList.size(), 1);
    // The database's own project list has to keep the entry as well, not just the tree.
    EXPECT_NE(Db(*Geo).GetProjectList()->FindProjectParams(ID), nullptr);
}

TEST_F(ProjectDeleteForm, ArchivedDocumentsAreNamedOnlyWhileAnArchiveIsInstalled)
{
    Link(*Geo).ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_ADC_ADCLINK (ADC_ID INTEGER, PRJ_ID VARCHAR(6))"));
    Link(*Geo).ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_ADC_ADCLINK VALUES (1, :P)"),
                          {{QStringLiteral("P"), ID}});
    // Set by hand because the table was made after the database was opened; FormActivate tests
    // this flag before it queries.
    Db(*Geo).FHasDocumentTables = true;
    // Opens the window, runs the check and returns the label's text, or an empty string while the
    // label is hidden. The runner never clicks Delete, so the project is there for the next call.
    const auto warning = [&] {
        QString text;
        bool visible = false;
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethProjectDelete&>(Form);
            f.FormActivate();
            visible = f.LabDocuments->isVisibleTo(&f);
            text = f.LabDocuments->text();
            return 0;
        };
        Start(CWT_ProjectDelete, Site);
        return visible ? text : QString();
    };
    // The flag is set and a document is linked, so the missing archive is the one reason for
    // silence.
    EXPECT_EQ(warning(), QString()) << "no archive installed";
    MainTest::FakeDocumentArchive archive;
    EXPECT_EQ(warning(), QuarvoFormat(GetResString(2950), {GetResString(2843)}));
    // The archive is still installed, so this time the silence comes from the query, which finds
    // no document for the project.
    Link(*Geo).ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_ADC_ADCLINK"));
    EXPECT_EQ(warning(), QString()) << "a project without documents";
}
