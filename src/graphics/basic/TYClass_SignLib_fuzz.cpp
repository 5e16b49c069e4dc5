// libFuzzer target of the ".SGN" loader (`make fuzz`): the input is loaded
// as a sign library file, current or legacy. Every failure must be the
// program's error; the string setting must come back; a library that loads
// must answer its lookups and fill a cell without failing.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_SignLib.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoGraphicsBasicClasses();
        RegisterLegacyStreamClasses();
        return true;
    }();
    (void)registered;
    QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        lib->LoadQuarvoClassFromStream(stream);
    } catch (const EQuarvoError&) {
    } catch (const EReadError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    for (int i = 0; i < lib->SignCount(); ++i)
        if (lib->GetSignIndexByNumber(quint16(lib->GetSignNumberByIndex(i))) > i) __builtin_trap();
    TDrawSign sign;
    sign.MainSignC = 1;
    sign.MainSign[0] = {lib->GetSignNumberByIndex(0), 1};
    TQuarvoRecordingDC dc;
    lib->FillWithHatch(&dc, TWO_System::CreatePage(200, 200), nullptr, 100, 1, 0, true, false, sign,
                       QRegion(0, 0, 150, 120));
    return 0;
}
