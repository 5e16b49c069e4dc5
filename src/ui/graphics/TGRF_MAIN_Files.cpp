// The file commands of the graphic editor window: new, open and load with
// the history, close with its query, save, print and the layouts of a
// layout list.
#include "ui/graphics/TGRF_MAIN.h"

#include "ui/graphics/IQuarvoGraphicEditorHooks.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/main/Quarvo_MainCodes.h"

#include <QFileInfo>
#include <QTabWidget>

namespace {

constexpr int kCodeFileListChanged = 6;

QString OpenFilters()
{
    return QStringList{GetResString(1689), GetResString(1564), GetResString(1407), GetResString(1435)}.join(
        QLatin1Char('\n'));
}

}  // namespace

void TGRF_MAIN::DoFileNew(bool InsertPage)
{
    // The tool and the panel belong to the page left: its tool ends there,
    // and the panel's unrecorded changes become a step of its document
    // before the new page's unselection binds the panel to the new one.
    ResetToPointerMode();
    ClosePropsElementConnection();
    const int index = InsertPage ? FPageCt->currentIndex() + 1 : FPages.Count();
    TGRF_Page* page = AddPage(index);
    FInPageChange = true;
    FPageCt->setCurrentIndex(FPages.IndexOf(page));
    FInPageChange = false;
    page->GRFWin()->NewPageInit(this);
    SetControlStatus();
    SetControlText();
    PostQuarvoMainMessage(kCodeFileListChanged);
}

void TGRF_MAIN::DoFileOpen()
{
    QString file;
    if (ExecuteOpenDialog(OpenFilters(), file, QStringLiteral("Graphics"))) LoadFile(file, false, true, true);
}

void TGRF_MAIN::LoadGraphicIntoPage(TGRF_Page& Page, const QString& FileName)
{
    Page.GRFWin()->LoadGraphFromFile(FileName);
}

void TGRF_MAIN::LoadLayoutListIntoPage(TGRF_Page& Page, const QString& FileName)
{
    // The default layout list opens the layout it showed last; any other
    // list its layout 0, which is its first one.
    qint32 layout = 0;
    const QString stored = RegReadString(QStringLiteral("ChildWindows\\GRFMAIN"),
                                         QStringLiteral("LayoutList"), QStringLiteral("Default"), QString());
    if (TYGPaintForm::SameFile(stored, FileName))
        layout = RegReadInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutList"),
                                QStringLiteral("Index"), 0);
    FPages.InitLayoutListPage(FPages.IndexOf(&Page), FileName, this, layout, nullptr);
    if (IsGraphicSourceNode(YOMClass())) ApplyNodeToPages(YOMClass());
}

void TGRF_MAIN::LoadFile(const QString& FileName, bool UseActPage, bool InsertPage, bool ShowExceptions)
{
    struct TFinally {
        TGRF_MAIN& W;
        ~TFinally()
        {
            W.SetControlStatus();
            W.SetControlText();
        }
    } finally{*this};
    if (const int shown = FPages.GetGRFPage(FileName); shown >= 0) {
        FPageCt->setCurrentIndex(shown);
        return;
    }
    // The load replaces the page's document (also when it fails): the panel
    // lets go of it first and is bound to what the page shows afterwards.
    TGRF_Page* page = nullptr;
    RunWithPropsStopped([&] {
        if (!UseActPage) DoFileNew(InsertPage);
        page = GetActGRFPage();
        if (!page) return;
        try {
            if (QFileInfo(FileName).suffix().compare(QLatin1String("YLL"), Qt::CaseInsensitive) == 0) {
                LoadLayoutListIntoPage(*page, FileName);
            } else {
                try {
                    LoadGraphicIntoPage(*page, FileName);
                } catch (...) {
                    // Not a graphic: perhaps a layout list by another name.
                    // When that fails too, the graphic's error is the one
                    // reported.
                    QStringList lines;
                    GetQuarvoErrorLines(std::current_exception(), lines);
                    try {
                        LoadLayoutListIntoPage(*page, FileName);
                    } catch (...) {
                        throw EQuarvoError::CreateList(lines);
                    }
                }
            }
        } catch (...) {
            RemoveGraphicPage(FPages.IndexOf(page));
            throw;
        }
        AddFileToHistory(FileName);
        RefreshTab(FPages.IndexOf(page));
        PostQuarvoMainMessage(kCodeFileListChanged);
    });
    if (!page) return;
    if (ShowExceptions) {
        TYClass_Graphic* graphic = page->GRFWin()->YGraphic();
        if (graphic && !graphic->ExceptionStack().isEmpty()) {
            ShowMessageDlg(graphic->ExceptionStack().join(QLatin1Char('\n')), GetResString(3606), mtWarning);
            graphic->ClearExceptionStack();
        }
    }
}

QStringList& TGRF_MAIN::GraphicHistory()
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->GraphicHistoryList : FOwnHistory;
}

void TGRF_MAIN::AddFileToHistory(const QString& FileName)
{
    TYClass_Graphic::AddGraphicHistoryFile(GraphicHistory(), FileName);
}

void TGRF_MAIN::LoadFileFromHistory(int EntryNumber)
{
    const QStringList& history = GraphicHistory();
    const int index = EntryNumber - 1;
    if (index < 0 || index >= history.size()) return;
    const QString file = history[index];
    LoadFile(file, false, true, true);
}

bool TGRF_MAIN::FinishSectionWork(TGRF_Page* Page)
{
    TYClass_Graphic* graphic = Page && Page->GRFWin() ? Page->GRFWin()->YGraphic() : nullptr;
    if (!graphic || !GraphicOperations(*graphic).SECTION_MustShowFinishDialog()) return true;
    BringMeToFront();
    // Without a link-type dialog each section finishes with its own link.
    return GraphicOperations(*graphic).SECTION_Finish(
        FSectionFinishDialog ? FSectionFinishDialog : TSectionFinishDialog(QuarvoSectionFinishDialog()),
        this);
}

void TGRF_MAIN::SetSectionFinishDialog(TSectionFinishDialog Dialog)
{
    FSectionFinishDialog = std::move(Dialog);
}

bool TGRF_MAIN::GraphicHasNoSectionWork(TGRF_Page* Page) const
{
    const TYClass_Graphic* graphic = Page && Page->GRFWin() ? Page->GRFWin()->YGraphic() : nullptr;
    return !graphic || !GraphicOperations(*graphic).SECTION_MustShowFinishDialog();
}

bool TGRF_MAIN::PageNeedsCloseQuery(TGRF_Page* Page)
{
    return Page && Page->GRFWin() && !Page->GRFWin()->CanClosePage();
}

bool TGRF_MAIN::ConfirmPageClose(TGRF_Page* Page)
{
    if (!FinishSectionWork(Page)) return false;
    if (!Page || !Page->GRFWin() || Page->GRFWin()->CanClosePage()) return true;
    BringMeToFront();
    // Unsaved changes are never dropped without a word: Yes saves (a
    // failed or cancelled save keeps the page), No discards, Cancel keeps.
    const QString text = Page->GetShortName() + QStringLiteral("\n") + GetResString(1685);
    const int answer = AskMessageDlg(text, GetResString(1929),
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbNo) | MsgDlgButton(mbCancel), mbYes,
                                     mtConfirmation);
    if (answer == mrNo) return true;
    if (answer != mrYes) return false;
    const int index = FPages.IndexOf(Page);
    if (index != FPageCt->currentIndex()) FPageCt->setCurrentIndex(index);
    return DoFileSave();
}

void TGRF_MAIN::DoFileClose()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page) return;
    if (!ConfirmPageClose(page)) return;
    RemoveGraphicPage(FPages.IndexOf(page));
}

bool TGRF_MAIN::TryRemoveAllPages()
{
    for (int i = FPages.Count() - 1; i >= 0; --i) {
        TGRF_Page* page = FPages.Page(i);
        // A page with section work asks even when it could close silently.
        if (PageNeedsCloseQuery(page) || !GraphicHasNoSectionWork(page)) {
            FPageCt->setCurrentIndex(i);
            BringMeToFront();
            if (!ConfirmPageClose(page)) return false;
        }
        if (i != 0) {
            RemoveGraphicPage(i);
        } else if (page->GRFWin() && page->GRFWin()->YGraphic()) {
            page->GRFWin()->YGraphic()->IncludeGraphicState(gsta_InRemoveFromUI);
        }
    }
    return true;
}

void TGRF_MAIN::DoFilePrint()
{
    if (TYGPaintForm* s = ActiveSurface(); s && s->Graphic_CanPrint()) s->ExecutePrint();
}

bool TGRF_MAIN::SavePageTo(TGRF_Page& Page, const QString& FileName)
{
    try {
        Page.GRFWin()->SaveToFile(FileName);
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
        return false;
    }
    AddFileToHistory(FileName);
    RefreshTab(FPages.IndexOf(&Page));
    SetControlStatus();
    SetControlText();
    return true;
}

bool TGRF_MAIN::DoFileSave()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin() || page->GRFWin()->IsSystemGLL()) return false;
    TYGPaintForm* s = page->GRFWin();
    const QString file = s->GetGraphicFullFileName();
    if (file.isEmpty() || (!s->IsLayoutListPage() && s->IsNewGraphic())) return DoFileSaveAs();
    return SavePageTo(*page, file);
}

bool TGRF_MAIN::DoFileSaveAs()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin() || page->GRFWin()->IsSystemGLL()) return false;
    TYGPaintForm* s = page->GRFWin();
    QString file = s->GetGraphicFullFileName();
    const bool list = s->IsLayoutListPage();
    const QString key = QStringLiteral("Graphics");
    bool chosen = false;
    if (AskSaveFileName) {
        chosen = AskSaveFileName(file);
    } else if (list) {
        chosen = ExecuteSaveDialogFilter(GetResString(1435), file, key, false);
    } else {
        // A page is saved as a graphic or as a layout, its own kind offered
        // first; a new one starts in the layout folder unless the dialog
        // remembers a folder of its own.
        const QStringList filters{GetResString(1564), GetResString(1407)};
        int index = s->Graphic_IsLayout() ? 2 : 1;
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        if (s->IsNewGraphic() && config && RememberedDialogFolder(key).isEmpty() &&
            QFileInfo(config->ConfigSystem()->LayoutFolder()).isDir())
            file = config->ConfigSystem()->LayoutFolder() + QFileInfo(file).fileName();
        chosen = ExecuteSaveDialogIndex(filters, index, file, false, key);
    }
    if (!chosen || file.isEmpty()) return false;
    // The file's kind is the one its name gives.
    if (!list && s->YGraphic())
        s->YGraphic()->SetIsLayout(
            QFileInfo(file).suffix().compare(QStringLiteral("YLO"), Qt::CaseInsensitive) == 0);
    return SavePageTo(*page, file);
}

bool TGRF_MAIN::SetNewLayoutListLayout(TGRF_Page* Page, qint32 LayoutNumber, bool AssignNodeData)
{
    if (!Page || !Page->GRFWin()) return false;
    Page->GRFWin()->SetNewLayout(LayoutNumber, AssignNodeData ? YOMClass() : nullptr);
    SetControlStatus();
    SetControlText();
    return true;
}

void TGRF_MAIN::ExecuteToolButtonClick(qint32 Tag)
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) return;
    switch (Tag) {
    case 1001: DoFileOpen(); break;
    case 1002: DoFileNew(true); break;
    case 1003: DoFileSave(); break;
    case 1004: DoFileSaveAs(); break;
    case 1005: DoFileClose(); break;
    case 1008: DoFilePrint(); break;
    case 1018: PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent); break;
    case 226: s->ZoomToPage(); break;
    case 228: s->PageDown(); break;
    case 229: s->PageUp(); break;
    case 242: s->ViewPrev(); break;
    case 243: s->ViewNext(); break;
    case 115: DoEditObjParams(); break;
    case 210: DoSelectLayer(); break;
    case 1007: DoFilePage(); break;
    default:
        if (!ExecuteQuickViewCommand(Tag) && !ExecuteLayoutListCommand(Tag) && !ExecuteDialogCommand(Tag) &&
            !ExecutePaletteCommand(Tag) && !ExecuteToolCommand(Tag) && !ExecuteOptionCommand(Tag) &&
            !ExecuteEditingCommandWithProps(Tag))
            return;
        break;
    }
    SetControlStatus();
}
