// The picker of styling entries used all over the program: a caption, an
// optional sorted list of the entry names and a grid of previews (signs and
// symbols of a library, colours, brush and pen styles, the entries of the
// active user palette), each drawn by the palette registry's DrawCell.
#pragma once

#include "graphics/basic/TSignStyle.h"

#include <QFrame>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableView>

class QComboBox;
class QLabel;
class TSgnGridModel;

// The grid of previews: no headers, single cells, a vertical scroll bar only.
class TSgnDrawGrid : public QTableView {
    Q_OBJECT
public:
    explicit TSgnDrawGrid(QWidget* Parent = nullptr);
    QString ActSignTab;
    QString ActSymbTab;
    QString ActColrTab;
    bool ActSgnColor = false;
    TSignStyle ActSgnStyle = sbsNone;
    TSgnGridModel* GridModel() const { return FModel; }
    void SetGridSize(int Rows, int Columns);
    // The device rectangle of cell (column, row) in the viewport.
    QRect CellRect(int Column, int Row) const { return visualRect(model()->index(Row, Column)); }

private:
    TSgnGridModel* FModel;
};

class TSignBox : public QFrame {
    Q_OBJECT
public:
    explicit TSignBox(QWidget* Parent = nullptr);

    int RowCnt() const { return FRowCnt; }
    // Stored only: heights follow at the next resize or refresh.
    void SetRowCnt(int Value) { FRowCnt = qMax(0, Value); }
    int ColCnt() const { return FColCnt; }
    // Sets the grid's columns at once.
    void SetColCnt(int Value);
    // Both, and the cell sizes at once.
    void SetColRowCnt(int Columns, int Rows);
    bool ShowNames() const { return FShowNames; }
    void SetShowNames(bool Value);
    TSignStyle SgnStyle() const { return FGrid->ActSgnStyle; }
    void SetSgnStyle(TSignStyle Value);
    // 0-based; a value outside the entries gives 0.
    int SgnIndex() const { return FSgnIndex; }
    void SetSgnIndex(int Value);
    bool SgnColor() const { return FGrid->ActSgnColor; }
    void SetSgnColor(bool Value);
    QString LabCaption() const;
    void SetLabCaption(const QString& Value);

    void SetSignTable(const QString& Name);
    QString GetSignTable() const { return FGrid->ActSignTab; }
    void SetSymbTable(const QString& Name);
    QString GetSymbTable() const { return FGrid->ActSymbTab; }
    void SetColrTable(const QString& Name);

    // The entry count of the style (the unique colours have none here).
    int EntryCount() const;
    // Row count, cell sizes and names anew; the index becomes 0.
    void RefreshBox();

    QLabel* SgnLab() const { return FLab; }
    QComboBox* SgnCBN() const { return FNames; }
    QFrame* SgnGridBorder() const { return FBorder; }
    TSgnDrawGrid* SgnGrid() const { return FGrid; }

signals:
    void OnSgnChange();
    void OnSgnDblClick();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void LayoutChildren();
    void ComputeCellSizes();
    void SyncSelection();
    void SyncName();
    QStringList EntryNames() const;
    int IndexOfName(const QString& Name) const;
    void GridClicked(const QModelIndex& Index);
    void NameChosen(int Item);

    QLabel* FLab;
    QComboBox* FNames;
    QFrame* FBorder;
    TSgnDrawGrid* FGrid;
    int FRowCnt = 0;
    int FColCnt = 0;
    bool FShowNames = true;
    int FSgnIndex = 0;
    bool FSyncing = false;
};
