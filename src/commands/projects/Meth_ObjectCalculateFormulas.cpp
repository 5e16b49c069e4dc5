#include "commands/projects/Meth_ObjectCalculateFormulas.h"

#include "commands/projects/Meth_ObjectCalculateFormulasRun.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TFormulaBusyCursor {
    TFormulaBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TFormulaBusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TMeth_ObjectCalculateFormulas::TMeth_ObjectCalculateFormulas(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMeth_ObjectCalculateFormulas"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    AddMethodHead(this, layout, image, Lb_Caption, LBHelp);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(160));
    Panel_GroundDescription = new QWidget(this);
    auto* panel = new QVBoxLayout(Panel_GroundDescription);
    panel->setContentsMargins(0, 0, 0, 0);
    cbx_CreateGDesc = new QCheckBox(Panel_GroundDescription);
    cbx_OverwriteUser = new QCheckBox(Panel_GroundDescription);
    panel->addWidget(cbx_CreateGDesc);
    panel->addWidget(cbx_OverwriteUser);
    layout->addWidget(Panel_GroundDescription);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    BtnCalculate = new QPushButton(this);
    BtnClose = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(BtnCalculate);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(Lb_Caption, "Lb_Caption");
    name(LBHelp, "LBHelp");
    name(Panel_GroundDescription, "Panel_GroundDescription");
    name(cbx_CreateGDesc, "cbx_CreateGDesc");
    name(cbx_OverwriteUser, "cbx_OverwriteUser");
    name(BtnCalculate, "BtnCalculate");
    name(BtnClose, "BtnClose");
    connect(BtnCalculate, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbx_CreateGDesc, &QCheckBox::toggled, this, [this] { cbx_CreateGDescClick(); });
    connect(cbx_OverwriteUser, &QCheckBox::toggled, this, [this] { cbx_CreateGDescClick(); });
    setFixedWidth(420);
}

void TMeth_ObjectCalculateFormulas::InitMethodForm()
{
    FCurrentDatabase = nullptr;
    FCurrentQuery = nullptr;
    FUseQuery = false;
    setWindowTitle(GetResString(10409));
    Lb_Caption->setText(GetResString(10409));
    LBHelp->setText(GetResString(10410));
    cbx_CreateGDesc->setText(GetResString(5844));
    cbx_OverwriteUser->setText(GetResString(10471));
    cbx_OverwriteUser->setEnabled(false);
    Panel_GroundDescription->setVisible(false);
    BtnCalculate->setText(GetResString(6295));
    BtnClose->setText(GetResString(1659));
}

void TMeth_ObjectCalculateFormulas::DoneMethodForm()
{
    FCurrentDatabase = nullptr;
    FCurrentQuery = nullptr;
}

bool TMeth_ObjectCalculateFormulas::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    // The run works on what the expanded node shows.
    if (!node || !node->TreeViewUI_NodeIsExpanded()) return false;
    if (auto* database = dynamic_cast<TYOMDB_Database*>(node)) {
        if (!database->FDatabase) return false;
        FCurrentDatabase = database->FDatabase;
        FUseQuery = false;
        return true;
    }
    auto* queryNode = dynamic_cast<TYOMDB_ObjectQuery*>(node);
    if (!queryNode) return false;
    TYClass_YQQuery* query = queryNode->GetObjectQuery();
    TYClass_Database* db = queryNode->GetDatabase();
    if (!query || !db) return false;
    FCurrentDatabase = db;
    FCurrentQuery = query;
    FUseQuery = true;
    Panel_GroundDescription->setVisible(query->HasGroundDescription());
    return true;
}

void TMeth_ObjectCalculateFormulas::cbx_CreateGDescClick()
{
    const bool generate = cbx_CreateGDesc->isChecked();
    LBHelp->setText(GetResString(generate ? 10470 : 10410));
    cbx_OverwriteUser->setEnabled(generate);
}

void TMeth_ObjectCalculateFormulas::ButtonOKClick()
{
    if (!FCurrentDatabase) return;
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    {
        const TFormulaBusyCursor busy;
        if (FUseQuery) {
            if (!FCurrentQuery) return;
            const bool generate = Panel_GroundDescription->isVisibleTo(this) && cbx_CreateGDesc->isChecked();
            RunFormulasOverQuery(*FCurrentDatabase, *access, *FCurrentQuery, generate,
                                 generate && cbx_OverwriteUser->isChecked());
        } else {
            RunFormulasOverDatabase(*FCurrentDatabase, *access);
        }
    }
    ShowMessageDlgRes(10403, 10409, mtInformation);
}

void TMeth_ObjectCalculateFormulas::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    Panel_GroundDescription->setVisible(true);
}
