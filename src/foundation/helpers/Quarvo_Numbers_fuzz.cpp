// libFuzzer target of the number text readers (`make fuzz`): each line of
// the input goes through every reader and converter of number texts (cells
// of imported files, values typed by users). Only the readers documented to
// raise may raise, and only EPlatformError.
#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <cstddef>
#include <cstdint>

namespace {

void ReadNumber(const QString& t, const QString& other)
{
    qint32 i = 0;
    TryIntText(t, i);
    StrToIntZero(t);
    IsIntText(t);
    HexOrDecStrToInt(t);
    bool ok = false;
    const double v = TryStrToFloatPoint(t, ok);
    StrToFloatPoint(t);
    IsFloatText(t);
    TQuarvoFormatSettings comma;
    comma.DecimalSeparator = QLatin1Char(',');
    comma.ThousandSeparator = QLatin1Char('.');
    IsLocaleFloatText(t);
    IsLocaleFloatText(t, comma);
    try {
        StrToFloatStrict(t);
    } catch (const EPlatformError&) {
    }
    double from = 0, to = 0;
    bool toGiven = false, fromGiven = false;
    ParseFloatRange(t, from, to, toGiven, fromGiven);
    SameFloatText(t, other);
    SameFloatTextStrict(t, other);
    if (ok) SameFloatTextValue(t, v);
    for (const char* op : {">=", "<=", "<>", ">", "<", "="})
        CompareNumbersByOperator(t, other, QString::fromLatin1(op));
    IsMissingValueCode(t);
    ExpandExponentNotation(t);
    ExpandExponentNotationLocal(t, comma);
    PointToDecimalSeparator(t, comma);
    DecimalSeparatorToPoint(t, comma);
    CountDecimals(t);
    quint8 before = 0, after = 0;
    CountNumberDigits(t, before, after);
    RemoveTrailingDecimalZeros(t, QLatin1Char('.'));
    for (int digits : {0, 3, 15}) {
        FormatSignificantTextPoint(t, digits);
        RoundSignificantTextLocal(t, digits, comma);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        ReadNumber(lines[i], lines[(i + 1) % lines.size()]);
    return 0;
}
