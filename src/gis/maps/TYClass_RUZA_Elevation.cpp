/*
 * Fetches SRTM height tiles for an area, keeps them in a cache folder and shows them coloured by
 * height in a preview. The area, held in EPSG 4326, comes from the rectangle chosen in the map or
 * else from the visible part of the preview. Execute turns it into tile names, lets a task
 * download and unpack those not in the cache, and ShowTiles then loads the files and measures
 * their heights. The task and the caller share only the error list, which has its own lock. The
 * results offered for saving are the available tiles, counted in tile order.
 */
#include "gis/maps/TYClass_RUZA_Elevation.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/download/Quarvo_ZipUtils.h"
#include "gis/canvas/IGisMapViewer.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisLayerStyle.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/kernel/TGisRasterLayer.h"
#include "gis/maps/IQuarvoRUZAMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <mutex>

QUARVO_CLASS_IMPL(TYClass_RUZA_Elevation)
QUARVO_ITEMS_IMPL(TYClass_RUZA_Elevation)

namespace {

// Half a cell of the tiles' 3 arc-second grid.
constexpr double kSrtmHalfCell = 0.0004167;

// Guards the override address, which is shared by the whole process.
std::mutex g_SrtmServerLock;
// A static inside a function is built on first use, so the address doesn't depend on the order in
// which source files are initialised.
QString& SrtmServerOverride()
{
    static QString address;
    return address;
}

// Converts a rectangle between two coordinate systems. An unknown system, code 0, returns the
// rectangle unchanged; nullopt means that no transformation exists or that it failed.
std::optional<QRectF> SrtmRectIn(const QRectF& Rect, int FromCode, int ToCode)
{
    if (FromCode == 0 || ToCode == 0 || TGisCrsRegistry::SameSystem(FromCode, ToCode))
        return Rect.normalized();
    OGRCoordinateTransformation* t = TGisCrsRegistry::Instance().Transformation(FromCode, ToCode);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const QRectF r = Rect.normalized();
    // Straight edges can become curves in the other system, so 21 extra points along each edge are
    // transformed as well, not just the corners.
    if (!t || !t->TransformBounds(r.left(), r.top(), r.right(), r.bottom(), &x0, &y0, &x1, &y1, 21))
        return std::nullopt;
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
}

// The box of a 5 by 5 degree tile, half a cell wider on each side. Column 39, row 2 starts at 10
// degrees east and 55 north, so it covers 10 to 15 east and 50 to 55 north. Since y grows to the
// north, top() is the southern edge and bottom() the northern one.
QRectF SrtmTileBox(int Column, int Row)
{
    const double west = -180 + (Column - 1) * 5.0, north = 60 - (Row - 1) * 5.0;
    return QRectF(QPointF(west - kSrtmHalfCell, north - 5 - kSrtmHalfCell),
                  QPointF(west + 5 + kSrtmHalfCell, north + kSrtmHalfCell));
}

// The 128-step colour ramp from the low to the high colour over the range.
QString SrtmRampZones(double Low, double High)
{
    const QColor from(0x37, 0x5F, 0x90, 0xE6), to(0xB4, 0x32, 0x1E, 0xE6);
    QStringList lines;
    const double step = (High - Low) / 128.0;
    // A flat area, where low and high are equal, has no steps to divide. It gets one zone, one
    // unit high, in the low colour; the negated test also catches a step that is not a number.
    if (!(step > 0)) {
        return QStringLiteral("Zone=%1,%2,%3:%4:%5:%6,%1")
            .arg(Low, 0, 'g', 10)
            .arg(Low + 1, 0, 'g', 10)
            .arg(from.red())
            .arg(from.green())
            .arg(from.blue())
            .arg(from.alpha());
    }
    for (int i = 0; i < 128; ++i) {
        // Dividing by 127 and not 128 makes the first zone exactly the low colour and the last
        // exactly the high one.
        const double t = i / 127.0;
        const int r = int(std::lround(from.red() + t * (to.red() - from.red())));
        const int g = int(std::lround(from.green() + t * (to.green() - from.green())));
        const int b = int(std::lround(from.blue() + t * (to.blue() - from.blue())));
        // The last zone reaches one step past High, so the highest height doesn't sit on its upper
        // limit. For 0 to 128 the step is 1: the first zone is 0 to 1 and the last 127 to 129.
        const double lo = Low + i * step, hi = i == 127 ? High + step : Low + (i + 1) * step;
        // Every 13th zone carries its lower limit as a label, which gives ten labels from zone 0
        // to zone 117. The alpha value 230 is the one both end colours share.
        lines << QStringLiteral("Zone=%1,%2,%3:%4:%5:230,%6")
                     .arg(lo, 0, 'g', 10)
                     .arg(hi, 0, 'g', 10)
                     .arg(r)
                     .arg(g)
                     .arg(b)
                     .arg(i % 13 == 0 ? QString::number(lo, 'f', 0) : QString());
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void TYClass_RUZA_Elevation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_RUZA_Elevation::GetUserClassName() const
{
    return QStringLiteral("SRTM");
}

QString TYClass_RUZA_Elevation::SRTMServer()
{
    {
        const std::lock_guard<std::mutex> lock(g_SrtmServerLock);
        // Tests for null and not for empty: an override with an empty address still counts as set,
        // while a null string hands the choice back to the configuration file.
        if (!SrtmServerOverride().isNull()) return SrtmServerOverride();
    }
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config || config->QuarvoIniFileName().isEmpty()) return QString();
    try {
        return TExtIniFile(config->QuarvoIniFileName())
            .ReadString(QStringLiteral("System"), QStringLiteral("SRTMServer"), QString())
            .trimmed();
    } catch (const EPlatformError&) {
        // A configuration file that can't be read is treated like one without a server.
        return QString();
    }
}

void TYClass_RUZA_Elevation::SetSRTMServer(const QString& Address)
{
    const std::lock_guard<std::mutex> lock(g_SrtmServerLock);
    SrtmServerOverride() = Address;
}

// Accepts columns 01 to 72 and rows 01 to 24 with two digits each: "srtm_39_02" passes,
// "srtm_73_01" and "srtm_1_1" don't.
bool TYClass_RUZA_Elevation::IsTileName(const QString& Name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^srtm_(0[1-9]|[1-6][0-9]|7[0-2])_(0[1-9]|1[0-9]|2[0-4])$"));
    return pattern.match(Name).hasMatch();
}

// Tests the area against the 1728 tile boxes, row by row from the north. An area of 10 to 11 east
// and 50.5 to 51 north gives srtm_38_02 and srtm_39_02, because the box of column 38 reaches half
// a cell past 10 degrees.
QStringList TYClass_RUZA_Elevation::TileNamesFor(const QRectF& Area)
{
    QStringList names;
    const QRectF area = Area.normalized();
    for (int row = 1; row <= 24; ++row)
        for (int column = 1; column <= 72; ++column) {
            const QRectF box = SrtmTileBox(column, row);
            // The comparisons include equality, so an area without width or height still finds its
            // tile.
            if (box.left() <= area.right() && area.left() <= box.right() && box.top() <= area.bottom() &&
                area.top() <= box.bottom())
                names << QStringLiteral("srtm_%1_%2")
                             .arg(column, 2, 10, QLatin1Char('0'))
                             .arg(row, 2, 10, QLatin1Char('0'));
        }
    return names;
}

// The hint takes precedence over the configured folder.
QString TYClass_RUZA_Elevation::SRTMCacheFolder() const
{
    QString folder = SRTMCacheFolderHint();
    if (folder.isEmpty()) {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        folder = config ? config->ConfigSystem()->SRTMCacheFolder() : QString();
    }
    // Callers append the file name directly, so the path must end with a separator. An empty path
    // stays empty; otherwise it would turn into the root folder.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

void TYClass_RUZA_Elevation::MapPreview_InitByMap(IQuarvoRUZAMap* AMap)
{
    inherited::MapPreview_InitByMap(AMap);
    // The preview uses the tiles' own system, so its extent and the work area can be used together
    // without conversion.
    if (IGisMapViewer* preview = PreviewGIS()) preview->Viewport().SetEPSG(4326);
    IGisMapViewer* view = AMap ? AMap->GISView() : nullptr;
    // When the conversion fails, the work area keeps its earlier value.
    if (view)
        if (const std::optional<QRectF> area =
                SrtmRectIn(AMap->MouseSelMapRect(), view->Viewport().EPSG(), 4326))
            FWorkExtent = *area;
}

void TYClass_RUZA_Elevation::MapPreview_UpdateSources()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview) return;
    // The grid of tile outlines is built once; later calls only move the preview and refresh the
    // controls.
    if (!PreviewHasLayer(InfoLayerName)) {
        auto info = std::make_unique<TGisVectorLayer>(InfoLayerName);
        info->SetEPSG(4326);
        const int nameField = info->AddField(QStringLiteral("name"), OFTString, 16);
        info->AddField(QStringLiteral("size"), OFTInteger64);
        for (int row = 1; row <= 24; ++row)
            for (int column = 1; column <= 72; ++column) {
                const QRectF box = SrtmTileBox(column, row);
                auto ring = std::make_unique<OGRLinearRing>();
                ring->addPoint(box.left(), box.top());
                ring->addPoint(box.right(), box.top());
                ring->addPoint(box.right(), box.bottom());
                ring->addPoint(box.left(), box.bottom());
                ring->closeRings();
                auto polygon = std::make_unique<OGRPolygon>();
                // The polygon takes over the ring and the feature takes over the polygon, so each
                // is released from its smart pointer at the moment it is handed on.
                polygon->addRingDirectly(ring.release());
                std::unique_ptr<OGRFeature> feature = info->NewFeature();
                feature->SetGeometryDirectly(polygon.release());
                feature->SetField(nameField, QStringLiteral("srtm_%1_%2")
                                                 .arg(column, 2, 10, QLatin1Char('0'))
                                                 .arg(row, 2, 10, QLatin1Char('0'))
                                                 .toLatin1()
                                                 .constData());
                info->AddFeature(std::move(feature));
            }
        // Clear areas with coloured outlines keep the height tiles visible through the grid.
        const TGisLayerStyle style = TGisLayerStyle::Parse(
            QStringLiteral("Area.Pattern=Clear\nArea.OutlineColor=128:0:0\nLine.Color=128:0:0"));
        PreviewAddLayer(std::move(info), &style);
    }
    if (FWorkExtent.isValid()) PreviewSetExtent(FWorkExtent);
    preview->InvalidateMap();
    FireUpdateUIControls();
}

// The first obstacle found sets the text: the cache folder, then a finished run, then a running
// one. Without an obstacle the text stays empty.
void TYClass_RUZA_Elevation::CanExecuteHint(QString& AText)
{
    AText.clear();
    const QString folder = SRTMCacheFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        AText = GetResStringFmt(8212, {folder});
    else if (FExecuted)
        AText = GetResString(10314);
    else if (Running())
        AText = GetResString(10311);
}

// The tiles start as unavailable and without a layer; ShowTiles fills in the rest from the files
// it finds.
void TYClass_RUZA_Elevation::CollectTiles()
{
    FTiles.clear();
    for (const QString& name : TileNamesFor(FWorkExtent))
        FTiles.push_back(TSRTMTile{name, 0, nullptr, false});
}

// Starts a run for the work area. Names, folder and server are settled before the task starts, the
// task only puts files into the cache, and the finishing callback shows the result.
void TYClass_RUZA_Elevation::Execute()
{
    {
        const QMutexLocker lock(&FErrorLock);
        FErrors.clear();
    }
    IGisMapViewer* preview = PreviewGIS();
    // BeginRun comes last in the chain, because once it succeeds EndRun has to follow on every way
    // out.
    if (!preview || TaskActive() || !CanExecute() || !BeginRun()) return;
    // The visible extent is only a substitute for a missing selection; a valid work area is left
    // as it is.
    if (const std::optional<QRectF> shown =
            SrtmRectIn(preview->Viewport().VisibleExtent(), preview->Viewport().EPSG(), 4326);
        shown && !FWorkExtent.isValid())
        FWorkExtent = *shown;
    CollectTiles();
    const QString folder = SRTMCacheFolder();
    const QString server = SRTMServer();
    // A tile whose file is already in the cache is not downloaded again.
    QStringList missing;
    for (const TSRTMTile& tile : FTiles)
        if (!QFileInfo::exists(folder + tile.Name + QStringLiteral(".tif"))) missing << tile.Name;
    const bool started = StartTask(
        [this, folder, server, missing](TTaskState& State) {
            for (const QString& name : missing) {
                if (State.IsCancelled()) return false;
                // Errors are collected and the loop goes on with the next tile, so one failed
                // download doesn't cost the others.
                const auto fail = [&](const QString& Text) {
                    const QMutexLocker lock(&FErrorLock);
                    FErrors << Text;
                };
                if (!IsTileName(name)) continue;
                // Cached tiles need no server, so an empty address is an error only for a tile
                // that has to be fetched.
                if (server.isEmpty()) {
                    fail(GetResStringFmt(10319, {name}));
                    continue;
                }
                TQuarvoHTTPHelper http;
                http.SetOnError([&](const QString& Text) { fail(Text); });
                // Passes a cancel on to the running transfer; the check at the top of the loop
                // only acts between two tiles.
                http.SetOnCancelQuery([&State] { return State.IsCancelled(); });
                TQuarvoStream zip;
                // The path starts with a slash, so the server address is expected without one at
                // its end.
                const QString url = server + QStringLiteral("/data/") + name + QStringLiteral(".zip");
                if (!http.Get(url, &zip, TQuarvoDownloadKind::Data)) continue;
                // Unpacked aside, all or nothing; only the tile's own entry
                // goes into the cache.
                QTemporaryDir unpacked(folder + QStringLiteral(".srtm-XXXXXX"));
                try {
                    if (!unpacked.isValid() ||
                        !UnzipStreamToFolder(zip, unpacked.path(), zipopt_NoSubFolders))
                        continue;
                } catch (const EQuarvoError& E) {
                    fail(E.Message());
                    continue;
                }
                const QString entry = unpacked.filePath(name + QStringLiteral(".tif"));
                const QString target = folder + name + QStringLiteral(".tif");
                // The entry must be a regular file and not a link. QFile::rename doesn't
                // overwrite, so an existing target is reported as an error as well.
                if (!QFileInfo(entry).isFile() || QFileInfo(entry).isSymLink() ||
                    !QFile::rename(entry, target))
                    fail(url + QStringLiteral(": ") + name + QStringLiteral(".tif"));
            }
            return true;
        },
        [this](bool Cancelled, const QString& Error) {
            Q_UNUSED(Cancelled);
            if (!Error.isEmpty()) {
                const QMutexLocker lock(&FErrorLock);
                FErrors << Error;
            }
            ShowTiles();
            EndRun();
            FExecuted = true;
            FireDone();
        });
    // Balances BeginRun when the task didn't start; otherwise the finishing callback does it.
    if (!started) EndRun();
}

// Loads each tile of the run from the cache into the preview, coloured by the heights inside the
// work area.
void TYClass_RUZA_Elevation::ShowTiles()
{
    IGisMapViewer* preview = PreviewGIS();
    if (!preview) return;
    const QString folder = SRTMCacheFolder();
    for (TSRTMTile& tile : FTiles) {
        const QString file = folder + tile.Name + QStringLiteral(".tif");
        // Looks at the disk again instead of relying on the task's outcome, which covers cached
        // and newly fetched tiles alike.
        tile.Available = QFileInfo(file).isFile();
        tile.Layer = nullptr;
        if (!tile.Available) continue;
        // Clears a layer left under the same name, since tiles are found in the preview by name.
        PreviewRemoveLayer(tile.Name);
        std::unique_ptr<TGisRasterLayer> layer = TGisLayerFactory::OpenRaster(file);
        if (!layer) {
            // A file that can't be opened as a raster counts as unavailable, so the closing
            // message names it.
            tile.Available = false;
            continue;
        }
        layer->SetName(tile.Name);
        layer->SetFileName(file);
        tile.Size = QFileInfo(file).size();
        // The heights inside the area: the cells of the tile whose centres
        // lie in it, without the void value.
        FLowest = 1e38;
        // Lowest starts above highest, which marks that no height was found; the choice of style
        // below tests for just that.
        FHighest = -1e38;
        GDALDataset* ds = layer->Dataset();
        double gt[6];
        // The calculation needs a raster with its first column in the west and first row in the
        // north. Others are shown without a height ramp.
        if (ds && ds->GetGeoTransform(gt) == CE_None && gt[1] > 0 && gt[5] < 0) {
            const int columns = ds->GetRasterXSize(), rows = ds->GetRasterYSize();
            // Columns c0 up to but not including c1 may have their centre in the area. With an
            // origin of 10, cells of 0.1 and an area of 10.3 to 10.62, c0 is 2 and c1 is 6. Column
            // 2 has its centre at 10.25 and is dropped by the exact test below, which leaves 3 to
            // 5.
            const int c0 =
                std::clamp(int(std::floor((FWorkExtent.left() - gt[0]) / gt[1] - 0.5)), 0, columns);
            const int c1 =
                std::clamp(int(std::ceil((FWorkExtent.right() - gt[0]) / gt[1] - 0.5)), 0, columns);
            // The cell height gt[5] is negative, so the northern edge, bottom(), gives the first
            // row and top() the end.
            const int r0 = std::clamp(int(std::floor((FWorkExtent.bottom() - gt[3]) / gt[5] - 0.5)), 0, rows);
            const int r1 = std::clamp(int(std::ceil((FWorkExtent.top() - gt[3]) / gt[5] - 0.5)), 0, rows);
            // Stays empty when the area misses the tile sideways, and the loop then doesn't run.
            // One buffer row is reused, so the tile is never held in memory as a whole.
            std::vector<float> line(size_t(std::max(c1 - c0, 0)));
            GDALRasterBand* band = ds->GetRasterBand(1);
            int hasNoData = 0;
            const double noData = band->GetNoDataValue(&hasNoData);
            for (int r = r0; r < r1 && !line.empty(); ++r) {
                if (band->RasterIO(GF_Read, c0, r, c1 - c0, 1, line.data(), c1 - c0, 1, GDT_Float32, 0, 0,
                                   nullptr) != CE_None)
                    break;
                const double y = gt[3] + (r + 0.5) * gt[5];
                if (!FWorkExtent.isValid() || y < FWorkExtent.top() || y > FWorkExtent.bottom()) continue;
                for (int c = c0; c < c1; ++c) {
                    const double x = gt[0] + (c + 0.5) * gt[1];
                    if (x < FWorkExtent.left() || x > FWorkExtent.right()) continue;
                    const float v = line[size_t(c - c0)];
                    // The void value may be the general one or the one the file declares. Both are
                    // compared as float, the precision in which the cells were read.
                    if (float(v) == float(NoHeight) || (hasNoData && float(v) == float(noData)) ||
                        !std::isfinite(v))
                        continue;
                    FLowest = std::min(FLowest, double(v));
                    FHighest = std::max(FHighest, double(v));
                }
            }
        }
        const TGisLayerStyle style =
            FLowest <= FHighest ? TGisLayerStyle::Parse(SrtmRampZones(FLowest, FHighest)) : TGisLayerStyle();
        // The layer now belongs to the preview; the tile keeps a plain pointer that is replaced on
        // the next call.
        tile.Layer = static_cast<TGisRasterLayer*>(PreviewAddLayer(std::move(layer), &style));
    }
    preview->InvalidateMap();
}

void TYClass_RUZA_Elevation::GetFinishedMessage(QString& AText)
{
    QStringList unavailable;
    for (const TSRTMTile& tile : FTiles)
        if (!tile.Available) unavailable << tile.Name;
    bool errors = false;
    {
        const QMutexLocker lock(&FErrorLock);
        // The list is only read under the lock, and the text is built after it is released.
        errors = !FErrors.isEmpty();
    }
    AText = errors || !unavailable.isEmpty()
                ? GetResStringFmt(10319, {unavailable.join(QStringLiteral(", "))})
                : GetResString(10320);
}

// Saving is offered only when the whole set is there. The preview is asked by name as well, since
// the stored pointer alone doesn't show whether the layer is still in it.
bool TYClass_RUZA_Elevation::CanSaveData()
{
    if (!FExecuted || FTiles.empty()) return false;
    for (const TSRTMTile& tile : FTiles)
        if (!tile.Available || !tile.Layer || !PreviewHasLayer(tile.Name)) return false;
    return true;
}

void TYClass_RUZA_Elevation::GetSaveDataDescription(QString& AText)
{
    AText = GetResString(1377) + QStringLiteral("...");
}

void TYClass_RUZA_Elevation::GetSuggestionSaveFileNames(TFileSuggestions& AList)
{
    // Unavailable tiles are left out, so a suggestion's position is not the tile's position in the
    // list; the methods below count in the same way.
    for (const TSRTMTile& tile : FTiles)
        if (tile.Available)
            AList.push_back(std::make_unique<TFileSuggestion>(tile.Name + QStringLiteral("_cutted"),
                                                              GetResString(10288)));
}

void TYClass_RUZA_Elevation::SaveData(int AResultIndex, const QString& AFileName)
{
    int index = 0;
    for (const TSRTMTile& tile : FTiles) {
        if (!tile.Available) continue;
        // The index moves on only for available tiles: if the first of three is missing, index 1
        // means the third. An index beyond the last result saves nothing.
        if (index++ == AResultIndex) {
            SavePreviewPixelLayer(AFileName, tile.Name, FWorkExtent);
            return;
        }
    }
}

void TYClass_RUZA_Elevation::GetDisplaySettings(int AResultIndex, QString& AText)
{
    AText.clear();
    int index = 0;
    // The availability test must stand first, because the short circuit keeps the index from
    // counting a missing tile.
    for (const TSRTMTile& tile : FTiles)
        if (tile.Available && index++ == AResultIndex) AText = GetPreviewLayerParams(tile.Name);
}
