// "Data checks and calculations" on a query node of the fixture's project:
// the method list the definitions offer, the checks before a run, and the
// search and replace in layer and general data with its questions and its
// protocol. The definitions get a layer table "DEMOLAY" for these tests.
#include "ui/queries/TMethClassAndCalc.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/queries/QueryEditorsTestSupport.h"

#include <QTest>

using namespace QueryEditorsTest;

namespace {

// Fixture for a project with one well and four layer records. SetUp fills the database tables,
// while the definitions learn of the layer table through Open or AddStructure. A test therefore
// makes its own changes to the definitions first, calls Open, and then works through Choose or
// Search. Results are read back from the table, from the recorded dialogs and from Protocol.
class DataChecks : public Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        // A fatal failure or a skip in Site::SetUp leaves just that function, so it has to be
        // asked for here. Otherwise the lines below would use a database that was not set up.
        if (HasFatalFailure() || IsSkipped()) return;
        Defs = ObjectTypeDefinitionsOf(Db());
        ASSERT_NE(Defs, nullptr);
        // The table exists in the database for each test, even for those that open the window
        // without it. Its columns match the fields AddStructure defines, plus PRJ_ID, which gets
        // no field definition there.
        Link().ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                                         "DEPTH NUMERIC(10,2), SOIL VARCHAR(20))")
                              .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLAY"))));
        Well = NewLocation(QStringLiteral("Well 1"));
        // The searches in general data compare and replace LONGNAME, so it gets a known value
        // here, written straight to the row of this well.
        Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET LONGNAME = 'Well 1' WHERE LOCID = :L")
                              .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC"))),
                          {{QStringLiteral("L"), Well}});
        // Three equal values and one other: a search for "sand" must count 3 and leave record 4
        // alone, so both a missed and a surplus replacement show up.
        for (int r = 1; r <= 3; ++r)
            Layer(Well, r, "sand");
        Layer(Well, 4, "clay");
        // The callback holds this fixture, so TearDown has to take it out of the global bridge. It
        // replaces Protocol with each call and never empties it; a test that expects no protocol
        // after an earlier run must clear it first.
        QuarvoUIBridge().UIOnShowProtokoll = [this](const QStringList& Lines, const QString&,
                                                    const QString&) { Protocol = Lines; };
    }
    void TearDown() override
    {
        // The form goes first because it keeps plain pointers to the database, the definitions and
        // the node, which it does not own. Site::TearDown comes last for the same reason.
        Form.reset();
        RegisterQuarvoMethodForm(CWT_CalcSyn, nullptr);
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        Site::TearDown();
    }
    void AddStructure(const char* Desc, bool Calculated, const char* Dictionary = nullptr)
    {
        // Builds the structure in the live definitions, not in a copy, so a form that is already
        // open sees it with its next PrepareNode.
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(Desc));
        s->Description()->SetTab_Type(2);
        s->Description()->SetIsCalculated(Calculated);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        s->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2, 0, 0,
                                 QStringLiteral("Depth"));
        s->FieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0, 0, 0,
                                 QStringLiteral("Soil"));
        // Without a dictionary name SOIL stays a plain text field. The single condition (method 4)
        // needs the name, since it decides by the dictionary's codes.
        if (Dictionary)
            s->FieldDefs()
                ->FindFieldDef(QStringLiteral("SOIL"))
                ->SetField_Dic(QString::fromLatin1(Dictionary));
        // The object type refers to its tables by name. The structure alone is not enough: once
        // the name is missing here, a single condition on that table finds no object type and does
        // not run.
        Defs->FindObjectType(QStringLiteral("DEMO"))->CoreTableNames()->AddString(QString::fromLatin1(Desc));
    }
    void Layer(qint32 ID, int RecID, const char* Soil)
    {
        // The depth follows from the record number, so records 1 to 4 lie at 1.0 to 4.0. The
        // values are bound, not written into the text; the table name cannot be bound and is
        // inserted with arg.
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, SOIL) VALUES (:P, :L, :R, "
                           ":D, :S)")
                .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLAY"))),
            {{QStringLiteral("P"), PrjID},
             {QStringLiteral("L"), ID},
             {QStringLiteral("R"), RecID},
             {QStringLiteral("D"), RecID * 1.0},
             {QStringLiteral("S"), QString::fromLatin1(Soil)}});
    }
    QStringList Soils()
    {
        // Reads the table itself, past the form and the model, so it shows what a run really
        // wrote. The order by RECID lets the tests compare by position. If the query fails, the
        // list stays empty.
        QStringList soils;
        QSqlQuery q(QSqlDatabase::database(Link().QtConnectionName()));
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT SOIL FROM %1 ORDER BY RECID")
                               .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLAY")))));
        while (q.next())
            soils << q.value(0).toString();
        return soils;
    }
    QString StoredName()
    {
        // Asks the database again with each call, so it proves that a replacement was stored and
        // not just shown.
        return Link().YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT LONGNAME FROM %1 WHERE LOCID = %2")
                .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC")))
                .arg(Well));
    }
    // The window on a stored group of the well, with the layer table in
    // the definitions unless told.
    void Open(bool WithLayers = true, const char* Dictionary = nullptr)
    {
        // The table has to be in the definitions before PrepareNode below, which builds the method
        // list from them. A structure added later takes effect only after another PrepareNode.
        if (WithLayers) AddStructure("DEMOLAY", false, Dictionary);
        auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        // A group with fixed members instead of a condition: the runs work on exactly this one
        // well, whatever else the project holds.
        group->SetQueryResultType(yqqrt_loc);
        group->SetQueryExecuteType(yqqet_group);
        group->QueryResult()->Objects()->AddLocationObject(PrjID, Well, QStringLiteral("Well 1"));
        Node = AddStoredQuery(QStringLiteral("Wells"), group.get());
        ASSERT_NE(Node, nullptr);
        // Registers a factory for the method so that the node's method list can be checked. The
        // form under test is made directly below and does not come from this factory.
        RegisterQuarvoMethodForm(CWT_CalcSyn, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
            return std::make_unique<TMethClassAndCalc>(Parent);
        });
        Node->GetMethodList();
        ASSERT_TRUE(Node->MethodList()->HasMethod(CWT_CalcSyn)) << "the query node offers the data checks";
        Form = std::make_unique<TMethClassAndCalc>();
        // The node is set before Initialize and PrepareNode, because PrepareNode reads the query
        // and its definitions from it.
        Form->SetYOMClass(Node);
        Form->Initialize();
        ASSERT_TRUE(Form->PrepareNode());
    }
    void Choose(int Method)
    {
        // The row is not the method number: in 0, 1, 2, 9, 4 and so on, method 9 stands in row 3,
        // and without method 9 that row belongs to method 4. A method that is not offered gives -1
        // and stops here.
        const int row = int(Form->Methods.indexOf(Method));
        ASSERT_GE(row, 0) << Method;
        Form->LBMeth->setCurrentRow(row);
    }
    void Search(int Method, const QString& Field, const QString& Find, const QString& Replace)
    {
        Choose(Method);
        // The entries end with the field name in brackets, so "[SOIL]" finds its entry whatever
        // text stands before it. If nothing matches, the index becomes -1 and the next line
        // reports the field.
        Form->CBFields->setCurrentIndex(Form->CBFields->findText(Field, Qt::MatchEndsWith));
        ASSERT_GE(Form->CBFields->currentIndex(), 0) << Field.toStdString();
        // Method 2 takes its two texts from the mask built for the chosen field, not from EDSearch
        // and EdReplace. The field must therefore be chosen before the edits are fetched.
        if (Method == 2) {
            // General data: the mask's two edits.
            ASSERT_TRUE(Form->MaskEditor);
            const auto& items = Form->MaskEditor->PageEditItems(0);
            // The first edit is the search text, the second the replacement, which is the chosen
            // field itself and so follows that field's rules.
            ASSERT_EQ(items.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                auto* edit = qobject_cast<QLineEdit*>(items[i]->EditComponent);
                ASSERT_NE(edit, nullptr);
                edit->clear();
                // Typed key by key, since setText would not emit textEdited as a user's input
                // does. An empty text types nothing and leaves the edit as clear() left it.
                QTest::keyClicks(edit, i == 0 ? Find : Replace);
            }
        } else {
            Form->EDSearch->setText(Find);
            Form->EdReplace->setText(Replace);
        }
        // The checks, the questions and the run are over when the click returns, so the callers
        // can look at the dialogs, Protocol and the tables straight away.
        QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    }

    TYClass_ObjectTypeDefinitions* Defs = nullptr;
    qint32 Well = 0;
    TYOMDB_ObjectQuery* Node = nullptr;
    std::unique_ptr<TMethClassAndCalc> Form;
    QStringList Protocol;
};

TEST(DataChecksMethods, OfferedInTheirOrderByTheirConditions)
{
    // The flags stand for calculated layer tables, layer-query types and the object type of method
    // 3. Layer-query types on their own are not among these calls; the next test reaches that case
    // through the definitions.
    EXPECT_EQ(DataChecksMethodNumbers(false, false, false), (QList<int>{0, 1, 2, 10}));
    EXPECT_EQ(DataChecksMethodNumbers(true, false, false), (QList<int>{0, 1, 2, 9, 10}));
    EXPECT_EQ(DataChecksMethodNumbers(true, true, true), (QList<int>{0, 1, 2, 9, 4, 5, 6, 7, 8, 3, 10}));
    EXPECT_EQ(DataChecksMethodNumbers(false, false, true), (QList<int>{0, 1, 2, 3, 10}));
    EXPECT_EQ(DataChecksClosedQuote(QStringLiteral("'sand")), QStringLiteral("'sand'"));
    // A single "'" both begins and ends the text, but counts as not closed: one quote cannot be
    // the opening and the closing one, so the result has two.
    EXPECT_EQ(DataChecksClosedQuote(QStringLiteral("'")), QStringLiteral("''"));
    EXPECT_EQ(DataChecksClosedQuote(QStringLiteral("'sand'")), QStringLiteral("'sand'"));
    // The opening quote decides. A text that merely ends with "'" stays as it is.
    EXPECT_EQ(DataChecksClosedQuote(QStringLiteral("sand'")), QStringLiteral("sand'"));
}

TEST_F(DataChecks, TheListFollowsTheDefinitions)
{
    Open(false);
    EXPECT_EQ(Form->Methods, (QList<int>{0, 1, 2, 10}));
    ASSERT_EQ(Form->LBMeth->count(), 4);
    EXPECT_EQ(Form->LBMeth->item(0)->text(), GetResString(1635));
    EXPECT_EQ(Form->LBMeth->item(3)->text(), GetResStringColon(2171) + QLatin1Char(' ') + GetResString(3525));
    // Nothing was chosen yet: PrepareNode itself selects the first entry and shows its panel.
    EXPECT_EQ(Form->Panels->currentWidget(), Form->PNSyntax);
    // A layer table makes the type one of layer queries, a calculated one
    // offers the summary.
    AddStructure("DEMOLAY", false);
    // The second call on the same form must build the list anew. If it appended, Methods would
    // begin with the four entries of the first call.
    ASSERT_TRUE(Form->PrepareNode());
    EXPECT_EQ(Form->Methods, (QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 10}));
    // The calculated table adds method 9, which goes before 4 to 8 and not to the end; the rows of
    // the methods after it move down by one.
    AddStructure("DEMOSUM", true);
    ASSERT_TRUE(Form->PrepareNode());
    EXPECT_EQ(Form->Methods, (QList<int>{0, 1, 2, 9, 4, 5, 6, 7, 8, 10}));
    Choose(5);
    EXPECT_EQ(Form->Panels->currentWidget(), Form->PNYLQ);
    EXPECT_FALSE(Form->ButtonExecute->isEnabled()) << "no operation chosen";
    Choose(9);
    EXPECT_EQ(Form->Panels->currentWidget(), Form->PNHint);
    Choose(10);
    EXPECT_FALSE(Form->ButtonExecute->isEnabled()) << "no template chosen";
}

TEST_F(DataChecks, ChecksBeforeARun)
{
    Open();
    RecordingDialogs dialogs;
    // Blanks alone count as no search text in layer data and are refused. In general data an empty
    // search is allowed after a question, as a later test shows.
    Search(1, QStringLiteral("[SOIL]"), QStringLiteral("   "), QStringLiteral("x"));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    // A recorded dialog is one string of title, type and message joined by "|", so endsWith
    // compares the message without the other two parts.
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(1696))) << dialogs.Shown[0].toStdString();
    EXPECT_TRUE(Protocol.isEmpty());

    // The result names take 34 characters.
    Choose(0);
    // The edit takes 34 characters and drops the 35th key, so a name that is too long never
    // reaches the run.
    QTest::keyClicks(Form->YLQEdSCom, QString(35, QLatin1Char('n')));
    EXPECT_EQ(Form->YLQEdSCom->text().size(), 34);
    EXPECT_EQ(Form->ED_YLQ1->maxLength(), 34);

    // A write-protected project: the message, nothing saved.
    dialogs.Shown.clear();
    Db().PROJECT_Needed(PrjID)->GetProjectParams()->SetPrjOptions(prjo_ReadOnly);
    // This search is valid and would find three records, so the unchanged table below is due to
    // the write protection alone.
    Search(1, QStringLiteral("[SOIL]"), QStringLiteral("sand"), QStringLiteral("gravel"));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(2624))) << dialogs.Shown[0].toStdString();
    EXPECT_EQ(Soils(), (QStringList{"sand", "sand", "sand", "clay"}));
}

TEST_F(DataChecks, SearchAndReplaceInLayerDataWritesItsProtocol)
{
    Open();
    RecordingDialogs dialogs;
    Search(1, QStringLiteral("[SOIL]"), QStringLiteral("sand"), QStringLiteral("gravel"));
    EXPECT_TRUE(dialogs.Shown.isEmpty()) << dialogs.Shown.join(u'\n').toStdString();
    EXPECT_EQ(Soils(), (QStringList{"gravel", "gravel", "gravel", "clay"}));
    ASSERT_GE(Protocol.size(), 4);
    // The head line carries the number of hits and the search text, here 3 and "sand".
    EXPECT_EQ(Protocol[0], GetResStringFmt(2188, {3, QStringLiteral("sand")}));
    EXPECT_EQ(Protocol[1], QString(60, QLatin1Char('_')));
    // Each object's line gives its count in four digits and then its name: the well's three
    // changed layers make "(0003)".
    EXPECT_EQ(Protocol.last(), QStringLiteral("(0003)  Well 1"));

    // "*" replaces every value of the field: asked in layer data too, and
    // No changes nothing.
    Protocol.clear();
    dialogs.Answer = mrNo;
    // No is answered to the question, so the three "gravel" and the "clay" stay. Protocol was
    // cleared above because the run before had filled it.
    Search(1, QStringLiteral("[SOIL]"), QStringLiteral("*"), QStringLiteral("x"));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(6191)));
    EXPECT_EQ(Soils(), (QStringList{"gravel", "gravel", "gravel", "clay"}));
    EXPECT_TRUE(Protocol.isEmpty());
}

TEST_F(DataChecks, GeneralDataAsksForAllAndForEmptyEntries)
{
    Open();
    RecordingDialogs dialogs;
    dialogs.Answer = mrNo;
    // In general data "*" would rename the well whatever its name is. With No the stored name must
    // be the old one.
    Search(2, QStringLiteral("[LONGNAME]"), QStringLiteral("*"), QStringLiteral("Renamed"));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(6191)));
    EXPECT_EQ(StoredName(), QStringLiteral("Well 1"));

    // An empty search asks for the empty entries, then searches "* *": the
    // well's name is not empty (its blank is no pattern), so nothing
    // changes, and the protocol names the empty search.
    dialogs.Shown.clear();
    dialogs.Answer = mrYes;
    Search(2, QStringLiteral("[LONGNAME]"), QString(), QStringLiteral("Renamed"));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(6199)));
    ASSERT_FALSE(Protocol.isEmpty());
    // The count is 0, and the text shown is the empty one the user entered, not the pattern "* *"
    // used for the search.
    EXPECT_EQ(Protocol[0], GetResStringFmt(2188, {0, QString()}));
    EXPECT_EQ(StoredName(), QStringLiteral("Well 1"));

    Search(2, QStringLiteral("[LONGNAME]"), QStringLiteral("Well 1"), QStringLiteral("Renamed"));
    EXPECT_EQ(StoredName(), QStringLiteral("Renamed"));
    // The protocol names the object after the replacement: the search was for "Well 1", but the
    // line already reads "Renamed".
    EXPECT_EQ(Protocol.last(), QStringLiteral("(0001)  Renamed"));
}

TEST_F(DataChecks, ASingleConditionRunsALayerQueryAndAddsItsResultQuery)
{
    SoilDictionary soil;
    // The condition compares dictionary codes, so the soil words are exchanged for them: records 1
    // to 3 become "S", record 4 becomes "G".
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET SOIL = CASE WHEN RECID = 4 THEN 'G' ELSE 'S' END")
                          .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLAY"))));
    Open(true, "SOIL");
    TDictionaryListLookup lookup;
    lookup.Add(soil.Soil.get());
    // Takes the place of the globally registered dictionaries. The form keeps a bare pointer, so
    // the lookup and the dictionary in it have to live through the runs below.
    Form->DictionaryLookup = &lookup;
    RecordingDialogs dialogs;
    Choose(4);
    // Of the four fields of the table just one is offered here, the one that was given a
    // dictionary.
    ASSERT_EQ(Form->CBYLQSingleFields->count(), 1);
    EXPECT_FALSE(Form->ButtonExecute->isEnabled()) << "no code";
    // A code with ":" does enable the button; it is refused by the check after the click. No
    // result name is set yet, so this message also shows that the code is checked before the name.
    QTest::keyClicks(Form->EdYLQSCode, QStringLiteral("P:S"));
    QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(4449)));
    Form->EdYLQSCode->setText(QStringLiteral("S"));
    dialogs.Shown.clear();
    QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    ASSERT_EQ(dialogs.Shown.size(), 1) << "no result name";
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(4431)));

    Form->YLQEdSCom->setText(QStringLiteral("Sandy"));
    QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    // LastRunID starts at 0, so a value above it means that the two refused clicks are behind and
    // a run was recorded.
    ASSERT_GT(Form->LastRunID, 0);
    ASSERT_FALSE(Protocol.isEmpty());
    EXPECT_EQ(Protocol[0], GetResStringFmt(4418, {int(Form->LastRunID)}));
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(
                  QStringLiteral("SELECT OP_OPT FROM %1 WHERE YLQ_ID = %2")
                      .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_EXECUTE")))
                      .arg(Form->LastRunID)),
              QStringLiteral("1"));
    // The run stores its hits by layer: the three "S" records count and the "G" record does not.
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(
                  QStringLiteral("SELECT COUNT(*) FROM %1 WHERE YLQ_ID = %2 AND RES_ID = 1")
                      .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("YLQ_LAYER")))
                      .arg(Form->LastRunID)),
              QStringLiteral("3"));
    // The run number is added to the typed name, so run 7 would give "Sandy [7]". Two runs with
    // the same typed name thus get different result queries.
    const QString name = QStringLiteral("Sandy [%1]").arg(Form->LastRunID);
    EXPECT_EQ(Form->LastResultQueryName, name);
    EXPECT_TRUE(Captions(*ObjectsFolder()).contains(name))
        << Captions(*ObjectsFolder()).join(u',').toStdString();
}

// The configurations of a ground description "GRDLAY" with the layer
// variables PETRO (dictionary SOIL) and COLOUR (no dictionary).
class GroundConfigs : public IQuarvoGroundDescriptionConfigs {
public:
    // Keeps the registration it finds and puts itself in its place; the destructor puts the old
    // one back. The object must therefore be destroyed before anything registered earlier than it.
    GroundConfigs() : Before(QuarvoGroundDescriptionConfigs()) { SetQuarvoGroundDescriptionConfigs(this); }
    ~GroundConfigs() override { SetQuarvoGroundDescriptionConfigs(Before); }
    // Clearing, loading and deleting have nothing to do, because the answers below are constants.
    void Clear() override {}
    void CheckLoadUGL(const QString&, const QString&) override {}
    void DeleteUGL(const QString&) override {}
    QStringList GetGLQVarNames(const QString& Desc) const override
    {
        return Desc == QStringLiteral("GRDLAY")
                   ? QStringList{QStringLiteral("PETRO"), QStringLiteral("COLOUR")}
                   : QStringList();
    }
    // COLOUR and unknown names give an empty text, which stands for "no dictionary".
    QString GetGLQVarDictionary(const QString& Desc, const QString& Var) const override
    {
        return Desc == QStringLiteral("GRDLAY") && Var == QStringLiteral("PETRO") ? QStringLiteral("SOIL")
                                                                                  : QString();
    }
    // Not owned. It is read in the initializer, before the constructor's body replaces the global
    // registration.
    IQuarvoGroundDescriptionConfigs* Before;
};

TEST_F(DataChecks, ASingleConditionOnAGroundDescriptionVariableTakesTheConfigurationsDictionary)
{
    // Registered before Open, since the form fills its field list from the configurations'
    // variable names.
    GroundConfigs configs;
    auto* ground = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    ground->Description()->SetTab_Desc(QStringLiteral("GRDLAY"));
    ground->Description()->SetTab_Type(2);
    // This mark sets the structure apart from those of AddStructure. It has no PETRO or COLOUR
    // field of its own; the form gets both from the configurations.
    ground->Description()->SetIsClassData(true);
    ground->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                  QStringLiteral("Object"));
    ground->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                  QStringLiteral("Record"));
    Defs->FindObjectType(QStringLiteral("DEMO"))->CoreTableNames()->AddString(QStringLiteral("GRDLAY"));
    Open(true, "SOIL");
    RecordingDialogs dialogs;
    Choose(4);
    // DEMOLAY is in the definitions as well, so its SOIL entry stands in the same list. The
    // variables are looked up by name for that reason, not by a fixed index.
    const int petro = Form->CBYLQSingleFields->findText(QStringLiteral("[PETRO]"), Qt::MatchEndsWith);
    const int colour = Form->CBYLQSingleFields->findText(QStringLiteral("[COLOUR]"), Qt::MatchEndsWith);
    ASSERT_GE(petro, 0);
    ASSERT_GE(colour, 0);
    // A code with ":" is refused only once the field has a dictionary: the
    // variable without one does nothing, the one with the configuration's
    // dictionary reaches the checks of the run.
    Form->CBYLQSingleFields->setCurrentIndex(colour);
    QTest::keyClicks(Form->EdYLQSCode, QStringLiteral("P:S"));
    QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Shown.isEmpty()) << "a variable without dictionary does nothing";
    Form->CBYLQSingleFields->setCurrentIndex(petro);
    // Only the field has changed since the last click; the code "P:S" is still in the edit. The
    // message now comes from the dictionary that PETRO has and COLOUR lacks.
    QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].endsWith(GetResString(4449)));
    // Without an object type holding the description nothing is run.
    Defs->FindObjectType(QStringLiteral("DEMO"))
        ->CoreTableNames()
        ->DeleteString(QStringLiteral("GRDLAY"), false);
    // The structure stays in the definitions and the form is not prepared again, so PETRO is still
    // selected. What is missing is the object type, and the click ends without a message.
    dialogs.Shown.clear();
    QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Shown.isEmpty());
}

TEST_F(DataChecks, InputControlWithoutLayerDataFindsNoErrors)
{
    Open(false);
    RecordingDialogs dialogs;
    Choose(0);
    QTest::mouseClick(Form->ButtonExecute, Qt::LeftButton);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    // Compared in full here, title and type included: finding no errors is an information, not a
    // warning.
    EXPECT_EQ(
        dialogs.Shown[0],
        QStringLiteral("%1|%2|%3").arg(GetResString(2187)).arg(int(mtInformation)).arg(GetResString(1642)));
    // The filter looks for the text anywhere in a caption, so a group with a run number or other
    // addition to its name would be found too.
    EXPECT_EQ(Captions(*ObjectsFolder()).filter(GetResString(1859)).size(), 0) << "no group";
}

TEST_F(DataChecks, DatesInGeneralDataAreCheckedAndStoredInTheirForm)
{
    // The field is defined and its column added before Open, so the form offers it. Ten characters
    // are just enough for dd.mm.yyyy.
    Defs->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
        ->FieldDefs()
        ->AddField(QStringLiteral("DRILLED"), QStringLiteral("D"), 10, 0, 0, 0, QStringLiteral("Drilled"));
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 ADD DRILLED VARCHAR(10)")
                          .arg(Link().YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_DEMOLOC"))));
    Open();
    RecordingDialogs dialogs;
    // The search is empty too, which would normally bring the question about empty entries. The
    // single dialog shows that the replacement is checked before that question.
    Search(2, QStringLiteral("[DRILLED]"), QString(), QStringLiteral("no date"));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    // The mask's check of the field refuses it, naming the field.
    EXPECT_TRUE(dialogs.Shown[0].contains(QStringLiteral("Drilled"))) << dialogs.Shown[0].toStdString();
    EXPECT_TRUE(Protocol.isEmpty()) << "no run";
}

TEST(DataChecksDates, ATypedDateBecomesTheStoredForm)
{
    auto field = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    field->SetField_Name(QStringLiteral("DRILLED"));
    field->SetField_Type(QStringLiteral("D"));
    field->SetField_Len(10);
    // The typed text is made from a date in the user's own order, so the test holds for any
    // setting. Day 1 and month 2 differ, so exchanging them would give 02.01.2021 and fail.
    QString text = DateToOrderedStr(DMYStrToDate(QStringLiteral("01.02.2021")));
    QString message;
    ASSERT_TRUE(DataChecksStoredDate(*field, text, message)) << message.toStdString();
    EXPECT_EQ(text, QStringLiteral("01.02.2021"));
    // Neither 31 can be a month, so the text is no date whether the user's order puts the day or
    // the month first.
    text = QStringLiteral("31.31.2021");
    EXPECT_FALSE(DataChecksStoredDate(*field, text, message));
    EXPECT_FALSE(message.isEmpty());
}

}  // namespace
