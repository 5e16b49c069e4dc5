/*
 * Builds the panel and keeps its list in step with the object. Choosing an object or a kind
 * refills the list, a row is then selected, and the selection handler records the single selected
 * descriptor and tells the window. Commands read the selection from the list, change the object,
 * then refill the list, so no list item may be kept across a command. Column 2, the descriptor, is
 * the key that ties a row to its sequence, and the kind decides which object calls are used.
 */
#include "ui/editors/object/QuarvoDataSeqPanel.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Selected cells on their own blue, the rest white; black text, a read-only
// sequence in the palette's disabled text colour.
class TDataSeqCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The whole cell is painted here without the base class, so the style adds no highlight or
    // focus frame; a selected read-only row gets the blue and the disabled text together.
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool selected = Option.state & QStyle::State_Selected;
        Painter->fillRect(Option.rect, selected ? TDataSeqPanel::SelectedCellColor() : QColor(Qt::white));
        // The flag is stored in column 0 only, so a cell in another column looks it up through its
        // sibling; otherwise just the first cell of a read-only row would change colour.
        const bool readOnly = Index.siblingAtColumn(0).data(TDataSeqPanel::ReadOnlyRole).toBool();
        Painter->setPen(readOnly ? Option.palette.color(QPalette::Disabled, QPalette::Text)
                                 : QColor(Qt::black));
        Painter->setFont(Option.font);
        Painter->drawText(Option.rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          Index.data(Qt::DisplayRole).toString());
    }
};

constexpr const char* kBorLog = "Y1BORLOG";
constexpr const char* kGdsPrefix = "_GDS:";

}  // namespace

TDataSeqPanel::TDataSeqPanel(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("SNDPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(4, 4, 4, 4);

    SNDPanelChoose = new QWidget(this);
    auto* choose = new QVBoxLayout(SNDPanelChoose);
    choose->setContentsMargins(0, 0, 0, 0);
    SNDRB_PCPT = new QRadioButton(QStringLiteral("Piezo Cone Penetration Test Results"), SNDPanelChoose);
    SNDRB_DP = new QRadioButton(QStringLiteral("Design Profiles"), SNDPanelChoose);
    SNDRB_USER = new QRadioButton(QStringLiteral("General Data"), SNDPanelChoose);
    for (QRadioButton* b : {SNDRB_PCPT, SNDRB_DP, SNDRB_USER}) {
        choose->addWidget(b);
        // Switching radio buttons emits toggled twice, off for the old one and on for the new one;
        // reacting to On alone refills the list once per choice.
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) DataSeq_OnChooseType();
        });
    }
    SNDPanelCaption = new QLabel(QStringLiteral("Data sequence:"), this);

    FDataSequenceTreeList = new QTreeWidget(this);
    FDataSequenceTreeList->setColumnCount(4);
    FDataSequenceTreeList->setRootIsDecorated(false);
    FDataSequenceTreeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FDataSequenceTreeList->setItemDelegate(new TDataSeqCellDelegate(FDataSequenceTreeList));
    FDataSequenceTreeList->setHeaderLabels({GetResString(5519), GetResString(1087), QString(), QString()});
    connect(FDataSequenceTreeList, &QTreeWidget::itemSelectionChanged, this,
            [this] { DataSeq_OnNamesSelectionChanged(); });

    const auto row = [this](QWidget*& Panel, std::initializer_list<QPushButton**> Buttons) {
        Panel = new QWidget(this);
        auto* grid = new QVBoxLayout(Panel);
        grid->setContentsMargins(0, 0, 0, 0);
        for (QPushButton** b : Buttons) {
            *b = new QPushButton(Panel);
            grid->addWidget(*b);
        }
    };
    row(SNDPanelMainButtons, {&BT_SND1, &BT_SND2, &BT_SND3, &BT_SND4, &btn_SNDExport});
    row(SNDPanelExtendedButtons, {&BT_StmSond, &BT_DSCalc});
    SNDPanelAutoDepth = new QWidget(this);
    auto* depth = new QHBoxLayout(SNDPanelAutoDepth);
    depth->setContentsMargins(0, 0, 0, 0);
    CBAutoTiefe = new QCheckBox(QStringLiteral("Automatic depth interval"), SNDPanelAutoDepth);
    RETiefe = new QDoubleSpinBox(SNDPanelAutoDepth);
    RETiefe->setDecimals(1);
    RETiefe->setSingleStep(0.1);
    RETiefe->setMaximum(1000);
    depth->addWidget(CBAutoTiefe);
    depth->addWidget(RETiefe);

    const auto name = [](QObject* Object, const char* Name) { Object->setObjectName(QLatin1String(Name)); };
    name(SNDPanelChoose, "SNDPanelChoose");
    name(SNDRB_PCPT, "SNDRB_PCPT");
    name(SNDRB_DP, "SNDRB_DP");
    name(SNDRB_USER, "SNDRB_USER");
    name(SNDPanelCaption, "SNDPanelCaption");
    name(FDataSequenceTreeList, "FDataSequenceTreeList");
    name(SNDPanelMainButtons, "SNDPanelMainButtons");
    name(SNDPanelExtendedButtons, "SNDPanelExtendedButtons");
    name(SNDPanelAutoDepth, "SNDPanelAutoDepth");
    name(BT_SND1, "BT_SND1");
    name(BT_SND2, "BT_SND2");
    name(BT_SND3, "BT_SND3");
    name(BT_SND4, "BT_SND4");
    name(btn_SNDExport, "btn_SNDExport");
    name(BT_StmSond, "BT_StmSond");
    name(BT_DSCalc, "BT_DSCalc");
    name(CBAutoTiefe, "CBAutoTiefe");
    name(RETiefe, "RETiefe");
    btn_SNDExport->setText(QStringLiteral("Export (.CSV)"));
    BT_StmSond->setText(QStringLiteral("General info data sequence"));
    BT_DSCalc->setText(QStringLiteral("Calculating sequences"));
    // Any result other than Yes counts as No. The remove commands call Ask without testing it, so
    // a replacement must be a callable function.
    Ask = [](const QString& Text, const QString& Caption) {
        return AskMessageDlg(Text, Caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) ==
               mrYes;
    };
    LayoutDataSeqPanel();
}

bool TDataSeqPanel::IsBorLog() const
{
    return FObject && FObject->ObjectDescriptor().compare(QLatin1String(kBorLog), Qt::CaseInsensitive) == 0;
}

void TDataSeqPanel::SetObject(TYClass_QuarvoEditObject* Object)
{
    FObject = Object;
    // The kind is set first, as the captions and the list below are chosen by it.
    FKind = IsBorLog() ? sndlt_pcpt : sndlt_all;
    {
        // Without the block, checking the button would run DataSeq_OnChooseType and fill the list
        // once more before the layout is set. The button that loses the check still signals, but
        // with On false, which is ignored.
        const QSignalBlocker block(SNDRB_PCPT);
        SNDRB_PCPT->setChecked(true);
    }
    LayoutDataSeqPanel();
    SetDataSeqButtonCaptions();
    RefreshDataSeqList();
}

void TDataSeqPanel::LayoutDataSeqPanel()
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // Deleting the layout item leaves its widget alive as a child of the panel, so the same
    // widgets can be added again in another order.
    while (layout->count() > 0)
        delete layout->takeAt(0);
    const bool borLog = IsBorLog();
    const QList<QWidget*> order =
        borLog
            ? QList<QWidget*>{SNDPanelChoose, FDataSequenceTreeList, SNDPanelMainButtons, SNDPanelAutoDepth}
            : QList<QWidget*>{SNDPanelCaption, FDataSequenceTreeList, SNDPanelAutoDepth, SNDPanelMainButtons,
                              SNDPanelExtendedButtons};
    // Only these three depend on the type; the list, the main buttons and the depth row are in
    // both orders. A widget left out of the layout must also be hidden, or it would stay drawn at
    // its old place.
    for (QWidget* w : {static_cast<QWidget*>(SNDPanelChoose), static_cast<QWidget*>(SNDPanelCaption),
                       static_cast<QWidget*>(SNDPanelExtendedButtons)})
        w->setVisible(order.contains(w));
    for (QWidget* w : order)
        layout->addWidget(w, w == FDataSequenceTreeList ? 1 : 0);
}

void TDataSeqPanel::SetDataSeqButtonCaptions()
{
    // The same four buttons change meaning with the kind: BT_SND4 is Remove all for PCPT data and
    // design profiles but Import for the rest, so a click handler has to go by Kind().
    switch (FKind) {
    case sndlt_pcpt:
        BT_SND1->setText(QStringLiteral("Import PCPT ASCII Data"));
        BT_SND2->setText(QStringLiteral("Update PCPT ASCII Data"));
        BT_SND3->setText(QStringLiteral("Remove"));
        BT_SND4->setText(QStringLiteral("Remove all"));
        break;
    case sndlt_dp:
        BT_SND1->setText(QStringLiteral("New"));
        BT_SND2->setText(QStringLiteral("Rename"));
        BT_SND3->setText(QStringLiteral("Remove"));
        BT_SND4->setText(QStringLiteral("Remove all"));
        break;
    default:
        BT_SND1->setText(QStringLiteral("New"));
        BT_SND2->setText(QStringLiteral("Rename"));
        BT_SND3->setText(QStringLiteral("Remove"));
        BT_SND4->setText(QStringLiteral("Import"));
        break;
    }
}

void TDataSeqPanel::FillDataSeqNames()
{
    // clear() drops the selection; with signals blocked and the flag set, nobody is told about a
    // half-filled list. Selecting a row afterwards is left to the caller.
    const QSignalBlocker block(FDataSequenceTreeList);
    FInSetupDataSeqNames = true;
    FDataSequenceTreeList->clear();
    const TYClass_ObjectType* type = FObject ? FObject->ObjectType() : nullptr;
    FDataSequenceTreeList->setColumnHidden(3, !type || !type->DataSequenceTypes());
    QStringList entries;
    if (FObject) FObject->DATASEQ_AddNames(entries, true, FKind, true, false);
    // Orders by the name in the entry, not by the display name in column 0, and so decides which
    // row is the first one when a selection falls back to it.
    entries.sort();
    for (const QString& entry : std::as_const(entries)) {
        // An entry is the name, a tab, one enclosing character, the descriptor and one more
        // character. With parentheses as an example, "Cone", tab, "(D1)" has its tab at 4: left(4)
        // gives "Cone", and mid(6) gives "D1)", of which chopped(1) leaves "D1".
        const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
        const QString name = entry.left(tab);
        const QString descriptor = entry.mid(tab + 2).chopped(1);
        auto* item = new QTreeWidgetItem(FDataSequenceTreeList);
        const QString display = FObject->DATASEQ_FindDataSequenceTypeDisplayName(FKind, name);
        item->setText(0, display.isEmpty() ? name : display);
        item->setText(1, name);
        item->setText(2, descriptor);
        item->setData(0, ReadOnlyRole, FObject->DATASEQ_IsReadOnly(descriptor));
    }
    FInSetupDataSeqNames = false;
}

QTreeWidgetItem* TDataSeqPanel::ItemOfDescriptor(const QString& Descriptor) const
{
    for (int i = 0; i < FDataSequenceTreeList->topLevelItemCount(); ++i)
        if (FDataSequenceTreeList->topLevelItem(i)->text(2) == Descriptor)
            return FDataSequenceTreeList->topLevelItem(i);
    return nullptr;
}

void TDataSeqPanel::SelectDataSeq(const QString& Text, bool ByDescriptor)
{
    QTreeWidgetItem* found = nullptr;
    {
        // Clearing and selecting would each emit a change. They are blocked and the handler is
        // called once at the end, so listeners see only the final selection.
        const QSignalBlocker block(FDataSequenceTreeList);
        FDataSequenceTreeList->clearSelection();
        for (int i = 0; i < FDataSequenceTreeList->topLevelItemCount() && !found; ++i) {
            QTreeWidgetItem* item = FDataSequenceTreeList->topLevelItem(i);
            if (item->text(ByDescriptor ? 2 : 1) == Text) found = item;
        }
        // An unknown text falls back to the first row. On an empty list the remembered descriptor
        // is cleared and OnSelectionChanged is not called; RefreshDataSeqList does that itself.
        if (!found) found = FDataSequenceTreeList->topLevelItem(0);
        if (!found) {
            FDataSeq_LastDescriptor.clear();
            return;
        }
        found->setSelected(true);
        // NoUpdate moves the current item without touching the selection just made.
        FDataSequenceTreeList->setCurrentItem(found, 0, QItemSelectionModel::NoUpdate);
    }
    DataSeq_OnNamesSelectionChanged();
}

void TDataSeqPanel::RefreshDataSeqList()
{
    FillDataSeqNames();
    if (FDataSequenceTreeList->topLevelItemCount() == 0) {
        FDataSeq_LastDescriptor.clear();
        if (OnSelectionChanged) OnSelectionChanged();
        return;
    }
    SelectDataSeq(FDataSequenceTreeList->topLevelItem(0)->text(2), true);
}

QStringList TDataSeqPanel::SelectedDescriptors() const
{
    QStringList descriptors;
    for (int i = 0; i < FDataSequenceTreeList->topLevelItemCount(); ++i)
        if (FDataSequenceTreeList->topLevelItem(i)->isSelected())
            descriptors << FDataSequenceTreeList->topLevelItem(i)->text(2);
    return descriptors;
}

void TDataSeqPanel::DataSeq_OnNamesSelectionChanged()
{
    if (FInSetupDataSeqNames) return;
    const QStringList selected = SelectedDescriptors();
    // With none or several rows selected there is no single sequence to remember, so the
    // descriptor becomes empty.
    FDataSeq_LastDescriptor = selected.size() == 1 ? selected.first() : QString();
    if (OnSelectionChanged) OnSelectionChanged();
}

void TDataSeqPanel::DataSeq_OnChooseType()
{
    if (!IsBorLog()) return;
    FKind = SNDRB_DP->isChecked() ? sndlt_dp : SNDRB_USER->isChecked() ? sndlt_gds : sndlt_pcpt;
    SetDataSeqButtonCaptions();
    RefreshDataSeqList();
}

void TDataSeqPanel::DeleteSequence(const QString& Descriptor)
{
    // Read-only sequences are never deleted.
    if (!FObject || FObject->DATASEQ_IsReadOnly(Descriptor)) return;
    // Design profiles are deleted by name, so the list must still hold the row; callers refill it
    // only after the last deletion.
    if (FKind == sndlt_dp) {
        if (const QTreeWidgetItem* item = ItemOfDescriptor(Descriptor))
            FObject->DATASEQ_DeleteDesignProfile(item->text(1));
    } else {
        FObject->DATASEQ_DeleteSndTable(Descriptor);
    }
    FDataSeq_LastDescriptor.clear();
}

bool TDataSeqPanel::DataSeq_Remove()
{
    const QStringList selected = SelectedDescriptors();
    if (selected.size() > 1) return DataSeq_RemoveSelected();
    if (selected.isEmpty()) return false;
    const QTreeWidgetItem* item = ItemOfDescriptor(selected.first());
    if (!Ask(QStringLiteral("Do you really want to remove the data sequence '%1' ?").arg(item->text(0)),
             QStringLiteral("Remove data sequence")))
        return false;
    // Comes after the Yes and before the deletion, so a No leaves the shown table alone and a view
    // can let go of the table while it still exists.
    if (OnReleaseTable) OnReleaseTable();
    DeleteSequence(selected.first());
    RefreshDataSeqList();
    return true;
}

bool TDataSeqPanel::DataSeq_RemoveSelected()
{
    if (!Ask(QStringLiteral("Do you really want to delete all data sequences?"),
             QStringLiteral("Remove data sequence")))
        return false;
    if (OnReleaseTable) OnReleaseTable();
    // The descriptors are collected once, before the loop. Read-only ones are skipped by
    // DeleteSequence and come back with the refill, so true means the question was answered Yes,
    // not that every row is gone.
    for (const QString& descriptor : SelectedDescriptors())
        DeleteSequence(descriptor);
    RefreshDataSeqList();
    return true;
}

bool TDataSeqPanel::DataSeq_RemoveAll()
{
    {
        // Keeps the passing selection of all rows from the listeners. After a Yes the refill
        // reports the new state; after a No the first row is selected, which reports it.
        const QSignalBlocker block(FDataSequenceTreeList);
        FDataSequenceTreeList->selectAll();
    }
    if (DataSeq_RemoveSelected()) return true;
    if (QTreeWidgetItem* first = FDataSequenceTreeList->topLevelItem(0)) SelectDataSeq(first->text(2), true);
    return false;
}

bool TDataSeqPanel::DataSeq_RenameTo(const QString& Name)
{
    const QString name = Name.trimmed();
    const QStringList selected = SelectedDescriptors();
    if (!FObject || selected.size() != 1 || name.isEmpty()) return false;
    const QTreeWidgetItem* item = ItemOfDescriptor(selected.first());
    if (item->text(1) == name) return false;
    // A copy, since FillDataSeqNames deletes every item, this one included; after the refill only
    // the descriptor or the name can find the row.
    const QString descriptor = selected.first();
    if (FKind == sndlt_dp) {
        FObject->DATASEQ_RenameDesignProfile(name);
        // RefreshDataSeqList would select the first row instead of the renamed one, so filling and
        // selecting are done separately.
        FillDataSeqNames();
        SelectDataSeq(name, false);
        return true;
    }
    // General data is stored with its prefix, the name A as "_GDS:A", while the list holds the
    // plain "A"; that is why it is selected again by the plain name.
    FObject->DATASEQ_RenameSndTable(descriptor, FKind == sndlt_gds ? QLatin1String(kGdsPrefix) + name : name);
    FillDataSeqNames();
    if (FKind == sndlt_gds)
        SelectDataSeq(name, false);
    else
        SelectDataSeq(descriptor, true);
    return true;
}

QStringList TDataSeqPanel::DataSeq_ExportCsv(const QString& Folder)
{
    QStringList written;
    if (!FObject) return written;
    for (int i = 0; i < FDataSequenceTreeList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = FDataSequenceTreeList->topLevelItem(i);
        if (!item->isSelected()) continue;
        const QString path = FObject->DATASEQ_ExportCsv(FKind, item->text(2), item->text(0), Folder);
        if (!path.isEmpty()) written << path;
    }
    return written;
}

QString TDataSeqPanel::PCPTImportFilterDescriptor(const QStringList& Lines)
{
    for (const QString& line : Lines)
        if (line.contains(QLatin1String("TABLE DESCRIPTION"), Qt::CaseInsensitive))
            return QStringLiteral("DUNIPLOT");
    return QStringLiteral("QUARVO02");
}
