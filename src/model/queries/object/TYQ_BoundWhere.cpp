/*
 * Builds WHERE fragments from a tree of conditions, keeping SQL text and the values bound to it
 * together. The two public functions walk the branches, skip conditions that do not apply, and
 * join what YQBindAnd renders for each remaining one. Since every rendered condition brings its
 * own parentheses, the callers add an outer pair only around two or more joined parts. An empty
 * fragment means that nothing was left to filter on.
 */
#include "model/queries/object/TYQ_BoundWhere.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_Numbers.h"

namespace {

[[noreturn]] void YQRaiseCondition(const TYClass_YQAnd& And, const QString& Text)
{
    EQuarvoError e = EQuarvoError::CreateRes(6927);
    e.AddError(And.FieldName() + QLatin1Char(' ') + Text);
    throw e;
}

TYQ_SQLFragment YQBindAnd(const TYClass_YQAnd& And)
{
    const QString f = And.FieldName();
    // The name is concatenated into the SQL text and cannot be bound as a value, so it is checked
    // before any text is built.
    YQ_CheckFieldName(f);
    TYQ_SQLFragment s;
    if (And.IsParam() && And.AddDistanceValue()) {
        // A decimal comma is accepted: "10,5" with a distance of 0.5 gives the bounds 10 and 11.
        const QString vText = QString(And.RuntimeParam).replace(QLatin1Char(','), QLatin1Char('.'));
        double v = 0;
        if (!YQ_ReadNumber(vText, v)) YQRaiseCondition(And, And.RuntimeParam);
        const double d = And.DistanceValue();
        const QString dText = FloatToStrGeneralPoint(d);
        // The bounds are bound as numbers: a server cannot type arithmetic
        // on two parameters.
        s += QStringLiteral("((") + f + QStringLiteral(" >= ");
        s.AppendValue(v - d, vText.trimmed() + QLatin1Char('-') + dText);
        s += QStringLiteral(") AND (") + f + QStringLiteral(" <= ");
        s.AppendValue(v + d, vText.trimmed() + QLatin1Char('+') + dText);
        s += QStringLiteral("))");
        return s;
    }
    if (And.IsParam() && !And.FinalOperator.isEmpty() && !YQ_IsAllowedFinalOperator(And.FinalOperator))
        YQRaiseCondition(And, And.FinalCondition);
    if (And.IsParam() && And.FinalValue.isValid()) {
        // The typed value binds as it is; its literal in FinalCondition is
        // only what the display shows.
        const QString c = And.Condition();
        // An explicit operator wins; otherwise it is the text before ":?", so ">= :?" yields ">=".
        // Without that marker, left(-1) returns the whole condition, which then has to pass the
        // operator check below.
        const QString op =
            (And.FinalOperator.isEmpty() ? c.left(c.indexOf(QLatin1String(":?"))) : And.FinalOperator)
                .simplified();
        const QString upper = op.toUpper();
        // IN and NOT IN take a list, which one bound value cannot represent, so they fall through
        // to the parsing of FinalCondition.
        if (YQ_IsAllowedFinalOperator(op) && upper != QLatin1String("IN") &&
            upper != QLatin1String("NOT IN")) {
            QString shown = And.FinalCondition.trimmed();
            // The operator is already written to the SQL, so it is cut from the display text: ">=
            // 5" leaves "5".
            if (shown.startsWith(op, Qt::CaseInsensitive)) shown = shown.mid(op.size()).trimmed();
            s += QLatin1Char('(') + f + QLatin1Char(' ') + op + QLatin1Char(' ');
            s.AppendValue(And.FinalValue, shown);
            s += QStringLiteral(")");
            return s;
        }
    }
    s += QLatin1Char('(') + f + QLatin1Char(' ');
    YQ_BindConditionChecked(f, And.FinalCondition, s);
    s += QStringLiteral(")");
    return s;
}

}  // namespace

TYQ_SQLFragment YQ_GetBoundWhereClausel(const TYClass_YQWhere& Where, TYQ_QueryBuildSQLOptions Options)
{
    if (Options & QueryBuildSQLOption(qbusqlo_Preview))
        return TYQ_SQLFragment(Where.GetWhereClausel(Options, false));
    const bool andTree = Where.AndTree();
    const bool execute = (Options & QueryBuildSQLOption(qbusqlo_Execute)) != 0;
    const QString inner = andTree ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
    const QString outer = andTree ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    TYQ_SQLFragment result;
    // Leaving out one OR alternative would lose rows that it alone matches, so the whole filter is
    // dropped. With a single branch, leaving out an AND condition only widens the result.
    if (Where.Count() >= 2 && !andTree && Where.UseExtendedSyntax() && execute) return result;
    int branches = 0;
    for (int i = 0; i < Where.Count(); ++i) {
        const TYClass_YQOr* branch = Where.OrAt(i);
        // Here a branch is an OR group inside an AND, so it must go as a whole; removing just one
        // of its alternatives would narrow the result.
        if (execute && andTree && branch->UseExtendedSyntax()) continue;
        const TYClass_YQAnds* ands = branch->Ands();
        TYQ_SQLFragment text;
        int rendered = 0;
        for (int j = 0; ands && j < ands->Count(); ++j) {
            const TYClass_YQAnd* a = ands->AndAt(j);
            if ((a->UseExtendedSyntax() && execute) || !a->UseInWhere()) continue;
            // Counts rendered conditions, not j, so skipped ones leave no stray operator.
            if (rendered > 0) text += inner;
            text += YQBindAnd(*a);
            ++rendered;
        }
        if (rendered > 1) text.Enclose();
        if (text.IsEmpty()) continue;
        if (!result.IsEmpty()) result += outer;
        result += text;
        ++branches;
    }
    if (branches > 1) result.Enclose();
    return result;
}

TYQ_SQLFragment YQ_GetBoundBranchClausel(const TYClass_YQWhere& Where, int Branch,
                                         TYQ_QueryBuildSQLOptions Options)
{
    TYQ_SQLFragment text;
    // An index out of range gives the same empty result as a branch with no rendered condition.
    if (Branch < 0 || Branch >= Where.Count()) return text;
    const bool execute = (Options & QueryBuildSQLOption(qbusqlo_Execute)) != 0;
    const TYClass_YQAnds* ands = Where.OrAt(Branch)->Ands();
    int rendered = 0;
    for (int j = 0; ands && j < ands->Count(); ++j) {
        const TYClass_YQAnd* a = ands->AndAt(j);
        if ((a->UseExtendedSyntax() && execute) || !a->UseInWhere()) continue;
        if (rendered > 0) text += QStringLiteral(" AND ");
        text += YQBindAnd(*a);
        ++rendered;
    }
    if (rendered > 1) text.Enclose();
    return text;
}
