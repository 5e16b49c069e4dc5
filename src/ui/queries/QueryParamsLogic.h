// What the query-parameter dialog decides, without its widgets: the rows it
// shows for the where tree of a single query (labels, colours, parameter
// rows with their field, type, unit and dictionary) and the values, operators
// and final conditions its OK computes from what the user entered. Every row
// is computed before any is written, so that a refused row leaves the
// conditions as they were; the final conditions bind through the where
// clause's one path to SQL (typed values, list items as literals of the
// field's type, operators from the closed list only).
#pragma once

#include "core/TVAL_Types.h"
#include "foundation/helpers/Quarvo_FieldType.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class IQuarvoDictionary;
class TYClass_Database;
class TYClass_FieldDef;
class TYClass_YQAnd;
class TYClass_YQQueryHelper;
class TYClass_YQSingleQuery;

enum TQueryParamRowKind : quint8 {
    qprk_BranchLabel = 0,  // "If", "Or", "And" at the left edge
    qprk_Param = 1,        // a parameter condition with its operator and value
    qprk_Fixed = 2,        // a condition without parameter, as text
    qprk_Joiner = 3,       // the joining word between two conditions
};

enum TQueryParamColour : quint8 { qpc_Black = 0, qpc_Red = 1, qpc_Blue = 2 };

struct TQueryParamRow {
    TQueryParamRowKind Kind = qprk_Fixed;
    QString Label;
    TQueryParamColour Colour = qpc_Black;
    TYClass_YQAnd* Condition = nullptr;  // not owned; parameter and fixed rows
    // The field's type letter ("C" without a field definition) and type.
    QChar TypeLetter = QLatin1Char('C');
    TQuarvoFieldType FieldType = quarft_Text;
    // A double field with a unit converts between the user's unit and the
    // basic unit.
    bool ConvertUnit = false;
    const TYClass_FieldDef* Field = nullptr;  // not owned; null without definition
    TVAL_InpFldType DictInputType = TV_NoDict;
    QString DictDescriptor;
    IQuarvoDictionary* Dictionary = nullptr;  // not owned; loaded for the database
    bool Required = false;
    bool Interval = false;
    double IntervalWidth = 0;
    // What the row's controls start with.
    QString InitialOperator;
    QString InitialValue;
};

// The rows of the sub-query's where tree in the dialog's order. The current
// values of the parameter conditions are resolved from their defaults
// (macros included) and, for a double field with a unit, shown in the user's
// unit.
std::vector<TQueryParamRow> BuildQueryParamRows(TYClass_Database* Database, TYClass_YQSingleQuery& Query,
                                                TYClass_YQQueryHelper& Helper, const QString& UnitSystem);

// The operators the operator box offers, in the order shown.
const QStringList& QueryParamOperators();

// What the user entered in a parameter row.
struct TQueryParamInput {
    QString Operator;
    QString Text;        // the value box (not for dates)
    QDate Date;          // a date row: invalid for an empty date edit
    QDateTime DateTime;  // a date-time row: invalid for an empty edit
    double IntervalWidth = 0;
};

// The outcome of one row: the values to write, or the refusal with its
// message and whether the operator box (else the value control) gets the focus.
struct TQueryParamOutcome {
    bool Ok = false;
    QString Error;
    bool FocusOperator = false;
    QString Value;     // property 5
    QString Operator;  // property 6 and the current operator
    QString Final;     // the final condition as the display shows it
    QVariant Typed;    // the bound value; invalid for a list or an empty value
    QString RuntimeValue;
    double IntervalWidth = 0;
};

// Computes one row: required rows need an operator (7992) and a value
// (7993); the operator must be one of the list (6927 naming field and
// operator); numbers are parsed (the parser's message otherwise) and
// written as the parsed number; IN lists are split and each item written
// for the field's type; an empty optional row gives the operator alone.
TQueryParamOutcome ComputeQueryParamRow(TYClass_Database* Database, const TQueryParamRow& Row,
                                        const TQueryParamInput& Input, const QString& UnitSystem);
// Writes an outcome into the row's condition.
void WriteQueryParamRow(const TQueryParamRow& Row, const TQueryParamOutcome& Outcome);

// The items of an IN value: "(a, 'b', ...)" or "a, b"; quoted items may hold
// commas and doubled quotes. False for an unbalanced quote or parenthesis.
bool SplitQueryInList(const QString& Text, QStringList& Items);

class EQuarvoError;
// The message of the error with its lines.
QString ErrorText(const EQuarvoError& E);
