// Pixel layers of the GIS kernel: a raster layer over an opened GDAL dataset
// (pictures with world files, GeoTIFF, grids) read per map window, and a
// grid layer held in memory (float values, geotransform, no-data value)
// that generators fill and that is written to grid and GeoTIFF files.
#pragma once

#include "gis/kernel/TGisLayer.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <gdal_priv.h>

#include <array>
#include <optional>
#include <vector>

// GDAL's six geotransform numbers: the map point of the upper left corner
// (0, 3), the pixel size along x (1) and y (5, negative for north up) and
// the rotation terms (2, 4).
using TGisGeoTransform = std::array<double, 6>;

class TGisRasterLayer : public TGisLayer {
public:
    // Takes the dataset over (opened by the layer factory).
    explicit TGisRasterLayer(GDALDatasetUniquePtr Dataset, const QString& Name = QString());
    ~TGisRasterLayer() override;
    TGisLayerKind Kind() const override { return TGisLayerKind::Raster; }

    GDALDataset* Dataset() const { return FDataset.get(); }
    int Width() const;
    int Height() const;
    int BandCount() const;
    std::optional<TGisGeoTransform> GeoTransform() const;
    // The map extent in the layer's own system; none without a geotransform.
    std::optional<QRectF> Extent() const;

    // The map window (in the system of TargetEPSG; 0: the layer's own)
    // drawn into an image of the size: one band as grey (or its colour
    // table), three as RGB, four as RGBA; other than byte values scaled
    // between the band's minimum and maximum; no-data and what lies outside
    // the raster transparent. GDAL reads from the overview that fits the
    // size. In another system the raster is read through a warped virtual
    // dataset. A null image with GDAL's messages when reading fails.
    QImage ReadImage(const QRectF& Window, QSize Size, int TargetEPSG = 0,
                     QStringList* AErrors = nullptr) const;

private:
    GDALDatasetUniquePtr FDataset;
    // The warped datasets per target code, made on first need.
    mutable std::map<int, GDALDatasetUniquePtr> FWarped;
};

class TGisGridLayer : public TGisLayer {
public:
    TGisGridLayer(int Columns, int Rows, const QString& Name = QString());
    TGisLayerKind Kind() const override { return TGisLayerKind::Grid; }

    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    float Value(int Column, int Row) const
    {
        return FValues[size_t(Row) * size_t(FColumns) + size_t(Column)];
    }
    void SetValue(int Column, int Row, float Value)
    {
        FValues[size_t(Row) * size_t(FColumns) + size_t(Column)] = Value;
    }
    // Row after row, from the top.
    std::vector<float>& Values() { return FValues; }
    const std::vector<float>& Values() const { return FValues; }

    const TGisGeoTransform& GeoTransform() const { return FGeoTransform; }
    void SetGeoTransform(const TGisGeoTransform& Value) { FGeoTransform = Value; }
    // North up over the extent: the cells split it evenly.
    void SetExtent(const QRectF& Extent);
    QRectF Extent() const;
    const std::optional<double>& NoData() const { return FNoData; }
    void SetNoData(std::optional<double> Value) { FNoData = Value; }

    // The grid in a GDAL memory dataset (one float band).
    GDALDatasetUniquePtr ToDataset() const;
    // Writes the grid, the format by the extension: ".tif" GeoTIFF, ".grd"
    // Surfer 7 binary grid, ".asc" ASCII grid, ".img" Erdas Imagine. Raises
    // 1709 with the file name and GDAL's messages.
    void SaveToFile(const QString& FileName) const;
    // The first band of a file; raises 3692 for a missing file, 1686 with
    // GDAL's messages for one GDAL cannot read.
    static std::unique_ptr<TGisGridLayer> LoadFromFile(const QString& FileName);

private:
    int FColumns;
    int FRows;
    std::vector<float> FValues;
    TGisGeoTransform FGeoTransform{0, 1, 0, 0, 0, -1};
    std::optional<double> FNoData;
};
