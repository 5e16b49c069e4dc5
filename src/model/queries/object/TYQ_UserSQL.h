// What the runs do with the SQL text of a user (a user-SQL single query, a
// portal request): the text runs as stored, but only as one statement, and
// its typed placeholders become bound values of their type.
#pragma once

#include "model/queries/object/TYQ_SQLFragment.h"

#include <QString>
#include <QVariant>

#include <functional>

// The four prefixes of a typed placeholder, followed by a name of letters,
// digits and "_".
enum TYQ_PlaceholderType : quint8 { yqph_Numeric = 0, yqph_String = 1, yqph_Date = 2, yqph_DateTime = 3 };

// Whether a ";" stands outside literals, quoted names and comments anywhere
// but at the very end (blanks and comments may follow that last one). The
// literals of every system count, dollar quotes and E'' escapes too. This
// is the early, friendly message only: the database layer's read-only unit
// lets each engine refuse a second statement.
bool YQ_HasStatementSeparator(const QString& SQL);
// Raises 2566 when the text holds a second statement; returns it without a
// final ";".
QString YQ_CheckSingleStatement(const QString& SQL);

// Writes the user SQL that a query refuses before any database sees it into
// the running SQL log ("READ ONLY REFUSED" with the reason).
void YQ_LogRefusedUserSQL(const QString& SQL, const QString& Reason);

// One placeholder found: its type, its name as written, and where it stands.
struct TYQ_Placeholder {
    TYQ_PlaceholderType Type = yqph_String;
    QString Name;
    qsizetype Position = 0;
    qsizetype Length = 0;
};
// The placeholders outside literals and comments, in text order, each with
// the longest prefix that matches ("%DATETIME" before "%DATE") and its whole
// name; prefixes are found ignoring case.
QList<TYQ_Placeholder> YQ_FindPlaceholders(const QString& SQL);
// The text with every placeholder for which Value answers true replaced by
// its bound value (Display: its text in the display form); the others stay
// as written.
using TYQ_PlaceholderValue =
    std::function<bool(const TYQ_Placeholder& Placeholder, QVariant& Value, QString& Display)>;
TYQ_SQLFragment YQ_BindPlaceholders(const QString& SQL, const TYQ_PlaceholderValue& Value);
