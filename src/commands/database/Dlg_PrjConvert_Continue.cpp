/*
 * Builds a small modal question window whose two buttons end it through Qt's accept and reject.
 * The constructor creates and names the widgets, wires the buttons and then calls SetControlText,
 * which takes the fixed texts from the string resources. The project label and the memo have no
 * text until SetHelpCtrlClassMode puts the same example sentence into both.
 */
#include "commands/database/Dlg_PrjConvert_Continue.h"

#include "core/TY_Resources.h"
#include "core/TY_Variant.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDlgPrjConvertContinue::TDlgPrjConvertContinue(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("TDlgPrjConvertContinue"));
    auto* layout = new QVBoxLayout(this);
    Lab_ErrorPrj = new QLabel(this);
    QFont bold = Lab_ErrorPrj->font();
    bold.setBold(true);
    Lab_ErrorPrj->setFont(bold);
    Lab_ErrorMessage = new QLabel(this);
    Lab_ErrorMessage->setWordWrap(true);
    AMemo = new QPlainTextEdit(this);
    AMemo->setReadOnly(true);
    Lab_ConvertContinue = new QLabel(this);
    Lab_ConvertContinue->setWordWrap(true);
    CBx_DeletePrj = new QCheckBox(this);
    // Hidden explicitly, so the box stays out of sight when the window is shown, although it is in
    // the layout and SetControlText still gives it a text.
    CBx_DeletePrj->hide();
    layout->addWidget(Lab_ErrorPrj);
    layout->addWidget(Lab_ErrorMessage);
    layout->addWidget(AMemo, 1);
    layout->addWidget(Lab_ConvertContinue);
    layout->addWidget(CBx_DeletePrj);
    auto* buttons = new QHBoxLayout;
    Btn_OK = new QPushButton(this);
    Btn_Cancel = new QPushButton(this);
    Btn_OK->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lab_ErrorPrj, "Lab_ErrorPrj");
    name(Lab_ErrorMessage, "Lab_ErrorMessage");
    name(AMemo, "AMemo");
    name(Lab_ConvertContinue, "Lab_ConvertContinue");
    name(CBx_DeletePrj, "CBx_DeletePrj");
    name(Btn_OK, "Btn_OK");
    name(Btn_Cancel, "Btn_Cancel");

    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 340);
    // Last, because SetControlText writes to widgets made above. During construction a virtual
    // call runs this class's version, even if a subclass overrides it.
    SetControlText();
}

void TDlgPrjConvertContinue::SetControlText()
{
    setWindowTitle(GetResString(7798));
    Lab_ErrorMessage->setText(GetResString(8002));
    Lab_ConvertContinue->setText(GetResString(8003));
    CBx_DeletePrj->setText(GetResString(8004));
    Btn_OK->setText(GetResString(8005));
    Btn_Cancel->setText(GetResString(1560));
}

void TDlgPrjConvertContinue::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The mode number has no effect here: 1 and 4 give the same example.
    Q_UNUSED(HelpCtrlClassMode);
    const QString example =
        GetResStringFmt(1995, {TY_Variant(QStringLiteral("AAAAAA")), TY_Variant(QStringLiteral("Project"))});
    Lab_ErrorPrj->setText(example);
    AMemo->setPlainText(example);
}
