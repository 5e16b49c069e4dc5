/*
 * Shows the entries of a styling kind as numbered cells and as sorted names, and keeps both views
 * on a single selected index. Style and table setters store their value in the grid and then
 * rebuild rows, cell sizes and names, which puts the index back to 0. User input arrives through
 * GridClicked or NameChosen, which change the index and emit OnSgnChange; SetSgnIndex moves the
 * same selection without that signal. The delegate reads the grid's fields at paint time, so a new
 * setting becomes visible with the next repaint.
 */
#include "ui/graphics/basic/TSignBox.h"

#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/basic/TYClass_StylePalettes.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

// ---- The grid's model and delegate ---------------------------------------------------------------

class TSgnGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : FColumns; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void SetSize(int Rows, int Columns)
    {
        // An unchanged size skips the reset, so the current cell survives a refresh that alters
        // nothing in the dimensions.
        if (Rows == FRows && Columns == FColumns) return;
        beginResetModel();
        FRows = qMax(0, Rows);
        FColumns = qMax(0, Columns);
        endResetModel();
    }

private:
    int FRows = 0;
    int FColumns = 0;
};

namespace {

class TSgnCellDelegate : public QStyledItemDelegate {
public:
    explicit TSgnCellDelegate(TSgnDrawGrid* Grid) : QStyledItemDelegate(Grid), FGrid(Grid) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const QRect r = Option.rect;
        if (r.width() <= 0 || r.height() <= 0) return;
        // Cells are numbered row by row, as in GridClicked: with 3 columns, column 1 of row 1 is
        // entry 4. Cells behind the last entry are passed to DrawCell as well.
        const int entry = Index.column() + Index.row() * FGrid->model()->columnCount();
        QImage plain(r.size(), QImage::Format_ARGB32_Premultiplied);
        {
            // The inner scope finishes and destroys the device before its image is copied to the
            // view.
            TQuarvoImageDC dc(plain);
            PaletteCellDrawer().DrawCell(dc, FGrid->ActSgnStyle, FGrid->ActSignTab, FGrid->ActSymbTab,
                                         FGrid->ActColrTab, entry, FGrid->ActSgnColor,
                                         QRect(QPoint(0, 0), r.size()));
            dc.Finish();
        }
        Painter->drawImage(r.topLeft(), plain);
        if (Option.state & QStyle::State_Selected) {
            // The view uses one painter for all its cells, so pen and brush must be restored for
            // the next one.
            Painter->save();
            QPen pen(Option.palette.color(QPalette::Highlight));
            pen.setWidth(2);
            Painter->setPen(pen);
            Painter->setBrush(Qt::NoBrush);
            // The pen is 2 pixels wide and centred on the outline; the inset by 1 keeps the frame
            // inside its own cell.
            Painter->drawRect(r.adjusted(1, 1, -1, -1));
            Painter->restore();
        }
    }

private:
    TSgnDrawGrid* FGrid;
};

}  // namespace

TSgnDrawGrid::TSgnDrawGrid(QWidget* Parent) : QTableView(Parent), FModel(new TSgnGridModel(this))
{
    setModel(FModel);
    setItemDelegate(new TSgnCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolling by item makes the scroll bar's value a row number, which SyncSelection relies on
    // when it sets the top row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    verticalScrollBar()->setTracking(true);
    // Qt's default minimum would otherwise widen small cells beyond the sizes that
    // ComputeCellSizes sets.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
}

void TSgnDrawGrid::SetGridSize(int Rows, int Columns)
{
    FModel->SetSize(Rows, Columns);
}

// ---- The box -------------------------------------------------------------------------------------

TSignBox::TSignBox(QWidget* Parent)
    : QFrame(Parent), FLab(new QLabel(this)), FNames(new QComboBox(this)), FBorder(new QFrame(this)),
      FGrid(new TSgnDrawGrid(FBorder))
{
    setFrameShape(QFrame::StyledPanel);
    FLab->setObjectName(QStringLiteral("SgnLab"));
    FNames->setObjectName(QStringLiteral("SgnCBN"));
    FBorder->setObjectName(QStringLiteral("SgnGridBorder"));
    FGrid->setObjectName(QStringLiteral("SgnGrid"));
    FLab->setBuddy(FGrid);
    FNames->setEditable(false);
    connect(FNames, QOverload<int>::of(&QComboBox::activated), this, &TSignBox::NameChosen);
    // currentChanged also fires for moves with the keyboard, so arrow keys select entries just as
    // clicks do.
    connect(FGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Current) { GridClicked(Current); });
    connect(FGrid, &QTableView::doubleClicked, this, [this] { emit OnSgnDblClick(); });
    // The model is reset on every new size: the selection model stays, its signals too.
    SetShowNames(true);
}

// Keeps the present row count. Rows, names and index are not recomputed until the next RefreshBox.
void TSignBox::SetColCnt(int Value)
{
    FColCnt = qMax(0, Value);
    FGrid->SetGridSize(FGrid->GridModel()->rowCount(), FColCnt);
}

void TSignBox::SetColRowCnt(int Columns, int Rows)
{
    FColCnt = qMax(0, Columns);
    FRowCnt = qMax(0, Rows);
    RefreshBox();
}

// The names are not filled while they are hidden, so showing them needs a refresh, which also sets
// the index to 0. Hiding them keeps the index.
void TSignBox::SetShowNames(bool Value)
{
    FShowNames = Value;
    FNames->setVisible(Value);
    FLab->setVisible(!Value);
    LayoutChildren();
    if (Value) RefreshBox();
}

// Ends in a refresh like the table setters below, so a caller has to set the index after the style
// and the tables.
void TSignBox::SetSgnStyle(TSignStyle Value)
{
    FGrid->ActSgnStyle = Value;
    RefreshBox();
}

void TSignBox::SetSignTable(const QString& Name)
{
    FGrid->ActSignTab = Name;
    RefreshBox();
}

void TSignBox::SetSymbTable(const QString& Name)
{
    FGrid->ActSymbTab = Name;
    RefreshBox();
}

void TSignBox::SetColrTable(const QString& Name)
{
    FGrid->ActColrTab = Name;
    RefreshBox();
}

// Neither the entry count nor the names depend on this flag, so a repaint is enough and the
// selection stays.
void TSignBox::SetSgnColor(bool Value)
{
    FGrid->ActSgnColor = Value;
    FGrid->viewport()->update();
}

QString TSignBox::LabCaption() const
{
    return FLab->text();
}

void TSignBox::SetLabCaption(const QString& Value)
{
    FLab->setText(Value);
}

int TSignBox::EntryCount() const
{
    const TSignStyle style = SgnStyle();
    if (style == sbsUniqueColor) return 0;
    return SignStyleEntryCount(style, FGrid->ActSignTab, FGrid->ActSymbTab, FGrid->ActColrTab);
}

// Returns the names in entry order, so that a position in the list is an entry index. User palette
// kinds add nothing in the loop; the active palette appends theirs afterwards.
QStringList TSignBox::EntryNames() const
{
    QStringList names;
    const int count = EntryCount();
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    const TSGN_SymReg* symbols = QuarvoSymReg();
    for (int i = 0; i < count; ++i) {
        switch (SgnStyle()) {
        case sbsBitMap: names << QuarvoBrushStylePalette()->GetBrushStyleName(i); break;
        case sbsLine: {
            const TYClass_PenStylePalette* pens = QuarvoPenStylePalette();
            names << pens->GetPenStyleName(i);
            break;
        }
        // Without a registry an empty name is added, which keeps the later positions aligned with
        // their entries.
        case sbsVector: names << (signs ? signs->GetSignName(FGrid->ActSignTab, i) : QString()); break;
        case sbsSymbol: names << (symbols ? symbols->GetSymbolName(FGrid->ActSymbTab, i) : QString()); break;
        case sbsColor:
            names << (signs ? signs->GetColorName(FGrid->ActColrTab, i)
                            : QuarvoColorPalette()->GetColorName(i));
            break;
        default: break;
        }
    }
    // This test depends on the order of the TSignStyle values: the user kinds start at sbsUsrFill,
    // and the two styles named here are excepted.
    if (SgnStyle() >= sbsUsrFill && SgnStyle() != sbsUniqueColor && SgnStyle() != sbsCharSet &&
        ActiveUserPalette())
        ActiveUserPalette()->GetPaletteEntryNames(SgnStyle(), names);
    return names;
}

// Signs and symbols are looked up in their registry, other styles in the unsorted names. A name
// that is not found gives 0, not -1.
int TSignBox::IndexOfName(const QString& Name) const
{
    int index = -1;
    if (SgnStyle() == sbsVector && QuarvoSgnReg())
        index = QuarvoSgnReg()->GetSignIndexByName(FGrid->ActSignTab, Name);
    else if (SgnStyle() == sbsSymbol && QuarvoSymReg())
        index = QuarvoSymReg()->GetSymbolIndexByName(FGrid->ActSymbTab, Name);
    else
        index = int(EntryNames().indexOf(Name));
    return qMax(0, index);
}

void TSignBox::RefreshBox()
{
    const int count = EntryCount();
    // The grid holds at least one row more than it shows: 7 entries in 3 columns need (7 - 1) / 3
    // + 1 = 3 rows, but with 4 visible rows it gets 5. Without columns there are no rows, which
    // also avoids a division by zero.
    const int rows = FColCnt > 0 ? qMax((count - 1) / FColCnt + 1, FRowCnt + 1) : 0;
    FGrid->SetGridSize(rows, FColCnt);
    ComputeCellSizes();
    if (FShowNames) {
        // Clearing and filling the list moves its current item; the blocker keeps those changes
        // from listeners. Since the list is sorted, its positions are not entry indexes and must
        // be translated by name.
        const QSignalBlocker block(FNames);
        FNames->clear();
        QStringList names = EntryNames();
        names.sort(Qt::CaseInsensitive);
        FNames->addItems(names);
    }
    FSgnIndex = 0;
    SyncSelection();
    FGrid->viewport()->update();
}

// Anything outside the entries selects entry 0: with 7 entries both 7 and -3 do. OnSgnChange is
// not sent, because SyncSelection holds FSyncing while it moves the cell.
void TSignBox::SetSgnIndex(int Value)
{
    if (Value == FSgnIndex) return;
    FSgnIndex = 0;
    if (Value >= 0 && Value < EntryCount()) FSgnIndex = Value;
    SyncSelection();
}

void TSignBox::SyncSelection()
{
    FSyncing = true;
    int column = 0;
    int row = 0;
    // Index 0 and an index without an entry both fall back to the first cell.
    if (FColCnt > 0 && FSgnIndex >= 1 && FSgnIndex < EntryCount()) {
        column = FSgnIndex % FColCnt;
        row = FSgnIndex / FColCnt;
    }
    const QModelIndex cell = FGrid->model()->index(row, column);
    if (cell.isValid()) {
        FGrid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
        // The chosen row goes to the top unless too few rows follow it: row 1 of 5 with 4 visible
        // rows gives min(1, 5 - 4) = 1.
        const int top = qMax(0, qMin(row, FGrid->model()->rowCount() - FRowCnt));
        FGrid->verticalScrollBar()->setValue(top);
    }
    FSyncing = false;
    SyncName();
}

// Finds the list item by the entry's name. Entries that share a name therefore all show the first
// such item.
void TSignBox::SyncName()
{
    if (!FShowNames || FNames->count() == 0) return;
    const QStringList names = EntryNames();
    const QString name = FSgnIndex < names.size() ? names.at(FSgnIndex) : QString();
    const int item = FNames->findText(name, Qt::MatchExactly);
    const QSignalBlocker block(FNames);
    FNames->setCurrentIndex(item >= 0 ? item : 0);
}

void TSignBox::GridClicked(const QModelIndex& Index)
{
    if (FSyncing || !Index.isValid() || FColCnt <= 0) return;
    const int entry = Index.column() + Index.row() * FColCnt;
    if (entry >= EntryCount()) {
        // A cell behind the last entry is refused: the selection goes back.
        SyncSelection();
        return;
    }
    // Choosing the selected entry again sends no signal.
    if (entry == FSgnIndex) return;
    FSgnIndex = entry;
    SyncName();
    emit OnSgnChange();
}

// Unlike a click in the grid, this sends OnSgnChange even when the index stays the same.
void TSignBox::NameChosen(int Item)
{
    if (Item < 0) return;
    FSgnIndex = IndexOfName(FNames->itemText(Item));
    SyncSelection();
    emit OnSgnChange();
}

// Label and list share the same place, as one of them is hidden. A box 200 high with a list of 24
// gives the border 200 - 24 - 10 = 166, starting at y = 33.
void TSignBox::LayoutChildren()
{
    const int top = FShowNames ? FNames->sizeHint().height() : FLab->sizeHint().height();
    const int width = qMax(0, this->width() - 3);
    FLab->setGeometry(1, 1, width, FLab->sizeHint().height());
    FNames->setGeometry(1, 1, width, FNames->sizeHint().height());
    const int borderHeight = qMax(0, height() - top - 10);
    FBorder->setGeometry(1, height() - borderHeight - 1, width, borderHeight);
    FGrid->setGeometry(0, 0, width, borderHeight);
}

void TSignBox::ComputeCellSizes()
{
    if (FColCnt <= 0 || FRowCnt <= 0) return;
    const int scrollWidth = FGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A border 237 wide with a 16 pixel scroll bar and 3 columns gives (237 - 16 - 4) / 3 - 1 =
    // 71. The lower limit of 1 covers a box that is still too small.
    const int columnWidth = qMax(1, (FBorder->width() - scrollWidth - 4) / FColCnt - 1);
    const int rowHeight = qMax(1, (FBorder->height() - FRowCnt - 4) / FRowCnt);
    for (int c = 0; c < FColCnt; ++c)
        FGrid->setColumnWidth(c, columnWidth);
    // Runs over the model's rows, not FRowCnt, so that rows reached by scrolling have the same
    // height.
    for (int r = 0; r < FGrid->model()->rowCount(); ++r)
        FGrid->setRowHeight(r, rowHeight);
}

void TSignBox::resizeEvent(QResizeEvent* Event)
{
    QFrame::resizeEvent(Event);
    // The layout must come first, because the cell sizes are computed from the border's new size.
    LayoutChildren();
    ComputeCellSizes();
}
