// Reading the definitions of a database of 50 object types of 10 tables of
// 30 fields each from SQLite (BM_ReadDatabaseDefinitions) against a bare
// QSqlQuery loop over the same rows of the four system tables that takes
// every value (_Bare); and the rebuild of a table whose number column
// becomes text (BM_StructureUpdateRebuild) against the same copy done by
// three bare statements (_Bare). Items are field rows, or rows.
#include "core/QuarvoMemory.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/users/TYDO_DF_DataRecord.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The comma expression runs the allocator setup for its side effect and then yields true. Globals
// of one source file are initialised in the order they stand in, so the setup comes before the
// BENCHMARK registrations further down.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Together these give 50 * 10 * 30 = 15,000 fields, the number of items both reading benchmarks
// report for one iteration.
constexpr int Types = 50;
constexpr int TablesPerType = 10;
constexpr int FieldsPerTable = 30;

// Members are destroyed in reverse order of declaration: the database goes first, then the
// definitions and structures, and the temporary directory with the database file last. Keep Dir at
// the top, or the file's directory would be removed while the database still exists.
struct TBenchDatabase {
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> System;
    QuarvoPtr<TYClass_Database> Database;

    // The order matters: the classes are registered before the first root object is created, the
    // system definitions are filled and installed before the types are registered from them, and
    // the database is open by then.
    TBenchDatabase()
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDatabaseClasses();
        RegisterQuarvoObjectTypesClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        System = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        for (int t = 0; t < Types; ++t) {
            auto* type = System->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            type->SetDescriptor(QStringLiteral("BT%1").arg(t));
            type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Type %1").arg(t));
            for (int s = 0; s < TablesPerType; ++s) {
                // The table names carry both indexes, so no two types share a table: the type BT3
                // lists BT3S0 to BT3S9.
                const QString desc = QStringLiteral("BT%1S%2").arg(t).arg(s);
                auto* structure = System->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
                structure->Description()->SetTab_Desc(desc);
                // The first table of a type gets the table type 1 and the other nine get 2.
                structure->Description()->SetTab_Type(quint16(s == 0 ? 1 : 2));
                structure->Description()->SetDisplayNameCLDefault(desc);
                // Even indexes give number fields with two decimals, odd ones text fields without:
                // F0 is N 20,2 and F1 is C 20,0. Each table so has 15 fields of either kind.
                for (int f = 0; f < FieldsPerTable; ++f)
                    structure->FieldDefs()->AddField(QStringLiteral("F%1").arg(f),
                                                     f % 2 ? QStringLiteral("C") : QStringLiteral("N"), 20,
                                                     f % 2 ? 0 : 2, QStringLiteral("Field %1").arg(f));
                // The structure lives in the collection shared by all types; this name in the
                // type's own list is what ties the two together.
                type->CoreTableNames()->AddString(desc);
            }
        }
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(System.get());
        RegisterQuarvoObjectTypeDatabaseServices();
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Database->SetDatabaseName(QStringLiteral("Bench"));
        Database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
        Database->Settings()->SetConnectionString(
            CreateEmptyQuarvoDatabase(Dir.filePath(QStringLiteral("bench.db"))));
        Database->QuarvoOpen();
        // Registering a type writes its rows to the system tables. These rows are what both
        // reading benchmarks read back.
        for (int t = 0; t < Types; ++t)
            Database->OBJECTTYPE_Register(QStringLiteral("BT%1").arg(t));
    }
};

TBenchDatabase& Bench()
{
    // The static is built on the first call and then shared by every benchmark of the run. The
    // benchmarks call Bench() ahead of their loops, so the set-up is in no measured time.
    static TBenchDatabase bench;
    return bench;
}

void BM_ReadDatabaseDefinitions(benchmark::State& state)
{
    TBenchDatabase& bench = Bench();
    IQuarvoObjectTypeServices* services = QuarvoDatabaseServices<IQuarvoObjectTypeServices>();
    for (auto _ : state) {
        // The definitions are released at the end of each pass, so the time covers taking them
        // down as well as reading them.
        QuarvoPtr<TY_Quarvo> defs = services->CreateObjectTypeDefinitions(*bench.Database);
        benchmark::DoNotOptimize(defs.get());
    }
    state.SetItemsProcessed(state.iterations() * Types * TablesPerType * FieldsPerTable);
}
BENCHMARK(BM_ReadDatabaseDefinitions)->Unit(benchmark::kMillisecond);

void BM_ReadDatabaseDefinitions_Bare(benchmark::State& state)
{
    TBenchDatabase& bench = Bench();
    TYDOBASDatabase& link = *bench.Database->YDODatabase();
    // This takes the connection the database object already has open, by its name, so both
    // benchmarks read the same file through the same connection.
    QSqlDatabase qdb = QSqlDatabase::database(link.QtConnectionName());
    QStringList selects;
    // The statements are put together before the loop, so the measured part holds only running
    // them and reading their rows.
    for (const char* d : {"LOCTYPES", "LOCTABS", "LOCTABTY", "LOCSTRS"})
        selects.append(QStringLiteral("SELECT * FROM ") +
                       bench.Database->SQL_GetTableName(QString::fromLatin1(d)));
    for (auto _ : state) {
        qint64 values = 0;
        for (const QString& sql : selects) {
            QSqlQuery query(qdb);
            // A forward-only query lets Qt drop the rows already passed instead of caching them
            // for going back, which keeps the bare loop at the least work.
            query.setForwardOnly(true);
            query.exec(sql);
            const int columns = query.record().count();
            while (query.next())
                for (int c = 0; c < columns; ++c) {
                    // Turning each value into a string and adding up the lengths forces every
                    // column to be fetched. The sum goes to DoNotOptimize below, so the compiler
                    // can't drop the loop.
                    const QString text = query.value(c).toString();
                    values += text.size();
                }
        }
        benchmark::DoNotOptimize(values);
    }
    // The item count is the number of fields, not of all rows read from the four tables, so that
    // the items per second compare directly with BM_ReadDatabaseDefinitions.
    state.SetItemsProcessed(state.iterations() * Types * TablesPerType * FieldsPerTable);
}
BENCHMARK(BM_ReadDatabaseDefinitions_Bare)->Unit(benchmark::kMillisecond);

// The measurement behind STRUCTURE_CheckEffort's seconds per row: a table
// of 20,000 rows whose number column becomes text, which SQLite can only
// do by copying the table. Items are rows.
constexpr int UpdateRows = 20000;

// AsText changes nothing but the type letter of VAL. Two sets built with false and true therefore
// differ in this one column, and an update from one to the other has only that to do.
QuarvoPtr<TYClass_ObjectTypeDefinitions> UpdateDefinitions(bool AsText)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("UP"));
    auto* structure = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    structure->Description()->SetTab_Desc(QStringLiteral("UPHEAD"));
    structure->Description()->SetTab_Type(2);
    structure->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, QStringLiteral("L"));
    structure->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, QStringLiteral("R"));
    structure->FieldDefs()->AddField(QStringLiteral("VAL"),
                                     AsText ? QStringLiteral("C") : QStringLiteral("N"), 20, 0,
                                     QStringLiteral("V"));
    structure->FieldDefs()->AddField(QStringLiteral("TXT"), QStringLiteral("C"), 40, 0, QStringLiteral("T"));
    type->CoreTableNames()->AddString(QStringLiteral("UPHEAD"));
    return defs;
}

// A database holding UPHEAD (LOCID, RECID, VAL as a number, TXT) with its rows.
QuarvoPtr<TYClass_Database> UpdateDatabase(const QTemporaryDir& ADir, int ARun,
                                           TYClass_ObjectTypeDefinitions& ABefore)
{
    // ARun goes into the name of the physical link, so each pass of a loop gets a link name of its
    // own, while the directory passed in gives it a file of its own.
    auto db = TY_Quarvo::CreateRoot<TYClass_Database>();
    db->SetDatabaseName(QStringLiteral("Update"));
    db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Update%1").arg(ARun));
    db->Settings()->SetConnectionString(
        CreateEmptyQuarvoDatabase(ADir.filePath(QStringLiteral("update.db"))));
    db->QuarvoOpen();
    // The type is registered and its table created from ABefore, so it has to be installed first.
    // It is still installed on return, and the callers put other definitions in its place later.
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(&ABefore);
    db->OBJECTTYPE_Register(QStringLiteral("UP"));
    db->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("UP"));
    TYDO_DF_ExecuteCommandSet set;
    TYDO_DF_ExecuteCommand* insert =
        set.AddCommand(QStringLiteral("INSERT INTO QUARVO_LOC_UPHEAD (PRJ_ID, LOCID, RECID, VAL, TXT) "
                                      "VALUES (:P0, :P1, :P2, :P3, :P4)"));
    // The fields stand in the order of the parameters :P0 to :P4, and the indexes 0 to 4 used for
    // the rows below follow the same order. A change to one needs the same change in the other
    // two.
    auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    fields->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    fields->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0);
    fields->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0);
    fields->AddField(QStringLiteral("VAL"), QStringLiteral("N"), 20, 0);
    fields->AddField(QStringLiteral("TXT"), QStringLiteral("C"), 40, 0);
    fields->AssignToDFTabDef(insert->TabDef);
    // The rows spread over 20 projects of 1,000 objects each, so no pair of PRJ_ID and LOCID comes
    // twice. Row 12345 becomes project P12, LOCID 346, RECID 1, VAL 12345 and the text "row
    // 12345".
    for (int r = 0; r < UpdateRows; ++r) {
        TYDO_DF_DataRecord* row = insert->AppendRecord();
        row->SetStringValue(0, QStringLiteral("P%1").arg(r / 1000));
        row->SetIntValue(1, r % 1000 + 1);
        row->SetIntValue(2, 1);
        row->SetIntValue(3, r);
        row->SetStringValue(4, QStringLiteral("row %1").arg(r));
    }
    db->YDODatabase()->YDO_ExecuteCommandSet(set);
    return db;
}

void BM_StructureUpdateRebuild(benchmark::State& state)
{
    // Called for its side effect: the first call registers the classes and the services the code
    // below relies on, also when this benchmark is run on its own.
    Bench();
    QuarvoPtr<TYClass_ObjectTypeDefinitions> before = UpdateDefinitions(false);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> after = UpdateDefinitions(true);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new directory for every pass, since the update changes the table for good and the next
        // pass needs VAL as a number again.
        QTemporaryDir dir;
        QuarvoPtr<TYClass_Database> db = UpdateDatabase(dir, ++run, *before);
        // The database was built from the old definitions. Installing the new ones now creates the
        // difference that STRUCTURE_DoUpdate has to work off.
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(after.get());
        state.ResumeTiming();
        db->STRUCTURE_DoUpdate(QStringLiteral("UP"));
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    // The two local sets end with this function, so the shared definitions are installed again for
    // whatever benchmark runs next.
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(Bench().System.get());
    state.SetItemsProcessed(state.iterations() * UpdateRows);
}
// The number of passes is fixed because each one first fills a database with 20,000 rows outside
// the measured time, which a search for a fitting number of passes would repeat many times.
BENCHMARK(BM_StructureUpdateRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// SQLite's own way of changing a column's type: a new table, the rows
// copied over, the old table dropped and the new one renamed, in one
// transaction.
void BM_StructureUpdateRebuild_Bare(benchmark::State& state)
{
    Bench();
    QuarvoPtr<TYClass_ObjectTypeDefinitions> before = UpdateDefinitions(false);
    // Counting from 100 keeps the link names apart from those of BM_StructureUpdateRebuild: three
    // passes give Update101 to Update103 here and Update1 to Update3 there.
    int run = 100;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QuarvoPtr<TYClass_Database> db = UpdateDatabase(dir, ++run, *before);
        QSqlDatabase qdb = QSqlDatabase::database(db->YDODatabase()->QtConnectionName());
        state.ResumeTiming();
        // Without the explicit transaction SQLite would commit each of the four statements by
        // itself, and the time would contain four commits instead of one.
        qdb.transaction();
        QSqlQuery query(qdb);
        query.exec(QStringLiteral("CREATE TABLE QUARVO_LOC_UPNEW (PRJ_ID VARCHAR(6), LOCID SMALLINT, "
                                  "RECID SMALLINT, VAL VARCHAR(20), TXT VARCHAR(40))"));
        // INSERT ... SELECT without a column list goes by position, so the selected columns must
        // keep the order of the CREATE TABLE above.
        query.exec(
            QStringLiteral("INSERT INTO QUARVO_LOC_UPNEW SELECT PRJ_ID, LOCID, RECID, CAST(VAL AS TEXT), "
                           "TXT FROM QUARVO_LOC_UPHEAD"));
        query.exec(QStringLiteral("DROP TABLE QUARVO_LOC_UPHEAD"));
        query.exec(QStringLiteral("ALTER TABLE QUARVO_LOC_UPNEW RENAME TO QUARVO_LOC_UPHEAD"));
        if (!qdb.commit()) state.SkipWithError("the bare rebuild failed");
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(Bench().System.get());
    state.SetItemsProcessed(state.iterations() * UpdateRows);
}
BENCHMARK(BM_StructureUpdateRebuild_Bare)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
