// The data pass of the chart element: which data is requested for which
// series and frame object, in which order, and what runs after loading.

#include "graphics/charts/element/TYClass_DrawGDChart.h"

#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/charts/mesdata/Quarvo_GrainSeries.h"
#include "graphics/charts/mesdata/Quarvo_PointSeries.h"
#include "graphics/charts/mesdata/Quarvo_ValueSeries.h"
#include "graphics/charts/mesdata/Quarvo_WaterSeries.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "graphics/charts/model/TYClass_YDChartCircle.h"
#include "graphics/charts/model/TYClass_YDChartHistogram.h"
#include "graphics/charts/model/TYClass_YDChartParameter.h"
#include "graphics/charts/model/TYClass_YDChartPointLabel.h"
#include "graphics/charts/model/TYClass_YDChartSeries.h"
#include "graphics/charts/model/TYClass_YDChartStiff.h"
#include "graphics/charts/model/TYClass_YDChartTriangle.h"
#include "graphics/charts/model/TYClass_YDChartXY.h"
#include "graphics/charts/model/TYClass_YDSingleCharts.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TYClass_Selector.h"

#include <exception>

namespace {

// The measurement-data builders of every chart kind.
class TMesdataSeriesBuilder : public IChartSeriesBuilder {
public:
    // Dispatches one build call by chart type. The types that fill a series table write into
    // Call.Result, which the caller must have set. Stiff, box plot and histogram take the chart
    // object itself, so their Result may be null. Grain and time line have no case here and fall
    // through to default without doing anything. Exceptions are not caught here; they reach the
    // catch in CreateSeriePictures.
    void BuildSerie(const TChartBuildCall& Call) override
    {
        const TSeriesRequest& r = *Call.Request;
        TYClass_MesdataInvidList& list = *Call.List;
        TYClass_YDChart& chart = *Call.Chart;
        switch (Call.Type) {
        case gdtTri: {
            TYClass_YDChartTriangle* t = chart.Triangle();
            MakeTriangleSerie(list, r, t->LeftEdge()->Formula(), t->UpperEdge()->Formula(),
                              t->RightEdge()->Formula(), *Call.Result);
            break;
        }
        case gdtXY: {
            TYClass_YDChartXY* xy = chart.XYChart();
            TXYSerieRequest q;
            // The data sequence test comes first, so a chart that answers yes to both questions
            // reads data sequences. A chart that answers no to both reads plain measurements.
            q.Source = chart.IsDataSeqXYChart()                  ? xys_DataSequences
                       : chart.IsDynamicMeasurementDataXYChart() ? xys_DynamicMeasurementData
                                                                 : xys_Measurements;
            q.XAxis = xy->XAxis();
            q.YAxis = xy->YAxis();
            // The series may be null. Its formulas then stay empty and the axis parameters supply
            // them, and the sort field is empty as well.
            TYClass_YDChartSerie* s = Call.Serie;
            q.XFormula = s ? s->XYSeriesParameters()->XFormula() : QString();
            // A series formula overrides the one of the axis, and an empty one falls back to it. X
            // and Y are decided separately, so a series may replace just one of the two.
            if (q.XFormula.isEmpty()) q.XFormula = xy->XAxis()->GetChartParameter()->Formula();
            q.YFormula = s ? s->XYSeriesParameters()->YFormula() : QString();
            if (q.YFormula.isEmpty()) q.YFormula = xy->YAxis()->GetChartParameter()->Formula();
            q.SortField = s ? s->YDChartLineConnection()->SortField() : QString();
            MakeXYSerie(list, r, q, *Call.Result);
            break;
        }
        case gdtGeneseBbg: MakeGeneseSerie(list, r, *chart.GeneseChart()->GetParams(), *Call.Result); break;
        case gdtPiper: MakePiperSerie(list, r, *chart.PiperChart(), *Call.Result); break;
        case gdtDurov: MakeDurovSerie(list, r, *chart.DurovChart()->GetParams(), *Call.Result); break;
        case gdtSingleCharts:
            CalculateSingleChartsValues(list, r, *chart.SingleCharts()->GetSingleChartParams(), *Call.Result);
            break;
        case gdtSchoeller: MakeSchoellerSerie(list, r, *chart.SchoellerChart(), *Call.Result); break;
        case gdtCircle: {
            TYClass_YDChartCircle* c = chart.CircleChart();
            MakeCircleSerie(list, r, *c->GetYDChartAxisCircle(), *c->GetAngleParam(),
                            Call.Serie ? Call.Serie->YDChartLineConnection()->SortField() : QString(),
                            *Call.Result);
            break;
        }
        case gdtStiff: MakeStiffChart(list, r, *chart.StiffChart()); break;
        case gdtBoxplot: MakeBoxplot(list, r, *chart.Boxplot()); break;
        case gdtHistogram: MakeHistogram(list, r, *chart.Histogram()); break;
        case gdtDurovN: MakeDurovNSerie(list, r, *chart.DurovN(), *Call.Result); break;
        default: break;
        }
    }
};

// Returns a reference to the pointer, so that SetChartSeriesBuilder can assign through it. Null
// means that no builder is installed. As a function-local static it is initialised on first use
// and does not depend on the start order of other globals.
IChartSeriesBuilder*& InstalledBuilder()
{
    static IChartSeriesBuilder* builder = nullptr;
    return builder;
}

// What the builders ask of the progress: the shared window's cancel flag.
class TChartActionProgress : public IChartProgress {
public:
    void Pump() override {}
    bool Cancelled() const override { return QuarvoActionCancelled(); }
};

// The progress window of the frame-object loop, closed on every way out.
class TChartProgressScope {
public:
    // The window is fetched once and kept, so the destructor stops the capture on the same window
    // that started it. Without a window both calls are skipped.
    TChartProgressScope(int Count) : FWindow(QuarvoActionWindow())
    {
        if (FWindow) FWindow->StartCaptureMain(quint32(1494), Count, ydaOpt_AllowCancel);
    }
    ~TChartProgressScope()
    {
        if (FWindow) FWindow->StopCaptureMain();
    }
    // A copy would stop the capture a second time when it goes out of scope.
    TChartProgressScope(const TChartProgressScope&) = delete;
    TChartProgressScope& operator=(const TChartProgressScope&) = delete;

private:
    IQuarvoActionWindow* FWindow;
};

}  // namespace

// Stores the bare pointer and takes no ownership: the builder must stay alive until another one or
// null is set. Null brings back the built-in measurement-data builder.
void SetChartSeriesBuilder(IChartSeriesBuilder* Builder)
{
    InstalledBuilder() = Builder;
}

// Looks the installed builder up on every call, so a change takes effect with the next series
// built. The returned reference is meant for immediate use, not for keeping across a change.
IChartSeriesBuilder& ChartSeriesBuilder()
{
    static TMesdataSeriesBuilder mesdata;
    return InstalledBuilder() ? *InstalledBuilder() : mesdata;
}

// Fills List with the data types the chart needs and says whether there is anything to load. True
// with an empty list is a valid answer, as for time lines and object-based XY charts. False ends
// CreateElementPictures early, before loading and before the legend.
bool TYClass_DrawGDChart::CollectUsedDataTypes(QStringList& List) const
{
    List.clear();
    TYClass_YDChart* chart = YDChart();
    switch (ChartTypeTraitsOf(Type()).DataTypes) {
    case TChartDataTypesRule::None: return false;
    case TChartDataTypesRule::Triangle:
        if (!chart->Triangle()->EdgesDefined()) return false;
        chart->Triangle()->GetUsedDatTypes(List);
        return true;
    case TChartDataTypesRule::XY:
        if (!chart->XYChart()->AxisDefined()) return false;
        // A chart based on objects needs no measurement types, so its list stays empty while the
        // result is still true.
        if (!chart->IsBasedOnQuarvoObjectChart()) {
            chart->XYChart()->GetUsedDatTypes(List);
            // The series may carry formulas of their own. Their types are collected apart and
            // merged without duplicates, so a type used by an axis and by a series is requested
            // once.
            QStringList series;
            YDChartParams()->DrawSeries()->Series()->GetUsedDatTypes(series);
            for (const QString& t : series)
                if (!List.contains(t)) List << t;
        }
        return true;
    case TChartDataTypesRule::TimeLine: return true;
    // Three chart types share this rule. The type is the same for the three tests, so at most one
    // of them adds anything.
    case TChartDataTypesRule::Calculator:
        if (Type() == gdtPiper) chart->PiperChart()->GetParams()->GetUsedDatTypes(List);
        if (Type() == gdtDurov) chart->DurovChart()->GetParams()->GetUsedDatTypes(List);
        if (Type() == gdtGeneseBbg) chart->GeneseChart()->GetParams()->GetUsedDatTypes(List);
        return true;
    case TChartDataTypesRule::SingleCharts:
        chart->SingleCharts()->GetSingleChartParams()->GetUsedDatTypes(List);
        return true;
    case TChartDataTypesRule::Grain: List << kGrainDataType; return true;
    case TChartDataTypesRule::Schoeller: chart->SchoellerChart()->GetUsedDatTypes(List); return true;
    case TChartDataTypesRule::Circle: chart->CircleChart()->GetUsedDatTypes(List); return true;
    case TChartDataTypesRule::Stiff:
        chart->StiffChart()->ChartParamsLists()->GetUsedDatTypes(List);
        return true;
    case TChartDataTypesRule::Definition:
        if (Type() == gdtBoxplot) chart->Boxplot()->GetUsedDatTypes(List);
        if (Type() == gdtHistogram) chart->Histogram()->GetUsedDatTypes(List);
        if (Type() == gdtDurovN) chart->DurovN()->GetUsedDatTypes(List);
        return true;
    }
    return false;
}

// The data source of a chart whose definition loads once per frame object.
static TYClass_YDChartDataSource* OwnDataSource(TYClass_YDChart& Chart)
{
    switch (Chart.ChartType()) {
    case gdtSingleCharts: return Chart.SingleCharts()->GetYDChartDataSource();
    case gdtStiff: return Chart.StiffChart()->YDChartDataSource();
    case gdtBoxplot: return Chart.Boxplot()->GetYDChartDataSource();
    case gdtHistogram: return Chart.Histogram()->GetYDChartDataSource();
    // Null makes loadObject return without loading, so a type that gets the OwnSource rule also
    // needs a case in this switch.
    default: return nullptr;
    }
}

// Runs the whole data pass in a fixed order: clear, find the data types, load the objects, do the
// final calculation of the type, build the legend. The final calculation works on what the load
// left behind, so it must not move in front of it.
void TYClass_DrawGDChart::CreateElementPictures()
{
    // Clearing comes before the check of the data types, so the early return below also starts
    // from the cleared state.
    ClearElementPictures();
    QStringList types;
    if (!CollectUsedDataTypes(types)) {
        // A triangle without its edges or an XY chart without its axes says
        // why it shows nothing.
        if (Type() == gdtTri || Type() == gdtXY) NoteProblem(GetResString(10482));
        return;
    }
    const TChartTypeTraits& traits = ChartTypeTraitsOf(Type());
    TYClass_YDChart* chart = YDChart();
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();

    // One object: all series of it; a failing series is noted and the
    // others are still built.
    const auto loadObject = [&](qint32 Object) {
        // An own-source chart is built once per object with a null series, and the series loop is
        // left out. The other types are built once per object and series, with the data source of
        // that series.
        if (traits.Load == TChartLoadRule::OwnSource) {
            if (TYClass_YDChartDataSource* source = OwnDataSource(*chart))
                CreateSeriePictures(Object, types, *source, nullptr);
            return;
        }
        for (int i = 0; i < series->Count(); ++i) {
            TYClass_YDChartSerie* s = series->SerieAt(i);
            CreateSeriePictures(Object, types, *s->DataSource(), s);
        }
    };
    const auto loadOnce = [&]() {
        if (traits.Load == TChartLoadRule::Grain) CreateGrainPictures();
        if (traits.Load == TChartLoadRule::TimeLine) CreateTimeLinePictures();
    };

    // Outside a multi-object frame the index -1 stands for the single object. Within one, the
    // indices run from 0 to count - 1, and a count of zero skips loading altogether while the
    // final calculation still runs.
    if (!INFO_IsPartOfMFrame()) {
        if (traits.Load == TChartLoadRule::Grain || traits.Load == TChartLoadRule::TimeLine)
            loadOnce();
        else
            loadObject(-1);
    } else if (const qint32 count = GetDATA_ObjectCount(); count > 0) {
        // Lives until the end of this branch, so the window closes before the final calculation,
        // also when an exception leaves the loop. Cancelling is tested before each object: the one
        // in work is finished, and what was loaded so far goes into the final calculation.
        TChartProgressScope progress(count);
        if (traits.Load == TChartLoadRule::Grain || traits.Load == TChartLoadRule::TimeLine)
            loadOnce();
        else
            for (qint32 i = 0; i < count && !QuarvoActionCancelled(); ++i)
                loadObject(i);
    }

    // The final calculation of the type; an axis that fails is noted and the
    // legend is still built.
    try {
        switch (traits.Final) {
        case TChartFinalRule::None: break;
        case TChartFinalRule::TimeLine:
            // The time-line series may be missing. Both calculations are then left out, and the
            // legend is still built.
            if (TYClass_YDTimeLineSeries* timeLines = YDChartParams()->TimeLineDrawSeries()->Series()) {
                timeLines->CalculateSummaryStatistic();
                FinalTimeLineCalculation();
            }
            break;
        case TChartFinalRule::XY:
            series->CalculateSummaryStatistic();
            FinalChartCalculation(*chart->XYChart()->XAxis()->GetAxisParams(),
                                  *chart->XYChart()->YAxis()->GetAxisParams());
            break;
        case TChartFinalRule::Grain:
            FinalChartCalculation(*chart->GrainChart()->XAxis()->GetAxisParams(),
                                  *chart->GrainChart()->YAxis()->GetAxisParams());
            break;
        case TChartFinalRule::Schoeller:
            FinalChartCalculation(*chart->SchoellerChart()->GetValueAxisParamsX(),
                                  *chart->SchoellerChart()->GetValueAxisParamsY());
            break;
        case TChartFinalRule::Circle:
            FinalCircleCalculation(*chart->CircleChart()->GetYDChartAxisCircle()->AxisParams(),
                                   *chart->CircleChart()->GetAngleParam());
            break;
        case TChartFinalRule::Stiff:
            FinalChartCalculation(*chart->StiffChart()->YDChartAxisX()->GetAxisParams(),
                                  *chart->StiffChart()->YDChartAxisY()->GetAxisParams());
            break;
        // Value axes exist here just for the two extension plots, so without the extension there
        // is nothing to calculate.
        case TChartFinalRule::DurovN: {
            TYClass_YDChartDurovExt* ext = chart->DurovN()->YDChartDurovExt();
            if (ext->UseExt())
                FinalChartCalculation(*ext->YDChartDurovXYRight()->YDChartAxis()->GetAxisParams(),
                                      *ext->YDChartDurovXYBottom()->YDChartAxis()->GetAxisParams());
            break;
        }
        }
    } catch (const std::exception& e) {
        NoteProblem(QString::fromUtf8(e.what()));
    }
    LEGEND_FinalCalculation();
}

// Loads the data for one object and one source, fills the request and hands it to the builder.
// Serie is null for chart types with a source of their own. The early returns leave without a
// note; a builder's exception and the problems it lists are noted.
void TYClass_DrawGDChart::CreateSeriePictures(qint32 FrameObject, const QStringList& DatTypes,
                                              TYClass_YDChartDataSource& Source, TYClass_YDChartSerie* Serie)
{
    // MFrameObjIndex counts from 1, and 0 means no restriction. With 3, the source loads just for
    // FrameObject 2, since 2 + 1 = 3. The single object, -1, ignores the setting. Returning this
    // early also keeps the progress text from moving for objects that are skipped.
    const quint16 only = Source.MFrameObjIndex();
    if (FrameObject != -1 && only != 0 && qint32(only) != FrameObject + 1) return;
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    if (!list) return;
    TYClass_LoadedQuarvoObject* loaded = DATA_NeedObject(FrameObject);
    if (!loaded) return;
    TYClass_QuarvoObject* object = loaded->LoadedObject();
    if (FrameObject >= 0) QuarvoActionTxtInc(object ? object->GENDATA_GetLongName() : QString());

    TYClass_YDChart* chart = YDChart();
    TSeriesRequest request;
    request.Object = object;
    request.UnitSystem = INFO_UnitSystem();
    request.INVIDType = Source.DataSourceType();
    request.DatTypList = DatTypes;
    request.PreSelection = Source.PreSelection();
    request.TableSelection = Source.TableSelection()->Expression();
    TChartActionProgress progress;
    // The request points to the local progress and, below, to the local problem list. Both live as
    // long as this call, so a builder must not keep the request.
    request.Progress = &progress;
    QStringList problems;
    request.Problems = &problems;

    // One of three ways supplies the data: the data sequences of the object, the measurements of
    // the source type, or, with source type 0, a named query.
    if (chart->IsDataSeqXYChart()) {
        TYClass_Database* database = GetDATA_Database();
        TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
        QStringList names;
        chart->XYChart()->GetDataSequenceNames(names);
        if (database && graphics && object)
            graphics->DATASEQ_CheckLoadData(*object, *database, INFO_IsPartOfSFrame(), INFO_UnitSystem(),
                                            names);
    } else if (Source.DataSourceType() != 0) {
        // The ID list has to be filled first, because the measurement data is then loaded for
        // exactly these IDs.
        DATA_GetINVIDList(FrameObject, Source.DataSourceType(), request.INVIDList, Source.INVArten(),
                          Source.INVArtenField(), Source.INVArtenExcl());
        DATA_LoadMessData(request.INVIDList, DatTypes);
    } else {
        TYClass_YQSingleQuery* query = DATA_GetSourceQuery(Source.QueryName());
        // A source whose query is not found ends here without a picture. Otherwise the frame
        // object is identified next, since the query result is requested for that type and ID
        // before the builder runs.
        if (!query) return;
        request.SourceSingleQuery = query;
        DATA_GetFrameObjectID(FrameObject, request.ActFrameObjectType, request.ActFrameObjectID);
        DATA_FrameQueryResultNeeded(*query, request.ActFrameObjectType, request.ActFrameObjectID, nullptr,
                                    false);
    }

    const TCTO_DiagrammTyp type = Type();
    const bool ownSource = ChartTypeTraitsOf(type).Load == TChartLoadRule::OwnSource;
    if (!ownSource && Serie && Serie->PointLabel()->DrawLabel() && type != gdtSchoeller)
        request.TextMacro = Serie->PointLabel()->GetTextMacro();
    // Single charts have one result for the whole chart and take no legend macros from a series.
    if (Serie && type != gdtSingleCharts) request.LegendMacros = Serie->LegendMacros();

    TChartBuildCall call;
    call.Type = type;
    call.List = list;
    call.Request = &request;
    call.Chart = chart;
    call.Serie = Serie;
    // With a series, the result goes to its own table. Without one, just the single charts have a
    // table to pass; the remaining own-source types get null and write to their chart object.
    call.Result = Serie ? Serie->Pictures()
                        : (type == gdtSingleCharts ? chart->SingleCharts()->ResultTable() : nullptr);
    call.FrameObject = FrameObject;
    try {
        ChartSeriesBuilder().BuildSerie(call);
    } catch (const std::exception& e) {
        NoteProblem(QString::fromUtf8(e.what()));
    }
    // The problems a builder lists without throwing are joined into one note. This runs after the
    // catch, so entries made before an exception are reported too.
    if (!problems.isEmpty()) NoteProblem(problems.join(QLatin1Char('\n')));
}

// In a grain chart each series names its own sample, so the loop runs over the series and finds
// the object from there. That is why CreateElementPictures calls this once and not per frame
// object.
void TYClass_DrawGDChart::CreateGrainPictures()
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    if (!list) return;
    TYClass_YDChartSeries* series = YDChartParams()->DrawSeries()->Series();
    TYClass_YDChart* chart = YDChart();
    for (int i = 0; i < series->Count(); ++i) {
        TYClass_YDChartSerie* s = series->SerieAt(i);
        // SampleNumber counts from 1, the object index from 0: sample 1 is object 0. Sample 0
        // becomes -1, the index that also stands for the single object.
        const qint32 object = qint32(s->DataSource()->SampleNumber()) - 1;
        TYClass_LoadedQuarvoObject* loaded = DATA_NeedObject(object);
        // A sample that cannot be loaded drops this series and the loop goes on with the next.
        if (!loaded) continue;
        quint8 kind = 0;
        QString id;
        DATA_GetFrameObjectID(object, kind, id);
        TSeriesRequest request;
        request.Object = loaded->LoadedObject();
        request.UnitSystem = INFO_UnitSystem();
        request.INVIDList = QStringList{id};
        request.LegendMacros = s->LegendMacros();
        TChartBuildCall call;
        call.Type = gdtGrain;
        call.List = list;
        call.Request = &request;
        call.Chart = chart;
        call.Serie = s;
        call.Result = s->Pictures();
        call.FrameObject = object;
        try {
            // Tests the installed pointer instead of calling ChartSeriesBuilder(), because the
            // built-in builder has no grain case and would leave the series empty. Without an
            // installed builder the curve is made directly here.
            if (InstalledBuilder())
                InstalledBuilder()->BuildSerie(call);
            else
                MakeGrainSerie(*list, request, GetDATA_DatabaseName(), id, *s->Pictures(), s->CurveAreas(),
                               s->YDChartLineConnection()->GetPolyCurve(), chart->GrainChart()->DrawSum());
        } catch (const std::exception& e) {
            NoteProblem(QString::fromUtf8(e.what()));
        }
    }
}
