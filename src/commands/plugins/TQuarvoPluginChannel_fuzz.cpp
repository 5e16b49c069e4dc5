// libFuzzer target of the lines a plug-in sends over its channel (`make
// fuzz`): any line reads as a request, a progress report or a refused line
// with its reason, and a request gets an answer that is empty or one JSON
// object, without the program's data installed.
#include "commands/plugins/THTTP_SystemHelper.h"
#include "commands/plugins/TQuarvoPluginChannel.h"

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
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    const TQuarvoPluginMessage message = ParsePluginMessage(line);
    switch (message.Kind) {
    case TQuarvoPluginMessage::pmInvalid: RequireOrAbort(!message.Error.isEmpty()); return 0;
    case TQuarvoPluginMessage::pmProgress:
    case TQuarvoPluginMessage::pmHello:
    case TQuarvoPluginMessage::pmFinished: RequireOrAbort(message.Error.isEmpty()); return 0;
    case TQuarvoPluginMessage::pmRequest: break;
    }
    const QStringList request = THTTP_SystemHelper::RequestLines(message.Text);
    for (const QString& item : request)
        RequireOrAbort(!item.contains(QLatin1Char('&')) && !item.contains(QLatin1Char('\n')));
    THTTP_SystemHelper helper;
    QString answer;
    try {
        helper.PLUGIN_ProduceSystemDataResult(request, answer);
    } catch (const std::exception&) {
        return 0;
    }
    RequireOrAbort(answer.isEmpty() || answer.startsWith(QLatin1Char('{')));
    return 0;
}
