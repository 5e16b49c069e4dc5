#include "ui/model/Dlg_ShowObjectTypeVersion.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgShowObjectTypeVersion::TDlgShowObjectTypeVersion(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgShowObjectTypeVersion"));
    setWindowTitle(GetResString(8766));
    resize(663, 222);
    auto* layout = new QVBoxLayout(this);
    FHint = new QLabel(GetResString(8765), this);
    FHint->setObjectName(QStringLiteral("lbl_Hint"));
    FHint->setWordWrap(true);
    layout->addWidget(FHint);
    FList = new TQuarvoCxTreeList(this);
    FList->setObjectName(QStringLiteral("tl_Versions"));
    FList->AddColumn(2516, 80);
    FList->AddColumn(8764, 40);
    FList->AddColumn(8768, 70);
    FList->AddColumn(8769, 60);
    FList->AddColumn(5293, 200);
    FList->setRootIsDecorated(false);
    FList->setWordWrap(true);
    FList->header()->setStretchLastSection(true);
    layout->addWidget(FList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FOK = new QPushButton(GetResString(1651), this);
    FOK->setObjectName(QStringLiteral("btn_OK"));
    FOK->setDefault(true);
    buttons->addWidget(FOK);
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlgShowObjectTypeVersion::Fill(const TY_Quarvo* Entries)
{
    FList->clear();
    const auto* entries = QuarvoCast<TYClass_ObjectTypeVersionOptionSets>(Entries);
    if (!entries) return;
    for (int i = 0; i < entries->Count(); ++i) {
        const TYClass_ObjectTypeVersionOptionSet* entry = entries->Entry(i);
        if (!entry) continue;
        auto* row = new QTreeWidgetItem(FList);
        row->setText(0, entry->OTLongName);
        const bool warning = entry->ErrorType() == TErrorType::et_Warning;
        row->setIcon(1, QuarvoImages(qil_PropertiesMasked).Icon(warning ? 420 : 93));
        row->setData(1, Qt::UserRole + 3, warning ? 420 : 93);
        row->setText(1, GetResString(warning ? 6291 : 2787));
        row->setText(2, entry->DBVersionStr);
        row->setText(3, entry->SysVersionStr);
        row->setText(4, entry->ValidVersionMessage()->GetUIString());
    }
    for (int c = 0; c < FList->columnCount() - 1; ++c)
        FList->resizeColumnToContents(c);
}

void ShowObjectTypeVersionDlg(TY_Quarvo* Entries)
{
    TDlgShowObjectTypeVersion dialog(QApplication::activeWindow());
    dialog.MoveToParentCenter();
    dialog.Fill(Entries);
    dialog.exec();
}
