/*
 * Drives the time axis, value axis, scale and label frames as a user would, and checks both the
 * property written to the model and the change codes posted. The fixture holds a chart and
 * pointers into its time axis; the tests open a frame over such an object, click or type through
 * the bench helpers and read the model back. An expected code list holds just what was posted
 * since Codes() was last read, so a check left out would spill its codes into the next one.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineAxis.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace ChartFramesTest;

namespace {

class TimeLineAxisFrames : public FrameBench {
protected:
    TimeLineAxisFrames() : Chart(TY_Quarvo::CreateRoot<TYClass_YDTimeLineChart>())
    {
        Axis = Chart->TimeAxis();
        Scale = Axis->AxisScale();
        Labels = Axis->AxisText();
    }
    // Finds the control by object name, so a renamed control fails here and not at compile time.
    // The ASSERT macros leave only this function; the calling test goes on and fails again at its
    // own checks.
    static void Type(QWidget* Frame, const char* Name, const QString& Text)
    {
        QWidget* w = Frame->findChild<QWidget*>(QString::fromLatin1(Name));
        ASSERT_NE(w, nullptr) << Name;
        QLineEdit* line = qobject_cast<QLineEdit*>(w);
        // A control that is not a line edit itself, such as a spin edit, is typed into through the
        // line edit it contains.
        if (!line) line = w->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr) << Name;
        line->setText(Text);
    }

    QuarvoPtr<TYClass_YDTimeLineChart> Chart;
    // These three point into Chart and do not own anything. A test that replaces Chart must not
    // use them afterwards.
    TYClass_YDTimeLineAxis* Axis = nullptr;
    TYClass_YDTimeAxisScale* Scale = nullptr;
    TYClass_YDTimeAxisText* Labels = nullptr;
};

// One row per user action: the control, what is done, the property written
// and the codes posted.
TEST_F(TimeLineAxisFrames, BindingTable)
{
    enum class Act { Click, Type, Select };
    struct Row {
        // Also the index into objects below, so the array and the switch have to keep this order.
        int Frame;  // 0 axis, 1 value axis, 2 scale, 3 labels
        const char* Control;
        Act Action;
        const char* Text;
        quint8 Ident;
        int Expected;  // -1: a string, compared with Stored
        const char* Stored;
        CodeList Codes;
    };
    // Spin edits clamp: 1 in EdMain is stored as 2, 99 as 50, and 7 in EdKomma as 5. A click
    // expects the opposite of the fresh chart's value, so CBDrawAxis, on at first, ends as 0.
    const Row rows[] = {
        {0, "EdTitle", Act::Type, "Date", 1, -1, "Date", {202}},
        {0, "CBDrawUpperAxis", Act::Click, nullptr, 5, 1, nullptr, {201}},
        {1, "CBDrawAxis", Act::Click, nullptr, 1, 0, nullptr, {201}},
        {1, "CBDrawTicks", Act::Click, nullptr, 2, 1, nullptr, {202}},
        {2, "EdMain", Act::Type, "1", 1, 2, nullptr, {202}},
        {2, "EdMain", Act::Type, "99", 1, 50, nullptr, {202}},
        {2, "EdHelp", Act::Type, "0", 2, 0, nullptr, {201}},
        {2, "CBSpiegel", Act::Click, nullptr, 4, 1, nullptr, {201}},
        {3, "CBDoDraw", Act::Click, nullptr, 1, 0, nullptr, {202}},
        {3, "EDFormat", Act::Type, "DD.MM.YYYY  ", 3, -1, "DD.MM.YYYY", {202}},
        {3, "DRRel", Act::Select, "4", 5, int(tiaxrt_years), nullptr, {202}},
        {3, "EdKomma", Act::Type, "7", 6, 5, nullptr, {202}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Control);
        // A new chart per row keeps one row's edit from changing the next row's start value. The
        // frame of the previous row is already gone, because f lives inside the loop body.
        Chart = TY_Quarvo::CreateRoot<TYClass_YDTimeLineChart>();
        TY_Quarvo* objects[] = {Chart->TimeAxis(), Chart->RightYAxis(), Chart->TimeAxis()->AxisScale(),
                                Chart->TimeAxis()->AxisText()};
        std::unique_ptr<TY3PropertyFrame> f;
        switch (r.Frame) {
        case 0: f = Frame<TYFRM_YDTimeLineAxis>(objects[0]); break;
        case 1: f = Frame<TYFRM_YDTimeLineYAxis>(objects[1]); break;
        case 2: f = Frame<TYFRM_YDTimeAxisScale>(objects[2]); break;
        default: f = Frame<TYFRM_YDTimeAxisText>(objects[3]); break;
        }
        switch (r.Action) {
        case Act::Click: Click(Control<QAbstractButton>(f.get(), r.Control)); break;
        case Act::Type: Type(f.get(), r.Control, QString::fromLatin1(r.Text)); break;
        case Act::Select:
            // For a list, Text holds the index to select: "4" becomes 4, the entry for years.
            Control<QComboBox>(f.get(), r.Control)->setCurrentIndex(QByteArray(r.Text).toInt());
            break;
        }
        TY_Quarvo* edited = objects[r.Frame];
        if (r.Expected < 0)
            EXPECT_EQ(edited->GetPVString(r.Ident), QString::fromLatin1(r.Stored));
        else
            EXPECT_EQ(edited->GetPVInt32(r.Ident), r.Expected);
        EXPECT_EQ(Codes(), r.Codes);
    }
}

// Checking "Logarithmic" over absolute labels asks 5509: No restores the
// box and posts nothing, Yes turns the labels relative first.
TEST_F(TimeLineAxisFrames, LogScaleAsksForRelativeLabels)
{
    RecordingDialogs dialogs;
    auto f = Frame<TYFRM_YDTimeAxisScale>(Scale);
    f->AskRelativeLabels = {};
    dialogs.Answer = mrNo;
    // Asks through the program's message function, so that dialogs records the text and supplies
    // the answer.
    f->AskRelativeLabels = [] {
        return AskMessageDlgRes(5509, 3876, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtInformation) ==
               mrYes;
    };
    Click(f->CBLog);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].contains(GetResString(5509)));
    EXPECT_FALSE(Scale->LogScale());
    EXPECT_FALSE(f->CBLog->isChecked());
    EXPECT_EQ(Labels->TextMode(), tatm_absolute);
    EXPECT_EQ(Codes(), CodeList{});

    dialogs.Answer = mrYes;
    Click(f->CBLog);
    EXPECT_TRUE(Scale->LogScale());
    EXPECT_EQ(Labels->TextMode(), tatm_relative);
    // Two properties changed, the label mode and the scale, but just one code is posted.
    EXPECT_EQ(Codes(), CodeList{201});

    // Relative labels: no question when the box is cleared again.
    Click(f->CBLog);
    // Still the two questions from before, one answered No and one Yes.
    EXPECT_EQ(dialogs.Shown.size(), 2);
    EXPECT_FALSE(Scale->LogScale());
    EXPECT_EQ(Codes(), CodeList{201});

    // A scale outside a time axis writes nothing.
    auto loose = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisScale>();
    auto g = Frame<TYFRM_YDTimeAxisScale>(loose.get());
    Click(g->CBLog);
    EXPECT_FALSE(loose->LogScale());
    EXPECT_EQ(Codes(), CodeList{});
}

// The label frame's enabling by mode, and on a logarithmic scale.
TEST_F(TimeLineAxisFrames, LabelEnabling)
{
    auto f = Frame<TYFRM_YDTimeAxisText>(Labels);
    EXPECT_TRUE(f->RBModeAbs->isChecked());
    EXPECT_TRUE(f->EDFormat->isEnabled());
    EXPECT_FALSE(f->DRRel->isEnabled());
    Click(f->RBModeRel);
    EXPECT_EQ(Labels->TextMode(), tatm_relative);
    EXPECT_EQ(Codes(), CodeList{202});
    EXPECT_FALSE(f->EDFormat->isEnabled());
    EXPECT_FALSE(f->CBDoDrawStartEnd->isEnabled());
    EXPECT_TRUE(f->DRRel->isEnabled());

    Scale->SetLogScale(true);
    // The scale was changed behind the open frame, so a new frame is made to read the state
    // afresh.
    f = Frame<TYFRM_YDTimeAxisText>(Labels);
    EXPECT_FALSE(f->RBModeAbs->isEnabled());
    EXPECT_FALSE(f->CBDoDrawStartEnd->isEnabled());

    // A unit the list cannot show shows "Months" and stays stored.
    Labels->SetRelativeMode(tiaxrt_weeks);
    f = Frame<TYFRM_YDTimeAxisText>(Labels);
    // This list has no weeks, so months is index 3. Opening the frame must not write the shown
    // unit back.
    EXPECT_EQ(f->DRRel->currentIndex(), 3);
    EXPECT_EQ(Labels->RelativeMode(), tiaxrt_weeks);
    EXPECT_EQ(Codes(), CodeList{});
}

}  // namespace
