// libFuzzer target of the ".SGA" compiler (`make fuzz`): the input is
// decoded as a source file and compiled. A failure must be one of the
// compiler's messages with the current line inside the source; a library
// that compiles must save and load as the same library.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_SignLib.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoGraphicsBasicClasses();
        return true;
    }();
    (void)registered;
    if (size > 65536) return 0;
    const QStringList lines =
        DecodeSignSourceText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    qint32 line = -1;
    try {
        lib->CreateFromASCII(lines, QStringLiteral("FUZZ"), line, 0);
    } catch (const EQuarvoError& e) {
        const quint16 n = e.GDError();
        if (n != 1616 && (n < 1618 || n > 1621)) __builtin_trap();
        if (line < 1 || line > lines.size()) __builtin_trap();
        return 0;
    }
    TQuarvoStream stream;
    lib->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    QuarvoPtr<TYClass_SignLib> again = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    again->LoadQuarvoClassFromStream(stream);
    if (!again->Compare_ClassIdenticalWith(lib.get())) __builtin_trap();
    return 0;
}
