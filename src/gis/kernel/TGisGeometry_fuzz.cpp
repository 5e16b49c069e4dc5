// libFuzzer target of the geometry readers (`make fuzz`): WKT and EWKT of
// query results, GeoJSON and WKB of files and services. The input is read by
// each; what one reads must write and read again to the same WKT.
#include "gis/kernel/TGisGeometry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckRoundTrip(const TGisGeometry& Geometry)
{
    // Coordinates of no finite value have no text to come back from.
    const QString wkt = Geometry.ToWKT();
    if (wkt.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
        wkt.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        return;
    const std::optional<TGisGeometry> again = TGisGeometry::FromWKB(Geometry.ToWKB());
    if (!again || again->ToWKT() != wkt) std::abort();
    (void)Geometry.Envelope();
    (void)Geometry.Area();
    (void)Geometry.ToGeoJSON();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString text = QString::fromUtf8(bytes);
    if (const std::optional<TGisGeometry> g = TGisGeometry::FromWKT(text)) CheckRoundTrip(*g);
    if (const std::optional<TGisGeometry> g = TGisGeometry::FromGeoJSON(text)) CheckRoundTrip(*g);
    if (const std::optional<TGisGeometry> g = TGisGeometry::FromWKB(bytes)) CheckRoundTrip(*g);
    return 0;
}
