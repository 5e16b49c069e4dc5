// The window's quick view: switching between it and the detail view, the
// quick-view tree in the property panel, the chosen layout on the single page
// or the chosen folder's thumbnails, the reactions to the tree, to the object
// manager's selection and to the frames' change codes, and the commands on the
// current layout.
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/graphics/GrfDialogs.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TQV_ThumbView.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/main/TYOM_Elementar.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The quick view's commands on its own tool bar, in their order.
struct TQVCommand {
    // Key of the action in FActions. ExecuteQuickViewCommand and GetQuickViewControlStatus switch
    // on the same number, so a new row needs a case in both.
    qint32 Tag;
    const char* Name;
    // Resource number of the text, which CreateQuickViewHints sets on the action later.
    quint32 Caption;
};
const TQVCommand kQVCommands[] = {
    {911, "SBQV_Work", 3562},   {916, "SBQV_UserEdit", 3556},   {912, "SBQV_MakeThumb", 3581},
    {913, "SBQV_Config", 3605}, {914, "SBQV_FullScreen", 3666}, {918, "SBQV_Calculate", 6295},
    {915, "SBQV_Print", 1704},
};

}  // namespace

// ---- Controls -------------------------------------------------------------------------------------

void TGRF_MAIN::CreateQuickViewControls(QWidget* Central)
{
    // Central must already carry a QVBoxLayout: the tools go in at index 1, below its first item,
    // and the thumbnails at its end.
    auto* central = qobject_cast<QVBoxLayout*>(Central->layout());
    FQVToolPanel = new QWidget(Central);
    FQVToolPanel->setObjectName(QStringLiteral("PNQVTools"));
    auto* tools = new QHBoxLayout(FQVToolPanel);
    tools->setContentsMargins(2, 2, 2, 2);
    FQVGrfTools = new QToolBar(FQVToolPanel);
    FQVGrfTools->setObjectName(QStringLiteral("PNQVGrfTools"));
    FQVGrfTools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const TQVCommand& c : kQVCommands)
        AddCommand(FQVGrfTools, c.Tag, -1)->setObjectName(QLatin1String(c.Name));
    // The mark stands for full screen and is set by QuickView_ToogleFullScreen. The loop above
    // must have registered the action first.
    FActions.value(914)->setCheckable(true);
    tools->addWidget(FQVGrfTools);
    FQVToolsLabel = new QLabel(FQVToolPanel);
    FQVToolsLabel->setObjectName(QStringLiteral("PNQVToolsLB"));
    tools->addWidget(FQVToolsLabel, 1);
    central->insertWidget(1, FQVToolPanel);
    FQVToolPanel->hide();

    FQVThumbPanel = new QWidget(Central);
    FQVThumbPanel->setObjectName(QStringLiteral("PNQVThumbs"));
    auto* thumbs = new QVBoxLayout(FQVThumbPanel);
    thumbs->setContentsMargins(0, 0, 0, 0);
    FQVThumbView = new TQV_ThumbView(FQVThumbPanel);
    FQVThumbView->UseThreads = kQVProgramUseThreads;
    FQVThumbView->OnObjectDblClick = [this](TY_Quarvo* Object) { QuickView_ThumbsDblClick(Object); };
    thumbs->addWidget(FQVThumbView);
    central->addWidget(FQVThumbPanel, 1);
    // Both panels stay hidden until QuickView_On shows the tools and a chosen folder shows the
    // thumbnails.
    FQVThumbPanel->hide();

    // The switch to the layout overview sits on the menu bar.
    if (auto* menuBar = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBMenu")))
        AddCommand(menuBar, 236, -1)->setObjectName(QStringLiteral("TB_ShowLayoutOverview"));
}

// Needs CreateQuickViewControls to have run, since the tags of the table are taken from FActions
// untested. 236 is tested because its action is made only when the bar GRFTBMenu was found.
void TGRF_MAIN::CreateQuickViewHints()
{
    for (const TQVCommand& c : kQVCommands) {
        QAction* a = FActions.value(c.Tag);
        QString text = GetResString(c.Caption);
        if (c.Tag == 915) text += QStringLiteral(" / ") + GetResString(2438);
        if (c.Tag == 918) text += QStringLiteral(" / ") + GetResString(2378);
        a->setText(text);
        a->setToolTip(text);
    }
    if (QAction* a = FActions.value(236)) {
        a->setText(GetResString(3555));
        a->setToolTip(GetResString(3555));
    }
}

// The surface keeps the layout, not the window: QuickView_HandleTVChange puts it there when a
// layout node is chosen. Callers must expect null, at the least when no surface is active.
TYClass_QVLayout* TGRF_MAIN::CurrentQVLayout() const
{
    TYGPaintForm* s = ActiveSurface();
    return s ? s->CurrentQVLayout : nullptr;
}

qint32 TGRF_MAIN::QuickView_NodeObjectCount(TYOM_Elementar* Node)
{
    return Node ? Node->QueryObjectCount() : 0;
}

// A CtrlHeld function, when set, replaces the keyboard. Otherwise the keyboard's state at this
// moment is asked for, not the state at the last event Qt delivered.
bool TGRF_MAIN::QuickView_CtrlHeld() const
{
    if (CtrlHeld) return CtrlHeld();
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

// Comes before QuickView_ChangeVisuals in both directions of the switch, because that method asks
// QuickView_Visible what to show.
void TGRF_MAIN::ApplyViewMode(TGrfViewMode Mode)
{
    FViewMode = Mode;
    // The status bar tells the mode: shown exactly in the detail view.
    FStatusBar->setVisible(Mode == TGrfViewMode::Detail);
}

// ---- Switching ------------------------------------------------------------------------------------

void TGRF_MAIN::QuickView_On()
{
    if (QuickView_Visible()) return;
    // Must happen while the detail view is still on: ClosePropsElementConnection returns at once
    // in the quick view, and the changes of the bound element would not be closed as an undo step.
    StopPropsElementConnection();
    struct TRestart {
        TGRF_MAIN* W;
        // Clears the flag on each way out, an exception included, but binds nothing, unlike the
        // restart in RunWithPropsStopped: the panel gets the quick-view tree further down.
        ~TRestart() { W->PropConnectionStopped = false; }
    } restart{this};
    for (const std::unique_ptr<QWidget>& w : FToolWindows)
        w->hide();
    // A refusal ends the switch while the mode is still Detail; the mode and the page area are
    // changed only below.
    if (!TryRemoveAllPages()) return;
    // The last page goes too: a new empty one takes its place.
    RemoveActGraphicPage();
    // The panel's values of the detail view, before the quick view changes them.
    Props_WriteRegEntries();
    QuickView_HideFullGraphic();
    // From here on Props_WriteRegEntries leaves out CompactPropertyView, so the call above cannot
    // move below this line.
    ApplyViewMode(TGrfViewMode::Quick);
    QuickView_ChangeVisuals();
    QStringList errors;
    TYClass_QVLayouts* tree = QVLayoutsNeeded(errors);
    FQVToolPanel->show();
    // An error while the node is taken over is only collected, so that the panel, the captions and
    // the tree are still set up.
    try {
        // Counts as a new selection, but without a refresh of the panel, which is bound to the
        // tree only further down.
        QuickView_HandleGOMChange(GetActGRFPage(), YOMClass(), true, false);
    } catch (...) {
        QStringList lines;
        GetQuarvoErrorLines(std::current_exception(), lines);
        errors << lines;
    }
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    // Changes the frame handler only, not the stored choice, which QuickView_Off reads back.
    h.SetAutoExpand(false);
    FProps->PNProperties()->show();
    PROP_SetPanelPos();
    SetControlText();
    SetControlStatus();
    h.SetMsgHandler(this);
    // Bound directly, because CheckPropsElement does nothing in the quick view.
    h.SetPropertyObject(tree);
    tree->CheckSelectDefaultNode();
    // Thrown as the last step: the caller gets the errors, yet the window is completely in the
    // quick view.
    if (!errors.isEmpty()) throw EQuarvoError::CreateList(errors);
}

// With WorkWithLayout the current layout goes on into the detail view for editing, as
// QuickView_QVWork wants it; the plain mode switches pass false and the surface forgets the
// layout. It is also forgotten when it has no graphic, for instance after a failed load.
void TGRF_MAIN::QuickView_Off(bool WorkWithLayout)
{
    if (!QuickView_Visible()) return;
    // Set by hand, since StopPropsElementConnection would not unbind anything while the quick view
    // is on. The tree is taken out of the panel below instead.
    PropConnectionStopped = true;
    struct TRestart {
        TGRF_MAIN* W;
        ~TRestart() { W->PropConnectionStopped = false; }
    } restart{this};
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    // The tree leaves the panel before its layout leaves the page.
    h.SetPropertyObject(nullptr);
    FQVThumbView->SetQVObject(nullptr);
    if (TYGPaintForm* s = ActiveSurface()) {
        TYClass_QVLayout* layout = s->CurrentQVLayout;
        if (WorkWithLayout && layout && layout->Graphic()) {
            TYClass_Graphic& g = *layout->Graphic();
            // A changed default unit system calls for a full recalculation before the surface
            // starts to work with the graphic.
            if (g.GraphicUnitSystems()->QVCDefaultUnitSystemChanged) g.FullReCalculation(false);
            s->StartQVWork(YOMClass());
        } else {
            s->ForgetQVLayout();
        }
    }
    // The panel is shown again below in any case, so the full-screen mark must not stay.
    FActions.value(914)->setChecked(false);
    QuickView_ShowFullGraphic();
    ApplyViewMode(TGrfViewMode::Detail);
    QuickView_ChangeVisuals();
    // Gives the detail view its own setting back. The same default as in Props_PreparePanel
    // applies: without an entry the view is compact, so the tree does not expand by itself.
    h.SetAutoExpand(!RegReadBool(QStringLiteral("ChildWindows\\GRFMAIN\\"), QStringLiteral("Graphic"),
                                 QStringLiteral("CompactPropertyView"), true));
    FProps->PNProperties()->show();
    PROP_SetPanelPos();
    // Cleared before the destructor does it, because CheckPropsElement below returns without
    // binding as long as the flag is set. The destructor still covers an exception further up.
    PropConnectionStopped = false;
    SetControlText();
    SetControlStatus();
    CheckPropsElement();
}

// Full screen is left first, so that the panel and the mark of 914 are back to normal before the
// mode changes. The current layout is not taken along.
void TGRF_MAIN::QuickView_SwitchMode()
{
    if (QuickView_Visible()) {
        if (QuickView_FullScreen()) QuickView_ToogleFullScreen();
        QuickView_Off(false);
    } else {
        QuickView_On();
    }
}

// Does nothing in the detail view, so a caller need not ask for the mode first.
void TGRF_MAIN::QuickView_DetailViewNeeded()
{
    if (!QuickView_Visible()) return;
    if (QuickView_FullScreen()) QuickView_ToogleFullScreen();
    QuickView_Off(false);
}

// Full screen has no flag of its own: it is the quick view with a hidden panel, so whatever shows
// or hides the panel also changes this answer. isHidden tells of an explicit hide, even while the
// window itself is not shown.
bool TGRF_MAIN::QuickView_FullScreen() const
{
    return QuickView_Visible() && FProps->PNProperties()->isHidden();
}

// Turns the panel's present state round, then sets the mark from the result. The mark is thus also
// right when the call came from F11 or from a node's wish for full screen and not from the action
// 914.
void TGRF_MAIN::QuickView_ToogleFullScreen()
{
    if (FProps->PNProperties()->isHidden()) {
        FProps->PNProperties()->show();
        PROP_SetPanelPos();
    } else {
        FProps->PNProperties()->hide();
    }
    FActions.value(914)->setChecked(FProps->PNProperties()->isHidden());
}

// Takes only the direct children of the tool host. FQVGrfTools sits in its own panel and is left
// to QuickView_ShowLayoutTools.
void TGRF_MAIN::QuickView_SetTBSVisible()
{
    for (QToolBar* bar : FToolHost->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        bar->setVisible(true);
}

// Leaves the page area hidden; in the quick view it comes back when a layout with a graphic is
// chosen.
void TGRF_MAIN::QuickView_HideFullGraphic()
{
    for (QToolBar* bar : FToolHost->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        bar->hide();
    FPageCt->hide();
}

void TGRF_MAIN::QuickView_ShowFullGraphic()
{
    FQVToolPanel->hide();
    FQVThumbPanel->hide();
    QuickView_SetTBSVisible();
    FPageCt->show();
}

void TGRF_MAIN::QuickView_ChangeVisuals()
{
    // The mode must have been set before this call. Everything below follows from this one value,
    // so the method serves both directions.
    const bool detail = !QuickView_Visible();
    for (QToolBar* bar : FToolHost->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        bar->setVisible(detail);
    FStatusBar->setVisible(detail);
    // The quick view's panel is always there: it cannot be closed, and the
    // tree has no element to go up from.
    for (QWidget* button :
         {static_cast<QWidget*>(FProps->PNPropCloser()), static_cast<QWidget*>(FProps->PNPropExpand()),
          static_cast<QWidget*>(FProps->PNPropUp()), static_cast<QWidget*>(FProps->PNPropHome())})
        button->setVisible(detail);
    // The quick view works on the single page that QuickView_On left, so there is no tab to
    // choose.
    FPageCt->tabBar()->setVisible(detail);
}

// ---- Reactions ------------------------------------------------------------------------------------

void TGRF_MAIN::QuickView_ShowLayoutTools(bool HasGraphic)
{
    // Thumbnails belong to folders. For a layout either the page with its tools shows or the label
    // with the load error, never both.
    FQVThumbPanel->hide();
    FPageCt->setVisible(HasGraphic);
    FQVGrfTools->setVisible(HasGraphic);
    FQVToolsLabel->setVisible(!HasGraphic);
}

// Takes the node chosen in the panel, or else the tree's SelectedNode, so a caller may set
// SelectedNode and call this when no view shows the tree. A layout is loaded, shown and filled
// with the objects; a folder or the tree itself shows thumbnails. For another node the former
// layout is still let go, but the panels stay as they are.
void TGRF_MAIN::QuickView_HandleTVChange(TGRF_Page* Page)
{
    TYClass_QVLayouts* tree = GlobalQVLayouts();
    if (!QuickView_Visible() || !Page || !Page->GRFWin() || !tree) return;
    TYGPaintForm* s = Page->GRFWin();
    TY_Quarvo* selected = GraphicFrameHandler()->FrameSelectedClass();
    if (selected)
        tree->SelectedNode = selected;
    else
        selected = tree->SelectedNode;
    s->ForgetQVLayout();
    FQVThumbView->SetQVObject(nullptr);
    if (auto* layout = QuarvoCast<TYClass_QVLayout>(selected)) {
        tree->Config()->MerkeLastLayout(layout);
        // Set before the load and kept when it fails. That is why the commands test
        // layout->Graphic() besides the layout itself.
        s->CurrentQVLayout = layout;
        bool loaded = false;
        {
            // The loader is waited for in an event loop of its own, the
            // progress window showing.
            TQuarvoActionScope progress(true, 3606, 0, 0);
            loaded = layout->GraphicNeeded();
        }
        // The result of the load decides only about building the frame again. Whether there is
        // something to show is asked of Graphic() on the next line.
        if (loaded) GraphicFrameHandler()->ReCreatePropertyFrame();
        if (TYClass_Graphic* g = layout->Graphic()) {
            g->SetIsQuickLayout(true);
            s->ShowQVLayoutGraphic(*layout);
            // Not a new selection: the jump history stays, no question about the number of objects
            // comes, and the tree keeps its data. Only the layout just shown is filled or gets its
            // hint.
            if (!QVCalculationStopped) QuickView_HandleGOMChange(Page, YOMClass(), false, false);
        }
        QuickView_ShowLayoutTools(layout->Graphic() != nullptr);
        if (!layout->Graphic()) {
            // A layout that could not be read: the label says why.
            QFont font = FQVToolsLabel->font();
            // The folder branch below may have left the label bold.
            font.setBold(false);
            FQVToolsLabel->setFont(font);
            FQVToolsLabel->setText(layout->LoadException);
        }
    } else if (QuarvoCast<TYClass_QVLayoutFolder>(selected) || QuarvoCast<TYClass_QVLayouts>(selected)) {
        FPageCt->hide();
        FQVGrfTools->hide();
        FQVToolsLabel->show();
        FQVThumbPanel->show();
        FQVThumbView->SetQVObject(selected);
        // An empty view while only favoured layouts are allowed gets a text of its own, in bold.
        // An empty folder without that restriction gets the usual one.
        const bool none = FQVThumbView->Count() == 0 && tree->OnlyFavouredLayoutsAllowed;
        QFont font = FQVToolsLabel->font();
        font.setBold(none);
        FQVToolsLabel->setFont(font);
        FQVToolsLabel->setText(GetResString(none ? 2249 : 3610));
        tree->RemoveJumpLayouts();
    }
    SetControlStatus();
    SetControlText();
}

// The panel's tree is tried first. The direct way works because QuickView_HandleTVChange falls
// back on SelectedNode when the frame has no selected class.
void TGRF_MAIN::QuickView_ThumbsDblClick(TY_Quarvo* Object)
{
    if (!Object) return;
    if (!GraphicFrameHandler()->SelectObjectNode(Object)) {
        // A tree not shown in a view: the selection is the tree's own.
        if (TYClass_QVLayouts* tree = GlobalQVLayouts()) {
            tree->SelectedNode = Object;
            QuickView_HandleTVChange(GetActGRFPage());
        }
    }
}

// Brings the node's objects to the tree and to the current layout. NewSelection stands for a
// change in the object manager and adds the clearing of the history, the question about large
// numbers and the favoured layouts; without it only the current layout is dealt with. Errors of
// the favoured layouts are held back until the end.
void TGRF_MAIN::QuickView_HandleGOMChange(TGRF_Page* Page, TYOM_Elementar* Node, bool NewSelection,
                                          bool RefreshProps)
{
    TYClass_QVLayouts* tree = GlobalQVLayouts();
    if (!QuickView_Visible() || !Page || !Page->GRFWin() || !tree) return;
    TYGPaintForm* s = Page->GRFWin();
    if (NewSelection) s->LinkJumpHistory.Clear();
    FQVAutoFullScreen = false;
    s->DrawCalculationHint = false;
    const qint32 count = QuickView_NodeObjectCount(Node);
    // 100 objects pass without a question, 101 bring it up, with No as the default. Any answer but
    // Yes returns before the tree takes the node, so it keeps its former data; the jump history is
    // already empty by then.
    if (NewSelection && count > 100 &&
        AskMessageDlgResFmt(5816, TY_VarArgs{count}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != mrYes)
        return;
    QStringList errors;
    if (NewSelection) {
        if (Node) {
            bool autoFull = false;
            // The cast gives null when the node's object is of another class or missing. Null is a
            // regular argument here: QuickView_HandlePropChange passes it to rebuild the tree
            // without a node.
            tree->HandleFavouredLayouts(dynamic_cast<TYClass_FavouredLayouts*>(Node->GetFavouredLayouts()),
                                        errors, autoFull);
            FQVAutoFullScreen = autoFull;
        }
        // Runs for a null node as well, unlike the favoured layouts above.
        tree->QVLayoutsHandleDataFromYOMObject(Node, false);
        // The node may have switched the tree to its favoured layouts or
        // back: the panel's header says which.
        SetControlText();
    }
    if (TYClass_QVLayout* layout = s->CurrentQVLayout) {
        // A layout that calculates at once goes on from the start index kept in the configuration.
        // Any other only draws a hint and waits for QuickView_Calculate, which starts at 0.
        if (layout->ImmediateCalculate()) {
            layout->ObjectStartIndex = tree->Config()->LastObjectStartIndex;
            QuickView_AssignYOMObjects(Page);
        } else {
            layout->BeforeLeaveNode();
            s->DrawCalculationHint = true;
            s->FullScreenRedraw();
        }
    }
    if (RefreshProps) RefreshPropsData(0);
    // Only with the panel showing, since the call switches: with a hidden panel it would end full
    // screen instead of starting it.
    if (FQVAutoFullScreen && Props_PageActive()) QuickView_ToogleFullScreen();
    // Comes after the layout and the panel are done, so an error in the favoured layouts does not
    // keep the objects from being shown. QuickView_On catches it and adds it to its own list.
    if (!errors.isEmpty()) throw EQuarvoError::CreateList(errors);
}

// Can be called in either mode, as QuickView_HandleGOMChange returns at once in the detail view.
void TGRF_MAIN::QuickView_NodeChanged(TYOM_Elementar* Node)
{
    // A selection made with Ctrl held goes on in the object manager only.
    if (QuickView_CtrlHeld()) return;
    QuickView_HandleGOMChange(GetActGRFPage(), Node, true, true);
}

// ---- Assigning, calculating, printing --------------------------------------------------------

void TGRF_MAIN::QuickView_AssignYOMObjects(TGRF_Page* Page)
{
    TYGPaintForm* s = Page ? Page->GRFWin() : nullptr;
    TYClass_QVLayout* layout = s ? s->CurrentQVLayout : nullptr;
    if (!layout || !layout->Graphic()) return;
    TYClass_Graphic& g = *layout->Graphic();
    // Emptied first, so that the lines reported below come from this assignment alone.
    g.EXCEPTION_ClearStack();
    QString text;
    // The single-object frames take the objects one by one from the start index.
    layout->AssignQVYOMObjects(false, text);
    RefreshPropsData(3);
    s->DrawCalculationHint = false;
    s->FullScreenRedraw();
    // The lines are copied and the stack is cleared before the message opens, so they are not
    // reported a second time. The page has been told to redraw by then.
    if (const QStringList lines = g.ExceptionStack(); !lines.isEmpty()) {
        g.EXCEPTION_ClearStack();
        ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(3606), mtError);
    }
}

// The explicit command calculates whether or not the layout does so by itself, and starts with the
// first object again. ManualDataCalculated then keeps QuickView_CheckCalculate from repeating the
// work before printing.
void TGRF_MAIN::QuickView_Calculate(TGRF_Page* Page)
{
    TYGPaintForm* s = Page ? Page->GRFWin() : nullptr;
    TYClass_QVLayout* layout = s ? s->CurrentQVLayout : nullptr;
    if (!layout) return;
    s->DrawCalculationHint = false;
    layout->ObjectStartIndex = 0;
    QuickView_AssignYOMObjects(Page);
    layout->ManualDataCalculated = true;
    RefreshPropsData(3);
}

// Used before printing: a layout that waits for the command and has not been calculated yet is
// calculated now. One that calculates at once, or was calculated by hand, is left as it is, start
// index included.
void TGRF_MAIN::QuickView_CheckCalculate(TGRF_Page* Page)
{
    TYGPaintForm* s = Page ? Page->GRFWin() : nullptr;
    TYClass_QVLayout* layout = s ? s->CurrentQVLayout : nullptr;
    if (layout && !layout->ImmediateCalculate() && !layout->ManualDataCalculated) QuickView_Calculate(Page);
}

void TGRF_MAIN::QuickView_Print(TGRF_Page* Page)
{
    TYGPaintForm* s = Page ? Page->GRFWin() : nullptr;
    TYClass_QVLayout* layout = s ? s->CurrentQVLayout : nullptr;
    if (!layout || !layout->Graphic()) return;
    // Done in a destructor so that the panel and the page are also brought up to date when
    // printing throws.
    struct TAfter {
        TGRF_MAIN* W;
        TYGPaintForm* S;
        ~TAfter()
        {
            W->RefreshPropsData(3);
            S->FullScreenRedraw();
        }
    } after{this, s};
    // The document has no refusal of printing from the display yet.
    QuickView_ExecutePrint(Page);
}

void TGRF_MAIN::QuickView_ExecutePrint(TGRF_Page* Page)
{
    TYGPaintForm* s = Page ? Page->GRFWin() : nullptr;
    TYClass_QVLayout* layout = s ? s->CurrentQVLayout : nullptr;
    if (!layout || !layout->Graphic()) return;
    QuickView_CheckCalculate(Page);
    TQuarvoPrinter* global = QuarvoPrinter();
    std::unique_ptr<TQuarvoPrinter> own;
    // The shared printer is only borrowed. Without one, a printer made here lives until Print has
    // returned.
    if (!global) own = std::make_unique<TQuarvoPrinter>();
    layout->Print(global ? *global : *own);
}

// ---- Frame changes --------------------------------------------------------------------------------

void TGRF_MAIN::QuickView_HandlePropChange(TGRF_Page* Page, int Code)
{
    TYGPaintForm* s = Page ? Page->GRFWin() : nullptr;
    if (!s) return;
    TYClass_QVLayout* layout = s->CurrentQVLayout;
    switch (Code) {
    // Goes back to the first object, while Objects below keeps the start index: with an index of
    // 5, this code shows from 0 and the other from 5 again.
    case GrfQuickViewChange::ObjectsFromStart:
        if (layout) layout->ObjectStartIndex = 0;
        QuickView_AssignYOMObjects(Page);
        break;
    case GrfQuickViewChange::Objects: QuickView_AssignYOMObjects(Page); break;
    case GrfQuickViewChange::RedrawSequences:
        if (layout) layout->RedrawAllMFrameDataSequences();
        s->FullScreenRedraw();
        break;
    case GrfQuickViewChange::Print: QuickView_Print(Page); break;
    case GrfQuickViewChange::SaveWork: {
        TGRF_Page* page = nullptr;
        // The check looks at the active page, so its success vouches for the layout used below
        // only if Page is that page, as it is when HandlePropertyChange calls.
        if (!QuickView_CheckQVWorking(3605, page)) return;
        layout->SaveQVWork(*layout->Graphic(), false);
        ShowMessageDlgRes(3661, 2274, mtInformation);
        RefreshPropsData(4);
        break;
    }
    case GrfQuickViewChange::FavouredLayouts: {
        // In the quick view the binding calls inside return at once, so what this does is hold
        // PropConnectionStopped during the rebuild.
        RunWithPropsStopped([s] {
            s->LinkJumpHistory.Clear();
            // The surface lets its layout go before the tree is rebuilt, so it does not hold on to
            // one from the former tree.
            s->ForgetQVLayout();
            if (TYClass_QVLayouts* tree = GlobalQVLayouts()) {
                // Rebuilt without a node: its errors and its wish for full
                // screen are of no use here.
                QStringList ignored;
                bool autoFull = false;
                tree->HandleFavouredLayouts(nullptr, ignored, autoFull);
            }
        });
        break;
    }
    // Any other code goes on to the surface together with the selected and the sending class, in a
    // progress window that can be cancelled.
    default: {
        TQuarvoActionScope progress(true, 1494, 2, ydaOpt_AllowCancel);
        TQuarvoFrameHandler& h = *GraphicFrameHandler();
        s->DoQPropChange(h.FrameSelectedClass(), h.FrameSenderClass(), Code);
        RefreshPropsData(4);
        break;
    }
    }
    SetControlStatus();
    SetControlText();
}

// ---- Commands -------------------------------------------------------------------------------------

bool TGRF_MAIN::QuickView_CheckQVWorking(quint32 CaptionID, TGRF_Page*& Page)
{
    // Page is set even when the answer is false, and may then be null. After true the page, its
    // surface, the layout and its graphic all exist, and the callers use them without testing
    // again.
    Page = GetActGRFPage();
    TYGPaintForm* s = Page ? Page->GRFWin() : nullptr;
    TYClass_QVLayout* layout = s ? s->CurrentQVLayout : nullptr;
    // The one refusal without a message; the two below tell the user, under the caption of the
    // calling command.
    if (!layout || !layout->Graphic()) return false;
    TYClass_QuarvoConfig* config = QuarvoConfig();
    if (layout->ParentYLL() && config && config->ConfigSystem() &&
        config->ConfigSystem()->FileIsSystemLayoutList(layout->ParentYLL()->GetClassFileName())) {
        ShowMessageDlgRes(3571, CaptionID, mtWarning);
        return false;
    }
    // A graphic without a quick-view configuration counts as not protected and passes, which is
    // why QuickView_QVConfig tests for null itself.
    if (TYClass_GraphicQVConfig* qv = QViewConfig(*layout->Graphic()); qv && qv->SaveQVWriteProtect()) {
        ShowMessageDlgRes(3250, CaptionID, mtWarning);
        return false;
    }
    return true;
}

void TGRF_MAIN::QuickView_QVWork()
{
    TGRF_Page* page = nullptr;
    if (!QuickView_CheckQVWorking(3562, page)) return;
    // Full screen is judged by the mode, so it has to be ended before the quick view is switched
    // off.
    if (QuickView_FullScreen()) QuickView_ToogleFullScreen();
    QuickView_Off(true);
}

void TGRF_MAIN::QuickView_QVMakeThumb()
{
    TGRF_Page* page = nullptr;
    if (!QuickView_CheckQVWorking(3581, page)) return;
    TYClass_QVLayout* layout = page->GRFWin()->CurrentQVLayout;
    const QPoint centre = mapToGlobal(rect().center());
    // A MakeThumbDialog function, when set, takes the place of the built-in dialog. Both get the
    // graphic and the window's centre in screen coordinates.
    const bool accepted = MakeThumbDialog ? MakeThumbDialog(*layout->Graphic(), centre)
                                          : ShowMakeThumbDialog(*layout->Graphic(), centre);
    if (!accepted) return;
    // Saved only after the dialog was accepted, and before the property frame is built again.
    layout->SaveQVWork(*layout->Graphic(), false);
    GraphicFrameHandler()->ReCreatePropertyFrame();
}

void TGRF_MAIN::QuickView_QVConfig()
{
    TGRF_Page* page = nullptr;
    if (!QuickView_CheckQVWorking(3605, page)) return;
    TYClass_QVLayout* layout = page->GRFWin()->CurrentQVLayout;
    TYClass_GraphicQVConfig* qv = QViewConfig(*layout->Graphic());
    if (!qv) return;
    const TPropertyEditOptions options = TPropertyEditOptions::fromInt(71);
    const bool accepted = QuickSettingsDialog ? QuickSettingsDialog(*qv->GraphicQVClasses())
                                              : ShowPropertiesDlg(qv->GraphicQVClasses(), GetResString(3605),
                                                                  nullptr, mapToGlobal(rect().center()),
                                                                  ewpt_Center, options, -1, -1, 400, this);
    if (!accepted) return;
    layout->SaveQVWork(*layout->Graphic(), false);
    GraphicFrameHandler()->ReCreatePropertyFrame();
}

// Looks the layout up by the text and selects it, in the panel's tree if possible and otherwise
// directly, as for a double click on a thumbnail. Nothing changes when the tree or the layout is
// missing.
void TGRF_MAIN::QuickView_COMLayoutNeeded(const QString& Text)
{
    TYClass_QVLayouts* tree = GlobalQVLayouts();
    if (!tree) return;
    TYClass_QVLayoutFolder* report = nullptr;
    TYClass_QVLayout* layout = tree->COMLayoutNeeded(Text, true, report);
    if (!layout) return;
    if (!GraphicFrameHandler()->SelectObjectNode(layout)) {
        tree->SelectedNode = layout;
        QuickView_HandleTVChange(GetActGRFPage());
    }
}

// True means that the tag belongs to the quick view, not that the command was carried out: 911
// gives true even when the layout is protected and nothing happens.
bool TGRF_MAIN::ExecuteQuickViewCommand(qint32 Tag)
{
    switch (Tag) {
    case 236:
    case 916: QuickView_SwitchMode(); return true;
    case 911: QuickView_QVWork(); return true;
    case 912: QuickView_QVMakeThumb(); return true;
    case 913: QuickView_QVConfig(); return true;
    case 914: QuickView_ToogleFullScreen(); return true;
    case 915: QuickView_Print(GetActGRFPage()); return true;
    case 918: QuickView_Calculate(GetActGRFPage()); return true;
    default: return false;
    }
}

// The result tells whether the tag is known here, Enabled whether the command may run. For an
// unknown tag Enabled is left untouched.
bool TGRF_MAIN::GetQuickViewControlStatus(qint32 Tag, bool& Enabled) const
{
    switch (Tag) {
    // Not for a node that hides the graphic editor.
    case 911:
    // Without a node nothing forbids the editor, so the command is enabled.
    case 916: Enabled = !YOMClass() || !YOMClass()->IsHiddenMethod(CWT_GrfMain); return true;
    case 236:
    case 912:
    case 913:
    case 914:
    case 918: Enabled = true; return true;
    case 915: {
        TYClass_QVLayouts* tree = GlobalQVLayouts();
        // Printing needs a current layout and at least one object in the tree.
        Enabled = CurrentQVLayout() && tree && tree->YOMObjects()->Objects()->ObjectCount() > 0;
        return true;
    }
    case 917: {
        // Never enabled itself: asking shows the history's buttons.
        TYGPaintForm* s = ActiveSurface();
        // The buttons show only in the quick view, over a layout and not over thumbnails, and with
        // entries in the history. After a new selection has cleared it, they vanish the next time
        // this is asked.
        const bool shown = s && QuickView_Visible() && FQVThumbPanel && FQVThumbPanel->isHidden() &&
                           s->LinkJumpHistory.Count() > 0;
        if (FHistoryPanel) FHistoryPanel->setVisible(shown);
        if (shown) {
            QString hint;
            // Both questions fill the same hint, so each tool tip is set before the next question
            // overwrites it.
            FBTHisPrev->setEnabled(s->LinkJumpHistory.CanGoPrev(hint));
            FBTHisPrev->setToolTip(hint);
            FBTHisNext->setEnabled(s->LinkJumpHistory.CanGoNext(hint));
            FBTHisNext->setToolTip(hint);
        }
        Enabled = false;
        return true;
    }
    default: return false;
    }
}
