// The pictures of the line styles and texts: the fourteen special patterns,
// the six line types as geometric and cosmetic pens, rotated texts on an
// opaque background, a wrapped text with separators and an RTF text, drawn
// at 96 and at 600 dpi against their goldens, and into a PDF whose texts
// poppler reads back.
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_RTFDrawing.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/testsupport/QuarvoPictureTest.h"

#include <QBuffer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kLinesTextGoldens = QStringLiteral(QUARVO_TESTDATA "/pictures");
// The scene: 120 by 80 mm (page units of 1/10 mm).
constexpr double kSceneWidthMm = 120;
constexpr double kSceneHeightMm = 80;

// Rounds to whole pixels: 120 x 80 mm give 454 x 302 at 96 dpi and 2835 x 1890 at 600 dpi.
QSize SceneSizeAt(int Dpi)
{
    return QSize(int(std::lround(kSceneWidthMm / 25.4 * Dpi)), int(std::lround(kSceneHeightMm / 25.4 * Dpi)));
}

// The world is 1200 x 800 units at any resolution; only the pixel side changes. The scene can
// therefore use one set of coordinates, a unit being about 0.38 pixels at 96 dpi and 2.36 at 600
// dpi.
TWO_System SceneWorldAt(int Dpi)
{
    const QSize s = SceneSizeAt(Dpi);
    return TWO_System(0, kSceneHeightMm * 10, kSceneWidthMm * 10, 0, 0, s.height(), s.width(), 0, false,
                      UnFit);
}

const QString kRTFText =
    QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue160;}"
                   "\\f0\\fs18 RTF: \\b Schluff\\b0 , \\cf1\\i \\u1043?\\u1083?\\u1080?"
                   "\\u1085?\\u1072?\\i0\\cf0  und Sand\\par zweite Zeile}");
const QStringList kRotatedTexts = {QStringLiteral("Sand 0"), QStringLiteral("Kies 45"),
                                   QStringLiteral("Ton 90"), QStringLiteral("Mergel 270")};

// Draws through the device interface alone, so that the image and the PDF show the same scene. The
// world must have been made for the resolution of the device, or positions and millimetre widths
// would not agree.
void DrawLinesTextScene(TQuarvoDC& DC, const TWO_System& World)
{
    // The fourteen special patterns, one column each.
    auto line = TY_Quarvo::CreateRoot<TYClass_Line>();
    line->SetWidthHMM(20);
    for (int type = 1; type <= 14; ++type) {
        // The factors keep the colour in range up to the last type: at 14 red is 188 and blue 60.
        line->SetColor(WinRGB(20 + type * 12, 40, 200 - type * 10));
        // Columns stand 80 units apart, from 45 for type 1 to 1085 for type 14, inside the 1200 of
        // the page. Type 3 alone is drawn with the two last flags set.
        line->DrawWorldSpecial(&DC, nullptr, World, 1, type, 45 + (type - 1) * 80, 40, 330, 40, 60, 20,
                               type == 3, type == 3);
    }
    // The six line types: geometric (0.3 mm, scaled) above, cosmetic below.
    for (quint8 style = 0; style < 6; ++style) {
        const double y = 380 + style * 36;
        line->SetStyle(style);
        line->SetColor(WinRGB(0, 0, 0));
        // One line object serves both kinds of pen, and the previous pass left it cosmetic, so the
        // pen kind and the width are set anew in each pass.
        line->SetExtendedPen(true);
        line->SetWidthHMM(30);
        line->DrawDCWorld(DC, World, 40, y, 560, y);
        line->SetExtendedPen(false);
        line->SetWidth(1);
        line->DrawDCWorld(DC, World, 40, y + 14, 560, y + 14);
    }
    // Rotated texts on an opaque background.
    auto font = TY_Quarvo::CreateRoot<TYClass_Font>();
    font->SetFontSize(9);
    font->SetTransparent(false);
    font->SetBackColor(WinRGB(255, 240, 150));
    font->SetFontColor(WinRGB(120, 0, 0));
    const QPointF anchors[] = {{640, 420}, {700, 600}, {900, 640}, {1000, 420}};
    // Angles are in tenths of a degree. Anchors, angles and texts belong together by index: entry
    // 1 draws "Kies 45" at 450.
    const quint16 angles[] = {0, 450, 900, 2700};
    for (int i = 0; i < 4; ++i) {
        font->SetFontAngle(angles[i]);
        // The font is selected after its angle is set and released before the next change, so each
        // text gets a selection of its own.
        SelectFont(*font, &World, DC, false, true);
        DC.TextOut(World.ConWX(anchors[i].x()), World.ConWY(anchors[i].y()), kRotatedTexts[i]);
        ReleaseFont(*font, DC);
    }
    // A wrapped text with separator lines, bold and centred on its column.
    auto text = TY_Quarvo::CreateRoot<TYClass_Font>();
    text->SetFontSize(7);
    text->SetFontBold(true);
    auto separator = TY_Quarvo::CreateRoot<TYClass_Line>();
    separator->SetColor(WinRGB(0, 140, 0));
    SelectFont(*text, &World, DC, false, false);
    // The block is converted to device pixels, while the other rectangle of the call stays in
    // world units. It is inset by 10 units on both sides, 1060 to 1180 within 1050 to 1190.
    TIntRect block{World.ConWX(1060), World.ConWY(60), World.ConWX(1180), 0};
    DrawMultiLineText(*text, &DC, World, nullptr, 1, QStringLiteral("Feinsand schwach schluffig mit Kies"),
                      TIntRect{1050, 0, 1190, 0}, block, false, 0, 0, 1, 1, separator.get());
    ReleaseFont(*text, DC);
    // An RTF text with a Cyrillic word.
    TQuarvoRTF rtf;
    // The width is 48 mm in tenths of a millimetre; a bottom of 0 sets no limit to the height.
    TIntRect ext{0, 0, 480, 0};
    const QPoint at(World.ConWX(620), World.ConWY(680));
    PerformRender(rtf, DC, kRTFText, true, &at, false, ext);
}

QImage LinesTextImage(int Dpi)
{
    // The same resolution goes into the size, the device and the world, which have to match.
    TQuarvoImageDC dc(SceneSizeAt(Dpi), Dpi);
    DrawLinesTextScene(dc, SceneWorldAt(Dpi));
    return dc.Finish().convertToFormat(QImage::Format_RGB32);
}

class PicturesOfLinesAndTexts : public ::testing::Test {
protected:
    // The palettes exist before a test body draws and are released after it.
    PicturesOfLinesAndTexts() { CreateGraphicPalettes(); }
    ~PicturesOfLinesAndTexts() override { FreeGraphicPalettes(); }
    TestResourceTable Texts;
};

TEST_F(PicturesOfLinesAndTexts, At96Dpi)
{
    EXPECT_PICTURE(
        LinesTextImage(96), kLinesTextGoldens, QStringLiteral("graphics-lines-text"),
        PictureTest::kTextTolerance,
        QStringLiteral("PicturesOfLinesAndTexts.At96Dpi: the fourteen special patterns, the six "
                       "line types (geometric 0.3 mm and cosmetic), texts at 0, 45, 90 and 270 degrees "
                       "on an opaque background, a wrapped text with separators and an RTF text, "
                       "120 x 80 mm at 96 dpi through TQuarvoImageDC, DejaVu Sans for Arial"));
}

TEST_F(PicturesOfLinesAndTexts, At600Dpi)
{
    EXPECT_PICTURE(LinesTextImage(600), kLinesTextGoldens, QStringLiteral("graphics-lines-text-600dpi"),
                   PictureTest::kTextTolerance,
                   QStringLiteral("PicturesOfLinesAndTexts.At600Dpi: the same scene at 600 dpi (line widths "
                                  "and dashes in millimetres, cosmetic pens one pixel)"));
}

// poppler is part of the machine's set-up: missing, it skips locally and fails under CI.
#define NEED_TOOL_RESULT(Result, Reason)                                                                     \
    if ((Result).isNull()) {                                                                                 \
        if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << (Reason).toStdString();           \
        GTEST_SKIP() << (Reason).toStdString();                                                              \
    }

TEST_F(PicturesOfLinesAndTexts, ThePdfKeepsEveryTextAsText)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The device lives in a block of its own, so it is finished and destroyed before the
        // buffer is read.
        TQuarvoPdfDC dc(pdf, QSizeF(kSceneWidthMm, kSceneHeightMm), 600);
        DrawLinesTextScene(dc, SceneWorldAt(600));
        dc.Finish();
    }
    QString reason;
    const QString read = PictureTest::PdfText(pdf.data(), reason);
    NEED_TOOL_RESULT(read, reason);
    // The reader gives ligatures as one character and a slanted text in
    // pieces: compared without both.
    QString text = read.normalized(QString::NormalizationForm_KC);
    // All white space goes, since a slanted text may come back with breaks between its letters.
    // What is searched for must then hold no blank either.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    QStringList words = {QStringLiteral("Feinsand"), QStringLiteral("Kies"),   QStringLiteral("Schluff"),
                         QStringLiteral("Глина"),    QStringLiteral("zweite"), QStringLiteral("RTF")};
    // Split at the blank for that reason: "Mergel 270" is looked up as "Mergel" and "270".
    for (const QString& t : kRotatedTexts)
        words << t.split(QLatin1Char(' '));
    for (const QString& w : words)
        EXPECT_TRUE(text.contains(w)) << w.toStdString() << " not in: " << read.toStdString();
    const QImage page = PictureTest::RasterisePdf(pdf.data(), 96, reason);
    // The page is just saved for a person to look at; a missing rasteriser does not fail the test
    // at this point.
    if (!page.isNull()) PictureTest::SaveScreenshotPicture(page, QStringLiteral("graphics-lines-text-pdf"));
}

TEST_F(PicturesOfLinesAndTexts, AnRTFTextIsMeasuredForItsWidthAndDrawnAsADocument)
{
    TQuarvoRecordingDC dc(YLDT_Printer, 600);
    TQuarvoRTF rtf;
    // The rectangle is input and output: its right edge gives the width, and the call writes the
    // height it found into the bottom. Without a position the text is measured and not drawn.
    TIntRect wide{0, 0, 1000, 0};
    PerformRender(rtf, dc, kRTFText, true, nullptr, false, wide);
    EXPECT_TRUE(dc.Records().empty()) << "measuring draws nothing";
    TIntRect narrow{0, 0, 150, 0};
    PerformRender(rtf, dc, kRTFText, true, nullptr, false, narrow);
    EXPECT_GT(wide.Bottom, 0);
    EXPECT_GT(narrow.Bottom, wide.Bottom) << "a narrower text needs more lines";
    // A page shorter than the text cuts the height.
    TIntRect page{0, 0, 150, 20};
    // A bottom other than 0 on entry is the limit, so the 20 comes back unchanged.
    PerformRender(rtf, dc, kRTFText, true, nullptr, false, page);
    EXPECT_EQ(page.Bottom, 20);
    const QPoint at(100, 200);
    TIntRect drawn{0, 0, 1000, 0};
    PerformRender(rtf, dc, kRTFText, false, &at, false, drawn);
    // One record in all: the three measuring calls before have left none.
    ASSERT_EQ(dc.Records().size(), 1u);
    const TQuarvoDCRecord& r = dc.Records()[0];
    EXPECT_EQ(r.Operation, QStringLiteral("TextDocument"));
    // At 600 dpi: 1000 units (100 mm) are 2362 pixels wide.
    ASSERT_EQ(r.Values.size(), 5u);
    EXPECT_EQ(r.Values[0], 100);
    EXPECT_EQ(r.Values[1], 200);
    EXPECT_EQ(r.Values[2], 2362);
    // The height was measured in tenths of a millimetre, 254 to the inch. One unit is about 2.4
    // pixels here, so rounding to whole units needs the tolerance of 2.
    EXPECT_NEAR(r.Values[3], wide.Bottom * 600 / 254.0, 2);
    EXPECT_EQ(r.Values[4], 0) << "opaque";
    // The markup is gone and the paragraph mark has become a line break. One blank after a control
    // word belongs to the markup, so two are written before "und" to keep one.
    EXPECT_EQ(r.Text, QStringLiteral("RTF: Schluff, Глина und Sand\nzweite Zeile"));
}

}  // namespace
