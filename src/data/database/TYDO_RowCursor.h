// Rows of a result that did not come through a QSqlQuery (PostgreSQL's
// extended protocol in read-only units), read into tables by the same code:
// the few members of QSqlQuery that the reading uses.
#pragma once

#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

class TYDO_RowCursor {
public:
    virtual ~TYDO_RowCursor() = default;
    // The result's columns: names, value types and lengths.
    virtual QSqlRecord record() const = 0;
    // Moves to the next row; false after the last one.
    virtual bool next() = 0;
    // The value of a column of the current row; a NULL of the column's type.
    virtual QVariant value(int Column) const = 0;
    // An error while reading (none: an invalid error).
    virtual QSqlError lastError() const { return {}; }
};
