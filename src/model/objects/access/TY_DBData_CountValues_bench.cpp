// The value counts of a data type's parameters on an SQLite file: an SDM
// data type with 100 numeric parameters and 100,000 samples, about 30 %
// filled. BM_CountParameterValues counts them as the database frames do
// (MEASUREMENTS_CountFieldsValues: 25 columns per statement);
// BM_CountParameterValues_Bare runs the lower bound, one
// SELECT COUNT(P0), ..., COUNT(P99); BM_CountParameterValues_PerColumn the
// one-statement-per-parameter pattern. Counter "statements": the COUNT
// statements per iteration.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/MeasurementsBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>
#include <random>

namespace {

constexpr int kCountParameters = 100;
constexpr int kCountSamples = 100000;

// One fixture serves the three benchmarks. The constructor sets up settings, class registration,
// system structures and the database, then fills the value table and records in Expected how many
// cells it filled.
struct TCountBench {
    // Declared first and therefore destroyed last: the settings store and the database work in
    // this directory until they are gone.
    QTemporaryDir Dir;
    std::unique_ptr<TQuarvoSettingsStore> Settings;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    BenchMeasurementDatabase Db;
    QStringList Names;
    QString Table;
    qint64 Expected = 0;  // the sum of all counts

    TCountBench()
    {
        Settings = std::make_unique<TQuarvoSettingsStore>(Dir.path());
        // Only the raw pointer is handed over; Settings stays the owner and has to live as long as
        // the store is in use.
        SetQuarvoSettingsStore(Settings.get());
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Db = OpenBenchMeasurementDatabase(Dir.path(), QStringLiteral("B01"), kCountParameters, false);
        for (int p = 0; p < kCountParameters; ++p)
            Names << QStringLiteral("P%1").arg(p);
        Table = QuarvoDBMeasurements::ValueTableName(*Db.Database, Db.DataType->INFO_TableTab01());
        // The false argument keeps Qt from opening the connection here: the rows go through the
        // connection the database object already uses.
        QSqlDatabase link = QSqlDatabase::database(Db.Database->YDODatabase()->QtConnectionName(), false);
        // One transaction around all inserts; without it SQLite would commit each of the 100,000
        // rows on its own.
        link.transaction();
        QStringList marks;
        // Two marks more than parameters, for SMPID and INVID: 102 in all.
        for (int p = 0; p < kCountParameters + 2; ++p)
            marks << QStringLiteral("?");
        QSqlQuery insert(link);
        insert.prepare(QStringLiteral("INSERT INTO %1 (SMPID, INVID, %2) VALUES (%3)")
                           .arg(Table, Names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        // The fixed seed fills the same cells on every run, so timings of different runs compare
        // the same data.
        std::mt19937 random(7);
        for (int s = 0; s < kCountSamples; ++s) {
            insert.addBindValue(s + 1);
            insert.addBindValue(QStringLiteral("ABC1230001GWM001"));
            for (int p = 0; p < kCountParameters; ++p) {
                // The remainders 0, 1 and 2 of ten count as filled, so about 3,000,000 of the
                // 10,000,000 cells get a value.
                const bool filled = random() % 10 < 3;
                Expected += filled;
                // An invalid QVariant is bound as NULL, which COUNT of a column skips. The value
                // 0.0, written when s is a multiple of 97, is not NULL and is counted.
                insert.addBindValue(filled ? QVariant(double(s % 97) / 10.0) : QVariant());
            }
            // After exec the next addBindValue starts again at the first mark, so the statement
            // prepared once serves every row.
            insert.exec();
        }
        link.commit();
    }
};

TCountBench& Bench()
{
    // Built on the first call. The benchmarks call Bench() ahead of their timed loop, so the setup
    // is not measured.
    static TCountBench bench;
    return bench;
}

void BM_CountParameterValues(benchmark::State& state)
{
    TCountBench& b = Bench();
    qint64 sum = 0;
    for (auto _ : state) {
        const QList<qint64> counts = MEASUREMENTS_CountFieldsValues(*b.Db.Database, b.Db.DataType, b.Names);
        sum = 0;
        for (qint64 c : counts)
            sum += c;
        benchmark::DoNotOptimize(sum);
    }
    // The sum is that of the last iteration; it is compared outside the loop, so the check costs
    // no measured time.
    if (sum != b.Expected) state.SkipWithError("the counts differ from the rows written");
    // Rounded up: with 25 columns per statement, (100 + 24) / 25 gives 4.
    state.counters["statements"] = double((kCountParameters + KCountBatchColumns - 1) / KCountBatchColumns);
}
BENCHMARK(BM_CountParameterValues)->Unit(benchmark::kMillisecond);

void BM_CountParameterValues_Bare(benchmark::State& state)
{
    TCountBench& b = Bench();
    QSqlDatabase link = QSqlDatabase::database(b.Db.Database->YDODatabase()->QtConnectionName(), false);
    QStringList parts;
    for (const QString& name : b.Names)
        parts << QStringLiteral("COUNT(%1)").arg(name);
    // The text is built once, ahead of the loop; running and reading the statement is what gets
    // timed.
    const QString sql =
        QStringLiteral("SELECT ") + parts.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + b.Table;
    qint64 sum = 0;
    for (auto _ : state) {
        QSqlQuery query(link);
        query.setForwardOnly(true);
        query.exec(sql);
        // An aggregate without GROUP BY yields exactly one row, and its values can be read only
        // after this step.
        query.next();
        sum = 0;
        for (int i = 0; i < kCountParameters; ++i)
            sum += query.value(i).toLongLong();
        benchmark::DoNotOptimize(sum);
    }
    if (sum != b.Expected) state.SkipWithError("the counts differ from the rows written");
    state.counters["statements"] = 1;
}
BENCHMARK(BM_CountParameterValues_Bare)->Unit(benchmark::kMillisecond);

void BM_CountParameterValues_PerColumn(benchmark::State& state)
{
    TCountBench& b = Bench();
    qint64 sum = 0;
    for (auto _ : state) {
        sum = 0;
        for (const QString& name : b.Names)
            sum += MEASUREMENTS_CountFieldValues(*b.Db.Database, b.Db.DataType, name);
        benchmark::DoNotOptimize(sum);
    }
    if (sum != b.Expected) state.SkipWithError("the counts differ from the rows written");
    state.counters["statements"] = kCountParameters;
}
// The count is fixed at two, instead of being chosen by the library, because each iteration runs
// 100 statements.
BENCHMARK(BM_CountParameterValues_PerColumn)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
