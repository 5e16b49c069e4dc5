// The windows the topic table names, drawn as the help viewer draws them:
// each is built unbound in the help mode of each of its topics and grabbed,
// while every service it could reach answers with a failure.
#include "app/AppTestSupport.h"
#include "app/Quarvo_HelpPictures.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "help/QuarvoHelp.h"
#include "help/QuarvoHelper.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/help/Dlg_QuarvoHelp.h"
#include "ui/help/QuarvoHelpPictures.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QSplitter>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A message box or a choice asked for while a picture is made is a fault.
class PictureFailingDialogs : public IQuarvoDialogs {
public:
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        ADD_FAILURE() << "a message box in a help picture: " << qPrintable(Caption) << ": "
                      << qPrintable(Text);
        return mrCancel;
    }
    int ChooseFromList(const QString& Text, const QString&, const QStringList&) override
    {
        ADD_FAILURE() << "a choice in a help picture: " << qPrintable(Text);
        return -1;
    }
};

// Whether the picture shows more than one colour: a drawn window, not a blank.
bool ShowsSomething(const QImage& Picture)
{
    const QImage image = Picture.convertToFormat(QImage::Format_RGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != first) return true;
    return false;
}

TEST(HelpPictures, EveryWindowTheTopicsNameIsDrawnInItsHelpModesWithoutTouchingAService)
{
    QuarvoRegisterProgramClassesOnce();
    // The windows of the table and the help modes their topics ask for.
    TY_QuarvoHelpRoot root;
    QMap<QString, QSet<qint32>> modes;
    root.ForEach([&](TY_QuarvoHelp* Topic) {
        if (!Topic->HelpCtrlClass.isEmpty()) modes[Topic->HelpCtrlClass].insert(Topic->HelpCtrlClassMode);
    });
    ASSERT_FALSE(modes.isEmpty());
    const QStringList registered = RegisteredHelpPictures();
    const QStringList without = QuarvoHelpPicturesWithoutWindow();
    for (auto it = modes.cbegin(); it != modes.cend(); ++it)
        EXPECT_NE(registered.contains(it.key(), Qt::CaseInsensitive), without.contains(it.key()))
            << qPrintable(it.key()) << ": registered exactly when the program has the window";

    // Every service fails the test when it is called.
    PictureFailingDialogs dialogs;
    SetQuarvoDialogs(&dialogs);
    const TQuarvoMainMessageReceiver messages = SetQuarvoMainMessageReceiver(
        [](const TQuarvoMainMessage& M) { ADD_FAILURE() << "a help picture posted code " << M.Code; });
    const TQuarvoExceptionHandler errors = QuarvoApplication::SetExceptionHandler(
        [](std::exception_ptr) { ADD_FAILURE() << "a help picture raised an error in an event handler"; });
    RecordingActionWindow progress;
    const QStringList connections = QSqlDatabase::connectionNames();

    const QDir folder(QStringLiteral(QUARVO_BUILD_SCREENSHOTS "/help-pictures"));
    QDir().mkpath(folder.path());
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        if (without.contains(it.key())) continue;
        for (const qint32 mode : it.value()) {
            const QImage picture = GetControlClassImage(it.key(), mode, QString());
            const QString name = QStringLiteral("%1-%2").arg(it.key()).arg(mode);
            ASSERT_FALSE(picture.isNull()) << qPrintable(name);
            EXPECT_TRUE(ShowsSomething(picture)) << qPrintable(name) << " is blank";
            EXPECT_TRUE(picture.save(folder.filePath(name + QStringLiteral(".png")))) << qPrintable(name);
        }
    }
    EXPECT_TRUE(progress.Calls.isEmpty()) << qPrintable(progress.Calls.join('\n'));
    EXPECT_EQ(QSqlDatabase::connectionNames(), connections) << "a database was opened";
    QuarvoApplication::SetExceptionHandler(errors);
    SetQuarvoMainMessageReceiver(messages);
    SetQuarvoDialogs(nullptr);
}

// The viewer on the page of a documented window shows that window, drawn
// from its registration, above the page.
TEST(HelpPictures, TheViewerShowsTheDocumentedWindowAboveItsPage)
{
    QuarvoRegisterProgramClassesOnce();
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARVO_HELP_DIR "/english.qch"), dir.filePath("english.qch")));
    SetHelpSystem(std::make_unique<TY_QuarvoHelper>(dir.path()));
    ShowHelpDialog(576);
    TDlg_QuarvoHelp* viewer = QuarvoHelpDialog();
    ASSERT_NE(viewer, nullptr);
    viewer->resize(1200, 900);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    EXPECT_TRUE(viewer->CtlClassPanel->isVisible());
    const QImage expected =
        GetControlClassImage(QStringLiteral("TMethDatabaseDeleteConnection"), 0, QString());
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(viewer->ClassImageBox->Image.size(), expected.size());
    // The window is wider than tall: the panel goes on top.
    EXPECT_EQ(viewer->ImageSplitter->orientation(), Qt::Vertical);
    EXPECT_TRUE(
        viewer->FdxREC->toPlainText().contains(QStringLiteral("Deletes a user's database connection")));
    QDir().mkpath(QStringLiteral(QUARVO_BUILD_SCREENSHOTS));
    EXPECT_TRUE(viewer->grab().save(QStringLiteral(QUARVO_BUILD_SCREENSHOTS "/help-viewer-window.png")));
    FreeHelpDialog();
    SetHelpSystem(nullptr);
}

}  // namespace
