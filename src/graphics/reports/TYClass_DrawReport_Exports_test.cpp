/*
 * Checks how a drawn report leaves the program: as worksheet cells, CSV files, AGS lines and plain
 * page text. The fixture builds an element with columns, SetLines puts a drawn report of cell
 * texts behind it, and the exports then read those cells. Workbooks and CSV files go into a
 * temporary directory and are mostly read back through Python, so that the expectations don't lean
 * on the writing code. The format settings, the save-dialog callback and the file opener live
 * outside the fixture; tests replace them and the destructor puts them back.
 */
#include "core/EQuarvoError.h"
#include "data/spreadsheet/SpreadsheetTestSupport_test.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/reports/Quarvo_ReportExports.h"
#include "graphics/reports/ReportsTestSupport_test.h"
#include "graphics/reports/TQuarvoExcelSpreadsheet.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_ReportCol.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace SpreadsheetTest;

namespace {

struct TColumnDef {
    // Read as UTF-8; it may contain line breaks, which the exports treat in different ways.
    const char* Title;
    quint8 Format;  // CellTextFormat: 2 number, 4 date
    // 0 left, 1 centre, 2 right, the numbers GetExcelHorAlign maps.
    quint8 HorAlign;
};

class ReportExports : public ReportsTest {
protected:
    // The expected texts depend on both separators: with '.' the text 24.12.2023 becomes a real
    // date cell, and ';' delimits the CSV file and joins the portal text.
    ReportExports()
    {
        TQuarvoFormatSettings settings;
        settings.DateSeparator = QLatin1Char('.');
        settings.ListSeparator = QLatin1Char(';');
        SetQuarvoFormatSettings(settings);
        Element = MakeElement({{"Group", 0, 0}, {"", 0, 0}, {"Date", 4, 1}, {"d60", 2, 2}, {"Value", 2, 0}});
    }
    // Neither callback may outlive its test: the dialog lambda captures this, and the opener set
    // in the Excel test captures a local variable of that test's body.
    ~ReportExports() override
    {
        SetQuarvoFormatSettings(FSaved);
        QuarvoUIBridge().UIOnGetSaveFileName = nullptr;
        SetExcelFileOpener(nullptr);
    }

    static QuarvoPtr<TYClass_DrawReport> MakeElement(std::initializer_list<TColumnDef> Columns)
    {
        QuarvoPtr<TYClass_DrawReport> element = TY_Quarvo::CreateRoot<TYClass_DrawReport>();
        TYClass_ReportCols& cols = *element->Report()->ReportCols();
        // Clears whatever columns the new report came with, so that column indexes match the
        // positions in the list passed in.
        cols.FreeAll();
        for (const TColumnDef& column : Columns) {
            TYClass_ReportCol* col = cols.AddClassToCollection<TYClass_ReportCol>();
            col->ColParams()->SetColumnTitle(QString::fromUtf8(column.Title));
            col->ColParams()->SetCellTextFormat(column.Format);
            col->ColParams()->SetHorAlign(column.HorAlign);
            // With an empty text, a column that has neither name nor title exports an empty title
            // instead of one derived from its text.
            col->TextParams()->SetText(QString());
        }
        return element;
    }
    // The drawn report of these lines over the element's columns.
    static void SetLines(TYClass_DrawReport& AElement, const std::vector<QStringList>& Lines)
    {
        auto drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
        // The drawn report takes its defaults from the element's columns, so these have to be in
        // place before SetLines runs.
        drawn->RefreshColumnDefaults(*AElement.Report()->ReportCols());
        for (const QStringList& texts : Lines) {
            TYClass_YReportLine* line = drawn->GetLines()->AddLine();
            // A line gets just as many cells as it has texts, so it may be shorter than the column
            // list; the exports must cope with the missing cells.
            for (const QString& text : texts)
                line->Cells()->AddCell()->SetCellText(text);
        }
        // The element takes ownership here; a later SetLines on the same element sets a new drawn
        // report.
        AElement.SetGraphicDrawReport(std::move(drawn));
    }
    // Each line has its own purpose: values that fit their column formats, then texts that don't
    // (and a line break), then a line of empty cells, then a short line with quotes and a date
    // that must stay text.
    void SetGrainLines()
    {
        SetLines(*Element, {{QStringLiteral("SU"), QStringLiteral("a;b"), QStringLiteral("24.12.2023"),
                             QStringLiteral("0,1234"), QStringLiteral("12")},
                            {QString(), QStringLiteral("line one\r\nline two"), QStringLiteral("not a date"),
                             QStringLiteral("n.d."), QStringLiteral("12,50")},
                            {QString(), QString(), QString()},
                            {QStringLiteral("\"GW\""), QString(), QStringLiteral("01.01.1900")}});
    }
    QString File(const char* Name) const { return QDir(FDir.path()).filePath(QString::fromLatin1(Name)); }
    // The rows python3's csv module reads, each as its fields joined by "|".
    static QStringList ReadCsv(const QString& FileName, QChar Delimiter)
    {
        // newline='' keeps Python from translating line breaks, so those inside quoted fields
        // arrive as written. JSON then carries fields with breaks through standard output
        // unharmed.
        const QByteArray out =
            RunPython(QStringLiteral("import sys, csv, json\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                     "    print(json.dumps(['|'.join(r) for r in "
                                     "csv.reader(f, delimiter=sys.argv[2])]))\n"),
                      {FileName, QString(Delimiter)});
        QStringList rows;
        for (const QJsonValue& v : QJsonDocument::fromJson(out).array())
            rows << v.toString();
        return rows;
    }
    // Answers the save dialog with the file (empty: cancelled).
    void AnswerSaveDialog(const QString& FileName)
    {
        // FileName is captured by value because the callback runs after this method has returned.
        // Returning false for an empty name is what the export sees as a cancelled dialog.
        QuarvoUIBridge().UIOnGetSaveFileName = [this, FileName](const QString& Filter, QString& Name,
                                                                const QString& Key, bool) {
            Asked << Filter + QLatin1Char('@') + Key;
            Name = FileName;
            return !FileName.isEmpty();
        };
    }

    QuarvoPtr<TYClass_DrawReport> Element;
    // One "filter@key" entry for each dialog call, so an empty list proves that no dialog was
    // opened.
    QStringList Asked;
    QTemporaryDir FDir;
    // This initialiser runs before the constructor's body, so it captures the settings as they
    // were before the fixture changed them.
    TQuarvoFormatSettings FSaved = QuarvoFormatSettings();
};

TEST(ReportExportRules, AlignmentsAndNumberFormatCodes)
{
    EXPECT_EQ(GetExcelHorAlign(0), xlha_Left);
    EXPECT_EQ(GetExcelHorAlign(1), xlha_Center);
    EXPECT_EQ(GetExcelHorAlign(2), xlha_Right);
    // A number outside 0 to 2 falls back to left.
    EXPECT_EQ(GetExcelHorAlign(7), xlha_Left);
    // The code carries one zero for each character after the decimal separator, be it comma or
    // point: "-0,1234" gives four, and "1.5e3" gives three because "5e3" counts as a whole.
    // Surrounding blanks don't count, and a text without a separator gives an empty code.
    const struct {
        const char* Text;
        const char* Code;
    } cases[] = {
        {"12,50", "#0.00"}, {"12", ""}, {" 3.0 ", "#0.0"}, {"1.5e3", "#0.000"}, {"-0,1234", "#0.0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(ReportNumberFormatOfText(QString::fromLatin1(c.Text)), QString::fromLatin1(c.Code))
            << c.Text;
    // CR LF becomes one line feed, not two, and a lone CR becomes one as well.
    EXPECT_EQ(ReportCellTextForSheet(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}

TEST_F(ReportExports, TitlesComeFromNameTitleOrTextAndKeepTheirPlaces)
{
    QuarvoPtr<TYClass_DrawReport> e =
        MakeElement({{"Title", 0, 0}, {"", 0, 0}, {"Two\r\nlines", 0, 0}, {"", 0, 0}});
    TYClass_ReportCols& cols = *e->Report()->ReportCols();
    // This column also has the title "Title", so the result shows that the name wins.
    cols.ColumnAt(0)->ColParams()->SetColumnName(QStringLiteral("Name"));
    cols.ColumnAt(1)->TextParams()->SetText(QStringLiteral("$DEPTH$"));
    // The text $DEPTH$ loses its dollar signs, the CR LF inside a title turns into one blank, and
    // the column with nothing to show still keeps its empty place.
    EXPECT_EQ(e->GetExportColumnTitles(), (QStringList{QStringLiteral("Name"), QStringLiteral("DEPTH"),
                                                       QStringLiteral("Two lines"), QString()}));
    EXPECT_EQ(e->GetUserClassName(), QStringLiteral("Report"));
    e->Basic()->SetElementName(QStringLiteral("Grain sizes"));
    EXPECT_EQ(e->GetUserClassName(), QStringLiteral("Grain sizes"));
    EXPECT_EQ(e->GetObjName(), QStringLiteral("Report"));
}

TEST_F(ReportExports, WorkbookCellsCarryTheReportsValuesFormatsAndAlignments)
{
    SetGrainLines();
    TExcelAdapter adapter;
    // The result is the next free row: the title in row 0 and four lines in rows 1 to 4 give 5.
    // The empty third line is counted too.
    EXPECT_EQ(Element->ExportToExcelSheet(adapter, 0, 0), 5);
    // A second report on the same sheet below the first gets no title row.
    QuarvoPtr<TYClass_DrawReport> second = MakeElement({{"Other", 0, 0}});
    SetLines(*second, {{QStringLiteral("below")}});
    // One line from row 5 gives 6; a title row would have made it 7.
    EXPECT_EQ(second->ExportToExcelSheet(adapter, 0, 5), 6);
    adapter.SaveToFile(File("report.xlsx"));

    const QJsonObject book = ReadWithOpenpyxl(File("report.xlsx"));
    EXPECT_EQ(SheetsOf(book), QStringList{QStringLiteral("Report")});
    // Expected reads as type, value, number format and alignment, with s for text, n for number
    // and d for date. Sheet rows count from 1 here, so the first report line is row 2 and the
    // empty line leaves row 4 blank. Texts that don't fit a date or number column stay text but
    // keep the column's alignment.
    const struct {
        const char* Cell;
        const char* Expected;
    } cases[] = {
        {"A1", "s|Group|General|"},
        {"B1", "<none>"},  // the empty title keeps its column
        {"C1", "s|Date|General|"},
        {"D1", "s|d60|General|"},
        {"A2", "s|SU|General|left"},
        {"B2", "s|a;b|General|left"},
        {"C2", "d|2023-12-24T00:00:00|dd.mm.yyyy|center"},
        {"D2", "n|0.1234|#0.0000|right"},
        {"E2", "n|12|General|left"},
        {"B3", "s|line one\nline two|General|left"},
        {"C3", "s|not a date|General|center"},
        {"D3", "s|n.d.|General|right"},
        {"E3", "n|12.5|#0.00|left"},
        {"A5", "s|\"GW\"|General|left"},
        {"C5", "s|01.01.1900|General|center"},
        {"A6", "s|below|General|left"},
        {"A7", "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellOf(book, QStringLiteral("Report!") + QLatin1String(c.Cell)),
                  QString::fromUtf8(c.Expected))
            << c.Cell;
    EXPECT_TRUE(book.value(QStringLiteral("Report!B3")).toObject().value(QStringLiteral("w")).toBool());
}

TEST_F(ReportExports, ACellDesignsAlignmentWinsOverTheColumns)
{
    SetGrainLines();
    TYClass_YReportCell* cell = Element->GraphicDrawReport()->GetCell(3, 0);
    cell->CellDesignNeeded()->Font()->SetSpecialHorAlign(1);
    TExcelAdapter adapter;
    Element->ExportToExcelSheet(adapter, 0, 0);
    EXPECT_EQ(adapter.Cell(1, 3)->HorAlign, xlha_Center);
    // The neighbour in the same line has no alignment of its own and still follows its column.
    EXPECT_EQ(adapter.Cell(1, 4)->HorAlign, xlha_Left);
}

TEST_F(ReportExports, CsvKeepsEveryFieldInItsColumnAndQuotesWhatNeedsIt)
{
    SetGrainLines();
    AnswerSaveDialog(File("report.csv"));
    Element->ExportCSVReport();
    EXPECT_EQ(Asked, QStringList{QStringLiteral("CSV file (*.csv)|*.csv@ExportCSVReports")});
    const QStringList rows = ReadCsv(File("report.csv"), QLatin1Char(';'));
    // The field a;b survives because it is quoted. The line of empty cells is dropped, unlike in
    // the workbook, and the short last line is filled up to five fields.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Group||Date|d60|Value"),
                                 QStringLiteral("SU|a;b|24.12.2023|0,1234|12"),
                                 QStringLiteral("|line one\nline two|not a date|n.d.|12,50"),
                                 QStringLiteral("\"GW\"||01.01.1900||")}));
    QFile file(File("report.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // Checked on the raw bytes, since the csv reader hides which line ending separates the rows.
    EXPECT_TRUE(bytes.startsWith("Group;;Date;d60;Value\r\n"));
    // Here the caller sets the delimiter, overriding the ';' of the settings, and the last
    // argument asks for the UTF-8 byte order mark.
    Element->SaveCSVReport(File("bom.csv"), QLatin1Char(','), true);
    QFile bom(File("bom.csv"));
    ASSERT_TRUE(bom.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bom.readAll().startsWith("\xEF\xBB\xBFGroup,,Date"));
}

TEST_F(ReportExports, ExcelEntryAsksForTheFileWritesItAndOpensIt)
{
    SetGrainLines();
    QUrl opened;
    SetExcelFileOpener([&](const QUrl& Url) {
        opened = Url;
        return true;
    });
    AnswerSaveDialog(File("asked.xlsx"));
    Element->ExportReportToExcel();
    EXPECT_EQ(Asked, QStringList{QStringLiteral("MS Excel 2007 file|*.xlsx@ExportExcelReports")});
    EXPECT_EQ(CellOf(ReadWithOpenpyxl(File("asked.xlsx")), QStringLiteral("Report!D2")),
              QStringLiteral("n|0.1234|#0.0000|right"));
    EXPECT_EQ(opened, QUrl::fromLocalFile(File("asked.xlsx")));

    // Cancelled: nothing written, nothing opened.
    opened.clear();
    AnswerSaveDialog(QString());
    Element->ExportReportToExcel();
    Element->ExportReportToCSV();
    // Listing the whole directory also catches a file written under an unexpected name.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("asked.xlsx")});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ReportExports, WithoutADrawnReportNothingIsWrittenAndNoDialogOpens)
{
    // The dialog would answer with a usable name, so an export that went ahead would leave both an
    // entry in Asked and a file.
    AnswerSaveDialog(File("never.xlsx"));
    Element->ExportExcelReport();
    Element->ExportCSVReport();
    EXPECT_TRUE(Asked.isEmpty());
    TExcelAdapter adapter;
    // The start row comes back unchanged, and sheet 2 isn't created: the adapter still has its
    // single sheet.
    EXPECT_EQ(Element->ExportToExcelSheet(adapter, 2, 7), 7);
    EXPECT_EQ(adapter.SheetCount(), 1);
    QStringList lines{QStringLiteral("kept")};
    qint32 columns = 3;
    Element->IntExportToAGS(lines, columns);
    Element->GetCSVContent(lines, QLatin1Char(';'));
    // Both outputs append to what the caller passes in, so "kept" must remain the sole entry and
    // the column count must stay 3.
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(columns, 3);
    EXPECT_TRUE(Element->PORTAL_RenderText(TWO_System::CreatePage(2100, 2970)).isEmpty());
    EXPECT_FALSE(QFile::exists(File("never.xlsx")));
}

TEST_F(ReportExports, AgsHeadingComesOnceFromTheFirstColumnTitle)
{
    // The title holds the heading lines, split at line breaks and trimmed. The second has four
    // fields after "HEADING" is counted with "A", "B" and "C" but without the empty one...
    QuarvoPtr<TYClass_DrawReport> first =
        MakeElement({{"\"GROUP\",\"SAMP\"\r\n \"HEADING\",\"A\",,\"B\",\"C\" \r", 0, 0}, {"", 0, 0}});
    SetLines(*first,
             {{QStringLiteral("\"DATA\""), QStringLiteral("\"1\"")}, {QString(), QStringLiteral("x\ry")}});
    QuarvoPtr<TYClass_DrawReport> second = MakeElement({{"\"OTHER\"\r\"HEADING\",\"E\"", 0, 0}});
    SetLines(*second, {{QStringLiteral("\"DATA\",\"2\"")}});
    QStringList lines;
    qint32 columns = 0;
    // Both reports write into the same list and counter; the state left by the first makes the
    // second leave out its own heading.
    first->IntExportToAGS(lines, columns);
    EXPECT_EQ(columns, 4);
    second->IntExportToAGS(lines, columns);
    EXPECT_EQ(columns, 4);
    // Filled cells of a line are joined by commas. An empty cell adds no comma, and a CR within a
    // cell starts a new line, so "x\ry" yields two entries.
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("\"GROUP\",\"SAMP\""),
                           QStringLiteral("\"HEADING\",\"A\",,\"B\",\"C\""), QStringLiteral("\"DATA\",\"1\""),
                           QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("\"DATA\",\"2\"")}));
}

TEST_F(ReportExports, PortalTextJoinsTheContentLinesWithTheListSeparator)
{
    SetLines(*Element, {{QStringLiteral("a"), QString(), QStringLiteral("b")}, {QStringLiteral("c\r\nd")}});
    // The empty middle cell keeps its separator, but missing trailing cells add none. There is no
    // title line, and a line break within a cell is passed on without quotes.
    EXPECT_EQ(Element->PORTAL_RenderText(TWO_System::CreatePage(2100, 2970)),
              QStringLiteral("a;;b\r\nc\r\nd"));
}

TEST_F(ReportExports, TheSpreadsheetSeamWritesThroughTheAdapterBehindIt)
{
    SetGrainLines();
    TQuarvoExcelSpreadsheet sheet;
    // Writing to sheet index 1 makes the adapter grow to two sheets, with sheet 0 left empty.
    EXPECT_EQ(Element->ExportToSpreadsheet(sheet, 1, 0), 5);
    EXPECT_EQ(sheet.Adapter().SheetCount(), 2);
    EXPECT_EQ(sheet.Adapter().SheetCaption(1), QStringLiteral("Report"));
    EXPECT_EQ(sheet.Adapter().CellText(1, 0), QStringLiteral("SU"));

    // Reports on sheets of their own (a layout's report tabs) name them.
    QuarvoPtr<TYClass_DrawReport> limits = MakeElement({{"Parameter", 0, 0}});
    // Excel forbids ':' and '/' in sheet names. Each becomes a blank, and as the colon was already
    // followed by one, two blanks stand in "Limits  soil water".
    limits->Basic()->SetElementName(QStringLiteral("Limits: soil/water"));
    SetLines(*limits, {{QStringLiteral("Pb")}});
    Element->Basic()->SetElementName(QStringLiteral("Grain sizes"));
    TQuarvoExcelSpreadsheet tabs;
    Element->ExportToSpreadsheet(tabs, 0, 0);
    limits->ExportToSpreadsheet(tabs, 1, 0);
    tabs.SaveToFile(File("tabs.xlsx"));
    const QJsonObject tabsBook = ReadWithOpenpyxl(File("tabs.xlsx"));
    EXPECT_EQ(SheetsOf(tabsBook),
              (QStringList{QStringLiteral("Grain sizes"), QStringLiteral("Limits  soil water")}));
    EXPECT_EQ(CellOf(tabsBook, QStringLiteral("Limits  soil water!A2")), QStringLiteral("s|Pb|General|left"));

    // A writer without the adapter is left alone.
    struct TOtherSheet : IQuarvoSpreadsheet {
        void SetActiveWorksheet(qint32) override {}
        void SaveToFile(const QString&) override {}
        void CheckShowExcelFile(const QString&) override {}
    } other;
    // With no adapter behind the interface, the export returns the start row 3 unchanged, just as
    // it does without a drawn report.
    EXPECT_EQ(Element->ExportToSpreadsheet(other, 0, 3), 3);

    // The measurement model's seam reads and writes cells of the same adapter.
    IQuarvoSpreadsheetAdapter& book = sheet;
    book.SetActiveWorksheet(0);
    book.SetCellString(0, 0, QStringLiteral("Name"));
    book.SetCellInteger(1, 0, 42);
    book.SaveToFile(File("methods.xlsx"));
    TQuarvoExcelSpreadsheet back;
    back.LoadFromFile(File("methods.xlsx"));
    back.SetActiveWorksheet(0);
    EXPECT_EQ(back.RowCount(), 2);
    // The cell was written as an integer and is read back as text.
    EXPECT_EQ(back.CellText(1, 0), QStringLiteral("42"));
}

}  // namespace
