// libFuzzer target of the water-level files (`make fuzz`): arbitrary bytes
// are read as the lines of a ".dat" file. Nothing may fail; every reading
// taken has a date that exists, a time that is empty or "hh:mm", and a key
// of the form "YYYYMMDD hh:mm".
#include "commands/customer/Meth_OvrelImportWstRun.h"

#include <QDate>
#include <QTime>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const TWaterLevelFile file = WaterLevelParser::ParseLines(text.split(QLatin1Char('\n')));
    for (const TWaterLevelReading& r : file.Readings) {
        if (!QDate::fromString(r.SMPDATE, QStringLiteral("dd.MM.yyyy")).isValid()) std::abort();
        if (!r.SMPTIME.isEmpty() && !QTime::fromString(r.SMPTIME, QStringLiteral("hh:mm")).isValid())
            std::abort();
        if (WaterLevelParser::Key(r.SMPDATE, r.SMPTIME).size() != 14) std::abort();
    }
    return 0;
}
