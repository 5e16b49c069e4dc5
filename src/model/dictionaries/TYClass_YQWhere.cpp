/*
 * Holds a query's filter as branches of conditions and turns it into the SQL text after WHERE. A
 * condition keeps its stored text apart from the final text that gets rendered: parameter values
 * are put in through the setters, CheckFinalConditions completes the rest, and GetWhereClausel
 * then reads the result. Whether branches join with OR or AND is asked of an owner further up the
 * object tree each time. Conditions with INTREE are left out of the SQL meant for execution, which
 * may therefore select more rows than the full filter would.
 */
#include "model/dictionaries/TYClass_YQWhere.h"

#include "core/QuarvoAsciiText.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QSet>
#include <algorithm>

QUARVO_CLASS_IMPL(TYClass_YQAnd)
QUARVO_ITEMS_IMPL(TYClass_YQAnd)
QUARVO_CLASS_IMPL(TYClass_YQAnds)
QUARVO_ITEMS_IMPL(TYClass_YQAnds)
QUARVO_CLASS_IMPL(TYClass_YQOr)
QUARVO_ITEMS_IMPL(TYClass_YQOr)
QUARVO_CLASS_IMPL(TYClass_YQWhere)
QUARVO_ITEMS_IMPL(TYClass_YQWhere)

namespace {

// Word must be given in upper case, since only Text is converted.
bool YQContainsAscii(const QString& Text, QLatin1StringView Word)
{
    return AsciiUpper(Text).contains(Word);
}

// Asks the parents on each call instead of storing the answer, so a change at the owner takes
// effect at once. Without such an owner the answer is false: AND inside a branch, OR between
// branches.
bool YQAndTreeOf(const TY_Quarvo& Object)
{
    const IQuarvoQueryAndTree* owner = Object.ParentSupports<IQuarvoQueryAndTree>();
    return owner && owner->AndTree();
}

void SetYQCollectionOptions(TCollectionOptions& Options, const TY_ClassInfo& ItemClass)
{
    Options.CollectionClass = &ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.PropsMsg = 306;
    Options.HintRes = 3256;
    Options.MinItemCount = 0;
}

}  // namespace

// ---- Condition -------------------------------------------------------------------------------

void TYClass_YQAnd::InitProperties()
{
    inherited::InitProperties();
    // Item 4 is ParamRequired, so a new condition's parameter counts as required until someone
    // says otherwise.
    if (InitItems(QItems).Created(4)) SetParamRequired(true);
}

// Copies the four plain members that are not in the item table. A source of another class leaves
// them as they are.
void TYClass_YQAnd::AssignRuntime(const TY_Quarvo* Source)
{
    inherited::AssignRuntime(Source);
    if (const auto* s = QuarvoCast<TYClass_YQAnd>(Source)) {
        RuntimeParam = s->RuntimeParam;
        FinalCondition = s->FinalCondition;
        FinalOperator = s->FinalOperator;
        FinalValue = s->FinalValue;
    }
}

bool TYClass_YQAnd::AndTree() const
{
    return YQAndTreeOf(*this);
}

bool TYClass_YQAnd::IsDefined() const
{
    return !FieldName().isEmpty() && !Condition().isEmpty();
}

bool TYClass_YQAnd::IsParam() const
{
    return IsDefined() && Condition().contains(QLatin1StringView(":?"));
}

// An optional parameter drops out of the clause while RuntimeParam is empty. A required one stays
// in even without a value, so that its absence shows up in HasEmptyParams.
bool TYClass_YQAnd::UseInWhere() const
{
    return IsDefined() && (!IsParam() || ParamRequired() || !RuntimeParam.isEmpty());
}

bool TYClass_YQAnd::UseExtendedSyntax() const
{
    return IsDefined() && YQContainsAscii(Condition(), QLatin1StringView("INTREE"));
}

// Appends to List without clearing it or removing duplicates. "IN ('x', 'y')" gives x and y; "=
// 'q'" has no brackets and gives q through the quote search at the end.
void TYClass_YQAnd::GetCodeList(QStringList& List) const
{
    const QString c = Condition();
    const qsizetype close = c.lastIndexOf(QLatin1Char(')'));
    if (close >= 0) {
        int depth = 0;
        qsizetype open = -1;
        for (qsizetype i = close; i >= 0; --i) {
            if (c[i] == QLatin1Char(')'))
                ++depth;
            else if (c[i] == QLatin1Char('(') && --depth == 0) {
                // The scan starts on the last closing bracket, so depth is 1 after the first step
                // and returns to 0 at its partner; nested pairs in between cancel out.
                open = i;
                break;
            }
        }
        if (open >= 0) {
            const QString inner = c.mid(open + 1, close - open - 1);
            for (QString part : inner.split(QLatin1Char(','))) {
                part = part.trimmed();
                if (part.size() >= 2 && part.startsWith(QLatin1Char('\'')) &&
                    part.endsWith(QLatin1Char('\'')))
                    part = part.mid(1, part.size() - 2);
                List.append(part);
            }
            return;
        }
    }
    const qsizetype last = c.lastIndexOf(QLatin1Char('\''));
    // A quote at position 0 can have no partner before it. Going on would pass -1 to lastIndexOf,
    // which means the last character, and the same quote would be found again.
    if (last <= 0) return;
    const qsizetype first = c.lastIndexOf(QLatin1Char('\''), last - 1);
    if (first < 0) return;
    const QString code = c.mid(first + 1, last - first - 1);
    if (!code.isEmpty()) List.append(code);
}

// Call SetFinalOperatorParam first if the operator changes, as the text is built here and not
// rebuilt later. An operator set at run time replaces everything in the stored condition;
// otherwise the text before ":?" is kept, so "= :?" with 5 becomes "= 5".
void TYClass_YQAnd::SetFinalConditionParam(const QString& S)
{
    // The typed value belonged to the previous text and must not survive beside the new literal.
    FinalValue = QVariant();
    if (!FinalOperator.isEmpty()) {
        // Joined without a space, so the operator brings its own: "<> " and "5" give "<> 5".
        FinalCondition = FinalOperator + S;
        return;
    }
    const QString c = Condition();
    const qsizetype marker = c.indexOf(QLatin1StringView(":?"));
    if (marker >= 0) FinalCondition = c.left(marker) + S;
}

// Kept twice: FinalOperator serves the next final condition, LastOperator is the stored item.
void TYClass_YQAnd::SetFinalOperatorParam(const QString& S)
{
    FinalOperator = S;
    SetLastOperator(S);
}

QString TYClass_YQAnd::GetUserClassName() const
{
    if (!IsDefined())
        return FieldName() + QLatin1Char(' ') + QLatin1Char('(') + GetResString(3469) + QLatin1Char(')');
    QString prefix;
    // The first condition has nothing before it to be joined to. From the second on, the joining
    // word follows the inner join, which AndTree turns from AND into OR.
    if (SortID >= 2) prefix = GetResString(AndTree() ? 2401 : 2402) + QLatin1Char(' ');
    return prefix + FieldName() + QLatin1Char(' ') + Condition();
}

bool TYClass_YQAnd::CollectionCompareItemID(QString& ID)
{
    ID = GetUserClassName();
    return true;
}

// ---- Condition list --------------------------------------------------------------------------

void TYClass_YQAnds::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQAnds::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetYQCollectionOptions(CollectionOptions, TYClass_YQAnd::QClass);
}

QString TYClass_YQAnds::GetUserClassName() const
{
    return GetResString(3471);
}

// ---- Branch ----------------------------------------------------------------------------------

void TYClass_YQOr::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_YQAnd* TYClass_YQOr::AddAnd()
{
    return Ands()->AddClassToCollection<TYClass_YQAnd>();
}

TYClass_YQAnd* TYClass_YQOr::AddAnd(const QString& FieldName, const QString& Condition, bool Required)
{
    TYClass_YQAnd* a = AddAnd();
    a->SetFieldName(FieldName);
    a->SetCondition(Condition);
    a->SetParamRequired(Required);
    return a;
}

// One extended condition is enough to mark the whole branch, which decides in GetWhereClausel
// whether SQL can carry it.
bool TYClass_YQOr::UseExtendedSyntax() const
{
    const TYClass_YQAnds* ands = Ands();
    for (int i = 0; ands && i < ands->Count(); ++i)
        if (ands->AndAt(i)->UseExtendedSyntax()) return true;
    return false;
}

QString TYClass_YQOr::GetUserClassName() const
{
    const bool andTree = YQAndTreeOf(*this);
    // Picks the two joining words the other way round from a condition's label, because the outer
    // join is always the opposite of the inner one.
    QString s = GetResString(SortID == 1 ? 2400 : (andTree ? 2402 : 2401));
    if (Ands() && Ands()->Count() > 0)
        s += QLatin1StringView("  ") + Ands()->AndAt(0)->GetUserClassName() + QLatin1StringView("  ...");
    return s;
}

bool TYClass_YQOr::CollectionCompareItemID(QString& ID)
{
    ID = GetUserClassName();
    return true;
}

// ---- Where clause ----------------------------------------------------------------------------

void TYClass_YQWhere::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_YQWhere::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SetYQCollectionOptions(CollectionOptions, TYClass_YQOr::QClass);
}

QString TYClass_YQWhere::GetUserClassName() const
{
    return GetResString(1948);
}

bool TYClass_YQWhere::AndTree() const
{
    return YQAndTreeOf(*this);
}

TYClass_YQOr* TYClass_YQWhere::AddOr()
{
    return AddClassToCollection<TYClass_YQOr>();
}

namespace {

// Hands out conditions that can be changed even though Where is const; CheckFinalConditions and
// ClearParams depend on that. There is no early exit, so the searching callers collect their
// answer in a flag.
template <class F>
void ForEachYQAnd(const TYClass_YQWhere& Where, F&& Fn)
{
    for (int i = 0; i < Where.Count(); ++i) {
        const TYClass_YQAnds* ands = Where.OrAt(i)->Ands();
        for (int j = 0; ands && j < ands->Count(); ++j)
            Fn(*ands->AndAt(j));
    }
}

}  // namespace

// Run this before GetWhereClausel unless it renders a preview, since the final text of conditions
// without a parameter is filled in here. The result also counts optional parameters, whereas
// HasEmptyParams looks at required ones alone.
bool TYClass_YQWhere::CheckFinalConditions()
{
    bool empty = false;
    ForEachYQAnd(*this, [&](TYClass_YQAnd& a) {
        if (a.IsParam()) {
            if (a.FinalCondition.isEmpty()) empty = true;
        } else {
            a.FinalCondition = a.Condition();
        }
    });
    return empty;
}

bool TYClass_YQWhere::HasParams() const
{
    bool any = false;
    ForEachYQAnd(*this, [&](const TYClass_YQAnd& a) { any = any || a.IsParam(); });
    return any;
}

bool TYClass_YQWhere::HasEmptyParams() const
{
    bool any = false;
    ForEachYQAnd(*this, [&](const TYClass_YQAnd& a) {
        any = any || (a.IsParam() && a.ParamRequired() && a.FinalCondition.isEmpty());
    });
    return any;
}

// Empties the final text of conditions without parameters too, so CheckFinalConditions has to run
// again before the next rendering. FinalOperator is kept, and a value set later is still combined
// with it.
void TYClass_YQWhere::ClearParams()
{
    ForEachYQAnd(*this, [](TYClass_YQAnd& a) {
        a.FinalCondition.clear();
        a.RuntimeParam.clear();
        a.FinalValue = QVariant();
    });
}

bool TYClass_YQWhere::HasTable(const QString& ATableName) const
{
    bool any = false;
    ForEachYQAnd(*this, [&](const TYClass_YQAnd& a) {
        if (!a.IsDefined()) return;
        const QString f = a.FieldName();
        const qsizetype dot = f.indexOf(QLatin1Char('.'));
        // Compares the whole part before the first dot, ignoring ASCII case: "SMP.B" matches smp
        // but not SM. A field without a dot is compared as a whole.
        any = any || SameTextAscii(dot < 0 ? QStringView(f) : QStringView(f).left(dot), ATableName);
    });
    return any;
}

bool TYClass_YQWhere::UseExtendedSyntax() const
{
    for (int i = 0; i < Count(); ++i)
        if (OrAt(i)->UseExtendedSyntax()) return true;
    return false;
}

QString TYClass_YQWhere::GetFieldList() const
{
    QStringList fields;
    ForEachYQAnd(*this, [&](const TYClass_YQAnd& a) {
        // Duplicates are found by exact spelling here, while AddToSelectList ignores ASCII case.
        if (a.IsDefined() && !fields.contains(a.FieldName())) fields.append(a.FieldName());
    });
    std::sort(fields.begin(), fields.end());
    return fields.join(QLatin1StringView(", "));
}

// Keeps what List already holds, in its spelling, and adds missing fields in clause order: with
// "loc.a" present, "LOC.A" is not added.
void TYClass_YQWhere::AddToSelectList(QStringList& List) const
{
    ForEachYQAnd(*this, [&](const TYClass_YQAnd& a) {
        if (!a.IsDefined()) return;
        const QString f = a.FieldName();
        const bool present =
            std::any_of(List.cbegin(), List.cend(), [&](const QString& s) { return SameTextAscii(s, f); });
        if (!present) List.append(f);
    });
}

QString TYClass_YQWhere::GetWhereClausel(TYQ_QueryBuildSQLOptions Options, bool FieldNamesInDollars) const
{
    const bool andTree = AndTree();
    const bool execute = Options & QueryBuildSQLOption(qbusqlo_Execute);
    const bool preview = Options & QueryBuildSQLOption(qbusqlo_Preview);
    const QLatin1StringView inner = andTree ? QLatin1StringView(" OR ") : QLatin1StringView(" AND ");
    const QLatin1StringView outer = andTree ? QLatin1StringView(" AND ") : QLatin1StringView(" OR ");
    // Branches joined by OR cannot lose an extended condition in SQL without
    // widening the result wrongly, so the in-memory selection filters all.
    if (Count() >= 2 && !andTree && execute && UseExtendedSyntax()) return QString();
    QString result;
    int branches = 0;
    for (int i = 0; i < Count(); ++i) {
        const TYClass_YQOr* branch = OrAt(i);
        // Inside this branch the conditions are alternatives, so dropping just the extended one
        // would lose rows that match it. Leaving out the whole branch, which is joined by AND, can
        // only widen the result.
        if (execute && andTree && branch->UseExtendedSyntax()) continue;
        QString text;
        int rendered = 0;
        const TYClass_YQAnds* ands = branch->Ands();
        for (int j = 0; ands && j < ands->Count(); ++j) {
            const TYClass_YQAnd* a = ands->AndAt(j);
            // Where this skips an extended condition during execution, its neighbours are joined
            // by AND, so the SQL selects too many rows rather than too few.
            if ((a->UseExtendedSyntax() && execute) || !a->UseInWhere()) continue;
            if (rendered > 0) text += inner;
            const QString f =
                FieldNamesInDollars ? QLatin1Char('$') + a->FieldName() + QLatin1Char('$') : a->FieldName();
            // Builds a range from RuntimeParam and ignores FinalCondition, in a preview as well.
            // The value "12,5" with distance 0.5 gives "((LOC.D >= 12.5-0.5) AND (LOC.D <=
            // 12.5+0.5))"; the comma must become a point to be a decimal in SQL.
            if (a->IsParam() && a->AddDistanceValue()) {
                const QString v = QString(a->RuntimeParam).replace(QLatin1Char(','), QLatin1Char('.'));
                const QString d = FloatToStrGeneralPoint(a->DistanceValue());
                text += QLatin1StringView("((") + f + QLatin1StringView(" >= ") + v + QLatin1Char('-') + d +
                        QLatin1StringView(") AND (") + f + QLatin1StringView(" <= ") + v + QLatin1Char('+') +
                        d + QLatin1StringView("))");
            } else {
                // A preview shows the stored text with its ":?" marker.
                text += QLatin1Char('(') + f + QLatin1Char(' ') +
                        (preview ? a->Condition() : a->FinalCondition) + QLatin1Char(')');
            }
            ++rendered;
        }
        // The brackets keep the branch together against the other operator outside; a single
        // condition already has its own.
        if (rendered > 1) text = QLatin1Char('(') + text + QLatin1Char(')');
        // Branches that rendered nothing add neither text nor a joining word and are not counted,
        // so one remaining branch gets no outer brackets.
        if (text.isEmpty()) continue;
        if (!result.isEmpty()) result += outer;
        result += text;
        ++branches;
    }
    if (branches > 1) result = QLatin1Char('(') + result + QLatin1Char(')');
    return result;
}
