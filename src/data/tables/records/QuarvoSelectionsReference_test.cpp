// The preparation of record selections as it was before it became one pass
// per kind of special operator: every clause searched from the start of the
// text and replaced through the whole text. The differential test compares
// both; nothing else uses it.
#include "data/tables/records/QuarvoSelectionsReference_test.h"

#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <algorithm>
#include <vector>

namespace SelectionsReference {

namespace detail {

const QChar kDollar = QLatin1Char('$');
const QChar kQuote = QLatin1Char('\'');

// The length test comes first, so a word that would run past the end of the text is no match
// rather than a comparison with a shortened piece. Letter case is ignored, so "like" is found for
// u"LIKE".
bool MatchesAsciiAt(const QString& Text, qsizetype At, QStringView Word)
{
    return At + Word.size() <= Text.size() && SameTextAscii(QStringView(Text).mid(At, Word.size()), Word);
}

// The positions of the "$" signs outside string literals.
std::vector<qsizetype> DollarPositions(const QString& Text)
{
    // A doubled quote inside a literal flips inQuote twice and so leaves the literal open: 'it''s'
    // stays one text. For $A$ = 'US$' the result is 0 and 2; the "$" in the literal is not
    // counted.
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
    // In $HASWATER$ HAS ('a') the letters HAS at position 1 are passed over because inMacro is
    // set, and the keyword is found at 11. No word boundary is tested, so the letters also match
    // inside a longer bare word.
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
    // An empty part would match at every position and advance by nothing, so the loop would not
    // end.
    if (Part.isEmpty()) return Text;
    QString result;
    result.reserve(Text.size());
    bool inQuote = false;
    for (qsizetype i = 0; i < Text.size();) {
        // A match is skipped as a whole, including the quotes in it, without touching inQuote.
        // This keeps the state right as long as the part holds its quotes in pairs, as in $A$ LIKE
        // 'x'.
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
    // Signs are paired from the left, and a last one without a partner gives no macro. $A$ > $B$
    // has signs at 0, 2, 6 and 8 and gives the spans {0, 3} and {6, 3}. Written as k + 1 < size,
    // the bound also holds for an empty vector, where size() - 1 would wrap around.
    for (size_t k = 0; k + 1 < dollars.size(); k += 2)
        result.push_back({dollars[k], dollars[k + 1] - dollars[k] + 1});
    return result;
}

// A name that is not found leaves FldIndex at -1 and the type at text, which is how an unknown
// field is recognised later. The cell text macro is only looked at when there is no field list.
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

// The order of this table sets the order of the elements and their numbers, not the order in the
// text: $A$ LIKE 'x' and $B$ INTREE ('y') makes INTREE number 1 and LIKE number 2.
constexpr TSpecialOperator kSpecialOperators[] = {
    {skInTree, u"INTREE", opt_InTree},
    {skHas, u"HAS", opt_Has},
    {skLike, u"LIKE", opt_Like},
    {skIsNull, u"=NULL", opt_IsNULL},
    {skIsNotNull, u"<>NULL", opt_IsNotNULL},
};

void FillTreeCodes(int_OpParam& Element, const TYClass_FieldDefs* Fields, const QStringList& Codes)
{
    // Created before the checks, so a field without a dictionary tree has an empty code list, not
    // a null one.
    Element.TreeCodes = std::make_unique<QStringList>();
    const TYClass_FieldDef* field = Fields ? Fields->Field(Element.FldIndex) : nullptr;
    const IQuarvoDictionary* dictionary =
        field && field->IsDicField() ? field->DICT_GetDictionary() : nullptr;
    if (!dictionary || !dictionary->TREE_HasTree()) return;
    for (const QString& code : Codes)
        dictionary->TREE_GetTreeNodeCodes(code, *Element.TreeCodes);
    // Listed codes may overlap, as A and a code below it, and then deliver the same code twice.
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    std::sort(Element.TreeCodes->begin(), Element.TreeCodes->end());
    Element.TreeCodes->erase(std::unique(Element.TreeCodes->begin(), Element.TreeCodes->end()),
                             Element.TreeCodes->end());
}

}  // namespace detail
using namespace detail;

void PrepareRecordSelection(const TYClass_FieldDefs* Fields, TQuarvoFieldType CellType,
                            const QString& Condition, QString& PreparedText, int_OpParams& Elements)
{
    Elements.FreeAll();
    // Two conditions can have the same prepared text and different elements: $A$ LIKE 'x' and $A$
    // LIKE 'y' both become one placeholder with number 1. Comparing texts would not notice the
    // change, so the parsed formula is dropped here.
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
            // Without a whole macro before it the keyword stays in the text. The search for this
            // kind ends here, because the next round would find the same occurrence again.
            if (before - dollars.begin() < 2) break;
            // The two signs nearest before the keyword delimit its field. In $PETRO$ NOT LIKE 'S%'
            // the keyword is at 12, close is 6 and open is 0; the text between close and the
            // keyword, " NOT ", decides OpNot below.
            const qsizetype close = *(before - 1);
            const qsizetype open = *(before - 2);
            const QString fieldName = Trim(text.mid(open + 1, close - open - 1)).toUpper();

            // Index of the clause's last character. A null test ends with its keyword: in $A$=NULL
            // the keyword is at 3 and end is 7. For the other kinds the extraction moves it to the
            // end of the list or value.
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
            // The same clause written twice is replaced in both places and shares this one
            // element.
            text = ReplaceOutsideLiterals(text, clause, element->OpName);
            Elements.Add(std::move(element));
        }
    }
    // Placeholders have the form of field macros and turn up in this list too; the comparison with
    // the existing names skips them. It also skips a field already met, so $DEPTH$ and $depth$
    // share one element under the first spelling.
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

}  // namespace SelectionsReference
