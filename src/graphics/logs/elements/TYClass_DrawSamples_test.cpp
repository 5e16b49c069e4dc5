/*
 * Checks the sample column by building small sheets, calculating them and comparing run-time
 * values and recorded drawing operations with positions worked out by hand. A test describes the
 * layers and samples as rows, sets options on the column and runs CalculateSheet, after which
 * PRBPics, page bounds and DrawElement's records can be read. The sheets give one metre 100 units,
 * so an expected y is a page base plus a depth times 100. Some tests change pictures or sizes
 * after the calculation on purpose, to see what one later step does with them. Distinct pen
 * colours tell the parts of a drawing apart.
 */
#include "graphics/logs/elements/LogSheetTestFixture_test.h"

#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"

#include <set>

namespace {

using namespace LogSheetTest;

// The helpers turn depths into page positions and pick the records a test needs, so that
// expectations can be written in metres and sample texts.
class DrawSamples : public LogSheetFixture {
protected:
    TYClass_SampleGraphic* Graphic() const { return Samples->SampleParams()->SampleGraphic(); }
    TYClass_SampleTextOptions* TextOptions() const
    {
        return Samples->SampleParams()->SampleText()->SampleTextOptions();
    }
    // The y of a depth on page 1 of the layer column.
    qint32 DepthY(double Depth) const
    {
        // Holds only for a page that begins at depth 0: 3.5 m lies 350 units below the base.
        // Rounding keeps a product just under a whole number from losing a unit.
        return Log->Basic()->YPos() + Log->Basic()->BasePY() + qint32(std::lround(Depth * 100));
    }
    // The text records of the sample texts.
    static std::vector<const TQuarvoDCRecord*> TextRecords(const std::vector<TQuarvoDCRecord>& Records)
    {
        // The pointers lead into Records, so the caller must keep that vector alive as long as it
        // uses the result.
        std::vector<const TQuarvoDCRecord*> out;
        for (const TQuarvoDCRecord& r : Records)
            if (r.Operation == QLatin1String("TextOut")) out.push_back(&r);
        return out;
    }
    // The smallest y of the symbol line's records.
    static qint32 SymbolTop(const std::vector<TQuarvoDCRecord>& Records, qint32 Left, qint32 Right)
    {
        // Without a matching record the result stays at the largest qint32.
        qint32 top = std::numeric_limits<qint32>::max();
        for (const TQuarvoDCRecord& r : Records) {
            // A null pen draws no outline, so a record that merely carries the colour does not
            // count.
            if (r.Pen.Color != kSymbolLineColor || r.Pen.Style == PS_NULL) continue;
            // Values are read as x, y pairs, and an unpaired last value is skipped. The x range
            // keeps the search inside the symbol's strip of the column.
            for (size_t i = 0; i + 1 < r.Values.size(); i += 2)
                if (r.Values[i] >= Left && r.Values[i] <= Right) top = std::min(top, r.Values[i + 1]);
        }
        return top;
    }
};

TEST_F(DrawSamples, AutoXWideWidensToTheWidestTextNeverNarrows)
{
    const char* text = "core sample with a long description";
    MakeSheet({{"10.00", "S"}}, {{"P1", "1.0", "2.0", "KP", text}, {"P2", "3.0", "4.0", "KP", "short"}});
    AddSamples();
    Samples->SampleParams()->SampleDrawType()->SetAutoXWide(true);
    Samples->Basic()->SetXWide(100);
    // Measured with the column's own font, so the expected width does not depend on the fonts
    // installed.
    qint32 w = 0, h = 0;
    GetTextExtend(*Samples->SampleParams()->SampleText()->Schriftart(), World, QString::fromLatin1(text), w,
                  h);
    // The text alone must be wider than the 100 set above, or the test would not force any
    // widening.
    ASSERT_GT(w, 100);
    CalculateSheet();
    ASSERT_TRUE(Samples->Runtime.CalcOK);
    // The text, the symbol of RectangleWidth 20 and 40 of margins.
    EXPECT_EQ(Samples->Basic()->XWide(), w + 20 + 40);
    // A 300-unit text makes 360.
    Samples->Basic()->SetXWide(100);
    // The long text moves to the second sample and the first becomes empty, so the width has to
    // come from the widest text of the list and not from its first entry.
    Samples->PRBPics->At(0)->TheText.clear();
    Samples->PRBPics->At(1)->TheText = QString::fromLatin1(text);
    Samples->PrepareCalculation(World);
    EXPECT_EQ(Samples->Basic()->XWide(), w + 60);
    // Only w + 60 is needed here, so the larger width must stay as it is.
    Samples->Basic()->SetXWide(w + 500);
    Samples->PrepareCalculation(World);
    EXPECT_EQ(Samples->Basic()->XWide(), w + 500);
}

TEST_F(DrawSamples, TheIntervalBarAndTheTicksMarkTheTrueDepths)
{
    MakeSheet({{"10.00", "S"}}, {{"P1", "2.0", "3.5", "KP", "sample"}});
    AddSamples();
    TYClass_SampleGraphicOptions* options = Samples->SampleParams()->SampleDrawType()->SampleGraphicOptions();
    // Two colours let WithPen separate the bar from the ticks.
    options->BottomTick()->SetColor(0x0000A0);
    options->DepthTick()->SetColor(0xA00000);
    Graphic()->SetDrawIntervall(true);
    CalculateSheet();
    ASSERT_TRUE(Samples->Runtime.CalcOK);
    const std::vector<TQuarvoDCRecord> records = DrawElement(Samples);
    const qint32 right = Samples->Basic()->XPos() + Samples->Basic()->XWide();
    // The bar, 4 wide, 24 to 20 inside the right edge over 2.0 to 3.5 m.
    qint32 barTop = std::numeric_limits<qint32>::max(), barBottom = std::numeric_limits<qint32>::min();
    // Values holds x1, y1, x2, y2. Only lines inside the 4-unit strip count, and their extreme y
    // values give the bar's ends, 200 and 350 units below the page base.
    for (const TQuarvoDCRecord* r : WithPen(records, 0x0000A0))
        if (r->Values[0] >= right - 24 && r->Values[2] <= right - 20 && r->Values[0] >= right - 24) {
            barTop = std::min({barTop, r->Values[1], r->Values[3]});
            barBottom = std::max({barBottom, r->Values[1], r->Values[3]});
        }
    EXPECT_EQ(barTop, DepthY(2.0));
    EXPECT_EQ(barBottom, DepthY(3.5));
    // The depth ticks from the bar to the right edge at both ends, and the
    // row's tick down to the sample's bottom at the edge.
    int edgeTicks = 0;
    // The exact x at both ends singles out the ticks that cross from the bar's left side to the
    // edge.
    for (const TQuarvoDCRecord* r : WithPen(records, 0xA00000))
        if (r->Values[0] == right - 24 && r->Values[2] == right) ++edgeTicks;
    EXPECT_EQ(edgeTicks, 2);
    const auto polylines = WithPen(records, 0xA00000, "Polyline");
    // Must hold before the single polyline is indexed below.
    ASSERT_EQ(polylines.size(), 1u);
    // The last pair of values is the polyline's end point: the right edge at 350 units.
    EXPECT_EQ(polylines[0]->Values.back(), DepthY(3.5));
    EXPECT_EQ(polylines[0]->Values[polylines[0]->Values.size() - 2], right);
    qint32 width = 0;
    // Started at 1, so the 3.5 expected for the end can only come from the call.
    double begin = 1, end = 1;
    // A wish of 50 is raised to kMinWide, 100, while -1 below stands for no wish and gives
    // kDefaultWide, 200.
    EXPECT_TRUE(Samples->GetMinElWide(50, width, begin, end));
    EXPECT_EQ(width, 100);
    EXPECT_EQ(end, 3.5);
    Samples->GetMinElWide(-1, width, begin, end);
    EXPECT_EQ(width, 200);
}

TEST_F(DrawSamples, ASampleAcrossAPageBoundaryIsDrawnOnThePageOfItsBottom)
{
    // Breaks every 5 m split the 10 m location into two pages, and the sample from 4.5 to 5.5 m
    // crosses the break.
    Scale()->SetUserBreak(true);
    Scale()->SetUserBreakBy(5);
    MakeSheet({{"10.00", "S"}}, {{"P1", "4.5", "5.5", "KP", "across"}, {"P2", "6.0", "7.0", "KP", "below"}});
    AddSamples();
    struct TCase {
        bool IntervalHeight;
        QStringList Page1, Page2;
    };
    // By its bottom at 5.5 m the crossing sample belongs to page 2, which leaves page 1 without
    // any text in the first case.
    const TCase cases[] = {
        {false, {}, {"across", "below"}},
        // With the interval's height each page shows its part.
        {true, {"across"}, {"across", "below"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.IntervalHeight);
        Graphic()->SetUseIntervallHeight(c.IntervalHeight);
        CalculateSheet();
        // The expected lists are written for exactly two pages.
        ASSERT_EQ(Log->CALC_GetPageCount(), 2);
        ASSERT_TRUE(Samples->Runtime.CalcOK);
        EXPECT_EQ(Texts(DrawElement(Samples, YLDT_Printer, 1)), c.Page1);
        EXPECT_EQ(Texts(DrawElement(Samples, YLDT_Printer, 2)), c.Page2);
    }
}

TEST_F(DrawSamples, ASymbolSampleStandsAtItsOwnDepth)
{
    // The first sample's text is tall and pushes the rows below down.
    MakeSheet({{"10.00", "S"}},
              {{"P1", "1.0", "1.1", "KP", "one two three four five six seven eight nine ten"},
               {"P2", "1.2", "1.5", "SP", "symbol"}});
    AddSamples();
    // A narrow column makes the ten words wrap into several rows, which is what pushes the second
    // row down.
    Samples->Basic()->SetXWide(200);
    struct TCase {
        TSampleSymbolPosition Position;
        double Depth;  // where the symbol's top stands
        qint32 Shift;  // minus the symbol's height
    };
    // The symbol is 25 high. Its top is expected at 120 units for the top position, at 150 - 25 =
    // 125 for the bottom and at 135 - 12 = 123 for the centre, where half of 25 is cut to 12.
    const TCase cases[] = {{dsmpsp_top, 1.2, 0}, {dsmpsp_bottom, 1.5, 25}, {dsmpsp_center, 1.35, 12}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Position));
        Graphic()->SetSymbolPosition(c.Position);
        CalculateSheet();
        ASSERT_TRUE(Samples->Runtime.CalcOK);
        const std::vector<TQuarvoDCRecord> records = DrawElement(Samples);
        const qint32 left = Samples->Basic()->XPos();
        // SymbolTop finds the highest symbol in the strip. That is the second sample's, because
        // the first one's stands at the end of its tall text row, further down. One unit of
        // tolerance covers the halved height.
        EXPECT_NEAR(SymbolTop(records, left, left + 20), DepthY(c.Depth) - c.Shift, 1);
    }
    // A sample type drawn as a frame ends with its text row instead.
    Graphic()->SetSymbolPosition(dsmpsp_top);
    CalculateSheet();
    // Changed after the calculation, so the rows already placed are drawn with another type than
    // kSymbolDrawType.
    Samples->PRBPics->At(1)->DrawType = 1;
    const std::vector<TQuarvoDCRecord> records = DrawElement(Samples);
    const qint32 left = Samples->Basic()->XPos();
    // Even the highest symbol now lies more than 20 units below 1.2 m, since neither sample is
    // tied to its own depth any more.
    EXPECT_GT(SymbolTop(records, left, left + 20), DepthY(1.2) + 20);
}

TEST_F(DrawSamples, OverlappingTextsEndAtTheirOwnSamples)
{
    // The bottoms are 0.1 m apart, 10 units, which is less than a text row needs.
    MakeSheet({{"10.00", "S"}}, {{"P1", "1.0", "1.1", "KP", "first"},
                                 {"P2", "1.1", "1.2", "KP", "second"},
                                 {"P3", "1.2", "1.3", "KP", "third"}});
    AddSamples();
    for (bool overlap : {false, true}) {
        SCOPED_TRACE(overlap);
        TextOptions()->SetAllowOverlapping(overlap);
        CalculateSheet();
        const std::vector<TQuarvoDCRecord> records = DrawElement(Samples);
        const auto texts = TextRecords(records);
        // All three texts must be written in both modes; crowding may move a text but not drop it.
        ASSERT_EQ(texts.size(), 3u);
        // Each text's row: from its record's y, one line high.
        const qint32 line = texts[1]->Values[1] - texts[0]->Values[1];
        if (overlap) {
            // The bottoms at 1.1, 1.2 and 1.3 m stand 110, 120 and 130 units down, so the rows
            // follow in steps of 10 although they cover each other.
            EXPECT_EQ(texts[1]->Values[1] - texts[0]->Values[1], 10);
            EXPECT_EQ(texts[2]->Values[1] - texts[1]->Values[1], 10);
        } else {
            // Rows never overlap: each begins at least a row below the one before.
            EXPECT_GT(line, 10);
            // Equal steps show that the pushed rows are packed one directly after the other.
            EXPECT_EQ(texts[2]->Values[1] - texts[1]->Values[1], line);
        }
    }
}

TEST_F(DrawSamples, ASampleMasterBeginsItsFirstPageAtTheRangeStart)
{
    // The samples begin at 3 m, well below the range start of 1 m, so the two cannot be confused
    // in the results.
    MakeSheet({{"10.00", "S"}}, {{"P1", "3.0", "4.0", "KP", "deep"}, {"P2", "5.0", "6.0", "KP", "deeper"}});
    AddSamples();
    MakeSamplesMaster();
    // With the automatic range on, picture 0 would begin at 0 and the range limits set here would
    // not count.
    Scale()->SetAutoRange(false);
    Scale()->SetRangeFrom(1);
    Scale()->SetRangeTo(8);
    CalculateSheet();
    ASSERT_TRUE(Samples->Runtime.CalcOK);
    EXPECT_EQ(Samples->CALC_GetPageCount(), 1);
    EXPECT_EQ(Samples->GetPageBeg(1), 1);
    // The page ends with the last sample at 6 m, not with the range end of 8 m.
    EXPECT_EQ(Samples->GetPageEnd(1), 6);
    // Number 0 gives the range start instead of the first sample's top at 3 m; number 1 gives the
    // second sample's top.
    EXPECT_EQ(Samples->PictHG(0), 1);
    EXPECT_EQ(Samples->PictHG(1), 5);
    // The first sample lies 2 m below the page top.
    const std::vector<TQuarvoDCRecord> records = DrawElement(Samples);
    // This page begins at 1 m, so DepthY does not fit and offsets are counted from pageTop: 3 m
    // lies at 200, 4 m at 300.
    const qint32 pageTop = Samples->Basic()->YPos() + Samples->Basic()->BasePY();
    const qint32 left = Samples->Basic()->XPos();
    // The symbol of the first sample, 25 high, ends with its text row at its bottom.
    EXPECT_EQ(SymbolTop(records, left, left + 20), pageTop + 300 - 25);
    TYL_RightInfo info;
    // 250 units down is 3.5 m, inside the first sample, and the returned rectangle spans its
    // interval. The second point, at 4.5 m, falls into the gap between the samples and yields -1.
    Samples->GetRightInfo(nullptr, QPoint(Samples->Basic()->XPos() + 5, pageTop + 250), info);
    EXPECT_EQ(info.RightIParam, 1);
    EXPECT_EQ(info.RightRect.Top, pageTop + 200);
    EXPECT_EQ(info.RightRect.Bottom, pageTop + 300);
    Samples->GetRightInfo(nullptr, QPoint(Samples->Basic()->XPos() + 5, pageTop + 350), info);
    EXPECT_EQ(info.RightIParam, -1);
}

TEST_F(DrawSamples, TotalAndGreatestThicknessOfTheSamples)
{
    MakeSheet({{"10.00", "S"}}, {{"P1", "1.0", "2.0"}, {"P2", "4.0", "6.0"}});
    AddSamples();
    CalculateSheet();
    double total = 0, thickest = 0;
    Samples->GetSumAndMae(total, thickest);
    // Counted from the top at 1 m to the bottom at 6 m with the gap included; the thicknesses
    // alone would add up to 3.
    EXPECT_EQ(total, 5);
    // 6 m minus the previous sample's top.
    EXPECT_EQ(thickest, 5);
    EXPECT_EQ(Samples->GetMaxTiefe(), 6);
    EXPECT_EQ(Samples->GetMaxTiefeParams(), 6);
}

TEST_F(DrawSamples, ProblemsNameWhyNothingIsDrawn)
{
    struct TCase {
        const char* Name;
        const char* Type;
        const char* EndField;
        std::vector<TSampleRow> Rows;
        bool Master;
        qint32 CalcRes;
        quint16 Problem, Solution;
        TWinColor Box;
    };
    // The master case has to stay last, because neither its master role nor its fixed scale is
    // undone in the loop.
    const TCase cases[] = {
        {"no interval boundaries",
         "BORS",
         "",
         {{"P1", "1.0", "2.0"}},
         false,
         -2,
         6227,
         6228,
         WinRGB(255, 0, 255)},
        {"no samples", "BORS", "INVZEND", {}, false, -2, 6227, 6228, WinRGB(255, 0, 255)},
        {"no bottoms", "BORS", "INVZEND", {{"P1", "1.0", ""}}, false, -1, 1238, 0, WinRGB(255, 0, 255)},
        {"no sample table", "BOR", "INVZEND", {}, false, -1, 1238, 0, WinRGB(255, 0, 255)},
        // 25 m of samples (the greatest bottom minus the smallest top) on a
        // page of 24 m; the greatest top minus the smallest bottom would be -1.
        {"too long for a page",
         "BORS",
         "INVZEND",
         {{"P1", "1.0", "26.0"}, {"P2", "2.0", "3.0"}},
         true,
         0,
         1237,
         1188,
         WinRGB(255, 0, 0)},
    };
    // One column serves all cases, while each case replaces the location under it.
    AddSamples();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (QLatin1String(c.Type) == QLatin1String("BORS"))
            MakeSheet({{"10.00", "S"}}, c.Rows);
        else
            MakeLocation({{"10.00", "S"}}, c.Type);
        // Set for each case, since the empty field of the first one would otherwise carry over to
        // the next.
        Samples->SampleParams()->SampleSourceOptions()->SetSampleEndField(QString::fromLatin1(c.EndField));
        if (c.Master) {
            MakeSamplesMaster();
            // A fixed scale: the automatic one would choose a smaller one.
            Scale()->SetAutoScale(false);
        }
        CalculateSheet();
        // The last case has a CalcRes of 0 and still no CalcOK: its pictures exist, but they do
        // not fit on the page.
        EXPECT_EQ(Samples->CalcRes, c.CalcRes);
        EXPECT_FALSE(Samples->Runtime.CalcOK);
        TYL_ProblemInfo info;
        Samples->GetProblemInfo(info);
        EXPECT_EQ(info.TheProblem, c.Problem);
        EXPECT_EQ(info.TheLoesung, c.Solution);
        // The box is magenta where no pictures could be made and red where they exist but cannot
        // be placed.
        EXPECT_TRUE(HasBox(DrawElement(Samples), c.Box));
    }
}

TEST_F(DrawSamples, TextsBelowTheElementAreLeftOutOnTheScreenOnly)
{
    MakeSheet({{"10.00", "S"}},
              {{"P1", "1.0", "2.0", "KP", "inside"}, {"P2", "8.0", "9.0", "KP", "outside"}});
    AddSamples();
    // The element ends at 5 m; the master's page goes on to 10 m.
    CalculateSheet();
    // Shortened after the calculation, so both texts keep their places and only the drawing meets
    // the new end at 500 units. The second sample lies at 800 to 900.
    Samples->Basic()->SetYWide(500);
    EXPECT_EQ(Texts(DrawElement(Samples, YLDT_Screen)), QStringList{"inside"});
    EXPECT_EQ(Texts(DrawElement(Samples, YLDT_Printer)), (QStringList{"inside", "outside"}));
}

TEST_F(DrawSamples, LegendEntriesPerSampleWithShowInLegend)
{
    MakeSheet({{"10.00", "S"}}, {{"P1", "1.0", "2.0", "KP"}, {"P2", "3.0", "4.0", "SP"}});
    AddSamples();
    CalculateSheet();
    auto items = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    // A request for another item type must add nothing, even though the samples are there.
    Samples->LEGEND_AddItems(TLegendItemTypes(1u << legit_Consistency), items.get());
    EXPECT_EQ(items->Count(), 0);
    Samples->LEGEND_AddItems(TLegendItemTypes(1u << legit_Samples), items.get());
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Item(0)->Text(), QStringLiteral("core sample"));
    EXPECT_EQ(items->Item(1)->ItemType(), legit_Samples);
    // Takes effect without a new calculation, because the option is read when the entries are
    // collected.
    Graphic()->SetShowInLegend(false);
    // A fresh list, so the two entries from before cannot hide an unwanted addition.
    auto none = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    Samples->LEGEND_AddItems(TLegendItemTypes(1u << legit_Samples), none.get());
    EXPECT_EQ(none->Count(), 0);
}

}  // namespace

namespace {

using namespace LogSheetTest;

class DrawSamplesTable : public LogSheetFixture {};

TEST_F(DrawSamplesTable, RowsAreFramedAndTickedToTheSampleBottom)
{
    MakeSheet({{"10.00", "S"}},
              {{"P1", "1.0", "3.0", "KP", "long sample"}, {"P2", "3.0", "3.1", "KP", "short"}});
    AddSamples();
    TYClass_SampleDrawType* drawType = Samples->SampleParams()->SampleDrawType();
    drawType->SetDrawType(dsmpdt_table);
    TYClass_SampleTable* lines = drawType->SampleTable();
    lines->Boundaries()->SetColor(0x0000A0);
    lines->Sides()->SetColor(0x00A000);
    lines->Ticks()->SetColor(0xA00000);
    CalculateSheet();
    ASSERT_TRUE(Samples->Runtime.CalcOK);
    // The table face draws no symbol, so only the two margins of 20 are taken off the width of
    // 400.
    EXPECT_EQ(Samples->WideForText(), 400 - 40);
    const std::vector<TQuarvoDCRecord> records = DrawElement(Samples);
    const qint32 left = Samples->Basic()->XPos(), right = left + Samples->Basic()->XWide();
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    // The sides run from each row's top to its sample's bottom at both edges.
    std::set<std::pair<qint32, qint32>> sides;
    // Both edges carry the same y span for a row, so the set folds them into one entry per row.
    // Ordering each pair by min and max makes the direction of a line irrelevant.
    for (const TQuarvoDCRecord* r : WithPen(records, 0x00A000)) {
        EXPECT_TRUE(r->Values[0] == left || r->Values[0] == right) << r->ToString().toStdString();
        sides.insert({std::min(r->Values[1], r->Values[3]), std::max(r->Values[1], r->Values[3])});
    }
    ASSERT_EQ(sides.size(), 2u);
    // The set sorts by row top, so its first entry is the upper sample, ending at 3.0 m, and its
    // last the one ending at 3.1 m.
    EXPECT_EQ(sides.begin()->second, top + 300);
    EXPECT_EQ(sides.rbegin()->second, top + 310);
    // The second sample's row is taller than its 10 units: its ticks lead
    // from the row's end back up to the sample's bottom at both edges.
    const auto ticks = WithPen(records, 0xA00000, "Polyline");
    ASSERT_FALSE(ticks.empty());
    bool backUp = false;
    // Six values are three points. The tick starts below 310 units and ends exactly there, so it
    // runs upwards.
    for (const TQuarvoDCRecord* r : ticks)
        backUp = backUp || (r->Values.size() == 6 && r->Values[5] == top + 310 && r->Values[1] > top + 310);
    EXPECT_TRUE(backUp);
    // The texts begin 20 inside the left edge (a glyph may start a pixel off).
    for (const TQuarvoDCRecord& r : records)
        if (r.Operation == QLatin1String("TextOut")) EXPECT_NEAR(r.Values[0], left + 20, 2);
}

}  // namespace
