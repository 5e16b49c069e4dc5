// The pictures of the query editors for a person to look at, written into
// <build>/screenshots under Xvfb (and skipped elsewhere): the builder's third
// step, the parameter dialog with its kinds of rows, a query in the property
// dialog, the destination-field editor and the data checks (NEN chosen, and
// a single condition of the layer queries), and the object-group editor.
#include "data/tables/TYClass_FieldDef.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/queries/FRM_YQElements.h"
#include "ui/queries/FRM_YQQuery.h"
#include "ui/queries/QueryEditorsTestSupport.h"
#include "ui/queries/TDlgGetQueryPars.h"
#include "ui/queries/TMethBuildObjectQuery.h"
#include "ui/queries/TMethClassAndCalc.h"
#include "ui/queries/TObjectGroupCommands.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

using namespace QueryEditorsTest;

namespace {

// The tests of this file share this fixture, so the check in SetUp decides for all of them whether
// they run, and Drop gives them a way to act as the mouse would without sending real drag events.
class Screenshots : public Site {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once and googletest then leaves out the test body. The
        // check has to stay ahead of Site::SetUp, so that a run without a screenshot folder does
        // not first build the site.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots are taken under Xvfb";
        Site::SetUp();
        RegisterQuarvoDictionariesClasses();
    }
    // Hands the builder the same data a drag would carry: the field path as UTF-8 under the mime
    // type QueryFieldPathMime, with TargetOf turning the tree item into the kind of target
    // HandleDrop takes. A refused drop fails the test but lets it go on.
    static void Drop(TMethBuildObjectQuery& B, QTreeWidgetItem* Target, const QString& Path)
    {
        QMimeData data;
        data.setData(QString::fromLatin1(QueryFieldPathMime), Path.toUtf8());
        EXPECT_TRUE(B.HandleDrop(data, B.TargetOf(Target), Target));
    }
};

}  // namespace

TEST_F(Screenshots, QueryBuilderStepThree)
{
    // The value list below is expected to show one entry for each of these five names, so a name
    // added here changes that number. "O'Brien" brings an apostrophe into the data.
    for (const char* name : {"B 1", "B 2", "GW 7", "O'Brien", "Well north"})
        NewLocation(QString::fromLatin1(name), 3);
    TYOMDB_ObjectQuery* node = AddStoredQuery(QStringLiteral("Wells of the site"));
    TMethBuildObjectQuery b;
    b.SetYOMClass(node);
    b.Initialize();
    ASSERT_TRUE(b.PrepareNode());
    b.NewSubQuery();
    // The loop has no break, so the last item with the text of resource 2316 becomes the current
    // one. If none matches, the current item stays as it was, and the check for step 3 after
    // StepAssign is the one to notice.
    for (QTreeWidgetItemIterator it(b.TemplateTV); *it; ++it)
        if ((*it)->text(0) == GetResString(2316)) b.TemplateTV->setCurrentItem(*it);
    b.StepAssign();
    ASSERT_EQ(b.Step, 3);
    b.show();
    for (const auto& [path, condition] :
         {std::pair{QStringLiteral("LOCREG.LONGNAME"), QStringLiteral("LIKE 'B%'")},
          std::pair{QStringLiteral("LOCREG.XCOORD"), QStringLiteral("< :?")}}) {
        // Only an item with a parent is a field. Its parent's text and its own give the path, so
        // "LOCREG" and "LONGNAME" are compared as "LOCREG.LONGNAME".
        for (QTreeWidgetItemIterator it(b.S3TV_Fields); *it; ++it)
            if ((*it)->parent() && QueryFieldPath((*it)->parent()->text(0), (*it)->text(0)) == path)
                b.S3TV_Fields->setCurrentItem(*it);
        Drop(b, b.S3TV_Where->topLevelItem(0)->child(0), path);
        // The clause follows the drop of its own pass: first LIKE 'B%' for LONGNAME, then < :? for
        // XCOORD. Set earlier, it would be entered before the field of this pass is in the where
        // tree.
        b.S3ED_Clausel->setText(condition);
    }
    // The second pass left XCOORD as the current field, so LONGNAME is chosen again before its
    // values are listed.
    for (QTreeWidgetItemIterator it(b.S3TV_Fields); *it; ++it)
        if ((*it)->parent() && QueryFieldPath((*it)->parent()->text(0), (*it)->text(0)) == "LOCREG.LONGNAME")
            b.S3TV_Fields->setCurrentItem(*it);
    b.ShowValues(false);
    EXPECT_EQ(b.S3BO_Werte->count(), 5);
    EXPECT_EQ(b.SingleQuery->Where()->Count(), 2);
    WidgetTest::SaveScreenshot(&b, QStringLiteral("query-builder-step3"));
    b.reject();
}

TEST_F(Screenshots, QueryParameters)
{
    // The fields of the rows: a text, a double with its unit, a date, a
    // coded field with its dictionary and a number searched with a width.
    auto* defs = QuarvoCast<TYClass_ObjectTypeDefinitions>(Db().ObjectTypeDefinitions());
    ASSERT_NE(defs, nullptr);
    // The new fields go into the first core structure, and the conditions below address them with
    // the prefix QUARVO_LOC_DEMOLOC.
    TYClass_FieldDefs* fields = defs->CoreStructures()->At<TYClass_TableStructure>(0)->FieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2, 0, 0, QStringLiteral("Final depth"));
    // DEPTH gets a unit and ELEV does not, which gives the dialog one number that is converted to
    // the user's unit and one that is shown as stored.
    fields->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit(QStringLiteral("m"));
    fields->AddField(QStringLiteral("DRILLED"), QStringLiteral("D"), 10, 0, 0, 0,
                     QStringLiteral("Drilled on"));
    fields->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0, 0, 0, QStringLiteral("Main soil"));
    fields->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("SOIL"));
    fields->FindFieldDef(QStringLiteral("SOIL"))->SetDictionaryInputType(TVQC_Single);
    fields->AddField(QStringLiteral("ELEV"), QStringLiteral("N"), 8, 2, 0, 0, QStringLiteral("Elevation"));
    // A row keeps a pointer to its dictionary without owning it. Locals are destroyed in reverse
    // order, so declaring the dictionary ahead of the dialog lets it outlive the rows.
    SoilDictionary dictionary;
    TQuarvoDictionaryDialogs hooks = QuarvoDictionaryDialogs();
    // Only this hook is replaced in the copy. It answers false, as a cancelled choice would, so no
    // second dialog can open and wait for a person.
    hooks.ChooseDictionaryCode = [](IQuarvoDictionary*, const QString&, quint8, QString&) { return false; };
    SetQuarvoDictionaryDialogs(hooks);

    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryName(QStringLiteral("Boreholes"));
    // The query owns its sub-queries, branches and conditions. The plain pointers taken here, and
    // those in the dialog's rows, hold only as long as query lives.
    TYClass_YQSingleQuery* single = query->SingleQueries()->AddQuery();
    single->SetQueryName(QStringLiteral("Drilled"));
    TYClass_YQOr* branch = single->Where()->AddOr();
    const QString t = QStringLiteral("QUARVO_LOC_DEMOLOC.");
    branch->AddAnd(t + QStringLiteral("LONGNAME"), QStringLiteral("LIKE :?"), true)
        ->SetDefaultValue(QStringLiteral("B%"));
    branch->AddAnd(t + QStringLiteral("DEPTH"), QStringLiteral(">= :?"), false)
        ->SetDefaultValue(QStringLiteral("12.5"));
    branch->AddAnd(t + QStringLiteral("DRILLED"), QStringLiteral("> :?"), false);
    branch->AddAnd(t + QStringLiteral("SOIL"), QStringLiteral("= :?"), true);
    TYClass_YQAnd* interval = branch->AddAnd(t + QStringLiteral("ELEV"), QStringLiteral("= :?"), false);
    interval->SetAddDistanceValue(true);
    interval->SetDistanceValue(2.5);
    TDlgGetQueryPars dialog;
    dialog.Prepare(&Db(), *single);
    int params = 0;
    // The rows also contain branch labels and joining words, so only those of kind qprk_Param are
    // counted. Each of the five clauses holds :? and gives one.
    for (const TQueryParamRow& r : dialog.Rows())
        params += r.Kind == qprk_Param ? 1 : 0;
    EXPECT_EQ(params, 5);
    // The index counts parameter rows from zero in the order they were added: LONGNAME 0, DEPTH 1,
    // DRILLED 2, SOIL 3, ELEV 4. Moving an AddAnd call shifts the indexes used here and below.
    EXPECT_NE(dialog.ValueControl(3)->findChild<QToolButton*>(QStringLiteral("DictButton")), nullptr)
        << "the coded field offers its search";
    ASSERT_NE(dialog.IntervalBox(4), nullptr);
    // ELEV has no unit, so the box is expected to hold the 2.5 set on the condition without
    // conversion.
    EXPECT_DOUBLE_EQ(dialog.IntervalBox(4)->Value(), 2.5);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("query-parameters"));
    dialog.reject();
    // The hooks are set for the whole program and would outlast this test, so empty ones replace
    // the stub before the next test runs.
    SetQuarvoDictionaryDialogs({});
}

TEST_F(Screenshots, QueryDestinationFields)
{
    auto fields = TY_Quarvo::CreateRoot<TYClass_YQTemplateDestFields>();
    fields->SetDestPRJIDField(QStringLiteral("LOC.PRJ_ID"));
    fields->SetDestLOCIDField(QStringLiteral("LOC.LOCID"));
    TYFRM_YQTemplateDestFields frame;
    // The frame works on a plain pointer while fields keeps the ownership. Since fields is
    // declared first, it is destroyed after the frame.
    frame.SetPropertyClassObject(fields.get(), nullptr);
    frame.SetupEdits();
    frame.resize(460, 260);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("query-destfields"));
}

// Works in two stages: the add command first creates an empty group in the folder, then the editor
// is opened on the node that belongs to it.
TEST_F(Screenshots, ObjectGroupEditor)
{
    for (const char* name : {"B 1", "B 2", "GW 7", "O'Brien", "Well north"})
        NewLocation(QString::fromLatin1(name));
    TYOMDB_Objects* folder = ObjectsFolder();
    TFunc_AddObjectGroup add;
    add.SetYOMClass(folder);
    add.Initialize();
    ASSERT_TRUE(add.PrepareNode());
    bool focus = false;
    add.ExecuteModalOK(focus);
    TYOMDB_ObjectQuery* group = nullptr;
    // The new node is recognised by the identity of its definition item, not by name or position.
    // The test for a null AddedItem matters: without it, a node whose own item is null would match
    // a command that added nothing.
    for (int i = 0; i < folder->Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i)))
            if (add.AddedItem && node->QPrjDefItem == add.AddedItem) group = node;
    ASSERT_NE(group, nullptr);
    TMethBuildObjectGroup editor;
    editor.SetYOMClass(group);
    editor.Initialize();
    ASSERT_TRUE(editor.PrepareNode());
    editor.ShowNodeData();
    // The members come from the folder's location query, and the list is expected to hold the five
    // locations made above.
    ASSERT_TRUE(editor.AddYOMNode(folder->GetDescLocQuery(QString())));
    editor.EDGroupName->setText(QStringLiteral("Wells of the site"));
    editor.ObjectListView->item(2)->setSelected(true);
    editor.resize(520, 460);
    editor.show();
    EXPECT_EQ(editor.ObjectListView->count(), 5);
    WidgetTest::SaveScreenshot(&editor, QStringLiteral("object-group-editor"));
}

TEST_F(Screenshots, QueryProperties)
{
    // The frame classes are registered before the dialog is prepared, so that they are known when
    // it needs editors for the query, the sub-query and the condition.
    AddQuarvoFrameList(QueryEditorFrameClasses());
    AddQuarvoFrameList(QueryLevelFrameClasses());
    RegisterPropertyFrames();
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    query->SetQueryType(yqyqt_SysExecute);
    query->SetQueryName(QStringLiteral("System query 1"));
    TYClass_YQSingleQuery* single = query->SingleQueries()->AddQuery();
    single->SetQueryName(QStringLiteral("Sub-query 1"));
    single->SetQueryType(yqsqt_UserTemplate);
    TYClass_YQAnd* condition =
        single->Where()->AddOr()->AddAnd(QStringLiteral("LOC.DEPTH"), QStringLiteral(">=1000"), false);
    TDlg_TGProp dialog;
    dialog.Prepare(query.get(), nullptr, QStringLiteral("Edit query: System query 1"), condition,
                   TPropertyEditOptions(0), nullptr);
    dialog.resize(900, 620);
    dialog.ClassEditPanel()->SetPropertyPanelWidth(450);
    dialog.show();
    // No event loop runs in the test, so posted events such as layout requests would still be
    // waiting when the picture is taken. Several rounds also handle what one round posts for the
    // next.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("query-properties"));
    dialog.ClassEditPanel()->ClearClassConnection();
}

namespace {

// The definitions with a layer table of coded soils and the type of the NEN
// samples, so that the data checks offer every kind of method.
void AddDataCheckTypes(TYClass_Database& Db)
{
    TYClass_ObjectTypeDefinitions* defs = ObjectTypeDefinitionsOf(Db);
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->Description()->SetTab_Desc(QStringLiteral("DEMOLAY"));
    s->Description()->SetTab_Type(2);
    s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                             QStringLiteral("Object"));
    s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                             QStringLiteral("Record"));
    s->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2, 0, 0,
                             QStringLiteral("Depth"));
    s->FieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0, 0, 0,
                             QStringLiteral("Soil"));
    s->FieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("SOIL"));
    // The structure alone does not tie the table to an object type; its name in the core tables of
    // DEMO does. DEMO must already be in the definitions, and the name must equal the one given in
    // SetTab_Desc.
    defs->FindObjectType(QStringLiteral("DEMO"))->CoreTableNames()->AddString(QStringLiteral("DEMOLAY"));
    defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(
        QStringLiteral("NLBSGRCL"));
}

}  // namespace

TEST_F(Screenshots, DataChecks)
{
    // The types are added before the form is created, because the methods it offers depend on
    // them.
    AddDataCheckTypes(Db());
    NewLocation(QStringLiteral("B 1"));
    TMethClassAndCalc form;
    form.SetYOMClass(AddStoredQuery(QStringLiteral("Boreholes")));
    form.Initialize();
    ASSERT_TRUE(form.PrepareNode());
    form.resize(680, 420);
    // Methods holds method numbers in the order of the list, so the row is looked up and not
    // assumed to be 3. For a method that is not offered indexOf gives -1, which selects no row,
    // and the panel check that follows would show it.
    form.LBMeth->setCurrentRow(int(form.Methods.indexOf(3)));
    EXPECT_EQ(form.Panels->currentWidget(), form.PNNen);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("data-checks-nen"));
    form.LBMeth->setCurrentRow(int(form.Methods.indexOf(4)));
    // An empty field box would mean that the layer table was not picked up, and a picture of the
    // layer query would then show nothing useful.
    ASSERT_GT(form.CBYLQSingleFields->count(), 0);
    form.EdYLQSCode->setText(QStringLiteral("S"));
    form.YLQEdSCom->setText(QStringLiteral("Sandy layers"));
    EXPECT_TRUE(form.ButtonExecute->isEnabled());
    WidgetTest::SaveScreenshot(&form, QStringLiteral("data-checks-layerquery"));
}
