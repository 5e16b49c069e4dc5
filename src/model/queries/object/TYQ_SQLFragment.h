// A piece of an SQL statement in its bound form: text with the values kept
// apart, each typed (text, integer or real), so that no value a user or a
// stored query brings changes what the statement does. The display form (SQL
// log, hints, plug-in texts) writes every value as its literal instead.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class TYQ_SQLFragment {
public:
    TYQ_SQLFragment() = default;
    explicit TYQ_SQLFragment(const QString& Text) { Append(Text); }

    TYQ_SQLFragment& Append(const QString& Text);
    TYQ_SQLFragment& Append(const TYQ_SQLFragment& Other);
    TYQ_SQLFragment& operator+=(const QString& Text) { return Append(Text); }
    TYQ_SQLFragment& operator+=(const TYQ_SQLFragment& Other) { return Append(Other); }
    // A bound value; Display is its text in the display form (empty: the
    // literal of the value).
    TYQ_SQLFragment& AppendValue(const QVariant& Value, const QString& Display = {});
    // Encloses the whole fragment in parentheses.
    void Enclose();

    bool IsEmpty() const { return FPieces.empty(); }
    // The statement text with the values as named parameters ":qp0", ":qp1"
    // in the order of the text.
    QString SQL() const;
    // The names and values, in the order of the text.
    QList<QPair<QString, QVariant>> Values() const;
    // The text with every value as its display text, or, when Literal is
    // given, as the literal it writes (the database's literal formatter).
    QString Display(const std::function<QString(const QVariant&)>& Literal = {}) const;

    static QString ParamName(int Index);
    // Every text piece replaced by what Map makes of it (values stay bound):
    // owner names put before table names of a statement.
    void MapText(const std::function<QString(const QString&)>& Map);
    // A text quoted with quotes doubled; a number in point form.
    static QString DefaultLiteral(const QVariant& Value);

private:
    struct TPiece {
        QString Text;
        bool IsValue = false;
        QVariant Value;
    };
    std::vector<TPiece> FPieces;
};

// ---- Checks of what a stored query or a user brings -----------------------------------------

// Raises 6931 ("The field name is invalid!") with a line naming the text
// unless it is a qualified field of identifier parts (at least table and
// field) or a field function around such a field.
void YQ_CheckFieldName(const QString& FieldName);
bool YQ_IsValidFieldName(const QString& FieldName);
// Identifier parts joined by "."; else 6931.
void YQ_CheckTableName(const QString& TableName);
bool YQ_IsValidTableName(const QString& TableName);
// 16 characters of letters, digits, "?" and "_"; else 5931 with the ID.
void YQ_CheckObjectID(const QString& ObjectID);
bool YQ_IsValidObjectID(const QString& ObjectID);
// 6 characters of letters, digits and "?"; else 5931 with the ID.
void YQ_CheckProjectID(const QString& ProjectID);
bool YQ_IsValidProjectID(const QString& ProjectID);
// The operators a parameter dialog may put in front of a value.
bool YQ_IsAllowedFinalOperator(const QString& Operator);

// Reads a condition text (what follows the field): [NOT] and a comparison
// with a value, [NOT] LIKE text, [NOT] IN (values), [NOT] BETWEEN value AND
// value, IS [NOT] NULL; values are quoted texts, numbers (point or comma,
// exponent) or the marker ":?" (kept as text only when AllowMarker is set).
// Appends the bound form to Target (the text as written, each value bound,
// shown as written) and answers true; false, with Target unchanged, for
// anything else.
bool YQ_BindCondition(const QString& Condition, bool AllowMarker, TYQ_SQLFragment& Target);
// As YQ_BindCondition, raising 6927 ("The comparison value is invalid!")
// with a line naming the field and the condition.
void YQ_BindConditionChecked(const QString& FieldName, const QString& Condition, TYQ_SQLFragment& Target);
// A number as a condition or a parameter dialog writes it: point or comma,
// optional sign and exponent; false for anything else.
bool YQ_ReadNumber(const QString& Text, double& Value);
