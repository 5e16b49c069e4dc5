// The structure update of an object type on every database system: in the
// plain run on SQLite, in the server suites (quarvo_dbobjecttypes_postgresql,
// ..._mariadb, ..._firebird) against the server their fixture started.
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/Quarvo_DatabaseObjectTypes.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"

#include <gtest/gtest.h>

namespace {

using DBObjectTypesTesting::DBObjectTypesSystems;

const auto* const RegisteredDBObjectTypesEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// The rows of a system table as they were read before the rows went
// straight from the statement: into a table first, then column by column.
void RowsThroughATable(TYClass_Database& Database, const QString& Descriptor, TYDO_DF_DataRecords& Rows,
                       const QString& Condition = QString(), const QVariantMap& Params = {})
{
    QuarvoPtr<TYClass_TableStructure> structure = Database.DatabaseSystemStructure(Descriptor);
    ASSERT_TRUE(structure);
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    Database.YDODatabase()->ReadUnstructuredTableData(Database.SQL_GetTableName(Descriptor),
                                                      QStringLiteral("*"), 0, *table, false, QString(),
                                                      Condition, Params);
    const TYClass_FieldDefs* fields = structure->FieldDefs();
    for (int r = 0; r < table->RecordCount(); ++r) {
        TYDO_DF_DataRecord* row = Rows.Insert(TYDO_DF_DataRecord::Create(r));
        for (int i = 0; i < fields->Count(); ++i)
            if (const int source = table->FindFieldIndex(fields->GetFieldName(i)); source >= 0)
                row->SetStringValue(i, table->GetRecordFieldData(r, source));
    }
}

QStringList RowTexts(const TYDO_DF_DataRecords& Rows)
{
    QStringList texts;
    for (const TYDO_DF_DataRecord* row : Rows) {
        QStringList cells;
        for (auto it = row->ColEntries.cbegin(); it != row->ColEntries.cend(); ++it)
            cells.append(QString::number(it.key()) + QLatin1Char('=') + it.value());
        texts.append(cells.join(QLatin1Char('|')));
    }
    return texts;
}

// Every system table of a registered type, a NULL among its values, one
// read under a bound condition, and a table of an older database without
// its extension column: the rows are the same, cell for cell, as through a
// table.
TEST_F(DBObjectTypesSystems, SystemRowsReadStraightAreThoseReadThroughATable)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET GEN_OPT = NULL").arg(db->SQL_GetTableName(QStringLiteral("LOCTYPES"))));
    struct TCase {
        const char* Descriptor;
        QString Condition;
        QVariantMap Params;
        int Rows;
    };
    const TCase cases[] = {
        {"LOCTYPES", {}, {}, 1},
        {"LOCTABS", {}, {}, 3},
        {"LOCTABTY", {}, {}, 3},
        {"LOCSTRS", {}, {}, 12},
        {"LOCSTRS", QStringLiteral("TAB_DESC = :T"), {{QStringLiteral("T"), QStringLiteral("T1HEAD")}}, 5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Descriptor);
        TYDO_DF_DataRecords straight, through;
        QuarvoDBObjectTypes::ReadSystemRows(*db, QString::fromLatin1(c.Descriptor), straight, c.Condition,
                                            c.Params);
        RowsThroughATable(*db, QString::fromLatin1(c.Descriptor), through, c.Condition, c.Params);
        EXPECT_EQ(straight.Count(), c.Rows);
        EXPECT_EQ(RowTexts(straight), RowTexts(through));
    }
    TYDO_DF_DataRecords types;
    QuarvoDBObjectTypes::ReadSystemRows(*db, QStringLiteral("LOCTYPES"), types);
    ASSERT_EQ(types.Count(), 1);
    EXPECT_EQ(types.Record(0)->GetStringValue(0).trimmed(), QStringLiteral("T1"));
    EXPECT_EQ(types.Record(0)->GetStringValue(2), QString());
    EXPECT_EQ(types.Record(0)->GetStringValue(3).trimmed(), QStringLiteral("1.6"));

    // An older LOCTYPES without the version column: it stays out of the row.
    const QString types_ = db->SQL_GetTableName(QStringLiteral("LOCTYPES"));
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE %1_OLD (GEN_DESC VARCHAR(20), GEN_NAME VARCHAR(120), "
                                     "GEN_OPT INTEGER)")
                          .arg(types_));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1_OLD SELECT GEN_DESC, GEN_NAME, GEN_OPT FROM %1").arg(types_));
    Link().ExecuteSQL(QStringLiteral("DROP TABLE ") + types_);
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE %1 (GEN_DESC VARCHAR(20), GEN_NAME VARCHAR(120), GEN_OPT INTEGER)")
            .arg(types_));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 SELECT GEN_DESC, GEN_NAME, GEN_OPT FROM %1_OLD").arg(types_));
    Link().ExecuteSQL(QStringLiteral("DROP TABLE %1_OLD").arg(types_));
    TYDO_DF_DataRecords older, olderThrough;
    QuarvoDBObjectTypes::ReadSystemRows(*db, QStringLiteral("LOCTYPES"), older);
    RowsThroughATable(*db, QStringLiteral("LOCTYPES"), olderThrough);
    ASSERT_EQ(older.Count(), 1);
    EXPECT_FALSE(older.Record(0)->ColEntries.contains(3));
    EXPECT_EQ(RowTexts(older), RowTexts(olderThrough));
}

// The field rows go into their fields as they are read: the definitions are
// those built from the four tables' kept rows, byte for byte, with a field
// row of no known structure, empty and NULL texts, padded units, and the
// columns LOCSTRS lacks (the details of a measurement field) left empty.
TEST_F(DBObjectTypesSystems, DefinitionsReadAsTheRowsComeAreThoseBuiltFromTheKeptRows)
{
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    const QString strs = db->SQL_GetTableName(QStringLiteral("LOCSTRS"));
    Link().ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (TAB_DESC, FIELD_NAME, FIELD_TYPE, FIELD_LEN, FIELD_DEC, "
                       "FIELD_CNT) VALUES ('NOSUCH', 'XFIELD', 'C', 10, 0, 1)")
            .arg(strs));
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET FIELD_DIC = NULL, FIELD_UNIT = '  m  ', FIELD_FMT = ''").arg(strs));
    TYDO_DF_DataRecords types, tables, tableTypes, fields;
    QuarvoDBObjectTypes::ReadSystemRows(*db, QStringLiteral("LOCTYPES"), types);
    QuarvoDBObjectTypes::ReadSystemRows(*db, QStringLiteral("LOCTABS"), tables);
    QuarvoDBObjectTypes::ReadSystemRows(*db, QStringLiteral("LOCTABTY"), tableTypes);
    QuarvoDBObjectTypes::ReadSystemRows(*db, QStringLiteral("LOCSTRS"), fields);
    ASSERT_EQ(fields.Count(), 13);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> built =
        QuarvoDBObjectTypes::BuildDatabaseDefinitions(types, tables, tableTypes, fields);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> read = QuarvoDBObjectTypes::ReadDatabaseDefinitions(*db);
    TQuarvoStream builtBytes, readBytes;
    built->SaveQuarvoClassToStream(builtBytes);
    read->SaveQuarvoClassToStream(readBytes);
    EXPECT_EQ(readBytes.Bytes(), builtBytes.Bytes());
    const TYClass_TableStructure* head = read->FindDefinitionsCoreStructure(QStringLiteral("T1HEAD"));
    ASSERT_NE(head, nullptr);
    ASSERT_GT(head->FieldDefs()->Count(), 0);
    EXPECT_EQ(head->FieldDefs()->Field(0)->Field_Unit(), QStringLiteral("m"));
    EXPECT_EQ(read->FindDefinitionsCoreStructure(QStringLiteral("NOSUCH")), nullptr);

    // A field name no database takes stops the read as it stops the build.
    Link().ExecuteSQL(
        QStringLiteral("UPDATE %1 SET FIELD_NAME = 'A B' WHERE FIELD_NAME = 'XFIELD'").arg(strs));
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET TAB_DESC = 'T1HEAD' WHERE FIELD_NAME = 'A B'").arg(strs));
    EXPECT_THROW((void)QuarvoDBObjectTypes::ReadDatabaseDefinitions(*db), EQuarvoError);
}

// A database without the system tables (a new one on a server, before its
// first project makes them) opens with no object types; once its structure
// is made, a type registered there is read.
TEST_F(DBObjectTypesSystems, AnEmptyDatabaseOpensWithoutObjectTypes)
{
    DatabaseTest::DropExistingTables(Link(), SystemTableNames());
    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    ASSERT_TRUE(db->INFO_IsEmptyDatabase());
    EXPECT_EQ(DatabaseDefinitions().ObjectTypes()->Count(), 0);
    EXPECT_EQ(QuarvoDBObjectTypes::ReadDatabaseDefinitions(*db)->ObjectTypes()->Count(), 0);

    db->STRUCTURE_PrepareDatabase();
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    EXPECT_EQ(QuarvoDBObjectTypes::ReadDatabaseDefinitions(*db)->ObjectTypes()->Count(), 1);
}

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

// The mixed sample as shipped: its member table has MEMBER and its samples
// STATUS, words of the program's reserved list. The type is registered, its
// tables made, and a member written and read through the generated SQL
// (MySQL's dialect quotes MEMBER, which MySQL 8 reserves).
TEST_F(DBObjectTypesSystems, TheMixedSampleWithItsMemberAndStatusFieldsIsRegistered)
{
    auto* mixed = system->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    mixed->SetDescriptor(QStringLiteral("SMPMIXED"));
    mixed->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Mixed sample"));
    mixed->SetOptions((1u << otob_CanCreate) | 1u);
    using DBObjectTypesTesting::AddStructure;
    AddStructure(*system, *mixed, QStringLiteral("SMPMIXGD"), 1, QStringLiteral("Mixed sample"))
        ->Description()
        ->SetIsMainTab(true);
    AddStructure(*system, *mixed, QStringLiteral("SMPMIXMB"), 20, QStringLiteral("Members"))
        ->FieldDefs()
        ->AddField(QStringLiteral("MEMBER"), QStringLiteral("C"), 16, 0, 0, 0, QStringLiteral("Member"));
    TYClass_TableStructure* samples =
        AddStructure(*system, *mixed, QStringLiteral("SSGPROBE"), 9, QStringLiteral("Samples"));
    samples->FieldDefs()->AddField(QStringLiteral("INVID"), QStringLiteral("C"), 16, 0, 0, 1,
                                   QStringLiteral("Sample"));
    samples->FieldDefs()->AddField(QStringLiteral("STATUS"), QStringLiteral("C"), 10, 0, 0, 0,
                                   QStringLiteral("Status"));

    db->OBJECTTYPE_Register(QStringLiteral("SMPMIXED"));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("SMPMIXED"));
    const TYClass_TableStructure* members =
        DatabaseDefinitions().FindDefinitionsCoreStructure(QStringLiteral("SMPMIXMB"));
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(members->FieldDefs()->HasField(QStringLiteral("MEMBER")));
    EXPECT_TRUE(
        Columns(Table(QStringLiteral("LOC_SMPMIXMB")))->FieldDefs()->HasField(QStringLiteral("MEMBER")));
    EXPECT_TRUE(
        Columns(Table(QStringLiteral("LOC_SSGPROBE")))->FieldDefs()->HasField(QStringLiteral("STATUS")));

    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 0, QStringLiteral("Object"));
    fields->AddField(QStringLiteral("MEMBER"), QStringLiteral("C"), 16, 0, 0, 0, QStringLiteral("Member"));
    const QString table = Table(QStringLiteral("LOC_SMPMIXMB"));
    const QStringList insert =
        Link().IDCMD_RecordActionSQL(tecmd_insert, *fields, QStringLiteral("LOCID"), table);
    ASSERT_EQ(insert.size(), 1);
    Link().ExecuteSQL(insert.first(),
                      {{QStringLiteral("P0"), 7}, {QStringLiteral("P1"), QStringLiteral("S-0001")}});
    QStringList values;
    Link().ReadFieldValues(table, QStringLiteral("MEMBER"), values, QString());
    EXPECT_EQ(values, QStringList{QStringLiteral("S-0001")});
}

}  // namespace
