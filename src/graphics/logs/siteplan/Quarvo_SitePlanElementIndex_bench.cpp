// The elements of N locations (500, 2,000, 5,000) found in a graphic that
// holds their symbol, tag line and name (3 N elements on three scene
// layers) and as many other elements: BM_SitePlanElementIndex builds the
// name index once and asks it for every location, as a rebuild of the plan
// does; _Bare walks the whole element list for every location. Both are
// compared on the same graphic before timing. Items are locations.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/logs/siteplan/Quarvo_SitePlanElementIndex.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// A graphic with four elements per location: three that share the location's name on layers 2, 3
// and 4, and one without a name on layer 0 or 1. The searches therefore have to pass over a
// quarter of the list.
struct TElementFixture {
    explicit TElementFixture(int Count)
    {
        // The static initialiser runs once per process, however many fixtures are built. The
        // groups are added before RegisterQuarvoClasses runs, and all of it comes before the first
        // CreateRoot.
        static const bool registered = [] {
            AddQuarvoGraphicsBasicClassRegistration();
            AddQuarvoGraphicsElementClassRegistration();
            AddQuarvoGraphicsStandardElementClassRegistration();
            AddQuarvoGraphicsDocumentClassRegistration();
            RegisterQuarvoCoreClasses();
            RegisterQuarvoClasses();
            return true;
        }();
        (void)registered;
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        TY_Quarvo* list = Doc->GraphicObjects();
        auto add = [](TYClass_GraphicElementar* E, const QString& Name, quint8 Layer) {
            E->GetBasic()->SetElementName(Name);
            E->GetBasic()->SetLayer(Layer);
        };
        for (int i = 0; i < Count; ++i) {
            // The running number is padded to four digits, which keeps the names distinct up to
            // the 5,000 locations used here. The leading "$" is needed, as the index skips names
            // without it.
            const QString name = QStringLiteral("$ABC123%1000").arg(i + 1, 4, 10, QLatin1Char('0'));
            Names << name;
            add(list->AddClassToCollection<TYClass_DrawSymbol>(), name, 2);
            add(list->AddClassToCollection<TYClass_DrawLine>(), name, 3);
            add(list->AddClassToCollection<TYClass_DrawText>(), name, 4);
            // The map frame's lines and the user's own elements.
            add(list->AddClassToCollection<TYClass_DrawLine>(), QString(), i % 2 == 0 ? 1 : 0);
        }
        Layers = {2, 3, 4};
    }
    QuarvoPtr<TYClass_Graphic> Doc;
    QStringList Names;
    QSet<qint32> Layers;
};

// Builds a graphic on the first request for its size and keeps it, so both benchmarks and repeated
// runs share it. The benchmarks call this before their timing loops, which keeps the building and
// the comparison out of the measured time.
const TElementFixture& Fixture(int Count)
{
    static std::map<int, std::unique_ptr<TElementFixture>> fixtures;
    auto it = fixtures.find(Count);
    if (it != fixtures.end()) return *it->second;
    auto f = std::make_unique<TElementFixture>(Count);
    const TSitePlanElementIndex index(f->Doc->GraphicObjects(), f->Layers);
    // The vectors are compared pointer by pointer, so the order counts too. The test for three
    // elements catches the case where both searches agree but find too little.
    for (const QString& name : f->Names)
        if (index.Of(name) != FindSitePlanElements(f->Doc->GraphicObjects(), f->Layers, name) ||
            index.Of(name).size() != 3) {
            std::fprintf(stderr, "the elements of %s differ\n", qPrintable(name));
            std::abort();
        }
    return *fixtures.emplace(Count, std::move(f)).first->second;
}

void BM_SitePlanElementIndex(benchmark::State& State)
{
    const TElementFixture& f = Fixture(int(State.range(0)));
    for (auto _ : State) {
        // Building the index belongs to the measured work, since a rebuild of the plan pays for it
        // as well.
        const TSitePlanElementIndex index(f.Doc->GraphicObjects(), f.Layers);
        size_t found = 0;
        for (const QString& name : f.Names)
            found += index.Of(name).size();
        benchmark::DoNotOptimize(found);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

// The work grows with the square of the locations: 500 names against 2,000 elements are 1,000,000
// visits per iteration, 5,000 names against 20,000 elements are 100,000,000.
void BM_SitePlanElementIndex_Bare(benchmark::State& State)
{
    const TElementFixture& f = Fixture(int(State.range(0)));
    for (auto _ : State) {
        size_t found = 0;
        for (const QString& name : f.Names)
            found += FindSitePlanElements(f.Doc->GraphicObjects(), f.Layers, name).size();
        // Keeps the compiler from dropping the searches, whose sum is not used otherwise.
        benchmark::DoNotOptimize(found);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
}

}  // namespace

BENCHMARK(BM_SitePlanElementIndex)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SitePlanElementIndex_Bare)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
