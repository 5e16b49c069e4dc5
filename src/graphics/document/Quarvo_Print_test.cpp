// The printer over Qt's printer, printing into PDF files read back by
// pdfinfo (never a real printer).
#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/document/Quarvo_Print.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each test a printer that writes to job.pdf in a folder of its own. The member order
// matters: Printer is declared last and so destroyed first, which removes the part file of an open
// job while the folder still exists.
class Printing : public ::testing::Test {
protected:
    Printing() { Printer.SetOutputFileName(Dir.filePath(QStringLiteral("job.pdf"))); }
    // The callback is static and may capture locals of a test by reference, so it must not outlive
    // that test.
    ~Printing() override { TQuarvoPrinter::SetPrinterDialogCallback(nullptr); }
    // An empty result means that the tool is missing or printed nothing within five seconds; the
    // caller then skips its checks on the pages.
    QString PdfInfo() const
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (tool.isEmpty()) return QString();
        QProcess p;
        p.start(tool, {Dir.filePath(QStringLiteral("job.pdf"))});
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    TQuarvoPrinter Printer;
};

TEST_F(Printing, PaperCodesMapToQtPageSizes)
{
    struct Case {
        qint32 Code;
        int Id;
    };
    // The last three codes have no Qt page size and must give -1, among them -1 itself, which
    // SetPageParams starts from when it looks for a format.
    for (const Case& c :
         {Case{9, QPageSize::A4}, Case{8, QPageSize::A3}, Case{11, QPageSize::A5}, Case{66, QPageSize::A2},
          Case{1, QPageSize::Letter}, Case{5, QPageSize::Legal}, Case{3, QPageSize::Tabloid},
          Case{37, QPageSize::EnvelopeMonarch}, Case{6, QPageSize::Statement}, Case{7, QPageSize::Executive},
          Case{-11, -1}, Case{-1, -1}, Case{42, -1}})
        EXPECT_EQ(QtPageSizeIdOfPaperCode(c.Code), c.Id) << c.Code;
}

TEST_F(Printing, PrinterParametersTakeAStandardFormatsExactSize)
{
    // This is 2102 by 2968 in tenths, slightly off A4 on both sides, so the test shows that the
    // paper size comes from the format table and not from the layout.
    Printer.Printer().setPageSize(
        QPageSize(QSizeF(210.2, 296.8), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    Printer.Printer().setPageMargins(QMarginsF(5, 6, 5, 6), QPageLayout::Millimeter);
    TPrinterParams params = Printer.PrinterParams();
    EXPECT_EQ(params.PaperSize, QPoint(2100, 2970)) << "rounds to A4 in whole millimetres";
    EXPECT_EQ(params.Offset(), QPoint(50, 60));
    // The printable area stays as measured and is not fitted to the format: 210.2 less 5 and 5 is
    // 200.2 mm, 296.8 less 6 and 6 is 284.8 mm.
    EXPECT_EQ(params.PrintableSize, QPoint(2002, 2848));
    EXPECT_GT(params.Resolution.x(), 0);
    EXPECT_GT(Printer.PixX(), 0);

    // No format matches: the printable size.
    Printer.Printer().setPageSize(
        QPageSize(QSizeF(100, 100), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    params = Printer.PrinterParams();
    EXPECT_EQ(params.PaperSize, params.PrintableSize);
}

TEST_F(Printing, SettingThePaperTellsWhetherItChanged)
{
    // Sets a known starting paper. The result is not checked, because it depends on the default
    // page of the printer.
    Printer.SetPageParams(2100, 2970);
    // The same sheet turned on its side counts as a change, since width and height are compared in
    // order.
    EXPECT_TRUE(Printer.SetPageParams(2970, 2100));
    EXPECT_EQ(Printer.Printer().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(Printer.Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(Printer.SetPageParams(2970, 2100)) << "the same size again";
    EXPECT_EQ(Printer.PrinterParams().PaperSize, QPoint(2970, 2100));

    // A size without a format: a custom size in millimetres, shorter side first.
    EXPECT_TRUE(Printer.SetPageParams(5000, 1234));
    // Qt reports the size of the page upright, whatever its orientation, so the shorter side is
    // the width although the paper was asked for as 5000 by 1234.
    const QSizeF mm = Printer.Printer().pageLayout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), 123.4, 0.05);
    EXPECT_NEAR(mm.height(), 500.0, 0.05);
    EXPECT_EQ(Printer.Printer().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(Printing, ATwoPageJobOnA4Landscape)
{
    Printer.SetPageParams(2970, 2100);
    Printer.Title = QStringLiteral("Log");
    Printer.BeginDoc();
    ASSERT_NE(Printer.Handle(), nullptr);
    EXPECT_TRUE(Printer.Printing());
    // BeginDoc has already opened the first page, so a single NewPage makes two.
    Printer.NewPage();
    Printer.EndDoc();
    EXPECT_EQ(Printer.Handle(), nullptr);
    const QString info = PdfInfo();
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo is missing";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // A point is 1/72 inch: 297 mm / 25.4 * 72 is 841.9, and 210 mm gives 595.3. The longer side
    // comes first because the page is landscape.
    EXPECT_EQ(qRound(size.captured(1).toDouble()), 842);
    EXPECT_EQ(qRound(size.captured(2).toDouble()), 595);
}

TEST_F(Printing, APdfFileIsReplacedOnlyWhenTheJobEnds)
{
    const QString path = Dir.filePath(QStringLiteral("job.pdf"));
    // Reads the file afresh on each call; a file that cannot be opened gives an empty array, which
    // matches neither "old" nor a PDF.
    auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // A dropped job, by AbortDOC or by the printer's end, keeps the old
    // file and leaves nothing beside it.
    Printer.BeginDoc();
    Printer.NewPage();
    Printer.AbortDOC();
    EXPECT_EQ(contents(), QByteArray("old"));
    {
        // Leaves the block with its job still open, so the destructor has to drop it.
        TQuarvoPrinter dropped;
        dropped.SetOutputFileName(path);
        dropped.BeginDoc();
    }
    EXPECT_EQ(contents(), QByteArray("old"));
    // The folder lists nothing but the target, which proves that both part files were removed.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("job.pdf")});
    // An ended job replaces it; the printer keeps the name it was given.
    Printer.BeginDoc();
    EXPECT_EQ(contents(), QByteArray("old")) << "not written over while printing";
    Printer.EndDoc();
    EXPECT_TRUE(contents().startsWith("%PDF"));
    // During the job the printer carried the name of the part file; EndDoc has to put the target
    // back, or the next job would write elsewhere.
    EXPECT_EQ(Printer.Printer().outputFileName(), path);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("job.pdf")});
    // A file that cannot be made: 1709 with its name, no job.
    const QString missing = Dir.filePath(QStringLiteral("no-folder/job.pdf"));
    // The folder does not exist, so the temporary file cannot be opened beside the target.
    Printer.SetOutputFileName(missing);
    try {
        Printer.BeginDoc();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
    EXPECT_FALSE(Printer.Printing());
    // The failure comes before the printer is given a part name, so the name set above is still
    // there.
    EXPECT_EQ(Printer.Printer().outputFileName(), missing);
}

TEST_F(Printing, TheDialogGoesThroughTheInstalledCallbackAndPageRangesAreChecked)
{
    EXPECT_FALSE(Printer.GetPrinterDialogParams(3, 9)) << "no dialog installed";
    TPrinterDialogRequest asked;
    TQuarvoPrinter::SetPrinterDialogCallback([&](QPrinter&, TPrinterDialogRequest& Request) {
        // Copied before the answer is written, so that asked keeps the values preset by the
        // printer.
        asked = Request;
        Request.AllPages = false;
        Request.FromPage = 2;
        Request.ToPage = 4;
        return true;
    });
    EXPECT_TRUE(Printer.GetPrinterDialogParams(3, 9));
    EXPECT_EQ(asked.MaxPage, 9);
    EXPECT_EQ(asked.ToPage, 3);
    EXPECT_EQ(Printer.FromPage, 2);
    EXPECT_EQ(Printer.ToPage, 4);
    EXPECT_TRUE(Printer.Printer().collateCopies());

    TQuarvoPrinter::SetPrinterDialogCallback([](QPrinter&, TPrinterDialogRequest&) { return false; });
    // With -1 as the highest page no range is preset in Qt's printer.
    EXPECT_FALSE(Printer.GetPrinterDialogParams(1, -1));
    EXPECT_EQ(Printer.FromPage, 2) << "cancelled: nothing changes";

    struct Case {
        qint32 From, To, ExpectedFrom, ExpectedTo;
    };
    // In order: a range inside the limits, both ends outside, a start past the last page with an
    // end of 0, and the last page alone.
    for (const Case& c : {Case{4, 5, 4, 5}, Case{0, 9, 1, 5}, Case{6, 0, 1, 5}, Case{5, 5, 5, 5}}) {
        Printer.FromPage = c.From;
        Printer.ToPage = c.To;
        Printer.CheckFromToPageNumbers(5);
        EXPECT_EQ(Printer.FromPage, c.ExpectedFrom) << c.From << "-" << c.To;
        EXPECT_EQ(Printer.ToPage, c.ExpectedTo) << c.From << "-" << c.To;
    }
}

TEST_F(Printing, TheGlobalPrinterLivesFromCreateToFree)
{
    // The printer of the fixture is a separate object, so the global one is still null here.
    EXPECT_EQ(QuarvoPrinter(), nullptr);
    TQuarvoPrinter* p = CreateQuarvoPrinter();
    EXPECT_EQ(QuarvoPrinter(), p);
    FreeQuarvoPrinter();
    EXPECT_EQ(QuarvoPrinter(), nullptr);
}

}  // namespace
