/*
 * Drives the axis scale frame and the extended range frame through their own widgets and reads the
 * result back from the axis parameters. Two table tests first pin the free functions behind the
 * step limits and the logarithmic interval. The frame tests share a fixture that owns a chart and
 * replaces the range dialog with scripted answers. The change codes and tree calls are emptied by
 * each reading, so an expectation covers what happened since the reading before it.
 */
#include "ui/charts/frames/chart/FRM_YDChartAxisScale.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QLineEdit>

using namespace ChartFramesTest;

namespace {

class ChartAxisScaleFrame : public FrameBench {
protected:
    // Params points into the chart's left axis and is not owned: it is valid as long as Chart
    // lives.
    ChartAxisScaleFrame() : Chart(TY_Quarvo::CreateRoot<TYClass_YDTimeLineChart>())
    {
        Params = Chart->LeftYAxis()->AxisParams();
    }
    // Binds a frame to Object and puts the scripted dialog in place of the real one. The codes and
    // tree calls of the binding itself are read and dropped at the end, so that a test sees only
    // what its own actions cause.
    std::unique_ptr<TYFRM_YDChartAxisScale> Frame(TY_Quarvo* Object)
    {
        auto f = Bind<TYFRM_YDChartAxisScale>(Object);
        // Stands for the range dialog. The call is recorded before From and To are overwritten, so
        // RangeCalls keeps what the frame passed in. Each answer is used once; with none left the
        // dialog counts as cancelled and both values stay as they were.
        f->EditRange = [this](double& From, double& To, bool FocusTo, QPoint At) {
            RangeCalls.push_back({From, To, FocusTo, At});
            if (RangeAnswers.empty()) return false;
            From = RangeAnswers.front().first;
            To = RangeAnswers.front().second;
            RangeAnswers.erase(RangeAnswers.begin());
            return true;
        };
        Codes();
        TreeCalls();
        return f;
    }
    struct RangeCall {
        double From, To;
        bool FocusTo;
        QPoint At;
    };

    QuarvoPtr<TYClass_YDTimeLineChart> Chart;
    TYClass_ValueAxisParams* Params = nullptr;
    std::vector<RangeCall> RangeCalls;
    std::vector<std::pair<double, double>> RangeAnswers;
};

TEST(ChartAxisStepLimitsTable, StepLimits)
{
    struct Row {
        bool Log, User;
        double From, To, Min, Max;
    };
    // The interval 0..500 gives a smallest step of 5, a hundredth of its length. On a logarithmic
    // scale the limits are 1 and 100 with or without a user interval. The reversed interval 500..0
    // is treated like one of no length.
    const Row rows[] = {
        {false, true, 0, 500, 5, 1000000},
        {true, true, 0, 500, 1, 100},
        {true, false, 0, 0, 1, 100},
        // Automatic, and a user interval of no length: never a step of 0.
        {false, false, 0, 0, kChartMinimumStep, 1000000},
        {false, true, 3, 3, kChartMinimumStep, 1000000},
        {false, true, 500, 0, kChartMinimumStep, 1000000},
    };
    for (const Row& r : rows) {
        // No row expects -1, so a limit that the function failed to set would show up here.
        double min = -1, max = -1;
        ChartAxisStepLimits(r.Log, r.User, r.From, r.To, min, max);
        EXPECT_DOUBLE_EQ(min, r.Min) << r.From << ".." << r.To;
        EXPECT_DOUBLE_EQ(max, r.Max);
    }
}

TEST(ChartAxisStepLimitsTable, LogIntervals)
{
    struct Row {
        double From, To, StoredFrom, StoredTo;
    };
    // A lower bound that is not positive is replaced by one derived from the upper bound: 500 lies
    // between 100 and 1000 and gets 10, 0.5 lies between 0.1 and 1 and gets 0.01. When both are
    // negative the interval becomes 0.1..1. The positive interval 2..50 stays untouched.
    for (const Row& r :
         {Row{-3, -2, 0.1, 1}, Row{0, 500, 10, 500}, Row{2, 50, 2, 50}, Row{-1, 0.5, 0.01, 0.5}}) {
        // The function changes its arguments in place, so it works on copies of the constant row.
        double from = r.From, to = r.To;
        ChartLogInterval(from, to);
        EXPECT_DOUBLE_EQ(from, r.StoredFrom) << r.From << ".." << r.To;
        EXPECT_DOUBLE_EQ(to, r.StoredTo);
        EXPECT_GT(from, 0);
    }
}

// The user interval through the range dialog below RBUser; the step's
// limits follow the interval and the logarithmic scale.
TEST_F(ChartAxisScaleFrame, UserIntervalAndStepLimits)
{
    Params->SetUserRange(true);
    auto f = Frame(Params);
    EXPECT_TRUE(f->REUserXV->isEnabled());
    EXPECT_FALSE(f->CBRound->isEnabled());
    EXPECT_FALSE(f->EDMinPercent->isEnabled());
    RangeAnswers = {{0, 500}};
    f->EditInterval(true);
    ASSERT_EQ(RangeCalls.size(), 1u);
    EXPECT_TRUE(RangeCalls[0].FocusTo);
    // The dialog is placed at the lower left corner of the radio button, in screen coordinates.
    EXPECT_EQ(RangeCalls[0].At, f->RBUser->mapToGlobal(QPoint(0, f->RBUser->height())));
    EXPECT_EQ(Params->UserBis(), 500);
    EXPECT_EQ(f->REUserXB->text(), "500");
    EXPECT_DOUBLE_EQ(f->REEdit->MinValue(), 5);
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_EQ(TreeCalls(), QStringList{"focus"});
    // 1 lies below the minimum of 5 that the interval 0..500 has just set, so the stored step is
    // 5.
    f->REEdit->findChild<QLineEdit*>()->setText(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Params->Step(), 5);

    Click(f->CBLog);
    EXPECT_TRUE(Params->LogScale());
    EXPECT_DOUBLE_EQ(f->REEdit->MinValue(), 1);
    EXPECT_DOUBLE_EQ(f->REEdit->MaxValue(), 100);
    // A negative interval on a logarithmic axis stores positive bounds.
    RangeAnswers = {{-3, -2}};
    // The same case as the first row of the LogIntervals table, now through the frame: -3..-2 is
    // stored as 0.1..1.
    f->EditInterval(false);
    EXPECT_DOUBLE_EQ(Params->UserVon(), 0.1);
    EXPECT_DOUBLE_EQ(Params->UserBis(), 1);
    // Cancel keeps the interval.
    Codes();
    // The one answer is used up, so this call is a cancel. Both calls since the last reading ask
    // for the focus, the accepted one and the cancelled one.
    f->EditInterval(false);
    EXPECT_DOUBLE_EQ(Params->UserVon(), 0.1);
    EXPECT_EQ(TreeCalls(), (QStringList{"focus", "focus"}));
}

// Automatic interval: the step may be small but never 0; the margin needs
// rounding; the division radio buttons switch the two spins.
TEST_F(ChartAxisScaleFrame, AutomaticIntervalAndDivisions)
{
    Params->SetUseAnzahlHaupt(false);
    auto f = Frame(Params);
    EXPECT_TRUE(f->REEdit->isEnabled());
    EXPECT_FALSE(f->EdAnzahlMain->isEnabled());
    EXPECT_TRUE(f->RBAuto->isChecked());
    f->REEdit->findChild<QLineEdit*>()->setText(QStringLiteral("0"));
    EXPECT_GT(Params->Step(), 0);
    EXPECT_EQ(Codes(), CodeList{203});
    Click(f->CBRound);
    // The test does not set the rounding beforehand, so the field is compared with the model's
    // value after the click and not with a fixed state.
    EXPECT_EQ(f->EDMinPercent->isEnabled(), Params->RoundAuto());
    EXPECT_EQ(Codes(), CodeList{203});
    Click(f->RBAnzahl);
    EXPECT_TRUE(Params->UseAnzahlHaupt());
    EXPECT_TRUE(f->EdAnzahlMain->isEnabled());
    EXPECT_FALSE(f->REEdit->isEnabled());
    Click(f->RBUser);
    EXPECT_TRUE(Params->UserRange());
    // One code for the division button and one for the user interval; the codes were not read
    // between the two clicks.
    EXPECT_EQ(Codes(), (CodeList{203, 203}));
}

// A circle chart offers no mirror; a box plot or a histogram neither mirror
// nor logarithmic scale.
TEST_F(ChartAxisScaleFrame, OwnersDecideMirrorAndLog)
{
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    TY_Quarvo* circle = chart->CircleChart()->GetYDChartAxisCircle()->AxisParams();
    TY_Quarvo* box = chart->Boxplot()->GetYAXisBoxplot()->YDChartAxis()->GetAxisParams();
    EXPECT_EQ(&circle->GetFrameClass(nullptr), &TYFrame_YDChartAxisScale::QClass);
    auto c = Frame(circle);
    // For the circle the mirror box is hidden altogether, while for the box plot below it stays
    // visible and is only disabled.
    EXPECT_TRUE(c->CBSpiegel->isHidden());
    EXPECT_TRUE(c->CBLog->isEnabled());
    auto b = Frame(box);
    EXPECT_FALSE(b->CBSpiegel->isHidden());
    EXPECT_FALSE(b->CBSpiegel->isEnabled());
    EXPECT_FALSE(b->CBLog->isEnabled());
    // The time line chart's axis is the counterpart: here the mirror is offered.
    auto t = Frame(Params);
    EXPECT_TRUE(t->CBSpiegel->isEnabled());
}

}  // namespace

namespace {

// The extended range: the macro fields need "Calculate interval" and a
// limit type; a difference checks neither button; a macro is written only
// after OK of the editor, and the focus goes back to the tree either way.
TEST_F(ChartAxisScaleFrame, ExtendedRange)
{
    TYClass_ExtValueAxisRange* ext = Params->GetExtValueAxisRange();
    ext->SetUpperRangeDataType(trdt_Difference);
    ext->SetUpperRangeMacro(QStringLiteral("10"));
    auto f = Bind<TYFRM_ExtValueAxisRange>(ext);
    // One answer for two clicks on the button: the first is an OK, the second finds the list empty
    // and acts as a cancel.
    std::vector<QString> answers = {QStringLiteral("%MAX%+5")};
    int calls = 0;
    f->EditMacro = [&](TY_Quarvo*, quint8 PropID, const QString& Caption, const QString&, QString& Macro) {
        ++calls;
        EXPECT_EQ(PropID, 7);
        EXPECT_EQ(Caption, GetResString(1464));
        if (answers.empty()) return false;
        Macro = answers.front();
        answers.erase(answers.begin());
        return true;
    };
    // This frame is bound directly and not through Frame(), so the codes and calls of the binding
    // must be dropped here.
    Codes();
    TreeCalls();
    EXPECT_FALSE(f->RBUpperAbs->isChecked());
    EXPECT_FALSE(f->RBUpperMax->isChecked());
    EXPECT_FALSE(f->EDUpperMacro->isEnabled());
    EXPECT_FALSE(f->REMinRange->isEnabled());

    // The first of two conditions: the limit buttons become available, but the macro field stays
    // disabled until one of them is chosen.
    Click(f->CBRangeData);
    EXPECT_TRUE(ext->RangeData());
    EXPECT_TRUE(f->RBUpperMax->isEnabled());
    EXPECT_FALSE(f->EDUpperMacro->isEnabled());
    Click(f->RBUpperMax);
    EXPECT_EQ(ext->GetUpperRangeDataType(), trdt_MacroMax);
    EXPECT_TRUE(f->EDUpperMacro->isEnabled());
    EXPECT_EQ(Codes(), (CodeList{203, 203}));

    emit f->EDUpperMacro->ButtonClick();
    EXPECT_EQ(ext->UpperRangeMacro(), "%MAX%+5");
    EXPECT_EQ(f->EDUpperMacro->text(), "%MAX%+5");
    // The cancelled editor leaves the macro alone. Two calls were made, yet just one change code
    // follows, while the focus returns twice.
    emit f->EDUpperMacro->ButtonClick();
    EXPECT_EQ(ext->UpperRangeMacro(), "%MAX%+5");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Codes(), CodeList{203});
    EXPECT_EQ(TreeCalls(), (QStringList{"focus", "focus"}));

    Click(f->CBUseMinRange);
    EXPECT_TRUE(f->REMinRange->isEnabled());
    // A typed 0 must not reach the model as 0: the smallest range stays positive.
    f->REMinRange->findChild<QLineEdit*>()->setText(QStringLiteral("0"));
    EXPECT_GT(ext->MinRange(), 0);
}

}  // namespace
