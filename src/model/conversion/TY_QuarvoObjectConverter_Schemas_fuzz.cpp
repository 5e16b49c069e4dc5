// libFuzzer target of the customer lists the schema conversions read (`make
// fuzz`): the code=value list of the MOSN conversion and the "|" lines of
// the FELT conversion lists. Arbitrary bytes are decoded as a list; every
// line is looked up as a code and placed into a layer row. Nothing may fail;
// a line that does not fit leaves the row as it was, and a placed line only
// fills positions of the row's columns.
#include "model/conversion/Quarvo_ConversionTextLists.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines =
        DecodeConversionTextList(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QMap<int, QString> row;
    for (const QString& line : lines) {
        const QString value = CodeListValue(lines, line.section(QLatin1Char('='), 0, 0));
        if (value.contains(QLatin1Char('\n'))) std::abort();
        const QMap<int, QString> before = row;
        if (!FeltPlaceLine(row, line) && row != before) std::abort();
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (it.key() < 8 || it.key() > 45) std::abort();
    }
    return 0;
}
