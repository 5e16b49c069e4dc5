#include "ui/main/TQuarvoMethodHandler.h"

#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/MainTestSupport.h"

QUARVO_CLASS_IMPL(MainTest::TTestNode)

using namespace MainTest;

namespace {

class MethodDispatch : public MethodHandlerFixture {
protected:
    QuarvoPtr<TTestNode> NodeA = TY_Quarvo::CreateRoot<TTestNode>();
    QuarvoPtr<TTestNode> NodeB = TY_Quarvo::CreateRoot<TTestNode>();
};

QStringList Steps(TMethodIdent Ident, std::initializer_list<const char*> Names)
{
    QStringList steps;
    // The window is created before it is set up: its first step still
    // knows no ident.
    for (const char* n : Names)
        steps << QStringLiteral("%1 %2")
                     .arg(qstrcmp(n, "InitMethodForm") == 0 ? 0 : qint32(Ident))
                     .arg(QLatin1StringView(n));
    return steps;
}

using Codes = QList<std::pair<int, qint64>>;

}  // namespace

TEST_F(MethodDispatch, EachShowTypeRunsItsStepsInOrder)
{
    struct Case {
        TMethodIdent Ident;
        TMethodShowType ShowType;
        std::initializer_list<const char*> Steps;
        Codes Posted;
        bool WindowReturned;
    };
    const Case cases[] = {
        {CWT_BuildLocQuery,
         CWS_Modal,
         {"InitMethodForm", "AssignStartParams", "PrepareNode", "InitAfterShow", "ExecuteWithoutShow", "run",
          "ExecuteModalOK", "DoneMethodForm", "Destroyed"},
         {{3, 0}},
         false},
        {CWT_ProjectOpen,
         CWS_Function,
         {"InitMethodForm", "AssignStartParams", "PrepareNode", "ExecuteModalOK", "DoneMethodForm",
          "Destroyed"},
         {{3, 0}},
         false},
        {CWT_BASEditor,
         CWS_NoModal,
         {"InitMethodForm", "AssignStartParams", "CanShowNoModalMethod", "InitAfterShow", "PrepareNode",
          "ShowNodeData"},
         {{47, 0}},
         true},
    };
    for (const Case& c : cases) {
        Log.clear();
        CodeRecorder codes;
        AddRecordingMethod(c.Ident, c.ShowType);
        TQuarvoMethodForm* form = Start(c.Ident, NodeA.get());
        EXPECT_EQ(form != nullptr, c.WindowReturned) << c.ShowType;
        EXPECT_EQ(Log, Steps(c.Ident, c.Steps)) << c.ShowType;
        EXPECT_EQ(codes.Delivered(), c.Posted) << c.ShowType;
        if (form) {
            EXPECT_EQ(form->YOMClass(), NodeA.get());
            EXPECT_EQ(form->MShowType, c.ShowType);
            EXPECT_EQ(Handler->Methods().MethodContainer()->currentWidget(), form);
        } else {
            EXPECT_FALSE(Handler->Methods().HasMethodForm(c.Ident)) << "closed by the dispatcher";
        }
    }
}

TEST_F(MethodDispatch, ModalAndFunctionMethodsThatDoNotRunPostNoFocusCode)
{
    {
        CodeRecorder codes;
        AddRecordingMethod(CWT_BuildLocQuery, CWS_Modal).Prepare = false;
        EXPECT_EQ(Start(CWT_BuildLocQuery, NodeA.get()), nullptr);
        EXPECT_EQ(Log, Steps(CWT_BuildLocQuery, {"InitMethodForm", "AssignStartParams", "PrepareNode",
                                                 "ClearMethod", "DoneMethodForm", "Destroyed"}))
            << "never shown";
        EXPECT_TRUE(codes.Delivered().isEmpty());
    }
    {
        Log.clear();
        CodeRecorder codes;
        AddRecordingMethod(CWT_ProjectOpen, CWS_Function).ClearTreeFocus = true;
        Start(CWT_ProjectOpen, NodeA.get());
        EXPECT_TRUE(Log.contains(QStringLiteral("%1 ExecuteModalOK").arg(qint32(CWT_ProjectOpen))));
        EXPECT_TRUE(codes.Delivered().isEmpty()) << "the focus stays where the method left it";
    }
    {
        // Cancelled: no OK step, but the focus goes back to the tree.
        Log.clear();
        CodeRecorder codes;
        ModalResult = 2;
        AddRecordingMethod(CWT_ImportObjectGroup, CWS_Modal);
        Start(CWT_ImportObjectGroup, NodeA.get());
        EXPECT_FALSE(Log.contains(QStringLiteral("%1 ExecuteModalOK").arg(qint32(CWT_ImportObjectGroup))));
        EXPECT_EQ(codes.Delivered(), (Codes{{3, 0}}));
    }
    {
        // A dialog that does its work without showing.
        Log.clear();
        AddRecordingMethod(CWT_CalcSyn, CWS_Modal).WithoutShow = true;
        Start(CWT_CalcSyn, NodeA.get());
        EXPECT_EQ(
            Log, Steps(CWT_CalcSyn, {"InitMethodForm", "AssignStartParams", "PrepareNode", "InitAfterShow",
                                     "ExecuteWithoutShow", "ExecuteModalOK", "DoneMethodForm", "Destroyed"}));
    }
}

TEST_F(MethodDispatch, AnOpenMethodComesToTheFrontWithNewParametersAndKeepsItsNode)
{
    AddRecordingMethod(CWT_MESEditor, CWS_NoModal);
    AddRecordingMethod(CWT_GrfMain, CWS_NoModal);
    auto* editor = Start(CWT_MESEditor, NodeA.get());
    auto* graphic = Start(CWT_GrfMain, NodeA.get());
    ASSERT_TRUE(editor && graphic);
    EXPECT_EQ(PreviousActiveMethod(), CWT_MESEditor) << "the window shown until the graphic came";
    EXPECT_FALSE(editor->MethodVisible());
    Log.clear();
    CodeRecorder codes;
    auto params = TY_Quarvo::CreateRoot<TTestNode>();
    EXPECT_EQ(Start(CWT_MESEditor, NodeB.get(), params.get()), editor);
    EXPECT_EQ(Log, Steps(CWT_MESEditor, {"AssignStartParams"}));
    EXPECT_EQ(static_cast<RecordingMethodForm*>(editor)->LastParams, params.get());
    EXPECT_EQ(editor->YOMClass(), NodeA.get());
    EXPECT_TRUE(editor->MethodVisible());
    EXPECT_FALSE(graphic->MethodVisible());
    EXPECT_EQ(PreviousActiveMethod(), CWT_MESEditor);
    EXPECT_EQ(codes.Delivered(), (Codes{{49, CWT_MESEditor}})) << "highlighted in the strip";
    EXPECT_EQ(Handler->Methods().ActiveMethodCount(), 2);
}

TEST_F(MethodDispatch, FailuresLeaveNothingBehind)
{
    // An exception of the creation callback is ignored.
    AddRecordingMethod(CWT_ProjectOpen, CWS_Function);
    Handler->ShowQuarvoMethod(
        CWT_ProjectOpen, -1, QPoint(-1, -1), ewpt_Ignore, NodeA.get(),
        [](TQuarvoMethodForm*) { throw EQuarvoError::CreateStr(QStringLiteral("callback")); });
    EXPECT_TRUE(Log.contains(QStringLiteral("%1 ExecuteModalOK").arg(qint32(CWT_ProjectOpen))));

    // One in a modal method's steps reaches the caller after the window closed.
    Log.clear();
    AddRecordingMethod(CWT_BuildLocQuery, CWS_Modal).ThrowInExecute = true;
    {
        CodeRecorder codes;
        EXPECT_THROW(Start(CWT_BuildLocQuery, NodeA.get()), EQuarvoError);
        EXPECT_EQ(Log.last(), QStringLiteral("%1 Destroyed").arg(qint32(CWT_BuildLocQuery)));
        EXPECT_FALSE(Handler->Methods().HasMethodForm(CWT_BuildLocQuery));
        EXPECT_EQ(codes.Delivered(), (Codes{{3, 0}}));
    }
    // An embedded one rebuilds the strip and stays open.
    Log.clear();
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal).ThrowInPrepare = true;
    {
        CodeRecorder codes;
        EXPECT_THROW(Start(CWT_BASEditor, NodeA.get()), EQuarvoError);
        EXPECT_EQ(codes.Delivered(), (Codes{{47, 0}}));
        EXPECT_TRUE(Handler->Methods().HasMethodForm(CWT_BASEditor));
    }
    // A window that fails while it is created is freed, whatever its kind.
    for (const auto& [ident, type] :
         {std::pair{CWT_SampleMixer, CWS_Modal}, std::pair{CWT_WebMap, CWS_NoModal}}) {
        AddRecordingMethod(ident, type).ThrowInInit = true;
        EXPECT_THROW(Start(ident, NodeA.get()), EQuarvoError);
        EXPECT_EQ(Handler->Methods().FindMethodForm(CWT_Unknown), nullptr) << type;
    }
    EXPECT_EQ(Handler->Methods().ActiveMethodCount(), 1) << "only the editor";

    // An embedded window that says it cannot show is freed at once.
    Log.clear();
    AddRecordingMethod(CWT_ADCPreview, CWS_NoModal).ShowNoModal = false;
    EXPECT_EQ(Start(CWT_ADCPreview, NodeA.get()), nullptr);
    EXPECT_EQ(Log.last(), QStringLiteral("%1 Destroyed").arg(qint32(CWT_ADCPreview)));
}

TEST_F(MethodDispatch, AnExclusiveWindowBlocksEveryStart)
{
    auto& exclusive = AddRecordingMethod(CWT_BASEditor, CWS_NoModal);
    exclusive.Exclusive = true;
    AddRecordingMethod(CWT_ProjectOpen, CWS_Function);
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    Log.clear();
    // The message is shown through the core's dialogs; the start is refused.
    int shown = 0;
    WidgetTest::WhenModal([&shown](QWidget* Box) {
        ++shown;
        Box->close();
    });
    EXPECT_EQ(Start(CWT_ProjectOpen, NodeA.get()), nullptr);
    EXPECT_TRUE(Log.isEmpty());
    EXPECT_EQ(shown, 1);
    exclusive.Exclusive = false;
    Start(CWT_ProjectOpen, NodeA.get());
    EXPECT_FALSE(Log.isEmpty());
}

namespace {

// The graphic window as the dispatcher reaches it.
class RecordingGraphicForm : public RecordingMethodForm, public IQuarvoGraphicMethod {
public:
    using RecordingMethodForm::RecordingMethodForm;
    void QuickView_Off() override { Calls << QStringLiteral("QuickView_Off"); }
    void SetStartWithQV(bool Value) override { Calls << QStringLiteral("StartWithQV %1").arg(Value); }
    void COM_OpenGraphicFile(const QString& IniText) override { Calls << QStringLiteral("Open ") + IniText; }
    void QuickView_COMLayoutNeeded(const QString& Text) override
    {
        Calls << QStringLiteral("Layout ") + Text;
    }
    QStringList Calls;
};

class GraphicMethod : public MethodDispatch {
protected:
    void SetUp() override
    {
        MethodDispatch::SetUp();
        Handler->AddMethod(CWT_GrfMain, QStringLiteral("TGRF_MAIN"), CWS_NoModal, MTT_DB, 2, 26, 59, MPS_All);
        FScript.Log = &Log;
        RegisterQuarvoMethodForm(CWT_GrfMain, [this](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
            return std::make_unique<RecordingGraphicForm>(FScript);
        });
    }
    void TearDown() override
    {
        MethodDispatch::TearDown();
        RegisterQuarvoMethodForm(CWT_GrfMain, nullptr);
    }
    RecordingGraphicForm* Graphic()
    {
        return dynamic_cast<RecordingGraphicForm*>(Handler->Methods().FindMethodForm(CWT_GrfMain));
    }
    TFormScript FScript;
};

}  // namespace

TEST_F(GraphicMethod, TheGraphicWindowIsStartedOrBroughtToTheFront)
{
    TQuarvoMethodForm* started = Handler->GraphicMethodNeeded();
    ASSERT_TRUE(started);
    ASSERT_EQ(Graphic(), started);
    EXPECT_EQ(Graphic()->Calls, QStringList{QStringLiteral("StartWithQV 0")});
    EXPECT_EQ(started->YOMClass(), nullptr) << "started without node";
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal);
    Start(CWT_BASEditor, NodeA.get());
    EXPECT_EQ(Handler->GraphicMethodNeeded(), started);
    EXPECT_EQ(Graphic()->Calls,
              (QStringList{QStringLiteral("StartWithQV 0"), QStringLiteral("QuickView_Off")}));
    EXPECT_TRUE(started->MethodVisible());
}

TEST_F(GraphicMethod, WebMapCallsStartTheirMethods)
{
    using Calls = QList<std::pair<int, qint64>>;
    const std::pair<qint32, qint64> posted[] = {
        {1, CWT_BASEditor}, {3, CWT_MESEditor}, {8, CWT_ADCManager}, {56, CWT_ADCStartMethod}};
    for (const auto& [id, method] : posted) {
        CodeRecorder codes;
        Handler->InternalExecuteMethodParams(id, QStringLiteral("ignored"));
        EXPECT_EQ(codes.Delivered(), (Calls{{2, method}})) << id;
    }
    {
        CodeRecorder codes;
        Handler->InternalExecuteMethodParams(4, QString());
        Handler->InternalExecuteMethodParams(-1, QStringLiteral("[Method]"));
        EXPECT_TRUE(codes.Delivered().isEmpty());
    }
    {
        // The graphic is not open: it is asked for and nothing else happens
        // (the receiver here starts nothing).
        CodeRecorder codes;
        Handler->InternalExecuteMethodParams(2, QStringLiteral("[Method]\r\nName=ZoomCrossSection"));
        EXPECT_EQ(codes.Codes, (Calls{{2, CWT_GrfMain}})) << "sent, not posted";
    }
    ASSERT_TRUE(Handler->GraphicMethodNeeded());
    Graphic()->Calls.clear();
    const QString zoom = QStringLiteral("[method]\r\nname=zoomCROSSsection\r\nX=1");
    const QString layout = QStringLiteral("[Method]\r\nName=Other");
    {
        CodeRecorder codes;
        Handler->InternalExecuteMethodParams(2, zoom);
        Handler->InternalExecuteMethodParams(2, layout);
        Handler->InternalExecuteMethodParams(2, QStringLiteral("no ini at all = ]["));
        Handler->InternalExecuteMethodParams(2, QString());
        EXPECT_EQ(codes.Codes.first(), (std::pair<int, qint64>{2, CWT_SwitchToGll}));
    }
    EXPECT_EQ(Graphic()->Calls,
              (QStringList{QStringLiteral("Open ") + zoom, QStringLiteral("Layout ") + layout,
                           QStringLiteral("Layout no ini at all = ][")}));
}
