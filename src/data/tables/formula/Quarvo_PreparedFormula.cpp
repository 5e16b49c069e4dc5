/*
 * Holds a formula in which placeholder characters stand for values, so that one parse can serve
 * many sets of values. Setting the formula or condition parses it, the setters then fill numbered
 * slots, and Calculate checks and evaluates it. Normally the values are passed beside the parsed
 * program; a slot holding formula text, or a placeholder inside a macro, makes Calculate write
 * values into the text and parse a second program instead. Build error, type and result stay in
 * fields that the value and condition methods read after Calculate.
 */
#include "data/tables/formula/Quarvo_PreparedFormula.h"

#include "core/EQuarvoError.h"
#include "data/tables/formula/Quarvo_FormelTree.h"

#include "foundation/helpers/Quarvo_Numbers.h"

#include "core/TY_Resources.h"

#include <algorithm>
#include <cmath>

// ---- Literals ------------------------------------------------------------------------------------

QString FormulaNumberLiteral(double Value)
{
    // Infinity and NaN have no literal and give an empty string.
    if (!std::isfinite(Value)) return QString();
    const double magnitude = std::fabs(Value);
    QString digits;
    // The fewest significant digits that read back as the same double; 17
    // always do.
    for (int precision = 15; precision <= 17; ++precision) {
        // 0.1 is done at 15 digits, while 0.1 + 0.2 needs all 17 (0.30000000000000004).
        digits = FloatToGeneralPointText(magnitude, precision);
        double back = 0;
        if (TryStrToFloatPointOut(digits, back) && back == magnitude) break;
    }
    // The parentheses keep the sign with its number after an operator: -2.5 becomes (-2.5).
    // signbit also catches negative zero, which a test for Value < 0 would miss.
    return std::signbit(Value) ? QStringLiteral("(-") + digits + QLatin1Char(')') : digits;
}

QString FormulaTextLiteral(const QString& Text)
{
    QString result;
    result.reserve(Text.size() + 2);
    result.append(QLatin1Char('\''));
    for (QChar c : Text) {
        // A quote inside the text is doubled so that it doesn't end the literal: it's becomes
        // 'it''s'.
        if (c == QLatin1Char('\'')) result.append(c);
        result.append(c);
    }
    result.append(QLatin1Char('\''));
    return result;
}

QString FormulaBoolLiteral(bool Value)
{
    return Value ? QStringLiteral("(1=1)") : QStringLiteral("(1=0)");
}

QString FormulaPlaceholderText(int Index)
{
    if (Index < 0 || Index >= FormulaPlaceholderLimit)
        throw EArgumentOutOfRange::Index(Index, FormulaPlaceholderLimit);
    return QString(FormulaPlaceholder(Index));
}

// ---- TQuarvo_PreparedFormula ---------------------------------------------------------------------

namespace {

bool IsPlaceholderChar(QChar c)
{
    // The range is U+E000 to U+F8FF, 6400 characters.
    return c.unicode() >= FormulaPlaceholderBase &&
           c.unicode() < FormulaPlaceholderBase + FormulaPlaceholderLimit;
}

}  // namespace

void TQuarvo_PreparedFormula::SetFormula(const QString& Formula)
{
    FFormula = Formula;
    // -1 means that no substitute result is set for errors. A formula set here is not searched for
    // such a suffix, and slots filled earlier keep their values.
    FOnError = -1;
    FCalcMacrosPerRow = false;
    FCalcMacros.clear();
    Prepare();
}

void TQuarvo_PreparedFormula::SetCondition(const QString& Condition, bool ExpandCalcMacros)
{
    FCalcMacrosPerRow = false;
    QString text = Condition;
    if (ExpandCalcMacros) {
        // Before the suffix is looked for: the "[" of a macro is not its start.
        std::vector<std::pair<qsizetype, qsizetype>> macros;
        FindFormulaCalcMacros(Condition, macros);
        // Both ends of a macro range are inclusive. One placeholder inside any macro is enough to
        // put off the expansion of all of them to Calculate.
        for (const auto& [start, end] : macros)
            for (qsizetype i = start; i <= end && !FCalcMacrosPerRow; ++i)
                FCalcMacrosPerRow = IsPlaceholderChar(Condition[i]);
        if (!macros.empty() && !FCalcMacrosPerRow) ReplaceFormulaCalcMacros(Condition, false, text, 0);
    }
    FCalcMacros.clear();
    // The condition is kept whole here, suffix included, because the suffix can be split off only
    // after the macros are expanded. The ranges are positions in FFormula, so they hold only as
    // long as that text is unchanged.
    if (FCalcMacrosPerRow) {
        FFormula = Condition;
        FOnError = -1;
        FindFormulaCalcMacros(FFormula, FCalcMacros);
    } else {
        SplitFormulaCondition(text, FFormula, FOnError);
    }
    Prepare();
}

void TQuarvo_PreparedFormula::Prepare()
{
    // With macros per row the text to parse differs at each calculation, so an empty text is built
    // here and Calculate parses the real one.
    FProgram.Build(FCalcMacrosPerRow ? QString()
                                     : TQuarvoFormulaProgram::RemoveBlanksAfterParentheses(FFormula),
                   StandardFormulaOpNames(), StandardFormulaFunctions(), true);
    FPlaceholderCount = 0;
    bool inQuote = false;
    // Counts up to the highest index, gaps included: placeholders 0 and 3 give 4. Those in string
    // literals don't count; a doubled quote flips the flag twice and so leaves it as it was.
    for (QChar c : FFormula) {
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        else if (!inQuote && IsPlaceholderChar(c))
            FPlaceholderCount = std::max(FPlaceholderCount, c.unicode() - FormulaPlaceholderBase + 1);
    }
    FBuildError = 0;
    FType = FormulaType::NumType;
    FResult = TQuarvoFormulaResult();
}

// Every setter gets its slot here. Both vectors grow together, and the mark for formula text is
// taken off, so a plain value replaces it correctly. The reference holds only until a later call
// grows the vector.
TQuarvoFormulaValue& TQuarvo_PreparedFormula::Slot(int Index)
{
    if (Index < 0 || Index >= FormulaPlaceholderLimit)
        throw EArgumentOutOfRange::Index(Index, FormulaPlaceholderLimit);
    if (size_t(Index) >= FValues.size()) {
        FValues.resize(size_t(Index) + 1);
        FIsSpliced.resize(size_t(Index) + 1, false);
    }
    if (FIsSpliced[size_t(Index)]) {
        FIsSpliced[size_t(Index)] = false;
        --FSplicedCount;
    }
    return FValues[size_t(Index)];
}

void TQuarvo_PreparedFormula::SetNumber(int Index, double Value)
{
    TQuarvoFormulaValue& v = Slot(Index);
    v.ValueKind = TQuarvoFormulaValue::NumberValue;
    v.Number = Value;
    v.Text.clear();
}

void TQuarvo_PreparedFormula::SetText(int Index, const QString& Value)
{
    TQuarvoFormulaValue& v = Slot(Index);
    v.ValueKind = TQuarvoFormulaValue::TextValue;
    v.Number = 0;
    v.Text = Value;
}

void TQuarvo_PreparedFormula::SetBool(int Index, bool Value)
{
    TQuarvoFormulaValue& v = Slot(Index);
    v.ValueKind = TQuarvoFormulaValue::BoolValue;
    v.Number = Value ? 1 : 0;
    v.Text.clear();
}

void TQuarvo_PreparedFormula::SetEmpty(int Index, FormulaType Type)
{
    TQuarvoFormulaValue& v = Slot(Index);
    // Every type other than StringType, the logical one included, becomes an empty number.
    v.ValueKind = Type == FormulaType::StringType ? TQuarvoFormulaValue::EmptyTextValue
                                                  : TQuarvoFormulaValue::EmptyNumberValue;
    v.Number = 0;
    v.Text.clear();
}

void TQuarvo_PreparedFormula::SetSpliced(int Index, const QString& FormulaText)
{
    TQuarvoFormulaValue& v = Slot(Index);
    v.ValueKind = TQuarvoFormulaValue::NoValue;
    v.Number = 0;
    v.Text = FormulaText;
    // Slot has just removed an earlier mark and its count, so setting the same index twice still
    // counts once.
    FIsSpliced[size_t(Index)] = true;
    ++FSplicedCount;
}

void TQuarvo_PreparedFormula::ClearValues()
{
    // The slots stay, without values (as a slot never set is): a formula
    // filled once per record would otherwise grow them anew each time.
    for (TQuarvoFormulaValue& v : FValues) {
        v.ValueKind = TQuarvoFormulaValue::NoValue;
        v.Number = 0;
        v.Text.clear();
    }
    if (FSplicedCount > 0) std::fill(FIsSpliced.begin(), FIsSpliced.end(), false);
    FSplicedCount = 0;
}

QString TQuarvo_PreparedFormula::SubstitutedText() const
{
    return Substituted(false);
}

// Writes the values into the formula text. With OnlyInMacros, placeholders outside the macros stay
// as characters unless their slot holds formula text, which has to be written in everywhere.
QString TQuarvo_PreparedFormula::Substituted(bool OnlyInMacros) const
{
    QString result;
    result.reserve(FFormula.size() + 16);
    bool inQuote = false;
    size_t macro = 0;
    for (qsizetype i = 0; i < FFormula.size(); ++i) {
        const QChar c = FFormula[i];
        const int index = c.unicode() - FormulaPlaceholderBase;
        if (c == QLatin1Char('\'')) inQuote = !inQuote;
        if (inQuote || index < 0 || index >= FormulaPlaceholderLimit) {
            result.append(c);
            continue;
        }
        // One forward pass suffices because the position only grows; this relies on the macro
        // ranges being in ascending order.
        while (macro < FCalcMacros.size() && FCalcMacros[macro].second < i)
            ++macro;
        const bool inMacro = macro < FCalcMacros.size() && FCalcMacros[macro].first <= i;
        const bool spliced = size_t(index) < FValues.size() && FIsSpliced[size_t(index)];
        if (OnlyInMacros && !inMacro && !spliced) {
            result.append(c);
            continue;
        }
        // A slot never filled adds nothing to the text, like one without a value.
        if (size_t(index) >= FValues.size()) continue;
        const TQuarvoFormulaValue& v = FValues[size_t(index)];
        if (spliced) {
            // Formula text goes in as it is, without quotes or parentheses: 1+2 in front of *3
            // reads 1+2*3.
            result.append(v.Text);
            continue;
        }
        switch (v.ValueKind) {
        case TQuarvoFormulaValue::NumberValue: result.append(FormulaNumberLiteral(v.Number)); break;
        case TQuarvoFormulaValue::TextValue: result.append(FormulaTextLiteral(v.Text)); break;
        case TQuarvoFormulaValue::BoolValue: result.append(FormulaBoolLiteral(v.Number != 0)); break;
        case TQuarvoFormulaValue::EmptyNumberValue: result.append(QStringLiteral("(1=0) and 0")); break;
        case TQuarvoFormulaValue::EmptyTextValue: result.append(QStringLiteral("(1=0) and '0'")); break;
        case TQuarvoFormulaValue::NoValue: break;
        }
    }
    return result;
}

void TQuarvo_PreparedFormula::Calculate()
{
    FResult = TQuarvoFormulaResult();
    const TQuarvoFormulaProgram* program = &FProgram;
    const TQuarvoFormulaValue* values = FValues.data();
    int count = int(FValues.size());
    // This case comes first because Substituted(true) also writes in the formula texts, so it
    // covers both.
    if (FCalcMacrosPerRow) {
        // The macros are calculated on their text with the values written in;
        // outside them the values stay values.
        QString expanded;
        ReplaceFormulaCalcMacros(Substituted(true), false, expanded, 0);
        QString text;
        // Sets FOnError anew for this calculation, so callers must read it after Calculate.
        SplitFormulaCondition(expanded, text, FOnError);
        // Placeholders are allowed here since those outside the macros are still in the text and
        // take their values from the slots.
        FSplicedProgram.Build(TQuarvoFormulaProgram::RemoveBlanksAfterParentheses(text),
                              StandardFormulaOpNames(), StandardFormulaFunctions(), true);
        FSplicedProgram.Check(values, count);
        program = &FSplicedProgram;
    } else if (FSplicedCount > 0) {
        const QString text = SubstitutedText();
        FSplicedProgram.Build(TQuarvoFormulaProgram::RemoveBlanksAfterParentheses(text),
                              StandardFormulaOpNames(), StandardFormulaFunctions(), false);
        // All values are in the text by now, so neither the check nor the calculation gets any.
        FSplicedProgram.Check(nullptr, 0);
        program = &FSplicedProgram;
        values = nullptr;
        count = 0;
    } else {
        FProgram.Check(values, count);
    }
    FBuildError = program->BuildError();
    FType = FBuildError ? FormulaType::NumType : program->Type();
    // After a build error FResult keeps its fresh default, so FBuildError must be tested before
    // it.
    if (!FBuildError) program->Calculate(values, count, FResult);
}

// Returns false with a message for a platform exception, a build error or a calculation error, and
// Value is then 0. Exceptions of other types pass through.
bool TQuarvo_PreparedFormula::CalculateValueWithMessage(double& Value, QString& Message)
{
    Value = 0;
    Message.clear();
    try {
        Calculate();
    } catch (const EPlatformError&) {
        Message = ForeignExceptionMessage(std::current_exception());
        return false;
    }
    if (FBuildError) {
        Message = BuildErrorText();
        return false;
    }
    switch (FResult.CalcError) {
    case 0: Value = FResult.ResultVal; return true;
    case 7: Message = GetResString(7525); return false;
    case 8: Message = GetResString(7526); return false;
    default: Message = CalcErrorText(); return false;
    }
}

bool TQuarvo_PreparedFormula::CalculateValue(double& Value)
{
    QString message;
    return CalculateValueWithMessage(Value, message);
}

// If FOnError is 0 or more, it decides the answer for a math exception, a build error or a
// calculation error: 1 gives true, anything else false. At -1 these are thrown. Other exceptions
// pass through whatever FOnError holds.
bool TQuarvo_PreparedFormula::CalculateCondition()
{
    try {
        Calculate();
    } catch (const EFormulaMathError&) {
        if (FOnError >= 0) return FOnError == 1;
        throw;
    }
    if (FBuildError) {
        if (FOnError >= 0) return FOnError == 1;
        throw EFormulaError(BuildErrorText());
    }
    if (FResult.CalcError) {
        if (FOnError >= 0) return FOnError == 1;
        throw EFormulaError(CalcErrorText());
    }
    return FResult.ResultBool;
}
