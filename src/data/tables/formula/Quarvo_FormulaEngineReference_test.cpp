#include "data/tables/formula/Quarvo_FormulaEngineReference_test.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace FormulaReference {

namespace detail {

// Deeper nesting is a syntax error: the parser, the type check and the
// calculation recurse once per level, and a formula text must not be able to
// exhaust the stack.
constexpr int MaxNesting = 1000;

// Operators of equal level: "and" and "or" share level 0.
constexpr int OpLevel[15] = {0, 3, 3, 4, 4, 2, 2, 2, 2, 2, 2, 0, 0, 1, 5};
// A function call binds tighter than every operator.
constexpr int FunctionLevel = 6;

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

FormulaType LetterType(QChar letter)
{
    switch (letter.unicode()) {
    case 's': return FormulaType::StringType;
    case 'b': return FormulaType::BoolType;
    default: return FormulaType::NumType;
    }
}

[[noreturn]] void RaiseMath(double value, bool divisionLike)
{
    if (std::isnan(value)) throw EFormulaMathError(QStringLiteral("Invalid floating point operation"));
    if (divisionLike) throw EFormulaMathError(QStringLiteral("Floating point division by zero"));
    throw EFormulaMathError(QStringLiteral("Floating point overflow"));
}

// A number result as it travels: written with 15 significant digits in the
// point form and read back.
double Written(double value, bool divisionLike = false)
{
    if (!std::isfinite(value)) RaiseMath(value, divisionLike);
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return value;
    // A value whose shortest exact digits are no more than 15 is written with
    // exactly those digits and reads back as itself.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific);
    int count = 0;
    for (const char* p = digits; p < written.ptr && *p != 'e'; ++p)
        count += *p >= '0' && *p <= '9';
    if (written.ec == std::errc() && count <= 15) return value;
    double back = 0;
    // 15 digits round a value next to the largest double beyond it.
    if (!TryStrToFloatPointOut(FloatToStrPoint(value), back)) RaiseMath(HUGE_VAL, false);
    return back;
}

// Characters in reverse order; a surrogate pair stays one character.
QString Reversed(const QString& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = text.size();
    while (i > 0) {
        if (i >= 2 && text[i - 1].isLowSurrogate() && text[i - 2].isHighSurrogate()) {
            result.append(text[i - 2]);
            result.append(text[i - 1]);
            i -= 2;
        } else {
            result.append(text[--i]);
        }
    }
    return result;
}

}  // namespace detail
using namespace detail;

QString FormulaBuildErrorText(int Error)
{
    switch (Error) {
    case 0: return QStringLiteral("kein Fehler");
    case 1: return QStringLiteral("falsche Argumentzahl bei Operator");
    case 2: return QStringLiteral("falscher Typ bei Operator");
    case 3: return QStringLiteral("falsche Argumentzahl bei Funktion");
    case 4: return QStringLiteral("falscher Typ bei Funktion");
    case 5: return QStringLiteral("Syntax-Fehler");
    default: return QStringLiteral("unbekannter Fehler");
    }
}

QString FormulaCalcErrorText(int Error)
{
    switch (Error) {
    case 0: return QStringLiteral("kein Berechnungsfehler");
    case 1: return QStringLiteral("Division durch Null");
    default: return QStringLiteral("benutzerdefinierter Fehler");
    }
}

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
    const char16_t u = AsciiLower(Name.back().unicode());
    if (u < 128)
        FEndChars[u / 64] |= quint64(1) << (u % 64);
    else
        FNonAsciiEnd = true;
}

bool TQuarvoFormulaProgram::MayEndName(QChar C) const
{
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
    FBuildError = 0;
    FType = FormulaType::NumType;
    FChecked = false;
    FCheckedKinds.clear();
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

TQuarvoFormulaProgram::Split TQuarvoFormulaProgram::FindSplit(Range R) const
{
    const QString& s = FExpression;
    Split best;
    int bestDepth = 0, bestLevel = 0;
    auto consider = [&](qsizetype start, qsizetype length, int op, int function, int depth) {
        const int level = op ? OpLevel[op] : FunctionLevel;
        if (best.Pos < 0 || depth < bestDepth || (depth == bestDepth && level < bestLevel)) {
            best = {start, length, op, function};
            bestDepth = depth;
            bestLevel = level;
        }
    };
    auto letterAround = [&](qsizetype start, qsizetype end) {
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
    if (t.size() >= 2 && t.front() == QLatin1Char('\'') && t.back() == QLatin1Char('\'')) {
        // Inside a literal a quote is written twice.
        const QStringView inner = t.mid(1, t.size() - 2);
        QString value;
        value.reserve(inner.size());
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
    if (FStructureError) return -1;
    if (Depth > MaxNesting) {
        FStructureError = 5;
        return -1;
    }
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
        const int argCount = int(FFunctions[size_t(split.Function)].Types.size()) - 1;
        if (argCount <= 0) return index;
        // Text in front of the function name plays no part.
        Range rest = StripOuter({after, R.End});
        QVarLengthArray<Range, 4> args;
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
    if (split.Op == OpNot && !left.IsEmpty()) {
        FStructureError = 1;
        return index;
    }
    if (!(split.Op == OpNot || (split.Op == OpMinus && left.IsEmpty()))) {
        const int kid = BuildNode(left, Depth + 1);
        if (kid < 0) return index;
        FNodes[size_t(index)].Kids.push_back(kid);
    }
    const int kid = BuildNode(right, Depth + 1);
    if (kid >= 0) FNodes[size_t(index)].Kids.push_back(kid);
    return index;
}

QString TQuarvoFormulaProgram::NodeText(int Node) const
{
    const auto& n = FNodes[size_t(Node)];
    switch (n.Kind) {
    case OperatorNode: return FOpNames[n.Op];
    case FunctionNode: return FFunctions[size_t(n.Function)].Name;
    default: return FExpression.mid(n.Text.Start, n.Text.End - n.Text.Start);
    }
}

// ---- Type check ------------------------------------------------------------------------------------

namespace detail {

// The kind of a placeholder value as the type check sees it.
quint8 CheckKind(const TQuarvoFormulaValue& v)
{
    if (v.ValueKind == TQuarvoFormulaValue::NumberValue && !std::isfinite(v.Number)) return 0xFF;
    return quint8(v.ValueKind);
}

}  // namespace detail

FormulaType TQuarvoFormulaProgram::NodeType(int Index, const TQuarvoFormulaValue* Values, int ValueCount)
{
    if (FBuildError) return FormulaType::NumType;
    const Node& n = FNodes[size_t(Index)];
    const int kids = int(n.Kids.size());
    switch (n.Kind) {
    case LeafNode:
        switch (n.Leaf) {
        case NumberLeaf: return FormulaType::NumType;
        case StringLeaf: return FormulaType::StringType;
        case PlaceholderLeaf:
            switch (n.Placeholder < ValueCount ? CheckKind(Values[n.Placeholder]) : 0) {
            case TQuarvoFormulaValue::NumberValue: return FormulaType::NumType;
            case TQuarvoFormulaValue::TextValue: return FormulaType::StringType;
            case TQuarvoFormulaValue::BoolValue: return FormulaType::BoolType;
            case TQuarvoFormulaValue::EmptyNumberValue: return FormulaType::NumType;
            case TQuarvoFormulaValue::EmptyTextValue: return FormulaType::StringType;
            default: break;
            }
            break;
        default: break;
        }
        FBuildError = 5;
        return FormulaType::NumType;

    case OperatorNode: {
        const int op = n.Op;
        const bool countOk = op == OpNot ? kids == 1 : op == OpMinus ? (kids == 1 || kids == 2) : kids == 2;
        if (!countOk) {
            FBuildError = 1;
            return FormulaType::NumType;
        }
        const FormulaType t1 = NodeType(n.Kids[0], Values, ValueCount);
        const FormulaType t2 = kids > 1 ? NodeType(n.Kids[1], Values, ValueCount) : FormulaType::NumType;
        constexpr FormulaType Num = FormulaType::NumType, Bool = FormulaType::BoolType;
        switch (op) {
        case OpPlus:
        case OpTimes:
        case OpDivide:
        case OpMinus:
            if (t1 != Num || t2 != Num) FBuildError = 2;
            return Num;
        case OpOr:
        case OpAnd:
        case OpNot:
            if (t1 != Bool || (kids > 1 && t2 != Bool)) FBuildError = 2;
            return Bool;
        case OpPower: return Num;
        default:
            if (t1 != t2) FBuildError = 2;
            return Bool;
        }
    }

    case FunctionNode: {
        const QString& types = FFunctions[size_t(n.Function)].Types;
        if (kids != types.size() - 1) {
            FBuildError = 3;
            return FormulaType::NumType;
        }
        for (int k = 0; k < kids; ++k)
            if (NodeType(n.Kids[size_t(k)], Values, ValueCount) != LetterType(types[k + 1])) FBuildError = 4;
        return LetterType(types[0]);
    }
    }
    return FormulaType::NumType;
}

void TQuarvoFormulaProgram::Check(const TQuarvoFormulaValue* Values, int ValueCount)
{
    if (FStructureError) {
        FBuildError = FStructureError;
        FChecked = true;
        return;
    }
    if (FNodes.empty()) {
        FChecked = true;
        return;
    }
    // The structure never depends on the values, only the types do.
    bool same = FChecked && int(FCheckedKinds.size()) == FPlaceholderCount;
    if (FCheckedKinds.size() != size_t(FPlaceholderCount)) FCheckedKinds.assign(size_t(FPlaceholderCount), 0);
    for (int k = 0; k < FPlaceholderCount; ++k) {
        const quint8 kind = k < ValueCount ? CheckKind(Values[k]) : 0;
        if (FCheckedKinds[size_t(k)] != kind) {
            FCheckedKinds[size_t(k)] = kind;
            same = false;
        }
    }
    if (same) return;
    FBuildError = 0;
    FType = FormulaType::NumType;
    const FormulaType t = NodeType(0, Values, ValueCount);
    if (!FBuildError) FType = t;
    FChecked = true;
}

// ---- Calculation -----------------------------------------------------------------------------------

namespace detail {

// A string operand read as a number is no number.
inline double NumberOf(bool isString, double num)
{
    return isString ? InvalidValue : num;
}

}  // namespace detail

TQuarvoFormulaProgram::Value TQuarvoFormulaProgram::Evaluate(int Index, const TQuarvoFormulaValue* Values,
                                                             int ValueCount, int& CalcError) const
{
    const Node& n = FNodes[size_t(Index)];
    switch (n.Kind) {
    case LeafNode:
        switch (n.Leaf) {
        case NumberLeaf: return {n.Number, QString(), false};
        case StringLeaf: return {0, n.String, true};
        case PlaceholderLeaf: {
            if (n.Placeholder >= ValueCount) return {};
            const TQuarvoFormulaValue& v = Values[n.Placeholder];
            if (v.ValueKind == TQuarvoFormulaValue::EmptyNumberValue) return {0, QString(), false, true};
            if (v.ValueKind == TQuarvoFormulaValue::EmptyTextValue) return {0, QString(), true, true};
            if (v.ValueKind == TQuarvoFormulaValue::TextValue) return {0, v.Text, true};
            if (v.ValueKind == TQuarvoFormulaValue::BoolValue)
                return {v.Number != 0 ? 1.0 : 0.0, QString(), false};
            return {v.Number, QString(), false};
        }
        default: return {};
        }

    case OperatorNode: {
        const int kids = int(n.Kids.size());
        const Value a = Evaluate(n.Kids[0], Values, ValueCount, CalcError);
        const Value b = kids > 1 ? Evaluate(n.Kids[1], Values, ValueCount, CalcError) : Value{};
        if (a.IsEmpty || b.IsEmpty) {
            switch (n.Op) {
            case OpPlus:
            case OpMinus:
            case OpTimes:
            case OpDivide:
            case OpPower: return {0, QString(), false, true};
            case OpOr:
            case OpAnd:
            case OpNot: break;
            // A comparison with an empty value is false.
            default: return {0, QString(), false};
            }
        }
        const double x1 = NumberOf(a.IsString, a.Num);
        const double x2 = kids > 1 ? NumberOf(b.IsString, b.Num) : 0.0;
        double r = 0;
        switch (n.Op) {
        case OpPlus: r = x1 + x2; break;
        case OpMinus:
            // Mended: a negation is a result like any other and travels with
            // 15 significant digits (a sign written into a number literal,
            // as in 2 * -3, stays part of that literal).
            r = kids == 1 ? -x1 : x1 - x2;
            break;
        case OpTimes: r = x1 * x2; break;
        case OpDivide:
            if (x2 == 0) {
                CalcError = 1;
                return {};
            }
            r = x1 / x2;
            break;
        case OpOr: r = (x1 == 1 || x2 == 1) ? 1 : 0; break;
        case OpAnd: r = (x1 == 1 && x2 == 1) ? 1 : 0; break;
        case OpNot: r = 1 - x1; break;
        case OpPower: return {Written(std::pow(x1, x2), x1 == 0 && x2 < 0), QString(), false};
        default: {
            bool result = false;
            if (a.IsString) {
                // Strings compare without their quotes, by UTF-16 code unit.
                const int c = QStringView(a.Str).compare(b.Str, Qt::CaseSensitive);
                switch (n.Op) {
                case OpEqual: result = c == 0; break;
                case OpLess: result = c < 0; break;
                case OpGreater: result = c > 0; break;
                case OpNotEqual: result = c != 0; break;
                case OpLessEqual: result = c <= 0; break;
                default: result = c >= 0; break;
                }
            } else if (std::isnan(x1) || std::isnan(x2)) {
                result = n.Op != OpEqual;
            } else {
                switch (n.Op) {
                case OpEqual: result = x1 == x2; break;
                case OpLess: result = x1 < x2; break;
                case OpGreater: result = x1 > x2; break;
                case OpNotEqual: result = x1 != x2; break;
                case OpLessEqual: result = x1 <= x2; break;
                default: result = x1 >= x2; break;
                }
            }
            return {result ? 1.0 : 0.0, QString(), false};
        }
        }
        return {Written(r), QString(), false};
    }

    case FunctionNode: {
        QVarLengthArray<Value, 3> args;
        bool empty = false;
        for (int kid : n.Kids) {
            args.append(Evaluate(kid, Values, ValueCount, CalcError));
            empty = empty || args.back().IsEmpty;
        }
        if (empty) {
            const bool text = FFunctions[size_t(n.Function)].Types.startsWith(QLatin1Char('s'));
            return {0, QString(), text, true};
        }
        return CallFunction(n, args.data(), CalcError);
    }
    }
    return {};
}

TQuarvoFormulaProgram::Value TQuarvoFormulaProgram::CallFunction(const Node& N, const Value* Args,
                                                                 int& CalcError) const
{
    const TQuarvoFormulaFunction& f = FFunctions[size_t(N.Function)];
    const int number = N.Function + 1;
    // Arguments lose their quotes: a string argument read as a number is its text.
    auto num = [&](int k) { return Args[k].IsString ? StrToFloatPoint(Args[k].Str) : Args[k].Num; };
    auto text = [&](int k) { return Args[k].IsString ? Args[k].Str : FloatToStrPoint(Args[k].Num); };
    auto number_ = [](double v, bool divisionLike = false) {
        return Value{Written(v, divisionLike), QString(), false};
    };
    auto failed = [&](int error) {
        CalcError = error;
        return Value{};
    };
    if (number > 20) {
        // Added functions have no calculation: the empty value of their type.
        return f.Types.startsWith(QLatin1Char('s')) ? Value{0, QString(), true} : Value{};
    }
    switch (number) {
    case 1: return num(1) >= num(0) ? Args[1] : Args[0];
    case 2: {
        const double v1 = num(0), v2 = num(1);
        return (v2 > v1 || std::isnan(v1) || std::isnan(v2)) ? Args[0] : Args[1];
    }
    case 3: return number_(std::sin(num(0)));
    case 4: return number_(std::cos(num(0)));
    case 5: return number_(std::tan(num(0)));
    case 6: return number_(std::atan(num(0)));
    case 7: return number_(std::asin(num(0)));
    case 8: return number_(std::acos(num(0)));
    case 9: return number_(1.0 / std::tan(num(0)), true);
    case 10: return number_(1.0 / std::cos(num(0)), true);
    case 11: return number_(1.0 / std::sin(num(0)), true);
    case 12: return number_(std::exp(num(0)));
    case 13: {
        const double x = num(0);
        if (x <= 0) return failed(7);
        return number_(std::log(x));
    }
    case 14: {
        const double x = num(0);
        if (x <= 0) return failed(7);
        return number_(std::log10(x));
    }
    case 15: {
        const double x = num(0);
        return number_(x * x);
    }
    case 16: {
        const double x = num(0);
        if (x < 0) return failed(8);
        return number_(std::sqrt(x));
    }
    case 17: return number_(std::fabs(num(0)));
    case 18: {
        // Halves to even; the result is an integer and written as one.
        const double r = std::nearbyint(num(0));
        if (!(std::fabs(r) < 9.2233720368547758e18)) RaiseMath(InvalidValue, false);
        return {r, QString(), false};
    }
    case 19: return {0, text(0) + text(1), true};
    case 20: return {0, Reversed(text(0)), true};
    }
    return {};
}

void TQuarvoFormulaProgram::Calculate(const TQuarvoFormulaValue* Values, int ValueCount,
                                      TQuarvoFormulaResult& Result) const
{
    Result = TQuarvoFormulaResult();
    if (FBuildError || FNodes.empty()) return;
    int error = 0;
    const Value v = Evaluate(0, Values, ValueCount, error);
    Result.CalcError = error;
    if (v.IsEmpty) {
        Result.ResultVal = InvalidValue;
        return;
    }
    switch (FType) {
    case FormulaType::NumType: Result.ResultVal = NumberOf(v.IsString, v.Num); break;
    case FormulaType::StringType: Result.ResultString = v.Str; break;
    case FormulaType::BoolType: Result.ResultBool = NumberOf(v.IsString, v.Num) != 0; break;
    }
}

}  // namespace FormulaReference
