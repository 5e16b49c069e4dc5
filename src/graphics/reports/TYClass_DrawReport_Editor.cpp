// What the report element answers the graphic editor, the property frames,
// the quick view, the legend and the portal: its settings in the quick
// view, its problems, the line under the mouse, its data source's table
// type, its links and legend entries, and its frame query names.
#include "graphics/reports/TYClass_DrawReport.h"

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
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/queries/object/TYClass_Selector.h"

namespace {

// The variables a list comparison gives the macros of its layout.
constexpr int kListGroupVariable = 40;
constexpr int kListNameVariable = 41;

int LocalizedCount(const TY_Quarvo* Strings)
{
    return Strings ? Strings->Count() : 0;
}

}  // namespace

// ---- Help -----------------------------------------------------------------------------------

void TYClass_DrawReport::InitHelp()
{
    inherited::InitHelp();
    // The paths of child idents from the element: 1 the basic properties,
    // 2 the report parameters and their report (1).
    struct THelpTopic {
        std::initializer_list<quint8> Path;
        qint32 Topic;
    };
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
        TY_Quarvo* part = this;
        for (quint8 ident : topic.Path) {
            part = part->GetChild(ident);
            if (!part) break;
        }
        if (part) part->SetHelpClassID(topic.Topic);
    }
}

// ---- Quick view -----------------------------------------------------------------------------

TY_Quarvo* TYClass_DrawReport::QView_IAmQVClassHandler(TY_Quarvo* Config)
{
    if (!Config) return nullptr;
    if (Config->IsClassType(kQVCListComparisonClassID)) return Report()->IsListComparison() ? this : nullptr;
    if (Config->IsClassType(kQVCMesProgramClassID)) {
        QString dataType, programme;
        bool withDataType = false;
        return Report()->GetMesProgram(dataType, programme, withDataType) ? this : nullptr;
    }
    if (Config->IsClassType(kQVCSelectionSelElementClassID)) return QView_HasQVSelectors() ? this : nullptr;
    return nullptr;
}

bool TYClass_DrawReport::QView_PrepareConfigClass(TY_Quarvo* Config)
{
    if (QView_IAmQVClassHandler(Config) != this || !QView_IsOwnConfig(Config)) return false;
    TYClass_Report& report = *Report();
    if (Config->IsClassType(kQVCListComparisonClassID)) {
        const TYClass_ListComparisonBase& base = *report.ListComparison()->Base();
        if (auto* setting = dynamic_cast<IQuarvoQVCListComparison*>(Config))
            setting->SetQVCDataType(base.DataType());
        Config->SetPVString(1, base.ListGroup());
        Config->SetPVString(2, base.Listname());
        return true;
    }
    if (Config->IsClassType(kQVCMesProgramClassID)) {
        QString dataType, programme;
        bool withDataType = false;
        report.GetMesProgram(dataType, programme, withDataType);
        Config->SetPVString(1, dataType);
        Config->SetPVString(2, programme);
        if (auto* setting = dynamic_cast<IQuarvoQVCMesProgram*>(Config))
            setting->SetQVCWithDatTypeSelect(withDataType);
        return true;
    }
    return false;
}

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
        return;
    }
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

bool TYClass_DrawReport::QView_AddQVSelectors(TQuarvoTextList& List) const
{
    const TYClass_ReportDataSource& source = *Report()->ReportDataSource();
    QList<QPair<QString, TYClass_Selector*>> selectors;
    const bool pre = source.PreSelection()->HasQVSelectors(&selectors);
    const bool table = source.TableSelection()->HasQVSelector(&selectors);
    for (const auto& selector : std::as_const(selectors))
        List.append({selector.first, selector.second});
    return pre || table;
}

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
    if (!CalcVars.HasValue(kListNameVariable)) CalcVars.Insert(kListNameVariable, base.Listname());
}

// ---- Editor ---------------------------------------------------------------------------------

TY_Quarvo* TYClass_DrawReport::TreeViewUI_DefaultClass()
{
    TYClass_Report& report = *Report();
    if (report.IsReportPlugin()) return &report;
    if (!report.IsCalculated())
        return report.ReportColsDef()->ColumDefinitionType() != 0
                   ? static_cast<TY_Quarvo*>(report.ReportColsDef())
                   : report.ReportCols();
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

QString TYClass_DrawReport::TabList_GetInfoHint(quint8 /*PropID*/)
{
    return GetResString(2715);
}

void TYClass_DrawReport::LoadSgnSymTabs(const QString& SignLibName)
{
    ReportParams()->LoadSgnSymTabs(SignLibName);
}

bool TYClass_DrawReport::LanguageChangedNeedsDATARefresh() const
{
    const TYClass_ReportCols& columns = *Report()->ReportCols();
    for (int i = 0; i < columns.Count(); ++i) {
        const TYClass_ReportCol* column = columns.ColumnAt(i);
        if (!column) continue;
        if (LocalizedCount(column->TextParams()->Text_LocalizeStrings()) > 1) return true;
        const TYClass_ReportColHeaderText* header = column->ColParams()->ReportColHeaderText();
        const TY_Quarvo* titles = !header ? nullptr
                                  : column->ColParams()->UseRTFColumnTitle()
                                      ? header->TitleRTF_LocalizeStrings()
                                      : header->Title_LocalizeStrings();
        if (LocalizedCount(titles) > 1) return true;
    }
    return false;
}

bool TYClass_DrawReport::PropertyChangeOnlyPictures(TY_Quarvo* Sender) const
{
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
    RefreshDrawnDefinition();
    inherited::PropertyChangeRedraw(Sender);
}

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
    GetProblemInfoFrameObjects(ProblemInfo);
    if (Runtime.CalcOK) return;
    const auto set = [&](quint16 Problem, const QString& ProblemText, quint16 Solution) {
        ProblemInfo.TheProblem = Problem;
        ProblemInfo.TheProblemStr = ProblemText;
        ProblemInfo.TheLoesung = Solution;
        ProblemInfo.TheLoesungStr.clear();
    };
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
    if (!GetDATA_Database() || Report()->IsReportPlugin()) return;
    set(2719, QString(), 0);
}

qint32 TYClass_DrawReport::DrawnLineAt(qint32 APage, QPoint Point, TIntRect& Rect) const
{
    qint32 page = APage;
    if (!FGraphicDrawReport || !CheckDrawReport(page)) return -1;
    const TYClass_GraphicBasic& basic = *Basic();
    const qint64 left = basic.XPos();
    const qint64 right = left + basic.XWide();
    if (Point.x() < left || Point.x() > right) return -1;
    qint64 y = qint64(basic.YPos()) +
               (page == 1 ? FGraphicDrawReport->HeaderHeight1 : FGraphicDrawReport->HeaderHeight2);
    for (qint32 i = FFlexPages.BeginPic(page); i <= FFlexPages.EndPic(page); ++i) {
        const TYClass_YReportLine* line = FGraphicDrawReport->LineAt(i);
        if (!line) break;
        const qint64 bottom = y + line->GraphicLineHeight;
        if (Point.y() >= y && Point.y() < bottom) {
            Rect = TIntRect{qint32(left), qint32(y), qint32(right), qint32(bottom)};
            return i;
        }
        y = bottom;
    }
    return -1;
}

void TYClass_DrawReport::GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo)
{
    inherited::GetRightInfo(ThePage, MousePnt, RightInfo);
    TYClass_Report& report = *Report();
    if (report.IsCalculated() || report.IsReportPlugin() || !Runtime.CalcOK) return;
    const qint32 page = GetGraphActPage();
    if (page < 1 || page > FFlexPages.PageCount) return;
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return;
    const QString descriptor = GetFinalLogDataSourceDesc(report.ReportDataSource()->FullDataSource());
    RightInfo.RightDParam = descriptor;
    const TYClass_Table* table = object->TABLES_FindTable(descriptor);
    if (!table || (table->TableType() != 2 && table->TableType() != 19)) return;
    TIntRect rect;
    const qint32 line = DrawnLineAt(page, MousePnt, rect);
    if (line < 0) return;
    RightInfo.RightIParam = line + 1;
    RightInfo.RightRect = rect;
}

qint32 TYClass_DrawReport::GetDataSourceType() const
{
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(0);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return 0;
    TYClass_Report& report = *Report();
    if (report.IsReportGrain()) return 9;
    const QString descriptor = GetFinalLogDataSourceDesc(report.ReportDataSource()->FullDataSource());
    const auto same = [&](const char* Link) {
        return descriptor.compare(QLatin1String(Link), Qt::CaseInsensitive) == 0;
    };
    if (same("->SMPREP")) return 9;
    if (same("->FILREP")) return 8;
    if (same("->LOCREP") || same("->INVREP")) return 1;
    if (same("->UTQREP") || descriptor.startsWith(QStringLiteral("-> "))) return 0;
    if (const TYClass_Table* table = object->TABLES_FindTable(descriptor)) return table->TableType();
    // No such table: the table type of the object type's structure of it.
    const TYClass_TableStructure* structure = object->TABLES_FindDataStructure(descriptor);
    return structure && structure->GetDescription() ? structure->GetDescription()->Tab_Type() : 0;
}

void TYClass_DrawReport::PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems)
{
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
            const TYClass_YLLinkParams* link = cell->GLLinkParams();
            if (link && !link->URLParams().isEmpty()) {
                const TIntRect rect = World.ConWRect(
                    TIntRect{qint32(x), qint32(y), qint32(x + wide), qint32(y + line->GraphicLineHeight)});
                TYClass_LinkMapItem* item = LinkMapItems->AddClassToCollection<TYClass_LinkMapItem>();
                item->SetRectangle(std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom),
                                   std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom));
                item->SetQuarvoServiceAction(link->QuarvoServiceAction());
                item->SetURLParams(link->URLParams());
                item->SetHREFMacro(link->HREFMacro());
                item->SetHintText(cell->CellText());
                item->SetClientJumpPageNumber(quint16(link->ClientJumpPageNumber));
            }
            x += wide;
        }
        y += line->GraphicLineHeight;
    }
}

TYClass_LegendItems* TYClass_DrawReport::LEGEND_GetItems()
{
    if (!FLegendItems) FLegendItems = TY_Quarvo::CreateRoot<TYClass_LegendItems>();
    return FLegendItems.get();
}

void TYClass_DrawReport::LEGEND_FinalCalculation()
{
    TYClass_LegendItems& items = *LEGEND_GetItems();
    items.FreeAll();
    const TYClass_Report& report = *Report();
    if (report.ReportType() != grfrp_basic) return;
    const TYClass_ReportCols& columns = *report.ReportCols();
    for (int i = 0; i < columns.Count(); ++i) {
        const TYClass_ReportCol* column = columns.ColumnAt(i);
        if (!column) continue;
        const TYClass_ReportColParams& params = *column->ColParams();
        const TYClass_ReportColLegendText& legend = *column->ReportColLegendText();
        if (params.IsEmptyColumn && !legend.ShowAlways()) continue;
        QString title = params.GetFinalTitle();
        if (params.UseRTFColumnTitle()) title = RTFToPlainText(title, true);
        if (title.trimmed().isEmpty()) continue;
        TYClass_LegendItem* item = items.AddClassToCollection<TYClass_LegendItem>();
        item->SetText(legend.LegendText());
        auto* symbol = item->LegendSymbols()->AddClassToCollection<TYClass_SymbolText>();
        symbol->SymbolString()->SetStringValue(title);
    }
}

void TYClass_DrawReport::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                    QStringList* List)
{
    TYClass_ReportDataSource& source = *Report()->ReportDataSource();
    QString name = source.FullDataSource();
    HandleFrameQueryName(name, OldName, NewName, List);
    if (name != source.FullDataSource()) source.SetDataSource(name);
}
