// The cross sections' bodies as polygons in world coordinates: for every
// line of a cross-section layer (or only the selected ones) the archived
// section graphic that its "ADC_ID" names is prepared, and each closed
// polyline of it becomes a polygon of "Polygons" through the graphic's
// master section: in 3D (X, Y, height) or in 2D from two chosen world
// coordinates scaled by factors; in 2D overlapping polygons may be cut
// against each other.
//
// Every vertex of a polyline is kept; only a last vertex equal to the first
// is dropped, since the ring closes itself (the older export dropped the
// first vertex, which cut a corner off every body).
#pragma once

#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include <array>

class IMapDocumentSource;

enum TExportDimension : quint8 { ed_2D = 0, ed_3D = 1 };
enum TValueToUse : quint8 { useX = 0, useY = 1, useZ = 2 };
enum TExportOption : quint8 { teo_ExportAll = 0, teo_ExportSelected = 1 };
enum TPolygonSplitmode : quint8 { psm_Difference = 0, psm_Keep = 1 };

#define TYClass_RUZA_ExportOption2D3D_ITEMS(X)                                                               \
    X(ENUM, 1, TY_PropertyByte, TExportDimension, Dimension, SetDimension, "Dimension")                      \
    X(ENUM, 2, TY_PropertyByte, TValueToUse, SourceX, SetSourceX, "SourceX")                                 \
    X(ENUM, 3, TY_PropertyByte, TValueToUse, SourceY, SetSourceY, "SourceY")                                 \
    X(VALUE, 4, TY_PropertyReal, Real, FactorX, SetFactorX, "FactorX")                                       \
    X(VALUE, 5, TY_PropertyReal, Real, FactorY, SetFactorY, "FactorY")

class TYClass_RUZA_ExportOption2D3D : public TY_Quarvo {
    QUARVO_CLASS(TYClass_RUZA_ExportOption2D3D, TY_Quarvo)
    QUARVO_ITEMS(TYClass_RUZA_ExportOption2D3D)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 100; }
    // The vertex of a world point (X, Y, Z of the section, Z downwards):
    // (X, Y, -Z) in 3D, the two chosen coordinates times their factors in
    // 2D (the third value 0).
    std::array<double, 3> MapVertex(double X, double Y, double Z) const;
};

#define TYClass_RUZA_ExportCrossSection3d_ITEMS(X)                                                           \
    X(ENUM, 1, TY_PropertyByte, TExportOption, ExportOption, SetExportOption, "ExportOption")                \
    X(ENUM, 2, TY_PropertyByte, TPolygonSplitmode, SplitMode, SetSplitMode, "SplitMode")                     \
    X(VALUE, 3, TY_PropertyByte, Boolean, IgnoreRasterPolygons, SetIgnoreRasterPolygons,                     \
      "IgnoreRasterPolygons")                                                                                \
    X(CHILD, 4, TYClass_RUZA_ExportOption2D3D, ExportOption2D3D, "ExportOption2D3D")

class TYClass_RUZA_ExportCrossSection3d : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_ExportCrossSection3d, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_ExportCrossSection3d)
public:
    static inline const QString PolygonsName = QStringLiteral("Polygons");

    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 167; }

    void MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer) override;
    void MapPreview_UpdateSources() override;
    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    // Synchronous; raises the preparation errors of a document (the
    // polygons made before stay), and ends with OnDone like the other
    // generators.
    void Execute() override;
    bool CanSaveData() override;

    // The archive the documents come from: the one set here, else the
    // parent map's.
    IMapDocumentSource* DocumentSource() const;
    void SetDocumentSource(IMapDocumentSource* Value) { FDocumentSource = Value; }
    int PolygonCount() const { return FPolygonCount; }
    int LineCount() const { return FLineCount; }
    TGisVectorLayer* SectionLines() const { return FSectionLines; }
    TGisVectorLayer* Polygons() const;

private:
    TGisVectorLayer* FSectionLines = nullptr;
    IMapDocumentSource* FDocumentSource = nullptr;
    QString FSectionLinesName;
    int FPolygonCount = 0;
    int FLineCount = 0;
};
