/*
 * Shows the objects of a multi-object frame as rows and turns clicks and drops into changes of the
 * frame's object list. Row i of the view stands for object i of the model, and the view never
 * reorders itself: a handler changes the model, rebuilds the rows under the setup guard, sets the
 * buttons and then posts a change code. The guard keeps the selection changes of a rebuild from
 * being taken for user input. Drag events reach the code through an event filter, where one check
 * decides both whether a drag may hover and whether its drop is carried out.
 */
#include "ui/graphics/frames/FRM_MObjectFrameParams.h"

#include "core/TY_PropertyImages.h"
#include "core/TY_QuarvoDialogs.h"
#include "data/database/IQuarvoYOMDataNode.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/Y3FrameDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/TGrfTreeNodeMime.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

QUARVO_FRAME_IMPL(TYFRM_MObjectFrameParams)

QString GrfMFrameDatabaseName(const TYClass_MObjectFrame& Frame)
{
    const TYClass_MObjectFrameParams* params = Frame.FrameParams();
    const TYL_MFrameConType type = params->ConnectionType();
    // These two kinds of connection know their database themselves, even while no object is
    // listed. Other kinds have to go by the first listed object.
    if (type == YLMCon_Project || type == YLMCon_Database) return params->ProjectParams()->PrjDatabaseName();
    const TYClass_YQResult* result = params->FrameElements();
    if (result->Objects()->ObjectCount() == 0) return QString();
    const TYClass_ProjectParams* project =
        result->Projects()->FindProjectParams(result->Objects()->PRJIDAt(0));
    return project ? project->PrjDatabaseName() : QString();
}

// "Plant" and "PLANT" may be mixed. A node without a database name can only be added to a list
// that has none either.
bool GrfMFrameMayAppend(const QString& FrameDatabase, const QString& NodeDatabase)
{
    // Nothing listed yet: there is nothing to mix the node's objects with.
    if (FrameDatabase.isEmpty()) return true;
    return FrameDatabase.compare(NodeDatabase, Qt::CaseInsensitive) == 0;
}

namespace {

// The list takes x 8 to 300 of the 340 pixels, and the buttons start at 306, 28 pixels apart from
// the top of the list down.
constexpr int kParamsWidth = 340;
constexpr int kHintHeight = 48;
constexpr int kListHeight = 150;

const QString kHintLayoutList = QStringLiteral("The display in a layout from the layout list will be "
                                               "automatically updated when a new object is selected in "
                                               "the Quarvo Object Manager.");
const QString kHintDrop =
    QStringLiteral("Select objects for the list by drag and drop from the object manager.");
const QString kHintCtrl = QStringLiteral(
    "Hold the Ctrl-button down to add objects to the list - otherwise the list contents will be replaced.");

// The list's own drags: the rows it moves.
const QString kListRowsFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");

}  // namespace

// Builds the controls without data; the rows, the hint text and the button states come with
// FillEdits.
TYFRM_MObjectFrameParams::TYFRM_MObjectFrameParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kParamsWidth, kHintHeight + kListHeight + 8);
    PNHint = new TQuarvoPanel(panel);
    PNHint->setObjectName(QStringLiteral("PNHint"));
    PNHint->setGeometry(0, 0, kParamsWidth, kHintHeight);
    LBHint = GrfLabel(PNHint, "LBHint", 8, 4, kParamsWidth - 16, QString());
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 4, kParamsWidth - 16, kHintHeight - 8);
    ObjectsView = new QListWidget(panel);
    ObjectsView->setObjectName(QStringLiteral("ObjectsView"));
    ObjectsView->setGeometry(8, kHintHeight, kParamsWidth - 48, kListHeight);
    ObjectsView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ObjectsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ObjectsView->setIconSize(QSize(16, 16));
    ObjectsView->setDragEnabled(true);
    ObjectsView->setAcceptDrops(true);
    ObjectsView->viewport()->setAcceptDrops(true);
    ObjectsView->setDragDropMode(QAbstractItemView::DragDrop);
    ObjectsView->setDefaultDropAction(Qt::MoveAction);
    // An item view receives its drag events on the viewport, so a filter on the list itself would
    // miss them.
    ObjectsView->viewport()->installEventFilter(this);
    auto button = [panel](const char* Name, int Top, int Glyph, const char* Hint, auto Click) {
        auto* b = GrfSpeedButton(panel, Name, kParamsWidth - 34, Top, Glyph, 0, Click);
        b->setToolTip(QLatin1String(Hint));
        return b;
    };
    SB_Delete = button("SB_Delete", kHintHeight, 1, "Delete from the list", [this] { SB_DeleteClick(); });
    SB_Up = button("SB_Up", kHintHeight + 28, 10, "Move selected entry up", [this] { SB_UpClick(); });
    SB_Down = button("SB_Down", kHintHeight + 56, 11, "Move selected entry down", [this] { SB_DownClick(); });
    SB_Work = button("SB_Work", kHintHeight + 84, 3, "Edit without refresh", [this] { SB_WorkClick(); });
    SB_Refresh =
        button("SB_Refresh", kHintHeight + 112, 19, "Refresh object data", [this] { SB_RefreshClick(); });
    connect(ObjectsView, &QListWidget::itemSelectionChanged, this, [this] { ObjectsViewChange(); });
    // The position and size are worked out at each call, so the dialog covers the frame where it
    // then stands, 5 pixels inside its edges.
    EditObjects = [this](TY_Quarvo* Objects) {
        return EditCollectionDlg(Objects, mapToGlobal(QPoint(5, 5)), width() - 10, height() - 10);
    };
}

TYClass_MObjectFrameParams* TYFRM_MObjectFrameParams::Params() const
{
    return QuarvoCast<TYClass_MObjectFrameParams>(FPropQuarvo);
}

// Looks upwards from the parameters for the objects that decide what is allowed here. The three
// members are set before SetEnabling, which reads two of them.
void TYFRM_MObjectFrameParams::FillEdits()
{
    TYClass_MObjectFrameParams* p = Params();
    FFrame = GrfAbove<TYClass_MObjectFrame>(p);
    FInLayoutList = GrfAbove<TYClass_LayoutList>(p) != nullptr;
    const TYClass_GraphicElementar* element = GrfAbove<TYClass_GraphicElementar>(p);
    FDisabledListWork = element && element->DisableMFrameObjektListWork();
    // The layout list goes first, as nothing can be dropped there. With list work disabled a drop
    // still replaces the list but Ctrl has no effect, so the Ctrl hint is left out.
    LBHint->setText(FInLayoutList       ? kHintLayoutList
                    : FDisabledListWork ? kHintDrop
                                        : kHintDrop + QLatin1Char(' ') + kHintCtrl);
    BuildList();
    SetEnabling();
}

// Clears the view before looking at the parameters, so a frame without an object shows no old
// rows. The selection is lost too, so a caller that wants one has to set it again.
void TYFRM_MObjectFrameParams::BuildList()
{
    ObjectsView->clear();
    const TYClass_MObjectFrameParams* p = Params();
    if (!p) return;
    const TYClass_YQResultObjects* objects = p->FrameElements()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        // Giving the view as parent appends the item and makes the view its owner, which keeps the
        // rows in the order of the objects.
        auto* item = new QListWidgetItem(objects->VisNameAt(i), ObjectsView);
        const int image = objects->ObjectTypeAt(i) == tmofot_mespoint ? PR_SingleInv : PR_SingleLoc;
        if (GlobalImageListsCreated()) item->setIcon(QuarvoImages(qil_Properties).Pixmap(image));
    }
}

// Walks the rows from the top so that the result ascends. The move buttons rely on first() being
// the topmost selected row and last() the lowest; selectedItems() promises no order.
QList<int> TYFRM_MObjectFrameParams::SelectedRows() const
{
    QList<int> rows;
    for (int i = 0; i < ObjectsView->count(); ++i)
        if (ObjectsView->item(i)->isSelected()) rows << i;
    return rows;
}

// Selects the block of rows a move has produced. The guard stops each single step from posting a
// selection change.
void TYFRM_MObjectFrameParams::SelectRows(int First, int Count)
{
    InSetupGuard([&] {
        ObjectsView->clearSelection();
        for (int i = First; i < First + Count && i < ObjectsView->count(); ++i)
            ObjectsView->item(i)->setSelected(true);
    });
}

// To be called after each change of the rows or the selection. The move buttons stay enabled at
// the ends of the list, where their handlers simply return. Refresh changes no order or content by
// hand, so it is open even when the list is locked.
void TYFRM_MObjectFrameParams::SetEnabling()
{
    const int count = ObjectsView->count();
    const bool selected = !ObjectsView->selectedItems().isEmpty();
    const bool locked = FInLayoutList || FDisabledListWork;
    SB_Delete->setEnabled(!locked && selected);
    SB_Up->setEnabled(!locked && selected && count > 1);
    SB_Down->setEnabled(!locked && selected && count > 1);
    SB_Work->setEnabled(!locked && count > 1);
    SB_Refresh->setEnabled(count > 0);
    ObjectsView->setDragEnabled(!locked);
}

void TYFRM_MObjectFrameParams::ObjectsViewChange()
{
    TYClass_MObjectFrameParams* p = Params();
    if (FInSetup || !p) return;
    SetEnabling();
    const QList<int> rows = SelectedRows();
    const QString ident =
        rows.isEmpty() ? QString() : p->FrameElements()->Objects()->ObjectIdentAt(rows.first());
    // Only the topmost selected object counts. Extending a selection from row 2 to rows 2 to 4
    // keeps the same identity and posts nothing.
    if (ident == p->CurrentSelectedObjectINVID) return;
    p->CurrentSelectedObjectINVID = ident;
    PropertyChange(GrfChange::MObjectFrameSequences);
}

void TYFRM_MObjectFrameParams::SB_DeleteClick()
{
    TYClass_MObjectFrameParams* p = Params();
    // The handlers are public, so the button's state is asked again for calls that do not come
    // from a click.
    if (FInSetup || !p || !SB_Delete->isEnabled()) return;
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) return;
    if (AskMessageDlg(QStringLiteral("Delete?"), QStringLiteral("Confirmation"),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    p->FrameElements()->Objects()->RemoveAt(rows);
    InSetupGuard([this] { BuildList(); });
    SetEnabling();
    PropertyChange(GrfChange::FrameObjects);
}

// Moves the selected rows in front of the entry above the topmost one. With A B C D and rows 2 and
// 3 selected the target is 1 and the result A C D B.
void TYFRM_MObjectFrameParams::SB_UpClick()
{
    TYClass_MObjectFrameParams* p = Params();
    if (FInSetup || !p || !SB_Up->isEnabled()) return;
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || rows.first() == 0) return;
    TYClass_YQResultObjects* objects = p->FrameElements()->Objects();
    objects->MakeObjects();
    int moved = 0;
    // When the exchange is refused, the rows and their selection are still right, so nothing is
    // rebuilt or posted.
    if (!objects->ExchangeList(rows.first() - 1, rows, moved)) return;
    objects->ReIndex();
    InSetupGuard([this] { BuildList(); });
    SelectRows(moved, int(rows.size()));
    SetEnabling();
    PropertyChange(GrfChange::FrameObjects);
}

// The counterpart of SB_UpClick. With A B C D E and rows 1 and 2 selected the target is 4, in
// front of E, and the result is A D B C E. If only one entry follows the block, the target equals
// the count, which means the end.
void TYFRM_MObjectFrameParams::SB_DownClick()
{
    TYClass_MObjectFrameParams* p = Params();
    if (FInSetup || !p || !SB_Down->isEnabled()) return;
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || rows.last() == ObjectsView->count() - 1) return;
    TYClass_YQResultObjects* objects = p->FrameElements()->Objects();
    objects->MakeObjects();
    int moved = 0;
    // In front of the entry after the one that follows the block.
    if (!objects->ExchangeList(rows.last() + 2, rows, moved)) return;
    objects->ReIndex();
    InSetupGuard([this] { BuildList(); });
    SelectRows(moved, int(rows.size()));
    SetEnabling();
    PropertyChange(GrfChange::FrameObjects);
}

void TYFRM_MObjectFrameParams::SB_WorkClick()
{
    TYClass_MObjectFrameParams* p = Params();
    if (FInSetup || !p || !SB_Work->isEnabled()) return;
    p->FrameElements()->Objects()->MakeObjects();
    // The editor works on the model's own objects, so after OK the whole frame is filled again.
    // Otherwise no code is posted.
    if (EditObjects && EditObjects(p->FrameElements()->Objects())) {
        SetupEdits();
        PropertyChange(GrfChange::FrameObjects);
    }
    SetFocusToTreeView();
}

// Only posts the code; the rows are not touched here.
void TYFRM_MObjectFrameParams::SB_RefreshClick()
{
    if (FInSetup || !Params()) return;
    PropertyChange(GrfChange::MObjectFrameRefresh);
}

TYOM_Elementar* TYFRM_MObjectFrameParams::DraggedNode(const QMimeData* Data, QObject* Source)
{
    if (const auto* own = qobject_cast<const TGrfTreeNodeMimeData*>(Data)) return own->Node();
    // The source is null for a drag from another application, and the cast then gives null as
    // well, so such a drag carries no node.
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree) return nullptr;
    return dynamic_cast<TYOM_Elementar*>(tree->SelectedObjectClass(TYOM_Elementar::QClass));
}

// The format alone is not enough, since other Qt item views use it too; the source must be this
// very list.
bool TYFRM_MObjectFrameParams::IsListDrag(const QMimeData* Data, QObject* Source) const
{
    return Data && Source == ObjectsView && Data->hasFormat(kListRowsFormat);
}

// Answers for hovering and dropping alike. Replacing the list is open to a node of any database;
// only adding has to match the one in use.
bool TYFRM_MObjectFrameParams::ObjectsViewDragOver(const QMimeData* Data, QObject* Source,
                                                   Qt::KeyboardModifiers Modifiers)
{
    if (!Params()) return false;
    if (IsListDrag(Data, Source)) return !FDisabledListWork && !FInLayoutList;
    TYOM_Elementar* node = DraggedNode(Data, Source);
    if (!node || FInLayoutList || !FFrame || !node->CanDragDrop(tyomdd_MultiFrame)) return false;
    const bool append = (Modifiers & Qt::ControlModifier) && !FDisabledListWork;
    return !append || GrfMFrameMayAppend(GrfMFrameDatabaseName(*FFrame), node->YOMDATA_DatabaseName());
}

// The result says whether the drop was taken, not whether the list changed: a move without effect
// or a cancelled connection also gives true. The first check returns false without parameters, so
// p can be used after it.
bool TYFRM_MObjectFrameParams::ObjectsViewDragDrop(const QMimeData* Data, QObject* Source, QPoint Pos,
                                                   Qt::KeyboardModifiers Modifiers)
{
    TYClass_MObjectFrameParams* p = Params();
    if (FInSetup || !ObjectsViewDragOver(Data, Source, Modifiers)) return false;
    if (IsListDrag(Data, Source)) {
        const QList<int> rows = SelectedRows();
        // Below the last row there is no item, and the rows go to the end.
        const QListWidgetItem* at = ObjectsView->itemAt(Pos);
        const int dest = at ? ObjectsView->row(at) : ObjectsView->count();
        TYClass_YQResultObjects* objects = p->FrameElements()->Objects();
        objects->MakeObjects();
        int moved = 0;
        if (rows.isEmpty() || !objects->ExchangeList(dest, rows, moved)) return true;
        objects->ReIndex();
        InSetupGuard([this] { BuildList(); });
        SelectRows(moved, int(rows.size()));
        SetEnabling();
        PropertyChange(GrfChange::FrameObjects);
        return true;
    }
    TYOM_Elementar* node = DraggedNode(Data, Source);
    // Ctrl is taken from the drop itself, not from the keyboard later.
    const bool append = (Modifiers & Qt::ControlModifier) && !FDisabledListWork;
    // A connection that fails (also when the user cancels) leaves the list
    // and its connection as they were: the frame clears them before it asks
    // the node.
    QuarvoPtr<TY_Quarvo> before = p->CreateCopy();
    bool connected = false;
    IQuarvoActionWindow* progress = QuarvoActionWindow();
    if (progress) progress->Start(QStringLiteral("Add objects"), 0, ydaOpt_AllowCancel);
    try {
        connected =
            FFrame->DATA_ConnectDataClass(node, nullptr, append ? ClassConnectOption(frclco_AppendData) : 0);
        // A cancel counts as a failure even if the node reported success, as the list may then be
        // incomplete.
        if (connected && QuarvoActionCancelled()) connected = false;
    } catch (...) {
        if (progress) progress->Stop();
        p->AssignClass(before.get());
        throw;
    }
    if (progress) progress->Stop();
    if (!connected) {
        p->AssignClass(before.get());
        return true;
    }
    // Reached only with a completed connection. The rows are new objects now, so no selection is
    // restored.
    InSetupGuard([this] { BuildList(); });
    SetEnabling();
    PropertyChange(GrfChange::FrameObjects);
    return true;
}

bool TYFRM_MObjectFrameParams::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ObjectsView->viewport()) {
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* e = static_cast<QDragMoveEvent*>(Event);
            if (ObjectsViewDragOver(e->mimeData(), e->source(), e->modifiers()))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(Event);
            // The position is relative to the viewport, as itemAt expects it.
            if (ObjectsViewDragDrop(e->mimeData(), e->source(), e->position().toPoint(), e->modifiers()))
                e->acceptProposedAction();
            else
                e->ignore();
            // The list moves nothing itself: the model's order is rebuilt.
            return true;
        }
        default: break;
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Fills the frame with a sample, the rows "B 01" to "B 04", without reading any parameters. The
// guard keeps clearing the list from being handled as a selection change.
void TYFRM_MObjectFrameParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        LBHint->setText(kHintDrop + QLatin1Char(' ') + kHintCtrl);
        ObjectsView->clear();
        for (int i = 1; i <= 4; ++i) {
            auto* item = new QListWidgetItem(QStringLiteral("B 0%1").arg(i), ObjectsView);
            if (GlobalImageListsCreated()) item->setIcon(QuarvoImages(qil_Properties).Pixmap(97));
        }
    });
}
