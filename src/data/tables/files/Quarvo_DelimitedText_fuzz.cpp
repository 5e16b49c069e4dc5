// libFuzzer target of delimited text (`make fuzz`): the input is read as a
// delimited text file (byte-order marks, the ANSI code page) and split as
// text with each delimiter the tables use. Values written by the writer must
// read back as they were, for every value that the reader's trimming leaves
// as it is.
#include "core/EQuarvoError.h"
#include "data/tables/files/Quarvo_DelimitedText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

bool KeepsBlanks(const QString& v)
{
    return v.isEmpty() || (v.front().unicode() > 0x20 && v.back().unicode() > 0x20);
}

void RoundTrip(const QStringList& values, QChar delimiter)
{
    for (const QString& v : values)
        if (!KeepsBlanks(v)) return;
    QStringList written;
    for (const QString& v : values)
        written.append(QuoteDelimitedValue(v, delimiter));
    const QString line = written.join(delimiter);
    const QStringList lines = SplitDelimitedText(line, delimiter);
    if (values.size() == 1 && values.front().isEmpty()) return;  // an empty line is no value
    if (lines.size() != 1 || SplitDelimitedLine(lines.front(), delimiter) != values) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString fileName = QDir(dir.path()).filePath(QStringLiteral("fuzz.txt"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(fileName);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return 0;
    }
    try {
        for (const QString& line : LoadDelimitedTextFile(fileName, QLatin1Char(';')))
            SplitDelimitedLine(line, QLatin1Char(';'));
    } catch (const EPlatformError&) {
    }
    const QString text = QString::fromUtf8(bytes);
    for (QChar delimiter : {QLatin1Char(';'), QLatin1Char(','), QLatin1Char('\t'), QLatin1Char(' ')}) {
        for (const QString& line : SplitDelimitedText(text, delimiter)) {
            const QStringList values = SplitDelimitedLine(line, delimiter);
            if (delimiter != QLatin1Char(' ')) RoundTrip(values, delimiter);
        }
    }
    return 0;
}
