/*
 * Lets the user pick one database from a list and returns its name. Each time the dialog is shown
 * the list is refilled, and the selection then decides whether OK is enabled. OK and a double
 * click both end in ButtonOKClick, which stores the name before closing. SelectDatabaseDlg wraps
 * the whole run and reads the name back once the modal loop has ended.
 */
#include "commands/database/Dlg_Allg_SelectDB.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDO_Types.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDlg_Allg_SelectDB::TDlg_Allg_SelectDB(QWidget* Parent) : TQuarvoSubForm(Parent)
{
    setObjectName(QStringLiteral("TDlg_Allg_SelectDB"));
    auto* layout = new QVBoxLayout(this);
    LBDB = new QLabel(this);
    DBListView = new QTreeWidget(this);
    DBListView->setRootIsDecorated(false);
    DBListView->setHeaderHidden(true);
    DBListView->setSelectionMode(QAbstractItemView::SingleSelection);
    LBDB->setBuddy(DBListView);
    layout->addWidget(LBDB);
    layout->addWidget(DBListView, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    LBDB->setObjectName(QStringLiteral("LBDB"));
    DBListView->setObjectName(QStringLiteral("DBListView"));
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Needs the finished DBListView, since it is the adapter through which FormShow lets the
    // database collection add its rows.
    FHandler = std::make_unique<TYE_ComCtrlListViewHandler>(DBListView);

    // Bound to the selection rather than to mouse clicks, so moving through the list with the
    // keyboard updates OK as well.
    connect(DBListView, &QTreeWidget::itemSelectionChanged, this, [this] { DBListViewClick(); });
    connect(DBListView, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* Item) { DBListViewDblClick(Item); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

TDlg_Allg_SelectDB::~TDlg_Allg_SelectDB() = default;

void TDlg_Allg_SelectDB::FormCreate()
{
    LBDB->setText(GetResString(2054));
    ButtonOk->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    resize(320, 300);
}

void TDlg_Allg_SelectDB::showEvent(QShowEvent* Event)
{
    // Filled before the base class handles the event, so the rows and the state of OK are in place
    // when the dialog appears.
    FormShow();
    TQuarvoSubForm::showEvent(Event);
}

void TDlg_Allg_SelectDB::FormShow()
{
    DBListView->clear();
    // The second argument is a bit mask of kinds: the kind's number becomes a bit position, so a
    // kind numbered 3 would give 8. Without a database collection the list stays empty and OK
    // stays disabled.
    if (TYClass_Databases* databases = QuarvoDatabases())
        databases->ListViewUI_AddDatabases(*FHandler, 1u << FDC_DataBase);
    // Called directly because filling the list need not change the selection, and then no signal
    // would set the button.
    DBListViewClick();
}

void TDlg_Allg_SelectDB::DBListViewClick()
{
    ButtonOk->setEnabled(!DBListView->selectedItems().isEmpty());
}

void TDlg_Allg_SelectDB::ButtonOKClick()
{
    const QList<QTreeWidgetItem*> selected = DBListView->selectedItems();
    // Leaves the dialog open when nothing is selected. In single selection mode the first entry is
    // otherwise the only one.
    if (selected.isEmpty()) return;
    SelectedName = selected.first()->text(0);
    accept();
}

void TDlg_Allg_SelectDB::DBListViewDblClick(QTreeWidgetItem* Item)
{
    // A double click on empty space selects nothing and chooses nothing.
    if (Item && ButtonOk->isEnabled()) ButtonOKClick();
}

bool SelectDatabaseDlg(quint32 CaptionResID, QString& Name)
{
    TDlg_Allg_SelectDB dialog(QApplication::activeWindow());
    dialog.setWindowTitle(GetResString(CaptionResID));
    dialog.MoveToParentCenter();
    const bool ok = dialog.exec() == QDialog::Accepted;
    Name = dialog.SelectedName;
    return ok;
}
