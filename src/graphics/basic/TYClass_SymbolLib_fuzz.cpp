// libFuzzer target of the ".SYM" loader (`make fuzz`): the input is loaded
// as a symbol library file, current or legacy. Every failure must be the
// program's error; the string setting must come back; a library that loads
// must answer its lookups and write its symbols as CGM lines.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_SymbolLib.h"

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
    QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        lib->LoadQuarvoClassFromStream(stream);
    } catch (const EQuarvoError&) {
    } catch (const EReadError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    for (int i = 0; i < lib->SymbolCount(); ++i) {
        if (lib->GetSymbolIndexByNumber(quint16(lib->GetSymbolNumberByIndex(i))) > i) __builtin_trap();
        QStringList cgm;
        lib->SymbolAt(i)->CreateCGM(cgm);
    }
    return 0;
}
