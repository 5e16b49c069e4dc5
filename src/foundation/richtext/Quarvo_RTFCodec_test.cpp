/*
 * Exercises the RTF reader and writer on documents built with a Qt cursor, on hand-written RTF
 * and, where unrtf is installed, through a second reader. One sample document is written, read
 * back and compared block by block and fragment by fragment, and the same sample is handed to
 * unrtf. Tables of small RTF texts cover alternative control words, lists and damaged input; each
 * row is read into a fresh document, whose text, formats or status are then compared. Reads whose
 * outcome depends on fonts go through fixed test options, so the machine's own fonts play no part.
 */
#include "foundation/richtext/Quarvo_RTFCodec.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Decodes a literal as UTF-8, so that Cyrillic, Chinese and emoji arrive as the characters meant.
// The RTF rows read with fromLatin1 are ASCII and do not need it.
QString RTFU(const char* text)
{
    return QString::fromUtf8(text);
}

// Fonts the tests pretend are installed: the result must not depend on the
// fonts of the machine.
TRTFReadOptions RTFTestOptions()
{
    TRTFReadOptions o;
    // DejaVu Sans is the family of the round-trip sample and Arial that of the "font installed"
    // row. Other names, such as Nowhere Sans, count as missing, and the reader must then leave the
    // family unset.
    o.FontInstalled = [](const QString& family) { return family == u"DejaVu Sans" || family == u"Arial"; };
    return o;
}

// One insertText call of the sample document; Text is UTF-8 and is decoded by RTFU on insertion.
struct TRTFRun {
    const char* Text;
    QTextCharFormat Format;
};

// Starts from an empty format, so the result holds just the properties the callback sets. The
// round trip compares whole formats, where a property set to its default value still differs from
// one that is not set.
QTextCharFormat RTFFormat(std::function<void(QTextCharFormat&)> set)
{
    QTextCharFormat f;
    set(f);
    return f;
}

// A document with every format the editor writes, one run each.
void FillRoundTripDocument(QTextDocument& doc)
{
    QTextCursor c(&doc);
    // Neighbouring runs differ in format, because Qt joins adjacent text of equal format into one
    // fragment and a run would then not be checked on its own. The blanks matter too: "sup" and
    // "sub" have none, since the unrtf test expects the bare word between the tags.
    const std::vector<TRTFRun> runs = {
        {"plain ", QTextCharFormat()},
        {"bold ", RTFFormat([](auto& f) { f.setFontWeight(QFont::Bold); })},
        {"italic ", RTFFormat([](auto& f) { f.setFontItalic(true); })},
        {"under ", RTFFormat([](auto& f) { f.setFontUnderline(true); })},
        {"sup", RTFFormat([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); })},
        {"sub", RTFFormat([](auto& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); })},
        {" red", RTFFormat([](auto& f) { f.setForeground(QColor(200, 10, 20)); })},
        {" marked", RTFFormat([](auto& f) { f.setBackground(QColor(255, 255, 0)); })},
        {" size8", RTFFormat([](auto& f) { f.setFontPointSize(8); })},
        {" size12", RTFFormat([](auto& f) { f.setFontPointSize(12); })},
        {" size72", RTFFormat([](auto& f) { f.setFontPointSize(72); })},
        {" Жёлтый 漢字 😀 € {braces} \\ ",
         RTFFormat([](auto& f) { f.setFontFamilies({QStringLiteral("DejaVu Sans")}); })},
        {"all", RTFFormat([](auto& f) {
             f.setFontWeight(QFont::Bold);
             f.setFontItalic(true);
             f.setFontUnderline(true);
             f.setFontPointSize(12);
             f.setForeground(QColor(0, 0, 255));
         })},
    };
    // A new document already holds one block, so the first paragraph gets its format through
    // setBlockFormat; insertBlock here would leave an empty paragraph in front.
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    for (const TRTFRun& r : runs)
        c.insertText(RTFU(r.Text), r.Format);

    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    left.setTextIndent(20);
    c.insertBlock(left, QTextCharFormat());
    // U+2028 breaks the line inside the block, so both halves and the tab belong to one paragraph
    // and must come back as one.
    c.insertText(QStringLiteral("left\tafter tab") + QChar(0x2028) + QStringLiteral("second line"));
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLeftMargin(30);
    c.insertBlock(right, QTextCharFormat());
    c.insertText(QStringLiteral("right"));

    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QStringLiteral("first item"));
    // createList makes the current block the first item. The plain insertBlock that follows copies
    // the block format with its list index, so "second item" joins the same list.
    c.createList(numbers);
    c.insertBlock();
    c.insertText(QStringLiteral("second item"));
    // An empty block format carries no list index, which puts this paragraph outside the list.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.setBlockFormat(QTextBlockFormat());
    c.insertText(QStringLiteral("after the list"));
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QStringLiteral("bullet"));
    c.createList(bullets);
}

// Block formats without the index of the list object, which a document
// numbers as it creates its objects.
QTextBlockFormat RTFComparableBlockFormat(QTextBlockFormat f)
{
    // The format is a copy, so the document keeps its index. List membership drops out of the
    // comparison here, and ExpectSameDocument checks it separately by style and item number.
    f.clearProperty(QTextFormat::ObjectIndex);
    return f;
}

void ExpectSameDocument(const QTextDocument& a, const QTextDocument& b)
{
    // The loop tests only x for its end and steps y along with it, so equal block counts have to
    // be settled first.
    ASSERT_EQ(a.blockCount(), b.blockCount());
    QTextBlock x = a.begin(), y = b.begin();
    for (int n = 0; x.isValid(); x = x.next(), y = y.next(), ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(x.text(), y.text());
        EXPECT_EQ(RTFComparableBlockFormat(x.blockFormat()), RTFComparableBlockFormat(y.blockFormat()));
        // Either both blocks are list items or neither is; without this stop, the style comparison
        // could go through a null list of y.
        ASSERT_EQ(x.textList() != nullptr, y.textList() != nullptr);
        if (x.textList()) {
            EXPECT_EQ(x.textList()->format().style(), y.textList()->format().style());
            // Item numbers show a list that fell apart on reading: "second item" has number 1 in
            // the sample, but would have 0 if it came back as the start of a list of its own.
            EXPECT_EQ(x.textList()->itemNumber(x), y.textList()->itemNumber(y));
        }
        auto i = x.begin(), j = y.begin();
        // Stops at the shorter side; the check after the loop then reports a block that has extra
        // fragments on either side.
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            SCOPED_TRACE(i.fragment().text().toStdString());
            EXPECT_EQ(i.fragment().text(), j.fragment().text());
            EXPECT_EQ(i.fragment().charFormat(), j.fragment().charFormat());
        }
        EXPECT_TRUE(i.atEnd() && j.atEnd());
    }
}

// The blocks' own characters, unlike toPlainText, which turns no-break
// spaces and line separators into spaces and line feeds.
QString RTFBlockTexts(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines.join(u'\n');
}

// Reads into a fresh document and returns its block texts joined by line feeds. The status is
// optional, for callers that only care about the text.
QString ReadPlain(const QString& rtf, TRTFReadStatus* status = nullptr,
                  TRTFReadOptions options = RTFTestOptions())
{
    QTextDocument doc;
    const TRTFReadStatus s = ReadRTFIntoDocument(rtf, doc, options);
    if (status) *status = s;
    return RTFBlockTexts(doc);
}

TEST(RTFCodec, RoundTripKeepsTextCharacterAndBlockFormats)
{
    QTextDocument doc;
    FillRoundTripDocument(doc);
    // Code page 1252 has no Cyrillic, Chinese or emoji, so these characters of the sample have to
    // leave as Unicode escapes for the 7-bit check to pass.
    const QString rtf = WriteDocumentAsRTF(doc, 1252);
    for (const QChar ch : rtf)
        ASSERT_LT(ch.unicode(), 0x80) << "RTF is 7-bit text";
    // The rich-edit box's 60-twip script offset, in half points.
    EXPECT_TRUE(rtf.contains(u"\\up6")) << rtf.toStdString();
    // Subscripts use the same offset: 60 twips at 20 to the point are 3 points, or 6 half points.
    EXPECT_TRUE(rtf.contains(u"\\dn6"));
    EXPECT_TRUE(rtf.contains(u"\\fi300"));  // 20 px at 96 dpi
    EXPECT_TRUE(rtf.contains(u"\\'80"));    // the euro sign of windows-1252

    QTextDocument back;
    EXPECT_EQ(ReadRTFIntoDocument(rtf, back, RTFTestOptions()), TRTFReadStatus::Complete);
    ExpectSameDocument(doc, back);
    // Writing what was read gives the same RTF again.
    EXPECT_EQ(WriteDocumentAsRTF(back, 1252), rtf);
}

TEST(RTFCodec, CodePageDecidesWhatIsWrittenAsByteOrUnicode)
{
    // The two letters change roles with the page: windows-1251 has a byte for the Cyrillic letter
    // but none for é, so one text covers both ways of writing a character.
    QTextDocument doc;
    QTextCursor(&doc).insertText(RTFU("Жé"));
    const QString cyr = WriteDocumentAsRTF(doc, 1251);
    EXPECT_TRUE(cyr.contains(u"\\ansicpg1251"));
    EXPECT_TRUE(cyr.contains(u"\\'c6"));    // Ж in windows-1251
    // 233 is U+00E9 in decimal, and the question mark is the substitute that readers without
    // Unicode support show.
    EXPECT_TRUE(cyr.contains(u"\\u233?"));  // é is not in it
    // The reader is not told the page; it has to take 1251 from the \ansicpg word, or byte c6
    // would come out as Æ.
    EXPECT_EQ(ReadPlain(cyr), RTFU("Жé"));
}

// RTF as other writers give it: the alternative forms the reader accepts.
TEST(RTFCodec, ReadsAlternativeFormsOfTheSameFormats)
{
    // Check gets the format of the last x in the text that was read, so each RTF row must end its
    // content with the x under test.
    struct Case {
        const char* Name;
        const char* RTF;
        std::function<bool(const QTextCharFormat&)> Check;
    };
    // The empty first entry of a colour table is the automatic colour, so \cb1 picks red 1, green
    // 2, blue 3, while \cf0 and the index 7 past the table leave the colour unset. Sizes count
    // half points: \fs20 must give 10 points. Several rows ask for an absent property instead of a
    // default value, as the reader is expected to clear what a control word switches off.
    const std::vector<Case> cases = {
        {"super word", R"({\rtf1 {\super x}})",
         [](auto& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        {"up offset", R"({\rtf1 {\up6 x}})",
         [](auto& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        {"dn offset", R"({\rtf1 {\dn6 x}})",
         [](auto& f) { return f.verticalAlignment() == QTextCharFormat::AlignSubScript; }},
        {"up0 ends", R"({\rtf1 {\up6\up0 x}})",
         [](auto& f) { return f.verticalAlignment() == QTextCharFormat::AlignNormal; }},
        {"cb background", R"({\rtf1{\colortbl;\red1\green2\blue3;} {\cb1 x}})",
         [](auto& f) { return f.background().color() == QColor(1, 2, 3); }},
        {"plain resets", R"({\rtf1 \b\i\ul\fs40\plain x})", [](auto& f) { return f == QTextCharFormat(); }},
        {"b0 ends bold", R"({\rtf1 \b\b0 x})",
         [](auto& f) { return !f.hasProperty(QTextFormat::FontWeight); }},
        {"group restores", R"({\rtf1 {\b y}x})",
         [](auto& f) { return !f.hasProperty(QTextFormat::FontWeight); }},
        {"ulnone", R"({\rtf1 \ul\ulnone x})", [](auto& f) { return !f.fontUnderline(); }},
        {"cf0 is auto", R"({\rtf1{\colortbl;\red9\green9\blue9;} \cf0 x})",
         [](auto& f) { return !f.hasProperty(QTextFormat::ForegroundBrush); }},
        {"colour index past table", R"({\rtf1{\colortbl;} \cf7 x})",
         [](auto& f) { return !f.hasProperty(QTextFormat::ForegroundBrush); }},
        {"font installed", R"({\rtf1{\fonttbl{\f0 Times;}{\f1\fswiss Arial;}} \f1 x})",
         [](auto& f) { return f.fontFamilies().toStringList() == QStringList{"Arial"}; }},
        {"font not installed", R"({\rtf1{\fonttbl{\f0 Nowhere Sans;}} \f0\fs20 x})",
         [](auto& f) { return !f.hasProperty(QTextFormat::FontFamilies) && f.fontPointSize() == 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument doc;
        ReadRTFIntoDocument(QString::fromLatin1(c.RTF), doc, RTFTestOptions());
        const QString text = doc.toPlainText();
        // The x is not always the first character: "group restores" reads as yx.
        const qsizetype at = text.lastIndexOf(u'x');
        ASSERT_GE(at, 0) << text.toStdString();
        QTextCursor cur(&doc);
        // A cursor reports the format of the character before it, so it has to stand behind the x.
        // For yx the x is at 1 and the cursor goes to 2.
        cur.setPosition(int(at) + 1);
        EXPECT_TRUE(c.Check(cur.charFormat()));
    }
}

TEST(RTFCodec, ReadsListsFromPnGroupsAndListText)
{
    struct Case {
        const char* Name;
        const char* RTF;
        QTextListFormat::Style Style;
    };
    // Each row has items a and b and ends the list with \pard before c. The listtext rows carry
    // \ls1 but no list table, so the style can come only from the item text: a number with a point
    // gives decimal, the bullet byte b7 a disc. Where b has no marker group of its own, it stays
    // in the list because \par keeps the paragraph properties.
    const std::vector<Case> cases = {
        {"pn decimal", R"({\rtf1 {\pntext 1.\tab}{\*\pn\pnlvlbody\pndec}a\par b\par\pard c})",
         QTextListFormat::ListDecimal},
        {"pn bullet", R"({\rtf1 {\*\pn\pnlvlblt{\pntxtb\'b7}}a\par b\par\pard c})",
         QTextListFormat::ListDisc},
        {"listtext number", R"({\rtf1 {\listtext 1.\tab}\ls1 a\par {\listtext 2.\tab}b\par\pard c})",
         QTextListFormat::ListDecimal},
        {"listtext bullet", R"({\rtf1 {\listtext\'b7\tab}\ls1 a\par b\par\pard c})",
         QTextListFormat::ListDisc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument doc;
        ReadRTFIntoDocument(QString::fromLatin1(c.RTF), doc, RTFTestOptions());
        // The block handles below are taken by stepping from the first block, so the count is
        // settled before they are used.
        ASSERT_EQ(doc.blockCount(), 3);
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("a\nb\nc"));  // the item texts are not content
        const QTextBlock a = doc.begin(), b = a.next(), rest = b.next();
        ASSERT_NE(a.textList(), nullptr);
        // Compares the list objects themselves: b has to continue the list of a, and a second list
        // of the same style would fail.
        EXPECT_EQ(a.textList(), b.textList());
        EXPECT_EQ(a.textList()->format().style(), c.Style);
        EXPECT_EQ(rest.textList(), nullptr);
    }
}

// Damaged, hostile and foreign RTF: the text found so far, never a crash or
// a hang.
TEST(RTFCodec, BadInputGivesTheReadableTextSoFar)
{
    // One input with the text that must survive and the status that must be reported. Complete
    // also covers input with unknown words or dropped parts, as long as the outermost group is
    // closed.
    struct Case {
        const char* Name;
        QString RTF;
        QString Text;
        TRTFReadStatus Status;
    };
    // Goes 100000 groups deep, far over the default limit of 256. The c is found, with status
    // Complete, only if braces past the limit are still counted; losing count would end the
    // document early or leave it open.
    const QString deep = QStringLiteral("{\\rtf1 a") + QString(100000, u'{') + QStringLiteral("b") +
                         QString(100000, u'}') + QStringLiteral("c}");
    const std::vector<Case> cases = {
        {"empty", QString(), QString(), TRTFReadStatus::Complete},
        {"plain text", QStringLiteral("just text"), QStringLiteral("just text"), TRTFReadStatus::NotRTF},
        {"plain lines", QStringLiteral("a\r\nb\rc\x01\u2029d"), QStringLiteral("a\nb\nc\nd"),
         TRTFReadStatus::NotRTF},
        {"control characters", QStringLiteral("{\\rtf1 a\\u1?\\u8233?\\u65532?b}"), QStringLiteral("ab"),
         TRTFReadStatus::Complete},
        {"unclosed group", QStringLiteral("{\\rtf1 ab{\\b cd"), QStringLiteral("abcd"),
         TRTFReadStatus::Truncated},
        {"extra closing", QStringLiteral("{\\rtf1 ab}}}x"), QStringLiteral("ab"), TRTFReadStatus::Complete},
        {"unknown words", QStringLiteral("{\\rtf1 \\frobnicate12 a\\zz-5 b}"), QStringLiteral("ab"),
         TRTFReadStatus::Complete},
        {"unknown destination", QStringLiteral("{\\rtf1 a{\\*\\frob hidden{x}}b}"), QStringLiteral("ab"),
         TRTFReadStatus::Complete},
        {"overlong word and number",
         QStringLiteral("{\\rtf1 \\") + QString(5000, u'a') + QStringLiteral("99999999999999999 x}"),
         QStringLiteral("x"), TRTFReadStatus::Complete},
        {"backslash at end", QStringLiteral("{\\rtf1 ab\\"), QStringLiteral("ab"), TRTFReadStatus::Truncated},
        {"half hex", QStringLiteral("{\\rtf1 a\\'4"), QStringLiteral("a4"), TRTFReadStatus::Truncated},
        {"bin longer than data", QStringLiteral("{\\rtf1 ab\\bin999999 xyz"), QStringLiteral("ab"),
         TRTFReadStatus::Truncated},
        {"bin skips braces", QStringLiteral("{\\rtf1 a{\\*\\x\\bin3 }}{}b}"), QStringLiteral("ab"),
         TRTFReadStatus::Complete},
        {"negative bin", QStringLiteral("{\\rtf1 a\\bin-5 b}"), QStringLiteral("ab"),
         TRTFReadStatus::Complete},
        {"truncated pict", QStringLiteral("{\\rtf1 ab{\\pict\\pngblip 89504e470d0a1a0a0000"),
         QStringLiteral("ab"), TRTFReadStatus::Truncated},
        {"metafile dropped", QStringLiteral("{\\rtf1 a{\\pict\\wmetafile8 0102}b}"), QStringLiteral("ab"),
         TRTFReadStatus::Complete},
        {"deep nesting", deep, QStringLiteral("abc"), TRTFReadStatus::Complete},
        {"unicode fallback", QStringLiteral("{\\rtf1 \\u1046?\\uc2\\u1078\\'3f\\'3fz\\uc0\\u-3 }"),
         RTFU("Жжz") + QChar(0xFFFD), TRTFReadStatus::Complete},
        {"fallback cut by group", QStringLiteral("{\\rtf1 {\\uc3\\u1046 a}b}"), RTFU("Жb"),
         TRTFReadStatus::Complete},
        {"code page", QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 \\'c6}"), RTFU("Ж"),
         TRTFReadStatus::Complete},
        {"font charset", QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset204 X;}}\\'c6\\f1\\'c6}"),
         RTFU("ÆЖ"), TRTFReadStatus::Complete},
        {"unknown code page", QStringLiteral("{\\rtf1\\ansicpg99999 \\'e9}"), RTFU("é"),
         TRTFReadStatus::Complete},
        {"field result kept", QStringLiteral("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}"),
         QStringLiteral("link"), TRTFReadStatus::Complete},
        {"table text kept", QStringLiteral("{\\rtf1 \\trowd\\cellx100\\cellx200 a\\cell b\\cell\\row c}"),
         QStringLiteral("a\tb\t\nc"), TRTFReadStatus::Complete},
        {"object result kept", QStringLiteral("{\\rtf1 {\\object{\\*\\objdata 0102}{\\result shown}}}"),
         QStringLiteral("shown"), TRTFReadStatus::Complete},
        {"special characters", QStringLiteral("{\\rtf1 a\\~b\\_c\\-d\\emdash\\{\\}\\\\\\line e}"),
         RTFU("a\u00A0b\u2011cd—{}\\\u2028e"), TRTFReadStatus::Complete},
        {"tables skipped",
         QStringLiteral(
             "{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;\\red1;}{\\stylesheet{x}}{\\info{\\title t}}z}"),
         QStringLiteral("z"), TRTFReadStatus::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TRTFReadStatus status{};
        // ReadPlain gives the blocks' own characters, which the "special characters" row needs to
        // tell U+00A0 and U+2028 from a space and a line feed. In the table row each \cell becomes
        // a tab and \row ends the paragraph, hence the tab before the line feed.
        EXPECT_EQ(ReadPlain(c.RTF, &status), c.Text);
        EXPECT_EQ(status, c.Status);
    }
}

TEST(RTFCodec, EmptyTextClearsTheDocument)
{
    QTextDocument doc;
    // The old text is there so that a reader which merely returned on empty input would be
    // noticed. The call also goes through the default options.
    QTextCursor(&doc).insertText(QStringLiteral("old"));
    EXPECT_EQ(ReadRTFIntoDocument(QString(), doc), TRTFReadStatus::Complete);
    EXPECT_TRUE(doc.isEmpty());
}

TEST(RTFCodec, LimitsCutTheTextAndDropOversizedPictures)
{
    TRTFReadOptions o = RTFTestOptions();
    // The limit counts characters of the RTF, not of the text: the opening brace, \rtf1 and the
    // blank use 7 of the 10, which leaves abc.
    o.Limits.MaxTextLength = 10;
    TRTFReadStatus status{};
    EXPECT_EQ(ReadPlain(QStringLiteral("{\\rtf1 abcdefghij}"), &status, o), QStringLiteral("abc"));
    EXPECT_EQ(status, TRTFReadStatus::Truncated);

    o = RTFTestOptions();
    // The innermost group is the sixth, three past the limit. Its a must still be read and its
    // closing braces matched, so that b falls inside the document.
    o.Limits.MaxGroupDepth = 3;
    QTextDocument doc;
    ReadRTFIntoDocument(QStringLiteral("{\\rtf1 {{{{{\\b a}}}}}b}"), doc, o);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ab"));

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QTextDocument src;
    // The image format holds only the name; the writer has to find the pixels among the document's
    // resources under that name.
    src.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("img")), image);
    QTextImageFormat f;
    f.setName(QStringLiteral("img"));
    QTextCursor(&src).insertImage(f);
    const QString rtf = WriteDocumentAsRTF(src, 1252);
    o = RTFTestOptions();
    // No PNG fits into 50 bytes: signature, header chunk and end chunk take 8 + 25 + 12 = 45, and
    // the pixel chunk adds at least 12 more.
    o.Limits.MaxPictureBytes = 50;
    QTextDocument small;
    // Dropping a picture leaves the status Complete, unlike the text limit above, which reports
    // Truncated.
    EXPECT_EQ(ReadRTFIntoDocument(rtf, small, o), TRTFReadStatus::Complete);
    EXPECT_FALSE(small.toPlainText().contains(QChar::ObjectReplacementCharacter));
}

// Encodes in memory; the buffer writes straight into the returned array and must be open before
// save can use it.
QByteArray RTFEncodedImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(RTFCodec, PicturesOfPngAndJpegAreReadWithTheirDisplaySize)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    // Binary chooses between the two ways RTF carries picture data: raw bytes behind \bin with
    // their count, or hex digits.
    struct Case {
        const char* Name;
        const char* Blip;
        const char* Format;
        bool Binary;
    };
    for (const Case& c : {Case{"png", "pngblip", "PNG", false}, Case{"jpeg", "jpegblip", "JPEG", false},
                          Case{"png as bin", "pngblip", "PNG", true}}) {
        SCOPED_TRACE(c.Name);
        const QByteArray bytes = RTFEncodedImage(image, c.Format);
        // Latin-1 turns each byte into exactly one character, so the count after \bin matches the
        // characters that follow; another encoding would break it for bytes above 7f.
        QString data = c.Binary ? QStringLiteral("\\bin%1 ").arg(bytes.size()) + QString::fromLatin1(bytes)
                                : QString::fromLatin1(bytes.toHex());
        // Both arguments go into one arg call, which does not look for place markers inside
        // inserted text; chained calls could replace a percent sign and digit that happen to occur
        // in the raw bytes. The metafile in the second group is the alternative for older readers
        // and must not yield a second picture.
        const QString rtf =
            QStringLiteral("{\\rtf1 a{\\*\\shppict{\\pict\\%1\\picw8\\pich6\\picwgoal300\\pichgoal150 %2}}"
                           "{\\nonshppict{\\pict\\wmetafile8 00}}b}")
                .arg(QLatin1String(c.Blip), data);
        QTextDocument doc;
        ReadRTFIntoDocument(rtf, doc, RTFTestOptions());
        ASSERT_EQ(doc.toPlainText(),
                  QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("b"));
        QTextCursor cur(&doc);
        // The picture is the second character, so position 2 is right behind it and yields its
        // format.
        cur.setPosition(2);
        const QTextImageFormat f = cur.charFormat().toImageFormat();
        ASSERT_TRUE(f.isValid());
        EXPECT_DOUBLE_EQ(f.width(), 20);  // 300 twips
        EXPECT_DOUBLE_EQ(f.height(), 10);
        const QImage read = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        // The resource keeps its 8 by 6 pixels although it is shown at 20 by 10; the size also has
        // to be right before pixel (3, 3) is read.
        ASSERT_EQ(read.size(), image.size());
        // JPEG is lossy, so the blue of 255 may come back slightly lower.
        EXPECT_LT(std::abs(QColor(read.pixel(3, 3)).blue() - 255), 8);
        // and it is written again as PNG of the same size
        QTextDocument back;
        ReadRTFIntoDocument(WriteDocumentAsRTF(doc, 1252), back, RTFTestOptions());
        EXPECT_EQ(back.toPlainText(), doc.toPlainText());
        QTextCursor bc(&back);
        bc.setPosition(2);
        // Still 20 and not 8: the writer has to pass on the display width, not the pixel width.
        EXPECT_DOUBLE_EQ(bc.charFormat().toImageFormat().width(), 20);
    }
}

// An independent reader sees the same text and styles in what is written.
TEST(RTFCodec, UnrtfReadsTheWrittenTextAndStyles)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed (tools/debian-packages.txt)";
    QTextDocument doc;
    FillRoundTripDocument(doc);
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("doc.rtf"));
    {
        // The inner scope closes the file, and so flushes it, before unrtf opens it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Loses nothing, since the written RTF is 7-bit.
        f.write(WriteDocumentAsRTF(doc, 1252).toLatin1());
    }
    QProcess p;
    p.start(unrtf, {QStringLiteral("--html"), file});
    // Waits at most 20 seconds, so a hanging unrtf fails the test instead of blocking the run.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Colours and characters appear in HTML notation: c80a14 is the sample's red of 200, 10, 20,
    // and 28450 is U+6F22, the first Chinese character.
    for (const char* expected :
         {"<b>bold </b>", "<i>italic </i>", "<u>under </u>", "<sup>sup</sup>", "<sub>sub</sub>",
          "<font color=\"#c80a14\"> red</font>", "background:#ffff00", "font-size:72pt",
          "<font size=\"1\"> size8", "&#1046;", "&#28450;", "<center>", "right", "first item", "second item",
          "after tab", "second line"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(expected))) << expected << "\n" << html.toStdString();
}

}  // namespace
