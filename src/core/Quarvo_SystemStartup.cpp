/*
 * Runs the start-up and shut-down steps of one installed table and keeps the flag that tells
 * whether the registries are loaded. Both create routines hand their steps to one runner, which
 * skips a step without a routine and otherwise applies the step's failure rule; both free routines
 * share a loop that goes on past errors. The table, the flag and the set of steps already told are
 * shared state without a lock. The table has to be installed before the routines have anything to
 * run.
 */
#include "core/Quarvo_SystemStartup.h"

#include "core/QuarvoLog.h"

#include <QCoreApplication>
#include <QSet>
#include <QtDebug>

namespace {

TQuarvoSystemStartupTable& StartupTable()
{
    static TQuarvoSystemStartupTable table;
    return table;
}

bool GSystemDataLoaded = false;
// The steps already told as missing, by table and step number.
QSet<QString> GToldMissing;

void TellStartup(const QString& Text)
{
    const TQuarvoSystemStartupTable& table = StartupTable();
    if (table.Log)
        table.Log(Text);
    else
        qInfo().noquote() << Text;
}

// The key joins routine and number, as in "CreateGlobalObjects/7", so step 7 of the other routine
// is still told on its own.
void TellMissingOnce(const char* Routine, const TQuarvoStartupStep& Step)
{
    const QString key = QStringLiteral("%1/%2").arg(QLatin1String(Routine)).arg(Step.Step);
    if (GToldMissing.contains(key)) return;
    GToldMissing.insert(key);
    TellStartup(QStringLiteral("%1: step %2 (%3) is not part of this program yet and was skipped")
                    .arg(QLatin1String(Routine))
                    .arg(Step.Step)
                    .arg(Step.Name));
}

void RunStep(const char* Routine, const TQuarvoStartupStep& Step)
{
    if (!Step.Make) {
        TellMissingOnce(Routine, Step);
        return;
    }
    switch (Step.OnFailure) {
    // Called outside a try block, so the error leaves through the loop of the calling routine and
    // the later steps do not run.
    case TQuarvoStepFailure::Passes: Step.Make(); return;
    case TQuarvoStepFailure::FreeAndGoOn:
    case TQuarvoStepFailure::ResetAndGoOn: try { Step.Make();
        } catch (...) {
            // Only the step is passed along; the call has to stay inside the handler, where the
            // error itself is still the current exception.
            QuarvoLogCaught(
                QStringLiteral("%1: step %2 (%3)").arg(QLatin1String(Routine)).arg(Step.Step).arg(Step.Name));
            TellStartup(QStringLiteral("%1: step %2 (%3) failed; the start-up goes on")
                            .arg(QLatin1String(Routine))
                            .arg(Step.Step)
                            .arg(Step.Name));
            // Undo runs after the failure is logged and is not guarded itself: an error it throws
            // goes on to the caller.
            if (Step.Undo) Step.Undo();
        }
        return;
    case TQuarvoStepFailure::Ignored: try { Step.Make();
        } catch (...) {
            // A step whose failure does not matter to the start-up.
            QuarvoLogCaught(QStringLiteral("%1: step %2 (%3), ignored")
                                .arg(QLatin1String(Routine))
                                .arg(Step.Step)
                                .arg(Step.Name));
        }
        return;
    }
}

void FreeEachInOrder(const std::vector<TQuarvoShutdownStep>& Steps)
{
    for (const TQuarvoShutdownStep& step : Steps) {
        if (!step.Free) continue;
        try {
            step.Free();
        } catch (...) {
            QuarvoLogCaught(QStringLiteral("shut-down: ") + step.Name);
            // Whatever one object does on its way out, the others still go.
        }
    }
}

}  // namespace

void SetQuarvoSystemStartupTable(TQuarvoSystemStartupTable Table)
{
    StartupTable() = std::move(Table);
    // What was loaded or told under the former table says nothing about the new one.
    GSystemDataLoaded = false;
    GToldMissing.clear();
}

const TQuarvoSystemStartupTable& QuarvoSystemStartupTable()
{
    return StartupTable();
}

void CreateGlobalObjects()
{
    for (const TQuarvoStartupStep& step : StartupTable().GlobalObjects)
        RunStep("CreateGlobalObjects", step);
}

void CreateSystemRegistries(bool ProcessMessages)
{
    // Cleared before the first step, so that a second run that fails does not keep the flag of the
    // first.
    GSystemDataLoaded = false;
    // A copy: a step may not change the table under the loop.
    const std::vector<TQuarvoStartupStep> steps = StartupTable().SystemRegistries;
    for (const TQuarvoStartupStep& step : steps) {
        RunStep("CreateSystemRegistries", step);
        if (ProcessMessages && step.ProcessMessagesAfter) {
            if (StartupTable().ProcessMessages)
                StartupTable().ProcessMessages();
            else
                QCoreApplication::processEvents();
        }
    }
    // Reached when no error has passed. Steps that were skipped, undone or ignored do not keep the
    // flag from being set.
    GSystemDataLoaded = true;
}

void FreeSystemRegistries()
{
    GSystemDataLoaded = false;
    FreeEachInOrder(StartupTable().FreeRegistries);
}

void FreeGlobalObjects()
{
    // Leaves the flag of loaded data as it is.
    FreeEachInOrder(StartupTable().FreeGlobals);
}

bool SystemDataLoaded()
{
    return GSystemDataLoaded;
}
