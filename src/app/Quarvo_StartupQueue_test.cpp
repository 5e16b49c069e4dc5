/*
 * Checks the start-up queue without windows, network or real time. Table cases feed
 * BuildStartupActions with canned answers and compare the codes it queues; the posting test swaps
 * in its own message receiver and delivers posted events by hand; the splash test lets a counter
 * stand for the clock, which moves only when the wait asks to sleep.
 */
#include "app/Quarvo_StartupQueue.h"

#include "foundation/helpers/Quarvo_MainMessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

TEST(StartupQueue, TheActionsOfTheFirstActivation)
{
    struct Case {
        const char* Name;
        bool SysObjChange;
        bool Pending;
        bool Critical;
        bool Online;
        bool UseOnline;
        const char* File;
        const char* Method;
        // Expected codes in queue order: a file next to a pending update has to give 68 before 16.
        QList<int> Codes;
        bool MethodWritten;
    };
    const Case cases[] = {
        {"nothing", true, false, false, false, false, "", "", {}, false},
        {"a file", true, false, false, false, false, "/d/a.ylo", "", {16}, false},
        {"a pending update and a file", true, true, false, false, false, "/d/a.ylo", "", {68, 16}, false},
        {"a pending update while system objects are locked",
         false,
         true,
         false,
         false,
         false,
         "",
         "",
         {},
         false},
        {"a method request", true, false, false, false, false, "", "M", {60}, true},
        {"a file and a method request", true, false, false, false, false, "/d/a.ylo", "M", {16}, false},
        {"a pending update and a method request", true, true, false, false, false, "", "M", {68}, false},
        {"critical types, online updates allowed", true, false, true, true, true, "", "", {82}, false},
        {"critical types, online updates off", true, false, true, true, false, "", "", {}, false},
        {"no critical types", true, false, false, true, true, "", "", {}, false},
    };
    for (const Case& c : cases) {
        int onlineAsked = 0;
        QString written;
        TQuarvoStartupQueueInputs in;
        in.SysObjChange = c.SysObjChange;
        in.UseOnlineUpdate = c.UseOnline;
        in.PendingOnlineUpdate = [&] { return c.Pending; };
        in.CheckCriticalObjectTypes = [&] { return c.Critical; };
        in.OnlineObjectTypeUpdates = [&] {
            ++onlineAsked;
            return c.Online;
        };
        in.COMMethodParams = QString::fromUtf8(c.File);
        in.ExecuteMethod = QString::fromUtf8(c.Method);
        in.WriteExecuteMethod = [&](const QString& M) { written = M; };
        QList<int> codes;
        for (const TY3_StartupMethod& m : BuildStartupActions(in))
            codes << m.MethodIdent;
        EXPECT_EQ(codes, c.Codes) << c.Name;
        EXPECT_EQ(!written.isEmpty(), c.MethodWritten) << c.Name;
        // Nothing goes online unless a type needs it and the ini allows it.
        EXPECT_EQ(onlineAsked, c.Critical && c.UseOnline ? 1 : 0) << c.Name;
    }
}

TEST(StartupQueue, WithoutTheLaterChecksNothingButTheCommandLineIsQueued)
{
    TQuarvoStartupQueueInputs in;
    // With this on and SysObjChange true by default, only the unset checks keep 68 and 82 out.
    in.UseOnlineUpdate = true;
    in.COMMethodParams = QStringLiteral("/d/a.ylo");
    const QList<TY3_StartupMethod> actions = BuildStartupActions(in);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0], (TY3_StartupMethod{16, 0, QStringLiteral("/d/a.ylo")}));
}

TEST(StartupQueue, EachCheckPostsTheFirstActionWithItsPayload)
{
    QList<std::pair<int, QString>> posted;
    // The receiver writes to a local of this test, so the previous one is put back before the test
    // ends.
    TQuarvoMainMessageReceiver before = SetQuarvoMainMessageReceiver([&](const TQuarvoMainMessage& M) {
        // any_cast throws on another type, so a code without a payload must carry an empty
        // QString, too.
        posted.append({M.Code, std::any_cast<QString>(M.Payload)});
    });
    TQuarvoStartupQueue queue;
    queue.Append({{68, 0, QString()}, {16, 0, QStringLiteral("/d/a.ylo")}});
    EXPECT_TRUE(queue.SysStart_CheckStartUpMethods());
    // No event loop runs here; posted messages wait until they are sent explicitly.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_TRUE(queue.SysStart_CheckStartUpMethods());
    // Both entries are taken by now, so the third call has nothing to post and returns false.
    EXPECT_FALSE(queue.SysStart_CheckStartUpMethods());
    QCoreApplication::sendPostedEvents();
    SetQuarvoMainMessageReceiver(before);
    EXPECT_EQ(posted, (QList<std::pair<int, QString>>{{68, QString()}, {16, QStringLiteral("/d/a.ylo")}}));
}

// A timer of 400 ms and a wait that sleeps 100 ms a step: the splash stays
// until the seventh tick (2.8 s), not a step less, however fast loading was.
TEST(StartupQueue, TheSplashWaitEndsAtTheSeventhTickNeverBefore)
{
    int elapsed = 0;
    int checksBelowSeven = 0;
    auto ticks = [&] {
        // Whole ticks only: 2700 ms gives 6, 2800 ms gives 7.
        const int t = elapsed / 400;
        if (t < 7) ++checksBelowSeven;
        return t;
    };
    WaitForSplashTicks(ticks, [&] { elapsed += 100; });
    EXPECT_EQ(elapsed, 2800);
    EXPECT_EQ(ticks(), 7);
    // Loading that took longer than the splash: no further wait.
    elapsed = 5000;
    int steps = 0;
    WaitForSplashTicks(ticks, [&] { ++steps; });
    // 5000 / 400 is 12 ticks, past the default of 7, so the wait ends before the first sleep.
    EXPECT_EQ(steps, 0);
}

}  // namespace
