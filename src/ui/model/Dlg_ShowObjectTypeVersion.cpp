/*
 * Builds a modal list of version entries and keeps its rows tall enough for the wrapped hint in
 * column 4. ShowObjectTypeVersionDlg puts the dialog on the stack and calls Fill before exec, so
 * the rows exist by the time showEvent runs. Row heights depend on the width of column 4, so
 * AdjustRowHeights runs at the end of Fill, on show and whenever that column is resized.
 */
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

#include <algorithm>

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
    // Long hints wrap into taller rows instead of being cut off.
    FList->setWordWrap(true);
    // With uniform heights the view would give all rows one height, and the size hints set in
    // AdjustRowHeights would have no effect.
    FList->setUniformRowHeights(false);
    FList->setTextElideMode(Qt::ElideNone);
    FList->header()->setStretchLastSection(true);
    // Column 4 takes the width the others leave, so it changes with the dialog's size; the
    // sectionResized handler below then measures the rows again.
    FList->header()->setSectionResizeMode(4, QHeaderView::Stretch);
    FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(FList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FOK = new QPushButton(GetResString(1651), this);
    FOK->setObjectName(QStringLiteral("btn_OK"));
    FOK->setDefault(true);
    buttons->addWidget(FOK);
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FList->header(), &QHeaderView::sectionResized, this, [this](int Section) {
        if (Section == 4) AdjustRowHeights();
    });
}

void TDlgShowObjectTypeVersion::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    AdjustRowHeights();
}

void TDlgShowObjectTypeVersion::AdjustRowHeights()
{
    // A column of 200 pixels gives 184 for the text; one of 50 would give 34 and is raised to 40.
    const int width = std::max(40, FList->header()->sectionSize(4) - 16);
    const QFontMetrics metrics(FList->font());
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = FList->topLevelItem(i);
        // The 10000 only leaves room for wrapping downwards. A text 45 high in a font 15 high
        // gives a row of 49, and an empty hint still gets one line, 19.
        const QRect text = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, row->text(4));
        row->setSizeHint(4, QSize(width, std::max(metrics.height(), text.height()) + 4));
    }
}

void TDlgShowObjectTypeVersion::Fill(const TY_Quarvo* Entries)
{
    FList->clear();
    // The rows are already cleared, so a list of another class leaves the dialog empty.
    const auto* entries = QuarvoCast<TYClass_ObjectTypeVersionOptionSets>(Entries);
    if (!entries) return;
    for (int i = 0; i < entries->Count(); ++i) {
        const TYClass_ObjectTypeVersionOptionSet* entry = entries->Entry(i);
        if (!entry) continue;
        // Passing FList appends the row and gives the tree ownership; clear() deletes it on the
        // next fill.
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
    // Column 4 is left out because it stretches; sizing the others first settles the width that
    // the row heights are measured with.
    for (int c = 0; c < FList->columnCount() - 1; ++c)
        FList->resizeColumnToContents(c);
    AdjustRowHeights();
}

void ShowObjectTypeVersionDlg(TY_Quarvo* Entries)
{
    TDlgShowObjectTypeVersion dialog(QApplication::activeWindow());
    dialog.MoveToParentCenter();
    dialog.Fill(Entries);
    dialog.exec();
}
