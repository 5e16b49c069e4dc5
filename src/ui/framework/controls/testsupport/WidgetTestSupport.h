// Helpers of the widget tests: driving a modal dialog from inside its own
// event loop, and the screenshots of the windows under Xvfb.
#pragma once

#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace WidgetTest {

// Runs Step on the modal dialog once it is open (within five seconds); the
// step must close it. Call before the call that opens the dialog.
inline void WhenModal(std::function<void(QWidget*)> Step)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, Step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < 5000) return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (modal)
            Step(modal);
        else
            ADD_FAILURE() << "no modal dialog opened";
    });
    timer->start();
}

// The folder of the screenshots, empty outside the screenshot run.
inline QString ScreenshotFolder()
{
    return qEnvironmentVariable("QUARVO_SCREENSHOTS");
}

// F1 pressed in the shown window where its focus is, as a user presses it:
// the topic the window asks the main window for (code 83), -1 when it asks
// for none. The other codes go on to the receiver installed before.
inline qint64 PressContextHelp(QWidget* Window)
{
    qint64 topic = -1;
    int asked = 0;
    TQuarvoMainMessageReceiver previous;
    previous = SetQuarvoMainMessageReceiver([&](const TQuarvoMainMessage& Message) {
        if (Message.Code == 83) {
            topic = Message.Param;
            ++asked;
        } else if (previous) {
            previous(Message);
        }
    });
    QWidget* target = Window->focusWidget() ? Window->focusWidget() : Window;
    QTest::keyClick(target, Qt::Key_F1);
    QCoreApplication::sendPostedEvents();  // the code is posted
    SetQuarvoMainMessageReceiver(previous);
    EXPECT_LE(asked, 1) << "F1 asked for the help more than once in " << Window->metaObject()->className();
    return topic;
}

// The help topics the window and the windows in it report, as lines
// "<ID>\t<class>" in <folder>/help-ids/<Name>.txt, and the topic F1 in the
// shown window asks for as "<ID>\tF1 <class>": the help's tests check that
// each has a written page. A form with a topic of its own must ask for that.
inline void RecordHelpIDs(QWidget* Window, const QString& Name, qint64 F1Topic = -1)
{
    QList<QWidget*> windows = Window->findChildren<QWidget*>();
    windows.prepend(Window);
    QStringList lines;
    QSet<qint32> seen;
    for (QWidget* w : std::as_const(windows)) {
        const auto* form = dynamic_cast<const TQuarvoSubForm*>(w);
        const qint32 id = form ? form->GetHelpID() : -1;
        if (id <= 0 || seen.contains(id)) continue;
        seen.insert(id);
        lines.append(QString::number(id) + QLatin1Char('\t') +
                     QString::fromLatin1(w->metaObject()->className()));
    }
    if (const auto* form = dynamic_cast<const TQuarvoSubForm*>(Window); form && F1Topic != -1) {
        const qint32 own = form->GetHelpID();
        if (own > 0) EXPECT_EQ(F1Topic, own) << "F1 in " << qPrintable(Name) << " asks for another topic";
    }
    if (F1Topic > 0 && F1Topic != 56)
        lines.append(QString::number(F1Topic) + QStringLiteral("\tF1 ") +
                     QString::fromLatin1(Window->metaObject()->className()));
    if (lines.isEmpty()) return;
    const QDir folder(QDir(ScreenshotFolder()).filePath(QStringLiteral("help-ids")));
    QDir().mkpath(folder.path());
    QFile f(folder.filePath(Name + QStringLiteral(".txt")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write((lines.join(QLatin1Char('\n')) + '\n').toUtf8());
}

// Shows the window, waits until the display has drawn it and saves what the
// screen shows of it as <folder>/<Name>.png.
inline void SaveScreenshot(QWidget* Window, const QString& Name)
{
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    // Exposed is not yet drawn: without the pause the grab is black.
    QTest::qWait(200);
    const QRect g = Window->frameGeometry();
    QScreen* screen = Window->screen();
    ASSERT_NE(screen, nullptr);
    const QPixmap shot = screen->grabWindow(0, g.x(), g.y(), g.width(), g.height());
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(ScreenshotFolder());
    ASSERT_TRUE(shot.save(QDir(ScreenshotFolder()).filePath(Name + QStringLiteral(".png"))));
    // After the picture, so that the key changes nothing it shows.
    RecordHelpIDs(Window, Name, PressContextHelp(Window));
}

}  // namespace WidgetTest
