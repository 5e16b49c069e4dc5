/*
 * Removes one configuration's file after a confirmation and brings the trees up to date.
 * PrepareNode checks the chosen node and copies what the later steps need into ConfigName and
 * ConfigsNode. ButtonOKClick works from these copies, because its refresh takes the children of
 * the configurations node away, the chosen node among them. ExecuteModalOK then uses ConfigsNode
 * to place the selection on a node that outlives the refresh.
 */
#include "commands/database/Meth_DeleteConfigFile.h"

#include "commands/database/Func_EditSystemDBConfig.h"
#include "commands/database/Meth_DatabaseFormParts.h"
#include "commands/database/Meth_SystemDatabaseConfigRules.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMSY_System.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDeleteConfigMethodImage = 168;
constexpr int kDeleteConfigFormWidth = 440;

}  // namespace

TMeth_DeleteConfigFile::TMeth_DeleteConfigFile(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_DeleteConfigFile"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, Lb_Caption, LBHelp);
    ButtonOK = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    // A destructive command: the default button is Cancel.
    ButtonCancel->setDefault(true);
    AddDatabaseMethodButtons(layout, {ButtonOK, ButtonCancel});

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Img_Method, "Img_Method");
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");

    // Qt does not support exceptions that leave a slot, so an error such as 2030 is reported here.
    // The accept() in ButtonOKClick is not reached then and the window stays open.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMeth_DeleteConfigFile::InitMethodForm()
{
    setWindowTitle(QString());
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kDeleteConfigMethodImage));
    Lb_Caption->setText(GetResString(7677));
    LBHelp->setText(GetResString(11072));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    // The texts above change the size hints, so the layout is worked out again before it is asked
    // how high it must be at a width of 440.
    layout()->activate();
    resize(kDeleteConfigFormWidth, layout()->totalHeightForWidth(kDeleteConfigFormWidth));
}

bool TMeth_DeleteConfigFile::PrepareNode()
{
    const auto* node = dynamic_cast<TYOMSY_DatabaseConfig*>(YOMClass());
    if (!node || !node->FDatabaseRef) return false;
    ConfigName = SystemConfigNameOf(*node->FDatabaseRef);
    ConfigsNode = dynamic_cast<TYOM_Elementar*>(node->ParentQuarvo);
    return true;
}

void TMeth_DeleteConfigFile::ButtonOKClick()
{
    // The file goes before the refresh, otherwise the databases read again would still include it.
    // A file that is already missing raises nothing, and the refresh still runs.
    if (!ConfigName.isEmpty()) DeleteSystemDatabaseConfigFile(ConfigName);
    RefreshSystemDatabases(ConfigsNode.Get(), YOMDB_Databases);
    accept();
}

void TMeth_DeleteConfigFile::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (TYOM_Elementar* configs = ConfigsNode.Get()) configs->TreeViewUI_SelectNode();
}
