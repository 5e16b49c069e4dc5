// Circle, ellipse and symbol: their extents, the minimum radius and the
// drag correction, group scaling, the fill region's shade factor, the
// outline-only export, the symbol's box, snapping and its export block.
#include "foundation/config/ConfigTestSupport.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/TYClass_SymbolLib.h"
#include "graphics/document/elements/StandardElementsTestFixture_test.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawSymbol.h"

namespace {

using DrawCircle = StandardElements;

// Four drags of a circle at (500, 500) with radius 100, World2 being 5. ByX goes in as the grip's
// movement and comes out as the new radius, with ByY set to the same value; CornerMove then takes
// that radius as it stands.
TEST_F(DrawCircle, TheMinimumRadiusHoldsOutsideAGroupAndWorld2Always)
{
    // The right grip adds ByX to the radius and the left grip subtracts it. 100 - 80 = 20 is
    // raised to the minimum 50 and 100 - 99 = 1 to World2, while 100 - 30 = 70 and 100 + 20 = 120
    // pass unchanged.
    const struct {
        qint32 MinRadius;
        int Corner;
        qint32 ByX;
        qint32 Radius;
    } cases[] = {
        {50, 4, -80, 50},   // right grip pulled in: held at the minimum
        {-1, 4, -99, 5},    // no minimum: World2
        {50, 1, 30, 70},    // left grip moved right shrinks it
        {-1, 1, -20, 120},  // left grip moved left grows it
    };
    for (const auto& c : cases) {
        auto* circle = Add<TYClass_DrawCircle>();
        circle->Basic()->SetXPos(500);
        circle->Basic()->SetYPos(500);
        circle->SetRadius(100);
        circle->SetMinRadius(c.MinRadius);
        // CheckByXByY overwrites both values, so each case works on its own copies.
        qint32 byX = c.ByX, byY = 0;
        circle->CheckByXByY(c.Corner, false, false, 5, byX, byY);
        EXPECT_EQ(byX, c.Radius);
        EXPECT_EQ(byY, c.Radius);
        TQuarvoRecordingDC dc;
        circle->CornerMove(dc, c.Corner, false, byX, byY, 5);
        EXPECT_EQ(circle->Radius(), c.Radius);
        // SetExtention is not called here, so CornerMove itself has to leave the extent in step
        // with the new radius.
        EXPECT_EQ(circle->Runtime.ExtR,
                  (TIntRect{500 - c.Radius, 500 - c.Radius, 500 + c.Radius, 500 + c.Radius}));
    }
    auto* circle = Add<TYClass_DrawCircle>();
    circle->SetMinRadius(40);
    qint32 minX = 0, minY = 0;
    circle->GetMinXY(minX, minY);
    // The minimum is reported as a full width, 2 * 40 = 80, whereas the mark -1 for no minimum has
    // to come through undoubled.
    EXPECT_EQ(minX, 80);
    circle->SetMinRadius(-1);
    circle->GetMinXY(minX, minY);
    EXPECT_EQ(minX, -1);
}

// Scaling measures the new rectangle against the group's present one, so the group's position has
// to be set before the circle is dragged or scaled.
TEST_F(DrawCircle, AGroupScalesTheRadiusByTheSmallerScaleAndKeepsItInside)
{
    auto* group = Graphic->AddElement<TYTest_Group>();
    group->SetElementPosition(TIntRect{0, 0, 1000, 1000});
    auto* circle = group->AddChild<TYClass_DrawCircle>();
    circle->Basic()->SetXPos(500);
    circle->Basic()->SetYPos(400);
    circle->SetRadius(100);
    // A grip may not take it over the group's edge.
    qint32 byX = 800, byY = 0;
    // The wish is 100 + 800 = 900. The centre (500, 400) lies 500 from the left and right edges,
    // 600 from the bottom and 400 from the top, and the shortest distance wins.
    circle->CheckByXByY(4, false, false, 5, byX, byY);
    EXPECT_EQ(byX, 400) << "the centre is 400 from the top";
    // The scales are 2 across and 1 down. The centre follows each axis on its own, to (1000, 400),
    // but the radius takes the smaller scale and stays 100. The drag check above changed only byX
    // and byY, so the radius was still 100 before this call.
    circle->ScaleToNewGroupSize({0, 0, 2000, 1000});
    EXPECT_EQ(circle->Radius(), 100);
    EXPECT_EQ(circle->Basic()->XPos(), 1000);
    EXPECT_EQ(circle->Basic()->YPos(), 400);
    // A flat group leaves it as it is.
    group->SetElementPosition(TIntRect{0, 0, 1000, 0});
    circle->ScaleToNewGroupSize({0, 0, 3000, 3000});
    EXPECT_EQ(circle->Radius(), 100);
}

// The circle reaches from 39900 to 40100 across, beyond the 32000 step of the shade factor, and
// from 400 to 600 down.
TEST_F(DrawCircle, TheFillRegionOfAFarCircleUsesAShadeFactor)
{
    auto* circle = Add<TYClass_DrawCircle>();
    circle->Basic()->SetXPos(40000);
    circle->Basic()->SetYPos(500);
    circle->SetRadius(100);
    qint32 shade = 0;
    const QRegion printed = circle->GetObjectContureRegion(YLDT_Printer, PageWorld(), shade);
    // 1 + trunc(40100 / 32000) = 2.
    EXPECT_EQ(shade, 2);
    // The region is in divided units, so the caller has to multiply by the shade factor to get
    // back to the page: the box of 200 by 200 at (39900, 400) becomes 100 by 100 at (19950, 200).
    EXPECT_EQ(printed.boundingRect(), QRect(39900 / 2, 400 / 2, 100, 100));
    // The screen region is built in device units through World, and the factor is set back to 1
    // rather than left at the printer's 2.
    const QRegion screen = circle->GetObjectContureRegion(YLDT_Screen, PageWorld(), shade);
    EXPECT_EQ(shade, 1);
    EXPECT_FALSE(screen.contains(QPoint(39900, 400))) << "the corner lies outside the ellipse";
    EXPECT_TRUE(screen.contains(QPoint(40000, 500)));
}

TEST_F(DrawCircle, TheExportCarriesTheOutlineOnly)
{
    auto* circle = Add<TYClass_DrawCircle>();
    auto* ellipse = Add<TYClass_DrawEllipse>();
    for (TYClass_GraphicElementar* e :
         {static_cast<TYClass_GraphicElementar*>(circle), static_cast<TYClass_GraphicElementar*>(ellipse)}) {
        // Both shapes get a fill and a line, so the export below has a fill that it must leave
        // out.
        e->GetSignOutLine()->SetBrushSign(1, WinRGB(255, 0, 0));
        e->GetOutLine()->SetStyle(1);
    }
    // For the circle the third value is the radius, for the ellipse the full width.
    circle->SetElementPosition(300, 300, 50, 0);
    circle->SetExtention();
    ellipse->SetElementPosition(600, 300, 101, 40);
    // Half of 101 is 50 on either side of 600, so the extent is 100 wide although XWide is 101;
    // the height of 40 gives 280 to 320.
    EXPECT_EQ(ellipse->Runtime.ExtR, (TIntRect{550, 280, 650, 320})) << "halves truncated";
    auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    TYL_DrawOptions dxf;
    dxf.OutDest = YLDT_DXF;
    // The DXF export takes no device context; the result goes into the parent's element list, one
    // outline for each shape.
    circle->DrawToDevice(nullptr, parent.get(), PageWorld(), dxf);
    ellipse->DrawToDevice(nullptr, parent.get(), PageWorld(), dxf);
    ASSERT_EQ(parent->Elements()->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(QuarvoCast<TYClass_GrfExpOutLine>(parent->Elements()->AtQuarvo(i)), nullptr) << i;

    // On a device: the fill, then the outline.
    TQuarvoRecordingDC dc;
    circle->DrawToDevice(&dc, nullptr, PageWorld(), TYL_DrawOptions());
    EXPECT_EQ(Operations(dc), QStringList{QStringLiteral("Ellipse")});
    // The box is 300 - 50 to 300 + 50, with 1 added at the right and bottom because GDI's Ellipse
    // leaves those two edges out.
    EXPECT_EQ(dc.Lines().first(), QStringLiteral("Ellipse(250,250,351,351)"));
}

TEST_F(DrawCircle, FeedbackDrawsTheShapeAtTheDraggedSize)
{
    auto* circle = Add<TYClass_DrawCircle>();
    circle->SetElementPosition(300, 300, 50, 0);
    TQuarvoRecordingDC dc;
    // With a grip the values are the new radius, not a movement: 300 - 80 = 220 to 300 + 80 = 380,
    // plus 1 for the excluded edge.
    circle->DrawFaks(dc, fm_draw, PageWorld(), 2, 80, 80);
    // Corner 0 moves the whole shape, so here the values are an offset: the centre goes to (310,
    // 320) and the stored radius 50 is kept. The first call has not altered the element.
    circle->DrawFaks(dc, fm_draw, PageWorld(), 0, 10, 20);
    EXPECT_EQ(dc.Lines(), (QStringList{QStringLiteral("Ellipse(220,220,381,381)"),
                                       QStringLiteral("Ellipse(260,270,361,371)")}));
    auto* ellipse = Add<TYClass_DrawEllipse>();
    ellipse->SetElementPosition(600, 300, 100, 40);
    dc.Clear();
    // The ellipse takes full sizes: 60 by 20 about (600, 300) gives 570 to 630 and 290 to 310,
    // again plus 1.
    ellipse->DrawFaks(dc, fm_draw, PageWorld(), 4, 60, 20);
    EXPECT_EQ(dc.Lines(), QStringList{QStringLiteral("Ellipse(570,290,631,311)")});
    // With this raster operation a second drawing of the same shape restores the pixels, so
    // feedback can be removed without a repaint.
    EXPECT_EQ(dc.Records().front().ROP2, R2_NOTXORPEN);
}

// Gives the symbol tests small sign and symbol libraries of their own in a temporary folder. The
// libraries have to be saved before the registries are created on that folder, and the registries
// are freed in the destructor body, while the folder still exists.
class DrawSymbol : public StandardElements {
protected:
    DrawSymbol()
    {
        Tree.MakeFolder(QStringLiteral("SYSLIB"));
        qint32 line = 0;
        QuarvoPtr<TYClass_SignLib> signs = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        signs->CreateFromASCII({QStringLiteral("[Sand#1][TYP1A][$FF]"), QStringLiteral("FullCircle=0,0,3")},
                               QStringLiteral("INFILE"), line, 0);
        signs->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SGN")));
        line = 0;
        QuarvoPtr<TYClass_SymbolLib> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLib>();
        // The number after the # is the index by which AddSymbol picks the symbol, here 5.
        symbols->CreateFromASCII({QStringLiteral("[Box#5]"), QStringLiteral("Rectangle=0,0,100,100")},
                                 QStringLiteral("QUARDEF"), line);
        symbols->SaveQuarvoClassToFile(Tree.Path(QStringLiteral("SYSLIB/QUARDEF.SYM")));
        CreateQuarvoSgnReg(Tree.Path(QStringLiteral("SYSLIB")), QStringLiteral("QUARDEF"));
        CreateQuarvoSymReg(Tree.Path(QStringLiteral("SYSLIB")));
    }
    ~DrawSymbol() override
    {
        FreeQuarvoSymReg();
        FreeQuarvoSgnReg();
    }
    // X and Y are the centre, W and H the full size. The outline style is set to 1 so that the
    // symbol has a line to draw.
    TYClass_DrawSymbol* AddSymbol(qint32 X, qint32 Y, qint32 W, qint32 H)
    {
        auto* symbol = Add<TYClass_DrawSymbol>();
        symbol->Symbol()->SymbolDefs()->SetSymbTab(QStringLiteral("QUARDEF"));
        symbol->Symbol()->SymbolDefs()->SetIndex(5);
        symbol->Symbol()->SignOutLine()->GetOutLine()->SetStyle(1);
        symbol->SetElementPosition(X, Y, W, H);
        return symbol;
    }

    // Tree has to stay declared before Store, whose initialiser asks it for a path; members are
    // built in this order and destroyed in reverse.
    ConfigTest::TempTree Tree;
    ConfigTest::ScopedSettingsStore Store{Tree.Path(QStringLiteral("settings"))};
};

TEST_F(DrawSymbol, TheSymbolFillsItsBoxAroundTheCentre)
{
    auto* symbol = AddSymbol(100, 100, 41, 20);
    // The box starts at 100 - 41 / 2 = 80 and keeps the full width, 80 + 41 = 121. The extent
    // truncates the half on both sides and so ends at 120; with the even height both agree.
    EXPECT_EQ(symbol->SymbolBox(), (TIntRect{80, 90, 121, 110}));
    EXPECT_EQ(symbol->Runtime.ExtR, (TIntRect{80, 90, 120, 110}));
    TQuarvoRecordingDC dc;
    symbol->DrawToDevice(&dc, nullptr, PageWorld(), TYL_DrawOptions());
    ASSERT_FALSE(dc.Records().empty());
    EXPECT_EQ(dc.Lines().last(), QStringLiteral("Rectangle(80,90,122,111)"));
    EXPECT_EQ(symbol->GetSymbol(), symbol->Symbol());
    EXPECT_EQ(symbol->TreeViewUI_DefaultClass(), symbol->Symbol()->SymbolDefs());
    double begin = 1, end = 1;
    qint32 width = 0;
    EXPECT_EQ(symbol->GetMinElWide(5, width, begin, end), 1);
    EXPECT_EQ(width, 20);
}

TEST_F(DrawSymbol, SnappingGivesTheMiddleOnly)
{
    auto* symbol = AddSymbol(1000, 1000, 400, 200);
    QPoint snapped;
    // The box runs from (800, 900) to (1200, 1100). A point 10 and 5 units off the centre is drawn
    // to it, while the exact corner below finds nothing.
    EXPECT_TRUE(symbol->SnapPoint(nullptr, {1010, 995}, snapped));
    EXPECT_EQ(snapped, QPoint(1000, 1000));
    EXPECT_FALSE(symbol->SnapPoint(nullptr, {800, 900}, snapped)) << "a corner is no snap point";
}

// The elements go through CheckDraw here, and each symbol must arrive as a group holding its own
// shapes instead of loose shapes in the parent.
TEST_F(DrawSymbol, EverySymbolIsABlockOfItsOwnInTheExport)
{
    AddSymbol(100, 100, 40, 40);
    AddSymbol(300, 100, 40, 40);
    auto parent = TY_Quarvo::CreateRoot<TYClass_GrfExpGroup>();
    TYL_DrawOptions dxf;
    dxf.OutDest = YLDT_DXF;
    TY_Quarvo* elements = Graphic->GetElementList();
    for (int i = 0; i < elements->Count(); ++i)
        QuarvoCast<TYClass_GraphicElementar>(elements->AtQuarvo(i))
            ->CheckDraw(nullptr, parent.get(), PageWorld(), dxf);
    ASSERT_EQ(parent->Elements()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* block = QuarvoCast<TYClass_GrfExpGroup>(parent->Elements()->AtQuarvo(i));
        ASSERT_NE(block, nullptr);
        EXPECT_GT(block->Elements()->Count(), 0);
    }
}

}  // namespace
