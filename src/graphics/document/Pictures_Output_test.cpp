// The outputs of one three-page layout of the standard elements (a frame
// and a footer on every page; on each page, through its layer's page rule,
// a title text, a caption, a filled rectangle and lines; A4 portrait): the bitmap of
// CreateBitmap against its golden, the PDF printed by PrintGraph (pages
// counted by pdfinfo, texts read by pdftotext, page 1 rasterised by
// pdftoppm at 50 dpi against the bitmap of the same size), the PDF of
// QPdfWriter and the SVG of QSvgGenerator through StretchDraw (the SVG
// rendered back by Qt's renderer), and the layout in Qt's print preview
// (screenshots/print-preview.png in the screenshot run).
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace {

const QString kOutputGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// The frame of the layout as far as paging goes: it has three pages and
// draws nothing of its own (it fails on FailOnPage when asked to).
class TYTestOut_ThreePages : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestOut_ThreePages, TYTestDoc_Rect)

public:
    // The layout has as many pages as this reports, so the document prints three pages although no
    // other element asks for paging. With exactly three, the rule for pages that are neither first
    // nor last picks page 2 alone.
    qint32 CALC_GetPageCount() const override { return 3; }
    void DrawToDevice(TQuarvoDC*, TY_Quarvo*, const TWO_System&, TYL_DrawOptions) override
    {
        if (GetGraphActPage() == FailOnPage)
            throw EQuarvoError::CreateStr(QStringLiteral("page drawing failed"));
    }
    // Page numbers start at 1, so the default 0 matches no page and the drawing succeeds until a
    // test sets another value.
    qint32 FailOnPage = 0;
};
QUARVO_CLASS_IMPL(TYTestOut_ThreePages)

QString RunOutputTool(const QString& Tool, const QStringList& Arguments, QString& Reason)
{
    // Failure shows as an empty result with the cause in Reason, and Reason stays untouched on
    // success. A tool that writes only files, as pdftoppm does here, also returns an empty string
    // when it succeeds, so its caller has to look at the file instead.
    const QString path = QStandardPaths::findExecutable(Tool);
    if (path.isEmpty()) {
        Reason = Tool + QStringLiteral(" is missing");
        return QString();
    }
    QProcess process;
    process.start(path, Arguments);
    // The limit is five seconds. A tool that could not be started also ends up here, because
    // waiting for it returns false.
    if (!process.waitForFinished(5000) || process.exitCode() != 0) {
        Reason = Tool + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Builds the three-page layout anew for every test, so a test may set FailOnPage or advance the
// document's page counter without touching the next one. The helpers print it to a PDF in a
// temporary directory, read that PDF back through the command-line tools and draw the same page as
// a bitmap to compare with.
class PicturesOutput : public GraphicDocumentTest {
protected:
    PicturesOutput()
    {
        // The fonts are set before the first text element is made, since the pictures and their
        // goldens depend on the shapes and widths of the letters.
        PictureTest::UseTestFonts();
        Doc->SetIsLayout(true);
        // Page measures are tenths of a millimetre, so 2100 by 2970 is A4 portrait. All element
        // positions below use the same unit.
        Doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
        Pages = Doc->GraphicObjects()->AddClassToCollection<TYTestOut_ThreePages>();
        Pages->SetElementPosition(0, 0, 2100, 2970);
        Pages->GetBasic()->SetLayer(1);
        // On every page the frame and the footer; on each page's own layer
        // (first only, the middle ones, last only) its title, caption,
        // filled rectangle and lines.
        AddRectangle(1, {100, 100, 2000, 2870}, std::nullopt);
        AddText(1, QStringLiteral("Quarvo test layout"), 200, 2750, 10);
        // Indexed by page - 1, like the fills. Each rule matches one page of the three, so every
        // added layer shows on exactly one page.
        const TYL_PageVisibility rules[3] = {YLPV_FirstOnly, YLPV_NotFirstNotLast, YLPV_LastOnly};
        const TWinColor fills[3] = {WinRGB(220, 40, 40), WinRGB(40, 160, 40), WinRGB(40, 40, 220)};
        for (int page = 1; page <= 3; ++page) {
            TYClass_Layer* layer = Layers()->AddNewLayer(QStringLiteral("Page %1").arg(page));
            layer->SetPageVisibility(rules[page - 1]);
            const quint8 n = quint8(layer->Number());
            AddText(n, QStringLiteral("Page %1 of 3").arg(page), 200, 200, 18);
            AddText(n, QStringLiteral("Borehole B%1").arg(page), 1300, 700, 11);
            // The rectangle moves down by 100 per page: 600 to 1400 on page 1, 700 to 1500 on page
            // 2, 800 to 1600 on page 3. The pixel checks rely on points that lie inside it.
            AddRectangle(n, {200, 500 + page * 100, 1200, 1300 + page * 100}, fills[page - 1]);
            // The end point is start plus offset, so the line runs from (200, 1800) to (1900,
            // 2500) on page 1, to (1900, 2300) on page 2 and to (1900, 2100) on page 3. The slope
            // tells the pages apart.
            AddLine(n, {200, 1800, 1700, 900 - page * 200});
            AddLine(n, {200, 2600, 1700, 0});
        }
        // Comes after the loop, when all layers exist and have their page rules. The calculation
        // of the elements follows last, when each has its text, position and layer.
        Layers()->CreateVisTab();
        Doc->CalcAllDraw();
    }
    void AddText(quint8 Layer, const QString& Text, qint32 X, qint32 Y, int Size)
    {
        auto* text = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawText>();
        text->TextO()->TextParams()->SetText(Text);
        TYClass_Font* font = text->TextO()->Font();
        font->SetFontName(QStringLiteral("Arial"));
        font->SetFontSize(Size);
        font->SetTransparent(true);
        font->SetFontColor(kWinBlack);
        text->Basic()->SetXPos(X);
        text->Basic()->SetYPos(Y);
        text->Basic()->SetLayer(Layer);
    }
    void AddRectangle(quint8 Layer, const TIntRect& Bounds, std::optional<TWinColor> Fill)
    {
        auto* rect = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawRectangle>();
        rect->SetElementPosition(Bounds);
        if (Fill)
            rect->SignOutLine()->SetBrushSign(1, *Fill);
        else
            rect->SignOutLine()->SetBrushSign(0, kWinWhite);
        rect->GetOutLine()->SetStyle(1);
        rect->GetOutLine()->SetWidthHMM(30);
        rect->GetBasic()->SetLayer(Layer);
    }
    // Rect: x, y and the offsets to the end point.
    void AddLine(quint8 Layer, const TIntRect& Rect)
    {
        auto* line = Doc->GraphicObjects()->AddClassToCollection<TYClass_DrawLine>();
        line->SetElementRectangle(Rect);
        line->GetOutLine()->SetStyle(1);
        line->GetOutLine()->SetWidthHMM(30);
        line->GetBasic()->SetLayer(Layer);
    }
    QString PdfPath(const QString& Name) const { return Dir.filePath(Name + QStringLiteral(".pdf")); }
    // Prints pages From to To (0 and 0: all) into a PDF of that name.
    void Print(const QString& Name, qint32 From, qint32 To)
    {
        // When PrintGraph throws, EndDoc is skipped and the printer is destroyed with its document
        // unfinished. The tests of a failing page depend on this path.
        TQuarvoPrinter printer;
        printer.SetOutputFileName(PdfPath(Name));
        printer.SetPageParams(2100, 2970);
        printer.FromPage = From;
        printer.ToPage = To;
        Doc->PrintGraph(printer);
        printer.EndDoc();
    }
    qint32 PdfPages(const QString& Name)
    {
        QString reason;
        const QString info = RunOutputTool(QStringLiteral("pdfinfo"), {PdfPath(Name)}, reason);
        EXPECT_FALSE(info.isEmpty()) << reason.toStdString();
        const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
        // The 6 is the length of "Pages:". From a line such as "Pages:   3" the rest up to the
        // line end is trimmed to 3. The result is -1 when the output has no such line.
        return at < 0 ? -1 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    }
    // Page 1 at 50 dpi.
    QImage Rasterised(const QString& Name)
    {
        QString reason;
        // With -singlefile, pdftoppm appends only ".png" to this base name and no page number,
        // which is why the image is loaded from exactly that path. Whether the tool worked is
        // judged by the image being readable.
        const QString base = Dir.filePath(Name + QStringLiteral("-50"));
        RunOutputTool(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), QStringLiteral("1"),
                       QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                       QStringLiteral("-png"), PdfPath(Name), base},
                      reason);
        const QImage image(base + QStringLiteral(".png"));
        EXPECT_FALSE(image.isNull()) << reason.toStdString();
        return image;
    }
    // The first page as CreateBitmap draws it for the printer, Size big.
    QImage Bitmap(QSize Size)
    {
        // The 4 is the pixel format, which gives RGB888, and the 1 is the page number.
        return *Doc->CreateBitmap(Doc->GetFullPageRect(), Size.width(), Size.height(), 4, 1, false,
                                  YLDT_Printer);
    }
    // Removed with its contents when the fixture is destroyed. Each test has its own, so file
    // names need to be unique only within a test.
    QTemporaryDir Dir;
    TYTestOut_ThreePages* Pages = nullptr;
};

TEST_F(PicturesOutput, TheBitmapOfTheFirstPageAndItsPixelFormats)
{
    const std::unique_ptr<QImage> bitmap = Doc->CreateBitmap(1000);
    // Only the height is given and the width follows from the page: 1000 * 2100 / 2970 is 707. The
    // resolution fits too, as 1000 pixels over 0.297 m are 3367 per metre.
    ASSERT_EQ(bitmap->size(), QSize(707, 1000));
    EXPECT_EQ(bitmap->format(), QImage::Format_RGB888);
    EXPECT_EQ(bitmap->dotsPerMeterX(), 3367);
    // The first page's rectangle is red; page 2 shows a green one.
    EXPECT_EQ(bitmap->pixelColor(240, 300), QColor(220, 40, 40));
    EXPECT_PICTURE(
        *bitmap, kOutputGoldens, QStringLiteral("layout-bitmap-page1"), PictureTest::kTextTolerance,
        QStringLiteral("the three-page test layout (A4 portrait; texts, lines, filled rectangles), "
                       "CreateBitmap(1000) of page 1"));
    // Pixel format 5 and page 2 this time. Pixel (240, 350) is about (713, 1040) on the page, well
    // inside that page's rectangle from (200, 700) to (1200, 1500).
    const std::unique_ptr<QImage> second =
        Doc->CreateBitmap(Doc->GetFullPageRect(), 707, 1000, 5, 2, false, YLDT_Printer);
    EXPECT_EQ(second->pixelColor(240, 350), QColor(40, 160, 40));
    struct Case {
        int PixFormat;
        QImage::Format Format;
        int Colours;
    };
    // A colour count of 0 or -1 is not compared: direct colour formats have no colour table, and
    // for format 2 only the image format is checked. The 9 stands for a value outside the listed
    // ones, which gives the same format as 4.
    const Case cases[] = {{0, QImage::Format_Mono, 2},      {1, QImage::Format_Indexed8, 16},
                          {2, QImage::Format_Indexed8, -1}, {3, QImage::Format_RGB16, 0},
                          {5, QImage::Format_ARGB32, 0},    {4, QImage::Format_RGB888, 0},
                          {9, QImage::Format_RGB888, 0}};
    for (const Case& c : cases) {
        const std::unique_ptr<QImage> image =
            Doc->CreateBitmap(Doc->GetFullPageRect(), 70, 100, c.PixFormat, 1, false, YLDT_Printer);
        EXPECT_EQ(image->format(), c.Format) << c.PixFormat;
        if (c.Colours > 0) EXPECT_EQ(image->colorCount(), c.Colours) << c.PixFormat;
    }
}

TEST_F(PicturesOutput, PrintGraphPrintsTheChosenPagesWithoutATrailingBlankPage)
{
    Print(QStringLiteral("all"), 0, 0);
    // A page break after the last page as well would make this 4.
    EXPECT_EQ(PdfPages(QStringLiteral("all")), 3);
    QString reason;
    QFile file(PdfPath(QStringLiteral("all")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = PictureTest::PdfText(file.readAll(), reason);
    EXPECT_EQ(text.count(QStringLiteral("Quarvo test layout")), 3) << "the footer on every page";
    // If the page rules of the layers were ignored, all three captions would appear on all three
    // pages and the count would be 9.
    EXPECT_EQ(text.count(QStringLiteral("Borehole B")), 3) << "each caption on its own page only";
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 3").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Borehole B%1").arg(page))) << text.toStdString();
    }
    const QImage page1 = Rasterised(QStringLiteral("all"));
    ASSERT_FALSE(page1.isNull());
    // The bitmap is drawn at the size pdftoppm produced, so neither picture is scaled before they
    // are compared.
    EXPECT_EQ(PictureTest::CheckSamePicture(page1, Bitmap(page1.size()),
                                            QStringLiteral("layout-printed-page1"), {24, 0.03, 1}),
              QString());

    // Pages 2 to 2 and 3 to 3 of three: one page each.
    Print(QStringLiteral("second"), 2, 2);
    EXPECT_EQ(PdfPages(QStringLiteral("second")), 1);
    Print(QStringLiteral("third"), 3, 3);
    EXPECT_EQ(PdfPages(QStringLiteral("third")), 1);
    // The counter starts at 1 and adds up over separate print jobs: three pages, then one, then
    // one.
    EXPECT_EQ(Doc->PrintPageCounter, 1 + 3 + 1 + 1);
    TQuarvoPrinter printer;
    printer.SetOutputFileName(PdfPath(QStringLiteral("counted")));
    // Three pages on from 10 give 13. This call leaves the document's own counter at 1, where the
    // three jobs before had moved it to 6.
    EXPECT_EQ(Doc->PrintLayoutPrintPageNumber(printer, 10), 13) << "counted on from the given number";
    printer.EndDoc();
    EXPECT_EQ(Doc->PrintPageCounter, 1);
}

TEST_F(PicturesOutput, EveryPrintedPageIsOneNestedUseOfTheProgressWindowAlsoWhenItFails)
{
    RecordingActionWindow window;
    Print(QStringLiteral("progress"), 0, 0);
    EXPECT_EQ(window.Starts, 3);
    EXPECT_EQ(window.Level, 0);
    // Page 1 is drawn normally and the exception comes in the middle of the job, while page 2 has
    // its use of the progress window open.
    Pages->FailOnPage = 2;
    EXPECT_THROW(Print(QStringLiteral("failing"), 0, 0), EQuarvoError);
    EXPECT_EQ(window.Level, 0) << "the failed page's use ended too";
}

TEST_F(PicturesOutput, APrintThatFailsOnAPageKeepsTheOldFile)
{
    Print(QStringLiteral("kept"), 0, 0);
    QFile file(PdfPath(QStringLiteral("kept")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    // Closed before the second print, so that the test itself does not hold the file open while
    // the printer works on the same name. Reopening it later reads from the start again.
    file.close();
    // Failing on the last page means that two pages are already drawn, yet neither they nor a
    // temporary file may remain in the directory.
    Pages->FailOnPage = 3;
    EXPECT_THROW(Print(QStringLiteral("kept"), 0, 0), EQuarvoError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.pdf")})
        << "nothing left beside it";
}

TEST_F(PicturesOutput, StretchDrawIntoThePdfAndSvgWriters)
{
    TYL_DrawOptions options;
    InitDrawOptions(Doc->ActLayer(), options);
    options.OutDest = YLDT_Printer;
    {
        // The block ends the device and closes the file before pdftoppm reads it. The device is
        // declared after the file, so it is destroyed first.
        QFile pdf(PdfPath(QStringLiteral("writer")));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        TQuarvoPdfDC dc(pdf, QSizeF(210, 297), 1200);
        Doc->StretchDraw(&dc, options, {0, 0, dc.Size().width(), dc.Size().height()}, true);
        dc.Finish();
    }
    const QImage page1 = Rasterised(QStringLiteral("writer"));
    ASSERT_FALSE(page1.isNull());
    EXPECT_EQ(PictureTest::CheckSamePicture(page1, Bitmap(page1.size()),
                                            QStringLiteral("layout-pdfwriter-page1"), {24, 0.03, 1}),
              QString());

    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        TQuarvoSvgDC dc(svg, QSizeF(210, 297), 300);
        Doc->StretchDraw(&dc, options, {0, 0, dc.Size().width(), dc.Size().height()}, true);
        dc.Finish();
    }
    // Rendered at the size the 1000-pixel bitmap has, which keeps the A4 proportions.
    const QImage rendered = PictureTest::RasteriseSvg(svg.data(), QSize(707, 1000));
    EXPECT_EQ(PictureTest::CheckSamePicture(rendered, Bitmap(QSize(707, 1000)),
                                            QStringLiteral("layout-svg-page1"), {24, 0.03, 1}),
              QString());
}

TEST_F(PicturesOutput, ThePrintPreviewShowsTheLayoutPageByPage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewWidget preview(&printer);
    int requests = 0;
    // Connected before the widget is shown, since showing and updating it ask for the pages
    // through this signal. The handler may run more than once, so the test only requires at least
    // one request.
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* Printer) {
        ++requests;
        // Wraps the preview's own printer, so PrintGraph takes the same path as for a file while
        // the pages land in the widget.
        TQuarvoPrinter quarvoPrinter(*Printer);
        Doc->PrintGraph(quarvoPrinter);
        quarvoPrinter.EndDoc();
    });
    preview.resize(1200, 600);
    preview.setViewMode(QPrintPreviewWidget::AllPagesView);
    preview.show();
    preview.updatePreview();
    preview.fitInView();
    // Lets the pending layout and paint events run before the widget is grabbed.
    QCoreApplication::processEvents();
    EXPECT_GE(requests, 1);
    EXPECT_EQ(preview.pageCount(), 3);
    PictureTest::SaveScreenshotPicture(preview.grab().toImage(), QStringLiteral("print-preview"));
}

}  // namespace
