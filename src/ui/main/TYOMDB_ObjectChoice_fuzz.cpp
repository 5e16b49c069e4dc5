// libFuzzer target of the parameter part of URL calls (`make fuzz`): any
// text parses, and a plug-in request always becomes a "[Params]" block of
// one line per part and the two headers, each ended by CR LF.
#include "ui/main/TYOMDB_ObjectChoice.h"

#include <QStringList>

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
    const TQuarvoURLCall call = ParseQuarvoURLCall(text);
    if (call.MethodParams.isEmpty()) {
        RequireOrAbort(QuarvoURLMethodParams(14, call.MethodParams).isEmpty());
        return 0;
    }
    RequireOrAbort(QuarvoURLMethodParams(3, call.MethodParams) == call.MethodParams);
    const QString block = QuarvoURLMethodParams(14, call.MethodParams);
    RequireOrAbort(block.startsWith(QStringLiteral("[Params]\r\nPlugin=")));
    RequireOrAbort(block.endsWith(QStringLiteral("\r\n")));
    const qsizetype parts = call.MethodParams.count(QLatin1Char(':')) + 1;
    const qsizetype breaks = call.MethodParams.count(QStringLiteral("\r\n"));
    RequireOrAbort(block.count(QStringLiteral("\r\n")) == parts + 2 + breaks);
    return 0;
}
