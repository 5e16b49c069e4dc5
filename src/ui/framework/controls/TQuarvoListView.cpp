#include "ui/framework/controls/TQuarvoListView.h"

#include "core/TY_Quarvo.h"

#include <QCollator>

#include <algorithm>

TQuarvoListView::TQuarvoListView(QWidget* Parent)
    : QTreeWidget(Parent), FListViewHandler(std::make_unique<TYE_ComCtrlListViewHandler>(this))
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setColumnCount(3);
    setUniformRowHeights(true);
}

TQuarvoListView::~TQuarvoListView()
{
    FListViewHandler->Clear();
}

void TQuarvoListView::SetCheckboxes(bool Value)
{
    FCheckboxes = Value;
    for (int i = 0; i < Count(); ++i) {
        QTreeWidgetItem* item = Item(i);
        if (Value && !item->data(0, Qt::CheckStateRole).isValid())
            item->setCheckState(0, Qt::Unchecked);
        else if (!Value)
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

QTreeWidgetItem* TQuarvoListView::GetFirstSelected() const
{
    const int i = GetFirstSelectedIndex();
    return i >= 0 ? Item(i) : nullptr;
}

int TQuarvoListView::GetFirstSelectedIndex() const
{
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->isSelected()) return i;
    return -1;
}

int TQuarvoListView::GetLastSelectedIndex() const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Item(i)->isSelected()) return i;
    return -1;
}

int TQuarvoListView::GetFirstUnSelectedIndex() const
{
    const int last = GetLastSelectedIndex();
    return last >= 0 && last < Count() - 1 ? last + 1 : -1;
}

int TQuarvoListView::GetItemsDownIndex() const
{
    return GetFirstSelectedIndex() < 0 ? -1 : GetFirstUnSelectedIndex();
}

int TQuarvoListView::GetDragDropDestinationIndex(int X, int Y) const
{
    QTreeWidgetItem* item = itemAt(X, Y);
    if (!item) return -1;
    const int index = indexOfTopLevelItem(item);
    return index == Count() - 1 ? index + 1 : index;
}

void TQuarvoListView::UnSelectAll()
{
    FListViewHandler->UnSelectAll();
}

QTreeWidgetItem* TQuarvoListView::FindItemByCaption(const QString& Caption, bool IgnoreCase) const
{
    const Qt::CaseSensitivity cs = IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->text(0).compare(Caption, cs) == 0) return Item(i);
    return nullptr;
}

void TQuarvoListView::SelectAndScroll(QTreeWidgetItem* Item)
{
    if (!Item) return;
    SelectCurrentItem(this, Item);
    scrollToItem(Item);
}

void TQuarvoListView::SelectItemByCaption(const QString& Caption)
{
    SelectAndScroll(FindItemByCaption(Caption, false));
}

QTreeWidgetItem* TQuarvoListView::AddDescItem(const QString& Name, const QString& Descriptor,
                                              TY_Object* Object)
{
    QTreeWidgetItem* item = FListViewHandler->AddDescItem(Name, Descriptor, Object);
    if (FCheckboxes) item->setCheckState(0, Qt::Unchecked);
    return item;
}

void TQuarvoListView::AddDescItems(const TQuarvoTextList& Lines)
{
    FListViewHandler->AddDescItems(Lines);
    if (FCheckboxes) SetCheckboxes(true);
}

QTreeWidgetItem* TQuarvoListView::AddSimpleItem(const QString& Caption)
{
    return AddObject(Caption, nullptr);
}

QTreeWidgetItem* TQuarvoListView::AddObject(const QString& Caption, TY_Object* Object)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, Caption);
    SetQuarvoItemObject(item, Object);
    if (FCheckboxes) item->setCheckState(0, Qt::Unchecked);
    addTopLevelItem(item);
    return item;
}

QTreeWidgetItem* TQuarvoListView::FindItemByDesc(const QString& Descriptor) const
{
    for (int i = 0; i < Count(); ++i)
        for (int c = 1; c < columnCount(); ++c)
            if (Item(i)->text(c) == Descriptor) return Item(i);
    return nullptr;
}

QString TQuarvoListView::GetItemDescByCaption(const QString& Caption, bool IgnoreCase) const
{
    const QTreeWidgetItem* item = FindItemByCaption(Caption, IgnoreCase);
    return item ? item->text(1) : QString();
}

void TQuarvoListView::TrySelectItemByDesc(const QString& Descriptor)
{
    QTreeWidgetItem* item = FindItemByDesc(Descriptor);
    SelectAndScroll(item ? item : Item(0));
}

QString TQuarvoListView::SelectedDesc() const
{
    const QTreeWidgetItem* item =
        currentItem() && currentItem()->isSelected() ? currentItem() : GetFirstSelected();
    return item ? item->text(1) : QString();
}

bool TQuarvoListView::SelectedDesc(QString& Descriptor) const
{
    Descriptor = SelectedDesc();
    return !Descriptor.isEmpty();
}

QString TQuarvoListView::SelectedName() const
{
    const QTreeWidgetItem* item =
        currentItem() && currentItem()->isSelected() ? currentItem() : GetFirstSelected();
    return item ? item->text(0) : QString();
}

QTreeWidgetItem* TQuarvoListView::FindItemByData(const TY_Object* Object, bool Select, bool Scroll)
{
    for (int i = 0; i < Count(); ++i) {
        QTreeWidgetItem* item = Item(i);
        if (QuarvoItemObject(item) != Object) continue;
        if (Select) SelectCurrentItem(this, item);
        if (Scroll) scrollToItem(item);
        return item;
    }
    return nullptr;
}

bool TQuarvoListView::ItemIsObjectClass(const QTreeWidgetItem* Item, const TY_ClassInfo& Class)
{
    return ItemObjectClass(Item, Class) != nullptr;
}

TY_Quarvo* TQuarvoListView::ItemObjectClass(const QTreeWidgetItem* Item, const TY_ClassInfo& Class)
{
    TY_Object* o = QuarvoItemObject(Item);
    if (!o || !o->IsQuarvo()) return nullptr;
    auto* q = static_cast<TY_Quarvo*>(o);
    return q->IsClassType(Class) ? q : nullptr;
}

TY_Quarvo* TQuarvoListView::SelectedObjectClass(const TY_ClassInfo& Class) const
{
    return ItemObjectClass(GetFirstSelected(), Class);
}

void TQuarvoListView::CheckAllItems(bool Checked)
{
    if (!FCheckboxes) return;
    for (int i = 0; i < Count(); ++i)
        Item(i)->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
}

int TQuarvoListView::CheckedCount() const
{
    if (!FCheckboxes) return 0;
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += Item(i)->checkState(0) == Qt::Checked ? 1 : 0;
    return n;
}

void TQuarvoListView::ExecuteCompareID(int Column)
{
    ColumnToSort = Column;
    QList<QTreeWidgetItem*> items;
    while (topLevelItemCount() > 0)
        items << takeTopLevelItem(0);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const auto key = [Column](const QTreeWidgetItem* I) {
        bool ok = false;
        const int v = I->text(Column).trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    if (Column == 0)
        std::stable_sort(items.begin(), items.end(),
                         [&collator](const QTreeWidgetItem* A, const QTreeWidgetItem* B) {
                             return collator.compare(A->text(0), B->text(0)) < 0;
                         });
    else
        std::stable_sort(
            items.begin(), items.end(),
            [&key](const QTreeWidgetItem* A, const QTreeWidgetItem* B) { return key(A) < key(B); });
    addTopLevelItems(items);
}
