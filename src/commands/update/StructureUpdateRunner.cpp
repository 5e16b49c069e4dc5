/*
 * Takes a list of object-type rows through the structure update, the data-sequence conversion and
 * the optional formula recalculation, and turns how far that got into a result and its text. Run
 * reaches the database through the target interface, marks progress in the caller's rows and fills
 * FErrorLines and FKept. ResultText reads both, so it belongs after the Run whose result it is
 * given. The target class forwards the runner's requests to an opened database and two callbacks.
 */
#include "commands/update/StructureUpdateRunner.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/EYdoErrors.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"

namespace {

// The lines of the cause. An undone structure update's own message is
// 10431, which holds for that object type only; the run's result decides
// whether it may be shown.
QStringList CauseLines(const EQuarvoError& AError)
{
    QStringList lines = AError.Errors();
    // The message leads the list from here on: with message M, {x} becomes {M, x} and {M, x} stays
    // as it is. The removal below relies on that order and on there being a first line.
    if (lines.isEmpty() || lines.first() != AError.Message()) lines.prepend(AError.Message());
    const auto* update = dynamic_cast<const EStructureUpdateError*>(&AError);
    if (update && update->ChangesUndone()) lines.removeFirst();
    return lines;
}

}  // namespace

TStructureUpdateResult StructureUpdateRunner::Run(std::vector<TStructureUpdateRow>& ARows,
                                                  bool AExecuteFormulas)
{
    FErrorLines.clear();
    FKept.clear();
    QStringList committed;  // units of this run that stay whatever follows
    // Rows whose structure this run's one unit updated; their conversion
    // may still be due.
    std::vector<bool> inUnit(ARows.size(), false);
    // Called with the index after the row that stopped the run, whose own state is already set.
    // Unchecked rows and rows updated before keep their state.
    auto stopRest = [&](size_t from) {
        for (size_t j = from; j < ARows.size(); ++j) {
            TStructureUpdateRow& rest = ARows[j];
            if (!rest.Checked || rest.WasUpdated) continue;
            // A type of the one unit without a conversion is complete.
            if (inUnit[j] && !rest.NeedSndConvert) {
                // When B's conversion is cancelled in a unit of A, B and C, C ends here as Done
                // although the main loop never reaches it.
                rest.WasUpdated = true;
                rest.State = TStructureUpdateRowState::Done;
            } else {
                rest.State = TStructureUpdateRowState::NotRun;
            }
        }
    };
    // Where DDL is transactional every checked row's structure goes in one
    // unit: a failure in any type leaves none of them behind.
    if (FTarget.TransactionalDDL()) {
        QStringList descs;
        for (size_t i = 0; i < ARows.size(); ++i)
            if (ARows[i].Checked && !ARows[i].WasUpdated) {
                descs << ARows[i].ObjectTypeDesc;
                inUnit[i] = true;
            }
        if (!descs.isEmpty()) {
            bool undone = true;
            try {
                FTarget.UpdateStructures(descs);
            } catch (const EQuarvoError& e) {
                FErrorLines = CauseLines(e);
                const auto* update = dynamic_cast<const EStructureUpdateError*>(&e);
                // An error without its own account counts as undone here, because this branch runs
                // only with transactional DDL.
                undone = !update || update->ChangesUndone();
            }
            if (!FErrorLines.isEmpty()) {
                for (size_t i = 0; i < ARows.size(); ++i)
                    if (inUnit[i]) {
                        // One call covers the whole unit, so its failure is set on each row in it,
                        // not just on the type that caused it.
                        ARows[i].State = TStructureUpdateRowState::Failed;
                        if (!undone) FKept << ARows[i].DisplayName;
                    }
                return undone ? TStructureUpdateResult::RolledBack
                              : TStructureUpdateResult::PartiallyCommitted;
            }
            for (size_t i = 0; i < ARows.size(); ++i)
                if (inUnit[i]) committed << ARows[i].DisplayName;
        }
    }
    // For rows of the one unit only the conversion is left here; the others go through structure
    // and conversion one row at a time.
    for (size_t i = 0; i < ARows.size(); ++i) {
        TStructureUpdateRow& row = ARows[i];
        if (!row.Checked || row.WasUpdated) continue;
        if (!inUnit[i]) {
            try {
                FTarget.UpdateStructure(row.ObjectTypeDesc);
            } catch (const EStructureUpdateError& e) {
                // This handler has to stand before the EQuarvoError one, which would also catch
                // this derived type and pass over ChangesUndone.
                row.State = TStructureUpdateRowState::Failed;
                FErrorLines = CauseLines(e);
                FKept = committed;
                if (!e.ChangesUndone()) FKept << row.DisplayName;
                stopRest(i + 1);
                // With A committed and B undone, FKept holds A and the run is partial; with A
                // itself undone it is empty and the run counts as rolled back.
                return FKept.isEmpty() ? TStructureUpdateResult::RolledBack
                                       : TStructureUpdateResult::PartiallyCommitted;
            } catch (const EQuarvoError& e) {
                // Without the update's own account, only transactional DDL
                // guarantees that nothing of this row stayed.
                row.State = TStructureUpdateRowState::Failed;
                FErrorLines = CauseLines(e);
                FKept = committed;
                if (!FTarget.TransactionalDDL()) FKept << row.DisplayName;
                stopRest(i + 1);
                return FKept.isEmpty() ? TStructureUpdateResult::RolledBack
                                       : TStructureUpdateResult::PartiallyCommitted;
            }
            // The structure is committed now; the conversion is a unit of its own.
            committed << row.DisplayName;
        }
        if (row.NeedSndConvert) {
            TUnitOutcome outcome;
            try {
                outcome = FTarget.ConvertDataSequences(row.ObjectTypeDesc);
            } catch (const EQuarvoError& e) {
                row.State = TStructureUpdateRowState::Failed;
                FErrorLines = CauseLines(e);
                // Never empty: this row's structure was committed before its conversion began, so
                // the result cannot be RolledBack.
                FKept = committed;
                stopRest(i + 1);
                return TStructureUpdateResult::PartiallyCommitted;
            }
            if (outcome == TUnitOutcome::Cancelled) {
                // WasUpdated stays false, so a later Run repeats the row's structure update before
                // it tries the conversion again.
                row.State = TStructureUpdateRowState::Cancelled;
                FKept = committed;
                stopRest(i + 1);
                return TStructureUpdateResult::Cancelled;
            }
        }
        row.WasUpdated = true;
        row.State = TStructureUpdateRowState::Done;
    }
    // Reached only when no row stopped the run, and also when no row was due; in that case
    // committed is empty and a failing recalculation gives RolledBack.
    if (AExecuteFormulas) {
        TUnitOutcome outcome;
        try {
            outcome = FTarget.RecalculateFormulas();
        } catch (const EQuarvoError& e) {
            FErrorLines = CauseLines(e);
            FKept = committed;
            return committed.isEmpty() ? TStructureUpdateResult::RolledBack
                                       : TStructureUpdateResult::PartiallyCommitted;
        }
        if (outcome == TUnitOutcome::Cancelled) {
            FKept = committed;
            return TStructureUpdateResult::Cancelled;
        }
    }
    return TStructureUpdateResult::Success;
}

QString StructureUpdateRunner::ResultText(TStructureUpdateResult AResult) const
{
    switch (AResult) {
    case TStructureUpdateResult::Success: return GetResString(5644);
    case TStructureUpdateResult::RolledBack:
        return (FErrorLines + QStringList{GetResString(10431) + QLatin1Char(' ') + GetResString(8645)})
            .join(QStringLiteral("\r\n"));
    case TStructureUpdateResult::PartiallyCommitted:
        return (FErrorLines +
                QStringList{GetResStringFmt(41005, {FKept.join(QStringLiteral(", "))}), GetResString(8645)})
            .join(QStringLiteral("\r\n"));
    case TStructureUpdateResult::Cancelled: {
        QStringList lines{GetResString(41004)};
        // A cancel before anything was committed, as in a formula run without due rows, leaves
        // this line out.
        if (!FKept.isEmpty()) lines << GetResStringFmt(41006, {FKept.join(QStringLiteral(", "))});
        return lines.join(QStringLiteral("\r\n"));
    }
    }
    return {};
}

// Keeps a reference to the database, which must outlive this target. Either callback may be empty;
// that is noticed only when it is asked for.
TDatabaseStructureUpdateTarget::TDatabaseStructureUpdateTarget(
    TYClass_Database& ADatabase, std::function<TUnitOutcome(const QString&)> AConvertDataSequences,
    std::function<TUnitOutcome()> ARecalculateFormulas)
    : FDatabase(ADatabase), FConvert(std::move(AConvertDataSequences)),
      FFormulas(std::move(ARecalculateFormulas))
{
}

bool TDatabaseStructureUpdateTarget::TransactionalDDL() const
{
    return FDatabase.YDODatabase()->Dialect().TransactionalDDL();
}

void TDatabaseStructureUpdateTarget::UpdateStructure(const QString& AObjectTypeDesc)
{
    FDatabase.STRUCTURE_DoUpdate(AObjectTypeDesc);
}

void TDatabaseStructureUpdateTarget::UpdateStructures(const QStringList& AObjectTypeDescs)
{
    STRUCTURE_DoUpdates(FDatabase, AObjectTypeDescs);
}

TUnitOutcome TDatabaseStructureUpdateTarget::ConvertDataSequences(const QString& AObjectTypeDesc)
{
    // Without the object layer's conversion the update must not claim it ran.
    if (!FConvert)
        throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("OBJECT_ConvertSndToBlob"));
    return FConvert(AObjectTypeDesc);
}

TUnitOutcome TDatabaseStructureUpdateTarget::RecalculateFormulas()
{
    // Calling an empty std::function would throw std::bad_function_call, which does not say what
    // is absent; this error names the service.
    if (!FFormulas)
        throw EYdoInternalError(YDO_IE_ServiceNotRegistered, QStringLiteral("OBJECT_CalculateFormulas"));
    return FFormulas();
}
