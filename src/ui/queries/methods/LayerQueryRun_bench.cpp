// The layer-query run over a query of N locations of 8 layers each in an
// SQLite file, as the method window starts it (TYClass_QueryMethod_LayerQuery:
// the head rows and the definition, then every object loaded, its layer
// table classified and its YLQ_LAYER rows written in a transaction of their
// own), beside the bare reference: one SELECT of all layers of those
// locations, the same classification (SVQMain_CalcOperationLayer) over a
// table per location in a plain loop, and one transaction of prepared
// INSERTs into YLQ_LAYER. Both runs must write the same rows.
//
//   BM_LayerQueryRun        the query method
//   BM_LayerQueryRun_Bare   SELECT + classification + one INSERT transaction
#include "foundation/helpers/QuarvoBenchMain.h"
#include "ui/queries/methods/LayerQueryRun.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/database/IQuarvoDatabaseServices.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Fill uses it to cut one running number into location and record numbers, so 1000 locations give
// 8000 rows in SOILLAY.
constexpr int LayersPerLocation = 8;
// The locations are spread over projects of at most this many.
constexpr int LocationsPerProject = 5000;
// The CASE in Fill writes these same four codes as literals; a code changed here has to be changed
// there and in the clause definitions too.
const char* const SoilCodes[] = {"mS", "fS", "G", "u"};
// One order serves the SELECT in Rows and the INSERT of the reference. PRJ_ID has to stay first,
// because the reference treats index 0 differently when it binds blanks. YLQ_ID is left out, since
// the two runs may have different numbers and would otherwise never compare equal.
const char* const ResultFields[] = {"PRJ_ID",    "LOCID",  "RECID",     "DEPTHFROM", "DEPTHTO",
                                    "THICKNESS", "RES_ID", "RES_VALUE", "RES_ERR"};

// One database for the whole run: the type "NLBSGRCL" with its general data
// "NLBLOC" and the layer table "SOILLAY" (DEPTH, SOIL over the dictionary
// SOILDIC), and the layer query "Sand" (mS, fS), "Kies" (G) and "Sand not
// Kies" with a classification of the first two.
struct TLayerBench {
    // Builds in order of dependence: class registrations, structures and configuration, the object
    // type, the services and the application, then the database with its tables, and last the
    // dictionary and the layer query. The destructor frees in roughly the opposite order.
    TLayerBench()
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoObjectsAccessClasses();
        RegisterQuarvoQueriesClasses();
        RegisterQuarvoCoreClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
        CreateQuarvoConfig(Folder.path() + QLatin1Char('/'));
        TYClass_ObjectTypeDefinitions* types = CreateQuarvoObjectTypeDefinitions();
        auto* type = types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("NLBSGRCL"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Boreholes"));
        type->SetCanCreate(true);
        // Adds a table structure with the LOCID and RECID fields that both tables share and lists
        // it among the type's core tables. It returns the structure so that the caller can append
        // the table's own fields.
        auto add = [&](const char* Desc, quint16 Type) {
            auto* s = types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->Description()->SetTab_Desc(QString::fromLatin1(Desc));
            s->Description()->SetTab_Type(Type);
            s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
            s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
            type->CoreTableNames()->AddString(QString::fromLatin1(Desc));
            return s;
        };
        TYClass_TableStructure* main = add("NLBLOC", 1);
        main->Description()->SetIsMainTab(true);
        main->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0);
        TYClass_TableStructure* layers = add("SOILLAY", 2);
        layers->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        layers->FieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0);
        // Has to be the same name as the descriptor given to Soil further down.
        layers->FieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("SOILDIC"));
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        CreateQuarvoApplication();
        File = Folder.filePath(QStringLiteral("layers.db"));
        const QString connection = CreateEmptyQuarvoDatabase(File);
        TYClass_Databases* list = QuarvoDatabases();
        // AddDatabase returns a position in the list, which DatabaseAt turns into the pointer kept
        // here. The destructor does not delete that pointer.
        Database =
            list->DatabaseAt(list->AddDatabase(FDC_DataBase, QStringLiteral("Bench"), false, QString()));
        Database->Settings()->SetConnectionString(connection);
        if (!Database->QuarvoOpen()) throw std::runtime_error("the database did not open");
        // The type is registered before its tables are checked, and these calls come before the
        // indexes below, which can only be created on tables that exist.
        Database->OBJECTTYPE_Register(QStringLiteral("NLBSGRCL"));
        Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("NLBSGRCL"));
        Database->PRJMAN_Prepare();
        Database->LAYERQUERIES_PrepareTables();
        // The keys a program database has on its object tables.
        Link().ExecuteSQL(
            QStringLiteral("CREATE UNIQUE INDEX BENCH_NLBLOC ON QUARVO_LOC_NLBLOC (PRJ_ID, LOCID)"));
        // RECID belongs to this key because a location has eight rows here, against one row in
        // NLBLOC.
        Link().ExecuteSQL(
            QStringLiteral("CREATE UNIQUE INDEX BENCH_SOILLAY ON QUARVO_LOC_SOILLAY (PRJ_ID, LOCID, RECID)"));

        Soil = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        Soil->Description()->SetDescriptor(QStringLiteral("SOILDIC"));
        Soil->Description()->SetDelimiters(QStringLiteral(",-()"));
        for (const char* c : SoilCodes) {
            auto* code = Soil->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(c));
            code->SetDefaultLong(QString::fromLatin1(c));
        }
        // Runs after the loop, once the delimiters and the four codes are in place.
        Soil->REFRESH_CodesRuntimes();
        Lookup.Add(Soil.get());
        Query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        Query->SetObjectTypeDesc(QStringLiteral("NLBSGRCL"));
        Query->DictionaryLookup = &Lookup;
        TYClass_SVQ_Definitions* d = Query->Definitions();
        for (const char* name : {"Sand", "Kies"}) {
            auto* c = d->Clausels()->AddClausel();
            c->SetClauselName(QString::fromLatin1(name));
            c->SetClauselField(QStringLiteral("SOIL"));
        }
        d->Clausels()->ClauselAt(0)->ClauselDef()->SetSingleDef(QStringLiteral("mS,fS"));
        d->Clausels()->ClauselAt(1)->ClauselDef()->SetSingleDef(QStringLiteral("G"));
        // The definitions refer to the clauses by number from 1, while ClauselAt above counts from
        // 0: "$1:" is Sand and "$2:" is Kies.
        for (const char* def : {"$1:", "$2:", "$1: AND NOT $2:"}) {
            auto* l = d->Layers()->AddLayer();
            l->SetLayerName(QStringLiteral("Layer %1").arg(l->LayerID()));
            l->SetLayerDef(QString::fromLatin1(def));
        }
        auto* op = Query->Execute()->Classifications()->AddOperation();
        op->SetOperationName(QStringLiteral("Sand or gravel"));
        // Only the first two layers are classified; the third, "Sand not Kies", is defined but
        // takes no part in the operation.
        op->IDs()->AddIDs({1, 2});
        OperationID = op->OperationID();
    }
    TYDOBASDatabase& Link() { return *Database->YDODatabase(); }
    // Fill and ObjectQuery both build project keys with this, so the objects of the query match
    // the stored rows. The index starts at 0: "BENCH0", "BENCH1".
    static QString Project(int Index) { return QStringLiteral("BENCH%1").arg(Index); }

    // N locations of 8 layers each, the soils cycling through the codes; the
    // earlier runs' rows gone.
    void Fill(int Locations)
    {
        // Result rows go on each call, even when the locations can stay, so that each run starts
        // with empty result tables. The check lets a table that does not exist be passed over.
        for (const char* table : {"QUARVO_YLQ_LAYER", "QUARVO_YLQ_RESDESC", "QUARVO_YLQ_EXECUTE"})
            if (Link().TableInDBExists(QString::fromLatin1(table)))
                Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        // The location rows are reused only when the same size is asked for twice in a row;
        // another size in between means a full refill.
        if (Locations == Filled) return;
        // The old rows have to go first, because the new ones reuse the same project, location and
        // record numbers and would break the unique indexes.
        for (const char* table :
             {"QUARVO_LOC_LOCREG", "QUARVO_LOC_NLBLOC", "QUARVO_LOC_SOILLAY", "QUARVO_LOCPRMGR"})
            if (Link().TableInDBExists(QString::fromLatin1(table)))
                Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        for (int p = 0; p * LocationsPerProject < Locations; ++p) {
            // The last project takes the remainder: 1000 locations fill one project, 10000 fill
            // two of 5000, and 12000 would give 5000, 5000 and 2000.
            const int count = std::min(LocationsPerProject, Locations - p * LocationsPerProject);
            const QVariantMap project{{QStringLiteral("P"), Project(p)}};
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOCPRMGR (PRJ_ID, PRJ_NAME, PRJ_USER, PRJ_TYPE) "
                               "VALUES (:P, 'Bench', 'Bench', 'P')"),
                project);
            // Yields the numbers 1 to count, so that SQLite makes the rows itself instead of
            // receiving them one at a time. The first number comes out even for a count of 0, but
            // the loop condition keeps count at 1 or more.
            const QString numbers = QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
            // The substr pads the number to four digits: 7 becomes '0007', so INVID is
            // 'BENCH00007NLB000'. From 10000 on the leading digit would be cut off and INVID
            // values would repeat, so LocationsPerProject has to stay below that.
            Link().ExecuteSQL(numbers.arg(count) +
                                  QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, "
                                                 "LONGNAME, INVID) SELECT :P, i, 'NLBSGRCL', 'B' || i, :P || "
                                                 "substr('000' || i, -4) || 'NLB000' FROM n"),
                              project);
            Link().ExecuteSQL(numbers.arg(count) +
                                  QStringLiteral("INSERT INTO QUARVO_LOC_NLBLOC (PRJ_ID, LOCID, RECID, "
                                                 "LONGNAME) SELECT :P, i, 1, 'B' || i FROM n"),
                              project);
            // Number i gives location (i - 1) / 8 + 1 and record (i - 1) % 8 + 1: 8 is location 1,
            // record 8, depth 12, and 9 is location 2, record 1, depth 1.5. The soil uses
            // whole-number division: i = 1 gives 7 / 3 = 2, so 'u'; i = 2 gives 4 % 4 = 0, so
            // 'mS'; i = 3 gives 7 % 4 = 3, so 'fS'.
            Link().ExecuteSQL(
                numbers.arg(count * LayersPerLocation) +
                    QStringLiteral("INSERT INTO QUARVO_LOC_SOILLAY (PRJ_ID, LOCID, RECID, DEPTH, SOIL) "
                                   "SELECT :P, (i - 1) / %1 + 1, (i - 1) % %1 + 1, ((i - 1) % %1 + 1) * 1.5, "
                                   "CASE (i * 7 / 3) % 4 WHEN 0 THEN 'mS' WHEN 1 THEN 'G' WHEN 2 THEN 'u' "
                                   "ELSE 'fS' END FROM n")
                        .arg(LayersPerLocation),
                project);
        }
        Filled = Locations;
    }
    // Lists the objects by hand with the same split as Fill: index 4999 is BENCH0, location 5000,
    // and index 5000 is BENCH1, location 1. Executed is set directly because no search is run to
    // produce the result.
    QuarvoPtr<TYClass_YQQuery> ObjectQuery(int Locations)
    {
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        for (int i = 0; i < Locations; ++i)
            query->QueryResult()->Objects()->AddLocationObject(Project(i / LocationsPerProject),
                                                               i % LocationsPerProject + 1,
                                                               QStringLiteral("B%1").arg(i + 1));
        query->Executed = true;
        return query;
    }
    // The YLQ_LAYER rows of a run, in key order.
    QStringList Rows(qint64 Run)
    {
        QStringList fields;
        for (const char* f : ResultFields)
            fields << QString::fromLatin1(f);
        // Reads over the reference's own connection, which sees the method's rows only once they
        // have been committed.
        QSqlQuery q(Bare());
        q.exec(QStringLiteral("SELECT %1 FROM QUARVO_YLQ_LAYER WHERE YLQ_ID = %2 ORDER BY PRJ_ID, LOCID, "
                              "RECID, RES_ID, DEPTHFROM")
                   .arg(fields.join(QLatin1Char(',')))
                   .arg(Run));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            // Trimmed text makes padded values equal to unpadded ones, and a NULL equal to a
            // blank.
            for (int i = 0; i < fields.size(); ++i)
                cells << q.value(i).toString().trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // A second connection to the same file, apart from the program's own. It is opened on the
    // first call and found by name after that, so the cost of opening it falls into the paused
    // part of the reference.
    QSqlDatabase Bare()
    {
        const QString name = QStringLiteral("bare-layers");
        if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(File);
        if (!db.open()) throw std::runtime_error("the reference connection did not open");
        return db;
    }

    ~TLayerBench()
    {
        // The handle used for closing is a temporary that is gone by the next statement. Qt wants
        // no QSqlDatabase or query still using a connection when removeDatabase is called.
        if (QSqlDatabase::contains(QStringLiteral("bare-layers")))
            QSqlDatabase::database(QStringLiteral("bare-layers")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("bare-layers"));
        // The query goes before the dictionary, which it reaches through the plain pointers in
        // Lookup.
        Query.reset();
        Soil.reset();
        FreeQuarvoApplication();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        FreeQuarvoObjectTypeDefinitions();
        FreeQuarvoConfig();
        // Structures is a member and is destroyed only after this body, so the global pointer is
        // cleared here before it would dangle.
        SetQuarvoSystemStructures(nullptr);
    }
    // Declared first and so destroyed last: the folder with the database file is removed after the
    // other members are gone.
    QTemporaryDir Folder;
    QString File;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_Dictionary> Soil;
    TDictionaryListLookup Lookup;
    QuarvoPtr<TYClass_SVQ_LayerQuery> Query;
    int OperationID = 0;
    // -1 equals no size, so the first Fill does not return early.
    int Filled = -1;
    // The rows the method's run wrote per size, for the reference to match.
    std::map<int, QStringList> MethodRows;
};

// Filled by Bench and emptied by main. Left to static destruction, it would be freed after the
// application object.
std::unique_ptr<TLayerBench> GBench;

// Builds the database on first use rather than at program start, because the benchmarks run only
// after main has created the application object.
TLayerBench& Bench()
{
    if (!GBench) GBench = std::make_unique<TLayerBench>();
    return *GBench;
}

// Times the Execute call; filling the tables, building the object query and reading the rows back
// happen with the timer paused. Each pass gets a new method and an empty definition list, so no
// counts or definitions carry over.
void BM_LayerQueryRun(benchmark::State& State)
{
    TLayerBench& b = Bench();
    const int locations = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(locations);
        QuarvoPtr<TYClass_YQQuery> query = b.ObjectQuery(locations);
        auto method = TY_Quarvo::CreateRoot<TYClass_QueryMethod_LayerQuery>();
        auto definitions = TY_Quarvo::CreateRoot<TYClass_PrjDefItems>();
        qint64 run = 0;
        State.ResumeTiming();
        method->Execute(*b.Database, *query, run, 0, QStringLiteral("Bench"), nullptr, b.OperationID,
                        glqo_class, *b.Query, QStringLiteral("/q/Sand.YLQ"), definitions.get(), b.Project(0));
        State.PauseTiming();
        // A run that missed locations or wrote nothing would give a meaningless time, so it is
        // reported as an error. SkipWithError does not leave the loop by itself, hence the break.
        if (method->Run.Processed != locations || method->LayerRows == 0) {
            State.SkipWithError("not every location classified");
            break;
        }
        // Kept under the size, for the reference run of the same size to compare with.
        b.MethodRows[locations] = b.Rows(run);
        State.ResumeTiming();
    }
    State.counters["locations"] = locations;
}

void BM_LayerQueryRun_Bare(benchmark::State& State)
{
    TLayerBench& b = Bench();
    const int locations = int(State.range(0));
    // Any number would do: Fill has emptied YLQ_LAYER, and the run number is not among the
    // compared fields.
    constexpr qint64 run = 1;
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(locations);
        QSqlDatabase db = b.Bare();
        auto result = TY_Quarvo::CreateRoot<TYClass_Table>();
        // Gives the result table the fields of YLQ_LAYER, from which the column positions are
        // looked up below.
        if (!b.Database->TABLE_SetStructureFromDatabaseStructure(QStringLiteral("YLQLAYER"), result.get())) {
            State.SkipWithError("no YLQ_LAYER structure");
            break;
        }
        State.ResumeTiming();
        QSqlQuery select(db);
        select.setForwardOnly(true);
        // The order is essential: the loop below starts a new location whenever the key changes,
        // so the rows of one location have to arrive together.
        select.exec(QStringLiteral("SELECT PRJ_ID, LOCID, RECID, DEPTH, SOIL FROM QUARVO_LOC_SOILLAY "
                                   "ORDER BY PRJ_ID, LOCID, RECID"));
        auto layers = TY_Quarvo::CreateRoot<TYClass_Table>();
        TYClass_TableStructure* s = layers->TableStructure();
        s->Description()->SetTab_Desc(QStringLiteral("SOILLAY"));
        s->Description()->SetTab_Type(2);
        // The fields are added in the order of the SELECT without PRJ_ID, because the read loop
        // stores values by position.
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        s->GetFieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0);
        s->GetFieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("SOILDIC"));
        QString project;
        int location = -1;
        int rows = 0;
        QStringList names, marks;
        for (const char* f : ResultFields) {
            names << QString::fromLatin1(f);
            marks << QStringLiteral("?");
        }
        // Comes after the nine result fields and is therefore bound at index columns.size(), which
        // is 9.
        names << QStringLiteral("YLQ_ID");
        marks << QStringLiteral("?");
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO QUARVO_YLQ_LAYER (%1) VALUES (%2)")
                           .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        std::vector<int> columns;
        // A name the structure lacks gives a negative index, which the binding below turns into an
        // empty value.
        for (const char* f : ResultFields)
            columns.push_back(result->FindFieldIndex(QString::fromLatin1(f)));
        // Classifies the rows collected in layers for the current location, inserts the result and
        // empties layers for the next one. With location still at -1 nothing has been collected,
        // and it returns at once.
        auto classify = [&] {
            if (location < 0) return;
            TQuarvoObjectLayerQueryInfo info;
            info.ObjectID = location;
            info.ObjectDescriptor = QStringLiteral("NLBSGRCL");
            b.Query->SVQMain_InitLayerQueryExecute(info);
            // One result table serves every location; without clearing it, the rows of earlier
            // locations would be inserted again.
            result->ClearRecords();
            bool notUnique = false;
            b.Query->SVQMain_CalcOperationLayer(glqo_class, *layers, b.OperationID, project, int(run),
                                                *result, 0, notUnique);
            for (int r = 0; r < result->GetRecordCount(); ++r) {
                const TYClass_Record& record = *result->GetRecord(r);
                for (size_t c = 0; c < columns.size(); ++c) {
                    const QString v = columns[c] < 0 ? QString() : record.GetValue(columns[c]);
                    // Blank values are stored as NULL, except in PRJ_ID at index 0, which is bound
                    // as it is.
                    insert.bindValue(int(c), c == 0                  ? QVariant(v)
                                             : v.trimmed().isEmpty() ? QVariant()
                                                                     : QVariant(v));
                }
                insert.bindValue(int(columns.size()), run);
                insert.exec();
                ++rows;
            }
            layers->ClearRecords();
        };
        while (select.next()) {
            // The ninth row, BENCH0 location 2, triggers the classification of location 1. The
            // project is compared too, because location numbers start again at 1 in each project.
            // The very first row also gets here, and classify then does nothing.
            if (select.value(0).toString() != project || select.value(1).toInt() != location) {
                classify();
                project = select.value(0).toString();
                location = select.value(1).toInt();
            }
            TYClass_Record* r = layers->AppendRecord();
            r->RecordID = layers->RecordCount();
            // Columns 1 to 4 of the SELECT go to fields 0 to 3, LOCID to SOIL; column 0, the
            // project, is held in its own variable.
            for (int f = 1; f < 5; ++f)
                r->SetValue(f - 1, select.value(f).toString());
        }
        // No further row follows the last location to trigger its classification, so it is done
        // here.
        classify();
        db.commit();
        State.PauseTiming();
        if (rows == 0) {
            State.SkipWithError("no layer rows written");
            break;
        }
        // Compares only when the method has already run for this size; with the reference selected
        // alone there is nothing to match. Testing count first keeps operator[] from adding an
        // empty entry.
        if (b.MethodRows.count(locations) && b.Rows(run) != b.MethodRows[locations]) {
            State.SkipWithError("the reference wrote other rows than the method");
            break;
        }
        State.ResumeTiming();
    }
    State.counters["locations"] = locations;
}

}  // namespace

// The method is registered before the reference so that its rows are there to compare with. One
// iteration per size is enough to write 1000 or 10000 locations once, the larger size being spread
// over two projects.
BENCHMARK(BM_LayerQueryRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
// The sizes have to be the same as for the method, as the stored rows are looked up by size.
BENCHMARK(BM_LayerQueryRun_Bare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The application object first, and everything freed before it goes.
int main(int argc, char** argv)
{
    // Has to happen before the application object is made, since Qt chooses its platform plugin
    // then. A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The class keyword names the type even where a function of the same name would hide it.
    class QuarvoApplication app(argc, argv);
    const int rc = RunQuarvoBenchmarks(argc, argv);
    // Frees the database, services and application data while app still exists; app is destroyed
    // only when main returns.
    GBench.reset();
    return rc;
}
