// Rows on SQLite at the size of a large import: 100,000 rows of ten columns
// written by a command set (BM_InsertCommandSet) against the sqlite3 C API
// writing the same rows in one transaction (_Bare), and read back into a
// table (BM_ReadTableContent) against a bare forward-only QSqlQuery loop over
// the same select that takes every value (_Bare). The rows, the database and
// the statements of the references are made outside the timed part. Items
// are rows.
#include "core/QuarvoMemory.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYDO_DF_ExecuteCommand.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

// Being a namespace-scope constant, this runs during static initialisation, before main starts the
// benchmarks. The comma expression drops the call's result and stores true.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Rows = 100000;
constexpr int Columns = 10;

// The column order is a contract with the loops below: indices 0 to 3 are integers, 4 to 6
// doubles, 7 to 9 texts. A column moved here must move in InsertSQL, TBenchRows and the binds of
// the bare insert too.
const char* const CreateSQL = "CREATE TABLE QUARVO_T_BENCH (ID INTEGER, N1 INTEGER, N2 INTEGER, N3 INTEGER, "
                              "D1 DOUBLE PRECISION, D2 DOUBLE PRECISION, D3 DOUBLE PRECISION, "
                              "T1 VARCHAR(40), T2 VARCHAR(40), T3 VARCHAR(40))";
// SQLite numbers named parameters from 1 in order of first appearance, so :P0 is index 1 and :P9
// index 10. The bare insert binds by these numbers.
const char* const InsertSQL = "INSERT INTO QUARVO_T_BENCH (ID, N1, N2, N3, D1, D2, D3, T1, T2, T3) "
                              "VALUES (:P0, :P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8, :P9)";

void RegisterClasses()
{
    // The static's initialiser runs once per process, so OpenDatabase can call this in each
    // iteration without registering the classes again.
    static const bool registered = [] {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDatabaseClasses();
        return true;
    }();
    (void)registered;
}

// The rows as native values (for the C API) and as the texts of data
// records (for the command set): the same numbers and words.
struct TBenchRows {
    // The three vectors are flat, row after row: four integers, three doubles and three texts per
    // row. Row r, column c of a group is found at r * 4 + c or r * 3 + c.
    std::vector<qint64> Ints;
    std::vector<double> Doubles;
    std::vector<QByteArray> Texts;
    TYDO_DF_ExecuteCommandSet Set;

    TBenchRows()
    {
        TYDO_DF_ExecuteCommand* cmd = Set.AddCommand(QString::fromLatin1(InsertSQL));
        const char* names[Columns] = {"ID", "N1", "N2", "N3", "D1", "D2", "D3", "T1", "T2", "T3"};
        for (int c = 0; c < Columns; ++c)
            cmd->TabDef.Insert(TYDO_DF_FldEntry::Create(QString::fromLatin1(names[c]),
                                                        c < 4   ? quarft_Int
                                                        : c < 7 ? quarft_Double
                                                                : quarft_Text,
                                                        c < 4   ? 10
                                                        : c < 7 ? 20
                                                                : 40,
                                                        0, 0, c));
        for (int r = 0; r < Rows; ++r) {
            TYDO_DF_DataRecord* record = cmd->AppendRecord(r + 1);
            for (int c = 0; c < 4; ++c) {
                // Column 0 counts from 1, the others are spread by a formula: row r = 1, c = 2
                // gives 31 + 14 = 45. The largest product, 99999 * 31, still fits an int.
                Ints.push_back(c == 0 ? r + 1 : (r * 31 + c * 7) % 100000);
                record->SetIntValue(c, Ints.back());
            }
            for (int c = 4; c < 7; ++c) {
                // Multiples of 0.25 are exact in binary and stay below 50000, so twelve digits
                // write them without loss and both inserts get the same number. Row r = 1, c = 4
                // gives 21 * 0.25 = 5.25.
                Doubles.push_back(((r * 17 + c) % 200000) * 0.25);
                record->SetStringValue(c, QString::number(Doubles.back(), 'g', 12));
            }
            for (int c = 7; c < 10; ++c) {
                Texts.push_back(QStringLiteral("Sand %1, schluffig").arg((r + c) % 977).toUtf8());
                record->SetStringValue(c, QString::fromUtf8(Texts.back()));
            }
        }
    }
};

TBenchRows& BenchRows()
{
    // Built on the first call and then shared. The insert benchmarks call this ahead of their
    // loops, which keeps the building out of the timing; the same Set is executed in each
    // iteration, so nothing may alter it.
    static TBenchRows rows;
    return rows;
}

std::unique_ptr<TYDOBASDatabase> OpenDatabase(const QString& File)
{
    RegisterClasses();
    auto db = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Bench"));
    db->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + File, QString(), false);
    return db;
}

void BM_InsertCommandSet(benchmark::State& state)
{
    TBenchRows& rows = BenchRows();
    for (auto _ : state) {
        state.PauseTiming();
        // A new directory per iteration means an empty database file: CREATE TABLE meets no older
        // table, and the inserts don't slow down on a growing one.
        QTemporaryDir dir;
        auto db = OpenDatabase(dir.filePath(QStringLiteral("bench.db")));
        db->ExecuteSQL(QString::fromLatin1(CreateSQL));
        state.ResumeTiming();
        db->YDO_ExecuteCommandSet(rows.Set);
        state.PauseTiming();
        // Releasing the database here keeps its destruction out of the measured time; left to the
        // end of the scope, it would come after ResumeTiming.
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_InsertCommandSet)->Unit(benchmark::kMillisecond);

void BM_InsertCommandSet_Bare(benchmark::State& state)
{
    TBenchRows& rows = BenchRows();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(dir.filePath(QStringLiteral("bench.db"))).constData(), &db);
        sqlite3_exec(db, CreateSQL, nullptr, nullptr, nullptr);
        state.ResumeTiming();
        // Without an explicit transaction SQLite would commit after each insert, and the loop
        // would measure 100,000 commits. BEGIN, prepare and COMMIT all count towards the time.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, InsertSQL, -1, &stmt, nullptr);
        for (int r = 0; r < Rows; ++r) {
            // Bind indices start at 1, so the three groups land on 1 to 4, 5 to 7 and 8 to 10.
            for (int c = 0; c < 4; ++c)
                sqlite3_bind_int64(stmt, c + 1, rows.Ints[size_t(r * 4 + c)]);
            for (int c = 0; c < 3; ++c)
                sqlite3_bind_double(stmt, c + 5, rows.Doubles[size_t(r * 3 + c)]);
            for (int c = 0; c < 3; ++c) {
                const QByteArray& text = rows.Texts[size_t(r * 3 + c)];
                // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because
                // the bytes belong to the static rows, which outlive the statement and don't
                // change.
                sqlite3_bind_text(stmt, c + 8, text.constData(), int(text.size()), SQLITE_STATIC);
            }
            if (sqlite3_step(stmt) != SQLITE_DONE) state.SkipWithError("insert failed");
            // A stepped statement refuses new binds until it is reset. The old bindings survive
            // the reset, but the next row overwrites all ten.
            sqlite3_reset(stmt);
        }
        // Must come before sqlite3_close, which refuses to close a handle that still has open
        // statements.
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_InsertCommandSet_Bare)->Unit(benchmark::kMillisecond);

// The filled database of the reads, made once.
struct TReadDatabase {
    // Declared before Db so that it is destroyed after it: the connection goes first, then the
    // directory with its file.
    QTemporaryDir Dir;
    std::unique_ptr<TYDOBASDatabase> Db;
    TReadDatabase()
    {
        Db = OpenDatabase(Dir.filePath(QStringLiteral("read.db")));
        Db->ExecuteSQL(QString::fromLatin1(CreateSQL));
        Db->YDO_ExecuteCommandSet(BenchRows().Set);
    }
};

TReadDatabase& ReadDatabase()
{
    static TReadDatabase db;
    return db;
}

void BM_ReadTableContent(benchmark::State& state)
{
    TYDOBASDatabase& db = *ReadDatabase().Db;
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Selects no rows and only gives the table its fields. The timed reads pass options 0 and so
    // rely on the structure set up here.
    db.ReadTableContent(QStringLiteral("SELECT * FROM QUARVO_T_BENCH WHERE 1=2"), *table,
                        ReadTableContentOption(rtcoo_ExpandStructure) |
                            ReadTableContentOption(rtcoo_GetStructureOnly));
    for (auto _ : state) {
        const int read = db.ReadTableContent(QStringLiteral("SELECT * FROM QUARVO_T_BENCH"), *table, 0);
        if (read != Rows) state.SkipWithError("rows missing");
        state.PauseTiming();
        // Drops the records outside the timing, so that each pass fills a table without rows; the
        // fields have to stay for the next read.
        table->ClearRecords();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ReadTableContent)->Unit(benchmark::kMillisecond);

void BM_ReadTableContent_Bare(benchmark::State& state)
{
    // Makes sure the filled database exists before the loop, so that creating it is not measured.
    ReadDatabase();
    // Gets a second handle to the same Qt connection by its name; false keeps Qt from trying to
    // open it, as it is open already.
    QSqlDatabase db = QSqlDatabase::database(ReadDatabase().Db->QtConnectionName(), false);
    for (auto _ : state) {
        QSqlQuery query(db);
        // Has to be set before exec. It spares Qt from caching rows for stepping backwards, which
        // would add work to the reference.
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT * FROM QUARVO_T_BENCH"));
        int read = 0;
        while (query.next()) {
            // DoNotOptimize counts as a use of each value, so the compiler can't drop the fetch as
            // dead code.
            for (int c = 0; c < Columns; ++c)
                benchmark::DoNotOptimize(query.value(c));
            ++read;
        }
        if (read != Rows) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_ReadTableContent_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
