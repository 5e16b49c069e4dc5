// Importing the kernel's result files into an SQLite file: per file an
// analysis result with its data sequences, a ground-model result and an
// action result, each saved through the objects access as a run imports them
// (BM_ResultImport), against the same files parsed and the same rows
// inserted with prepared, bound QSqlQuery batches in one transaction
// (BM_ResultImport_Bare). A file holds a ground mass of 3 units, a depth
// series with 2 series of 50 values over it and one table of 50 rows, as the
// kernel writes them; the series' values go into the register's blob.
// Arguments: the number of files (100 and 1,000, to show the growth).
// Counter "rows": the rows written, equal in both.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "geotech/kernel/TQuarvoKernelResultImport.h"
#include "geotech/kernel/TQuarvoKernelResultReader.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace {

// The comma expression calls the allocator set-up during static initialisation, before main and
// thus before a benchmark allocates its fixture; the constant exists just to trigger that call.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Stands in PRJ_ID of the bare rows and as the first six characters of their INVID.
const QString kProject = QStringLiteral("ABC123");
constexpr int kUnits = 3;
constexpr int kValues = 50;
constexpr int kPoints = 50;

// Result file Index in the kernel's result form.
QByteArray ResultFileText(int Index)
{
    // Index makes the files differ: it goes into the variation, the tree name, the last GUID group
    // and the series' values. For Index 7 the GUID group is padded to twelve digits, 000000000007,
    // so ground mass and action have their own GUID in each file.
    QByteArray x;
    x += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<AnalysisResult kernel-name=\"quarvo-geotech-kernel\" kernel-version=\"1.0\" "
         "run-date=\"2026-12-31\" "
         "run-time=\"12:00:00\">\n<AnalysisInputData>\n";
    x += "<Analysis name=\"Bench run\" variation=\"V" + QByteArray::number(Index) +
         "\" tree-name=\"Bench run #" + QByteArray::number(Index) + "\" full-name=\"Bench run / V" +
         QByteArray::number(Index) + "\">\n";
    // The same analysis GUID is given to the generator's analysis in the fixture, so the files
    // match a generator that could have ordered them.
    x += "<parameter name=\"analysisType\" type=\"enum\" value=\"BearingResistance\" valueGUID=\"" +
         MorvelDefault::BearingAnalysis.toUtf8() + "\"/>\n";
    x += "<parameter guid=\"{5D0B3C41-7E2A-4F6B-9C1D-2A8E4B6F0C21}\" name=\"verification\" value=\"DA2\" "
         "type=\"enum\"/>\n</Analysis>\n";
    x += "<GroundmassModel name=\"GM\" guid=\"{11111111-0000-0000-0000-" +
         QByteArray::number(Index).rightJustified(12, '0') + "}\" variation=\"G1\">\n";
    // With three units the bottoms lie at 2.5, 5 and 7.5 m and phi is 26, 27 and 28. The degree
    // sign is appended as raw bytes, so this source has to be compiled as UTF-8 to agree with the
    // encoding the XML header declares.
    for (int u = 1; u <= kUnits; ++u)
        x += "<GroundUnit><parameter name=\"groundType\" value=\"Sand\"/><parameter name=\"zBot\" value=\"" +
             QByteArray::number(u * 2.5) + "\" unit=\"m\"/><parameter guid=\"" + MorvelDefault::Phi.toUtf8() +
             "\" name=\"phi\" value=\"" + QByteArray::number(25 + u) + "\" unit=\"°\"/></GroundUnit>\n";
    x += "</GroundmassModel>\n<Action name=\"F\" guid=\"{22222222-0000-0000-0000-" +
         QByteArray::number(Index).rightJustified(12, '0') + "}\"><parameter guid=\"" +
         MorvelDefault::Strip.toUtf8() + "\" name=\"foundationType\" value=\"strip\"/></Action>\n";
    x += "</AnalysisInputData>\n<DataSet>\n";
    // Appends one parameterSeries element to x, captured by reference. A null Independent leaves
    // the independent-parameter-series attribute out, which marks a series that stands over no
    // other. Value v is v * Step plus a thousandth of Index: for Step 0.2, v = 3 and Index 2 that
    // is 0.602.
    const auto series = [&](const char* Name, const char* Unit, const char* Independent, double Step) {
        x += QByteArray("<parameterSeries name=\"") + Name + "\" type=\"float\" seperator=\";\" unit=\"" +
             Unit + "\"" +
             (Independent ? QByteArray(" independent-parameter-series=\"") + Independent + "\"" : "") + ">";
        // The separator goes before each value but the first, so the list has 49 semicolons for 50
        // values and no empty entry at its end.
        for (int v = 0; v < kValues; ++v)
            x += (v ? ";" : "") + QByteArray::number(v * Step + Index * 0.001);
        x += "</parameterSeries>\n";
    };
    // The depth series names no independent series, the two others name depth1. Hence a file
    // yields two data sequences, not three, and the checks in both benchmarks count on 2 * files.
    series("depth1", "m", nullptr, 0.2);
    series("Qult", "kN", "depth1", 10);
    series("settlement", "cm", "depth1", 0.05);
    x += "</DataSet>\n<DataPointContainers><DataPointContainer name=\"LOADDISP\" full-name=\"Load and "
         "settlement\"><DataPointHeaders><DataPointHeader name=\"LOAD\" type=\"float\" full-name=\"Load\" "
         "unit=\"kN\"/><DataPointHeader name=\"DISP\" type=\"float\" full-name=\"Settlement\" "
         "unit=\"cm\"/></DataPointHeaders><DataPoints>\n";
    // The loads run from 0 to 980 in steps of 20 and the settlements from 0 to 4.9 in steps of
    // 0.1. The analysis type declared in the fixture lists no structure for result tables, and
    // Rows() counts none.
    for (int p = 0; p < kPoints; ++p)
        x += "<DataPoint><value name=\"LOAD\">" + QByteArray::number(p * 20) +
             "</value><value name=\"DISP\">" + QByteArray::number(p * 0.1) + "</value></DataPoint>\n";
    x += "</DataPoints></DataPointContainer></DataPointContainers>\n</AnalysisResult>\n";
    return x;
}

// An SQLite file made the program's database with the analyses' object
// types (the analysis results keep data sequences), one project and a
// generator; the result files written beside it.
class TResultImportBench {
public:
    // Builds the surroundings of a run in order of dependence: process-wide registrations and
    // global pointers, then the type definitions, the database, the project, the generator and
    // last the files. When the database does not open it returns early with Ready false, Generator
    // null and no files written, so callers test Ready before using anything else.
    explicit TResultImportBench(int Files)
    {
        // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so
        // both are static and outlast this constructor.
        static int argc = 1;
        static char name[] = "TQuarvoKernelResultImport_bench";
        static char* argv[] = {name, nullptr};
        // A process can have just one application object. The first fixture makes it and it is
        // never deleted; later fixtures find it through instance().
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        // The global setter gets a plain pointer while the fixture keeps ownership; the destructor
        // sets the global back to null before the store goes. The same holds for Config,
        // Structures and System below.
        Settings = std::make_unique<TQuarvoSettingsStore>(Folder.filePath(QStringLiteral("settings")));
        SetQuarvoSettingsStore(Settings.get());
        // Each fixture runs these class registrations again, and a process makes several fixtures,
        // so the calls have to tolerate being repeated.
        RegisterQuarvoTablesClasses();
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoGeotechClassRegistration();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoObjectsAccessClassRegistration();
        RegisterQuarvoCoreClasses();
        // Needed further down as well, where FindAnalyse looks up the bearing analysis that is
        // added to the generator.
        Config = BuildQuarvoDefaultMorvelConfig();
        SetQuarvoMorvelConfig(Config.get());
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());

        // Must exist before the first call of Structure(), which adds the table structures to its
        // CoreStructures.
        System = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The general table, shared by the three object types. It carries OBJECTGUID and
        // PARENTGUID, through which ground model and action point to their analysis result and
        // that one to the generator.
        TYClass_TableStructure* general = Structure("Y1GROOPT", 1);
        general->Description()->SetIsMainTab(true);
        for (const char* f :
             {"LONGNAME", "SHORTNAME", "RESOBJNAME", "OBJECTGUID", "PARENTGUID", "ANTYPEGUID"})
            general->FieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 120, 0);
        general->FieldDefs()->AddField(QStringLiteral("OBJECTOPT"), QStringLiteral("N"), 4, 0);
        // The register of the data sequences, one row per sequence; SNDID is declared here and in
        // the values table alike.
        TYClass_TableStructure* sequences = Structure("Y1GRSREG", 10);
        sequences->FieldDefs()->AddField(QStringLiteral("SNDID"), QStringLiteral("N"), 10, 0);
        sequences->FieldDefs()->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 120, 0);
        sequences->FieldDefs()->AddField(QStringLiteral("PARDESC"), QStringLiteral("C"), 254, 0);
        // The values go into the register's blob, as the program's types
        // keep them (a register flagged as main table).
        sequences->FieldDefs()->AddField(QStringLiteral("SNDDATA"), QStringLiteral("B"), 0, 0);
        sequences->Description()->SetIsMainTab(true);
        TYClass_TableStructure* values = Structure("Y1GRSVAL", 11);
        values->FieldDefs()->AddField(QStringLiteral("SNDID"), QStringLiteral("N"), 10, 0);
        values->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 12, 3);
        values->FieldDefs()->AddField(QStringLiteral("SNDVALUE"), QStringLiteral("N"), 16, 6);
        // Each type gets a class-data structure with its own name and an object type listing the
        // general table and that structure. Only Y1GRANLY also lists the two sequence tables, so
        // ground models and actions keep no sequences and a file's two series end up with its
        // analysis result.
        for (const char* type : {"Y1GRANLY", "Y1GRGRM", "Y1GRACTN"}) {
            Structure(type, 37)->Description()->SetIsClassData(true);
            auto* t = System->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(QString::fromLatin1(type));
            t->SetOptions((1u << otob_CanCreate) | 1u);
            t->CoreTableNames()->AddString(QStringLiteral("Y1GROOPT"));
            t->CoreTableNames()->AddString(QString::fromLatin1(type));
            if (qstrcmp(type, "Y1GRANLY") == 0)
                for (const char* s : {"Y1GRSREG", "Y1GRSVAL"})
                    t->CoreTableNames()->AddString(QString::fromLatin1(s));
        }
        // The definitions are handed over before the database is opened, because the registering
        // of types and the making of their tables below rely on them.
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(System.get());
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();

        const QString connection =
            QStringLiteral("DriverID=SQLite;Database=") + Folder.filePath(QStringLiteral("bench.db"));
        // Opening for writing creates the file, and the temporary QFile closes it again at the end
        // of the statement. SQLite takes a file of zero bytes as an empty database, so the
        // connection below finds something to open.
        QFile(Folder.filePath(QStringLiteral("bench.db"))).open(QIODevice::WriteOnly);
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        Db->SetDatabaseName(QStringLiteral("Bench"));
        Db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
        Db->Settings()->SetConnectionString(connection);
        // The sequence matters: the link is opened directly to prepare the structure in the still
        // empty file, then the database is closed and opened anew the regular way. The result of
        // that second opening decides Ready.
        Db->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        Db->STRUCTURE_PrepareDatabase();
        Db->QuarvoClose();
        Ready = Db->QuarvoOpen();
        if (!Ready) return;
        // Makes the LOC_ tables of the three types; the generator created below already writes
        // into those of Y1GRANLY.
        for (const char* type : {"Y1GRANLY", "Y1GRGRM", "Y1GRACTN"}) {
            Db->OBJECTTYPE_Register(QString::fromLatin1(type));
            Db->OBJECTTYPE_CheckObjectTypeLOCTables(QString::fromLatin1(type));
        }
        auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
        params->SetPrjID(kProject);
        params->SetPrjName(QStringLiteral("Site"));
        params->SetPrjAuthor(QStringLiteral("Bench"));
        Db->PROJECT_Create(*params);

        // The generator is itself an object of type Y1GRANLY, so its rows stand in the same tables
        // as the analysis results and are part of Rows() in both benchmarks.
        const qint32 id = Access->OBJECT_NewToProject(*Db, QStringLiteral("Y1GRANLY"), kProject);
        GeneratorObject = TYClass_QuarvoObject::Database_Create(Db.get());
        Access->OBJECT_LoadData(*Db, *GeneratorObject, kProject, id);
        TYClass_Table* table = GeneratorObject->TABLES_CreateObjectTable(QStringLiteral("Y1GRANLY"));
        // A borrowed pointer: the class data belongs to the generator object's table, so it is
        // valid until GeneratorObject is reset.
        Generator = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(table->GetTableClassData());
        Generator->GObjectClassData_AfterCreate(false);
        table->TableData()->WasUpdateC = true;
        Generator->SetName(QStringLiteral("Bench run"));
        // Analysis and norm correspond to what ResultFileText writes: the bearing resistance GUID
        // and the verification DA2. Norm entry 0 has to exist after AddAnalyse, since it is used
        // without a check.
        TYClass_MorvelO_Analyse* analysis =
            Generator->MorvelO_Analyses()->AddAnalyse(Config->FindAnalyse(MorvelDefault::BearingAnalysis));
        analysis->ModelNorms()->ModelNormAt(0)->SetNormGUIDs(MorvelDefault::BearingDA2);
        GeneratorObject->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Generator->Name(), false, true);
        GeneratorObject->Runtime.LocRegUpdate = true;
        // Saved before the files are imported, so the generator has its object ID and rows first
        // and the bare variant can number on from the highest LOCID.
        Access->OBJECT_SaveData(*Db, *GeneratorObject, SaveLOCOption(slo_CalcUpdateFlags));

        QDir().mkpath(Folder.filePath(QStringLiteral("run")));
        // Numbered from 1, as result_1.xml up to result_N.xml. Each QFile closes at the end of its
        // pass, which flushes the text before a benchmark reads it.
        for (int i = 1; i <= Files; ++i) {
            const QString file = Folder.filePath(QStringLiteral("run/result_%1.xml").arg(i));
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write(ResultFileText(i));
            FileNames << file;
        }
    }
    // Takes things down against the order of building: the generator object before its database,
    // the database before the services and definitions it works with. The global pointers are
    // cleared while their targets still live; the members themselves are destroyed after this
    // body.
    ~TResultImportBench()
    {
        GeneratorObject.reset();
        Db.reset();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        TQuarvoObjectTypeDatabaseServices::SetSystemDefinitions(nullptr);
        SetQuarvoMorvelConfig(nullptr);
        SetQuarvoSystemStructures(nullptr);
        SetQuarvoSettingsStore(nullptr);
    }
    TYDOBASDatabase& Link() { return *Db->YDODatabase(); }
    QString Table(const QString& Name) { return Link().YDO_GetSchemaPrefixTabName(Name); }
    // The rows of the objects' tables and register (the generator's among
    // them, in both benchmarks alike).
    // The register rows whose blob holds the values.
    int Blobs()
    {
        // The generator has no series, so the count comes from imported files alone: 200 for 100
        // files.
        return Link()
            .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                   Table(QStringLiteral("LOC_Y1GRSREG")) +
                                   QStringLiteral(" WHERE SNDDATA IS NOT NULL"))
            .toInt();
    }
    // The bare variant adds eleven rows per file: three in the register, three in the general
    // table, one in each of the three class tables and two in the sequence register. The
    // generator's own rows come on top.
    qint64 Rows()
    {
        qint64 rows = 0;
        for (const char* t : {"LOC_Y1GROOPT", "LOC_Y1GRANLY", "LOC_Y1GRGRM", "LOC_Y1GRACTN", "LOC_Y1GRSREG",
                              "LOC_Y1GRSVAL", "LOC_LOCREG"})
            rows += Link()
                        .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                               Table(QString::fromLatin1(t)))
                        .toLongLong();
        return rows;
    }

    // Declared first and therefore destroyed last, so the temporary directory is removed after the
    // settings store and the database have let go of their files.
    QTemporaryDir Folder;
    std::unique_ptr<TQuarvoSettingsStore> Settings;
    QuarvoPtr<TYClass_Morvel_Config> Config;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> System;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_DBData_Object> Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    QuarvoPtr<TYClass_QuarvoObject> GeneratorObject;
    // Not owned; it points into GeneratorObject and is null when the database did not open.
    TYClass_MorvelO_AnalyseExecute* Generator = nullptr;
    QStringList FileNames;
    bool Ready = false;

private:
    // Adds a table structure to System, which keeps ownership, and starts it with the two key
    // columns LOCID and RECID; callers append their own fields afterwards. The general table, type
    // 1, gets a different flag on LOCID from the others, 3 instead of 1.
    TYClass_TableStructure* Structure(const char* Descriptor, quint16 TableType)
    {
        auto* s = System->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QString::fromLatin1(Descriptor));
        s->Description()->SetTab_Type(TableType);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0,
                                 TableType == 1 ? 3 : 1, QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        return s;
    }
};

// Measures the program's own path. Building the fixture and counting the rows happen with the
// timer paused; reading and importing run with it on.
void BM_ResultImport(benchmark::State& state)
{
    const int files = int(state.range(0));
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new database per iteration, so object IDs and table sizes start out the same each
        // time.
        TResultImportBench bench(files);
        if (!bench.Ready) {
            state.SkipWithError("the database did not open");
            return;
        }
        // The callbacks stay unset, which the importer's overrides read as not cancelled and no
        // partial import. ImportResult is called directly, without a kernel execution around it.
        TQuarvoKernelResultImporter importer(*bench.Db, *bench.Access, *bench.GeneratorObject,
                                             *bench.Generator);
        state.ResumeTiming();
        // As a run imports: each file read, then made into its objects.
        for (const QString& file : bench.FileNames)
            importer.ImportResult(ReadKernelResultFile(file, false));
        state.PauseTiming();
        rows = bench.Rows();
        // A file that fails leaves no objects behind, and a failing import would look fast. So the
        // run counts only if there are three objects per file (ground model, action, analysis) and
        // two filled blobs: 300 and 200 for 100 files.
        if (importer.Created.size() != 3 * files || bench.Blobs() != 2 * files) {
            state.SkipWithError("not every file was imported with its series");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    // An item is one result file, so the reported rate is files per second.
    state.SetItemsProcessed(state.iterations() * files);
}

// The lower bound for comparison: the same fixture and parser, but the rows are collected in
// memory and written by one batch per table, without the object model.
void BM_ResultImport_Bare(benchmark::State& state)
{
    const int files = int(state.range(0));
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TResultImportBench bench(files);
        if (!bench.Ready) {
            state.SkipWithError("the database did not open");
            return;
        }
        {
            // Fetches the connection the program already has open, so both variants write through
            // the same driver and settings. The surrounding block ends the life of this handle and
            // its queries before the fixture closes the database, as Qt wants no handle left on a
            // connection being removed.
            QSqlDatabase sqlite = QSqlDatabase::database(bench.Link().QtConnectionName());
            // The tables' columns as the program made them; a column the
            // file gives no value gets NULL.
            const auto columnsOf = [&](const QString& Table) {
                QStringList columns;
                QSqlQuery info(sqlite);
                info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Table));
                while (info.next())
                    columns << info.value(1).toString().toUpper();
                return columns;
            };
            // Each row maps column names to values, so rows may be filled in any order and with
            // gaps; Columns fixes the order for the statement.
            struct TBareTable {
                QString Name;
                QStringList Columns;
                QList<QVariantMap> Rows;
            };
            // The order is relied on by index below: 0 is the register, 1 the general table, 2 to
            // 4 the class tables in the order of the parts, 5 the sequence register. Moving a name
            // here means changing those indexes.
            std::vector<TBareTable> tables;
            for (const char* t : {"LOC_LOCREG", "LOC_Y1GROOPT", "LOC_Y1GRGRM", "LOC_Y1GRACTN", "LOC_Y1GRANLY",
                                  "LOC_Y1GRSREG"}) {
                const QString name = bench.Table(QString::fromLatin1(t));
                tables.push_back({name, columnsOf(name), {}});
            }
            // The generator already holds an ID, so the new objects start one above the highest.
            const qint32 firstID =
                bench.Link()
                    .YDO_FDC_ExecuteScalar(QStringLiteral("SELECT MAX(LOCID) FROM ") + tables[0].Name)
                    .toInt() +
                1;
            // Reading the columns and the first ID is preparation and stays untimed; parsing,
            // collecting and inserting are timed.
            state.ResumeTiming();
            QList<TKernelResultFile> results;
            for (const QString& name : bench.FileNames)
                results.append(ReadKernelResultFile(name, false));
            // One below the first ID, because the loop over the parts increments before use.
            qint32 id = firstID - 1;
            for (const TKernelResultFile& result : results) {
                // Parts and types run in parallel, in the importer's saving order: ground model,
                // action, analysis. The pointers refer into results, which is no longer changed.
                const TKernelResultPart* parts[] = {&result.GroundModel, &result.Action, &result.Analysis};
                const char* types[] = {"Y1GRGRM", "Y1GRACTN", "Y1GRANLY"};
                // The analysis comes third, so its ID is known ahead: with id at 1 the ground
                // model gets 2, the action 3 and the analysis 4. The sequences after the loop need
                // it.
                const qint32 analysisID = id + 3;
                for (int p = 0; p < 3; ++p) {
                    ++id;
                    // Project, the ID padded to four digits and six zeros: object 5 gives
                    // ABC1230005000000. A thousand files use 3,000 IDs, which still fits the four
                    // digits.
                    const QString invid = kProject + QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')) +
                                          QStringLiteral("000000");
                    tables[0].Rows.append({{QStringLiteral("PRJ_ID"), kProject},
                                           {QStringLiteral("LOCID"), id},
                                           {QStringLiteral("INVID"), invid},
                                           {QStringLiteral("LOCTYPE"), QString::fromLatin1(types[p])},
                                           {QStringLiteral("LONGNAME"), parts[p]->TreeName}});
                    // Links the objects as the importer does: the analysis, part 2, has the
                    // generator as parent, the two others have the analysis result.
                    tables[1].Rows.append({{QStringLiteral("PRJ_ID"), kProject},
                                           {QStringLiteral("LOCID"), id},
                                           {QStringLiteral("RECID"), 1},
                                           {QStringLiteral("LONGNAME"), parts[p]->TreeName},
                                           {QStringLiteral("OBJECTGUID"), parts[p]->GUID},
                                           {QStringLiteral("PARENTGUID"),
                                            p == 2 ? bench.Generator->GUID() : result.Analysis.GUID},
                                           {QStringLiteral("ANTYPEGUID"),
                                            result.AnalysisType.Attr(QStringLiteral("valueGUID"))},
                                           {QStringLiteral("OBJECTOPT"), 2}});
                    // The class data: the part's parameters as one text in
                    // every other column.
                    QStringList text;
                    for (const TKernelElement& e : parts[p]->Parameters)
                        text << e.Attr(QStringLiteral("name")) + QLatin1Char('=') +
                                    e.Attr(QStringLiteral("value"));
                    for (const TKernelResultGroup& group : parts[p]->Groups)
                        for (const TKernelElement& e : group.Parameters)
                            text << e.Attr(QStringLiteral("name")) + QLatin1Char('=') +
                                        e.Attr(QStringLiteral("value"));
                    // The keys are set first; the loop over the columns then fills what is not yet
                    // in the map, so the keys keep their values and the class columns carry the
                    // text.
                    QVariantMap classRow{{QStringLiteral("PRJ_ID"), kProject},
                                         {QStringLiteral("LOCID"), id},
                                         {QStringLiteral("RECID"), 1}};
                    const QString joined = text.join(QLatin1Char('\n'));
                    for (const QString& column : tables[size_t(2 + p)].Columns)
                        if (!classRow.contains(column)) classRow.insert(column, joined);
                    tables[size_t(2 + p)].Rows.append(classRow);
                }
                // Counts from 1 anew in each file and serves as both RECID and SNDID, which need
                // to be unique just within the one analysis object.
                int sndID = 0;
                for (const TKernelDataSequence& seq : KernelDataSequences(result.Series)) {
                    ++sndID;
                    tables[5].Rows.append(
                        {{QStringLiteral("PRJ_ID"), kProject},
                         {QStringLiteral("LOCID"), analysisID},
                         {QStringLiteral("RECID"), sndID},
                         {QStringLiteral("SNDID"), sndID},
                         {QStringLiteral("SNDNAME"), seq.Name},
                         {QStringLiteral("PARDESC"),
                          QStringLiteral("MorvelDepthName:") + seq.IndependentName},
                         {QStringLiteral("SNDDATA"), seq.Lines.join(QLatin1Char('\n')).toUtf8()}});
                }
            }
            // One transaction around the whole batch; without it SQLite would commit each inserted
            // row by itself and the disk syncs would dominate the time.
            sqlite.transaction();
            for (const TBareTable& table : tables) {
                // Without columns the statement would not be valid SQL, and without rows there is
                // nothing to bind.
                if (table.Rows.isEmpty() || table.Columns.isEmpty()) continue;
                QSqlQuery insert(sqlite);
                QStringList marks;
                for (qsizetype c = 0; c < table.Columns.size(); ++c)
                    marks << QStringLiteral("?");
                // The three texts go into a single arg call, which replaces the places in one
                // pass, so a percent sign inside a name is not taken for another place.
                insert.prepare(
                    QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(table.Name, table.Columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
                // execBatch wants one list per placeholder, in the order of the marks and of equal
                // length, so the rows are turned into columns here. A key missing from a row gives
                // an invalid QVariant, which is bound as NULL.
                for (const QString& column : table.Columns) {
                    QVariantList values;
                    values.reserve(table.Rows.size());
                    for (const QVariantMap& row : table.Rows)
                        values << row.value(column);
                    insert.addBindValue(values);
                }
                insert.execBatch();
            }
            sqlite.commit();
            state.PauseTiming();
        }
        rows = bench.Rows();
        // Here no list of created objects exists, so the filled blobs are what shows that the
        // sequences arrived.
        if (bench.Blobs() != 2 * files) {
            state.SkipWithError("not every series went into its blob");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    state.SetItemsProcessed(state.iterations() * files);
}

}  // namespace

// One iteration is fixed because each builds a complete database and its files. Both variants take
// the same sizes, so their times can be compared pair by pair and the step from 100 to 1,000 shows
// whether the cost per file stays level.
BENCHMARK(BM_ResultImport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResultImport_Bare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
