#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    const QString folder = QDir::current().filePath(QStringLiteral("picture-failures"));
    QDir().mkpath(folder);
    return folder;
}

QString WriteFailureFiles(const QImage& Actual, const QImage& Expected, const QString& Name, int Channel)
{
    const QDir folder(FailureFolder());
    const QString actual = folder.filePath(Name + QStringLiteral("-actual.png"));
    Actual.save(actual, "PNG");
    QString text = QStringLiteral(" (actual: %1").arg(actual);
    if (!Expected.isNull() && Expected.size() == Actual.size()) {
        const QString diff = folder.filePath(Name + QStringLiteral("-diff.png"));
        DifferencePicture(Actual, Expected, Channel).save(diff, "PNG");
        text += QStringLiteral(", difference: %1").arg(diff);
    }
    return text + QLatin1Char(')');
}

QString CompareText(const QImage& Actual, const QImage& Expected, const QString& Name,
                    TPictureTolerance Tolerance)
{
    const TPictureDifference d = ComparePictures(Actual, Expected, Tolerance.Channel);
    if (!d.SameSize)
        return QStringLiteral("%1: %2x%3 drawn, %4x%5 expected")
                   .arg(Name)
                   .arg(Actual.width())
                   .arg(Actual.height())
                   .arg(Expected.width())
                   .arg(Expected.height()) +
               WriteFailureFiles(Actual, Expected, Name, Tolerance.Channel);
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
           WriteFailureFiles(Actual, Expected, Name, Tolerance.Channel);
}

bool UnderCI()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

}  // namespace

TPictureDifference ComparePictures(const QImage& Actual, const QImage& Expected, int Channel)
{
    TPictureDifference d;
    if (Actual.size() != Expected.size() || Actual.isNull()) return d;
    d.SameSize = true;
    const QImage a = Actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = Expected.convertToFormat(QImage::Format_RGB32);
    d.Total = qint64(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* le = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int m =
                std::max({std::abs(qRed(la[x]) - qRed(le[x])), std::abs(qGreen(la[x]) - qGreen(le[x])),
                          std::abs(qBlue(la[x]) - qBlue(le[x]))});
            d.LargestChannel = std::max(d.LargestChannel, m);
            if (m > Channel) ++d.Differing;
        }
    }
    return d;
}

QImage DifferencePicture(const QImage& Actual, const QImage& Expected, int Channel)
{
    const QImage a = Actual.convertToFormat(QImage::Format_RGB32);
    QImage diff = Expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < diff.height() && y < a.height(); ++y) {
        auto* ld = reinterpret_cast<QRgb*>(diff.scanLine(y));
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < diff.width() && x < a.width(); ++x) {
            const int m =
                std::max({std::abs(qRed(la[x]) - qRed(ld[x])), std::abs(qGreen(la[x]) - qGreen(ld[x])),
                          std::abs(qBlue(la[x]) - qBlue(ld[x]))});
            if (m > Channel) {
                ld[x] = qRgb(255, 0, 0);
            } else {
                const int grey = 192 + qGray(ld[x]) / 4;
                ld[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return diff;
}

QString CheckPicture(const QImage& Actual, const QString& GoldenFolder, const QString& Name,
                     TPictureTolerance Tolerance, const QString& HowMade)
{
    SaveScreenshotPicture(Actual, Name);
    const QString golden = QDir(GoldenFolder).filePath(Name + QStringLiteral(".png"));
    if (qEnvironmentVariable("QUARVO_UPDATE_GOLDEN") == QLatin1String("1")) {
        if (UnderCI()) return QStringLiteral("%1: goldens are never rewritten under CI").arg(Name);
        QImage made = Actual.convertToFormat(QImage::Format_RGB32);
        made.setText(QStringLiteral("Made"), HowMade);
        QDir().mkpath(GoldenFolder);
        if (!made.save(golden, "PNG")) return QStringLiteral("%1: %2 could not be written").arg(Name, golden);
        return QString();
    }
    const QImage expected(golden);
    if (expected.isNull())
        return QStringLiteral("%1: no golden %2 (made by the test under QUARVO_UPDATE_GOLDEN=1)")
                   .arg(Name, golden) +
               WriteFailureFiles(Actual, QImage(), Name, Tolerance.Channel);
    return CompareText(Actual, expected, Name, Tolerance);
}

QString CheckSamePicture(const QImage& Actual, const QImage& Expected, const QString& Name,
                         TPictureTolerance Tolerance)
{
    SaveScreenshotPicture(Actual, Name);
    return CompareText(Actual, Expected, Name, Tolerance);
}

void SaveScreenshotPicture(const QImage& Picture, const QString& Name)
{
    const QString folder = qEnvironmentVariable("QUARVO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    Picture.save(QDir(folder).filePath(Name + QStringLiteral(".png")), "PNG");
}

QImage RasterisePdf(const QByteArray& Pdf, int Dpi, QString& Reason)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) {
        Reason = QStringLiteral("pdftoppm (poppler-utils) is not installed");
        return QImage();
    }
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("picture.pdf")));
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(Pdf) != Pdf.size()) {
        Reason = QStringLiteral("the PDF could not be written");
        return QImage();
    }
    pdf.close();
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf.fileName(), dir.filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        Reason = QStringLiteral("pdftoppm failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QImage();
    }
    QImage page(dir.filePath(QStringLiteral("page.png")));
    if (page.isNull()) Reason = QStringLiteral("pdftoppm wrote no picture");
    return page;
}

QImage RasteriseSvg(const QByteArray& Svg, QSize Size)
{
    QImage picture(Size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QSvgRenderer renderer(Svg);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(Size)));
    painter.end();
    return picture;
}

}  // namespace PictureTest
