/*
 * Tests the three time range frames against real chart objects, with a scripted time dialog in
 * place of the program's. The fixture builds a time line chart, and its tests set types and dates
 * on the range, bind a frame to it and compare labels, enabling and stored values. User actions
 * are checked through the change codes and tree calls that the bench records; reading either list
 * also empties it, so each expectation covers only what happened since the last read. The last two
 * tests bind frames to ranges outside the fixture's chart.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeAxisRange.h"

#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QComboBox>
#include <QTest>

using namespace ChartFramesTest;

namespace {

// Params owns the chart; Series and Range are plain pointers into it and are valid only as long as
// it lives. A test changes them directly, which a frame already bound does not notice, so it binds
// a new frame after such a change.
class TimeAxisRangeFrames : public FrameBench {
protected:
    TimeAxisRangeFrames() : Params(TY_Quarvo::CreateRoot<TYClass_YDChartParams>())
    {
        Params->YDChart()->SetChartType(gdtTimeLine);
        Series = QuarvoCast<TYClass_YDTimeLineSeries>(Params->TimeLineDrawSeries()->GetSeries());
        Range = Params->YDChart()->TimeLineChart()->TimeAxis()->AxisRange();
    }
    // The time line's data from First to Last.
    void Data(double First, double Last)
    {
        Series->MinTimeStamp = First;
        Series->MaxTimeStamp = Last;
    }
    // Binds a frame to the fixture's range and then replaces the dialog that the constructor
    // installed. Both recorded lists are emptied last, so a test starts with no codes or tree
    // calls left over from the binding.
    std::unique_ptr<TYFRM_YDTimeAxisRange> Frame()
    {
        auto frame = Bind<TYFRM_YDTimeAxisRange>(Range);
        frame->EditTime = TimeDialog.Dialog();
        Codes();
        TreeCalls();
        return frame;
    }

    QuarvoPtr<TYClass_YDChartParams> Params;
    TYClass_YDTimeLineSeries* Series = nullptr;
    TYClass_YDTimeAxisRange* Range = nullptr;
};

// The other tests use Series and Range without checking them, so a change in how the chart is
// built should show up here first.
TEST_F(TimeAxisRangeFrames, FrameFixtureIsATimeLine)
{
    ASSERT_NE(Series, nullptr);
    ASSERT_NE(Range, nullptr);
    EXPECT_EQ(&Range->GetFrameClass(nullptr), &TYClass_YDTimeAxisRange::QClass);
}

// The stored types enable the fields; a relative start locks out a relative
// end and the other way round.
TEST_F(TimeAxisRangeFrames, StoredTypesEnableTheFields)
{
    // Von and Bis stand for the enabled date fields, StartRel and EndRel for the count, unit and
    // rounding of each side, and the last two for the relative radio buttons. In the third row a
    // relative start enables its own three controls and disables the choice of a relative end,
    // while the absolute end enables its date field.
    struct Row {
        TTisType Start, End;
        bool Von, StartRel, Bis, EndRel, RBStartRel, RBEndRel;
    };
    const Row rows[] = {
        {tiaxt_auto, tiaxt_auto, false, false, false, false, true, true},
        {tiaxt_absolut, tiaxt_now, true, false, false, false, true, true},
        {tiaxt_relativ, tiaxt_absolut, false, true, true, false, true, false},
        {tiaxt_auto, tiaxt_relativ, false, false, false, true, false, true},
    };
    Data(At(2024, 1, 1), At(2024, 3, 1));
    for (const Row& r : rows) {
        // Names the pair of types in a failure message, since all rows run through the same
        // expectations.
        SCOPED_TRACE(testing::Message() << int(r.Start) << "/" << int(r.End));
        Range->SetStartType(r.Start);
        Range->SetEndType(r.End);
        auto f = Frame();
        EXPECT_EQ(f->EdVon->isEnabled(), r.Von);
        EXPECT_EQ(f->EDStartRel->isEnabled(), r.StartRel);
        EXPECT_EQ(f->DRStartRel->isEnabled(), r.StartRel);
        EXPECT_EQ(f->CBStartR->isEnabled(), r.StartRel);
        EXPECT_EQ(f->EdBis->isEnabled(), r.Bis);
        EXPECT_EQ(f->EDEndRel->isEnabled(), r.EndRel);
        EXPECT_EQ(f->RBStartRel->isEnabled(), r.RBStartRel);
        EXPECT_EQ(f->RBEndRel->isEnabled(), r.RBEndRel);
    }
}

// A user's clicks write the type, post one 203 each and re-enable.
TEST_F(TimeAxisRangeFrames, ClicksWriteTypesAndLockTheOtherRelative)
{
    Data(At(2024, 1, 1), At(2024, 3, 1));
    auto f = Frame();
    Click(f->RBStartRel);
    EXPECT_EQ(Range->StartType(), tiaxt_relativ);
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_FALSE(f->RBEndRel->isEnabled());
    // The start has to leave the relative type first: until then the button for a relative end is
    // disabled. These two clicks give the two codes expected below.
    Click(f->RBStartAuto);
    Click(f->RBEndRel);
    EXPECT_EQ(Range->StartType(), tiaxt_auto);
    EXPECT_EQ(Range->EndType(), tiaxt_relativ);
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
    EXPECT_FALSE(f->RBStartRel->isEnabled());
    // The rounding box can be clicked only while the end is relative. Choosing "now" afterwards
    // disables it again and frees the relative start, and each of the two clicks posts one code.
    Click(f->CBEndR);
    EXPECT_TRUE(Range->EndRelativeRound());
    Click(f->RBEndNow);
    EXPECT_EQ(Range->EndType(), tiaxt_now);
    EXPECT_TRUE(f->RBStartRel->isEnabled());
    EXPECT_FALSE(f->CBEndR->isEnabled());
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

// Both ends automatic over a single time stamp: 15 days each side, navy;
// an absolute start after an absolute end: both dates red.
TEST_F(TimeAxisRangeFrames, EffectiveSpanInNavyOrRed)
{
    // With a single time stamp the first and last time coincide, and an unwidened span would fail
    // the test of start before end. From 10 May 12:00, 15 days back is 25 April 12:00 and 15 days
    // on is 25 May 12:00.
    const double stamp = At(2024, 5, 10, 12);
    Data(stamp, stamp);
    auto f = Frame();
    EXPECT_EQ(f->LBStartDate->text(), ChartDateTimeText(At(2024, 4, 25, 12)));
    EXPECT_EQ(f->LBEndDate->text(), ChartDateTimeText(At(2024, 5, 25, 12)));
    EXPECT_EQ(f->LBStartAuto->text(), "(" + ChartDateTimeText(stamp) + ")");
    EXPECT_TRUE(ChartLabelIsNavy(f->LBStartDate));
    EXPECT_TRUE(ChartLabelIsNavy(f->LBEndDate));
    // The bench's clock stands at 17 May 2024, 14:30, so this label does not depend on the day the
    // test runs.
    EXPECT_EQ(f->LBEndNow->text(), "(" + ChartDateTimeText(At(2024, 5, 17, 14, 30)) + ")");

    Range->SetStartType(tiaxt_absolut);
    Range->SetStartAbsolute(At(2024, 6, 1));
    Range->SetEndType(tiaxt_absolut);
    Range->SetEndAbsolute(At(2024, 2, 1));
    // The types and dates were changed behind the first frame's back, so a new one is bound to
    // show them. The start of 1 June lies after the end of 1 February, which turns both labels red
    // but leaves the dates readable.
    f = Frame();
    EXPECT_EQ(f->LBStartDate->text(), ChartDateTimeText(At(2024, 6, 1)));
    EXPECT_FALSE(ChartLabelIsNavy(f->LBStartDate));
    EXPECT_FALSE(ChartLabelIsNavy(f->LBEndDate));
    // The values stay as they are.
    EXPECT_EQ(Range->StartAbsolute(), At(2024, 6, 1));
    EXPECT_EQ(Codes(), CodeList{});
}

// A relative start of 6 months before the automatic end.
TEST_F(TimeAxisRangeFrames, RelativeStartFollowsTheSpinAndTheUnit)
{
    Data(At(2023, 1, 1), At(2024, 3, 15));
    Range->SetStartType(tiaxt_relativ);
    auto f = Frame();
    // Typing goes through the spin edit's inner line edit, so the frame's own change handler
    // stores the 6. With the unit still at months, 15 March 2024 less 6 months is 15 September
    // 2023.
    f->EDStartRel->findChild<QLineEdit*>()->setText(QStringLiteral("6"));
    EXPECT_EQ(Range->StartRelative(), 6);
    EXPECT_EQ(f->LBStartDate->text(), ChartDateTimeText(At(2023, 9, 15)));
    // Position 4 of the list is years, and the count of 6 stays: 2024 - 6 = 2018. The data starts
    // only in 2023, so its first time does not cut off a relative start.
    f->DRStartRel->setCurrentIndex(4);
    EXPECT_EQ(Range->StartRelativeType(), tiaxrt_years);
    EXPECT_EQ(f->LBStartDate->text(), ChartDateTimeText(At(2018, 3, 15)));
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

// The count stays within 1 to 255; a unit the list cannot show shows
// "Months" and writes nothing.
TEST_F(TimeAxisRangeFrames, CountAndUnitLimits)
{
    Range->SetStartType(tiaxt_relativ);
    // Weeks can be stored but are not in the list. The frame falls back to position 3 for display,
    // and the stored unit must survive being shown.
    Range->SetStartRelativeType(tiaxrt_weeks);
    auto f = Frame();
    EXPECT_EQ(f->DRStartRel->currentIndex(), 3);
    EXPECT_EQ(Range->StartRelativeType(), tiaxrt_weeks);
    EXPECT_EQ(Codes(), CodeList{});
    struct Row {
        const char* Typed;
        int Stored;
    };
    // One value below the range, one above and one inside. 256 is the telling one, since it would
    // become 0 if it were narrowed to a byte without the clamp.
    for (const Row& r : {Row{"0", 1}, Row{"256", 255}, Row{"12", 12}}) {
        f->EDStartRel->findChild<QLineEdit*>()->setText(QString::fromLatin1(r.Typed));
        EXPECT_EQ(Range->StartRelative(), r.Stored) << r.Typed;
    }
}

// The date fields open the time dialog over themselves; OK writes and posts,
// Cancel changes and posts nothing; the focus returns to the tree either way.
TEST_F(TimeAxisRangeFrames, DateDialogOkAndCancel)
{
    Range->SetStartType(tiaxt_absolut);
    Range->SetStartAbsolute(At(2024, 1, 1));
    auto f = Frame();
    // The answers are used up in order: the first call is cancelled, the second confirms 12
    // February 2024, 08:15.
    TimeDialog.Answers = {{false, 0}, {true, At(2024, 2, 12, 8, 15)}};
    emit f->EdVon->ButtonClick();
    EXPECT_EQ(Range->StartAbsolute(), At(2024, 1, 1));
    EXPECT_EQ(Codes(), CodeList{});
    EXPECT_EQ(TreeCalls(), QStringList{"focus"});
    emit f->EdVon->ButtonClick();
    EXPECT_EQ(Range->StartAbsolute(), At(2024, 2, 12, 8, 15));
    EXPECT_EQ(f->EdVon->text(), ChartDateTimeText(At(2024, 2, 12, 8, 15)));
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_EQ(TreeCalls(), QStringList{"focus"});
    ASSERT_EQ(TimeDialog.Calls.size(), 2u);
    // The dialog opens with the stored date and at the field's top left corner on the screen.
    EXPECT_EQ(TimeDialog.Calls[0].Preset, At(2024, 1, 1));
    EXPECT_EQ(TimeDialog.Calls[0].At, f->EdVon->mapToGlobal(QPoint(0, 0)));
}

// Outside chart parameters the computed labels stay empty; the controls
// still follow the stored types.
TEST_F(TimeAxisRangeFrames, RangeOutsideAChart)
{
    // This range is a root of its own, so the search for chart parameters above it finds nothing
    // and DataSpan returns false.
    auto loose = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisRange>();
    loose->SetStartType(tiaxt_absolut);
    // Bound directly and not through Frame(), which would empty the code list. The last
    // expectation thus also covers the binding itself.
    auto f = Bind<TYFRM_YDTimeAxisRange>(loose.get());
    for (QLabel* l : {f->LBStartDate, f->LBEndDate, f->LBStartAuto, f->LBEndAuto})
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_TRUE(f->EdVon->isEnabled());
    EXPECT_EQ(Codes(), CodeList{});
}

// The Stiff chart's range takes the chart's span and chooses its record
// without a refresh; the box plot's range its own last data span.
TEST_F(TimeAxisRangeFrames, StiffAndSummaryRanges)
{
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    TYClass_YDChartStiff* stiff = chart->StiffChart();
    stiff->SetTimeRangeStart(At(2024, 1, 1));
    stiff->SetTimeRangeEnd(At(2024, 4, 1));
    TYClass_YDTimeAxisRange* stiffRange = stiff->YDTimeAxisRange();
    EXPECT_EQ(&stiffRange->GetFrameClass(nullptr), &TYFrame_StiffTimeRange::QClass);
    auto s = Bind<TYFRM_YDStiffTimeRange>(stiffRange);
    // Both ends are automatic here, and the effective span equals the chart's own range of 1
    // January to 1 April without any widening.
    EXPECT_EQ(s->LBStartDate->text(), ChartDateTimeText(At(2024, 1, 1)));
    EXPECT_EQ(s->LBEndDate->text(), ChartDateTimeText(At(2024, 4, 1)));
    EXPECT_TRUE(s->rbt_First->isChecked());
    // Empties the list so that the single code below can come only from the click on the last
    // record.
    Codes();
    Click(s->rbt_Last);
    EXPECT_EQ(stiffRange->StiffRecordType(), srt_Last);
    EXPECT_EQ(Codes(), CodeList{203});

    TYClass_YDTimeAxisRange* boxRange = chart->Boxplot()->GetYDTimeAxisRange();
    // Set by hand in place of a computation of the box plot, which would otherwise leave the data
    // span here.
    boxRange->MinRange = At(2023, 1, 1);
    boxRange->MaxRange = At(2023, 7, 1);
    auto b = Bind<TYFRM_YDTimeRangeAxisSum>(boxRange);
    EXPECT_EQ(b->LBStartAuto->text(), "(" + ChartDateTimeText(At(2023, 1, 1)) + ")");
    EXPECT_EQ(b->LBEndDate->text(), ChartDateTimeText(At(2023, 7, 1)));
    // The label must agree with the end that the range itself keeps after computing its span.
    EXPECT_EQ(b->LBEndDate->text(), ChartDateTimeText(boxRange->FinalEnd));
    EXPECT_TRUE(ChartLabelIsNavy(b->LBEndDate));
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
