/*
 * Parses and calculates formula texts, either in a tree object that keeps its program, results and
 * errors between calls, or in plain functions that build a fresh program each time. The tree also
 * copies the parsed nodes into its own items, so its structure can be walked. Conditions and %CALC
 * macros are layers on top: they cut their extra marks off the text and pass the rest on to the
 * same engine. Searches for such marks that must respect string literals run on a masked copy of
 * equal length, or track the quotes themselves.
 */
#include "data/tables/formula/Quarvo_FormelTree.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TQuarvo_FormelTree)

// ---- TQuarvo_FormelTree --------------------------------------------------------------------------

void TQuarvo_FormelTree::InitRuntime()
{
    // The order matters: SetExpression builds with the operator names and the functions, and
    // InitSpezFunctions writes through FFunctionList, so all of them must exist first. Setting an
    // empty expression brings the result and error fields to their start values.
    inherited::InitRuntime();
    SetOpNames();
    FFunctionList = std::make_unique<QStringList>();
    InitSpezFunctions();
    SetExpression(QString());
}

void TQuarvo_FormelTree::DoneRuntime()
{
    // FunctionList, AddFunction and InitSpezFunctions dereference this pointer and must not be
    // called from here on.
    FFunctionList.reset();
    inherited::DoneRuntime();
}

void TQuarvo_FormelTree::SetOpNames()
{
    FOpName = StandardFormulaOpNames();
}

QString TQuarvo_FormelTree::OpName(int Number) const
{
    // The number is the index itself, so slot 0 is never handed out; 0 or 15 gives an empty name.
    return Number >= 1 && Number <= 14 ? FOpName[size_t(Number)] : QString();
}

void TQuarvo_FormelTree::UpdateFunctions()
{
    // FFunctions is derived from the text list and is what Build reads. Every change to the list
    // must end here, or formulas are parsed with the old set. A formula already parsed picks up
    // the change only at the next SetExpression.
    FFunctions = FormulaFunctionsFromList(*FFunctionList);
}

void TQuarvo_FormelTree::InitSpezFunctions()
{
    // This also drops the functions that AddFunction appended.
    FFunctionList->clear();
    for (const TQuarvoFormulaFunction& f : StandardFormulaFunctions())
        FFunctionList->append(f.Name + QLatin1Char(' ') + f.Types);
    UpdateFunctions();
}

bool TQuarvo_FormelTree::AddFunction(const QString& Name, const QString& Types)
{
    // The name and its types are stored in one line with a blank between them, so a name may hold
    // nothing but ASCII letters. "f1" is refused, as is the type string "Z", because the type
    // letters are lower case. A refused call leaves the list untouched.
    if (Name.isEmpty() || Types.isEmpty()) return false;
    for (QChar c : Name) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) return false;
    }
    for (QChar c : Types)
        if (c != QLatin1Char('z') && c != QLatin1Char('s') && c != QLatin1Char('b')) return false;
    FFunctionList->append(Name + QLatin1Char(' ') + Types);
    UpdateFunctions();
    return true;
}

void TQuarvo_FormelTree::MirrorNode(TYClass_QuarvoTreeNodes* Parent, int Node)
{
    // Recursion adds each child below the node just created and keeps the order of the arguments,
    // so the items have the same shape as the program. Its depth is the nesting depth of the
    // formula.
    TYClass_QuarvoTreeNode* node = Parent->AppendNode(FProgram.NodeText(Node));
    for (int kid : FProgram.NodeChildren(Node))
        MirrorNode(node->Items(), kid);
}

void TQuarvo_FormelTree::SetExpression(const QString& Value)
{
    // Everything from the previous formula is reset before parsing, so a formula that fails to
    // build cannot show an older result.
    Items()->FreeAll();
    FCalcError = 0;
    FCalcErrorText = FormulaCalcErrorText(0);
    FExpression = TQuarvoFormulaProgram::RemoveBlanksAfterParentheses(Value);
    FResultString.clear();
    FResultBool = false;
    FResultVal = 0;
    FExpressionType = FormulaType::NumType;
    FProgram.Build(FExpression, FOpName, FFunctions, false);
    FProgram.Check(nullptr, 0);
    // Read only after Check, so that it covers both steps. On an error the type stays at NumType
    // as set above.
    FBuildError = FProgram.BuildError();
    FBuildErrorText = FormulaBuildErrorText(FBuildError);
    if (!FBuildError) FExpressionType = FProgram.Type();
    // Node 0 is the root. Nodes are mirrored even after a build error, as long as the program has
    // some.
    if (FProgram.NodeCount() > 0) MirrorNode(Items(), 0);
}

void TQuarvo_FormelTree::Calculate()
{
    if (FBuildError || FExpression.isEmpty()) return;
    TQuarvoFormulaResult result;
    // If this throws, the error and result fields below keep their earlier values.
    FProgram.Calculate(nullptr, 0, result);
    FCalcError = result.CalcError;
    FCalcErrorText = FormulaCalcErrorText(FCalcError);
    // Only the result that fits the formula's type is filled; the other two keep their reset
    // values. The value is copied on a calculation error as well, so callers look at CalcError
    // first.
    switch (FExpressionType) {
    case FormulaType::NumType: FResultVal = result.ResultVal; break;
    case FormulaType::StringType: FResultString = result.ResultString; break;
    case FormulaType::BoolType: FResultBool = result.ResultBool; break;
    }
}

// ---- Plain functions -----------------------------------------------------------------------------

namespace {

// A formula of the standard operators and functions, parsed and checked.
void BuildStandard(TQuarvoFormulaProgram& Program, const QString& Formula)
{
    // Removes blanks the same way as SetExpression, so both routes parse the same text. Functions
    // added to a tree by AddFunction are unknown here.
    Program.Build(TQuarvoFormulaProgram::RemoveBlanksAfterParentheses(Formula), StandardFormulaOpNames(),
                  StandardFormulaFunctions(), false);
    Program.Check(nullptr, 0);
}

bool AtAscii(QStringView Text, qsizetype Pos, QLatin1StringView Word)
{
    // The length test comes first, so a "%CAL" at the end of the text is no match and nothing is
    // read past the end.
    return Pos + Word.size() <= Text.size() && SameTextAscii(Text.mid(Pos, Word.size()), Word);
}

// The bracket is not part of the keyword. EvaluateCalcMacro skips these 5 characters by number, so
// the two must change together.
const QLatin1StringView CalcKeyword("%CALC");

// The text with every character inside a string literal (not the quotes)
// replaced by a blank, so that searches find only the formula's own marks.
QString MaskLiterals(const QString& Text)
{
    // The length stays the same, so a position found in the masked text is valid in the original:
    // in 'a[b'[ the search finds the bracket at 5, not the one at 2. A doubled quote switches the
    // state off and on again, which keeps 'it''s' one literal.
    QString masked = Text;
    bool inQuote = false;
    for (QChar& c : masked) {
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        else if (inQuote)
            c = QLatin1Char(' ');
    }
    return masked;
}

}  // namespace

bool CalculateFormulaValueWithMessage(const QString& Formula, double& Value, QString& Message)
{
    // Set first, so that each return of false leaves 0.
    Value = 0;
    Message.clear();
    try {
        TQuarvoFormulaProgram program;
        BuildStandard(program, Formula);
        if (program.BuildError()) {
            Message = FormulaBuildErrorText(program.BuildError());
            return false;
        }
        TQuarvoFormulaResult result;
        program.Calculate(nullptr, 0, result);
        switch (result.CalcError) {
        case 0: Value = result.ResultVal; return true;
        // The general error text is the same for 7 and 8, so these two take messages of their own.
        case 7: Message = GetResString(7525); return false;
        case 8: Message = GetResString(7526); return false;
        default: Message = FormulaCalcErrorText(result.CalcError); return false;
        }
    } catch (const EPlatformError&) {
        // std::current_exception gives the exception only while it is being handled, so the
        // message has to be fetched inside this block.
        Message = ForeignExceptionMessage(std::current_exception());
        return false;
    }
}

bool CalculateFormulaValue(const QString& Formula, double& Value)
{
    QString message;
    return CalculateFormulaValueWithMessage(Formula, Value, message);
}

void SplitFormulaCondition(const QString& Condition, QString& Formula, int& OnErrorResult)
{
    // Stays -1 if there is no bracket, if the bracket is never closed or if its text is neither of
    // the two options. Formula is written before Condition is read for the last time, so the two
    // must be different strings.
    OnErrorResult = -1;
    // A "[" inside a string literal is text of a value, not the suffix.
    const QString masked = MaskLiterals(Condition);
    const qsizetype open = masked.indexOf(QLatin1Char('['));
    if (open < 0) {
        Formula = Trim(Condition);
        return;
    }
    Formula = Trim(QStringView(Condition).left(open));
    // Counting the depth finds the bracket that matches the first one: "[a[b]c]" ends at its last
    // "]". Whatever follows the match is ignored.
    int depth = 0;
    for (qsizetype i = open; i < masked.size(); ++i) {
        if (masked[i] == QLatin1Char('['))
            ++depth;
        else if (masked[i] == QLatin1Char(']') && --depth == 0) {
            // For "1<2[OnError:Result=true]" open is 3 and i is 23, so the 19 characters from 4 on
            // are compared and OnErrorResult becomes 1, with "1<2" as the formula.
            const QStringView option = QStringView(Condition).mid(open + 1, i - open - 1);
            if (SameTextAscii(option, QLatin1StringView("OnError:Result=false")))
                OnErrorResult = 0;
            else if (SameTextAscii(option, QLatin1StringView("OnError:Result=true")))
                OnErrorResult = 1;
            return;
        }
    }
}

bool CalculateFormulaCondition(const QString& Formula)
{
    QString formula;
    int onError = -1;
    SplitFormulaCondition(Formula, formula, onError);
    TQuarvoFormulaProgram program;
    BuildStandard(program, formula);
    if (program.BuildError()) {
        // At this point onError is 0 or 1, so the comparison turns it into the bool to return.
        if (onError >= 0) return onError == 1;
        throw EFormulaError(FormulaBuildErrorText(program.BuildError()));
    }
    TQuarvoFormulaResult result;
    try {
        program.Calculate(nullptr, 0, result);
    } catch (const EFormulaMathError&) {
        // A written on-error result also covers a calculation that failed
        // with a floating point error.
        if (onError >= 0) return onError == 1;
        throw;
    }
    if (result.CalcError) {
        if (onError >= 0) return onError == 1;
        throw EFormulaError(FormulaCalcErrorText(result.CalcError));
    }
    return result.ResultBool;
}

void EvaluateCalcMacro(const QString& Macro, bool LocalFormat, QString& Result, double Reference)
{
    Result.clear();
    // Skips the keyword by length without checking it; the minimum keeps a shorter text within its
    // bounds. All outer brackets go, so "[[1+2]]" works like "[1+2]".
    QString text = TrimLeft(QStringView(Macro).mid(std::min<qsizetype>(5, Macro.size())));
    while (text.startsWith(QLatin1Char('[')))
        text.remove(0, 1);
    text = TrimRight(text);
    while (text.endsWith(QLatin1Char(']')))
        text.chop(1);
    text = Trim(text);

    // The number format after "@", inside "<#...>" or after "~", found
    // outside string literals; it is used without its marks.
    const QString masked = MaskLiterals(text);
    QString expression, format;
    const qsizetype at = masked.indexOf(QLatin1Char('@'));
    const qsizetype mark = masked.indexOf(QLatin1String("<#"));
    const qsizetype close = mark >= 0 ? masked.indexOf(QLatin1Char('>'), mark + 2) : -1;
    const qsizetype tilde = masked.lastIndexOf(QLatin1Char('~'));
    if (at >= 0) {
        format = text.mid(at + 1);
        expression = TrimRight(QStringView(text).left(at));
    } else if (close >= 0) {
        format = text.mid(mark + 2, close - mark - 2);
        // The mark may stand anywhere, so the text on both sides of it is joined.
        expression = TrimRight(QString(text.left(mark) + text.mid(close + 1)));
    } else if (tilde > 0 && masked[tilde - 1] != QLatin1Char('(')) {
        format = text.mid(tilde + 1);
        expression = TrimRight(QStringView(text).left(tilde));
    } else {
        expression = TrimRight(text);
    }
    if (expression.isEmpty()) return;

    // Inserted values may carry "," decimals and "<" detection-limit marks;
    // string literals keep theirs.
    bool inQuote = false;
    // Must follow the search for the format, as it would blank the "<" of "<#". The format was
    // taken out before and keeps its commas. "<0,5" becomes " 0.5" and calculates as 0.5.
    for (QChar& c : expression) {
        if (c == QLatin1Char('\''))
            inQuote = !inQuote;
        else if (!inQuote && c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (!inQuote && c == QLatin1Char('<'))
            c = QLatin1Char(' ');
    }
    double value = 0;
    if (!CalculateFormulaValue(expression, value)) return;
    TQuarvoFormatSettings settings = QuarvoFormatSettings();
    // Changes the local settings only. The same settings go to both calls below, so the number is
    // written and then formatted with one decimal separator.
    if (!LocalFormat) settings.DecimalSeparator = QLatin1Char('.');
    Result = FloatToStrLocal(value, settings);
    if (!format.isEmpty()) Result = FormatNumberTextByFormat(Result, format, Reference, settings);
}

void ReplaceCalcMacros(const QString& Text, bool LocalFormat, QString& Result, double Reference)
{
    Result = Text;
    qsizetype from = 0;
    while (true) {
        // Finds the keyword in any case. Quotes mean nothing here, since this is free text: the
        // next "]" ends the macro even inside a literal.
        qsizetype p = from;
        while (p < Result.size() && !AtAscii(Result, p, CalcKeyword))
            ++p;
        if (p >= Result.size()) return;
        const qsizetype end = Result.indexOf(QLatin1Char(']'), p);
        if (end < 0) return;
        QString value;
        EvaluateCalcMacro(Result.mid(p, end - p + 1), LocalFormat, value, Reference);
        // A macro that fails gives an empty value and so disappears from the text.
        Result.replace(p, end - p + 1, value);
        // Going on behind the inserted value keeps a "%CALC" inside it from being expanded. In "a
        // %CALC[1+1] b" the macro from 2 to 11 becomes "2" and the search goes on at 3.
        from = p + value.size();
    }
}

void FindFormulaCalcMacros(const QString& Formula, std::vector<std::pair<qsizetype, qsizetype>>& Macros)
{
    Macros.clear();
    bool inQuote = false;
    for (qsizetype p = 0; p < Formula.size(); ++p) {
        if (Formula[p] == QLatin1Char('\'')) {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote || !AtAscii(Formula, p, CalcKeyword)) continue;
        qsizetype end = -1;
        // Quotes inside the macro are tracked separately, so a "]" in one of its literals does not
        // end it. As a macro starts only outside a literal, inQuote is still right when the scan
        // resumes after it.
        bool macroQuote = false;
        for (qsizetype i = p + CalcKeyword.size(); i < Formula.size() && end < 0; ++i) {
            if (Formula[i] == QLatin1Char('\''))
                macroQuote = !macroQuote;
            else if (!macroQuote && Formula[i] == QLatin1Char(']'))
                end = i;
        }
        // Without a closing "]" the search stops; the macros found so far remain in the list.
        if (end < 0) return;
        // Both positions are inclusive: '%CALC]' %CALC[1+1] gives only the pair 9 and 18, as the
        // first keyword lies in a literal.
        Macros.emplace_back(p, end);
        p = end;
    }
}

void ReplaceFormulaCalcMacros(const QString& Formula, bool LocalFormat, QString& Result, double Reference)
{
    std::vector<std::pair<qsizetype, qsizetype>> macros;
    FindFormulaCalcMacros(Formula, macros);
    // Formula is still read below, so Result must be a different string.
    Result.clear();
    qsizetype done = 0;
    // The pairs are ascending and do not overlap, so copying the gaps from done onwards rebuilds
    // the text. Formula itself is not edited, which keeps the positions valid, and inserted values
    // are not searched again.
    for (const auto& [start, end] : macros) {
        Result += QStringView(Formula).mid(done, start - done);
        QString value;
        EvaluateCalcMacro(Formula.mid(start, end - start + 1), LocalFormat, value, Reference);
        Result += value;
        done = end + 1;
    }
    Result += QStringView(Formula).mid(done);
}
