// The method window that deletes every location an object query or group
// found (ident 42 on a query node), after a warning and, when some of them
// hold measurement values or documents, a second question. The query node
// deletes them one by one under the progress window (Cancel stops before
// the next); the query or group itself is kept, and write-protected
// locations are skipped and counted.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QPushButton;
class TYOMDB_ObjectQuery;

class TMethLocationDeleteAll : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethLocationDeleteAll(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 188; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Yes: the questions, the deletion and its count; the window closes
    // with OK unless the user says No to a question.
    void ButtonOKClick();

    TYOMDB_ObjectQuery* LocQuery = nullptr;  // not owned
    // The objects kept as write-protected by the last run.
    qint32 KeptObjects = 0;

    QLabel* Lb_Caption = nullptr;
    QLabel* LabQuestion = nullptr;
    QLabel* LabQueryName = nullptr;
    QLabel* LabNoUndo = nullptr;
    QLabel* LabNote = nullptr;
    QPushButton* BtnYes = nullptr;
    QPushButton* BtnNo = nullptr;
    QPushButton* ButtonHelp = nullptr;
};
