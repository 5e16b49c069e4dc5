// The import source reader: the file types and their lists, text files with
// their separators, workbooks written by libxlsxwriter and read back as
// openpyxl reads them, loads on the thread pool that a second selection
// overtakes, shapefiles, the column-format reshaping and bad files.
#include "ui/queries/import/QuarvoImportHelper.h"

#include "core/EQuarvoError.h"
#include "core/TY_ValueLists.h"
#include "data/spreadsheet/SpreadsheetTestSupport_test.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "gis/kernel/TEGISFormatConverter.h"
#include "model/measurements/import/TYClass_YMesImport.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// Each test gets a fresh temporary directory, removed with its contents when the fixture goes. No
// test depends on files of another one, and names such as "wells.xlsx" may be used again.
class ImportHelper : public ::testing::Test {
protected:
    QString File(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
    // Creates or overwrites the file and returns its full path. The bytes reach the disk when the
    // local QFile closes on return, so a caller can hand the path to a reader at once.
    QString Write(const char* Name, const QByteArray& Bytes) const
    {
        QFile f(File(Name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return f.fileName();
    }
    // "Wells" with a header row, a text, a number, a boolean and two dates
    // (one the day before 1 March 1900); "Empty" with no cell at all;
    // "Plain" without header.
    QString WriteWorkbook(const char* Name, const char* FirstSheet = "Wells") const
    {
        // libxlsxwriter takes a plain char path. The bytes are held in a variable of their own
        // because constData() points into them.
        const QByteArray path = File(Name).toLocal8Bit();
        lxw_workbook* book = workbook_new(path.constData());
        // The sheets stand in the workbook in the order they are added here, which the tests
        // compare with the helper's list. Only the first name can be chosen by the caller, so two
        // workbooks can be told apart by it.
        lxw_worksheet* wells = workbook_add_worksheet(book, FirstSheet);
        lxw_worksheet* empty = workbook_add_worksheet(book, "Empty");
        lxw_worksheet* plain = workbook_add_worksheet(book, "Plain");
        lxw_format* date = workbook_add_format(book);
        // A workbook stores a date as a day number; only the cell's number format tells it from an
        // ordinary number. Without this format the column DRILLED would read back as numbers.
        format_set_num_format(date, "yyyy-mm-dd");
        worksheet_write_string(wells, 0, 0, "NAME", nullptr);
        worksheet_write_string(wells, 0, 1, "DEPTH", nullptr);
        worksheet_write_string(wells, 0, 2, "DRILLED", nullptr);
        worksheet_write_string(wells, 0, 3, "DRY", nullptr);
        const struct {
            const char* Name;
            double Depth;
            lxw_datetime Date;
            bool Dry;
        } rows[] = {{"B1", 12.5, {2024, 3, 5, 0, 0, 0}, false},
                    {"B 2", 7, {1900, 2, 28, 0, 0, 0}, true},
                    {"Bö3", 0.25, {1999, 12, 31, 0, 0, 0}, false}};
        // Row 0 holds the headers, so the records start at row 1. libxlsxwriter counts from 0,
        // cell names from 1: the first record, "B1", stands in cell A2.
        int r = 1;
        for (const auto& row : rows) {
            worksheet_write_string(wells, lxw_row_t(r), 0, row.Name, nullptr);
            worksheet_write_number(wells, lxw_row_t(r), 1, row.Depth, nullptr);
            // The write call wants a pointer to a datetime that is not const, hence the copy of
            // the row's value.
            lxw_datetime d = row.Date;
            worksheet_write_datetime(wells, lxw_row_t(r), 2, &d, date);
            worksheet_write_boolean(wells, lxw_row_t(r), 3, row.Dry, nullptr);
            ++r;
        }
        Q_UNUSED(empty);
        worksheet_write_string(plain, 0, 0, "x", nullptr);
        worksheet_write_number(plain, 0, 1, 3, nullptr);
        // Closing writes the file and frees the book with its sheets and formats. Before this
        // there is no complete file to read, and afterwards none of the pointers may be used.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return File(Name);
    }
    // Lets the hand-back of the loads run.
    static void WaitForLoads(TQuarvoImportHelper& AHelper)
    {
        // An idle pool is not enough: the result still has to be handed over through this thread's
        // event loop. So the loop then runs for up to 250 times 20 ms, five seconds, until
        // IsLoading() is false. A load that takes longer is not reported here; the caller's own
        // checks fail.
        QThreadPool::globalInstance()->waitForDone(10000);
        for (int i = 0; i < 250 && AHelper.IsLoading(); ++i)
            QTest::qWait(20);
        QCoreApplication::processEvents();
    }
    static QStringList FieldLongNames(const TYClass_Table& ATable)
    {
        QStringList names;
        for (int i = 0; i < ATable.FieldDefs()->Count(); ++i)
            names << ATable.FieldDefs()->Field(i)->Field_Long();
        return names;
    }

    QTemporaryDir Dir;
};

TEST_F(ImportHelper, TheExtensionChoosesTheTypeItsListAndItsLabel)
{
    // The mixed spellings show that case does not count. "data" has no extension and is text,
    // while an empty name is no type at all.
    const struct {
        const char* Name;
        TQuarvoImportFileType Type;
    } cases[] = {{"data.CSV", qift_Text},  {"data", qift_Text},        {"notes.txt", qift_Text},
                 {"a.XLS", qift_Excel},    {"b.Xlsx", qift_Excel2007}, {"c.mdb", qift_Access},
                 {"d.ACCDB", qift_Access}, {"e.Shp", qift_Shape},      {"", qift_None}};
    for (const auto& c : cases)
        EXPECT_EQ(QuarvoImportFileTypeOf(QString::fromLatin1(c.Name)), c.Type) << c.Name;

    TQuarvoImportHelper helper;
    EXPECT_EQ(helper.TableLabel(), QStringLiteral("Tables:"));
    EXPECT_TRUE(helper.FirstLineHeader());
    // Neither file exists. Selecting a text file only lists the separators, and the file is first
    // opened when one of them is chosen.
    for (const char* name : {"data.CSV", "data"}) {
        helper.SetSelectedFile(File(name));
        EXPECT_EQ(helper.FileType(), qift_Text);
        EXPECT_EQ(helper.TableLabel(), QStringLiteral("Separators:"));
        EXPECT_EQ(helper.TableNames(), (QStringList{",", ";", "/", "\\", "TAB", "Space"}));
    }
    EXPECT_EQ(QuarvoImportSeparatorOf(QStringLiteral("TAB")), QLatin1Char('\t'));
    EXPECT_EQ(QuarvoImportSeparatorOf(QStringLiteral("Space")), QLatin1Char(' '));
    EXPECT_EQ(QuarvoImportSeparatorOf(QStringLiteral("\\")), QLatin1Char('\\'));
    // This file does not exist either: the single entry is the file's name without its directory,
    // in the spelling given.
    helper.SetSelectedFile(File("wells.SHP"));
    EXPECT_EQ(helper.TableNames(), QStringList{"wells.SHP"});
    EXPECT_EQ(helper.TableLabel(), QStringLiteral("Tables:"));
}

TEST_F(ImportHelper, TextFilesKeepTheChosenSeparatorAndGiveHints)
{
    QByteArray text = "NAME;DEPTH,M;EMPTY;LONG\n";
    // The lines look like "B1;1,5;;xxx...": the comma in the number and in the header "DEPTH,M"
    // must stay inside its field when ";" is the separator. The third field is empty in all twelve
    // lines.
    for (int i = 1; i <= 12; ++i)
        text +=
            "B" + QByteArray::number(i) + ";" + QByteArray::number(i) + ",5;;" + QByteArray(30, 'x') + "\n";
    // The thirteenth record is the only one with a value in EMPTY. The hint looks at the first ten
    // records, so "late" must not show up in it.
    text += "B13;1;late;\n";
    TQuarvoImportHelper helper;
    helper.SetSelectedFile(Write("wells.csv", text));
    helper.SetSelectedTable(QStringLiteral(";"));
    ASSERT_TRUE(helper.GetHasImportData());
    EXPECT_EQ(helper.GetSourceFieldNames(), (QStringList{"NAME", "DEPTH,M", "EMPTY", "LONG"}));
    EXPECT_EQ(helper.TableData()->GetRecordCount(), 13);
    EXPECT_EQ(helper.GetFieldContents(QStringLiteral("NAME")),
              QStringLiteral("NAME  Content: B1; B2; B3; B4; B5; B6; B7; B8; B9; B10"));
    // Empty in the first ten records: the name and "Content:" only.
    EXPECT_EQ(helper.GetFieldContents(QStringLiteral("EMPTY")), QStringLiteral("EMPTY  Content: "));
    // Ten values of 30 characters with nine separators make 318 characters, and "LONG  Content: "
    // adds 15. The 333 are cut to 120, and "..." makes it 123. The cut falls on the ninth "x" of
    // the fourth value, hence the ending "x...".
    const QString hint = helper.GetFieldContents(QStringLiteral("LONG"));
    EXPECT_EQ(hint.size(), 123);
    EXPECT_TRUE(hint.endsWith(QLatin1String("x...")));
    EXPECT_EQ(helper.GetFieldContents(QStringLiteral("NOFIELD")), QString());

    // The header flag reads a text file again; the first line becomes data.
    const int reads = helper.ReadCount();
    // Exactly one more read is expected. The 13 records become 14 because the header line now
    // counts as a record, the first one.
    helper.SetFirstLineHeader(false);
    EXPECT_EQ(helper.ReadCount(), reads + 1);
    EXPECT_EQ(helper.TableData()->GetRecordCount(), 14);
    EXPECT_EQ(helper.TableData()->GetRecord(0)->GetValue(0), QStringLiteral("NAME"));
    // Another separator splits otherwise.
    helper.SetFirstLineHeader(true);
    // The header line "NAME;DEPTH,M;EMPTY;LONG" has a single comma, so it gives two fields, and
    // the semicolons stay in their names.
    helper.SetSelectedTable(QStringLiteral(","));
    EXPECT_EQ(helper.GetSourceFieldNames(), (QStringList{"NAME;DEPTH", "M;EMPTY;LONG"}));
}

TEST_F(ImportHelper, WorkbookSheetsAndCellsEqualWhatOpenpyxlReads)
{
    const QString file = WriteWorkbook("wells.xlsx");
    // A second, independent reader supplies the expected values, so the checks do not rest on the
    // constants written into the workbook alone.
    const QJsonObject book = SpreadsheetTest::ReadWithOpenpyxl(file);
    TQuarvoImportHelper helper;
    int started = 0, finished = 0;
    helper.OnOpenStart = [&] { ++started; };
    helper.OnOpenFinish = [&] { ++finished; };
    helper.SetSelectedFile(file);
    // The start event comes from within SetSelectedFile, before the event loop has run. The finish
    // event needs the hand-back and is therefore checked only after the wait.
    EXPECT_EQ(started, 1);
    WaitForLoads(helper);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(helper.LoadError().isEmpty()) << helper.LoadError().toStdString();
    // Every sheet, also the empty one, in the workbook's order.
    EXPECT_EQ(helper.TableNames(), SpreadsheetTest::SheetsOf(book));
    EXPECT_EQ(helper.TableNames(), (QStringList{"Wells", "Empty", "Plain"}));

    helper.SetSelectedTable(QStringLiteral("Wells"));
    ASSERT_TRUE(helper.GetHasImportData());
    // The reference points into the table owned by the helper. It must not be used once another
    // table is selected, since that forgets the table data.
    const TYClass_Table& t = *helper.TableData();
    EXPECT_EQ(helper.GetSourceFieldNames(), (QStringList{"NAME", "DEPTH", "DRILLED", "DRY"}));
    ASSERT_EQ(t.GetRecordCount(), 3);
    for (int r = 0; r < 3; ++r) {
        // Record 0 stands in sheet row 2, because sheet row 1 is the header.
        const QString row = QString::number(r + 2);
        // The cell comes as parts divided by "|", and section(1, 1) takes the second one, the
        // value.
        EXPECT_EQ(t.GetRecord(r)->GetValue(0),
                  SpreadsheetTest::CellOf(book, "Wells!A" + row).section('|', 1, 1));
        EXPECT_EQ(t.GetRecord(r)->GetValueReal(1),
                  SpreadsheetTest::CellOf(book, "Wells!B" + row).section('|', 1, 1).toDouble());
        // The date as openpyxl gives it (the serial 59 is 28 February 1900).
        const QDate expected = QDate::fromString(
            SpreadsheetTest::CellOf(book, "Wells!C" + row).section('|', 1, 1).left(10), Qt::ISODate);
        // Both sides are compared as calendar days: left(10) above keeps the "yyyy-mm-dd" of the
        // expected text and drops a time behind it. The row of 1900 would be a day off if the
        // reader applied the shift for Excel's non-existent 29 February 1900 (serial 60) too
        // early.
        int y = 0, m = 0, d = 0;
        EXPECT_TRUE(TryDecodeDate(t.GetRecord(r)->GetValueDate(2), y, m, d)) << r;
        EXPECT_EQ(QDate(y, m, d), expected) << r;
        // Both sides are put in upper case, so only the truth value has to agree, not its
        // spelling.
        EXPECT_EQ(t.GetRecord(r)->GetValue(3).toUpper(),
                  SpreadsheetTest::CellOf(book, "Wells!D" + row).section('|', 1, 1).toUpper());
    }

    // A sheet without cells is an empty table; without header the columns
    // are "Col" and their number.
    helper.SetSelectedTable(QStringLiteral("Empty"));
    EXPECT_FALSE(helper.GetHasImportData());
    helper.SetSelectedTable(QStringLiteral("Plain"));
    // Plain was just read with the flag still on, which took its only row as the header. The
    // change of the flag alone reads it again and turns that row into a record.
    helper.SetFirstLineHeader(false);
    ASSERT_TRUE(helper.GetHasImportData());
    EXPECT_EQ(helper.GetSourceFieldNames(), (QStringList{"Col001", "Col002"}));
    EXPECT_EQ(helper.TableData()->GetRecord(0)->GetValue(0), QStringLiteral("x"));
    // A sheet the workbook lacks reads nothing.
    helper.SetSelectedTable(QStringLiteral("Nowhere"));
    EXPECT_EQ(helper.TableData(), nullptr);
}

TEST_F(ImportHelper, ASecondSelectionOvertakesALoadThatStillRuns)
{
    // The first sheet's name differs, so the list of tables shows which file's result the helper
    // took.
    const QString a = WriteWorkbook("a.xlsx", "SheetOfA");
    const QString b = WriteWorkbook("b.xlsx", "SheetOfB");
    // "entered" tells the test that a load of A has reached the hook, and "release" holds it
    // there. Both are declared before the scope object, so they outlive its destructor and the
    // loads that use them.
    QSemaphore entered, release;
    // Installed for this test only, also when it fails early.
    struct THookScope {
        TQuarvoExcelLoadHook Previous;
        QSemaphore* Release;
        ~THookScope()
        {
            // Four permits are more than the two loads of A can wait for, so none stays blocked
            // after an early exit. The wait comes before the old hook is put back, so that no load
            // is still inside the lambda with its references to the semaphores.
            Release->release(4);
            QThreadPool::globalInstance()->waitForDone(10000);
            SetQuarvoExcelLoadHook(std::move(Previous));
        }
    } scope{SetQuarvoExcelLoadHook([&, a](const QString& AFile) {
                // Only A is held. B passes straight through and can finish first, on another
                // thread of the pool.
                if (AFile != a) return;
                entered.release();
                release.acquire();
            }),
            &release};
    {
        TQuarvoImportHelper helper;
        int finished = 0;
        helper.OnOpenFinish = [&] { ++finished; };
        helper.SetSelectedFile(a);
        // Without this wait B might be selected before A's load has begun, and nothing would be
        // overtaken.
        ASSERT_TRUE(entered.tryAcquire(1, 5000));
        helper.SetSelectedFile(b);
        // B finishes while A is held; A's late result is dropped.
        for (int i = 0; i < 250 && finished == 0; ++i)
            QTest::qWait(20);
        ASSERT_EQ(finished, 1);
        release.release();
        WaitForLoads(helper);
        // The count is still 1: A's load belongs to an older generation, so its result neither
        // raises the finish event nor replaces B's sheets.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(helper.TableNames(), (QStringList{"SheetOfB", "Empty", "Plain"}));
        helper.SetSelectedTable(QStringLiteral("SheetOfB"));
        EXPECT_TRUE(helper.GetHasImportData());

        // The helper goes while a load runs: the load keeps its adapter.
        helper.SetSelectedFile(a);
        // The load is now known to be held in the hook, and the helper is destroyed at the end of
        // this block with it still under way.
        ASSERT_TRUE(entered.tryAcquire(1, 5000));
    }
    // Released only after the helper is gone. The event loop then runs once more, so that a late
    // result would be delivered here; the test passes when that does not touch the destroyed
    // helper.
    release.release();
    QThreadPool::globalInstance()->waitForDone(10000);
    QCoreApplication::processEvents();
}

TEST_F(ImportHelper, FilesThatAreNotWhatTheyClaimGiveAMessageAndNoTable)
{
    TQuarvoImportHelper helper;
    // Plain text under a workbook's extension. The load fails on the pool, so nothing is raised
    // from SetSelectedFile, and the message is found in LoadError() with the file's path in it.
    helper.SetSelectedFile(Write("fake.xlsx", "NAME;DEPTH\nB1;3\n"));
    WaitForLoads(helper);
    EXPECT_TRUE(helper.LoadError().contains(File("fake.xlsx"))) << helper.LoadError().toStdString();
    EXPECT_TRUE(helper.TableNames().isEmpty());
    // After a failed load, choosing a sheet does not raise either; there is just no data.
    helper.SetSelectedTable(QStringLiteral("Sheet1"));
    EXPECT_FALSE(helper.GetHasImportData());

    // A part that unpacks beyond the limit is refused from the archive's
    // directory, before anything is unpacked.
    SpreadsheetTest::RunPython(QStringLiteral(R"(import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", "<Types/>")
    z.writestr("xl/workbook.xml", "<workbook><sheets><sheet name='S' r:id='rId1'/></sheets></workbook>")
    with z.open("xl/worksheets/sheet1.xml", "w", force_zip64=True) as f:
        block = b" " * (1 << 20)
        for _ in range(300): f.write(block)
)"),
                               {File("bomb.xlsx")});
    // The sheet part is 300 blocks of 1 MiB blanks, which deflate to less than 4 MiB. The size of
    // the file on disk thus gives no hint of what it unpacks to.
    ASSERT_LT(QFileInfo(File("bomb.xlsx")).size(), 4 << 20);
    QElapsedTimer clock;
    clock.start();
    helper.SetSelectedFile(File("bomb.xlsx"));
    WaitForLoads(helper);
    // The time limit stands for "nothing was unpacked"; it covers the whole way from the selection
    // to the handed-back error.
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(helper.LoadError().isEmpty());
    EXPECT_TRUE(helper.TableNames().isEmpty());

    // An Access file that cannot be opened raises, with no table kept; the
    // header flag of an Access source reads nothing again.
    EXPECT_THROW(helper.SetSelectedFile(File("missing.mdb")), std::exception);
    // The type stays set although the selection raised, so the flag change below is really tried
    // on an Access source.
    EXPECT_EQ(helper.FileType(), qift_Access);
    const int reads = helper.ReadCount();
    helper.SetFirstLineHeader(false);
    EXPECT_EQ(helper.ReadCount(), reads);
    EXPECT_EQ(helper.TableData(), nullptr);

    // A missing text file raises and forgets the table.
    helper.SetSelectedFile(File("missing.csv"));
    EXPECT_THROW(helper.SetSelectedTable(QStringLiteral(";")), std::exception);
    EXPECT_EQ(helper.TableData(), nullptr);
}

TEST_F(ImportHelper, ShapefilesGiveTheirCoordinatesAndAttributes)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->MakeOwnTableStructure();
    table->ReadFromASCII(QStringList{"NAME;XCOORD;YCOORD", "B1;533200;5684050", "B2;533300;5684100"},
                         QLatin1Char(';'), true);
    TEGISFormatConverter converter;
    // The field for Y is passed before the one for X, while the fields read back start with
    // XCOORD. Mixing up the two would swap the coordinates.
    ASSERT_TRUE(converter.DoConvertion(*table, TEGISFormatConverter::fd_PointShape, File("wells.shp"),
                                       QStringLiteral("YCOORD"), QStringLiteral("XCOORD")));
    TQuarvoImportHelper helper;
    helper.SetSelectedFile(File("wells.shp"));
    // A shapefile holds a single table, so an empty entry is enough to read it.
    helper.SetSelectedTable(QString());
    ASSERT_TRUE(helper.GetHasImportData());
    const QStringList names = helper.GetSourceFieldNames();
    EXPECT_EQ(names.mid(0, 2), (QStringList{"XCOORD", "YCOORD"}));
    EXPECT_TRUE(names.contains(QStringLiteral("NAME")));
    EXPECT_EQ(helper.TableData()->GetRecordCount(), 2);
    // The attribute is looked up by name, because only the places of the two coordinate fields are
    // fixed by this test.
    EXPECT_EQ(helper.TableData()->GetRecord(1)->GetValue(
                  helper.TableData()->FindFieldIndex(QStringLiteral("NAME"))),
              QStringLiteral("B2"));
}

TEST_F(ImportHelper, TheColumnFormatIsPivotedAndTheTableAsReadComesBack)
{
    TQuarvoImportHelper helper;
    // One line per measured value: S1 has pH and EC, S2 only pH. Grouped by SAMPLE, the three
    // lines become two records, with the entries of PARAM as new fields filled from VALUE.
    helper.SetSelectedFile(Write("long.csv", "SAMPLE;PARAM;VALUE\nS1;pH;7.1\nS1;EC;450\nS2;pH;6.8\n"));
    helper.SetSelectedTable(QStringLiteral(";"));
    auto options = TY_Quarvo::CreateRoot<TYClass_YMesImportDataSourceLDM>();
    options->GroupFieldList()->AddString(QStringLiteral("SAMPLE"));
    options->SetParameterField(QStringLiteral("PARAM"));
    options->SetValueField(QStringLiteral("VALUE"));
    ASSERT_TRUE(helper.TransformDataSourceLDM(options.get()));
    EXPECT_EQ(helper.TableData()->GetRecordCount(), 2);
    EXPECT_TRUE(helper.GetSourceFieldNames().contains(QStringLiteral("pH")));
    // The fields as read stay the source's.
    ASSERT_NE(helper.OriginalFieldDefs(), nullptr);
    EXPECT_EQ(helper.OriginalFieldDefs()->Count(), 3);
    // A second reshaping starts from the table as read again.
    ASSERT_TRUE(helper.TransformDataSourceLDM(options.get()));
    EXPECT_EQ(helper.TableData()->GetRecordCount(), 2);
    helper.RestoreOriginalData();
    EXPECT_EQ(helper.GetSourceFieldNames(), (QStringList{"SAMPLE", "PARAM", "VALUE"}));
    EXPECT_EQ(helper.TableData()->GetRecordCount(), 3);
}

}  // namespace
