// The structure update of an object type on every database system: in the
// plain run on SQLite, in the server suites (quarvo_dbobjecttypes_postgresql,
// ..._mariadb, ..._firebird) against the server their fixture started.
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"

#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"

#include <gtest/gtest.h>

namespace {

using DBObjectTypesTesting::DBObjectTypesSystems;

const auto* const RegisteredDBObjectTypesEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

TEST_F(DBObjectTypesSystems, StructureUpdateAddsAndWidensColumnsAndTakesTheSystemRows)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LOCNAME) VALUES ('P1', 1, 1, 'B1')")
            .arg(Table(QStringLiteral("LOC_T1HEAD"))));
    SetDatabaseVersion(QStringLiteral("1.4"));

    // The program's next version adds NOTE and widens LOCNAME; its samples
    // become a measuring-point register of the investigation type "T1P".
    QuarvoPtr<TYClass_ObjectTypeDefinitions> next = DBObjectTypesTesting::MakeSystemDefinitions(true);
    next->FindDefinitionsCoreStructure(QStringLiteral("T1SAMPLE"))
        ->Description()
        ->SetTab_InvestigationType(QStringLiteral("T1P"));
    DBObjectTypesTesting::EmptyMeasurementServices measurements;
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(next.get());
    db->QuarvoOpenObjectTypeUpdate();
    auto* updates = dynamic_cast<TYClass_ObjectTypeUpdates*>(db->ObjectTypeUpdates());
    ASSERT_NE(updates, nullptr);
    ASSERT_EQ(updates->Count(), 1);
    EXPECT_EQ(updates->Update(0)->SourceObjectType()->Descriptor(), QStringLiteral("T1"));
    EXPECT_EQ(updates->Update(0)->DestObjectType()->VersionStr(), QStringLiteral("1.6"));
    EXPECT_TRUE(updates->Update(0)->HasError());

    db->STRUCTURE_DoUpdate(QStringLiteral("T1"));
    const bool lengthsKept = Link().GetProviderType() == ProviderType_SQLite;
    for (const char* name : {"LOC_T1HEAD", "DEF_T1HEAD", "HIS_T1HEAD"}) {
        SCOPED_TRACE(name);
        auto columns = Columns(Table(QString::fromLatin1(name)));
        EXPECT_TRUE(columns->FieldDefs()->HasField(QStringLiteral("NOTE")));
        const TYClass_FieldDef* wide = columns->FieldDefs()->FindFieldDef(QStringLiteral("LOCNAME"));
        ASSERT_NE(wide, nullptr);
        // SQLite enforces no length and keeps the column as it is.
        if (!lengthsKept) {
            EXPECT_GE(wide->Field_Len(), 40);
        }
    }
    const QString forty(40, QLatin1Char('x'));
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET LOCNAME = :N, NOTE = 'n'").arg(Table(QStringLiteral("LOC_T1HEAD"))),
        {{QStringLiteral("N"), forty}});
    EXPECT_EQ(Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT LOCNAME FROM %1 WHERE LOCID = 1")
                                               .arg(Table(QStringLiteral("LOC_T1HEAD")))),
              forty);

    const TYClass_ObjectTypeDefinitions& defs = DatabaseDefinitions();
    EXPECT_TRUE(next->ObjectType_Identical(QStringLiteral("T1"), defs));
    EXPECT_FALSE(system->ObjectType_Identical(QStringLiteral("T1"), defs));
    EXPECT_EQ(defs.FindObjectType(QStringLiteral("T1"))->VersionStr(), QStringLiteral("1.6"));
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTYPES")), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("LOCTABTY")), 3);
    EXPECT_EQ(SystemRows(QStringLiteral("LOCSTRS")), 6 + 4 + 3);
    EXPECT_EQ(Count(db->SQL_GetTableName(QStringLiteral("INVTYPES")), QStringLiteral("INV_TYPE = 'T1P'")), 1);

    // Up to date: no update is listed, and a second run changes nothing.
    db->QuarvoOpenObjectTypeUpdate();
    EXPECT_EQ(db->ObjectTypeUpdates()->Count(), 0);
    db->STRUCTURE_DoUpdate(QStringLiteral("T1"));
    EXPECT_EQ(Count(Table(QStringLiteral("LOC_T1HEAD"))), 1);
    EXPECT_EQ(SystemRows(QStringLiteral("LOCSTRS")), 13);
    EXPECT_EQ(SystemRows(QStringLiteral("INVTYPES")), 1);
}

}  // namespace
