// The topology operations over small fixture layers: every operation type
// against SpatiaLite (GEOS inside GDAL's SQLite dialect, run by ogrinfo) and
// the area identities of the two fixture squares, the checks of source A,
// the buffer preview and run distances, the comparison modes against a loop
// over all pairs, result links with their cycles, invalid input made valid,
// and a cancelled run.
#include "gis/maps/TYClass_RUZA_TopoOperation.h"

#include "core/TQuarvoStream.h"
#include "gis/maps/TopologyTestSupport_test.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ogr_feature.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace TopologyTest;

namespace {

// The single-source fixture: a six-vertex polygon with a notch at (5, 4).
constexpr const char* PolygonNotched = "POLYGON ((0 3, 3 6, 6 5, 5 4, 6 2, 3 0, 0 3))";

// Puts three one-shape layers in place before a test runs. The tests reach them by the names A, B
// and Notched, and since each layer holds a single shape, UID 1 is the origin the results are
// expected to report.
class TopologyOperations : public TopologyFixture {
protected:
    void SetUp() override
    {
        TopologyFixture::SetUp();
        AddLayer(QStringLiteral("A"), ShapesLayer(QStringLiteral("a"), {PolygonA}));
        AddLayer(QStringLiteral("B"), ShapesLayer(QStringLiteral("b"), {PolygonB}));
        AddLayer(QStringLiteral("Notched"), ShapesLayer(QStringLiteral("n"), {PolygonNotched}));
    }
    // Sums the result shapes one by one, so overlapping results count twice and no result gives 0.
    // A former run's shapes left among the results would therefore show up as too large an area.
    double AreaOf(const TYClass_RUZA_TopoOperation& Operation)
    {
        double area = 0;
        for (int i = 0; i < Operation.GetResultCount(); ++i)
            area += Operation.GetResult(i).Area();
        return area;
    }
};

// The areas SpatiaLite gives for the fixture shapes.
std::map<QString, double> SpatiaLiteAreas()
{
    // The SQLite dialect needs a data source; any small one does.
    QTemporaryDir folder;
    // The file name matters: OGR names the GeoJSON layer after it, and the SQL below reads FROM
    // one. A single feature makes the query return a single row. The folder is deleted when this
    // function ends, so ogrinfo has to finish before that.
    const QString source = folder.filePath(QStringLiteral("one.geojson"));
    QFile file(source);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},)"
               R"("geometry":{"type":"Point","coordinates":[0,0]}}]})");
    file.close();
    const QString a = QStringLiteral("ST_GeomFromText('%1')").arg(QString::fromLatin1(PolygonA));
    const QString b = QStringLiteral("ST_GeomFromText('%1')").arg(QString::fromLatin1(PolygonB));
    const QString n = QStringLiteral("ST_GeomFromText('%1')").arg(QString::fromLatin1(PolygonNotched));
    // The column aliases u, i, d, s, h and b become the keys of the returned map and have to match
    // the keys in the test's case table. The buffer distance 10 is the default BufferDistance,
    // which the buffer case leaves unchanged.
    const QString sql =
        QStringLiteral("SELECT ST_Area(ST_Union(%1, %2)) AS u, ST_Area(ST_Intersection(%1, %2)) AS i, "
                       "ST_Area(ST_Difference(%1, %2)) AS d, ST_Area(ST_SymDifference(%1, %2)) AS s, "
                       "ST_Area(ST_ConvexHull(%3)) AS h, ST_Area(ST_Buffer(%3, 10)) AS b FROM one")
            .arg(a, b, n);
    QProcess process;
    process.start(QStringLiteral("ogrinfo"), {QStringLiteral("-q"), QStringLiteral("-dialect"),
                                              QStringLiteral("sqlite"), QStringLiteral("-sql"), sql, source});
    process.waitForFinished(20000);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    std::map<QString, double> areas;
    // Picks lines such as "u (Real) = 34" out of the report: the first group is the alias, the
    // second the number. MultilineOption makes the caret match at the start of a line, not just at
    // the start of the text.
    static const QRegularExpression line(QStringLiteral(R"(^\s*(\w+) \(Real\) = ([-0-9.eE+]+))"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        areas[m.captured(1)] = m.captured(2).toDouble();
    }
    EXPECT_EQ(areas.size(), 6u) << out.toStdString() << process.readAllStandardError().toStdString();
    return areas;
}

TEST_F(TopologyOperations, ANewOperationIsAnIntersectionAndTheNamesGoBothWays)
{
    auto* operation = Process->RUZA_TopoOperations()->AddClassToCollection<TYClass_RUZA_TopoOperation>();
    EXPECT_EQ(operation->OperationType(), tot_Intersect);
    EXPECT_EQ(operation->RUZA_TSQSources()->Count(), 2);
    EXPECT_EQ(operation->GetUserClassName(), QStringLiteral("Intersect (1)"));
    EXPECT_DOUBLE_EQ(operation->BufferDistance(), 10);
    EXPECT_EQ(operation->CompareOptions()->CompareType(), lct_Match);
    EXPECT_TRUE(operation->CompareOptions()->UseToleranceDistance());
    EXPECT_DOUBLE_EQ(operation->CompareOptions()->ToleranceDistance(), 1);

    QStringList names;
    TYClass_RUZA_TopoOperation::GetOperationNames(names);
    EXPECT_EQ(names,
              (QStringList{"Union", "Intersect", "Difference", "Sym. Difference", "Convex hull", "Buffer"}));
    // The type's value is used as an index into the name list, so the order of the names has to
    // follow the enumeration from tot_Union to tot_Buffer. The upper-case spelling shows that the
    // lookup ignores case.
    for (int type = tot_Union; type <= tot_Buffer; ++type)
        EXPECT_EQ(TYClass_RUZA_TopoOperation::OpTypeByName(names[type].toUpper()), TTopoOpType(type));
    // Compare has no name in the list: looked up as a name it falls back to tot_Intersect, and
    // asked for by type it gives the name Intersect.
    EXPECT_EQ(TYClass_RUZA_TopoOperation::OpTypeByName(QStringLiteral("Compare")), tot_Intersect);
    EXPECT_EQ(TYClass_RUZA_TopoOperation::OpNameByType(tot_Compare), QStringLiteral("Intersect"));
    EXPECT_EQ(TYClass_RUZA_TopoOperation::TranslateToTatukCombineType(tot_SymDifference),
              gct_SymmetricalDifference);
    // An unknown value such as 9 falls back to intersection, while the convex hull, a known type
    // that combines no two shapes, raises an error. Without ADD_FAILURE a call that returned
    // normally would pass unnoticed.
    EXPECT_EQ(TYClass_RUZA_TopoOperation::TranslateToTatukCombineType(9), gct_Intersection);
    try {
        TYClass_RUZA_TopoOperation::TranslateToTatukCombineType(tot_ConvexHull);
        ADD_FAILURE();
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("internal Error: 5253/070111"));
    }
    EXPECT_EQ(Process->GetUserClassName(), QStringLiteral("Process"));
    Process->SetUserClassName(QStringLiteral("Zones"));
    EXPECT_EQ(Process->DisplayName(), QStringLiteral("Zones"));
}

TEST_F(TopologyOperations, EveryTypeAgreesWithSpatiaLiteAndTheAreaIdentities)
{
    const std::map<QString, double> reference = SpatiaLiteAreas();
    struct Case {
        TTopoOpType Type;
        const char* Key;
        const char* A;
        double Identity;  // the area the squares' geometry gives; 0: none
    };
    // The identities of the squares fit together: with an area of 18 for each square and 2 shared,
    // the union is 18 + 18 - 2 = 34, the difference 18 - 2 = 16 and the symmetrical difference 16
    // + 16 = 32. The hull and the buffer have no such figure and rest on the SQL value.
    const Case cases[] = {
        {tot_Union, "u", "A", 34},           {tot_Intersect, "i", "A", 2},
        {tot_Difference, "d", "A", 16},      {tot_SymDifference, "s", "A", 32},
        {tot_ConvexHull, "h", "Notched", 0}, {tot_Buffer, "b", "Notched", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        TYClass_RUZA_TopoOperation* operation = AddOperation(c.Type);
        SetLayerSource(operation->SourceA(), QString::fromLatin1(c.A), lst_allObjects);
        // Source B is set for the hull and the buffer as well; their reference areas come from the
        // notched polygon alone, so B taking part would show in the area.
        SetLayerSource(operation->SourceB(), QStringLiteral("B"), lst_allObjects);
        operation->Execute();
        ASSERT_EQ(operation->GetResultCount(), 1);
        ASSERT_TRUE(reference.count(QString::fromLatin1(c.Key)));
        const double expected = reference.at(QString::fromLatin1(c.Key));
        EXPECT_NEAR(AreaOf(*operation), expected, expected * 1e-6);
        if (c.Identity > 0) EXPECT_NEAR(AreaOf(*operation), c.Identity, 1e-9);
        // The result keeps where it came from.
        const OGRFeature* feature = operation->ResultLayer()->Feature(operation->GetResultUID(0));
        EXPECT_STREQ(feature->GetFieldDefnRef(0)->GetNameRef(), "SourceUID");
        EXPECT_STREQ(feature->GetFieldDefnRef(1)->GetNameRef(), "LayerName");
        // This comparison relies on the four two-source types coming before the hull and the
        // buffer in the enumeration. Their result names the shape of source B as its origin, not
        // that of A.
        if (c.Type <= tot_SymDifference) {
            EXPECT_EQ(feature->GetFieldAsInteger64(0), 1);
            EXPECT_STREQ(feature->GetFieldAsString(1), "B");
        }
    }
    // The hull fills the notch (21 -> 22.5).
    EXPECT_NEAR(reference.at(QStringLiteral("h")), 22.5, 1e-9);
}

TEST_F(TopologyOperations, SourceAMustGiveOneShapeOrBeMerged)
{
    MapsTest::TTestVectorLayer* three =
        AddLayer(QStringLiteral("Three"),
                 ShapesLayer(QStringLiteral("three"),
                             {"POLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))", "POLYGON ((1 0, 3 0, 3 2, 1 2, 1 0))",
                              "POLYGON ((2 0, 4 0, 4 2, 2 2, 2 0))"}));
    for (qint64 uid = 1; uid <= 3; ++uid)
        three->TatukVectorLayer()->SetSelected(uid, true);
    TYClass_RUZA_TopoOperation* operation = AddOperation(tot_Union, QStringLiteral("Merge them"));
    // With mm_None source A delivers three shapes, and a union takes one, so the run ends in error
    // 8264. The message carries the operation's own name and that of its type.
    SetLayerSource(operation->SourceA(), QStringLiteral("Three"), lst_activeSelection, mm_None);
    SetLayerSource(operation->SourceB(), QStringLiteral("B"), lst_allObjects);
    QString text;
    EXPECT_EQ(ErrorOf([&] { operation->Execute(); }, &text), 8264);
    EXPECT_TRUE(text.startsWith(QStringLiteral("The operation [Merge them] cannot be executed.")));
    EXPECT_TRUE(text.contains(QStringLiteral("A Union operation can only be carried out for one object.")));
    EXPECT_EQ(operation->GetResultCount(), 0);

    // Merged first, then united with B: 8 (the merged strip 4 x 2) + 18.
    SetLayerSource(operation->SourceA(), QStringLiteral("Three"), lst_activeSelection, mm_Union);
    operation->Execute();
    ASSERT_EQ(operation->GetResultCount(), 1);
    const TGisGeometry strip = *TGisGeometry::FromWKT(QStringLiteral("POLYGON ((0 0, 4 0, 4 2, 0 2, 0 0))"));
    const TGisGeometry b = *TGisGeometry::FromWKT(QString::fromLatin1(PolygonB));
    EXPECT_NEAR(AreaOf(*operation), strip.Union(b).Area(), 1e-9);
    // Merging not allowed: the three stay three, and the first alone is no
    // answer.
    operation->SourceA()->RUZA_TSQLayerSource()->SetAllowMerge(false);
    EXPECT_EQ(ErrorOf([&] { operation->Execute(); }), 8264);
    operation->SourceA()->RUZA_TSQLayerSource()->SetAllowMerge(true);

    // An empty selection: no results, said with 8263.
    three->TatukVectorLayer()->ClearSelection();
    operation->SourceA()->RUZA_TSQLayerSource()->StartGetSourceObjects(true);
    EXPECT_EQ(ErrorOf([&] { operation->Execute(); }, &text), 8263);
    EXPECT_EQ(operation->GetResultCount(), 0);
}

TEST_F(TopologyOperations, TheBufferPreviewUsesDistanceOneAndTheRunTheStoredDistance)
{
    TYClass_RUZA_TopoOperation* operation = AddOperation(tot_Buffer);
    SetLayerSource(operation->SourceA(), QStringLiteral("Notched"), lst_allObjects);
    const TGisGeometry notched = *TGisGeometry::FromWKT(QString::fromLatin1(PolygonNotched));
    // The buffer reads its shape from the third argument; the two-source types below use the first
    // two. The stored distance is still the default 10 at this point, yet the preview has to match
    // a buffer of 1.
    const TGisGeometry preview = operation->CalculatePreview(TGisGeometry(), TGisGeometry(), notched);
    EXPECT_NEAR(preview.Area(), notched.Buffer(1).Area(), 1e-9);
    operation->Execute();
    EXPECT_NEAR(AreaOf(*operation), notched.Buffer(10).Area(), 1e-9);
    // Two runs follow each other on one operation. As AreaOf adds up the results, the area matches
    // just when the second run replaces the result of the first.
    operation->SetBufferDistance(2.5);
    operation->Execute();
    EXPECT_NEAR(AreaOf(*operation), notched.Buffer(2.5).Area(), 1e-9);

    // The schematic intersection is the small square of area 2.
    operation->SetOperationType(tot_Intersect);
    const TGisGeometry square =
        operation->CalculatePreview(*TGisGeometry::FromWKT(QString::fromLatin1(PolygonA)),
                                    *TGisGeometry::FromWKT(QString::fromLatin1(PolygonB)), TGisGeometry());
    EXPECT_NEAR(square.Area(), 2, 1e-12);
    EXPECT_TRUE(square.Covers(TGisGeometry::Point(5, 3)));
    operation->SetOperationType(tot_Compare);
    EXPECT_NEAR(operation
                    ->CalculatePreview(*TGisGeometry::FromWKT(QString::fromLatin1(PolygonA)),
                                       *TGisGeometry::FromWKT(QString::fromLatin1(PolygonB)), TGisGeometry())
                    .Area(),
                2, 1e-12);
    // Disjoint shapes give no shape.
    operation->SetOperationType(tot_Intersect);
    EXPECT_TRUE(operation
                    ->CalculatePreview(*TGisGeometry::FromWKT("POLYGON ((0 0, 1 0, 1 1, 0 0))"),
                                       *TGisGeometry::FromWKT("POLYGON ((5 5, 6 5, 6 6, 5 5))"),
                                       TGisGeometry())
                    .IsNull());
}

// Random squares, the comparison modes against a loop over all pairs.
TEST_F(TopologyOperations, TheComparisonModesAgreeWithALoopOverAllPairs)
{
    // The fixed seed gives the same squares on each run. Layer SA has to be filled before SB,
    // because both draw from this one generator.
    QRandomGenerator random(225);
    const auto squares = [&](const QString& Name, int Count) {
        auto layer = std::make_unique<TGisVectorLayer>(Name);
        std::vector<TGisGeometry> shapes;
        for (int i = 0; i < Count; ++i) {
            // A side is at least 1 and below 7 on a field of 200 by 200, small enough that many
            // squares meet none of the other layer. The two ASSERT_GT checks below guard against a
            // set with too few hits or misses.
            const double x = random.bounded(200.0), y = random.bounded(200.0), s = 1 + random.bounded(6.0);
            shapes.push_back(
                *TGisGeometry::FromWKT(QStringLiteral("POLYGON ((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))")
                                           .arg(x)
                                           .arg(y)
                                           .arg(x + s)
                                           .arg(y + s)));
            layer->AddGeometry(shapes.back());
        }
        AddLayer(Name, std::move(layer));
        return shapes;
    };
    const std::vector<TGisGeometry> a = squares(QStringLiteral("SA"), 150);
    const std::vector<TGisGeometry> b = squares(QStringLiteral("SB"), 170);

    // The expected results as (A or B, index) in the order they are added.
    std::vector<std::pair<char, int>> match, noMatch, aOnly, bOnly;
    std::vector<bool> bHit(b.size(), false);
    // A shape of A adds itself and the first shape of B it meets; later hits add nothing to the
    // match list. The inner loop still runs on after the first hit, because bHit has to mark the
    // other shapes met, which would otherwise count as unmatched in B. If a[0] meets b[3] and
    // b[7], match gets A 0 and B 3, and both b[3] and b[7] are marked.
    for (size_t i = 0; i < a.size(); ++i) {
        bool hit = false;
        for (size_t j = 0; j < b.size(); ++j)
            if (a[i].Intersects(b[j])) {
                if (!hit) {
                    match.push_back({'A', int(i)});
                    match.push_back({'B', int(j)});
                }
                hit = true;
                bHit[j] = true;
            }
        if (!hit) aOnly.push_back({'A', int(i)});
    }
    for (size_t j = 0; j < b.size(); ++j)
        if (!bHit[j]) bOnly.push_back({'B', int(j)});
    // For lct_NoMatch the shapes of A come first and those of B after them; the order counts,
    // since the results are compared by position.
    noMatch = aOnly;
    noMatch.insert(noMatch.end(), bOnly.begin(), bOnly.end());
    ASSERT_GT(match.size(), 10u);
    ASSERT_GT(aOnly.size(), 10u);

    TYClass_RUZA_TopoOperation* operation = AddOperation(tot_Compare);
    SetLayerSource(operation->SourceA(), QStringLiteral("SA"), lst_allObjects, mm_None);
    SetLayerSource(operation->SourceB(), QStringLiteral("SB"), lst_allObjects, mm_None);
    const std::pair<TLayerCompareType, const std::vector<std::pair<char, int>>*> cases[] = {
        {lct_Match, &match}, {lct_NoMatch, &noMatch}, {lct_MatchAOnly, &aOnly}, {lct_MatchBOnly, &bOnly}};
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(int(type));
        operation->CompareOptions()->SetCompareType(type);
        operation->Execute();
        ASSERT_EQ(operation->GetResultCount(), int(expected->size()));
        for (size_t k = 0; k < expected->size(); ++k) {
            const OGRFeature* feature = operation->ResultLayer()->Feature(operation->GetResultUID(int(k)));
            EXPECT_EQ(feature->GetFieldAsInteger64(0), (*expected)[k].second + 1) << k;
            EXPECT_STREQ(feature->GetFieldAsString(1), (*expected)[k].first == 'A' ? "SA" : "SB") << k;
        }
    }

    // A result link as a source: nothing happens, the results stay.
    const int before = operation->GetResultCount();
    SetLinkSource(operation->SourceB(), QStringLiteral("Union (1)"));
    operation->Execute();
    EXPECT_EQ(operation->GetResultCount(), before);
}

TEST_F(TopologyOperations, ResultLinksChainAndACycleIsAnErrorNotAnOverflow)
{
    TYClass_RUZA_TopoOperation* unite = AddOperation(tot_Union, QStringLiteral("Unite"));
    SetLayerSource(unite->SourceA(), QStringLiteral("A"), lst_allObjects);
    SetLayerSource(unite->SourceB(), QStringLiteral("B"), lst_allObjects);
    TYClass_RUZA_TopoOperation* zone = AddOperation(tot_Buffer, QStringLiteral("Zone"));
    SetLinkSource(zone->SourceA(), QStringLiteral("Unite"));
    zone->SetBufferDistance(1);
    // Unite has not been executed by this test, so running Zone has to obtain Unite's result
    // through the link itself.
    zone->Execute();
    ASSERT_EQ(zone->GetResultCount(), 1);
    const TGisGeometry united = TGisGeometry::FromWKT(QString::fromLatin1(PolygonA))
                                    ->Union(*TGisGeometry::FromWKT(QString::fromLatin1(PolygonB)));
    EXPECT_NEAR(AreaOf(*zone), united.Buffer(1).Area(), 1e-9);

    // B as a link: each of its results combined with A.
    TYClass_RUZA_TopoOperation* cut = AddOperation(tot_Difference, QStringLiteral("Cut"));
    SetLayerSource(cut->SourceA(), QStringLiteral("Notched"), lst_allObjects);
    SetLinkSource(cut->SourceB(), QStringLiteral("Unite"));
    cut->Execute();
    ASSERT_EQ(cut->GetResultCount(), 1);
    EXPECT_NEAR(AreaOf(*cut),
                TGisGeometry::FromWKT(QString::fromLatin1(PolygonNotched))->Difference(united).Area(), 1e-9);

    // Unite -> Zone -> Unite.
    SetLinkSource(unite->SourceA(), QStringLiteral("Zone"));
    QString text;
    EXPECT_EQ(ErrorOf([&] { zone->Execute(); }, &text), 41501);
    EXPECT_TRUE(text.contains(QStringLiteral("[Unite]"))) << text.toStdString();
    EXPECT_EQ(zone->GetResultCount(), 0);
    // An operation linking itself.
    SetLinkSource(unite->SourceA(), QStringLiteral("Unite"));
    EXPECT_EQ(ErrorOf([&] { unite->Execute(); }), 41501);
    // A link to no operation.
    SetLinkSource(unite->SourceA(), QStringLiteral("Nowhere"));
    // A missing target has its own error number, and the message quotes the name the link was
    // given.
    EXPECT_EQ(ErrorOf([&] { unite->Execute(); }, &text), 41502);
    EXPECT_TRUE(text.contains(QStringLiteral("[Nowhere]")));
    EXPECT_EQ(unite->GetResultCount(), 0);
}

TEST_F(TopologyOperations, AnInvalidShapeIsMadeValidAndSaidSo)
{
    // A bow tie crosses itself; made valid it is two triangles of area 1 each.
    AddLayer(QStringLiteral("Bow tie"),
             ShapesLayer(QStringLiteral("bow"), {"POLYGON ((0 0, 2 2, 2 0, 0 2, 0 0))"}));
    TYClass_RUZA_TopoOperation* operation = AddOperation(tot_ConvexHull);
    SetLayerSource(operation->SourceA(), QStringLiteral("Bow tie"), lst_allObjects);
    operation->Execute();
    ASSERT_EQ(operation->GetResultCount(), 1);
    // The hull of the four corners is the full 2 by 2 square, area 4, twice the 2 of the two
    // triangles together.
    EXPECT_NEAR(AreaOf(*operation), 4, 1e-9);
    ASSERT_EQ(operation->Notes().size(), 1);
    EXPECT_EQ(
        operation->Notes().front(),
        QStringLiteral("The geometry of [Bow tie] was invalid and has been made valid for the operation."));
}

TEST_F(TopologyOperations, ACancelledComparisonKeepsNoPartialResult)
{
    auto many = [](const QString& Name) {
        auto layer = std::make_unique<TGisVectorLayer>(Name);
        // Rectangle i reaches from i to i + 1.5, so it meets the rectangle with the same index in
        // the other layer and no shape is left without a match.
        for (int i = 0; i < 200; ++i)
            layer->AddGeometry(*TGisGeometry::FromWKT(
                QStringLiteral("POLYGON ((%1 0, %2 0, %2 1, %1 1, %1 0))").arg(i).arg(i + 1.5)));
        return layer;
    };
    AddLayer(QStringLiteral("M1"), many(QStringLiteral("m1")));
    AddLayer(QStringLiteral("M2"), many(QStringLiteral("m2")));
    TYClass_RUZA_TopoOperation* operation = AddOperation(tot_Compare);
    SetLayerSource(operation->SourceA(), QStringLiteral("M1"), lst_allObjects, mm_None);
    SetLayerSource(operation->SourceB(), QStringLiteral("M2"), lst_allObjects, mm_None);
    std::vector<int> seen;
    // Setting Cancel stops the run at the first percentage of 50 or more. As 50 has to be the last
    // value seen, the progress may not skip it, nor be reported again after the cancel.
    operation->OnProgress = [&](int Percent, bool& Cancel) {
        seen.push_back(Percent);
        Cancel = Percent >= 50;
    };
    operation->Execute();
    EXPECT_EQ(operation->GetResultCount(), 0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 50);
    // Each percentage once, rising.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]);

    // Without the callback the run goes to its end: 200 shapes of A, with one shape of B added for
    // each, give 400 results.
    operation->OnProgress = nullptr;
    operation->Execute();
    EXPECT_EQ(operation->GetResultCount(), 400);
}

TEST_F(TopologyOperations, AProcessIsStoredUnderItsOwnStreamHeader)
{
    Process->SetDisplayName(QStringLiteral("Zones"));
    TYClass_RUZA_TopoOperation* operation = AddOperation(tot_Buffer, QStringLiteral("Wide"));
    operation->SetBufferDistance(50);
    SetLayerSource(operation->SourceA(), QStringLiteral("A"), lst_Condition, mm_Union,
                   QStringLiteral("ID = 1"));
    TQuarvoStream stream;
    Process->SaveQuarvoClassToStream(stream);
    EXPECT_TRUE(stream.Bytes().contains("Quarvo-QuarvoEmbeddedGISProcess"));
    // Saving leaves the position at the end of the written data, so the stream is rewound before
    // the copy reads it.
    stream.SetPosition(0);
    auto copy = TY_Quarvo::CreateRoot<TYClass_RUZA_TopoProcess>();
    copy->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(copy->DisplayName(), QStringLiteral("Zones"));
    ASSERT_EQ(copy->RUZA_TopoOperations()->Count(), 1);
    const TYClass_RUZA_TopoOperation* read = copy->RUZA_TopoOperations()->Operation(0);
    EXPECT_EQ(read->OperationType(), tot_Buffer);
    EXPECT_DOUBLE_EQ(read->BufferDistance(), 50);
    EXPECT_EQ(read->SourceA()->RUZA_TSQLayerSource()->Condition(), QStringLiteral("ID = 1"));
    // A new operation already has two sources; a count of 2 after loading shows that the stored
    // ones weren't added to them.
    EXPECT_EQ(read->RUZA_TSQSources()->Count(), 2);
}

}  // namespace
