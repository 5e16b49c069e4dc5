#include "commands/projects/Dlg_ShowCopyDiffs.h"

#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/database/TYClass_Database.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDlgShowCopyDiffs::TDlgShowCopyDiffs(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("TDlgShowCopyDiffs"));
    auto* layout = new QVBoxLayout(this);
    LB_Hint = new QLabel(this);
    LB_Hint->setWordWrap(true);
    LB_Hint->setObjectName(QStringLiteral("LB_Hint"));
    layout->addWidget(LB_Hint);
    LV_Diffs = new QTreeWidget(this);
    LV_Diffs->setObjectName(QStringLiteral("LV_Diffs"));
    LV_Diffs->setRootIsDecorated(false);
    LV_Diffs->setColumnCount(2);
    LV_Diffs->header()->setMinimumSectionSize(70);
    LV_Diffs->header()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(LV_Diffs, 1);
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    layout->addLayout(buttons);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    BtnOK->setDefault(true);
    resize(460, 320);
    SetControlText();
}

void TDlgShowCopyDiffs::SetControlText()
{
    setWindowTitle(GetResString(8771));
    LB_Hint->setText(GetResString(8770));
    LV_Diffs->setHeaderLabels({GetResString(3564), GetResString(4139)});
    BtnOK->setText(GetResString(1651));
}

void TDlgShowCopyDiffs::FillList()
{
    LV_Diffs->clear();
    if (!CopyGUIDsDiffs) return;
    for (int i = 0; i < CopyGUIDsDiffs->Count(); ++i) {
        const auto* diff = QuarvoCast<TYClass_CopyGUIDsDiff>(CopyGUIDsDiffs->AtQuarvo(i));
        if (!diff) continue;
        auto* item = new QTreeWidgetItem(LV_Diffs, {diff->GetSourceName(), diff->GetDestName()});
        item->setIcon(0, QuarvoImages(qil_Properties).Icon(diff->GetImageIndex()));
    }
}

TShowCopyDiffsRunner& ShowCopyDiffsRunner()
{
    static TShowCopyDiffsRunner runner = [](TDlgShowCopyDiffs& Dialog) { return Dialog.exec(); };
    return runner;
}

bool CheckCopyDiffs(TYClass_Database& Source, TYClass_Database& Destination, const QString& SourceProjectID)
{
    QuarvoPtr<TYClass_CopyGUIDsDiffs> conflicts = TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>();
    if (Destination.OBJECT_QuarvoGUIDSOK(Source, conflicts.get(), SourceProjectID) && conflicts->Count() == 0)
        return false;
    TDlgShowCopyDiffs dialog(QApplication::activeWindow());
    dialog.CopyGUIDsDiffs = conflicts.get();
    dialog.FillList();
    ShowCopyDiffsRunner()(dialog);
    return true;
}
