// The property-tree rules of the chart classes, as the ordered children
// each class shows (TreeChildren): one table, one row per rule and case.
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/charts/ChartsTestFixture_test.h"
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
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/queries/object/TYClass_Selector.h"

#include <functional>
#include <vector>

namespace {

using ChartTreeRules = ChartsTest;

// Reduces the tree entries to their child pointers and keeps the order, so that a result can be
// compared directly with a list of expected objects. Nothing is filtered: a null child stays in
// the list and makes the comparison fail unless null is expected there too.
std::vector<TY_Quarvo*> Shown(const TLogTreeChildren& Children)
{
    std::vector<TY_Quarvo*> shown;
    for (const TLogTreeChild& c : Children)
        shown.push_back(c.Child);
    return shown;
}

// Names for a failure message.
std::string Names(const std::vector<TY_Quarvo*>& Objects)
{
    // Each object becomes its class name, "#" and its Ident, followed by a space. The Ident tells
    // apart two objects of the same class, and a null entry is written as "null" instead of being
    // dereferenced, because this text is needed just when a list is not as expected.
    std::string text;
    for (const TY_Quarvo* o : Objects)
        text +=
            (o ? o->ClassName().toStdString() + "#" + std::to_string(o->Ident) : std::string("null")) + " ";
    return text;
}

// One row of the rule table. Rule is a label for the failure message and may repeat; Type is set
// on the chart before Check runs. Check returns both lists instead of comparing them, so the
// comparison and its message exist once, in the loop. It gets P as a non-const reference because
// some cases have to change the chart before they read its tree.
struct TRuleCase {
    const char* Rule;
    TCTO_DiagrammTyp Type;
    // The children shown and the ones expected, for chart parameters P of
    // chart type Type.
    std::function<std::pair<std::vector<TY_Quarvo*>, std::vector<TY_Quarvo*>>(TYClass_YDChartParams& P)>
        Check;
};

// Builds a table of rules and runs each against chart parameters of its own. Small lambdas fetch
// the objects, rule factories turn a few flags into a Check function, and cases with a special
// set-up have their own lambda in the table. Expected lists hold the very objects reached through
// the getters, so a case fails if the tree shows another instance of the right class, leaves one
// out or changes the order.
TEST_F(ChartTreeRules, EveryClassShowsTheChildrenItsRuleNames)
{
    using R = std::pair<std::vector<TY_Quarvo*>, std::vector<TY_Quarvo*>>;
    // These accessors take P as an argument because the table is built before any chart parameters
    // exist; they are evaluated when the loop calls Check.
    auto chart = [](TYClass_YDChartParams& P) { return P.YDChart(); };
    auto series = [](TYClass_YDChartParams& P) { return P.DrawSeries()->Series(); };
    // Index 0 exists because the loop adds one series before it calls Check. A case that uses this
    // accessor depends on that step.
    auto serie = [](TYClass_YDChartParams& P) { return P.DrawSeries()->Series()->SerieAt(0); };
    // The chart parameters: the definition, the series of the kind, the design.
    auto paramsRule = [&](bool WithSeries) {
        // The returned function runs long after paramsRule has returned, so it copies what it
        // needs. A capture by reference would leave WithSeries, a parameter of the factory,
        // dangling.
        return [=](TYClass_YDChartParams& P) -> R {
            // The order is part of the rule. For gdtXY the list is definition, series, design; for
            // gdtUnknown, with WithSeries false, it is definition and design.
            std::vector<TY_Quarvo*> expected = {chart(P)};
            if (WithSeries) expected.push_back(series(P));
            expected.push_back(P.ChartDesign());
            return {Shown(P.TreeChildren()), expected};
        };
    };
    // The definition: the kind's settings and the template.
    auto chartRule = [&](bool WithTemplate) {
        return [=](TYClass_YDChartParams& P) -> R {
            // The expected settings object comes from KindChild for the type the chart has now, so
            // one rule serves many kinds without naming their classes. What is checked is that the
            // tree agrees with KindChild. For gdtSingleCharts the list ends here; for gdtXY the
            // template follows.
            std::vector<TY_Quarvo*> expected = {chart(P)->KindChild(chart(P)->ChartType())};
            if (WithTemplate) expected.push_back(P.ChartTemplate());
            return {Shown(chart(P)->TreeChildren()), expected};
        };
    };
    // Takes the expected list as a function of the series, since the series does not exist yet
    // when the table is built. Shown and expected children are read from the same series object,
    // so the pointers can be equal.
    auto serieRule = [&](std::function<std::vector<TY_Quarvo*>(TYClass_YDChartSerie&)> Expected) {
        return [=](TYClass_YDChartParams& P) -> R {
            return {Shown(serie(P)->TreeChildren()), Expected(*serie(P))};
        };
    };
    // The longest of the four series lists, used for the XY chart. The other three are shorter
    // selections with the shared entries in the same order.
    auto xySerie = [](TYClass_YDChartSerie& S) -> std::vector<TY_Quarvo*> {
        return {S.DataSource(),
                S.XYSeriesParameters(),
                S.Symbol(),
                S.YDChartLineConnection(),
                static_cast<TY_Quarvo*>(S.CalculatedLines()),
                S.PointLabel(),
                S.LegendMacros()};
    };
    // Compared with the XY list, the XY parameters and the calculated lines are missing; the
    // connection line and the point labels remain.
    auto circleSerie = [](TYClass_YDChartSerie& S) -> std::vector<TY_Quarvo*> {
        return {S.DataSource(), S.Symbol(), S.YDChartLineConnection(), S.PointLabel(), S.LegendMacros()};
    };
    auto curveSerie = [](TYClass_YDChartSerie& S) -> std::vector<TY_Quarvo*> {
        // Here the line inside the connection is expected, not the connection object itself, so
        // the editor shows one level less. There are no point labels in this list.
        return {S.DataSource(), S.Symbol(), S.YDChartLineConnection()->GetLine(), S.LegendMacros()};
    };
    // The list for Piper and triangle charts: point labels but no connection line.
    auto plainSerie = [](TYClass_YDChartSerie& S) -> std::vector<TY_Quarvo*> {
        return {S.DataSource(), S.Symbol(), S.PointLabel(), S.LegendMacros()};
    };
    // The contour, the main divisions and the help divisions are expected in each case; the flags
    // add the rest. Each outer line comes directly after its own divisions, so OuterLines is
    // tested twice. XY with three true flags gives seven children; a circle with only Labels gives
    // four: labels, contour, main divisions, help divisions.
    auto templateRule = [](bool Labels, bool ParameterLabels, bool OuterLines) {
        return [=](TYClass_YDChartParams& P) -> R {
            TYClass_YDChartTemplate* t = P.ChartTemplate();
            std::vector<TY_Quarvo*> expected;
            if (Labels) expected.push_back(t->GetLabels());
            if (ParameterLabels) expected.push_back(t->GetParameters());
            expected.push_back(t->GetContour());
            expected.push_back(t->GetMainDivisions());
            if (OuterLines) expected.push_back(t->GetMainOuterLine());
            expected.push_back(t->GetHelpDivisions());
            if (OuterLines) expected.push_back(t->GetHelpOuterLine());
            return {Shown(t->TreeChildren()), expected};
        };
    };
    auto sourceRule = [](bool Children) {
        return [=](TYClass_YDChartParams& P) -> R {
            TYClass_YDChartDataSource* s = P.DrawSeries()->Series()->SerieAt(0)->DataSource();
            std::vector<TY_Quarvo*> expected;
            // With Children false the list stays empty, and the case then demands that the data
            // source shows nothing at all.
            if (Children) expected = {s->PreSelection(), s->TableSelection()};
            return {Shown(s->TreeChildren()), expected};
        };
    };

    // Declared outside the table because the value-parameter case returns pointers to children of
    // this object, and the loop still uses them after Check has returned. A holder local to that
    // lambda would be gone by then.
    QuarvoPtr<TYClass_ValueParam> valueParam;
    // The rows do not depend on each other, so they can be added or moved freely. Lambdas that use
    // the accessors or valueParam capture by reference, which is valid because the table is used
    // only inside this test.
    const TRuleCase cases[] = {
        // Chart parameters by chart type.
        {"params", gdtUnknown, paramsRule(false)},
        {"params", gdtTri, paramsRule(true)},
        {"params", gdtXY, paramsRule(true)},
        {"params", gdtGeneseBbg, paramsRule(true)},
        {"params", gdtPiper, paramsRule(true)},
        {"params", gdtDurov, paramsRule(true)},
        {"params", gdtSingleCharts, paramsRule(false)},
        {"params", gdtGrain, paramsRule(true)},
        {"params", gdtSchoeller, paramsRule(true)},
        {"params", gdtRose, paramsRule(false)},
        {"params", gdtCircle, paramsRule(true)},
        {"params", gdtStiff, paramsRule(false)},
        {"params", gdtBoxplot, paramsRule(false)},
        {"params", gdtHistogram, paramsRule(false)},
        {"params", gdtDurovN, paramsRule(true)},
        // A time line shows its time-line series.
        {"params", gdtTimeLine,
         [&](TYClass_YDChartParams& P) -> R {
             // The series come from TimeLineDrawSeries, not from DrawSeries, so paramsRule does
             // not fit. The series that the loop adds to DrawSeries must not appear here.
             return {Shown(P.TreeChildren()),
                     std::vector<TY_Quarvo*>{chart(P), P.TimeLineDrawSeries()->Series(), P.ChartDesign()}};
         }},
        // The chart definition by chart type.
        {"chart", gdtTri, chartRule(true)},
        {"chart", gdtXY, chartRule(true)},
        {"chart", gdtTimeLine, chartRule(true)},
        {"chart", gdtGeneseBbg, chartRule(true)},
        {"chart", gdtPiper, chartRule(true)},
        {"chart", gdtDurov, chartRule(true)},
        {"chart", gdtSingleCharts, chartRule(false)},
        {"chart", gdtGrain, chartRule(true)},
        {"chart", gdtSchoeller, chartRule(true)},
        {"chart", gdtCircle, chartRule(true)},
        {"chart", gdtStiff, chartRule(true)},
        {"chart", gdtBoxplot, chartRule(true)},
        {"chart", gdtHistogram, chartRule(true)},
        {"chart", gdtDurovN, chartRule(true)},
        {"chart: a rose shows nothing", gdtRose,
         [&](TYClass_YDChartParams& P) -> R {
             return {Shown(chart(P)->TreeChildren()), {}};
         }},
        {"chart: no chart shows nothing", gdtUnknown,
         [&](TYClass_YDChartParams& P) -> R {
             return {Shown(chart(P)->TreeChildren()), {}};
         }},
        {"chart outside chart parameters", gdtXY,
         [](TYClass_YDChartParams&) -> R {
             // A chart without chart parameters above it. The type in the row goes to the
             // parameters the loop creates, which this case ignores. The free object may end with
             // the lambda, since both returned lists are expected to be empty.
             auto free = TY_Quarvo::CreateRoot<TYClass_YDChart>();
             return {Shown(free->TreeChildren()), {}};
         }},
        // A series by chart type.
        {"serie", gdtXY, serieRule(xySerie)},
        {"serie", gdtCircle, serieRule(circleSerie)},
        {"serie", gdtGrain, serieRule(curveSerie)},
        {"serie", gdtSchoeller, serieRule(curveSerie)},
        {"serie", gdtPiper, serieRule(plainSerie)},
        {"serie", gdtTri, serieRule(plainSerie)},
        {"serie outside chart parameters", gdtXY,
         [](TYClass_YDChartParams&) -> R {
             auto free = TY_Quarvo::CreateRoot<TYClass_YDChartSerie>();
             return {Shown(free->TreeChildren()), {}};
         }},
        // A data source: no children in a grain chart.
        {"data source", gdtXY, sourceRule(true)},
        {"data source", gdtGrain, sourceRule(false)},
        // The template by chart type; nothing outside chart parameters.
        {"template", gdtXY, templateRule(true, true, true)},
        {"template", gdtRose, templateRule(false, true, false)},
        {"template", gdtCircle, templateRule(true, false, false)},
        {"template outside chart parameters", gdtXY,
         [](TYClass_YDChartParams&) -> R {
             auto free = TY_Quarvo::CreateRoot<TYClass_YDChartTemplate>();
             return {Shown(free->TreeChildren()), {}};
         }},
        // The parameter: the box's outline and the outliers' symbol under a
        // box plot only.
        {"parameter in a box plot", gdtBoxplot,
         [](TYClass_YDChartParams& P) -> R {
             // No parameter is added first, so the case also relies on a new box plot having one
             // at index 0.
             TYClass_YDChartParameter* p = P.YDChart()->Boxplot()->GetYDChartParameters()->ParameterAt(0);
             return {Shown(p->TreeChildren()),
                     {p->GetChartParameterOptions_Boxplot()->SignOutLine(),
                      p->GetChartParameterOptions_Boxplot()->DataSeqSymbol()}};
         }},
        {"parameter elsewhere", gdtXY,
         [](TYClass_YDChartParams& P) -> R {
             // The counterpart to the box-plot case: a parameter reached from an XY axis has no
             // children.
             return {Shown(P.YDChart()->XYChart()->XAxis()->GetChartParameter()->TreeChildren()), {}};
         }},
        // The axis: its scale, not on an XY category axis.
        {"axis", gdtXY,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDChartAxis* x = P.YDChart()->XYChart()->XAxis();
             return {Shown(x->TreeChildren()), {x->GetAxisParams()}};
         }},
        {"axis of categories", gdtXY,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDChartAxis* x = P.YDChart()->XYChart()->XAxis();
             // The flag has to be set before the tree is read, because the children are worked out
             // from the current state. Both axes get it, to show that it matters for X alone.
             x->GetChartParameter()->SetRecordsBuildXCategories(true);
             TYClass_YDChartAxis* y = P.YDChart()->XYChart()->YAxis();
             y->GetChartParameter()->SetRecordsBuildXCategories(true);
             std::vector<TY_Quarvo*> shown = Shown(x->TreeChildren());
             // The children of Y are appended to those of X and a single entry is expected, the
             // scale of Y. So X must add nothing, while Y keeps its scale although it has the same
             // flag.
             for (const TLogTreeChild& c : y->TreeChildren())
                 shown.push_back(c.Child);
             return {shown, {y->GetAxisParams()}};
         }},
        // Single charts: the template of a pie chart only.
        {"pie chart", gdtSingleCharts,
         [](TYClass_YDChartParams& P) -> R {
             // No type is set here, so the case tests the initial state, which is the pie chart.
             TYClass_YDSingleCharts* s = P.YDChart()->SingleCharts();
             return {
                 Shown(s->TreeChildren()),
                 {s->GetYDChartDataSource(), s->GetSingleChartParams(), s->GetChartTemplateSingleCharts()}};
         }},
        {"bar chart", gdtSingleCharts,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDSingleCharts* s = P.YDChart()->SingleCharts();
             // Switching to bars before the tree is read removes the template from the list; data
             // source and parameters stay.
             s->SetChartType(ydbar);
             return {Shown(s->TreeChildren()), {s->GetYDChartDataSource(), s->GetSingleChartParams()}};
         }},
        {"single-chart parameter", gdtSingleCharts,
         [](TYClass_YDChartParams& P) -> R {
             // A parameter is added here and used directly, so the case does not depend on what
             // the list holds at first.
             auto* p = P.YDChart()
                           ->SingleCharts()
                           ->GetSingleChartParams()
                           ->AddClassToCollection<TYClass_SingleChartParam>();
             return {Shown(p->TreeChildren()), {p->SignOutLine()}};
         }},
        {"single-chart parameter of a Stiff row", gdtStiff,
         [](TYClass_YDChartParams& P) -> R {
             auto* row = P.YDChart()
                             ->StiffChart()
                             ->ChartParamsLists()
                             ->AddClassToCollection<TYClass_ChartParamsList>();
             // The new row is expected to bring its own parameter at index 0. Unlike the parameter
             // of a single chart above, it does not show its outline.
             return {Shown(row->SingleChartParams()->ParamAt(0)->TreeChildren()), {}};
         }},
        // Stiff: no Y axis.
        {"Stiff", gdtStiff,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDChartStiff* s = P.YDChart()->StiffChart();
             return {Shown(s->TreeChildren()),
                     {s->YDChartDataSource(), s->YDChartAxisX(), s->ChartParamsLists(), s->YDTimeAxisRange(),
                      s->SignOutLine()}};
         }},
        // Box plot and histogram axes.
        {"box plot", gdtBoxplot,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDChartBoxplot* b = P.YDChart()->Boxplot();
             // The tree shows the first parameter itself, not the collection that holds it, so the
             // editor skips that level.
             return {Shown(b->TreeChildren()),
                     {b->GetYDChartDataSource(), b->GetYDChartParameters()->ParameterAt(0),
                      b->GetYDTimeAxisRange(), b->GetXAXisBoxplot(), b->GetYAXisBoxplot()}};
         }},
        {"box-plot axes", gdtBoxplot,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDChartBoxplot* b = P.YDChart()->Boxplot();
             // Both axes are read into one list and one entry is expected. The X axis must
             // therefore be empty, and the Y axis shows the scale of its inner YDChartAxis, not
             // that axis as a level of its own.
             std::vector<TY_Quarvo*> shown = Shown(b->GetXAXisBoxplot()->TreeChildren());
             for (TY_Quarvo* c : Shown(b->GetYAXisBoxplot()->TreeChildren()))
                 shown.push_back(c);
             return {shown, {b->GetYAXisBoxplot()->YDChartAxis()->GetAxisParams()}};
         }},
        {"histogram axes", gdtHistogram,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDChartHistogram* h = P.YDChart()->Histogram();
             std::vector<TY_Quarvo*> shown = Shown(h->GetXAxisHistogram()->TreeChildren());
             for (TY_Quarvo* c : Shown(h->GetYAxisHistogram()->TreeChildren()))
                 shown.push_back(c);
             // The same rule as for the box-plot axes: nothing from X, and from Y the scale of the
             // inner axis.
             return {shown, {h->GetYAxisHistogram()->YDChartAxis()->GetAxisParams()}};
         }},
        // DurovN: the XY plots only while drawn.
        {"DurovN extension off", gdtDurovN,
         [](TYClass_YDChartParams& P) -> R {
             // UseExt is not touched, so this also fixes that the extension is off in a new chart.
             return {Shown(P.YDChart()->DurovN()->YDChartDurovExt()->TreeChildren()), {}};
         }},
        {"DurovN extension on", gdtDurovN,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_YDChartDurovExt* e = P.YDChart()->DurovN()->YDChartDurovExt();
             // The same object changes its children with this switch: none before, and then the
             // right plot followed by the bottom one.
             e->SetUseExt(true);
             return {Shown(e->TreeChildren()), {e->YDChartDurovXYRight(), e->YDChartDurovXYBottom()}};
         }},
        // The value parameter: its coloured segments.
        {"value parameter", gdtUnknown,
         [&](TYClass_YDChartParams&) -> R {
             // Stored in the variable outside the table, which keeps the object alive for the
             // comparison. The expected child lies two steps down: SegmentDef itself does not
             // appear in the tree.
             valueParam = TY_Quarvo::CreateRoot<TYClass_ValueParam>();
             return {Shown(valueParam->TreeChildren()), {valueParam->SegmentDef()->ColoredSegmentDef()}};
         }},
        // A user symbol: the symbol's definitions and outline.
        {"user symbol", gdtXY,
         [](TYClass_YDChartParams& P) -> R {
             auto* s = P.ChartDesign()->GetUserSymbols()->AddClassToCollection<TYClass_UserSymbol>();
             // The children belong to the inner symbol from GetSymbol, which is itself left out of
             // the tree.
             return {Shown(s->TreeChildren()), {s->GetSymbol()->SymbolDefs(), s->GetSymbol()->SignOutLine()}};
         }},
        // The value-axis parameters of a time line show their range options
        // without a user range.
        {"time-line Y axis scale", gdtTimeLine,
         [](TYClass_YDChartParams& P) -> R {
             TYClass_ValueAxisParams* a = P.YDChart()->TimeLineChart()->LeftYAxis()->AxisParams();
             return {Shown(a->TreeChildren()), {a->GetExtValueAxisRange()}};
         }},
    };
    for (const TRuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.Rule) + ", chart type " + std::to_string(int(c.Type)));
        // New parameters for each case, because some checks change the chart, for example with
        // SetUseExt or SetChartType. With a shared object those changes would reach the rows that
        // follow.
        auto params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
        params->YDChart()->SetChartType(c.Type);
        // Added for all chart types, also those that show no series, so that SerieAt(0) is valid
        // in any rule. It has to come before Check.
        params->DrawSeries()->Series()->AddSerie();
        // The lists hold plain pointers, most of them into params, so they must be used before
        // params goes away at the end of this pass.
        const auto [shown, expected] = c.Check(*params);
        // Equal means the same objects in the same order and number. The raw comparison would
        // print addresses, so both lists are also written out by class name and Ident.
        EXPECT_EQ(shown, expected) << "shown: " << Names(shown) << "\nexpected: " << Names(expected);
    }
}

}  // namespace
