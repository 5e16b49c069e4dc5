/*
 * Loads the values of each series of a data-sequence log column, turns them into pictures and
 * works out the room the diagram needs on the page. CreateElementPictures is the data pass: it
 * fills the value tables per object, may move the depth scale to the loaded range, then builds the
 * pictures and the value range in FMinSonValue and FMaxSonValue. PrepareCalculation is the layout
 * pass: it scales the value axes to that range and answers with a code, which GetProblemInfo turns
 * into a problem and its solution. The data pass therefore has to come first. Without pictures
 * HasPict is false and the picture queries answer 0. Measured values, queries and chart legends
 * come through two process-wide interface pointers that may be null.
 */
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/element/IQuarvoGraphicGroup.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_DataSeqAxes.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_ValueAxisParams.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TYClass_Selector.h"

#include <algorithm>
#include <atomic>
#include <cmath>

QUARVO_CLASS_IMPL(TYClass_DrawDataSequence)
QUARVO_ITEMS_IMPL(TYClass_DrawDataSequence)

namespace {

// Progress: "Object properties", "Recalculation".
constexpr quint32 kDataSeqProgressCaption = 1098;
// Serves as the text of the outer progress window and, in LoadSerie, as the caption of the inner
// one that counts the objects.
constexpr quint32 kDataSeqProgressText = 1494;
// Table types of the object's sample and filter tables.
constexpr int kDataSeqSampleTableType = 9;
// Both table types are used to find the source table for depth and unit and to collect the INVIDs
// of its records, so the two lookups have to keep naming the same type.
constexpr int kDataSeqFilterTableType = 8;
// The frame object kind of a location.
constexpr quint8 kDataSeqFrameLocation = 0;

// Atomic because a data pass may run on a loader thread while another thread sets the pointer.
// Only the pointer is protected: nothing here owns or deletes the object, so it has to outlive
// every pass that may still use it.
std::atomic<IQuarvoDataSeqValueSources*> gValueSources{nullptr};
// Not owned either. While it is null, CheckLegendChart leaves a chart legend uncalculated.
std::atomic<IQuarvoDataSeqChartLegend*> gChartLegend{nullptr};
// Set while the frame's other elements are rebuilt after the data pass
// moved its range, so that a second column does not start it once more.
thread_local bool gDataSeqRebuildingSiblings = false;

// The longer of the main and help ticks, so that the room kept beside an axis clears both: lengths
// 30 and 15 give 30. A missing axis needs no room.
qint32 DataSeqMaxTickLength(const TYClass_Axis* Axis)
{
    if (!Axis) return 0;
    return std::max<qint32>(Axis->MainTick()->TickLength(), Axis->HelpTick()->TickLength());
}

// The INVIDs of the object's records of a table type, of the sample kinds
// the series names. No measuring point narrows them: a record's INVID is
// its own, never the location's, so naming the location here kept none.
QStringList DataSeqTableINVIDs(TYClass_QuarvoObject& Object, int TableType,
                               const TYClass_DataSeqParam* Samples)
{
    QList<TYClass_QuarvoObject::TInvIDEntry> entries;
    // Without a parameter definition the records are not narrowed by sample kind. The filter
    // tables are read this way, as sample kinds do not apply to them.
    if (Samples)
        Object.INVID_PrepareINVIDs(TableType, QString(), entries, QString(), Samples->ProbenartenExl(),
                                   Samples->Probenarten(), Samples->ProbenartenField());
    else
        Object.INVID_PrepareINVIDs(TableType, entries);
    QStringList list;
    // Records without an INVID are dropped, since no values could be looked up for them. The list
    // may end up empty.
    for (const auto& e : entries)
        if (!e.INVID.isEmpty()) list << e.INVID;
    return list;
}

}  // namespace

// Replaces the sources for the whole process. Null is allowed: LoadValueTable then gives no values
// for measured data and queries.
void SetQuarvoDataSeqValueSources(IQuarvoDataSeqValueSources* Sources)
{
    gValueSources = Sources;
}

IQuarvoDataSeqValueSources* QuarvoDataSeqValueSources()
{
    return gValueSources;
}

void SetQuarvoDataSeqChartLegend(IQuarvoDataSeqChartLegend* Legend)
{
    gChartLegend = Legend;
}

IQuarvoDataSeqChartLegend* QuarvoDataSeqChartLegend()
{
    return gChartLegend;
}

// ---- Life cycle ---------------------------------------------------------------------------------

void TYClass_DrawDataSequence::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
    // Basic may not exist yet at this point. AfterCreateOrLoad sets the ident again, so the
    // element has it in either case.
    if (Basic()) Basic()->SetIdent(kYLOT_DrawDataSequence);
}

// Sets up the state that lives only while the element is in use. The legend items are owned by the
// element and released again in DoneRuntime; the other members start at values that the data and
// layout passes overwrite.
void TYClass_DrawDataSequence::InitRuntime()
{
    inherited::InitRuntime();
    FLegendItems = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    CaptionPlaceHigh = 20;
    // A borrowed pointer to the first frame object, looked up when a statistic first asks for
    // ground layers and dropped at each data pass.
    FStatisticMasterSV = nullptr;
    SelectedMFrameObjectID.clear();
    WertWide = 0;
    MinRightPlace = 0;
    UsedArangedSeriesCount = 0;
    FMinSonValue = 0;
    FMaxSonValue = 0;
}

// Undoes InitRuntime in reverse order: the element's own state goes first, while the base class is
// still set up.
void TYClass_DrawDataSequence::DoneRuntime()
{
    FLegendItems.reset();
    FStatisticMasterSV = nullptr;
    inherited::DoneRuntime();
}

void TYClass_DrawDataSequence::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (Basic()) Basic()->SetIdent(kYLOT_DrawDataSequence);
}

TY_Quarvo* TYClass_DrawDataSequence::TreeViewUI_DefaultClass()
{
    return INFO_GetScaleParams();
}

void TYClass_DrawDataSequence::LoadSgnSymTabs(const QString& SignLibName)
{
    if (!DataSeq()) return;
    // A sign library that cannot be read is noted as a graphic exception instead of ending the
    // load. Only EPlatformError is caught; other exceptions reach the caller.
    try {
        DataSeq()->LoadSgnSymTabs(SignLibName);
    } catch (const EPlatformError& E) {
        INFO_AddGraphicException(E);
    }
}

// The frame objects report first. After that a tick failure is told even though the calculation
// succeeded, and the error codes of PrepareCalculation are translated only when it failed.
void TYClass_DrawDataSequence::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    GetProblemInfoFrameObjects(ProblemInfo);
    if (Runtime.CalcOK && !FTickProblem.isEmpty()) {
        // The value-axis ticks failed while the rest of the diagram was drawn.
        ProblemInfo.TheProblem = 1;
        ProblemInfo.TheProblemStr = FTickProblem;
        return;
    }
    if (!DATA_GetObject() || Runtime.CalcOK) return;
    // Code 12, no series left to arrange, is told like a diagram without pictures: it skips this
    // branch and ends at the general problem below.
    if (HasPict() && Runtime.CalcError != 12) {
        switch (Runtime.CalcError) {
        case 2:
            ProblemInfo.TheProblem = 1307;
            ProblemInfo.TheLoesung = 1188;
            break;
        case 8:
            ProblemInfo.TheProblem = 1308;
            ProblemInfo.TheLoesung = 1309;
            break;
        case 9:
            ProblemInfo.TheProblem = 1310;
            ProblemInfo.TheLoesung = 1311;
            break;
        default: break;
        }
        return;
    }
    ProblemInfo.TheProblem = 1306;
    ProblemInfo.TheLoesung = 0;
}

// The first series with a chart legend decides the name, even if later series link to other
// charts. Link_IsLinkedTo asks the series collection instead.
QString TYClass_DrawDataSequence::GetLink_LinkToName() const
{
    TYClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i)
        if (const TYClass_DataSeqSerie* serie = series->Serie(i); serie->UseChartLegend())
            return serie->Graphic()->Curve()->CurveLegend()->ChartName();
    return QString();
}

// An empty name is refused before the series are asked, so that a series without a chart name
// cannot count as linked.
bool TYClass_DrawDataSequence::Link_IsLinkedTo(const QString& ALinkToName) const
{
    return !ALinkToName.isEmpty() && Series() && Series()->IsLinkedTo(ALinkToName);
}

// ---- Interfaces ---------------------------------------------------------------------------------

TYClass_DataSeqSeries* TYClass_DrawDataSequence::Series() const
{
    return DataSeq() ? DataSeq()->Series() : nullptr;
}

// Does something only while the common scale rules the series. The data pass calls it before
// loading, so that the series hold the current scale when their pictures are made.
void TYClass_DrawDataSequence::ParamAxisChange()
{
    TYClass_DataSeq* seq = DataSeq();
    if (!seq || !seq->ParameterAchse()->UseMasterSkala() || !Series()) return;
    Series()->ParamAxisChange(*seq->ParameterAchse()->Skala());
}

// The axis that speaks for the whole diagram: the common scale when it is the master or when there
// is no series, otherwise the scale of the first series. Null only without a data sequence.
TYClass_ValueAxisParams* TYClass_DrawDataSequence::GetMainValueAxisParams() const
{
    TYClass_DataSeq* seq = DataSeq();
    if (!seq) return nullptr;
    TYClass_DataSeqSeries* series = Series();
    if (seq->ParameterAchse()->UseMasterSkala() || !series || series->SerieCount() == 0)
        return seq->ParameterAchse()->Skala();
    return series->Serie(0)->ParamAxisSerie();
}

void TYClass_DrawDataSequence::GetDataSeqValueRange(double& Von, double& Bis) const
{
    // ClearElementPictures does not reset the two members, so without the test on HasPict the
    // range of an earlier pass could still be handed out.
    Von = HasPict() ? FMinSonValue : 0;
    Bis = HasPict() ? FMaxSonValue : 0;
}

// Tells whether at least one series draws a data sequence registered at the object. LoadValueTable
// asks this before it loads stored sequences, so a diagram fed only from other sources skips that
// step. The second parameter counts only with a full link, since only then is it loaded.
bool TYClass_DrawDataSequence::UseLocSondData(const TYClass_QuarvoObject& AObject) const
{
    TYClass_DataSeqSeries* series = Series();
    if (!series) return false;
    for (int i = 0; i < series->SerieCount(); ++i) {
        const TYClass_DataSeqSerie* serie = series->Serie(i);
        if (AObject.DATASEQ_IsRegistered(serie->GetFinalFirstParamName(&AObject))) return true;
        if (serie->Graphic()->Link()->HasUseFullLink() &&
            AObject.DATASEQ_IsRegistered(serie->GetFinalSecondParamName(&AObject)))
            return true;
    }
    return false;
}

// Needs the series' master pictures, so it may run only after the first object has been
// calculated. A chart legend takes precedence over a series legend; with neither, nothing is done.
void TYClass_DrawDataSequence::CheckLegendChart(TYClass_DataSeqSerie& Serie)
{
    TSVO_DataSeqPics* master = Serie.SeriesData().GetMasterSONPics();
    if (!master) return;
    if (Serie.UseChartLegend()) {
        TYClass_GraphicElementar* chart = Link_GetLinkToElementar();
        IQuarvoDataSeqChartLegend* legend = QuarvoDataSeqChartLegend();
        // The linked element may be of another kind, so its type is tested before it is handed
        // over as a chart. The chart series counts from 1 and is passed on counting from 0: series
        // 3 goes out as 2.
        if (chart && legend && chart->ElementType() == kYLOT_DrawGDChart)
            legend->CalculateLegend(*chart, qint32(Serie.Graphic()->Curve()->CurveLegend()->ChartSerie()) - 1,
                                    *master);
    } else if (Serie.UseSeriesLegend()) {
        // The object index of a series counts from 1, and 0 or less is read as the first object: 0
        // gives 0, 1 gives 0 and 3 gives 2. The same conversion is used wherever a series names
        // its object.
        const qint32 index = std::max<qint32>(Serie.GetMFrameObjIndex(), 1) - 1;
        const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
        Serie.CalculateSeriesLegend(loaded ? loaded->LoadedObject() : nullptr);
    }
}

// True when an empty grid is to be drawn: the layout allows it, an object is there but gave no
// pictures, and the element is not the master. CalcDraw then runs the layout a second time for the
// grid alone.
bool TYClass_DrawDataSequence::CheckDrawWithOutData() const
{
    TYClass_DataSeq* seq = DataSeq();
    return seq && seq->Layout()->Gitter()->DrawWithOutData() && DATA_GetObject() && !HasPict() &&
           !Runtime.IsMaster;
}

TYClass_QuarvoObject* TYClass_DrawDataSequence::FirstObject() const
{
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    return loaded ? loaded->LoadedObject() : nullptr;
}

// Statistics take the ground layers from the first frame object only, even when the values come
// from several. Without an object both tables stay as they are.
void TYClass_DrawDataSequence::AddGroundUnitData(TYClass_Table& ADataTable, TYClass_Table& ADepthTable,
                                                 const QString& GroundUnitField)
{
    if (!FStatisticMasterSV) FStatisticMasterSV = FirstObject();
    if (FStatisticMasterSV)
        FStatisticMasterSV->LAYERS_AddGroundUnitData(ADataTable, ADepthTable, GroundUnitField);
}

// The bounds are in-out values: without a first object they keep what the caller put in, so they
// have to be set before the call.
void TYClass_DrawDataSequence::GetSVMinMaxDepth(double& AMinDepth, double& AMaxDepth)
{
    if (!FStatisticMasterSV) FStatisticMasterSV = FirstObject();
    if (FStatisticMasterSV) FStatisticMasterSV->LAYERS_UGL_GetMinMaxDepth(AMinDepth, AMaxDepth);
}

namespace {

// The source table of a series' values as its source kind names it.
const TYClass_Table* DataSeqSourceTable(const TYClass_QuarvoObject& Object, TSV_DataSequenceSource Kind,
                                        const QString& FinalName)
{
    // Samples and measured samples share one table type. A layer parameter carries its table in
    // its name, which GetLayerTabName takes out.
    switch (Kind) {
    case dsqsource_DataSequence: return Object.DATASEQ_FindTableByName(FinalName);
    case dsqsource_Samples:
    case dsqsource_MESSamples: return Object.TABLES_FindTableByType(kDataSeqSampleTableType);
    case dsqsource_Layers: return Object.TABLES_FindTable(TYClass_DataSeqSerie::GetLayerTabName(FinalName));
    case dsqsource_MESFilters: return Object.TABLES_FindTableByType(kDataSeqFilterTableType);
    // General data, object measurements and queries name no depth table here. The callers read
    // null as no depth and no unit.
    default: return nullptr;
    }
}

}  // namespace

// Reads the deepest depth straight from the source tables, so it works before any picture exists.
// Each series is asked for its one indexed object only, also when it shows all objects. The result
// is never below 0, because the search starts there.
double TYClass_DrawDataSequence::GetMaxTiefeParams() const
{
    TYClass_DataSeqSeries* series = Series();
    double deepest = 0;
    if (!series) return 0;
    for (int i = 0; i < series->SerieCount(); ++i) {
        const TYClass_DataSeqSerie* serie = series->Serie(i);
        const qint32 index = std::max<qint32>(serie->GetMFrameObjIndex(), 1) - 1;
        const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
        const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object) continue;
        const QString name = serie->GetFinalFirstParamName(object);
        const TYClass_Table* table =
            DataSeqSourceTable(*object, serie->ParamDef()->DataSequenceSource(name), name);
        if (table) deepest = std::max(deepest, object->TABLES_GetMaxTableDepth(table));
    }
    return deepest;
}

QString TYClass_DrawDataSequence::INFO_GetDepthUnitSymbol() const
{
    TYClass_DataSeqSeries* series = Series();
    QString unit;
    // The walk ends at the first series that yields a unit. Series without an object, table,
    // structure or field are passed over, and metres are the answer when none is left.
    for (int i = 0; series && i < series->SerieCount() && unit.isEmpty(); ++i) {
        const TYClass_DataSeqSerie* serie = series->Serie(i);
        const qint32 index = std::max<qint32>(serie->GetMFrameObjIndex(), 1) - 1;
        const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
        const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object) continue;
        const QString depthField = serie->ParamDef()->DepthFieldName();
        const TYClass_Table* table = nullptr;
        QString field;
        if (depthField.isEmpty()) {
            const QString name = serie->GetFinalFirstParamName(object);
            const TSV_DataSequenceSource kind = serie->ParamDef()->DataSequenceSource(name);
            table = DataSeqSourceTable(*object, kind, name);
            // A missing data-sequence table: the next series is asked.
            if (!table) continue;
            field = QString();
        } else {
            // A named depth field is looked up in the sample table, whatever kind of source the
            // series has.
            table = object->TABLES_FindTableByType(kDataSeqSampleTableType);
            field = depthField;
        }
        const TYClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
        const TYClass_FieldDefs* defs = structure ? structure->FieldDefs() : nullptr;
        if (!defs) continue;
        // Without a named field the depth-to field is the table's depth field.
        const TYClass_FieldDef* def = field.isEmpty() ? defs->FindDepthField() : defs->FindFieldDef(field);
        if (def) unit = def->GetUnitSymbol(FieldUnitSystemUnit, INFO_UnitSystem());
    }
    return unit.isEmpty() ? QStringLiteral("m") : unit;
}

// One series that shows a single object is enough for false, and so is having no series at all.
bool TYClass_DrawDataSequence::INFO_ElementDrawAllMFrameSeries() const
{
    TYClass_DataSeqSeries* series = Series();
    if (!series || series->SerieCount() == 0) return false;
    for (int i = 0; i < series->SerieCount(); ++i)
        if (!series->Serie(i)->ShowAllMFrameObjects()) return false;
    return true;
}

void TYClass_DrawDataSequence::MFrameGetUsedObjects(QList<qint32>& IDList) const
{
    TYClass_DataSeqSeries* series = Series();
    if (!INFO_IsPartOfMFrame() || !series) return;
    for (int i = 0; i < series->SerieCount(); ++i) {
        const TYClass_DataSeqSerie* serie = series->Serie(i);
        if (serie->ShowAllMFrameObjects()) {
            // Index 0 stands for all objects and makes further entries pointless, so the walk
            // ends. Indexes added before it stay in the list: a first series on object 2 and a
            // second one showing all give 2, 0. Duplicates are not removed.
            IDList.append(0);
            return;
        }
        IDList.append(serie->GetMFrameObjIndex());
    }
}

// ---- Pictures -----------------------------------------------------------------------------------

void TYClass_DrawDataSequence::ClearElementPictures()
{
    // Leaves the legend alone; CreateElementPictures brings it up to date at each of its exits.
    if (TYClass_DataSeqSeries* series = Series()) series->ClearSeriesPictures();
}

// The order of the steps matters. All series are loaded before a picture is made, because the
// depth range and the reach of general data depend on the values of all of them. The scale is
// moved next, since the pictures are cut to its range. Elevation, stacking and the value range
// come last, as they work on finished pictures.
void TYClass_DrawDataSequence::CreateElementPictures()
{
    ClearElementPictures();
    FMinSonValue = 0;
    FMaxSonValue = 0;
    TYClass_ScaleParams* scale = INFO_GetScaleParams();
    TYClass_DataSeqSeries* series = Series();
    // Without data the legend is emptied too: it must not keep the entries
    // of the object shown before.
    if (!scale || !series) {
        LEGEND_FinalCalculation();
        return;
    }
    ParamAxisChange();
    if (!DATA_GetObject(0)) {
        LEGEND_FinalCalculation();
        return;
    }

    {
        // The progress window belongs to the interface thread; a pass on a
        // loader thread shows nothing and cannot be cancelled.
        const bool onUI = DATA_MayAskUser();
        TQuarvoActionScope progress(onUI, kDataSeqProgressCaption, 2, ydaOpt_AllowCancel);
        if (onUI) QuarvoActionTxtInc(GetResString(kDataSeqProgressText));
        bool cancelled = false;
        // A cancel ends only the loading. The steps below still run, so the diagram shows what had
        // been loaded by then.
        for (int i = 0; i < series->SerieCount() && !cancelled; ++i) {
            TYClass_DataSeqSerie* serie = series->Serie(i);
            serie->ClearPictures();
            // A statistic series reads no source of its own, so it is left out here and calculated
            // together with the others further down.
            if (serie->SerieType != dsst_statistic) LoadSerie(*serie, cancelled);
        }

        double minDepth = 0, maxDepth = 0;
        series->CalculateMinMaxDepth(minDepth, maxDepth);
        // A minimum above the maximum is taken as no depth found, and a negative start is not used
        // either. In both cases the scale keeps its range.
        if (scale->StartOnDataSequence() && minDepth <= maxDepth && minDepth >= 0) {
            // Compared before the setters run, as afterwards nothing would differ. With a fixed
            // scale of 0 to 10 and data from 2 to 8 the scale moves and the siblings are rebuilt;
            // a second pass over the same data finds no change and leaves them alone.
            const bool changed =
                scale->RangeFrom() != minDepth || scale->RangeTo() != maxDepth || scale->AutoRange();
            scale->SetRangeFrom(minDepth);
            scale->SetRangeTo(maxDepth);
            scale->SetAutoRange(false);
            if (changed) {
                // The other elements of the group were built for the old range and would no longer
                // line up with this column.
                RebuildSiblingPictures();
                SetGraphBad();
            }
        }

        // The frame may hold other objects than at the last pass. Clearing the pointer before the
        // pictures are made lets the statistics look up the present first object.
        FStatisticMasterSV = nullptr;
        // The general-data value reaches down to the deepest value loaded.
        const double generalDataDepth = minDepth <= maxDepth ? maxDepth : 0;
        for (int i = 0; i < series->SerieCount(); ++i)
            CalculateSeriePictures(*series->Serie(i), *scale, generalDataDepth);

        double maxElevation = 0;
        if (DATA_MFrameUseElevation(maxElevation)) series->CalcElevations(maxElevation);
        if (DataSeq()->DrawSeries()->SeriesOptions()->DrawStapel())
            series->CalcStapel(DataSeq()->DrawSeries()->SeriesOptions()->Stapel100());
        // Has to follow elevation and stacking, so that the range the value axis is scaled to in
        // PrepareCalculation belongs to the pictures as they are finally drawn.
        series->CalcMinMaxValues(FMinSonValue, FMaxSonValue);
    }
    LEGEND_FinalCalculation();
}

// Loads either the one object the series names or every object of the frame. Cancelled is only
// ever set here, never cleared, so the caller has to start it at false.
void TYClass_DrawDataSequence::LoadSerie(TYClass_DataSeqSerie& Serie, bool& Cancelled)
{
    if (!Serie.ShowAllMFrameObjects()) {
        const qint32 index = std::max<qint32>(Serie.GetMFrameObjIndex(), 1) - 1;
        // An index beyond the loaded objects leaves the series without values and raises no
        // problem.
        if (DATA_GetObject(index)) LoadObject(Serie, index, false);
        return;
    }
    const qint32 count = GetDATA_ObjectCount();
    const bool onUI = DATA_MayAskUser();
    TQuarvoActionScope progress(onUI, kDataSeqProgressText, count, ydaOpt_AllowCancel);
    for (qint32 i = 0; i < count; ++i) {
        const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(i);
        // Counts a step for entries without an object as well, with an empty text, so that the
        // progress matches the count given to the window.
        if (onUI) QuarvoActionTxtInc(loaded && loaded->LoadedObject() ? DATA_GetObjectName(i) : QString());
        // A cancel ends the walk; the objects loaded so far keep their values.
        if (onUI && QuarvoActionCancelled()) {
            Cancelled = true;
            return;
        }
        if (loaded) LoadObject(Serie, i, true);
    }
}

// Adds one data entry for the object and fills its two tables: the main values and, with a full
// link, those of the linked parameter.
void TYClass_DrawDataSequence::LoadObject(TYClass_DataSeqSerie& Serie, qint32 ObjectIndex, bool AllObjects)
{
    TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(ObjectIndex);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return;
    // A series over all objects resolves the plain parameter name for each object; a single-object
    // series uses its final first name.
    const QString name = AllObjects ? Serie.GetFinalParamName(Serie.ParamDef()->ParamName(), object)
                                    : Serie.GetFinalFirstParamName(object);
    double elevation = loaded->Elevation();
    // An elevation that is no finite number would spread into every depth shifted by it, so it
    // counts as 0.
    if (!std::isfinite(elevation)) elevation = 0;
    TDataSequenceObjectData& data =
        Serie.SeriesData().AddObjectData(object->INVID_GetLocationINVID(), elevation);
    const QString macro =
        Serie.ShouldUseOptionalMacro() ? Serie.Graphic()->Tabelle()->OptionalMacro() : QString();
    LoadValueTable(Serie, *Serie.ParamDef(), *object, ObjectIndex, name, QString(), macro, false,
                   data.Loaded());
    // The linked curve has its own parameter definition, and with it its own selection and
    // formula. It gets no label macro, because labels belong to the main curve.
    if (Serie.Graphic()->Link()->HasUseFullLink()) {
        const QString second = Serie.GetFinalSecondParamName(object);
        LoadValueTable(Serie, *Serie.Graphic()->Link()->ParamDef(), *object, ObjectIndex, second, QString(),
                       QString(), true, data.Linked());
    }
}

// Fills DestTable from one source. Stored sequences are loaded on demand first; a stored table
// under the final name then wins over the source kind, and only without one does the kind decide.
// A platform error is noted and leaves the series with what it has, after which the formulas are
// applied.
void TYClass_DrawDataSequence::LoadValueTable(TYClass_DataSeqSerie& Serie,
                                              const TYClass_DataSeqParam& ParamDef,
                                              TYClass_QuarvoObject& AObject, qint32 ObjectIndex,
                                              const QString& FinalName, const QString& AngleName,
                                              const QString& LabelMacro, bool Linked,
                                              TYClass_Table& DestTable)
{
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    TYClass_Database* database = GetDATA_Database();
    try {
        if (database && graphics && UseLocSondData(AObject)) {
            const bool legendParam = !Serie.Graphic()->Curve()->CurveLegend()->DataSequenceParam().isEmpty();
            graphics->DATASEQ_CheckLoadData(AObject, *database, INFO_IsPartOfSFrame(), INFO_UnitSystem(),
                                            legendParam ? QString() : FinalName);
        }
        // This lookup has to follow the load above, which may be what puts the table there.
        if (const TYClass_Table* stored = AObject.DATASEQ_FindTableByName(FinalName)) {
            TYClass_DataSeqSerie::AddValuesFromSndTable(DestTable, &AObject, ParamDef.PreSelection(),
                                                        *stored);
        } else {
            const TSV_DataSequenceSource kind = ParamDef.DataSequenceSource(FinalName);
            switch (kind) {
            case dsqsource_DataSequence:
                // A missing table gives no values.
                break;
            case dsqsource_Samples:
                // The graphics helper may be missing; the sources built through it then simply
                // give no rows.
                if (graphics)
                    graphics->DATASEQ_CreateFromSamples(
                        AObject, FinalName, DataSeqTableINVIDs(AObject, kDataSeqSampleTableType, &ParamDef),
                        ParamDef.PunktDarstellung(), DestTable);
                break;
            case dsqsource_Layers:
                if (graphics) graphics->DATASEQ_CreateFromLayers(AObject, FinalName, DestTable);
                break;
            case dsqsource_GeneralData:
                if (graphics) graphics->DATASEQ_CreateFromGenData(AObject, FinalName, DestTable);
                break;
            case dsqsource_MESSamples:
            case dsqsource_MESObject:
            case dsqsource_MESFilters: {
                IQuarvoDataSeqValueSources* sources = QuarvoDataSeqValueSources();
                if (!sources) break;
                // The INVIDs name what the measurements hang on: sample records, filter records or
                // the location itself. Measurements are searched under exactly these, so the kind
                // of source and the list must match.
                QStringList invids;
                if (kind == dsqsource_MESSamples)
                    invids = DataSeqTableINVIDs(AObject, kDataSeqSampleTableType, &ParamDef);
                else if (kind == dsqsource_MESFilters)
                    invids = DataSeqTableINVIDs(AObject, kDataSeqFilterTableType, nullptr);
                else
                    invids << AObject.INVID_GetLocationINVID();
                // The data type is the parameter's before its colon; the
                // frame's list loads it for these INVIDs once.
                const QString param = FinalName.mid(4);
                // The first four characters of the final name were cut off above. If what remains
                // is pb:max, the data type is pb; without a colon the whole remainder is taken.
                const QStringList dataTypes{param.section(QLatin1Char(':'), 0, 0)};
                // Has to run before MakeMesSondi, which is handed the frame's measurement list and
                // can only find what was loaded into it.
                DATA_LoadMessData(invids, dataTypes);
                // Data a selection could not filter is drawn, and said so.
                QStringList problems;
                sources->MakeMesSondi(&AObject, FinalName, ParamDef.DepthFieldName(),
                                      ParamDef.INVZBEGFieldName(), AngleName, LabelMacro, kind, invids,
                                      dataTypes, ParamDef.PreSelection(), ParamDef.PunktDarstellung(),
                                      DestTable, DATA_GetMesdataInvidList(), problems);
                // Each problem is noted on its own while the rows already in DestTable stay.
                for (const QString& problem : problems)
                    INFO_AddGraphicException(EQuarvoError::CreateStr(problem));
                break;
            }
            case dsqsource_Query: {
                IQuarvoDataSeqValueSources* sources = QuarvoDataSeqValueSources();
                TYClass_YQSingleQuery* query = sources ? DATA_GetSourceQuery(ParamDef.QueryName()) : nullptr;
                // The query is looked up only when sources are registered, so a null here means
                // either no sources or no such query.
                if (!query) break;
                quint8 frameKind = kDataSeqFrameLocation;
                QString mesPoint, objectID;
                DATA_GetFrameObjectInfo(ObjectIndex, frameKind, mesPoint, objectID);
                // The frame runs the query for the object once; without a
                // result (no database, a failed run) there are no values.
                if (!DATA_FrameQueryResultNeeded(*query, frameKind, objectID, nullptr, false)) break;
                // Only the main curve passes its legend macros. The linked one passes null, so
                // that it does not feed the legend of the series.
                sources->MakeQuerySondi(&AObject, query, frameKind, objectID, ParamDef.ParamName(),
                                        ParamDef.DepthFieldName(), ParamDef.INVZBEGFieldName(), LabelMacro,
                                        kind, ParamDef.PreSelection(),
                                        Linked ? nullptr : Serie.LegendMacros(), DestTable);
                break;
            }
            }
        }
    } catch (const EPlatformError& E) {
        // A source that cannot be read leaves the series without its values.
        INFO_AddGraphicException(E);
    }
    // Stands after the catch, so rows that a source had added before it failed go through the
    // formula too and no raw values mix with calculated ones.
    DestTable.CalculateSimpleParamFormel(ParamDef.Formel(), kDataSeqRowValue);
    // The angle formula belongs to the series, not to the parameter, and is applied to the main
    // values only.
    if (!Linked)
        DestTable.CalculateSimpleParamFormel(Serie.Graphic()->AngleParam()->Formula(), kDataSeqRowAngle);
}

// Builds the pictures of each object of one series from its loaded values. MaxDepth is used only
// for general data. Loading has to be finished for all series, and the scale has to hold its final
// range.
void TYClass_DrawDataSequence::CalculateSeriePictures(TYClass_DataSeqSerie& Serie, TYClass_ScaleParams& Scale,
                                                      double MaxDepth)
{
    TDataSequenceSeriesData& data = Serie.SeriesData();
    // A series on a single object uses at most the first entry; with no entry the loop does not
    // run.
    const int count =
        Serie.ShowAllMFrameObjects() ? data.ObjectDataCount() : std::min(1, data.ObjectDataCount());
    const TYClass_DataSeqSeriesExtOptions* ext = DataSeq()->DrawSeries()->SeriesExtOptions();
    for (int i = 0; i < count; ++i) {
        TDataSequenceObjectData& object = *data.ObjectDataAt(i);
        // A general-data value has no depth extent of its own, so it gets one before its picture
        // is calculated.
        if (Serie.IsBasedOnGeneralData()) object.SetGeneralDataMaxDepth(MaxDepth);
        // Empty stretches are cut only when the calculation succeeded. The first flag is set for a
        // user break or an automatic range; the final scale range is passed in every case.
        if (Serie.CalcSONPic(object, Scale.UserBreak() || Scale.AutoRange(), Scale.RangeFinalFrom(),
                             Scale.RangeFinalTo()))
            Serie.SchneideLeerStellen(*object.SONPics, ext->CutCurve(), ext->CutCurveDistance());
        // Once per series, as soon as the first object has pictures for the legend to work on.
        if (i == 0) CheckLegendChart(Serie);
        // As the other log columns do, the angle and the scale factor apply
        // each on its own.
        if (Scale.UseAngleInGraphic()) object.SONPics->RecalcBoreholeAngle(GetAngleFactorFromFrame());
        // With both options on, the pictures pass through the same recalculation twice, and the
        // factor works on depths the angle has already changed.
        if (Scale.UseFactor()) object.SONPics->RecalcBoreholeAngle(Scale.ScaleFactor());
    }
}

// Rebuilds the other elements of the group after this column has moved the scale. Without a group,
// or during a rebuild already running on this thread, it does nothing; otherwise two columns that
// both follow their data could start each other without end.
void TYClass_DrawDataSequence::RebuildSiblingPictures()
{
    IQuarvoGraphicGroup* group = GetGroup();
    const TY_Quarvo* children = group ? group->GetChildList() : nullptr;
    if (!children || gDataSeqRebuildingSiblings) return;
    gDataSeqRebuildingSiblings = true;
    try {
        for (TY_Object* item : children->Items()) {
            auto* element = QuarvoCast<TYClass_GraphicElementar>(item);
            // Skips this element, whose own pass is still running, as well as children that are no
            // graphic elements or have no calculation level.
            if (!element || element == this || !element->GetCalculationLevel()) continue;
            element->ClearElementPictures();
            element->CreateElementPictures();
        }
    } catch (...) {
        // The flag has to fall on an exception too, or no later pass on this thread would rebuild
        // the siblings again. The exception itself goes on to the caller.
        gDataSeqRebuildingSiblings = false;
        throw;
    }
    gDataSeqRebuildingSiblings = false;
}

// Pictures count as present when one series can act as master. That series also answers PictCount,
// PictHG and PictLG for the whole element.
bool TYClass_DrawDataSequence::HasPict() const
{
    TYClass_DataSeqSeries* series = Series();
    return series && series->GetMasterSerie();
}

namespace {

TSVO_DataSeqPics* DataSeqMasterPics(const TYClass_DataSeqSeries* Series)
{
    TSVO_DataSeqPics* pics = nullptr;
    if (!Series || !Series->GetMasterSerie(pics)) return nullptr;
    return pics;
}

}  // namespace

qint32 TYClass_DrawDataSequence::PictCount() const
{
    const TSVO_DataSeqPics* pics = DataSeqMasterPics(Series());
    return pics ? pics->Count() : 0;
}

double TYClass_DrawDataSequence::PictHG(qint32 Nr) const
{
    // Numbers start at 0. A number outside the master's pictures, or no master at all, gives depth
    // 0 instead of an access out of range.
    const TSVO_DataSeqPics* pics = DataSeqMasterPics(Series());
    return pics && Nr >= 0 && Nr < pics->Count() ? pics->At(Nr)->HG : 0;
}

double TYClass_DrawDataSequence::PictLG(qint32 Nr) const
{
    const TSVO_DataSeqPics* pics = DataSeqMasterPics(Series());
    return pics && Nr >= 0 && Nr < pics->Count() ? pics->At(Nr)->LG : 0;
}

double TYClass_DrawDataSequence::GetMaxTiefe() const
{
    const qint32 count = PictCount();
    // Takes the lower edge of the last picture, so it relies on the pictures running from top to
    // bottom.
    return count > 0 ? PictLG(count - 1) : 0;
}

// Adds up the picture thicknesses and finds the greatest one. Starting at 0 with pictures from 1
// to 2 and from 2 to 5, the first counts 2 and the second 3, so the sum is 5 and the greatest 3.
void TYClass_DrawDataSequence::GetSumAndMae(double& SumM, double& Maecht) const
{
    SumM = 0;
    Maecht = 0;
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    const TSVO_DataSeqPics* pics = DataSeqMasterPics(Series());
    if (!scale || !pics || pics->Count() == 0) return;
    double start = scale->RangeFinalFrom();
    // When the scale does not start on the data, the first page's begin depth is the start, or 0
    // without a page.
    if (!scale->StartOnDataSequence()) {
        const TFlexPages* pages = CALC_GetFlexPages();
        start = pages && pages->PageCount >= 1 ? pages->BeginDepth(1) : 0;
    }
    for (qint32 i = 0; i < pics->Count(); ++i) {
        const TSVO_DataSeqPic* pic = pics->At(i);
        // The first picture is measured from the start rather than from its own upper edge, which
        // includes the empty stretch above the data.
        const double thickness = i == 0 ? pic->LG - start : pic->LG - pic->HG;
        SumM += thickness;
        Maecht = std::max(Maecht, thickness);
    }
}

qint32 TYClass_DrawDataSequence::GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg,
                                              double& ObjYEnd)
{
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (!scale) return 0;
    // A width of -1 means none was chosen and gives 500; anything below 50 is raised to 50, so 30
    // becomes 50. This is set before the test for pictures, while the two depths stay untouched
    // when the answer is 0.
    ObjXWide = std::max(AUserWide == -1 ? 500 : AUserWide, 50);
    if (!HasPict()) return 0;
    if (scale->AutoRange()) {
        ObjYBeg = 0;
        ObjYEnd = GetMaxTiefe();
    } else {
        ObjYBeg = scale->RangeFrom();
        ObjYEnd = scale->RangeTo();
    }
    return 1;
}

// ---- Calculation --------------------------------------------------------------------------------

void TYClass_DrawDataSequence::CalcDraw(TQuarvoDC& CalcDC)
{
    // The old screen rectangle is noted before the calculation changes it, so that the area the
    // element leaves is redrawn as well.
    AddRectToUpdOld(Runtime.ScreenRefreshRectangle);
    if (!Basic() || !DataSeq()) return;
    DoCalculation(CalcDC, false);
    // Without pictures the usual calculation gives no layout for the grid, so it is prepared here
    // and its result replaces the error state. The base line is corrected only when that worked.
    if (CheckDrawWithOutData()) {
        const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        const quint8 result = PrepareCalculation(world);
        Runtime.CalcError = result;
        Runtime.CalcOK = result == 0;
        if (Runtime.CalcOK) CorrectBasePY(world);
    }
    Runtime.InnerBottom = Basic()->YWide();
    CalcWorldCoord();
    inherited::CalcDraw(CalcDC);
    // Comes last, so that the frame is told only when the element's own sizes are settled.
    FrameCALC_ChildUpdated(this, Runtime.IsMaster ? YLPU_Master : YLPU_NoMaster);
}

// Works out the margins, the axis scales and the width of the element. 0 means done, 5 too little
// room for the value column, 8 a curve with one value, 9 a width out of bounds and 12 no series to
// arrange. GetProblemInfo relies on these codes. The element's width is changed only after every
// check has passed.
quint8 TYClass_DrawDataSequence::PrepareCalculation(const TWO_System& World)
{
    TYClass_GraphicBasic* basic = Basic();
    TYClass_DataSeq* seq = DataSeq();
    TYClass_DataSeqSeries* series = Series();
    if (!basic || !seq || !series) return 0;
    Runtime.InnerRight = basic->XWide();
    CorrectBasePX(World);

    qint32 single = 0, peak = 0;
    series->GetMaxTxtLen(World, single, peak);
    const bool allTables = series->AllSeriesAsTabelle();
    const bool miniTable = series->HasGraphWithTab();
    // Room for the value column beside the graph, needed only when graphs and tables are mixed: a
    // widest single text of 80 gives 100.
    WertWide = !allTables && miniTable ? single + 20 : 0;
    const TYClass_Axis* bottomRight = seq->TiefenAchse()->Darstellung()->BottomRight();
    // Room at the right for labels and ticks. With a text width of 90 and ticks of 30 it is 170;
    // with tables only there are no ticks to clear and it is 140.
    MinRightPlace = allTables ? peak + 50 : peak + DataSeqMaxTickLength(bottomRight) + 50;
    if (!allTables) Runtime.InnerRight = basic->XWide() - MinRightPlace;

    TYClass_ValueAxisParams* main = GetMainValueAxisParams();
    if (main && main->UserAbstCMM() == 0 && miniTable && Runtime.InnerRight < basic->BasePX() + single)
        return 5;

    // Kept in 64 bits, so that a large user width times the number of series does not overflow
    // before it is compared with kMaxWide.
    qint64 newWide = basic->XWide();
    const TYClass_DataSeqSeriesOptions* options = seq->DrawSeries()->SeriesOptions();
    // Side by side, each series scales its own axis to its own value range. Otherwise one axis is
    // scaled to the range over all series.
    if (options->ArangeHorizontal()) {
        UsedArangedSeriesCount = 0;
        for (int i = 0; i < series->SerieCount(); ++i) {
            TYClass_DataSeqSerie* serie = series->Serie(i);
            // An empty series takes no place unless it is to be drawn, so it must not count
            // towards the width either.
            if (!options->DrawEmptySeries() && serie->IsEmptySerie()) continue;
            const TDataSequenceSeriesData& data = serie->SeriesData();
            serie->ParamAxisSerie()->CalcGraphicParams(data.MinValue, data.MaxValue);
            ++UsedArangedSeriesCount;
        }
        // With a fixed width per series the element grows with their number: three series of 400
        // give 1200.
        if (!options->AutoHorizontalWide())
            newWide = qint64(options->UserHorizontalWide()) * UsedArangedSeriesCount;
        if (UsedArangedSeriesCount == 0) return 12;
    } else {
        TYClass_ValueAxisParams* axis =
            options->ParameterAxisEachSerie() ? GetMainValueAxisParams() : seq->ParameterAchse()->Skala();
        axis->CalcGraphicParams(FMinSonValue, FMaxSonValue);
        // A graphic width of -1 means the axis has none of its own and fills what the margins
        // leave. Otherwise the element follows the axis: base 60, no value column, graphic 500 and
        // right margin 170 give a width of 730.
        if (axis->ActGraphicWide == -1)
            axis->ActGraphicWide = Runtime.InnerRight - basic->BasePX() - WertWide;
        else
            newWide = qint64(basic->BasePX()) + WertWide + axis->ActGraphicWide + MinRightPlace;
    }
    if (newWide < 0 || newWide > kMaxWide) return 9;
    if (SingleValueCurve()) return 8;
    if (newWide != basic->XWide()) {
        basic->SetXWide(qint32(newWide));
        // The inner edge was taken from the old width and has to follow the new one.
        Runtime.InnerRight = basic->XWide() - MinRightPlace;
    }
    return 0;
}

// Judges the master series only. Pictures without a valid value are not counted, so a curve with
// ten pictures of which one is valid is refused, while one with no valid value at all gives false.
bool TYClass_DrawDataSequence::SingleValueCurve() const
{
    TSVO_DataSeqPics* pics = nullptr;
    const TYClass_DataSeqSerie* master = Series() ? Series()->GetMasterSerie(pics) : nullptr;
    if (!master || !pics) return false;
    const TDataSeqDrawType type = master->DrawType();
    if (type != dsqdt_Curve && type != dsqdt_CurveSymbols) return false;
    int values = 0;
    for (const TSVO_DataSeqPic* pic : *pics)
        if (pic->WertOK) ++values;
    // A curve needs two points; a table or bars show one value well.
    return values == 1;
}

// A picture here carries no text to place, so the answer is always true and the text is empty.
// Setting the begin to the end leaves an empty text range.
bool TYClass_DrawDataSequence::CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr,
                                              qint32 PictHigh, QString& TheText)
{
    Q_UNUSED(CalcDC);
    Q_UNUSED(World);
    Q_UNUSED(PictNr);
    Q_UNUSED(PictHigh);
    TheText.clear();
    Runtime.ScreenActTextBegin = Runtime.ScreenActTextEnd;
    return true;
}

// Room at the left for the depth axis: a sample label, the longer tick and a gap of 10. A label 70
// wide with ticks of 20 gives 100. With tables only there is no axis and the answer is 0.
qint32 TYClass_DrawDataSequence::CalculateBasePX(const TWO_System& World)
{
    TYClass_DataSeq* seq = DataSeq();
    if (!seq || !Series() || Series()->AllSeriesAsTabelle()) return 0;
    qint32 w = 0, h = 0;
    GetTextExtend(*seq->TiefenAchse()->Beschriftung()->Schriftart(), World, QStringLiteral("888.00"), w, h);
    return w + DataSeqMaxTickLength(seq->TiefenAchse()->Darstellung()->TopLeft()) + 10;
}

qint32 TYClass_DrawDataSequence::CalculateBasePY(const TWO_System& World)
{
    TYClass_DataSeq* seq = DataSeq();
    if (!seq) return 0;
    TYClass_DataSeqCaption* caption = seq->Layout()->SeqCaption();
    TYClass_Font& captionFont = *caption->Schriftart();
    qint32 w = 0, h = 0;
    // The sample text has a tall letter and one that reaches below the line, so its height covers
    // both.
    GetTextExtend(captionFont, World, QStringLiteral("Wq"), w, h);
    qint32 captionHigh = h;
    TYClass_DataSeqSeries* series = Series();
    // A turned caption needs as much height as its text is long, so the sample height is replaced
    // by the greatest height among the captions of all series.
    if (HasPict() && captionFont.FontAngle() != 0 && caption->DrawCaption() && series) {
        const TWO_System screen = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        captionHigh = 0;
        for (int i = 0; i < series->SerieCount(); ++i) {
            const TYClass_DataSeqSerie* serie = series->Serie(i);
            const qint32 index = std::max<qint32>(serie->GetMFrameObjIndex(), 1) - 1;
            const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
            qint32 tw = 0, th = 0;
            GetTextExtendAngle(captionFont, screen,
                               serie->GetCaptionParamName(loaded ? loaded->LoadedObject() : nullptr), tw, th);
            captionHigh = std::max(captionHigh, th);
        }
    }
    CaptionPlaceHigh = captionHigh;
    qint32 lw = 0, lh = 0;
    GetTextExtend(*seq->ParameterAchse()->Beschriftung()->Schriftart(), World, QStringLiteral("8"), lw, lh);
    // Stacks what stands above the diagram: a caption of 40, a gap of 20, an axis label of 25,
    // ticks of 15 and a last gap of 10 give 110.
    return captionHigh + 20 + lh + DataSeqMaxTickLength(seq->ParameterAchse()->Darstellung()->TopLeft()) + 10;
}

// How far the diagram is moved so that objects of different elevation line up, on page 1 only.
// With a highest elevation of 105, a first series at 100 and an output scale of 0.01 the shift is
// 500.
qint32 TYClass_DrawDataSequence::ElevationOffset(qint32 Page) const
{
    double maxElevation = 0;
    TYClass_DataSeqSeries* series = Series();
    const TYClass_ScaleParams* scale = INFO_GetScaleParams();
    if (Page != 1 || !series || !scale || !DATA_MFrameUseElevation(maxElevation)) return 0;
    const double outScale = scale->GetGraphicOutScaleUCS(INFO_GetDepthUnitSymbol());
    // Guards the division below; without a scale there is no shift.
    if (outScale == 0) return 0;
    const double shift = (maxElevation - series->FirstSeriesElevation()) / outScale;
    // A result that is no finite number becomes 0. The limit of 2 to the power of 30 less 1 keeps
    // the conversion to 32 bits defined for very large shifts.
    return std::isfinite(shift) ? qint32(std::clamp(std::nearbyint(shift), -1073741823.0, 1073741823.0)) : 0;
}
