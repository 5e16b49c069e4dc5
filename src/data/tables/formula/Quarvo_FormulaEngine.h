// The parser and calculator under the formula tree and the prepared formula.
//
// A formula text is split, section by section, at the operator or function that
// binds weakest (lowest parenthesis depth first, then lowest binding level,
// the rightmost on a tie); this gives the formula language its fixed and
// stored meaning, including its oddities (and/or share one level, text in
// front of a function name plays no part). The sections become a small array of
// nodes, which is type-checked and then calculated as often as needed.
//
// Formulas arrive in files that users exchange, so the parser takes time
// linear in the length of the text: the text is scanned once for its
// operator and function names, and each section takes its split from that
// scan (a range-minimum query), scanning again only where its edges make a
// name read differently than in the whole (a sign at its start, a name
// cut at its end). Nesting deeper than FormulaMaxNesting and a text longer
// than FormulaMaxLength are syntax errors (5).
//
// Intermediate results behave as the texts they once were: a number result
// is rounded to 15 significant digits (as its point-form text would be; a
// negation too, while a number literal keeps every digit, also the sign
// written into it after another operator), a string
// keeps its value without quotes, a failed node is the empty text (read as 0).
//
// Values are data, never syntax:
// - a "-" or "+" after another operator is the sign of its operand, and a
//   sign after the "E" of a number is part of its exponent (2 * -3, 5 - -3,
//   1.5E-3);
// - inside a string literal a doubled quote stands for one quote, and
//   parentheses, "|", "[", blanks and keywords there are plain characters;
// - a placeholder (see TQuarvoFormulaValue) is a whole operand whatever its
//   value.
#pragma once

#include "core/EQuarvoError.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <utility>
#include <vector>

enum class FormulaType : quint8 { NumType, StringType, BoolType };

// An arithmetic result that is no number (an overflow, a square root of a
// negative power, an arc sine beyond 1): the platform's floating point errors.
class EFormulaMathError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// A condition that cannot be built or calculated and names no result for
// that case; the message is the error text.
class EFormulaError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// The fixed German texts of the build and calculation error numbers.
QString FormulaBuildErrorText(int Error);
QString FormulaCalcErrorText(int Error);

// One known function: name (matched ignoring ASCII case) and type letters
// ("z" number, "s" string, "b" logical; the result type first).
struct TQuarvoFormulaFunction {
    QString Name;
    QString Types;
};
using TQuarvoFormulaFunctions = std::vector<TQuarvoFormulaFunction>;
// The twenty built-in functions in their fixed order (numbers 1 to 20).
const TQuarvoFormulaFunctions& StandardFormulaFunctions();
// Lines "name types" of a function list.
TQuarvoFormulaFunctions FormulaFunctionsFromList(const QStringList& Lines);
// The fourteen operator names by operator number 1 to 14 (index 0 unused).
using TQuarvoFormulaOpNames = std::array<QString, 15>;
const TQuarvoFormulaOpNames& StandardFormulaOpNames();

// The value of one placeholder, set by the caller before a calculation.
//
// An empty value (EmptyNumberValue, EmptyTextValue: the value of a field
// that has none, in a condition) has the type of a number or a text for the
// type check; a comparison with it is false, and an arithmetic or function
// result with it is empty in turn. It never reaches the and/or level, so
// "$A$ = 1 or $B$ > 5" with B empty is true when A is 1. A formula whose
// result is empty gives the invalid value, the empty text or false.
struct TQuarvoFormulaValue {
    enum Kind : quint8 { NoValue, NumberValue, TextValue, BoolValue, EmptyNumberValue, EmptyTextValue };
    Kind ValueKind = NoValue;
    double Number = 0;
    QString Text;
};

// The bounds of a formula text: sections nested deeper (a chain of one
// operator nests as deep as it is long) and texts longer give build error 5.
inline constexpr int FormulaMaxNesting = 1000;
inline constexpr qsizetype FormulaMaxLength = qsizetype(1) << 20;

// The placeholder character of a prepared formula: one character of the
// private use area per index (0 to FormulaPlaceholderLimit - 1).
inline constexpr int FormulaPlaceholderLimit = 6400;
inline constexpr char16_t FormulaPlaceholderBase = 0xE000;
QChar FormulaPlaceholder(int Index);

// What a calculation gave.
struct TQuarvoFormulaResult {
    int CalcError = 0;
    QString ResultString;
    bool ResultBool = false;
    double ResultVal = 0;
};

class TQuarvoFormulaProgram {
public:
    // The formula text after the removal of blanks that follow "(" or ")"
    // outside string literals.
    static QString RemoveBlanksAfterParentheses(const QString& Text);

    // Parses Expression (already cleaned by RemoveBlanksAfterParentheses).
    // With AllowPlaceholders a leaf that is one placeholder character stands
    // for a value given to Check and Calculate.
    void Build(const QString& Expression, const TQuarvoFormulaOpNames& OpNames,
               const TQuarvoFormulaFunctions& Functions, bool AllowPlaceholders);
    // The type check with the placeholder values; sets BuildError and Type.
    // Cheap to repeat: with the same value kinds as last time it does nothing.
    void Check(const TQuarvoFormulaValue* Values, int ValueCount);
    // Calculates the checked program; nothing when there is a build error or
    // the expression is empty. Raises EFormulaMathError.
    void Calculate(const TQuarvoFormulaValue* Values, int ValueCount, TQuarvoFormulaResult& Result) const;

    bool IsEmpty() const { return FExpression.isEmpty(); }
    const QString& Expression() const { return FExpression; }
    int BuildError() const { return FBuildError; }
    // The syntax error of the last Build (1, 3 or 5), 0 when the text
    // parses: what BuildError holds after a check before the types count.
    int StructureError() const { return FStructureError; }
    FormulaType Type() const { return FType; }
    // The highest placeholder index used plus one.
    int PlaceholderCount() const { return FPlaceholderCount; }

    // The parsed nodes, for the persistent tree that mirrors them: node 0 is
    // the top node; each node's text is its operator or function name, or
    // for a leaf its text without outer parentheses.
    int NodeCount() const { return int(FNodes.size()); }
    QString NodeText(int Node) const;
    const std::vector<int>& NodeChildren(int Node) const { return FNodes[size_t(Node)].Kids; }

private:
    enum NodeKind : quint8 { LeafNode, OperatorNode, FunctionNode };
    enum LeafKind : quint8 { InvalidLeaf, NumberLeaf, StringLeaf, PlaceholderLeaf };
    struct Range {
        qsizetype Start = 0;
        qsizetype End = 0;  // one past the last character
        bool IsEmpty() const { return End <= Start; }
    };
    struct Node {
        NodeKind Kind = LeafNode;
        LeafKind Leaf = InvalidLeaf;
        quint8 Op = 0;     // operator number 1 to 14
        int Function = 0;  // function index, 0-based
        int Placeholder = 0;
        Range Text;
        double Number = 0;
        QString String;
        std::vector<int> Kids;
    };
    struct Split {
        qsizetype Pos = -1;
        qsizetype Length = 0;
        int Op = 0;         // operator number, or 0
        int Function = -1;  // function index, or -1
    };
    struct Value {
        double Num = 0;
        QString Str;
        bool IsString = false;
        bool IsEmpty = false;  // an empty value, or a result calculated from one
    };

    // One accepted operator or function name of a scan: its place, what it
    // is, and the parenthesis depth at which the scan met it.
    struct Candidate {
        qsizetype Start = 0;
        qsizetype Last = 0;  // its last character
        int Op = 0;
        int Function = -1;
        int Depth = 0;
        int Level = 0;
    };
    // The names of one range as its own scan finds them, in the order met
    // (right to left), with a sparse table for the weakest of any run of
    // them. Per position of the range: whether the scan visited it (and
    // inside a string literal or not), and the candidate whose name covers it.
    struct Scan {
        Range R;
        std::vector<Candidate> Cands;
        std::vector<quint8> Visit;  // 0 inside a name, 1 visited, 2 visited inside quotes
        std::vector<int> NameAt;    // candidate index, or -1
        std::vector<std::vector<int>> Weakest;
        int Better(int a, int b) const;
        int WeakestOf(int From, int To) const;  // candidates From to To - 1
    };

    Range Trimmed(Range R) const;
    Range StripOuter(Range R) const;
    // The accepted name ending at Pos of the range R, as the scan of R
    // accepts it (not inside quotes; the caller checks).
    bool NameAt(Range R, qsizetype Pos, Candidate& Found) const;
    int NewScan(Range R);
    // Whether the scan's candidates inside R are those a scan of R finds.
    bool ScanFits(const Scan& S, Range R) const;
    bool SameDecision(const Scan& S, Range R, qsizetype Pos) const;
    Split FindSplit(Range R, int& ScanIndex);
    // The first "|" at depth 0 outside quotes from Start on (Start < End),
    // as a scan from Start finds it; -1 when there is none.
    qsizetype NextBar(qsizetype Start, qsizetype End) const;
    bool NameEndsAt(QStringView Name, Range R, qsizetype End) const;
    bool IsSign(Range R, qsizetype Pos) const;
    void BuildRuns() const;
    void BuildBars() const;
    // The first position from From on that is no digit, "." or ",".
    qsizetype NumberRunEnd(qsizetype From) const;
    int BuildNode(Range R, int Depth, int ScanIndex);
    void SetLeaf(Node& N, Range R);
    FormulaType NodeType(int Node, const TQuarvoFormulaValue* Values, int ValueCount);
    Value Evaluate(int Node, const TQuarvoFormulaValue* Values, int ValueCount, int& CalcError) const;
    Value CallFunction(const Node& N, const Value* Args, int& CalcError) const;
    qsizetype MatchingClose(qsizetype Open, Range R) const;
    bool MayEndName(QChar C) const;
    void NoteEndChar(const QString& Name);

    QString FExpression;
    std::vector<qsizetype> FCloseOf;  // the matching ")" of each "(", else -1
    // Per position: where the run of digits, "." and "," ending there starts
    // (the position after it when it is none), the digits before it, and
    // where the run of blanks ending there starts; they answer IsSign
    // without walking back.
    // Made when first needed (BuildRuns, BuildBars).
    mutable std::vector<int> FNumberRunStart;
    mutable std::vector<int> FNumberRunEnd;  // where the run starting there ends
    mutable std::vector<int> FDigitsBefore;
    mutable std::vector<int> FBlankRunStart;
    mutable bool FRunsBuilt = false;
    // The "|" outside quotes as (depth, position), sorted, and per position
    // the depth and the quote state of a scan from the start.
    mutable std::vector<std::pair<int, int>> FBars;
    mutable std::vector<int> FDepthAt;
    mutable std::vector<bool> FInQuoteAt;
    mutable bool FBarsBuilt = false;
    std::vector<Scan> FScans;
    int FMaxNameLength = 0;
    // The names by their last character (ASCII lower case; non-ASCII ones
    // together): operators as 1 to 14, then functions as -1 - index, in the
    // order they are tried.
    std::array<std::vector<int>, 129> FNamesByEnd;
    TQuarvoFormulaOpNames FOpNames;
    TQuarvoFormulaOpNames FOpLower;
    quint64 FEndChars[2] = {0, 0};  // ASCII characters a name can end with
    bool FNonAsciiEnd = false;
    TQuarvoFormulaFunctions FFunctions;
    std::vector<QString> FFunctionNames;  // lower-cased
    std::vector<Node> FNodes;
    bool FAllowPlaceholders = false;
    int FPlaceholderCount = 0;
    int FStructureError = 0;
    int FBuildError = 0;
    FormulaType FType = FormulaType::NumType;
    bool FChecked = false;
    std::vector<quint8> FCheckedKinds;
};
