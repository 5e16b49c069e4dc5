// Bar codes: drawn codes read back by zbarimg (also turned), the turn's
// rectangle and formulas, the three texts in place of the bars, and the
// stored options.
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// zbarimg's reading of the picture (the data only); null when it is missing.
QString Decoded(const QImage& Picture, const QTemporaryDir& Dir, QString& Reason)
{
    // The tool is searched for on the PATH at run time. Reason is set on the two early returns, so
    // a caller that gets a null string can say why.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (tool.isEmpty()) {
        Reason = QStringLiteral("zbarimg (zbar-tools) is not installed");
        return {};
    }
    const QString file = Dir.filePath(QStringLiteral("code.png"));
    // The .png suffix selects a lossless format, so the bars reach the reader with sharp edges.
    // Successive calls overwrite the same file, which works because the process below is waited
    // for before returning.
    Picture.save(file);
    QProcess p;
    // With --raw the symbology prefix is left off the output, and -q drops the statistics, so what
    // remains can be compared directly with the encoded text.
    p.start(tool, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // The wait is 4 seconds. It also returns false when the process could not be started.
    if (!p.waitForFinished(4000)) {
        Reason = QStringLiteral("zbarimg did not finish");
        return {};
    }
    // zbarimg ends a decoded symbol with a newline, which has to go before an exact comparison.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Collects the drawn texts in recording order. Comparing the whole list also shows up a text too
// many, not just a missing one.
QStringList Texts(const TQuarvoRecordingDC& DC)
{
    QStringList out;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QLatin1String("TextOut")) out << r.Text;
    return out;
}

}  // namespace

// GoogleTest builds a new fixture for each test, so each has its own temporary directory, and that
// is removed together with its files when the fixture is destroyed.
class BarCodes : public ::testing::Test {
protected:
    TestResourceTable Resources;
    QTemporaryDir Dir;
};

TEST_F(BarCodes, DrawnCodesReadBackAlsoTurned)
{
    struct TCase {
        TBarCodeSymbology Symbology;
        const char* Text;
        QSize Size;
    };
    // The EAN-13 text carries its check digit: the first twelve digits, weighted 1 and 3 in turn,
    // add up to 89, so the last digit is 1 to reach 90. The wide codes are 400 by 150, the QR code
    // is square and so keeps its size when turned.
    const TCase cases[] = {
        {CodeEAN13, "4006381333931", QSize(400, 150)},
        {Code128, "Q-2024/17", QSize(400, 150)},
        {CodeQRCode, "https://example.org/p?id=7", QSize(240, 240)},
    };
    for (const TCase& c : cases) {
        for (TcxRotationAngle turn : {ra0, raPlus90}) {
            // Turned a quarter the code runs down a bitmap of exchanged sides.
            const QSize size = turn == ra0 || c.Symbology == CodeQRCode ? c.Size : c.Size.transposed();
            QImage bitmap;
            const TBarCodeResult result = RenderBarCode(QString::fromLatin1(c.Text), c.Symbology, true, turn,
                                                        kWinBlack, bitmap, size.width(), size.height());
            ASSERT_EQ(result, bcr_Ok) << c.Text;
            ASSERT_EQ(bitmap.size(), size);
            // A quiet zone of white around it for the reader.
            QImage framed(size + QSize(40, 40), QImage::Format_RGB32);
            framed.fill(Qt::white);
            {
                // The inner block destroys the painter, and so ends the painting, before the image
                // is saved and read.
                QPainter p(&framed);
                p.drawImage(20, 20, bitmap);
            }
            QString reason;
            const QString text = Decoded(framed, Dir, reason);
            if (text.isNull()) {
                // A missing reader fails the test on CI but only skips it on a developer's
                // machine. Both macros return from the test, so the remaining cases are not tried
                // either.
                if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
                GTEST_SKIP() << reason.toStdString();
            }
            EXPECT_EQ(text, QString::fromLatin1(c.Text)) << c.Text << " turn " << int(turn);
        }
    }
}

TEST_F(BarCodes, OnPdfTheBarsAreFiguresAndTheTextIsText)
{
    QByteArray pdf;
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    {
        // The block ends the device's life before the bytes in pdf are examined; Finish is called
        // while it still exists.
        TQuarvoPdfDC dc(out, QSizeF(75, 25), 600);
        ASSERT_EQ(DrawBarCode(dc, TIntRect{60, 60, 1700, 540}, QStringLiteral("4006381333931"), CodeEAN13,
                              true, ra0, kWinBlack),
                  bcr_Ok);
        dc.Finish();
    }
    QString reason;
    const QString text = PictureTest::PdfText(pdf, reason);
    if (text.isNull()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    // These are digits two to seven, the left half of an EAN-13. Looking for them alone leaves
    // open how the first digit and the right half are set apart on the page.
    EXPECT_TRUE(text.contains(QStringLiteral("006381"))) << text.toStdString();
    // The vector bars rasterised again read back as the same code.
    const QImage page = PictureTest::RasterisePdf(pdf, 200, reason);
    ASSERT_FALSE(page.isNull()) << reason.toStdString();
    QString decodeReason;
    const QString decoded = Decoded(page, Dir, decodeReason);
    // Without a reading this last comparison is passed over instead of skipping the test, since
    // the text and the rasterising have already been checked.
    if (!decoded.isNull()) EXPECT_EQ(decoded, QStringLiteral("4006381333931"));
}

TEST_F(BarCodes, TheQuarterTurnComputesInTheExchangedRectangle)
{
    // The centre of 200 by 50 is (100, 25). Exchanged sides about it give (75, -75)-(125, 125),
    // and one more pixel on every side gives the expected rectangle.
    const TIntRect r = BarCodeSymbolRect(200, 50, raPlus90);
    EXPECT_EQ(r, (TIntRect{74, -76, 126, 126}));
    EXPECT_EQ(BarCodeSymbolRect(200, 50, raMinus90), r);
    // A half turn leaves the sides as they are, so the rectangle is the plain one without the
    // extra pixel.
    EXPECT_EQ(BarCodeSymbolRect(200, 50, ra180), (TIntRect{0, 0, 200, 50}));
    // About (100, 25): right of the centre goes below it when turned clockwise.
    EXPECT_EQ(BarCodeTurn(QPointF(110, 25), 200, 50, raPlus90), QPointF(100, 35));
    EXPECT_EQ(BarCodeTurn(QPointF(110, 25), 200, 50, raMinus90), QPointF(100, 15));
    // The point lies 10 right of and 5 below the centre; a half turn negates both offsets, giving
    // (100 - 10, 25 - 5).
    EXPECT_EQ(BarCodeTurn(QPointF(110, 30), 200, 50, ra180), QPointF(90, 20));
    // The drawn bars of the turned code lie in the turned rectangle.
    TQuarvoRecordingDC dc;
    ASSERT_EQ(
        DrawBarCode(dc, TIntRect{0, 0, 200, 50}, QStringLiteral("7"), CodeQRCode, false, raPlus90, kWinBlack),
        bcr_Ok);
    // The extremes start inverted so that the first bar replaces all four. If no bar were
    // recorded, bottom - top would stay at -2000 and the height check at the end would fail,
    // although the four bounds would pass.
    int left = 1000, right = -1000, top = 1000, bottom = -1000;
    for (const TQuarvoDCRecord& rec : dc.Records()) {
        if (rec.Operation != QLatin1String("FillRect")) continue;
        left = std::min(left, rec.Values[0]);
        top = std::min(top, rec.Values[1]);
        right = std::max(right, rec.Values[2]);
        bottom = std::max(bottom, rec.Values[3]);
    }
    // (74, -76)-(126, 126) turned about (100, 25): (-1, -1)-(201, 51).
    EXPECT_GE(left, -1);
    EXPECT_LE(right, 201);
    EXPECT_GE(top, -1);
    EXPECT_LE(bottom, 51);
    EXPECT_GT(bottom - top, 40) << "the square fills the height";
}

TEST_F(BarCodes, WhatCannotBeComputedShowsItsReason)
{
    struct TCase {
        TBarCodeSymbology Symbology;
        const char* Text;
        QSize Size;
        TBarCodeResult Result;
        const char* Shown;
    };
    // A wrong character is told apart from a wrong form: a letter among digits gives
    // bcr_InvalidText, while a false check digit (2 instead of 1) or a wrong number of digits
    // gives bcr_InvalidFormat. The Code 128 text has 35 characters of 11 modules, at least 385
    // modules for 60 pixels.
    const TCase cases[] = {
        {CodeEAN13, "40063813A3931", QSize(200, 60), bcr_InvalidText, "Invalid characters in the text"},
        {CodeEAN13, "4006381333932", QSize(200, 60), bcr_InvalidFormat, "Invalid text format"},
        {CodeEAN13, "40063813", QSize(200, 60), bcr_InvalidFormat, "Invalid text format"},
        {CodeEAN8, "1234567890", QSize(200, 60), bcr_InvalidFormat, "Invalid text format"},
        {CodeUPCA, "12345678901X", QSize(200, 60), bcr_InvalidText, "Invalid characters in the text"},
        {Code128, "A long text that needs many modules", QSize(60, 40), bcr_TooNarrow,
         "The control is too narrow to display a barcode"},
    };
    for (const TCase& c : cases) {
        TQuarvoRecordingDC dc;
        EXPECT_EQ(DrawBarCode(dc, TIntRect{0, 0, c.Size.width(), c.Size.height()},
                              QString::fromLatin1(c.Text), c.Symbology, true, ra0, kWinBlack),
                  c.Result)
            << c.Text;
        // The message must be the one text drawn, so the code's own text may not appear beside it.
        EXPECT_EQ(Texts(dc), QStringList{QString::fromLatin1(c.Shown)}) << c.Text;
        for (const TQuarvoDCRecord& r : dc.Records())
            EXPECT_NE(r.Operation, QStringLiteral("FillRect")) << c.Text;
    }
    // Control characters are dropped; nothing left draws nothing.
    TQuarvoRecordingDC dc;
    EXPECT_EQ(DrawBarCode(dc, TIntRect{0, 0, 100, 40}, QStringLiteral("\t\n"), Code39, true, ra0, kWinBlack),
              bcr_Ok);
    EXPECT_TRUE(dc.Records().empty());
}

TEST_F(BarCodes, EverySymbologyHasItsNamesAndDraws)
{
    // The position in this list is the enum value, as the loop casts the index. A new symbology
    // needs its text at the matching place; a list left too short still compiles and ends in null
    // pointers.
    const char* texts[kBarCodeSymbologyCount] = {
        "400638133393", "9638507", "72527273070", "0123456", "Code 128", "1234567890123", "123456",
        "CODE39",       "Code39x", "CODE93",      "code93x", "1234",     "123-45",        "QR"};
    for (int i = 0; i < kBarCodeSymbologyCount; ++i) {
        const auto s = TBarCodeSymbology(i);
        EXPECT_FALSE(BarCodeSymbologyName(s).isEmpty());
        TQuarvoRecordingDC dc;
        EXPECT_EQ(
            DrawBarCode(dc, TIntRect{0, 0, 600, 200}, QString::fromLatin1(texts[i]), s, true, ra0, 0x0000FF),
            bcr_Ok)
            << BarCodeSymbologyDisplayName(s).toStdString();
    }
    // The two names differ in use: this one repeats the enum identifier, the display name is the
    // readable form.
    EXPECT_EQ(BarCodeSymbologyName(CodeITFType), QStringLiteral("CodeITFType"));
    EXPECT_EQ(BarCodeSymbologyDisplayName(CodeQRCode), QStringLiteral("QR-Code"));
}

TEST_F(BarCodes, TheOptionsStoreTheTurnInTenthsOfADegree)
{
    // The pointer must outlive the reference taken from it on the next line.
    QuarvoPtr<TYClass_PictureBarCodeOptions> stored = TY_Quarvo::CreateRoot<TYClass_PictureBarCodeOptions>();
    TYClass_PictureBarCodeOptions& options = *stored;
    EXPECT_EQ(QuarvoTableClassID(QStringLiteral("TYClass_PictureBarCodeOptions")), 1043);
    EXPECT_EQ(options.BarCodeSymbology(), CodeEAN13);
    EXPECT_TRUE(options.ShowText());
    EXPECT_EQ(options.RotationAngle(), 0);
    EXPECT_EQ(options.Color(), 0);
    // Readings go down to the quarter turn below, not to the nearest: 899 is still ra0 and 1799
    // still raPlus90. A negative angle is not wrapped round, so -900 reads as ra0 and not as
    // raMinus90.
    const struct {
        qint16 Stored;
        TcxRotationAngle Read;
    } reads[] = {{0, ra0},      {899, ra0},        {900, raPlus90},   {1799, raPlus90}, {1800, ra180},
                 {2699, ra180}, {2700, raMinus90}, {3599, raMinus90}, {-900, ra0}};
    for (const auto& r : reads) {
        options.SetRotationAngle(r.Stored);
        EXPECT_EQ(options.CXRotationAngle(), r.Read) << r.Stored;
    }
    // raMinus90 is therefore written as 2700, the value that reads back as the same turn.
    const struct {
        TcxRotationAngle Written;
        qint16 Stored;
    } writes[] = {{raPlus90, 900}, {raMinus90, 2700}, {ra180, 1800}, {ra0, 0}};
    for (const auto& w : writes) {
        options.SetCXRotationAngle(w.Written);
        EXPECT_EQ(options.RotationAngle(), w.Stored) << int(w.Written);
    }
    EXPECT_EQ(options.GetUserClassName(), QStringLiteral("Presentation options"));
}
