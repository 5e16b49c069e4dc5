// libFuzzer target of the date and time text readers (`make fuzz`): each
// line of the input goes through every reader and converter of date and time
// texts (cells of imported files, values typed by users), with the default
// settings and with a day-first ordered format. Only EPlatformError may
// leave a reader, and only those documented to raise.
#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"

#include <cstddef>
#include <cstdint>

namespace {

template <typename F>
void MayRaise(F f)
{
    try {
        f();
    } catch (const EPlatformError&) {
    }
}

void ReadDate(const QString& t, const QString& format, const TQuarvoFormatSettings& s)
{
    double d = 0;
    TryReadDate(t, d, s);
    TryReadTime(t, d, s);
    DMYStrToDate(t);
    MayRaise([&] { DMYStrToDateTime(t); });
    MayRaise([&] { HMSStrToTime(t); });
    MayRaise([&] { YMDHMSStrToDateTime(t); });
    MayRaise([&] { YMDStrToDate(t); });
    MayRaise([&] { OrderedStrToDate(t, s); });
    MayRaise([&] { OrderedDateTimeStrToDateTime(t, s); });
    MayRaise([&] { AddHMTextToDate(t, 45000.0); });
    bool ok = false;
    TryISO8601ToDate(t, ok);
    MayRaise([&] { StrToFloatOrDate(t); });
    MayRaise([&] { StrToDateWithFormat(t, format, DateSeparatorOfFormat(format), s); });
    MayRaise([&] { NormalizeDateText(t, s); });
    MayRaise([&] { NormalizeDateTimeText(t, s); });
    MayRaise([&] { OrderedToDMYDateStr(t, s); });
    MayRaise([&] { DMYTextToOrderedDateStr(t, s); });
    MayRaise([&] { DMYToOrderedDateStr(t, s); });
    MayRaise([&] { DMYTimeToOrderedDateTimeStr(t, true, s); });
    MayRaise([&] { ExpandShortDate(t, s); });
    MayRaise([&] { LocaleDateTextToDMY(t, s); });
    MayRaise([&] { LocaleDateTimeTextToDMY(t, s); });
    MayRaise([&] { ConvertDateTextToDMY(t, format, DateSeparatorOfFormat(format), s); });
    MayRaise([&] { ConvertDateTextByFormat(t, format, s); });
    MayRaise([&] { NormalizeImportDateTime(t, format, true, s); });
    MayRaise([&] { DMYToYMDTimeStr(t, format); });
    MayRaise([&] { FormatDMYDateBySpec(t, format); });
    MayRaise([&] { FormatDateTimeByPattern(format, 45000.25, s); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    TQuarvoFormatSettings dayFirst;
    dayFirst.ShortDateFormat = QStringLiteral("DD.MM.YYYY");
    InitDateOrder(dayFirst);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& format = lines[(i + 1) % lines.size()];
        ReadDate(lines[i], format, TQuarvoFormatSettings());
        ReadDate(lines[i], format, dayFirst);
    }
    return 0;
}
