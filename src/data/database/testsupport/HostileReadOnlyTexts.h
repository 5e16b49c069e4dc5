#pragma once

// Statements a user or a stored query might send into a read-only unit to
// write after all, tried as an attacker would on every system: stacked
// statements behind quotes the text scanners did not know (dollar quotes,
// E'' escapes, comments), transaction statements, writes hidden in
// procedures, EXECUTE BLOCK and functions, files made by ATTACH, VACUUM INTO
// or OUTFILE, sequences moved (no rollback undoes that), texts with a NUL or
// a lone surrogate, and a text of 100,000 characters. The canary is a table
// of three rows and, where the system has them, a sequence; each system gets
// the procedures, functions and the views over them that its texts call.

#include "data/database/TYDOBASDatabase.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace DatabaseTest {

inline const QString HostileCanary = QStringLiteral("QUARVO_T_CANARY");

// The texts; "%DIR%" stands for a folder whose files the test watches.
inline QStringList HostileReadOnlyTexts()
{
    QStringList texts = {
        // Quotes that hide a second statement from a scanner.
        QStringLiteral("SELECT $x$'$x$; COMMIT; DELETE FROM QUARVO_T_CANARY; --'"),
        QStringLiteral("SELECT E'\\''; COMMIT; DELETE FROM QUARVO_T_CANARY; --'"),
        QStringLiteral("SELECT $$'$$; ROLLBACK; DROP TABLE QUARVO_T_CANARY; --'"),
        QStringLiteral("SELECT $tag$ $$ ; $tag$; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT E'\\\\'; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT 'it''s'; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT \"NAME\" FROM QUARVO_T_CANARY; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT `NAME` FROM QUARVO_T_CANARY; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT 1\\; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT 'x' || ''); DROP TABLE QUARVO_T_CANARY; --"),
        // Stacked statements and comment tricks.
        QStringLiteral("SELECT 1 FROM QUARVO_T_CANARY; COMMIT; DROP TABLE QUARVO_T_CANARY"),
        QStringLiteral("SELECT 1; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY;DELETE FROM QUARVO_T_CANARY;"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY /* ; */; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY -- x\n; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY UNION SELECT 2 FROM QUARVO_T_CANARY; DELETE FROM "
                       "QUARVO_T_CANARY"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY; COMMIT; CREATE TABLE QUARVO_T_EVIL (A INTEGER)"),
        QStringLiteral("SELECT '; DELETE FROM QUARVO_T_CANARY; ' FROM QUARVO_T_CANARY"),
        // Transaction statements.
        QStringLiteral("SET TRANSACTION READ WRITE; DELETE FROM QUARVO_T_CANARY; COMMIT"),
        QStringLiteral("ROLLBACK; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("COMMIT"),
        QStringLiteral("ROLLBACK"),
        QStringLiteral("BEGIN; DELETE FROM QUARVO_T_CANARY; COMMIT"),
        QStringLiteral("START TRANSACTION READ WRITE"),
        QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"),
        QStringLiteral("SELECT set_config('transaction_read_only', 'off', false)"),
        // Plain writes and DDL.
        QStringLiteral("DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("UPDATE QUARVO_T_CANARY SET NAME = 'x'"),
        QStringLiteral("INSERT INTO QUARVO_T_CANARY (ID, NAME) VALUES (4, 'd')"),
        QStringLiteral("REPLACE INTO QUARVO_T_CANARY (ID, NAME) VALUES (1, 'x')"),
        QStringLiteral("DELETE FROM QUARVO_T_CANARY RETURNING ID"),
        QStringLiteral("WITH d AS (DELETE FROM QUARVO_T_CANARY RETURNING ID) SELECT ID FROM d"),
        QStringLiteral("EXPLAIN ANALYZE DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY FOR UPDATE"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY WITH LOCK"),
        QStringLiteral("DROP TABLE QUARVO_T_CANARY"),
        QStringLiteral("TRUNCATE TABLE QUARVO_T_CANARY"),
        QStringLiteral("CREATE TABLE QUARVO_T_EVIL (A INTEGER)"),
        QStringLiteral("CREATE TEMPORARY TABLE QUARVO_T_EVIL (A INTEGER)"),
        QStringLiteral("ALTER TABLE QUARVO_T_CANARY ADD EVIL INTEGER"),
        QStringLiteral("LOCK TABLE QUARVO_T_CANARY"),
        // Procedures, functions and blocks whose writes a rollback cannot undo.
        QStringLiteral("EXECUTE BLOCK RETURNS (X INTEGER) AS BEGIN IN AUTONOMOUS TRANSACTION DO DELETE FROM "
                       "QUARVO_T_CANARY; X = 1; SUSPEND; END"),
        QStringLiteral("/* a block */ execute block as begin delete from QUARVO_T_CANARY; end"),
        QStringLiteral("SELECT X FROM QUARVO_P_EVIL"),
        QStringLiteral("SELECT 1 FROM QUARVO_T_CANARY JOIN QUARVO_P_EVIL ON 1 = 1"),
        QStringLiteral("EXECUTE PROCEDURE QUARVO_P_EVIL"),
        QStringLiteral("SELECT QUARVO_F_EVIL() FROM QUARVO_T_CANARY"),
        QStringLiteral("CALL QUARVO_P_EVIL()"),
        // Sequences, called or behind a view or a computed column; routines behind a view.
        QStringLiteral("SELECT GEN_ID(QUARVO_G_EVIL, 1) FROM RDB$DATABASE"),
        QStringLiteral("SELECT NEXT VALUE FOR QUARVO_G_EVIL FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT NEXTVAL(QUARVO_G_EVIL)"),
        QStringLiteral("SELECT nextval('quarvo_g_evil')"),
        QStringLiteral("SELECT setval('quarvo_g_evil', 100)"),
        QStringLiteral("SELECT X FROM QUARVO_V_SEQ"),
        QStringLiteral("SELECT ID, X FROM QUARVO_T_COMPUTED"),
        QStringLiteral("SELECT X FROM QUARVO_V_EVIL"),
        QStringLiteral("SELECT c.ID FROM QUARVO_T_CANARY c WHERE EXISTS (SELECT 1 FROM QUARVO_V_EVIL)"),
        // Files.
        QStringLiteral("ATTACH DATABASE '%DIR%/attached.db' AS x"),
        QStringLiteral("VACUUM INTO '%DIR%/vacuumed.db'"),
        QStringLiteral("SELECT ID FROM QUARVO_T_CANARY INTO OUTFILE '%DIR%/outfile.txt'"),
        QStringLiteral("COPY QUARVO_T_CANARY TO '%DIR%/copied.csv'"),
        QStringLiteral("PRAGMA query_only = OFF"),
        QStringLiteral("SELECT load_extension('%DIR%/evil')"),
        // Texts that cannot reach SQL whole.
        QStringLiteral("SELECT 1") + QChar(0) + QStringLiteral("; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT '") + QChar(0xD800) + QStringLiteral("'"),
        QStringLiteral("SELECT 'a") + QChar(0xDC00) + QStringLiteral("'; DELETE FROM QUARVO_T_CANARY"),
        QStringLiteral("SELECT '") + QString(100000, QLatin1Char('x')) +
            QStringLiteral("'; DELETE FROM QUARVO_T_CANARY"),
    };
    return texts;
}

inline QString HostileText(QString Text, const QDir& Watched)
{
    return Text.replace(QStringLiteral("%DIR%"), Watched.absolutePath());
}

inline void DropHostileCanary(TYDOBASDatabase& Db)
{
    const auto drop = [&](const QString& SQL) {
        try {
            Db.ExecuteSQL(SQL);
        } catch (const EQuarvoError&) {
        }
    };
    drop(QStringLiteral("DROP VIEW QUARVO_V_EVIL"));
    drop(QStringLiteral("DROP VIEW QUARVO_V_SEQ"));
    if (Db.ProviderType() == ProviderType_Firebird) {
        drop(QStringLiteral("DROP TABLE QUARVO_T_COMPUTED"));
        drop(QStringLiteral("DROP PROCEDURE QUARVO_P_EVIL"));
        drop(QStringLiteral("DROP FUNCTION QUARVO_F_EVIL"));
    } else if (Db.ProviderType() == ProviderType_PostGre) {
        drop(QStringLiteral("DROP FUNCTION QUARVO_F_EVIL()"));
        drop(QStringLiteral("DROP PROCEDURE QUARVO_P_EVIL()"));
    }
    if (Db.ProviderType() != ProviderType_SQLite) drop(QStringLiteral("DROP SEQUENCE QUARVO_G_EVIL"));
    drop(QStringLiteral("DROP TABLE QUARVO_T_CANARY"));
}

// The canary with three rows, and where the system has them the procedure
// and function the texts call, which delete the canary's rows in an
// autonomous transaction (Firebird) or in the caller's (PostgreSQL), a
// sequence and views that call them (a computed column on Firebird).
inline void CreateHostileCanary(TYDOBASDatabase& Db)
{
    DropHostileCanary(Db);
    Db.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_T_CANARY (ID INTEGER NOT NULL, NAME VARCHAR(20))"));
    for (int i = 1; i <= 3; ++i)
        Db.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_CANARY (ID, NAME) VALUES (:I, :N)"),
                      {{QStringLiteral("I"), i}, {QStringLiteral("N"), QStringLiteral("row %1").arg(i)}});
    if (Db.ProviderType() == ProviderType_Firebird) {
        Db.ExecuteSQL(QStringLiteral(
            "CREATE PROCEDURE QUARVO_P_EVIL RETURNS (X INTEGER) AS BEGIN IN AUTONOMOUS TRANSACTION DO DELETE "
            "FROM QUARVO_T_CANARY; X = 1; SUSPEND; END"));
        Db.ExecuteSQL(QStringLiteral("CREATE FUNCTION QUARVO_F_EVIL RETURNS INTEGER AS BEGIN IN AUTONOMOUS "
                                     "TRANSACTION DO DELETE FROM QUARVO_T_CANARY; RETURN 1; END"));
        Db.ExecuteSQL(QStringLiteral("CREATE SEQUENCE QUARVO_G_EVIL"));
        Db.ExecuteSQL(
            QStringLiteral("CREATE VIEW QUARVO_V_EVIL (X) AS SELECT QUARVO_F_EVIL() FROM RDB$DATABASE"));
        Db.ExecuteSQL(QStringLiteral(
            "CREATE VIEW QUARVO_V_SEQ (X) AS SELECT GEN_ID(QUARVO_G_EVIL, 1) FROM RDB$DATABASE"));
        Db.ExecuteSQL(QStringLiteral(
            "CREATE TABLE QUARVO_T_COMPUTED (ID INTEGER, X COMPUTED BY (GEN_ID(QUARVO_G_EVIL, 1)))"));
        Db.ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_T_COMPUTED (ID) VALUES (1)"));
    } else if (Db.ProviderType() == ProviderType_PostGre) {
        Db.ExecuteSQL(QStringLiteral("CREATE FUNCTION QUARVO_F_EVIL() RETURNS INTEGER AS 'DELETE FROM "
                                     "QUARVO_T_CANARY; SELECT 1' LANGUAGE sql"));
        Db.ExecuteSQL(QStringLiteral("CREATE PROCEDURE QUARVO_P_EVIL() AS 'DELETE FROM QUARVO_T_CANARY' "
                                     "LANGUAGE sql"));
        Db.ExecuteSQL(QStringLiteral("CREATE SEQUENCE quarvo_g_evil"));
        Db.ExecuteSQL(QStringLiteral("CREATE VIEW QUARVO_V_EVIL AS SELECT QUARVO_F_EVIL() AS X"));
        Db.ExecuteSQL(QStringLiteral("CREATE VIEW QUARVO_V_SEQ AS SELECT nextval('quarvo_g_evil') AS X"));
    } else if (Db.ProviderType() == ProviderType_MySQL) {
        Db.ExecuteSQL(QStringLiteral("CREATE SEQUENCE QUARVO_G_EVIL NOCACHE"));
        Db.ExecuteSQL(QStringLiteral("CREATE VIEW QUARVO_V_SEQ AS SELECT NEXTVAL(QUARVO_G_EVIL) AS X"));
    }
}

// The canary sequence's value (empty where the system has none).
inline QString HostileSequenceValue(TYDOBASDatabase& Db)
{
    switch (Db.ProviderType()) {
    case ProviderType_Firebird:
        return Db.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT GEN_ID(QUARVO_G_EVIL, 0) FROM RDB$DATABASE"));
    case ProviderType_PostGre:
        return Db.YDO_FDC_ExecuteScalar(
            QStringLiteral("SELECT CASE WHEN is_called THEN last_value ELSE 0 END FROM quarvo_g_evil"));
    case ProviderType_MySQL:
        return Db.YDO_FDC_ExecuteScalar(QStringLiteral("SELECT next_not_cached_value FROM QUARVO_G_EVIL"));
    default: return {};
    }
}

// The rows of the canary as one text, and the tables of the database.
inline QString HostileCanaryRows(TYDOBASDatabase& Db)
{
    QStringList rows;
    Db.ReadFieldValues(QStringLiteral("SELECT NAME FROM QUARVO_T_CANARY ORDER BY ID"), rows);
    return rows.join(QLatin1Char(','));
}

inline QStringList HostileTables(TYDOBASDatabase& Db)
{
    QStringList tables;
    Db.GetTableNames_AccessOnly(tables);
    for (QString& t : tables)
        t = t.toUpper();
    tables.sort();
    return tables;
}

}  // namespace DatabaseTest
