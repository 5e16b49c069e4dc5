/*
 * Loads stored objects from a real test database with TYClass_DBData_Object and compares the
 * tables, record IDs, parameters, caches and errors that result with expected values. The fixture
 * ObjectsAccessSystems builds object type definitions in memory, creates matching database tables,
 * and fills them with the same object 42 for two projects. The tests change rows or definitions
 * through the fixture's helpers, load, and look at the TYClass_QuarvoObject that comes out. Class
 * registrations, services and system structures are process-wide, so they are set before the
 * database opens and the last two are withdrawn in TearDown. A second, smaller fixture runs one
 * load through a registered object type.
 */
#include "model/objects/access/TY_DBData_Object.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/GoldenText.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/EYdoErrors.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "data/tables/table/TableDumpTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The initializer runs before main, so the environment is registered before the first test starts.
// The variable serves only to make that call happen; GoogleTest takes ownership of the
// environment, which must not be deleted here.
const auto* const RegisteredEnvironment =
    testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

// Borehole type "BH" over general data (1), layers (2), a data-sequence
// register (10) and its values (11), each table with LOCID and RECID first;
// on SQLite, and once more on every database server of the test set-up.
class ObjectsAccessSystems : public ::testing::Test {
protected:
    // Every table a test of this fixture creates belongs in this list, including QUARVO_MES_MESREG
    // and QUARVO_DEF_BHLOC, which only single tests make. A table left out would outlive its test
    // on a database server, and the next CREATE TABLE of that name would fail.
    static constexpr const char* kTables[] = {"QUARVO_LOC_LOCREG", "QUARVO_LOC_BHLOC", "QUARVO_LOC_BHLAY",
                                              "QUARVO_LOC_BHREG",  "QUARVO_LOC_BHVAL", "QUARVO_LOC_Y1GRDYDA",
                                              "QUARVO_MES_MESREG", "QUARVO_DEF_BHLOC", "QUARVO_LOC_BHGEO"};
    // The order matters: classes and services first, then the definitions, then the service built
    // over them and the system structures, and only then the database. The tables come last
    // because creating them needs the open connection.
    void SetUp() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoObjectDatabaseServices();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Structure("BHLOC", 1, {"LONGNAME"}, true);
        Structure("BHLAY", 2, {"DEPTH", "SOIL"});
        Structure("BHREG", 10, {"SNDID", "SNDNAME"});
        Structure("BHVAL", 11, {"SNDID", "DEPTH", "SNDVALUE"});
        Structure("Y1GRDYDA", 37, {});
        // Marks the structure as class data, so that its blob is read back as an object and not as
        // plain rows; ClassDataFromItsZippedBlob rests on this flag.
        Defs->FindDefinitionsCoreStructure(QStringLiteral("Y1GRDYDA"))
            ->GetDescription()
            ->SetIsClassData(true);
        Structure("BHGEO", 34, {"GEOWKT", "NOTE"});
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BH"));
        for (const char* t : {"BHLOC", "BHLAY", "BHREG", "BHVAL", "Y1GRDYDA", "BHGEO"})
            type->CoreTableNames()->AddString(QString::fromLatin1(t));
        // Works from the fixture's Defs by reference. ASetLoadGivesTheObjectsAsLoadedAlone adds a
        // type to Defs after this point and still loads objects of it, so Defs has to stay alive
        // and changeable for the whole test.
        ObjectTypes = std::make_unique<DatabaseTest::CopiedDefinitionsObjectTypes>(*Defs);
        structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // Only a raw pointer is handed over. The fixture keeps the ownership, so TearDown has to
        // clear the global pointer before the member is destroyed.
        SetQuarvoSystemStructures(structures.get());
        db = DatabaseTest::OpenTestDatabase(QStringLiteral("Geo"),
                                            DatabaseTest::SystemUnderTest().ConnectionString);
        // Clears what an earlier, aborted run may have left in a server database; without it the
        // CREATE TABLE commands below could meet existing tables.
        DropTables();
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID "
                           "INTEGER, LOCTYPE VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, LONGNAME VARCHAR(40))"));
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHLAY (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, DEPTH VARCHAR(10), SOIL VARCHAR(10))"));
        // The register and the class data hold blobs: made through the
        // database layer's DDL, which knows each system's blob type.
        CreateBlobTable("QUARVO_LOC_BHREG", {"SNDID", "SNDNAME"}, "SNDDATA");
        CreateBlobTable("QUARVO_LOC_Y1GRDYDA", {}, "YCLASSDATA");
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHVAL (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, SNDID INTEGER, DEPTH VARCHAR(10), SNDVALUE VARCHAR(10))"));
        Link().ExecuteSQL(
            QStringLiteral("CREATE TABLE QUARVO_LOC_BHGEO (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID "
                           "INTEGER, GEOWKT VARCHAR(80), NOTE VARCHAR(20))"));
        // Both projects hold an object with the same number 42. A read that forgot to filter by
        // project would therefore find six layers where the tests expect three. The quote in the
        // second ID would break any command that pasted the ID into its text.
        for (const char* project : {"ABC123", "A'B123"}) {
            const QString p = QString::fromLatin1(project);
            Insert("LOCREG", {p, 42, QStringLiteral("BH"), p + QStringLiteral("0042BOH000"), 0},
                   "PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM");
            Insert("BHLOC", {p, 42, 1, QStringLiteral("Well ") + p});
            // The rows go in with RECIDs 3, 7, 5 and depths 1.5, 4, 2. Insertion order thus
            // differs from depth order, and a load that does not sort gives 3, 7, 5 and fails the
            // test for 3, 5, 7.
            Insert("BHLAY", {p, 42, 3, QStringLiteral("1.5"), QStringLiteral("Sand")});
            Insert("BHLAY", {p, 42, 7, QStringLiteral("4"), QStringLiteral("Clay")});
            Insert("BHLAY", {p, 42, 5, QStringLiteral("2"), QStringLiteral("Silt")});
            Insert("BHREG", {p, 42, 1, 1, QStringLiteral("CPT 1")}, "PRJ_ID, LOCID, RECID, SNDID, SNDNAME");
            Insert("BHVAL", {p, 42, 1, 1, QStringLiteral("0.5"), QStringLiteral("12")});
        }
        // Another object's rows are not read.
        Insert("BHLAY", {QStringLiteral("ABC123"), 43, 1, QStringLiteral("9"), QStringLiteral("Rock")});
    }
    void TearDown() override
    {
        // SetUp may have stopped before the database was opened, hence the null check. With a
        // closed connection or a transaction still open the tables are left alone, and the
        // DropTables call of the next SetUp deals with them.
        if (db && Link().FIsOpen() && Link().TransactionDepth() == 0) DropTables();
        // The database goes before the system structures, services and object types that it was
        // opened with, so nothing it does while closing can meet a withdrawn one.
        db.reset();
        SetQuarvoSystemStructures(nullptr);
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
    }
    // Each table is dropped in its own try block, because most tests create only some of them. A
    // failed DROP for a missing table must not keep the following ones from being dropped.
    void DropTables()
    {
        for (const char* table : kTables) {
            try {
                Link().ExecuteSQL(QStringLiteral("DROP TABLE ") + QLatin1String(table));
            } catch (const EYdoDatabaseError&) {
            }
        }
    }
    TYDOBASDatabase& Link() { return *db->YDODatabase(); }
    // Gives every blob table the columns PRJ_ID, LOCID, RECID, then the named text fields, then
    // the blob. Since the blob column comes last and is left out of the inserts, Insert needs an
    // explicit column list for these tables.
    void CreateBlobTable(const char* Table, std::initializer_list<const char*> Fields, const char* Blob)
    {
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
        fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const char* f : Fields)
            fields->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
        fields->AddField(QString::fromLatin1(Blob), QStringLiteral("B"), 0, 0);
        Link().CheckTableInDB(QString::fromLatin1(Table), tddl_Create, fields.get());
    }
    // The zipped blob of the object's row of a table, the single entry named as given.
    void PutZippedBlob(const char* Table, const char* Field, const QByteArray& Content, const char* Entry)
    {
        // The content is zipped within the same stream, which is then written to the blob field.
        // The row has to exist already, as the WHERE clause selects it. It names object 42 of
        // ABC123 and no RECID, so the helper suits tables where that object has a single row.
        TQuarvoStream stream(Content);
        ZipStreamInPlace(stream, QString::fromLatin1(Entry));
        Link().YDO_PutBlobData(QStringLiteral("QUARVO_LOC_") + QLatin1String(Table),
                               QString::fromLatin1(Field), QStringLiteral("PRJ_ID = :P AND LOCID = 42"),
                               {{QStringLiteral("P"), QStringLiteral("ABC123")}}, stream);
    }
    // Changes the definitions the open database works with, not the fixture's Defs. It therefore
    // has to run after SetUp and before the load that should see BHREG as a main table.
    void MakeRegisterMain()
    {
        QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions())
            ->FindDefinitionsCoreStructure(QStringLiteral("BHREG"))
            ->GetDescription()
            ->SetIsMainTab(true);
    }
    // Adds a core structure whose fields start with LOCID and RECID, so these two have the indexes
    // 0 and 1 and the named fields follow from 2. PRJ_ID is a column of the database tables only
    // and has no field here.
    void Structure(const char* Desc, quint16 Type, std::initializer_list<const char*> Fields,
                   bool Main = false)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetDescription()->SetIsMainTab(Main);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const char* f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
    }
    // Builds one placeholder per value and binds the values, so quotes in them need no escaping.
    // Four values for BHLOC give "INSERT INTO QUARVO_LOC_BHLOC VALUES (:V0, :V1, :V2, :V3)".
    // Without Columns the values must fill all columns in the order of the table.
    void Insert(const char* Table, const QVariantList& Values, const char* Columns = nullptr)
    {
        QStringList marks;
        QVariantMap params;
        for (int i = 0; i < Values.size(); ++i) {
            marks << QStringLiteral(":V%1").arg(i);
            params.insert(QStringLiteral("V%1").arg(i), Values.at(i));
        }
        const QString columns = Columns ? QStringLiteral(" (%1)").arg(QLatin1String(Columns)) : QString();
        // The three texts are filled in by a single arg call. Chained calls would search the text
        // already filled in for further markers.
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOC_%1%2 VALUES (%3)")
                              .arg(QLatin1String(Table), columns, marks.join(QStringLiteral(", "))),
                          params);
    }
    // Turns table type numbers into the bit set the loader takes, with the type as the bit index:
    // {1, 2} sets bits 1 and 2. An empty list gives the empty set, which as ALoad means no
    // restriction and as ASkip means nothing is skipped.
    static TLTO_TabSet Types(std::initializer_list<int> ATypes)
    {
        TLTO_TabSet set;
        for (int t : ATypes)
            set.set(size_t(t));
        return set;
    }
    // Loads object 42 with an access object that is gone when the function returns. This works
    // because no sharing option is passed; an object that shares its definitions needs its access
    // to live on, as the later tests with shared definitions arrange.
    QuarvoPtr<TYClass_QuarvoObject> Load(const TLTO_TabSet& ALoad = {}, const TLTO_TabSet& ASkip = {},
                                         const char* Project = "ABC123")
    {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        access->OBJECT_LoadData(*db, *object, QString::fromLatin1(Project), 42, ALoad, ASkip);
        return object;
    }
    static QStringList Descriptors(const TYClass_QuarvoObject& AObject)
    {
        QStringList out;
        for (TYClass_Table* t : AObject.ObjectDataTables())
            out << t->TableDescriptor();
        return out;
    }

    // ObjectTypes is built over *Defs, so Defs is declared first and, as members are destroyed in
    // reverse order, would also outlive it if TearDown had not run.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<DatabaseTest::CopiedDefinitionsObjectTypes> ObjectTypes;
    QuarvoPtr<TYClass_SystemStructures> structures;
    QuarvoPtr<TYClass_Database> db;
};

TEST_F(ObjectsAccessSystems, LoadSetsChooseTheTables)
{
    // The geometry and class data tables exist in the database but hold no rows for this object,
    // and tables without rows do not appear among the loaded ones. That is why four descriptors
    // are expected from six structures.
    auto all = Load();
    EXPECT_EQ(Descriptors(*all), (QStringList{"BHLOC", "BHLAY", "BHREG", "BHVAL"}));
    EXPECT_TRUE(all->Runtime.DataSeqDataLoaded);
    EXPECT_EQ(all->GENDATA_GetLongName(), QStringLiteral("Well ABC123"));
    // The general-data structure has no investigation type: the INVID has none either.
    EXPECT_EQ(all->Params()->INVID(), QStringLiteral("ABC1230042000"));

    auto general = Load(Types({1}));
    EXPECT_EQ(Descriptors(*general), QStringList{QStringLiteral("BHLOC")});
    EXPECT_EQ(general->Runtime.LoadedTableTypes, Types({1}));

    // Skipping type 11 leaves the flag unset and the table absent, which is the state
    // OBJECT_CheckLoadDataSeqData is there to complete. The call then fetches the one value row
    // and makes the temporary table of sequence 1.
    auto withoutValues = Load({}, Types({11}));
    EXPECT_FALSE(withoutValues->Runtime.DataSeqDataLoaded);
    EXPECT_EQ(withoutValues->TABLES_FindTableByType(11), nullptr);
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_CheckLoadDataSeqData(*db, *withoutValues);
    EXPECT_TRUE(withoutValues->Runtime.DataSeqDataLoaded);
    ASSERT_NE(withoutValues->TABLES_FindTableByType(11), nullptr);
    EXPECT_EQ(withoutValues->TTABS_FindTempTable(CatT_DataSequence, 1)->GetRecordCount(), 1);
}

TEST_F(ObjectsAccessSystems, StoredRowsBecomeRecordsWithTheirIDs)
{
    auto object = Load(Types({2}));
    const TYClass_Table* layers = object->TABLES_FindTable(QStringLiteral("BHLAY"));
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->GetRecordCount(), 3);
    // Ordered by the depth field (texts here), keys emptied, RECIDs kept as record IDs.
    QList<qint32> ids;
    for (int i = 0; i < layers->GetRecordCount(); ++i) {
        // Index 0 is LOCID and index 1 is RECID. The stored numbers 42 and, for example, 3 must
        // not show up as field values; the RECID lives on in RecordID alone.
        ids << layers->GetRecord(i)->RecordID;
        EXPECT_TRUE(layers->GetRecord(i)->GetValue(0).isEmpty());
        EXPECT_TRUE(layers->GetRecord(i)->GetValue(1).isEmpty());
    }
    EXPECT_EQ(ids, (QList<qint32>{3, 5, 7}));
    EXPECT_EQ(layers->TableData()->RecordIDs.Count(), 3);
    // Emptying the key fields and moving the RECIDs happens during the load, yet must not count as
    // a change, or each freshly loaded object would look edited.
    EXPECT_FALSE(object->TABLES_CalculateUpdated());

    // Loading a single record is asked for through Runtime, which has to be filled before
    // OBJECT_LoadData. The lower-case descriptor shows that the lookup ignores case, and RECID 5
    // selects the "Silt" row out of three.
    auto single = TYClass_QuarvoObject::Database_Create(db.get());
    single->Runtime.LoadSingleTableDescriptor = QStringLiteral("bhlay");
    single->Runtime.LoadSingleTableRecordID = 5;
    TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(*db, *single, QStringLiteral("ABC123"),
                                                                    42);
    EXPECT_EQ(Descriptors(*single), QStringList{QStringLiteral("BHLAY")});
    EXPECT_EQ(
        single->TABLES_FindTable(QStringLiteral("BHLAY"))->GetRecord(0)->GetValue(QStringLiteral("SOIL")),
        QStringLiteral("Silt"));
}

TEST_F(ObjectsAccessSystems, AGeometryTableGivesItsShapeTextsOnly)
{
    // RECID 9 is stored before RECID 2, and the records are expected as 2 and 9, so the load has
    // to sort them. The third row belongs to object 43 and must not raise the count above two.
    Insert("BHGEO",
           {QStringLiteral("ABC123"), 42, 9, QStringLiteral("POINT (3 4)"), QStringLiteral("gis side")});
    Insert("BHGEO", {QStringLiteral("ABC123"), 42, 2, QStringLiteral("LINESTRING (0 0, 1 1)"), QString()});
    Insert("BHGEO", {QStringLiteral("ABC123"), 43, 1, QStringLiteral("POINT (9 9)"), QString()});
    auto object = Load(Types({34}));
    const TYClass_Table* geometry = object->TABLES_FindTable(QStringLiteral("BHGEO"));
    ASSERT_NE(geometry, nullptr);
    ASSERT_EQ(geometry->GetRecordCount(), 2);
    EXPECT_EQ(geometry->GetRecord(0)->RecordID, 2);
    EXPECT_EQ(geometry->GetRecord(0)->GetValue(QStringLiteral("GEOWKT")),
              QStringLiteral("LINESTRING (0 0, 1 1)"));
    EXPECT_EQ(geometry->GetRecord(1)->RecordID, 9);
    EXPECT_EQ(geometry->GetRecord(1)->GetValue(QStringLiteral("GEOWKT")), QStringLiteral("POINT (3 4)"));
    // The database row of record 9 holds "gis side" in NOTE. The empty value here proves that the
    // load of a geometry table takes over the shape text and leaves the other column out.
    EXPECT_TRUE(geometry->GetRecord(1)->GetValue(QStringLiteral("NOTE")).isEmpty());
}

TEST_F(ObjectsAccessSystems, AFormulaObjectIsLoadedFromTheDatabaseOnce)
{
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    auto cache = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectsCache>();
    // The cache loads through this raw pointer. Since access is declared before cache, it is
    // destroyed after it, and the pointer stays valid for the whole life of the cache.
    cache->Loader = access.get();
    TLTO_TabSet general = Types({1});
    TYClass_QuarvoObject* first =
        cache->FormelQuarvoObjectNeeded(db.get(), QStringLiteral("ABC1230042BOH000"), general);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GENDATA_GetLongName(), QStringLiteral("Well ABC123"));
    EXPECT_EQ(first->TABLES_FindTable(QStringLiteral("BHLAY")), nullptr);
    // The second request is answered from the cache, not from the changed row.
    Link().ExecuteSQL(QStringLiteral("UPDATE QUARVO_LOC_BHLOC SET LONGNAME = 'Renamed'"));
    // This key has no type part: "ABC1230042" is asked for where the first call used
    // "ABC1230042BOH000". Both must lead to the same cached object, so the pointers themselves are
    // compared.
    TYClass_QuarvoObject* second =
        cache->FormelQuarvoObjectNeeded(db.get(), QStringLiteral("ABC1230042"), general);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->GENDATA_GetLongName(), QStringLiteral("Well ABC123"));
    // An object the register does not hold fails and leaves nothing behind.
    EXPECT_THROW(cache->FormelQuarvoObjectNeeded(db.get(), QStringLiteral("ABC1230666"), general),
                 EQuarvoError);
    // The count is still 1: the two successful requests share one entry, and the failed request
    // for object 666 has not left a half-loaded one.
    EXPECT_EQ(cache->QuarvoObjects()->Count(), 1);
}

TEST_F(ObjectsAccessSystems, AProjectIDWithAQuoteIsData)
{
    auto object = Load({}, {}, "A'B123");
    // The field name is given in lower case and still finds LOCTYPE. A name that matches no field
    // yields an empty text and no error.
    EXPECT_EQ(object->LOCREG_GetFieldContent(QStringLiteral("loctype")), QStringLiteral("BH"));
    // Only a field of the register's structure names a column.
    EXPECT_TRUE(object->LOCREG_GetFieldContent(QStringLiteral("LOCTYPE FROM X; --")).isEmpty());
    EXPECT_EQ(object->GENDATA_GetLongName(), QStringLiteral("Well A'B123"));
    // Three is the number of layers of this project alone; ABC123 holds three more rows with the
    // same LOCID.
    EXPECT_EQ(object->TABLES_FindTable(QStringLiteral("BHLAY"))->GetRecordCount(), 3);
}

TEST_F(ObjectsAccessSystems, FailuresAddTheOpenLineAndTheRegisterIsReadOnce)
{
    auto missing = TYClass_QuarvoObject::Database_Create(db.get());
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // The register has no row for object 99, so the load must fail before it can reach any data
    // table.
    EXPECT_THROW(access->OBJECT_LoadData(*db, *missing, QStringLiteral("ABC123"), 99), EQuarvoError);

    // The returned item is compared by address further down. As the register table is emptied in
    // between, the second call can only succeed with the item already held, and so do the loads of
    // object 42 that follow.
    TY_Quarvo* first = OBJECT_LOCRegistryItemNeeded(*db, QStringLiteral("ABC123"), 42);
    Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_LOC_LOCREG"));
    EXPECT_EQ(OBJECT_LOCRegistryItemNeeded(*db, QStringLiteral("ABC123"), 42), first);

    // A load for a graphic prepares the structures for drawing.
    auto graphic = TYClass_QuarvoObject::Database_Create(db.get());
    EXPECT_NO_THROW(access->OBJECT_LoadData(*db, *graphic, QStringLiteral("ABC123"), 42, {}, {},
                                            ObjectLoadOption(oblopt_RemoveParameterViews), QString()));
    EXPECT_EQ(graphic->TABLES_FindTable(QStringLiteral("BHLAY"))->GetRecordCount(), 3);

    // An unknown unit system is an error of the load.
    auto units = TYClass_QuarvoObject::Database_Create(db.get());
    // A try block is used because the error itself is examined, which EXPECT_THROW does not allow.
    // ADD_FAILURE covers the case that the load raises nothing, which would otherwise pass
    // unnoticed.
    try {
        access->OBJECT_LoadData(*db, *units, QStringLiteral("ABC123"), 42, {}, {}, 0,
                                QStringLiteral("{NO-SUCH-UNITS}"));
        ADD_FAILURE() << "loaded";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 8713);
        // At least two entries are expected: the error that was raised first and what the failing
        // load adds to it on the way out.
        EXPECT_GE(e.Errors().size(), 2);
    }

    // Removes a table the load needs, so the failure now comes from the database while rows are
    // being read. It must still arrive as an EQuarvoError or a type derived from it. DropTables
    // tolerates the missing table afterwards.
    Link().ExecuteSQL(QStringLiteral("DROP TABLE QUARVO_LOC_BHLAY"));
    auto broken = TYClass_QuarvoObject::Database_Create(db.get());
    EXPECT_THROW(access->OBJECT_LoadData(*db, *broken, QStringLiteral("ABC123"), 42), EQuarvoError);
}

TEST_F(ObjectsAccessSystems, ClassDataFromItsZippedBlob)
{
    // Builds the class data in memory with one inner table "RES1" and saves it to a stream.
    // Finding "RES1" again after the load shows that the content went through zip, blob and
    // reading, and not merely that some object was created.
    auto data = TY_Quarvo::CreateRoot<TYClass_DynamicMeasurementData>();
    auto* result = data->DynTables()->AddClassToCollection<TYClass_Table>();
    result->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("RES1"));
    TQuarvoStream saved;
    data->SaveQuarvoClassToStream(saved);
    // The row is inserted without its blob, because PutZippedBlob fills an existing row. The row
    // for the second project further down keeps its blob empty on purpose.
    Insert("Y1GRDYDA", {QStringLiteral("ABC123"), 42, 1}, "PRJ_ID, LOCID, RECID");
    PutZippedBlob("Y1GRDYDA", "YCLASSDATA", saved.Bytes(), "YCLASSDATA");
    Insert("Y1GRDYDA", {QStringLiteral("A'B123"), 42, 1}, "PRJ_ID, LOCID, RECID");

    auto object = Load();
    auto* loaded =
        QuarvoCast<TYClass_DynamicMeasurementData>(object->TABLES_FindTableClassData(quint16(897)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->DynTables()->FindTableByDescriptor(QStringLiteral("RES1")), nullptr);
    // An empty blob leaves no table.
    auto other = Load({}, {}, "A'B123");
    EXPECT_EQ(other->TABLES_FindTable(QStringLiteral("Y1GRDYDA")), nullptr);
}

TEST_F(ObjectsAccessSystems, DataSequenceValuesFromBlobsOrRows)
{
    // The blob holds two lines of tab-separated depth and value, while BHVAL has a single row for
    // the same sequence. The record count therefore tells the source: 2 means the blob was read, 1
    // means the value rows.
    PutZippedBlob("BHREG", "SNDDATA", QByteArray("1.5\t7\r\n2.5\t8\r\n"), "SNDDATA");
    MakeRegisterMain();
    auto fromBlobs = Load();
    ASSERT_NE(fromBlobs->TTABS_FindTempTable(CatT_DataSequence, 1), nullptr);
    EXPECT_EQ(fromBlobs->TTABS_FindTempTable(CatT_DataSequence, 1)->GetRecordCount(), 2);
    // Skipping the register but asking for it and the values reads the value rows.
    auto fromRows = Load(Types({10, 11}), Types({10}));
    // One record with the value "12" is the content of the BHVAL row; the blob would have given
    // the values 7 and 8. The skip set wins over the load set here, so type 10 is left out
    // although it is asked for.
    EXPECT_EQ(fromRows->TABLES_FindTableByType(11)->GetRecordCount(), 1);
    EXPECT_EQ(fromRows->TABLES_FindTableByType(11)->GetRecord(0)->GetValue(QStringLiteral("SNDVALUE")),
              QStringLiteral("12"));

    // The values on demand: read once, a second call runs no command.
    auto later = Load({}, Types({11}));
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->OBJECT_CheckLoadDataSeqData(*db, *later);
    EXPECT_EQ(later->TTABS_FindTempTable(CatT_DataSequence, 1)->GetRecordCount(), 2);
    StartSQLLog();
    const QString log = TYDOLogger::Instance()->FileName();
    // A new QFileInfo is made for each of the two measurements, since an existing one may answer
    // with a cached size. Equal sizes mean that the second check has logged no command; the flag
    // set by the first check has to stop it early.
    const qint64 before = QFileInfo(log).size();
    access->OBJECT_CheckLoadDataSeqData(*db, *later);
    EXPECT_EQ(QFileInfo(log).size(), before);
    TYDOLogger::Stop();
}

TEST_F(ObjectsAccessSystems, DoubledSequencesReachTheCallbackAndTheRepairKeepsValues)
{
    // The cast relies on the services registered in SetUp being of exactly this class. It is
    // needed to call CheckDataSequences directly.
    TQuarvoObjectDatabaseServices& services =
        *static_cast<TQuarvoObjectDatabaseServices*>(QuarvoDatabaseServices<IQuarvoObjectServices>());
    MakeRegisterMain();
    // Runs once on untouched data, so the later false can only come from the rows added below.
    EXPECT_TRUE(services.CheckDataSequences(*db));
    // Two more rows of SNDID 1: one with values of its own, one without.
    Insert("BHREG", {QStringLiteral("ABC123"), 42, 2, 1, QStringLiteral("CPT 1b")},
           "PRJ_ID, LOCID, RECID, SNDID, SNDNAME");
    Insert("BHREG", {QStringLiteral("ABC123"), 42, 3, 1, QStringLiteral("CPT 1c")},
           "PRJ_ID, LOCID, RECID, SNDID, SNDNAME");
    TQuarvoStream blob(QByteArray("1\t2\r\n"));
    ZipStreamInPlace(blob, QStringLiteral("SNDDATA"));
    // The condition needs no LOCID, because RECID 2 occurs only once in the register of this
    // project. RECID 3 gets no blob, and that difference decides what the repair does with the two
    // rows.
    Link().YDO_PutBlobData(QStringLiteral("QUARVO_LOC_BHREG"), QStringLiteral("SNDDATA"),
                           QStringLiteral("PRJ_ID = :P AND RECID = 2"),
                           {{QStringLiteral("P"), QStringLiteral("ABC123")}}, blob);
    QStringList shown;
    TQuarvoUIBridge& bridge = QuarvoUIBridge();
    const auto previous = bridge.UIOnShowDBDataSequenceError;
    // The bridge is shared by the whole process and the callback captures a local variable by
    // reference, so it has to be replaced before the test ends. Three rows with the same sequence
    // number still give one triple, not one for each surplus row.
    bridge.UIOnShowDBDataSequenceError = [&](TY_Quarvo*, const QStringList& lines) { shown = lines; };
    EXPECT_FALSE(services.CheckDataSequences(*db));
    bridge.UIOnShowDBDataSequenceError = nullptr;
    // With nobody to show the report to, the same finding must raise an error and not pass
    // silently. The former callback is put back right after.
    EXPECT_THROW(services.CheckDataSequences(*db), EQuarvoError);
    bridge.UIOnShowDBDataSequenceError = previous;
    // The report's triple: project, object and data sequence.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("ABC123"), QStringLiteral("42"), QStringLiteral("1")}));

    // A database in a file is copied before the repair changes it; the copy
    // still holds the doubled rows.
    const QString file = Link().DesktopDBFileName();
    // Only for SQLite and Firebird, and only when the database file really exists, is a copy
    // expected. On a server the file checks are left out and the rest of the test runs the same.
    const bool inFile = !file.isEmpty() && QFileInfo::exists(file) &&
                        (Link().GetProviderType() == ProviderType_SQLite ||
                         Link().GetProviderType() == ProviderType_Firebird);
    // A copy left by an earlier run would satisfy the check for the file even if the repair had
    // made none.
    if (inFile) QFile::remove(file + QStringLiteral(".bak"));
    // Four rows at this point: RECIDs 1, 2 and 3 of ABC123 and the one row of the other project.
    // The copy must still have four, the repaired table fewer.
    const int rowsBefore =
        Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_BHREG")).toInt();
    db->OBJECT_RepairDataSequences();
    EXPECT_TRUE(services.CheckDataSequences(*db));
    if (inFile) {
        EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".bak")));
        if (Link().GetProviderType() == ProviderType_SQLite) {
            QSqlDatabase copy =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("repaircopy"));
            copy.setDatabaseName(file + QStringLiteral(".bak"));
            ASSERT_TRUE(copy.open());
            QSqlQuery count(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_BHREG"), copy);
            ASSERT_TRUE(count.next());
            EXPECT_EQ(count.value(0).toInt(), rowsBefore);
            EXPECT_LT(
                Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM QUARVO_LOC_BHREG")).toInt(),
                rowsBefore);
            // The query and the connection handle are given up before removeDatabase, because Qt
            // expects no open query or handle on a connection that is being removed. Closing it
            // also releases the file for the removal below.
            count = QSqlQuery();
            copy.close();
            copy = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("repaircopy"));
        }
        QFile::remove(file + QStringLiteral(".bak"));
    }
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    Link().ReadTableContent(
        QStringLiteral("SELECT RECID, SNDID FROM QUARVO_LOC_BHREG WHERE PRJ_ID = :P ORDER BY RECID"),
        {{QStringLiteral("P"), QStringLiteral("ABC123")}}, *rows,
        ReadTableContentOption(rtcoo_ExpandStructure));
    // Field 0 is RECID and field 1 is SNDID, as in the SELECT. RECID 1 keeps sequence 1. RECID 2
    // has values of its own, so it stays and moves to the free number 2. RECID 3 had none and is
    // gone.
    ASSERT_EQ(rows->GetRecordCount(), 2);
    EXPECT_EQ(rows->GetRecord(0)->GetValueInt(1), 1);
    EXPECT_EQ(rows->GetRecord(1)->GetValueInt(0), 2);
    EXPECT_EQ(rows->GetRecord(1)->GetValueInt(1), 2);
}

TEST_F(ObjectsAccessSystems, MeasurementDetailsByINVID)
{
    Link().ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_MES_MESREG (SMPID INTEGER, INVID VARCHAR(20))"));
    int id = 1;
    // The first INVID appears twice and must be listed once. "ABC1230042PRB001" has 16 characters,
    // as has the BOH one; the PRB02 entry is one shorter and the PRB00003 entry two longer, so
    // both drop out. The last belongs to another project.
    for (const char* invid : {"ABC1230042PRB001", "ABC1230042PRB001", "ABC1230042BOH000", "ABC1230042PRB02",
                              "ABC1230042PRB00003", "XYZ7890042PRB001"})
        Link().ExecuteSQL(
            QStringLiteral("INSERT INTO QUARVO_MES_MESREG VALUES (:ID, :INV)"),
            {{QStringLiteral("ID"), id++}, {QStringLiteral("INV"), QString::fromLatin1(invid)}});
    QStringList invids;
    // The expected list is in alphabetical order, with BOH before PRB, although the PRB rows were
    // inserted first.
    db->INFO_ObjectDetailsINVIDs(QStringLiteral("ABC123"), 42, invids);
    // INVIDs of 15 and 17 characters are no measuring points.
    EXPECT_EQ(invids, (QStringList{"ABC1230042BOH000", "ABC1230042PRB001"}));
    EXPECT_TRUE(db->INFO_MesPointHasINV(QStringLiteral("ABC1230042PRB001")));
    EXPECT_FALSE(db->INFO_MesPointHasINV(QStringLiteral("ABC1230042PRB002")));
    Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_MES_MESREG VALUES (99, 'ABC1230042PRB002')"));
    // The new row is written directly, past the database object, so the refresh is called before
    // asking again. What is answered between the insert and the refresh is not pinned by this
    // test.
    db->INFO_RefreshObjectMeasurementDetails(QStringLiteral("ABC123"), 42);
    EXPECT_TRUE(db->INFO_MesPointHasINV(QStringLiteral("ABC1230042PRB002")));
}

TEST_F(ObjectsAccessSystems, DefaultsAreMadeCurrentOncePerProject)
{
    Link().ExecuteSQL(
        QStringLiteral("CREATE TABLE QUARVO_DEF_BHLOC (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                       "LONGNAME VARCHAR(40))"));
    // Deletes the row of the project before inserting, so that calling it twice replaces the
    // default and does not add a second one. Both values are bound, which the quote in "A'B123"
    // requires.
    auto setDefault = [&](const char* Project, const char* Name) {
        Link().ExecuteSQL(QStringLiteral("DELETE FROM QUARVO_DEF_BHLOC WHERE PRJ_ID = :P"),
                          {{QStringLiteral("P"), QString::fromLatin1(Project)}});
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_DEF_BHLOC VALUES (:P, 9999, 1, :N)"),
                          {{QStringLiteral("P"), QString::fromLatin1(Project)},
                           {QStringLiteral("N"), QString::fromLatin1(Name)}});
    };
    setDefault("ABC123", "Default well");
    setDefault("A'B123", "Other default");
    auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions());
    TYClass_TableStructure* general = definitions->FindDefinitionsCoreStructure(QStringLiteral("BHLOC"));
    // The structure gets a copy of its own field definitions as the default table's fields. This
    // tells the loader which columns of QUARVO_DEF_BHLOC to read. The ownership of the copy passes
    // to the structure.
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AssignClass(general->GetFieldDefs());
    general->SetDefaultTableFieldDefs(std::move(fields));
    // Looks the field up anew on each call, so it does not depend on a field definition that a
    // change of defaults may have replaced.
    auto defaultOf = [&] {
        return general->GetFieldDefs()->FindFieldDef(QStringLiteral("LONGNAME"))->Field_Def();
    };

    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    access->LOCDEF_GetDefaults(*db, QStringLiteral("BH"), QStringLiteral("ABC123"));
    EXPECT_EQ(defaultOf(), QStringLiteral("Default well"));
    setDefault("ABC123", "Changed");
    // The stored row now says "Changed", but the project is still the current one for this access,
    // so nothing is read again and the old default has to remain.
    access->LOCDEF_GetDefaults(*db, QStringLiteral("BH"), QStringLiteral("ABC123"));
    EXPECT_EQ(defaultOf(), QStringLiteral("Default well"));
    access->LOCDEF_GetDefaults(*db, QStringLiteral("BH"), QStringLiteral("A'B123"));
    EXPECT_EQ(defaultOf(), QStringLiteral("Other default"));
    // A load makes the defaults of its project current.
    (void)Load();
    // Load works with an access of its own, and the current defaults are those of the other
    // project. The row of ABC123 is therefore read again, and the value skipped above finally
    // arrives. The loaded object is dropped; only the effect on the shared definitions matters.
    EXPECT_EQ(defaultOf(), QStringLiteral("Changed"));
}

// The loaded locations as the code of the day they were pinned gave them:
// every table, field and value, record IDs and states, the temporary tables
// of the data sequences and what the load notes in the object, for both
// projects, for a second object read by the same statements right after
// the first, and for the objects cache's load of a graphic, twice (its
// second load reads with what the first one prepared).
TEST_F(ObjectsAccessSystems, TheLoadedLocationsAreAsBefore)
{
    Insert("LOCREG",
           {QStringLiteral("ABC123"), 43, QStringLiteral("BH"), QStringLiteral("ABC1230043BOH000"), 2},
           "PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM");
    // The name mixes an umlaut, a dash outside Latin-1 and double quotes, so a wrong text encoding
    // or quoting on the way in or out changes the pinned lines.
    Insert("BHLOC",
           {QStringLiteral("ABC123"), 43, 1, QStringLiteral("Brunnen \u00d6hringen \u2013 \"Nord\"")});
    // A null SOIL is stored here and an empty SNDVALUE further down, so both kinds of missing
    // value are pinned. The depth 12.75 sorts before 2 as a text but after it as a number, which
    // makes a change in the sort order visible.
    Insert("BHLAY", {QStringLiteral("ABC123"), 42, 9, QStringLiteral("12.75"), QVariant()});
    Insert("BHLAY", {QStringLiteral("ABC123"), 42, 2, QStringLiteral("0.25"), QStringLiteral("Ton 'fett'")});
    Insert("BHLAY", {QStringLiteral("ABC123"), 43, 4, QStringLiteral("3"), QStringLiteral("Kies")});
    Insert("BHGEO", {QStringLiteral("ABC123"), 42, 9, QStringLiteral("POINT (3 4)"), QStringLiteral("gis")});
    Insert("BHREG", {QStringLiteral("ABC123"), 42, 2, 2, QStringLiteral("CPT 2")},
           "PRJ_ID, LOCID, RECID, SNDID, SNDNAME");
    Insert("BHVAL", {QStringLiteral("ABC123"), 42, 2, 1, QStringLiteral("1.5"), QStringLiteral("14")});
    Insert("BHVAL", {QStringLiteral("ABC123"), 42, 3, 2, QStringLiteral("0.5"), QString()});

    // Writes all that is compared as plain lines, so the object may be freed straight afterwards.
    // Several calls below pass a temporary that lives only until the end of its statement.
    auto dump = [](const char* AHeading, TYClass_QuarvoObject& AObject) {
        QStringList lines{QStringLiteral("== ") + QLatin1String(AHeading)};
        // The text of a bit set starts with its highest bit, so the last 40 characters show the
        // table types 0 to 39, with type 0 at the far right. That range covers all types defined
        // in SetUp, of which 37 is the highest.
        lines << QStringLiteral("object %1 %2 %3 invid %4 loaded %5 values %6 changecount %7")
                     .arg(AObject.ProjectID(), AObject.ObjectDescriptor())
                     .arg(AObject.ObjectID())
                     .arg(AObject.Params()->INVID(),
                          QString::fromStdString(AObject.Runtime.LoadedTableTypes.to_string()).right(40))
                     .arg(AObject.Runtime.DataSeqDataLoaded)
                     .arg(AObject.Runtime.ChangeCount);
        lines << QStringLiteral("long name [%1]").arg(AObject.GENDATA_GetLongName());
        for (TYClass_Table* t : AObject.ObjectDataTables())
            lines << TableDumpLines(*t);
        // A sequence without a temporary table adds no line, so a table that appears or vanishes
        // also shows as a difference.
        for (qint32 sequence : {1, 2})
            if (const TYClass_Table* t = AObject.TTABS_FindTempTable(CatT_DataSequence, sequence))
                lines << QStringLiteral("sequence %1").arg(sequence) << TableDumpLines(*t);
        return lines;
    };
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // Uses the one access declared above for both loads of object 43, in contrast to Load, which
    // makes a new one each time. State kept in the access from the first load could therefore
    // affect the second, and the dump would show it.
    auto load43 = [&] {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        access->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), 43);
        return object;
    };
    QStringList lines;
    lines << dump("ABC123 42", *Load());
    lines << dump("ABC123 43", *load43());
    lines << dump("A'B123 42", *Load({}, {}, "A'B123"));
    lines << dump("ABC123 42 layers", *Load(Types({2})));
    lines << dump("ABC123 43 again", *load43());

    // The cache has to be set up before ObjectsCache is used. The project parameters carry the
    // project ID for the loads, as the call itself names only the object number.
    access->InitQuarvoObjectsCache();
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("ABC123"));
    // Number 42 comes back after 43, so the third load runs with whatever the first two prepared,
    // and its lines are pinned like the others.
    for (quint32 id : {42u, 43u, 42u}) {
        TYClass_LoadedQuarvoObject* loaded =
            access->ObjectsCache()->LoadQuarvoObjectToGraphic(access.get(), db.get(), QString(), id, *params);
        ASSERT_NE(loaded, nullptr);
        lines << dump("graphic", *loaded->LoadedObject());
    }
    ExpectSameAsGolden(QStringLiteral(QUARVO_TESTDATA "/loaded-locations.txt"),
                       QStringLiteral("made by ObjectsAccessSystems.TheLoadedLocationsAreAsBefore with "
                                      "QUARVO_WRITE_GOLDEN=1 on SQLite"),
                       lines);
}

// Objects sharing their definitions take one structure index per shared
// copy. Loaded in turns from two owners, and again after an owner dropped
// its copies, each object must answer from the copy its own owner holds now
// (an index taken from another copy, or kept past the drop, would point
// into the wrong or freed structures), and read what a load alone reads.
TEST_F(ObjectsAccessSystems, SharedObjectsAnswerFromTheirOwnersCopy)
{
    // The reference comes from a load without shared definitions. It is turned into text within
    // the statement, because the temporary object and its table are gone at its end.
    const QStringList expected = TableDumpLines(*Load()->TABLES_FindTable(QStringLiteral("BHLAY")));
    auto first = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    auto second = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    const TObjectLoadOptions shared = ObjectLoadOption(oblopt_ShareObjectTypeDefinitions);
    auto load = [&](TYClass_DBData_Object& AAccess) {
        auto object = TYClass_QuarvoObject::Database_Create(db.get());
        AAccess.OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"), 42, {}, {}, shared, QString());
        return object;
    };
    // Compares structures by address, since two copies of the same definitions have equal content
    // and a mix-up would not show in the values. ASSERT in here leaves only the lambda; the loops
    // that call it go on.
    auto check = [&](TYClass_QuarvoObject& AObject, TYClass_DBData_Object& AAccess) {
        // An object that shares its definitions has none of its own. The GUID in its parameters
        // then leads to the copy, which must be found in the access that loaded it.
        ASSERT_EQ(AObject.OwnDefinitions(), nullptr);
        const TYClass_ObjectTypeDefinitions* copy =
            AAccess.ObjectTypeDefinitionsCache_Find(AObject.Params()->ObjectTypeDefinitionsCacheGUID());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(AObject.QuarvoObjectDefinitions(), copy);
        // The descriptors also cover lower case and a suffix after a colon: "BHREG:x" must be
        // answered with the structure of "BHREG".
        for (const char* d : {"BHLOC", "bhlay", "BHREG:x", "BHGEO"})
            EXPECT_EQ(AObject.TABLES_FindDataStructure(QString::fromLatin1(d)),
                      copy->FindDefinitionsCoreStructure(QString::fromLatin1(d).section(u':', 0, 0)))
                << d;
        EXPECT_EQ(AObject.TABLES_FindDataStructure(2, false),
                  copy->FindDefinitionsCoreStructure(QStringLiteral("BHLAY")));
        const TYClass_Table* layers = AObject.TABLES_FindTable(QStringLiteral("BHLAY"));
        ASSERT_NE(layers, nullptr);
        EXPECT_EQ(layers->GetTableStructure(), copy->FindDefinitionsCoreStructure(QStringLiteral("BHLAY")));
        EXPECT_EQ(TableDumpLines(*layers), expected);
    };
    std::vector<QuarvoPtr<TYClass_QuarvoObject>> kept;
    // All loaded objects are kept while the two accesses take turns, so several objects use each
    // copy at the same time. The vector is declared after both accesses and is thus destroyed
    // before them, together with the objects that point into their copies.
    for (TYClass_DBData_Object* access : {first.get(), second.get(), first.get(), second.get()}) {
        kept.push_back(load(*access));
        check(*kept.back(), *access);
    }
    // The objects of the dropped copies go first, as the overview frees them.
    kept.clear();
    first->ObjectTypeDefinitionsCache_Clear();
    // The first access has to make a new copy and then use it again for its second object. The
    // second access still holds its old copy, which the clearing must not have touched.
    for (TYClass_DBData_Object* access : {first.get(), first.get(), second.get()}) {
        kept.push_back(load(*access));
        check(*kept.back(), *access);
    }
}

// A set load gives each object what a load of it alone gives, for objects
// of two types sharing the general-data and layer tables, one without
// general data, one without any row of a table, the same object twice and
// an object of another project; with and without shared definitions, and
// for a load whose class data makes each object read alone.
TEST_F(ObjectsAccessSystems, ASetLoadGivesTheObjectsAsLoadedAlone)
{
    // The type is added to Defs after SetUp, before any object is loaded. It uses two of the
    // tables of "BH", so a set load can meet rows of both types in the same table.
    auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("PZ"));
    for (const char* t : {"BHLOC", "BHLAY"})
        type->CoreTableNames()->AddString(QString::fromLatin1(t));
    const QString abc = QStringLiteral("ABC123");
    // The number is padded to four digits, so 43 gives "ABC1230043XXX000". OPT_PARAM takes the
    // object number, which makes register rows that were assigned to the wrong object visible in
    // the dump.
    for (auto [id, kind] : {std::pair{43, "BH"}, std::pair{44, "PZ"}, std::pair{45, "PZ"}})
        Insert("LOCREG",
               {abc, id, QString::fromLatin1(kind),
                QStringLiteral("ABC123%1XXX000").arg(id, 4, 10, QChar(u'0')), id},
               "PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM");
    // 43 has layers but no general data, 44 general data but no layers.
    Insert("BHLOC", {abc, 44, 1, QStringLiteral("Gauge 44")});
    Insert("BHLOC", {abc, 45, 1, QStringLiteral("Gauge 45")});
    Insert("BHLAY", {abc, 45, 2, QStringLiteral("7"), QStringLiteral("Marl")});
    Insert("BHLAY", {abc, 45, 1, QStringLiteral("3"), QStringLiteral("Loam")});
    // Counters that differ by object, read with the rows or alone.
    Link().ExecuteSQL(QStringLiteral("ALTER TABLE QUARVO_LOC_LOCREG ADD CHGCOUNT INTEGER"));
    Link().ExecuteSQL(QStringLiteral("UPDATE QUARVO_LOC_LOCREG SET CHGCOUNT = LOCID + 3"));
    // The order is neither that of the projects nor of the numbers, so results have to be matched
    // to their requests and cannot just follow the order of the rows. Object 42 of ABC123 is asked
    // for twice and must fill two separate objects.
    const std::vector<std::pair<QString, qint32>> keys = {
        {abc, 45}, {abc, 42}, {abc, 43}, {QStringLiteral("A'B123"), 42}, {abc, 44}, {abc, 42}};

    // Empties the registry for both projects, so that the next load has to read the register
    // itself. Without this the loads alone would be answered with what the set load left there,
    // and a mistake of the set load would show on both sides.
    auto forget = [&] {
        if (TYClass_ObjectRegistry* registry = ObjectRegistryOf(*db))
            for (const char* project : {"ABC123", "A'B123"})
                registry->DeleteProject(QString::fromLatin1(project));
    };
    auto dump = [](const TYClass_QuarvoObject& AObject) {
        QStringList lines{
            QStringLiteral("%1 %2 %3 invid %4 opt %5 loaded %6 count %7")
                .arg(AObject.ProjectID(), AObject.ObjectDescriptor())
                .arg(AObject.ObjectID())
                .arg(AObject.Params()->INVID())
                .arg(AObject.Runtime.LocRegOptions)
                .arg(QString::fromStdString(AObject.Runtime.LoadedTableTypes.to_string()).right(40))
                .arg(AObject.Runtime.ChangeCount)};
        for (TYClass_Table* t : AObject.ObjectDataTables())
            lines << TableDumpLines(*t);
        return lines;
    };
    const TObjectLoadOptions shared =
        ObjectLoadOption(oblopt_ShareObjectTypeDefinitions) | ObjectLoadOption(oblopt_PrepareObjectTypeOnce);
    // Registered: the objects are in the registry before the set load,
    // which then reads only their counters.
    const struct {
        TLTO_TabSet Tabs;
        TObjectLoadOptions Options;
        bool Registered;
    } cases[] = {{Types({1, 2}), shared, false},
                 {Types({1, 2}), 0, false},
                 {Types({1, 2}), shared, true},
                 {Types({1}), shared, false},
                 {{}, shared, false}};
    // The cases differ in the tables asked for, in sharing and in whether the registry is filled
    // beforehand. The empty set in the last case loads all tables, class data included.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromStdString(c.Tabs.to_string()).right(12).toStdString() + " options " +
                     std::to_string(c.Options) + (c.Registered ? " registered" : ""));
        forget();
        if (c.Registered)
            for (const auto& [project, id] : keys)
                OBJECT_LOCRegistryItemNeeded(*db, project, id);
        auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
        std::vector<QuarvoPtr<TYClass_QuarvoObject>> objects;
        std::vector<TYClass_DBData_Object::TObjectLoadRequest> requests;
        // The requests hold raw pointers, and the objects are owned by the vector. Growing the
        // vector moves the owners only, so the pointers taken earlier stay valid.
        for (const auto& [project, id] : keys) {
            objects.push_back(TYClass_QuarvoObject::Database_Create(db.get()));
            requests.push_back({objects.back().get(), project, id});
        }
        access->OBJECT_LoadDataSet(*db, requests, c.Tabs, {}, c.Options);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            forget();
            // The access of a load alone holds the definitions its object shares.
            auto own = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
            // Declared after own, and therefore freed before it, as it may point into the
            // definitions that own holds.
            auto alone = TYClass_QuarvoObject::Database_Create(db.get());
            own->OBJECT_LoadData(*db, *alone, keys[i].first, keys[i].second, c.Tabs, {}, c.Options,
                                 QString());
            EXPECT_EQ(dump(*objects[i]), dump(*alone)) << i;
        }
        // Index 0 is object 45, whose counter is 45 + 3 = 48. Index 2 is object 43 and index 4 is
        // object 44, following the order in keys.
        EXPECT_EQ(objects[0]->Runtime.ChangeCount, 48);
        EXPECT_EQ(objects[2]->TABLES_FindTableByType(1), nullptr) << "no general data";
        EXPECT_EQ(objects[4]->TABLES_FindTableByType(2), nullptr) << "no layers";
        // Objects 45 and 44 are both of type "PZ", so with sharing they must point to the very
        // same definitions. Without options each has its own, and there is nothing to compare.
        if (c.Options)
            EXPECT_EQ(objects[0]->QuarvoObjectDefinitions(), objects[4]->QuarvoObjectDefinitions());
    }

    // An object the register lacks fails the set as it fails a load alone.
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    // One good request stands before the bad one, so the failure of a single object has to end the
    // whole set with an error.
    auto known = TYClass_QuarvoObject::Database_Create(db.get());
    auto missing = TYClass_QuarvoObject::Database_Create(db.get());
    try {
        access->OBJECT_LoadDataSet(*db, {{known.get(), abc, 42}, {missing.get(), abc, 99}}, Types({1}), {},
                                   shared);
        ADD_FAILURE() << "loaded";
    } catch (const EQuarvoError& e) {
        // Both the error number and the added line are checked, so that a caller can handle a
        // failed set like a failed single load.
        EXPECT_EQ(e.GDError(), 2467);
        EXPECT_GE(e.Errors().size(), 2);
    }
}

// An object type registered in a database through the real object-type
// service: the type's stored layer macro reaches the loaded object.
class TypeVarsFixture : public DBObjectTypesTesting::DBObjectTypesTestBase {
protected:
    // The base registers its own classes first; the calls after it come in the same order as in
    // ObjectsAccessSystems::SetUp.
    void RegisterClasses() override
    {
        DBObjectTypesTestBase::RegisterClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // The object services are installed after the object type service of the base, and
    // RemoveService takes them away in the reverse order.
    void InstallService() override
    {
        DBObjectTypesTestBase::InstallService();
        RegisterQuarvoObjectDatabaseServices();
    }
    void RemoveService() override
    {
        UnregisterQuarvoObjectDatabaseServices();
        DBObjectTypesTestBase::RemoveService();
    }
};
// Lets the fixture run against the database that the test set-up has chosen, not against one it
// picks itself.
class ObjectsAccessSystemsTypeVars : public DatabaseTest::OnSystemUnderTest<TypeVarsFixture> {};

TEST_F(ObjectsAccessSystemsTypeVars, ALoadedObjectTranslatesItsLayersWithTheTypesStoredMacro)
{
    // The variable is added to the type in memory and has to be complete before
    // OBJECTTYPE_Register, as that call stores the type with its variables in the database.
    auto* var = system->FindObjectType(QStringLiteral("T1"))
                    ->ObjectTypeVars()
                    ->AddClassToCollection<TYClass_ObjectTypeVar>();
    var->SetDescriptor(QStringLiteral("T1LAYER"));
    var->SetName(QStringLiteral("Plain"));
    var->SetVarType(5);
    var->SetObjectTypeVarValue(QStringLiteral("Layer: $SOIL$"));
    db->OBJECTTYPE_Register(QStringLiteral("T1"));
    // Makes sure the data tables of the type exist; the inserts below write into LOC_T1LAYER and
    // would fail without it.
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T1"));
    // Works like Insert of the other fixture, but takes the full table name from Table and always
    // names the columns, since the tables are made by the database layer and their column order is
    // not fixed here.
    const auto insert = [&](const QString& ATable, const QString& AColumns, const QVariantList& AValues) {
        QStringList marks;
        QVariantMap params;
        for (int i = 0; i < AValues.size(); ++i) {
            marks << QStringLiteral(":V%1").arg(i);
            params.insert(QStringLiteral("V%1").arg(i), AValues.at(i));
        }
        Link().ExecuteSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(Table(ATable), AColumns, marks.join(QStringLiteral(", "))),
                          params);
    };
    insert(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM"),
           {QStringLiteral("ABC123"), 42, QStringLiteral("T1"), QStringLiteral("ABC1230042T1"), 0});
    insert(QStringLiteral("LOC_T1LAYER"), QStringLiteral("PRJ_ID, LOCID, RECID, DEPTH, SOIL"),
           {QStringLiteral("ABC123"), 42, 1, 2.5, QStringLiteral("Sand")});

    auto object = TYClass_QuarvoObject::Database_Create(db.get());
    TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_LoadData(*db, *object, QStringLiteral("ABC123"),
                                                                    42);
    // The macro is asked from the loaded object and not from the type, so the stored text must
    // have travelled from the database into the object's definitions.
    const QString macro =
        object->LAYERS_GetDefaultMacro(QStringLiteral("T1LAYER"), QString(), 0, TWB_WhatText::Klartext);
    EXPECT_EQ(macro, QStringLiteral("Layer: $SOIL$"));
    const TYClass_Table* layers = nullptr;
    for (const TYClass_Table* t : object->ObjectDataTables())
        if (t->TableDescriptor() == QStringLiteral("T1LAYER")) layers = t;
    ASSERT_NE(layers, nullptr);
    ASSERT_EQ(layers->GetRecordCount(), 1);
    // The field name between the dollar signs is replaced by the record's value: "Layer: $SOIL$"
    // with SOIL "Sand" gives "Layer: Sand". This shows that the macro not only arrives but also
    // fits the fields of the loaded table.
    EXPECT_EQ(object->TRANSLATE_RecordData(macro, 0, 0, layers->GetTableStructure(), layers->GetRecord(0),
                                           QString()),
              QStringLiteral("Layer: Sand"));
}

}  // namespace
