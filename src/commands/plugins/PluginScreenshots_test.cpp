// Pictures of the plug-in host for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_commands_plugins_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run.
#include "commands/plugins/FRM_CommandScript.h"
#include "commands/plugins/Meth_ExecuteNETPlugin.h"
#include "commands/plugins/Meth_ExecuteWPFPlugin.h"
#include "commands/plugins/PluginsTestSupport.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TYClass_CommandScript.h"
#include "commands/plugins/TYClass_PluginContainer.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

using namespace PluginsTest;

namespace {

// Builds the plug-in dialogs, method list and editor frames with made-up data and saves a picture
// of each. SetUp registers the classes before a test creates its objects, and the tests that go
// through the method handler write a configuration file into Dir and let the handler read it back,
// so the pictures show loaded data. Most of the waiting is done with QTest::qWait, which keeps the
// event loop turning so process output and repaints get through. The few checks confirm that a
// picture shows the intended state.
class PluginScreenshots : public MainTest::MethodHandlerFixture {
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp at once and the test body is not run, but GoogleTest still calls
        // TearDown, which therefore has to work without the steps below.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        MethodHandlerFixture::SetUp();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoPluginCommands();
        ASSERT_TRUE(Dir.isValid());
        TPluginProcess::SetLogFolder(Dir.filePath(QStringLiteral("logs")));
    }
    void TearDown() override
    {
        // The log folder is a static setting that outlives the test, while Dir is deleted with the
        // fixture, so the path is taken back here first.
        TPluginProcess::SetLogFolder(QString());
        MethodHandlerFixture::TearDown();
    }
    // Each test gets its own fixture and so its own folder, which is why several tests can use the
    // name plugins.cfg without meeting each other's files.
    QTemporaryDir Dir;
};

}  // namespace

TEST_F(PluginScreenshots, ProcessDialog)
{
    // The sleep keeps the program alive while the picture is taken; if it ended sooner, the
    // IsRunning check below would fail.
    const QString program =
        WriteWrapper(Dir.path(), QStringLiteral("survey-export"), QStringLiteral("--sleep 1500"));
    // Declared before the dialog that keeps a pointer to it, so the dialog is destroyed first.
    TPluginProcess process(program, {}, true);
    QString error;
    ASSERT_TRUE(process.Start(error)) << qPrintable(error);
    TDlg_PluginProcess dialog(nullptr);
    dialog.SetWorkerThread(&process);
    dialog.SetProcessCaption(QStringLiteral("Survey export to the state archive"));
    // The handler only closes the dialog and does not stop the process; the loop at the end relies
    // on the program ending by itself.
    dialog.SetOnUserTerminate([&dialog] { dialog.done(QDialog::Accepted); });
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("plugin-process-dialog"));
    EXPECT_TRUE(process.IsRunning());
    // The run is over before its object goes, as the command lets it end.
    QTest::qWait(0);
    // There is no time limit here, so a program that never ends would hang the test.
    while (process.IsRunning())
        QTest::qWait(20);
}

TEST_F(PluginScreenshots, MethodList)
{
    const QString first = WriteWrapper(Dir.path(), QStringLiteral("borehole-check"), QString());
    const QString second = WriteWrapper(Dir.path(), QStringLiteral("gis-export"), QString());
    const QString third = WriteWrapper(Dir.path(), QStringLiteral("ini-tool"), QString());
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    // Both pairs deduce to the same type, const char* with QString, although the two names differ
    // in length; a braced list needs one common type.
    for (const auto& [name, file] : {std::pair{"Borehole check", first}, std::pair{"GIS export", second}}) {
        auto* c = container->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
        c->SetDisplayName(QString::fromLatin1(name));
        c->SetPluginType(pt_ExePlugin);
        c->SetDLLFile(file);
        // Matches the query node created further down, whose Kind is yomk_ObjectQuery.
        c->PluginNode()->SetAvailableOnObjectQuery(true);
    }
    const QString cfg = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(cfg);
    const QString ini = Dir.filePath(QStringLiteral("QUARVO.INI"));
    // The third plug-in comes from the INI file instead: P1 in [Plugins] names the section [Tool],
    // which holds the caption, the program path put in for %1, and DBNode=4, the same number as
    // the query's NodeID.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Plugins]\nP1=Tool\n[Tool]\nName=Layer statistics\nExecute=%1\nDBNode=4\n")
                .arg(third)
                .toUtf8());
    // Closing flushes the buffered text to disk, so ReadPlugins finds the whole file.
    f.close();
    QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Handler->ReadPlugins(ini, cfg);

    auto databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
    auto system = TY_Quarvo::CreateRoot<TYOMSY_System>();
    TQuarvoOM om;
    om.Init_YOMDesign(*databases, *system, *Handler);
    om.Init_SetControlResources();
    om.setGeometry(20, 20, 1000, 600);
    auto query = TY_Quarvo::CreateRoot<TPluginTestNode>();
    query->Caption = QStringLiteral("Boreholes deeper than 30 m");
    query->NodeID = 4;
    query->Kind = yomk_ObjectQuery;
    // The tree item has to exist before the next line can fetch it and make it current.
    query->TreeViewUI_AddRootClassNode(om.DB_TreeView->TreeViewHandler());
    om.DB_TreeView->setCurrentItem(static_cast<QTreeWidgetItem*>(query->TreeViewUI_TreeNode()));
    om.YOM_ShowMethods();
    // Two plug-ins from plugins.cfg and one from the INI file make 3. EXPECT lets the test go on,
    // so the picture is saved even when the count is wrong.
    EXPECT_EQ(3, om.MethodListView->count());
    WidgetTest::SaveScreenshot(&om, QStringLiteral("plugin-methods"));
    // Called while the databases, the system and the query node still exist.
    om.Done_YOMDesign();
}

namespace {

// Adds one fully described configuration to the container and returns it for further changes;
// callers do not delete it. Name also serves as the assembly ID and the end of the ProgID, so
// "Statistics" gives "Quarvo.Plugins.Statistics".
TYClass_PluginConfiguration* AddShown(TYClass_PluginContainer& Container, const QString& Name,
                                      TPluginType Type, const QString& File)
{
    auto* c = Container.PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
    c->SetDisplayName(Name);
    c->SetPluginType(Type);
    c->SetDLLFile(File);
    c->SetASMID(Name);
    c->SetProgID(QStringLiteral("Quarvo.Plugins.") + Name);
    c->DescriptionLocalizeStrings()->SetString(ystr_english,
                                               QStringLiteral("Checks the boreholes of the query for gaps "
                                                              "in their layer descriptions."));
    c->PluginNode()->SetAvailableOnObjectQuery(true);
    return c;
}

}  // namespace

TEST_F(PluginScreenshots, MonitoredPluginRunning)
{
    // The wrapper reports steps 10, 25 and 40 and then keeps working, which leaves time to
    // photograph the form in mid-run at 40.
    const QString program = WriteWrapper(
        Dir.path(), QStringLiteral("layer-check"),
        QStringLiteral("--step 10 'Reading 124 boreholes' --step 25 'Checking the layer descriptions' "
                       "--step 40 'Borehole B 17: gap between 4.20 m and 4.60 m' --work 4000"));
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    AddShown(*container, QStringLiteral("Layer check"), pt_QuarvoMonitored, program);
    const QString cfg = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(cfg);
    Handler->PLUGINS_ReadNetDLLConfig(cfg);
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    node->NodeID = 4;
    node->InvID = QStringLiteral("Q12");
    TMeth_ExecuteNETPlugin form;
    // Takes the last method in the list, relying on the configuration read just above having
    // appended its single plug-in there.
    form.GlobalMethodIndex = QuarvoMethods()->MethodReferenzes.Count() - 1;
    form.SetYOMClass(node.get());
    form.Initialize();
    form.CB_ExtendedView->setChecked(true);
    ASSERT_TRUE(form.PrepareNode());
    form.show();
    form.InitAfterShow();
    // One timer serves all three loops, so their limits count from the same start: if loading
    // takes 1000 ms, the wait for the message has 7000 ms left, not 8000. A timeout only ends a
    // loop and does not itself fail the test.
    QElapsedTimer timer;
    timer.start();
    while (form.State() != TMeth_ExecuteNETPlugin::rsLoaded && timer.elapsed() < 4000)
        QTest::qWait(20);
    form.StartClick();
    // "B 17" occurs only in the message of step 40, so once it is in the memo the progress is
    // expected to be 40.
    while (!form.Memo->toPlainText().contains(QLatin1String("B 17")) && timer.elapsed() < 8000)
        QTest::qWait(20);
    EXPECT_EQ(40, form.FStatusBar->Progress());
    WidgetTest::SaveScreenshot(&form, QStringLiteral("plugin-monitor"));
    form.CancelClick();
    // Gives the cancelled run time to leave rsRunning before the form is destroyed.
    while (form.State() == TMeth_ExecuteNETPlugin::rsRunning && timer.elapsed() < 12000)
        QTest::qWait(20);
}

TEST_F(PluginScreenshots, WidgetPluginHosted)
{
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    // The path comes from a macro that must expand to a string literal, as QStringLiteral accepts
    // nothing else.
    AddShown(*container, QStringLiteral("Statistics"), pt_WPF, QStringLiteral(QUARVO_TEST_WIDGET_PLUGIN));
    const QString cfg = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(cfg);
    Handler->PLUGINS_ReadNetDLLConfig(cfg);
    auto node = TY_Quarvo::CreateRoot<TPluginTestNode>();
    TMeth_ExecuteWPFPlugin form;
    form.GlobalMethodIndex = QuarvoMethods()->MethodReferenzes.Count() - 1;
    form.SetYOMClass(node.get());
    form.Initialize();
    ASSERT_TRUE(form.PrepareNode());
    form.InitAfterShow();
    // The plug-in must be there as soon as InitAfterShow returns; there is no waiting loop as in
    // the monitored test. On failure the form's load error is printed.
    ASSERT_TRUE(form.Plugin()) << qPrintable(form.LoadError());
    // The test sets the progress itself, so the picture does not depend on what the plug-in
    // reports.
    form.ShowProgress(50, QStringLiteral("Half of the boreholes counted"));
    WidgetTest::SaveScreenshot(&form, QStringLiteral("plugin-widget-host"));
}

TEST_F(PluginScreenshots, ConfigurationEditorAndScriptFrame)
{
    // The frame registry is shared beyond this test, so it is emptied before the property frames
    // are registered and again at the end.
    QuarvoFrameClasses().Clear();
    RegisterPropertyFrames();
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    AddShown(*container, QStringLiteral("Layer check"), pt_QuarvoMonitored,
             QStringLiteral("/opt/layer-check"));
    auto* exe = AddShown(*container, QStringLiteral("GIS export"), pt_ExePlugin,
                         WriteWrapper(Dir.path(), QStringLiteral("gis-export"), QString()));
    exe->SetPluginVersion(QStringLiteral("2.1"));
    exe->PluginNode()->SetWaitForFinish(true);
    {
        TDlg_TGProp dialog;
        dialog.setModal(false);
        dialog.resize(1050, 700);
        // Passing exe along with the container names the second entry, the one given a version and
        // the wait flag above.
        dialog.Prepare(container.get(), nullptr, GetResString(10365), exe, trpop_EffectDesign, nullptr);
        dialog.ClassEditPanel()->SetPropertyPanelWidth(300);
        dialog.show();
        QTest::qWait(100);
        WidgetTest::SaveScreenshot(&dialog, QStringLiteral("plugin-config-editor"));
        // Cuts the panel's link to the configuration objects before the block ends and the dialog
        // is destroyed; the container lives on until the end of the test.
        dialog.ClassEditPanel()->ClearClassConnection();
    }

    auto templates = TY_Quarvo::CreateRoot<TYClass_InterpolationExport>();
    auto* script = templates->ScriptContainer()->Scripts()->AddClassToCollection<TYClass_CommandScript>();
    script->SetDisplayName(QStringLiteral("Isolines"));
    script->SetDescriptionText(QStringLiteral("Calculate Isolines (distance = 1m)"));
    // The script is only text for the frame to display; nothing here runs it.
    script->SetScript(QStringLiteral("Sub Main()\n"
                                     "    '=========================================\n"
                                     "    ' Template script for calculate\n"
                                     "    Dim SurferApp As Object\n"
                                     "    Dim Doc As Object\n"
                                     "    Set SurferApp = CreateObject(\"Surfer.Application\")\n"
                                     "    Set Doc = SurferApp.Documents.Add\n"
                                     "    If Doc Is Nothing Then Exit Sub\n"
                                     "End Sub"));
    TYFRM_CommandScript frame;
    // The frame gets a plain pointer into templates, which is declared earlier and so outlives it.
    // The object is set before SetupEdits is called.
    frame.SetPropertyClassObject(script, nullptr);
    frame.SetupEdits();
    frame.resize(560, 460);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("command-script-frame"));
    QuarvoFrameClasses().Clear();
}
