// The report element's computation: which of the report kinds' calculations
// runs for the definition, over which objects and measurement data, and how
// their grids become the one drawn report.
#include "core/EQuarvoError.h"
#include "core/TY_Variant.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/charts/mesdata/Quarvo_GrainSeries.h"
#include "graphics/charts/mesdata/Quarvo_ListComparison.h"
#include "graphics/charts/mesdata/Quarvo_ReportStatistics.h"
#include "graphics/charts/mesdata/Quarvo_SummaryTable.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/grainsize/TYClass_GrainMain.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/reports/Quarvo_ReportComputation.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_PlausiCalculator.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "graphics/reports/TYClass_ReportPlugins.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "graphics/reports/TYClass_YReport.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_DBData_DataType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

namespace {

// The selector property a LOOP value sets (the quick-view selector's parameter).
constexpr quint8 kLoopSelectorValueIdent = 5;

// A LOOP computation changes the data source's pre-selection and the
// graphic's selector; both are put back on every way out.
class TReportLoopRestore {
public:
    // Both states are saved here, before the first LOOP value is set, so the object has to be
    // created ahead of the loop. ASelector may be null when the graphic has no instance of the
    // selector; then the pre-selection alone is saved and put back.
    TReportLoopRestore(TYClass_PreSelection& APreSelection, TY_Quarvo* ASelector)
        : FPreSelection(APreSelection), FSelector(ASelector)
    {
        // The saved state sits in a root object of its own, and the destructor assigns it back
        // into the same pre-selection instead of exchanging the object. References to the
        // pre-selection, such as the one CreateElementPictures holds, therefore stay valid.
        FCopy = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
        FCopy->AssignClass(&APreSelection);
        if (FSelector) FValue = FSelector->GetPropertyValueVariant(kLoopSelectorValueIdent).ToString();
    }
    ~TReportLoopRestore()
    {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // program, even on the way out of a failed computation. The catch-all keeps the original
        // exception travelling to the caller.
        try {
            if (FSelector) FSelector->SetPropertyValue(kLoopSelectorValueIdent, TY_Variant(FValue));
            FPreSelection.AssignClass(FCopy.get());
        } catch (...) {
            // A destructor raises nothing; what could be put back is.
        }
    }
    // Not copyable, since a second instance would write the saved state back a second time, at the
    // end of its own life.
    TReportLoopRestore(const TReportLoopRestore&) = delete;
    TReportLoopRestore& operator=(const TReportLoopRestore&) = delete;

private:
    // References and pointers to objects owned elsewhere: the definition and the graphic have to
    // outlive the scope.
    TYClass_PreSelection& FPreSelection;
    TY_Quarvo* FSelector;
    QString FValue;
    QuarvoPtr<TYClass_PreSelection> FCopy;
};

// The captured level of the progress window over the frame's objects.
class TReportCaptureScope {
public:
    // Null when the scope is inactive or there is no progress window. Constructor and destructor
    // test the same pointer, so a capture is stopped exactly when one was started.
    TReportCaptureScope(bool AActive, int AMax) : FWindow(AActive ? QuarvoActionWindow() : nullptr)
    {
        if (FWindow) FWindow->StartCaptureMain(1494u, AMax, ydaOpt_AllowCancel);
    }
    ~TReportCaptureScope()
    {
        if (FWindow) FWindow->StopCaptureMain();
    }
    TReportCaptureScope(const TReportCaptureScope&) = delete;
    TReportCaptureScope& operator=(const TReportCaptureScope&) = delete;

private:
    // Borrowed, not owned; null makes the whole scope do nothing.
    IQuarvoActionWindow* FWindow;
};

// The laboratory report's collected data of several objects is cleared
// before and after a frame's computation.
class TLaborObjectDataScope {
public:
    // Clearing at the start keeps rows of an earlier computation out of this one; clearing at the
    // end also covers early returns and exceptions, so the collected rows do not outlive the
    // computation.
    explicit TLaborObjectDataScope(TYClass_ReportLabor& ALabor) : FLabor(ALabor) { FLabor.DoneObjectData(); }
    ~TLaborObjectDataScope() { FLabor.DoneObjectData(); }
    TLaborObjectDataScope(const TLaborObjectDataScope&) = delete;
    TLaborObjectDataScope& operator=(const TLaborObjectDataScope&) = delete;

private:
    TYClass_ReportLabor& FLabor;
};

// An inventory ID: six characters of project, four of location number.
bool IsInventoryID(const QString& AID)
{
    // The length test comes first because the number is cut from positions 6 to 9. "PROJ010012"
    // gives "0012" and passes, "PROJ01ABCD" fails on the number, "PROJ01" fails on the length.
    // Characters after the tenth are not looked at, so longer IDs pass as well.
    if (AID.size() < 10) return false;
    bool ok = false;
    AID.mid(6, 4).toInt(&ok);
    return ok;
}

}  // namespace

// ---- The drawn report anew ---------------------------------------------------------------------------

void TYClass_DrawReport::CreateElementPictures()
{
    // The old drawn report goes first: when the computation returns early, yields nothing or
    // throws, the element shows no report rather than one that no longer fits its definition.
    SetGraphicDrawReport(nullptr);
    TYClass_Report& report = *Report();
    report.ReportCols()->ResetTitleTranslation();
    QuarvoPtr<TYClass_GraphicDrawReport> drawn;
    if (report.IsReportPlugin()) {
        drawn = ExecuteReportPlugin(*this, QuarvoReportPlugins());
    } else {
        // Measurement reports need the frame's measurement-data list. Without it the method ends
        // here, with no drawn report and the legend not recalculated. The plug-in branch does not
        // ask for the list.
        if (!DATA_GetMesdataInvidList()) return;
        TYClass_PreSelection& preSelection = *report.ReportDataSource()->PreSelection();
        QStringList loop;
        // GetLOOPSelection fills the value list and returns the selector it belongs to; null means
        // there is no LOOP and one computation is enough. A LOOP with an empty value list computes
        // nothing and leaves the element without a drawn report.
        if (TYClass_Selector* selector = preSelection.GetLOOPSelection(loop)) {
            TY_Quarvo* instance = QView_FindSelectorInstance(selector->SelectorName());
            // Lives to the end of this branch, so the pre-selection and the selector have their
            // old values again before the row numbers, the document cells and the legend are
            // worked out below.
            TReportLoopRestore restore(preSelection, instance);
            // The first value that yields a report supplies the drawn report with its columns and
            // header; later values add only their lines. Values without a result are skipped. With
            // results for A and C but none for B, the report holds A's lines followed by C's.
            for (const QString& value : loop) {
                preSelection.SetLOOPSelection(value);
                if (instance) {
                    // The pre-selection takes the whole value, the graphic's selector only the
                    // part after the first tab. "Well\tGW1" has its tab at position 4, so the
                    // selector gets "GW1"; a value without a tab gives the selector an empty text.
                    const qsizetype tab = value.indexOf(QLatin1Char('\t'));
                    instance->SetPropertyValue(kLoopSelectorValueIdent,
                                               TY_Variant(tab < 0 ? QString() : value.mid(tab + 1)));
                }
                QuarvoPtr<TYClass_GraphicDrawReport> one = ComputeReport();
                if (!one) continue;
                if (!drawn)
                    drawn = std::move(one);
                else
                    drawn->AddLines(*one->Lines());
            }
        } else {
            drawn = ComputeReport();
        }
    }
    // Row numbers are resolved once on the joined report, after the lines of the LOOP values have
    // come together. The report must be handed to the element before CheckDocumentCells, which
    // works on FGraphicDrawReport, and drawn is no longer usable after the move.
    if (drawn) {
        drawn->ParseRowCountMacro();
        SetGraphicDrawReport(std::move(drawn));
        CheckDocumentCells();
    }
    // Also runs when no report came out, so that the legend follows the current definition and not
    // the last successful computation.
    LEGEND_FinalCalculation();
}

// ComputeReport, ComputeObjectsGrid and the laboratory step of ComputeMeasurementGrid ask this
// same method. Their answers must agree within one computation: the laboratory step collects rows
// that ComputeObjectsGrid turns into a grid only on the multi-object path. An override should not
// change its answer while a computation runs.
bool TYClass_DrawReport::ComputeInsideMultiFrame() const
{
    return INFO_IsPartOfMFrame();
}

qint32 TYClass_DrawReport::ComputeINVIDType() const
{
    // Grain tables read the samples' analyses, a report over an object table
    // the INVIDs of that table's kind, the rest the table type of the
    // measurement rows their data source names.
    const TYClass_Report& report = *Report();
    // Tested before the other kinds, so a grain report gets the sample type 9 whatever its data
    // source names.
    if (report.IsReportGrain()) return 9;
    // A type of zero or below means the source names no usable table; the method then falls
    // through to the type of the measurement rows.
    if (report.IsSVDataReport() || report.ReportDataSource()->IsReportBaseAndQueryStatistic())
        if (const qint32 type = GetDataSourceType(); type > 0) return type;
    return GetDataSourceInvType();
}

// The index -1 is raised to 0, so the element's own object is asked for as object 0 of the frame.
// The list type and the investigation kinds come from the definition, which makes the result
// change with the data source as well as with the object.
QStringList TYClass_DrawReport::ComputeINVIDList(qint32 AFrameIndex) const
{
    const TYClass_ReportDataSource& source = *Report()->ReportDataSource();
    QStringList invids;
    DATA_GetINVIDList(std::max(0, AFrameIndex), ComputeINVIDType(), invids, source.INVArten(),
                      source.INVArtenField(), source.INVArtenExcl());
    return invids;
}

// Returns null when nothing could be computed, and a drawn report, possibly without lines,
// otherwise. The automatic parameters and the laboratory references are prepared first because the
// calculations below read them. CreateElementPictures calls this once per LOOP value, so nothing
// here may rely on running only once per redraw.
QuarvoPtr<TYClass_GraphicDrawReport> TYClass_DrawReport::ComputeReport()
{
    TYClass_Report& report = *Report();
    if (report.IsListComparison()) report.ListComparison()->CheckAutoParams();
    if (report.IsReportStatistic()) report.ReportStat()->CheckAutoParams();
    if (report.IsLaborReport())
        report.ReportLabor()->PrepareListCompareReferences(DATA_GetMeasurementDescription());
    const bool frame = ComputeInsideMultiFrame();
    const qint32 objects = frame ? GetDATA_ObjectCount() : 1;
    // One step more than there are objects: a frame of three objects gets four steps, and outside
    // a multi-object frame there are two. A frame without objects opens no progress at all.
    TQuarvoActionScope progress(objects > 0, 1494u, objects + 1, ydaOpt_AllowCancel);
    // Reset for every computation, so the first grid after it is again converted as the first one.
    FFirstGridOfComputation = true;

    TQuarvoReportGrid grid;
    bool any = false;
    // In a multi-object frame the order of the tests decides. Year statistics and total statistics
    // merge the objects, so they are taken out before the query test, which a query-based total
    // statistic would also pass. A basic query report over several objects runs as one query
    // unless the source uses the sequence's object IDs. What is left is computed object by object.
    if (frame) {
        if (report.IsReportYearStatistic()) {
            // The INVIDs of the objects are gathered in one list and evaluated together, which
            // gives one year statistic for the frame and not one per object.
            QStringList invids;
            for (qint32 i = 0; i < objects && !QuarvoActionCancelled(); ++i)
                invids << ComputeINVIDList(i);
            return ComputeYearStatistic(invids);
        }
        if (report.IsReportGesamtStatistic())
            any = report.ReportDataSource()->IsReportBaseAndQueryStatistic()
                      ? ComputeMergedTableStatistic(grid)
                      : ComputeMergedStatistic(grid);
        else if (report.IsReportQuery() && objects != 1 && report.ReportType() == grfrp_basic &&
                 !report.ReportDataSource()->UseSequenceObjectIDs())
            any = ComputeQueryGrid(grid);
        else
            any = ComputeObjectsGrid(grid);
    } else {
        // Outside a multi-object frame these two kinds build their drawn report themselves and
        // skip the grid. Both need the element's object; without one the element stays empty.
        if (report.IsReportYearStatistic() || report.IsReportGrain()) {
            if (!ElementObject()) return nullptr;
            const QStringList invids = ComputeINVIDList(-1);
            if (report.IsReportYearStatistic()) return ComputeYearStatistic(invids);
            const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
            // The measurement description must know the grain data type and its result field
            // before an analysis is loaded. If either is absent, the method ends with null instead
            // of returning a report without lines.
            const TYClass_MeasurementDataType* grainType =
                description ? description->DATATYPE_ROOT_FindDataType(kGrainDataType) : nullptr;
            if (!grainType || !grainType->FIELDDEFS_DATTYPE_FindFieldDef(kGrainResultField)) return nullptr;
            return ComputeGrainReport(invids, report.CalcReportType());
        }
        any = ComputeObjectsGrid(grid);
    }
    // any tells whether a grid was made, not whether it has lines: a grid with no lines still
    // becomes a drawn report with its columns, while false gives null.
    return any ? ComputeGridToDrawReport(grid) : nullptr;
}

QuarvoPtr<TYClass_GraphicDrawReport>
TYClass_DrawReport::ComputeGridToDrawReport(const TQuarvoReportGrid& AGrid)
{
    // The flag tells the conversion whether this is the first grid since ComputeReport reset it.
    // It is cleared afterwards, so a further grid of the same computation would be converted as a
    // following one.
    QuarvoPtr<TYClass_GraphicDrawReport> drawn =
        GridToDrawReport(*Report(), AGrid, FFirstGridOfComputation, false);
    FFirstGridOfComputation = false;
    return drawn;
}

// ---- Objects ------------------------------------------------------------------------------------------

bool TYClass_DrawReport::ComputeObjectsGrid(TQuarvoReportGrid& AGrid)
{
    TYClass_Report& report = *Report();
    const TYClass_ReportDataSource& source = *report.ReportDataSource();
    // This source is the one for which an empty INVID list is replaced below by the frame object's
    // own ID.
    const bool invRep = source.DataSource().compare(QLatin1String("->INVREP"), Qt::CaseInsensitive) == 0;
    bool any = false;
    // FFrameObjectIndex stays -1 on this path, and the steps that need a frame object raise it to
    // object 0.
    if (!ComputeInsideMultiFrame()) {
        TYClass_QuarvoObject* object = ElementObject();
        if (!object) return false;
        ComputeObjectStep(*object, ComputeINVIDList(-1), AGrid, any);
        return any;
    }
    TYClass_ReportLabor& labor = *report.ReportLabor();
    // Declared before the loop and alive until the method returns, because the grid after the loop
    // is built from the rows that the loop collected in the laboratory definition.
    TLaborObjectDataScope collected(labor);
    const qint32 objects = GetDATA_ObjectCount();
    TReportCaptureScope progress(true, objects);
    // The setting counts from 1 and 0 means no restriction: 3 lets only i = 2 through. A number
    // above the object count matches nothing, and the element then gets no report.
    const qint32 only = source.MFrameObjIndex();
    TYClass_QuarvoObject* lastObject = nullptr;
    for (qint32 i = 0; i < objects; ++i) {
        if (only != 0 && i != only - 1) continue;
        TYClass_LoadedQuarvoObject* loaded = DATA_NeedObject(i);
        TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object) continue;
        QuarvoActionTxtInc(DATA_GetObjectName(i));
        // Cancelling leaves the loop but not the method, so the objects finished before it still
        // form the report.
        if (QuarvoActionCancelled()) break;
        QStringList invids = ComputeINVIDList(i);
        quint8 kind = 0;
        QString frameObjectID;
        DATA_GetFrameObjectID(i, kind, frameObjectID);
        // An object without INVIDs of the wanted kinds would otherwise go on with an empty list.
        // Its frame object ID takes the place of the list, provided there is one.
        if (invRep && invids.isEmpty() && !frameObjectID.isEmpty()) invids << frameObjectID;
        // ComputeObjectStep and ComputeMeasurementGrid read this field to ask for the matching
        // frame object's ID. It has to be set before the step, and goes back to -1 after the loop
        // so that later single-object work does not refer to the last object of this frame.
        FFrameObjectIndex = i;
        ComputeObjectStep(*object, invids, AGrid, any);
        lastObject = object;
    }
    FFrameObjectIndex = -1;
    // For this kind each object's step only collects its rows and reports no grid, so any is still
    // false here. The single grid for the whole frame is made now, after the last object, and
    // replaces AGrid.
    if (report.IsLaborReportMultiAnalyses() && labor.ObjectData()) {
        // The element's own object is preferred as the context of the joined report; the last
        // object computed stands in when the element has none.
        TYClass_QuarvoObject* object = ElementObject() ? ElementObject() : lastObject;
        std::unique_ptr<TQuarvoReportGrid> grid =
            labor.CreateYReportFromData(LaborRequest(object, *labor.ObjectData()));
        if (grid) {
            AGrid = std::move(*grid);
            any = true;
        }
    }
    return any;
}

// Takes the INVIDs by value because a query report empties them: there the query determines the
// rows. The step then computes either the given object or, with an object-ID query, the locations
// that the query names in its place.
void TYClass_DrawReport::ComputeObjectStep(TYClass_QuarvoObject& AObject, QStringList AINVIDs,
                                           TQuarvoReportGrid& AGrid, bool& AAny)
{
    TYClass_Report& report = *Report();
    const TYClass_ReportDataSource& source = *report.ReportDataSource();
    if (report.IsReportQuery() && DATA_GetSourceQuery(source.FullDataSource())) AINVIDs.clear();
    // An object-ID query names the objects the report reads instead: its
    // result for the current frame object, the values of the query's
    // destination INVID field.
    if (source.CanUseObjectIDQuery() && !report.IsReportQuery() && !source.ObjectIDQuery().isEmpty())
        if (TYClass_YQSingleQuery* idQuery = DATA_GetSourceQuery(source.ObjectIDQuery())) {
            const QString field = idQuery->TemplateDef()->TemplateDestFields()->DestINVIDField();
            const QStringList fields{field};
            quint8 kind = 0;
            QString frameObjectID;
            // The query is evaluated for the current frame object, so each object of a
            // multi-object frame can name other locations. Outside such a frame the index is -1
            // and object 0 is asked.
            DATA_GetFrameObjectID(std::max(0, FFrameObjectIndex), kind, frameObjectID);
            QStringList ids;
            // No result, no table or no such field leaves the list empty. The step then adds
            // nothing and does not fall back to the object's own grid, since the query, once
            // found, replaces the object altogether.
            if (const TLoadedSingleQueryResult* loaded =
                    DATA_FrameQueryResultNeeded(*idQuery, kind, frameObjectID, &fields, false))
                if (const TYClass_Table* table = loaded->ResultTable.get())
                    if (const int at = table->FindFieldIndex(field); at >= 0)
                        for (int r = 0; r < table->GetRecordCount(); ++r)
                            ids << table->GetRecord(r)->GetValue(at);
            ComputeObjectGroups(ids, AGrid, AAny);
            return;
        }
    ComputeObjectGrid(AObject, AINVIDs, AGrid, AAny);
}

// Only neighbours are grouped, and the query's order is kept. "PROJ0100010001", "PROJ0100010002",
// "PROJ0100020001", "PROJ0100010003" differ in their first ten characters at the third and again
// at the fourth entry, so three groups come out and location PROJ010001 appears twice in the
// report.
void TYClass_DrawReport::ComputeObjectGroups(const QStringList& AIDs, TQuarvoReportGrid& AGrid, bool& AAny)
{
    QStringList group;
    // The group is emptied even when its location cannot be loaded; otherwise its IDs would be
    // computed with the next location's object.
    auto flush = [&] {
        if (group.isEmpty()) return;
        const QString first = group.front();
        TYClass_LoadedQuarvoObject* loaded = DATA_TryLoadLocation(first.left(6), first.mid(6, 4));
        if (TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr)
            ComputeObjectGrid(*object, group, AGrid, AAny);
        group.clear();
    };
    for (const QString& id : AIDs) {
        // Values that are not inventory IDs are passed over without ending the running group, so
        // an empty query row between two samples does not split a location.
        if (!IsInventoryID(id)) continue;
        if (!group.isEmpty() && group.front().left(10) != id.left(10)) flush();
        group << id;
    }
    // The loop flushes only when the location changes, so the last group, often the only one, is
    // computed here.
    flush();
}

void TYClass_DrawReport::ComputeObjectGrid(TYClass_QuarvoObject& AObject, const QStringList& AINVIDs,
                                           TQuarvoReportGrid& AAll, bool& AAny)
{
    TYClass_Report& report = *Report();
    // A data-sequence report reads the object's stored sequence; it is
    // loaded once (into the data table inside a single-object frame).
    TYClass_Database* database = GetDATA_Database();
    TYClass_QuarvoObjectGraphics* graphics = CALC_GetQuarvoObjectGraphics();
    // Loading comes before the table is looked up in ComputeObjectTableGrid, which finds a
    // sequence by the same name. Without a database or object graphics the loading is skipped and
    // the object is used with the sequences it already has.
    if (report.HandleDataSequences() && database && graphics) {
        QString name;
        report.GetDataSequenceName(&AObject, INFO_UnitSystem(), name);
        try {
            graphics->DATASEQ_CheckLoadData(AObject, *database, INFO_IsPartOfSFrame(), INFO_UnitSystem(),
                                            name);
        } catch (const EPlatformError& E) {
            // The sequences read before stay; the report shows what there is.
            INFO_AddGraphicException(E);
        }
    }
    // Each object gets a grid of its own first. Its line count must be known before a page break
    // is added, and an object that fails leaves the joined grid untouched.
    TQuarvoReportGrid grid;
    const bool made =
        report.IsSVDataReport() || report.HandleDataSequences() || report.IsDynamicMeasurementReport()
            ? ComputeObjectTableGrid(AObject, AINVIDs, grid)
            : ComputeMeasurementGrid(AObject, AINVIDs, grid);
    if (!made) return;
    // The first grid made is taken over whole, even without lines, so the report has its columns
    // when no object has data. Later grids only add lines, and empty ones add no page break
    // either. With page breaks on, objects of 5, 0 and 4 lines give five lines, one break and four
    // lines.
    if (!AAny) {
        AAll = std::move(grid);
        AAny = true;
    } else if (grid.LineCount() > 0) {
        if (report.ReportDataSource()->PageBreakOnNewObject()) AAll.AddNewPage();
        AAll.AddReport(grid);
    }
}

TQuarvoReportTableOptions TYClass_DrawReport::ComputeTableOptions(const QStringList* AINVIDs) const
{
    TQuarvoReportTableOptions options;
    // A borrowed pointer: the list has to live until the table grid has been computed. Callers
    // pass null where the rows were already selected by a query, series, summary or statistic.
    options.INVIDs = AINVIDs;
    options.UnitSystem = INFO_UnitSystem();
    return options;
}

// Serves reports that read a table stored with the object and need no measurement calculation.
// Returns false when the object has no such table, and ComputeObjectGrid then leaves the object
// out without counting it as a first grid.
bool TYClass_DrawReport::ComputeObjectTableGrid(TYClass_QuarvoObject& AObject, const QStringList& AINVIDs,
                                                TQuarvoReportGrid& AGrid)
{
    TYClass_Report& report = *Report();
    const TYClass_ReportDataSource& source = *report.ReportDataSource();
    TYClass_Table* table = nullptr;
    const QStringList* invids = nullptr;
    // A data sequence is tested first and sets no INVID list, so its rows go on unfiltered. Object
    // tables carry the object's INVIDs along.
    if (report.IsDataSequenceReport()) {
        QString name;
        report.GetDataSequenceName(&AObject, INFO_UnitSystem(), name);
        if (!name.isEmpty()) table = AObject.DATASEQ_FindTableByName(name);
    } else if (report.IsSVDataReport()) {
        const QString descriptor = GetFinalLogDataTableDesc(source.FullDataSource());
        // The object is asked for the structure before the table is demanded, so an object that
        // does not know this table ends with null and is left out.
        if (!descriptor.isEmpty() && AObject.TABLES_HasDataStructure(descriptor))
            table = AObject.TABLES_TableNeeded(descriptor);
        invids = &AINVIDs;
    }
    if (!table) return false;
    QStringList selectors;
    source.GetSummarySelectorList(selectors);
    // An empty list is handed on as null, which treats an object without INVIDs like a report
    // without an INVID filter.
    const TQuarvoReportTableOptions options =
        ComputeTableOptions(invids && !invids->isEmpty() ? invids : nullptr);
    // With summary selectors the grid is computed from a prepared table. It belongs to this block
    // and is released on return; the object's stored table serves as its source.
    if (!selectors.isEmpty()) {
        QuarvoPtr<TYClass_Table> prepared = TY_Quarvo::CreateRoot<TYClass_Table>();
        prepared->PrepareDataForCalulation(table, selectors);
        return ComputeTableGrid(report, AObject, *prepared, options, AGrid);
    }
    return ComputeTableGrid(report, AObject, *table, options, AGrid);
}

// Serves both the rows of a single object and the rows collected over a frame, so both follow the
// same settings for duplicate and empty lines. The request holds plain pointers: the table passed
// in must live until CreateYReportFromData has returned.
TLaborReportRequest TYClass_DrawReport::LaborRequest(TYClass_QuarvoObject* AObject,
                                                     TYClass_Table& ATable) const
{
    const TYClass_Report& report = *Report();
    const TYClass_ReportDataSource& source = *report.ReportDataSource();
    TLaborReportRequest request;
    request.Object = AObject;
    request.DataTable = &ATable;
    request.UnitSystem = INFO_UnitSystem();
    request.ReportCols = report.ReportCols();
    request.RemoveDuplicateLines = source.RemoveDuplicateLines();
    request.RemoveEmptyMeasurementLines = source.RemoveEmptyMeasurementLines();
    request.RemoveEmptyLines = source.RemoveEmptyLines();
    request.EmptyCheckCol = source.EmptyCheckCol();
    request.PrjInv = DATA_GetMeasurementDescription();
    return request;
}

// Covers the reports calculated from measurement data. The rows come from the definition's query
// or from loaded measurements, the report kind picks the calculation, and the result table goes
// through ComputeTableGrid. Laboratory reports leave earlier with a grid of their own. False means
// that no grid was made for this object.
bool TYClass_DrawReport::ComputeMeasurementGrid(TYClass_QuarvoObject& AObject, const QStringList& AINVIDs,
                                                TQuarvoReportGrid& AGrid)
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    if (!list || !DATA_GetMeasurementDescription()) return false;
    TYClass_Report& report = *Report();
    TYClass_ReportDataSource& source = *report.ReportDataSource();
    QStringList datTypes;
    report.GetUsedDatTypes(datTypes);
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    result->MakeOwnTableStructure();

    TSeriesRequest request;
    request.Object = &AObject;
    request.UnitSystem = INFO_UnitSystem();
    request.INVIDType = quint8(ComputeINVIDType());
    request.INVIDList = AINVIDs;
    request.DatTypList = datTypes;
    request.PreSelection = source.PreSelection();
    request.TableSelection = source.TableSelection()->Expression();
    // Null for reports that are not query reports and also when the query cannot be found. Both
    // then take the branch below that loads the measurements, so the later tests look at query and
    // not at the report kind.
    TYClass_YQSingleQuery* query =
        report.IsReportQuery() ? DATA_GetSourceQuery(source.FullDataSource()) : nullptr;
    request.SourceSingleQuery = query;
    DATA_GetFrameObjectID(std::max(0, FFrameObjectIndex), request.ActFrameObjectType,
                          request.ActFrameObjectID);

    // Built from the same object, INVIDs, data types and selections as the series request, so a
    // change to the selection has to reach both. The options are set in the branches that use the
    // summary, since they differ by report kind.
    TSummaryTableRequest summary;
    summary.Object = &AObject;
    summary.INVIDType = request.INVIDType;
    summary.INVIDList = AINVIDs;
    summary.DatTypList = datTypes;
    summary.PreSelection = source.PreSelection();
    summary.TableSelection = request.TableSelection;
    const TSVO_InterpretationTypes laborOptions =
        InterpretationBits({tsvo_DoInterpret, tsvo_ReplaceDecimalDelimiter, tsvo_ReformatDecimals,
                            tsvo_AppendExtMesData, tsvo_MakeLayerSelection});

    // In a multi-object frame a report over several analyses only stores the rows here. False is
    // the expected answer then: ComputeObjectsGrid builds the one grid after the last object. In
    // the other cases the grid is made at once, and false means that none came out.
    auto laborGrid = [&](TYClass_Table& ATable) {
        TYClass_ReportLabor& labor = *report.ReportLabor();
        if (ComputeInsideMultiFrame() && report.IsLaborReportMultiAnalyses()) {
            labor.AppendToObjectData(ATable, &AObject);
            return false;
        }
        std::unique_ptr<TQuarvoReportGrid> grid = labor.CreateYReportFromData(LaborRequest(&AObject, ATable));
        if (!grid) return false;
        AGrid = std::move(*grid);
        return true;
    };

    // With a query the measurements are not loaded explicitly. The plain and the laboratory report
    // take their rows from the query's result for the current frame object, while the comparison
    // and the statistics receive the query through the request.
    if (query) {
        const TSVO_InterpretationTypes frameOptions =
            InterpretationBits({tsvo_DoInterpret, tsvo_ReplaceDecimalDelimiter, tsvo_ReformatDecimals});
        if (report.IsListComparison()) {
            CalcLV(*list, request, *report.ListComparison(), *result);
        } else if (report.IsReportStatistic()) {
            // The source decides between a statistic over measurement rows and one over an object
            // table. In this branch the table argument is null, because the request already names
            // the query as the source of the rows.
            if (source.HasMessReportDesc())
                CalcStatistic(*list, request, *report.ReportStat(), *result);
            else
                CalcStammdatenStatistic(*list, request, nullptr, *report.ReportStat(), *result);
        } else if (report.IsLaborReport()) {
            query->GetActFrameResult(request.ActFrameObjectType, request.ActFrameObjectID,
                                     source.PreSelection(), request.TableSelection, frameOptions, *result);
            return laborGrid(*result);
        } else if (report.IsPlausiReport()) {
            // Unlike the laboratory options above, these leave out tsvo_DoInterpret. The table
            // must be filled before CalculatePlausis, which works on the same table.
            summary.Options = InterpretationBits({tsvo_ReplaceDecimalDelimiter, tsvo_ReformatDecimals,
                                                  tsvo_AppendExtMesData, tsvo_MakeLayerSelection});
            MakeSummaryTable(*list, summary, *result);
            TQuarvoObjectPlausiTranslator translator(AObject, INFO_UnitSystem());
            report.PlausiCalculator()->CalculatePlausis(&translator, *result);
        } else {
            // The options start empty and take one bit per setting. The definition says "remove
            // empty lines" while the option says "add" them, hence the negation.
            TSVO_InterpretationTypes options = 0;
            if (source.InterpretSymbolValues()) options |= InterpretationOption(tsvo_DoInterpret);
            if (!source.RemoveEmptyMeasurementLines()) options |= InterpretationOption(tsvo_AddEmptyMesDS);
            if (report.ReportColsDef()->ColumDefinitionType() == rcdft_DataSource)
                options |= InterpretationOption(tsvo_BuildSMPDATTIM);
            query->GetActFrameResult(request.ActFrameObjectType, request.ActFrameObjectID,
                                     source.PreSelection(), request.TableSelection, options, *result);
        }
    } else {
        // The measurements must be in the list before any of the calculations below, which are
        // handed that list and not the database.
        DATA_LoadMessData(AINVIDs, datTypes);
        if (report.IsListComparison()) {
            CalcLV(*list, request, *report.ListComparison(), *result);
        } else if (report.IsReportStatistic()) {
            if (source.HasMessReportDesc()) {
                CalcStatistic(*list, request, *report.ReportStat(), *result);
            } else {
                // A statistic that does not describe measurement rows reads the object's table
                // named by the data source.
                const QString descriptor = GetFinalLogDataTableDesc(source.FullDataSource());
                const TYClass_Table* table =
                    !descriptor.isEmpty() && AObject.TABLES_HasDataStructure(descriptor)
                        ? AObject.TABLES_TableNeeded(descriptor)
                        : nullptr;
                // Declared outside the test so that the substitute table is still alive when the
                // statistic reads it through the plain pointer. An object without the table is
                // thus evaluated over no rows instead of being left out.
                QuarvoPtr<TYClass_Table> empty;
                if (!table) {
                    empty = TY_Quarvo::CreateRoot<TYClass_Table>();
                    empty->MakeOwnTableStructure();
                    table = empty.get();
                }
                CalcStammdatenStatistic(*list, request, table, *report.ReportStat(), *result);
            }
        } else if (report.IsLaborReport()) {
            summary.Options = laborOptions;
            MakeSummaryTable(*list, summary, *result);
            return laborGrid(*result);
        } else if (report.IsPlausiReport()) {
            summary.Options = InterpretationBits({tsvo_ReplaceDecimalDelimiter, tsvo_ReformatDecimals,
                                                  tsvo_AppendExtMesData, tsvo_MakeLayerSelection});
            MakeSummaryTable(*list, summary, *result);
            TQuarvoObjectPlausiTranslator translator(AObject, INFO_UnitSystem());
            report.PlausiCalculator()->CalculatePlausis(&translator, *result);
        } else {
            // Only the plain report passes the source description and the additional sort field on
            // to the summary table. Symbol interpretation and empty rows follow the definition
            // here, whereas the laboratory and plausibility options above are fixed.
            summary.DataSourceDesc = source.FullDataSource();
            summary.AddSortField = source.AdditionalSortField();
            summary.AddSortFieldSortUp = source.AdditionalSortFieldSortUp();
            summary.Options = InterpretationBits(
                {tsvo_AppendExtMesData, tsvo_MakeLayerSelection, tsvo_TranslateSpecialStyleSheets});
            if (source.InterpretSymbolValues()) summary.Options |= InterpretationOption(tsvo_DoInterpret);
            if (!source.RemoveEmptyMeasurementLines())
                summary.Options |= InterpretationOption(tsvo_AddEmptyMesDS);
            if (source.SampleGDConnect() == sgdc_top)
                summary.Options |= InterpretationOption(tsvo_SampleGroundDescriptionAtTop);
            MakeSummaryTable(*list, summary, *result);
        }
    }
    // No INVID filter is passed: the rows were already chosen through the request's list, and a
    // calculated result line need not belong to one INVID.
    return ComputeTableGrid(report, AObject, *result, ComputeTableOptions(nullptr), AGrid);
}

// Runs the query once for the whole frame rather than once per object. The element's object serves
// as context, the INVID list is empty, and as FFrameObjectIndex is still -1 the frame object ID is
// that of object 0. Without the query or the element's object there is no report.
bool TYClass_DrawReport::ComputeQueryGrid(TQuarvoReportGrid& AGrid)
{
    TYClass_Report& report = *Report();
    TYClass_YQSingleQuery* query = DATA_GetSourceQuery(report.ReportDataSource()->FullDataSource());
    TYClass_QuarvoObject* object = ElementObject();
    if (!query || !object) return false;
    query->LoadedResults.ClearEmptyINVIDResults();
    return ComputeMeasurementGrid(*object, QStringList(), AGrid);
}

// Feeds the rows of the frame's objects into one statistic and writes the result at the end, so a
// mean is taken over all values and is not a mean of means: 2 and 4 from one object and 9 from
// another give 5, not 6.
bool TYClass_DrawReport::ComputeMergedStatistic(TQuarvoReportGrid& AGrid)
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    if (!list) return false;
    TYClass_Report& report = *Report();
    TYClass_ReportStat& statistic = *report.ReportStat();
    const TYClass_ReportDataSource& source = *report.ReportDataSource();
    QStringList datTypes;
    report.GetUsedDatTypes(datTypes);
    // The statistic belongs to the definition and outlives the computation. Without clearing, a
    // second run would count the values of the first one again.
    statistic.ClearValues();
    TYClass_QuarvoObject* first = nullptr;
    const qint32 objects = GetDATA_ObjectCount();
    for (qint32 i = 0; i < objects && !QuarvoActionCancelled(); ++i) {
        TYClass_LoadedQuarvoObject* loaded = DATA_NeedObject(i);
        TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object) continue;
        // The first object that loads is the context for the result line. It is set before the
        // rows are known, so a frame whose objects have no measurements still reaches the result.
        if (!first) first = object;
        QuarvoActionTxtInc(DATA_GetObjectName(i));
        const QStringList invids = ComputeINVIDList(i);
        // Each object's measurements have to be loaded before MakeSummaryTable reads them from the
        // list.
        DATA_LoadMessData(invids, datTypes);
        TSummaryTableRequest summary;
        summary.Object = object;
        summary.INVIDType = quint8(ComputeINVIDType());
        summary.INVIDList = invids;
        summary.DatTypList = datTypes;
        summary.PreSelection = source.PreSelection();
        summary.Options = InterpretationOption(tsvo_MakeLayerSelection);
        summary.AddSortField = source.AdditionalSortField();
        summary.AddSortFieldSortUp = source.AdditionalSortFieldSortUp();
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows->MakeOwnTableStructure();
        // Objects without rows are left out before their fields reach the statistic.
        if (!MakeSummaryTable(*list, summary, *rows) || rows->GetRecordCount() == 0) continue;
        // Prepared again for every object, because each summary table is built anew with its own
        // field definitions and the values appended next are read from that table.
        statistic.PrepareStatParams(*rows->FieldDefs());
        statistic.AppendValuesFromTable(*rows);
    }
    if (!first) return false;
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    result->MakeOwnTableStructure();
    // The returned index tells WriteResults where the calculated fields begin, so the fields must
    // be laid out before the values are written.
    const int firstStatistic = statistic.PrepareStatisticFields(*result);
    statistic.WriteResults(*result, nullptr, firstStatistic);
    return ComputeTableGrid(report, *first, *result, ComputeTableOptions(nullptr), AGrid);
}

bool TYClass_DrawReport::ComputeMergedTableStatistic(TQuarvoReportGrid& AGrid)
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    TYClass_Report& report = *Report();
    TYClass_ReportStat& statistic = *report.ReportStat();
    const qint32 objects = GetDATA_ObjectCount();
    // Without statistic parameters there is nothing to calculate, so this ends before any object
    // is loaded.
    if (!list || objects <= 0 || !statistic.HasParams()) return false;
    const TYClass_ReportDataSource& source = *report.ReportDataSource();
    statistic.ClearValues();
    // The collected rows take the fields of the first table; the result
    // gets them and the calculated fields.
    QuarvoPtr<TYClass_Table> collecting;
    TYClass_QuarvoObject* first = nullptr;
    // The collecting table takes only the structure of the first table; the rows themselves go
    // into the statistic. The parameters are prepared once, against that first structure, so the
    // tables that follow are expected to have the same fields.
    auto collect = [&](const TYClass_Table& ARows) {
        if (!collecting) {
            collecting = TY_Quarvo::CreateRoot<TYClass_Table>();
            collecting->MakeOwnTableStructure()->AssignClass(ARows.GetTableStructure());
            statistic.PrepareStatParams(*ARows.FieldDefs());
        }
        statistic.AppendValuesFromTable(ARows);
    };
    if (report.IsReportQuery()) {
        TYClass_YQSingleQuery* query = DATA_GetSourceQuery(source.FullDataSource());
        // The query is evaluated once, with the ID of object 0. That object is needed only for its
        // ID and as the context of the result line; the other objects are not visited.
        TYClass_LoadedQuarvoObject* loaded = DATA_NeedObject(0);
        first = loaded ? loaded->LoadedObject() : nullptr;
        if (!query || !first) return false;
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows->MakeOwnTableStructure();
        quint8 kind = 0;
        QString id;
        DATA_GetFrameObjectID(0, kind, id);
        query->GetActFrameResult(kind, id, source.PreSelection(), source.TableSelection()->Expression(),
                                 InterpretationOption(tsvo_DoInterpret), *rows);
        collect(*rows);
    } else {
        // Selectors and table description come from the definition and hold for every object, so
        // they are read once before the loop.
        QStringList selectors;
        source.GetSummarySelectorList(selectors);
        const QString descriptor = GetFinalLogDataTableDesc(source.FullDataSource());
        for (qint32 i = 0; i < objects; ++i) {
            TYClass_LoadedQuarvoObject* loaded = DATA_NeedObject(i);
            TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
            if (!object) continue;
            QuarvoActionTxtInc(DATA_GetObjectName(i));
            if (QuarvoActionCancelled()) break;
            if (!first) first = object;
            // The table description is the same for all objects, but a data sequence's name is
            // derived from the object, so it is asked anew in each round.
            QString name = descriptor;
            if (report.IsDataSequenceReport()) report.GetDataSequenceName(object, INFO_UnitSystem(), name);
            // An empty name, an unknown sequence or an unknown structure gives null, and the
            // object adds nothing. The structure is checked before the table is demanded.
            const TYClass_Table* table =
                name.isEmpty()                          ? nullptr
                : report.IsDataSequenceReport()         ? object->DATASEQ_FindTableByName(name)
                : object->TABLES_HasDataStructure(name) ? object->TABLES_TableNeeded(name)
                                                        : nullptr;
            if (!table) continue;
            const QStringList invids = ComputeINVIDList(i);
            QuarvoPtr<TYClass_Table> prepared = TY_Quarvo::CreateRoot<TYClass_Table>();
            // An object without INVIDs passes null in place of an empty list, as
            // ComputeObjectTableGrid does. The preparation also gets the INVID of the location
            // itself.
            prepared->PrepareDataForCalulation(table, invids.isEmpty() ? nullptr : &invids,
                                               object->INVID_GetLocationINVID(), selectors);
            collect(*prepared);
        }
    }
    // Without a single table there is no structure for the result, so no report is made.
    // ComputeMergedStatistic differs here: it writes a result line even when no object had rows.
    if (!first || !collecting) return false;
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    result->MakeOwnTableStructure()->AssignClass(collecting->GetTableStructure());
    // The count must be taken before the calculated fields are appended. With six fields copied
    // from the table it is 6, which is the index of the first calculated field and the place where
    // WriteResults starts.
    const int firstStatistic = result->FieldDefs()->Count();
    statistic.AppendCalculatedFields(*result);
    statistic.WriteResults(*result, nullptr, firstStatistic);
    return ComputeTableGrid(report, *first, *result, ComputeTableOptions(nullptr), AGrid);
}

// ---- Reports drawn directly ---------------------------------------------------------------------------

QuarvoPtr<TYClass_GraphicDrawReport> TYClass_DrawReport::ComputeYearStatistic(const QStringList& AINVIDs)
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    if (!list) return nullptr;
    TYClass_Report& report = *Report();
    QStringList datTypes;
    report.GetUsedDatTypes(datTypes);
    DATA_LoadMessData(AINVIDs, datTypes);
    // The years' own pre-selection replaces the data source's. The request holds it as a plain
    // pointer, so this variable has to stay alive until CalcYearStatistic has returned.
    const QuarvoPtr<TYClass_PreSelection> preSelection = report.ReportYearStat()->CreatePreSelection();
    TSeriesRequest request;
    request.Object = ElementObject();
    request.INVIDType = quint8(ComputeINVIDType());
    request.INVIDList = AINVIDs;
    request.DatTypList = datTypes;
    request.PreSelection = preSelection.get();
    QuarvoPtr<TYClass_Table> result = TY_Quarvo::CreateRoot<TYClass_Table>();
    result->MakeOwnTableStructure();
    CalcYearStatistic(*list, request, *report.ReportYearStat(), *result);
    QuarvoPtr<TYClass_GraphicDrawReport> drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    // The columns depend on the year settings, so the drawn report is generated straight from the
    // result table, without a grid.
    drawn->GenerateFromReportYearStat(*result, *report.ReportYearStat());
    return drawn;
}

// Adds one analysis after the other, in the order of the INVIDs, to a single drawn report. INVIDs
// without a usable analysis are skipped; if none has one, the report is still returned, just with
// nothing added.
QuarvoPtr<TYClass_GraphicDrawReport> TYClass_DrawReport::ComputeGrainReport(const QStringList& AINVIDs,
                                                                            TGrfCalcReportType AType)
{
    TYClass_MesdataInvidList* list = DATA_GetMesdataInvidList();
    if (!list) return nullptr;
    TYClass_Report& report = *Report();
    QuarvoPtr<TYClass_GraphicDrawReport> drawn = TY_Quarvo::CreateRoot<TYClass_GraphicDrawReport>();
    DATA_LoadMessData(AINVIDs, QStringList{kGrainDataType});
    for (const QString& invid : AINVIDs) {
        const TYClass_DBData_Measurements* data = list->GetInvidMesdataData(invid);
        // Each link of this chain can be null for an INVID without loaded grain data, so the table
        // and the field index are tested together before the first record is read.
        const TYClass_DBData_DataType* loaded =
            data && data->DBData_DataTypes()
                ? data->DBData_DataTypes()->FindLoadedMesdataDataType(kGrainDataType)
                : nullptr;
        const TYClass_Table* table = loaded ? loaded->LoadedDataTypeTable() : nullptr;
        const int field = table ? table->FindFieldIndex(kGrainResultField) : -1;
        if (!table || field < 0 || table->GetRecordCount() == 0) continue;
        // Only the first record of the grain table is read; it holds the whole analysis as text.
        const QString text = table->GetRecord(0)->GetValue(field);
        if (text.trimmed().isEmpty()) continue;
        QuarvoPtr<TYClass_GrainMain> analysis = LoadGrainMainFromText(text, nullptr);
        if (!analysis) continue;
        // Each report type has its own configuration in the definition. The type is the same for
        // all INVIDs, so the lines of one report are built alike.
        switch (AType) {
        case grfcrp_GrainF: drawn->AddToGrainFReport(*analysis, *report.ReportGrainConfigF()); break;
        case grfcrp_GrainA: drawn->AddToGrainAReport(*analysis, *report.ReportGrainConfigA()); break;
        case grfcrp_GrainMain:
            drawn->AddToGrainMainReport(*analysis, *report.ReportGrainConfigMain(), nullptr);
            break;
        case grfcrp_GrainFPre: drawn->AddToGrainFPreReport(*analysis, *report.ReportGrainConfigFPre()); break;
        default: break;
        }
    }
    return drawn;
}

// Makes sure that a document picture is drawn only from a document that exists at its owner. It
// reads the owners' documents into the cache and clears the names that are not found. It works on
// the installed drawn report, so it must run after SetGraphicDrawReport.
void TYClass_DrawReport::CheckDocumentCells()
{
    TYClass_Database* database = GetDATA_Database();
    // The cast gives null when there is no cache or when it does not offer this interface; the
    // cells then keep their names unchecked.
    auto* cache = dynamic_cast<IQuarvoGraphicDocumentsCache*>(DOCUMENTS_GetADCObjectsCache());
    if (!database || !cache || !FGraphicDrawReport) return;
    const TYClass_ReportCols& columns = *Report()->ReportCols();
    TYClass_GraphicDrawReport& drawn = *FGraphicDrawReport;
    // The column's index is also the cell's index in each drawn line. Picking the document columns
    // first means that the lines are walked only for those. A line may have fewer cells than the
    // definition has columns, so the index is tested per line.
    for (int c = 0; c < columns.Count(); ++c) {
        const TYClass_ReportColParams& params = *columns.ColumnAt(c)->ColParams();
        if (params.ReportColumnType() != rpcolt_Picture || params.PictureType() != kReportPictureTypeDocument)
            continue;
        for (int r = 0; r < drawn.LineCount(); ++r) {
            TYClass_YReportCells& cells = *drawn.LineAt(r)->Cells();
            TYClass_YReportCell* cell = c < cells.Count() ? cells.CellAt(c) : nullptr;
            if (!cell || cell->CellDocumentName().isEmpty()) continue;
            // The cell's text names the owner: "DATABASE", else an inventory
            // ID whose first six characters are its project.
            const QString owner = cell->CellText();
            // "DATABASE" in any letter case leads to the project "DBDEF"; an owner such as
            // "PROJ010012" leads to "PROJ01". The owner itself is passed on unchanged.
            const QString project = owner.compare(QLatin1String("DATABASE"), Qt::CaseInsensitive) == 0
                                        ? QStringLiteral("DBDEF")
                                        : owner.left(6);
            // The database is read only when the cache reports the owner as added, so that many
            // cells of one owner do not each cause a read. An error is shown to the user and the
            // check goes on with the next cell.
            if (cache->AddDistinctADCObjects(project, owner)) {
                try {
                    cache->ReadADCObjects(*database, project, owner);
                } catch (const EPlatformError& E) {
                    // The picture then draws its placeholder; the user sees why.
                    INFO_AddGraphicException(E);
                }
            }
            // Null when the cache has no entry for the owner. The loop then does not run, and the
            // document counts as not found.
            const IADCGraphicDocumentsOfOwner* documents = cache->FindOwner(project, owner);
            bool found = false;
            for (int d = 0; documents && d < documents->DocumentCount() && !found; ++d)
                found =
                    documents->DocumentName(d).compare(cell->CellDocumentName(), Qt::CaseInsensitive) == 0;
            // Only the drawn cell loses its name, not the data behind it. The next computation
            // makes the cells anew and checks them again, so a document added in the meantime can
            // appear.
            if (!found) cell->SetCellDocumentName(QString());
        }
    }
}
