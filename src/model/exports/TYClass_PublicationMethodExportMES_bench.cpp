// The measurement export of points × 20 records from an SQLite file to CSV
// (register fields read per batch of objects, records per batch of
// points), against the bare work: one join of the same tables read with
// QSqlQuery and written as the same kind of CSV text. 500, 5,000 and
// 20,000 points show whether the export grows linearly.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/exports/TYClass_PublicationMethodExportMES.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/MeasurementsBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/publications/Quarvo_PublicationsClasses.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>

#include <map>
#include <memory>

namespace {

// The comma expression runs the allocator setup while the variables of this file are initialised,
// which is before a benchmark body runs. The value true only gives the initialiser a result.
const bool gMesExportAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// The fill loop, the row checks and the items-processed figures share this number, so 500 points
// mean 10,000 records.
constexpr int kRows = 20;

// Four digits of location ID per project: 9,000 points per project.
QString PointOf(int APoint)
{
    // Point 0 gives ABC0000001GWM001, point 8999 gives ABC0009000GWM001 and point 9000 starts the
    // next project with ABC0010001GWM001. The plus one keeps location 0 out of use. TBenchNode and
    // the bare join cut project and location out again by position, so the widths 3 and 4 must
    // stay as they are.
    return QStringLiteral("ABC%1%2GWM001")
        .arg(APoint / 9000, 3, 10, QLatin1Char('0'))
        .arg(APoint % 9000 + 1, 4, 10, QLatin1Char('0'));
}

// A publication tree built by hand. A new node starts as a query node, which suits the root, and
// DataOf turns its children into point nodes. The parent owns its children, so the raw pointers
// from PublicationChild are valid only while the child stays in the list.
class TBenchNode : public IQuarvoPublicationNode {
public:
    quint16 ClassID = QuarvoPublicationNode_MesQuery;
    QString Invid;
    std::vector<std::unique_ptr<TBenchNode>> Children;
    quint16 PublicationNodeClassID() const override { return ClassID; }
    // ABC0010001GWM001 gives ABC001 here, and LOC_ID reads 0001 as 1. The root has no Invid and
    // answers with an empty string and 0.
    QString PRJ_ID() const override { return Invid.left(6); }
    qint32 LOC_ID() const override { return Invid.mid(6, 4).toInt(); }
    QString INV_ID() const override { return Invid; }
    QString PublicationCaption() const override { return Invid; }
    int PublicationChildCount() override { return int(Children.size()); }
    IQuarvoPublicationNode* PublicationChild(int Index) override { return Children.at(size_t(Index)).get(); }
    // The node names no database; the benchmark sets Database on the export method itself.
    TYClass_Database* PublicationDatabase() const override { return nullptr; }
    bool PublicationCan(TQuarvoPublicationQuestion) override { return true; }
};

// One SQLite file per number of points, kept for the run.
struct TBenchData {
    QTemporaryDir Dir;
    // SetQuarvoSettingsStore gets only the raw pointer of this store, so the store has to live as
    // long as it is installed.
    std::unique_ptr<TQuarvoSettingsStore> Settings;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    BenchMeasurementDatabase Bench;
    TBenchNode Node;
};

// Builds the data on the first call for a number of points and returns the same object afterwards,
// so the export and the bare run read the same database and neither pays for the filling in its
// timed loop.
TBenchData& DataOf(int APoints)
{
    // Never freed: the data outlives the registrations it was made with.
    static auto* all = new std::map<int, std::unique_ptr<TBenchData>>;
    // The reference binds to the map's slot, so filling d also fills the map. For a new number of
    // points operator[] puts a null pointer there, which the next line recognises.
    std::unique_ptr<TBenchData>& d = (*all)[APoints];
    if (d) return *d;
    d = std::make_unique<TBenchData>();
    d->Settings = std::make_unique<TQuarvoSettingsStore>(d->Dir.filePath(QStringLiteral("settings")));
    SetQuarvoSettingsStore(d->Settings.get());
    RegisterQuarvoTablesClasses();
    RegisterQuarvoObjectTypesClasses();
    RegisterQuarvoMeasurementsModelClasses();
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoObjectsAccessClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoPublicationsClasses();
    RegisterQuarvoExportsClasses();
    d->Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    SetQuarvoSystemStructures(d->Structures.get());
    d->Bench = OpenBenchMeasurementDatabase(d->Dir.path(), QStringLiteral("B01"), 5, false);
    TYClass_Database& db = *d->Bench.Database;
    TYClass_MeasurementDataType& dt = *d->Bench.DataType;
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // The field definitions come before the first AppendRecord, because the loop below sets values
    // by field index.
    dt.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(table->FieldDefs(), dtfltp_CompleteTable);
    for (int p = 0; p < APoints; ++p)
        for (int r = 0; r < kRows; ++r) {
            TYClass_Record* record = table->AppendRecord();
            record->SetValue(mrf_INVID, PointOf(p));
            record->SetValue(mrf_INVTYPE, QStringLiteral("GWM"));
            record->SetValue(mrf_SMPNAME, QStringLiteral("S%1").arg(r));
            record->SetValue(mrf_SMPDATE, QStringLiteral("01.03.2025"));
            // Five neighbouring parameter columns are filled with values that differ by row: r = 3
            // gives 1.5, 2.5, 3.5, 4.5 and 5.5.
            for (int v = 0; v < 5; ++v)
                record->SetValue(MESPARAM_DATATYPE_ParameterStart + v, QString::number(r * 0.5 + v));
        }
    TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>()->InsertMesTableData(db, dt, *table, 2393,
                                                                             MESSaveOption(msop_NewSMPID));
    // The register rows go through the Qt connection the database object itself uses, found by its
    // name, so they land in the same database as the records.
    QSqlDatabase bare = QSqlDatabase::database(db.YDODatabase()->QtConnectionName());
    // Outside a transaction SQLite would commit each inserted row on its own, which makes 20,000
    // inserts very slow.
    bare.transaction();
    QSqlQuery loc(bare);
    loc.prepare(
        QStringLiteral("INSERT INTO %1 (PRJ_ID, LOCID, INVID, SHORTNAME, LONGNAME, XCOORD, YCOORD, ZCOORDB, "
                       "ZCOORDE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(db.SQL_GetTableName(QStringLiteral("LOCREG"))));
    QVariantList prj, locid, invid, shortName, longName, x, y, zb, ze;
    for (int p = 0; p < APoints; ++p) {
        prj << PointOf(p).left(6);
        // The number within the project, equal to characters 7 to 10 of the point's ID: point 9000
        // has project ABC001 and LOCID 1.
        locid << p % 9000 + 1;
        // The location register holds just project and location, ten characters such as
        // ABC0010001, not the whole ID of the point.
        invid << PointOf(p).left(10);
        shortName << QStringLiteral("BH%1").arg(p + 1);
        longName << QStringLiteral("Borehole %1").arg(p + 1);
        x << 500000.0 + p;
        y << 5500000.0 + p;
        zb << 100.0;
        ze << 90.0;
    }
    // The placeholders are positional, so this order must match the column list of the INSERT.
    // Each list holds one entry per point.
    for (QVariantList* l : {&prj, &locid, &invid, &shortName, &longName, &x, &y, &zb, &ze})
        loc.addBindValue(*l);
    loc.execBatch();
    bare.commit();
    for (int p = 0; p < APoints; ++p) {
        auto child = std::make_unique<TBenchNode>();
        child->ClassID = QuarvoPublicationNode_MesPoint;
        child->Invid = PointOf(p);
        d->Node.Children.push_back(std::move(child));
    }
    return *d;
}

// Creating the method and setting its options stay outside the timed loop; an iteration is one
// whole Execute that writes the same CSV file again.
void BM_MeasurementExport(benchmark::State& state)
{
    TBenchData& d = DataOf(int(state.range(0)));
    auto method = TY_Quarvo::CreateRoot<TYClass_PublicationMethodExportMES>();
    method->Database = d.Bench.Database.get();
    method->YOMClass = &d.Node;
    method->SetDataTypeDescriptor(QStringLiteral("B01"));
    method->SetOutputFormat(meff_CSV);
    method->ExportOptions_CSV()->SetOutFileName(d.Dir.filePath(QStringLiteral("export.csv")));
    for (auto _ : state) {
        method->Execute();
        // A run that loses rows would look fast, so it is reported as an error: 5,000 points must
        // give 100,000 rows.
        if (method->ExportCount != state.range(0) * kRows) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kRows);
}

void BM_MeasurementExport_Bare(benchmark::State& state)
{
    TBenchData& d = DataOf(int(state.range(0)));
    TYClass_Database& db = *d.Bench.Database;
    QSqlDatabase bare = QSqlDatabase::database(db.YDODatabase()->QtConnectionName());
    // The register row is found by the parts of M.INVID: ABC0010001GWM001 gives ABC001 and 0001,
    // and the cast turns the latter into 1 to match the numeric LOCID.
    const QString sql =
        QStringLiteral("SELECT L.SHORTNAME, L.LONGNAME, L.XCOORD, L.YCOORD, L.ZCOORDB, L.ZCOORDE, M.SMPNAME, "
                       "M.SMPDATE, T.* FROM %1 M JOIN %2 T ON T.SMPID = M.SMPID JOIN %3 L ON L.PRJ_ID = "
                       "substr(M.INVID, 1, 6) AND L.LOCID = CAST(substr(M.INVID, 7, 4) AS INTEGER) "
                       "ORDER BY M.INVID, M.SMPID")
            .arg(db.SQL_GetTableName(QStringLiteral("MESREG")),
                 db.YDODatabase()->YDO_GetPrefixTabName(QStringLiteral("MES_B01TAB01")),
                 db.SQL_GetTableName(QStringLiteral("LOCREG")));
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery q(bare);
        // Rows are read once from front to back, so the driver need not keep those already passed.
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            state.SkipWithError("the join failed");
            // SkipWithError does not leave the loop by itself.
            break;
        }
        QFile file(d.Dir.filePath(QStringLiteral("bare.csv")));
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        // Counted afresh in each iteration, so the check after the loop judges the last one.
        rows = 0;
        while (q.next()) {
            const int columns = q.record().count();
            for (int c = 0; c < columns; ++c) {
                if (c) out << ',';
                out << q.value(c).toString();
            }
            out << "\r\n";
            ++rows;
        }
    }
    if (rows != state.range(0) * kRows) state.SkipWithError("rows missing");
    state.SetItemsProcessed(state.iterations() * state.range(0) * kRows);
}

BENCHMARK(BM_MeasurementExport)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasurementExport_Bare)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
