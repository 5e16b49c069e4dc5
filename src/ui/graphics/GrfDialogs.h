// The small modal dialogs of the graphic editor: the snap distance, and the
// database that stands in for a linked object's missing one. Each has its
// preparation, its OK and its result, and an entry routine that places and
// runs it.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;

class TDLG_GRF_ObjectSnap : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ObjectSnap(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    qint32 GetHelpID() const override { return 3379; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Distance in 1/10 mm; the dialog edits whole millimetres.
    void Prepare(qint32 Distance);
    qint32 Result() const;
    QSpinBox* REAbstand() const { return FREAbstand; }

private:
    QLabel* FLBAbstand;
    QLabel* FUnit;
    QSpinBox* FREAbstand;
    QPushButton* FOK;
    QPushButton* FCancel;
    QPushButton* FHelp;
};

// Centred on Point; true with OK, Distance then the chosen one.
bool ShowObjectSnapDialog(qint32& Distance, QPoint Point);

class TDlg_Grf_ChooseLinkDB : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Grf_ChooseLinkDB(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;

    // The names offered; the given one is selected when it is among them.
    void Prepare(const QStringList& DatabaseNames, const QString& Name, const QString& Hint);
    void accept() override;
    QString SelectedName;
    QTreeWidget* DBListView() const { return FDBListView; }
    QPushButton* OKButton() const { return FOK; }

private:
    void CheckOK();
    QLabel* FLBDB;
    QLabel* FLBHint;
    QTreeWidget* FDBListView;
    QPushButton* FOK;
    QPushButton* FCancel;
};

// The configured databases offered; DatabaseName is kept unless OK.
bool ShowChooseLinkDBDialog(QString& DatabaseName, const QString& Hint);
// The hint (4589 with the missing name, 4590) and the choice.
bool AskLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName);
