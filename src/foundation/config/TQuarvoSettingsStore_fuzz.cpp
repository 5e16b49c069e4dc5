// libFuzzer target of the settings store's file (`make fuzz`): the file is
// the user's own, but an editor, a disk or a newer program may leave
// anything in it. The input is the file; every key and value that reads is
// read, then one value is written. A file of a newer format refuses the
// write (EQuarvoError 1627) and stays as it was; any other write keeps every
// value read before, and the file then reads again without damage.
#include "core/EQuarvoError.h"
#include "foundation/config/TQuarvoSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// Every key path with its values, depth first (bounded: a file of many
// keys is read as far as a few thousand of them).
void Collect(const TQuarvoSettingsStore& Store, const QString& Path, QStringList& Out, int& Budget)
{
    if (--Budget < 0) return;
    for (const TSettingsValue& v : Store.ReadValues(Path))
        Out << Path + QLatin1Char('|') + v.Name + QLatin1Char('=') + QString::number(int(v.Kind)) + v.Text +
                   QString::number(v.Integer) + QString::fromLatin1(v.Binary.toHex());
    for (const QString& key : Store.ReadSubKeyNames(Path)) {
        // A key whose name holds the path delimiter cannot be named by a path.
        if (key.contains(QLatin1Char('\\')) || key.isEmpty()) continue;
        Collect(Store, Path + QLatin1Char('\\') + key, Out, Budget);
    }
}

// Null when the file holds more keys than are read.
std::optional<QSet<QString>> Everything(const TQuarvoSettingsStore& Store)
{
    QStringList out;
    int budget = 2000;
    Collect(Store, QString(), out, budget);
    if (budget < 0) return std::nullopt;
    return QSet<QString>(out.begin(), out.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir dir;
    if (!dir.isValid()) return 0;
    const QString file = dir.filePath(QStringLiteral("settings.json"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(bytes);
    }
    TQuarvoSettingsStore store(dir.path());
    const std::optional<QSet<QString>> before = Everything(store);
    try {
        store.WriteValue(QStringLiteral("Fuzz\\Written"),
                         TSettingsValue::MakeText(QStringLiteral("V"), QStringLiteral("x")));
    } catch (const EQuarvoError& e) {
        if (e.GDError() != 1627) __builtin_trap();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != bytes) __builtin_trap();
        return 0;
    }
    TQuarvoSettingsStore again(dir.path());
    const std::optional<QSet<QString>> after = Everything(again);
    if (before && after)
        for (const QString& line : *before)
            if (!line.startsWith(QStringLiteral("\\Fuzz\\Written|"), Qt::CaseInsensitive) &&
                !after->contains(line))
                __builtin_trap();
    if (!again.ReadValue(QStringLiteral("Fuzz\\Written"), QStringLiteral("V"))) __builtin_trap();
    return 0;
}
