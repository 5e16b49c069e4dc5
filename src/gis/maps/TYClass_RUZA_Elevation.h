// Terrain heights of the area selected in the map from SRTM tiles of 5 x 5
// degrees ("srtm_<column>_<row>", columns 01-72 eastward from 180 W, rows
// 01-24 southward from 60 N): the tiles that meet the area, fetched as zip
// archives from the configured tile host ([System] "SRTMServer" of
// QUARVO.INI, path "/data/<tile>.zip") into the cache folder when missing,
// shown and coloured from the lowest to the highest height inside the area,
// each saved clipped to the area.
//
// A tile's archive is unpacked into a private folder first and only its
// entry "<tile>.tif" is moved into the cache; tile names are checked to be
// such names before they reach a path or an address. Tiles already cached
// are never fetched again, and nothing is fetched in bulk: only the tiles
// of the area.
#pragma once

#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"

#include <QMutex>

// One tile found for the area.
struct TSRTMTile {
    QString Name;
    qint64 Size = 0;
    TGisRasterLayer* Layer = nullptr;  // in the preview, not owned
    bool Available = false;
};

#define TYClass_RUZA_Elevation_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, PathString, SRTMCacheFolderHint, SetSRTMCacheFolderHint,                  \
      "SRTMCacheFolderHint")

class TYClass_RUZA_Elevation : public TYClass_RUZA_GeneratorAbstract {
    QUARVO_CLASS(TYClass_RUZA_Elevation, TYClass_RUZA_GeneratorAbstract)
    QUARVO_ITEMS(TYClass_RUZA_Elevation)
public:
    static inline const QString InfoLayerName = QStringLiteral("SRTMInfoLayer");
    static constexpr double NoHeight = -99999.0;

    void InitProperties() override;
    QString GetUserClassName() const override;

    void MapPreview_InitByMap(IQuarvoRUZAMap* AMap) override;
    void MapPreview_UpdateSources() override;
    void CanExecuteHint(QString& AText) override;
    void GetSaveDataDescription(QString& AText) override;
    void GetSuggestionSaveFileNames(TFileSuggestions& AList) override;
    void SaveData(int AResultIndex, const QString& AFileName) override;
    void GetDisplaySettings(int AResultIndex, QString& AText) override;
    void Execute() override;
    bool CanSaveData() override;
    void GetFinishedMessage(QString& AText) override;

    // The configured folder with a trailing "/", else the configuration's
    // SRTM cache folder.
    QString SRTMCacheFolder() const;
    void SetSRTMCacheFolder(const QString& Value) { SetSRTMCacheFolderHint(Value); }
    int TileCount() const { return int(FTiles.size()); }
    const std::vector<TSRTMTile>& Tiles() const { return FTiles; }
    // The area in EPSG 4326.
    const QRectF& WorkExtent() const { return FWorkExtent; }
    void SetWorkExtent(const QRectF& Value) { FWorkExtent = Value; }
    double LowestHeight() const { return FLowest; }
    double HighestHeight() const { return FHighest; }

    // The tile host: the address set for this process (tests), else the
    // [System] key "SRTMServer" of QUARVO.INI; empty: none.
    static QString SRTMServer();
    static void SetSRTMServer(const QString& Address);
    // The names of the tiles whose boxes (enlarged by half a cell) meet the
    // area, row by row from the north.
    static QStringList TileNamesFor(const QRectF& Area);
    static bool IsTileName(const QString& Name);

private:
    void CollectTiles();
    void ShowTiles();

    std::vector<TSRTMTile> FTiles;
    QRectF FWorkExtent;
    bool FExecuted = false;
    QMutex FErrorLock;
    QStringList FErrors;
    double FLowest = 1e38;
    double FHighest = -1e38;
};
