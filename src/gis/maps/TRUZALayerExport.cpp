/*
 * Copies a chosen part of a vector layer and writes that copy to disk, in two steps. BuildPreview
 * picks the source's shapes, filters them by kind for a shapefile and converts copies of them into
 * a new layer. Save has the layer factory write that layer into a temporary folder, then moves the
 * finished files to the target's folder. The steps share no state, so a caller can inspect the
 * preview before saving it. Failures are raised as EQuarvoError.
 */
#include "gis/maps/TRUZALayerExport.h"

#include "core/EQuarvoError.h"
#include "gis/kernel/TGisCrs.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisLayerFactory.h"
#include "gis/maps/TYClass_RUZA_Map.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include <algorithm>

namespace {

// Keep these in lower case: IsExportFile lowers the suffix before it compares.
const char* const LayerExportExtensions[] = {"shp", "gml", "mif", "kml", "json", "geojson", "dxf"};

// Flattening drops the Z and M flags, so a 3D point still counts as a point. Collections and curve
// types match no kind, and neither does eg_Any, which the caller must test first.
bool ExportHasKind(const OGRGeometry& Geometry, TRUZAExportGeometry Kind)
{
    switch (wkbFlatten(Geometry.getGeometryType())) {
    case wkbPoint:
    case wkbMultiPoint: return Kind == eg_Points;
    case wkbLineString:
    case wkbMultiLineString: return Kind == eg_Arcs;
    case wkbPolygon:
    case wkbMultiPolygon: return Kind == eg_Polygons;
    default: return false;
    }
}

}  // namespace

bool TRUZALayerExport::IsExportFile(const QString& FileName)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    return std::any_of(std::begin(LayerExportExtensions), std::end(LayerExportExtensions),
                       [&](const char* e) { return suffix == QLatin1String(e); });
}

bool TRUZALayerExport::IsShapeFile(const QString& FileName)
{
    return QFileInfo(FileName).suffix().compare(QStringLiteral("shp"), Qt::CaseInsensitive) == 0;
}

bool TRUZALayerExport::CanSave(const QString& FileName)
{
    if (FileName.trimmed().isEmpty()) return false;
    const QFileInfo file(FileName);
    const QFileInfo folder(file.absolutePath());
    // For ".shp" the suffix is "shp" but the base name is empty, so the name is refused here.
    return !file.completeBaseName().isEmpty() && folder.isDir() && folder.isWritable() &&
           IsExportFile(FileName);
}

std::unique_ptr<TGisVectorLayer> TRUZALayerExport::BuildPreview(const TGisVectorLayer& Source,
                                                                const TRUZAExportOptions& Options,
                                                                bool ShapeTarget)
{
    auto preview = std::make_unique<TGisVectorLayer>(QStringLiteral("Export"));
    // Stays 0 when neither the options nor the source name a system; coordinates are then copied
    // unconverted.
    const int target = Options.EPSG != 0 ? Options.EPSG : Source.EPSG();
    QString error;
    if (target != 0 && !preview->SetEPSG(target, &error)) throw EQuarvoError::CreateStr(error);
    const OGRFeatureDefn* definition = Source.Definition();
    for (int i = 0; definition && i < definition->GetFieldCount(); ++i)
        preview->AddField(*definition->GetFieldDefn(i));

    std::vector<qint64> uids;
    if (Options.Set == es_VisibleExtent) {
        const std::optional<QRectF> area =
            TYClass_RUZA_Map::RectInView(Options.VisibleExtent, Options.ViewEPSG, Source.EPSG());
        // The query needs the rectangle in the source's system, not the view's. Without one, no
        // shape is chosen and the preview stays empty.
        if (area) uids = Source.QueryExtent(*area);
        // Gives the preview ascending ids, whatever order the query returns.
        std::sort(uids.begin(), uids.end());
    } else {
        uids = Source.UIDs();
    }
    OGRCoordinateTransformation* transformation = nullptr;
    if (target != 0 && Source.EPSG() != 0 && !TGisCrsRegistry::SameSystem(target, Source.EPSG())) {
        transformation = TGisCrsRegistry::Instance().Transformation(Source.EPSG(), target, &error);
        if (!transformation) throw EQuarvoError::CreateStr(error);
    }
    const TRUZAExportGeometry kind = ShapeTarget ? Options.Geometry : eg_Any;
    for (const qint64 uid : uids) {
        if (Options.Set == es_Selected && !Source.Selected(uid)) continue;
        const OGRFeature* feature = Source.Feature(uid);
        if (!feature) continue;
        const OGRGeometry* geometry = feature->GetGeometryRef();
        // With a kind chosen, features without geometry drop out too; otherwise they are kept.
        if (kind != eg_Any && (!geometry || !ExportHasKind(*geometry, kind))) continue;
        std::unique_ptr<OGRFeature> copy = preview->NewFeature();
        copy->SetFrom(feature, TRUE);
        // Only the copy is transformed. A shape that cannot be converted is left out of the
        // preview, so Save does not count it as skipped.
        if (OGRGeometry* own = copy->GetGeometryRef();
            own && transformation && own->transform(transformation) != OGRERR_NONE)
            continue;
        preview->AddFeature(std::move(copy));
    }
    return preview;
}

TRUZAExportResult TRUZALayerExport::Save(const TGisVectorLayer& Preview, const QString& FileName)
{
    const QFileInfo target(FileName);
    const QString folder = target.absolutePath();
    if (!CanSave(FileName)) throw EQuarvoError::CreateResFmt(1709, {FileName});
    // The files are made in a folder of their own beside the target and
    // moved only when the writer has finished.
    QTemporaryDir work(QDir(folder).filePath(QStringLiteral(".export-XXXXXX")));
    // The work folder is deleted with its contents when this object goes out of scope, also on a
    // raise.
    if (!work.isValid()) throw EQuarvoError::CreateResFmt(1709, {FileName});
    const QString written = QDir(work.path()).filePath(target.fileName());
    TRUZAExportResult result;
    result.Written = TGisLayerFactory::WriteVector(Preview, written, 0, &result.Warnings);
    result.Skipped = std::max<qint64>(0, Preview.FeatureCount() - result.Written);
    // One export can make several files, as a shapefile does with shp, shx and dbf, so whatever
    // was written is moved.
    const QStringList parts = QDir(work.path()).entryList(QDir::Files);
    if (parts.isEmpty()) throw EQuarvoError::CreateResFmt(1709, {FileName});
    for (const QString& part : parts) {
        const QString destination = QDir(folder).filePath(part);
        // QFile::rename does not overwrite, so an existing file must be removed first.
        if (QFile::exists(destination) && !QFile::remove(destination))
            throw EQuarvoError::CreateResFmt(1709, {destination});
        if (!QFile::rename(QDir(work.path()).filePath(part), destination))
            throw EQuarvoError::CreateResFmt(1709, {destination});
    }
    return result;
}
