/*
 * Checks the section geometry against lines whose lengths and feet can be worked out by hand. The
 * tests go from the bare projection function through stations and dropped objects to the way back
 * into the world, and then to the callers that build on them: TIN profiles, 3D objects and paper
 * positions. Many lines use 3-4-5 triangles, so that stations come out as whole numbers. Tests
 * that place points or move objects themselves call CalcSectionPointsDistance before they read a
 * station.
 */
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/logs/section/SectionTestFixture_test.h"
#include "graphics/logs/section/TYClass_World3DObjects.h"

#include <cmath>
#include <limits>

namespace {

// Adds nothing to SectionTest; it only gives these tests a suite name of their own.
class SectionGeometry : public SectionTest {};

// Projection onto lines: which segment holds the foot, and where.
TEST(SectionLineProjection, FootSegmentAndTies)
{
    struct Row {
        const char* Case;
        std::vector<TSectionXY> Line;
        double X, Y;
        bool Projected;
        int Segment;
        double FootX, FootY;
    };
    // In "nearer second", (8, 6) is 6 from the first leg but 2 from the second, so segment 1 wins.
    // In "foot on end point", (7, 1) gives 7 * 3 + 1 * 4 = 25, the squared length of the segment,
    // so the foot falls exactly on its end. In "outside a corner", x = 12 is past the first leg
    // and y = -2 is before the second.
    const std::vector<Row> rows = {
        // A corner: (5, 5) lies 5 from both legs; the lower segment wins.
        {"equal distance", {{0, 0}, {10, 0}, {10, 10}}, 5, 5, true, 0, 5, 0},
        // Nearer to the second leg.
        {"nearer second", {{0, 0}, {10, 0}, {10, 10}}, 8, 6, true, 1, 10, 6},
        // The foot on the end point of a slanted segment counts.
        {"foot on end point", {{0, 0}, {3, 4}}, 7, 1, true, 0, 3, 4},
        {"foot on start point", {{1, 1}, {4, 5}}, -3, 4, true, 0, 1, 1},
        // Beyond the ends of a straight line.
        {"beyond the end", {{0, 0}, {10, 0}}, 11, 3, false, -1, 0, 0},
        {"before the start", {{0, 0}, {10, 0}}, -0.5, 3, false, -1, 0, 0},
        // Outside a corner, beside every segment's range.
        {"outside a corner", {{0, 0}, {10, 0}, {10, 10}}, 12, -2, false, -1, 0, 0},
        // Vertical and horizontal segments exactly.
        {"vertical", {{5, 0}, {5, 10}}, 9, 10, true, 0, 5, 10},
        {"horizontal", {{0, 7}, {10, 7}}, 0, -3, true, 0, 0, 7},
        {"one point", {{0, 0}}, 0, 0, false, -1, 0, 0},
        {"NaN point", {{0, 0}, {10, 0}}, std::numeric_limits<double>::quiet_NaN(), 1, false, -1, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        const TSectionFoot foot = ProjectOntoSectionLine(row.Line, row.X, row.Y);
        EXPECT_EQ(foot.Projected, row.Projected);
        EXPECT_EQ(foot.Segment, row.Segment);
        // Without a projection there is no foot to compare, so FootX and FootY of such rows are
        // mere fillers.
        if (!row.Projected) continue;
        EXPECT_NEAR(foot.X, row.FootX, 1e-9);
        EXPECT_NEAR(foot.Y, row.FootY, 1e-9);
    }
}

// The station of a projected object is the segments before it plus the
// distance from the segment's start to the foot.
TEST_F(SectionGeometry, StationsOfProjectedAndDirectObjects)
{
    // The segments are 50 and 60 long. (35, 70) lies past the end of the first, and its foot on
    // the second is (30, 70), 5 away and 30 beyond the corner.
    SetLine({{0, 0}, {30, 40}, {30, 100}});
    TYClass_SectionObject* beside = AddObject(35, 70);
    ASSERT_TRUE(Section->CheckVerticalIntersection(*beside));
    EXPECT_EQ(beside->PositionType(), spt_projection);
    EXPECT_EQ(beside->LineSection(), 1);
    EXPECT_DOUBLE_EQ(beside->ProjectionDistance(), 5);
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*beside), 50 + 30);

    // A point linked to an object stands at the object's calculated pair.
    TYClass_SectionObject* onLine = AddObject(30, 40);
    TYClass_SectionPoint* corner = Section->SectionPoints()->PointAt(1);
    corner->LinkTo(onLine->ProjectID(), onLine->LocationID());
    // Linking the point doesn't change the object, so its position type is set separately.
    onLine->SetPositionType(spt_direct);
    Section->CalcSectionPointsDistance();
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*onLine), 50);
    // The object moves but the point's own pair stays (30, 40). A corner distance of 40 instead of
    // 50 thus shows that the linked object's coordinates are used.
    onLine->SetXCalcCoord(0);
    onLine->SetYCalcCoord(40);
    Section->CalcSectionPointsDistance();
    EXPECT_DOUBLE_EQ(corner->StartDistance, 40);
    EXPECT_DOUBLE_EQ(Section->SectionPoints()->PointAt(2)->StartDistance, std::hypot(30, 60));
    // A direct object no point links: the whole line.
    TYClass_SectionObject* unlinked = AddObject(1, 1);
    unlinked->SetPositionType(spt_direct);
    // The stored distances 0, 40 and hypot(30, 60) add up to the full line.
    EXPECT_DOUBLE_EQ(Section->GetObjectStation(*unlinked), 40 + std::hypot(30, 60));
    // The linked object gone: the point's own coordinates.
    Section->SectionObjects()->FreeCollectionItem(onLine);
    // The point still holds its link, but the lookup finds no object, so (30, 40) counts again and
    // the distance returns to 50. onLine is freed by now and must not be used.
    Section->CalcSectionPointsDistance();
    EXPECT_DOUBLE_EQ(corner->StartDistance, 50);
}

TEST_F(SectionGeometry, ObjectsThatNoLongerProjectAreDropped)
{
    SetLine({{0, 0}, {100, 0}});
    TYClass_SectionObject* kept = AddObject(50, 10);
    TYClass_SectionObject* lost = AddObject(90, 10);
    ASSERT_TRUE(Section->CheckVerticalIntersection(*kept));
    ASSERT_TRUE(Section->CheckVerticalIntersection(*lost));
    // Both objects still have a foot, so nothing is dropped and the result is false.
    EXPECT_FALSE(Section->CheckProjectedObjects());
    // The shorter line ends at 60: the foot at 50 is still on it, the one at 90 isn't.
    SetLine({{0, 0}, {60, 0}});
    EXPECT_TRUE(Section->CheckProjectedObjects());
    EXPECT_EQ(kept->PositionType(), spt_projection);
    EXPECT_EQ(lost->PositionType(), spt_none);
    // An object beyond the end of the line is not touched.
    TYClass_SectionObject* beyond = AddObject(70, 0);
    EXPECT_FALSE(Section->CheckVerticalIntersection(*beyond));
    EXPECT_EQ(beyond->PositionType(), spt_none);
    // The failed check has written nothing, so the segment still has its start value.
    EXPECT_EQ(beyond->LineSection(), -1);
}

// Stations in hundredths and elevations in centimetres back to the world,
// extrapolated beyond both ends; segments of length 0 hold no station.
TEST_F(SectionGeometry, WorldVertexAlongTheLine)
{
    double x = 0, y = 0, z = 0;
    // One point makes no segment, so there is no direction to follow.
    SetLine({{100, 200}});
    EXPECT_FALSE(Section->CalcWorldVertex(0, 0, x, y, z));

    struct Row {
        const char* Case;
        std::vector<TSectionXY> Line;
        double PX;
        bool OK;
        double X, Y;
    };
    // PX is in hundredths, so 20000 is 200 m on a line of 150 m: the last leg is prolonged by 50
    // to y = 190. -1000 goes back 10 m along (0.6, 0.8) to (-6, -8). When an end segment has no
    // length, its neighbour is prolonged instead, and when none has a length the call fails.
    const std::vector<Row> rows = {
        {"on the first segment", {{0, 0}, {30, 40}, {30, 140}}, 2500, true, 15, 20},
        {"at the corner", {{0, 0}, {30, 40}, {30, 140}}, 5000, true, 30, 40},
        {"on the second", {{0, 0}, {30, 40}, {30, 140}}, 10000, true, 30, 90},
        {"beyond the end", {{0, 0}, {30, 40}, {30, 140}}, 20000, true, 30, 190},
        {"before the start", {{0, 0}, {30, 40}, {30, 140}}, -1000, true, -6, -8},
        {"zero-length first", {{0, 0}, {0, 0}, {10, 0}}, -500, true, -5, 0},
        {"zero-length middle", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 1500, true, 10, 5},
        {"zero-length last", {{0, 0}, {10, 0}, {10, 0}}, 2000, true, 20, 0},
        {"only zero-length", {{4, 4}, {4, 4}, {4, 4}}, 100, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        Section->SectionPoints()->FreeAll();
        for (const TSectionXY& p : row.Line)
            Section->SectionPoints()->AddPoint(0, 0, -1, QString(), p.Y, p.X);
        // New points have a distance of 0; without this call each row would look like a line of
        // zero-length segments.
        Section->CalcSectionPointsDistance();
        // Cleared so that results of the row before can't satisfy this one.
        x = y = z = 0;
        // The elevation is the same in all rows, since Z depends on PY alone: 12345 / 100 =
        // 123.45.
        EXPECT_EQ(Section->CalcWorldVertex(row.PX, 12345, x, y, z), row.OK);
        if (!row.OK) continue;
        EXPECT_NEAR(x, row.X, 1e-9);
        EXPECT_NEAR(y, row.Y, 1e-9);
        EXPECT_DOUBLE_EQ(z, 123.45);
    }
}

TEST_F(SectionGeometry, TinProfileAddsOnlyPointsThatProject)
{
    SetLine({{0, 0}, {100, 0}});
    Section->SectionParams()->SetHorizontalScale(1000);
    QuarvoPtr<TYClass_ProjectionParams> projection = TY_Quarvo::CreateRoot<TYClass_ProjectionParams>();
    Section->SectionParams()->ScaleParams()->SetScale(100);
    Section->SectionParams()->PrepareProjectionParams(*projection, 50);
    QuarvoPtr<TYClass_PolyPoints> poly = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();

    // x = 120 and x = -1 lie past the two ends, so the result is false and no point is added.
    EXPECT_FALSE(Section->LoadTin(*projection, {{120, 5, 40}, {-1, 0, 40}}, *poly));
    EXPECT_EQ(poly->Count(), 0);

    // 12.3 m at 1:1000 is 123 units; 2 m below the top at 1:100 is 200.
    ASSERT_TRUE(Section->LoadTin(*projection, {{12.3, 7, 48}, {150, 0, 40}, {50, -3, 50.5}}, *poly));
    // The middle point at x = 150 is left out, so index 1 holds the third input: 50 m give 500
    // units, and 0.5 m above the top gives 50 units upwards.
    ASSERT_EQ(poly->Count(), 2);
    EXPECT_EQ(poly->PointAt(0)->Point(), QPoint(500 + 123, 500 + 200));
    EXPECT_EQ(poly->PointAt(1)->Point(), QPoint(500 + 500, 500 - 50));
}

// The section graphic's lines and polylines in the world: stations and
// elevations in hundredths along the line; other elements are left out.
TEST_F(SectionGeometry, ThreeDObjectsOfLinesAndPolylines)
{
    QuarvoPtr<TYClass_QuarvoCollection> elements = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    auto* open = elements->AddClassToCollection<TYClass_DrawPolyLine>();
    open->PolyPoints()->AddPoint(0, 0, 0, 5000, false);
    open->PolyPoints()->AddPoint(0, 0, 2500, 4800, false);
    auto* single = elements->AddClassToCollection<TYClass_DrawPolyLine>();
    // A single vertex draws no line, so this polyline must not produce an object.
    single->PolyPoints()->AddPoint(0, 0, 100, 100, false);
    auto* line = elements->AddClassToCollection<TYClass_DrawLine>();
    line->Basic()->SetRXPos(5000);
    line->Basic()->SetRYPos(4000);
    line->Basic()->SetRXWide(1000);
    line->Basic()->SetRYWide(-500);
    // Stands for an element that is neither a line nor a polyline and has to be passed over.
    elements->AddClassToCollection<TYClass_QuarvoCollection>();
    QuarvoPtr<TYClass_World3DObjects> objects = TY_Quarvo::CreateRoot<TYClass_World3DObjects>();

    SetLine({{1000, 2000}});
    Section->Create3DObjects(*elements, *objects);
    EXPECT_EQ(objects->Count(), 0);

    // The legs are 50 and 100 long. Station 2500 is halfway along the first, (1015, 2020); the
    // plain line starts at 5000, exactly the corner, and ends at 6000, 10 m up the second leg.
    SetLine({{1000, 2000}, {1030, 2040}, {1030, 2140}});
    Section->Create3DObjects(*elements, *objects);
    ASSERT_EQ(objects->Count(), 2);
    // The open polyline is counted as a line, next to the plain one.
    EXPECT_EQ(objects->LineObjectCount, 2);
    EXPECT_EQ(objects->PolyLineObjectCount, 0);
    EXPECT_EQ(objects->AttrLineObjectCount, 0);
    const TYClass_World3DObject* first = objects->Objects()[0];
    EXPECT_EQ(first->ObjectType(), YLOT_DrawLine);
    EXPECT_EQ(first->GraphicDrawElement, open);
    ASSERT_EQ(first->WorldPoints3D()->Count(), 2);
    EXPECT_DOUBLE_EQ(first->WorldPoints3D()->Point(0)->X(), 1000);
    EXPECT_DOUBLE_EQ(first->WorldPoints3D()->Point(0)->Z(), 50);
    EXPECT_DOUBLE_EQ(first->WorldPoints3D()->Point(1)->X(), 1015);
    EXPECT_DOUBLE_EQ(first->WorldPoints3D()->Point(1)->Y(), 2020);
    EXPECT_DOUBLE_EQ(first->WorldPoints3D()->Point(1)->Z(), 48);
    const TYClass_World3DObject* second = objects->Objects()[1];
    EXPECT_EQ(second->GraphicDrawElement, line);
    ASSERT_EQ(second->WorldPoints3D()->Count(), 2);
    EXPECT_DOUBLE_EQ(second->WorldPoints3D()->Point(0)->Y(), 2040);
    EXPECT_DOUBLE_EQ(second->WorldPoints3D()->Point(1)->Y(), 2050);
    // The height of -500 is added to 4000, which gives 3500 hundredths.
    EXPECT_DOUBLE_EQ(second->WorldPoints3D()->Point(1)->Z(), 35);

    // The TIN profile of world points: the same as of plain points.
    QuarvoPtr<TYClass_WorldPoints3D> tin = TY_Quarvo::CreateRoot<TYClass_WorldPoints3D>();
    tin->AddPoint(1015, 2020, 1);
    // The origin lies before the start of the first leg and outside the range of the second, so
    // only the first point reaches the profile: 25 m at the default 1:1000 are 250 units, and 1 m
    // below the top gives 100.
    tin->AddPoint(0, 0, 1);
    QuarvoPtr<TYClass_ProjectionParams> projection = TY_Quarvo::CreateRoot<TYClass_ProjectionParams>();
    Section->SectionParams()->PrepareProjectionParams(*projection, 2);
    QuarvoPtr<TYClass_PolyPoints> poly = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    ASSERT_TRUE(Section->LoadTin(*projection, *tin, *poly));
    ASSERT_EQ(poly->Count(), 1);
    EXPECT_EQ(poly->PointAt(0)->Point(), QPoint(500 + 250, 500 + 100));
}

// The paper position needs the graphic's page; inside a document the
// master section finds it through its owner.
TEST_F(SectionGeometry, PaperXOfAWorldPointThroughTheGraphicsPage)
{
    // Starts as true, so the check below proves that the call clears it.
    bool ok = true;
    SetLine({{0, 0}, {100, 0}});
    EXPECT_EQ(Section->CalculatePaperX(50, 5, ok), 0);
    EXPECT_FALSE(ok);

    QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    auto* master = QuarvoCast<TYClass_Section>(graphic->MasterCross());
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(master->IsMasterSection());
    // Differs from the 500 that new section parameters have as XPosition, so a result based on 300
    // shows that the page's projection is the one used.
    graphic->GraphicPage()->ProjectionParams()->SetPaperPosX(300);
    master->SectionParams()->SetHorizontalScale(1000);
    // The page is found now, but the master section has no points yet, so the projection is what
    // fails.
    EXPECT_EQ(master->CalculatePaperX(50, 5, ok), 0);
    EXPECT_FALSE(ok);

    // A single point still forms no segment, and even its own position has no station.
    master->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 0);
    EXPECT_EQ(master->CalculatePaperX(0, 0, ok), 0);
    EXPECT_FALSE(ok);
    master->SectionPoints()->AddPoint(0, 0, -1, QString(), 0, 100);
    // 12.34 m at 1:1000: 123.4 units, rounded.
    EXPECT_EQ(master->CalculatePaperX(12.34, -8, ok), 300 + 123);
    EXPECT_TRUE(ok);
    // Half a metre past the end of the line at 100 there is no foot any more, and ok goes back to
    // false.
    EXPECT_EQ(master->CalculatePaperX(100.5, 0, ok), 0);
    EXPECT_FALSE(ok);
}

}  // namespace
