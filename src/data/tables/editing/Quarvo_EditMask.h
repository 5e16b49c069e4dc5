// The input masks of stored field definitions (validation type VPxPV). They
// are written in the older record grid's edit-mask syntax, which stored
// definitions keep, so it is read here by its own rules:
//
//   mask[;save-literals[;blank]]
//
// Mask characters: "L" a letter and "l" an optional letter; "A" a letter or
// digit and "a" an optional one; "C" any character and "c" an optional one;
// "0" a digit and "9" an optional digit; "#" an optional digit or sign;
// ":" and "/" the time and date separators; "_" a blank; ">" upper case and
// "<" lower case for what follows, "<>" neither; "!" blanks stand at the
// start of optional parts; "\" makes the next character a literal; any
// other character is a literal. The blank character (default "_") stands
// for a position not filled in.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

class TQuarvoEditMask {
public:
    explicit TQuarvoEditMask(const QString& Picture);

    // The text as an empty edit shows it: literals, and the blank character
    // at every input position.
    QString EmptyText() const;
    // The form shown in messages: the empty text.
    QString DisplayText() const { return EmptyText(); }
    // Whether the text fills the mask: every literal in place (or, when the
    // mask does not save literals, every literal left out), every required
    // position filled with a character of its kind, an optional position
    // filled or blank; nothing beyond the mask.
    bool Matches(const QString& Text) const;
    bool SaveLiterals() const { return FSaveLiterals; }
    QChar BlankChar() const { return FBlank; }

    // The positions of the shown text, for an edit that types into it: a
    // literal stands fixed, an input position takes a character of its kind.
    int PositionCount() const { return int(FItems.size()); }
    bool IsLiteralAt(int Position) const;
    QChar LiteralAt(int Position) const;
    // The character as it lands on the input position, in the case the mask
    // asks for there; a null character when the position refuses it.
    QChar TypedAt(int Position, QChar C) const;

private:
    enum class TKind : quint8 { Literal, Letter, AlphaNum, Any, Digit, DigitOrSign };
    enum class TCase : quint8 { Keep, Upper, Lower };
    struct Item {
        TKind Kind = TKind::Literal;
        bool Required = false;
        TCase Case = TCase::Keep;
        QChar Literal;
    };
    bool MatchItems(const QString& Text, bool WithLiterals) const;
    bool Accepts(const Item& Position, QChar C) const;

    std::vector<Item> FItems;
    bool FSaveLiterals = true;
    QChar FBlank = QLatin1Char('_');
};
