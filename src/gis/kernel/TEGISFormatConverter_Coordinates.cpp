// The converter's coordinates: conversions, areas of use, the online
// transformation, the snapshot, and the plain routines around them.
#include "gis/kernel/TEGISFormatConverter.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/coordinates/Quarvo_GaussKrueger.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "gis/kernel/TGisKernel.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"

#include <QPainter>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>
#include <limits>
#include <mutex>

namespace {

// Guards ServerOverride() below, which may be set on one thread while another asks for the server.
// Both functions that touch the override take this lock first.
std::mutex g_ServerLock;
// A null string means that no override is set. An empty but non-null one is an override too: it
// hides the configured host, and the online transformation then reports that no service is set.
QString& ServerOverride()
{
    static QString server;
    return server;
}

// Raises 20970 for a code neither PROJ nor a projection file knows.
void RequireKnown(int Code)
{
    QString error;
    // Codes of 0 or below pass without an exception, so each caller deals with "no system" itself
    // before it comes here. The registry's own message, if it gives one, travels along as an added
    // error.
    if (Code > 0 && !TGisCrsRegistry::Instance().ByEPSG(Code, &error)) {
        EQuarvoError e = EQuarvoError::CreateResFmt(20970, {QString::number(Code)});
        if (!error.isEmpty()) e.AddError(error);
        throw e;
    }
}

// Writes a coordinate for error texts and for the JSON of the online request, with up to 15
// significant digits: 2600000.5 stays "2600000.5". The decimal sign has to be a point, since a
// comma would split one JSON number into two.
QString PointText(double Value)
{
    return QString::number(Value, 'g', 15).replace(QLatin1Char(','), QLatin1Char('.'));
}

}  // namespace

// The process override wins. Otherwise the INI file is read, outside the lock so that file access
// holds up no other caller. A missing configuration, an empty file name or a platform error while
// reading ends in an empty string, which callers take as "no service".
QString GisCoordTransformServer()
{
    {
        const std::lock_guard<std::mutex> lock(g_ServerLock);
        // The copy for the return value is made while the lock is still held, so a concurrent set
        // cannot change the string halfway through.
        if (!ServerOverride().isNull()) return ServerOverride();
    }
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->QuarvoIniFileName().isEmpty()) return QString();
    try {
        return TExtIniFile(config->QuarvoIniFileName())
            .ReadString(QStringLiteral("System"), QStringLiteral("CoordTransformServer"), QString())
            .trimmed();
    } catch (const EPlatformError&) {
        return QString();
    }
}

void SetGisCoordTransformServer(const QString& Address)
{
    // Passing a null string removes the override, and later calls read the INI file again.
    const std::lock_guard<std::mutex> lock(g_ServerLock);
    ServerOverride() = Address;
}

// ---- Conversions -------------------------------------------------------------------------------------

std::optional<TGisPoint3D> TEGISFormatConverter::CoordConvert(bool Use3D, int SourceEPSG,
                                                              const TGisPoint3D& Point, int DestEPSG)
{
    // Cleared first so that LastConvertError describes this call alone. The 2D and 3D variants,
    // the WGS 84 branch of Coord2SystemCoord and the area test end up here as well and replace the
    // text in the same way.
    FLastConvertError.clear();
    if (SourceEPSG <= 0 || DestEPSG <= 0) {
        FLastConvertError = GetResString(21613);
        return std::nullopt;
    }
    // Both codes are checked before they are compared, so an unknown code raises 20970 even when
    // source and destination are the same.
    RequireKnown(SourceEPSG);
    RequireKnown(DestEPSG);
    if (TGisCrsRegistry::SameSystem(SourceEPSG, DestEPSG)) return Point;
    // The registry hands out a plain pointer and keeps the object; it must not be deleted here.
    OGRCoordinateTransformation* transformation =
        TGisCrsRegistry::Instance().Transformation(SourceEPSG, DestEPSG, &FLastConvertError);
    if (!transformation) return std::nullopt;
    double x = Point.X, y = Point.Y, z = Use3D ? Point.Z : 0.0;
    int success = 0;
    TGisErrorScope scope;
    // The order of the tests matters: a NaN or infinite input is turned away before the library
    // sees it. Afterwards the call's result, the point's own flag and the finiteness of x and y
    // must all agree, because OGR marks a point it cannot convert with an infinite value.
    if (!std::isfinite(x) || !std::isfinite(y) ||
        !transformation->Transform(1, &x, &y, &z, nullptr, &success) || !success || !std::isfinite(x) ||
        !std::isfinite(y)) {
        FLastConvertError = GetResStringFmt(20971, {PointText(Point.X), PointText(Point.Y),
                                                    QString::number(SourceEPSG), QString::number(DestEPSG)});
        return std::nullopt;
    }
    // A change of datum can produce a height even from z = 0; in 2D it is dropped.
    return TGisPoint3D{x, y, Use3D ? z : 0.0};
}

std::optional<QPointF> TEGISFormatConverter::CoordConvert2D(int SourceEPSG, int DestEPSG, QPointF Point)
{
    const std::optional<TGisPoint3D> converted =
        CoordConvert(false, SourceEPSG, {Point.x(), Point.y(), 0}, DestEPSG);
    if (!converted) return std::nullopt;
    return QPointF(converted->X, converted->Y);
}

std::optional<TGisPoint3D> TEGISFormatConverter::CoordConvert3D(int SourceEPSG, int DestEPSG,
                                                                const TGisPoint3D& Point)
{
    return CoordConvert(true, SourceEPSG, Point, DestEPSG);
}

bool TEGISFormatConverter::CoordConvertBatch(int SourceEPSG, int DestEPSG, std::vector<double>& X,
                                             std::vector<double>& Y, std::vector<int>* ASuccess)
{
    FLastConvertError.clear();
    // Vectors of unequal length are converted up to the shorter one: with 5 values in X and 3 in
    // Y, three points are converted, the last two X values stay as they are, and ASuccess gets
    // three entries.
    const size_t count = std::min(X.size(), Y.size());
    // Filled with zeros before any exit, so the caller finds one flag per point even when the
    // routine returns false early or raises.
    if (ASuccess) ASuccess->assign(count, 0);
    if (SourceEPSG <= 0 || DestEPSG <= 0) {
        FLastConvertError = GetResString(21613);
        return false;
    }
    RequireKnown(SourceEPSG);
    RequireKnown(DestEPSG);
    // Equal systems count as success for every point, and the result is true even for empty
    // vectors. Between different systems an empty batch gives false.
    if (TGisCrsRegistry::SameSystem(SourceEPSG, DestEPSG)) {
        if (ASuccess) ASuccess->assign(count, 1);
        return true;
    }
    OGRCoordinateTransformation* transformation =
        TGisCrsRegistry::Instance().Transformation(SourceEPSG, DestEPSG, &FLastConvertError);
    if (!transformation || count == 0) return false;
    std::vector<int> success(count, 0);
    TGisErrorScope scope;
    // The overall result is ignored on purpose: one bad point must not discard the others, and the
    // flags per point decide. X and Y are overwritten in place, so a caller that gets true still
    // has to check ASuccess before using a single point.
    transformation->Transform(count, X.data(), Y.data(), nullptr, nullptr, success.data());
    bool any = false;
    for (size_t i = 0; i < count; ++i) {
        // Reduces each flag to 0 or 1 and withdraws it where the library reported success but left
        // a coordinate that is not finite.
        success[i] = success[i] && std::isfinite(X[i]) && std::isfinite(Y[i]);
        any = any || success[i];
    }
    if (ASuccess) *ASuccess = std::move(success);
    return any;
}

std::optional<TGisPoint3D> TEGISFormatConverter::Coord2SystemCoord(TDestSC Destination, int EPSG,
                                                                   const TGisPoint3D& Point)
{
    FLastConvertError.clear();
    if (EPSG <= 0) {
        FLastConvertError = GetResString(21613);
        return std::nullopt;
    }
    // WGS 84 is a system with a code, so the usual path with the registry's transformation serves
    // it. The geographic system a code is based on is derived below and needs a transformation of
    // its own.
    if (Destination == DSC_WGS84) return CoordConvert(true, EPSG, Point, 4326);
    RequireKnown(EPSG);
    TGisSrs srs = TGisCrsRegistry::Instance().ByEPSG(EPSG);
    TGisErrorScope scope;
    // CloneGeogCS returns a new object that belongs to the caller, hence the unique_ptr. It gives
    // null for a system without a geographic base, and the texts gathered by the scope then become
    // the error.
    std::unique_ptr<OGRSpatialReference> geographic(srs->CloneGeogCS());
    if (!geographic) {
        FLastConvertError = scope.Texts().join(QLatin1Char('\n'));
        return std::nullopt;
    }
    // Keeps the result as (longitude, latitude). Without it, GDAL may follow the axis order of the
    // authority's definition, which for many geographic systems puts latitude first, and x and y
    // would come back swapped.
    geographic->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // Built anew on each call and not kept, so converting many points this way costs much more
    // than the WGS 84 branch. A null result is caught by the test below.
    std::unique_ptr<OGRCoordinateTransformation> transformation(
        OGRCreateCoordinateTransformation(srs.get(), geographic.get()));
    double x = Point.X, y = Point.Y, z = Point.Z;
    int success = 0;
    if (!transformation || !transformation->Transform(1, &x, &y, &z, nullptr, &success) || !success) {
        FLastConvertError =
            GetResStringFmt(20971, {PointText(Point.X), PointText(Point.Y), QString::number(EPSG),
                                    QString::fromUtf8(geographic->GetName())});
        return std::nullopt;
    }
    return TGisPoint3D{x, y, z};
}

std::optional<QPointF> TEGISFormatConverter::Coord2SystemCoord(TDestSC Destination, int EPSG, QPointF Point)
{
    const std::optional<TGisPoint3D> converted =
        Coord2SystemCoord(Destination, EPSG, {Point.x(), Point.y(), 0});
    if (!converted) return std::nullopt;
    return QPointF(converted->X, converted->Y);
}

QString TEGISFormatConverter::CoordConvertGeometry(const QString& WKT, int SourceEPSG, int DestEPSG)
{
    // Leaves before the text is parsed or the codes are looked up, so in these cases neither a
    // malformed text nor an unknown code raises anything.
    if (DestEPSG <= 0 || SourceEPSG <= 0 || TGisCrsRegistry::SameSystem(SourceEPSG, DestEPSG)) return WKT;
    QString error;
    std::optional<TGisGeometry> geometry = TGisGeometry::FromWKT(WKT, &error);
    // The text is parsed before the codes are checked: a malformed text with an unknown code
    // raises 20990, not 20970. Only the first 80 characters go into the message, as a WKT can be
    // very long.
    if (!geometry) throw EQuarvoError::CreateResFmt(20990, {WKT.left(80)});
    RequireKnown(SourceEPSG);
    RequireKnown(DestEPSG);
    // Remembered from the input so that the output keeps its form: a geometry that carried an SRID
    // is written as EWKT, one without as plain WKT.
    const bool extended = geometry->SRID() != 0;
    std::optional<TGisGeometry> converted = geometry->Transformed(SourceEPSG, DestEPSG, &error);
    if (!converted) {
        EQuarvoError e =
            EQuarvoError::CreateResFmt(21606, {QString::number(SourceEPSG), QString::number(DestEPSG)});
        if (!error.isEmpty()) e.AddError(error);
        throw e;
    }
    return extended ? converted->ToEWKT() : converted->ToWKT();
}

std::optional<QPointF> TEGISFormatConverter::WKTPointToPointF(const QString& WKT)
{
    const std::optional<TGisGeometry> geometry = TGisGeometry::FromWKT(WKT);
    // Any geometry is accepted, not just a point: a polygon yields its centroid.
    return geometry ? geometry->Centroid() : std::nullopt;
}

// ---- Areas of use -----------------------------------------------------------------------------------

std::optional<QRectF> TEGISFormatConverter::EPSGBoundings_GetExtent(int Code)
{
    // Results are kept per converter, including "no area", which is stored as an empty optional.
    // The search therefore compares with end() instead of testing the value, and a code without an
    // area is looked up once.
    auto found = FEPSGBoundings.find(Code);
    if (found != FEPSGBoundings.end()) return found->second;
    std::optional<QRectF> bounds;
    // RequireKnown is not used here: an unknown code gives no bounds instead of raising 20970.
    if (TGisSrs srs = TGisCrsRegistry::Instance().ByEPSG(Code)) {
        TGisErrorScope scope;
        double west = 0, south = 0, east = 0, north = 0;
        const char* name = nullptr;
        if (srs->GetAreaOfUse(&west, &south, &east, &north, &name) && west != -1000)
            // West, south at the rectangle's left and top; east and north at
            // its right and bottom, also where an area crosses the 180th
            // meridian (west > east).
            bounds = QRectF(west, south, east - west, north - south);
    }
    FEPSGBoundings.emplace(Code, bounds);
    return bounds;
}

TGisValidation TEGISFormatConverter::EPSGBoundings_ValidatePoint(int Code, QPointF Point)
{
    const std::optional<QRectF> bounds = EPSGBoundings_GetExtent(Code);
    // Leaving here also covers unknown codes, so the conversion below, which would raise for them,
    // is not reached.
    if (!bounds) return TGisValidation::CannotValidate;
    QPointF lonLat = Point;
    // The bounds are in degrees of longitude and latitude, so points of other systems are
    // converted first. Points in 4326 already have that form.
    if (Code != 4326) {
        const std::optional<QPointF> converted = CoordConvert2D(Code, 4326, Point);
        if (!converted) return TGisValidation::CannotValidate;
        lonLat = *converted;
    }
    // right() is left plus width, which gives back the eastern bound even when the width is
    // negative: for an area from 177 to -178 the width is -355, and 177 - 355 = -178. Normalizing
    // the rectangle would lose this and turn the area inside out.
    const double west = bounds->left(), east = bounds->right();
    // Where west is greater than east the area wraps around the 180th meridian, and one of the two
    // conditions is enough: for 177 to -178, a longitude of 179 or -179 lies inside and 0 does
    // not. The bounds themselves count as inside.
    const bool inLongitude =
        west <= east ? lonLat.x() >= west && lonLat.x() <= east : lonLat.x() >= west || lonLat.x() <= east;
    // top() is the southern bound, as the rectangle was built with south as its y.
    const bool inLatitude = lonLat.y() >= bounds->top() && lonLat.y() <= bounds->bottom();
    return inLongitude && inLatitude ? TGisValidation::Valid : TGisValidation::Invalid;
}

TGisValidation TEGISFormatConverter::EPSGBoundings_ValidatePointInPolygon(int Code, QPointF Point)
{
    // No polygons of the areas of use are at hand (PROJ keeps boxes only).
    return EPSGBoundings_ValidatePoint(Code, Point);
}

// ---- Online transformation ------------------------------------------------------------------------

QString TEGISFormatConverter::OnlineRequestURL(const QString& Server, int SourceEPSG, int DestEPSG,
                                               QPointF Point)
{
    QString base = Server.trimmed();
    // Trailing slashes go because the path added below begins with one. An address that names its
    // own scheme keeps it.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.contains(QLatin1String("://"))) base = QStringLiteral("https://") + base;
    // The four values are filled in by a single arg call, which replaces all markers in one pass.
    // A point (7.5, 51.25) gives "coordinates":[7.5,51.25], so x comes first here too.
    const QString data =
        QStringLiteral("{\"type\":\"Feature\",\"geometry\":{\"type\":\"Point\",\"coordinates\":[%1,%2]},"
                       "\"crs\":{\"type\":\"name\",\"properties\":{\"name\":\"EPSG:%3\"}},"
                       "\"properties\":{\"targetCrs\":\"EPSG:%4\"}}")
            .arg(PointText(Point.x()), PointText(Point.y()), QString::number(SourceEPSG),
                 QString::number(DestEPSG));
    QUrl url(base + QStringLiteral("/grs/rest/geocoding/geometry/transform.json"));
    QUrlQuery query;
    // Encoded here: the value holds the query's own delimiters.
    query.addQueryItem(QStringLiteral("data"), QString::fromLatin1(QUrl::toPercentEncoding(data)));
    url.setQuery(query);
    // FullyEncoded keeps the percent signs' sequences in the value; the default form of toString
    // may decode some of them.
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QPointF> TEGISFormatConverter::ReadOnlineAnswer(const QString& Answer)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const qsizetype open = Answer.indexOf(QLatin1Char('['));
    const qsizetype close = open < 0 ? -1 : Answer.indexOf(QLatin1Char(']'), open + 1);
    if (open < 0 || close < 0) return QPointF(nan, nan);
    // The answer is searched as text and not parsed as JSON. In "[7.5,51.25]" the brackets are at
    // 0 and 10, so 9 characters are taken and split at the comma into 7.5 and 51.25.
    const QString inner = Answer.mid(open + 1, close - open - 1);
    const qsizetype comma = inner.indexOf(QLatin1Char(','));
    const QString x = comma < 0 ? inner : inner.left(comma);
    const QString y = comma < 0 ? QString() : inner.mid(comma + 1);
    return QPointF(StrToFloatPoint(x.trimmed()), StrToFloatPoint(y.trimmed()));
}

std::optional<QPointF> TEGISFormatConverter::TransformCoordinateOnline(int SourceEPSG, int DestEPSG,
                                                                       QPointF Point, QString* AError)
{
    if (AError) AError->clear();
    const QString server = GisCoordTransformServer();
    if (server.isEmpty()) {
        if (AError) *AError = GetResString(21601);
        return std::nullopt;
    }
    const QString url = OnlineRequestURL(server, SourceEPSG, DestEPSG, Point);
    TQuarvoHTTPHelper http;
    QString transferError;
    // The helper reports a failed transfer through this callback, while Get itself returns just
    // the text. The message is kept for the error lines below.
    http.SetOnError([&](const QString& Text) { transferError = Text; });
    const QString answer = http.Get(url).trimmed();
    if (answer.isEmpty()) {
        if (AError) {
            // Names the host alone, since the full address would carry the whole encoded request
            // into the message.
            QStringList lines{GetResStringFmt(10240, {QUrl(url).host()})};
            if (!transferError.isEmpty()) lines << transferError;
            *AError = lines.join(QLatin1Char('\n'));
        }
        return std::nullopt;
    }
    const std::optional<QPointF> point = ReadOnlineAnswer(answer);
    // A point with NaN is still returned, together with a text in AError. Callers must therefore
    // test the coordinates and not rely on the optional alone.
    if (AError && point && (!std::isfinite(point->x()) || !std::isfinite(point->y())))
        *AError = GetResStringFmt(21602, {answer.left(200)});
    return point;
}

// ---- Snapshot --------------------------------------------------------------------------------------

bool TEGISFormatConverter::RenderViewerSnapshot(IGisViewerRenderer& Viewer, QImage& Target,
                                                bool ScaleResolution)
{
    const QRectF extent = Viewer.VisibleExtent();
    const int width = Target.width();
    // Written as "not greater than 0" so that a NaN extent is refused as well. Target is still
    // untouched at this point.
    if (width <= 0 || !(extent.width() > 0) || !(extent.height() > 0)) return false;
    // The height follows the extent: an image 800 wide for an extent of 2000 by 1500 becomes 600
    // high. A very flat extent still gets one row.
    const int height = std::max(1, int(std::lround(width * extent.height() / extent.width())));
    int ppi = Viewer.PPI();
    const int viewWidth = Viewer.ViewSize().width();
    // Scales the PPI with the image so that symbols and texts keep their size relative to the map:
    // a view 1600 wide at 96 PPI drawn into 800 pixels gives 96 / (1600 / 800) = 48.
    if (ScaleResolution && viewWidth > 0)
        ppi = std::max(1, int(std::nearbyint(ppi / (double(viewWidth) / width))));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized memory; the fill makes whatever the viewer leaves undrawn
    // white.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is moved, as a QPainter must not
        // outlive its hold on the device.
        QPainter painter(&image);
        Viewer.Render(painter, extent, image.size(), ppi);
    }
    Target = std::move(image);
    return true;
}

// ---- Plain routines -------------------------------------------------------------------------------

bool EPSGCodesDiffer(int Code1, int Code2)
{
    return Code1 != 0 && Code2 != 0 && !TGisCrsRegistry::SameSystem(Code1, Code2);
}

QString GetEPSGUnitSymbol(int Code)
{
    const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices();
    // Without installed coordinate services the symbol is empty, just as for a code that has none.
    return services ? services->GetEPSGUnitSymbol(Code) : QString();
}

QString ConvertGeometryWKT(const QString& WKT, int SourceEPSG, int DestEPSG)
{
    TEGISFormatConverter converter;
    return converter.CoordConvertGeometry(WKT, SourceEPSG, DestEPSG);
}

std::optional<QPointF> WKTPointToPoint(const QString& WKT)
{
    return TEGISFormatConverter::WKTPointToPointF(WKT);
}

QString TK25SheetNumberFromEPSG(int SourceEPSG, QPointF Point)
{
    QPointF gk = Point;
    if (SourceEPSG > 0) {
        TEGISFormatConverter converter;
        const std::optional<QPointF> converted = converter.CoordConvert2D(SourceEPSG, 31467, Point);
        // A failed conversion looks the same to the caller as a point outside the sheets, while an
        // unknown code still raises 20970.
        if (!converted) return QString();
        gk = *converted;
    }
    // The sheet routine takes the northing first, hence y before x.
    return TK25SheetNumberFromGK(gk.y(), gk.x());
}

// ---- The older argument order -----------------------------------------------------------------------

namespace GisYX {

// The outputs are in the order AX, AY but the inputs in the order Y, X. The inputs are taken by
// value, so a caller may pass the same variables for both.
bool CoordConvert2D(TEGISFormatConverter& Converter, int SourceEPSG, int DestEPSG, double& AX, double& AY,
                    double Y, double X)
{
    const std::optional<QPointF> converted = Converter.CoordConvert2D(SourceEPSG, DestEPSG, QPointF(X, Y));
    if (!converted) return false;
    AX = converted->x();
    AY = converted->y();
    return true;
}

bool ConvertCoordinate2D(int SourceEPSG, int DestEPSG, double& AX, double& AY, double Y, double X)
{
    // The temporary converter takes LastConvertError with it; a caller who needs the reason uses
    // the variant with its own converter.
    TEGISFormatConverter converter;
    return CoordConvert2D(converter, SourceEPSG, DestEPSG, AX, AY, Y, X);
}

bool TransformCoordinateOnline(int SourceEPSG, int DestEPSG, double& AX, double& AY, double Y, double X)
{
    TEGISFormatConverter converter;
    // No error text is requested, so the reason for a failure is not available through this
    // variant.
    const std::optional<QPointF> converted =
        converter.TransformCoordinateOnline(SourceEPSG, DestEPSG, QPointF(X, Y));
    if (!converted) return false;
    AX = converted->x();
    AY = converted->y();
    return true;
}

bool TK25SheetNumberFromEPSG(int SourceEPSG, QString& AText, double Y, double X)
{
    // The leading :: selects the plain routine, which takes the point as (x, y). AText is
    // overwritten in any case and is empty when the result is false.
    AText = ::TK25SheetNumberFromEPSG(SourceEPSG, QPointF(X, Y));
    return !AText.isEmpty();
}

}  // namespace GisYX
