// The location commands on a new SQLite database, started through the method
// handler as the main window starts them; the modal runner plays the user.
#include "commands/projects/Func_LocationCreate.h"
#include "commands/projects/Meth_LocationCreate.h"
#include "commands/projects/Meth_LocationCreateRules.h"
#include "commands/projects/ProjectCommandsTestSupport.h"

#include "core/TY_Format.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ProjectTest;

namespace {

// Fixture for the location commands. A test opens a database node, makes a project in it, installs
// a Runner that acts as the user inside the modal window, and calls Start with a command and a
// node. What happened is then read back from the tables through Rows and Value, or from the tree,
// so a test checks stored results as well as the window.
class LocationForms : public ProjectCommands {
protected:
    // Creates the project and hands back its tree node. A failed creation is recorded as a
    // non-fatal expectation with the error text, and the search still runs, so a caller that
    // dereferences the result at once relies on the creation having succeeded.
    TYOMDB_Project* Project(TYOMDB_Database& Node, const QString& ID, const QString& Name)
    {
        QString error;
        EXPECT_TRUE(Node.CreateProject(ID, Name, QStringLiteral("Ann"), QString(), QString(), QString(),
                                       QString(), QString(), QString(), QString(), QString(), error))
            << error.toStdString();
        return Node.SearchProjektKnoten(ID);
    }
    // Wraps ini text in the string object that Start passes on as the command's parameter. Callers
    // may use get() on the temporary directly: it lives to the end of the full expression, so
    // until Start has returned.
    static QuarvoPtr<TYClass_String> Params(const QString& Text)
    {
        auto params = TY_Quarvo::CreateRoot<TYClass_String>();
        params->SetStringValue(Text);
        return params;
    }
    // Joins the two columns of each row with a bar, in list order, so that one comparison checks
    // the text, the descriptor and the sorting together, for example "Well [WELL]|WELL".
    static QStringList TypeTexts(const TMethLocationCreate& F)
    {
        QStringList texts;
        for (int i = 0; i < F.LV_ObjectTypes->Count(); ++i)
            texts << F.LV_ObjectTypes->Item(i)->text(0) + QLatin1Char('|') +
                         F.LV_ObjectTypes->Item(i)->text(1);
        return texts;
    }
    // The general data of a location, as stored.
    QString Value(TYOMDB_Database& Node, const QString& Project, qint32 Location, const QString& Field)
    {
        // A column name cannot be a bound value, so Field goes into the SQL text and must be a
        // plain column name from the test itself, while project and location are bound. The table
        // holds the data of DEMO locations, so this helper does not suit locations of another
        // type.
        return Link(Node).YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT %1 FROM QUARVO_LOC_DEMOLOC WHERE PRJ_ID = :P AND LOCID = :L").arg(Field),
            {{QStringLiteral("P"), Project}, {QStringLiteral("L"), Location}});
    }
};

}  // namespace

TEST_F(LocationForms, TheWindowOnAllObjectsCreatesTheChosenTypeAndSelectsItsNode)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* site = Project(*geo, QStringLiteral("SITE01"), QStringLiteral("Site"));
    TYOMDB_ObjectQuery* all = AllObjects(*site);
    ASSERT_NE(all, nullptr);
    all->GetMethodList();
    EXPECT_TRUE(all->HasMethodInList(CWT_CreateLoc));
    // WELL is the second entry of the sorted list, so finding it preselected shows that the
    // remembered type decides and not the position in the list.
    Types->LastCreatedObjectType = QStringLiteral("WELL");
    MainTest::CodeRecorder codes;
    TMethLocationCreate* window = nullptr;
    // The Runner is called in place of the modal loop. The clicks run synchronously, so the result
    // can be read right after them, and the returned number stands for how the dialog ended: 1 for
    // accepted, 0 for left without creating.
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        window = &f;
        EXPECT_EQ(f.windowTitle(), GetResString(2318));
        EXPECT_EQ(f.GetHelpID(), 143);
        EXPECT_EQ(f.FQueryNode, all);
        // Visibility is asked relative to the window, which leaves out whether the window itself
        // is on screen. Without digitize parameters the programme panel is the one offered and the
        // digitize panel stays hidden.
        EXPECT_TRUE(f.Panel_MesProgram->isVisibleTo(&f));
        EXPECT_FALSE(f.Panel_Digitize->isVisibleTo(&f));
        // Only creatable types, by "name [descriptor]".
        EXPECT_EQ(TypeTexts(f), (QStringList{"Demo location [DEMO]|DEMO", "Well [WELL]|WELL"}));
        EXPECT_EQ(f.SelectedObjectType(), QStringLiteral("WELL")) << "the type created last";
        // Nothing selected: nothing made, the window stays.
        f.LV_ObjectTypes->clearSelection();
        f.BtnOK->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        // -1 is the value while no location has been made. Together with the OK button being
        // enabled again it shows that the refused click left the window ready for another try.
        EXPECT_EQ(f.CreatedLocID, -1);
        EXPECT_TRUE(f.BtnOK->isEnabled());
        f.SelectObjectType(QStringLiteral("DEMO"));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_CreateLoc, all);
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(
        Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'SITE01' AND LOCTYPE = 'DEMO'")),
        1);
    // Numbers start at 1 in an empty project, so the location just made is SITE01 with number 1.
    // Its node must already hang under the query the command was started on.
    TYOMDB_Object* node = all->GetLocationNode(QStringLiteral("SITE01"), 1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetUserClassName(), GetResString(2318));
    EXPECT_TRUE(node->JustCreatedLoc);
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    // The object data editor is asked for, and the tree keeps no focus.
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{8, 0}}));
    // The creation has replaced the WELL set at the start. The value sits at the object type
    // definitions, not in the window, which is how the second window below can offer DEMO.
    EXPECT_EQ(ObjectTypeDefinitionsOf(Db(*geo))->LastCreatedObjectType, QStringLiteral("DEMO"));
    // The next window offers the type made last.
    QString preselected;
    // Returning 0 leaves this window without creating anything. The preselected type is copied out
    // because the form is not used after the Runner, and the empty start value makes the check
    // fail if no window was shown.
    Runner = [&](TQuarvoMethodForm& Form) {
        preselected = dynamic_cast<TMethLocationCreate&>(Form).SelectedObjectType();
        return 0;
    };
    Start(CWT_CreateLoc, all);
    EXPECT_EQ(preselected, QStringLiteral("DEMO"));
}

TEST_F(LocationForms, TheOnlyCreatableTypeIsMadeWithoutAWindow)
{
    // Taking the option from WELL leaves DEMO as the one creatable type, so there is no choice to
    // offer and the command creates at once.
    Types->FindObjectType(QStringLiteral("WELL"))->SetCanCreate(false);
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* site = Project(*geo, QStringLiteral("SITE01"), QStringLiteral("Site"));
    TYOMDB_ObjectQuery* all = AllObjects(*site);
    ASSERT_NE(all, nullptr);
    // On the objects folder as well: its all-objects query takes the node.
    Start(CWT_CreateLoc, site->GetLocationsNode());
    EXPECT_EQ(Shown, 0);
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'SITE01'")), 1);
    EXPECT_NE(all->GetLocationNode(QStringLiteral("SITE01"), 1), nullptr);

    // With digitize parameters naming the project and the type, still one.
    Start(CWT_CreateLoc, geo,
          Params(QStringLiteral(
                     "[Params]\r\nApplyFieldValues=True\r\nPRJID=SITE01\r\nObjectType=DEMO\r\nName=D1"))
              .get());
    EXPECT_EQ(Shown, 0);
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'SITE01'")), 2);
}

TEST_F(LocationForms, AFullProjectRefusesWith2012AndOKComesBack)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* site = Project(*geo, QStringLiteral("FULL01"), QStringLiteral("Full"));
    TYOMDB_ObjectQuery* all = AllObjects(*site);
    ASSERT_NE(all, nullptr);
    // Fills the numbers 1 to 9998 in one statement. The inventory ID takes the last four
    // characters of '000' followed by the number: 7 gives '0007' and 'FULL010007DEM000', 9998
    // gives '0009998' and so '9998'. With these rows in place the next creation is refused.
    Link(*geo).ExecuteSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9998) "
                       "INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) "
                       "SELECT 'FULL01', i, 'DEMO', 'FULL01' || substr('000' || i, -4) || 'DEM000' FROM n"));
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        f.SelectObjectType(QStringLiteral("DEMO"));
        f.BtnOK->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_TRUE(f.BtnOK->isEnabled());
        return 0;
    };
    Start(CWT_CreateLoc, all);
    // The refusal arrives in Errors because a window is open and stays open; a creation without a
    // window throws through Start instead. One click must give exactly one error, and the
    // unchanged count of 9998 shows that no row was added.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(GetResString(2012))) << Errors.first().toStdString();
    EXPECT_TRUE(Errors.first().contains(GetResString(2013)));
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'FULL01'")), 9998);
}

// In a database numbered as a whole the command is offered on the database node itself, without a
// project to start from. The new location is filed under a query named after the current day.
TEST_F(LocationForms, DatabaseWideNumberingFollowsTheLargestInventoryIDUnderTodaysQuery)
{
    TYOMDB_Database* geo = OpenGeo(QStringLiteral("UniqueLocationID=1"));
    ASSERT_TRUE(geo);
    geo->GetMethodList();
    EXPECT_TRUE(geo->HasMethodInList(CWT_CreateLoc));
    EXPECT_FALSE(geo->HasMethodInList(CWT_ProjectCreate)) << "a database numbered as a whole has no projects";
    // The seeded row sets the largest inventory ID: '000001', then '0007', then the type part. The
    // next location must therefore be number 8 in 000001, although no location was ever made there
    // through the command.
    Link(*geo).ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) "
                                         "VALUES ('000001', 7, 'DEMO', '0000010007DEM000')"));
    TMethLocationCreate* window = nullptr;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        EXPECT_TRUE(f.CreateUnique);
        f.SelectObjectType(QStringLiteral("DEMO"));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_CreateLoc, geo);
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = '000001' AND LOCID = 8")), 1);
    // The caption is the only key by which the day's query is found, so the test builds it as the
    // command must: the resource text, a blank and today's date in the short format of the default
    // locale.
    const QString caption =
        GetResString(1597) + QLatin1Char(' ') + QLocale().toString(QuarvoToday(), QLocale::ShortFormat);
    TYOMDB_Objects* objects = geo->GetLocationsNode();
    ASSERT_NE(objects, nullptr);
    auto* today = dynamic_cast<TYOMDB_ObjectQuery*>(
        objects->FindChildClassByUserClassName(TYOMDB_ObjectQuery::QClass, caption, false));
    ASSERT_NE(today, nullptr) << caption.toStdString();
    TYOMDB_Object* node = today->GetLocationNode(QStringLiteral("000001"), 8);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());

    // A second one that day goes into the same query.
    Start(CWT_CreateLoc, geo);
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = '000001' AND LOCID = 9")), 1);
    int queries = 0;
    for (int i = 0; i < objects->Count(); ++i)
        if (objects->AtQuarvo(i)->GetUserClassName() == caption) ++queries;
    EXPECT_EQ(queries, 1);
    EXPECT_NE(today->GetLocationNode(QStringLiteral("000001"), 9), nullptr);
}

TEST_F(LocationForms, DigitizedIntoADatabaseNumberedAsAWholeTheTargetIsNamed)
{
    TYOMDB_Database* geo = OpenGeo(QStringLiteral("UniqueLocationID=1"));
    ASSERT_TRUE(geo);
    Link(*geo).ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID) "
                                         "VALUES ('000001', 9, 'DEMO', '0000010009DEM000')"));
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        EXPECT_FALSE(f.GB_Project->isVisibleTo(&f));
        EXPECT_EQ(f.Lb_Info->text(), GetResString(2361) + QStringLiteral(": Geo"));
        // The type is already given, so the type panel is left out and the window is 170 lower
        // than its base height. There is no project list to add 70 for, as the target is the
        // database, which the info label names instead.
        EXPECT_EQ(f.height(), TMethLocationCreate::kDigitizeFormHeight - DigitizeTypePanelHeight);
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_CreateLoc, geo,
          Params(QStringLiteral("[Params]\r\nApplyFieldValues=1\r\nObjectType=DEMO\r\nName=Here\r\nXCOORD=5"))
              .get());
    // The largest seeded inventory ID has location 9, so the digitized one is number 10. Reading
    // its LONGNAME shows both that the number was continued and that the name from the parameters
    // was stored.
    EXPECT_EQ(Value(*geo, QStringLiteral("000001"), 10, QStringLiteral("LONGNAME")), QStringLiteral("Here"));
}

TEST_F(LocationForms, AProjectClosedToNewObjectsRefusesWith2011)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    Project(*geo, QStringLiteral("RO0001"), QStringLiteral("Closed"));
    // The option is written straight into the table, past the tree node that was loaded when the
    // project was made. Closing the database and expanding its node again lets the tree read the
    // changed row; without that the command could still meet the old state.
    Link(*geo).ExecuteSQL(QStringLiteral("UPDATE QUARVO_LOCPRMGR SET PRJ_OPT = 2 WHERE PRJ_ID = 'RO0001'"));
    geo->Close();
    geo->TreeViewUI_ExpandNode(false);
    // Project and type are both given, so no window opens and the refusal comes out of Start as an
    // exception. The failure line is reached only if nothing was thrown, and the count of 0
    // afterwards shows that no row was left behind.
    try {
        Start(CWT_CreateLoc, geo,
              Params(QStringLiteral("[Params]\r\nApplyFieldValues=1\r\nPRJID=RO0001\r\nObjectType=DEMO"))
                  .get());
        ADD_FAILURE() << "a location was made in a closed project";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(GetResString(2011))) << e.what();
    }
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'RO0001'")), 0);
}

TEST_F(LocationForms, DigitizeParametersCreateOneFilledLocationInTheirOrder)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    Project(*geo, QStringLiteral("ABC123"), QStringLiteral("Abc"));
    // NOTE and SHORTNAME come from the section of field values, while LONGNAME and the coordinates
    // come from the parameters. SHORTNAME is also one of the fixed lines written first, so it is
    // written twice with the same value, and the stored D-1 fits both.
    auto params =
        Params(QStringLiteral("[Params]\r\nApplyFieldValues=True\r\nXCOORD=3500123.25\r\nYCOORD=5800456.5\r\n"
                              "PRJID=ABC123\r\nName=Digitized 1\r\nObjectType=DEMO\r\n"
                              "[FieldValues]\r\nNOTE=from the map\r\nSHORTNAME=D-1\r\n"));
    Start(CWT_CreateLoc, geo, params.get());
    EXPECT_EQ(Shown, 0) << "a single project and a found type need no window";
    ASSERT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'ABC123'")), 1);
    EXPECT_EQ(Value(*geo, QStringLiteral("ABC123"), 1, QStringLiteral("LONGNAME")),
              QStringLiteral("Digitized 1"));
    EXPECT_EQ(Value(*geo, QStringLiteral("ABC123"), 1, QStringLiteral("SHORTNAME")), QStringLiteral("D-1"));
    EXPECT_EQ(Value(*geo, QStringLiteral("ABC123"), 1, QStringLiteral("NOTE")),
              QStringLiteral("from the map"));
    // Coordinates are compared as numbers, since the text the database returns may be formatted
    // differently. Both values end in a quarter or a half, which a double holds exactly.
    EXPECT_DOUBLE_EQ(Value(*geo, QStringLiteral("ABC123"), 1, QStringLiteral("XCOORD")).toDouble(),
                     3500123.25);
    EXPECT_DOUBLE_EQ(Value(*geo, QStringLiteral("ABC123"), 1, QStringLiteral("YCOORD")).toDouble(),
                     5800456.5);

    // ApplyFieldValues=0: the parameters are ignored, the window as without.
    TYOMDB_ObjectQuery* all = AllObjects(*geo->SearchProjektKnoten(QStringLiteral("ABC123")));
    // Starts as true so that the final check fails if the Runner is not called or the window takes
    // the ignored parameters for digitizing.
    bool digitize = true;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        digitize = f.RUZADigitize;
        EXPECT_TRUE(f.Panel_MesProgram->isVisibleTo(&f));
        return 0;
    };
    Start(CWT_CreateLoc, all,
          Params(QStringLiteral("[Params]\r\nApplyFieldValues=0\r\nPRJID=ABC123\r\nObjectType=DEMO")).get());
    EXPECT_EQ(Shown, 1);
    EXPECT_FALSE(digitize);
}

TEST_F(LocationForms, TwoCandidateProjectsShowTheListSeventyHigherWithTheFirstPreselected)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    Project(*geo, QStringLiteral("ABC123"), QStringLiteral("Abc"));
    Project(*geo, QStringLiteral("DEF456"), QStringLiteral("Def"));
    struct Case {
        const char* Params;
        int Height;
        bool ProjectList;
        bool TypePanel;
    };
    // Expected heights are derived from the base: a project list adds 70, a missing type panel
    // takes 170 away, so both together give the base minus 100. The third case has one project and
    // a type that does not exist, which counts as no type given: the type panel shows and the base
    // height stays.
    const int base = TMethLocationCreate::kDigitizeFormHeight;
    const Case cases[] = {
        {"PRJID=ABC123,DEF456", base + DigitizeProjectListHeight, true, true},
        {"PRJID=ABC123,DEF456\r\nObjectType=DEMO", base - DigitizeTypePanelHeight + DigitizeProjectListHeight,
         true, false},
        {"PRJID=ABC123\r\nObjectType=NOTYPE", base, false, true},
    };
    for (const Case& c : cases) {
        // Captures the case by reference. That holds because the Runner is called within Start in
        // the same turn of the loop, and it is replaced in the next one.
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethLocationCreate&>(Form);
            EXPECT_TRUE(f.Panel_Digitize->isVisibleTo(&f));
            EXPECT_FALSE(f.Panel_MesProgram->isVisibleTo(&f));
            EXPECT_EQ(f.height(), c.Height) << c.Params;
            EXPECT_EQ(f.GB_Project->isVisibleTo(&f), c.ProjectList) << c.Params;
            EXPECT_EQ(f.Panel_Types->isVisibleTo(&f), c.TypePanel) << c.Params;
            EXPECT_TRUE(f.Edit_X->isReadOnly());
            EXPECT_TRUE(f.Edit_Y->isReadOnly());
            // With several candidates the first one named is preselected and the label is checked
            // by its prefix alone. With a single project no list is shown, so the label must carry
            // that project's name.
            if (c.ProjectList) {
                EXPECT_EQ(f.SelectedProject(), QStringLiteral("ABC123"));
                EXPECT_TRUE(f.Lb_Info->text().startsWith(GetResString(3345) + QStringLiteral(": ")));
            } else {
                EXPECT_EQ(f.Lb_Info->text(), GetResString(3345) + QStringLiteral(": Abc"));
            }
            return 0;
        };
        Start(CWT_CreateLoc, geo,
              Params(QStringLiteral("[Params]\r\nApplyFieldValues=1\r\nName=N\r\n") + QLatin1String(c.Params))
                  .get());
    }

    // The location goes to the project chosen in the list.
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        // Undoes the preselection to reach the state without a project. A type is selected, so the
        // refusal can be due to the project alone, and the window must stay open for the second
        // click on OK.
        f.LV_Projects->clearSelection();
        f.SelectObjectType(QStringLiteral("DEMO"));
        f.BtnOK->click();
        EXPECT_NE(f.result(), QDialog::Accepted) << "no project chosen";
        EXPECT_TRUE(ShownWith(GetResString(3378)));
        // The row is both selected and made current, as a user's click would do. Choosing the
        // second candidate, not the preselected one, shows that the list decides where the
        // location goes.
        f.LV_Projects->FindItemByDesc(QStringLiteral("DEF456"))->setSelected(true);
        f.LV_Projects->setCurrentItem(f.LV_Projects->FindItemByDesc(QStringLiteral("DEF456")));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_CreateLoc, geo,
          Params(QStringLiteral("[Params]\r\nApplyFieldValues=1\r\nName=N\r\nPRJID=ABC123,DEF456")).get());
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'DEF456'")), 1);
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'ABC123'")), 0);
}

TEST_F(LocationForms, ALocationWhoseDigitizedValuesFailIsTakenBackAndTheErrorShows)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    Project(*geo, QStringLiteral("ABC123"), QStringLiteral("Abc"));
    // The tables exist once a first location was made.
    Start(CWT_CreateLoc, geo,
          Params(QStringLiteral("[Params]\r\nApplyFieldValues=1\r\nPRJID=ABC123\r\nObjectType=DEMO")).get());
    ASSERT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'ABC123'")), 1);
    // The trigger stops updates of the table but lets inserts pass. So the new location's row can
    // be made and the failure comes when the digitized values are written into it, which is the
    // moment when the row has to be taken back.
    Link(*geo).ExecuteSQL(QStringLiteral("CREATE TRIGGER NO_FILL BEFORE UPDATE ON QUARVO_LOC_DEMOLOC "
                                         "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"));
    // Made without a window: the error reaches the program's error dialog
    // through the start of the method.
    try {
        Start(CWT_CreateLoc, geo,
              Params(QStringLiteral(
                         "[Params]\r\nApplyFieldValues=1\r\nPRJID=ABC123\r\nObjectType=DEMO\r\nName=X"))
                  .get());
        ADD_FAILURE() << "the failed values were not reported";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("refused by the test"))) << e.what();
    }
    // The one row left is the location made before the trigger existed. Both the register and the
    // general data table are counted, since a location has a row in each and taking back one alone
    // would leave a half of it.
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'ABC123'")), 1)
        << "no half-filled location stays";
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_DEMOLOC"), QStringLiteral("PRJ_ID = 'ABC123'")), 1);
}

TEST_F(LocationForms, AMissingLinkOrTemplateDialogIsSaidAndNothingIsMade)
{
    // "LNK" needs a link to another object; "Y1GRACTN" a template.
    auto* link = Types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    link->Description()->SetTab_Desc(QStringLiteral("LNKTAB"));
    link->Description()->SetTab_Type(12);
    TYClass_ObjectType* linked = AddType(QStringLiteral("LNK"), QStringLiteral("Linked"), true);
    linked->SetItemOption(3, otob_NeedsLink, true);
    linked->CoreTableNames()->AddString(QStringLiteral("LNKTAB"));
    AddType(QStringLiteral("Y1GRACTN"), QStringLiteral("Analysis"), true);
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_ObjectQuery* all = AllObjects(*Project(*geo, QStringLiteral("SITE01"), QStringLiteral("Site")));
    for (const char* type : {"LNK", "Y1GRACTN"}) {
        // Cleared in each turn so that the count of one belongs to the type being tried and not to
        // the one before.
        Dialogs.Shown.clear();
        bool open = false;
        Runner = [&](TQuarvoMethodForm& Form) {
            auto& f = dynamic_cast<TMethLocationCreate&>(Form);
            f.SelectObjectType(QString::fromLatin1(type));
            f.BtnOK->click();
            open = f.result() != QDialog::Accepted;
            return 0;
        };
        Start(CWT_CreateLoc, all);
        EXPECT_TRUE(open) << type;
        ASSERT_EQ(Dialogs.Shown.size(), 1) << type;
        // A recorded dialog is one text of caption, dialog type and message, separated by bars.
        // The comparison thus also checks that it is shown as information and not as an error.
        EXPECT_EQ(Dialogs.Shown.first(),
                  GetResString(2318) + QStringLiteral("|%1|").arg(int(mtInformation)) + GetResString(20933));
    }
    // A cancelled template dialog makes nothing either, and says nothing.
    Dialogs.Shown.clear();
    QString asked;
    // Stands in for the template dialog: returning false means the user cancelled, and the
    // recorded text proves that it was asked with the project and the type. With the dialog
    // present the message from the loop above must not appear any more.
    QuarvoUIBridge().UIOnSelectMorvelTemplate = [&](TY_Quarvo*, const QString& Project, const QString& Type) {
        asked = Project + QLatin1Char(' ') + Type;
        return false;
    };
    bool open = false;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        f.SelectObjectType(QStringLiteral("Y1GRACTN"));
        f.BtnOK->click();
        open = f.result() != QDialog::Accepted;
        return 0;
    };
    Start(CWT_CreateLoc, all);
    EXPECT_TRUE(open);
    EXPECT_EQ(asked, QStringLiteral("SITE01 Y1GRACTN"));
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    // Counts locations without a condition on project or type, so it covers the three refused
    // tries together.
    EXPECT_EQ(Rows(*geo, QStringLiteral("LOC_LOCREG")), 0);
}

TEST_F(LocationForms, TheProgrammePanelFollowsTheSelectedType)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_ObjectQuery* all = AllObjects(*Project(*geo, QStringLiteral("SITE01"), QStringLiteral("Site")));
    struct Case {
        const char* What;
        TMesProgramFacts Facts;
        QString Text;
        bool Enabled;
    };
    // Builds the facts of one case. The root data types are fixed at 5 so that the text for 3
    // automatic types can be checked for both numbers, 3 and 5.
    const auto facts = [](bool Selected, bool CanCreate, int N) {
        TMesProgramFacts f;
        f.TypeSelected = Selected;
        f.CanCreateMesProgramms = CanCreate;
        f.AutoCreateDataTypes = N;
        f.RootDataTypes = 5;
        return f;
    };
    // The cases follow the order in which the panel decides: without a selected type it is empty
    // even if 3 are defined, a type without permission comes next even if 3 are defined, and only
    // a permitted type with at least one automatic data type enables the box.
    const Case cases[] = {
        {"no type", facts(false, true, 3), QString(), false},
        {"no programmes for the type", facts(true, false, 3), GetResString(2691), false},
        {"none defined", facts(true, true, 0), GetResString(2689), false},
        {"some defined", facts(true, true, 3), QuarvoFormat(GetResString(2692), {3, 5}), true},
    };
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        for (const Case& c : cases) {
            // Going back to DEMO makes the next step a real change of selection in each case,
            // either to WELL or to none. Without it a repeated selection of WELL could pass
            // without the panel being worked out again.
            f.SelectObjectType(QStringLiteral("DEMO"));
            // The box starts ticked and enabled: the change clears it first.
            f.CB_MesProgram->setEnabled(true);
            f.CB_MesProgram->setChecked(true);
            // Replaces the window's source of facts after DEMO was selected, so the next change of
            // selection is the first to use it. The reference to the case stays valid because the
            // table of cases outlives the window's run.
            f.MesProgramFacts = [&c](TYClass_Database*, const QString&) { return c.Facts; };
            if (c.Facts.TypeSelected)
                f.SelectObjectType(QStringLiteral("WELL"));
            else
                f.LV_ObjectTypes->clearSelection();
            EXPECT_EQ(f.Lb_MesProgramInfo->text(), c.Text) << c.What;
            EXPECT_EQ(f.CB_MesProgram->isEnabled(), c.Enabled) << c.What;
            EXPECT_EQ(f.CB_MesProgram->isChecked(), c.Enabled) << c.What;
        }
        return 0;
    };
    Start(CWT_CreateLoc, all);
    EXPECT_EQ(Shown, 1);

    // The facts of the installation: WELL may not create programmes.
    EXPECT_FALSE(MesProgramFactsOf(&Db(*geo), QStringLiteral("WELL")).CanCreateMesProgramms);
    Types->FindObjectType(QStringLiteral("WELL"))->SetCanCreateMesProgramms(true);
    const TMesProgramFacts well = MesProgramFactsOf(&Db(*geo), QStringLiteral("WELL"));
    EXPECT_TRUE(well.TypeSelected && well.CanCreateMesProgramms);
    // No location was made here, so the database does not know WELL yet, although the system's
    // definitions do. Permission comes from the definitions and installation from the database,
    // and the two facts must not be mixed up.
    EXPECT_FALSE(well.InstalledInDatabase);
    EXPECT_FALSE(MesProgramFactsOf(&Db(*geo), QString()).TypeSelected);
}

TEST_F(LocationForms, AQueryBoundToATypeCreatesItsTypeWithoutAWindow)
{
    TYOMDB_Database* geo = OpenGeo();
    ASSERT_TRUE(geo);
    TYOMDB_Project* site = Project(*geo, QStringLiteral("SITE01"), QStringLiteral("Site"));
    TYOMDB_ObjectQuery* all = AllObjects(*site);
    // A first WELL gives the database the type and the project its query.
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        f.SelectObjectType(QStringLiteral("WELL"));
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_CreateLoc, all);
    // The query for WELL exists under the project only because the first WELL was just made. It is
    // bound to that type, which is why the command started on it has nothing left to ask.
    TYOMDB_ObjectQuery* wells = site->GetLocationsNode()->GetDescLocQuery(QStringLiteral("WELL"));
    ASSERT_NE(wells, nullptr) << "the project's objects were told of the new type";
    wells->GetMethodList();
    EXPECT_TRUE(wells->HasMethodInList(CWT_CreateLocFunc));
    // The window for the first WELL has been counted, so the counter goes back to 0 before the
    // check that the second start shows none. Two rows are then expected: one made by the window
    // and one without it.
    Shown = 0;
    Start(CWT_CreateLocFunc, wells);
    EXPECT_EQ(Shown, 0);
    EXPECT_EQ(
        Rows(*geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = 'SITE01' AND LOCTYPE = 'WELL'")),
        2);
    EXPECT_NE(wells->GetLocationNode(QStringLiteral("SITE01"), 2), nullptr);
}

// ---- Information requests ----------------------------------------------------------------------

class InformationRequests : public LocationForms {
protected:
    // The order matters. The base fixture comes first because it provides Types, the structure and
    // the type are defined next, and the type is then registered in the opened database: the
    // numbers are computed only if the database's own object types have the structure.
    void SetUp() override
    {
        LocationForms::SetUp();
        // The customer's structure of the requests' numbers.
        auto* s = Types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(InformationRequestStructure);
        s->Description()->SetTab_Type(2);
        AddType(InformationRequestObjectType, QStringLiteral("Information request"), true)
            ->CoreTableNames()
            ->AddString(InformationRequestStructure);
        Geo = OpenGeo();
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // Geo without checking it.
        ASSERT_TRUE(Geo);
        Db(*Geo).OBJECTTYPE_Register(InformationRequestObjectType);
        Link(*Geo).ExecuteSQL(QStringLiteral(
            "CREATE TABLE QUARVO_LOC_OVRAUSST (PRJ_ID VARCHAR(6), LOCID INTEGER, JAHR INTEGER, "
            "LFD_NR INTEGER, TK4 VARCHAR(10), TK4_LFD INTEGER)"));
        // The rows fix the next numbers. By year, 2024 has reached 2 and gives 3, and 2023 has
        // reached 9 and gives 10. By map sheet, 5607 has reached 11 across both years and gives
        // 12, whichever year is asked for.
        for (const auto& [year, n, sheet, m] :
             {std::tuple{2024, 1, "5607", 11}, std::tuple{2024, 2, "5608", 40},
              std::tuple{2023, 9, "5607", 3}})
            Link(*Geo).ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOC_OVRAUSST (JAHR, LFD_NR, TK4, TK4_LFD) "
                               "VALUES (:Y, :N, :T, :M)"),
                {{QStringLiteral("Y"), year},
                 {QStringLiteral("N"), n},
                 {QStringLiteral("T"), QString::fromLatin1(sheet)},
                 {QStringLiteral("M"), m}});
    }
    TYOMDB_Database* Geo = nullptr;
};

TEST_F(InformationRequests, TheIdentifierTakesTheNextNumbersOfTheYearAndTheMapSheet)
{
    struct Case {
        const char* Project;
        int Year;
        const char* Identifier;
        const char* Typ;
    };
    // For MB5607 in 2024 the year gives 3 and sheet 5607 gives 12, so the result is
    // 5607-9-0012-2024-0003. ALLAUS takes the same 3, as the year's numbers are shared by the
    // projects, and has no sheet part. MB9999 in 2030 finds no rows for either and starts both at
    // 1.
    const Case cases[] = {
        {"MB5607", 2024, "5607-9-0012-2024-0003", "B"},
        {"ALLAUS", 2024, "A-2024-0003", "A"},
        {"MB5607", 2023, "5607-9-0012-2023-0010", "B"},
        {"MB9999", 2030, "9999-9-0001-2030-0001", "B"},
        // A quote in the project travels as a bound value.
        {"MB'607", 2024, "'607-9-0001-2024-0003", "B"},
    };
    for (const Case& c : cases) {
        TDigitizeData data;
        EXPECT_EQ(ComputeInformationRequest(Db(*Geo), QString::fromLatin1(c.Project), c.Year, data),
                  QString::fromLatin1(c.Identifier))
            << c.Project << c.Year;
        EXPECT_EQ(data.Typ, QString::fromLatin1(c.Typ));
        EXPECT_EQ(data.FieldValue(QStringLiteral("PRJ_ID")), QString::fromLatin1(c.Project));
        EXPECT_EQ(data.FieldValue(QStringLiteral("SHORTNAME")), QString::fromLatin1(c.Identifier));
        EXPECT_EQ(data.FieldValue(QStringLiteral("JAHR")), QString::number(c.Year));
    }
    TDigitizeData data;
    ComputeInformationRequest(Db(*Geo), QStringLiteral("MB5607"), 2024, data);
    EXPECT_EQ(data.FieldValue(QStringLiteral("LFD_NR")), QStringLiteral("3"));
    EXPECT_EQ(data.FieldValue(QStringLiteral("TK4")), QStringLiteral("5607"));
    EXPECT_EQ(data.FieldValue(QStringLiteral("TK4_LFD")), QStringLiteral("12"));
    // Computed twice, each value stays one line.
    ComputeInformationRequest(Db(*Geo), QStringLiteral("MB5607"), 2024, data);
    // The filter matches parts of a line, and the text with "_NR=" does not occur in the line for
    // TK4_LFD. One hit therefore means that the second computation replaced the value and did not
    // append another line.
    EXPECT_EQ(data.FieldValues.filter(QStringLiteral("LFD_NR=")).size(), 1);
    EXPECT_EQ(InformationRequestInvid(QStringLiteral("MB5607"), 7), QStringLiteral("MB56070007ASK000"));
}

TEST_F(InformationRequests, TheRequestModeShowsTheYearsAndMakesTheRequestInItsProject)
{
    Project(*Geo, QStringLiteral("MB5607"), QStringLiteral("Sheet 5607"));
    Project(*Geo, QStringLiteral("ALLAUS"), QStringLiteral("All"));
    const int year = QDate::currentDate().year();
    int ready = 0;
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethLocationCreate&>(Form);
        // A callback cannot travel in ini text, so it is attached to the data the open window
        // works on, before OK is clicked.
        f.DigitizeData->OnDigitizeReady = [&](TQuarvoMethodForm& Sender) {
            EXPECT_EQ(&Sender, &f);
            ++ready;
        };
        EXPECT_TRUE(f.CB_Year->isVisibleTo(&f));
        EXPECT_EQ(f.CB_Year->itemText(0), QStringLiteral("1990"));
        EXPECT_EQ(f.CB_Year->itemText(f.CB_Year->count() - 1), QString::number(year + 1));
        EXPECT_EQ(f.CB_Year->currentText(), QString::number(year));
        EXPECT_TRUE(f.Edit_Name->isReadOnly());
        EXPECT_TRUE(f.GB_Project->isVisibleTo(&f)) << "the request mode always offers the list";
        EXPECT_EQ(f.SelectedProject(), QStringLiteral("MB5607"));
        // In a year without seeded rows the year's number starts at 1, while the sheet's number
        // goes on at 12 because it does not depend on the year. Choosing 2024 must then recompute
        // the name at once, giving 0003 for the year and the same 0012.
        EXPECT_EQ(f.Edit_Name->text(), QStringLiteral("5607-9-0012-%1-0001").arg(year));
        f.CB_Year->setCurrentIndex(f.CB_Year->findText(QStringLiteral("2024")));
        EXPECT_EQ(f.Edit_Name->text(), QStringLiteral("5607-9-0012-2024-0003"));
        // The text that asks for the request mode is not itself a creatable type, so the real
        // object type is selected in the list before OK.
        f.SelectObjectType(InformationRequestObjectType);
        f.BtnOK->click();
        return f.result() == QDialog::Accepted ? 1 : 0;
    };
    Start(CWT_CreateLoc, Geo,
          Params(QStringLiteral("[Params]\r\nApplyFieldValues=1\r\nPRJID=MB5607\r\nObjectType=") +
                 DigitizeInformationRequestMode)
              .get());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG"),
                   QStringLiteral("PRJ_ID = 'MB5607' AND LOCTYPE = 'OVRAUSKT'")),
              1);
}

// ---- The plain parts ---------------------------------------------------------------------------

TEST(LocationRules, DigitizeTextsApplyOnlyWhenTheyAskForIt)
{
    struct Case {
        const char* Text;
        bool Applies;
        double X;
        const char* Project;
    };
    // Covers the limits of the reading: "True", "true" and "1" apply but "yes" does not, section
    // and key names may be in lower case, and a coordinate that is no number reads 0 without
    // stopping the rest. The values expected for texts that do not apply are the defaults, which
    // shows that the data stays untouched.
    const Case cases[] = {
        {"[Params]\nApplyFieldValues=True\nXCOORD=12.5\nPRJID=ABC123", true, 12.5, "ABC123"},
        {"[Params]\nApplyFieldValues=true\nXCOORD=east\nPRJID=ABC123", true, 0, "ABC123"},
        {"[params]\napplyfieldvalues=1\nxcoord=-3", true, -3, ""},
        {"[Params]\nApplyFieldValues=0\nPRJID=ABC123", false, 0, ""},
        {"[Params]\nApplyFieldValues=yes\nPRJID=ABC123", false, 0, ""},
        {"[Params]\nPRJID=ABC123", false, 0, ""},
        {"no ini at all ApplyFieldValues=1", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        TDigitizeData data;
        EXPECT_EQ(ReadDigitizeParams(QString::fromLatin1(c.Text), data), c.Applies) << c.Text;
        EXPECT_DOUBLE_EQ(data.DigXM, c.X) << c.Text;
        EXPECT_EQ(data.DigPRJID, QString::fromLatin1(c.Project)) << c.Text;
    }
    TDigitizeData data;
    ASSERT_TRUE(ReadDigitizeParams(
        QStringLiteral(
            "[Params]\nApplyFieldValues=1\nName=N1\nObjectType=DEMO\n[FieldValues]\nA=1\nZCOORDB=4"),
        data));
    EXPECT_EQ(data.DigName, QStringLiteral("N1"));
    EXPECT_EQ(data.ObjectTypeDescriptor, QStringLiteral("DEMO"));
    EXPECT_EQ(data.FieldValues, (QStringList{"A=1", "ZCOORDB=4"}));
    // Six fixed lines and two field values give eight. ZCOORDB stands twice, once in its fixed
    // place and once among the field values, while SHORTNAME and ZCOORDE are absent there and come
    // out empty. The whole number 2 is written without decimals.
    EXPECT_EQ(DigitizedValues(QStringLiteral("N1"), 1.5, 2, data.FieldValues),
              (QStringList{"LONGNAME=N1", "XCOORD=1.5", "YCOORD=2", "SHORTNAME=", "ZCOORDB=4",
                           "ZCOORDE=", "A=1", "ZCOORDB=4"}));
}

TEST(LocationRules, CandidatesYearsAndIdentifiers)
{
    EXPECT_EQ(DigitizeProjectCandidate(QStringLiteral("ABC123")), QStringLiteral("ABC123"));
    EXPECT_EQ(DigitizeProjectCandidate(QStringLiteral("ABC123,DEF456")), QStringLiteral("ABC123"));
    EXPECT_EQ(DigitizeProjectCandidate(QStringLiteral("ABC")), QString());
    const QList<int> years = InformationRequestYears(2031);
    EXPECT_EQ(years.first(), 1990);
    EXPECT_EQ(years.last(), 2032) << "the year after the current one, not 2020";
    // The same variable serves both calls, so the second one must overwrite B with A. For ALLAUS
    // the sheet number 12 is passed in as well but does not appear in the identifier.
    QString typ;
    EXPECT_EQ(InformationRequestIdentifier(QStringLiteral("MB5607"), 2024, 3, 12, typ),
              QStringLiteral("5607-9-0012-2024-0003"));
    EXPECT_EQ(typ, QStringLiteral("B"));
    EXPECT_EQ(InformationRequestIdentifier(QStringLiteral("ALLAUS"), 2024, 3, 12, typ),
              QStringLiteral("A-2024-0003"));
    EXPECT_EQ(typ, QStringLiteral("A"));
}
