// libFuzzer target of the digitize parameters a caller hands the location
// window as ini text (`make fuzz`): any text reads; parameters that do not
// apply leave the data untouched, and applied ones give finite coordinates
// and the digitized lines in their order.
#include "commands/projects/Meth_LocationCreateRules.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void RequireOrAbort(bool Ok)
{
    if (!Ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TDigitizeData digitize;
    digitize.DigPRJID = QStringLiteral("UNSET1");
    if (!ReadDigitizeParams(text, digitize)) {
        RequireOrAbort(digitize.DigPRJID == QLatin1String("UNSET1") && digitize.FieldValues.isEmpty());
        return 0;
    }
    RequireOrAbort(!std::isnan(digitize.DigXM) && !std::isnan(digitize.DigYM));
    const QStringList lines =
        DigitizedValues(digitize.DigName, digitize.DigXM, digitize.DigYM, digitize.FieldValues);
    RequireOrAbort(lines.size() == 6 + digitize.FieldValues.size());
    RequireOrAbort(lines.at(0).startsWith(QLatin1String("LONGNAME=")) &&
                   lines.at(1).startsWith(QLatin1String("XCOORD=")));
    (void)DigitizeProjectCandidate(digitize.DigPRJID);
    return 0;
}
