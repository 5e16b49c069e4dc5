// The property panel of the graphic editor window: when it shows, which
// object it is bound to, how the binding follows the selection and is
// suspended around commands, and how the frames' change messages reach the
// active surface.
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYClass_MultiSelectedObjects.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QShortcut>
#include <QSplitter>

namespace {

const QString kGrfKey = QStringLiteral("ChildWindows\\GRFMAIN\\");
const QString kGraphicSection = QStringLiteral("Graphic");

}  // namespace

QWidget* TGRF_MAIN::CreatePropertyPanel(QWidget* PageArea)
{
    FProps = std::make_unique<TGrfPropertyPanel>(FToolHost, PageArea);
    TGrfPropertyPanel& p = *FProps;
    p.FrameHandler()->SetMsgHandler(this);
    connect(p.PNPropCloser(), &QToolButton::clicked, this, [this] { PNPropCloserClick(); });
    connect(p.PNPropExpand(), &QToolButton::clicked, this, [this] { PNPropExpandClick(); });
    connect(p.PNPropUp(), &QToolButton::clicked, this, [this] { PNPropUpClick(false); });
    connect(p.PNPropHome(), &QToolButton::clicked, this, [this] { PNPropUpClick(true); });
    connect(p.PNPropHelp(), &QToolButton::clicked, this, [this] { PNPropHelpClick(); });
    // F11 switches the panel, with Shift as without (Ctrl and Alt leave it).
    auto* f11 = new QShortcut(this);
    f11->setKeys({QKeySequence(Qt::Key_F11), QKeySequence(Qt::SHIFT | Qt::Key_F11)});
    f11->setObjectName(QStringLiteral("PropsSwitchShortcut"));
    f11->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f11, &QShortcut::activated, this, [this] { Props_SwitchVisible(); });
    // The key handler leaves the keys of an edit field (Ctrl+Z, Ctrl+C, ...)
    // to a focused field of the panel.
    PanelEditActive = [this] { return PropsEditFieldActive(); };
    return p.HorSplitter();
}

// ---- Registry values --------------------------------------------------------------------------

void TGRF_MAIN::Props_PreparePanel()
{
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    h.SetAutoExpand(!RegReadBool(kGrfKey, kGraphicSection, QStringLiteral("CompactPropertyView"), true));
    // Sizes outside the splitters' limits keep the design sizes.
    const int minHeight = TGrfPropertyPanel::kTreeMinimumHeight;
    const int treeHeight =
        RegReadInteger(kGrfKey, kGraphicSection, QStringLiteral("PropertyTreeViewHeight"), 0);
    if (treeHeight >= minHeight && treeHeight <= height() - minHeight) FProps->SetTreeHeight(treeHeight);
    const int minWidth = TGrfPropertyPanel::kMinimumWidth;
    const int panelWidth =
        RegReadInteger(kGrfKey, kGraphicSection, QStringLiteral("PropertyTreeViewWidth"), 0);
    if (panelWidth >= minWidth && panelWidth <= width() - minWidth) FProps->SetPanelWidth(panelWidth);
    FProps->PNPropExpand()->setChecked(!h.AutoExpand());
}

void TGRF_MAIN::Props_WriteRegEntries()
{
    // The quick view's tree never expands by itself: that is no choice of
    // the user's for the detail view.
    if (!QuickView_Visible())
        RegWriteBool(kGrfKey, kGraphicSection, QStringLiteral("CompactPropertyView"),
                     !GraphicFrameHandler()->AutoExpand());
    RegWriteInteger(kGrfKey, kGraphicSection, QStringLiteral("PropertyTreeViewHeight"), FProps->TreeHeight());
    RegWriteInteger(kGrfKey, kGraphicSection, QStringLiteral("PropertyTreeViewWidth"), FProps->PanelWidth());
}

// ---- Showing and hiding ----------------------------------------------------------------------

bool TGRF_MAIN::Props_PageActive() const
{
    return FProps && !FProps->PNProperties()->isHidden();
}

void TGRF_MAIN::Props_Show()
{
    if (Props_PageActive()) return;
    FProps->PNProperties()->show();
    PROP_SetPanelPos();
    CheckPropsElement();
}

void TGRF_MAIN::Props_Close()
{
    if (!Props_PageActive()) return;
    ClosePropsElementConnection();
    FProps->PNProperties()->hide();
}

void TGRF_MAIN::Props_SwitchVisible()
{
    // The quick view's panel comes and goes as its full screen.
    if (QuickView_Visible()) {
        QuickView_ToogleFullScreen();
        return;
    }
    if (Props_PageActive())
        Props_Close();
    else
        Props_Show();
}

void TGRF_MAIN::PROP_SetPanelPos()
{
    FProps->Place(GraphicEditorOptions().PropertyAlign != 0);
}

// ---- Binding ----------------------------------------------------------------------------------

void TGRF_MAIN::CheckPropsElement()
{
    TYGPaintForm* s = ActiveSurface();
    // The quick view's panel shows its tree, not the page's document.
    if (QuickView_Visible()) return;
    if (PropConnectionStopped || !Props_PageActive() || !s || !s->YGraphic()) return;
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    h.SetMsgHandler(this);
    TYClass_Graphic& g = *s->YGraphic();
    s->ClearHighlight();
    TGrfPropsBindingInput in;
    in.Document = &g;
    in.SelectedElement = GraphicEditing(g).G4_SelectedElement();
    in.SelectedCount = GraphicEditing(g).G4_CountSelectedObjects();
    in.MultiSelection = g.MultiSelected();
    in.Bound = h.PropertyObject();
    const TGrfPropsBinding b = GrfPropsBinding(in);
    if (b.Unbind) ClosePropsElementConnection();
    if (!b.Bind) return;
    const TY_ClassInfo* before = h.LastDisconnectClassType();
    h.SetPropertyObject(b.Target);
    FPropsSurface = s;
    if (TY_Quarvo* node = GrfPropsKeptNode(b.Target, before)) h.SelectObjectNode(node);
}

void TGRF_MAIN::ClosePropsElementConnection()
{
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    if (QuickView_Visible()) return;
    TYGPaintForm* s = FPropsSurface ? FPropsSurface.data() : ActiveSurface();
    if (!Props_PageActive() || !s || !h.PropertyObject()) return;
    for (const std::unique_ptr<QWidget>& w : FToolWindows)
        w->hide();
    // Unrecorded changes become one undo step named after the element, in
    // the document the element belongs to.
    s->CheckClosePropsElementConnection(h.PropertyObject());
    h.SetPropertyObject(nullptr);
    FPropsSurface = nullptr;
}

void TGRF_MAIN::BeforePropsElementDelete()
{
    if (Props_PageActive()) ClosePropsElementConnection();
}

void TGRF_MAIN::BeforePropsElementDataChange()
{
    if (Props_PageActive()) ClosePropsElementConnection();
}

void TGRF_MAIN::StopPropsElementConnection()
{
    ClosePropsElementConnection();
    PropConnectionStopped = true;
}

void TGRF_MAIN::StartPropsElementConnection()
{
    PropConnectionStopped = false;
    CheckPropsElement();
}

void TGRF_MAIN::RunWithPropsStopped(const std::function<void()>& Command)
{
    // Inside another such command (a load that applies the node): that
    // one binds the panel again when it has finished.
    if (PropConnectionStopped) {
        Command();
        return;
    }
    StopPropsElementConnection();
    struct TRestart {
        TGRF_MAIN* W;
        ~TRestart() { W->StartPropsElementConnection(); }
    } restart{this};
    Command();
}

bool TGRF_MAIN::ExecuteEditingCommandWithProps(qint32 Tag)
{
    if (!GrfCommandChangesStructure(Tag)) return ExecuteEditingCommand(Tag);
    bool done = false;
    RunWithPropsStopped([this, Tag, &done] { done = ExecuteEditingCommand(Tag); });
    return done;
}

// ---- Refreshing ---------------------------------------------------------------------------------

void TGRF_MAIN::RefreshPropsData(int Param)
{
    if (Props_PageActive() && GraphicFrameHandler()->PropertyObject())
        GraphicFrameHandler()->RefreshPropertyFrameData(Param);
}

void TGRF_MAIN::RefreshPropsTree()
{
    if (!Props_PageActive()) return;
    StopPropsElementConnection();
    StartPropsElementConnection();
}

bool TGRF_MAIN::PropsEditFieldActive() const
{
    return Props_PageActive() && GraphicFrameHandler()->EditFieldActive();
}

// ---- Buttons ------------------------------------------------------------------------------------

void TGRF_MAIN::PNPropCloserClick()
{
    Props_SwitchVisible();
}

void TGRF_MAIN::PNPropExpandClick()
{
    GraphicFrameHandler()->SetAutoExpand(!FProps->PNPropExpand()->isChecked());
}

void TGRF_MAIN::PNPropUpClick(bool Home)
{
    TYGPaintForm* s = ActiveSurface();
    if (!Props_PageActive() || !s || !s->YGraphic()) return;
    s->ClearHighlight();
    // Home: nothing selected, the document's layers node; up: the group
    // that holds the selected element, or the document.
    s->PropUpper(Home);
    CheckPropsElement();
    TYClass_Graphic& g = *s->YGraphic();
    if (TYClass_GraphicElementar* now = GraphicEditing(g).G4_SelectedElement())
        GraphicFrameHandler()->SelectObjectNode(now);
    else if (Home)
        GraphicFrameHandler()->SelectObjectNode(g.GraphicLayers());
}

void TGRF_MAIN::PNPropHelpClick()
{
    CallHelp();
}

// ---- Commands -----------------------------------------------------------------------------------

void TGRF_MAIN::DoEditObjParams()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s) return;
    ResetToPointerMode();
    Props_Show();
}

void TGRF_MAIN::DoSelectLayer()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s || !s->YGraphic()) return;
    ResetToPointerMode();
    GraphicEditing(*s->YGraphic()).UI_UnselectAll();
    s->FullScreenRedraw();
    Props_Show();
    CheckPropsElement();
    GraphicFrameHandler()->SelectObjectNode(s->YGraphic()->GraphicLayers());
}

void TGRF_MAIN::DoFilePage()
{
    TYGPaintForm* s = ActiveSurface();
    if (!s || !s->YGraphic()) return;
    ResetToPointerMode();
    GraphicEditing(*s->YGraphic()).UI_UnselectAll();
    s->FullScreenRedraw();
    Props_Show();
    CheckPropsElement();
    GraphicFrameHandler()->SelectObjectNode(s->YGraphic()->GraphicPage()->PageParams());
}

// ---- Change messages ------------------------------------------------------------------------------

void TGRF_MAIN::HandlePropertyChangeEvent(const TQuarvoFrameEvent& Event)
{
    // A message that arrives while one is handled (a handler that lets
    // pending events run) waits for its turn instead of being lost.
    FProps->Pending.push_back({Event.Kind(), Event.Code(), Event.Sender()});
    if (PropChangeInWork) return;
    PropChangeInWork = true;
    struct TClear {
        TGRF_MAIN* W;
        ~TClear() { W->PropChangeInWork = false; }
    } clear{this};
    while (!FProps->Pending.empty()) {
        const TGrfPropertyMessage message = FProps->Pending.front();
        FProps->Pending.pop_front();
        try {
            HandlePropertyChange(message);
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    }
}

void TGRF_MAIN::HandlePropertyChange(const TGrfPropertyMessage& Message)
{
    TYGPaintForm* s = ActiveSurface();
    if (!s || !s->YGraphic()) return;
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    TY_Quarvo* sender = nullptr;
    if (!Message.Sender.IsEmpty()) {
        // A sender freed meanwhile: the change went with it.
        sender = Message.Sender.Resolve(h.PropertyObject());
        if (!sender) return;
    }
    if (QuickView_Visible()) {
        TGRF_Page* page = GetActGRFPage();
        if (Message.Kind == yfn_TreeChange)
            QuickView_HandleTVChange(page);
        else if (Message.Kind == yfn_PropertyChange)
            QuickView_HandlePropChange(page, int(Message.Value));
        return;
    }
    TY_Quarvo* selected = h.FrameSelectedClass();
    switch (Message.Kind) {
    case yfn_PropertyChange:
        s->DoPropChange(selected, sender, 0, Message.Value);
        if (Message.Value == GrfChange::ModifiedRedraw) SetControlText();
        break;
    case yfn_TreeChange: {
        s->DoPropChange(selected, sender, Message.Value, GrfChange::TreeNodeChanged);
        CrossSection_HandleTVChange(selected);
        TY_Quarvo* first = h.GetFirstNodeQuarvoClass();
        FProps->PNPropHome()->setEnabled(first != s->YGraphic());
        FProps->PNPropUp()->setEnabled(GraphicEditing(*s->YGraphic()).G4_SelectedElement() != nullptr);
        break;
    }
    case yfn_TreeDblClick:
        s->DoPropChange(selected, sender, Message.Value, GrfChange::TreeNodeDoubleClicked);
        break;
    default: break;
    }
}

void TGRF_MAIN::Props_PageChanging()
{
    if (QuickView_Visible() || !FProps) return;
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    if (!h.PropertyObject()) return;
    // A refresh of the captions on the same page keeps the panel, and the
    // frame that may have asked for it.
    if (FPropsSurface && FPropsSurface == ActiveSurface()) return;
    // The tab has changed already (the tab widget tells only afterwards):
    // the step goes to the page the object was bound on.
    Props_LetGo();
}

void TGRF_MAIN::Props_LetGo()
{
    ClosePropsElementConnection();
    // Bound while hidden: let go all the same.
    TQuarvoFrameHandler& h = *GraphicFrameHandler();
    if (h.PropertyObject() && !QuickView_Visible()) h.SetPropertyObject(nullptr);
    FPropsSurface = nullptr;
}
