/*
 * Runs the dialog that collects objects from a tree and copies them into a destination chosen by a
 * derived class. The state lives in FQuarvoObjectTransfer: AddNode and SB_DeleteClick change its
 * collection, and RefreshState then redraws the list, the options and the OK button from it. The
 * transfer exists only between InitMethodForm and DoneMethodForm, and BindDestination has to come
 * after the former. Drops arrive through an event filter on the list's viewport. OK prepares the
 * transfer, runs it, shows its protocol and asks for the window to be closed.
 */
#include "ui/conversion/Meth_AddObjectsWindow.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/conversion/TYClass_QuarvoObjectTransfer.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kAddObjectsShowNodeMethods = 6;

QString AddObjectsCapitalised(quint32 ResID)
{
    // The empty test is needed because text[0] on an empty string is out of range.
    QString text = GetResString(ResID);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace

TYOM_Elementar* QuarvoDraggedTreeNode(const QObject* Source)
{
    // A drag from another application has a null source, which qobject_cast passes on as null. The
    // node is taken from the tree's current item, not from the drag's data.
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree || !tree->currentItem()) return nullptr;
    return dynamic_cast<TYOM_Elementar*>(QuarvoItemObject(tree->currentItem()));
}

// Only creates and wires the widgets. Captions and the transfer follow in InitMethodForm, so
// handlers that can run earlier must cope with a null transfer.
TMethAddObjectsWindow::TMethAddObjectsWindow(const QString& ObjectName, QWidget* Parent)
    : TQuarvoMethodForm(Parent)
{
    setObjectName(ObjectName);
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    AddMethodHead(this, layout, image, Lb_Caption);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(20));
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    layout->addWidget(LBHelp);
    LBLocs = new QLabel(this);
    layout->addWidget(LBLocs);
    auto* list = new QHBoxLayout;
    LocListView = new QListWidget(this);
    LocListView->setObjectName(QStringLiteral("LocListView"));
    LocListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LocListView->setAcceptDrops(true);
    LocListView->viewport()->setAcceptDrops(true);
    // A scroll area receives its drag and drop events on the viewport, so the filter is installed
    // there; on the list itself it would not see them.
    LocListView->viewport()->installEventFilter(this);
    SB_Delete = new QToolButton(this);
    SB_Delete->setObjectName(QStringLiteral("SB_Delete"));
    SB_Delete->setIcon(QuarvoImages(qil_Toolbar).Icon(1));
    list->addWidget(LocListView, 1);
    list->addWidget(SB_Delete, 0, Qt::AlignTop);
    layout->addLayout(list, 1);
    LBLegend = new QLabel(this);
    LBLegend->setWordWrap(true);
    layout->addWidget(LBLegend);
    LBOptions = new QLabel(this);
    layout->addWidget(LBOptions);
    FOptionsTreeList = new TQuarvoCxTreeList(this);
    FOptionsTreeList->setObjectName(QStringLiteral("FOptionsTreeList"));
    layout->addWidget(FOptionsTreeList, 1);
    auto* buttons = new QHBoxLayout;
    BtnOK = new QPushButton(this);
    BtnCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addStretch();
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);
    connect(SB_Delete, &QToolButton::clicked, this, [this] { SB_DeleteClick(); });
    connect(LocListView, &QListWidget::itemSelectionChanged, this,
            [this] { SB_Delete->setEnabled(!LocListView->selectedItems().isEmpty()); });
    // Qt does not support exceptions that escape a slot into its event loop, so whatever
    // ButtonOKClick throws is caught here and passed to the application's handler.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        try {
            ButtonOKClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    connect(BtnCancel, &QPushButton::clicked, this,
            [this] { PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // After the transfer's own handler has taken the change.
    connect(
        FOptionsTreeList, &QTreeWidget::itemChanged, this, [this] { RefreshState(); }, Qt::QueuedConnection);
}

TMethAddObjectsWindow::~TMethAddObjectsWindow() = default;

// The order matters: the transfer gets its tree and its conversion type before the options tree is
// built, and LanguageChanged and RefreshState come last because both read the finished transfer.
void TMethAddObjectsWindow::InitMethodForm()
{
    ClearDestination();
    FQuarvoObjectTransfer = TY_Quarvo::CreateRoot<TYClass_QuarvoObjectTransfer>();
    FQuarvoObjectTransfer->OptionsTreeList = FOptionsTreeList;
    FQuarvoObjectTransfer->InitializeSettingsConversionType();
    InstallObjectTransferDialogs(*FQuarvoObjectTransfer);
    {
        // Blocks itemChanged while the items are created, so that building the tree is not taken
        // for a user changing options.
        const QSignalBlocker block(FOptionsTreeList);
        FQuarvoObjectTransfer->BuildOptionsTree(true);
    }
    LanguageChanged();
    RefreshState();
}

void TMethAddObjectsWindow::DoneMethodForm()
{
    FQuarvoObjectTransfer.reset();
    ClearDestination();
}

// Refuses destruction while a transfer is running; without a transfer there is nothing to wait
// for.
bool TMethAddObjectsWindow::CanDestroyMethod()
{
    return !FQuarvoObjectTransfer || !FQuarvoObjectTransfer->Running();
}

// Also called by BindDestination, since the window title includes the destination's name. For a
// destination "X" the title is the caption text followed by " : X"; with an empty name the suffix
// is left out.
void TMethAddObjectsWindow::LanguageChanged()
{
    QString caption = GetResString(2393);
    const QString destination = DestinationName();
    if (!destination.isEmpty()) caption += QStringLiteral(" : ") + destination;
    setWindowTitle(caption);
    Lb_Caption->setText(GetResString(2394));
    LBHelp->setText(GetResString(2395));
    LBLocs->setText(GetResString(2353));
    LBLegend->setText(AddObjectsCapitalised(2973) + QStringLiteral(" / ") + AddObjectsCapitalised(2974) +
                      QStringLiteral(" / ") + AddObjectsCapitalised(2976) + QStringLiteral(" / ") +
                      AddObjectsCapitalised(2975) + QStringLiteral(" / ") + GetResString(8483));
    LBOptions->setText(GetResString(1545) + QLatin1Char(':'));
    BtnOK->setText(GetResString(1651));
    BtnCancel->setText(GetResString(1652));
    ButtonHelp->setText(GetResString(2684));
    if (FQuarvoObjectTransfer) FQuarvoObjectTransfer->LanguageChanged();
}

// Requires a live transfer, so InitMethodForm must have run, and a non-null Database, which is
// used at once to read its GUIDs. The GUIDs are kept as a set, where duplicates collapse into one
// entry. The closing RefreshState is needed because the destination can alter the options and
// whether OK is enabled.
void TMethAddObjectsWindow::BindDestination(TYClass_Database* Database, const QString& ProjectID)
{
    TYClass_QuarvoObjectTransfer& transfer = *FQuarvoObjectTransfer;
    transfer.DestinationProjectID = ProjectID;
    transfer.DestinationDatabase = Database;
    LanguageChanged();
    QStringList guids;
    transfer.DestinationDatabase->OBJECT_GetHeadTabGUIDs(guids);
    transfer.DestinationGUIDList = QSet<QString>(guids.begin(), guids.end());
    RefreshState();
}

bool TMethAddObjectsWindow::AddNode(TYOM_Elementar* Node)
{
    bool added = false;
    // AcceptsNode is asked here as well as during the drag, so a node added by a direct call
    // passes the same test. RefreshState runs even when nothing was added.
    if (FQuarvoObjectTransfer && AcceptsNode(Node)) added = FQuarvoObjectTransfer->AddGOMClass(Node);
    RefreshState();
    return added;
}

bool TMethAddObjectsWindow::LocListViewDragOver(const QObject* Source) const
{
    TYOM_Elementar* node = QuarvoDraggedTreeNode(Source);
    // AcceptsNode is not const, hence the cast. It is asked again on each drag move over the list,
    // so implementations should be quick and free of side effects.
    return node && const_cast<TMethAddObjectsWindow*>(this)->AcceptsNode(node);
}

void TMethAddObjectsWindow::LocListViewDragDrop(const QObject* Source)
{
    TYOM_Elementar* node = QuarvoDraggedTreeNode(Source);
    if (node && AddNode(node)) AfterDrop();
}

bool TMethAddObjectsWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LocListView->viewport()) {
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* drag = static_cast<QDragMoveEvent*>(Event);
            if (LocListViewDragOver(drag->source()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            // Returning true stops the event here, so the list widget's own drag handling never
            // sees it and cannot overrule the answer.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(Event);
            LocListViewDragDrop(drop->source());
            drop->acceptProposedAction();
            return true;
        }
        default: break;
        }
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TMethAddObjectsWindow::SB_DeleteClick()
{
    if (!FQuarvoObjectTransfer) return;
    // Row numbers are gathered before anything is removed. They serve as indexes into the
    // transfer's collection because RefreshState adds one row per entry in the same order:
    // selecting the first and third rows passes 0 and 2, in no guaranteed order.
    QList<int> rows;
    for (QListWidgetItem* item : LocListView->selectedItems())
        rows << LocListView->row(item);
    FQuarvoObjectTransfer->RemoveObjects(rows);
    RefreshState();
    PostQuarvoMainMessage(kAddObjectsShowNodeMethods, 0);
}

void TMethAddObjectsWindow::RefreshState()
{
    if (!FQuarvoObjectTransfer) return;
    TYClass_QuarvoObjectTransfer& transfer = *FQuarvoObjectTransfer;
    // Rebuilding the list drops the selection, which is why the delete button is disabled right
    // after the loop. Constructing an item with the list as parent appends it, keeping row numbers
    // equal to collection indexes.
    LocListView->clear();
    for (const TTransferObjectEntry& entry : transfer.ObjectCollection) {
        auto* item = new QListWidgetItem(entry.VisName, LocListView);
        item->setIcon(QuarvoImages(qil_Properties).Icon(entry.ImageIndex));
    }
    SB_Delete->setEnabled(false);
    {
        // SetOptionsState may change tree items. Unblocked, each change would queue another
        // RefreshState through the itemChanged connection, which could then repeat without end.
        const QSignalBlocker block(FOptionsTreeList);
        transfer.SetOptionsState();
    }
    BtnOK->setEnabled(transfer.CanStartTransfer());
}

// An exception from BeforeTransfer or TransferObjects skips AfterTransfer and the close request,
// so the window stays open and the error reaches the handler wired to BtnOK.
void TMethAddObjectsWindow::ButtonOKClick()
{
    if (!FQuarvoObjectTransfer || !HasDestination()) return;
    TYClass_QuarvoObjectTransfer& transfer = *FQuarvoObjectTransfer;
    // A failed preparation shows the collected protocol lines, if there are any, as a warning and
    // returns with the window still open, so the user can change the list or options and press OK
    // again.
    if (!transfer.PrepareTransfer()) {
        if (transfer.Protokoll.GetCount() > 0)
            ShowMessageDlg(transfer.Protokoll.Lines().join(QLatin1Char('\n')), GetResString(2393), mtWarning);
        return;
    }
    BeforeTransfer();
    transfer.TransferObjects();
    // The protocol is shown before AfterTransfer and before closing is requested, while the
    // transfer that owns it still exists.
    if (transfer.Protokoll.GetCount() > 0)
        transfer.Protokoll.Show(GetResString(2393), GetResString(1653) + QLatin1Char(':'));
    AfterTransfer();
    PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent);
    PostQuarvoMainMessage(QuarvoCodeFocusTree, 1);
}

void TMethAddObjectsWindow::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    // Fills the list with three sample rows, "B 1" to "B 3", that have no entry in the transfer.
    // The next RefreshState with a live transfer replaces them.
    LocListView->clear();
    for (int i = 1; i <= 3; ++i)
        new QListWidgetItem(QuarvoImages(qil_Properties).Icon(97), QStringLiteral("B ") + QString::number(i),
                            LocListView);
}
