// The document's calculation pass and the passes over its elements that
// go with it (page count, layer counts, sign libraries, legends,
// attributes), the page variables that texts show, and the export of its
// reports to AGS lines and spreadsheets.
#include "core/EQuarvoError.h"
#include "core/TY_RegistryValues.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "foundation/helpers/Quarvo_Clock.h"
#include "graphics/basic/IQuarvoSignRegistry.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/IQuarvoPageScales.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

TQuarvoSpreadsheetFactory& SpreadsheetFactory()
{
    static TQuarvoSpreadsheetFactory Factory;
    return Factory;
}

// Every element of the list at any depth (groups before their children).
template <class F>
void ForEachElement(const TY_Quarvo& List, const F& Visit)
{
    for (int i = 0; i < List.Count(); ++i) {
        auto* element = dynamic_cast<TYClass_GraphicElementar*>(List.At(i));
        if (!element) continue;
        Visit(*element);
        if (auto* group = dynamic_cast<IQuarvoGraphicGroup*>(element))
            if (const TY_Quarvo* children = group->GetChildList()) ForEachElement(*children, Visit);
    }
}

template <class F>
void ForEachTopLevel(const TY_Quarvo& List, const F& Visit)
{
    for (int i = 0; i < List.Count(); ++i)
        if (auto* element = dynamic_cast<TYClass_GraphicElementar*>(List.At(i))) Visit(*element);
}

// The report elements below a group, at any depth.
void CollectReports(const TYClass_GraphicElementar& Group, std::vector<IQuarvoReportElement*>& Reports)
{
    const auto* group = dynamic_cast<const IQuarvoGraphicGroup*>(&Group);
    const TY_Quarvo* children = group ? group->GetChildList() : nullptr;
    if (!children) return;
    ForEachElement(*children, [&](TYClass_GraphicElementar& E) {
        if (auto* report = dynamic_cast<IQuarvoReportElement*>(&E)) Reports.push_back(report);
    });
}

// The folder part of a file name with its last separator ("\" or "/"), as
// stored names may come from either system.
QString FolderOf(const QString& FileName)
{
    const qsizetype cut =
        std::max(FileName.lastIndexOf(QLatin1Char('\\')), FileName.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? QString() : FileName.left(cut + 1);
}

QString FileNameOnly(const QString& FileName)
{
    const qsizetype cut =
        std::max(FileName.lastIndexOf(QLatin1Char('\\')), FileName.lastIndexOf(QLatin1Char('/')));
    return FileName.mid(cut + 1);
}

}  // namespace

void SetQuarvoSpreadsheetFactory(TQuarvoSpreadsheetFactory Factory)
{
    SpreadsheetFactory() = std::move(Factory);
}

std::unique_ptr<IQuarvoSpreadsheet> CreateQuarvoSpreadsheet()
{
    return SpreadsheetFactory() ? SpreadsheetFactory()() : nullptr;
}

// ---- The calculation pass -----------------------------------------------------------------------

void TYClass_Graphic::CALC_Initialization()
{
    // The snippets and the quick-view classes are prepared by their own
    // libraries before the elements calculate.
    struct TFinally {
        TYClass_Graphic* Doc;
        ~TFinally()
        {
            ForEachElement(*Doc->GraphicObjects(),
                           [](TYClass_GraphicElementar& E) { E.SetSelectionFlag(false); });
            Doc->MultiSelected()->SelectedObjects()->DeleteAll();
            Doc->PostWindowMessage(5, 0);
            if (TYClass_Databases* databases = QuarvoDatabases()) databases->ResetChooseRenameDatabases();
        }
    } done{this};
    // A snippet that cannot be inserted becomes a message of its entry; the
    // document loads all the same.
    InsertLayoutSnippetsThroughService();
    RefreshQuickViewClassesThroughService();
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    CalcAllDraw(*dc, true);
    try {
        LoadUsedSgnTabs(QString());
    } catch (const std::exception&) {
        // A missing library leaves the elements without their patterns; the
        // document is shown all the same.
    }
}

void TYClass_Graphic::CalcAllDraw(TQuarvoDC& CalcDC, bool CalcAfterLoad)
{
    ClearNewUpdateRect();
    struct TFinally {
        TYClass_Graphic* Doc;
        bool Flag;
        ~TFinally()
        {
            if (Flag) Doc->ExcludeGraphicState(gsta_InFirstCalculation);
            Doc->SetGRLPagesC();
        }
    } done{this, CalcAfterLoad};
    if (CalcAfterLoad) IncludeGraphicState(gsta_InFirstCalculation);
    ForEachTopLevel(*GraphicObjects(), [&](TYClass_GraphicElementar& E) { E.CalcDraw(CalcDC); });
}

void TYClass_Graphic::CalcAllDraw()
{
    const std::unique_ptr<TQuarvoDC> dc = CreateScreenInfoDC();
    CalcAllDraw(*dc, false);
}

void TYClass_Graphic::SetGRLPagesC()
{
    qint32 count = 1;
    ForEachTopLevel(*GraphicObjects(),
                    [&](TYClass_GraphicElementar& E) { count = std::max(count, E.CALC_GetPageCount()); });
    TPageInformation& info = GraphicPage()->PageInformation;
    info.PageCount = count;
    if (info.CurrentPage > count || info.CurrentPage < 1) info.CurrentPage = count;
    if (!IsInsertedPicture()) PostWindowMessage(4, 0);
}

void TYClass_Graphic::SetActivePage(qint32 Page)
{
    GraphicPage()->PageInformation.CurrentPage = std::clamp(Page, 1, std::max(1, PageCount()));
}

void TYClass_Graphic::ObjectTypeDefinitionsCache_Clear()
{
    TYClass_ObjectTypeDefinitionsCache* definitions = ObjectTypeDefinitionsCache();
    if (!definitions) return;
    QStringList used;
    if (const auto* elements = GraphicObjects())
        ForEachElement(*elements, [&](TYClass_GraphicElementar& E) {
            if (const auto* group = dynamic_cast<const TYClass_GraphicGroup*>(&E))
                if (const TYClass_QuarvoObjectsCache* cache = group->QuarvoObjectsCache())
                    cache->QuarvoObjects()->GetObjectTypeDefinitionsGUIDs(used);
        });
    used.removeAll(QString());
    definitions->FreeObjectTypeDefinitionsExcept(used);
}

void TYClass_Graphic::DATA_ClearObjects()
{
    struct TRestore {
        TYClass_Graphic& Graphic;
        const bool Changed;
        ~TRestore()
        {
            Graphic.SetGRLPagesC();
            Graphic.IsBadGraph = Changed;
        }
    } restore{*this, IsBadGraph};
    // Collected first: connecting recalculates the frame's elements.
    std::vector<TYClass_GraphicGroup*> frames;
    ForEachElement(*GraphicObjects(), [&](TYClass_GraphicElementar& E) {
        if (!E.IsClassType(kSObjectFrameClassID) && !E.IsClassType(kMObjectFrameClassID)) return;
        if (auto* frame = dynamic_cast<TYClass_GraphicGroup*>(&E)) frames.push_back(frame);
    });
    for (TYClass_GraphicGroup* frame : frames)
        frame->DATA_ConnectDataClassCalc(nullptr, nullptr, 0);
    if (FDocumentsCache) FDocumentsCache->ClearCache();
    SITEPLAN_ObjectsFromLayoutOverview(nullptr);
}

void TYClass_Graphic::FullReCalculation(bool ClearFrameQueryParams)
{
    ForEachTopLevel(*GraphicObjects(), [&](TYClass_GraphicElementar& E) {
        if (auto* group = dynamic_cast<TYClass_GraphicGroup*>(&E)) group->DATA_Refresh(ClearFrameQueryParams);
    });
    SetGRLPagesC();
}

void TYClass_Graphic::CalcAllWorldCoord()
{
    ForEachTopLevel(*GraphicObjects(), [](TYClass_GraphicElementar& E) { E.CalcWorldCoord(); });
}

void TYClass_Graphic::CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2,
                                  qint32& ByX, qint32& ByY)
{
    const quint8 layer = ActLayer();
    const bool all = LAYER_AllEnabled();
    // Every selected element at any depth, in the walk's order (each may
    // narrow the offsets the next one sees); it runs on every mouse move.
    for (TYClass_GraphicElementar* e : SelectionListInListOrder(false))
        if (e->IsSelected(layer, all)) e->CheckByXByY(ActCorner, DrawNewPoly, ShiftPressed, World2, ByX, ByY);
}

void TYClass_Graphic::CalcInvRgn(const TWO_System& ScreenWorld, QRegion& InvRgn) const
{
    for (const TIntRect& r : {FOldUpdateRect, FNewUpdateRect}) {
        const TIntRect d = ScreenWorld.ConWRect(r);
        const QRect device = QRect(QPoint(d.Left, d.Top), QPoint(d.Right, d.Bottom)).normalized();
        if (r.Right != r.Left || r.Bottom != r.Top) InvRgn = InvRgn.united(device);
    }
}

void TYClass_Graphic::CountLayerElements()
{
    std::array<qint32, 256> counts{};
    ForEachElement(*GraphicObjects(), [&](TYClass_GraphicElementar& E) { ++counts[E.ElementLayer()]; });
    TYClass_Layers* layers = GraphicLayers()->Layers();
    for (int i = 0; i < layers->Count(); ++i)
        if (TYClass_Layer* layer = layers->LayerAt(i)) layer->ObjCount = counts[layer->Number()];
}

void TYClass_Graphic::LoadUsedSgnTabs(const QString& ChangeQUARDEF)
{
    ForEachTopLevel(*GraphicObjects(), [&](TYClass_GraphicElementar& E) { E.LoadSgnSymTabs(ChangeQUARDEF); });
}

void TYClass_Graphic::ChangeQUARDEFSign()
{
    const QString name = QuarvoRegReadString(QStringLiteral("ChildWindows\\GRFMAIN"),
                                             QStringLiteral("UserPalOpt"), QStringLiteral("ChangeQUARDEF"))
                             .value_or(QString());
    if (name.isEmpty()) return;
    if (IQuarvoSignRegistry* registry = QuarvoSignRegistry()) registry->LoadSignLib(name, true);
    LoadUsedSgnTabs(name);
    IsChangedGraph = true;
    // The undo step ("Change QUARDEF signs to", 4594) is stored by the undo
    // steps' library.
}

void TYClass_Graphic::ADCDataChanged(TYClass_Database* DataBase)
{
    bool reacted = false;
    // Every group is told, also after one has reacted.
    ForEachTopLevel(*GraphicObjects(), [&](TYClass_GraphicElementar& E) {
        if (dynamic_cast<IQuarvoGraphicGroup*>(&E) && E.DOCUMENTS_ADCDataChanged(DataBase)) reacted = true;
    });
    if (!reacted) return;
    CalcAllDraw();
    PostWindowMessage(16, 1);
}

void TYClass_Graphic::CALC_SelectorContentTextElements()
{
    std::vector<TYClass_GraphicElementar*> texts;
    ForEachElement(*GraphicObjects(), [&](TYClass_GraphicElementar& E) {
        if (E.ElementType() == YLOT_DrawVarText && E.Runtime.HasSelectorContent) texts.push_back(&E);
    });
    for (TYClass_GraphicElementar* text : texts)
        text->CreateElementPicturesCalcDrawDC();
}

void TYClass_Graphic::CheckLegendCalcDraw()
{
    // Before every paint: only the elements that have a check are asked,
    // through the extent index (a pass over all elements would cost a
    // large page as much as drawing the part in view).
    TQuarvoElementList elements;
    GraphicObjects()->CollectLegendChecks(elements);
    for (TYClass_GraphicElementar* element : elements)
        element->CheckLegendCalcDraw();
}

bool TYClass_Graphic::INFO_NeedLegendReCalc() const
{
    bool need = false;
    ForEachTopLevel(*GraphicObjects(),
                    [&](TYClass_GraphicElementar& E) { need = need || E.INFO_NeedLegendReCalc(); });
    return need;
}

void TYClass_Graphic::ATTRIBUTES_ChangeLTPDescriptor(const QString& NewDescriptor)
{
    ForEachTopLevel(*GraphicObjects(), [](TYClass_GraphicElementar& E) { E.ATTRIBUTES_Clear(); });
    GraphicAttributes()->SetNewLTPDescriptor(NewDescriptor);
    IsChangedGraph = true;
}

// ---- Page variables -----------------------------------------------------------------------------

void TYClass_Graphic::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Vars)
{
    const TPageInformation& info = GraphicPage()->PageInformation;
    Vars.Insert(7, QString::number(quint32(std::max(info.CurrentPage, 0))));
    Vars.Insert(8, QString::number(info.PageCount));
    Vars.Insert(33, QString::number(PrintPageCounter));
    const QDateTime now = QuarvoNow();
    // Days since 30 December 1899 and the fraction of the day, the stored
    // date-time form; the fraction in the point form on every locale.
    Vars.Insert(11, QString::number(now.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay()));
    Vars.Insert(12, QString::number(now.time().msecsSinceStartOfDay() / 86400000.0, 'g', 15));
    const QString file = GetFullFileName();
    Vars.Insert(13, FileNameOnly(file));
    // The text macros take "\" for an escape: the folder's backslashes
    // travel as character 17. A folder of this system keeps its "/".
    QString folder = FolderOf(file);
    folder.replace(QLatin1Char('\\'), QChar(17));
    Vars.Insert(14, folder);
    Vars.Insert(39, Description());
    if (const auto* section = dynamic_cast<const IQuarvoSectionScales*>(MasterCross())) {
        Vars.Insert(72, QString::number(std::nearbyint(section->HorizontalScale()), 'f', 0));
        Vars.Insert(73, QString::number(section->VerticalScale()));
    }
    if (const auto* plan = dynamic_cast<const IQuarvoSitePlanScale*>(MasterSitePlan()))
        Vars.Insert(71, QString::number(std::nearbyint(plan->MapScale()), 'f', 0));
    Vars.Insert(76, BoreholeVersionName());
    Vars.Insert(77, WellVersionName());
    // The time line of the quick view (55 to 60, 65, 66).
    AddQuickViewVarsThroughService(Vars);
}

// ---- Report export ------------------------------------------------------------------------------

void TYClass_Graphic::ExportAGS(QStringList& List)
{
    QStringList lines;
    qint32 column = 0;
    std::vector<IQuarvoReportElement*> reports;
    for (TYClass_GraphicElementar* group : GraphicObjects()->GroupElements())
        CollectReports(*group, reports);
    for (IQuarvoReportElement* report : reports)
        report->IntExportToAGS(lines, column);
    // A report set of 4 lines or fewer holds no data rows.
    if (lines.size() <= 4) return;
    if (!List.isEmpty()) List << QString();
    List << lines;
}

qint32 TYClass_Graphic::ExportExcel(TExcelTarget ExcelTarget, IQuarvoSpreadsheet* MasterExcel,
                                    qint32 LineIndex, const QString& FileName, bool ShowExcel)
{
    std::unique_ptr<IQuarvoSpreadsheet> own;
    IQuarvoSpreadsheet* sheet = MasterExcel;
    if (!sheet) {
        own = CreateQuarvoSpreadsheet();
        // Without a spreadsheet writer nothing can be exported.
        if (!own) throw EQuarvoError::CreateRes(20933);
        sheet = own.get();
    }
    qint32 result = LineIndex;
    qint32 sheetIndex = 0;
    for (TYClass_GraphicElementar* frame : GraphicObjects()->FrameElements()) {
        std::vector<IQuarvoReportElement*> reports;
        CollectReports(*frame, reports);
        for (IQuarvoReportElement* report : reports) {
            switch (ExcelTarget) {
            case ExcelTarget_OneLayoutReportTabs: report->ExportToSpreadsheet(*sheet, sheetIndex++, 0); break;
            case ExcelTarget_SFrameManyFiles: result = report->ExportToSpreadsheet(*sheet, 0, 0); break;
            default: result = report->ExportToSpreadsheet(*sheet, 0, LineIndex); break;
            }
        }
    }
    if (MasterExcel) return result;
    sheet->SetActiveWorksheet(0);
    sheet->SaveToFile(FileName);
    if (ShowExcel) sheet->CheckShowExcelFile(FileName);
    return result;
}
