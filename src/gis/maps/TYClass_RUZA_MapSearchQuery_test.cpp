// The map search over the 100 points of the tests (ID 100 - n, KIND "A" for
// even n): all matches selected with and without moving the view, the
// successive search wrapping after the last match, hiding the others, the
// visible extent, and the required layers and fields checked first.
#include "gis/maps/TYClass_RUZA_MapSearchQuery.h"

#include "core/EQuarvoError.h"
#include "gis/canvas/TGisLayerStack.h"
#include "gis/canvas/TGisViewport.h"
#include "gis/maps/MapsTestFixture.h"

#include <gtest/gtest.h>

using namespace MapsTest;

namespace {

// The tests share no state: each one gets a new registry, map and query. The members are destroyed
// in reverse order, so Query goes before M, whose map it points to without owning it, and the
// registry and the texts go last. A new member that refers to another belongs below it.
class MapSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterMapClasses();
        // The tests compare whole messages with these texts. 5009 is the word in front of the
        // counts, and each %s takes a name in turn: 8133 with Points and DEPTH becomes "The Layer
        // Points does not contain the field DEPTH".
        texts.Set(5009, QStringLiteral("Matches"));
        texts.Set(8131, QStringLiteral("The Layer %s could not be found in the map."));
        texts.Set(8132, QStringLiteral("The following map query can not be executed: %s"));
        texts.Set(8133, QStringLiteral("The Layer %s does not contain the field %s"));
        M = MakeMapWithLayer(HundredPoints());
        // Points() dereferences this pointer unchecked. A fatal failure in SetUp keeps the test
        // body from running, so a missing layer ends here instead of in a crash.
        ASSERT_NE(M.Layer->TatukVectorLayer(), nullptr);
        Query = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSearchQuery>();
        Query->SetParentMap(M.Map.get());
    }
    TGisVectorLayer& Points() { return *M.Layer->TatukVectorLayer(); }
    TGisViewport& View() { return M.Map->Viewer->Viewport(); }
    // The x and y of the point of the UID.
    QPointF At(qint64 UID)
    {
        // toPoint casts without testing the geometry's type, and the feature is dereferenced
        // unchecked, so the UID must be one of the layer's own point features.
        const OGRPoint* p = Points().Feature(UID)->GetGeometryRef()->toPoint();
        return QPointF(p->getX(), p->getY());
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    TMapWithLayer M;
    QuarvoPtr<TYClass_RUZA_MapSearchQuery> Query;
};

TEST_F(MapSearch, AllMatchesAreSelectedAndTheViewMovesOnlyWhenAsked)
{
    struct Case {
        const char* Condition;
        bool Move;
        int Matches;
    };
    const Case cases[] = {
        {"KIND = 'A'", false, 50},
        {"ID >= 96", true, 5},  // n = 0..4: x 500000..500040 at y 5700000
        {"NAME = 'none'", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Condition);
        // The centre lies off the middle of the matches (500020, 5700000), so a move shows up. It
        // is set again for each case because the second case moves the view; the resolution is
        // read after that for the same reason.
        const QPointF centre(499990, 5699990);
        View().SetCenter(centre);
        const double resolution = View().Resolution();
        // The last point has n = 99, so ID 1 and an odd n: it meets none of the three conditions
        // and stays selected only if the search fails to clear the old selection.
        Points().SetSelected(Points().UIDs().back(), true);
        Query->SetSearchCondition(QString::fromLatin1(c.Condition));
        Query->SetMoveToResults(c.Move);
        const int changes = M.Map->SelectionChanges;
        Query->DoSearch(false);
        EXPECT_EQ(Query->ResultCount(), c.Matches);
        EXPECT_EQ(Query->ResultText(), QStringLiteral("Matches %1").arg(c.Matches));
        // The selection before is gone; exactly the matches are selected.
        EXPECT_EQ(int(Points().SelectedUIDs().size()), c.Matches);
        // One notification per search, whether it selects 50 shapes, 5 or none.
        EXPECT_EQ(M.Map->SelectionChanges, changes + 1);
        EXPECT_FALSE(M.Map->Viewer->Layers().IsLocked());
        if (c.Move && c.Matches > 0) {
            ASSERT_TRUE(Query->ResultExtent());
            // Five points in one row give a rectangle 40 wide and 0 high. QRectF calls that empty,
            // yet it is a valid result extent, and its middle is x = (500000 + 500040) / 2 =
            // 500020.
            EXPECT_EQ(*Query->ResultExtent(), QRectF(QPointF(500000, 5700000), QPointF(500040, 5700000)));
            EXPECT_NEAR(View().Center().x(), 500020, 1e-6);
            EXPECT_NEAR(View().Center().y(), 5700000, 1e-6);
        } else {
            // Reached with matches but no move (first case) and with a move but no matches (third
            // case). The third also shows that the extent left by the second is dropped.
            EXPECT_FALSE(Query->ResultExtent());
            EXPECT_EQ(View().Center(), centre);
            EXPECT_EQ(View().Resolution(), resolution);
        }
    }
}

TEST_F(MapSearch, ProgressIsReportedPerCentOfTheLastUID)
{
    std::vector<int> reported;
    // The callback holds a local by reference while Query outlives the test body, so no search may
    // run after the body ends.
    Query->OnStatusChanged = [&] { reported.push_back(Query->PercentageDone()); };
    EXPECT_EQ(Query->PercentageDone(), -1);
    // An empty condition matches every shape.
    Query->SetSearchCondition(QString());
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultCount(), 100);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 100);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // Sorted and without equal neighbours means strictly rising: 10, 20, 20 would fail here, so a
    // percentage is reported only when it has changed.
    EXPECT_EQ(std::adjacent_find(reported.begin(), reported.end()), reported.end());
}

TEST_F(MapSearch, SuccessiveSearchesStepThroughTheMatchesAndWrapToTheFirst)
{
    Query->SetSearchMode(msm_SelectSuccessively);
    Query->SetSearchCondition(QStringLiteral("ID >= 98"));  // n = 0, 1, 2
    Query->SetMoveToResults(true);
    const std::vector<qint64> uids = Points().UIDs();
    const char* texts[] = {"Matches 1 / 3", "Matches 2 / 3", "Matches 3 / 3", "Matches 1 / 3"};
    // The fourth round wraps: 3 % 3 = 0, the first match again. The matches are the first three
    // UIDs, since ID >= 98 holds for n = 0, 1 and 2.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Query->DoSearch(false);
        EXPECT_EQ(Query->ResultText(), QString::fromLatin1(texts[i]));
        EXPECT_EQ(Query->ResultCount(), 3);
        const qint64 shown = uids[size_t(i % 3)];
        EXPECT_EQ(Points().SelectedUIDs(), std::vector<qint64>{shown});
        EXPECT_EQ(View().Center(), At(shown));
        // Each search flashes exactly one shape, the wrapped one included. The assertion also
        // guards the call of back() below.
        ASSERT_EQ(int(M.Map->Flashed.size()), i + 1);
        EXPECT_EQ(M.Map->Flashed.back().second, shown);
    }
    // A new condition starts again at its first match.
    Query->SetSearchCondition(QStringLiteral("ID = 50 OR ID = 40"));
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultText(), QStringLiteral("Matches 1 / 2"));
    // ID 50 belongs to n = 100 - 50 = 50 and ID 40 to n = 60, so the first match in layer order is
    // uids[50].
    EXPECT_EQ(Points().SelectedUIDs(), std::vector<qint64>{uids[50]});

    Query->SetSearchCondition(QStringLiteral("ID > 1000"));
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultCount(), 0);
    // Without a match the text has no position: "Matches 0", not "Matches 0 / 0".
    EXPECT_EQ(Query->ResultText(), QStringLiteral("Matches 0"));
}

TEST_F(MapSearch, HidingTheOthersGivesNoCountAndNoMoveToResults)
{
    Query->SetSearchMode(msm_HideNotMatching);
    Query->SetSearchCondition(QStringLiteral("KIND = 'A'"));
    EXPECT_FALSE(Query->MoveToResultPossible());
    // Setting the mode and the condition hides nothing yet; the filter becomes active with
    // DoSearch.
    EXPECT_FALSE(Query->HasActiveFilters());
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultCount(), -1);
    EXPECT_TRUE(Query->HasActiveFilters());
    int hidden = 0;
    for (const qint64 uid : Points().UIDs())
        hidden += Points().Hidden(uid) ? 1 : 0;
    EXPECT_EQ(hidden, 50);
    // What the scope hides is no match of a later search.
    Query->SetSearchMode(msm_SelectAllMatches);
    // The empty condition would match all 100 points. Only 50 are found because the hidden ones
    // stay hidden when the mode changes.
    Query->SetSearchCondition(QString());
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultCount(), 50);
    Query->SetSearchMode(msm_SelectSuccessively);
    EXPECT_TRUE(Query->MoveToResultPossible());
}

TEST_F(MapSearch, TheVisibleExtentLimitsTheSearchAndLayersCanBeLeftOut)
{
    // The first row of points (y 5700000) and the first two columns.
    ASSERT_TRUE(View().SetExtent(QRectF(QPointF(499995, 5699995), QPointF(500015, 5700005))));
    Query->SetSearchExtentType(mse_VisibleExtent);
    Query->SetSearchCondition(QString());
    Query->DoSearch(false);
    const int visible = Query->ResultCount();
    // The points stand 10 apart, so x 500000 and 500010 lie within the requested 499995 to 500015.
    // The count has only a lower bound; the loop below checks the matches against the extent the
    // view really has.
    EXPECT_GE(visible, 2);
    for (const qint64 uid : Points().SelectedUIDs())
        EXPECT_TRUE(View().VisibleExtent().contains(At(uid)));
    // The view is still narrow, so 100 matches show that the map extent ignores it.
    Query->SetSearchExtentType(mse_MapExtent);
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultCount(), 100);

    // With no layer marked the search finds nothing and raises no error; marking the layer by name
    // brings all matches back.
    Query->ClearSearchLayerList();
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultCount(), 0);
    Query->AddSearchLayerByName(QStringLiteral("Points"));
    Query->DoSearch(false);
    EXPECT_EQ(Query->ResultCount(), 100);
    EXPECT_EQ(Query->GetLayerByFieldName(QStringLiteral("KIND")), M.Layer);
    EXPECT_EQ(Query->GetLayerByFieldName(QStringLiteral("DEPTH")), nullptr);
}

TEST_F(MapSearch, MissingLayersAndFieldsStopTheSearchBeforeAnythingIsSelected)
{
    struct Case {
        const char* Layer;
        const char* Field;
        const char* Line;
    };
    const Case cases[] = {
        {"Points", "DEPTH", "The Layer Points does not contain the field DEPTH"},
        {"Roads", "NAME", "The Layer Roads could not be found in the map."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Layer);
        // AddRequiredLayer adds to the list, so the DEPTH entry of the first case would otherwise
        // still fail in the second.
        Query->RequiredLayers()->FreeAll();
        Query->AddRequiredLayer(QStringLiteral("Points"),
                                QStringList{QStringLiteral("ID"), QStringLiteral("KIND")});
        Query->AddRequiredLayer(QString::fromLatin1(c.Layer), QString::fromLatin1(c.Field));
        Query->SetSearchCondition(QStringLiteral("KIND = 'A'"));
        M.Layer->DeselectAll();
        // The first point has KIND "A" and so matches the condition itself. Had the search run, 50
        // points would be selected instead of this one.
        Points().SetSelected(Points().UIDs().front(), true);
        try {
            Query->DoSearch(true);
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            // The cause comes first, the message naming the condition second. The size is asserted
            // because both entries are read by index.
            ASSERT_EQ(e.Errors().size(), 2);
            EXPECT_EQ(e.Errors()[0], QString::fromLatin1(c.Line));
            EXPECT_EQ(e.Errors()[1],
                      QStringLiteral("The following map query can not be executed: KIND = 'A'"));
        }
        EXPECT_EQ(Points().SelectedUIDs(), std::vector<qint64>{Points().UIDs().front()});
        // Without the checks the same search runs.
        Query->DoSearch(false);
        EXPECT_EQ(Query->ResultCount(), 50);
    }
    try {
        Query->AddSearchLayerByName(QStringLiteral("Rivers"));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors().value(0), QStringLiteral("The Layer Rivers could not be found in the map."));
    }
}

TEST_F(MapSearch, AConditionThatDoesNotCompileIsRaisedWithTheViewerUnlocked)
{
    // The text literal is never closed, so the condition cannot compile. The layers must be
    // unlocked even when the search ends with an exception.
    Query->SetSearchCondition(QStringLiteral("KIND = 'A"));
    EXPECT_THROW(Query->DoSearch(false), EQuarvoError);
    EXPECT_FALSE(M.Map->Viewer->Layers().IsLocked());
}

TEST_F(MapSearch, WithoutAMapNothingHappens)
{
    // This query never gets a map, although the fixture has one with a matching layer. Even the
    // checked search raises nothing, and the fixture's points stay unselected.
    auto lone = TY_Quarvo::CreateRoot<TYClass_RUZA_MapSearchQuery>();
    lone->SetSearchCondition(QStringLiteral("KIND = 'A'"));
    lone->DoSearch(true);
    lone->AddSearchLayerByName(QStringLiteral("Points"));
    lone->ClearSearchLayerList();
    EXPECT_EQ(lone->ResultCount(), 0);
    EXPECT_EQ(lone->GIS(), nullptr);
    EXPECT_FALSE(lone->HasActiveFilters());
    EXPECT_EQ(lone->GetLayerByFieldName(QStringLiteral("KIND")), nullptr);
    EXPECT_TRUE(Points().SelectedUIDs().empty());
}

}  // namespace
