#include "app/Quarvo_StartupSnapshot.h"

#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/TYOM_Elementar.h"

#include <QCoreApplication>
#include <QFile>
#include <QTreeWidget>

#include <ctime>
#include <unistd.h>

namespace {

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
    if (Depth > DeepestLevel) {
        Deepest = Item;
        DeepestLevel = Depth;
    }
    if (!SnapshotItemOffersChildren(Item)) return nullptr;
    if (!Item->isExpanded()) {
        Item->setExpanded(true);
        QCoreApplication::processEvents();
    }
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
    if (!Item->isExpanded()) return;
    for (int i = 0; i < Item->childCount(); ++i)
        SnapshotLines(Item->child(i), Level + 1, Lines);
}

}  // namespace

qint64 QuarvoMsSinceProcessStart()
{
    // Field 22 of /proc/self/stat: the start in clock ticks after boot.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // The command name (field 2) may hold blanks: count after its ")".
    const int close = text.lastIndexOf(')');
    if (close < 0) return -1;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 20) return -1;
    bool ok = false;
    const qint64 ticks = fields[19].toLongLong(&ok);  // field 22 is the 20th after the name
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!ok || perSecond <= 0) return -1;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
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
        if (!next) break;
        start = next;
        if (!start->isExpanded()) {
            start->setExpanded(true);
            QCoreApplication::processEvents();
        }
    }
    if (start) found = SnapshotFindLocation(start, Path.size() - 1, deepest, level);
    for (int i = 0; i < Tree.topLevelItemCount() && !found && !start; ++i)
        found = SnapshotFindLocation(Tree.topLevelItem(i), 0, deepest, level);
    QTreeWidgetItem* selected = found ? found : deepest;
    if (selected) {
        Tree.setCurrentItem(selected);
        Tree.scrollToItem(selected);
        QCoreApplication::processEvents();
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
