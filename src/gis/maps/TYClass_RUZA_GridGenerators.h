// The generators that work on a grid layer of a map: clipping a grid with a
// polygon of the map ("Grid_Complete" and "VectorSource" in the preview,
// the result "Grid_Cutted") and contour lines ("InputGrid", the result
// "ContourLines").
//
// Clipping warps the grid with the polygon as cutline in the grid's own
// system, cropped to the polygon (GDAL's warper, as gdalwarp -cutline
// -crop_to_cutline); the cells outside the polygon become no-data. It runs
// on the user-interface thread. Contour lines come from GDAL's contour
// generator into a memory layer; the levels then are rounded to Decimals
// (halves to the even neighbour) and, when Smoothing is on, the lines are
// smoothed afterwards by two passes of corner cutting (a quarter of each
// segment from either end; the ends of open lines stay).
#pragma once

#include "gis/kernel/TGisCrs.h"
#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include <QPointF>

#include <gdal.h>

class OGRGeometry;
class TGisGridLayer;
class TGisVectorLayer;
class TYClass_RUZA_LayerElementarVector;

#define TYClass_RUZA_Clipping_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, PolygonLayerName, SetPolygonLayerName, "PolygonLayerName")        \
    X(VALUE, 2, TY_PropertyInt32, Int32, SHPID, SetSHPID, "SHPID")

class TYClass_RUZA_Clipping : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_Clipping, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_Clipping)
public:
    static inline const QString GridCompleteName = QStringLiteral("Grid_Complete");
    static inline const QString VectorSourceName = QStringLiteral("VectorSource");
    static inline const QString GridCuttedName = QStringLiteral("Grid_Cutted");
    // The hit tolerance of a click, in screen pixels.
    static constexpr double ClickTolerance = 5.0;

    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 537; }

    void MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer) override;
    void MapPreview_UpdateSources() override;
    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void GetDisplaySettings(int AResultIndex, QString& AText) override;
    void Execute() override;
    bool CanSaveData() override;

    // A press in the preview at the screen point: the polygon there (within
    // 5 pixels) becomes the selected one; beside every shape nothing
    // changes. True when a shape was found.
    bool PreviewMouseDown(QPointF AScreenPoint);
    // Selects a shape of the vector copy by its UID (0: none).
    void SelectShape(qint64 AUID);
    qint64 SelectedShape() const { return FSelected; }

    const QStringList& PolygonLayerNames() const { return FPolygonLayerNames; }
    TGisRasterLayer* PixelSource() const { return FPixelSource; }
    TGisGridLayer* ResultGrid() const;

private:
    QStringList FPolygonLayerNames;
    TGisRasterLayer* FPixelSource = nullptr;
    TGisRasterLayer* FPixelCopy = nullptr;
    TYClass_RUZA_LayerElementar* FVectorSource = nullptr;
    TGisVectorLayer* FVectorCopy = nullptr;
    qint64 FSelected = 0;
};

#define TYClass_RUZA_ContourLine_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyByte, Byte, Decimals, SetDecimals, "Decimals")                                    \
    X(VALUE, 2, TY_PropertyByte, Boolean, UseAttributeField, SetUseAttributeField, "UseAttributeField")      \
    X(VALUE, 3, TY_PropertyString, String, AttributeField, SetAttributeField, "AttributeField")              \
    X(VALUE, 4, TY_PropertyReal, Real, Interval, SetInterval, "Interval")                                    \
    X(VALUE, 5, TY_PropertyReal, Real, Base, SetBase, "Base")

class TYClass_RUZA_ContourLine : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_ContourLine, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_ContourLine)
public:
    static inline const QString InputGridName = QStringLiteral("InputGrid");
    static inline const QString ContourLinesName = QStringLiteral("ContourLines");

    void InitProperties() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 534; }
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 10934;
    }

    void MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer) override;
    void MapPreview_UpdateSources() override;
    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void GetDisplaySettings(int AResultIndex, QString& AText) override;
    void Execute() override;
    bool CanSaveData() override;

    // The default levels of a value range: a step of 1, 2 or 5 x 10^k
    // nearest to a tenth of the range, the base the largest multiple of the
    // step at or below the minimum. Interval 0 for an empty range.
    static void CalculateInterval(double AMin, double AMax, double& ABase, double& AInterval);
    // Rounds to the decimals, halves to the even neighbour.
    static double RoundHalfEven(double AValue, int ADecimals);

    // The pixel source (set by MapPreview_InitByLayer or by hand).
    TGisRasterLayer* PixelSource() const { return FPixelSource; }
    void SetPixelSource(TGisRasterLayer* Value);
    bool WasLoaded() const { return FWasLoaded; }
    // The smoothing after GDAL's step (on by default).
    bool Smoothing() const { return FSmoothing; }
    void SetSmoothing(bool Value) { FSmoothing = Value; }
    TGisVectorLayer* ContourLines() const;

private:
    TGisRasterLayer* FPixelSource = nullptr;
    TGisRasterLayer* FPixelCopy = nullptr;
    bool FWasLoaded = false;
    bool FSmoothing = true;
    std::unique_ptr<TGisVectorLayer> FPendingLines;
};

// Contour lines of a grid's first band (GDAL's generator, the level written
// into the field when one is given, -1 for none) appended to the layer;
// false when the progress cancelled or GDAL failed (AError).
bool QuarvoGenerateContours(GDALDatasetH ADataset, double ABase, double AInterval, TGisVectorLayer& ALayer,
                            int AField, GDALProgressFunc AProgress, void* AArg, QString* AError = nullptr);
// Two passes of corner cutting over every line of the layer.
void QuarvoSmoothLines(TGisVectorLayer& ALayer);
// The cells outside the polygon of a grid without no-data value: the blank
// of Surfer grids.
inline constexpr double QuarvoClipBlank = 1.701410009187828e+38;
// The grid's first band warped with the polygon (in the grid's system) as
// cutline and cropped to it; null with GDAL's messages in AError.
std::unique_ptr<TGisGridLayer> QuarvoClipGrid(GDALDatasetH ADataset, const OGRGeometry& ACutline,
                                              const TGisSrs& ASrs, QString* AError = nullptr);
