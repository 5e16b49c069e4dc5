// The look-ups of a dictionary on 5,000 codes (BM_SEARCH_CODEExt by code,
// BM_SEARCH_CodeByDefaultLong by default long text) against a QHash of the
// same keys built outside the timed part (_Bare), and the run-time
// preparation of 50,000 codes in random order (BM_PrepareRuntimes) against
// sorting their code texts alone (_Bare). Items are look-ups or codes.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"

#include <QHash>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The initialiser of a namespace-scope constant runs the set-up ahead of the benchmark bodies, so
// their dictionaries are built with the tuned allocator. The comma expression yields true whatever
// the set-up call returns.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int SearchCodes = 5000;
constexpr int PreparedCodes = 50000;

void RegisterClasses()
{
    // The initialiser of a function-local static runs once, so the registrations happen on the
    // first call and later calls from MakeDictionary pass straight through.
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;
}

// Codes as layer descriptions have them: a few letters and a number.
std::vector<QString> CodeTexts(int N)
{
    std::vector<QString> codes;
    codes.reserve(size_t(N));
    const char* stems[] = {"mS", "fS", "gS", "G", "U", "T", "Mu", "X", "Lw", "Sa"};
    // The number is different for each i, so no two texts are equal: 0 gives "mS0", 13 gives
    // "G13". The hash tables and the found counts rely on that, as a duplicate would overwrite an
    // entry.
    for (int i = 0; i < N; ++i)
        codes.push_back(QString::fromLatin1(stems[i % 10]) + QString::number(i));
    // The fixed seed gives the same order in every run of one build, which keeps results
    // comparable.
    std::mt19937 random(42);
    std::shuffle(codes.begin(), codes.end(), random);
    return codes;
}

QString LongOf(const QString& Code)
{
    return QStringLiteral("Beschreibung von ") + Code;
}

QuarvoPtr<TYClass_Dictionary> MakeDictionary(const std::vector<QString>& Codes)
{
    RegisterClasses();
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetClassLanguage(1);
    for (const QString& c : Codes) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(c);
        code->SetDefaultLong(LongOf(c));
    }
    // One refresh after the last code prepares the whole list at once instead of after each added
    // code.
    dic->REFRESH_CodesRuntimes();
    return dic;
}

// The member order matters: Dictionary is built from Codes, and the constructor body then needs
// both. The hash tables hold plain pointers to codes that Dictionary owns, so they are good only
// as long as it keeps those codes.
struct TSearchData {
    std::vector<QString> Codes = CodeTexts(SearchCodes);
    std::vector<QString> Longs;
    QuarvoPtr<TYClass_Dictionary> Dictionary = MakeDictionary(Codes);
    QHash<QString, const TYClass_DictionaryCode*> ByCode;
    QHash<QString, const TYClass_DictionaryCode*> ByLong;
    TSearchData()
    {
        for (const QString& c : Codes) {
            const TYClass_DictionaryCode* code = Dictionary->Codes()->SEARCH_SearchCode(c, false);
            ByCode.insert(c, code);
            ByLong.insert(LongOf(c), code);
            Longs.push_back(LongOf(c));
        }
    }
};

// Built on the first call and shared by the four look-up benchmarks. Each of them calls it before
// its timed loop, so the building is not measured.
TSearchData& SearchData()
{
    static TSearchData data;
    return data;
}

void BM_SEARCH_CODEExt(benchmark::State& state)
{
    TSearchData& d = SearchData();
    qint64 found = 0;
    for (auto _ : state)
        for (const QString& c : d.Codes) {
            QString marker;
            // Summing the hits keeps the look-ups from being optimised away and feeds the check
            // after the loop: 10 iterations must count 50,000 hits. The marker is made anew per
            // look-up and is part of the measured time.
            found += d.Dictionary->SEARCH_CODEExt(c, marker, nullptr) != nullptr;
        }
    if (found != qint64(state.iterations()) * SearchCodes) state.SkipWithError("a code was not found");
    state.SetItemsProcessed(state.iterations() * SearchCodes);
}
BENCHMARK(BM_SEARCH_CODEExt)->Unit(benchmark::kMicrosecond);

void BM_SEARCH_CODEExt_Bare(benchmark::State& state)
{
    TSearchData& d = SearchData();
    qint64 found = 0;
    for (auto _ : state)
        for (const QString& c : d.Codes)
            found += d.ByCode.value(c) != nullptr;
    if (found != qint64(state.iterations()) * SearchCodes) state.SkipWithError("a code was not found");
    state.SetItemsProcessed(state.iterations() * SearchCodes);
}
BENCHMARK(BM_SEARCH_CODEExt_Bare)->Unit(benchmark::kMicrosecond);

void BM_SEARCH_CodeByDefaultLong(benchmark::State& state)
{
    TSearchData& d = SearchData();
    const TYClass_DictionaryCodes& codes = *d.Dictionary->Codes();
    qint64 found = 0;
    for (auto _ : state)
        for (const QString& l : d.Longs)
            found += codes.SEARCH_CodeByDefaultLong(l) != nullptr;
    if (found != qint64(state.iterations()) * SearchCodes) state.SkipWithError("a text was not found");
    state.SetItemsProcessed(state.iterations() * SearchCodes);
}
BENCHMARK(BM_SEARCH_CodeByDefaultLong)->Unit(benchmark::kMicrosecond);

void BM_SEARCH_CodeByDefaultLong_Bare(benchmark::State& state)
{
    TSearchData& d = SearchData();
    qint64 found = 0;
    for (auto _ : state)
        for (const QString& l : d.Longs)
            found += d.ByLong.value(l) != nullptr;
    if (found != qint64(state.iterations()) * SearchCodes) state.SkipWithError("a text was not found");
    state.SetItemsProcessed(state.iterations() * SearchCodes);
}
BENCHMARK(BM_SEARCH_CodeByDefaultLong_Bare)->Unit(benchmark::kMicrosecond);

// The codes are put back into random order before every measured round.
void Shuffle(TYClass_DictionaryCodes& Codes, std::mt19937& Random)
{
    // Swaps each position, from the last down to 1, with a random one at or below it. A list of
    // one code or none is left alone.
    for (int i = Codes.Count() - 1; i > 0; --i)
        Codes.Exchange(i, std::uniform_int_distribution<int>(0, i)(Random));
}

void BM_PrepareRuntimes(benchmark::State& state)
{
    auto dic = MakeDictionary(CodeTexts(PreparedCodes));
    TYClass_DictionaryCodes& codes = *dic->Codes();
    std::mt19937 random(7);
    for (auto _ : state) {
        state.PauseTiming();
        // Preparing sorts the codes, so without this step the second round onwards would measure a
        // list already in order. The generator lives outside the loop and gives each round a new
        // order.
        Shuffle(codes, random);
        state.ResumeTiming();
        codes.PrepareRuntimes();
    }
    state.SetItemsProcessed(state.iterations() * PreparedCodes);
}
BENCHMARK(BM_PrepareRuntimes)->Unit(benchmark::kMillisecond);

void BM_PrepareRuntimes_Bare(benchmark::State& state)
{
    const std::vector<QString> shuffled = CodeTexts(PreparedCodes);
    for (auto _ : state) {
        state.PauseTiming();
        // The sort works in place, so each round needs a fresh unsorted copy, made while the clock
        // is stopped.
        std::vector<QString> texts = shuffled;
        state.ResumeTiming();
        std::sort(texts.begin(), texts.end());
        // Marks the sorted texts as used, so the compiler cannot drop the sort.
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * PreparedCodes);
}
BENCHMARK(BM_PrepareRuntimes_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
