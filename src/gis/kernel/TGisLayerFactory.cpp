/*
 * Opens GIS files as layers and writes vector layers to files through GDAL and OGR. The file
 * extension decides the layer type, the type decides which drivers may try the file, and the same
 * extension picks the driver for writing. A vector file is copied completely into a layer in
 * memory and then closed, while a raster layer takes over the open dataset. An error scope gathers
 * GDAL's messages during each operation, and failures are thrown as numbered errors with those
 * lines attached. Writing to a file of its own replaces that file, whereas the GeoPackage route
 * replaces one table inside a transaction.
 */
#include "gis/kernel/TGisLayerFactory.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "gis/kernel/TGisKernel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ogrsf_frmts.h>

#include <vector>

namespace {

// One extension and the layer type it stands for. The type lt_ALL, used for gpkg, is neither
// vector nor raster to IsVectorType, so the callers test for it separately.
struct TKind {
    const char* Extension;
    TEGISLayerType Type;
};

// Extensions in lower case.
const TKind kKinds[] = {
    {"shp", lt_SHP},   {"dxf", lt_DXF},      {"jpg", lt_JPG},         {"jpeg", lt_JPG}, {"tif", lt_TIFF},
    {"tiff", lt_TIFF}, {"grd", lt_GRD},      {"asc", lt_GRD},         {"img", lt_IMG},  {"csv", lt_CSV},
    {"mif", lt_MIF},   {"tab", lt_MIF},      {"kml", lt_KML},         {"kmz", lt_KML},  {"png", lt_PNG},
    {"gml", lt_GML},   {"json", lt_GEOJSON}, {"geojson", lt_GEOJSON}, {"gpkg", lt_ALL}, {"ecw", lt_ECW},
};

// What writes a vector file of an extension, and how.
struct TWriter {
    // Compared with the lower-cased suffix, so the table's entries must be in lower case.
    const char* Extension;
    const char* Driver;
    std::vector<const char*> DatasetOptions;
};

const TWriter kWriters[] = {
    {"shp", "ESRI Shapefile", {}},
    {"gpkg", "GPKG", {}},
    {"json", "GeoJSON", {}},
    {"geojson", "GeoJSON", {}},
    {"kml", "KML", {}},
    {"gml", "GML", {}},
    {"mif", "MapInfo File", {"FORMAT=MIF"}},
    {"tab", "MapInfo File", {}},
    {"dxf", "DXF", {}},
    {"csv", "CSV", {}},
};

// Owns a GDAL string list for the length of a call. Adding may move the list, hence the
// reassignment, and the texts are copied, so a temporary may be passed.
struct TStringList {
    char** List = nullptr;
    ~TStringList() { CSLDestroy(List); }
    void Add(const QString& Text) { List = CSLAddString(List, Text.toUtf8().constData()); }
    void Add(const char* Text) { List = CSLAddString(List, Text); }
};

// Throws the numbered error with the file name filled in and the non-empty lines attached. As it
// does not return, callers use what they have just tested without an else branch.
[[noreturn]] void Raise(quint16 ID, const QString& FileName, const QStringList& Lines)
{
    EQuarvoError error = EQuarvoError::CreateResFmt(ID, {FileName});
    for (const QString& line : Lines)
        if (!line.isEmpty()) error.AddError(line);
    throw error;
}

// The file beside FileName with the other extension, in either case.
bool SiblingExists(const QString& FileName, const QString& Extension)
{
    // The complete base name drops the last suffix alone, so for a.b.shp the neighbour is a.b.dbf.
    // On a file system that tells case apart, dbf and DBF are found but Dbf is not.
    const QFileInfo info(FileName);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.');
    return QFileInfo::exists(base + Extension.toLower()) || QFileInfo::exists(base + Extension.toUpper());
}

// Code page 0, none set, is treated as UTF-8. Other pages become a CP name, so 1252 gives CP1252.
QString EncodingOfCodePage(int CodePage)
{
    switch (CodePage) {
    case 0:
    case 65001: return QStringLiteral("UTF-8");
    case 28591: return QStringLiteral("ISO-8859-1");
    default: return QStringLiteral("CP%1").arg(CodePage);
    }
}

// The one geometry kind a shapefile of these features takes: the family of
// the first feature with a geometry (lines with multi-lines, polygons with
// multi-polygons), with Z when any has it.
OGRwkbGeometryType ShapefileType(const TGisVectorLayer& Layer)
{
    OGRwkbGeometryType type = wkbUnknown;
    bool z = false;
    Layer.ForEach([&](qint64, OGRFeature& F) {
        const OGRGeometry* g = F.GetGeometryRef();
        if (!g) return true;
        // Every geometry is looked at for Z, even after the kind is settled: a flat polygon first
        // and a polygon with heights later give a polygon type with Z.
        z = z || g->Is3D();
        if (type == wkbUnknown) {
            switch (wkbFlatten(g->getGeometryType())) {
            case wkbPoint: type = wkbPoint; break;
            // Points and multi-points are separate shape types in a shapefile, so they are not
            // merged the way lines and polygons are with their multi forms.
            case wkbMultiPoint: type = wkbMultiPoint; break;
            case wkbLineString:
            case wkbMultiLineString: type = wkbLineString; break;
            case wkbPolygon:
            case wkbMultiPolygon: type = wkbPolygon; break;
            // A kind without a shapefile family, such as a collection, leaves the choice to the
            // next feature.
            default: break;
            }
        }
        return true;
    });
    return z && type != wkbUnknown ? wkbSetZ(type) : type;
}

// The layer's features into the target layer, fields by index; a geometry
// is converted when Transformation is given. Returns the count written, or
// -1 when the progress cancelled.
qint64 CopyFeatures(const TGisVectorLayer& Layer, OGRLayer& Target,
                    OGRCoordinateTransformation* Transformation, const std::vector<int>& FieldMap,
                    QStringList& Rejected, const TGisProgress& Progress)
{
    qint64 written = 0;
    qint64 done = 0;
    const qint64 total = Layer.FeatureCount();
    bool cancelled = false;
    Layer.ForEach([&](qint64 UID, OGRFeature& Source) {
        // A copy on the target's definition is what gets changed and written, so the
        // transformation does not touch the layer's own geometry.
        OGRFeature feature(Target.GetLayerDefn());
        feature.SetFrom(&Source, FieldMap.data(), TRUE);
        // The target numbers its features itself; the layer's UIDs may have gaps and are not
        // carried into the file.
        feature.SetFID(OGRNullFID);
        if (Transformation && feature.GetGeometryRef()) feature.GetGeometryRef()->transform(Transformation);
        // A refused feature does not stop the copying. Its UID is noted and the caller decides:
        // WriteVector warns, WriteVectorToGeoPackage gives up.
        if (Target.CreateFeature(&feature) == OGRERR_NONE)
            ++written;
        else
            Rejected << QString::number(UID);
        ++done;
        // Progress counts refused features as well, so that it reaches the total.
        if (Progress && !Progress(done, total)) {
            cancelled = true;
            return false;
        }
        return true;
    });
    // -1 keeps a cancelled run apart from a finished one that wrote nothing.
    return cancelled ? -1 : written;
}

// The target layer's fields made from the layer's; the target index of each.
std::vector<int> CreateFields(const TGisVectorLayer& Layer, OGRLayer& Target)
{
    // A field the driver refuses keeps -1, which both callers treat as a failed write.
    std::vector<int> map(size_t(Layer.FieldCount()), -1);
    for (int i = 0; i < Layer.FieldCount(); ++i) {
        OGRFieldDefn field(Layer.Field(i));
        // The index is read from the target after each creation instead of using i, because a
        // target can start with fields of its own. If it already has two, the layer's first field
        // maps to 2. TRUE lets the driver adapt a field it cannot store exactly, such as a long
        // name in a shapefile.
        if (Target.CreateField(&field, TRUE) == OGRERR_NONE)
            map[size_t(i)] = Target.GetLayerDefn()->GetFieldCount() - 1;
    }
    return map;
}

// GDAL's GeoJSON reader gives a feature whose geometry it cannot read no
// geometry, without a word: such a feature is looked up in the file's text,
// and a geometry there that the layer lacks fails the read.
void CheckGeoJSONGeometries(const QString& FileName, const TGisVectorLayer& Layer)
{
    // Positions and not UIDs are collected, because they are matched with the order of the
    // features array. This holds for a layer just read, with nothing deleted or added since.
    std::vector<qint64> missing;
    qint64 position = 0;
    Layer.ForEach([&](qint64, OGRFeature& F) {
        if (!F.GetGeometryRef()) missing.push_back(position);
        ++position;
        return true;
    });
    // The file is read and parsed a second time just when some feature lacks a geometry.
    if (missing.empty()) return;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) Raise(1686, FileName, {file.errorString()});
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonArray features = document.object().value(QStringLiteral("features")).toArray();
    // A geometry of null in the file is legitimate and passes; an object there means the reader
    // lost it. The message counts from 1, so position 2 is reported as feature 3.
    for (qint64 i : missing)
        if (i < features.size() && features[int(i)].toObject().value(QStringLiteral("geometry")).isObject())
            Raise(1686, FileName, {GetResStringFmt(21614, {QString::number(i + 1), FileName})});
}

}  // namespace

std::optional<TEGISLayerType> TGisLayerFactory::LayerTypeOfFile(const QString& FileName)
{
    // Just the part after the last dot counts, in any case; the file's contents are not looked at.
    const QString extension = QFileInfo(FileName).suffix().toLower();
    for (const TKind& kind : kKinds)
        if (extension == QLatin1String(kind.Extension)) return kind.Type;
    return std::nullopt;
}

// Names the drivers allowed to try a file of the type, which keeps GDAL from opening it with an
// unrelated one. Several names mean that several formats share the extension, as with the grids.
QStringList TGisLayerFactory::Drivers(TEGISLayerType Type)
{
    switch (Type) {
    case lt_SHP: return {QStringLiteral("ESRI Shapefile")};
    case lt_DXF: return {QStringLiteral("DXF")};
    case lt_JPG: return {QStringLiteral("JPEG")};
    case lt_TIFF: return {QStringLiteral("GTiff")};
    case lt_GRD:
        return {QStringLiteral("GSAG"), QStringLiteral("GSBG"), QStringLiteral("GS7BG"),
                QStringLiteral("AAIGrid")};
    case lt_IMG: return {QStringLiteral("HFA")};
    case lt_CSV: return {QStringLiteral("CSV")};
    case lt_WMS: return {QStringLiteral("WMS")};
    case lt_MIF: return {QStringLiteral("MapInfo File")};
    case lt_KML: return {QStringLiteral("LIBKML"), QStringLiteral("KML")};
    case lt_TMS: return {QStringLiteral("WMS")};
    case lt_PNG: return {QStringLiteral("PNG")};
    case lt_GML: return {QStringLiteral("GML")};
    case lt_WMTS: return {QStringLiteral("WMTS")};
    case lt_GEOJSON: return {QStringLiteral("GeoJSON")};
    case lt_ALL: {
        QStringList all;
        // The loop depends on the order of the enumeration: types from lt_SHP up to, but not
        // including, lt_ALL are gathered. Types that share a driver, such as lt_WMS and lt_TMS,
        // add it once.
        for (int t = lt_SHP; t < lt_ALL; ++t)
            for (const QString& d : Drivers(TEGISLayerType(t)))
                if (!all.contains(d)) all << d;
        all << QStringLiteral("GPKG");
        return all;
    }
    // Queries and the program's own graphics are no files; ECW, DNG and MDB
    // have no driver on this platform.
    default: return {};
    }
}

bool TGisLayerFactory::IsVectorType(TEGISLayerType Type)
{
    switch (Type) {
    case lt_SHP:
    case lt_DXF:
    case lt_QuarvoQuery:
    case lt_CSV:
    case lt_MIF:
    case lt_KML:
    case lt_GML:
    case lt_GEOJSON:
    case lt_MDB: return true;
    default: return false;
    }
}

// Types that are not vector go to the raster reader. An unknown extension goes to OpenVector,
// which raises the error for it, and so does a GeoPackage.
std::unique_ptr<TGisLayer> TGisLayerFactory::Open(const QString& FileName, const QString& LayerName)
{
    const std::optional<TEGISLayerType> type = LayerTypeOfFile(FileName);
    if (type && *type != lt_ALL && !IsVectorType(*type)) return OpenRaster(FileName);
    return OpenVector(FileName, LayerName);
}

std::unique_ptr<TGisVectorLayer> TGisLayerFactory::OpenVector(const QString& FileName,
                                                              const QString& LayerName)
{
    if (!QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(3692, {FileName});
    const std::optional<TEGISLayerType> type = LayerTypeOfFile(FileName);
    if (!type || (!IsVectorType(*type) && *type != lt_ALL))
        Raise(1686, FileName, {GetResStringFmt(21610, {FileName})});
    // GDAL reads a shapefile without its attributes, and can rebuild a
    // missing index: neither gives the layer that was written.
    if (*type == lt_SHP)
        for (const char* part : {"shx", "dbf"})
            if (!SiblingExists(FileName, QLatin1String(part)))
                Raise(1686, FileName,
                      {GetResStringFmt(21600, {FileName, QFileInfo(FileName).completeBaseName() +
                                                             QLatin1Char('.') + QLatin1String(part)})});
    // The scope has to exist before the file is opened, as its texts are the reason given when
    // opening fails.
    TGisErrorScope scope;
    TStringList drivers;
    for (const QString& d : Drivers(*type))
        drivers.Add(d);
    TStringList options;
    // Tells the CSV driver which columns make a point or hold a geometry text; the star matches
    // any ending, so LON* takes LONGITUDE. With KEEP_GEOM_COLUMNS=NO the columns used this way do
    // not appear again as fields.
    if (*type == lt_CSV) {
        options.Add("X_POSSIBLE_NAMES=XCOORD,X,LON*,EAST*");
        options.Add("Y_POSSIBLE_NAMES=YCOORD,Y,LAT*,NORTH*");
        options.Add("GEOM_POSSIBLE_NAMES=GEOWKT,WKT");
        options.Add("KEEP_GEOM_COLUMNS=NO");
    }
    const QByteArray name = FileName.toUtf8();
    GDALDatasetUniquePtr dataset(GDALDataset::Open(name.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                                   drivers.List, options.List, nullptr));
    if (!dataset) Raise(1686, FileName, scope.Texts());
    // Without a layer name the first layer of the file is taken; the others are not read.
    OGRLayer* source =
        LayerName.isEmpty() ? dataset->GetLayer(0) : dataset->GetLayerByName(LayerName.toUtf8().constData());
    if (!source) Raise(1686, FileName, scope.Texts() << GetResStringFmt(21610, {FileName}));

    auto layer = std::make_unique<TGisVectorLayer>(QString::fromUtf8(source->GetName()));
    layer->SetFileName(FileName);
    OGRFeatureDefn* definition = source->GetLayerDefn();
    for (int i = 0; i < definition->GetFieldCount(); ++i)
        layer->AddField(*definition->GetFieldDefn(i));
    if (const OGRSpatialReference* srs = source->GetSpatialRef()) {
        // The source's system belongs to the dataset, which closes on return, so the layer gets a
        // copy of its own.
        auto own = std::make_unique<OGRSpatialReference>(*srs);
        // Fixes the coordinate order as x before y, east or longitude first, even for systems
        // whose authority defines latitude first.
        own->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        // The system is reference counted, so the pointer's deleter releases it and does not
        // delete it outright.
        layer->SetCrs(TGisSrs(own.release(), [](OGRSpatialReference* S) { S->Release(); }));
    }
    source->ResetReading();
    // The layer's fields were added in the source's order, so index i maps to i. Mapping by index
    // also keeps fields of equal name apart.
    std::vector<int> map(size_t(definition->GetFieldCount()));
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = int(i);
    while (OGRFeatureUniquePtr feature{source->GetNextFeature()}) {
        auto own = layer->NewFeature();
        // The feature is copied because the one GDAL returned is tied to the dataset's definition.
        own->SetFrom(feature.get(), map.data(), TRUE);
        layer->AddFeature(std::move(own));
        // A feature GDAL failed on (a broken geometry) would be a gap in
        // the layer.
        if (scope.HasFailure()) Raise(1686, FileName, scope.Texts());
    }
    // Catches a failure reported by the read that ended the loop, which would otherwise look like
    // the normal end of the file.
    if (scope.HasFailure()) Raise(1686, FileName, scope.Texts());
    if (*type == lt_GEOJSON) CheckGeoJSONGeometries(FileName, *layer);
    return layer;
}

std::unique_ptr<TGisRasterLayer> TGisLayerFactory::OpenRaster(const QString& FileName)
{
    if (!QFileInfo::exists(FileName)) throw EQuarvoError::CreateResFmt(3692, {FileName});
    const std::optional<TEGISLayerType> type = LayerTypeOfFile(FileName);
    if (!type || IsVectorType(*type)) Raise(1686, FileName, {GetResStringFmt(21611, {FileName})});
    TGisErrorScope scope;
    TStringList drivers;
    for (const QString& d : Drivers(*type))
        drivers.Add(d);
    const QByteArray name = FileName.toUtf8();
    GDALDatasetUniquePtr dataset(GDALDataset::Open(name.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY,
                                                   drivers.List, nullptr, nullptr));
    // A dataset can open and yet hold no band, which is as useless for a raster layer as none.
    if (!dataset || dataset->GetRasterCount() < 1) Raise(1686, FileName, scope.Texts());
    return std::make_unique<TGisRasterLayer>(std::move(dataset), QFileInfo(FileName).completeBaseName());
}

// Settles driver and conversion first, then replaces the file, creates the fields and copies the
// features. Returns the number written, and 0 after a cancelled run, which is also the result for
// an empty layer. Any failure raises 1709.
qint64 TGisLayerFactory::WriteVector(const TGisVectorLayer& Layer, const QString& FileName, int TargetEPSG,
                                     QStringList* AWarnings, const TGisProgress& Progress)
{
    if (AWarnings) AWarnings->clear();
    TGisErrorScope scope;
    const QString extension = QFileInfo(FileName).suffix().toLower();
    const TWriter* writer = nullptr;
    for (const TWriter& w : kWriters)
        if (extension == QLatin1String(w.Extension)) writer = &w;
    GDALDriver* driver = writer ? GetGDALDriverManager()->GetDriverByName(writer->Driver) : nullptr;
    if (!driver) Raise(1709, FileName, {GetResStringFmt(21610, {FileName})});

    // The system written, and the conversion into it.
    TGisSrs target = Layer.Crs();
    OGRCoordinateTransformation* transformation = nullptr;
    std::unique_ptr<OGRCoordinateTransformation> own;
    // With a target of 0, or one that is the layer's system already, the coordinates go out as
    // they are under the layer's own system.
    if (TargetEPSG > 0 && !TGisCrsRegistry::SameSystem(TargetEPSG, Layer.EPSG())) {
        QString error;
        target = TGisCrsRegistry::Instance().ByEPSG(TargetEPSG, &error);
        if (!target) Raise(1709, FileName, {error});
        // A layer without a system has nothing to convert from: its coordinates are written
        // unchanged and labelled with the target system.
        if (Layer.Crs()) {
            // This pointer is borrowed from the registry, in contrast to the one made below, which
            // the local owner keeps alive until the copying is done.
            transformation = TGisCrsRegistry::Instance().Transformation(Layer.EPSG(), TargetEPSG, &error);
            if (!transformation && Layer.EPSG() > 0) Raise(1709, FileName, {error});
            if (!transformation) {
                // A layer system without a code: converted from the system itself.
                own.reset(OGRCreateCoordinateTransformation(Layer.Crs().get(), target.get()));
                transformation = own.get();
                if (!transformation) Raise(1709, FileName, scope.Texts());
            }
        }
    }

    const QByteArray name = FileName.toUtf8();
    // The old file goes after the driver and the conversion are known to exist, so an unsupported
    // extension or an impossible target leaves it in place. The driver's Delete also takes
    // companion files, and the plain removal covers a file the driver did not delete.
    if (QFileInfo::exists(FileName)) {
        driver->Delete(name.constData());
        QFile::remove(FileName);
    }
    TStringList datasetOptions;
    for (const char* option : writer->DatasetOptions)
        datasetOptions.Add(option);
    GDALDatasetUniquePtr dataset(driver->Create(name.constData(), 0, 0, 0, GDT_Unknown, datasetOptions.List));
    if (!dataset) Raise(1709, FileName, scope.Texts());
    // Closes the dataset before deleting, since the driver may still hold or write the files. The
    // messages are passed in, so they were collected before the closing can add others.
    const auto fail = [&](const QStringList& Lines) {
        dataset.reset();
        driver->Delete(name.constData());
        QFile::remove(FileName);
        Raise(1709, FileName, Lines);
    };
    TStringList layerOptions;
    // The code page matters just for the shapefile's attribute table; the other formats get no
    // encoding option.
    if (extension == QLatin1String("shp"))
        layerOptions.Add(QStringLiteral("ENCODING=") + EncodingOfCodePage(Layer.CodePage()));
    const OGRwkbGeometryType geometryType =
        extension == QLatin1String("shp") ? ShapefileType(Layer) : wkbUnknown;
    // An unnamed layer takes the file's base name, so roads.gpkg holds a table called roads.
    QString layerName = Layer.Name().isEmpty() ? QFileInfo(FileName).completeBaseName() : Layer.Name();
    OGRLayer* out =
        dataset->CreateLayer(layerName.toUtf8().constData(), target.get(), geometryType, layerOptions.List);
    if (!out) fail(scope.Texts());
    const std::vector<int> map = CreateFields(Layer, *out);
    for (size_t i = 0; i < map.size(); ++i)
        if (map[i] < 0) fail(scope.Texts());
    QStringList rejected;
    // Drivers that keep transactions (GeoPackage) write far faster in one.
    const bool transaction = out->StartTransaction() == OGRERR_NONE;
    const qint64 written = CopyFeatures(Layer, *out, transformation, map, rejected, Progress);
    // A target without transactions has nothing to commit and goes straight on.
    if (transaction && out->CommitTransaction() != OGRERR_NONE) fail(scope.Texts());
    // Cancelling is no error: the partial file is removed and nothing is raised.
    if (written < 0) {
        dataset.reset();
        driver->Delete(name.constData());
        QFile::remove(FileName);
        return 0;
    }
    dataset->FlushCache();
    // A failure held in the scope, whether from the copying or the flushing, discards the file.
    // Refused features become a warning just when the write gets past this test.
    if (scope.HasFailure()) fail(scope.Texts());
    // Closing the dataset here completes the file before the caller can touch it.
    dataset.reset();
    if (!rejected.isEmpty() && AWarnings)
        *AWarnings << GetResStringFmt(21609, {QString::number(rejected.size()), FileName});
    return written;
}

// Adds the layer to a GeoPackage as one table, or replaces the table of that name, and leaves the
// other tables alone. The result is all or nothing: one refused feature raises 1709, and false
// means that the progress cancelled.
bool TGisLayerFactory::WriteVectorToGeoPackage(const TGisVectorLayer& Layer, const QString& FileName,
                                               const QString& LayerName, const TGisProgress& Progress)
{
    TGisErrorScope scope;
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
    if (!driver) Raise(1709, FileName, scope.Texts());
    const QByteArray name = FileName.toUtf8();
    // A file of zero bytes counts as not existing, so it takes the creating branch and is removed
    // again if the write is abandoned.
    const bool existed = QFileInfo::exists(FileName) && QFileInfo(FileName).size() > 0;
    GDALDatasetUniquePtr dataset;
    if (existed) {
        const char* const drivers[] = {"GPKG", nullptr};
        dataset.reset(
            GDALDataset::Open(name.constData(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, nullptr, nullptr));
    } else {
        dataset.reset(driver->Create(name.constData(), 0, 0, 0, GDT_Unknown, nullptr));
    }
    if (!dataset) Raise(1709, FileName, scope.Texts());
    // Rolls back first, so a replaced table is as before, then closes, and removes the file if
    // this call created it. Raising is false for a cancelled run, which ends without an error.
    const auto abandon = [&](bool Raising) {
        dataset->RollbackTransaction();
        dataset.reset();
        if (!existed) QFile::remove(FileName);
        if (Raising) Raise(1709, FileName, scope.Texts());
    };
    // Begins before the old table is deleted, which puts the deletion and the new table under the
    // same rollback.
    if (dataset->StartTransaction() != OGRERR_NONE) Raise(1709, FileName, scope.Texts());
    const QByteArray layerName = LayerName.toUtf8();
    for (int i = 0; i < dataset->GetLayerCount(); ++i)
        if (EQUAL(dataset->GetLayer(i)->GetName(), layerName.constData())) {
            // The comparison ignores case, so Roads replaces roads. The loop must end here,
            // because the deletion shifts the later layers' indices.
            dataset->DeleteLayer(i);
            break;
        }
    OGRLayer* out = dataset->CreateLayer(layerName.constData(), Layer.Crs().get(), wkbUnknown, nullptr);
    if (!out) abandon(true);
    const std::vector<int> map = CreateFields(Layer, *out);
    // A single field that could not be made gives up the whole table, so no attribute is lost
    // without notice.
    for (int target : map)
        if (target < 0) abandon(true);
    QStringList rejected;
    // No transformation is passed: the table is written in the layer's own system.
    const qint64 written = CopyFeatures(Layer, *out, nullptr, map, rejected, Progress);
    if (written < 0) {
        abandon(false);
        return false;
    }
    // The refused features are tested first, so the commit is not even tried when one is missing.
    if (!rejected.isEmpty() || dataset->CommitTransaction() != OGRERR_NONE) abandon(true);
    dataset->FlushCache();
    if (scope.HasFailure()) Raise(1709, FileName, scope.Texts());
    return true;
}
