// What the report element answers the graphic editor, the property frames,
// the quick view, the legend and the portal: its settings in the quick
// view, its problems, the line under the mouse, its data source's table
// type, its links and legend entries, and its frame query names.
#include "graphics/reports/TYClass_DrawReport.h"

#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/richtext/TQuarvoRTF.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/document/IQuarvoQVCReportSettings.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/document/elements/TYClass_LinkMapItems.h"
#include "graphics/document/elements/TYClass_YLLink.h"
#include "graphics/logs/TYClass_TableSelection.h"
#include "graphics/reports/TYClass_ListComparison.h"
#include "graphics/reports/TYClass_ReportCol.h"
#include "graphics/reports/TYClass_ReportDataSource.h"
#include "graphics/reports/TYClass_ReportFooter.h"
#include "graphics/reports/TYClass_ReportGrainConfig.h"
#include "graphics/reports/TYClass_ReportLabor.h"
#include "graphics/reports/TYClass_ReportStat.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"

namespace {

// The variables a list comparison gives the macros of its layout.
constexpr int kListGroupVariable = 40;
constexpr int kListNameVariable = 41;

// Images of the pick-list entries.
constexpr qint32 kImageNotChosen = 1;
constexpr qint32 kImageAutomatic = 23;
constexpr qint32 kImageMeasurementLink = 98;
constexpr qint32 kImageObjectManagerQuery = 90;
constexpr qint32 kImagePiezometer = 81;
constexpr qint32 kImageSummaryTable = 9;
constexpr qint32 kImageAllDataTypes = 122;
// The table type of the layer tables, whose ground description knows the
// description types of the samples.
constexpr int kLayerTableType = 2;

// Puts a resource text in parentheses, the form the general pick-list entries below take, so that
// they stand apart from entries naming a table, a link or a data type.
QString Bracketed(quint16 Message)
{
    return QLatin1Char('(') + GetResString(Message) + QLatin1Char(')');
}

// A missing collection counts as 0, so the language check further down can pass on whatever
// pointer it gets and just compare the result with 1.
int LocalizedCount(const TY_Quarvo* Strings)
{
    return Strings ? Strings->Count() : 0;
}

}  // namespace

// ---- Help -----------------------------------------------------------------------------------

void TYClass_DrawReport::InitHelp()
{
    // The base class goes first, so that for a part both know about the topic set below is the one
    // that stays.
    inherited::InitHelp();
    // The paths of child idents from the element: 1 the basic properties,
    // 2 the report parameters and their report (1).
    struct THelpTopic {
        std::initializer_list<quint8> Path;
        qint32 Topic;
    };
    // Every path is resolved from the element anew, so the order of the rows has no meaning and a
    // row can be added or dropped without touching the others. {2, 1, 4, 7} means child 2, its
    // child 1, its child 4, its child 7.
    static const THelpTopic topics[] = {
        {{}, 741},
        {{1}, 752},
        {{2}, 753},
        {{2, 1}, 755},
        {{2, 1, 4}, 758},
        {{2, 1, 4, 7}, 912},
        {{2, 1, 4, 7, 1}, 914},
        {{2, 1, 4, 8}, 918},
        {{2, 1, 6}, 872},
        {{2, 1, 6, 2}, 901},
        {{2, 1, 6, 3}, 2692},
        {{2, 1, 7}, 875},
        {{2, 1, 7, 3}, 893},
        {{2, 1, 8}, 3739},
        {{2, 1, 8, 6}, 3742},
        {{2, 1, 8, 6, 1}, 3743},
        {{2, 1, 2}, 761},
        {{2, 1, 16}, 7189},
        {{2, 1, 16, 1}, 7191},
        {{2, 1, 17}, 7189},
        {{2, 1, 17, 1}, 7191},
        {{2, 1, 10}, 4010},
        {{2, 1, 10, 3}, 4011},
        {{2, 1, 10, 4}, 4013},
        {{2, 1, 10, 4, 1}, 4014},
        {{2, 1, 10, 4, 2}, 4018},
        {{2, 1, 10, 5}, 4020},
        {{2, 1, 3}, 866},
        {{2, 1, 3, 9}, 4440},
        {{2, 1, 3, 5}, 863},
        {{2, 1, 3, 6}, 864},
        {{2, 1, 3, 7}, 865},
        {{2, 1, 11}, 5326},
        {{2, 1, 11, 1}, 5327},
        {{2, 1, 15}, 6300},
        {{2, 1, 14}, 6298},
        {{2, 1, 14, 1}, 6796},
        {{2, 1, 14, 8}, 6798},
        {{2, 1, 14, 9}, 6797},
        {{2, 1, 18}, 6298},
        {{2, 1, 13}, 6299},
        {{2, 1, 13, 1}, 6806},
        {{2, 1, 13, 13}, 6810},
        {{2, 1, 13, 14}, 6808},
    };
    for (const THelpTopic& topic : topics) {
        // An empty path never enters the inner loop, so topic 741 lands on the element itself.
        TY_Quarvo* part = this;
        for (quint8 ident : topic.Path) {
            // A child that does not exist ends the walk with a null pointer, and the topic is then
            // skipped. A report lacking some part simply gets no topic for it, and the remaining
            // rows still apply.
            part = part->GetChild(ident);
            if (!part) break;
        }
        if (part) part->SetHelpClassID(topic.Topic);
    }
}

// ---- Quick view -----------------------------------------------------------------------------

TY_Quarvo* TYClass_DrawReport::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    // The callers compare the result with this element before they use Config, so the null answer
    // here also protects them from a missing setting.
    if (!Config) return nullptr;
    // A setting is claimed only while the report is of the kind that can use it. The answer
    // therefore changes with the report type and has to be asked for anew, not kept.
    if (Config->IsClassType(kQVCListComparisonClassID)) return Report()->IsListComparison() ? this : nullptr;
    // The three values are filled but not used here; what counts is whether the report has a
    // measurement programme at all.
    if (Config->IsClassType(kQVCMesProgramClassID)) {
        QString dataType, programme;
        bool withDataType = false;
        return Report()->GetMesProgram(dataType, programme, withDataType) ? this : nullptr;
    }
    // Claimed here, yet neither filled nor read back by the two methods that follow: the selectors
    // travel through QView_AddQVSelectors and QView_SelectorParamChange instead.
    if (Config->IsClassType(kQVCSelectionSelElementClassID)) return QView_HasQVSelectors() ? this : nullptr;
    return nullptr;
}

// Copies the report's current values into the setting, as strings under properties 1 and 2.
// QView_DoPropChange reads the same two numbers back, so both methods must keep the same
// assignment.
bool TYClass_DrawReport::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    // The handler test must stay in front: it rejects a null Config before anything is called on
    // it, and it establishes that the list comparison or programme read below exists for this
    // report.
    if (QView_IAmQVClassHandler(Config) != this || !QView_IsOwnConfig(Config)) return false;
    TYClass_Report& report = *Report();
    if (Config->IsClassType(kQVCListComparisonClassID)) {
        const TYClass_ListComparisonBase& base = *report.ListComparison()->Base();
        // The data type goes through an interface and not through a numbered property. A setting
        // that does not implement it still gets its two strings.
        if (auto* setting = dynamic_cast<IQuarvoQVCListComparison*>(Config))
            setting->SetQVCDataType(base.DataType());
        Config->SetPVString(1, base.ListGroup());
        Config->SetPVString(2, base.Listname());
        return true;
    }
    if (Config->IsClassType(kQVCMesProgramClassID)) {
        QString dataType, programme;
        bool withDataType = false;
        // The result can be ignored, since the handler test above has already had a true answer
        // from the same call.
        report.GetMesProgram(dataType, programme, withDataType);
        Config->SetPVString(1, dataType);
        Config->SetPVString(2, programme);
        if (auto* setting = dynamic_cast<IQuarvoQVCMesProgram*>(Config))
            setting->SetQVCWithDatTypeSelect(withDataType);
        return true;
    }
    return false;
}

// The way back from the setting into the report. For a list comparison the group and the name are
// stored, but not the data type, which is handed out only for the setting's own use.
void TYClass_DrawReport::QView_DoPropChange(TY_Quarvo* Config)
{
    if (QView_IAmQVClassHandler(Config) != this || !QView_IsOwnConfig(Config)) return;
    TYClass_Report& report = *Report();
    if (Config->IsClassType(kQVCListComparisonClassID)) {
        TYClass_ListComparisonBase& base = *report.ListComparison()->Base();
        base.SetListGroup(Config->GetPVString(1));
        base.SetListname(Config->GetPVString(2));
    } else if (Config->IsClassType(kQVCMesProgramClassID)) {
        // A programme set to the one it has recomputes nothing.
        if (!report.SetMesProgram(Config->GetPVString(1), Config->GetPVString(2))) return;
    } else {
        // Leaves before the recalculation, so a setting with nothing to store here causes no work
        // and no repaint.
        return;
    }
    // The pictures are rebuilt before the repaint is asked for, so that it finds the new values.
    // Without a graphic the rebuilding still takes place and just the request is dropped.
    CreateElementPicturesCalcDrawDC();
    if (IQuarvoGraphic* graphic = GetGraphic()) graphic->RequestRedraw();
}

bool TYClass_DrawReport::QView_HasQVSelectors() const
{
    const TYClass_ReportDataSource& source = *Report()->ReportDataSource();
    // Both are asked, as both add their selectors to a list.
    const bool pre = source.PreSelection()->HasQVSelectors();
    const bool table = source.TableSelection()->HasQVSelector();
    return pre || table;
}

// Appends name and selector pairs to List and keeps what is already in it. The return value tells
// whether the pre-selection or the table selection reported a selector.
bool TYClass_DrawReport::QView_AddQVSelectors(TQuarvoTextList& List) const
{
    const TYClass_ReportDataSource& source = *Report()->ReportDataSource();
    QList<QPair<QString, TYClass_Selector*>> selectors;
    // The two answers are held in variables on purpose. Written as one expression with ||, a hit
    // in the pre-selection would skip the table selection, and its selectors would be missing from
    // the list.
    const bool pre = source.PreSelection()->HasQVSelectors(&selectors);
    const bool table = source.TableSelection()->HasQVSelector(&selectors);
    for (const auto& selector : std::as_const(selectors))
        List.append({selector.first, selector.second});
    return pre || table;
}

// Both selections are offered the new parameter even when the first has taken it, as the same
// selector name can occur in both. True means at least one of them reported a change.
bool TYClass_DrawReport::QView_SelectorParamChange(const QString& SelectorName, const QString& Param)
{
    TYClass_ReportDataSource& source = *Report()->ReportDataSource();
    const bool pre = source.PreSelection()->HasChangedQVSelectors(SelectorName, Param);
    const bool table = source.TableSelection()->HasChangedQVSelector(SelectorName, Param);
    return pre || table;
}

void TYClass_DrawReport::INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars)
{
    if (!Report()->IsListComparison()) return;
    const TYClass_ListComparisonBase& base = *Report()->ListComparison()->Base();
    // An earlier element's values stay.
    if (!CalcVars.HasValue(kListGroupVariable)) CalcVars.Insert(kListGroupVariable, base.ListGroup());
    // Tested apart from the group: if an earlier element supplied variable 40 but not 41, the
    // group stays that element's and the name is taken from this comparison.
    if (!CalcVars.HasValue(kListNameVariable)) CalcVars.Insert(kListNameVariable, base.Listname());
}

// ---- Editor ---------------------------------------------------------------------------------

TY_Quarvo* TYClass_DrawReport::TreeViewUI_DefaultClass()
{
    // Chooses the part the editor starts with. The plug-in test comes first, so a plug-in report
    // answers with itself whatever its calculation or column settings say.
    TYClass_Report& report = *Report();
    if (report.IsReportPlugin()) return &report;
    // A column definition type of 0 leads to the columns themselves, any other value to their
    // definition. The cast gives both branches of the conditional one common pointer type.
    if (!report.IsCalculated())
        return report.ReportColsDef()->ColumDefinitionType() != 0
                   ? static_cast<TY_Quarvo*>(report.ReportColsDef())
                   : report.ReportCols();
    // Calculated reports with a configuration part of their own lead to that part. A type added
    // without a case here falls through to the columns.
    switch (report.CalcReportType()) {
    case grfcrp_unknown: return &report;
    case grfcrp_YearStatistic: return report.ReportYearStat();
    case grfcrp_GrainF: return report.ReportGrainConfigF();
    case grfcrp_GrainA: return report.ReportGrainConfigA();
    case grfcrp_GrainMain: return report.ReportGrainConfigMain();
    case grfcrp_GrainFPre: return report.ReportGrainConfigFPre();
    default: return report.ReportCols();
    }
}

// One hint serves all properties; BuildParameterTree hands out the same text.
QString TYClass_DrawReport::TabList_GetInfoHint(quint8 /*PropID*/)
{
    return GetResString(2715);
}

void TYClass_DrawReport::LoadSgnSymTabs(const QString& SignLibName)
{
    ReportParams()->LoadSgnSymTabs(SignLibName);
}

// True as soon as one column has a text or title stored in more than one language version. With
// none or one there is nothing to switch between, and the loaded data can stay.
bool TYClass_DrawReport::LanguageChangedNeedsDATARefresh() const
{
    const TYClass_ReportCols& columns = *Report()->ReportCols();
    for (int i = 0; i < columns.Count(); ++i) {
        const TYClass_ReportCol* column = columns.ColumnAt(i);
        if (!column) continue;
        if (LocalizedCount(column->TextParams()->Text_LocalizeStrings()) > 1) return true;
        const TYClass_ReportColHeaderText* header = column->ColParams()->ReportColHeaderText();
        // Only the title form in use is counted, so strings left over in the other form force no
        // refresh. Without header text the pointer stays null and counts as 0.
        const TY_Quarvo* titles = !header ? nullptr
                                  : column->ColParams()->UseRTFColumnTitle()
                                      ? header->TitleRTF_LocalizeStrings()
                                      : header->Title_LocalizeStrings();
        if (LocalizedCount(titles) > 1) return true;
    }
    return false;
}

// Tells whether a change touches nothing but the drawn pictures, which spares the full handling in
// the two methods below. A class added to this list loses RefreshDrawnDefinition and the base
// class handling for its changes.
bool TYClass_DrawReport::PropertyChangeOnlyPictures(TY_Quarvo* Sender) const
{
    // Walks up from the changed part, so a change deep inside a cell design is found through its
    // parent. The element itself ends the walk untested; a null sender gives false and so takes
    // the full route.
    for (TY_Quarvo* q = Sender; q && q != this; q = q->ParentQuarvo)
        if (q->IsClassType(TYClass_YReportCellDesign::QClass) ||
            q->IsClassType(TYClass_ReportYearStat::QClass) ||
            q->IsClassType(TYClass_ReportGrainConfigA::QClass) ||
            q->IsClassType(TYClass_ReportGrainConfigF::QClass) ||
            q->IsClassType(TYClass_ReportGrainConfigMain::QClass) ||
            q->IsClassType(TYClass_ReportLaborLineText::QClass) ||
            q->IsClassType(TYClass_ReportFooterLine::QClass))
            return true;
    return false;
}

// Brings the column defaults and the header of the drawn report in line with the definition.
// Nothing happens while no drawn report exists yet.
void TYClass_DrawReport::RefreshDrawnDefinition()
{
    if (!FGraphicDrawReport) return;
    FGraphicDrawReport->RefreshColumnDefaults(*Report()->ReportCols());
    FGraphicDrawReport->RefreshHeader(*Report()->ReportHeader());
}

void TYClass_DrawReport::PropertyChangeRedraw(TY_Quarvo* Sender)
{
    if (PropertyChangeOnlyPictures(Sender)) {
        PropertyChangeCalcDrawPictDC();
        return;
    }
    // Comes before the base class, so that whatever it computes or draws already meets the changed
    // columns and header.
    RefreshDrawnDefinition();
    inherited::PropertyChangeRedraw(Sender);
}

// Makes the same choice as PropertyChangeRedraw. On the pictures-only route the given CalcDC is
// not used.
void TYClass_DrawReport::PropertyChangeCalcDraw(TQuarvoDC& CalcDC, TY_Quarvo* Sender)
{
    if (PropertyChangeOnlyPictures(Sender)) {
        PropertyChangeCalcDrawPictDC();
        return;
    }
    RefreshDrawnDefinition();
    inherited::PropertyChangeCalcDraw(CalcDC, Sender);
}

void TYClass_DrawReport::GetProblemInfo(TYL_ProblemInfo& ProblemInfo)
{
    // Runs before the success test, so problems of the frame objects are reported for a successful
    // calculation too. After a failed one, a problem set below replaces what was entered here.
    GetProblemInfoFrameObjects(ProblemInfo);
    if (Runtime.CalcOK) return;
    // Fills the four fields together, so no text from an earlier problem is left beside a new
    // number. The solution is given by number alone and its text is cleared.
    const auto set = [&](quint16 Problem, const QString& ProblemText, quint16 Solution) {
        ProblemInfo.TheProblem = Problem;
        ProblemInfo.TheProblemStr = ProblemText;
        ProblemInfo.TheLoesung = Solution;
        ProblemInfo.TheLoesungStr.clear();
    };
    // With lines present there is something to show, so the page limit is the one failure added
    // here. The return keeps the general problem at the end from being reported for a report that
    // has content.
    if (FGraphicDrawReport && FGraphicDrawReport->LineCount() > 0) {
        // The page limit is the layout's, with or without a database.
        if (Runtime.CalcError == kDrawReportPageLimitError) set(1191, QString(), 1576);
        return;
    }
    // A plug-in may run without a database: its failure shows all the same.
    if (Report()->IsReportPlugin() && !LastPluginError.isEmpty()) {
        set(0, LastPluginError, 3549);
        return;
    }
    // Without a database the empty report is no problem of its own, and a plug-in gets this far
    // only without an error text. In both cases nothing is added.
    if (!GetDATA_Database() || Report()->IsReportPlugin()) return;
    set(2719, QString(), 0);
}

// Returns the index of the line under Point within the whole report, not within the page, or -1 if
// there is none. Rect is written on a hit only, so the caller must not read it after -1.
qint32 TYClass_DrawReport::DrawnLineAt(qint32 APage, QPoint Point, TIntRect& Rect) const
{
    qint32 page = APage;
    if (!FGraphicDrawReport || !CheckDrawReport(page)) return -1;
    const TYClass_GraphicBasic& basic = *Basic();
    const qint64 left = basic.XPos();
    const qint64 right = left + basic.XWide();
    // Both side edges count as inside, unlike the lower edge of a line further down.
    if (Point.x() < left || Point.x() > right) return -1;
    // Page 1 has its own header height and later pages share the second one. The sums run in 64
    // bits, so adding up many line heights does not overflow on the way.
    qint64 y = qint64(basic.YPos()) +
               (page == 1 ? FGraphicDrawReport->HeaderHeight1 : FGraphicDrawReport->HeaderHeight2);
    // The page's line range includes both its ends. The loop stacks the heights exactly as
    // PORTAL_GetLinkMap does, and the two must agree on where a line lies.
    for (qint32 i = FFlexPages.BeginPic(page); i <= FFlexPages.EndPic(page); ++i) {
        const TYClass_YReportLine* line = FGraphicDrawReport->LineAt(i);
        if (!line) break;
        const qint64 bottom = y + line->GraphicLineHeight;
        // The upper edge belongs to the line, the lower one to its successor. With the lines
        // starting at 600 and heights of 40, the first covers 600 to 639, and y = 640 hits the
        // second. A line of height 0 cannot be hit.
        if (Point.y() >= y && Point.y() < bottom) {
            Rect = TIntRect{qint32(left), qint32(y), qint32(right), qint32(bottom)};
            return i;
        }
        y = bottom;
    }
    return -1;
}

// Adds the data source and the line under the mouse to what the base class found. The tests go
// from cheap to costly, and each one that fails leaves the fields filled so far as they are.
void TYClass_DrawReport::GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo)
{
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    TYClass_Report& report = *Report();
    // The drawn lines are matched to a table of the object, which is not attempted for calculated
    // and plug-in reports or after a failed calculation.
    if (report.IsCalculated() || report.IsReportPlugin() || !Runtime.CalcOK) return;
    const qint32 page = GetGraphActPage();
    if (page < 1 || page > FFlexPages.PageCount) return;
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return;
    const QString descriptor = GetFinalLogDataSourceDesc(report.ReportDataSource()->FullDataSource());
    // Set before the table and the point are checked, so the descriptor is there even when no line
    // is hit.
    RightInfo.RightDParam = descriptor;
    const TYClass_Table* table = object->TABLES_FindTable(descriptor);
    // A line number is given for table types 2 and 19 alone; for other tables the information ends
    // with the descriptor.
    if (!table || (table->TableType() != 2 && table->TableType() != 19)) return;
    TIntRect rect;
    const qint32 line = DrawnLineAt(page, MousePnt, rect);
    if (line < 0) return;
    // Counted from 1: the first line, index 0, is reported as 1.
    RightInfo.RightIParam = line + 1;
    RightInfo.RightRect = rect;
}

// Answers the table type behind the report's data source, or 0 when there is no object, the source
// is a query, or neither a table nor a structure is found.
qint32 TYClass_DrawReport::GetDataSourceType() const
{
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return 0;
    TYClass_Report& report = *Report();
    // A grain-size report answers 9 whatever its data source says, so this test has to precede the
    // look at the descriptor.
    if (report.IsReportGrain()) return 9;
    const QString descriptor = GetFinalLogDataSourceDesc(report.ReportDataSource()->FullDataSource());
    const auto same = [&](const char* Link) {
        return descriptor.compare(QLatin1String(Link), Qt::CaseInsensitive) == 0;
    };
    // The numbers for these links match the ones in AddMeasurementReportLinks and
    // GetDataSourceInvType. A new link has to be entered in all three places.
    if (same("->SMPREP")) return 9;
    if (same("->FILREP")) return 8;
    if (same("->LOCREP") || same("->INVREP")) return 1;
    // The blank matters: "-> " introduces a query name, while "->SMPREP" and its like are fixed
    // links without one. Dropping the blank from the test would turn other links starting with an
    // arrow into queries.
    if (same("->UTQREP") || descriptor.startsWith(QStringLiteral("-> "))) return 0;
    if (const TYClass_Table* table = object->TABLES_FindTable(descriptor)) return table->TableType();
    // No such table: the table type of the object type's structure of it.
    const TYClass_TableStructure* structure = object->TABLES_FindDataStructure(descriptor);
    // A structure without a description is treated like no structure and gives 0.
    return structure && structure->GetDescription() ? structure->GetDescription()->Tab_Type() : 0;
}

// Adds an area to the map for each cell with a link on the current page, walking line by line from
// below the header and cell by cell from the left edge.
void TYClass_DrawReport::PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems)
{
    // This test and the page test below it must come before the drawn report is dereferenced.
    if (!LinkMapItems || !CanDrawReport()) return;
    qint32 page = GetGraphActPage();
    if (!CheckDrawReport(page)) return;
    const TYClass_GraphicDrawReport& drawn = *FGraphicDrawReport;
    const TYClass_GraphicBasic& basic = *Basic();
    qint64 y = qint64(basic.YPos()) + (page == 1 ? drawn.HeaderHeight1 : drawn.HeaderHeight2);
    for (qint32 i = FFlexPages.BeginPic(page); i <= FFlexPages.EndPic(page); ++i) {
        const TYClass_YReportLine* line = drawn.LineAt(i);
        if (!line) break;
        qint64 x = basic.XPos();
        const TYClass_YReportCells& cells = *line->Cells();
        for (int c = 0; c < cells.Count(); ++c) {
            const TYClass_YReportCell* cell = cells.CellAt(c);
            const qint32 wide = drawn.GetCellWide(c, cell);
            // A link without URL parameters gets no area, but its cell still takes up its width.
            const TYClass_YLLinkParams* link = cell->GLLinkParams();
            if (link && !link->URLParams().isEmpty()) {
                const TIntRect rect = World.ConWRect(
                    TIntRect{qint32(x), qint32(y), qint32(x + wide), qint32(y + line->GraphicLineHeight)});
                TYClass_LinkMapItem* item = LinkMapItems->AddClassToCollection<TYClass_LinkMapItem>();
                // The conversion to world coordinates may turn an axis round, so the corners are
                // sorted before they are stored and left and top are the smaller values.
                item->SetRectangle(std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom),
                                   std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom));
                item->SetQuarvoServiceAction(link->QuarvoServiceAction());
                item->SetURLParams(link->URLParams());
                item->SetHREFMacro(link->HREFMacro());
                item->SetHintText(cell->CellText());
                item->SetClientJumpPageNumber(quint16(link->ClientJumpPageNumber));
            }
            // Added for cells without a link as well, or the areas to their right would slide
            // left. From x = 10 with widths of 30, 50 and 20, the third cell starts at 90.
            x += wide;
        }
        y += line->GraphicLineHeight;
    }
}

TYClass_LegendItems* TYClass_DrawReport::LEGEND_GetItems()
{
    // Created on first use and owned by the element; the caller gets a plain pointer and must not
    // delete it.
    if (!FLegendItems) FLegendItems = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    return FLegendItems.get();
}

void TYClass_DrawReport::LEGEND_FinalCalculation()
{
    TYClass_LegendItems& items = *LEGEND_GetItems();
    // Emptied before the type is tested. Repeated calculations thus do not pile up entries, and a
    // report switched to another type ends up with an empty legend instead of the old one.
    items.FreeAll();
    const TYClass_Report& report = *Report();
    if (report.ReportType() != grfrp_basic) return;
    const TYClass_ReportCols& columns = *report.ReportCols();
    for (int i = 0; i < columns.Count(); ++i) {
        const TYClass_ReportCol* column = columns.ColumnAt(i);
        if (!column) continue;
        const TYClass_ReportColParams& params = *column->ColParams();
        const TYClass_ReportColLegendText& legend = *column->ReportColLegendText();
        // A column found empty is left out of the legend unless its legend text is set to show
        // regardless.
        if (params.IsEmptyColumn && !legend.ShowAlways()) continue;
        QString title = params.GetFinalTitle();
        // Converted before the test for blanks, because RTF markup around an empty title would
        // pass as text.
        if (params.UseRTFColumnTitle()) title = RTFToPlainText(title, true);
        if (title.trimmed().isEmpty()) continue;
        TYClass_LegendItem* item = items.AddClassToCollection<TYClass_LegendItem>();
        item->SetText(legend.LegendText());
        // The column title takes the place of the symbol, and the legend text explains it.
        auto* symbol = item->LegendSymbols()->AddClassToCollection<TYClass_SymbolText>();
        symbol->SymbolString()->SetStringValue(title);
    }
}

void TYClass_DrawReport::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                    QStringList* List)
{
    TYClass_ReportDataSource& source = *Report()->ReportDataSource();
    // Works on a copy of the name, so the source is not touched while the name is being handled.
    QString name = source.FullDataSource();
    HandleFrameQueryName(name, OldName, NewName, List);
    // Written back only if the name has changed, so a call that finds nothing to rename does not
    // set the source again.
    if (name != source.FullDataSource()) source.SetDataSource(name);
}

// ---- Pick lists and macro trees -------------------------------------------------------------

TYClass_QuarvoObject* TYClass_DrawReport::ElementObject() const
{
    // Slot 0 holds the object the pick lists and macro trees work on. Null means none is loaded,
    // which the callers test for.
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    return loaded ? loaded->LoadedObject() : nullptr;
}

// Offers the fixed measurement links that suit the object, with the link in square brackets behind
// the readable name, as in "-}  Name [->FILREP]".
void TYClass_DrawReport::AddMeasurementReportLinks(const TYClass_QuarvoObject& Object,
                                                   QStringList& List) const
{
    const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TYClass_MeasurementInvTypes* invTypes = description ? description->InvTypes() : nullptr;
    const QString prefix = QStringLiteral("-}  ");
    static const struct {
        int TableType;
        const char* Link;
    } links[] = {{9, "->SMPREP"}, {8, "->FILREP"}, {1, "->LOCREP"}};
    for (const auto& link : links) {
        // A link is offered only if the object has a structure of its table type, so an object
        // without type 8 gets no entry for ->FILREP.
        if (!Object.TABLES_HasDataStructure(link.TableType)) continue;
        const QString invType = Object.INVID_GetTableInvType(link.TableType);
        // Without a description, or without a name for the type, the inventory type itself is
        // shown, so the entry does not lose its caption.
        const QString name = invTypes ? invTypes->GetInvTypeName(invType) : QString();
        TabList_AddListItem(List,
                            prefix + (name.isEmpty() ? invType : name) + QStringLiteral(" [") +
                                QLatin1String(link.Link) + QLatin1Char(']'),
                            kImageMeasurementLink);
        // The remaining steps add the sample lists and apply to table type 9 alone.
        if (link.TableType != 9) continue;
        // The samples of one description type each.
        const TYClass_Table* layers = Object.TABLES_FindTableByType(kLayerTableType);
        // Needs a layer table whose class data is present and is a ground description. If one of
        // these fails, the sample entries are left out and the loop carries on with the next link.
        if (layers && !layers->EmptyTableClassData())
            if (const auto* ground =
                    QuarvoCast<TYClass_UGL_ObjectGroundDescription>(layers->GetTableClassData()))
                ground->UGL_Boreholes()->GetDescriptionTypesAsListSamples(prefix.trimmed() + QLatin1Char(' '),
                                                                          List);
    }
    // This link depends on the measurement description and not on a table type, so it stands
    // outside the loop.
    if (description)
        TabList_AddListItem(List, prefix + GetResString(1038) + QStringLiteral(" [->INVREP]"),
                            kImageMeasurementLink);
}

// The order of the calls is the order of the entries in the list. Types are put into one set only
// where they belong side by side; merging the calls would lose the sequence, as a set has none.
void TYClass_DrawReport::AddObjectTables(const TYClass_QuarvoObject& Object, bool Basic,
                                         QStringList& List) const
{
    const auto types = [&](std::initializer_list<int> Types) {
        // The numbers are used as bit positions, so a table type must be smaller than the size of
        // the set.
        TLTO_TabSet set;
        for (int t : Types)
            set.set(size_t(t));
        Object.TABLES_AddTableNamesImages(List, set);
    };
    types({18});
    Object.LAYERS_AddTableNamesLV(List, false);
    types({1});
    types({9});
    types({8, 31});
    types({3, 26});
    types({4, 27});
    types({5, 28});
    types({6, 29});
    types({7, 30});
    types({15, 32});
    // Table type 6 also brings nine numbered entries. The number is padded to four digits, so i =
    // 3 gives [ABRT0003].
    if (Object.TABLES_HasDataStructure(6))
        for (int i = 1; i <= 9; ++i)
            TabList_AddListItem(List,
                                GetResString(3248) + QLatin1Char(' ') + QString::number(i) +
                                    QStringLiteral(" [ABRT") +
                                    QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')) + QLatin1Char(']'),
                                kImagePiezometer);
    types({16});
    types({10});
    Object.DATASEQ_AddTableNamesLV(List);
    // The summary table is offered when Basic is set, which AddDataSourceItems does for reports
    // that are not calculated.
    if (Basic)
        TabList_AddListItem(List, GetResString(4363) + QStringLiteral(" [%DSSUMTAB]"), kImageSummaryTable);
    types({22});
    Object.HNM_AddTableNamesLV(List);
    types({12});
    types({13});
    types({14});
    Object.DYNMESDATA_AddTableNames(List);
}

void TYClass_DrawReport::AddDataSourceItems(const TYClass_QuarvoObject* Object, bool Calculated,
                                            bool WithTables, QStringList& List) const
{
    // A plain report starts with the automatic choice and lists the tables before the measurement
    // links.
    if (!Calculated) {
        TabList_AddListItem(List, Bracketed(1038), kImageAutomatic);
        if (Object) {
            AddObjectTables(*Object, true, List);
            AddMeasurementReportLinks(*Object, List);
        }
    } else {
        // A calculated report starts with the entry for no choice and puts the links first. The
        // object's tables follow only if the caller asks for them, and then without the summary
        // table.
        TabList_AddListItem(List, Bracketed(3343), kImageNotChosen);
        if (Object) {
            AddMeasurementReportLinks(*Object, List);
            if (WithTables) AddObjectTables(*Object, false, List);
        }
    }
    // Both query sources are offered without an object too, as neither call uses it.
    TabList_AddListItem(List, GetResString(5884) + QStringLiteral(" [->UTQREP]"), kImageObjectManagerQuery);
    DATA_AddQueryDataSources(List);
}

void TYClass_DrawReport::AddDataTypeItems(QStringList& List) const
{
    const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    // Without a measurement description the list stays as it is, and the caller's own first entry
    // remains.
    if (!description) return;
    QList<QPair<QString, TY_Quarvo*>> types;
    description->GUI_BuildDataTypesList(QStringList{QString()}, types,
                                        datatlopt_ComplexDataTypes | datatlopt_AddImage);
    // The texts were requested with their images, so they are appended as they stand and do not
    // pass through TabList_AddListItem. The pointers beside them are not needed here.
    for (const auto& type : std::as_const(types))
        List.append(type.first);
}

// The class of the edited part decides what is offered. PropID matters for the data source and the
// list comparison setting; parts of a class not named here add nothing.
void TYClass_DrawReport::TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
{
    if (!PropQuarvo) return;
    const TYClass_QuarvoObject* object = ElementObject();
    const TYClass_Report& report = *Report();
    if (QuarvoCast<TYClass_ReportDataSource>(PropQuarvo)) {
        // Property 12 of the data source accepts queries alone, so the tables and links are
        // skipped.
        if (PropID == 12) {
            DATA_AddQueryDataSources(List);
            return;
        }
        // Among the calculated reports, a statistic is the one that may also read the object's own
        // tables.
        AddDataSourceItems(object, report.IsCalculated(), report.IsReportStatistic(), List);
    } else if (QuarvoCast<TYClass_ReportStat>(PropQuarvo)) {
        TabList_AddListItem(List, Bracketed(3343), kImageNotChosen);
        AddDataTypeItems(List);
    } else if (QuarvoCast<TYClass_Selector>(PropQuarvo)) {
        TabList_AddListItem(List, Bracketed(3325), kImageAllDataTypes);
        AddDataTypeItems(List);
        // Layer tables join the data types only if the report can select by layers and an object
        // is loaded to name them.
        if (report.CanUseLayerSelections() && object) {
            if (List.isEmpty()) TabList_AddListItem(List, Bracketed(3343), kImageNotChosen);
            object->LAYERS_AddTableNamesLV(List, true);
        }
    } else if (QuarvoCast<TYClass_ListComparisonBase>(PropQuarvo) ||
               QuarvoCast<TYClass_ReportLaborLineMesProg>(PropQuarvo)) {
        TabList_AddListItem(List, Bracketed(3343), kImageNotChosen);
        AddDataTypeItems(List);
    } else if (PropQuarvo->IsClassType(kQVCListComparisonClassID)) {
        if (PropID == 1) {
            AddDataSourceItems(object, true, false, List);
        } else if (PropID == 2) {
            TabList_AddListItem(List, Bracketed(3343), kImageNotChosen);
            AddDataTypeItems(List);
        }
    } else if (const auto* setting = QuarvoCast<TYClass_YLQLSetting>(PropQuarvo)) {
        PORTAL_AddLayoutQVCNames(setting, List);
    }
}

void TYClass_DrawReport::BuildFinalDataSourceParameters(TYClass_QuarvoObject& Object,
                                                        TYClass_QuarvoTree* Tree,
                                                        TLTO_BuildFieldListOptions Options) const
{
    // Offers the fields of the report's source in one of three ways: data sequences, the inventory
    // type behind a link, or the object type's table. Options reach the last two; data sequences
    // are built without them.
    const TYClass_Report& report = *Report();
    if (report.IsDataSequenceReport() || report.IsDataSequenceSummaryReport()) {
        Object.DATASEQ_BuildParameters(Tree, nullptr, INFO_UnitSystem(), 0);
        return;
    }
    const TYClass_ObjectTypeDefinitions* definitions = Object.QuarvoObjectDefinitions();
    if (!definitions) return;
    const QString descriptor = GetFinalLogDataSourceDesc(report.ReportDataSource()->FullDataSource());
    // Tests the arrow without a blank, so it catches the fixed links as well as a source beginning
    // with "-> ". Neither names a table the object type could describe.
    if (descriptor.startsWith(QLatin1String("->"))) {
        // A measurement report's rows are the inventory type's records.
        BuildInvTypeParameters(Object, Tree, Options);
        return;
    }
    definitions->BuildObjectTypeParameters(Tree, nullptr, Object.ObjectDescriptor(), descriptor, -1, 0,
                                           Options);
}

// Unlike GetDataSourceType this has no answer for "none": ->LOCREP, ->INVREP and any source not
// recognised give 1, so the caller gets a usable table type in every case.
qint32 TYClass_DrawReport::GetDataSourceInvType() const
{
    const QString descriptor = GetFinalLogDataSourceDesc(Report()->ReportDataSource()->FullDataSource());
    if (descriptor.compare(QLatin1String("->SMPREP"), Qt::CaseInsensitive) == 0) return 9;
    if (descriptor.compare(QLatin1String("->FILREP"), Qt::CaseInsensitive) == 0) return 8;
    return 1;
}

void TYClass_DrawReport::BuildInvTypeParameters(const TYClass_QuarvoObject& Object, TYClass_QuarvoTree* Tree,
                                                TLTO_BuildFieldListOptions Options) const
{
    const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    if (!description) return;
    // Goes from link to table type to inventory type: for ->FILREP the type is 8, and the object
    // tells which inventory type its tables of type 8 hold. The tree then gets that type's fields.
    description->GUI_COMPLEX_BuildParameters(
        Tree, nullptr, Object.INVID_GetTableInvType(GetDataSourceInvType()), QString(), Options);
}

void TYClass_DrawReport::BuildReportDataParameters(TYClass_QuarvoObject& Object,
                                                   TYClass_QuarvoTree* Tree) const
{
    const TYClass_Report& report = *Report();
    const TLTO_BuildFieldListOptions tables = BuildFieldListOption(lbtvo_AppendTabDesc);
    const TLTO_BuildFieldListOptions values =
        BuildFieldListOption(lbtvo_AddMesswerte) | BuildFieldListOption(lbtvo_AddMesswerteHeader);
    // Comes first because list comparisons and statistics can be based on a query as well. The
    // fields then come from the query's structures instead of the object, while the calculation
    // still adds its own.
    if (report.IsReportQuery()) {
        // Cuts the three characters of the prefix, so "-> Wells" becomes "Wells". A name without
        // the prefix is used unchanged.
        const QString source = report.ReportDataSource()->FullDataSource();
        AddQueryTemplateStructures(source.startsWith(QLatin1String("-> ")) ? source.mid(3) : source, Tree,
                                   tables | BuildFieldListOption(lbtvo_AppendDatTypeDesc));
        if (report.IsListComparison()) report.ListComparison()->BuildListComparisonParameters(Tree);
        if (report.IsReportStatistic()) report.ReportStat()->BuildReportStatParameters(Tree);
        return;
    }
    if (!report.IsCalculated()) {
        // Options of 0 leave the field list without restrictions or additions.
        BuildFinalDataSourceParameters(Object, Tree, 0);
    } else if (report.IsListComparison()) {
        BuildInvTypeParameters(Object, Tree, values);
        report.ListComparison()->BuildListComparisonParameters(Tree);
    } else if (report.IsReportStatistic()) {
        // An overall statistic gets its own parameters alone; other statistics offer the fields of
        // their source in front of them.
        if (!report.IsReportGesamtStatistic()) BuildFinalDataSourceParameters(Object, Tree, 0);
        report.ReportStat()->BuildReportStatParameters(Tree);
    } else if (report.IsLaborReport()) {
        BuildInvTypeParameters(Object, Tree, values);
    } else if (report.IsPlausiReport()) {
        // A plausibility check works on measured values, so the inventory type's fields come with
        // them, followed by what the calculator itself provides.
        BuildInvTypeParameters(Object, Tree, values);
        report.PlausiCalculator()->BuildPlausiCalculatorParameters(Tree);
    }
}

namespace {

struct TGrainReportMacro {
    // The number of the resource text shown in the tree. Captions can repeat between groups, so
    // the macro text is what identifies an entry.
    quint32 Caption;
    const char* Macro;
};

// The macros of the grain-size parameter text by group, each named as the
// analysis editor names the value it stands for.
constexpr TGrainReportMacro kGrainCalculatedMacros[] = {
    {5404, "%GRAININDICATORS"},
    {5412, "%GRAINKeyName"},
    {1822, "%GRAINSoilType"},
    {5405, "%GRAIN_U"},
    {5411, "%GRAIN_C"},
    {5406, "%GRAINKf_Beyer"},
    {8378, "%GRAINKf_BeyerLagerung"},
    {5407, "%GRAINKf_Hazen"},
    {5409, "%GRAINKf_Seelheim"},
    {5408, "%GRAINKf_USBR"},
    {5391, "%GRAINd10"},
    {5392, "%GRAINd30"},
    {5602, "%GRAINd50"},
    {5393, "%GRAINd60"},
    {5603, "%GRAINd90"},
    {5319, "%GRAINExNr"},
    {5321, "%GRAINExType"},
    {5322, "%GRAINExPerson"},
    {5323, "%GRAINAccDate"},
    {5324, "%GRAINExDate"},
    {1825, "%GRAINComment"},
};
constexpr TGrainReportMacro kGrainPresieveMacros[] = {
    {5313, "%GRAINWetMassFPre"}, {5314, "%GRAINWaterPercentPre"}, {4801, "%GRAINSampleMassFPre"},
    {5798, "%GRAINDryMassFPre"}, {4803, "%GRAINRemainderFPre"},   {4804, "%GRAINLossFPre"},
};
// Shares most captions with the pre-sieve table above but has macros of its own. A row copied from
// one to the other needs its macro changed, or it would insert the value of the wrong sieving.
constexpr TGrainReportMacro kGrainSieveMacros[] = {
    {5313, "%GRAINWetMassF"},         {5314, "%GRAINWaterPercent"}, {4801, "%GRAINSampleMassF"},
    {5798, "%GRAINDryMassF"},         {4803, "%GRAINRemainderF"},   {4804, "%GRAINLossF"},
    {4805, "%GRAINLargestGrainFPre"},
};
constexpr TGrainReportMacro kGrainHydrometerMacros[] = {
    {5780, "%GRAINAreometerName"},
    {5787, "%GRAINAreometerVolume"},
    {5789, "%GRAINAreometerSquare"},
    {5790, "%GRAINAreometerLengthBody"},
    {5786, "%GRAINAreometerLengthScale"},
    {5307, "%GRAINAreometerDiffBodyScale"},
    {5784, "%GRAINAreometerConst"},
    {4813, "%GRAINDryMassA"},
    {4801, "%GRAINMuA"},
    {4817, "%GRAINDensity"},
    {5797, "%GRAINDispersion"},
};
constexpr TGrainReportMacro kGrainAddonMacros[] = {
    {5678, "%GRAINDg"},      {5679, "%GRAINFg"},       {5680, "%GRAINDs"},
    {5681, "%GRAINKorngrp"}, {9245, "%GRAINDIN18196"},
};

constexpr qint32 kGrainMacroGroupImage = 131;
constexpr qint32 kGrainMacroImage = 110;

// The table is taken by reference to keep its length as N, so a row added to a table appears in
// the tree without a count to maintain.
template <size_t N>
void AddGrainMacroGroup(TYClass_QuarvoTree& Tree, quint32 Caption, const char* Descriptor,
                        const TGrainReportMacro (&Macros)[N])
{
    TYClass_QuarvoTreeNode* group = Tree.AddNameDescriptorNode(nullptr, Caption, QLatin1String(Descriptor),
                                                               kGrainMacroGroupImage, nullptr);
    for (const TGrainReportMacro& macro : Macros)
        Tree.AddNameDescriptorNode(group, macro.Caption, QLatin1String(macro.Macro), kGrainMacroImage,
                                   nullptr);
}

}  // namespace

// The groups appear in the order of these calls. The tree is built from the fixed tables alone,
// without object or data source, which is why BuildParameterTree can call it before looking for an
// object.
void TYClass_DrawReport::BuildGrainReportMacroTree(TYClass_QuarvoTree& Tree)
{
    AddGrainMacroGroup(Tree, 3308, "CALCPARS", kGrainCalculatedMacros);
    AddGrainMacroGroup(Tree, 5695, "GRAINFPRE", kGrainPresieveMacros);
    AddGrainMacroGroup(Tree, 5413, "GRAINF", kGrainSieveMacros);
    AddGrainMacroGroup(Tree, 5427, "GRAINA", kGrainHydrometerMacros);
    AddGrainMacroGroup(Tree, 5674, "GRAINADDON", kGrainAddonMacros);
}

// Fills Tree with the parameters that can be inserted at the edited part. It returns true on every
// route, even when nothing was added, so the result does not tell whether the tree has entries.
bool TYClass_DrawReport::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                            TYClass_QuarvoTree* Tree)
{
    // Set before the early returns, so the caller gets the hint along with an empty tree too.
    InfoHint = GetResString(2715);
    // The grain macros are the analysis's own: no object is needed for them.
    if (PropQuarvo && Tree && QuarvoCast<TYClass_ReportGrainConfigMain>(PropQuarvo)) {
        BuildGrainReportMacroTree(*Tree);
        return true;
    }
    TYClass_QuarvoObject* object = ElementObject();
    // The branches below dereference the object freely and rely on this test.
    if (!PropQuarvo || !Tree || !object) return true;
    const TYClass_Report& report = *Report();
    const QString source = report.ReportDataSource()->FullDataSource();
    // The same shortening of a query source as in BuildReportDataParameters; the two must agree,
    // or the same query would offer different fields to different parts.
    const QString queryName = source.startsWith(QLatin1String("-> ")) ? source.mid(3) : source;
    const TLTO_BuildFieldListOptions tables = BuildFieldListOption(lbtvo_AppendTabDesc);
    const TLTO_BuildFieldListOptions numbers = BuildFieldListOption(lbtvo_NumberFieldsOnly);
    const TLTO_BuildFieldListOptions values =
        BuildFieldListOption(lbtvo_AddMesswerte) | BuildFieldListOption(lbtvo_AddMesswerteHeader);
    // May be null. Branches using it directly test it first, while BuildInvTypeParameters does so
    // on its own.
    const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const bool measurementLink = report.ReportDataSource()->HasMessReportDesc();

    // The first matching class wins, so a class derived from another one in this chain has to be
    // tested before it.
    if (const auto* selector = QuarvoCast<TYClass_Selector>(PropQuarvo)) {
        if (report.IsReportQuery())
            AddQueryTemplateStructures(queryName, Tree,
                                       tables | BuildFieldListOption(lbtvo_AppendDatTypeDesc));
        else if (measurementLink && description)
            description->GUI_BuildSelectorParameters(Tree, nullptr, selector->SelectionObject());
        else
            BuildFinalDataSourceParameters(*object, Tree, 0);
        // A selector on a table and not on a data type also gets the fields of that table,
        // whichever source was used above.
        if (!selector->IsDataTypeSelection())
            if (const TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions())
                definitions->BuildObjectTypeParameters(Tree, nullptr, object->ObjectDescriptor(),
                                                       selector->SelectionObject(), -1, 0,
                                                       BuildFieldListOption(lbtvo_addsingletable));
    } else if (QuarvoCast<TYClass_TableSelection>(PropQuarvo)) {
        // In this branch the plain table source is narrowed to number fields, while the query and
        // measurement routes are built without that restriction.
        if (report.IsReportQuery())
            AddQueryTemplateStructures(queryName, Tree,
                                       tables | BuildFieldListOption(lbtvo_AppendDatTypeDesc));
        else if (measurementLink)
            BuildInvTypeParameters(*object, Tree, values | BuildFieldListOption(lbtvo_AddInvTables));
        else
            BuildFinalDataSourceParameters(*object, Tree, numbers);
    } else if (QuarvoCast<TYClass_TextParams>(PropQuarvo)) {
        BuildReportDataParameters(*object, Tree);
        TYClass_QuarvoTreeNode* calculated =
            Tree->AddNameDescriptorNode(nullptr, 3308u, QStringLiteral("CALCPARS"), 131, nullptr);
        // The row number belongs to no data source, so it gets a group of its own below the
        // report's fields and is offered for every report type.
        Tree->AddNameDescriptorNode(calculated, 4662u, QStringLiteral("%ROWNUMBER"), 110, nullptr);
    } else if (const auto* design = QuarvoCast<TYClass_YReportCellDesign>(PropQuarvo)) {
        // A condition on the result works with the text of the cell; other conditions test the
        // record and so get the report's data fields.
        if (design->CellConditionType() == tcd_resultcondition)
            design->BuildCellTextParameters(Tree);
        else
            BuildReportDataParameters(*object, Tree);
    } else if (const auto* condition = QuarvoCast<TYClass_YLConditionLink>(PropQuarvo)) {
        // The same distinction as for the cell design, asked the other way round: here the record
        // condition is the one named and the remaining types get the cell text parameters.
        if (condition->ConditionLinkType() == tcl_recordcondition)
            BuildReportDataParameters(*object, Tree);
        else
            condition->BuildCellTextParameters(Tree);
    } else if (QuarvoCast<TYClass_YLLinkPart>(PropQuarvo)) {
        // The links' own parts (portal information and reports, location
        // variables, query names) come from the link editor's tree.
        if (!QuarvoCast<TYClass_YLQuery>(PropQuarvo)) BuildReportDataParameters(*object, Tree);
        PORTAL_BuildLinkParameters(object, QString(), PropQuarvo, PropID, Tree);
    } else if (QuarvoCast<TYClass_ListComparisonParam>(PropQuarvo)) {
        // The compared values must be numbers, so both routes limit the fields to those. With
        // neither a query, a description nor a matching data type, the tree stays empty.
        if (report.IsReportQuery())
            AddQueryTemplateStructures(queryName, Tree,
                                       BuildFieldListOption(lbtvo_DatTypeTabsOnly) | numbers);
        else if (description)
            if (const TYClass_MeasurementDataType* type =
                    description->DATATYPE_COMPLEX_FindDataType(report.ListComparison()->DataType()))
                type->BuildParameters(Tree, nullptr, QString(), numbers);
    } else if (QuarvoCast<TYClass_ReportStatParam>(PropQuarvo)) {
        // A statistic on the report's own source or a query gets number fields from there. Any
        // other statistic reads measured values and gets them from the inventory type.
        if (report.ReportDataSource()->IsReportBaseAndQueryStatistic()) {
            if (report.IsReportQuery())
                AddQueryTemplateStructures(queryName, Tree, tables | numbers);
            else
                BuildFinalDataSourceParameters(*object, Tree, numbers);
        } else {
            BuildInvTypeParameters(*object, Tree, BuildFieldListOption(lbtvo_AddMesswerte));
        }
    } else if (QuarvoCast<TYClass_ReportLaborLineParam>(PropQuarvo)) {
        if (report.IsReportQuery())
            AddQueryTemplateStructures(queryName, Tree, BuildFieldListOption(lbtvo_DatTypeTabsOnly));
        else
            BuildInvTypeParameters(*object, Tree, values);
    } else if (QuarvoCast<TYClass_ReportYearStat>(PropQuarvo)) {
        BuildInvTypeParameters(*object, Tree, BuildFieldListOption(lbtvo_AddMesswerte));
    } else if (QuarvoCast<TYClass_PlausiCalculator>(PropQuarvo)) {
        // The check is offered both the fields of its source and the measured values of the
        // inventory type, in this order.
        BuildFinalDataSourceParameters(*object, Tree, 0);
        BuildInvTypeParameters(*object, Tree, values);
    }
    return true;
}
