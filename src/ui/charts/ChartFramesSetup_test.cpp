// Every frame of this library, bound to a default and to a filled object:
// setting up twice posts no code and leaves the object (and the chart around
// it) as it was; help mode without an object neither crashes nor writes.
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartRose.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/charts/frames/chart/FRM_DiagParam.h"
#include "ui/charts/frames/chart/FRM_SingleChartParam.h"
#include "ui/charts/frames/chart/FRM_YDChart.h"
#include "ui/charts/frames/chart/FRM_YDChartAxisScale.h"
#include "ui/charts/frames/chart/FRM_YDChartDataSource.h"
#include "ui/charts/frames/chart/FRM_YDChartParameter.h"
#include "ui/charts/frames/chart/FRM_YDChartSerie.h"
#include "ui/charts/frames/grain/FRM_GrainAlluviumAnalysis.h"
#include "ui/charts/frames/grain/FRM_GrainConf.h"
#include "ui/charts/frames/grain/FRM_GrainFilterAnalysis.h"
#include "ui/charts/frames/grain/FRM_GrainMain.h"
#include "ui/charts/frames/report/FRM_ListComparison.h"
#include "ui/charts/frames/report/FRM_ReportCol.h"
#include "ui/charts/frames/report/FRM_ReportGrainConfig.h"
#include "ui/charts/frames/report/FRM_ReportLabor.h"
#include "ui/charts/frames/report/FRM_ReportStat.h"
#include "ui/charts/frames/report/FRM_ReportType.h"
#include "ui/charts/frames/timeline/FRM_CurveVisualResult.h"
#include "ui/charts/frames/timeline/FRM_TimeLineSourceLink.h"
#include "ui/charts/frames/timeline/FRM_YDTimeAxisRange.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineAxis.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineCalculation.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineGraphic.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineRegression.h"
#include "ui/charts/frames/timeline/FRM_YDTimeLineSerie.h"
#include "ui/charts/testsupport/ChartFramesBench_test.h"
#include "ui/charts/testsupport/ChartTimeLineFixture_test.h"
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
// The test runs the three functions in this order: Root builds a tree, Edited finds the object in
// it, and Fill changes that object in the filled pass only. Edited hands back a raw pointer into
// the tree, so whoever calls it has to keep the pointer from Root alive for as long as the object
// is in use. SeriesFixture and the table rows fill this struct by position, so the order of the
// members matters.
struct FrameFixture {
    // Called anew for the default and for the filled pass, so values written in one pass cannot
    // leak into the other.
    std::function<QuarvoPtr<TY_Quarvo>()> Root;
    // Must not return null, which the test asserts. Some rows add an item to a collection here and
    // return that item. That is allowed because the reference copy of the tree is taken later, so
    // the added item is in both the copy and the live tree.
    TEditedObject Edited;
    // Runs before the reference copy is made, so even values that no control can show belong to
    // the expected state. A row with nothing to set still needs an empty lambda: calling an empty
    // std::function throws std::bad_function_call.
    std::function<void(TY_Quarvo& Edited)> Fill;
};

// Shared by the three rows whose frames edit a time axis range: that of the time line's axis, of
// the Stiff chart and of the histogram. The cast is unchecked, so a row may use this function only
// if its Edited returns a TYClass_YDTimeAxisRange.
void FillRange(TY_Quarvo& Object)
{
    auto& r = static_cast<TYClass_YDTimeAxisRange&>(Object);
    // The start is stored as a complete relative setting: 7 units of tiaxrt_weeks, rounded.
    r.SetStartType(tiaxt_relativ);
    r.SetStartRelative(7);
    r.SetStartRelativeType(tiaxrt_weeks);  // shown as months, kept
    r.SetStartRelativeRound(true);
    // The end is of type tiaxt_now, yet an absolute date and a relative unit are stored beside it.
    // They test that setup keeps values the chosen type does not use: a frame that cleared them
    // while loading would fail the comparison.
    r.SetEndType(tiaxt_now);
    r.SetEndAbsolute(At(2025, 3, 3));
    r.SetEndRelativeType(tiaxrt_days);
    r.SetStiffRecordType(srt_Last);
}

// Builds the usual root for chart rows and gives its time line series a time span, from At(2024,
// 1, 1) to At(2024, 5, 1). The result is returned as the base type, so ChartOf, ChartSerieOf and
// SerieOf cast it back down and rely on the root being a TYClass_YDChartParams.
QuarvoPtr<TY_Quarvo> ChartParams()
{
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    auto* series = QuarvoCast<TYClass_YDTimeLineSeries>(params->TimeLineDrawSeries()->GetSeries());
    series->MinTimeStamp = At(2024, 1, 1);
    series->MaxTimeStamp = At(2024, 5, 1);
    return params;
}

// Valid only for roots made by ChartParams or GrainChartParams, or created directly as
// TYClass_YDChartParams. The Stiff range and histogram range rows use a bare TYClass_YDChart as
// their root, for which this cast would be undefined behaviour, so they cast for themselves.
TYClass_YDChart* ChartOf(TY_Quarvo& Root)
{
    return static_cast<TYClass_YDChartParams&>(Root).YDChart();
}

// Fetches the first serie and creates it on demand, so callers need not prepare the tree. Repeated
// calls on one root give the same serie, which the registration test relies on when it asks for
// the serie and then for several of its children.
TYClass_YDChartSerie* ChartSerieOf(TY_Quarvo& Root)
{
    TYClass_YDChartSeries* series = static_cast<TYClass_YDChartParams&>(Root).DrawSeries()->Series();
    // Adds only when the collection is empty. Without the check each call would append another
    // serie, although item 0 would still be the one returned.
    if (series->Count() == 0) series->AddSerie();
    return series->CollectionItemClass<TYClass_YDChartSerie>(0);
}

// Differs from ChartParams only in the chart type. That type decides which frame a serie's data
// source gets: the registration test expects TYFRM_YDChartDataSourceGrain under this root and
// TYFRM_YDChartDataSource under a chart left at its default type.
QuarvoPtr<TY_Quarvo> GrainChartParams()
{
    QuarvoPtr<TY_Quarvo> params = ChartParams();
    ChartOf(*params)->SetChartType(gdtGrain);
    return params;
}

// A report element on its own: the definition and its children.
QuarvoPtr<TY_Quarvo> ReportRoot()
{
    return TY_Quarvo::CreateRoot<TYClass_DrawReport>();
}

// Expects the root from ReportRoot. The report rows start here and walk down to the part they
// edit, while the comparison in the test still starts at the TYClass_DrawReport above.
TYClass_Report* ReportOf(TY_Quarvo& Root)
{
    return static_cast<TYClass_DrawReport&>(Root).Report();
}

// Finds or creates the first labor line, in the same way as ChartSerieOf. The rows for the line
// itself, its parameter, its measuring program and its text go through here, so they look at
// children of one and the same line.
TYClass_ReportLaborLine* LaborLineOf(TY_Quarvo& Root)
{
    TYClass_ReportLaborLines* lines = ReportOf(Root)->ReportLabor()->LaborLines();
    // A single line is added when there is none. A second call on the same root finds a count
    // above zero and returns the existing line.
    if (lines->Count() == 0) lines->AddClassToCollection<TYClass_ReportLaborLine>();
    return lines->CollectionItemClass<TYClass_ReportLaborLine>(0);
}

// Makes the rose chart itself the root, with no TYClass_YDChartParams around it. The rows for
// angle, value, coloured segments and legend cast the root straight to TYClass_YDChartRose.
QuarvoPtr<TY_Quarvo> RoseRoot()
{
    return TY_Quarvo::CreateRoot<TYClass_YDChartRose>();
}

// A time line chart standing alone, for the axis frames. Its root is not a TYClass_YDChartParams,
// so ChartOf and SerieOf must not be used on it.
QuarvoPtr<TY_Quarvo> TimeLine()
{
    return TY_Quarvo::CreateRoot<TYClass_YDTimeLineChart>();
}

// Only for roots from TimeLine. The row of TYFRM_YDTimeAxisRange also edits a part of a time axis,
// but starts from ChartParams and therefore walks down through YDChart() and TimeLineChart()
// instead.
TYClass_YDTimeLineAxis* TimeAxisOf(TY_Quarvo& Root)
{
    return static_cast<TYClass_YDTimeLineChart&>(Root).TimeAxis();
}

// Keeps only the Params root of the prepared tree and drops the named pointers that come with it.
// That is why the helpers below find their objects again by position, while the registration test
// keeps the whole tree and uses t.Level, t.Sum and the like.
QuarvoPtr<TY_Quarvo> TimeLineSeries()
{
    return MakeTimeLineTree().Params;
}

// Serie 0 Level, 1 Rain, 2 Fit, 3 Gen, 4 Limit, 5 Sum.
TYClass_YDTimeLineSerie* SerieOf(TY_Quarvo& Root, int Index)
{
    // Index is a position in the collection, so the helpers and rows depend on the order in which
    // MakeTimeLineTree creates the series. Moving a serie there would make a row edit a different
    // one, for example RegressionOf, which counts on the fit being at position 2.
    return QuarvoCast<TYClass_YDTimeLineSeries>(
               static_cast<TYClass_YDChartParams&>(Root).TimeLineDrawSeries()->GetSeries())
        ->SerieAt(Index);
}

// The starting point for the regression's source links, log options, curve results and text
// results. It works only on the tree from TimeLineSeries, where position 2 holds the fit.
TYClass_YDTimeLineRegression* RegressionOf(TY_Quarvo& Root)
{
    return SerieOf(Root, 2)->Regression();
}

// Takes the first curve result without adding one, so the prepared tree has to contain it. EventOf
// continues from here.
TYClass_CurveVisualResult* BandOf(TY_Quarvo& Root)
{
    return RegressionOf(Root)->CurveVisualResults()->CollectionItemClass<TYClass_CurveVisualResult>(0);
}

// The first text result of the regression, also expected to exist already. The rows for the T, F
// and chi test settings edit children of this object.
TYClass_RegressionTextResult* TextOf(TY_Quarvo& Root)
{
    return RegressionOf(Root)->RegressionTextResults()->CollectionItemClass<TYClass_RegressionTextResult>(0);
}

// A combined analysis with a Koehn analysis, as the analysis frames leave
// it: the type's own choice set, the other dropped, the sieves largest first.
QuarvoPtr<TY_Quarvo> GrainAnalysis()
{
    auto main = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    // Set while building the root and not in a Fill, so the default pass of the grain rows also
    // runs on a combined analysis and not on a newly created, untouched object.
    main->SetAnalysisType(an_Combined);
    return main;
}

// A grain configuration with one item in each collection.
QuarvoPtr<TY_Quarvo> GrainConfig()
{
    // The frames edit single items and FirstOf only reads item 0, so each collection used by a row
    // needs its item here. A row for a further collection needs another line in this function.
    auto c = TY_Quarvo::CreateRoot<TYClass_GrainConfiguration>();
    c->FilterSets()->AddClassToCollection<TYClass_GrainConfFilterSet>();
    c->Areometers()->AddClassToCollection<TYClass_GrainConfAreometer>();
    c->Dispersions()->AddClassToCollection<TYClass_GrainConfDispersion>();
    c->Idents()->AddClassToCollection<TYClass_GrainConfIdent>();
    c->CurvesAreas()->AddClassToCollection<TYClass_GrainConfCurveAreas>();
    c->AreometerDefaultTimesSets()->AddClassToCollection<TYClass_GrainConfAreometerDefaultTimesSet>();
    return c;
}

// The item class cannot be deduced from the argument and has to be named at the call, as in
// FirstOf<TYClass_GrainConfIdent>(...). Nothing is created here; the collection must already hold
// an item, which GrainConfig provides. The result is the base pointer that FrameFixture::Edited
// returns.
template <class C>
TY_Quarvo* FirstOf(TY_Quarvo* Collection)
{
    return Collection->CollectionItemClass<C>(0);
}

// Only for roots from GrainConfig, as the cast is unchecked.
TYClass_GrainConfiguration& ConfigOf(TY_Quarvo& Root)
{
    return static_cast<TYClass_GrainConfiguration&>(Root);
}

// Only for roots whose own class is TYClass_GrainMain, such as those from GrainAnalysis.
TYClass_GrainMain& GrainOf(TY_Quarvo& Root)
{
    return static_cast<TYClass_GrainMain&>(Root);
}

// Sieves of 2, 1 and 0.5 mm and the pan with residues; the sieving's loss
// as its frame computes it.
void FillGrainSieves(TY_Quarvo& E)
{
    // The edited object must be the sieving. It is the Edited result of the
    // TYFRM_GrainFilterAnalysis row.
    auto& sieving = static_cast<TYClass_GrainFilterAnalysis&>(E);
    sieving.FilterSet()->SetFilterSetName(QStringLiteral("Not configured"));
    // Empties the list first, so that it holds exactly the four entries below, whatever sieves a
    // new analysis starts with.
    sieving.Filters()->FreeAll();
    // Each pair is a sieve size and its residue, with size 0.0 standing for the pan. Only the
    // first element names std::pair; the list type is deduced from it and the other braces are
    // converted to it, so removing the name would stop this from compiling.
    for (auto [d, r] : {std::pair{2.0, 5.0}, {1.0, 10.0}, {0.5, 4.0}, {0.0, 1.0}})
        sieving.Filters()->AddFilter(d, r);
    // The residues 5 + 10 + 4 + 1 make 20, the same as the sample weight and net weight set here,
    // so the residues account for the whole sample. Changing a residue means adapting both weights
    // to keep that balance.
    sieving.SetProbeWeight(20);
    sieving.SetNetWeight(20);
    // Has to come last, because it works on the sieves and weights set above. It brings the stored
    // results into the state the frame would compute, so a recalculation during setup finds
    // nothing to change and the comparison still holds.
    sieving.RecalcFilterData();
}

// Walks from serie 2 over its regression and first curve result to the first event. The event row
// and the row for the event's field actions both depend on this whole chain being present in the
// prepared tree.
TYClass_RegressionMesValueEvent* EventOf(TY_Quarvo& Root)
{
    return BandOf(Root)->MesValueEvents()->CollectionItemClass<TYClass_RegressionMesValueEvent>(0);
}

// Saves the rows on the time line tree from repeating their root. The functions are taken by value
// and moved into the fixture, so a row can pass its lambdas directly.
FrameFixture SeriesFixture(TEditedObject Edited, std::function<void(TY_Quarvo& Edited)> Fill)
{
    return {TimeLineSeries, std::move(Edited), std::move(Fill)};
}

// Maps a frame's Name to the way its object is built, found and filled. The setup test looks up
// each class from ChartFrameClasses here, so a new frame fails there until it has a row. The
// filled values are of two sorts: ordinary ones away from the default, and ones the frame's
// controls cannot show. The second sort reveals a frame that writes back the clamped or replaced
// value it displays.
const std::map<std::string, FrameFixture>& Fixtures()
{
    // Built on the first call and then reused. It stores functions and no objects, so it is cheap
    // to keep and tests share no trees through it. A std::map keeps the first of two equal keys
    // and silently ignores the later one, so a copied row needs its name changed or it has no
    // effect.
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
              // The root is the chart itself here, so the cast goes to TYClass_YDChart and not
              // through ChartOf.
              return static_cast<TYClass_YDChart&>(Root).StiffChart()->YDTimeAxisRange();
          },
          FillRange}},
        {"TYFRM_YDTimeRangeAxisSum",
         {[] { return QuarvoPtr<TY_Quarvo>(TY_Quarvo::CreateRoot<TYClass_YDChart>()); },
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              // This frame serves the ranges of more than one chart: the histogram's is edited
              // here, and the registration test looks up the same frame for the box plot's range.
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
              // Takes the right axis, while the registration test looks up the same frame with the
              // left one, so both sides are used between the two tests.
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
              // A relative text mode is stored together with a date format and a relative unit, so
              // setup has to keep the format even though it belongs to another way of labelling.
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
              // The casts in the Fill functions are unchecked and hold only because Edited in the
              // same row returns an object of that class. Change the two together.
              auto& p = static_cast<TYClass_ValueAxisParams&>(E);
              p.SetUserRange(true);
              p.SetUserVon(-5);
              p.SetUserBis(500);
              p.SetStep(0);  // below the limits: shown, not written back
              p.SetUseAnzahlHaupt(true);
              p.SetAnzahlHaupt(7);
              // The logarithmic scale is on while the user range above starts at -5, a value that
              // has no logarithm. Setup must show this combination without moving the lower bound.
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
              // The template and the design hang on the params root beside the chart, so these
              // rows do not go through ChartOf.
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
              // The two ends get different data types, trdt_Difference above and trdt_MacroMax
              // below, and a minimum range is stored as well. A setup that carried one end's value
              // over to the other would change the object and be noticed.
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
              // The curve area is a child object with properties of its own. Writes to it are
              // noticed as well, because the comparison covers the tree from the root and not just
              // the object bound to the frame.
              static_cast<TYClass_YDChartGrain&>(E).CurveArea()->SetPropertyValue(1,
                                                                                  QStringLiteral("Gravel"));
          }}},
        // Stored values no control can show stay as they are.
        {"TYFRM_YDTimeLineSerie", SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 0); },
                                                [](TY_Quarvo& E) {
                                                    E.SetPVByte(2, 9);
                                                    auto& s = static_cast<TYClass_YDTimeLineSerie&>(E);
                                                    s.TimeRange()->SetUseTimeRange(true);
                                                })},
        {"TYFRM_YDTimeLineDataSource",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 0)->DataSource(); },
                       [](TY_Quarvo& E) {
                           E.SetPVByte(1, 5);
                           E.SetPVWord16(2, 3);
                           E.SetPVWord16(3, 0);
                           E.SetPropertyValue(4, QStringLiteral("$WST:WSTABS$"));
                           E.SetPropertyValue(6, QStringLiteral("Q1"));
                       })},
        {"TYFRM_YDTimeLineGraphic",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 0)->Graphic(); },
                       [](TY_Quarvo& E) {
                           // The setter follows the stored type of the property: a byte for the
                           // unit, a 16-bit word for 25 and a signed 32-bit value for -15. A
                           // negative number would not survive in one of the unsigned types.
                           E.SetPVByte(5, tiaxrt_weeks);
                           E.SetPVWord16(8, 25);
                           E.SetPVInt32(20, -15);
                           E.SetPropertyValue(6, true);
                       })},
        {"TYFRM_YDTimeLineStackGraphic",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 5)->StackGraphic(); },
                       [](TY_Quarvo& E) {
                           // Stacking and aggregation are tested on serie 5, the sum, and the
                           // registration test likewise takes both from t.Sum.
                           E.SetPropertyValue(1, true);
                           E.SetPVByte(3, 7);
                           E.SetPVInt32(6, 35);
                       })},
        {"TYFRM_YDTimeLineFixedLine",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 0)->FixedLine(); },
                       [](TY_Quarvo& E) {
                           E.SetPVByte(1, 4);
                           // Three decimals, so a frame that displayed fewer and stored the
                           // displayed text again would alter the value.
                           E.SetPVReal(2, 12.345);
                           E.SetPropertyValue(4, false);
                       })},
        {"TYFRM_YDTimeLineCalculation",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 0)->Calculation(); },
                       [](TY_Quarvo& E) {
                           E.SetPVByte(2, tlca_CStatistic);
                           E.SetPVByte(3, tsm_Diff);
                           E.SetPVByte(4, tiaxrt_halfyears);
                       })},
        {"TYFRM_YDTimeLineAggregation",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 5)->Aggregation(); },
                       [](TY_Quarvo& E) {
                           // The source list takes serie ids, whereas SerieOf takes a position in
                           // the collection. The two must not be mixed up when this row is
                           // changed.
                           static_cast<TYClass_YDTimeLineAggregation&>(E).SourceSeries()->AddIDs({1, 2});
                           E.SetPVByte(2, tsm_Median);
                       })},
        {"TYFRM_YDTimeLineSpecial",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 0)->CalculatedLines()->LineAt(0); },
                       [](TY_Quarvo& E) {
                           E.SetPVByte(1, 77);
                           // The trailing blank is deliberate, here and in other rows. An edit
                           // that trimmed its text and wrote it back during setup would turn "mean
                           // " into "mean" and fail the comparison.
                           E.SetPropertyValue(5, QStringLiteral("mean "));
                       })},
        {"TYFRM_YDTimeLineGenerator",
         SeriesFixture(
             [](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 3)->Generator(); },
             [](TY_Quarvo& E) {
                 E.SetPVReal(3, 1.5);
                 // Names a serie that the tree really has, at position 1, so this row covers a
                 // source that can be found. The source link row below covers the opposite case.
                 static_cast<TYClass_YDTimeLineGenerator&>(E).GeneratorMasterSource()->SetSourceSeriesName(
                     QStringLiteral("Rain"));
             })},
        {"TYFRM_TimeLineSourceLink",
         SeriesFixture(
             [](TY_Quarvo& R) -> TY_Quarvo* { return RegressionOf(R)->RegressionSources()->LinkAt(0); },
             [](TY_Quarvo& E) {
                 E.SetPVByte(3, tiaxrt_weeks);
                 E.SetPVByte(4, cft_Exponential2);
                 E.SetPropertyValue(5, true);
                 // None of the six series listed above SerieOf has this name. The frame has to
                 // cope with a source it cannot find and leave the stored name alone, not fall
                 // back to an existing serie.
                 E.SetPropertyValue(1, QStringLiteral("Gone"));
             })},
        {"TYFRM_YDTimeLineRegression",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return RegressionOf(R); },
                       [](TY_Quarvo& E) { E.SetPropertyValue(7, true); })},
        {"TYFRM_RegressionLogOptions",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return RegressionOf(R)->RegressionLogOptions(); },
                       [](TY_Quarvo& E) {
                           // A path that is not expected to exist. Setting up the frame must keep
                           // it as it is and not replace it with a usable one.
                           E.SetPropertyValue(1, QStringLiteral("/nowhere/at/all"));
                           E.SetPropertyValue(2, false);
                       })},
        {"TYFRM_Regression_ExcludeSettings",
         SeriesFixture(
             [](TY_Quarvo& R) -> TY_Quarvo* {
                 // Reached through the first source link of the regression. The Fill of this row
                 // is empty, so its filled pass repeats the default pass on a new tree.
                 return RegressionOf(R)->RegressionSources()->LinkAt(0)->ExcludeSettings();
             },
             [](TY_Quarvo&) {})},
        {"TYFRM_RegressionTTestSettings",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return TextOf(R)->TTestSettings(); },
                       [](TY_Quarvo& E) {
                           E.SetPVReal(1, 0.1);
                           E.SetPVByte(2, Calc_OneSided);
                       })},
        {"TYFRM_RegressionFTestSettings",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return TextOf(R)->FTestSettings(); },
                       [](TY_Quarvo& E) { E.SetPVReal(1, 0.9); })},
        {"TYFRM_RegressionChiTestSettings",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return TextOf(R)->ChiTestSettings(); },
                       [](TY_Quarvo& E) { E.SetPVInt16(1, 12); })},
        {"TYFRM_CurveVisualResult", SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return BandOf(R); },
                                                  [](TY_Quarvo& E) {
                                                      E.SetPVByte(10, clm_ToleranceBand);
                                                      E.SetPVReal(6, 0.9);
                                                  })},
        {"TYFRM_RegressionTextResult", SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return TextOf(R); },
                                                     [](TY_Quarvo& E) {
                                                         E.SetPVByte(1, rrtt_FitQuality);
                                                         E.SetPVReal(2, 0.25);
                                                     })},
        {"TYFRM_RegressionMesValueEvent",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return EventOf(R); },
                       [](TY_Quarvo& E) { E.SetPVByte(1, mvet_OnGoodValue); })},
        {"TYFRM_YDChartParameter",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->XYChart()->YAxis(); },
          [](TY_Quarvo& E) {
              // The frame is bound to the axis, but the values belong to the chart parameter
              // inside it, so the fill goes one level down. The registration test finds this same
              // frame for axes, for the histogram and for a chart parameter itself.
              auto* p = static_cast<TYClass_YDChartAxis&>(E).GetChartParameter();
              p->SetFormula(QStringLiteral("$WAS:NO3$"));
              p->SetTitle(QStringLiteral("Nitrate"));
              p->SetDrawRightTop(true);
          }}},
        {"TYfrm_ChartParameterOptions_Boxplot",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ChartOf(Root)
                  ->XYChart()
                  ->YAxis()
                  ->GetChartParameter()
                  ->GetChartParameterOptions_Boxplot();
          },
          [](TY_Quarvo& E) { E.SetPVInt32(3, 150); }}},
        {"TYFRM_YDXYChartXAxisParameter",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->XYChart()->XAxis(); },
          [](TY_Quarvo& E) {
              // As in the Y axis row, the bound object is the axis and the values sit in its chart
              // parameter. The X axis of an XY chart has a frame of its own, however.
              auto* p = static_cast<TYClass_YDChartAxis&>(E).GetChartParameter();
              p->SetRecordsBuildXCategories(true);
              p->SetCategoriesLabel(QStringLiteral("$OBJ:NAME$ "));
              p->SetFontAngle(455);  // shown as 45, kept
          }}},
        {"TYFRM_YDStiffChartXAxisParameter",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->StiffChart()->YDChartAxisX(); },
          [](TY_Quarvo& E) {
              auto* p = static_cast<TYClass_YDChartAxis&>(E).GetChartParameter();
              p->SetTitleStiffLeft(QStringLiteral("Cations"));
              p->SetDrawLeftBottom(false);
          }}},
        {"TYfrm_XAxisHistogram",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->Histogram()->GetXAxisHistogram(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(3, 7);  // no type: neither button, kept
              E.SetPVReal(1, 0.123456);
              E.SetPVByte(5, 2);
          }}},
        {"TYfrm_YAxisHistogram",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->Histogram()->GetYAxisHistogram(); },
          [](TY_Quarvo&) {}}},
        {"TYfrm_XAxisBoxplot",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->Boxplot()->GetXAXisBoxplot(); },
          [](TY_Quarvo&) {}}},
        {"TYfrm_YAxisBoxplot",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->Boxplot()->GetYAXisBoxplot(); },
          [](TY_Quarvo& E) {
              // The title lies two levels below the bound object: the box plot axis holds a chart
              // axis, and that holds the chart parameter.
              static_cast<TYClass_YAxisBoxplot&>(E).YDChartAxis()->GetChartParameter()->SetTitle(
                  QStringLiteral("mg/l"));
          }}},
        {"TYFRM_DiagParam",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->PiperChart()->GetParams()->ParamAt(8); },
          [](TY_Quarvo& E) { E.SetPropertyValue(2, QStringLiteral("WAS:FE_ALL")); }}},
        {"TYFRM_YDChartPiper",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->PiperChart(); },
          [](TY_Quarvo& E) { E.SetPropertyValue(2, false); }}},
        {"TYFRM_YDChartSchoeller",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->SchoellerChart(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(4, true);
              E.SetPropertyValue(7, QStringLiteral("meq/l"));
          }}},
        {"TYFRM_SchoellerChartParam",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              // Adds a new item and returns it, because the frame edits one item and not the
              // collection. A second call would add a second item, but the test calls Edited just
              // once for each root.
              return ChartOf(Root)
                  ->SchoellerChart()
                  ->GetSchoellerChartParams()
                  ->AddClassToCollection<TYClass_SchoellerChartParam>();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("$WAS:CA$"));
              E.SetPropertyValue(2, QStringLiteral("Ca"));
          }}},
        {"TYfrm_YDChartTriangleDurov",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->DurovN()->YDChartTriangleDurovTop(); },
          [](TY_Quarvo& E) { E.SetPropertyValue(4, true); }}},
        {"TYfrm_YDChartDurovExt",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartOf(Root)->DurovN()->YDChartDurovExt(); },
          [](TY_Quarvo& E) { E.SetPropertyValue(3, true); }}},
        {"TYFRM_SingleChartParam",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              // Another row whose Edited adds the item it returns, here to the single charts'
              // parameters.
              return ChartOf(Root)
                  ->SingleCharts()
                  ->GetSingleChartParams()
                  ->AddClassToCollection<TYClass_SingleChartParam>();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("$WAS:CA$"));
              E.SetPropertyValue(4, true);
              E.SetPVByte(5, 200);  // beyond what is sensible: kept
          }}},
        {"TYFRM_AngleParam",
         {RoseRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return static_cast<TYClass_YDChartRose&>(Root).AngleParam(); },
          [](TY_Quarvo& E) {
              auto& a = static_cast<TYClass_AngleParam&>(E);
              a.GetSegmentDef()->SimpleSegmentDef()->SetSegmentCount(2);  // below the edit: kept
              a.SetZeroPosition(90);
              a.SetPVByte(5, 7);  // no direction: neither button, kept
          }}},
        {"TYfrm_DataSeqAngleParam",
         {[] { return QuarvoPtr<TY_Quarvo>(TY_Quarvo::CreateRoot<TYClass_DataSeqSerie>()); },
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_DataSeqSerie&>(Root).Graphic()->AngleParam();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("$PARAM$ * 2"));
              E.SetPropertyValue(2, QStringLiteral("WDS:WINDDIR"));
          }}},
        {"TYFRM_ValueParam",
         {RoseRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return static_cast<TYClass_YDChartRose&>(Root).ValueParam(); },
          [](TY_Quarvo& E) { E.SetPropertyValue(2, QStringLiteral("Speed")); }}},
        {"TYFRM_ColoredSegmentDef",
         {RoseRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return static_cast<TYClass_YDChartRose&>(Root).ValueParam()->SegmentDef()->ColoredSegmentDef();
          },
          [](TY_Quarvo& E) { E.SetPVInt32(1, 2000); }}},
        {"TYFRM_Chart_ValueLegend",
         {RoseRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return static_cast<TYClass_YDChartRose&>(Root).Legend(); },
          [](TY_Quarvo& E) {
              // The lowest value a signed 16-bit property can hold. A control with a higher
              // minimum would show something else, and that must not reach the object.
              E.SetPVInt16(2, -32768);
              E.SetPVInt16(4, 0);  // below the width's edit: kept
              E.SetPVByte(7, 1);
          }}},
        {"TYFRM_YDChartSerie",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartSerieOf(Root); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("Wells "));  // trailing blank kept until typed
              E.SetPropertyValue(9, false);
          }}},
        {"TYFRM_YDChartDataSource",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartSerieOf(Root)->DataSource(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(1, 5);  // no button of its own: shown as samples, kept
              // A field name that is not meant to exist in the data description. A selection list
              // cannot offer it, so the frame must not store its own selection in its place.
              E.SetPropertyValue(2, QStringLiteral("NOSUCHFIELD"));
              E.SetPropertyValue(4, true);
              // This is the largest value of a 16-bit word, so it exercises the upper end of the
              // property's range.
              E.SetPVWord16(5, 65535);  // beyond the edit: kept
          }}},
        {"TYFRM_YDChartDataSourceGrain",
         {GrainChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartSerieOf(Root)->DataSource(); },
          [](TY_Quarvo& E) { E.SetPVWord16(10, 0); }}},  // below the edit: kept until typed
        {"TYFRM_YDChartLineConnection",
         {ChartParams,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartSerieOf(Root)->YDChartLineConnection(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, false);
              E.SetPropertyValue(2, QStringLiteral("ZBEG"));
          }}},
        {"TYFRM_YDChartPointLabel",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartSerieOf(Root)->PointLabel(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, true);
              // The line break is a lone carriage return. Text controls commonly turn it into a
              // line feed, so writing the control's text back would change the stored string
              // without any visible difference.
              E.SetPropertyValue(2, QStringLiteral("a\rb"));
          }}},
        {"TYFRM_YDChartXYSeriesParameters",
         {ChartParams, [](TY_Quarvo& Root) -> TY_Quarvo* { return ChartSerieOf(Root)->XYSeriesParameters(); },
          [](TY_Quarvo& E) { E.SetPropertyValue(1, QStringLiteral("$WAS:CA$")); }}},
        {"TYFRM_YDMesFrequency",
         SeriesFixture([](TY_Quarvo& R) -> TY_Quarvo* { return SerieOf(R, 0)->DataSource()->MesFrequency(); },
                       [](TY_Quarvo& E) {
                           E.SetPVByte(4, tiaxrt_weeks);  // shown as months, kept
                           // 70000 does not fit into 16 bits, whose maximum is 65535, so it needs
                           // the 32-bit setter and would also reveal a narrowing to 16 bits.
                           E.SetPVWord32(3, 70000);       // beyond the edit: kept
                       })},
        {"TYFRM_GrainMain",
         {GrainAnalysis, [](TY_Quarvo& Root) -> TY_Quarvo* { return &Root; },
          [](TY_Quarvo& E) {
              // Here the edited object is the root of the tree, since Edited returns the address
              // of Root.
              auto& m = static_cast<TYClass_GrainMain&>(E);
              m.SetKoehn(1);
              m.SetNumber(QStringLiteral("K-17"));
              m.SetCompleted(45000.5);
              // Uses a line feed where other rows use a carriage return, so that both forms of a
              // stored line break are covered.
              m.SetComment(QStringLiteral("two\nlines"));
              m.SetPreSieve(true);
          }}},
        {"TYFRM_GrainAddon",
         {GrainAnalysis, [](TY_Quarvo& Root) -> TY_Quarvo* { return GrainOf(Root).GrainAddon(); },
          [](TY_Quarvo& E) {
              auto& a = static_cast<TYClass_GrainAddon&>(E);
              a.SetDg(1.234);  // shown as 1.23, kept
              a.SetFg(4);
              a.SetDs(4.936);
              a.SetKorngrp(QStringLiteral("own group"));
              a.SetFlow(40);
              a.SetRoll(150);  // beyond the edit: kept
          }}},
        {"TYFRM_GrainChartSetup",
         {GrainAnalysis, [](TY_Quarvo& Root) -> TY_Quarvo* { return GrainOf(Root).GrainChartSetup(); },
          [](TY_Quarvo& E) {
              auto& s = static_cast<TYClass_GrainChartSetup&>(E);
              // The names of the rule and of the curve areas refer to entries of a configuration,
              // and GrainAnalysis puts none into its tree. The frame has to keep names that it
              // cannot resolve.
              s.Ident()->SetName(QStringLiteral("Unknown rule"));
              s.SetShowCurveAreas(1);
              s.CurveAreas()->SetName(QStringLiteral("Unknown areas"));
              s.SetStorageTypeBeyer(2);
          }}},
        {"TYFRM_GrainFilterAnalysis",
         {GrainAnalysis, [](TY_Quarvo& Root) -> TY_Quarvo* { return GrainOf(Root).FilterAnalysis(); },
          FillGrainSieves}},
        {"TYFRM_GrainKoehnAnalysis",
         {GrainAnalysis, [](TY_Quarvo& Root) -> TY_Quarvo* { return GrainOf(Root).KoehnAnalysis(); },
          [](TY_Quarvo& E) {
              auto& k = static_cast<TYClass_GrainKoehnAnalysis&>(E);
              k.SetNetWeight(12.5);
              k.SetDispWeight(0.125);
              k.FilterSet()->SetFilterSetName(QStringLiteral("K"));
              // These sieves are added to whatever the analysis already holds, and the size 0
              // again stands for the pan. Unlike in FillGrainSieves, nothing is recalculated
              // afterwards, so a recalculation that changed a stored result during setup would
              // show up as a difference.
              k.Filters()->AddFilter(0.063, 2);
              k.Filters()->AddFilter(0, 1);
          }}},
        {"TYFRM_GrainAlluviumAnalysis",
         {GrainAnalysis, [](TY_Quarvo& Root) -> TY_Quarvo* { return GrainOf(Root).AlluviumAnalysis(); },
          [](TY_Quarvo& E) {
              auto& a = static_cast<TYClass_GrainAlluviumAnalysis&>(E);
              a.SetMassType(drywet);
              a.SetSingleProbe(1);
              a.SetEqualDin(false);
              a.SetWater1(120);  // beyond the check: kept until typed
              a.SetGrainDensity(2.65);
              a.SetStartTime(45000.25);
              // A hydrometer name with no matching entry, as with the names in the chart setup
              // row. It must be kept although nothing can be selected for it.
              a.Areometer()->SetName(QStringLiteral("Unknown hydrometer"));
          }}},
        {"TYFRM_GrainConfAreometer",
         {GrainConfig,
          [](TY_Quarvo& R) { return FirstOf<TYClass_GrainConfAreometer>(ConfigOf(R).Areometers()); },
          [](TY_Quarvo& E) {
              auto& h = static_cast<TYClass_GrainConfAreometer&>(E);
              h.SetName(QStringLiteral("H 152"));
              h.SetHeight1(0.995);
              h.SetHeight8(1.03);
              // The two corrections add up to 0.5 + 0.25 = 0.75, while the full correction stored
              // below is 0.9. A setup that recomputed the sum would replace 0.9 with 0.75 and
              // fail.
              h.SetMenKorr(0.5);
              h.SetAreoKorr(0.25);
              h.SetFullKorr(0.9);  // not the sum: kept until a correction is typed
              h.SetCrossSectionSurface(27.3);
          }}},
        {"TYFRM_GrainConfFilterSet",
         {GrainConfig,
          [](TY_Quarvo& R) { return FirstOf<TYClass_GrainConfFilterSet>(ConfigOf(R).FilterSets()); },
          [](TY_Quarvo& E) {
              auto& s = static_cast<TYClass_GrainConfFilterSet&>(E);
              s.SetFilterSetName(QStringLiteral("DIN"));
              // Clears the list so that it holds just 2, 1, 1 and 0.5. The repeated 1 is the point
              // of this row, and sieves left over from the default would blur it.
              s.Filters()->FreeAll();
              for (double d : {2.0, 1.0, 1.0, 0.5})
                  s.Filters()->AddFilter(d);  // duplicates kept until validated
          }}},
        {"TYFRM_GrainConfDispersion",
         {GrainConfig,
          [](TY_Quarvo& R) { return FirstOf<TYClass_GrainConfDispersion>(ConfigOf(R).Dispersions()); },
          [](TY_Quarvo& E) {
              E.SetPVString(1, QStringLiteral("Water"));
              E.SetPVString(3, QStringLiteral("1-0.0002*$T$"));
          }}},
        {"TYFRM_GrainConfIdent",
         {GrainConfig, [](TY_Quarvo& R) { return FirstOf<TYClass_GrainConfIdent>(ConfigOf(R).Idents()); },
          [](TY_Quarvo& E) {
              auto& r = static_cast<TYClass_GrainConfIdent&>(E);
              r.SetName(QStringLiteral("Rule"));
              r.SetUpperValue(40);
              r.SetLowerSign(QStringLiteral("'"));
              r.GrainConfIdentRanges()->AddRange(0.002, 0.063, QStringLiteral("U"));
          }}},
        {"TYFRM_GrainConfCurveAreas",
         {GrainConfig,
          [](TY_Quarvo& R) { return FirstOf<TYClass_GrainConfCurveAreas>(ConfigOf(R).CurvesAreas()); },
          [](TY_Quarvo& E) {
              auto& a = static_cast<TYClass_GrainConfCurveAreas&>(E);
              a.SetName(QStringLiteral("Band"));
              a.PolyCurve()->SetPVByte(1, 7);  // no curve type: shown as none, kept
          }}},
        {"TYFRM_GrainConfAreometerDefaultTimesSet",
         {GrainConfig,
          [](TY_Quarvo& R) {
              return FirstOf<TYClass_GrainConfAreometerDefaultTimesSet>(
                  ConfigOf(R).AreometerDefaultTimesSets());
          },
          [](TY_Quarvo& E) {
              auto& t = static_cast<TYClass_GrainConfAreometerDefaultTimesSet&>(E);
              t.SetName(QStringLiteral("DIN"));
              t.SetIsDefault(2);  // shown unchecked, kept
              t.GrainConfAreometerDefaultTimes()->AddTime(1, 2, 3, 4);
          }}},
        {"TYFRM_EventFieldAction",
         SeriesFixture(
             [](TY_Quarvo& R) -> TY_Quarvo* {
                 return EventOf(R)->EventFieldActions()->CollectionItemClass<TYClass_EventFieldAction>(0);
             },
             [](TY_Quarvo& E) { E.SetPropertyValue(1, QStringLiteral("NOSUCHFIELD")); })},
        {"TYFRM_ReportType",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root); },
          [](TY_Quarvo& E) {
              E.SetPVByte(1, grfrp_plugin);
              E.SetPVByte(5, 12);                             // no entry: none selected, kept
              E.SetPropertyValue(9, QStringLiteral("Gone"));  // not configured: "not chosen", kept
          }}},
        {"TYFRM_ReportDataSource",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportDataSource(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("->SMPREP"));
              E.SetPropertyValue(2, QStringLiteral("NOSUCHFIELD"));
              E.SetPropertyValue(3, QStringLiteral("A;B"));
              E.SetPropertyValue(4, true);
              E.SetPVWord16(14, 3);
              E.SetPropertyValue(18, QStringLiteral("DEPTH"));
          }}},
        {"TYFRM_ReportLineOptions",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)->ReportDataSource()->ReportLineOptions();
          },
          [](TY_Quarvo& E) {
              // The bound object is the line options, but the values set here belong to the data
              // source that contains them, so the fill goes up to the parent. The cast holds
              // because Edited returns a child of ReportDataSource().
              auto* source = static_cast<TYClass_ReportDataSource*>(E.ParentQuarvo);
              source->SetRemoveEmptyLines(true);
              source->SetEmptyCheckCol(0);
              source->SetSampleGDConnect(sgdc_top);
          }}},
        {"TYFRM_ReportLayout",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportLayout(); },
          [](TY_Quarvo& E) {
              E.SetPVWord16(1, 25);
              E.SetPVWord16(3, 900);  // beyond the edit's 50 mm: kept until typed
          }}},
        {"TYFRM_ReportFooter",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportBottomFooter(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(2, true);
              E.SetPVInt16(3, 4);
          }}},
        {"TYFRM_ReportFooterLine",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)
                  ->ReportTopFooter()
                  ->FooterLines()
                  ->AddClassToCollection<TYClass_ReportFooterLine>();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("Mean "));  // trailing blank kept until changed
              E.SetPVByte(2, 20);                              // no such type: none selected, kept
              E.SetPVReal(7, 0.5);                             // no such alpha: none selected
          }}},
        {"TYFRM_ReportColsDef",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportColsDef(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(2, true);
              E.SetPVInt32(1, 1805);
              E.SetPVByte(3, 7);  // no such alignment: no button pressed, kept
              E.SetPVByte(5, rcdft_DataSource);
          }}},
        {"TYFRM_ReportColsAutoDef",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportColsDef()->ReportColsAutoDef(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(1, rpcadh_Long);
              E.SetPropertyValue(3, QStringLiteral("0.00"));
          }}},
        {"TYFRM_ReportCol",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              // Reads column 0 without adding one, so these rows rely on a newly created report
              // already having a column. The labor line and cell design rows add their items
              // themselves.
              return ReportOf(Root)->ReportCols()->CollectionItemClass<TYClass_ReportCol>(0);
          },
          [](TY_Quarvo& E) {
              // The column keeps its settings in two children, the column parameters and the text
              // parameters, and both are filled. The document name ends in a blank and the text
              // contains a carriage return, the two details most easily lost in an edit.
              auto& col = static_cast<TYClass_ReportCol&>(E);
              col.ColParams()->SetReportColumnType(rpcolt_Picture);
              col.ColParams()->SetPictureType(8);
              col.ColParams()->SetDocumentName(QStringLiteral("Doc "));
              col.TextParams()->SetUIEditText(QStringLiteral("$A$\r$B$"));
          }}},
        {"TYFRM_ReportColParams",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)->ReportCols()->CollectionItemClass<TYClass_ReportCol>(0)->ColParams();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(5, QStringLiteral("Name "));
              E.SetPVWord16(1, 6000);  // beyond 500 mm: kept until typed
              E.SetPVByte(2, 5);       // no such alignment: none checked
              E.SetPVByte(7, 3);       // shown as numeric, kept
          }}},
        {"TYFRM_ReportColHeaderText",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)
                  ->ReportCols()
                  ->CollectionItemClass<TYClass_ReportCol>(0)
                  ->ColParams()
                  ->ReportColHeaderText();
          },
          [](TY_Quarvo& E) {
              // The title is stored in the column parameters above the header text object, so the
              // fill writes to the parent, as in the line options row.
              auto* params = static_cast<TYClass_ReportColParams*>(E.ParentQuarvo);
              params->SetColumnTitle(QStringLiteral("a\rb "));
          }}},
        {"TYFRM_ReportColContentOptions",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)
                  ->ReportCols()
                  ->CollectionItemClass<TYClass_ReportCol>(0)
                  ->ColParams()
                  ->ReportColContentOptions();
          },
          [](TY_Quarvo& E) {
              // The content options also show values of the column parameters above them, so those
              // are what is changed here and not the bound object itself.
              auto* params = GrfAbove<TYClass_ReportColParams>(&E);
              params->SetUseLineFromOtherColumn(true);
              params->SetLineFromOtherColumn(9);  // outside the collection: marked, kept
          }}},
        {"TYFRM_ReportColLegendText",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)
                  ->ReportCols()
                  ->CollectionItemClass<TYClass_ReportCol>(0)
                  ->ReportColLegendText();
          },
          [](TY_Quarvo& E) { E.SetPropertyValue(2, QStringLiteral("Legend ")); }}},
        {"TYFRM_YReportCellDesign",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)
                  ->ReportCols()
                  ->CollectionItemClass<TYClass_ReportCol>(0)
                  ->CellDesigns()
                  ->AddClassToCollection<TYClass_YReportCellDesign>();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("Deep "));
              E.SetPVByte(2, tcd_ConfidenceCondition);
              E.SetPropertyValue(3, QStringLiteral("$Z$>1"));
          }}},
        {"TYFRM_ReportStat",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportStat(); },
          [](TY_Quarvo& E) {
              // Two frames work on this one ReportStat object: this one and
              // TYFRM_ReportStatLocData in the next row. The registration test expects the object
              // alone to lead to TYFRM_ReportStat.
              E.SetPVByte(1, 1);  // merged outside a multi-object frame: shown off, kept
              E.SetPVByte(2, 9);  // no such period: none checked, kept
              E.SetPVByte(4, repStat_MergeINVsOfLocation);
              E.SetPropertyValue(7, QStringLiteral("WAS"));
              E.SetPropertyValue(6, QStringLiteral("P9"));
          }}},
        {"TYFRM_ReportStatLocData",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportStat(); },
          [](TY_Quarvo& E) { E.SetPVByte(1, 1); }}},
        {"TYFRM_ReportStatParam",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)
                  ->ReportStat()
                  ->ManuellParams()
                  ->AddClassToCollection<TYClass_ReportStatParam>();
          },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("WAS:ARS"));
              E.SetPropertyValue(2, true);
              E.SetPVReal(3, 0.25);
          }}},
        {"TYFRM_ReportStatBlankDataOption",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportStat()->BlankDataOption(); },
          [](TY_Quarvo& E) {
              // No time period: shown unchecked and disabled, kept.
              E.SetPVByte(1, repStat_InsertBlankData);
              E.SetPVByte(2, repStat_DontShow);
          }}},
        {"TYFRM_ReportYearStat",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportYearStat(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("$WAS:PH$"));
              E.SetPropertyValue(2, true);
              E.SetPVTDateTime(3, At(2020, 1, 1));
              E.SetPVTDateTime(4, At(2023, 12, 31));
              E.SetPVByte(5, 12);
              E.SetPropertyValue(7, true);
          }}},
        {"TYFRM_ReportYearStatConfig",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportYearStat()->Config(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(3, QStringLiteral("Min "));  // trailing blank kept until typed
              E.SetPropertyValue(8, true);
              E.SetPVWord16(7, 125);
          }}},
        {"TYFRM_ReportLabor",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportLabor(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(2, true);
              E.SetPVWord16(3, 5000);  // beyond the edit's 1000: kept until typed
          }}},
        {"TYFRM_ReportLaborLine",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return LaborLineOf(Root); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("Line "));
              E.SetPVByte(2, 9);  // no such kind: the page break shown, kept
              E.SetPropertyValue(6, true);
          }}},
        {"TYFRM_ReportLaborLineParam",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return LaborLineOf(Root)->LineParam(); },
          [](TY_Quarvo& E) { E.SetPropertyValue(1, QStringLiteral("WAS:ARS")); }}},
        {"TYFRM_ReportLaborLineMesProg",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return LaborLineOf(Root)->LineMesProg(); },
          [](TY_Quarvo& E) {
              E.SetPropertyValue(1, QStringLiteral("WAS"));
              E.SetPropertyValue(2, QStringLiteral("P9"));
              E.SetPropertyValue(3, true);
              E.SetPVByte(4, 200);  // beyond the edit's 100: kept until typed
          }}},
        {"TYFRM_VarTextMacro",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return LaborLineOf(Root)->LineText(); },
          [](TY_Quarvo& E) {
              // The text is held in the line text's TextParams() child. It combines a carriage
              // return with a trailing blank, so it reveals both a converted line break and a
              // trimmed end.
              auto* params = static_cast<TYClass_ReportLaborLineText&>(E).TextParams();
              params->SetText(QStringLiteral("$A$\r$B$ "));
              params->SetWordBreakBy(225);
          }}},
        {"TYFRM_ListComparison",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ListComparison(); },
          [](TY_Quarvo& E) {
              // The values belong to the Base() child of the list comparison, one level below the
              // object the frame is bound to.
              auto* base = static_cast<TYClass_ListComparison&>(E).Base();
              base->SetDataType(QStringLiteral("WAS"));  // no description: no lists, kept
              base->SetListGroup(QStringLiteral("G1"));
              base->SetListname(QStringLiteral("L1"));
              base->SetParameterSource(QStringLiteral("P9"));
          }}},
        {"TYFRM_ListComparisonAutoParams",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ListComparison()->AutoParams(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(2, 0);  // below the edit's 1: kept
              E.SetPVByte(3, 7);  // no button: the first shown, kept
          }}},
        {"TYFRM_ListComparisonParam",
         {ReportRoot,
          [](TY_Quarvo& Root) -> TY_Quarvo* {
              return ReportOf(Root)->ListComparison()->ManualParams()->AddParam(QStringLiteral("WAS:ARS"));
          },
          [](TY_Quarvo& E) {
              // Edited adds the parameter as WAS:ARS, and this replaces the name with one that is
              // not meant to be known. The frame has to show the entry without dropping or
              // correcting it.
              E.SetPropertyValue(1, QStringLiteral("WAS:NOSUCH"));
              E.SetPVByte(4, 9);
          }}},
        {"TYFRM_ReportGrainConfigF",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportGrainConfigFPre(); },
          [](TY_Quarvo& E) {
              // This row edits the configuration from ReportGrainConfigFPre(). The registration
              // test finds the same frame for it and for the one from ReportGrainConfigF().
              E.SetPVByte(3, 2);  // neither 0 nor 1: unchecked, kept
              E.SetPropertyValue(10, QStringLiteral("Share"));
              E.SetPVWord16(2, 900);  // beyond the edit's 50 mm: kept
          }}},
        {"TYFRM_ReportGrainConfigA",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportGrainConfigA(); },
          [](TY_Quarvo& E) {
              E.SetPVByte(4, 0);
              E.SetPVByte(2, 12);  // beyond the edit's 8: kept
              E.SetPropertyValue(12, QStringLiteral("D%"));
          }}},
        {"TYFRM_ReportGrainConfigMain",
         {ReportRoot, [](TY_Quarvo& Root) -> TY_Quarvo* { return ReportOf(Root)->ReportGrainConfigMain(); },
          [](TY_Quarvo& E) {
              // A memo shows the line break as its own; the stored text stays.
              E.SetPropertyValue(2, QStringLiteral("$D10$\r$D60$ "));
              // Too large for a signed 32-bit integer, which ends at 2147483647, but within the
              // unsigned range up to 4294967295. A frame that passed the value through a signed
              // int and wrote it back would corrupt it.
              E.SetPVWord32(3, 4000000000u);
          }}},
    };
    return fixtures;
}

// A separate class for the plain TEST_F below. The parameterised class that follows can be used
// only with TEST_P, because its tests take their parameter from WithParamInterface.
class ChartFramesSetup : public FrameBench {};

// The frames in three parts, so that each part stays short under the
// sanitizers on a busy machine.
class ChartFramesSetupPart : public FrameBench, public ::testing::WithParamInterface<int> {};

// Takes one third of the frame classes and runs each class three times: bound to a default object,
// bound to a filled one, and in help mode without an object. In the two bound passes the tree is
// compared with a copy taken just before the frame was created, so a difference can only come from
// the frame.
TEST_P(ChartFramesSetupPart, EveryFrameSetsUpWithoutWriting)
{
    const auto all = ChartFrameClasses();
    // Without this check an empty list would let the loop run zero times and the test would pass
    // without having tested a frame.
    ASSERT_FALSE(all.empty());
    // Rounds up, so that three parts always cover the whole list. With 100 classes, part is (100 +
    // 2) / 3 = 34 and the parts start at 0, 34 and 68. The last one has only 32 classes left,
    // which is why the loop below takes the smaller of part and the remainder.
    const size_t part = (all.size() + 2) / 3;
    const size_t first = size_t(GetParam()) * part;
    for (const TQuarvoFrameClass* frameClass : all.subspan(first, std::min(part, all.size() - first))) {
        // Adds the frame's name to each failure message. The checks sit on the same lines for
        // every frame, so without it a failure would not tell which frame caused it.
        SCOPED_TRACE(frameClass->Name);
        auto it = Fixtures().find(frameClass->Name);
        // Stops the test, since the iterator is dereferenced next. The remaining frames of this
        // part are then not run, so a missing row can hide later failures in the same third.
        ASSERT_NE(it, Fixtures().end()) << "no fixture for the frame";
        for (bool filled : {false, true}) {
            SCOPED_TRACE(filled ? "filled" : "default");
            // A new tree for each pass. It is declared before the frame and therefore destroyed
            // after it, so the frame never outlives the object it is bound to.
            QuarvoPtr<TY_Quarvo> root = it->second.Root();
            TY_Quarvo* edited = it->second.Edited(*root);
            ASSERT_NE(edited, nullptr);
            // Must come before the copy is made. The other way round, the values set by Fill would
            // count as changes made by the frame and each row that sets something would fail.
            if (filled) it->second.Fill(*edited);
            // Copies from the root and not from the edited object, so a frame that writes to a
            // parent, a sibling or a child of its object is noticed too.
            QuarvoPtr<TY_Quarvo> before = root->CreateCopy();
            std::unique_ptr<TY3PropertyFrame> frame = frameClass->Create(nullptr);
            // The object is bound before the first SetupEdits, so that both calls load the
            // controls from it.
            frame->SetPropertyClassObject(edited, &Host);
            frame->SetupEdits();
            frame->show();
            // The second run finds the frame visible and its controls already filled. Setting a
            // control again may emit change signals, and a frame that took these for user input
            // would post a code or write to the object.
            frame->SetupEdits();
            // Delivers queued events before the checks. Without this, a change that a control
            // reports later through the event queue would go unnoticed here.
            QCoreApplication::processEvents();
            EXPECT_EQ(Codes(), CodeList{});
            // Compares the whole tree with the copy, so it catches silent writes that post no
            // code, which the check above cannot see.
            EXPECT_TRUE(root->Compare_ClassIdenticalWith(before.get()));
        }
        // Help mode shows demonstration values without an object.
        std::unique_ptr<TY3PropertyFrame> help = frameClass->Create(nullptr);
        // Switched on before SetupEdits, because no object is ever bound to this frame and setup
        // has to know that it must not look for one. There is no tree to compare here, so the
        // check is limited to posted codes and to getting through without a crash.
        help->SetHelpCtrlClassMode(1);
        help->SetupEdits();
        EXPECT_EQ(Codes(), CodeList{});
    }
}

// The three values match the divisor 3 in the test above. Raising the divisor without adding
// values here would leave some frames untested without any failure.
INSTANTIATE_TEST_SUITE_P(Thirds, ChartFramesSetupPart, ::testing::Values(0, 1, 2));

}  // namespace

namespace {

// The program's registration: each chart object finds its frame through its
// key (the range by its owner, the axis scale by its selector), and the time
// dialog serves the graphic frames' date fields.
TEST_F(ChartFramesSetup, RegistrationLinksEveryFrame)
{
    // Has to run first: the registry below is linked from the known frame classes, and the next
    // line checks the date dialog that this call installs.
    RegisterQuarvoChartFrames();
    EXPECT_TRUE(bool(EditTimeAxisDate()));
    TQuarvoFrameClasses registry;
    // Fills a registry local to this test from the registered classes, resolving keys with
    // FindFrameKeyClass. The lookups and the search for missed keys below both use this registry.
    registry.LinkAvailable(QuarvoKnownFrameClasses(), FindFrameKeyClass, false);
    // The roots are kept in local variables until the end of the test, because the table below
    // holds only raw pointers into them.
    auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    TYClass_YDChart* chart = params->YDChart();
    TYClass_YDTimeLineChart* timeLine = chart->TimeLineChart();
    // Keeps the complete tree, unlike TimeLineSeries, so that the rows can use its named members
    // directly.
    const TimeLineTree t = MakeTimeLineTree();
    auto rose = TY_Quarvo::CreateRoot<TYClass_YDChartRose>();
    auto serie = TY_Quarvo::CreateRoot<TYClass_DataSeqSerie>();
    // A second params tree with the grain chart type. Together with params it shows that the same
    // kind of data source leads to different frames depending on the chart above it.
    QuarvoPtr<TY_Quarvo> grainParams = GrainChartParams();
    auto grain = TY_Quarvo::CreateRoot<TYClass_GrainMain>();
    QuarvoPtr<TY_Quarvo> config = GrainConfig();
    QuarvoPtr<TY_Quarvo> reportRoot = ReportRoot();
    TYClass_Report* report = ReportOf(*reportRoot);
    // Pairs an object with the frame class expected for it. A frame may appear several times,
    // which shows that different owners or classes lead to it, as with FilterAnalysis() and
    // PreFilterAnalysis(). Some entries add the item they look up while the table is being built.
    // ChartSerieOf and LaborLineOf can be called repeatedly because they add an item only when
    // there is none.
    const std::pair<TY_Quarvo*, const TQuarvoFrameClass*> rows[] = {
        {grain.get(), &TYFRM_GrainMain::QFrameClass},
        {grain->GrainAddon(), &TYFRM_GrainAddon::QFrameClass},
        {grain->GrainChartSetup(), &TYFRM_GrainChartSetup::QFrameClass},
        {grain->FilterAnalysis(), &TYFRM_GrainFilterAnalysis::QFrameClass},
        {grain->PreFilterAnalysis(), &TYFRM_GrainFilterAnalysis::QFrameClass},
        {grain->KoehnAnalysis(), &TYFRM_GrainKoehnAnalysis::QFrameClass},
        {grain->AlluviumAnalysis(), &TYFRM_GrainAlluviumAnalysis::QFrameClass},
        {FirstOf<TYClass_GrainConfAreometer>(ConfigOf(*config).Areometers()),
         &TYFRM_GrainConfAreometer::QFrameClass},
        {FirstOf<TYClass_GrainConfFilterSet>(ConfigOf(*config).FilterSets()),
         &TYFRM_GrainConfFilterSet::QFrameClass},
        {FirstOf<TYClass_GrainConfDispersion>(ConfigOf(*config).Dispersions()),
         &TYFRM_GrainConfDispersion::QFrameClass},
        {FirstOf<TYClass_GrainConfIdent>(ConfigOf(*config).Idents()), &TYFRM_GrainConfIdent::QFrameClass},
        {FirstOf<TYClass_GrainConfCurveAreas>(ConfigOf(*config).CurvesAreas()),
         &TYFRM_GrainConfCurveAreas::QFrameClass},
        {FirstOf<TYClass_GrainConfAreometerDefaultTimesSet>(ConfigOf(*config).AreometerDefaultTimesSets()),
         &TYFRM_GrainConfAreometerDefaultTimesSet::QFrameClass},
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
        {t.Level, &TYFRM_YDTimeLineSerie::QFrameClass},
        {t.Level->DataSource(), &TYFRM_YDTimeLineDataSource::QFrameClass},
        {t.Level->Graphic(), &TYFRM_YDTimeLineGraphic::QFrameClass},
        {t.Sum->StackGraphic(), &TYFRM_YDTimeLineStackGraphic::QFrameClass},
        {t.Level->FixedLine(), &TYFRM_YDTimeLineFixedLine::QFrameClass},
        {t.Level->Calculation(), &TYFRM_YDTimeLineCalculation::QFrameClass},
        {t.Sum->Aggregation(), &TYFRM_YDTimeLineAggregation::QFrameClass},
        {t.Special, &TYFRM_YDTimeLineSpecial::QFrameClass},
        {t.Gen->Generator(), &TYFRM_YDTimeLineGenerator::QFrameClass},
        {t.Link, &TYFRM_TimeLineSourceLink::QFrameClass},
        {t.Regression(), &TYFRM_YDTimeLineRegression::QFrameClass},
        {t.Regression()->RegressionLogOptions(), &TYFRM_RegressionLogOptions::QFrameClass},
        {t.Link->ExcludeSettings(), &TYFRM_Regression_ExcludeSettings::QFrameClass},
        {t.Text->TTestSettings(), &TYFRM_RegressionTTestSettings::QFrameClass},
        {t.Text->FTestSettings(), &TYFRM_RegressionFTestSettings::QFrameClass},
        {t.Text->ChiTestSettings(), &TYFRM_RegressionChiTestSettings::QFrameClass},
        {t.Band, &TYFRM_CurveVisualResult::QFrameClass},
        {t.Text, &TYFRM_RegressionTextResult::QFrameClass},
        {t.Event, &TYFRM_RegressionMesValueEvent::QFrameClass},
        {t.Action, &TYFRM_EventFieldAction::QFrameClass},
        // Each kind of chart axis: a Durov side plot's axis is an axis, even
        // on its X side; an XY chart's X axis and a Stiff chart's axes have
        // their own frames.
        {chart->XYChart()->XAxis(), &TYFRM_YDXYChartXAxisParameter::QFrameClass},
        {chart->XYChart()->YAxis(), &TYFRM_YDChartParameter::QFrameClass},
        {chart->GrainChart()->XAxis(), &TYFRM_YDChartParameter::QFrameClass},
        {chart->StiffChart()->YDChartAxisX(), &TYFRM_YDStiffChartXAxisParameter::QFrameClass},
        {chart->StiffChart()->YDChartAxisY(), &TYFRM_YDStiffChartXAxisParameter::QFrameClass},
        {chart->DurovN()->YDChartDurovExt()->YDChartDurovXYRight()->YDChartAxis(),
         &TYFRM_YDChartParameter::QFrameClass},
        {chart->DurovN()->YDChartDurovExt()->YDChartDurovXYBottom()->YDChartAxis(),
         &TYFRM_YDChartParameter::QFrameClass},
        {chart->CircleChart()->GetYDChartAxisCircle(), &TYFRM_YDChartParameter::QFrameClass},
        {chart->Histogram(), &TYFRM_YDChartParameter::QFrameClass},
        {chart->XYChart()->XAxis()->GetChartParameter(), &TYFRM_YDChartParameter::QFrameClass},
        {chart->XYChart()->XAxis()->GetChartParameter()->GetChartParameterOptions_Boxplot(),
         &TYfrm_ChartParameterOptions_Boxplot::QFrameClass},
        {chart->Histogram()->GetXAxisHistogram(), &TYfrm_XAxisHistogram::QFrameClass},
        {chart->Histogram()->GetYAxisHistogram(), &TYfrm_YAxisHistogram::QFrameClass},
        {chart->Boxplot()->GetXAXisBoxplot(), &TYfrm_XAxisBoxplot::QFrameClass},
        {chart->Boxplot()->GetYAXisBoxplot(), &TYfrm_YAxisBoxplot::QFrameClass},
        {chart->PiperChart()->GetParams()->ParamAt(0), &TYFRM_DiagParam::QFrameClass},
        {chart->PiperChart(), &TYFRM_YDChartPiper::QFrameClass},
        {chart->SchoellerChart(), &TYFRM_YDChartSchoeller::QFrameClass},
        {chart->DurovN()->YDChartTriangleDurovLeft(), &TYfrm_YDChartTriangleDurov::QFrameClass},
        {chart->DurovN()->YDChartDurovExt(), &TYfrm_YDChartDurovExt::QFrameClass},
        {chart->CircleChart()->GetAngleParam(), &TYFRM_AngleParam::QFrameClass},
        {serie->Graphic()->AngleParam(), &TYfrm_DataSeqAngleParam::QFrameClass},
        {rose->ValueParam(), &TYFRM_ValueParam::QFrameClass},
        {rose->ValueParam()->SegmentDef()->ColoredSegmentDef(), &TYFRM_ColoredSegmentDef::QFrameClass},
        {rose->Legend(), &TYFRM_Chart_ValueLegend::QFrameClass},
        {ChartSerieOf(*params), &TYFRM_YDChartSerie::QFrameClass},
        {ChartSerieOf(*params)->PointLabel(), &TYFRM_YDChartPointLabel::QFrameClass},
        {ChartSerieOf(*params)->DataSource(), &TYFRM_YDChartDataSource::QFrameClass},
        {ChartSerieOf(*grainParams)->DataSource(), &TYFRM_YDChartDataSourceGrain::QFrameClass},
        {ChartSerieOf(*params)->YDChartLineConnection(), &TYFRM_YDChartLineConnection::QFrameClass},
        {ChartSerieOf(*params)->XYSeriesParameters(), &TYFRM_YDChartXYSeriesParameters::QFrameClass},
        {t.Level->DataSource()->MesFrequency(), &TYFRM_YDMesFrequency::QFrameClass},
        {chart->SingleCharts()->GetSingleChartParams()->AddClassToCollection<TYClass_SingleChartParam>(),
         &TYFRM_SingleChartParam::QFrameClass},
        {report, &TYFRM_ReportType::QFrameClass},
        {report->ReportDataSource(), &TYFRM_ReportDataSource::QFrameClass},
        {report->ReportDataSource()->ReportLineOptions(), &TYFRM_ReportLineOptions::QFrameClass},
        {report->ReportLayout(), &TYFRM_ReportLayout::QFrameClass},
        {report->ReportTopFooter(), &TYFRM_ReportFooter::QFrameClass},
        {report->ReportBottomFooter(), &TYFRM_ReportFooter::QFrameClass},
        {report->ReportTopFooter()->FooterLines()->AddClassToCollection<TYClass_ReportFooterLine>(),
         &TYFRM_ReportFooterLine::QFrameClass},
        {report->ReportColsDef(), &TYFRM_ReportColsDef::QFrameClass},
        {report->ReportColsDef()->ReportColsAutoDef(), &TYFRM_ReportColsAutoDef::QFrameClass},
        {report->ReportCols()->CollectionItemClass<TYClass_ReportCol>(0), &TYFRM_ReportCol::QFrameClass},
        {report->ReportCols()->CollectionItemClass<TYClass_ReportCol>(0)->ColParams(),
         &TYFRM_ReportColParams::QFrameClass},
        {report->ReportCols()->CollectionItemClass<TYClass_ReportCol>(0)->ColParams()->ReportColHeaderText(),
         &TYFRM_ReportColHeaderText::QFrameClass},
        {report->ReportCols()
             ->CollectionItemClass<TYClass_ReportCol>(0)
             ->ColParams()
             ->ReportColContentOptions(),
         &TYFRM_ReportColContentOptions::QFrameClass},
        {report->ReportCols()->CollectionItemClass<TYClass_ReportCol>(0)->ReportColLegendText(),
         &TYFRM_ReportColLegendText::QFrameClass},
        {report->ReportCols()
             ->CollectionItemClass<TYClass_ReportCol>(0)
             ->CellDesigns()
             ->AddClassToCollection<TYClass_YReportCellDesign>(),
         &TYFRM_YReportCellDesign::QFrameClass},
        {report->ReportLabor(), &TYFRM_ReportLabor::QFrameClass},
        {LaborLineOf(*reportRoot), &TYFRM_ReportLaborLine::QFrameClass},
        {LaborLineOf(*reportRoot)->LineParam(), &TYFRM_ReportLaborLineParam::QFrameClass},
        {LaborLineOf(*reportRoot)->LineMesProg(), &TYFRM_ReportLaborLineMesProg::QFrameClass},
        {LaborLineOf(*reportRoot)->LineText(), &TYFRM_VarTextMacro::QFrameClass},
        {report->ReportStat(), &TYFRM_ReportStat::QFrameClass},
        {report->ReportStat()->ManuellParams()->AddClassToCollection<TYClass_ReportStatParam>(),
         &TYFRM_ReportStatParam::QFrameClass},
        {report->ReportStat()->BlankDataOption(), &TYFRM_ReportStatBlankDataOption::QFrameClass},
        {report->ReportYearStat(), &TYFRM_ReportYearStat::QFrameClass},
        {report->ReportYearStat()->Config(), &TYFRM_ReportYearStatConfig::QFrameClass},
        {report->ListComparison(), &TYFRM_ListComparison::QFrameClass},
        {report->ListComparison()->AutoParams(), &TYFRM_ListComparisonAutoParams::QFrameClass},
        {report->ListComparison()->ManualParams()->AddParam(QStringLiteral("WAS:ARS")),
         &TYFRM_ListComparisonParam::QFrameClass},
        {report->ReportGrainConfigF(), &TYFRM_ReportGrainConfigF::QFrameClass},
        {report->ReportGrainConfigFPre(), &TYFRM_ReportGrainConfigF::QFrameClass},
        {report->ReportGrainConfigA(), &TYFRM_ReportGrainConfigA::QFrameClass},
        {report->ReportGrainConfigMain(), &TYFRM_ReportGrainConfigMain::QFrameClass},
    };
    // Compares the addresses of the class objects, so a different class with equal contents would
    // not pass. EXPECT lets the loop go on after a mismatch, and the message names the frame that
    // was expected.
    for (const auto& [object, frame] : rows)
        EXPECT_EQ(registry.FindClass(object, nullptr), frame) << frame->Name;
    // Looks at the keys for which linking found no class. Such keys are acceptable as long as
    // their table row does not name a frame of this library. This also covers frames without a row
    // in the table above, for instance TYFRM_ReportStatLocData. The names are compared as
    // std::string, hence by their text.
    for (const QString& key : MissedFrameKeys(registry))
        for (const TQuarvoFrameClass* own : ChartFrameClasses())
            EXPECT_NE(FindQuarvoFrameTableRow(key)->FrameName, std::string(own->Name)) << key.toStdString();
    // Removes the date dialog again so that the hook does not stay set for tests that run later in
    // the same process. The test uses only EXPECT up to here, so a failed check does not skip this
    // line; an ASSERT above would.
    SetEditTimeAxisDate({});
}

}  // namespace
