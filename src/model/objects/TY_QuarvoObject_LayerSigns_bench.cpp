// Sign parts and norm texts of 10,000 layer records of 3 to 6 codes each,
// beside the bare work inside them in the same run: cutting the same texts
// with the cutter and looking each code up with SEARCH_CODEExt. The counter
// "ratio" is the layer operations against that bare walk.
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
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TWBO_GAnteile.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The comma expression calls the setup for its effect and stores true. As a namespace constant it
// runs during static initialisation, before main starts the benchmarks.
const bool gLayerSignsAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int LayerRecords = 10000;
const char* const LayerSignCodes[] = {"G", "S", "U", "T", "X", "gs", "ms", "fs", "u", "t", "h", "o"};

void LayerSignsBenchClasses()
{
    // The library may call the benchmark function several times while it settles the iteration
    // count; the static local keeps the registration to a single run per process.
    static const bool done = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)done;
}

// Builds one dictionary, one layer table and its records outside the timed loop, then measures two
// passes per iteration: the layer methods and the bare walk. The reported time covers both passes
// together, so the cost of the layer methods has to be read from the ratio.
void BM_LayerSignPartsAndNormText(benchmark::State& state)
{
    LayerSignsBenchClasses();
    QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(QStringLiteral("PETRO"));
    dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
    int sign = 1;
    for (const char* c : LayerSignCodes) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(QString::fromLatin1(c));
        code->SetDefaultLong(QStringLiteral("long ") + QString::fromLatin1(c));
        code->SetDefaultNormText(QString::fromLatin1(c));
        // Reads the running number before the next line raises it: G gets sign 1 and intensity 12,
        // S gets sign 2 and intensity 5, and so on in turn.
        code->DefaultCodeDef()->Sign()->SetIntensity(quint8(sign % 2 ? 12 : 5));
        code->DefaultCodeDef()->Sign()->SetSign1(quint16(sign++));
        code->DefaultCodeDef()->Sign()->SetBarWide(100);
    }
    dic->REFRESH_CodesRuntimes();
    TDictionaryListLookup lookup;
    lookup.Add(dic.get());
    // The layer methods take no lookup argument and go through TLayerRegisteredDictionaries, so
    // the dictionary has to be registered as well as being in the local list. The result is held
    // in a variable up to the end of the function.
    auto registration = InstallQuarvoDictionaryRegistration(lookup);

    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    auto* s = defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
    s->GetDescription()->SetTab_Desc(QStringLiteral("LAY"));
    s->GetDescription()->SetTab_Type(2);
    // The order of these calls fixes the field numbers: DEPTH is field 2 and PETRO field 3, which
    // the record loop and the bare walk address by number.
    s->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    s->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    TYClass_FieldDef* petro =
        s->GetFieldDefs()->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 200, 0);
    petro->SetField_Dic(QStringLiteral("PETRO"));
    petro->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, 2, true);
    auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BOR"));
    type->CoreTableNames()->AddString(QStringLiteral("LAY"));
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOR"), *defs);
    TYClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("LAY"));
    for (int i = 0; i < LayerRecords; ++i) {
        QStringList codes;
        // Record 0 gets the indices 0, 5 and 10 with the numbers 1, 2 and 3, which makes
        // "G1,gs2,h3". A step of 5 through 12 codes does not repeat within the 6 codes of the
        // longest record, and a number is written each time, so the fallback to the sign's
        // intensity is not exercised.
        for (int k = 0; k < 3 + i % 4; ++k)
            codes << QString::fromLatin1(LayerSignCodes[(i + 5 * k) % 12]) + QString::number(1 + (i + k) % 3);
        TYClass_Record* r = table->AppendObjectRecord(false);
        r->SetValueReal(2, i * 0.1, 2);
        r->SetValue(3, codes.join(QLatin1Char(',')));
    }
    const TYClass_TableStructure& structure = *table->GetTableStructure();

    double layerSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        qsizetype textLength = 0;
        for (int i = 0; i < LayerRecords; ++i) {
            // Fresh objects for each record, since the sign calculation adds to the parts it is
            // given and treats a consistency entry as free while its DrawType is 0.
            TWBO_GAnteile parts;
            TConsistencyRefs k;
            ClearConsistencyRefs(k);
            object->LAYERS_CalulateRecordSignParts(*table->GetRecord(i), structure, 0, 0, 1, parts, k);
            // The norm text calculates the sign parts again internally, so each record is cut
            // twice in this pass.
            textLength +=
                object->LAYERS_CalculateRecordNormText(*table->GetRecord(i), structure, 0, 1, false, false)
                    .size();
        }
        const auto t1 = std::chrono::steady_clock::now();
        int found = 0;
        for (int i = 0; i < LayerRecords; ++i)
            for (int twice = 0; twice < 2; ++twice) {
                // Cuts each text twice to match the two calculations per record above. It hands
                // the dictionary list straight to the cutter and fixes the SEP arguments, so the
                // field search and the part building are left out of the bare time.
                TDictionaryParseHelper cutter(table->GetRecord(i)->GetValue(3), QStringLiteral("PETRO"),
                                              false, 0, lookup);
                for (cutter.NextCut(); cutter.CutCode >= 2; cutter.NextCut()) {
                    QString marker(cutter.FZ);
                    if (cutter.FinalDictionary &&
                        cutter.FinalDictionary->SEARCH_CODEExt(cutter.CutTeil, marker, nullptr))
                        ++found;
                }
            }
        const auto t2 = std::chrono::steady_clock::now();
        // Marks both totals as used, so that the optimiser cannot drop the work that produced
        // them.
        benchmark::DoNotOptimize(textLength);
        benchmark::DoNotOptimize(found);
        layerSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // Divides the sums over all iterations instead of averaging single ratios, which dampens
    // outliers. The test avoids a division by zero if the bare time is 0.
    state.counters["ratio"] = bareSeconds > 0 ? layerSeconds / bareSeconds : 0;
    state.SetItemsProcessed(state.iterations() * LayerRecords);
}
BENCHMARK(BM_LayerSignPartsAndNormText)->Unit(benchmark::kMillisecond);

}  // namespace
