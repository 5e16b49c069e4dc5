// The report grid: its cells, the joining of grids and the cleaning, as
// tables of small grids written line by line.
#include "graphics/reports/Quarvo_ReportGrid.h"

#include "graphics/reports/ReportGridReference_test.h"
#include "graphics/reports/TYClass_YReport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

using Lines = std::vector<QStringList>;

// A grid of as many columns as the first line has cells; a line with fewer
// cells leaves the later columns shorter. "#P" is a page break cell, "#W" a
// wide cell, "#N" a placeholder (all with empty text).
TQuarvoReportGrid GridOf(const Lines& ALines)
{
    // AddCell appends to one column, so a cell's line number is only its place in that column. A
    // line with fewer cells therefore has to come last: put in the middle, the cells of later
    // lines would move up in the columns it lacks.
    TQuarvoReportGrid grid;
    // The first line alone sets the width; extra cells of later lines are ignored. Without lines
    // front() must not be called, and the grid gets no columns.
    const int columns = ALines.empty() ? 0 : int(ALines.front().size());
    for (int c = 0; c < columns; ++c)
        grid.AddColumn();
    for (const QStringList& line : ALines)
        for (int c = 0; c < int(line.size()) && c < columns; ++c) {
            const QString& text = line[c];
            if (text == "#P")
                grid.Column(c)->AddCell(rpct_NewPage, QString());
            else if (text == "#W")
                grid.Column(c)->AddCell(rpct_SimpleBottomWide, QString());
            else if (text == "#N")
                grid.Column(c)->AddCell(rpct_Null, QString());
            else
                grid.Column(c)->AddCell(rpct_Simple, text);
        }
    return grid;
}

// The grid line by line in the same notation.
Lines LinesOf(const TQuarvoReportGrid& AGrid)
{
    Lines lines;
    // The longest column decides the number of lines, so the tail of a grid with unequal columns
    // is shown as well.
    int longest = 0;
    for (int c = 0; c < AGrid.ColumnCount(); ++c)
        longest = std::max(longest, AGrid.Column(c)->Count());
    for (int r = 0; r < longest; ++r) {
        QStringList line;
        for (int c = 0; c < AGrid.ColumnCount(); ++c) {
            const TQuarvoReportGridCell* cell = AGrid.GetCell(c, r);
            // A column that has already ended adds nothing, not even an empty text. Columns of
            // three and two cells thus give a last line of one text, as {"x"} went in.
            if (!cell) continue;
            // Only the three marked types are told apart. A joined cell comes back as its plain
            // text, which is why the tests also need TypesOf.
            if (cell->CellType == rpct_NewPage)
                line << "#P";
            else if (cell->CellType == rpct_SimpleBottomWide)
                line << "#W";
            else if (cell->CellType == rpct_Null)
                line << "#N";
            else
                line << cell->CellText;
        }
        lines.push_back(line);
    }
    return lines;
}

// The cell types of one column: S simple, L simple-left, B simple-bottom,
// J line (joined bottom), other types as their number.
QString TypesOf(const TQuarvoReportGrid& AGrid, int AColumn)
{
    // One mark per cell from the top down: "LLSSS" means that the first two of five cells are
    // joined to the cell below them and the third closes the group.
    QString types;
    for (const TQuarvoReportGridCell& cell : AGrid.Column(AColumn)->Items()) {
        switch (cell.CellType) {
        case rpct_Simple: types += 'S'; break;
        case rpct_SimpleLeft: types += 'L'; break;
        case rpct_SimpleBottom: types += 'B'; break;
        case rpct_Line: types += 'J'; break;
        default: types += QString::number(int(cell.CellType));
        }
    }
    return types;
}

// With the default options a column keeps its repeated entries, while its texts still count when
// lines are compared or tested for being empty.
TQuarvoReportColumnOptions Plain()
{
    return {};
}
// A hidden column stays in the grid and loses its cells with the removed lines, but its texts
// neither make two lines differ nor keep a line from being empty.
TQuarvoReportColumnOptions Hidden()
{
    TQuarvoReportColumnOptions o;
    o.Visible = false;
    return o;
}
// Repeated texts are cleared with either value; AHorLines also changes the cell types, so that the
// lines between the repeats disappear.
TQuarvoReportColumnOptions DuplicateEntries(bool AHorLines)
{
    TQuarvoReportColumnOptions o;
    o.RemoveDuplicateEntrys = true;
    o.RemoveDuplicateHorLines = AHorLines;
    return o;
}
// ASource counts columns from zero and is not checked here, so a test can build rings or name a
// column that does not exist. ABetween also clears texts that repeat inside a joined group.
TQuarvoReportColumnOptions LinesFrom(int ASource, bool ABetween)
{
    TQuarvoReportColumnOptions o;
    o.UseLineFromOtherColumn = true;
    o.LineFromOtherColumn = ASource;
    o.RemoveBetweenLines = ABetween;
    return o;
}

// Duplicate entries with their lines joined, the lines taken from ASource.
TQuarvoReportColumnOptions JoinedAndFrom(int ASource)
{
    TQuarvoReportColumnOptions o = DuplicateEntries(true);
    o.UseLineFromOtherColumn = true;
    o.LineFromOtherColumn = ASource;
    return o;
}

// One cleaning with its input, the arguments of CheckRemoveLines in call order and the lines it
// must leave. The cases are filled by position, so a new field belongs at the end with a default
// value, or the existing rows would shift.
struct CleaningCase {
    const char* Name;
    Lines Input;
    TQuarvoReportColumnOptionList Columns;
    bool RemoveDuplicateLines;
    // Counted from zero; columns before it do not save a line when RemoveEmptyLines is set. With
    // 1, {"key", ""} goes although its first cell has text.
    int FirstColumnToCheck;
    bool RemoveEmptyLines;
    Lines Expected;
    // The cell types of column TypesColumn afterwards; empty: not checked.
    int TypesColumn = 0;
    QString Types = QString();
};

// Entries are cleared before the last search for empty lines. With {"A", "x"} twice and then {"A",
// "y"}, the second line loses both texts and goes even though RemoveEmptyLines is false, while the
// third keeps its y beside a blank cell.
TEST(ReportGridCleaning, CheckRemoveLinesGivesEachCaseItsLines)
{
    // A repeat is measured against the last text that stayed, not against the blanked cell above:
    // in A, A, A, B, A the second and third go, B becomes the new base and the last A stays. With
    // lines from another column, the joined group of A over three lines limits the clearing, so
    // the second p goes, but the q of the B line stays although a q stands above it. In a ring of
    // sources no lines are joined, yet repeated entries are still cleared.
    const std::vector<CleaningCase> cases = {
        {"duplicate entries compare with the last text that stayed",
         {{"A", "1"}, {"A", "2"}, {"A", "3"}, {"B", "4"}, {"A", "5"}},
         {DuplicateEntries(false), Plain()},
         false,
         0,
         false,
         {{"A", "1"}, {"", "2"}, {"", "3"}, {"B", "4"}, {"A", "5"}},
         0,
         "SSSSS"},
        {"duplicate entries with their horizontal lines join the cells above",
         {{"A", "1"}, {"A", "2"}, {"A", "3"}, {"B", "4"}, {"A", "5"}},
         {DuplicateEntries(true), Plain()},
         false,
         0,
         false,
         {{"A", "1"}, {"", "2"}, {"", "3"}, {"B", "4"}, {"A", "5"}},
         0,
         "LLSSS"},
        {"a single column loses the lines its repeats leave empty",
         {{"A"}, {"A"}, {"B"}},
         {DuplicateEntries(false)},
         false,
         0,
         false,
         {{"A"}, {"B"}}},
        {"duplicate lines go only where they follow each other",
         {{"X", "1"}, {"Y", "1"}, {"X", "1"}, {"X", "1"}},
         {Plain(), Plain()},
         true,
         0,
         false,
         {{"X", "1"}, {"Y", "1"}, {"X", "1"}}},
        {"lines whose texts only join to the same key both stay",
         {{"ab", "c"}, {"a", "bc"}},
         {Plain(), Plain()},
         true,
         0,
         false,
         {{"ab", "c"}, {"a", "bc"}}},
        {"a hidden column does not make lines differ",
         {{"a", "1"}, {"a", "2"}},
         {Plain(), Hidden()},
         true,
         0,
         false,
         {{"a", "1"}}},
        {"a line with text only in hidden columns is empty",
         {{"a", "1"}, {" ", "2"}, {"b", ""}},
         {Plain(), Hidden()},
         false,
         0,
         false,
         {{"a", "1"}, {"b", ""}}},
        {"page breaks and wide cells first are never empty",
         {{"#P", "#N"}, {"#W", ""}, {"", ""}, {"x", "#P"}},
         {Plain(), Plain()},
         true,
         0,
         true,
         {{"#P", "#N"}, {"#W", ""}, {"x", "#P"}}},
        {"command lines are no duplicates of each other or of the lines around them",
         {{"#P", "#N"}, {"#P", "#N"}, {"", ""}, {"#W", ""}, {"#W", ""}},
         {Plain(), Plain()},
         true,
         0,
         false,
         {{"#P", "#N"}, {"#P", "#N"}, {"#W", ""}, {"#W", ""}}},
        {"empty lines from the first column to check on",
         {{"key", ""}, {"key", "v"}, {"", ""}},
         {Plain(), Plain()},
         false,
         1,
         true,
         {{"key", "v"}}},
        {"without removing empty lines only the wholly empty ones go",
         {{"key", ""}, {"key", "v"}, {"", ""}},
         {Plain(), Plain()},
         false,
         1,
         false,
         {{"key", ""}, {"key", "v"}}},
        {"a line emptied by duplicate entries goes",
         {{"A", "x"}, {"A", "x"}, {"A", "y"}},
         {DuplicateEntries(false), DuplicateEntries(false)},
         false,
         0,
         false,
         {{"A", "x"}, {"", "y"}}},
        {"a column takes the joins of its source and clears repeats inside them",
         {{"A", "p"}, {"A", "p"}, {"A", "q"}, {"B", "q"}},
         {DuplicateEntries(true), LinesFrom(0, true)},
         false,
         0,
         false,
         {{"A", "p"}, {"", ""}, {"", "q"}, {"B", "q"}},
         1,
         "LLSS"},
        {"circular line sources compute as if there were none",
         {{"A", "p"}, {"A", "p"}},
         {JoinedAndFrom(1), LinesFrom(0, true)},
         false,
         0,
         false,
         {{"A", "p"}, {"", "p"}},
         1,
         "SS"},
    };
    for (const CleaningCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cleaning changes the grid in place, so each case builds its own.
        TQuarvoReportGrid grid = GridOf(c.Input);
        grid.CheckRemoveLines(c.Columns, c.RemoveDuplicateLines, c.FirstColumnToCheck, c.RemoveEmptyLines);
        EXPECT_EQ(LinesOf(grid), c.Expected);
        // An empty Types means that nothing is compared, so a case cannot demand a column without
        // cells this way.
        if (!c.Types.isEmpty()) EXPECT_EQ(TypesOf(grid, c.TypesColumn), c.Types);
    }
}

using ReportGridReference::ReferenceClean;
using ReportGridReference::Rows;

// Two independent ways must agree: the grid cleans itself and ReferenceClean erases line by line.
// From column 0 the reference leaves 13 of the 20 lines: two blank ones and five repeats go. From
// column 1 it leaves 10, because the lines at 1.5, 4.0 and 6.5 hold nothing but their depth.
TEST(ReportGridCleaning, TheCleaningEqualsAPlainLineByLineCleaning)
{
    // Twenty lines of a sample list: depth, sample, type, a remark; empty
    // remarks and samples, repeated lines and repeated types.
    const Rows rows = {
        {"1.0", "P1", "GP", ""},    {"1.0", "P1", "GP", ""},    {"1.5", "", "", ""},
        {"2.0", "P2", "GP", "wet"}, {"2.0", "P2", "GP", "wet"}, {"2.5", "P3", "SP", ""},
        {"", "", "", ""},           {"3.0", "P4", "SP", " "},   {"3.5", "P5", "SP", "x"},
        {"3.5", "P5", "SP", "x"},   {"4.0", "", " ", ""},       {"4.5", "P6", "GP", ""},
        {"5.0", "P7", "GP", ""},    {"5.0", "P7", "GP", ""},    {"5.5", "P8", "UL", "dry"},
        {"", "", "", ""},           {"6.0", "P9", "UL", ""},    {"6.5", "", "", ""},
        {"7.0", "P10", "UL", ""},   {"7.0", "P10", "UL", ""},
    };
    ASSERT_EQ(rows.size(), 20u);
    for (const size_t first : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(first);
        Lines input;
        for (const auto& row : rows)
            input.push_back(QStringList(row.begin(), row.end()));
        TQuarvoReportGrid grid = GridOf(input);
        // One option set per column of the sample. The column marked here must be the one marked
        // true in the call of ReferenceClean, or the two sides clean by different rules.
        TQuarvoReportColumnOptionList options(4);
        options[2].RemoveDuplicateEntrys = true;
        grid.CheckRemoveLines(options, true, int(first), true);

        // ReferenceClean erases in its argument, and the untouched rows are needed again for the
        // second starting column.
        Rows reference = rows;
        ReferenceClean(reference, {false, false, true, false}, first);
        Lines expected;
        for (const auto& row : reference)
            expected.push_back(QStringList(row.begin(), row.end()));
        EXPECT_EQ(LinesOf(grid), expected);
    }
}

// The first two lines are blank and would go from an even grid. Here the columns have three and
// two cells, so both cleaning calls must leave everything as it is.
TEST(ReportGridCleaning, AGridOfUnequalColumnsKeepsItsLines)
{
    TQuarvoReportGrid grid = GridOf({{"", ""}, {"", ""}, {"x"}});
    // Stops the test if the grid came out even, since the expectations below would then prove
    // nothing about unequal columns.
    ASSERT_FALSE(grid.IsSimpleGrid());
    const Lines before = LinesOf(grid);
    grid.DeleteEmptyLines({Plain(), Plain()}, 0);
    grid.CheckRemoveLines({Plain(), Plain()}, false, 0, true);
    EXPECT_EQ(LinesOf(grid), before);
}

// A column is empty if each text, once trimmed, is blank or equals the filler in upper or lower
// case: "-", " - " and "" pass for the filler "-", while a single "0" keeps the column. A hidden
// column counts as empty even with text in it, and a visible blank one only if RemoveEmptyColumn
// is set.
TEST(ReportGridCleaning, CheckRemoveColumnsComparesTrimmedTextsWithTheFiller)
{
    struct ColumnCase {
        QStringList Cells;
        bool Visible;
        bool RemoveEmpty;
        QString Filler;
        bool Empty;
    };
    const std::vector<ColumnCase> cases = {
        {{"-", " - ", ""}, true, true, "-", true},    {{"-", "0", ""}, true, true, "-", false},
        {{"n.a.", "N.A."}, true, true, "n.a.", true}, {{"", "  "}, true, true, "", true},
        {{"", ""}, true, false, "", false},           {{"x"}, false, false, "", true},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.Cells.join('|').toStdString());
        TQuarvoReportGrid grid;
        for (const QString& text : c.Cells) {
            if (grid.ColumnCount() == 0) grid.AddColumn();
            grid.Column(0)->AddCell(rpct_Simple, text);
        }
        TQuarvoReportColumnOptionList columns(1);
        columns[0].Visible = c.Visible;
        columns[0].RemoveEmptyColumn = c.RemoveEmpty;
        columns[0].RemoveEmptyColumnString = c.Filler;
        // The answer is written into the options, not into the grid, so the list must hold an
        // entry for the column and be read after the call.
        grid.CheckRemoveColumns(columns);
        EXPECT_EQ(columns[0].IsEmptyColumn, c.Empty);
    }
}

// A source is refused if it is the column itself, lies outside the list or closes a ring. With
// column 1 drawing from 2, choosing 1 for column 0 gives the chain 0, 1, 2 and is allowed; if 2
// draws from 0 as well, the path returns to its start and is refused.
TEST(ReportGridLineSources, TheChoiceOfASourceColumnIsChecked)
{
    struct SourceCase {
        const char* Name;
        TQuarvoReportColumnOptionList Columns;
        int Column;
        int NewValue;
        bool Ok;
        int Hint;
    };
    const std::vector<SourceCase> cases = {
        {"itself", {Plain(), Plain(), Plain()}, 1, 1, false, 10488},
        {"past the end", {Plain(), Plain(), Plain()}, 0, 5, false, 1339},
        {"negative", {Plain(), Plain(), Plain()}, 0, -1, false, 1339},
        {"from each other", {Plain(), LinesFrom(0, false), Plain()}, 0, 1, false, 10489},
        {"a chain of three", {Plain(), LinesFrom(2, false), Plain()}, 0, 1, true, 0},
        {"a ring of three", {Plain(), LinesFrom(2, false), LinesFrom(0, false)}, 0, 1, false, 10489},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TQuarvoReportColumnOptionList columns = c.Columns;
        // Remembered to show that the check only answers: the tried value must not remain in the
        // list, whether it is accepted or not.
        const int oldSource = columns[size_t(c.Column)].LineFromOtherColumn;
        // Both start at -1, a value no case expects, so the check has to set them on success too,
        // where 0 is demanded.
        int hint = -1;
        int image = -1;
        EXPECT_EQ(CanUseLineFromOtherColumn(columns, c.Column, c.NewValue, hint, image), c.Ok);
        EXPECT_EQ(hint, c.Hint);
        EXPECT_EQ(image, c.Ok ? 0 : 420);
        EXPECT_EQ(columns[size_t(c.Column)].LineFromOtherColumn, oldSource);
    }
    EXPECT_FALSE(DoReportLineFromOtherColumn({Plain(), Plain()}));
    EXPECT_TRUE(DoReportLineFromOtherColumn({LinesFrom(1, false), LinesFrom(2, false), Plain()}));
    EXPECT_FALSE(DoReportLineFromOtherColumn({LinesFrom(1, false), LinesFrom(0, false)}));
    // A source past the end of the list is no ring, so the column still counts as using another
    // one.
    EXPECT_TRUE(DoReportLineFromOtherColumn({LinesFrom(7, false)}));
}

TEST(ReportGrid, CellsOutsideTheGridAreNone)
{
    // A grid without columns counts as even and has no lines, so code that asks for either needs
    // no special case.
    const TQuarvoReportGrid empty;
    EXPECT_EQ(empty.LineCount(), 0);
    EXPECT_TRUE(empty.IsSimpleGrid());
    TQuarvoReportGrid grid = GridOf({{"a", "b"}});
    // The column comes first, then the line. An index below zero or past the end gives a null
    // pointer, which the caller has to test; GetCellText gives an empty text instead.
    EXPECT_EQ(grid.GetCell(-1, 0), nullptr);
    EXPECT_EQ(grid.GetCell(0, 1), nullptr);
    EXPECT_EQ(grid.GetCell(2, 0), nullptr);
    EXPECT_EQ(grid.GetCellText(0, -1), QString());
    EXPECT_EQ(grid.GetCellText(1, 0), "b");
}

// Joining needs equal column counts: the grid of three columns leaves the one of two unchanged,
// without a partial copy.
TEST(ReportGrid, AddReportJoinsGridsOfTheSameColumnsOnly)
{
    TQuarvoReportGrid grid = GridOf({{"a", "b"}});
    grid.GetCell(0, 0)->CellDesignNeeded().Design().SetCellWide(7);
    TQuarvoReportGrid other = GridOf({{"x", "y", "z"}});
    grid.AddReport(other);
    EXPECT_EQ(LinesOf(grid), Lines({{"a", "b"}}));

    TQuarvoReportGrid second = GridOf({{"c", "d"}});
    second.GetCell(1, 0)->CellDesignNeeded().Design().SetCellWide(9);
    grid.AddReport(second);
    // Joined to itself, the grid must double exactly once, from two lines to four, although its
    // columns grow while they are being read.
    grid.AddReport(grid);
    EXPECT_EQ(LinesOf(grid), Lines({{"a", "b"}, {"c", "d"}, {"a", "b"}, {"c", "d"}}));
    // The designs are copies, not shared.
    second.GetCell(1, 0)->CellDesign->Design().SetCellWide(1);
    // The source design was set to 1 after the join, so 9 here shows a copy of its own. The next
    // check reads the line that came from joining the grid to itself.
    EXPECT_EQ(grid.GetCell(1, 1)->CellDesign->Design().CellWide(), 9);
    EXPECT_EQ(grid.GetCell(0, 2)->CellDesign->Design().CellWide(), 7);

    // The break takes a whole line: its type stands in the first column and a placeholder in the
    // other, which keeps the columns equally long.
    grid.AddNewPage();
    // right(1) reads a single character, so the comparison works only while these type numbers
    // have one digit.
    EXPECT_EQ(TypesOf(grid, 0).right(1), QString::number(int(rpct_NewPage)));
    EXPECT_EQ(TypesOf(grid, 1).right(1), QString::number(int(rpct_Null)));
    // Five lines become four, and the former second line moves up to index 0.
    grid.DeleteLine(0);
    EXPECT_EQ(grid.LineCount(), 4);
    EXPECT_EQ(grid.GetCellText(0, 0), "c");
}

TEST(ReportGrid, CellsKnowTheirDesignTypeAndLink)
{
    TQuarvoReportCells cells;
    TQuarvoReportGridCell& cell = cells.AddDesignCell(120, "t", 2, 1);
    ASSERT_TRUE(cell.CellDesign);
    EXPECT_EQ(cell.CellDesign->Design().CellWide(), 120);
    EXPECT_EQ(cell.CellDesign->Design().Font()->SpecialHorAlign(), 2);
    EXPECT_EQ(cell.CellDesign->Design().Font()->SpecialVerAlign(), 1);
    // Text and alignments may be left out; the text is then empty.
    EXPECT_EQ(cells.AddDesignCell(30).CellText, QString());

    // 8 is still a cell type of its own, while 9 falls back to a simple cell instead of becoming
    // an unknown type.
    EXPECT_EQ(ReportCellTypeFromByte(8), rpct_Picture);
    EXPECT_EQ(ReportCellTypeFromByte(9), rpct_Simple);
    // Joining takes away a cell's lower edge and closing gives it back, so Line and SimpleBottom
    // lead to each other. A picture has no joined form and comes back unchanged.
    EXPECT_EQ(JoinedCellType(rpct_Simple), rpct_SimpleLeft);
    EXPECT_EQ(JoinedCellType(rpct_SimpleBottom), rpct_Line);
    EXPECT_EQ(ClosedCellType(rpct_Line), rpct_SimpleBottom);
    EXPECT_EQ(JoinedCellType(rpct_Picture), rpct_Picture);

    QString kind, name;
    // A text without a colon is taken whole as the name, with DBDEF as its kind; otherwise the
    // part before the colon is the kind.
    TQuarvoReportGridCell document(rpct_Picture, "database");
    document.GetDocumentLink(kind, name);
    EXPECT_EQ(kind, "DBDEF");
    EXPECT_EQ(name, "database");
    document.CellText = "ADCDOC:plan.pdf";
    document.GetDocumentLink(kind, name);
    EXPECT_EQ(kind, "ADCDOC");

    // The flag alone makes a dynamic caption; repeating it also needs RepeatDynCaption.
    document.LaborCellFlag = grcf_ReportLaborDynCaptionRemove;
    EXPECT_TRUE(document.IsDynCaption());
    EXPECT_FALSE(document.IsRepeatDynCaption());
    document.RepeatDynCaption = true;
    EXPECT_TRUE(document.IsRepeatDynCaption());
}

}  // namespace
