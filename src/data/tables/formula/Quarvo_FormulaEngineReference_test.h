// The formula parser and calculator as they were before the parse became
// linear: each section scanned again for its split. The differential test
// compares the parse of both on many texts; nothing else uses it.
#pragma once

#include "core/EQuarvoError.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace FormulaReference {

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

    Range Trimmed(Range R) const;
    Range StripOuter(Range R) const;
    Split FindSplit(Range R) const;
    bool NameEndsAt(QStringView Name, Range R, qsizetype End) const;
    bool IsSign(Range R, qsizetype Pos) const;
    int BuildNode(Range R, int Depth);
    void SetLeaf(Node& N, Range R);
    FormulaType NodeType(int Node, const TQuarvoFormulaValue* Values, int ValueCount);
    Value Evaluate(int Node, const TQuarvoFormulaValue* Values, int ValueCount, int& CalcError) const;
    Value CallFunction(const Node& N, const Value* Args, int& CalcError) const;
    qsizetype MatchingClose(qsizetype Open, Range R) const;
    bool MayEndName(QChar C) const;
    void NoteEndChar(const QString& Name);

    QString FExpression;
    std::vector<qsizetype> FCloseOf;  // the matching ")" of each "(", else -1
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

}  // namespace FormulaReference
