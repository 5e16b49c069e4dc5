// The polygonizer: a grid layer of a map ("InputGrid" in the preview)
// turned into polygons of equal value ("Polygons"), each with its value in
// one real field.
//
// GDAL's polygonizer knows no tolerance; the tolerance quantises the grid
// instead: every value becomes the nearest multiple of it before the
// polygons are traced (GDALFPolygonize, which keeps the values as floats;
// the integer polygonizer truncated 7.5 to 8). Cells without data stay out
// through the band's mask. Without SplitShapes the areas of one value are
// dissolved into one shape (GEOS's unary union) afterwards.
#pragma once

#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include <gdal.h>

#define TYClass_RUZA_Polygonizer_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 2, TY_PropertyString, String, AttributeField, SetAttributeField, "AttributeField")              \
    X(VALUE, 3, TY_PropertyReal, Real, Tolerance, SetTolerance, "Tolerance")                                 \
    X(VALUE, 4, TY_PropertyByte, Boolean, IgnoreNoData, SetIgnoreNoData, "IgnoreNoData")                     \
    X(VALUE, 5, TY_PropertyByte, Boolean, SplitShapes, SetSplitShapes, "SplitShapes")

class TYClass_RUZA_Polygonizer : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_Polygonizer, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_Polygonizer)
public:
    static inline const QString InputGridName = QStringLiteral("InputGrid");
    static inline const QString PolygonsName = QStringLiteral("Polygons");
    static inline const QString DefaultField = QStringLiteral("AREAVALUE");

    void InitProperties() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;

    void MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer) override;
    void MapPreview_UpdateSources() override;
    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void GetDisplaySettings(int AResultIndex, QString& AText) override;
    void Execute() override;
    bool CanSaveData() override;

    // AttributeField, or "AREAVALUE" when it is empty.
    QString FieldName() const;
    TGisRasterLayer* PixelSource() const { return FPixelSource; }
    void SetPixelSource(TGisRasterLayer* Value) { FPixelSource = Value; }
    TGisVectorLayer* Polygons() const;

private:
    TGisRasterLayer* FPixelSource = nullptr;
    TGisRasterLayer* FPixelCopy = nullptr;
    std::unique_ptr<TGisVectorLayer> FPending;
};

struct TQuarvoPolygonizeOptions {
    // > 0: values are quantised to its multiples.
    double Tolerance = 1.0;
    bool IgnoreNoData = true;
    bool SplitShapes = false;
};

// The polygons of the first band of the dataset, quantised, appended to the
// layer with the value in the field; false when cancelled or GDAL failed
// (AError). Without SplitShapes one shape per value, in the order of first
// appearance.
bool QuarvoPolygonizeGrid(GDALDatasetH ADataset, const TQuarvoPolygonizeOptions& AOptions,
                          TGisVectorLayer& ALayer, int AField, GDALProgressFunc AProgress, void* AArg,
                          QString* AError = nullptr);
// The first band's values as multiples of the tolerance in a float64
// memory dataset of the same size, georeference and no-data value (cells
// without data keep their value).
GDALDatasetH QuarvoQuantiseGrid(GDALDatasetH ADataset, double ATolerance);
// Joins the shapes of equal value in the field into one each (GEOS's unary
// union); the layer keeps the joined shapes in order of first appearance.
void QuarvoDissolveByValue(TGisVectorLayer& ALayer, int AField);
