// Connection strings of the database layer: the FireDAC form
// ("DriverID=PG;Server=h;Database=d") and the ADO form
// ("Provider=...;Data Source=..."), both lists of name=value pairs separated
// by ";". Names compare without case and keep their order and spelling, so a
// string read and joined again differs only in blanks and empty parts.
//
// What a string connects to: the database system, the kind of connection
// and the Qt SQL driver that reaches it on this platform.
#pragma once

#include "data/database/TYDO_Types.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <functional>

struct TYDO_ConnectionParam {
    QString Name;
    QString Value;
    // The value was written in ODBC braces ("Driver={SQLite3}") and is
    // written so again.
    bool Braced = false;
    bool operator==(const TYDO_ConnectionParam&) const = default;
};

class TYDO_ConnectionString {
public:
    TYDO_ConnectionString() = default;
    // Parts are split at ";" outside quotes; a value that begins with a
    // double or single quote runs to its closing quote (a doubled quote
    // inside is one quote), so that it may hold ";", and so does one that
    // begins with "{", ODBC's form, which runs to its closing "}" ("}}"
    // inside is one "}"). Blanks around names and values and empty parts
    // are dropped; a part without "=" is a name with an empty value.
    explicit TYDO_ConnectionString(const QString& Text);

    const QList<TYDO_ConnectionParam>& Params() const { return FParams; }
    bool IsEmpty() const { return FParams.isEmpty(); }
    bool Has(QAnyStringView Name) const;
    // The value of the first pair of that name; empty when there is none.
    QString Value(QAnyStringView Name) const;
    // Replaces the value of the first pair of that name (keeping its place
    // and spelling), else appends the pair.
    void SetValue(const QString& Name, const QString& Value);
    // Removes every pair of that name.
    void Remove(QAnyStringView Name);
    // "name=value;name=value"; a braced value in braces again, any other
    // holding ";" or beginning with a quote or a blank in double quotes.
    QString Text() const;
    // Text() with the value of every secret parameter ("Password", "PWD")
    // replaced by "***": the form for logs, errors and displays.
    QString DisplayText() const;
    // Whether the parameter name carries a secret.
    static bool IsSecretName(QAnyStringView Name);

    // Secrets are stored only in the protected form of the foundation's
    // secrets ("QPv1:..."), also those inside the ODBC text of an ADO
    // string's "Extended Properties". WithProtectedSecrets gives the string
    // with every clear secret protected (a protected one stays as it is);
    // WithClearSecrets the one the connection needs, a protected value this
    // user cannot open becoming empty (the login is asked then).
    TYDO_ConnectionString WithProtectedSecrets() const;
    TYDO_ConnectionString WithClearSecrets() const;
    bool HasClearSecrets() const;

private:
    TYDO_ConnectionString ChangedSecrets(const std::function<QString(const QString&)>& Change) const;

    QList<TYDO_ConnectionParam> FParams;
};

// A value as an ODBC attribute takes it: in braces, every "}" doubled, when
// it holds ";", "{" or "}" or begins or ends with a blank; else as it is.
QString YDO_OdbcValue(const QString& Value);
// A value in ODBC braces whatever it holds ("DRIVER={...}"), every "}"
// doubled: the driver manager reads it as one value.
QString YDO_OdbcBracedValue(const QString& Value);

// Connection strings come from files and users; no part of one may make a
// driver load program code into this process. The first such part, as the
// keyword that would do it, or empty when there is none: a driver's keyword
// that loads the library it names (the SQLite ODBC driver's "LoadExt", the
// MySQL and MariaDB ODBC drivers' "PLUGIN_DIR") or writes the statements
// into a file it names (the SQLite ODBC driver's "Tracefile"), as a name or
// anywhere inside a value (an ODBC text such as "Extended Properties", a
// value a driver splits at its ";", as the SQLite driver does even in
// braces), in any case; and an ODBC driver named by a path ("DRIVER",
// "ODBCDriver"), which the driver manager loads as it is.
QString YDO_CodeLoadingKeyword(const TYDO_ConnectionString& Params);

// What a connection string connects to.
struct TYDO_ConnectionTarget {
    TYDO_ProviderType Provider = ProviderType_Unknown;
    // FDC_DataBase for a string with "DriverID", ADO_DataBase for one with
    // "Provider", else Unkown_DataBase.
    TYDO_DataBaseType Kind = Unkown_DataBase;
    // "QODBC", "QPSQL", "QMYSQL", "QSQLITE", "QIBASE", "QOCI"; empty when the
    // string names no system this program knows.
    QString QtDriver;
    // The ODBC driver the string names ("ODBCDriver", or "Driver" inside an
    // ADO string for the ODBC provider); empty when it names none.
    QString ODBCDriver;
    bool operator==(const TYDO_ConnectionTarget&) const = default;
};
TYDO_ConnectionTarget YDO_ConnectionTarget(const TYDO_ConnectionString& Params);
TYDO_ConnectionTarget YDO_ConnectionTarget(const QString& ConnectionString);
// The system behind an ODBC driver, from its name ("PostgreSQL Unicode",
// "ODBC Driver 18 for SQL Server", "MDBTools" ...); unknown names give
// ProviderType_Unknown.
TYDO_ProviderType YDO_ProviderFromODBCDriver(QStringView DriverName);

// "DriverID=MSAcc;Database=<file>" for a file whose extension is ".MDB" or
// ".ACCDB" (any case), with ";ReadOnly=True" when asked; else empty.
QString BuildAccessConnectionString(const QString& FileName, bool ReadOnly = false);
// The same routine under the name the registry writers use: the value
// "FireDACConnection" of a user database on an Access file.
QString AccessConnectionText(const QString& FileName, bool ReadOnly = false);
