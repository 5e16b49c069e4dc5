// The method window that copies every project of a database, keeping the
// project IDs, into another configured database (ident 7 on a database
// node): a database's content moved as a whole. Each location is one unit
// of work on the destination; what was copied before a failure or a
// cancel stays.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TQuarvoCxTreeList;
class TYOMDB_Database;
class TYOMDB_Databases;

class TMethProjectCopyAll : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCopyAll(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 91; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void DBListViewChange();
    void ButtonOKClick();
    // The project nodes reached by the last run.
    int ProjectCount() const { return FProjectCount; }

    TYOMDB_Databases* DBSKnoten = nullptr;  // not owned
    TYOMDB_Database* SourceDB = nullptr;    // not owned
    TYOMDB_Database* DestDB = nullptr;      // not owned
    quint32 AddObjectOptions = 0;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp1 = nullptr;
    QLabel* LBHelp2 = nullptr;
    QLabel* LBHelp3 = nullptr;
    QLabel* Lab_DestDB = nullptr;
    TQuarvoCxTreeList* DBListView = nullptr;
    QCheckBox* CB_General = nullptr;
    QCheckBox* CB_Measurements = nullptr;
    QCheckBox* CB_Documents = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void RunCopy();
    int FProjectCount = 0;
};
