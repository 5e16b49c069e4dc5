// The quick-view settings frames over settings made in the test and a
// recording frame host: the range dialog's check, the axis frames' user
// range, the time-range items, the site plan's spin step, the axis
// divisions and the dialogs of the start elevation and the time axis.
#include "ui/graphics/frames/FRM_QVCSettings.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/statistics/Quarvo_TableStatistics.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/frames/FRM_DLG_Range.h"
#include "ui/graphics/frames/GrfFrameTestSupport_test.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

using namespace GraphicEditorTest;

namespace {

// Codes() empties its record as it is read: the axis test expects a lone 203 three times in a row,
// which a growing list would not give. An expectation therefore covers only the codes posted since
// the last read, and a forgotten read shifts codes into the next one.
class QVCSettingsTest : public GrfFramesTest::FrameHostFixture {
protected:
    QVCSettingsTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
    }
    // The time axis dialog is set for the whole program, not for one frame. Without this reset a
    // later test would find its date fields enabled, and the read-only half of the start elevation
    // test would fail.
    ~QVCSettingsTest() override { SetEditTimeAxisDate({}); }

    // Each message dialog lands here as one string of title, type number and text, joined by '|'.
    RecordingDialogs Dialogs;
};

TEST_F(QVCSettingsTest, RangeDialogNeedsFromBelowTo)
{
    struct Case {
        double from, to;
        bool accepted;
    };
    // Equal ends are refused just like reversed ones. The last pair lies outside the 0 to 100
    // given to Prepare and is still accepted unchanged, so those two numbers do not limit the
    // entry. The fractions are exact in binary, which allows the plain comparison below.
    for (const Case c : {Case{5, 5, false}, Case{1, 2, true}, Case{3, 2, false}, Case{-2.5, -2.25, true}}) {
        // The recorder lives through all four cases, so it is emptied here; otherwise the size
        // check would count messages of earlier cases.
        Dialogs.Shown.clear();
        TFRM_DLG_Range dialog;
        dialog.Prepare(0, 100, false, QPoint(100, 100));
        dialog.SEFrom->SetValue(c.from);
        dialog.SETo->SetValue(c.to);
        EXPECT_EQ(dialog.TryAccept(), c.accepted) << c.from << " to " << c.to;
        if (c.accepted) {
            EXPECT_EQ(dialog.From(), c.from);
            EXPECT_EQ(dialog.To(), c.to);
            EXPECT_TRUE(Dialogs.Shown.isEmpty());
        } else {
            // An assertion rather than an expectation, because first() must not be called on an
            // empty list.
            ASSERT_EQ(Dialogs.Shown.size(), 1);
            EXPECT_EQ(
                Dialogs.Shown.first(),
                QStringLiteral("Input control|%1|The user-defined scale must have a higher 'to value' than "
                               "'from value'.")
                    .arg(int(mtWarning)));
        }
    }
}

TEST_F(QVCSettingsTest, DefinePresentationAreaAsksForTheRangeAtOnce)
{
    QuarvoPtr<TYClass_QVC_XAxisParam> axis = TY_Quarvo::CreateRoot<TYClass_QVC_XAxisParam>();
    auto frame = Bind<TYFRM_QVC_AxisParamBase>(axis.get());
    EXPECT_FALSE(frame->SBRange->isEnabled());
    int asked = 0;
    // Captured by reference, so the one handler below cancels the first time and accepts once this
    // is set to true.
    bool answer = false;
    frame->EditRange = [&](double& From, double& To, bool FocusTo, QPoint) {
        ++asked;
        EXPECT_FALSE(FocusTo);
        EXPECT_EQ(From, 0);
        EXPECT_EQ(To, 100);
        // The values are changed even when the answer is false. That makes the check for UserVon()
        // 0 meaningful: the frame has to drop what a cancelled dialog wrote.
        From = 10;
        To = 20;
        return answer;
    };
    // Ticking the box switches the user range on and asks in the same step. Cancelling leaves the
    // switch on and the button enabled; only the numbers stay at 0 and 100, which is why the
    // second call of the handler meets the same start values.
    frame->CBUserRange->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(axis->UserRange());
    EXPECT_TRUE(frame->SBRange->isEnabled());
    EXPECT_EQ(axis->UserVon(), 0) << "cancelled";
    EXPECT_EQ(Codes(), std::vector<quint16>{203}) << "cancelling still posts";

    answer = true;
    frame->SBRange->click();
    EXPECT_EQ(axis->UserVon(), 10);
    EXPECT_EQ(axis->UserBis(), 20);
    EXPECT_EQ(Codes(), std::vector<quint16>{203});
    // The third click on the range controls, yet the count stays at two: unticking disables the
    // button and posts its code without opening the dialog.
    frame->CBUserRange->click();
    EXPECT_EQ(asked, 2) << "switching off asks nothing";
    EXPECT_FALSE(frame->SBRange->isEnabled());
    EXPECT_EQ(Codes(), std::vector<quint16>{203});

    Type(frame->SEDecimals, QStringLiteral("4"));
    EXPECT_EQ(axis->Decimals(), 4);
    frame->EDAxisLabel->setText(QStringLiteral("Depth [m]"));
    EXPECT_EQ(axis->AxisLabel(), QStringLiteral("Depth [m]"));
    // One 202 for the decimals and one for the label, read together. Setting the label text in one
    // go counts as a single change.
    EXPECT_EQ(Codes(), (std::vector<quint16>{202, 202}));
}

TEST_F(QVCSettingsTest, AxisRangeUsesTheIdentsOfItsClass)
{
    QuarvoPtr<TYClass_QVC_YAxisRange> range = TY_Quarvo::CreateRoot<TYClass_QVC_YAxisRange>();
    // Set before binding, so the spin must show 3 from the first fill. The last check of the test
    // reads it again to show that storing the range did not touch the decimals.
    range->SetDecimals(3);
    auto frame = Bind<TYFRM_QVC_AxisRangeBase>(range.get());
    // This class has no formula, and the shared base frame then leaves the field out altogether,
    // so code using EDFormula has to test it for null.
    EXPECT_EQ(frame->EDFormula, nullptr);
    EXPECT_EQ(frame->SEDecimals->Value(), 3);
    EXPECT_TRUE(frame->LBCaption->text().endsWith(QLatin1Char(':')));
    frame->EditRange = [](double& From, double& To, bool, QPoint) {
        From = -5;
        To = 5;
        return true;
    };
    frame->CBUserRange->click();
    EXPECT_TRUE(range->UserRange());
    EXPECT_EQ(range->UserVon(), -5);
    EXPECT_EQ(range->UserBis(), 5);
    EXPECT_EQ(range->Decimals(), 3);
}

TEST_F(QVCSettingsTest, TimeRangeItemsStoreThemselvesExceptMonths)
{
    QuarvoPtr<TYClass_QVC_TimeLineStartRelative> start =
        TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineStartRelative>();
    auto frame = Bind<TYFRM_QVC_TimeLineStartRelative>(start.get());
    // Items 0 to 4 map one to one. The index -1, which a combo box reports when nothing is chosen,
    // falls back to months.
    const std::pair<int, TTimeRange> items[] = {{0, tiaxrt_minutes}, {1, tiaxrt_hours}, {2, tiaxrt_days},
                                                {3, tiaxrt_months},  {4, tiaxrt_years}, {-1, tiaxrt_months}};
    for (const auto& [item, stored] : items)
        EXPECT_EQ(QVCTimeRangeOfItem(item), stored) << "item " << item;
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so the test sends
    // the signal itself. Item 1 must then be stored as hours.
    emit frame->CBType->activated(1);
    EXPECT_EQ(start->StartRelativeType(), tiaxrt_hours);
    EXPECT_EQ(Codes(), std::vector<quint16>{203});

    // A stored range the list cannot show is shown as months.
    start->SetPVByte(1, tiaxrt_weeks);
    // The byte was written past the frame, so the box still shows hours until the edits are filled
    // again.
    frame->SetupEdits();
    EXPECT_EQ(frame->CBType->currentText(), QStringLiteral("Months"));

    // The count lives in a byte: the spin does not offer more.
    EXPECT_EQ(frame->SEStartRelative->MaxValue(), 255);
    Type(frame->SEStartRelative, QStringLiteral("12"));
    EXPECT_EQ(start->StartRelative(), 12);
}

TEST_F(QVCSettingsTest, SitePlanSpinsStepByTheStartStep)
{
    QuarvoPtr<TYClass_QVC_SiteplanScale> plan = TY_Quarvo::CreateRoot<TYClass_QVC_SiteplanScale>();
    // A positive start step is taken as it is, 250 giving 250. Zero and -5 are no usable steps and
    // give 100. Each round binds a new frame, because the step is taken over when the frame is
    // filled.
    for (const auto& [startStep, step] : {std::pair{250.0, 250.0}, {0.0, 100.0}, {-5.0, 100.0}}) {
        plan->StartStep = startStep;
        auto frame = Bind<TYFRM_QVC_SiteplanScale>(plan.get());
        EXPECT_EQ(frame->SEMinX->Increment(), step) << startStep;
        EXPECT_EQ(frame->SEMinY->Increment(), step) << startStep;
    }
    auto frame = Bind<TYFRM_QVC_SiteplanScale>(plan.get());
    Type(frame->SEScale, QStringLiteral("5000"));
    Type(frame->SEMinX, QStringLiteral("3500000"));
    // The button only posts 245. The scale and MinX checked below still hold the typed numbers, so
    // the reset itself is left to whoever receives the code.
    frame->BTReset->click();
    EXPECT_EQ(plan->MapScale(), 5000);
    EXPECT_EQ(plan->MinX(), 3500000);
    EXPECT_EQ(Codes(), (std::vector<quint16>{244, 246, 245}));
    // Parameter 10 fills the frame again (the site plan changed the start).
    plan->StartStep = 20;
    frame->RefreshPropertyFrameData(10);
    // The loop left the start step at -5, so this frame was bound with a step of 100; seeing 20
    // proves the refill.
    EXPECT_EQ(frame->SEMinX->Increment(), 20);
}

TEST_F(QVCSettingsTest, AxisDivisionsEnableTheChosenSpin)
{
    QuarvoPtr<TYClass_QVC_XAxisScale> scale = TY_Quarvo::CreateRoot<TYClass_QVC_XAxisScale>();
    scale->SetUseMainTick(true);
    auto frame = Bind<TYFRM_QVC_AxisScale>(scale.get());
    EXPECT_TRUE(frame->RBMainTick->isChecked());
    EXPECT_FALSE(frame->SEStep->isEnabled());
    EXPECT_TRUE(frame->SEMainTick->isEnabled());
    // One click changes the property and swaps which of the two spins is enabled. It posts a
    // single 203; the second one in the list below comes from the help tick.
    frame->RBStep->click();
    EXPECT_FALSE(scale->UseMainTick());
    EXPECT_TRUE(frame->SEStep->isEnabled());
    EXPECT_FALSE(frame->SEMainTick->isEnabled());
    Type(frame->SEHelpTick, QStringLiteral("4"));
    EXPECT_EQ(scale->HelpTick(), 4);
    EXPECT_EQ(Codes(), (std::vector<quint16>{203, 203}));
}

TEST_F(QVCSettingsTest, StartElevationAndTimeAxisGoThroughTheirDialogs)
{
    QuarvoPtr<TYClass_QVC_MFrameStartElevation> elevation =
        TY_Quarvo::CreateRoot<TYClass_QVC_MFrameStartElevation>();
    auto frame = Bind<TYFRM_QVC_MFrameStartElevation>(elevation.get());
    frame->InputElevation = [](double& Value, QPoint) {
        Value = 312.5;
        return true;
    };
    // Called directly in place of a focus event. The dialog's value has to reach both the property
    // and the spin, with one code for the pair.
    frame->ElevationEnter();
    EXPECT_EQ(elevation->StartElevation(), 312.5);
    EXPECT_EQ(frame->SEElevation->Value(), 312.5);
    EXPECT_EQ(Codes(), std::vector<quint16>{203});

    // Without the chart frames' dialog the dates cannot be changed.
    QuarvoPtr<TYClass_QVC_TimeLineAxisRange> range = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineAxisRange>();
    auto readOnly = Bind<TYFRM_QVC_TimeLineAxisRange>(range.get());
    EXPECT_FALSE(readOnly->EDStart->isEnabled());
    const double start = range->StartAbsolute();
    // False means the start date, true the end date. With no dialog set the call must change
    // nothing and post nothing; the single 203 at the end of the test confirms the latter.
    readOnly->EditDate(false);
    EXPECT_EQ(range->StartAbsolute(), start);

    SetEditTimeAxisDate([](double& DateTime, QPoint) {
        DateTime = 46000.5;
        return true;
    });
    // Bound after the dialog is in place, so that its date fields come up enabled.
    auto withDialog = Bind<TYFRM_QVC_TimeLineAxisRange>(range.get());
    EXPECT_TRUE(withDialog->EDEnd->isEnabled());
    withDialog->EditDate(true);
    EXPECT_EQ(range->EndAbsolute(), 46000.5);
    EXPECT_EQ(range->StartAbsolute(), start);
    EXPECT_EQ(withDialog->EDEnd->text(), DateTimeToOrderedStr(46000.5));
    EXPECT_EQ(Codes(), std::vector<quint16>{203});
}

// Every row of the simple frames: a typed value reaches its property
// (held to the spin's limits unless read unclamped, never wrapped round in
// the property's type), the row's code follows, and filling the frame shows
// the stored value without posting anything.
TEST_F(QVCSettingsTest, SimpleFramesWriteTheirSpinsThroughTheTable)
{
    // One row of input: which binding of the frame to type into, the text typed, the number the
    // property must hold afterwards and the codes expected. An empty code list, as for the
    // coordinate, means the edit posts nothing.
    struct Case {
        const char* frameName;
        const TY_ClassInfo& cls;
        const TQuarvoFrameClass& frame;
        std::size_t row;
        const char* typed;
        double stored;
        std::vector<quint16> codes;
    };
    const Case cases[] = {
        {"hor. scale",
         TYClass_QVC_ScaleParamsHorScale::QClass,
         TYFRM_QVC_ScaleParamsHorScale::QFrameClass,
         0,
         "2500",
         2500,
         {206}},
        {"hor. scale above max",
         TYClass_QVC_ScaleParamsHorScale::QClass,
         TYFRM_QVC_ScaleParamsHorScale::QFrameClass,
         0,
         "9999999",
         1000000,
         {206}},
        {"ver. scale below min",
         TYClass_QVC_ScaleParamsVerScale::QClass,
         TYFRM_QVC_ScaleParamsVerScale::QFrameClass,
         0,
         "0",
         1,
         {206}},
        // 70000 in 16 bits would wrap to 4464.
        {"page number",
         TYClass_QVC_PrintPageStartNumber::QClass,
         TYFRM_QVC_PrintPageStartNumber::QFrameClass,
         0,
         "70000",
         65535,
         {202}},
        {"main ticks",
         TYClass_QVC_TimeLineTimeAxisScale::QClass,
         TYFRM_QVC_TimeLineTimeAxisScale::QFrameClass,
         0,
         "12",
         12,
         {202}},
        {"main ticks below min",
         TYClass_QVC_TimeLineTimeAxisScale::QClass,
         TYFRM_QVC_TimeLineTimeAxisScale::QFrameClass,
         0,
         "1",
         2,
         {202}},
        {"help ticks",
         TYClass_QVC_TimeLineTimeAxisScale::QClass,
         TYFRM_QVC_TimeLineTimeAxisScale::QFrameClass,
         1,
         "7",
         7,
         {201}},
        // The angle is read unclamped, yet a negative one does not wrap round.
        {"angle unclamped",
         TYClass_QVC_MapRotation::QClass,
         TYFRM_QVC_MapRotation::QFrameClass,
         0,
         "400",
         400,
         {203}},
        {"angle negative",
         TYClass_QVC_MapRotation::QClass,
         TYFRM_QVC_MapRotation::QFrameClass,
         0,
         "-5",
         0,
         {203}},
        {"coordinate",
         TYClass_QVC_Coordinates::QClass,
         TYFRM_QVC_Coordinates::QFrameClass,
         1,
         "-1234.567",
         -1234.567,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameName);
        // Declared before the frame and therefore destroyed after it, so the frame never outlives
        // the object it is bound to.
        QuarvoPtr<TY_Quarvo> object = TY_Quarvo::CreateRoot(c.cls);
        std::unique_ptr<TY3PropertyFrame> made = c.frame.Create(nullptr);
        auto* f = qobject_cast<TYFRM_QVC_SpinFrame*>(made.get());
        ASSERT_TRUE(f);
        f->SetPropertyClassObject(object.get(), &Host);
        f->SetupEdits();
        // Besides proving that filling is silent, this read empties the record for the typing that
        // follows.
        EXPECT_TRUE(Codes().empty());
        const TQVCSpinBinding& b = f->Bindings()[c.row];
        Type(f->BoundSpin(c.row), QString::fromLatin1(c.typed));
        // Read through the ident of the binding and as a double, so one comparison serves integer
        // and floating properties alike.
        EXPECT_DOUBLE_EQ(object->GetPropertyValueVariant(b.Ident).ToDouble(), c.stored);
        EXPECT_EQ(Codes(), c.codes);
        // Filled again, the spin shows what is stored (within its limits).
        f->SetupEdits();
        EXPECT_DOUBLE_EQ(f->BoundSpin(c.row)->Value(),
                         b.Min < b.Max ? std::clamp(c.stored, b.Min, b.Max) : c.stored);
        EXPECT_TRUE(Codes().empty());
    }
}

TEST_F(QVCSettingsTest, SimpleFramesShowTheirHelpSamples)
{
    TYFRM_QVC_TimeLineTimeAxisScale ticks;
    // No object is bound to these frames: the samples come from the help mode alone.
    ticks.SetHelpCtrlClassMode(1);
    EXPECT_EQ(ticks.BoundSpin(0)->Value(), 10);
    EXPECT_EQ(ticks.BoundSpin(1)->Value(), 4);
    EXPECT_EQ(ticks.windowTitle(), QStringLiteral("Axis scale time axis"));
    TYFRM_QVC_ScaleParamsVerScale scale;
    scale.SetHelpCtrlClassMode(1);
    EXPECT_EQ(scale.BoundSpin(0)->Value(), 100);
    TYFRM_QVC_Coordinates coordinates;
    coordinates.SetHelpCtrlClassMode(1);
    EXPECT_EQ(coordinates.BoundSpin(0)->Value(), 1000);
    EXPECT_EQ(coordinates.BoundSpin(1)->Value(), 2000);
    EXPECT_TRUE(Codes().empty());
}

// The spins offer what their properties hold: kind, decimals, limits and
// how many characters can be typed (the line edit's own 32767 where
// nothing is set).
TEST_F(QVCSettingsTest, SpinsLimitWhatCanBeTyped)
{
    struct Case {
        const char* Spin;
        TQuarvoSpinValueType Kind;
        int Decimals;
        double Min, Max;
        int MaxLength;
    };
    // ASSERT_NE returns from the lambda only, so a spin that is not found fails its own case and
    // the others still run. Spins are looked up by object name, which ties this test to the names
    // the frames set.
    auto check = [](const QWidget& Frame, const Case& c) {
        SCOPED_TRACE(c.Spin);
        auto* spin = Frame.findChild<TQuarvoSpinEdit*>(QLatin1String(c.Spin));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->SpinValueType(), c.Kind);
        EXPECT_EQ(spin->FloatDecimals(), c.Decimals);
        EXPECT_EQ(spin->MinValue(), c.Min);
        EXPECT_EQ(spin->MaxValue(), c.Max);
        EXPECT_EQ(spin->findChild<QLineEdit*>()->maxLength(), c.MaxLength);
    };
    TYFRM_QVC_SiteplanScale plan;
    // Limits of 0 and 0 mean no limit: the site plan test types 3500000 into the same SEMinX and
    // gets it stored. For the scale the length follows from the maximum, 100000000 having nine
    // digits.
    for (const Case& c :
         {Case{"SEScale", vtInteger, 0, 1, 100000000, 9}, Case{"SEMinX", vtFloat, 3, 0, 0, 20}})
        check(plan, c);
    TYFRM_QVC_AxisScale scale;
    for (const Case& c :
         {Case{"SEStep", vtFloat, 6, 0, 1000000, 32767}, Case{"SEMainTick", vtInteger, 0, 1, 50, 2}})
        check(scale, c);
    TYFRM_QVC_AxisRangeBase range;
    check(range, {"SEDecimals", vtInteger, 0, 0, 5, 1});
    // A row of the table.
    TYFRM_QVC_PrintPageStartNumber page;
    // Seven characters fit although 65535 needs five, so 70000 can be typed and is held to the
    // maximum only when the value is read.
    check(page, {"SEStartNumber", vtInteger, 0, 1, 65535, 7});
}

// Entering a coordinate shows the frame as a dialog, once per entry; the
// dialog's own copy of the frame edits in place.
TEST_F(QVCSettingsTest, EnteringACoordinateShowsTheFrameAsADialog)
{
    QuarvoPtr<TYClass_QVC_Coordinates> point = TY_Quarvo::CreateRoot<TYClass_QVC_Coordinates>();
    for (const bool inDialog : {false, true}) {
        SCOPED_TRACE(inDialog ? "in the dialog" : "in the tree");
        auto frame = Bind<TYFRM_QVC_Coordinates>(point.get());
        frame->SetInDialog(inDialog);
        int shown = 0;
        // The comma expression counts the call and then answers true, as an accepted dialog would.
        frame->ShowAsDialog = [&shown] { return ++shown, true; };
        for (std::size_t row = 0; row < 2; ++row) {
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            // Sent straight to the inner line edit, which is the widget that takes the focus. This
            // works without a visible window. Two rows give two dialogs in the tree and none in
            // the dialog's own copy.
            QCoreApplication::sendEvent(frame->BoundSpin(row)->findChild<QLineEdit*>(), &focusIn);
        }
        EXPECT_EQ(shown, inDialog ? 0 : 2);
    }
}

// With the quick view's classes registered, every row of the frame table
// that names one of this library's frames for a quick-view class is linked.
TEST_F(QVCSettingsTest, EveryQuickViewClassRowLinksToItsFrame)
{
    // Both registrations must run before the missed keys are asked for, since a row can link only
    // to classes and frames already known.
    RegisterQuarvoGraphicFrames();
    RegisterPropertyFrames();
    const QStringList missed = MissedFrameKeys(QuarvoFrameClasses());
    int checked = 0;
    for (const TQuarvoFrameTableRow& row : QuarvoFrameTable()) {
        const QLatin1String key(row.KeyName);
        if (!key.startsWith(QLatin1String("TYClass_QV")) &&
            !key.startsWith(QLatin1String("TYClass_GraphicQV")))
            continue;
        // Rows naming a frame of another library are passed over: they may well be unlinked here.
        for (const TQuarvoFrameClass* f : GraphicFrameClasses())
            if (qstrcmp(row.FrameName, f->Name) == 0) {
                EXPECT_FALSE(missed.contains(key)) << row.KeyName;
                ++checked;
            }
    }
    // Guards against an empty pass: if the prefixes or frame names stopped matching, the loop
    // would check nothing and still succeed.
    EXPECT_GE(checked, 25);
    QuarvoPtr<TYClass_QVC_MapRotation> rotation = TY_Quarvo::CreateRoot<TYClass_QVC_MapRotation>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(rotation.get(), rotation.get()),
              &TYFRM_QVC_MapRotation::QFrameClass);
}

}  // namespace
