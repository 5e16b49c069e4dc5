/*
 * Shows a flat source model as a table with one caption row in front of each run of rows that
 * share a display text in the group column. Rebuild reads the source and fills three linked
 * structures: the groups, the shown rows, and the map from a source row to its shown row. Lookups
 * in both directions read these, so they must match the source: structural changes and changes in
 * the group column rebuild them inside a model reset, while other cell changes are passed on with
 * translated row numbers. Data rows read and write straight through to the source.
 */
#include "ui/framework/grid/TQuarvoCxGroupProxy.h"

#include <QHash>

TQuarvoCxGroupProxy::TQuarvoCxGroupProxy(QAbstractItemModel* ASource, int AGroupColumn, QObject* AParent)
    : QAbstractTableModel(AParent), FSource(ASource), FGroupColumn(AGroupColumn)
{
    const auto reset = [this] {
        beginResetModel();
        Rebuild();
        endResetModel();
    };
    connect(ASource, &QAbstractItemModel::modelReset, this, reset);
    connect(ASource, &QAbstractItemModel::layoutChanged, this, reset);
    connect(ASource, &QAbstractItemModel::rowsInserted, this, reset);
    connect(ASource, &QAbstractItemModel::rowsRemoved, this, reset);
    connect(ASource, &QAbstractItemModel::dataChanged, this, &TQuarvoCxGroupProxy::SourceDataChanged);
    connect(ASource, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    Rebuild();
}

void TQuarvoCxGroupProxy::Rebuild()
{
    FGroups.clear();
    FRows.clear();
    FRowOfSource.clear();
    if (!FSource) return;
    const int count = FSource->rowCount();
    QHash<QString, int> byValue;
    for (int r = 0; r < count; ++r) {
        const QString value = FSource->index(r, FGroupColumn).data(Qt::DisplayRole).toString();
        auto it = byValue.find(value);
        if (it == byValue.end()) {
            // The size is taken before the push below, so it is the position the new group is
            // about to get. Groups therefore stand in the order in which their texts first occur.
            it = byValue.insert(value, int(FGroups.size()));
            FGroups.push_back({value, {}});
        }
        FGroups[*it].SourceRows.push_back(r);
    }
    FRowOfSource.resize(count);
    // Texts A, B, A give the groups A {0, 2} and B {1}. The shown rows become caption A, 0, 2,
    // caption B, 1, and FRowOfSource becomes {1, 4, 2}.
    for (int g = 0; g < FGroups.size(); ++g) {
        FRows.push_back({g, -1});
        for (int r : FGroups[g].SourceRows) {
            FRowOfSource[r] = int(FRows.size());
            FRows.push_back({g, r});
        }
    }
}

void TQuarvoCxGroupProxy::SourceDataChanged(const QModelIndex& ATopLeft, const QModelIndex& ABottomRight)
{
    // A changed group value moves the row into another group.
    if (ATopLeft.column() <= FGroupColumn && FGroupColumn <= ABottomRight.column()) {
        beginResetModel();
        Rebuild();
        endResetModel();
        return;
    }
    for (int r = ATopLeft.row(); r <= ABottomRight.row(); ++r) {
        const int row = RowOfSourceRow(r);
        if (row >= 0) emit dataChanged(index(row, ATopLeft.column()), index(row, ABottomRight.column()));
    }
}

int TQuarvoCxGroupProxy::SourceRow(int ARow) const
{
    return ARow >= 0 && ARow < FRows.size() ? FRows[ARow].SourceRow : -1;
}

int TQuarvoCxGroupProxy::GroupOfRow(int ARow) const
{
    return ARow >= 0 && ARow < FRows.size() ? FRows[ARow].GroupIndex : -1;
}

QString TQuarvoCxGroupProxy::GroupCaption(int AGroup) const
{
    if (AGroup < 0 || AGroup >= FGroups.size() || !FSource) return QString();
    const QString header = FSource->headerData(FGroupColumn, Qt::Horizontal).toString();
    // A header "Colour", the text "Red" and three rows give "Colour : Red (3)".
    return QStringLiteral("%1 : %2 (%3)")
        .arg(header, FGroups[AGroup].Value)
        .arg(FGroups[AGroup].SourceRows.size());
}

int TQuarvoCxGroupProxy::RowOfSourceRow(int ASourceRow) const
{
    return ASourceRow >= 0 && ASourceRow < FRowOfSource.size() ? FRowOfSource[ASourceRow] : -1;
}

int TQuarvoCxGroupProxy::rowCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : int(FRows.size());
}

int TQuarvoCxGroupProxy::columnCount(const QModelIndex& AParent) const
{
    return AParent.isValid() || !FSource ? 0 : FSource->columnCount();
}

QVariant TQuarvoCxGroupProxy::data(const QModelIndex& AIndex, int ARole) const
{
    if (!AIndex.isValid() || !FSource) return QVariant();
    const int sourceRow = SourceRow(AIndex.row());
    if (sourceRow >= 0) return FSource->index(sourceRow, AIndex.column()).data(ARole);
    // Just the first column of a group row carries text; the table view spans that cell across the
    // row. Other roles stay empty, so a record lookup on a group row gives null.
    if (ARole == Qt::DisplayRole && AIndex.column() == 0) return GroupCaption(GroupOfRow(AIndex.row()));
    return QVariant();
}

bool TQuarvoCxGroupProxy::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole)
{
    const int sourceRow = SourceRow(AIndex.row());
    if (sourceRow < 0 || !FSource) return false;
    return FSource->setData(FSource->index(sourceRow, AIndex.column()), AValue, ARole);
}

Qt::ItemFlags TQuarvoCxGroupProxy::flags(const QModelIndex& AIndex) const
{
    const int sourceRow = SourceRow(AIndex.row());
    // A group row can be focused and selected but not edited.
    if (sourceRow < 0) return AIndex.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    return FSource->flags(FSource->index(sourceRow, AIndex.column()));
}

QVariant TQuarvoCxGroupProxy::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (AOrientation == Qt::Horizontal && FSource) return FSource->headerData(ASection, AOrientation, ARole);
    return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
}
