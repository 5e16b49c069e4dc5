// libFuzzer target of the record selection language (`make fuzz`): the
// input's first byte chooses the field type of the cell and the form, its
// first line is a cell text, the rest a condition (up to 1,024 bytes in all:
// conditions are far shorter, and the tests run the long ones up to the
// reader's bounds). The condition is prepared once per unit: evaluated on
// the cell through the one-call form, or prepared and evaluated twice, as
// for two records. The one-call form never raises; the prepared one may
// raise EPlatformError only.
#include "core/EQuarvoError.h"
#include "data/tables/records/QuarvoSelections.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    static const TQuarvoFieldType types[] = {quarft_Text, quarft_Int,       quarft_Double,
                                             quarft_Date, quarft_TimeStamp, quarft_Memo};
    const TQuarvoFieldType type = types[data[0] % 6];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1,
                                           qsizetype(std::min<size_t>(size - 1, 1024)));
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    const QString cell = nl < 0 ? QString() : text.left(nl);
    const QString condition = nl < 0 ? text : text.mid(nl + 1);
    if (data[0] & 8) {
        EvaluateCellSelection(cell, condition, type, (data[0] & 16) != 0, QLatin1Char('%'), QLatin1Char('_'));
        return 0;
    }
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
