// The structure update of a database's object types, without widgets: the
// window lists the rows and renders the result; it never decides success
// itself.
//
// The database layer runs DDL outside any data transaction (on MySQL/MariaDB
// and Oracle DDL commits by itself). Where DDL is transactional the checked
// rows' structure updates are one unit (STRUCTURE_DoUpdates: one DDL unit,
// then one data transaction), so a failure in the second type leaves the
// first as it was too; elsewhere each type's update is a unit of its own,
// so that the report can name what stayed. The data-sequence conversion of
// a row and the formula recalculation are further units. A unit that fails
// or is cancelled undoes only itself, so the result says what stayed:
// Success (every checked row done), Cancelled (a conversion or the
// recalculation was cancelled; the rows done before stay), RolledBack (a
// failure left nothing of the run behind) or PartiallyCommitted (a failure
// after earlier units committed, or one whose DDL stayed).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class EQuarvoError;
class TYClass_Database;

enum class TStructureUpdateRowState { Pending, Done, Failed, Cancelled, NotRun };
enum class TStructureUpdateResult { Success, RolledBack, PartiallyCommitted, Cancelled };
enum class TUnitOutcome { Done, Cancelled };

struct TStructureUpdateRow {
    QString ObjectTypeDesc;  // the descriptor of the database's object type
    QString DisplayName;
    bool Required = false;  // HasError between the two versions
    bool Checked = false;
    bool NeedSndConvert = false;
    bool HasFormulas = false;
    TStructureUpdateRowState State = TStructureUpdateRowState::Pending;
    bool WasUpdated = false;
};

// What the runner asks of the database.
class IStructureUpdateTarget {
public:
    virtual ~IStructureUpdateTarget() = default;
    // Whether a failed structure update is undone whole (transactional DDL).
    virtual bool TransactionalDDL() const = 0;
    // STRUCTURE_DoUpdate; raises EStructureUpdateError (with whether its
    // changes were undone) or any EQuarvoError.
    virtual void UpdateStructure(const QString& AObjectTypeDesc) = 0;
    // The structure updates of several types as one unit (asked only where
    // DDL is transactional); raises as UpdateStructure does.
    virtual void UpdateStructures(const QStringList& AObjectTypeDescs) = 0;
    // The data-sequence conversion of one object type in its own
    // transaction, rolled back on cancel or error.
    virtual TUnitOutcome ConvertDataSequences(const QString& AObjectTypeDesc) = 0;
    // The formulas of all objects, in their own transaction.
    virtual TUnitOutcome RecalculateFormulas() = 0;
};

class StructureUpdateRunner {
public:
    explicit StructureUpdateRunner(IStructureUpdateTarget& ATarget) : FTarget(ATarget) {}

    // Runs the checked, not yet updated rows in order, then the formulas
    // when asked. Rows after a failure or cancel are NotRun.
    TStructureUpdateResult Run(std::vector<TStructureUpdateRow>& ARows, bool AExecuteFormulas);

    // The error of a failed run (its lines); empty otherwise.
    const QStringList& ErrorLines() const { return FErrorLines; }
    // The rows whose changes stayed in the database although the run failed
    // (committed before the failure, or DDL not undone).
    const QStringList& Kept() const { return FKept; }
    // The text of the result: 5644 for success, 10431 only for a rollback
    // that left nothing, the error lines and what stayed for a partial
    // result, and 41004 for a cancel.
    QString ResultText(TStructureUpdateResult AResult) const;

private:
    IStructureUpdateTarget& FTarget;
    QStringList FErrorLines;
    QStringList FKept;
};

// The target over an opened database: its dialect says whether DDL is
// transactional, STRUCTURE_DoUpdate updates one type, and the conversion and
// the formula run are the object layer's, handed in by the caller (each in
// its own transaction there).
class TDatabaseStructureUpdateTarget final : public IStructureUpdateTarget {
public:
    TDatabaseStructureUpdateTarget(TYClass_Database& ADatabase,
                                   std::function<TUnitOutcome(const QString&)> AConvertDataSequences,
                                   std::function<TUnitOutcome()> ARecalculateFormulas);
    bool TransactionalDDL() const override;
    void UpdateStructure(const QString& AObjectTypeDesc) override;
    void UpdateStructures(const QStringList& AObjectTypeDescs) override;
    TUnitOutcome ConvertDataSequences(const QString& AObjectTypeDesc) override;
    TUnitOutcome RecalculateFormulas() override;

private:
    TYClass_Database& FDatabase;
    std::function<TUnitOutcome(const QString&)> FConvert;
    std::function<TUnitOutcome()> FFormulas;
};
