// One plausibility rule and one calculation formula over 100,000 records of a
// table, through the macro parser against the same texts through the record
// selection language (prepared once, evaluated per record) and a prepared
// formula with the records' values as placeholders. Items are records.
#include "model/objecttypes/TYClass_MacroParser.h"

#include "core/QuarvoMemory.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TablesBenchSupport.h"
#include "data/tables/formula/Quarvo_PreparedFormula.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"

#include <benchmark/benchmark.h>

namespace {

// The comma operator runs the allocator set-up while the globals are initialised, before main. The
// table is built later, on the first call of Table(), so its memory is requested after the set-up.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int Records = 100000;
const char* const Rule = "$DEPTH$ > 5 and $PETRO$ LIKE 'S%'";
const char* const Formula = "$DEPTH$ * 2 + $TOP$ / 4";

// The row number drives every value, so each run sees the same data. DEPTH cycles through 0 to
// 999.75 in steps of 0.25 and passes the rule from i % 4000 = 21 (5.25) on; each third row holds a
// text that fails the LIKE. Row 8 gives the formula 2 * 2 + 8 / 4 = 6.
QuarvoPtr<TYClass_Table> MakeTable()
{
    RegisterTablesBenchClasses();
    QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    fields->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("TOP"), QStringLiteral("N"), 10, 2);
    fields->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 20, 0);
    for (int i = 0; i < Records; ++i) {
        TYClass_Record* row = table->AppendRecord();
        row->SetValueReal(0, (i % 4000) * 0.25, 2);
        // Rows 0, 7, 14 and so on keep TOP empty, so both formula benchmarks also meet inputs that
        // give no result.
        if (i % 7) row->SetValueReal(1, i % 17, 2);  // some rows without TOP
        row->SetValue(2, i % 3 ? QStringLiteral("Sand") : QStringLiteral("Kies, sandig"));
    }
    return table;
}

TYClass_Table& Table()
{
    // Built once and shared by the four benchmarks, so none of them may change it. Each fetches it
    // before its timed loop, which keeps the build out of the measurement.
    static const QuarvoPtr<TYClass_Table> table = MakeTable();
    return *table;
}

void BM_RuleThroughParser(benchmark::State& state)
{
    TYClass_Table& table = Table();
    auto rules = TY_Quarvo::CreateRoot<TYClass_Plausibilities>();
    auto* rule = rules->AddClassToCollection<TYClass_Plausibility>();
    rule->SetName(QStringLiteral("Depth"));
    rule->SetFormula(QString::fromUtf8(Rule));
    rule->SetPlausiEnabled(true);
    auto parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    parser->InitializePlausibilities(rules.get(), PlausiTypeSet(pt_Error));
    int plausible = 0;
    for (auto _ : state)
        for (int i = 0; i < Records; ++i)
            plausible += parser->CalculateRecordPlausibilities(*table.GetRecord(i));
    // The sum covers all iterations; dividing by their number gives the plausible rows of one
    // pass, comparable with the same counter in BM_RuleDirect.
    state.counters["plausible"] = plausible / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_RuleThroughParser)->Unit(benchmark::kMillisecond);

void BM_RuleDirect(benchmark::State& state)
{
    TYClass_Table& table = Table();
    int_OpParams elements;
    QString prepared;
    // Preparation stays outside the timed loop here, while the parser prepares its condition at
    // the first record, inside the loop; over 100,000 rows that one step hardly counts.
    PrepareRecordSelection(table.TableStructure()->GetFieldDefs(), quarft_Text, QString::fromUtf8(Rule),
                           prepared, elements);
    int plausible = 0;
    for (auto _ : state)
        for (int i = 0; i < Records; ++i) {
            bool hadEmpty = false;
            plausible +=
                EvaluatePreparedSelection(prepared, elements, table.GetRecord(i), QString(), nullptr, false,
                                          false, hadEmpty, QLatin1Char('%'), QLatin1Char('_'));
        }
    state.counters["plausible"] = plausible / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_RuleDirect)->Unit(benchmark::kMillisecond);

void BM_FormulaThroughParser(benchmark::State& state)
{
    TYClass_Table& table = Table();
    auto parser = TY_Quarvo::CreateRoot<TYClass_MacroParser>();
    // With no options an empty TOP is not taken as 0: such a row gives ok false and is left out of
    // the sum.
    parser->InitializeRecordFormula(QString::fromUtf8(Formula), table.TableStructure()->GetFieldDefs(), 0);
    double sum = 0;
    for (auto _ : state)
        for (int i = 0; i < Records; ++i) {
            bool ok = false;
            const double v = parser->CalculateRecordFormula(*table.GetRecord(i), ok);
            if (ok) sum += v;
        }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_FormulaThroughParser)->Unit(benchmark::kMillisecond);

void BM_FormulaDirect(benchmark::State& state)
{
    TYClass_Table& table = Table();
    QString text = QString::fromUtf8(Formula);
    // The placeholder numbers equal the field indexes (DEPTH 0, TOP 1), which lets k below address
    // both the record's field and the formula's value. A new field order in MakeTable needs a
    // change here too.
    text.replace(QStringLiteral("$DEPTH$"), FormulaPlaceholderText(0))
        .replace(QStringLiteral("$TOP$"), FormulaPlaceholderText(1));
    TQuarvo_PreparedFormula f;
    f.SetFormula(text);
    double sum = 0;
    for (auto _ : state)
        for (int i = 0; i < Records; ++i) {
            const TYClass_Record* r = table.GetRecord(i);
            f.ClearValues();
            for (int k = 0; k < 2; ++k) {
                // An empty field is still set, as an empty number, so both placeholders have a
                // type for each record.
                if (r->GetValueEmpty(k))
                    f.SetEmpty(k, FormulaType::NumType);
                else
                    f.SetNumber(k, r->GetValueReal(k));
            }
            double v = 0;
            if (f.CalculateValue(v)) sum += v;
        }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * Records);
}
BENCHMARK(BM_FormulaDirect)->Unit(benchmark::kMillisecond);

}  // namespace
