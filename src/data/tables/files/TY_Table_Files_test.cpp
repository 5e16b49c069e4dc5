/*
 * Checks delimited text at two levels: the line splitter and value quoting by themselves, then
 * tables that read and write through them. Most table tests build a small table in memory, write
 * it to lines or to a file in a temporary folder, and compare the result with literal text or with
 * a second table that reads it back. One file also goes through Python's csv reader, so that a
 * mistake shared by writer and reader would still show. The later tests cover steps that change a
 * table in place: sequence blocks appended as rows, date and time merged into one column, and date
 * columns turned into text.
 */
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TY_Resources.h"
#include "data/tables/files/FilesTestSupport.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "data/tables/table/TableTestSupport.h"
#include "foundation/helpers/Quarvo_IOUtils.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using FilesTest::ReadBytes;
using FilesTest::ReadWithPythonCsv;
using FilesTest::WriteBytes;
using TableTest::TableFixture;

// Adds to the shared table fixture a temporary folder and readers that turn field names and rows
// into string lists, so that one comparison covers a whole row.
class TableFilesTest : public TableFixture {
protected:
    // A table with neither fields nor rows, so whatever a test finds in it afterwards came from
    // the call under test.
    static QuarvoPtr<TYClass_Table> Empty() { return TY_Quarvo::CreateRoot<TYClass_Table>(); }
    static QStringList FieldNames(const TYClass_Table& Table)
    {
        QStringList names;
        for (int i = 0; i < Table.FieldDefs()->Count(); ++i)
            names << Table.FieldDefs()->GetFieldName(i);
        return names;
    }
    // The values of a row at fields 0 .. Count-1.
    static QStringList Row(const TYClass_Table& Table, int Index, int Count)
    {
        QStringList values;
        for (int i = 0; i < Count; ++i)
            values << Table.GetRecord(Index)->GetValue(i);
        return values;
    }
    // Only builds the path; the file need not exist, which the tests of missing and unwritable
    // files rely on.
    QString File(const QString& Name) const { return FDir.filePath(Name); }

    // QTemporaryDir deletes the folder with its contents when the fixture is destroyed, so each
    // test starts without files of another.
    QTemporaryDir FDir;
};

// ---- Splitting lines ----------------------------------------------------------------------------------

TEST(DelimitedLineTest, SplitsTrimsAndReadsQuotedValues)
{
    // In the case with a quoted value and four blanks, the quoted part is copied whole and keeps
    // its two inner blanks; the four blanks after it become two, which enclose one empty value.
    // The same text outside quotes would have lost a blank.
    const struct {
        const char* line;
        char delimiter;
        QStringList parts;
    } cases[] = {
        {"1;2;", ';', {"1", "2", ""}},
        {" a ; b ", ';', {"a", "b"}},
        {"", ';', {""}},
        // A pair of blanks is one blank, in one pass: 4 blanks give one empty value.
        {"1    2", ' ', {"1", "", "2"}},
        {"1   2", ' ', {"1", "", "2"}},
        {"1  2", ' ', {"1", "2"}},
        {"\"x;y\";\"say \"\"hi\"\"\"", ';', {"x;y", "say \"hi\""}},
        {" \"keeps  blanks \" ;2", ';', {"keeps  blanks ", "2"}},
        // Quotes that open no well-formed value are ordinary characters.
        {"5\" pipe;\"open;x\"y", ';', {"5\" pipe", "\"open", "x\"y"}},
        {"\"a\"b;c", ';', {"\"a\"b", "c"}},
        {"\"a  b\"    c", ' ', {"a  b", "", "c"}},
        {"OCT>1\\01.02.2020 10:00\\\\x", '\\', {"OCT>1", "01.02.2020 10:00", "", "x"}},
    };
    for (const auto& c : cases) {
        // Names the input line in a failure message, since all cases share one expectation.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitDelimitedLine(QString::fromUtf8(c.line), QLatin1Char(c.delimiter)), c.parts);
    }
}

TEST(DelimitedLineTest, QuotedValuesKeepTheirLineBreaksInAText)
{
    // The quote before "open" is never closed, so it is an ordinary character and the next CR LF
    // ends the line. The closed quote around "two" and "lines" carries the scan past its break.
    const QString text = QStringLiteral("a;\"two\r\nlines\";c\r\n\"x\";\"open\r\nnext;line\r\n");
    EXPECT_EQ(SplitDelimitedText(text, QLatin1Char(';')),
              (QStringList{"a;\"two\r\nlines\";c", "\"x\";\"open", "next;line"}));
    // CR LF counts as one break, so the last pair ends an empty fourth line; counted as two breaks
    // it would give extra empty lines.
    EXPECT_EQ(SplitDelimitedText(QStringLiteral("1\n2\r3\r\n\r\n"), QLatin1Char(';')),
              (QStringList{"1", "2", "3", ""}));
    // The second stage must find the same closing quote as the first, or a line that was kept
    // whole would be split wrongly here.
    EXPECT_EQ(SplitDelimitedLine(QStringLiteral("a;\"two\r\nlines\";c"), QLatin1Char(';')),
              (QStringList{"a", "two\r\nlines", "c"}));
}

TEST(DelimitedLineTest, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(QuoteDelimitedValue(QStringLiteral("12,5"), QLatin1Char(';')), QStringLiteral("12,5"));
    EXPECT_EQ(QuoteDelimitedValue(QStringLiteral("a;b"), QLatin1Char(';')), QStringLiteral("\"a;b\""));
    // The inner quote is doubled first and the result then enclosed: 5" becomes 5"" and ends as
    // "5""", with three quotes at the end.
    EXPECT_EQ(QuoteDelimitedValue(QStringLiteral("5\""), QLatin1Char(',')), QStringLiteral("\"5\"\"\""));
    EXPECT_EQ(QuoteDelimitedValue(QStringLiteral("a\nb"), QLatin1Char(',')), QStringLiteral("\"a\nb\""));
    EXPECT_EQ(QuoteDelimitedValue(QStringLiteral(" a"), QLatin1Char(';')), QStringLiteral("\" a\""));
    // A tab is no delimiter here, but it lies below U+0020 and the reader would trim it from the
    // end, so it needs quotes too.
    EXPECT_EQ(QuoteDelimitedValue(QStringLiteral("a\t"), QLatin1Char(';')), QStringLiteral("\"a\t\""));
    EXPECT_EQ(QuoteDelimitedValue(QStringLiteral("a b"), QLatin1Char(';')), QStringLiteral("a b"));
    EXPECT_EQ(QuoteDelimitedValue(QString(), QLatin1Char(';')), QString());
    // Two blank delimiters with nothing between them would be read as one, so only the quotes keep
    // an empty value in its column.
    EXPECT_EQ(QuoteDelimitedValue(QString(), QLatin1Char(' ')), QStringLiteral("\"\""));
}

// ---- Reading into a table ------------------------------------------------------------------------

TEST_F(TableFilesTest, ReadingNamesTheColumnsByHeaderOrNumber)
{
    auto table = Empty();
    // The widest line sets the number of columns, not the header: two names and three values leave
    // the third column to be named by its number.
    table->ReadFromASCII(QStringList{"a;b", "1;2;3"}, QLatin1Char(';'), true);
    EXPECT_EQ(FieldNames(*table), (QStringList{"a", "b", "Col 3"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table->FieldDefs()->Field(i)->Field_Type(), QStringLiteral("C"));
        EXPECT_EQ(table->FieldDefs()->Field(i)->Field_Len(), 255);
    }
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(Row(*table, 0, 3), (QStringList{"1", "2", "3"}));

    auto plain = Empty();
    // Without a header the first line is data as well, so three lines give three rows, and "1;2"
    // alone makes the second column.
    plain->ReadFromASCII(QStringList{"x", "1;2", ""}, QLatin1Char(';'), false);
    EXPECT_EQ(FieldNames(*plain), (QStringList{"Col 1", "Col 2"}));
    EXPECT_EQ(plain->GetRecordCount(), 3);  // an empty line is an empty row
    EXPECT_TRUE(plain->GetRecord(2)->IsEmpty());
}

TEST_F(TableFilesTest, ReadingAFileDetectsItsEncoding)
{
    // All three files hold the same text. The UTF-16 bytes need their length of 18 given, because
    // a QByteArray made from a plain literal ends at the first zero byte. The first case has no
    // mark and depends on a code page setting in which 0x80 is the euro sign, as in Windows-1252.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"ANSI code page", QByteArray("N;V\r\n\x80;\xE4\r\n")},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBFN;V\n\xE2\x82\xAC;\xC3\xA4\n")},
        {"UTF-16 LE with mark", QByteArray("\xFF\xFEN\0;\0V\0\r\0\n\0\xAC\x20;\0\xE4\0", 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(File("in.txt"), c.bytes);
        auto table = Empty();
        table->ReadFromASCII(File("in.txt"), QLatin1Char(';'), true);
        EXPECT_EQ(FieldNames(*table), (QStringList{"N", "V"}));
        ASSERT_EQ(table->GetRecordCount(), 1);
        EXPECT_EQ(Row(*table, 0, 2), (QStringList{QStringLiteral("\u20AC"), QStringLiteral("\u00E4")}));
    }
    try {
        Empty()->ReadFromASCII(File("missing.txt"), QLatin1Char(';'), true);
        // Without this line a load that quietly returned no lines would pass.
        FAIL() << "no error for a missing file";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1044);
    }
}

// ---- Writing ----------------------------------------------------------------------------------------

TEST_F(TableFilesTest, HeaderLines)
{
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "N", 10, 2}, {"C", "C", 10, 0}, {"D", "C", 10, 0}});
    table->FieldDefs()->Field(0)->SetField_Long(QStringLiteral("First"));
    table->FieldDefs()->Field(1)->SetField_Long(QStringLiteral("Se;cond"));
    // Fields C and D must give an empty long name, the case in which names are dropped from the
    // end of the header before it is joined.
    for (int i = 2; i < 4; ++i) {
        table->FieldDefs()->Field(i)->SetField_Long(QString());
        table->FieldDefs()->Field(i)->SetStoredLongName(QString());
    }
    const struct {
        TExportHeaderType type;
        QStringList lines;
    } cases[] = {
        {meh_None, {}},
        {meh_Shortname, {"A;B;C;D"}},
        // The trailing fields without long names leave no delimiters.
        {meh_Longname, {"First;\"Se;cond\""}},
        {meh_UserDefined, {"First;\"Se;cond\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // CreateASCII appends to the list it is given, so each case needs a new one.
        QStringList lines;
        table->CreateASCII(lines, QLatin1Char(';'), c.type, QString());
        EXPECT_EQ(lines, c.lines);
    }
    table->FieldDefs()->Field(1)->SetField_Unit(QStringLiteral("mg/l"));
    QStringList withUnits;
    // Both header lines collect in one list. "Se;cond" needs no quotes this time, because the
    // delimiter is a comma, and only the field with a unit gets one added.
    table->CreateASCII(withUnits, QLatin1Char(','), meh_ShortWithUnit, QString());
    table->CreateASCII(withUnits, QLatin1Char(','), meh_LongWithUnit, QString());
    EXPECT_EQ(withUnits, (QStringList{"A,B [mg/l],C,D", "First,Se;cond [mg/l]"}));

    auto unnamed = MakeTable({{"A", "C", 10, 0}});
    unnamed->FieldDefs()->Field(0)->SetField_Long(QString());
    unnamed->FieldDefs()->Field(0)->SetStoredLongName(QString());
    QStringList lines;
    unnamed->CreateASCII(lines, QLatin1Char(';'), meh_Longname, QString());
    EXPECT_TRUE(lines.isEmpty()) << "an empty header line is not written";
}

TEST_F(TableFilesTest, OnlyNumbersGetADecimalCommaWithSemicolons)
{
    auto table = MakeTable({{"V", "C", 40, 0}});
    // A value changes only if it parses as a number other than zero: "12.5" becomes "12,5", while
    // "0.0" parses to zero and keeps its point, and "01.02.2020" does not parse at all.
    const struct {
        const char* value;
        const char* semicolon;
    } cases[] = {
        {"12.5", "12,5"},
        {"0.0", "0.0"},
        {"-0.00", "-0.00"},
        {".5", ",5"},
        {"1.5E3", "1,5E3"},
        {"01.02.2020", "01.02.2020"},
        {"01.02.2020 10:30:00:000", "01.02.2020 10:30:00:000"},
        {"a.b", "a.b"},
        {"Dr. X", "Dr. X"},
        {"7", "7"},
    };
    for (const auto& c : cases)
        AddRow(*table, {c.value});
    QStringList semicolon, comma;
    table->CreateASCII(semicolon, QLatin1Char(';'), meh_None, QString());
    table->CreateASCII(comma, QLatin1Char(','), meh_None, QString());
    // Stops the test on a wrong count, as the loop below indexes both lists by case.
    ASSERT_EQ(semicolon.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(semicolon[qsizetype(i)], QString::fromUtf8(cases[i].semicolon));
        EXPECT_EQ(comma[qsizetype(i)], QString::fromUtf8(cases[i].value)) << "nothing replaced with \",\"";
    }
}

TEST_F(TableFilesTest, ATableWithoutFieldsWritesTheColumnsThatHoldValues)
{
    auto table = Empty();
    table->AppendRecord()->SetValue(0, QStringLiteral("a"));
    TYClass_Record* second = table->AppendRecord();
    second->SetValue(3, QStringLiteral("d"));
    QStringList lines;
    // A header is asked for, but with no field definitions there are no names and so no header
    // line. The highest index with a value is 3, so both rows get four columns.
    table->CreateASCII(lines, QLatin1Char(','), meh_Shortname, QString());
    EXPECT_EQ(lines, (QStringList{"a,,,", ",,,d"}));
}

TEST_F(TableFilesTest, AWideLineReadsAndWritesBackColumnByColumn)
{
    // Every seventh value is empty, among them the first and number 2996 (7 * 428), so a value
    // that slipped by one column would show.
    QStringList values;
    for (int i = 0; i < 3000; ++i)
        values << (i % 7 == 0 ? QString() : QString::number(i));
    const QString line = values.join(QLatin1Char(','));
    auto table = Empty();
    table->ReadFromASCII(QStringList{line}, QLatin1Char(','), false);
    ASSERT_EQ(table->FieldDefs()->Count(), 3000);
    EXPECT_EQ(table->GetRecord(0)->GetValue(2999), QStringLiteral("2999"));
    EXPECT_TRUE(table->GetRecord(0)->GetValueEmpty(2996));
    QStringList lines;
    table->CreateASCII(lines, QLatin1Char(','), meh_None, QString());
    EXPECT_EQ(lines, QStringList{line});

    // Of two entries of one index the first is the value, as for GetValue.
    auto twice = MakeTable({{"A", "C", 10, 0}, {"B", "C", 10, 0}});
    TYClass_Record* row = twice->AppendRecord();
    // The entries are added out of column order and index 1 twice. The writer fills a column only
    // while it is still unset, so "second" is passed over and "a" still comes first.
    row->AddRecordValue(1, QStringLiteral("first"));
    row->AddRecordValue(1, QStringLiteral("second"));
    row->AddRecordValue(0, QStringLiteral("a"));
    // Needed because the next call would append its row after the wide line.
    lines.clear();
    twice->CreateASCII(lines, QLatin1Char(','), meh_None, QString());
    EXPECT_EQ(lines, QStringList{"a,first"});
}

// Blanks at the ends of a value and empty values between blank delimiters
// survive a write and a read with every delimiter.
TEST_F(TableFilesTest, ValuesReadBackAsWrittenWithEveryDelimiter)
{
    const QList<QStringList> rows = {
        {" lead", "trail ", "\tboth\t"},      {"1", "", "3"}, {"", "2", ""}, {"a b", " ", "x"}, {"", "", "z"},
        {"  two  blanks  ", "\"q\" ", "end"},
    };
    // The blank and the tab are the hard cases: each is a delimiter and also a character that
    // trimming removes. With a blank, the row of "a b", one blank and "x" is written as "a b" " "
    // x.
    for (const char delimiter : {';', ',', ' ', '\t'}) {
        SCOPED_TRACE(int(delimiter));
        auto table = MakeTable({{"A", "C", 40, 0}, {"B", "C", 40, 0}, {"C", "C", 40, 0}});
        for (const QStringList& row : rows) {
            TYClass_Record* r = table->AppendRecord();
            for (int i = 0; i < 3; ++i)
                r->SetValue(i, row[i]);
        }
        QStringList lines;
        table->CreateASCII(lines, QLatin1Char(delimiter), meh_Shortname, QString());
        auto back = Empty();
        back->ReadFromASCII(lines, QLatin1Char(delimiter), true);
        EXPECT_EQ(FieldNames(*back), (QStringList{"A", "B", "C"}));
        ASSERT_EQ(back->GetRecordCount(), rows.size());
        for (int r = 0; r < rows.size(); ++r)
            EXPECT_EQ(Row(*back, r, 3), rows[r]) << lines[r + 1].toStdString();
    }
}

// A record holds 65,536 values (field indexes 0 to 65535); a wider line is
// refused before the table changes, instead of losing its last values. That
// the widest line reads whole (65,536 field definitions, three quarters of
// the case's time under the sanitizers) the benchmark BM_ReadWidestLine
// checks.
TEST_F(TableFilesTest, ALineWiderThanARecordIsRefused)
{
    auto line = [](int Count) {
        QStringList values;
        for (int i = 0; i < Count; ++i)
            values << QString::number(i % 10);
        return values.join(QLatin1Char(';'));
    };
    // The first count is one more than a record holds, the second well beyond it.
    for (const int count : {65537, 70000}) {
        SCOPED_TRACE(count);
        auto table = Empty();
        try {
            table->ReadFromASCII(QStringList{"a;b", line(count)}, QLatin1Char(';'), true);
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), 4244);
            EXPECT_EQ(e.Errors(), (QStringList{GetResStringFmt(4244, {qint32(65536)}),
                                               GetResString(2079) + QStringLiteral(" 2")}));
        }
        // Holds because every line is split and measured before the first row or field is added.
        EXPECT_EQ(table->FieldDefs()->Count(), 0);
        EXPECT_EQ(table->GetRecordCount(), 0);
    }
}

TEST_F(TableFilesTest, ACsvFileReadsBackAsWritten)
{
    TQuarvoFormatSettings settings = QuarvoFormatSettings();
    // SaveToSimpleCSV takes its delimiter from these settings, and the semicolon also switches on
    // the decimal comma.
    settings.ListSeparator = QLatin1Char(';');
    SetQuarvoFormatSettings(settings);  // the fixture restores the settings

    auto table = MakeTable({{"NAME", "C", 40, 0}, {"VAL", "N", 10, 2}, {"DAY", "D", 10, 0}});
    AddRow(*table, {"plain", "12.5", "01.02.2020"});
    AddRow(*table, {"semi;colon", "0.0", "29.02.2024"});
    AddRow(*table, {"quote \" inside", "-3.25", nullptr});
    AddRow(*table, {"two\r\nlines", nullptr, "31.12.1999"});
    AddRow(*table, {"Caf\u00E9 \u20AC", "1000", nullptr});
    AddRow(*table, {"lf\nand\rcr", "2.5", nullptr});
    table->SaveToSimpleCSV(File("out.csv"), meh_Shortname, QString());

    const QByteArray bytes = ReadBytes(File("out.csv"));
    EXPECT_TRUE(bytes.startsWith("NAME;VAL;DAY\r\nplain;12,5;01.02.2020\r\n"));
    EXPECT_TRUE(bytes.contains("Caf\xE9 \x80;1000;\r\n")) << "the ANSI code page";

    // These are the texts as the file holds them, not as the table did: 12.5 comes back as "12,5",
    // and a missing value as an empty text.
    const QList<QStringList> expected = {
        {"NAME", "VAL", "DAY"},
        {"plain", "12,5", "01.02.2020"},
        {"semi;colon", "0.0", "29.02.2024"},
        {"quote \" inside", "-3,25", ""},
        {"two\r\nlines", "", "31.12.1999"},
        {QStringLiteral("Caf\u00E9 \u20AC"), "1000", ""},
        {"lf\nand\rcr", "2,5", ""},
    };
    auto back = Empty();
    back->ReadFromASCII(File("out.csv"), QLatin1Char(';'), true);
    EXPECT_EQ(FieldNames(*back), expected[0]);
    // Six rows, although two values contain line breaks; a loader that split at every break would
    // find more.
    ASSERT_EQ(back->GetRecordCount(), 6);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Row(*back, r, 3), expected[r + 1]);

    // Python decodes the file as cp1252 by default. A failed run gives an empty list, which fails
    // the comparison below; only a missing python3 skips it, after the table's own checks have
    // run.
    const auto python = ReadWithPythonCsv(File("out.csv"), QLatin1Char(';'));
    if (!python) GTEST_SKIP() << "python3 is not installed";
    EXPECT_EQ(*python, expected);
}

TEST_F(TableFilesTest, MaximaMatrix)
{
    auto table = MakeTable({{"X", "N", 10, 2}, {"Y", "N", 10, 2}});
    AddRow(*table, {"1", "2.5"});
    AddRow(*table, {"3", nullptr});
    // The matrix always uses commas between values, whatever the list separator, so 2.5 keeps its
    // decimal point. A comma follows each row but the last.
    table->SaveMaximaMatrix(File("m.mac"));
    EXPECT_EQ(ReadBytes(File("m.mac")), QByteArray("M : matrix(\r\n[1,2.5],\r\n[3,]\r\n);"));
}

TEST_F(TableFilesTest, DebugTableWritesToTheUsersTemporaryFolder)
{
    auto table = MakeTable({{"A", "C", 10, 0}, {"B", "N", 10, 2}}, 0, QStringLiteral("DBGTAB"));
    AddRow(*table, {"x", "1.5"});
    const QString fileName = table->DebugTable();
    EXPECT_EQ(fileName, GetTempFolder() + QStringLiteral("Table.txt"));
    EXPECT_TRUE(fileName.startsWith(QDir::tempPath()));
    // The table's descriptor stands above the header, and the number has a decimal comma because
    // the delimiter is a semicolon.
    EXPECT_EQ(ReadBytes(fileName), QByteArray("DBGTAB\r\nA;B\r\nx;1,5\r\n"));
    // This file lies outside the fixture's folder, so nothing else here removes it.
    QFile::remove(fileName);
}

TEST_F(TableFilesTest, AnUnwritableFileRaises)
{
    auto table = MakeTable({{"A", "C", 10, 0}});
    try {
        // Saving creates no folders, so opening the file fails and the error is raised before
        // anything is written.
        table->SaveToSimpleCSV(File("no/such/folder/out.csv"), meh_Shortname, QString());
        FAIL() << "no error for a file that cannot be created";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
    }
}

// ---- Data-sequence blocks and column conversions ------------------------------------------------------

TEST_F(TableFilesTest, DataSequenceBlockLinesBecomeRowsNumberedByLine)
{
    // The block is written to field indexes 2, 3 and 4 by position, so two fields must stand
    // before SNDID.
    auto table = MakeTable({{"A", "N", 10, 0},
                            {"B", "N", 10, 0},
                            {"SNDID", "N", 10, 0},
                            {"DEPTH", "N", 10, 2},
                            {"VALUE", "N", 10, 2}});
    table->AddDataSequenceBlobString(7, QString());
    EXPECT_EQ(table->GetRecordCount(), 0);
    // The empty second line gives no row but still counts, hence the numbers 1, 3 and 4. The tab
    // at the end of the third line adds no value, and the last line has no second part, so its
    // VALUE stays empty.
    table->AddDataSequenceBlobString(7, QStringLiteral("0.5\t12\r\n\r\n1.0\t13\t\r\n2.0"));
    EXPECT_EQ(IDs(*table), (QList<qint32>{1, 3, 4}));
    EXPECT_EQ(Column(*table, 2), (QStringList{"7", "7", "7"}));
    EXPECT_EQ(Column(*table, 3), (QStringList{"0.5", "1.0", "2.0"}));
    EXPECT_EQ(Column(*table, 4), (QStringList{"12", "13", ""}));
    for (int r = 0; r < table->GetRecordCount(); ++r)
        EXPECT_EQ(table->GetRecord(r)->RecordState(), trst_read);
}

TEST_F(TableFilesTest, BuildSMPDATTIMCombinesDateAndTimeAtTheDatePlace)
{
    // The field names are looked up bare first and then with each table name and a colon in front;
    // the new field takes the prefix under which both were found.
    const struct {
        const char* prefix;
    } cases[] = {{""}, {"MES:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const QString p = QString::fromUtf8(c.prefix);
        auto table = MakeTable(
            {{"INVID", "C", 16, 0}, {"SMPDATE", "D", 10, 0}, {"SMPTIME", "C", 5, 0}, {"X", "N", 10, 2}});
        for (int i = 0; i < 4; ++i) {
            TYClass_FieldDef* f = table->FieldDefs()->Field(i);
            f->SetField_Name(p + f->Field_Name());
        }
        AddRow(*table, {"P1", "01.02.2020", "10:30", "1.5"});
        // A date without a time becomes midnight of that day, while a time without a date, as in
        // the next row, gives no time stamp.
        AddRow(*table, {"P2", "02.02.2020", nullptr, "2"});
        AddRow(*table, {"P3", nullptr, "08:00", "3"});
        table->BuildSMPDATTIM();
        EXPECT_EQ(FieldNames(*table), (QStringList{p + "INVID", p + "SMPDATTIM", p + "X"}));
        const TYClass_FieldDef* stamp = table->FieldDefs()->Field(1);
        EXPECT_EQ(stamp->Field_Type(), QStringLiteral("S"));
        EXPECT_EQ(stamp->Field_Long(), QStringLiteral("Timestamp"));
        EXPECT_EQ(Column(*table, 0), (QStringList{"P1", "P2", "P3"}));
        EXPECT_EQ(Column(*table, 1), (QStringList{"01.02.2020 10:30:00:000", "02.02.2020 00:00:00:000", ""}));
        // X moves from index 3 to 2 when the time column goes, so this fails if the values do not
        // move along with the field definitions.
        EXPECT_EQ(Column(*table, 2), (QStringList{"1.5", "2", "3"}));
    }
    auto without = MakeTable({{"INVID", "C", 16, 0}, {"SMPDATE", "D", 10, 0}});
    AddRow(*without, {"P1", "01.02.2020"});
    // With no SMPTIME field the method returns before it adds or moves anything.
    without->BuildSMPDATTIM();
    EXPECT_EQ(FieldNames(*without), (QStringList{"INVID", "SMPDATE"}));
    EXPECT_EQ(Column(*without, 1), (QStringList{"01.02.2020"}));
}

TEST_F(TableFilesTest, ConvertXLSDatesMakesDateColumnsText)
{
    auto table = MakeTable({{"D", "D", 10, 0}, {"S", "S", 23, 0}, {"N", "N", 10, 2}});
    // A time stamp at midnight is a whole number and is rewritten as a plain date; 12:15 in the
    // next row has a fraction and keeps its full text. In the date column only the type changes.
    AddRow(*table, {"01.02.2020", "03.04.2021 00:00:00:000", "1"});
    AddRow(*table, {nullptr, "03.04.2021 12:15:00:000", "2"});
    table->ConvertXLSDates();
    EXPECT_EQ(table->FieldDefs()->Field(0)->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(table->FieldDefs()->Field(1)->Field_Type(), QStringLiteral("C"));
    EXPECT_EQ(table->FieldDefs()->Field(2)->Field_Type(), QStringLiteral("N"));
    EXPECT_EQ(Column(*table, 0), (QStringList{"01.02.2020", ""}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"03.04.2021", "03.04.2021 12:15:00:000"}));
}

}  // namespace
