// The query-sequence dialog: the ordered list of sub-query copies a
// sequence query runs, each with its own parameter values, built from the
// query's sub-queries. The query's sequence list changes only on OK.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TYClass_Database;
class TYClass_YQQuery;
class TYClass_YQSingleQueries;
class TYClass_YQSingleQuery;

class TDlg_Query_Sequence : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Query_Sequence(QWidget* Parent = nullptr);
    ~TDlg_Query_Sequence() override;

    void Prepare(TYClass_Database* Database, TYClass_YQQuery& Query);
    // The work list (owned by the dialog, linked below the query's sequence
    // list so that its entries find their query).
    TYClass_YQSingleQueries* WorkList() const { return FWork.get(); }

    // The steps of the buttons, also for the tests.
    void AddSelected();
    void DeleteSelected();
    void MoveUp();
    void MoveDown();
    void ChangeParameters();
    // OK: refuses an empty list (2121), else replaces the sequence list.
    bool TryAccept();
    void UpdateControls();

    QLabel* LBHelp = nullptr;
    QListWidget* LVAVQueries = nullptr;
    QListWidget* LVUsedQueries = nullptr;
    QToolButton* SB_Add = nullptr;
    QToolButton* SB_Delete = nullptr;
    QToolButton* SB_UP = nullptr;
    QToolButton* SB_Down = nullptr;
    QToolButton* SB_Work = nullptr;
    QPlainTextEdit* AVInfo = nullptr;
    QPlainTextEdit* ParamInfo = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void FillUsed(const QList<int>& Selected);
    QList<int> SelectedUsed() const;
    TYClass_Database* FDatabase = nullptr;
    TYClass_YQQuery* FQuery = nullptr;
    QuarvoPtr<TYClass_YQSingleQueries> FWork;
};

// Asks for the sequence of the object query (TYClass_YQQuery); true on OK.
bool ShowQuerySequenceDialog(TY_Quarvo* Database, TY_Quarvo* Query);
