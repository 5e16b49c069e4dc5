// The font on devices: its height, the selection and what comes back, the
// measuring, rotated corners, the character sets offered, and the
// multi-line layout with its continuation, separators and export.
#include "graphics/basic/Quarvo_FontDrawing.h"

#include "core/TQuarvoStream.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using DXFTest::TExportObject;

// Tests select Font into a recording device, draw or measure, and compare the records with
// expectations that are mostly built from measurements in the same font, so few of them depend on
// the exact glyph widths of the installed face.
class FontDrawing : public ::testing::Test {
protected:
    // The members are built before this body runs: Registry and Texts are already in place when
    // the classes are registered, and Font is created before the registration.
    FontDrawing()
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
    }
    // The palettes are freed while Font, Texts and Registry still exist; the members go afterwards
    // in reverse order, Registry last.
    ~FontDrawing() override { FreeGraphicPalettes(); }
    // The texts a recording received, in order.
    static QStringList TextsOf(const TQuarvoRecordingDC& DC)
    {
        // Other operations, such as the LineTo of a separator, are passed over, so an index in
        // this list need not be an index in Records().
        QStringList texts;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String("TextOut")) texts << r.Text;
        return texts;
    }
    // Measures in pixels with whatever font the device holds, so SelectFont has to come first. The
    // result equals world units only on Page.
    qint32 Width(TQuarvoDC& DC, const QString& Text) { return DC.TextExtent(Text).width(); }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Font> Font = TY_Quarvo::CreateRoot<TYClass_Font>();
    // One page unit a pixel.
    TWO_System Page = TWO_System::CreatePage(2100, 2970);
};

// The size first becomes whole pixels at 96 dpi, then is scaled to the world and rounded again.
// For 8 points on Page that is 10.67 to 11, then 29.7 to 30; a single rounding at the end would
// give 28.8 and so 29. The sign is negative, the Windows way of asking for a character height
// instead of a cell height.
TEST_F(FontDrawing, TheHeightIsRoundedTwiceAndNeverBelowTwoPixels)
{
    const TWO_System zoomedOut(0, 1000, 1000, 0, 0, 200, 200, 0, false, UnFit);  // 5 units a pixel
    const struct {
        quint16 size;
        const TWO_System* world;
        qint32 height;
    } cases[] = {
        {8, nullptr, -11},    // 8 * 96 / 72 = 10.67
        {8, &Page, -30},      // -11 * 2.7 = -29.7
        {12, &Page, -43},     // -16 * 2.7 = -43.2
        {8, &zoomedOut, -6},  // 29.7 / 5 = 5.94
        {1, &zoomedOut, -2},  // 1.33 rounds to -1, then the floor
        {0, &Page, -2},
    };
    for (const auto& c : cases) {
        Font->SetFontSize(c.size);
        EXPECT_EQ(FontLogicalHeight(*Font, c.world), c.height) << c.size;
    }
    // A face name of 40 characters comes back as its first 31.
    Font->SetFontName(QString(40, QLatin1Char('N')));
    EXPECT_EQ(FontForDevice(*Font, &Page).family(), QString(31, QLatin1Char('N')));
}

TEST_F(FontDrawing, EachFontForTheDeviceHasItsOwnFaceSizeAndStyle)
{
    // The fonts made last are handed out again: every one of more fonts
    // than that, asked for in turn and again, is its own.
    struct TAsked {
        QString name;
        quint16 size;
        bool bold, italic, underline, strikeOut;
    };
    std::vector<TAsked> asked;
    // The size changes after every four entries, and within such a group the two low bits of i
    // choose face, weight and slant, so no two of the 20 are alike. Entry 7, for example, is
    // DejaVu Sans, size 7, bold, italic and struck out.
    for (int i = 0; i < 20; ++i)
        asked.push_back({i % 2 ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif"),
                         quint16(6 + i / 4), (i & 1) != 0, (i & 2) != 0, i % 5 == 0, i % 7 == 0});
    // In the second round each font is asked for after the 19 others. A kept font found by too few
    // of its properties would come back here with another entry's face, size or style.
    for (int round = 0; round < 2; ++round)
        for (const TAsked& a : asked) {
            Font->SetFontName(a.name);
            Font->SetFontSize(a.size);
            Font->SetFontBold(a.bold);
            Font->SetFontItalic(a.italic);
            Font->SetFontUnderline(a.underline);
            Font->SetFontStrikeOut(a.strikeOut);
            const QFont f = FontForDevice(*Font, &Page);
            SCOPED_TRACE(QStringLiteral("%1 %2 round %3").arg(a.name).arg(a.size).arg(round).toStdString());
            EXPECT_EQ(f.family(), a.name);
            // The logical height is negative, while QFont takes a positive pixel size.
            EXPECT_EQ(f.pixelSize(), std::abs(FontLogicalHeight(*Font, &Page)));
            EXPECT_EQ(f.weight(), a.bold ? QFont::Bold : QFont::Normal);
            EXPECT_EQ(f.italic(), a.italic);
            EXPECT_EQ(f.underline(), a.underline);
            EXPECT_EQ(f.strikeOut(), a.strikeOut);
            EXPECT_EQ(f.hintingPreference(), QFont::PreferNoHinting);
        }
}

TEST_F(FontDrawing, SelectFontSetsTheDeviceAndReleaseFontGivesItBack)
{
    TQuarvoRecordingDC dc;
    // The device starts with values that differ from the font's, so that both the selection and
    // the way back can be seen.
    dc.SetTextColor(WinRGB(1, 2, 3));
    dc.SetBkColor(WinRGB(4, 5, 6));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    Font->SetFontColor(WinRGB(200, 0, 0));
    Font->SetTransparent(false);
    Font->SetBackColor(WinRGB(255, 255, 0));
    Font->SetFontAngle(450);
    Font->SetTextAlign(TA_CENTER | TA_BOTTOM);
    Font->SetFontBold(true);
    const QFont selected = SelectFont(*Font, &Page, dc, false, true);
    // The size was not set in this test; 30 is the height that 8 points get on Page.
    EXPECT_EQ(dc.Font().pixelSize(), 30);
    EXPECT_EQ(selected.weight(), QFont::Bold);
    EXPECT_EQ(dc.FontEscapement(), 450);
    EXPECT_EQ(dc.TextColor(), WinRGB(200, 0, 0));
    EXPECT_EQ(dc.BkMode(), OPAQUE);
    EXPECT_EQ(dc.BkColor(), WinRGB(255, 255, 0));
    EXPECT_EQ(dc.TextAlign(), TA_CENTER | TA_BOTTOM);
    // Measuring with the same font object keeps the selection to release.
    qint32 x = 0, y = 0;
    // These two calls take no device of the caller. They must not disturb what SelectFont
    // remembered for dc, or the ReleaseFont below would restore the wrong state.
    GetTextExtend(*Font, Page, QStringLiteral("Probe"), x, y);
    EXPECT_EQ(GetLineHighWorld(*Font, Page), GetLineHighPixels(*Font, &Page));
    ReleaseFont(*Font, dc);
    EXPECT_EQ(dc.FontEscapement(), 0);
    EXPECT_EQ(dc.TextColor(), WinRGB(1, 2, 3));
    EXPECT_EQ(dc.BkMode(), TRANSPARENT);
    EXPECT_EQ(dc.BkColor(), WinRGB(4, 5, 6));
    // A transparent font, or a background the caller filled, leaves the
    // background colour alone; without UseFontAngle the text is not turned.
    Font->SetTransparent(true);
    SelectFont(*Font, &Page, dc, false, false);
    EXPECT_EQ(dc.BkMode(), TRANSPARENT);
    EXPECT_EQ(dc.FontEscapement(), 0);
    // The colour changes between selection and release. A ReleaseFont that wrote back the 4, 5, 6
    // found at selection, although the transparent font never set a background colour, would fail
    // the last check.
    dc.SetBkColor(WinRGB(9, 9, 9));
    ReleaseFont(*Font, dc);
    EXPECT_EQ(dc.BkColor(), WinRGB(9, 9, 9));
}

TEST_F(FontDrawing, TextsAreMeasuredInWorldUnits)
{
    TQuarvoRecordingDC dc;
    SelectFont(*Font, &Page, dc, false, false);
    // Starting from -5 shows that an empty text writes zeros and does not just leave the variables
    // alone.
    qint32 x = -5, y = -5;
    GetDCTextExtend(*Font, Page, dc, QString(), x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    GetDCTextExtend(*Font, Page, dc, QStringLiteral("Sandy clay"), x, y);
    EXPECT_EQ(x, Width(dc, QStringLiteral("Sandy clay")));
    EXPECT_EQ(y, dc.TextExtent(QStringLiteral("Sandy clay")).height());
    // On a world of 5 units a pixel the same pixels are five times the units.
    const TWO_System zoomedOut(0, 1000, 1000, 0, 0, 200, 200, 0, false, UnFit);
    qint32 x5 = 0, y5 = 0;
    GetDCTextExtend(*Font, zoomedOut, dc, QStringLiteral("Sandy clay"), x5, y5);
    EXPECT_EQ(x5, 5 * x);
    // A world far beyond the coordinate range (as a stored document may give)
    // measures the largest extent, not an undefined conversion.
    const TWO_System vast(0, 1e15, 1e15, 0, 0, 200, 200, 0, false, UnFit);
    // The world spans 1e15 units over 200 pixels, or 5e12 units a pixel, so a single pixel already
    // exceeds the qint32 range and both extents stop at its maximum.
    GetDCTextExtend(*Font, vast, dc, QStringLiteral("Sandy clay"), x5, y5);
    EXPECT_EQ(x5, std::numeric_limits<qint32>::max());
    EXPECT_EQ(y5, std::numeric_limits<qint32>::max());
    ReleaseFont(*Font, dc);
    // Upright text: its box turned, with the corners' margin.
    qint32 w = 0, h = 0, wa = 0, ha = 0;
    GetTextExtend(*Font, Page, QStringLiteral("Sandy clay"), w, h);
    Font->SetFontAngle(900);
    GetTextExtendAngle(*Font, Page, QStringLiteral("Sandy clay"), wa, ha);
    // At 90 degrees width and height change places. The margin of 3 is added before the halving,
    // and the half is cut to an integer before it is doubled: a height of 20 gives 2 * 11 = 22, a
    // width of 100 gives 2 * 51 = 102.
    EXPECT_EQ(wa, 2 * ((h + 3) / 2));
    EXPECT_EQ(ha, 2 * ((w + 3) / 2));
    // The two values are running maxima: 1 grows to the text's width, while 100000 is larger than
    // the text's height and stays. A caller measuring several texts has to set its starting values
    // once, before the first.
    qint32 mw = 1, mh = 100000;
    GetMaxTextExtend(*Font, Page, QStringLiteral("Sandy clay"), mw, mh);
    EXPECT_EQ(mw, w);
    EXPECT_EQ(mh, 100000);
}

TEST_F(FontDrawing, CornersOfARotatedTextTruncateEveryProduct)
{
    const struct {
        quint16 angle;
        // The order follows the unturned text: top left, top right, bottom right, bottom left. The
        // angle counts tenths of a degree anticlockwise, so at 900 the first corner lies at the
        // bottom left and the text runs upwards.
        TYLBT_TextPol corners;
        TIntRect box;
    } cases[] = {
        {0, {QPoint(-51, -11), QPoint(51, -11), QPoint(51, 11), QPoint(-51, 11)}, {-51, -11, 51, 11}},
        {900, {QPoint(-11, 51), QPoint(-11, -51), QPoint(11, -51), QPoint(11, 51)}, {-11, -51, 11, 51}},
        {450, {QPoint(-44, 28), QPoint(28, -44), QPoint(44, -28), QPoint(-28, 44)}, {-44, -44, 44, 44}},
    };
    for (const auto& c : cases) {
        Font->SetFontAngle(c.angle);
        TYLBT_TextPol corners;
        TIntRect box;
        CalcAnglePoly(*Font, 100, 20, 0, 0, corners, box);
        EXPECT_EQ(corners, c.corners) << c.angle;
        EXPECT_EQ(box, c.box) << c.angle;
    }
    TYLBT_TextPol moved;
    TIntRect box;
    Font->SetFontAngle(0);
    CalcAnglePoly(*Font, 100, 20, 500, 300, moved, box);
    // The given point is the centre of the text, not its corner: 500 - 51 = 449 and 300 - 11 =
    // 289.
    EXPECT_EQ(moved[0], QPoint(449, 289));
}

TEST_F(FontDrawing, TheCharacterSetsAreTheFacesScriptsInTheirNamesOrder)
{
    TFontCharSetList sets;
    Font->GetFontCharSets(sets);
    ASSERT_FALSE(sets.isEmpty()) << "Arial stands for DejaVu Sans in the tests";
    // The comparison is strict, so it also rules out two entries whose names differ only in case.
    for (qsizetype i = 1; i < sets.size(); ++i)
        EXPECT_LT(QString::localeAwareCompare(sets[i - 1].ScriptName.toLower(), sets[i].ScriptName.toLower()),
                  0);
    QList<quint8> numbers;
    for (const TFontCharSetEntry& e : sets)
        numbers << e.CharSet;
    EXPECT_TRUE(numbers.contains(0));
    EXPECT_TRUE(numbers.contains(204));
    EXPECT_FALSE(numbers.contains(77));
    // Several scripts may share one set number; a set that loses duplicates keeps its size only if
    // each number is offered once.
    EXPECT_EQ(numbers.size(), QSet<quint8>(numbers.begin(), numbers.end()).size());
    // A stored Macintosh set loads as the first script's set; Cyrillic stays.
    for (const quint8 stored : {quint8(77), quint8(204)}) {
        Font->SetFontCharSet(stored);
        TQuarvoStream s;
        Font->SaveQuarvoClassToStream(s);
        s.SetPosition(0);
        auto loaded = TY_Quarvo::CreateRoot<TYClass_Font>();
        loaded->LoadQuarvoClassFromStream(s);
        // Loading checks the stored number against the sets of the face: 77 is not among them and
        // is replaced, 204 is and remains.
        EXPECT_EQ(loaded->FontCharSet(), stored == 77 ? sets.first().CharSet : 204);
    }
    Font->SetFontName(QString());
    // The list still holds the sets of the earlier call, so this also shows that a font without a
    // name empties it.
    Font->GetFontCharSets(sets);
    EXPECT_TRUE(sets.isEmpty());
    Font->CheckFontCharSet();
    // With no set to choose from, the 204 left by the loop gives way to 1, the Windows
    // DEFAULT_CHARSET.
    EXPECT_EQ(Font->FontCharSet(), 1);
}

TEST_F(FontDrawing, MaxLinesStopsTheOutputAndTheNextCallGoesOn)
{
    TQuarvoRecordingDC dc;
    SelectFont(*Font, &Page, dc, false, false);
    const QString text = QStringLiteral("one\rtwo\rthree\rfour\rfive");
    const qint32 lineHigh = GetLineHighPixels(*Font, &Page);
    // The right edge is the wrap limit on the way in. With the largest qint32 no line is wrapped,
    // and only the \r characters break the text.
    TIntRect r{10, 20, 2147483647, 0};
    qint32 diff = 0;
    EXPECT_EQ(DrawMultiLineText(*Font, dc, Page, text, r, false, 2, diff), 2 * lineHigh);
    // The last argument carries the position between calls: on entry the number of lines to skip,
    // on return the lines done so far, or -1 when the text is finished.
    EXPECT_EQ(diff, 2);
    EXPECT_EQ(TextsOf(dc), QStringList({"one", "two"}));
    EXPECT_EQ(dc.Records()[1].Values, std::vector<qint32>({10, 20 + lineHigh}));
    EXPECT_EQ(r.Bottom, 20 + 2 * lineHigh);
    // On return the rectangle has shrunk to what was drawn, its right edge to the widest of the
    // two lines.
    EXPECT_EQ(r.Right, 10 + std::max(Width(dc, QStringLiteral("one")), Width(dc, QStringLiteral("two"))));
    dc.Clear();
    // The rectangle is set anew because the first call narrowed it, and the next call would take
    // the narrowed edge as its wrap limit. Only diff, still 2, is carried over; the line limit of
    // -1 means no limit.
    r = {10, 20, 2147483647, 0};
    DrawMultiLineText(*Font, dc, Page, text, r, false, -1, diff);
    EXPECT_EQ(TextsOf(dc), QStringList({"three", "four", "five"}));
    EXPECT_EQ(diff, -1);
    // Done: nothing more, and an empty rectangle.
    dc.Clear();
    EXPECT_EQ(DrawMultiLineText(*Font, dc, Page, text, r, false, -1, diff), 0);
    EXPECT_TRUE(dc.Records().empty());
    EXPECT_EQ(r.Right, r.Left);
    EXPECT_EQ(r.Bottom, r.Top);
    // Measuring only draws nothing.
    TIntRect m{0, 0, 2147483647, 0};
    // The overload without diff starts at the first line, so it counts all five lines although the
    // drawing above is finished.
    EXPECT_EQ(DrawMultiLineText(*Font, dc, Page, text, m, true, -1), 5 * lineHigh);
    EXPECT_TRUE(dc.Records().empty());
}

TEST_F(FontDrawing, TheWrapKeepsTheLongestPrefixOfWholeWordsThatFits)
{
    TQuarvoRecordingDC dc;
    SelectFont(*Font, &Page, dc, false, false);
    // The limits come from measured widths, not from fixed numbers: halfway between two and three
    // words, two fit and three do not, whatever the font.
    const qint32 two = Width(dc, QStringLiteral("sandy silt"));
    const qint32 three = Width(dc, QStringLiteral("sandy silt layer"));
    const qint32 first = Width(dc, QStringLiteral("sandy"));
    const struct {
        const char* text;
        qint32 limit;
        QStringList lines;
    } cases[] = {
        {"sandy silt layer", (two + three) / 2, {"sandy silt", "layer"}},
        {"sandy silt layer", three, {"sandy silt layer"}},
        {"sandy silt layer   ", three, {"sandy silt layer   "}},      // trailing blanks are not measured
        {"sandy silt layer", first - 1, {"sandy", "silt", "layer"}},  // the first word alone when none fits
        {"sandy  silt layer", (two + three) / 2, {"sandy  silt", "layer"}},
        // The rest loses its leading blank; a prefix keeps the blanks of empty
        // words at its end (they are not measured).
        {"sandy silt    layer", first + 2, {"sandy", "silt   ", "layer"}},
        {"Schluffsandsteinlage", 10, {"Schluffsandsteinlage"}},  // a single word stays whole
        {"a\r\nb\nc", 1000, {"a", "b", "c"}},
    };
    // In the case with four blanks the words are "sandy", "silt", three empty ones and "layer".
    // The second line joins "silt" with the three empty words, which gives three blanks at its
    // end, and the fourth blank is used up by the break.
    for (const auto& c : cases)
        EXPECT_EQ(WrapMultiLineText(dc, QString::fromLatin1(c.text), c.limit), c.lines) << c.text;
    ReleaseFont(*Font, dc);
}

TEST_F(FontDrawing, ALongParagraphCostsNoQuadraticNumberOfMeasurements)
{
    TQuarvoRecordingDC dc;
    SelectFont(*Font, &Page, dc, false, false);
    QStringList words;
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("word%1").arg(i % 17);
    // The counter runs on across layouts, so only the difference belongs to this one.
    const qint64 before = MultiLineTextMeasureCount();
    const QStringList lines = WrapMultiLineText(dc, words.join(QLatin1Char(' ')), 500);
    const qint64 measured = MultiLineTextMeasureCount() - before;
    // The bound below grows with the number of lines; this check makes sure that the text really
    // was wrapped into many.
    ASSERT_GT(lines.size(), 20);
    // Doubling, then halving the words of each line: a few measurements a line.
    EXPECT_LT(measured, lines.size() * 12) << measured << " measurements for " << lines.size() << " lines";
    // Only a single word too long for the limit may exceed it, and no word here is that long.
    for (const QString& line : lines)
        EXPECT_LE(Width(dc, line), 500) << line.toStdString();
}

// Both alignments put their two separators at the same heights, 50 + lineHigh and 50 + 2 *
// lineHigh; what differs is which line of text each one is recorded after.
TEST_F(FontDrawing, BottomAlignedLinesAndTheirSeparators)
{
    auto separator = TY_Quarvo::CreateRoot<TYClass_Line>();
    const qint32 lineHigh = GetLineHighPixels(*Font, &Page);
    for (const quint16 align : {quint16(TA_TOP), quint16(TA_BOTTOM)}) {
        SCOPED_TRACE(align);
        Font->SetTextAlign(align);
        TQuarvoRecordingDC dc;
        SelectFont(*Font, &Page, dc, false, false);
        TIntRect r{100, 50, 2147483647, 0};
        // The first rectangle gives the separator its ends, 80 and 900, independent of the text's
        // left edge at 100.
        DrawMultiLineText(*Font, &dc, Page, nullptr, 1, QStringLiteral("a\rb\rc"), TIntRect{80, 0, 900, 0}, r,
                          false, 0, 0, 1, 1, separator.get());
        // A bottom-aligned text is placed by its lower edge, so the first line needs one line
        // height more to fill the same strip below 50.
        const qint32 y0 = align == TA_BOTTOM ? 50 + lineHigh : 50;
        QStringList expected;
        // Top-aligned: a separator above every line but the first; bottom-
        // aligned: below every line but the last.
        for (int i = 0; i < 3; ++i) {
            const qint32 y = y0 + i * lineHigh;
            expected << QStringLiteral("TextOut(100,%1) \"%2\"").arg(y).arg(QLatin1Char('a' + i));
            if ((align == TA_BOTTOM && i < 2) || (align == TA_TOP && i > 0))
                expected << QStringLiteral("LineTo(80,%1,900,%1)").arg(y);
        }
        EXPECT_EQ(dc.Lines(), expected);
    }
}

TEST_F(FontDrawing, RotatedLinesTurnAboutTheBlocksCentre)
{
    Font->SetFontAngle(900);
    Font->SetTextAlign(TA_CENTER);
    TQuarvoRecordingDC dc;
    SelectFont(*Font, &Page, dc, false, true);
    const qint32 lineHigh = GetLineHighPixels(*Font, &Page);
    TIntRect r{0, 0, 2147483647, 0};
    // The block is 2 * lineHigh high, so d is lineHigh for the first line and 0 for the second,
    // whose upper edge runs through the centre (400, 300). TA_CENTER keeps y at 300 for both,
    // since each text is centred along its own direction.
    DrawMultiLineText(*Font, &dc, Page, nullptr, 1, QStringLiteral("a\rb"), TIntRect{}, r, false, 400, 300,
                      100, 2 * lineHigh, nullptr);
    // Line i lies d = CYW / 2 - i * LineHigh across the text from the centre:
    // upwards text moves left for the first line and right for the second.
    ASSERT_EQ(dc.Records().size(), 2u);
    EXPECT_EQ(dc.Records()[0].Values, std::vector<qint32>({400 - lineHigh, 300}));
    EXPECT_EQ(dc.Records()[1].Values, std::vector<qint32>({400, 300}));
}

TEST_F(FontDrawing, AnExportGetsTheLinesAsTextsAndTheSeparatorsAsLines)
{
    TExportObject exp;
    auto separator = TY_Quarvo::CreateRoot<TYClass_Line>();
    Font->SetFontColor(WinRGB(0, 0, 255));
    TIntRect r{100, 50, 2147483647, 0};
    const qint32 lineHigh = GetLineHighPixels(*Font, &exp.World);
    // No device is given: measuring and placing the lines must work with the export target alone.
    // The 7 is the layer that the exported texts carry.
    DrawMultiLineText(*Font, nullptr, exp.World, exp.Target(), 7, QStringLiteral("first\rsecond"),
                      TIntRect{80, 0, 900, 0}, r, false, 0, 0, 1, 1, separator.get());
    ASSERT_EQ(exp.List->Count(), 3);
    const auto* t1 = exp.At<TYClass_GrfExpText>(0);
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->Text(), QStringLiteral("first"));
    EXPECT_EQ(t1->GrfExpBaseInfo()->Layer(), 7);
    EXPECT_EQ(t1->PointValue(0), 100);
    EXPECT_EQ(t1->PointValue(1), 50);
    EXPECT_EQ(t1->Font()->FontColor(), WinRGB(0, 0, 255));
    const auto* t2 = exp.At<TYClass_GrfExpText>(1);
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->PointValue(1), 50 + lineHigh);
    const auto* line = exp.At<TYClass_GrfExpOutLine>(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->PointValue(0), 80);
    EXPECT_EQ(line->PointValue(2), 900);
    // The separator of a top-aligned second line lies at that line's own y, and it follows the
    // line's text in the list.
    EXPECT_EQ(line->PointValue(1), 50 + lineHigh);
    // A single text at a world point, on the device or into the export.
    TQuarvoRecordingDC dc;
    DrawAlignedText(*Font, &dc, Page, nullptr, 1, 120, 340, QStringLiteral("B 1"));
    EXPECT_EQ(dc.Lines(), QStringList({"TextOut(120,340) \"B 1\""}));
    EXPECT_EQ(dc.Records()[0].TextColor, WinRGB(0, 0, 255));
    // The record holds the colour the text was drawn with, while the device has its black back:
    // DrawAlignedText selects and releases the font itself.
    EXPECT_EQ(dc.TextColor(), kWinBlack);
    DrawAlignedText(*Font, &dc, exp.World, exp.Target(), 2, 120, 340, QStringLiteral("B 2"));
    EXPECT_EQ(exp.List->Count(), 4);
    // With both a device and a target given, the text goes into the export only; the device still
    // has the one record of "B 1".
    EXPECT_EQ(dc.Records().size(), 1u);
}

}  // namespace
