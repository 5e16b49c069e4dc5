/*
 * Edits a database connection string through a form whose rows follow the chosen driver. The edit
 * model holds the values, and the line edits are only a view of it: BuildRows creates them from
 * the model and ApplyRows writes them back. Anything that reads the model or rebuilds the rows
 * must therefore call ApplyRows first, as OK, the test and a driver change do.
 * EditConnectionString runs the dialog on a copy and hands the result back on OK.
 */
#include "commands/database/Dlg_ConnectionStringEditor.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/YDO_ConnectionString.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVBoxLayout>

TDlg_ConnectionStringEditor::TDlg_ConnectionStringEditor(TYDO_ConnectionStringEditModel& Model,
                                                         QWidget* Parent)
    : TQuarvoSubForm(Parent), FModel(Model)
{
    setObjectName(QStringLiteral("TDlg_ConnectionStringEditor"));
    setWindowTitle(GetResString(7670));
    auto* layout = new QVBoxLayout(this);
    CB_Provider = new QComboBox(this);
    CB_Provider->setObjectName(QStringLiteral("CB_Provider"));
    CB_Provider->addItems(AvailableDriverIDs());
    // A system this build lacks stays shown as it was stored.
    if (!FModel.DriverID().isEmpty() && CB_Provider->findText(FModel.DriverID()) < 0)
        CB_Provider->addItem(FModel.DriverID());
    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("DriverID"), CB_Provider);
    layout->addLayout(top);
    Rows = new QFormLayout;
    layout->addLayout(Rows);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    BtnTest = new QPushButton(GetResString(3073), this);
    BtnOK = new QPushButton(GetResString(1651), this);
    BtnCancel = new QPushButton(GetResString(1652), this);
    BtnTest->setObjectName(QStringLiteral("BtnTest"));
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnOK->setDefault(true);
    buttons->addWidget(BtnTest);
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);

    // A model without a driver takes the first one offered, so that the box and the rows built
    // below agree with the model.
    if (FModel.DriverID().isEmpty() && CB_Provider->count() > 0) FModel.SetDriverID(CB_Provider->itemText(0));
    CB_Provider->setCurrentText(FModel.DriverID());
    BuildRows();
    // Connected after the box has its starting value; earlier, setCurrentText could already run
    // the change handler and build the rows an extra time.
    connect(CB_Provider, &QComboBox::currentTextChanged, this, [this] { CB_ProviderChange(); });
    connect(BtnTest, &QPushButton::clicked, this, [this] {
        // A failed test arrives here as an exception. It must not travel through Qt's event loop,
        // so it goes to the program's handler and the dialog stays open for another try.
        try {
            BtnTestClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        ApplyRows();
        accept();
    });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, sizeHint().height());
}

QStringList TDlg_ConnectionStringEditor::AvailableDriverIDs()
{
    QStringList ids;
    const QStringList drivers = QSqlDatabase::drivers();
    for (const TYDO_EditProvider& provider : YDO_EditProviders()) {
        const QString id = QString::fromLatin1(provider.DriverID);
        // A connection string holding nothing but the driver is enough to learn which Qt driver it
        // maps to. The id is offered if that name is known and among the drivers Qt reports.
        const QString qt = YDO_ConnectionTarget(QStringLiteral("DriverID=") + id).QtDriver;
        if (!qt.isEmpty() && drivers.contains(qt)) ids << id;
    }
    return ids;
}

void TDlg_ConnectionStringEditor::BuildRows()
{
    // removeRow also deletes the row's widgets and moves the later rows up, so three rows go by
    // removing row 0 three times. RowEdits then holds dangling pointers and has to be cleared
    // before anything reads it.
    while (Rows->rowCount() > 0)
        Rows->removeRow(0);
    RowEdits.clear();
    for (const QString& name : FModel.ParamNames()) {
        // The driver has its own box above; a second field for it would let ApplyRows overwrite
        // the choice.
        if (name.compare(QLatin1String("DriverID"), Qt::CaseInsensitive) == 0) continue;
        auto* edit = new QLineEdit(FModel.Value(name), this);
        // The object name is the key under which ApplyRows stores the text, so it must stay the
        // exact parameter name.
        edit->setObjectName(name);
        if (TYDO_ConnectionString::IsSecretName(name)) edit->setEchoMode(QLineEdit::Password);
        Rows->addRow(name, edit);
        RowEdits << edit;
    }
}

void TDlg_ConnectionStringEditor::ApplyRows()
{
    // Blanks around a value are dropped: " Geo " is stored as "Geo".
    for (QLineEdit* edit : RowEdits)
        FModel.SetValue(edit->objectName(), edit->text().trimmed());
}

void TDlg_ConnectionStringEditor::CB_ProviderChange()
{
    // The order matters: the typed text is saved first, because BuildRows deletes the edits, and
    // the driver is set before the rows are built from the model's parameter names.
    ApplyRows();
    FModel.SetDriverID(CB_Provider->currentText());
    BuildRows();
}

void TDlg_ConnectionStringEditor::BtnTestClick()
{
    // Tests what is on screen now, not the values last stored.
    ApplyRows();
    QString error;
    if (FModel.TestOpen(error)) {
        ShowMessageDlgResFmt(3074, {}, mtInformation, 3073);
        return;
    }
    // Broken off with Cancel: the dialog is back, with nothing to tell.
    if (!error.isEmpty()) throw EQuarvoError::CreateStr(error);
}

bool TQuarvoConnectionStringEditor::EditConnectionString(TYDO_ConnectionStringEditModel& Model)
{
    // The dialog works on a copy: Cancel leaves the model as it was.
    TYDO_ConnectionStringEditModel edited = Model;
    TDlg_ConnectionStringEditor dialog(edited, QApplication::activeWindow());
    // Changes made by the driver box or the test are in the copy too, so they reach the caller's
    // model only past this line.
    if (dialog.exec() != QDialog::Accepted) return false;
    Model = edited;
    return true;
}

void InstallQuarvoConnectionStringEditor()
{
    // Static because only its address is handed over; the object has to outlive this call.
    static TQuarvoConnectionStringEditor editor;
    SetQuarvoConnectionStringEditor(&editor);
}
