// The plug-in monitor window with the test plug-in program in its monitored
// mode: loading and connecting, the progress shown, the requests answered
// by the window's own channel, cancelling (also of a plug-in that does not
// stop) and the refusal to close while a run goes on.
#include "commands/plugins/Meth_ExecuteNETPlugin.h"
#include "commands/plugins/PluginsTestSupport.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TYClass_PluginContainer.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodReferenz.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

using namespace PluginsTest;

namespace {

// Polls a condition while the event loop runs, since connections, messages and process ends arrive
// as events. Done is called repeatedly and must have no side effects.
bool WaitFor(const std::function<bool()>& Done, int WaitMs = 4000)
{
    QElapsedTimer timer;
    timer.start();
    while (!Done() && timer.elapsed() < WaitMs)
        QTest::qWait(10);
    // Asked once more, so a condition that came true during the last pause still counts.
    return Done();
}

// A missing or unreadable file gives an empty object, so the comparisons in a test fail instead of
// the reading.
QJsonObject ReadJson(const QString& File)
{
    QFile f(File);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Message boxes answered with a chosen button and recorded.
class AnsweringDialogs : public IQuarvoDialogs {
public:
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        // Kept as "Caption: Text", one entry per box, so a test can count the questions as well as
        // find none.
        Shown << Caption + QStringLiteral(": ") + Text;
        return Answer;
    }
    // Read at the moment a box is asked; a test may change it between two presses.
    int Answer = mrOk;
    QStringList Shown;

private:
    // Declared last, so it is built after Answer and Shown and destroyed before them: the boxes
    // are installed only while both exist.
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

// Register writes a configuration and gives its index, Open makes a window for that index, and the
// tests wait for the window's state to change. Windows and nodes belong to the fixture, so the
// pointers from Open stay valid until TearDown.
class MonitoredPlugin : public MainTest::MethodHandlerFixture {
protected:
    void SetUp() override
    {
        MethodHandlerFixture::SetUp();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoPluginCommands();
        ASSERT_TRUE(Dir.isValid());
        // Group and others get no rights on the folder that holds the programs to be started.
        QFile::setPermissions(Dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        TPluginProcess::SetLogFolder(Dir.filePath(QStringLiteral("logs")));
    }
    void TearDown() override
    {
        // The windows go first, while the handler and the log folder are still set up; as plain
        // members they would outlive this method.
        Windows.clear();
        // The plug-ins of closed windows are gone before the next test.
        QTest::qWait(50);
        TPluginProcess::SetLogFolder(QString());
        MethodHandlerFixture::TearDown();
    }
    // Registers the monitored plug-in (the wrapper of the test program with
    // the options); its global index.
    int Register(const QString& Name, const QString& Options)
    {
        auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
        auto* c = container->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
        // The name also serves as the file name of the wrapper and the configuration, so it must
        // differ between two plug-ins of one test.
        c->SetDisplayName(Name);
        c->SetPluginType(pt_QuarvoMonitored);
        c->SetDLLFile(WriteWrapper(Dir.path(), Name, Options));
        c->DescriptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Checks the boreholes"));
        // Open builds object-query nodes, so the plug-in is made available on them.
        c->PluginNode()->SetAvailableOnObjectQuery(true);
        const QString file = Dir.filePath(Name + QStringLiteral(".cfg"));
        // Saved and read back through the handler, so the window works from what a configuration
        // file delivers and not from the objects built here.
        container->SaveToFile(file);
        Handler->PLUGINS_ReadNetDLLConfig(file);
        const TY3_MethodReferenzes& refs = QuarvoMethods()->MethodReferenzes;
        // The file holds one plug-in, and its reference is taken to be the last one added.
        return refs.Count() - 1;
    }
    // A window of the index on a fresh query node, loaded and connected.
    TMeth_ExecuteNETPlugin* Open(int Index, const QString& InvID, bool Extended = false)
    {
        auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
        node->NodeID = 4;
        node->Kind = yomk_ObjectQuery;
        node->InvID = InvID;
        auto form = std::make_unique<TMeth_ExecuteNETPlugin>();
        form->MShowType = CWS_Modal;
        form->GlobalMethodIndex = Index;
        // The window gets a plain pointer to the node, which is why the node is kept in Nodes
        // below.
        form->SetYOMClass(node.get());
        form->Initialize();
        // Set before the plug-in starts, so the lines written while loading already follow the
        // chosen view.
        form->CB_ExtendedView->setChecked(Extended);
        // On a refusal the window is destroyed before the node, in reverse order of declaration,
        // and the caller gets null.
        if (!form->PrepareNode()) return nullptr;
        // The hello may still be on its way when this returns, so the tests wait for Loaded before
        // they press Start.
        form->InitAfterShow();
        Nodes.push_back(std::move(node));
        Windows.push_back(std::move(form));
        return Windows.back().get();
    }
    static bool Loaded(const TMeth_ExecuteNETPlugin* Form)
    {
        // True in this one state only: a running or finished window no longer counts as loaded.
        return Form->State() == TMeth_ExecuteNETPlugin::rsLoaded;
    }

    QTemporaryDir Dir;
    AnsweringDialogs Dialogs;
    std::vector<QuarvoPtr<TPluginTestNode>> Nodes;
    // Declared after Nodes and Dir, so remaining windows are destroyed before the nodes they point
    // to and before the folder is removed.
    std::vector<std::unique_ptr<TMeth_ExecuteNETPlugin>> Windows;
};

}  // namespace

TEST_F(MonitoredPlugin, ProgressShowsTheBarOnlyForZeroToHundred)
{
    // No node and no program are needed: ShowProgress works on an initialised window alone.
    TMeth_ExecuteNETPlugin form;
    form.Initialize();
    struct TCase {
        int Percent;
        const char* Message;
        bool Visible;
        int Bar;
        const char* Text;
    };
    // The rows build on each other in one window. 120 hides the bar but leaves its value at 40 and
    // still shows its message; -1 with no message changes nothing more; 0 brings the bar back at 0
    // under the old text "Overshoot".
    const TCase cases[] = {
        {40, "Reading the layers", true, 40, "Reading the layers"},
        {120, "Overshoot", false, 40, "Overshoot"},
        {-1, "", false, 40, "Overshoot"},
        {0, "", true, 0, "Overshoot"},
        {100, "Done", true, 100, "Done"},
    };
    for (const TCase& c : cases) {
        form.ShowProgress(c.Percent, QString::fromLatin1(c.Message));
        EXPECT_EQ(c.Visible, form.FStatusBar->ProgressbarVisible()) << c.Percent;
        EXPECT_EQ(c.Bar, form.FStatusBar->Progress()) << c.Percent;
        EXPECT_EQ(QLatin1String(c.Text), form.FStatusBar->Text()) << c.Percent;
    }
    // Only the messages given are logged; an empty one changes only the bar.
    EXPECT_EQ(QStringList({QStringLiteral("Reading the layers"), QStringLiteral("Overshoot"),
                           QStringLiteral("Done")}),
              form.MemoLines());
}

TEST_F(MonitoredPlugin, LoadsConnectsRunsAndAnswersInTheExtendedView)
{
    const QString report = Dir.filePath(QStringLiteral("run.json"));
    // The two steps are one inside and one outside 0..100, and the request asks for the same start
    // information that "Start" hands over, so both can be compared later.
    const int index = Register(QStringLiteral("check"),
                               QStringLiteral("--out '%1' --step 40 'Layers read' --step 120 'Overshoot' "
                                              "--request 'RequestData=StartupInformation'")
                                   .arg(report));
    TMeth_ExecuteNETPlugin* form = Open(index, QStringLiteral("BH-1"), true);
    ASSERT_TRUE(form);
    EXPECT_EQ(QStringLiteral("Checks the boreholes"), form->LB_Description->text());
    EXPECT_EQ(QStringLiteral("Plugins:"), form->windowTitle());
    // The memo is printed on failure, as it holds the plug-in's error if there was one.
    ASSERT_TRUE(WaitFor([&] { return Loaded(form); })) << qPrintable(form->MemoLines().join('\n'));
    EXPECT_TRUE(form->BtnStart->isEnabled());
    EXPECT_FALSE(form->BtnCancel->isEnabled());
    // The first five lines are fixed; the start information follows them, and its node is
    // recognised by "BH-1".
    const QStringList head = form->MemoLines().mid(0, 5);
    EXPECT_EQ(QStringList({GetResString(10384) + QStringLiteral("..."), GetResString(10383),
                           GetResString(10385), QString(), QStringLiteral("Startup parameters as JSON:")}),
              head);
    EXPECT_TRUE(form->MemoLines().join('\n').contains(QStringLiteral("\"BH-1\"")));

    form->BtnStart->click();
    // The state changes within the click itself, so no wait is needed here.
    EXPECT_EQ(TMeth_ExecuteNETPlugin::rsRunning, form->State());
    EXPECT_FALSE(form->BtnStart->isEnabled());
    EXPECT_TRUE(form->BtnCancel->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return form->State() == TMeth_ExecuteNETPlugin::rsFinished; }));
    const QJsonObject run = ReadJson(report);
    // The report holds what the program received. Both the start information and the first answer
    // must equal the window's own text, which proves the way out and the way back.
    EXPECT_EQ(form->StartupValues(), run.value(QLatin1String("start")).toString());
    EXPECT_EQ(form->StartupValues(), run.value(QLatin1String("answers")).toArray().at(0).toString());
    const QString memo = form->MemoLines().join('\n');
    // One joined text with the line breaks proves that the two messages stand directly one after
    // the other and in the order sent.
    EXPECT_TRUE(memo.contains(QStringLiteral("Layers read\nOvershoot\n")));
    EXPECT_TRUE(memo.contains(QStringLiteral("Request: RequestData=StartupInformation")));
    // 10386 is the line the cancel tests find at the end of the memo; a run that finished by
    // itself must not have it.
    EXPECT_FALSE(memo.contains(GetResString(10386)));
    // The 120 % hid the bar; the run's end clears the text.
    EXPECT_FALSE(form->FStatusBar->ProgressbarVisible());
    EXPECT_TRUE(form->FStatusBar->Text().isEmpty());
    // The plug-in stays for the next run.
    EXPECT_TRUE(form->BtnStart->isEnabled());
    // Starting from rsFinished instead of rsLoaded: the same program takes a second run.
    form->BtnStart->click();
    EXPECT_EQ(TMeth_ExecuteNETPlugin::rsRunning, form->State());
    EXPECT_TRUE(WaitFor([&] { return form->State() == TMeth_ExecuteNETPlugin::rsFinished; }));
}

TEST_F(MonitoredPlugin, CancelLogsOnlyOnceTheProgramEndedAndClosingWaits)
{
    const int index = Register(QStringLiteral("long"), QStringLiteral("--work 3000"));
    TMeth_ExecuteNETPlugin* form = Open(index, QStringLiteral("BH-2"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitFor([&] { return Loaded(form); }));
    // Loaded but not running, the window may close; the same question is refused once the run has
    // begun.
    EXPECT_TRUE(form->FormCloseQuery());
    form->StartClick();
    ASSERT_EQ(TMeth_ExecuteNETPlugin::rsRunning, form->State());
    EXPECT_FALSE(form->FormCloseQuery()) << "no closing while the plug-in runs";
    // Shown first, since isVisible would be false for a window that was never opened and the check
    // after reject would prove nothing.
    form->show();
    form->reject();
    EXPECT_TRUE(form->isVisible()) << "nor by Escape";
    // A guarded pointer, because the process object frees itself once it has ended; the later
    // check therefore accepts null as well as a stopped process.
    QPointer<TPluginProcess> process = form->PluginProcess();
    ASSERT_TRUE(process);
    form->CancelClick();
    // The press is only a request. Neither the line nor the state may change before the program is
    // gone.
    EXPECT_FALSE(form->MemoLines().contains(GetResString(10386)));
    EXPECT_EQ(TMeth_ExecuteNETPlugin::rsRunning, form->State());
    ASSERT_TRUE(WaitFor([&] { return form->State() != TMeth_ExecuteNETPlugin::rsRunning; }));
    EXPECT_TRUE(process.isNull() || !process->IsRunning()) << "the program ended before the run did";
    EXPECT_EQ(GetResString(10386), form->MemoLines().last());
    EXPECT_TRUE(form->FormCloseQuery());
    // A single press and the refused closings ask nothing; the question belongs to the second
    // press.
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(MonitoredPlugin, ASecondCancelEndsAPluginThatDoesNotStopAfterTheQuestion)
{
    // The plug-in is told to ignore the request, so the first press alone cannot end the run.
    const int index = Register(QStringLiteral("hung"), QStringLiteral("--work 4000 --ignore-cancel"));
    TMeth_ExecuteNETPlugin* form = Open(index, QStringLiteral("BH-3"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(WaitFor([&] { return Loaded(form); }));
    form->StartClick();
    form->CancelClick();
    // Gives the event loop time to deliver the first request before the next press.
    QTest::qWait(100);
    Dialogs.Answer = mrNo;
    form->CancelClick();
    // Exactly one box after two presses: the first press asked nothing.
    ASSERT_EQ(1, Dialogs.Shown.size());
    QTest::qWait(100);
    EXPECT_EQ(TMeth_ExecuteNETPlugin::rsRunning, form->State()) << "No keeps the plug-in";
    Dialogs.Answer = mrYes;
    // After a No the next press asks again, and only the Yes ends the program.
    form->CancelClick();
    // The limit of 3000 ms plus the two pauses of 100 ms stays below the 4000 given as work, so
    // the run must have been ended by the Yes and not by its own finish.
    ASSERT_TRUE(WaitFor([&] { return form->State() != TMeth_ExecuteNETPlugin::rsRunning; }, 3000));
    EXPECT_EQ(GetResString(10386), form->MemoLines().last());
    EXPECT_FALSE(form->PluginProcess());
    // Unlike a finished run, which leaves the plug-in ready, there is no program left to start.
    EXPECT_FALSE(form->BtnStart->isEnabled()) << "the plug-in is gone";
}

TEST_F(MonitoredPlugin, AProgramThatEndsBeforeItsHelloGivesItsExitCode)
{
    const QString program = Dir.filePath(QStringLiteral("quitter"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script ends at once with code 7 and never connects, so the window learns of it only
    // through the end of the process.
    f.write("#!/bin/sh\nexit 7\n");
    f.close();
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Built by hand, as Register would put its wrapper in place of this script.
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    auto* c = container->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
    c->SetPluginType(pt_QuarvoMonitored);
    c->SetDLLFile(program);
    const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(file);
    Handler->PLUGINS_ReadNetDLLConfig(file);
    TMeth_ExecuteNETPlugin* form = Open(QuarvoMethods()->MethodReferenzes.Count() - 1, QStringLiteral("X"));
    ASSERT_TRUE(form);
    ASSERT_TRUE(
        WaitFor([&] { return form->MemoLines().last().startsWith(QLatin1String("Plugin Error: ")); }));
    EXPECT_TRUE(form->MemoLines().last().contains(QLatin1String("exit code 7")));
    EXPECT_FALSE(form->BtnStart->isEnabled());
    // Called directly, past the disabled button: the method itself must refuse without a connected
    // plug-in.
    form->StartClick();
    EXPECT_EQ(TMeth_ExecuteNETPlugin::rsOpened, form->State());

    // A program that is not there: the error in the memo, never raised.
    TMeth_ExecuteNETPlugin missing;
    // Removed only after the configuration was read, so the index stays valid and PrepareNode
    // still agrees; the failure comes with the start.
    QFile::remove(program);
    missing.GlobalMethodIndex = QuarvoMethods()->MethodReferenzes.Count() - 1;
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    missing.SetYOMClass(node.get());
    missing.Initialize();
    ASSERT_TRUE(missing.PrepareNode());
    missing.InitAfterShow();
    // Checked without waiting: a program that cannot be started is reported before InitAfterShow
    // returns, and the message names its path.
    EXPECT_TRUE(missing.MemoLines().last().startsWith(QLatin1String("Plugin Error: ")))
        << qPrintable(missing.MemoLines().join('\n'));
    EXPECT_TRUE(missing.MemoLines().last().contains(program));
}

TEST_F(MonitoredPlugin, NoGlobalIndexRefusesSilently)
{
    // The index is left at its default while a node is set, so the refusal comes from the missing
    // index and not from a missing node.
    TMeth_ExecuteNETPlugin form;
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    form.SetYOMClass(node.get());
    form.Initialize();
    EXPECT_FALSE(form.PrepareNode());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

TEST_F(MonitoredPlugin, TwoWindowsAtOnceEachGetOnlyTheirOwnAnswers)
{
    const QString first = Dir.filePath(QStringLiteral("first.json"));
    const QString second = Dir.filePath(QStringLiteral("second.json"));
    // Both ask the same question, so only the node behind each window can make the answers differ.
    // The work of 300 keeps the two runs going side by side.
    const QString ask = QStringLiteral("--request 'RequestData=StartupInformation' --work 300");
    const int a = Register(QStringLiteral("a"), QStringLiteral("--out '%1' %2").arg(first, ask));
    const int b = Register(QStringLiteral("b"), QStringLiteral("--out '%1' %2").arg(second, ask));
    TMeth_ExecuteNETPlugin* one = Open(a, QStringLiteral("BH-A"), true);
    TMeth_ExecuteNETPlugin* two = Open(b, QStringLiteral("BH-B"), true);
    ASSERT_TRUE(one && two);
    ASSERT_TRUE(WaitFor([&] { return Loaded(one) && Loaded(two); }));
    one->StartClick();
    two->StartClick();
    // Waits for both together, as either may finish first; the reports are read after that.
    ASSERT_TRUE(WaitFor([&] {
        return one->State() == TMeth_ExecuteNETPlugin::rsFinished &&
               two->State() == TMeth_ExecuteNETPlugin::rsFinished;
    }));
    const QString answerOne = ReadJson(first).value(QLatin1String("answers")).toArray().at(0).toString();
    const QString answerTwo = ReadJson(second).value(QLatin1String("answers")).toArray().at(0).toString();
    // Each answer must carry its own node's ident and lack the other's, so a mixed-up or a shared
    // channel would show.
    EXPECT_TRUE(answerOne.contains(QLatin1String("BH-A")) && !answerOne.contains(QLatin1String("BH-B")));
    EXPECT_TRUE(answerTwo.contains(QLatin1String("BH-B")) && !answerTwo.contains(QLatin1String("BH-A")));
    // Each memo logged one request: its own.
    EXPECT_EQ(1, one->MemoLines().filter(QStringLiteral("Request: ")).size());
    EXPECT_EQ(1, two->MemoLines().filter(QStringLiteral("Request: ")).size());
}
