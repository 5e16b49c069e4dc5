// libFuzzer target of the ".SYA" compiler (`make fuzz`): the input is
// decoded as a source file and compiled. A failure must be one of the
// compiler's messages with the current line at most one past the source; a
// library that compiles must keep its commands inside the square and save
// and load as the same library.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"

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
    QuarvoPtr<TYClass_SymbolLib> lib = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    qint32 line = -1;
    try {
        lib->CreateFromASCII(lines, QStringLiteral("FUZZ"), line);
    } catch (const EQuarvoError& e) {
        const quint16 n = e.GDError();
        if (n != 1615 && n != 1618 && n != 1620 && n != 1621) __builtin_trap();
        if (line < 1 || line > lines.size() + 1) __builtin_trap();
        return 0;
    }
    for (int i = 0; i < lib->SymbolCount(); ++i) {
        const TYClass_BasicSymbol* s = lib->SymbolAt(i);
        if (s->FillDrawCommands()->Count() + s->EmptyDrawCommands()->Count() == 0) __builtin_trap();
        if (lib->GetSymbolIndexByNumber(s->SymbolNumber()) != i) __builtin_trap();
    }
    TQuarvoStream stream;
    lib->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    QuarvoPtr<TYClass_SymbolLib> again = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
    again->LoadQuarvoClassFromStream(stream);
    if (!again->Compare_ClassIdenticalWith(lib.get())) __builtin_trap();
    return 0;
}
