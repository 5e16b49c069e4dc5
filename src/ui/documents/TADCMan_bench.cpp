// The document manager opened on an owner with n documents in 50 folders on
// SQLite: the owner read, the tree built and the first folder's list
// filled (BM_ManagerFill), against a QStandardItemModel filled with the same
// rows (50 folder rows, each document a row of four texts below its folder)
// from one bound QSqlQuery on the same tables (_Bare). The argument is the
// number of documents (200 shows the growth). _StoreRead: the archive's own
// read of the owner within the fill.
#include "core/EQuarvoError.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "ui/documents/TADCMan.h"
#include "ui/framework/controls/QuarvoWidgetBenchSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// The archives are filled under this pair and the bare query binds the same two values. If they
// drifted apart, _Bare would find no rows and time an empty model.
const QString Project = QStringLiteral("PRJ001");
const QString Owner = QStringLiteral("PRJ0010012BHR000");

// Db is declared after Dir, so it is destroyed first and the SQLite file is let go before the
// temporary directory deletes it.
struct TBenchArchive {
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_Database> Db;
};

// One archive per document count, made once.
TBenchArchive& Archive(int Count)
{
    // The initializer runs once, on the first call. SetQuarvoSystemStructures gets a bare pointer,
    // so the static owner here has to live as long as the archives do. Being built before the map,
    // it is also destroyed after it.
    static QuarvoPtr<TYClass_SystemStructures> structures = [] {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoDatabaseClasses();
        RegisterQuarvoDocumentsClasses();
        auto made = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(made.get());
        return made;
    }();
    // The six benchmark runs share two archives, one for 200 and one for 2000 documents. Held by
    // pointer, an archive keeps its address when the map grows, so a returned reference stays
    // good.
    static std::map<int, std::unique_ptr<TBenchArchive>> archives;
    std::unique_ptr<TBenchArchive>& archive = archives[Count];
    if (archive) return *archive;
    archive = std::make_unique<TBenchArchive>();
    const QString file = archive->Dir.filePath(QStringLiteral("a.db"));
    // The temporary QFile creates the file and closes it at the end of the statement. SQLite takes
    // an empty file as a new, empty database.
    QFile(file).open(QIODevice::WriteOnly);
    archive->Db = TY_Quarvo::CreateRoot<TYClass_Database>();
    archive->Db->SetDatabaseName(QStringLiteral("Bench"));
    archive->Db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
    archive->Db->YDODatabase()->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + file,
                                                   QString(), false);
    TQuarvoDocumentStore store(*archive->Db);
    store.CheckOrCreateTables();
    auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    set->LinkType = AdcTet_Location;
    set->PRJID = Project;
    set->INVID = Owner;
    // The keys must be set before this read, and the read comes before AddFolder so that the
    // folders go into the tree of this owner.
    store.ReadDocumentsOfObject(*set, nullptr, nullptr);
    QStringList folders;
    // The numbers are padded to two digits, so 7 gives "Folder 07". The IDs are collected in
    // creation order, which the i % 50 below relies on.
    for (int f = 0; f < 50; ++f)
        folders << set->DocumentStructure()->GetADCFinderID(set->DocumentStructure()->AddFolder(
            nullptr, QStringLiteral("Folder %1").arg(f, 2, 10, QLatin1Char('0'))));
    std::vector<TADCNewDocument> documents;
    // Documents go round the folders: 200 give 4 in each, 2000 give 40. As 50 is even, even
    // folders hold PNG entries and odd ones PDF entries.
    for (int i = 0; i < Count; ++i) {
        TADCNewDocument d;
        d.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        d.Item->SetADC_NAME(QStringLiteral("Document %1").arg(i));
        d.Item->SetADC_TYPE(i % 2 ? QStringLiteral("PDF") : QStringLiteral("PNG"));
        d.Item->SetADC_DATETIME(46000.5 + i);
        d.Item->SetData(QByteArray(64, 'd'));
        d.FolderPath = folders.at(i % 50);
        documents.push_back(std::move(d));
    }
    store.AddDocuments(*set, documents);
    return *archive;
}

// The archive is made before the loop, so its filling is not timed. The window's construction and
// destruction are inside the loop and count.
void BM_ManagerFill(benchmark::State& state)
{
    QuarvoWidgetBenchApplication("TADCMan_bench");
    TBenchArchive& archive = Archive(int(state.range(0)));
    for (auto _ : state) {
        TADCMan man;
        man.SetPrimaryParams(Project, Owner, archive.Db.get(), nullptr, QStringLiteral("Demo 1"),
                             AdcTet_Location, false);
        man.LoadData();
        // From the owner's node down to its root folder and on to the first folder below, whose 4
        // or 40 documents fill the list.
        man.SelectItem(man.DocTreeView->topLevelItem(0)->child(0)->child(0));
        benchmark::DoNotOptimize(man.LV->topLevelItemCount());
    }
    // The rate counts documents of the owner, not rows of the list, so the three benchmarks can be
    // compared per document.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ManagerFill)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The part of the fill that is the archive's: the owner's items and tree
// read through the store, as the manager reads them.
void BM_ManagerFill_StoreRead(benchmark::State& state)
{
    QuarvoWidgetBenchApplication("TADCMan_bench");
    TBenchArchive& archive = Archive(int(state.range(0)));
    for (auto _ : state) {
        // A new set for each pass, so that the read fills an empty one. Making and destroying it
        // is part of the time.
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = Project;
        set->INVID = Owner;
        TQuarvoDocumentStore(*archive.Db).ReadDocumentsOfObject(*set, nullptr, nullptr);
        benchmark::DoNotOptimize(set->DocumentCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ManagerFill_StoreRead)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ManagerFill_Bare(benchmark::State& state)
{
    QuarvoWidgetBenchApplication("TADCMan_bench");
    TBenchArchive& archive = Archive(int(state.range(0)));
    // Used for the table names alone, so that both sides read the same tables; the rows come over
    // the separate connection below.
    TYDOBASDatabase& link = *archive.Db->YDODatabase();
    const QString sql =
        QStringLiteral(
            "SELECT d.ADC_ID, d.ADC_NAME, d.ADC_TYPE, d.ADC_SIZE, d.ADC_DATE FROM %1 d JOIN %2 l ON "
            "l.ADC_ID = d.ADC_ID WHERE l.PRJ_ID = ? AND l.INVID = ? ORDER BY d.ADC_ID")
            .arg(link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA")),
                 link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCLINK")));
    // The library may enter this function several times while it settles the iteration count, and
    // once more for the other argument. Adding a connection under a name already taken replaces
    // the earlier one.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
    db.setDatabaseName(archive.Dir.filePath(QStringLiteral("a.db")));
    db.open();
    for (auto _ : state) {
        // appendRow hands the items to the model, so the end of each pass frees them and that cost
        // is timed too.
        QStandardItemModel model;
        QList<QStandardItem*> folders;
        for (int f = 0; f < 50; ++f) {
            folders << new QStandardItem(QStringLiteral("Folder %1").arg(f, 2, 10, QLatin1Char('0')));
            model.appendRow(folders.back());
        }
        // Declared inside the loop, so the last query is gone before db.close() is reached.
        QSqlQuery query(db);
        query.prepare(sql);
        query.addBindValue(Project);
        query.addBindValue(Owner);
        query.exec();
        int row = 0;
        while (query.next()) {
            // Columns 1 to 4 are the shown texts; column 0, the ID, serves the order and is not
            // shown.
            QList<QStandardItem*> cells;
            for (int c = 1; c <= 4; ++c)
                cells << new QStandardItem(query.value(c).toString());
            // The folder follows from the row number, not from a stored path: row 53 goes below
            // folder 3.
            folders.at(row++ % 50)->appendRow(cells);
        }
        benchmark::DoNotOptimize(model.rowCount());
    }
    db.close();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ManagerFill_Bare)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // An EQuarvoError from any benchmark ends the whole run with exit code 1, so a script does not
    // take a partial run for a result.
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const EQuarvoError& e) {
        std::fprintf(stderr, "benchmark failed: error %d %s\n", e.GDError(), qPrintable(e.Message()));
        return 1;
    }
    // Done here because the handles in _Bare are gone by now; Qt warns when a connection is
    // removed while a handle still uses it. If a filter left _Bare out, the name is unknown and
    // the call does nothing.
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    benchmark::Shutdown();
    return 0;
}
