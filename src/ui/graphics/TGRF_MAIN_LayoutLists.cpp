// The window's commands for layout lists and layout collections: stepping
// through the current report, editing the list in the property dialog, and
// converting a list to a layout collection or editing one.
#include "ui/graphics/TGRF_MAIN.h"

#include "core/TY_Resources.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace {

// The menu caption of a command that opens a dialog.
QString DialogCaption(quint32 Id)
{
    return GetResString(Id) + QStringLiteral("...");
}

}  // namespace

// Parents the action to the window and files it in FActions under its Tag, the key by which the
// captions and the menu entry for selecting a layout find it again. A null Bar means the caller
// places the returned action itself, and a negative Glyph leaves it without an icon.
QAction* TGRF_MAIN::AddSafeCommand(QToolBar* Bar, qint32 Tag, int Glyph, const char* Name)
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(Name));
    action->setData(Tag);
    if (Glyph >= 0) action->setIcon(QuarvoGlyphPairIcon(Glyph));
    // An error of the command is shown; nothing leaves the slot.
    connect(action, &QAction::triggered, this, [this, Tag]() { SafeExecute(Tag); });
    if (Bar) Bar->addAction(action);
    FActions.insert(Tag, action);
    return action;
}

// Order matters here: the toolbar commands come first because the menu takes the action of tag 220
// out of FActions, and the captions come last because they look up the actions by tag.
void TGRF_MAIN::CreateLayoutListCommands()
{
    if (auto* bar = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBLayout"))) {
        AddSafeCommand(bar, 220, 41, "TB_SelectLayout");
        AddSafeCommand(bar, 221, 21, "TB_PrevReportLayout");
        AddSafeCommand(bar, 222, 22, "TB_NextReportLayout");
    }
    FLayoutListMenu = new QMenu(this);
    FLayoutListMenu->setObjectName(QStringLiteral("CmdEditGLL"));
    // The menu's Layout item shares the button's command.
    FLayoutListMenu->addAction(FActions.value(220));
    // These commands have no toolbar button, so they are created with a null Bar and glyph -1.
    const std::pair<qint32, const char*> items[] = {
        {232, "CmdEditGLLConfig"},
        {233, "CmdEditGLLConvert"},
        {234, "CmdEditGLCEdit"},
        {235, "CmdEditGLCNew"},
    };
    for (const auto& [tag, name] : items) {
        FLayoutListMenu->addAction(AddSafeCommand(nullptr, tag, -1, name));
    }
    // Enabled states are refreshed on opening, so they fit the page that is active at that moment.
    connect(FLayoutListMenu, &QMenu::aboutToShow, this, [this]() { SetControlStatus(); });
    // Before the history entries of the file menu.
    QAction* before = nullptr;
    // There is no early exit, so the last separator of that name would win. With none found,
    // before stays null and the submenu goes to the end of the file menu.
    for (QAction* action : FFileMenu->actions())
        if (action->objectName() == QLatin1String("CmdHistSeparator")) before = action;
    // Both calls return the action that stands for the submenu in the file menu. It serves below
    // as the anchor for further inserts.
    QAction* sub =
        before ? FFileMenu->insertMenu(before, FLayoutListMenu) : FFileMenu->addMenu(FLayoutListMenu);
    sub->setObjectName(QStringLiteral("CmdEditGLLItem"));
    // Goes in directly before the layout submenu, and the import menu later goes in at the same
    // place. The order from top to bottom becomes separator, import menu, layout submenu, history
    // separator.
    FFileMenu->insertSeparator(sub);
    // The imports of the page: polylines and layer boundaries.
    auto* importMenu = new QMenu(this);
    importMenu->setObjectName(QStringLiteral("CmdFileImport"));
    importMenu->addAction(AddSafeCommand(nullptr, 1016, -1, "CmdFileImportPoly"));
    importMenu->addAction(AddSafeCommand(nullptr, 1017, -1, "CmdFileImportGOK"));
    connect(importMenu, &QMenu::aboutToShow, this, [this]() { SetControlStatus(); });
    FFileMenu->insertMenu(sub, importMenu)->setObjectName(QStringLiteral("CmdFileImportItem"));

    // Runs once now and again each time the file menu opens, so the captions follow whatever
    // GetResString returns by then.
    auto texts = [this, importMenu]() {
        FLayoutListMenu->setTitle(GetResString(1602));
        importMenu->setTitle(GetResString(1688));
        FActions.value(1016)->setText(GetResString(1272));
        FActions.value(1017)->setText(GetResString(1495));
        FActions.value(220)->setText(GetResString(1423));
        FActions.value(221)->setText(GetResString(2708));
        FActions.value(222)->setText(GetResString(2709));
        FActions.value(232)->setText(DialogCaption(2427));
        FActions.value(233)->setText(DialogCaption(10057));
        FActions.value(234)->setText(DialogCaption(10060));
        FActions.value(235)->setText(DialogCaption(10065));
    };
    texts();
    connect(FFileMenu, &QMenu::aboutToShow, this, texts);
}

// The result tells whether the tag is answered here. On false, Enabled is left untouched, so the
// caller must not take it as an answer.
bool TGRF_MAIN::GetLayoutListControlStatus(qint32 Tag, bool& Enabled) const
{
    const TYGPaintForm* s = ActiveSurface();
    switch (Tag) {
    case 220: Enabled = s && s->IsLayoutListPage(); return true;
    // An index of -1 means there is no layout to step to in that direction.
    case 221: Enabled = s && s->GetReportLayoutIdx(false) != -1; return true;
    case 222: Enabled = s && s->GetReportLayoutIdx(true) != -1; return true;
    // Editing and converting work on the list of the page; a collection is
    // a file of its own.
    case 232:
    case 233: Enabled = s && s->IsLayoutListPage(); return true;
    case 234:
    case 235: Enabled = s != nullptr; return true;
    // The imports add elements: only to a document that can be edited.
    case 1016: Enabled = s && s->Graphic_CanEdit(); return true;
    default: return false;
    }
}

// True means the tag was recognised, not that something was done: tag 1016 without an active
// surface still returns true.
bool TGRF_MAIN::ExecuteLayoutListCommand(qint32 Tag)
{
    switch (Tag) {
    case 220: DoSelectLayout(); return true;
    case 221: DoReportLayout(false); return true;
    case 222: DoReportLayout(true); return true;
    case 232: DoEditGllConfig(); return true;
    case 233: DoEditGLLConvert(); return true;
    case 234: DoEditGLC(); return true;
    case 235: DoNewGLC(); return true;
    case 1016:
        if (TYGPaintForm* s = ActiveSurface()) s->ImportPolys();
        return true;
    case 1017:
        if (TYGPaintForm* s = ActiveSurface()) s->ImportGOK();
        return true;
    default: return false;
    }
}

void TGRF_MAIN::DoReportLayout(bool Forward)
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin()) return;
    const qint32 id = page->GRFWin()->ChangeReportLayout(Forward);
    // With -1 there is nothing to switch to, and the page and the property panel stay as they are.
    // Otherwise the panel is let go while the layout is exchanged and bound again afterwards.
    if (id != -1) RunWithPropsStopped([&]() { SetNewLayoutListLayout(page, id, true); });
}

void TGRF_MAIN::DoSelectLayout()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin() || !page->GRFWin()->IsLayoutListPage()) return;
    TYGPaintForm* s = page->GRFWin();
    // Fallback position: the window's top left corner in screen coordinates, used when the toolbar
    // or its button can't be found.
    QPoint at = mapToGlobal(QPoint(0, 0));
    if (QAction* action = FActions.value(220))
        if (auto* bar = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBLayout")))
            if (QWidget* button = bar->widgetForAction(action)) at = button->mapToGlobal(QPoint(0, 0));
    const qint32 id = s->CallLayoutListManager(at);
    // No layout was picked. The page may still need its check for an empty report, and the command
    // states are refreshed because no layout switch follows.
    if (id == -1) {
        s->CheckEmptyReport();
        SetControlStatus();
        return;
    }
    RunWithPropsStopped([&]() { SetNewLayoutListLayout(page, id, true); });
}

void TGRF_MAIN::DoEditGllConfig()
{
    TGRF_Page* page = GetActGRFPage();
    if (!page || !page->GRFWin() || !page->GRFWin()->IsLayoutListPage()) return;
    TYGPaintForm* s = page->GRFWin();
    RunWithPropsStopped([&]() {
        // Read before the dialog runs, so that editing the list can't change which layout is shown
        // again.
        const qint32 remembered = s->ActLayoutNumbofLayoutList();
        // The remembered layout is shown again also when editing failed.
        try {
            s->ConfigureLayoutList();
        } catch (...) {
            SetNewLayoutListLayout(page, remembered, true);
            // Passes the original error on to the caller; the refresh of the command states after
            // the block is then skipped.
            throw;
        }
        SetNewLayoutListLayout(page, remembered, true);
    });
    SetControlStatus();
}

void TGRF_MAIN::DoEditGLLConvert()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s || !s->GRFLayLst()) return;
    const QString listFile = s->GRFLayLst()->GetClassFileName();
    // Suggests the list's own folder and name with the new extension. Only the last suffix is
    // dropped: "plans/sheets.v2.YLL" gives "plans/sheets.v2.YLC". A list without a file name
    // starts with an empty suggestion.
    QString fileName = listFile.isEmpty()
                           ? QString()
                           : QFileInfo(listFile).path() + QLatin1Char('/') +
                                 QFileInfo(listFile).completeBaseName() + QStringLiteral(".YLC");
    // AskCollectionSaveName, when set, takes the place of the file dialog. Either one gets the
    // suggestion in fileName and leaves the chosen name there.
    const bool chosen = AskCollectionSaveName ? AskCollectionSaveName(fileName)
                                              : ExecuteSaveDialogFilter(GetResString(10058), fileName,
                                                                        QStringLiteral("ExportGLL"), false);
    if (chosen) s->GRFLayLst()->SaveTOYLR(fileName);
}

void TGRF_MAIN::DoEditGLC()
{
    QString fileName;
    const bool chosen = AskCollectionOpenName ? AskCollectionOpenName(fileName)
                                              : ExecuteOpenDialog(GetResString(10058), fileName, QString());
    if (chosen) EditGLC(fileName);
}

// EditGLC reads its collection from disk, so an empty one is written first. The new file therefore
// remains even if the property dialog is cancelled.
void TGRF_MAIN::DoNewGLC()
{
    QString fileName;
    const bool chosen = AskCollectionSaveName
                            ? AskCollectionSaveName(fileName)
                            : ExecuteSaveDialogFilter(GetResString(10058), fileName, QString(), false);
    if (!chosen) return;
    QuarvoPtr<TYClass_LayoutReferenceList> empty = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    empty->SetClassFileName(fileName);
    empty->SaveToFile(fileName);
    EditGLC(fileName);
}

// Edits a separate object loaded from the file, so the active page isn't involved. Only a
// confirmed dialog writes it back to the same name; otherwise the changes are dropped with the
// object.
void TGRF_MAIN::EditGLC(const QString& FileName)
{
    QuarvoPtr<TYClass_LayoutReferenceList> collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    collection->LoadFromFile(FileName);
    collection->PrepareRuntimeLayouts();
    // rect() is in the window's own coordinates, so its centre is mapped to the screen for placing
    // the dialog.
    const QPoint centre = mapToGlobal(rect().center());
    if (ShowPropertiesDlg(collection.get(), QString(), nullptr, centre, ewpt_Center,
                          TPropertyEditOptions(160), 800, 600, 250, nullptr))
        collection->SaveToFile(FileName);
}
