#include "ui/framework/controls/TQuarvoErrorDlg.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <stdexcept>

namespace {

std::exception_ptr ThreeEntryError()
{
    return std::make_exception_ptr(EQuarvoError::CreateList(
        {QStringLiteral("oldest"), QStringLiteral("middle\nsecond line"), QStringLiteral("newest")}));
}

TEST(ErrorDialog, ShowsTheNewestEntryFirstAndPagesToOlderOnes)
{
    TQuarvoErrorDlg dlg;
    dlg.Prepare(ThreeEntryError());
    EXPECT_EQ(dlg.Memo()->toPlainText(), QStringLiteral("newest"));
    EXPECT_FALSE(dlg.PrevButton()->isEnabled());
    EXPECT_TRUE(dlg.NextButton()->isEnabled());
    dlg.NextButton()->click();
    EXPECT_EQ(dlg.CurrentItem(), 1);
    EXPECT_EQ(dlg.Memo()->toPlainText(), QStringLiteral("middle\nsecond line"));
    EXPECT_TRUE(dlg.PrevButton()->isEnabled());
    dlg.NextButton()->click();
    EXPECT_EQ(dlg.Memo()->toPlainText(), QStringLiteral("oldest"));
    EXPECT_FALSE(dlg.NextButton()->isEnabled());
    dlg.PrevButton()->click();
    EXPECT_EQ(dlg.CurrentItem(), 1);
}

// A load that failed as 1631 and 1686: the details name the error it began
// with, and the program log gets the whole error with it.
TEST(ErrorDialog, DetailsShowTheCauseAndTheLogGetsTheError)
{
    TCapturedQuarvoLog log;
    std::exception_ptr wrapped;
    try {
        try {
            try {
                throw EQuarvoError::CreateResFmt(3208, {QStringLiteral("TYClass_Gone")});
            } catch (...) {
                ReRaiseQuarvoErrorRes(std::current_exception(), 1, 1631);
            }
        } catch (...) {
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {QStringLiteral("LTPDEF.SYS")});
        }
    } catch (...) {
        wrapped = std::current_exception();
    }
    TQuarvoErrorDlg dlg;
    dlg.Prepare(wrapped);
    EXPECT_EQ(dlg.Memo()->toPlainText(), QStringLiteral("Unable to open file LTPDEF.SYS."));
    EXPECT_FALSE(dlg.DetailsLabel()->isHidden());
    EXPECT_EQ(dlg.DetailsLabel()->text(), QStringLiteral("Details: 3208: Class TYClass_Gone not found."));
    EXPECT_TRUE(log.Has(QStringLiteral("Unable to open file LTPDEF.SYS.")));
    EXPECT_TRUE(log.Has(QStringLiteral("(cause 3208: Class TYClass_Gone not found.)")));

    // An error of its own alone has nothing more to tell.
    dlg.Prepare(ThreeEntryError());
    EXPECT_TRUE(dlg.DetailsLabel()->isHidden());
    dlg.Prepare(std::make_exception_ptr(EQuarvoError::CreateRes(3208)));
    EXPECT_TRUE(dlg.DetailsLabel()->isHidden());
}

TEST(ErrorDialog, StoppedByTheUserAndForeignExceptionsShowTheirMessageAlone)
{
    TQuarvoErrorDlg dlg;
    for (const std::exception_ptr& e : {std::make_exception_ptr(EQuarvoError::CreateRes(3014)),
                                        std::make_exception_ptr(std::runtime_error("disk full"))}) {
        dlg.Prepare(e);
        EXPECT_FALSE(dlg.Memo()->toPlainText().isEmpty());
        EXPECT_FALSE(dlg.PrevButton()->isEnabled());
        EXPECT_FALSE(dlg.NextButton()->isEnabled());
    }
    dlg.Prepare(std::make_exception_ptr(EQuarvoError::CreateRes(3014)));
    EXPECT_EQ(dlg.Memo()->toPlainText(), QStringLiteral("The action was stopped by the user."));
}

TEST(ErrorDialog, ForeignExceptionsGoToThePreviousHandler)
{
    QStringList previous;
    QuarvoApplication::SetExceptionHandler(
        [&previous](std::exception_ptr E) { previous << ForeignExceptionMessage(E); });
    {
        TQuarvoErrorDlg dlg;
        dlg.ShowException(std::make_exception_ptr(std::runtime_error("not ours")));
        EXPECT_EQ(previous, QStringList{QStringLiteral("not ours")});
        EXPECT_FALSE(dlg.isVisible());
        // A program error is shown by the dialog itself.
        bool shown = false;
        WidgetTest::WhenModal([&shown](QWidget* modal) {
            shown = modal->objectName() == QStringLiteral("QuarvoErrorDlg");
            modal->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
        dlg.ShowException(ThreeEntryError());
        EXPECT_TRUE(shown);
        EXPECT_EQ(previous.size(), 1);
    }
    QuarvoApplication::SetExceptionHandler(nullptr);
}

TEST(ErrorDialog, AnExceptionInAnEventHandlerIsShownAndTheProgramGoesOn)
{
    TQuarvoErrorDlg dlg;
    std::exception_ptr logged;
    SetQuarvoErrorLogHook([&logged](std::exception_ptr E) { logged = E; });
    SetYActionActive(true);
    QString shownText;
    WidgetTest::WhenModal([&shownText](QWidget* modal) {
        shownText = modal->findChild<QPlainTextEdit*>(QStringLiteral("QuarvoMsgMemo"))->toPlainText();
        modal->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    bool after = false;
    QTimer::singleShot(0, [] { throw EQuarvoError::CreateStr(QStringLiteral("handler failed")); });
    QTimer::singleShot(50, [&after] { after = true; });
    QTRY_VERIFY_WITH_TIMEOUT(after, 5000);
    EXPECT_EQ(shownText, QStringLiteral("handler failed"));
    ASSERT_TRUE(logged);
    EXPECT_EQ(ForeignExceptionMessage(logged), QStringLiteral("handler failed"));
    EXPECT_FALSE(YActionActive()) << "the dialog lets the progress window go";
    SetQuarvoErrorLogHook(nullptr);
}

TEST(ErrorDialog, HelpButtonForAnErrorWithAHelpTopic)
{
    QList<std::pair<int, qint64>> posted;
    SetQuarvoMainFormMessageReceiver([&posted](int Code, qint64 Param) { posted.append({Code, Param}); });
    TQuarvoErrorDlg dlg;
    dlg.Prepare(ThreeEntryError());
    EXPECT_TRUE(dlg.HelpButton()->isHidden());
    dlg.Prepare(std::make_exception_ptr(EQuarvoError::CreateRes(3014, 4711)));
    EXPECT_FALSE(dlg.HelpButton()->isHidden());
    dlg.HelpButton()->click();
    QCoreApplication::sendPostedEvents();  // help is posted, not sent
    EXPECT_EQ(posted, (QList<std::pair<int, qint64>>{{83, 4711}}));
    SetQuarvoMainFormMessageReceiver(nullptr);
}

TEST(ErrorDialog, SavedTextHoldsTheLinesNewestFirst)
{
    QTemporaryDir dir;
    TQuarvoErrorDlg dlg;
    dlg.Prepare(ThreeEntryError());
    const QString file = dir.filePath(QStringLiteral("error.txt"));
    ASSERT_TRUE(dlg.SaveMessageLines(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("newest\r\nmiddle\r\nsecond line\r\noldest\r\n"));
    EXPECT_FALSE(dlg.SaveMessageLines(dir.filePath(QStringLiteral("missing/folder/error.txt"))));
}

TEST(ErrorDialog, SupportMailIsEncodedCarriesNoSecretsAndIsHiddenWithoutAnAddress)
{
    const QUrl url = BuildSupportMailURL(
        QStringLiteral("support@example.org"), QStringLiteral("Quarvo & co #1"),
        {QStringLiteral("a&b=c#d+e"), QStringLiteral("http://geo:secret@db.example.org/x?password=pw1")});
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("support@example.org"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("Subject"), QUrl::FullyDecoded),
              QStringLiteral("Quarvo & co #1"));
    const QString body = query.queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith(QStringLiteral("a&b=c#d+e\r\n"))) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("secret")));
    EXPECT_FALSE(body.contains(QStringLiteral("pw1")));
    const QByteArray encoded = url.toEncoded();
    EXPECT_FALSE(encoded.contains('#')) << "a # would end the address";
    EXPECT_FALSE(encoded.contains('\n'));

    QTemporaryDir settings;
    ConfigTest::ScopedSettingsStore store(settings.path());
    TQuarvoErrorDlg dlg;
    dlg.Prepare(ThreeEntryError());
    EXPECT_TRUE(dlg.SendSupportButton()->isHidden()) << "no address is set by default";
    RegWriteString(QStringLiteral("System"), QString(), QStringLiteral("SupportMailAddress"),
                   QStringLiteral("help@example.org"));
    dlg.Prepare(ThreeEntryError());
    EXPECT_FALSE(dlg.SendSupportButton()->isHidden());
    EXPECT_EQ(dlg.SupportMailURL().path(), QStringLiteral("help@example.org"));
    RegWriteString(QStringLiteral("System"), QString(), QStringLiteral("SupportMailAddress"), QString());
}

}  // namespace
