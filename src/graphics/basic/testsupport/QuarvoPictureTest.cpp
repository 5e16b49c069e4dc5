/*
 * Compares drawn images with golden or freshly made ones and turns PDF and SVG output into images
 * or text that can be checked. CheckPicture and CheckSamePicture both end in CompareText, which
 * gets its counts from ComparePictures and writes the failure files when too many pixels differ.
 * ComparePictures and DifferencePicture share one distance calculation, so the red pixels of a
 * difference picture are the ones that were counted. The checks return an empty text for success,
 * while the PDF helpers return a null value and fill Reason on failure. Environment variables
 * choose between comparing, rewriting goldens and saving screenshots.
 */
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdlib>

namespace PictureTest {

namespace {

QString FailureFolder()
{
    // Resolved against the working folder at the moment of the call; mkpath also succeeds when the
    // folder is already there.
    const QString folder = QDir::current().filePath(QStringLiteral("picture-failures"));
    QDir().mkpath(folder);
    return folder;
}

QString WriteFailureFiles(const QImage& Actual, const QImage& Expected, const QString& Name,
                          TPictureTolerance Tolerance)
{
    // The folder is made only on this path, so a run without failures leaves none behind.
    const QDir folder(FailureFolder());
    const QString actual = folder.filePath(Name + QStringLiteral("-actual.png"));
    Actual.save(actual, "PNG");
    QString text = QStringLiteral(" (actual: %1").arg(actual);
    // A difference picture needs pixels at the same positions in both images, so with a missing
    // golden or another size only the actual picture is written.
    if (!Expected.isNull() && Expected.size() == Actual.size()) {
        const QString diff = folder.filePath(Name + QStringLiteral("-diff.png"));
        DifferencePicture(Actual, Expected, Tolerance.Channel, Tolerance.Shift).save(diff, "PNG");
        text += QStringLiteral(", difference: %1").arg(diff);
    }
    return text + QLatin1Char(')');
}

QString CompareText(const QImage& Actual, const QImage& Expected, const QString& Name,
                    TPictureTolerance Tolerance)
{
    const TPictureDifference d = ComparePictures(Actual, Expected, Tolerance.Channel, Tolerance.Shift);
    // Also taken when both images are null, because ComparePictures leaves SameSize false for
    // them.
    if (!d.SameSize)
        return QStringLiteral("%1: %2x%3 drawn, %4x%5 expected")
                   .arg(Name)
                   .arg(Actual.width())
                   .arg(Actual.height())
                   .arg(Expected.width())
                   .arg(Expected.height()) +
               WriteFailureFiles(Actual, Expected, Name, Tolerance);
    // The limit itself still passes: with a share of 0.005, a picture of 200 x 100 = 20000 pixels
    // may have 100 differing ones, and the 101st fails it.
    if (d.Share() <= Tolerance.Share) return QString();
    return QStringLiteral(
               "%1: %2 of %3 pixels (%4 %) differ by more than %5, the largest by %6; at most %7 % may")
               .arg(Name)
               .arg(d.Differing)
               .arg(d.Total)
               .arg(d.Share() * 100, 0, 'f', 3)
               .arg(Tolerance.Channel)
               .arg(d.LargestChannel)
               .arg(Tolerance.Share * 100, 0, 'f', 3) +
           WriteFailureFiles(Actual, Expected, Name, Tolerance);
}

bool UnderCI()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

}  // namespace

namespace {

// The largest of the three channel differences, not their sum; alpha is ignored. (10, 20, 30)
// against (12, 50, 25) gives max(2, 30, 5) = 30.
int ChannelDistance(QRgb A, QRgb B)
{
    return std::max(
        {std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)), std::abs(qBlue(A) - qBlue(B))});
}

// The smallest channel distance of A's pixel (x, y) to B's pixels within Shift.
int NearestDistance(const QImage& A, const QImage& B, int X, int Y, int Shift)
{
    const QRgb p = A.pixel(X, Y);
    // One more than the largest possible distance of 255, so the first pixel inside the picture
    // replaces it. The loops stop at 0, since nothing can be nearer.
    int best = 256;
    for (int dy = -Shift; dy <= Shift && best > 0; ++dy)
        for (int dx = -Shift; dx <= Shift && best > 0; ++dx) {
            const int x = X + dx, y = Y + dy;
            // The window is cut off at the picture's border; its centre is inside as long as both
            // pictures have the same size.
            if (x < 0 || y < 0 || x >= B.width() || y >= B.height()) continue;
            best = std::min(best, ChannelDistance(p, B.pixel(x, y)));
        }
    return best;
}

// Per pixel: the larger of both directions' nearest distances.
std::vector<int> Distances(const QImage& Actual, const QImage& Expected, int Shift)
{
    // Both callers make sure that the sizes are equal, as e is read at a's coordinates. One common
    // format keeps alpha out of the comparison.
    const QImage a = Actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = Expected.convertToFormat(QImage::Format_RGB32);
    std::vector<int> d(size_t(a.width()) * size_t(a.height()));
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int exact = ChannelDistance(a.pixel(x, y), e.pixel(x, y));
            // An exact match needs no search, because the window contains the pixel itself.
            // Otherwise both directions count: if a black one-pixel line is missing from a white
            // Actual, Actual's white pixels find white neighbours in Expected (0), and only the
            // line's black pixels, looked up in Actual, give 255.
            d[size_t(y) * size_t(a.width()) + size_t(x)] =
                Shift == 0 || exact == 0
                    ? exact
                    : std::max(NearestDistance(a, e, x, y, Shift), NearestDistance(e, a, x, y, Shift));
        }
    return d;
}

}  // namespace

TPictureDifference ComparePictures(const QImage& Actual, const QImage& Expected, int Channel, int Shift)
{
    TPictureDifference d;
    // SameSize stays false and Total 0 here, so Share() reports 1.0 and such a result cannot pass
    // as a match.
    if (Actual.size() != Expected.size() || Actual.isNull()) return d;
    d.SameSize = true;
    d.Total = qint64(Actual.width()) * Actual.height();
    for (int m : Distances(Actual, Expected, Shift)) {
        // Taken over all pixels, including those within the tolerance.
        d.LargestChannel = std::max(d.LargestChannel, m);
        if (m > Channel) ++d.Differing;
    }
    return d;
}

QImage DifferencePicture(const QImage& Actual, const QImage& Expected, int Channel, int Shift)
{
    QImage diff = Expected.convertToFormat(QImage::Format_RGB32);
    // With different sizes the caller gets Expected back unmarked, because the distances cannot be
    // calculated.
    if (diff.size() != Actual.size()) return diff;
    const std::vector<int> d = Distances(Actual, Expected, Shift);
    for (int y = 0; y < diff.height(); ++y) {
        // RGB32 holds one QRgb per pixel, which allows the cast. scanLine detaches the image
        // first, so Expected keeps its pixels even if the conversion shared them.
        auto* line = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < diff.width(); ++x) {
            if (d[size_t(y) * size_t(diff.width()) + size_t(x)] > Channel) {
                line[x] = qRgb(255, 0, 0);
            } else {
                // Squeezes the grey into 192 to 255: black becomes 192 and white 192 + 63 = 255,
                // so the picture stays recognisable but pale beside the red.
                const int grey = 192 + qGray(line[x]) / 4;
                line[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return diff;
}

QString CheckPicture(const QImage& Actual, const QString& GoldenFolder, const QString& Name,
                     TPictureTolerance Tolerance, const QString& HowMade)
{
    // Saved before anything can return, so the screenshot run also gets pictures that fail or have
    // no golden yet.
    SaveScreenshotPicture(Actual, Name);
    const QString golden = QDir(GoldenFolder).filePath(Name + QStringLiteral(".png"));
    if (qEnvironmentVariable("QUARVO_UPDATE_GOLDEN") == QLatin1String("1")) {
        // Checked before the folder or the file is touched, so a refused rewrite leaves the
        // existing golden as it was.
        if (UnderCI()) return QStringLiteral("%1: goldens are never rewritten under CI").arg(Name);
        QImage made = Actual.convertToFormat(QImage::Format_RGB32);
        made.setText(QStringLiteral("Made"), HowMade);
        QDir().mkpath(GoldenFolder);
        if (!made.save(golden, "PNG")) return QStringLiteral("%1: %2 could not be written").arg(Name, golden);
        return QString();
    }
    const QImage expected(golden);
    // A golden that exists but cannot be read as an image ends here too. The actual picture is
    // still written, so that it can be looked at.
    if (expected.isNull())
        return QStringLiteral("%1: no golden %2 (made by the test under QUARVO_UPDATE_GOLDEN=1)")
                   .arg(Name, golden) +
               WriteFailureFiles(Actual, QImage(), Name, Tolerance);
    return CompareText(Actual, expected, Name, Tolerance);
}

QString CheckSamePicture(const QImage& Actual, const QImage& Expected, const QString& Name,
                         TPictureTolerance Tolerance)
{
    // Only Actual goes to the screenshots. QUARVO_UPDATE_GOLDEN has no effect on this check.
    SaveScreenshotPicture(Actual, Name);
    return CompareText(Actual, Expected, Name, Tolerance);
}

void SaveScreenshotPicture(const QImage& Picture, const QString& Name)
{
    const QString folder = qEnvironmentVariable("QUARVO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    // The result of saving is not reported, so a screenshot that cannot be written does not fail a
    // test.
    Picture.save(QDir(folder).filePath(Name + QStringLiteral(".png")), "PNG");
}

QImage RasterisePdf(const QByteArray& Pdf, int Dpi, QString& Reason)
{
    // Poppler's cairo rasteriser: pdftoppm smooths tiling patterns even
    // when told not to smooth.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftocairo"));
    if (tool.isEmpty()) {
        Reason = QStringLiteral("pdftocairo (poppler-utils) is not installed");
        return QImage();
    }
    // Removed with its contents when the function returns; the page has been loaded into memory by
    // then.
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("picture.pdf")));
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(Pdf) != Pdf.size()) {
        Reason = QStringLiteral("the PDF could not be written");
        return QImage();
    }
    // Flushes the buffered bytes to the file before the other process reads it.
    pdf.close();
    // Declared after the folder and therefore destroyed first: after a timeout the destructor
    // kills the tool before its files are removed.
    QProcess p;
    // Without smoothing, as the aliased images the pictures are compared with.
    p.start(tool, {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-antialias"),
                   QStringLiteral("none"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   pdf.fileName(), dir.filePath(QStringLiteral("page"))});
    // Waits up to 20 seconds; a tool that did not start also gives false here.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        Reason = QStringLiteral("pdftocairo failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QImage();
    }
    QImage page(dir.filePath(QStringLiteral("page.png")));
    if (page.isNull()) Reason = QStringLiteral("pdftocairo wrote no picture");
    return page;
}

bool UseTestFonts()
{
    // Only the regular face decides the result; the other three are loaded without a check.
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf"));
    QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    return id >= 0;
}

QString PdfText(const QByteArray& Pdf, QString& Reason)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        Reason = QStringLiteral("pdftotext (poppler-utils) is not installed");
        return QString();
    }
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("text.pdf")));
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(Pdf) != Pdf.size()) {
        Reason = QStringLiteral("the PDF could not be written");
        return QString();
    }
    pdf.close();
    QProcess p;
    // The "-" sends the text to standard output, and the encoding is fixed to match the fromUtf8
    // below.
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf.fileName(), QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        Reason = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage RasteriseSvg(const QByteArray& Svg, QSize Size)
{
    QImage picture(Size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background must be filled before drawing.
    picture.fill(Qt::white);
    QSvgRenderer renderer(Svg);
    QPainter painter(&picture);
    // The drawing is stretched to the whole image, whatever proportions the SVG itself has.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(Size)));
    // Ends the painting before the picture is returned; the painter would otherwise still be
    // active on it.
    painter.end();
    return picture;
}

}  // namespace PictureTest
