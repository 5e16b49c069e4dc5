// The connection editor: a dialog over the database layer's edit model with
// the systems this build reaches (their Qt driver present), one row per
// parameter, secret parameters in a masked field, and a test open. Installed
// as the layer's connection-string editor, so that EditConnectionStringDlg
// shows it.
#pragma once

#include "data/database/EditConnectionStringDlg.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QList>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

class TDlg_ConnectionStringEditor : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlg_ConnectionStringEditor(TYDO_ConnectionStringEditModel& Model, QWidget* Parent = nullptr);

    // The "DriverID"s offered: the editor's systems whose Qt driver this
    // build has.
    static QStringList AvailableDriverIDs();

    // Takes the rows into the model.
    void ApplyRows();
    void CB_ProviderChange();
    void BtnTestClick();

    QComboBox* CB_Provider = nullptr;
    QFormLayout* Rows = nullptr;
    QList<QLineEdit*> RowEdits;
    QPushButton* BtnTest = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

private:
    void BuildRows();
    TYDO_ConnectionStringEditModel& FModel;
};

class TQuarvoConnectionStringEditor final : public IQuarvoConnectionStringEditor {
public:
    bool EditConnectionString(TYDO_ConnectionStringEditModel& Model) override;
};
// Installs the editor for the program's run (RegisterQuarvoDatabaseCommands
// calls it).
void InstallQuarvoConnectionStringEditor();
