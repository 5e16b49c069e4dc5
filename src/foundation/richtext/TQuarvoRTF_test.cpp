// The RTF text object: its plain text and positions, search and replace,
// and the conversions of stored RTF texts.
#include "foundation/richtext/TQuarvoRTF.h"

#include <gtest/gtest.h>

namespace {

// The parts that matter for positions: "Sandy " is 0 to 5, the bold "clay" 6 to 9, the paragraph
// end 10 and "Gravel" 11 to 16; the blanks behind \b and \par end the control words and are no
// text.
const QString kTwoLines =
    QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Sandy \\b clay\\b0\\par "
                   "Gravel}");

TEST(QuarvoRTF, PlainTextAndRangesCountAParagraphEndAsOne)
{
    TQuarvoRTF rtf;
    rtf.SetRTFString(kTwoLines);
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("Sandy clay\r\nGravel"));
    EXPECT_EQ(rtf.PositionText(), QStringLiteral("Sandy clay\rGravel"));
    const struct {
        int from, to;
        const char* text;
    } ranges[] = {
        {0, -1, "Sandy clay\r\nGravel"},
        {5, 5, ""},
        {-1, 3, ""},
        {6, 10, "clay"},
        {8, 13, "ay\rGr"},
        {15, 99, "el"},
        {40, 50, ""},
    };
    for (const auto& r : ranges)
        EXPECT_EQ(rtf.GetTextRange(r.from, r.to), QLatin1String(r.text)) << r.from << ".." << r.to;
    // A CR LF and a lone CR each go in as one paragraph end and both come back as CR LF.
    rtf.SetPlainText(QStringLiteral("one\r\ntwo\rthree"));
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("one\r\ntwo\r\nthree"));
    rtf.SetRTFString(QString());
    EXPECT_EQ(rtf.PlainText(), QString());
}

TEST(QuarvoRTF, FindTextWithinARangeByCaseAndWord)
{
    TQuarvoRTF rtf;
    rtf.SetPlainText(QStringLiteral("Clay, clayey CLAY"));
    // "Clay" starts at 0, "clayey" at 6 and "CLAY" at 13. From 1, a length of 8 covers 1 to 8 and
    // cuts the match at 6 to 9; a length of 9 just holds it.
    const struct {
        const char* search;
        int from, length;
        TRTFSearchTypes options;
        int found;
    } cases[] = {
        {"clay", 0, 100, 0, 0},
        {"clay", 1, 100, 0, 6},
        {"clay", 1, 100, RTFSearchType(rst_MatchCase), 6},
        {"CLAY", 1, 100, RTFSearchType(rst_MatchCase), 13},
        {"clay", 1, 100, RTFSearchType(rst_WholeWord), 13},
        {"clay", 1, 8, 0, -1},  // the match must lie within the range
        {"clay", 1, 9, 0, 6},
        {"", 0, 100, 0, -1},
        {"sand", 0, 100, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtf.FindText(QLatin1String(c.search), c.from, c.length, c.options), c.found)
            << c.search << " from " << c.from;
    // The 0 is the options here, not a length: three arguments choose the form that searches to
    // the end of the text.
    EXPECT_EQ(rtf.FindText(QStringLiteral("clay"), 7, 0), 13);
}

TEST(QuarvoRTF, ReplaceAllGoesOnBehindTheInsertedText)
{
    TQuarvoRTF rtf;
    rtf.SetPlainText(QStringLiteral("banana"));
    rtf.ReplaceAll(QStringLiteral("a"), QStringLiteral("aa"));
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("baanaanaa"));
    rtf.ReplaceAll(QStringLiteral("AA"), QStringLiteral("o"));  // without regard to case
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("bonono"));
    // An empty search text matches nothing, so the call must end and leave the text as it was.
    rtf.ReplaceAll(QString(), QStringLiteral("x"));
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("bonono"));
    // Starting at 3 skips the "no" at 2 and finds the one at 4; the caret then stands at 4 plus
    // the one character inserted.
    EXPECT_EQ(rtf.ReplaceText(QStringLiteral("no"), QStringLiteral("N"), 3, 10, 0), 4);
    EXPECT_EQ(rtf.PlainText(), QStringLiteral("bonoN"));
    EXPECT_EQ(rtf.CaretPosition(), 5);
    EXPECT_EQ(rtf.ReplaceText(QStringLiteral("zz"), QStringLiteral("N"), 0, 10, 0), -1);
}

TEST(QuarvoRTF, AReplacementKeepsTheFormattingAndEveryCharacter)
{
    TQuarvoRTF rtf;
    rtf.SetRTFString(kTwoLines);
    rtf.ReplaceText(QStringLiteral("clay"), QStringLiteral("Глина"), 0, 100, 0);
    const QString written = rtf.RTFString();
    EXPECT_TRUE(written.contains(QLatin1String("\\b"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QLatin1String("\\u1043"))) << "Unicode, no code page in between";
    TQuarvoRTF back;
    back.SetRTFString(written);
    EXPECT_EQ(back.PlainText(), QStringLiteral("Sandy Глина\r\nGravel"));
}

TEST(QuarvoRTF, TheConversionsOfStoredTexts)
{
    EXPECT_EQ(RTFToPlainText(kTwoLines, false), QStringLiteral("Sandy clay\r\nGravel"));
    EXPECT_EQ(RTFToPlainText(kTwoLines, true), QStringLiteral("Sandy clay\rGravel"));
    // A lone CR separates the lines here, and the result must still have two paragraphs.
    const QString replaced = ReplaceRTFPlainText(kTwoLines, QStringLiteral("Silt\rПесок"));
    EXPECT_EQ(RTFToPlainText(replaced, false), QStringLiteral("Silt\r\nПесок"));
    // The base formatting stays: the font table and the first character's size.
    EXPECT_TRUE(replaced.contains(QLatin1String("Arial"))) << replaced.toStdString();
    // RTF gives font sizes in half points, so this is 10 point.
    EXPECT_TRUE(replaced.contains(QLatin1String("\\fs20"))) << replaced.toStdString();
    // An empty text measures as nothing, whatever the width.
    TQuarvoRTF rtf;
    // The values start off zero so that the check shows them overwritten; the empty render target
    // must not be called.
    TIntRect ext{5, 6, 1000, 800};
    rtf.PerformRender(96, 96, QString(), false, {}, false, ext);
    EXPECT_EQ(ext, TIntRect{});
}

}  // namespace
