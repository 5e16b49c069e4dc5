// The query layer over a real database: points from the coordinate fields or
// features of the records' own WKT, record systems transformed (0 and 1
// never), dates as dates and empty values left out, the geometry reference
// checks, the object-ID field, a foreign table without SQL, and a cached
// layer served for the same statement without running it. The cases of
// MapQueryLayerSystems run again on every server of the server suites.
#include "gis/maps/TYClass_RUZA_LayerQuery.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/database/testsupport/PreparedDatabaseTest.h"
#include "data/tables/records/TY_Record.h"
#include "gis/canvas/TGisMapRenderer.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/MapQueryLayerTestSupport_test.h"
#include "gis/maps/MapsTestFixture.h"
#include "gis/maps/TMapCacheDatabase.h"
#include "gis/maps/TYClass_RUZA_LayerBasic.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <ogrsf_frmts.h>

namespace {

// GoogleTest takes ownership of the environment, so nothing here deletes it. The initialiser at
// namespace scope registers it before main can start the tests, and the pointer exists only to
// make that call happen.
const auto* const MapServers = testing::AddGlobalTestEnvironment(new DatabaseTest::ServerEnvironment);

using MapsTest::QueryLayerBase;

// Both fixtures build on QueryLayerBase and differ only in the wrapper that supplies the database,
// so the same helpers serve a case under either name.
class MapQueryLayer : public DatabaseTest::OnNewSQLiteFile<QueryLayerBase> {};
class MapQueryLayerSystems : public DatabaseTest::OnSystemUnderTest<QueryLayerBase> {};

// Easting and northing of a Gauss-Krüger point in 25832 as cs2cs of this
// machine gives them (31467 takes northing first).
QPointF Expected(QPointF Point)
{
    const QString cs2cs = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
    // A missing program gives NaN, not an exception. EXPECT_NEAR fails on NaN, so without cs2cs
    // the coordinate checks are reported as failed and cannot pass unseen.
    if (cs2cs.isEmpty()) return QPointF(qQNaN(), qQNaN());
    QProcess process;
    process.start(cs2cs, {QStringLiteral("EPSG:31467"), QStringLiteral("EPSG:25832"), QStringLiteral("-f"),
                          QStringLiteral("%.9f")});
    if (!process.waitForStarted()) return QPointF(qQNaN(), qQNaN());
    // Point carries the easting in x, so y goes out first: (3500000, 5700000) becomes "5700000.000
    // 3500000.000". The fixed format matters, as the default one can turn 5700000 into exponent
    // form.
    process.write(QStringLiteral("%1 %2\n").arg(Point.y(), 0, 'f', 3).arg(Point.x(), 0, 'f', 3).toLatin1());
    // cs2cs reads until its input ends. Closing the channel lets it finish; otherwise the wait
    // below would last its full four seconds.
    process.closeWriteChannel();
    process.waitForFinished(4000);
    // cs2cs separates its numbers by tabs and spaces and prints a height after them, so the text
    // is split at any white space and only the first two parts are used.
    const QStringList out = QString::fromLatin1(process.readAllStandardOutput())
                                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return out.size() >= 2 ? QPointF(out[0].toDouble(), out[1].toDouble()) : QPointF(qQNaN(), qQNaN());
}

TEST_F(MapQueryLayerSystems, PointsComeFromTheCoordinatesInTheRecordsSystemsWithTheirAttributes)
{
    CreatePoints();
    // With false the geometry comes from the coordinate fields, with true from the WKT field;
    // ContainsWKTGeometry confirms the choice in both cases.
    TYClass_RUZA_LayerQuery* layer = AddLayer(false);
    Build();
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    const TGisVectorLayer* kit = layer->AsVectorLayer();
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(layer->ContainsWKTGeometry());
    EXPECT_EQ(kit->EPSG(), 25832);
    const QMap<QString, qint64> uid = ByInvid(*kit);
    // QMap::value gives 0 for a missing key, so the size is asserted before the uids are used to
    // fetch features.
    ASSERT_EQ(uid.size(), 4) << "the whole database";
    // Systems 0 and 1 are never transformed; 31467 is.
    const QPointF p1 = PointOf(*kit, uid.value(QStringLiteral("AAA0010001???000")));
    const QPointF e1 = Expected(QPointF(3500000, 5700000));
    // Both values are in metres, so the tolerance is a thousandth of a millimetre.
    EXPECT_NEAR(p1.x(), e1.x(), 1e-6);
    EXPECT_NEAR(p1.y(), e1.y(), 1e-6);
    // Near the central meridian, eastings in 25832 lie around 500000, so a transformed x is about
    // 3000000 away from the stored one. The wide bound tells this from a coordinate that was
    // merely passed through.
    EXPECT_GT(std::abs(p1.x() - 3500000), 1000) << "transformed";
    EXPECT_EQ(PointOf(*kit, uid.value(QStringLiteral("AAA0010002???000"))), QPointF(500100, 5700100));
    EXPECT_EQ(PointOf(*kit, uid.value(QStringLiteral("AAA0010003???000"))), QPointF(500200, 5700200));
    EXPECT_EQ(PointOf(*kit, uid.value(QStringLiteral("BBB0020001???000"))), QPointF(500300, 5700300));
    const OGRFeature* f1 = kit->Feature(uid.value(QStringLiteral("AAA0010001???000")));
    // GetFieldAsString returns a C string, so the contents have to be compared; EXPECT_EQ would
    // compare addresses.
    EXPECT_STREQ(f1->GetFieldAsString(kit->FindField(QStringLiteral("NAME"))), "Point 1");
    // The object IDs: found, flashed by value only.
    EXPECT_EQ(layer->GetObjIDFieldname(), QStringLiteral("INVID"));
    EXPECT_NE(layer->StatementHash(), -1);
    EXPECT_TRUE(layer->FlashObject(QStringLiteral("AAA0010002???000")));
    // Taken as a value, this text equals no object ID and nothing is found. Pasted into a
    // condition it would make the condition true for each record, and the call would report
    // success.
    EXPECT_FALSE(layer->FlashObject(QStringLiteral("x' OR '1'='1")));
}

TEST_F(MapQueryLayer, ADateIsWrittenAsADateAndAnEmptyOneNotAtAll)
{
    CreatePoints();
    TYClass_RUZA_LayerQuery* layer = AddLayer(false);
    Build();
    const TGisVectorLayer* kit = layer->AsVectorLayer();
    ASSERT_NE(kit, nullptr);
    const QMap<QString, qint64> uid = ByInvid(*kit);
    const int date = kit->FindField(QStringLiteral("MEASDATE"));
    // The index is asserted because the calls below use it directly to reach the field definition
    // and the field value.
    ASSERT_GE(date, 0);
    EXPECT_EQ(kit->Field(date)->GetType(), OFTDate);
    const OGRFeature* f1 = kit->Feature(uid.value(QStringLiteral("AAA0010001???000")));
    int y = 0, m = 0, d = 0, h = 0, mi = 0, tz = 0;
    float sec = 0;
    // The parts are filled only if the field can be read as a date, so a failure has to stop the
    // test before they are compared.
    ASSERT_TRUE(f1->GetFieldAsDateTime(date, &y, &m, &d, &h, &mi, &sec, &tz));
    EXPECT_EQ(QDate(y, m, d), QDate(2024, 5, 17));
    // OGR tells an unset field from one set to null, and IsFieldSet is true for null as well. This
    // therefore demands that nothing at all was written for the empty date.
    EXPECT_FALSE(kit->Feature(uid.value(QStringLiteral("AAA0010002???000")))->IsFieldSet(date));
}

TEST_F(MapQueryLayerSystems, TheRecordsOwnWKTGivesFeaturesInTheMapsSystem)
{
    CreatePoints();
    TYClass_RUZA_LayerQuery* layer = AddLayer(true);
    Build();
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    const TGisVectorLayer* kit = layer->AsVectorLayer();
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(layer->ContainsWKTGeometry());
    EXPECT_EQ(kit->EPSG(), 25832);
    const QMap<QString, qint64> uid = ByInvid(*kit);
    // The same four records are in the database, but two of them have no WKT and must give no
    // feature, not even an empty one.
    ASSERT_EQ(uid.size(), 2) << "only records with WKT";
    auto first = [&](const char* Invid) {
        const OGRGeometry* g = kit->Feature(uid.value(QLatin1String(Invid)))->GetGeometryRef();
        // wkbFlatten drops the Z and M flags of the type, so a polygon with heights would count as
        // a polygon too.
        EXPECT_EQ(wkbFlatten(g->getGeometryType()), wkbPolygon);
        const OGRPoint corner = [&] {
            OGRPoint p;
            // Point 0 of the outer ring is the first vertex of the stored text, so the comparison
            // relies on the vertex order being kept.
            g->toPolygon()->getExteriorRing()->getPoint(0, &p);
            return p;
        }();
        return QPointF(corner.getX(), corner.getY());
    };
    EXPECT_EQ(first("AAA0010002???000"), QPointF(500100, 5700100)) << "system 0 untransformed";
    // The polygon of record 1 starts at the record's own coordinates, so the reference is the same
    // as in the coordinate case: both kinds of geometry must end at the same place.
    const QPointF e1 = Expected(QPointF(3500000, 5700000));
    const QPointF p1 = first("AAA0010001???000");
    EXPECT_NEAR(p1.x(), e1.x(), 1e-6);
    EXPECT_NEAR(p1.y(), e1.y(), 1e-6);
}

TEST_F(MapQueryLayer, AProjectTemplateReadsItsProject)
{
    CreatePoints();
    TYClass_RUZA_LayerQuery* layer = AddLayer(false, QStringLiteral("AAA0010001???000"));
    EXPECT_EQ(layer->ProjectID(), QStringLiteral("AAA001"));
    Build();
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    // QMap returns its keys sorted, so the order in which the database delivers the rows does not
    // matter. The record of BBB002 must be absent.
    EXPECT_EQ(ByInvid(*layer->AsVectorLayer()).keys(),
              (QStringList{"AAA0010001???000", "AAA0010002???000", "AAA0010003???000"}));
    layer->SetTemplateObjID(QStringLiteral("P0001"));
    EXPECT_EQ(layer->ProjectID(), QString()) << "five characters name no project";
    EXPECT_EQ(layer->LayerType(), lt_QuarvoQuery);
}

TEST_F(MapQueryLayer, GeometryReferencesAreCheckedBeforeAnythingRuns)
{
    // Each row sets which destination fields are filled and names the error expected, 0 for none.
    // A user join needs object ID, X and Y. A user template needs the object ID first (4875), then
    // either WKT or both coordinates (10355), the latter only if TestCoordinates is set. A default
    // join passes with no field at all.
    struct {
        TYQ_SingleQueryType Type;
        bool OID, X, Y, WKT, TestCoordinates;
        quint16 Error;
    } const cases[] = {
        {yqsqt_UserJoin, true, true, true, false, true, 0},
        {yqsqt_UserJoin, true, false, true, false, true, 3762},
        {yqsqt_UserJoin, false, true, true, false, true, 3762},
        {yqsqt_UserTemplate, false, true, true, false, true, 4875},
        {yqsqt_UserTemplate, true, false, false, true, true, 0},
        {yqsqt_UserTemplate, true, true, false, false, true, 10355},
        {yqsqt_UserTemplate, true, false, false, false, false, 0},
        {yqsqt_DefaultJoin, false, false, false, false, true, 0},
    };
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    for (const auto& c : cases) {
        TYClass_YQSingleQuery* s = query->SingleQueries()->AddQuery();
        s->SetQueryType(c.Type);
        TYClass_YQTemplateDestFields* dest = s->TemplateDef()->TemplateDestFields();
        dest->SetDestOIDField(c.OID ? QStringLiteral("P.INVID") : QString());
        dest->SetDestXCOORDField(c.X ? QStringLiteral("P.XCOORD") : QString());
        dest->SetDestYCOORDField(c.Y ? QStringLiteral("P.YCOORD") : QString());
        dest->SetDestWKTField(c.WKT ? QStringLiteral("P.GEOWKT") : QString());
        // Reset for each row, so that a row that throws nothing compares as 0 and cannot inherit
        // the number of the row before.
        quint16 raised = 0;
        try {
            TYClass_RUZA_LayerQuery::CheckGeometryReference(*s, c.TestCoordinates);
        } catch (const EQuarvoError& e) {
            raised = e.GDError();
        }
        // EXPECT lets the remaining rows run after a mismatch; the streamed type and flags
        // identify the row.
        EXPECT_EQ(raised, c.Error) << int(c.Type) << c.OID << c.X << c.Y << c.WKT;
    }

    // A user join without X field: the build fails alone, the reason on
    // the layer's stack after 4876.
    CreatePoints();
    TYClass_RUZA_LayerQuery* layer = AddLayer(false);
    // The query is changed between AddLayer and Build because the reference check takes place
    // during the build, where its exception must end up on the layer's error stack.
    TYClass_YQSingleQuery* s = layer->YQQuery()->FirstSingleQuery();
    s->SetQueryType(yqsqt_UserJoin);
    s->TemplateDef()->TemplateDestFields()->SetDestXCOORDField(QString());
    Build();
    // A failed build may leave the layer without a kit layer or with a placeholder; the condition
    // accepts both and rejects a real layer.
    EXPECT_EQ(layer->TatukLayer() != nullptr && !layer->IsPlaceholder(), false);
    // At least two entries are asserted before indexing. Entry 0 says which layer failed, entry 1
    // gives the cause.
    ASSERT_GE(layer->ErrorStack().size(), 2);
    EXPECT_EQ(layer->ErrorStack()[0], QStringLiteral("The layer Points could not be created."));
    EXPECT_TRUE(
        layer->ErrorStack()[1].startsWith(QStringLiteral("The relevant query contains user specific")));
}

TEST_F(MapQueryLayer, AForeignTableIsShownWithoutSQLAndItsIDFieldFoundInALongerName)
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddField(QStringLiteral("LOC_INVID"), QStringLiteral("C"), 16, 0);
    table->FieldDefs()->AddField(QStringLiteral("XCOORD"), QStringLiteral("N"), 20, 4);
    table->FieldDefs()->AddField(QStringLiteral("YCOORD"), QStringLiteral("N"), 20, 4);
    for (int i = 0; i < 2; ++i) {
        // The record is appended first because the calls below address it by its index. For i = 1
        // they write ID1, 500001 and 5700001.
        table->AppendRecord();
        table->ChangeRecordFieldData(i, 0, QStringLiteral("ID%1").arg(i));
        table->ChangeRecordFieldData(i, 1, QString::number(500000 + i));
        table->ChangeRecordFieldData(i, 2, QString::number(5700000 + i));
    }
    TYClass_RUZA_LayerQuery* layer = AddLayer(false);
    // The layer gets a plain pointer and the table stays with this test, so it has to live through
    // the build.
    layer->SetForeignTable(table.get());
    Build();
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    EXPECT_EQ(layer->AsVectorLayer()->FeatureCount(), 2);
    EXPECT_TRUE(layer->LastStatement().isEmpty()) << "no SQL ran";
    // No field is called exactly INVID here, so the lookup has to accept a name that contains it.
    EXPECT_EQ(layer->GetObjIDFieldname(), QStringLiteral("LOC_INVID"));
}

// Builds on the thread pool: three layers while the user-interface thread
// draws, one completion; a map closed while its workers read receives
// nothing and ends cleanly.
TEST_F(MapQueryLayer, LayersBuiltOnThePoolArriveOnTheUserInterfaceThread)
{
    CreatePoints();
    AddLayer(false);
    for (int i = 0; i < 2; ++i) {
        auto* more = Map->RUZA_Layers()->AddClassToCollection<TYClass_RUZA_LayerQuery>();
        // The copy takes over the query setup of layer 0. The display name is set afterwards,
        // since the assignment would overwrite it, and gives "Points 2" and "Points 3".
        more->AssignClass(Map->RUZA_Layers()->Layer(0));
        more->LayerBasic()->SetDisplayName(QStringLiteral("Points %1").arg(i + 2));
        more->AfterCreateOrLoad();
    }
    int loaded = 0;
    // The callback counts in a local variable, which outlives the map: Map is reset further down
    // while loaded is still in scope.
    Map->OnMapLoaded = [&](TYClass_RUZA_Map*) { ++loaded; };
    Map->RenderMap(&viewer, nullptr, UseThreadLoading);
    viewer.Viewport().SetSize(QSize(200, 200));
    viewer.Viewport().SetExtent(QRectF(490000, 5690000, 30000, 30000));
    TGisMapRenderer renderer;
    QElapsedTimer guard;
    guard.start();
    // A bound against a hang, not a measured time.
    while (loaded == 0 && guard.elapsed() < 30000) {
        // Drawing in every round makes the renderer meet the layer list while layers are still
        // being built and exchanged.
        renderer.RenderImage(viewer.Viewport(), viewer.Layers());
        // Results of the workers reach this thread through its event queue. Without this call
        // loaded would stay 0 until the bound ends the loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Three layers must give one completion, not one for each layer.
    ASSERT_EQ(loaded, 1);
    for (int i = 0; i < 3; ++i) {
        const TYClass_RUZA_LayerQuery* layer =
            static_cast<TYClass_RUZA_LayerQuery*>(Map->RUZA_Layers()->Layer(i));
        ASSERT_NE(layer->AsVectorLayer(), nullptr) << i;
        EXPECT_EQ(layer->AsVectorLayer()->FeatureCount(), 4) << i << layer->ErrorText().toStdString();
        EXPECT_FALSE(layer->InBuildProcess());
    }
    EXPECT_EQ(viewer.Layers().Count(), 3);

    // Closed while the workers read.
    Map->RenderMap(&viewer, nullptr, UseThreadLoading);
    // No events are processed between RenderMap and this reset, so the map goes away before any
    // result of the second run can be delivered.
    Map.reset();
    // The order matters: once the pool is done, whatever the workers posted is already in the
    // queue, and processing the events then shows that a late delivery finds no receiver.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded, 1) << "nothing reached the freed map";
}

// A stored map with a query layer reads back and draws the same picture.
TEST_F(MapQueryLayer, AStoredMapWithAQueryLayerDrawsTheSamePictureAfterReading)
{
    CreatePoints();
    AddLayer(false);
    Build();
    viewer.Viewport().SetSize(QSize(240, 160));
    // The extent runs from 499900 to 500500 and from 5699900 to 5700500, so its centre is (500200,
    // 5700200), the coordinates of location 3. That point falls on the middle of the 240 by 160
    // picture, near pixel (120, 80).
    viewer.Viewport().SetExtent(QRectF(499900, 5699900, 600, 600));
    TGisMapRenderer renderer;
    const QImage before = renderer.RenderImage(viewer.Viewport(), viewer.Layers());
    // Two blank pictures would also be equal, so the comparison at the end means something only if
    // the symbol differs from the background in the corner.
    ASSERT_NE(before.pixel(120 - 1, 80 + 1), before.pixel(0, 0)) << "the point of location 3 is drawn";
    TQuarvoStream stream;
    Map->SaveQuarvoClassToStream(stream);

    MapsTest::TViewer other;
    other.Viewport().SetSize(QSize(240, 160));
    auto read = TY_Quarvo::CreateRoot<TYClass_RUZA_Map>();
    TQuarvoStream in(stream.Bytes());
    read->LoadQuarvoClassFromStream(in);
    // Database and cache folder are handed to the map after reading and before RenderMap, which
    // needs them to run the query.
    read->SetCurrentDB(db.get());
    read->SetCacheFolder(cacheFolder.path());
    read->RenderMap(&other, nullptr, UseCompleteLoading);
    ASSERT_EQ(read->RUZA_Layers()->Count(), 1);
    auto* layer = static_cast<TYClass_RUZA_LayerQuery*>(read->RUZA_Layers()->Layer(0));
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    EXPECT_TRUE(layer->LoadedFromStream());
    EXPECT_EQ(layer->AsVectorLayer()->FeatureCount(), 4);
    // Size and extent repeat those of the first picture, because the images are compared pixel by
    // pixel.
    other.Viewport().SetExtent(QRectF(499900, 5699900, 600, 600));
    const QImage after = renderer.RenderImage(other.Viewport(), other.Layers());
    EXPECT_EQ(after, before);
    read.reset();
}

TEST_F(MapQueryLayer, ACachedLayerServesTheSameStatementWithoutRunningIt)
{
    CreatePoints();
    TYClass_RUZA_LayerQuery* layer = AddLayer(false);
    Build();
    ASSERT_EQ(layer->AsVectorLayer()->FeatureCount(), 4);
    // The text of the first build becomes part of the cache key below, so the entry can be found
    // only if the next build produces exactly the same statement.
    const QString statement = layer->LastStatement();
    ASSERT_FALSE(statement.isEmpty());
    EXPECT_EQ(layer->StatementHash(), QuarvoAbsHash(QuarvoStatementHash(statement)));
    ASSERT_NE(Map->CacheDatabase(), nullptr);
    // The cache holds one point for the statement, this database and rights.
    TGisVectorLayer cached(QStringLiteral("cached"));
    cached.SetEPSG(25832);
    cached.AddField(QStringLiteral("INVID"), OFTString, 16);
    // The invented ID occurs in no record, so it shows without doubt where a feature came from.
    cached.Feature(cached.AddPoint(1, 2))->SetField(0, "CACHED");
    const TMapCacheKey key{statement, db->Settings()->ConnectionString(), db->Settings()->GetUserName()};
    ASSERT_TRUE(Map->CacheDatabase()->Layer_ToCache(cached, key, QStringLiteral("Site 'A'"), 24));
    // With the table emptied, three outcomes can be told apart: four features would be the old
    // layer, none a fresh query, and the single CACHED one the stored entry.
    Link().ExecuteSQL(QStringLiteral("DELETE FROM %1").arg(Table(QStringLiteral("LOC_PTS"))), {});

    // The first build ran before this switch and before the entry existed; only the next one can
    // be served from it.
    Map->MapSettings()->SetUseLayerCache(true);
    Build();
    ASSERT_NE(layer->AsVectorLayer(), nullptr);
    EXPECT_EQ(ByInvid(*layer->AsVectorLayer()).keys(), QStringList{"CACHED"}) << "served from the cache";
    // Without the cache the statement runs and finds the emptied table.
    Map->MapSettings()->SetUseLayerCache(false);
    Build();
    EXPECT_EQ(layer->AsVectorLayer()->FeatureCount(), 0);
}
}  // namespace
