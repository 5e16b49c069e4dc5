#pragma once

#include "core/TQuarvoStream.h"

// A test on a database opened from a new, empty SQLite file in a temporary
// folder, with the built-in system structures installed.

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"

#include <QStringList>
#include <QTemporaryDir>

namespace DatabaseTest {

class OpenedDatabaseTest : public DatabaseTestBase {
protected:
    void SetUp() override
    {
        DatabaseTestBase::SetUp();
        RegisterQuarvoTablesClasses();
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(structures.get());
        db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Geo"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
        db->Settings()->SetConnectionString(
            CreateEmptyQuarvoDatabase(dir.filePath(QStringLiteral("geo.db"))));
        ASSERT_TRUE(db->QuarvoOpen());
    }
    void TearDown() override
    {
        db.reset();
        SetQuarvoSystemStructures(nullptr);
    }
    TYDOBASDatabase& Link() { return *db->YDODatabase(); }

    // Rights of all users of one kind, one row per value in RIGHT_ID order,
    // in place of any rights before; the database is opened again to read them.
    void ReopenWithRights(int Kind, const QStringList& Values)
    {
        // The flags of the last opening (read-only ones among them) do not
        // hold for the test's own setup of the rights.
        Link().StatusFlags = 0;
        Link().ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS QUARVO_SYS_RIGHTS"));
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_SYS_RIGHTS (RIGHT_ID INTEGER, DB_USER VARCHAR(30), "
                           "RIGHT_TYP INTEGER, RIGHT_OPT INTEGER, RIGHT_VAL VARCHAR(254), "
                           "RIGHT_DES VARCHAR(254), RIGHT_SEL VARCHAR(254))"));
        for (int i = 0; i < Values.size(); ++i)
            Link().ExecuteSQL(
                QStringLiteral(
                    "INSERT INTO QUARVO_SYS_RIGHTS VALUES (:ID, 'ALLUSERS', :KIND, 0, :VAL, '', '')"),
                {{QStringLiteral("ID"), i + 1},
                 {QStringLiteral("KIND"), Kind},
                 {QStringLiteral("VAL"), Values[i]}});
        db->QuarvoClose();
        ASSERT_TRUE(db->QuarvoOpen());
    }

    // The project definitions (stored queries and groups of the pools): a
    // row with its stored data, and the rows a condition counts.
    QString ProjectDefinitionsTable() const { return db->SQL_GetTableName(QStringLiteral("PRJDEFS")); }
    void AddProjectDefinition(const QString& Pool, int ID, const QString& Kind, const QString& Name,
                              const QByteArray& Data)
    {
        const QVariantMap key{{QStringLiteral("P"), Pool}, {QStringLiteral("I"), ID}};
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, OBJ_ID, OBJ_DESC, OBJ_NAME) VALUES (:P, :I, :K, :N)")
                .arg(ProjectDefinitionsTable()),
            {{QStringLiteral("P"), Pool},
             {QStringLiteral("I"), ID},
             {QStringLiteral("K"), Kind},
             {QStringLiteral("N"), Name}});
        TQuarvoStream stream;
        stream.SetBytes(Data);
        Link().YDO_PutBlobData(ProjectDefinitionsTable(), QStringLiteral("OBJ_DATA"),
                               QStringLiteral("PRJ_ID = :P AND OBJ_ID = :I"), key, stream);
    }
    qint64 CountProjectDefinitions(const QString& Condition)
    {
        return Link()
            .YDO_FDC_ExecuteScalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(ProjectDefinitionsTable(), Condition))
            .toLongLong();
    }

    QTemporaryDir dir;
    QuarvoPtr<TYClass_SystemStructures> structures;
    QuarvoPtr<TYClass_Database> db;
};

}  // namespace DatabaseTest
