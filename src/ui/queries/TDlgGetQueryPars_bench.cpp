// The query editors against the bare program doing the same visible work:
// BM_QueryParamsDialog/N builds and lays out the parameter dialog for a
// sub-query of N parameter conditions, BM_QueryParamsDialog_Bare/N makes N
// QLabel + QLineEdit rows directly; BM_QueryValueList reads the value list
// of a field with 200,000 distinct values (a SQLite file) as the builder
// does, BM_QueryValueList_Bare the same SELECT DISTINCT through a bare
// QSqlQuery with a client sort. A run accepts Google Benchmark's flags.
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/queries/QueryBuilderLogic.h"
#include "ui/queries/TDlgGetQueryPars.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int DistinctValues = 200000;

// Puts the conditions into one branch, on the fields T.F0, T.F1 and so on. The flag alternates, so
// 50 rows give 25 conditions with true and 25 with false. The query returned has to stay alive
// while the dialog uses its single query.
QuarvoPtr<TYClass_YQQuery> ParamQuery(int Rows)
{
    auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    q->SetQueryName(QStringLiteral("Bench"));
    TYClass_YQSingleQuery* s = q->SingleQueries()->AddQuery();
    TYClass_YQOr* branch = s->Where()->AddOr();
    for (int i = 0; i < Rows; ++i)
        branch->AddAnd(QStringLiteral("T.F%1").arg(i), QStringLiteral("= :?"), i % 2 == 0);
    return q;
}

void BM_QueryParamsDialog(benchmark::State& State)
{
    // The query is made once, outside the timed loop. The dialog is built anew in each pass
    // because Prepare fills it only once, and its destruction is timed too.
    auto q = ParamQuery(int(State.range(0)));
    for (auto _ : State) {
        TDlgGetQueryPars dialog;
        dialog.Prepare(nullptr, *q->FirstSingleQuery());
        // The dialog is never shown, so the layout has to be forced; otherwise its work would be
        // missing from the measurement.
        dialog.layout()->activate();
        benchmark::DoNotOptimize(dialog.Rows().size());
        // What the widgets posted is handled, as the event loop would.
        QCoreApplication::sendPostedEvents();
    }
}

void BM_QueryParamsDialog_Bare(benchmark::State& State)
{
    const int rows = int(State.range(0));
    for (auto _ : State) {
        // Being the parent, the box deletes the labels and edits at the end of each pass, so this
        // loop also pays for the destruction.
        QWidget box;
        for (int i = 0; i < rows; ++i) {
            auto* label = new QLabel(QStringLiteral("T.F%1  ").arg(i), &box);
            label->move(15, i * 24);
            label->adjustSize();
            auto* edit = new QLineEdit(&box);
            edit->setMaxLength(255);
            edit->move(120, i * 24);
            edit->resize(250, edit->sizeHint().height());
        }
        box.adjustSize();
        QCoreApplication::sendPostedEvents();
    }
}

// A SQLite file with one table of DistinctValues distinct texts, made once.
struct TValueTable {
    // Members are destroyed in reverse order, so the database is released before the directory
    // with its file is removed.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_YQSingleQuery> Query = TY_Quarvo::CreateRoot<TYClass_YQSingleQuery>();
    QuarvoPtr<TYClass_SystemStructures> Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
    TValueTable()
    {
        // Set before the database is created and taken back in the destructor, whose body runs
        // before the member Structures is released. The global pointer therefore does not outlive
        // its object.
        SetQuarvoSystemStructures(Structures.get());
        const QString connection = CreateEmptyQuarvoDatabase(Dir.filePath(QStringLiteral("values.db")));
        Db = TY_Quarvo::CreateRoot<TYClass_Database>();
        Db->SetDatabaseName(QStringLiteral("Bench"));
        Db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
        Db->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
        // The database's own Qt connection is used, so the table lands in the file that both value
        // list benchmarks read.
        QSqlDatabase sql = QSqlDatabase::database(Db->YDODatabase()->QtConnectionName());
        QSqlQuery q(sql);
        q.exec(QStringLiteral("CREATE TABLE QUARVO_LOC_VALS (V VARCHAR(20))"));
        // One transaction covers the inserts; without it SQLite would commit each of the 200,000
        // rows by itself, which is far slower.
        sql.transaction();
        q.prepare(QStringLiteral("INSERT INTO QUARVO_LOC_VALS (V) VALUES (?)"));
        // 7919 has no common factor with 200,000, so the products modulo 200,000 give each number
        // once: i = 1 gives V007919 and i = 26 gives V005894. The largest product, about 1.58
        // billion, still fits an int. Padding to six digits makes the text order equal the numeric
        // order.
        for (int i = 0; i < DistinctValues; ++i) {
            // Not in sorted order, so that the sort has work to do.
            q.addBindValue(QStringLiteral("V%1").arg((i * 7919) % DistinctValues, 6, 10, QLatin1Char('0')));
            q.exec();
        }
        sql.commit();
        Query->SetQueryType(yqsqt_UserTemplate);
    }
    ~TValueTable() { SetQuarvoSystemStructures(nullptr); }
};

// Benchmark functions receive only their state, so main passes the table through this pointer; it
// is valid only while the benchmarks run.
TValueTable* GValues = nullptr;

void BM_QueryValueList(benchmark::State& State)
{
    for (auto _ : State) {
        const QStringList list =
            ReadQueryValueList(*GValues->Db, *GValues->Query, QStringLiteral("QUARVO_LOC_VALS.V"), QString());
        // The table holds far more values than the limit, so a list of another length means that
        // the reading failed or was cut wrongly.
        if (list.size() != QueryValueListLimit) State.SkipWithError("not 256 values");
    }
}

void BM_QueryValueList_Bare(benchmark::State& State)
{
    QSqlDatabase sql = QSqlDatabase::database(GValues->Db->YDODatabase()->QtConnectionName());
    for (auto _ : State) {
        QSqlQuery q(sql);
        // Forward-only reading spares Qt from caching the rows already passed.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT DISTINCT V FROM QUARVO_LOC_VALS ORDER BY V"));
        QStringList list;
        while (q.next())
            list.append(q.value(0).toString());
        list.sort();
        // Cut only after the whole result has been fetched and sorted, so the loop pays for all
        // 200,000 values.
        list.resize(QueryValueListLimit);
        benchmark::DoNotOptimize(list.size());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is created, which loads the platform plugin. A
    // platform chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QuarvoApplication app(argc, argv);
    RegisterQuarvoValueListClasses();
    RegisterQuarvoFoundationClasses();
    RegisterQuarvoDatabaseClasses();
    RegisterQuarvoTablesClasses();
    RegisterQuarvoQueriesClasses();
    CreateGlobalImageLists();
    {
        // The block ends the table's life before the image lists are freed and the application
        // object goes. The table is filled even if a filter selects only the dialog benchmarks.
        TValueTable values;
        GValues = &values;
        for (auto* b : {benchmark::RegisterBenchmark("BM_QueryParamsDialog", BM_QueryParamsDialog),
                        benchmark::RegisterBenchmark("BM_QueryParamsDialog_Bare", BM_QueryParamsDialog_Bare)})
            b->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
        for (auto* b : {benchmark::RegisterBenchmark("BM_QueryValueList", BM_QueryValueList),
                        benchmark::RegisterBenchmark("BM_QueryValueList_Bare", BM_QueryValueList_Bare)})
            b->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        // Cleared while the table still exists, so the pointer never dangles.
        GValues = nullptr;
    }
    FreeGlobalImageLists();
    return 0;
}
