/*
 * Hands record formulas to the macro parser and turns each outcome that is not a finite number
 * into an empty optional, behind one shared, stateless evaluator.
 */
#include "graphics/charts/model/Quarvo_ChartRecordFormula.h"

#include "model/objecttypes/TYClass_MacroParser.h"

#include <cmath>

namespace {

class TMacroRecordFormula final : public IRecordFormula {
public:
    std::optional<double> Evaluate(const QString& Formula, const TYClass_Record& Record,
                                   const TYClass_FieldDefs* Fields) const override
    {
        // A formula of blanks computes nothing (the evaluator would read it as 0).
        if (Formula.trimmed().isEmpty()) return std::nullopt;
        bool ok = false;
        const double value = TYClass_MacroParser::CalculateRecordFormulaValue(Formula, Record, Fields, 0, ok);
        if (!ok || !std::isfinite(value)) return std::nullopt;
        return value;
    }
};

}  // namespace

const IRecordFormula& MacroRecordFormula()
{
    // Built on the first call and kept until program exit, so callers may hold the reference.
    static const TMacroRecordFormula formula;
    return formula;
}
