// The chart frames where a user meets them: a chart on a page of the
// graphic editor, its nodes selected in the property tree.
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/frames/chart/FRM_DiagParam.h"
#include "ui/charts/frames/chart/FRM_SingleChartParam.h"
#include "ui/charts/frames/chart/FRM_YDChart.h"
#include "ui/charts/frames/timeline/FRM_YDTimeAxisRange.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineGraphic.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// A free function, because the clock setter takes a function pointer. It gives the same moment on
// each call, so a time range reckoned from the present does not change from run to run.
QDateTime EditorNow()
{
    return QDateTime(QDate(2024, 5, 17), QTime(14, 30));
}

// Open builds a document, saves it and loads it into a real editor window; a test then selects a
// node of the loaded chart with Select, takes the node's frame from ShownFrame and works its
// controls. Changes travel through posted events, so a test has to process these before it looks
// at the chart or asks for the frame again.
class ChartFramesEditor : public GraphicEditorTest::GraphicEditorFixture {
protected:
    ChartFramesEditor()
    {
        // The setter hands back the clock that was in force, which the destructor needs to put it
        // back for tests that run later in the same process.
        FPreviousClock = SetQuarvoNowFunction(&EditorNow);
        RegisterQuarvoChartsClasses();
        RegisterQuarvoChartFrames();
        RegisterPropertyFrames();
    }
    ~ChartFramesEditor() override
    {
        // The window is closed in the destructor's body, while Dialogs and Dir still exist and the
        // fixed clock is still in force. Window is null here when a test never called Open, as in
        // ColouredSegments.
        GraphicEditorTest::CloseEditorWindow(Window);
        SetEditTimeAxisDate({});
        SetQuarvoNowFunction(FPreviousClock);
    }
    // A chart of Type on a page, open in the editor and selected; Prepare
    // fills the chart before the document is saved.
    void Open(TCTO_DiagrammTyp Type, const std::function<void(TYClass_DrawGDChart&)>& Prepare = {})
    {
        // This document only serves to write the file. The editor loads objects of its own from
        // it, so a pointer taken inside Prepare is not one to the chart on the screen; use
        // Element() for that.
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        auto* element = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawGDChart>();
        element->GetBasic()->SetLayer(1);
        element->SetElementPosition(300, 300, 1500, 1200);
        element->YDChartParams()->YDChart()->SetChartType(Type);
        // Prepare has to run before SaveToFile, since only what is in the file reaches the editor.
        // An empty function, the default, leaves the chart as SetChartType made it.
        if (Prepare) Prepare(*element);
        const QString file = Dir.filePath(QStringLiteral("chart.YGF"));
        doc->SaveToFile(file);
        Window = std::make_unique<TGRF_MAIN>();
        GraphicEditorTest::OpenEditorWindow(*Window, QSize(1100, 800));
        Window->LoadFile(file, true, true, false);
        QCoreApplication::sendPostedEvents();
        // A load that yields no chart ends Open without a test failure and with nothing selected.
        // That is why callers assert Element() directly after Open.
        if (TYClass_DrawGDChart* e = Element()) {
            GraphicEditing(*Window->ActiveSurface()->YGraphic()).SetSelectionToThis(e);
            Window->Props_Show();
            Window->CheckPropsElement();
            QCoreApplication::sendPostedEvents();
        }
    }
    // Finds the first chart among the objects of the active surface, or null when there is none.
    // It searches anew on each call and needs an open window.
    TYClass_DrawGDChart* Element() const
    {
        const TY_Quarvo* objects = Window->ActiveSurface()->YGraphic()->GraphicObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (auto* e = objects->CollectionItemClass<TYClass_DrawGDChart>(i)) return e;
        return nullptr;
    }
    // Follows Element() without a null test, so call it only once Element() has been asserted.
    TYClass_YDChart* Chart() const { return Element()->YDChartParams()->YDChart(); }
    // A failed ASSERT leaves only this function, not the test that called it. The events processed
    // at the end let the frames follow the selection before the caller asks for one.
    void Select(TY_Quarvo* Node)
    {
        ASSERT_TRUE(Window->GraphicFrameHandler()->SelectObjectNode(Node));
        QCoreApplication::sendPostedEvents();
    }
    // Takes the first frame of the handler that is an F, or null when none is shown. Treat the
    // result as short-lived: a rebuild of the tree can replace the frame, so ask again after
    // processing events.
    template <class F>
    F* ShownFrame() const
    {
        for (TY3PropertyFrame* f : Window->GraphicFrameHandler()->Frames())
            if (auto* frame = qobject_cast<F*>(f)) return frame;
        return nullptr;
    }

    // A stack of two series switched to 100 % in its node's frame: the
    // posted change redraws the chart with both value axes on 0 to 100 %;
    // back to real values the axes have their earlier scales again.
    void StackToPercentAndBack(bool Screenshot)
    {
        Open(gdtTimeLine, [](TYClass_DrawGDChart& Element) {
            TYClass_YDTimeLineSeries* series = Element.YDChartParams()->TimeLineDrawSeries()->Series();
            series->AddSerie(QStringLiteral("Level"), gdtlsData);
            series->AddSerie(QStringLiteral("Rain"), gdtlsData);
            TYClass_YDTimeLineSerie* stack = series->AddSerie(QStringLiteral("Stack"), gdtlsAggregation);
            stack->Aggregation()->SourceSeries()->AddIDs({1, 2});
            stack->Aggregation()->SetStatisticType(tsm_Stack);
            stack->StackGraphic()->SetDrawStack(true);
            stack->StackGraphic()->SetStackGraphicType(ydtsStack);
            TYClass_YDTimeLineChart* timeLine = Element.YDChartParams()->YDChart()->TimeLineChart();
            // The range from -5 to 15 differs from 0 to 100 at both ends, so the checks for
            // percent cannot pass on values that were there before, and the way back has something
            // definite to restore.
            for (TYClass_YDTimeLineYAxis* axis : {timeLine->LeftYAxis(), timeLine->RightYAxis()}) {
                axis->AxisParams()->SetDrawAxis(true);
                axis->AxisParams()->SetUserRange(true);
                axis->AxisParams()->SetUserVon(-5);
                axis->AxisParams()->SetUserBis(15);
            }
        });
        ASSERT_NE(Element(), nullptr);
        TYClass_YDTimeLineChart* timeLine = Chart()->TimeLineChart();
        // These pointers are used across both clicks, so the test relies on the axis objects
        // staying in place while the stack type changes.
        const std::vector<TYClass_ValueAxisParams*> axes{timeLine->LeftYAxis()->AxisParams(),
                                                         timeLine->RightYAxis()->AxisParams()};
        std::vector<QuarvoPtr<TY_Quarvo>> before;
        // Whole copies are kept, not just the two limits, so the comparison at the end also
        // notices another setting that did not come back.
        for (TYClass_ValueAxisParams* p : axes)
            before.push_back(p->CreateRootClassCopy());
        // The position counts from 0: Level is 0, Rain is 1 and the stack, added third, is 2.
        TYClass_YDTimeLineSerie* stack =
            Element()->YDChartParams()->TimeLineDrawSeries()->Series()->SerieAt(2);
        Select(stack->StackGraphic());
        auto* frame = ShownFrame<TYFRM_YDTimeLineStackGraphic>();
        ASSERT_NE(frame, nullptr);
        // The click goes 6 pixels from the left edge at half height, onto the button's mark. The
        // default, the widget's centre, can lie beyond the caption of a wide button, where a click
        // does not switch it.
        QTest::mouseClick(frame->RdB_Percent, Qt::LeftButton, {},
                          QPoint(6, frame->RdB_Percent->height() / 2));
        QCoreApplication::sendPostedEvents();
        // grab() paints the surface at once instead of waiting for a paint event. The events
        // before it deliver the change to the chart, those after it deliver what the drawing
        // itself posted.
        Window->ActiveSurface()->grab();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(stack->StackGraphic()->StackGraphicType(), ydtsPercent);
        for (TYClass_ValueAxisParams* p : axes) {
            EXPECT_TRUE(p->UserRange());
            EXPECT_EQ(p->UserVon(), 0);
            EXPECT_EQ(p->UserBis(), 100);
        }
        if (Screenshot)
            WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-timeline-series"));
        // The events since the first click may have replaced the frame, so the old pointer is not
        // used again.
        frame = ShownFrame<TYFRM_YDTimeLineStackGraphic>();
        ASSERT_NE(frame, nullptr);
        QTest::mouseClick(frame->RdB_Stack, Qt::LeftButton, {}, QPoint(6, frame->RdB_Stack->height() / 2));
        QCoreApplication::sendPostedEvents();
        // The index printed on failure names the axis: 0 is the left one, 1 the right one.
        for (size_t i = 0; i < axes.size(); ++i)
            EXPECT_TRUE(axes[i]->Compare_ClassIdenticalWith(before[i].get())) << i;
    }

    // Declared before Window, so the folder with chart.YGF is removed only after the window has
    // been destroyed.
    QTemporaryDir Dir;
    std::unique_ptr<TGRF_MAIN> Window;
    RecordingDialogs Dialogs;
    TQuarvoNowFunction FPreviousClock = nullptr;
};

// A relative start of 6 months typed into the time line's range: the chart
// takes the span FinalStartEnd gives, as the frame shows it.
TEST_F(ChartFramesEditor, RelativeStartOfTheTimeAxisReachesTheChart)
{
    Open(gdtTimeLine);
    ASSERT_NE(Element(), nullptr);
    TYClass_YDTimeAxisRange* range = Chart()->TimeLineChart()->TimeAxis()->AxisRange();
    Select(range);
    auto* frame = ShownFrame<TYFRM_YDTimeAxisRange>();
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->RBStartRel, Qt::LeftButton, {}, QPoint(6, frame->RBStartRel->height() / 2));
    EXPECT_EQ(range->StartType(), tiaxt_relativ);
    // The text is set on the line edit inside the spin edit, and the next check follows without
    // any event processing: the number has to reach the range directly from the text change.
    frame->EDStartRel->findChild<QLineEdit*>()->setText(QStringLiteral("6"));
    EXPECT_EQ(range->StartRelative(), 6);
    // The enum value serves as the list index, so the entries of the combo box must stand in the
    // order of the enum.
    frame->DRStartRel->setCurrentIndex(tiaxrt_months);
    QCoreApplication::sendPostedEvents();
    Window->ActiveSurface()->grab();
    QCoreApplication::sendPostedEvents();
    // The chart's last computation gives the start six months before its end.
    auto* series =
        QuarvoCast<TYClass_YDTimeLineSeries>(Element()->YDChartParams()->TimeLineDrawSeries()->GetSeries());
    ASSERT_NE(series, nullptr);
    double start = 0, end = 0;
    // A fresh range with the same three start settings works out the expected start from the
    // limits of the chart's series. Its end settings stay at their defaults, as do those of the
    // chart's range. FinalStartEnd takes the latest time before the earliest.
    auto copy = TY_Quarvo::CreateRoot<TYClass_YDTimeAxisRange>();
    copy->SetStartType(tiaxt_relativ);
    copy->SetStartRelative(6);
    copy->SetStartRelativeType(tiaxrt_months);
    ASSERT_TRUE(copy->FinalStartEnd(start, end, series->MaxTimeStamp, series->MinTimeStamp));
    EXPECT_DOUBLE_EQ(range->FinalStart, start);
    // Calendar months are compared, not a number of days: an end on 31 August 2024 would give a
    // start on 29 February 2024.
    EXPECT_EQ(ChartTimeToDateTime(range->FinalEnd).addMonths(-6), ChartTimeToDateTime(range->FinalStart));
    frame = ShownFrame<TYFRM_YDTimeAxisRange>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBStartDate->text(), ChartDateTimeText(start));
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-time-range"));
}

// Piper to XY refreshes the series; XY to a time line rebuilds the chart
// parameters' subtree, which replaces the frame that asked for it.
TEST_F(ChartFramesEditor, SwitchingTheChartTypeRebuildsTheTree)
{
    Open(gdtPiper);
    ASSERT_NE(Element(), nullptr);
    Select(Chart());
    auto* frame = ShownFrame<TYFRM_YDChart>();
    ASSERT_NE(frame, nullptr);
    frame->ChooseType(gdtXY);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Chart()->StoredChartType(), gdtXY);
    // The type change is carried through by the posted events, so the frame is looked up again
    // after each switch instead of being reused.
    frame = ShownFrame<TYFRM_YDChart>();
    ASSERT_NE(frame, nullptr);
    frame->ChooseType(gdtTimeLine);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Chart()->StoredChartType(), gdtTimeLine);
    frame = ShownFrame<TYFRM_YDChart>();
    ASSERT_NE(frame, nullptr);
    // Chart() is evaluated anew here, so this shows that the frame edits the chart now in the tree
    // and not one from before the rebuild.
    EXPECT_EQ(frame->GetPropertyClassObject(), Chart());
    EXPECT_EQ(frame->ListView1->item(0)->data(kChartTypeStateRole).toInt(), 1);
    if (!WidgetTest::ScreenshotFolder().isEmpty())
        WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-chart-type"));
}

TEST_F(ChartFramesEditor, StackToPercentInTheTreeSwitchesBothAxesAndBack)
{
    StackToPercentAndBack(false);
}

// The texts the chart element draws on an A4 page.
QStringList DrawnTexts(TYClass_DrawGDChart& Element)
{
    TQuarvoRecordingDC dc(YLDT_Screen, 96);
    // A4 in pixels at 96 dpi: 210 / 25.4 * 96 = 793.7 gives 794, and 297 / 25.4 * 96 = 1122.5
    // gives 1123. The 2100 and 2970 below are the same page in tenths of a millimetre.
    const int w = int(std::lround(210 / 25.4 * 96)), h = int(std::lround(297 / 25.4 * 96));
    Element.IntDrawToDevice(&dc, nullptr, TWO_System(0, 2970, 2100, 0, 0, h, w, 0, false, UnFit),
                            TYL_DrawOptions());
    QStringList texts;
    // Each TextOut becomes one entry, so a search with contains() finds a label only if it was
    // drawn whole in a single call.
    for (const TQuarvoDCRecord& r : dc.Records())
        if (r.Operation == QLatin1String("TextOut")) texts << r.Text;
    return texts;
}

// A Piper chart without a nitrate field: the ion balance switched off in
// the chart's frame, and NO3 assigned in its ion's frame, reach the drawn
// chart ("SO4" becomes "SO4+NO3").
TEST_F(ChartFramesEditor, PiperIonAssignmentChangesTheDrawnLabels)
{
    Open(gdtPiper, [](TYClass_DrawGDChart& Element) {
        // Both settings start opposite to what the test later sets in the frames, and the check
        // after Open confirms that the joined label is not drawn yet.
        TYClass_YDChartPiper* piper = Element.YDChartParams()->YDChart()->PiperChart();
        piper->SetUseIonBalance(true);
        piper->GetParams()->FindParam(dpNO3)->SetFieldName(QString());
    });
    ASSERT_NE(Element(), nullptr);
    EXPECT_FALSE(DrawnTexts(*Element()).contains(QStringLiteral("SO4+NO3")));
    TYClass_YDChartPiper* piper = Chart()->PiperChart();
    Select(piper);
    auto* frame = ShownFrame<TYFRM_YDChartPiper>();
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->cbx_UseIonBalance, Qt::LeftButton, {},
                      QPoint(6, frame->cbx_UseIonBalance->height() / 2));
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(piper->UseIonBalance());
    TYClass_DiagParam* no3 = piper->GetParams()->FindParam(dpNO3);
    Select(no3);
    auto* ion = ShownFrame<TYFRM_DiagParam>();
    ASSERT_NE(ion, nullptr);
    ion->EDParam->setFocus();
    // With the old content selected, the typed keys replace it instead of being added to it.
    ion->EDParam->selectAll();
    QTest::keyClicks(ion->EDParam, QStringLiteral("[WAS:NO3]"));
    QCoreApplication::sendPostedEvents();
    // The brackets belong to the typed form only: "[WAS:NO3]" is stored as "WAS:NO3".
    EXPECT_EQ(no3->FieldName(), QStringLiteral("WAS:NO3"));
    Window->ActiveSurface()->grab();
    QCoreApplication::sendPostedEvents();
    const QStringList texts = DrawnTexts(*Element());
    EXPECT_TRUE(texts.contains(QStringLiteral("SO4+NO3"))) << texts.join(',').toStdString();
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-piper"));
}

// Adds nothing to the fixture, but gives the screenshot tests a suite name of their own by which a
// test filter can pick or skip them.
class ChartFramesScreenshots : public ChartFramesEditor {};

// The coloured segments of a circle chart's angle in their frame (the
// tree shows no node for them below the chart, so the frame stands alone).
TEST_F(ChartFramesScreenshots, ColouredSegments)
{
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_ColoredSegmentDef* def =
        chart->YDChart()->CircleChart()->GetAngleParam()->GetSegmentDef()->ColoredSegmentDef();
    TYClass_ColorPalette* colours = def->GetSourceColors();
    // Entry 0 is removed until the palette is empty, as the entries behind it move up. The
    // segments then take their colours from the two added below alone.
    while (colours->Count() > 0)
        colours->FreeCollectionItem(colours->EntryAt(0));
    // Colour values hold blue in the highest of the three bytes and red in the lowest: 0xFF0000 is
    // blue, and 0x00FFFF, green with red, is yellow.
    colours->AddColor(QStringLiteral("blue"), 0xFF0000);
    colours->AddColor(QStringLiteral("yellow"), 0x00FFFF);
    def->SetSegmentCount(4);
    // Declared after chart, so the frame is destroyed first and does not outlive the definition it
    // points to.
    TYFRM_ColoredSegmentDef frame;
    frame.resize(320, 300);
    frame.SetPropertyClassObject(def, nullptr);
    frame.SetupEdits();
    frame.show();
    frame.ED_DividerCount->findChild<QLineEdit*>()->setText(QStringLiteral("8"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(def->SegmentCount(), 8);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("chart-frames-segments"));
}

TEST_F(ChartFramesScreenshots, TimeRangeAndChartType)
{
    Open(gdtTimeLine);
    ASSERT_NE(Element(), nullptr);
    Select(Chart()->TimeLineChart()->TimeAxis()->AxisRange());
    auto* range = ShownFrame<TYFRM_YDTimeAxisRange>();
    ASSERT_NE(range, nullptr);
    QTest::mouseClick(range->RBStartRel, Qt::LeftButton, {}, QPoint(6, range->RBStartRel->height() / 2));
    range->EDStartRel->findChild<QLineEdit*>()->setText(QStringLiteral("6"));
    QCoreApplication::sendPostedEvents();
    // The editor draws the chart and then refreshes the frames.
    Window->ActiveSurface()->grab();
    QCoreApplication::sendPostedEvents();
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-time-range"));
    // Selecting the chart swaps the frames, so range is not to be used from here on.
    Select(Chart());
    ASSERT_NE(ShownFrame<TYFRM_YDChart>(), nullptr);
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("chart-frames-chart-type"));
}

TEST_F(ChartFramesScreenshots, TimeLineStackToPercent)
{
    // Runs the same checks as the test without a picture; the screenshot is taken while the stack
    // stands at percent, before the switch back.
    StackToPercentAndBack(true);
}

}  // namespace
