// Values put into formulas, and formulas parsed once for many values.
//
// Callers that fill a formula with values (field values of a record,
// parameters) have two ways:
// - put a literal of each value into the text (FormulaNumberLiteral,
//   FormulaTextLiteral, FormulaBoolLiteral) and evaluate the text; every such
//   literal evaluates as its value wherever it stands, so a value never
//   changes the formula around it;
// - write FormulaPlaceholderText(i) where value i goes, prepare the formula
//   once (TQuarvo_PreparedFormula) and set the values before each
//   calculation: the text is parsed once, and each calculation only checks
//   the value types (again only when they changed) and calculates the tree.
// Both give the same results.
#pragma once

#include "data/tables/formula/Quarvo_FormulaEngine.h"

#include <QString>
#include <utility>
#include <vector>

// A number as a literal that reads back as exactly that number: the shortest
// point-form digits, a negative number in parentheses ("(-3)", so that
// "$X$^2" squares it). A negative number is a negation in the formula and, as
// every result, keeps 15 significant digits (placeholders keep every digit).
// Empty for the invalid value and infinities, which have no literal (the
// formula then fails to build, as with an empty value).
QString FormulaNumberLiteral(double Value);
// A text as a string literal: in single quotes, each quote inside doubled.
QString FormulaTextLiteral(const QString& Text);
// A logical value as "(1=1)" or "(1=0)".
QString FormulaBoolLiteral(bool Value);
// The placeholder of value Index (0 to FormulaPlaceholderLimit - 1) for the
// text of a prepared formula; inside a string literal it is a plain character.
QString FormulaPlaceholderText(int Index);

class TQuarvo_PreparedFormula {
public:
    // A formula: the whole text.
    void SetFormula(const QString& Formula);
    // A condition: the formula and an optional on-error suffix (see
    // CalculateFormulaCondition). With ExpandCalcMacros its "%CALC" macros
    // are calculated first, as the record conditions do (ReplaceFormulaCalcMacros
    // in the point form, reference value 0): at once when they hold no
    // placeholder, else for every calculation on the text with the values
    // written in.
    void SetCondition(const QString& Condition, bool ExpandCalcMacros = false);
    // The formula proper, as set (without the suffix of a condition); the
    // whole condition while its macros wait for values.
    const QString& Formula() const { return FFormula; }
    // -1 none, 0 false, 1 true (of the last calculation while the macros of
    // a condition wait for values).
    int OnErrorResult() const { return FOnError; }
    // The highest placeholder index used outside string literals plus one.
    int PlaceholderCount() const { return FPlaceholderCount; }

    // The value of placeholder Index for the next calculations. A placeholder
    // without a value is an empty operand (build error 5), as is a number that
    // is the invalid value or infinite.
    void SetNumber(int Index, double Value);
    void SetText(int Index, const QString& Value);
    void SetBool(int Index, bool Value);
    // An empty value standing for a number (NumType) or a text (StringType):
    // a comparison with it is false (see TQuarvoFormulaValue). Written into
    // a text it is "(1=0) and 0" or "(1=0) and '0'", the stored form of an
    // empty field value, which fails any calculation it is part of.
    void SetEmpty(int Index, FormulaType Type);
    // A fragment of formula text put in place of the placeholder as it is
    // written, for values that are formula syntax on purpose. A calculation
    // with such a value parses the whole substituted text again.
    void SetSpliced(int Index, const QString& FormulaText);
    void ClearValues();

    // Calculates with the current values, as SetExpression and Calculate of
    // a formula tree on the text with the values put in would; raises
    // EFormulaMathError.
    void Calculate();
    int BuildError() const { return FBuildError; }
    QString BuildErrorText() const { return FormulaBuildErrorText(FBuildError); }
    FormulaType ExpressionType() const { return FType; }
    int CalcError() const { return FResult.CalcError; }
    QString CalcErrorText() const { return FormulaCalcErrorText(FResult.CalcError); }
    double ResultVal() const { return FResult.ResultVal; }
    const QString& ResultString() const { return FResult.ResultString; }
    bool ResultBool() const { return FResult.ResultBool; }

    // As CalculateFormulaValue, CalculateFormulaValueWithMessage and
    // CalculateFormulaCondition with the current values.
    bool CalculateValue(double& Value);
    bool CalculateValueWithMessage(double& Value, QString& Message);
    bool CalculateCondition();

    // The formula with the current values written in as literals (and the
    // spliced texts as they are).
    QString SubstitutedText() const;

private:
    void Prepare();
    // With OnlyInMacros the values outside the "%CALC" macros stay placeholders.
    QString Substituted(bool OnlyInMacros) const;
    TQuarvoFormulaValue& Slot(int Index);

    QString FFormula;
    int FOnError = -1;
    bool FCalcMacrosPerRow = false;
    std::vector<std::pair<qsizetype, qsizetype>> FCalcMacros;  // of FFormula, while they wait for values
    int FPlaceholderCount = 0;
    TQuarvoFormulaProgram FProgram;
    TQuarvoFormulaProgram FSplicedProgram;
    std::vector<TQuarvoFormulaValue> FValues;
    std::vector<bool> FIsSpliced;
    int FSplicedCount = 0;
    int FBuildError = 0;
    FormulaType FType = FormulaType::NumType;
    TQuarvoFormulaResult FResult;
};
