// libFuzzer target of the adapter over a read workbook (`make fuzz`): the
// input is loaded as a workbook file, then every sheet is listed, every
// cell shown as text and every sheet read into a table with and without a
// header row, as the import sources read them. Loading raises EQuarvoError
// or gives a workbook; nothing else may happen.
#include "core/EQuarvoError.h"
#include "data/spreadsheet/TExcelAdapter.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fuzz.xlsx"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TExcelAdapter adapter;
    try {
        adapter.LoadFromFile(file);
    } catch (const EQuarvoError&) {
        return 0;
    }
    for (int s = 0; s < adapter.SheetCount(); ++s) {
        adapter.SetActiveWorksheet(s);
        const int rows = std::min(adapter.RowCount(), 200);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 64; ++c)
                (void)adapter.CellText(r, c);
        for (const bool header : {true, false}) {
            QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
            table->MakeOwnTableStructure();
            adapter.SheetToTable(adapter.SheetCaption(s), header, *table);
        }
    }
    QStringList sheets;
    adapter.GetSheets(sheets);
    return 0;
}
