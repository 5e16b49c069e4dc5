// Measurement records on an SQLite file, each against the plain work in the
// same run (counters "ratio_*"):
// - InsertMesTableData of 10,000 list-model records of 10 parameters against
//   the same register and value rows inserted by a prepared QSqlQuery with
//   execBatch in one transaction;
// - LoadDataType of them against a bare select loop over the value rows;
// - FinishIntervalLoad of 1,000,000 dates into 1,000 intervals against
//   sorting the dates once and scanning the intervals.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_MesdataDataTypeInfo.h"
#include "model/objects/access/MeasurementsBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <random>

namespace {

// Runs the allocator setup while namespace-scope variables are initialised, so it precedes the
// benchmark body. The comma expression discards the call's result and stores true, because a
// variable needs a value to be initialised with.
const bool gMesBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// These sizes give 10,000 register rows and 10,000 * 10 = 100,000 value rows; spread over 100
// points, a point receives 100 records.
constexpr int kRecords = 10000;
constexpr int kParameters = 10;
constexpr int kPoints = 100;

// APoint counts from zero, the number in the name from one, padded to four digits: 0 gives
// ABC1230001GWM001 and 99 gives ABC1230100GWM001. The inserted records and the point list of the
// load both come from here, so the load finds what was written.
QString BenchPoint(int APoint)
{
    return QStringLiteral("ABC123%1GWM001").arg(APoint + 1, 4, 10, QLatin1Char('0'));
}

void BM_MeasurementRecordsAgainstBareSQL(benchmark::State& state)
{
    QTemporaryDir dir;
    TQuarvoSettingsStore settings(dir.filePath(QStringLiteral("settings")));
    // The global store points at a local object, so it has to be set back to null before this
    // function returns; the same holds for the system structures below.
    SetQuarvoSettingsStore(&settings);
    RegisterQuarvoTablesClasses();
    RegisterQuarvoObjectTypesClasses();
    RegisterQuarvoMeasurementsModelClasses();
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoObjectsAccessClassRegistration();
    RegisterQuarvoCoreClasses();
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    BenchMeasurementDatabase bench =
        OpenBenchMeasurementDatabase(dir.path(), QStringLiteral("B01"), kParameters, true);
    QuarvoPtr<TYClass_Database>& db = bench.Database;
    TYClass_MeasurementDataType& dt = *bench.DataType;
    TYDOBASDatabase& link = *db->YDODatabase();
    // The bare tables lie in the same database file and are declared without keys or indexes, so
    // the comparison carries little beyond the cost of the rows themselves.
    link.ExecuteSQL(
        QStringLiteral("CREATE TABLE BARE_MESREG (SMPID INTEGER, INVID VARCHAR(16), SMPDATE DATE, "
                       "INV_TYPE VARCHAR(3), DAT_TYPE VARCHAR(3))"));
    link.ExecuteSQL(
        QStringLiteral("CREATE TABLE BARE_VAL01 (INVID VARCHAR(16), SMPID INTEGER, PARAM_DESC VARCHAR(8), "
                       "MESVALUE DOUBLE PRECISION)"));

    double insertSeconds = 0, bareInsertSeconds = 0, loadSeconds = 0, bareLoadSeconds = 0;
    double intervalSeconds = 0, bareIntervalSeconds = 0;
    qint64 loadedValues = 0, bareValues = 0;
    for (auto _ : state) {
        // The records are built before the clock starts; filling them counts for neither side.
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        dt.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
        for (int r = 0; r < kRecords; ++r) {
            TYClass_Record* record = table->AppendRecord();
            record->SetValue(mrf_INVID, BenchPoint(r % kPoints));
            record->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
            record->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
            // The value tells record and parameter apart: record 2500, parameter 3 holds 2.5 + 3 =
            // 5.5. The largest, 9.999 + 9 = 18.999, still fits the six significant digits that
            // QString::number writes by default.
            for (int p = 0; p < kParameters; ++p)
                record->SetValue(MESPARAM_DATATYPE_ParameterStart + p, QString::number(r * 0.001 + p));
        }
        auto measurements = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
        QElapsedTimer clock;
        clock.start();
        measurements->InsertMesTableData(*db, dt, *table, 2393, MESSaveOption(msop_NewSMPID));
        insertSeconds = clock.nsecsElapsed() / 1e9;

        // Fetches the connection the link already uses by its name, so the plain statements run on
        // the same connection and file as the measured insert.
        QSqlDatabase bare = QSqlDatabase::database(link.QtConnectionName());
        clock.restart();
        bare.transaction();
        {
            QSqlQuery reg(bare);
            reg.prepare(QStringLiteral("INSERT INTO BARE_MESREG (SMPID, INVID, SMPDATE, INV_TYPE, DAT_TYPE) "
                                       "VALUES (?, ?, ?, ?, ?)"));
            // execBatch wants one list per placeholder, bound in the order of the question marks
            // and all of equal length. Filling the lists is part of the bare time, as it would be
            // for any caller writing this by hand.
            QVariantList ids, invids, dates, invtypes, types;
            QSqlQuery val(bare);
            val.prepare(QStringLiteral(
                "INSERT INTO BARE_VAL01 (INVID, SMPID, PARAM_DESC, MESVALUE) VALUES (?, ?, ?, ?)"));
            QVariantList vInv, vId, vKey, vValue;
            for (int r = 0; r < kRecords; ++r) {
                const TYClass_Record* record = table->GetRecord(r);
                ids << r + 1;
                invids << record->GetValue(mrf_INVID);
                dates << QDate(2025, 3, 1);
                invtypes << QStringLiteral("GWM");
                types << QStringLiteral("B01");
                for (int p = 0; p < kParameters; ++p) {
                    vInv << record->GetValue(mrf_INVID);
                    vId << r + 1;
                    // The key is the data type followed by a running number: parameter 0 gives
                    // B0150001 and parameter 9 gives B0150010.
                    vKey << QStringLiteral("B01%1").arg(50001 + p, 5, 10, QLatin1Char('0'));
                    vValue << record->GetValueReal(MESPARAM_DATATYPE_ParameterStart + p);
                }
            }
            reg.addBindValue(ids);
            reg.addBindValue(invids);
            reg.addBindValue(dates);
            reg.addBindValue(invtypes);
            reg.addBindValue(types);
            reg.execBatch();
            val.addBindValue(vInv);
            val.addBindValue(vId);
            val.addBindValue(vKey);
            val.addBindValue(vValue);
            val.execBatch();
        }
        bare.commit();
        // Read after the commit, so the cost of making the rows durable is included.
        bareInsertSeconds = clock.nsecsElapsed() / 1e9;

        QStringList points;
        for (int p = 0; p < kPoints; ++p)
            points << BenchPoint(p);
        clock.restart();
        TYClass_DBData_DataType* loaded = measurements->DBData_DataTypes()->NeedMesdataDataType(dt, true);
        // The list names all 100 points, so the load covers the same records as the bare select,
        // which has no WHERE clause.
        loaded->LoadDataType(*db, dt, QString(), nullptr, nullptr, 0, points);
        loadSeconds = clock.nsecsElapsed() / 1e9;
        // Counting happens after the time was taken; the sum feeds the counter that shows the load
        // really returned something.
        loadedValues = 0;
        for (int r = 0; r < loaded->LoadedDataTypeTable()->GetRecordCount(); ++r)
            loadedValues += loaded->LoadedDataTypeTable()->GetRecord(r)->ValueCount();

        clock.restart();
        {
            QSqlQuery query(bare);
            // Forward-only reading spares Qt from caching rows already passed, which keeps the
            // reference as cheap as it can be.
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT SMPID, PARAM_DESC, MESVALUE FROM BARE_VAL01"));
            // Grouping by SMPID gives the bare loop some of the work of building records: ten
            // pairs per sample instead of a flat list.
            QHash<qint64, QList<QPair<QString, double>>> rows;
            while (query.next())
                rows[query.value(0).toLongLong()].append(
                    {query.value(1).toString(), query.value(2).toDouble()});
            bareValues = 0;
            for (const auto& list : rows)
                bareValues += list.size();
        }
        bareLoadSeconds = clock.nsecsElapsed() / 1e9;

        // A million dates over a year into the ruler's thousand intervals.
        TYClass_MesdataDataTypeInfo info;
        info.UseTimeStamp = true;
        info.StatRecordMinDate = 45658.0;
        info.StatRecordMaxDate = 45658.0 + 364.9;
        // PrepareIntervals has to come first: the interval count used on the next line and the
        // ruler's limits used for the random dates are read after it.
        info.PrepareIntervals();
        info.PrepareIntervalLoad(0, info.IntervalCount - 1);
        // A fixed seed gives the same sequence of dates in every run of one build, so runs stay
        // comparable.
        std::mt19937 random(7);
        std::uniform_real_distribution<double> spread(info.RulerMinDate, info.RulerMaxDate);
        std::vector<double> dates(1000000);
        for (double& d : dates)
            d = spread(random);
        // The table receives the dates in their random order, before the vector is sorted below,
        // so both sides start from the same unsorted input.
        for (double d : dates)
            info.IntervalTable()->AppendRecord()->SetValueTimeStamp(0, d);
        clock.restart();
        info.FinishIntervalLoad();
        intervalSeconds = clock.nsecsElapsed() / 1e9;
        clock.restart();
        std::sort(dates.begin(), dates.end());
        std::vector<qint32> counts(info.Intervals().size(), 0);
        size_t at = 0;
        // One merged pass: "at" never moves back, which needs sorted dates and ascending interval
        // ends. With ends 10 and 20 and dates 3, 12 and 19 the counts become 1 and 2. A date equal
        // to an end belongs to the next interval.
        for (size_t i = 0; i < info.Intervals().size(); ++i)
            while (at < dates.size() && dates[at] < info.Intervals()[i].FIntervalEnd) {
                ++counts[i];
                ++at;
            }
        bareIntervalSeconds = clock.nsecsElapsed() / 1e9;
        // Keeps the compiler from dropping the counting loop, whose result is otherwise unused.
        benchmark::DoNotOptimize(counts.data());
    }
    // A ratio above 1 means the measurement classes took longer than the plain work: 0.6 s against
    // 0.2 s gives 3. A bare time of zero yields 0 instead of a division by zero.
    state.counters["ratio_insert"] = bareInsertSeconds > 0 ? insertSeconds / bareInsertSeconds : 0;
    state.counters["ratio_load"] = bareLoadSeconds > 0 ? loadSeconds / bareLoadSeconds : 0;
    state.counters["ratio_intervals"] = bareIntervalSeconds > 0 ? intervalSeconds / bareIntervalSeconds : 0;
    state.counters["values_loaded"] = double(loadedValues);
    state.counters["values_bare"] = double(bareValues);
    // The database goes first, while the structures and settings it may refer to are still set;
    // the globals are cleared next, before the local objects behind them are destroyed.
    db.reset();
    UnregisterQuarvoMeasurementDatabaseServices();
    TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
    SetQuarvoSystemStructures(nullptr);
    SetQuarvoSettingsStore(nullptr);
}

}  // namespace

// One iteration is fixed because the body inserts into tables it does not empty, and because the
// times are overwritten in each pass, not summed.
BENCHMARK(BM_MeasurementRecordsAgainstBareSQL)->Unit(benchmark::kMillisecond)->Iterations(1);
