/*
 * Holds the conditions that narrow a query: selectors with a macro and a parameter, grouped into
 * pre-selections. Expression() builds the finished condition from both on each call, so a change
 * to either takes effect at once. The typed setters store the parameter independent of the user's
 * locale, with a decimal point or as an eight-digit date, and GetParamFrameText turns it into
 * display text. A pre-selection walks its selectors to collect expressions, to take over
 * quick-view values and to expand a HASLOOP condition. For the last, GetLOOPSelection lists the
 * variants and SetLOOPSelection then puts one of them into the first selector.
 */
#include "model/queries/object/TYClass_Selector.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_PropertyImages.h"
#include "core/TY_Resources.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"

QUARVO_CLASS_IMPL(TYClass_Selector)
QUARVO_ITEMS_IMPL(TYClass_Selector)
QUARVO_CLASS_IMPL(TYClass_Selectors)
QUARVO_ITEMS_IMPL(TYClass_Selectors)
QUARVO_CLASS_IMPL(TYClass_PreSelection)
QUARVO_ITEMS_IMPL(TYClass_PreSelection)
QUARVO_CLASS_IMPL(TYClass_PreSelections)
QUARVO_CLASS_IMPL(TYFrame_GraphicSelector)
QUARVO_CLASS_IMPL(TYFrame_NamedPreSelection)
QUARVO_ITEMS_IMPL(TYClass_PreSelections)

namespace {

// The same ID as kSelectorObjectQueryClassID further down. A pre-selection's name depends on this
// one and its frame on the other, so the two must stay equal.
constexpr quint16 YQQueryClassID = 416;

// Shared by both lists, which differ only in the class of their items.
void SetSelectorCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.PropsMsg = 203;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

// Removes the outer blanks and one pair of quotes, so "'20240131'" becomes 20240131. Quotes inside
// the text stay as they are.
QString SelectorUnquoted(QString Text)
{
    Text = Text.trimmed();
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (Text.size() >= 2 && Text.startsWith(QLatin1Char('\'')) && Text.endsWith(QLatin1Char('\'')))
        Text = Text.mid(1, Text.size() - 2);
    return Text;
}

}  // namespace

// ---- Selector ----------------------------------------------------------------------------------

void TYClass_Selector::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_Selector::GetUserClassName() const
{
    return SelectorName().isEmpty() ? GetResString(3321) : SelectorName();
}

qint32 TYClass_Selector::GetImageIndex() const
{
    return PR_Selector;
}

// Picks the help page by the object the selector sits under. The table is searched from the top,
// so its order decides if more than one of these classes is a parent.
qint32 TYClass_Selector::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    static const std::pair<const char*, qint32> owners[] = {{"TYClass_YDChartDrawSeries", 654},
                                                            {"TYClass_YDTimeLineDrawSeries", 529},
                                                            {"TYClass_ReportDataSource", 916},
                                                            {"TYClass_DataSeqParam", 4283}};
    for (const auto& [name, help] : owners) {
        const quint16 id = QuarvoTableClassID(QString::fromLatin1(name));
        // An ID of 0 is taken as an unknown class name, and that entry is passed over.
        if (id != 0 && HasAsParent(id)) return help;
    }
    return HelpClassID();
}

// Returns true even without a name, so all unnamed selectors hand out the same empty ID.
bool TYClass_Selector::CollectionCompareItemID(QString& ID)
{
    ID = SelectorName();
    return true;
}

// The type is not stored but read from the placeholder in the macro, in any case. If a macro has
// several kinds, the first in this order wins, and Expression() then replaces that kind alone.
TSelectorParamType TYClass_Selector::ParamType() const
{
    const QString m = AsciiUpper(ExpressionMacro());
    if (m.contains(QLatin1StringView("%NUMERICPARAM"))) return tspt_numeric;
    if (m.contains(QLatin1StringView("%STRINGPARAM"))) return tspt_string;
    if (m.contains(QLatin1StringView("%DATEPARAM"))) return tspt_date;
    return tspt_without;
}

QString TYClass_Selector::Expression() const
{
    QString e = ExpressionMacro();
    const QString p = SelectorDefaultParam();
    switch (ParamType()) {
    case tspt_numeric: {
        double v = 0;
        // The number is parsed and written anew, so the raw parameter text does not get into the
        // formula. Text that is no number leaves nothing in place of the placeholder.
        const QString literal = TryStrToFloatPointOut(p.trimmed(), v) ? FormulaNumberLiteral(v) : QString();
        // Ignores case as ParamType() does; otherwise %numericparam would be recognised but left
        // standing in the expression.
        e.replace(QLatin1StringView("%NUMERICPARAM"), literal, Qt::CaseInsensitive);
        break;
    }
    case tspt_string:
        // The text goes in as a formula literal, so the macro itself has no quotes around the
        // placeholder.
        e.replace(QLatin1StringView("%STRINGPARAM"), FormulaTextLiteral(p), Qt::CaseInsensitive);
        break;
    case tspt_date:
        e.replace(QLatin1StringView("%DATEPARAM"), FormulaTextLiteral(p), Qt::CaseInsensitive);
        break;
    case tspt_without: break;
    }
    return e;
}

// Display form of the parameter: with a decimal comma, 1.5 is shown as 1,5, and a date follows the
// user's short format. An unreadable date gives an empty text.
QString TYClass_Selector::GetParamFrameText() const
{
    const QString p = SelectorDefaultParam();
    switch (ParamType()) {
    case tspt_numeric: return QString(p).replace(QLatin1Char('.'), QuarvoFormatSettings().DecimalSeparator);
    case tspt_date: {
        const double d = ParamAsDate();
        return d == 0 ? QString() : FormatDateTimeByPattern(QuarvoFormatSettings().ShortDateFormat, d);
    }
    default: return p;
    }
}

bool TYClass_Selector::UndefinedObject() const
{
    return SelectionObject().trimmed().isEmpty();
}

// Only the length is checked: a blank object or one of exactly three characters after trimming.
bool TYClass_Selector::IsDataTypeSelection() const
{
    return UndefinedObject() || SelectionObject().trimmed().size() == 3;
}

// Searches the finished expression, so a %ANY that comes from the parameter counts as well.
bool TYClass_Selector::ContainsHasAny() const
{
    const QString e = AsciiUpper(Expression());
    return e.contains(QLatin1StringView("HAS")) && e.contains(QLatin1StringView("%ANY"));
}

bool TYClass_Selector::ContainsHasLoop() const
{
    return AsciiUpper(Expression()).contains(QLatin1StringView("HASLOOP"));
}

bool TYClass_Selector::HasDictionary() const
{
    const IQuarvoDictionaryRegistration* r = QuarvoDictionaryRegistration();
    // The registration is tested first because it can be null; without one no dictionary is found.
    return r && !SelectorDictionary().isEmpty() &&
           r->GetDictionaryByDescriptor(SelectorDictionary()) != nullptr;
}

// Reads year, month and day from eight digits, with or without quotes: 20240131 gives 2024, 1 and
// 31. The result 0 stands for "no date", and the callers test for it.
double TYClass_Selector::ParamAsDate() const
{
    const QString t = SelectorUnquoted(SelectorDefaultParam());
    if (t.size() != 8) return 0;
    bool ok = true;
    // toInt() alone would not do, as it ignores blanks: "2024 1 1" also has eight characters and
    // would pass as 1 January.
    for (QChar c : t)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    double d = 0;
    if (!ok || !TryEncodeDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt(), d)) return 0;
    return d;
}

// Pads with zeros so that ParamAsDate() finds its eight digits: 5 January 2024 becomes 20240105. A
// value that cannot be decoded leaves the old parameter in place.
void TYClass_Selector::SetParamAsDate(double Value)
{
    int y = 0, m = 0, d = 0;
    if (!TryDecodeDate(Value, y, m, d)) return;
    SetSelectorDefaultParam(QStringLiteral("%1%2%3")
                                .arg(y, 4, 10, QLatin1Char('0'))
                                .arg(m, 2, 10, QLatin1Char('0'))
                                .arg(d, 2, 10, QLatin1Char('0')));
}

// Accepts the user's decimal separator as well as the point, so "1,5" gives 1.5 where the comma is
// set. Unreadable text gives 0 and cannot be told from a real 0.
double TYClass_Selector::ParamAsNumber() const
{
    QString t = SelectorDefaultParam().trimmed();
    const QChar sep = QuarvoFormatSettings().DecimalSeparator;
    if (sep != QLatin1Char('.')) t.replace(sep, QLatin1Char('.'));
    double v = 0;
    return TryStrToFloatPointOut(t, v) ? v : 0;
}

void TYClass_Selector::SetParamAsNumber(double Value)
{
    // Written with a point whatever the locale, the form that Expression() parses.
    SetSelectorDefaultParam(FloatToStrPoint(Value));
}

// ---- Selector list -----------------------------------------------------------------------------

void TYClass_Selectors::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Selectors::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetSelectorCollectionOptions(CollectionOptions, TYClass_Selector::QClass);
}

QString TYClass_Selectors::GetUserClassName() const
{
    return GetResString(3322);
}

qint32 TYClass_Selectors::GetImageIndex() const
{
    return PR_Selectors;
}

// ---- Pre-selection -----------------------------------------------------------------------------

void TYClass_PreSelection::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

namespace {

// The graphic elements' base and the object query, known here by their IDs.
constexpr quint16 kSelectorGraphicElementClassID = 110;
constexpr quint16 kSelectorObjectQueryClassID = 416;

}  // namespace

const TY_ClassInfo& TYClass_Selector::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The same selector gets another frame when it sits anywhere below a graphic element.
    if (HasAsParent(kSelectorGraphicElementClassID)) return TYFrame_GraphicSelector::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

const TY_ClassInfo& TYClass_PreSelection::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (HasAsParent(kSelectorObjectQueryClassID)) return TYFrame_NamedPreSelection::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

QString TYClass_PreSelection::GetUserClassName() const
{
    // A pre-selection shows its own name only inside an object query; elsewhere it has a fixed
    // text. An empty name is shown as a text in angle brackets.
    if (!HasAsParent(YQQueryClassID)) return GetResString(3320);
    return SelectionName().isEmpty() ? QLatin1Char('<') + GetResString(1042) + QLatin1Char('>')
                                     : SelectionName();
}

qint32 TYClass_PreSelection::GetImageIndex() const
{
    return PR_Selector;
}

bool TYClass_PreSelection::CollectionCompareItemID(QString& ID)
{
    ID = SelectionName();
    return true;
}

// Without a list this is a plain question and stops at the first hit. With one, the hits are
// appended to what is already there; the pointers still belong to the selectors.
bool TYClass_PreSelection::HasQVSelectors(QList<QPair<QString, TYClass_Selector*>>* List) const
{
    bool found = false;
    const TYClass_Selectors* s = Selectors();
    for (int i = 0; i < s->Count(); ++i) {
        TYClass_Selector* sel = s->SelectorAt(i);
        if (!sel->AllowQuickConfig()) continue;
        found = true;
        if (!List) return true;
        List->append({sel->SelectorName(), sel});
    }
    return found;
}

namespace {

// Quick-view values come from portal pages too: they may set only a
// selector's parameter, never its condition, and only with a value of the
// parameter's type (the literal made of it doubles its quotes).
bool TakeQuickViewParam(TYClass_Selector& Selector, const QString& Value)
{
    switch (Selector.ParamType()) {
    case tspt_without: return false;
    case tspt_numeric: {
        double number = 0;
        // Only tested here; the text is stored below as it came, not the parsed number.
        if (!TryStrToFloatPointOut(Value.trimmed(), number)) return false;
        break;
    }
    case tspt_date: {
        const QString old = Selector.SelectorDefaultParam();
        // ParamAsDate() reads the stored parameter, so the value is set on trial and the old one
        // put back if it is no date.
        Selector.SetSelectorDefaultParam(Value);
        const bool isDate = Selector.ParamAsDate() != 0;
        if (!isDate) Selector.SetSelectorDefaultParam(old);
        return isDate;
    }
    case tspt_string: break;
    }
    Selector.SetSelectorDefaultParam(Value);
    return true;
}

}  // namespace

// Does more than ask: it writes the value into all quick-config selectors of that name, ignoring
// case. True means at least one took it, even if the value was the same as before.
bool TYClass_PreSelection::HasChangedQVSelectors(const QString& SelectorName, const QString& Value)
{
    bool changed = false;
    TYClass_Selectors* s = Selectors();
    for (int i = 0; i < s->Count(); ++i) {
        TYClass_Selector* sel = s->SelectorAt(i);
        if (!sel->AllowQuickConfig() || sel->SelectorName().compare(SelectorName, Qt::CaseInsensitive) != 0)
            continue;
        if (TakeQuickViewParam(*sel, Value)) changed = true;
    }
    return changed;
}

void TYClass_PreSelection::AddSelectorsToList(QStringList& List) const
{
    const TYClass_Selectors* s = Selectors();
    for (int i = 0; i < s->Count(); ++i) {
        const QString e = s->SelectorAt(i)->Expression();
        // A selector without a condition adds nothing, so the list can be shorter than the
        // collection.
        if (!e.isEmpty()) List.append(e);
    }
}

// Expands a loop condition in the first selector; later ones are not looked at. "MAT HASLOOP
// ('A','B')" has the keyword at 4, the values A and B and the head "MAT", and gives two entries,
// "MAT HAS %STRINGPARAM", a tab and A or B. Null means there is no loop. A loop without readable
// values still returns the selector but adds no entries.
TYClass_Selector* TYClass_PreSelection::GetLOOPSelection(QStringList& LoopList) const
{
    const TYClass_Selectors* s = Selectors();
    if (s->Count() == 0) return nullptr;
    TYClass_Selector* first = s->SelectorAt(0);
    const QString e = first->Expression();
    // The position is found in the upper-case copy but used on e, so both must have the same
    // length.
    const qsizetype at = AsciiUpper(e).indexOf(QLatin1StringView("HASLOOP"));
    if (at < 0) return nullptr;
    // 7 is the length of HASLOOP.
    const QString rest = e.mid(at + 7);
    QStringList values;
    const qsizetype open = rest.indexOf(QLatin1Char('('));
    const qsizetype close = open < 0 ? -1 : rest.indexOf(QLatin1Char(')'), open);
    if (open >= 0 && close > open) {
        for (const QString& v : rest.mid(open + 1, close - open - 1).split(QLatin1Char(',')))
            values.append(SelectorUnquoted(v));
    } else {
        // The form without brackets, with all values in one pair of quotes: 'A,B' gives A and B.
        // Unlike the bracketed values, these are not trimmed.
        const qsizetype q1 = rest.indexOf(QLatin1Char('\''));
        const qsizetype q2 = q1 < 0 ? -1 : rest.indexOf(QLatin1Char('\''), q1 + 1);
        // Without an opening quote both positions are -1, and the test fails as it should.
        if (q2 > q1)
            for (const QString& v : rest.mid(q1 + 1, q2 - q1 - 1).split(QLatin1Char(',')))
                values.append(v);
    }
    // The text before the blank in front of the keyword.
    const QString head = e.left(qMax<qsizetype>(0, at - 1));
    // The value stays apart from the macro behind a tab, so that Expression() can later insert it
    // as a text literal.
    for (const QString& v : values)
        LoopList.append(head + QStringLiteral(" HAS %STRINGPARAM\t") + v);
    return first;
}

// Takes one entry from GetLOOPSelection: the part before the tab becomes the macro, the rest the
// parameter. This overwrites the HASLOOP macro, so the whole list must be fetched before the first
// call. An entry without a tab is all macro and clears the parameter.
void TYClass_PreSelection::SetLOOPSelection(const QString& S)
{
    TYClass_Selectors* s = Selectors();
    if (s->Count() == 0) return;
    const qsizetype tab = S.indexOf(QLatin1Char('\t'));
    s->SelectorAt(0)->SetExpressionMacro(tab < 0 ? S : S.left(tab));
    s->SelectorAt(0)->SetSelectorDefaultParam(tab < 0 ? QString() : S.mid(tab + 1));
}

// A selector without an object counts as related to any relation; an empty collection is related
// to none.
bool TYClass_PreSelection::HasRelatedSelection(const QString& Relation) const
{
    const TYClass_Selectors* s = Selectors();
    for (int i = 0; i < s->Count(); ++i) {
        const TYClass_Selector* sel = s->SelectorAt(i);
        if (sel->UndefinedObject() || sel->SelectionObject().compare(Relation, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The list holds plain pointers to the selectors, valid only as long as these stay in the
// collection.
QList<const IQuarvoLayerSelector*> TYClass_PreSelection::GetSelectors() const
{
    QList<const IQuarvoLayerSelector*> list;
    const TYClass_Selectors* selectors = Selectors();
    for (int i = 0; selectors && i < selectors->Count(); ++i)
        if (const TYClass_Selector* s = selectors->SelectorAt(i)) list.append(s);
    return list;
}

// ---- Pre-selection list ------------------------------------------------------------------------

void TYClass_PreSelections::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_PreSelections::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetSelectorCollectionOptions(CollectionOptions, TYClass_PreSelection::QClass);
}

QString TYClass_PreSelections::GetUserClassName() const
{
    // The same resource as in TYClass_Selectors, so both lists carry the same caption.
    return GetResString(3322);
}
