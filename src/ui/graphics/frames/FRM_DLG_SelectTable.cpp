#include "ui/graphics/frames/FRM_DLG_SelectTable.h"

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/QuarvoTabListEntry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The image index of an item, kept beside its icon so that a number the
// image list cannot show still comes back in the descriptor.
constexpr int ImageIndexRole = Qt::UserRole + 40;

}  // namespace

TYFRM_DLG_SelectTable::TYFRM_DLG_SelectTable(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("FRM_DLG_SelectTable"));
    resize(360, 420);
    auto* column = new QVBoxLayout(this);
    LBTables = new TQuarvoLabel(this);
    LBTables->setObjectName(QStringLiteral("LBTables"));
    LBTables->setText(GetResString(1137) + QLatin1Char(':'));
    column->addWidget(LBTables);
    LVTables = new TQuarvoListView(this);
    LVTables->setObjectName(QStringLiteral("LVTables"));
    LVTables->setColumnCount(1);
    LVTables->setHeaderHidden(true);
    LVTables->header()->setStretchLastSection(true);
    LVTables->setSelectionMode(QAbstractItemView::SingleSelection);
    LVTables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVTables->setIconSize(QuarvoImages(qil_Properties).Size());
    column->addWidget(LVTables, 1);
    LBInfo = new TQuarvoLabel(this);
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    LBInfo->setWordWrap(true);
    column->addWidget(LBInfo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtOK = new QPushButton(GetResString(1651), this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtCancel = new QPushButton(GetResString(1652), this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    // Enter is the dialog's own (keyPressEvent): no default button takes it.
    BtOK->setAutoDefault(false);
    BtCancel->setAutoDefault(false);
    buttons->addWidget(BtOK);
    buttons->addWidget(BtCancel);
    column->addLayout(buttons);
    connect(BtOK, &QPushButton::clicked, this, &TYFRM_DLG_SelectTable::TryAccept);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LVTables, &QTreeWidget::itemDoubleClicked, this, [this] { TryAccept(); });
}

void TYFRM_DLG_SelectTable::Prepare(TY_Quarvo* Object, quint8 PropID, qint32 DefaultImageIndex,
                                    const QString& Descriptor, const QString& ListLabel,
                                    const QString& Caption, TSelectTableOptions Options)
{
    FObject = Object;
    FPropID = PropID;
    FDefaultImageIndex = DefaultImageIndex;
    FOptions = Options;
    FDescriptor = Descriptor;
    FBuilt = false;
    setWindowTitle(Caption);
    LBTables->setText(ListLabel + QLatin1Char(':'));
    LBInfo->clear();
    LVTables->clear();
}

void TYFRM_DLG_SelectTable::BuildList()
{
    FBuilt = true;
    LVTables->clear();
    TY_Quarvo* handler = FObject ? FObject->GetFrameInfoHandler() : nullptr;
    if (!handler) return;
    LBInfo->setText(handler->TabList_GetInfoHint(FPropID));
    // The list finds the current entry by its key: the caption of a
    // descriptor (a bare key is its own caption), and unless the entries are
    // found by name, the key inside its brackets.
    QString key = TQuarvoTabListEntry::Parse(FDescriptor).Caption;
    if (!FOptions.testFlag(tselt_ByName) && key.contains(QLatin1Char('[')))
        key = ExtractEnclosed(key, QLatin1Char('['), QLatin1Char(']'));
    QStringList lines;
    QString current;
    const int index =
        handler->TabList_BuildList(FObject, FPropID, current, key, &lines, FOptions, FDefaultImageIndex);
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    for (const QString& line : lines) {
        const TQuarvoTabListEntry entry = TQuarvoTabListEntry::Parse(line);
        auto* item = new QTreeWidgetItem(LVTables);
        item->setText(0, entry.Caption);
        item->setData(0, ImageIndexRole, entry.ImageIndex);
        if (entry.ImageIndex >= 0) item->setIcon(0, images.Icon(entry.ImageIndex));
    }
    if (index >= 0 && index < LVTables->Count()) {
        QTreeWidgetItem* item = LVTables->Item(index);
        LVTables->setCurrentItem(item);
        item->setSelected(true);
        LVTables->scrollToItem(item);
    }
}

bool TYFRM_DLG_SelectTable::TryAccept()
{
    const QList<QTreeWidgetItem*> selected = LVTables->selectedItems();
    if (selected.isEmpty()) return false;
    const QTreeWidgetItem* item = selected.first();
    FDescriptor = TQuarvoTabListEntry{item->data(0, ImageIndexRole).toInt(), item->text(0)}.Text();
    accept();
    return true;
}

void TYFRM_DLG_SelectTable::showEvent(QShowEvent* Event)
{
    if (!FBuilt) BuildList();
    TGrfKeyDlgForm::showEvent(Event);
}

bool ShowSelectTableDialog(TY_Quarvo* Object, quint8 PropID, qint32 DefaultImageIndex, QPoint At,
                           QString& Descriptor, const QString& ListLabel, const QString& Caption,
                           TSelectTableOptions Options)
{
    TYFRM_DLG_SelectTable dlg(GetModalOrMainForm());
    dlg.Prepare(Object, PropID, DefaultImageIndex, Descriptor, ListLabel, Caption, Options);
    int left = 0;
    int top = 0;
    if (CalcWindowPosition(At, ewpt_Center, dlg.width(), dlg.height(), left, top)) dlg.move(left, top);
    if (dlg.exec() != QDialog::Accepted) return false;
    Descriptor = dlg.Result();
    return true;
}
