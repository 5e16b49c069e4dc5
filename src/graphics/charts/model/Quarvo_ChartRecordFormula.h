// How the chart calculations evaluate a formula ("$field$" macros and
// formulas over them) on one record: through the macro parser's record
// formulas by default; the calculations take the evaluator as an argument,
// so that a caller with its own records (the measurement data list) can
// hand its own.
#pragma once

#include <QString>

#include <optional>

class TYClass_FieldDefs;
class TYClass_Record;

class IRecordFormula {
public:
    virtual ~IRecordFormula() = default;
    // The formula's value on the record, or none when it cannot be
    // evaluated (it does not build, a macro has no value, the result is no
    // finite number).
    virtual std::optional<double> Evaluate(const QString& Formula, const TYClass_Record& Record,
                                           const TYClass_FieldDefs* Fields) const = 0;
};

// The macro parser's evaluation (CalculateRecordFormulaValue with no
// options: an empty value makes the formula fail). The record's values
// reach the formula as bound values, never as text put into it.
const IRecordFormula& MacroRecordFormula();
