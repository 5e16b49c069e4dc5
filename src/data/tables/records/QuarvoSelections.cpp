#include "data/tables/records/QuarvoSelections.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/formula/Quarvo_FormulaEngine.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QChar kDollar = QLatin1Char('$');
const QChar kQuote = QLatin1Char('\'');

// A-Z upper-cased; every other character as it is (the keywords are upper case).
QChar AsciiUpperChar(QChar C)
{
    const char16_t u = C.unicode();
    return u >= 'a' && u <= 'z' ? QChar(char16_t(u - 32)) : C;
}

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
    // Asked once per record with the same text: the shared text answers
    // without comparing characters.
    if (FFormula && (FPreparedText.isSharedWith(PreparedText) || FPreparedText == PreparedText))
        return *FFormula;
    // Each macro of an element becomes that element's placeholder, so that a
    // value never enters the text.
    QHash<QString, int> elementOf;
    for (int k = Count() - 1; k >= 0; --k)
        elementOf.insert(AsciiUpper(At(k)->OpName), k);  // the first of a name wins
    QString formula;
    formula.reserve(PreparedText.size());
    qsizetype at = 0;
    for (const TMacroSpan& macro : FieldMacros(PreparedText)) {
        formula += QStringView(PreparedText).mid(at, macro.Start - at);
        const QStringView text = QStringView(PreparedText).mid(macro.Start, macro.Length);
        const int element = elementOf.value(AsciiUpper(text), -1);
        if (element >= 0 && element < FormulaPlaceholderLimit)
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

namespace {

// One kind of special operator over the condition in one pass. The text is
// read from left to right and written anew: a keyword outside string
// literals and field macros takes the field macro written last before it
// and the operand after it; that clause becomes the placeholder of its
// element, and so does every later clause of the same text (ignoring case),
// which is what replacing the clause wherever it occurs gives. Once a clause
// cannot be read (no field macro before it, no operand after it) no further
// element of the kind is made; clauses seen before are still replaced.
class TSpecialOperatorPass {
public:
    TSpecialOperatorPass(const TSpecialOperator& Op, const TYClass_FieldDefs* Fields,
                         TQuarvoFieldType CellType, int& Counter, int_OpParams& Elements)
        : FOp(Op), FKeyword(Op.Keyword), FFields(Fields), FCellType(CellType), FCounter(Counter),
          FElements(Elements)
    {
    }

    QString Run(const QString& Text)
    {
        // A text without the keyword has nothing of this kind (the search
        // ignores case beyond A-Z too, so it finds at least what the pass
        // would).
        if (!Text.contains(FKeyword, Qt::CaseInsensitive)) return Text;
        FOut.clear();
        FOut.reserve(Text.size());
        // Where the next quote and the next ")" are, so that the end of an
        // operand is known without a search.
        FNextQuote.assign(size_t(Text.size()) + 1, -1);
        FNextClose.assign(size_t(Text.size()) + 1, -1);
        for (qsizetype k = Text.size() - 1; k >= 0; --k) {
            FNextQuote[size_t(k)] = Text[k] == kQuote ? k : FNextQuote[size_t(k) + 1];
            FNextClose[size_t(k)] = Text[k] == QLatin1Char(')') ? k : FNextClose[size_t(k) + 1];
        }
        qsizetype i = 0;
        while (i < Text.size()) {
            if (!FQuote && !FMacro && AsciiUpperChar(Text[i]) == FKeyword[0] &&
                MatchesAsciiAt(Text, i, FKeyword) && Clause(Text, i))
                continue;
            Emit(Text[i++]);
        }
        return FOut;
    }

private:
    struct Dollar {
        qsizetype At;  // in FOut
        bool Quote, Macro, PlainQuote;
    };

    // The states of the text written so far: the keyword's (literals
    // outside macros, macros outside literals) and the plain literals in
    // which a "$" is no macro sign.
    void Emit(QChar C)
    {
        if (C == kDollar && !FPlainQuote) FDollars.push_back({FOut.size(), FQuote, FMacro, FPlainQuote});
        if (!FMacro && C == kQuote)
            FQuote = !FQuote;
        else if (!FQuote && C == kDollar)
            FMacro = !FMacro;
        if (C == kQuote) FPlainQuote = !FPlainQuote;
        FOut.append(C);
    }
    void Emit(const QString& Text)
    {
        for (QChar c : Text)
            Emit(c);
    }

    // The last character of the operand after the keyword at At, as the
    // readers of lists and quoted values find it; -1 when there is none.
    qsizetype OperandEnd(const QString& Text, qsizetype At) const
    {
        const int after = int(At + FKeyword.size());
        if (FOp.Kind == skInTree || FOp.Kind == skHas) {
            const int open = IndexOfCharAfterBlanks(Text, after, QLatin1Char('('));
            if (open >= 0) return FNextClose[size_t(open) + 1];
        } else if (FOp.Kind != skLike) {
            return after - 1;
        }
        const int open = IndexOfCharAfterBlanks(Text, after, kQuote);
        return open < 0 ? -1 : FNextQuote[size_t(open) + 1];
    }
    // What a clause looks like without its text: its field macro, and the
    // lengths of the text between macro and keyword and of all of it.
    static QString Shape(const QString& FoldedMacro, qsizetype Gap, qsizetype Length)
    {
        return FoldedMacro + QChar(1) + QString::number(Gap) + QChar(1) + QString::number(Length);
    }

    // The clause of the keyword at At; true when it was replaced, with the
    // reading position after it.
    bool Clause(const QString& Text, qsizetype& At)
    {
        if (FStopped && FNames.isEmpty()) return false;
        if (FDollars.size() < 2) return Stop();
        const Dollar open = FDollars[FDollars.size() - 2];
        const qsizetype close = FDollars.back().At;
        const qsizetype operandEnd = OperandEnd(Text, At);
        if (operandEnd < 0) return Stop();
        // After a clause that could not be read only clauses met before are
        // replaced: those of another shape are passed by without reading.
        const QString macro = AsciiUpper(QStringView(FOut).mid(open.At, close - open.At + 1));
        const qsizetype length = FOut.size() - open.At + operandEnd - At + 1;
        const QString shape = Shape(macro, FOut.size() - close - 1, length);
        if (FStopped && !FShapes.contains(shape)) return false;

        int end = int(At + FKeyword.size() - 1);
        QString pattern;
        QStringList list;
        if (FOp.Kind == skInTree || FOp.Kind == skHas)
            ExtractParenthesizedList(Text, int(At), int(FKeyword.size()), end, list);
        else if (FOp.Kind == skLike)
            ExtractQuotedValue(Text, int(At), int(FKeyword.size()), end, pattern);
        const QString clause = FOut.mid(open.At) + Text.mid(At, end - At + 1);
        const QString folded = AsciiUpper(clause);
        QString name = FNames.value(folded);
        if (name.isNull()) {
            if (FStopped) return false;
            QuarvoPtr<int_OpParam> element = int_OpParam::Create();
            ++FCounter;
            element->OpType = FOp.Type;
            element->OpNot = FOut.mid(close + 1).contains(QLatin1String("NOT"), Qt::CaseInsensitive);
            element->OpName = QStringLiteral("$\u00A7OPCODE_") + QString::number(FCounter) + kDollar;
            element->OpValue = pattern;
            SetField(*element, Trim(FOut.mid(open.At + 1, close - open.At - 1)).toUpper(), FFields,
                     FCellType);
            if (FOp.Kind == skInTree && element->FldIndex >= 0) FillTreeCodes(*element, FFields, list);
            if (FOp.Kind == skHas) element->OpCodeList = std::make_unique<QStringList>(list);
            name = element->OpName;
            FNames.insert(folded, name);
            FShapes.insert(shape);
            FElements.Add(std::move(element));
        }
        // The clause leaves the text: back to the states before its "$".
        FOut.truncate(open.At);
        while (!FDollars.empty() && FDollars.back().At >= open.At)
            FDollars.pop_back();
        FQuote = open.Quote;
        FMacro = open.Macro;
        FPlainQuote = open.PlainQuote;
        Emit(name);
        At = end + 1;
        return true;
    }
    bool Stop()
    {
        FStopped = true;
        return false;
    }

    const TSpecialOperator& FOp;
    const QStringView FKeyword;
    const TYClass_FieldDefs* FFields;
    const TQuarvoFieldType FCellType;
    int& FCounter;
    int_OpParams& FElements;
    QString FOut;
    std::vector<Dollar> FDollars;  // the "$" outside plain literals
    bool FQuote = false, FMacro = false, FPlainQuote = false;
    bool FStopped = false;
    QHash<QString, QString> FNames;  // clause (A-Z upper) -> its placeholder
    QSet<QString> FShapes;
    std::vector<qsizetype> FNextQuote, FNextClose;
};

}  // namespace

void PrepareRecordSelection(const TYClass_FieldDefs* Fields, TQuarvoFieldType CellType,
                            const QString& Condition, QString& PreparedText, int_OpParams& Elements)
{
    Elements.FreeAll();
    Elements.Reset();
    // A condition longer than a formula may be stays as it is: its formula
    // is a syntax error.
    if (Condition.size() > FormulaMaxLength) {
        PreparedText = Condition;
        return;
    }
    QString text = Condition;
    int counter = 0;
    for (const TSpecialOperator& op : kSpecialOperators)
        text = TSpecialOperatorPass(op, Fields, CellType, counter, Elements).Run(text);
    QSet<QString> known;
    for (const int_OpParam* e : Elements)
        known.insert(AsciiUpper(e->OpName));
    for (const TMacroSpan& macro : FieldMacros(text)) {
        const QString written = text.mid(macro.Start, macro.Length);
        const QString folded = AsciiUpper(written);
        if (known.contains(folded)) continue;
        known.insert(folded);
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

// The text of a field the record has no value of.
const QString NoRecordValue;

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
        // Read in place: a table's selection reads a number of every row.
        QStringView text = TrimmedView(Value);
        if (text.isEmpty()) {
            if (EmptyAsEmpty)
                Formula.SetNumber(Index, InvalidValue);
            else
                Formula.SetNumber(Index, 0);
            return;
        }
        // A value above a limit (">5") compares above the limit.
        const bool above = text.startsWith(QLatin1Char('>'));
        if (above) {
            while (text.startsWith(QLatin1Char('>')))
                text = text.sliced(1);
            text = TrimmedView(text);
        }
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
        // The record's own text, not a copy of it.
        const TMEMClass_RecordValue* stored =
            Record ? Record->MEMValues().GetRecordValue(e.FldIndex) : nullptr;
        const QString& value = Record ? (stored ? stored->Value : NoRecordValue) : CellText;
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
