// The unattended start's picture of the tree, for tests and CI: the tree
// expanded to the first location, that node selected, its captions as an
// indented text and the times of the start-up since the process began.
#pragma once

#include <QString>
#include <QStringList>

class QJsonArray;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TQuarvoOM;

// Milliseconds since the process was started (the kernel's start time of
// the process, so the loading of the program counts); -1 when unknown. With
// QUARVO_STARTUP_CLOCK_ORIGIN_NS (a benchmark's CLOCK_MONOTONIC reading in
// nanoseconds, taken when it started the process) since that moment.
qint64 QuarvoMsSinceProcessStart();

// Expands the tree depth first, node by node as a user would, until it
// reaches the first location node, and selects it. Without a location the
// deepest node reached is selected. Returns the selected item or null.
// With a path (the captions from a top-level item down, a test's choice)
// the search begins below the last item of the path, each item of it
// expanded on the way; a caption that is not there ends the path.
QTreeWidgetItem* ExpandTreeToFirstLocation(QTreeWidget& Tree, const QStringList& Path = {});

// The shown part of the tree: one line per item, two blanks per level,
// " [+]" after a collapsed item that offers children.
QStringList QuarvoTreeSnapshot(const QTreeWidget& Tree);

// The icon cells the main window shows, in its own coordinates, each with its
// image list's space and index ({"x", "y", "w", "h", "space", "index"}): the
// visible items of the database tree, the method list and the buttons with a
// glyph. The picture check crops them from the window's picture.
QJsonArray QuarvoIconCells(TQuarvoOM& Window);
