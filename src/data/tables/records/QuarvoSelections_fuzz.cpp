// libFuzzer target of the record selection language (`make fuzz`): the
// input's first byte chooses the field type of the cell, its first line is
// a cell text, the rest a condition. The condition is evaluated on the cell
// through the one-call form, and prepared once and evaluated twice, as for
// two records. The one-call form never raises; the prepared one may raise
// EPlatformError only.
#include "core/EQuarvoError.h"
#include "data/tables/records/QuarvoSelections.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    static const TQuarvoFieldType types[] = {quarft_Text, quarft_Int,       quarft_Double,
                                             quarft_Date, quarft_TimeStamp, quarft_Memo};
    const TQuarvoFieldType type = types[data[0] % 6];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    const QString cell = nl < 0 ? QString() : text.left(nl);
    const QString condition = nl < 0 ? text : text.mid(nl + 1);
    EvaluateCellSelection(cell, condition, type, (data[0] & 8) != 0, QLatin1Char('%'), QLatin1Char('_'));
    int_OpParams elements;
    QString prepared;
    try {
        PrepareRecordSelection(nullptr, type, condition, prepared, elements);
        bool hadEmpty = false;
        QString evaluated;
        EvaluatePreparedSelection(prepared, elements, nullptr, cell, &evaluated, false, false, hadEmpty,
                                  QLatin1Char('%'), QLatin1Char('_'));
        // The prepared condition is evaluated again, as for the next record.
        EvaluatePreparedSelection(prepared, elements, nullptr, cell.left(cell.size() / 2), nullptr, true,
                                  true, hadEmpty, QLatin1Char('*'), QLatin1Char('?'));
    } catch (const EPlatformError&) {
    }
    return 0;
}
