/*
 * Keeps layers as tables of a GeoPackage, each named by its key's hash, beside a register table
 * with the digest, database, rights and times of each. Layer_Get compares the register row with
 * the full key before it reads the table through GDAL; Layer_ToCache writes the table through GDAL
 * first and the row through Qt's SQLite driver afterwards. Most SQL runs on a connection opened
 * per operation, while the register is read over a cloned one into FStatistics. That list is
 * loaded on first use and, once loaded, read again after a layer is stored or removed.
 */
#include "gis/maps/TMapCacheDatabase.h"

#include "core/EQuarvoError.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "gis/kernel/TGisKernel.h"
#include "gis/kernel/TGisLayer.h"

#include <QAtomicInteger>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>

#include <limits>

#include <ogrsf_frmts.h>

namespace {

// Several SQL statements below spell this name out, so a new name has to be entered there too.
const QString InfoTable = QStringLiteral("INFO_QuarvoLayers");
// The text carries no time zone. Times are written in UTC, and Layer_Get has to mark them as UTC
// again when it parses them.
const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Identifiers cannot be bound as parameters, so they are quoted: a"b becomes "a""b".
QString QuoteIdent(const QString& Name)
{
    QString quoted = Name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

[[noreturn]] void RaiseSql(const QSqlError& Error, const QString& FileName)
{
    throw EQuarvoError::CreateStr(FileName + QStringLiteral(": ") + Error.text());
}

QString NextConnectionName()
{
    // Qt keeps connections by name for the whole process, so two caches must not share one. Only
    // uniqueness matters, which a relaxed increment gives.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("QuarvoMapCache_%1").arg(counter.fetchAndAddRelaxed(1));
}

bool HasSQLiteHeader(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The length of 16 is given because the header includes a closing zero byte. A shorter or
    // empty file compares unequal.
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

bool TableExists(QSqlDatabase& Db, const QString& Name)
{
    QSqlQuery query(Db);
    query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?"));
    query.addBindValue(Name);
    // A failing query reads as a missing table. The name is compared exactly, although SQLite
    // itself ignores case in table names.
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

int CountRows(QSqlDatabase& Db, const QString& Table, const QString& Column, const QString& Name,
              const QString& FileName)
{
    QSqlQuery query(Db);
    // Column goes into the statement unquoted, so callers pass fixed column names only; the
    // searched value is bound.
    query.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2=?").arg(QuoteIdent(Table), Column));
    query.addBindValue(Name);
    if (!query.exec()) RaiseSql(query.lastError(), FileName);
    return query.next() ? query.value(0).toInt() : 0;
}

// The cached layer read into memory; none when the file or the layer cannot
// be read whole (the layer is then built anew). The cache's own extension is
// no GIS file type, so the GeoPackage driver is named here.
std::unique_ptr<TGisVectorLayer> ReadCachedLayer(const QString& FileName, const QString& Name)
{
    TGisErrorScope scope;
    const char* const drivers[] = {"GPKG", nullptr};
    const QByteArray file = FileName.toUtf8();
    GDALDatasetUniquePtr dataset(
        GDALDataset::Open(file.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr));
    if (!dataset) return nullptr;
    OGRLayer* source = dataset->GetLayerByName(Name.toUtf8().constData());
    if (!source) return nullptr;
    auto layer = std::make_unique<TGisVectorLayer>(QString::fromUtf8(source->GetName()));
    layer->SetFileName(FileName);
    OGRFeatureDefn* definition = source->GetLayerDefn();
    for (int i = 0; i < definition->GetFieldCount(); ++i)
        layer->AddField(*definition->GetFieldDefn(i));
    if (const OGRSpatialReference* srs = source->GetSpatialRef()) {
        auto own = std::make_unique<OGRSpatialReference>(*srs);
        // Keeps x as longitude or easting, also for systems whose authority defines latitude
        // first.
        own->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        // OGRSpatialReference is reference counted, so the holder releases it instead of deleting
        // it.
        layer->SetCrs(TGisSrs(own.release(), [](OGRSpatialReference* S) { S->Release(); }));
    }
    // The fields were added in the source's order, so field i maps to field i.
    std::vector<int> map(size_t(definition->GetFieldCount()));
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = int(i);
    source->ResetReading();
    while (OGRFeatureUniquePtr feature{source->GetNextFeature()}) {
        auto own = layer->NewFeature();
        own->SetFrom(feature.get(), map.data(), TRUE);
        layer->AddFeature(std::move(own));
    }
    // GetNextFeature returns null both at the end and on an error. Without this check, a read
    // broken off halfway would pass as the whole layer.
    if (scope.HasFailure()) return nullptr;
    return layer;
}

}  // namespace

// Rotates the value left by 5 bits and XORs in each UTF-16 unit, unsigned so that the shifts wrap.
// "AB" gives 65, then 2080 XOR 66 = 2146; an empty text gives 0. File names are derived from this
// value, so a changed calculation would no longer find existing cache files.
qint32 QuarvoStatementHash(const QString& Text)
{
    quint32 h = 0;
    for (QChar c : Text)
        h = ((h << 5) | (h >> 27)) ^ quint32(c.unicode());
    return qint32(h);
}

qint32 QuarvoAbsHash(qint32 Hash)
{
    // The smallest value has no positive counterpart in 32 bits and negating it would overflow; it
    // stays negative.
    if (Hash == std::numeric_limits<qint32>::min()) return Hash;
    return Hash < 0 ? -Hash : Hash;
}

QString MapCacheFolder()
{
    return TQuarvoSettingsStore::DefaultFolder() + QStringLiteral("/MapCache");
}

// One connection string leads to the same file each time: "AB" gives MapCache_2146.db in the
// chosen folder.
QString GetMapCacheFileName(const QString& ConnectionString, const QString& Folder)
{
    const QString folder = Folder.isEmpty() ? MapCacheFolder() : Folder;
    return QDir(folder).filePath(
        QStringLiteral("MapCache_%1.db").arg(QuarvoAbsHash(QuarvoStatementHash(ConnectionString))));
}

// Tells apart statements that share a 32-bit hash and so the same table name.
QString TMapCacheKey::StatementDigest() const
{
    return QString::fromLatin1(
        QCryptographicHash::hash(Statement.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The connection opened for one operation and closed when it ends, also
// when it fails; read-only unless the operation writes.
class TMapCacheDatabase::TConnection {
public:
    TConnection(TMapCacheDatabase& Owner, bool Write)
        : FDb(QSqlDatabase::database(Owner.FConnectionName, false))
    {
        // CanConnect may have left the connection open read-only, and connect options take effect
        // only on opening. FDb shares the connection that Close() ends, so it is closed here as
        // well. Opened for writing, a missing file would be created, which is why callers check
        // for it or write the GeoPackage first.
        Owner.Close();
        FDb.setConnectOptions(Write ? QString() : QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!FDb.open()) RaiseSql(FDb.lastError(), Owner.FFileName);
    }
    // The methods declare their queries after the connection, so the queries are gone before it
    // closes. Keep that order.
    ~TConnection() { FDb.close(); }
    QSqlDatabase& Db() { return FDb; }

private:
    QSqlDatabase FDb;
};

TMapCacheDatabase::TMapCacheDatabase(const QString& FileName)
    : FFileName(FileName), FConnectionName(NextConnectionName()),
      FClock([] { return QDateTime::currentDateTimeUtc(); })
{
    // Only registers the connection; the file is not opened or created yet.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    db.setDatabaseName(FileName);
}

TMapCacheDatabase::~TMapCacheDatabase()
{
    FStatistics.reset();
    Close();
    // Qt wants no handle to the connection left when it is removed; the one used in Close() is
    // gone by then.
    QSqlDatabase::removeDatabase(FConnectionName);
}

void TMapCacheDatabase::Close()
{
    QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    if (db.isOpen()) db.close();
}

qint64 TMapCacheDatabase::StorageSize() const
{
    // An existing empty file gives 0, a missing one -1.
    const QFileInfo info(FFileName);
    return info.exists() ? info.size() : -1;
}

bool TMapCacheDatabase::StorageFileOK() const
{
    return QFileInfo(FFileName).isFile();
}

// On success the connection stays open until Close() or the next operation. SQLite reads a file's
// content only when it is needed, so a successful open does not prove that the file is a database.
bool TMapCacheDatabase::CanConnect()
{
    QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
    if (db.isOpen()) return true;
    // Opening a missing file would create it: the file comes only from a write.
    if (!StorageFileOK()) return false;
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return db.open();
}

// The sign of the hash is kept, giving names like L_-5, which SQL accepts only when quoted.
QString TMapCacheDatabase::GetLayerTechname(qint32 Hash)
{
    return QStringLiteral("L_") + QString::number(Hash);
}

bool TMapCacheDatabase::FileIsGeoPackage()
{
    if (!StorageFileOK() || !HasSQLiteHeader(FFileName)) return false;
    try {
        TConnection connection(*this, false);
        return TableExists(connection.Db(), QStringLiteral("gpkg_contents"));
    } catch (const EQuarvoError&) {
        // A file that cannot be opened counts as no GeoPackage, which makes Layer_ToCache replace
        // it.
        return false;
    }
}

const std::vector<TLayerStatistic>& TMapCacheDatabase::LayerStatistics()
{
    // The returned reference stays the same list; a later reload or ClearAll changes its content
    // under the caller.
    if (!FStatistics) ReloadLayerStatistics();
    return *FStatistics;
}

void TMapCacheDatabase::ReloadLayerStatistics()
{
    if (!FStatistics)
        FStatistics = std::make_unique<std::vector<TLayerStatistic>>();
    else
        FStatistics->clear();
    // A missing file or one that is no SQLite database gives an empty register, not an error.
    if (!StorageFileOK() || !HasSQLiteHeader(FFileName)) return;
    const QString cloneName = FConnectionName + QStringLiteral("_register");
    {
        // Reading over a clone leaves the state of the cache's own connection as it is.
        QSqlDatabase clone = QSqlDatabase::cloneDatabase(FConnectionName, cloneName);
        clone.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // The order matters: the handle has to be closed and let go before its connection name can
        // be removed. Both calls come after the try block, when the query is already destroyed.
        const auto finish = [&] {
            clone.close();
            clone = QSqlDatabase();
            QSqlDatabase::removeDatabase(cloneName);
        };
        try {
            if (!clone.open()) RaiseSql(clone.lastError(), FFileName);
            if (TableExists(clone, InfoTable)) {
                QStringList columns;
                // A column missing in an older register is selected as NULL, so positions 5 to 7
                // stay fixed. Such a row gets an empty digest, which equals no SHA-256 text, and
                // Layer_Get treats its layer as missing.
                for (const QString& column : {QStringLiteral("STATEMENTSHA256"), QStringLiteral("SOURCEDB"),
                                              QStringLiteral("RIGHTSKEY")})
                    columns << (clone.record(InfoTable).contains(column) ? column : QStringLiteral("NULL"));
                QSqlQuery query(clone);
                if (!query.exec(
                        QStringLiteral("SELECT NAME, CREATORMAP, CREATED, LASTUSE, EXPIRATION, %1 FROM "
                                       "INFO_QuarvoLayers")
                            .arg(columns.join(QStringLiteral(", ")))))
                    RaiseSql(query.lastError(), FFileName);
                while (query.next()) {
                    TLayerStatistic row;
                    row.Name = query.value(0).toString();
                    row.CreatorMap = query.value(1).toString();
                    row.Created = query.value(2).toString();
                    row.LastUse = query.value(3).toString();
                    row.Expiration = query.value(4).toInt();
                    row.StatementDigest = query.value(5).toString();
                    row.SourceDatabase = query.value(6).toString();
                    row.RightsKey = query.value(7).toString();
                    FStatistics->push_back(row);
                }
            }
        } catch (...) {
            finish();
            throw;
        }
        finish();
    }
}

// Null means that the layer has to be built anew, whatever the cause: no row, another key, too old
// or unreadable.
std::unique_ptr<TGisVectorLayer> TMapCacheDatabase::Layer_Get(const TMapCacheKey& Key)
{
    const QString name = GetLayerTechname(Key.Hash());
    // Points into the list held by FStatistics, so nothing may reload the register while row is in
    // use.
    const TLayerStatistic* row = nullptr;
    try {
        for (const TLayerStatistic& item : LayerStatistics())
            if (item.Name.compare(name, Qt::CaseInsensitive) == 0) row = &item;
    } catch (const EQuarvoError&) {
        // A register that cannot be read is an empty one: the layer is rebuilt.
        return nullptr;
    }
    if (!row) return nullptr;
    // Equal hashes of different statements, another database or other rights
    // are different results.
    if (row->StatementDigest != Key.StatementDigest() || row->SourceDatabase != Key.DatabaseIdentity ||
        row->RightsKey != Key.RightsKey)
        return nullptr;
    QDateTime created = QDateTime::fromString(row->Created, DateFormat);
    if (!created.isValid()) return nullptr;
    // The text was parsed as local time. This relabels the same clock reading as UTC without
    // shifting it; otherwise the age would be off by the local offset.
    created.setTimeSpec(Qt::UTC);
    // An expiration of 0 or less never runs out. Created at 10:00:00 with 2 hours, a layer is
    // still given at 11:59:59 and no longer at 12:00:00. The widening to 64 bits comes before the
    // multiplication, since 600000 hours in seconds already exceed 32 bits.
    if (row->Expiration > 0 && created.addSecs(qint64(row->Expiration) * 3600) <= FClock()) return nullptr;

    std::unique_ptr<TGisVectorLayer> layer = ReadCachedLayer(FFileName, name);
    if (!layer) return nullptr;
    try {
        // The GDAL dataset is closed by now, the layer being a copy in memory. The result of the
        // update is not checked, and the loaded list keeps its old time of use until the next
        // reload.
        TConnection connection(*this, true);
        QSqlQuery query(connection.Db());
        query.prepare(QStringLiteral("UPDATE INFO_QuarvoLayers SET LASTUSE=? WHERE NAME=?"));
        query.addBindValue(FClock().toUTC().toString(DateFormat));
        query.addBindValue(name);
        query.exec();
    } catch (const EQuarvoError&) {
        // The time of use is a note; the layer is read all the same.
    }
    return layer;
}

// Returns false when the GeoPackage writer does, in which case the register stays untouched; SQL
// failures raise an error instead.
bool TMapCacheDatabase::Layer_ToCache(const TGisVectorLayer& Layer, const TMapCacheKey& Key,
                                      const QString& CreatorMap, qint32 ExpirationHours,
                                      const TGisProgress& Busy)
{
    const QString name = GetLayerTechname(Key.Hash());
    // Closed first, as the file may be deleted next and is then written by GDAL.
    Close();
    // What is not a GeoPackage (an older cache's file, a broken one) holds
    // nothing that can be read: it is made anew.
    if (StorageFileOK() && !FileIsGeoPackage()) {
        // The side files go too: SQLite could apply a left-over journal or write-ahead log to the
        // new database of the same name.
        for (const QString& suffix :
             {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(FFileName + suffix);
    }
    if (!QFileInfo::exists(FFileName)) QDir().mkpath(QFileInfo(FFileName).absolutePath());
    // The GeoPackage writer and the register's connection never write at once.
    if (!TGisLayerFactory::WriteVectorToGeoPackage(Layer, FFileName, name, Busy)) return false;
    {
        TConnection connection(*this, true);
        QSqlDatabase& db = connection.Db();
        if (!db.transaction()) RaiseSql(db.lastError(), FFileName);
        // Rolls back before raising, so a failing statement leaves the register as it was before
        // the transaction.
        const auto run = [&](QSqlQuery& query) {
            if (!query.exec()) {
                const QSqlError error = query.lastError();
                db.rollback();
                RaiseSql(error, FFileName);
            }
        };
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("CREATE TABLE IF NOT EXISTS INFO_QuarvoLayers ('NAME' TEXT NOT NULL UNIQUE, "
                           "'CREATORMAP' TEXT, 'CREATED' TEXT, 'LASTUSE' TEXT, 'EXPIRATION' INTEGER, "
                           "'STATEMENTSHA256' TEXT, 'SOURCEDB' TEXT, 'RIGHTSKEY' TEXT, "
                           "PRIMARY KEY('NAME'))"));
        run(query);
        // A register of an older file lacks the columns of the key.
        const QSqlRecord record = db.record(InfoTable);
        for (const QString& column :
             {QStringLiteral("STATEMENTSHA256"), QStringLiteral("SOURCEDB"), QStringLiteral("RIGHTSKEY")})
            if (!record.contains(column)) {
                QSqlQuery alter(db);
                alter.prepare(QStringLiteral("ALTER TABLE INFO_QuarvoLayers ADD COLUMN %1 TEXT").arg(column));
                run(alter);
            }
        QSqlQuery insert(db);
        // NAME is unique, so there is one row per hash: a layer stored under the same hash
        // replaces the earlier row, and its time of use starts again as NULL.
        insert.prepare(QStringLiteral("INSERT OR REPLACE INTO INFO_QuarvoLayers (NAME, CREATORMAP, CREATED, "
                                      "LASTUSE, EXPIRATION, STATEMENTSHA256, SOURCEDB, RIGHTSKEY) "
                                      "VALUES (?, ?, ?, NULL, ?, ?, ?, ?)"));
        insert.addBindValue(name);
        insert.addBindValue(CreatorMap);
        insert.addBindValue(FClock().toUTC().toString(DateFormat));
        insert.addBindValue(ExpirationHours);
        insert.addBindValue(Key.StatementDigest());
        insert.addBindValue(Key.DatabaseIdentity);
        insert.addBindValue(Key.RightsKey);
        run(insert);
        if (!db.commit()) RaiseSql(db.lastError(), FFileName);
    }
    // Runs after the block has closed the writing connection. A register not loaded yet is left to
    // the first LayerStatistics() call.
    if (FStatistics) ReloadLayerStatistics();
    return true;
}

// Everything is removed in one transaction, so a failing statement leaves the layer complete.
// Progress goes from 0 to 5; with no file, only 0 is reported. A hash without a layer passes
// through without an error.
void TMapCacheDatabase::Layer_Remove(qint32 Hash, const TGisProgress& Busy)
{
    const QString name = GetLayerTechname(Hash);
    const auto report = [&](int Position) {
        if (Busy) Busy(Position, 5);
    };
    report(0);
    if (!StorageFileOK()) return;
    {
        TConnection connection(*this, true);
        QSqlDatabase& db = connection.Db();
        if (!db.transaction()) RaiseSql(db.lastError(), FFileName);
        const auto run = [&](const QString& Sql, const QString& Bound = QString()) {
            QSqlQuery query(db);
            query.prepare(Sql);
            // A null Bound marks a statement without a placeholder, such as the DROP statements.
            if (!Bound.isNull()) query.addBindValue(Bound);
            if (!query.exec()) {
                const QSqlError error = query.lastError();
                db.rollback();
                RaiseSql(error, FFileName);
            }
        };
        // The index names contain the geometry column, for example rtree_L_5_geom, so they are
        // collected before the rows naming that column are deleted below.
        QStringList indexes;
        if (TableExists(db, QStringLiteral("gpkg_geometry_columns"))) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT column_name FROM gpkg_geometry_columns WHERE table_name=?"));
            query.addBindValue(name);
            if (query.exec())
                while (query.next())
                    indexes << QStringLiteral("rtree_") + name + QLatin1Char('_') + query.value(0).toString();
        }
        report(1);
        for (const QString& index : indexes)
            run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QuoteIdent(index)));
        report(2);
        run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QuoteIdent(name)));
        report(3);
        // These rows go before the one in gpkg_contents, because the GeoPackage tables refer to it
        // by foreign key. Tables absent from the file are skipped, and names are matched without
        // regard to case.
        for (const QString& table :
             {QStringLiteral("gpkg_extensions"), QStringLiteral("gpkg_geometry_columns"),
              QStringLiteral("gpkg_ogr_contents")})
            if (TableExists(db, table))
                run(QStringLiteral("DELETE FROM %1 WHERE lower(table_name)=lower(?)").arg(QuoteIdent(table)),
                    name);
        report(4);
        if (TableExists(db, QStringLiteral("gpkg_contents")))
            run(QStringLiteral("DELETE FROM gpkg_contents WHERE lower(table_name)=lower(?)"), name);
        report(5);
        if (TableExists(db, InfoTable))
            run(QStringLiteral("DELETE FROM INFO_QuarvoLayers WHERE NAME=?"), name);
        if (!db.commit()) RaiseSql(db.lastError(), FFileName);
    }
    if (FStatistics) ReloadLayerStatistics();
}

void TMapCacheDatabase::ClearAll()
{
    Close();
    for (const QString& suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(FFileName + suffix);
    // The list is emptied but stays loaded, so the next LayerStatistics() call answers without
    // looking for the file.
    if (FStatistics) FStatistics->clear();
}

void TMapCacheDatabase::GetCacheTableInfos(TCacheState& State, qint32 Hash)
{
    State = TCacheState();
    const QString name = GetLayerTechname(Hash);
    // Slot 0 stands for the layer's row in gpkg_geometry_columns, slot 1 for its table and slot 2
    // for its spatial index. With no file, the names are set and everything else keeps its
    // default.
    State.FTables = {name, name, QString()};
    if (!StorageFileOK()) return;
    TConnection connection(*this, false);
    QSqlDatabase& db = connection.Db();
    QString column;
    if (TableExists(db, QStringLiteral("gpkg_geometry_columns"))) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT column_name FROM gpkg_geometry_columns WHERE table_name=?"));
        query.addBindValue(name);
        if (!query.exec()) RaiseSql(query.lastError(), FFileName);
        if (query.next()) {
            column = query.value(0).toString();
            State.FPresent[0] = true;
        }
    }
    State.FPresent[1] = TableExists(db, name);
    // The index name needs the geometry column; without one, slot 2 keeps its empty name and
    // counts as absent.
    if (!column.isEmpty()) {
        State.FTables[2] = QStringLiteral("rtree_") + name + QLatin1Char('_') + column;
        State.FPresent[2] = TableExists(db, State.FTables[2]);
    }
    if (TableExists(db, QStringLiteral("gpkg_contents")))
        State.FContentsRecordOK = CountRows(db, QStringLiteral("gpkg_contents"), QStringLiteral("table_name"),
                                            name, FFileName) == 1;
    if (TableExists(db, InfoTable)) {
        State.FInfoRecordOK = CountRows(db, InfoTable, QStringLiteral("NAME"), name, FFileName) == 1;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT EXPIRATION FROM INFO_QuarvoLayers WHERE NAME=?"));
        query.addBindValue(name);
        if (!query.exec()) RaiseSql(query.lastError(), FFileName);
        // An EXPIRATION of NULL reads as 0, which Layer_Get takes as no limit.
        if (query.next()) State.FExpiration = query.value(0).toInt();
    }
}
