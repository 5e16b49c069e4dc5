/*
 * Builds the small modal choice dialogs and the plain functions that run them. Each function
 * creates its dialog on the stack, fills it with Prepare, places it and calls exec; where there is
 * an outcome, it is read after acceptance, so a cancelled dialog leaves the caller's data as it
 * was. TDlgChoice supplies the OK and Cancel row, and derived dialogs put their own control above
 * it. Dialogs that list objects keep pointers to the caller's items, so the collection must stay
 * alive and unchanged while the dialog is open.
 */
#include "ui/framework/inputdialogs/TDlgChoices.h"

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TDlgChoice::TDlgChoice(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    auto* column = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtOK = new QPushButton(GetResString(1651), this);
    BtCancel = new QPushButton(GetResString(1652), this);
    BtOK->setDefault(true);
    buttons->addWidget(BtOK);
    buttons->addWidget(BtCancel);
    column->addLayout(buttons);
    connect(BtOK, &QPushButton::clicked, this, &TDlgChoice::TryAccept);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgChoice::SetContent(QWidget* Control)
{
    // The cast holds because the constructor installs a QVBoxLayout. Index 0 puts the control
    // above the button row, which is already there.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, Control);
}

// Also reached without a click on the button, for instance by double-clicking a row, so it checks
// the enabled state itself. Disabling BtOK thus blocks both ways of accepting.
bool TDlgChoice::TryAccept()
{
    if (!BtOK->isEnabled()) return false;
    accept();
    return true;
}

// ---- ChooseNameDlg -------------------------------------------------------------

TDlgChooseName::TDlgChooseName(QWidget* Parent) : TDlgChoice(Parent)
{
    CBDropDownList_Names = new TQuarvoCBDropDownList(this);
    SetContent(CBDropDownList_Names);
}

void TDlgChooseName::Prepare(quint32 CaptionResID, const QStringList& Names, int Index)
{
    setWindowTitle(GetResString(CaptionResID));
    CBDropDownList_Names->clear();
    CBDropDownList_Names->addItems(Names);
    // An index outside the list becomes -1, which shows no choice. With three names, 0 to 2 are
    // preselected and 3 gives -1.
    CBDropDownList_Names->setCurrentIndex(Index >= 0 && Index < Names.size() ? Index : -1);
}

// Writes Index even when it returns false: accepting without a choice leaves -1 in the caller's
// variable.
bool TDlgChooseName::Result(int& Index) const
{
    Index = CBDropDownList_Names->currentIndex();
    return Index >= 0;
}

// ---- EditOptionsDlg ------------------------------------------------------------

TDlgEditOptions::TDlgEditOptions(QWidget* Parent) : TDlgChoice(Parent)
{
    TreeOptions = new TQuarvoCxTreeList(this);
    TreeOptions->PrepareAsCheckListBox(2494, Qt::AscendingOrder);
    // The options keep their list order.
    TreeOptions->setSortingEnabled(false);
    SetContent(TreeOptions);
    // Keeps FWorkingSet in step with the check boxes. The node carries its option number plus one,
    // so a node without that data reads 0, becomes -1 and is ignored.
    connect(TreeOptions, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node, int Column) {
        if (Column != 0) return;
        const int option = Node->data(0, Qt::UserRole + 2).toInt() - 1;
        if (option < 0) return;
        // Option 3 gives the mask 8. The remainder keeps the shift below 32, since shifting a
        // 32-bit value by 32 or more is undefined in C++.
        const quint32 bit = quint32(1) << (option % 32);
        if (Node->checkState(0) == Qt::Checked)
            FWorkingSet |= bit;
        else
            FWorkingSet &= ~bit;
    });
}

void TDlgEditOptions::Prepare(const QString& Caption, const QStringList& Options, quint32 OptionSet)
{
    setWindowTitle(Caption);
    FOldSet = OptionSet;
    // Starting from the full set preserves bits that have no option in the list. With two options
    // and a set of 5, unticking the first leaves 4.
    FWorkingSet = OptionSet;
    // Filling the nodes would otherwise raise itemChanged and run the handler for every text, flag
    // and check state being set.
    const QSignalBlocker block(TreeOptions);
    TreeOptions->clear();
    for (int i = 0; i < Options.size(); ++i) {
        auto* node = new QTreeWidgetItem(TreeOptions);
        node->setText(0, Options.at(i));
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, (OptionSet >> (i % 32)) & 1 ? Qt::Checked : Qt::Unchecked);
        node->setData(0, Qt::UserRole + 2, i + 1);
    }
}

bool TDlgEditOptions::Result(quint32& OptionSet) const
{
    // Compares the sets, not the clicks: ticking a box and unticking it again counts as no change,
    // and OptionSet is then not written.
    if (FWorkingSet == FOldSet) return false;
    OptionSet = FWorkingSet;
    return true;
}

// ---- SelectCollectionItemDlg ---------------------------------------------------

TDlgSelectCollectionItem::TDlgSelectCollectionItem(QWidget* Parent) : TDlgChoice(Parent)
{
    ListItems = new QTreeWidget(this);
    ListItems->setHeaderHidden(true);
    ListItems->setRootIsDecorated(false);
    SetContent(ListItems);
    // OK stays disabled until a row is clicked, so the dialog cannot be accepted straight after
    // opening.
    BtOK->setEnabled(false);
    connect(ListItems, &QTreeWidget::itemClicked, this, [this] { BtOK->setEnabled(true); });
    connect(ListItems, &QTreeWidget::itemDoubleClicked, this, [this] { TryAccept(); });
}

void TDlgSelectCollectionItem::Prepare(quint32 CaptionResID, const TY_Quarvo* Collection)
{
    setWindowTitle(GetResString(CaptionResID));
    ListItems->clear();
    // Disabled again here because a click after an earlier Prepare may have enabled it, while the
    // new list has no choice yet. A null collection ends with an empty list and this state.
    BtOK->setEnabled(false);
    if (!Collection) return;
    for (int i = 0; i < Collection->Count(); ++i) {
        TY_Quarvo* item = Collection->AtQuarvo(i);
        // Empty places are skipped, so a row number need not equal the collection index. That is
        // why the object itself is attached to the node.
        if (!item) continue;
        auto* node = new QTreeWidgetItem(ListItems);
        node->setText(0, item->GetUserClassName());
        if (item->GetImageIndex() >= 0)
            node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(item->GetImageIndex()));
        SetQuarvoItemObject(node, item);
    }
}

bool TDlgSelectCollectionItem::Result(TY_Quarvo*& Item) const
{
    // Item is the collection's own object, not a copy. The cast gives null for an attached object
    // of another kind, and the result is true even then.
    Item = dynamic_cast<TY_Quarvo*>(QuarvoItemObject(ListItems->currentItem()));
    return true;
}

// ---- SelectDescriptorDlg ------------------------------------------------------

TDlgSelectDescriptor::TDlgSelectDescriptor(QWidget* Parent) : TDlgChoice(Parent)
{
    DescView = new QTreeWidget(this);
    DescView->setColumnCount(2);
    DescView->setRootIsDecorated(false);
    DescView->setHeaderHidden(true);
    SetContent(DescView);
    // The base connection has to go: TryAccept looks just at the button state and would close the
    // dialog on a row with an empty descriptor.
    disconnect(BtOK, &QPushButton::clicked, this, &TDlgChoice::TryAccept);
    connect(BtOK, &QPushButton::clicked, this, &TDlgSelectDescriptor::TryAcceptDescriptor);
    connect(DescView, &QTreeWidget::itemDoubleClicked, this, [this] { TryAcceptDescriptor(); });
}

void TDlgSelectDescriptor::Prepare(const QStringList& Items, quint32 CaptionResID, const QString& Descriptor)
{
    setWindowTitle(GetResString(CaptionResID));
    FOldDescriptor = Descriptor;
    DescView->clear();
    QTreeWidgetItem* selected = nullptr;
    for (const QString& line : Items) {
        QString name;
        QString descriptor;
        SplitDescLine(line, name, descriptor);
        auto* item = new QTreeWidgetItem(DescView, {name, descriptor});
        // The first line with exactly this descriptor wins, so duplicates further down are
        // ignored. Without a match the first row is selected, and with an empty list nothing is.
        if (!selected && descriptor == Descriptor) selected = item;
    }
    if (!selected) selected = DescView->topLevelItem(0);
    if (selected) SelectCurrentItem(DescView, selected);
}

QString TDlgSelectDescriptor::SelectedDescriptorText() const
{
    const QTreeWidgetItem* item = DescView->currentItem();
    return item ? item->text(1) : QString();
}

bool TDlgSelectDescriptor::TryAcceptDescriptor()
{
    // Covers both an empty list, which has no current row, and a line that carries a name but no
    // descriptor. The dialog stays open in either case.
    if (SelectedDescriptorText().isEmpty()) return false;
    accept();
    return true;
}

bool TDlgSelectDescriptor::Result(QString& Descriptor, bool& Changed) const
{
    const QString chosen = SelectedDescriptorText();
    // Differences in case do not count: choosing "ABC" when the old text was "abc" leaves Changed
    // false and the caller's spelling as it was. The return value is true either way.
    Changed = chosen.compare(FOldDescriptor, Qt::CaseInsensitive) != 0;
    if (Changed) Descriptor = chosen;
    return true;
}

// ---- ShowMemoDlg ---------------------------------------------------------------

TDlgShowMemo::TDlgShowMemo(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    auto* column = new QVBoxLayout(this);
    AMemo = new QPlainTextEdit(this);
    AMemo->setReadOnly(true);
    AMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(AMemo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtClose = new QPushButton(GetResString(1659), this);
    buttons->addWidget(BtClose);
    column->addLayout(buttons);
    // Closing accepts, but ShowMemoDlg ignores the outcome, as a read-only text has no result to
    // hand back.
    connect(BtClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlgShowMemo::Prepare(const QString& Caption, const QStringList& Lines, int Width, int Height)
{
    setWindowTitle(Caption);
    AMemo->setPlainText(Lines.join(QLatin1Char('\n')));
    resize(Width, Height);
}

// ---- CollectionOrderDlg --------------------------------------------------------

TDlgCollectionOrder::TDlgCollectionOrder(QWidget* Parent) : TDlgChoice(Parent)
{
    // SetContent takes a single widget, so the list and its arrow buttons are wrapped in one.
    auto* content = new QWidget(this);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    ListItems = new QListWidget(content);
    ListItems->setObjectName(QStringLiteral("ListItems"));
    row->addWidget(ListItems, 1);
    auto* side = new QVBoxLayout;
    BtUp = new QPushButton(QStringLiteral("\u25B2"), content);
    BtUp->setObjectName(QStringLiteral("BtUp"));
    BtDown = new QPushButton(QStringLiteral("\u25BC"), content);
    BtDown->setObjectName(QStringLiteral("BtDown"));
    side->addWidget(BtUp);
    side->addWidget(BtDown);
    side->addStretch();
    row->addLayout(side);
    SetContent(content);
    connect(BtUp, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(BtDown, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    resize(400, 400);
}

void TDlgCollectionOrder::Prepare(const QString& Caption, const TY_Quarvo* Collection)
{
    setWindowTitle(Caption);
    ListItems->clear();
    // The null test sits in the loop condition, so a missing collection simply gives an empty
    // list.
    for (int i = 0; Collection && i < Collection->Count(); ++i) {
        TY_Quarvo* item = Collection->CollectionItemClass(i);
        if (!item) continue;
        auto* entry = new QListWidgetItem(item->GetCollectionItemListBoxText(), ListItems);
        // The pointer is turned into void* from TY_Quarvo*, and Order() must cast back to exactly
        // that type. As it is stored in the entry, it moves along with the row.
        entry->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
    }
    if (ListItems->count() > 0) ListItems->setCurrentRow(0);
}

// Moves the current entry by one place and does nothing at either end or without a current row.
// With three entries, row 2 and step 1 give target 3, which is refused.
void TDlgCollectionOrder::MoveSelected(int Step)
{
    const int row = ListItems->currentRow();
    const int target = row + Step;
    if (row < 0 || target < 0 || target >= ListItems->count()) return;
    // takeItem hands the entry over to the caller and insertItem gives it back to the list, so
    // nothing may return between the two.
    QListWidgetItem* item = ListItems->takeItem(row);
    ListItems->insertItem(target, item);
    // Removing the entry shifted the current row. Setting it again lets repeated clicks keep
    // moving the same entry.
    ListItems->setCurrentRow(target);
}

QList<TY_Quarvo*> TDlgCollectionOrder::Order() const
{
    QList<TY_Quarvo*> order;
    for (int i = 0; i < ListItems->count(); ++i)
        order.append(static_cast<TY_Quarvo*>(ListItems->item(i)->data(Qt::UserRole).value<void*>()));
    return order;
}

// Works from the front: the places before "place" already hold their final items. For A, B, C and
// the order C, A, B, C moves from 2 to 0, after which A and B are found at 1 and 2 and need no
// move. Items missing from Order end up behind the listed ones.
bool ApplyCollectionOrder(TY_Quarvo& Collection, const QList<TY_Quarvo*>& Order)
{
    bool moved = false;
    int place = 0;
    for (TY_Quarvo* item : Order) {
        const int index = Collection.IndexOf(item);
        // An item no longer in the collection is skipped without using up a place, so the
        // following ones close the gap.
        if (index < 0) continue;
        if (index != place) {
            Collection.MoveItem(index, place);
            moved = true;
        }
        ++place;
    }
    return moved;
}

// ---- The modal routines --------------------------------------------------------

bool ChooseNameDlg(quint32 CaptionResID, const QStringList& Names, int& Index, QPoint At)
{
    TDlgChooseName dlg;
    dlg.Prepare(CaptionResID, Names, Index);
    dlg.move(At);
    if (dlg.exec() != QDialog::Accepted) return false;
    // Index is both the preselection and the result. Cancel leaves it alone, while OK without a
    // choice sets -1 and returns false.
    return dlg.Result(Index);
}

bool EditOptionsDlg(const QString& Caption, const QStringList& Options, quint32& OptionSet)
{
    TDlgEditOptions dlg;
    dlg.Prepare(Caption, Options, OptionSet);
    dlg.MoveToParentCenter();
    if (dlg.exec() != QDialog::Accepted) return false;
    // False means either cancelled or accepted without a change, so a caller can store the set
    // whenever this returns true.
    return dlg.Result(OptionSet);
}

bool SelectCollectionItemDlg(quint32 CaptionResID, const TY_Quarvo* Collection, TY_Quarvo*& Item)
{
    TDlgSelectCollectionItem dlg;
    dlg.Prepare(CaptionResID, Collection);
    dlg.MoveToParentCenter();
    if (dlg.exec() != QDialog::Accepted) return false;
    return dlg.Result(Item);
}

bool SelectDescriptorDlg(const QStringList& Items, quint32 CaptionResID, QString& Descriptor, bool& Changed)
{
    // Set before the dialog runs, so Changed has a defined value after Cancel too.
    Changed = false;
    TDlgSelectDescriptor dlg;
    dlg.Prepare(Items, CaptionResID, Descriptor);
    dlg.MoveToParentCenter();
    if (dlg.exec() != QDialog::Accepted) return false;
    return dlg.Result(Descriptor, Changed);
}

bool SelectDescriptorDlg(const QStringList& Items, quint32 CaptionResID, QString& Descriptor)
{
    bool changed = false;
    // Returns true on acceptance even if the same descriptor was chosen. Callers that need to know
    // the difference use the overload with Changed.
    return SelectDescriptorDlg(Items, CaptionResID, Descriptor, changed);
}

void ShowMemoDlg(const QString& Caption, const QStringList& Lines, int Width, int Height)
{
    TDlgShowMemo dlg;
    dlg.Prepare(Caption, Lines, Width, Height);
    dlg.MoveToParentCenter();
    dlg.exec();
}

bool CollectionOrderDlg(const QString& Caption, TY_Quarvo* Collection, QPoint At)
{
    if (!Collection) return false;
    TDlgCollectionOrder dlg;
    dlg.Prepare(Caption, Collection);
    dlg.move(At);
    if (dlg.exec() != QDialog::Accepted) return false;
    // The collection is reordered here, after acceptance; the arrow buttons merely move list
    // entries. The result is dropped, so true means OK was pressed, not that something moved.
    ApplyCollectionOrder(*Collection, dlg.Order());
    return true;
}

void ShowMemoDlg(quint32 CaptionResID, const QStringList& Lines, int Width, int Height)
{
    ShowMemoDlg(GetResString(CaptionResID), Lines, Width, Height);
}
