// libFuzzer target of the xlsx reader (`make fuzz`): an input that starts
// like a zip archive is read as a workbook; any other input becomes the
// sheet part of a small workbook made here, so that the sheet parser sees
// it. Either way the reader returns a workbook or raises EQuarvoError, and
// every cell it returns lies within the limits.
#include "core/EQuarvoError.h"
#include "data/spreadsheet/Quarvo_XlsxReader.h"

#include <zip.h>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray WorkbookAround(const QByteArray& Sheet)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!source) return {};
    zip_source_keep(source);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(source);
        return {};
    }
    const auto add = [&](const char* Name, const QByteArray& Bytes) {
        // The buffer lives until zip_close below.
        zip_source_t* part = zip_source_buffer(archive, Bytes.constData(), zip_uint64_t(Bytes.size()), 0);
        if (part && zip_file_add(archive, Name, part, ZIP_FL_OVERWRITE) < 0) zip_source_free(part);
    };
    static const QByteArray workbook(
        "<workbook xmlns:r='r'><sheets><sheet name='S' sheetId='1' r:id='rId1'/></sheets></workbook>");
    static const QByteArray rels("<Relationships><Relationship Id='rId1' Type='x/worksheet' "
                                 "Target='worksheets/sheet1.xml'/></Relationships>");
    add("xl/workbook.xml", workbook);
    add("xl/_rels/workbook.xml.rels", rels);
    add("xl/worksheets/sheet1.xml", Sheet);
    QByteArray bytes;
    if (zip_close(archive) == 0 && zip_source_open(source) == 0) {
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_source_read(source, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, qsizetype(n));
        zip_source_close(source);
    } else {
        zip_discard(archive);
    }
    zip_source_free(source);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    TXlsxReadLimits limits;
    limits.MaxPartBytes = 4 << 20;
    limits.MaxRows = 5000;
    limits.MaxColumns = 200;
    limits.MaxCells = 100000;
    const QByteArray bytes = input.startsWith("PK") ? input : WorkbookAround(input);
    try {
        const TExcelWorkbook book = ReadXlsxWorkbookFromBytes(bytes, QStringLiteral("fuzz.xlsx"), limits);
        for (const TExcelSheet& sheet : book.Sheets) {
            if (sheet.RowCount() > limits.MaxRows) __builtin_trap();
            for (const TExcelRow& row : sheet.Rows)
                if (int(row.size()) > limits.MaxColumns) __builtin_trap();
        }
    } catch (const EQuarvoError&) {
    }
    return 0;
}
