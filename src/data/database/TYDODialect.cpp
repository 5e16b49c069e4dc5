#include "data/database/TYDODialect.h"

#include <libpq-fe.h>

namespace {

QString IsoDate(const QDate& Date)
{
    return Date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString IsoDateTime(const QDateTime& DateTime)
{
    return DateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// PostgreSQL, SQLite, Firebird and the unknown system: plain quoted ISO
// texts, which each converts where a date or time stamp is compared.
class TYDODialect_Standard : public TYDODialect {
public:
    explicit TYDODialect_Standard(TYDO_ProviderType Provider, bool DriverAvailable = true,
                                  QStringList ConflictCodes = {})
        : TYDODialect(Provider), FDriverAvailable(DriverAvailable), FConflictCodes(std::move(ConflictCodes))
    {
    }
    bool DriverAvailable() const override { return FDriverAvailable; }
    QStringList InsertConflictCodes() const override { return FConflictCodes; }

private:
    bool FDriverAvailable;
    QStringList FConflictCodes;
};

class TYDODialect_SQLite : public TYDODialect_Standard {
public:
    // The constraint codes (primary, unique, primary key) and "busy", which
    // a writer meets when another one got the database first.
    TYDODialect_SQLite()
        : TYDODialect_Standard(
              ProviderType_SQLite, true,
              {QStringLiteral("19"), QStringLiteral("2067"), QStringLiteral("1555"), QStringLiteral("5")})
    {
    }
    QString FreeIDLockSQL(const QString& Table, const QString& Field) const override
    {
        return QStringLiteral("UPDATE %1 SET %2 = %2 WHERE 1 = 0").arg(Table, Field);
    }
    TYDO_ReadOnlyForm ReadOnlyForm() const override { return ydoro_ReaderConnection; }
    TYDO_ReadOnlyCheck ReadOnlyCheck() const override { return ydorc_SQLiteStatement; }

protected:
    bool ComparesTextBytes() const override { return true; }
};

class TYDODialect_PostgreSQL : public TYDODialect_Standard {
public:
    TYDODialect_PostgreSQL() : TYDODialect_Standard(ProviderType_PostGre, true, {QStringLiteral("23505")}) {}
    bool FoldsNamesToLowerCase() const override { return true; }
    bool BindsTimeStampsAsText() const override { return true; }
    QString QuotedName(const QString& Name) const override
    {
        return QLatin1Char('"') + Name.toLower() + QLatin1Char('"');
    }
    bool KeepsPreparedReads() const override { return true; }
    TYDO_ReadOnlyForm ReadOnlyForm() const override { return ydoro_ReadOnlyInside; }
    TYDO_ReadOnlyCheck ReadOnlyCheck() const override { return ydorc_PostgreSQLExtended; }
    QString ReadOnlyTransactionSQL() const override { return QStringLiteral("START TRANSACTION READ ONLY"); }
    // The advisory locks of the session outlive the transaction; those of
    // the transaction (pg_advisory_xact_lock) go with its rollback.
    QStringList SessionStateFunctions() const override
    {
        return {QStringLiteral("pg_advisory_lock"),      QStringLiteral("pg_advisory_lock_shared"),
                QStringLiteral("pg_try_advisory_lock"),  QStringLiteral("pg_try_advisory_lock_shared"),
                QStringLiteral("pg_advisory_unlock"),    QStringLiteral("pg_advisory_unlock_shared"),
                QStringLiteral("pg_advisory_unlock_all")};
    }
    QString ReadOnlyEndSQL() const override { return QStringLiteral("SELECT pg_advisory_unlock_all()"); }
    // NAMEDATALEN - 1 bytes; the names checked here are ASCII.
    int MaxIdentifierLength() const override { return 63; }
    // The protocol counts the values of a statement in 16 bits.
    int MaxBoundParameters() const override { return 32767; }
    // The connection exceptions (class 08) and the server's shutdown or
    // termination of the session (57P01 to 57P03) end it; otherwise the
    // client library knows whether the session is gone.
    bool ConnectionLost(const QString& NativeCode, const QVariant& DriverHandle) const override
    {
        const QString code = NativeCode.trimmed();
        if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
            code == QLatin1String("57P02") || code == QLatin1String("57P03"))
            return true;
        if (!DriverHandle.isValid() || (qstrcmp(DriverHandle.typeName(), "PGconn*") != 0 &&
                                        qstrcmp(DriverHandle.typeName(), "pg_conn*") != 0))
            return false;
        PGconn* connection = *static_cast<PGconn* const*>(DriverHandle.constData());
        return connection && PQstatus(connection) == CONNECTION_BAD;
    }
};

class TYDODialect_MySQL : public TYDODialect {
public:
    TYDODialect_MySQL() : TYDODialect(ProviderType_MySQL) {}
    // Backquotes: the sessions run without ANSI_QUOTES, and column names
    // compare ignoring case.
    QString QuotedName(const QString& Name) const override
    {
        return QLatin1Char('`') + Name + QLatin1Char('`');
    }
    bool TransactionalDDL() const override { return false; }
    bool KeepsPreparedReads() const override { return true; }
    TYDO_ReadOnlyForm ReadOnlyForm() const override { return ydoro_ReadOnlyBefore; }
    QString ReadOnlyTransactionSQL() const override { return QStringLiteral("START TRANSACTION READ ONLY"); }
    int MaxIdentifierLength() const override { return 64; }
    int MaxBoundParameters() const override { return 65535; }
    // CR_SERVER_GONE_ERROR, CR_SERVER_LOST and CR_SERVER_LOST_EXTENDED of
    // the client library.
    bool ConnectionLost(const QString& NativeCode, const QVariant&) const override
    {
        const QString code = NativeCode.trimmed();
        return code == QLatin1String("2006") || code == QLatin1String("2013") ||
               code == QLatin1String("2055");
    }
    // 1213: the deadlock InnoDB ends by rolling one writer back.
    QStringList InsertConflictCodes() const override
    {
        return {QStringLiteral("1062"), QStringLiteral("1213")};
    }
    QString FreeIDLockSQL(const QString& Table, const QString& Field) const override
    {
        // A named lock of the session, not a locking read: InnoDB's row and
        // gap locks on the last key let two writers that each wait for the
        // other's gap deadlock again and again. The table name has passed the
        // identifier check, so it can stand inside the literal.
        Q_UNUSED(Field);
        return QStringLiteral("SELECT GET_LOCK('quarvo_freeid.%1', 30)").arg(Table);
    }
    QString FreeIDUnlockSQL(const QString& Table) const override
    {
        return QStringLiteral("SELECT RELEASE_LOCK('quarvo_freeid.%1')").arg(Table);
    }
    bool FreeIDLockOnOwnConnection() const override { return true; }
    // Named locks and user variables belong to the session, whatever the
    // transaction did.
    QStringList SessionStateFunctions() const override
    {
        return {QStringLiteral("GET_LOCK"), QStringLiteral("RELEASE_LOCK"),
                QStringLiteral("RELEASE_ALL_LOCKS")};
    }
    bool AssignsSessionVariables() const override { return true; }
    QString ReadOnlyEndSQL() const override { return QStringLiteral("SELECT RELEASE_ALL_LOCKS()"); }
    // With the default sql_mode a backslash escapes the next quote, so a
    // value ending in "\" would leave a doubled-quote literal. Appending to
    // the server's mode keeps whatever strictness the server was given.
    QStringList SessionStatements() const override
    {
        return {QStringLiteral(
            "SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_BACKSLASH_ESCAPES')")};
    }
};

// The ODBC escape forms, which both the Access and the SQL Server ODBC
// drivers translate.
class TYDODialect_ODBCEscapes : public TYDODialect {
public:
    using TYDODialect::TYDODialect;
    QString DateLiteral(const QDate& Date) const override
    {
        return QStringLiteral("{d '%1'}").arg(IsoDate(Date));
    }
    QString DateTimeLiteral(const QDateTime& DateTime) const override
    {
        return QStringLiteral("{ts '%1'}").arg(IsoDateTime(DateTime));
    }
};

class TYDODialect_MSAccess : public TYDODialect_ODBCEscapes {
public:
    TYDODialect_MSAccess() : TYDODialect_ODBCEscapes(ProviderType_MSAccess) {}
    QString QuotedName(const QString& Name) const override
    {
        return QLatin1Char('[') + Name + QLatin1Char(']');
    }
    bool ReadOnly() const override { return true; }
    bool TransactionalDDL() const override { return false; }
    bool HasSavepoints() const override { return false; }
    TYDO_ReadOnlyForm ReadOnlyForm() const override { return ydoro_ReadOnlyConnection; }
    int MaxIdentifierLength() const override { return 64; }
};

class TYDODialect_MSSQLServer : public TYDODialect_ODBCEscapes {
public:
    TYDODialect_MSSQLServer() : TYDODialect_ODBCEscapes(ProviderType_MSSQLServer) {}
    QString QuotedName(const QString& Name) const override
    {
        return QLatin1Char('[') + Name + QLatin1Char(']');
    }
    // A request takes 2100 values, some of which the driver may use.
    int MaxBoundParameters() const override { return 2000; }
    bool DriverAvailable() const override { return false; }
    QString SavepointSQL(const QString& Name) const override
    {
        return QStringLiteral("SAVE TRANSACTION ") + Name;
    }
    QString RollbackToSavepointSQL(const QString& Name) const override
    {
        return QStringLiteral("ROLLBACK TRANSACTION ") + Name;
    }
    QString ReleaseSavepointSQL(const QString&) const override { return {}; }
};

class TYDODialect_Oracle : public TYDODialect {
public:
    TYDODialect_Oracle() : TYDODialect(ProviderType_Oracle) {}
    bool DriverAvailable() const override { return false; }
    // The limit before 12.2, which older servers still have.
    int MaxIdentifierLength() const override { return 30; }
    bool IdentifierMayBeginWithUnderscore() const override { return false; }
    bool TransactionalDDL() const override { return false; }
    QString ReleaseSavepointSQL(const QString&) const override { return {}; }
    QString DateLiteral(const QDate& Date) const override
    {
        return QStringLiteral("DATE '%1'").arg(IsoDate(Date));
    }
    QString DateTimeLiteral(const QDateTime& DateTime) const override
    {
        return QStringLiteral("TIMESTAMP '%1'").arg(IsoDateTime(DateTime));
    }
};

// Firebird 3: names of at most 31 bytes that begin with a letter; stored
// procedures and EXECUTE BLOCK may run autonomous transactions, which the
// rollback of a read-only unit cannot undo.
class TYDODialect_Firebird : public TYDODialect_Standard {
public:
    // The SQL code and the engine's codes of a duplicate key.
    TYDODialect_Firebird()
        : TYDODialect_Standard(
              ProviderType_Firebird, true,
              {QStringLiteral("-803"), QStringLiteral("335544665"), QStringLiteral("335544349")})
    {
    }
    TYDO_ReadOnlyCheck ReadOnlyCheck() const override { return ydorc_FirebirdSelect; }
    bool CommitsByStatement() const override { return true; }
    int MaxIdentifierLength() const override { return 31; }
    // An IN list takes 1500 values before Firebird 5.
    int MaxBoundParameters() const override { return 1500; }
    bool IdentifierMayBeginWithUnderscore() const override { return false; }
};

bool DialectIsAsciiLetter(char16_t C)
{
    return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z');
}

}  // namespace

bool TYDODialect::IsIdentifier(QStringView Name) const
{
    if (Name.isEmpty() || Name.size() > MaxIdentifierLength()) return false;
    const char16_t first = Name[0].unicode();
    if (!DialectIsAsciiLetter(first) && !(first == u'_' && IdentifierMayBeginWithUnderscore())) return false;
    // A name of "_" and "$" alone reads as a wildcard pattern, not a name.
    bool letterOrDigit = false;
    for (const QChar c : Name) {
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        if (DialectIsAsciiLetter(u) || digit)
            letterOrDigit = true;
        else if (u != u'_' && u != u'$')
            return false;
    }
    return letterOrDigit;
}

// The systems' reserved words are listed by the same ordinals as the
// providers.
static_assert(int(qsqls_MSAccess) == int(ProviderType_MSAccess) &&
              int(qsqls_MSSQLServer) == int(ProviderType_MSSQLServer) &&
              int(qsqls_Oracle) == int(ProviderType_Oracle) &&
              int(qsqls_PostgreSQL) == int(ProviderType_PostGre) &&
              int(qsqls_MySQL) == int(ProviderType_MySQL) && int(qsqls_SQLite) == int(ProviderType_SQLite) &&
              int(qsqls_Firebird) == int(ProviderType_Firebird) &&
              int(qsqls_Standard) == int(ProviderType_Unknown) &&
              QuarvoSQLSystemCount == YDO_ProviderTypeCount);

bool TYDODialect::IsReservedWord(QStringView Name) const
{
    return IsQuarvoSQLSystemReservedWord(TQuarvoSQLSystem(FProvider), Name);
}

QList<std::pair<QString, QString>> TYDODialect::LikePrefixRanges(const QString& Pattern, QChar Escape) const
{
    if (!ComparesTextBytes()) return {};
    // Each letter doubles the case forms: a beginning cut short after a few
    // letters still bounds the matches, with few ranges.
    constexpr int kMaxLetters = 6;
    QString prefix;
    QList<qsizetype> letters;
    for (qsizetype i = 0; i < Pattern.size(); ++i) {
        QChar c = Pattern.at(i);
        if (c == Escape) {
            // An escape at the end is the engine's error, not a range's.
            if (++i == Pattern.size()) return {};
            c = Pattern.at(i);
        } else if (c == QLatin1Char('%') || c == QLatin1Char('_')) {
            break;
        }
        // ASCII only: its letters are the ones LIKE compares without case,
        // and the successor of the last character stays one byte.
        if (c.unicode() > 0x7E) break;
        if (DialectIsAsciiLetter(c.unicode())) {
            if (letters.size() == kMaxLetters) break;
            letters << prefix.size();
        }
        prefix += c;
    }
    if (prefix.isEmpty()) return {};
    QList<std::pair<QString, QString>> ranges;
    for (quint32 form = 0; form < (1u << letters.size()); ++form) {
        QString low = prefix;
        for (qsizetype l = 0; l < letters.size(); ++l)
            low[letters[l]] = (form >> l) & 1u ? low[letters[l]].toLower() : low[letters[l]].toUpper();
        QString high = low;
        high.back() = QChar(char16_t(high.back().unicode() + 1));
        ranges.append({low, high});
    }
    return ranges;
}

QString TYDODialect::QuotedName(const QString& Name) const
{
    return QLatin1Char('"') + Name.toUpper() + QLatin1Char('"');
}

QString TYDODialect::Identifier(const QString& Name) const
{
    return IsReservedWord(Name) ? QuotedName(Name) : Name;
}

QString TYDODialect::IdentifierList(const QStringList& Names) const
{
    QStringList names;
    names.reserve(Names.size());
    for (const QString& name : Names)
        names << Identifier(name);
    return names.join(QStringLiteral(", "));
}

QString TYDODialect::SavepointSQL(const QString& Name) const
{
    return QStringLiteral("SAVEPOINT ") + Name;
}

QString TYDODialect::RollbackToSavepointSQL(const QString& Name) const
{
    return QStringLiteral("ROLLBACK TO SAVEPOINT ") + Name;
}

QString TYDODialect::ReleaseSavepointSQL(const QString& Name) const
{
    return QStringLiteral("RELEASE SAVEPOINT ") + Name;
}

QString TYDODialect::DateLiteral(const QDate& Date) const
{
    return QLatin1Char('\'') + IsoDate(Date) + QLatin1Char('\'');
}

QString TYDODialect::DateTimeLiteral(const QDateTime& DateTime) const
{
    return QLatin1Char('\'') + IsoDateTime(DateTime) + QLatin1Char('\'');
}

QString TYDODialect::StringLiteral(const QString& Text) const
{
    QString quoted = Text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

const TYDODialect& YDO_Dialect(TYDO_ProviderType Provider)
{
    static const TYDODialect_Standard unknown(ProviderType_Unknown, false);
    static const TYDODialect_MSAccess access;
    static const TYDODialect_MSSQLServer sqlServer;
    static const TYDODialect_Oracle oracle;
    static const TYDODialect_PostgreSQL postgres;
    static const TYDODialect_MySQL mysql;
    static const TYDODialect_SQLite sqlite;
    static const TYDODialect_Firebird firebird;
    switch (Provider) {
    case ProviderType_MSAccess: return access;
    case ProviderType_MSSQLServer: return sqlServer;
    case ProviderType_Oracle: return oracle;
    case ProviderType_PostGre: return postgres;
    case ProviderType_MySQL: return mysql;
    case ProviderType_SQLite: return sqlite;
    case ProviderType_Firebird: return firebird;
    case ProviderType_Unknown: break;
    }
    return unknown;
}
