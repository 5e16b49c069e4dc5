// An offline image of the tile map: the web tile layer over the area
// selected in the map, taken at twice the map view's width in the view's
// own system ("SnapshotLayer") and saved as a georeferenced image (the
// image type by the extension; PNG and JPEG with a world file beside them,
// since GDAL otherwise keeps their georeference only in a side file other
// programs do not read).
#pragma once

#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#define TYClass_RUZA_OSMImage_ITEMS(X)

class TYClass_RUZA_OSMImage : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_OSMImage, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_OSMImage)
public:
    static inline const QString SnapshotName = QStringLiteral("SnapshotLayer");

    void InitProperties() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;

    void MapPreview_UpdateSources() override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void Execute() override;
    bool CanSaveData() override;

    // The tile service's GDAL description (WMS/TMS XML); empty: the OSM
    // defaults of the tile configuration.
    void SetServiceConfig(const QString& Value) { FServiceConfig = Value; }
    TGisRasterLayer* TileLayer() const { return FTileLayer; }
    TGisRasterLayer* Snapshot() const;
    const QRectF& WorkExtent() const { return FWorkExtent; }

private:
    QString FServiceConfig;
    TGisRasterLayer* FTileLayer = nullptr;
    QRectF FWorkExtent;
    std::unique_ptr<TGisRasterLayer> FPending;
};
