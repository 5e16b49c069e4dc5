// The working connection that TYDODatabase::Create makes: it runs
// statements on the connection of the calling thread and logs each one.
//
// Values reach statements bound (the overloads with named parameters,
// ":NAME" in the text); stored user SQL runs as written, never with values
// pasted in.
#pragma once

#include "data/database/TYDODatabase.h"

#include <QString>
#include <QVariantMap>

class TYDOBASDatabase : public TYDODatabase {
public:
    // Runs one statement (a write: raises internal error 8 off the
    // user-interface thread and 5 on MS Access). Raises EYdoDatabaseError
    // with the driver's text and the statement when it fails.
    void ExecuteSQL(const QString& SQL);
    void ExecuteSQL(const QString& SQL, const QVariantMap& Params);

    // The first column of the first row as text in the point form: numbers
    // with ".", dates "DD.MM.YYYY", time stamps "DD.MM.YYYY hh:mm:ss:zzz";
    // NULL and an empty result read as an empty text. A read: allowed in
    // thread-pool tasks.
    QString YDO_FDC_ExecuteScalar(const QString& SQL);
    QString YDO_FDC_ExecuteScalar(const QString& SQL, const QVariantMap& Params);

private:
    friend class TYDODatabase;
    using TYDODatabase::TYDODatabase;

    QString RunScalar(const QString& SQL, const QVariantMap* Params);
    void RunStatement(const QString& SQL, const QVariantMap* Params);
};

// A value read from a database as the program's text of it.
QString YDO_VariantToPointText(const QVariant& Value);
