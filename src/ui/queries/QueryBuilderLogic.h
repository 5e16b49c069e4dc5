// What the object-query builder decides without its widgets: field paths of
// the field tree, the value list of a field, the drop decisions of step 3
// (one function the widgets and the tests call alike), the prepared drop
// values, the sort cycle of display fields, the result-order radios and the
// plan of Apply (which writes the definition before the node's query takes
// the working copy).
#pragma once

#include <QString>
#include <QStringList>

class TYClass_Database;
class TYClass_YQSingleQuery;

// The drag formats of step 3.
inline constexpr const char* QueryFieldPathMime = "application/x-quarvo-fieldpath";
inline constexpr const char* QueryTableMime = "application/x-quarvo-table";
inline constexpr const char* QueryValueMime = "application/x-quarvo-value";
inline constexpr const char* QueryNodeMime = "application/x-quarvo-yqnode";

// The text between "[" and "]" of a caption (empty without brackets).
QString QueryBracketText(const QString& Caption);
// A field node's path: its parent's bracket text, ".", its own; empty for
// a table node (no parent caption).
QString QueryFieldPath(const QString& ParentCaption, const QString& Caption);

// The most values the value list shows.
inline constexpr int QueryValueListLimit = 256;
// The distinct values of the field path, sorted, at most 256: of the table
// and field of a user template as named, otherwise of the pool and table the
// object types give the path, within the project (the whole database for an
// empty ID). Empty for an empty path or one that is not table.field.
QStringList ReadQueryValueList(TYClass_Database& Database, const TYClass_YQSingleQuery& Query,
                               const QString& FieldPath, const QString& ProjectID);

// What a node of the where tree or a control of step 3 is as a drop target.
enum TQueryDropTarget : quint8 {
    qdt_None = 0,
    qdt_SingleQuery,
    qdt_WhereNode,
    qdt_Or,
    qdt_And,
    qdt_VisualsNode,
    qdt_Visual,
    qdt_OrdersNode,
    qdt_Order,
    qdt_ResultFieldsNode,
    qdt_ResultField,
    qdt_Clausel,       // S3ED_Clausel
    qdt_DefaultValue,  // EDDefaultValue
    qdt_AltSQL,        // MEAltSQL
};

enum TQueryDropAction : quint8 {
    qda_Refuse = 0,
    qda_NewBranchCondition,  // a new OR branch with one condition
    qda_BranchCondition,     // a condition added to the target's branch
    qda_AddVisual,
    qda_AddOrder,
    qda_AddResultField,
    qda_AddTableResultFields,
    qda_MoveNode,
    qda_AppendValueToCondition,
    qda_SetDefaultValue,
    qda_InsertFieldInSQL,
    qda_InsertValueInSQL,
};

// What the drop depends on besides the format and the target.
struct TQueryDropState {
    bool FieldSelected = false;               // a field node (not a table) is selected in S3TV_Fields
    bool ValueSelected = false;               // a value is selected in S3BO_Werte
    bool ConditionSelected = false;           // a condition is selected in S3TV_Where
    bool AltSQLChecked = false;               // the second radio of a user-SQL sub-query
    TQueryDropTarget DraggedKind = qdt_None;  // the dragged where-tree node
};

// The decision of a drop (and of the drag entering the target): refused for
// any other format.
TQueryDropAction classifyDrop(const QString& MimeType, TQueryDropTarget Target, const TQueryDropState& State);

// A value of the value list prepared for SQL text by the field's type
// letter: C, M and D quoted with quotes doubled, N with commas as points,
// others unchanged.
QString PrepareQueryDropValue(const QString& Value, QChar TypeLetter);
// A value dropped on the default value: N with commas as points, D as
// "DD.MM.YYYY", others unchanged.
QString PrepareQueryDefaultValue(const QString& Value, QChar TypeLetter);

// The next sort of a display field on double-click: none, ascending,
// descending, none (0, 1, 2).
int NextVisualSortType(int SortType);

// The result order is offered only for a union of two or more sub-queries.
bool QueryResultOrderEnabled(bool Union, int SubQueryCount);

// The order of Apply: run the query, write the definition, then give the
// node's query the working copy and refresh the node.
struct TQueryApplyPlan {
    bool Execute = false;
    bool WriteDefinition = false;
    bool AssignToNode = false;
    bool RefreshNode = false;
};
