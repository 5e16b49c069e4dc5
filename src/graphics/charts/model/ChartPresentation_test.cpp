// What the editor shows of the chart classes: the name, image, change code
// and help topic of each class on its own, and the options of the
// collections; one row per class.
#include "graphics/charts/ChartsTestFixture_test.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartDesign.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTemplate.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"

namespace {

using ChartPresentation = ChartsTest;

// Walks a table of class infos, creates a bare root object from each one and compares its four
// editor-facing values with the row. Since no owner is involved in the loop, the table holds what
// a class answers by itself; answers that depend on state or on the place in a chart are checked
// after the loop on a real chart. A new chart class is covered by adding a row, with no change to
// the checks.
TEST_F(ChartPresentation, NamesImagesChangeCodesAndHelpTopics)
{
    // One expectation: Class selects what to create, and the other fields are compared with that
    // object's answers. Change and Help are stored in the types the expectations compare, so a
    // code can be copied into the table as a plain number.
    struct Row {
        const TY_ClassInfo* Class;
        const char* Name;
        qint32 Image;
        quint16 Change;
        qint32 Help;  // -1: none
    };
    // The texts are not unique: "Parameter" stands in four rows and "Parameter list" in four, so a
    // text alone does not identify the row that failed. The order of the rows has no influence on
    // the result, because each row gets its own object.
    const Row rows[] = {
        {&TYClass_YDChartParams::QClass, "Properties", -1, 203, -1},
        {&TYClass_YDChart::QClass, "Diagram type", -1, 203, -1},
        {&TYClass_YDChartDataSource::QClass, "Data source", -1, 203, -1},
        {&TYClass_YDChartSeries::QClass, "Measurement graphic series", -1, 203, -1},
        {&TYClass_YDChartSerie::QClass, "Series", -1, 203, 629},
        {&TYClass_YDChartXYSeriesParameters::QClass, "Parameter", -1, 203, -1},
        {&TYClass_YDChartParameter::QClass, "Parameter", 110, 203, -1},
        {&TYClass_ExtValueAxisRange::QClass, "Range options", 309, 213, -1},
        {&TYClass_YDChartTriangle::QClass, "Triangle", 115, 203, -1},
        {&TYClass_YDChartXY::QClass, "XY-diagram", 123, 203, -1},
        {&TYClass_YDChartDurovExt::QClass, "Extended", 123, 0, -1},
        {&TYClass_YDChartPiper::QClass, "Piper diagram", 136, 203, -1},
        {&TYClass_YDChartDurov::QClass, "Durov diagram 1996", 137, 203, -1},
        {&TYClass_YDChartGenese::QClass, "Formation diagram (WASK)", 138, 203, -1},
        {&TYClass_DiagParams::QClass, "Parameter list", 132, 203, -1},
        {&TYClass_DiagParam::QClass, "Ca", 110, 203, -1},
        {&TYClass_YDChartDurovN::QClass, "Durov diagram 2020", 137, 0, -1},
        {&TYClass_YDChartSchoeller::QClass, "Schoeller diagram", 355, 0, 7156},
        {&TYClass_SchoellerChartParams::QClass, "Parameter list", 132, 0, 7157},
        {&TYClass_SchoellerChartParam::QClass, "Parameter", 110, 0, 7158},
        {&TYClass_SingleChartParams::QClass, "Parameter list", 132, 0, -1},
        {&TYClass_SingleChartParam::QClass, "Parameter", 110, 0, 5484},
        {&TYClass_YDChartParameters::QClass, "Parameters", 132, 0, -1},
        {&TYClass_YDTimeLineRegression::QClass, "Regression calculation", -1, 0, 8653},
        {&TYClass_TimeLineSourceLink::QClass, "Master series", -1, 0, -1},
        {&TYClass_TimeLineSourceLinks::QClass, "Influencing factor", -1, 0, -1},
        {&TYClass_YDTimeLineGenerator::QClass, "Preferences", 514, 0, -1},
        {&TYClass_YDTimeLineCheckedFixedLine::QClass, "Preferences", 515, 0, -1},
        {&TYClass_ValueParam::QClass, "Measurement parameter", 110, 0, -1},
        {&TYClass_ChartParamsLists::QClass, "Rows", 206, 0, -1},
        {&TYClass_YDSingleCharts::QClass, "Pie/Bar chart", 261, 0, 5465},
        {&TYClass_YDChartGrain::QClass, "Particle size distribution", 307, 0, -1},
        {&TYClass_YDChartHistogram::QClass, "Histogram", 519, 0, -1},
        {&TYClass_XAxisHistogram::QClass, "X-axis", 124, 0, -1},
        {&TYClass_YAxisHistogram::QClass, "Y-axis", 7, 0, -1},
        {&TYClass_YDChartBoxplot::QClass, "Boxplot", 551, 0, -1},
        {&TYClass_XAxisBoxplot::QClass, "X-axis", 124, 0, -1},
        {&TYClass_YAxisBoxplot::QClass, "Y-axis", 7, 0, -1},
        {&TYClass_SimpleSegmentDef::QClass, "Circle segments", 261, 0, -1},
        {&TYClass_ColoredSegmentDef::QClass, "Segment display", 387, 0, -1},
        {&TYClass_AngleParam::QClass, "Angle", 388, 0, 8647},
        {&TYClass_Chart_ValueLegend::QClass, "Legend", 400, 0, -1},
        {&TYClass_YDChartAxisCircle::QClass, "Radius", 6, 203, -1},
        {&TYClass_YDChartCircle::QClass, "Circle diagramm", 433, 0, 8637},
        {&TYClass_YDChartTemplate::QClass, "Diagram layout", 116, 202, -1},
        {&TYClass_YDChartTemplateSingleCharts::QClass, "Diagram layout", 116, 202, -1},
        {&TYClass_YDChartPointLabel::QClass, "Point labels", 117, 203, -1},
        {&TYClass_YDChartLineConnection::QClass, "Connection line", 125, 203, 4779},
        {&TYClass_YDChartDesign::QClass, "Diagram design", 148, 202, 1673},
        {&TYClass_UserPolyLines::QClass, "Areas", 149, 201, -1},
        {&TYClass_UserTexts::QClass, "Labeling", 88, 201, -1},
        {&TYClass_UserSymbols::QClass, "Symbols", 32, 201, -1},
        {&TYClass_UserText::QClass, "Text", 21, 201, 1682},
        {&TYClass_UserSymbol::QClass, "Symbol", 19, 201, 5782},
        {&TYClass_YDChartStiff::QClass, "Stiff diagram", -1, 203, -1},
        {&TYClass_YDTimeLineChart::QClass, "Time series", -1, 203, -1},
        {&TYClass_YDTimeLineAxis::QClass, "Time axis", -1, 202, -1},
        {&TYClass_YDTimeAxisRange::QClass, "Time interval", 139, 203, -1},
        {&TYClass_YDTimeAxisScale::QClass, "Axis range", 55, 202, -1},
        {&TYClass_YDTimeAxisText::QClass, "Text", 21, 202, -1},
    };
    for (const Row& r : rows) {
        // Adds the class name to the message of a failure in this pass. Without it a mismatch
        // would show two values but not the class they belong to.
        SCOPED_TRACE(r.Class->ClassName().toStdString());
        // The object is created through the class info, so one loop can serve unrelated classes.
        // Class is dereferenced here without a check, so a row must name a real class info.
        QuarvoPtr<TY_Quarvo> o = TY_Quarvo::CreateRoot(*r.Class);
        // The table text is read as UTF-8, so a name with characters outside ASCII has to be
        // stored in that encoding. The EXPECT form lets the remaining checks and rows run after a
        // mismatch, and one run reports them all.
        EXPECT_EQ(o->GetUserClassName(), QString::fromUtf8(r.Name));
        EXPECT_EQ(o->GetImageIndex(), r.Image);
        EXPECT_EQ(o->GetClassChangeMsg(), r.Change);
        EXPECT_EQ(o->GetHelpClassID(0), r.Help);
    }
    // The names that depend on the ident an owner gives.
    auto chart = TY_Quarvo::CreateRoot<TYClass_YDChart>();
    // Nothing has set a type yet, so this also fixes the pie as the initial state. It is the same
    // 261 that the table expects from a single-charts object without an owner, and it must be read
    // before the type is changed below.
    EXPECT_EQ(chart->SingleCharts()->GetImageIndex(), 261) << "a pie chart";
    chart->SingleCharts()->SetChartType(ydbar);
    // The image follows the current chart type at the time of the call: after the switch to ydbar
    // the same object answers 262 instead of 261.
    EXPECT_EQ(chart->SingleCharts()->GetImageIndex(), 262);
    // The two Y axes of one time line differ by side: 135 for the right one and 7 for the left
    // one.
    EXPECT_EQ(chart->TimeLineChart()->RightYAxis()->GetImageIndex(), 135);
    EXPECT_EQ(chart->TimeLineChart()->LeftYAxis()->GetImageIndex(), 7);
}

// Asks each collection class to describe itself through GetCollectionClassInfo and compares the
// item class, button frame, change code, hint and lower limit. Settings that matter for a single
// class, such as an upper limit or an exact set of buttons, are checked after the loop and not as
// table columns.
TEST_F(ChartPresentation, CollectionOptions)
{
    // Change is compared with PropsMsg from the collection options, not with GetClassChangeMsg of
    // the class, and the two can differ. TYClass_SchoellerChartParams, for example, has 0 in the
    // table of the first test and 203 here.
    struct Row {
        const TY_ClassInfo* Class;
        const TY_ClassInfo* Item;
        TCollectionFrameOptions Frame;
        quint16 Change;
        quint16 Hint;
    };
    // Only the TYClass_ChartParamsLists row uses tcfb_SpecialButtonSet, which is why its buttons
    // are compared one by one at the end of the test.
    const Row rows[] = {
        {&TYClass_YDChartSeries::QClass, &TYClass_YDChartSerie::QClass, tcfb_allbuttons, 203, 3101},
        {&TYClass_SchoellerChartParams::QClass, &TYClass_SchoellerChartParam::QClass, tcfb_allbuttons, 203,
         3256},
        {&TYClass_SingleChartParams::QClass, &TYClass_SingleChartParam::QClass, tcfb_allbuttons, 203, 3256},
        {&TYClass_DiagParams::QClass, &TYClass_DiagParam::QClass, tcfb_hidebuttons, 203, 3256},
        {&TYClass_YDChartParameters::QClass, &TYClass_YDChartParameter::QClass, tcfb_allbuttons, 0, 5209},
        {&TYClass_ChartParamsLists::QClass, &TYClass_ChartParamsList::QClass, tcfb_SpecialButtonSet, 203, 0},
        {&TYClass_UserPolyLines::QClass, &TYClass_UserPolyLine::QClass, tcfb_allbuttons, 201, 3256},
        {&TYClass_UserTexts::QClass, &TYClass_UserText::QClass, tcfb_allbuttons, 201, 3256},
        {&TYClass_UserSymbols::QClass, &TYClass_UserSymbol::QClass, tcfb_allbuttons, 201, 3256},
        {&TYClass_TimeLineSourceLinks::QClass, &TYClass_TimeLineSourceLink::QClass, tcfb_allbuttons, 203, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Class->ClassName().toStdString());
        QuarvoPtr<TY_Quarvo> o = TY_Quarvo::CreateRoot(*r.Class);
        // Declared inside the loop so that each class fills a new structure. With a shared one, a
        // field that a class leaves alone could still hold the value of the row before.
        TCollectionOptions options;
        o->GetCollectionClassInfo(options);
        // Compares addresses of class infos, so a different class fails even if it shows the same
        // name in the editor.
        EXPECT_EQ(options.CollectionClass, r.Item);
        EXPECT_EQ(options.CollectionFrameOption, r.Frame);
        EXPECT_EQ(options.PropsMsg, r.Change);
        EXPECT_EQ(options.HintRes, r.Hint);
        // The lower limit is the same for all rows, so it is a constant here: each of these
        // collections may be empty.
        EXPECT_EQ(options.MinItemCount, 0);
    }
    auto links = TY_Quarvo::CreateRoot<TYClass_TimeLineSourceLinks>();
    TCollectionOptions linkOptions;
    links->GetCollectionClassInfo(linkOptions);
    // The upper limit is checked for this class alone; the loop above does not look at
    // MaxItemCount.
    EXPECT_EQ(linkOptions.MaxItemCount, 6) << "six influencing factors at most";
    auto regression = TY_Quarvo::CreateRoot<TYClass_YDTimeLineRegression>();
    // The topic is asked of the master source that the regression holds, not of the regression
    // itself, which has its own topic, 8653, in the first test.
    EXPECT_EQ(regression->RegressionMasterSource()->GetHelpClassID(0), 8657);
    auto lists = TY_Quarvo::CreateRoot<TYClass_ChartParamsLists>();
    TCollectionOptions options;
    lists->GetCollectionClassInfo(options);
    // An exact comparison of the whole set: a missing button fails, and so does an additional one.
    // The first flag is wrapped in TCollectionFrameButtons so that the others are combined into a
    // value of that type.
    EXPECT_EQ(options.CollectionFrameButton,
              TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down);
}

}  // namespace
