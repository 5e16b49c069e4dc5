/*
 * Drives the progress window through its public calls and checks the time estimate, the delayed
 * show, level nesting, bar ownership, suppression, cancelling and input blocking. A hand-moved
 * clock feeds the estimate, while the show delay and the event interval run on real time and need
 * real waits. The registered window, the active and enabled switches and the processing token are
 * shared by the whole process, so the tests put them back at their end. Expected texts are the
 * English resource strings.
 */
#include "ui/framework/controls/TYAction.h"

#include "ui/framework/controls/testsupport/WidgetTestSupport.h"

#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A clock the test moves by hand.
struct ManualClock {
    qint64 Now = 1'000'000;
    TYActionClock Clock()
    {
        // The function keeps the address of this struct, so a ManualClock must outlive the window
        // that uses it and is declared before it.
        return [this] { return Now; };
    }
};

TEST(ProgressWindowTime, RemainingTimeTexts)
{
    // The values sit where the wording changes: 56 rounds up to 60 but stays in seconds, 119 meets
    // the cap of 55, and 300 against 301 shows whole minutes being rounded up.
    const struct {
        qint64 Seconds;
        const char* Text;
    } cases[] = {
        {0, "Calculation..."},
        {1, "5 Seconds"},
        {56, "60 Seconds"},
        {61, "1 Minute 5 Seconds"},
        {119, "1 Minute 55 Seconds"},
        {120, "2 Minutes"},
        {140, "2 Minutes 20 Seconds"},
        {300, "5 Minutes"},
        {301, "6 Minutes"},
        {3600, "1 Hour"},
        {3660, "1 Hour 1 Minute"},
        {7320, "2 Hours 2 Minutes"},
        {90000, "1 Day 1 Hour"},
        {180000, "2 Days 2 Hours"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TYAction::RemainingTimeText(c.Seconds), QString::fromLatin1(c.Text)) << c.Seconds;
}

TEST(ProgressWindowTime, EstimateFromTheBarAndTheClock)
{
    ManualClock clock;
    TYAction action(clock.Clock());
    action.Start(QStringLiteral("Import"), 100, 0);
    EXPECT_EQ(action.EstimateRemainingSeconds(), 0) << "no estimate before the first step";
    action.SetPosition(30);
    // Moved after Start, which has stored the clock's value as the beginning, so exactly 60
    // seconds have elapsed.
    clock.Now += 60'000;
    EXPECT_EQ(action.EstimateRemainingSeconds(), 140);
    // Called directly, because the real timer would take five seconds to tick.
    action.ProcessTimeTick();
    EXPECT_TRUE(action.TimePanelVisible());
    EXPECT_EQ(action.TimeText(), QStringLiteral("Remaining time:  2 Minutes 20 Seconds"));
    // A bar run past its maximum never gives a negative time.
    action.SetPosition(150);
    EXPECT_EQ(action.EstimateRemainingSeconds(), 1);
    action.Stop();
    EXPECT_FALSE(action.TimePanelVisible());
}

TEST(ProgressWindow, ShowsOnlyAfterHalfASecond)
{
    TYAction action;
    action.Start(QStringLiteral("Quick"), 10, 0);
    QTest::qWait(100);
    action.Stop();
    // Waits beyond the point at which the show timer would have fired, which proves that Stop
    // removed it.
    QTest::qWait(700);
    EXPECT_EQ(action.ShowCount(), 0);
    EXPECT_FALSE(action.isVisible());

    action.Start(QStringLiteral("Long"), 10, 0);
    // Polls with the event loop running, so a slow machine may show the window later than 500 ms
    // without failing the test.
    QTRY_COMPARE_WITH_TIMEOUT(action.ShowCount(), 1, 3000);
    EXPECT_TRUE(action.isVisible());
    action.Stop();
    EXPECT_FALSE(action.isVisible());
    EXPECT_FALSE(action.Started());

    action.Start(QStringLiteral("Forced"), 10, ydaOpt_ForceShow);
    // Needs no wait, as a forced show happens inside Start.
    EXPECT_TRUE(action.isVisible());
    action.Stop();
}

TEST(ProgressWindow, NestedLevelsKeepTheOuterOperation)
{
    TYAction action;
    action.Start(QStringLiteral("Outer"), 10, ydaOpt_AllowCancel);
    EXPECT_TRUE(YActionActive());
    // The reference value for the end of the test: the inner SetPosition(40) and the increment
    // must both be dropped.
    action.SetPosition(3);
    action.SetCancelFlag();
    action.Start(QStringLiteral("Inner"), 50, 0);
    EXPECT_TRUE(action.CancelFlag()) << "only the first level clears the cancel flag";
    EXPECT_EQ(action.windowTitle(), QStringLiteral("Outer"));
    EXPECT_EQ(action.Line1(), QStringLiteral("Outer"));
    EXPECT_EQ(action.Line2(), QStringLiteral("Inner"));
    EXPECT_TRUE(action.SecondLineVisible());
    EXPECT_EQ(action.Max(), 0) << "the inner level does not own the bar";
    action.SetPosition(40);
    action.IncProgressPosition();
    action.SetActionTxt(QStringLiteral("inner step"));
    EXPECT_EQ(action.Line2(), QStringLiteral("inner step"));

    action.Start(QStringLiteral("Deep"), 5, 0);
    action.SetActionTxt(QStringLiteral("deep step"));
    EXPECT_EQ(action.Line1(), QStringLiteral("Outer"));
    EXPECT_EQ(action.Line2(), QStringLiteral("inner step")) << "level 3 writes no line";
    // Two calls lead from level 3 back to level 1, where the bar can be read again.
    action.Stop();
    action.Stop();
    EXPECT_EQ(action.Max(), 10);
    EXPECT_EQ(action.Position(), 3) << "the outer bar did not move";
    EXPECT_FALSE(action.SecondLineVisible());

    // Starts from level 1, so it calls Stop twice and the second call already finds a count of 0.
    action.StopAll();
    EXPECT_EQ(action.UsageCnt(), 0);
    EXPECT_FALSE(YActionActive());
    action.Stop();
    EXPECT_EQ(action.UsageCnt(), 0) << "an unbalanced Stop leaves the count at 0";

    // The flag has been set since the first operation, so a cleared flag here can only come from
    // this Start.
    action.Start(QStringLiteral("Again"), 1, 0);
    EXPECT_FALSE(action.CancelFlag()) << "a new outer operation starts uncancelled";
    action.Stop();
}

TEST(ProgressWindow, CaptureMainGivesTheInnerLevelTheBarAndTheSecondLine)
{
    TYAction action;
    action.Start(QStringLiteral("Outer"), 10, 0);
    action.StartCaptureMain(QStringLiteral("Captured"), 4, 0);
    EXPECT_EQ(action.MainCaptured(), 2);
    EXPECT_EQ(action.Max(), 4);
    action.IncProgressPosition();
    EXPECT_EQ(action.Position(), 1);
    EXPECT_EQ(action.Line2(), QStringLiteral("Captured"));
    // A level below the captured one is not the owner.
    action.Start(QStringLiteral("Below"), 99, 0);
    EXPECT_EQ(action.Max(), 0);
    // The count returns to 2, the captured level, so ownership comes back without another capture.
    action.Stop();
    action.SetActionTxtInc(QStringLiteral("step 2"));
    EXPECT_EQ(action.Position(), 2);
    EXPECT_EQ(action.Line2(), QStringLiteral("step 2"));
    action.StopCaptureMain();
    EXPECT_EQ(action.MainCaptured(), 0);
    action.Stop();
}

TEST(ProgressWindow, TheBarMovesByPixelsAndThePositionStaysExact)
{
    TYAction action;
    action.Start(QStringLiteral("Bar"), 1000, 0);
    for (int i = 0; i < 14; ++i)
        action.IncProgressPosition();
    // The position counts each step even though the bar has not been redrawn.
    EXPECT_EQ(action.Position(), 14);
    EXPECT_EQ(action.BarPixels(), 0) << "14 of 1000 is less than one pixel of 70";
    // The fifteenth step is the first to fill a whole pixel: 15 * 70 / 1000 is 1.05, rounded down
    // to 1.
    action.IncProgressPosition();
    EXPECT_EQ(action.BarPixels(), 1);
    action.SetPosition(1000);
    EXPECT_EQ(action.BarPixels(), 70);
    action.Stop();
}

TEST(ProgressWindow, QuietSectionSuppressesTheWindowButCountsTheLevels)
{
    TYAction action;
    QString token;
    // The token received here is needed to end the section, so it is kept until the window has
    // been checked.
    SetProcessingToken(true, token);
    ASSERT_FALSE(token.isEmpty());
    action.Start(QStringLiteral("Hidden"), 10, ydaOpt_ForceShow);
    EXPECT_TRUE(YActionActive());
    EXPECT_FALSE(action.isVisible());
    action.SetActionTxt(QStringLiteral("nothing"));
    // Start returned before writing its caption and SetActionTxt was dropped, so the line is as
    // the constructor left it.
    EXPECT_EQ(action.Line1(), QString());
    EXPECT_EQ(action.WebBarMax(), 0);
    // Still required, since a suppressed Start has raised the level and set the active flag.
    action.Stop();
    EXPECT_FALSE(YActionActive());
    SetProcessingToken(false, token);
    EXPECT_FALSE(ProcessingTokenHeld());

    // An automation server shows no window for the whole run.
    SetYActionEnabled(false);
    action.Start(QStringLiteral("Automation"), 10, ydaOpt_ForceShow);
    EXPECT_FALSE(action.isVisible());
    EXPECT_TRUE(YActionActive());
    action.Stop();
    // The switch is global; left off, it would keep the window from showing in the tests that
    // follow.
    SetYActionEnabled(true);
}

TEST(ProcessingToken, OnlyTheOutermostCallerEndsTheSection)
{
    QString outer, inner;
    SetProcessingToken(true, outer);
    SetProcessingToken(true, inner);
    EXPECT_TRUE(inner.isEmpty()) << "a held section hands out no second token";
    // A nested caller may release with whatever it was given, and the outer section goes on.
    SetProcessingToken(false, inner);
    EXPECT_TRUE(ProcessingTokenHeld());
    // A string that the section did not hand out does not end it either.
    QString stranger = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    SetProcessingToken(false, stranger);
    EXPECT_TRUE(ProcessingTokenHeld());
    SetProcessingToken(false, outer);
    EXPECT_FALSE(ProcessingTokenHeld());

    // Background loaders enter at the same time: exactly one holds it.
    std::atomic<int> holders{0};
    // Each thread writes its own element and the vector is not resized meanwhile, so the strings
    // need no lock. The counter is shared and therefore atomic.
    std::vector<QString> tokens(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < tokens.size(); ++i)
        threads.emplace_back([&, i] {
            // No thread releases its token, so whichever enters first holds the section until all
            // have finished, and the count is 1 in any order. The index is captured by value
            // because the loop goes on changing it.
            SetProcessingToken(true, tokens[i]);
            if (!tokens[i].isEmpty()) ++holders;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(holders.load(), 1);
    // The other seven calls have no token to give back; the holder's call ends the section.
    for (QString& t : tokens)
        SetProcessingToken(false, t);
    EXPECT_FALSE(ProcessingTokenHeld());
}

TEST(ProgressWindow, CancelButtonAndClosingSetTheFlag)
{
    TYAction action;
    EXPECT_EQ(QuarvoActionWindow(), &action) << "the window installs itself";
    action.Start(QStringLiteral("Cancel me"), 10, ydaOpt_AllowCancel | ydaOpt_ForceShow);
    // Finds the button by its object name, so the names set in the constructor must not change
    // unnoticed.
    auto* cancel = action.findChild<QAbstractButton*>(QStringLiteral("BTCancel"));
    ASSERT_NE(cancel, nullptr);
    // True only because the window was forced to show; a child of a hidden window is not visible.
    EXPECT_TRUE(cancel->isVisible());
    cancel->click();
    EXPECT_TRUE(QuarvoActionCancelled());
    action.Stop();
    action.Start(QStringLiteral("Close me"), 10, ydaOpt_ForceShow);
    EXPECT_FALSE(action.CancelFlag());
    // closeEvent ignores the event after setting the flag, which makes close() return false.
    EXPECT_FALSE(action.close()) << "the operation hides the window when it stops";
    EXPECT_TRUE(action.CancelFlag());
    action.Stop();
}

TEST(ProgressWindow, WebPanelAndCancelButtons)
{
    TYAction action;
    auto* std = action.findChild<QWidget*>(QStringLiteral("StdPanel"));
    auto* web = action.findChild<QWidget*>(QStringLiteral("WebPanel"));
    auto* webCancel = action.findChild<QWidget*>(QStringLiteral("BtWebCancel"));
    ASSERT_TRUE(std && web && webCancel);
    action.Start(QStringLiteral("Download"), 0, ydaOpt_AllowCancel | ydaOpt_ForceShow);
    EXPECT_EQ(action.width(), 410);
    action.SetWebStandAlone();
    EXPECT_TRUE(web->isVisible());
    EXPECT_FALSE(std->isVisible());
    EXPECT_TRUE(webCancel->isVisible());
    // 5 * 2^32 is 21,474,836,480, which a 32-bit maximum could not hold.
    action.SetWebBarMax(qint64(5) << 32);
    EXPECT_EQ(action.WebBarMax(), qint64(5) << 32) << "byte counts beyond 32 bits";
    action.ResetWebStandAlone();
    EXPECT_FALSE(web->isVisible());
    EXPECT_TRUE(std->isVisible());
    // Takes the buttons away in the middle of the operation; the window must give up their column
    // at once.
    action.CheckShowHandCancel(false);
    EXPECT_EQ(action.width(), 350);
    EXPECT_FALSE(webCancel->isVisibleTo(&action));
    action.Stop();
}

// Pending events run at most every interval while an operation runs, the
// first time an interval after its start: an operation shorter than that
// lets none run.
TEST(ProgressWindow, EventsRunFirstAnIntervalIntoTheOperation)
{
    TYAction action;
    action.SetProcessEventsInterval(200);
    bool fired = false;
    // Ends before the flag: a call still pending at the end is dropped.
    QObject context;
    // A zero timer is due immediately and fires at the next event run, so the flag shows whether
    // one has taken place.
    QTimer::singleShot(0, &context, [&fired] { fired = true; });
    action.Start(QStringLiteral("Short"), 10, 0);
    action.SetPosition(1);
    action.SetActionTxt(QStringLiteral("step"));
    EXPECT_FALSE(fired) << "not at the start";
    // Sleeps without an event loop, unlike qWait, so only the SetPosition below can let the timer
    // fire.
    QThread::msleep(250);
    action.SetPosition(2);
    EXPECT_TRUE(fired) << "once the interval has passed";
    fired = false;
    QTimer::singleShot(0, &context, [&fired] { fired = true; });
    // The event run just before has restarted the interval, so this step falls within the next 200
    // ms.
    action.SetPosition(3);
    EXPECT_FALSE(fired) << "not again within the interval";
    action.Stop();
}

TEST(ProgressWindow, InputToTheWindowsOpenAtTheStartIsDropped)
{
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Run"), &main);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    main.show();
    // The window must be visible before Start, because the filter records visible windows only.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    TYAction action;
    action.Start(QStringLiteral("Busy"), 10, 0);
    // The progress window is not shown yet and has disabled no form, so it is the filter alone
    // that stops this click.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0) << "the running operation must not be entered again";
    // A dialog opened during the operation (a question it asks) works.
    QWidget question;
    auto* yes = new QPushButton(QStringLiteral("Yes"), &question);
    int answers = 0;
    QObject::connect(yes, &QPushButton::clicked, [&answers] { ++answers; });
    question.show();
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(answers, 1);
    // Timers still run while the operation lets events through.
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    // Runs the event loop itself and outlasts the default interval of 20 ms, so the timer has had
    // its turn before the check.
    QTest::qWait(30);
    action.SetActionTxt(QStringLiteral("step"));
    EXPECT_TRUE(fired);
    action.Stop();
    // The same click gets through once Stop has removed the filter, which shows that the first one
    // did not simply miss the button.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
