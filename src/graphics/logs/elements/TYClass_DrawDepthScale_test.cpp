/*
 * Checks the depth scale by laying out a log sheet, calculating it and comparing the recorded
 * drawing calls with expected positions, colours and texts. A test sets the scale parameters
 * first, then runs CalculateSheet, because the run-time members and the width follow from that
 * calculation, and then draws the element into a list of records. The helpers pick main ticks out
 * of the records by pen colour and measure labels in the scale's own font. Expected y values are
 * counted from the column's body top, with 100 page units to the metre.
 */
#include "graphics/logs/elements/LogSheetTestFixture_test.h"

#include "graphics/basic/Quarvo_FontDrawing.h"

#include <set>

namespace {

using namespace LogSheetTest;

class DrawDepthScale : public LogSheetFixture {
protected:
    // A column from 0 to 10 m beside the scale, which starts at the column's top.
    void TenMetres()
    {
        // The last layer ends at 10 m, which fixes the end of the drawn axis, while the master's
        // page itself reaches further.
        MakeSheet({{"4.00", "S"}, {"10.00", "T"}}, {});
        AddDepthScale();
        // With equal YPos the page of the scale begins at depth 0. A scale placed lower would
        // begin deeper, and the expected tick positions would no longer hold.
        Depth->Basic()->SetYPos(Log->Basic()->YPos());
    }
    // The set drops duplicates and sorts by y, so its first entry is the topmost main tick.
    std::set<qint32> MainTickYs(const std::vector<TQuarvoDCRecord>& Records) const
    {
        std::set<qint32> ys;
        for (const TQuarvoDCRecord* r : WithPen(Records, kMainTickColor))
            ys.insert(r->Values[1]);
        return ys;
    }
    // Uses the same font object as the labels, so the expected widths follow the font and no pixel
    // numbers need to be fixed here.
    qint32 TextWide(const QString& Text) const
    {
        qint32 w = 0, h = 0;
        GetTextExtend(*Depth->DrawParam()->Schriftart(), World, Text, w, h);
        return w;
    }
};

TEST_F(DrawDepthScale, APageOfTenMetresHasElevenMainTicksAndFourMinorTicksPerMetre)
{
    TenMetres();
    Depth->DrawParam()->Axis()->SetAnzahlTeil(4);
    CalculateSheet();
    ASSERT_TRUE(Depth->Runtime.CalcOK);
    const std::vector<TQuarvoDCRecord> records = DrawElement(Depth);
    // The index range has a margin of two steps at both ends: 0 to 10 m at a step of 1 m gives -2
    // to 12. The surplus indexes must not show up as ticks, which the set of eleven y values below
    // confirms.
    EXPECT_EQ(Depth->BegM, -2);
    EXPECT_EQ(Depth->EndM, 12);
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    std::set<qint32> expected;
    for (int m = 0; m <= 10; ++m)
        expected.insert(top + 100 * m);
    EXPECT_EQ(MainTickYs(records), expected);
    const auto minor = WithPen(records, kHelpTickColor);
    // Ten metres with four minor ticks in each give 40.
    EXPECT_EQ(minor.size(), 40u);
    for (const TQuarvoDCRecord* r : minor) {
        // Four minor ticks split a metre of 100 units into five parts of 20. Multiples of 100 are
        // excluded because the main ticks stand there.
        EXPECT_EQ((r->Values[1] - top) % 20, 0) << r->ToString().toStdString();
        EXPECT_NE((r->Values[1] - top) % 100, 0) << r->ToString().toStdString();
        // Minor ticks point inwards from the axis on the left, 15 long.
        EXPECT_EQ(r->Values[0], Depth->Basic()->XPos());
        EXPECT_EQ(r->Values[2], Depth->Basic()->XPos() + 15);
    }
    EXPECT_EQ(Texts(records).first(), QStringLiteral("0.0"));
    EXPECT_EQ(Texts(records).last(), QStringLiteral("10.0"));
    // The axis runs over the page.
    const auto axis = WithPen(records, kAxisColor);
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_EQ(axis[0]->Values[1], top);
    EXPECT_EQ(axis[0]->Values[3], top + 1000);
}

TEST_F(DrawDepthScale, LabelsFollowTheDirection)
{
    struct TCase {
        TDepthScaleDirection Direction;
        int Decimals;
        const char* Elevation;
        QStringList FirstLabels;
        qint32 FirstY;  // below the page top
    };
    const TCase cases[] = {
        {dsc_down, 1, "52.40", {"0.0", "1.0", "2.0"}, 0},
        {dsc_up, 1, "52.40", {"0.0", "-1.0", "-2.0"}, 0},
        // Elevations from the whole metre below the object's elevation.
        {dsc_absolute, 0, "123.4", {"123", "122", "121"}, 40},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Direction));
        MakeSheet({{"10.00", "S"}}, {}, c.Elevation);
        // One scale serves all cases, so each case sets direction, decimals and the start option
        // anew.
        if (!Depth) AddDepthScale();
        Depth->Basic()->SetYPos(Log->Basic()->YPos());
        Depth->DrawParam()->Axis()->SetDirection(c.Direction);
        Depth->DrawParam()->Text()->SetAnzKomma(quint8(c.Decimals));
        // Labels stand on their ticks, also at the top.
        Depth->DrawParam()->Text()->SetStartValueAtTop(true);
        CalculateSheet();
        ASSERT_TRUE(Depth->Runtime.CalcOK);
        const std::vector<TQuarvoDCRecord> records = DrawElement(Depth);
        EXPECT_EQ(Texts(records).mid(0, 3), c.FirstLabels);
        const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
        ASSERT_FALSE(MainTickYs(records).empty());
        // For the elevation scale the page top lies at 123.4 m, so the first whole metre, 123, is
        // 0.4 m or 40 units further down. The two depth scales start directly at the top.
        EXPECT_EQ(*MainTickYs(records).begin(), top + c.FirstY);
        if (c.Direction == dsc_absolute) EXPECT_EQ(Depth->StartNN, 123);
    }
}

TEST_F(DrawDepthScale, ANumberOfMainStepsDividesThePage)
{
    TenMetres();
    TYClass_DepthScaleAxis* axis = Depth->DrawParam()->Axis();
    // The step now comes from the number of main steps and the page length instead of the set
    // step.
    axis->SetUseAnzahlHaupt(true);
    // The master's page holds 24 m (2400 units at 1:100): 12 steps of 2 m;
    // 5 steps would be 4.8 m, rounded to 5.
    axis->SetAnzahlHaupt(12);
    CalculateSheet();
    ASSERT_TRUE(Depth->Runtime.CalcOK);
    const std::vector<TQuarvoDCRecord> records = DrawElement(Depth);
    EXPECT_EQ(Depth->UsedStep, 2);
    EXPECT_EQ(Texts(records).mid(0, 3), (QStringList{"0.0", "2.0", "4.0"}));
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    EXPECT_EQ(MainTickYs(records),
              (std::set<qint32>{top, top + 200, top + 400, top + 600, top + 800, top + 1000}));
    axis->SetAnzahlHaupt(5);
    CalculateSheet();
    DrawElement(Depth);
    // Two of these steps fill the 10 m of the column, yet the step is derived from the 24 m of the
    // page: 24 / 5 = 4.8, rounded to 5.
    EXPECT_EQ(Depth->UsedStep, 5);
}

// The element's 24 m hold at most 10000 ticks.
TEST_F(DrawDepthScale, ATinyStepIsRaisedUntilTheElementHoldsTenThousandTicks)
{
    TenMetres();
    Depth->DrawParam()->Axis()->SetStep(1e-9);
    CalculateSheet();
    ASSERT_TRUE(Depth->Runtime.CalcOK);
    DrawElement(Depth);
    // A step of 0.001 m would still need 24000 ticks for 24 m; 0.01 m needs 2400 and is the first
    // power of ten within the limit.
    EXPECT_NEAR(Depth->UsedStep, 1e-2, 1e-12);
    // The 10 m drawn hold 1000 steps of 0.01 m, plus the margin of two indexes at both ends. The
    // tolerance of 1 allows for rounding at the range limits.
    EXPECT_NEAR(Depth->EndM - Depth->BegM, 1000 + 4, 1);
}

TEST_F(DrawDepthScale, StartByNullStartsAtZeroAndLowersTheTop)
{
    TenMetres();
    Depth->DrawParam()->Axis()->SetStartByNull(true);
    CalculateSheet();
    // A page from -2 m at 1:100.
    TDepthScalePage page{-2, 8, 0};
    // PreparePage is called directly, since the sheet's own first page starts at 0 and would not
    // exercise a negative start. False means that the page has something to show.
    EXPECT_FALSE(Depth->PreparePage(page));
    EXPECT_EQ(page.Begin, 0);
    // The 2 m cut off above zero become 200 units of empty space, so the remaining depths keep
    // their place on the page.
    EXPECT_EQ(page.Top, 200);
    EXPECT_EQ(Depth->BegM, -2);
    // Without the option the page keeps its negative depths.
    Depth->DrawParam()->Axis()->SetStartByNull(false);
    // PreparePage changes the page in place, so the second call needs a fresh one.
    page = {-2, 8, 0};
    Depth->PreparePage(page);
    EXPECT_EQ(page.Begin, -2);
    EXPECT_EQ(page.Top, 0);
    // The start of -2 m less the margin of two indexes.
    EXPECT_EQ(Depth->BegM, -4);
}

TEST_F(DrawDepthScale, TheWidthAllowsForTheLongestLabelBetweenFourAndThirtyCharacters)
{
    TenMetres();
    Depth->DrawParam()->Text()->SetAnzKomma(0);
    CalculateSheet();
    ASSERT_TRUE(Depth->Runtime.CalcOK);
    // "0" to "12": measured as four characters.
    EXPECT_EQ(Depth->Basic()->XWide(), TextWide(QStringLiteral("8888")) + 20);
    // A step so large that every label has 37 characters: 30 count.
    Depth->DrawParam()->Axis()->SetStep(1e35);
    CalculateSheet();
    // Index -2 at this step is -2 followed by 35 zeros: 36 digits and the sign.
    EXPECT_EQ(Depth->LabelText(-2).size(), 37);
    EXPECT_EQ(Depth->Basic()->XWide(), TextWide(QString(30, QLatin1Char('8'))) + 20);
    // Bars add their width; an axis on the right keeps the right edge.
    Depth->DrawParam()->Axis()->SetStep(1);
    Depth->DrawParam()->Graphic()->SetDrawType(dsdt_rectangles);
    Depth->DrawParam()->Text()->SetTickOrientation(dsto_left);
    // Taken before the recalculation, because the column now shrinks from 30 measured characters
    // to four and XPos has to move right to hold this edge.
    const qint32 right = Depth->Basic()->XPos() + Depth->Basic()->XWide();
    CalculateSheet();
    // Four characters, 10 units for the bar and the fixed 20.
    EXPECT_EQ(Depth->Basic()->XWide(), TextWide(QStringLiteral("8888")) + 10 + 20);
    EXPECT_EQ(Depth->Basic()->XPos() + Depth->Basic()->XWide(), right);
}

TEST_F(DrawDepthScale, FailuresAndWidths)
{
    qint32 width = 0;
    double begin = 1, end = 1;
    AddDepthScale();
    // A user width of 30 is raised to the minimum of 50, and the depth range is reset to 0, since
    // the scale brings no depths of its own.
    EXPECT_TRUE(Depth->GetMinElWide(30, width, begin, end));
    EXPECT_EQ(width, 50);
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(end, 0);
    // A width of -1 stands for no user width and yields the default.
    Depth->GetMinElWide(-1, width, begin, end);
    EXPECT_EQ(width, 200);

    struct TCase {
        const char* Name;
        bool Master;
        bool MasterData;
        TDepthScaleDirection Direction;
        const char* Elevation;
        quint8 Error;
    };
    // The last two cases share the missing elevation, given as 9999. It stops an elevation scale
    // with error 11 but does not matter to a scale that counts depths.
    const TCase cases[] = {
        {"no master", false, true, dsc_down, "52.40", 10},
        {"master not calculated", true, false, dsc_down, "52.40", 1},
        {"elevation missing", true, true, dsc_absolute, "9999", 11},
        {"elevation missing, depth scale", true, true, dsc_down, "9999", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        MakeSheet(c.MasterData ? std::vector<TLayerRow>{{"5.00", "S"}} : std::vector<TLayerRow>{}, {},
                  c.Elevation);
        // Covers both master failures: a null master gives error 10, while a master without layers
        // is present but not calculated and gives error 1.
        Frame->Master = c.Master ? Log : nullptr;
        Depth->DrawParam()->Axis()->SetDirection(c.Direction);
        CalculateSheet();
        EXPECT_EQ(Depth->Runtime.CalcError, c.Error);
        EXPECT_EQ(Depth->Runtime.CalcOK, c.Error == 0);
        if (c.Error != 0) EXPECT_TRUE(HasBox(DrawElement(Depth), WinRGB(255, 0, 255)));
    }
}

TEST_F(DrawDepthScale, AUserRangeAboveThePageDrawsTheNoDataBox)
{
    TenMetres();
    TYClass_DepthScaleAxis* axis = Depth->DrawParam()->Axis();
    axis->SetUserRange(true);
    axis->SetRangeFrom(-6);
    axis->SetRangeTo(-2);
    CalculateSheet();
    // An empty range is not a calculation error. The page finds out while drawing that it has
    // nothing to show and draws the box instead of ticks.
    ASSERT_TRUE(Depth->Runtime.CalcOK);
    std::vector<TQuarvoDCRecord> records = DrawElement(Depth);
    EXPECT_TRUE(HasBox(records, WinRGB(255, 0, 255)));
    EXPECT_TRUE(WithPen(records, kMainTickColor).empty());
    // A range within the page limits the scale to it.
    axis->SetRangeFrom(2);
    axis->SetRangeTo(5);
    CalculateSheet();
    records = DrawElement(Depth);
    const qint32 top = Log->Basic()->YPos() + Log->Basic()->BasePY();
    // The ticks stay at their true depth below the column's top, so 2 m lies at 200 units; the
    // range does not move up to the start of the page.
    EXPECT_EQ(MainTickYs(records), (std::set<qint32>{top + 200, top + 300, top + 400, top + 500}));
    EXPECT_FALSE(HasBox(records, WinRGB(255, 0, 255)));
}

TEST_F(DrawDepthScale, BarsAlternateBetweenFilledAndOpen)
{
    TenMetres();
    Depth->DrawParam()->Graphic()->SetDrawType(dsdt_rectangles);
    CalculateSheet();
    const std::vector<TQuarvoDCRecord> records = DrawElement(Depth);
    int filled = 0;
    for (const TQuarvoDCRecord& r : records)
        if (r.Operation == QLatin1String("Rectangle") && r.Brush.Color == kAxisColor) ++filled;
    // Metres 1, 3, 5, 7 and 9 end at odd tick indexes.
    EXPECT_EQ(filled, 5);
    // The open ones: a line along the inner edge of the bar.
    int open = 0;
    for (const TQuarvoDCRecord* r : WithPen(records, kAxisColor))
        if (r->Values[0] == Depth->Basic()->XPos() + 10 && r->Values[2] == r->Values[0]) ++open;
    EXPECT_EQ(open, 5);
}

}  // namespace
