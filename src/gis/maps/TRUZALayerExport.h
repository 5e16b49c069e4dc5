// What the layer export writes (the export dialog's preview and save): the
// shapes of a vector layer chosen by set (all, the selected ones, those in
// the map's visible extent) and, for a shapefile, by geometry kind, in a
// chosen system; then that preview written to a GIS file of the kind of its
// extension. The file is written beside the target in a folder of its own
// and moved into place only when complete, so a failure leaves no part of
// it and an older file of the name stays as it was.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TGisVectorLayer;

enum TRUZAExportSet : quint8 { es_All = 0, es_Selected = 1, es_VisibleExtent = 2 };
enum TRUZAExportGeometry : quint8 { eg_Any = 0, eg_Points = 1, eg_Arcs = 2, eg_Polygons = 3 };

struct TRUZAExportOptions {
    TRUZAExportSet Set = es_All;
    // With es_VisibleExtent: the view's extent in the view's system.
    QRectF VisibleExtent;
    int ViewEPSG = 0;
    // Heeded only for a shapefile, which holds one kind.
    TRUZAExportGeometry Geometry = eg_Any;
    // The system of the preview and the file; 0 keeps the layer's.
    int EPSG = 0;
};

struct TRUZAExportResult {
    qint64 Written = 0;
    // The shapes of the preview the format could not take.
    qint64 Skipped = 0;
    QStringList Warnings;
};

class TRUZALayerExport {
public:
    // The file kinds of the export, by extension (letter case ignored).
    static bool IsExportFile(const QString& FileName);
    static bool IsShapeFile(const QString& FileName);
    // The name can be written: not empty, its folder exists and is writable,
    // and it has a name part and an export extension.
    static bool CanSave(const QString& FileName);
    // The shapes the options choose, converted into the options' system,
    // with the source's fields; raises 2000-style errors for an EPSG code no
    // system is known for.
    static std::unique_ptr<TGisVectorLayer> BuildPreview(const TGisVectorLayer& Source,
                                                         const TRUZAExportOptions& Options, bool ShapeTarget);
    // Writes the preview; raises with the reason when the file cannot be
    // written (nothing of it is then left).
    static TRUZAExportResult Save(const TGisVectorLayer& Preview, const QString& FileName);
};
