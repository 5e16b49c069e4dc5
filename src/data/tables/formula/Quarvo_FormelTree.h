// The formula evaluator: one formula text (numbers, strings, operators and a
// fixed set of functions; no variables, callers put in their values first)
// parsed into a tree and calculated. Users store formulas and conditions in
// this language, so its syntax and its error numbers and texts are fixed:
//
//   operators by binding level, weakest first:
//     0  "and" "or" (one level, left to right)   1  "not"
//     2  "=" "<" ">" "<>" "<=" ">="              3  "+" "-"
//     4  "*" "/"                                 5  "^" (left to right: 2^3^2 = 64)
//     function calls bind tighter: name(a|b), arguments separated by "|"
//   numbers: 12, 1.5, 1,5, 1.5E-3; a "-" or "+" after an operator is a sign
//   strings: 'text', a quote inside written twice ('it''s')
//
// Build errors: 1 "falsche Argumentzahl bei Operator", 2 "falscher Typ bei
// Operator", 3 "falsche Argumentzahl bei Funktion", 4 "falscher Typ bei
// Funktion", 5 "Syntax-Fehler". Calculation errors: 1 "Division durch Null",
// 7 (ln, log) and 8 (sqrt) "benutzerdefinierter Fehler". An arithmetic result
// that is no number raises EFormulaMathError.
//
// For one formula evaluated with changing values, see Quarvo_PreparedFormula.h.
#pragma once

#include "data/tables/formula/Quarvo_FormulaEngine.h"

#include "core/TY_QuarvoTree.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// Created as a root object, never stored. SetExpression parses the text into
// the tree's nodes (an operator or function node carries its name, a leaf its
// text) and Calculate calculates them; both can be repeated on one tree.
class TQuarvo_FormelTree : public TYClass_QuarvoTree {
    QUARVO_CLASS(TQuarvo_FormelTree, TYClass_QuarvoTree)
    void InitRuntime() override;
    void DoneRuntime() override;
    // Fills the operator names (numbers 1 to 14).
    virtual void SetOpNames();

    // The formula as set, after the blanks that follow "(" or ")" outside
    // string literals were removed.
    const QString& Expression() const { return FExpression; }
    // Frees the nodes, resets all results and errors, then parses Value.
    void SetExpression(const QString& Value);
    // Calculates the parsed formula; nothing on a build error or an empty
    // formula. Raises EFormulaMathError.
    void Calculate();

    int BuildError() const { return FBuildError; }
    const QString& BuildErrorText() const { return FBuildErrorText; }
    FormulaType ExpressionType() const { return FExpressionType; }
    int CalcError() const { return FCalcError; }
    const QString& CalcErrorText() const { return FCalcErrorText; }
    const QString& ResultString() const { return FResultString; }
    bool ResultBool() const { return FResultBool; }
    double ResultVal() const { return FResultVal; }

    // Appends "Name Types" when Name is A-Z and a-z only and Types "z", "s"
    // and "b" only (both not empty). Such a function is parsed and checked
    // but calculates to the empty value of its result type.
    bool AddFunction(const QString& Name, const QString& Types);
    // The twenty built-in functions, in their fixed order.
    void InitSpezFunctions();
    // One line per function: name, a blank, the type letters.
    const QStringList& FunctionList() const { return *FFunctionList; }
    // The name of operator 1 to 14.
    QString OpName(int Number) const;

protected:
    TQuarvoFormulaOpNames FOpName;

private:
    void UpdateFunctions();
    void MirrorNode(TYClass_QuarvoTreeNodes* Parent, int Node);

    QString FExpression;
    FormulaType FExpressionType = FormulaType::NumType;
    int FBuildError = 0;
    QString FBuildErrorText;
    int FCalcError = 0;
    QString FCalcErrorText;
    QString FResultString;
    bool FResultBool = false;
    double FResultVal = 0;
    std::unique_ptr<QStringList> FFunctionList;
    TQuarvoFormulaFunctions FFunctions;
    TQuarvoFormulaProgram FProgram;
};

// A number from a formula: false on a build or calculation error and on any
// exception, else Value is ResultVal. An empty formula gives true and 0.
bool CalculateFormulaValue(const QString& Formula, double& Value);
// The same; Message is empty on success, else the build error text, the
// string resource 7525 (calculation error 7) or 7526 (8), the calculation
// error text or the exception's message.
bool CalculateFormulaValueWithMessage(const QString& Formula, double& Value, QString& Message);

// A condition: the formula, optionally followed by "[OnError:Result=false]"
// or "[OnError:Result=true]" (the first "[" outside string literals). A build
// or calculation error gives that result, or raises EFormulaError with the
// error text when none is written; otherwise ResultBool.
bool CalculateFormulaCondition(const QString& Formula);
// The parts of a condition: the trimmed formula before the first "[" outside
// string literals, and the on-error result: -1 none, 0 false, 1 true.
void SplitFormulaCondition(const QString& Condition, QString& Formula, int& OnErrorResult);

// "%CALC[formula]" macros in texts that callers filled with values. The
// formula may carry a number format after "@", inside "<#...>" or after "~";
// "," becomes "." and "<" a blank outside string literals (detection-limit
// marks of inserted values). Result is the value (in the user's form with
// LocalFormat, else the point form), formatted by the number format with
// Reference as its reference value; empty when the formula fails.
void EvaluateCalcMacro(const QString& Macro, bool LocalFormat, QString& Result, double Reference);
// Every "%CALC" (any case) up to the next "]" replaced by EvaluateCalcMacro;
// a "%CALC" without "]" and the rest of the text stay as they are.
void ReplaceCalcMacros(const QString& Text, bool LocalFormat, QString& Result, double Reference);
// The same over a formula or condition text: a "%CALC" or "]" inside one of
// its string literals is text, not a macro.
void ReplaceFormulaCalcMacros(const QString& Formula, bool LocalFormat, QString& Result, double Reference);
// The macros ReplaceFormulaCalcMacros replaces: the positions of each "%CALC"
// and of its "]".
void FindFormulaCalcMacros(const QString& Formula, std::vector<std::pair<qsizetype, qsizetype>>& Macros);
