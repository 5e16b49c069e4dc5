// The sources of the topology operations over the 100 points of the tests
// (ID 100 - n, KIND "A" for even n) and small polygon layers: what each
// source type collects, the merge of several shapes into one by a unary
// union, a search replaced while it runs, a condition that does not compile,
// a layer that left the map, and the names the tree shows.
#include "gis/maps/TYClass_RUZA_TSQSource.h"

#include "core/TY_ValidInfo.h"
#include "gis/maps/TopologyTestSupport_test.h"

#include <ogr_feature.h>

#include <gtest/gtest.h>

using namespace TopologyTest;

namespace {

class TopologySources : public TopologyFixture {
protected:
    void SetUp() override
    {
        TopologyFixture::SetUp();
        Points = AddLayer(QStringLiteral("Points"), MapsTest::HundredPoints());
        Operation = AddOperation(tot_Union);
        Source = Operation->SourceA()->RUZA_TSQLayerSource();
    }
    MapsTest::TTestVectorLayer* Points = nullptr;
    TYClass_RUZA_TopoOperation* Operation = nullptr;
    TYClass_RUZA_TSQLayerSource* Source = nullptr;
};

TEST_F(TopologySources, TheSourceTypeNamesGoBothWays)
{
    QStringList names;
    TYClass_RUZA_TSQSource::GetSourceTypeNames(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Layer"), QStringLiteral("Result reference")}));
    quint32 message = 0;
    EXPECT_EQ(TYClass_RUZA_TSQSource::GetSourceTypeByName(QStringLiteral("result REFERENCE"), &message),
              st_ResultLink);
    EXPECT_EQ(message, 7897u);
    EXPECT_EQ(TYClass_RUZA_TSQSource::GetSourceTypeByName(QStringLiteral("nothing"), &message), st_Layer);
    EXPECT_EQ(message, 3834u);
    EXPECT_EQ(TYClass_RUZA_TSQSource::GetSourceTypeNameByType(TTSQSourceType(7)), QStringLiteral("Layer"));
}

TEST_F(TopologySources, ANewOperationHasTwoSourcesNamedAAndB)
{
    ASSERT_EQ(Operation->RUZA_TSQSources()->Count(), 2);
    EXPECT_EQ(Source->SourceType(), lst_Condition);
    EXPECT_EQ(Source->MergeMode(), mm_Union);
    Source->SetLayerName(QStringLiteral("Points"));
    EXPECT_EQ(Operation->SourceA()->GetUserClassName(), QStringLiteral("A: Points"));
    SetLinkSource(Operation->SourceB(), QStringLiteral("x"));
    EXPECT_EQ(Operation->SourceB()->GetUserClassName(), QStringLiteral("B: Result reference"));

    struct Case {
        TTSQLayerSourceType Type;
        const char* Condition;
        const char* Shown;
    };
    const Case cases[] = {
        {lst_Condition, "", "No condition"},
        {lst_Condition, "KIND = 'A'", "KIND = 'A'"},
        {lst_Condition, "KIND = 'A'\nAND ID > 3", "KIND = 'A'..."},
        {lst_activeSelection, "KIND = 'A'", "Selection"},
        {lst_allObjects, "", "All objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        Source->SetSourceType(c.Type);
        Source->SetCondition(QString::fromLatin1(c.Condition));
        EXPECT_EQ(Source->GetUserClassName(), QString::fromLatin1(c.Shown));
    }
}

TEST_F(TopologySources, EachSourceTypeCollectsItsShapesInLayerOrder)
{
    TGisVectorLayer& kit = *Points->TatukVectorLayer();
    kit.SetSelected(7, true);
    kit.SetSelected(3, true);
    kit.SetSelected(90, true);
    struct Case {
        TTSQLayerSourceType Type;
        const char* Condition;
        std::vector<qint64> First;
        int Count;
    };
    const Case cases[] = {
        {lst_allObjects, "", {1, 2, 3}, 100},
        // An empty condition holds for every shape.
        {lst_Condition, "", {1, 2, 3}, 100},
        // n even: UIDs 1, 3, 5 ...
        {lst_Condition, "KIND = 'A'", {1, 3, 5}, 50},
        {lst_Condition, "ID > 97", {1, 2, 3}, 3},
        {lst_activeSelection, "", {3, 7, 90}, 3},
    };
    Source->SetLayerName(QStringLiteral("Points"));
    Source->SetMergeMode(mm_None);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Condition);
        Source->SetSourceType(c.Type);
        Source->SetCondition(QString::fromLatin1(c.Condition));
        Source->StartGetSourceObjects(true);
        EXPECT_TRUE(Source->Executed());
        EXPECT_FALSE(Source->IsSearching());
        ASSERT_EQ(Source->ResultCount(), c.Count);
        for (size_t i = 0; i < c.First.size(); ++i)
            EXPECT_EQ(Source->ResultSourceUID(int(i)), c.First[i]);
        EXPECT_FALSE(Source->HasMergedResult());
    }
}

TEST_F(TopologySources, AMergeGivesOneUnionShapeOrTheOneMatchItself)
{
    AddLayer(QStringLiteral("Squares"),
             ShapesLayer(QStringLiteral("squares"),
                         {"POLYGON ((0 0, 2 0, 2 2, 0 2, 0 0))", "POLYGON ((1 1, 3 1, 3 3, 1 3, 1 1))",
                          "POLYGON ((10 10, 11 10, 11 11, 10 11, 10 10))"}));
    Source->SetLayerName(QStringLiteral("Squares"));
    Source->SetSourceType(lst_Condition);

    // Several: the union in the source's result layer.
    Source->SetCondition(QStringLiteral("ID <= 3"));
    Source->StartGetSourceObjects(true);
    ASSERT_EQ(Source->ResultCount(), 1);
    EXPECT_TRUE(Source->HasMergedResult());
    EXPECT_NEAR(Source->GetResultObject(0).Area(), 4 + 4 - 1 + 1, 1e-9);
    EXPECT_EQ(Source->ResultLayer()->FeatureCount(), 1);

    // One: its own UID, no copy.
    Source->SetCondition(QStringLiteral("ID = 2"));
    Source->StartGetSourceObjects(true);
    ASSERT_EQ(Source->ResultCount(), 1);
    EXPECT_FALSE(Source->HasMergedResult());
    EXPECT_EQ(Source->ResultSourceUID(0), 2);
    EXPECT_EQ(Source->ResultLayer()->FeatureCount(), 0);

    // None: no result.
    Source->SetCondition(QStringLiteral("ID = 9"));
    Source->StartGetSourceObjects(true);
    EXPECT_EQ(Source->ResultCount(), 0);

    // Merging not allowed: every UID, whatever the merge mode.
    Source->SetAllowMerge(false);
    Source->SetCondition(QString());
    Source->StartGetSourceObjects(true);
    EXPECT_EQ(Source->ResultCount(), 3);
    EXPECT_FALSE(Source->HasMergedResult());
}

// The merge by one unary union covers the same area as uniting the shapes
// one after the other.
TEST_F(TopologySources, TheUnaryUnionMergeEqualsThePairwiseUnion)
{
    auto layer = std::make_unique<TGisVectorLayer>(QStringLiteral("overlapping"));
    QList<TGisGeometry> squares;
    for (int i = 0; i < 60; ++i) {
        const double x = (i % 10) * 1.5, y = (i / 10) * 1.5;
        squares << *TGisGeometry::FromWKT(QStringLiteral("POLYGON ((%1 %2, %3 %2, %3 %4, %1 %4, %1 %2))")
                                              .arg(x)
                                              .arg(y)
                                              .arg(x + 2)
                                              .arg(y + 2));
        layer->AddGeometry(squares.back());
    }
    AddLayer(QStringLiteral("Overlapping"), std::move(layer));
    Source->SetLayerName(QStringLiteral("Overlapping"));
    Source->SetSourceType(lst_allObjects);
    Source->StartGetSourceObjects(true);
    ASSERT_TRUE(Source->HasMergedResult());
    TGisGeometry pairwise = squares.front();
    for (int i = 1; i < squares.size(); ++i)
        pairwise = pairwise.Union(squares[i]);
    EXPECT_NEAR(Source->GetResultObject(0).Area(), pairwise.Area(), pairwise.Area() * 1e-9);
    // Neighbours overlap, so the union is the whole rectangle.
    EXPECT_NEAR(pairwise.Area(), 15.5 * 9.5, 1e-6);
}

TEST_F(TopologySources, ASecondStartStopsTheFirstSearchWhoseResultNeverArrives)
{
    // A layer big enough that the first search is still running.
    auto big = std::make_unique<TGisVectorLayer>(QStringLiteral("big"));
    const int kind = big->AddField(QStringLiteral("KIND"), OFTString, 2);
    for (int i = 0; i < 20000; ++i)
        big->Feature(big->AddPoint(i, i % 97))->SetField(kind, i % 4 == 0 ? "A" : "B");
    AddLayer(QStringLiteral("Big"), std::move(big));
    Source->SetLayerName(QStringLiteral("Big"));
    Source->SetMergeMode(mm_None);
    int reports = 0;
    Source->OnSearchResultAvailable = [&] { ++reports; };

    Source->SetCondition(QStringLiteral("KIND = 'B'"));
    Source->StartGetSourceObjects(false);
    EXPECT_TRUE(Source->IsSearching());
    // While it runs the source cannot be confirmed.
    TTY_ValidInfo info;
    EXPECT_FALSE(Source->ClassIsValid(Source, info));
    EXPECT_EQ(info.ErrorNumber, 8227);

    Source->SetCondition(QStringLiteral("KIND = 'A'"));
    Source->StartGetSourceObjects(false);
    ASSERT_TRUE(WaitUntil([&] { return Source->Executed(); }));
    // Let any report of the first search come in, too.
    WaitUntil([] { return false; }, 200);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Source->ResultCount(), 5000);
    EXPECT_FALSE(Source->IsSearching());
    EXPECT_TRUE(Source->ClassIsValid(Source, info));
}

TEST_F(TopologySources, TheSearchReadsACopyNotTheLayerThePainterUses)
{
    Source->SetLayerName(QStringLiteral("Points"));
    Source->SetSourceType(lst_activeSelection);
    Source->SetMergeMode(mm_None);
    TGisVectorLayer& kit = *Points->TatukVectorLayer();
    kit.SetSelected(5, true);
    Source->StartGetSourceObjects(false);
    // The selection changes on the user-interface thread while the thread
    // runs: the search keeps what it copied at its start.
    kit.SetSelected(6, true);
    kit.DeleteFeature(5);
    ASSERT_TRUE(WaitUntil([&] { return Source->Executed(); }));
    ASSERT_EQ(Source->ResultCount(), 1);
    EXPECT_EQ(Source->ResultSourceUID(0), 5);
    // Its shape is gone from the layer now: no shape, no crash.
    EXPECT_TRUE(Source->GetResultObject(0).IsNull());
}

TEST_F(TopologySources, BadInputEndsWithAMessageAndNoResult)
{
    Source->SetLayerName(QStringLiteral("Points"));
    Source->SetMergeMode(mm_None);
    Source->SetSourceType(lst_Condition);
    Source->SetCondition(QStringLiteral("KIND = 'A'"));
    Source->StartGetSourceObjects(true);
    ASSERT_EQ(Source->ResultCount(), 50);

    // A raw quote does not compile: the evaluator's message, nothing found.
    Source->SetCondition(QStringLiteral("NAME = 'O'Brien'"));
    Source->StartGetSourceObjects(true);
    EXPECT_EQ(Source->ResultCount(), 0);
    EXPECT_FALSE(Source->SearchError().isEmpty());
    QString text;
    EXPECT_EQ(ErrorOf([&] { Operation->Execute(); }, &text), 21607);
    EXPECT_EQ(text, Source->SearchError());

    // A layer name the map does not have: said so, and not left searching.
    Source->SetCondition(QString());
    Source->SetLayerName(QStringLiteral("Gone"));
    Source->StartGetSourceObjects(true);
    EXPECT_FALSE(Source->IsSearching());
    EXPECT_EQ(Source->ResultCount(), 0);
    EXPECT_EQ(Source->SearchError(), QStringLiteral("The layer [Gone] is not on the map."));
    EXPECT_EQ(ErrorOf([&] { Operation->Execute(); }), 41505);
    EXPECT_EQ(Operation->GetResultCount(), 0);
}

TEST_F(TopologySources, TheLinkListNamesTheOtherOperationsAndTheLayerListTheMapsLayers)
{
    AddOperation(tot_Buffer, QStringLiteral("Zones buffered"));
    TYClass_RUZA_TopoOperation* third = AddOperation(tot_Intersect);
    QStringList links;
    third->SourceA()->RUZA_TSQLinkSource()->GetPossibleLinkSources(links);
    EXPECT_EQ(links, (QStringList{QStringLiteral("Union (1)"), QStringLiteral("Zones buffered")}));

    AddLayer(QStringLiteral("Zones"), ShapesLayer(QStringLiteral("zones"), {PolygonA}));
    TRUZAVectorLayerList layers;
    Source->GetMapLayerNames(layers);
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[0].first, QStringLiteral("Points"));
    EXPECT_EQ(layers[1].first, QStringLiteral("Zones"));
    EXPECT_EQ(layers[0].second, Points);
}

}  // namespace
