/*
 * Checks the text helpers at their edges: missing characters, empty patterns, nested brackets,
 * exact lengths and files that cannot be opened. The pure functions run as tables handed to
 * RunUnderBothLocales, whose rows pair a label and a callable with the expected text; Balanced and
 * Split fold functions with several results into one such text. The case, file and code page tests
 * call the functions directly, because they need settings of their own, a temporary folder or
 * exact bytes.
 */
#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Text.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Joins the returned position and the inner text, so that one table row checks both: "f(a(b)d)e"
// gives "2 a(b)d", the position counted from 1.
QString Balanced(const QString& text)
{
    // The preset word shows up in the result when a call returns -1, which proves that the output
    // argument was left alone.
    QString inner = QStringLiteral("untouched");
    const int pos = ExtractFirstBalanced(text, inner, QLatin1Char('('), QLatin1Char(')'));
    return QString::number(pos) + QLatin1Char(' ') + inner;
}

// The bar marks where the cut fell, so a row shows on which side the split character ended up, or
// that it was dropped.
QString Split(const QString& text, QChar ch, bool keep)
{
    QString before, after;
    SplitAtChar(text, ch, before, keep, after);
    return before + QLatin1Char('|') + after;
}

}  // namespace

TEST(TextHelpers, EdgeCasesUnderTwoLocales)
{
    // 40 characters in all, more than the 30 that MakeDXFName leaves. The result must still end in
    // "_12", so the shortening has to take characters from before the suffix.
    const QString longName = QString(37, QLatin1Char('x')) + QStringLiteral("_12");
    // Numbers pass through QString::number because each row compares texts. In the
    // ShortenWithEllipsis rows the limit counts only the kept characters: "abcdef" with 5 becomes
    // "abcde...", eight characters long. InsertBlankAfterPunctuation must leave the comma in "3,5"
    // alone, or decimal numbers would be torn apart.
    RunUnderBothLocales({
        {"TextBefore whole", [] { return TextBefore("abc", 'x', true); }, "abc"},
        {"TextBefore empty", [] { return TextBefore("abc", 'x', false); }, ""},
        {"TextAfter at end", [] { return TextAfter("abc:", ':', true); }, ""},
        {"TextBeforeChar last", [] { return TextBeforeChar("a[b[c", '[', false); }, "a[b"},
        {"TextBeforeChar first", [] { return TextBeforeChar("a[b[c", '[', true); }, "a"},
        {"TextBeforeChar tab", [] { return TextBeforeChar("abc \tdef", '[', true); }, "abc"},
        {"ExtractEnclosed nested", [] { return ExtractEnclosed("x[a[b]d]", '[', ']'); }, "a[b]d"},
        {"ExtractEnclosed no opening", [] { return ExtractEnclosed("abd]", '[', ']'); }, "abd"},
        {"ExtractEnclosed no closing", [] { return ExtractEnclosed("abd", '[', ']'); }, ""},
        {"ExtractEnclosed quotes", [] { return ExtractEnclosed("x 'abc' y", '\'', '\''); }, "abc"},
        {"ExtractEnclosedInt", [] { return QString::number(ExtractEnclosedInt("Sand [12]", '[', ']')); },
         "12"},
        {"ExtractEnclosedInt none", [] { return QString::number(ExtractEnclosedInt("Sand [x]", '[', ']')); },
         "-1"},
        {"ExtractFirstBalanced", [] { return Balanced("f(a(b)d)e"); }, "2 a(b)d"},
        {"ExtractFirstBalanced open", [] { return Balanced("f(a(b)d"); }, "-1 untouched"},
        // A closing character before the first opening one closes nothing.
        {"ExtractFirstBalanced stray close", [] { return Balanced(")(a)"); }, "2 a"},
        {"TextBeforeBracketComment blank", [] { return TextBeforeBracketComment("Sand [fine]"); }, "Sand"},
        {"TextBeforeBracketComment", [] { return TextBeforeBracketComment("Sand[fine]"); }, "Sand"},
        {"TextBeforeBracketComment first", [] { return TextBeforeBracketComment("[fine]"); }, "[fine]"},
        {"InsertBlankAfterPunctuation", [] { return InsertBlankAfterPunctuation("a,b;d 3,5"); },
         "a, b; d 3,5"},
        {"MakeDXFName length", [=] { return QString::number(MakeDXFName(longName).size()); }, "30"},
        {"MakeDXFName suffix", [=] { return MakeDXFName(longName).right(3); }, "_12"},
        {"MakeDXFName chars", [] { return MakeDXFName(QStringLiteral("Ton, fest/\u00e4")); },
         "Ton__fest_\u00e4"},
        {"ShortenWithEllipsis exact", [] { return ShortenWithEllipsis("abcde", 5); }, "abcde"},
        {"ShortenWithEllipsis longer", [] { return ShortenWithEllipsis("abcdef", 5); }, "abcde..."},
        {"RemoveSeparatorChars", [] { return RemoveSeparatorChars("a-b(d)", u"-x"); }, "ab(d)"},
    });
}

TEST(TextHelpers, FindingReplacingAndEnclosing)
{
    // Positions from IndexOfCharAfterBlanks count from 0, unlike those of ExtractFirstBalanced: in
    // "a   =b" the search starts at 1, passes three blanks and answers 4. The macron rows differ
    // by length, since a single character takes U+0304 while two are spanned by U+035E placed
    // between them. When wrapping at 7, "aaa bbb" fits exactly and the blank at the break
    // disappears, whereas a hyphen stays at the end of its line.
    RunUnderBothLocales({
        // Deleting a found part can join a new one.
        {"CountSubStr joins", [] { return QString::number(CountSubStr("aabb", "ab", false)); }, "2"},
        {"CountSubStr case", [] { return QString::number(CountSubStr("AbaB", "ab", true)); }, "2"},
        // An empty part used to be found for ever.
        {"CountSubStr empty part", [] { return QString::number(CountSubStr("abc", "", false)); }, "0"},
        // Upper-casing keeps one character for one, so that the cut stays in
        // place (a full case mapping makes STRASSE of Straße).
        {"TextBeforeSubStr locale case",
         [] { return TextBeforeSubStr(QStringLiteral("Stra\u00dfe  Nord"), "NORD", false); }, "Stra\u00dfe"},
        {"TextBeforeSubStr missing", [] { return TextBeforeSubStr("abc", "x", true); }, ""},
        {"TextAfterSubStr missing", [] { return TextAfterSubStr("abc", "x", true); }, "abc"},
        {"TextAfterSubStr", [] { return TextAfterSubStr("key = value", "=", true); }, " value"},
        {"ExtractBetween", [] { return ExtractBetween("x <a> y", "<", ">", false, false); }, "a"},
        {"ExtractBetween marks", [] { return ExtractBetween("x <a> y", "<", ">", true, false); }, "<a>"},
        {"ExtractBetween no start", [] { return ExtractBetween(" abc ", "<", ">", false, true); }, "abc"},
        {"ExtractBetween no end", [] { return ExtractBetween("x <a y", "<", ">", false, true); }, ""},
        {"SplitAtChar keep", [] { return Split("a.b.c", '.', true); }, "a.b|.c"},
        {"SplitAtChar", [] { return Split("a.b.c", '.', false); }, "a.b|c"},
        {"SplitAtChar missing", [] { return Split("abc", '.', false); }, "abc|"},
        {"IndexOfCharAfterBlanks", [] { return QString::number(IndexOfCharAfterBlanks("a   =b", 1, '=')); },
         "4"},
        {"IndexOfCharAfterBlanks past", [] { return QString::number(IndexOfCharAfterBlanks("a", 5, '=')); },
         "-1"},
        {"RemovePrefixIgnoreCase", [] { return RemovePrefixIgnoreCase("abc", "ABCdef"); }, "def"},
        {"EncloseInBrackets only missing", [] { return EncloseInBrackets("[a", true); }, "[a]"},
        {"EncloseInDollars empty", [] { return EncloseInDollars("", true); }, "$$"},
        {"StripQuotes", [] { return StripQuotes("'\"a\"'"); }, "a"},
        {"IsDollarEnclosed", [] { return B(IsDollarEnclosed("$a$")) + B(IsDollarEnclosed("$a$b$")); },
         "truefalse"},
        {"AddToSeparatedText",
         [] { return AddToSeparatedText("", ";", "a") + AddToSeparatedText("a", ";", "b"); }, "aa;b"},
        {"AppendTextSuffix macron one", [] { return AppendTextSuffix("a", "%macron"); }, "a\u0304"},
        {"AppendTextSuffix macron", [] { return AppendTextSuffix("ab", "%MACRON"); }, "a\u035eb"},
        {"ReplaceAll empty pattern", [] { return ReplaceAll("abc", "", "x"); }, "abc"},
        {"ReplaceFirst", [] { return ReplaceFirst("aXbX", "X", "-"); }, "a-bX"},
        {"ReplaceAllIgnoreCase", [] { return ReplaceAllIgnoreCase("aXbx", "x", "-"); }, "a-b-"},
        {"RemoveControlChars", [] { return RemoveControlChars(QStringLiteral("a\tb\r\nc")); }, "abc"},
        {"TrimRightChars", [] { return TrimRightChars("a.;.;", u".;"); }, "a"},
        {"PadLeft", [] { return PadLeft("7", '0', 3) + PadLeft("1234", '0', 3); }, "0071234"},
        {"Trim codes up to 32", [] { return Trim(QStringLiteral("\x01 a \x1f")); }, "a"},
        {"Trim keeps no-break space", [] { return Trim(QStringLiteral("\u00a0a")); }, "\u00a0a"},
        {"EscapeHTMLText", [] { return EscapeHTMLText(QStringLiteral("<\u00c4&\u00df>'")); },
         "&lt;&Auml;&amp;&#223;&gt;&apos;"},
        {"UnescapeHTMLText round trip",
         [] { return UnescapeHTMLText(EscapeHTMLText(QStringLiteral("<\u00c4&amp;\"\u00df>'"))); },
         "<\u00c4&amp;\"\u00df>'"},
        {"MakeDownloadFileName",
         [] { return MakeDownloadFileName(QStringLiteral("\u00c4pfel \u00d6l \u00df \u00c9")); },
         "aepfel_oel_ss_e"},
        {"WrapTextLines", [] { return WrapTextLines("aaa bbb ccc", 7); }, "aaa bbb\r\nccc"},
        {"WrapTextLines hyphen", [] { return WrapTextLines("well-known", 6); }, "well-\r\nknown"},
        {"WrapTextLines long word", [] { return WrapTextLines("abcdefghij k", 4); }, "abcdefghij\r\nk"},
    });
}

TEST(TextHelpers, CaseByTheLocale)
{
    // Turkish maps a small i to the dotted capital U+0130, so the same word gives different
    // results here and under the default settings two lines below.
    TQuarvoFormatSettings turkish;
    turkish.Locale = QLocale(QLocale::Turkish, QLocale::Turkey);
    EXPECT_EQ(LocaleUpperCase("istanbul", turkish), QStringLiteral("\u0130STANBUL"));
    EXPECT_EQ(LocaleUpperCase("istanbul"), "ISTANBUL");
    EXPECT_EQ(FirstCharUpper(QStringLiteral("\u00e4b")), QStringLiteral("\u00c4"));
    EXPECT_EQ(FirstChar(""), QChar(0));
    // The umlaut pair matches here because the locale folds it; SameTextAscii below must keep the
    // same pair apart.
    EXPECT_TRUE(ContainsTextIgnoreCase(QStringLiteral("\u00c4R"), QStringLiteral("b\u00e4r")));
    EXPECT_TRUE(SameTextAscii(u"AbC", u"aBc"));
    EXPECT_FALSE(SameTextAscii(QStringLiteral("\u00c4"), QStringLiteral("\u00e4")));
}

TEST(TextFiles, LinesEncodingsAndFailures)
{
    TestResourceTable texts;
    QTemporaryDir dir;
    // Stops the test at once, as each later step reads or writes below this folder.
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("a.txt");

    // Written as UTF-8 with a byte-order mark and CR LF after every line.
    SaveTextToFileEnc(path, QStringLiteral("Gr\u00fc\u00dfe\nb"));
    QFile f(path);
    // Opened without the Text flag, so that Qt does not translate line ends and the bytes compare
    // as stored.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows; unsplit, \x9F and e would be read as one oversized value.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                                      "e\r\nb\r\n"));
    // Releases the file before the lambda below truncates and rewrites the same path.
    f.close();
    EXPECT_EQ(LoadTextFromFileEnc(path), QStringLiteral("Gr\u00fc\u00dfe\r\nb\r\n"));
    // This loader falls back to the ANSI code page, yet gives the same text, since the byte-order
    // mark takes precedence.
    EXPECT_EQ(LoadTextFromFile(path), QStringLiteral("Gr\u00fc\u00dfe\r\nb\r\n"));

    // Leaving the lambda destroys the QFile, which flushes and closes it, so the next load sees
    // the complete bytes.
    auto write = [&](const QByteArray& bytes) {
        QFile w(path);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(bytes);
    };
    // Without a mark: the ANSI code page (1252) or UTF-8.
    write("Gr\xFC\xDF"
          "e\rx");
    // A lone CR also ends a line, and the last line gains a CR LF that the file did not have.
    EXPECT_EQ(LoadTextFromFile(path), QStringLiteral("Gr\u00fc\u00dfe\r\nx\r\n"));
    write("Gr\xC3\xBC\xC3\x9F"
          "e");
    EXPECT_EQ(LoadTextFromFileEnc(path), QStringLiteral("Gr\u00fc\u00dfe\r\n"));
    // The size is given because the data holds zero bytes, at the first of which a plain C string
    // would end: two bytes of mark, then "a" and LF as two bytes each, low byte first.
    write(QByteArray("\xFF\xFE"
                     "a\0\n\0",
                     6));
    EXPECT_EQ(LoadTextFromFile(path), "a\r\n");

    // Caught by hand rather than with EXPECT_THROW, because the error number and the message are
    // examined too.
    try {
        LoadTextFromFile(dir.filePath("missing.txt"));
        FAIL() << "no error for a missing file";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1044);
        EXPECT_TRUE(e.Message().contains("missing.txt"));
    }
    // The missing folders are not created on saving, so opening the file for writing fails.
    try {
        SaveTextToFileEnc(dir.filePath("no/such/folder/x.txt"), "x");
        FAIL() << "no error for a file that cannot be written";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
    }
}

TEST(TextFiles, CodePages)
{
    // The euro sign and the umlaut exist in 1252, the CJK character does not.
    EXPECT_EQ(WideToAnsiCP(QStringLiteral("\u20ac\u00e4\u6f22x"), 1252), QByteArray("\x80\xE4?x"));
    EXPECT_EQ(AnsiCPToWide(QByteArray("\x80\xE4"), 1252), QStringLiteral("\u20ac\u00e4"));
    // The flag selects the code page: byte C0 is the Cyrillic capital A (U+0410) under 1251, but A
    // with grave (U+00C0) under 1252.
    EXPECT_EQ(LegacyAnsiToWide(QByteArray("\xC0\xFF"), true), QStringLiteral("\u0410\u044f"));
    EXPECT_EQ(LegacyAnsiToWide(QByteArray("\xC0"), false), QStringLiteral("\u00c0"));
    EXPECT_EQ(WideToAnsiCP(QStringLiteral("\u044f"), 1251), QByteArray("\xFF"));
    // Plain ASCII does not help: the code page is rejected even for a text that needs no mapping.
    EXPECT_THROW(WideToAnsiCP("x", 99999), EPlatformError);
}
