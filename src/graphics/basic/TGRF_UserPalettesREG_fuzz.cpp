// libFuzzer target of the palette folder (`make fuzz`): the input is the one
// ".PAL" file of a folder that the registry loads. A file that fails is
// skipped, so whatever it holds the registry ends with one active palette
// whose kinds keep at least one entry each, the string setting comes back,
// and a palette that loaded saves and loads again from its own bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        return true;
    }();
    (void)registered;
    static QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("FUZZ.PAL"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TGRF_UserPalettesREG reg;
    reg.LoadPalettes(dir.path() + u'/', QString());
    if (reg.Count() != 1) __builtin_trap();
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    TYClass_UserPalette* palette = ActiveUserPalette();
    if (palette != reg.Palette(0)) __builtin_trap();
    for (TSignStyle kind : {sbsUsrFill, sbsUsrLine, sbsUsrFont, sbsUsrSymb})
        if (palette->PaletteCount(kind) < 1) __builtin_trap();
    const bool loaded = palette->PaletteFileName == file;
    if (loaded) {
        TQuarvoStream again;
        palette->SaveQuarvoClassToStream(again);
        again.SetPosition(0);
        QuarvoPtr<TYClass_UserPalette> copy = TY_Quarvo::CreateRoot<TYClass_UserPalette>();
        try {
            copy->LoadQuarvoClassFromStream(again);
        } catch (const EPlatformError&) {
            // What this program wrote it must read.
            __builtin_trap();
        }
        if (copy->PaletteName() != palette->PaletteName()) __builtin_trap();
    }
    SetActiveUserPalette(nullptr);
    return 0;
}
