/*
 * Loads one map layer from a document file or a web map service and places it in the viewer. The
 * layer resolves its document and copies the inputs into a loader, whose worker opens the source
 * through GDAL, on a pool thread unless complete loading is asked for. The finished layer or the
 * error text then comes back through OnLoaded to LayerLoaded. A shared flag tells a late result
 * that its layer has gone. Web options are set per thread, so each thread that makes requests has
 * to set them first.
 */
#include "gis/maps/TYClass_RUZA_LayerADC.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/download/TYClass_HTTP_ProxyConfig.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IMapDocumentSource.h"
#include "gis/maps/Quarvo_MapSecrets.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>

#include <cpl_conv.h>
#include <cpl_http.h>
#include <gdal_utils.h>
#include <ogr_spatialref.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

QUARVO_CLASS_IMPL(TYClass_RUZA_SpecialParams)
QUARVO_ITEMS_IMPL(TYClass_RUZA_SpecialParams)
QUARVO_CLASS_IMPL(TYClass_RUZA_LayerADC)
QUARVO_ITEMS_IMPL(TYClass_RUZA_LayerADC)

const QStringList MapLayerDocumentTypes = {
    QStringLiteral("DXF"),    QStringLiteral("SHP"), QStringLiteral("JPG"), QStringLiteral("ECW"),
    QStringLiteral("TIF"),    QStringLiteral("GRD"), QStringLiteral("IMG"), QStringLiteral("CSV"),
    QStringLiteral("MIF"),    QStringLiteral("KML"), QStringLiteral("PNG"), QStringLiteral("GML"),
    QStringLiteral("GEOJSON")};

namespace {

// The kinds read from a local file. They need a document, and a raster among them needs a
// georeference. ECW and DNG are listed although they cannot be read: IsUnsupportedType is asked
// before this in both loading steps.
bool IsFileType(TEGISLayerType Type)
{
    switch (Type) {
    case lt_SHP:
    case lt_DXF:
    case lt_JPG:
    case lt_DNG:
    case lt_ECW:
    case lt_TIFF:
    case lt_GRD:
    case lt_IMG:
    case lt_CSV:
    case lt_MIF:
    case lt_KML:
    case lt_PNG:
    case lt_GML:
    case lt_GEOJSON: return true;
    default: return false;
    }
}

// The kinds this platform has no reader for.
bool IsUnsupportedType(TEGISLayerType Type)
{
    return Type == lt_MDB || Type == lt_ECW || Type == lt_DNG;
}

const QString kUnsupportedPlatform = QStringLiteral("layer type not supported on this platform");
const QString kUnsupportedFile = QStringLiteral("unsupported file type");

// Guards the two settings below, which pool threads read while another thread may set them. The
// mutex is not recursive, so code holding it must use TileCacheOverride and TimeoutSetting
// directly and not the public functions, which lock it again.
QMutex& SettingsMutex()
{
    static QMutex mutex;
    return mutex;
}
QString& TileCacheOverride()
{
    static QString folder;
    return folder;
}
int& TimeoutSetting()
{
    static int seconds = 10;
    return seconds;
}

QStringList ParamLines(const QString& Text)
{
    // The pair "\r\n" has to be replaced before the single "\r"; the other way round, each Windows
    // line end would produce an extra empty line.
    QString t = Text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QString Xml(const QString& Text)
{
    // Addresses usually hold "&" between their parameters, which would break the XML description
    // if it went in unescaped.
    return Text.toHtmlEscaped();
}

QString Num(double Value)
{
    // Fixed notation with six decimals, so large extents never turn into exponents:
    // 20037508.342789244 becomes 20037508.342789.
    return QString::number(Value, 'f', 6);
}

// The program's proxy for the GDAL requests of this thread, and the
// requests' timeout; the values are this thread's only.
void SetThreadWebOptions()
{
    // Stays null if the settings cannot be read. The requests then go out without the program's
    // proxy instead of failing.
    TYClass_HTTP_ProxyConfig* proxy = nullptr;
    QuarvoPtr<TYClass_HTTP_ProxyConfig> config;
    try {
        config = TY_Quarvo::CreateRoot<TYClass_HTTP_ProxyConfig>();
        config->REGRestore();
        proxy = config.get();
    } catch (const EQuarvoError&) {
        proxy = nullptr;
    }
    if (proxy && proxy->UseProxy() && !proxy->ProxyServer().isEmpty()) {
        const QByteArray address =
            (proxy->ProxyServer() + QLatin1Char(':') + QString::number(proxy->ProxyPort())).toUtf8();
        CPLSetThreadLocalConfigOption("GDAL_HTTP_PROXY", address.constData());
        if (!proxy->ProxyUserName().isEmpty()) {
            const QByteArray userPwd =
                (proxy->ProxyUserName() + QLatin1Char(':') + proxy->DecodedProxyPassword()).toUtf8();
            CPLSetThreadLocalConfigOption("GDAL_HTTP_PROXYUSERPWD", userPwd.constData());
        }
    } else {
        // Null removes the value, so a proxy set earlier on this thread does not outlive the
        // setting.
        CPLSetThreadLocalConfigOption("GDAL_HTTP_PROXY", nullptr);
        CPLSetThreadLocalConfigOption("GDAL_HTTP_PROXYUSERPWD", nullptr);
    }
    const QByteArray timeout = QByteArray::number(GisWebTimeoutSeconds());
    // The same number of seconds limits both the connection and the whole request.
    CPLSetThreadLocalConfigOption("GDAL_HTTP_TIMEOUT", timeout.constData());
    CPLSetThreadLocalConfigOption("GDAL_HTTP_CONNECTTIMEOUT", timeout.constData());
    // Tile servers ask every client to name itself.
    const QByteArray agent = GisWebUserAgent().toUtf8();
    CPLSetThreadLocalConfigOption("GDAL_HTTP_USERAGENT", agent.constData());
}

// The extent of a system in its own units: the whole world for Web
// Mercator and geographic WGS 84, else PROJ's area of use.
std::optional<QRectF> SystemExtent(int EPSG)
{
    if (EPSG == 3857 || EPSG == 3785 || EPSG == 900913) {
        // Half the width of the Web Mercator square in metres, which is pi times the earth radius
        // 6378137.
        const double m = 20037508.342789244;
        return QRectF(QPointF(-m, -m), QPointF(m, m));
    }
    if (EPSG == 4326) return QRectF(QPointF(-180, -90), QPointF(180, 90));
    OGRSpatialReference target;
    if (target.importFromEPSG(EPSG) != OGRERR_NONE) return std::nullopt;
    // Makes x the east or longitude axis whatever order the EPSG entry defines. Without it, some
    // systems would come out with their axes swapped.
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    double west = 0, south = 0, east = 0, north = 0;
    const char* name = nullptr;
    // PROJ reports -1000 for a bound it does not know. Without an area of use there is no extent,
    // and GDALDescription turns that into an error.
    if (!target.GetAreaOfUse(&west, &south, &east, &north, &name) || west == -1000) return std::nullopt;
    OGRSpatialReference wgs;
    wgs.importFromEPSG(4326);
    wgs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> ct(OGRCreateCoordinateTransformation(&wgs, &target));
    if (!ct) return std::nullopt;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The 21 extra points on each edge matter because a straight edge in degrees is curved in most
    // projections and can reach beyond its transformed corners.
    if (!ct->TransformBounds(west, south, east, north, &xmin, &ymin, &xmax, &ymax, 21)) return std::nullopt;
    // The rectangle is built with the smaller y first, so top() is the southern edge and bottom()
    // the northern one. GDALDescription therefore takes bottom() as its upper y.
    return QRectF(QPointF(xmin, ymin), QPointF(xmax, ymax));
}

GDALDatasetUniquePtr OpenWebDataset(const QString& Description)
{
    // Returns null on failure and reports nothing itself. Callers open a TGisErrorScope before the
    // call to collect GDAL's messages.
    const QByteArray text = Description.toUtf8();
    return GDALDatasetUniquePtr(
        GDALDataset::Open(text.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
}

}  // namespace

QString SpecialParamValue(const QString& ParamText, const QString& Name)
{
    // The first line with the name wins, whatever its case. The split is at the first "=", so
    // "Url=a?x=1" gives "a?x=1". The value is not trimmed, and a missing name looks the same as an
    // empty value.
    for (const QString& line : ParamLines(ParamText)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

// Accepts a decimal comma: "7,5" gives 7.5. A missing or unreadable text gives NaN rather than 0,
// which would pass for a real coordinate; "1.234,5" turns into "1.234.5" and is also NaN.
double SpecialParamNumber(const QString& ParamText, const QString& Name)
{
    QString text = SpecialParamValue(ParamText, Name).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

QString GisTileCacheFolder()
{
    QMutexLocker lock(&SettingsMutex());
    // Read directly and not through a public function, because the lock is already held. An empty
    // override brings back the standard cache folder.
    if (!TileCacheOverride().isEmpty()) return TileCacheOverride();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/MapTiles");
}

void SetGisTileCacheFolder(const QString& Folder)
{
    QMutexLocker lock(&SettingsMutex());
    TileCacheOverride() = Folder;
}

QString GisWebUserAgent()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("Quarvo") : QStringLiteral("Quarvo/") + version;
}

int GisWebTimeoutSeconds()
{
    QMutexLocker lock(&SettingsMutex());
    return TimeoutSetting();
}

void SetGisWebTimeoutSeconds(int Seconds)
{
    QMutexLocker lock(&SettingsMutex());
    // Zero and negative values go back to 10 seconds, so a request never runs without a limit.
    TimeoutSetting() = Seconds > 0 ? Seconds : 10;
}

// Asks the server for its capabilities and returns the layer names found there. An answer GDAL
// cannot open raises an error with its messages, which ProbeService uses as its test; a server
// that lists no layers gives an empty list.
QStringList GisWMSServerLayers(const QString& Address)
{
    SetThreadWebOptions();
    QUrl url(Address);
    QUrlQuery query(url);
    // Any SERVICE or REQUEST in the given address is replaced, while its other parameters stay,
    // since some servers need them to find their map.
    query.removeAllQueryItems(QStringLiteral("SERVICE"));
    query.removeAllQueryItems(QStringLiteral("REQUEST"));
    query.addQueryItem(QStringLiteral("SERVICE"), QStringLiteral("WMS"));
    query.addQueryItem(QStringLiteral("REQUEST"), QStringLiteral("GetCapabilities"));
    url.setQuery(query);
    TGisErrorScope scope;
    GDALDatasetUniquePtr dataset = OpenWebDataset(QStringLiteral("WMS:") + url.toString(QUrl::FullyEncoded));
    if (!dataset) {
        QStringList lines{GetResStringFmt(1686, {Address})};
        lines += scope.Texts();
        throw EQuarvoError::CreateList(lines);
    }
    QStringList names;
    // The list belongs to the dataset and ends with a null pointer; it may itself be null.
    if (char** items = dataset->GetMetadata("SUBDATASETS"))
        for (char** item = items; *item; ++item) {
            const QString entry = QString::fromUtf8(*item);
            const qsizetype eq = entry.indexOf(QLatin1Char('='));
            // Each subdataset has two entries, ending in _NAME and _DESC, and the address is in
            // the first. The split is at the first "=" because the address holds more of them.
            if (eq < 0 || !entry.left(eq).endsWith(QLatin1String("_NAME"))) continue;
            // Skips the four characters of the "WMS:" prefix, leaving an address that QUrl can
            // read.
            const QUrl sub(entry.mid(eq + 1).mid(4));
            const QString layers =
                QUrlQuery(sub).queryItemValue(QStringLiteral("LAYERS"), QUrl::FullyDecoded);
            if (!layers.isEmpty()) names.append(layers);
        }
    return names;
}

// ---- Special parameters ---------------------------------------------------------------------

void TYClass_RUZA_SpecialParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- The document layer ---------------------------------------------------------------------

void TYClass_RUZA_LayerADC::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_RUZA_LayerADC::InitRuntime()
{
    inherited::InitRuntime();
    FResolvedFileName.clear();
    FGISDisplayOptions.clear();
    // A new flag for each runtime: a load started before the last DoneRuntime keeps seeing the old
    // one, which is false.
    FAlive = std::make_shared<bool>(true);
}

void TYClass_RUZA_LayerADC::DoneRuntime()
{
    // A load finishing later finds the layer gone.
    if (FAlive) *FAlive = false;
    // This gives up the layer's own reference but does not stop a running load. The pool job holds
    // its own and finishes; its result is then dropped.
    FLoader.reset();
    inherited::DoneRuntime();
}

void TYClass_RUZA_LayerADC::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // Maps of an internal version below 4 can carry the document's number in OldADC_ID; it is
    // taken over unless it is 0.
    if (const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(ParentMap());
        map && map->GetInternalVersion() < 4 && OldADC_ID() != 0)
        SetADC_ID(OldADC_ID());
}

void TYClass_RUZA_LayerADC::GetJSONExportPropertyNames(QStringList& AList) const
{
    inherited::GetJSONExportPropertyNames(AList);
    AList << QStringLiteral("ADC_ID") << QStringLiteral("EPSGCode");
}

bool TYClass_RUZA_LayerADC::NeedsDocument() const
{
    const TEGISLayerType type = LayerType();
    // A WMS layer needs a document only when one is set. The prepared file name then serves as the
    // service's address; otherwise the address comes from the "Path" parameter.
    return IsFileType(type) || (type == lt_WMS && ADC_ID() != 0);
}

// Fails in two ways. A wrong map version or a missing document source throws, while a document
// that cannot be found or prepared is reported through LayerLoaded and gives false. After false
// the caller must simply return, or the layer would be reported twice.
bool TYClass_RUZA_LayerADC::ResolveDocument()
{
    FResolvedFileName.clear();
    ErrorStack().clear();
    auto* map = dynamic_cast<TYClass_RUZA_Map*>(ParentMap());
    // Numbers above 65535 do not fit 16 bits and are refused for maps of the old versions; both
    // version numbers go into the message.
    if (map && map->GetInternalVersion() < 4 && ADC_ID() > 65535)
        throw EQuarvoError::CreateResFmt(5069, {QString::number(map->GetInternalVersion()),
                                                QString::number(TYClass_RUZA_Map::StreamVersion)});
    IMapDocumentSource* source = map ? map->DocumentSource() : nullptr;
    if (!source) throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 5253/300312"));
    const std::optional<TMapDocumentInfo> document = source->ReadDocumentItem(qint32(ADC_ID()));
    if (!document) {
        AddLoadError(MsgLoadError());
        AddLoadError(GetResStringFmt(2132, {qint32(ADC_ID())}));
        LayerLoaded(this);
        return false;
    }
    try {
        FResolvedFileName = source->PrepareLocalFile(*document, map->DocumentFolder());
        // Kept until AssignLayerParams, where the document's display options may become the
        // layer's settings.
        FGISDisplayOptions = document->GISDisplayOptions;
    } catch (const EQuarvoError& e) {
        AddLoadError(MsgLoadError());
        for (const QString& line : e.Errors())
            AddLoadError(line);
        LayerLoaded(this);
        return false;
    }
    return true;
}

void TYClass_RUZA_LayerADC::LoadLayerContent(TEGIS_LoadMode ALoadMode)
{
    const TEGISLayerType type = LayerType();
    if (type == lt_QuarvoQuery || type == lt_QuarvoYGF || type >= lt_ALL) {
        // Not a source of this layer kind; it reports rather than leaving the
        // map waiting.
        ErrorStack().clear();
        AddLoadError(MsgLoadError());
        AddLoadError(kUnsupportedFile);
        LayerLoaded(this);
        return;
    }
    if (IsUnsupportedType(type)) {
        ErrorStack().clear();
        AddLoadError(MsgLoadError());
        AddLoadError(kUnsupportedPlatform);
        LayerLoaded(this);
        return;
    }
    if (NeedsDocument()) {
        if (!ResolveDocument()) return;
    } else {
        FResolvedFileName.clear();
        ErrorStack().clear();
    }
    auto loader = std::make_shared<TEGISLoaderADC>();
    // The worker gets copies of what it needs, so the loading thread never has to read the layer's
    // properties.
    TEGISLayerLoaderADC_Simple& worker = loader->Worker();
    worker.FileName = FResolvedFileName;
    worker.DisplayName = DisplayName();
    worker.SpecialParamString = SpecialParams()->ParamString();
    worker.LayerType = type;
    loader->LoadMode = ALoadMode;
    // The callback holds a plain pointer to this layer. In background loading it is called only
    // after the flag passed to Execute has been found still true.
    loader->OnLoaded = [this](TEGISLoaderADC* Loader) {
        Q_UNUSED(Loader);
        LayerLoaded(this);
    };
    // Must be set before Execute: complete loading calls LayerLoaded from within that call, and
    // LayerLoaded takes the result from FLoader.
    FLoader = loader;
    TEGISLoaderADC::Execute(loader, FAlive);
}

void TYClass_RUZA_LayerADC::LayerLoaded(TY_Quarvo* Sender)
{
    Q_UNUSED(Sender);
    // Moving the pointer out empties FLoader, so one result cannot be taken twice. Without a
    // loader, as after a document that was not found, only the inherited part runs.
    if (std::shared_ptr<TEGISLoaderADC> loader = std::move(FLoader)) {
        if (std::unique_ptr<TGisLayer> layer = loader->TakeTatukLayer()) {
            SetTatukLayer(std::move(layer));
            AddToViewerInMapOrder();
        }
        if (!loader->ErrorDescription().isEmpty()) {
            AddLoadError(MsgLoadError());
            // The error arrives as one text with a line for each message and is split again,
            // leaving out blank lines.
            for (const QString& line : loader->ErrorDescription().split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty()) AddLoadError(line.trimmed());
        }
    }
    // Called last, when the layer is in the viewer and its errors are recorded.
    inherited::LayerLoaded(this);
}

// Layers finish loading in any order, so the place has to be worked out on arrival. With A, B and
// C in the map and A and C already shown, B counts one layer before it and moves to position 1,
// between them.
void TYClass_RUZA_LayerADC::AddToViewerInMapOrder()
{
    if (!AddToViewer()) return;
    IQuarvoRUZAMap* map = ParentMap();
    const TYClass_RUZA_Layers* layers = map ? map->RUZA_Layers() : nullptr;
    if (!layers || !FGISView) return;
    // The layer belongs above the layers of the map before it that are in
    // the viewer already.
    TGisLayerStack& stack = FGISView->Layers();
    int target = 0;
    for (int i = 0; i < layers->Count(); ++i) {
        const TYClass_RUZA_LayerElementar* other = layers->Layer(i);
        if (other == this) break;
        if (other && other->TatukLayer() && stack.IndexOf(other->TatukLayer()) >= 0) ++target;
    }
    const int from = stack.IndexOf(TatukLayer());
    if (from >= 0 && from != target) stack.Move(from, target);
}

void TYClass_RUZA_LayerADC::AssignLayerParams()
{
    // The document's options are just a starting point: a layer loaded from a stream, or one that
    // already has a configuration, keeps its own.
    if (!LoadedFromStream() && LayerBasic()->LayerConfigString().isEmpty() && !FGISDisplayOptions.isEmpty())
        LayerBasic()->SetLayerConfigString(FGISDisplayOptions);
    if (LayerType() == lt_MDB && TatukLayer() && EPSGCode() != 0) TatukLayer()->SetEPSG(int(EPSGCode()));
    inherited::AssignLayerParams();
}

void TYClass_RUZA_LayerADC::GetLayerParamsFromGIS()
{
    inherited::GetLayerParamsFromGIS();
    // The property is unsigned, so a negative code is stored as 0 instead of wrapping round to a
    // huge number.
    if (TatukLayer()) SetEPSGCode(quint32(std::max(0, TatukLayer()->EPSG())));
}

// Names the field that identifies a selected object: INVID if present, then ADC_ID, else the
// feature's own number. UpdateSelectedObjectID stores values of this field.
QString TYClass_RUZA_LayerADC::GetObjIDFieldname() const
{
    const TGisVectorLayer* layer = AsVectorLayer();
    if (!layer) return QStringLiteral("GIS_UID");
    if (HasField(QStringLiteral("INVID"))) return QStringLiteral("INVID");
    if (HasField(QStringLiteral("ADC_ID"))) return QStringLiteral("ADC_ID");
    return QStringLiteral("GIS_UID");
}

void TYClass_RUZA_LayerADC::UpdateSelectedObjectID(qint64 UID)
{
    const TGisVectorLayer* layer = AsVectorLayer();
    if (!layer) return;
    const QString field = GetObjIDFieldname();
    QString value;
    // GIS_UID stands for the feature number itself, so no field is looked up for it.
    if (field == QLatin1String("GIS_UID")) {
        value = QString::number(UID);
    } else if (const OGRFeature* feature = layer->Feature(UID)) {
        const int index = feature->GetFieldIndex(field.toUtf8().constData());
        if (index >= 0) value = FieldText(*feature, index);
    }
    QStringList& ids = SelectedObjectIDs();
    // Follows the selection the layer has at this moment, so it is to be called after the
    // selection has changed. Features may share an INVID, and the test keeps it from being listed
    // twice.
    if (layer->Selected(UID) && !value.isEmpty()) {
        if (!ids.contains(value)) ids.append(value);
    } else {
        ids.removeAll(value);
    }
}

void TYClass_RUZA_LayerADC::WEBMAP_LayerToJSON(const QString& ATempFileName)
{
    const auto* map = dynamic_cast<const TYClass_RUZA_Map*>(ParentMap());
    const TGisVectorLayer* vector = AsVectorLayer();
    if (!map || !vector) return;
    const int epsg = map->MapSettings() ? int(map->MapSettings()->EPSGCode()) : 0;
    // The writer chooses the format by the extension.
    const QString suffix = QFileInfo(ATempFileName).suffix().toLower();
    const bool json = suffix == QLatin1String("json") || suffix == QLatin1String("geojson");
    // A name such as layer.tmp is written as layer.tmp.geojson and renamed afterwards, so the
    // caller finds the file under the name it asked for.
    const QString file = json ? ATempFileName : ATempFileName + QStringLiteral(".geojson");
    TGisLayerFactory::WriteVector(*vector, file, epsg);
    if (!json) {
        // QFile::rename does not overwrite, so a file already there has to go first.
        QFile::remove(ATempFileName);
        QFile::rename(file, ATempFileName);
    }
}

void TYClass_RUZA_LayerADC::ChangeInternalDocumentLinks(const QHash<qint32, qint32>& OldToNew)
{
    const auto it = OldToNew.constFind(qint32(ADC_ID()));
    // A number that is not in the table stays as it is.
    if (it != OldToNew.constEnd()) SetADC_ID(quint32(it.value()));
}

// ---- The worker -----------------------------------------------------------------------------

QString TEGISLayerLoaderADC_Simple::WMTSLayerName(const QString& LayerValue)
{
    // Keeps what stands before the first ";": "roads;image/png" gives "roads". A value without ";"
    // is returned whole.
    const qsizetype semicolon = LayerValue.indexOf(QLatin1Char(';'));
    return semicolon < 0 ? LayerValue : LayerValue.left(semicolon);
}

QString TEGISLayerLoaderADC_Simple::TileAddressTemplate(const QString& Address)
{
    QString text = Address;
    for (const char* part : {"x", "y", "z"}) {
        const QString plain = QStringLiteral("{%1}").arg(QLatin1String(part));
        const QString dollar = QLatin1Char('$') + plain;
        // Turns "${x}" back into "{x}" before the dollar is added, so both spellings end as
        // "${x}", the form GDAL expects. Without this step, an address already in that form would
        // get a second dollar.
        text.replace(dollar, plain);
        text.replace(plain, dollar);
    }
    return text;
}

QString TEGISLayerLoaderADC_Simple::LayerPath() const
{
    const QString& p = SpecialParamString;
    // Gives the layer's path as text, in a form of its own for each service. What GDAL opens is
    // built separately in GDALDescription, so a change here does not reach the requests.
    switch (LayerType) {
    case lt_WMS: {
        const QString format = SpecialParamValue(p, QStringLiteral("Format"));
        QString path = FileName.isEmpty() ? SpecialParamValue(p, QStringLiteral("Path")) : FileName;
        if (!format.isEmpty()) path += QStringLiteral("?\rFORMAT=") + format;
        return path;
    }
    case lt_TMS: return p;
    case lt_WMTS: {
        QStringList lines{QStringLiteral("[TatukGIS Layer]"), QStringLiteral("Storage=WMTS"),
                          QStringLiteral("Url=") + SpecialParamValue(p, QStringLiteral("Path")),
                          QStringLiteral("InvertAxis=False")};
        const QString layer = SpecialParamValue(p, QStringLiteral("Layer"));
        if (!layer.isEmpty()) lines << QStringLiteral("Layer=") + WMTSLayerName(layer);
        const QString format = SpecialParamValue(p, QStringLiteral("Format"));
        if (!format.isEmpty()) lines << QStringLiteral("ImageFormat=") + format;
        const QString matrixSet = SpecialParamValue(p, QStringLiteral("TileMatrixSet"));
        if (!matrixSet.isEmpty()) lines << QStringLiteral("TileMatrixSet=") + matrixSet;
        return lines.join(QLatin1Char('\n'));
    }
    default: return FileName;
    }
}

QStringList TEGISLayerLoaderADC_Simple::UseLayers() const
{
    if (LayerType != lt_WMS) return {};
    // With a document the whole parameter text is the layer's name; without one the name comes
    // from the "Layer" line.
    if (!FileName.isEmpty()) return {SpecialParamString};
    const QString layer = SpecialParamValue(SpecialParamString, QStringLiteral("Layer"));
    return layer.isEmpty() ? QStringList() : QStringList{layer};
}

// Builds the text GDAL opens for a web service: an XML description for WMS and TMS, and for WMTS
// either XML or a connection text. Other kinds give an empty text. It throws if the extent of the
// WMS system cannot be found.
QString TEGISLayerLoaderADC_Simple::GDALDescription() const
{
    const QString& p = SpecialParamString;
    const QString cache =
        QStringLiteral("<Cache><Path>%1</Path></Cache>").arg(Xml(QDir(GisTileCacheFolder()).absolutePath()));
    // The codes 204 and 404 count as empty tiles, so a gap in the service's coverage is drawn
    // blank and does not fail the whole picture.
    const QString common = QStringLiteral("<BlockSizeX>256</BlockSizeX><BlockSizeY>256</BlockSizeY>"
                                          "<BandsCount>4</BandsCount><Timeout>%1</Timeout>"
                                          "<ZeroBlockHttpCodes>204,404</ZeroBlockHttpCodes>"
                                          "<MaxConnections>2</MaxConnections><UserAgent>%2</UserAgent>")
                               .arg(GisWebTimeoutSeconds())
                               .arg(Xml(GisWebUserAgent())) +
                           cache;
    switch (LayerType) {
    case lt_WMS: {
        // The address as the user gave it; the driver adds its parameters.
        // The parameters of the old path form ("?" + line breaks) are split
        // off and never reach the address.
        QString address = FileName.isEmpty() ? SpecialParamValue(p, QStringLiteral("Path")) : FileName;
        // Cuts at the line break and then drops a "?" left at the end. ProbeService shortens the
        // address in the same way, so the service tested is the one opened.
        const qsizetype cr = address.indexOf(QLatin1Char('\r'));
        if (cr >= 0) address = address.left(cr);
        if (address.endsWith(QLatin1Char('?'))) address.chop(1);
        QString format = SpecialParamValue(p, QStringLiteral("Format"));
        if (format.isEmpty()) format = QStringLiteral("image/png");
        int epsg = SpecialParamValue(p, QStringLiteral("EPSG")).trimmed().toInt();
        // A missing or unreadable code gives 0 and so falls back to Web Mercator.
        if (epsg <= 0) epsg = 3857;
        const std::optional<QRectF> extent = SystemExtent(epsg);
        if (!extent) throw EQuarvoError::CreateResFmt(1686, {address});
        QStringList layers;
        // Each name is encoded by itself before the names are joined, so a space or "&" within a
        // name cannot split the request; ":" stays readable for names with a prefix.
        for (const QString& name : UseLayers())
            layers << QString::fromLatin1(QUrl::toPercentEncoding(name, ":"));
        const double width = extent->width(), height = extent->height();
        // This is 2 to the power of 28, given to the longer side; the other follows in proportion
        // so that pixels stay square. EPSG 4326 with 360 by 180 degrees becomes 268435456 by
        // 134217728 pixels.
        const double pixels = 268435456.0;
        const double size = std::max(width, height);
        return QStringLiteral("<GDAL_WMS><Service name=\"WMS\"><Version>1.1.1</Version>"
                              "<ServerUrl>%1</ServerUrl><SRS>EPSG:%2</SRS><ImageFormat>%3</ImageFormat>"
                              "<Transparent>TRUE</Transparent><Layers>%4</Layers></Service>"
                              "<DataWindow><UpperLeftX>%5</UpperLeftX><UpperLeftY>%6</UpperLeftY>"
                              "<LowerRightX>%7</LowerRightX><LowerRightY>%8</LowerRightY>"
                              "<SizeX>%9</SizeX><SizeY>%10</SizeY></DataWindow>"
                              "<Projection>EPSG:%2</Projection>")
                   .arg(Xml(address))
                   .arg(epsg)
                   .arg(Xml(QString::fromLatin1(QUrl::toPercentEncoding(format, "/"))))
                   .arg(Xml(layers.join(QLatin1Char(','))))
                   .arg(Num(extent->left()), Num(extent->bottom()), Num(extent->right()), Num(extent->top()))
                   .arg(qint64(std::llround(pixels * width / size)))
                   .arg(qint64(std::llround(pixels * height / size))) +
               common + QStringLiteral("</GDAL_WMS>");
    }
    case lt_TMS: {
        // "Url1" is preferred to "Url"; if neither is there, the whole parameter text is taken as
        // the address.
        QString address = SpecialParamValue(p, QStringLiteral("Url1"));
        if (address.isEmpty()) address = SpecialParamValue(p, QStringLiteral("Url"));
        if (address.isEmpty()) address = p.trimmed();
        const double m = 20037508.342789244;
        // One tile covers the world at level 0 and row 0 is in the north. With 256 pixel tiles,
        // level 19 makes the full picture 134217728 pixels wide, about 0.3 metres a pixel at the
        // equator.
        return QStringLiteral("<GDAL_WMS><Service name=\"TMS\"><ServerUrl>%1</ServerUrl></Service>"
                              "<DataWindow><UpperLeftX>%2</UpperLeftX><UpperLeftY>%3</UpperLeftY>"
                              "<LowerRightX>%3</LowerRightX><LowerRightY>%2</LowerRightY>"
                              "<TileLevel>19</TileLevel><TileCountX>1</TileCountX><TileCountY>1</TileCountY>"
                              "<YOrigin>top</YOrigin></DataWindow><Projection>EPSG:3857</Projection>")
                   .arg(Xml(TileAddressTemplate(address.trimmed())), Num(-m), Num(m)) +
               common + QStringLiteral("</GDAL_WMS>");
    }
    case lt_WMTS: {
        QUrl url(SpecialParamValue(p, QStringLiteral("Path")).trimmed());
        QUrlQuery query(url);
        // An address that already names a request is left as it is, in upper or lower case;
        // otherwise it is completed to ask for the capabilities.
        if (!query.hasQueryItem(QStringLiteral("REQUEST")) &&
            !query.hasQueryItem(QStringLiteral("request"))) {
            query.addQueryItem(QStringLiteral("SERVICE"), QStringLiteral("WMTS"));
            query.addQueryItem(QStringLiteral("REQUEST"), QStringLiteral("GetCapabilities"));
            url.setQuery(query);
        }
        const QString layer = SpecialParamValue(p, QStringLiteral("Layer"));
        const QString matrixSet = SpecialParamValue(p, QStringLiteral("TileMatrixSet"));
        const QString format = SpecialParamValue(p, QStringLiteral("Format")).trimmed();
        if (!format.isEmpty()) {
            // The driver's connection text has no image format: the
            // description document carries it into every tile request.
            QString xml = QStringLiteral("<GDAL_WMTS><GetCapabilitiesUrl>%1</GetCapabilitiesUrl>")
                              .arg(Xml(url.toString(QUrl::FullyEncoded)));
            if (!layer.isEmpty()) xml += QStringLiteral("<Layer>%1</Layer>").arg(Xml(WMTSLayerName(layer)));
            if (!matrixSet.isEmpty())
                xml += QStringLiteral("<TileMatrixSet>%1</TileMatrixSet>").arg(Xml(matrixSet));
            return xml + QStringLiteral("<Format>%1</Format></GDAL_WMTS>").arg(Xml(format));
        }
        QString text = QStringLiteral("WMTS:") + url.toString(QUrl::FullyEncoded);
        // The driver's connection text separates its options with ",".
        auto option = [](const QString& Value) {
            // A comma within a value becomes %2C, so "a,b" stays one layer name and is not read as
            // the start of another option.
            return QString::fromLatin1(QUrl::toPercentEncoding(Value, ":/;"));
        };
        if (!layer.isEmpty()) text += QStringLiteral(",layer=") + option(WMTSLayerName(layer));
        if (!matrixSet.isEmpty()) text += QStringLiteral(",tilematrixset=") + option(matrixSet);
        return text;
    }
    default: return QString();
    }
}

// Throws if the service does not answer. A tile description opens without any request, so a dead
// TMS server would otherwise go unnoticed. WMTS is not asked here, because GDAL fetches its
// capabilities when the dataset is opened.
void TEGISLayerLoaderADC_Simple::ProbeService() const
{
    if (LayerType == lt_WMS) {
        QString address =
            FileName.isEmpty() ? SpecialParamValue(SpecialParamString, QStringLiteral("Path")) : FileName;
        const qsizetype cr = address.indexOf(QLatin1Char('\r'));
        if (cr >= 0) address = address.left(cr);
        if (address.endsWith(QLatin1Char('?'))) address.chop(1);
        // Raises for an error status or an answer that is no capabilities
        // document.
        GisWMSServerLayers(address);
        return;
    }
    if (LayerType != lt_TMS) return;
    QString address = SpecialParamValue(SpecialParamString, QStringLiteral("Url1"));
    if (address.isEmpty()) address = SpecialParamValue(SpecialParamString, QStringLiteral("Url"));
    if (address.isEmpty()) address = SpecialParamString.trimmed();
    QString first = TileAddressTemplate(address.trimmed());
    // Level 0 has a single tile, so zero for all three numbers gives an address that exists in the
    // usual tile scheme.
    for (const char* part : {"${x}", "${y}", "${z}"})
        first.replace(QLatin1String(part), QStringLiteral("0"));
    const QByteArray url = first.toUtf8();
    const QByteArray timeout = "TIMEOUT=" + QByteArray::number(GisWebTimeoutSeconds());
    const QByteArray agent = "USERAGENT=" + GisWebUserAgent().toUtf8();
    // The list must end with a null pointer, and the byte arrays it points into have to live until
    // the fetch returns.
    const char* options[] = {timeout.constData(), agent.constData(), nullptr};
    TGisErrorScope scope;
    CPLHTTPResult* result = CPLHTTPFetch(url.constData(), const_cast<char**>(options));
    // Any answer of the server will do (a first tile may be missing); no
    // answer at all is the error.
    const bool answered =
        result && (result->nStatus == 0 ||
                   (result->pszErrBuf && QByteArray(result->pszErrBuf).contains("HTTP error code")));
    // The lines are put together before the result is destroyed, because the error text belongs to
    // it. For a 404 they are built but not used, since the server did answer.
    QStringList lines{GetResStringFmt(1686, {DisplayName})};
    if (result && result->pszErrBuf) lines << QString::fromUtf8(result->pszErrBuf);
    CPLHTTPDestroyResult(result);
    if (!answered) throw EQuarvoError::CreateList(lines);
}

// Creates the layer or throws; RunSteps turns the exception into the error text. Both results are
// cleared first, so nothing is left from an earlier call.
void TEGISLayerLoaderADC_Simple::PrepareLayer()
{
    FErrorDescription.clear();
    FTatukLayer.reset();
    if (IsUnsupportedType(LayerType)) throw EQuarvoError::CreateStr(kUnsupportedPlatform);
    if (IsFileType(LayerType)) {
        // Existence is tested before the type, so a missing file gets its own message and is not
        // called an unsupported type.
        if (FileName.isEmpty() || !QFileInfo::exists(FileName))
            throw EQuarvoError::CreateResFmt(3692, {FileName});
        if (!TGisLayerFactory::LayerTypeOfFile(FileName))
            throw EQuarvoError::CreateList({GetResStringFmt(4876, {DisplayName}), kUnsupportedFile});
        FTatukLayer = TGisLayerFactory::Open(FileName);
        // The kernel's vector layers keep their spatial index themselves.
        if (FTatukLayer) FTatukLayer->SetName(DisplayName);
        return;
    }
    switch (LayerType) {
    case lt_WMS:
    case lt_WMTS:
    case lt_TMS: {
        // Has to come before the probe and the opening, as both take proxy, timeout and user agent
        // from this thread's options.
        SetThreadWebOptions();
        QDir().mkpath(GisTileCacheFolder());
        // The secrets the addresses name by reference are put in only for
        // the requests; the stored text keeps the references.
        TEGISLayerLoaderADC_Simple resolved;
        resolved.FileName = FileName;
        resolved.DisplayName = DisplayName;
        resolved.LayerType = LayerType;
        // Only the parameter text is resolved, and into the local copy; the copy ends with this
        // block.
        resolved.SpecialParamString = ResolveMapSecrets(SpecialParamString);
        // The service must answer before it becomes a layer: a server that
        // fails or is silent is this layer's error, not an empty map later.
        resolved.ProbeService();
        TGisErrorScope scope;
        GDALDatasetUniquePtr dataset = OpenWebDataset(resolved.GDALDescription());
        // A service can open without a single band, for instance when it merely lists its layers.
        // Such a dataset has nothing to draw and counts as a failure.
        if (!dataset || dataset->GetRasterCount() < 1) {
            QStringList lines{GetResStringFmt(1686, {DisplayName})};
            lines += scope.Texts();
            throw EQuarvoError::CreateList(lines);
        }
        FTatukLayer = std::make_unique<TGisRasterLayer>(std::move(dataset), DisplayName);
        return;
    }
    default: throw EQuarvoError::CreateList({GetResStringFmt(4876, {DisplayName}), kUnsupportedFile});
    }
}

void TEGISLayerLoaderADC_Simple::OpenLayer()
{
    // Vector layers, and a load without a layer, need no further step.
    auto* raster = dynamic_cast<TGisRasterLayer*>(FTatukLayer.get());
    if (!raster) return;
    if (LayerType == lt_PNG && !SpecialParamString.trimmed().isEmpty()) {
        const double xmin = SpecialParamNumber(SpecialParamString, QStringLiteral("XMIN"));
        const double ymin = SpecialParamNumber(SpecialParamString, QStringLiteral("YMIN"));
        const double xmax = SpecialParamNumber(SpecialParamString, QStringLiteral("XMAX"));
        const double ymax = SpecialParamNumber(SpecialParamString, QStringLiteral("YMAX"));
        // A missing corner arrives as NaN and is caught here, as is an extent without width or
        // height or with its sides exchanged.
        if (!std::isfinite(xmin) || !std::isfinite(ymin) || !std::isfinite(xmax) || !std::isfinite(ymax) ||
            xmax <= xmin || ymax <= ymin)
            throw EQuarvoError::CreateList(
                {GetResStringFmt(1686, {FileName}),
                 QStringLiteral("The picture's extent (XMIN, YMIN, XMAX, YMAX) cannot be read.")});
        // The picture with the extent, as a virtual dataset of its own that
        // names the file: the file itself stays unchanged.
        TGisErrorScope scope;
        // The memory file system is shared by the whole process and several loads may run at once.
        // The atomic counter gives each picture a file name of its own.
        static std::atomic<quint64> counter{0};
        const QByteArray vrt = "/vsimem/quarvo_picture_" + QByteArray::number(++counter) + ".vrt";
        // GDAL wants the upper left corner first and then the lower right, hence xmin, ymax, xmax,
        // ymin. Seventeen digits carry a double over without loss.
        const QByteArray a = QByteArray::number(xmin, 'g', 17), b = QByteArray::number(ymax, 'g', 17),
                         c = QByteArray::number(xmax, 'g', 17), d = QByteArray::number(ymin, 'g', 17);
        const char* args[] = {"-of",         "VRT",         "-a_ullr",     a.constData(),
                              b.constData(), c.constData(), d.constData(), nullptr};
        GDALTranslateOptions* options = GDALTranslateOptionsNew(const_cast<char**>(args), nullptr);
        GDALDatasetH translated =
            GDALTranslate(vrt.constData(), GDALDataset::ToHandle(raster->Dataset()), options, nullptr);
        GDALTranslateOptionsFree(options);
        // Closing writes the description to its memory file, and the opening below reads it from
        // there. Without it the file could still be incomplete.
        if (translated) GDALClose(translated);
        GDALDatasetUniquePtr placed(
            translated ? GDALDataset::Open(vrt.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY) : nullptr);
        // The description has been read on opening, so its memory file can go at once; this also
        // cleans up when the opening failed.
        VSIUnlink(vrt.constData());
        if (!placed) {
            QStringList lines{GetResStringFmt(1686, {FileName})};
            lines += scope.Texts();
            throw EQuarvoError::CreateList(lines);
        }
        auto layer = std::make_unique<TGisRasterLayer>(std::move(placed), DisplayName);
        // The dataset was opened from the memory file, so the layer is told the name of the real
        // picture.
        layer->SetFileName(FileName);
        // Replaces the first layer only now that the new one is ready. The old dataset is closed
        // with it, and the raster pointer must not be used afterwards.
        FTatukLayer = std::move(layer);
        return;
    }
    // Without a georeference a picture file has no place on the map. Web layers are exempt, since
    // their descriptions carry the extent.
    if (IsFileType(LayerType) && !raster->GeoTransform())
        throw EQuarvoError::CreateList({GetResStringFmt(1686, {FileName}),
                                        QStringLiteral("The picture has no georeference (world file).")});
}

// ---- The loader -----------------------------------------------------------------------------

TEGISLoaderADC::TEGISLoaderADC() : FWorker(std::make_unique<TEGISLayerLoaderADC_Simple>()) {}

TEGISLoaderADC::~TEGISLoaderADC() = default;

std::function<void(const TEGISLayerLoaderADC_Simple&)>& TEGISLoaderADC::BeforeHandOver()
{
    // One hook for the whole process, called on the loading thread after the layer has been
    // opened. There is no lock, so it has to be set while no load is running. What it throws
    // becomes a load error like any other.
    static std::function<void(const TEGISLayerLoaderADC_Simple&)> hook;
    return hook;
}

void TEGISLoaderADC::RunSteps()
{
    // Every failure becomes the layer's error: a load never ends unreported.
    try {
        FWorker->PrepareLayer();
        FWorker->OpenLayer();
        if (const auto& hook = BeforeHandOver()) hook(*FWorker);
    } catch (const EQuarvoError& e) {
        // A half-prepared layer is dropped in each of the handlers, so the receiver gets either a
        // layer or an error, never both.
        FWorker->RemoveLayer();
        // The single messages are joined with line breaks, which is the form LayerLoaded splits
        // again.
        FWorker->SetErrorDescription(e.Errors().isEmpty() ? e.Message() : e.Errors().join(QLatin1Char('\n')));
    } catch (const std::exception& e) {
        FWorker->RemoveLayer();
        FWorker->SetErrorDescription(QString::fromUtf8(e.what()));
    } catch (...) {
        FWorker->RemoveLayer();
        // Nothing is known about such an exception, so the message names the layer instead.
        FWorker->SetErrorDescription(GetResStringFmt(4876, {FWorker->DisplayName}));
    }
}

void TEGISLoaderADC::Execute(const std::shared_ptr<TEGISLoaderADC>& Loader, std::weak_ptr<bool> Alive)
{
    // The layer drops its reference in OnLoaded: this one keeps the loader.
    std::shared_ptr<TEGISLoaderADC> keep = Loader;
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object no event loop could deliver the result, so the load then runs
    // at once, whatever the mode. Here OnLoaded is called before Execute returns.
    if (keep->LoadMode == UseCompleteLoading || !app) {
        keep->RunSteps();
        if (keep->OnLoaded) keep->OnLoaded(keep.get());
        return;
    }
    // The job shares the loader but holds just a weak reference to the flag, so a running load
    // never keeps the layer's flag alive.
    QThreadPool::globalInstance()->start([keep, Alive] {
        keep->RunSteps();
        // The systems and GDAL options of this worker are its own.
        TGisCrsRegistry::ReleaseThreadCache();
        // Pool threads are used again for other work, which must not inherit this load's proxy or
        // its password.
        CPLSetThreadLocalConfigOption("GDAL_HTTP_PROXY", nullptr);
        CPLSetThreadLocalConfigOption("GDAL_HTTP_PROXYUSERPWD", nullptr);
        // Queues the hand-over to the application's thread, because OnLoaded changes the layer and
        // the viewer.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [keep, Alive] {
                // Two cases are caught: the flag no longer exists, or it exists and DoneRuntime
                // has set it to false. In both, the callback's pointer to the layer must not be
                // used, and the result goes with the loader.
                const std::shared_ptr<bool> alive = Alive.lock();
                if (!alive || !*alive) return;
                // The requests the view makes of a web layer go out from
                // here with the same settings.
                SetThreadWebOptions();
                if (keep->OnLoaded) keep->OnLoaded(keep.get());
            },
            Qt::QueuedConnection);
    });
}
