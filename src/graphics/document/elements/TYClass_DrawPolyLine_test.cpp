/*
 * Checks the polyline element with GoogleTest: its closed state, stored attributes, box, curve
 * cache, node edits, scaling, handles and DXF export. The fixture builds elements from literal
 * points and brings box and world coordinates up to date, so a test can start with an edit.
 * Drawing goes to a recording device context whose records are compared instead of pixels. The
 * last test uses another fixture and covers TYClass_UserPolyLine.
 */
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/testsupport/QuarvoDXFTest.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"

#include <QTemporaryDir>

namespace {

class DrawPolyLine : public StandardElements {
protected:
    // AddSimplePoint is followed by SetExtention and CalcWorldCoord because corner moves and
    // update rectangles start from the box. A test that changes the curve type afterwards has to
    // call SetExtention again.
    TYClass_DrawPolyLine* Poly(std::initializer_list<QPoint> Points)
    {
        auto* poly = Add<TYClass_DrawPolyLine>();
        for (const QPoint& p : Points)
            poly->PolyPoints()->AddSimplePoint(p);
        poly->SetExtention();
        poly->CalcWorldCoord();
        return poly;
    }
    // Sets main sign and background, the two values IsClosed looks at. The box is not
    // recalculated; that makes no difference for straight lines, but a smooth curve changes shape
    // when it closes.
    static void Fill(TYClass_DrawPolyLine* Poly, quint16 Sign, TWinColor Back)
    {
        TYClass_GraphicSign* sign = Poly->SignOutLine()->GetSign();
        sign->SignDefs()->MainSign1()->SetIndex(Sign);
        sign->Colors()->SetBackColor(Back);
    }
    static QList<QPoint> PointsOf(const TYClass_DrawPolyLine* Poly)
    {
        QList<QPoint> points;
        for (int i = 0; i < Poly->PolyPoints()->Count(); ++i)
            points << Poly->PolyPoints()->PointAt(i)->Point();
        return points;
    }
};

TEST_F(DrawPolyLine, ClosedOnlyWithMoreThanTwoPointsAndAFill)
{
    auto* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
    Fill(poly, 0, kWinWhite);
    EXPECT_FALSE(poly->IsClosed());
    EXPECT_EQ(poly->ATTRIBUTES_GetType(), gat_Line);
    // Sign and background are tried one at a time, since either of them alone has to be enough to
    // close the polygon.
    Fill(poly, 1, kWinWhite);
    EXPECT_TRUE(poly->IsClosed());
    EXPECT_EQ(poly->ATTRIBUTES_GetType(), gat_Area);
    Fill(poly, 0, 0x00FF00);
    EXPECT_TRUE(poly->IsClosed());
    // Sign and background are both set here, so it is the point count alone that keeps this one
    // open.
    auto* two = Poly({{0, 0}, {100, 0}});
    Fill(two, 1, 0x00FF00);
    EXPECT_FALSE(two->IsClosed());
    EXPECT_EQ(Poly({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}})->GetObjName(), QStringLiteral("Polygon (5)"));
    EXPECT_EQ(poly->Basic()->Ident(), YLOT_DrawPolyLine);
}

TEST_F(DrawPolyLine, AFormerPolygonsAttributesAreClearedWhenItIsStoredAsALine)
{
    auto* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
    Fill(poly, 1, kWinWhite);
    // The type is set by hand to match the filled polygon. If it still said gat_Line, the first
    // store would see a change of type and clear the value before it was written.
    poly->Attributes()->AttributeType = gat_Area;
    poly->Attributes()->AttributeRecord()->SetValue(0, QStringLiteral("forest"));
    TQuarvoStream area;
    poly->SaveQuarvoClassToStream(area);
    EXPECT_FALSE(poly->Attributes()->IsEmpty()) << "an area stays an area";
    // Removing the fill changes the derived type to gat_Line, and the second store clears the
    // record. The stream gets shorter because an empty record is left out, yet Attributes has to
    // be there again afterwards.
    Fill(poly, 0, kWinWhite);
    TQuarvoStream line;
    poly->SaveQuarvoClassToStream(line);
    ASSERT_NE(poly->Attributes(), nullptr);
    EXPECT_TRUE(poly->Attributes()->IsEmpty());
    EXPECT_EQ(poly->Attributes()->AttributeType, gat_Line);
    EXPECT_LT(line.Size(), area.Size());
}

TEST_F(DrawPolyLine, TheBoxIsTheCurvesWithAMinimumExtent)
{
    auto* vertical = Poly({{500, 100}, {500, 300}});
    // Repeats the element's own rule for the least extent, because W2Pix depends on the world
    // system used last and a fixed number could differ between runs.
    const qint32 m = W2Pix() == 0 ? 2 : W2Pix();
    EXPECT_EQ(vertical->Basic()->XPos(), 500);
    EXPECT_EQ(vertical->Basic()->XWide(), m);
    EXPECT_EQ(vertical->Basic()->YWide(), 200);
    // The box is m wide, but ExtR reaches m to both sides of x 500; the height of 200 is above the
    // minimum and stays.
    EXPECT_EQ(vertical->Runtime.ExtR, (TIntRect{500 - m, 100, 500 + m, 300}));
    auto* spline = Poly({{0, 0}, {100, 100}, {200, 0}, {300, 100}});
    spline->PolyCurve()->SetPolyCurveType(typdt_spline);
    spline->SetExtention();
    // The box of the drawn curve, which overshoots the nodes.
    TIntRect curve;
    // The quality of 10 has to equal the element's own, otherwise the two curves and their boxes
    // could differ.
    spline->PolyPoints()->CalculateExtentionExt(false, typdt_spline, 10, curve);
    EXPECT_EQ(spline->Runtime.ExtR, curve);
    EXPECT_NE(curve, (TIntRect{0, 0, 300, 100}));
}

TEST_F(DrawPolyLine, OneCalculationComputesTheCurveOnce)
{
    auto* poly = Add<TYClass_DrawPolyLine>();
    for (int i = 0; i < 200; ++i)
        poly->PolyPoints()->AddSimplePoint(i * 10, (i % 7) * 30);
    // The fill matters for the count. The region asks for the closed curve; were the element open,
    // SetExtention would have asked for the open one and the curve would be computed twice.
    Fill(poly, 1, kWinWhite);
    poly->PolyCurve()->SetPolyCurveType(typdt_spline);
    poly->SetExtention();
    qint32 shade = 1;
    TQuarvoRecordingDC dc;
    const QRegion region = poly->GetObjectContureRegion(YLDT_Screen, PageWorld(), shade);
    poly->DrawObjectContureToDevice(dc, PageWorld(), 0);
    EXPECT_FALSE(region.isEmpty());
    // Extent, region and drawing ask with the same form, type and quality, so the first
    // computation serves all three.
    EXPECT_EQ(poly->CurveComputations(), 1);
    // SetExtention drops the curve even though no node has changed, so the count goes up to 2.
    poly->SetExtention();
    EXPECT_EQ(poly->CurveComputations(), 2);
}

TEST_F(DrawPolyLine, NodesAreDeletedDownToTwo)
{
    auto* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
    TIntRect update;
    // Node 3 is the last of three. After its deletion the number 3 would lie outside the list, so
    // the selection falls back to 2.
    poly->ActSelPunkt = 3;
    poly->DeleteActKnoten(update);
    EXPECT_EQ(PointsOf(poly), QList<QPoint>({{0, 0}, {100, 0}}));
    EXPECT_EQ(poly->ActSelPunkt, 2) << "the new last node is selected";
    // With two nodes left the call does nothing.
    poly->DeleteActKnoten(update);
    EXPECT_EQ(poly->PolyPoints()->Count(), 2);
    // A selection beyond the list must not move a node.
    poly->ActSelPunkt = 9;
    poly->MoveKnoten(5, 5);
    EXPECT_EQ(PointsOf(poly), QList<QPoint>({{0, 0}, {100, 0}}));
}

TEST_F(DrawPolyLine, NodesAreFoundMovedAndInserted)
{
    auto* poly = Poly({{0, 0}, {100, 0}, {100, 100}});
    // The mouse lies 2 units from node 2 on both axes, inside the handle, and is then set onto the
    // node itself.
    QPoint mouse(98, 2);
    poly->FoundSelKnoten(mouse, PageWorld());
    EXPECT_EQ(poly->ActSelPunkt, 2);
    EXPECT_EQ(mouse, QPoint(100, 0));
    // This point is far from the three nodes, so the former selection of 2 is cleared.
    QPoint far(50, 50);
    poly->FoundSelKnoten(far, PageWorld());
    EXPECT_EQ(poly->ActSelPunkt, 0);
    poly->ActSelPunkt = 3;
    // Node 3 goes from x 100 to 120, and the box has to follow without a further call.
    poly->MoveKnoten(20, 0);
    EXPECT_EQ(poly->PolyPoints()->PointAt(2)->Point(), QPoint(120, 100));
    EXPECT_EQ(poly->Basic()->XWide(), 120);
    TIntRect update;
    // The point lies nearest to the first segment and goes in at index 1, which is selection 2. It
    // falls inside the old box, so the union of old and new extent is still 0, 0, 120, 100.
    poly->InsertKnoten(QPoint(50, 10), update);
    EXPECT_EQ(PointsOf(poly), QList<QPoint>({{0, 0}, {50, 10}, {100, 0}, {120, 100}}));
    EXPECT_EQ(poly->ActSelPunkt, 2);
    EXPECT_EQ(update, (TIntRect{0, 0, 120, 100}));
}

TEST_F(DrawPolyLine, ShiftConstrainsANewSegment)
{
    auto* poly = Poly({{0, 0}, {100, 0}});
    // X and Y are the offset entered, EX and EY the one expected. For (30, 8) three times 8 is 24,
    // below 30, so the segment becomes horizontal; for (30, 12) it is 36, so both sides take the
    // larger value 30. The negative cases check that the signs survive.
    struct Case {
        qint32 X, Y, EX, EY;
    } cases[] = {{30, 8, 30, 0},     {30, 12, 30, 30},     {5, 30, 0, 30},
                 {-30, 12, -30, 30}, {-30, -12, -30, -30}, {0, -30, 0, -30}};
    for (const Case& c : cases) {
        qint32 x = c.X, y = c.Y;
        poly->ShiftKorr(4, true, x, y);
        EXPECT_EQ(QPoint(x, y), QPoint(c.EX, c.EY)) << c.X << "," << c.Y;
    }
    qint32 x = 30, y = 8;
    // Corner 0 is a move of the whole element and passes through without constraint.
    poly->ShiftKorr(0, true, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(30, 8));
}

TEST_F(DrawPolyLine, CornerMovesScaleAboutTheFixedEdges)
{
    auto* poly = Poly({{0, 0}, {100, 50}, {200, 100}});
    TQuarvoRecordingDC dc;
    // The right grips: the left edge stays, x doubles.
    poly->CornerMove(dc, 4, false, 200, 0, 2);
    EXPECT_EQ(PointsOf(poly), QList<QPoint>({{0, 0}, {200, 50}, {400, 100}}));
    // The top-left grip: right and bottom stay; x 100 -> 400 - 0.75 * 300 = 175,
    // y 50 -> 100 - 0.75 * 50 = 62.5 -> 62 (to even).
    auto* other = Poly({{0, 0}, {100, 50}, {400, 100}});
    other->CornerMove(dc, 1, false, 100, 25, 2);
    // The first node was at the dragged corner and moves by exactly the offset: 400 - 0.75 * 400 =
    // 100 and 100 - 0.75 * 100 = 25.
    EXPECT_EQ(PointsOf(other), QList<QPoint>({{100, 25}, {175, 62}, {400, 100}}));
    // Snap: the nearest node within the distance, the later of equal ones.
    QPoint s;
    EXPECT_TRUE(other->SnapPoint(nullptr, QPoint(180, 60), s));
    EXPECT_EQ(s, QPoint(175, 62));
    EXPECT_FALSE(other->SnapPoint(nullptr, QPoint(250, 60), s));
}

TEST_F(DrawPolyLine, NodeHandlesAreDrawnInNotXor)
{
    auto* poly = Poly({{10, 10}, {100, 10}, {100, 100}});
    poly->ActSelPunkt = 2;
    TQuarvoRecordingDC dc;
    TYL_DrawOptions opt;
    opt.PolyKnoten = true;
    // Gives the context a known raster mode, so that the last check can tell whether DrawSelKnoten
    // restored it.
    dc.SetROP2(R2_COPYPEN);
    poly->DrawSelKnoten(dc, PageWorld(), opt);
    // One rectangle per node: straight lines add no marks for curve points.
    ASSERT_EQ(dc.Records().size(), 3u);
    for (const TQuarvoDCRecord& r : dc.Records())
        EXPECT_EQ(r.ROP2, R2_NOTXORPEN);
    EXPECT_EQ(dc.Records()[0].Pen.Color, TWinColor(0xFF0000));
    // Record 1 belongs to the second node, which is the selected one and is filled because its
    // Unstetig flag is not set.
    EXPECT_EQ(dc.Records()[1].Pen.Color, kWinBlack);
    EXPECT_EQ(dc.Records()[1].Brush.Color, kWinBlack);
    // The node at (10, 10) gets 3 pixels to each side, which gives 7 to 13.
    EXPECT_EQ(dc.Records()[0].ToString(), QStringLiteral("Rectangle(7,7,13,13)"));
    EXPECT_EQ(dc.ROP2(), R2_COPYPEN);
}

TEST_F(DrawPolyLine, ASplineBecomesItsCurvePointsAndReachesTheDxfAsThem)
{
    auto* poly = Poly({{0, 0}, {10, 10}, {20, 0}});
    poly->PolyCurve()->SetPolyCurveType(typdt_spline);
    poly->SetExtention();
    auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    // The group stands in for the export target: the element puts its outline into it, and
    // WriteDXFFile writes the group's elements to the file.
    poly->DrawObjectContureToIO(parent.get(), 0);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("spline.dxf"));
    DXFTest::WriteDXFFile(file, *parent->Elements(), PageWorld());
    QString failure;
    bool skipped = false;
    // A Python script reads the file back with ezdxf, so the check does not rest on the program's
    // own reader. Where the script cannot be run, the test is skipped instead of failing.
    const QJsonObject o = DXFTest::SummarizeDXFFile(
        QStringLiteral("import ezdxf, json, sys\n"
                       "d = ezdxf.readfile(sys.argv[1])\n"
                       "p = [e for e in d.modelspace() if e.dxftype() == 'LWPOLYLINE']\n"
                       "print(json.dumps({'polylines': len(p), 'points': len(p[0]) if p else 0}))\n"),
        file, failure, skipped);
    if (skipped) GTEST_SKIP() << failure.toStdString();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(o.value(QStringLiteral("polylines")).toInt(), 1);
    // Three nodes make two segments with 10 steps each, plus the starting point: 2 * 10 + 1 = 21.
    EXPECT_EQ(o.value(QStringLiteral("points")).toInt(), 21);

    // Now the nodes themselves become the curve. Index 10 is the end of the first segment and so
    // has to be the old middle node (10, 10).
    poly->CheckSplinePoints(poly->GetPolyCurve());
    EXPECT_EQ(poly->PolyPoints()->Count(), 21);
    EXPECT_EQ(poly->PolyPoints()->PointAt(10)->Point(), QPoint(10, 10));
}

TEST_F(DrawPolyLine, TheExportedOutlineFollowsTheForcedForm)
{
    auto* area = Poly({{0, 0}, {100, 0}, {100, 100}});
    Fill(area, 1, kWinWhite);
    auto* line = Poly({{0, 200}, {100, 200}, {100, 300}});
    Fill(line, 0, kWinWhite);
    const TYL_DrawFillOptions open = DrawFillOption(YLDT_OutLine) | DrawFillOption(YLDT_ForceOpenPoly);
    const TYL_DrawFillOptions closed = DrawFillOption(YLDT_OutLine) | DrawFillOption(YLDT_ForceClosePoly);
    struct TCase {
        TYClass_DrawPolyLine* Poly;
        TYL_DrawFillOptions Options;
        // The first two cases follow the fill; the other two force the opposite of what the fill
        // says, so an export that ignored the options would fail there.
        bool Closed;
    } cases[] = {{area, DrawFillOption(YLDT_OutLine), true},
                 {line, DrawFillOption(YLDT_OutLine), false},
                 {area, open, false},
                 {line, closed, true}};
    for (const TCase& c : cases) {
        auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
        c.Poly->DrawObjectContureToIO(parent.get(), c.Options);
        ASSERT_EQ(parent->Elements()->Count(), 1);
        auto* outline = QuarvoCast<TYClass_GrfExpOutLine>(parent->Elements()->AtQuarvo(0));
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->Closed, c.Closed) << int(c.Options);
        // The device draws the same form.
        TQuarvoRecordingDC dc;
        // Export and device choose their form in separate methods, so both are compared against
        // the same expectation.
        c.Poly->DrawObjectContureToDevice(dc, PageWorld(), c.Options);
        ASSERT_EQ(dc.Records().size(), 1u);
        EXPECT_EQ(dc.Records()[0].Operation,
                  c.Closed ? QStringLiteral("Polygon") : QStringLiteral("Polyline"));
    }
}

using UserPolyLine = StandardElementClasses;

TEST_F(UserPolyLine, DefaultsAndName)
{
    auto area = TY_Quarvo::CreateRoot<TYClass_UserPolyLine>();
    EXPECT_EQ(area->Decimals(), 2);
    EXPECT_FALSE(area->AbsoluteCoords());
    EXPECT_EQ(area->PolyCurve()->SplineQuality(), 10);
    // The SortIDs put the points first, then the sign outline, then the curve.
    EXPECT_EQ(area->PolyPoints()->SortID, 1);
    EXPECT_EQ(area->SignOutLine()->SortID, 2);
    EXPECT_EQ(area->PolyCurve()->SortID, 3);
    EXPECT_EQ(area->GetUserClassName(), QStringLiteral("Surfaces"));
    // A name given by the user replaces the default class name.
    area->SetName(QStringLiteral("Sand"));
    EXPECT_EQ(area->GetUserClassName(), QStringLiteral("Sand"));
    area->PolyPoints()->AddSimplePoint(1, 2);
    area->SetAbsoluteCoords(true);
    // The frame class offered for a point depends on the AbsoluteCoords setting of the element
    // that holds it.
    EXPECT_EQ(&area->PolyPoints()->PointAt(0)->GetFrameClass(nullptr), &TYFrame_PolyPointAbs::QClass);
    // The copy has to bring its points along, not just the settings.
    auto copy = area->CreateCopy();
    EXPECT_EQ(static_cast<TYClass_UserPolyLine*>(copy.get())->PolyPoints()->Count(), 1);
}

}  // namespace
