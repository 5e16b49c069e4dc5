/*
 * Splits texts into lists, joins them again and searches them, also where the lines have the form
 * name=value. Splitting at separators runs through SplitTextByChars, and looking up names runs
 * through IndexOfListName, so their callers share the same rules for trimming, case and first
 * match. The functions for delimited values split a text into a temporary list, use the name=value
 * functions on it and join it if it changed. Only the sorted list keeps state, and it stays in
 * order because Add inserts at the place Find returns.
 */
#include "foundation/helpers/Quarvo_Lists.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <algorithm>

// ---- Line lists as one text ----------------------------------------------------

QStringList TextToLines(const QString& Text)
{
    // CR, LF and CR LF each end one line, so "a\r\n\nb" gives "a", an empty line and "b".
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.append(Text.mid(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && Text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    // Only text after the last break forms a further line, so "a\n" is one line and not two.
    if (start < n) lines.append(Text.mid(start));
    return lines;
}

// The last line gets its break too, so TextToLines returns the same list, including empty lines at
// the end, provided no line contains a break itself.
QString LinesToText(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

// ---- Splitting and joining -----------------------------------------------------

int SplitTextByChars(const QString& Text, QStringView Separators, bool Trim, bool SkipEmpty,
                     QStringList& List)
{
    List.clear();
    // Empty text gives no piece at all, even when empty pieces are to be kept.
    if (Text.isEmpty()) return 0;
    qsizetype start = 0;
    auto add = [&](qsizetype end) {
        QString piece = Text.mid(start, end - start);
        // Trimming comes before the test for empty, so "a; ;b" with both flags gives two pieces.
        // The parameter Trim hides the function of that name, hence the "::".
        if (Trim) piece = ::Trim(piece);
        if (!(SkipEmpty && piece.isEmpty())) List.append(piece);
    };
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (!Separators.contains(Text[i])) continue;
        add(i);
        start = i + 1;
    }
    // No separator follows the last piece. With empty pieces kept, "a;" therefore gives "a" and an
    // empty piece.
    add(Text.size());
    return int(List.size());
}

int SplitText(const QString& Text, QChar Separator, QStringList& List, bool Trim, bool SkipEmpty)
{
    return SplitTextByChars(Text, QStringView(&Separator, 1), Trim, SkipEmpty, List);
}

void AddSplitText(QStringList& List, const QString& Text, QChar Separator, bool Trim, bool SkipEmpty)
{
    if (Text.isEmpty()) return;
    // SplitText clears the list it fills, so the pieces go through a list of their own to preserve
    // what List already holds.
    QStringList parts;
    SplitText(Text, Separator, parts, Trim, SkipEmpty);
    List.append(parts);
}

void SplitTextCumulative(const QString& Text, QChar Separator, QStringList& List)
{
    SplitText(Text, Separator, List, false, false);
    // Runs from front to back because each entry builds on the finished one before it: "a/b/c"
    // becomes "a", "a/b" and "a/b/c".
    for (qsizetype i = 1; i < List.size(); ++i)
        List[i] = List[i - 1] + Separator + List[i];
}

QString JoinNonEmptyLines(const QStringList& List, const QString& Separator)
{
    QString text;
    bool first = true;
    for (const QString& line : List) {
        // A skipped line brings no separator either, so "a", "" and "b" joined with ";" give
        // "a;b".
        if (line.isEmpty()) continue;
        if (!first) text += Separator;
        text += line;
        first = false;
    }
    return text;
}

bool HasTextLines(const QString& Text, QStringList* List)
{
    // Callers who only want the answer pass null. Otherwise their list is replaced by the trimmed
    // lines that aren't empty, which also drops the empty piece between CR and LF.
    QStringList temporary;
    QStringList& target = List ? *List : temporary;
    return SplitTextByChars(Text, u"\r\n", true, true, target) > 0;
}

void TrimTrailingEmptyLines(QStringList& List)
{
    while (!List.isEmpty() && TrimmedView(List.back()).isEmpty())
        List.removeLast();
}

void ReverseList(QStringList& List)
{
    std::reverse(List.begin(), List.end());
}

namespace {
// Treats a final separator as the end of the last piece and not the start of another: "a;b;" gives
// two pieces where SplitText gives three. Only one is dropped, so "a;;" still gives "a" and an
// empty piece.
QStringList SplitPieces(const QString& Text, QChar Separator)
{
    QStringList pieces;
    if (Text.isEmpty()) return pieces;
    SplitText(Text, Separator, pieces, false, false);
    if (Text.endsWith(Separator)) pieces.removeLast();
    return pieces;
}
}  // namespace

QString GetSplitPart(const QString& Text, QChar Separator, int Index)
{
    const QStringList pieces = SplitPieces(Text, Separator);
    // An index out of range gives an empty string, which the caller can't tell from an empty
    // piece.
    return (Index >= 0 && Index < pieces.size()) ? pieces.at(Index) : QString();
}

QString InsertAtPartIndex(const QString& Text, const QString& Item, QChar Separator, int Index)
{
    const QStringList pieces = SplitPieces(Text, Separator);
    // Item takes the place of the piece at Index, and missing pieces before it are filled with
    // empty ones. "a;b" with "x" at index 3 gives "a;b;;x", and at index 0 it gives "x;b".
    const qsizetype count = std::max<qsizetype>(pieces.size(), qsizetype(Index) + 1);
    QString out;
    for (qsizetype i = 0; i < count; ++i) {
        out += i == Index ? Item : (i < pieces.size() ? pieces.at(i) : QString());
        out += Separator;
    }
    // Removes the separator written after the last piece, so a trailing one in Text isn't kept.
    out.chop(1);
    return out;
}

void SplitFieldsToArray(const QString& Line, QChar DecimalSeparator, TSplitFields& Fields,
                        bool ListSeparatorMode, const TQuarvoFormatSettings& Settings)
{
    // Fields that the line doesn't fill must come back empty, not with values from an earlier
    // line.
    for (QString& f : Fields)
        f.clear();
    if (ListSeparatorMode) {
        QStringList items;
        SplitText(Line, Settings.ListSeparator, items, true, false);
        // Empty items are kept so that later ones stay in their column. Items beyond the size of
        // the array are dropped.
        for (qsizetype i = 0; i < items.size() && i < qsizetype(Fields.size()); ++i)
            Fields[size_t(i)] = items.at(i);
        return;
    }
    if (Line.isEmpty()) return;
    auto isDigit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    const QChar first = Line.front();
    // A line that starts with anything else, such as a heading, gives no fields even if digits
    // follow later.
    if (!(isDigit(first) || first == QLatin1Char('-') || first == QLatin1Char('+') ||
          first == QLatin1Char(';') || first == QLatin1Char(' ') || first == QLatin1Char('\t') ||
          first == DecimalSeparator))
        return;
    // Exponents are written "E" or "D" (Fortran) and in either case.
    auto inNumber = [&](QChar c) {
        return isDigit(c) || c == QLatin1Char('-') || c == QLatin1Char('+') || c == DecimalSeparator ||
               c == QLatin1Char('E') || c == QLatin1Char('e') || c == QLatin1Char('D') ||
               c == QLatin1Char('d');
    };
    size_t count = 0;
    qsizetype i = 0;
    const qsizetype n = Line.size();
    while (i < n) {
        const QChar c = Line[i];
        // A plus sign can't start a field, so "+5" is stored as "5". Once begun, a field runs on
        // over signs and exponent letters, so "1.5E-3 2" gives "1.5E-3" and "2".
        if (isDigit(c) || c == QLatin1Char('-') || c == DecimalSeparator) {
            qsizetype j = i;
            while (j < n && inNumber(Line[j]))
                ++j;
            if (count < Fields.size()) Fields[count++] = Line.mid(i, j - i);
            i = j;
        }
        // After a number this skips the character that ended it. That character can't begin
        // another number, since inNumber accepts every character a number may start with.
        ++i;
    }
}

void SplitTabNumberedText(const QString& Line, qint32& Number, QString& Text)
{
    // Only the first tab separates, so the text may contain more of them. "12\tSand" gives 12 and
    // "Sand"; without a tab, or without a number before it, Number is -1.
    const qsizetype tab = Line.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        Text = Line;
        Number = -1;
        return;
    }
    Text = Line.mid(tab + 1);
    qint32 v = 0;
    Number = TryIntText(QStringView(Line).left(tab), v) ? v : -1;
}

void AddQuotedValues(const QString& Text, QStringList& List)
{
    const QChar quote = QLatin1Char('\'');
    // Exactly two quotes are taken as one value, so a comma between them doesn't split it. Any
    // other count is split at each comma first.
    if (Text.count(quote) == 2) {
        List.append(ExtractEnclosed(Text, quote, quote));
        return;
    }
    QStringList items;
    SplitText(Text, QLatin1Char(','), items, true, true);
    for (const QString& item : items)
        List.append(ExtractEnclosed(item, quote, quote));
}

bool TSortedStringList::Find(const QString& Line, int& Index) const
{
    // The binary search needs FLines in the order of this same case-sensitive comparison. When the
    // line is absent, Index is the place where inserting it keeps that order.
    const auto it = std::lower_bound(FLines.begin(), FLines.end(), Line,
                                     [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    Index = int(it - FLines.begin());
    return it != FLines.end() && *it == Line;
}

int TSortedStringList::Add(const QString& Line)
{
    int index = 0;
    // A line already present isn't inserted again, and its existing index is returned. An
    // insertion moves the indexes of the lines behind it up by one.
    if (!Find(Line, index)) FLines.insert(index, Line);
    return index;
}

int TSortedStringList::IndexOf(const QString& Line) const
{
    int index = 0;
    return Find(Line, index) ? index : -1;
}

std::unique_ptr<TSortedStringList> CreateSortedStringList()
{
    return std::make_unique<TSortedStringList>();
}

// ---- Name=value lists ----------------------------------------------------------

QString ListNameOf(const QString& Line)
{
    // The first "=" ends the name, so a value may contain more of them.
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : Line.left(eq);
}

int IndexOfListName(const QStringList& List, const QString& Name)
{
    const QString upper = LocaleUpperCase(Name);
    for (qsizetype i = 0; i < List.size(); ++i) {
        const qsizetype eq = List.at(i).indexOf(QLatin1Char('='));
        // Case is ignored and the first match wins. Lines without "=" are passed over, and
        // comparing lengths first avoids converting names that can't match.
        if (eq >= 0 && eq == upper.size() && LocaleUpperCase(List.at(i).left(eq)) == upper) return int(i);
    }
    return -1;
}

QString GetListValue(const QStringList& List, const QString& Name)
{
    const int i = IndexOfListName(List, Name);
    // A missing name and a name with an empty value both give an empty string.
    return i < 0 ? QString() : List.at(i).mid(List.at(i).indexOf(QLatin1Char('=')) + 1);
}

void SetListValue(QStringList& List, const QString& Name, const QString& Value)
{
    const int i = IndexOfListName(List, Name);
    if (i < 0)
        List.append(Name + QLatin1Char('=') + Value);
    else if (Value.isEmpty())
        List.removeAt(i);
    else
        List[i] = List.at(i).left(List.at(i).indexOf(QLatin1Char('=')) + 1) + Value;
}

void DeleteListNames(QStringList& List, const QString& Name)
{
    // Searches anew after each removal, because the indexes behind the removed line have shifted.
    for (int i = IndexOfListName(List, Name); i >= 0; i = IndexOfListName(List, Name))
        List.removeAt(i);
}

void ListKeepValuesOnly(QStringList& List)
{
    for (QString& line : List) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without "=" becomes empty and isn't removed, so the positions stay the same.
        line = eq < 0 ? QString() : line.mid(eq + 1);
    }
}

bool GetListBool(const QStringList& List, const QString& Name, bool Default)
{
    const QString v = GetListValue(List, Name);
    // The default covers a missing or empty value only. Any other text than "true" or "1" is
    // false, so "yes" gives false here and true in GetListBoolDefTrue.
    if (v.isEmpty()) return Default;
    return SameTextAscii(v, u"true") || v == QLatin1String("1");
}

bool GetListBoolDefTrue(const QStringList& List, const QString& Name, bool Default)
{
    const QString v = GetListValue(List, Name);
    if (v.isEmpty()) return Default;
    return !(SameTextAscii(v, u"false") || v == QLatin1String("0"));
}

bool IsListValueFalse(const QStringList& List, const QString& Name)
{
    const QString v = GetListValue(List, Name);
    // A missing or empty value is not false, so this returns false for it.
    return SameTextAscii(v, u"false") || v == QLatin1String("0");
}

void AddDistinctColonToPoint(const QStringList& Source, QStringList& Target)
{
    for (const QString& line : Source) {
        const QString converted = ReplaceChar(line, QLatin1Char(':'), QLatin1Char('.'));
        // Compares after the conversion and also against lines added in this run, so "1:50" and
        // "1.50" in Source end up as one entry.
        const bool present = std::any_of(Target.begin(), Target.end(),
                                         [&](const QString& t) { return SameTextIgnoreCase(t, converted); });
        if (!present) Target.append(converted);
    }
}

// ---- Separated name=value texts ------------------------------------------------

QString GetDelimitedValue(const QString& Text, const QString& Name, QChar Separator)
{
    QStringList items;
    // Trims whole items but not around "=", so "A =1" has the name "A " with its blank.
    SplitText(Text, Separator, items, true, true);
    return GetListValue(items, Name);
}

QString GetSeparatedValue(const QString& Text, const QString& Name, QChar Separator)
{
    return Text.isEmpty() ? QString() : GetDelimitedValue(Text, Name, Separator);
}

QString SetDelimitedValue(const QString& Text, const QString& Name, const QString& Value, QChar Separator)
{
    QStringList items;
    SplitText(Text, Separator, items, true, true);
    SetListValue(items, Name, Value);
    // Joining rewrites the whole text: setting b to 3 in "a=1; b=2" gives "a=1;b=3". Value must
    // not contain the separator, or the next read would split it.
    return JoinNonEmptyLines(items, QString(Separator));
}

// ---- Searching lists -----------------------------------------------------------

int IndexOfStrCaseSensitive(const QStringList& List, const QString& Text)
{
    return int(List.indexOf(Text));
}

int IndexOfTextBeforeBracket(const QStringList& List, const QString& Text, bool CaseSensitive)
{
    // An empty search text is never found, not even by a line that begins with a bracket.
    if (List.isEmpty() || Text.isEmpty()) return -1;
    for (qsizetype i = 0; i < List.size(); ++i) {
        const QString before = TextBeforeChar(List.at(i), QLatin1Char('['), false);
        if (CaseSensitive ? before == Text : SameTextAscii(before, Text)) return int(i);
    }
    return -1;
}

int IndexOfBracketedText(const QStringList& List, const QString& Text)
{
    if (Text.isEmpty()) return -1;
    for (qsizetype i = 0; i < List.size(); ++i)
        if (ExtractEnclosed(List.at(i), QLatin1Char('['), QLatin1Char(']')) == Text) return int(i);
    return -1;
}

int IndexOfBracketedInt(const QStringList& List, qint32 Value)
{
    for (qsizetype i = 0; i < List.size(); ++i)
        if (ExtractEnclosedInt(List.at(i), QLatin1Char('['), QLatin1Char(']')) == Value) return int(i);
    return -1;
}

int IndexOfTabNumberedText(const QStringList& List, const QString& Text)
{
    if (Text.isEmpty()) return -1;
    for (qsizetype i = 0; i < List.size(); ++i) {
        qint32 number = 0;
        QString text;
        // The number is split off and ignored, so "Sand" finds "12\tSand". A line without a tab is
        // compared as a whole.
        SplitTabNumberedText(List.at(i), number, text);
        if (text == Text) return int(i);
    }
    return -1;
}
