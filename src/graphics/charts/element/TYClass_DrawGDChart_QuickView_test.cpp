// The chart element in a quick view: which settings each chart kind
// handles (the XY categories chart only the Y range), how the time-line,
// XY and Schoeller settings are filled from the chart and applied back, the
// wizard (time scale to automatic, its captions of the older program, its
// series copy, the run-time Y range), and the selectors of the chart's data
// selections.
#include "core/QuarvoCodePages.h"
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/queries/object/TYClass_Selector.h"

#include <functional>

namespace {

// The fixture keeps one chart element in Chart and works it through three calls.
// QView_IAmQVClassHandler asks whether the chart handles a settings element,
// QView_PrepareConfigClass fills the element from the chart, and QView_DoPropChange writes the
// element back. TimeLine, TimeRange, Series and XY read through Chart at each call, so they follow
// when a test puts a new chart there. A raw pointer fetched earlier does not, and has to be
// fetched again.
class ChartQuickView : public ChartsTest {
public:
    ChartQuickView()
    {
        RegisterQuarvoClass<TYClass_QVC_TimeLineStartRelative>(448);
        RegisterQuarvoClass<TYClass_QVC_TimeLineAxisRange>(476);
        RegisterQuarvoClass<TYClass_QVC_XAxisParam>(479);
        RegisterQuarvoClass<TYClass_QVC_YAxisParam>(480);
        RegisterQuarvoClass<TYClass_QVC_TimeLineLeftAxisParam>(482);
        RegisterQuarvoClass<TYClass_QVC_TimeLineRightAxisParam>(489);
        RegisterQuarvoClass<TYClass_QVC_SelectionSelElement>(500);
        RegisterQuarvoClass<TYClass_QVC_XAxisRange>(594);
        RegisterQuarvoClass<TYClass_QVC_YAxisRange>(595);
        RegisterQuarvoClass<TYClass_QVC_TimeLine_Wizzard>(680);
        RegisterQuarvoClass<TYClass_QVC_XAxisScale>(1059);
        RegisterQuarvoClass<TYClass_QVC_YAxisScale>(1060);
        RegisterQuarvoClass<TYClass_QVC_TimeLineYAxisScaleLeft>(1251);
        RegisterQuarvoClass<TYClass_QVC_TimeLineYAxisScaleRight>(1252);
        RegisterQuarvoClass<TYClass_QVC_TimeLineTimeAxisScale>(1253);
        Chart = TY_Quarvo::CreateRoot<TYClass_DrawGDChart>();
        // The size is set on this first chart alone. Charts that a test creates later to replace
        // it keep the size they are created with, so checks on those must not depend on 1000 by
        // 800.
        Chart->Basic()->SetXWide(1000);
        Chart->Basic()->SetYWide(800);
    }
    TYClass_YDTimeLineChart* TimeLine() const { return Chart->YDChart()->TimeLineChart(); }
    TYClass_YDTimeAxisRange* TimeRange() const { return TimeLine()->TimeAxis()->AxisRange(); }
    TYClass_YDTimeLineSeries* Series() const
    {
        // The time-line series hang on the chart parameters, while the axes and the time range
        // hang on YDChart(). A test that needs a curve on an axis therefore sets up both branches.
        return Chart->YDChartParams()->TimeLineDrawSeries()->Series();
    }
    TYClass_YDChartXY* XY() const { return Chart->YDChart()->XYChart(); }
    // The result is typed as the common base class, so that every instantiation has the same
    // signature and fits the one function-pointer type of the Make column in the table below.
    template <class T>
    static QuarvoPtr<TY_Quarvo> Config()
    {
        return TY_Quarvo::CreateRoot<T>();
    }

    QuarvoPtr<TYClass_DrawGDChart> Chart;
};

// Each configuration class against chart settings: handled or not.
TEST_F(ChartQuickView, EachChartKindHandlesItsOwnSettings)
{
    using TSetup = std::function<void(ChartQuickView&)>;
    // This sets the chart type and nothing more. The rows for the absolute range and the unused
    // relative start thus also pin down the start and end types that a new chart begins with.
    const TSetup timeLine = [](ChartQuickView& T) { T.Chart->YDChart()->SetChartType(gdtTimeLine); };
    const TSetup relativeStart = [](ChartQuickView& T) {
        T.Chart->YDChart()->SetChartType(gdtTimeLine);
        T.TimeRange()->SetStartType(tiaxt_relativ);
        T.TimeRange()->SetEndType(tiaxt_now);
    };
    // An absolute start with a relative end fits neither time element: the range element is
    // refused because one end is not absolute, the relative-start element because the start is not
    // relative. Both rows expect no handler.
    const TSetup relativeEnd = [](ChartQuickView& T) {
        T.Chart->YDChart()->SetChartType(gdtTimeLine);
        T.TimeRange()->SetStartType(tiaxt_absolut);
        T.TimeRange()->SetEndType(tiaxt_relativ);
    };
    // The two sides get opposite values in one setup, so the pair of rows shows that each Y scale
    // element follows the tick flag of its own axis and not that of its neighbour.
    const TSetup noTicks = [](ChartQuickView& T) {
        T.Chart->YDChart()->SetChartType(gdtTimeLine);
        T.TimeLine()->LeftYAxis()->SetDrawTicks(false);
        T.TimeLine()->RightYAxis()->SetDrawTicks(true);
    };
    const TSetup xy = [](ChartQuickView& T) { T.Chart->YDChart()->SetChartType(gdtXY); };
    // The chart type stays gdtXY here. The flag on the X axis parameter alone turns five of the
    // six XY elements from handled to not handled and leaves the Y range.
    const TSetup categories = [](ChartQuickView& T) {
        T.Chart->YDChart()->SetChartType(gdtXY);
        T.XY()->XAxis()->GetChartParameter()->SetRecordsBuildXCategories(true);
    };
    const TSetup schoeller = [](ChartQuickView& T) { T.Chart->YDChart()->SetChartType(gdtSchoeller); };
    const TSetup piper = [](ChartQuickView& T) { T.Chart->YDChart()->SetChartType(gdtPiper); };
    // One row is one question to a new chart: Setup changes the chart, Make creates the settings
    // element, Handled is the expected answer, and Name is printed on failure because many rows
    // share the same check.
    const struct {
        const char* Name;
        TSetup Setup;
        QuarvoPtr<TY_Quarvo> (*Make)();
        bool Handled;
    } cases[] = {
        {"time line: left axis", timeLine, &Config<TYClass_QVC_TimeLineLeftAxisParam>, true},
        {"time line: right axis", timeLine, &Config<TYClass_QVC_TimeLineRightAxisParam>, true},
        {"time line: time scale", timeLine, &Config<TYClass_QVC_TimeLineTimeAxisScale>, true},
        {"time line: wizard", timeLine, &Config<TYClass_QVC_TimeLine_Wizzard>, true},
        {"time line: absolute range", timeLine, &Config<TYClass_QVC_TimeLineAxisRange>, true},
        {"time line: relative start unused", timeLine, &Config<TYClass_QVC_TimeLineStartRelative>, false},
        {"relative start: range", relativeStart, &Config<TYClass_QVC_TimeLineAxisRange>, false},
        {"relative start: start", relativeStart, &Config<TYClass_QVC_TimeLineStartRelative>, true},
        {"relative end: range", relativeEnd, &Config<TYClass_QVC_TimeLineAxisRange>, false},
        {"relative end: start", relativeEnd, &Config<TYClass_QVC_TimeLineStartRelative>, false},
        {"left ticks off", noTicks, &Config<TYClass_QVC_TimeLineYAxisScaleLeft>, false},
        {"right ticks on", noTicks, &Config<TYClass_QVC_TimeLineYAxisScaleRight>, true},
        {"time line: XY range", timeLine, &Config<TYClass_QVC_YAxisRange>, false},
        {"xy: X param", xy, &Config<TYClass_QVC_XAxisParam>, true},
        {"xy: Y param", xy, &Config<TYClass_QVC_YAxisParam>, true},
        {"xy: X scale", xy, &Config<TYClass_QVC_XAxisScale>, true},
        {"xy: Y scale", xy, &Config<TYClass_QVC_YAxisScale>, true},
        {"xy: X range", xy, &Config<TYClass_QVC_XAxisRange>, true},
        {"xy: Y range", xy, &Config<TYClass_QVC_YAxisRange>, true},
        {"xy: time-line range", xy, &Config<TYClass_QVC_TimeLineAxisRange>, false},
        {"categories: X param", categories, &Config<TYClass_QVC_XAxisParam>, false},
        {"categories: Y param", categories, &Config<TYClass_QVC_YAxisParam>, false},
        {"categories: X scale", categories, &Config<TYClass_QVC_XAxisScale>, false},
        {"categories: Y scale", categories, &Config<TYClass_QVC_YAxisScale>, false},
        {"categories: X range", categories, &Config<TYClass_QVC_XAxisRange>, false},
        {"categories: Y range", categories, &Config<TYClass_QVC_YAxisRange>, true},
        {"schoeller: Y range", schoeller, &Config<TYClass_QVC_YAxisRange>, true},
        {"schoeller: Y scale", schoeller, &Config<TYClass_QVC_YAxisScale>, true},
        {"schoeller: X range", schoeller, &Config<TYClass_QVC_XAxisRange>, false},
        {"piper: Y range", piper, &Config<TYClass_QVC_YAxisRange>, false},
        {"piper: selection without selectors", piper, &Config<TYClass_QVC_SelectionSelElement>, false},
    };
    for (const auto& c : cases) {
        // Each row starts from a new chart, so no type, tick flag or range type leaks in from the
        // row before. The replacement has to come before Setup, which reaches the chart through
        // the fixture's Chart.
        Chart = TY_Quarvo::CreateRoot<TYClass_DrawGDChart>();
        c.Setup(*this);
        QuarvoPtr<TY_Quarvo> config = c.Make();
        // The handler answers with an object, not a flag: the chart itself when it handles the
        // element, otherwise null. The check therefore compares addresses. A failed row does not
        // stop the rows after it.
        EXPECT_EQ(Chart->QView_IAmQVClassHandler(config.get()), c.Handled ? Chart.get() : nullptr) << c.Name;
    }
    // Chart is still the Piper chart of the last row here. A null element has to give a null
    // handler.
    EXPECT_EQ(Chart->QView_IAmQVClassHandler(nullptr), nullptr);
}

TEST_F(ChartQuickView, TimeRangeSettingsAreFilledFromTheChartAndApplied)
{
    Chart->YDChart()->SetChartType(gdtTimeLine);
    TYClass_YDTimeAxisRange* range = TimeRange();
    // A relative start: the element takes the unit and count; applying it
    // rounds the start and ends now.
    range->SetStartType(tiaxt_relativ);
    range->SetStartRelativeType(tiaxrt_months);
    range->SetStartRelative(6);
    // The absolute end and the switched-off rounding are the opposite of what is checked after
    // preparing. Those checks can pass only if QView_PrepareConfigClass itself changed the chart,
    // before any QView_DoPropChange.
    range->SetEndType(tiaxt_absolut);
    range->SetStartRelativeRound(false);
    auto relative = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineStartRelative>();
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(relative.get()));
    EXPECT_EQ(relative->StartRelativeType(), tiaxrt_months);
    EXPECT_EQ(relative->StartRelative(), 6);
    EXPECT_TRUE(range->StartRelativeRound());
    EXPECT_EQ(range->EndType(), tiaxt_now);
    // Both values differ from the prepared 6 months, so a chart that kept its old unit or its old
    // count would fail one of the two checks.
    relative->SetStartRelative(2);
    relative->SetStartRelativeType(tiaxrt_years);
    Chart->QView_DoPropChange(relative.get());
    EXPECT_EQ(range->StartRelative(), 2);
    EXPECT_EQ(range->StartRelativeType(), tiaxrt_years);
    // An absolute range: both ends absolute from the element.
    auto absolute = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineAxisRange>();
    // The range still has its relative start and its end at now from the steps above. Preparing
    // the absolute element turns both ends to absolute, while the stored 45000 reaches the element
    // unchanged.
    range->SetStartAbsolute(45000);
    range->SetEndAbsolute(45100);
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(absolute.get()));
    EXPECT_DOUBLE_EQ(absolute->StartAbsolute(), 45000);
    EXPECT_EQ(range->StartType(), tiaxt_absolut);
    EXPECT_EQ(range->EndType(), tiaxt_absolut);
    absolute->SetStartAbsolute(45292);  // 1 January 2024
    // This is 365 days after the start. As 2024 is a leap year with 366 days, the end falls on 31
    // December 2024.
    absolute->SetEndAbsolute(45657);
    Chart->QView_DoPropChange(absolute.get());
    EXPECT_DOUBLE_EQ(range->StartAbsolute(), 45292);
    EXPECT_DOUBLE_EQ(range->EndAbsolute(), 45657);
    // The time-axis scale.
    auto scale = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineTimeAxisScale>();
    TimeLine()->TimeAxis()->AxisScale()->SetAnzahlHaupt(7);
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(scale.get()));
    EXPECT_EQ(scale->MainTick(), 7);
    // The two directions are tested on different fields: the 7 main ticks travel from chart to
    // element on preparing, the 3 help ticks from element to chart on applying.
    scale->SetHelpTick(3);
    Chart->QView_DoPropChange(scale.get());
    EXPECT_EQ(TimeLine()->TimeAxis()->AxisScale()->AnzahlTeil(), 3);
}

TEST_F(ChartQuickView, TimeLineAxisParametersGoThroughTheSeriesFormula)
{
    Chart->YDChart()->SetChartType(gdtTimeLine);
    // The formula shown for an axis is stored in a series, not in the axis, so a series has to
    // exist before preparing. This one is given no axis and is found by the left axis element.
    TYClass_YDTimeLineSerie* left = Series()->AddSerie(QStringLiteral("Level"), gdtlsData);
    left->DataSource()->SetFormula(QStringLiteral("$GW:LEVEL$"));
    TimeLine()->LeftYAxis()->SetTitle(QStringLiteral("Level [m]"));
    TimeLine()->LeftYAxis()->AxisParams()->SetUserVon(-3);
    auto param = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineLeftAxisParam>();
    EXPECT_TRUE(Chart->QView_PrepareConfigClass(param.get()));
    // The axis elements address their values by slot number. In this test slot 1 is the formula, 2
    // the switch for the user range, 3 its lower bound and 6 the title. A wrong number reads or
    // writes another setting.
    EXPECT_EQ(param->GetPVString(1), QStringLiteral("$GW:LEVEL$"));
    EXPECT_EQ(param->GetPVString(6), QStringLiteral("Level [m]"));
    EXPECT_DOUBLE_EQ(param->GetPVReal(3), -3);
    param->SetPVString(1, QStringLiteral("$GW:DEPTH$"));
    param->SetPVString(6, QStringLiteral("Depth"));
    param->SetPVBoolean(2, true);
    Chart->QView_DoPropChange(param.get());
    EXPECT_EQ(left->DataSource()->Formula(), QStringLiteral("$GW:DEPTH$"));
    EXPECT_EQ(TimeLine()->LeftYAxis()->Title(), QStringLiteral("Depth"));
    EXPECT_TRUE(TimeLine()->LeftYAxis()->AxisParams()->UserRange());
    // The right axis has no series: its element is not filled.
    auto right = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLineRightAxisParam>();
    // The title is filled beforehand so that an overwrite would show. The left axis has a series
    // and a title of its own at this point, and neither may turn up in the right element.
    right->SetPVString(6, QStringLiteral("kept"));
    EXPECT_FALSE(Chart->QView_PrepareConfigClass(right.get()));
    EXPECT_EQ(right->GetPVString(6), QStringLiteral("kept"));
    EXPECT_EQ(right->GetPVString(1), QString());
}

TEST_F(ChartQuickView, TheWizardSwitchesToAnAutomaticTimeScaleAndCopiesTheSeries)
{
    Chart->YDChart()->SetChartType(gdtTimeLine);
    TimeRange()->SetStartType(tiaxt_absolut);
    TimeRange()->SetStartAbsolute(45292);
    TimeRange()->SetEndAbsolute(45657);
    TYClass_ValueAxisParams* leftAxis = TimeLine()->LeftYAxis()->AxisParams();
    // The user range 10 to 20 and the run-time range 11 to 19 differ at both ends, so each wizard
    // value checked below can be traced to one source: YScale_UserStart gives 10, RT_YScaleVon
    // gives 11.
    leftAxis->SetUserRange(true);
    leftAxis->SetUserVon(10);
    leftAxis->SetUserBis(20);
    leftAxis->GesamtMin = 11;
    leftAxis->GesamtMax = 19;
    leftAxis->StepValue = 2;
    TYClass_YDTimeLineSerie* measured = Series()->AddSerie(QStringLiteral("Messwertserie"), gdtlsData);
    measured->Graphic()->SetDrawSymbols(false);
    measured->Graphic()->SetBreakCurve(true);
    measured->Graphic()->SetBreakCurveValue(14);
    // The ground level's legend text as an older file stores it: windows-1252
    // bytes, decoded when read.
    TYClass_YDTimeLineSpecial* ground =
        measured->CalculatedLines()->AddClassToCollection<TYClass_YDTimeLineSpecial>();
    // In windows-1252 the bytes E4 and F6 are the letters ä and ö, so the decoded text equals the
    // UTF-16 text used for the search further down. A hex escape runs on over following hex
    // digits; it ends correctly here because n and h are not hex digits.
    ground->SetLegendText(AnsiCPToWide(QByteArray("Gel\xe4ndeh\xf6he"), 1252));
    ground->SetShowLine(false);

    auto wizard = TY_Quarvo::CreateRoot<TYClass_QVC_TimeLine_Wizzard>();
    // Both wizard values start as the opposite of what preparing must give: the time scale has to
    // become automatic although the chart has an absolute start, and the ground level has to
    // become hidden because its line is not shown.
    wizard->SetTimeScale_Auto(false);
    wizard->SetShowGelaendehoehe(true);
    // The return value is false although the wizard is filled, as the checks below show. It must
    // not be read as a sign that nothing was copied.
    EXPECT_FALSE(Chart->QView_PrepareConfigClass(wizard.get()));
    EXPECT_TRUE(wizard->TimeScale_Auto());
    EXPECT_TRUE(wizard->YScale_UserRange());
    EXPECT_DOUBLE_EQ(wizard->YScale_UserStart(), 10);
    EXPECT_DOUBLE_EQ(wizard->YScale_StepValue(), 2);
    EXPECT_DOUBLE_EQ(wizard->RT_YScaleVon(), 11);
    EXPECT_DOUBLE_EQ(wizard->RT_YScaleBis(), 19);
    // The absolute start is carried over even though the wizard now stands on automatic, so the
    // date is there if the user turns the automatic scale off.
    EXPECT_DOUBLE_EQ(wizard->TimeScale_UserStart(), 45292);
    EXPECT_FALSE(wizard->ShowSymbols());
    EXPECT_TRUE(wizard->BreakCurve());
    EXPECT_EQ(wizard->BreakValue(), 14u);
    EXPECT_FALSE(wizard->ShowGelaendehoehe());
    // The edits below go into the wizard's series, and the chart's own list is looked at again
    // only after applying. The cast and the count are asserted because the next lines use the
    // first series directly.
    auto* copy = dynamic_cast<TYClass_YDTimeLineSeries*>(wizard->Series());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->Count(), 1);
    EXPECT_EQ(copy->SerieAt(0)->UserCaption(), QStringLiteral("Messwertserie"));

    // Applying: the copy back, symbols of all series, the left Y axis, the
    // time scale by TimeScale_Auto, the ground-level line.
    copy->SerieAt(0)->SetUserCaption(QStringLiteral("Messwertserie"));
    // The second series is added to the copy alone. Finding two series in the chart after applying
    // shows that the whole list is written back, and the symbol check on index 1 shows that
    // ShowSymbols reaches the added series too.
    copy->AddSerie(QStringLiteral("Second"), gdtlsData);
    wizard->SetShowSymbols(true);
    wizard->SetShowGelaendehoehe(true);
    wizard->SetYScale_UserRange(false);
    wizard->SetYScale_StepValue(5);
    wizard->SetTimeScale_Auto(false);
    wizard->SetTimeScale_UserStart(45300);
    Chart->QView_DoPropChange(wizard.get());
    ASSERT_EQ(Series()->Count(), 2);
    EXPECT_TRUE(Series()->SerieAt(1)->Graphic()->DrawSymbols());
    // The test passes neither the two decimals nor the use of the main tick count to the wizard.
    // Both are expected on the left axis after applying, next to the step of 5 that the wizard
    // does carry.
    EXPECT_EQ(leftAxis->Decimals(), 2);
    EXPECT_TRUE(leftAxis->UseAnzahlHaupt());
    EXPECT_FALSE(leftAxis->UserRange());
    EXPECT_DOUBLE_EQ(leftAxis->Step(), 5);
    EXPECT_EQ(TimeRange()->StartType(), tiaxt_absolut);
    EXPECT_EQ(TimeRange()->EndType(), tiaxt_absolut);
    EXPECT_DOUBLE_EQ(TimeRange()->StartAbsolute(), 45300);
    // The series is looked up again by type and caption, not through the pointer from the start of
    // the test, because applying copies the wizard's series back and the old object need not be
    // the one now in the chart.
    TYClass_YDTimeLineSerie* back =
        Series()->GetSerieByTypeAndCaption(gdtlsData, QStringLiteral("Messwertserie"));
    ASSERT_NE(back, nullptr);
    // The ground-level line is found by its legend text, so the lookup works only if the decoded
    // text survived both the copy to the wizard and the copy back. The assertion guards the
    // dereference in the next check.
    ASSERT_NE(back->GetFixedLineByLegendText(QString::fromUtf16(u"Gel\u00e4ndeh\u00f6he")), nullptr);
    EXPECT_TRUE(back->GetFixedLineByLegendText(QString::fromUtf16(u"Gel\u00e4ndeh\u00f6he"))->ShowLine());
    // An automatic time scale after the change.
    wizard->SetTimeScale_Auto(true);
    // The same wizard is applied a second time without being prepared again. The flag alone
    // decides: the user start of 45300 is still set in the wizard, yet the start type becomes
    // automatic.
    Chart->QView_DoPropChange(wizard.get());
    EXPECT_EQ(TimeRange()->StartType(), tiaxt_auto);
}

TEST_F(ChartQuickView, XYAndSchoellerAxesAreFilledBeforeTheyAreApplied)
{
    Chart->YDChart()->SetChartType(gdtXY);
    TYClass_YDChartAxis* x = XY()->XAxis();
    // The one X element gathers values from two objects: formula and title come from the chart
    // parameter, the decimals from the axis parameters. Slot 5 holds the decimals and is read as a
    // byte.
    x->GetChartParameter()->SetFormula(QStringLiteral("$D1:PH$"));
    x->GetChartParameter()->SetTitle(QStringLiteral("pH"));
    x->GetAxisParams()->SetDecimals(3);
    auto param = TY_Quarvo::CreateRoot<TYClass_QVC_XAxisParam>();
    EXPECT_FALSE(Chart->QView_PrepareConfigClass(param.get()));
    EXPECT_EQ(param->GetPVString(1), QStringLiteral("$D1:PH$"));
    EXPECT_EQ(param->GetPVByte(5), 3);
    EXPECT_EQ(param->GetPVString(6), QStringLiteral("pH"));
    // The chart keeps its settings through the preparation.
    EXPECT_EQ(x->GetChartParameter()->Formula(), QStringLiteral("$D1:PH$"));
    EXPECT_EQ(x->GetAxisParams()->Decimals(), 3);
    param->SetPVString(1, QStringLiteral("$D2:CL$"));
    Chart->QView_DoPropChange(param.get());
    EXPECT_EQ(x->GetChartParameter()->Formula(), QStringLiteral("$D2:CL$"));
    // The Y formula was never set and has to stay empty, which shows that applying an X element
    // leaves the Y axis formula alone.
    EXPECT_EQ(XY()->YAxis()->GetChartParameter()->Formula(), QString());
    auto yScale = TY_Quarvo::CreateRoot<TYClass_QVC_YAxisScale>();
    // This element is applied without being prepared, so its values come straight from the slots.
    // For a scale element slot 4 is the step and slot 1 the number of main ticks; the numbering
    // differs from that of the axis parameter elements.
    yScale->SetPVReal(4, 0.25);
    yScale->SetPVByte(1, 4);
    Chart->QView_DoPropChange(yScale.get());
    EXPECT_DOUBLE_EQ(XY()->YAxis()->GetAxisParams()->Step(), 0.25);
    EXPECT_EQ(XY()->YAxis()->GetAxisParams()->AnzahlHaupt(), 4);

    // Schoeller: the Y range from the Schoeller Y axis, kept on preparing.
    Chart = TY_Quarvo::CreateRoot<TYClass_DrawGDChart>();
    Chart->YDChart()->SetChartType(gdtSchoeller);
    TYClass_ValueAxisParams* y = Chart->YDChart()->SchoellerChart()->GetValueAxisParamsY();
    y->SetUserRange(true);
    y->SetUserVon(0.01);
    y->SetUserBis(100);
    auto range = TY_Quarvo::CreateRoot<TYClass_QVC_YAxisRange>();
    // The return value is left unchecked; what counts is the content. In a range element slot 1 is
    // the user-range switch, 2 the lower and 3 the upper bound. The chart's own 0.01 to 100 must
    // not be reset by preparing.
    Chart->QView_PrepareConfigClass(range.get());
    EXPECT_TRUE(range->GetPVBoolean(1));
    EXPECT_DOUBLE_EQ(range->GetPVReal(2), 0.01);
    EXPECT_TRUE(y->UserRange());
    EXPECT_DOUBLE_EQ(y->UserBis(), 100);
    // Only the upper bound is changed after preparing, so the 50 found in the Schoeller axis comes
    // from the element and not from the setup.
    range->SetPVReal(3, 50);
    Chart->QView_DoPropChange(range.get());
    EXPECT_DOUBLE_EQ(y->UserBis(), 50);
}

TEST_F(ChartQuickView, SelectorsComeFromTheSeriesAndAGoneOneChangesNothing)
{
    Chart->YDChart()->SetChartType(gdtXY);
    TYClass_YDChartSeries* series = Chart->YDChartParams()->DrawSeries()->Series();
    TYClass_YDChartSerie* serie = series->AddClassToCollection<TYClass_YDChartSerie>();
    TYClass_Selector* selector =
        serie->DataSource()->PreSelection()->Selectors()->AddClassToCollection<TYClass_Selector>();
    // The name is the key for everything that follows: the chart lists the selector under it, and
    // a parameter change finds its selector by it.
    selector->SetSelectorName(QStringLiteral("Year"));
    selector->SetExpressionMacro(QStringLiteral("YEAR = %STRINGPARAM"));
    selector->SetAllowQuickConfig(true);
    QStringList names;
    EXPECT_TRUE(Chart->QView_HasQVSelectors(names));
    EXPECT_EQ(names, QStringList({"Year"}));
    auto selection = TY_Quarvo::CreateRoot<TYClass_QVC_SelectionSelElement>();
    // The same kind of element is refused for the Piper chart in the table above. Here a selector
    // exists, so the chart becomes the handler.
    EXPECT_EQ(Chart->QView_IAmQVClassHandler(selection.get()), Chart.get());
    EXPECT_TRUE(Chart->QView_SelectorParamChange(QStringLiteral("Year"), QStringLiteral("2024")));
    // The series deleted: the selector is gone, nothing changes.
    series->FreeCollectionItem(serie);
    EXPECT_FALSE(Chart->QView_HasQVSelectors());
    EXPECT_FALSE(Chart->QView_SelectorParamChange(QStringLiteral("Year"), QStringLiteral("2025")));
    // The same selection element was accepted a few lines earlier. The answer follows the
    // selectors that exist at the time of the call and is not remembered.
    EXPECT_EQ(Chart->QView_IAmQVClassHandler(selection.get()), nullptr);
    // A time line asks its time-line series.
    Chart->YDChart()->SetChartType(gdtTimeLine);
    TYClass_YDTimeLineSerie* tl = Series()->AddSerie(QStringLiteral("Level"), gdtlsData);
    TYClass_Selector* tlSelector =
        tl->DataSource()->PreSelection()->Selectors()->AddClassToCollection<TYClass_Selector>();
    tlSelector->SetSelectorName(QStringLiteral("Well"));
    tlSelector->SetAllowQuickConfig(true);
    // The list still holds Year from the first call. Clearing it makes the comparison hold whether
    // the call appends to the list or replaces it.
    names.clear();
    EXPECT_TRUE(Chart->QView_HasQVSelectors(names));
    EXPECT_EQ(names, QStringList({"Well"}));
    // The time line offers Well and nothing else, so a change addressed to Year finds no selector
    // and reports false, even though the chart does have a selector.
    EXPECT_FALSE(Chart->QView_SelectorParamChange(QStringLiteral("Year"), QStringLiteral("2025")));
}

}  // namespace
