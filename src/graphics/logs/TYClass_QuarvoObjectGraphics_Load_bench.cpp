// The pictures of 1,000 locations of an SQLite file, each of 30 or 60 main
// layers (one component each), 5 samples and one well, in the same run:
// - BM_LocationLoadPictures/N: each location loaded into a graphic's
//   objects cache (prepared for the graphic as the program does) and its
//   layer pictures, layer texts, sample and well pictures computed, against
//   _Bare: the same rows read by bare forward-only QSqlQuery statements,
//   prepared outside the timed part, taking every value of every row;
// - BM_LocationLoad/N: the load alone, BM_LocationLoadedPictures/N the
//   computation alone over the same locations loaded outside the timed
//   part.
// The rows are written into the file by SQL outside every timed part. Items
// are locations.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/logs/TSVO_DrawWellElements.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_Well.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/ObjectsAccessBenchSupport.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/testsupport/CoreStructureTestSupport.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

namespace {

// Times the loading and picture computation of generated locations against a plain SQL read of the
// same rows. Services() builds the process-wide types, dictionary and graphic once, and FileOf()
// writes one SQLite file per layer count and hands it to later benchmarks too. TLoadFile::LoadAll
// goes through the objects cache and can pass each object on to TLoadServices::Compute, while
// TBareLocationReader runs one statement per table on its own connection. BenchTables() drives the
// type definition, the CREATE TABLE statements and the inserts, so these stay in step. The comma
// expression here runs the allocator setup during static initialization.
const bool gLoadAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// LOCIDs run from 1 to this number in the writer and in both readers. It is also the cache limit
// and the item count per iteration, so these change together.
constexpr int Locations = 1000;
// Six characters, the full width of PRJ_ID VARCHAR(6).
const char* const Project = "ABC123";

// A table of the type "BOR": its descriptor, type and fields after LOCID
// and RECID ('N' numbers, 'C' texts).
struct TBenchTable {
    // Names the core structure of the type and, behind QUARVO_LOC_, the table in the file.
    const char* Desc;
    quint16 Type;
    // The order is binding: the inserts name no columns, so the values given to row() must come in
    // this same order.
    std::vector<std::pair<const char*, char>> Fields;
};
const std::vector<TBenchTable>& BenchTables()
{
    static const std::vector<TBenchTable> tables = {
        {"BLOC", 1, {{"LONGNAME", 'C'}}},
        {"LAYC",
         2,
         {{"DEPTHFROM", 'N'}, {"DEPTHTO", 'N'}, {"LAYERID", 'N'}, {"LAYERCNTR", 'N'}, {"PETRO", 'C'}}},
        {"PRB", 9, {{"INVID", 'C'}, {"SMPBEG", 'N'}, {"SMPEND", 'N'}}},
        {"BL", 4, {{"BLBEG", 'N'}, {"BLEND", 'N'}, {"BLWIDE", 'N'}}},
        {"VF", 5, {{"VFBEG", 'N'}, {"VFEND", 'N'}, {"VFCODE", 'C'}}},
        {"EL", 6, {{"TOURID", 'N'}, {"ELBEG", 'N'}, {"ELEND", 'N'}, {"ELWIDE", 'N'}, {"ELCODE", 'C'}}},
    };
    return tables;
}

// The classes, the services, the dictionary and the graphic preparation,
// once for the process.
struct TLoadServices {
    TLoadServices()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
        RegisterQuarvoObjectDatabaseServices();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOR"));
        for (const TBenchTable& t : BenchTables()) {
            // The last argument is true for BLOC alone, the one table of type 1.
            TYClass_FieldDefs* f = AddTypeCoreStructure(*Defs, *type, t.Desc, t.Type, t.Type == 1);
            // Numbers get 20 and 2 as their last arguments, texts 20 and 0. The 20 agrees with the
            // VARCHAR(20) columns that TLoadFile creates.
            for (const auto& [name, kind] : t.Fields)
                f->AddField(QString::fromLatin1(name),
                            kind == 'N' ? QStringLiteral("N") : QStringLiteral("C"), 20, kind == 'N' ? 2 : 0);
        }
        auto* layers = Defs->FindDefinitionsCoreStructure(QStringLiteral("LAYC"));
        // LAYC holds main layers and components in one table: LAYERCNTR is 0 on a main row and 1
        // on its component, and both share the LAYERID.
        layers->GetDescription()->SetLayerHasComponents(true);
        TYClass_FieldDef* petro = layers->GetFieldDefs()->FindFieldDef(QStringLiteral("PETRO"));
        // The name must equal the descriptor given to Dictionary below, as it is the link between
        // the field and its codes.
        petro->SetField_Dic(QStringLiteral("PET"));
        petro->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
        ObjectTypes = std::make_unique<BenchObjectTypeServices>(*Defs);
        RegisterQuarvoDatabaseServices<IQuarvoObjectTypeServices>(ObjectTypes.get());

        Dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("PET"));
        // The comma is what separates the codes in the stored PETRO values, such as "G,S" and
        // "U,T,X".
        Dictionary->Description()->SetDelimiters(QStringLiteral(",;"));
        int sign = 1;
        // Every code written into PETRO is in this list. The signs follow the list order: G gets
        // 1, S 2, U 3, T 4 and X 5.
        for (const char* c : {"G", "S", "U", "T", "X"}) {
            auto* code = Dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(c));
            code->SetDefaultLong(QString::fromLatin1(c));
            code->DefaultCodeDef()->Sign()->SetIntensity(10);
            code->DefaultCodeDef()->Sign()->SetSign1(quint16(sign++));
        }
        // Comes after the loop so that the refresh covers all five codes.
        Dictionary->REFRESH_CodesRuntimes();
        Lookup.Add(Dictionary.get());
        Registration = InstallQuarvoDictionaryRegistration(Lookup);
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
        SetQuarvoObjectGraphicPreparation(Graphics.get());
        Piezometers = TY_Quarvo::CreateRoot<TYClass_Piezometers>();
        Text = TY_Quarvo::CreateRoot<TYClass_WellText>();
        Params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        Params->SetPrjID(QString::fromLatin1(Project));
    }

    // What the log computes for one location; the number of pictures.
    int Compute(TYClass_QuarvoObject& O) const
    {
        // The result holders are locals, so each call counts the pictures of its own location
        // only.
        TSVO_LayerPics pics;
        pics.ATRCDrv = 0;
        pics.MergeLevel = 1;
        Graphics->LAYERS_CalculateMergedTablePictures(O, QStringLiteral("LAYC"), pics);
        TSVO_LayerTexts texts;
        // The template asks for PETRO twice, once plain and once between section signs (U+00A7).
        Graphics->LAYERS_CalculateMacro(O, nullptr, QStringLiteral("LAYC"), 0, QString(), 0, 0, true, 0,
                                        QStringLiteral("$PETRO$ \u00A7$PETRO$\u00A7"), 1, texts, nullptr);
        TSVO_SamplePics samples;
        // The two field names at the end are the depth fields of PRB, and the text template takes
        // its INVID.
        Graphics->SAMPLES_CalculatePictures(O, 0, 0, QString(), 0, 0, 1, true, QString(),
                                            QStringLiteral("$INVID$"), QString(), QString(), false, QString(),
                                            samples, QStringLiteral("SMPBEG"), QStringLiteral("SMPEND"));
        TSVO_DrawWellElements well;
        well.WellGraphicOptions->SetDrawBackfill(true);
        well.WellGraphicOptions->SetDrawCasing(true);
        Graphics->WELL_CalcPictures(O, 0, well, *Piezometers, *Text, 1, QString());
        // Of the well result only CasingElements enters the sum. The total gives callers a value
        // to check and to keep alive against the optimizer.
        return pics.Count() + texts.Count() + samples.Count() + well.CasingElements.Count();
    }

    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    std::unique_ptr<BenchObjectTypeServices> ObjectTypes;
    QuarvoPtr<TYClass_Dictionary> Dictionary;
    // Holds a plain pointer to Dictionary. Members are destroyed in reverse order, so keep
    // Dictionary above it and Registration below it.
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
    QuarvoPtr<TYClass_Piezometers> Piezometers;
    QuarvoPtr<TYClass_WellText> Text;
    QuarvoPtr<TYClass_ProjectParams> Params;
};

TLoadServices& Services()
{
    // Built on the first call and never deleted, so the plain pointers registered in the
    // constructor stay valid until the process ends.
    static TLoadServices* s = new TLoadServices;
    return *s;
}

// One file of Locations locations of Layers main layers.
struct TLoadFile {
    explicit TLoadFile(int ALayers) : Layers(ALayers)
    {
        // Called for its side effect: the classes and the type "BOR" are registered before the
        // first database object is created.
        Services();
        File = Dir.filePath(QStringLiteral("bench.db"));
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        // Gives Bench30 and Bench60, so the databases of both files can exist side by side under
        // different names.
        Db->SetDatabaseName(QStringLiteral("Bench%1").arg(Layers));
        Db->INIT_CreatePhysicalLink(FDC_DataBase, Db->DatabaseName());
        Db->YDODatabase()->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + File, QString(),
                                              false);
        TYDOBASDatabase& link = *Db->YDODatabase();
        // This table has no RECID, so it stands outside BenchTables() and has its own CREATE and
        // INSERT.
        link.ExecuteSQL(QStringLiteral("CREATE TABLE QUARVO_LOC_LOCREG (PRJ_ID VARCHAR(6), LOCID INTEGER, "
                                       "LOCTYPE VARCHAR(8), INVID VARCHAR(16), OPT_PARAM INTEGER)"));
        // Covers the two columns by which the bare reader selects. Without the index each of its
        // lookups would scan the whole table.
        link.ExecuteSQL(QStringLiteral("CREATE INDEX LOCREG_KEY ON QUARVO_LOC_LOCREG (PRJ_ID, LOCID)"));
        for (const TBenchTable& t : BenchTables()) {
            // These three columns take placeholders 0 to 2 in the inserts, so the fields of the
            // table start at 3.
            QStringList columns = {QStringLiteral("PRJ_ID VARCHAR(6)"), QStringLiteral("LOCID INTEGER"),
                                   QStringLiteral("RECID INTEGER")};
            for (const auto& [name, kind] : t.Fields)
                columns << QString::fromLatin1(name) + (kind == 'N' ? QStringLiteral(" DOUBLE PRECISION")
                                                                    : QStringLiteral(" VARCHAR(20)"));
            Tables << QString::fromLatin1(t.Desc);
            link.ExecuteSQL(
                QStringLiteral("CREATE TABLE QUARVO_LOC_%1 (%2)").arg(Tables.last(), columns.join(u',')));
            // One arg() call fills both places of %1, the index name and the table name.
            link.ExecuteSQL(
                QStringLiteral("CREATE INDEX %1_KEY ON QUARVO_LOC_%1 (PRJ_ID, LOCID)").arg(t.Desc));
        }
        // Spans all inserts up to Commit(): 70 rows per location with 30 layers and 130 with 60,
        // so 70,000 or 130,000 in all.
        TYDOUnitOfWork work(link);
        // Fetches the connection of the link by its name instead of opening another, so the
        // prepared inserts run on the connection the unit of work was made for.
        QSqlDatabase qdb = QSqlDatabase::database(link.QtConnectionName());
        QSqlQuery reg(qdb);
        reg.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG VALUES (?, ?, 'BOR', ?, 0)"));
        std::map<QString, std::unique_ptr<QSqlQuery>> inserts;
        for (const TBenchTable& t : BenchTables()) {
            auto q = std::make_unique<QSqlQuery>(qdb);
            // One mark per field and three for the leading columns, so LAYC with 5 fields gets 8.
            QStringList marks(int(t.Fields.size()) + 3, QStringLiteral("?"));
            q->prepare(QStringLiteral("INSERT INTO QUARVO_LOC_%1 VALUES (%2)")
                           .arg(QString::fromLatin1(t.Desc), marks.join(u',')));
            inserts[QString::fromLatin1(t.Desc)] = std::move(q);
        }
        // Counts on across all tables and locations, so no RECID occurs twice in the file.
        int recid = 0;
        // Desc must be a descriptor from BenchTables(): the map's operator[] would add a null
        // pointer for another name. Values needs one entry per field, with an empty QVariant for
        // NULL.
        const auto row = [&](const char* Desc, int O, const QVariantList& Values) {
            QSqlQuery& q = *inserts[QString::fromLatin1(Desc)];
            q.bindValue(0, QString::fromLatin1(Project));
            q.bindValue(1, O);
            q.bindValue(2, ++recid);
            for (int i = 0; i < Values.size(); ++i)
                q.bindValue(3 + i, Values.at(i));
            q.exec();
        };
        for (int o = 1; o <= Locations; ++o) {
            reg.bindValue(0, QString::fromLatin1(Project));
            reg.bindValue(1, o);
            // The number is padded to four digits: location 7 becomes ABC1230007BOH000, 16
            // characters, which is the full width of INVID.
            reg.bindValue(
                2, QStringLiteral("%1%2BOH000").arg(QLatin1String(Project)).arg(o, 4, 10, QLatin1Char('0')));
            reg.exec();
            row("BLOC", o, {QStringLiteral("B%1").arg(o)});
            for (int i = 0; i < Layers; ++i) {
                // A main row has a NULL DEPTHFROM and only its lower depth. For i = 1 it is
                // DEPTHTO 2.0, LAYERID 1, LAYERCNTR 0 and "G,S"; even layers take "U,T,X".
                row("LAYC", o,
                    {QVariant(), i + 1.0, i, 0, i % 2 ? QStringLiteral("G,S") : QStringLiteral("U,T,X")});
                // The component lies inside the depth step of its main layer: for i = 2 from 2.2
                // to 2.6, between the main DEPTHTO values 2 and 3.
                row("LAYC", o, {i + 0.2, i + 0.6, i, 1, QStringLiteral("S")});
            }
            // The samples leave gaps: 0 to 1, 2 to 3 and so on up to 8 to 9, within the layers of
            // both file sizes.
            for (int i = 0; i < 5; ++i)
                row("PRB", o, {QStringLiteral("P%1").arg(i), i * 2.0, i * 2.0 + 1});
            // The three well rows run from 0 to the DEPTHTO of the last main layer, so the well is
            // as deep as the layers. VFCODE and ELCODE stay NULL.
            row("BL", o, {0.0, double(Layers), 300.0});
            row("VF", o, {0.0, double(Layers), QVariant()});
            row("EL", o, {1, 0.0, double(Layers), 100.0, QVariant()});
        }
        // The bare reader has its own connection and sees committed rows only, so this must come
        // before any reading.
        work.Commit();
    }
    // Every location into a new cache; the pictures made, or -1 when a
    // location was not loaded.
    int LoadAll(bool AndCompute) const
    {
        TLoadServices& s = Services();
        // Access and cache are made anew in each call, so no iteration finds locations loaded by
        // the one before.
        auto access = TY_Quarvo::CreateRuntime<TYClass_DBData_Object>(Db.get());
        access->InitQuarvoObjectsCache();
        TYClass_QuarvoObjectsCache* cache = access->ObjectsCache();
        cache->SetObjectsCacheLimit(Locations);
        int made = 0;
        for (int o = 1; o <= Locations; ++o) {
            TYClass_LoadedQuarvoObject* loaded =
                cache->LoadQuarvoObjectToGraphic(access.get(), Db.get(), QString(), o, *s.Params);
            if (!loaded || !loaded->LoadedObject()) return -1;
            // Without AndCompute the count stays 0, so 0 is then the normal result and only a
            // negative one means failure.
            if (AndCompute) made += s.Compute(*loaded->LoadedObject());
        }
        return made;
    }

    int Layers;
    // Deletes the folder with the database file when destroyed. Db is declared after it and
    // therefore goes first.
    QTemporaryDir Dir;
    QString File;
    QuarvoPtr<TYClass_Database> Db;
    // Table names without their prefix, in the order of BenchTables(); LOCREG is not among them.
    QStringList Tables;
};

TLoadFile& FileOf(int Layers)
{
    static std::map<int, std::unique_ptr<TLoadFile>> files;
    // A reference to the map's own slot, empty on the first request for a layer count. Map entries
    // do not move, so the returned file stays valid when another size is added.
    std::unique_ptr<TLoadFile>& f = files[Layers];
    if (!f) f = std::make_unique<TLoadFile>(Layers);
    return *f;
}

// The same rows by statements prepared once on a connection of its own.
class TBareLocationReader {
public:
    explicit TBareLocationReader(const TLoadFile& AFile)
    {
        // The connection name is fixed, so only one reader may exist at a time.
        FDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_location_bare"));
        FDb.setDatabaseName(AFile.File);
        FDb.open();
        QStringList tables = AFile.Tables;
        // Adds the table that Tables leaves out, which makes seven statements per location.
        tables.prepend(QStringLiteral("LOCREG"));
        for (const QString& t : tables) {
            FQueries.push_back(std::make_unique<QSqlQuery>(FDb));
            // Must be set before prepare(), since Qt wants the mode known by then. It spares the
            // driver from caching rows for moving backwards.
            FQueries.back()->setForwardOnly(true);
            FQueries.back()->prepare(
                QStringLiteral("SELECT * FROM QUARVO_LOC_%1 WHERE PRJ_ID = ? AND LOCID = ?").arg(t));
        }
    }
    ~TBareLocationReader()
    {
        // Queries, then the connection, then the handle: Qt expects nothing to use a connection
        // any more when removeDatabase() is called, and the next reader adds the same name again.
        FQueries.clear();
        FDb.close();
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench_location_bare"));
    }
    qint64 ReadAll()
    {
        // Sums the text lengths, not the number of values: "G,S" adds 3 and a NULL adds 0. The sum
        // makes each value be fetched and converted.
        qint64 values = 0;
        for (int o = 1; o <= Locations; ++o)
            for (auto& q : FQueries) {
                q->bindValue(0, QString::fromLatin1(Project));
                q->bindValue(1, o);
                q->exec();
                // Taken once per executed statement, not per row, because building the record has
                // a cost of its own.
                const int columns = q->record().count();
                while (q->next())
                    for (int c = 0; c < columns; ++c)
                        values += q->value(c).toString().size();
            }
        return values;
    }

private:
    QSqlDatabase FDb;
    std::vector<std::unique_ptr<QSqlQuery>> FQueries;
};

void BM_LocationLoadPictures(benchmark::State& state)
{
    const TLoadFile& file = FileOf(int(state.range(0)));
    // An untimed run first checks that there is on average at least one picture per main layer,
    // 30,000 or 60,000 in all. The -1 of a failed load falls below that too.
    if (file.LoadAll(true) < Locations * file.Layers) {
        state.SkipWithError("fewer pictures than layers");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(file.LoadAll(true));
    // Makes the reported rate locations per second, comparable between all four benchmarks.
    state.SetItemsProcessed(state.iterations() * Locations);
}
BENCHMARK(BM_LocationLoadPictures)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_LocationLoadPictures_Bare(benchmark::State& state)
{
    const TLoadFile& file = FileOf(int(state.range(0)));
    // Lives until the function returns, so its connection name is free again when the benchmark is
    // next entered.
    TBareLocationReader reader(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.ReadAll());
    state.SetItemsProcessed(state.iterations() * Locations);
}
BENCHMARK(BM_LocationLoadPictures_Bare)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_LocationLoad(benchmark::State& state)
{
    const TLoadFile& file = FileOf(int(state.range(0)));
    for (auto _ : state)
        if (file.LoadAll(false) < 0) state.SkipWithError("a location was not loaded");
    state.SetItemsProcessed(state.iterations() * Locations);
}
BENCHMARK(BM_LocationLoad)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_LocationLoadedPictures(benchmark::State& state)
{
    const TLoadFile& file = FileOf(int(state.range(0)));
    TLoadServices& s = Services();
    // Must outlive the timed loop, because the cache obtained from it holds the loaded objects.
    auto access = TY_Quarvo::CreateRuntime<TYClass_DBData_Object>(file.Db.get());
    access->InitQuarvoObjectsCache();
    TYClass_QuarvoObjectsCache* cache = access->ObjectsCache();
    // The limit equals the number of locations, so that all of them can stay loaded together while
    // their pointers are in use.
    cache->SetObjectsCacheLimit(Locations);
    // Borrowed pointers: nothing here deletes the objects.
    std::vector<TYClass_QuarvoObject*> objects;
    for (int o = 1; o <= Locations; ++o)
        if (TYClass_LoadedQuarvoObject* loaded =
                cache->LoadQuarvoObjectToGraphic(access.get(), file.Db.get(), QString(), o, *s.Params))
            objects.push_back(loaded->LoadedObject());
    for (auto _ : state) {
        // Starts at 0 in each iteration, so every pass yields the total for one round over the
        // objects.
        int made = 0;
        for (TYClass_QuarvoObject* o : objects)
            made += s.Compute(*o);
        benchmark::DoNotOptimize(made);
    }
    state.SetItemsProcessed(state.iterations() * Locations);
}
BENCHMARK(BM_LocationLoadedPictures)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
