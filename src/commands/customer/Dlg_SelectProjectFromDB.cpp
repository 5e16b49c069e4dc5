/*
 * Asks the user for one project of a database in a modal dialog. SelectTargetProject builds the
 * dialog, hands it the database, fills the list and shows it through a replaceable runner; the
 * answers are read from the widgets only after an accepted result. OK and the double click pass
 * the same selection test, so neither accepts without a project ID.
 */
#include "commands/customer/Dlg_SelectProjectFromDB.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "ui/framework/controls/TQuarvoListView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgSelectProject::TDlgSelectProject(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgSelectProject"));
    auto* layout = new QVBoxLayout(this);
    LabText = new QLabel(this);
    LabText->setObjectName(QStringLiteral("LabText"));
    LabText->setWordWrap(true);
    LabText->setMinimumHeight(41);
    layout->addWidget(LabText);
    GBDest = new QGroupBox(this);
    auto* dest = new QVBoxLayout(GBDest);
    PrjView = new TQuarvoListView(GBDest);
    PrjView->setObjectName(QStringLiteral("PrjView"));
    PrjView->setColumnCount(2);
    PrjView->setHeaderHidden(true);
    PrjView->setRootIsDecorated(false);
    PrjView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PrjView->header()->resizeSection(0, 280);
    PrjView->header()->resizeSection(1, 85);
    dest->addWidget(PrjView);
    layout->addWidget(GBDest, 1);
    CBx_KeepDestination = new QCheckBox(this);
    CBx_KeepDestination->setObjectName(QStringLiteral("CBx_KeepDestination"));
    layout->addWidget(CBx_KeepDestination);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrjView, &QTreeWidget::itemDoubleClicked, this, [this] { PrjViewDblClick(); });
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    GBDest->setTitle(GetResString(9243));
    CBx_KeepDestination->setText(GetResString(9242));
    setWindowTitle(GetResString(9243));
    resize(423, 388);
}

// FDatabase has to be set before the call; without it the list is only emptied.
void TDlgSelectProject::FillProjects()
{
    PrjView->clear();
    if (FDatabase) FDatabase->PRJMAN_FillProjectListView(*PrjView->ListViewHandler());
    // Sorted after the fill, by the first column, so the order the database delivers does not
    // show.
    PrjView->sortItems(0, Qt::AscendingOrder);
}

bool TDlgSelectProject::TrySelect() const
{
    // SelectTargetProject returns this same text as the project ID, so a row without one counts as
    // no choice.
    return !PrjView->SelectedDesc().isEmpty();
}

void TDlgSelectProject::ButtonOKClick()
{
    if (TrySelect()) accept();
}

void TDlgSelectProject::PrjViewDblClick()
{
    if (TrySelect()) accept();
}

TSelectProjectRunner& SelectProjectRunner()
{
    // One runner for the whole program, made on the first call and handed out by reference: a
    // function assigned to it serves later questions until another one replaces it.
    static TSelectProjectRunner runner = [](TDlgSelectProject& Dialog) { return Dialog.exec(); };
    return runner;
}

bool SelectTargetProject(const QString& Text, TYClass_Database& Database, QString& ProjectID, bool& Keep)
{
    // The dialog ends with this function, so the ID and the tick are copied out before it returns.
    TDlgSelectProject dialog;
    dialog.MoveToParentCenter();
    dialog.LabText->setText(Text);
    dialog.setWindowTitle(GetResString(9243));
    dialog.FDatabase = &Database;
    dialog.FillProjects();
    if (SelectProjectRunner()(dialog) != QDialog::Accepted) return false;
    ProjectID = dialog.PrjView->SelectedDesc();
    Keep = dialog.CBx_KeepDestination->isChecked();
    return true;
}
