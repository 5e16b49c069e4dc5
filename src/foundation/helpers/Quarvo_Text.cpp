/*
 * Trims, searches, cuts, joins, replaces and wraps text, and carries text between files and
 * QString. Nearly all functions leave their input alone and return a new text; a few hand parts
 * back through reference parameters. Case is ignored in two ways: LocaleUpperCase follows the
 * given locale and keeps the length, so positions found in an upper-cased copy fit the original,
 * while SameTextAscii serves fixed marks and prefixes. Loading runs from the raw bytes through
 * DecodeTextFileBytes, where a byte order mark outranks the caller's default, and then through a
 * line list for the two plain load functions. Saving writes UTF-8 with such a mark, so those
 * functions can read it back whatever their default.
 */
#include "foundation/helpers/Quarvo_Text.h"

#include "foundation/helpers/Quarvo_Lists.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/EQuarvoError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <atomic>
#include <cerrno>
#include <iconv.h>
#include <iterator>
#include <utility>

namespace {

// Blank and all control characters below it, tabs and line breaks included; a no-break space (160)
// is not trimmed.
bool IsTrimChar(QChar c)
{
    return c.unicode() <= 32;
}

// ASCII digits only; QChar::isDigit would also accept digits of other scripts.
bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// These languages pair the small dotted i with a capital dotted one, which the general case
// mapping does not do.
bool IsTurkic(const QLocale& locale)
{
    return locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani;
}

// The text is split into lines and joined again, so the line breaks of the result are those
// LinesToText writes, not those of the file.
QString LoadThroughLines(const QString& FileName, bool utf8Default)
{
    return LinesToText(TextToLines(LoadTextFileAsIs(FileName, utf8Default)));
}

}  // namespace

// ---- Trimming and case ---------------------------------------------------------

QStringView TrimmedView(QStringView Text)
{
    // The result points into the caller's characters and is valid only as long as they are. The
    // second loop stops at b, so a text of nothing but blanks gives an empty view instead of
    // crossing the ends.
    qsizetype b = 0, e = Text.size();
    while (b < e && IsTrimChar(Text[b]))
        ++b;
    while (e > b && IsTrimChar(Text[e - 1]))
        --e;
    return Text.sliced(b, e - b);
}

QString Trim(QStringView Text)
{
    return TrimmedView(Text).toString();
}

QString TrimLeft(QStringView Text)
{
    qsizetype b = 0;
    while (b < Text.size() && IsTrimChar(Text[b]))
        ++b;
    return Text.mid(b).toString();
}

QString TrimRight(QStringView Text)
{
    qsizetype e = Text.size();
    while (e > 0 && IsTrimChar(Text[e - 1]))
        --e;
    return Text.left(e).toString();
}

// Maps each character to one character, so the length never changes: a sharp s stays as it is
// instead of becoming SS. IndexOfPart and SameTextIgnoreCase rely on this.
QString LocaleUpperCase(const QString& Text, const TQuarvoFormatSettings& Settings)
{
    const bool turkic = IsTurkic(Settings.Locale);
    QString out = Text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        // A surrogate pair is one character and is mapped as a whole; its halves have no case of
        // their own. The extra step of i passes over the low half.
        if (c.isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
            const char32_t up = QChar::toUpper(QChar::surrogateToUcs4(c, out[i + 1]));
            if (QChar::requiresSurrogates(up)) {
                out[i] = QChar::highSurrogate(up);
                out[i + 1] = QChar::lowSurrogate(up);
            }
            ++i;
            continue;
        }
        if (turkic && c == QLatin1Char('i')) {
            out[i] = QChar(0x0130);
            continue;
        }
        const char32_t up = QChar::toUpper(char32_t(c.unicode()));
        // A capital that would need two units is not written, since it would change the length.
        if (!QChar::requiresSurrogates(up)) out[i] = QChar(char16_t(up));
    }
    return out;
}

bool SameTextIgnoreCase(const QString& A, const QString& B, const TQuarvoFormatSettings& Settings)
{
    // Different lengths can be refused at once because upper-casing keeps the length; a sharp s
    // therefore never equals SS.
    return A.size() == B.size() && LocaleUpperCase(A, Settings) == LocaleUpperCase(B, Settings);
}

bool StartsWithAscii(QStringView Text, QStringView Prefix)
{
    return Text.size() >= Prefix.size() && SameTextAscii(Text.left(Prefix.size()), Prefix);
}

// ---- Characters ----------------------------------------------------------------

QChar FirstChar(const QString& Text)
{
    // front() needs a non-empty text, so an empty one answers with the null character, as in the
    // two functions below.
    return Text.isEmpty() ? QChar(0) : Text.front();
}

QChar FirstCharUpper(const QString& Text)
{
    return Text.isEmpty() ? QChar(0) : LocaleUpperCase(Text.left(1)).front();
}

QChar LastChar(const QString& Text)
{
    return Text.isEmpty() ? QChar(0) : Text.back();
}

QString UpperFirstChar(const QString& Text)
{
    if (Text.isEmpty()) return Text;
    QString t = Text;
    t[0] = t[0].toUpper();
    return t;
}

QString LowerFirstChar(const QString& Text)
{
    if (Text.isEmpty()) return Text;
    QString t = Text;
    t[0] = t[0].toLower();
    return t;
}

QString EnsureTrailingChar(const QString& Text, QChar Ch)
{
    // An empty text has no last character and so becomes Ch alone.
    return (!Text.isEmpty() && Text.back() == Ch) ? Text : Text + Ch;
}

int CountChar(const QString& Text, QChar Ch)
{
    return int(Text.count(Ch));
}

bool CharInArray(QChar Ch, QStringView Chars)
{
    return Chars.contains(Ch);
}

bool IntInArray(qint32 Value, std::span<const qint32> Values)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

QString AppendCharTimes(QChar Ch, int Count)
{
    return Count <= 0 ? QString() : QString(Count, Ch);
}

// ---- Finding and cutting out ---------------------------------------------------

QString TextBefore(const QString& Text, QChar Ch, bool WholeIfMissing)
{
    // Cuts at the first occurrence: with "a=b=c" and "=", TextBefore gives "a" and TextAfter gives
    // "b=c".
    const qsizetype at = Text.indexOf(Ch);
    if (at < 0) return WholeIfMissing ? Text : QString();
    return Text.left(at);
}

QString TextAfter(const QString& Text, QChar Ch, bool WholeIfMissing)
{
    const qsizetype at = Text.indexOf(Ch);
    if (at < 0) return WholeIfMissing ? Text : QString();
    return Text.mid(at + 1);
}

namespace {
// The position found in the upper-cased copy is used on the original by the callers, which holds
// only because LocaleUpperCase keeps every character in its place.
qsizetype IndexOfPart(const QString& Text, const QString& Part, bool CaseSensitive)
{
    if (CaseSensitive) return Text.indexOf(Part);
    return LocaleUpperCase(Text).indexOf(LocaleUpperCase(Part));
}
}  // namespace

// A missing part gives an empty text here, while TextAfterSubStr returns the whole text. Only this
// side is trimmed at the cut.
QString TextBeforeSubStr(const QString& Text, const QString& Part, bool CaseSensitive)
{
    const qsizetype at = IndexOfPart(Text, Part, CaseSensitive);
    return at < 0 ? QString() : TrimRight(QStringView(Text).left(at));
}

QString TextAfterSubStr(const QString& Text, const QString& Part, bool CaseSensitive)
{
    const qsizetype at = IndexOfPart(Text, Part, CaseSensitive);
    return at < 0 ? Text : Text.mid(at + Part.size());
}

QString TextBeforeChar(const QString& Text, QChar Ch, bool FirstOccurrence)
{
    if (Text.isEmpty()) return QString();
    auto find = [&](QChar c) { return FirstOccurrence ? Text.indexOf(c) : Text.lastIndexOf(c); };
    qsizetype at = find(Ch);
    // A tab serves as a second separator when Ch is missing: "A1", a tab and "note" cut at "("
    // gives "A1". Without either, the whole text is returned, trimmed on the right.
    if (at < 0) at = find(QLatin1Char('\t'));
    if (at < 0) return TrimRight(Text);
    return TrimRight(QStringView(Text).left(at));
}

QString TextBeforeBracketComment(const QString& Text)
{
    const qsizetype at = Text.lastIndexOf(QLatin1Char('['));
    // A text that begins with its last bracket has nothing before it and is returned whole; "Clay
    // [wet]" gives "Clay".
    if (at <= 0) return Text;
    return TrimRight(QStringView(Text).left(at));
}

QString TextAfterLastPoint(const QString& Text)
{
    const qsizetype at = Text.lastIndexOf(QLatin1Char('.'));
    return at < 0 ? Text : Text.mid(at + 1);
}

// Walks backwards from the last closing character and counts nested pairs. In "f(a(b)c)" the inner
// ")" raises the depth to 2, the inner "(" lowers it to 1 and the outer "(" ends the search with
// "a(b)c". Because the opening character is tested first, equal marks work too: "$a$" gives "a".
// Without a matching opening, everything before the last closing character is returned.
QString ExtractEnclosed(const QString& Text, QChar Opening, QChar Closing)
{
    const qsizetype close = Text.lastIndexOf(Closing);
    if (close < 0) return QString();
    int depth = 1;
    for (qsizetype i = close - 1; i >= 0; --i) {
        const QChar c = Text[i];
        if (c == Opening) {
            if (depth == 1) return Text.mid(i + 1, close - i - 1);
            --depth;
        } else if (c == Closing) {
            ++depth;
        }
    }
    return Text.left(close);
}

// -1 stands for an empty text and for content that is no number, so a real -1 between the marks
// cannot be told from a failure.
qint32 ExtractEnclosedInt(const QString& Text, QChar Opening, QChar Closing)
{
    if (Text.isEmpty()) return -1;
    qint32 v = 0;
    return TryIntText(ExtractEnclosed(Text, Opening, Closing), v) ? v : -1;
}

// Returns the position of the first opening character counted from 1, or -1, in which case Inner
// keeps its old value. For "x(a(b))y" the depth returns to 0 at index 6, so Inner is "a(b)" and
// the result is 2. The two characters must differ, since an equal one would always count as
// opening.
int ExtractFirstBalanced(const QString& Text, QString& Inner, QChar Opening, QChar Closing)
{
    qsizetype first = -1;
    int depth = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == Opening) {
            if (first < 0) first = i;
            ++depth;
        } else if (c == Closing && first >= 0) {
            // A closing character before the first opening one closes nothing.
            if (--depth == 0) {
                Inner = Text.mid(first + 1, i - first - 1);
                return int(first + 1);
            }
        }
    }
    return -1;
}

// WholeIfNoStart covers only a missing start mark; a start without an end gives an empty text.
// With "<" and ">", "a <b> c" gives "b", or "<b>" with the marks.
QString ExtractBetween(const QString& Text, const QString& StartMark, const QString& EndMark, bool WithMarks,
                       bool WholeIfNoStart)
{
    const qsizetype start = Text.indexOf(StartMark);
    if (start < 0) return WholeIfNoStart ? Trim(Text) : QString();
    const QString rest = Text.mid(WithMarks ? start : start + StartMark.size());
    const qsizetype end = rest.indexOf(EndMark);
    if (end < 0) return QString();
    return Trim(QStringView(rest).left(end + (WithMarks ? EndMark.size() : 0)));
}

// Cuts at the last occurrence, and KeepChar leaves the character at the front of After. Before is
// written while Text is still needed, so the two must not be the same object.
void SplitAtChar(const QString& Text, QChar Ch, QString& Before, bool KeepChar, QString& After)
{
    const qsizetype at = Text.lastIndexOf(Ch);
    if (at < 0) {
        Before = Text;
        After.clear();
        return;
    }
    Before = Text.left(at);
    After = Text.mid(KeepChar ? at : at + 1);
}

bool SplitLeadingDigits(const QString& Text, qint32& Number, QString& Rest)
{
    qsizetype n = 0;
    while (n < Text.size() && IsAsciiDigit(Text[n]))
        ++n;
    // Rest begins after the digits even when they are refused as a number; Number is then 0 and
    // the result false. Text is read again below, so Rest must be a different object.
    Rest = Text.mid(n);
    qint32 v = 0;
    const bool ok = n > 0 && TryIntText(QStringView(Text).left(n), v);
    Number = ok ? v : 0;
    return ok;
}

// Positions count from 0 and a negative start counts as 0. Only blanks are skipped, not tabs: from
// index 1 in "a  (b" the "(" is found at 3. A blank as Ch is never found, because the loop passes
// over it.
int IndexOfCharAfterBlanks(const QString& Text, int StartIndex, QChar Ch)
{
    qsizetype i = std::max(StartIndex, 0);
    while (i < Text.size() && Text[i] == QLatin1Char(' '))
        ++i;
    return (i < Text.size() && Text[i] == Ch) ? int(i) : -1;
}

bool ContainsTextIgnoreCase(const QString& Part, const QString& Text)
{
    // The part comes first in the parameter list, unlike in CountSubStr. An empty part is
    // contained in every text.
    return LocaleUpperCase(Text).contains(LocaleUpperCase(Part));
}

// Counts by deleting each match, so a match formed by a deletion counts as well. In "aabb" with
// "ab" the first match is at 1; its removal leaves "ab", the search resumes at 0 and the count
// ends at 2.
int CountSubStr(const QString& Text, const QString& Part, bool IgnoreCase)
{
    // An empty part would be found for ever.
    if (Text.isEmpty() || Part.isEmpty()) return 0;
    QString work = IgnoreCase ? LocaleUpperCase(Text) : Text;
    const QString part = IgnoreCase ? LocaleUpperCase(Part) : Part;
    int count = 0;
    qsizetype at = 0;
    while ((at = work.indexOf(part, std::max<qsizetype>(0, at - part.size()))) >= 0) {
        // Only a match that overlaps the deletion point can be new; searching
        // from just before it keeps the count linear.
        work.remove(at, part.size());
        ++count;
    }
    return count;
}

QString CopyLeft(const QString& Text, int Count)
{
    return Count <= 0 ? QString() : Text.left(Count);
}

// The prefix is compared ignoring ASCII case only, and as many characters as it has are cut off.
QString RemovePrefixIgnoreCase(const QString& Prefix, const QString& Text)
{
    if (Prefix.isEmpty() || Text.isEmpty() || !StartsWithAscii(Text, Prefix)) return Text;
    return Text.mid(Prefix.size());
}

QString ShortenWithEllipsis(const QString& Text, int MaxLength)
{
    if (Text.size() <= MaxLength) return Text;
    // The dots come on top of MaxLength: "abcdef" with 4 becomes "abcd...", seven characters long.
    return Text.left(std::max(MaxLength, 0)) + QLatin1String("...");
}

// ---- Enclosing, quoting and joining --------------------------------------------

QString EncloseInChars(const QString& Text, QChar Opening, QChar Closing, bool OnlyIfMissing)
{
    QString t = Text;
    // Each end is judged by itself and on the original text, not on t. Otherwise, for an empty
    // text and equal marks, the opening one just added would pass for the closing one; as it
    // stands, "" becomes "$$" and "(a" becomes "(a)".
    if (!OnlyIfMissing || !Text.startsWith(Opening)) t.prepend(Opening);
    if (!OnlyIfMissing || !Text.endsWith(Closing)) t.append(Closing);
    return t;
}

QString EncloseInParentheses(const QString& Text, bool OnlyIfMissing)
{
    return EncloseInChars(Text, QLatin1Char('('), QLatin1Char(')'), OnlyIfMissing);
}

QString EncloseInBrackets(const QString& Text, bool OnlyIfMissing)
{
    return EncloseInChars(Text, QLatin1Char('['), QLatin1Char(']'), OnlyIfMissing);
}

QString EncloseInDollars(const QString& Text, bool OnlyIfMissing)
{
    return EncloseInChars(Text, QLatin1Char('$'), QLatin1Char('$'), OnlyIfMissing);
}

QString QuoteWithChar(const QString& Text, QChar Ch)
{
    return Ch + Text + Ch;
}

QString DoubleQuoted(const QString& Text)
{
    return QuoteWithChar(Text, QLatin1Char('"'));
}

QString StripChar(const QString& Text, QChar Ch)
{
    QString t = Text;
    if (t.startsWith(Ch)) t.remove(0, 1);
    // Looks at the already shortened text, so a text that is only Ch loses it once and ends up
    // empty.
    if (t.endsWith(Ch)) t.chop(1);
    return t;
}

// Apostrophes go first and double quotes second, one of each per end. Apostrophes outside double
// quotes are both removed, but apostrophes inside double quotes stay.
QString StripQuotes(const QString& Text)
{
    return StripChar(StripChar(Text, QLatin1Char('\'')), QLatin1Char('"'));
}

bool IsDollarEnclosed(const QString& Text)
{
    // Exactly two dollar signs, one at each end: "$$" passes, "$" and "$a$b$" do not.
    return Text.count(QLatin1Char('$')) == 2 && Text.startsWith(QLatin1Char('$')) &&
           Text.endsWith(QLatin1Char('$'));
}

QString AppendColonBlank(const QString& Text)
{
    return Text + QLatin1String(": ");
}

QString AddBracketedSuffix(const QString& Name, const QString& Description)
{
    return Description.isEmpty() ? Name : Name + QLatin1String(" [") + Description + QLatin1Char(']');
}

QString AddBracketedSuffixSpaced(const QString& Name, const QString& Description)
{
    return Description.isEmpty() ? Name : Name + QLatin1String("   [") + Description + QLatin1Char(']');
}

QString AppendIfNotEmpty(const QString& Text, const QString& Suffix)
{
    return Text.isEmpty() ? QString() : Text + Suffix;
}

// The separator depends on Text alone, so the first item gets none, while an empty Item still
// leaves a separator at the end.
QString AddToSeparatedText(const QString& Text, const QString& Separator, const QString& Item)
{
    return AppendIfNotEmpty(Text, Separator) + Item;
}

QString AppendPositiveInt(const QString& Text, qint64 Value)
{
    return Value > 0 ? Text + QString::number(Value) : Text;
}

QString AppendTextSuffix(const QString& Text, const QString& Suffix)
{
    if (Suffix.isEmpty()) return Text;
    // This mark is an instruction and is not appended. One character gets the combining macron
    // U+0304 after it; in a longer text the double macron U+035E goes between neighbours, so "ab"
    // becomes a, U+035E, b.
    if (!SameTextAscii(Suffix, u"%MACRON")) return Text + Suffix;
    if (Text.size() == 1) return Text + QChar(0x0304);
    QString out;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        out += Text[i];
        if (i + 1 < Text.size()) out += QChar(0x035E);
    }
    return out;
}

// ---- Replacing, cleaning and padding -------------------------------------------

QString ReplaceChar(const QString& Text, QChar OldChar, QChar NewChar)
{
    QString t = Text;
    return t.replace(OldChar, NewChar);
}

QString ReplaceChars(const QString& Text, QStringView Chars, QChar NewChar)
{
    QString t = Text;
    for (QChar& c : t)
        if (Chars.contains(c)) c = NewChar;
    return t;
}

QString ReplaceAll(const QString& Text, const QString& Pattern, const QString& Replacement)
{
    // QString would insert the replacement around every character for an empty pattern, so such a
    // call changes nothing. The other replacing functions with a pattern have the same guard.
    if (Pattern.isEmpty()) return Text;
    QString t = Text;
    return t.replace(Pattern, Replacement, Qt::CaseSensitive);
}

QString ReplaceFirst(const QString& Text, const QString& Pattern, const QString& Replacement)
{
    if (Pattern.isEmpty()) return Text;
    const qsizetype at = Text.indexOf(Pattern);
    if (at < 0) return Text;
    QString t = Text;
    return t.replace(at, Pattern.size(), Replacement);
}

QString ReplaceAllIgnoreCase(const QString& Text, const QString& Pattern, const QString& Replacement)
{
    if (Pattern.isEmpty()) return Text;
    QString t = Text;
    // Folds case by Qt's own rules, not through LocaleUpperCase, so no locale settings play a
    // part.
    return t.replace(Pattern, Replacement, Qt::CaseInsensitive);
}

QString RemoveSeparatorChars(const QString& Text, QStringView Chars)
{
    // A character goes only when it is both in this list and in Chars; a full stop in Chars, for
    // example, removes nothing.
    static const QString separators = QStringLiteral(",;-+():");
    QString t;
    t.reserve(Text.size());
    for (QChar c : Text)
        if (!(separators.contains(c) && Chars.contains(c))) t += c;
    return t;
}

QString RemoveControlChars(const QString& Text)
{
    QString t;
    t.reserve(Text.size());
    // Tabs and line breaks are below 32 as well, so a text of several lines becomes one line.
    for (QChar c : Text)
        if (c.unicode() >= 32) t += c;
    return t;
}

QString InsertBlankAfterPunctuation(const QString& Text)
{
    QString s = Text;
    // The size is read anew in each pass because s grows. The last character is not looked at, so
    // closing punctuation gets no blank; "a,b;3,5" becomes "a, b; 3,5".
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const QChar c = s[i];
        if (c != QLatin1Char(',') && c != QLatin1Char(';')) continue;
        const QChar next = s[i + 1];
        if (next == QLatin1Char(' ')) continue;
        // A decimal comma such as 3,5 stays.
        if (i > 0 && IsAsciiDigit(s[i - 1]) && IsAsciiDigit(next)) continue;
        s.insert(i + 1, QLatin1Char(' '));
    }
    return s;
}

QString TrimRightChars(const QString& Text, QStringView Chars)
{
    qsizetype e = Text.size();
    while (e > 0 && Chars.contains(Text[e - 1]))
        --e;
    return Text.left(e);
}

QString TrimLeftChars(const QString& Text, QStringView Chars)
{
    qsizetype b = 0;
    while (b < Text.size() && Chars.contains(Text[b]))
        ++b;
    return Text.mid(b);
}

QString TrimRightChar(const QString& Text, QChar Ch)
{
    // The view covers the local parameter, which lives until the call has returned.
    return TrimRightChars(Text, QStringView(&Ch, 1));
}

QString TrimLeftChar(const QString& Text, QChar Ch)
{
    return TrimLeftChars(Text, QStringView(&Ch, 1));
}

QString PadLeft(const QString& Text, QChar Ch, int Width)
{
    // A text that is already wide enough is never cut; "7" padded with "0" to 3 becomes "007".
    if (Text.size() >= Width) return Text;
    return QString(Width - Text.size(), Ch) + Text;
}

// Cuts each line at a blank, tab or hyphen until it fits. For "ab cd-ef" and 5, index 5 is a
// hyphen and no blank, so the search goes back to the blank at 2; "ab" is put out and "cd-ef"
// fits. Each cut takes at least two characters off the line, so the loop ends.
QString WrapTextLines(const QString& Text, int MaxLineLength)
{
    if (MaxLineLength <= 0) return Text;
    auto isBreak = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t');
    };
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const qsizetype max = MaxLineLength;
    QStringList out;
    for (QString line : TextToLines(Text)) {
        while (line.size() > max) {
            qsizetype brk = -1;
            // A blank just behind the limit lets exactly max characters stand, as the blank itself
            // is trimmed off. A hyphen there does not count, since it stays in the piece and would
            // make it too long.
            if (isBlank(line[max])) {
                brk = max;
            } else {
                for (qsizetype i = max - 1; i >= 1 && brk < 0; --i)
                    if (isBreak(line[i])) brk = i;
                // With no break inside the limit, the first one beyond it is taken, so a long word
                // makes a piece longer than the limit.
                for (qsizetype i = max; i < line.size() - 1 && brk < 0; ++i)
                    if (isBreak(line[i])) brk = i;
            }
            // Without any usable break the rest stays as one overlong line.
            if (brk < 0) break;
            QString piece = line.left(brk + 1);
            // Blanks at the cut disappear, while a hyphen stays at the end of its piece.
            while (!piece.isEmpty() && isBlank(piece.back()))
                piece.chop(1);
            out.append(piece);
            line = line.mid(brk + 1);
        }
        out.append(line);
    }
    return out.join(QLatin1String("\r\n"));
}

namespace {

// The ampersand first, so that the entities added later stay as they are.
const std::pair<const char16_t*, const char*> kHTMLEntities[] = {
    {u"&", "&amp;"},       {u"\u00C4", "&Auml;"}, {u"\u00E4", "&auml;"}, {u"\u00D6", "&Ouml;"},
    {u"\u00F6", "&ouml;"}, {u"\u00DC", "&Uuml;"}, {u"\u00FC", "&uuml;"}, {u"\u00DF", "&#223;"},
    {u"<", "&lt;"},        {u">", "&gt;"},        {u"\"", "&quot;"},     {u"'", "&apos;"},
};

}  // namespace

QString EscapeHTMLText(const QString& Text)
{
    QString t = Text;
    // Each pair runs over the whole text, so the order of the table decides the result: with the
    // ampersand later, "<" would end up as "&amp;lt;".
    for (const auto& [from, to] : kHTMLEntities)
        t.replace(QString::fromUtf16(from), QLatin1String(to));
    return t;
}

QString UnescapeHTMLText(const QString& Text)
{
    // The reverse order: the ampersand last, so that "&amp;lt;" stays "&lt;".
    QString t = Text;
    // Only the exact spellings of the table are turned back, upper and lower case kept apart;
    // other entities stay as text.
    for (auto it = std::rbegin(kHTMLEntities); it != std::rend(kHTMLEntities); ++it)
        t.replace(QLatin1String(it->second), QString::fromUtf16(it->first));
    return t;
}

QString MakeDXFName(const QString& Text)
{
    if (Text.isEmpty()) return Text;
    QString t = Text;
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        // ASCII letters and digits and the codes 192 to 255 stay, everything else becomes one
        // underscore each, so the length does not change here.
        const bool keep = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                          (u >= 192 && u <= 255);
        if (!keep) c = QLatin1Char('_');
    }
    if (t.size() <= 30) return t;
    // A long name ending in "_12" keeps 29 - 2 = 27 characters from its start, then "_" and "12",
    // which makes 30. Names that differ only in their number thus stay different.
    const qsizetype us = t.lastIndexOf(QLatin1Char('_'));
    if (us >= 0) {
        const QString number = t.mid(us + 1);
        if (IsIntText(number)) {
            // A numbered suffix survives the shortening.
            return t.left(std::max<qsizetype>(0, 29 - number.size())) + QLatin1Char('_') + number;
        }
    }
    return t.left(30);
}

QString MakeDownloadFileName(const QString& Text)
{
    QString t = Text;
    t.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Ignoring case lets one call serve both forms, so a capital umlaut also becomes small
    // letters.
    t.replace(QString(QChar(0x00E4)), QLatin1String("ae"), Qt::CaseInsensitive);
    t.replace(QString(QChar(0x00F6)), QLatin1String("oe"), Qt::CaseInsensitive);
    t.replace(QString(QChar(0x00FC)), QLatin1String("ue"), Qt::CaseInsensitive);
    t.replace(QChar(0x00DF), QLatin1String("ss"));
    t.replace(QString(QChar(0x00E9)), QLatin1String("e"), Qt::CaseInsensitive);
    t.replace(QString(QChar(0x00E8)), QLatin1String("e"), Qt::CaseInsensitive);
    return t;
}

// ---- Text files and code pages -------------------------------------------------

QString DecodeTextFileBytes(const QByteArray& Bytes, bool Utf8Default)
{
    // A byte order mark decides the encoding and is cut off before decoding, so it never becomes
    // part of the text. Utf8Default counts only for bytes without one of these three marks.
    if (Bytes.startsWith("\xEF\xBB\xBF")) return QStringDecoder(QStringConverter::Utf8)(Bytes.mid(3));
    if (Bytes.startsWith("\xFF\xFE")) return QStringDecoder(QStringConverter::Utf16LE)(Bytes.mid(2));
    if (Bytes.startsWith("\xFE\xFF")) return QStringDecoder(QStringConverter::Utf16BE)(Bytes.mid(2));
    if (Utf8Default) return QStringDecoder(QStringConverter::Utf8)(Bytes);
    return AnsiCPToWide(Bytes, SystemAnsiCodePage());
}

QString LoadTextFileAsIs(const QString& FileName, bool Utf8Default)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {FileName});
    return DecodeTextFileBytes(f.readAll(), Utf8Default);
}

// Differs from LoadTextFromFileEnc only for a file without a byte order mark, which is read here
// in the system's code page and there as UTF-8.
QString LoadTextFromFile(const QString& FileName)
{
    return LoadThroughLines(FileName, false);
}

QString LoadTextFromFileEnc(const QString& FileName)
{
    return LoadThroughLines(FileName, true);
}

void SaveTextToFileEnc(const QString& FileName, const QString& Text)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure on
    // the way leaves the old file as it was.
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly)) throw EQuarvoError::CreateResFmt(1709, {FileName});
    // The mark lets DecodeTextFileBytes recognise UTF-8 even when the caller's default is the code
    // page.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += LinesToText(TextToLines(Text)).toUtf8();
    // A short write raises before commit is reached, and the destructor then discards the
    // temporary file.
    if (f.write(bytes) != bytes.size() || !f.commit()) throw EQuarvoError::CreateResFmt(1709, {FileName});
}

QString LegacyAnsiToWide(const QByteArray& Text, bool Cyrillic)
{
    // The Cyrillic flag fixes code page 1251 whatever the system's own code page is.
    return AnsiCPToWide(Text, Cyrillic ? 1251 : SystemAnsiCodePage());
}
