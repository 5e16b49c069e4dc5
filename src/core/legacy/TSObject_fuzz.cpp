// libFuzzer target of the legacy stream reader (`make fuzz`): arbitrary bytes
// go through Get with every registered legacy class, under the 8-bit text
// settings the legacy loaders use. Every failure must be an EQuarvoError or
// the stream read error; anything else (another exception, a crash, a
// sanitizer report, a leak) is a finding, and so is a setting that does not
// come back.
#include "core/legacy/SV_ImExFilters.h"
#include "core/legacy/TSLegacyFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void FuzzLegacyGet(const QByteArray& bytes, TStreamStringEncoding setting)
{
    const TStreamStringEncodingGuard guard(setting);
    TQuarvoStream stream(bytes);
    try {
        std::unique_ptr<TSObject> obj = stream.Get();
        if (obj && obj->InheritsFrom(TSVO_SEPFltrs::SClass)) {
            const auto& filters = static_cast<const TSVO_SEPFltrs&>(*obj);
            if (const TSVO_SEPFltr* f = filters.GetFltr(u"KOPF"))
                for (qsizetype i = 0; i < f->EntryCount(); ++i)
                    (void)f->Entry(i).FPos;
        }
    } catch (const EQuarvoError&) {
    } catch (const EReadError&) {
    }
    if (StreamStringEncoding() != setting) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FuzzLegacyGet(bytes, sse_SystemAnsi);
    FuzzLegacyGet(bytes, sse_Guess);
    return 0;
}
