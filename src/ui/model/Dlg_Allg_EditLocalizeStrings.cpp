/*
 * Edits a caller's localized strings in a modal dialog whose grid frame is bound to the caller's
 * own object. The function takes a snapshot first, runs the dialog, and assigns the snapshot back
 * unless the user accepted.
 */
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "ui/model/FRM_LocalizeStrings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TDlgEditLocalizeStrings::TDlgEditLocalizeStrings(TYClass_LocalizeStrings& Strings, QWidget* Parent)
    : TQuarvoDlgForm(Parent)
{
    resize(460, 380);
    auto* layout = new QVBoxLayout(this);
    FFrame = new TYFRM_LocalizeStrings(this);
    FFrame->setObjectName(QStringLiteral("SubFrameLoc"));
    layout->addWidget(FFrame, 1);
    FFrame->SetPropertyClassObject(&Strings, nullptr);
    FFrame->SetupEdits();
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(GetResString(1651), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(GetResString(1652), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(box);
}

bool EditLocalizeStringsDlg(const QString& Caption, TYClass_LocalizeStrings& Strings, QPoint Position)
{
    // Must be taken before the dialog is built: the frame gets Strings itself, so edits may
    // already be in it when the user cancels.
    const QuarvoPtr<TY_Quarvo> copy = Strings.CreateCopy();
    bool ok = false;
    {
        // The inner block destroys the dialog and its frame before the restore, so no frame is
        // still bound to Strings while the texts are assigned back.
        TDlgEditLocalizeStrings dialog(Strings, QApplication::activeWindow());
        dialog.setWindowTitle(Caption);
        if (Position.x() == -1)
            dialog.MoveToParentCenter();
        else
            dialog.move(Position);
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (!ok && copy) Strings.AssignClass(copy.get());
    return ok;
}
