// The formula run over every location of an SQLite database, as the
// window's run does it (RunFormulasOverDatabase: the register read in the
// order of the inventory IDs, the progress text and the type's formulas
// looked up per run of one type, each location loaded, calculated and saved
// by the objects access), beside the bare reference: a loop that calls
// OBJECT_CalculateFormulas for the same register rows, read before the timed
// part; and the floor the database sets, one UPDATE of the same field in one
// transaction. N locations (1,000 and 10,000) of the type "CALC" in projects
// of 5,000, filled before the timed part.
//
//   BM_FormulaRun        the command's run
//   BM_FormulaRun_Bare   OBJECT_CalculateFormulas over the same rows
//   BM_FormulaRun_Floor  one SQL UPDATE in one transaction
#include "commands/projects/Meth_ObjectCalculateFormulasRun.h"
#include "foundation/helpers/QuarvoBenchMain.h"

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
#include "data/tables/structures/TYClass_CalcFormulas.h"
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
#include "model/objects/access/TY_DBData_Object.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "ui/framework/controls/QuarvoApplication.h"

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// The locations are spread over projects of at most this many (a project
// numbers 1 to 9998).
constexpr int FormulaBenchPerProject = 5000;

// One database for the whole run: the program's classes and services, the
// type "CALC" whose general data hold AVAL and BVAL with the formula
// BVAL = AVAL * 2, its tables made once; each size is filled once, outside
// the timed part.
struct TFormulaBench {
    TFormulaBench()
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
        type->SetDescriptor(QStringLiteral("CALC"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Calculated"));
        type->SetCanCreate(true);
        auto* s = types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QStringLiteral("CALCLOC"));
        s->Description()->SetTab_Type(1);
        s->Description()->SetIsMainTab(true);
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 4, 0, 0, 0,
                                 QStringLiteral("Record"));
        s->FieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 40, 0, 0, 0,
                                 QStringLiteral("Name"));
        s->FieldDefs()->AddField(QStringLiteral("AVAL"), QStringLiteral("N"), 10, 0, 0, 0,
                                 QStringLiteral("A"));
        s->FieldDefs()->AddField(QStringLiteral("BVAL"), QStringLiteral("N"), 10, 0, 0, 0,
                                 QStringLiteral("B"));
        auto* f = s->GetCalcFormulas()->AddClassToCollection<TYClass_CalcFormula>();
        f->SetFormula(QStringLiteral("$AVAL$ * 2"));
        f->SetDestination(QStringLiteral("BVAL"));
        f->SetActive(true);
        f->SetOverwrite(true);
        type->CoreTableNames()->AddString(QStringLiteral("CALCLOC"));
        RegisterQuarvoObjectTypeDatabaseServices();
        RegisterQuarvoObjectDatabaseServices();
        RegisterQuarvoQueryDatabaseServices();
        InstallQuarvoObjectFormulas();
        CreateQuarvoApplication();
        File = Folder.filePath(QStringLiteral("formulas.db"));
        const QString connection = CreateEmptyQuarvoDatabase(File);
        TYClass_Databases* list = QuarvoDatabases();
        Database =
            list->DatabaseAt(list->AddDatabase(FDC_DataBase, QStringLiteral("Bench"), false, QString()));
        Database->Settings()->SetConnectionString(connection);
        if (!Database->QuarvoOpen()) throw std::runtime_error("the database did not open");
        Database->OBJECTTYPE_Register(QStringLiteral("CALC"));
        Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("CALC"));
        Database->PRJMAN_Prepare();
        Access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    }
    TYDOBASDatabase& Link() { return *Database->YDODatabase(); }
    static QString Project(int Index) { return QStringLiteral("BENCH%1").arg(Index); }

    // N locations of the type, AVAL their number, BVAL empty.
    void Fill(int Locations)
    {
        if (Locations == Filled) {
            Link().ExecuteSQL(QStringLiteral("UPDATE QUARVO_LOC_CALCLOC SET BVAL = NULL"));
            return;
        }
        for (const char* table :
             {"QUARVO_LOC_LOCREG", "QUARVO_LOC_CALCLOC", "QUARVO_LOCPRMGR", "QUARVO_HIS_CALCLOC"})
            if (Link().TableInDBExists(QString::fromLatin1(table)))
                Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        for (int p = 0; p * FormulaBenchPerProject < Locations; ++p) {
            const int count = std::min(FormulaBenchPerProject, Locations - p * FormulaBenchPerProject);
            const QVariantMap project{{QStringLiteral("P"), Project(p)}};
            Link().ExecuteSQL(
                QStringLiteral("INSERT INTO QUARVO_LOCPRMGR (PRJ_ID, PRJ_NAME, PRJ_USER, PRJ_TYPE) "
                               "VALUES (:P, 'Bench', 'Bench', 'P')"),
                project);
            const QString numbers =
                QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                    .arg(count);
            Link().ExecuteSQL(
                numbers +
                    QStringLiteral("INSERT INTO QUARVO_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, LONGNAME, INVID) "
                                   "SELECT :P, i, 'CALC', 'L' || i, :P || substr('000' || i, -4) || "
                                   "'CAL000' FROM n"),
                project);
            Link().ExecuteSQL(numbers +
                                  QStringLiteral("INSERT INTO QUARVO_LOC_CALCLOC (PRJ_ID, LOCID, RECID, "
                                                 "LONGNAME, AVAL) SELECT :P, i, 1, 'L' || i, i FROM n"),
                              project);
        }
        Filled = Locations;
    }
    // Every location calculated: BVAL twice AVAL.
    bool Calculated()
    {
        return Link()
                   .YDO_FDC_ExecuteScalar(QStringLiteral(
                       "SELECT COUNT(*) FROM QUARVO_LOC_CALCLOC WHERE BVAL IS NULL OR BVAL <> AVAL * 2"))
                   .toInt() == 0;
    }
    // The reference's own connection to the file, opened once.
    QSqlDatabase Bare()
    {
        const QString name = QStringLiteral("bare-formulas");
        if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(File);
        if (!db.open()) throw std::runtime_error("the reference connection did not open");
        return db;
    }

    ~TFormulaBench()
    {
        if (QSqlDatabase::contains(QStringLiteral("bare-formulas")))
            QSqlDatabase::database(QStringLiteral("bare-formulas")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("bare-formulas"));
        Access.reset();
        FreeQuarvoApplication();
        UninstallQuarvoObjectFormulas();
        UnregisterQuarvoQueryDatabaseServices();
        UnregisterQuarvoObjectDatabaseServices();
        UnregisterQuarvoObjectTypeDatabaseServices();
        FreeQuarvoObjectTypeDefinitions();
        FreeQuarvoConfig();
        SetQuarvoSystemStructures(nullptr);
    }
    QTemporaryDir Folder;
    QString File;
    QuarvoPtr<TYClass_SystemStructures> Structures;
    TYClass_Database* Database = nullptr;
    QuarvoPtr<TYClass_DBData_Object> Access;
    int Filled = -1;
};

std::unique_ptr<TFormulaBench> GBench;

TFormulaBench& Bench()
{
    if (!GBench) GBench = std::make_unique<TFormulaBench>();
    return *GBench;
}

void BM_FormulaRun(benchmark::State& State)
{
    TFormulaBench& b = Bench();
    const int locations = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(locations);
        State.ResumeTiming();
        const TFormulaRunCount count = RunFormulasOverDatabase(*b.Database, *b.Access);
        State.PauseTiming();
        if (count.Calculated != locations || !b.Calculated())
            State.SkipWithError("not every location calculated");
        State.ResumeTiming();
    }
    State.counters["locations"] = locations;
}

void BM_FormulaRun_Bare(benchmark::State& State)
{
    TFormulaBench& b = Bench();
    const int locations = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(locations);
        // The same register rows in the same order, read before the timed part.
        QList<std::pair<QString, qint32>> rows;
        QSqlQuery q(b.Bare());
        q.exec(QStringLiteral("SELECT PRJ_ID, LOCID FROM QUARVO_LOC_LOCREG ORDER BY INVID"));
        while (q.next())
            rows.append({q.value(0).toString(), q.value(1).toInt()});
        State.ResumeTiming();
        for (const auto& [project, location] : rows)
            b.Access->OBJECT_CalculateFormulas(*b.Database, project, location);
        State.PauseTiming();
        if (!b.Calculated()) State.SkipWithError("not every location calculated");
        State.ResumeTiming();
    }
    State.counters["locations"] = locations;
}

// The floor the database sets: one UPDATE of the same field in one transaction.
void BM_FormulaRun_Floor(benchmark::State& State)
{
    TFormulaBench& b = Bench();
    const int locations = int(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        b.Fill(locations);
        QSqlDatabase db = b.Bare();
        State.ResumeTiming();
        db.transaction();
        QSqlQuery q(db);
        q.exec(QStringLiteral("UPDATE QUARVO_LOC_CALCLOC SET BVAL = AVAL * 2"));
        db.commit();
        State.PauseTiming();
        if (!b.Calculated()) State.SkipWithError("not every location calculated");
        State.ResumeTiming();
    }
    State.counters["locations"] = locations;
}

}  // namespace

BENCHMARK(BM_FormulaRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FormulaRun_Bare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FormulaRun_Floor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The application object first, and everything freed before it goes.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    class QuarvoApplication app(argc, argv);
    const int rc = RunQuarvoBenchmarks(argc, argv);
    GBench.reset();
    return rc;
}
