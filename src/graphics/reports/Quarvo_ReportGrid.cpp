/*
 * Builds and cleans a report table held as columns of cells, where a row is the set of cells with
 * the same index in each column. Rows are not objects of their own, so the cleaning marks rows in
 * a list and then removes them from all columns together, which keeps the columns aligned. The
 * steps share the cell texts and cell types and read the column options by column index; hiding or
 * flagging a column changes an option and leaves its cells in place. Cell types carry the joins
 * between cells, so the steps that clear repeated texts and those that copy lines both work
 * through them.
 */
#include "graphics/reports/Quarvo_ReportGrid.h"

#include "graphics/document/elements/TYClass_YLLink.h"
#include "graphics/reports/TYClass_YReport.h"

#include <algorithm>

// Relies on the types running without a gap from 0 to rpct_Picture: 8 is kept, 9 becomes
// rpct_Simple. A type added after rpct_Picture would be read as rpct_Simple until the limit here
// moves.
TYReportCellType ReportCellTypeFromByte(quint8 Value)
{
    return Value <= rpct_Picture ? TYReportCellType(Value) : rpct_Simple;
}

// Drops the horizontal line and keeps the vertical one as it was. Other types pass unchanged, so
// joining a cell twice does no harm.
TYReportCellType JoinedCellType(TYReportCellType Type)
{
    if (Type == rpct_Simple) return rpct_SimpleLeft;
    if (Type == rpct_SimpleBottom) return rpct_Line;
    return Type;
}

// Undoes JoinedCellType for its two results. It cannot tell a cell that was joined later from one
// created as rpct_SimpleLeft; both become rpct_Simple.
TYReportCellType ClosedCellType(TYReportCellType Type)
{
    if (Type == rpct_SimpleLeft) return rpct_Simple;
    if (Type == rpct_Line) return rpct_SimpleBottom;
    return Type;
}

// ---- Cells ---------------------------------------------------------------------------------------

TQuarvoReportCellDesign::TQuarvoReportCellDesign()
    : FDesign(TY_Quarvo::CreateRoot<TYClass_GraphicCellDesign>())
{
}

// Fills a new object with the other's values instead of sharing it, so a change to one cell's
// design leaves the copied cell alone.
TQuarvoReportCellDesign::TQuarvoReportCellDesign(const TQuarvoReportCellDesign& Other)
    : FDesign(TY_Quarvo::CreateRoot<TYClass_GraphicCellDesign>())
{
    FDesign->AssignClass(Other.FDesign.get());
}

TQuarvoReportCellDesign::~TQuarvoReportCellDesign() = default;

TQuarvoReportCellLinkParams::TQuarvoReportCellLinkParams()
    : FParams(TY_Quarvo::CreateRoot<TYClass_YLLinkParams>())
{
}

TQuarvoReportCellLinkParams::TQuarvoReportCellLinkParams(const TQuarvoReportCellLinkParams& Other)
    : FParams(TY_Quarvo::CreateRoot<TYClass_YLLinkParams>())
{
    FParams->AssignClass(Other.FParams.get());
}

TQuarvoReportCellLinkParams::~TQuarvoReportCellLinkParams() = default;

// The owned pointers rule out a default copy, so the fields are listed by hand. A field added to
// the cell must be added here too, or copies silently get its default value; the assignment goes
// through this constructor as well.
TQuarvoReportGridCell::TQuarvoReportGridCell(const TQuarvoReportGridCell& Other)
    : CellType(Other.CellType), CellText(Other.CellText), CellDocumentName(Other.CellDocumentName),
      CellDesign(Other.CellDesign ? std::make_unique<TQuarvoReportCellDesign>(*Other.CellDesign) : nullptr),
      GLLinkParams(Other.GLLinkParams ? std::make_unique<TQuarvoReportCellLinkParams>(*Other.GLLinkParams)
                                      : nullptr),
      HasTrueLink(Other.HasTrueLink), TrueLinkColor(Other.TrueLinkColor), LaborCellFlag(Other.LaborCellFlag),
      RepeatDynCaption(Other.RepeatDynCaption)
{
}

TQuarvoReportGridCell& TQuarvoReportGridCell::operator=(const TQuarvoReportGridCell& Other)
{
    if (this != &Other) {
        // The copy is finished before this cell changes, so an exception while copying leaves the
        // cell as it was.
        TQuarvoReportGridCell copy(Other);
        *this = std::move(copy);
    }
    return *this;
}

// The design sits on the heap and moves with its cell, so this reference outlives a growth of the
// column's vector, whereas a reference to the cell itself does not.
TQuarvoReportCellDesign& TQuarvoReportGridCell::CellDesignNeeded()
{
    if (!CellDesign) CellDesign = std::make_unique<TQuarvoReportCellDesign>();
    return *CellDesign;
}

TYClass_YLLinkParams& TQuarvoReportGridCell::GLLinkParamsNeeded()
{
    if (!GLLinkParams) GLLinkParams = std::make_unique<TQuarvoReportCellLinkParams>();
    return GLLinkParams->Params();
}

// The name is the whole text, the kind only its start: "INVOICE7" gives kind "INVOIC" and name
// "INVOICE7". "Database" gives kind "DBDEF" and keeps "Database" as the name. A text shorter than
// six characters is its own kind.
void TQuarvoReportGridCell::GetDocumentLink(QString& AKind, QString& AName) const
{
    AName = CellText;
    AKind = CellText.compare(QLatin1String("DATABASE"), Qt::CaseInsensitive) == 0 ? QStringLiteral("DBDEF")
                                                                                  : CellText.left(6);
}

// The pointer goes stale once a cell is added to or erased from this column, because the cells lie
// directly in the vector.
TQuarvoReportGridCell* TQuarvoReportCells::At(int Index)
{
    return Index >= 0 && Index < Count() ? &FCells[size_t(Index)] : nullptr;
}

const TQuarvoReportGridCell* TQuarvoReportCells::At(int Index) const
{
    return Index >= 0 && Index < Count() ? &FCells[size_t(Index)] : nullptr;
}

TQuarvoReportGridCell& TQuarvoReportCells::AddCell()
{
    return FCells.emplace_back();
}

TQuarvoReportGridCell& TQuarvoReportCells::AddCell(TYReportCellType AType, const QString& AText)
{
    return FCells.emplace_back(AType, AText);
}

// The cell gets a design even when both alignments are 0. Use the returned reference before adding
// the next cell, which may move this one.
TQuarvoReportGridCell& TQuarvoReportCells::AddDesignCell(quint16 AWidth, const QString& AText,
                                                         quint8 AHorAlign, quint8 AVerAlign)
{
    TQuarvoReportGridCell& cell = FCells.emplace_back(rpct_Simple, AText);
    TYClass_GraphicCellDesign& design = cell.CellDesignNeeded().Design();
    design.SetCellWide(AWidth);
    design.Font()->SetSpecialHorAlign(AHorAlign);
    design.Font()->SetSpecialVerAlign(AVerAlign);
    return cell;
}

// ---- Line sources --------------------------------------------------------------------------------

bool ReportLineChainPasses(const TQuarvoReportColumnOptionList& AColumns, int AColumn)
{
    if (AColumn < 0 || AColumn >= int(AColumns.size())) return true;
    if (!AColumns[size_t(AColumn)].UseLineFromOtherColumn) return true;
    // The starting column is marked at once, so a column naming itself fails. With 0 taking from
    // 1, 1 from 2 and 2 from 1, the walk from 0 marks 0, 1, 2, meets 1 again and fails, although 0
    // is not on the circle.
    std::vector<char> visited(AColumns.size(), 0);
    visited[size_t(AColumn)] = 1;
    int source = AColumns[size_t(AColumn)].LineFromOtherColumn;
    // Each round marks a column not seen before, so the loop ends after at most as many rounds as
    // there are columns.
    while (true) {
        if (source < 0 || source >= int(AColumns.size())) return true;
        if (visited[size_t(source)]) return false;
        visited[size_t(source)] = 1;
        const TQuarvoReportColumnOptions& next = AColumns[size_t(source)];
        if (!next.UseLineFromOtherColumn) return true;
        source = next.LineFromOtherColumn;
    }
}

// One circular chain makes the answer false for the whole list, and TakeLinesFromOtherColumns then
// copies no lines at all, not even for columns whose own chain is sound.
bool DoReportLineFromOtherColumn(const TQuarvoReportColumnOptionList& AColumns)
{
    bool any = false;
    for (int i = 0; i < int(AColumns.size()); ++i) {
        if (!AColumns[size_t(i)].UseLineFromOtherColumn) continue;
        any = true;
        if (!ReportLineChainPasses(AColumns, i)) return false;
    }
    return any;
}

bool CanUseLineFromOtherColumn(TQuarvoReportColumnOptionList& AColumns, int AColumn, int ANewValue,
                               int& AHint, int& AImageIndex)
{
    AHint = 0;
    AImageIndex = 0;
    if (AColumn < 0 || AColumn >= int(AColumns.size())) {
        AHint = 1339;
        AImageIndex = 420;
        return false;
    }
    TQuarvoReportColumnOptions& column = AColumns[size_t(AColumn)];
    const int old = column.LineFromOtherColumn;
    // The new source is written into the list for the trial, since the chain check reads it from
    // there; the old one must be put back on each way out below. If column 0 takes from 1, trying
    // 0 as the source of 1 walks 1, 0, 1 and gives 10489.
    column.LineFromOtherColumn = ANewValue;
    bool ok = true;
    if (ANewValue == AColumn) {
        AHint = 10488;
        ok = false;
    } else if (ANewValue < 0 || ANewValue >= int(AColumns.size())) {
        AHint = 1339;
        ok = false;
    } else {
        // The check is of the choice itself, whether or not the column
        // takes lines yet.
        const bool use = column.UseLineFromOtherColumn;
        column.UseLineFromOtherColumn = true;
        ok = ReportLineChainPasses(AColumns, AColumn);
        column.UseLineFromOtherColumn = use;
        if (!ok) AHint = 10489;
    }
    column.LineFromOtherColumn = old;
    if (!ok) AImageIndex = 420;
    return ok;
}

// ---- The grid ------------------------------------------------------------------------------------

namespace {

// AColumn must not be negative, as only the upper end is tested; the callers start at 0 or at a
// first column they have checked.
bool ColumnVisible(const TQuarvoReportColumnOptionList& AColumns, int AColumn)
{
    // A grid column without a report column counts as visible.
    return AColumn >= int(AColumns.size()) || AColumns[size_t(AColumn)].Visible;
}

}  // namespace

// Speaks for the first column alone. Code that indexes other columns by this count needs
// IsSimpleGrid or a check of its own.
int TQuarvoReportGrid::LineCount() const
{
    return FColumns.empty() ? 0 : FColumns.front().Count();
}

// May move the existing columns, so references and pointers to them from earlier calls are no
// longer valid. In a grid that has lines, the new column has none until it is filled.
TQuarvoReportCells& TQuarvoReportGrid::AddColumn()
{
    return FColumns.emplace_back();
}

TQuarvoReportCells* TQuarvoReportGrid::Column(int Index)
{
    return Index >= 0 && Index < ColumnCount() ? &FColumns[size_t(Index)] : nullptr;
}

const TQuarvoReportCells* TQuarvoReportGrid::Column(int Index) const
{
    return Index >= 0 && Index < ColumnCount() ? &FColumns[size_t(Index)] : nullptr;
}

TQuarvoReportGridCell* TQuarvoReportGrid::GetCell(int AColumn, int ARow)
{
    TQuarvoReportCells* column = Column(AColumn);
    return column ? column->At(ARow) : nullptr;
}

const TQuarvoReportGridCell* TQuarvoReportGrid::GetCell(int AColumn, int ARow) const
{
    const TQuarvoReportCells* column = Column(AColumn);
    return column ? column->At(ARow) : nullptr;
}

// An empty result can mean an empty cell or no cell; use GetCell to tell them apart.
QString TQuarvoReportGrid::GetCellText(int AColumn, int ARow) const
{
    const TQuarvoReportGridCell* cell = GetCell(AColumn, ARow);
    return cell ? cell->CellText : QString();
}

bool TQuarvoReportGrid::IsSimpleGrid() const
{
    const int lines = LineCount();
    return std::all_of(FColumns.begin(), FColumns.end(),
                       [lines](const TQuarvoReportCells& column) { return column.Count() == lines; });
}

// Each column grows at its own end, so the added rows line up only if this grid's columns are
// equally long.
void TQuarvoReportGrid::AddReport(const TQuarvoReportGrid& Other)
{
    if (Other.ColumnCount() != ColumnCount()) return;
    // A vector may not insert a range of its own elements, as growing would move them while they
    // are read.
    if (&Other == this) {
        // A grid added to itself doubles: copy it first.
        const TQuarvoReportGrid copy(Other);
        AddReport(copy);
        return;
    }
    for (size_t i = 0; i < FColumns.size(); ++i) {
        auto& own = FColumns[i].Items();
        const auto& other = Other.FColumns[i].Items();
        own.insert(own.end(), other.begin(), other.end());
    }
}

void TQuarvoReportGrid::AddNewPage()
{
    for (size_t i = 0; i < FColumns.size(); ++i)
        FColumns[i].AddCell(i == 0 ? rpct_NewPage : rpct_Null, QString());
}

void TQuarvoReportGrid::DeleteLine(int ALine)
{
    for (TQuarvoReportCells& column : FColumns) {
        auto& cells = column.Items();
        if (ALine >= 0 && ALine < int(cells.size())) cells.erase(cells.begin() + ALine);
    }
}

// ADelete is indexed by row; rows past its end are kept. With marks 0, 1, 0 over A, B, C, A stays,
// C moves to row 1 and the column shrinks to two cells.
void TQuarvoReportGrid::CompactLines(const std::vector<char>& ADelete)
{
    for (TQuarvoReportCells& column : FColumns) {
        auto& cells = column.Items();
        size_t kept = 0;
        for (size_t row = 0; row < cells.size(); ++row) {
            if (row < ADelete.size() && ADelete[row]) continue;
            if (kept != row) cells[kept] = std::move(cells[row]);
            ++kept;
        }
        cells.resize(kept);
    }
}

void TQuarvoReportGrid::DeleteEmptyLines(const TQuarvoReportColumnOptionList& AColumns,
                                         int AFirstColumnToCheck)
{
    const int lines = LineCount();
    // The loops below index the cells without a check, which is allowed only because all columns
    // are known here to be equally long. An uneven grid is left untouched.
    if (FColumns.empty() || lines == 0 || AFirstColumnToCheck < 0 || AFirstColumnToCheck >= ColumnCount() ||
        !IsSimpleGrid())
        return;
    std::vector<char> remove(size_t(lines), 0);
    bool any = false;
    for (int row = 0; row < lines; ++row) {
        const TYReportCellType first = FColumns.front().Items()[size_t(row)].CellType;
        // Tested on the first column separately, since the check below may start further right and
        // would miss the command.
        if (first == rpct_SimpleBottomWide || first == rpct_NewPage) continue;
        bool empty = true;
        // Hidden columns count as empty and so do texts of blanks. With a first column to check of
        // 1, a line "Total", "", "" goes although its first cell has text.
        for (int col = AFirstColumnToCheck; col < ColumnCount() && empty; ++col) {
            const TQuarvoReportGridCell& cell = FColumns[size_t(col)].Items()[size_t(row)];
            if (cell.CellType == rpct_NewPage)
                empty = false;
            else if (ColumnVisible(AColumns, col) && !cell.CellText.trimmed().isEmpty())
                empty = false;
        }
        if (empty) remove[size_t(row)] = any = true;
    }
    if (any) CompactLines(remove);
}

// Only neighbouring repeats go: A, A, B, A becomes A, B, A. Texts are compared exactly, including
// case and blanks, and lines that differ in hidden columns alone count as repeats.
void TQuarvoReportGrid::RemoveDuplicateLines(const TQuarvoReportColumnOptionList& AColumns)
{
    const int lines = LineCount();
    if (FColumns.empty() || lines < 2) return;
    std::vector<int> visible;
    for (int col = 0; col < ColumnCount(); ++col)
        if (ColumnVisible(AColumns, col)) visible.push_back(col);
    // Compared cell by cell, so that texts that only join to the same key
    // ("ab"+"c", "a"+"bc") stay two lines. A missing cell reads as empty.
    // A page break or wide line is a command, never a duplicate; the line
    // after one is compared with the lines after it only.
    const TQuarvoReportCells& first = FColumns.front();
    auto isCommand = [&](int ARow) {
        const TQuarvoReportGridCell* cell = first.At(ARow);
        return cell && (cell->CellType == rpct_NewPage || cell->CellType == rpct_SimpleBottomWide);
    };
    std::vector<char> remove(size_t(lines), 0);
    int base = 0;
    bool any = false;
    for (int row = 1; row < lines; ++row) {
        // The second test restarts the comparison after a command, so a line repeated on both
        // sides of a page break stays on both.
        if (isCommand(row) || isCommand(base)) {
            base = row;
            continue;
        }
        const bool same = std::all_of(visible.begin(), visible.end(), [&](int col) {
            const TQuarvoReportCells& column = FColumns[size_t(col)];
            const TQuarvoReportGridCell* a = column.At(base);
            const TQuarvoReportGridCell* b = column.At(row);
            return (a ? a->CellText : QString()) == (b ? b->CellText : QString());
        });
        if (same)
            remove[size_t(row)] = any = true;
        else
            base = row;
    }
    if (any) CompactLines(remove);
}

// Works on each column by itself, hidden or not. A, A, A, B becomes A, empty, empty, B; with
// RemoveDuplicateHorLines the first two cells lose their bottom line and the third keeps it, which
// closes the block.
void TQuarvoReportGrid::RemoveDuplicateEntries(const TQuarvoReportColumnOptionList& AColumns)
{
    const int lines = LineCount();
    if (lines <= 1) return;
    for (int col = 0; col < int(AColumns.size()) && col < ColumnCount(); ++col) {
        const TQuarvoReportColumnOptions& options = AColumns[size_t(col)];
        if (!options.RemoveDuplicateEntrys) continue;
        auto& cells = FColumns[size_t(col)].Items();
        const int last = std::min(lines, int(cells.size()));
        if (last <= 1) continue;
        // The base is the last text that stayed, never a cleared cell.
        QString base = cells[0].CellText;
        for (int row = 1; row < last; ++row) {
            TQuarvoReportGridCell& cell = cells[size_t(row)];
            if (cell.CellText == base) {
                cell.CellText.clear();
                if (options.RemoveDuplicateHorLines) {
                    TQuarvoReportGridCell& above = cells[size_t(row - 1)];
                    above.CellType = JoinedCellType(above.CellType);
                }
            } else {
                // An empty cell also becomes the base, so A, empty, A keeps both texts. The empty
                // cells of AddNewPage therefore make the entry appear again after a page break.
                base = cell.CellText;
            }
        }
    }
}

void TQuarvoReportGrid::TakeLinesFromOtherColumns(const TQuarvoReportColumnOptionList& AColumns)
{
    if (!DoReportLineFromOtherColumn(AColumns)) return;
    const int count = int(AColumns.size());
    auto takesFrom = [&](int i) {
        return AColumns[size_t(i)].UseLineFromOtherColumn ? AColumns[size_t(i)].LineFromOtherColumn : -1;
    };
    // A column whose lines another takes comes before that column.
    std::vector<int> order;
    auto listed = [&](int i) { return std::find(order.begin(), order.end(), i) != order.end(); };
    // If 0 takes from 1 and 1 from 2, the list grows from 0 to 1, 0 and then to 2, 1, 0. Column 1
    // thus has the lines of 2 before 0 copies from it.
    for (int i = 0; i < count; ++i) {
        bool isSource = false;
        for (int j = 0; j < count && !isSource; ++j)
            isSource = takesFrom(j) == i;
        if (!listed(i) && !isSource) order.push_back(i);
        const int s = takesFrom(i);
        if (s >= 0 && s < count && !listed(s)) {
            auto at = std::find(order.begin(), order.end(), i);
            order.insert(at == order.end() ? order.begin() : at, s);
        }
    }
    for (int col : order) {
        const TQuarvoReportColumnOptions& options = AColumns[size_t(col)];
        if (!options.UseLineFromOtherColumn) continue;
        TQuarvoReportCells* own = Column(col);
        if (!own) continue;
        const TQuarvoReportCells* source = Column(options.LineFromOtherColumn);
        if (source) {
            for (int row = 0; row < own->Count(); ++row) {
                const TQuarvoReportGridCell* from = source->At(row);
                if (!from) continue;
                // Only joins are carried over. Where the source cell is not joined, the column
                // keeps its own type, including a join it already had.
                if (from->CellType == rpct_SimpleLeft || from->CellType == rpct_Line)
                    own->At(row)->CellType = from->CellType;
            }
        }
        // Runs even if the source column is not in the grid; it needs just this column's own cell
        // types.
        if (!options.RemoveBetweenLines) continue;
        for (int row = 1; row < own->Count(); ++row) {
            TQuarvoReportGridCell* cell = own->At(row);
            if (cell->CellText.isEmpty()) continue;
            QString textAbove;
            const TQuarvoReportGridCell* up = own->At(row - 1);
            if (up->CellType == rpct_SimpleLeft || up->CellType == rpct_Line) {
                int k = row - 1;
                // Walks up over joined cells without text and stops at a text, at a cell that is
                // not joined, or above row 0, where At gives null. Cells cleared earlier in this
                // loop are passed over in this way, so a third "A" in a block is still compared
                // with the first.
                while (up && (up->CellType == rpct_SimpleLeft || up->CellType == rpct_Line) &&
                       up->CellText.isEmpty())
                    up = own->At(--k);
                if (up) textAbove = up->CellText;
            }
            // Without a join above, textAbove is empty and cannot equal this text, so a repeat
            // outside a block stays.
            if (cell->CellText == textAbove) cell->CellText.clear();
        }
    }
}

void TQuarvoReportGrid::CheckRemoveLines(const TQuarvoReportColumnOptionList& AColumns,
                                         bool ARemoveDuplicateLines, int AFirstColumnToCheck,
                                         bool ARemoveEmptyLines)
{
    // The order of the steps is part of the result: duplicate entries are
    // cleared only after duplicate lines went, and the lines cleared empty
    // by them go afterwards.
    if (ARemoveEmptyLines) DeleteEmptyLines(AColumns, AFirstColumnToCheck);
    // Empty lines went before this, so A, empty, A has become two neighbours and is reduced to
    // one. Without ARemoveEmptyLines the empty line keeps them apart.
    if (ARemoveDuplicateLines) RemoveDuplicateLines(AColumns);
    RemoveDuplicateEntries(AColumns);
    // Does not depend on ARemoveEmptyLines: lines empty in all visible columns go in either case.
    DeleteEmptyLines(AColumns, 0);
    // Clearing entries can empty the checked columns while an earlier one still has text. With a
    // first column of 1, the lines "1", "A" and "2", "A" become "1", "A" and "2", empty, and the
    // second goes here.
    if (ARemoveEmptyLines) DeleteEmptyLines(AColumns, AFirstColumnToCheck);
    // Comes last because lines are copied between cells of the same row, and the rows are final
    // only now.
    TakeLinesFromOtherColumns(AColumns);
}

// Sets flags only and removes no cells. A hidden column is flagged empty whatever it holds; a
// visible one without RemoveEmptyColumn is flagged not empty.
void TQuarvoReportGrid::CheckRemoveColumns(TQuarvoReportColumnOptionList& AColumns) const
{
    for (int col = 0; col < int(AColumns.size()); ++col) {
        TQuarvoReportColumnOptions& options = AColumns[size_t(col)];
        options.IsEmptyColumn = !options.Visible;
        if (!options.Visible || !options.RemoveEmptyColumn) continue;
        // Stays true for a column that has no cells or is not in the grid.
        options.IsEmptyColumn = true;
        const TQuarvoReportCells* column = Column(col);
        if (!column) continue;
        for (const TQuarvoReportGridCell& cell : column->Items()) {
            const QString text = cell.CellText.trimmed();
            // With "0" as the column's string, the texts "0", " 0 " and blanks leave it empty,
            // while "0,00" keeps it. The cell text is trimmed, the string is not.
            if (!text.isEmpty() && text.compare(options.RemoveEmptyColumnString, Qt::CaseInsensitive) != 0) {
                options.IsEmptyColumn = false;
                break;
            }
        }
    }
}
