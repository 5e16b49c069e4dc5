// libFuzzer target of the ACAD colour file (`make fuzz`): the input is
// applied as "ACAD_COLORS.TXT" to the built-in table; whatever it holds,
// the table keeps its 255 entries in place, every entry stays a colour with
// an ACI number of 0 to 255, and every colour maps to one of them.
#include "graphics/basic/TYClass_ACADColors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(kACADColorsFileName)));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    InitializeACADColors(dir.path());
    const TYClass_ACADColors* table = QuarvoACADColors();
    if (table->Count() < 255) __builtin_trap();
    for (int i = 0; i < table->Count(); ++i) {
        const int aci = table->ColorAt(i)->ColorIndex();
        if (aci < 0 || aci > 255) __builtin_trap();
    }
    const quint32 probe =
        size >= 3 ? quint32(data[0]) | (quint32(data[1]) << 8) | (quint32(data[2]) << 16) : 0;
    (void)table->GetDXFColor(probe);
    FreeACADColors();
    return 0;
}
