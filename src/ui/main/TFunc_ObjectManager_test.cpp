/*
 * Runs the tree commands through the method handler on a small recorded tree and checks the
 * main-window codes that come out. SetUp adds the handler's rows, registers the factories and
 * builds the nodes; a test then starts an ident on a node and compares what its CodeRecorder
 * collected. A refused command shows as an empty list, so the recorder is created before Start.
 * Two tests look past the codes: one at which entries can start while windows come and go, one at
 * the dialog shown before the shutdown.
 */
#include "ui/main/TFunc_ObjectManager.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"

using namespace MainTest;

namespace {

using Codes = QList<std::pair<int, qint64>>;

// The real function windows behind the handler's rows; a small tree of
// test nodes: root, a query with an object, and a plain folder.
class ObjectManagerFunctions : public MethodHandlerFixture {
protected:
    void SetUp() override
    {
        MethodHandlerFixture::SetUp();
        RegisterQuarvoMainClasses();
        // CWT_GeneralDataGrid has no row here; the test that needs it adds its own.
        for (TMethodIdent ident : {CWT_Func_CloseQueryNode, CWT_SwitchToGll, CWT_Shutdown, CWT_OpenDatabase,
                                   CWT_StartSchnitt, CWT_StartLageplan})
            Handler->AddMethod(ident, QStringLiteral("TFunc"), CWS_Function, MTT_DB, -1, -1, -1, MPS_None);
        RegisterQuarvoObjectManagerFunctions();
        Root = TY_Quarvo::CreateRoot<TTestNode>();
        Root->Caption = QStringLiteral("root");
        // The root gets its row first, because Add hangs each child below a parent that is already
        // in the tree.
        Root->TreeViewUI_AddRootClassNode(&Tree);
        Query = Add(*Root, QStringLiteral("query"), yomk_ObjectQuery);
        Object = Add(*Query, QStringLiteral("object"), yomk_Object);
        Folder = Add(*Root, QStringLiteral("folder"), yomk_Other);
        // The query starts expanded, so a collapse can be seen and a refused command can be told
        // from one that ran.
        Query->TreeViewUI_ExpandNode(false);
    }
    void TearDown() override
    {
        UnregisterQuarvoObjectManagerFunctions();
        // The nodes are freed while Tree and the base fixture still exist.
        Root.reset();
        MethodHandlerFixture::TearDown();
    }
    TTestNode* Add(TTestNode& Parent, const QString& Caption, TYOMNodeKind Kind)
    {
        auto* child = Parent.AddClassToCollection<TTestNode>();
        // Caption and kind are set before the row is made, so the tree handler meets a finished
        // node.
        child->Caption = Caption;
        child->Kind = Kind;
        Parent.TreeViewUI_AddChildNode(child, nullptr);
        return child;
    }
    RecordingTreeHandler::Node* Of(const TY_Quarvo* Node)
    {
        // The cast holds only for nodes shown in Tree, whose rows are of the recording type.
        return static_cast<RecordingTreeHandler::Node*>(Node->TreeViewUI_TreeNode());
    }

    TestResourceTable texts;
    RecordingTreeHandler Tree;
    QuarvoPtr<TTestNode> Root;
    // These three point into the tree below Root and are not to be used after Root.reset().
    TTestNode* Query = nullptr;
    TTestNode* Object = nullptr;
    TTestNode* Folder = nullptr;
};

}  // namespace

TEST_F(ObjectManagerFunctions, CollapsingAQueryNodeWorksFromItsObjectsAndNowhereElse)
{
    {
        // The inner block ends this recorder before the next one starts, so the second list holds
        // only the codes of the second start.
        CodeRecorder codes;
        Start(CWT_Func_CloseQueryNode, Folder);
        EXPECT_TRUE(Of(Query)->Expanded);
        EXPECT_TRUE(codes.Delivered().isEmpty())
            << "below no query nothing runs and the tree keeps its focus";
    }
    CodeRecorder codes;
    // The started node is the object, yet PrepareNode finds the query above it, and that is the
    // node collapsed and selected.
    Start(CWT_Func_CloseQueryNode, Object);
    EXPECT_FALSE(Of(Query)->Expanded);
    EXPECT_TRUE(Query->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(codes.Delivered(), (Codes{{3, 0}})) << "the tree takes the focus again";
}

TEST_F(ObjectManagerFunctions, EachFunctionRunsOnlyOnItsNodeKinds)
{
    // Expected is the complete list. StartSchnitt on a query gives {11, 0} with no {3, 0} behind
    // it, because that function clears TreeFocus.
    struct Case {
        TMethodIdent Ident;
        TYOMNodeKind Kind;
        Codes Expected;
    };
    const Case cases[] = {
        // Without a graphic window the layout list changes nothing.
        {CWT_SwitchToGll, yomk_Object, {}},       {CWT_StartSchnitt, yomk_ObjectQuery, {{11, 0}}},
        {CWT_StartSchnitt, yomk_Object, {}},      {CWT_StartLageplan, yomk_ObjectQuery, {{12, 0}}},
        {CWT_OpenDatabase, yomk_ObjectQuery, {}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share the same expectation line.
        SCOPED_TRACE(QStringLiteral("%1 on kind %2").arg(qint32(c.Ident)).arg(int(c.Kind)).toStdString());
        TTestNode* node = Add(*Root, QStringLiteral("node"), c.Kind);
        CodeRecorder codes;
        Start(c.Ident, node);
        EXPECT_EQ(codes.Delivered(), c.Expected);
        // Takes the node's row out again, so the next case does not meet the rows of earlier ones.
        Root->TreeViewUI_RemoveChildNode(node);
    }
}

// The functions that hand their work to the object editor or the graphic
// window can start only while that window exists: their entries are shown
// disabled until then, instead of doing nothing.
TEST_F(ObjectManagerFunctions, FunctionsThatOpenAnotherWindowWaitForIt)
{
    Handler->AddMethod(CWT_GeneralDataGrid, QStringLiteral("TFunc"), CWS_Function, MTT_DB, -1, -1, -1,
                       MPS_None);
    const TMethodIdent graphic[] = {CWT_StartSchnitt, CWT_StartLageplan, CWT_SwitchToGll};
    for (TMethodIdent ident : graphic)
        EXPECT_FALSE(Handler->CanStartMethod(ident)) << int(ident);
    EXPECT_FALSE(Handler->CanStartMethod(CWT_GeneralDataGrid));
    EXPECT_TRUE(Handler->CanStartMethod(CWT_OpenDatabase)) << "a function that needs nothing";

    // The graphic window gets both a row in the handler and a factory before the entries are
    // expected to be enabled.
    Handler->AddMethod(CWT_GrfMain, QStringLiteral("TGraphic"), CWS_NoModal, MTT_Act, -1, -1, -1, MPS_All);
    RegisterQuarvoMethodForm(CWT_GrfMain, [](QWidget*) { return std::make_unique<TQuarvoMethodForm>(); });
    for (TMethodIdent ident : graphic)
        EXPECT_TRUE(Handler->CanStartMethod(ident)) << int(ident);
    EXPECT_FALSE(Handler->CanStartMethod(CWT_GeneralDataGrid)) << "the object editor is still missing";
    // Withdrawing the factory alone disables the entries again, though the row stays. It is also
    // the test's own clean-up: CWT_GrfMain is not among the idents TearDown unregisters.
    RegisterQuarvoMethodForm(CWT_GrfMain, nullptr);
    EXPECT_FALSE(Handler->CanStartMethod(CWT_StartSchnitt));
}

TEST_F(ObjectManagerFunctions, ShutdownTellsTheUserAndAsksTheMainWindowToClose)
{
    texts.Set(3093, QStringLiteral("Quarvo will automatically quit for the changes to take effect."));
    texts.Set(3078, QStringLiteral("Quarvo Installation"));
    RecordingDialogs dialogs;
    CodeRecorder codes;
    // Any node will do, as this command's PrepareNode accepts without looking at it.
    Start(CWT_Shutdown, Folder);
    // Each entry of Shown reads title, dialog type as a number, then message text, joined by bars.
    EXPECT_EQ(dialogs.Shown,
              QStringList({QStringLiteral("Quarvo Installation|%1|Quarvo will automatically quit for "
                                          "the changes to take effect.")
                               .arg(int(mtInformation))}));
    EXPECT_EQ(codes.Delivered(), (Codes{{19, 0}})) << "closing asks the open methods through the close query";
}
