#include "ui/framework/controls/TQuarvoMessageDlg.h"

#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

QStringList Captions(const QList<QPushButton*>& Buttons)
{
    QStringList captions;
    for (const QPushButton* b : Buttons)
        captions << b->text();
    return captions;
}

TEST(MessageDialog, YesNoWithDefaultNoAsTheUserSeesIt)
{
    QStringList captions;
    QString defaultButton;
    WidgetTest::WhenModal([&](QWidget* modal) {
        auto* dlg = qobject_cast<TQuarvoMessageDlg*>(modal);
        ASSERT_NE(dlg, nullptr);
        captions = Captions(dlg->Buttons());
        for (QPushButton* b : dlg->Buttons())
            if (b->isDefault()) defaultButton = b->text();
        dlg->Buttons().first()->click();
    });
    const int result = AskMessageDlg(QStringLiteral("Delete the layer?"), QStringLiteral("Layers"),
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    EXPECT_EQ(defaultButton, QStringLiteral("&No"));
    EXPECT_EQ(result, mrYes);
}

TEST(MessageDialog, ButtonsInKindOrderAndTheDefaultByPosition)
{
    const struct {
        TQuarvoMsgDlgButtons Buttons;
        TQuarvoMsgDlgBtn Default;
        int Position;
        QStringList Captions;
    } cases[] = {
        // Inserted as Qt would reorder them by role: Yes, OK, No, Cancel, Abort.
        {MsgDlgButton(mbAbort) | MsgDlgButton(mbCancel) | MsgDlgButton(mbOK) | MsgDlgButton(mbNo) |
             MsgDlgButton(mbYes),
         mbCancel,
         4,
         {"&Yes", "&No", "OK", "Cancel", "&Abort"}},
        {MsgDlgButton(mbOK) | MsgDlgButton(mbCancel), mbYes, 1, {"OK", "Cancel"}},
        {MsgDlgButton(mbRetry) | MsgDlgButton(mbIgnore) | MsgDlgButton(mbAll),
         mbAll,
         3,
         {"&Retry", "&Ignore", "All"}},
        {MsgDlgButton(mbNoToAll) | MsgDlgButton(mbYesToAll) | MsgDlgButton(mbHelp),
         mbHelp,
         3,
         {"N&o to All", "Yes to &All", "&Help"}},
        // Nothing to press would trap the user: OK is shown.
        {0, mbYes, 1, {"OK"}},
    };
    for (const auto& c : cases) {
        const int position = MsgDlgDefaultButtonPos(c.Buttons, c.Default);
        EXPECT_EQ(position, c.Position) << c.Buttons;
        TQuarvoMessageDlg dlg(QStringLiteral("Text"), QStringLiteral("Caption"), mtWarning, c.Buttons,
                              position, 0);
        EXPECT_EQ(Captions(dlg.Buttons()), c.Captions) << c.Buttons;
        ASSERT_GE(dlg.Buttons().size(), position);
        EXPECT_TRUE(dlg.Buttons()[position - 1]->isDefault()) << c.Buttons;
    }
    TQuarvoMessageDlg none(QStringLiteral("Text"), QStringLiteral("Caption"), mtWarning, MsgDlgButton(mbOK),
                           0, 0);
    EXPECT_FALSE(none.Buttons().first()->isDefault()) << "position 0 makes no default button";
}

TEST(MessageDialog, EachButtonAnswersItsModalResult)
{
    const struct {
        TQuarvoMsgDlgBtn Kind;
        int Result;
    } cases[] = {{mbYes, 6}, {mbNo, 7}, {mbOK, 1}, {mbCancel, 2}, {mbAbort, 3}, {mbRetry, 4}, {mbIgnore, 5}};
    for (const auto& c : cases) {
        WidgetTest::WhenModal(
            [](QWidget* modal) { qobject_cast<TQuarvoMessageDlg*>(modal)->Buttons().first()->click(); });
        EXPECT_EQ(AskMessageDlg(QStringLiteral("?"), QString(), MsgDlgButton(c.Kind), c.Kind, mtInformation),
                  c.Result);
    }
    // An empty set shows OK alone.
    WidgetTest::WhenModal(
        [](QWidget* modal) { qobject_cast<TQuarvoMessageDlg*>(modal)->Buttons().first()->click(); });
    EXPECT_EQ(AskMessageDlg(QStringLiteral("?"), QString(), 0, mbYes, mtInformation), mrOk);
}

TEST(MessageDialog, HelpShowsTheTopicAndLeavesTheQuestionOpen)
{
    QList<qint64> topics;
    SetQuarvoMainFormMessageReceiver([&topics](int Code, qint64 Param) {
        if (Code == 83) topics << Param;
    });
    TQuarvoMessageDlg dlg(QStringLiteral("?"), QString(), mtConfirmation,
                          MsgDlgButton(mbOK) | MsgDlgButton(mbHelp), 1, 777);
    dlg.show();
    dlg.Buttons()[1]->click();
    QCoreApplication::sendPostedEvents();  // help is posted, not sent
    EXPECT_EQ(topics, QList<qint64>{777});
    EXPECT_TRUE(dlg.isVisible());
    dlg.Buttons()[0]->click();
    EXPECT_EQ(dlg.result(), mrOk);
    SetQuarvoMainFormMessageReceiver(nullptr);
}

TEST(MessageDialog, TextIsWrappedAtSixtyAndShownAsPlainText)
{
    const QString sixty = QString(29, QLatin1Char('a')) + QLatin1Char(' ') + QString(30, QLatin1Char('b'));
    ASSERT_EQ(sixty.size(), 60);
    TQuarvoMessageDlg fits(sixty, QString(), mtInformation, MsgDlgButton(mbOK), 1, 0);
    EXPECT_EQ(fits.TextLabel()->text(), sixty);
    const QString sixtyOne = sixty + QLatin1Char('b');
    TQuarvoMessageDlg wraps(sixtyOne, QString(), mtInformation, MsgDlgButton(mbOK), 1, 0);
    const QStringList lines = wraps.TextLabel()->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 2) << wraps.TextLabel()->text().toStdString();
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 60);
    TQuarvoMessageDlg markup(QStringLiteral("<b>not bold</b>"), QString(), mtError, MsgDlgButton(mbOK), 1, 0);
    EXPECT_EQ(markup.TextLabel()->textFormat(), Qt::PlainText);
}

TEST(WindowPosition, CalcWindowPositionKeepsTheWindowOnTheMainForm)
{
    const QRect desktop(0, 0, 1280, 1024);
    const std::optional<QRect> main = QRect(0, 0, 1000, 800);
    const struct {
        QPoint Point;
        TEW_PosType Type;
        QSize Size;
        std::optional<QRect> Main;
        bool Placed;
        QPoint Result;
    } cases[] = {
        {{990, 100}, ewpt_TopLeft, {200, 100}, main, true, {795, 100}},
        {{500, 400}, ewpt_Center, {200, 100}, main, true, {400, 350}},
        {{-1, 400}, ewpt_Center, {200, 100}, main, false, {}},
        {{400, -1}, ewpt_TopLeft, {200, 100}, main, false, {}},
        {{400, 400}, ewpt_Ignore, {200, 100}, main, false, {}},
        // Above the main form's bottom edge less 5.
        {{10, 750}, ewpt_TopLeft, {200, 100}, main, true, {10, 695}},
        // Without a main form: the desktop's edges.
        {{1200, 10}, ewpt_TopLeft, {200, 100}, std::nullopt, true, {1080, 10}},
        {{10, 1000}, ewpt_TopLeft, {200, 100}, std::nullopt, true, {10, 919}},
        // Never above or left of the screen.
        {{10, 10}, ewpt_Center, {200, 100}, main, true, {0, 0}},
    };
    for (const auto& c : cases) {
        int left = -7, top = -7;
        const bool placed =
            CalcWindowPosition(c.Point, c.Type, c.Size.width(), c.Size.height(), desktop, c.Main, left, top);
        EXPECT_EQ(placed, c.Placed) << c.Point.x() << "," << c.Point.y();
        if (placed) {
            EXPECT_EQ(QPoint(left, top), c.Result) << c.Point.x() << "," << c.Point.y();
        } else {
            EXPECT_EQ(QPoint(left, top), QPoint(-7, -7)) << "nothing set";
        }
    }
}

TEST(MessageDialog, CentredOnTheActiveWindowForTheActiveOrANegativePoint)
{
    QuarvoUIBridge().UIOnGetCurrentActiveCenter = [] { return QPoint(420, 330); };
    for (const QPoint at : {QPoint(-1, -1), QPoint(-20, 50)}) {
        QPoint centre;
        WidgetTest::WhenModal([&centre](QWidget* modal) {
            const QRect g = modal->frameGeometry();
            centre = QPoint(g.left() + g.width() / 2, g.top() + g.height() / 2);
            qobject_cast<TQuarvoMessageDlg*>(modal)->Buttons().first()->click();
        });
        ShowMessageDlgAt(QStringLiteral("Placed"), QStringLiteral("Where"), mtInformation, at);
        // The frame the platform draws around the box is known only once it
        // shows (2 pixels a side offscreen), so the centre may move by it.
        EXPECT_LE((centre - QPoint(420, 330)).manhattanLength(), 6) << at.x() << "," << at.y();
    }
    QuarvoUIBridge().UIOnGetCurrentActiveCenter = nullptr;
}

TEST(MessageDialog, WithoutInstalledDialogsNothingShowsAndNothingIsConfirmed)
{
    IQuarvoDialogs* installed = QuarvoDialogs();
    SetQuarvoDialogs(nullptr);
    EXPECT_EQ(AskMessageDlg(QStringLiteral("Overwrite?"), QString(), MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                            mbYes, mtConfirmation),
              0);
    EXPECT_EQ(ShowMessageDlgRes(1651, 1651, mtInformation), 0);
    SetQuarvoDialogs(installed);
}

// The program's choice of one item: the user's pick, or none.
TEST(MessageDialog, ChooseFromListAnswersThePickedItemOrNone)
{
    TQuarvoWidgetDialogs dialogs;
    struct Case {
        const char* what;
        int row;      // the row picked; -1 clears the selection
        bool accept;  // OK, or Cancel
        int answer;
    };
    const Case cases[] = {{"OK on the second", 1, true, 1},
                          {"Cancel", 1, false, -1},
                          {"OK without a current item", -1, true, -1}};
    for (const Case& c : cases) {
        QString shownText, shownCaption;
        QStringList shownItems;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            shownCaption = dlg->windowTitle();
            for (const QLabel* l : dlg->findChildren<QLabel*>())
                shownText += l->text();
            auto* list = dlg->findChild<QListWidget*>(QStringLiteral("ChoiceList"));
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i)
                shownItems << list->item(i)->text();
            if (c.row < 0)
                list->clearSelection();
            else
                list->setCurrentRow(c.row);
            c.accept ? dlg->accept() : dlg->reject();
        });
        EXPECT_EQ(dialogs.ChooseFromList(QStringLiteral("Which database?"), QStringLiteral("Databases"),
                                         {QStringLiteral("Geo"), QStringLiteral("Lab")}),
                  c.answer)
            << c.what;
        EXPECT_EQ(shownText, QStringLiteral("Which database?"));
        EXPECT_EQ(shownCaption, QStringLiteral("Databases"));
        EXPECT_EQ(shownItems, (QStringList{"Geo", "Lab"}));
    }
    EXPECT_EQ(dialogs.ChooseFromList(QStringLiteral("Nothing"), QString(), {}), -1) << "no items: no dialog";
}

}  // namespace
