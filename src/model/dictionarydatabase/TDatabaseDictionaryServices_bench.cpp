// The export of all dictionaries into a SQLite file: 50 dictionaries of
// 2,000 codes each written by the dictionaries' export (both tables made
// sure of, their rows replaced in one transaction) against the same rows
// written by one prepared QSqlQuery::execBatch per table in one transaction
// (_Bare). Both build the rows from the dictionary; the items are codes.
#include "core/EQuarvoError.h"
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryExport.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The initializer runs while the program's statics are set up, before main starts a benchmark; the
// comma operator discards the call's result and stores true.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// It also scales the reported item count: 3 iterations over 50 dictionaries of 2,000 codes make
// 300,000 items.
constexpr int CodesPerDictionary = 2000;

// Both benchmarks call this first; the function-local static runs the registrations once per
// process, whichever benchmark comes first.
void RegisterClasses()
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoDatabaseClasses();
        // The tables' field captions come from the string table.
        InitStringResources();
        return true;
    }();
    (void)registered;
}

// The dictionaries are built in memory before the timed loops. The number is padded to three
// digits, so d = 7 gives BENCH007, and since the descriptor names the tables, each dictionary gets
// its own pair (BENCH007 and BENCH007_SIGN).
std::vector<QuarvoPtr<TYClass_Dictionary>> MakeDictionaries(int Count)
{
    std::vector<QuarvoPtr<TYClass_Dictionary>> out;
    for (int d = 0; d < Count; ++d) {
        auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->PrepareEmptyDictionary(QStringLiteral("BENCH%1").arg(d, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("Bench %1").arg(d), 1, 0, QStringLiteral(","));
        // Whatever codes the preparation left are dropped, so that each dictionary holds exactly
        // CodesPerDictionary codes and the item count stays true.
        dic->Codes()->FreeAll();
        for (int c = 0; c < CodesPerDictionary; ++c) {
            auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QStringLiteral("C%1").arg(c));
            code->SetDefaultLong(QStringLiteral("Long text of code %1").arg(c));
            // The sign numbers cycle through 0 to 39; code C41 gets 1 again.
            code->DefaultCodeDef()->Sign()->SetSign1(quint16(c % 40));
        }
        dic->REFRESH_CodesRuntimes();
        out.push_back(std::move(dic));
    }
    return out;
}

// Dir is declared before Link and so destroyed after it: the connection object is gone before the
// folder with its file is removed.
struct TBenchFile {
    QTemporaryDir Dir;
    std::unique_ptr<TYDOBASDatabase> Link;
    QString File() const { return Dir.filePath(QStringLiteral("dic.db")); }
    TBenchFile()
    {
        Link = TYDODatabase::Create(FDC_DataBase, QStringLiteral("Bench"));
        Link->YDO_OpenConnection(QStringLiteral("DriverID=SQLite;Database=") + File(), QString(), false);
    }
};

void BM_ExportAllDictionaries(benchmark::State& State)
{
    RegisterClasses();
    const auto dictionaries = MakeDictionaries(int(State.range(0)));
    TBenchFile file;
    try {
        // One export outside the timing: a failure here ends the benchmark with the error's number
        // and text instead of escaping from the timed loop.
        QuarvoExportDictionaryToDatabase(*dictionaries.front(), *file.Link);
    } catch (const EQuarvoError& e) {
        State.SkipWithError(
            (QString::number(e.GDError()) + QStringLiteral(": ") + e.Message()).toStdString().c_str());
        return;
    }
    for (auto _ : State)
        for (const auto& dic : dictionaries)
            QuarvoExportDictionaryToDatabase(*dic, *file.Link);
    State.SetItemsProcessed(State.iterations() * State.range(0) * CodesPerDictionary);
}

// One table's rows by one prepared statement, all values bound as text.
void WriteBare(QSqlDatabase& Db, const QString& Name, const TYClass_Table& Rows)
{
    const TYClass_FieldDefs* fields = Rows.FieldDefs();
    QStringList names, marks;
    for (int f = 0; f < fields->Count(); ++f) {
        names << fields->Field(f)->Field_Name();
        marks << QStringLiteral("?");
    }
    // A QSqlQuery built with a statement executes it at once, so this temporary does the whole
    // delete, inside the caller's transaction.
    QSqlQuery(QStringLiteral("DELETE FROM ") + Name, Db);
    QSqlQuery insert(Db);
    // The three-argument form of arg fills all the places in one pass, so a percent sign in a name
    // would not be taken for a place.
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(Name, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    // execBatch wants one list per placeholder, not one per row, so the rows are turned into
    // columns here.
    for (int f = 0; f < fields->Count(); ++f) {
        QVariantList column;
        column.reserve(Rows.GetRecordCount());
        for (int r = 0; r < Rows.GetRecordCount(); ++r)
            column << Rows.GetRecord(r)->GetValue(f);
        // Values are bound by position: the fields must be walked in the same order as for the
        // names and marks above.
        insert.addBindValue(column);
    }
    insert.execBatch();
}

void BM_ExportAllDictionaries_Bare(benchmark::State& State)
{
    RegisterClasses();
    const auto dictionaries = MakeDictionaries(int(State.range(0)));
    TBenchFile file;
    // The tables as the export makes them.
    for (const auto& dic : dictionaries)
        QuarvoExportDictionaryToDatabase(*dic, *file.Link);
    // The export's connection is closed before the bare one opens the same file, so the two do not
    // compete for SQLite's lock.
    file.Link->YDO_CloseDataBase();
    {
        // This handle lives in its own block because Qt requires every copy of a connection to be
        // gone before removeDatabase is called for its name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(file.File());
        db.open();
        for (auto _ : State)
            for (const auto& dic : dictionaries) {
                auto codes = TY_Quarvo::CreateRoot<TYClass_Table>();
                auto signs = TY_Quarvo::CreateRoot<TYClass_Table>();
                TYClass_DictionaryExport::BuildCodeTable(*dic, *codes);
                TYClass_DictionaryExport::BuildSignTable(*dic, *signs);
                const QString name = dic->Description()->Descriptor();
                // One transaction spans both tables, so a dictionary costs one commit, as it does
                // in the export.
                db.transaction();
                WriteBare(db, name, *codes);
                WriteBare(db, name + QStringLiteral("_SIGN"), *signs);
                db.commit();
            }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    State.SetItemsProcessed(State.iterations() * State.range(0) * CodesPerDictionary);
}

}  // namespace

// The iteration count is fixed, so both variants make the same three passes over 50 dictionaries,
// however long a pass takes.
BENCHMARK(BM_ExportAllDictionaries)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportAllDictionaries_Bare)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);
