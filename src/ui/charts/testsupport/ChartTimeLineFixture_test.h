// A small time-line chart for the series frames' tests: a data series
// "Level" and "Rain", a regression "Fit" of Level on Rain (one link, a
// band with an event and a field action, a text result), a generator
// "Gen", a limit line "Limit" with an event, an aggregation "Sum" and a
// special line below Level.
#pragma once

#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionSettings.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "graphics/charts/numeric/TYClass_RegressionWarnings.h"

namespace ChartFramesTest {

// Params holds the root of the tree; the plain pointers are shortcuts to nodes that
// MakeTimeLineTree creates beneath that root, so they are good only as long as the tree behind
// Params lives.
struct TimeLineTree {
    QuarvoPtr<TYClass_YDChartParams> Params;
    TYClass_YDTimeLineSeries* Series = nullptr;
    TYClass_YDTimeLineSerie *Level = nullptr, *Rain = nullptr, *Fit = nullptr, *Gen = nullptr,
                            *Limit = nullptr, *Sum = nullptr;
    TYClass_TimeLineSourceLink* Link = nullptr;
    TYClass_CurveVisualResult* Band = nullptr;
    TYClass_RegressionTextResult* Text = nullptr;
    TYClass_RegressionMesValueEvent* Event = nullptr;
    TYClass_EventFieldAction* Action = nullptr;
    TYClass_YDTimeLineSpecial* Special = nullptr;

    // Goes through Fit, which is null until MakeTimeLineTree has added that series; the builder
    // itself calls this right afterwards.
    TYClass_YDTimeLineRegression* Regression() const { return Fit->Regression(); }
    TYClass_YDTimeLineChart* Chart() const { return Params->YDChart()->TimeLineChart(); }
};

// Builds from the root downwards, since each node is added through its parent: the parameters, the
// series, the regression's parts, then the event and its action.
inline TimeLineTree MakeTimeLineTree()
{
    TimeLineTree t;
    t.Params = TY_Quarvo::CreateRoot<TYClass_YDChartParams>();
    t.Series = QuarvoCast<TYClass_YDTimeLineSeries>(t.Params->TimeLineDrawSeries()->GetSeries());
    // The regression's sources refer to series by name, so the names given here and those set on
    // the sources have to stay the same text.
    t.Level = t.Series->AddSerie(QStringLiteral("Level"), gdtlsData);
    t.Rain = t.Series->AddSerie(QStringLiteral("Rain"), gdtlsData);
    t.Fit = t.Series->AddSerie(QStringLiteral("Fit"), gdtlsRegression);
    t.Gen = t.Series->AddSerie(QStringLiteral("Gen"), gdtlsGenerator);
    t.Limit = t.Series->AddSerie(QStringLiteral("Limit"), gdtlsCheckedFixedLine);
    t.Sum = t.Series->AddSerie(QStringLiteral("Sum"), gdtlsAggregation);
    t.Regression()->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
    t.Link = t.Regression()->RegressionSources()->AddClassToCollection<TYClass_TimeLineSourceLink>();
    t.Link->SetSourceSeriesName(QStringLiteral("Rain"));
    t.Band = t.Regression()->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
    // The event hangs on the band and the action on the event, so reaching Action by hand means
    // walking Fit, Band, Event in that order.
    t.Event = t.Band->MesValueEvents()->AddClassToCollection<TYClass_RegressionMesValueEvent>();
    t.Event->SetEventDestDataType(QStringLiteral("WAS"));
    t.Action = t.Event->EventFieldActions()->AddClassToCollection<TYClass_EventFieldAction>();
    t.Action->SetEventDestField(QStringLiteral("STATUS"));
    t.Action->SetEventValue(QStringLiteral("A"));
    t.Text = t.Regression()->RegressionTextResults()->AddClassToCollection<TYClass_RegressionTextResult>();
    // This line belongs to Level's calculated lines, not to Series, where the builder adds six
    // entries.
    t.Special = t.Level->CalculatedLines()->AddLine();
    // The struct can be returned by value: its plain pointers lead to nodes under the root, not to
    // parts of the struct.
    return t;
}

}  // namespace ChartFramesTest
