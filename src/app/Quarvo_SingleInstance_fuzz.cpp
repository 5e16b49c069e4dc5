// libFuzzer target of the frames another process sends to the running
// instance (`make fuzz`). A frame that decodes comes back byte for byte from
// its request and never carries more than the payload limit; a prefix of a
// whole frame only ever asks for more.
#include "app/Quarvo_SingleInstance.h"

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
    if (size > 2 * QuarvoHandOffMaxPayload) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    bool needMore = false;
    const std::optional<TQuarvoHandOffRequest> request = DecodeHandOffRequest(bytes, &needMore);
    if (!request) return 0;
    RequireOrAbort(quint32(request->Payload.size()) * 2 <= QuarvoHandOffMaxPayload);
    const QByteArray again = EncodeHandOffRequest(*request);
    RequireOrAbort(again == bytes);
    for (qsizetype cut = 0; cut < again.size(); cut += 7) {
        bool more = false;
        RequireOrAbort(!DecodeHandOffRequest(again.left(cut), &more));
        RequireOrAbort(more);
    }
    return 0;
}
