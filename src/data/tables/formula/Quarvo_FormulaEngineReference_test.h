// The formula parser as it was before the parse became linear: each section
// scanned again for its split. The differential test compares the parse of
// both on many texts; nothing else uses it. It has no type check and no
// calculation: the engine's own (the same nodes give the same types and
// values), and the differential test checks the calculation against values
// worked out by hand.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace FormulaReference {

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

// The placeholder character of a prepared formula: one character of the
// private use area per index (0 to FormulaPlaceholderLimit - 1).
inline constexpr int FormulaPlaceholderLimit = 6400;
inline constexpr char16_t FormulaPlaceholderBase = 0xE000;
QChar FormulaPlaceholder(int Index);

class TQuarvoFormulaProgram {
public:
    // The formula text after the removal of blanks that follow "(" or ")"
    // outside string literals.
    static QString RemoveBlanksAfterParentheses(const QString& Text);

    // Parses Expression (already cleaned by RemoveBlanksAfterParentheses).
    // With AllowPlaceholders a leaf that is one placeholder character stands
    // for a value.
    void Build(const QString& Expression, const TQuarvoFormulaOpNames& OpNames,
               const TQuarvoFormulaFunctions& Functions, bool AllowPlaceholders);

    bool IsEmpty() const { return FExpression.isEmpty(); }
    const QString& Expression() const { return FExpression; }
    // The syntax error of the text (build errors 1, 3 and 5), 0 when it parses.
    int StructureError() const { return FStructureError; }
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

    Range Trimmed(Range R) const;
    Range StripOuter(Range R) const;
    Split FindSplit(Range R) const;
    bool NameEndsAt(QStringView Name, Range R, qsizetype End) const;
    bool IsSign(Range R, qsizetype Pos) const;
    int BuildNode(Range R, int Depth);
    void SetLeaf(Node& N, Range R);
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
};

}  // namespace FormulaReference
