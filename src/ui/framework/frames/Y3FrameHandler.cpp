/*
 * Drives a property editor made of a tree and a scroll box: selecting a node builds the caption
 * panels and frames that edit its object. SetPropertyObject fills the tree, TreeViewChanging may
 * refuse to leave a node, and TreeViewChange drops the old panels and builds new ones through
 * MakePropertyFrame and LayoutPanels. Menu and clipboard commands change the objects, refresh
 * nodes and frames, and report through events queued by Post, which carry FFrameSender.
 * InitTreeViewLink has to come before SetPropertyObject, or there is no tree or box to fill.
 */
#include "ui/framework/frames/Y3FrameHandler.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ViewHandlers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidgetItem>

namespace {

// The popup items in their order; the separators have no text.
struct TreePopupItem {
    const char* Name;
    quint32 TextResID;
};
// Rows are matched by position with TreePopupIndex and with the clicks array in
// CreateTreePopupMenu, so an item added or moved here has to change in all three.
constexpr TreePopupItem TreePopupItems[] = {
    {"PopCmdExpand", 2878},    {"PopCmdCollapse", 2946}, {"PopCmdBreak1", 0},    {"PopCmdCopy", 5871},
    {"PopCmdPaste", 5872},     {"PopCmdReplace", 5869},  {"PopCmdAdd", 5870},    {"PopCmdBreak2", 0},
    {"PopCmdInsertNew", 5902}, {"PopCmdAddNew", 5891},   {"PopCmdDelete", 5903},
};
// tpi_Delete must stay last: TreePopupMenuPopup uses it as the end of the ranges it hides.
enum TreePopupIndex : int {
    tpi_Expand,
    tpi_Collapse,
    tpi_Break1,
    tpi_Copy,
    tpi_Paste,
    tpi_Replace,
    tpi_Add,
    tpi_Break2,
    tpi_InsertNew,
    tpi_AddNew,
    tpi_Delete,
};

// Frames and controls are laid out at these offsets inside a caption panel.
constexpr int FrameLeft = 6;
constexpr int FrameTop = 26;
constexpr int FrameBottomMargin = 9;

// A text without %s comes back unchanged, so the same call serves entries that name no class.
QString FillItemName(quint32 ResID, const QString& Name)
{
    return GetResString(ResID).replace(QLatin1String("%s"), Name);
}

// Runs at the end of a scope, also when the scope is left by an exception.
template <class F>
struct AtScopeEnd {
    F Run;
    ~AtScopeEnd() { Run(); }
};
// Lets a caller write AtScopeEnd name{lambda}, since the type of a lambda cannot be spelled out as
// F.
template <class F>
AtScopeEnd(F) -> AtScopeEnd<F>;

// Deletes the tree nodes and list entries of the object's descendants (and
// of the object itself with Self) while they still exist: a view item left on
// an object that is freed next would be read when the views are rebuilt.
void ForgetViewItems(TY_Quarvo* Object, bool Self)
{
    // Held in a std::function because the lambda calls itself to reach descendants at each depth.
    std::function<void(TY_Quarvo*)> lists = [&](TY_Quarvo* O) {
        if (TYE_CustomListViewHandler* list = O->ListViewUI_Handler();
            list && O->ListViewUI_HasConnection()) {
            // The entry is deleted while the object can still name it; only then is the connection
            // cleared, so the object keeps no pointer to a deleted entry.
            list->DeleteItems({O->ListViewUI_ListItem()});
            O->ListViewUI_ClearConnection();
        }
        for (TY_Object* item : O->Items())
            if (item->IsQuarvo()) lists(static_cast<TY_Quarvo*>(item));
    };
    if (Self) {
        Object->TreeViewUI_RemoveClass();
        lists(Object);
        return;
    }
    // Without Self the object lives on, so its own node and list entry stay and only those below
    // it go.
    Object->TreeViewUI_DeleteChildNodes();
    for (TY_Object* item : Object->Items())
        if (item->IsQuarvo()) lists(static_cast<TY_Quarvo*>(item));
}

}  // namespace

TQuarvoFrameHandler::TQuarvoFrameHandler(QObject* Parent) : QObject(Parent) {}

TQuarvoFrameHandler::~TQuarvoFrameHandler()
{
    ClearFrames();
    // Qt ends the signal connections when this object dies, but OnChanging is a plain callable
    // that holds this and would be called afterwards.
    if (FPropertyTreeView) FPropertyTreeView->OnChanging = nullptr;
}

// Null brings back the program-wide registry, which MakePropertyFrame then falls back on. The
// registry is kept by pointer and has to live as long as it is set here; frames already built stay
// as they are.
void TQuarvoFrameHandler::SetFrameClasses(const TQuarvoFrameClasses* Registry)
{
    FFrameClasses = Registry;
}

// ---- Set-up and binding ------------------------------------------------------------------

void TQuarvoFrameHandler::InitTreeViewLink(TQuarvoTreeView* TV, TYE_CustomTreeViewHandler* TVHandler,
                                           TQuarvoPanel* CB, TQuarvoScrollBox* SB)
{
    FPropertyTreeView = TV;
    FTreeViewHandler = TVHandler;
    FPropertyPanel = CB;
    FPropertyBox = SB;
    if (SB) {
        // LayoutPanels sets the size of the content itself; a resizable scroll area would override
        // it.
        SB->setWidgetResizable(false);
        BoxContent();
        SB->viewport()->installEventFilter(this);
    }
    if (!TV) return;
    connect(TV, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Current, QTreeWidgetItem*) { TreeViewChange(Current); });
    connect(TV, &QTreeWidget::itemDoubleClicked, this, [this] { DoTVDblClick(); });
    // currentItemChanged arrives after the move and cannot refuse it, so the question whether a
    // node may be left goes through this hook.
    TV->OnChanging = [this] { return TreeViewChanging(); };
    // Mouse and context menu events of a Qt item view arrive at its viewport, so that is where
    // eventFilter has to listen.
    TV->viewport()->installEventFilter(this);
    CreateTreePopupMenu();
}

void TQuarvoFrameHandler::DoneTreeViewLink()
{
    FPropertyTreeView = nullptr;
    FTreeViewHandler = nullptr;
    FPropertyPanel = nullptr;
    FPropertyBox = nullptr;
}

// Creates the content widget on first use; setWidget makes the scroll box its owner. It starts
// with height 0 and grows when LayoutPanels has panels to place.
QWidget* TQuarvoFrameHandler::BoxContent()
{
    if (!FPropertyBox) return nullptr;
    if (!FPropertyBox->widget()) {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("PropertyBoxContent"));
        FPropertyBox->setWidget(content);
        content->resize(FPropertyBox->viewport()->width(), 0);
    }
    return FPropertyBox->widget();
}

void TQuarvoFrameHandler::SetPropertyObject(TY_Quarvo* Value)
{
    // Worked out before the test for an unchanged object, and while the tree still has its old
    // selection, so it is also brought up to date when the same object is set again.
    FLastDisconnectClassType = nullptr;
    if (FPropertyObject && FPropertyTreeView)
        if (TY_Quarvo* selected = FrameSelectedClass()) FLastDisconnectClassType = &selected->ClassType();
    if (Value == FPropertyObject) return;
    FFrameSender = TQuarvoFrameSender();
    FGoToThisNode = TQuarvoFrameSender();
    // The frames are bound to the old object's tree, so they go before that tree is emptied and
    // disconnected.
    ClearFrames();
    {
        // Emptying the tree moves the current node; nothing is to be rebuilt.
        const bool building = FInBuildingTree;
        FInBuildingTree = true;
        AtScopeEnd restore{[this, building] { FInBuildingTree = building; }};
        if (FTreeViewHandler) FTreeViewHandler->Clear();
        if (FPropertyObject) FPropertyObject->TreeViewUI_ClearConnection();
        // The flag stops validation and posting but not TreeViewChange itself, so frames built
        // while the tree was being emptied are dropped here.
        ClearFrames();
    }
    FPropertyObject = Value;
    // Setting null ends with an empty tree and box, and this method posts no event for it.
    if (!Value) return;
    FInBuildingTree = true;
    // Node changes during the fill post nothing; this sends one yfn_TreeChange for all of them,
    // also on the early return below. The flag is lowered first, so later selections are validated
    // and reported as usual.
    AtScopeEnd done{[this] {
        FInBuildingTree = false;
        Post(yfn_TreeChange, 0);
    }};
    TY_Quarvo* defaultNode =
        FTreeViewHandler ? Value->TreeViewUI_AddRootClassTree(FTreeViewHandler) : nullptr;
    if (!FPropertyTreeView) return;
    if (FAutoExpand) {
        FTreeViewHandler->BeginUpdate();
        FPropertyTreeView->expandAll();
        FTreeViewHandler->EndUpdate();
    }
    // The frames of the node selected now are built without notification.
    if (FSelectDefaultClass && defaultNode && defaultNode->TreeViewUI_HasConnection())
        defaultNode->TreeViewUI_SelectNode();
    else if (QTreeWidgetItem* first = FPropertyTreeView->topLevelItem(0))
        SelectCurrentItem(FPropertyTreeView, first);
    // A tree whose current node did not move (the same first node) builds here.
    if (FActivePropertyFrames.empty()) TreeViewChange(FPropertyTreeView->currentItem());
}

void TQuarvoFrameHandler::SetAutoExpand(bool Value)
{
    if (Value == FAutoExpand) return;
    FAutoExpand = Value;
    if (!FPropertyTreeView) return;
    // Expanding or collapsing everything can shift the view or the current node, so the old one is
    // selected again and scrolled to the top.
    QTreeWidgetItem* selected = FPropertyTreeView->currentItem();
    if (FTreeViewHandler) FTreeViewHandler->BeginUpdate();
    if (Value)
        FPropertyTreeView->expandAll();
    else
        FPropertyTreeView->collapseAll();
    if (FTreeViewHandler) FTreeViewHandler->EndUpdate();
    if (selected) {
        SelectCurrentItem(FPropertyTreeView, selected);
        FPropertyTreeView->scrollToItem(selected, QAbstractItemView::PositionAtTop);
    }
}

TY_Quarvo* TQuarvoFrameHandler::FrameSelectedClass() const
{
    return FPropertyTreeView ? GetNodeQuarvoClass(FPropertyTreeView->currentItem()) : nullptr;
}

int TQuarvoFrameHandler::InputFramesHeight() const
{
    int sum = 0;
    // An entry turns null when its panel is deleted elsewhere, so loops over this list test it
    // before use.
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames)
        if (p) sum += p->height();
    return sum;
}

// The event is queued, so the receiver runs after the present code has finished. It carries
// FFrameSender as it is at this moment, so callers set the sender first; later changes to it do
// not reach the event.
void TQuarvoFrameHandler::Post(int Kind, quint16 Code)
{
    if (!FMsgHandler) return;
    QCoreApplication::postEvent(FMsgHandler, new TQuarvoFrameEvent(Kind, Code, FFrameSender));
}

// ---- Frames --------------------------------------------------------------------------------

TY3PropertyFrame* TQuarvoFrameHandler::PanelFrame(const TQuarvoCaptionPanel* Panel)
{
    if (!Panel) return nullptr;
    // Found by the name that AddPropertyFramePanel gives it. The search stays with direct
    // children, so a widget of that name deeper in a frame is not taken for the panel's own.
    return Panel->findChild<TY3PropertyFrame*>(QStringLiteral("PropFrame"), Qt::FindDirectChildrenOnly);
}

// The order is that of the panels from the top, so a check that stops at the first failing frame
// stops at the topmost one.
std::vector<TY3PropertyFrame*> TQuarvoFrameHandler::Frames() const
{
    std::vector<TY3PropertyFrame*> frames;
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames)
        if (TY3PropertyFrame* f = PanelFrame(p)) frames.push_back(f);
    return frames;
}

// Builds one caption panel with its frame and returns the panel's height and the frame's designed
// width through the reference parameters. The steps depend on each other: the designed width is
// read before the frame is stretched, the object is bound before the edits are filled, and the
// panel takes its final height only after FitToFramePanel.
TQuarvoCaptionPanel* TQuarvoFrameHandler::AddPropertyFramePanel(QWidget* AParent, TY_Quarvo* Object,
                                                                const TQuarvoFrameClass& FrameClass,
                                                                int& Height, int& DesignWidth)
{
    auto* panel = new TQuarvoCaptionPanel(AParent);
    panel->setObjectName(QStringLiteral("PropPanel"));
    panel->SetPanelStyle(yps_PropertyBox);
    panel->SetHAlignment(Qt::AlignLeft);
    panel->SetVAlignment(Qt::AlignTop);
    panel->SetTextOffsets(11, 7);
    panel->SetTracing(1);
    panel->SetCaption(Object->GetFrameMainCaption());
    if (const QString hint = Object->GetFrameMainHint(); !hint.isEmpty())
        panel->CaptionLabel()->setToolTip(hint);
    // The frame is 2 * FrameLeft narrower than the panel: for a parent 8 wide that would be 8 - 12
    // = -4, so the panel is kept at 12 or more and the frame at 0 or more.
    const int panelWidth = AParent ? qMax(AParent->width(), 2 * FrameLeft) : 300;
    panel->resize(panelWidth, 100);
    // Listed before the frame is created, so ClearFrames finds the panel even if a later step
    // throws.
    FActivePropertyFrames.push_back(panel);

    TY3PropertyFrame* frame = FrameClass.Create(panel).release();  // the panel owns it
    frame->setParent(panel);
    // The designed width, before fitting stretches the frame's panel.
    DesignWidth = frame->DesignWidth();
    frame->setObjectName(QStringLiteral("PropFrame"));
    frame->move(FrameLeft, FrameTop);
    frame->resize(panelWidth - 2 * FrameLeft, qMax(frame->height(), 1));
    // The button sits 12 from the right edge: x is 300 - 23 - 12 = 265 in a panel 300 wide, and
    // PropertyBoxResize repeats this sum. Its lambda holds the frame by bare pointer, which works
    // because both are children of the same panel.
    if (frame->ExecAsDialogMsg() > 0) {
        auto* button = new TQuarvoSpeedButton(panel);
        button->setObjectName(QStringLiteral("PropExecAsDialogBt"));
        button->QuarvoSetup(
            panelWidth - 23 - 12, 2, [frame] { frame->ExecAsDialogButtonClick(); }, 3, 3059, 0, 0);
        button->resize(23, 23);
        button->setEnabled(!FShowDisabled);
    }
    frame->SetPropertyClassObject(Object, this);
    // Frames built while the handler is read-only have to start that way; SetFrameEditMode reached
    // only those that existed when it was called.
    if (FShowDisabled) frame->SetFrameEditMode(false);
    frame->SetupEdits();
    frame->FitToFramePanel();
    // A frame 50 high at 26 gives a panel of 26 + 50 + 9 = 85.
    Height = frame->y() + frame->height() + FrameBottomMargin;
    panel->resize(panelWidth, Height);
    if (frame->AlignClient()) frame->ClientAlignFramePanel();
    frame->show();
    panel->show();
    return panel;
}

// An object with a registered frame gets that one alone; otherwise its direct children are shown,
// and those without a frame leave no gap. SumHeight adds up the panels as built, so children of 85
// and 60 give 145, while FMaxDesignWidth keeps the widest single frame. A null object leaves both
// at 0.
void TQuarvoFrameHandler::MakePropertyFrame(QWidget* AParent, TY_Quarvo* ForQuarvoClass,
                                            TY_Quarvo* ReferenzType, int& SumHeight)
{
    SumHeight = 0;
    FMaxDesignWidth = 0;
    if (!ForQuarvoClass) return;
    const TQuarvoFrameClasses& registry = FFrameClasses ? *FFrameClasses : QuarvoFrameClasses();
    if (const TQuarvoFrameClass* own = registry.FindClass(ForQuarvoClass, ReferenzType)) {
        int height = 0, design = 0;
        AddPropertyFramePanel(AParent, ForQuarvoClass, *own, height, design);
        SumHeight = height;
        FMaxDesignWidth = design;
    } else {
        // Direct children only, each in its own panel, the first child's on top.
        for (TY_Object* item : ForQuarvoClass->Items()) {
            if (!item->IsQuarvo()) continue;
            auto* child = static_cast<TY_Quarvo*>(item);
            const TQuarvoFrameClass* frame = registry.FindClass(child, ReferenzType);
            if (!frame) continue;
            int height = 0, design = 0;
            AddPropertyFramePanel(AParent, child, *frame, height, design);
            SumHeight += height;
            FMaxDesignWidth = qMax(FMaxDesignWidth, design);
        }
    }
    LayoutPanels();
}

void TQuarvoFrameHandler::LayoutPanels()
{
    QWidget* content = FPropertyBox ? FPropertyBox->widget() : nullptr;
    int y = 0;
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames) {
        if (!p) continue;
        TY3PropertyFrame* frame = PanelFrame(p);
        if (frame && frame->AlignClient() && content && FPropertyBox) {
            // Fills the visible box; its frame keeps margins of 6 and 26 at the top.
            const int h = qMax(FPropertyBox->viewport()->height() - FrameBottomMargin, p->height());
            p->setGeometry(0, y, content->width(), h);
            frame->setGeometry(FrameLeft, FrameTop, p->width() - 2 * FrameLeft, h - FrameTop - FrameLeft);
            frame->ClientAlignFramePanel();
        } else {
            p->move(0, y);
        }
        // Panels are stacked from their heights as they are now, so this method has to run again
        // after a panel changes its height.
        y += p->height();
    }
    if (content && FPropertyBox) content->resize(FPropertyBox->viewport()->width(), y + FrameBottomMargin);
}

void TQuarvoFrameHandler::ClearFrames()
{
    // Both requests are dropped along with the frames, so code that needs a sender has to set it
    // after this call and not before.
    FFrameSender = TQuarvoFrameSender();
    FGoToThisNode = TQuarvoFrameSender();
    std::vector<QPointer<TQuarvoCaptionPanel>> panels;
    // The list is emptied before the deletions, so code that runs while a panel is destroyed sees
    // no panels instead of half-deleted ones.
    panels.swap(FActivePropertyFrames);
    for (QPointer<TQuarvoCaptionPanel>& p : panels)
        delete p.data();
    if (FPropertyBox && FPropertyBox->widget())
        FPropertyBox->widget()->resize(FPropertyBox->viewport()->width(), 0);
}

// Takes the same path as a change of node, so the frames are new and a yfn_TreeChange is posted,
// but TreeViewChanging is not asked first.
void TQuarvoFrameHandler::ReCreatePropertyFrame()
{
    if (FPropertyTreeView) TreeViewChange(FPropertyTreeView->currentItem());
}

void TQuarvoFrameHandler::AdjustScrollBoxHeight(TQuarvoCaptionPanel* CaptionPanel, int NewHeight)
{
    if (!CaptionPanel || !FPropertyBox) return;
    CaptionPanel->resize(CaptionPanel->width(), NewHeight);
    LayoutPanels();
    if (QWidget* content = FPropertyBox->widget())
        content->resize(content->width(), NewHeight + FrameBottomMargin);
}

void TQuarvoFrameHandler::AdjustScrollBoxHeight(int FrameBottom)
{
    Q_UNUSED(FrameBottom);
    // The frame does not say which panel is its own: every panel fits its
    // frame's bottom again, which for the caller is FrameBottom.
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames)
        if (TY3PropertyFrame* f = PanelFrame(p); f && !f->AlignClient())
            p->resize(p->width(), f->BottomEnd() + FrameBottomMargin);
    LayoutPanels();
}

void TQuarvoFrameHandler::AdjustPropsBox()
{
    PropertyBoxResize();
}

void TQuarvoFrameHandler::PropertyBoxResize()
{
    if (!FPropertyBox) return;
    const int width = FPropertyBox->viewport()->width();
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames) {
        if (!p) continue;
        p->resize(width, p->height());
        if (QWidget* button = p->findChild<QWidget*>(QStringLiteral("PropExecAsDialogBt")))
            button->move(width - 23 - 12, 2);
        // Frames that fill the box are left to LayoutPanels, which sets both their width and
        // height. The others get the viewport width less 6 on each side, so 300 becomes 288, and
        // then fit themselves to it.
        if (TY3PropertyFrame* f = PanelFrame(p); f && !f->AlignClient()) {
            f->SetNewWidth(width - 2 * FrameLeft);
            f->FitToFramePanel();
        }
    }
    LayoutPanels();
}

void TQuarvoFrameHandler::RefreshPropertyFrameData(int Param)
{
    for (TY3PropertyFrame* f : Frames())
        f->RefreshPropertyFrameData(Param);
}

void TQuarvoFrameHandler::RefreshPropertyClassObject(TY_Quarvo* AQuarvoClass)
{
    for (TY3PropertyFrame* f : Frames())
        f->SetPropertyClassObject(AQuarvoClass, this);
}

// Matches by pointer, so only frames bound to this very object are filled again and AQuarvoClass
// itself is not dereferenced here.
void TQuarvoFrameHandler::RefreshFrameData(TY_Quarvo* AQuarvoClass)
{
    for (TY3PropertyFrame* f : Frames())
        if (f->GetPropertyClassObject() == AQuarvoClass) f->SetupEdits();
}

void TQuarvoFrameHandler::RefreshCaptions()
{
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames)
        if (TY3PropertyFrame* f = PanelFrame(p); f && f->GetPropertyClassObject())
            p->SetCaption(f->GetPropertyClassObject()->GetUserClassName());
}

void TQuarvoFrameHandler::SetFrameEditMode(bool EditMode)
{
    // Remembered as well as applied: AddPropertyFramePanel reads it for frames built later, and
    // the popup menu hides its editing items while it is set.
    FShowDisabled = !EditMode;
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames) {
        if (!p) continue;
        for (QWidget* b :
             p->findChildren<QWidget*>(QStringLiteral("PropExecAsDialogBt"), Qt::FindDirectChildrenOnly))
            b->setEnabled(EditMode);
        if (TY3PropertyFrame* f = PanelFrame(p)) f->SetFrameEditMode(EditMode);
    }
}

void TQuarvoFrameHandler::CancelFrameEditMode()
{
    for (TY3PropertyFrame* f : Frames())
        f->CancelFrameEditMode();
}

void TQuarvoFrameHandler::SetExecuteAsDialogButton(bool SetVisible)
{
    for (const QPointer<TQuarvoCaptionPanel>& p : FActivePropertyFrames)
        if (p)
            for (QWidget* b :
                 p->findChildren<QWidget*>(QStringLiteral("PropExecAsDialogBt"), Qt::FindDirectChildrenOnly))
                b->setVisible(SetVisible);
}

void TQuarvoFrameHandler::HighlightProperties(const QStringList& Properties)
{
    if (FActivePropertyFrames.empty()) return;
    // Goes to the top panel alone: the frame of the selected object if it has one, otherwise that
    // of its first child with a frame.
    if (TY3PropertyFrame* f = PanelFrame(FActivePropertyFrames.front())) f->HighlightProperties(Properties);
}

bool TQuarvoFrameHandler::EditFieldActive() const
{
    for (TY3PropertyFrame* f : Frames())
        if (f->EditFieldActive()) return true;
    return false;
}

bool TQuarvoFrameHandler::MouseWheelFieldActive() const
{
    for (TY3PropertyFrame* f : Frames())
        if (f->MouseWheelFieldActive()) return true;
    return false;
}

// Stops at the first frame that refuses, so ValidInfo is not passed on to the frames below it.
bool TQuarvoFrameHandler::ValidateContent(TTY_ValidInfo& ValidInfo)
{
    for (TY3PropertyFrame* f : Frames())
        if (!f->ValidateContent(ValidInfo)) return false;
    return true;
}

void TQuarvoFrameHandler::ShowInValidateContent(TTY_ValidInfo& ValidInfo)
{
    const std::vector<TY3PropertyFrame*> frames = Frames();
    if (!frames.empty()) frames.front()->ShowInValidateContent(ValidInfo);
}

void TQuarvoFrameHandler::InvalidatePreview()
{
    if (FClassEditPreview) FClassEditPreview->update();
}

// ---- Selection and validation ---------------------------------------------------------------

void TQuarvoFrameHandler::TreeViewChange(QTreeWidgetItem* Node)
{
    if (!FPropertyPanel || !FPropertyBox) return;
    // Hidden while the frames are exchanged, so the half-built state does not show; the scope
    // guard shows it again on each way out.
    FPropertyPanel->hide();
    ClearFrames();
    TY_Quarvo* object = GetNodeQuarvoClass(Node);
    // Runs on the early return too, so listeners also hear of a node without an object. The sender
    // is set here because ClearFrames above has reset it, and while SetPropertyObject fills the
    // tree nothing is posted.
    AtScopeEnd done{[this, object] {
        if (FPropertyPanel) FPropertyPanel->show();
        if (!FInBuildingTree) {
            FFrameSender = TQuarvoFrameSender(object);
            Post(yfn_TreeChange, 0);
        }
    }};
    TY_Quarvo* root = GetFirstNodeQuarvoClass();
    if (!object || !root) return;
    // Called before the frames exist, so what the object prepares here is in place when they read
    // it.
    object->BeforeConnectFrame();
    int sum = 0;
    MakePropertyFrame(BoxContent(), object, root, sum);
    // The panels were built to the content's width; this fits them to the viewport as it is now.
    PropertyBoxResize();
}

bool TQuarvoFrameHandler::TreeViewChanging()
{
    // While the tree is being filled or emptied, moves come from the handler itself and are let
    // through unchecked.
    if (FInBuildingTree) return true;
    if (FChangingValidate && !CheckFramesValid(true)) return false;
    // Told only once the move is allowed, and while the old node is still the current one.
    if (TY_Quarvo* old = FrameSelectedClass()) old->BeforeLeaveNode();
    return true;
}

// Selects by code under the same check as a user's click, and returns whether the node is selected
// in the end. A node that is already selected gives true at once, without validating or rebuilding
// its frames.
bool TQuarvoFrameHandler::SelectObjectNode(TY_Quarvo* Object)
{
    if (!FPropertyTreeView || !Object || !Object->TreeViewUI_HasConnection()) return false;
    if (Object->TreeViewUI_NodeIsSelected()) return true;
    if (!TreeViewChanging()) return false;
    Object->TreeViewUI_SelectNode();
    // Asked again, because the tree may still have refused the move.
    return Object->TreeViewUI_NodeIsSelected();
}

bool TQuarvoFrameHandler::CheckFramesValid(bool ShowErrorMessage)
{
    for (TY3PropertyFrame* f : Frames())
        if (!f->CheckFrameValid(ShowErrorMessage)) return false;
    return true;
}

// The silent check: no message is requested from the frames or through info. It goes from the
// frames to the selected object to the whole edited object and stops at the first failure; without
// an edited object the last step passes.
bool TQuarvoFrameHandler::CheckValid()
{
    if (!CheckFramesValid(false)) return false;
    TTY_ValidInfo info;
    if (TY_Quarvo* selected = FrameSelectedClass(); selected && !selected->CheckClassValid(info, true))
        return false;
    return !FPropertyObject || FPropertyObject->CheckClassValid(info, true);
}

void TQuarvoFrameHandler::ShowValidMsg(bool JumpToNode)
{
    // Frames were asked to show their own message, so a second one for the same input is not
    // added.
    if (!CheckFramesValid(true)) return;
    TTY_ValidInfo info;
    info.WithShowMessage = true;
    bool valid = true;
    if (TY_Quarvo* selected = FrameSelectedClass()) valid = selected->CheckClassValid(info, true);
    if (valid && FPropertyObject) valid = FPropertyObject->CheckClassValid(info, true);
    if (valid) return;
    // The jump comes before the message box, so the node in question is already selected while the
    // user reads the text.
    if (JumpToNode)
        if (TY_Quarvo* invalid = info.FindVisibleInvalidClass();
            invalid && invalid->TreeViewUI_HasConnection())
            invalid->TreeViewUI_SelectNode();
    ShowMessageDlg(info.ErrorMessage, GetResString(1635), mtError);
}

// ---- Tree ----------------------------------------------------------------------------------

TY_Quarvo* TQuarvoFrameHandler::GetNodeQuarvoClass(const QTreeWidgetItem* ANode)
{
    TY_Object* object = ANode ? QuarvoItemObject(ANode) : nullptr;
    return object && object->IsQuarvo() ? static_cast<TY_Quarvo*>(object) : nullptr;
}

TY_Quarvo* TQuarvoFrameHandler::GetFirstNodeQuarvoClass() const
{
    return FPropertyTreeView ? GetNodeQuarvoClass(FPropertyTreeView->topLevelItem(0)) : nullptr;
}

TY_Quarvo* TQuarvoFrameHandler::GetSelectedObjectClassByType(const TY_ClassInfo& AObjectClass) const
{
    TY_Quarvo* selected = FrameSelectedClass();
    return selected && selected->IsClassType(AObjectClass) ? selected : nullptr;
}

TY_Quarvo* TQuarvoFrameHandler::GetParentClassOfSelected(const TY_ClassInfo& AQuarvoClass) const
{
    TY_Quarvo* selected = FrameSelectedClass();
    return selected ? selected->GetParentClass(AQuarvoClass) : nullptr;
}

void TQuarvoFrameHandler::SetFocusToTreeView()
{
    if (FPropertyTreeView) FPropertyTreeView->setFocus();
}

// Only notes the request; DoTVSelectNode carries it out. ClearFrames drops it, so a change of node
// in between cancels it.
void TQuarvoFrameHandler::SetGoToThisNode(TY_Quarvo* Object)
{
    FGoToThisNode = TQuarvoFrameSender(Object);
}

void TQuarvoFrameHandler::DoTVSelectNode()
{
    // Resolved inside the edited tree: the request was queued, and the object
    // may have gone meanwhile.
    TY_Quarvo* target = FGoToThisNode.Resolve(FPropertyObject);
    // Used once, and already resolved into target, since the selection below runs ClearFrames and
    // would reset it anyway.
    FGoToThisNode = TQuarvoFrameSender();
    if (!target || !FPropertyTreeView || !target->TreeViewUI_HasConnection()) return;
    FPropertyTreeView->setFocus();
    if (SelectObjectNode(target)) target->TreeViewUI_AsTopItem();
}

void TQuarvoFrameHandler::RebuildParentNodesAndReselect(TY_Quarvo* Object, quint16 ParentClassID)
{
    // Resolved when it runs: the edited tree may have lost the object meanwhile.
    const TQuarvoFrameSender sender(Object);
    // Queued so that the caller, which may be running inside a frame that the rebuild deletes, can
    // finish first. With this as context, Qt drops the call if the handler is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, sender, ParentClassID] {
            TY_Quarvo* object = sender.Resolve(FPropertyObject);
            if (!object) return;
            object->TreeViewUI_RebuildParentClass(ParentClassID);
            // Set after the rebuild, because a selection that moves during it would clear the
            // request again.
            SetGoToThisNode(object);
            DoTVSelectNode();
        },
        Qt::QueuedConnection);
}

void TQuarvoFrameHandler::DoTVSelectNodeByObject(TY_Object* AnObject)
{
    if (FPropertyTreeView && AnObject) FPropertyTreeView->SearchNodeByData(AnObject, true);
}

void TQuarvoFrameHandler::DoTVDblClick()
{
    if (FPropertyTreeView) Post(yfn_TreeDblClick, 0);
}

int TQuarvoFrameHandler::GetHelpID() const
{
    TY_Quarvo* selected = FrameSelectedClass();
    if (!selected) return -1;
    // The registered ID of the edited object's class goes along, so the same node can lead to
    // different help under different roots; -1 means that no object is selected.
    return selected->GetHelpClassID(FPropertyObject ? int(FPropertyObject->ClassType().RegisteredID) : 0);
}

void TQuarvoFrameHandler::LanguageChanged()
{
    if (!FPropertyTreeView || !FPropertyObject) return;
    FPropertyObject->TreeViewUI_RefreshNodeNames();
    // Captions and hints are set while panels are built, so a new language needs new frames and
    // not only new node names.
    ReCreatePropertyFrame();
}

bool TQuarvoFrameHandler::eventFilter(QObject* Watched, QEvent* Event)
{
    if (FPropertyBox && Watched == FPropertyBox->viewport()) {
        if (Event->type() == QEvent::Resize) PropertyBoxResize();
        // Resizes are only observed here, so the scroll box still handles them itself.
        return false;
    }
    if (!FPropertyTreeView || Watched != FPropertyTreeView->viewport() || !FTreePopupMenu) return false;
    if (Event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() == Qt::RightButton) {
            QTreeWidgetItem* node = FPropertyTreeView->itemAt(mouse->position().toPoint());
            // The filter sees the press before the tree does, so the current item is still the old
            // one. The menu therefore opens only for a right-click on the node that was already
            // current.
            FRightPressOnSelected = node && node == FPropertyTreeView->currentItem();
        }
    } else if (Event->type() == QEvent::ContextMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(Event);
        QPoint at = menu->globalPos();
        if (menu->reason() == QContextMenuEvent::Mouse) {
            const bool open = FRightPressOnSelected;
            // Used up at once, so one press opens the menu no more than once.
            FRightPressOnSelected = false;
            if (!open) return true;
        } else {
            // A menu called up from the keyboard has no press behind it and opens at the selected
            // node.
            at = SelectedNodePopupPos();
        }
        TreePopupMenuPopup();
        FTreePopupMenu->popup(at);
        return true;
    }
    return false;
}

// ---- Tree commands and clipboard --------------------------------------------------------------

void TQuarvoFrameHandler::CreateTreePopupMenu()
{
    if (!FPropertyTreeView) return;
    // An owner that gave the tree a menu of its own keeps it.
    if (FPropertyTreeView->contextMenuPolicy() != Qt::DefaultContextMenu) return;
    if (FTreePopupMenu) return;
    auto* menu = new TQuarvoPopupMenu(FPropertyTreeView);
    menu->setObjectName(QStringLiteral("TreePopupMenu"));
    FTreePopupMenu = menu;
    using O = TY_Quarvo::TClipInsertOption;
    // One entry per row of TreePopupItems, in the same order; null stands at the separators, which
    // get no connection.
    const std::function<void()> clicks[] = {
        [this] { ExecuteTreeCommand(TY_Quarvo::tclpo_ExpandElement); },
        [this] { ExecuteTreeCommand(TY_Quarvo::tclpo_CollapseElement); },
        nullptr,
        [this] { CopyToClipboard(); },
        [this] { PasteFromClipboard(O::tclpo_PasteClass); },
        [this] { PasteFromClipboard(O::tclpo_ReplaceItems); },
        [this] { PasteFromClipboard(O::tclpo_AddItems); },
        nullptr,
        [this] { ExecuteTreeCommand(O::tclpo_InsertNewElement); },
        [this] { ExecuteTreeCommand(O::tclpo_AddNewElement); },
        [this] { ExecuteTreeCommand(O::tclpo_DeleteElement); },
    };
    for (int i = 0; i < int(std::size(TreePopupItems)); ++i) {
        QAction* action = TreePopupItems[i].TextResID ? menu->addAction(QString()) : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(TreePopupItems[i].Name));
        // Copies the entry into the lambda, because the array ends with this method while the menu
        // lives on.
        if (clicks[i]) connect(action, &QAction::triggered, this, [click = clicks[i]] { click(); });
    }
}

void TQuarvoFrameHandler::TreePopupMenuPopup()
{
    if (!FTreePopupMenu) return;
    const QList<QAction*> items = FTreePopupMenu->actions();
    // If the number of actions has changed, the indexes no longer name the right ones, so the menu
    // is left alone.
    if (items.size() != int(std::size(TreePopupItems))) return;
    auto hide = [&](int From, int To) {
        for (int i = From; i <= To; ++i) {
            items[i]->setVisible(false);
            if (!items[i]->isSeparator()) items[i]->setText(QString());
        }
    };
    TY_Quarvo* selected = FrameSelectedClass();
    if (!FPropertyTreeView || !selected) {
        hide(0, tpi_Delete);
        return;
    }
    QTreeWidgetItem* node = FPropertyTreeView->currentItem();
    const bool hasChildren = node && node->childCount() > 0;
    const bool expanded = hasChildren && node->isExpanded();
    items[tpi_Expand]->setVisible(hasChildren);
    items[tpi_Expand]->setText(GetResString(TreePopupItems[tpi_Expand].TextResID));
    items[tpi_Collapse]->setVisible(expanded);
    items[tpi_Collapse]->setText(GetResString(TreePopupItems[tpi_Collapse].TextResID));
    items[tpi_Break1]->setVisible(hasChildren);
    // Read-only mode keeps expand and collapse, which change only the view, and hides everything
    // from Copy on.
    if (FShowDisabled) {
        hide(tpi_Copy, tpi_Delete);
        return;
    }
    // Data over the size limit is treated like an empty clipboard: its class is not read and null
    // is passed on.
    const TY_ClassInfo* clipClass = ClipboardWithinLimit() ? TY_Quarvo::GetClipboardClass() : nullptr;
    TY_Quarvo::TTY_ClipboardInfo info;
    selected->GetClipboardInfo(clipClass, info);
    struct Shown {
        int Index;
        TY_Quarvo::TClipInsertOption Option;
    };
    // What is shown follows the options the selected object offers for this clipboard class. Copy
    // names the selected object itself, the other entries the item class.
    for (const Shown s :
         {Shown{tpi_Copy, TY_Quarvo::tclpo_CopyClass}, Shown{tpi_Paste, TY_Quarvo::tclpo_PasteClass},
          Shown{tpi_Replace, TY_Quarvo::tclpo_ReplaceItems}, Shown{tpi_Add, TY_Quarvo::tclpo_AddItems},
          Shown{tpi_InsertNew, TY_Quarvo::tclpo_InsertNewElement},
          Shown{tpi_AddNew, TY_Quarvo::tclpo_AddNewElement},
          Shown{tpi_Delete, TY_Quarvo::tclpo_DeleteElement}}) {
        items[s.Index]->setVisible(info.ClipboardInfo.Contains(s.Option));
        const QString name = s.Index == tpi_Copy ? selected->GetUserClassName() : info.ItemClassName;
        items[s.Index]->setText(FillItemName(TreePopupItems[s.Index].TextResID, name));
    }
}

QPoint TQuarvoFrameHandler::SelectedNodePopupPos() const
{
    return FPropertyTreeView ? FPropertyTreeView->SelectedNodeMethodPosition() : QPoint();
}

bool TQuarvoFrameHandler::ClipboardWithinLimit() const
{
    // QGuiApplication::clipboard() needs a GUI application; a program running without one gets
    // false.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    const QString format = TY_Quarvo::QuarvoClassClipboardFormat();
    return data && data->hasFormat(format) && data->data(format).size() <= MaxClipboardBytes;
}

void TQuarvoFrameHandler::CopyToClipboard()
{
    if (!FPropertyTreeView) return;
    if (TY_Quarvo* selected = FrameSelectedClass()) selected->CopyToClipboard();
}

void TQuarvoFrameHandler::PasteFromClipboard(TY_Quarvo::TClipInsertOption InsertOption)
{
    TY_Quarvo* selected = FrameSelectedClass();
    if (!FPropertyTreeView || !selected) return;
    // Replacing discards the present items, so the user is asked first, with No as the default.
    if (InsertOption == TY_Quarvo::tclpo_ReplaceItems &&
        AskMessageDlgResAt(5892, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, SelectedNodePopupPos(),
                           mtConfirmation, ewpt_TopLeft) != mrYes)
        return;
    // Tested again although the menu did so, because the clipboard can change between opening the
    // menu and choosing from it.
    if (!ClipboardWithinLimit()) return;
    QuarvoPtr<TY_Quarvo> clip = TY_Quarvo::PasteClipboardObject();
    if (!clip) return;
    TY_Quarvo::TTY_ClipboardInfo info;
    selected->GetClipboardInfo(&clip->ClassType(), info);
    // Another process may have put any class there: only what the target
    // itself offers for it is pasted.
    if (!info.ClipboardInfo.Contains(InsertOption)) return;
    FFrameSender = TQuarvoFrameSender(selected);
    // The paste may free the object's descendants.
    ForgetViewItems(selected, false);
    // The clipboard object stays owned by clip and is freed on return, so the target works from an
    // object that lives only for this call.
    selected->ExecutePasteFromClipboard(clip.get(), InsertOption);
    RefreshAfterCollectionChange(selected);
    // Set a second time, since a selection that moves during the paste or refresh runs
    // ClearFrames, which resets the sender.
    FFrameSender = TQuarvoFrameSender(selected);
    Post(yfn_PropertyChange,
         InsertOption == TY_Quarvo::tclpo_PasteClass ? info.ClassChangeMsg : info.ItemsChangeMsg);
}

// The tree is brought up to date first, then the frames are bound again and told to refresh, so
// they work with nodes that match the changed collection.
void TQuarvoFrameHandler::RefreshAfterCollectionChange(TY_Quarvo* AObject)
{
    if (!AObject) return;
    if (AObject->TreeViewUI_HasConnection()) {
        AObject->TreeViewUI_RefreshNodeName();
        AObject->TreeViewUI_RefreshChildNodes(false);
    }
    RefreshPropertyClassObject(AObject);
    RefreshPropertyFrameData(0);
}

TYFRM_Collection* TQuarvoFrameHandler::FindCollectionFrame() const
{
    for (TY3PropertyFrame* f : Frames())
        if (auto* collection = qobject_cast<TYFRM_Collection*>(f)) return collection;
    return nullptr;
}

void TQuarvoFrameHandler::DisableAutoClassValid()
{
    for (TY3PropertyFrame* f : Frames())
        f->SetAutoClassValid(false);
}

// S is the selected object and K the collection to change. If S is a collection, only adding is
// possible and K is S; if S is an item, K is its parent and becomes the selected node before
// anything changes. Each refusal returns before that change, so the tree stays as it was.
void TQuarvoFrameHandler::ExecuteTreeCommand(TY_Quarvo::TClipInsertOption Command)
{
    using O = TY_Quarvo;
    TY_Quarvo* S = FrameSelectedClass();
    if (!FPropertyTreeView || !S) return;
    if (Command == O::tclpo_ExpandElement || Command == O::tclpo_CollapseElement) {
        if (Command == O::tclpo_ExpandElement)
            S->TreeViewUI_ExpandNode(true);
        else
            S->TreeViewUI_CollapseNode(true);
        return;
    }
    if (Command != O::tclpo_DeleteElement && Command != O::tclpo_AddNewElement &&
        Command != O::tclpo_InsertNewElement)
        return;
    // Taken before the selection moves to K, so messages appear at the node the user chose.
    const QPoint at = SelectedNodePopupPos();
    TY_Quarvo* K = nullptr;
    if (S->CollectionClassType()) {
        if (Command != O::tclpo_AddNewElement) return;
        K = S;
    } else {
        K = S->ParentQuarvo;
        if (!K || !K->CollectionClassType()) return;
        if (Command == O::tclpo_DeleteElement) {
            QString message;
            if (!K->CanDeleteCollectionItem(S, message)) {
                if (!message.isEmpty()) ShowMessageDlgAt(message, GetResString(1086), mtWarning, at);
                return;
            }
            if (AskMessageDlgAt(GetResString(1717) + QLatin1Char('?'), GetResString(1732),
                                MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, at, mtConfirmation,
                                ewpt_TopLeft) != mrYes)
                return;
            // Comes before SelectObjectNode(K), which through TreeViewChanging asks the frames of
            // the item about to be deleted whether they are valid.
            DisableAutoClassValid();
        } else {
            TTY_ValidInfo info;
            info.WithShowMessage = true;
            // An item has to be valid itself before a new one is put next to it.
            if (!S->CheckClassValid(info, true)) {
                ShowMessageDlgAt(info.ErrorMessage, GetResString(2787), mtError, at);
                return;
            }
        }
        // Leaving S drops the frames bound to it, which has to happen before it can be freed. The
        // move may be refused by validation, and then the command ends with nothing changed.
        if (!SelectObjectNode(K)) return;
    }
    TY_Quarvo::TTY_ClipboardInfo kInfo;
    // Read before the change, since its message code is posted at the end.
    K->GetClipboardInfo(nullptr, kInfo);
    TY_Quarvo* added = nullptr;
    if (Command == O::tclpo_DeleteElement) {
        bool removed = false;
        // Kept aside because S may be gone by the time AfterDeleteCollectionItem needs it.
        const quint16 classID = S->ClassType().RegisteredID;
        ForgetViewItems(S, true);
        K->BeforeDeleteCollectionItem(S, removed);
        // The hook reports through removed that it has already taken the item out; freeing it
        // again would free it twice.
        if (!removed) K->FreeCollectionItem(S);
        K->AfterDeleteCollectionItem(classID);
    } else {
        if (Command == O::tclpo_AddNewElement)
            if (TYFRM_Collection* frame = FindCollectionFrame();
                frame && frame->GetPropertyClassObject() == K) {
                // The frame asks for the item class where there is a choice.
                if (TY_Quarvo* item = frame->AddNewElement(at); item && item->TreeViewUI_HasConnection()) {
                    SelectObjectNode(item);
                    item->TreeViewUI_ExpandNode(false);
                }
                return;
            }
        const TY_ClassInfo* itemClass = K->CollectionClassType();
        if (!itemClass || !K->BeforeUserAddCollectionItem()) return;
        added = K->AddClassToCollection(*itemClass);
        if (!added) return;
        added->AfterNewUserCollectionItem();
        if (Command == O::tclpo_InsertNewElement && S != K) {
            // Moves the new item to the index that S holds: with S at 1 and the new item at 3 this
            // is MoveItem(3, 1). The sort IDs are then renumbered to match the new order.
            K->MoveItem(K->IndexOf(added), K->IndexOf(S));
            K->SetSortIDsByOrder();
        }
    }
    RefreshAfterCollectionChange(K);
    FFrameSender = TQuarvoFrameSender(K);
    Post(yfn_PropertyChange, kInfo.ItemsChangeMsg);
    // The new item can have a node only after the refresh above, so it is selected last. The event
    // already holds K as sender, so the reset in ClearFrames during this selection does not affect
    // it.
    if (added && added->TreeViewUI_HasConnection()) {
        SelectObjectNode(added);
        added->TreeViewUI_ExpandNode(false);
    }
}
