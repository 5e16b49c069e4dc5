// GIS files in and out of the kernel's layers: the kind of a map layer
// (TEGISLayerType) and, for each, the GDAL drivers allowed to open it, so
// that a file is read only by the driver its kind stands for (a ".shp" never
// by another driver that would take its bytes); reading a vector file into a
// vector layer in memory or a pixel file into a raster layer; writing a
// vector layer into a new file of the kind its extension names, or as a
// named layer into a GeoPackage (the map cache).
//
// A file is read whole or not at all: a file that is missing raises 3692, one
// GDAL cannot read, a shapefile without its .shx or .dbf, or a feature GDAL
// fails on raise 1686 with the file name and GDAL's messages, and no layer is
// made. A write that fails raises 1709 with the file name and GDAL's
// messages and leaves no new file behind.
#pragma once

#include "gis/kernel/TGisLayer.h"
#include "gis/kernel/TGisRasterLayer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The kinds of map layers, in their stored order.
enum TEGISLayerType : quint8 {
    lt_SHP = 0,
    lt_DXF = 1,
    lt_JPG = 2,
    lt_DNG = 3,
    lt_QuarvoQuery = 4,
    lt_ECW = 5,
    lt_TIFF = 6,
    lt_QuarvoYGF = 7,
    lt_GRD = 8,
    lt_IMG = 9,
    lt_CSV = 10,
    lt_WMS = 11,
    lt_MIF = 12,
    lt_KML = 13,
    lt_TMS = 14,
    lt_MDB = 15,
    lt_PNG = 16,
    lt_GML = 17,
    lt_WMTS = 18,
    lt_GEOJSON = 19,
    lt_ALL = 20,
};

// Progress of a long read or write: the features done and in all; false
// from it cancels the operation (which then leaves nothing behind).
using TGisProgress = std::function<bool(qint64 Done, qint64 Total)>;

class TGisLayerFactory {
public:
    // The kind of a file by its extension; none for an extension no kind has.
    static std::optional<TEGISLayerType> LayerTypeOfFile(const QString& FileName);
    // The GDAL drivers that may open a layer of the kind (empty for the kinds
    // without a file: queries, the program's own graphics, and those this
    // platform has no driver for: ECW, DNG, MDB); lt_ALL allows every one.
    static QStringList Drivers(TEGISLayerType Type);
    // Whether files of the kind hold features (else pixels).
    static bool IsVectorType(TEGISLayerType Type);

    // A vector or a raster layer of the file; the layer of that name of a
    // file with several (the first without a name).
    static std::unique_ptr<TGisLayer> Open(const QString& FileName, const QString& LayerName = QString());
    static std::unique_ptr<TGisVectorLayer> OpenVector(const QString& FileName,
                                                       const QString& LayerName = QString());
    static std::unique_ptr<TGisRasterLayer> OpenRaster(const QString& FileName);

    // Writes the layer into a new file of the kind of its extension
    // (".shp", ".gpkg", ".json"/".geojson", ".kml", ".gml", ".mif", ".tab",
    // ".dxf", ".csv"); a file of the name is replaced. TargetEPSG 0 keeps the
    // layer's system, another code converts the geometries into it. A
    // feature the format cannot take (another geometry kind than a
    // shapefile's first) is left out with a line in AWarnings. Returns the
    // features written.
    static qint64 WriteVector(const TGisVectorLayer& Layer, const QString& FileName, int TargetEPSG = 0,
                              QStringList* AWarnings = nullptr, const TGisProgress& Progress = {});
    // Writes the layer as the layer LayerName of the GeoPackage FileName
    // (made when missing; a layer of that name is replaced), in one
    // transaction. False when the progress cancelled (the file is then as
    // it was).
    static bool WriteVectorToGeoPackage(const TGisVectorLayer& Layer, const QString& FileName,
                                        const QString& LayerName, const TGisProgress& Progress = {});
};
