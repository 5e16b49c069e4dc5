/*
 * Extends QTreeWidget into a list and tree view whose rows can carry application objects. Columns
 * are added first, optionally with a value type or an image table; rows are then added singly or
 * by the build methods, which clear and refill the view inside one handler update. Most cell texts
 * pass through SetCellValue, so a typed column sorts by value. Check groups are marked by the
 * auto-tristate flag of a parent item, and the object attached to a row drives class lookups and
 * filtering. Filtering hides rows without removing them.
 */
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Draws the property image of a value of an image column in place of the
// number it holds.
class TTreeListImageDelegate : public QStyledItemDelegate {
public:
    // The list is also the QObject parent and so deletes the delegate; a view does not take
    // ownership of delegates set on it. The const_cast serves that parent link alone.
    TTreeListImageDelegate(const TQuarvoCxTreeList* List, int Column)
        : QStyledItemDelegate(const_cast<TQuarvoCxTreeList*>(List)), FList(List), FColumn(Column)
    {
    }
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem option(Option);
        initStyleOption(&option, Index);
        // Clearing the text lets the style draw background, selection and focus without the
        // number; the image is painted on top afterwards.
        option.text.clear();
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &option, Painter, option.widget);
        bool ok = false;
        const int value = Index.data(Qt::DisplayRole).toInt(&ok);
        // A cell that holds no integer, or one without an entry in the image table, gives -1 and
        // keeps just its background.
        const int image = ok ? FList->ImageColumnImage(FColumn, value) : -1;
        if (image < 0) return;
        TQuarvoCxTreeList::DrawPropertyImage(*Painter, Option.rect, image);
    }

private:
    const TQuarvoCxTreeList* FList;
    int FColumn;
};

// Ends the handler's update also when a step between raises.
class TTreeListUpdate {
public:
    // Has to be created before the view is cleared, so that emptying and refilling fall into the
    // same update.
    explicit TTreeListUpdate(TYE_DevExListViewHandler& Handler) : FHandler(Handler)
    {
        FHandler.BeginUpdate();
    }
    ~TTreeListUpdate() { FHandler.EndUpdate(); }
    TTreeListUpdate(const TTreeListUpdate&) = delete;
    TTreeListUpdate& operator=(const TTreeListUpdate&) = delete;

private:
    TYE_DevExListViewHandler& FHandler;
};

bool IsCheckedNode(const QTreeWidgetItem* Node)
{
    // A partly checked item does not count, and neither does one whose check state is set without
    // the checkable flag.
    return (Node->flags() & Qt::ItemIsUserCheckable) && Node->checkState(0) == Qt::Checked;
}

// Depth first, children before the decision on their parent.
void SetVisibleBelow(QTreeWidgetItem* Node, const QString& Text, const TY_ClassInfo& Class,
                     const QList<int>& Columns)
{
    // A node with an object of the wanted class is judged by its own texts, ignoring case, and one
    // matching column is enough. Its children are not visited, so they keep the hidden state they
    // had.
    auto* object = dynamic_cast<TY_Quarvo*>(QuarvoItemObject(Node));
    if (object && object->IsClassType(Class)) {
        bool found = false;
        for (int column : Columns)
            if (Node->text(column).contains(Text, Qt::CaseInsensitive)) {
                found = true;
                break;
            }
        Node->setHidden(!found);
        return;
    }
    for (int i = 0; i < Node->childCount(); ++i)
        SetVisibleBelow(Node->child(i), Text, Class, Columns);
    // Other nodes are hidden here only when they have no children. A parent whose children were
    // all hidden stays visible until RemoveUselessParents runs.
    Node->setHidden(Node->childCount() == 0);
}

// Returns whether the subtree has an enabled leaf and sets inner nodes to match, overriding the
// state they were created with. A group with one enabled and two disabled leaves ends up enabled;
// with three disabled leaves it ends up disabled.
bool PropagateEnabledBelow(QTreeWidgetItem* Node)
{
    if (Node->childCount() == 0) return !Node->isDisabled();
    bool any = false;
    // The recursive call stands on the left of the "or" so that it runs for every child; the other
    // way round, the first enabled child would leave later subtrees unprocessed.
    for (int i = 0; i < Node->childCount(); ++i)
        any = PropagateEnabledBelow(Node->child(i)) || any;
    Node->setDisabled(!any);
    return any;
}

}  // namespace

// The number of texts depends on the options and not on the text: one without ytbo_NameDescriptor,
// two with it, three if ytbo_CASNumber is added. ytbo_DescTab is tested earlier and yields two in
// any case. Missing parts come back as empty strings, so the columns do not shift.
QStringList TreeNodeTextColumns(const QString& Text, TQuarvoTreeBuildOptions Options)
{
    if (!HasTreeBuildOption(Options, ytbo_NameDescriptor)) return {Text};
    if (HasTreeBuildOption(Options, ytbo_DescTab)) {
        const qsizetype tab = Text.indexOf(QLatin1Char('\t'));
        if (tab < 0) return {Text, QString()};
        // Splits at the first tab; "Benzene\tC6H6" gives "Benzene" and "C6H6", and further tabs
        // remain in the second text.
        return {Text.left(tab), Text.mid(tab + 1)};
    }
    const QString name =
        TextBeforeChar(Text, QLatin1Char('['), HasTreeBuildOption(Options, ytbo_DescFirstDelimiter))
            .trimmed();
    const QString enclosed = ExtractEnclosed(Text, QLatin1Char('['), QLatin1Char(']'));
    if (!HasTreeBuildOption(Options, ytbo_CASNumber)) return {name, enclosed};
    const qsizetype bar = enclosed.indexOf(QLatin1Char('|'));
    if (bar < 0) return {name, enclosed, QString()};
    // An enclosed part "C6H6|71-43-2" gives "C6H6" for the second column and "71-43-2" for the
    // third.
    return {name, enclosed.left(bar), enclosed.mid(bar + 1)};
}

TQuarvoCxTreeList::TQuarvoCxTreeList(QWidget* Parent)
    : QTreeWidget(Parent), FListViewHandler(std::make_unique<TYE_DevExListViewHandler>(this))
{
    setIconSize(QSize(16, 16));
    setFocusPolicy(Qt::StrongFocus);
    // A new QTreeWidget has one column already. It is removed because AddColumn appends at the
    // current count, and the first added column has to get index 0.
    setColumnCount(0);
    setHeaderLabels({});
}

TQuarvoCxTreeList::~TQuarvoCxTreeList() = default;

void TQuarvoCxTreeList::AlignMargins(QWidget* Parent, int Left, int Top, int Right, int Bottom)
{
    setParent(Parent);
    auto* layout = qobject_cast<QVBoxLayout*>(Parent->layout());
    if (!layout) {
        // A widget accepts no second layout, so one of another kind must be gone before the new
        // one is created. Deleting a layout leaves its widgets alive. An existing vertical layout
        // is reused: its margins are overwritten and the list goes below what it already holds.
        delete Parent->layout();
        layout = new QVBoxLayout(Parent);
    }
    layout->setContentsMargins(Left, Top, Right, Bottom);
    layout->addWidget(this);
}

void TQuarvoCxTreeList::SimpleView()
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
}

// The other overloads end up here. The returned index is the column's position in the order of
// adding, and a width of -1 keeps the header's default.
int TQuarvoCxTreeList::AddColumn(const QString& Caption, int Width)
{
    const int index = columnCount();
    setColumnCount(index + 1);
    headerItem()->setText(index, Caption);
    if (Width != -1) setColumnWidth(index, Width);
    return index;
}

int TQuarvoCxTreeList::AddColumn(quint32 CaptionID, int Width)
{
    return AddColumn(GetResString(CaptionID), Width);
}

int TQuarvoCxTreeList::AddColumn(quint32 CaptionID, int Width, Qt::SortOrder Order)
{
    const int index = AddColumn(CaptionID, Width);
    // From now on rows are kept in order by this column, so a row may not stay where it was added.
    setSortingEnabled(true);
    sortByColumn(index, Order);
    return index;
}

int TQuarvoCxTreeList::AddColumn(const QString& Caption, int Width, QMetaType::Type ValueType)
{
    const int index = AddColumn(Caption, Width);
    // Untyped columns get no entry; ColumnValueType reports them as UnknownType, which makes
    // SetCellValue store plain text.
    if (ValueType != QMetaType::UnknownType) FColumnValueTypes.insert(index, ValueType);
    return index;
}

int TQuarvoCxTreeList::AddColumn(quint32 CaptionID, int Width, QMetaType::Type ValueType)
{
    return AddColumn(GetResString(CaptionID), Width, ValueType);
}

QMetaType::Type TQuarvoCxTreeList::ColumnValueType(int Column) const
{
    return FColumnValueTypes.value(Column, QMetaType::UnknownType);
}

// Stores a converted value where the column has a type, since items compare by their display data:
// as numbers 2 sorts before 10, as texts "10" sorts before "2".
void TQuarvoCxTreeList::SetCellValue(QTreeWidgetItem* Node, int Column, const QString& Text) const
{
    const QMetaType::Type type = ColumnValueType(Column);
    if (type != QMetaType::UnknownType && type != QMetaType::QString && !Text.isEmpty()) {
        QVariant value(Text);
        // A text that does not convert, such as "n/a" in a numeric column, falls through and is
        // stored as it stands. The original text is used for that, because a failed conversion
        // does not keep the variant's value.
        if (value.convert(QMetaType(type))) {
            Node->setData(Column, Qt::DisplayRole, value);
            return;
        }
    }
    Node->setText(Column, Text);
}

void TQuarvoCxTreeList::DrawPropertyImage(QPainter& Canvas, const QRect& Rect, int ImageIndex)
{
    Canvas.drawPixmap(Rect.x() + 4, Rect.y() + 2, QuarvoImages(qil_PropertiesMasked).Pixmap(ImageIndex));
}

// The image table is indexed by the cell's value and holds image indexes. With the table {5, 9}, a
// cell of 1 shows image 9.
int TQuarvoCxTreeList::AddImageColumn(const QString& Caption, int Width, const QList<int>& Images)
{
    const int index = AddColumn(Caption, Width);
    FImageColumns.insert(index, Images);
    setItemDelegateForColumn(index, new TTreeListImageDelegate(this, index));
    return index;
}

int TQuarvoCxTreeList::AddImageColumn(quint32 CaptionID, int Width, const QList<int>& Images)
{
    return AddImageColumn(GetResString(CaptionID), Width, Images);
}

int TQuarvoCxTreeList::ImageColumnImage(int Column, int Value) const
{
    const auto it = FImageColumns.constFind(Column);
    // Answers -1 for a column without a table as well as for a value outside it, which the
    // delegate takes as nothing to draw.
    if (it == FImageColumns.constEnd() || Value < 0 || Value >= it->size()) return -1;
    return it->at(Value);
}

void TQuarvoCxTreeList::ChangeColumnName(int Index, const QString& Caption)
{
    if (Index >= 0 && Index < columnCount()) headerItem()->setText(Index, Caption);
}

void TQuarvoCxTreeList::ChangeColumnName(int Index, quint32 CaptionID)
{
    ChangeColumnName(Index, GetResString(CaptionID));
}

// Compares the whole caption with regard to case; of several equal captions the leftmost wins, and
// -1 means none.
int TQuarvoCxTreeList::IndexOfColumnName(const QString& Caption) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (headerItem()->text(i) == Caption) return i;
    return -1;
}

// Expects a list without columns: the new column is meant to be column 0, the one that rows write
// to and SetListBoxColumnCaption renames.
void TQuarvoCxTreeList::PrepareAsListBox(quint32 CaptionID, Qt::SortOrder Order)
{
    AddColumn(CaptionID, -1, Order);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setIconSize(QSize(0, 0));
    SimpleView();
}

void TQuarvoCxTreeList::PrepareAsCheckListBox(quint32 CaptionID, Qt::SortOrder Order)
{
    PrepareAsListBox(CaptionID, Order);
    // Marks the invisible root as a check group. AddTreeNode looks at this flag to give top-level
    // nodes their check box, so it has to be set before they are added.
    invisibleRootItem()->setFlags(invisibleRootItem()->flags() | Qt::ItemIsAutoTristate);
}

void TQuarvoCxTreeList::SetListBoxColumnCaption(quint32 CaptionID)
{
    ChangeColumnName(0, CaptionID);
}

void TQuarvoCxTreeList::PrepareAsDescriptorList(quint32 NameCaptionID, quint32 DescriptorCaptionID)
{
    AddColumn(NameCaptionID, -1, Qt::AscendingOrder);
    AddColumn(DescriptorCaptionID, 30);
    // The descriptor column is the last one, so it stretches over the remaining width and its 30
    // pixels are just a starting value.
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setIconSize(QSize(0, 0));
    SimpleView();
}

QTreeWidgetItem* TQuarvoCxTreeList::AddItem()
{
    return new QTreeWidgetItem(this);
}

void TQuarvoCxTreeList::AddListBoxItems(const TY_Quarvo* Collection)
{
    TYE_DevExListViewHandler& handler = ListViewHandler();
    const TTreeListUpdate update(handler);
    handler.Clear();
    // A null collection leaves the list empty, and entries that are no TY_Quarvo are passed over
    // without leaving a blank row.
    if (Collection)
        for (int i = 0; i < Collection->Count(); ++i)
            if (TY_Quarvo* item = AsQuarvo(Collection->At(i))) AddListBoxItem(item);
}

QTreeWidgetItem* TQuarvoCxTreeList::AddListBoxItem(TY_Quarvo* Item)
{
    // A null item still gets a row, with no text and no object attached.
    QTreeWidgetItem* node = AddItem();
    if (Item) node->setText(0, Item->GetCollectionItemListBoxText());
    SetQuarvoItemObject(node, Item);
    return node;
}

QTreeWidgetItem* TQuarvoCxTreeList::AddChildQuarvoClass(QTreeWidgetItem* Parent, TY_Quarvo* Object,
                                                        const QList<quint8>& PropertyIdents)
{
    QTreeWidgetItem* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(this);
    SetQuarvoItemObject(node, Object);
    if (!Object) return node;
    if (const qint32 image = Object->GetImageIndex(); image >= 0)
        node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(image));
    // The position in the list of idents is the column: with {7, 9} property 9 goes to column 1.
    // An object lacking property 7 leaves column 0 blank without moving the others.
    for (int i = 0; i < PropertyIdents.size(); ++i)
        if (const TY_Property* property = Object->GetProperty(PropertyIdents.at(i)))
            SetCellValue(node, i, property->AsString());
    return node;
}

void TQuarvoCxTreeList::BuildFromQuarvoTree(const TYClass_QuarvoTree* Tree, TQuarvoTreeBuildOptions Options)
{
    TYE_DevExListViewHandler& handler = ListViewHandler();
    const TTreeListUpdate update(handler);
    handler.Clear();
    if (const TYClass_QuarvoTreeNodes* nodes = Tree ? Tree->GetItems() : nullptr)
        for (int i = 0; i < nodes->NodeCount(); ++i)
            if (const TYClass_QuarvoTreeNode* node = nodes->Node(i))
                AddQuarvoTreeNodeClass(node, nullptr, Options);
    // Runs after the whole tree is in place, as the state of a group depends on the leaves of its
    // complete subtree.
    if (HasTreeBuildOption(Options, ytbo_CheckGroup) && topLevelItemCount() > 0) PropagateCheckGroupEnabled();
}

QTreeWidgetItem* TQuarvoCxTreeList::AddQuarvoTreeNode(const TYClass_QuarvoTreeNode* TreeNode,
                                                      QTreeWidgetItem* Parent,
                                                      TQuarvoTreeBuildOptions Options)
{
    // A shown tree node holds a persistent object (or nothing) as its data.
    auto* data = static_cast<TY_Quarvo*>(TreeNode->Data());
    const auto* fields = QuarvoCast<TYClass_TreeNodeData>(TreeNode->ExtData());
    // When the node brings separate fields, the text is passed as empty so that it is not split
    // into columns; the fields fill the cells below instead.
    QTreeWidgetItem* node = AddTreeNode(Parent, fields ? QString() : TreeNode->Text(), Options,
                                        TreeNode->StateIndex, TreeNode->GetImageIndex(), data);
    if (fields) {
        node->setText(0, fields->GetName());
        SetCellValue(node, 1, fields->GetDescriptor());
        SetCellValue(node, 2, fields->GetMesUnit());
        // The fourth value is written only if the list was set up with a column for it.
        if (columnCount() > 3) SetCellValue(node, 3, fields->GetSymbolCAS());
    }
    return node;
}

// Adds the node itself before its children, because the new item is their parent. The recursion
// follows the source tree to its full depth and keeps its order unless the list is sorted.
QTreeWidgetItem* TQuarvoCxTreeList::AddQuarvoTreeNodeClass(const TYClass_QuarvoTreeNode* TreeNode,
                                                           QTreeWidgetItem* Parent,
                                                           TQuarvoTreeBuildOptions Options)
{
    QTreeWidgetItem* node = AddQuarvoTreeNode(TreeNode, Parent, Options);
    if (const TYClass_QuarvoTreeNodes* children = TreeNode->GetItems())
        for (int i = 0; i < children->NodeCount(); ++i)
            if (const TYClass_QuarvoTreeNode* child = children->Node(i))
                AddQuarvoTreeNodeClass(child, node, Options);
    return node;
}

void TQuarvoCxTreeList::BuildFromQuarvoClass(TY_Quarvo* Object)
{
    TYE_DevExListViewHandler& handler = ListViewHandler();
    const TTreeListUpdate update(handler);
    handler.Clear();
    // The object adds its own rows through the handler; this method just supplies an emptied view
    // and the surrounding update.
    if (Object) Object->ListViewUI_Build(&handler);
}

QTreeWidgetItem* TQuarvoCxTreeList::AddListBoxText(const QString& Text)
{
    QTreeWidgetItem* node = AddItem();
    node->setText(0, Text);
    return node;
}

QTreeWidgetItem* TQuarvoCxTreeList::AddCheckItem(QTreeWidgetItem* Parent, quint32 CaptionID, int ImageIndex,
                                                 bool Checked)
{
    QTreeWidgetItem* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(this);
    node->setText(0, GetResString(CaptionID));
    if (ImageIndex >= 0) node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(ImageIndex));
    // The box is given directly, so the item has one whether or not its parent is a check group.
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
    return node;
}

QTreeWidgetItem* TQuarvoCxTreeList::AddTreeNode(QTreeWidgetItem* Parent, const QString& Text,
                                                TQuarvoTreeBuildOptions Options, qint32 StateIndex,
                                                qint32 ImageIndex, TY_Object* Data)
{
    QTreeWidgetItem* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(this);
    const QStringList columns = TreeNodeTextColumns(Text, Options);
    for (int i = 0; i < columns.size(); ++i)
        SetCellValue(node, i, columns.at(i));
    // This marks the node as a group for children added later; whether it gets a box of its own is
    // decided by its parent below.
    if (HasTreeBuildOption(Options, ytbo_CheckGroup)) node->setFlags(node->flags() | Qt::ItemIsAutoTristate);
    // The members of a check group carry their check box.
    const QTreeWidgetItem* group = Parent ? Parent : invisibleRootItem();
    if (group->flags() & Qt::ItemIsAutoTristate) {
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so the flag alone would
        // show none.
        node->setCheckState(0, Qt::Unchecked);
    }
    // State indexes 3 and 4 disable the node. For a node with children, PropagateCheckGroupEnabled
    // may replace this state later.
    node->setDisabled(StateIndex == 3 || StateIndex == 4);
    if (ImageIndex >= 0) node->setIcon(0, QuarvoImages(qil_PropertiesMasked).Icon(ImageIndex));
    SetQuarvoItemObject(node, Data);
    return node;
}

void TQuarvoCxTreeList::PropagateCheckGroupEnabled()
{
    QTreeWidgetItem* root = invisibleRootItem();
    for (int i = 0; i < root->childCount(); ++i)
        PropagateEnabledBelow(root->child(i));
}

QTreeWidgetItem* TQuarvoCxTreeList::Selected() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // With several rows selected the answer is null, so the methods built on this one treat that
    // case like an empty selection.
    return selected.size() == 1 ? selected.first() : nullptr;
}

QString TQuarvoCxTreeList::SelectedDescriptor() const
{
    const QTreeWidgetItem* node = Selected();
    // Column 1 is where the build methods put the descriptor when names and descriptors are split.
    return node ? node->text(1) : QString();
}

TY_Quarvo* TQuarvoCxTreeList::NodeObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class) const
{
    auto* object = dynamic_cast<TY_Quarvo*>(QuarvoItemObject(Node));
    // Null stands both for a row without a suitable object and for an object of another class, so
    // callers need a single test.
    return object && object->IsClassType(Class) ? object : nullptr;
}

bool TQuarvoCxTreeList::NodeIsObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class) const
{
    return NodeObjectClass(Node, Class) != nullptr;
}

TY_Quarvo* TQuarvoCxTreeList::SelectedObjectClass(const TY_ClassInfo& Class) const
{
    return NodeObjectClass(Selected(), Class);
}

QTreeWidgetItem* TQuarvoCxTreeList::FindNode(const QString& Text, int Column,
                                             TStringSearchType SearchType) const
{
    // The fixed-string match compares the whole cell text, ignoring case unless asked otherwise,
    // and reaches into collapsed branches as well. Of several matches the first is returned.
    const Qt::MatchFlags flags =
        Qt::MatchFixedString | Qt::MatchRecursive |
        (SearchType == stst_CaseSensitive ? Qt::MatchCaseSensitive : Qt::MatchFlags());
    const QList<QTreeWidgetItem*> found = findItems(Text, flags, Column);
    return found.isEmpty() ? nullptr : found.first();
}

// Looks at leaves alone, since the check state of a group merely sums up its members.
bool TQuarvoCxTreeList::HasCheckedLeaf() const
{
    for (QTreeWidgetItemIterator it(const_cast<TQuarvoCxTreeList*>(this)); *it; ++it)
        if ((*it)->childCount() == 0 && IsCheckedNode(*it)) return true;
    return false;
}

// A group with three checked members counts as 3, not 4.
int TQuarvoCxTreeList::CheckedCount() const
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<TQuarvoCxTreeList*>(this)); *it; ++it)
        if ((*it)->childCount() == 0 && IsCheckedNode(*it)) ++count;
    return count;
}

// Gives the screen point below the first selected row at the left of the column. With column
// widths of 120 and 80, column 2 lies 200 pixels right of the row's start. Without a selection it
// is the top left corner of the viewport.
QPoint TQuarvoCxTreeList::PopupPos(int Column) const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return viewport()->mapToGlobal(QPoint(0, 0));
    const QRect row = visualItemRect(selected.first());
    int x = row.x();
    for (int i = 0; i < Column && i < columnCount(); ++i)
        x += header()->sectionSize(i);
    // The bottom of a QRect is still its last pixel row, so 1 is added to land below the selected
    // row.
    return viewport()->mapToGlobal(QPoint(x, row.bottom() + 1));
}

// Remembers nodes by their text in column 0, so the list can be applied again after a rebuild has
// replaced the items. Nodes without text are left out, as there would be nothing to find them by.
void TQuarvoCxTreeList::GetExpandedNodes(QStringList& List) const
{
    List.clear();
    for (QTreeWidgetItemIterator it(const_cast<TQuarvoCxTreeList*>(this)); *it; ++it)
        if ((*it)->childCount() > 0 && (*it)->isExpanded() && !(*it)->text(0).isEmpty())
            List.append((*it)->text(0));
}

void TQuarvoCxTreeList::SetExpandedNodes(const QStringList& List)
{
    for (const QString& text : List) {
        // Texts that no longer occur are skipped, and equal texts lead to the first such node.
        // Nodes not named in the list keep their state, so this expands but does not collapse.
        QTreeWidgetItem* node = FindNode(text, 0, stst_CaseSensitive);
        if (node && node->childCount() > 0) node->setExpanded(true);
    }
}

void TQuarvoCxTreeList::SetVisibleNodes(const QString& SearchText, const TY_ClassInfo& Class,
                                        const QList<int>& Columns)
{
    if (SearchText.isEmpty()) {
        // An empty search lifts the hiding from every node, including parents that
        // RemoveUselessParents had hidden.
        for (QTreeWidgetItemIterator it(this); *it; ++it)
            (*it)->setHidden(false);
        return;
    }
    QTreeWidgetItem* root = invisibleRootItem();
    for (int i = 0; i < root->childCount(); ++i)
        SetVisibleBelow(root->child(i), SearchText, Class, Columns);
}

// Meant to follow SetVisibleNodes. It hides parents without a visible child and leaves childless
// nodes as they are.
void TQuarvoCxTreeList::RemoveUselessParents()
{
    bool hidden = true;
    while (hidden) {
        hidden = false;
        // The iterator meets a parent before its children, so hiding a child can make a parent
        // useless that was already passed; hence the repeated passes. In a chain A, B, C with C
        // hidden, the first pass hides B, the second hides A and the third changes nothing. A
        // repeat needs a newly hidden node, so the loop ends.
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            QTreeWidgetItem* node = *it;
            if (node->isHidden() || node->childCount() == 0) continue;
            bool visibleChild = false;
            for (int i = 0; i < node->childCount() && !visibleChild; ++i)
                visibleChild = !node->child(i)->isHidden();
            if (!visibleChild) {
                node->setHidden(true);
                hidden = true;
            }
        }
    }
}
