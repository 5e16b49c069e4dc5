// The code conditions of layer queries: a comma-separated list of code
// patterns ("%" any run of characters, "_" one character, the rest compared
// with exact case) and of tree clauses "INTREE(code, ...)" that stand for
// every code below a node of the dictionary's code tree.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Whether the whole code matches the pattern, character by character.
bool matchCodePattern(QStringView Code, QStringView Pattern);

struct TCodeCondition {
    QStringList Patterns;   // trimmed, none empty, in text order
    QStringList TreeCodes;  // the values of the tree clauses, trimmed
};
// The keyword is found without regard to case; its values are the text
// between the next "(" and the following ")" (to the end without one).
TCodeCondition splitCodeCondition(const QString& Condition);

// The codes a condition finds: for every code in the given order and every
// pattern in order, the code once per pattern it matches; then, when the
// dictionary has a tree, the codes below each tree value's node (TreeCodes
// appends them and answers false for a value without a node).
QStringList findConditionCodes(const QStringList& Codes, const TCodeCondition& Condition, bool HasTree,
                               const std::function<bool(const QString&, QStringList&)>& TreeCodes);
