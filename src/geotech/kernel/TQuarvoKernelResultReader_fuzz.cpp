// libFuzzer target of the kernel's summary and result files (`make fuzz`):
// the host reads whatever the configured program left in its run folder.
// Arbitrary bytes are read as a summary and as a result file of both
// shapes, and their series made into data-sequence lines. Only
// EPlatformError may leave a read; the lines never outnumber the values.
#include "core/EQuarvoError.h"
#include "geotech/kernel/TQuarvoKernelResultReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("output_1.xml"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        (void)ReadKernelSummary(path);
    } catch (const EPlatformError&) {
    }
    for (const bool post : {false, true}) {
        try {
            const TKernelResultFile r = ReadKernelResultFile(path, post);
            for (const TKernelDataSequence& s : KernelDataSequences(r.Series)) {
                qsizetype values = 0;
                for (const TKernelSeries& x : r.Series)
                    values = std::max(values, x.Values.size());
                if (s.Lines.size() > values) std::abort();
            }
        } catch (const EPlatformError&) {
        }
    }
    return 0;
}
