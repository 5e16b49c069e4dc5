// The frame every standard element shares (class IDs, kind after a load,
// names, help topics) and the rectangle: its corners, its temporary forms
// for other elements' frames and backgrounds, and its feedback.
#include "core/TQuarvoStream.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawRectangle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"
#include "graphics/document/elements/TYClass_DrawText.h"

namespace {

TEST_F(StandardElementClasses, AreBoundToTheirTableIDsAndTheirItemsComeBackWhole)
{
    // Pins each class to its number. The list below names the same classes again, so a new element
    // class has to be entered in both.
    ExpectClassBindings({{111, &TYClass_DrawRectangle::QClass},
                         {166, &TYClass_DrawText::QClass},
                         {887, &TYClass_YLTextRenderOptions::QClass},
                         {112, &TYClass_DrawLine::QClass},
                         {161, &TYClass_DrawCircle::QClass},
                         {146, &TYClass_DrawEllipse::QClass},
                         {145, &TYClass_DrawSymbol::QClass},
                         {510, &TYClass_GraphicElementAttributes::QClass}});
    const std::vector<TY_ClassInfo*> own = {
        &TYClass_DrawRectangle::QClass,       &TYClass_DrawText::QClass,
        &TYClass_YLTextRenderOptions::QClass, &TYClass_DrawLine::QClass,
        &TYClass_DrawCircle::QClass,          &TYClass_DrawEllipse::QClass,
        &TYClass_DrawSymbol::QClass,          &TYClass_GraphicElementAttributes::QClass};
    // Both helpers return a list of failures, so a mismatch is reported with its text instead of a
    // bare false.
    EXPECT_EQ(QuarvoItemListDisagreements(own), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(own), QStringList());
}

// Covers the remainder of the division as well as the plain case. The shorter side 8 gives 8 / 4 =
// 2, and the shorter side 3 gives 0, which still goes out as a RoundRect call. The recorded right
// and bottom are one more than the bounds, so 108 is expected as 109.
TEST_F(StandardElements, RoundedCornersAreAQuarterOfTheShorterSide)
{
    struct Case {
        TIntRect Bounds;  // left, top, right, bottom
        bool Rounded;
        QString Drawn;
    };
    const Case cases[] = {
        {{100, 100, 108, 120}, true, QStringLiteral("RoundRect(100,100,109,121,2,2)")},
        {{100, 100, 103, 120}, true, QStringLiteral("RoundRect(100,100,104,121,0,0)")},
        {{100, 100, 108, 120}, false, QStringLiteral("Rectangle(100,100,109,121)")},
    };
    for (const Case& c : cases) {
        auto* rect = Add<TYClass_DrawRectangle>();
        rect->SetElementPosition(c.Bounds);
        // The flag is read at drawing time, so it can be set after the element has been
        // positioned.
        rect->Rounded = c.Rounded;
        TQuarvoRecordingDC dc;
        rect->DrawObjectContureToDevice(dc, PageWorld(), 0);
        ASSERT_EQ(dc.Lines().size(), 1);
        EXPECT_EQ(dc.Lines().first(), c.Drawn);
    }
}

TEST_F(StandardElements, ALoadedRectangleCarriesItsKindAndItsNameFollowsElementName)
{
    auto* rect = Add<TYClass_DrawRectangle>();
    EXPECT_EQ(rect->Basic()->Ident(), YLOT_DrawRectangle);
    EXPECT_EQ(rect->GetUserClassName(), QStringLiteral("Rectangle")) << "an empty name shows the kind";
    EXPECT_EQ(rect->GetObjName(), QStringLiteral("Rectangle"));
    EXPECT_EQ(rect->GetImageIndex(), 15);
    rect->Basic()->SetElementName(QStringLiteral("Frame A"));
    EXPECT_EQ(rect->GetUserClassName(), QStringLiteral("Frame A"));

    // A circle's ident is written into the rectangle on purpose, so the stream carries a wrong
    // kind for the load to replace.
    rect->Basic()->SetIdent(YLOT_DrawCircle);
    // This call takes position and size, not edges. {10, 20, 30, 40} therefore comes back as the
    // extent 10, 20, 40, 60, since 10 + 30 = 40 and 20 + 40 = 60.
    rect->Basic()->SetElementRectangle({10, 20, 30, 40});
    TQuarvoStream s;
    rect->SaveQuarvoClassToStream(s);
    // Saving leaves the stream at its end, so it is rewound before the load reads it.
    s.SetPosition(0);
    auto loaded = TY_Quarvo::CreateRoot<TYClass_DrawRectangle>();
    loaded->LoadQuarvoClassFromStream(s);
    EXPECT_EQ(loaded->Basic()->Ident(), YLOT_DrawRectangle) << "a wrong kind is mended";
    EXPECT_EQ(loaded->Runtime.ExtR, (TIntRect{10, 20, 40, 60}));
    EXPECT_FALSE(loaded->Rounded);
}

TEST_F(StandardElements, HelpTopicsReachTheElementAndEveryPartOfItsStyle)
{
    auto rect = TY_Quarvo::CreateRoot<TYClass_DrawRectangle>();
    // One call on the element has to reach the nested parts too: the IDs checked below run from
    // the element through its style down to the sign's definitions, colours and line.
    rect->InitHelp();
    EXPECT_EQ(rect->HelpClassID(), 490);
    EXPECT_EQ(rect->Basic()->HelpClassID(), 492);
    EXPECT_EQ(rect->SignOutLine()->HelpClassID(), 494);
    EXPECT_EQ(rect->SignOutLine()->GetSign()->HelpClassID(), 496);
    EXPECT_EQ(rect->SignOutLine()->GetSign()->SignDefs()->HelpClassID(), 502);
    EXPECT_EQ(rect->SignOutLine()->GetSign()->Colors()->HelpClassID(), 504);
    EXPECT_EQ(rect->SignOutLine()->GetOutLine()->HelpClassID(), 506);
    EXPECT_EQ(rect->TreeViewUI_DefaultClass(), rect->SignOutLine()->GetSign()->SignDefs());
}

TEST_F(StandardElements, TemporaryRectanglesDrawAFrameOrABackgroundWithoutOutline)
{
    // One tool serves all three drawings below and keeps its state between them, so their order
    // matters. The first sets its line style to 0, the second brings a visible line back by
    // copying the frame's style, and the third passes no style and draws with that copy.
    auto tool = TY_Quarvo::CreateRoot<TYClass_DrawRectangle>();
    tool->SignOutLine()->SetBrushSign(1, WinRGB(0, 128, 0));
    tool->GetOutLine()->SetStyle(1);
    tool->GetOutLine()->SetColor(WinRGB(0, 0, 255));

    // Without a background sign: the rectangle's own fill, and no outline.
    TQuarvoRecordingDC background;
    tool->SimpleBackGroundOut(nullptr, 3, &background, nullptr, PageWorld(), nullptr, TYL_DrawOptions(),
                              {50, 60, 150, 90});
    ASSERT_EQ(background.Records().size(), 1u);
    EXPECT_EQ(background.Lines().first(), QStringLiteral("Rectangle(50,60,151,91)"));
    // The tool had line style 1 before the call, so an empty pen shows that the background call
    // itself switched the outline off.
    EXPECT_TRUE(background.Records().front().Pen.IsNull());
    EXPECT_EQ(background.Records().front().Brush, TQuarvoBrush::Solid(WinRGB(0, 128, 0)));
    EXPECT_EQ(tool->Basic()->Layer(), 3);

    // A frame with a given sign outline: its fill and its outline.
    auto frame = TY_Quarvo::CreateRoot<TYClass_SignOutLine>();
    frame->SetBrushSign(1, WinRGB(255, 255, 0));
    frame->GetOutLine()->SetStyle(1);
    frame->GetOutLine()->SetColor(WinRGB(255, 0, 0));
    TQuarvoRecordingDC framed;
    // The given style differs from the tool's own and replaces it: the red line and yellow fill
    // must win over the green fill set at the start.
    tool->SimpleRectangleOut(nullptr, 1, &framed, nullptr, PageWorld(), frame.get(), TYL_DrawOptions(),
                             {10, 20, 30, 40});
    ASSERT_EQ(framed.Records().size(), 1u);
    EXPECT_EQ(framed.Lines().first(), QStringLiteral("Rectangle(10,20,31,41)"));
    EXPECT_EQ(framed.Records().front().Pen.Color, WinRGB(255, 0, 0));
    EXPECT_EQ(framed.Records().front().Brush, TQuarvoBrush::Solid(WinRGB(255, 255, 0)));
    EXPECT_FALSE(tool->HasParent()) << "the temporary rectangle records no owner";

    // Into the export model: a hatch and an outline, as a block of their own.
    auto exported = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    // With no device and an export parent, the same call writes elements instead of drawing.
    tool->SimpleRectangleOut(nullptr, 1, nullptr, exported.get(), PageWorld(), nullptr, TYL_DrawOptions(),
                             {10, 20, 30, 40});
    EXPECT_EQ(exported->Elements()->Count(), 1);
}

TEST_F(StandardElements, PositionFeedbackErasesTheOldAndDrawsTheNewShapeInverting)
{
    auto* rect = Add<TYClass_DrawRectangle>();
    rect->SetElementPosition(TIntRect{100, 100, 200, 150});
    TYL_ObjPKoord& p = Graphic->GraphicPage()->ObjPosPoint;
    // The second point of each pair is a size. The old shape spans 10 + 30 = 40 and 20 + 40 = 60,
    // recorded as 41 and 61; the new one spans 50 + 70 = 120 and 60 + 80 = 140, recorded as 121
    // and 141.
    p.OldNewPointX1 = 10, p.OldNewPointY1 = 20, p.OldNewPointX2 = 30, p.OldNewPointY2 = 40;
    p.NewPointX1 = 50, p.NewPointY1 = 60, p.NewPointX2 = 70, p.NewPointY2 = 80;
    const QString oldShape = QStringLiteral("Rectangle(10,20,41,61)");
    const QString newShape = QStringLiteral("Rectangle(50,60,121,141)");
    // Status 0 draws the new shape, 1 the old and then the new, 2 the old alone.
    const std::pair<quint8, QStringList> cases[] = {
        {0, {newShape}}, {1, {oldShape, newShape}}, {2, {oldShape}}};
    for (const auto& [status, expected] : cases) {
        p.ChangeStatus = status;
        TQuarvoRecordingDC dc;
        rect->DrawPositionFaks(dc, PageWorld());
        EXPECT_EQ(dc.Lines(), expected) << int(status);
        // With R2_NOTXORPEN, drawing a shape a second time restores the pixels beneath it, which
        // is how the old shape is erased. A record in another mode would leave traces on the
        // screen.
        for (const TQuarvoDCRecord& r : dc.Records())
            EXPECT_EQ(r.ROP2, R2_NOTXORPEN);
        EXPECT_EQ(dc.ROP2(), R2_COPYPEN) << "the raster mode comes back";
    }
    // Corner 4 moves right and bottom only: 200 + 10 and 150 + 5, each recorded one higher, give
    // 211 and 156, while the left and top edges stay at 100. This device does no raster
    // operations, so the guard must leave the copy mode alone.
    TQuarvoRecordingDC vector(YLDT_Printer, 600, false);
    rect->DrawFaks(vector, fm_draw, PageWorld(), 4, 10, 5);
    ASSERT_EQ(vector.Records().size(), 1u);
    EXPECT_EQ(vector.Lines().first(), QStringLiteral("Rectangle(100,100,211,156)"));
    EXPECT_EQ(vector.Records().front().ROP2, R2_COPYPEN) << "no raster operation off raster devices";
}

}  // namespace
