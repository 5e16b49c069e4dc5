// TRANSLATE_: display texts of an object from macro texts. Logs translate
// the same few texts per layer, column and redraw, so a text is dissected
// into its macros once and the dissection kept by the text.
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/objects/TY_QuarvoObject.h"

#include "core/TY_QuarvoTree.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/formula/Quarvo_FormelTree.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "model/objects/IQuarvoObjectTextServices.h"
#include "model/objects/TQuarvoTranslateCOREProducer.h"
#include "model/objects/TQuarvoTranslateElevationScope.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <memory>
#include <vector>

// One "$...$" of a text, dissected; Parsed is false for a macro without name.
struct TYClass_QuarvoObject::TTranslateMacro {
    // Index of the opening "$" in the whole text. DissectTranslateMacro sees only the macro itself
    // and leaves this 0; ParsedTranslateText sets it afterwards, while the RTF path never needs
    // it.
    qsizetype Start = 0;
    // Counts both dollar signs, so Start + Length is the first character after the macro.
    qsizetype Length = 0;
    bool Parsed = false;
    // For a system macro the name is held without its "%"; code that looks the name up as a field
    // puts the sign back in front.
    bool IsSystem = false;
    // Leading and Trailing are written around the value only when there is one, which is how
    // separators vanish together with empty fields.
    QString Name, Leading, Condition, Param, Trailing;
};

namespace {

using TTranslateMacro = TYClass_QuarvoObject::TTranslateMacro;

// Shared by all translations of the same text and therefore const once it is in the cache;
// whatever changes during a translation belongs in TTranslateRun.
struct TTranslateMacroText {
    // In text order and without overlap. TRANSLATE_Text relies on this when it copies the
    // stretches between them.
    std::vector<TTranslateMacro> Macros;
    // Set when "%CALC" occurs anywhere in the text. Field values are then written without exponent
    // notation, because the calculation reads them as part of its expression.
    bool HasCalc = false;
};

// Expects the macro with both dollar signs. The same dissection serves plain text, RTF text and
// TRANSLATE_MacroFieldType, so the three agree on what a macro means.
TTranslateMacro DissectTranslateMacro(const QString& AMacro)
{
    TTranslateMacro m;
    m.Length = AMacro.size();
    m.Parsed = ParseCondMacro(AMacro, m.Name, m.Leading, m.IsSystem, m.Condition, m.Param, m.Trailing);
    return m;
}

// The cache is small and is emptied when full: the texts of one drawing are
// few, and a full cache means the drawing changed.
constexpr int TranslateCacheLimit = 512;

// Returns a shared pointer rather than a reference into the cache, so a caller still looping over
// the macros keeps its dissection even if the cache is emptied meanwhile.
std::shared_ptr<const TTranslateMacroText> ParsedTranslateText(const QString& AText)
{
    // One cache for all objects: it holds only what follows from the text itself, nothing of a
    // record, a language or an object.
    static QHash<QString, std::shared_ptr<const TTranslateMacroText>> cache;
    auto found = cache.constFind(AText);
    if (found != cache.constEnd()) return found.value();
    auto parsed = std::make_shared<TTranslateMacroText>();
    parsed->HasCalc = AText.contains(QLatin1String("%CALC"), Qt::CaseInsensitive);
    qsizetype from = 0;
    // Dollar signs are paired from left to right. "$A$$B$" gives macros at 0 and 3, each of length
    // 3; in "a$B$c$d" the third sign has no partner, so the loop ends and it stays plain text.
    for (;;) {
        const qsizetype open = AText.indexOf(QLatin1Char('$'), from);
        if (open < 0) break;
        const qsizetype close = AText.indexOf(QLatin1Char('$'), open + 1);
        if (close < 0) break;
        TTranslateMacro m = DissectTranslateMacro(AText.mid(open, close - open + 1));
        m.Start = open;
        parsed->Macros.push_back(std::move(m));
        from = close + 1;
    }
    // Emptied before the insert, so the new entry is always in the cache afterwards.
    if (cache.size() >= TranslateCacheLimit) cache.clear();
    cache.insert(AText, parsed);
    return parsed;
}

// The kinds whose stored value is the number of a calculated variable, to be passed on to
// TRANSLATE_CalcVariable. Kind 2 holds a number too, but of a special text, and is handled apart.
bool IsTranslateCalcVarKind(qint32 AKind)
{
    return AKind == 1 || AKind == 3 || AKind == 4 || AKind == 12 || AKind == 22;
}

bool InTranslateIDs(int AID, std::initializer_list<int> AIDs)
{
    for (int id : AIDs)
        if (id == AID) return true;
    return false;
}

// A value quoted for a formula: an apostrophe inside is doubled, so that a
// value such as "O'Brien" stays one text and never changes the formula.
QString Apostrophed(const QString& AText)
{
    return FormulaTextLiteral(AText);
}

// The name of a text function of the parameter, with its arguments.
bool SplitTextFunction(const QString& AParam, QString& AName, QStringList& AArguments)
{
    // "Copy(2,5)" gives the name "Copy" and the arguments "2" and "5". A name without a bracket is
    // accepted with no arguments, and ApplyTextFunction then returns the value as it is.
    const qsizetype open = AParam.indexOf(QLatin1Char('('));
    AName = (open < 0 ? AParam : AParam.left(open)).trimmed();
    static const char* const names[] = {"Copy", "RegEx", "DepthDec", "PadLeft"};
    bool known = false;
    for (const char* n : names)
        if (AName.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) known = true;
    // False tells the caller that the parameter is an ordinary format or a tag. AName has been
    // overwritten by then, but AArguments has not.
    if (!known) return false;
    AArguments.clear();
    if (open >= 0) {
        // The first ")" ends the arguments. When there is none, the length -1 makes mid() take the
        // rest of the parameter.
        const qsizetype close = AParam.indexOf(QLatin1Char(')'), open + 1);
        const QString inner = AParam.mid(open + 1, close < 0 ? -1 : close - open - 1);
        // The arguments are not trimmed here, because a blank can be meant as the fill character
        // of PadLeft; the numeric ones are trimmed where they are read.
        for (const QString& a : inner.split(QLatin1Char(',')))
            AArguments << a;
    }
    return true;
}

// Bad arguments leave the value as it is.
QString ApplyTextFunction(const QString& AName, const QStringList& AArguments, const QString& AValue)
{
    // A missing argument reads as an empty string through value(), fails toInt() and so counts as
    // a bad one.
    bool ok1 = false, ok2 = false;
    if (AName.compare(QLatin1String("Copy"), Qt::CaseInsensitive) == 0) {
        const int from = AArguments.value(0).trimmed().toInt(&ok1);
        const int to = AArguments.value(1).trimmed().toInt(&ok2);
        // The first position counts from 1 and the second is not included: Copy(2,5) on "ABCDEF"
        // takes mid(1, 3), which is "BCD". An end beyond the text simply takes what is there.
        if (!ok1 || !ok2 || to <= from || from < 1) return AValue;
        return AValue.mid(from - 1, to - from);
    }
    if (AName.compare(QLatin1String("DepthDec"), Qt::CaseInsensitive) == 0) {
        const int decimals = AArguments.value(0).trimmed().toInt(&ok1);
        if (!ok1 || decimals < 0 || decimals > 18) return AValue;
        // A number matches only with a decimal point, digits on both sides and one white-space
        // character before the unit, so "12 m" is left alone while "12.50 m" is rewritten.
        static const QRegularExpression depth(QStringLiteral("([0-9]+\\.[0-9]+)\\s(m|ft)"));
        QString result;
        qsizetype last = 0;
        auto it = depth.globalMatch(AValue);
        // The result is stitched from the unmatched stretches and the rewritten numbers, so any
        // number of depths in one value is handled; "last" marks the end of the text already
        // copied.
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            result += AValue.mid(last, match.capturedStart() - last);
            result += FloatToStrFixedPoint(decimals, StrToFloatPoint(match.captured(1))) + QLatin1Char(' ') +
                      match.captured(2);
            last = match.capturedEnd();
        }
        // Without a match "last" is still 0 and the whole value comes back unchanged.
        return result + AValue.mid(last);
    }
    if (AName.compare(QLatin1String("PadLeft"), Qt::CaseInsensitive) == 0) {
        const int width = AArguments.value(0).trimmed().toInt(&ok1);
        // The upper limit keeps a mistyped width in a macro from producing a huge string.
        if (!ok1 || width < 0 || width > 4096) return AValue;
        const QString fill = AArguments.value(1);
        // rightJustified() puts the fill in front: PadLeft(5,0) turns "42" into "00042". Only the
        // first character of the second argument counts, including a blank typed after the comma.
        // A value already wide enough is not cut.
        return AValue.rightJustified(width, fill.isEmpty() ? QLatin1Char(' ') : fill.at(0));
    }
    return AValue;  // RegEx
}

// Blanks after "," and ";" that are not followed by one, not between two digits.
QString SpacedSpecialText(const QString& AText)
{
    QString result;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const QChar c = AText[i];
        result += c;
        // The check on i + 1 keeps a final separator without a blank and guards the look at the
        // next character. "1,5;sand" becomes "1,5; sand": the comma lies between two digits, the
        // semicolon does not.
        if ((c == QLatin1Char(',') || c == QLatin1Char(';')) && i + 1 < AText.size() &&
            AText[i + 1] != QLatin1Char(' ')) {
            const bool betweenDigits = i > 0 && AText[i - 1].isDigit() && AText[i + 1].isDigit();
            if (!betweenDigits) result += QLatin1Char(' ');
        }
    }
    return result;
}

// The first non-empty alternative of each "{a|b|...}".
QString ResolveAlternatives(const QString& AText)
{
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = AText.indexOf(QLatin1Char('{'), from);
        if (open < 0) break;
        const qsizetype close = AText.indexOf(QLatin1Char('}'), open + 1);
        // An opening brace without a partner ends the search, and the text from "from" on is
        // appended unchanged, brace included.
        if (close < 0) break;
        result += AText.mid(from, open - from);
        for (const QString& alternative : AText.mid(open + 1, close - open - 1).split(QLatin1Char('|')))
            if (!alternative.isEmpty()) {
                result += alternative;
                break;
            }
        from = close + 1;
    }
    return result + AText.mid(from);
}

// Each "%CALC[...]" replaced by its value; one without "]" becomes "%CERR"
// and ends the evaluation.
QString ResolveCalcMacros(const QString& AText, double AReference)
{
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = AText.indexOf(QLatin1String("%CALC"), from, Qt::CaseInsensitive);
        if (at < 0) break;
        // 5 is the length of "%CALC", so the search for the bracket begins right behind the
        // keyword.
        const qsizetype close = AText.indexOf(QLatin1Char(']'), at + 5);
        result += AText.mid(from, at - from);
        // Only the keyword is replaced: "a %CALC[1+2" becomes "a %CERR[1+2", and the remaining
        // text is appended without further evaluation.
        if (close < 0) {
            result += QLatin1String("%CERR");
            from = at + 5;
            break;
        }
        QString value;
        EvaluateCalcMacro(AText.mid(at, close - at + 1), true, value, AReference);
        result += value;
        // The search goes on in the source text behind the bracket, so a value that itself
        // contains "%CALC" is not evaluated again.
        from = close + 1;
    }
    return result + AText.mid(from);
}

}  // namespace

// ---- The state of one translation -------------------------------------------------------------

struct TYClass_QuarvoObject::TTranslateRun {
    // Never the 0 of the caller: TRANSLATE_RecordData has already replaced it by GetLanguageID().
    qint32 Language = 0;
    TSVO_TransOpts Options = 0;
    // When empty, the INVID variables use the object's own location instead.
    QString INVID;
    // This pointer, Structure and Record are borrowed from the caller and must stay valid until
    // the translation returns; the first two may be null as well as the third.
    const TLTO_CalculatedLocTypeVars* Vars = nullptr;
    const TYClass_TableStructure* Structure = nullptr;
    const TYClass_Record* Record = nullptr;
    QString UnitSystem;
    // True when no record was given. Field names without a table part are then looked up in the
    // general data first, even if a structure was passed.
    bool GeneralData = false;
    bool HasCalc = false;
    // Carried from one macro to the next: set after a depth field, and kept while the following
    // fields write nothing. It makes the next field drop the commas at the start of its prefix, so
    // macros must be resolved in text order.
    bool AfterDepthField = false;
    // Used both for formatting values and as the reference of "%CALC"; never NaN.
    double Elevation = 0;
};

bool TYClass_QuarvoObject::TRANSLATE_Option(const TTranslateRun& ARun, TSVO_TransOpt AOption)
{
    return HasTransOpt(ARun.Options, AOption);
}

// All other overloads end here. It fills the state of the run once and hands over to
// TRANSLATE_Text; the macros themselves are not looked at yet.
QString TYClass_QuarvoObject::TRANSLATE_RecordData(const QString& AMacro, qint32 ALanguage,
                                                   TSVO_TransOpts AOptions, const QString& AINVID,
                                                   const TLTO_CalculatedLocTypeVars* AVars,
                                                   const TYClass_TableStructure* AStructure,
                                                   const TYClass_Record* ARecord, const QString& AUnitSystem)
{
    // Leaves before the elevation is read, so empty texts cost nothing.
    if (AMacro.isEmpty()) return QString();
    TTranslateRun run;
    run.Language = ALanguage == 0 ? GetLanguageID() : ALanguage;
    run.Options = AOptions;
    run.INVID = AINVID;
    run.Vars = AVars;
    run.Structure = AStructure;
    run.Record = ARecord;
    run.UnitSystem = AUnitSystem;
    run.GeneralData = ARecord == nullptr;
    // A scope active for this object keeps the elevation, so translating many texts within it
    // reads the field only once. Without a scope it is read on each call.
    TQuarvoTranslateElevationScope* scope = TQuarvoTranslateElevationScope::Find(*this);
    if (scope && scope->Elevation) {
        run.Elevation = *scope->Elevation;
    } else {
        run.Elevation = GENDATA_GetFieldContentReal(QStringLiteral("ZCOORDB"));
        // An elevation that is not a number counts as 0. This happens before the value is stored
        // in the scope; otherwise each later translation there would calculate with NaN.
        if (std::isnan(run.Elevation)) run.Elevation = 0;
        if (scope) scope->Elevation = run.Elevation;
    }
    return TRANSLATE_Text(run, AMacro);
}

QString TYClass_QuarvoObject::TRANSLATE_RecordData(const QString& AMacro, qint32 ALanguage,
                                                   TSVO_TransOpts AOptions,
                                                   const TLTO_CalculatedLocTypeVars* AVars,
                                                   const TYClass_TableStructure* AStructure,
                                                   const TYClass_Record* ARecord, const QString& AUnitSystem)
{
    // The empty INVID makes the location variables refer to this object.
    return TRANSLATE_RecordData(AMacro, ALanguage, AOptions, QString(), AVars, AStructure, ARecord,
                                AUnitSystem);
}

QString TYClass_QuarvoObject::TRANSLATE_RecordData(const QString& AMacro, qint32 ALanguage,
                                                   TSVO_TransOpts AOptions,
                                                   const TYClass_TableStructure* AStructure,
                                                   const TYClass_Record* ARecord, const QString& AUnitSystem)
{
    return TRANSLATE_RecordData(AMacro, ALanguage, AOptions, QString(), nullptr, AStructure, ARecord,
                                AUnitSystem);
}

QString TYClass_QuarvoObject::TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage,
                                                    TSVO_TransOpts AOptions, const QString& AINVID,
                                                    const TLTO_CalculatedLocTypeVars* AVars,
                                                    const QString& AUnitSystem)
{
    // The null record is what switches the run to general data; there is no separate flag to pass.
    return TRANSLATE_RecordData(AMacro, ALanguage, AOptions, AINVID, AVars, nullptr, nullptr, AUnitSystem);
}

QString TYClass_QuarvoObject::TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage,
                                                    TSVO_TransOpts AOptions,
                                                    const TLTO_CalculatedLocTypeVars* AVars,
                                                    const QString& AUnitSystem)
{
    return TRANSLATE_GeneralData(AMacro, ALanguage, AOptions, QString(), AVars, AUnitSystem);
}

QString TYClass_QuarvoObject::TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage,
                                                    TSVO_TransOpts AOptions, const QString& AINVID,
                                                    const QString& AUnitSystem)
{
    return TRANSLATE_GeneralData(AMacro, ALanguage, AOptions, AINVID, nullptr, AUnitSystem);
}

QString TYClass_QuarvoObject::TRANSLATE_GeneralData(const QString& AMacro, qint32 ALanguage,
                                                    TSVO_TransOpts AOptions, const QString& AUnitSystem)
{
    return TRANSLATE_GeneralData(AMacro, ALanguage, AOptions, QString(), nullptr, AUnitSystem);
}

// Works in two passes: first each macro is replaced by its value, then TRANSLATE_Finish works on
// the finished text. Calculations and alternatives can therefore contain field macros.
QString TYClass_QuarvoObject::TRANSLATE_Text(TTranslateRun& ARun, const QString& AText)
{
    const std::shared_ptr<const TTranslateMacroText> parsed = ParsedTranslateText(AText);
    // Set before the branch because both forms resolve field values, and TRANSLATE_FieldValue asks
    // for it.
    ARun.HasCalc = parsed->HasCalc;
    // The offsets of the dissection refer to the raw string, not to the text of an RTF document,
    // so the RTF form searches for its macros itself.
    if (TRANSLATE_Option(ARun, to_AsRTF)) return TRANSLATE_RTFText(ARun, AText);

    QString result;
    qsizetype from = 0;
    for (const TTranslateMacro& m : parsed->Macros) {
        result += AText.mid(from, m.Start - from);
        QString value;
        // The macro text stays in the result in two cases: the macro was not resolved, or it was
        // resolved to nothing and to_KeepEmptyFieldMacro is set.
        if (TRANSLATE_ResolveMacro(ARun, m, value) &&
            !(value.isEmpty() && TRANSLATE_Option(ARun, to_KeepEmptyFieldMacro)))
            result += value;
        else
            result += AText.mid(m.Start, m.Length);
        // Values are appended and never scanned again, so a "$" in a field value does not start a
        // new macro.
        from = m.Start + m.Length;
    }
    result += AText.mid(from);
    return TRANSLATE_Finish(ARun, result);
}

QString TYClass_QuarvoObject::TRANSLATE_Finish(const TTranslateRun& ARun, const QString& AText) const
{
    QString result = AText;
    // Calculations come before alternatives: in "{%CALC[...]|none}" the calculated value must be
    // known before its being empty or not can decide the choice.
    if (!TRANSLATE_Option(ARun, to_WithOutCalc)) result = ResolveCalcMacros(result, ARun.Elevation);
    if (!TRANSLATE_Option(ARun, to_WithOutOr)) result = ResolveAlternatives(result);
    if (TRANSLATE_Option(ARun, to_UseChar13)) {
        // The order matters. Under to_DBBackSlashTag, TRANSLATE_FieldValue wrote the backslashes
        // of values as character 16. Those of the macro text become line breaks first, then the
        // marked ones return as real backslashes; the other way round they would become line
        // breaks too.
        result.replace(QLatin1Char('\\'), QLatin1Char('\r'));
        if (TRANSLATE_Option(ARun, to_DBBackSlashTag)) result.replace(QChar(16), QLatin1Char('\\'));
    }
    // These marks stand for braces of field values, written under to_GKtoSymbol. They must be
    // turned back after ResolveAlternatives, which would otherwise take the braces for a group of
    // alternatives.
    if (TRANSLATE_Option(ARun, to_SymboltoGK)) {
        result.replace(QLatin1String("DonJoGKL"), QLatin1String("{"));
        result.replace(QLatin1String("DonJoGKR"), QLatin1String("}"));
    }
    while (result.endsWith(QLatin1Char('\n')))
        result.chop(1);
    return result;
}

// The RTF form: the macros are found and replaced in the document's text
// through the RTF service; the later steps run over its text ranges as well.
QString TYClass_QuarvoObject::TRANSLATE_RTFText(TTranslateRun& ARun, const QString& ARTF)
{
    // A new document for each call, owned here, so nothing of one text carries over into the next.
    std::unique_ptr<IQuarvoRTFText> document = RequiredQuarvoRTFTextFactory().CreateRTFText();
    document->SetRTFString(ARTF);
    int from = 0;
    for (;;) {
        const int open = document->FindText(QStringLiteral("$"), from);
        if (open < 0) break;
        const int close = document->FindText(QStringLiteral("$"), open + 1);
        if (close < 0) break;
        // Dissected on each call and not taken from the cache, because the text range comes from
        // the document.
        TTranslateMacro m = DissectTranslateMacro(document->GetTextRange(open, close - open + 1));
        QString value;
        if (TRANSLATE_ResolveMacro(ARun, m, value) &&
            !(value.isEmpty() && TRANSLATE_Option(ARun, to_KeepEmptyFieldMacro))) {
            document->ReplaceText(open, close - open + 1, value);
            // Continues behind the inserted value, so dollar signs in it are not read as macros.
            // The positions shift with each replacement, which is why the search runs on the
            // document and not on offsets collected beforehand.
            from = open + int(value.size());
        } else {
            // An unresolved or kept macro is stepped over as a whole; starting at its closing "$"
            // would pair that sign with the next macro.
            from = close + 1;
        }
    }
    // The later steps see the document's text only, never its RTF groups.
    if (!TRANSLATE_Option(ARun, to_WithOutCalc))
        for (int at = document->FindText(QStringLiteral("%CALC"), 0); at >= 0;
             at = document->FindText(QStringLiteral("%CALC"), at)) {
            const int close = document->FindText(QStringLiteral("]"), at + 5);
            if (close < 0) {
                // The same rule as in ResolveCalcMacros: the 5 characters of the keyword are
                // replaced and the search ends.
                document->ReplaceText(at, 5, QStringLiteral("%CERR"));
                break;
            }
            QString value;
            EvaluateCalcMacro(document->GetTextRange(at, close - at + 1), true, value, ARun.Elevation);
            document->ReplaceText(at, close - at + 1, value);
            // Moves behind the value before the loop searches again, so the result of a
            // calculation is not evaluated a second time.
            at += int(value.size());
        }
    if (!TRANSLATE_Option(ARun, to_WithOutOr))
        for (int open = document->FindText(QStringLiteral("{"), 0); open >= 0;
             open = document->FindText(QStringLiteral("{"), open)) {
            const int close = document->FindText(QStringLiteral("}"), open + 1);
            if (close < 0) break;
            // The range holds exactly one group with its braces, so the function returns just the
            // chosen alternative, or an empty text when all are empty.
            const QString chosen = ResolveAlternatives(document->GetTextRange(open, close - open + 1));
            document->ReplaceText(open, close - open + 1, chosen);
            // A brace within the chosen text is skipped and not taken for a further group.
            open += int(chosen.size());
        }
    if (TRANSLATE_Option(ARun, to_UseChar13))
        document->ReplaceAll(QStringLiteral("\\"), QStringLiteral("\\line "));
    if (TRANSLATE_Option(ARun, to_SymboltoGK)) {
        document->ReplaceAll(QStringLiteral("DonJoGKL"), QStringLiteral("{"));
        document->ReplaceAll(QStringLiteral("DonJoGKR"), QStringLiteral("}"));
    }
    return document->GetRTFString();
}

// False means that the macro stays in the text; true with an empty AValue means that it was
// resolved to nothing. The callers treat the two differently, so an error path must choose
// deliberately between them.
bool TYClass_QuarvoObject::TRANSLATE_ResolveMacro(TTranslateRun& ARun, const TTranslateMacro& AMacro,
                                                  QString& AValue)
{
    AValue.clear();
    // A macro without a name returns false directly, without asking TRANSLATE_Unresolved, and so
    // stays in the text even under to_IgnoreUnknownFields.
    if (!AMacro.Parsed || AMacro.Name.isEmpty()) return false;
    // A system name is tried as a variable first. If no definition knows it, it goes on to the
    // field search, where it is looked up with its "%".
    if (AMacro.IsSystem) {
        qint32 kind = 0;
        QString value;
        if (TRANSLATE_FindVariable(AMacro.Name, kind, value)) {
            QString text;
            if (IsTranslateCalcVarKind(kind)) {
                bool ok = false;
                const int id = value.trimmed().toInt(&ok);
                // A value that is no number, or lies outside the range of the variables, leaves
                // the text empty. The macro is then resolved to nothing, not reported as unknown.
                if (ok && id >= 0 && id <= TLTO_CalculatedLocTypeVars::MaxID)
                    text = TRANSLATE_CalcVariable(ARun, id, AMacro.Param);
            } else if (kind == 2) {
                bool ok = false;
                const int number = value.trimmed().toInt(&ok);
                // A special text is calculated from a record, so in general data such a macro
                // gives nothing.
                if (ok && number >= 0 && number <= 32 && ARun.Record && ARun.Structure) {
                    // The first letter of the parameter chooses the form, in either case: "C"
                    // gives SEP, "R" gives DIN, anything else or no parameter gives Klartext.
                    const QChar form = AMacro.Param.isEmpty() ? QChar() : AMacro.Param.at(0).toUpper();
                    const TWB_WhatText what = form == QLatin1Char('C')   ? TWB_WhatText::SEP
                                              : form == QLatin1Char('R') ? TWB_WhatText::DIN
                                                                         : TWB_WhatText::Klartext;
                    text = SpacedSpecialText(LAYERS_CalculateRecordSpecialText(
                        *ARun.Record, *ARun.Structure, quint16(ARun.Language), quint32(number), what));
                    if (TRANSLATE_Option(ARun, to_StringInApostroph)) text = Apostrophed(text);
                }
            } else {
                // A variable of any other kind is known but has no text here, so it is treated
                // like an unknown macro.
                return TRANSLATE_Unresolved(ARun);
            }
            if (!text.isEmpty()) AValue = AMacro.Leading + text + AMacro.Trailing;
            // A variable between a depth and the next field ends the special treatment of commas,
            // whether or not it wrote something.
            ARun.AfterDepthField = false;
            return true;
        }
    }
    return TRANSLATE_ResolveFieldMacro(ARun, AMacro, AValue);
}

// Returns the kind and the raw stored value. What the value means depends on the kind, and the
// callers interpret it.
bool TYClass_QuarvoObject::TRANSLATE_FindVariable(const QString& AName, qint32& AKind, QString& AValue)
{
    TYClass_ObjectTypeDefinitions* own = QuarvoObjectDefinitions();
    // The object's own definitions come first, so a database can override a variable of the
    // program.
    if (own->FindObjectTypeVarDefs(ObjectDescriptor(), AName, AKind, AValue)) return true;
    // A variable the program's definitions give to every database of the
    // type, although this database's own definitions do not repeat it.
    TYClass_ObjectTypeDefinitions* global = QuarvoObjectTypeDefinitions();
    // The comparison with "own" saves a second search when both are the same definitions.
    return global && global != own && global->FindObjectTypeVarDefs(ObjectDescriptor(), AName, AKind, AValue);
}

// Tells the type a macro's value will have without translating it, by following the name rules of
// TRANSLATE_ResolveFieldMacro. A change to how names are looked up there belongs here too.
// Whatever cannot be determined counts as text.
TQuarvoFieldType TYClass_QuarvoObject::TRANSLATE_MacroFieldType(const QString& AMacro,
                                                                const TYClass_TableStructure* AStructure)
{
    const TTranslateMacro macro = DissectTranslateMacro(AMacro);
    if (!macro.Parsed || macro.Name.isEmpty()) return quarft_Text;
    if (macro.IsSystem) {
        qint32 kind = 0;
        QString value;
        if (TRANSLATE_FindVariable(macro.Name, kind, value)) {
            if (!IsTranslateCalcVarKind(kind)) return quarft_Text;
            bool ok = false;
            const int id = value.trimmed().toInt(&ok);
            // The variables the translation formats as numbers.
            return ok && InTranslateIDs(id, {3, 4, 5, 7, 8, 38, 69, 71, 72, 73, 74, 78, 80}) ? quarft_Double
                                                                                             : quarft_Text;
        }
    }
    // Matches the field macro path, which also restores the "%" of a system name that is no
    // variable.
    const QString name = macro.IsSystem ? QLatin1Char('%') + macro.Name : macro.Name;
    const TYClass_TableStructure* structure = AStructure;
    QString fieldName = name;
    // "FIELD" has one part, "TABLE.FIELD" two, and "TABLE.SUBTABLE.FIELD" three; the last is
    // always the field.
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() >= 2) {
        fieldName = parts.last();
        QString separator, tableDesc;
        int recordNumber = -2;
        structure = TABLES_FindMacroTable(parts.first(), QString(), separator, recordNumber, tableDesc);
        if (parts.size() == 3) structure = nullptr;  // a sub-table's structure is known only per record
        // The table part may carry a bracket, so "LOCREGHD(1)" is compared as "LOCREGHD". The
        // structure is then the general one that holds the field.
        if (!structure && parts.first()
                                  .section(QLatin1Char('('), 0, 0)
                                  .compare(QLatin1String("LOCREGHD"), Qt::CaseInsensitive) == 0) {
            TYClass_TableStructure* general = nullptr;
            if (GENDATA_FindField(fieldName, &general)) structure = general;
        }
    } else if (!structure) {
        // Without a structure and without a table part, only the general data can tell where the
        // field belongs.
        TYClass_TableStructure* general = nullptr;
        if (GENDATA_FindField(fieldName, &general)) structure = general;
    }
    if (!structure) return quarft_Text;
    int index = -1;
    const TYClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(fieldName, index);
    return field ? field->FieldTypeType() : quarft_Text;
}

// Most variables start from the raw value of Vars; the others are calculated from the record, the
// INVID or the object. An ID not listed takes the last branch and is formatted as a number unless
// to_WithOutReformat is set.
QString TYClass_QuarvoObject::TRANSLATE_CalcVariable(const TTranslateRun& ARun, int AID,
                                                     const QString& AParam)
{
    // Without Vars the raw text is empty, which the branches below must accept.
    const QString raw = ARun.Vars ? ARun.Vars->GetValue(AID) : QString();
    const bool reformat = !TRANSLATE_Option(ARun, to_WithOutReformat);
    QString text;
    if (InTranslateIDs(AID, {0, 61, 67, 68})) {
        text.clear();
    } else if (AID == 1 || AID == 79) {
        // Both IDs give the same kind of text and differ only in the flag AID == 79; a parameter
        // beginning with "T" sets the last flag.
        if (ARun.Record && ARun.Structure)
            text = LAYERS_CalculateRecordNormText(*ARun.Record, *ARun.Structure, quint16(ARun.Language), 0,
                                                  AID == 79,
                                                  AParam.startsWith(QLatin1Char('T'), Qt::CaseInsensitive));
    } else if (AID == 34 || AID == 35) {
        if (ARun.Record && ARun.Structure)
            text = LAYERS_CalcFELTTextDS(*ARun.Record, ARun.Structure->StructureDescriptor(), AID,
                                         quint16(ARun.Language));
    } else if (InTranslateIDs(AID, {3, 4, 5, 7, 8, 69, 71, 72, 73, 74, 78, 80})) {
        text = reformat ? FormatNumberTextOpt(raw, AParam, ARun.Elevation) : raw;
    } else if (InTranslateIDs(AID, {11, 55, 56, 57, 58, 59, 60, 65, 66})) {
        text = raw;
        // Dates arrive as a number in text form, perhaps with the local decimal separator, so that
        // is changed to a point before the conversion. to_DateToFloat keeps the number for callers
        // that calculate with it.
        if (!raw.isEmpty() && !TRANSLATE_Option(ARun, to_DateToFloat)) {
            text = DateToDMYStr(StrToFloatPoint(DecimalSeparatorToPoint(raw)));
            if (reformat) text = FormatDateTextOpt(text, AParam);
        }
    } else if (AID == 12) {
        text = raw;
        if (!raw.isEmpty() && !TRANSLATE_Option(ARun, to_DateToFloat)) {
            text = FormatDateTimeByPattern(QStringLiteral("hh:nn:ss"),
                                           StrToFloatPoint(DecimalSeparatorToPoint(raw)));
            if (reformat && !AParam.isEmpty()) text = FormatTimeText(text, AParam);
        }
    } else if (InTranslateIDs(AID, {13, 14, 39, 40, 41, 76, 77})) {
        text = raw;
    } else if (AID == 33) {
        text = raw;
        bool ok1 = false, ok2 = false;
        const int n = AParam.trimmed().toInt(&ok1);
        const double v = TryStrToFloatPoint(raw, ok2);
        // Adds a count that starts at 1: a raw value of 7 with the parameter "3" gives 7 + 3 - 1 =
        // 9, and the parameter "1" gives 7 itself. If either is not a number, the raw text stays.
        if (ok1 && ok2) text = QString::number(qint64(std::trunc(v)) + n - 1);
    } else if (AID == 36 || AID == 37 || AID == 38) {
        // These three values lie in the record behind its fields. With 10 fields the IDs 36, 37
        // and 38 read the indexes 10, 11 and 12, so the structure must be the one the record was
        // built with.
        const int fields = ARun.Structure ? ARun.Structure->GetFieldDefs()->Count() : -1;
        text = (ARun.Record && fields >= 0) ? ARun.Record->GetValue(fields + AID - 36) : QString();
        if (AID == 38 && reformat) text = FormatNumberTextByFormat(text, AParam, ARun.Elevation);
    } else if (AID == 54 || AID == 62 || AID == 63) {
        // The INVID of the run takes precedence, so a text can be translated for a location other
        // than this object's own.
        const QString invid = ARun.INVID.isEmpty() ? INVID_GetLocationINVID() : ARun.INVID;
        if (AID == 54) text = invid;
        if (AID == 62) text = TQuarvoInvid::ProjectOf(invid);
        if (AID == 63) {
            qint32 number = 0;
            text = TQuarvoInvid::TryLocationIDOf(invid, number) ? QString::number(number) : QString();
        }
    } else if (AID == 64) {
        text = QStringLiteral("SelectedGOMObject");
    } else if (AID == 70) {
        text = CreateGUIDString();
    } else if (AID == 75) {
        text = ObjectDescriptor();
    } else {
        text = reformat ? FormatNumberTextByFormat(raw, AParam, ARun.Elevation) : raw;
    }
    // Only the listed IDs are quoted. The numeric ones stay bare, because a formula has to
    // calculate with them.
    if (TRANSLATE_Option(ARun, to_StringInApostroph) &&
        InTranslateIDs(AID, {1, 13, 14, 34, 35, 37, 39, 40, 41, 54, 62, 75, 76, 77, 79}))
        text = Apostrophed(text);
    return text;
}

// Replaces the "<#...>" tags in prefixes, suffixes and parameters of a field macro. Each tag found
// comes back to TRANSLATE_OnMacroText through the callback.
QString TYClass_QuarvoObject::TRANSLATE_ProducerContent(const TTranslateRun& ARun,
                                                        const TYClass_TableStructure* AStructure,
                                                        const QString& AFieldName, const QString& AText)
{
    // Most texts have no tag, and for them no producer is built.
    if (!AText.contains(QLatin1String("<#"))) return AText;
    // A producer serves one kind of tag. If "<#ParamExt" occurs anywhere, the whole text is
    // handled as that kind, and a MesUnit tag in the same text gives nothing.
    const bool paramExt = AText.contains(QLatin1String("<#ParamExt"), Qt::CaseInsensitive);
    TQuarvoTranslateCOREProducer producer(AStructure, paramExt ? transpt_ParamExt : transpt_MesUnit,
                                          ARun.UnitSystem, ARun.Language);
    // Structure and field are joined by a colon, and TRANSLATE_OnMacroText splits them at the
    // first one, so both places must keep the same form.
    if (paramExt && AStructure)
        producer.FieldName = AStructure->StructureDescriptor() + QLatin1Char(':') + AFieldName;
    // Capturing "this" is enough: the producer is local and ends before this method returns.
    producer.OnHTMLTag = [this](const TQuarvoTranslateCOREProducer& P, const QString& Tag,
                                const TQuarvoTagParams& Params) {
        return TRANSLATE_OnMacroText(P, Tag, Params);
    };
    return producer.Content(AText);
}

QString TYClass_QuarvoObject::TRANSLATE_OnMacroText(const TQuarvoTranslateCOREProducer& AProducer,
                                                    const QString& ATag,
                                                    const TQuarvoTagParams& AParams) const
{
    // Both the kind of producer and the tag name must match; any other combination falls through
    // to the empty text at the end, which removes the tag.
    if (AProducer.ProducerType == transpt_ParamExt &&
        ATag.compare(QLatin1String("ParamExt"), Qt::CaseInsensitive) == 0) {
        // Without a colon the whole name counts as the field and the data type stays empty.
        const qsizetype colon = AProducer.FieldName.indexOf(QLatin1Char(':'));
        const QString dataType = colon < 0 ? QString() : AProducer.FieldName.left(colon);
        const QString field = colon < 0 ? AProducer.FieldName : AProducer.FieldName.mid(colon + 1);
        return RequiredQuarvoMeasurementFieldProperties().GetFieldProperty(
            dataType, field, TQuarvoTranslateCOREProducer::TagParam(AParams, QStringLiteral("ExtType")));
    }
    if (AProducer.ProducerType == transpt_MesUnit &&
        ATag.compare(QLatin1String("MesUnit"), Qt::CaseInsensitive) == 0) {
        if (!AProducer.TableStructure) return QString();
        // The unit belongs to the field named in the tag, which may be another one than the field
        // whose macro holds the tag.
        const TYClass_FieldDef* f = AProducer.TableStructure->GetFieldDefs()->FindFieldDef(
            TQuarvoTranslateCOREProducer::TagParam(AParams, QStringLiteral("FieldName")));
        return f ? f->GetFieldUnitSymbol(FieldUnitSystemUnit, AProducer.UnitSystem, ystr_automatic,
                                         BuildLocalizeUIString)
                 : QString();
    }
    return QString();
}

// Finds structure, table, record and field for the name in this order, then writes the value or,
// for record number -3, the values of all records. The first step that finds nothing decides
// through TRANSLATE_Unresolved.
bool TYClass_QuarvoObject::TRANSLATE_ResolveFieldMacro(TTranslateRun& ARun, const TTranslateMacro& AMacro,
                                                       QString& AValue)
{
    // Read and cleared at once, so each early return below leaves the flag off; only the normal
    // end sets it again.
    const bool afterDepth = ARun.AfterDepthField;
    ARun.AfterDepthField = false;
    QString name = AMacro.IsSystem ? QLatin1Char('%') + AMacro.Name : AMacro.Name;
    // A literal shows its text when the record satisfies the condition; a
    // literal without a condition is no macro.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('\'')) && name.endsWith(QLatin1Char('\''))) {
        if (AMacro.Condition.isEmpty()) return TRANSLATE_Unresolved(ARun);
        const TYClass_Record* record = ARun.Record;
        const TYClass_TableStructure* structure = ARun.Structure;
        // General data has no record in the run, so the condition is tested on the record of the
        // general data table.
        if (ARun.GeneralData) {
            TYClass_Table* table = nullptr;
            structure = TABLES_FindGenDataStructure();
            record = structure ? GENDATA_FindRecord(structure->StructureDescriptor(), &table) : nullptr;
        }
        // True with an empty AValue: a literal whose condition fails disappears and is not left
        // standing as a macro. Without a record or structure there is nothing to test, and the
        // literal is shown.
        if (record && structure && !TRANSLATE_ConditionHolds(AMacro.Condition, *record, *structure))
            return true;
        AValue = name.mid(1, name.size() - 2);
        return true;
    }
    // The placeholders are filled in before the name is split, because they are part of the table
    // part that TABLES_FindMacroTable searches with. Without Vars they become empty.
    if (name.contains(QLatin1String("%Find:"), Qt::CaseInsensitive)) {
        const QString borehole = ARun.Vars ? ARun.Vars->GetValue(76) : QString();
        const QString well = ARun.Vars ? ARun.Vars->GetValue(77) : QString();
        name.replace(QLatin1String("%BoreholeVersion"), borehole, Qt::CaseInsensitive);
        name.replace(QLatin1String("%WellVersion"), well, Qt::CaseInsensitive);
    }

    // The table part and the field.
    const TYClass_TableStructure* structure = ARun.Structure;
    const TYClass_Record* record = ARun.Record;
    const TYClass_Table* table = nullptr;
    QString fieldName = name;
    QString separator = QStringLiteral("\r\n");
    // -2 means that the macro names no record, -3 asks for all records, and 0 or more is a certain
    // record. TABLES_FindMacroTable can change both this and the separator.
    int recordNumber = -2;
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() >= 2) {
        fieldName = parts.last();
        QString tableDesc;
        TYClass_TableStructure* named =
            TABLES_FindMacroTable(parts.first(), ARun.INVID, separator, recordNumber, tableDesc);
        const QString tablePart = parts.first().section(QLatin1Char('('), 0, 0);
        // Only when no table of that name is found does "LOCREGHD" stand for the general data,
        // whichever of its tables holds the field.
        if (!named && tablePart.compare(QLatin1String("LOCREGHD"), Qt::CaseInsensitive) == 0) {
            TYClass_TableStructure* general = nullptr;
            if (!GENDATA_FindField(fieldName, &general)) return TRANSLATE_Unresolved(ARun);
            structure = general;
            TYClass_Table* t = nullptr;
            record = GENDATA_FindRecord(general->StructureDescriptor(), &t);
            table = t;
        } else if (named) {
            structure = named;
            table = TABLES_FindTable(tableDesc);
            // A macro that names the table being translated means the current record, not the
            // first one of that table.
            const bool isCurrent =
                ARun.Structure && named->StructureDescriptor().compare(ARun.Structure->StructureDescriptor(),
                                                                       Qt::CaseInsensitive) == 0;
            // A given number always wins. Without one, another table gives its first record, while
            // the current table keeps the record of the run.
            if (recordNumber >= 0)
                record = table ? table->FindRecord(recordNumber) : nullptr;
            else if (recordNumber == -2 && !isCurrent)
                record = table ? table->FindRecord(0) : nullptr;
            // A table and its sub-table: the first table's record names the
            // group whose temporary table holds the record.
            if (parts.size() == 3) {
                TYClass_Table* detail =
                    record ? CATTABS_GetDetailTabByRegisterRecord(named->GetDescription()->Tab_Type(), record)
                           : nullptr;
                if (!detail || !detail->GetTableStructure()) return TRANSLATE_Unresolved(ARun);
                QString subDesc;
                // The second part is read like a table part of its own and may set its own
                // separator and record number; the table it finds is not needed, as the detail
                // table is already known.
                TABLES_FindMacroTable(parts[1], ARun.INVID, separator, recordNumber, subDesc);
                table = detail;
                structure = detail->GetTableStructure();
                // Without a number the first record of the detail table is used. The record of the
                // run would not fit this structure.
                record = recordNumber >= 0 ? detail->FindRecord(recordNumber) : detail->FindRecord(0);
            }
        }
    } else if (ARun.GeneralData || !structure) {
        // If the field is not in the general data, a structure given by the caller stays in place
        // and is searched below.
        TYClass_TableStructure* general = nullptr;
        if (GENDATA_FindField(fieldName, &general)) {
            structure = general;
            TYClass_Table* t = nullptr;
            record = GENDATA_FindRecord(general->StructureDescriptor(), &t);
            table = t;
        }
    }
    if (!structure) return TRANSLATE_Unresolved(ARun);

    // Tested before the field search, so "COUNT" always means the number of records, even if the
    // table has a field of that name. A missing table counts as 0, and the 0 is written.
    if (fieldName.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0) {
        if (!table) table = TABLES_FindTable(structure->StructureDescriptor());
        AValue = AMacro.Leading + QString::number(table ? table->GetRecordCount() : 0) + AMacro.Trailing;
        return true;
    }
    int fieldIndex = -1;
    const TYClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(fieldName, fieldIndex);
    if (!field) return TRANSLATE_Unresolved(ARun);

    // Each record is formatted, and tested against the condition, on its own. Empty ones leave no
    // gap: "sand", "" and "clay" give two lines with the default separator. Prefix and suffix
    // stand once around the whole list.
    if (recordNumber == -3) {
        if (!table) table = TABLES_FindTable(structure->StructureDescriptor());
        QStringList values;
        for (int i = 0; table && i < table->GetRecordCount(); ++i) {
            const QString v =
                TRANSLATE_FieldValue(ARun, AMacro, *structure, *field, fieldIndex, table->GetRecord(i));
            if (!v.isEmpty()) values << v;
        }
        const QString joined = values.join(separator);
        if (!joined.isEmpty())
            AValue = TRANSLATE_ProducerContent(ARun, structure, fieldName, AMacro.Leading) + joined +
                     TRANSLATE_ProducerContent(ARun, structure, fieldName, AMacro.Trailing);
        return true;
    }

    const QString value = TRANSLATE_FieldValue(ARun, AMacro, *structure, *field, fieldIndex, record);
    if (!value.isEmpty()) {
        QString leading = TRANSLATE_ProducerContent(ARun, structure, fieldName, AMacro.Leading);
        // The prefix ", " becomes " " after a depth, so that the depth is followed by a blank and
        // not by a comma.
        if (afterDepth)
            while (leading.startsWith(QLatin1Char(',')))
                leading.remove(0, 1);
        AValue = leading + value + TRANSLATE_ProducerContent(ARun, structure, fieldName, AMacro.Trailing);
    }
    // Fields after the depth that write nothing leave the next one's prefix
    // without its commas too (an empty soil and colour give no " , ").
    ARun.AfterDepthField = fieldName.compare(QLatin1String("DEPTH"), Qt::CaseInsensitive) == 0 ||
                           fieldName.compare(QLatin1String("GDEPTH"), Qt::CaseInsensitive) == 0 ||
                           (afterDepth && AValue.isEmpty());
    return true;
}

// The result is passed on as the result of TRANSLATE_ResolveMacro, with AValue still empty: true
// drops the unknown macro, false leaves it in the text.
bool TYClass_QuarvoObject::TRANSLATE_Unresolved(const TTranslateRun& ARun)
{
    // Removing an unknown macro is a resolution to nothing.
    return TRANSLATE_Option(ARun, to_IgnoreUnknownFields);
}

bool TYClass_QuarvoObject::TRANSLATE_ConditionHolds(const QString& ACondition, const TYClass_Record& ARecord,
                                                    const TYClass_TableStructure& AStructure)
{
    // A condition stands inside a macro, where a "$" would end it, so field names in it are
    // written with "#": "#A#" is tested as "$A$".
    QString condition = ACondition;
    condition.replace(QLatin1Char('#'), QLatin1Char('$'));
    return RecordMatchesSelection(condition, &ARecord, AStructure.GetFieldDefs());
}

// An empty result makes the caller leave out prefix and suffix as well, so a failing condition and
// an empty field look the same in the text.
QString TYClass_QuarvoObject::TRANSLATE_FieldValue(const TTranslateRun& ARun, const TTranslateMacro& AMacro,
                                                   const TYClass_TableStructure& AStructure,
                                                   const TYClass_FieldDef& AField, int AFieldIndex,
                                                   const TYClass_Record* ARecord)
{
    // Without a record the condition is not tested; the value is then empty anyway, except for
    // units and tags, which do not need it.
    if (!AMacro.Condition.isEmpty() && ARecord &&
        !TRANSLATE_ConditionHolds(AMacro.Condition, *ARecord, AStructure))
        return QString();
    const QString& param = AMacro.Param;
    // A parameter beginning with "~" asks for the unit of the field. It is answered before the
    // value is read, so the unit appears for an empty field too.
    if (param.startsWith(QLatin1Char('~')))
        return TRANSLATE_GetFieldUnitText(AStructure, ARecord, AField, quint16(ARun.Language),
                                          ARun.UnitSystem, param.trimmed());
    QString value = ARecord ? ARecord->GetValue(AFieldIndex) : QString();
    // Only for texts with "%CALC", where the value becomes part of an expression; other texts keep
    // the notation that was entered.
    if (ARun.HasCalc && AField.EditExponent()) value = ExpandExponentNotation(value);

    QString functionName;
    QStringList arguments;
    if (SplitTextFunction(param, functionName, arguments)) {
        const QString changed = ApplyTextFunction(functionName, arguments, value);
        // A value changed by the function is final: it skips the formatting and the replacements
        // below. An unchanged one, also after bad arguments, is formatted like a field without a
        // parameter, since the parameter is a function and not a format.
        if (changed != value) return changed;
        // Tested after the function, because PadLeft can make a text out of an empty value.
        if (value.isEmpty()) return QString();
        value = AStructure.FormatFieldData(AField.Field_Name(), value, QString(),
                                           quint8(TRC_GetDrvNumb(AStructure.StructureDescriptor())),
                                           ARun.Elevation, ARun.Options);
    } else if (param.startsWith(QLatin1String("<#"))) {
        // The content of the tag takes the place of the value, which is not shown.
        return TRANSLATE_ProducerContent(ARun, &AStructure, AField.Field_Name(), param);
    } else {
        if (value.isEmpty()) return QString();
        value = AStructure.FormatFieldData(AField.Field_Name(), value, param,
                                           quint8(TRC_GetDrvNumb(AStructure.StructureDescriptor())),
                                           ARun.Elevation, ARun.Options);
    }
    // Blanks take precedence if both options are set. Otherwise character 16 marks the backslashes
    // of values, so that TRANSLATE_Finish can tell them from those of the macro text.
    if (TRANSLATE_Option(ARun, to_DBFieldCharSpace))
        value.replace(QLatin1Char('\\'), QLatin1Char(' '));
    else if (TRANSLATE_Option(ARun, to_DBBackSlashTag))
        value.replace(QLatin1Char('\\'), QChar(16));
    // Hides the braces of values from the step that resolves alternatives; to_SymboltoGK turns the
    // marks back afterwards.
    if (TRANSLATE_Option(ARun, to_GKtoSymbol)) {
        value.replace(QLatin1String("{"), QLatin1String("DonJoGKL"));
        value.replace(QLatin1String("}"), QLatin1String("DonJoGKR"));
    }
    return value;
}

// ---- Generated descriptions -------------------------------------------------------------------

void TYClass_QuarvoObject::TRANSLATE_GenerateDescription(const TYClass_TableStructure& AStructure,
                                                         TYClass_Record& ARecord, int ADescriptionField,
                                                         qint32 ALayerID)
{
    // A negative index means that the table has no description field, and the record stays
    // untouched.
    if (ADescriptionField < 0) return;
    const TYClass_FieldDef* field = AStructure.GetFieldDefs()->Field(ADescriptionField);
    if (!field) return;
    const QString descriptor = AStructure.StructureDescriptor();
    QString macro;
    if (descriptor.compare(QLatin1String("IBBSGRND"), Qt::CaseInsensitive) == 0) {
        // Each separator belongs to the macro of its field, so an empty field takes its comma with
        // it and the list closes up.
        macro = QStringLiteral(
            "$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$"
            "$[, ]STRENGTH$$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$");
    } else {
        // A layer ID of -1 stands for a main layer, any other for a sub-layer.
        const QString kind =
            ALayerID == -1 ? QStringLiteral("MainLayerDescription") : QStringLiteral("SubLayerDescription");
        TYClass_ObjectTypeDefinitions* defs = QuarvoObjectDefinitions();
        qint32 varKind = 0;
        // From the special to the general: first the variable of this table, such as
        // "X_MainLayerDescription" for a descriptor "X", then the one for all tables, and last the
        // value of kind 13.
        if (!defs->FindObjectTypeVarDefs(ObjectDescriptor(), descriptor + QLatin1Char('_') + kind, varKind,
                                         macro) &&
            !defs->FindObjectTypeVarDefs(ObjectDescriptor(), kind, varKind, macro))
            macro = defs->GetObjectTypeVarValueByType(ObjectDescriptor(), 13);
    }
    // Uses the language of the table, not that of the user interface. Without options,
    // calculations and alternatives are resolved too.
    QString text = TRANSLATE_RecordData(macro, AStructure.GetDescription()->Tab_Language(), 0, &AStructure,
                                        &ARecord, QString());
    // If the first fields are empty, the text begins with the separator of a later one: ", sand"
    // is stored as "sand".
    qsizetype lead = 0;
    while (lead < text.size() && (text[lead] == QLatin1Char(' ') || text[lead] == QLatin1Char(',')))
        ++lead;
    text.remove(0, lead);
    // A field without a length of its own is limited to 4096 characters.
    const int length = field->Field_Len() > 0 ? field->Field_Len() : 4096;
    text.truncate(length);
    // The check for an empty text comes first because text[0] needs at least one character.
    if (descriptor.compare(QLatin1String("Z1SRCLAS"), Qt::CaseInsensitive) == 0 && !text.isEmpty())
        text[0] = text[0].toUpper();
    ARecord.SetValue(ADescriptionField, text);
    // Marks the record as changed, so this follows the new value even if the text is the same as
    // before.
    ARecord.SetRecordState(trst_update);
}

// ---- Parameter trees of text macros -----------------------------------------------------------

void TYClass_QuarvoObject::TRANSLATE_BuildParameters(TYClass_QuarvoTree* ATree, TYClass_QuarvoTreeNode* ANode,
                                                     const QString& ATableDesc, bool AWithVariables)
{
    const TYClass_TableStructure* structure = TABLES_FindDataStructure(ATableDesc);
    if (!ATree || !structure) return;
    // The field names are added in any case; the variables follow below them only if asked for.
    structure->GetFieldDefs()->AddFieldNamesToTree(ATree, ANode, QString(), 0);
    if (!AWithVariables) return;
    const int type = structure->GetDescription()->Tab_Type();
    // Stays empty for table types not listed, and then no variable is offered.
    QList<int> kinds;
    if (type == 2 || type == 19 || type == 40)
        kinds = {1, 2};
    else if ((type >= 4 && type <= 8) || type == 15 || (type >= 27 && type <= 32))
        kinds = {12};
    else if (type == 9)
        kinds = {4};
    TYClass_ObjectTypeVars* vars = QuarvoObjectDefinitions()->FindObjectTypeVars(ObjectDescriptor());
    if (!vars) return;
    for (int i = 0; i < vars->Count(); ++i) {
        const TYClass_ObjectTypeVar* var = vars->Var(i);
        if (!var || !kinds.contains(int(var->VarType()))) continue;
        // The name is shown without the sign, while the descriptor carries the "%" with which a
        // macro has to name a variable.
        ATree->AddNameDescriptorNode(ANode, var->Name(), QLatin1Char('%') + var->Name(), 110, nullptr);
    }
}

// ---- The host side of ground descriptions and formulas ----------------------------------------

QString TYClass_QuarvoObject::TranslateRecordData(const QString& Macro, const TYClass_Record& Record,
                                                  const TYClass_TableStructure& Structure, qint32 Language,
                                                  const QString& UnitSystem)
{
    // The interface has the language behind the structure, the overload called has it before the
    // options; 0 means no options.
    return TRANSLATE_RecordData(Macro, Language, 0, &Structure, &Record, UnitSystem);
}

namespace {

// Formulas that provide text translate their object macros through the object.
class TQuarvoObjectMacroTranslation final : public IQuarvoObjectMacroTranslation {
public:
    QString TranslateObjectMacroText(TY_Quarvo* Object, const TYClass_Record& Record,
                                     const QString& Text) const override
    {
        // The interface passes the base type. An object of another class cannot translate macros,
        // and its text goes back unchanged.
        auto* object = dynamic_cast<TYClass_QuarvoObject*>(Object);
        if (!object) return Text;
        // The interface brings no structure, so the table holding the record is searched for by
        // address. A copy of a record is therefore not found; the structure stays null, and field
        // names without a table part are then looked up in the general data.
        const TYClass_TableStructure* structure = nullptr;
        for (const TYClass_Table* table : object->ObjectDataTables())
            for (int i = 0; i < table->GetRecordCount() && !structure; ++i)
                if (table->GetRecord(i) == &Record) structure = table->GetTableStructure();
        return object->TRANSLATE_RecordData(Text, 0, 0, structure, &Record, QString());
    }
};

}  // namespace

void InstallQuarvoObjectMacroTranslation()
{
    // Static, because only its address is passed on and must stay valid after this function
    // returns. Calling the function again sets the same pointer.
    static const TQuarvoObjectMacroTranslation translation;
    SetQuarvoObjectMacroTranslation(&translation);
}
