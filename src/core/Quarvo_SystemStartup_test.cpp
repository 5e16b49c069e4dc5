/*
 * Checks the start-up routines against tables of recording steps. A step writes "make", "undo" or
 * "free" with its number or name into one list, so a single comparison shows both what ran and in
 * which order. The recorder installs its table for the length of a test and replaces it with an
 * empty one on destruction. Tests that expect a logged failure also capture the program log.
 */
#include "core/Quarvo_SystemStartup.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A table whose steps write what they do into one log; the steps named in
// Throwing raise.
struct RecordingStartup {
    // What the steps did, in order; the lines sent to the table's own Log routine go into Told
    // instead.
    QStringList Log;
    QStringList Told;
    // Read when a step runs, not when it is built, so a test can make an installed step fail later
    // on.
    QList<int> Throwing;

    TQuarvoStartupStep Step(int N, TQuarvoStepFailure Rule = TQuarvoStepFailure::Passes, bool Dotted = false)
    {
        TQuarvoStartupStep s;
        s.Step = N;
        s.Name = QStringLiteral("s%1").arg(N);
        s.OnFailure = Rule;
        s.ProcessMessagesAfter = Dotted;
        // The line is written before the throw, so a failing step still shows up as "make 2". The
        // closure holds this, which ties the step to the life of the recorder.
        s.Make = [this, N] {
            Log << QStringLiteral("make %1").arg(N);
            if (Throwing.contains(N)) throw EQuarvoError::CreateStr(QStringLiteral("step %1 failed").arg(N));
        };
        s.Undo = [this, N] { Log << QStringLiteral("undo %1").arg(N); };
        return s;
    }
    // Make stays empty, which is what marks a step as missing.
    TQuarvoStartupStep Missing(int N)
    {
        TQuarvoStartupStep s;
        s.Step = N;
        s.Name = QStringLiteral("missing%1").arg(N);
        return s;
    }
    TQuarvoShutdownStep Free(const QString& Name, bool Throws = false)
    {
        return {Name, [this, Name, Throws] {
                    Log << QStringLiteral("free ") + Name;
                    if (Throws) throw EQuarvoError::CreateStr(QStringLiteral("cannot free"));
                }};
    }
    void Install(std::vector<TQuarvoStartupStep> A, std::vector<TQuarvoStartupStep> B)
    {
        TQuarvoSystemStartupTable t;
        t.GlobalObjects = std::move(A);
        t.SystemRegistries = std::move(B);
        // A free routine that throws and one that is empty are both in the list, so the tests of
        // freeing cover the two without a table of their own.
        t.FreeRegistries = {Free("r1"), Free("r2", true), Free("r3"), {QStringLiteral("none"), {}}};
        t.FreeGlobals = {Free("g1"), Free("g2")};
        t.ProcessMessages = [this] { Log << QStringLiteral("messages"); };
        t.Log = [this](const QString& Text) { Told << Text; };
        SetQuarvoSystemStartupTable(std::move(t));
    }
    // The installed closures point into this object. The empty table replaces them before the
    // lists they write to are destroyed.
    ~RecordingStartup() { SetQuarvoSystemStartupTable({}); }
};

TEST(SystemStartup, RunsEveryStepInOrderAndSetsTheFlagOnlyAtTheEnd)
{
    RecordingStartup r;
    // Starts as true, so the check below fails as well if the last step never runs.
    bool flagDuringLastStep = true;
    TQuarvoStartupStep last = r.Step(4);
    // Replaces the recording routine, which is why the expected log has no "make 4".
    last.Make = [&] { flagDuringLastStep = SystemDataLoaded(); };
    r.Install({r.Step(1), r.Step(2)},
              {r.Step(1), r.Step(2, TQuarvoStepFailure::Passes, true), r.Step(3), last});
    CreateGlobalObjects();
    EXPECT_FALSE(SystemDataLoaded());
    CreateSystemRegistries(true);
    EXPECT_EQ(r.Log, QStringList({"make 1", "make 2", "make 1", "make 2", "messages", "make 3"}));
    EXPECT_FALSE(flagDuringLastStep);
    EXPECT_TRUE(SystemDataLoaded());
}

TEST(SystemStartup, ProcessesMessagesOnlyAfterTheMarkedStepsAndOnlyWhenAsked)
{
    RecordingStartup r;
    // Steps 1 and 3 are marked and 2 is not: the first run shows that the mark alone does nothing,
    // the second that messages follow just the marked steps.
    r.Install({}, {r.Step(1, TQuarvoStepFailure::Passes, true), r.Step(2),
                   r.Step(3, TQuarvoStepFailure::Passes, true)});
    CreateSystemRegistries(false);
    EXPECT_EQ(r.Log, QStringList({"make 1", "make 2", "make 3"}));
    r.Log.clear();
    CreateSystemRegistries(true);
    EXPECT_EQ(r.Log, QStringList({"make 1", "messages", "make 2", "make 3", "messages"}));
}

// The rule of the failing step decides: its error passes and ends the
// routine, or the step is undone (freed or reset) or dropped and the rest runs.
TEST(SystemStartup, FailureRules)
{
    struct Case {
        TQuarvoStepFailure Rule;
        bool Passes;
        QStringList Log;
    };
    // Step 2 fails in each case. When its error passes, "make 3" is absent; "undo 2" appears for
    // the two rules that call Undo and not for Ignored, although the step has an Undo there too.
    const Case cases[] = {
        {TQuarvoStepFailure::Passes, true, {"make 1", "make 2"}},
        {TQuarvoStepFailure::FreeAndGoOn, false, {"make 1", "make 2", "undo 2", "make 3"}},
        {TQuarvoStepFailure::ResetAndGoOn, false, {"make 1", "make 2", "undo 2", "make 3"}},
        {TQuarvoStepFailure::Ignored, false, {"make 1", "make 2", "make 3"}},
    };
    for (const Case& c : cases) {
        RecordingStartup r;
        TCapturedQuarvoLog log;
        r.Throwing = {2};
        r.Install({}, {r.Step(1), r.Step(2, c.Rule), r.Step(3)});
        if (c.Passes) {
            try {
                CreateSystemRegistries(false);
                ADD_FAILURE() << "the error of step 2 did not pass";
            } catch (const EQuarvoError& E) {
                EXPECT_EQ(E.Message(), QStringLiteral("step 2 failed"));
            }
        } else {
            CreateSystemRegistries(false);
        }
        EXPECT_EQ(r.Log, c.Log) << int(c.Rule);
        // The flag depends on whether the routine reached its end, not on whether each step
        // succeeded.
        EXPECT_EQ(SystemDataLoaded(), !c.Passes) << int(c.Rule);
        // A failure the start-up goes past is in the program log with its
        // step and its error.
        if (!c.Passes)
            EXPECT_TRUE(log.Has(QStringLiteral("step 2 (s2)")) && log.Has(QStringLiteral("step 2 failed")))
                << int(c.Rule) << log.Lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(SystemStartup, AStepThatFailsAgainOnASecondRunClearsTheFlagOfTheFirst)
{
    RecordingStartup r;
    r.Install({}, {r.Step(1)});
    CreateSystemRegistries(false);
    ASSERT_TRUE(SystemDataLoaded());
    // Makes the step already in the table throw on the next run; installing a new table would
    // clear the flag by itself and prove nothing.
    r.Throwing = {1};
    EXPECT_THROW(CreateSystemRegistries(false), EQuarvoError);
    EXPECT_FALSE(SystemDataLoaded());
}

TEST(SystemStartup, AMissingStepIsSkippedAndToldOncePerTable)
{
    RecordingStartup r;
    r.Install({r.Missing(7)}, {r.Step(1), r.Missing(10), r.Step(11)});
    CreateGlobalObjects();
    CreateSystemRegistries(false);
    // The second run skips step 10 again but must add no second line to Told.
    CreateSystemRegistries(false);
    EXPECT_EQ(r.Log, QStringList({"make 1", "make 11", "make 1", "make 11"}));
    // An assertion that stops the test, because the next lines index the two entries.
    ASSERT_EQ(r.Told.size(), 2);
    EXPECT_TRUE(r.Told[0].contains(QStringLiteral("step 7 (missing7)")));
    EXPECT_TRUE(r.Told[1].contains(QStringLiteral("step 10 (missing10)")));
    EXPECT_TRUE(SystemDataLoaded());
}

TEST(SystemStartup, FreesInTheTablesOrderAndGoesOnPastAFailingFree)
{
    RecordingStartup r;
    r.Install({}, {r.Step(1)});
    CreateSystemRegistries(false);
    // Drops "make 1", leaving the frees alone for the final comparison.
    r.Log.clear();
    TCapturedQuarvoLog log;
    FreeSystemRegistries();
    EXPECT_TRUE(log.Has(QStringLiteral("shut-down: r2")) && log.Has(QStringLiteral("cannot free")));
    EXPECT_FALSE(SystemDataLoaded());
    FreeGlobalObjects();
    // "free r2" stands here although it threw, and r3 follows it; the entry with the empty routine
    // leaves no trace.
    EXPECT_EQ(r.Log, QStringList({"free r1", "free r2", "free r3", "free g1", "free g2"}));
}

}  // namespace
