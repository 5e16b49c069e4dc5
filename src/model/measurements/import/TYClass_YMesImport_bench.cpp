// The data-type import on an SQLite file, each against the plain work in the
// same run (counters "ratio_*", "statements_*"):
// - 100,000 values (10,000 rows of 10 numeric parameters into an SDM data
//   type), build and execution, against the same rows inserted by a prepared
//   QSqlQuery loop in one transaction;
// - the search of existing records: one select per measuring point, matched
//   in memory, against one select per search key.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOLogger.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/import/TYClass_YMesImport.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/MeasurementsBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

const bool gImportBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int kRows = 10000;
constexpr int kParameters = 10;
constexpr int kPoints = 50;

QString ImportBenchPoint(int APoint)
{
    return QStringLiteral("ABC123%1GWM001").arg(APoint + 1, 4, 10, QLatin1Char('0'));
}

// The statements of the SQL log since it started.
int LoggedStatements(const QString& AFileName)
{
    QFile log(AFileName);
    if (!log.open(QIODevice::ReadOnly)) return -1;
    int count = 0;
    while (!log.atEnd())
        if (!log.readLine().startsWith(' ')) ++count;
    return count;
}

void BM_ImportAgainstBareInsert(benchmark::State& state)
{
    QTemporaryDir dir;
    TQuarvoSettingsStore settings(dir.filePath(QStringLiteral("settings")));
    SetQuarvoSettingsStore(&settings);
    AddQuarvoFoundationClassRegistration();
    RegisterQuarvoTablesClasses();
    RegisterQuarvoObjectTypesClasses();
    RegisterQuarvoMeasurementsModelClasses();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoObjectsAccessClassRegistration();
    AddQuarvoMeasurementsImportClassRegistration();
    RegisterQuarvoCoreClasses();
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    SetQuarvoGlobalDictionaryRegistration(registration.get());
    auto structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(structures.get());
    BenchMeasurementDatabase bench =
        OpenBenchMeasurementDatabase(dir.path(), QStringLiteral("B02"), kParameters, false);
    QuarvoPtr<TYClass_Database>& db = bench.Database;
    TYClass_MeasurementDataType& dt = *bench.DataType;
    TYDOBASDatabase& link = *db->YDODatabase();
    const QString filreg = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"));
    for (int p = 0; p < kPoints; ++p)
        link.ExecuteSQL(
            QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES ('ABC123', 1, :I)").arg(filreg),
            {{QStringLiteral("I"), ImportBenchPoint(p)}});
    link.ExecuteSQL(
        QStringLiteral("CREATE TABLE BARE_TAB01 (SMPID INTEGER, INVID VARCHAR(16), SMPNAME VARCHAR(20), "
                       "P0 DOUBLE PRECISION, P1 DOUBLE PRECISION, P2 DOUBLE PRECISION, P3 DOUBLE PRECISION, "
                       "P4 DOUBLE PRECISION, P5 DOUBLE PRECISION, P6 DOUBLE PRECISION, P7 DOUBLE PRECISION, "
                       "P8 DOUBLE PRECISION, P9 DOUBLE PRECISION)"));

    QStringList lines{QStringLiteral("POINT;NAME;P0;P1;P2;P3;P4;P5;P6;P7;P8;P9")};
    for (int r = 0; r < kRows; ++r) {
        QStringList values{QStringLiteral("Point %1").arg(r % kPoints), QStringLiteral("S%1").arg(r)};
        for (int p = 0; p < kParameters; ++p)
            values << QString::number(r * 0.001 + p).replace(QLatin1Char('.'), QLatin1Char(','));
        lines << values.join(QLatin1Char(';'));
    }
    auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
    source->InitQuarvoClass<TYClass_TableStructure>(1);
    source->ReadFromASCII(lines, QLatin1Char(';'), true);

    double importSeconds = 0, bareSeconds = 0, perPointSeconds = 0, perKeySeconds = 0;
    int importStatements = 0;
    for (auto _ : state) {
        auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        job->ImportMode = YMesImportMesData_MesData;
        job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("B02"));
        job->ParameterLink()->SetupDataTypeFields(&dt, false);
        QStringList links{QStringLiteral("SMPNAME=NAME")};
        for (int p = 0; p < kParameters; ++p)
            links << QStringLiteral("P%1=P%1").arg(p);
        job->ParameterLink()->ImportLinks(links);
        for (int p = 0; p < kPoints; ++p)
            job->MesPointLink()->AddLink(ImportBenchPoint(p), QStringLiteral("Point %1").arg(p));
        job->MesPointLink()->PrepareAddedLinks(QStringLiteral("POINT"));
        StartSQLLog();
        const QString logName = TYDOLogger::Instance()->FileName();
        QElapsedTimer clock;
        clock.start();
        job->BuildDataTypeImportData(db.get(), source.get());
        job->ExecuteDataTypeImportData(source.get());
        importSeconds = clock.nsecsElapsed() / 1e9;
        TYDOLogger::Stop();
        importStatements = LoggedStatements(logName);
        QFile::remove(logName);

        QSqlDatabase bare = QSqlDatabase::database(link.QtConnectionName());
        clock.restart();
        bare.transaction();
        {
            QSqlQuery insert(bare);
            insert.prepare(
                QStringLiteral("INSERT INTO BARE_TAB01 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (int r = 0; r < kRows; ++r) {
                const TYClass_Record* row = source->GetRecord(r);
                insert.bindValue(0, r + 1);
                insert.bindValue(1, ImportBenchPoint(r % kPoints));
                insert.bindValue(2, row->GetValue(1));
                for (int p = 0; p < kParameters; ++p)
                    insert.bindValue(
                        3 + p, row->GetValue(2 + p).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
                insert.exec();
            }
        }
        bare.commit();
        bareSeconds = clock.nsecsElapsed() / 1e9;

        // The search of the rows just written by their names.
        const QString mesreg = db->SQL_GetTableName(QStringLiteral("MESREG"));
        clock.restart();
        qint64 foundPerPoint = 0;
        {
            QSqlQuery select(bare);
            select.prepare(
                QStringLiteral("SELECT SMPID, SMPNAME FROM %1 WHERE INVID = ? AND DAT_TYPE = ?").arg(mesreg));
            for (int p = 0; p < kPoints; ++p) {
                select.bindValue(0, ImportBenchPoint(p));
                select.bindValue(1, QStringLiteral("B02"));
                select.exec();
                while (select.next())
                    ++foundPerPoint;
            }
        }
        perPointSeconds = clock.nsecsElapsed() / 1e9;
        clock.restart();
        qint64 foundPerKey = 0;
        {
            QSqlQuery select(bare);
            select.prepare(
                QStringLiteral("SELECT SMPID FROM %1 WHERE INVID = ? AND SMPNAME = ? AND DAT_TYPE = ?")
                    .arg(mesreg));
            for (int r = 0; r < kRows; ++r) {
                select.bindValue(0, ImportBenchPoint(r % kPoints));
                select.bindValue(1, QStringLiteral("S%1").arg(r));
                select.bindValue(2, QStringLiteral("B02"));
                select.exec();
                while (select.next())
                    ++foundPerKey;
            }
        }
        perKeySeconds = clock.nsecsElapsed() / 1e9;
        if (foundPerKey != foundPerPoint) state.SkipWithError("the two searches found different records");
        link.ExecuteSQL(QStringLiteral("DELETE FROM BARE_TAB01"));
    }
    state.counters["import_s"] = importSeconds;
    state.counters["bare_insert_s"] = bareSeconds;
    state.counters["ratio_import_to_bare"] = bareSeconds > 0 ? importSeconds / bareSeconds : 0;
    state.counters["statements_import"] = importStatements;
    state.counters["statements_bare"] = kRows;
    state.counters["search_per_point_s"] = perPointSeconds;
    state.counters["search_per_key_s"] = perKeySeconds;
    state.counters["ratio_per_key_to_per_point"] = perPointSeconds > 0 ? perKeySeconds / perPointSeconds : 0;

    db->QuarvoClose();
    db.reset();
    UnregisterQuarvoMeasurementDatabaseServices();
    TQuarvoMeasurementDatabaseServices::SetSystemDescription(nullptr);
    SetQuarvoSystemStructures(nullptr);
    SetQuarvoGlobalDictionaryRegistration(nullptr);
    SetQuarvoSettingsStore(nullptr);
}
BENCHMARK(BM_ImportAgainstBareInsert)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
