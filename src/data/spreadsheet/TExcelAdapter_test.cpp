/*
 * Checks the adapter against a second implementation: what it writes is read by openpyxl in a
 * Python script, and it reads files made by openpyxl or put together from raw XML, so a mistake
 * shared by its own writer and reader would still show. One test also sends a workbook through
 * both of its own ends. The fixture sets the date and time formats and gives a temporary folder,
 * and expected texts such as 24.12.2023 rest on those settings. The format-code tests work on
 * plain functions and run without the fixture.
 */
#include "data/spreadsheet/TExcelAdapter.h"

#include "core/EQuarvoError.h"
#include "data/spreadsheet/Quarvo_ExcelFormats.h"
#include "data/spreadsheet/Quarvo_XlsxReader.h"
#include "data/spreadsheet/SpreadsheetTestSupport_test.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TablesTestSupport.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace SpreadsheetTest;

namespace {

class ExcelAdapterTest : public TablesTest::TablesFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the format settings are replaced, since shown dates and
        // format codes are derived from them: with a dot as separator, DD/MM/YYYY shows 24.12.2023
        // and gives the code dd.mm.yyyy.
        TablesFixture::SetUp();
        TQuarvoFormatSettings settings;
        settings.DateSeparator = QLatin1Char('.');
        settings.ShortDateFormat = QStringLiteral("DD/MM/YYYY");
        settings.LongTimeFormat = QStringLiteral("hh:nn:ss");
        SetQuarvoFormatSettings(settings);
        ASSERT_TRUE(FDir.isValid());
    }
    QString File(const char* Name) const { return QDir(FDir.path()).filePath(QString::fromLatin1(Name)); }

    // A table of text, integer, real, date and time-stamp fields.
    static QuarvoPtr<TYClass_Table> MakeTable()
    {
        // The order of these calls fixes the field indexes 0 to 4 that AddRow writes to, and with
        // them the columns A to E the tests look at.
        QuarvoPtr<TYClass_Table> table = TYClass_Table::CreateFromSystemStructure(QString());
        TYClass_FieldDefs* fields = table->FieldDefs();
        fields->AddTextFieldDef(QStringLiteral("NAME"), 20, QStringLiteral("Name"));
        fields->AddIntFieldDef(QStringLiteral("COUNT"), QStringLiteral("Count"));
        fields->AddDoubleFieldDef(QStringLiteral("VALUE"), QStringLiteral("Value"));
        fields->AddDateFieldDef(QStringLiteral("DAY"), QStringLiteral("Day"));
        fields->AddTimeStampFieldDef(QStringLiteral("STAMP"), QStringLiteral("Stamp"));
        return table;
    }
    static void AddRow(TYClass_Table& Table, const QString& Name, const QString& Count, const QString& Value,
                       double Day, double Stamp)
    {
        // Count and Value come as texts, so a row can hold something that is no number in a
        // numeric field. A day or stamp of 0 leaves its field unset.
        TYClass_Record* r = Table.AppendRecord();
        r->SetValue(0, Name);
        r->SetValue(1, Count);
        r->SetValue(2, Value);
        if (Day != 0) r->SetValueDate(3, Day);
        if (Stamp != 0) r->SetValueTimeStamp(4, Stamp);
    }
    // Makes a workbook with openpyxl from the body of a script that has
    // openpyxl, datetime and the file name `out` at hand and saves `wb`.
    void MakeWithOpenpyxl(const QString& FileName, const QString& Body)
    {
        // The script gets the file name as an argument rather than pasted into its text, so the
        // path needs no quoting. The ASSERT_TRUE below leaves only this helper, not the test that
        // called it.
        RunPython(QStringLiteral("import sys, datetime, openpyxl\nout = sys.argv[1]\n") + Body +
                      QStringLiteral("\nwb.save(out)\n"),
                  {FileName});
        ASSERT_TRUE(QFile::exists(FileName));
    }
    // A hand-made xlsx of one sheet whose XML is given (Python's zipfile).
    void MakeRawXlsx(const QString& FileName, const QString& SheetXml, const QString& Extra = QString())
    {
        // Writes just the parts needed to find one sheet named Raw. There are no styles and no
        // shared strings unless Extra adds them, which runs before the archive is closed. The
        // sheet XML is stored as given, so it may be malformed on purpose.
        const QString script = QStringLiteral(R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED)
z.writestr("[Content_Types].xml", "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'/>")
z.writestr("xl/workbook.xml", "<workbook xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main' xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><sheets><sheet name='Raw' sheetId='1' r:id='rId1'/></sheets></workbook>")
z.writestr("xl/_rels/workbook.xml.rels", "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'><Relationship Id='rId1' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet' Target='worksheets/sheet1.xml'/></Relationships>")
z.writestr("xl/worksheets/sheet1.xml", sys.argv[2])
)") + Extra + QStringLiteral("\nz.close()\n");
        RunPython(script, {FileName, SheetXml});
        ASSERT_TRUE(QFile::exists(FileName));
    }

    QTemporaryDir FDir;
};

// ---- Writing tables -------------------------------------------------------------------------

TEST_F(ExcelAdapterTest, TwoTablesShareOneHeaderAndTypedCellsReadBackInOpenpyxl)
{
    QuarvoPtr<TYClass_Table> first = MakeTable();
    // 43831 is 1 January 2020 and the half is noon. Program day 2 is 1 January 1900, so the -1 in
    // the next row is 29 December 1899 and 30.25 is 29 January 1900, 06:00.
    AddRow(*first, QStringLiteral("Sand"), QStringLiteral("12"), QStringLiteral("1.5"), 43831, 43831.5);
    // No numbers: the texts stay texts; a date before 1 March 1900 is text.
    AddRow(*first, QStringLiteral("Kies"), QStringLiteral("n.d."), QStringLiteral("n.d."), -1, 30.25);
    QuarvoPtr<TYClass_Table> second = MakeTable();
    AddRow(*second, QStringLiteral("Ton"), QStringLiteral("7"), QString(), 0, 0);

    TExcelAdapter adapter;
    adapter.ConnectTable(*first, meh_Shortname, QString());
    // The second call asks for long names, but row 0 is already taken, so no second header
    // appears. One header and three records leave the next row at 4.
    adapter.ConnectTable(*second, meh_Longname, QString());
    EXPECT_EQ(adapter.RowIndex(), 4);
    adapter.SaveToFile(File("tables.xlsx"));

    const QJsonObject book = ReadWithOpenpyxl(File("tables.xlsx"));
    EXPECT_EQ(SheetsOf(book), QStringList{QStringLiteral("Sheet1")});
    // Expected cells read as kind, value, format and alignment, with s for text, n for number and
    // d for date. Two cases expect no cell: C4, because the third record has an empty value, and
    // A5, because nothing follows the last record.
    const struct {
        const char* Cell;
        const char* Expected;
    } cases[] = {
        {"A1", "s|NAME|General|"},
        {"E1", "s|STAMP|General|"},
        {"A2", "s|Sand|General|"},
        {"B2", "n|12|General|"},
        {"C2", "n|1.5|General|"},
        {"D2", "d|2020-01-01T00:00:00|dd.mm.yyyy|"},
        {"E2", "d|2020-01-01T12:00:00|dd.mm.yyyy hh:mm:ss|"},
        {"B3", "s|n.d.|General|"},
        {"C3", "s|n.d.|General|"},
        {"D3", "s|29.12.1899|General|"},
        {"A4", "s|Ton|General|"},
        {"C4", "<none>"},
        {"A5", "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellOf(book, QStringLiteral("Sheet1!") + QLatin1String(c.Cell)),
                  QString::fromLatin1(c.Expected))
            << c.Cell;
    // Only the start is compared, since the fallback text of a time stamp also carries its time.
    EXPECT_TRUE(CellOf(book, QStringLiteral("Sheet1!E3")).startsWith(QStringLiteral("s|29.01.1900")))
        << CellOf(book, QStringLiteral("Sheet1!E3")).toStdString();
}

TEST_F(ExcelAdapterTest, NoHeaderTypeWritesRecordsFromRowZero)
{
    QuarvoPtr<TYClass_Table> table = MakeTable();
    AddRow(*table, QStringLiteral("Sand"), QStringLiteral("1"), QString(), 0, 0);
    TExcelAdapter adapter;
    adapter.ConnectTable(*table, meh_None, QString());
    EXPECT_EQ(adapter.RowIndex(), 1);
    EXPECT_EQ(adapter.CellText(0, 0), QStringLiteral("Sand"));
}

// ---- Sheets and captions --------------------------------------------------------------------

TEST_F(ExcelAdapterTest, SheetsAreAddedUpToTheIndexAndCaptionsAreCleanedForTheWriter)
{
    TExcelAdapter adapter;
    adapter.SetActiveWorksheet(2);
    EXPECT_EQ(adapter.SheetCount(), 3);
    EXPECT_EQ(adapter.ActiveSheetIndex(), 2);
    EXPECT_EQ(adapter.SheetCaption(1), QStringLiteral("Sheet2"));
    EXPECT_EQ(adapter.SheetCaption(2), QStringLiteral("Sheet3"));

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    // Forbidden characters turn into blanks, so the bracket, blank, star and blank before "what"
    // become four. Captions end at 31 units: after 30 letters the cut would fall inside the
    // two-unit emoji, so both units go. A clash is found without regard to case, which gives
    // sheet2~2 beside Sheet2.
    const struct {
        QString Caption;
        QString Expected;
    } cases[] = {
        {QStringLiteral("Borehole: B1/B2 [final] * what?"),
         QStringLiteral("Borehole  B1 B2  final    what ")},
        {QStringLiteral("A caption that is longer than thirty-one characters"),
         QStringLiteral("A caption that is longer than t")},
        {QStringLiteral("'quoted'"), QStringLiteral("quoted")},
        // 30 units and a surrogate pair: the pair is not split.
        {QString(30, QLatin1Char('x')) + emoji, QString(30, QLatin1Char('x'))},
        {QStringLiteral("Sheet2"), QStringLiteral("Sheet2~2")},
        {QStringLiteral("sheet2"), QStringLiteral("sheet2~2")},
        {QStringLiteral("::"), QStringLiteral("Sheet3")},  // nothing left: unchanged
    };
    for (const auto& c : cases) {
        adapter.SetActiveWorksheet(2);
        // Set directly, so that the cases start from the same caption and the last one can show it
        // unchanged.
        adapter.ActiveSheet().Caption = QStringLiteral("Sheet3");
        adapter.SetActiveWorkSheetCaption(c.Caption);
        EXPECT_EQ(adapter.SheetCaption(2), c.Expected) << c.Caption.toStdString();
    }
    adapter.SetActiveWorkSheetCaption(QStringLiteral("Sheet1"));
    EXPECT_EQ(adapter.SheetCaption(2), QStringLiteral("Sheet1~2"));
    adapter.SetCellText(0, 0, QStringLiteral("x"));
    adapter.SaveToFile(File("sheets.xlsx"));
    EXPECT_EQ(SheetsOf(ReadWithOpenpyxl(File("sheets.xlsx"))),
              (QStringList{QStringLiteral("Sheet1"), QStringLiteral("Sheet2"), QStringLiteral("Sheet1~2")}));

    // The list starts with an entry and the first sheet is made active, so the checks can tell
    // that GetSheets appends behind what is there, sorts only its own captions and leaves the last
    // sheet active.
    QStringList sheets{QStringLiteral("before")};
    adapter.SetActiveWorksheet(0);
    adapter.GetSheets(sheets);
    EXPECT_EQ(sheets, (QStringList{QStringLiteral("before"), QStringLiteral("Sheet1"),
                                   QStringLiteral("Sheet1~2"), QStringLiteral("Sheet2")}));
    EXPECT_EQ(adapter.ActiveSheetIndex(), 2);
}

TEST_F(ExcelAdapterTest, CaptionsTheWriterWouldRefuseAreMendedAtSaving)
{
    TExcelAdapter adapter;
    // Assigning Caption goes past the cleaning, so SaveToFile has to do it. The slash in a/b
    // becomes a blank; A B would be valid alone, but equals that result apart from case and gets
    // ~2; the sheet at index 2 without a caption is named by its position, Sheet3.
    adapter.ActiveSheet().Caption = QStringLiteral("a/b");
    adapter.SetActiveWorksheet(1);
    adapter.ActiveSheet().Caption = QStringLiteral("A B");
    adapter.SetActiveWorksheet(2);
    adapter.ActiveSheet().Caption = QString();
    adapter.SaveToFile(File("mended.xlsx"));
    EXPECT_EQ(SheetsOf(ReadWithOpenpyxl(File("mended.xlsx"))),
              (QStringList{QStringLiteral("a b"), QStringLiteral("A B~2"), QStringLiteral("Sheet3")}));
}

// ---- Format codes ---------------------------------------------------------------------------

TEST(ExcelFormats, PatternsBecomeFormatCodes)
{
    TQuarvoFormatSettings s;
    s.DateSeparator = QLatin1Char('.');
    s.TimeSeparator = QLatin1Char(':');
    // In these patterns n is the minute and m the month, while a format code writes m for both.
    // The slash stands for the date separator, here a dot; zzz turns into three zeros. Quoted text
    // passes unchanged, so the h in "th" is not taken for an hour.
    const struct {
        const char* Pattern;
        const char* Code;
    } patterns[] = {
        {"DD/MM/YYYY", "dd.mm.yyyy"},     {"yyyy/mm/dd", "yyyy.mm.dd"},
        {"hh:nn:ss", "hh:mm:ss"},         {"d/m/yy h:nn ampm", "d.m.yy h:mm AM/PM"},
        {"hh:nn:ss.zzz", "hh:mm:ss.000"}, {"dd\"th\" mmmm", "dd\"th\" mmmm"},
    };
    for (const auto& p : patterns)
        EXPECT_EQ(ExcelFormatOfPattern(QString::fromLatin1(p.Pattern), s), QString::fromLatin1(p.Code))
            << p.Pattern;
    // Qt tells month and minute apart by case, M and m, and both end as m in the format code.
    // Separators stay as written, since no settings are passed.
    const struct {
        const char* Qt;
        const char* Code;
    } qt[] = {
        {"dd.MM.yyyy", "dd.mm.yyyy"},     {"M/d/yy", "m/d/yy"},
        {"yyyy-MM-dd", "yyyy-mm-dd"},     {"HH:mm:ss", "hh:mm:ss"},
        {"d. MMMM yyyy", "d. mmmm yyyy"},
    };
    for (const auto& p : qt)
        EXPECT_EQ(ExcelFormatOfQtPattern(QString::fromLatin1(p.Qt)), QString::fromLatin1(p.Code)) << p.Qt;
}

TEST(ExcelFormats, DateAndTimeCodesAreToldByTheirLetters)
{
    // Letters in quotes or in a colour name do not count: the d in "day" and in [Red] makes no
    // date. The h in [h] does count, as elapsed hours. A code with date and time parts is a
    // date-time format but no time format. Decimals of -1 mean that the code fixes none.
    const struct {
        const char* Code;
        bool DateTime;
        bool Time;
        int Decimals;
    } cases[] = {
        {"General", false, false, -1}, {"0.00", false, false, 2},
        {"#0.0000", false, false, 4},  {"dd.mm.yyyy", true, false, -1},
        {"hh:mm", true, true, -1},     {"[h]:mm:ss", true, true, -1},
        {"mm:ss", true, true, -1},     {"\"day\" 0", false, false, 0},
        {"[Red]0.0", false, false, 1}, {"yyyy-mm-dd hh:mm", true, false, -1},
        {"0.00E+00", false, false, 2}, {"@", false, false, -1},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.Code);
        EXPECT_EQ(IsExcelDateTimeFormat(code), c.DateTime) << c.Code;
        EXPECT_EQ(IsExcelTimeFormat(code), c.Time) << c.Code;
        if (!c.DateTime) EXPECT_EQ(ExcelFormatDecimals(code), c.Decimals) << c.Code;
    }
    // A workbook can name a built-in format by number alone, without a code, so these are told by
    // number: 14 is a date, 46 an elapsed time, 2 a number with two decimals.
    EXPECT_TRUE(IsExcelBuiltinDateTimeFormat(14));
    EXPECT_TRUE(IsExcelBuiltinDateTimeFormat(46));
    EXPECT_FALSE(IsExcelBuiltinDateTimeFormat(2));
    // Day 1 of a workbook is 1 January 1900, program day 2; both agree from 1 March 1900.
    EXPECT_EQ(ExcelSerialToDateTime(1, false), 2);
    EXPECT_EQ(ExcelSerialToDateTime(61, false), 61);
    // A value below 1 is a pure time of day and is not moved by the one-day shift that turns
    // serial 1 into day 2.
    EXPECT_EQ(ExcelSerialToDateTime(0.25, false), 0.25);
    // The 1904 calendar counts from 1 January 1904, which is program day 1462.
    EXPECT_EQ(ExcelSerialToDateTime(0, true), 1462);
}

// ---- Reading sheets into tables -------------------------------------------------------------

TEST_F(ExcelAdapterTest, SheetToTableTypesColumnsByTheirFirstValueAndFormat)
{
    // Time and Clock hold values below 1, Date has whole days, Stamp looks like a date until its
    // second row brings 43831.5, and Num changes from a number to a text. The fifth column has
    // values but no header. Rows 2 and 3 are the data rows, since openpyxl counts from 1.
    MakeWithOpenpyxl(File("typed.xlsx"), QStringLiteral(R"(wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Other"
ws2 = wb.create_sheet("Data")
ws2.append(["Time", " Date ", "Stamp", "Text", None, "Num", "Clock"])
ws2.append([0.25, 43831, 43831, "Sand", "hidden", 2.5, datetime.time(6, 30)])
ws2.append([0.5, 43832, 43831.5, "  Kies ", "x", "n.d.", datetime.time(18, 0)])
for r in (2, 3):
    ws2.cell(r, 1).number_format = "hh:mm"
    ws2.cell(r, 2).number_format = "dd.mm.yyyy"
    ws2.cell(r, 3).number_format = "dd.mm.yyyy"
)"));
    TExcelAdapter adapter;
    adapter.LoadFromFile(File("typed.xlsx"));
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The wanted sheet is the second one and is asked for in capitals, so the lookup has to ignore
    // case and move away from the first sheet.
    adapter.SheetToTable(QStringLiteral("DATA"), true, *table);

    EXPECT_EQ(table->Description()->Tab_Desc(), QStringLiteral("Data"));
    const TYClass_FieldDefs* fields = table->FieldDefs();
    ASSERT_EQ(fields->Count(), 6);  // the column without header is not read
    // The left-out fifth column shows as a jump from Col004 to Col006, while the field indexes run
    // on without a gap, which is why Num is read as field 4 below. The blanks around Date are
    // trimmed.
    const struct {
        const char* Name;
        const char* Long;
        TQuarvoFieldType Type;
    } expected[] = {
        {"Col001", "Time", quarft_Text},       {"Col002", "Date", quarft_Date},
        {"Col003", "Stamp", quarft_TimeStamp}, {"Col004", "Text", quarft_Text},
        {"Col006", "Num", quarft_Text},        {"Col007", "Clock", quarft_Text},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fields->Field(i)->Field_Name(), QString::fromLatin1(expected[i].Name));
        EXPECT_EQ(fields->Field(i)->Field_Long(), QString::fromLatin1(expected[i].Long));
        EXPECT_EQ(fields->Field(i)->FieldTypeType(), expected[i].Type) << expected[i].Name;
    }
    ASSERT_EQ(table->GetRecordCount(), 2);
    const TYClass_Record* r1 = table->GetRecord(0);
    const TYClass_Record* r2 = table->GetRecord(1);
    EXPECT_NEAR(r1->GetValueTime(0), 0.25, 1e-9);
    EXPECT_NEAR(r2->GetValueTime(0), 0.5, 1e-9);
    EXPECT_EQ(r1->GetValueDate(1), 43831);
    EXPECT_EQ(r2->GetValueDate(1), 43832);
    EXPECT_NEAR(r2->GetValueTimeStamp(2), 43831.5, 1e-6);
    EXPECT_EQ(r1->GetValue(3), QStringLiteral("Sand"));
    EXPECT_EQ(r2->GetValue(3), QStringLiteral("Kies"));
    EXPECT_EQ(r1->GetValueReal(4), 2.5);
    EXPECT_EQ(r2->GetValue(4), QStringLiteral("n.d."));
    EXPECT_NEAR(r1->GetValueTime(5), 6.5 / 24, 1e-9);
}

TEST_F(ExcelAdapterTest, SheetWithoutHeaderAndA1904BookAreRead)
{
    MakeWithOpenpyxl(File("plain.xlsx"),
                     QStringLiteral(R"(from openpyxl.utils.datetime import CALENDAR_MAC_1904
wb = openpyxl.Workbook()
wb.epoch = CALENDAR_MAC_1904
ws = wb.active
ws.title = "Plain"
ws.append(["a", datetime.datetime(2020, 1, 1), datetime.datetime(2023, 12, 24, 6, 0)])
ws.append(["b", datetime.datetime(1999, 12, 31), None])
)"));
    TExcelAdapter adapter;
    adapter.LoadFromFile(File("plain.xlsx"));
    EXPECT_TRUE(adapter.Workbook().Date1904);
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // No sheet has this caption, so the active one is read, which after loading is the first.
    // Without a header, row 0 is data and Col001 serves as the long name too.
    adapter.SheetToTable(QStringLiteral("missing"), false, *table);
    ASSERT_EQ(table->FieldDefs()->Count(), 3);
    EXPECT_EQ(table->FieldDefs()->Field(0)->Field_Long(), QStringLiteral("Col001"));
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->GetValue(0), QStringLiteral("a"));
    double day = 0;
    ASSERT_TRUE(TryEncodeDate(2020, 1, 1, day));
    EXPECT_EQ(table->GetRecord(0)->GetValueDate(1), day);
    ASSERT_TRUE(TryEncodeDate(1999, 12, 31, day));
    EXPECT_EQ(table->GetRecord(1)->GetValueDate(1), day);
    ASSERT_TRUE(TryEncodeDate(2023, 12, 24, day));
    // The first value, 24 December 2023 at 06:00, has a fraction of 0.25, which makes the column a
    // time stamp; the second row has no value and changes nothing.
    EXPECT_EQ(table->FieldDefs()->Field(2)->FieldTypeType(), quarft_TimeStamp);
    EXPECT_NEAR(table->GetRecord(0)->GetValueTimeStamp(2), day + 0.25, 1e-6);
}

// ---- The adapter reads what it wrote --------------------------------------------------------

TEST_F(ExcelAdapterTest, WrittenWorkbookReadsBackWithValuesFormatsAlignmentsAndWidths)
{
    TExcelAdapter adapter;
    adapter.SetActiveWorkSheetCaption(QStringLiteral("Report"));
    adapter.SetCellText(0, 0, QStringLiteral("line one\nline two"), xlha_Center);
    adapter.SetCellNumber(0, 1, 12.5, QStringLiteral("#0.00"), xlha_Right);
    double day = 0;
    ASSERT_TRUE(TryEncodeDate(2023, 12, 24, day));
    adapter.SetCellDateTime(1, 0, day, QStringLiteral("dd.mm.yyyy"), QStringLiteral("24.12.2023"));
    // Day 30 lies before 1 March 1900, so the cell must come out as the fallback text and without
    // the date format.
    adapter.SetCellDateTime(1, 1, 30, QStringLiteral("dd.mm.yyyy"), QStringLiteral("29.01.1900"));
    adapter.SetCellBoolean(2, 0, true);
    adapter.SetCellText(2, 3, QStringLiteral("Grüße ✓"));
    // Works on the active sheet and measures the cells written so far, so it has to come after
    // them and before the switch to the second sheet.
    adapter.ApplyBestFit();
    adapter.SetActiveWorksheet(1);
    adapter.SetCellNumber(0, 0, 1);
    adapter.SaveToFile(File("round.xlsx"));

    const QJsonObject book = ReadWithOpenpyxl(File("round.xlsx"));
    EXPECT_EQ(CellOf(book, QStringLiteral("Report!A1")),
              QStringLiteral("s|line one\nline two|General|center"));
    EXPECT_EQ(CellOf(book, QStringLiteral("Report!B1")), QStringLiteral("n|12.5|#0.00|right"));
    EXPECT_EQ(CellOf(book, QStringLiteral("Report!A2")), QStringLiteral("d|2023-12-24T00:00:00|dd.mm.yyyy|"));
    EXPECT_EQ(CellOf(book, QStringLiteral("Report!B2")), QStringLiteral("s|29.01.1900|General|"));
    EXPECT_EQ(CellOf(book, QStringLiteral("Report!A3")), QStringLiteral("b|True|General|"));
    EXPECT_EQ(CellOf(book, QStringLiteral("Report!D3")), QStringLiteral("s|Grüße ✓|General|"));
    // "24.12.2023" is the longest shown line of column A: 10 × 1.1 + 1 (the
    // writer adds its padding of 0.71).
    EXPECT_NEAR(book.value(QStringLiteral("Report!width:A")).toDouble(), 12.71, 0.05);

    TExcelAdapter back;
    back.LoadFromFile(File("round.xlsx"));
    ASSERT_EQ(back.SheetCount(), 2);
    EXPECT_EQ(back.SheetCaption(0), QStringLiteral("Report"));
    EXPECT_EQ(back.SheetCaption(1), QStringLiteral("Sheet2"));
    EXPECT_EQ(back.CellText(0, 0), QStringLiteral("line one\nline two"));
    EXPECT_EQ(back.Cell(0, 0)->HorAlign, xlha_Center);
    EXPECT_EQ(back.Cell(0, 1)->Kind, TExcelCellKind::Number);
    EXPECT_EQ(back.Cell(0, 1)->Value, 12.5);
    EXPECT_EQ(back.CellFormat(0, 1), QStringLiteral("#0.00"));
    EXPECT_EQ(back.CellText(0, 1), QStringLiteral("12.50"));
    EXPECT_EQ(back.Cell(0, 1)->HorAlign, xlha_Right);
    EXPECT_EQ(back.Cell(1, 0)->Kind, TExcelCellKind::DateTime);
    EXPECT_EQ(back.Cell(1, 0)->Value, day);
    EXPECT_EQ(back.CellText(1, 0), QStringLiteral("24.12.2023"));
    EXPECT_EQ(back.CellText(2, 0), QStringLiteral("TRUE"));
    EXPECT_EQ(back.CellText(2, 3), QStringLiteral("Grüße ✓"));
    EXPECT_EQ(back.RowCount(), 3);
}

TEST_F(ExcelAdapterTest, InlineStringsAndSparseCellsOfAHandMadeSheetAreRead)
{
    // The sheet leaves out some references on purpose. The cell after C2 has none and falls into
    // column D; the row without a number follows row 2, so its cell is A3. _x000D_ is the escape
    // for a carriage return, and the error cell is shown by its text.
    MakeRawXlsx(File("inline.xlsx"),
                QStringLiteral(
                    "<worksheet xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><sheetData>"
                    "<row r='2'><c r='C2' t='inlineStr'><is><t>in_x000D_line</t></is></c>"
                    "<c t='b'><v>1</v></c><c r='F2' t='e'><v>#N/A</v></c></row>"
                    "<row><c><v>3.25</v></c></row></sheetData></worksheet>"));
    TExcelAdapter adapter;
    adapter.LoadFromFile(File("inline.xlsx"));
    EXPECT_EQ(adapter.SheetCaption(0), QStringLiteral("Raw"));
    EXPECT_EQ(adapter.CellText(1, 2), QStringLiteral("in\rline"));
    EXPECT_EQ(adapter.CellText(1, 3), QStringLiteral("TRUE"));
    EXPECT_EQ(adapter.CellText(1, 5), QStringLiteral("#N/A"));
    EXPECT_EQ(adapter.CellText(2, 0), QStringLiteral("3.25"));
}

// ---- Bad input ------------------------------------------------------------------------------

TEST_F(ExcelAdapterTest, BadWorkbooksRaiseAnErrorNamingTheFileAndLoadNothing)
{
    {
        QFile f(File("text.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no zip archive");
    }
    MakeRawXlsx(File("broken.xlsx"),
                QStringLiteral("<worksheet><sheetData><row><c><v>1</v></row></worksheet>"));
    MakeRawXlsx(File("entity.xlsx"),
                QStringLiteral("<?xml version='1.0'?><!DOCTYPE w [<!ENTITY big 'boom'>]>"
                               "<worksheet><sheetData><row><c t='inlineStr'><is><t>&big;</t></is></c></row>"
                               "</sheetData></worksheet>"));
    // XFD is the last column of an xlsx sheet, so XFE is the first one out of range.
    MakeRawXlsx(
        File("beyond.xlsx"),
        QStringLiteral("<worksheet><sheetData><row><c r='XFE1'><v>1</v></c></row></sheetData></worksheet>"));
    // The cell asks for shared string 7 in a file that has no shared strings.
    MakeRawXlsx(File("nostring.xlsx"),
                QStringLiteral(
                    "<worksheet><sheetData><row><c r='A1' t='s'><v>7</v></c></row></sheetData></worksheet>"));
    const struct {
        const char* File;
        const char* Reason;
    } cases[] = {
        {"text.xlsx", "not a zip archive"},
        {"broken.xlsx", "xl/worksheets/sheet1.xml"},
        {"entity.xlsx", "document type"},
        {"beyond.xlsx", "beyond"},
        {"nostring.xlsx", "string that does not exist"},
        {"missing.xlsx", ""},
    };
    for (const auto& c : cases) {
        TExcelAdapter adapter;
        // A cell written beforehand shows, after the failed load, that the old workbook was not
        // replaced.
        adapter.SetCellText(0, 0, QStringLiteral("kept"));
        const QStringList lines = QuarvoErrorLinesOf([&] { adapter.LoadFromFile(File(c.File)); });
        ASSERT_FALSE(lines.isEmpty()) << c.File;
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(File(c.File)))
            << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QLatin1String(c.Reason)))
            << c.File << ": " << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(adapter.CellText(0, 0), QStringLiteral("kept"));
    }

    // A part larger than the limit is refused before it is parsed.
    MakeRawXlsx(File("large.xlsx"), QStringLiteral("<worksheet><sheetData>") +
                                        QString(4000, QLatin1Char(' ')) +
                                        QStringLiteral("</sheetData></worksheet>"));
    // Calls the reader directly, because LoadFromFile takes no limits. The sheet holds 4000 blanks
    // against a limit of 1000 bytes; they compress to almost nothing, so it is the unpacked size
    // that counts.
    TXlsxReadLimits limits;
    limits.MaxPartBytes = 1000;
    const QStringList lines = QuarvoErrorLinesOf([&] { ReadXlsxWorkbook(File("large.xlsx"), limits); });
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("larger than 1000")));
}

TEST_F(ExcelAdapterTest, SavingIntoAMissingFolderRaisesAndLeavesNoFile)
{
    TExcelAdapter adapter;
    adapter.SetCellText(0, 0, QStringLiteral("x"));
    // The temporary file would stand beside the target, so the missing folder already keeps that
    // one from being written; the error still has to name the target.
    const QString target = File("missing/folder.xlsx");
    const QStringList lines = QuarvoErrorLinesOf([&] { adapter.SaveToFile(target); });
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().contains(target));
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(ExcelAdapterTest, ShowingAFileAsksTheOpener)
{
    QUrl asked;
    // The lambda refers to the local variable asked, and the opener is shared by the whole
    // process, so the previous one must be put back before the test ends. The checks use EXPECT,
    // so a failed one does not skip that step.
    const TExcelFileOpener previous = SetExcelFileOpener([&](const QUrl& Url) {
        asked = Url;
        return true;
    });
    EXPECT_TRUE(TExcelAdapter::CheckShowExcelFile(File("shown.xlsx")));
    EXPECT_EQ(asked, QUrl::fromLocalFile(File("shown.xlsx")));
    SetExcelFileOpener(previous);
}

}  // namespace
