/*
 * Brings the tree to a repeatable state and describes what the window then shows.
 * ExpandTreeToFirstLocation changes the tree: expanding lets nodes build their children, and one
 * item ends up selected. QuarvoTreeSnapshot and QuarvoIconCells only read, so they describe that
 * state when called afterwards, the icon cells with the method list of the selected node. Icon
 * positions are calculated, by asking the style or centring in the button, and mapped to the
 * window. The start time is measured separately, from a given clock reading or from /proc.
 */
#include "app/Quarvo_StartupSnapshot.h"

#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/TQuarvoOM.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/main/TYOM_Elementar.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QTreeWidget>

#include <ctime>
#include <unistd.h>

namespace {

// A node that has not built its children yet has a count of 0; the indicator alone shows that it
// can be expanded.
bool SnapshotItemOffersChildren(const QTreeWidgetItem* Item)
{
    return Item->childCount() > 0 || Item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

bool SnapshotItemIsLocation(const QTreeWidgetItem* Item)
{
    const auto* node = dynamic_cast<const TYOM_Elementar*>(QuarvoItemObject(Item));
    return node && node->NodeKind() == yomk_Object;
}

// Depth first; Deepest keeps the deepest item seen on the way.
QTreeWidgetItem* SnapshotFindLocation(QTreeWidgetItem* Item, int Depth, QTreeWidgetItem*& Deepest,
                                      int& DeepestLevel)
{
    if (SnapshotItemIsLocation(Item)) return Item;
    // Strictly greater, so of several items at one depth the first stays. The caller starts at -1,
    // which lets an item at depth 0 count.
    if (Depth > DeepestLevel) {
        Deepest = Item;
        DeepestLevel = Depth;
    }
    if (!SnapshotItemOffersChildren(Item)) return nullptr;
    // A node builds its children as it expands; the view is painted once,
    // when the location is selected, not at every level on the way.
    if (!Item->isExpanded()) Item->setExpanded(true);
    // Counted after the expansion, which may only now have made the children. Branches searched in
    // vain stay expanded.
    for (int i = 0; i < Item->childCount(); ++i)
        if (QTreeWidgetItem* found = SnapshotFindLocation(Item->child(i), Depth + 1, Deepest, DeepestLevel))
            return found;
    return nullptr;
}

void SnapshotLines(const QTreeWidgetItem* Item, int Level, QStringList& Lines)
{
    QString line = QString(Level * 2, QLatin1Char(' ')) + Item->text(0);
    if (!Item->isExpanded() && SnapshotItemOffersChildren(Item)) line += QStringLiteral(" [+]");
    Lines << line;
    // Children built earlier but hidden under a collapsed item are left out: a collapsed B under
    // an open A reads "A", then "  B [+]".
    if (!Item->isExpanded()) return;
    for (int i = 0; i < Item->childCount(); ++i)
        SnapshotLines(Item->child(i), Level + 1, Lines);
}

// Where the view's style draws an item's icon, in the view's viewport.
QRect SnapshotDecorationRect(const QAbstractItemView& View, const QRect& ItemRect, const QString& Text,
                             const QIcon& Icon, bool Top)
{
    // The style computes the place from what this option holds, so it has to match how the view
    // draws its items; a changed wrapping or alignment there needs the same change here.
    QStyleOptionViewItem option;
    option.initFrom(View.viewport());
    option.rect = ItemRect;
    option.font = View.font();
    option.fontMetrics = View.fontMetrics();
    option.features = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay;
    if (Top) option.features |= QStyleOptionViewItem::WrapText;
    option.text = Text;
    option.icon = Icon;
    // A view without a set icon size reports an invalid one; 16 by 16 is then assumed.
    option.decorationSize = View.iconSize().isValid() ? View.iconSize() : QSize(16, 16);
    option.decorationPosition = Top ? QStyleOptionViewItem::Top : QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Top ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignVCenter);
    return View.style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, &View);
}

QJsonObject SnapshotCell(const QWidget& Window, const QWidget& From, const QRect& Rect, int Space, int Index)
{
    // mapTo needs Window to be an ancestor of From.
    const QPoint at = From.mapTo(&Window, Rect.topLeft());
    return QJsonObject{{QStringLiteral("x"), at.x()},       {QStringLiteral("y"), at.y()},
                       {QStringLiteral("w"), Rect.width()}, {QStringLiteral("h"), Rect.height()},
                       {QStringLiteral("space"), Space},    {QStringLiteral("index"), Index}};
}

void SnapshotTreeCells(const TQuarvoOM& Window, const QTreeWidget& Tree, QTreeWidgetItem* Item,
                       QJsonArray& Cells)
{
    const QRect rect = Tree.visualItemRect(Item);
    const QRect shown = Tree.viewport()->rect();
    const auto* node = dynamic_cast<const TY_Quarvo*>(QuarvoItemObject(Item));
    // Items cut off at the viewport's edge are skipped; their children are still visited below,
    // since a parent scrolled out of view can have visible children.
    if (node && rect.isValid() && shown.contains(rect)) {
        const QRect icon = SnapshotDecorationRect(Tree, rect, Item->text(0), Item->icon(0), false);
        Cells.append(SnapshotCell(Window, *Tree.viewport(), icon, qis_Nodes, node->GetImageIndex()));
    }
    if (!Item->isExpanded()) return;
    for (int i = 0; i < Item->childCount(); ++i)
        SnapshotTreeCells(Window, Tree, Item->child(i), Cells);
}

}  // namespace

QJsonArray QuarvoIconCells(TQuarvoOM& Window)
{
    QJsonArray cells;
    if (QTreeWidget* tree = Window.DB_TreeView)
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            SnapshotTreeCells(Window, *tree, tree->topLevelItem(i), cells);
    const TYOM_Elementar* node = Window.SelectedNode();
    const TY3_MethodList* methods = node ? node->MethodList() : nullptr;
    if (QListWidget* list = Window.MethodListView; list && methods)
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const QRect rect = list->visualItemRect(item);
            // The item stores an index into the selected node's method list, which need not be its
            // row. The range check below keeps an index that does not fit this list from reaching
            // At().
            const int entry = item->data(Qt::UserRole).toInt();
            if (!list->viewport()->rect().contains(rect) || entry < 0 || entry >= methods->Count()) continue;
            const QRect icon = SnapshotDecorationRect(*list, rect, item->text(), item->icon(), true);
            cells.append(
                SnapshotCell(Window, *list->viewport(), icon, qis_Methods, methods->At(entry)->MethodImage));
        }
    for (QToolButton* button : Window.findChildren<QToolButton*>()) {
        // The property is invalid on buttons that never had it set, which sorts out those without
        // a glyph.
        const QVariant glyph = button->property("glyphIndex");
        if (!glyph.isValid() || glyph.toInt() < 0 || !button->isVisible()) continue;
        const QSize size = button->iconSize();
        // Centred in the button: 30 wide with an icon of 16 starts at x = 7.
        const QRect icon(QPoint((button->width() - size.width()) / 2, (button->height() - size.height()) / 2),
                         size);
        cells.append(SnapshotCell(Window, *button, icon, qis_Glyphs, glyph.toInt()));
    }
    return cells;
}

qint64 QuarvoMsSinceProcessStart()
{
    // A measuring parent's own clock reading taken just before it started
    // this process: the kernel keeps the start only to a clock tick (10 ms),
    // as coarse as the differences measured.
    bool given = false;
    const qint64 origin = qEnvironmentVariable("QUARVO_STARTUP_CLOCK_ORIGIN_NS").toLongLong(&given);
    if (given && origin > 0) {
        timespec now{};
        if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return -1;
        // Nanoseconds are subtracted before the division: an origin of 5000000000 and a clock at 5
        // s and 250000000 ns give 250 ms.
        return (qint64(now.tv_sec) * 1000000000 + now.tv_nsec - origin) / 1000000;
    }
    // Field 22 of /proc/self/stat: the start in clock ticks after boot.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // The command name (field 2) may hold blanks: count after its ")".
    const int close = text.lastIndexOf(')');
    if (close < 0) return -1;
    // Skipping the bracket and the blank after it makes index 0 field 3, so field 22 is at index
    // 19.
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20) return -1;
    bool ok = false;
    const qint64 ticks = fields[19].toLongLong(&ok);  // field 22 is the 20th after the name
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0) return -1;
    timespec now{};
    // The start ticks count from boot with suspended time included, as this clock does;
    // CLOCK_MONOTONIC leaves suspension out.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    // At 100 ticks a second, 12345 ticks are 123450 ms; with nowMs at 123700 the result is 250.
    return nowMs - ticks * 1000 / perSecond;
}

QTreeWidgetItem* ExpandTreeToFirstLocation(QTreeWidget& Tree, const QStringList& Path)
{
    QTreeWidgetItem* deepest = nullptr;
    int level = -1;
    QTreeWidgetItem* found = nullptr;
    // The path's items, expanded in turn; the last one is where the search begins.
    QTreeWidgetItem* start = nullptr;
    for (const QString& caption : Path) {
        const int count = start ? start->childCount() : Tree.topLevelItemCount();
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* item = start ? start->child(i) : Tree.topLevelItem(i);
            if (item->text(0) == caption) next = item;
        }
        // An unknown caption keeps the last item found as the start; if the first one is unknown,
        // the whole tree is searched.
        if (!next) break;
        start = next;
        if (!start->isExpanded()) start->setExpanded(true);
    }
    if (start) found = SnapshotFindLocation(start, Path.size() - 1, deepest, level);
    // Skipped when the path gave a start, even if no location lies below it: then the deepest item
    // of that branch is selected.
    for (int i = 0; i < Tree.topLevelItemCount() && !found && !start; ++i)
        found = SnapshotFindLocation(Tree.topLevelItem(i), 0, deepest, level);
    QTreeWidgetItem* selected = found ? found : deepest;
    // Null only for a tree without items.
    if (selected) {
        Tree.setCurrentItem(selected);
        Tree.scrollToItem(selected);
        // The events of the expansion and the selection, then the repaint
        // they asked for: the tree is expanded when it shows so.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
    return selected;
}

QStringList QuarvoTreeSnapshot(const QTreeWidget& Tree)
{
    QStringList lines;
    for (int i = 0; i < Tree.topLevelItemCount(); ++i)
        SnapshotLines(Tree.topLevelItem(i), 0, lines);
    return lines;
}
