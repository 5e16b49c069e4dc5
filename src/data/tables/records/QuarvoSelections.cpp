#include "data/tables/records/QuarvoSelections.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QChar kDollar = QLatin1Char('$');
const QChar kQuote = QLatin1Char('\'');

bool MatchesAsciiAt(const QString& Text, qsizetype At, QStringView Word)
{
    return At + Word.size() <= Text.size() && SameTextAscii(QStringView(Text).mid(At, Word.size()), Word);
}

// The positions of the "$" signs outside string literals.
std::vector<qsizetype> DollarPositions(const QString& Text)
{
    std::vector<qsizetype> result;
    bool inQuote = false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == kQuote)
            inQuote = !inQuote;
        else if (!inQuote && Text[i] == kDollar)
            result.push_back(i);
    }
    return result;
}

// The first occurrence of the keyword outside string literals and field
// macros; -1 when there is none. A keyword inside a text or a field name is
// text ($NAME$ = 'HAS', $HASTYPE$ = 1).
qsizetype FindKeyword(const QString& Text, QStringView Keyword)
{
    bool inQuote = false, inMacro = false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (!inMacro && c == kQuote) {
            inQuote = !inQuote;
            continue;
        }
        if (inQuote) continue;
        if (c == kDollar) {
            inMacro = !inMacro;
            continue;
        }
        if (!inMacro && MatchesAsciiAt(Text, i, Keyword)) return i;
    }
    return -1;
}

// Every occurrence of Part outside string literals (ignoring case) replaced.
QString ReplaceOutsideLiterals(const QString& Text, const QString& Part, const QString& Replacement)
{
    if (Part.isEmpty()) return Text;
    QString result;
    result.reserve(Text.size());
    bool inQuote = false;
    for (qsizetype i = 0; i < Text.size();) {
        if (!inQuote && MatchesAsciiAt(Text, i, Part)) {
            result += Replacement;
            i += Part.size();
            continue;
        }
        if (Text[i] == kQuote) inQuote = !inQuote;
        result += Text[i++];
    }
    return result;
}

// The field macros outside string literals in order of appearance: start
// position and length (with both "$").
struct TMacroSpan {
    qsizetype Start;
    qsizetype Length;
};
std::vector<TMacroSpan> FieldMacros(const QString& Text)
{
    const std::vector<qsizetype> dollars = DollarPositions(Text);
    std::vector<TMacroSpan> result;
    for (size_t k = 0; k + 1 < dollars.size(); k += 2)
        result.push_back({dollars[k], dollars[k + 1] - dollars[k] + 1});
    return result;
}

void SetField(int_OpParam& Element, const QString& FieldName, const TYClass_FieldDefs* Fields,
              TQuarvoFieldType CellType)
{
    if (Fields) {
        int index = -1;
        const TYClass_FieldDef* field = Fields->FindFieldDef(FieldName, index);
        if (field) {
            Element.FldIndex = index;
            Element.FldType = field->FieldTypeType();
        }
    } else if (SameTextAscii(FieldName, u"%CELLTEXT")) {
        Element.FldIndex = 0;
        Element.FldType = CellType;
    }
}

enum TSpecialKind { skInTree, skHas, skLike, skIsNull, skIsNotNull };

struct TSpecialOperator {
    TSpecialKind Kind;
    const char16_t* Keyword;
    Tint_OpParamType Type;
};

constexpr TSpecialOperator kSpecialOperators[] = {
    {skInTree, u"INTREE", opt_InTree},
    {skHas, u"HAS", opt_Has},
    {skLike, u"LIKE", opt_Like},
    {skIsNull, u"=NULL", opt_IsNULL},
    {skIsNotNull, u"<>NULL", opt_IsNotNULL},
};

void FillTreeCodes(int_OpParam& Element, const TYClass_FieldDefs* Fields, const QStringList& Codes)
{
    Element.TreeCodes = std::make_unique<QStringList>();
    const TYClass_FieldDef* field = Fields ? Fields->Field(Element.FldIndex) : nullptr;
    const IQuarvoDictionary* dictionary =
        field && field->IsDicField() ? field->DICT_GetDictionary() : nullptr;
    if (!dictionary || !dictionary->TREE_HasTree()) return;
    for (const QString& code : Codes)
        dictionary->TREE_GetTreeNodeCodes(code, *Element.TreeCodes);
    std::sort(Element.TreeCodes->begin(), Element.TreeCodes->end());
    Element.TreeCodes->erase(std::unique(Element.TreeCodes->begin(), Element.TreeCodes->end()),
                             Element.TreeCodes->end());
}

}  // namespace

// ---- Elements ----------------------------------------------------------------------------------

QuarvoPtr<int_OpParam> int_OpParam::Create()
{
    return QuarvoPtr<int_OpParam>(new int_OpParam());
}

int_OpParams::int_OpParams() : TQuarvoObjectCollectionBase<int_OpParam>(true) {}

int_OpParams::~int_OpParams() = default;

void int_OpParams::Reset()
{
    FPreparedText.clear();
    FFormula.reset();
}

TQuarvo_PreparedFormula& int_OpParams::PreparedFormula(const QString& PreparedText)
{
    if (FFormula && FPreparedText == PreparedText) return *FFormula;
    // Each macro of an element becomes that element's placeholder, so that a
    // value never enters the text.
    QString formula;
    formula.reserve(PreparedText.size());
    qsizetype at = 0;
    for (const TMacroSpan& macro : FieldMacros(PreparedText)) {
        formula += QStringView(PreparedText).mid(at, macro.Start - at);
        const QStringView text = QStringView(PreparedText).mid(macro.Start, macro.Length);
        int element = -1;
        for (int k = 0; k < Count() && element < 0; ++k)
            if (SameTextAscii(text, At(k)->OpName)) element = k;
        if (element >= 0)
            formula += FormulaPlaceholderText(element);
        else
            formula += text;
        at = macro.Start + macro.Length;
    }
    formula += QStringView(PreparedText).mid(at);
    auto prepared = std::make_unique<TQuarvo_PreparedFormula>();
    prepared->SetCondition(formula, true);
    FFormula = std::move(prepared);
    FPreparedText = PreparedText;
    return *FFormula;
}

// ---- Preparation ----------------------------------------------------------------------------------

void PrepareRecordSelection(const TYClass_FieldDefs* Fields, TQuarvoFieldType CellType,
                            const QString& Condition, QString& PreparedText, int_OpParams& Elements)
{
    Elements.FreeAll();
    Elements.Reset();
    QString text = Condition;
    int counter = 0;
    for (const TSpecialOperator& op : kSpecialOperators) {
        const QStringView keyword(op.Keyword);
        // Each round removes the occurrence it found; the bound only guards
        // against a text that would not shrink.
        for (qsizetype guard = text.size() + 1; guard > 0; --guard) {
            const qsizetype at = FindKeyword(text, keyword);
            if (at < 0) break;
            std::vector<qsizetype> dollars = DollarPositions(text);
            const auto before = std::lower_bound(dollars.begin(), dollars.end(), at);
            if (before - dollars.begin() < 2) break;
            const qsizetype close = *(before - 1);
            const qsizetype open = *(before - 2);
            const QString fieldName = Trim(text.mid(open + 1, close - open - 1)).toUpper();

            int end = int(at + keyword.size() - 1);
            QString pattern;
            QStringList list;
            if (op.Kind == skInTree || op.Kind == skHas) {
                if (!ExtractParenthesizedList(text, int(at), int(keyword.size()), end, list)) break;
            } else if (op.Kind == skLike) {
                if (!ExtractQuotedValue(text, int(at), int(keyword.size()), end, pattern)) break;
            }

            QuarvoPtr<int_OpParam> element = int_OpParam::Create();
            ++counter;
            element->OpType = op.Type;
            element->OpNot =
                text.mid(close + 1, at - close - 1).contains(QLatin1String("NOT"), Qt::CaseInsensitive);
            element->OpName = QStringLiteral("$\u00A7OPCODE_") + QString::number(counter) + kDollar;
            element->OpValue = pattern;
            SetField(*element, fieldName, Fields, CellType);
            if (op.Kind == skInTree && element->FldIndex >= 0) FillTreeCodes(*element, Fields, list);
            if (op.Kind == skHas) element->OpCodeList = std::make_unique<QStringList>(list);
            const QString clause = text.mid(open, end - open + 1);
            text = ReplaceOutsideLiterals(text, clause, element->OpName);
            Elements.Add(std::move(element));
        }
    }
    for (const TMacroSpan& macro : FieldMacros(text)) {
        const QString written = text.mid(macro.Start, macro.Length);
        bool known = false;
        for (const int_OpParam* e : Elements)
            known = known || SameTextAscii(written, e->OpName);
        if (known) continue;
        QuarvoPtr<int_OpParam> element = int_OpParam::Create();
        element->OpType = opt_FieldValue;
        element->OpName = written;
        SetField(*element, Trim(written.mid(1, written.size() - 2)).toUpper(), Fields, CellType);
        Elements.Add(std::move(element));
    }
    PreparedText = text;
}

// ---- Evaluation ------------------------------------------------------------------------------------

namespace {

// A field value (or the cell text) as the value of its placeholder.
void SetFieldValue(TQuarvo_PreparedFormula& Formula, int Index, const int_OpParam& Element,
                   const QString& Value, bool IsRecordValue, bool EmptyAsEmpty)
{
    const bool numeric = Element.FldType == quarft_Int || Element.FldType == quarft_Double;
    if (Value.isEmpty() && IsRecordValue) {
        // The comparison the empty value stands in is false.
        Formula.SetEmpty(Index, numeric ? FormulaType::NumType : FormulaType::StringType);
        return;
    }
    switch (Element.FldType) {
    case quarft_Int:
    case quarft_Double: {
        QString text = Trim(Value);
        if (text.isEmpty()) {
            if (EmptyAsEmpty)
                Formula.SetNumber(Index, InvalidValue);
            else
                Formula.SetNumber(Index, 0);
            return;
        }
        // A value above a limit (">5") compares above the limit.
        const bool above = text.startsWith(QLatin1Char('>'));
        if (above) text = Trim(TrimLeftChar(text, QLatin1Char('>')));
        // A text that is no number has no value: the condition fails to build.
        const double number = StrToFloatPoint(text);
        Formula.SetNumber(Index, above ? number + 1e-10 : number);
        return;
    }
    case quarft_Date: Formula.SetText(Index, FormatDMYDateBySpec(Value, QStringLiteral("yyyymmdd"))); return;
    case quarft_TimeStamp: {
        QString stamp;
        try {
            if (!Trim(Value).isEmpty())
                stamp = FormatDMYDateTimeText(Value, QStringLiteral("yyyymmddhhmmss"));
        } catch (const EConvertError&) {
            stamp.clear();
        }
        Formula.SetText(Index, stamp);
        return;
    }
    default: Formula.SetText(Index, Value); return;
    }
}

}  // namespace

bool EvaluatePreparedSelection(const QString& PreparedText, int_OpParams& Elements,
                               const TYClass_Record* Record, const QString& CellText, QString* EvaluatedText,
                               bool EmptyAsEmpty, bool StopOnUnknown, bool& HadEmpty, QChar AnySequence,
                               QChar AnyCharacter)
{
    HadEmpty = false;
    if (EvaluatedText) EvaluatedText->clear();
    TQuarvo_PreparedFormula& formula = Elements.PreparedFormula(PreparedText);
    formula.ClearValues();
    for (int k = 0; k < Elements.Count(); ++k) {
        const int_OpParam& e = *Elements.At(k);
        if (e.FldIndex == -1) {
            HadEmpty = true;
            if (StopOnUnknown) return false;
        }
        const QString value = Record ? Record->GetValue(e.FldIndex) : CellText;
        switch (e.OpType) {
        case opt_FieldValue: SetFieldValue(formula, k, e, value, Record != nullptr, EmptyAsEmpty); break;
        case opt_InTree:
            // Without a record or a known field the operator has no value and
            // the condition fails to build.
            if (!Record || !e.TreeCodes) break;
            if (value.isEmpty()) {
                HadEmpty = true;
                formula.SetBool(k, e.OpNot);
            } else {
                const bool found = std::binary_search(e.TreeCodes->cbegin(), e.TreeCodes->cend(), value);
                formula.SetBool(k, found != e.OpNot);
            }
            break;
        case opt_Like:
            if (value.isEmpty()) HadEmpty = true;
            formula.SetBool(k,
                            MatchesWildcardEx(value, e.OpValue, AnySequence, true, AnyCharacter) != e.OpNot);
            break;
        case opt_Has:
            if (Record && !e.OpCodeList) break;
            if (value.isEmpty()) {
                HadEmpty = true;
                formula.SetBool(k, e.OpNot);
            } else {
                const bool match = e.OpCodeList && MatchLikePatterns(value, *e.OpCodeList);
                formula.SetBool(k, match != e.OpNot);
            }
            break;
        case opt_IsNULL: formula.SetBool(k, value.isEmpty()); break;
        case opt_IsNotNULL: formula.SetBool(k, !value.isEmpty()); break;
        }
    }
    if (EvaluatedText) *EvaluatedText = formula.SubstitutedText();
    return formula.CalculateCondition();
}

bool EvaluateCellSelection(const QString& CellText, const QString& Condition, TQuarvoFieldType CellType,
                           bool EmptyAsEmpty, QChar AnySequence, QChar AnyCharacter)
{
    if (CellText.isEmpty() || Condition.isEmpty()) return false;
    try {
        int_OpParams elements;
        QString prepared;
        PrepareRecordSelection(nullptr, CellType, Condition, prepared, elements);
        bool hadEmpty = false;
        return EvaluatePreparedSelection(prepared, elements, nullptr, CellText, nullptr, EmptyAsEmpty, true,
                                         hadEmpty, AnySequence, AnyCharacter);
    } catch (const EPlatformError&) {
        return false;
    }
}

bool EvaluateRecordSelection(const QString& Condition, const TYClass_Record* Record,
                             const TYClass_FieldDefs* Fields, bool EmptyAsEmpty, bool& HadEmpty,
                             QChar AnySequence, QChar AnyCharacter)
{
    HadEmpty = false;
    if (Condition.isEmpty() || !Record || !Fields) return false;
    try {
        int_OpParams elements;
        QString prepared;
        PrepareRecordSelection(Fields, quarft_Text, Condition, prepared, elements);
        return EvaluatePreparedSelection(prepared, elements, Record, QString(), nullptr, EmptyAsEmpty, true,
                                         HadEmpty, AnySequence, AnyCharacter);
    } catch (const EPlatformError&) {
        return false;
    }
}

bool RecordMatchesSelection(const QString& Condition, const TYClass_Record* Record,
                            const TYClass_FieldDefs* Fields)
{
    bool hadEmpty = false;
    const bool result = EvaluateRecordSelection(Condition, Record, Fields, false, hadEmpty, QLatin1Char('%'),
                                                QLatin1Char('_'));
    return result && !hadEmpty;
}
