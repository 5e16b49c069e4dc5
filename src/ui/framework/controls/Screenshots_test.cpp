// Pictures of the windows for a person to look at, written by the screenshot
// run under Xvfb (CTest quarvo_controls_screenshots) into
// <build>/screenshots; skipped in the ordinary offscreen run.
#include "core/EQuarvoError.h"
#include "ui/framework/controls/TQuarvoErrorDlg.h"
#include "ui/framework/controls/TQuarvoMessageDlg.h"
#include "ui/framework/controls/TYAction.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

namespace {

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "only in the screenshot run";
    }
};

TEST_F(Screenshots, ProgressWindow)
{
    qint64 now = 0;
    TYAction action([&now] { return now; });
    action.Start(QStringLiteral("Import of the measurement data"), 100,
                 ydaOpt_AllowCancel | ydaOpt_ForceShow);
    action.SetPosition(30);
    action.Start(QStringLiteral("Reading borehole B 12"), 20, 0);
    action.SetActionTxt(QStringLiteral("Layer descriptions of borehole B 12"));
    now += 60'000;
    action.ProcessTimeTick();
    WidgetTest::SaveScreenshot(&action, QStringLiteral("progress-window"));
    action.StopAll();
}

TEST_F(Screenshots, MessageDialog)
{
    TQuarvoMessageDlg dlg(QStringLiteral("The layer description of borehole B 12 was changed. Do you want to "
                                         "save the changes before the window closes?"),
                          QStringLiteral("Layer descriptions"), mtConfirmation,
                          MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), 2, 0);
    dlg.setModal(false);
    dlg.Place(640, 400, ewpt_Center);
    WidgetTest::SaveScreenshot(&dlg, QStringLiteral("message-dialog"));
}

TEST_F(Screenshots, ErrorDialog)
{
    TQuarvoErrorDlg dlg;
    dlg.setModal(false);
    dlg.Prepare(std::make_exception_ptr(
        EQuarvoError::CreateList({QStringLiteral("SQLite: no such table: LOC_GEODATA"),
                                  QStringLiteral("The general data of location B 12 could not be read."),
                                  QStringLiteral("The object B 12 of project BAU could not be loaded.")})));
    WidgetTest::SaveScreenshot(&dlg, QStringLiteral("error-dialog"));
}

}  // namespace
