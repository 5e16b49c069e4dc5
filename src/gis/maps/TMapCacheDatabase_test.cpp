/*
 * Exercises the map cache against real files in a temporary folder: hashing and file names first,
 * then writing, lookup, expiry, removal, rebuilding and cancelling. The fixture supplies a path, a
 * key and a settable time, so a second cache made on the same path stands for a later session.
 * Tests write a three-point layer with Layer_ToCache and judge the result by Layer_Get,
 * GetCacheTableInfos or LayerStatistics. States the class itself does not produce are made by
 * editing the file through a separate SQLite connection, which is closed and removed before the
 * cache is asked again.
 */
#include "gis/maps/TMapCacheDatabase.h"

#include "gis/kernel/TGisLayer.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Three located boreholes with a name and a depth, in Gauss-Krueger zone 3.
std::unique_ptr<TGisVectorLayer> ThreeLocations()
{
    // Every call builds a new layer, so a test can pass the temporary straight to Layer_ToCache.
    // The EPSG code, the count of three and the names B1 to B3 are compared again after reading
    // back; changing them here breaks those checks.
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("{guid}"));
    layer->SetEPSG(31467);
    const int name = layer->AddField(QStringLiteral("INVID"), OFTString, 20);
    const int depth = layer->AddField(QStringLiteral("DEPTH"), OFTReal);
    const double points[][3] = {{3500000, 5600000, 12.5}, {3500100, 5600050, 8}, {3500200, 5600300, 20.25}};
    int n = 0;
    for (const auto& p : points) {
        OGRFeature* feature = layer->Feature(layer->AddPoint(p[0], p[1]));
        feature->SetField(name, QStringLiteral("B%1").arg(++n).toUtf8().constData());
        feature->SetField(depth, p[2]);
    }
    return layer;
}

// Runs a tool of the machine and gives its standard output (empty when it
// could not run).
QString RunTool(const QString& Program, const QStringList& Arguments)
{
    // A program that does not start makes waitForFinished return false as well, so a failed start,
    // 20 seconds without an end and an error code all give the empty string. The callers expect
    // non-empty text, so such a run fails their check instead of passing unnoticed.
    QProcess process;
    process.start(Program, Arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Opens the file read-only, so a check cannot alter what it inspects. Trimming takes off the
// tool's closing line break, which lets callers compare the output directly; they look for the
// tool first, because a missing one would give an empty answer.
QString Sqlite3(const QString& File, const QString& Sql)
{
    return RunTool(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), File, Sql}).trimmed();
}

// Gives each test its own folder and thus its own cache file. The order of the members matters:
// file is built from dir.path(), so dir has to be declared before it.
class MapCache : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = GetMapCacheFileName(QStringLiteral("Driver=QSQLITE;Database=/data/site.db"), dir.path());
    // The statement supplies the hash and so the layer name; the database and rights texts are
    // compared at lookup but do not enter the hash.
    TMapCacheKey key{QStringLiteral("SELECT L.INVID, L.XCOORD, L.YCOORD FROM LOC_BASE L WHERE L.PRJ_ID='P1'"),
                     QStringLiteral("sqlite:/data/site.db"), QStringLiteral("user:ann;rights:7")};
    // A fixed UTC time, so CREATED, LASTUSE and the expiry have exact expected values.
    QDateTime now = QDateTime(QDate(2026, 5, 4), QTime(10, 0, 0), Qt::UTC);
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::unique_ptr<TMapCacheDatabase> Cache()
    {
        auto cache = std::make_unique<TMapCacheDatabase>(file);
        // The function reads the fixture's now at every call, so advancing now ages the entries of
        // a cache that already exists. It refers to the fixture and must not outlive it.
        cache->SetClock([this] { return now; });
        return cache;
    }
};

// Pins the hash values, since file and layer names are derived from them: a changed result would
// leave existing entries unfound.
TEST(MapCacheHash, RotateXorHashAndTechnicalNames)
{
    EXPECT_EQ(QuarvoStatementHash(QString()), 0);
    // From 0 the rotation changes nothing, so a single character gives its own code.
    EXPECT_EQ(QuarvoStatementHash(QStringLiteral("A")), 65);
    // ((65 rotl 5) ^ 66) = 2080 ^ 66.
    EXPECT_EQ(QuarvoStatementHash(QStringLiteral("AB")), 2080 ^ 66);
    // A code unit reaching the top bits makes the value negative.
    const QString wide(7, QChar(0xFFFF));
    // Seven units are chosen with care, as the sign changes with the length: six of them give
    // 0x7DEF7DEF, still positive, and the seventh gives 0xBDEF4210, whose top bit is set.
    EXPECT_LT(QuarvoStatementHash(wide), 0);
    // Values worked out apart from this code; the text beyond the basic plane
    // counts its two UTF-16 code units.
    EXPECT_EQ(QuarvoStatementHash(QStringLiteral("SELECT L.INVID FROM LOC_BASE L WHERE L.PRJ_ID='P1'")),
              1721332583);
    EXPECT_EQ(QuarvoStatementHash(QStringLiteral("Database=/data/Bohrung-\u00C4\U0001F600.db")), -1135541755);
    EXPECT_EQ(QuarvoAbsHash(-185404005), 185404005);
    // The smallest qint32 has no positive counterpart in 32 bits, so it stays as it is and its
    // layer name carries a minus sign.
    EXPECT_EQ(QuarvoAbsHash(std::numeric_limits<qint32>::min()), std::numeric_limits<qint32>::min());
    EXPECT_EQ(TMapCacheDatabase::GetLayerTechname(17), QStringLiteral("L_17"));
    EXPECT_EQ(TMapCacheDatabase::GetLayerTechname(std::numeric_limits<qint32>::min()),
              QStringLiteral("L_-2147483648"));
}

// The same connection string has to lead to the same file in a later session, and these two
// strings to different ones. The pattern also shows that the number in the name has no sign here.
TEST(MapCacheHash, OneFilePerConnectionString)
{
    const QString a = GetMapCacheFileName(QStringLiteral("Database=a.db"), QStringLiteral("/tmp/c"));
    EXPECT_EQ(a, GetMapCacheFileName(QStringLiteral("Database=a.db"), QStringLiteral("/tmp/c")));
    EXPECT_NE(a, GetMapCacheFileName(QStringLiteral("Database=b.db"), QStringLiteral("/tmp/c")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/tmp/c/MapCache_\\d+\\.db$")).match(a).hasMatch())
        << a.toStdString();
    EXPECT_TRUE(MapCacheFolder().endsWith(QStringLiteral("/MapCache")));
}

// Asks through each reading call first and looks for the file last, because opening an SQLite
// connection for writing would create an empty file as a side effect.
TEST_F(MapCache, AMissingFileIsNotReadyAndIsNeverCreatedByReading)
{
    auto cache = Cache();
    EXPECT_EQ(cache->StorageSize(), -1);
    EXPECT_FALSE(cache->StorageFileOK());
    EXPECT_FALSE(cache->Ready());
    EXPECT_EQ(cache->Layer_Get(key), nullptr);
    EXPECT_TRUE(cache->LayerStatistics().empty());
    TCacheState state;
    cache->GetCacheTableInfos(state, key.Hash());
    EXPECT_FALSE(state.CacheItemOK());
    EXPECT_FALSE(QFile::exists(file));
}

// Covers the whole way of an entry: written in one session, inspected by outside tools where the
// machine has them, then served in a second session one hour later.
TEST_F(MapCache, AWrittenLayerIsServedAndTheFileReadsBackWithTheTools)
{
    // Both kinds of quotation mark are in the name, so a register statement that pasted it in
    // unescaped would break or store something else.
    const QString creator = QStringLiteral("O'Brien's \"site\" map");
    {
        // The block ends the first session: the cache object is gone before the tools and the
        // second cache open the file.
        auto cache = Cache();
        ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), key, creator, 24));
        EXPECT_TRUE(cache->Ready());
        EXPECT_GT(cache->StorageSize(), 0);
        TCacheState state;
        cache->GetCacheTableInfos(state, key.Hash());
        EXPECT_TRUE(state.GeometryOK());
        EXPECT_TRUE(state.AttributesOK());
        EXPECT_TRUE(state.IndexOK());
        EXPECT_TRUE(state.TatukRegistryRecordOK());
        EXPECT_TRUE(state.InfoRegistryRecordOK());
        EXPECT_TRUE(state.CacheItemOK());
        EXPECT_EQ(state.Expiration(), 24);
    }
    const QString name = TMapCacheDatabase::GetLayerTechname(key.Hash());
    // Without the tools these checks are left out and the test still runs on the class alone.
    if (!QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty()) {
        const QString info =
            RunTool(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-so"), file, name});
        EXPECT_TRUE(info.contains(QStringLiteral("Feature Count: 3"))) << info.toStdString();
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) {
        EXPECT_EQ(Sqlite3(file, QStringLiteral("SELECT count(*) FROM \"rtree_%1_geom\"").arg(name)), "3");
        // The tool separates columns by a bar and prints a true condition as 1, so the fourth
        // value says that writing leaves LASTUSE empty; a later hit fills it.
        EXPECT_EQ(
            Sqlite3(file, QStringLiteral("SELECT NAME, CREATORMAP, CREATED, LASTUSE IS NULL, EXPIRATION "
                                         "FROM INFO_QuarvoLayers")),
            QStringLiteral("%1|%2|2026-05-04 10:00:00|1|24").arg(name, creator));
    }

    // A later session reads it and notes the time of use.
    now = now.addSecs(3600);
    auto cache = Cache();
    std::unique_ptr<TGisVectorLayer> layer = cache->Layer_Get(key);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->FeatureCount(), 3);
    EXPECT_EQ(layer->EPSG(), 31467);
    QStringList names;
    layer->ForEach([&](qint64, OGRFeature& Feature) {
        names << QString::fromUtf8(Feature.GetFieldAsString(layer->FindField(QStringLiteral("INVID"))));
        return true;
    });
    EXPECT_EQ(names, (QStringList{"B1", "B2", "B3"}));
    // Reads the register again after the hit, so that the row shows the LASTUSE just written:
    // 10:00 plus 3600 seconds is 11:00.
    cache->ReloadLayerStatistics();
    ASSERT_EQ(cache->LayerStatistics().size(), 1u);
    const TLayerStatistic& row = cache->LayerStatistics().front();
    EXPECT_EQ(row.Name, name);
    EXPECT_EQ(row.CreatorMap, creator);
    EXPECT_EQ(row.LastUse, QStringLiteral("2026-05-04 11:00:00"));
}

// Stores one entry and varies one part of the key at a time, then the age. The swapped statement
// has the same hash and so finds the same layer name, which leaves the comparison of the statement
// itself to refuse it.
TEST_F(MapCache, ALookupDifferingInStatementDatabaseRightsOrAgeIsAMiss)
{
    // Characters 32 code units apart rotate by 160 bits, a whole number of
    // turns: swapping them keeps the hash.
    TMapCacheKey first = key;
    first.Statement = QStringLiteral("SELECT * FROM LOC WHERE PRJ='P1' AND TYPE IN ('B','WX','YZ','P2')");
    TMapCacheKey second = first;
    // The added 1 steps from the P to the digit behind it, so the swap exchanges the 1 and the 2.
    const int a = int(second.Statement.indexOf(QStringLiteral("P1"))) + 1;
    const int b = int(second.Statement.indexOf(QStringLiteral("P2"))) + 1;
    ASSERT_EQ(b - a, 32);
    std::swap(second.Statement[a], second.Statement[b]);
    ASSERT_NE(first.Statement, second.Statement);
    ASSERT_EQ(first.Hash(), second.Hash());

    auto cache = Cache();
    ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), first, QStringLiteral("map"), 48));
    // A hit first, so that the misses below can be put down to the changed key and not to a bad
    // entry.
    EXPECT_NE(cache->Layer_Get(first), nullptr);

    TMapCacheKey otherDatabase = first;
    otherDatabase.DatabaseIdentity = QStringLiteral("sqlite:/data/other.db");
    TMapCacheKey otherRights = first;
    otherRights.RightsKey = QStringLiteral("user:bob;rights:1");
    const struct {
        const char* What;
        const TMapCacheKey& Key;
    } misses[] = {
        {"swapped statement", second}, {"other database", otherDatabase}, {"other rights", otherRights}};
    for (const auto& miss : misses)
        EXPECT_EQ(cache->Layer_Get(miss.Key), nullptr) << miss.What;

    // After 47 of 48 hours the entry is served, which also shows that the misses above did not
    // remove it.
    now = now.addSecs(47 * 3600);
    EXPECT_NE(cache->Layer_Get(first), nullptr) << "within the hours";
    // At exactly 48 hours it is expired: the limit itself no longer counts as valid. The hit one
    // hour earlier did not prolong it, since the age runs from CREATED and not from LASTUSE.
    now = now.addSecs(3600);
    EXPECT_EQ(cache->Layer_Get(first), nullptr) << "expired";
}

// The entry is written with 0 hours, which means no expiry, so age alone could never make it a
// miss. The unreadable date has to be refused even then.
TEST_F(MapCache, AnUnreadableCreatedCountsAsExpired)
{
    {
        auto cache = Cache();
        ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), key, QStringLiteral("map"), 0));
    }
    {
        // The block destroys db and the query before removeDatabase is called, because Qt requires
        // that no object still uses a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("UPDATE INFO_QuarvoLayers SET CREATED='yesterday'"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    EXPECT_EQ(Cache()->Layer_Get(key), nullptr);
}

// Two kinds of foreign file are tried in turn: a valid GeoPackage holding the right layer name but
// no register, and plain text. Both read as empty without an error, and the second is then
// replaced by a write.
TEST_F(MapCache, AFileWithoutTheRegisterOrNotSQLiteIsEmptyAndRebuilt)
{
    // The layer tables alone, as a file of another writer.
    ASSERT_TRUE(TGisLayerFactory::WriteVectorToGeoPackage(*ThreeLocations(), file,
                                                          TMapCacheDatabase::GetLayerTechname(key.Hash())));
    EXPECT_EQ(Cache()->Layer_Get(key), nullptr);
    EXPECT_TRUE(Cache()->LayerStatistics().empty());

    QFile::remove(file);
    {
        // The inner block closes the file, so its text is on disk before the cache reads it.
        QFile junk(file);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a database at all, just some text of an older program\n");
    }
    auto cache = Cache();
    EXPECT_EQ(cache->Layer_Get(key), nullptr);
    ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), key, QStringLiteral("map"), 0));
    std::unique_ptr<TGisVectorLayer> layer = cache->Layer_Get(key);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->FeatureCount(), 3);
}

// Damages one of two entries, removes it and checks that the remaining parts go while the
// neighbour stays complete.
TEST_F(MapCache, RemovingAnEntryTakesWhatIsLeftOfItInOneGo)
{
    TMapCacheKey other = key;
    other.Statement += QStringLiteral(" AND L.LOCTYPE='B'");
    auto cache = Cache();
    ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), key, QStringLiteral("map"), 0));
    ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), other, QStringLiteral("map"), 0));
    const QString name = TMapCacheDatabase::GetLayerTechname(key.Hash());
    {
        // Half an entry: its table is gone already.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        // Drops the attribute table alone; the removal must cope with the missing table and still
        // clear the other parts.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DROP TABLE \"%1\"").arg(name)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));

    std::vector<qint64> positions;
    // Five steps give six reports, from 0 before the first to 5 after the last. Since the callback
    // returns false every time, reaching 5 proves that a removal cannot be stopped halfway.
    cache->Layer_Remove(key.Hash(), [&](qint64 Done, qint64 Total) {
        EXPECT_EQ(Total, 5);
        positions.push_back(Done);
        return false;  // the abort flag is not consulted
    });
    EXPECT_EQ(positions, (std::vector<qint64>{0, 1, 2, 3, 4, 5}));
    TCacheState state;
    cache->GetCacheTableInfos(state, key.Hash());
    EXPECT_FALSE(state.GeometryOK() || state.AttributesOK() || state.IndexOK() ||
                 state.TatukRegistryRecordOK() || state.InfoRegistryRecordOK());
    EXPECT_EQ(cache->Layer_Get(key), nullptr);
    // The other entry stays whole and readable.
    cache->GetCacheTableInfos(state, other.Hash());
    EXPECT_TRUE(state.CacheItemOK());
    EXPECT_NE(cache->Layer_Get(other), nullptr);
    ASSERT_EQ(cache->LayerStatistics().size(), 1u);

    // Clearing leaves no usable file behind, and a lookup afterwards is a plain miss.
    cache->ClearAll();
    EXPECT_FALSE(cache->StorageFileOK());
    EXPECT_EQ(cache->Layer_Get(other), nullptr);
}

// Builds a register with five columns and none for statement, database or rights. It must stay
// readable, and a later write must work in it without losing the old row.
TEST_F(MapCache, AnOlderRegisterGetsTheKeyColumnsAndItsRowsAreMisses)
{
    ASSERT_TRUE(TGisLayerFactory::WriteVectorToGeoPackage(*ThreeLocations(), file,
                                                          TMapCacheDatabase::GetLayerTechname(key.Hash())));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "CREATE TABLE INFO_QuarvoLayers ('NAME' TEXT NOT NULL UNIQUE, 'CREATORMAP' TEXT, 'CREATED' TEXT, "
            "'LASTUSE' TEXT, 'EXPIRATION' INTEGER, PRIMARY KEY('NAME'))")));
        // The row is one hour old and has no expiry, so the miss below comes from the absent key
        // values and not from its age.
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO INFO_QuarvoLayers VALUES ('%1', 'old', "
                                              "'2026-05-04 09:00:00', NULL, 0)")
                                   .arg(TMapCacheDatabase::GetLayerTechname(key.Hash()))));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    auto cache = Cache();
    ASSERT_EQ(cache->LayerStatistics().size(), 1u);
    EXPECT_EQ(cache->Layer_Get(key), nullptr) << "a row without the statement is no answer";

    TMapCacheKey other = key;
    other.Statement += QStringLiteral(" AND L.LOCTYPE='B'");
    ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), other, QStringLiteral("new"), 0));
    EXPECT_NE(cache->Layer_Get(other), nullptr);
    EXPECT_EQ(cache->Layer_Get(key), nullptr);
    // The list was read above with one row; it shows two here without a reload, so the write has
    // renewed it, and the old row is still kept.
    ASSERT_EQ(cache->LayerStatistics().size(), 2u);
}

// The callback refuses from its first call. The cancelled entry must leave neither table nor
// register row, and the entry written before must still be served.
TEST_F(MapCache, ACancelledWriteRegistersNothing)
{
    auto cache = Cache();
    ASSERT_TRUE(cache->Layer_ToCache(*ThreeLocations(), key, QStringLiteral("map"), 0));
    TMapCacheKey other = key;
    other.Statement += QStringLiteral(" AND L.LOCTYPE='B'");
    EXPECT_FALSE(cache->Layer_ToCache(*ThreeLocations(), other, QStringLiteral("map"), 0,
                                      [](qint64, qint64) { return false; }));
    TCacheState state;
    cache->GetCacheTableInfos(state, other.Hash());
    EXPECT_FALSE(state.AttributesOK() || state.InfoRegistryRecordOK());
    EXPECT_EQ(cache->Layer_Get(other), nullptr);
    EXPECT_NE(cache->Layer_Get(key), nullptr);
}

}  // namespace
