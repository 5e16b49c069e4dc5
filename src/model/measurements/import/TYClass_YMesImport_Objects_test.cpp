// The imports that work on objects, on SQLite: the archive transfer of an
// object's measurements into a second database, and the general data of new
// and existing objects of the type "GW" (general data GWLOC, measuring
// points GWFIL of the investigation type GWM).
#include "model/measurements/import/TYClass_YMesImport.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/tables/TYClass_TableDescription.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/import/TYClass_YMesImportRecordInfo.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives each database that asks a copy of the fixture's definitions, so the test database and the
// archive know the same object type without sharing one object.
class GWObjectTypeServices : public DatabaseTest::FakeObjectTypeServices {
public:
    explicit GWObjectTypeServices(const TYClass_ObjectTypeDefinitions& ADefinitions)
        : Definitions(ADefinitions)
    {
    }
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        return Definitions.CreateRootClassCopy();
    }
    // A reference, so the fixture's definitions must outlive this service.
    const TYClass_ObjectTypeDefinitions& Definitions;
};

// Fixture for imports that touch objects. It adds the object type "GW" to the measurements
// fixture, in memory as definitions and in the database as tables, and offers helpers for objects,
// points, a second database and W01 records. Each test puts its import into Job.
class ObjectImportsBase : public MeasurementsDatabaseTesting::MeasurementsDatabaseTestBase {
protected:
    void RegisterClasses() override
    {
        MeasurementsDatabaseTestBase::RegisterClasses();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoQueriesClasses();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
    }
    // The definitions are complete before the service that copies them is made. A structure added
    // after a database has taken its copy would not reach that database.
    void InstallService() override
    {
        MeasurementsDatabaseTestBase::InstallService();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        Structure("GWLOC", 1, {{"LONGNAME", "C"}, {"DEPTH", "N"}}, QString());
        // Type 8 is the measuring point table, and MemoryObject asks for it by that same number.
        // GWPRB below holds the samples and is used by the sample mode test.
        Structure("GWFIL", 8, {{"INVID", "C"}, {"NAME", "C"}}, QStringLiteral("GWM"));
        Structure("GWPRB", 9, {{"INVID", "C"}, {"INVZBEG", "N"}, {"INVZEND", "N"}, {"INVNAME", "C"}},
                  QStringLiteral("GWM"));
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("GW"));
        // The object type refers to its tables by name, so these names must equal the descriptions
        // given to Structure above.
        for (const char* t : {"GWLOC", "GWFIL", "GWPRB"})
            type->CoreTableNames()->AddString(QString::fromLatin1(t));
        ObjectTypes = std::make_unique<GWObjectTypeServices>(*Defs);
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
    }
    // Takes things down in the reverse order of InstallService. The service goes while the
    // definitions it refers to still exist; Defs itself stays until it is replaced or the fixture
    // ends.
    void RemoveService() override
    {
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        ObjectTypes.reset();
        MeasurementsDatabaseTestBase::RemoveService();
    }
    void SetUp() override
    {
        // The dictionary registration is in place before the base opens its part and is removed
        // after the base has finished, so it is there for the whole life of the test database.
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        MeasurementsDatabaseTestBase::SetUp();
        // Needs the open database, hence after the base SetUp.
        CreateObjectTables(*db);
    }
    void TearDown() override
    {
        // The job goes first, because its run still refers to the database that the base takes
        // down next.
        Job.reset();
        MeasurementsDatabaseTestBase::TearDown();
        // The global only points at the object owned here, so it is cleared before the object is
        // released.
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        Registration.reset();
    }
    void DropTables() override
    {
        MeasurementsDatabaseTestBase::DropTables();
        // Each table is looked up first, so dropping also works when a table was never created.
        for (const char* t : {"LOC_GWLOC", "LOC_GWFIL", "LOC_GWPRB"})
            if (Link().TableInDBExists(Table(QString::fromLatin1(t))))
                Link().DropTableInDB(Table(QString::fromLatin1(t)));
    }
    // Type is "C" for text or "N" for a number, and its first letter decides the size that
    // Structure gives the field.
    struct TField {
        const char* Name;
        const char* Type;
    };
    // Adds one table structure to the definitions. Every structure begins with LOCID and RECID; of
    // the given fields, "N" becomes a number of 10 digits with 2 decimals and "C" a text of 40. So
    // "DEPTH", "N" matches the NUMERIC(10,2) column in CreateObjectTables.
    void Structure(const char* ADesc, quint16 AType, std::initializer_list<TField> AFields,
                   const QString& AInvType)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(ADesc));
        s->GetDescription()->SetTab_Type(AType);
        // Only the general data, type 1, is the main table.
        s->GetDescription()->SetIsMainTab(AType == 1);
        s->GetDescription()->SetTab_InvestigationType(AInvType);
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        for (const TField& f : AFields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                        f.Type[0] == 'N' ? 10 : 40, f.Type[0] == 'N' ? 2 : 0);
    }
    // The database side of the structures defined in InstallService. The two are kept in step by
    // hand: a field added there needs its column here. PRJ_ID exists only in the tables.
    static void CreateObjectTables(TYClass_Database& ADatabase)
    {
        TYDOBASDatabase& link = *ADatabase.YDODatabase();
        link.ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                                       "LONGNAME VARCHAR(40), DEPTH NUMERIC(10,2))")
                            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_GWLOC"))));
        link.ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                                       "INVID VARCHAR(16), NAME VARCHAR(40))")
                            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_GWFIL"))));
        link.ExecuteSQL(QStringLiteral("CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                                       "INVID VARCHAR(16), INVZBEG NUMERIC(10,2), INVZEND NUMERIC(10,2), "
                                       "INVNAME VARCHAR(40))")
                            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_GWPRB"))));
    }
    // An object of type GW in memory with its measuring points.
    QuarvoPtr<TYClass_QuarvoObject> MemoryObject(TYClass_Database& ADatabase, const char* AProject,
                                                 quint32 AID, std::initializer_list<const char*> APoints)
    {
        auto object = TYClass_QuarvoObject::Database_Create(&ADatabase);
        object->RUNTIME_InitialisationNewInProject(QString::fromLatin1(AProject), AID, QStringLiteral("GW"),
                                                   *Defs);
        // The table is requested even for an empty point list, so the object then has a measuring
        // point table without records. Nothing is written to the database.
        TYClass_Table* points = object->TABLES_TableNeeded(8);
        for (const char* p : APoints) {
            TYClass_Record* r = points->AppendObjectRecord(false);
            r->SetValue(QStringLiteral("INVID"), QString::fromLatin1(p));
        }
        return object;
    }
    // Enters a measuring point in the register of the given database. The project is cut from the
    // first six characters of the INVID, so "XYZ7890005GWM001" is filed under "XYZ789".
    void RegisterPoint(TYClass_Database& ADatabase, const char* AINVID)
    {
        TYDOBASDatabase& link = *ADatabase.YDODatabase();
        link.ExecuteSQL(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES (:P, 1, :I)")
                            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"))),
                        {{QStringLiteral("P"), QString::fromLatin1(AINVID).left(6)},
                         {QStringLiteral("I"), QString::fromLatin1(AINVID)}});
    }
    // Opens a second SQLite database in the given folder. The folder must outlive the result, as
    // the database file lies inside it.
    QuarvoPtr<TYClass_Database> OpenOtherDatabase(const QTemporaryDir& AFolder)
    {
        const QString connection =
            QStringLiteral("DriverID=SQLite;Database=") + AFolder.filePath(QStringLiteral("archive.db"));
        auto other = TY_Quarvo::CreateRoot<TYClass_Database>();
        other->SetDatabaseName(QStringLiteral("Archive"));
        other->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Archive"));
        other->Settings()->SetConnectionString(connection);
        other->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        // The file is new, so its tables are created over the connection opened by hand before the
        // database is closed and opened again.
        other->STRUCTURE_PrepareDatabase();
        other->QuarvoClose();
        other->QuarvoOpen();
        return other;
    }
    // Stores one W01 measurement for a point. The date is fixed, so two calls with the same INVID
    // differ only in the PH value and still give two records. The data type must have been added
    // to the test database before, because its field list is used here.
    void WriteW01(TYClass_Database& ADatabase, const char* AINVID, const char* APH)
    {
        auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->InitQuarvoClass<TYClass_TableStructure>(1);
        // The table gets the complete field list of the data type, which is what makes the fixed
        // mrf_ positions below fit.
        DatabaseType("W01")->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
        TYClass_Record* r = table->AppendRecord();
        r->SetValue(mrf_INVID, QString::fromLatin1(AINVID));
        r->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
        r->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
        // PH belongs to the data type itself and has no fixed position, so it is looked up by
        // name.
        r->SetValue(DatabaseType("W01")->FIELDDEFS_DATTYPE_FindFieldIndex(QStringLiteral("PH")),
                    QString::fromLatin1(APH));
        TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>()->MesRecordAction(ADatabase, *DatabaseType("W01"),
                                                                              *r, tecmd_insert, 0);
    }
    // Returns the INVIDs of the registered W01 records, not their measured values. A point with
    // two records appears twice, which lets a test count records. The pattern is an SQL LIKE, so
    // "%" gives all.
    QStringList W01Values(TYClass_Database& ADatabase, const QString& AINVIDPattern)
    {
        QStringList list;
        ADatabase.YDODatabase()->ReadFieldValues(
            QStringLiteral(
                "SELECT R.INVID FROM %1 R WHERE R.INVID LIKE :P AND R.DAT_TYPE = 'W01' ORDER BY R.INVID")
                .arg(ADatabase.SQL_GetTableName(QStringLiteral("MESREG"))),
            {{QStringLiteral("P"), AINVIDPattern}}, list);
        return list;
    }

    TestResourceTable Texts;
    // Declared ahead of ObjectTypes, so it is destroyed after the service that holds a reference
    // to it.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<GWObjectTypeServices> ObjectTypes;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
    // Kept in the fixture and not in the tests, so that TearDown can release it before the
    // database even when a failed ASSERT leaves a test early.
    QuarvoPtr<TYClass_YMesImport> Job;
};
class ObjectImports : public DatabaseTest::OnNewSQLiteFile<ObjectImportsBase> {};

// Three of the four W01 records belong to object 1 of project ABC123. The transfer writes them to
// the archive under object 5 of XYZ789: project and object number at the front of the INVID are
// exchanged and the rest stays, so "ABC1230001GWM002" becomes "XYZ7890005GWM002".
TEST_F(ObjectImports, ArchiveTransferCopiesAnObjectsRecordsWithTheINVIDsMoved)
{
    ASSERT_TRUE(Add("W01"));
    WriteW01(*db, "ABC1230001GWM001", "7.1");
    WriteW01(*db, "ABC1230001GWM001", "7.2");
    WriteW01(*db, "ABC1230001GWM002", "6.5");
    WriteW01(*db, "ABC1230002GWM001", "9");  // another object
    // Declared before the archive, so the folder is removed only after the database in it is gone.
    QTemporaryDir folder;
    auto archive = OpenOtherDatabase(folder);
    ASSERT_TRUE(archive->IsOpen());
    // The archive is a separate database and needs the data type before it can take W01 records.
    ASSERT_TRUE(MEASUREMENTS_ROOT_AddDataType(*archive, SystemType("W01"), 0, {}, {QStringLiteral("GWM")}));
    // The target points are registered in the archive beforehand; the destination object in memory
    // starts without any.
    RegisterPoint(*archive, "XYZ7890005GWM001");
    RegisterPoint(*archive, "XYZ7890005GWM002");
    auto source = MemoryObject(*db, "ABC123", 1, {"ABC1230001GWM001", "ABC1230001GWM002"});
    auto destination = MemoryObject(*archive, "XYZ789", 5, {});

    Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    Job->AddDataToArchive(*db, *archive, *destination, *source);
    // Two records for the first point and one for the second. The record of object 2 must not
    // appear.
    EXPECT_EQ(W01Values(*archive, QStringLiteral("%")),
              (QStringList{"XYZ7890005GWM001", "XYZ7890005GWM001", "XYZ7890005GWM002"}));
    // The transfer copies and does not move: the source still has all four, as the pattern covers
    // both objects of the project.
    EXPECT_EQ(W01Values(*db, QStringLiteral("ABC123%")).size(), 4);
    archive->QuarvoClose();
}

// Runs three imports on the same database: two new objects, an update that leaves stored values
// alone, and an update that replaces them. Each builds on what the one before has stored.
TEST_F(ObjectImports, GeneralDataMakesNewObjectsAndUpdatesTheExactlyMatchedOnes)
{
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    // The depth is written with a decimal comma. "10,5" must arrive as 10.5, which the check after
    // the first update confirms.
    source->ReadFromASCII(QStringList{"NAME;DEPTH", "Well A;10,5", "Well B;12"}, QLatin1Char(';'), true);
    // Each import gets a job of its own, so no run state or option carries over from the one
    // before.
    const auto newJob = [&](TYMesImportMode AMode) {
        Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        Job->ImportMode = AMode;
        Job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("GW"));
        Job->ParameterLink()->SetupObjectTypeFields(
            QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions()), QStringLiteral("GW"));
        // The links read destination first, then source column: "LONGNAME=NAME" fills LONGNAME
        // from NAME.
        Job->ParameterLink()->ImportLinks({QStringLiteral("LONGNAME=NAME"), QStringLiteral("DEPTH=DEPTH")});
        // Names the source column that identifies an existing object. It matters only for the
        // updates.
        Job->MesPointLink()->SetLinkField(QStringLiteral("NAME"));
    };
    // New objects in a database without projects: free identifiers in source order.
    newJob(YMesImportGenData_NewObjects);
    // No current project is set. As the database has no projects either, the execution is not
    // refused and takes free identifiers.
    Job->BuildObjectTypeImportData(db.get(), source.get());
    ASSERT_EQ(Job->Run().ImportData->GetRecordCount(), 2);
    EXPECT_EQ(QuarvoCast<TYClass_YMesImportRecordInfo>(Job->Run().ImportData->GetRecord(0)->RecordClassData())
                  ->RecordState(),
              ymirs_NewImport);
    EXPECT_EQ(Job->Run().CountNewRecords, 2);
    auto group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    EXPECT_TRUE(Job->ExecuteObjectTypeImportData(source.get(), group.get()));
    QStringList objects;
    // The join shows that register and general data were both written and share the same key.
    Link().ReadFieldValues(
        QStringLiteral("SELECT R.PRJ_ID || '/' || R.LOCID || '/' || G.LONGNAME FROM %1 R INNER JOIN %2 G "
                       "ON G.PRJ_ID = R.PRJ_ID AND G.LOCID = R.LOCID ORDER BY R.PRJ_ID, R.LOCID")
            .arg(Table(QStringLiteral("LOC_LOCREG")), Table(QStringLiteral("LOC_GWLOC"))),
        objects);
    ASSERT_EQ(objects.size(), 2);
    // Just the ending is compared, because the free project and location ID are not fixed by the
    // test.
    EXPECT_TRUE(objects.at(0).endsWith(QStringLiteral("/Well A")))
        << qPrintable(objects.join(QLatin1Char(',')));
    EXPECT_TRUE(objects.at(1).endsWith(QStringLiteral("/Well B")));
    // The execution has put both new objects into the group, which then serves as the query for
    // the updates below.
    ASSERT_EQ(group->ObjectCount(), 2);

    // Update: the query content holds both; only the exact name is linked.
    auto update = TY_Quarvo::CreateRoot<TYClass_Table>();
    update->InitQuarvoClass<TYClass_TableStructure>(1);
    // "Well A" agrees exactly, while "well b" differs from the stored name in case alone and must
    // stay unmatched.
    update->ReadFromASCII(QStringList{"NAME;DEPTH", "Well A;20", "well b;30"}, QLatin1Char(';'), true);
    newJob(YMesImportGenData_UpdateObjects);
    // Required before the preview and the build of an update, which otherwise have nothing to
    // search.
    Job->CheckBuildQueryContent(*db, *group);
    ASSERT_EQ(Job->Run().QueryContent->GetRecordCount(), 2);
    EXPECT_FALSE(Job->HasDuplicateObjectTypeLinkItems(update.get()));
    Job->BuildObjectTypeLinkPreview(update.get());
    EXPECT_EQ(Job->MesPointLink()->LinkINVID(0), QStringLiteral("Well A"));
    // The second row still gets a link item, but with an empty object value.
    EXPECT_EQ(Job->MesPointLink()->LinkINVID(1), QString());
    Job->Options()->Records()->SetUpdateType(ymirup_Ignore);
    Job->BuildObjectTypeImportData(db.get(), update.get());
    const auto state = [&](int ARecord) {
        return QuarvoCast<TYClass_YMesImportRecordInfo>(
                   Job->Run().ImportData->GetRecord(ARecord)->RecordClassData())
            ->RecordState();
    };
    EXPECT_EQ(state(0), ymirs_UpdateImport);
    EXPECT_EQ(state(1), ymirs_WithoutMesPointLink);
    EXPECT_TRUE(Job->ExecuteObjectTypeImportData(update.get(), nullptr));
    const auto depthOf = [&](const char* AName) {
        return Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT DEPTH FROM %1 WHERE LONGNAME = :N")
                                                .arg(Table(QStringLiteral("LOC_GWLOC"))),
                                            {{QStringLiteral("N"), QString::fromLatin1(AName)}});
    };
    // Ignore saves the found object without overwriting.
    EXPECT_EQ(depthOf("Well A").toDouble(), 10.5);
    // The content was released by the execution before, so the new job reads it again, and this
    // time the stored values are to be replaced.
    newJob(YMesImportGenData_UpdateObjects);
    Job->CheckBuildQueryContent(*db, *group);
    Job->Options()->Records()->SetUpdateType(ymirup_Replace);
    Job->BuildObjectTypeImportData(db.get(), update.get());
    EXPECT_TRUE(Job->ExecuteObjectTypeImportData(update.get(), nullptr));
    EXPECT_EQ(depthOf("Well A").toDouble(), 20);
    // Still 12 and not 30, since the row "well b" was never linked to this object.
    EXPECT_EQ(depthOf("Well B").toDouble(), 12);
}

// Works without stored objects: the query content is filled by hand with two names, and the source
// has 25 rows, two of "Well A" followed by 23 of "Well B".
TEST_F(ObjectImports, TheLinkPreviewReadsTwentyRowsAndOffersNoObjectTwice)
{
    Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    Job->ImportMode = YMesImportGenData_UpdateObjects;
    Job->MesPointLink()->SetLinkField(QStringLiteral("NAME"));
    Job->Run().QueryContent = TY_Quarvo::CreateRoot<TYClass_Table>();
    Job->Run().QueryContent->InitQuarvoClass<TYClass_TableStructure>(1);
    // The compare field is not set on the links, so the test relies on LONGNAME being their preset
    // field.
    Job->Run().QueryContent->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
    for (const char* name : {"Well A", "Well B"})
        Job->Run().QueryContent->AppendRecord()->SetValue(0, QString::fromLatin1(name));
    QStringList lines{"NAME"};
    for (int i = 0; i < 25; ++i)
        lines << (i < 2 ? QStringLiteral("Well A") : QStringLiteral("Well B"));
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    source->ReadFromASCII(lines, QLatin1Char(';'), true);
    EXPECT_TRUE(Job->HasDuplicateObjectTypeLinkItems(source.get()));
    Job->BuildObjectTypeLinkPreview(source.get());
    // Twenty of the 25 rows. Rows without a partner count as items too, otherwise the number would
    // be 2.
    ASSERT_EQ(Job->MesPointLink()->LinkCount(), 20);
    EXPECT_EQ(Job->MesPointLink()->LinkINVID(0), QStringLiteral("Well A"));
    // The name was already given to row 0, so the repeat in row 1 stays empty. Rows 2 and 3 show
    // the same for "Well B".
    EXPECT_EQ(Job->MesPointLink()->LinkINVID(1), QString());
    EXPECT_EQ(Job->MesPointLink()->LinkINVID(2), QStringLiteral("Well B"));
    EXPECT_EQ(Job->MesPointLink()->LinkINVID(3), QString());
}

// One stored sample meets three source rows: the same sample again, one without its begin depth,
// and a new one. Only the new one may add a sample and a measurement.
TEST_F(ObjectImports, SampleModeMarksExistingAndIncompleteSamplesAndAddsTheNewOnes)
{
    ASSERT_TRUE(Add("W01"));
    // The table names are put in for %1 to %3 by plain replacement, so each statement can use just
    // the placeholder it needs.
    const auto exec = [&](QString ASQL) {
        ASQL.replace(QStringLiteral("%1"), Table(QStringLiteral("LOC_LOCREG")));
        ASQL.replace(QStringLiteral("%2"), Table(QStringLiteral("LOC_GWLOC")));
        ASQL.replace(QStringLiteral("%3"), Table(QStringLiteral("LOC_GWPRB")));
        Link().ExecuteSQL(ASQL);
    };
    // The object has to exist with register entry, general data and one sample from 1 to 2 named
    // "P1", because the rows are compared with it.
    exec(QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES ('ABC123', 1, 'GW', "
                        "'ABC1230001GWL000', 'Well 1')"));
    exec(QStringLiteral("INSERT INTO %2 (PRJ_ID, LOCID, RECID, LONGNAME) VALUES ('ABC123', 1, 1, 'Well 1')"));
    exec(QStringLiteral("INSERT INTO %3 (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) VALUES "
                        "('ABC123', 1, 1, 'ABC1230001GWM001', 1, 2, 'P1')"));
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    // Row 0 writes the depth as "1.0" and the name as "p1", yet must be recognised as the stored
    // sample. Row 1 has no BEG value. Row 2 matches nothing stored.
    source->ReadFromASCII(
        QStringList{"POINT;BEG;END;NAME;PH", "Well 1;1.0;2;p1;7", "Well 1;;3;P2;7.5", "Well 1;3;4;P3;8"},
        QLatin1Char(';'), true);
    const auto* definitions = QuarvoCast<TYClass_ObjectTypeDefinitions>(db->ObjectTypeDefinitions());
    const TYClass_TableStructure* samples =
        definitions->FindDefinitionsCoreStructure(QStringLiteral("GWPRB"));
    ASSERT_NE(samples, nullptr);
    Job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
    Job->ImportMode = YMesImportMesData_Samples;
    // The copy comes back as a pointer to the base class. It is released, cast and wrapped again,
    // so the job owns a structure of its own and the database's definitions stay untouched.
    Job->SampleTableStructure = QuarvoPtr<TYClass_TableStructure>(
        static_cast<TYClass_TableStructure*>(samples->CreateRootClassCopy().release()));
    // Has to run before the parameter links are set up, as they are given the list of supported
    // fields it determines.
    Job->PrepareSampleDataStructure(*db, QStringLiteral("GW"));
    // The sample fields carry a "#" to keep them apart from the fields of the data type. LOCID and
    // RECID are not offered.
    EXPECT_EQ(Job->SupportedSmpFields, (QStringList{"#INVID", "#INVZBEG", "#INVZEND", "#INVNAME"}));
    Job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("W01"));
    Job->ParameterLink()->SetupDataTypeFields(DatabaseType("W01"), false);
    Job->ParameterLink()->AddSampleTableFields(Job->SampleTableStructure.get(), Job->SupportedSmpFields);
    // Three links feed the sample and PH feeds the measurement, so one source row can create both.
    Job->ParameterLink()->ImportLinks({QStringLiteral("#INVZBEG=BEG"), QStringLiteral("#INVZEND=END"),
                                       QStringLiteral("#INVNAME=NAME"), QStringLiteral("PH=PH")});
    // Links the object's INVID to the name found in the column POINT. All three rows carry "Well
    // 1" and so lead to the same object.
    Job->MesPointLink()->AddLink(QStringLiteral("ABC1230001GWL000"), QStringLiteral("Well 1"));
    Job->MesPointLink()->PrepareAddedLinks(QStringLiteral("POINT"));
    Job->BuildDataTypeImportData(db.get(), source.get());
    TYClass_Table& import = *Job->Run().ImportData;
    ASSERT_EQ(import.GetRecordCount(), 3);
    const auto state = [&](int ARecord) {
        return QuarvoCast<TYClass_YMesImportRecordInfo>(import.GetRecord(ARecord)->RecordClassData())
            ->RecordState();
    };
    EXPECT_EQ(state(0), ymirs_ExistingSampleData);
    EXPECT_EQ(state(1), ymirs_WithoutSampleData);
    EXPECT_EQ(state(2), ymirs_NewImport);
    // The existing sample's stored spelling takes the place of the "p1" from the source.
    EXPECT_EQ(import.GetRecord(0)->GetValue(import.FindFieldIndex(QStringLiteral("#INVNAME"))),
              QStringLiteral("P1"));

    EXPECT_TRUE(Job->ExecuteDataTypeImportData(source.get()));
    QStringList stored;
    Link().ReadFieldValues(QStringLiteral("SELECT INVID || '/' || INVNAME FROM %1 ORDER BY INVID")
                               .arg(Table(QStringLiteral("LOC_GWPRB"))),
                           stored);
    // The new sample gets the next number after GWM001. Row 1 has left nothing behind.
    EXPECT_EQ(stored, (QStringList{"ABC1230001GWM001/P1", "ABC1230001GWM002/P3"}));
    // The measurement follows the sample: only the new one has a W01 record, and the PH value 7 of
    // the existing sample is not stored.
    EXPECT_EQ(W01Values(*db, QStringLiteral("%")), QStringList{QStringLiteral("ABC1230001GWM002")});
}

}  // namespace
