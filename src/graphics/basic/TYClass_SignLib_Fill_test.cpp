/*
 * Fills pixel regions with small vector signs and compares the recorded figures with expected
 * positions, counts and colours. A fixture builds a sign library from text, and its helpers turn a
 * list of signs and quantities into a drawing sign, run one fill on a recording device and reduce
 * the records to figure centres. Later tests send the same signs through the export target, the
 * rectangle entry point and the sign registry, whose cells and commands must follow a replaced
 * library. The last two tests check the region index against QRegion, point by point. The
 * recording device is shared within a test, so it has to be cleared before each fill whose records
 * are examined.
 */
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/QuarvoRegionIndex.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_GrfExpElements.h"
#include "graphics/basic/TYClass_SignLib.h"
#include "graphics/basic/testsupport/QuarvoExportTest.h"

#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using TCentres = std::multiset<std::pair<int, int>>;

// Every test gets a new fixture object, so a change to the library or the device in one test
// cannot reach the next.
class SignFill : public ::testing::Test {
protected:
    SignFill()
    {
        // The members are already constructed when this body runs, so the scoped registry exists
        // before the classes are registered.
        RegisterQuarvoGraphicsBasicClasses();
        CreateGraphicPalettes();
        qint32 line = 0;
        // Each header gives a sign's name, number and type, and the figure lines after it belong
        // to that sign. The tests refer to signs by number, as in {5, 4} for Box with quantity 4.
        // Dot and Quarter draw circles and Box draws squares, so the kind of figure tells which
        // component made it.
        Lib->CreateFromASCII({QStringLiteral("[Dot#1][TYP1A]"), QStringLiteral("FullCircle=0,0,3"),
                              QStringLiteral("[Quarter#2][TYP2]"), QStringLiteral("FullCircle=0,0,3"),
                              QStringLiteral("[Brick#3][TYP4A][$FFFFFF][50,30]"),
                              QStringLiteral("Line=0,10,50,10"), QStringLiteral("[Tile#4][TYP3A]"),
                              QStringLiteral("Line=0,50,100,50"), QStringLiteral("FullRectangle=40,40,60,60"),
                              QStringLiteral("[Box#5][TYP1A]"), QStringLiteral("FullRectangle=-2,-2,2,2"),
                              QStringLiteral("[Roots#6][TYP5A]"), QStringLiteral("Line=-2,0,2,0")},
                             QStringLiteral("FILL"), line, 0);
    }
    ~SignFill() override
    {
        // The hook is set outside the fixture object, so it is cleared here too, in case a test
        // ends before its own reset. This body runs before the members are destroyed, so the
        // library and the device still exist while the palettes are freed.
        SetSignFillCellHook(nullptr);
        FreeGraphicPalettes();
    }
    // Entries are stored in the order given, and MainSignC ends as their count. The list must fit
    // into MainSign, as the index is not checked. An empty list gives a sign without main
    // components, which the secondary component test uses.
    static TDrawSign Main(std::initializer_list<TSignQ> Signs)
    {
        TDrawSign s;
        s.BackColor = 0xFFFFFF;
        s.SignColor = 0;
        for (const TSignQ& q : Signs)
            s.MainSign[s.MainSignC++] = q;
        return s;
    }
    void Fill(const TDrawSign& Sign, const QRegion& Region, qint32 MaxXWide = 100, bool AutoScale = false)
    {
        // Without this the records of the previous fill would be counted as well, and the tests
        // that expect no records could not follow another fill.
        DC.Clear();
        Lib->FillWithHatch(&DC, Page, nullptr, MaxXWide, 1, 0, AutoScale, false, Sign, Region);
    }
    // The centres of the figures of one kind ("Ellipse", "Rectangle").
    TCentres Centres(const char* Operation) const
    {
        // A multiset ignores the drawing order but keeps duplicates, so a figure drawn twice at
        // one place makes the comparison fail. The division drops a half: a box from 12 to 18 and
        // one from 12 to 19 both give 15.
        TCentres c;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String(Operation))
                c.insert({(r.Values[0] + r.Values[2]) / 2, (r.Values[1] + r.Values[3]) / 2});
        return c;
    }
    static TCentres Points(std::initializer_list<std::pair<int, int>> P) { return TCentres(P); }

    // Members are constructed in this order and destroyed in reverse, so the registry scope is
    // there before the library and outlasts it.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_SignLib> Lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    TQuarvoRecordingDC DC;
    TWO_System Page = TWO_System::CreatePage(2100, 2970);
    // One full 100 x 100 cell at the origin, covering pixels 0 to 99, so the expected centres are
    // also the positions within the cell.
    const QRegion Cell{0, 0, 100, 100};
};

TEST_F(SignFill, OneMainComponentTakesAllTwelvePositionsOfItsTable)
{
    // The positions keep clear of the additional components: one table per count.
    const TCentres expected[5] = {
        Points({{15, 8},
                {75, 36},
                {22, 83},
                {45, 92},
                {22, 36},
                {50, 15},
                {15, 59},
                {85, 59},
                {48, 43},
                {85, 8},
                {60, 66},
                {80, 85}}),
        Points({{15, 8},
                {76, 39},
                {18, 86},
                {45, 92},
                {18, 34},
                {40, 15},
                {11, 59},
                {85, 59},
                {48, 42},
                {68, 10},
                {65, 74},
                {88, 87}}),
        Points({{15, 8},
                {75, 38},
                {18, 86},
                {45, 92},
                {14, 31},
                {57, 30},
                {11, 59},
                {90, 90},
                {37, 40},
                {68, 10},
                {60, 56},
                {65, 80}}),
        Points({{15, 8},
                {73, 69},
                {14, 83},
                {37, 91},
                {11, 31},
                {59, 28},
                {26, 61},
                {89, 56},
                {32, 37},
                {69, 10},
                {54, 48},
                {64, 89}}),
        Points({{15, 8},
                {70, 64},
                {11, 85},
                {40, 91},
                {11, 31},
                {90, 71},
                {33, 46},
                {89, 50},
                {31, 27},
                {69, 10},
                {59, 49},
                {63, 89}}),
    };
    // The number of additional components is the index into the expected tables, from 0 to 4.
    for (int add = 0; add <= 4; ++add) {
        SCOPED_TRACE(add);
        TDrawSign s = Main({{1, 1}});
        s.AddSignC = add;  // numbers not in the library: only the table changes
        for (int i = 0; i < add; ++i)
            s.AddSign[size_t(i)] = 99;
        Fill(s, Cell);
        EXPECT_EQ(Centres("Ellipse"), expected[add]);
    }
    // An additional component sits at its two positions.
    TDrawSign s = Main({{1, 1}});
    // Sign 6 is the one sign in this fill that draws a line, so the LineTo records belong to it
    // and the circles of the main component can be ignored.
    s.AddSignC = 1;
    s.AddSign[0] = 6;
    Fill(s, Cell);
    int roots = 0;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QLatin1String("LineTo")) {
            // The first two values are the start of the line, so the two accepted starts are (88,
            // 19) and (35, 66).
            EXPECT_TRUE((r.Values[1] == 19 && r.Values[0] == 88) || (r.Values[1] == 66 && r.Values[0] == 35))
                << r.ToString().toStdString();
            ++roots;
        }
    EXPECT_EQ(roots, 2);
}

// The quantities of all main components together decide which rows of positions each one gets, so
// changing one component can move or remove the others.
TEST_F(SignFill, QuantitiesChooseTheLayoutCodes)
{
    // 2 and 4: A rows 1-3 and A row 4.
    Fill(Main({{1, 2}, {5, 4}}), Cell);
    // Three rows of three give 9 circles and the remaining row 3 squares. Together they are the 12
    // positions that a single component takes: the squares' three centres also occur in the first
    // table of the test above.
    EXPECT_EQ(Centres("Ellipse").size(), 9u);
    EXPECT_EQ(Centres("Rectangle"), Points({{45, 92}, {22, 36}, {85, 8}}));
    // With a Sgn4 sign the B codes 1 and 2: B rows 1-3 and the quarter at (75, 75).
    Fill(Main({{5, 2}, {2, 4}}), Cell);
    EXPECT_EQ(
        Centres("Rectangle"),
        Points({{15, 8}, {72, 37}, {13, 75}, {19, 36}, {64, 15}, {38, 89}, {40, 22}, {85, 8}, {35, 60}}));
    EXPECT_EQ(Centres("Ellipse"), Points({{75, 75}}));
    // 1 and 1 have no layout: nothing at all.
    Fill(Main({{1, 1}, {5, 1}}), Cell);
    // An empty record list also shows that these fills record no background, so a dropped
    // component leaves nothing behind.
    EXPECT_TRUE(DC.Records().empty());
    // A number outside the library or a quantity outside 1..4 drops every main component.
    Fill(Main({{1, 1}, {77, 2}}), Cell);
    EXPECT_TRUE(DC.Records().empty());
    Fill(Main({{1, 5}}), Cell);
    EXPECT_TRUE(DC.Records().empty());
    // Three: 3 takes code 7 (A rows 1 and 3), the fours 11 and 12 (A rows 2 and 4);
    // another quantity is left out.
    Fill(Main({{1, 3}, {5, 4}, {5, 4}}), Cell);
    // Quantity 3 gets two rows, 6 circles, and each quantity 4 gets one row, so the two Box
    // entries add up to 6 squares.
    EXPECT_EQ(Centres("Ellipse").size(), 6u);
    EXPECT_EQ(Centres("Rectangle").size(), 6u);
    Fill(Main({{1, 3}, {5, 1}, {5, 4}}), Cell);
    // The Box entry with quantity 1 is skipped, and the one with quantity 4 still draws its single
    // row of 3.
    EXPECT_EQ(Centres("Rectangle").size(), 3u);
}

TEST_F(SignFill, SecondaryComponentByQuantityAndShiftedForANarrowColumnInThisCallOnly)
{
    TDrawSign s = Main({});
    // The pair is sign number and quantity. Quantity 1 gives six positions, quantity 2 the first
    // three of them, and quantity 3 none.
    s.SubSign = {5, 1};
    Fill(s, Cell);
    const TCentres fixed = Points({{69, 15}, {85, 46}, {69, 92}, {84, 22}, {70, 52}, {85, 72}});
    EXPECT_EQ(Centres("Rectangle"), fixed);
    s.SubSign = {5, 2};
    Fill(s, Cell);
    EXPECT_EQ(Centres("Rectangle"), Points({{69, 15}, {85, 46}, {69, 92}}));
    s.SubSign = {5, 3};
    Fill(s, Cell);
    EXPECT_TRUE(DC.Records().empty());

    s.SubSign = {5, 1};
    Fill(s, Cell, 50);
    // For the 50 wide column each x is 40 less and each y stays: 69 becomes 29 and 85 becomes 45.
    EXPECT_EQ(Centres("Rectangle"), Points({{29, 15}, {45, 46}, {29, 92}, {44, 22}, {30, 52}, {45, 72}}));
    // The same call as the first one must give the unshifted positions again, which fails if the
    // shift is written into the shared table and left there.
    Fill(s, Cell);
    EXPECT_EQ(Centres("Rectangle"), fixed);
    // A failure inside a fill ends it and leaves the positions as they are.
    SetSignFillCellHook([] { throw std::runtime_error("injected"); });
    Fill(s, Cell, 50);
    // The reset must come before the next fill, or that one would throw as well and draw nothing.
    SetSignFillCellHook(nullptr);
    Fill(s, Cell);
    EXPECT_EQ(Centres("Rectangle"), fixed);
}

TEST_F(SignFill, WallPaperTileMakesTheCellAndAutoScaleCompressesNarrowRegions)
{
    // The region is exactly two tiles wide and two high, 100 / 50 and 60 / 30, and each tile holds
    // one line. Dot is given as well, to show that the tile suppresses it.
    Fill(Main({{1, 2}, {3, 4}}), QRegion(0, 0, 100, 60));
    QStringList lines;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QLatin1String("LineTo")) lines << r.ToString();
    EXPECT_EQ(lines.size(), 4) << lines.join(u' ').toStdString();  // 2 x 2 cells of 50 x 30
    EXPECT_TRUE(Centres("Ellipse").empty());                       // the tile stands alone

    // Sgn4, 20 wide: a third in x; 30 wide: a half; a tall region keeps y.
    Fill(Main({{2, 1}}), QRegion(0, 0, 20, 100), 100, true);
    // Unscaled, the four positions have x 25 and 75. A third of 25 is about 8, while 75 / 3 = 25
    // is beyond the last column, 19.
    EXPECT_EQ(Centres("Ellipse"), Points({{8, 20}, {8, 70}}));  // 75 / 3 lies outside
    Fill(Main({{2, 1}}), QRegion(0, 0, 30, 100), 100, true);
    // Half of 25 is expected as 12. Half of 75 is 37.5, which lies outside 0 to 29, so the right
    // pair is missing here.
    EXPECT_EQ(Centres("Ellipse"), Points({{12, 20}, {12, 70}}));
    Fill(Main({{2, 1}}), QRegion(0, 0, 30, 100), 100, false);
    EXPECT_EQ(Centres("Ellipse"), Points({{25, 20}, {25, 70}}));
    Fill(Main({{2, 1}}), QRegion(0, 0, 48, 100), 100, true);
    // At 48 wide both halves fit, 12.5 being expected as 12 and 37.5 as 38, so all four positions
    // appear.
    EXPECT_EQ(Centres("Ellipse"), Points({{12, 20}, {12, 70}, {38, 40}, {38, 90}}));
}

TEST_F(SignFill, PartialCellsLeaveSymbolsOutAndCutTileLinesAtTheEdge)
{
    // Region x 0..46: a symbol whose extent crosses the edge is left out.
    const QRegion narrow(0, 0, 47, 100);
    Fill(Main({{1, 1}}), narrow);
    // Of the twelve positions, (45, 92) has its centre inside, but with radius 3 it reaches 48 and
    // is dropped. (48, 43) starts at 45 and is dropped too.
    EXPECT_EQ(Centres("Ellipse"), Points({{15, 8}, {22, 83}, {22, 36}, {15, 59}}));
    // The tile's line ends at the edge (one pixel on, as lines leave out their
    // last pixel); its square crossing the edge is left out.
    Fill(Main({{4, 1}}), narrow);
    QStringList lines;
    for (const TQuarvoDCRecord& r : DC.Records())
        if (r.Operation == QLatin1String("LineTo")) lines << r.ToString();
    // The square runs from 40 to 60 and so crosses the edge at 47, while the line is shortened
    // instead of being left out.
    EXPECT_EQ(lines, QStringList{QStringLiteral("LineTo(1,50,47,50)")});
    EXPECT_TRUE(Centres("Rectangle").empty());
    // Wholly inside: the square is drawn.
    Fill(Main({{4, 1}}), Cell);
    EXPECT_EQ(Centres("Rectangle"), Points({{50, 50}}));
}

TEST_F(SignFill, HugeCoordinatesKeepCellsOfAtLeastOneRegionUnit)
{
    // A shade factor above the cell width: the cell is one region unit, not zero.
    DC.Clear();
    // In whole numbers 100 / 200 is 0, which would leave a cell without width or height. The test
    // asks only that something is drawn, not where.
    Lib->FillWithHatch(&DC, Page, nullptr, 100, 200, 0, false, false, Main({{1, 1}}), QRegion(0, 0, 2, 2));
    EXPECT_FALSE(DC.Records().empty());
}

// Runs each sign over each rectangle twice, first as a region and then as a plain rectangle with a
// command cache, and compares the complete lists of figures in drawing order.
TEST_F(SignFill, ARectangleIsFilledAsItsRegionIsWhateverTheShadeFactor)
{
    // The layer fill passes its columns as rectangles, which the engine
    // tests without a region search and cuts tile lines in without walking
    // them: the figures must be those of the same rectangle as a region.
    QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    qint32 line = 0;
    lib->CreateFromASCII({QStringLiteral("[Dot#1][TYP1A]"), QStringLiteral("FullCircle=0,0,3"),
                          QStringLiteral("[Quarter#2][TYP2]"), QStringLiteral("FullCircle=0,0,3"),
                          QStringLiteral("[Brick#3][TYP4A][$FFFFFF][50,30]"),
                          QStringLiteral("Line=0,10,50,10"), QStringLiteral("[Tile#4][TYP3A]"),
                          QStringLiteral("Line=0,50,100,50"), QStringLiteral("FullRectangle=40,40,60,60"),
                          QStringLiteral("[Roots#6][TYP5A]"), QStringLiteral("Line=-2,0,2,0"),
                          QStringLiteral("[Slant#7][TYP3A]"), QStringLiteral("Line=0,0,100,100"),
                          QStringLiteral("Line=100,20,0,80"), QStringLiteral("Line=30,0,30,100"),
                          QStringLiteral("FullCircle=50,50,8"),
                          QStringLiteral("[Plain#8][TYPNULL][$C0E0FF]")},
                         QStringLiteral("RECT"), line, 0);
    // Guards against a library that was read only in part: both ways of filling would then agree
    // on missing signs and the comparison would prove little.
    ASSERT_EQ(lib->SignCount(), 7);
    // Add is a sign number, and 0 means no additional component. Distinct foreground and
    // background colours make a mix-up visible in the recorded pens and brushes.
    const auto fillOf = [](std::initializer_list<TSignQ> Main, TSignQ Sub = {}, int Add = 0) {
        TDrawSign s;
        s.SignColor = WinRGB(1, 2, 3);
        s.BackColor = WinRGB(200, 210, 220);
        for (const TSignQ& q : Main)
            s.MainSign[s.MainSignC++] = q;
        s.SubSign = Sub;
        if (Add) s.AddSign[s.AddSignC++] = Add;
        return s;
    };
    // The list covers single symbols, tiles, slanted lines, two components together, and the plain
    // sign alone, with a secondary and with an additional component. Number 9 is not in this
    // library, so both ways must also agree on an unknown sign.
    const TDrawSign signs[] = {fillOf({{1, 1}}),         fillOf({{4, 1}}),         fillOf({{7, 1}}),
                               fillOf({{3, 1}}),         fillOf({{1, 3}, {2, 3}}), fillOf({{8, 1}}),
                               fillOf({{8, 1}}, {1, 1}), fillOf({{8, 1}}, {}, 6),  fillOf({{9, 1}})};
    // The rectangles include a whole cell, one cut at 47, offsets from the origin, one crossing
    // zero (x from -40 to 49), one wholly at negative x, and an empty one of width 0. Shade
    // factors above 1 change the cell size.
    const struct {
        QRect Region;
        qint32 Shade;
    } cases[] = {{{0, 0, 100, 100}, 1},   {{0, 0, 47, 100}, 1}, {{13, 7, 171, 60}, 1},
                 {{-40, -25, 90, 31}, 1}, {{5, 3, 66, 20}, 3},  {{1000, 500, 37, 21}, 7},
                 {{-333, 20, 50, 9}, 4},  {{0, 0, 0, 5}, 1}};
    // One cache serves all signs and shade factors, so commands kept for one fill and wrongly used
    // for another would show up as a difference.
    TSignFillCommandCache commands;
    qsizetype figureCount = 0;
    for (const auto& c : cases)
        for (size_t i = 0; i < std::size(signs); ++i) {
            SCOPED_TRACE(QStringLiteral("region %1,%2 %3x%4 shade %5 sign %6")
                             .arg(c.Region.x())
                             .arg(c.Region.y())
                             .arg(c.Region.width())
                             .arg(c.Region.height())
                             .arg(c.Shade)
                             .arg(i)
                             .toStdString());
            DC.Clear();
            lib->FillWithHatch(&DC, Page, nullptr, 100, c.Shade, 0, false, false, signs[i],
                               QRegion(c.Region));
            // Each figure with the pen and brush it was drawn with.
            const auto figures = [this] {
                QStringList l;
                for (const TQuarvoDCRecord& r : DC.Records())
                    l << QStringLiteral("%1 pen %2/%3 brush %4/%5")
                             .arg(r.ToString())
                             .arg(r.Pen.Style)
                             .arg(r.Pen.Color, 0, 16)
                             .arg(r.Brush.Style)
                             .arg(r.Brush.Color, 0, 16);
                return l;
            };
            // The list is a copy of the records as text, so it remains valid when the device is
            // cleared for the second fill.
            const QStringList byRegion = figures();
            figureCount += byRegion.size();
            DC.Clear();
            lib->FillWithHatchRaising(&DC, Page, nullptr, 100, c.Shade, 0, false, false, signs[i], c.Region,
                                      &commands);
            EXPECT_EQ(figures(), byRegion);
        }
    // Two empty lists are equal as well, so the total makes sure that the comparisons above had
    // figures to compare.
    EXPECT_GT(figureCount, 200);
}

TEST_F(SignFill, ExportAddsTheSameFiguresAsTheDevice)
{
    const TDrawSign s = Main({{4, 1}});
    Fill(s, QRegion(0, 0, 200, 100));
    int deviceLines = 0, deviceRects = 0;
    for (const TQuarvoDCRecord& r : DC.Records()) {
        // The comparison yields 0 or 1, so the sum counts the matching records.
        deviceLines += r.Operation == QLatin1String("LineTo");
        deviceRects += r.Operation == QLatin1String("Rectangle");
    }
    DXFTest::TExportObject exp;
    // With no device the figures go to the export target only. Sign and region are those of the
    // device fill, so the counts can be compared directly.
    Lib->FillWithHatch(nullptr, exp.World, exp.Target(), 100, 1, 0, false, false, s, QRegion(0, 0, 200, 100));
    int hatches = 0, outlines = 0;
    for (int i = 0; i < exp.List->Count(); ++i) {
        // The typed access is tested for null, so an entry counts only under the type it has.
        hatches += exp.At<TYClass_GrfExpHatch>(i) != nullptr;
        outlines += exp.At<TYClass_GrfExpOutLine>(i) != nullptr;
    }
    EXPECT_EQ(hatches, deviceRects);
    // A square is exported as a hatch and an outline, a line as an outline alone. Two tiles with
    // one line and one square each make 2 hatches and 4 outlines.
    EXPECT_EQ(outlines, deviceLines + deviceRects);
}

TEST_F(SignFill, SignBitmapOfAnUnloadedLibraryIsTheBackgroundCell)
{
    TSGN_SgnReg reg(QStringLiteral("/nonexistent"));
    TDrawSign s = Main({{1, 1}});
    s.BackColor = WinRGB(10, 200, 30);
    qint32 h = 0, w = 0;
    const QImage image = reg.CreateSignBitmap(DC, Page, h, w, 100, false, false, s, QStringLiteral("NONE"));
    // The size is asserted before any pixel is read, so the loops below stay inside the image.
    ASSERT_EQ(image.size(), QSize(100, 100));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
    // Steps of 9 from 0 to 99 give 12 values per axis, 144 sampled pixels including all four
    // corners.
    for (int y = 0; y < 100; y += 9)
        for (int x = 0; x < 100; x += 9)
            ASSERT_EQ(image.pixelColor(x, y), QColor(10, 200, 30));
}

TEST_F(SignFill, SignBitmapsAreKeptUntilTheirLibraryChanges)
{
    TSGN_SgnReg reg(QStringLiteral("/nonexistent"));
    // Builds a library with one sign whose circle is the only thing that varies, so a difference
    // between two cells comes from the radius.
    const auto library = [](const char* Circle) {
        QuarvoPtr<TYClass_SignLib> lib = TY_Quarvo::CreateRoot<TYClass_SignLib>();
        qint32 line = 0;
        lib->CreateFromASCII({QStringLiteral("[Dot#1][TYP1A]"), QString::fromLatin1(Circle)}, QString(), line,
                             0);
        return lib;
    };
    reg.RefreshSignLib(QStringLiteral("CELLS"), library("FullCircle=0,0,3"));
    TDrawSign s = Main({{1, 1}});
    // The layer fill's vector columns keep the signs' commands by the same rule.
    const auto vectorFill = [&] {
        TLayerSign layer;
        ClearLayerSign(layer);
        layer.MainSigns[0] = {1, 1, SignWhite, 0, 100, 0};
        layer.MainSignsC = 1;
        DC.Clear();
        reg.DINFillRect(&DC, nullptr, 30, dlogst_merge, false, false, true, nullptr, nullptr, 1, layer,
                        QStringLiteral("CELLS"), TIntRect{0, 0, 100, 100}, false, QString(), 0, Page);
        QStringList figures;
        for (const TQuarvoDCRecord& r : DC.Records())
            if (r.Operation == QLatin1String("Ellipse")) figures << r.ToString();
        return figures;
    };
    const QStringList smallDots = vectorFill();
    ASSERT_FALSE(smallDots.isEmpty());
    EXPECT_EQ(vectorFill(), smallDots);
    qint32 h = 0, w = 0;
    // Height and width are written through references to the variables above, so each call
    // overwrites them. Sign and column width are the inputs that this test varies.
    const auto cell = [&](const TDrawSign& Sign, qint32 MaxXWide = 100) {
        return reg.CreateSignBitmap(DC, Page, h, w, MaxXWide, false, false, Sign, QStringLiteral("CELLS"));
    };
    const QImage first = cell(s);
    ASSERT_FALSE(first.isNull());
    // Copies of an unchanged QImage share their cache key, while a newly drawn image gets another
    // one even if its pixels are equal. Equal keys therefore show that the kept cell was returned.
    EXPECT_EQ(cell(s).cacheKey(), first.cacheKey());  // the same cell, not drawn again
    // Another colour, another column width: other cells.
    TDrawSign red = s;
    red.SignColor = WinRGB(255, 0, 0);
    EXPECT_NE(cell(red).cacheKey(), first.cacheKey());
    EXPECT_NE(cell(s, 40).cacheKey(), first.cacheKey());
    // A replaced library draws its own pattern.
    reg.RefreshSignLib(QStringLiteral("CELLS"), library("FullCircle=0,0,12"));
    const QImage bigger = cell(s);
    EXPECT_NE(bigger.cacheKey(), first.cacheKey());
    // This compares pixels, which the key cannot do: a new key alone would also come from
    // redrawing the old pattern.
    EXPECT_NE(bigger, first);
    const QStringList bigDots = vectorFill();
    // Only the radius grew, from 3 to 12. The positions are the same, so the number of circles
    // stays and their extents change.
    EXPECT_EQ(bigDots.size(), smallDots.size());
    EXPECT_NE(bigDots, smallDots);
    reg.UnLoadSignLib(QStringLiteral("CELLS"));
    EXPECT_NE(cell(s), bigger);           // the background cell only
    EXPECT_TRUE(vectorFill().isEmpty());  // the layer fill does not keep the library it found
}

TEST_F(SignFill, CodeSignsAndPreviewsFillTheirBoxThroughTheRegistry)
{
    TSGN_SgnReg reg(QStringLiteral("/nonexistent"));
    QuarvoPtr<TYClass_SignLib> copy = TY_Quarvo::CreateRoot<TYClass_SignLib>();
    // The registry takes ownership of the library it is given, so it receives a copy and the
    // fixture keeps its own.
    copy->AssignClass(Lib.get());
    reg.RefreshSignLib(QStringLiteral("FILL"), std::move(copy));
    // The box shrinks by 8 pixels a side and maps 101 units onto it: 100 units are 100 pixels.
    const QRect target(0, 0, 117, 117);
    TCodeEditSign code;
    code.SignNr1 = 6;  // an additional sign: drawn as the one additional component
    code.BackCol = WinRGB(1, 2, 3);
    DC.Clear();
    reg.ShowCodeEditSign(DC, target, code, QStringLiteral("FILL"), 100);
    ASSERT_FALSE(DC.Records().empty());
    // The 18 characters compared hold left, top and right, 8 + 101 = 109, and the first digit of
    // the bottom edge.
    EXPECT_EQ(DC.Records()[0].ToString().left(18), QStringLiteral("FillRect(8,8,109,1"));
    int lines = 0;
    for (const TQuarvoDCRecord& r : DC.Records())
        lines += r.Operation == QLatin1String("LineTo");
    EXPECT_EQ(lines, 2);  // its two positions
    code.SignNr1 = 1;
    code.SignNr2 = 5;  // two main components of quantity 3: A rows 1, 3 and A rows 2, 4 by code
    DC.Clear();
    reg.ShowCodeEditSign(DC, target, code, QStringLiteral("FILL"), 100);
    EXPECT_EQ(Centres("Ellipse").size(), 6u);
    EXPECT_EQ(Centres("Rectangle").size(), 6u);

    QuarvoPtr<TYClass_GraphicSign> sign = TY_Quarvo::CreateRoot<TYClass_GraphicSign>();
    sign->SetVectorSign(QStringLiteral("FILL"), 1, 0, WinRGB(9, 9, 9), 0);
    DC.Clear();
    reg.DrawVectorSignPreview(*sign, DC, 100, QRect(0, 0, 101, 101));
    // One main component without additional ones fills all 12 positions, as in a direct fill of
    // one cell.
    EXPECT_EQ(Centres("Ellipse").size(), 12u);
}

TEST(RegionIndex, AnswersAsTheRegionDoes)
{
    // The region is a slanted, concave polygon joined with a separate square, so a row may hold
    // several runs and the gap between the parts is tested too.
    const QRegion region = QRegion(QPolygon({{0, 0}, {60, 10}, {30, 70}, {50, 90}, {5, 80}}), Qt::OddEvenFill)
                               .united(QRegion(70, 0, 10, 10));
    const TQuarvoRegionIndex index(region);
    // The scan starts at -2 and goes past the right and lower ends, so points outside the bounding
    // box are asked as well.
    for (int y = -2; y < 95; ++y)
        for (int x = -2; x < 85; ++x) {
            ASSERT_EQ(index.Contains(x, y), region.contains(QPoint(x, y))) << x << "," << y;
            // The area of a point lies wholly in the region and cannot grow
            // along its row (a walk skips the searches for its points).
            const QRect area = index.AreaAt(x, y);
            ASSERT_EQ(!area.isEmpty(), region.contains(QPoint(x, y))) << x << "," << y;
            if (area.isEmpty()) continue;
            ASSERT_TRUE(area.contains(x, y)) << x << "," << y;
            // Nothing may be left after taking the region away from the area, or a walk using the
            // area would accept points outside.
            ASSERT_TRUE(QRegion(area).subtracted(region).isEmpty()) << x << "," << y;
            ASSERT_FALSE(region.contains(QPoint(area.left() - 1, y)) &&
                         region.contains(QPoint(area.right() + 1, y)))
                << x << "," << y;
        }
    // The cases include the square itself, which is contained, a strip from x 55 to 74 that
    // touches the square but crosses the gap, and a box from x 62 to 67 that lies wholly in the
    // gap.
    for (const QRect r : {QRect(10, 10, 5, 5), QRect(0, 0, 80, 10), QRect(70, 0, 10, 10), QRect(55, 5, 20, 3),
                          QRect(62, 2, 6, 6), QRect(20, 30, 3, 40)}) {
        SCOPED_TRACE(r.x());
        EXPECT_EQ(index.ContainsRect(r), QRegion(r).subtracted(region).isEmpty());
        EXPECT_EQ(index.Intersects(r), region.intersects(r));
    }
}

TEST(RegionIndex, ARectangleAnswersAsItsRegion)
{
    for (const QRect rect : {QRect(3, 4, 20, 9), QRect(-7, -2, 1, 1), QRect(0, 0, 0, 5)}) {
        // The braces matter: with parentheses, byRegion(QRegion(rect)) would declare a function
        // with a parameter named rect instead of an object.
        const TQuarvoRegionIndex byRect(rect), byRegion{QRegion(rect)};
        for (int y = -10; y < 20; ++y)
            for (int x = -10; x < 30; ++x) {
                ASSERT_EQ(byRect.Contains(x, y), byRegion.Contains(x, y)) << x << "," << y;
                ASSERT_EQ(byRect.AreaAt(x, y), byRegion.AreaAt(x, y)) << x << "," << y;
                // 25 is wider than each tested rectangle, so it can overlap but never fit in a
                // non-empty one. The size 0 x 3 checks that both forms treat an empty query alike.
                for (const QSize size : {QSize(1, 1), QSize(4, 3), QSize(25, 2), QSize(0, 3)}) {
                    const QRect r(QPoint(x, y), size);
                    ASSERT_EQ(byRect.ContainsRect(r), byRegion.ContainsRect(r)) << x << "," << y;
                    ASSERT_EQ(byRect.Intersects(r), byRegion.Intersects(r)) << x << "," << y;
                }
            }
    }
}

}  // namespace
