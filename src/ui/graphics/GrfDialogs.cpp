#include "ui/graphics/GrfDialogs.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---- Snap distance --------------------------------------------------------------------------------

TDLG_GRF_ObjectSnap::TDLG_GRF_ObjectSnap(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_ObjectSnap"));
    FLBAbstand = new QLabel(this);
    FLBAbstand->setObjectName(QStringLiteral("LBAbstand"));
    FREAbstand = new QSpinBox(this);
    FREAbstand->setObjectName(QStringLiteral("REAbstand"));
    FREAbstand->setRange(1, 50);
    FREAbstand->setSingleStep(1);
    FUnit = new QLabel(QStringLiteral("mm"), this);
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("BTOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("BTCancel"));
    FHelp = new QPushButton(this);
    FHelp->setObjectName(QStringLiteral("BTHelp"));
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FHelp, &QPushButton::clicked, this, [this]() { CallHelp(); });

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(FLBAbstand);
    row->addWidget(FREAbstand);
    row->addWidget(FUnit);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    buttons->addWidget(FHelp);
    layout->addLayout(buttons);
    CreateHintsAndTags();
}

void TDLG_GRF_ObjectSnap::CreateHintsAndTags()
{
    setWindowTitle(GetResString(1481));
    FLBAbstand->setText(GetResString(1482));
    FOK->setText(GetResString(1651));
    FCancel->setText(GetResString(1652));
    FHelp->setText(GetResString(2684));
}

void TDLG_GRF_ObjectSnap::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The help system shows the dialog with an example value.
    if (HelpCtrlClassMode) FREAbstand->setValue(2);
}

void TDLG_GRF_ObjectSnap::Prepare(qint32 Distance)
{
    FREAbstand->setValue(Distance / 10);
}

qint32 TDLG_GRF_ObjectSnap::Result() const
{
    return FREAbstand->value() * 10;
}

bool ShowObjectSnapDialog(qint32& Distance, QPoint Point)
{
    TDLG_GRF_ObjectSnap dialog(QApplication::activeWindow());
    dialog.Prepare(Distance);
    dialog.MoveToPosition(Point, ewpt_Center);
    if (dialog.exec() != QDialog::Accepted) return false;
    Distance = dialog.Result();
    return true;
}

// ---- Database of linked objects -------------------------------------------------------------------

TDlg_Grf_ChooseLinkDB::TDlg_Grf_ChooseLinkDB(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("Dlg_Grf_ChooseLinkDB"));
    FLBHint = new QLabel(this);
    FLBHint->setObjectName(QStringLiteral("LBHint"));
    FLBHint->setWordWrap(true);
    FLBDB = new QLabel(this);
    FLBDB->setObjectName(QStringLiteral("LBDB"));
    FDBListView = new QTreeWidget(this);
    FDBListView->setObjectName(QStringLiteral("DBListView"));
    FDBListView->setColumnCount(1);
    FDBListView->setHeaderHidden(true);
    FDBListView->setRootIsDecorated(false);
    FDBListView->setColumnWidth(0, 370);
    FOK = new QPushButton(this);
    FOK->setObjectName(QStringLiteral("BTOK"));
    FOK->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("BTCancel"));
    connect(FOK, &QPushButton::clicked, this, &TDlg_Grf_ChooseLinkDB::accept);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FDBListView, &QTreeWidget::itemSelectionChanged, this, [this]() { CheckOK(); });
    connect(FDBListView, &QTreeWidget::itemDoubleClicked, this, [this]() {
        if (FOK->isEnabled()) accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLBHint);
    layout->addWidget(FLBDB);
    layout->addWidget(FDBListView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    layout->addLayout(buttons);
    resize(420, 360);
    CreateHintsAndTags();
    CheckOK();
}

void TDlg_Grf_ChooseLinkDB::CreateHintsAndTags()
{
    setWindowTitle(GetResString(2325));
    FLBDB->setText(GetResString(2054));
    FOK->setText(GetResString(1651));
    FCancel->setText(GetResString(1652));
}

void TDlg_Grf_ChooseLinkDB::Prepare(const QStringList& DatabaseNames, const QString& Name,
                                    const QString& Hint)
{
    FLBHint->setText(Hint);
    SelectedName = Name;
    FDBListView->clear();
    const TYClass_Databases* databases = QuarvoDatabases();
    for (const QString& name : DatabaseNames) {
        auto* item = new QTreeWidgetItem(FDBListView, {name});
        if (const TYClass_Database* database = databases ? databases->FindDataBase(name) : nullptr)
            item->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(database->GetImageIndex()));
        if (name == Name) {
            FDBListView->setCurrentItem(item);
            FDBListView->setFocus();
        }
    }
    CheckOK();
}

void TDlg_Grf_ChooseLinkDB::CheckOK()
{
    FOK->setEnabled(!FDBListView->selectedItems().isEmpty());
}

void TDlg_Grf_ChooseLinkDB::accept()
{
    const QList<QTreeWidgetItem*> selected = FDBListView->selectedItems();
    if (selected.isEmpty()) return;
    SelectedName = selected.first()->text(0);
    QDialog::accept();
}

bool ShowChooseLinkDBDialog(QString& DatabaseName, const QString& Hint)
{
    QStringList names;
    if (const TYClass_Databases* databases = QuarvoDatabases())
        for (int i = 0; i < databases->Count(); ++i)
            if (const TY_Quarvo* database = databases->CollectionItemClass(i))
                names << database->GetUserClassName();
    TDlg_Grf_ChooseLinkDB dialog(QApplication::activeWindow());
    dialog.Prepare(names, DatabaseName, Hint);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted) return false;
    DatabaseName = dialog.SelectedName;
    return true;
}

bool AskLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName)
{
    const QString hint = GetResStringFmt(4589, {DatabaseName}) + QLatin1Char(' ') + GetResString(4590);
    return ShowChooseLinkDBDialog(NewDatabaseName, hint);
}
