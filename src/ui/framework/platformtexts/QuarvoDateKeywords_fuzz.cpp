// libFuzzer target of the date keyword reader (`make fuzz`): each line of the
// input is read as typed date input, with the fixed day of the tests and the
// last days of a year, where the "tq" keyword and the weekdays change years.
#include "foundation/helpers/Quarvo_Dates.h"
#include "ui/framework/platformtexts/QuarvoDateKeywords.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {
QDate DateKeywordFuzzToday()
{
    return QDate(2024, 12, 31);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetQuarvoTodayFunction(&DateKeywordFuzzToday);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        double date = 0;
        ReadDateKeyword(line, date);
        SmartDateKeyword(line, date);
    }
    return 0;
}
