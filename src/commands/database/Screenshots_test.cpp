// Pictures of the connection windows for a person to look at, written by
// the screenshot run under Xvfb (CTest quarvo_commands_database_screenshots)
// into <build>/screenshots; skipped in the ordinary offscreen run. The
// windows show the program's own texts (the widget test main loads them).
#include "commands/database/Dlg_ConnectionStringEditor.h"
#include "commands/database/Meth_DBPrjConvert.h"
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "commands/database/Meth_DatabaseProperties.h"
#include "commands/database/Meth_ImportSystemDatabaseConfigs.h"
#include "data/database/DatabaseTestSupport.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

const QString kServerConnection =
    QStringLiteral("DriverID=PG;Server=127.0.0.1;Port=5432;Database=geo;User_Name=quarvo;Password=s3cret");

// The classes of the database layer registered, for the windows that read
// an installation.
class CommandsScreenshots : public DatabaseTest::DatabaseTestBase {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
        DatabaseTestBase::SetUp();
    }
};

TEST_F(CommandsScreenshots, CreateConnection)
{
    TMethDatabaseCreateConnection form;
    form.Initialize();
    form.SetHelpCtrlClassMode(2);
    form.Edit_DBName->setText(QStringLiteral("Site North"));
    form.P2_EdtConnectionString->setText(MaskedConnectionText(kServerConnection));
    form.P2_EdtConnectionString->setCursorPosition(0);
    EXPECT_FALSE(form.P2_EdtConnectionString->text().contains(QStringLiteral("s3cret")));
    // Wide enough for the whole string, its masked password at the end.
    form.resize(680, form.sizeHint().height());
    WidgetTest::SaveScreenshot(&form, QStringLiteral("database-connection-create"));
}

TEST_F(CommandsScreenshots, ConnectionStringEditor)
{
    TYDO_ConnectionStringEditModel model(kServerConnection);
    TDlg_ConnectionStringEditor dialog(model);
    WidgetTest::SaveScreenshot(&dialog, QStringLiteral("connection-string-editor"));
}

TEST_F(CommandsScreenshots, DeleteConnection)
{
    TMethDatabaseDeleteConnection form;
    form.Initialize();
    form.SetHelpCtrlClassMode(1);
    form.LabFilename->setText(QStringLiteral("/HOME/ANN/DATA/SITE-NORTH.SQLITE"));
    WidgetTest::SaveScreenshot(&form, QStringLiteral("database-connection-delete"));
}

TEST_F(CommandsScreenshots, DatabaseViewProperties)
{
    TMethDatabaseProperties form;
    form.Initialize();
    form.SetHelpCtrlClassMode(1);
    form.setWindowTitle(form.windowTitle() + QStringLiteral(" Site North"));
    form.EDVis->setText(QStringLiteral("ID --- Name"));
    form.EDWhere->setText(QStringLiteral("PRJ_USER = 'Ann'"));
    // Set as the loading sets them: the boxes' handlers stay quiet.
    form.InHandleON = true;
    for (QCheckBox* box : {form.CB_ShowProjects, form.CB_LocTypes, form.CB_DBAdmin, form.CB_ADCTree})
        box->setChecked(true);
    form.InHandleON = false;
    // A database that hides its measuring-point types.
    form.CB_InvTypes->setEnabled(false);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("database-view-properties"));
}

// The import window over an older ini file: "Geo" has a configuration
// already, so its item is greyed and the status bar says why.
TEST_F(CommandsScreenshots, SystemDatabaseImport)
{
    UsersTest::ScopedInstallation installation;
    installation.Write(QStringLiteral("CONFIG/Geo.CON"), QByteArray());
    installation.Write(QStringLiteral("QUARVO.INI"),
                       QByteArrayLiteral("[SystemDataBases]\r\n1=Geo\r\n2=Archive\r\n3=Site North\r\n"));
    TMeth_ImportSystemDatabaseConfigs form;
    form.Initialize();
    form.BtnEdit_QuarvoINI->setText(installation.Q(QStringLiteral("QUARVO.INI")));
    ASSERT_EQ(form.Listbox_Connections->count(), 3);
    form.Listbox_Connections->item(1)->setCheckState(Qt::Checked);
    form.Listbox_Connections->setCurrentRow(1);
    form.Listbox_ConnectionsClick(form.Listbox_Connections->item(0));
    WidgetTest::SaveScreenshot(&form, QStringLiteral("system-database-import"));
}

TEST_F(CommandsScreenshots, ProjectConvertWizard)
{
    TPrjConvert form;
    form.Initialize();
    form.SetHelpCtrlClassMode(1);
    WidgetTest::SaveScreenshot(&form, QStringLiteral("project-convert-wizard"));
}

}  // namespace
