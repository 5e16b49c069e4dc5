// The line element: its normal form and extent, the hit test by the foot
// of the perpendicular, its grips and Shift constraint, the rule that it
// never collapses, its world offset, and the attribute record that an
// empty one never reaches the stream.
#include "core/TQuarvoStream.h"
#include "core/TY_ObjectStream.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawLine.h"

namespace {

using DrawLine = StandardElements;

TEST_F(DrawLine, TheElementRectangleBecomesAStartAndAnOffsetInNormalForm)
{
    // The cases cover an upward line, a level line drawn to the left, a line already in normal
    // form and an upright line drawn upwards. Only the third keeps its start: the second runs from
    // (10, 50) to (-20, 50), so -20 becomes the new start and the width turns positive.
    const struct {
        TIntRect Rect;
        QPoint Start;
        qint32 XWide, YWide;
    } cases[] = {
        {{10, 50, 30, -20}, {40, 30}, -30, 20},
        {{10, 50, -30, 0}, {-20, 50}, 30, 0},
        {{10, 50, 30, 20}, {10, 50}, 30, 20},
        {{10, 50, 0, -5}, {10, 45}, 0, 5},
    };
    for (const auto& c : cases) {
        auto* line = Add<TYClass_DrawLine>();
        line->SetElementRectangle(c.Rect);
        EXPECT_EQ(line->StartPoint(), c.Start);
        EXPECT_EQ(line->Basic()->XWide(), c.XWide);
        EXPECT_EQ(line->Basic()->YWide(), c.YWide);
    }
}

TEST_F(DrawLine, AStraightLineHasAnExtentAroundIt)
{
    // Worked out by the same rule as in the element, because the value of W2Pix() depends on the
    // world system set up last and a fixed number would tie the test to it.
    const qint32 m = std::max<qint32>(1, W2Pix());
    auto* vertical = Add<TYClass_DrawLine>();
    vertical->SetElementRectangle({200, 100, 0, 100});
    EXPECT_EQ(vertical->Runtime.ExtR, (TIntRect{200 - m, 100, 200 + m, 200}));
    auto* horizontal = Add<TYClass_DrawLine>();
    horizontal->SetElementRectangle({200, 100, 50, 0});
    EXPECT_EQ(horizontal->Runtime.ExtR, (TIntRect{200, 100 - m, 250, 100 + m}));
    auto* leftDown = Add<TYClass_DrawLine>();
    // A negative width is valid normal form as long as the height is positive, so the ends are not
    // exchanged and the extent has to reach left from the start, from 150 to 200.
    leftDown->SetElementRectangle({200, 100, -50, 30});
    EXPECT_EQ(leftDown->Runtime.ExtR, (TIntRect{150, 100, 200, 130}));
}

TEST_F(DrawLine, TheHitTestMeasuresFromTheFootOfThePerpendicular)
{
    auto* line = Add<TYClass_DrawLine>();
    line->SetElementRectangle({100, 100, 100, 100});  // diagonal to (200, 200)
    // (153, 147) and (160, 140) share the foot (150, 150) and differ only in distance, 3 against
    // 10 per axis. (99, 99) lies within the widened extent, but its foot falls before the start.
    // (210, 210) is already outside the extent widened by 5, while both ends themselves count as
    // hits.
    const struct {
        QPoint Mouse;
        bool Hit;
    } cases[] = {
        {{150, 150}, true},  {{153, 147}, true}, {{160, 140}, false}, {{99, 99}, false},
        {{210, 210}, false}, {{100, 100}, true}, {{200, 200}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(line->CheckSelectableOnPoint(c.Mouse, 5), c.Hit) << c.Mouse.x() << "," << c.Mouse.y();
    auto* vertical = Add<TYClass_DrawLine>();
    vertical->SetElementRectangle({300, 100, 0, 100});
    EXPECT_TRUE(vertical->CheckSelectableOnPoint({303, 150}, 5));
    // On x this point is as close as the hit above; it fails because y 250 lies past the lower end
    // at 200 by more than the selection width.
    EXPECT_FALSE(vertical->CheckSelectableOnPoint({303, 250}, 5)) << "beyond the end";
}

TEST_F(DrawLine, ShiftAndTheNoCollapseRuleCorrectTheDrag)
{
    auto* line = Add<TYClass_DrawLine>();
    line->SetElementRectangle({100, 100, 100, 10});
    qint32 byX = 20, byY = 3;
    // The wanted offset is (120, 13). Since 3 * 13 is below 120, the height is removed by a ByY of
    // -10 while ByX passes unchanged.
    line->CheckByXByY(4, false, true, 5, byX, byY);
    EXPECT_EQ(qint64(line->Basic()->YWide()) + byY, 0) << "a small vertical move makes it horizontal";
    EXPECT_EQ(byX, 20);

    auto* steep = Add<TYClass_DrawLine>();
    steep->SetElementRectangle({100, 100, 10, 100});
    byX = 2, byY = 30;
    // The mirrored case: the wanted offset (12, 130) is steep enough for the width to go, which
    // makes ByX -10.
    steep->CheckByXByY(4, false, true, 5, byX, byY);
    EXPECT_EQ(qint64(steep->Basic()->XWide()) + byX, 0) << "vertical";

    auto* diagonal = Add<TYClass_DrawLine>();
    diagonal->SetElementRectangle({100, 100, 100, 60});
    byX = 0, byY = 0 + 10;
    diagonal->CheckByXByY(4, false, true, 5, byX, byY);
    // Neither direction dominates in the wanted offset (100, 70), so both take the larger value
    // and ByY grows from 10 to 40.
    EXPECT_EQ(qint64(diagonal->Basic()->XWide()) + byX, qint64(diagonal->Basic()->YWide()) + byY);

    // The start dragged onto the end: the line keeps the length World2.
    byX = 100, byY = 60;
    TQuarvoRecordingDC dc;
    // CheckByXByY has not changed the line so far, so its offset is still (100, 60) and this move
    // would put the start exactly on the end. The rule raises ByX to 105.
    diagonal->CheckByXByY(1, false, false, 5, byX, byY);
    // The width becomes 100 - 105 = -5 with height 0, which is not normal form, so CornerMove also
    // exchanges the ends.
    diagonal->CornerMove(dc, 1, false, byX, byY, 5);
    EXPECT_EQ(std::abs(diagonal->Basic()->XWide()), 5);
    EXPECT_EQ(diagonal->Basic()->YWide(), 0);
    // The end dragged onto the start likewise.
    auto* other = Add<TYClass_DrawLine>();
    other->SetElementRectangle({100, 100, 40, 30});
    byX = -40, byY = -30;
    // Here ByX goes from -40 to -35, which leaves a width of 5 without an exchange of the ends.
    other->CheckByXByY(4, false, false, 5, byX, byY);
    other->CornerMove(dc, 4, false, byX, byY, 5);
    EXPECT_EQ(other->Basic()->XWide(), 5);
    EXPECT_EQ(other->Basic()->YWide(), 0);
}

TEST_F(DrawLine, ItsWorldOffsetFollowsTheProjectionsDirections)
{
    auto* line = Add<TYClass_DrawLine>();
    TYClass_ProjectionParams* projection = Graphic->GraphicPage()->ProjectionParams();
    projection->SetScaleX(2);
    projection->SetScaleY(2);
    projection->SetXDirectionRight(false);
    line->SetElementRectangle({100, 100, 50, 20});
    EXPECT_LT(line->Basic()->RXWide(), 0);
    EXPECT_GT(line->Basic()->RYWide(), 0);
    projection->SetXDirectionRight(true);
    projection->SetYDirectionDown(false);
    // The line was placed under the earlier directions, so the world offset is computed again
    // explicitly. That RXWide turns positive also shows that the earlier sign change does not
    // linger.
    line->CalcWorldCoord();
    EXPECT_GT(line->Basic()->RXWide(), 0);
    EXPECT_LT(line->Basic()->RYWide(), 0);
}

TEST_F(DrawLine, GripsFeedbackAndSnappingUseTheEnds)
{
    auto* line = Add<TYClass_DrawLine>();
    line->SetElementRectangle({100, 100, 100, 50});
    TQuarvoRecordingDC grips;
    std::array<QPoint, 4> anchors;
    // Marks the four anchors as unused. Default points would be (0, 0), which counts as a real
    // position.
    anchors.fill(QPoint(-1, -1));
    line->SelectionOutline(grips, PageWorld(), 2, QPoint(200, 150), anchors);
    EXPECT_EQ(grips.Lines(), QStringList{QStringLiteral("Rectangle(98,98,103,103)")})
        << "the end on the position point has no grip";

    TQuarvoRecordingDC faks;
    line->DrawFaks(faks, fm_draw, PageWorld(), 4, 10, 5);
    // Grip 2 does not exist on a line, so the recording must still hold just the one line from the
    // call before.
    line->DrawFaks(faks, fm_draw, PageWorld(), 2, 10, 5);
    ASSERT_EQ(faks.Records().size(), 1u) << "the other grips draw nothing";
    // Grip 4 moves the end alone: (200, 150) plus (10, 5) is (210, 155), and the start stays at
    // (100, 100).
    EXPECT_EQ(faks.Records().front().Values, (std::vector<qint32>{100, 100, 210, 155}));
    EXPECT_EQ(faks.Records().front().ROP2, R2_NOTXORPEN);

    QPoint snapped;
    // The mouse is 5 and 2 away from the end, so this relies on a snap tolerance of at least 5. A
    // null page will do because the line's SnapPoint does not use it.
    EXPECT_TRUE(line->SnapPoint(nullptr, {205, 148}, snapped));
    EXPECT_EQ(snapped, QPoint(200, 150));
    EXPECT_FALSE(line->SnapPoint(nullptr, {150, 125}, snapped)) << "the middle is no snap point";

    // With no move the record must show the line as it stands, its second point being an end and
    // no longer a size.
    line->SetPosPoint(1, 0, 0, 0);
    const TYL_ObjPKoord& p = Graphic->GraphicPage()->ObjPosPoint;
    EXPECT_EQ(p.ObjPointType, PPT_Line);
    EXPECT_EQ(QPoint(p.ObjPointX2, p.ObjPointY2), QPoint(200, 150)) << "the record holds both ends";
}

TEST_F(DrawLine, AGroupScalesItsEndsAndAFlatGroupLeavesItAlone)
{
    auto* group = Graphic->AddElement<TYTest_Group>();
    group->SetElementPosition(TIntRect{0, 0, 100, 100});
    auto* line = group->AddChild<TYClass_DrawLine>();
    line->SetElementRectangle({10, 20, 30, 40});
    // The factors are 2 across and 0.5 down, different on purpose so that mixed-up axes would show
    // in the result.
    line->ScaleToNewGroupSize({0, 0, 200, 50});
    EXPECT_EQ(line->StartPoint(), QPoint(20, 10));
    EXPECT_EQ(line->Basic()->XWide(), 60);
    EXPECT_EQ(line->Basic()->YWide(), 20);
    // A height of 0 would mean dividing by zero for the vertical factor. The whole scaling is
    // skipped then, including the horizontal part that could have been computed.
    group->SetElementPosition(TIntRect{0, 0, 100, 0});
    line->ScaleToNewGroupSize({0, 0, 300, 300});
    EXPECT_EQ(line->StartPoint(), QPoint(20, 10));
    EXPECT_EQ(line->Basic()->XWide(), 60);
}

TEST_F(DrawLine, AnEmptyAttributeRecordNeverReachesTheStream)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_DrawLine>();
    line->SetElementRectangle({10, 20, 30, 40});
    // Precondition for the size comparisons below: the first stream has to be written with an
    // empty record.
    ASSERT_TRUE(line->Attributes()->IsEmpty());
    EXPECT_EQ(line->Attributes()->AttributeType, gat_Line);
    TQuarvoStream empty;
    line->SaveQuarvoClassToStream(empty);
    ASSERT_NE(line->Attributes(), nullptr) << "back after writing";
    // Position matters as well as presence: the record must return to its place as the last child.
    EXPECT_EQ(line->IndexOf(line->Attributes()), line->Count() - 1);

    line->Attributes()->AttributeRecord()->SetValue(0, QStringLiteral("value"));
    TQuarvoStream filled;
    line->SaveQuarvoClassToStream(filled);
    EXPECT_GT(filled.Size(), empty.Size()) << "a record with a value is written";
    line->Attributes()->Clear();
    TQuarvoStream again;
    line->SaveQuarvoClassToStream(again);
    // Clearing the value has to bring back the short form; the same size as the first stream shows
    // that the record was left out again.
    EXPECT_EQ(again.Size(), empty.Size());

    // The stream has no attribute child: the loaded line gets an empty one.
    empty.SetPosition(0);
    // Loading starts from a new root object, so the record and its type checked below must come
    // from the line's own set-up and not from the stream.
    auto loaded = TY_Quarvo::CreateRoot<TYClass_DrawLine>();
    loaded->LoadQuarvoClassFromStream(empty);
    ASSERT_NE(loaded->Attributes(), nullptr);
    EXPECT_TRUE(loaded->Attributes()->IsEmpty());
    EXPECT_EQ(loaded->Attributes()->AttributeType, gat_Line);
    EXPECT_EQ(loaded->Basic()->Ident(), YLOT_DrawLine);
}

TEST_F(DrawLine, TheAttributeRecordComesBackWhenWritingFails)
{
    auto line = TY_Quarvo::CreateRoot<TYClass_DrawLine>();
    // The pointer is kept to show that the very same object returns after the failure, not a new
    // empty one.
    TYClass_GraphicElementAttributes* attributes = line->Attributes();
    // A child of a class without a stream ID makes the write fail after
    // the attributes were taken out.
    TY_Quarvo* unwritable = line->Insert(TY_Quarvo::CreateRoot<TYFrame_BasicRectPos>());
    TQuarvoStream stream;
    EXPECT_ANY_THROW(line->SaveQuarvoClassToStream(stream));
    EXPECT_EQ(line->Attributes(), attributes) << "put back after the failed write";
    // The extra child is removed first, so that the count covers the line's regular children:
    // Basic, LineOutLine and Attributes.
    line->FreeI(unwritable);
    EXPECT_EQ(line->Count(), 3);
}

}  // namespace
