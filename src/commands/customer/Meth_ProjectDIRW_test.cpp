// The DIRW project windows on "Geo" with the customer's tables: a project
// created from the window, its object list built from the tree's nodes and
// written as assignments, and the project deleted with its node.
#include "commands/customer/Meth_ProjectDIRW.h"
#include "commands/customer/Meth_ProjectDIRWRules.h"
#include "commands/customer/Meth_VEKT_Dictionary.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace ProjectTest;

// Puts the customer's tables, some filled with a few rows, behind the connection of Geo, so that
// the create, build and delete windows run against real SQL. Their handlers are called directly,
// without click events.
class DIRWWindows : public LocationCommands {
protected:
    void PrepareGeo() override
    {
        // Gives the DEMOLOC structure the AUF_ID field that Borehole fills with the order number.
        Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
            ->FieldDefs()
            ->AddField(QStringLiteral("AUF_ID"), QStringLiteral("C"), 20, 0, 0, 0, QStringLiteral("AUF_ID"));
    }
    void SetUp() override
    {
        // The base comes first, because the next lines need Geo and its connection.
        LocationCommands::SetUp();
        TYDOBASDatabase& link = Link(*Geo);
        for (auto fields : {DIRW_ProjectFields, DIRW_AssignmentFields}) {
            auto defs = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            fields(*defs);
            link.CheckTableInDB(fields == DIRW_ProjectFields ? QStringLiteral("PROJEKTE")
                                                             : QStringLiteral("PROJ_AUF"),
                                tddl_CheckOrCreate, defs.get());
        }
        link.ExecuteSQL(QStringLiteral("CREATE TABLE INSTITUTIONEN (INST VARCHAR(4), TEXT VARCHAR(80))"));
        // The window takes the long text and writes the short code: "Landesamt" is stored as
        // "LBEG".
        link.ExecuteSQL(QStringLiteral(
            "INSERT INTO INSTITUTIONEN VALUES ('LBEG', 'Landesamt'), ('BGR', 'Bundesanstalt')"));
        link.ExecuteSQL(QStringLiteral(
            "CREATE TABLE QUARVO_PROFILPARAM_SHORT (PARAM_ID INTEGER, PARAM_TEXT VARCHAR(80))"));
        link.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_PROFILPARAM_SHORT VALUES (3, 'Tiefe')"));
        // A plain table here: a test inserts the rows itself that the build window shows as
        // already assigned.
        link.ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_DIRW_PRJLOC (PNR INTEGER, PRJ_ID VARCHAR(6), LOCID INTEGER, "
                           "LONGNAME VARCHAR(40), AUF_ID_NR INTEGER)"));
    }
    // Makes a location and sets its order number in a second step on the loaded object; an empty
    // Order gives an object without one.
    qint32 Borehole(const QString& Name, const QString& Order)
    {
        const qint32 id = NewLocation(Name);
        QuarvoPtr<TYClass_QuarvoObject> object = Load(id);
        object->GENDATA_SetFieldContent(QStringLiteral("AUF_ID"), Order, false, true);
        Save(*object);
        return id;
    }
    // Finds the tree node of a location among the children of the all-objects query; null when the
    // query or the node is missing, so the caller asserts on it.
    TYOMDB_Object* ObjectNode(qint32 ID)
    {
        TYOMDB_ObjectQuery* all = AllObjects(*Project);
        if (!all) return nullptr;
        // Expanded first, because the search below sees only children that are already in the
        // tree.
        all->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < all->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMDB_Object*>(all->AtQuarvo(i)))
                if (const TYClass_YQResultObject* r = node->GetQueryResultObject();
                    r && r->LocationID() == ID)
                    return node;
        return nullptr;
    }
    QString Assigned(qint32 Project)
    {
        QStringList values;
        Link(*Geo).ReadFieldValues(
            QStringLiteral("SELECT AUF_ID_NR FROM PROJ_AUF WHERE PROJ_PNR = :P ORDER BY AUF_ID_NR"),
            {{QStringLiteral("P"), Project}}, values);
        return values.join(QLatin1Char(','));
    }
    std::unique_ptr<TMethProjectCreateDIRW> CreateWindow()
    {
        auto form = std::make_unique<TMethProjectCreateDIRW>();
        form->SetYOMClass(Geo);
        form->Initialize();
        // EXPECT instead of ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(form->PrepareNode());
        form->FormActivate();
        return form;
    }
};

TEST_F(DIRWWindows, TheCreateWindowRefusesWhatItCannotWriteAndNumbersTheFirstProject10000)
{
    // One name made of blanks only and one institution that is not in the table: each must end in
    // exactly one message.
    struct TCase {
        const char* Name;
        const char* Institution;
        const char* Message;
    } refused[] = {
        {"  ", "", "Fehler|1|Die Projektbezeichnung muss eingegeben werden!"},
        {"Deich", "Landesamt Nord",
         "Input control|0|Entry could not be found in the pre-defined list. Please choose "
         "an entry from the list."},
    };
    for (const TCase& c : refused) {
        auto form = CreateWindow();
        form->EDF_PBEZ->setText(QString::fromUtf8(c.Name));
        form->EDF_Inst->setText(QString::fromUtf8(c.Institution));
        // Cleared so that only messages of the click are compared, not those of opening the
        // window.
        Dialogs.Shown.clear();
        form->ButtonOKClick();
        EXPECT_EQ(Dialogs.Shown, QStringList{QString::fromUtf8(c.Message)});
        EXPECT_EQ(form->CreatedNumber, 0);
    }
    // The refused attempts left no row, which is also why the next project gets 10000.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("PROJEKTE")), 0);

    auto form = CreateWindow();
    // Only the owner of the system queries sets profile parameters.
    EXPECT_FALSE(form->EDF_PP[0]->isEnabled());
    EXPECT_FALSE(form->EDF_VAR->text().isEmpty());
    // The trailing blanks must not reach the table: PBEZ is read back as "Deich Nord".
    form->EDF_PBEZ->setText(QStringLiteral("Deich Nord  "));
    form->EDF_Inst->setText(QStringLiteral("Landesamt"));
    form->ButtonOKClick();
    EXPECT_EQ(form->CreatedNumber, 10000);
    // ASSERT, because the next line goes through PrjNode.
    ASSERT_TRUE(form->PrjNode);
    EXPECT_EQ(form->PrjNode->QPrjDefItem->Obj_Desc(), QStringLiteral("10000"));
    EXPECT_EQ(Link(*Geo).YDO_FDC_ExecuteScalar(QStringLiteral("SELECT PBEZ || '/' || INST_IP FROM PROJEKTE")),
              QStringLiteral("Deich Nord/LBEG"));
}

TEST_F(DIRWWindows, TheObjectListIsBuiltFromTheTreeAndWrittenAsAssignments)
{
    const qint32 assigned = Borehole(QStringLiteral("B 1"), QStringLiteral("77"));
    const qint32 dropped = Borehole(QStringLiteral("B 2"), QStringLiteral("78"));
    const qint32 without = Borehole(QStringLiteral("B 3"), QString());
    // Ties B 1 to project 10000 under order number 77, so the list opens with one entry.
    Link(*Geo).ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_DIRW_PRJLOC VALUES (10000, :P, :L, 'B 1', 77)"),
                          {{QStringLiteral("P"), PrjID}, {QStringLiteral("L"), assigned}});
    TYOMDB_ObjectQuery* project = Geo->AddDIRWProject(10000, 0, QStringLiteral("Deich"));
    TMethProjectBuildDIRW form;
    form.SetYOMClass(project);
    form.Initialize();
    ASSERT_TRUE(form.PrepareNode());
    ASSERT_EQ(form.ObjectListView->topLevelItemCount(), 1);
    // ExtendedInfo carries the order number of the entry as text.
    EXPECT_EQ(form.WorkQuery->ObjectAt(0)->ExtendedInfo, QStringLiteral("77"));

    // The same object twice, and one without order number, add nothing.
    for (qint32 id : {dropped, dropped, without, assigned}) {
        TYOMDB_Object* node = ObjectNode(id);
        ASSERT_TRUE(node) << id;
        // Even the object without order number is accepted as a node; AddTreeNode is what passes
        // over it, without adding an entry.
        EXPECT_TRUE(form.CanAcceptNode(node));
        form.AddTreeNode(node);
    }
    // One entry from the start plus 78 makes two; the second 78, the empty number and 77 add
    // nothing.
    EXPECT_EQ(form.ObjectListView->topLevelItemCount(), 2);
    form.BtnAssignClick();
    EXPECT_EQ(Assigned(10000), QStringLiteral("77,78"));

    // Applying an empty list removes every assignment.
    form.ObjectListView->selectAll();
    // Stands ready to answer the delete button's question with yes.
    ScriptedDialogs yes;
    yes.Answers = {mrYes};
    form.SB_DeleteClick();
    EXPECT_EQ(form.ObjectListView->topLevelItemCount(), 0);
    form.BtnAssignClick();
    EXPECT_EQ(Assigned(10000), QString());
}

TEST_F(DIRWWindows, DeletingRemovesTheRowsAndTheNode)
{
    TDIRWProject p;
    p.PBEZ = QStringLiteral("Weg");
    // The rules functions write to the database only, so the tree node has to be added by hand
    // below.
    const qint32 number = DIRW_InsertProject(Link(*Geo), p);
    DIRW_WriteAssignments(Link(*Geo), number, {QStringLiteral("5")});
    TYOMDB_ObjectQuery* node = Geo->AddDIRWProject(number, 0, QStringLiteral("Weg"));
    // Counted with the node already in the tree, so its removal shows as one less.
    const int children = Geo->Count();
    TMethProjectDeleteDIRW form;
    form.SetYOMClass(node);
    form.Initialize();
    ASSERT_TRUE(form.PrepareNode());
    EXPECT_EQ(form.PrjName->text(), QStringLiteral("Weg"));
    form.BtnDeleteClick();
    EXPECT_EQ(Rows(*Geo, QStringLiteral("PROJEKTE")), 0);
    EXPECT_EQ(Assigned(number), QString());
    // The node itself is not touched after the delete; the count of Geo's children tells that it
    // is gone.
    EXPECT_EQ(Geo->Count(), children - 1);
}

TEST_F(DIRWWindows, TheTreeOffersTheCommandsWhereTheyApply)
{
    // A project numbered below 10000 offers neither building nor deleting.
    EXPECT_EQ(Geo->AddDIRWProject(42, 0, QStringLiteral("Alt"))->QPrjDefItem->Obj_Opt(), 1);
    // Obj_Opt is 1 for 42 and 0 for 10001, on either side of the first project number 10000.
    EXPECT_EQ(Geo->AddDIRWProject(10001, 0, QStringLiteral("Neu"))->QPrjDefItem->Obj_Opt(), 0);
}

// The screenshot run under Xvfb.
class CustomerTablesScreenshotsDIRW : public DIRWWindows {
protected:
    void SetUp() override
    {
        // Skipped before the base SetUp, so an ordinary run does not build the tables for nothing.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        DIRWWindows::SetUp();
    }
};

TEST_F(CustomerTablesScreenshotsDIRW, DIRWProjectBuild)
{
    const qint32 a = Borehole(QStringLiteral("B 101 Deichkrone"), QStringLiteral("501"));
    Borehole(QStringLiteral("B 102 Deichfuss"), QStringLiteral("502"));
    Link(*Geo).ExecuteSQL(
        QStringLiteral("INSERT INTO QUARVO_DIRW_PRJLOC VALUES (10000, :P, :L, 'B 101', 501)"),
        {{QStringLiteral("P"), PrjID}, {QStringLiteral("L"), a}});
    TYOMDB_ObjectQuery* project = Geo->AddDIRWProject(10000, 0, QStringLiteral("Deich Nord"));
    TMethProjectBuildDIRW form;
    form.SetYOMClass(project);
    form.Initialize();
    ASSERT_TRUE(form.PrepareNode());
    // The whole query node is handed over instead of a single object, so B 102 can join B 101,
    // which is already listed.
    form.AddTreeNode(AllObjects(*Project));
    WidgetTest::SaveScreenshot(&form, QStringLiteral("dirw-project-build"));
}

TEST_F(CustomerTablesScreenshotsDIRW, VEKTDictionaryCompare)
{
    Link(*Geo).ExecuteSQL(QStringLiteral("CREATE TABLE VEKTLISTEN (MDEFID INTEGER, BID VARCHAR(9))"));
    TVEKTDictDlg form;
    form.Initialize();
    form.SetYOMClass(Geo);
    for (const char* name : {"Geo", "Archiv"}) {
        auto* item = new QTreeWidgetItem(form.DBListView);
        item->setText(0, QString::fromLatin1(name));
    }
    form.TabList->addItems(
        {QStringLiteral("PROJEKTE"), QStringLiteral("VEKTLISTEN"), QStringLiteral("WBMASTER")});
    // Row 1 is VEKTLISTEN, whether the list keeps the order given or sorts by name.
    form.TabList->setCurrentRow(1);
    form.TabListClick();
    WidgetTest::SaveScreenshot(&form, QStringLiteral("vekt-dictionary-compare"));
}

}  // namespace
