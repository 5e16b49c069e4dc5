/*
 * Runs the saving, creating, copying and deleting of locations against a real database and checks
 * the result with plain SQL. The fixture defines three object types, creates their tables and
 * stores location 42; a test then loads it through the shared Access object, edits the copy in
 * memory, calls the operation and reads the tables back or searches the captured SQL log. Two
 * loads give two independent copies, which is how two editors of one location are played. Such
 * copies are told apart by the change counter and GUID of the register row, so a test that writes
 * these columns directly decides which copy may still save. The tests run on the configured
 * database system, except for the last, which needs an SQLite file.
 */
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOLogger.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include "data/database/TYClass_ProjectParams.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/objects/access/IQuarvoObjectsAccessServices.h"
#include <QFile>
#include <QFileInfo>

namespace {

// One field of a table definition, in the order AddField takes it. It is an aggregate of literals,
// so a whole field list can be written inline, as in {"ELEV", "N", 10, 2}.
struct SaveField {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals;
};

// Type "BH": general data (1), layers (2) with a blob, samples (9) and a
// version table (26, saved by replacement), in the database of the system
// under test with its system tables; object 42 of project "ABC123" with a
// register row, a general-data row and three layers (RECID 3, 5, 7).
class ObjectsSaveBase : public DatabaseTest::PreparedDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // Fills Defs with the types BH, Y1BORLOG and WV and their structures, and only then builds the
    // object-type service from it. A type finds its structures through the names in
    // CoreTableNames, so a structure that is added without its name in that list belongs to no
    // type. The order of the names also sets which table comes first.
    void InstallService() override
    {
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Structure("BHLOC", 1, {{"LONGNAME", "C", 40, 0}, {"ELEV", "N", 10, 2}})
            ->GetDescription()
            ->SetIsMainTab(true);
        Structure("BHLAY", 2, {{"DEPTH", "N", 10, 2}, {"SOIL", "C", 20, 0}, {"PHOTO", "B", 0, 0}});
        Structure("BHSMP", 9,
                  {{"INVID", "C", 16, 0},
                   {"INVZBEG", "N", 8, 2},
                   {"INVZEND", "N", 8, 2},
                   {"INVNAME", "C", 20, 0},
                   {"NOTE", "C", 20, 0}});
        Structure("BHVER", 26, {{"DEPTH", "N", 10, 2}, {"TXT", "C", 20, 0}});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        for (const char* t : {"BHLOC", "BHLAY", "BHSMP", "BHVER"})
            type->CoreTableNames()->AddString(QString::fromLatin1(t));
        // A borehole type whose first defaults come from the project.
        Structure("Y1BLOC", 1,
                  {{"LONGNAME", "C", 40, 0},
                   {"PROJNAME", "C", 40, 0},
                   {"AUTHOR", "C", 40, 0},
                   {"REPORTNO", "C", 20, 0},
                   {"PROJTITLE", "C", 40, 0}});
        auto* borehole = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        borehole->SetDescriptor(QStringLiteral("Y1BORLOG"));
        borehole->CoreTableNames()->AddString(QStringLiteral("Y1BLOC"));
        // A well type that keeps its designs in version tables: titles (26),
        // borehole sections (27) and pipes (29); and layers with components.
        Structure("WVLOC", 1, {{"LONGNAME", "C", 40, 0}})->GetDescription()->SetIsMainTab(true);
        Structure("WVTIT", 26, {{"INTV", "N", 4, 0}, {"INTVNAME", "C", 40, 0}, {"INTCNT", "N", 4, 0}});
        Structure("WVBLV", 27,
                  {{"INTV", "N", 4, 0}, {"BLBEG", "N", 8, 2}, {"BLEND", "N", 8, 2}, {"BLWIDE", "N", 6, 0}});
        Structure("WVELV", 29,
                  {{"INTV", "N", 4, 0},
                   {"TOURID", "N", 4, 0},
                   {"ELBEG", "N", 8, 2},
                   {"ELEND", "N", 8, 2},
                   {"ELWIDE", "N", 6, 0}});
        // The table has neither a DEPTH field nor a single row per layer: LAYERID and LAYERCNTR
        // together identify a row, and the flag set at the end of the statement tells the load so.
        // The test of the read order depends on it.
        Structure("WVLAY", 2,
                  {{"LAYERID", "N", 6, 0},
                   {"LAYERCNTR", "N", 6, 0},
                   {"DEPTHFROM", "N", 8, 2},
                   {"DEPTHTO", "N", 8, 2},
                   {"SOIL", "C", 20, 0}})
            ->GetDescription()
            ->SetLayerHasComponents(true);
        auto* wells = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        wells->SetDescriptor(QStringLiteral("WV"));
        for (const char* t : {"WVLOC", "WVTIT", "WVBLV", "WVELV", "WVLAY"})
            wells->CoreTableNames()->AddString(QString::fromLatin1(t));
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
    }
    // The counterpart of InstallService. The services are unregistered before the object types go,
    // and Defs stays until the fixture itself is destroyed, because the object types were built
    // from it.
    void RemoveService() override
    {
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    // The list holds more than SetUp creates: the HIS_ and DEF_ tables, LOC_S3SCHTIT and
    // LOC_Y1GROOPT are made by single tests. The drop therefore has to accept names that do not
    // exist. A test that creates a further table needs its name here, or the table can meet the
    // next test on a server database.
    void DropTables() override
    {
        QStringList names;
        for (const char* t : {"LOC_BHLOC", "LOC_BHLAY", "LOC_BHSMP", "LOC_BHVER", "HIS_BHLOC", "LOC_Y1BLOC",
                              "DEF_BHLOC", "DEF_Y1BLOC", "LOC_S3SCHTIT", "LOC_Y1GROOPT", "LOC_WVLOC",
                              "LOC_WVTIT", "LOC_WVBLV", "LOC_WVELV", "LOC_WVLAY"})
            names << QString::fromLatin1(t);
        DropTablesAndSystemTables(names);
    }
    // The base SetUp comes first, since the code after it uses the open link and the filled Defs.
    // Then one LOC_ table is created per structure, and location 42 is inserted with plain SQL, so
    // that the loads and saves under test do not depend on an earlier save.
    void SetUp() override
    {
        PreparedDatabaseTestBase::SetUp();
        for (int c = 0; c < Defs->CoreStructures()->Count(); ++c) {
            const auto* s = QuarvoCast<TYClass_TableStructure>(Defs->CoreStructures()->AtQuarvo(c));
            auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
            // PRJ_ID is a column of the database tables but no field of the structures, so it is
            // put in front here. BHLOC becomes PRJ_ID, LOCID, RECID, LONGNAME, ELEV.
            fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
            for (int i = 0; i < s->GetFieldDefs()->Count(); ++i) {
                const TYClass_FieldDef* f = s->GetFieldDefs()->Field(i);
                fields->AddField(f->Field_Name(), f->Field_Type(), f->Field_Len(), f->Field_Dec());
            }
            Link().CheckTableInDB(Table(QStringLiteral("LOC_") + s->StructureDescriptor()), tddl_Create,
                                  fields.get());
        }
        // The row names neither CHGCOUNT nor QUARVOGUID, so both stay empty, as in a row written
        // before these columns existed. Tests that expect a change counter of -1 after a load, and
        // 1 after the first save, start from this.
        Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) VALUES "
                            "(:P, 42, 'BH', 'ABC1230042000', 0, 'Well')")
                 .arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))));
        Exec(QStringLiteral(
                 "INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME, ELEV) VALUES (:P, 42, 1, 'Well', 12.5)")
                 .arg(Table(QStringLiteral("LOC_BHLOC"))));
        struct Layer {
            int ID;
            const char* Depth;
            const char* Soil;
        };
        // The record IDs 3, 5 and 7 differ from the positions 0, 1 and 2 in the loaded table, so a
        // mix-up of ID and index shows. The depth is pasted as a number and the soil in quotes,
        // which limits this loop to literals without an apostrophe.
        for (const Layer& l : {Layer{3, "1.5", "Sand"}, Layer{5, "2", "Silt"}, Layer{7, "4", "Clay"}})
            Exec(QStringLiteral(
                     "INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH, SOIL) VALUES (:P, 42, %2, %3, '%4')")
                     .arg(Table(QStringLiteral("LOC_BHLAY")))
                     .arg(l.ID)
                     .arg(QLatin1String(l.Depth), QLatin1String(l.Soil)));
    }
    // Adds LOCID and RECID before the given fields, so the first own field has index 2; tests that
    // set values by number rely on this. The returned structure belongs to Defs and is meant for
    // further settings on its description.
    TYClass_TableStructure* Structure(const char* Desc, quint16 Type, std::initializer_list<SaveField> Fields)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const SaveField& f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), f.Length,
                                        f.Decimals);
        return s;
    }
    // P is bound to the project "ABC123" with each statement, including those whose text has no
    // :P, such as the inserts for other projects. A statement for another project has to write its
    // key out.
    void Exec(const QString& SQL)
    {
        Link().ExecuteSQL(SQL, {{QStringLiteral("P"), QStringLiteral("ABC123")}});
    }
    // Gives the first value of the result as text. An empty database value arrives as an empty
    // string, which the tests use to recognise a counter or field that was not set. For a query
    // that can match several rows, the condition has to narrow it down to one.
    QString Scalar(const QString& SQL)
    {
        return Link().YDO_FDC_ExecuteScalar(SQL, {{QStringLiteral("P"), QStringLiteral("ABC123")}});
    }
    // Counts the rows of the whole table, not just those of "ABC123". After a copy or an insert
    // for another project, these rows are part of the number.
    int Rows(const char* Table_) { return Count(Table(QString::fromLatin1(Table_))); }
    // Each call creates a new object and reads the tables again, so edits to one result do not
    // show in another. Comparing a second load with the saved object proves what reached the
    // database.
    QuarvoPtr<TYClass_QuarvoObject> Load()
    {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), 42);
        return object;
    }
    // A "DEF_" table of the structure's fields, known to the database's definitions.
    void DefaultsTable(const char* Descriptor)
    {
        // The structure is taken from the definitions the database hands out, not from Defs,
        // because the code under test asks the database.
        auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions());
        TYClass_TableStructure* general =
            definitions->FindDefinitionsCoreStructure(QString::fromLatin1(Descriptor));
        // The structure gets a field list of its own for the defaults, filled from its normal
        // fields, and takes ownership by the move. The second list below is a separate one, as the
        // physical table has PRJ_ID in front.
        auto own = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        own->AssignClass(general->GetFieldDefs());
        general->SetDefaultTableFieldDefs(std::move(own));
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        for (int i = 0; i < general->GetFieldDefs()->Count(); ++i) {
            const TYClass_FieldDef* f = general->GetFieldDefs()->Field(i);
            fields->AddField(f->Field_Name(), f->Field_Type(), f->Field_Len(), f->Field_Dec());
        }
        Link().CheckTableInDB(Table(QStringLiteral("DEF_") + QLatin1String(Descriptor)), tddl_Create,
                              fields.get());
    }
    TYClass_Table* Layers(TYClass_QuarvoObject& AObject)
    {
        return AObject.TABLES_FindTable(QStringLiteral("BHLAY"));
    }

    // Declared before ObjectTypes, which is built from it: members are destroyed in reverse order,
    // so the definitions outlive the service that uses them.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    // Created together with the fixture, before SetUp runs. One instance serves the whole test, so
    // whatever it might keep between calls is shared by both editors in the tests with two copies.
    QuarvoPtr<TYClass_DBData_Object> Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
};

class ObjectsAccessSystemsSave : public DatabaseTest::OnSystemUnderTest<ObjectsSaveBase> {};

// With this option the save works out by itself which rows changed. A test can edit the object and
// save at once, without a call of TABLES_CalculateUpdated before it.
const TPJO_SaveLOCOptions kSaveCalc = SaveLOCOption(slo_CalcUpdateFlags);

TEST_F(ObjectsAccessSystemsSave, DifferentialSaveWritesOnlyWhatChanged)
{
    auto object = Load();
    // Unchanged: not even the register is written.
    object->Runtime.LocRegUpdate = true;
    // LoggedSQL runs the function and returns the SQL it caused as text. "EXECCMDSET" marks the
    // execution of a set of write commands in that text, so a log without it means that the save
    // sent none. Setting LocRegUpdate above makes the check stricter: a wish to update the
    // register alone is no reason to write.
    EXPECT_FALSE(DatabaseTest::LoggedSQL([&] {
                     Access->OBJECT_SaveData(*db, *object, kSaveCalc);
                 }).contains(QStringLiteral("EXECCMDSET")));

    TYClass_Table* layers = Layers(*object);
    ASSERT_EQ(layers->GetRecordCount(), 3);
    // DeleteRecord takes a position, while the log is checked for the record ID, so the position
    // of RECID 7 is looked up first. The -1 is caught by the assertion before it could be used as
    // an index.
    int clay = -1;
    for (int i = 0; i < layers->GetRecordCount(); ++i)
        if (layers->GetRecord(i)->RecordID == 7) clay = i;
    ASSERT_GE(clay, 0);
    layers->DeleteRecord(clay);
    // Position 0 is the layer with RECID 3, both before and after the deletion of the last one.
    // The check of SOIL for RECID 3 further down depends on this.
    layers->ChangeRecordFieldData(0, layers->FindFieldIndex(QStringLiteral("SOIL")),
                                  QStringLiteral("Gravel"));
    TYClass_Record* added = layers->AppendObjectRecord(false);
    added->SetValue(QStringLiteral("DEPTH"), QStringLiteral("6.25"));
    added->SetValue(QStringLiteral("SOIL"), QStringLiteral("Rock"));
    const QString log = DatabaseTest::LoggedSQL([&] { Access->OBJECT_SaveData(*db, *object, kSaveCalc); });
    const QString table = Table(QStringLiteral("LOC_BHLAY"));
    // One DELETE with a RECID condition shows that the layers were saved row by row. A replacement
    // would delete by project and location alone, as the version table does in the batch test.
    EXPECT_EQ(log.count(QStringLiteral("DELETE FROM ")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(
        QStringLiteral("DELETE FROM %1 WHERE  (PRJ_ID = :PRJ_ID) AND (LOCID = 42) AND RECID = 7").arg(table)))
        << log.toStdString();
    // The blob field is in no column or SET list.
    EXPECT_FALSE(log.contains(QStringLiteral("PHOTO"))) << log.toStdString();
    // Only SOIL was edited, yet the statement sets DEPTH as well: a changed row is written with
    // all its fields other than keys and blobs. The parameters carry the field index, P2 for DEPTH
    // and P3 for SOIL.
    EXPECT_TRUE(log.contains(QStringLiteral("UPDATE %1 SET DEPTH = :P2,SOIL = :P3").arg(table)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("INSERT INTO %1 (PRJ_ID,LOCID,RECID,DEPTH,SOIL)").arg(table)))
        << log.toStdString();
    EXPECT_FALSE(db->LastSaveObjectFailed);

    // Three rows again: three loaded, one deleted, one added. The new row is looked up by its
    // depth of 6.25, because its record ID is given by the save and is not fixed here.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(table)),
              QStringLiteral("3"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SOIL FROM %1 WHERE PRJ_ID = :P AND RECID = 3").arg(table)),
              QStringLiteral("Gravel"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT SOIL FROM %1 WHERE PRJ_ID = :P AND DEPTH > 6").arg(table)),
              QStringLiteral("Rock"));
    // Saved: the flags are reset, a second save writes nothing.
    const QString second = DatabaseTest::LoggedSQL([&] { Access->OBJECT_SaveData(*db, *object, kSaveCalc); });
    EXPECT_FALSE(second.contains(QStringLiteral("EXECCMDSET"))) << second.toStdString();
    auto again = Load();
    EXPECT_EQ(Layers(*again)->GetRecordCount(), 3);
}

TEST_F(ObjectsAccessSystemsSave, RunTimeFieldsOfAPreparedObjectAreNeverWritten)
{
    // What a graphic's preparation adds: a "%" field in the general-data
    // structure and its loaded table, with a value.
    auto object = Load();
    TYClass_TableStructure* general = object->TABLES_FindGenDataStructure();
    ASSERT_NE(general, nullptr);
    // Added to a structure the loaded object uses, not to a database table. LOC_BHLOC has no such
    // column, so a save that took its columns blindly from the structure would fail in the
    // database.
    general->GetFieldDefs()->AddTextFieldDef(QStringLiteral("%Project_PRJ_NAME"), 254);
    TYClass_Table* table = object->TABLES_FindTable(general->GetStructureDescriptor());
    ASSERT_NE(table, nullptr);
    // The table may hold a structure of its own. It then needs the new field too, or the value set
    // next would have no place to go.
    if (table->GetTableStructure() != general) table->GetTableStructure()->AssignClass(general);
    // The text has 300 characters and the field was defined with 254. The save must therefore
    // leave the field out of its length check as well, since a text that is too long makes it
    // refuse the whole object. The rename after it gives the save something real to write.
    object->GENDATA_SetFieldContent(QStringLiteral("%Project_PRJ_NAME"), QString(300, QLatin1Char('x')),
                                    false, true);
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Renamed"), false, true);
    const QString log = DatabaseTest::LoggedSQL([&] { Access->OBJECT_SaveData(*db, *object, kSaveCalc); });
    EXPECT_FALSE(log.contains(QStringLiteral("%Project"))) << log.toStdString();
    EXPECT_FALSE(db->LastSaveObjectFailed);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 42")
                         .arg(Table(QStringLiteral("LOC_BHLOC")))),
              QStringLiteral("Renamed"));
}

TEST_F(ObjectsAccessSystemsSave, ReplacedTablesGoInBatchesOfFiveHundred)
{
    auto object = Load();
    // Location 42 has no version rows, so the table is asked for with TABLES_TableNeeded, which
    // gives one to fill. TABLES_FindTableByType can return null in such a case.
    TYClass_Table* versions = object->TABLES_TableNeeded(26);
    ASSERT_NE(versions, nullptr);
    for (int i = 0; i < 1001; ++i) {
        TYClass_Record* r = versions->AppendObjectRecord(false);
        r->SetValue(QStringLiteral("DEPTH"), QString::number(i));
        r->SetValue(QStringLiteral("TXT"), QStringLiteral("v%1").arg(i));
    }
    // Marks the whole table as changed, which is what makes the save replace it: one DELETE for
    // the location, then the inserts.
    versions->TableData()->WasUpdateC = true;
    const QString table = Table(QStringLiteral("LOC_BHVER"));
    const QString log = DatabaseTest::LoggedSQL([&] { Access->OBJECT_SaveData(*db, *object, kSaveCalc); });
    EXPECT_EQ(
        log.count(QStringLiteral("DELETE FROM %1 WHERE  (PRJ_ID = :PRJ_ID) AND (LOCID = 42)").arg(table)), 1);
    // 1001 rows make three INSERT commands, 500 + 500 + 1. The log names the row count of a batch,
    // so " 500 rows" appears twice, and the last single row shows that the remainder is not lost.
    EXPECT_EQ(log.count(QStringLiteral("INSERT INTO %1 ").arg(table)), 3) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral(" 500 rows")), 2) << log.toStdString();
    EXPECT_EQ(Rows("LOC_BHVER"), 1001);
}

// A row of a table by field name, marked as changed.
void SaveAppend(TYClass_Table& ATable, std::initializer_list<std::pair<const char*, const char*>> AValues)
{
    // The fields are found by name, so the callers may list them in any order and leave some out.
    // Values are given as text, for number fields too.
    TYClass_Record* r = ATable.AppendObjectRecord(false);
    for (const auto& [name, value] : AValues)
        r->SetValue(QString::fromLatin1(name), QString::fromLatin1(value));
}

// "top-bottom:diameter" of the rows of one well version of a version table
// (of the pipes, those of string 1), in their order.
QString SaveWellRows(const TYClass_QuarvoObject& AObject, int ATableType, qint32 AVersion, const char* ATop,
                     const char* ABottom, const char* AWidth)
{
    // A missing table gives "(none)", a table without rows of the version gives an empty text. The
    // tests need the difference: after a version is deleted they expect the empty text, which
    // proves that the table itself is still there.
    TYClass_Table* table = AObject.TABLES_FindTableByType(ATableType);
    if (!table) return QStringLiteral("(none)");
    // The value is read as a number and written with QString::number, so "4", "4.0" and "4.00"
    // from different database systems all give "4". A value that is no number shows as "?" and
    // makes the comparison fail visibly.
    const auto number = [&](const TYClass_Record* r, const char* AField) {
        bool ok = false;
        const double v = r->GetValueReal(table->FindFieldIndex(QString::fromLatin1(AField)), ok);
        return ok ? QString::number(v) : QStringLiteral("?");
    };
    QStringList out;
    // The second argument narrows the rows to one string. It is given for the pipes (type 29)
    // alone; the other tables pass -1 and are filtered by version only.
    for (const TYClass_Record* r : table->Records(AVersion, ATableType == 29 ? 1 : -1))
        out << number(r, ATop) + u'-' + number(r, ABottom) + u':' + number(r, AWidth);
    return out.join(u' ');
}

// A well kept in its version tables only (as a type with design versions
// keeps it) is what comes back from every later load: the rows as saved, in
// the order of their type (sections and pipes by their top, whatever order
// they were written in), untouched by a save that changed other data, and
// the versions as copied and deleted before the last save.
TEST_F(ObjectsAccessSystemsSave, AWellInItsVersionTablesComesBackThroughEverySave)
{
    // The location is created through the access object, so its ID is the next free one and not
    // fixed here. The lambda below loads this ID afresh for each stage, as a new editor would.
    const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("WV"), QStringLiteral("ABC123"));
    const auto load = [&] {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        Access->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), quint32(id));
        return object;
    };
    {
        auto object = load();
        ASSERT_TRUE(object->WELL_HasVersions());
        object->GENDATA_SetLongName(QStringLiteral("W1"));
        TYClass_Table& titles = *object->TABLES_TableNeeded(26);
        TYClass_Table& sections = *object->TABLES_TableNeeded(27);
        TYClass_Table& pipes = *object->TABLES_TableNeeded(29);
        SaveAppend(titles, {{"INTV", "1"}, {"INTVNAME", "Design A"}, {"INTCNT", "0"}});
        SaveAppend(titles, {{"INTV", "2"}, {"INTVNAME", "Design B"}, {"INTCNT", "1"}});
        // The lower section was entered first.
        SaveAppend(sections, {{"INTV", "1"}, {"BLBEG", "4"}, {"BLEND", "10"}, {"BLWIDE", "200"}});
        SaveAppend(sections, {{"INTV", "2"}, {"BLBEG", "1"}, {"BLEND", "10"}, {"BLWIDE", "500"}});
        SaveAppend(sections, {{"INTV", "1"}, {"BLBEG", "0"}, {"BLEND", "4"}, {"BLWIDE", "300"}});
        SaveAppend(pipes,
                   {{"INTV", "1"}, {"TOURID", "1"}, {"ELBEG", "2.5"}, {"ELEND", "4"}, {"ELWIDE", "100"}});
        SaveAppend(pipes,
                   {{"INTV", "1"}, {"TOURID", "1"}, {"ELBEG", "0"}, {"ELEND", "2.5"}, {"ELWIDE", "125"}});
        // Version tables are written whole once marked, as the well operations mark them.
        for (TYClass_Table* t : {&titles, &sections, &pipes})
            t->TableData()->WasUpdateC = true;
        Access->OBJECT_SaveData(*db, *object, kSaveCalc);
    }
    // Counted over both versions: two sections of version 1 and one of version 2. The two pipes
    // belong to version 1.
    EXPECT_EQ(Rows("LOC_WVBLV"), 3);
    EXPECT_EQ(Rows("LOC_WVELV"), 2);
    // Used after the first save and again after a save that changed the name only. The second use
    // shows that unmarked version tables are neither emptied nor written again in another order.
    const auto expectFirstTwo = [&](const TYClass_QuarvoObject& AObject) {
        EXPECT_EQ(SaveWellRows(AObject, 27, 1, "BLBEG", "BLEND", "BLWIDE"), "0-4:300 4-10:200");
        EXPECT_EQ(SaveWellRows(AObject, 27, 2, "BLBEG", "BLEND", "BLWIDE"), "1-10:500");
        EXPECT_EQ(SaveWellRows(AObject, 29, 1, "ELBEG", "ELEND", "ELWIDE"), "0-2.5:125 2.5-4:100");
    };
    {
        auto object = load();
        expectFirstTwo(*object);
        // A save of other data leaves the versions as they are.
        object->GENDATA_SetLongName(QStringLiteral("W2"));
        Access->OBJECT_SaveData(*db, *object, kSaveCalc);
    }
    {
        auto object = load();
        EXPECT_EQ(object->GENDATA_GetLongName(), QStringLiteral("W2"));
        expectFirstTwo(*object);
        // The copy gets number 3, one more than the largest, version 2. Deleting version 2
        // afterwards leaves 1 and 3, so the numbers of the remaining versions do not move up.
        EXPECT_EQ(object->WELL_CopyVersion(1), 3);
        EXPECT_EQ(object->WELL_DeleteVersion(2), 1);
        Access->OBJECT_SaveData(*db, *object, kSaveCalc);
    }
    auto object = load();
    QStringList names;
    object->WELL_AddVersionNames(names);
    // The copy keeps the title of its source; the number in brackets is what tells the two apart.
    EXPECT_EQ(names, (QStringList{"Design A [1]", "Design A [3]"}));
    EXPECT_EQ(SaveWellRows(*object, 27, 1, "BLBEG", "BLEND", "BLWIDE"), "0-4:300 4-10:200");
    EXPECT_EQ(SaveWellRows(*object, 27, 3, "BLBEG", "BLEND", "BLWIDE"), "0-4:300 4-10:200");
    EXPECT_EQ(SaveWellRows(*object, 27, 2, "BLBEG", "BLEND", "BLWIDE"), "");
    EXPECT_EQ(SaveWellRows(*object, 29, 3, "ELBEG", "ELEND", "ELWIDE"), "0-2.5:125 2.5-4:100");
    // Two sections of version 1 and two of its copy. The single section of the deleted version 2
    // is gone from the database too, not just from the loaded object.
    EXPECT_EQ(Rows("LOC_WVBLV"), 4);

    // Edited as the well editor edits it: the version loaded into the
    // working tables the object derived, a section widened there and handed
    // back. The working tables are no tables of the database.
    object->WELL_LoadVersion(3);
    // WELL_LoadVersion has put version 3 into working tables of other types: 4 holds its two
    // sections, 6 its two pipes. Their descriptors start with "$%", and the log is searched for
    // that below, so that a save which tried to write them would be noticed.
    TYClass_Table* working = object->TABLES_FindTableByType(4);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->TableDescriptor(), QStringLiteral("$%ABBL"));
    ASSERT_EQ(working->GetRecordCount(), 2);
    EXPECT_EQ(object->TABLES_FindTableByType(6)->GetRecordCount(), 2);
    working->ChangeRecordFieldData(0, working->FindFieldIndex(QStringLiteral("BLWIDE")),
                                   QStringLiteral("350"));
    // The edit was made in the working table, and this call carries it back into the version table
    // for version 3. Without it the save would find the version rows unchanged.
    object->WELL_UpdateDataFromVersion(3, 4);
    const QString log = DatabaseTest::LoggedSQL([&] { Access->OBJECT_SaveData(*db, *object, kSaveCalc); });
    EXPECT_FALSE(log.contains(QStringLiteral("$%"))) << log.toStdString();
    auto edited = load();
    // Version 3 has the new width 350 and version 1, its source, still has 300. The copy made
    // before therefore shares no rows with the original. The pipes were not edited and come back
    // as they were.
    EXPECT_EQ(SaveWellRows(*edited, 27, 3, "BLBEG", "BLEND", "BLWIDE"), "0-4:350 4-10:200");
    EXPECT_EQ(SaveWellRows(*edited, 27, 1, "BLBEG", "BLEND", "BLWIDE"), "0-4:300 4-10:200");
    EXPECT_EQ(SaveWellRows(*edited, 29, 3, "ELBEG", "ELEND", "ELWIDE"), "0-2.5:125 2.5-4:100");
    EXPECT_EQ(Rows("LOC_WVBLV"), 4);
}

// A layer table with components has no DEPTH field: its rows are read by
// bottom, layer and counter, not in the order the server keeps them.
TEST_F(ObjectsAccessSystemsSave, LayersWithComponentsAreReadByBottomLayerAndCounter)
{
    const qint32 id = Access->OBJECT_NewToProject(*db, QStringLiteral("WV"), QStringLiteral("ABC123"));
    // The values are one ready piece of SQL, so that NULL can stand among them. The record IDs
    // follow the order of storage and are used below to name the rows.
    struct Line {
        int RecID;
        const char* Values;  // LAYERID, LAYERCNTR, DEPTHFROM, DEPTHTO, SOIL
    };
    // Stored bottom up, a component between its main layers.
    for (const Line& l : {Line{1, "1, 0, NULL, 5, 'Clay'"}, Line{2, "1, 1, 3, 4, 'Peat'"},
                          Line{3, "0, 0, NULL, 2, 'Sand'"}, Line{4, "1, 2, 4, 4.5, 'Silt'"}})
        Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LAYERID, LAYERCNTR, DEPTHFROM, DEPTHTO, "
                            "SOIL) VALUES (:P, %2, %3, %4)")
                 .arg(Table(QStringLiteral("LOC_WVLAY")))
                 .arg(id)
                 .arg(l.RecID)
                 .arg(QLatin1String(l.Values)));
    auto object = TYClass_QuarvoObject::Database_Create(db.get());
    Access->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), quint32(id));
    const TYClass_Table* layers = object->TABLES_FindTable(QStringLiteral("WVLAY"));
    ASSERT_NE(layers, nullptr);
    QStringList order;
    for (int i = 0; i < layers->GetRecordCount(); ++i)
        order << layers->GetRecord(i)->GetValue(QStringLiteral("SOIL")) + u'#' +
                     QString::number(layers->GetRecord(i)->RecordID);
    // The bottoms are 2 for Sand, 4 for Peat, 4.5 for Silt and 5 for Clay, which gives the record
    // order 3, 2, 4, 1. Peat and Silt are components of layer 1 and come before its main row,
    // because that row reaches down to 5.
    EXPECT_EQ(order.join(u' '), "Sand#3 Peat#2 Silt#4 Clay#1");
}

TEST_F(ObjectsAccessSystemsSave, HistoryRowsAndMeasuringPointRegisters)
{
    // History of the general data, where one row is stored already.
    auto history = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    // The history table has the fields of BHLOC and, before them, four of its own: number, date,
    // time and user. It is declared here in full, since SetUp creates the LOC_ tables only.
    for (const SaveField& f :
         {SaveField{"HISID", "N", 10, 0}, SaveField{"HISDATE", "D", 8, 0}, SaveField{"HISTIME", "C", 5, 0},
          SaveField{"DB_USER", "C", 30, 0}, SaveField{"PRJ_ID", "C", 6, 0}, SaveField{"LOCID", "N", 10, 0},
          SaveField{"RECID", "N", 10, 0}, SaveField{"LONGNAME", "C", 40, 0}, SaveField{"ELEV", "N", 10, 2}})
        history->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type), f.Length, f.Decimals);
    Link().CheckTableInDB(Table(QStringLiteral("HIS_BHLOC")), tddl_Create, history.get());
    // The stored row has number 41, so the next history row must get 42. The checks below look for
    // that number.
    Exec(QStringLiteral("INSERT INTO %1 (HISID, PRJ_ID, LOCID, RECID) VALUES (41, :P, 42, 1)")
             .arg(Table(QStringLiteral("HIS_BHLOC"))));
    // Handing over the field list tells the definitions that this structure keeps a history. The
    // move comes last, because the table was created from the same list and the pointer is empty
    // afterwards.
    auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions());
    definitions->FindDefinitionsCoreStructure(QStringLiteral("BHLOC"))
        ->SetHistoryTableFieldDefs(std::move(history));

    auto object = Load();
    object->GENDATA_SetLongName(QStringLiteral("Renamed"));
    TYClass_Table* samples = object->TABLES_TableNeeded(9);
    // Set by index: 2 is INVID, 3 and 4 the depths, 5 INVNAME and 6 NOTE. NOTE has no counterpart
    // in the register, so the mirroring must leave it out and not fail on it.
    TYClass_Record* sample = samples->AppendObjectRecord(false);
    sample->SetValue(2, QStringLiteral("ABC1230042PRB001"));
    sample->SetValue(3, QStringLiteral("1.5"));
    sample->SetValue(4, QStringLiteral("2.5"));
    sample->SetValue(5, QStringLiteral("S1"));
    sample->SetValue(6, QStringLiteral("not in the register"));
    Access->OBJECT_SaveData(*db, *object, kSaveCalc | SaveLOCOption(slo_History));

    const QString his = Table(QStringLiteral("HIS_BHLOC"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(his)), QStringLiteral("2"));
    // The history row of the general data carries record ID 0, although the data row itself has 1.
    // The location stays in LOCID.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RECID FROM %1 WHERE HISID = 42").arg(his)), QStringLiteral("0"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE HISID = 42").arg(his)),
              QStringLiteral("Renamed"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LOCID FROM %1 WHERE HISID = 42").arg(his)), QStringLiteral("42"));
    // The sample is mirrored into the register under the register's names.
    const QString reg = db->SQL_GetTableName(QStringLiteral("PRBREG"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT INVNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("S1"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT INVID FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("ABC1230042PRB001"));
    EXPECT_EQ(Rows("LOC_BHSMP"), 1);

    // One record at once: deleted from the table and its register, gone from the ID list.
    auto loaded = Load();
    TYClass_Table* loadedSamples = loaded->TABLES_FindTableByType(9);
    ASSERT_NE(loadedSamples, nullptr);
    TYClass_Record* stored = loadedSamples->GetRecord(0);
    // Writes to the database at once, without a save of the object. The record must stay alive in
    // memory, since its ID is read again on the next line; what disappears is its entry in the
    // table's ID list, the row and the register row.
    Access->OBJECT_RecordAction(*db, *loaded, *loadedSamples, *stored, tecmd_delete, QStringLiteral("LOC_"));
    EXPECT_FALSE(loadedSamples->TableData()->RecordIDs.Contains(stored->RecordID));
    EXPECT_EQ(Rows("LOC_BHSMP"), 0);
    EXPECT_EQ(Count(reg), 0);
}

TEST_F(ObjectsAccessSystemsSave, AFailedSaveLeavesEveryTableAsBefore)
{
    auto object = Load();
    object->GENDATA_SetLongName(QStringLiteral("Renamed"));
    TYClass_Table* layers = Layers(*object);
    layers->DeleteRecord(0);
    TYClass_Record* sample = object->TABLES_TableNeeded(9)->AppendObjectRecord(false);
    sample->SetValue(2, QStringLiteral("ABC1230042PRB001"));
    // The third command has no table to go to.
    Link().DropTableInDB(Table(QStringLiteral("LOC_BHSMP")));
    try {
        Access->OBJECT_SaveData(*db, *object, kSaveCalc);
        ADD_FAILURE() << "saved";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().contains(GetResString(2017)))
            << e.Errors().join(QLatin1Char('|')).toStdString();
    }
    // The flag tells the rest of the program that the last save failed. A transaction depth of 0
    // shows that the failed save closed its own unit, so the link can be used again.
    EXPECT_TRUE(db->LastSaveObjectFailed);
    EXPECT_EQ(Link().TransactionDepth(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P")
                         .arg(Table(QStringLiteral("LOC_BHLOC")))),
              QStringLiteral("Well"));
    EXPECT_EQ(Rows("LOC_BHLAY"), 3);
}

TEST_F(ObjectsAccessSystemsSave, WriteProtectionAndTheRegisterRow)
{
    // A text longer than its column: refused before anything is written.
    auto longer = Load();
    Layers(*longer)->DeleteRecord(0);
    // LONGNAME holds 40 characters, the text has 41. The deleted layer is there to show that the
    // refusal covers the whole object: all three rows remain.
    longer->GENDATA_SetLongName(QString(41, QLatin1Char('x')));
    try {
        Access->OBJECT_SaveData(*db, *longer, kSaveCalc);
        ADD_FAILURE() << "saved";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 8894);
        EXPECT_TRUE(e.Errors().contains(GetResString(2017)));
    }
    EXPECT_EQ(Rows("LOC_BHLAY"), 3);
    EXPECT_TRUE(db->LastSaveObjectFailed);
    // Cleared by hand, so that the next refusal can be observed on its own. A save refused for a
    // text that is too long counts as failed and sets the flag; one refused because the object is
    // write-protected leaves it false.
    db->LastSaveObjectFailed = false;
    auto object = Load();
    object->GENDATA_SetLongName(QStringLiteral("Renamed"));
    // Protection is read from the loaded object here, not from the register row, which still has
    // 0. Setting the value back below makes the same object saveable, with its rename still
    // pending.
    object->Runtime.LocRegOptions = 1;
    try {
        Access->OBJECT_SaveData(*db, *object, kSaveCalc);
        ADD_FAILURE() << "saved";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2624);
    }
    EXPECT_FALSE(db->LastSaveObjectFailed);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P")
                         .arg(Table(QStringLiteral("LOC_BHLOC")))),
              QStringLiteral("Well"));

    object->Runtime.LocRegOptions = 0;
    object->Runtime.LocRegUpdate = true;
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    // The lock mark is written behind the object's back, after it was loaded. If the save wrote a
    // complete register row from memory, the mark would be lost.
    Exec(QStringLiteral("UPDATE %1 SET LOCKINFO = 'L' WHERE PRJ_ID = :P").arg(reg));
    Access->OBJECT_SaveData(*db, *object, kSaveCalc);
    // The register row gets the object's values; the lock mark is not the object's.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LOCKINFO FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("L"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("Renamed"));
    // Still one row, so the register was updated in place and not given a second entry. The
    // object's flag is reset, otherwise later saves would write the register again without need.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(reg)), QStringLiteral("1"));
    EXPECT_FALSE(object->Runtime.LocRegUpdate);
}

// Two editors of one location: the first save wins; the second is refused
// with 6156 and the location's name, the database keeps the first save's
// rows and name, the second editor keeps its edits; a reload saves again.
// The first load of a location reads its register row once and takes the
// change counter from that read; a later load, whose register item is kept
// from before, reads the counter again, so that it sees another editor's
// save in between.
TEST_F(ObjectsAccessSystemsSave, AFirstLoadReadsTheRegisterOnceALaterOneItsCounterAgain)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    // Written directly, so the loaded counter can be compared with a known number. The log is then
    // searched for reads of the register table: one statement has to bring both the row and the
    // counter.
    Exec(QStringLiteral("UPDATE %1 SET CHGCOUNT = 5 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));
    QuarvoPtr<TYClass_QuarvoObject> first;
    const QString log = DatabaseTest::LoggedSQL([&] { first = Load(); });
    EXPECT_EQ(log.count(QStringLiteral("FROM ") + reg), 1) << log.toStdString();
    EXPECT_EQ(first->Runtime.ChangeCount, 5);

    Exec(QStringLiteral("UPDATE %1 SET CHGCOUNT = 6 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));
    QuarvoPtr<TYClass_QuarvoObject> second;
    const QString again = DatabaseTest::LoggedSQL([&] { second = Load(); });
    // Again one read, but for the other reason: the kept item saves reading the row, and the
    // counter is fetched by itself. With the old counter of 5 this copy would be refused at its
    // first save, although it was loaded after the change to 6.
    EXPECT_EQ(again.count(QStringLiteral("FROM ") + reg), 1) << again.toStdString();
    EXPECT_EQ(second->Runtime.ChangeCount, 6);
    // The counter belongs to the loaded copy. The second load must not raise that of the first, or
    // the first editor could save over changes not yet seen.
    EXPECT_EQ(first->Runtime.ChangeCount, 5);
}

TEST_F(ObjectsAccessSystemsSave, ASaveOverAnotherEditorsNewerSaveIsRefusedAndLosesNothing)
{
    const QString loc = Table(QStringLiteral("LOC_BHLOC"));
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    auto first = Load();
    auto second = Load();
    first->GENDATA_SetLongName(QStringLiteral("First"));
    // Asks for the register row as well, so that the name can be checked in both places after the
    // second editor is refused.
    first->Runtime.LocRegUpdate = true;
    Layers(*first)->DeleteRecord(0);
    Access->OBJECT_SaveData(*db, *first, kSaveCalc);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CHGCOUNT FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("1"))
        << "a row of an older program starts from an empty counter";

    second->GENDATA_SetLongName(QStringLiteral("Second"));
    second->Runtime.LocRegUpdate = true;
    TYClass_Record* added = Layers(*second)->AppendObjectRecord(false);
    added->SetValue(QStringLiteral("DEPTH"), QStringLiteral("9"));
    added->SetValue(QStringLiteral("SOIL"), QStringLiteral("Rock"));
    const QString log = DatabaseTest::LoggedSQL([&] {
        try {
            Access->OBJECT_SaveData(*db, *second, kSaveCalc);
            ADD_FAILURE() << "saved over the first editor's save";
        } catch (const EQuarvoError& e) {
            // The error names the location as the refused copy calls it, "Second", since the text
            // is made from the object in memory. Message 2017 is there too, as for other failed
            // saves.
            EXPECT_EQ(e.GDError(), 6156);
            EXPECT_TRUE(e.Errors().contains(QStringLiteral("Second")))
                << e.Errors().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(e.Errors().contains(GetResString(2017)));
        }
    });
    // The refused statement is the log's last: nothing was written after it.
    EXPECT_TRUE(log.contains(QStringLiteral("SET CHGCOUNT = 1, QUARVOGUID = :NEWGUID WHERE")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("EXECCMDSET"))) << log.toStdString();
    EXPECT_EQ(Link().TransactionDepth(), 0);
    EXPECT_TRUE(db->LastSaveObjectFailed);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P").arg(loc)),
              QStringLiteral("First"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P").arg(reg)),
              QStringLiteral("First"));
    EXPECT_EQ(Rows("LOC_BHLAY"), 2);
    // The second editor's edits are still there to save elsewhere or again.
    EXPECT_EQ(second->GENDATA_GetLongName(), QStringLiteral("Second"));
    // Three loaded layers and the added one. The refused save must leave the change flags alone as
    // well, so that TABLES_CalculateUpdated still finds something to write.
    EXPECT_EQ(Layers(*second)->GetRecordCount(), 4);
    EXPECT_TRUE(second->TABLES_CalculateUpdated());

    // A record written at once by the stale copy is refused alike.
    TYClass_Table* stale = Layers(*second);
    EXPECT_THROW(Access->OBJECT_RecordAction(*db, *second, *stale, *stale->GetRecord(0), tecmd_delete,
                                             QStringLiteral("LOC_")),
                 EQuarvoError);
    EXPECT_EQ(Rows("LOC_BHLAY"), 2);

    // Reloaded, the location saves; its counter goes on.
    auto again = Load();
    // The reload brings the counter 1, and the save moves it to 2.
    again->GENDATA_SetLongName(QStringLiteral("Third"));
    Access->OBJECT_SaveData(*db, *again, kSaveCalc);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P").arg(loc)),
              QStringLiteral("Third"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CHGCOUNT FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("2"));
    // The same copy saves again without reloading: its own save is no other editor's.
    TYClass_Record* more = Layers(*again)->AppendObjectRecord(false);
    more->SetValue(QStringLiteral("DEPTH"), QStringLiteral("11"));
    // After its own save the copy has to carry the new counter and GUID, or this second save would
    // be refused. It moves the counter to 3, and the single record action after it to 4. Of the
    // layers, two plus one added minus one deleted leave two.
    Access->OBJECT_SaveData(*db, *again, kSaveCalc);
    Access->OBJECT_RecordAction(*db, *again, *Layers(*again), *Layers(*again)->GetRecord(0), tecmd_delete,
                                QStringLiteral("LOC_"));
    EXPECT_EQ(Rows("LOC_BHLAY"), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CHGCOUNT FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("4"));
}

// Editor B has location 42 open; A deletes it, and the next new location
// takes ID 42 again (the largest ID plus one). B's save is refused with
// 21561 and the location's name, also when B's counter happens to be the
// new row's (the GUID tells them apart), and so is a record B writes at
// once; A's new location keeps its name and rows, B keeps its edits. A save
// after the delete alone is refused alike. A new row never has an empty
// counter, and an empty counter never matches 0.
TEST_F(ObjectsAccessSystemsSave, AStaleCopyNeverSavesIntoALocationMadeAgainUnderItsID)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    const QString loc = Table(QStringLiteral("LOC_BHLOC"));
    // Location 41 keeps the largest remaining ID at 41 once 42 is deleted, so the next new
    // location gets 42 again. Without this row the numbering would restart elsewhere and the test
    // would lose its subject.
    Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) VALUES "
                        "(:P, 41, 'BH', 'ABC1230041000', 0, 'Other')")
             .arg(reg));
    // Expects the save to fail with the given message and the name of the copy in the error text,
    // and checks that no transaction was left open. The number tells two cases apart: 6156 when
    // the location was saved by someone else, 21561 when it is no longer the same location.
    const auto refused = [&](TYClass_QuarvoObject& AObject, quint16 AMessage) {
        try {
            Access->OBJECT_SaveData(*db, AObject, kSaveCalc);
            ADD_FAILURE() << "saved";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), AMessage) << e.Errors().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(e.Errors().contains(AObject.GENDATA_GetLongName()));
        }
        EXPECT_EQ(Link().TransactionDepth(), 0);
    };
    // An empty counter is no 0.
    auto empty = Load();
    // An empty counter is loaded as -1. The database is then given a 0, and the save must be
    // refused: were empty and 0 treated alike, the change would go unnoticed.
    ASSERT_EQ(empty->Runtime.ChangeCount, -1);
    Exec(QStringLiteral("UPDATE %1 SET CHGCOUNT = 0 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));
    empty->GENDATA_SetLongName(QStringLiteral("Empty"));
    refused(*empty, 6156);
    Exec(QStringLiteral("UPDATE %1 SET CHGCOUNT = NULL WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));

    // B saves once (its row gets a GUID), then edits on; C was loaded before.
    auto stale = Load();
    auto gone = Load();
    stale->GENDATA_SetLongName(QStringLiteral("B first"));
    Access->OBJECT_SaveData(*db, *stale, kSaveCalc);
    const QString guid =
        Scalar(QStringLiteral("SELECT QUARVOGUID FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));
    EXPECT_FALSE(guid.isEmpty());
    // The save puts the GUID into the row and into the object. The object needs it for its next
    // save, to prove that the row is still the one it knows.
    EXPECT_EQ(stale->Runtime.RegisterGUID, guid);
    stale->GENDATA_SetLongName(QStringLiteral("B second"));
    stale->Runtime.LocRegUpdate = true;
    TYClass_Record* added = Layers(*stale)->AppendObjectRecord(false);
    added->SetValue(QStringLiteral("DEPTH"), QStringLiteral("9"));

    // After this the register has no row 42. The save of the second copy finds nothing to update,
    // and the message must say that the location is gone and not that it was changed.
    Access->OBJECT_Delete(*db, QStringLiteral("ABC123"), 42, 0);
    gone->GENDATA_SetLongName(QStringLiteral("C"));
    refused(*gone, 21561);
    EXPECT_EQ(Count(reg), 1);
    EXPECT_EQ(Rows("LOC_BHLAY"), 0);

    ASSERT_EQ(Access->OBJECT_NewToProject(*db, QStringLiteral("BH"), QStringLiteral("ABC123")), 42);
    const QString count =
        Scalar(QStringLiteral("SELECT CHGCOUNT FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));
    EXPECT_FALSE(count.isEmpty()) << "a new row starts with a counter";
    // The new location under the old ID has a GUID of its own. That is the one mark which cannot
    // agree by chance, while counters start low and soon meet.
    EXPECT_NE(Scalar(QStringLiteral("SELECT QUARVOGUID FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              guid);
    auto fresh = Load();
    EXPECT_EQ(fresh->Runtime.ChangeCount, count.toInt());
    fresh->GENDATA_SetLongName(QStringLiteral("A new"));
    fresh->Runtime.LocRegUpdate = true;
    Access->OBJECT_SaveData(*db, *fresh, kSaveCalc);
    // The counter alone cannot tell the new location from the old one.
    Exec(QStringLiteral("UPDATE %1 SET CHGCOUNT = %2 WHERE PRJ_ID = :P AND LOCID = 42")
             .arg(reg)
             .arg(stale->Runtime.ChangeCount));

    refused(*stale, 21561);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(loc)),
              QStringLiteral("A new"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("A new"));
    EXPECT_EQ(Rows("LOC_BHLAY"), 0);
    TYClass_Table* layers = Layers(*stale);
    // The stale copy still has its four layers in memory, so there is a record to delete. The
    // refusal has to come from the register check, as the table has no rows.
    EXPECT_THROW(Access->OBJECT_RecordAction(*db, *stale, *layers, *layers->GetRecord(0), tecmd_delete,
                                             QStringLiteral("LOC_")),
                 EQuarvoError);
    EXPECT_EQ(Rows("LOC_BHLAY"), 0);
    // B's edits are still in B's editor.
    EXPECT_EQ(stale->GENDATA_GetLongName(), QStringLiteral("B second"));
    EXPECT_EQ(Layers(*stale)->GetRecordCount(), 4);
    EXPECT_TRUE(stale->TABLES_CalculateUpdated());
    // A's new location saves on.
    fresh->GENDATA_SetLongName(QStringLiteral("A again"));
    // The copy saved last holds the counter from its own save, while the row now has the one
    // written above. The throw depends on these two being different; the reload afterwards takes
    // over the row's value, and saving works again.
    EXPECT_THROW(Access->OBJECT_SaveData(*db, *fresh, kSaveCalc), EQuarvoError)
        << "the counter was moved under it";
    auto reloaded = Load();
    reloaded->GENDATA_SetLongName(QStringLiteral("A again"));
    Access->OBJECT_SaveData(*db, *reloaded, kSaveCalc);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(loc)),
              QStringLiteral("A again"));
}

// A register of an older program has no counter column: the database opens
// and loads as it is; the first save adds the column and counts from there.
TEST_F(ObjectsAccessSystemsSave, AnOlderRegisterGetsItsCounterColumnAtTheFirstSave)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    const bool firebird = DatabaseTest::SystemUnderTest().Name == QLatin1String("firebird");
    // Firebird's ALTER TABLE drops a column by its name alone, the other systems take the word
    // COLUMN before it. The %2 is therefore either empty or that word with its space.
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 DROP %2CHGCOUNT")
                          .arg(reg, firebird ? QString() : QStringLiteral("COLUMN ")));
    // Closed and opened again, so that the database learns the changed table as a program would
    // that starts with such a file, and not from what it knew before the column was dropped.
    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    // Looks at the table itself: the result of SELECT * expands the structure of an empty table
    // object, so its fields are the columns that exist now. It does not depend on what the open
    // database believes.
    const auto hasCounter = [&] {
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        Link().ReadTableContent(QStringLiteral("SELECT * FROM ") + reg, {}, *rows,
                                ReadTableContentOption(rtcoo_ExpandStructure));
        return rows->FindFieldIndex(QStringLiteral("CHGCOUNT")) >= 0;
    };
    ASSERT_FALSE(hasCounter());
    auto first = Load();
    auto second = Load();
    // A missing column and an empty counter load alike, as -1. The save can therefore treat both
    // as "not counted yet" and begin with 1.
    EXPECT_EQ(first->Runtime.ChangeCount, -1);
    EXPECT_FALSE(hasCounter()) << "a load changes no structure";
    first->GENDATA_SetLongName(QStringLiteral("First"));
    Access->OBJECT_SaveData(*db, *first, kSaveCalc);
    EXPECT_TRUE(hasCounter());
    EXPECT_EQ(first->Runtime.ChangeCount, 1);
    second->GENDATA_SetLongName(QStringLiteral("Second"));
    // The column was added after this copy was loaded. Its -1 no longer agrees with the 1 in the
    // row, so the protection works from the very first save on.
    EXPECT_THROW(Access->OBJECT_SaveData(*db, *second, kSaveCalc), EQuarvoError);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P")
                         .arg(Table(QStringLiteral("LOC_BHLOC")))),
              QStringLiteral("First"));
}

// A register of the program's previous version has the counter but no GUID
// column. Inside a caller's unit of work, where no DDL can run, a save and
// a new location go on without it; the next save outside a unit adds it.
TEST_F(ObjectsAccessSystemsSave, ARegisterWithoutTheGUIDColumnSavesInsideAUnitAndGetsItOutside)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    const bool firebird = DatabaseTest::SystemUnderTest().Name == QLatin1String("firebird");
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE %1 DROP %2QUARVOGUID")
                          .arg(reg, firebird ? QString() : QStringLiteral("COLUMN ")));
    db->QuarvoClose();
    ASSERT_TRUE(db->QuarvoOpen());
    const auto hasGUID = [&] {
        auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        Link().ReadTableContent(QStringLiteral("SELECT * FROM ") + reg, {}, *rows,
                                ReadTableContentOption(rtcoo_ExpandStructure));
        return rows->FindFieldIndex(QStringLiteral("QUARVOGUID")) >= 0;
    };
    auto object = Load();
    // The loaded object remembers whether the register has the columns for the stamp. In the unit
    // below the save has to keep to what exists.
    EXPECT_FALSE(object->Runtime.RegisterStampColumns);
    {
        // The caller's unit surrounds both calls, so the saves inside it take part in a
        // transaction that is already open. Adding a column there is not possible, but the counter
        // exists and is used.
        TYDOUnitOfWork work(Link());
        object->GENDATA_SetLongName(QStringLiteral("Inside"));
        Access->OBJECT_SaveData(*db, *object, kSaveCalc);
        // Creating a location in the same unit must manage without the column as well. It also
        // gives the table a second row, 43.
        EXPECT_EQ(Access->OBJECT_NewToProject(*db, QStringLiteral("BH"), QStringLiteral("ABC123")), 43);
        work.Commit();
    }
    EXPECT_FALSE(hasGUID());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CHGCOUNT FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              QStringLiteral("1"));
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT CHGCOUNT FROM %1 WHERE PRJ_ID = :P AND LOCID = 43").arg(reg))
                     .isEmpty());
    object->GENDATA_SetLongName(QStringLiteral("Outside"));
    // The same object, not reloaded, now saves on its own. It has to notice that the column can be
    // added, and take over the new GUID, which is compared with the row's below.
    Access->OBJECT_SaveData(*db, *object, kSaveCalc);
    EXPECT_TRUE(hasGUID());
    EXPECT_FALSE(object->Runtime.RegisterGUID.isEmpty());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT QUARVOGUID FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg)),
              object->Runtime.RegisterGUID);
    // Two locations are in the table by now, so the query needs the LOCID; the project alone would
    // match both rows.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P")
                         .arg(Table(QStringLiteral("LOC_BHLOC")))
                         .append(QStringLiteral(" AND LOCID = 42"))),
              QStringLiteral("Outside"));
}

// A name with a lone UTF-16 surrogate is refused before anything is
// written; one with a character outside the BMP (four bytes in UTF-8)
// comes back as it went.
TEST_F(ObjectsAccessSystemsSave, ALoneSurrogateNameIsRefusedAndAFourByteCharacterRoundTrips)
{
    const QString loc = Table(QStringLiteral("LOC_BHLOC"));
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    auto lone = Load();
    // U+D800 is the first half of a pair. Without the second half it is no character and has no
    // UTF-8 form, so a driver could only drop or replace it.
    lone->GENDATA_SetLongName(QStringLiteral("Well ") + QChar(0xD800));
    lone->Runtime.LocRegUpdate = true;
    try {
        Access->OBJECT_SaveData(*db, *lone, kSaveCalc);
        ADD_FAILURE() << "saved";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 5109) << e.Errors().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(e.Errors().contains(GetResString(2017)));
    }
    EXPECT_EQ(Link().TransactionDepth(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P").arg(loc)),
              QStringLiteral("Well"));
    // The counter is still empty, so the refusal came before the register row was touched.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT CHGCOUNT FROM %1 WHERE PRJ_ID = :P").arg(reg)), QString());

    // U+1F600 takes two UTF-16 units in the QString and four bytes in UTF-8. The umlaut adds a
    // two-byte character, so a connection with a narrower character set would be noticed.
    const QString smile = QStringLiteral("Well \U0001F600 Müller");
    lone->GENDATA_SetLongName(smile);
    Access->OBJECT_SaveData(*db, *lone, kSaveCalc);
    auto again = Load();
    EXPECT_EQ(again->GENDATA_GetLongName(), smile);
    // The register has the name as well, because LocRegUpdate was set before the refused save and
    // must have survived it.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P").arg(reg)), smile);
}

// The object groups of the test: every call is recorded.
class SaveRecordingGroups : public IQuarvoObjectGroups {
public:
    SaveRecordingGroups() { SetQuarvoObjectGroups(this); }
    ~SaveRecordingGroups() override { SetQuarvoObjectGroups(nullptr); }
    void DeleteResultObj(TYClass_Database&, const QString& AKey, const QString& AProjectID,
                         qint32 AObjectID) override
    {
        Calls << QStringLiteral("%1:%2:%3").arg(AKey, AProjectID).arg(AObjectID);
    }
    QStringList Calls;
};

TEST_F(ObjectsAccessSystemsSave, NewObjectsTakeTheNextFreeIDUpToTheLast)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    EXPECT_EQ(Access->OBJECT_NewToProject(*db, QStringLiteral("BH"), QStringLiteral("ABC123")), 43);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LOCTYPE FROM %1 WHERE PRJ_ID = :P AND LOCID = 43").arg(reg)),
              QStringLiteral("BH"));
    // The identifier starts with the project and the ID filled up to four digits: "ABC123" and
    // "0043".
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT INVID FROM %1 WHERE PRJ_ID = :P AND LOCID = 43").arg(reg))
                    .startsWith(QStringLiteral("ABC1230043")));
    // A new location also gets a general-data row at once, named with a text from the resources.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 43")
                         .arg(Table(QStringLiteral("LOC_BHLOC")))),
              GetResString(2318));
    EXPECT_FALSE(db->LastSaveObjectFailed);
    // A second connection to the same database draws the next one.
    {
        auto other = TY_Quarvo::CreateRoot<TYClass_Database>();
        other->SetDatabaseName(QStringLiteral("Geo2"));
        other->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo2"));
        other->Settings()->SetConnectionString(ConnectionString());
        ASSERT_TRUE(other->QuarvoOpen());
        // The other database object has a connection, definitions and an access object of its own.
        // It still gets 44, so the number is drawn from the stored register and not from something
        // counted in memory.
        EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_NewToProject(
                      *other, QStringLiteral("BH"), QStringLiteral("ABC123")),
                  44);
    }

    // Gaps below the largest ID are not reused: after 9998 the project is full.
    Exec(QStringLiteral(
             "INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES (:P, 9998, 'BH', 'ABC1239998000')")
             .arg(reg));
    const int rows = Count(reg);
    try {
        Access->OBJECT_NewToProject(*db, QStringLiteral("BH"), QStringLiteral("ABC123"));
        ADD_FAILURE() << "created";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2012);
        EXPECT_TRUE(e.Errors().contains(GetResString(2013)));
    }
    EXPECT_EQ(Count(reg), rows);
    // Locations 42, 43 and 44. The row for 9998 was put into the register only, and the refused
    // creation must not leave a general-data row behind.
    EXPECT_EQ(Rows("LOC_BHLOC"), 3);
    EXPECT_EQ(Link().TransactionDepth(), 0);
}

TEST_F(ObjectsAccessSystemsSave, DeletingAnObjectTakesAllItsRowsOrNone)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    ASSERT_EQ(Access->OBJECT_NewToProject(*db, QStringLiteral("BH"), QStringLiteral("ABC123")), 43);
    // Write-protected: nothing goes.
    Exec(QStringLiteral("UPDATE %1 SET OPT_PARAM = 2 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));
    try {
        Access->OBJECT_Delete(*db, QStringLiteral("ABC123"), 42, 0);
        ADD_FAILURE() << "deleted";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2618);
    }
    Exec(QStringLiteral("UPDATE %1 SET OPT_PARAM = 0 WHERE PRJ_ID = :P AND LOCID = 42").arg(reg));
    // Without the object groups the removal from them cannot run: the object stays whole.
    EXPECT_THROW(Access->OBJECT_Delete(*db, QStringLiteral("ABC123"), 42,
                                       DeleteObjectOption(doopt_CheckRemoveObjectFromGroups)),
                 EQuarvoError);
    EXPECT_EQ(Rows("LOC_BHLAY"), 3);
    EXPECT_EQ(Count(reg), 2);

    SaveRecordingGroups groups;
    // Set beforehand to show that a successful delete clears it.
    db->LastSaveObjectFailed = true;
    Access->OBJECT_Delete(*db, QStringLiteral("ABC123"), 42,
                          DeleteObjectOption(doopt_CheckRemoveObjectFromGroups));
    // The location is taken out of the groups twice, once under the key of its project and once
    // under "DBDEF", the groups of the database. The project and ID passed along are the same.
    EXPECT_EQ(groups.Calls, (QStringList{"ABC123:ABC123:42", "DBDEF:ABC123:42"}));
    EXPECT_EQ(Rows("LOC_BHLAY"), 0);
    EXPECT_EQ(Rows("LOC_BHLOC"), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LOCID FROM %1").arg(reg)), QStringLiteral("43"));
    EXPECT_FALSE(db->LastSaveObjectFailed);
}

namespace {

// Objects 101 to 1100 of the project, each with its register row, a
// general-data row and a layer, beside object 42 of the fixture.
void AddThousandObjects(TYDOBASDatabase& Link, const QString& Register, const QString& General,
                        const QString& Layers)
{
    const QVariantMap p{{QStringLiteral("P"), QStringLiteral("ABC123")}};
    Link.ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) VALUES "
                       "(:P, 101, 'BH', NULL, 0, 'W')")
            .arg(Register),
        p);
    // Doubling from the first row: portable SQL, ten statements (the
    // INVIDs, unique where given, stay empty).
    for (int n = 1; n < 1000; n *= 2)
        Link.ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) "
                           "SELECT PRJ_ID, LOCID + %2, LOCTYPE, INVID, OPT_PARAM, LONGNAME FROM %1 "
                           "WHERE PRJ_ID = :P AND LOCID > 100 AND LOCID <= %3")
                .arg(Register)
                .arg(n)
                .arg(100 + n),
            p);
    Link.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE PRJ_ID = :P AND LOCID > 1100").arg(Register), p);
    // General data and layers are derived from the finished register, one row per location with
    // record ID 1. The condition on LOCID leaves out location 42, which has its rows from the
    // fixture.
    Link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME) SELECT PRJ_ID, LOCID, 1, "
                                   "'W' FROM %2 WHERE PRJ_ID = :P AND LOCID > 100")
                        .arg(General, Register),
                    p);
    Link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH) SELECT PRJ_ID, LOCID, 1, 2 "
                                   "FROM %2 WHERE PRJ_ID = :P AND LOCID > 100")
                        .arg(Layers, Register),
                    p);
}

QList<qint32> ThousandIDs()
{
    // The IDs match the rows made above. Location 42 is not among them, so it must survive each
    // deletion that uses this list.
    QList<qint32> ids;
    for (qint32 id = 101; id <= 1100; ++id)
        ids << id;
    return ids;
}

// The entries of an SQL log (each begins a line; its statement lines are
// indented), and how many of them delete from the table.
int LogEntries(const QString& Log)
{
    // Continuation lines begin with a space and are skipped, empty lines too, so a statement
    // printed over several lines counts once.
    int n = 0;
    for (const QString& line : Log.split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char(' '))) ++n;
    return n;
}

int DeletesFrom(const QString& Log, const QString& Table)
{
    // The " WHERE" directly after the name keeps out a table whose longer name begins with this
    // one.
    return static_cast<int>(Log.count(QStringLiteral("DELETE FROM ") + Table + QStringLiteral(" WHERE")));
}

}  // namespace

TEST_F(ObjectsAccessSystemsSave, DeletingAThousandObjectsTakesOneStatementPerTableAndBatch)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    AddThousandObjects(Link(), reg, Table(QStringLiteral("LOC_BHLOC")), Table(QStringLiteral("LOC_BHLAY")));
    ASSERT_EQ(Count(reg), 1001);
    // A write-protected and a read-only object are kept with their rows.
    Exec(QStringLiteral("UPDATE %1 SET OPT_PARAM = 2 WHERE PRJ_ID = :P AND LOCID = 150").arg(reg));
    Exec(QStringLiteral("UPDATE %1 SET OPT_PARAM = 1 WHERE PRJ_ID = :P AND LOCID = 1100").arg(reg));
    SaveRecordingGroups groups;
    TYClass_DBData_Object::TDeleteObjectsResult result;
    const QString log = DatabaseTest::LoggedSQL([&] {
        // The 300 is the batch size. The result is assigned inside the logged function and checked
        // after it.
        result = Access->OBJECT_DeleteObjects(*db, QStringLiteral("ABC123"), ThousandIDs(),
                                              DeleteObjectOption(doopt_CheckRemoveObjectFromGroups), 300);
    });
    EXPECT_FALSE(result.Cancelled);
    // Protected objects are no error for a bulk delete, unlike for the deletion of a single
    // object: they are reported in Kept and the others go.
    EXPECT_EQ(result.Kept, (QList<qint32>{150, 1100}));
    EXPECT_EQ(result.Deleted.size(), 998);
    // 998 objects in batches of 300: four statements on every table of the
    // type and the registers, whatever the number of objects.
    for (const char* t : {"LOC_BHLOC", "LOC_BHLAY", "LOC_BHSMP", "LOC_BHVER"})
        EXPECT_EQ(DeletesFrom(log, Table(QString::fromLatin1(t))), 4) << t;
    EXPECT_EQ(DeletesFrom(log, reg), 4);
    // An upper limit for the whole log, far below one statement per object. It catches a query
    // that slips into a loop over the 998 objects.
    EXPECT_LT(LogEntries(log), 150) << log.left(4000).toStdString();
    EXPECT_EQ(groups.Calls.size(), 2 * 998)
        << "each object leaves the groups of its project and the database";
    EXPECT_EQ(Count(reg), 3) << "object 42 and the two kept ones";
    EXPECT_EQ(Rows("LOC_BHLOC"), 3);
    // Three layers of location 42 and one for each of the two kept objects.
    EXPECT_EQ(Rows("LOC_BHLAY"), 3 + 2);
    EXPECT_EQ(Link().TransactionDepth(), 0);
}

TEST_F(ObjectsAccessSystemsSave, AFailureOrACancelInTheLastBatchLeavesEveryObject)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    AddThousandObjects(Link(), reg, Table(QStringLiteral("LOC_BHLOC")), Table(QStringLiteral("LOC_BHLAY")));
    // Cancelled at the fourth and last batch: nothing goes.
    {
        // The window records the progress texts and reports a cancel at the fourth. It is a local
        // object behind a global pointer, so the pointer is cleared before the block ends.
        RecordingActionWindow window;
        SetQuarvoActionWindow(&window);
        window.CancelAfter = 4;
        const TYClass_DBData_Object::TDeleteObjectsResult result =
            Access->OBJECT_DeleteObjects(*db, QStringLiteral("ABC123"), ThousandIDs(), 0, 300);
        SetQuarvoActionWindow(nullptr);
        EXPECT_TRUE(result.Cancelled);
        // By then three batches have been processed inside the unit. Deleted is nevertheless
        // empty, because the list has to describe what is gone from the database after the
        // rollback.
        EXPECT_TRUE(result.Deleted.isEmpty());
        EXPECT_EQ(window.Texts.size(), 4) << "one cancel point per batch";
        EXPECT_EQ(Count(reg), 1001);
        // A thousand rows with one layer each and the three of location 42.
        EXPECT_EQ(Rows("LOC_BHLAY"), 1003);
    }
    // The engine refuses the register row of the last object, in the last
    // batch, after the tables of every batch were emptied: all of it rolls
    // back. A trigger is the system's own; where the suite has none, the
    // cancel above stands for the all-or-nothing.
    const QString system = DatabaseTest::SystemUnderTest().Name;
    // The trigger stops the deletion of register row 1100 alone. With 1000 IDs in batches of 300
    // this is the last row of the fourth batch, so all the earlier work has been done by the time
    // it fires.
    if (system == QLatin1String("sqlite"))
        Link().ExecuteSQL(QStringLiteral("CREATE TRIGGER QUARVO_TEST_BLOCK BEFORE DELETE ON %1 "
                                         "WHEN OLD.LOCID = 1100 BEGIN SELECT RAISE(ABORT, 'blocked'); END")
                              .arg(reg));
    else if (system == QLatin1String("postgresql")) {
        // PostgreSQL needs a function for the trigger. RETURN OLD lets the other deletions
        // through; a null there would silently skip them.
        Link().ExecuteSQL(
            QStringLiteral("CREATE OR REPLACE FUNCTION quarvo_test_block() RETURNS trigger AS $$ "
                           "BEGIN IF OLD.LOCID = 1100 THEN RAISE EXCEPTION 'blocked'; END IF; "
                           "RETURN OLD; END $$ LANGUAGE plpgsql"));
        Link().ExecuteSQL(QStringLiteral("CREATE TRIGGER quarvo_test_block BEFORE DELETE ON %1 FOR EACH ROW "
                                         "EXECUTE FUNCTION quarvo_test_block()")
                              .arg(reg));
    } else
        return;
    EXPECT_THROW(Access->OBJECT_DeleteObjects(*db, QStringLiteral("ABC123"), ThousandIDs(), 0, 300),
                 EQuarvoError);
    // The same numbers as before the call: no batch was committed on its own.
    EXPECT_EQ(Count(reg), 1001);
    EXPECT_EQ(Rows("LOC_BHLOC"), 1001);
    EXPECT_EQ(Rows("LOC_BHLAY"), 1003);
    EXPECT_EQ(Link().TransactionDepth(), 0);
}

TEST_F(ObjectsAccessSystemsSave, DeletingAProjectTakesItsRegisterEntryAndRowsOrNone)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));
    params->SetPrjName(QStringLiteral("Dam"));
    params->SetPrjAuthor(QStringLiteral("Me"));
    db->PROJECT_Create(*params);
    // The project manager table has one row per project. It is counted along with the data, as a
    // project must not lose its entry while its rows remain, or the other way round.
    const QString manager = db->SQL_GetTableName(QStringLiteral("PRJMGR"));
    ASSERT_EQ(Count(manager), 1);
    // Another project's rows stay.
    Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, DEPTH) VALUES ('XYZ789', 1, 1, 3)")
             .arg(Table(QStringLiteral("LOC_BHLAY"))));

    // Measurements to delete and nobody to delete them: the project stays whole.
    Exec(QStringLiteral("INSERT INTO %1 (DAT_TYPE, DAT_NAME) VALUES ('ABC', :P)")
             .arg(db->SQL_GetTableName(QStringLiteral("DATTYPES"))));
    try {
        Access->PROJECT_Delete(*db, *params);
        ADD_FAILURE() << "deleted";
    } catch (const EQuarvoError& e) {
        // The message names the project by its name, "Dam", not by its key.
        EXPECT_TRUE(e.Errors().join(QLatin1Char('|')).contains(QStringLiteral("Dam")))
            << e.Errors().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Count(manager), 1);
    // Three layers of the project and the one of "XYZ789". After the deletion succeeds, one is
    // left, the foreign one, which shows that the statements are limited to the project key.
    EXPECT_EQ(Rows("LOC_BHLAY"), 4);

    Exec(QStringLiteral("DELETE FROM %1").arg(db->SQL_GetTableName(QStringLiteral("DATTYPES"))));
    // No DEF_ and no HIS_ tables: they are skipped.
    Access->PROJECT_Delete(*db, *params);
    EXPECT_EQ(Count(manager), 0);
    EXPECT_EQ(Rows("LOC_BHLAY"), 1);
    EXPECT_EQ(Rows("LOC_BHLOC"), 0);
    EXPECT_EQ(Count(db->SQL_GetTableName(QStringLiteral("LOCREG"))), 0);
}

TEST_F(ObjectsAccessSystemsSave, DefaultsAreStoredOncePerKey)
{
    DefaultsTable("BHLOC");
    const QString def = Table(QStringLiteral("DEF_BHLOC"));
    auto object = Load();
    object->GENDATA_SetLongName(QStringLiteral("Default well"));
    // Stored twice on purpose: the second call has to replace the first row and not add to it, so
    // the count stays at 1.
    Access->LOCDEF_SetDefaults(*db, QStringLiteral("ABC123"), *object, true);
    Access->LOCDEF_SetDefaults(*db, QStringLiteral("ABC123"), *object, true);
    EXPECT_EQ(Count(def), 1);
    // Defaults are kept under the reserved location number 9999. The call must not leave this
    // number in the object it was given, which is checked next.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P AND LOCID = 9999").arg(def)),
              QStringLiteral("Default well"));
    // The object is still the location it was.
    EXPECT_EQ(object->ProjectID(), QStringLiteral("ABC123"));
    EXPECT_EQ(object->ObjectID(), 42u);
    // The new default is put into the loaded definitions too, so it takes effect without opening
    // the database again.
    auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions());
    EXPECT_EQ(definitions->FindDefinitionsCoreStructure(QStringLiteral("BHLOC"))
                  ->GetFieldDefs()
                  ->FindFieldDef(QStringLiteral("LONGNAME"))
                  ->Field_Def(),
              QStringLiteral("Default well"));

    // With unique location IDs the defaults are the user's, not the project's.
    db->Settings()->SetCompatibilityString(QStringLiteral("UniqueLocationID=1"));
    const QString user = TYClass_DBData_Object::LOCDEF_DefaultsKey(*db, QStringLiteral("ABC123"));
    ASSERT_NE(user, QStringLiteral("ABC123"));
    Exec(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, LONGNAME) VALUES ('OTHER1', 9999, 1, 'Theirs')")
            .arg(def));
    object->GENDATA_SetLongName(QStringLiteral("Mine"));
    Access->LOCDEF_SetDefaults(*db, QStringLiteral("ABC123"), *object, true);
    // The project's row from the start, the foreign one just inserted, and the user's own.
    EXPECT_EQ(Count(def), 3);
    auto mine = TYClass_QuarvoObject::Database_Create(db.get());
    // The key is worked out anew from the same settings while loading, so "Mine" and not the
    // project's older default has to come back.
    ASSERT_TRUE(Access->LOCDEF_LoadDefaults(*db, QStringLiteral("ABC123"), QStringLiteral("BH"), *mine));
    EXPECT_EQ(mine->GENDATA_GetLongName(), QStringLiteral("Mine"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = 'OTHER1'").arg(def)),
              QStringLiteral("Theirs"));
}

TEST_F(ObjectsAccessSystemsSave, FirstDefaultsFromTheProjectParameters)
{
    DefaultsTable("Y1BLOC");
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));
    params->SetPrjName(QStringLiteral("Dam"));
    params->SetPrjAuthor(QStringLiteral("Me"));
    // One extended value: the fields after it keep their defaults.
    params->EnhancedProjectParams()->SetText(QStringLiteral("R-7"));
    // Fills name and author from the parameters and REPORTNO from the first extended value.
    // PROJTITLE would come after it and has no value here, so it stays empty and causes no access
    // beyond the end of the list.
    Access->LOCDEF_PrepareFirstY1BORLOGDefaults(*db, *params);
    const QString def = Table(QStringLiteral("DEF_Y1BLOC"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT PROJNAME FROM %1 WHERE PRJ_ID = :P").arg(def)),
              QStringLiteral("Dam"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT AUTHOR FROM %1 WHERE PRJ_ID = :P").arg(def)),
              QStringLiteral("Me"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT REPORTNO FROM %1 WHERE PRJ_ID = :P").arg(def)),
              QStringLiteral("R-7"));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT PROJTITLE FROM %1 WHERE PRJ_ID = :P").arg(def)).isEmpty());
    // A failure is no error of the caller's: without the table nothing happens.
    Link().DropTableInDB(def);
    EXPECT_NO_THROW(Access->LOCDEF_PrepareFirstY1BORLOGDefaults(*db, *params));
}

TEST_F(ObjectsAccessSystemsSave, BatchReplacementOfGeneralDataAndLayerGroups)
{
    // Each entry is split at the first "=", so the value keeps the second one:
    // "LONGNAME=Renamed=twice" sets "Renamed=twice". An entry without "=" empties its field, which
    // is what happens to ELEV and its 12.5.
    Access->OBJECT_ReplaceObjectGeneralData(
        *db, QStringLiteral("ABC123"), 42,
        {QStringLiteral("LONGNAME=Renamed=twice"), QStringLiteral("ELEV")});
    const QString loc = Table(QStringLiteral("LOC_BHLOC"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P").arg(loc)),
              QStringLiteral("Renamed=twice"));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT ELEV FROM %1 WHERE PRJ_ID = :P").arg(loc)).isEmpty());

    // The project's groups are read from the table; no object is loaded.
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, INTGRUPPE VARCHAR(10))")
            .arg(Table(QStringLiteral("LOC_S3SCHTIT"))));
    for (const char* group : {"B", "A", "B"})
        Exec(QStringLiteral("INSERT INTO %1 VALUES (:P, 1, '%2')")
                 .arg(Table(QStringLiteral("LOC_S3SCHTIT")), QLatin1String(group)));
    // With the register empty there is no location to load. Groups that are still found can only
    // come from the table itself.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(db->SQL_GetTableName(QStringLiteral("LOCREG"))));
    QStringList groups;
    EXPECT_TRUE(Access
                    ->OBJECT_ReadSEP3LayerVersions(*db, QStringLiteral("ABC123"), -1, groups,
                                                   QStringLiteral("LONGNAME"))
                    .isEmpty());
    // Stored as B, A, B and returned sorted, with the duplicate removed.
    EXPECT_EQ(groups, (QStringList{"A", "B"}));
}

// The record formulas of the test: the options of every call.
class SaveRecordingFormulas : public IQuarvoObjectFormulas {
public:
    SaveRecordingFormulas() { SetQuarvoObjectFormulas(this); }
    ~SaveRecordingFormulas() override { SetQuarvoObjectFormulas(nullptr); }
    void CalculateObjectFormulas(TYClass_QuarvoObject& AObject, TFormulaCalculationOptions AOptions) override
    {
        Options << AOptions;
        if (!Name.isEmpty()) AObject.GENDATA_SetLongName(Name);
    }
    QString Name;
    QList<TFormulaCalculationOptions> Options;
};

TEST_F(ObjectsAccessSystemsSave, CopiesWithinOneDatabaseGetNewKeysOrLeaveNothing)
{
    SaveRecordingFormulas formulas;
    EXPECT_TRUE(Access->PROJECT_CopyObjects(*db, *db, QStringLiteral("ABC123"), QStringLiteral("XYZ789"), 0));
    // One call, as the project has one location. The options of a copy ask for new GUIDs in
    // addition to the table's formulas; a plain recalculation, tested further down, does not.
    ASSERT_EQ(formulas.Options.size(), 1);
    EXPECT_EQ(formulas.Options.at(0), FormulaCalculationOption(trecfcopt_ObjectTable) |
                                          FormulaCalculationOption(trecfcopt_ObjectNewGUIDs));
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    // The target project is empty, so the copy starts at 1 and does not keep the 42. The
    // identifier is built from the new keys: "XYZ789" and "0001".
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LOCID FROM %1 WHERE PRJ_ID = 'XYZ789'").arg(reg)),
              QStringLiteral("1"));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT INVID FROM %1 WHERE PRJ_ID = 'XYZ789'").arg(reg))
                    .startsWith(QStringLiteral("XYZ7890001")));
    const QString layers = Table(QStringLiteral("LOC_BHLAY"));
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = 'XYZ789' AND LOCID = 1").arg(layers)),
        QStringLiteral("3"));
    // Source and target share the tables. The original's three layers have to be there still,
    // beside the three of the copy.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PRJ_ID = :P AND LOCID = 42").arg(layers)),
              QStringLiteral("3"));

    // A copy under a key that is taken fails whole: 2035 names it, no row of it stays.
    auto object = Load();
    const int before = Rows("LOC_BHLAY");
    try {
        // Location 1 of the target project exists from the copy above. The counts taken before and
        // after show that the layers of the failed copy were rolled back with it.
        Access->OBJECT_InsertCopy(*db, *object, 0, 0, 1, QStringLiteral("XYZ789"));
        ADD_FAILURE() << "copied";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().contains(GetResStringFmt(2035, {QStringLiteral("Well")})))
            << e.Errors().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(Rows("LOC_BHLAY"), before);
    EXPECT_EQ(Count(reg), 2);
    EXPECT_EQ(Link().TransactionDepth(), 0);
}

// The documents of a copy: OBJECT_Add hands the archive the old and new
// keys with the options, PROJECT_Copy then the project's own (object -1);
// nothing without the option, the source's archive or the destination's
// consent. A refused copy fails the location's add in the caller's unit.
TEST_F(ObjectsAccessSystemsSave, CopiesBringTheirDocumentsWhenAsked)
{
    DatabaseTest::FakeDocumentServices documents;
    documents.Results.insert(QStringLiteral("DOCUMENTS_CanUse"), true);
    // Picks the copy calls out of the recorded ones and clears the record, so each check sees just
    // the calls made since the last one.
    const auto copies = [&] {
        QStringList calls;
        for (const DatabaseTest::TSeamCall& call : documents.Calls)
            if (call.Operation == QLatin1String("DOCUMENTS_CopyADCs"))
                calls << call.Args.join(QLatin1Char(' '));
        documents.Calls.clear();
        return calls;
    };
    const quint32 options =
        AddObjectOption(DocumentOption_HandleDocuments) | AddObjectOption(DocumentOption_Synchronize);
    // The first case meets all three conditions, each of the others lacks exactly one: the option,
    // the archive of the source, the consent of the destination. One missing condition has to be
    // enough to prevent the copy.
    struct Case {
        bool SourceArchive, CanUse;
        quint32 Options;
        bool Copied;
    } cases[] = {{true, true, options, true},
                 {true, true, 0, false},
                 {false, true, options, false},
                 {true, false, options, false}};
    for (const Case& c : cases) {
        db->FHasDocumentTables = c.SourceArchive;
        documents.Results.insert(QStringLiteral("DOCUMENTS_CanUse"), c.CanUse);
        auto object = Load();
        const qint32 id =
            Access->OBJECT_Add(db.get(), *db, *object, QStringLiteral("XYZ789"), c.Options, 0, {});
        // The argument order is source and destination database, old project, options, new ID, old
        // ID, new project. Both names are the same here, because the copy stays within one
        // database.
        const QStringList expected{db->DatabaseName() + QLatin1Char(' ') + db->DatabaseName() +
                                   QStringLiteral(" ABC123 %1 %2 42 XYZ789").arg(c.Options).arg(id)};
        EXPECT_EQ(copies(), c.Copied ? expected : QStringList()) << c.Options << c.SourceArchive << c.CanUse;
    }
    db->FHasDocumentTables = true;
    documents.Results.insert(QStringLiteral("DOCUMENTS_CanUse"), true);
    EXPECT_TRUE(
        Access->PROJECT_CopyObjects(*db, *db, QStringLiteral("ABC123"), QStringLiteral("QRS456"), options));
    EXPECT_EQ(copies().size(), 1);
    // PROJECT_Copy also copies the project's definitions and needs this service for them, so it
    // has to exist before the call. It is a local object and lasts to the end of the test.
    DatabaseTest::FakeQueryServices queries;  // the project's definitions
    Access->PROJECT_Copy(*db, *db, QStringLiteral("ABC123"), QStringLiteral("QRS457"), {}, {}, options);
    const QStringList project = copies();
    // The first call is for location 42, the second for the project itself. The second passes
    // options 0 and -1 for both the new and the old ID, as it stands for no location.
    ASSERT_EQ(project.size(), 2);
    EXPECT_TRUE(project.at(1).endsWith(QStringLiteral(" ABC123 0 -1 -1 QRS457")))
        << project.at(1).toStdString();

    const int before = Count(db->SQL_GetTableName(QStringLiteral("LOCREG")));
    // From here on the archive throws. The location has been added in the caller's unit by the
    // time its documents are copied, so an unchanged register count proves that the addition was
    // undone with them.
    documents.Raise.insert(QStringLiteral("DOCUMENTS_CopyADCs"));
    EXPECT_THROW(
        Access->PROJECT_CopyObjects(*db, *db, QStringLiteral("ABC123"), QStringLiteral("QRS458"), options),
        EQuarvoError);
    EXPECT_EQ(Count(db->SQL_GetTableName(QStringLiteral("LOCREG"))), before);
    EXPECT_EQ(Link().TransactionDepth(), 0);
}

TEST_F(ObjectsAccessSystemsSave, MeasuringPointNamesAndResultObjects)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    Exec(QStringLiteral("UPDATE %1 SET SHORTNAME = 'BH1' WHERE PRJ_ID = :P").arg(reg));
    const QString samples = db->SQL_GetTableName(QStringLiteral("PRBREG"));
    Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) VALUES "
                        "(:P, 42, 1, 'ABC1230042PRB001', 1.5, 2, '7')")
             .arg(samples));
    Exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) VALUES "
                        "(:P, 42, 2, 'ABC1230042PRB002', 2.25, 3, 'A7')")
             .arg(samples));
    QStringList invids, names;
    // The name is put together from the short name of the location, the sample's name and its
    // depths. "7" is a number and is filled up to "007", "A7" stays as it is.
    Access->OBJECT_ReadMesPointNames(*db, QStringLiteral("ABC123"), 42, 3, 0, invids, names, mponlt_simple);
    EXPECT_EQ(invids, (QStringList{"ABC1230042PRB001", "ABC1230042PRB002"}));
    EXPECT_EQ(names, (QStringList{"BH1 : 007 (1.5 - 2)", "BH1 : A7 (2.25 - 3)"}));
    // The lists are passed in again with their old contents. One entry is expected afterwards, so
    // the call replaces what was in them. In this form the columns are separated by tabs:
    // identifier, long name, short name.
    Access->OBJECT_ReadMesPointNames(*db, QStringLiteral("ABC123"), 42, 1, 0, invids, names,
                                     mponlt_dictionary);
    EXPECT_EQ(names, QStringList{QStringLiteral("ABC1230042000\tWell\tBH1")});

    // The table does not exist yet, and the answer has to be false and not an error. The
    // apostrophe in the GUID checks that it reaches the statement as a value; the insert below has
    // to double it, being plain SQL.
    EXPECT_FALSE(Access->MORVEL_HasResultObject(*db, QStringLiteral("{G'1}")));
    Link().ExecuteSQL(
        QStringLiteral(
            "CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, OBJECTGUID VARCHAR(40), "
            "OBJECTOPT INTEGER)")
            .arg(Table(QStringLiteral("LOC_Y1GROOPT"))));
    Exec(QStringLiteral("INSERT INTO %1 VALUES (:P, 42, 1, '{G''1}', 2)")
             .arg(Table(QStringLiteral("LOC_Y1GROOPT"))));
    EXPECT_TRUE(Access->MORVEL_HasResultObject(*db, QStringLiteral("{G'1}")));
    EXPECT_FALSE(Access->MORVEL_HasResultObject(*db, QStringLiteral("{G'2}")));
    std::vector<QuarvoPtr<TY_Quarvo>> objects;
    // 2 agrees with OBJECTOPT of the row, so location 42 is read. With 3, further down, no row
    // agrees; the list is cleared before that call, so that the empty result is its own.
    Access->MORVEL_ReadObjects(*db, QStringLiteral("ABC123"), QStringLiteral("BH"), objects, 2, QString(),
                               true);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(QuarvoCast<TYClass_QuarvoObject>(objects.front().get())->ObjectID(), 42u);
    objects.clear();
    Access->MORVEL_ReadObjects(*db, QStringLiteral("ABC123"), QStringLiteral("BH"), objects, 3, QString(),
                               true);
    EXPECT_TRUE(objects.empty());
}

TEST_F(ObjectsAccessSystemsSave, FormulasAndDescriptionsAreRecalculatedAndSaved)
{
    // No formula service is installed at this point, which is reported as an internal error. The
    // service of the following block exists only inside it.
    EXPECT_THROW(Access->OBJECT_CalculateFormulas(*db, QStringLiteral("ABC123"), 42), EYdoInternalError);
    {
        SaveRecordingFormulas formulas;
        formulas.Name = QStringLiteral("Calculated");
        Access->OBJECT_CalculateFormulas(*db, QStringLiteral("ABC123"), 42);
        ASSERT_EQ(formulas.Options.size(), 1);
        EXPECT_EQ(formulas.Options.at(0), FormulaCalculationOption(trecfcopt_ObjectTable));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT LONGNAME FROM %1 WHERE PRJ_ID = :P")
                         .arg(Table(QStringLiteral("LOC_BHLOC")))),
              QStringLiteral("Calculated"));
    // The token must be free after both calls, the one that threw and the one that succeeded.
    // Otherwise later processing would be held up.
    EXPECT_FALSE(ProcessingTokenHeld());
    // Without a ground description in the layer table nothing is saved.
    EXPECT_FALSE(Access->OBJECT_CalculateDadoRivu(*db, QStringLiteral("ABC123"), 42, true));
}

TEST_F(ObjectsAccessSystemsSave, UniqueLocationIDsSkipTheNumbersOfNoObject)
{
    const QString reg = db->SQL_GetTableName(QStringLiteral("LOCREG"));
    // The numbering here runs over the whole database and not per project, so the fixture's
    // location has to go first.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(reg));
    // 9999 is the defaults' object: the next number after 9998 is 0001 of the next project.
    Exec(QStringLiteral(
             "INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID) VALUES ('000001', 9998, 'BH', '0000019998000')")
             .arg(reg));
    // Passed in empty and filled by the call: project and location together form the running
    // number, and the caller learns from it which project was taken.
    QString project;
    EXPECT_EQ(Access->OBJECT_New(*db, QStringLiteral("BH"), project), 1);
    EXPECT_EQ(project, QStringLiteral("000002"));
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT INVID FROM %1 WHERE PRJ_ID = '000002'").arg(reg))
                    .startsWith(QStringLiteral("0000020001")));
    // Emptied again, so the call has to find the project from the register. It continues in
    // "000002" with 2 and does not open a third project.
    project.clear();
    EXPECT_EQ(Access->OBJECT_New(*db, QStringLiteral("BH"), project), 2);
    EXPECT_EQ(project, QStringLiteral("000002"));
}

// Runs on a new SQLite file whatever system the other tests use, since the test below compares the
// bytes of the database file.
class ObjectsAccessSave : public DatabaseTest::OnNewSQLiteFile<ObjectsSaveBase> {};

// A database of a newer program opens read-only: its locations load, a save
// is refused with the open's message and the file keeps every byte.
TEST_F(ObjectsAccessSave, ALocationOfANewerDatabaseLoadsButIsNotSaved)
{
    Load();  // the object type is registered while the database is writable
    // One more than the version this program knows, so the next open takes the file for that of a
    // newer program. V is bound here directly, because Exec passes only the project.
    Link().ExecuteSQL(QStringLiteral("UPDATE %1 SET INFO_VAL = :V WHERE INFO_DEF = 'DBVERSION'")
                          .arg(db->SQL_GetTableName(QStringLiteral("SYSINFO"))),
                      {{QStringLiteral("V"), QString::number(QuarvoDatabaseVersion + 1)}});
    db->QuarvoClose();
    const QString file = dir.filePath(QStringLiteral("geo.db"));
    // Read while the database is closed, both before and after, so that pages still held by the
    // connection cannot disturb the comparison.
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_TRUE(db->QuarvoOpen());
    ASSERT_TRUE(db->INFO_StateIsReadOnly());
    auto object = Load();
    EXPECT_EQ(object->GENDATA_GetLongName(), QStringLiteral("Well"));
    object->GENDATA_SetLongName(QStringLiteral("Renamed"));
    Layers(*object)->DeleteRecord(0);
    try {
        Access->OBJECT_SaveData(*db, *object, kSaveCalc);
        ADD_FAILURE() << "saved";
    } catch (const EQuarvoError& e) {
        // The same message as for a write-protected location, although here it is the whole
        // database that may not be written.
        EXPECT_EQ(e.GDError(), 2624);
    }
    // A record written at once and a new location go through the same guard.
    EXPECT_THROW(Access->OBJECT_RecordAction(*db, *object, *Layers(*object), *Layers(*object)->GetRecord(0),
                                             tecmd_delete, QStringLiteral("LOC_")),
                 EQuarvoError);
    QString project = QStringLiteral("ABC123");
    EXPECT_THROW(Access->OBJECT_New(*db, QStringLiteral("BH"), project), EQuarvoError);
    db->QuarvoClose();
    EXPECT_EQ(bytes(), before);
    // "-journal" is the name SQLite gives to its rollback journal. A leftover one would mean that
    // a write transaction had been started.
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
}

}  // namespace
