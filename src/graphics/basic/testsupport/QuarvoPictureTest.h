// The picture checks of the drawing tests: a drawn image compared with a
// golden PNG beside the test, with a tolerance per channel and a largest
// share of differing pixels (more for scenes with text, whose glyphs the
// font engine may place a pixel apart).
//
// QUARVO_UPDATE_GOLDEN=1 writes the goldens from what the test draws
// instead of comparing (never under CI=true, where the switch fails the
// test); a person looks at the new files before they are committed. Each
// golden carries the line that tells how it was made as its PNG text
// "Made". A failed comparison writes <name>-actual.png and <name>-diff.png
// (differing pixels red over a faded copy) into "picture-failures" of the
// working folder and names them in the failure. In the screenshot run
// (QUARVO_SCREENSHOTS set) every checked picture is also saved there as
// <name>.png for a person to look at.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace PictureTest {

struct TPictureTolerance {
    int Channel = 24;      // largest difference of one channel that counts as equal (of 255)
    double Share = 0.005;  // largest share of pixels beyond it
    // How far (pixels) an edge or a pattern may have moved: a pixel counts
    // as equal when one of the other picture within that distance is, both
    // ways (another engine's rasteriser places edges half a pixel apart).
    int Shift = 0;
};
inline constexpr TPictureTolerance kShapeTolerance{24, 0.005, 0};
inline constexpr TPictureTolerance kTextTolerance{24, 0.02, 0};

struct TPictureDifference {
    bool SameSize = false;
    qint64 Differing = 0;
    qint64 Total = 0;
    int LargestChannel = 0;
    double Share() const { return Total > 0 ? double(Differing) / double(Total) : 1.0; }
};

// Both as RGB: the pixels whose channels differ by more than Channel from
// every pixel of the other picture within Shift.
TPictureDifference ComparePictures(const QImage& Actual, const QImage& Expected, int Channel, int Shift = 0);
// Red where the pictures differ so, a faded Expected elsewhere.
QImage DifferencePicture(const QImage& Actual, const QImage& Expected, int Channel, int Shift = 0);

// The golden "<GoldenFolder>/<Name>.png". An empty text when the picture
// matches (or the golden was written); otherwise the failure's text.
QString CheckPicture(const QImage& Actual, const QString& GoldenFolder, const QString& Name,
                     TPictureTolerance Tolerance, const QString& HowMade);
// Compares two pictures made in the same run (another engine's output of
// the same scene); the same failure files, no golden.
QString CheckSamePicture(const QImage& Actual, const QImage& Expected, const QString& Name,
                         TPictureTolerance Tolerance);
// Saves the picture as <QUARVO_SCREENSHOTS>/<Name>.png in the screenshot run.
void SaveScreenshotPicture(const QImage& Picture, const QString& Name);

// A PDF rasterised by poppler (pdftocairo) at Dpi, first page, without
// smoothing; null when the tool is missing or fails (Reason tells which).
QImage RasterisePdf(const QByteArray& Pdf, int Dpi, QString& Reason);
// An SVG drawn by Qt's renderer into an image of Size on white.
QImage RasteriseSvg(const QByteArray& Svg, QSize Size);

// The fonts of the drawing tests: DejaVu Sans (fonts-dejavu-core) from its
// file, standing in for "Arial", which the stored fonts name. Call once,
// after the GUI application exists; false when the file is missing.
bool UseTestFonts();
// The text of a PDF as poppler's pdftotext reads it; null when the tool is
// missing or fails (Reason tells which).
QString PdfText(const QByteArray& Pdf, QString& Reason);

}  // namespace PictureTest

// In a test: fails with the text of CheckPicture.
#define EXPECT_PICTURE(Actual, Folder, Name, Tolerance, HowMade)                                             \
    do {                                                                                                     \
        const QString quarvoPictureFailure =                                                                 \
            PictureTest::CheckPicture(Actual, Folder, Name, Tolerance, HowMade);                             \
        EXPECT_TRUE(quarvoPictureFailure.isEmpty()) << quarvoPictureFailure.toStdString();                   \
    } while (false)
