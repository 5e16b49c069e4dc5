// A layer query made in the editor as a user makes it (typing into the
// frames, choosing the field, saving with the button) classifies the layers
// of a run exactly as the same query written through the model's own API.
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/main/ExpandingTreeHandler.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/queries/FRM_SVQElements.h"
#include "ui/queries/TLayerQueryCommands.h"
#include "ui/queries/methods/LayerQueryRunTestFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Joins the database and objects of the run tests with what the editor needs: registered classes,
// global object types and property frames. The test can therefore edit a query and execute it in
// the same process.
class LayerQueryEditorRun : public DatabaseTest::OnNewSQLiteFile<LayerQueryRunTest::LayerQueryRunBase> {
protected:
    void SetUp() override
    {
        OnNewSQLiteFile::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this test the
        // code below would go on with a half-made fixture, Defs included.
        if (HasFatalFailure()) return;
        RegisterQuarvoMainClasses();
        // The global definitions take over those of the run fixture, so the editor offers the
        // fields of the same object types that the run works on.
        CreateQuarvoObjectTypeDefinitions()->AssignClass(Defs.get());
        AddQuarvoFrameList(LayerQueryFrameClasses());
        RegisterPropertyFrames();
    }
    void TearDown() override
    {
        // The tree goes first, while the query cache and the object types still exist, and the
        // database fixture is closed last.
        Root.reset();
        FreeQuarvoLayerQueries();
        FreeQuarvoObjectTypeDefinitions();
        OnNewSQLiteFile::TearDown();
    }
    // The frame of that class among those the editor shows.
    template <class F>
    F* Shown(TMeth_SVQEditor& Editor, TY_Quarvo* Object)
    {
        // Selecting the object makes the panel show its frames, and the first one of class F is
        // returned. The function returns a value and so cannot use the fatal ASSERT macros;
        // callers have to test for nullptr.
        EXPECT_TRUE(Editor.ClassEditPanel->FrameHandler()->SelectObjectNode(Object));
        for (TY3PropertyFrame* f : Editor.ClassEditPanel->FrameHandler()->Frames())
            if (auto* frame = qobject_cast<F*>(f)) return frame;
        ADD_FAILURE() << "no frame";
        return nullptr;
    }
    // Sends one key event per character, so the widget's handlers run as they do for a user. The
    // keys add to the text already there, which is why the tests clear the name fields first.
    static void Type(QWidget* Edit, const QString& Text)
    {
        Edit->setFocus();
        QTest::keyClicks(Edit, Text);
    }
    // The rows of one run as text. The run number is left out and the order is fixed, so the lists
    // of two runs can be compared directly; RES_ID comes last and ends each row.
    QStringList Layers(qint64 Run)
    {
        return Select(QStringLiteral("SELECT LOCID, RECID, DEPTHTO, RES_ID FROM %1 WHERE YLQ_ID = %2 "
                                     "ORDER BY LOCID, RECID")
                          .arg(Table(QStringLiteral("YLQ_LAYER")))
                          .arg(Run));
    }

    // Members are destroyed in reverse order, so Tree, whose address Root is given, outlives Root
    // even if TearDown did not reset it.
    QTemporaryDir Folder;
    MainTest::ExpandingTreeHandler Tree;
    QuarvoPtr<TYOMSY_System> Root;
};

// Builds the same query twice, once through the model and once through widgets, saves and reloads
// the edited one, runs both on the same objects and compares the layers they write.
TEST_F(LayerQueryEditorRun, AQueryMadeInTheEditorClassifiesAsTheSameQueryOfTheModel)
{
    // The model's query: clause 1 on SOIL, a class over it, a classification.
    auto model = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    model->SetObjectTypeDesc(QStringLiteral("NLBSGRCL"));
    model->SetSignDesc(QStringLiteral("GEOSIGN"));
    auto* clause = model->Definitions()->Clausels()->AddClausel();
    clause->SetClauselName(QStringLiteral("Sand"));
    clause->SetClauselField(QStringLiteral("SOIL"));
    clause->ClauselDef()->SetSingleDef(QStringLiteral("mS,fS"));
    auto* layer = model->Definitions()->Layers()->AddLayer();
    layer->SetLayerName(QStringLiteral("Sandy"));
    // The class refers to its clause by ID and not by name, so "$1:" means the clause added above.
    // The editor part types the same text.
    layer->SetLayerDef(QStringLiteral("$1:"));
    auto* op = model->Execute()->Classifications()->AddOperation();
    op->SetOperationName(QStringLiteral("Sand"));
    op->IDs()->AddID(1);

    // The same made in the editor, from an empty file.
    const QString file = QDir(Folder.path()).filePath(QStringLiteral("Edited.YLQ"));
    {
        // Only the object type and the sign are stored, as the editor steps below do not set them;
        // clauses, classes and operations have to come from the editing.
        auto empty = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        empty->SetObjectTypeDesc(QStringLiteral("NLBSGRCL"));
        empty->SetSignDesc(QStringLiteral("GEOSIGN"));
        empty->SaveQuarvoClassToFile(file);
    }
    CreateQuarvoLayerQueries(nullptr)->SetSearchPath({Folder.path()});
    Root = TY_Quarvo::CreateRoot<TYOMSY_System>();
    Root->TreeViewUI_AddRootClassNode(&Tree);
    auto* node = Root->AddClassToCollection<TYOMSY_LayerQueries>()->AddClassToCollection<TYOMSY_LayerQuery>();
    // The node learns its file before the editor receives it, and PrepareNode must succeed before
    // Query is asked for the loaded query.
    node->PhysFileName = file;
    TMeth_SVQEditor editor;
    editor.SetYOMClass(node);
    editor.show();
    ASSERT_TRUE(editor.PrepareNode());
    // This is the editor's own object, so items added to it are part of what the save button
    // writes.
    TYClass_SVQ_LayerQuery* edited = editor.Query();
    // The collection frames' add command makes the items; the user fills them.
    editor.ClassEditPanel->ClearClassConnection();
    TYClass_SVQ_Clausel* newClause = edited->Definitions()->Clausels()->AddClausel();
    TYClass_SVQ_Layer* newLayer = edited->Definitions()->Layers()->AddLayer();
    TYClass_SVQ_Operation* newOp = edited->Execute()->Classifications()->AddOperation();
    editor.ClassEditPanel->InitClassConnection(edited);
    edited->ExpandNodesForEdit();

    auto* clauseFrame = Shown<TYFRM_SVQ_Clausel>(editor, newClause);
    ASSERT_NE(clauseFrame, nullptr);
    clauseFrame->EDName->clear();
    Type(clauseFrame->EDName, QStringLiteral("Sand"));
    // The entries are matched by their ending, the field name in brackets, whatever text stands
    // before it. A missing field gives -1, which the assertion below catches.
    const int field = clauseFrame->CBField->findText(QStringLiteral("[SOIL]"), Qt::MatchEndsWith);
    ASSERT_GE(field, 0);
    clauseFrame->CBField->setCurrentIndex(field);
    Type(clauseFrame->EDCodes, QStringLiteral("mS,fS"));
    auto* layerFrame = Shown<TYFRM_SVQ_Layer>(editor, newLayer);
    ASSERT_NE(layerFrame, nullptr);
    layerFrame->EDName->clear();
    Type(layerFrame->EDName, QStringLiteral("Sandy"));
    Type(layerFrame->EDCond, QStringLiteral("$1:"));
    auto* opFrame = Shown<TYFRM_SVQ_Operation>(editor, newOp);
    ASSERT_NE(opFrame, nullptr);
    opFrame->EDName->clear();
    Type(opFrame->EDName, QStringLiteral("Sand"));
    Type(opFrame->EDLList.Edit, QStringLiteral("1"));
    // Proves that the input reached the query's modified state; otherwise the check after the save
    // would pass without anything having been saved.
    ASSERT_TRUE(editor.IsModified());
    QTest::mouseClick(editor.TB_Save, Qt::LeftButton);
    ASSERT_FALSE(editor.IsModified()) << "saved";
    editor.YOMEvent_RemoveObject();

    // The file is read into a new object, so the comparison covers what was written to disk and
    // not only what the editor held in memory.
    auto saved = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    saved->LoadQuarvoClassFromFile(file, true);
    ASSERT_EQ(saved->Definitions()->Clausels()->Count(), 1);
    EXPECT_EQ(saved->Definitions()->Layers()->LayerAt(0)->LayerDef(), QStringLiteral("$1:"));

    auto objects = AllFive();
    qint64 fromModel = 0, fromEditor = 0;
    // The lookup is a plain pointer set from outside, so the model's query and the reloaded one
    // each need it before they run.
    model->DictionaryLookup = &Lookup;
    saved->DictionaryLookup = &Lookup;
    // Each run gets a new method object but the same objects and the same file name, so the query
    // is the only input that differs. Run starts at 0, and its value afterwards selects the rows
    // of that run.
    auto run = [&](TYClass_SVQ_LayerQuery& Query, qint64& Run) {
        Method = TY_Quarvo::CreateRoot<TYClass_QueryMethod_LayerQuery>();
        return Method->Execute(*db, *objects, Run, 0, QStringLiteral("Result"), nullptr, 1, glqo_class, Query,
                               file, &Definitions, QStringLiteral("ABC123"));
    };
    EXPECT_EQ(run(*model, fromModel), 0);
    EXPECT_EQ(run(*saved, fromEditor), 0);
    const QStringList expected = Layers(fromModel);
    // Comparing alone would not be enough, since two runs that wrote nothing are equal too. The
    // expected list must have its 15 rows, and at least one of them must end in result 1.
    EXPECT_EQ(expected.size(), 15);
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](const QString& Row) { return Row.endsWith(QLatin1String("|1")); }));
    EXPECT_EQ(Layers(fromEditor), expected);
}

}  // namespace
