/*
 * Turns captions of the field tree into "table.field" paths, reads the values such a path holds,
 * decides what a drop does and rewrites the dropped value for its target. The functions keep no
 * state: a result depends on the arguments and, for the value list, on the database. The path
 * built by QueryFieldPath has the form that ReadQueryValueList splits again at its last dot. A
 * decision from classifyDrop changes nothing by itself; acting on it is left to the caller.
 */
#include "ui/queries/QueryBuilderLogic.h"

#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYQ_SQLFragment.h"

// Searches from the end, so a caption with several bracket pairs yields the last one: "Depth [m]
// [DEPTH]" gives "DEPTH".
QString QueryBracketText(const QString& Caption)
{
    const qsizetype open = Caption.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Caption.lastIndexOf(QLatin1Char(']'));
    // Also covers brackets in the wrong order, as in "] [". For "[]" the test passes and the text
    // is empty, so both cases look alike to the caller.
    if (open < 0 || close <= open) return QString();
    return Caption.mid(open + 1, close - open - 1).trimmed();
}

QString QueryFieldPath(const QString& ParentCaption, const QString& Caption)
{
    // Tests for null, not for empty: a null parent caption marks a table node. An empty one goes
    // on and ends below, where the missing bracket text gives the same empty path.
    if (ParentCaption.isNull()) return QString();
    const QString table = QueryBracketText(ParentCaption);
    const QString field = QueryBracketText(Caption);
    // Both halves are needed, so that no half path such as "TAB." reaches the value list.
    if (table.isEmpty() || field.isEmpty()) return QString();
    return table + QLatin1Char('.') + field;
}

QStringList ReadQueryValueList(TYClass_Database& Database, const TYClass_YQSingleQuery& Query,
                               const QString& FieldPath, const QString& ProjectID)
{
    QStringList list;
    if (FieldPath.isEmpty() || !YQ_IsValidFieldName(FieldPath)) return list;
    // The last dot separates the field, so whatever stands before it, further dots included,
    // belongs to the table name.
    const qsizetype dot = FieldPath.lastIndexOf(QLatin1Char('.'));
    if (Query.QueryType() == yqsqt_UserTemplate) {
        TYDOBASDatabase* link = Database.YDODatabase();
        if (!link) return list;
        // A user template names its tables as they are in the database.
        link->ReadFieldValues(link->GetDBOwner() + FieldPath.left(dot), FieldPath.mid(dot + 1), list,
                              QString());
    } else {
        QString pool, table, field;
        if (const TYClass_ObjectTypeDefinitions* defs = ObjectTypeDefinitionsOf(Database))
            defs->GetPoolAndTabVar(FieldPath, pool, table, field);
        else
            return list;
        // The pool comes with its separator, which the value list puts itself.
        if (pool.endsWith(QLatin1Char('_'))) pool.chop(1);
        Database.SQL_GetValueList(ProjectID, pool, list, true, QString(), table + QLatin1Char('.') + field);
    }
    // The cut comes after the read, so the query itself is not limited: of 300 values the first
    // 256 in list order stay.
    if (list.size() > QueryValueListLimit) list.resize(QueryValueListLimit);
    return list;
}

// The format is tested first, then the selection it depends on, then the target. Each branch
// returns, so a format is never judged by the rules of another.
TQueryDropAction classifyDrop(const QString& MimeType, TQueryDropTarget Target, const TQueryDropState& State)
{
    if (MimeType == QLatin1String(QueryFieldPathMime)) {
        if (!State.FieldSelected) return qda_Refuse;
        switch (Target) {
        case qdt_WhereNode: return qda_NewBranchCondition;
        case qdt_Or:
        case qdt_And: return qda_BranchCondition;
        case qdt_VisualsNode:
        case qdt_Visual: return qda_AddVisual;
        case qdt_OrdersNode:
        case qdt_Order: return qda_AddOrder;
        case qdt_ResultFieldsNode:
        case qdt_ResultField: return qda_AddResultField;
        case qdt_AltSQL: return State.AltSQLChecked ? qda_InsertFieldInSQL : qda_Refuse;
        default: return qda_Refuse;
        }
    }
    if (MimeType == QLatin1String(QueryTableMime))
        return Target == qdt_ResultFieldsNode || Target == qdt_ResultField ? qda_AddTableResultFields
                                                                           : qda_Refuse;
    if (MimeType == QLatin1String(QueryNodeMime)) {
        // The dragged node and the target must be of the same kind. The folder nodes, such as
        // qdt_VisualsNode, are no target for a move, and the default qdt_None of DraggedKind
        // matches nothing.
        const bool same = (State.DraggedKind == qdt_Visual && Target == qdt_Visual) ||
                          (State.DraggedKind == qdt_Order && Target == qdt_Order) ||
                          (State.DraggedKind == qdt_ResultField && Target == qdt_ResultField);
        return same ? qda_MoveNode : qda_Refuse;
    }
    if (MimeType == QLatin1String(QueryValueMime)) {
        if (!State.ValueSelected) return qda_Refuse;
        switch (Target) {
        case qdt_Clausel: return State.ConditionSelected ? qda_AppendValueToCondition : qda_Refuse;
        case qdt_DefaultValue: return qda_SetDefaultValue;
        case qdt_AltSQL: return qda_InsertValueInSQL;
        default: return qda_Refuse;
        }
    }
    return qda_Refuse;
}

QString PrepareQueryDropValue(const QString& Value, QChar TypeLetter)
{
    const QChar t = TypeLetter.toUpper();
    // The copy is needed because replace changes the string in place. O'Neil becomes 'O''Neil'
    // with its outer quotes.
    if (t == QLatin1Char('C') || t == QLatin1Char('M') || t == QLatin1Char('D'))
        return QLatin1Char('\'') + QString(Value).replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    if (t == QLatin1Char('N')) return QString(Value).replace(QLatin1Char(','), QLatin1Char('.'));
    return Value;
}

QString PrepareQueryDefaultValue(const QString& Value, QChar TypeLetter)
{
    const QChar t = TypeLetter.toUpper();
    if (t == QLatin1Char('N')) return QString(Value).replace(QLatin1Char(','), QLatin1Char('.'));
    if (t == QLatin1Char('D')) {
        double d = 0;
        // A text that cannot be read as a date falls through and is returned as it came.
        if (TryReadDate(Value.trimmed(), d)) return DateToDMYStr(d);
    }
    return Value;
}

int NextVisualSortType(int SortType)
{
    // The cycle runs 0, 1, 2, 0. A value outside it, such as -1 or 7, starts again at 0.
    return SortType >= 2 || SortType < 0 ? 0 : SortType + 1;
}

bool QueryResultOrderEnabled(bool Union, int SubQueryCount)
{
    return Union && SubQueryCount >= 2;
}
