#include "commands/database/Meth_DatabaseProperties.h"

#include "commands/database/Meth_DatabaseFormParts.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPropertiesMethodImage = 22;
constexpr int kPropertiesFormWidth = 470;

}  // namespace

TMethDatabaseProperties::TMethDatabaseProperties(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethDatabaseProperties"));
    auto* layout = new QVBoxLayout(this);
    AddMethodHead(this, layout, Img_Method, Lb_Caption, LBHelp);

    auto* lists = new QGridLayout;
    LB_Sort = new QLabel(this);
    CBSort = new QComboBox(this);
    LB_Vis = new QLabel(this);
    CBVis = new QComboBox(this);
    LB_Sort->setBuddy(CBSort);
    LB_Vis->setBuddy(CBVis);
    lists->addWidget(LB_Sort, 0, 0);
    lists->addWidget(CBSort, 0, 1);
    lists->addWidget(LB_Vis, 1, 0);
    lists->addWidget(CBVis, 1, 1);
    lists->setColumnStretch(1, 1);
    layout->addLayout(lists);

    LBVisS = new QLabel(this);
    LBVisS->setWordWrap(true);
    EDVis = new QLineEdit(this);
    LBVisS->setBuddy(EDVis);
    layout->addWidget(LBVisS);
    layout->addWidget(EDVis);

    LBWhereHint = new QLabel(this);
    LBWhereHint->setWordWrap(true);
    layout->addWidget(LBWhereHint);
    auto* whereRow = new QHBoxLayout;
    // The word before the field is the SQL keyword, never translated.
    LBWhere = new QLabel(QStringLiteral("WHERE"), this);
    EDWhere = new QLineEdit(this);
    LBWhereHint->setBuddy(EDWhere);
    whereRow->addWidget(LBWhere);
    whereRow->addWidget(EDWhere, 1);
    layout->addLayout(whereRow);

    CB_ShowProjects = new QCheckBox(this);
    layout->addWidget(CB_ShowProjects);
    LBQueries = new QLabel(this);
    layout->addWidget(LBQueries);
    auto* queries = new QVBoxLayout;
    queries->setContentsMargins(16, 0, 0, 0);
    CB_LocTypes = new QCheckBox(this);
    CB_InvTypes = new QCheckBox(this);
    CB_DBAdmin = new QCheckBox(this);
    queries->addWidget(CB_LocTypes);
    queries->addWidget(CB_InvTypes);
    queries->addWidget(CB_DBAdmin);
    layout->addLayout(queries);
    CB_ADCTree = new QCheckBox(this);
    layout->addWidget(CB_ADCTree);

    ButtonOK = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    ButtonOK->setDefault(true);
    AddDatabaseMethodButtons(layout, {ButtonOK, ButtonCancel, ButtonHelp});

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Img_Method, "Img_Method");
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(LB_Sort, "LB_Sort");
    name(CBSort, "CBSort");
    name(LB_Vis, "LB_Vis");
    name(CBVis, "CBVis");
    name(LBVisS, "LBVisS");
    name(EDVis, "EDVis");
    name(LBWhereHint, "LBWhereHint");
    name(LBWhere, "LBWhere");
    name(EDWhere, "EDWhere");
    name(CB_ShowProjects, "CB_ShowProjects");
    name(LBQueries, "LBQueries");
    name(CB_LocTypes, "CB_LocTypes");
    name(CB_InvTypes, "CB_InvTypes");
    name(CB_DBAdmin, "CB_DBAdmin");
    name(CB_ADCTree, "CB_ADCTree");
    name(ButtonOK, "ButtonOK");
    name(ButtonCancel, "ButtonCancel");
    name(ButtonHelp, "ButtonHelp");

    // Every change of the box, also one made while loading: the handler
    // itself knows InHandleON.
    connect(CB_DBAdmin, &QCheckBox::toggled, this, [this] { CB_DBAdminClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
}

void TMethDatabaseProperties::InitMethodForm()
{
    Database = nullptr;
    DbNode = nullptr;
    MustRefresh = false;
    InHandleON = false;
    Img_Method->setPixmap(QuarvoImages(qil_Methods).Pixmap(kPropertiesMethodImage));
    setWindowTitle(GetResString(2418));
    Lb_Caption->setText(GetResString(2417));
    LBHelp->setText(GetResString(2419));
    LB_Sort->setText(GetResStringColon(2042));
    LB_Vis->setText(GetResString(2127));
    LBVisS->setText(GetResString(2809));
    LBWhereHint->setText(GetResString(2807));
    LBQueries->setText(GetResStringColon(2991));
    CB_ShowProjects->setText(GetResString(2128));
    CB_LocTypes->setText(GetResString(1982));
    CB_InvTypes->setText(GetResString(2992));
    CB_DBAdmin->setText(GetResString(2993));
    CB_ADCTree->setText(GetResString(3054));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    const QStringList entries = ProjectFieldEntryCaptions();
    for (QComboBox* list : {CBSort, CBVis}) {
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(ProjectFieldEntryOfCode(1));
    }
    layout()->activate();
    resize(kPropertiesFormWidth, layout()->totalHeightForWidth(kPropertiesFormWidth));
}

bool TMethDatabaseProperties::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass());
    if (!node || !node->FDatabase) return false;
    DbNode = node;
    Database = node->FDatabase;
    LoadControls();
    setWindowTitle(GetResString(2418) + QLatin1Char(' ') + Database->DatabaseName());
    return true;
}

void TMethDatabaseProperties::LoadControls()
{
    const TDatabaseViewSettings loaded = ReadDatabaseViewSettings(*Database);
    OldOrder = loaded.Order;
    OldVis = loaded.Visual;
    CBSort->setCurrentIndex(ProjectFieldEntryOfCode(OldOrder));
    CBVis->setCurrentIndex(ProjectFieldEntryOfCode(OldVis));
    OldWhere = loaded.Where;
    OldVisDef = loaded.VisDef;
    EDWhere->setText(OldWhere);
    EDVis->setText(OldVisDef);
    InHandleON = true;
    try {
        OldShowPrj = loaded.ShowProjects;
        CB_ShowProjects->setChecked(OldShowPrj);
        // A level the database hides has no query group: its box stays
        // unchecked and disabled, and its stored value is left alone.
        OldQ_LocTypes = loaded.QLocTypes;
        CB_LocTypes->setChecked(OldQ_LocTypes);
        CB_LocTypes->setEnabled(!DatabaseHidesLocationTypes(*Database));
        OldQ_InvTypes = loaded.QInvTypes;
        CB_InvTypes->setChecked(OldQ_InvTypes);
        CB_InvTypes->setEnabled(!DatabaseHidesMesPointTypes(*Database));
        OldQ_DBAdmin = loaded.QDBAdmin;
        CB_DBAdmin->setChecked(OldQ_DBAdmin);
        OldQ_AdcTree = loaded.AdcTree;
        CB_ADCTree->setChecked(OldQ_AdcTree);
    } catch (...) {
        InHandleON = false;
        throw;
    }
    InHandleON = false;
}

TDatabaseViewSettings TMethDatabaseProperties::LoadedSettings() const
{
    TDatabaseViewSettings values;
    values.Order = OldOrder;
    values.Visual = OldVis;
    values.Where = OldWhere;
    values.VisDef = OldVisDef;
    values.ShowProjects = OldShowPrj;
    values.QLocTypes = OldQ_LocTypes;
    values.QInvTypes = OldQ_InvTypes;
    values.QDBAdmin = OldQ_DBAdmin;
    values.AdcTree = OldQ_AdcTree;
    return values;
}

TDatabaseViewSettings TMethDatabaseProperties::ShownSettings() const
{
    TDatabaseViewSettings values;
    values.Order = ProjectFieldCodeOfEntry(CBSort->currentIndex());
    values.Visual = ProjectFieldCodeOfEntry(CBVis->currentIndex());
    values.Where = EDWhere->text();
    values.VisDef = EDVis->text();
    values.ShowProjects = CB_ShowProjects->isChecked();
    values.QLocTypes = CB_LocTypes->isChecked();
    values.QInvTypes = CB_InvTypes->isChecked();
    values.QDBAdmin = CB_DBAdmin->isChecked();
    values.AdcTree = CB_ADCTree->isChecked();
    return values;
}

void TMethDatabaseProperties::CB_DBAdminClick()
{
    if (InHandleON) return;
    ShowMessageDlgRes(2515, 2418, mtInformation);
}

void TMethDatabaseProperties::ButtonOKClick()
{
    if (!Database) return;
    if (WriteChangedDatabaseViewSettings(Database->DatabaseName(), LoadedSettings(), ShownSettings()))
        MustRefresh = true;
    // A closed database reads the values when it is next opened.
    if (!Database->IsOpen()) MustRefresh = false;
    accept();
}

void TMethDatabaseProperties::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!MustRefresh || !DbNode || YOMClass() != DbNode) return;
    // The project list is read again, in its new order and with its new
    // condition.
    if (Database) Database->ForgetProjectList();
    // The database is open: its node is expanded again, also when it had
    // no children to show it expanded.
    DbNode->Refresh(true, false);
}

void TMethDatabaseProperties::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    CBSort->setCurrentIndex(ProjectFieldEntryOfCode(1));
    CBVis->setCurrentIndex(ProjectFieldEntryOfCode(1));
}
