/*
 * Runs StructureUpdateRunner against a scripted target instead of a database. A test sets failures
 * and cancels on the target, hands over the rows A, B and C, and compares what Run left behind:
 * the result, the row states, the kept names and the result text. The target also records its
 * calls, from which the second test reads that rows not due are left alone.
 */
#include "commands/update/StructureUpdateRunner.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// A database whose units are scripted by descriptor; "calls" records them.
class ScriptedTarget : public IStructureUpdateTarget {
public:
    bool TransactionalDDL() const override { return Transactional; }
    void UpdateStructure(const QString& d) override
    {
        Calls << "update " + d;
        if (FailUpdate.contains(d)) {
            const EQuarvoError cause = EQuarvoError::CreateStr("DDL failed: " + d);
            // A plain error carries no word on whether changes were undone, which sends Run into
            // its general handler.
            if (FailUpdate[d] == "plain") throw cause;
            // True only for "undone"; "kept" gives false, so Run lists the row as staying.
            throw EStructureUpdateError(cause, FailUpdate[d] == "undone");
        }
    }
    // One unit: the first scripted failure among the types fails it all.
    void UpdateStructures(const QStringList& ds) override
    {
        // The types are joined into one entry: three types in one unit give "update A,B,C", a
        // single one gives "update B", the same text as UpdateStructure records.
        Calls << "update " + ds.join(',');
        for (const QString& d : ds)
            if (FailUpdate.contains(d)) {
                const EQuarvoError cause = EQuarvoError::CreateStr("DDL failed: " + d);
                if (FailUpdate[d] == "plain") throw cause;
                throw EStructureUpdateError(cause, FailUpdate[d] == "undone");
            }
    }
    TUnitOutcome ConvertDataSequences(const QString& d) override
    {
        Calls << "convert " + d;
        if (CancelConvert.contains(d)) return TUnitOutcome::Cancelled;
        return TUnitOutcome::Done;
    }
    TUnitOutcome RecalculateFormulas() override
    {
        Calls << "formulas";
        if (FormulasFail) throw EQuarvoError::CreateStr("formula failed");
        return CancelFormulas ? TUnitOutcome::Cancelled : TUnitOutcome::Done;
    }
    // With the default a case goes through UpdateStructures; cases for the row-by-row path switch
    // it off.
    bool Transactional = true;
    QMap<QString, QString> FailUpdate;  // "undone", "kept" or "plain"
    QStringList CancelConvert;
    bool CancelFormulas = false;
    bool FormulasFail = false;
    QStringList Calls;
};

std::vector<TStructureUpdateRow> Rows()
{
    std::vector<TStructureUpdateRow> rows(3);
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        rows[size_t(i)].ObjectTypeDesc = QString::fromLatin1(names[i]);
        // Differs from the descriptor so that the kept names show that display names are reported,
        // not descriptors.
        rows[size_t(i)].DisplayName = QString::fromLatin1(names[i]) + " type";
        rows[size_t(i)].Checked = true;
    }
    // Only the middle row converts, so a cancel there has a row before it and a row after it to
    // check.
    rows[1].NeedSndConvert = true;
    return rows;
}

using S = TStructureUpdateRowState;

TEST(StructureUpdateRunner, ResultSaysWhatStayed)
{
    TestResourceTable texts;
    // The script is applied to the target before Run; states are listed in row order A, B, C.
    struct Case {
        const char* name;
        std::function<void(ScriptedTarget&)> script;
        bool formulas;
        TStructureUpdateResult result;
        std::vector<S> states;
        QStringList kept;
    };
    const Case cases[] = {
        {"all done",
         [](ScriptedTarget&) {},
         true,
         TStructureUpdateResult::Success,
         {S::Done, S::Done, S::Done},
         {}},
        {"first fails, undone",
         [](ScriptedTarget& t) { t.FailUpdate["A"] = "undone"; },
         false,
         TStructureUpdateResult::RolledBack,
         {S::Failed, S::Failed, S::Failed},
         {}},
        {"second fails: the one unit leaves the first as it was",
         [](ScriptedTarget& t) { t.FailUpdate["B"] = "undone"; },
         false,
         TStructureUpdateResult::RolledBack,
         {S::Failed, S::Failed, S::Failed},
         {}},
        {"the data unit fails after the DDL unit",
         [](ScriptedTarget& t) { t.FailUpdate["C"] = "kept"; },
         false,
         TStructureUpdateResult::PartiallyCommitted,
         {S::Failed, S::Failed, S::Failed},
         {"A type", "B type", "C type"}},
        {"first fails, DDL kept (MariaDB)",
         [](ScriptedTarget& t) {
             t.Transactional = false;
             // A's own DDL stays, so its name is kept although its row failed; B and C are never
             // asked for.
             t.FailUpdate["A"] = "kept";
         },
         false,
         TStructureUpdateResult::PartiallyCommitted,
         {S::Failed, S::NotRun, S::NotRun},
         {"A type"}},
        {"plain error without transactional DDL",
         [](ScriptedTarget& t) {
             t.Transactional = false;
             // Same outcome as above by the other handler: without transactional DDL an error that
             // gives no account counts as kept.
             t.FailUpdate["A"] = "plain";
         },
         false,
         TStructureUpdateResult::PartiallyCommitted,
         {S::Failed, S::NotRun, S::NotRun},
         {"A type"}},
        {"second fails after the first committed (MariaDB)",
         [](ScriptedTarget& t) {
             t.Transactional = false;
             // A was committed as its own unit; B undid itself, so only A is named while the
             // result is still partial.
             t.FailUpdate["B"] = "undone";
         },
         false,
         TStructureUpdateResult::PartiallyCommitted,
         {S::Done, S::Failed, S::NotRun},
         {"A type"}},
        {"conversion cancelled: the one unit's structures stay",
         [](ScriptedTarget& t) { t.CancelConvert << "B"; },
         true,
         TStructureUpdateResult::Cancelled,
         {S::Done, S::Cancelled, S::Done},
         {"A type", "B type", "C type"}},
        {"conversion cancelled (MariaDB)",
         [](ScriptedTarget& t) {
             t.Transactional = false;
             // B's structure was committed before its conversion, so B is kept although its row is
             // Cancelled. C was not yet touched and is NotRun, where the one unit would have left
             // it Done.
             t.CancelConvert << "B";
         },
         true,
         TStructureUpdateResult::Cancelled,
         {S::Done, S::Cancelled, S::NotRun},
         {"A type", "B type"}},
        {"formulas cancelled",
         [](ScriptedTarget& t) { t.CancelFormulas = true; },
         true,
         TStructureUpdateResult::Cancelled,
         {S::Done, S::Done, S::Done},
         {"A type", "B type", "C type"}},
        {"formulas fail",
         [](ScriptedTarget& t) { t.FormulasFail = true; },
         true,
         TStructureUpdateResult::PartiallyCommitted,
         {S::Done, S::Done, S::Done},
         {"A type", "B type", "C type"}},
    };
    for (const Case& c : cases) {
        ScriptedTarget target;
        c.script(target);
        auto rows = Rows();
        StructureUpdateRunner runner(target);
        EXPECT_EQ(runner.Run(rows, c.formulas), c.result) << c.name;
        std::vector<S> states;
        for (const auto& r : rows)
            states.push_back(r.State);
        EXPECT_EQ(states, c.states) << c.name;
        EXPECT_EQ(runner.Kept(), c.kept) << c.name;
        // Done is the only state that counts as updated: a cancelled
        // conversion leaves its row to be run again.
        for (const auto& r : rows)
            EXPECT_EQ(r.WasUpdated, r.State == S::Done) << c.name << " " << r.DisplayName.toStdString();
        // Success is never claimed for anything but success; the rollback
        // message only when nothing stayed.
        const QString text = runner.ResultText(c.result);
        // Comparing two booleans checks both directions: the phrase must be there for Success and
        // absent for the other results.
        EXPECT_EQ(text.contains("Update successful"), c.result == TStructureUpdateResult::Success) << c.name;
        EXPECT_EQ(text.contains("All changes have been undone"),
                  c.result == TStructureUpdateResult::RolledBack)
            << c.name;
    }
}

TEST(StructureUpdateRunner, RunsOnlyCheckedRowsNotDoneYetAndConvertsWhereNeeded)
{
    TestResourceTable texts;
    ScriptedTarget target;
    auto rows = Rows();
    // A is unchecked and C counts as updated, which leaves B as the only row due.
    rows[0].Checked = false;
    rows[2].WasUpdated = true;
    StructureUpdateRunner runner(target);
    EXPECT_EQ(runner.Run(rows, false), TStructureUpdateResult::Success);
    EXPECT_EQ(target.Calls, (QStringList{"update B", "convert B"}));
    EXPECT_EQ(rows[0].State, S::Pending);
    EXPECT_TRUE(rows[1].WasUpdated);
    // A second run does nothing again.
    target.Calls.clear();
    // B is now marked as updated, so no descriptor is collected and UpdateStructures is not even
    // called with an empty list.
    EXPECT_EQ(runner.Run(rows, false), TStructureUpdateResult::Success);
    EXPECT_TRUE(target.Calls.isEmpty());
}

}  // namespace
