// The time lines of the chart element: the data pass over the time-line
// series, their final calculation and their legend items.

#include "graphics/charts/element/TYClass_DrawGDChart.h"

#include "data/tables/table/TY_Table.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/charts/mesdata/Quarvo_TimeLinePoints.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDTimeAxisRange.h"
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/charts/model/TYClass_YDTimeLineGenerator.h"
#include "graphics/charts/model/TYClass_YDTimeLineRegression.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/charts/model/TYClass_YDTimeLineSpecial.h"
#include "graphics/charts/numeric/TYClass_CurveVisualResult.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TYClass_Selector.h"

#include <exception>

namespace {

// Every series gives its regression's time range back, however the pass
// ends, so that the next pass loads each for its own range again.
class TRegressionTimeRangesScope {
public:
    explicit TRegressionTimeRangesScope(TYClass_YDTimeLineSeries& ASeries) : FSeries(ASeries) {}
    ~TRegressionTimeRangesScope()
    {
        for (int i = 0; i < FSeries.Count(); ++i)
            if (TYClass_YDTimeLineSerie* s = FSeries.SerieAt(i)) s->SetRegressionTimeRange(false, {});
    }
    TRegressionTimeRangesScope(const TRegressionTimeRangesScope&) = delete;
    TRegressionTimeRangesScope& operator=(const TRegressionTimeRangesScope&) = delete;

private:
    TYClass_YDTimeLineSeries& FSeries;
};

bool IsValueSerie(TYDTimeLineSerieType AType)
{
    return AType == gdtlsData || AType == gdtlsAggregation || AType == gdtlsRegression ||
           AType == gdtlsGenerator;
}

// The name a calculated line without legend text gets after the series'
// text: the type's name, or the macro without its enclosing "$".
QString CalculatedLineTypeText(const TYClass_YDTimeLineSpecial& ALine)
{
    static const QHash<int, int> kNames = {
        {tlsl_min, 6152},
        {tlsl_mean, 6149},
        {tlsl_max, 6148},
        {tlsl_median, 6150},
        {tlsl_TrendLinear, 1425},
        {tlsl_TrendExponentiell, 1428},
        {tlsl_TrendLogarithmisch, 1430},
        {tlsl_TrendPolynomisch2, 1431},
        {tlsl_TrendPolynomisch3, 1432},
        {tlsl_weightedAvarage, 4849},
    };
    if (ALine.SLineType() == tlsl_macro) {
        QString macro = ALine.Macro();
        if (macro.startsWith(QLatin1Char('$'))) macro.remove(0, 1);
        if (macro.endsWith(QLatin1Char('$'))) macro.chop(1);
        return macro;
    }
    return GetResString(kNames.value(int(ALine.SLineType())));
}

}  // namespace

void IChartSeriesBuilder::BuildTimeLineSerie(const TTimeLineBuildCall& Call)
{
    if (Call.List && Call.Request && Call.Result) CalcDataTimeLine(*Call.List, *Call.Request, *Call.Result);
}

// ---- The data pass ----------------------------------------------------------------------------------

void TYClass_DrawGDChart::CreateTimeLinePictures()
{
    if (!DATA_GetMesdataInvidList()) return;
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    if (!series) return;
    const TRegressionTimeRangesScope ranges(*series);
    for (int i = 0; i < series->Count(); ++i)
        if (TYClass_YDTimeLineSerie* s = series->SerieAt(i); s && s->SerieType() == gdtlsRegression)
            s->Regression()->SetDependentSeriesTimeRanges();
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDTimeLineSerie* s = series->SerieAt(i);
        if (!s || s->SerieType() != gdtlsData) continue;
        const qint32 object = qint32(s->DataSource()->MFrameObjIndex()) - 1;
        if (!DATA_GetObject(object)) continue;
        try {
            LoadTimeLineDataSerie(*s, object);
        } catch (const std::exception& e) {
            NoteProblem(QString::fromUtf8(e.what()));
        }
    }
    // The derived series in collection order: each reads what the series
    // before it hold.
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDTimeLineSerie* s = series->SerieAt(i);
        if (!s) continue;
        try {
            switch (s->SerieType()) {
            case gdtlsAggregation:
                if (!series->CalcAggregation(*s))
                    NoteProblem(GetResStringFmt(21762, {s->GetUserClassName()}));
                break;
            case gdtlsRegression: s->Regression()->CalcRegression(); break;
            case gdtlsGenerator: s->Generator()->CalcGeneratorLines(); break;
            case gdtlsCheckedFixedLine: s->CheckedFixedLine()->CalcCheckedFixedLine(); break;
            default: break;
            }
        } catch (const std::exception& e) {
            NoteProblem(QString::fromUtf8(e.what()));
        }
    }
}

void TYClass_DrawGDChart::LoadTimeLineDataSerie(TYClass_YDTimeLineSerie& Serie, qint32 FrameObject)
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(FrameObject);
    if (!list || !loaded) return;
    TYClass_YDTimeLineDataSource* source = Serie.DataSource();
    TTimeLineRequest request;
    source->GetUsedDatTypes(request.DatTypList);
    request.Object = loaded->LoadedObject();
    request.UnitSystem = INFO_UnitSystem();
    request.INVIDType = source->DataSourceType();
    if (source->DataSourceType() != 0) {
        QStringList invids;
        DATA_GetINVIDList(FrameObject, source->DataSourceType(), invids);
        const int index = source->INVObjIndex();
        if (index == 0 || invids.size() < index) return;
        request.INVID = invids.at(index - 1);
        DATA_LoadMessData(request.INVID, request.DatTypList);
    } else {
        TYClass_YQSingleQuery* query = DATA_GetSourceQuery(source->QueryName());
        if (!query) return;
        request.SourceSingleQuery = query;
        DATA_GetFrameObjectID(FrameObject, request.ActFrameObjectType, request.INVID);
        DATA_FrameQueryResultNeeded(*query, request.ActFrameObjectType, request.INVID, nullptr, false);
    }
    Serie.PrepareSpecialMacros();
    const TTimeLineSerieTimeRange range = Serie.LoadTimeRange();
    request.PreSelection = source->PreSelection();
    request.UseSerieTimeRange = range.UseTimeRange;
    request.SerieTimeStart = range.StartAbsolute;
    request.SerieTimeEnd = range.EndAbsolute;
    request.Formel = source->Formula();
    request.TextMacro = Serie.Graphic()->PointLabel()->GetTextMacro();
    request.LegendMacros = Serie.LegendMacros();
    request.SpecialMacros = Serie.SpecialMacros();
    request.Options = TimeLineOption(tlcop_SortResultByTime);
    if (source->NULLNumericToZero()) request.Options |= TimeLineOption(tlcop_NULLNumericToZero);
    if (Serie.NeedSMPIds()) request.Options |= TimeLineOption(tlcop_AddSMPIDs);
    const bool breakAtNull = Serie.Graphic()->BreakCurveNULLValues();
    if (breakAtNull) request.Options |= TimeLineOption(tlcop_AddNULLValuePoints);

    TTimeLineBuildCall call;
    call.List = list;
    call.Request = &request;
    call.Serie = &Serie;
    call.Result = Serie.Pictures();
    call.FrameObject = FrameObject;
    ChartSeriesBuilder().BuildTimeLineSerie(call);

    Serie.ExtValueAxisRangeFromMacros();
    if (breakAtNull) Serie.CheckLineBreakNULL();
    Serie.CheckMesFrequency();
    Serie.CheckCalcStatistic();
    Serie.CalculatedLines()->CalculateMacros(request.Object, request.UnitSystem);
}

// ---- The final calculation ------------------------------------------------------------------------

void TYClass_DrawGDChart::FinalTimeLineCalculation()
{
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    TYClass_YDTimeLineChart* chart = YDChart()->TimeLineChart();
    if (!series) return;
    TYClass_YDTimeAxisRange* range = chart->TimeAxis()->AxisRange();
    double start = 0, end = 0;
    if (!range->FinalStartEnd(start, end, series->MaxTimeStamp, series->MinTimeStamp)) return;
    TYClass_YDTimeLineYAxis* left = chart->LeftYAxis();
    TYClass_YDTimeLineYAxis* right = chart->RightYAxis();
    left->AxisParams()->ResetGesamtMinMax();
    right->AxisParams()->ResetGesamtMinMax();
    const auto axisOf = [&](Ttlca_axis AAxis) { return AAxis == tlca_aRight ? right : left; };

    // Each axis the union of what is drawn on it: the series' shown values,
    // their macro lines, and the shown fixed lines.
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDTimeLineSerie* s = series->SerieAt(i);
        if (!s) continue;
        const TYDTimeLineSerieType type = s->SerieType();
        if (IsValueSerie(type)) {
            TYClass_ValueAxisParams* axis = axisOf(s->Calculation()->AxisType())->AxisParams();
            s->NormiereTimeRange(*range, series->MaxTimeStamp, series->MinTimeStamp);
            s->CalculateShowRangeStatistic(true);
            const TSummaryStatisticResults& shown = s->RangeStatisticResults();
            if (shown.Res_Count > 0 && s->Graphic()->IsVisible())
                axis->UniteGesamtMinMax(shown.Res_Min, shown.Res_Max);
            double lo = 0, hi = 0;
            if (s->CalculatedLines()->GesamtMacroMinMax(lo, hi)) axis->UniteGesamtMinMax(lo, hi);
        } else if (s->FixedLine()->ShowLine()) {
            s->NormiereTimeRange(*range, series->MaxTimeStamp, series->MinTimeStamp);
            const double value = s->FixedLine()->FixedValue();
            axisOf(s->FixedLine()->AxisType())->AxisParams()->UniteGesamtMinMax(value, value);
        }
    }
    left->AxisParams()->CheckGesamtMinMax();
    right->AxisParams()->CheckGesamtMinMax();
    // The legend values of the calculated lines, from the values as they
    // were measured (the times are positions already).
    series->CalculateTimeLineSpecialsLegendText();

    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDTimeLineSerie* s = series->SerieAt(i);
        if (!s || !IsValueSerie(s->SerieType())) continue;
        TYClass_YDTimeLineYAxis* axis = axisOf(s->Calculation()->AxisType());
        axis->AxisParams()->NormiereWerte(*s->Pictures(), 1, 0);
        s->CalculatedLines()->CalculateTrends(*s->Pictures(), false, 0, 1);
        s->NormiereStatistic(*axis->AxisParams());
        if (s->SerieType() == gdtlsRegression)
            s->Regression()->CurveVisualResults()->NormiereDisplayYResults(*axis);
        if (s->SerieType() == gdtlsGenerator)
            s->Generator()->CurveVisualResults()->NormiereDisplayYResults(*axis);
    }
}

// ---- The legend ---------------------------------------------------------------------------------------

void TYClass_DrawGDChart::AddCalculatedLineItems(const TYClass_YDTimeLineSpecials& Lines,
                                                 const QString& MasterText)
{
    for (int i = 0; i < Lines.Count(); ++i) {
        const TYClass_YDTimeLineSpecial* line = Lines.LineAt(i);
        if (!line || !line->ShowLine() || !line->ShowInLegend()) continue;
        auto* item = FLegendItems->AddClassToCollection<TYClass_LegendItem>();
        if (line->LegendText().isEmpty())
            item->SetText(MasterText + QLatin1Char(' ') + CalculatedLineTypeText(*line));
        else
            item->SetText(line->FLegendMakroText.isEmpty() ? line->LegendText() : line->FLegendMakroText);
        item->AddLineLegendSymbol(*line->Line());
    }
}

void TYClass_DrawGDChart::AddTimeLineLegendItems()
{
    TYClass_YDTimeLineSeries* series = YDChartParams()->TimeLineDrawSeries()->Series();
    if (!series) return;
    const auto addSerieItem = [&](TYClass_YDTimeLineSerie& S) {
        TYClass_YDTimeLineGraphic* graphic = S.Graphic();
        if (!graphic->IsVisible() || !graphic->ShowInLegend()) return;
        auto* item = FLegendItems->AddClassToCollection<TYClass_LegendItem>();
        item->SetText(S.GetMasterLegendText());
        if (graphic->DrawCurve()) item->AddCurveLegendSymbol(*graphic->CurveSignOutLine());
        if (graphic->DrawBar()) item->AddSignOutLineFromSignOutLine(*graphic->BarSignOutLine());
        if (graphic->DrawSymbols()) item->AddSymbolLegendSymbol(*graphic->Symbol());
    };
    const auto addCurveResults = [&](TYClass_CurveVisualResults& Results, const QString& MasterText) {
        for (int k = 0; k < Results.Count(); ++k) {
            TYClass_CurveVisualResult* r = Results.ResultAt(k);
            if (!r || !r->ShowInLegend()) continue;
            auto* item = FLegendItems->AddClassToCollection<TYClass_LegendItem>();
            item->SetText(MasterText);
            if (r->ShowLine()) {
                item->AddLineLegendSymbol(*r->CurveLine());
                item->SetText(r->DisplayName());
            }
            if (r->ShowSymbol()) item->AddSymbolLegendSymbol(*r->CurveSymbol());
        }
    };
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDTimeLineSerie* s = series->SerieAt(i);
        if (!s) continue;
        CalcUserTextsLegends(i + 1, *s->LegendMacros());
        const TYDTimeLineSerieType type = s->SerieType();
        const bool fixed = type == gdtlsFixedLine || type == gdtlsCheckedFixedLine;
        if (!fixed && !s->HasPictures()) continue;
        const QString master = s->GetMasterLegendText();
        if (fixed) {
            if (s->FixedLine()->ShowLine() && s->FixedLine()->ShowInLegend()) {
                auto* item = FLegendItems->AddClassToCollection<TYClass_LegendItem>();
                item->SetText(master);
                item->AddLineLegendSymbol(*s->FixedLine()->Line());
            }
            continue;
        }
        if (type == gdtlsAggregation && s->Aggregation()->StatisticType() == tsm_Stack) {
            if (!s->StackGraphic()->DrawStack()) continue;
            // The layers from the top down, as they lie on the chart.
            const TYClass_IDList* ids = s->Aggregation()->SourceSeries();
            for (int k = ids->Count() - 1; k >= 0; --k) {
                const TYClass_YDTimeLineSerie* source = series->SerieAt(int(qint32(ids->GetID(k))) - 1);
                if (!source || source == s) continue;
                auto* item = FLegendItems->AddClassToCollection<TYClass_LegendItem>();
                item->SetText(source->GetMasterLegendText());
                item->AddSignOutLineFromSignOutLine(*source->Graphic()->StackSignOutLine());
            }
            continue;
        }
        addSerieItem(*s);
        if (type == gdtlsAggregation && !(s->Graphic()->IsVisible() && s->Graphic()->ShowInLegend()))
            continue;
        AddCalculatedLineItems(*s->CalculatedLines(), master);
        if (type == gdtlsRegression) addCurveResults(*s->Regression()->CurveVisualResults(), master);
        if (type == gdtlsGenerator) addCurveResults(*s->Generator()->CurveVisualResults(), master);
    }
}
