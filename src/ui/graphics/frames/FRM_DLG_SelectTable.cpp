#include "ui/graphics/frames/FRM_DLG_SelectTable.h"

#include "core/TY_Quarvo.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoMessageDlg.h"

#include <QListWidget>

TGrfTableEntry GrfParseTableEntry(const QString& Descriptor)
{
    TGrfTableEntry entry;
    const qsizetype tab = Descriptor.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        entry.Caption = Descriptor;
        return entry;
    }
    bool ok = false;
    const int image = Descriptor.left(tab).trimmed().toInt(&ok);
    entry.Image = ok ? image : -1;
    entry.Caption = Descriptor.mid(tab + 1);
    return entry;
}

QString GrfTableEntryText(int Image, const QString& Caption)
{
    return QString::number(Image) + QLatin1Char('\t') + Caption;
}

TYFRM_DLG_SelectTable::TYFRM_DLG_SelectTable(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("FRM_DLG_SelectTable"));
    setFixedSize(340, 360);
    LBList = new TQuarvoLabel(this);
    LBList->setObjectName(QStringLiteral("LBList"));
    LBList->setGeometry(8, 8, 324, 16);
    LBList->setText(GetResString(1946) + QLatin1Char(':'));
    LVTables = new QListWidget(this);
    LVTables->setObjectName(QStringLiteral("LVTables"));
    LVTables->setGeometry(8, 26, 324, 260);
    LVTables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVTables->setSelectionMode(QAbstractItemView::SingleSelection);
    LBInfo = new TQuarvoLabel(this);
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    LBInfo->setGeometry(8, 290, 324, 30);
    LBInfo->setWordWrap(true);
    BtOK = new TQuarvoButton(this);
    BtOK->setObjectName(QStringLiteral("BtOK"));
    BtOK->setGeometry(172, 326, 76, 25);
    BtOK->setText(MsgDlgButtonCaption(mbOK));
    BtOK->setDefault(true);
    BtCancel = new TQuarvoButton(this);
    BtCancel->setObjectName(QStringLiteral("BtCancel"));
    BtCancel->setGeometry(256, 326, 76, 25);
    BtCancel->setText(MsgDlgButtonCaption(mbCancel));
    connect(BtOK, &QPushButton::clicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(LVTables, &QListWidget::itemDoubleClicked, this, [this] {
        if (TryAccept()) accept();
    });
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TYFRM_DLG_SelectTable::Prepare(TY_Quarvo* Object, quint8 PropID, int DefaultImage,
                                    const QString& Descriptor, const QString& ListLabel,
                                    const QString& Caption, TSelectTableOptions Options)
{
    FObject = Object;
    FPropID = PropID;
    FDefaultImage = DefaultImage;
    FDescriptor = Descriptor;
    FOptions = Options;
    setWindowTitle(Caption);
    LBList->setText(ListLabel + QLatin1Char(':'));
    LBInfo->clear();
}

void TYFRM_DLG_SelectTable::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    if (!FFilled) FillList();
}

void TYFRM_DLG_SelectTable::FillList()
{
    FFilled = true;
    LVTables->clear();
    TY_Quarvo* handler = FObject ? FObject->GetFrameInfoHandler() : nullptr;
    if (!handler) return;
    LBInfo->setText(handler->TabList_GetInfoHint(FPropID));
    QStringList lines;
    QString value;
    // The current entry is found by its caption, the part the descriptor
    // shares with the list's line.
    const int current =
        handler->TabList_BuildList(FObject, FPropID, value, GrfParseTableEntry(FDescriptor).Caption, &lines,
                                   FOptions | tselt_ByName, FDefaultImage);
    const bool images = GlobalImageListsCreated();
    for (const QString& line : lines) {
        const TGrfTableEntry entry = GrfParseTableEntry(line);
        auto* item = new QListWidgetItem(entry.Caption, LVTables);
        item->setData(Qt::UserRole, entry.Image);
        if (images && entry.Image >= 0) item->setIcon(QuarvoImages(qil_Properties).Icon(entry.Image));
    }
    if (current >= 0 && current < LVTables->count()) {
        LVTables->setCurrentRow(current);
        LVTables->scrollToItem(LVTables->item(current));
    }
}

bool TYFRM_DLG_SelectTable::TryAccept()
{
    const QList<QListWidgetItem*> selected = LVTables->selectedItems();
    if (selected.isEmpty()) return false;
    FDescriptor = GrfTableEntryText(selected.front()->data(Qt::UserRole).toInt(), selected.front()->text());
    return true;
}

bool ShowSelectTableDialog(TY_Quarvo* Object, quint8 PropID, int DefaultImage, QPoint At, QString& Descriptor,
                           const QString& ListLabel, const QString& Caption, TSelectTableOptions Options)
{
    TYFRM_DLG_SelectTable dlg;
    dlg.Prepare(Object, PropID, DefaultImage, Descriptor, ListLabel, Caption, Options);
    dlg.move(At - QPoint(dlg.width() / 2, dlg.height() / 2));
    if (dlg.exec() != QDialog::Accepted) return false;
    Descriptor = dlg.Result();
    return true;
}
