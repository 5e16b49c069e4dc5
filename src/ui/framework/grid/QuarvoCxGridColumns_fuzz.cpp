// libFuzzer target of the record grid's reading of typed cell texts (`make
// fuzz`): each line of the input is read as a date, a date-time and a time
// cell would read it, and a value read is shown as the date-time column
// shows it.
#include "ui/framework/grid/QuarvoCxGridColumns.h"

#include <QDateTime>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        for (TVAL_VType type : {VPxDate, VPxDateTime, VPxTime}) {
            double value = 0;
            if (!ReadCellDateText(type, line, value)) continue;
            (void)DateTimeColumnDisplay(value);
            (void)QuarvoToQDateTime(value);
        }
    }
    return 0;
}
