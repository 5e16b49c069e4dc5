#pragma once
// The map cache: one file per source database (a GeoPackage) that keeps
// built query layers as the layers "L_<hash>", with the register
// INFO_QuarvoLayers of what was cached when, by which map, for which
// statement, database and rights.

#include "gis/kernel/TGisLayerFactory.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TGisVectorLayer;

// From 0, for each UTF-16 code unit h = (h rotated left by 5 bits) XOR the
// unit, as a signed 32-bit value (the same on every run, unlike qHash).
qint32 QuarvoStatementHash(const QString& Text);
// The absolute value under which a hash is filed; the smallest value keeps
// its sign, as stored names of that value always had.
qint32 QuarvoAbsHash(qint32 Hash);

// The per-user folder of the cache files (the user's configuration folder).
QString MapCacheFolder();
// Folder + "/MapCache_" + the absolute hash of the connection string + ".db";
// an empty folder is MapCacheFolder().
QString GetMapCacheFileName(const QString& ConnectionString, const QString& Folder = QString());

// What decides that a cached layer answers a build: the statement itself
// (the hash alone mixes different statements), the source database and the
// rights under which the result was read.
struct TMapCacheKey {
    QString Statement;
    QString DatabaseIdentity;
    QString RightsKey;
    qint32 Hash() const { return QuarvoAbsHash(QuarvoStatementHash(Statement)); }
    // SHA-256 of the statement in hexadecimal, as the register keeps it.
    QString StatementDigest() const;
};

// One row of the register.
struct TLayerStatistic {
    QString Name;
    QString CreatorMap;
    QString Created;
    QString LastUse;
    qint32 Expiration = 0;  // hours after CREATED; 0 or less: no expiry
    QString StatementDigest;
    QString SourceDatabase;
    QString RightsKey;
};

// What the file holds for one hash: the layer's geometry column entry, its
// table and its spatial index; its GeoPackage contents row and its register
// row.
class TCacheState {
public:
    QString TableName(int Index) const { return FTables[size_t(Index)]; }
    bool TablePresent(int Index) const { return FPresent[size_t(Index)]; }
    bool GeometryOK() const { return FPresent[0]; }
    bool AttributesOK() const { return FPresent[1]; }
    bool IndexOK() const { return FPresent[2]; }
    bool TatukRegistryRecordOK() const { return FContentsRecordOK; }
    bool InfoRegistryRecordOK() const { return FInfoRecordOK; }
    qint32 Expiration() const { return FExpiration; }
    bool CacheItemOK() const
    {
        return FPresent[0] && FPresent[1] && FPresent[2] && FContentsRecordOK && FInfoRecordOK;
    }

private:
    friend class TMapCacheDatabase;
    std::array<QString, 3> FTables;
    std::array<bool, 3> FPresent{false, false, false};
    bool FContentsRecordOK = false;
    bool FInfoRecordOK = false;
    qint32 FExpiration = 0;
};

class TMapCacheDatabase {
public:
    explicit TMapCacheDatabase(const QString& FileName);
    ~TMapCacheDatabase();
    TMapCacheDatabase(const TMapCacheDatabase&) = delete;
    TMapCacheDatabase& operator=(const TMapCacheDatabase&) = delete;

    const QString& StorageFileName() const { return FFileName; }
    // The file's size in bytes, -1 when it does not exist.
    qint64 StorageSize() const;
    bool StorageFileOK() const;
    // The connection is open or opening it succeeds (it stays open).
    bool CanConnect();
    bool Ready() { return StorageFileOK() && CanConnect(); }

    static QString GetLayerTechname(qint32 Hash);

    // The cached layer of the key, read into memory, or none: no register
    // row, another statement, database or rights, an unreadable or expired
    // CREATED. A hit sets LASTUSE (a failure of that is ignored).
    std::unique_ptr<TGisVectorLayer> Layer_Get(const TMapCacheKey& Key);
    // Writes the layer as "L_<hash>" and registers it for the key (an entry
    // of the hash is replaced). A file that is no GeoPackage is rebuilt.
    // False when Busy cancelled.
    bool Layer_ToCache(const TGisVectorLayer& Layer, const TMapCacheKey& Key, const QString& CreatorMap,
                       qint32 ExpirationHours, const TGisProgress& Busy = {});
    // Removes the entry of the hash, whatever of it is present, in one
    // transaction.
    void Layer_Remove(qint32 Hash, const TGisProgress& Busy = {});
    // Removes every cached layer and register row.
    void ClearAll();
    void GetCacheTableInfos(TCacheState& State, qint32 Hash);

    const std::vector<TLayerStatistic>& LayerStatistics();
    void ReloadLayerStatistics();

    // The time the expiry is measured against (UTC); the clock of the
    // machine unless set.
    void SetClock(std::function<QDateTime()> Clock) { FClock = std::move(Clock); }

private:
    class TConnection;
    bool FileIsGeoPackage();
    void Close();

    QString FFileName;
    QString FConnectionName;
    std::unique_ptr<std::vector<TLayerStatistic>> FStatistics;
    std::function<QDateTime()> FClock;
};
