/*
 * Lists the child elements of a container in one column and lets the user reorder, delete or open
 * them. The rows belong to the model as much as to the view: FillEdits has the container build
 * them through the list view's handler, and the buttons and drops ask the container to move or
 * delete its items. When the container reports a change, its tree nodes are refreshed and a change
 * code goes out. The elements stay connected to that handler, so the connections are cleared
 * before another container is set and before the frame goes.
 */
#include "ui/graphics/frames/FRM_GroupElements.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QDropEvent>
#include <QHeaderView>

namespace GroupElementsFrame {

constexpr int kWidth = 340;
constexpr int kHeight = 260;
constexpr int kHintHeight = 40;

}  // namespace GroupElementsFrame

QUARVO_FRAME_IMPL(TYFRM_GroupElements)

TYFRM_GroupElements::TYFRM_GroupElements(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    using namespace GroupElementsFrame;
    TQuarvoPanel* panel = CreateFramePanel(this, kWidth, kHeight);
    GroupView = new TQuarvoListView(panel);
    GroupView->setObjectName(QStringLiteral("GroupView"));
    // 340 - 40 by 260 - 40 - 8 gives a list of 300 x 212, which leaves a strip at the right for
    // the speed buttons and 40 pixels below for the hint.
    GroupView->setGeometry(4, 4, kWidth - 40, kHeight - kHintHeight - 8);
    GroupView->setColumnCount(1);
    GroupView->setHeaderHidden(true);
    GroupView->header()->setStretchLastSection(true);
    GroupView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GroupView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GroupView->setDragEnabled(true);
    GroupView->setAcceptDrops(true);
    GroupView->setDragDropMode(QAbstractItemView::DragDrop);
    GroupView->setIconSize(QuarvoImages(qil_Properties).Size());
    // Qt delivers the drag and drop events of an item view to its viewport, so a filter on
    // GroupView itself would not see them.
    GroupView->viewport()->installEventFilter(this);
    connect(GroupView, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Selection changes during filling are skipped; FillEdits calls SetStatus once at its end.
        if (!FInSetup) SetStatus();
    });
    connect(GroupView, &QTreeWidget::itemDoubleClicked, this, [this] { SelectTVNode(GroupView, true); });
    SB_Up = GrfSpeedButton(panel, "SB_Up", kWidth - 32, 4, 10, 1535, [this] { SB_UpClick(); });
    SB_Down = GrfSpeedButton(panel, "SB_Down", kWidth - 32, 32, 11, 1536, [this] { SB_DownClick(); });
    SB_Delete = GrfSpeedButton(panel, "SB_Delete", kWidth - 32, 68, 1, 1519, [this] { SB_DeleteClick(); });
    auto* hint = new TQuarvoPanel(panel);
    hint->setObjectName(QStringLiteral("PNHint"));
    hint->setGeometry(0, kHeight - kHintHeight, kWidth, kHintHeight);
    LB1 = new TQuarvoLabel(hint);
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->setGeometry(8, 2, kWidth - 16, kHintHeight - 4);
    LB1->setWordWrap(true);
    LB1->setText(GetResString(3287));
    SetAlignClient(true);
}

TYFRM_GroupElements::~TYFRM_GroupElements()
{
    // The view is not deleted here, so its signals and events are cut off first; a late one would
    // otherwise reach a frame whose members are already gone.
    GroupView->disconnect(this);
    GroupView->viewport()->removeEventFilter(this);
    ForgetListItems();
}

void TYFRM_GroupElements::ForgetListItems()
{
    // The elements must not keep list items of a view that goes away.
    if (!FPropQuarvo) return;
    TYE_CustomListViewHandler* handler = GroupView->ListViewHandler();
    // An element connected to a different handler is shown by some other list, and that connection
    // must stay.
    for (TY_Object* o : FPropQuarvo->Items())
        if (TY_Quarvo* item = AsQuarvo(o); item && item->ListViewUI_Handler() == handler)
            item->ListViewUI_ClearConnection();
    if (FPropQuarvo->ListViewUI_Handler() == handler) FPropQuarvo->ListViewUI_ClearConnection();
}

void TYFRM_GroupElements::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Has to come before the base call, while FPropQuarvo still names the old container whose
    // elements hold the connections.
    ForgetListItems();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_GroupElements::FillEdits()
{
    if (FPropQuarvo) FPropQuarvo->ListViewUI_Build(GroupView->ListViewHandler());
    SetStatus();
}

void TYFRM_GroupElements::SetStatus()
{
    const bool selected = !GroupView->selectedItems().isEmpty();
    // Moving takes a selection and at least two elements: with a single element selected in a list
    // of one, Up and Down are off but Delete is on.
    const bool several = FPropQuarvo && FPropQuarvo->Count() > 1;
    SB_Up->setEnabled(selected && several);
    SB_Down->setEnabled(selected && several);
    SB_Delete->setEnabled(selected);
}

bool TYFRM_GroupElements::AcceptsDragFrom(const QObject* Source) const
{
    // Qt reports a null source for a drag from another application, which is refused like one from
    // another widget.
    return Source && Source == GroupView;
}

bool TYFRM_GroupElements::InGroup() const
{
    // The search starts at the parent, so the listed container itself does not count; without a
    // container the answer is false.
    return GrfAbove<TYClass_GraphicGroup>(FPropQuarvo ? FPropQuarvo->ParentQuarvo : nullptr) != nullptr;
}

void TYFRM_GroupElements::HandleUpDown()
{
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(InGroup() ? 201 : 291);
}

void TYFRM_GroupElements::HandleDelete()
{
    FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(GrfChange::GroupElementsDeleted);
}

void TYFRM_GroupElements::SB_UpClick()
{
    if (FInSetup || !FPropQuarvo) return;
    if (FPropQuarvo->ListViewUI_UpItems(GroupView->GetFirstSelectedIndex())) HandleUpDown();
    SetStatus();
}

void TYFRM_GroupElements::SB_DownClick()
{
    if (FInSetup || !FPropQuarvo) return;
    if (FPropQuarvo->ListViewUI_DownItems(GroupView->GetItemsDownIndex())) HandleUpDown();
    SetStatus();
}

void TYFRM_GroupElements::SB_DeleteClick()
{
    if (FInSetup || !FPropQuarvo || GroupView->selectedItems().isEmpty()) return;
    if (AskMessageDlg(GetResString(1519) + QLatin1Char('?'), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    if (FPropQuarvo->ListViewUI_DeleteItems()) HandleDelete();
    SetStatus();
}

void TYFRM_GroupElements::DropAt(const QPoint& ViewportPos)
{
    if (FInSetup || !FPropQuarvo) return;
    if (FPropQuarvo->ListViewUI_DragItems(
            GroupView->GetDragDropDestinationIndex(ViewportPos.x(), ViewportPos.y())))
        HandleUpDown();
}

bool TYFRM_GroupElements::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == GroupView->viewport()) {
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(Event);
            if (AcceptsDragFrom(e->source()))
                e->acceptProposedAction();
            else
                e->ignore();
            // True keeps the event from the view, whose own handling could accept what was just
            // refused.
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(Event);
            // The list moves the model's items; the view follows from them,
            // so the view's own move of its rows is not wanted.
            if (AcceptsDragFrom(e->source())) DropAt(e->position().toPoint());
            // An item view removes the dragged rows itself when its drag ends as a move; reporting
            // IgnoreAction prevents that after the model has already reordered them.
            e->setDropAction(Qt::IgnoreAction);
            e->accept();
            return true;
        }
        default: break;
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_GroupElements::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    ForgetListItems();
    GroupView->clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    const std::pair<quint32, int> samples[] = {{1064, 23}, {1214, 51}, {1004, 15}};
    for (const auto& [text, image] : samples) {
        auto* item = new QTreeWidgetItem(GroupView);
        item->setText(0, GetResString(text));
        item->setIcon(0, images.Icon(image));
    }
}
