/*
 * Asks the user to confirm a change of a data type's data model and reports the answer as a bool.
 * AskDatatypeModelChangeDlg builds the dialog, lets Prepare choose the texts for the action and
 * the data type, and runs it modally. The constructor only creates widgets and connections, so the
 * labels and the title stay empty until Prepare has run.
 */
#include "ui/measurementdefs/DLG_DataModelChange.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qint32 KHelpDataModel = 8627;

}  // namespace

TFrmDatMakAsk::TFrmDatMakAsk(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("FrmDatMakAsk"));
    auto* layout = new QVBoxLayout(this);
    LabText = new QLabel(this);
    LabText->setObjectName(QStringLiteral("LabText"));
    LabText->setWordWrap(true);
    LabDatTyp = new QLabel(this);
    LabDatTyp->setObjectName(QStringLiteral("LabDatTyp"));
    QFont bold = LabDatTyp->font();
    bold.setBold(true);
    LabDatTyp->setFont(bold);
    LabAsk = new QLabel(this);
    LabAsk->setObjectName(QStringLiteral("LabAsk"));
    LabAsk->setWordWrap(true);
    layout->addWidget(LabText);
    layout->addWidget(LabDatTyp);
    layout->addWidget(LabAsk);
    auto* buttons = new QHBoxLayout;
    ButtonHelp = new QPushButton(GetResString(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take Enter. Switching this off for Help and OK keeps Enter with Cancel.
    ButtonHelp->setAutoDefault(false);
    BtnOk = new QPushButton(GetResString(6353), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setAutoDefault(false);
    BtnCancel = new QPushButton(GetResString(7058), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    // Cancel is the default: Enter never starts a change of the tables.
    BtnCancel->setDefault(true);
    buttons->addWidget(ButtonHelp);
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(KHelpDataModel); });
    setMinimumWidth(420);
}

void TFrmDatMakAsk::Prepare(qint32 Action, const TYClass_MeasurementDataType* DataType)
{
    const QString name = DataType ? DataType->DisplayNameCLDefault() : QString();
    const bool readOnly = DataType && DataType->Option_ReadOnly();
    QString caption = GetResString(6421);
    if (readOnly) caption += QStringLiteral(" - ") + GetResString(4947);
    setWindowTitle(caption);
    const QString lines = QStringLiteral("\n\n");
    // Action 7982 has its own texts. The other actions share the introduction and differ only in
    // the question: 6292 asks 7555, and every remaining value, such as 6293, asks 7556.
    if (Action == 7982) {
        LabText->setText(GetResString(7982) + lines + GetResString(7983));
        // The name replaces the "%s" by plain text replacement, so a percent sign within the name
        // does no harm.
        LabAsk->setText(GetResString(7984).replace(QStringLiteral("%s"), name));
    } else {
        LabText->setText(GetResString(7554) + lines + GetResString(7557));
        LabAsk->setText(GetResString(Action == 6292 ? 7555 : 7556).replace(QStringLiteral("%s"), name));
    }
    LabDatTyp->setText(name);
    BtnOk->setEnabled(!readOnly);
    // Cancel gets the focus as well as being the default, so the space bar does not confirm
    // either.
    BtnCancel->setFocus();
}

bool AskDatatypeModelChangeDlg(qint32 Action, TY_Quarvo* DataType)
{
    // Without an active window the parent is null and the dialog opens as a top-level window.
    TFrmDatMakAsk dialog(QApplication::activeWindow());
    dialog.Prepare(Action, QuarvoCast<TYClass_MeasurementDataType>(DataType));
    // Closing the window or pressing Escape rejects the dialog, so both count as a refusal.
    return dialog.exec() == QDialog::Accepted;
}
