/*
 * Builds two chart documents in memory, and saves neither. Both builders take the same path: a new
 * layout, one page frame, a title, then charts placed at fixed coordinates in that frame and bound
 * to the demo's field names. Elements refer to each other by text, not by pointer: the legend
 * names its chart and the regression names its two input series, so these names must stay the same
 * on both sides. The returned QuarvoPtr holds the document; frames and elements are handled
 * through raw pointers and not freed here.
 */
#include "app/Quarvo_DemoChartLayouts.h"

#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_DemoLayoutKit.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/charts/element/TYClass_DrawGDChart.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_TimeLineSourceLink.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/charts/numeric/TYClass_RegressionTextResult.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/document/elements/TYClass_DrawText.h"
#include "graphics/document/elements/TYClass_DrawVarText.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_LegendMacros.h"

// Named: the unit shares its build with the other layouts.
namespace DemoChartLayouts {

using QuarvoDemoLayoutKit::kA4Long;
using QuarvoDemoLayoutKit::kA4Short;
// One font family for the titles, the legend and the regression texts; each place sets its own
// size.
const QString kChartFont = QStringLiteral("Arial");

// Wraps type and field as a formula, so that type "T" and field "CA" give "$T:CA$".
// MapAnalysisFields writes the same pair without the dollar signs, because it sets a field name
// and not a formula.
QString Field(const QString& AType, const char* AField)
{
    return QLatin1Char('$') + AType + QLatin1Char(':') + QString::fromLatin1(AField) + QLatin1Char('$');
}

using QuarvoDemoLayoutKit::AddPageFrame;
using QuarvoDemoLayoutKit::AddToFrame;
using QuarvoDemoLayoutKit::NewLayout;

// The title: a fixed heading and the location's name.
void AddTitle(TYClass_SObjectFrame& AFrame, const QString& AHeading, qint32 AWide)
{
    // Generic because the two title elements are of different classes; each only needs a TextO()
    // with text parameters and a font.
    const auto text = [&](auto* AText, const QString& AValue, int ASize) {
        AText->TextO()->TextParams()->SetText(AValue);
        TYClass_Font* font = AText->TextO()->Font();
        font->SetFontName(kChartFont);
        font->SetFontSize(ASize);
        font->SetFontBold(true);
        font->SetTransparent(true);
    };
    // The halves stand side by side: an AWide of 1900 puts the heading at 140 to 1090 and the
    // location's name at 1090 to 1760. The name's box is 280 narrower, which keeps it inside the
    // right edge.
    text(AddToFrame<TYClass_DrawText>(AFrame, 140, 130, AWide / 2, 150), AHeading, 16);
    text(AddToFrame<TYClass_DrawVarText>(AFrame, 140 + AWide / 2, 140, AWide / 2 - 280, 130),
         QStringLiteral("$LONGNAME$"), 14);
}

// Sets the name and type that the callers rely on: the name is how a legend finds the chart, and
// the type must match the sub-chart the caller configures next, such as PiperChart() for gdtPiper.
TYClass_DrawGDChart* AddChart(TYClass_SObjectFrame& AFrame, TCTO_DiagrammTyp AType, const QString& AName,
                              qint32 AX, qint32 AY, qint32 AWide, qint32 AHigh)
{
    auto* chart = AddToFrame<TYClass_DrawGDChart>(AFrame, AX, AY, AWide, AHigh);
    chart->GetBasic()->SetElementName(AName);
    chart->YDChart()->SetChartType(AType);
    return chart;
}

// The demo's analysis fields under the calculator's parameters; its
// potassium is "KA".
void MapAnalysisFields(TYClass_DiagParams& AParams)
{
    const std::pair<int, const char*> fields[] = {
        {dpCa, "CA"},   {dpMg, "MG"}, {dpNa, "NA"},   {dpK, "KA"},    {dpHCO3, "HCO3"},
        {dpCO3, "CO3"}, {dpCl, "CL"}, {dpSO4, "SO4"}, {dpNO3, "NO3"}, {dpPH, "PH"},
    };
    // A number the calculator has no parameter for is skipped, so one table serves both the Piper
    // and the Durov chart.
    for (const auto& [number, field] : fields)
        if (TYClass_DiagParam* p = AParams.FindParam(number))
            p->SetFieldName(QuarvoDemoWaterAnalysisType + QLatin1Char(':') + QString::fromLatin1(field));
}

// One series of the bound point's analyses, named in the legend.
void AddAnalysisSerie(TYClass_DrawGDChart& AChart)
{
    // The series gets a data source but no formula, since what is plotted comes from the chart's
    // own parameters: the mapped fields for Piper and Durov, the ion list for Schoeller.
    TYClass_YDChartSerie* serie = AChart.YDChartParams()->DrawSeries()->Series()->AddSerie();
    serie->DataSource()->SetDataSourceType(kSummaryLocation);
    serie->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(
        QStringLiteral("Water analyses"));
}

// The page reads from top to bottom: Piper at 350 to 1500, Durov and Schoeller side by side at
// 1550 to 2400, Stiff and the legend at 2450 to 2800. Each row starts 50 below the one before, so
// a taller chart means moving those under it.
QuarvoPtr<TYClass_Graphic> WaterChemistry()
{
    QuarvoPtr<TYClass_Graphic> doc = NewLayout(QStringLiteral("Water chemistry"), kA4Short, kA4Long);
    TYClass_SObjectFrame* frame = AddPageFrame(*doc, kA4Short, kA4Long);
    AddTitle(*frame, QStringLiteral("Water chemistry"), kA4Short - 200);

    TYClass_DrawGDChart* piper = AddChart(*frame, gdtPiper, QuarvoWaterPiperChartName, 150, 350, 1800, 1150);
    MapAnalysisFields(*piper->YDChart()->PiperChart()->GetParams());
    AddAnalysisSerie(*piper);
    TYClass_DrawGDChart* durov = AddChart(*frame, gdtDurov, QuarvoWaterDurovChartName, 150, 1550, 850, 850);
    MapAnalysisFields(*durov->YDChart()->DurovChart()->GetParams());
    AddAnalysisSerie(*durov);

    // Schoeller: the major ions, cations then anions, one category each.
    TYClass_DrawGDChart* schoeller =
        AddChart(*frame, gdtSchoeller, QuarvoWaterSchoellerChartName, 1100, 1550, 850, 850);
    TYClass_SchoellerChartParams* ions = schoeller->YDChart()->SchoellerChart()->GetSchoellerChartParams();
    // Emptied first, so that the chart has just the six categories added below, in their order.
    ions->FreeAll();
    // The first text is the database field, the second the title shown for it.
    const std::pair<const char*, const char*> schoellerIons[] = {
        {"CA", "Ca"}, {"MG", "Mg"}, {"NA", "Na"}, {"CL", "Cl"}, {"SO4", "SO4"}, {"HCO3", "HCO3"}};
    for (const auto& [field, title] : schoellerIons) {
        auto* p = ions->AddClassToCollection<TYClass_SchoellerChartParam>();
        p->SetFormula(Field(QuarvoDemoWaterAnalysisType, field));
        p->SetTitle(QString::fromLatin1(title));
    }
    AddAnalysisSerie(*schoeller);

    // Stiff: the newest analysis, cations left and anions right.
    TYClass_DrawGDChart* stiffChart =
        AddChart(*frame, gdtStiff, QuarvoWaterStiffChartName, 150, 2450, 1100, 350);
    // No series is added here: the Stiff chart carries its own data source and its own choice of
    // record.
    TYClass_YDChartStiff* stiff = stiffChart->YDChart()->StiffChart();
    stiff->YDChartDataSource()->SetDataSourceType(kSummaryLocation);
    stiff->YDTimeAxisRange()->SetStiffRecordType(srt_Last);
    // Each pair makes one row of the figure, so sodium faces chloride in the first. The cation
    // goes to parameter 0 and the anion to parameter 1.
    const std::pair<const char*, const char*> stiffRows[] = {{"NA", "CL"}, {"CA", "HCO3"}, {"MG", "SO4"}};
    for (const auto& [left, right] : stiffRows) {
        auto* row = stiff->ChartParamsLists()->AddClassToCollection<TYClass_ChartParamsList>();
        // Runs before the parameters are used: ParamAt(0) and ParamAt(1) are dereferenced
        // unchecked, so both must exist by then.
        row->AfterCreateOrLoad();
        row->SingleChartParams()->ParamAt(0)->SetFormula(Field(QuarvoDemoWaterAnalysisType, left));
        row->SingleChartParams()->ParamAt(1)->SetFormula(Field(QuarvoDemoWaterAnalysisType, right));
    }

    // The legend of the Piper chart's series.
    auto* legend = AddToFrame<TYClass_DrawGraphicLegend>(*frame, 1300, 2450, 650, 350);
    // Linked by element name, so the legend follows the Piper chart alone, although Durov and
    // Schoeller have a series of the same title.
    legend->GraphicLegend()->LegendOptions()->SetSourceElementName(QuarvoWaterPiperChartName);
    TYClass_Font* font = legend->GraphicLegend()->LegendItemStructure()->Font();
    font->SetFontName(kChartFont);
    font->SetFontSize(9);
    font->SetTransparent(true);
    return doc;
}

// The two input series are added before the regression that names them. Their captions serve as
// keys for that link, while their legend texts come from macros, so changing a legend text leaves
// the regression intact.
QuarvoPtr<TYClass_Graphic> WaterLevels()
{
    QuarvoPtr<TYClass_Graphic> doc = NewLayout(QStringLiteral("Water levels"), kA4Long, kA4Short);
    TYClass_SObjectFrame* frame = AddPageFrame(*doc, kA4Long, kA4Short);
    AddTitle(*frame, QStringLiteral("Water levels"), kA4Long - 200);
    // The chart keeps a margin of 150 at the left, right and bottom: it starts at 350 and is
    // kA4Short - 500 high, so it ends at kA4Short - 150.
    TYClass_DrawGDChart* chart =
        AddChart(*frame, gdtTimeLine, QuarvoWaterLevelChartName, 150, 350, kA4Long - 300, kA4Short - 500);
    TYClass_YDTimeLineSeries* series = chart->YDChartParams()->TimeLineDrawSeries()->Series();
    // The dates upright, so that a reader of the print finds them as words.
    chart->YDChart()->TimeLineChart()->TimeAxis()->AxisText()->Font()->SetFontAngle(0);

    // The level: a curve on the left axis, its mean and its linear trend.
    TYClass_YDTimeLineSerie* level = series->AddSerie(QuarvoLevelSerieCaption);
    level->DataSource()->SetDataSourceType(kSummaryLocation);
    level->DataSource()->SetFormula(Field(QuarvoDemoWaterLevelType, "WLEVEL"));
    level->Graphic()->SetDrawCurve(true);
    level->Graphic()->SetDrawSymbols(false);
    level->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(
        QStringLiteral("$%MESPARAMLONG$"));
    const std::pair<TtlsLine, const char*> lines[] = {{tlsl_mean, "Mean"},
                                                      {tlsl_TrendLinear, "Linear trend"}};
    // Both lines hang on the level series and are calculated from it, so they need no data source
    // of their own.
    for (const auto& [kind, text] : lines) {
        TYClass_YDTimeLineSpecial* line = level->CalculatedLines()->AddLine();
        line->SetSLineType(kind);
        line->SetCalcTimeRange(tlslo_full);
        line->SetShowLine(true);
        line->SetShowInLegend(true);
        line->SetLegendText(QString::fromLatin1(text));
    }

    // The rain: bars on the right axis.
    TYClass_YDTimeLineSerie* rain = series->AddSerie(QuarvoRainSerieCaption);
    rain->DataSource()->SetDataSourceType(kSummaryLocation);
    rain->DataSource()->SetFormula(Field(QuarvoDemoRainType, "RAIN"));
    rain->Calculation()->SetAxisType(tlca_aRight);
    // Curve and symbols are switched off explicitly, leaving the bars as the only drawing of this
    // series.
    rain->Graphic()->SetDrawCurve(false);
    rain->Graphic()->SetDrawSymbols(false);
    rain->Graphic()->SetDrawBar(true);
    // One narrow blue bar a day: the two years fill the chart's width.
    rain->Graphic()->SetBarWide(2);
    TYClass_GraphicSign* bar = rain->Graphic()->BarSignOutLine()->Sign();
    bar->SignDefs()->SetSignTab(QStringLiteral("QUARDEF"));
    bar->SignDefs()->MainSign1()->SetIndex(1);
    // Sign and background share one opaque colour, and the outline below takes it too, so a bar
    // looks evenly filled whatever pattern the sign has. A new colour has to be set in all three
    // places.
    bar->Colors()->SetSignColor(0xD08030);
    bar->Colors()->SetBackColor(0xD08030);
    bar->Colors()->SetTransparent(false);
    rain->Graphic()->BarSignOutLine()->OutLine()->SetColor(0xD08030);
    rain->LegendMacros()->AddClassToCollection<TYClass_LegendMacro>()->SetMacro(
        QStringLiteral("$%MESPARAMLONG$"));

    // The level regressed on the rain of the day before: the fitted curve,
    // its 95 % prediction band and the fit's figures in the upper left.
    TYClass_YDTimeLineSerie* fit = series->AddSerie(QuarvoLevelRegressionCaption, gdtlsRegression);
    TYClass_YDTimeLineRegression* regression = fit->Regression();
    regression->RegressionMasterSource()->SetSourceSeriesName(QuarvoLevelSerieCaption);
    auto* source = regression->RegressionSources()->AddClassToCollection<TYClass_TimeLineSourceLink>();
    source->SetSourceSeriesName(QuarvoRainSerieCaption);
    // With a shift of one day, the level of 5 May is paired with the rain of 4 May.
    source->SetTimeShift(1);
    source->SetTimeShiftType(tiaxrt_days);
    auto* band = regression->CurveVisualResults()->AddClassToCollection<TYClass_CurveVisualResult>();
    band->AfterCreateOrLoad();
    band->SetCalculationMode(clm_PredictionBand);
    // The level is a fraction, and the display name below repeats it as fixed text, so the two
    // have to be changed together.
    band->SetLevelValue(0.95);
    band->SetLevelType(tlt_BothBand);
    band->SetShowLine(true);
    band->SetShowSymbol(false);
    band->SetShowInLegend(true);
    band->SetDisplayName(QStringLiteral("95 % prediction band"));
    // The numbers are heights relative to the chart, counted upwards: R² at 0.95 stands above the
    // formula at 0.89, and both start at 0.02 from the left. A larger font needs a wider gap than
    // 0.06.
    const std::pair<TRegrResTextType, double> texts[] = {{rrtt_RSquare, 0.95},
                                                         {rrtt_RegressionFormula, 0.89}};
    for (const auto& [type, y] : texts) {
        auto* t = regression->RegressionTextResults()->AddClassToCollection<TYClass_RegressionTextResult>();
        t->SetTextType(type);
        t->SetRxPos(0.02);
        t->SetRyPos(y);
        t->SetClipText(true);
        t->Font()->SetFontName(kChartFont);
        t->Font()->SetFontSize(9);
    }
    return doc;
}

}  // namespace DemoChartLayouts

// Builds the document anew on each call, so a caller may change its copy without affecting later
// ones.
QuarvoPtr<TYClass_Graphic> QuarvoWaterChemistryLayout()
{
    return DemoChartLayouts::WaterChemistry();
}

QuarvoPtr<TYClass_Graphic> QuarvoWaterLevelsLayout()
{
    return DemoChartLayouts::WaterLevels();
}
