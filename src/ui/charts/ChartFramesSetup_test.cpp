// Every frame of this library, bound to a default and to a filled object:
// setting up twice posts no code and leaves the object (and the chart around
// it) as it was; help mode without an object neither crashes nor writes.
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/frames/chart/FRM_YDChart.h"
#include "ui/charts/frames/chart/FRM_YDChartAxisScale.h"
#include "ui/charts/frames/timeline/FRM_YDTimeAxisRange.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineAxis.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/graphics/frames/FRM_QVCSettings.h"

#include <functional>
#include <map>
#include <string>

using namespace ChartFramesTest;

namespace {

// The object a frame edits inside the root that holds it; Filled sets
// values away from the defaults.
using TEditedObject = std::function<TY_Quarvo*(TY_Quarvo& Root)>;
struct FrameFixture {
    std::function<QuarvoPtr<TY_Quarvo>()> Root;
    TEditedObject Edited;
    std::function<void(TY_Quarvo& Edited)> Fill;
};

void FillRange(TY_Quarvo& Object)
{
    auto& r = static_cast<TYClass_YDTimeAxisRange&>(Object);
    r.SetStartType(tiaxt_relativ);
    r.SetStartRelative(7);
    r.SetStartRelativeType(tiaxrt_weeks);  // shown as months, kept
    r.SetStartRelativeRound(true);
    r.SetEndType(tiaxt_now);
    r.SetEndAbsolute(At(2025, 3, 3));
    r.SetEndRelativeType(tiaxrt_days);
    r.SetStiffRecordType(srt_Last);
}

QuarvoPtr<TY_Quarvo> ChartParams()
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    auto* series = QuarvoCast<TYClass_YDTimeLineSeries>(params->TimeLineDrawSeries()->GetSeries());
    series->MinTimeStamp = At(2024, 1, 1);
    series->MaxTimeStamp = At(2024, 5, 1);
    return params;
}

TYClass_YDChart* ChartOf(TY_Quarvo& Root)
{
    return static_cast<TYClass_YDChartParams&>(Root).YDChart();
}

QuarvoPtr<TY_Quarvo> TimeLine()
{
    return TY_Quarvo::CreateRoot<TYClass_YDTimeLineChart>();
}

TYClass_YDTimeLineAxis* TimeAxisOf(TY_Quarvo& Root)
{
    return static_cast<TYClass_YDTimeLineChart&>(Root).TimeAxis();
}

const std::map<std::string, FrameFixture>& Fixtures()
{
    static const std::map<std::string, FrameFixture> fixtures = {
        {"TYFRM_YDTimeAxisRange",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDChartParams&>(Root)
                  .YDChart()
                  ->TimeLineChart()
                  ->TimeAxis()
                  ->AxisRange();
          },
          FillRange}},
        {"TYFRM_YDStiffTimeRange",
         {[] { return QuarvoPtr<TY_Quarvo>(TY_Quarvo::CreateRoot<TYClass_YDChart>()); },
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDChart&>(Root).StiffChart()->YDTimeAxisRange();
          },
          FillRange}},
        {"TYFRM_YDTimeRangeAxisSum",
         {[] { return QuarvoPtr<TY_Quarvo>(TY_Quarvo::CreateRoot<TYClass_YDChart>()); },
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDChart&>(Root).Histogram()->GetYDTimeAxisRange();
          },
          FillRange}},
        {"TYFRM_YDTimeLineAxis",
         {TimeLine, [](TY_Quarvo& Root) -> TY_Quarvo* { return TimeAxisOf(Root); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("Date"));
              E.SetPropertyValue(5, true);
          }}},
        {"TYFRM_YDTimeLineYAxis",
         {TimeLine,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDTimeLineChart&>(Root).RightYAxis();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, false);
              E.SetPropertyValue(2, true);
              E.SetPropertyValue(3, QStringLiteral("m"));
          }}},
        {"TYFRM_YDTimeAxisScale",
         {TimeLine, [](TY_Quarvo& Root) -> TY_Quarvo* { return TimeAxisOf(Root)->AxisScale(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(1, 7);
              E.SetPVByte(2, 0);
              E.SetPropertyValue(3, true);
              E.SetPropertyValue(4, true);
          }}},
        {"TYFRM_YDTimeAxisText",
         {TimeLine, [](TY_Quarvo& Root) -> TY_Quarvo* { return TimeAxisOf(Root)->AxisText(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(2, tatm_relative);
              E.SetPropertyValue(3, QStringLiteral("MM.YYYY"));
              E.SetPVByte(5, tiaxrt_weeks);
              E.SetPVByte(6, 2);
          }}},
        {"TYFRM_YDChartAxisScale",
         {TimeLine,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDTimeLineChart&>(Root).LeftYAxis()->AxisParams();
          },
          [](TY_Quarvo& E) {
              auto& p = static_cast<TYClass_ValueAxisParams&>(E);
              p.SetUserRange(true);
              p.SetUserVon(-5);
              p.SetUserBis(500);
              p.SetStep(0);  // below the limits: shown, not written back
              p.SetUseAnzahlHaupt(true);
              p.SetAnzahlHaupt(7);
              p.SetLogScale(true);
              p.SetRoundAuto(false);
              p.SetRoundPercent(30);  // beyond the spin: kept
          }}},
        {"TYFRM_YDChart",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root); },
          [](TY_Quarvo& E) { E.SetPVByte(1, gdtRose); }}},
        {"TYFRM_YDChartTemplate",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDChartParams&>(Root).ChartTemplate();
          },
          [](TY_Quarvo& E) { E.SetPropertyValue(6, true); }}},
        {"TYFRM_YDChartTemplateSingleCharts",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ChartOf(Root)->SingleCharts()->GetChartTemplateSingleCharts();
          },
          [](TY_Quarvo& E) { E.SetPropertyValue(2, true); }}},
        {"TYFRM_YDChartXY",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->XYChart(); },
          [](TY_Quarvo& E) { E.SetPropertyValue(3, true); }}},
        {"TYFRM_YDChartDesign",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDChartParams&>(Root).ChartDesign();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, false);
              E.SetPropertyValue(5, false);
          }}},
        {"TYFRM_YDSingleCharts",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->SingleCharts(); },
          [](TY_Quarvo& E) { E.SetPVByte(3, ydpie); }}},
        {"TYFRM_ExtValueAxisRange",
         {TimeLine,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDTimeLineChart&>(Root)
                  .LeftYAxis()
                  ->AxisParams()
                  ->GetExtValueAxisRange();
          },
          [](TY_Quarvo& E) {
              auto& r = static_cast<TYClass_ExtValueAxisRange&>(E);
              r.SetUseMinRange(true);
              r.SetMinRange(2.5);
              r.SetRangeData(true);
              r.SetRangeDataSerie(3);
              r.SetUpperRangeDataType(trdt_Difference);
              r.SetLowerRangeDataType(trdt_MacroMax);
              r.SetLowerRangeMacro(QStringLiteral("%MIN%-1"));
          }}},
        {"TYFRM_YDChartGrain",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->GrainChart(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(4, 1);
              E.SetPropertyValue(6, false);
              static_cast<TYClass_YDChartGrain&>(E).CurveArea()->SetPropertyValue(1,
                                                                                  QStringLiteral("Gravel"));
          }}},
    };
    return fixtures;
}

class ChartFramesSetup : public FrameBench {};

TEST_F(ChartFramesSetup, EveryFrameSetsUpWithoutWriting)
{
    ASSERT_FALSE(ChartFrameClasses().empty());
    for (const TQuarvoFrameClass* frameClass : ChartFrameClasses()) {
        SCOPED_TRACE(frameClass->Name);
        auto it = Fixtures().find(frameClass->Name);
        ASSERT_NE(it, Fixtures().end()) << "no fixture for the frame";
        for (bool filled : {false, true}) {
            SCOPED_TRACE(filled ? "filled" : "default");
            QuarvoPtr<TY_Quarvo> root = it->second.Root();
            TY_Quarvo* edited = it->second.Edited(*root);
            ASSERT_NE(edited, nullptr);
            if (filled) it->second.Fill(*edited);
            QuarvoPtr<TY_Quarvo> before = root->CreateCopy();
            std::unique_ptr<TY3PropertyFrame> frame = frameClass->Create(nullptr);
            frame->SetPropertyClassObject(edited, &Host);
            frame->SetupEdits();
            frame->show();
            frame->SetupEdits();
            QCoreApplication::processEvents();
            EXPECT_EQ(Codes(), CodeList{});
            EXPECT_TRUE(root->Compare_ClassIdenticalWith(before.get()));
        }
        // Help mode shows demonstration values without an object.
        std::unique_ptr<TY3PropertyFrame> help = frameClass->Create(nullptr);
        help->SetHelpCtrlClassMode(1);
        help->SetupEdits();
        EXPECT_EQ(Codes(), CodeList{});
    }
}

}  // namespace

namespace {

// The program's registration: each chart object finds its frame through its
// key (the range by its owner, the axis scale by its selector), and the time
// dialog serves the graphic frames' date fields.
TEST_F(ChartFramesSetup, RegistrationLinksEveryFrame)
{
    RegisterQuarvoChartFrames();
    EXPECT_TRUE(bool(EditTimeAxisDate()));
    TQuarvoFrameClasses registry;
    registry.LinkAvailable(QuarvoKnownFrameClasses(), FindFrameKeyClass, false);
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_YDChart* chart = params->YDChart();
    TYClass_YDTimeLineChart* timeLine = chart->TimeLineChart();
    const std::pair<TY_Quarvo*, const TQuarvoFrameClass*> rows[] = {
        {chart, &TYFRM_YDChart::QFrameClass},
        {timeLine->TimeAxis()->AxisRange(), &TYFRM_YDTimeAxisRange::QFrameClass},
        {chart->StiffChart()->YDTimeAxisRange(), &TYFRM_YDStiffTimeRange::QFrameClass},
        {chart->Boxplot()->GetYDTimeAxisRange(), &TYFRM_YDTimeRangeAxisSum::QFrameClass},
        {timeLine->TimeAxis(), &TYFRM_YDTimeLineAxis::QFrameClass},
        {timeLine->LeftYAxis(), &TYFRM_YDTimeLineYAxis::QFrameClass},
        {timeLine->TimeAxis()->AxisScale(), &TYFRM_YDTimeAxisScale::QFrameClass},
        {timeLine->TimeAxis()->AxisText(), &TYFRM_YDTimeAxisText::QFrameClass},
        {timeLine->LeftYAxis()->AxisParams(), &TYFRM_YDChartAxisScale::QFrameClass},
        {chart->XYChart(), &TYFRM_YDChartXY::QFrameClass},
        {params->ChartDesign(), &TYFRM_YDChartDesign::QFrameClass},
        {chart->SingleCharts(), &TYFRM_YDSingleCharts::QFrameClass},
        {chart->GrainChart(), &TYFRM_YDChartGrain::QFrameClass},
        {params->ChartTemplate(), &TYFRM_YDChartTemplate::QFrameClass},
        {timeLine->LeftYAxis()->AxisParams()->GetExtValueAxisRange(), &TYFRM_ExtValueAxisRange::QFrameClass},
    };
    for (const auto& [object, frame] : rows)
        EXPECT_EQ(registry.FindClass(object, nullptr), frame) << frame->Name;
    for (const QString& key : MissedFrameKeys(registry))
        for (const TQuarvoFrameClass* own : ChartFrameClasses())
            EXPECT_NE(FindQuarvoFrameTableRow(key)->FrameName, std::string(own->Name)) << key.toStdString();
    SetEditTimeAxisDate({});
}

}  // namespace
