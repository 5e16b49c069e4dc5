// The object-type updates of a database (ident 12): the types whose version
// in the database differs from the system's, each row required (the
// versions' check gives an error) or optional, with the database and system
// versions, the change log, the estimated time and a comparison. Update runs
// the checked rows through the structure update runner: each type's
// structure a unit of its own, the data-sequence conversion and the formula
// recalculation units of their own, so the result says what stayed. Where
// the database system cannot undo DDL the window warns before it starts.
// Started from a database node or by the main window's code 85 with the
// database named.
#pragma once

#include "commands/update/StructureUpdateRunner.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_Database;

// The data-sequence conversion of one type's objects and the formulas of all
// objects, each in a transaction of its own that a cancel rolls back (the
// object layer's OBJECT_ConvertSndToBlob and OBJECT_CalculateFormulas).
TUnitOutcome ConvertObjectTypeDataSequences(TYClass_Database& ADatabase, const QString& AObjectTypeDesc);
TUnitOutcome RecalculateDatabaseFormulas(TYClass_Database& ADatabase);

class TMeth_ObjectTypeUpdatesDB : public TQuarvoMethodForm, public IQuarvoObjectTypeUpdatesTarget {
    Q_OBJECT
public:
    explicit TMeth_ObjectTypeUpdatesDB(QWidget* Parent = nullptr);
    ~TMeth_ObjectTypeUpdatesDB() override;

    void SetForceDatabaseName(const QString& DatabaseName) override { FForceDatabaseName = DatabaseName; }
    void SetupMethod();
    void CleanupMethod();
    void DoneMethodForm() override { CleanupMethod(); }
    void CreateHintsAndTags() override;
    // The database of the node, or the one named; opened for the update when
    // its connection is closed.
    bool PrepareNode() override;
    void InitAfterShow() override;
    // A required row left: the database is closed and 8797 shown; else code
    // 81 when a row was updated. Always allows the close.
    bool CanDestroyMethod() override;
    qint32 GetHelpID() const override { return 10961; }
    // The help pictures: one optional sample row with the text 8787.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void cbx_ExecuteFormulaClick();
    void ButtonOKClick();
    // The comparison of the row's type in the database and in the system.
    void ShowComparison(int ARow);

    // One row of the list.
    struct TUpdateRow {
        TYClass_ObjectTypeUpdate* Update = nullptr;  // in FObjectTypeUpdates
        bool Required = false;
        bool HasFormulas = false;
        qint64 Seconds = 0;
    };
    const std::vector<TUpdateRow>& Rows() const { return FRows; }
    QTreeWidgetItem* RowItem(int ARow) const;

    TYClass_Database* FDatabase = nullptr;
    QString FForceDatabaseName;
    QuarvoPtr<TYClass_ObjectTypeUpdates> FObjectTypeUpdates;
    bool FInFillTV = false;
    // The units the runner cannot do itself; the object layer's by default.
    std::function<TUnitOutcome(TYClass_Database&, const QString&)> ConvertDataSequences;
    std::function<TUnitOutcome(TYClass_Database&)> RecalculateFormulas;
    // The result of the last run; Success before any.
    TStructureUpdateResult LastResult = TStructureUpdateResult::Success;

    QLabel* Img_Method = nullptr;
    QLabel* TracingLabel = nullptr;
    QWidget* pan_OT = nullptr;
    QTreeWidget* OTList = nullptr;
    QWidget* pan_Info = nullptr;
    QWidget* pan_NothingToDo = nullptr;
    QLabel* lbl_NothingToDo = nullptr;
    QLabel* lbl_Required = nullptr;
    QLabel* lbl_Optional = nullptr;
    QLabel* lbl_Done = nullptr;
    QCheckBox* cbx_ExecuteFormula = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void FillList();
    void RefreshEstimate(int ARow);
    void MarkDone(int ARow);
    void RefreshButtonOK();
    std::vector<TUpdateRow> FRows;
};
