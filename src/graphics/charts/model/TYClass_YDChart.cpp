/*
 * Gives a chart element's stored settings their behaviour: defaults for new items, entries of the
 * log tree, frame classes and look-ups by chart type. Decisions start from the type byte in the
 * chart definition, which objects deeper in the tree reach through ChartTypeOf and ChartParamsOf
 * by climbing to the enclosing parameters. ChartTypeFromByte turns bytes without a type into
 * gdtUnknown before the type selects a settings child. Settings of kinds not in use stay stored
 * beside the current one, so the XY questions test the type first.
 */
#include "graphics/charts/model/TYClass_YDChart.h"

#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/helpers/Quarvo_Macros.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_SignOutLine.h"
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
#include "graphics/charts/model/TYClass_YDTimeLineChart.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "model/queries/object/TYClass_Selector.h"

QUARVO_CLASS_IMPL(TYClass_YDChartDataSource)
QUARVO_ITEMS_IMPL(TYClass_YDChartDataSource)
QUARVO_CLASS_IMPL(TYClass_YDChartDrawSeries)
QUARVO_ITEMS_IMPL(TYClass_YDChartDrawSeries)
QUARVO_CLASS_IMPL(TYClass_YDChart)
QUARVO_ITEMS_IMPL(TYClass_YDChart)
QUARVO_CLASS_IMPL(TYClass_YDChartParams)
QUARVO_ITEMS_IMPL(TYClass_YDChartParams)
QUARVO_CLASS_IMPL(TYFrame_DataScourceGrain)
QUARVO_CLASS_IMPL(TYFrame_XYChartXAxis)
QUARVO_CLASS_IMPL(TYFrame_StiffChartXAxis)
QUARVO_CLASS_IMPL(TYFrame_TimeRangeAxisSum)
QUARVO_CLASS_IMPL(TYFrame_StiffTimeRange)

// ---- Data source ----------------------------------------------------------------------------------------

void TYClass_YDChartDataSource::InitProperties()
{
    inherited::InitProperties();
    // Defaults go only to items this call has just created, so a value that is already present is
    // not overwritten. The numbers passed to Created are the idents of the item list in the header
    // and must change together with it.
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetDataSourceType(ydds_Filters);
    if (created.Created(8)) SetQueryName(QStringLiteral("->UTQREP"));
    if (created.Created(10)) SetSampleNumber(1);
}

const TY_ClassInfo& TYClass_YDChartDataSource::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The answer depends on the surrounding chart, not on the data source itself. Outside chart
    // parameters ChartTypeOf gives gdtUnknown, so the inherited frame class is used.
    if (SerieInGrainChart()) return TYFrame_DataScourceGrain::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

TLogTreeChildren TYClass_YDChartDataSource::TreeChildren() const
{
    if (SerieInGrainChart()) return {};
    return {{PreSelection(), false}, {TableSelection(), false}};
}

void TYClass_YDChartDrawSeries::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Chart definition ---------------------------------------------------------------------------------

void TYClass_YDChart::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(1)) SetChartType(gdtTimeLine);
}

quint8 TYClass_YDChart::KindChildIdent(TCTO_DiagrammTyp Type)
{
    // The child idents by chart type 0 .. 15.
    static constexpr quint8 idents[] = {0, 2, 3, 7, 6, 4, 5, 8, 9, 10, 0, 12, 13, 14, 15, 16};
    // The bound keeps the index inside the table, so a higher kLastChartType needs a further entry
    // here. Type value 3 gives ident 7 and value 6 gives ident 5, while value 10 gives 0, which
    // KindChild takes as no child.
    return Type <= kLastChartType ? idents[Type] : 0;
}

TY_Quarvo* TYClass_YDChart::KindChild(TCTO_DiagrammTyp Type) const
{
    const quint8 ident = KindChildIdent(Type);
    return ident ? GetChild(ident) : nullptr;
}

TLogTreeChildren TYClass_YDChart::TreeChildren() const
{
    // A definition that lies outside chart parameters has no template to show, so the tree stays
    // empty there.
    const TYClass_YDChartParams* params = ChartParamsOf(*this);
    if (!params) return {};
    const TCTO_DiagrammTyp type = ChartType();
    TY_Quarvo* kind = KindChild(type);
    if (!kind) return {};
    if (type == gdtSingleCharts) return {{kind, false}};
    return {{kind, false}, {params->ChartTemplate(), false}};
}

bool TYClass_YDChart::IsDataSeqXYChart() const
{
    // The type must be tested first: XY settings survive a switch to another kind, and without the
    // test a time line could still answer yes because of them.
    return ChartType() == gdtXY && XYChart()->UseDataSequenceData();
}

bool TYClass_YDChart::IsDynamicMeasurementDataXYChart() const
{
    return ChartType() == gdtXY && XYChart()->UseDynamicMeasurementData();
}

bool TYClass_YDChart::IsXYCategoriesChart() const
{
    return ChartType() == gdtXY && XYChart()->XAxis()->GetChartParameter()->RecordsBuildXCategories();
}

bool TYClass_YDChart::IsXYCategoriesDistanceChart() const
{
    // The distance formula counts only while the records build the categories. A formula left in
    // the parameter after that option is turned off has no effect here.
    return IsXYCategoriesChart() && !XYChart()->XAxis()->GetChartParameter()->DistanceFormula().isEmpty();
}

// ---- Chart parameters ---------------------------------------------------------------------------------

void TYClass_YDChartParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TCTO_DiagrammTyp TYClass_YDChartParams::ChartType() const
{
    return YDChart()->ChartType();
}

const TY_ClassInfo& TYClass_YDChartParams::GetFrameClass(TY_Quarvo* ReferenzType)
{
    switch (ChartType()) {
    case gdtGeneseBbg:
    case gdtPiper:
    case gdtDurov:
    case gdtSchoeller:
    case gdtStiff:
    case gdtBoxplot:
    case gdtHistogram:
    case gdtDurovN: return TYHint_Protokoll::QClass;
    default: return inherited::GetFrameClass(ReferenzType);
    }
}

namespace {

// The chart kinds whose series the tree shows.
bool ShowsChartSeries(TCTO_DiagrammTyp Type)
{
    // A kind that is missing here shows no series in the tree. The time line is left out because
    // TreeChildren handles it earlier with its own series collection.
    switch (Type) {
    case gdtTri:
    case gdtXY:
    case gdtGeneseBbg:
    case gdtPiper:
    case gdtDurov:
    case gdtGrain:
    case gdtSchoeller:
    case gdtCircle:
    case gdtDurovN: return true;
    default: return false;
    }
}

}  // namespace

TLogTreeChildren TYClass_YDChartParams::TreeChildren() const
{
    TLogTreeChildren shown = {{YDChart(), false}};
    const TCTO_DiagrammTyp type = ChartType();
    if (type == gdtTimeLine) {
        // The time-line collection can be null and is then left out. Single charts, Stiff, box
        // plot and histogram match neither branch, so they show just the chart definition and the
        // design.
        if (TY_Quarvo* series = TimeLineDrawSeries()->GetSeries()) shown.push_back({series, false});
    } else if (ShowsChartSeries(type)) {
        shown.push_back({DrawSeries()->Series(), false});
    }
    shown.push_back({ChartDesign(), false});
    return shown;
}

void TYClass_YDChartParams::AfterAddCollectionItem()
{
    inherited::AfterAddCollectionItem();
    // The call does not say what was added, so the Schoeller axis is rebuilt after any added item,
    // whatever the chart type. The deletion handler below is given the class and can limit itself
    // to Schoeller parameters.
    YDChart()->SchoellerChart()->SetXAxis();
}

void TYClass_YDChartParams::AfterDeleteCollectionItem(quint16 ItemClassGUID)
{
    inherited::AfterDeleteCollectionItem(ItemClassGUID);
    if (ItemClassGUID == ChartClassID::SchoellerParam) YDChart()->SchoellerChart()->SetXAxis();
}

quint8 TYClass_YDChartParams::GetSerieDataSourceType(const TY_Quarvo* Object) const
{
    // The object may be the series itself or anything beneath it. Chart series are tried before
    // time-line series. The result 0 is also the value of ydds_QueryResult, so it does not by
    // itself tell a caller that the object lies outside a series.
    if (!Object) return 0;
    const TY_Quarvo* serie =
        Object->IsClassType(ChartClassID::Serie) ? Object : Object->GetParentClass(ChartClassID::Serie);
    if (const auto* chartSerie = QuarvoCast<TYClass_YDChartSerie>(serie))
        return chartSerie->DataSource()->DataSourceType();
    // The time-line series come with the time-line charts: their data source
    // is found by its class, its type is its property 1.
    const TY_Quarvo* timeLineSerie = Object->IsClassType(ChartClassID::TimeLineSerie)
                                         ? Object
                                         : Object->GetParentClass(ChartClassID::TimeLineSerie);
    if (timeLineSerie)
        if (const TY_Quarvo* source = timeLineSerie->FindChildClass(ChartClassID::TimeLineDataSource))
            return source->GetPVByte(1);
    return 0;
}

QString TYClass_YDChartParams::GetFrameQueryName() const
{
    const TYClass_YDChartSeries* series = DrawSeries()->Series();
    // Only the first series is asked, so the query names of later ones have no influence. An empty
    // collection and a null first entry both give an empty name.
    const TYClass_YDChartSerie* first = series->Count() > 0 ? series->SerieAt(0) : nullptr;
    return first ? first->DataSource()->QueryName() : QString();
}

void TYClass_YDChartParams::LoadSgnSymTabs(const QString& ReplacementLibraryName)
{
    TYClass_YDChartDesign* design = ChartDesign();
    const TYClass_UserPolyLines* lines = design->GetUserPolyLines();
    for (int i = 0; i < lines->Count(); ++i) {
        TYClass_UserPolyLine* line = lines->PolyLineAt(i);
        if (!line) continue;
        TYClass_MergedSign* defs = line->SignOutLine()->Sign()->SignDefs();
        // The new name has to be set before the load below, which reads SignTab again and so
        // fetches the replacement library. This changes the design's stored sign definition, not
        // just the load. Symbols further down keep their own library names.
        if (!ReplacementLibraryName.isEmpty()) defs->SetSignTab(ReplacementLibraryName);
        LoadLogSignAndSymbolLibraries(*this, defs->SignTab(), QString());
    }
    const TYClass_UserSymbols* symbols = design->GetUserSymbols();
    for (int i = 0; i < symbols->Count(); ++i)
        if (const TYClass_UserSymbol* symbol = symbols->SymbolAt(i))
            LoadLogSignAndSymbolLibraries(*this, QString(), symbol->GetSymbol()->SymbolDefs()->SymbTab());
}

void TYClass_YDChartParams::SetTimeLineYAxisScaleForStackPercent(bool KeepOldScale)
{
    // Callers need not check the chart type, since for other kinds the call does nothing.
    if (ChartType() == gdtTimeLine) YDChart()->TimeLineChart()->SetYAxisScaleForStackPercent(KeepOldScale);
}

// ---- Look-ups ------------------------------------------------------------------------------------------

TYClass_YDChartParams* ChartParamsOf(const TY_Quarvo& Object)
{
    // The object itself is tried before its parents, so passing the parameters returns them. The
    // cast drops const because callers get a changeable object even from a const one. The result
    // is null when no enclosing parameters exist.
    if (auto* self = QuarvoCast<TYClass_YDChartParams>(const_cast<TY_Quarvo*>(&Object))) return self;
    return QuarvoCast<TYClass_YDChartParams>(Object.GetParentClass(TYClass_YDChartParams::QClass));
}

TCTO_DiagrammTyp ChartTypeOf(const TY_Quarvo& Object)
{
    const TYClass_YDChartParams* params = ChartParamsOf(Object);
    return params ? params->ChartType() : gdtUnknown;
}

TCTO_DiagrammTyp ChartTypeFromByte(quint8 Value)
{
    // Stored bytes pass through here before they are used as a type. A byte of 200, for example,
    // becomes gdtUnknown, for which KindChild returns null.
    return Value <= kLastChartType ? TCTO_DiagrammTyp(Value) : gdtUnknown;
}

void AddChartDataTypeCodes(const QString& Text, QStringList& List)
{
    // The codes are gathered in a separate list so that the filter touches only new ones and
    // leaves the caller's entries alone. If the text yields A, >B and C while List already holds
    // A, only C is appended.
    QStringList codes;
    AddUsedDataTypeCodes(Text, codes);
    for (const QString& code : codes)
        if (!code.startsWith(QLatin1Char('>')) && !List.contains(code)) List << code;
}
