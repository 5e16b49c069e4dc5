// The outputs of one three-page layout (on each page a title text, a
// caption, a filled rectangle and lines; A4 portrait): the bitmap of
// CreateBitmap against its golden, the PDF printed by PrintGraph (pages
// counted by pdfinfo, texts read by pdftotext, page 1 rasterised by
// pdftoppm at 50 dpi against the bitmap of the same size), the PDF of
// QPdfWriter and the SVG of QSvgGenerator through StretchDraw (the SVG
// rendered back by Qt's renderer), and the layout in Qt's print preview
// (screenshots/print-preview.png in the screenshot run).
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/Quarvo_Print.h"

#include <QBuffer>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kOutputGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");

// The content of a page: drawn for the graphic's current page; the layout
// has three.
class TYTestOut_PageContent : public TYTestDoc_Rect {
    QUARVO_CLASS(TYTestOut_PageContent, TYTestDoc_Rect)

public:
    qint32 CALC_GetPageCount() const override { return 3; }
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo*, const TWO_System& World, TYL_DrawOptions) override
    {
        if (!DrawDC) return;
        const qint32 page = GetGraphActPage();
        const TWinColor fills[3] = {WinRGB(220, 40, 40), WinRGB(40, 160, 40), WinRGB(40, 40, 220)};
        DrawDC->SelectPen(TQuarvoPen::Create(PS_SOLID, std::max(1, World.ConWS(8)), kWinBlack));
        DrawDC->SelectBrush(TQuarvoBrush::Solid(fills[(page - 1) % 3]));
        World.Rectangle(*DrawDC, 200, 500 + page * 100, 1200, 1300 + page * 100);
        DrawDC->SelectBrush(TQuarvoBrush::Hollow());
        World.Rectangle(*DrawDC, 100, 100, 2000, 2870);
        World.Line(*DrawDC, 200, 1800, 1900, 2700 - page * 200);
        World.Line(*DrawDC, 200, 2700, 1900, 2700);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(1, World.ConWS(80)));
        DrawDC->SelectFont(font);
        DrawDC->SetBkMode(TRANSPARENT);
        DrawDC->SetTextColor(kWinBlack);
        DrawDC->TextOut(World.ConWX(200), World.ConWY(200), QStringLiteral("Page %1 of 3").arg(page));
        font.setPixelSize(std::max(1, World.ConWS(50)));
        DrawDC->SelectFont(font);
        DrawDC->TextOut(World.ConWX(1300), World.ConWY(700), QStringLiteral("Borehole B%1").arg(page));
    }
};
QUARVO_CLASS_IMPL(TYTestOut_PageContent)

QString RunOutputTool(const QString& Tool, const QStringList& Arguments, QString& Reason)
{
    const QString path = QStandardPaths::findExecutable(Tool);
    if (path.isEmpty()) {
        Reason = Tool + QStringLiteral(" is missing");
        return QString();
    }
    QProcess process;
    process.start(path, Arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0) {
        Reason = Tool + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PicturesOutput : public GraphicDocumentTest {
protected:
    PicturesOutput()
    {
        PictureTest::UseTestFonts();
        Doc->SetIsLayout(true);
        Doc->GraphicPage()->PageParams()->SetPageSizeX(2100);
        Doc->GraphicPage()->PageParams()->SetPageSizeY(2970);
        auto* content = Doc->GraphicObjects()->AddClassToCollection<TYTestOut_PageContent>();
        content->SetElementPosition(0, 0, 2100, 2970);
        content->GetBasic()->SetLayer(1);
        Doc->CalcAllDraw();
    }
    QString PdfPath(const QString& Name) const { return Dir.filePath(Name + QStringLiteral(".pdf")); }
    // Prints pages From to To (0 and 0: all) into a PDF of that name.
    void Print(const QString& Name, qint32 From, qint32 To)
    {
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
        return at < 0 ? -1 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    }
    // Page 1 at 50 dpi.
    QImage Rasterised(const QString& Name)
    {
        QString reason;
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
        return *Doc->CreateBitmap(Doc->GetFullPageRect(), Size.width(), Size.height(), 4, 1, false,
                                  YLDT_Printer);
    }
    QTemporaryDir Dir;
};

TEST_F(PicturesOutput, TheBitmapOfTheFirstPageAndItsPixelFormats)
{
    const std::unique_ptr<QImage> bitmap = Doc->CreateBitmap(1000);
    ASSERT_EQ(bitmap->size(), QSize(707, 1000));
    EXPECT_EQ(bitmap->format(), QImage::Format_RGB888);
    EXPECT_EQ(bitmap->dotsPerMeterX(), 3367);
    // The first page's rectangle is red; page 2 shows a green one.
    EXPECT_EQ(bitmap->pixelColor(240, 300), QColor(220, 40, 40));
    EXPECT_PICTURE(
        *bitmap, kOutputGoldens, QStringLiteral("layout-bitmap-page1"), PictureTest::kTextTolerance,
        QStringLiteral("the three-page test layout (A4 portrait; texts, lines, filled rectangles), "
                       "CreateBitmap(1000) of page 1"));
    const std::unique_ptr<QImage> second =
        Doc->CreateBitmap(Doc->GetFullPageRect(), 707, 1000, 5, 2, false, YLDT_Printer);
    EXPECT_EQ(second->pixelColor(240, 350), QColor(40, 160, 40));
    struct Case {
        int PixFormat;
        QImage::Format Format;
        int Colours;
    };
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
    EXPECT_EQ(PdfPages(QStringLiteral("all")), 3);
    QString reason;
    QFile file(PdfPath(QStringLiteral("all")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = PictureTest::PdfText(file.readAll(), reason);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 3").arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Borehole B%1").arg(page))) << text.toStdString();
    }
    const QImage page1 = Rasterised(QStringLiteral("all"));
    ASSERT_FALSE(page1.isNull());
    EXPECT_EQ(PictureTest::CheckSamePicture(page1, Bitmap(page1.size()),
                                            QStringLiteral("layout-printed-page1"), {24, 0.03, 1}),
              QString());

    // Pages 2 to 2 and 3 to 3 of three: one page each.
    Print(QStringLiteral("second"), 2, 2);
    EXPECT_EQ(PdfPages(QStringLiteral("second")), 1);
    Print(QStringLiteral("third"), 3, 3);
    EXPECT_EQ(PdfPages(QStringLiteral("third")), 1);
    EXPECT_EQ(Doc->PrintPageCounter, 1 + 3 + 1 + 1);
    TQuarvoPrinter printer;
    printer.SetOutputFileName(PdfPath(QStringLiteral("counted")));
    EXPECT_EQ(Doc->PrintLayoutPrintPageNumber(printer, 10), 13) << "counted on from the given number";
    printer.EndDoc();
    EXPECT_EQ(Doc->PrintPageCounter, 1);
}

TEST_F(PicturesOutput, StretchDrawIntoThePdfAndSvgWriters)
{
    TYL_DrawOptions options;
    InitDrawOptions(Doc->ActLayer(), options);
    options.OutDest = YLDT_Printer;
    {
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
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* Printer) {
        ++requests;
        TQuarvoPrinter quarvoPrinter(*Printer);
        Doc->PrintGraph(quarvoPrinter);
        quarvoPrinter.EndDoc();
    });
    preview.resize(1200, 600);
    preview.setViewMode(QPrintPreviewWidget::AllPagesView);
    preview.show();
    preview.updatePreview();
    preview.fitInView();
    QCoreApplication::processEvents();
    EXPECT_GE(requests, 1);
    EXPECT_EQ(preview.pageCount(), 3);
    PictureTest::SaveScreenshotPicture(preview.grab().toImage(), QStringLiteral("print-preview"));
}

}  // namespace
