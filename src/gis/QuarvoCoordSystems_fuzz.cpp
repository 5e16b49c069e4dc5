// libFuzzer target of the WKT geometry reader (`make fuzz`): the text comes
// from the database (the "GEOWKT" field of an object's geometry table,
// written by any program). Every input must either raise a program error or
// give a geometry that reads again; a point read is finite; the text passes
// unchanged while a code is 0.
#include "core/EQuarvoError.h"
#include "gis/QuarvoCoordSystems.h"
#include "gis/TQuarvoProjCoordinateServices.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Longer texts only take longer; the reader's paths are the same.
    if (size > 4096) return 0;
    static TQuarvoProjCoordinateServices services;
    static const bool installed = [] {
        SetQuarvoEditCoordinateServices(&services);
        return true;
    }();
    (void)installed;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (CoordConvertGeometry(text, 0, 25832) != text) std::abort();
    double x = 0, y = 0;
    if (WKTPointToPointF(text, x, y) && (!std::isfinite(x) || !std::isfinite(y))) std::abort();
    QString converted;
    try {
        converted = CoordConvertGeometry(text, 31467, 25832);
    } catch (const EQuarvoError&) {
        return 0;
    }
    // What was written reads again (a point PROJ cannot take back may fail,
    // never the text).
    try {
        CoordConvertGeometry(converted, 25832, 31467);
    } catch (const EQuarvoError& e) {
        if (e.GDError() == 20990) std::abort();
    }
    if (WKTPointToPointF(text, x, y) && !WKTPointToPointF(converted, x, y)) std::abort();
    return 0;
}
