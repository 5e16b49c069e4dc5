// The archive on SQLite: 200 documents of 1 KiB to 8 MiB (sizes spread
// evenly on a log scale, every other one compressible text, the rest random
// bytes) added through the store with zip on, each add one transaction with
// its tree, then the owner's list read and every document read and unzipped
// (BM_ArchiveRoundTrip), against the same bytes through zlib's compress2 and
// uncompress and one bound QSqlQuery insert and select each in one
// transaction (_Bare). The argument is the number of documents (50 shows the
// growth). BM_CheckDocumentStructure: the check of an owner with n items
// whose tree lacks every node. Items are documents.
#include "core/EQuarvoError.h"
#include "core/QuarvoMemory.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/Quarvo_DocumentsClasses.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "foundation/Quarvo_FoundationClasses.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The comma expression runs the allocator setup while this file's globals are initialized, so it
// has been done before main starts a benchmark. The constant true only gives the variable a value.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Registers the classes and makes the system structures on the first call; later calls return the
// same object. Each benchmark calls it before it creates an object of its own.
TYClass_SystemStructures* Setup()
{
    // The static holds the owning pointer for the rest of the process, so the raw pointer given to
    // SetQuarvoSystemStructures and returned to callers stays valid from one benchmark to the
    // next.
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
    return structures.get();
}

std::vector<QByteArray> Documents(int Count)
{
    // The generator has a fixed seed, so two calls with the same Count give the same bytes and the
    // store and the bare variant work on equal input.
    std::vector<QByteArray> documents;
    QRandomGenerator random(11);
    const QByteArray line = QByteArrayLiteral("B1 12.50 m fine sand, grey, moist; core recovery 95 %\n");
    for (int i = 0; i < Count; ++i) {
        // The exponent runs from 0 to 1: the first document has 1024 bytes, the last 1024 * 8192 =
        // 8388608. With Count 3 the middle one gets 1024 * 90.51, cut to 92681. A Count of 1 takes
        // exponent 0, which avoids a division by zero.
        const qint64 size = qint64(1024.0 * std::pow(8192.0, Count > 1 ? double(i) / (Count - 1) : 0.0));
        QByteArray bytes;
        if (i % 2 == 0) {
            bytes.reserve(size);
            // The number after each line grows with the text, so the content is compressible
            // without being one block repeated. The last append may pass the wanted size, hence
            // the truncate.
            while (bytes.size() < size)
                bytes.append(line).append(QByteArray::number(i + bytes.size()));
            bytes.truncate(size);
        } else {
            bytes.resize(size);
            for (char& c : bytes)
                c = char(random.bounded(256));
        }
        documents.push_back(bytes);
    }
    return documents;
}

// Each iteration works on a new directory and database, so no row or tree of an earlier iteration
// adds to the times.
void BM_ArchiveRoundTrip(benchmark::State& state)
{
    Setup();
    const std::vector<QByteArray> data = Documents(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        // The unnamed QFile creates an empty a.db and closes it at the end of the statement.
        // SQLite takes a file of zero length as an empty database.
        QFile(dir.filePath(QStringLiteral("a.db"))).open(QIODevice::WriteOnly);
        auto db = TY_Quarvo::CreateRoot<TYClass_Database>();
        db->SetDatabaseName(QStringLiteral("Bench"));
        db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
        db->YDODatabase()->YDO_OpenConnection(
            QStringLiteral("DriverID=SQLite;Database=") + dir.filePath("a.db"), QString(), false);
        // Documents up to 8 MiB: the type's limit above the default 4 MiB.
        TYClass_DatabaseSettingsDocuments* settings = db->Settings()->GetDocumentSettings();
        // With this setting the store takes registered types only, so the extension registered
        // below must be the BIN that every document of the timed loop carries.
        settings->SetRegisteredDocTypesOnly(true);
        auto* type =
            settings->DatabaseSettingsDocTypes()->AddClassToCollection<TYClass_DatabaseSettingsDocType>();
        type->SetDocExtension(QStringLiteral("BIN"));
        type->SetMaxDBSize(16384);
        TQuarvoDocumentStore store(*db);
        // The tables are created while the timer is paused, so their DDL is not part of the
        // result.
        store.CheckOrCreateTables();
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        set->LinkType = AdcTet_Location;
        set->PRJID = QStringLiteral("BENCH1");
        set->INVID = QStringLiteral("BENCH10001BHR000");
        state.ResumeTiming();
        // All adds go to the same set, so its tree grows by one node per pass and the tree written
        // with the last of 200 documents is far larger than the first one.
        for (size_t i = 0; i < data.size(); ++i) {
            std::vector<TADCNewDocument> one(1);
            one[0].Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
            one[0].Item->SetADC_NAME(QStringLiteral("Document %1").arg(i));
            one[0].Item->SetADC_TYPE(QStringLiteral("BIN"));
            one[0].Item->SetData(data[i]);
            one[0].Zip = true;
            store.AddDocuments(*set, one);
        }
        // A new set that carries only the owner's keys makes the list come from the database and
        // not from the items the adds left in the first set.
        auto read = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        read->PRJID = set->PRJID;
        read->INVID = set->INVID;
        store.ReadDocumentsOfObject(*read, nullptr, nullptr);
        for (int i = 0; i < read->DocumentCount(); ++i) {
            store.ReadDocumentData(*read->Document(i), true);
            benchmark::DoNotOptimize(read->Document(i)->ADC_DATA()->Size());
            read->Document(i)->UnLoadData();
        }
    }
    // An item is one document: 3 iterations with 200 documents count as 600 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArchiveRoundTrip)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ArchiveRoundTrip_Bare(benchmark::State& state)
{
    Setup();
    const std::vector<QByteArray> data = Documents(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        {
            // The handle and its queries live in this inner block because removeDatabase below
            // needs them gone; Qt warns about a connection still in use as long as a copy of the
            // handle exists.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
            db.setDatabaseName(dir.filePath(QStringLiteral("b.db")));
            db.open();
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE D (ID INTEGER PRIMARY KEY, DATA BLOB)"));
            state.ResumeTiming();
            for (size_t i = 0; i < data.size(); ++i) {
                // length goes in as the buffer's capacity, the worst case for this input, and
                // comes back as the packed size, to which the buffer is then cut.
                uLongf length = compressBound(uLong(data[i].size()));
                QByteArray packed(qsizetype(length), Qt::Uninitialized);
                compress2(reinterpret_cast<Bytef*>(packed.data()), &length,
                          reinterpret_cast<const Bytef*>(data[i].constData()), uLong(data[i].size()), 6);
                packed.resize(qsizetype(length));
                // One transaction and a newly prepared statement per row keep the commits
                // comparable to the store's one transaction per document.
                db.transaction();
                QSqlQuery insert(db);
                insert.prepare(QStringLiteral("INSERT INTO D (ID, DATA) VALUES (?, ?)"));
                insert.addBindValue(int(i));
                insert.addBindValue(packed);
                insert.exec();
                db.commit();
            }
            for (size_t i = 0; i < data.size(); ++i) {
                QSqlQuery select(db);
                select.prepare(QStringLiteral("SELECT DATA FROM D WHERE ID = ?"));
                select.addBindValue(int(i));
                select.exec();
                select.next();
                const QByteArray packed = select.value(0).toByteArray();
                // uncompress must be told how much room the output has. The table does not keep
                // the plain size, so it is taken from the input data.
                uLongf length = uLongf(data[i].size());
                QByteArray plain(data[i].size(), Qt::Uninitialized);
                uncompress(reinterpret_cast<Bytef*>(plain.data()), &length,
                           reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size()));
                benchmark::DoNotOptimize(plain.data());
            }
            state.PauseTiming();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bare"));
        // The timer has to run again at the end of the pass, since the next pass starts with
        // PauseTiming.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArchiveRoundTrip_Bare)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CheckDocumentStructure(benchmark::State& state)
{
    Setup();
    for (auto _ : state) {
        state.PauseTiming();
        auto set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        // The set is built anew in each iteration, because the check changes it: a second run on
        // the same set would find the nodes already there.
        for (int i = 0; i < state.range(0); ++i) {
            TYClass_DocumentItem* item =
                set->DocumentItems()->AddDocumentName(QStringLiteral("Doc %1").arg(i));
            item->SetADC_ID(i + 1);
            item->SetADC_TYPE(QStringLiteral("PDF"));
            // Every third item is a link to a file, spread over 40 folder names. Item 123 is one
            // of them and, as 123 % 40 is 3, gets "$P$\folder 3\d123.pdf".
            if (i % 3 == 0) item->SetADC_FILE(QStringLiteral("$P$\\folder %1\\d%2.pdf").arg(i % 40).arg(i));
        }
        state.ResumeTiming();
        set->CheckDocumentStructure(nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckDocumentStructure)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// A refusal of the store is reported with its message rather than ending
// the run with an uncaught exception.
int main(int argc, char** argv)
{
    // Initialize takes the benchmark library's own flags out of argv, so it comes before the run
    // that obeys them.
    benchmark::Initialize(&argc, argv);
    // Only EQuarvoError is turned into a message and exit code 1; an exception of another type
    // still ends the process.
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const EQuarvoError& e) {
        std::fprintf(stderr, "benchmark failed: error %d %s\n", e.GDError(), qPrintable(e.Message()));
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
