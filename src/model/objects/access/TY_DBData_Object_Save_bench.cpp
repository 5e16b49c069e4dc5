// Saving locations to an SQLite file: 1,000 new objects of 20 layers each
// and one object of 20,000 data-sequence values saved by replacement, each
// object in its own unit of work, beside the same rows inserted by a
// prepared QSqlQuery with execBatch, one transaction per object, in the same
// run (counter "ratio": the save against the bare inserts). Both sets of
// tables must hold the same rows afterwards.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>

namespace {

// The comma expression runs the allocator setup while the namespace's variables are initialised,
// so the setup is in place before the benchmark below builds its objects. The stored true only
// gives the call a variable to hang on.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Objects = 1000;
constexpr int Layers = 20;
constexpr int Values = 20000;

// The rows of a table in one text, ordered by the key.
QString SaveBenchContent(TYDOBASDatabase& ALink, const QString& ATable, const QString& AFields)
{
    // AFields is pasted into the SELECT as it stands, so the callers can pass one expression
    // joined with || and get one text per row. The ORDER BY makes two tables with the same rows
    // give the same text, whatever order they were inserted in.
    QStringList values;
    ALink.ReadFieldValues(QStringLiteral("SELECT %1 FROM %2 ORDER BY LOCID, RECID").arg(AFields, ATable),
                          values);
    return values.join(QLatin1Char('\n'));
}

void BM_SaveObjectsAgainstBatchInserts(benchmark::State& state)
{
    // Classes and database services are registered before the first definition, database or object
    // is created. The structures set at the next step are held here by a root pointer and handed
    // on as a plain one, so the global pointer has to be cleared before this function returns.
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoObjectsAccessClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoObjectDatabaseServices();
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // The own fields of a table start at index 2, after LOCID and RECID. In BHLAY, DEPTH is
    // therefore 2 and SOIL is 3, in BHVAL SNDVALUE is 4. The SetValue calls and the column loop
    // below count on these positions.
    AddBenchStructure(*defs, "BHLOC", 1, {"LONGNAME"});
    AddBenchStructure(*defs, "BHLAY", 2, {"DEPTH", "SOIL"});
    AddBenchStructure(*defs, "BHVAL", 11, {"SNDID", "DEPTH", "SNDVALUE"});
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BH"));
    for (const char* t : {"BHLOC", "BHLAY", "BHVAL"})
        type->CoreTableNames()->AddString(QString::fromLatin1(t));
    // The service refers to the local definitions and is registered by address. It has to outlive
    // the database that asks it, which is why the end of the function resets the database first
    // and unregisters the service afterwards.
    BenchObjectTypeServices objectTypes(*defs);
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(&objectTypes);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.db"));
    auto db = TY_Quarvo::CreateRoot<TYClass_Database>();
    db->SetDatabaseName(QStringLiteral("Bench"));
    db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
    db->YDODatabase()->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file, QString(),
                                          false);
    TYDOBASDatabase& link = *db->YDODatabase();
    // The empty suffix gives the tables the save writes, "_BARE" their twins for the plain
    // inserts. Both sets have the same columns and no index or key, so neither side pays for index
    // upkeep that the other does not have.
    for (const char* suffix : {"", "_BARE"}) {
        const QString s = QString::fromLatin1(suffix);
        link.ExecuteSQL(
            QStringLiteral(
                "CREATE TABLE QUARVO_LOC_BHLOC%1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                "LONGNAME VARCHAR(40))")
                .arg(s));
        link.ExecuteSQL(
            QStringLiteral(
                "CREATE TABLE QUARVO_LOC_BHLAY%1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                "DEPTH VARCHAR(40), SOIL VARCHAR(40))")
                .arg(s));
        link.ExecuteSQL(
            QStringLiteral(
                "CREATE TABLE QUARVO_LOC_BHVAL%1 (PRJ_ID VARCHAR(6), LOCID INTEGER, RECID INTEGER, "
                "SNDID VARCHAR(40), DEPTH VARCHAR(40), SNDVALUE VARCHAR(40))")
                .arg(s));
    }
    auto* definitions = ObjectTypeDefinitionsOf(*db);

    double saveSeconds = 0, bareSeconds = 0;
    bool equal = true;
    for (auto _ : state) {
        // The objects are built before the clock runs.
        std::vector<QuarvoPtr<TYClass_QuarvoObject>> objects;
        // Objects 1 to 1000 get 20 layers each, object 1001 gets the 20,000 values. Each side
        // therefore writes 1,001 general-data rows, 20,000 layer rows and 20,000 value rows.
        for (int o = 1; o <= Objects + 1; ++o) {
            auto object = TYClass_QuarvoObject::Database_Create(db.get());
            object->RUNTIME_InitialisationNewInProject(QStringLiteral("ABC123"), quint32(o),
                                                       QStringLiteral("BH"), *definitions);
            object->GENDATA_SetLongName(QStringLiteral("Well %1").arg(o));
            if (o <= Objects) {
                TYClass_Table* layers = object->TABLES_TableNeeded(2);
                for (int l = 1; l <= Layers; ++l) {
                    TYClass_Record* r = layers->AppendObjectRecord(false);
                    r->SetValue(2, QString::number(l * 0.5));
                    r->SetValue(3, QStringLiteral("Sand"));
                }
            } else {
                TYClass_Table* values = object->TABLES_TableNeeded(11);
                for (int v = 1; v <= Values; ++v) {
                    TYClass_Record* r = values->AppendObjectRecord(false);
                    r->SetValue(2, QStringLiteral("1"));
                    r->SetValue(3, QString::number(v * 0.01));
                    r->SetValue(4, QString::number(v % 97));
                }
            }
            object->TABLES_SetAllUpdStatus();
            // No register table is created in this database, so the register update is switched
            // off. The update flags are calculated here as well, outside the timed part: the save
            // below is called without slo_CalcUpdateFlags and works from the flags it finds.
            object->Runtime.LocRegUpdate = false;
            object->TABLES_CalculateUpdated();
            objects.push_back(std::move(object));
        }
        auto access = TY_Quarvo::CreateRuntime<TYClass_DBData_Object>(db.get());
        const auto t0 = std::chrono::steady_clock::now();
        for (auto& object : objects)
            access->OBJECT_SaveData(*db, *object, SaveLOCOption(slo_ExtractDSBlobs));
        const auto t1 = std::chrono::steady_clock::now();
        {
            // A second connection, with its own name, to the file the save has just written. The
            // inner block makes the connection handle and the three queries go out of scope before
            // removeDatabase, which Qt requires. Opening, preparing and removing lie between t1
            // and t2 and count towards the bare time.
            QSqlDatabase sqlite =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_save_bare"));
            sqlite.setDatabaseName(file);
            sqlite.open();
            QSqlQuery general(sqlite), layer(sqlite), value(sqlite);
            general.prepare(QStringLiteral(
                "INSERT INTO QUARVO_LOC_BHLOC_BARE (PRJ_ID,LOCID,RECID,LONGNAME) VALUES (?,?,?,?)"));
            layer.prepare(QStringLiteral(
                "INSERT INTO QUARVO_LOC_BHLAY_BARE (PRJ_ID,LOCID,RECID,DEPTH,SOIL) VALUES (?,?,?,?,?)"));
            value.prepare(
                QStringLiteral("INSERT INTO QUARVO_LOC_BHVAL_BARE (PRJ_ID,LOCID,RECID,SNDID,DEPTH,SNDVALUE) "
                               "VALUES (?,?,?,?,?,?)"));
            for (const auto& object : objects) {
                sqlite.transaction();
                // Binds one list per placeholder and lets execBatch run the statement once per
                // list position. A table the object does not have is skipped. execBatch also
                // resets the bind position, so the same prepared query takes the next object's
                // lists from its first placeholder on.
                const auto run = [&](QSqlQuery& AQuery, const TYClass_Table* ATable) {
                    if (!ATable) return;
                    // Six lists are enough for the widest table here: PRJ_ID, LOCID, RECID and
                    // three own fields of BHVAL. A structure with more own fields needs a larger
                    // array.
                    QVariantList columns[6];
                    for (int i = 0; i < ATable->GetRecordCount(); ++i) {
                        const TYClass_Record* r = ATable->GetRecord(i);
                        columns[0] << QStringLiteral("ABC123");
                        columns[1] << object->ObjectID();
                        columns[2] << r->RecordID;
                        // Field f goes to list f + 1, because PRJ_ID is no field of the structure
                        // and takes list 0. LOCID and RECID, fields 0 and 1, were filled from the
                        // object and the record instead.
                        for (int f = 2; f < ATable->FieldDefs()->Count(); ++f)
                            columns[f + 1] << r->GetValue(f);
                    }
                    // The bound is inclusive for the same reason: BHLAY has 4 fields and 5
                    // placeholders, so lists 0 to 4 are bound, in the order of the INSERT's
                    // columns.
                    for (int c = 0; c <= ATable->FieldDefs()->Count(); ++c)
                        AQuery.addBindValue(columns[c]);
                    AQuery.execBatch();
                };
                run(general, object->TABLES_FindTableByType(1));
                run(layer, object->TABLES_FindTableByType(2));
                run(value, object->TABLES_FindTableByType(11));
                sqlite.commit();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench_save_bare"));
        const auto t2 = std::chrono::steady_clock::now();
        saveSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        // The comparison comes after both clocks have stopped. The BHVAL check further down leaves
        // LOCID out, since one object alone has such rows.
        equal &= SaveBenchContent(link, QStringLiteral("QUARVO_LOC_BHLAY"),
                                  QStringLiteral("LOCID || RECID || DEPTH || SOIL")) ==
                 SaveBenchContent(link, QStringLiteral("QUARVO_LOC_BHLAY_BARE"),
                                  QStringLiteral("LOCID || RECID || DEPTH || SOIL"));
        equal &= SaveBenchContent(link, QStringLiteral("QUARVO_LOC_BHVAL"),
                                  QStringLiteral("RECID || SNDID || DEPTH || SNDVALUE")) ==
                 SaveBenchContent(link, QStringLiteral("QUARVO_LOC_BHVAL_BARE"),
                                  QStringLiteral("RECID || SNDID || DEPTH || SNDVALUE"));
        equal &=
            SaveBenchContent(link, QStringLiteral("QUARVO_LOC_BHLOC"), QStringLiteral("LOCID || LONGNAME")) ==
            SaveBenchContent(link, QStringLiteral("QUARVO_LOC_BHLOC_BARE"),
                             QStringLiteral("LOCID || LONGNAME"));
    }
    // A difference turns the result into an error, so that no time is reported for a save that
    // wrote other rows than the inserts.
    if (!equal) state.SkipWithError("the saved tables differ from the bare inserts");
    state.counters["ratio"] = bareSeconds > 0 ? saveSeconds / bareSeconds : 0;
    state.SetItemsProcessed(state.iterations() * (Objects + 1));
    db.reset();
    SetQuarvoSystemStructures(nullptr);
    RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(nullptr);
    UnregisterQuarvoObjectDatabaseServices();
}
// One iteration, because the tables are not emptied between passes. A second pass would insert the
// same 1,001 objects into the bare tables again, while the values saved by replacement would still
// be there once, and the comparison would fail.
BENCHMARK(BM_SaveObjectsAgainstBatchInserts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
