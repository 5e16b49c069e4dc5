// Grouping of a record view by one column: a group row before the rows of
// each distinct display text (in the order of the rows below it), then the
// rows of that group. Used only while a view is grouped; the ungrouped view
// reads its sort and filter proxy directly.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

class TQuarvoCxGroupProxy : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TQuarvoCxGroupProxy(QAbstractItemModel* ASource, int AGroupColumn, QObject* AParent = nullptr);

    int GroupColumn() const { return FGroupColumn; }
    // -1 for a group row.
    int SourceRow(int ARow) const;
    // The group of a row (group or data row), -1 outside.
    int GroupOfRow(int ARow) const;
    bool IsGroupRow(int ARow) const { return SourceRow(ARow) < 0 && GroupOfRow(ARow) >= 0; }
    int GroupCount() const { return int(FGroups.size()); }
    QString GroupCaption(int AGroup) const;
    const QVector<int>& GroupSourceRows(int AGroup) const { return FGroups[AGroup].SourceRows; }
    int RowOfSourceRow(int ASourceRow) const;

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;

private:
    struct Group {
        QString Value;
        QVector<int> SourceRows;
    };
    struct Row {
        int GroupIndex;
        int SourceRow;  // -1: the group row
    };
    void Rebuild();
    void SourceDataChanged(const QModelIndex& ATopLeft, const QModelIndex& ABottomRight);

    QPointer<QAbstractItemModel> FSource;
    int FGroupColumn;
    QVector<Group> FGroups;
    QVector<Row> FRows;
    QVector<int> FRowOfSource;
};
