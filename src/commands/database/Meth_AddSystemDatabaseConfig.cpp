/*
 * Asks for a name, creates a configuration file under it and passes on to editing the new entry.
 * The name field switches ButtonOK on or off; ButtonOKClick checks the name, writes the file,
 * keeps the checked name in NewName and closes the window. ExecuteModalOK then uses NewName to
 * find the new tree node, so it depends on ButtonOKClick having run to its end.
 */
#include "commands/database/Meth_AddSystemDatabaseConfig.h"

#include "commands/database/Meth_DatabaseFormParts.h"
#include "commands/database/Meth_SystemDatabaseConfigRules.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOMSY_System.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kAddConfigMethodImage = 166;
constexpr int kAddConfigFormWidth = 440;

}  // namespace

TMeth_AddSystemDatabaseConfig::TMeth_AddSystemDatabaseConfig(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_AddSystemDatabaseConfig"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, Lb_Caption, LBHelp);
    EDName = new QLineEdit(this);
    layout->addWidget(EDName);
    ButtonOK = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonOK->setDefault(true);
    AddDatabaseMethodButtons(layout, {ButtonOK, ButtonCancel});

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Img_Method, "Img_Method");
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(EDName, "EDName");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");

    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    // An exception must not leave a Qt slot, so it goes to the error dialog. As accept is the last
    // step of ButtonOKClick, the window stays open after a failure.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMeth_AddSystemDatabaseConfig::InitMethodForm()
{
    setWindowTitle(QString());
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kAddConfigMethodImage));
    Lb_Caption->setText(GetResString(7672));
    LBHelp->setText(GetResString(11046) + QLatin1Char('\n') + GetResString(11047));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    EDName->clear();
    // Called directly, because clearing a field that is already empty sends no textChanged and the
    // button would keep its old state.
    EDNameChange();
    // The new texts change the labels' heights; the layout is recalculated first so that the
    // height for the fixed width fits them.
    layout()->activate();
    resize(kAddConfigFormWidth, layout()->totalHeightForWidth(kAddConfigFormWidth));
}

bool TMeth_AddSystemDatabaseConfig::PrepareNode()
{
    return dynamic_cast<TYOMSY_DatabaseConfigs*>(YOMClass()) != nullptr;
}

void TMeth_AddSystemDatabaseConfig::EDNameChange()
{
    // Blanks alone are no name: the name is taken trimmed.
    ButtonOK->setEnabled(!EDName->text().trimmed().isEmpty());
}

void TMeth_AddSystemDatabaseConfig::ButtonOKClick()
{
    // The text goes in as typed; the name and the file path used further on come from the check's
    // result.
    const TSystemConfigNameCheck check = CheckSystemConfigName(EDName->text());
    if (!check.Passed()) {
        ShowMessageDlgResFmt(check.MessageID, {TY_Variant(check.Character)}, mtInformation, 7672);
        EDName->setFocus();
        return;
    }
    if (QFileInfo::exists(check.FileName) &&
        AskMessageDlgResFmt(2996, {TY_Variant(check.FileName)}, 1732,
                            MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != MsgDlgButtonResult(mbYes))
        return;
    CreateSystemDatabaseConfig(check.FileName);
    // Set after the file exists: if the creation throws, neither the name nor the refresh is
    // reached.
    NewName = check.Name;
    RefreshSystemDatabases(YOMClass(), YOMDB_Databases);
    accept();
}

void TMeth_AddSystemDatabaseConfig::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYOM_Elementar* configs = YOMClass();
    if (!configs || NewName.isEmpty()) return;
    // The new node is looked for among the node's children, which an
    // expansion builds.
    configs->TreeViewUI_ExpandNode(false);
    for (int i = 0; i < configs->Count(); ++i) {
        auto* child = dynamic_cast<TYOMSY_DatabaseConfig*>(configs->AtQuarvo(i));
        // Case does not count: "Geo" as the new name finds a node shown as "GEO".
        if (!child || child->GetUserClassName().compare(NewName, Qt::CaseInsensitive) != 0) continue;
        child->TreeViewUI_SelectNode();
        // The new connection opens at once in the edit function.
        PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_SystemDatabaseConfig);
        // The posted function takes over, so the tree must not draw the focus back.
        TreeFocus = false;
        return;
    }
}
