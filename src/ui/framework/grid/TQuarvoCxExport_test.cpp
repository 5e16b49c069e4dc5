/*
 * Exports small record grids as workbook, delimited text, HTML and XML, then reads the files back
 * and compares their content. The fixture gives each test a temporary folder and a grid over a
 * table of two awkward records; the master-detail tests use the folder but build grids of their
 * own. Files are written in two ways: a view's ExportView, which raises EQuarvoError on failure,
 * and TSpreadSheetExport, which answers false. The workbook checks run a script, so they need
 * /usr/bin/python3 with openpyxl installed.
 */
#include "ui/framework/grid/TQuarvoCxExport.h"

#include "core/EQuarvoError.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "foundation/helpers/HelpersTestSupport.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/grid/GridTestSupport.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace GridTest;

namespace {

class GridExport : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        // NAME is text, COUNT a number without decimals, DEPTH a number with two decimals and
        // TAKEN a date. The exports are expected to head them with "Long " and the field name,
        // such as "Long NAME".
        FTable = MakeTable(
            {{"NAME", "C", 20, 0}, {"COUNT", "N", 5, 0}, {"DEPTH", "N", 8, 2}, {"TAKEN", "D", 8, 0}});
        AddRow(*FTable, {"old", "3", "1.25", "01.01.1800"});
        // One value carries the semicolon separator, double quotes, a line break and markup, so a
        // single record tests the escaping of each text format. Its date, 1 January 1900, is
        // expected as a real date in the workbook, while the 1800 date above has to stay text.
        AddRow(*FTable, {"a;b \"q\"\nline <b>", "-7", "2.5", "01.01.1900"});
        FGrid = std::make_unique<TQuarvoCxGrid>();
        FGrid->QuarvoRootLevelView()->Initialize(FTable.get(), true);
    }
    QString File(const QString& AName) const { return FDir.filePath(AName); }
    // Every cell of the first sheet as "A1=<type>:<value>", read by openpyxl.
    static QStringList ReadWorkbook(const QString& AFileName)
    {
        // Empty cells print nothing. A date prints the type name of the raw value but only its
        // day, so the second record's TAKEN reads "D3=datetime:1900-01-01". A text with a line
        // break comes back as two entries of the list, because the output is split at line ends.
        const QString script =
            QStringLiteral("import sys, openpyxl\n"
                           "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                           "for row in ws.iter_rows():\n"
                           "    for c in row:\n"
                           "        if c.value is not None:\n"
                           "            v = c.value.date().isoformat() if c.is_date else c.value\n"
                           "            print('%s=%s:%s' % (c.coordinate, type(c.value).__name__, v))\n");
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, AFileName});
        // A script that does not start, takes longer than a minute or ends with an error is
        // recorded as a failure. The empty list then lets the caller's own checks fail instead of
        // stopping here.
        if (!python.waitForFinished(60000) || python.exitCode() != 0) {
            ADD_FAILURE() << python.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir FDir;
    // The grid works on a plain pointer to this table. Members are destroyed in reverse order, so
    // the table has to stay declared before FGrid to outlive it.
    QuarvoPtr<TYClass_Table> FTable;
    std::unique_ptr<TQuarvoCxGrid> FGrid;
};

TEST_F(GridExport, AWorkbookHoldsNumbersAsNumbersAndDatesBeforeTheWorkbookEpochAsText)
{
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    // The upper-case extension must still select the workbook type.
    view->ExportView(File(QStringLiteral("grid.XLSX")), true);
    const QStringList cells = ReadWorkbook(File(QStringLiteral("grid.XLSX")));
    for (const QString& expected :
         {QStringLiteral("A1=str:Long NAME"), QStringLiteral("B2=int:3"), QStringLiteral("C2=float:1.25"),
          QStringLiteral("D2=str:01.01.1800"), QStringLiteral("B3=int:-7"), QStringLiteral("C3=float:2.5"),
          QStringLiteral("D3=datetime:1900-01-01")})
        EXPECT_TRUE(cells.contains(expected)) << expected.toStdString() << "\n"
                                              << cells.join(QLatin1Char('\n')).toStdString();
    // The numeric editors are the grid's own as before.
    FGrid->resize(600, 300);
    // The in-place editor can take the keyboard focus, which the last check asks for, only once
    // the window is really on screen.
    FGrid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FGrid.get()));
    FGrid->BeginDataEdit();
    QTableView* table = view->TableView();
    // Column 2 is DEPTH, so the editor opened here has to be the numeric one.
    table->setCurrentIndex(table->model()->index(0, 2));
    table->edit(table->currentIndex());
    EXPECT_TRUE(qobject_cast<TQuarvoCxNumericEdit*>(QApplication::focusWidget()));
}

TEST_F(GridExport, TextHtmlAndXmlKeepSeparatorsQuotesBreaksAndMarkup)
{
    // The German settings apply to the text export alone. They are put back before the first
    // ASSERT, since a failing ASSERT leaves the test at once and would hand the changed settings
    // to the tests that follow.
    const TQuarvoFormatSettings previous = QuarvoFormatSettings();
    SetQuarvoFormatSettings(GermanSettings());
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    view->ExportView(File(QStringLiteral("grid.txt")), true);
    SetQuarvoFormatSettings(previous);
    const QStringList lines = LoadDelimitedTextFile(File(QStringLiteral("grid.txt")), QLatin1Char(';'));
    // One header line and two records: the line break inside the quoted value must not count as a
    // fourth line. This is an ASSERT because lines[2] is read below.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(SplitDelimitedLine(lines[0], QLatin1Char(';')),
              (QStringList{"Long NAME", "Long COUNT", "Long DEPTH", "Long TAKEN"}));
    EXPECT_EQ(SplitDelimitedLine(lines[2], QLatin1Char(';')).value(0), QStringLiteral("a;b \"q\"\nline <b>"));

    view->ExportView(File(QStringLiteral("grid.html")), true);
    QFile html(File(QStringLiteral("grid.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    // The value's own angle brackets and quotes become entities, while its line break becomes a
    // real tag, so the break must not be escaped along with the text.
    EXPECT_TRUE(page.contains(QStringLiteral("<td>a;b &quot;q&quot;<br>line &lt;b&gt;</td>")));
    EXPECT_EQ(page.count(QStringLiteral("<table")), 1);

    view->ExportView(File(QStringLiteral("grid.xml")), true);
    QFile xmlFile(File(QStringLiteral("grid.xml")));
    ASSERT_TRUE(xmlFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&xmlFile);
    QStringList texts;
    int rows = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("Row")) ++rows;
        // readElementText moves the reader to the end of the cell, so the loop goes on with the
        // next element.
        if (xml.name() == QLatin1String("Cell")) texts << xml.readElementText();
    }
    // atEnd is also true after a parse error, so only this check tells a complete document from a
    // broken one. The three rows are the header and two records.
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("a;b \"q\"\nline <b>")));
}

TEST_F(GridExport, OtherExtensionsAndFailedWritesRaiseWithTheFileName)
{
    TQuarvoCxTableView* view = FGrid->QuarvoRootLevelView();
    // The first two names have a type the export does not write; the others point into a folder
    // that does not exist. Both kinds raise the same error number, with the full path in the
    // message.
    for (const QString& name :
         {File(QStringLiteral("grid.csv")), File(QStringLiteral("grid.xls")),
          File(QStringLiteral("missing/grid.xlsx")), File(QStringLiteral("missing/grid.txt")),
          File(QStringLiteral("missing/grid.html"))}) {
        try {
            view->ExportView(name, true);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 1709);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(name)) << e.what();
        }
        EXPECT_FALSE(QFile::exists(name));
    }
    QStringList filters;
    TQuarvoCxTableView::AddExportFilters(filters);
    // Lists compare by position, so the order of the filters is tested too.
    EXPECT_EQ(filters, (QStringList{"MS Excel 2007 file|*.xlsx", "XML Document|*.xml", "Web page|*.html",
                                    "Text|*.txt"}));
}

TEST_F(GridExport, AMasterDetailGridIsWrittenMasterRowByMasterRowWhateverTheType)
{
    auto master = MakeTable({{"KEY", "C", 5, 0}, {"TITLE", "C", 10, 0}});
    AddRow(*master, {"A", "first"});
    AddRow(*master, {"B", "second"});
    auto detail = MakeTable({{"KEY", "C", 5, 0}, {"VAL", "C", 10, 0}});
    AddRow(*detail, {"A", "a1"});
    AddRow(*detail, {"B", "b1"});
    // This record belongs to A but follows one of B, so the expected rows show that details are
    // grouped under their master and not written in table order.
    AddRow(*detail, {"A", "a2"});
    TQuarvoCxGrid grid;
    grid.QuarvoRootLevelView()->Initialize(master.get(), true);
    TQuarvoCxTableView* details = grid.AddDetailLevel(grid.QuarvoRootLevelView(), QStringLiteral("Values"));
    details->Initialize(detail.get(), 0, 0, true);
    const TQuarvoCxExportSheet sheet = LayoutMasterDetailForExport(grid);
    // Each row is flattened to one string: cells joined by "|", header cells in brackets. The
    // leading cell holds "-" on a master row and is empty on the detail rows.
    QStringList rows;
    for (const auto& row : sheet.Rows) {
        QStringList cells;
        for (const auto& cell : row)
            cells << (cell.Header ? QStringLiteral("[%1]").arg(cell.Text) : cell.Text);
        rows << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(rows, (QStringList{"[]|[Long KEY]|[Long TITLE]", "-|A|first", "|[Long KEY]|[Long VAL]", "|A|a1",
                                 "|A|a2", "-|B|second", "|[Long KEY]|[Long VAL]", "|B|b1"}));

    grid.QuarvoRootLevelView()->ExportView(File(QStringLiteral("md.xml")), true);
    QFile xml(File(QStringLiteral("md.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    // The detail header is repeated under each of the two masters, hence two captions.
    EXPECT_EQ(QString::fromUtf8(xml.readAll()).count(QStringLiteral("<Caption>Long VAL</Caption>")), 2);
    grid.QuarvoRootLevelView()->ExportView(File(QStringLiteral("md.xlsx")), true);
    const QStringList cells = ReadWorkbook(File(QStringLiteral("md.xlsx")));
    // Sheet row 1 is the header, 2 is master A, 3 to 5 its detail header and two records, 6 is
    // master B, 7 its detail header and 8 the record b1.
    EXPECT_TRUE(cells.contains(QStringLiteral("A2=str:-")));
    EXPECT_TRUE(cells.contains(QStringLiteral("A6=str:-")));
    EXPECT_TRUE(cells.contains(QStringLiteral("C8=str:b1")));
}

TEST_F(GridExport, TheSpreadSheetExportFillsTheGivenSheetAndAnswersFalseInsteadOfRaising)
{
    auto master = MakeTable({{"KEY", "C", 5, 0}, {"TITLE", "C", 10, 0}});
    AddRow(*master, {"A", "first"});
    auto detail = MakeTable({{"KEY", "C", 5, 0}, {"VAL", "C", 10, 0}});
    AddRow(*detail, {"A", "a1"});
    TQuarvoCxGrid grid;
    grid.QuarvoRootLevelView()->Initialize(master.get(), true);
    grid.AddDetailLevel(grid.QuarvoRootLevelView(), QStringLiteral("Values"))
        ->Initialize(detail.get(), 0, 0, true);

    TQuarvoCxExportSheet sheet;
    {
        // The inner block destroys the exporter before the sheet is looked at.
        TSpreadSheetExport exporter(&grid, &sheet);
        EXPECT_EQ(exporter.SpreadSheet(), &sheet);
        EXPECT_TRUE(exporter.ExportToExcel(File(QStringLiteral("given.xlsx"))));
    }
    // Header, master row, detail header and detail record make four rows, which puts a1 in C4 of
    // the file.
    ASSERT_EQ(sheet.Rows.size(), 4u) << "the caller's sheet outlives the exporter";
    EXPECT_TRUE(sheet.MasterDetail);
    EXPECT_EQ(sheet.Rows[1][0].Text, QStringLiteral("-"));
    EXPECT_TRUE(ReadWorkbook(File(QStringLiteral("given.xlsx"))).contains(QStringLiteral("C4=str:a1")));

    struct Case {
        const char* what;
        const TQuarvoCxGrid* grid;
        QString file;
    };
    const Case cases[] = {
        {"empty file name", &grid, QString()},
        {"no grid", nullptr, File(QStringLiteral("none.xlsx"))},
        {"no written type", &grid, File(QStringLiteral("md.ods"))},
        {"Excel 97", &grid, File(QStringLiteral("md.xls"))},
        {"folder missing", &grid, File(QStringLiteral("missing/md.xlsx"))},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ISpreadSheetExport> exporter = std::make_unique<TSpreadSheetExport>(c.grid);
        EXPECT_FALSE(exporter->ExportToExcel(c.file)) << c.what;
        // The case without a file name has no path to look for.
        if (!c.file.isEmpty()) EXPECT_FALSE(QFile::exists(c.file)) << c.what;
    }
    // The view's command does not pass a file it could not write as exported.
    EXPECT_THROW(grid.QuarvoRootLevelView()->ExportView(File(QStringLiteral("missing/md.xml")), true),
                 EQuarvoError);
}

}  // namespace
