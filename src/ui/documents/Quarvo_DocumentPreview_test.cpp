/*
 * Tests the PDF previewer at two levels: the renderer that turns PDF bytes into an image of the
 * first page, and the preparer that turns a document item into a picture or an information text. A
 * PDF drawn in memory is rendered and compared with the output of pdftoppm, a separate renderer,
 * if that tool is installed. Broken and empty bytes must give a null image.
 */
#include "ui/documents/Quarvo_DocumentPreview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A one-page report: a title bar, a table of boxes and a frame.
QByteArray ReportPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the painter first and the writer second, so the PDF is finished
        // in the buffer before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QSizeF(120, 90), QPageSize::Millimeter));
        // At 72 dpi the page is about 340 x 255 units. The boxes start at x = 20, 90, 160 and 230
        // and are 50 wide, so the last one ends at 280, inside the page.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const QRect page = painter.viewport();
        painter.fillRect(QRect(0, 0, page.width(), page.height() / 6), QColor(30, 60, 140));
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRect(20 + i * 70, page.height() / 3, 50, page.height() / 2),
                             QColor(180, 40 + i * 40, 40));
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(page.adjusted(5, 5, -5, -5));
    }
    return bytes;
}

// Mean difference per colour channel: 0 for equal pictures, 255 for black against white. B is
// scaled to A's size first, so a side that was rounded differently is not read out of range. The
// caller rules out null pictures, which would make the divisor zero.
double MeanDifference(const QImage& A, const QImage& B)
{
    const QImage a = A.convertToFormat(QImage::Format_RGB32);
    const QImage b = B.convertToFormat(QImage::Format_RGB32).scaled(a.size());
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(DocumentPreviewPdf, TheFirstPageMatchesAnotherRendererOfTheSameBytes)
{
    const QByteArray pdf = ReportPdf();
    QString reason;
    const QImage page = ADC_RenderPdfFirstPage(pdf, 36, reason);
    ASSERT_FALSE(page.isNull()) << reason.toStdString();
    // 120 x 90 mm at 36 dpi.
    EXPECT_NEAR(page.width(), 170, 1);
    // 120 / 25.4 * 36 is 170.1 and 90 / 25.4 * 36 is 127.6; one pixel of tolerance lets the
    // renderer round either way.
    EXPECT_NEAR(page.height(), 128, 1);
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
    // Catches a blank page even where pdftoppm is missing.
    EXPECT_GT(coloured, page.width() * page.height() / 5);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "SKIPPED: pdftoppm is not installed";
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess process;
    process.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-f"),
                             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                             QStringLiteral("-png"), file.fileName(), dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(process.waitForFinished(4000));
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    // pdftoppm appends the page number to the given prefix, hence the search by pattern.
    ASSERT_EQ(pages.size(), 1);
    const QImage reference(dir.filePath(pages.at(0)));
    ASSERT_FALSE(reference.isNull());
    EXPECT_NEAR(reference.width(), page.width(), 1);
    EXPECT_LT(MeanDifference(page, reference), 6.0);
}

TEST(DocumentPreviewPdf, BytesThatAreNoPdfPreviewAsTheReason)
{
    QString reason;
    EXPECT_TRUE(ADC_RenderPdfFirstPage(QByteArrayLiteral("%PDF-1.4 broken"), 36, reason).isNull());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(ADC_RenderPdfFirstPage(QByteArray(), 36, reason).isNull());
    EXPECT_FALSE(reason.isEmpty());

    auto item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
    item->SetADC_NAME(QStringLiteral("Report"));
    item->SetADC_TYPE(QStringLiteral("PDF"));
    item->SetData(QByteArrayLiteral("not a pdf"));
    const std::shared_ptr<TADCPrepared> prepared = PrepareADCPdf(*item, 0);
    const auto* info = dynamic_cast<const TADCInfo*>(prepared.get());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->ADC_Info.startsWith(QStringLiteral("Report:\n")));
    item->SetData(ReportPdf());
    EXPECT_NE(dynamic_cast<const TADCPicture*>(PrepareADCPdf(*item, 0).get()), nullptr);
}

}  // namespace
