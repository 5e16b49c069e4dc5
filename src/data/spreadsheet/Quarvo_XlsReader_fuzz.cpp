// libFuzzer target of the reader of the legacy binary format (`make fuzz`):
// the input, as a file, is read as an ".xls" workbook; the reader returns a
// workbook within the limits or raises EQuarvoError.
#include "core/EQuarvoError.h"
#include "data/spreadsheet/Quarvo_XlsReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fuzz.xls"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TXlsxReadLimits limits;
    limits.MaxRows = 5000;
    limits.MaxColumns = 200;
    limits.MaxCells = 100000;
    try {
        const TExcelWorkbook book = ReadXlsWorkbook(file, limits);
        for (const TExcelSheet& sheet : book.Sheets)
            if (sheet.RowCount() > limits.MaxRows) __builtin_trap();
    } catch (const EQuarvoError&) {
    }
    return 0;
}
