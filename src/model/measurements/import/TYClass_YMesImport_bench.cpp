// The data-type import on an SQLite file: N rows of 10 numeric parameters
// with decimal commas for 50 measuring points into an SDM data type, each
// against the same rows written in the same run by prepared QSqlQuery
// inserts of the register row and the value row in one transaction, the
// statements and bound values made by the reference itself (_Bare):
// - BM_ImportMeasurements/N: build and execution from a source table read
//   beforehand, against inserting the source table's values;
// - BM_ImportMeasurementFile/N: the laboratory file read, built and
//   executed, against reading the file's lines, splitting them and
//   inserting their values.
// The written rows are deleted before each round, outside the timed part.
// Counter "statements": the statements of the SQL log of one round (an
// untimed round before the timed ones). Items are rows.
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

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace {

const bool gImportBenchAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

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

struct TImportFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TQuarvoSettingsStore> Settings;
    QuarvoPtr<TYClass_DictionaryRegistration> Registration;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    BenchMeasurementDatabase Bench;
    QString MesReg, Values;
    std::map<int, QString> Files;
    std::map<int, QuarvoPtr<TYClass_Table>> Sources;

    TImportFixture()
    {
        Settings = std::make_unique<TQuarvoSettingsStore>(Dir.filePath(QStringLiteral("settings")));
        SetQuarvoSettingsStore(Settings.get());
        AddQuarvoFoundationClassRegistration();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoMeasurementsModelClasses();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        Registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Registration.get());
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Bench = OpenBenchMeasurementDatabase(Dir.path(), QStringLiteral("B02"), kParameters, false);
        TYDOBASDatabase& link = Link();
        const QString filreg = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_FILREG"));
        for (int p = 0; p < kPoints; ++p)
            link.ExecuteSQL(
                QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES ('ABC123', 1, :I)").arg(filreg),
                {{QStringLiteral("I"), ImportBenchPoint(p)}});
        MesReg = Bench.Database->SQL_GetTableName(QStringLiteral("MESREG"));
        Values = link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_B02TAB01"));
    }
    TYDOBASDatabase& Link() { return *Bench.Database->YDODatabase(); }
    static TImportFixture& Get()
    {
        static TImportFixture* f = new TImportFixture;
        return *f;
    }
    // The laboratory file of N rows: point, sample name, ten values.
    const QString& File(int ARows)
    {
        QString& name = Files[ARows];
        if (!name.isEmpty()) return name;
        name = Dir.filePath(QStringLiteral("lab%1.csv").arg(ARows));
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        file.write("POINT;NAME;P0;P1;P2;P3;P4;P5;P6;P7;P8;P9\r\n");
        for (int r = 0; r < ARows; ++r) {
            QStringList values{QStringLiteral("Point %1").arg(r % kPoints), QStringLiteral("S%1").arg(r)};
            for (int p = 0; p < kParameters; ++p)
                values << QString::number(r * 0.001 + p).replace(QLatin1Char('.'), QLatin1Char(','));
            file.write(values.join(QLatin1Char(';')).toUtf8() + "\r\n");
        }
        return name;
    }
    TYClass_Table& Source(int ARows)
    {
        QuarvoPtr<TYClass_Table>& source = Sources[ARows];
        if (!source) source = ReadSource(File(ARows));
        return *source;
    }
    static QuarvoPtr<TYClass_Table> ReadSource(const QString& AFile)
    {
        auto source = TY_Quarvo::CreateRoot<TYClass_Table>();
        source->InitQuarvoClass<TYClass_TableStructure>(1);
        source->ReadFromASCII(AFile, QLatin1Char(';'), true);
        return source;
    }
    QuarvoPtr<TYClass_YMesImport> NewJob()
    {
        auto job = TY_Quarvo::CreateRoot<TYClass_YMesImport>();
        job->ImportMode = YMesImportMesData_MesData;
        job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("B02"));
        job->ParameterLink()->SetupDataTypeFields(Bench.DataType, false);
        QStringList links{QStringLiteral("SMPNAME=NAME")};
        for (int p = 0; p < kParameters; ++p)
            links << QStringLiteral("P%1=P%1").arg(p);
        job->ParameterLink()->ImportLinks(links);
        for (int p = 0; p < kPoints; ++p)
            job->MesPointLink()->AddLink(ImportBenchPoint(p), QStringLiteral("Point %1").arg(p));
        job->MesPointLink()->PrepareAddedLinks(QStringLiteral("POINT"));
        return job;
    }
    void DeleteWritten()
    {
        Link().ExecuteSQL(QStringLiteral("DELETE FROM ") + Values);
        Link().ExecuteSQL(QStringLiteral("DELETE FROM ") + MesReg);
    }
    // The rows written, when the register and the sample table hold as many;
    // -1 otherwise.
    qint64 WrittenRows()
    {
        const qint64 values =
            Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + Values).toLongLong();
        const qint64 registered =
            Link().YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + MesReg).toLongLong();
        return values == registered ? values : -1;
    }
};

// The bare writer: the register row and the sample row of each record, with
// the columns the import fills (the measuring point, the investigation and
// data type, the sample name, the values), by two statements prepared once,
// in one transaction.
class TBareWriter {
public:
    explicit TBareWriter(TImportFixture& AFixture)
        : FDb(QSqlDatabase::database(AFixture.Link().QtConnectionName()))
    {
        FDb.transaction();
        FRegister = std::make_unique<QSqlQuery>(FDb);
        FRegister->prepare(QStringLiteral("INSERT INTO %1 (SMPID, INVID, SMPNAME, INV_TYPE, DAT_TYPE) VALUES "
                                          "(?, ?, ?, 'GWM', 'B02')")
                               .arg(AFixture.MesReg));
        QStringList marks, columns;
        for (int p = 0; p < kParameters; ++p) {
            columns << QStringLiteral("P%1").arg(p);
            marks << QStringLiteral("?");
        }
        FValues = std::make_unique<QSqlQuery>(FDb);
        FValues->prepare(
            QStringLiteral("INSERT INTO %1 (INVID, INVTYPE, SMPID, SMPNAME, %2) VALUES "
                           "(?, 'GWM', ?, ?, %3)")
                .arg(AFixture.Values, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    }
    // Point name "Point n", the sample name and the texts of the values.
    bool Write(int AID, QStringView APoint, QStringView AName, const QStringView* AValues)
    {
        const QString invid = ImportBenchPoint(APoint.mid(6).toInt());
        const QString name = AName.toString();
        FRegister->bindValue(0, AID);
        FRegister->bindValue(1, invid);
        FRegister->bindValue(2, name);
        const bool ok = FRegister->exec();
        FValues->bindValue(0, invid);
        FValues->bindValue(1, AID);
        FValues->bindValue(2, name);
        for (int p = 0; p < kParameters; ++p)
            FValues->bindValue(3 + p,
                               AValues[p].toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
        return FValues->exec() && ok;
    }
    bool Commit()
    {
        FRegister.reset();
        FValues.reset();
        return FDb.commit();
    }

private:
    QSqlDatabase FDb;
    std::unique_ptr<QSqlQuery> FRegister, FValues;
};

// One round with the SQL log on, before the timed rounds, counts the
// statements; the timed rounds run without the log.
template <class F>
void RunImport(benchmark::State& state, F&& Work)
{
    TImportFixture& f = TImportFixture::Get();
    const int rows = int(state.range(0));
    f.Source(rows);
    f.DeleteWritten();
    StartSQLLog();
    const QString logName = TYDOLogger::Instance()->FileName();
    Work(f, rows);
    TYDOLogger::Stop();
    if (f.WrittenRows() != rows) state.SkipWithError("rows missing");
    const int statements = LoggedStatements(logName);
    QFile::remove(logName);
    for (auto _ : state) {
        state.PauseTiming();
        f.DeleteWritten();
        state.ResumeTiming();
        Work(f, rows);
        state.PauseTiming();
        if (f.WrittenRows() != rows) state.SkipWithError("rows missing");
        state.ResumeTiming();
    }
    state.counters["statements"] = statements;
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_ImportMeasurements(benchmark::State& state)
{
    RunImport(state, [](TImportFixture& f, int rows) {
        QuarvoPtr<TYClass_YMesImport> job = f.NewJob();
        job->BuildDataTypeImportData(f.Bench.Database.get(), &f.Source(rows));
        job->ExecuteDataTypeImportData(&f.Source(rows));
    });
}
BENCHMARK(BM_ImportMeasurements)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportMeasurements_Bare(benchmark::State& state)
{
    RunImport(state, [](TImportFixture& f, int rows) {
        const TYClass_Table& source = f.Source(rows);
        TBareWriter writer(f);
        std::vector<QString> texts(kParameters + 2);
        std::vector<QStringView> views(kParameters);
        for (int r = 0; r < rows; ++r) {
            const TYClass_Record* row = source.GetRecord(r);
            for (int c = 0; c < kParameters + 2; ++c)
                texts[size_t(c)] = row->GetValue(c);
            for (int p = 0; p < kParameters; ++p)
                views[size_t(p)] = texts[size_t(p + 2)];
            writer.Write(r + 1, texts[0], texts[1], views.data());
        }
        writer.Commit();
    });
    // Two statements a row, not logged: they bypass the database layer.
    state.counters["statements"] = 2.0 * double(state.range(0));
}
BENCHMARK(BM_ImportMeasurements_Bare)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportMeasurementFile(benchmark::State& state)
{
    RunImport(state, [](TImportFixture& f, int rows) {
        QuarvoPtr<TYClass_Table> source = TImportFixture::ReadSource(f.File(rows));
        QuarvoPtr<TYClass_YMesImport> job = f.NewJob();
        job->BuildDataTypeImportData(f.Bench.Database.get(), source.get());
        job->ExecuteDataTypeImportData(source.get());
    });
}
BENCHMARK(BM_ImportMeasurementFile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportMeasurementFile_Bare(benchmark::State& state)
{
    RunImport(state, [](TImportFixture& f, int rows) {
        QFile file(f.File(rows));
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        TBareWriter writer(f);
        int id = 0;
        bool head = true;
        for (QStringView line : QStringView(text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (head) {
                head = false;
                continue;
            }
            const QList<QStringView> fields = line.split(QLatin1Char(';'));
            writer.Write(++id, fields[0], fields[1], fields.constData() + 2);
        }
        writer.Commit();
    });
    // Two statements a row, not logged: they bypass the database layer.
    state.counters["statements"] = 2.0 * double(state.range(0));
}
BENCHMARK(BM_ImportMeasurementFile_Bare)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
