// The detail table of data sequences at the size of a sounding campaign: 50
// sequences holding 100,000 values, split into their temporary tables and,
// with 1,000 records inserted, joined again; beside it the same records
// appended to one table directly, in the same run. The counter "ratio" is
// the split and join against the plain appends: it must stay a constant
// factor (linear), not grow with the size.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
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

// The initializer of this variable runs before main, so the allocator is set up before the first
// benchmark allocates anything.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Each sequence holds 100,000 / 50 = 2,000 values and receives 1,000 / 50 = 20 inserted records.
constexpr int Sequences = 50;
constexpr int Values = 100000;
constexpr int Inserted = 1000;

// The library may call the benchmark function several times; the static local keeps the
// registration to one run.
void RegisterBenchClasses()
{
    static const bool done = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)done;
}

// All fields get the same definition; what matters is their position, since the benchmark writes
// by index: 2 is SNDID, 3 DEPTH and 4 VALUE.
TYClass_TableStructure* AddStructure(TYClass_ObjectTypeDefinitions& Defs, const char* Desc, quint16 Type,
                                     std::initializer_list<const char*> Fields)
{
    auto* s = Defs.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
    s->GetDescription()->SetTab_Type(Type);
    for (const char* f : Fields)
        s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("N"), 10, 2);
    return s;
}

void BM_DataSequenceSplitAndJoin(benchmark::State& state)
{
    RegisterBenchClasses();
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    AddStructure(*defs, "SNDREG", 10, {"PRJ_ID", "LOCID", "SNDID"});
    AddStructure(*defs, "SNDVAL", 11, {"PRJ_ID", "LOCID", "SNDID", "DEPTH", "VALUE"});
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("CPT"));
    type->CoreTableNames()->AddString(QStringLiteral("SNDREG"));
    type->CoreTableNames()->AddString(QStringLiteral("SNDVAL"));
    double objectSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        // Building the object is kept out of the reported time. The ratio does not depend on this,
        // as it is taken from clock readings of its own.
        state.PauseTiming();
        auto object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("CPT"), *defs);
        TYClass_Table* reg = object->TABLES_TableNeeded(10);
        for (int s = 1; s <= Sequences; ++s)
            reg->AppendObjectRecord(false)->SetValueInt(2, s);
        TYClass_Table* values = object->TABLES_TableNeeded(11);
        for (int i = 0; i < Values; ++i) {
            TYClass_Record* row = values->TableData()->AppendRecord(i + 1, false);
            // The sequences are interleaved: rows 0 to 49 go to sequences 1 to 50, row 50 to
            // sequence 1 again. Filling one temporary table therefore passes over all 100,000
            // rows.
            row->SetValueInt(2, 1 + i % Sequences);
            // The depth grows by 0.01 with each round of 50 rows and ends at 1999 * 0.01 = 19.99.
            row->SetValueReal(3, (i / Sequences) * 0.01, 2);
            row->SetValueReal(4, i * 0.5, 2);
        }
        auto plain = TY_Quarvo::CreateRoot<TYClass_Table>();
        // The plain table needs the same structure, or the two sides would not copy the same
        // fields.
        plain->TableStructure()->AssignClass(defs->FindDefinitionsCoreStructure(QStringLiteral("SNDVAL")));
        state.ResumeTiming();

        const auto t0 = std::chrono::steady_clock::now();
        object->TTABS_CreateTempTableSet(CatT_DataSequence);
        for (int i = 0; i < Inserted; ++i) {
            // Positions 0 to 49 are all filled, because the master table holds the numbers 1 to
            // 50.
            TYClass_Table* temp = object->TTABS_TempTablesAt(CatT_DataSequence, i % Sequences);
            // Depths from 5000 on lie below every loaded value, so the sort moves these records to
            // the end of their sequence.
            temp->AppendObjectRecord(false)->SetValueReal(3, 5000.0 + i, 2);
        }
        object->TTABS_UpdateSummaryTable(CatT_DataSequence);
        const auto t1 = std::chrono::steady_clock::now();
        // By now the detail table holds the joined result, so the plain side appends 101,000
        // records, the inserted ones included.
        for (int i = 0; i < values->GetRecordCount(); ++i)
            plain->AddRecord(values->GetRecord(i));
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plain->GetRecordCount());
        objectSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();

        state.PauseTiming();
        // Both are destroyed while the timer is paused, so that freeing the records is not
        // measured.
        plain.reset();
        object.reset();
        state.ResumeTiming();
    }
    // Formed from the sums over all iterations, which evens out single slow ones; the check avoids
    // a division by zero.
    state.counters["ratio"] = plainSeconds > 0 ? objectSeconds / plainSeconds : 0;
    state.SetItemsProcessed(state.iterations() * (Values + Inserted));
}
BENCHMARK(BM_DataSequenceSplitAndJoin)->Unit(benchmark::kMillisecond);

}  // namespace
