#include "graphics/logs/elements/DrawWellTestFixture_test.h"

#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"

#include <cmath>

namespace {

using namespace DrawWellTest;

// The groundwater column beside a well master that reaches 10 m at 1:100:
// depth d lies at y 300 + 100 d. The leaders are drawn in a colour of their
// own, the symbols in another.
class DrawGWater : public DrawWellFixture {
protected:
    static constexpr TWinColor kTickColour = 0x123456;
    static constexpr TWinColor kSymbolColour = 0x654321;

    void SetUp() override
    {
        DrawWellFixture::SetUp();
        MakeWellLocation();
        Scale()->SetAutoScale(false);
        Casing(0, 10, 100, 1);
        Design(300, 100);
        CalculateWell();
        G()->Ticks()->SetColor(kTickColour);
        G()->Symbols()->SetColor(kSymbolColour);
        T()->SetDrawData(false);
    }
    TYClass_GWaterGraphicOptions* G() const { return GWater->GWaterParams()->GraphicOptions(); }
    TYClass_GWaterTextOptions* T() const { return GWater->GWaterParams()->TextOptions(); }
    // Pictures set directly (the data pass is not run), then the calculation.
    void Levels(std::initializer_list<std::tuple<double, quint8, qint32>> Pictures)
    {
        GWater->GWPics = std::make_unique<TSVO_GWaterPics>();
        for (const auto& [depth, type, number] : Pictures)
            GWater->GWPics->Insert(TSVO_GWaterPic::Create(depth, type, QString(), QStringLiteral("data"),
                                                          QString(), number, -1, nullptr));
        TQuarvoRecordingDC calc(YLDT_Printer);
        GWater->CalcDraw(calc);
    }
    // The polylines drawn in Colour, each as its points "x,y".
    static QStringList Paths(const std::vector<TQuarvoDCRecord>& Records, TWinColor Colour)
    {
        QStringList paths;
        QStringList current;
        QPoint last(INT_MIN, INT_MIN);
        for (const TQuarvoDCRecord& r : Records) {
            if (r.Pen.Color != Colour) continue;
            if (r.Operation == QLatin1String("Polyline")) {
                if (!current.isEmpty()) paths << current.join(u' ');
                current.clear();
                for (size_t i = 0; i + 1 < r.Values.size(); i += 2)
                    current << QStringLiteral("%1,%2").arg(r.Values[i]).arg(r.Values[i + 1]);
                last = QPoint(INT_MIN, INT_MIN);
                continue;
            }
            if (r.Operation != QLatin1String("LineTo")) continue;
            const QPoint from(r.Values[0], r.Values[1]), to(r.Values[2], r.Values[3]);
            if (from != last) {
                if (!current.isEmpty()) paths << current.join(u' ');
                current = {QStringLiteral("%1,%2").arg(from.x()).arg(from.y())};
            }
            current << QStringLiteral("%1,%2").arg(to.x()).arg(to.y());
            last = to;
        }
        if (!current.isEmpty()) paths << current.join(u' ');
        return paths;
    }
    std::vector<TQuarvoDCRecord> Draw() const { return DrawElement(*GWater); }
};

TEST_F(DrawGWater, CloseLevelsMoveTheSecondMarkDownAndItsLeaderBendsBack)
{
    G()->SetDrawToLeft(false);
    Levels({{2.0, 1, -1}, {2.1, 1, -1}});
    ASSERT_TRUE(GWater->Runtime.CalcOK);
    const qint32 high = GWater->ATextHigh;
    ASSERT_GE(high, 40);
    const qint32 d = 1300, r = 1700;
    EXPECT_EQ(
        Paths(Draw(), kTickColour),
        (QStringList{QStringLiteral("%1,500 %2,500 %3,500 %4,500").arg(d).arg(d + 10).arg(d + 20).arg(r),
                     QStringLiteral("%1,510 %2,510 %3,%5 %4,%5")
                         .arg(d)
                         .arg(d + 10)
                         .arg(d + 20)
                         .arg(r)
                         .arg(500 + high)}));
    // Drawn to the left the leader starts at the mark and ends at the level.
    G()->SetDrawToLeft(true);
    EXPECT_EQ(
        Paths(Draw(), kTickColour).last(),
        QStringLiteral("%1,%3 %2,%3 %4,510 %5,510").arg(d).arg(r - 20).arg(500 + high).arg(r - 10).arg(r));
}

TEST_F(DrawGWater, TypesWithoutLeaderTextsOrMove)
{
    T()->SetDrawDepth(true);
    // Type 8 draws no leader and 9 no texts; neither moves for the mark above.
    Levels({{2.0, 1, -1}, {2.05, 8, -1}, {2.1, 9, -1}});
    const std::vector<TQuarvoDCRecord> r = Draw();
    const QStringList leaders = Paths(r, kTickColour);
    ASSERT_EQ(leaders.size(), 2);
    EXPECT_TRUE(leaders[1].endsWith(QLatin1String(",510"))) << leaders[1].toStdString();
    EXPECT_EQ(Texts(r), (QStringList{"2.00", "2.05"}));
}

TEST_F(DrawGWater, ConnectionsOfPairedLevels)
{
    G()->SetDrawTicks(false);
    T()->SetDrawDepth(false);
    const qint32 cx = 1300 + 60;  // the connection x of sign norm 4, drawn to the left
    // A fallen level without partner: only its arrow.
    Levels({{2.0, 2, 7}});
    GWater->DrawTRC = 0;
    QStringList lines = Paths(Draw(), kSymbolColour);
    EXPECT_TRUE(lines.contains(QStringLiteral("%1,470 %2,500 %3,470").arg(cx - 15).arg(cx).arg(cx + 15)))
        << lines.join(u'|').toStdString();
    for (const QString& l : lines)
        EXPECT_NE(l, QStringLiteral("%1,530 %1,500").arg(cx)) << "no connecting line";

    // Sign norm 4: the pair's line runs from Y2 to Y1 - 30.
    Levels({{1.0, 1, 7}, {2.0, 2, 7}});
    GWater->DrawTRC = 4;
    lines = Paths(Draw(), kSymbolColour);
    EXPECT_TRUE(lines.contains(QStringLiteral("%1,400 %1,470").arg(cx))) << lines.join(u'|').toStdString();
}

TEST_F(DrawGWater, WidthAndTextMeasure)
{
    qint32 wide = 0;
    double from = 1, to = 1;
    EXPECT_EQ(GWater->GetMinElWide(-1, wide, from, to), 0);
    EXPECT_EQ(wide, 200);
    GWater->GetMinElWide(30, wide, from, to);
    EXPECT_EQ(wide, 50);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 0);

    // AutoXWide widens to 2 x 15 + text width + 65, never narrows.
    T()->SetDrawDepth(true);
    GWater->Basic()->SetXWide(10);
    Levels({{2.0, 1, -1}});
    EXPECT_EQ(GWater->Basic()->XWide(), 2 * 15 + GWater->TextWidth + 65);
    GWater->Basic()->SetXWide(1000);
    Levels({{2.0, 1, -1}});
    EXPECT_EQ(GWater->Basic()->XWide(), 1000);

    // A data text beyond 255 characters is measured at 255; a depth that is
    // not a number is not measured and not drawn.
    T()->SetDrawDepth(false);
    T()->SetDrawData(true);
    GWater->GWPics = std::make_unique<TSVO_GWaterPics>();
    GWater->GWPics->Insert(
        TSVO_GWaterPic::Create(2, 1, QString(), QString(300, QLatin1Char('x')), QString(), -1, -1, nullptr));
    GWater->GWPics->Insert(
        TSVO_GWaterPic::Create(std::nan(""), 1, QString(), QString(), QString(), -1, -1, nullptr));
    TQuarvoRecordingDC calc(YLDT_Printer);
    GWater->CalcDraw(calc);
    qint32 w255 = 0, h = 0;
    GetTextExtend(*T()->Schriftart(), World, QString(255, QLatin1Char('8')), w255, h);
    EXPECT_EQ(GWater->TextWidth, w255);
    EXPECT_EQ(Paths(Draw(), kTickColour).size(), 1);
}

TEST_F(DrawGWater, SignNormAndProblems)
{
    // The location has no groundwater: 1239 and the magenta frame.
    GWater->CreateElementPictures();
    EXPECT_FALSE(GWater->HasPict());
    TQuarvoRecordingDC calc(YLDT_Printer);
    GWater->CalcDraw(calc);
    TYL_ProblemInfo info;
    GWater->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1239);
    const std::vector<TQuarvoDCRecord> r = Draw();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().Pen.Color, WinRGB(255, 0, 255));
    // Language fixes the norm whatever the location.
    G()->SetLanguage(4);
    GWater->CreateElementPictures();
    EXPECT_EQ(GWater->DrawTRC, 4);
    G()->SetLanguage(0);
    GWater->CreateElementPictures();
    EXPECT_EQ(GWater->DrawTRC, quint8(Object()->GetLanguageID()));
    // Without a calculated master nothing is calculated.
    Well->Runtime.CalcOK = false;
    Levels({{2.0, 1, -1}});
    EXPECT_FALSE(GWater->Runtime.CalcOK);
    EXPECT_EQ(GWater->Runtime.CalcError, 1);
}

TEST_F(DrawGWater, TheTriangleTipLiesOnTheLevel)
{
    G()->SetDrawTicks(false);
    T()->SetDrawDepth(false);
    Levels({{2.10, 1, -1}});
    const QImage image = Picture(*GWater);
    // The symbol's pixels (its colour, red in the low byte) end at the
    // level's y, 300 + 210.
    const QRgb symbol = qRgb(WinRed(kSymbolColour), WinGreen(kSymbolColour), WinBlue(kSymbolColour));
    int lowest = -1, highest = -1;
    for (int y = 400; y < 600; ++y)
        for (int x = 1300; x < 1400; ++x)
            if (image.pixel(x, y) == symbol) {
                if (highest < 0) highest = y;
                lowest = y;
            }
    ASSERT_GE(highest, 0);
    EXPECT_LT(highest, 510);
    EXPECT_NEAR(lowest, 510, 1);
}

TEST_F(DrawGWater, LegendEntriesOnlyWhenAskedAndShown)
{
    Levels({{2.0, 1, -1}, {2.5, 8, -1}, {3.0, 2, -1}});
    auto entries = [&](TLegendItemTypes Types) {
        QuarvoPtr<TYClass_LegendItems> items = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
        GWater->LEGEND_AddItems(Types, items.get());
        return items->Count();
    };
    // Type 8 has no entry.
    EXPECT_EQ(entries(TLegendItemTypes(1u << legit_Groundwater)), 2);
    EXPECT_EQ(entries(TLegendItemTypes(0xFF & ~(1u << legit_Groundwater))), 0);
    G()->SetShowInLegend(false);
    EXPECT_EQ(entries(TLegendItemTypes(1u << legit_Groundwater)), 0);
}

}  // namespace
