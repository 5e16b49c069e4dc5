// The SEP3 conversion of layer descriptions: field texts through the
// prepare and modify passes (phrases, codes, sub-layers, repairs) with a
// 3,000-item phrase dictionary, against the bare work every converter does
// for a text: the phrase replacement, one parse and one syntax check. The
// argument is the number of layers; the time should grow linearly.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/SEP3SampleDictionaries.h"
#include "model/conversion/TSEP3TreeConverter.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The look-up data that both benchmarks share. Lookup is filled with raw pointers to the objects
// that Dictionaries owns, and Phrases points into a collection held by Transformer, so neither
// owner may be emptied or replaced while a benchmark still uses the set-up.
struct TBenchSetup {
    TBenchSetup()
    {
        SEP3Sample::RegisterClasses();
        Dictionaries.push_back(
            SEP3Sample::MakeDictionary("S3PETRO", {"G", "S", "U", "mS", "fS", "Lc"}, {"s", "u", "g", "h"}));
        Dictionaries.push_back(SEP3Sample::MakeLayerTypes());
        for (auto& d : Dictionaries)
            Lookup.Add(d.get());
        Transformer = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformer>();
        Phrases = Transformer->GetSvzCodeTransformDictionaries()
                      ->AddClassToCollection<TYClass_SvzCodeTransformDictionary>();
        Phrases->SetInputFieldName(QStringLiteral("PHRASE"));
        Phrases->SetOutputFieldName(QStringLiteral("CODE"));
        Phrases->SetDictionaryName(QStringLiteral("S3PETRO"));
        auto add = [&](const QString& In, const QString& Out) {
            auto* item =
                Phrases->GetSvzCodeTransformItems()->AddClassToCollection<TYClass_SvzCodeTransformItem>();
            item->SetInputCode(In);
            item->SetOutputCode(Out);
        };
        add(QStringLiteral("Kies"), QStringLiteral("G"));
        add(QStringLiteral("sandig"), QStringLiteral("s"));
        add(QStringLiteral("schluffig"), QStringLiteral("u"));
        // Starts at 3 because three real phrases are already in, which makes 3,000 items. Since
        // 10007 is prime and no multiple of it is reached, the products give distinct numbers in
        // scattered order: i = 3 yields 23757 % 10007 = 3743, so "wort3743". No sample text
        // contains such a word; these items are only search load.
        for (int i = 3; i < 3000; ++i)
            add(QStringLiteral("wort%1").arg(i * 7919 % 10007), QStringLiteral("s"));
        // Runs once after the last add, so that the rebuild sees the whole item list.
        Phrases->GetSvzCodeTransformItems()->RebuildAlternativTranslations();
    }
    std::vector<QuarvoPtr<TYClass_Dictionary>> Dictionaries;
    TDictionaryListLookup Lookup;
    QuarvoPtr<TYClass_SvzCodeTransformer> Transformer;
    TYClass_SvzCodeTransformDictionary* Phrases = nullptr;
};

TBenchSetup& Setup()
{
    // Built on the first call and then kept for all sizes of both benchmarks. The callers fetch it
    // before their timing loop, so filling the dictionaries is not measured.
    static TBenchSetup setup;
    return setup;
}

QStringList LayerTexts(int Count)
{
    static const char* Samples[] = {"Kies, sandig", "G,s,u",      "Kies, schluffig,lg,s", "S,u;fS",
                                    "mS,g,h",       "'fest',G,s", "U,s,lg(s,u)",          "G,1.2-1.5,s,lg,u",
                                    "fS-mS,u",      "Lc,h"};
    QStringList texts;
    // Cycles through the ten samples, so 1,000 layers hold each text 100 times and the mix is the
    // same for every size.
    for (int i = 0; i < Count; ++i)
        texts << QString::fromUtf8(Samples[i % std::size(Samples)]);
    return texts;
}

void BM_SEP3Convert(benchmark::State& state)
{
    TBenchSetup& setup = Setup();
    const QStringList texts = LayerTexts(int(state.range(0)));
    auto tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&setup.Lookup);
    TLayerStatistic statistic;
    for (auto _ : state) {
        qsizetype written = 0;
        for (const QString& text : texts) {
            // A new converter for each text keeps the messages and sub-layers of one layer out of
            // the next, while the tree and the statistic are reused throughout.
            TSEP3TreeConverter conv(tree.get(), &statistic, nullptr, setup.Transformer.get(), false);
            conv.CreateTreeSEP1SEP3Prepare(QStringLiteral("S3PETRO"), text, 0, 10);
            // Copied out first, because the modify pass leaves its own result in the same Schicht.
            const QString prepared = conv.Hauptschicht().Schicht;
            conv.CreateTreeSEP1SEP3Modify(QStringLiteral("S3PETRO"), prepared, 0, 10);
            written += conv.Hauptschicht().Schicht.size();
            if (conv.SubLayerCount() > 0) conv.MakeSublayers(0, 10);
        }
        benchmark::DoNotOptimize(written);
    }
    // Counts layers as items, so the reported rate is layers per second and can be compared across
    // the sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// One fixed iteration stops the library from repeating a run until its time is stable; the layer
// count alone sets the amount of work.
BENCHMARK(BM_SEP3Convert)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SEP3Convert_Bare(benchmark::State& state)
{
    TBenchSetup& setup = Setup();
    const QStringList texts = LayerTexts(int(state.range(0)));
    auto tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(&setup.Lookup);
    for (auto _ : state) {
        int errors = 0;
        for (const QString& text : texts) {
            QStringList actions;
            QString result;
            setup.Phrases->ReplacePhrase(text, actions, result);
            // The tree is reused, so the nodes of the previous text are removed before the next
            // parse.
            tree->GetItems()->Clear();
            tree->CreateTreeSEP3(QStringLiteral("S3PETRO"), result, 0, 10, false);
            TTY_ValidInfo info;
            // The enumerator is a bit position, hence the shift to build the option mask. The
            // error count is there to give the check a used result.
            if (tree->CheckSyntaxSEP3(info, 1u << TQuarvoTreeSEP3::cop_NoTrennzeichen)) ++errors;
        }
        benchmark::DoNotOptimize(errors);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SEP3Convert_Bare)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
