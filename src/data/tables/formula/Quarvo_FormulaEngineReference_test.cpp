/*
 * Parses a formula text into a flat array of nodes by searching the whole section again at each
 * level, so a long chain of operators costs quadratic time. Build lower-cases the names, pairs the
 * parentheses and hands the full text to BuildNode, which asks FindSplit for the weakest name,
 * cuts the section there and recurses into the parts. A section without a name becomes a leaf
 * through SetLeaf. Sections are index ranges into FExpression, so that text must stay unchanged
 * while the nodes are in use. Callers run RemoveBlanksAfterParentheses before Build, and read
 * StructureError before they trust the nodes.
 */
#include "data/tables/formula/Quarvo_FormulaEngineReference_test.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace FormulaReference {

namespace detail {

// Deeper nesting is a syntax error: the parser recurses once per level, and
// a formula text must not be able to exhaust the stack.
constexpr int MaxNesting = 1000;

// Operators of equal level: "and" and "or" share level 0.
constexpr int OpLevel[15] = {0, 3, 3, 4, 4, 2, 2, 2, 2, 2, 2, 0, 0, 1, 5};
// A function call binds tighter than every operator.
constexpr int FunctionLevel = 6;

// The numbers index both OpLevel and the name tables, so the three must stay in step. FindSplit
// also tries the names in this order, which decides between two operators that were given the same
// name: the lower number wins.
enum OpNumber : int {
    OpPlus = 1,
    OpMinus = 2,
    OpTimes = 3,
    OpDivide = 4,
    OpEqual = 5,
    OpLess = 6,
    OpGreater = 7,
    OpNotEqual = 8,
    OpLessEqual = 9,
    OpGreaterEqual = 10,
    OpOr = 11,
    OpAnd = 12,
    OpNot = 13,
    OpPower = 14,
};

// Tabs, line breaks and other control characters count as blanks here, while
// RemoveBlanksAfterParentheses drops only the space character.
bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool IsDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Folding is limited to A to Z and keeps the length, so an offset in a lower-cased name is also
// the offset in the text. A letter such as "É" matches only itself.
char16_t AsciiLower(char16_t u)
{
    return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
}

QString AsciiLowerText(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = QChar(AsciiLower(c.unicode()));
    return result;
}

}  // namespace detail
using namespace detail;

const TQuarvoFormulaFunctions& StandardFormulaFunctions()
{
    static const TQuarvoFormulaFunctions functions = {
        {QStringLiteral("max"), QStringLiteral("zzz")},     {QStringLiteral("min"), QStringLiteral("zzz")},
        {QStringLiteral("sin"), QStringLiteral("zz")},      {QStringLiteral("cos"), QStringLiteral("zz")},
        {QStringLiteral("tan"), QStringLiteral("zz")},      {QStringLiteral("arctan"), QStringLiteral("zz")},
        {QStringLiteral("arcsin"), QStringLiteral("zz")},   {QStringLiteral("arccos"), QStringLiteral("zz")},
        {QStringLiteral("cotan"), QStringLiteral("zz")},    {QStringLiteral("secant"), QStringLiteral("zz")},
        {QStringLiteral("cosecant"), QStringLiteral("zz")}, {QStringLiteral("exp"), QStringLiteral("zz")},
        {QStringLiteral("ln"), QStringLiteral("zz")},       {QStringLiteral("log"), QStringLiteral("zz")},
        {QStringLiteral("sqr"), QStringLiteral("zz")},      {QStringLiteral("sqrt"), QStringLiteral("zz")},
        {QStringLiteral("abs"), QStringLiteral("zz")},      {QStringLiteral("round"), QStringLiteral("zz")},
        {QStringLiteral("concat"), QStringLiteral("sss")},  {QStringLiteral("reverse"), QStringLiteral("ss")},
    };
    return functions;
}

TQuarvoFormulaFunctions FormulaFunctionsFromList(const QStringList& Lines)
{
    // A line without a space, or one that starts with it, is skipped without an error. The rest of
    // the line after the first space is taken as the type letters: "max zzz" has its blank at 3
    // and gives "max" with "zzz", that is two arguments.
    TQuarvoFormulaFunctions result;
    result.reserve(size_t(Lines.size()));
    for (const QString& line : Lines) {
        const qsizetype blank = line.indexOf(QLatin1Char(' '));
        if (blank <= 0) continue;
        result.push_back({line.left(blank), line.mid(blank + 1)});
    }
    return result;
}

const TQuarvoFormulaOpNames& StandardFormulaOpNames()
{
    // The position in this list is the operator number, so index 0 holds an empty name that the
    // loops from 1 to 14 pass over.
    static const TQuarvoFormulaOpNames names = {
        QString(),
        QStringLiteral("+"),
        QStringLiteral("-"),
        QStringLiteral("*"),
        QStringLiteral("/"),
        QStringLiteral("="),
        QStringLiteral("<"),
        QStringLiteral(">"),
        QStringLiteral("<>"),
        QStringLiteral("<="),
        QStringLiteral(">="),
        QStringLiteral("or"),
        QStringLiteral("and"),
        QStringLiteral("not"),
        QStringLiteral("^"),
    };
    return names;
}

QChar FormulaPlaceholder(int Index)
{
    Q_ASSERT(Index >= 0 && Index < FormulaPlaceholderLimit);
    return QChar(char16_t(FormulaPlaceholderBase + Index));
}

// ---- Parsing ---------------------------------------------------------------------------------------

QString TQuarvoFormulaProgram::RemoveBlanksAfterParentheses(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    bool inQuote = false;
    bool afterParenthesis = false;
    for (QChar c : Text) {
        // The flag stays set while blanks are dropped, so a whole run goes: "max(  1) + 2" becomes
        // "max(1)+ 2". A quote clears the flag, which keeps the blanks at the start of a literal
        // that follows a parenthesis.
        if (afterParenthesis && c == QLatin1Char(' ')) continue;
        afterParenthesis = false;
        result.append(c);
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        else if (!inQuote && (c == QLatin1Char('(') || c == QLatin1Char(')')))
            afterParenthesis = true;
    }
    return result;
}

void TQuarvoFormulaProgram::NoteEndChar(const QString& Name)
{
    if (Name.isEmpty()) return;
    // ASCII end characters are kept as a set of 128 bits in two words: "x" is 120, so it sets bit
    // 56 of the second word. Non-ASCII ones share one flag, which lets more characters through but
    // loses no name.
    const char16_t u = AsciiLower(Name.back().unicode());
    if (u < 128)
        FEndChars[u / 64] |= quint64(1) << (u % 64);
    else
        FNonAsciiEnd = true;
}

bool TQuarvoFormulaProgram::MayEndName(QChar C) const
{
    // A cheap test made before the names are compared one by one. A true answer means only that
    // some name may end here; NameEndsAt decides.
    const char16_t u = AsciiLower(C.unicode());
    if (u >= 128) return FNonAsciiEnd;
    return FEndChars[u / 64] & (quint64(1) << (u % 64));
}

void TQuarvoFormulaProgram::Build(const QString& Expression, const TQuarvoFormulaOpNames& OpNames,
                                  const TQuarvoFormulaFunctions& Functions, bool AllowPlaceholders)
{
    FExpression = Expression;
    FOpNames = OpNames;
    FFunctions = Functions;
    FAllowPlaceholders = AllowPlaceholders;
    FNodes.clear();
    FPlaceholderCount = 0;
    FStructureError = 0;
    // The end characters belong to the names of this Build. Bits left from an earlier set of names
    // would make FindSplit try names in vain.
    FEndChars[0] = FEndChars[1] = 0;
    FNonAsciiEnd = false;
    for (int op = 1; op <= 14; ++op) {
        FOpLower[size_t(op)] = AsciiLowerText(FOpNames[size_t(op)]);
        NoteEndChar(FOpLower[size_t(op)]);
    }
    FFunctionNames.clear();
    FFunctionNames.reserve(FFunctions.size());
    for (const TQuarvoFormulaFunction& f : FFunctions) {
        FFunctionNames.push_back(AsciiLowerText(f.Name));
        NoteEndChar(FFunctionNames.back());
    }

    // The closing parenthesis of every "(" outside string literals, found
    // once; a "(" inside a literal (-2) is matched by a scan of its section.
    FCloseOf.assign(size_t(FExpression.size()), -1);
    // A stack of the "(" still open. In "(1+(2))" the ")" at 5 closes the "(" at 3 and the one at
    // 6 closes the "(" at 0. A "(" left on the stack keeps -1, and a surplus ")" is passed over.
    std::vector<qsizetype> open;
    bool inQuote = false;
    for (qsizetype i = 0; i < FExpression.size(); ++i) {
        const QChar c = FExpression[i];
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
        } else if (c == QLatin1Char('(')) {
            if (inQuote)
                FCloseOf[size_t(i)] = -2;
            else
                open.push_back(i);
        } else if (c == QLatin1Char(')') && !inQuote && !open.empty()) {
            FCloseOf[size_t(open.back())] = i;
            open.pop_back();
        }
    }

    // An empty text yields no nodes at all, while a text of blanks yields one invalid leaf.
    if (FExpression.isEmpty()) return;
    BuildNode(StripOuter({0, FExpression.size()}), 0);
}

TQuarvoFormulaProgram::Range TQuarvoFormulaProgram::Trimmed(Range R) const
{
    while (R.Start < R.End && IsBlank(FExpression[R.Start]))
        ++R.Start;
    while (R.End > R.Start && IsBlank(FExpression[R.End - 1]))
        --R.End;
    return R;
}

qsizetype TQuarvoFormulaProgram::MatchingClose(qsizetype Open, Range R) const
{
    const qsizetype known = FCloseOf[size_t(Open)];
    // A partner beyond the end of the section counts as none, because the section was cut between
    // the two.
    if (known != -2) return known >= 0 && known < R.End ? known : -1;
    int depth = 0;
    bool inQuote = false;
    for (qsizetype i = Open; i < R.End; ++i) {
        const QChar c = FExpression[i];
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
        } else if (!inQuote) {
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth == 0)
                return i;
        }
    }
    return -1;
}

TQuarvoFormulaProgram::Range TQuarvoFormulaProgram::StripOuter(Range R) const
{
    // Comparing the partner with the last character keeps "(1)+(2)" whole, since its first "("
    // closes at 2 and not at 6, while "((x))" loses both pairs. Trimming is done once, before the
    // peeling, so a blank inside a removed pair stays in the range. The result can be empty, as
    // for "()", and callers have to expect that.
    R = Trimmed(R);
    while (!R.IsEmpty() && FExpression[R.Start] == QLatin1Char('(') &&
           MatchingClose(R.Start, R) == R.End - 1) {
        ++R.Start;
        --R.End;
    }
    return R;
}

bool TQuarvoFormulaProgram::NameEndsAt(QStringView Name, Range R, qsizetype End) const
{
    // End is the index of the name's last character, not one past it, and Name must already be
    // lower-cased. An empty name is refused, otherwise it would match at every position.
    const qsizetype start = End - Name.size() + 1;
    if (Name.isEmpty() || start < R.Start) return false;
    for (qsizetype k = 0; k < Name.size(); ++k)
        if (AsciiLower(FExpression[start + k].unicode()) != Name[k].unicode()) return false;
    return true;
}

// A "+" or "-" that is the sign of an operand, not an operator: the sign of
// an exponent (1.5E-3), a sign right after another operator (2 * -3), or a
// "+" at the start of an operand.
bool TQuarvoFormulaProgram::IsSign(Range R, qsizetype Pos) const
{
    const QString& s = FExpression;
    // In "1.5E-3" the "-" is at 4, with "E" before it and a digit after it; the walk back over
    // "5", "." and "1" finds a digit and reaches the start, so it is an exponent sign. In "a1E-3"
    // the walk stops at a letter, the text is no number, and the "-" remains an operator.
    if (Pos - 2 >= R.Start && Pos + 1 < R.End &&
        (s[Pos - 1] == QLatin1Char('e') || s[Pos - 1] == QLatin1Char('E')) && IsDigit(s[Pos + 1])) {
        qsizetype j = Pos - 2;
        bool digit = false;
        while (j >= R.Start && (IsDigit(s[j]) || s[j] == QLatin1Char('.') || s[j] == QLatin1Char(','))) {
            digit = digit || IsDigit(s[j]);
            --j;
        }
        if (digit && (j < R.Start || !(IsAsciiLetter(s[j]) || s[j] == QLatin1Char('_')))) return true;
    }
    qsizetype k = Pos - 1;
    while (k >= R.Start && IsBlank(s[k]))
        --k;
    // A "+" in front of an operand that stands after an operator: +3 reads
    // as a number (a "-" there is the negation).
    if (k < R.Start) return s[Pos] == QLatin1Char('+');
    // These are fixed characters, whatever operator names Build was given. A word is not among
    // them: in "1 and -2" the "-" counts as an operator, but "and" binds weaker and splits first,
    // after which the "-" opens its own section as a negation.
    switch (s[k].unicode()) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '=':
    case '<':
    case '>': return true;
    default: return false;
    }
}

// Scans from right to left, so depth rises at ")" and falls at "(". It can go below zero: in
// "1+(2*3" the "*" is met at depth 0 and the "+" at -1, so the "+" wins.
TQuarvoFormulaProgram::Split TQuarvoFormulaProgram::FindSplit(Range R) const
{
    const QString& s = FExpression;
    Split best;
    int bestDepth = 0, bestLevel = 0;
    auto consider = [&](qsizetype start, qsizetype length, int op, int function, int depth) {
        const int level = op ? OpLevel[op] : FunctionLevel;
        // Both comparisons are strict, so the first name met, the rightmost, survives a tie:
        // "7-2-1" splits at the second "-" and gives (7-2)-1. Depth counts before level: in
        // "sqrt(1+2)" the "+" at depth 1 yields to the function at depth 0, although a function
        // has the highest level.
        if (best.Pos < 0 || depth < bestDepth || (depth == bestDepth && level < bestLevel)) {
            best = {start, length, op, function};
            bestDepth = depth;
            bestLevel = level;
        }
    };
    auto letterAround = [&](qsizetype start, qsizetype end) {
        // Digits and "_" are no letters here, so "1and2" still contains the operator. Neighbours
        // outside the section are ignored, which is why a name can read differently in a part than
        // in the whole text.
        return (start - 1 >= R.Start && IsAsciiLetter(s[start - 1])) ||
               (end + 1 < R.End && IsAsciiLetter(s[end + 1]));
    };

    int depth = 0;
    bool inQuote = false;
    for (qsizetype i = R.End - 1; i >= R.Start; --i) {
        const QChar c = s[i];
        if (!inQuote && MayEndName(c)) {
            qsizetype accepted = -1;
            for (int op = 1; op <= 14 && accepted < 0; ++op) {
                const QString& name = FOpLower[size_t(op)];
                if (!NameEndsAt(name, R, i)) continue;
                const qsizetype start = i - name.size() + 1;
                const QChar next = i + 1 < R.End ? s[i + 1] : QChar();
                const QChar prev = start - 1 >= R.Start ? s[start - 1] : QChar();
                // A "continue" in this switch goes on to the next operator at the same position,
                // not to the next character. For "<=" the "=" is refused because of the "<" before
                // it, and number 9 then matches both characters.
                switch (op) {
                case OpLess:
                    if (next == QLatin1Char('=') || next == QLatin1Char('>')) continue;
                    break;
                case OpGreater:
                    if (next == QLatin1Char('=') || prev == QLatin1Char('<')) continue;
                    break;
                case OpEqual:
                    if (prev == QLatin1Char('<') || prev == QLatin1Char('>')) continue;
                    break;
                case OpOr:
                case OpAnd:
                case OpNot:
                    if (letterAround(start, i)) continue;
                    break;
                case OpPlus:
                case OpMinus:
                    if (IsSign(R, i)) continue;
                    break;
                default: break;
                }
                consider(start, name.size(), op, -1, depth);
                accepted = start;
            }
            // The first name that passes wins, not the longest, so the letter test does the
            // sorting out: at the end of "cosecant" the name "secant" is tried first, refused
            // because of the "o" before it, and "cosecant" follows.
            for (size_t f = 0; f < FFunctionNames.size() && accepted < 0; ++f) {
                const QString& name = FFunctionNames[f];
                if (!NameEndsAt(name, R, i)) continue;
                const qsizetype start = i - name.size() + 1;
                if (letterAround(start, i)) continue;
                consider(start, name.size(), 0, int(f), depth);
                accepted = start;
            }
            if (accepted >= 0) {
                // The scan goes on before the name.
                i = accepted;
                continue;
            }
        }
        // Toggling works backwards too, and a doubled quote toggles twice with nothing in between,
        // so the scan stays inside the literal.
        if (c == QLatin1Char('\'')) {
            inQuote = !inQuote;
        } else if (!inQuote) {
            // Parentheses inside string literals are characters of the text.
            if (c == QLatin1Char(')'))
                ++depth;
            else if (c == QLatin1Char('('))
                --depth;
        }
    }
    return best;
}

void TQuarvoFormulaProgram::SetLeaf(Node& N, Range R)
{
    // An unreadable leaf is marked invalid but sets no syntax error, and its text is stored first
    // so that NodeText can still show it.
    N.Kind = LeafNode;
    N.Text = R;
    const QStringView t = QStringView(FExpression).mid(R.Start, R.End - R.Start);
    if (FAllowPlaceholders && t.size() == 1 && t[0].unicode() >= FormulaPlaceholderBase &&
        t[0].unicode() < FormulaPlaceholderBase + FormulaPlaceholderLimit) {
        N.Leaf = PlaceholderLeaf;
        N.Placeholder = t[0].unicode() - FormulaPlaceholderBase;
        FPlaceholderCount = std::max(FPlaceholderCount, N.Placeholder + 1);
        return;
    }
    // The length test keeps a single quote from serving as both the opening and the closing one.
    if (t.size() >= 2 && t.front() == QLatin1Char('\'') && t.back() == QLatin1Char('\'')) {
        // Inside a literal a quote is written twice.
        const QStringView inner = t.mid(1, t.size() - 2);
        QString value;
        value.reserve(inner.size());
        // The inner text it''s gives it's, as the first quote of the pair is skipped and the
        // second appended. A lone quote, as in 'a'b', makes the leaf invalid, and '' gives a valid
        // empty string.
        for (qsizetype k = 0; k < inner.size(); ++k) {
            if (inner[k] == QLatin1Char('\'')) {
                if (k + 1 >= inner.size() || inner[k + 1] != QLatin1Char('\'')) {
                    N.Leaf = InvalidLeaf;
                    return;
                }
                ++k;
            }
            value.append(inner[k]);
        }
        N.Leaf = StringLeaf;
        N.String = value;
        return;
    }
    double v = 0;
    if (TryStrToFloatPointOut(t, v)) {
        N.Leaf = NumberLeaf;
        N.Number = v;
        return;
    }
    N.Leaf = InvalidLeaf;
}

int TQuarvoFormulaProgram::BuildNode(Range R, int Depth)
{
    // The first syntax error ends the parse: later calls add no nodes, and those already made stay
    // in the array.
    if (FStructureError) return -1;
    if (Depth > MaxNesting) {
        FStructureError = 5;
        return -1;
    }
    // The node takes its place before its children, which puts the top node at 0 and parents ahead
    // of their children. The recursion can move the array, so nodes are reached by index again
    // after each call; a reference held across BuildNode would dangle.
    const int index = int(FNodes.size());
    FNodes.emplace_back();
    FNodes[size_t(index)].Text = R;
    const Split split = FindSplit(R);
    if (split.Pos < 0) {
        SetLeaf(FNodes[size_t(index)], StripOuter(R));
        return index;
    }
    const qsizetype after = split.Pos + split.Length;

    if (split.Op == 0) {
        FNodes[size_t(index)].Kind = FunctionNode;
        FNodes[size_t(index)].Function = split.Function;
        // The first type letter is the result, so "zzz" means two arguments. A function without
        // arguments ends here, and the text after its name is not looked at.
        const int argCount = int(FFunctions[size_t(split.Function)].Types.size()) - 1;
        if (argCount <= 0) return index;
        // Text in front of the function name plays no part.
        Range rest = StripOuter({after, R.End});
        QVarLengthArray<Range, 4> args;
        // In "max(1|2)" the first round cuts "1" at the bar and leaves "2", which the second round
        // takes whole. With "max(1)" the second argument is empty, and with "sqrt(1|2)" a "2" is
        // left over; both give error 3. The arguments are gathered before a child is built, so a
        // wrong count leaves the node without children.
        for (int k = 0; k < argCount; ++k) {
            qsizetype bar = -1;
            int depth = 0;
            bool inQuote = false;
            for (qsizetype i = rest.Start; i < rest.End && bar < 0; ++i) {
                const QChar c = FExpression[i];
                if (c == QLatin1Char('\''))
                    inQuote = !inQuote;
                else if (!inQuote && c == QLatin1Char('('))
                    ++depth;
                else if (!inQuote && c == QLatin1Char(')'))
                    --depth;
                else if (!inQuote && depth == 0 && c == QLatin1Char('|'))
                    bar = i;
            }
            Range arg = bar < 0 ? rest : Range{rest.Start, bar};
            rest = bar < 0 ? Range{rest.End, rest.End} : Range{bar + 1, rest.End};
            arg = StripOuter(arg);
            rest = StripOuter(rest);
            if (arg.IsEmpty()) {
                FStructureError = 3;
                return index;
            }
            args.append(arg);
        }
        if (!rest.IsEmpty()) {
            FStructureError = 3;
            return index;
        }
        for (const Range& arg : args) {
            const int kid = BuildNode(arg, Depth + 1);
            if (kid < 0) return index;
            FNodes[size_t(index)].Kids.push_back(kid);
        }
        return index;
    }

    FNodes[size_t(index)].Kind = OperatorNode;
    FNodes[size_t(index)].Op = quint8(split.Op);
    const Range left = StripOuter({R.Start, split.Pos});
    const Range right = StripOuter({after, R.End});
    // "not" takes one operand on its right, so "1 not 2" is error 1.
    if (split.Op == OpNot && !left.IsEmpty()) {
        FStructureError = 1;
        return index;
    }
    // A "-" with nothing on its left is the negation and gets one child. For other operators an
    // empty side still becomes a child, an invalid leaf: "*3" parses with two children and no
    // syntax error.
    if (!(split.Op == OpNot || (split.Op == OpMinus && left.IsEmpty()))) {
        const int kid = BuildNode(left, Depth + 1);
        if (kid < 0) return index;
        FNodes[size_t(index)].Kids.push_back(kid);
    }
    // The index comes back even when the right side failed, so a caller learns of the error from
    // FStructureError and not from the return value.
    const int kid = BuildNode(right, Depth + 1);
    if (kid >= 0) FNodes[size_t(index)].Kids.push_back(kid);
    return index;
}

QString TQuarvoFormulaProgram::NodeText(int Node) const
{
    // Names come back in the spelling given to Build, not lower-cased and not as typed in the
    // formula: "MAX(1|2)" reports "max" with the standard functions.
    const auto& n = FNodes[size_t(Node)];
    switch (n.Kind) {
    case OperatorNode: return FOpNames[n.Op];
    case FunctionNode: return FFunctions[size_t(n.Function)].Name;
    default: return FExpression.mid(n.Text.Start, n.Text.End - n.Text.Start);
    }
}

}  // namespace FormulaReference
