// The layer texts of a macro with one component section over a layer table
// of N main layers and 2N components stored behind them (N = 5,000 and
// 10,000): BM_LayerTextsComponentSection through LAYERS_CalculateMacro,
// whose components come from one index per call, against _Bare, the walk
// over every record of the table for each layer's section, on the same
// object built outside the timed part. Both give the same texts (checked
// once before timing). Items are layers.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The comma expression turns the call into an initialiser, so it runs during static
// initialisation, ahead of BenchMacro below and of any fixture.
const bool gLayerTextsAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

// Layer 0 gives "m0: c0.1, c0.2, end". The escape takes exactly four hex digits, so the "e" of
// "end" is not read as part of it.
const QString BenchMacro = QStringLiteral("$SOIL$: \u00A7$SOIL$, \u00A7end");

// A borehole of Layers main layers to 1, 2, ... m, each with two
// components, stored after all main layers.
struct TLayerTextsFixture {
    explicit TLayerTextsFixture(int Layers)
    {
        // A static local runs its initialiser once per process, while a fixture is built for each
        // benchmark run; the classes are thus registered a single time.
        static const bool registered = [] {
            AddQuarvoObjectsClassRegistrationWithTheirBase();
            RegisterQuarvoCoreClasses();
            EnsureQuarvoTableClass<TYClass_QuarvoObjectGraphics>();
            return true;
        }();
        (void)registered;
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("LAYC"));
        s->GetDescription()->SetTab_Type(2);
        // Makes the table one with components, which is what sends a section through the component
        // index.
        s->GetDescription()->SetLayerHasComponents(true);
        // The order fixes the field numbers used below: DEPTHFROM is 2, DEPTHTO 3, LAYERID 4,
        // LAYERCNTR 5 and SOIL 6. A field put in between would shift them.
        for (const char* name : {"PRJ_ID", "LOCID", "DEPTHFROM", "DEPTHTO", "LAYERID", "LAYERCNTR", "SOIL"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(name),
                                        QString::fromLatin1(QByteArray(name) == "SOIL" ? "C" : "N"), 10, 2);
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOR"));
        type->CoreTableNames()->AddString(QStringLiteral("LAYC"));
        Object = TYClass_QuarvoObject::Empty_Create();
        // The type and its table name have to be in Defs by now, since the object is set up from
        // them.
        Object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOR"), *Defs);
        Table = Object->TABLES_TableNeeded(QStringLiteral("LAYC"));
        // Counter 0 marks a main layer. No upper depth is set, so the top comes from the layer
        // before: layer 4 runs from 4 to 5 m.
        for (int i = 0; i < Layers; ++i) {
            TYClass_Record* r = Table->AppendObjectRecord(false);
            r->SetValueReal(3, i + 1, 2);
            r->SetValueInt(4, i);
            r->SetValueInt(5, 0);
            r->SetValue(6, QStringLiteral("m%1").arg(i));
        }
        // Layer i gets components from i to i + 0.4 and from i + 0.4 to i + 0.8, tied to it by the
        // same LAYERID. All of them lie behind the last main layer, so record order alone does not
        // lead from a layer to its components.
        for (int i = 0; i < Layers; ++i)
            for (int c = 1; c <= 2; ++c) {
                TYClass_Record* r = Table->AppendObjectRecord(false);
                r->SetValueReal(2, i + 0.4 * c - 0.4, 2);
                r->SetValueReal(3, i + 0.4 * c, 2);
                r->SetValueInt(4, i);
                r->SetValueInt(5, c);
                r->SetValue(6, QStringLiteral("c%1.%2").arg(i).arg(c));
            }
        Graphics = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectGraphics>();
    }

    void Indexed(TSVO_LayerTexts& Texts) const
    {
        // Auto is true, so the two zeros for the range have no effect. The null table makes the
        // call look up "LAYC" itself, and the null list has the components joined into the layer's
        // text.
        Graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("LAYC"), 0, QString(), 0, 0, true, 0,
                                        BenchMacro, 1, Texts, nullptr);
    }

    // The table path as written down: every layer's section walks all
    // records of the table for the components of that layer.
    void Walk(TSVO_LayerTexts& Texts) const
    {
        const TYClass_TableStructure* s = Table->GetTableStructure();
        const int from = s->GetDepthFromFldNr(), to = s->GetDepthToFldNr();
        const int id = s->GetDepthLayerIDFld(), count = s->GetDepthLayerCntFld();
        const int decimals = s->GetFieldDefs()->GetLayoutUnitSystemDisplayDecimals(to);
        const double elevation = Object->GENDATA_GetElevation();
        double runningTop = 0;
        // Counts main layers only, so n runs over layers and not over records.
        const int mains = Table->GetTypeDependedRecordCount(-1);
        for (int n = 0; n < mains; ++n) {
            const TYClass_Record* layer = Table->FindRecord(n, -1, id, count);
            double top = runningTop, bottom = 0;
            // Mirrors the indexed path: a layer without a usable range is left out and runningTop
            // stays as it is.
            if (!Table->CheckLayerRecordRange(layer, n, false, true, from, to, top, bottom)) continue;
            TLTO_CalculatedLocTypeVars vars;
            vars.SetLAYERInfo({top, bottom, elevation, 1, decimals});
            QString text = BenchMacro;
            // One section is handled and both signs are taken as present, which holds for
            // BenchMacro but not for any macro.
            const qsizetype open = text.indexOf(QChar(0x00A7));
            const qsizetype close = text.indexOf(QChar(0x00A7), open + 1);
            const QString inner = text.mid(open + 1, close - open - 1);
            QString joined;
            // This is the cost being compared. With 5,000 layers and 15,000 records it makes 75
            // million visits, with 10,000 layers 300 million, so twice the layers take four times
            // the visits.
            for (int r = 0; r < Table->GetRecordCount(); ++r) {
                const TYClass_Record* c = Table->GetRecord(r);
                // Passes over main layers, whose counter is 0, and components of other layers.
                if (c->GetValueInt(count) == 0 || c->GetValueInt(id) != layer->GetValueInt(id)) continue;
                joined += Object->TRANSLATE_RecordData(inner, 0, 0, &vars, s, c, QString());
            }
            text.replace(open, close - open + 1, joined);
            QuarvoPtr<TSVO_LayerText> t = TSVO_LayerText::Create(bottom, layer);
            // The section is already replaced here and the whole text is translated against the
            // layer, in the same order as in the measured function.
            t->TheText = Object->TRANSLATE_RecordData(text, 0, 0, &vars, s, layer, QString());
            Texts.Add(std::move(t));
            runningTop = bottom;
        }
    }

    bool SameTexts() const
    {
        TSVO_LayerTexts a, b;
        Indexed(a);
        Walk(b);
        // Two empty lists count as different, so a fixture that yields no layers cannot pass as
        // agreement.
        if (a.Count() != b.Count() || a.Count() == 0) return false;
        // Compares position by position, so the order of the texts has to match as well as text
        // and bottom depth.
        for (int i = 0; i < a.Count(); ++i)
            if (a.At(i)->TheText != b.At(i)->TheText || a.At(i)->LG != b.At(i)->LG) return false;
        return true;
    }

    // Members are destroyed in reverse order, so the object goes before the definitions it was set
    // up from.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    // A plain pointer from the object's table lookup; the fixture does not delete it.
    TYClass_Table* Table = nullptr;
    QuarvoPtr<TYClass_QuarvoObjectGraphics> Graphics;
};

void BM_LayerTextsComponentSection(benchmark::State& state)
{
    const TLayerTextsFixture fixture(int(state.range(0)));
    // Runs once before the timed loop, so neither the building of the table nor the check enters
    // the measured time.
    if (!fixture.SameTexts()) {
        state.SkipWithError("the indexed texts differ from the walk's");
        // SkipWithError does not leave the function by itself, so the return keeps the loop from
        // being entered.
        return;
    }
    for (auto _ : state) {
        // A new list per iteration, because the call appends; a shared one would grow with each
        // round. Creating and freeing the texts is part of the time.
        TSVO_LayerTexts texts;
        fixture.Indexed(texts);
        benchmark::DoNotOptimize(texts.Count());
    }
    // Counts main layers, not records, so the rates of both benchmarks can be compared directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LayerTextsComponentSection)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LayerTextsComponentSection_Bare(benchmark::State& state)
{
    const TLayerTextsFixture fixture(int(state.range(0)));
    // Makes no check of its own; the comparison of the two results is done in the indexed
    // benchmark.
    for (auto _ : state) {
        TSVO_LayerTexts texts;
        fixture.Walk(texts);
        benchmark::DoNotOptimize(texts.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Uses the same sizes and unit as the indexed benchmark, so the lines of the report can be set
// side by side.
BENCHMARK(BM_LayerTextsComponentSection_Bare)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
