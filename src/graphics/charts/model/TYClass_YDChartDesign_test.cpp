// The areas of a chart design: which area a point lies in (checked against
// Qt's odd-even regions), the legend colours of data-sequence pictures and
// the derived data sequence of the areas' formulas.
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/Quarvo_ChartAreas.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QRegion>

#include <cmath>

namespace {

struct TPoint {
    double X, Y;
};

// Each test starts with a fresh, empty design. Tests that look up areas directly must prepare the
// regions themselves; the two calculations do so on their own.
class ChartAreas : public ChartsTest {
protected:
    ChartAreas() { Design = TY_Quarvo::CreateRoot<TYClass_YDChartDesign>(); }
    TYClass_UserPolyLines* Lines() const { return Design->GetUserPolyLines(); }
    TYClass_UserPolyLine* AddArea(const QString& Name, const std::vector<TPoint>& Points,
                                  TWinColor Colour = 0)
    {
        // Areas join the collection in call order, which is also the order of the search, so the
        // sequence of calls decides who wins an overlap.
        auto* line = Lines()->AddClassToCollection<TYClass_UserPolyLine>();
        line->SetName(Name);
        for (const TPoint& p : Points)
            line->PolyPoints()->AddPoint(0, 0, p.X, p.Y, false);
        line->SignOutLine()->SetSolidSingleColor(Colour);
        return line;
    }
    // Turns a lookup into a name, with "-" for no area, so that a failed case shows which area was
    // found.
    QString AreaOf(double X, double Y, bool UseNullArea) const
    {
        const TYClass_UserPolyLine* area = Lines()->FindArea(X, Y, UseNullArea);
        return area ? area->Name() : QStringLiteral("-");
    }
    // The standard areas: A and B overlap, C has two points, N none.
    void StandardAreas()
    {
        // A and B share the square from 0.3 to 0.5. The tests address the areas by index, A as 0,
        // B as 1, C as 2 and N as 3, so their order must stay.
        AddArea("A", {{0.1, 0.1}, {0.5, 0.1}, {0.5, 0.5}, {0.1, 0.5}}, WinRGB(255, 0, 0));
        AddArea("B", {{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}}, WinRGB(0, 255, 0));
        AddArea("C", {{0.8, 0.8}, {0.95, 0.95}}, WinRGB(0, 0, 128));
        AddArea("N", {}, WinRGB(0, 0, 255));
    }

    QuarvoPtr<TYClass_YDChartDesign> Design;
};

// Qt's rule for the points on an area's edge, pinned: left and top edges
// (the smaller coordinates) in, right and bottom edges out.
TEST_F(ChartAreas, APointTakesTheFirstAreaThatHoldsItElseTheNullArea)
{
    StandardAreas();
    Lines()->PrepareRegions1000();
    // C comes before N but has two points, so it does not become the null polyline.
    EXPECT_EQ(Lines()->NullPolyLine(), Lines()->PolyLineAt(3));
    // The last two columns are the expected names with and without the null area. The rounding
    // cases rest on a grid of thousandths: 0.0996 becomes 100, which is A's left edge and so
    // inside, while 0.0994 becomes 99 and is out.
    const struct {
        const char* Case;
        double X, Y;
        const char* WithNull;
        const char* Without;
    } cases[] = {
        {"in both", 0.4, 0.4, "A", "A"},
        {"only in the second", 0.6, 0.6, "B", "B"},
        {"left edge", 0.1, 0.3, "A", "A"},
        {"top edge", 0.3, 0.1, "A", "A"},
        {"top left corner", 0.1, 0.1, "A", "A"},
        {"right edge", 0.5, 0.2, "N", "-"},
        {"bottom edge", 0.2, 0.5, "N", "-"},
        {"bottom right corner of the first, inside the second", 0.5, 0.5, "B", "B"},
        {"rounded onto the left edge", 0.0996, 0.2, "A", "A"},
        {"rounded off the left edge", 0.0994, 0.2, "N", "-"},
        {"on the two-point line", 0.9, 0.9, "N", "-"},
        {"outside", 2, -1, "N", "-"},
        {"no number", NAN, 0.2, "N", "-"},
        {"beyond every range", 1e300, 0.2, "N", "-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AreaOf(c.X, c.Y, true), QString::fromLatin1(c.WithNull)) << c.Case;
        EXPECT_EQ(AreaOf(c.X, c.Y, false), QString::fromLatin1(c.Without)) << c.Case;
    }
    Lines()->DeleteRegions1000();
    // Even with UseNullArea nothing is found, because the null polyline is dropped together with
    // the regions.
    EXPECT_EQ(AreaOf(0.4, 0.4, true), QStringLiteral("-")) << "no regions, no areas";
    EXPECT_EQ(Lines()->NullPolyLine(), nullptr);
}

TEST_F(ChartAreas, WithoutAPointlessPolylineThereIsNoNullArea)
{
    AddArea("A", {{0.1, 0.1}, {0.5, 0.1}, {0.5, 0.5}});
    // One point is too few for a region, yet the polyline is not empty, so it cannot serve as the
    // null polyline either.
    AddArea("P", {{0.9, 0.9}});
    Lines()->PrepareRegions1000();
    EXPECT_EQ(Lines()->NullPolyLine(), nullptr);
    EXPECT_EQ(AreaOf(0.9, 0.9, true), QStringLiteral("-"));
    EXPECT_EQ(AreaOf(0.4, 0.2, true), QStringLiteral("A"));
}

// The crossing test against Qt's regions of the odd-even fill at every
// point around slanted, concave and self-crossing polygons.
TEST_F(ChartAreas, RegionsAgreeWithQtsOddEvenRegions)
{
    // These are given in whole units, so only the crossing test is compared and not the conversion
    // of chart coordinates.
    const QPolygon polygons[] = {
        QPolygon({{0, 0}, {37, 5}, {11, 29}}),
        QPolygon({{3, 2}, {40, 2}, {40, 30}, {21, 12}, {3, 30}}),
        QPolygon({{20, 0}, {26, 40}, {0, 14}, {40, 14}, {14, 40}}),
        QPolygon({{5, 5}, {35, 8}, {30, 31}, {17, 18}, {9, 33}, {2, 20}}),
        QPolygon({{10, 0}, {20, 10}, {10, 20}, {0, 10}}),
    };
    for (const QPolygon& polygon : polygons) {
        const QRegion qt(polygon, Qt::OddEvenFill);
        const TChartAreaRegion region(polygon);
        int inside = 0;
        // The vertices lie between 0 and 40, so the grid passes over edges and corners and reaches
        // two units beyond on all sides.
        for (int y = -2; y <= 42; ++y)
            for (int x = -2; x <= 42; ++x) {
                ASSERT_EQ(region.Contains(x, y), qt.contains(QPoint(x, y))) << x << "," << y;
                inside += qt.contains(QPoint(x, y));
            }
        // Two empty regions would agree everywhere; this makes sure that each polygon really holds
        // points.
        EXPECT_GT(inside, 50);
    }
    const QPolygon line({QPoint(0, 0), QPoint(5, 5)});
    // Two points enclose nothing, so even the line's own end point is not contained.
    EXPECT_TRUE(TChartAreaRegion(line).IsEmpty());
    EXPECT_FALSE(TChartAreaRegion(line).Contains(0, 0));
}

// A series' records with their points (fields 0, 1) and keys (field 3),
// and the values of the derived sequence (fields 4, 5).
void AddRecord(TYClass_Table& Pictures, double X, double Y, const QString& Key, const QString& V4 = QString(),
               const QString& V5 = QString())
{
    TYClass_Record* r = Pictures.AppendRecord();
    r->SetValueReal(0, X);
    r->SetValueReal(1, Y);
    // Key and values are passed as text because the tests need entries such as "1,5" and "1+1",
    // which a number could not carry.
    r->SetValue(3, Key);
    r->SetValue(4, V4);
    r->SetValue(5, V5);
}

// Cancels when asked the Nth time.
class CancelOnAsk : public RecordingActionWindow {
public:
    explicit CancelOnAsk(int At) : FAt(At) {}
    // The count changes in a const method, hence the mutable field. With 3 the first two questions
    // get false, and the third and later ones true.
    bool CancelFlag() const override { return ++FAsked >= FAt; }

private:
    int FAt;
    mutable int FAsked = 0;
};

TEST_F(ChartAreas, PicturesTakeTheColoursOfTheirPointsAreas)
{
    StandardAreas();
    auto serie = TY_Quarvo::CreateRoot<TYClass_YDChartSerie>();
    // Key 1 lies in A. Key 2 lies on C's line, hence in no region, and falls to N. Key 4 occurs
    // twice, first in A and then in B.
    AddRecord(*serie->Pictures(), 0.2, 0.2, "1");
    AddRecord(*serie->Pictures(), 0.9, 0.9, "2");
    AddRecord(*serie->Pictures(), 0.2, 0.2, "4");
    AddRecord(*serie->Pictures(), 0.6, 0.6, "4");
    const auto pictures = [] {
        auto list = std::make_unique<TSVO_DataSeqPics>();
        // The second argument is the depth matched against the record keys, so the four pictures
        // ask for keys 1 to 4.
        for (double lg : {1.0, 2.0, 3.0, 4.0})
            list->Insert(TSVO_DataSeqPic::Create(lg - 1, lg, 0, true, QString(), 0));
        return list;
    };
    const auto colours = [](const TSVO_DataSeqPics& List) {
        std::vector<quint32> c;
        for (int i = 0; i < List.Count(); ++i)
            c.push_back(List.At(i)->PicColor);
        return c;
    };
    // The colour the pictures have before the calculation; finding it afterwards means that the
    // picture was not touched.
    const quint32 white = 0xFFFFFF;
    const quint32 red = Lines()->PolyLineAt(0)->SignOutLine()->GetSign()->GetMasterColor();
    const quint32 blue = Lines()->PolyLineAt(3)->SignOutLine()->GetSign()->GetMasterColor();
    // Checked first, so that a wrong colour in the set-up is not mistaken for a wrong
    // classification.
    ASSERT_EQ(red, WinRGB(255, 0, 0));
    ASSERT_EQ(blue, WinRGB(0, 0, 255));

    auto all = pictures();
    EXPECT_TRUE(Design->CalculateLegend(*serie, *all));
    // 3 has no record; of the two records keyed 4 the first counts.
    EXPECT_EQ(colours(*all), (std::vector<quint32>{red, blue, white, red}));
    EXPECT_EQ(Lines()->NullPolyLine(), nullptr) << "the regions are freed after the call";

    auto some = pictures();
    {
        // The cancel flag is asked once per picture before its colour is set, so the third
        // question stops the run after two pictures.
        CancelOnAsk window(3);
        EXPECT_FALSE(Design->CalculateLegend(*serie, *some));
    }
    // The fourth picture has a record but stays white, as the run ended before it; the first two
    // keep their new colours.
    EXPECT_EQ(colours(*some), (std::vector<quint32>{red, blue, white, white}));

    // Without polylines nothing changes.
    Lines()->FreeAll();
    auto none = pictures();
    EXPECT_TRUE(Design->CalculateLegend(*serie, *none));
    EXPECT_EQ(colours(*none), (std::vector<quint32>(4, white)));
}

TEST_F(ChartAreas, TheAreasFormulasMakeADerivedDataSequence)
{
    StandardAreas();
    // The lower-case name checks that placeholders are matched regardless of case. With 1.5 and 2
    // the result is 1.5 * 2 + 2 = 5, written as "5.00" with two decimals.
    Lines()->PolyLineAt(0)->SetFormula(QStringLiteral("Value = $XVALUE$ * 2 + $yvalue$"));
    Lines()->PolyLineAt(0)->SetDecimals(2);
    // Without a "=" there is nothing to calculate, so the record in B keeps its key and gets no
    // value.
    Lines()->PolyLineAt(1)->SetFormula(QStringLiteral("no result"));
    Lines()->PolyLineAt(3)->SetFormula(QStringLiteral("colour=$RGBCOLOR$ / 65536"));
    Lines()->PolyLineAt(3)->SetDecimals(0);
    auto serie = TY_Quarvo::CreateRoot<TYClass_YDChartSerie>();
    // The keys are added as 3, 1, 2, 5, 4, so the ascending order expected below can only come
    // from the sort.
    AddRecord(*serie->Pictures(), 0.2, 0.2, "3", "1.5", "2");
    AddRecord(*serie->Pictures(), 0.9, 0.9, "1", "7", "7");
    AddRecord(*serie->Pictures(), 0.6, 0.6, "2", "1", "1");
    // A decimal comma is a number; a text of operators is no value (put into
    // the formula, "1+1" would have given 1 + 1 * 2 + 2 = 5).
    AddRecord(*serie->Pictures(), 0.2, 0.2, "5", "1,5", "2");
    AddRecord(*serie->Pictures(), 0.2, 0.2, "4", "1+1", "2");

    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Six fields place KEY at index 3 and VALUE at index 4, the two that the calculation writes.
    for (const char* name : {"X", "Y", "A", "KEY", "VALUE", "B"})
        table->FieldDefs()->AddField(QString::fromLatin1(name), QStringLiteral("N"), 12, 4);
    Design->CalculateDataSequence(*serie, *table);
    // All five records must appear, including key 2, whose area has no formula part, and key 4,
    // whose "1+1" is not a number.
    ASSERT_EQ(table->GetRecordCount(), 5);
    const QStringList keys = {"1", "2", "3", "4", "5"};
    // Blue is 0xFF0000 as a decimal number: 16711680 / 65536 = 255.
    const QStringList values = {"255", "", "5.00", "", "5.00"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table->GetRecord(i)->GetValue(3), keys[i]) << i;
        EXPECT_EQ(table->GetRecord(i)->GetValue(4), values[i]) << i;
    }
    EXPECT_EQ(Lines()->NullPolyLine(), nullptr) << "the regions are freed after the call";
}

}  // namespace
