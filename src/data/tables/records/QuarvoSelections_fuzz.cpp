// libFuzzer target of the record selection language (`make fuzz`): the
// input's first line is a cell text, the rest a condition, evaluated on the
// cell for every field type, once through the one-call form and once
// prepared and then evaluated. The one-call form never raises; the prepared
// one may raise EPlatformError only.
#include "core/EQuarvoError.h"
#include "data/tables/records/QuarvoSelections.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    const QString cell = nl < 0 ? QString() : text.left(nl);
    const QString condition = nl < 0 ? text : text.mid(nl + 1);
    for (TQuarvoFieldType type :
         {quarft_Text, quarft_Int, quarft_Double, quarft_Date, quarft_TimeStamp, quarft_Memo}) {
        for (bool emptyAsEmpty : {false, true})
            EvaluateCellSelection(cell, condition, type, emptyAsEmpty, QLatin1Char('%'), QLatin1Char('_'));
        int_OpParams elements;
        QString prepared;
        try {
            PrepareRecordSelection(nullptr, type, condition, prepared, elements);
            bool hadEmpty = false;
            QString evaluated;
            EvaluatePreparedSelection(prepared, elements, nullptr, cell, &evaluated, false, false, hadEmpty,
                                      QLatin1Char('%'), QLatin1Char('_'));
            // The prepared condition is evaluated again, as for the next record.
            EvaluatePreparedSelection(prepared, elements, nullptr, cell, nullptr, true, true, hadEmpty,
                                      QLatin1Char('*'), QLatin1Char('?'));
        } catch (const EPlatformError&) {
        }
    }
    return 0;
}
