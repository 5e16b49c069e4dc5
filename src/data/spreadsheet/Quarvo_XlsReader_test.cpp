// The reader of the legacy binary format: the container's signature decides
// which reader a file goes to, and files that are no such workbook raise
// 1044 naming the file. (Nothing here writes the binary format, so no
// workbook of it is read back.)
#include "data/spreadsheet/Quarvo_XlsReader.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/spreadsheet/SpreadsheetTestSupport_test.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "data/tables/TablesTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class XlsReader : public TablesTest::TablesFixture {
protected:
    QString Write(const char* Name, const QByteArray& Bytes)
    {
        QFile f(QDir(Dir.path()).filePath(QString::fromLatin1(Name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return f.fileName();
    }
    QTemporaryDir Dir;
};

TEST_F(XlsReader, FilesThatAreNoBinaryWorkbookRaiseNamingTheFile)
{
    const QByteArray signature = QByteArray::fromHex("D0CF11E0A1B11AE1");
    EXPECT_TRUE(LooksLikeXlsWorkbook(signature + QByteArray(8, '\0')));
    EXPECT_FALSE(LooksLikeXlsWorkbook("PK\x03\x04"));
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Reason;
    } cases[] = {
        {"text.xls", "NAME;DEPTH\nB1;3\n", "not a workbook"},
        {"header.xls", signature + QByteArray(504, '\0'), "not a workbook"},
        {"empty.xls", QByteArray(), "not a workbook"},
    };
    for (const auto& c : cases) {
        const QString file = Write(c.Name, c.Bytes);
        const QStringList lines = QuarvoErrorLinesOf([&] { ReadXlsWorkbook(file); });
        ASSERT_FALSE(lines.isEmpty()) << c.Name;
        EXPECT_TRUE(lines.join('\n').contains(file)) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.join('\n').contains(QLatin1String(c.Reason))) << lines.join('\n').toStdString();
    }
    EXPECT_FALSE(
        QuarvoErrorLinesOf([&] { ReadXlsWorkbook(Dir.filePath(QStringLiteral("none.xls"))); }).isEmpty());

    // The adapter sends a file with the signature to this reader and keeps
    // its workbook when it fails.
    TExcelAdapter adapter;
    adapter.SetCellText(0, 0, QStringLiteral("kept"));
    EXPECT_TRUE(
        QuarvoErrorLinesOf([&] { adapter.LoadFromFile(Write("h.xlsx", signature + QByteArray(504, '\0'))); })
            .join('\n')
            .contains(QLatin1String("not a workbook of the binary format")));
    EXPECT_EQ(adapter.CellText(0, 0), QStringLiteral("kept"));
}

TEST_F(XlsReader, AnXlsxWorkbookNamedXlsIsReadByItsContents)
{
    const QString file = QDir(Dir.path()).filePath(QStringLiteral("book.xls"));
    SpreadsheetTest::RunPython(
        QStringLiteral("import sys, openpyxl\nwb = openpyxl.Workbook()\nwb.active.title = "
                       "'Wells'\nwb.active['A1'] = 'B1'\nwb.save(sys.argv[1])\n"),
        {file});
    TExcelAdapter adapter;
    adapter.LoadFromFile(file);
    EXPECT_EQ(adapter.SheetCaption(0), QStringLiteral("Wells"));
    EXPECT_EQ(adapter.CellText(0, 0), QStringLiteral("B1"));
}

}  // namespace
