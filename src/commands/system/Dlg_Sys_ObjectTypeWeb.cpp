/*
 * Asks the user about an object type that is missing and installs named types from the update
 * server. AskInstallObjectTypeFromWeb fills the dialog with the type and runs it; OK calls the
 * Install function, which by default is InstallObjectTypesFromWebForProgram. The dialog is
 * accepted when that function returns true, so its result means "installed" and not merely
 * "agreed". Without system edit mode the OK button is hidden and the dialog just informs.
 */
#include "commands/system/Dlg_Sys_ObjectTypeWeb.h"

#include "commands/system/Meth_ObjectTypePackages.h"
#include "commands/update/ObjectTypeInstaller.h"
#include "commands/update/ObjectTypeWebInstall.h"
#include "commands/update/ProgramUpdate.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMSY_System.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TDlg_Sys_ObjectTypeWeb::TDlg_Sys_ObjectTypeWeb(QWidget* Parent) : TQuarvoSubForm(Parent)
{
    setObjectName(QStringLiteral("TDlg_Sys_ObjectTypeWeb"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    Img_Method = new QLabel(this);
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(38));
    head->addWidget(Img_Method, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    LB1 = new QLabel(this);
    LTName = new QLabel(this);
    QFont bold = LTName->font();
    bold.setBold(true);
    LTName->setFont(bold);
    LB2 = new QLabel(this);
    LB2->setWordWrap(true);
    texts->addWidget(LB1);
    texts->addWidget(LTName);
    texts->addWidget(LB2);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    LB1->setObjectName(QStringLiteral("LB1"));
    LTName->setObjectName(QStringLiteral("LTName"));
    LB2->setObjectName(QStringLiteral("LB2"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // A default that can be replaced after construction and before the dialog runs.
    Install = InstallObjectTypesFromWebForProgram;
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        // An exception must not travel through Qt's event loop, so it is handed to the program's
        // handler here. The dialog stays open after it, since accept was not reached.
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it writes into the labels and buttons created above.
    CreateHintsAndTags();
}

void TDlg_Sys_ObjectTypeWeb::CreateHintsAndTags()
{
    setWindowTitle(GetResString(1994));
    LB1->setText(GetResString(4606));
    // Installing needs system edit mode. Without it the user gets a different text and a single
    // button, which closes the dialog with a rejected result.
    if (QuarvoSystemEditMode()) {
        LB2->setText(GetResString(4607) + QLatin1Char('\n') + GetResString(4608) + QLatin1Char('\n') +
                     GetResString(4609));
        ButtonOK->setText(GetResString(1718));
        ButtonOK->setVisible(true);
        ButtonCancel->setText(GetResString(1652));
    } else {
        LB2->setText(GetResString(4607) + QStringLiteral("\n\n") + GetResString(4715));
        ButtonOK->setVisible(false);
        ButtonCancel->setText(GetResString(2884));
    }
}

void TDlg_Sys_ObjectTypeWeb::ButtonOKClick()
{
    // Both buttons are off while the installation runs, so that a click during the progress
    // display neither starts a second one nor closes the dialog.
    ButtonOK->setEnabled(false);
    ButtonCancel->setEnabled(false);
    // The destructor turns the buttons on again on every way out, also when Install throws.
    struct TEnableAgain {
        TDlg_Sys_ObjectTypeWeb* Dialog;
        ~TEnableAgain()
        {
            Dialog->ButtonOK->setEnabled(true);
            Dialog->ButtonCancel->setEnabled(true);
        }
    } again{this};
    // A false result leaves the dialog open, and the user may try again or cancel.
    if (Install && Install({NeededObjectType})) accept();
}

bool AskInstallObjectTypeFromWeb(const QString& ADescriptor, const QString& AName)
{
    // No user interface (an automation run): nobody to ask.
    if (!YActionEnabled()) return false;
    TDlg_Sys_ObjectTypeWeb dialog(QApplication::activeWindow());
    // The two-argument form of arg replaces both marks in one pass, so a percent sign in the name
    // does no harm. "Borehole" and "BOREHOLE" give "Borehole [BOREHOLE]".
    dialog.LTName->setText(QStringLiteral("%1 [%2]").arg(AName, ADescriptor));
    dialog.NeededObjectType = ADescriptor;
    return dialog.exec() == QDialog::Accepted;
}

bool InstallObjectTypesFromWebForProgram(const QStringList& ADescriptors)
{
    std::unique_ptr<ObjectTypeInstaller> installer = ProgramObjectTypeInstaller();
    const TObjectTypeSystemFolders folders = ObjectTypeSystemFolders();
    TQuarvoHTTPHelper http;
    QString information;
    int installed = 0;
    {
        // The scope gets one step more than there are types, 4 for three types. Its block ends
        // before the messages below, so the progress display is gone when they appear.
        TQuarvoActionScope progress(true, 1994, int(ADescriptors.size()) + 1, 0);
        try {
            installed =
                InstallObjectTypesFromWeb(ADescriptors, QuarvoUpdateServerConfig(), http, *installer,
                                          folders.Syslib, folders.Layout, folders.QueryDef, &information);
        } catch (...) {
            // Types installed before the failure stay: the tree must show them.
            RefreshObjectTypeNodes();
            // Passed on to the caller; from the dialog it ends in the handler of the OK button.
            throw;
        }
    }
    // A filled information text counts as "nothing installed": it is shown, and the result is
    // false.
    if (!information.isEmpty()) {
        ShowMessageDlg(information, GetResString(5855), mtInformation);
        return false;
    }
    if (installed > 0) RefreshObjectTypeNodes();
    return installed > 0;
}
