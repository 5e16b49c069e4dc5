// Coded contents: 100,000 layer descriptions of 3-6 codes with numbers and
// marks, in a 5,000-code dictionary among 300 loaded ones, translated by
// TRANSLATE_Content into norm texts (BM_TranslateContentNorm) and long texts
// (BM_TranslateContentLong), and the long text of the same descriptions in
// a SEP3 dictionary (BM_TranslateSEP3); each against the same contents split
// on the delimiters and looked up in a QHash of the same texts built outside
// the timed part (_Bare). The cutter's own walk over the SEP3 texts
// (BM_SEP3Cut) runs against the same split alone (_Bare). Items are contents.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryCodedContents.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <QHash>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// The initialiser runs the allocator set-up before main, and so before the fixture or any
// benchmark allocates its data; the comma expression merely yields a value to store.
const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int BenchCodes = 5000;
constexpr int BenchDictionaries = 300;
constexpr int BenchContents = 100000;

// Writes I + 1 in base 26 with the lowest digit first, then adds "x". Index 0 gives "bx", 25 gives
// "abx" and 4999 gives "ikhx". Different indexes give different codes, so no dictionary entry or
// hash key is overwritten.
QString BenchCode(int I)
{
    // Letters only, so that a trailing digit is always a number.
    QString c;
    for (int n = I + 1; n > 0; n /= 26)
        c += QChar(u'a' + n % 26);
    return c + QStringLiteral("x");
}

// Builds a dictionary whose texts follow from the index: code i has the long text "long text i"
// and the norm text "Ni". The fixture's hashes repeat these formulas, so both places have to
// change together.
QuarvoPtr<TYClass_Dictionary> BenchDictionary(const QString& Descriptor, int Codes, quint32 Options)
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(Descriptor);
    dic->Description()->SetClassLanguage(1);
    dic->Description()->SetOptions(Options);
    dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
    for (int i = 0; i < Codes; ++i) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(BenchCode(i));
        code->SetDefaultLong(QStringLiteral("long text ") + QString::number(i));
        code->SetDefaultNormText(QStringLiteral("N") + QString::number(i));
        code->CodeTypes()->Types()->AddID(1);
    }
    // Covers the numbers 1 to 5; the generated contents use 2 to 4. The number 2 gets the content
    // "20" and the norm text "(2)".
    for (int n = 1; n <= 5; ++n) {
        auto* p = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        p->SetParamName(QStringLiteral("$TRNUMB") + QString::number(n));
        auto* def = p->ParamDefs()->LanguageCodeDefNeeded(0);
        def->SetContent(QString::number(n * 10));
        def->SetNorm(QStringLiteral("(") + QString::number(n) + u')');
    }
    // Both calls come after the codes and parameters have been added, since they prepare runtime
    // data from them.
    dic->PARAMS_PrepareAllowedNumbers();
    dic->REFRESH_CodesRuntimes();
    return dic;
}

// Shared by all benchmarks and not changed after construction. Owned holds the dictionaries, while
// Lookup receives plain pointers to them, so Owned must live as long as Lookup is used.
struct TCodedFixture {
    std::vector<QuarvoPtr<TYClass_Dictionary>> Owned;
    TDictionaryListLookup Lookup;
    std::vector<QString> Contents;
    QHash<QString, QString> Norms, Longs;
    // The same five delimiters that BenchDictionary sets, so the reference splits the contents at
    // the same places.
    QRegularExpression Split{QStringLiteral("[,;()\\-]")};

    TCodedFixture()
    {
        // The classes are registered before the first dictionary is created.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        // 298 small dictionaries of 20 codes, which together with PETRO and S3PETRO make 300 in
        // the lookup.
        for (int i = 0; i < BenchDictionaries - 2; ++i) {
            Owned.push_back(BenchDictionary(QStringLiteral("OTHER%1").arg(i), 20, 0));
            Lookup.Add(Owned.back().get());
        }
        Owned.push_back(BenchDictionary(QStringLiteral("PETRO"), BenchCodes, 0));
        Lookup.Add(Owned.back().get());
        Owned.push_back(BenchDictionary(QStringLiteral("S3PETRO"), BenchCodes, 1u << dico_IsSEP3));
        Lookup.Add(Owned.back().get());

        // The fixed seed gives the same contents in every run with the same standard library,
        // which keeps timings comparable.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> codeOf(0, BenchCodes - 1), countOf(3, 6), extra(0, 9);
        const QString delimiters = QStringLiteral(",,,-;");
        Contents.reserve(BenchContents);
        for (int i = 0; i < BenchContents; ++i) {
            QString c;
            const int n = countOf(random);
            for (int k = 0; k < n; ++k) {
                // extra yields 0 to 9 and the string has 5 characters, so each position is hit by
                // two values: a comma in 6 of 10 cases, "-" and ";" in 2 each.
                if (k) c += delimiters.at(extra(random) % delimiters.size());
                c += BenchCode(codeOf(random));
                const int e = extra(random);
                // Values 0 to 2 append the numbers 2 to 4 and 3 appends "?", so about 30 % of the
                // codes carry a number, 10 % a mark and 60 % neither.
                if (e < 3)
                    c += QString::number(e + 2);
                else if (e == 3)
                    c += u'?';
            }
            Contents.push_back(c);
        }
        for (int i = 0; i < BenchCodes; ++i) {
            Norms.insert(BenchCode(i), QStringLiteral("N") + QString::number(i));
            Longs.insert(BenchCode(i), QStringLiteral("long text ") + QString::number(i));
        }
    }
    static TCodedFixture& Get()
    {
        // Built on first use and never deleted, so no destructor runs at program exit. RunContents
        // calls Get before its timed loop, which keeps the construction out of the measurement.
        static TCodedFixture* f = new TCodedFixture;
        return *f;
    }
    // The reference translation: split, the number or mark cut off, looked up.
    QString Reference(const QString& AContent, const QHash<QString, QString>& ATexts) const
    {
        // With the norm texts "bx2,cx?" gives "N0,N1,". Numbers and marks are dropped and each
        // part ends in a comma whatever its delimiter was, so this is a measure of cost and not of
        // equal output.
        QString out;
        for (const QString& part : AContent.split(Split, Qt::SkipEmptyParts)) {
            QString code = part;
            while (!code.isEmpty() && (code.back().isDigit() || code.back() == u'?'))
                code.chop(1);
            // A part that is not in the hash is written as it stands, with its number.
            out += ATexts.value(code, part);
            out += u',';
        }
        return out;
    }
};

// One iteration passes all contents through Work. The lengths of the results are summed so that
// every result is used, and a sum of 0 marks the benchmark as failed instead of reporting a time
// for work that produced nothing.
template <class F>
void RunContents(benchmark::State& state, F&& Work)
{
    const TCodedFixture& f = TCodedFixture::Get();
    size_t sink = 0;
    for (auto _ : state)
        for (const QString& c : f.Contents)
            sink += size_t(Work(c).size());
    if (sink == 0) state.SkipWithError("empty results");
    state.SetItemsProcessed(state.iterations() * qint64(f.Contents.size()));
}

void BM_TranslateContentNorm(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    // Translator and descriptor are made before the timed loop, so only the translation itself is
    // measured.
    const TDictionaryCodedContents translator(f.Lookup);
    const QString petro = QStringLiteral("PETRO");
    RunContents(state, [&](const QString& c) {
        return translator.TRANSLATE_Content(c, petro, 0, TWB_WhatText::DIN, 0);
    });
}
BENCHMARK(BM_TranslateContentNorm)->Unit(benchmark::kMillisecond);

void BM_TranslateContentNorm_Bare(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    RunContents(state, [&](const QString& c) { return f.Reference(c, f.Norms); });
}
BENCHMARK(BM_TranslateContentNorm_Bare)->Unit(benchmark::kMillisecond);

void BM_TranslateContentLong(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    const TDictionaryCodedContents translator(f.Lookup);
    const QString petro = QStringLiteral("PETRO");
    RunContents(state, [&](const QString& c) {
        return translator.TRANSLATE_Content(c, petro, 0, TWB_WhatText::Klartext, 0);
    });
}
BENCHMARK(BM_TranslateContentLong)->Unit(benchmark::kMillisecond);

void BM_TranslateContentLong_Bare(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    RunContents(state, [&](const QString& c) { return f.Reference(c, f.Longs); });
}
BENCHMARK(BM_TranslateContentLong_Bare)->Unit(benchmark::kMillisecond);

void BM_TranslateSEP3(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    const QString sep3 = QStringLiteral("S3PETRO");
    // Calls the SEP3 translation directly, without going through TRANSLATE_Content as the two
    // benchmarks for PETRO do.
    RunContents(state, [&](const QString& c) {
        return SEP3_Translate(f.Lookup, sep3, false, c, 0, TWB_WhatText::Klartext, false, false);
    });
}
BENCHMARK(BM_TranslateSEP3)->Unit(benchmark::kMillisecond);

void BM_TranslateSEP3_Bare(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    RunContents(state, [&](const QString& c) { return f.Reference(c, f.Longs); });
}
BENCHMARK(BM_TranslateSEP3_Bare)->Unit(benchmark::kMillisecond);

void BM_SEP3Cut(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    const QString sep3 = QStringLiteral("S3PETRO");
    RunContents(state, [&](const QString& c) {
        // A new cutter for each content, so its construction is part of the measured time.
        TDictionaryParseHelper cutter(c, sep3, false, 0, f.Lookup);
        QString out;
        for (;;) {
            cutter.NextCut();
            // Ends at the end of the content or at an unclosed text; the generated contents hold
            // no quotes.
            if (cutter.CutCode <= dck_OpenText) break;
            // Joining the pieces gives RunContents a length to add up; the reference below joins
            // its parts in the same way.
            out += cutter.CutTeil;
        }
        return out;
    });
}
BENCHMARK(BM_SEP3Cut)->Unit(benchmark::kMillisecond);

void BM_SEP3Cut_Bare(benchmark::State& state)
{
    const TCodedFixture& f = TCodedFixture::Get();
    RunContents(state, [&](const QString& c) {
        QString out;
        for (const QString& part : c.split(f.Split, Qt::SkipEmptyParts))
            out += part;
        return out;
    });
}
BENCHMARK(BM_SEP3Cut_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
