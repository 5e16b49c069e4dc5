// Pictures of the connection windows for a person to look at, written by
// the screenshot run under Xvfb (CTest quarvo_commands_database_screenshots)
// into <build>/screenshots; skipped in the ordinary offscreen run. The
// windows show the program's own texts (the widget test main loads them).
#include "commands/database/Dlg_ConnectionStringEditor.h"
#include "commands/database/Meth_DatabaseConnectionRules.h"
#include "commands/database/Meth_DatabaseCreateConnection.h"
#include "commands/database/Meth_DatabaseDeleteConnection.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

const QString kServerConnection =
    QStringLiteral("DriverID=PG;Server=127.0.0.1;Port=5432;Database=geo;User_Name=quarvo;Password=s3cret");

class CommandsScreenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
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

}  // namespace
