/*
 * Keeps a tree whose nodes may carry check states: 1 checked, 2 unchecked, 3 and 4 their disabled
 * counterparts. The state lives in the item's QuarvoStateRole, where the delegate reads it for
 * drawing and ToggleNodeState changes it for clicks and Space. Presses, cursor keys and typed
 * searches that may move the current node first ask OnChanging and only then reach Qt. The
 * searches go through the nodes in tree order and return the first match, or null. Opening a node
 * runs OnExpanding, which may build its children or refuse.
 */
#include "ui/framework/controls/TQuarvoTreeView.h"

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

namespace {

// Painting, sizeHint and the hit test in mousePressEvent share this width; if they differed, a
// click could miss the box or the text be cut.
constexpr int StateBoxWidth = 18;
constexpr int TreeItemHeight = 17;

// Draws the state image in front of the node's text. Qt's own check role is
// not used: its tri-state rules differ from the program's traversal, and a
// disabled state must not grey the row.
class TQuarvoStateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const int state = Index.data(QuarvoStateRole).toInt();
        // States 1 to 4 have a picture; any other value or a later column is painted the ordinary
        // way, without an indent.
        if (state < 1 || state > 4 || Index.column() != 0) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        const QPixmap box = QuarvoImages(qil_States).Pixmap(state);
        const QRect r = Option.rect;
        Painter->drawPixmap(r.left() + 1, r.top() + (r.height() - box.height()) / 2, box);
        QStyleOptionViewItem rest = Option;
        rest.rect.setLeft(r.left() + StateBoxWidth);
        QStyledItemDelegate::paint(Painter, rest, Index);
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(Option, Index);
        const int state = Index.data(QuarvoStateRole).toInt();
        if (state >= 1 && state <= 4) s.rwidth() += StateBoxWidth;
        s.setHeight(qMax(s.height(), TreeItemHeight));
        return s;
    }
};

TY_Quarvo* QuarvoOf(const QTreeWidgetItem* Node)
{
    return AsQuarvo(QuarvoItemObject(Node));
}

// A partial match is a plain substring test, so an empty Caption matches every text unless
// Complete is set.
bool CaptionMatches(const QString& Text, const QString& Caption, bool Complete, Qt::CaseSensitivity Cs)
{
    return Complete ? Text.compare(Caption, Cs) == 0 : Text.contains(Caption, Cs);
}

// Takes the text between the first '[' and the next ']': in "Depth   [DEPTH]" they stand at 8 and
// 14, so mid(9, 5) gives "DEPTH". A missing bracket and an empty pair both give an empty string.
QString BracketText(const QString& Caption)
{
    const qsizetype open = Caption.indexOf(QLatin1Char('['));
    if (open < 0) return QString();
    const qsizetype close = Caption.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0) return QString();
    return Caption.mid(open + 1, close - open - 1);
}

// Descends below every child, also one whose own state is not From, so a disabled node keeps its 3
// or 4 while the enabled nodes under it still change.
void SetDescendantStates(QTreeWidgetItem* Node, int From, int To)
{
    for (int i = 0; i < Node->childCount(); ++i) {
        QTreeWidgetItem* child = Node->child(i);
        if (TQuarvoTreeView::StateIndex(child) == From) TQuarvoTreeView::SetStateIndex(child, To);
        SetDescendantStates(child, From, To);
    }
}

// A node with children is never counted itself, only the leaves under it. A disabled checked leaf
// (3) does not count.
int CountCheckedLeaves(const QTreeWidgetItem* Node)
{
    if (Node->childCount() == 0) return TQuarvoTreeView::StateIndex(Node) == 1 ? 1 : 0;
    int n = 0;
    for (int i = 0; i < Node->childCount(); ++i)
        n += CountCheckedLeaves(Node->child(i));
    return n;
}

}  // namespace

TQuarvoTreeView::TQuarvoTreeView(QWidget* Parent)
    : QTreeWidget(Parent), FTreeViewHandler(std::make_unique<TYE_ComCtrlTreeViewHandler>(this))
{
    setColumnCount(1);
    setHeaderHidden(true);
    setItemDelegate(new TQuarvoStateDelegate(this));
    connect(this, &QTreeWidget::itemExpanded, this, &TQuarvoTreeView::HandleItemExpanded);
}

void TQuarvoTreeView::HandleItemExpanded(QTreeWidgetItem* Node)
{
    // Building the children may expand or collapse nodes itself.
    if (!OnExpanding || !Node || FInExpanding) return;
    // While this is set, nodes that the hook opens itself do not call the hook again. Every way
    // out below must clear it, or no later node would be built.
    FInExpanding = true;
    bool allow = true;
    try {
        OnExpanding(Node, allow);
    } catch (...) {
        allow = false;
        FInExpanding = false;
        Node->setExpanded(false);
        // The exception ends here, because this slot runs inside Qt's signal delivery, which
        // exceptions must not cross.
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    if (!allow) Node->setExpanded(false);
    FInExpanding = false;
}

TQuarvoTreeView::~TQuarvoTreeView()
{
    // The objects forget their nodes before the view frees them.
    FTreeViewHandler->Clear();
}

void TQuarvoTreeView::SetStateImages(bool Value)
{
    FTreeViewHandler->HasStateImages = Value;
    viewport()->update();
}

int TQuarvoTreeView::StateIndex(const QTreeWidgetItem* Node)
{
    return Node ? Node->data(0, QuarvoStateRole).toInt() : 0;
}

void TQuarvoTreeView::SetStateIndex(QTreeWidgetItem* Node, int State)
{
    if (Node) Node->setData(0, QuarvoStateRole, State);
}

// Steps 2 to 1, 1 to 2 and, when allowed, 3 to 4. Other states, 4 among them, return before
// anything changes and without the event, so a disabled node once unchecked cannot be checked here
// again.
void TQuarvoTreeView::ToggleNodeState(QTreeWidgetItem* Node)
{
    if (!Node) return;
    const int state = StateIndex(Node);
    int next = 0;
    if (state == 2)
        next = 1;
    else if (state == 1)
        next = 2;
    else if (state == 3 && AllowUncheckDisabled)
        next = 4;
    else
        return;
    const bool checking = next == 1;
    // Set before the climb, because the look at a parent's children below reads this node's new
    // state too.
    SetStateIndex(Node, next);
    if (AutoTraverse & ytto_TraverseUp) {
        // Climbs from the nearest parent so that each level sees the settled state below it. With
        // a and b checked under a parent, unchecking a leaves the parent at 1; unchecking b then
        // finds no child at 1 and sets it to 2. Ancestors at 3 or 4 keep their state, and the
        // climb goes on above them.
        for (QTreeWidgetItem* p = Node->parent(); p; p = p->parent()) {
            const int ps = StateIndex(p);
            if (checking) {
                if (ps == 2) SetStateIndex(p, 1);
            } else if (ps == 1) {
                // A parent stays checked while any of its children is
                // checked, the one on the path included: it may have stayed
                // checked for a sibling further down.
                bool anyChecked = false;
                for (int i = 0; i < p->childCount() && !anyChecked; ++i)
                    anyChecked = StateIndex(p->child(i)) == 1;
                if (!anyChecked) SetStateIndex(p, 2);
            }
        }
    }
    if (AutoTraverse & ytto_TraverseDown) {
        // Only the opposite enabled state is replaced: checking turns 2 into 1, unchecking 1 into
        // 2. Taking 3 to 4 counts as unchecking.
        if (checking)
            SetDescendantStates(Node, 2, 1);
        else
            SetDescendantStates(Node, 1, 2);
    }
    viewport()->update();
    // Called once, for the toggled node only, after ancestors and descendants have their final
    // states.
    if (OnToggleNodeState) OnToggleNodeState(Node);
}

QString TQuarvoTreeView::GetFullItemName(const QTreeWidgetItem* Node, QChar Separator)
{
    QStringList parts;
    for (const QTreeWidgetItem* p = Node; p; p = p->parent())
        parts.prepend(p->text(0));
    return parts.join(Separator);
}

bool TQuarvoTreeView::NodeIsObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class)
{
    return NodeObjectClass(Node, Class) != nullptr;
}

TY_Quarvo* TQuarvoTreeView::NodeObjectClass(const QTreeWidgetItem* Node, const TY_ClassInfo& Class)
{
    TY_Quarvo* q = QuarvoOf(Node);
    return q && q->IsClassType(Class) ? q : nullptr;
}

TY_Quarvo* TQuarvoTreeView::SelectedObjectClass(const TY_ClassInfo& Class) const
{
    return NodeObjectClass(currentItem(), Class);
}

QList<QTreeWidgetItem*> TQuarvoTreeView::AllNodes() const
{
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(const_cast<TQuarvoTreeView*>(this)); *it; ++it)
        nodes << *it;
    return nodes;
}

QTreeWidgetItem* TQuarvoTreeView::FindNodeByCaption(const QString& Caption, bool CompleteCaption,
                                                    bool IgnoreCase) const
{
    const Qt::CaseSensitivity cs = IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (QTreeWidgetItem* node : AllNodes())
        if (CaptionMatches(node->text(0), Caption, CompleteCaption, cs)) return node;
    return nullptr;
}

QTreeWidgetItem* TQuarvoTreeView::FindChildNodeByCaption(const QTreeWidgetItem* Parent,
                                                         const QString& Caption, bool CompleteCaption)
{
    if (!Parent) return nullptr;
    for (int i = 0; i < Parent->childCount(); ++i)
        if (CaptionMatches(Parent->child(i)->text(0), Caption, CompleteCaption, Qt::CaseSensitive))
            return Parent->child(i);
    return nullptr;
}

QTreeWidgetItem* TQuarvoTreeView::FindSiblingNodeByCaption(const QTreeWidgetItem* Node,
                                                           const QString& Caption, bool CompleteCaption,
                                                           bool ExcludeNode) const
{
    if (!Node) return nullptr;
    const QTreeWidgetItem* parent = Node->parent();
    const int count = parent ? parent->childCount() : topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* sibling = parent ? parent->child(i) : topLevelItem(i);
        if (ExcludeNode && sibling == Node) continue;
        if (CaptionMatches(sibling->text(0), Caption, CompleteCaption, Qt::CaseSensitive)) return sibling;
    }
    return nullptr;
}

QTreeWidgetItem* TQuarvoTreeView::SearchNode(TQuarvoSearchOptions Options, const QTreeWidgetItem* Parent,
                                             const TY_ClassInfo* Class, const TY_Object* Object,
                                             const QString& SearchText) const
{
    QList<QTreeWidgetItem*> candidates;
    // Without a Parent the children-only search has no candidates and finds nothing; without that
    // option Parent is ignored.
    if (Options & yso_SearchChildsOnly) {
        if (Parent)
            for (int i = 0; i < Parent->childCount(); ++i)
                candidates << Parent->child(i);
    } else {
        candidates = AllNodes();
    }
    for (QTreeWidgetItem* node : candidates) {
        // Every option set must hold, and with none of these set the first candidate is returned.
        // With yso_ClassData a null Object finds a node that carries no object; with yso_ClassType
        // a null Class finds nothing.
        if ((Options & yso_ClassData) && QuarvoItemObject(node) != Object) continue;
        if ((Options & yso_ClassType) && !(Class && NodeIsObjectClass(node, *Class))) continue;
        if ((Options & yso_Descriptor) && BracketText(node->text(0)) != SearchText) continue;
        return node;
    }
    return nullptr;
}

QTreeWidgetItem* TQuarvoTreeView::SearchNodeByData(const TY_Object* Object, bool Select)
{
    for (QTreeWidgetItem* node : AllNodes()) {
        if (QuarvoItemObject(node) != Object) continue;
        if (Select) SelectCurrentItem(this, node);
        return node;
    }
    return nullptr;
}

QPoint TQuarvoTreeView::NodeMethodPosition(const QTreeWidgetItem* Node) const
{
    if (!Node) return viewport()->mapToGlobal(QPoint(0, 0));
    return viewport()->mapToGlobal(visualItemRect(Node).bottomRight());
}

void TQuarvoTreeView::AddSelectedMacroParameter(QLineEdit* Edit) const
{
    const QTreeWidgetItem* node = currentItem();
    if (!Edit || !node || node->childCount() > 0) return;
    Edit->insert(QLatin1Char('$') + BracketText(node->text(0)) + QLatin1Char('$'));
}

int TQuarvoTreeView::GetStateSelectedCount(const QTreeWidgetItem* Start) const
{
    // Start itself is left out: a checked leaf given as Start yields 0, while without Start a
    // checked top-level leaf counts.
    if (Start) {
        int n = 0;
        for (int i = 0; i < Start->childCount(); ++i)
            n += CountCheckedLeaves(Start->child(i));
        return n;
    }
    int n = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        n += CountCheckedLeaves(topLevelItem(i));
    return n;
}

TY_Quarvo* TQuarvoTreeView::GetParentClassNode(const QTreeWidgetItem* Node, const TY_ClassInfo& Class)
{
    // Begins at the parent, so Node's own object is never returned, and the nearest matching
    // ancestor wins.
    for (const QTreeWidgetItem* p = Node ? Node->parent() : nullptr; p; p = p->parent())
        if (TY_Quarvo* q = NodeObjectClass(p, Class)) return q;
    return nullptr;
}

void TQuarvoTreeView::mousePressEvent(QMouseEvent* Event)
{
    if (OnChanging) {
        // A press on the branch mark only expands; anywhere else on another
        // node it would make that node current.
        const QPoint at = Event->position().toPoint();
        QTreeWidgetItem* node = itemAt(at);
        // OnChanging stands last in the condition, so the question is asked only when the press
        // would change the current node. On false the event ends here and Qt's own handling never
        // sees it.
        if (node && node != currentItem() && at.x() >= visualItemRect(node).left() && !OnChanging()) {
            Event->accept();
            return;
        }
    }
    if (StateImages() && Event->button() == Qt::LeftButton) {
        QTreeWidgetItem* node = itemAt(Event->position().toPoint());
        const int state = StateIndex(node);
        if (node && state >= 1 && state <= 4) {
            const QRect r = visualItemRect(node);
            const int x = Event->position().toPoint().x();
            // The box takes 18 pixels from the item's left edge: with left at 20, x from 20 to 37
            // toggles and 38 is already text.
            if (x >= r.left() && x < r.left() + StateBoxWidth) {
                // Made current before the toggle, so that an OnToggleNodeState handler finds the
                // clicked node as currentItem().
                setCurrentItem(node);
                ToggleNodeState(node);
            }
        }
    }
    QTreeWidget::mousePressEvent(Event);
}

void TQuarvoTreeView::keyPressEvent(QKeyEvent* Event)
{
    if (StateImages() && Event->key() == Qt::Key_Space && currentItem()) {
        ToggleNodeState(currentItem());
        Event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(Event);
}

// ---- Leaving the current node ----

QModelIndex TQuarvoTreeView::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers)
{
    // The base only works out the target; the move follows from the index returned, so giving back
    // the current index stays put.
    const QModelIndex next = QTreeWidget::moveCursor(Action, Modifiers);
    if (OnChanging && next.isValid() && next != currentIndex() && !OnChanging()) return currentIndex();
    return next;
}

void TQuarvoTreeView::keyboardSearch(const QString& Search)
{
    // Where the search will lead is not known yet, so the question comes on each call with a
    // current node, even if that node would remain.
    if (OnChanging && currentItem() && !OnChanging()) return;
    QTreeWidget::keyboardSearch(Search);
}
