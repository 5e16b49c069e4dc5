/*
 * Turns a mask text into a list of items, one per position of the shown text, and answers from
 * that list what an empty edit shows, what a typed character becomes and whether a whole text
 * fits. The constructor reads the mask in two passes, first cutting off the options behind the
 * semicolon and then building the items. The other methods read that state and leave it unchanged,
 * so position n of the empty text is item n.
 */
#include "data/tables/editing/Quarvo_EditMask.h"

#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <QStringList>

TQuarvoEditMask::TQuarvoEditMask(const QString& Picture)
{
    // The mask ends at the first ";" that no "\" escapes.
    QString mask;
    int i = 0;
    for (; i < Picture.size(); ++i) {
        const QChar c = Picture.at(i);
        // The backslash stays in the mask with its character because the second pass must still
        // see the escape. In "a\;b;0" the first semicolon is kept as a literal and the second one
        // ends the mask.
        if (c == QLatin1Char('\\') && i + 1 < Picture.size()) {
            mask += c;
            mask += Picture.at(++i);
            continue;
        }
        if (c == QLatin1Char(';')) break;
        mask += c;
    }
    // For "00;0;*" this gives "0" and "*", so literals need not be typed and the blank is "*".
    // Without a semicolon i equals the size, and the test below leaves both defaults alone.
    const QStringList rest = Picture.mid(i + 1).split(QLatin1Char(';'));
    if (i < Picture.size()) {
        if (!rest.isEmpty() && rest.at(0).trimmed() == QLatin1String("0")) FSaveLiterals = false;
        if (rest.size() > 1 && !rest.at(1).isEmpty()) FBlank = rest.at(1).at(0);
    }

    const TQuarvoFormatSettings& settings = QuarvoFormatSettings();
    TCase letterCase = TCase::Keep;
    for (int k = 0; k < mask.size(); ++k) {
        const QChar c = mask.at(k);
        Item item;
        switch (c.unicode()) {
        case '>': letterCase = TCase::Upper; continue;
        case '<':
            // The pair is looked for first, as otherwise "<" would set lower case and the ">"
            // after it upper case.
            if (k + 1 < mask.size() && mask.at(k + 1) == QLatin1Char('>')) {
                ++k;
                letterCase = TCase::Keep;
            } else {
                letterCase = TCase::Lower;
            }
            continue;
        case '!':
            // Blank placement changes how input is shown, not what it may hold.
            continue;
        case '\\':
            if (k + 1 < mask.size()) item.Literal = mask.at(++k);
            break;
        case 'L':
        case 'l':
            item.Kind = TKind::Letter;
            item.Required = c == QLatin1Char('L');
            break;
        case 'A':
        case 'a':
            item.Kind = TKind::AlphaNum;
            item.Required = c == QLatin1Char('A');
            break;
        case 'C':
        case 'c':
            item.Kind = TKind::Any;
            item.Required = c == QLatin1Char('C');
            break;
        case '0':
        case '9':
            item.Kind = TKind::Digit;
            item.Required = c == QLatin1Char('0');
            break;
        case '#': item.Kind = TKind::DigitOrSign; break;
        case ':': item.Literal = settings.TimeSeparator; break;
        case '/': item.Literal = settings.DateSeparator; break;
        case '_': item.Literal = QLatin1Char(' '); break;
        default: item.Literal = c;
        }
        item.Case = letterCase;
        FItems.push_back(item);
    }
}

QString TQuarvoEditMask::EmptyText() const
{
    QString text;
    for (const Item& item : FItems)
        text += item.Kind == TKind::Literal ? item.Literal : FBlank;
    return text;
}

bool TQuarvoEditMask::IsLiteralAt(int Position) const
{
    // A position outside the mask counts as a literal, so TypedAt refuses it before it indexes the
    // items.
    return Position < 0 || Position >= PositionCount() || FItems[size_t(Position)].Kind == TKind::Literal;
}

QChar TQuarvoEditMask::LiteralAt(int Position) const
{
    if (Position < 0 || Position >= PositionCount()) return {};
    return FItems[size_t(Position)].Literal;
}

QChar TQuarvoEditMask::TypedAt(int Position, QChar C) const
{
    if (IsLiteralAt(Position)) return {};
    const Item& item = FItems[size_t(Position)];
    if (!Accepts(item, C)) return {};
    switch (item.Case) {
    case TCase::Upper: return C.toUpper();
    case TCase::Lower: return C.toLower();
    case TCase::Keep: break;
    }
    return C;
}

bool TQuarvoEditMask::Accepts(const Item& Position, QChar C) const
{
    switch (Position.Kind) {
    case TKind::Letter: return C.isLetter();
    case TKind::AlphaNum: return C.isLetterOrNumber();
    case TKind::Any: return true;
    case TKind::Digit: return C.isDigit();
    case TKind::DigitOrSign: return C.isDigit() || C == QLatin1Char('+') || C == QLatin1Char('-');
    case TKind::Literal: break;
    }
    return C == Position.Literal;
}

bool TQuarvoEditMask::MatchItems(const QString& Text, bool WithLiterals) const
{
    int t = 0;
    for (const Item& item : FItems) {
        if (item.Kind == TKind::Literal) {
            if (!WithLiterals) continue;
            if (t >= Text.size() || Text.at(t) != item.Literal) return false;
            ++t;
            continue;
        }
        const QChar c = t < Text.size() ? Text.at(t) : QChar();
        // Blanks are sorted out before Accepts is asked, so a required "C" refuses a space
        // although its kind takes any character. A text that ends early counts as blank for the
        // rest: "5" fits the mask "09", while "567" fails because one character is left over.
        const bool blank = t >= Text.size() || c == FBlank || c == QLatin1Char(' ');
        if (blank) {
            if (item.Required) return false;
        } else if (!Accepts(item, c)) {
            return false;
        }
        if (t < Text.size()) ++t;
    }
    return t == Text.size();
}

bool TQuarvoEditMask::Matches(const QString& Text) const
{
    if (MatchItems(Text, true)) return true;
    return !FSaveLiterals && MatchItems(Text, false);
}
