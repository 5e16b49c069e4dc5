#include "data/tables/files/Quarvo_DelimitedText.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QSaveFile>

namespace {

const QChar Quote = QLatin1Char('"');

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The blanks that trimming removes, except the delimiter and line breaks.
bool IsPad(QChar c, QChar Delimiter)
{
    return c.unicode() <= 32 && c != Delimiter && !IsLineBreak(c);
}

// The index of the quote that closes the quoted value opened at Open, or -1
// when no closing quote is followed (after blanks) by the delimiter, a line
// break or the end. The scan stops at the first quote that is not doubled.
qsizetype ClosingQuote(QStringView Text, qsizetype Open, QChar Delimiter)
{
    const qsizetype n = Text.size();
    for (qsizetype k = Open + 1; k < n; ++k) {
        if (Text[k] != Quote) continue;
        if (k + 1 < n && Text[k + 1] == Quote) {
            ++k;
            continue;
        }
        qsizetype m = k + 1;
        while (m < n && IsPad(Text[m], Delimiter))
            ++m;
        return (m == n || Text[m] == Delimiter || IsLineBreak(Text[m])) ? k : -1;
    }
    return -1;
}

qsizetype SkipPads(QStringView Text, qsizetype From, QChar Delimiter)
{
    while (From < Text.size() && IsPad(Text[From], Delimiter))
        ++From;
    return From;
}

// The Part's blank rule, applied outside quoted values.
QString CollapseBlankPairs(QStringView Line)
{
    const QChar blank = QLatin1Char(' ');
    QString out;
    out.reserve(Line.size());
    qsizetype i = 0;
    const qsizetype n = Line.size();
    while (i < n) {
        const bool fieldStart = out.isEmpty() || out.back() == blank;
        if (fieldStart && Line[i] == Quote) {
            const qsizetype close = ClosingQuote(Line, i, blank);
            if (close >= 0) {
                out += Line.sliced(i, close + 1 - i);
                i = close + 1;
                continue;
            }
        }
        if (Line[i] == blank && i + 1 < n && Line[i + 1] == blank) {
            out += blank;
            i += 2;
        } else {
            out += Line[i++];
        }
    }
    return out;
}

QStringList SplitCollapsed(QStringView Line, QChar Delimiter)
{
    QStringList parts;
    const qsizetype n = Line.size();
    qsizetype i = 0;
    while (true) {
        const qsizetype p = SkipPads(Line, i, Delimiter);
        qsizetype end = -1;
        if (p < n && Line[p] == Quote) {
            const qsizetype close = ClosingQuote(Line, p, Delimiter);
            if (close >= 0) {
                QString value = Line.sliced(p + 1, close - p - 1).toString();
                value.replace(QStringLiteral("\"\""), QStringLiteral("\""));
                parts << value;
                end = SkipPads(Line, close + 1, Delimiter);
                if (end < n && Line[end] != Delimiter) {
                    // A line break after the quote: not a value of this line's form.
                    parts.removeLast();
                    end = -1;
                }
            }
        }
        if (end < 0) {
            end = Line.indexOf(Delimiter, i);
            if (end < 0) end = n;
            parts << Trim(Line.sliced(i, end - i));
        }
        if (end >= n) break;
        i = end + 1;
    }
    return parts;
}

}  // namespace

QStringList SplitDelimitedLine(QStringView Line, QChar Delimiter)
{
    if (Delimiter == QLatin1Char(' ')) return SplitCollapsed(CollapseBlankPairs(Line), Delimiter);
    return SplitCollapsed(Line, Delimiter);
}

QStringList SplitDelimitedText(QStringView Text, QChar Delimiter)
{
    QStringList lines;
    const qsizetype n = Text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        bool fieldStart = true;
        while (true) {
            if (fieldStart) {
                fieldStart = false;
                const qsizetype p = SkipPads(Text, i, Delimiter);
                if (p < n && Text[p] == Quote) {
                    const qsizetype close = ClosingQuote(Text, p, Delimiter);
                    if (close >= 0) i = close + 1;
                }
            }
            if (i >= n) {
                lines << Text.sliced(start).toString();
                break;
            }
            const QChar c = Text[i];
            if (IsLineBreak(c)) {
                lines << Text.sliced(start, i - start).toString();
                i += (c == QLatin1Char('\r') && i + 1 < n && Text[i + 1] == QLatin1Char('\n')) ? 2 : 1;
                break;
            }
            if (c == Delimiter) fieldStart = true;
            ++i;
        }
    }
    return lines;
}

QString QuoteDelimitedValue(const QString& Value, QChar Delimiter)
{
    // Mended: the reader trims a value and takes two adjacent blank
    // delimiters as one, so blanks at either end, and an empty value between
    // blank delimiters, read back as written only in quotes.
    bool quote = Value.isEmpty() ? Delimiter == QLatin1Char(' ')
                                 : Value.front().unicode() <= 32 || Value.back().unicode() <= 32;
    for (QChar c : Value) {
        if (quote) break;
        if (c == Delimiter || c == Quote || IsLineBreak(c)) quote = true;
    }
    if (!quote) return Value;
    QString text = Value;
    text.replace(Quote, QStringLiteral("\"\""));
    return Quote + text + Quote;
}

QStringList LoadDelimitedTextFile(const QString& FileName, QChar Delimiter)
{
    // Not through the line-based text loader, which makes every break CR
    // LF: a quoted value keeps its own LF or CR.
    return SplitDelimitedText(LoadTextFileAsIs(FileName, false), Delimiter);
}

void SaveAnsiTextFile(const QString& FileName, const QString& Text)
{
    const QByteArray bytes = EncodeSystemAnsi(Text);
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EQuarvoError::CreateResFmt(1709, {FileName});
}

void SaveAnsiLinesFile(const QString& FileName, const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += line + QStringLiteral("\r\n");
    SaveAnsiTextFile(FileName, text);
}
