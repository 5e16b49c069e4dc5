/*
 * Builds the texts and URLs that describe tile and WMS layers, finds layers in a view's stack,
 * tests whether a path opens, and cuts contained shapes out of the shapes around them. The tile
 * server address is the one piece of state shared here: an override behind a mutex, which takes
 * precedence over the ini file and the built-in default. Functions that take a view accept a null
 * one and answer with nullptr or (0, 0).
 */
#include "gis/canvas/TGisHelper.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"

#include <QStringList>
#include <QUrl>

#include <mutex>
#include <set>

namespace {

std::mutex g_TileServerLock;
// Hands out a reference, so callers must hold g_TileServerLock for as long as they use it. Being a
// local static, the string is constructed at the first call, whatever the order of other static
// objects.
QString& TileServerOverride()
{
    static QString server;
    return server;
}

QString Lines(const QStringList& Lines)
{
    return Lines.join(QLatin1Char('\n'));
}

}  // namespace

// Looks for the address in three places: the override, then the ini entry, then the default. The
// ini file is read anew on each call that finds no override.
QString GisOSMTileServer()
{
    {
        const std::lock_guard<std::mutex> lock(g_TileServerLock);
        // Tests for null, not for empty: an override that is empty but not null is still returned.
        // The copy is made under the lock, which is released before the ini file is read.
        if (!TileServerOverride().isNull()) return TileServerOverride();
    }
    const QString fallback = QString::fromLatin1(kDefaultOSMTileServer);
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->QuarvoIniFileName().isEmpty()) return fallback;
    try {
        const QString value =
            TExtIniFile(config->QuarvoIniFileName())
                .ReadString(QStringLiteral("System"), QStringLiteral("OSMTileServer"), fallback)
                .trimmed();
        // ReadString supplies the default for a missing entry; this covers an entry that is there
        // but blank.
        return value.isEmpty() ? fallback : value;
    } catch (const EPlatformError&) {
        return fallback;
    }
}

// Takes effect at the next GisOSMTileServer call. A null string removes the override and brings
// the ini entry back.
void SetGisOSMTileServer(const QString& Address)
{
    const std::lock_guard<std::mutex> lock(g_TileServerLock);
    TileServerOverride() = Address;
}

QString TGisHelper::GetTMSParamsString(const QString& DisplayName, const QString& Address)
{
    return Lines({QStringLiteral("[TatukGIS Layer]"), QStringLiteral("Storage=WEBTILES"),
                  QStringLiteral("Type=TMS"), QStringLiteral("Name=") + DisplayName,
                  QStringLiteral("Caption=") + DisplayName, QStringLiteral("Url1=") + Address,
                  QStringLiteral("Format=png")});
}

// Address must come without a query, because "?" is appended here. Layer "a b" with format
// "image/png" and EPSG 4326 ends in "&FORMAT=image/png&SRS=EPSG:4326&LAYERS=a%20b".
QString TGisHelper::GetWmsLayerPath(const QString& Address, const QString& LayerName, int EPSG,
                                    const QString& Format)
{
    // Letters, digits and "-._~:/," stay as they are: the names servers use.
    const QByteArray keep(":/,");
    // Percent-encoded text is pure ASCII, so the Latin-1 conversion loses nothing.
    auto part = [&](const QString& Text) { return QString::fromLatin1(QUrl::toPercentEncoding(Text, keep)); };
    return Address + QStringLiteral("?SERVICE=WMS") + QStringLiteral("&STYLES=default") +
           QStringLiteral("&FORMAT=") + part(Format) + QStringLiteral("&SRS=EPSG:") + QString::number(EPSG) +
           QStringLiteral("&LAYERS=") + part(LayerName);
}

QPointF TGisHelper::GetScreenToMapGisPoint(IGisMapViewer* Viewer, int X, int Y)
{
    if (!Viewer) return {0, 0};
    return Viewer->Viewport().ToMap(QPointF(X, Y));
}

TGisLayer* TGisHelper::getLayerByName(IGisMapViewer* Viewer, const QString& Name)
{
    return Viewer ? Viewer->Layers().LayerByName(Name) : nullptr;
}

// Replaces each shape that contains another by its difference, one cut per container and pass,
// until a pass cuts nothing. The result is the number of passes, including that last one: a square
// with two separate small squares inside gets its first hole in pass 1 and its second in pass 2,
// pass 3 finds nothing, and 3 is returned. An empty layer gives 1.
int TGisHelper::RemoveOverlappings(TGisVectorLayer& Layer)
{
    EnsureGisKernel();
    TGisErrorScope scope;
    // Every pass that changes something removes at least one container, and
    // a shape that is cut comes back smaller: more passes than shapes mean
    // the layer is going round in circles.
    const int passes = Layer.FeatureCount() + 1;
    int pass = 0;
    while (pass < passes) {
        ++pass;
        // Containers already replaced in this pass. They are deleted only after the loop, so no
        // feature vanishes while the layer is being walked.
        std::set<qint64> remembered;
        for (const qint64 a : Layer.UIDs()) {
            const OGRFeature* featureA = Layer.Feature(a);
            if (!featureA || !featureA->GetGeometryRef() || remembered.count(a)) continue;
            const std::optional<TGisGeometry> geometryA = TGisGeometry::FromOGR(*featureA->GetGeometryRef());
            if (!geometryA || geometryA->IsEmpty()) continue;
            const std::optional<QRectF> box = geometryA->Envelope();
            if (!box) continue;
            // The box query only narrows the candidates; Contains decides on the real geometry.
            for (const qint64 b : Layer.QueryExtent(*box)) {
                if (b == a) continue;
                const OGRFeature* featureB = Layer.Feature(b);
                if (!featureB || !featureB->GetGeometryRef()) continue;
                const std::optional<TGisGeometry> geometryB =
                    TGisGeometry::FromOGR(*featureB->GetGeometryRef());
                if (!geometryB || !geometryA->Contains(*geometryB)) continue;
                const TGisGeometry difference = geometryA->Difference(*geometryB);
                // Equal shapes leave nothing: cutting one out of the other
                // would lose both.
                if (difference.IsNull() || difference.IsEmpty()) continue;
                std::unique_ptr<OGRGeometry> cut = difference.ToOGR();
                if (!cut) continue;
                std::unique_ptr<OGRFeature> feature = Layer.NewFeature();
                // Brings over the attributes of the container; the geometry copied along with them
                // is replaced by the cut one next.
                feature->SetFrom(featureA);
                // The feature takes ownership of the geometry, hence the release.
                feature->SetGeometryDirectly(cut.release());
                Layer.AddFeature(std::move(feature));
                remembered.insert(a);
                // geometryA no longer matches the replacement, so further shapes inside it wait
                // for the next pass, which reads the cut geometry.
                break;
            }
        }
        for (const qint64 uid : remembered)
            Layer.DeleteFeature(uid);
        if (remembered.empty()) break;
    }
    return pass;
}

// Opens the layer only to learn its kind and closes it again on return; the caller gets a class
// name, not a layer.
TLayerConnection TCheckConnection::ConnectTo(const QString& Path, bool WithCreate)
{
    Q_UNUSED(WithCreate);
    TLayerConnection connection;
    try {
        const std::unique_ptr<TGisLayer> layer = TGisLayerFactory::Open(Path);
        if (!layer) return connection;
        switch (layer->Kind()) {
        case TGisLayerKind::Vector: connection.layerClassName = QStringLiteral("TGisVectorLayer"); break;
        case TGisLayerKind::Raster: connection.layerClassName = QStringLiteral("TGisRasterLayer"); break;
        case TGisLayerKind::Grid: connection.layerClassName = QStringLiteral("TGisGridLayer"); break;
        }
    } catch (const std::exception&) {
        // A path no layer kind opens (the factory's message is the caller's
        // to show when it opens the layer for real): no connection.
    }
    // The class name doubles as the success flag: it stays empty when opening threw an exception.
    connection.Successfull = !connection.layerClassName.isEmpty();
    return connection;
}

bool TCheckConnection::IsURL(const QString& Path)
{
    const QString lower = Path.toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

void TCheckConnection::SetLayerPathToOSMMapUrl(TGisLayer& Layer)
{
    // The file name is a multi-line layer description here, not a path. The server address is
    // fixed at this moment, so a later SetGisOSMTileServer does not alter this text.
    Layer.SetFileName(Lines({QStringLiteral("[TatukGIS Layer]"), QStringLiteral("Storage=WEBTILES"),
                             QStringLiteral("Type=TMS"), QStringLiteral("Name=OpenStreetKarte"),
                             QStringLiteral("Caption=OpenStreetMaps"),
                             QStringLiteral("Url1=") + GisOSMTileServer(), QStringLiteral("Format=png")}));
}

// Not a pure query: when no layer is active, the last one in the stack is made active and the
// stack is told of the change. The pointer refers to the stack's own entry, not to a copy.
TGisStackLayer* TGetLayerBy::GetActiveLayer()
{
    if (!FViewer) return nullptr;
    TGisLayerStack& layers = FViewer->Layers();
    if (layers.IsEmpty()) return nullptr;
    for (int i = 0; i < layers.Count(); ++i)
        if (layers.At(i).Active) return &layers.At(i);
    TGisStackLayer& last = layers.At(layers.Count() - 1);
    last.Active = true;
    layers.Changed();
    return &last;
}

// Compares exactly, including case; of several layers with the same caption the one with the
// lowest index is returned.
TGisStackLayer* TGetLayerBy::getLayerByCaption(const QString& Caption)
{
    if (!FViewer) return nullptr;
    TGisLayerStack& layers = FViewer->Layers();
    for (int i = 0; i < layers.Count(); ++i)
        if (layers.At(i).Caption == Caption) return &layers.At(i);
    return nullptr;
}

TGisLayer* TGetLayerBy::getLayerByName(const QString& Name)
{
    return TGisHelper::getLayerByName(FViewer, Name);
}

TURLConformName CheckURLConformName(const QString& Name)
{
    TURLConformName result;
    result.Encoded = QString::fromLatin1(QUrl::toPercentEncoding(Name));
    // A name conforms when encoding leaves it as it is: "Roads_1" passes, while "Main Road"
    // becomes "Main%20Road" and gets the other image and a hint with the encoded form. An empty
    // name does not conform either, although encoding does not change it.
    if (!Name.isEmpty() && Name.compare(result.Encoded, Qt::CaseInsensitive) == 0) {
        result.ImageIndex = 364;
        return result;
    }
    result.ImageIndex = 420;
    result.Hint = GetResString(8430) + QLatin1Char(' ') + result.Encoded;
    return result;
}
