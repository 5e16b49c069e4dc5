// Helpers of the widget tests: driving a modal dialog from inside its own
// event loop, and the screenshots of the windows under Xvfb.
#pragma once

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

// The help topics the window and the windows in it report, as lines
// "<ID>\t<class>" in <folder>/help-ids/<Name>.txt: the help's tests check that
// each has a written page.
inline void RecordHelpIDs(QWidget* Window, const QString& Name)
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
    RecordHelpIDs(Window, Name);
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
}

}  // namespace WidgetTest
