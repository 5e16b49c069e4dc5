// Pictures of the plug-in host for a person to look at, written by the
// screenshot run under Xvfb (CTest quarvo_commands_plugins_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run.
#include "commands/plugins/PluginsTestSupport.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TYClass_PluginContainer.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace PluginsTest;

namespace {

class PluginScreenshots : public MainTest::MethodHandlerFixture {
protected:
    void SetUp() override
    {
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
        TPluginProcess::SetLogFolder(QString());
        MethodHandlerFixture::TearDown();
    }
    QTemporaryDir Dir;
};

}  // namespace

TEST_F(PluginScreenshots, ProcessDialog)
{
    const QString program =
        WriteWrapper(Dir.path(), QStringLiteral("survey-export"), QStringLiteral("--sleep 1500"));
    TPluginProcess process(program, {}, true);
    QString error;
    ASSERT_TRUE(process.Start(error)) << qPrintable(error);
    TDlg_PluginProcess dialog(nullptr);
    dialog.SetWorkerThread(&process);
    dialog.SetProcessCaption(QStringLiteral("Survey export to the state archive"));
    dialog.SetOnUserTerminate([&dialog] { dialog.done(QDialog::Accepted); });
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("plugin-process-dialog"));
    EXPECT_TRUE(process.IsRunning());
    // The run is over before its object goes, as the command lets it end.
    QTest::qWait(0);
    while (process.IsRunning())
        QTest::qWait(20);
}

TEST_F(PluginScreenshots, MethodList)
{
    const QString first = WriteWrapper(Dir.path(), QStringLiteral("borehole-check"), QString());
    const QString second = WriteWrapper(Dir.path(), QStringLiteral("gis-export"), QString());
    const QString third = WriteWrapper(Dir.path(), QStringLiteral("ini-tool"), QString());
    auto container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    for (const auto& [name, file] : {std::pair{"Borehole check", first}, std::pair{"GIS export", second}}) {
        auto* c = container->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
        c->SetDisplayName(QString::fromLatin1(name));
        c->SetPluginType(pt_ExePlugin);
        c->SetDLLFile(file);
        c->PluginNode()->SetAvailableOnObjectQuery(true);
    }
    const QString cfg = Dir.filePath(QStringLiteral("plugins.cfg"));
    container->SaveToFile(cfg);
    const QString ini = Dir.filePath(QStringLiteral("QUARVO.INI"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[Plugins]\nP1=Tool\n[Tool]\nName=Layer statistics\nExecute=%1\nDBNode=4\n")
                .arg(third)
                .toUtf8());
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
    query->TreeViewUI_AddRootClassNode(om.DB_TreeView->TreeViewHandler());
    om.DB_TreeView->setCurrentItem(static_cast<QTreeWidgetItem*>(query->TreeViewUI_TreeNode()));
    om.YOM_ShowMethods();
    EXPECT_EQ(3, om.MethodListView->count());
    WidgetTest::SaveScreenshot(&om, QStringLiteral("plugin-methods"));
    om.Done_YOMDesign();
}
