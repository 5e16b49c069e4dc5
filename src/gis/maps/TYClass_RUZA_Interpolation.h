// The interpolation generator: the point objects of a map layer become a
// grid of one numeric field's values, 400 columns wide over the work
// extent, by inverse distance weighting, kriging, a thin-plate spline or as
// a Gaussian heat map (the methods are in Quarvo_Interpolation.h). The
// preview shows the source points as "SrcLayer" and, after a run, the grid
// as "ResultGrid" below them; the grid is saved as a Surfer 7 binary grid
// and the settings as a ".mic" file of the stream
// "Quarvo-QuarvoEmbeddedGISInterpolation" 1.0.
//
// Objects whose value is missing or is no number are skipped and counted;
// the count is in the finished message.
#pragma once

#include "core/TY_ObjectStream.h"
#include "gis/maps/Quarvo_Interpolation.h"
#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include <memory>

class TGisGridLayer;

enum TEGIS_InterpolationType : quint8 { eit_IDW = 0, eit_Kriging = 1, eit_Spline = 2, eit_HeatMap = 3 };
enum TEGIS_InterpolationSemivariance : quint8 {
    sv_Exponential = 0,
    sv_Gaussian = 1,
    sv_Spherical = 2,
    sv_Circular = 3,
    sv_Linear = 4,
    sv_PowerLaw = 5,
};

#define TYClass_RUZA_InterpolIDW_ITEMS(X)                                                                    \
    X(VALUE, 3, TY_PropertyReal, Real, Exponent, SetExponent, "Exponent")

class TYClass_RUZA_InterpolIDW : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_InterpolIDW, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_InterpolIDW)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_RUZA_InterpolKriging_ITEMS(X)                                                                \
    X(ENUM, 1, TY_PropertyByte, TEGIS_InterpolationSemivariance, Semivariance, SetSemivariance,              \
      "Semivariance")

class TYClass_RUZA_InterpolKriging : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_InterpolKriging, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_InterpolKriging)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_RUZA_InterpolSpline_ITEMS(X)

class TYClass_RUZA_InterpolSpline : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_InterpolSpline, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_InterpolSpline)
public:
    static constexpr double Tension = 1e-9;
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_RUZA_InterpolHeatMap_ITEMS(X)

class TYClass_RUZA_InterpolHeatMap : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_InterpolHeatMap, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_InterpolHeatMap)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
};

#define TYClass_RUZA_Interpolation_ITEMS(X)                                                                  \
    X(VALUE, 1, TY_PropertyString, String, NumericFieldName, SetNumericFieldName, "NumericFieldName")        \
    X(ENUM, 2, TY_PropertyByte, TEGIS_InterpolationType, InterpolationType, SetInterpolationType,            \
      "InterpolationType")                                                                                   \
    X(CHILD, 3, TYClass_RUZA_GeneratorWorkExtent, RUZA_GeneratorWorkExtent, "RUZA_GeneratorWorkExtent")      \
    X(CHILD, 4, TYClass_RUZA_InterpolIDW, RUZA_InterpolIDW, "RUZA_InterpolIDW")                              \
    X(CHILD, 5, TYClass_RUZA_InterpolKriging, RUZA_InterpolKriging, "RUZA_InterpolKriging")                  \
    X(CHILD, 6, TYClass_RUZA_InterpolSpline, RUZA_InterpolSpline, "RUZA_InterpolSpline")                     \
    X(CHILD, 7, TYClass_RUZA_InterpolHeatMap, RUZA_InterpolHeatMap, "RUZA_InterpolHeatMap")

class TYClass_RUZA_Interpolation : public TYClass_RUZA_GeneratorAbstract, public IQuarvoStream {
    QUARVO_CLASS(TYClass_RUZA_Interpolation, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_Interpolation)
public:
    static constexpr int GridColumns = 400;
    // Rows beyond this come from a work extent far higher than wide.
    static constexpr int MaxGridRows = 4000;
    static constexpr int MaxSourceObjects = 10000;
    static inline const QString SrcLayerName = QStringLiteral("SrcLayer");
    static inline const QString ResultGridName = QStringLiteral("ResultGrid");

    void InitProperties() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 450; }
    qint32 GetHelpClassID(int ReferenzType) const override
    {
        Q_UNUSED(ReferenzType);
        return 9015;
    }
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }

    // The numeric fields of the parent map's active vector layer.
    void GetPossibleFields(QStringList& AList) const;
    // The area to work on, by the work extent's type; marks it initialised.
    QRectF GetExtentToUse();
    // Rows of the grid over an extent: Round(400 x aspect), halves to even,
    // between 1 and MaxGridRows.
    static int GridRowsFor(const QRectF& AExtent);

    void MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer) override;
    void MapPreview_UpdateSources() override;
    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void GetSaveConfigExtension(QString& AText) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void GetDisplaySettings(int AResultIndex, QString& AText) override;
    void Execute() override;
    bool CanSaveData() override;

    // The source layer (the map layer whose points are interpolated).
    TYClass_RUZA_LayerElementar* SourceLayer() const { return FSourceLayer; }
    int SourceObjectCount() const { return FSourceCount; }
    // Objects of the last source copy without a number in the field.
    int SkippedObjectCount() const { return FSkipped; }
    TGisGridLayer* ResultGrid() const;
    // The colour ramp of a value range as the grid's display text: 100
    // zones from white to red, a legend on every tenth.
    static QString ColorRampText(double AMin, double AMax);

private:
    QRectF ExtentToUse(bool AMark);
    // The source copy's points with numbers in the field (heat map without
    // field: weight 1), counting the skipped ones.
    TQuarvoInterpolationPoints CollectPoints();

    TYClass_RUZA_LayerElementar* FSourceLayer = nullptr;
    bool FExtentInitialized = false;
    int FSourceCount = 0;
    int FSkipped = 0;
    int FUsable = 0;
    std::unique_ptr<TGisGridLayer> FPendingGrid;
};
