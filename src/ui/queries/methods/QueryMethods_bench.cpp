// The NEN 5104 run over a query of sample-bearing objects of an SQLite
// database, as the method window starts it (TYClass_QueryMethod_CalcNEN:
// every object loaded with its sample table, each record classified, the
// object saved), beside the bare reference: one SELECT of all sample
// records of those objects, the same classification in a plain loop, and
// one transaction of prepared UPDATEs of the result fields. N objects of 20
// records each, filled once before the timed part; both runs must leave the
// same result fields.
//
//   BM_NenQuery        the query method
//   BM_NenQuery_Bare   SELECT + NenClassifier + one UPDATE transaction
#include "foundation/helpers/QuarvoBenchMain.h"
#include "ui/queries/methods/NenClassifier.h"
#include "ui/queries/methods/QueryMethods.h"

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
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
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

// Both runs check their counts against this number, and Fill spreads the records by it: record i
// goes to object (i - 1) / 20 + 1 as record (i - 1) % 20 + 1, so i = 21 becomes object 2, record
// 1.
constexpr int NenRecords = 20;
// These names create the fields of the sample table and form the SELECT of the bare run, while the
// INSERT in Fill spells them out again, so a new input has to go into both places. Record 1 gets
// P002 3.5, P063 6.5, P2 27.5, P63 98, P200 100, PERCZAND 11, PORGSTOF 6.5 and D50 120.
constexpr const char* NenInputs[] = {"P002", "P063", "P2", "P63", "P200", "PERCZAND", "PORGSTOF", "D50"};
// The result fields the sample table holds, in the order written.
constexpr const char* NenOutputs[] = {"GRSOORT",    "TOEVOEG",   "BIJMENG",   "GROEP",    "KODE",
                                      "TOEVMEDIAA", "TOEVHUMUS", "TOEVGRIND", "TOEVKWAAR"};

// Index is the position in NenOutputs, so the cases have to follow the order of that array. The
// last name, index 8, is taken by the default branch, and a name appended to the array needs a
// case of its own.
QString OutputValue(const NenResult& N, int Index)
{
    switch (Index) {
    case 0: return N.GRSOORT;
    case 1: return N.TOEVOEG;
    case 2: return N.BIJMENG;
    // Fill has emptied GROEP before the bare run, so writing an empty value here leaves the same
    // result as not touching the field.
    case 3: return N.Group != 0 ? QString::number(N.Group) : QString();  // 0 leaves GROEP alone
    case 4: return N.KODE;
    case 5: return N.TOEVMEDIAA;
    case 6: return N.TOEVHUMUS;
    case 7: return N.TOEVGRIND;
    default: return N.TOEVKWAAR;
    }
}

// One database for the whole run: the program's classes and services, the
// type "NLBSGRCL" with its general data "NLBLOC" and the sample table
// "NLGCLAAG" (inputs and results as texts, as the type stores them).
struct TNenBench {
    // The steps build on each other: class registrations come first, then the structures,
    // configuration and type definitions, then the services, the application and finally the
    // database. The destructor takes down everything from the query services back to the
    // structures in the opposite order, so a step added here needs its counterpart there.
    TNenBench()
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
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Samples"));
        type->SetCanCreate(true);
        // Puts a table structure with the two key fields LOCID and RECID into the core structures
        // and lists its name with the type. The structure is returned so that the caller can
        // append the fields particular to that table.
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
        main->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                    QStringLiteral("Name"));
        TYClass_TableStructure* samples = add("NLGCLAAG", 2);
        samples->FieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2, 0, 0,
                                       QStringLiteral("Depth"));
        for (const char* f : NenInputs)
            samples->FieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 10, 0, 0, 0,
                                           QString::fromLatin1(f));
        for (const char* f : NenOutputs)
            samples->FieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0, 0, 0,
                                           QString::fromLatin1(f));
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        CreateQuarvoApplication();
        // The file lies in the temporary folder, and its path is kept because Bare opens the same
        // file through a second connection.
        File = Folder.filePath(QStringLiteral("nen.db"));
        const QString connection = CreateEmptyQuarvoDatabase(File);
        TYClass_Databases* list = QuarvoDatabases();
        Database =
            list->DatabaseAt(list->AddDatabase(FDC_DataBase, QStringLiteral("Bench"), false, QString()));
        Database->Settings()->SetConnectionString(connection);
        if (!Database->QuarvoOpen()) throw std::runtime_error("the database did not open");
        // Type registration and the table check precede the CREATE INDEX statements below, which
        // need the QUARVO_LOC_ tables to exist.
        Database->OBJECTTYPE_Register(QStringLiteral("NLBSGRCL"));
        Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("NLBSGRCL"));
        Database->PRJMAN_Prepare();
        // The keys a program database has on its object tables.
        Link().ExecuteSQL(
            QStringLiteral("CREATE UNIQUE INDEX BENCH_NLBLOC ON QUARVO_LOC_NLBLOC (PRJ_ID, LOCID)"));
        // The three columns are the key by which the bare UPDATE finds its record, and their
        // leading part also serves its SELECT by project and object. Without the index every
        // UPDATE would search the table, and the time would grow with the square of the record
        // count.
        Link().ExecuteSQL(QStringLiteral(
            "CREATE UNIQUE INDEX BENCH_NLGCLAAG ON QUARVO_LOC_NLGCLAAG (PRJ_ID, LOCID, RECID)"));
    }
    TYDOBASDatabase& Link() { return *Database->YDODatabase(); }

    // N objects in project "BENCH1" with 20 sample records each, their
    // fractions spread so that the classification takes many branches; the
    // result fields empty.
    void Fill(int Objects)
    {
        // The list of "FIELD = NULL" parts is used only on the short path below. A full fill
        // deletes the records and inserts new ones without naming a result field.
        QStringList clear;
        for (const char* f : NenOutputs)
            clear << QStringLiteral("%1 = NULL").arg(QString::fromLatin1(f));
        // With the same size already stored, the inputs are still right and only the results of
        // the last run have to go. In the order registered below the sizes alternate (200, 2000,
        // 200, 2000), so this path serves repeated runs of one size.
        if (Objects == Filled) {
            Link().ExecuteSQL(QStringLiteral("UPDATE QUARVO_LOC_NLGCLAAG SET ") +
                              clear.join(QLatin1Char(',')));
            return;
        }
        // The project row is deleted together with the objects because it is inserted again right
        // after. The existence test keeps the DELETE away from tables the database does not have.
        for (const char* table : {"QUARVO_LOC_LOCREG", "QUARVO_LOC_NLBLOC", "QUARVO_LOC_NLGCLAAG",
                                  "QUARVO_LOCPRMGR", "QUARVO_HIS_NLGCLAAG", "QUARVO_HIS_NLBLOC"})
            if (Link().TableInDBExists(QString::fromLatin1(table)))
                Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        Link().ExecuteSQL(QStringLiteral("INSERT INTO QUARVO_LOCPRMGR (PRJ_ID, PRJ_NAME, PRJ_USER, PRJ_TYPE) "
                                         "VALUES ('BENCH1', 'Bench', 'Bench', 'P')"));
        // The common table expression counts from 1 to the number put in for %1, so one statement
        // can insert any number of rows. It has to stand directly in front of the INSERT that
        // selects from n.
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
        // The substr call keeps the last four characters: object 7 gets 'BENCH10007NLB000', object
        // 2000 gets 'BENCH12000NLB000'. The values stay distinct up to 9999 objects; 10001 would
        // get the same text as 1.
        Link().ExecuteSQL(
            numbers.arg(Objects) +
            QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, INVID) "
                           "SELECT 'BENCH1', i, 'NLBSGRCL', 'S' || i, 'BENCH1' || "
                           "substr('000' || i, -4) || 'NLB000' FROM n"));
        // One general record per object, with the same 'S' and number as name that the register
        // row above and the list built by Query use.
        Link().ExecuteSQL(numbers.arg(Objects) +
                          QStringLiteral("INSERT INTO QUARVO_LOC_NLBLOC (PRJ_ID, LOCID, RECID, LONGNAME) "
                                         "SELECT 'BENCH1', i, 1, 'S' || i FROM n"));
        // Record i: clay 0..59.5 %, silt and sand after it, some organic.
        Link().ExecuteSQL(
            numbers.arg(Objects * NenRecords) +
            QStringLiteral(
                "INSERT INTO QUARVO_LOC_NLGCLAAG (PRJ_ID, LOCID, RECID, DEPTH, P002, P063, P2, P63, P200, "
                "PERCZAND, PORGSTOF, D50) SELECT 'BENCH1', (i - 1) / %1 + 1, (i - 1) % %1 + 1, "
                "((i - 1) % %1) * 0.5, (i * 7 % 120) / 2.0, (i * 7 % 120) / 2.0 + (i * 3 % 30), "
                "(i * 7 % 120) / 2.0 + (i * 3 % 30) + 20 + (i % 5), 97 + (i % 3), 100, "
                "(i * 11 % 90), (i * 13 % 40) / 2.0, 100 + (i % 50) * 20 FROM n")
                .arg(NenRecords));
        // Set after the inserts, so a fill left early by an exception is not taken for a complete
        // one by the next call.
        Filled = Objects;
    }
    // Builds the result list by hand instead of running a selection. The numbers 1 to Objects and
    // the project are those Fill inserts, and Executed is set because the list already stands for
    // a finished query.
    QuarvoPtr<TYClass_YQQuery> Query(int Objects)
    {
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        for (int i = 1; i <= Objects; ++i)
            query->QueryResult()->Objects()->AddLocationObject(QStringLiteral("BENCH1"), i,
                                                               QStringLiteral("S%1").arg(i));
        query->Executed = true;
        return query;
    }
    // The result fields of every record, in key order (empty and NULL alike).
    QStringList Results()
    {
        QStringList fields;
        for (const char* f : NenOutputs)
            fields << QString::fromLatin1(f);
        // Reading goes through the second connection, which sees only what has been committed. The
        // comparison therefore covers what really reached the file, for both runs.
        QSqlQuery q(Bare());
        q.exec(QStringLiteral("SELECT %1 FROM QUARVO_LOC_NLGCLAAG ORDER BY LOCID, RECID")
                   .arg(fields.join(QLatin1Char(','))));
        QStringList rows;
        while (q.next()) {
            QStringList cells;
            // A NULL becomes an empty text and outer blanks are cut, so the two runs may differ in
            // how they store an empty field without failing the comparison.
            for (int i = 0; i < fields.size(); ++i)
                cells << q.value(i).toString().trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The reference's own connection to the file, opened once.
    QSqlDatabase Bare()
    {
        const QString name = QStringLiteral("bare-nen");
        // Qt keeps the connection under its name, so later calls get a handle to the one already
        // opened and not a new connection.
        if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(File);
        if (!db.open()) throw std::runtime_error("the reference connection did not open");
        return db;
    }

    ~TNenBench()
    {
        // The handle lives only until the end of this statement. removeDatabase below expects that
        // no handle is left in use, and closing also releases the file before the temporary folder
        // is deleted.
        if (QSqlDatabase::contains(QStringLiteral("bare-nen")))
            QSqlDatabase::database(QStringLiteral("bare-nen")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("bare-nen"));
        FreeQuarvoApplication();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        FreeQuarvoObjectTypeDefinitions();
        FreeQuarvoConfig();
        SetQuarvoSystemStructures(nullptr);
    }
    // Members are destroyed in reverse order of declaration, so the folder, declared first, is
    // removed last, after the structures. They in turn are freed after the destructor body has
    // withdrawn the global pointer to them.
    QTemporaryDir Folder;
    QString File;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    TYClass_Database* Database = nullptr;
    // No size is -1, so the first Fill always inserts the full data.
    int Filled = -1;
    // The result fields the method's run left per size, for the reference to match.
    std::map<int, QStringList> MethodResults;
};

// Held by pointer so that main decides when it is freed; a plain global object would outlive the
// application object.
std::unique_ptr<TNenBench> GBench;

TNenBench& Bench()
{
    // Built at the first benchmark that asks for it, which is after main has created the
    // application object. Both benchmarks call this ahead of their timed loop.
    if (!GBench) GBench = std::make_unique<TNenBench>();
    return *GBench;
}

void BM_NenQuery(benchmark::State& State)
{
    TNenBench& b = Bench();
    const int objects = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(objects);
        QuarvoPtr<TYClass_YQQuery> query = b.Query(objects);
        // A new method object per iteration starts with fresh counters, which the check after the
        // run relies on.
        auto method = TY_Quarvo::CreateRoot<TYClass_QueryMethod_CalcNEN>();
        State.ResumeTiming();
        method->Execute(*b.Database, *query);
        State.PauseTiming();
        // For 200 objects this demands 4000 classified records and 200 processed objects. A run
        // that skipped some would otherwise look fast, and after SkipWithError the loop has to be
        // left by hand.
        if (method->Classified != objects * NenRecords || method->Run.Processed != objects) {
            State.SkipWithError("not every record classified");
            break;
        }
        // Kept by size for the bare run of the same size, which compares its own rows with these.
        b.MethodResults[objects] = b.Results();
        // The next round begins with PauseTiming, which requires a running timer.
        State.ResumeTiming();
    }
    State.counters["records"] = objects * NenRecords;
}

void BM_NenQuery_Bare(benchmark::State& State)
{
    TNenBench& b = Bench();
    const int objects = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(objects);
        // Fetched while the clock stands, so opening the connection the first time is not charged
        // to the bare run.
        QSqlDatabase db = b.Bare();
        State.ResumeTiming();
        // The two keys come first because the rows below take them by position, as values 0 and 1.
        QStringList inputs{QStringLiteral("LOCID"), QStringLiteral("RECID")};
        for (const char* f : NenInputs)
            inputs << QString::fromLatin1(f);
        QSqlQuery select(db);
        // The rows are read once from front to back, so Qt need not cache them.
        select.setForwardOnly(true);
        select.exec(
            QStringLiteral("SELECT %1 FROM QUARVO_LOC_NLGCLAAG WHERE PRJ_ID = 'BENCH1' AND LOCID <= %2")
                .arg(inputs.join(QLatin1Char(',')))
                .arg(objects));
        struct Row {
            int Loc, Rec;
            NenResult N;
        };
        std::vector<Row> rows;
        rows.reserve(size_t(objects) * NenRecords);
        while (select.next()) {
            const QSqlRecord record = select.record();
            // A field the SELECT lacks is reported as no value at all, one that is present but
            // empty as an empty text, so the classifier can tell them apart.
            auto read = [&](const QString& Name) -> std::optional<QString> {
                const int f = record.indexOf(Name);
                if (f < 0) return std::nullopt;
                return record.value(f).toString();
            };
            NenSample sample;
            QString bad;
            // A record that cannot be read is dropped here and shows up later as a row count below
            // the expected one.
            if (!NenClassifier::ReadSample(read, sample, bad)) continue;
            rows.push_back(
                {record.value(0).toInt(), record.value(1).toInt(), NenClassifier::Classify(sample)});
        }
        // Ends the read statement before the same connection starts to write.
        select.finish();
        QStringList sets;
        for (const char* f : NenOutputs)
            sets << QStringLiteral("%1 = ?").arg(QString::fromLatin1(f));
        // Without the explicit transaction SQLite would commit every UPDATE on its own, and the
        // time would be mostly that of the commits.
        db.transaction();
        QSqlQuery update(db);
        update.prepare(
            QStringLiteral("UPDATE QUARVO_LOC_NLGCLAAG SET %1 WHERE PRJ_ID = 'BENCH1' AND LOCID = ? "
                           "AND RECID = ?")
                .arg(sets.join(QLatin1Char(','))));
        // The statement is prepared once and only its values change. Positions 0 to 8 take the
        // nine result fields, 9 the LOCID and 10 the RECID, matching the order of the question
        // marks.
        for (const Row& r : rows) {
            for (int i = 0; i < int(std::size(NenOutputs)); ++i)
                update.bindValue(i, OutputValue(r.N, i));
            update.bindValue(int(std::size(NenOutputs)), r.Loc);
            update.bindValue(int(std::size(NenOutputs)) + 1, r.Rec);
            update.exec();
        }
        db.commit();
        State.PauseTiming();
        if (int(rows.size()) != objects * NenRecords) {
            State.SkipWithError("not every record classified");
            break;
        }
        // When the method's run was left out, for example by a filter, there is nothing stored for
        // this size and the comparison is passed over.
        if (b.MethodResults.count(objects) && b.Results() != b.MethodResults[objects]) {
            State.SkipWithError("the reference wrote other results than the method");
            break;
        }
        State.ResumeTiming();
    }
    State.counters["records"] = objects * NenRecords;
}

}  // namespace

// The method is registered ahead of the reference so that its results are there to compare with.
// The arguments give 4000 and 40000 records, and each size is run for a single iteration.
BENCHMARK(BM_NenQuery)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NenQuery_Bare)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The application object first, and everything freed before it goes.
int main(int argc, char** argv)
{
    // Qt reads the variable when the application object is constructed, so it is set before that,
    // and a value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The word class makes the name mean the type even if a function or variable of the same name
    // would hide it.
    class QuarvoApplication app(argc, argv);
    const int rc = RunQuarvoBenchmarks(argc, argv);
    GBench.reset();
    return rc;
}
