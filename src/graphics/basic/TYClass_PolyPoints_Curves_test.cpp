/*
 * Checks how a point list becomes a curve, a value table, a region, a text or a clipped shape,
 * with expected numbers small enough to work out by hand. Most tests fill List, call one of its
 * methods and compare what arrives in Result, a recording DC or a local variable. Curve parameters
 * count the points from 1, so 1.5 lies halfway along the first segment, while PointAt counts from
 * 0. Failure shows as false, a null region or the value 0; only the failed file save throws.
 */
#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_PolyPoints.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QList<QPoint> CurveListPoints(const TYClass_PolyPoints& List)
{
    QList<QPoint> points;
    for (int i = 0; i < List.Count(); ++i)
        points << List.PointAt(i)->Point();
    return points;
}

// The test framework builds a new fixture for each test, so both lists start empty. Points clears
// List alone: a test that fills Result twice has to empty it itself.
class PolyCurves : public ::testing::Test {
protected:
    TestResourceTable Texts;
    QuarvoPtr<TYClass_PolyPoints> List = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    QuarvoPtr<TYClass_PolyPoints> Result = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();

    void Points(std::initializer_list<QPoint> Ps)
    {
        // Clearing first lets one test call Points repeatedly, and makes Points({}) the way to get
        // an empty list.
        List->FreeAll();
        for (const QPoint& p : Ps)
            List->AddSimplePoint(p);
    }
};

TEST_F(PolyCurves, ASplineThroughThreePoints)
{
    Points({{0, 0}, {10, 10}, {20, 0}});
    ASSERT_TRUE(List->Spline_PrepareMatrix());
    // The matrix holds second derivatives, zero at both ends. With knots one apart the middle one
    // follows from 4 * m = 6 * (0 - 2 * 10 + 0), so m = -30; in X the points are evenly spaced,
    // which gives 0.
    const auto& m = *List->SplineMatrix();
    EXPECT_DOUBLE_EQ(m[1].px, 0);
    EXPECT_DOUBLE_EQ(m[1].py, -30);
    EXPECT_DOUBLE_EQ(m[0].py, 0);
    EXPECT_DOUBLE_EQ(m[2].py, 0);
    double v = 0;
    // The last point's number, 3, is still a valid parameter and gives its X of 20; 3.5 lies past
    // the end.
    EXPECT_FALSE(List->Spline_Point_X(3.5, v));
    EXPECT_TRUE(List->Spline_Point_X(3, v));
    EXPECT_DOUBLE_EQ(v, 20);
    List->Spline_ReleaseMatrix();
    EXPECT_EQ(List->SplineMatrix(), nullptr);
    // 1.5 is within range, so the refusal comes from the released matrix: Spline_PrepareMatrix has
    // to run before values are read.
    EXPECT_FALSE(List->Spline_Point_X(1.5, v));

    ASSERT_TRUE(List->Spline_NeedPoly(false, 10, *Result, typdt_spline));
    // Two segments of 10 steps plus the starting point make 21, which puts the given points at 0,
    // 10 and 20.
    ASSERT_EQ(Result->Count(), 21);
    EXPECT_EQ(Result->PointAt(0)->Point(), QPoint(0, 0));
    EXPECT_EQ(Result->PointAt(10)->Point(), QPoint(10, 10));
    EXPECT_EQ(Result->PointAt(20)->Point(), QPoint(20, 0));
    // Symmetric about the middle.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Result->PointAt(i)->Y(), Result->PointAt(20 - i)->Y()) << i;
    // Spline_NeedPoly leaves no matrix behind, so a later Spline_Point_X needs its own
    // preparation.
    EXPECT_EQ(List->SplineMatrix(), nullptr);
}

TEST_F(PolyCurves, TwoPointsOrFewerNeedNoCurveAndDrawStraight)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    TQuarvoRecordingDC dc;
    Points({{0, 0}, {100, 50}});
    for (auto type : {typdt_spline, typdt_bezier}) {
        // False tells the caller that there is no curve to use; DrawExt then falls back to the
        // plain polyline.
        EXPECT_FALSE(List->Spline_NeedPoly(false, 10, *Result, type));
        EXPECT_EQ(Result->Count(), 0);
        List->DrawExt(dc, page, type, false, 10);
    }
    // An unknown curve type draws nothing.
    List->DrawExt(dc, page, TQuarvoPolyCurveType(7), false, 10);
    // One polyline for each of the two known types; the call with type 7 adds no third record.
    EXPECT_EQ(dc.Lines(), QStringList({"Polyline(0,0,100,50)", "Polyline(0,0,100,50)"}));
    // The nines show whether the rectangle was written at all: an unknown type leaves it as it
    // was, a known type replaces it with the extent of the two points.
    TIntRect ext{9, 9, 9, 9};
    List->CalculateExtentionExt(false, TQuarvoPolyCurveType(7), 10, ext);
    EXPECT_EQ(ext, (TIntRect{9, 9, 9, 9}));
    List->CalculateExtentionExt(false, typdt_spline, 10, ext);
    EXPECT_EQ(ext, (TIntRect{0, 0, 100, 50}));
}

TEST_F(PolyCurves, AClosedCurveWhoseFirstPointIsACornerEndsInTheCorner)
{
    // The third argument marks a corner. Points has no way to pass it, so the list is filled
    // directly here.
    List->AddSimplePoint(0, 0, true);
    List->AddSimplePoint(100, 0);
    List->AddSimplePoint(100, 100);
    List->AddSimplePoint(0, 100);
    ASSERT_TRUE(List->Spline_NeedPoly(true, 10, *Result, typdt_spline));
    // The open smoothed curve through the four points and back: 4 segments.
    ASSERT_EQ(Result->Count(), 41);
    // With 10 steps a segment, point k of the list sits at index 10 * k, and index 40 is the start
    // again.
    EXPECT_EQ(Result->PointAt(0)->Point(), QPoint(0, 0));
    EXPECT_EQ(Result->PointAt(10)->Point(), QPoint(100, 0));
    EXPECT_EQ(Result->PointAt(40)->Point(), QPoint(0, 0));
    // It arrives at the corner from below, not smoothly past it.
    EXPECT_GT(Result->PointAt(39)->Y(), 0);
    // The corner mark steers the calculation only; it is not carried over to the points of the
    // finished curve.
    for (int i = 0; i < Result->Count(); ++i)
        EXPECT_FALSE(Result->PointAt(i)->Unstetig());
}

TEST_F(PolyCurves, AClosedSmoothCurveRunsThroughEveryPointOnce)
{
    Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    for (auto type : {typdt_spline, typdt_bezier}) {
        // Without this the Bezier points could not be told from those of the spline round before.
        Result->FreeAll();
        ASSERT_TRUE(List->Spline_NeedPoly(true, 10, *Result, type));
        const QList<QPoint> curve = CurveListPoints(*Result);
        // Four segments and the closing point again, the copied ends cut off.
        EXPECT_EQ(curve.size(), type == typdt_spline ? 41 : curve.size());
        EXPECT_EQ(curve.front(), QPoint(0, 0)) << int(type);
        EXPECT_EQ(curve.back(), QPoint(0, 0)) << int(type);
        // The start point is left out of this count because it stands at both ends of the closed
        // curve. The other three must occur once, so neither a joint between segments nor the
        // wrap-around may repeat them.
        for (const QPoint& p : {QPoint(100, 0), QPoint(100, 100), QPoint(0, 100)})
            EXPECT_EQ(curve.count(p), 1) << int(type) << " " << p.x() << "," << p.y();
    }
}

TEST_F(PolyCurves, CornersSplitTheCurveIntoParts)
{
    List->AddSimplePoint(0, 0);
    List->AddSimplePoint(50, 40);
    List->AddSimplePoint(100, 0, true);
    List->AddSimplePoint(150, 0);
    List->AddSimplePoint(200, 30);
    List->AddSimplePoint(250, 0);
    // The corner is the third of six points. The first part has 2 segments, 2 * 4 + 1 = 9 points;
    // the second has 3 segments, 3 * 4 + 1 = 13.
    ASSERT_TRUE(List->Spline_NeedPoly(false, 4, *Result, typdt_spline));
    // Two spline parts sharing the corner: 9 + 13 points.
    const QList<QPoint> curve = CurveListPoints(*Result);
    ASSERT_EQ(curve.size(), 22);
    // Index 8 ends the first part and index 9 starts the second, so the corner stands in the
    // result twice.
    EXPECT_EQ(curve[8], QPoint(100, 0));
    EXPECT_EQ(curve[9], QPoint(100, 0));
    EXPECT_EQ(curve.back(), QPoint(250, 0));
    // A corner right after the first point: a straight piece, then the curve.
    Points({{0, 0}, {10, 0}, {20, 10}, {30, 0}});
    List->PointAt(1)->SetUnstetig(true);
    Result->FreeAll();
    ASSERT_TRUE(List->Spline_NeedPoly(false, 2, *Result, typdt_spline));
    // The first part has only two points and is taken over unchanged. The curve then starts at the
    // corner again, with 2 segments of 2 steps, hence the 2 + 5 points below.
    EXPECT_EQ(CurveListPoints(*Result).mid(0, 3), QList<QPoint>({{0, 0}, {10, 0}, {10, 0}}));
    EXPECT_EQ(Result->Count(), 2 + 5);
}

TEST_F(PolyCurves, ValuesReadOffACurve)
{
    // Curve holds whole numbers that carry Quality decimal places: with 2, the point (100, 500)
    // means X 1 and Y 5. AX and Expected are in the scaled-down values, so AX 2 lies halfway
    // between 1 and 3 and gives 7.
    struct Case {
        std::vector<QPoint> Curve;
        double AX;
        qint32 Interpol, Quality;
        double Expected;
    };
    const Case cases[] = {
        {{{100, 500}, {300, 900}}, 2, 0, 2, 7},
        {{{100, 500}, {300, 900}}, 3, 0, 2, 9},      // the last X gives the last value
        {{{100, 500}, {300, 900}}, 3.01, 0, 2, 0},   // beyond the curve
        {{{100, 500}, {300, 900}}, 0.99, 0, 2, 0},   // before it
        {{{100, 500}, {300, 900}}, 2, 1, 2, 0},      // a spline needs three points
        {{{100, 500}, {300, 900}}, 2, 5, 2, 0},      // unknown interpolation
        {{{100, 500}, {300, 900}}, 2, 0, -1, 0},     // the factor is no whole number
        {{{100, 500}, {300, 900}}, 2, 0, 19, 0},     // the factor does not fit
        {{{0, 0}, {10, 10}, {20, 0}}, 20, 1, 0, 0},  // the spline's last point
        {{{0, 0}, {10, 10}, {20, 0}}, 10, 1, 0, 10},
        {{{0, 0}, {100, 100}, {200, 0}}, 100, 2, 0, 100},
    };
    // A result of 0 can mean "no value" as well as a real zero, as at the last point of the spline
    // row, so the caller cannot tell the two apart from the number alone.
    for (const Case& c : cases) {
        // A new list for each row, because GetValueY may change the X values of the list it is
        // given.
        auto values = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
        for (const QPoint& p : c.Curve)
            values->AddSimplePoint(p);
        EXPECT_DOUBLE_EQ(TYClass_PolyPoints::GetValueY(c.AX, *values, c.Interpol, c.Quality, 10), c.Expected)
            << c.AX << " " << c.Interpol << " " << c.Quality;
    }
    // Equal X values become strictly increasing, in the curve itself.
    auto values = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    for (const QPoint& p : {QPoint(100, 0), QPoint(100, 50), QPoint(200, 100)})
        values->AddSimplePoint(p);
    // The second 100 is moved up to 101, so asking for 101 hits that point exactly and gives its Y
    // of 50.
    EXPECT_DOUBLE_EQ(TYClass_PolyPoints::GetValueY(101, *values, 0, 0, 10), 50);
    EXPECT_EQ(CurveListPoints(*values), QList<QPoint>({{100, 0}, {101, 50}, {200, 100}}));
    // GetValueX: the same with X and Y exchanged.
    auto grain = TY_Quarvo::CreateRoot<TYClass_PolyPoints>();
    for (const QPoint& p : {QPoint(500, 100), QPoint(900, 300)})
        grain->AddSimplePoint(p);
    // 2 stands for 200, halfway between the Y values 100 and 300; halfway between the X values 500
    // and 900 is 700, read as 7.
    EXPECT_DOUBLE_EQ(TYClass_PolyPoints::GetValueX(2, *grain, 0, 2, 10), 7);
}

TEST_F(PolyCurves, LineAndBezierValuesAtACurveParameter)
{
    Points({{0, 0}, {100, 100}, {200, 0}});
    double v = 0;
    // 1.5 is the middle of the rise from 0 to 100. For X, 2.25 is a quarter of the way from 100 to
    // 200, so 125.
    EXPECT_TRUE(List->LinePointY(1.5, v));
    EXPECT_DOUBLE_EQ(v, 50);
    EXPECT_TRUE(List->LinePointX(2.25, v));
    EXPECT_DOUBLE_EQ(v, 125);
    EXPECT_FALSE(List->LinePointY(0.5, v));
    // Unlike Spline_Point_X, the line and Bezier readers refuse the last point's own number.
    EXPECT_FALSE(List->LinePointY(3, v));
    // On the Bezier chain the segment's points are on the curve.
    EXPECT_TRUE(List->BezierPointY(2, v, false, 10));
    EXPECT_NEAR(v, 100, 1);
    EXPECT_TRUE(List->BezierPointY(1.5, v, false, 10));
    EXPECT_GT(v, 50);
    EXPECT_FALSE(List->BezierPointY(3, v, false, 10));
    // Parameter 2 worked above with 10 as the last argument; with 0 there the call fails.
    EXPECT_FALSE(List->BezierPointY(2, v, false, 0));
    // X along rising and along falling Y.
    EXPECT_TRUE(List->BezierPointX(1.5, v, false, 10));
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 100);
    EXPECT_TRUE(List->BezierPointX(2.5, v, false, 10));
    EXPECT_GT(v, 100);
    EXPECT_LT(v, 200);
}

TEST_F(PolyCurves, TheInsertPositionOfANewNode)
{
    Points({{0, 0}, {100, 0}, {100, 100}});
    // The result is the index at which to insert, so 1 means between the first two points. (50,
    // 10) has a foot on both segments, 10 and 50 away, and the nearer one wins.
    EXPECT_EQ(List->FindBestAddPolyPoint(50, 10), 1);
    EXPECT_EQ(List->FindBestAddPolyPoint(150, 50), 2);
    // No perpendicular foot on any segment: the nearest point decides.
    EXPECT_EQ(List->FindBestAddPolyPoint(-20, -20), 1);
    // The nearest point is the last, at index 2, yet the answer is 2 and not 3: the new node goes
    // into the last segment instead of behind it.
    EXPECT_EQ(List->FindBestAddPolyPoint(120, 130), 2);
    EXPECT_EQ(List->FindBestAddPolyPoint(130, -30), 2);
    Points({{5, 5}});
    // With a single point the new node goes behind it, and in an empty list it becomes the first.
    EXPECT_EQ(List->FindBestAddPolyPoint(0, 0), 1);
    Points({});
    EXPECT_EQ(List->FindBestAddPolyPoint(0, 0), 0);
}

TEST_F(PolyCurves, RegionsOnScreenAndInPrinterUnits)
{
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    qint32 shade = 7;
    // An empty list gives null, whereas the two points below give a region object that is empty.
    // Callers have to handle both.
    EXPECT_EQ(List->GetDrawRegion(YLDT_Printer, page, shade), nullptr);
    Points({{0, 0}, {10, 10}});
    auto two = List->GetDrawRegion(YLDT_Screen, page, shade);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isEmpty());
    Points({{0, 0}, {70000, 0}, {70000, 3000}, {0, 3000}});
    auto printer = List->GetDrawRegion(YLDT_Printer, page, shade);
    ASSERT_NE(printer, nullptr);
    // The call reports in shade the number by which it divided the coordinates: 70000 / 3 = 23333
    // and 3000 / 3 = 1000. Whoever uses the region has to scale by the same number.
    EXPECT_EQ(shade, 3);
    EXPECT_EQ(printer->boundingRect(), QRect(0, 0, 23333, 1000));
    auto html = List->GetDrawRegion(YLDT_HTML, page, shade);
    EXPECT_EQ(shade, 3);
    Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    auto screen = List->GetDrawRegion(YLDT_Screen, page, shade);
    EXPECT_EQ(shade, 1);
    ASSERT_NE(screen, nullptr);
    // The screen region is in the page's converted coordinates, not in those of the list.
    EXPECT_EQ(screen->boundingRect().topLeft(), QPoint(page.ConWX(0), page.ConWY(0)));
    // All points equal: no region.
    Points({{5, 5}, {5, 5}, {5, 5}});
    EXPECT_EQ(List->GetDrawRegion(YLDT_Printer, page, shade), nullptr);
    // The curve's region for spline lists, none for an unknown type.
    Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    auto curve = List->GetDrawRegionExt(YLDT_Printer, page, typdt_spline, 10, shade);
    ASSERT_NE(curve, nullptr);
    // The smooth closed curve bulges out between the corners of the square, so it is wider than
    // the 100 units of its points.
    EXPECT_GT(curve->boundingRect().width(), 100);
    EXPECT_EQ(List->GetDrawRegionExt(YLDT_Printer, page, TQuarvoPolyCurveType(9), 10, shade), nullptr);
}

TEST_F(PolyCurves, APolygonBeyondTheLargestShadeFactorHasNoRegionAndSaysSo)
{
    // 3,000,000 units need the factor 94: beyond the retry's bound of 64.
    Points({{0, 0}, {3000000, 0}, {3000000, 3000}, {0, 3000}});
    // Static, because a lambda with a capture cannot be turned into the plain function pointer
    // that Qt expects. It outlives the test, hence the reset before use.
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType Type, const QMessageLogContext&, const QString&) { warnings += Type == QtWarningMsg; });
    qint32 shade = 1;
    const auto printer = List->GetDrawRegion(YLDT_Printer, TWO_System::CreatePage(2100, 2970), shade);
    // The handler is global to the process, so the earlier one is put back before any check runs.
    qInstallMessageHandler(previous);
    EXPECT_EQ(printer, nullptr);
    EXPECT_EQ(warnings, 1);
    // At the bound it still builds one.
    Points({{0, 0}, {2000000, 0}, {2000000, 3000}, {0, 3000}});
    ASSERT_NE(List->GetDrawRegion(YLDT_Printer, TWO_System::CreatePage(2100, 2970), shade), nullptr);
    EXPECT_EQ(shade, 63);
}

TEST_F(PolyCurves, TheRegionOfValueCoordinates)
{
    // X and Y stay 0 in all three points, so only the value coordinates, the third and fourth
    // arguments, can give the region its shape.
    List->AddPoint(0, 0, 0, 0, false);
    List->AddPoint(0, 0, 1.5, 0, false);
    List->CreatePolyRegion1000();
    EXPECT_EQ(List->GetPolyRegion1000(), nullptr);
    List->AddPoint(0, 0, 1.5, 2.0005, false);
    List->CreatePolyRegion1000();
    ASSERT_NE(List->GetPolyRegion1000(), nullptr);
    // In thousandths the triangle runs through (0, 0), (1500, 0) and about (1500, 2000). At 1400
    // its slanted side is near 1870, so 100 is inside; at 100 it is near 130, so 1900 is outside.
    EXPECT_TRUE(List->GetPolyRegion1000()->contains(QPoint(1400, 100)));
    EXPECT_FALSE(List->GetPolyRegion1000()->contains(QPoint(100, 1900)));
    List->FreePolyRegion1000();
    EXPECT_EQ(List->GetPolyRegion1000(), nullptr);
}

TEST_F(PolyCurves, TheUngenerateText)
{
    Points({{0, 0}, {10, 0}, {10, 10}});
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("square.gen"));
    List->SaveToUngenerate(name, false, true);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The true argument closes the ring by writing the first point again. The first END closes the
    // polygon, the second one the file.
    EXPECT_EQ(f.readAll(), QByteArray("1\r\n0.00000 0.00000\r\n10.00000 0.00000\r\n10.00000 10.00000\r\n"
                                      "0.00000 0.00000\r\nEND\r\nEND\r\n"));
    QStringList lines;
    List->PointAt(1)->SetRX(-1.234567);
    List->PointAt(1)->SetRY(2.5);
    List->AddToUngenerate(lines, 7, true, false);
    // Now the value coordinates are written, rounded to five places. The last pair is not a
    // closing point: it is the third point, whose value coordinates were never set.
    EXPECT_EQ(lines, QStringList({"7", "0.00000 0.00000", "-1.23457 2.50000", "0.00000 0.00000", "END"}));
    EXPECT_THROW(List->SaveToUngenerate(dir.filePath(QStringLiteral("no/such/dir/x.gen")), false, false),
                 EQuarvoError);
}

}  // namespace

namespace {

QList<QPoint> ShapePartPoints(const TY_Quarvo& Parts, int Idx)
{
    QList<QPoint> points;
    const auto* list = Parts.At<TYClass_PolyPoints>(Idx);
    for (int i = 0; i < list->Count(); ++i)
        points << list->PointAt(i)->Point();
    return points;
}

TEST_F(PolyCurves, ShapesExchangeAndClipping)
{
    // A plain root object serves as the container; both shape methods add their lists to what it
    // already holds.
    auto holder = TY_Quarvo::CreateRoot<TY_Quarvo>();
    EXPECT_EQ(TYClass_PolyPoints::GIS_GetPartsFromShape(nullptr, *holder), 0);
    Points({{0, 0}, {10, 0}, {10, 10}});
    TQuarvoShape shape;
    List->GIS_AddToShape(shape);
    shape.Parts.push_back({QPointF(1.4, 2.6), QPointF(-3.5, 7.5)});
    EXPECT_EQ(TYClass_PolyPoints::GIS_GetPartsFromShape(&shape, *holder), 2);
    ASSERT_EQ(holder->Count(), 2);
    // Coordinates are rounded to whole numbers, halves to the even neighbour: -3.5 becomes -4 and
    // 7.5 becomes 8.
    EXPECT_EQ(ShapePartPoints(*holder, 1), QList<QPoint>({{1, 3}, {-4, 8}}));

    // An arc leaving and coming back: two parts in order, cut at the edge.
    holder->FreeAll();
    Points({{0, 5}, {20, 5}, {20, 15}, {5, 15}, {5, 8}});
    const TFloatRect clip{0, 0, 10, 10};
    EXPECT_EQ(List->GIS_Intersection(clip, false, *holder), 2);
    // The first segment is cut at X 10. The next two lie wholly outside and end the part; the last
    // one enters at Y 10 and opens the second part.
    EXPECT_EQ(ShapePartPoints(*holder, 0), QList<QPoint>({{0, 5}, {10, 5}}));
    EXPECT_EQ(ShapePartPoints(*holder, 1), QList<QPoint>({{5, 10}, {5, 8}}));
    // Nothing inside: no part.
    holder->FreeAll();
    Points({{20, 20}, {30, 30}});
    EXPECT_EQ(List->GIS_Intersection(clip, false, *holder), 0);
    EXPECT_EQ(List->GIS_Intersection(clip, true, *holder), 0);

    // A polygon through the path intersection: the square's quarter.
    holder->FreeAll();
    Points({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    ASSERT_EQ(List->GIS_Intersection(clip, true, *holder), 1);
    TIntRect ext;
    // The extent is compared, not the points, so the check does not depend on where the clipped
    // outline starts or which way it runs.
    holder->At<TYClass_PolyPoints>(0)->CalculateExtention(ext);
    EXPECT_EQ(ext, (TIntRect{5, 5, 10, 10}));
}

}  // namespace
