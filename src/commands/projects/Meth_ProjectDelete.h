// The method window that deletes a project with all its data after a second
// confirmation (ident 19 on a project node). The database node does the
// deletion; on its first activation the window warns of archived documents
// that go with the project.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QPushButton;
class TYOMDB_Database;
class TYOMDB_Project;

class TMethProjectDelete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectDelete(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 87; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The first activation: the warning of archived documents, when the
    // database has document tables and an archive is installed.
    void FormActivate();
    void BtnDeleteClick();
    // The text of the question the Delete button asks.
    QString ConfirmationText() const;

    TYOMDB_Project* YOMProject = nullptr;    // not owned
    TYOMDB_Database* YOMDatabase = nullptr;  // not owned
    bool FirstActivate = true;

    QLabel* Lb_Caption = nullptr;
    QLabel* LabWarning = nullptr;
    QLabel* LabQuestion1 = nullptr;
    QLabel* LabProjectName = nullptr;
    QLabel* LabQuestion2 = nullptr;
    QLabel* LabDeleted = nullptr;
    QLabel* LabNoUndo = nullptr;
    QLabel* LabDocuments = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
};
