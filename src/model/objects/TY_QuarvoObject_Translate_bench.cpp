// A layer text of six macros (prefixes and suffixes, a coded field, a number
// format) translated over 10,000 layer records, against building the same
// texts from the record values and FormatFieldData directly, in one run.
// The counter "ratio" is the translation against the direct build: what the
// macro engine costs on top of the formatting it cannot avoid.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The comma expression runs the allocator setup for its side effect and stores true whatever it
// returns. As a namespace-scope initialiser it runs ahead of the BENCHMARK registration at the
// end, since both are initialised in order of appearance.
const bool gTranslateAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int LayerRecords = 10000;

// Google Benchmark may call the benchmark function several times while it settles on an iteration
// count. The static local makes the registration run on the first call and turns later calls into
// no-ops.
void RegisterTranslateBenchClasses()
{
    static const bool done = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)done;
}

// One row drives both passes: it is pasted into the macro text and read field by field in the
// direct build, so a change here keeps the two comparable. An empty Format means that no @ part is
// written.
struct TBenchMacro {
    const char* Field;
    const char* Leading;
    const char* Format;
    const char* Trailing;
};
constexpr TBenchMacro BenchMacros[] = {
    {"DEPTH", "", "1.2", " m"},  {"SOIL", ", ", "", ""},  {"COLOUR", " (", "", ")"},
    {"WATER", ", ", "1.1", "%"}, {"NOTE", " - ", "", ""}, {"STRAT", " [", "", "]"},
};

// Definitions, object and records are built anew on each call but outside the state loop, so their
// cost enters neither the reported time nor the ratio.
void BM_TranslateLayerTexts(benchmark::State& state)
{
    RegisterTranslateBenchClasses();
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("LAY"));
    s->GetDescription()->SetTab_Type(2);
    // The order of the AddField calls fixes the column numbers used below: PRJ_ID is 0, LOCID 1,
    // DEPTH 2, and SOIL to STRAT are 3 to 7. A field inserted in between would shift the SetValue
    // calls.
    s->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    for (const char* f : {"SOIL", "COLOUR", "WATER", "NOTE", "STRAT"})
        s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
    s->GetFieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("PETRO"));
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    // BOH and LAY are matched by text: RUNTIME_Initialisation is given the same descriptor, and
    // TABLES_TableNeeded the same table name as the structure above.
    type->SetDescriptor(QStringLiteral("BOH"));
    type->CoreTableNames()->AddString(QStringLiteral("LAY"));

    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), *defs);
    TYClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    // The rows mix filled and empty fields. COLOUR is empty when i is a multiple of 3 and NOTE
    // when i is even, so row 0 has depth 0.5 and water 0.25 but neither colour nor note.
    for (int i = 0; i < LayerRecords; ++i) {
        TYClass_Record* row = layers->AppendObjectRecord(false);
        row->SetValue(2, QString::number(0.5 * (i + 1)));
        row->SetValue(3, QStringLiteral("S,u"));
        row->SetValue(4, i % 3 ? QStringLiteral("brown") : QString());
        row->SetValue(5, QString::number(i % 40) + QStringLiteral(".25"));
        row->SetValue(6, i % 2 ? QStringLiteral("wet") : QString());
        row->SetValue(7, QStringLiteral("q"));
    }
    QString macro;
    for (const TBenchMacro& m : BenchMacros)
        macro += QStringLiteral("$[%1]%2%3[%4]$")
                     .arg(QLatin1String(m.Leading), QLatin1String(m.Field),
                          *m.Format ? QLatin1Char('@') + QLatin1String(m.Format) : QString(),
                          QLatin1String(m.Trailing));
    const TYClass_TableStructure* structure = layers->GetTableStructure();
    int indexes[std::size(BenchMacros)];
    // Column lookup is done once here, so the direct pass is not charged for finding the index on
    // each record.
    for (size_t k = 0; k < std::size(BenchMacros); ++k)
        indexes[k] = structure->GetFieldDefs()->FindFieldIndex(QLatin1String(BenchMacros[k].Field));

    double translateSeconds = 0, directSeconds = 0;
    qsizetype check = 0;
    // Both passes run inside one iteration, so the time the library reports is their sum; the
    // separate clock readings split it. t1 closes the first pass and opens the second.
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < LayerRecords; ++i)
            check +=
                object->TRANSLATE_RecordData(macro, 0, 0, structure, layers->GetRecord(i), QString()).size();
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < LayerRecords; ++i) {
            const TYClass_Record* row = layers->GetRecord(i);
            QString text;
            for (size_t k = 0; k < std::size(BenchMacros); ++k) {
                const QString value = row->GetValue(indexes[k]);
                // An empty value drops its prefix and suffix as well, so a row without a colour
                // leaves no stray brackets.
                if (value.isEmpty()) continue;
                text += QLatin1String(BenchMacros[k].Leading) +
                        structure->FormatFieldData(QLatin1String(BenchMacros[k].Field), value,
                                                   QLatin1String(BenchMacros[k].Format), 0, 0, 0) +
                        QLatin1String(BenchMacros[k].Trailing);
            }
            check += text.size();
        }
        const auto t2 = std::chrono::steady_clock::now();
        translateSeconds += std::chrono::duration<double>(t1 - t0).count();
        directSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // The summed text lengths depend on both passes, and handing the sum over keeps the compiler
    // from discarding the work.
    benchmark::DoNotOptimize(check);
    // The seconds are totals over the iterations of this call, so 3 s against 2 s gives 1.5. The
    // guard yields 0 instead of dividing by zero.
    state.counters["ratio"] = directSeconds > 0 ? translateSeconds / directSeconds : 0;
    // One item is a record that has gone through both passes, not a single translation.
    state.SetItemsProcessed(state.iterations() * LayerRecords);
}
BENCHMARK(BM_TranslateLayerTexts)->Unit(benchmark::kMillisecond);

}  // namespace
