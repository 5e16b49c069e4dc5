#include "graphics/logs/elements/DrawWellTestFixture_test.h"

#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <cmath>

namespace {

using namespace DrawWellTest;

class DrawWell : public DrawWellFixture {};

// ---- Width, margins, pages ----------------------------------------------------------------------

TEST_F(DrawWell, ColumnWidthFollowsTheHorizontalScale)
{
    MakeWellLocation();
    TYClass_WellHorScale* h = Well->WellParams()->WellHorScale();
    struct TCase {
        const char* Name;
        quint16 Scale;
        bool Constant;
        double Diameter;
        qint32 Width;
        double CountedDiameter;
    };
    const TCase cases[] = {
        {"scale 0", 0, false, 300, 10, 300},
        {"1:10, 100 mm", 10, false, 100, 100, 100},
        {"1:20, 300 mm", 20, false, 300, 150, 300},
        // A constant width without diameters counts the well as 100 wide.
        {"constant without diameters", 10, true, 0, 100, 100},
    };
    for (const TCase& c : cases) {
        E().Clear();
        Casing(0, 2, c.Diameter, 1);
        Design(c.Diameter, c.Diameter);
        h->SetScale(c.Scale);
        h->SetUseConstantWide(c.Constant);
        h->SetConstantWide(100);
        CalculateWell();
        ASSERT_TRUE(Well->Runtime.CalcOK) << c.Name;
        EXPECT_EQ(Well->ColumnWidth(), c.Width) << c.Name;
        EXPECT_EQ(E().MaxWellDiameter, c.CountedDiameter) << c.Name;
        if (c.Scale > 0) EXPECT_EQ(Well->Runtime.InnerRight, Well->Basic()->BasePX() + c.Width) << c.Name;
    }
}

TEST_F(DrawWell, CentreAxisStaysWhenTheScaleChanges)
{
    MakeWellLocation();
    Casing(0, 2, 100, 1);
    Design(100, 100);
    TYClass_WellHorScale* h = Well->WellParams()->WellHorScale();
    h->SetUseCenterAxis(true);
    ASSERT_EQ(h->LastGraphicWidth(), -1);
    CalculateWell();
    // The first calculation (no last width) moves nothing beyond the left
    // margin: a second one at the same scale leaves the element alone.
    const qint32 x = Well->Basic()->XPos();
    const qint32 right = x + Well->Basic()->XWide();
    EXPECT_EQ(h->LastGraphicWidth(), 100);
    CalculateWell();
    EXPECT_EQ(Well->Basic()->XPos(), x);
    h->SetScale(5);  // 200 wide: 100 more, half of it to the left
    CalculateWell();
    EXPECT_EQ(Well->Basic()->XPos(), x - 50);
    EXPECT_EQ(Well->Basic()->XPos() + Well->Basic()->XWide(), right);

    // The section's path: the saved parameters against the changed ones.
    h->SaveParams();
    h->SetScale(10);  // back to 100
    EXPECT_TRUE(Well->SetNewHorScale());
    EXPECT_EQ(Well->Basic()->XPos(), x);
    EXPECT_EQ(Well->Basic()->XPos() + Well->Basic()->XWide(), right);
    EXPECT_FALSE(Well->SetNewHorScale()) << "nothing changed since";
}

TEST_F(DrawWell, PageCountAndItsErrors)
{
    MakeWellLocation();
    // YWideForUse = YWide - 100 = 101; a page holds 100 units = 1 m at 1:100.
    Scale()->SetAutoScale(false);
    Scale()->SetFitToPage(false);
    struct TCase {
        double MaxDepth;
        qint32 YWide;
        bool CalcOK;
        quint8 Error;
    };
    const TCase cases[] = {
        {999, 201, true, 0},    // 99900 div 100 + 1 = 1000 pages
        {1000, 201, false, 4},  // 1001 pages
        {5, 101, false, 2},     // no usable height: no division by zero
    };
    for (const TCase& c : cases) {
        E().Clear();
        Casing(0, c.MaxDepth, 100, 1);
        Design(100, 100);
        Well->SetElementPosition(200, 300, 1000, c.YWide);
        CalculateWell();
        EXPECT_EQ(Well->Runtime.CalcOK, c.CalcOK) << c.MaxDepth;
        EXPECT_EQ(Well->Runtime.CalcError, c.Error) << c.MaxDepth;
        if (c.CalcOK)
            EXPECT_EQ(Frame->CALC_GetFlexPages()->PageCount, 1000);
        else
            EXPECT_EQ(Well->Runtime.InnerRight, TYClass_DrawWell::kPlaceholderInnerRight);
    }
    TYL_ProblemInfo info;
    Well->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1187);
    EXPECT_EQ(info.TheLoesung, 1188);
}

TEST_F(DrawWell, FixedRangePagesAbut)
{
    MakeWellLocation();
    Casing(0, 80, 100, 1);
    Design(100, 100);
    Well->SetElementPosition(200, 300, 1000, 2600);  // YWideForUse 2500: 25 m a page
    Scale()->SetAutoRange(false);
    Scale()->SetRangeFrom(2);
    Scale()->SetRangeTo(60);
    CalculateWell();
    ASSERT_TRUE(Well->Runtime.CalcOK);
    EXPECT_EQ(Well->YWideForUse, 2500);
    ASSERT_EQ(Frame->CALC_GetFlexPages()->PageCount, 3);
    const std::pair<double, double> expected[] = {{2, 27}, {27, 52}, {52, 60}};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_DOUBLE_EQ(Well->GetPageBeg(p), expected[p - 1].first) << p;
        EXPECT_DOUBLE_EQ(Well->GetPageEnd(p), expected[p - 1].second) << p;
    }
    EXPECT_EQ(Well->GetPageEnd(4), 0);
}

TEST_F(DrawWell, TopMarginOnlyForARangeAboveGround)
{
    MakeWellLocation();
    Casing(0, 5, 100, 1);
    Design(100, 100);
    Scale()->SetAutoRange(false);
    Scale()->SetRangeTo(10);
    for (const auto& [from, margin] : {std::pair{-2.0, 200}, std::pair{2.0, 0}}) {
        Scale()->SetRangeFrom(from);
        Well->Basic()->SetBasePY(0);
        CalculateWell();
        ASSERT_TRUE(Well->Runtime.CalcOK) << from;
        EXPECT_EQ(Well->Basic()->BasePY(), margin) << from;
    }
}

TEST_F(DrawWell, MacroVariablesKeepThoseOfOtherElements)
{
    MakeWellLocation();
    Casing(1, 3.5, 100, 1);
    Well->WellParams()->WellHorScale()->SetScale(20);
    Well->WellParams()->WellHorScale()->SetBoreHolePercent(25);
    TLTO_CalculatedLocTypeVars vars;
    vars.Insert(4, QStringLiteral("given"));
    Well->INFO_AddMacroParameters(vars);
    EXPECT_EQ(vars.GetValue(4), "given");
    EXPECT_EQ(vars.GetValue(5), "25");
    EXPECT_EQ(vars.GetValue(6), "1.25");
    EXPECT_EQ(vars.GetValue(24), "2.50");
    EXPECT_EQ(vars.GetValue(25), "0.00");
    EXPECT_EQ(vars.GetValue(32), "0.00");
}

TEST_F(DrawWell, ProblemsOfAWellThatCannotBeDrawn)
{
    // No well design: 1197 and the placeholder width.
    MakeWellLocation();
    Well->CreateElementPictures();
    CalculateWell();
    EXPECT_FALSE(Well->Runtime.CalcOK);
    EXPECT_EQ(Well->Runtime.InnerRight, 150);
    TYL_ProblemInfo info;
    Well->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1197);

    // Strings that do not fit the widened borehole: 6 with 1198/1199.
    Casing(0, 5, 200, 1);
    Design(300, 200);
    E().CasingDistance = 150;  // one diameter of 200 plus a gap of -50
    CalculateWell();
    EXPECT_FALSE(Well->Runtime.CalcOK);
    EXPECT_EQ(Well->Runtime.CalcError, 6);
    info = {};
    Well->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1198);
    EXPECT_EQ(info.TheLoesung, 1199);
}

// ---- The data pass --------------------------------------------------------------------------------

TEST_F(DrawWell, PicturesFromTheWellTables)
{
    MakeWellLocation();
    WellRow("BL", {{"INTV", "1"}, {"BLBEG", "0"}, {"BLEND", "5"}, {"BLWIDE", "300"}});
    WellRow("VF", {{"INTV", "1"}, {"VFBEG", "0"}, {"VFEND", "1"}, {"VFCODE", "T"}});
    WellRow("VF", {{"INTV", "1"}, {"VFBEG", "1"}, {"VFEND", "5"}, {"VFCODE", "K"}});
    WellRow(
        "EL",
        {{"INTV", "1"}, {"TOURID", "1"}, {"ELBEG", "0"}, {"ELEND", "3"}, {"ELWIDE", "125"}, {"ELCODE", "R"}});
    WellRow("EL", {{"INTV", "1"},
                   {"TOURID", "1"},
                   {"ELBEG", "3"},
                   {"ELEND", "4.5"},
                   {"ELWIDE", "125"},
                   {"ELCODE", "F"}});
    Well->WellParams()->WellSourceOptions()->SetWellSource_Intv(1);
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(true);
    Well->CreateElementPictures();
    ASSERT_TRUE(Well->HasPict());
    EXPECT_EQ(E().MaxWellDiameter, 300);
    EXPECT_EQ(E().MaxDepth, 5);
    CalculateWell();
    ASSERT_TRUE(Well->Runtime.CalcOK);
    const std::vector<TQuarvoDCRecord> records = DrawElement(*Well);
    // Each depth once, though several tables end there.
    EXPECT_EQ(Texts(records), (QStringList{"0.00", "1.00", "3.00", "4.50", "5.00"}));

    // A version that does not exist has no design elements.
    Well->WellParams()->WellSourceOptions()->SetWellSource_Intv(7);
    Well->CreateElementPictures();
    EXPECT_FALSE(Well->HasPict());
    CalculateWell();
    TYL_ProblemInfo info;
    Well->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1197);
}

}  // namespace

namespace {

using namespace DrawWellTest;

// ---- Graphic types ----------------------------------------------------------------------------------

// The records of one drawing summarised: each operation with its count,
// then the box of every point drawn ("l,t,r,b"); text and fills of the
// sign engine count as their primitives.
QString Summary(const std::vector<TQuarvoDCRecord>& Records)
{
    QMap<QString, int> counts;
    qint32 l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (const TQuarvoDCRecord& rec : Records) {
        ++counts[rec.Operation];
        if (rec.Operation == QLatin1String("TextOut") || rec.Operation == QLatin1String("PolyPolygon") ||
            rec.Operation == QLatin1String("SetPixel") || rec.Operation == QLatin1String("StretchBlt"))
            continue;
        const size_t points = rec.Operation == QLatin1String("Arc") ||
                                      rec.Operation == QLatin1String("Chord") ||
                                      rec.Operation == QLatin1String("Pie")
                                  ? 4
                                  : rec.Values.size();
        for (size_t i = 0; i + 1 < points; i += 2) {
            l = std::min(l, rec.Values[i]);
            r = std::max(r, rec.Values[i]);
            t = std::min(t, rec.Values[i + 1]);
            b = std::max(b, rec.Values[i + 1]);
        }
    }
    QStringList parts;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        parts << QStringLiteral("%1x%2").arg(it.key()).arg(it.value());
    if (l <= r) parts << QStringLiteral("%1,%2,%3,%4").arg(l).arg(t).arg(r).arg(b);
    return parts.join(u' ');
}

class DrawWellTypes : public DrawWellFixture {
protected:
    // One picture of the type, 100 wide (Dum 100 at 1:10, centred at
    // x 500: 450 to 550) from 1 m to 3 m (y 400 to 600), wall 5.
    std::vector<TQuarvoDCRecord> DrawOne(quint8 Type, double Top = 1, double Bottom = 3, double Wall = 5)
    {
        E().Clear();
        Casing(Top, Bottom, 100, Type, Wall);
        Design(300, 100);
        CalculateWell();
        EXPECT_TRUE(Well->Runtime.CalcOK);
        return DrawElement(*Well);
    }
    void SetUp() override
    {
        DrawWellFixture::SetUp();
        MakeWellLocation();
        Scale()->SetAutoScale(false);
    }
};

// A recorded table: a change in what a type draws shows as a changed row.
TEST_F(DrawWellTypes, EveryGraphicTypeDrawsItsFigure)
{
    // The column's left edge is x 200 (BeginPX), its axis x 350: the
    // picture spans 300 to 400 (the device leaves out the right and bottom
    // edge of a rectangle), 400 to 600 in y.
    const char* const expected[22] = {
        "",
        "LineTox4 Rectanglex1 300,400,401,601",
        "LineTox2 300,400,400,600",
        "LineTox8 Rectanglex2 300,400,401,601",
        "Polygonx1 Rectanglex1 285,370,316,403",
        "Polygonx1 300,400,400,600",
        "Polygonx1 300,400,400,600",
        "LineTox2 Rectanglex1 300,400,401,601",
        "LineTox2 Polygonx1 300,400,400,600",
        // b = 5, c = 1, n = 66: 67 pairs just outside the walls.
        "Polygonx134 295,400,405,600",
        "LineTox18 Polygonx1 Rectanglex1 300,400,401,600",
        "LineTox10 Rectanglex3 300,400,401,601",
        "Arcx2 LineTox14 Rectanglex3 300,400,426,601",
        "LineTox16 Polygonx1 Rectanglex5 295,334,406,601",
        "Rectanglex2 300,400,401,601",
        "Polygonx2 300,400,400,600",
        // r = 100: 100 div 300 circles, none.
        "LineTox4 Rectanglex1 300,400,401,601",
        "LineTox33 Rectanglex2 300,400,401,601",
        "LineTox4 Rectanglex1 305,400,406,601",
        "LineTox4 Rectanglex1 295,400,396,601",
        // q = 50, t = 6: 200 div 18 = 11 bars and the last, about the left edge.
        "Rectanglex12 250,400,351,601",
        "LineTox5 Rectanglex1 350,400,496,601",
    };
    for (quint8 type = 0; type <= 21; ++type)
        EXPECT_EQ(Summary(DrawOne(type)), QString::fromLatin1(expected[type])) << int(type);
}

// Records of the device's rectangles (left, top, right, bottom).
QList<QList<qint32>> Rectangles(const std::vector<TQuarvoDCRecord>& Records,
                                const char* Operation = "Rectangle")
{
    QList<QList<qint32>> l;
    for (const TQuarvoDCRecord& r : Records)
        if (r.Operation == QLatin1String(Operation))
            l << QList<qint32>(r.Values.begin(), r.Values.begin() + std::min<size_t>(4, r.Values.size()));
    return l;
}

TEST_F(DrawWellTypes, DecorationsWithoutRoomAreLeftOut)
{
    // Values that would divide by zero draw the tube without that decoration.
    struct TCase {
        quint8 Type;
        double Top, Bottom, Wall;
        const char* Expected;
    };
    const TCase cases[] = {
        // b = 1 gives c = 0: no triangle pairs.
        {9, 1, 3, 1, ""},
        // One unit high: r = round(0.5) = 0, the fill without circles.
        {16, 1, 1.01, 5, "LineTox4 Rectanglex1 300,400,401,402"},
        // q = round(10 x 0.4) = 4 gives t = round(0.5) = 0: no bars.
        {20, 1, 3, 0.4, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Summary(DrawOne(c.Type, c.Top, c.Bottom, c.Wall)), QString::fromLatin1(c.Expected))
            << int(c.Type);
}

TEST_F(DrawWellTypes, NamedShapes)
{
    // Type 9 shorter than 5c: one pair at the middle height (b = 40, c = 10,
    // v = 40): left of the wall pointing away, right of it likewise.
    std::vector<TQuarvoDCRecord> r = DrawOne(9, 1, 1.4, 40);
    QList<QList<qint32>> polygons = Rectangles(r, "Polygon");
    ASSERT_EQ(polygons.size(), 2);
    for (const QList<qint32>& p : polygons)
        EXPECT_EQ(p[1], 420) << "apex at the middle height";
    EXPECT_EQ(polygons[0][0], 300 - 40);
    EXPECT_EQ(polygons[1][0], 400 + 40);

    // A zero-height casing is drawn one unit high.
    r = DrawOne(1, 2, 2);
    ASSERT_EQ(Rectangles(r).size(), 1);
    EXPECT_EQ(Rectangles(r)[0], (QList<qint32>{300, 500, 401, 502}));

    // Successive type-21 pictures alternate sides; the next drawing call
    // starts on the right again.
    E().Clear();
    Casing(1, 2, 100, 21);
    Casing(2, 3, 100, 21);
    Design(300, 100);
    CalculateWell();
    for (int call = 0; call < 2; ++call) {
        const QList<QList<qint32>> tubes = Rectangles(DrawElement(*Well));
        ASSERT_EQ(tubes.size(), 2) << call;
        EXPECT_GT(tubes[0][0], 350) << "right of the axis";
        EXPECT_LT(tubes[1][2], 350) << "left of the axis";
    }
}

TEST_F(DrawWellTypes, ColouredWallsAreBlueLeftAndRedRight)
{
    E().Clear();
    Casing(1, 3, 100, 14, 0);  // walls of w / 3
    Design(300, 100);
    CalculateWell();
    const QImage image = Picture(*Well);
    EXPECT_EQ(image.pixel(310, 500), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(390, 500), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(350, 500), qRgb(255, 255, 255));
}

TEST_F(DrawWellTypes, IntervalsStopAtTheFirstHiddenOneAndSpanTheColumnWithoutDiameter)
{
    E().Clear();
    Casing(0, 4, 100, 0);
    Design(300, 100);
    TDrawSign sign;
    sign.BackColor = 0x00FF00;
    for (int i = 0; i < 4; ++i) {
        QuarvoPtr<TSVO_BackFillPic> p = TSVO_BackFillPic::Create(i, i + 1, 200, sign, -1);
        if (i == 2) p->DrawElType = svowpdt_nodraw;
        E().BackFillElements.Add(std::move(p));
    }
    CalculateWell();
    EXPECT_EQ(Rectangles(DrawElement(*Well)).size(), 2);

    // Diameter 0 and no casing over it: the whole well column.
    E().BackFillElements.Clear();
    E().BoreholeElements.Add(TSVO_BackFillPic::Create(5, 6, 0, sign, -1));
    E().MaxDepth = 6;
    CalculateWell();
    const QList<QList<qint32>> r = Rectangles(DrawElement(*Well));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0], Well->Basic()->BeginPX());
    EXPECT_EQ(r[0][2], Well->Basic()->XPos() + Well->Runtime.InnerRight + 1);
}

TEST_F(DrawWellTypes, DepthTextsArePushedDownAndNeverOverlap)
{
    E().Clear();
    Casing(1, 1.05, 100, 1);
    Casing(1.1, 3, 100, 1);
    E().DepthTexts.Add(-9999);
    E().DepthTexts.Sort();
    Design(300, 100);
    Well->WellParams()->WellText()->WellTextOptions()->SetDrawDepth(true);
    CalculateWell();
    ASSERT_GT(Well->ALineHigh, 10);
    std::vector<qint32> bottoms;
    QStringList texts;
    for (const TQuarvoDCRecord& r : DrawElement(*Well))
        if (r.Operation == QLatin1String("TextOut")) {
            texts << r.Text;
            bottoms.push_back(r.Values[1]);
        }
    // The depth above the reference level gets no label.
    EXPECT_EQ(texts, (QStringList{"1.00", "1.05", "1.10", "3.00"}));
    for (size_t i = 1; i < bottoms.size(); ++i)
        EXPECT_GE(bottoms[i] - bottoms[i - 1], Well->ALineHigh) << i;

    // Below the element's bottom: written on the printer, not on the screen.
    Well->Basic()->SetYWide(200);
    Well->Runtime.InnerBottom = 200;
    EXPECT_EQ(Texts(DrawElement(*Well, YLDT_Printer)).size(), 4);
    EXPECT_LT(Texts(DrawElement(*Well, YLDT_Screen)).size(), 4);
}

TEST_F(DrawWellTypes, AnInvalidValueShowsTheFuchsiaFrame)
{
    E().Clear();
    Casing(1, 3, std::nan(""), 1);
    Design(300, 100);
    CalculateWell();
    ASSERT_TRUE(Well->Runtime.CalcOK);
    const std::vector<TQuarvoDCRecord> r = DrawElement(*Well);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().Operation, "Rectangle");
    EXPECT_EQ(r.back().Pen.Color, 0xFF00FFu);
    EXPECT_EQ(r.back().Pen.Style, PS_DOT);
}

TEST_F(DrawWellTypes, PlaceholderColoursAreColorRefs)
{
    // Not calculated: blue without object, red with design elements (here
    // too many pages), fuchsia without.
    auto frameColour = [&] {
        const std::vector<TQuarvoDCRecord> r = DrawElement(*Well);
        return r.empty() ? TWinColor(1) : r.back().Pen.Color;
    };
    Frame->Object = nullptr;
    CalculateWell();
    EXPECT_EQ(frameColour(), WinRGB(0, 0, 255));
    MakeWellLocation();
    E().Clear();
    CalculateWell();
    EXPECT_EQ(frameColour(), WinRGB(255, 0, 255));
    Casing(0, 30000, 100, 1);
    Design(300, 100);
    CalculateWell();
    ASSERT_EQ(Well->Runtime.CalcError, 4);
    EXPECT_EQ(frameColour(), WinRGB(255, 0, 0));
}

// The leaders of the well and the groundwater beside those of the log
// column: one table of offsets.
TEST(ColumnLeaders, WellAndGroundwaterOffsets)
{
    using namespace QuarvoLogText;
    auto points = [](const TLeader& L) { return std::vector<QPoint>(L.begin(), L.end()); };
    EXPECT_EQ(points(WellDepthLeader(350, 520, 480)),
              (std::vector<QPoint>{{280, 520}, {310, 520}, {320, 480}, {340, 480}}));
    EXPECT_EQ(points(WellTextLeader(720, 650, 500, 540, 480)),
              (std::vector<QPoint>{{720, 540}, {690, 540}, {680, 480}, {500, 480}}));
    EXPECT_EQ(points(GroundwaterLeader(1300, 1700, 500, 540, false)),
              (std::vector<QPoint>{{1300, 500}, {1310, 500}, {1320, 540}, {1700, 540}}));
    EXPECT_EQ(points(GroundwaterLeader(1300, 1700, 500, 540, true)),
              (std::vector<QPoint>{{1300, 540}, {1680, 540}, {1690, 500}, {1700, 500}}));
}

TEST_F(DrawWellTypes, APictureWhoseDepthIsNoNumberIsSkipped)
{
    E().Clear();
    Casing(std::nan(""), 3, 100, 1);
    Casing(1, 3, 100, 1);
    Design(300, 100);
    CalculateWell();
    ASSERT_TRUE(Well->Runtime.CalcOK);
    EXPECT_EQ(Summary(DrawElement(*Well)), "LineTox4 Rectanglex1 300,400,401,601");
}

}  // namespace
