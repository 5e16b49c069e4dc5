// The method window that creates a project in an open database (ident 15 on
// a database node) and edits the information of a project (the same ident
// on a project node): a thin form over Meth_ProjectRules. It gathers and
// checks the input and hands it to the database node, which checks the
// values, writes the project record and updates the tree. The extended
// layout of a database whose project manager carries the extra fields shows
// a second group of fields instead of the standard one.
#pragma once

#include "commands/projects/Meth_ProjectRules.h"
#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQuarvoCxMaskEdit;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_Dictionary;
class TYOMDB_Database;
class TYOMDB_Project;

class TMethProjectCreate : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCreate(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 69; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void ButtonOKClick();
    // The extended layout is in force for the node's database.
    bool ExtendedLayout() const { return FExtended; }
    // What the fields hold, as OK hands it on (codes found by long text).
    TProjectFormValues FormValues() const;

    TMethProjectEditMode MethodMode = mpem_Create;
    TYOMDB_Database* YOMDB_Database = nullptr;           // not owned
    TYOMDB_Project* YOMDB_Project = nullptr;             // not owned
    TYClass_DatabaseProject* DatabaseProject = nullptr;  // not owned
    TYClass_Dictionary* GeoPosDictionary = nullptr;      // not owned
    TYClass_Dictionary* FDBBClientDic = nullptr;         // not owned
    TYClass_Dictionary* FDBBContractorDic = nullptr;     // not owned
    TYClass_Dictionary* FDBBLTPDic = nullptr;            // not owned

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    // The standard group.
    QGroupBox* GB_Standard = nullptr;
    QLabel* Lab_Name = nullptr;
    QLineEdit* Edit_Name = nullptr;
    QLabel* Lab_Alias = nullptr;
    TQuarvoCxMaskEdit* Edit_Alias = nullptr;
    QLabel* Lab_Author = nullptr;
    QLineEdit* Edit_Author = nullptr;
    QCheckBox* CB_UserID = nullptr;
    QLabel* Lab_ID = nullptr;
    QLineEdit* Edit_ID = nullptr;
    // The extended group.
    QGroupBox* GB_Extended = nullptr;
    QLabel* Lab_ProjectNumber = nullptr;
    QLineEdit* Edit_ProjectNumber = nullptr;
    QLabel* Lab_Report = nullptr;
    QLineEdit* Edit_Report = nullptr;
    QLabel* Lab_Title = nullptr;
    QLineEdit* Edit_Title = nullptr;
    QLabel* Lab_Contractor = nullptr;
    QComboBox* CB_Contractor = nullptr;
    QLabel* Lab_Client = nullptr;
    QComboBox* CB_Client = nullptr;
    // Receives the chosen client's text; the free text while none is chosen.
    QLineEdit* Edit_ClientText = nullptr;
    QLabel* Lab_LTP = nullptr;
    QComboBox* CB_LTP = nullptr;
    QLabel* Lab_GeoPos = nullptr;
    QComboBox* CB_GeoPos = nullptr;
    QLabel* Lab_ExtAuthor = nullptr;
    QLineEdit* Edit_ExtAuthor = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FillForm();
    void FillExtendedLists();
    void ShowProjectValues();
    void SetModeTexts();
    void ClientChanged();
    TYClass_Database* Database() const;
    bool FExtended = false;
    QString FAliasFormat;
};
