// Loading a settings file of N sibling keys (each with a value) into the
// store and finding a key by a name in another case, against a bare QHash
// build of the same data from the same JSON document (case-folded name ->
// key object), which bounds what a load can cost.
#include "foundation/config/TQuarvoSettingsStore.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The file of N keys "Key<i>" below "Wide", each with a text value.
QByteArray SiblingsFile(int N)
{
    QJsonArray keys;
    for (int i = 0; i < N; ++i) {
        QJsonObject value{{QStringLiteral("name"), QStringLiteral("Value")},
                          {QStringLiteral("text"), QStringLiteral("text %1").arg(i)}};
        keys.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Key%1").arg(i)},
                                {QStringLiteral("values"), QJsonArray{value}}});
    }
    const QJsonObject wide{{QStringLiteral("name"), QStringLiteral("Wide")}, {QStringLiteral("keys"), keys}};
    const QJsonObject top{{QStringLiteral("name"), QString()}, {QStringLiteral("keys"), QJsonArray{wide}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("quarvo-settings"), 1}, {QStringLiteral("top"), top}})
        .toJson(QJsonDocument::Indented);
}

void BM_SettingsStoreLoad(benchmark::State& State)
{
    const int n = int(State.range(0));
    const QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("settings.json")));
        if (!f.open(QIODevice::WriteOnly)) State.SkipWithError("no file");
        f.write(SiblingsFile(n));
    }
    const QString probe = QStringLiteral("WIDE\\KEY%1").arg(n / 2);
    for (auto _ : State) {
        TQuarvoSettingsStore store(dir.path());
        benchmark::DoNotOptimize(store.ReadValue(probe, QStringLiteral("value")));
    }
    State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_SettingsStoreLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SettingsStoreLoad_Bare(benchmark::State& State)
{
    const int n = int(State.range(0));
    const QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("settings.json"));
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly)) State.SkipWithError("no file");
        f.write(SiblingsFile(n));
    }
    const QString probe = QStringLiteral("KEY%1").arg(n / 2).toCaseFolded();
    for (auto _ : State) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) State.SkipWithError("no file");
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
        QHash<QString, QJsonObject> keys;
        const QJsonArray top =
            doc.object().value(QStringLiteral("top")).toObject().value(QStringLiteral("keys")).toArray();
        for (const QJsonValue& wide : top)
            for (const QJsonValue& k : wide.toObject().value(QStringLiteral("keys")).toArray()) {
                const QJsonObject o = k.toObject();
                keys.insert(o.value(QStringLiteral("name")).toString().toCaseFolded(), o);
            }
        benchmark::DoNotOptimize(keys.value(probe));
    }
    State.SetItemsProcessed(State.iterations() * n);
}
BENCHMARK(BM_SettingsStoreLoad_Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
