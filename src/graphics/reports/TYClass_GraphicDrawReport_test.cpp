/*
 * Builds drawn reports in memory and checks what they hold: cell texts, cell types, widths,
 * heights and the order of the lines. Reports are filled through a hand-made line list, a report
 * grid, a year statistics table or a grain size analysis, and are then read back by column and
 * row. One fixture makes column lists and lines. A second one derives from it and adds a footer
 * definition over two columns. Widths depend on the column defaults, so tests that check column
 * widths refresh those defaults from a column list first. Text measuring goes through a fake
 * measurer with fixed sizes, which keeps the expected heights plain sums.
 */
#include "graphics/reports/TYClass_GraphicDrawReport.h"

#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"
#include "graphics/grainsize/Quarvo_GrainsizeClasses.h"
#include "graphics/grainsize/TYClass_GrainAlluviumAnalysis.h"
#include "graphics/grainsize/TYClass_GrainFilterAnalysis.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/reports/ReportTextMeasurerFake_test.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "graphics/reports/TYClass_ReportStat.h"

#include <gtest/gtest.h>

namespace {

// Both helpers are static and keep nothing between calls. A line made here belongs to the report
// passed in, and the column list belongs to the caller.
class GraphicDrawReport : public ReportsTest {
protected:
    // Columns of these widths (their dynamic widths too).
    static QuarvoPtr<TYClass_ReportCols> Columns(std::initializer_list<qint32> Widths)
    {
        auto columns = TY_Quarvo::CreateRoot<TYClass_ReportCols>();
        // The list is emptied first so that the column index equals the position in Widths,
        // whatever a new list may already hold.
        columns->FreeAll();
        int n = 0;
        for (qint32 w : Widths) {
            auto* column = columns->AddClassToCollection<TYClass_ReportCol>();
            // The stored width is 16 bits, so a test width above 65535 would wrap here, while the
            // dynamic width below takes the full value. The layout reads the dynamic one.
            column->ColParams()->SetColumnWidth(quint16(w));
            column->ColParams()->ColumnWidthDynamic = w;
            // The counter is raised before use, so column 0 is titled "C1" and column 1 "C2".
            column->ColParams()->SetColumnTitle(QStringLiteral("C%1").arg(++n));
        }
        return columns;
    }
    // Adds one cell per text, in order, so the position of a text is its column index. One type
    // holds for the whole line; a test that needs a differing cell changes it through the returned
    // line.
    static TYClass_YReportLine* AddLine(TYClass_GraphicDrawReport& Report,
                                        std::initializer_list<QString> Texts,
                                        TYReportCellType Type = rpct_Simple)
    {
        TYClass_YReportLine* line = Report.GetLines()->AddLine();
        for (const QString& text : Texts) {
            TYClass_YReportCell* cell = line->Cells()->AddCell();
            cell->SetCellType(Type);
            cell->SetCellText(text);
        }
        return line;
    }
};

// Covers the three sources of a width in their order of precedence, then the answers for places
// that do not exist.
TEST_F(GraphicDrawReport, CellWidthsComeFromTheDesignTheColumnOrTheDefault)
{
    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    // The column list is a temporary that ends with this statement. That is enough, because the
    // defaults take copies of the parameters and the font.
    report->RefreshColumnDefaults(*Columns({300, 500}));
    TYClass_YReportLine* line = AddLine(*report, {"a", "b", "c"});
    // Gives the second cell a design whose width is 0, which must act like no width at all. The
    // first cell is left untouched to cover the case without a design.
    line->Cells()->CellAt(1)->CellDesignNeeded()->SetCellWide(0);
    EXPECT_EQ(report->GetCellWide(0, line->Cells()->CellAt(0)), 300)
        << "no design: the column's dynamic width";
    EXPECT_EQ(report->GetCellWide(1, line->Cells()->CellAt(1)), 500) << "a design width of 0 is the column's";
    EXPECT_EQ(report->GetCellWide(2, line->Cells()->CellAt(2)), 400) << "beyond the columns";
    line->Cells()->CellAt(1)->CellDesignNeeded()->SetCellWide(120);
    EXPECT_EQ(report->GetCellWide(1, line->Cells()->CellAt(1)), 120);
    // Out-of-range reads give neutral values instead of failing: format 0 for column 5, an empty
    // text for column 3 of a three-cell line, and null for row 1 of a one-line report.
    EXPECT_EQ(report->GetCellFormat(5), 0);
    EXPECT_EQ(report->GetCellText(1, 0), "b");
    EXPECT_EQ(report->GetCellText(3, 0), "");
    EXPECT_EQ(report->GetCell(0, 1), nullptr);
}

// The grid is stored by column while the report is stored by line, so this checks the turn from
// one to the other, including lines that end up with fewer cells than the grid has columns.
TEST_F(GraphicDrawReport, GeneratedFromTheGridLeavesNullCellsOutAndSpansWideCells)
{
    auto columns = Columns({200, 300});
    TQuarvoReportGrid grid;
    grid.AddColumn();
    grid.AddColumn();
    // The references are taken after both columns exist, so adding a column cannot move what they
    // refer to.
    TQuarvoReportCells& a = *grid.Column(0);
    TQuarvoReportCells& b = *grid.Column(1);
    // Cells with the same index in both columns form one line, so each step below adds to both.
    // Where a line needs just one cell, rpct_Null holds the other column's place.
    a.AddCell(rpct_Simple, QStringLiteral("x1"));
    b.AddCell(rpct_SimpleLeft, QStringLiteral("y1"));
    a.AddCell(rpct_NewPage, QString());
    b.AddCell(rpct_Null, QString());
    // The wide cell sits in the first column and must come out as wide as both columns together,
    // 200 + 300 = 500.
    a.AddCell(rpct_SimpleBottomWide, QStringLiteral("wide"));
    b.AddCell(rpct_Null, QString());
    a.AddCell(rpct_Simple, QStringLiteral("x4")).CellDesignNeeded().Design().SetCellWide(77);
    b.AddCell(rpct_Simple, QStringLiteral("y4"));
    auto header = TY_Quarvo::CreateRoot<TYClass_YReportHeader>();
    header->SetDrawHeader(true);
    header->SetRepeatHeader(true);

    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->GenerateFromYReport(grid, *columns, *header);
    ASSERT_EQ(report->LineCount(), 4);
    EXPECT_EQ(report->LineAt(0)->Cells()->Count(), 2);
    EXPECT_EQ(report->LineAt(0)->Cells()->CellAt(1)->CellType(), rpct_SimpleLeft);
    EXPECT_EQ(report->LineAt(1)->Cells()->Count(), 1) << "the page break's placeholders are left out";
    EXPECT_EQ(report->LineAt(2)->Cells()->CellAt(0)->CellDesign()->CellWide(), 500);
    EXPECT_EQ(report->GetCellWide(0, report->GetCell(0, 3)), 77) << "the design is copied";
    EXPECT_TRUE(report->GetHeader()->RepeatHeader());
    ASSERT_EQ(report->GetColumnDefaults()->Count(), 2);
    EXPECT_EQ(report->GetColumnDefault(1)->ColParams()->ColumnWidthDynamic, 300);
}

// A refresh combines the old and the new emptiness of a column: it ends up empty when it was empty
// before and is empty now. The three columns cover empty now only, empty both times, and never
// empty.
TEST_F(GraphicDrawReport, AColumnThatShowedContentStaysShownAfterARefresh)
{
    auto columns = Columns({100, 100, 100});
    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->RefreshColumnDefaults(*columns);
    // Changes the column list alone. The report's defaults are copies from the first refresh and
    // still say that these columns are shown.
    columns->ColumnAt(0)->ColParams()->IsEmptyColumn = true;
    columns->ColumnAt(1)->ColParams()->IsEmptyColumn = true;
    // Marks the report's own default, so for this column the state before the second refresh is
    // empty as well.
    report->GetColumnDefault(1)->ColParams()->IsEmptyColumn = true;
    report->RefreshColumnDefaults(*columns);
    EXPECT_FALSE(report->GetColumnDefault(0)->ColParams()->IsEmptyColumn) << "was shown before";
    EXPECT_TRUE(report->GetColumnDefault(1)->ColParams()->IsEmptyColumn) << "was empty before too";
    EXPECT_FALSE(report->GetColumnDefault(2)->ColParams()->IsEmptyColumn);
    // Columns 0 and 2 are shown and column 1 is not, which gives 100 + 100.
    EXPECT_EQ(report->SumColumnWidthDynamic(), 200);
}

TEST_F(GraphicDrawReport, InsertedCaptionsAreRemovedAndTheRestKeepItsOrder)
{
    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    for (const char* text : {"cap", "a", "cap*", "b", "cap*", "c"}) {
        TYClass_YReportLine* line = AddLine(*report, {QString::fromLatin1(text)});
        // The star in the text only tells the test which lines to mark. Removal goes by the mark,
        // so the unmarked "cap" at the top must survive.
        line->InsertedDynCaption = QByteArray(text).endsWith('*');
    }
    report->RemoveInsertedDynCaptions();
    QStringList texts;
    for (int i = 0; i < report->LineCount(); ++i)
        texts << report->GetCellText(0, i);
    EXPECT_EQ(texts, QStringList({"cap", "a", "b", "c"}));
}

TEST_F(GraphicDrawReport, RowNumbersCountTheDataLinesOnly)
{
    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    AddLine(*report, {"No. $%ROWNUMBER$", "$%rownumber$/$%RowNumber$"});
    AddLine(*report, {"$%ROWNUMBER$"})->IsFooterLine = true;
    AddLine(*report, {"$%ROWNUMBER$"})->IsDynCaption = true;
    AddLine(*report, {"$%ROWNUMBER$", "plain"});
    report->ParseRowCountMacro();
    EXPECT_EQ(report->GetCellText(0, 0), "No. 1");
    EXPECT_EQ(report->GetCellText(1, 0), "1/1") << "any case, every occurrence";
    EXPECT_EQ(report->GetCellText(0, 1), "$%ROWNUMBER$") << "a footer line keeps it";
    EXPECT_EQ(report->GetCellText(0, 2), "$%ROWNUMBER$") << "a caption keeps it";
    EXPECT_EQ(report->GetCellText(0, 3), "2");
}

TEST_F(GraphicDrawReport, SeparatedContent)
{
    struct Case {
        // An initializer_list is only a view of its texts. Initialising the array below directly
        // with braces keeps those texts alive as long as the array; a copy of a Case must not
        // outlive it.
        std::initializer_list<QString> Cells;
        QChar Delimiter;
        bool RemoveLineFeeds;
        QStringList Expected;
    };
    // A delimiter is left out until a non-empty text has come, but empty texts after that still
    // get one: "", "x", "y" gives "x;y", while "x", "", "y" gives "x;;y". Trimming happens after
    // the split, so " a\r\n b " and "c" become "a" and "b ;c", with the blank before the delimiter
    // kept. Cells without text add no entry to the list.
    const Case cases[] = {
        {{"", "x", "y"}, QLatin1Char(';'), false, {"x;y"}},
        {{"x", "", "y"}, QLatin1Char(';'), false, {"x;;y"}},
        {{"x", "y"}, QChar(), false, {"xy"}},
        {{" a\r\n b ", "c"}, QLatin1Char(';'), false, {"a", "b ;c"}},
        {{" a\r\n b ", "c"}, QLatin1Char(';'), true, {"a b ;c"}},
        {{"", ""}, QLatin1Char(';'), false, {}},
        {{"", ""}, QLatin1Char(';'), true, {}},
    };
    for (const Case& c : cases) {
        auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        AddLine(*report, c.Cells);
        QStringList list;
        report->GetContentSeparated(list, c.Delimiter, c.RemoveLineFeeds);
        EXPECT_EQ(list, c.Expected) << QStringList(c.Cells).join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(GraphicDrawReport, LineSizes)
{
    auto columns = Columns({80, 80, 80});
    // The third column has a fixed minimum of 45 instead of a height taken from its text. It acts
    // only where the cell has text: the first line leaves that cell empty and stays at 35, the
    // second holds "b" and gets 45.
    columns->ColumnAt(2)->ColParams()->SetAutoRowHeight(false);
    columns->ColumnAt(2)->ColParams()->SetMinRowHeight(45);
    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->RefreshColumnDefaults(*columns);
    TFixedReportTextMeasurer measurer;
    const TQuarvoReportMargins margins{4, 2, 4, 3};
    // 72 world units of text width: 9 characters a line.
    AddLine(*report, {"short", "0123456789abcdefghij", ""});  // 3 lines in column 2
    AddLine(*report, {"a", "", "b"});                         // the minimum of column 3
    // For this cell type the text is the height itself, so "35" means 35 units, and a text that is
    // no integer gives 0.
    AddLine(*report, {"35"}, rpct_EmptyLine);
    AddLine(*report, {"x"}, rpct_EmptyLine);
    AddLine(*report, {""}, rpct_NewPage);
    TYClass_YReportLine* picture = AddLine(*report, {"", "", ""}, rpct_Picture);
    // The picture cell has no text, just a document name, so its height cannot come from
    // measuring. The expected 80 is the column's width.
    picture->Cells()->CellAt(0)->SetCellDocumentName(QStringLiteral("doc"));
    report->GetLines()->AddLine();

    // The 20 characters of the second cell wrap into pieces of 9, 9 and 2, so three lines of 10
    // plus the margins 2 and 3 give 35. The width is the sum of the three columns, 3 * 80.
    const TYClass_YReportLine* l0 = report->CalculateSizeOfLine(0, measurer, margins);
    EXPECT_EQ(l0->GraphicLineHeight, 3 * 10 + 2 + 3);
    EXPECT_EQ(l0->GraphicLineWidth, 240);
    EXPECT_EQ(report->CalculateSizeOfLine(1, measurer, margins)->GraphicLineHeight, 45);
    EXPECT_EQ(report->CalculateSizeOfLine(2, measurer, margins)->GraphicLineHeight, 35);
    EXPECT_EQ(report->CalculateSizeOfLine(3, measurer, margins)->GraphicLineHeight, 0) << "no integer";
    // The page break mark is read from the line after the calculation, which sets the line's kinds
    // along with its size.
    EXPECT_TRUE(report->CalculateSizeOfLine(4, measurer, margins)->IsNewPageLine);
    EXPECT_EQ(report->CalculateSizeOfLine(5, measurer, margins)->GraphicLineHeight, 80) << "a square picture";
    EXPECT_EQ(report->CalculateSizeOfLine(6, measurer, margins)->GraphicLineHeight, 0) << "no cells";

    // A column marked empty counts neither in width nor in height.
    report->GetColumnDefault(1)->ColParams()->IsEmptyColumn = true;
    // The same line is sized a second time and its earlier values are replaced, so l0 must not be
    // read for the old sizes after this. With the wrapped cell out of play one text line is left:
    // 10 + 2 + 3 = 15.
    const TYClass_YReportLine* again = report->CalculateSizeOfLine(0, measurer, margins);
    EXPECT_EQ(again->GraphicLineHeight, 10 + 2 + 3);
    EXPECT_EQ(again->GraphicLineWidth, 160);
}

// The header is as high as the tallest title among the shown columns. The two-line title needs 2 *
// 10 + 2 + 3 = 25, the title "C1" needs 15.
TEST_F(GraphicDrawReport, HeaderHeights)
{
    auto columns = Columns({80, 80});
    columns->ColumnAt(1)->ColParams()->SetColumnTitle(QStringLiteral("two\nlines"));
    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->RefreshColumnDefaults(*columns);
    TFixedReportTextMeasurer measurer;
    const TQuarvoReportMargins margins{4, 2, 4, 3};
    report->GetHeader()->SetDrawHeader(false);
    report->GetHeader()->SetRepeatHeader(false);
    report->CalculateHeaderHeight(measurer, margins);
    EXPECT_EQ(report->HeaderHeight1, 0) << "no header drawn";

    report->GetHeader()->SetDrawHeader(true);
    report->CalculateHeaderHeight(measurer, margins);
    EXPECT_EQ(report->HeaderHeight1, 25);
    EXPECT_EQ(report->HeaderHeight2, 0) << "the header does not repeat";
    report->GetHeader()->SetRepeatHeader(true);
    // Takes the two-line title out, so the height must fall from 25 to 15. The second height
    // follows now because the header repeats.
    report->GetColumnDefault(1)->ColParams()->IsEmptyColumn = true;
    report->CalculateHeaderHeight(measurer, margins);
    EXPECT_EQ(report->HeaderHeight1, 15) << "an empty column's title does not count";
    EXPECT_EQ(report->HeaderHeight2, 15);

    // Without titles the height of one line of "T".
    report->GetColumnDefault(0)->ColParams()->SetColumnTitle(QString());
    report->CalculateHeaderHeight(measurer, margins);
    EXPECT_EQ(report->HeaderHeight1, 15);
}

}  // namespace

namespace {

// The months must run on from the start month across the turn of the year, and the texts in the
// table must come out as rounded numbers or as dates.
TEST_F(GraphicDrawReport, YearStatisticsFromTheStartMonth)
{
    TQuarvoFormatSettings settings = QuarvoFormatSettings();
    // The format settings are shared beyond this test, so a copy is kept to put back. The changed
    // copy stays at hand for the date comparison at the end.
    const TQuarvoFormatSettings kept = settings;
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        settings.ShortMonthNames[size_t(i)] = QString::fromLatin1(names[i]);
    SetQuarvoFormatSettings(settings);
    Texts.Set(3496, QStringLiteral("Year"));
    Texts.Set(1944, QStringLiteral("Sample date"));

    auto yearStat = TY_Quarvo::CreateRoot<TYClass_ReportYearStat>();
    yearStat->SetStartMonth(11);
    TYClass_ReportYearStatConfig& config = *yearStat->Config();
    config.SetBasicCellWide(100);
    config.SetDecimals(1);
    config.SetMinCaption(QStringLiteral("Min"));
    config.SetMaxCaption(QStringLiteral("Max"));
    config.SetSwitchMinMax(true);
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The fields are character fields, so numbers and dates reach the report as text and have to
    // be parsed there.
    for (int f = 0; f < 22; ++f)
        table->FieldDefs()->AddField(QStringLiteral("F%1").arg(f), QStringLiteral("C"), 40, 0);
    TYClass_Record* row = table->AppendRecord();
    row->SetValue(YearStatColumn::Year, QStringLiteral("2025"));
    // Field 1 belongs to the first month shown, here November, and not to January. The value 1.25
    // is exact in binary, so one decimal tells the rounding apart: the half goes up to 1.3, where
    // rounding to even would give 1.2.
    row->SetValue(1, QStringLiteral("1.25"));
    row->SetValue(YearStatColumn::Min, QStringLiteral("0.5"));
    row->SetValue(YearStatColumn::MinDate, QStringLiteral("x"));
    row->SetValue(YearStatColumn::Max, QStringLiteral("9"));
    // A day number with half a day added. The expected date is formed from the whole day, 45717,
    // so the time of day must not show.
    row->SetValue(YearStatColumn::MaxDate, QStringLiteral("45717.5"));

    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->GenerateFromReportYearStat(*table, *yearStat);
    // Restored before the first ASSERT, because a failing ASSERT leaves the test function at once
    // and would carry the month names into later tests. The report's texts are already made by
    // then.
    SetQuarvoFormatSettings(kept);
    ASSERT_EQ(report->LineCount(), 4);
    EXPECT_FALSE(report->GetHeader()->DrawHeader());
    QStringList months;
    for (int c = 0; c < 13; ++c)
        months << report->GetCellText(c, 0);
    EXPECT_EQ(months, QStringList({"Year", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                   "Aug", "Sep", "Oct"}));
    EXPECT_EQ(report->GetCellText(0, 1), "2025");
    EXPECT_EQ(report->GetCell(0, 1)->CellType(), rpct_SimpleLeft);
    EXPECT_EQ(report->GetCellText(1, 1), "1.3") << "one decimal, a point";
    EXPECT_EQ(report->GetCellText(2, 1), "") << "an empty month stays empty";
    EXPECT_EQ(report->GetCellWide(0, report->GetCell(0, 1)), 100);
    EXPECT_EQ(report->GetCellText(4, 2), "Max") << "the maximum first";
    // The caption cells in this line are wider than the month cells: 2 * 100 for the half year.
    EXPECT_EQ(report->GetCellWide(1, report->GetCell(1, 2)), 200);
    // With the order switched, the maximum and its date take cells 4 and 5, the minimum and its
    // date cells 6 and 7.
    EXPECT_EQ(report->GetCellText(4, 3), "9.0");
    EXPECT_EQ(report->GetCellText(6, 3), "0.5");
    EXPECT_EQ(report->GetCellText(7, 3), "x") << "a date with x is kept";
    EXPECT_EQ(report->GetCellText(5, 3), FormatDateTimeByPattern(settings.ShortDateFormat, 45717, settings))
        << "the day number of the maximum (1 March 2025) as a date, not the day 0";
}

}  // namespace

namespace {

// Holds a report with two columns, 100 and 200 wide, and an empty footer definition. Its members
// Columns and Texts hide the names used in the base fixture, so the column helper has to be called
// with the class name in front.
class DrawnReportFooters : public GraphicDrawReport {
protected:
    DrawnReportFooters()
    {
        Columns = GraphicDrawReport::Columns({100, 200});
        // Only the second column is released for footer values, so sums and counts appear there
        // and the first is left for the name.
        Columns->ColumnAt(1)->ColParams()->SetUseInFooter(true);
        Report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        Report->RefreshColumnDefaults(*Columns);
        Footer = TY_Quarvo::CreateRoot<TYClass_ReportFooter>();
    }
    // Sets one decimal as a start value and returns the line by reference, so a test can change it
    // in the same statement, as the count line does with 0 decimals.
    TYClass_ReportFooterLine& AddFooterLine(TRepFooterLineType AType, const QString& AName, int ACellJoin = 0)
    {
        auto* line = Footer->FooterLines()->AddClassToCollection<TYClass_ReportFooterLine>();
        line->SetFooterLineType(AType);
        line->SetFooterLineName(AName);
        line->SetCellJoin(quint8(ACellJoin));
        line->SetDecimals(1);
        return *line;
    }
    // One string per line with a bar between cells, which makes the number of cells visible:
    // "Samples" is a single cell, "Count|2" is two.
    QStringList Texts() const
    {
        QStringList lines;
        for (const QStringList& row : Report->GetContentRows())
            lines << row.join(QLatin1Char('|'));
        return lines;
    }

    QuarvoPtr<TYClass_ReportCols> Columns;
    QuarvoPtr<TYClass_GraphicDrawReport> Report;
    QuarvoPtr<TYClass_ReportFooter> Footer;
};

// An empty group cell continues the group above it, so the first three lines are one group and "B"
// starts the next. The sum takes a decimal comma and passes over text: 1 + 2.5 with "x" left out
// is 3.5.
TEST_F(DrawnReportFooters, GroupsByTheGroupColumnGetTheirOwnFooters)
{
    AddLine(*Report, {"A", "1"}, rpct_SimpleLeft);
    AddLine(*Report, {"", "2,5"});
    AddLine(*Report, {"A", "x"}, rpct_SimpleLeft);
    AddLine(*Report, {"B", "4"});
    AddFooterLine(trfoolt_sum, QStringLiteral("Sum"), 1);
    Footer->SetGroupRecords(true);
    Footer->SetGroupColumn(0);
    Report->AddFooter(*Footer, *Columns, true);
    EXPECT_EQ(Texts(), QStringList({"A|1", "|2,5", "A|x", "Sum|3.5", "B|4", "Sum|4.0"}));
    EXPECT_TRUE(Report->LineAt(3)->IsFooterLine);
    EXPECT_FALSE(Report->LineAt(2)->IsFooterLine);
    // This cell was added as rpct_SimpleLeft, which the footer pass changes on the last line of
    // the group. The first line of the group keeps its type.
    EXPECT_EQ(Report->GetCell(0, 2)->CellType(), rpct_Simple) << "the group's last line closes its join";
    EXPECT_EQ(Report->GetCell(0, 0)->CellType(), rpct_SimpleLeft);
    EXPECT_EQ(Report->GetCellWide(0, Report->GetCell(0, 3)), 100) << "the joined name cell";
    EXPECT_EQ(Report->GetCellWide(1, Report->GetCell(1, 3)), 200);
}

// Records are not grouped here, so "A" and "B" share one footer and the count is 2. The two footer
// lines must keep their own order although they are put in front of the data.
TEST_F(DrawnReportFooters, ATopFooterStandsAboveItsGroupInOrder)
{
    AddLine(*Report, {"A", "1"});
    AddLine(*Report, {"B", "3"});
    AddFooterLine(trfoolt_text, QStringLiteral("Samples"));
    AddFooterLine(trfoolt_count, QStringLiteral("Count"), 1).SetDecimals(0);
    Report->AddFooter(*Footer, *Columns, false);
    EXPECT_EQ(Texts(), QStringList({"Samples", "Count|2", "A|1", "B|3"}));
    EXPECT_EQ(Report->GetCellWide(0, Report->GetCell(0, 0)), 300) << "a text line spans every column";
    // The data lines still count from 1.
    Report->GetLines()->LineAt(2)->Cells()->CellAt(0)->SetCellText(QStringLiteral("$%ROWNUMBER$"));
    Report->ParseRowCountMacro();
    EXPECT_EQ(Report->GetCellText(0, 2), "1");
}

}  // namespace

namespace {

// The configured header becomes an ordinary line of the table, which is why the report's own
// header is expected to be off even though the configuration draws one.
TEST_F(GraphicDrawReport, TheSieveTableOfAnAnalysis)
{
    RegisterQuarvoGrainsizeClasses();
    auto analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    analysis->SetAnalysisType(an_Filter);
    TYClass_GrainFilters& sieves = *analysis->FilterAnalysis()->FilterSet()->Filters();
    sieves.FreeAll();
    // Each sieve gets ten times its diameter as remainder, so the 2.0 sieve reads "2" and "20".
    // The percentages are shown with two decimals: 12.345 as 12.35 and 49.996 as 50.00.
    for (double d : {2.0, 0.63, 0.063}) {
        TYClass_GrainFilter* sieve = sieves.AddFilter(d, d * 10);
        sieve->SetRemainderPercent(12.345);
        sieve->SetPassPercent(50);
        sieve->SetPassPercentAll(49.996);
    }
    auto config = TY_Quarvo::CreateRoot<TYClass_ReportGrainConfigF>();
    config->SetBasicCellWide(250);
    config->SetDrawHeader(true);
    config->SetRow1(QStringLiteral("d [mm]"));

    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->AddToGrainFReport(*analysis, *config);
    ASSERT_EQ(report->LineCount(), 5) << "header, three sieves, page break";
    EXPECT_FALSE(report->GetHeader()->DrawHeader());
    EXPECT_EQ(report->GetCellText(0, 0), "d [mm]");
    EXPECT_EQ(report->GetContentRows()[1], QStringList({"2", "20", "12.35", "50.00", "50.00"}));
    // The last entry is shown by the diameter of the sieve before it, 0.63, and not by its own
    // 0.063.
    EXPECT_EQ(report->GetCellText(0, 3), "< 0.63") << "the pan under the last sieve";
    EXPECT_EQ(report->GetCell(0, 4)->CellType(), rpct_NewPage);
    EXPECT_EQ(report->GetCellWide(2, report->GetCell(2, 1)), 250);

    // The sieves stay in the analysis and only its type changes, so the type alone decides. Not
    // even the page break is added. A new report is used because the call appends to what is
    // there.
    analysis->SetAnalysisType(an_Areometer);
    auto none = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    none->AddToGrainFReport(*analysis, *config);
    EXPECT_EQ(none->LineCount(), 0) << "a sedimentation analysis has no sieve table";
}

}  // namespace

namespace {

TEST_F(GraphicDrawReport, TheReadingsOfASedimentation)
{
    RegisterQuarvoGrainsizeClasses();
    auto analysis = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    analysis->SetAnalysisType(an_Areometer);
    TYClass_GrainAlluviumAnalysis& alluvium = *analysis->AlluviumAnalysis();
    alluvium.SetStartTime(45000.5);
    TYClass_GrainAreometers& readings = *alluvium.Readings();
    readings.FreeAll();
    // Thirty seconds after the start, as a day fraction that is not exact.
    TYClass_GrainAreometer* reading = readings.AddClassToCollection<TYClass_GrainAreometer>();
    // At a day number near 45000 a double resolves a bit under a microsecond, so the difference to
    // the start can fall just short of 30 seconds. The expected "30" needs rounding, since cutting
    // off could give 29.
    reading->SetTime(45000.5 + 30.0 / 86400.0);
    reading->SetR(1.02);
    reading->SetT(25);
    reading->SetDiameter(0.04567);
    reading->SetPassPercentAll(33.333);
    auto config = TY_Quarvo::CreateRoot<TYClass_ReportGrainConfigA>();
    config->SetBasicCellWide(200);
    // The three decimals apply to the diameter, 0.04567 giving 0.046, while the other measured
    // values keep two.
    config->SetDecimals(3);
    config->SetDrawHeader(false);

    auto report = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    report->AddToGrainAReport(*analysis, *config);
    ASSERT_EQ(report->LineCount(), 2) << "one reading and the page break";
    // Taken from the same function the report uses, so the test checks where the correction is
    // placed and how it is formatted, not its value. R appears twice as 1.02 because no other
    // correction is set here.
    const double ct = TYClass_GrainAlluviumAnalysis::Ct(25);
    EXPECT_EQ(report->GetContentRows()[0],
              QStringList({"30", "1.02", "1.02", "0.046", "25.00", QString::number(ct, 'f', 2),
                           QString::number(1.02 + ct, 'f', 2), "33.33"}));
    analysis->SetAnalysisType(an_Filter);
    auto none = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    none->AddToGrainAReport(*analysis, *config);
    EXPECT_EQ(none->LineCount(), 0);
}

}  // namespace
