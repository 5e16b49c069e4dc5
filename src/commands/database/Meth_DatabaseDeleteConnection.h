// The method window that deletes a user's database connection (ident 122):
// the configured database, its tree node and its key go; the file of a file
// database goes too when asked and confirmed. A thin form over
// Meth_DatabaseDeleteRules.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TYOMDB_Database;

class TMethDatabaseDeleteConnection : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseDeleteConnection(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 576; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void BtnOKClick();
    void DeleteDBFile();
    void ButtonHelpClick() { CallHelp(); }

    TYOMDB_Database* DBNode = nullptr;
    QString DBName;
    QString OriName;
    QString DBFile;

    // The method icon (99) and the bold heading.
    QLabel* Img_Method = nullptr;
    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LabDeleteConnection1 = nullptr;
    QLabel* LabDBName = nullptr;
    QLabel* LabDeleteConnection2 = nullptr;
    QWidget* Panel_File = nullptr;
    QLabel* LabDeleteFile = nullptr;
    QLabel* LabFilename = nullptr;
    QCheckBox* CBxDeleteFile = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The window's width; its height follows its texts and controls.
    static constexpr int kFormWidth = 460;

private:
    void FitHeight();
};
