// The name of a fill-pattern document's preview sign library, unique among
// the living documents, and its release when the document goes.
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/document/TYClass_Graphic.h"

#include <mutex>
#include <set>

namespace {

struct TPreviewNames {
    std::mutex Lock;
    std::set<QString> InUse;
};

TPreviewNames& PreviewNames()
{
    static TPreviewNames Names;
    return Names;
}

QString PreviewName(quint32 Number)
{
    return QStringLiteral("$MS") + QStringLiteral("%1").arg(Number % 100000, 5, 10, QLatin1Char('0'));
}

}  // namespace

QString TYClass_Graphic::PreviewSignLibraryName()
{
    if (!FPreviewSignLib.isEmpty()) return FPreviewSignLib;
    TPreviewNames& names = PreviewNames();
    std::lock_guard lock(names.Lock);
    // The session IDs repeat after 65536 documents: the next free number then.
    quint32 number = quint16(FSessionID);
    while (names.InUse.count(PreviewName(number)))
        number = (number + 1) % 100000;
    FPreviewSignLib = PreviewName(number);
    names.InUse.insert(FPreviewSignLib);
    return FPreviewSignLib;
}

void TYClass_Graphic::ReleasePreviewSignLibrary()
{
    if (FPreviewSignLib.isEmpty()) return;
    if (TSGN_SgnReg* registry = QuarvoSgnReg()) registry->UnLoadSignLib(FPreviewSignLib);
    TPreviewNames& names = PreviewNames();
    std::lock_guard lock(names.Lock);
    names.InUse.erase(FPreviewSignLib);
    FPreviewSignLib.clear();
}
