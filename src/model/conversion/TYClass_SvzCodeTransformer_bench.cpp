// ReplacePhrase with 3,000 phrases over 20,000 field texts, with the
// pre-test (a plain phrase that does not occur is passed over) and without
// it in the same run; both give the same checksum, else the run fails. The
// counter "ratio" is the plain loop's time against the pre-tested one.
#include "core/TY_ClassIDTable.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/objects/Quarvo_ObjectsClasses.h"

#include <QCryptographicHash>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Times ReplacePhrase on generated data and compares both settings of PhrasePreTest.
// BM_ReplacePhrase registers the classes, fills one dictionary, builds the texts and then calls
// Run twice on that same dictionary, first with the flag set and then with it cleared. Run folds
// the outputs into one SHA-1 digest, and the loop compares the two digests.
constexpr int Phrases = 3000;
constexpr int Texts = 20000;

void Classes()
{
    static const bool done = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        return true;
    }();
    (void)done;
}

// The action lines are hashed as well as the results, so a replacement that is reported
// differently changes the digest even when the text comes out equal.
QByteArray Run(const TYClass_SvzCodeTransformDictionary& D, const QStringList& Inputs)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& text : Inputs) {
        QStringList actions;
        QString result;
        D.ReplacePhrase(text, actions, result);
        hash.addData(result.toUtf8());
        hash.addData(actions.join(QLatin1Char('\n')).toUtf8());
    }
    return hash.result();
}

void BM_ReplacePhrase(benchmark::State& state)
{
    Classes();
    auto transformer = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformer>();
    auto* d = transformer->GetSvzCodeTransformDictionaries()
                  ->AddClassToCollection<TYClass_SvzCodeTransformDictionary>();
    // 10007 is prime and i stays below it, so the words are distinct: i = 1 gives p7919q and i = 2
    // gives p5831q. The closing q keeps a shorter word from occurring inside a longer one.
    QStringList words;
    for (int i = 0; i < Phrases; ++i)
        words << QStringLiteral("p%1q").arg(i * 7919 % 10007);
    for (int i = 0; i < Phrases; ++i) {
        auto* item = d->GetSvzCodeTransformItems()->AddClassToCollection<TYClass_SvzCodeTransformItem>();
        item->SetInputCode(i % 5 == 0 ? QLatin1Char('\'') + words.at(i) + QLatin1Char('\'') : words.at(i));
        item->SetOutputCode(i % 13 == 0 ? QStringLiteral("->") : QStringLiteral("C%1").arg(i));
    }
    QStringList inputs;
    // For t = 1 the text is p7919q,'(p3743q)',x1;(p5398q): a bare word, a quoted bracketed form
    // and a bracketed word.
    for (int t = 0; t < Texts; ++t)
        inputs << QStringLiteral("%1,'(%2)',x%3;(%4)")
                      .arg(words.at(t % Phrases), words.at((t * 3) % Phrases), QString::number(t),
                           words.at((t * 7) % Phrases));
    double with = 0, without = 0;
    for (auto _ : state) {
        d->PhrasePreTest = true;
        auto t0 = std::chrono::steady_clock::now();
        const QByteArray a = Run(*d, inputs);
        auto t1 = std::chrono::steady_clock::now();
        d->PhrasePreTest = false;
        const QByteArray b = Run(*d, inputs);
        auto t2 = std::chrono::steady_clock::now();
        with += std::chrono::duration<double>(t1 - t0).count();
        without += std::chrono::duration<double>(t2 - t1).count();
        if (a != b) state.SkipWithError("the pre-test changed the result");
    }
    // Both times include the hashing, which pulls the ratio towards 1.
    state.counters["ratio"] = with > 0 ? without / with : 0;
}
BENCHMARK(BM_ReplacePhrase)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
