/*
 * Checks the basic handling of a point list: adding, finding, turning, measuring and drawing its
 * points. The tests work on one list per fixture and compare the whole sequence of points after
 * several calls, so the order of the calls matters to the expected values.
 */
#include "graphics/basic/TYClass_PolyPoints.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"

#include <gtest/gtest.h>

namespace {

QList<QPoint> PointsOf(const TYClass_PolyPoints& List)
{
    QList<QPoint> points;
    for (int i = 0; i < List.Count(); ++i)
        points << List.PointAt(i)->Point();
    return points;
}

// Members are built in this order and destroyed in reverse, so Texts exists for the whole life of
// List.
class PolyPoints : public ::testing::Test {
protected:
    TestResourceTable Texts;
    QuarvoPtr<TYClass_PolyPoints> List = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
};

TEST_F(PolyPoints, PointsAreAddedInFrontBehindAndBetween)
{
    List->AddPoint(10, 20, 1.5, -2.25, true);
    List->AddSimplePoint(QPoint(30, 40));
    List->AddSimplePointFirst(0, 0);
    // Index 2 is counted after the insertion in front, so the point lands between (10, 20) and
    // (30, 40).
    List->AddPointAt(2, 15, 25, 0, 0, false);
    EXPECT_EQ(PointsOf(*List), QList<QPoint>({{0, 0}, {10, 20}, {15, 25}, {30, 40}}));
    // SortID counts from 1 and follows the position, even after insertions in front and between.
    for (int i = 0; i < List->Count(); ++i)
        EXPECT_EQ(List->PointAt(i)->SortID, i + 1);
    // The list already ends in (30, 40), so nothing is added and null comes back; a difference in
    // Y alone is enough to add.
    EXPECT_EQ(List->AddSimplePointCheckPrevDuplicate(30, 40), nullptr);
    EXPECT_NE(List->AddPointCheckPrevDuplicate(30, 41, 0, 0, false), nullptr);
    const TYClass_PolyPoint* p = List->HasPoint(10, 20);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Unstetig());
    EXPECT_EQ(p->GetUserClassName(), QStringLiteral("Point (1.500000  -2.250000)"));
    EXPECT_EQ(List->HasPoint(10, 21), nullptr);
    // Four points and the added (30, 41) make five, so 5 is the first index out of range.
    EXPECT_THROW(List->PointAt(5), EArgumentOutOfRange);
    EXPECT_THROW(List->PointAt(-1), EArgumentOutOfRange);
    EXPECT_EQ(List->GetUserClassName(), QStringLiteral("Polygon points"));
}

TEST_F(PolyPoints, AQuarterTurnAndTheExtent)
{
    TIntRect ext{1, 1, 1, 1};
    List->CalculateExtention(ext);
    // An empty list resets the rectangle to zeros instead of leaving the old ones.
    EXPECT_EQ(ext, TIntRect{});
    List->AddSimplePoint(10, 20);
    List->AddSimplePoint(-5, 30);
    List->AddSimplePoint(40, 25);
    List->CalculateExtention(ext);
    EXPECT_EQ(ext, (TIntRect{-5, 20, 40, 30}));
    List->SwitchXY(100);
    // The new X is the old Y, and the new Y is 200 minus the old X: 10 gives 190 and -5 gives 205.
    EXPECT_EQ(PointsOf(*List), QList<QPoint>({{20, 190}, {30, 205}, {25, 160}}));
}

TEST_F(PolyPoints, DrawingIsAPolylineOrAPolygonOfTwoPointsOrMore)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    TQuarvoRecordingDC dc;
    List->AddSimplePoint(10, 20);
    List->Draw(dc, page, false);
    EXPECT_TRUE(dc.Records().empty());
    List->AddSimplePoint(30, 40);
    List->AddSimplePoint(50, 20);
    List->Draw(dc, page, false);
    List->Draw(dc, page, true);
    // The last argument of Draw chooses the closed form; the first point is not repeated for it.
    EXPECT_EQ(dc.Lines(), QStringList({"Polyline(10,20,30,40,50,20)", "Polygon(10,20,30,40,50,20)"}));
    auto curve = TY_Quarvo::CreateRoot<TYClass_PolyCurve>();
    EXPECT_EQ(curve->PolyCurveType(), typdt_linear);
    EXPECT_EQ(curve->SplineQuality(), 10);
    EXPECT_EQ(curve->GetUserClassName(), QStringLiteral("Curve type"));
}

}  // namespace
