// The triangulation: Delaunay triangles or Voronoi cells of the points of a
// vector layer of a map ("TriangulationSource" in the preview, the result
// "TriangulationResult" beneath it). Only the shapes within the preview's
// visible extent at the time of the run take part; their vertices are the
// points. GEOS computes both (its Delaunay and Voronoi builders); the
// Voronoi cells are built over the visible extent and clipped to it, since
// GEOS's own envelope reaches beyond the points.
#pragma once

#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include <QPointF>

enum TEGIS_TriangulationType : quint8 { tt_delauny = 0, tt_voronoi = 1 };

#define TYClass_RUZA_Triangulation_ITEMS(X)                                                                  \
    X(ENUM, 1, TY_PropertyByte, TEGIS_TriangulationType, TriangulationType, SetTriangulationType,            \
      "TriangulationType")

class TYClass_RUZA_Triangulation : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_Triangulation, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_Triangulation)
public:
    static inline const QString SourceName = QStringLiteral("TriangulationSource");
    static inline const QString ResultName = QStringLiteral("TriangulationResult");

    void InitProperties() override;
    QString GetUserClassName() const override;

    void MapPreview_InitByLayer(TYClass_RUZA_LayerElementar* ALayer) override;
    void MapPreview_UpdateSources() override;
    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void Execute() override;
    bool CanSaveData() override;

    // The display texts of the types, in enumeration order (the frame's
    // drop-down list).
    static QStringList TypeNames();
    // The friendly name of the source copy's system; empty without one.
    QString InputLayerCSName() const;
    int InputShapeCount() const { return FShapeCount; }
    QString SourceDisplayName() const { return FSourceName; }
    TGisVectorLayer* Result() const;

private:
    TGisVectorLayer* FSource = nullptr;
    int FShapeCount = 0;
    QString FSourceName;
};

// Triangles (Delaunay) or cells (Voronoi, clipped to the extent) of the
// points, appended to the layer as polygons; the number added.
int QuarvoTriangulate(const std::vector<QPointF>& APoints, TEGIS_TriangulationType AType,
                      const QRectF& AExtent, TGisVectorLayer& ALayer);
