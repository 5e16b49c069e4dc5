// libFuzzer target of the TIN point file reader (`make fuzz`): the file comes
// from anywhere (an import, a section line of another installation). The
// input is the file; every input must give at most the limit of points,
// each with finite coordinates inside the extent the reader reports, and
// never raise.
#include "gis/Quarvo_GisClasses.h"
#include "gis/TYClass_WorldPoints3D.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoGisClasses();
        return true;
    }();
    (void)registered;
    static QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("input.tin"));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto points = TY_Quarvo::CreateRoot<TYClass_WorldPoints3D>();
    TYLU_UngResult result;
    points->LoadFromUngenerateTin(name, result);
    if (points->Count() != result.PntC || points->Count() > TYClass_WorldPoints3D::MaxFilePoints)
        std::abort();
    for (int i = 0; i < points->Count(); ++i) {
        const TYClass_WorldPoint3D* p = points->Point(i);
        if (!std::isfinite(p->Z()) || p->X() < result.MinX || p->X() > result.MaxX || p->Y() < result.MinY ||
            p->Y() > result.MaxY)
            std::abort();
    }
    QStringList lines;
    points->SaveToUngenerateTin(lines, true);
    points->AddFromASCII(lines);
    return 0;
}
