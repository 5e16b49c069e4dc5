/*
 * Shows two TY_Quarvo trees or single elements side by side and lets the user bring the left one,
 * the target, into line with the right one, the source. A dialog is first given its data through
 * Prepare and does its heavy work on first show: the tree dialog then fills two result trees and
 * hands the left one to a view made by a registered factory. Tree changes go through
 * SynchronizeItems and act on the live objects, so the calling function keeps a backup of the left
 * side and restores it on cancel. The property dialog changes nothing itself; accepting it tells
 * the caller to act. A plain text viewer with a save button completes the set.
 */
#include "ui/framework/frames/Dlg_Compare.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The function-local static is built on first use, so a factory can be registered even from
// another unit's static initialiser.
TQuarvoClassCompareViewFactory& CompareViewFactory()
{
    static TQuarvoClassCompareViewFactory factory;
    return factory;
}

// The states that the two sync buttons collect. ccmpst_NewClass is left out on purpose of the
// split: such elements exist only on the left, and syncing them means deletion, which DeleteItems
// handles after a question.
const QList<TClassCompareState> SyncStates{ccmpst_SameClassPropsDifferent, ccmpst_MissingClass,
                                           ccmpst_DifferentItemsOrder};

QPushButton* DialogButton(QWidget* Parent, QBoxLayout* Layout, const char* Name, const QString& Text,
                          int Width)
{
    auto* b = new QPushButton(Text, Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setFixedSize(Width, 24);
    // With auto-default off, a button does not become the default merely by getting the focus;
    // Enter reaches only a button that is made default explicitly.
    b->setAutoDefault(false);
    Layout->addWidget(b);
    return b;
}

// The user class name of the nearest ancestor in that state, or "?".
// The sides' views by the left element's compare state: an element only
// in the source has nothing to show on the target's side, and the other way
// round; a different item order shows the items.
void ComparePanelViews(TClassCompareState State, TComparePanelView& Left, TComparePanelView& Right)
{
    // Both sides start as Properties and each case overrides only what differs. For
    // ccmpst_NewClass the left keeps its properties and only the right becomes Empty.
    Left = Right = TComparePanelView::Properties;
    switch (State) {
    case ccmpst_DifferentItemsOrder: Left = Right = TComparePanelView::List; break;
    case ccmpst_MissingClass:
    case ccmpst_MissingChildClass: Left = TComparePanelView::Empty; break;
    case ccmpst_NewClass:
    case ccmpst_NewChildClass: Right = TComparePanelView::Empty; break;
    default: break;
    }
}

void FillItemList(QListWidget* List, TY_Quarvo* Element)
{
    List->clear();
    // A null element leaves the list empty, which is the normal case for a side that lacks the
    // element.
    if (!Element) return;
    for (TY_Object* o : Element->Items())
        if (o->IsQuarvo()) List->addItem(static_cast<TY_Quarvo*>(o)->GetUserClassName());
}

QString AncestorName(TY_Quarvo* Item, TClassCompareState State)
{
    TY_Quarvo* ancestor = Item ? Item->Compare_FindParentClass(State) : nullptr;
    return ancestor ? ancestor->GetUserClassName() : QStringLiteral("?");
}

}  // namespace

void SetQuarvoClassCompareViewFactory(TQuarvoClassCompareViewFactory Factory)
{
    CompareViewFactory() = std::move(Factory);
}

// ShowCompareClassesDlg asks this first and refuses to open without a factory, because the dialog
// would then have no tree to show.
bool HasQuarvoClassCompareViewFactory()
{
    return bool(CompareViewFactory());
}

// ---- Class compare dialog ----------------------------------------------------------------------

TDlg_CompareClasses::TDlg_CompareClasses(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("Dlg_CompareClasses"));
    setMinimumSize(790, 700);
    resize(840, 700);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new TQuarvoPanel(this);
    tools->setObjectName(QStringLiteral("ToolGroup"));
    auto* grid = new QGridLayout(tools);
    FMainTitle = new QLabel(tools);
    FMainTitle->setObjectName(QStringLiteral("LBMainTitle"));
    FHintTitle = new QLabel(tools);
    FHintTitle->setObjectName(QStringLiteral("LBHintTitle"));
    // Default hint, kept unless Prepare receives a non-empty HintTitle.
    FHintTitle->setText(GetResString(1369).replace(QLatin1String("%s"), GetResString(1201)));
    grid->addWidget(FMainTitle, 0, 0, 1, 4);
    grid->addWidget(FHintTitle, 1, 0, 1, 4);
    grid->addWidget(new QLabel(GetResString(5814), tools), 2, 0);
    // A button group is exclusive by default, so checking one view button in SetView unchecks the
    // previous one.
    auto* viewGroup = new QButtonGroup(this);
    struct Button {
        const char* Name;
        quint32 TextResID;
        int Glyph;
    };
    // The order is binding: the row index is cast to TClassCompareDisplay on a click, and SetView
    // uses the enum value as the index into FViewButtons.
    const Button views[] = {{"BTView_All", 1347, 456},
                            {"BTView_AllDiffs", 1348, 457},
                            {"BTView_Diffs", 1349, 458},
                            {"BTView_New", 1350, 459}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(tools);
        b->setObjectName(QString::fromLatin1(views[i].Name));
        b->setText(GetResString(views[i].TextResID));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIcon(QuarvoImages(qil_Properties).Icon(views[i].Glyph));
        b->setCheckable(true);
        viewGroup->addButton(b);
        grid->addWidget(b, 3 + i, 0);
        // Listens to clicked, not toggled: setChecked in SetView emits no clicked signal, so the
        // handler does not call itself again.
        connect(b, &QToolButton::clicked, this, [this, i] { SetView(TClassCompareDisplay(i)); });
        FViewButtons.push_back(b);
    }
    grid->addWidget(new QLabel(GetResString(3526), tools), 2, 1);
    // The order must match the ab_ constants, which index FActionButtons, and the first four must
    // also follow the view's tool numbers 4 to 7 used in UpdateActionButtons.
    const Button actions[] = {{"BTAction_SyncSelected", 1352, 35},  {"BTAction_SyncAll", 1353, 112},
                              {"BTAction_DeleteSelected", 1354, 4}, {"BTAction_DeleteAll", 1361, 216},
                              {"BTAction_Expand", 5193, 99},        {"BTAction_Collapse", 5194, 172}};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(tools);
        b->setObjectName(QString::fromLatin1(actions[i].Name));
        b->setText(GetResString(actions[i].TextResID));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIcon(QuarvoGlyphPairIcon(actions[i].Glyph));
        // Fills column by column, three rows each: index 2 lands in row 5, column 1, and index 4
        // in row 4, column 2.
        grid->addWidget(b, 3 + i % 3, 1 + i / 3);
        FActionButtons.push_back(b);
    }
    connect(FActionButtons[ab_SyncSelected], &QToolButton::clicked, this, [this] { SyncSelected(); });
    connect(FActionButtons[ab_SyncAll], &QToolButton::clicked, this, [this] { SyncAll(); });
    connect(FActionButtons[ab_DeleteSelected], &QToolButton::clicked, this, [this] { DeleteItems(true); });
    connect(FActionButtons[ab_DeleteAll], &QToolButton::clicked, this, [this] { DeleteItems(false); });
    layout->addWidget(tools);

    // The view is optional. Without a factory the pointer stays null, which is why the other
    // methods test it before use.
    if (CompareViewFactory()) FClassCompareView = CompareViewFactory()(this);
    if (FClassCompareView) {
        FClassCompareView->SetVisibleItemsOnly(true);
        FClassCompareView->SetDragDropSupport(false);
        FClassCompareView->OnToolStateChanged = [this] { UpdateActionButtons(); };
        FClassCompareView->OnShowDetails = [this](TY_Quarvo* Item) { ShowDetails(Item); };
        layout->addWidget(FClassCompareView->Widget(), 1);
        // Connected only when the view exists, so these two handlers can use it without a test.
        connect(FActionButtons[ab_Expand], &QToolButton::clicked, this,
                [this] { FClassCompareView->Expand(); });
        connect(FActionButtons[ab_Collapse], &QToolButton::clicked, this,
                [this] { FClassCompareView->Collapse(); });
    }
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    FButtonHelp = DialogButton(this, bottom, "ButtonHelp", GetResString(2684), 100);
    FButtonOK = DialogButton(this, bottom, "ButtonOK", GetResString(1651), 100);
    FButtonCancel = DialogButton(this, bottom, "ButtonCancel", GetResString(1652), 100);
    FButtonOK->setDefault(true);
    layout->addLayout(bottom);
    connect(FButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(FHelpClassID); });
}

TDlg_CompareClasses::~TDlg_CompareClasses()
{
    // The view lets go of the result trees before they are freed.
    if (FClassCompareView) FClassCompareView->InitClassConnection(nullptr);
    // Ends the view while the dialog is still whole, since its callbacks hold a pointer to this
    // dialog.
    FClassCompareView.reset();
}

// Must run before the dialog is shown. It only stores the two elements; the comparison happens in
// the first showEvent, so both must still be alive then.
void TDlg_CompareClasses::Prepare(TY_Quarvo* Left, TY_Quarvo* Right, const QString& Caption,
                                  const QString& MainTitle, const QString& HintTitle,
                                  const QString& LeftCaption, const QString& RightCaption, qint32 HelpClassID,
                                  quint8 StartView, bool ReadOnly)
{
    setWindowTitle(Caption);
    FMainTitle->setText(MainTitle);
    if (!HintTitle.isEmpty()) FHintTitle->setText(HintTitle);
    if (FClassCompareView) {
        FClassCompareView->SetLeftCaption(LeftCaption);
        FClassCompareView->SetRightCaption(RightCaption);
    }
    // Keeps the value within the four view buttons: 2 is taken as it is, while 3 or anything
    // above, such as 7, becomes ccmpstd_New.
    FDisplay = StartView <= 2 ? TClassCompareDisplay(StartView) : ccmpstd_New;
    FViewButtons[size_t(FDisplay)]->setChecked(true);
    FLeftClass = Left;
    FRightClass = Right;
    FHelpClassID = HelpClassID;
    // Zero or a negative id means there is no help topic, so the button disappears.
    FButtonHelp->setVisible(HelpClassID > 0);
    FReadOnly = ReadOnly;
}

void TDlg_CompareClasses::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // Qt can send further show events, for instance after hiding and showing again. Comparing
    // again would rebuild the result trees under the user's hands, so it happens once.
    if (FShown) return;
    FShown = true;
    CompareAndShow();
}

void TDlg_CompareClasses::CompareAndShow()
{
    if (!FClassCompareView || !FLeftClass || !FRightClass) return;
    // The view must drop the old nodes first, because the two assignments below replace the result
    // trees it may still point into.
    FClassCompareView->InitClassConnection(nullptr);
    FLeftResult = TY_Quarvo::CreateRoot(TYClass_QuarvoCompareResult::QClass);
    FRightResult = TY_Quarvo::CreateRoot(TYClass_QuarvoCompareResult::QClass);
    FLeftClass->Compare_CompareClasses(FRightClass, FLeftResult.get(), FRightResult.get());
    // The roots are only containers; the compared element is the first child of the left one. It
    // may be null, in which case the view is connected to nothing and no node is expanded.
    TY_Quarvo* first = FLeftResult->AtQuarvo(0);
    FClassCompareView->InitClassConnection(first);
    if (first) first->TreeViewUI_ExpandNode(true);
    // The display filter is applied after the tree is connected, and the buttons last, as their
    // state is asked from the view.
    SetView(FDisplay);
    UpdateActionButtons();
}

void TDlg_CompareClasses::SetView(TClassCompareDisplay Display)
{
    // Remembered even without a view, because SynchronizeItems applies the current display again
    // after each change.
    FDisplay = Display;
    FViewButtons[size_t(Display)]->setChecked(true);
    if (FClassCompareView) FClassCompareView->SetClassCompareDisplay(Display);
}

void TDlg_CompareClasses::UpdateActionButtons()
{
    // Tool numbers 4 to 7 belong to buttons 0 to 3, so tool 6 drives BTAction_DeleteSelected.
    // Expand and Collapse are not touched and stay usable in read-only mode.
    for (int tool = 4; tool <= 7; ++tool)
        FActionButtons[size_t(tool - 4)]->setEnabled(!FReadOnly && FClassCompareView &&
                                                     FClassCompareView->ToolEnabled(tool));
}

// The one place where the tree dialog changes data, for syncing and deleting alike. The order is:
// detach tree nodes, synchronise, rebuild nodes, free removed items. An empty list returns early,
// so it neither counts as a user action nor redraws the view.
void TDlg_CompareClasses::SynchronizeItems(const std::vector<TY_Quarvo*>& Items)
{
    if (Items.empty() || !FClassCompareView) return;
    FClassCompareView->BeginUpdate();
    // Calls EndUpdate on every way out, so BeginUpdate stays balanced. It runs after the last
    // statement, and thus after the filter has been applied again.
    struct End {
        IQuarvoClassCompareView* View;
        ~End() { View->EndUpdate(); }
    } end{FClassCompareView.get()};
    // Tells ShowCompareClassesDlg that the left element may have changed and must be restored if
    // the user cancels.
    FUserAction = true;
    // The states are recorded before anything is synchronised, since the later loops must follow
    // the state each item had at the start and not one it may have afterwards.
    std::vector<TClassCompareState> states;
    for (TY_Quarvo* item : Items) {
        states.push_back(item->Compare_GetCompareState());
        // An item that exists only on the left leaves the tree completely. The others keep their
        // own node and lose just the child nodes, which are created anew after the
        // synchronisation.
        if (states.back() == ccmpst_NewClass)
            item->TreeViewUI_RemoveClass();
        else
            item->TreeViewUI_DeleteChildNodes();
    }
    // Items without compare info are skipped here but still pass through the node steps around
    // this loop.
    for (TY_Quarvo* item : Items)
        if (TY_QuarvoCompare* info = item->Compare_CompareInfo())
            item->Compare_SynchronizeRightClass(info->CompareResultClass);
    for (size_t i = 0; i < Items.size(); ++i)
        if (states[i] != ccmpst_NewClass) {
            Items[i]->TreeViewUI_CreateChildNodes();
            Items[i]->TreeViewUI_ExpandNode(true);
        }
    // Comes last because the loops above still use these items. Afterwards the caller must not
    // touch the pointers of items that were ccmpst_NewClass.
    for (size_t i = 0; i < Items.size(); ++i)
        if (states[i] == ccmpst_NewClass && Items[i]->ParentQuarvo) Items[i]->ParentQuarvo->FreeI(Items[i]);
    // The states have changed, so the view checks its display option and the current filter is set
    // again.
    FClassCompareView->CheckDisplayOption();
    SetView(FDisplay);
}

void TDlg_CompareClasses::SyncSelected()
{
    if (!FClassCompareView) return;
    std::vector<TY_Quarvo*> items;
    // The second argument limits the collection to the selection; SyncAll passes false here to get
    // the whole tree.
    FClassCompareView->GetSyncClasses(items, true, SyncStates);
    SynchronizeItems(items);
    UpdateActionButtons();
}

void TDlg_CompareClasses::SyncAll()
{
    if (!FClassCompareView) return;
    std::vector<TY_Quarvo*> items;
    FClassCompareView->GetSyncClasses(items, false, SyncStates);
    SynchronizeItems(items);
    // Adding the missing items can leave an order that differs only now.
    items.clear();
    FClassCompareView->GetSyncClasses(items, false, {ccmpst_DifferentItemsOrder});
    SynchronizeItems(items);
    UpdateActionButtons();
}

// Deletes elements that exist only on the left. There is no separate delete routine:
// SynchronizeItems removes items whose state is ccmpst_NewClass.
void TDlg_CompareClasses::DeleteItems(bool SelectedOnly)
{
    if (!FClassCompareView) return;
    std::vector<TY_Quarvo*> items;
    FClassCompareView->GetSyncClasses(items, SelectedOnly, {ccmpst_NewClass});
    if (items.empty()) return;
    // The question names the number of items and the left caption, so three collected items put 3
    // into the text.
    const QString text = GetResStringFmt(1338, TY_VarArgs{TY_Variant::Int32(qint32(items.size())),
                                                          TY_Variant(FClassCompareView->GetLeftCaption())}) +
                         QLatin1Char('\n') + GetResString(5172);
    // Any answer but Yes, closing the box included, leaves the tree as it is.
    if (AskMessageDlg(text, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                      mtConfirmation) != mrYes)
        return;
    SynchronizeItems(items);
    UpdateActionButtons();
}

void TDlg_CompareClasses::ShowDetails(TY_Quarvo* Item)
{
    // Without compare info there is no counterpart to show, so the call does nothing.
    TY_QuarvoCompare* info = Item ? Item->Compare_CompareInfo() : nullptr;
    if (!info || !FClassCompareView) return;
    TDlg_CompareProperties dialog(this);
    // Option 1 shows the action button. The right side comes from the compare info and may be
    // missing for an element that exists only on the left.
    dialog.Prepare(Item, info->CompareResultClass, FClassCompareView->GetLeftCaption(), 1, FFrameClasses);
    // The property dialog only reports the decision; the change is made here. For a
    // ccmpst_NewClass item this frees it, so Item must not be used below.
    if (dialog.exec() == QDialog::Accepted) SynchronizeItems({Item});
    UpdateActionButtons();
}

// Returns true only when the user confirms with OK. Changes are made on Left while the dialog is
// open; OK simply keeps them. Null arguments or a missing view factory give false without showing
// anything.
bool ShowCompareClassesDlg(TY_Quarvo* Left, TY_Quarvo* Right, const QString& Caption,
                           const QString& MainTitle, const QString& HintTitle, const QString& LeftCaption,
                           const QString& RightCaption, qint32 HelpClassID, quint8 StartView, bool ReadOnly)
{
    if (!Left || !Right || !HasQuarvoClassCompareViewFactory()) return false;
    // The copy is made before the dialog opens and has the same class type as Left, so it can be
    // assigned back as a whole.
    QuarvoPtr<TY_Quarvo> backup = TY_Quarvo::CreateRoot(Left->ClassType());
    backup->AssignClass(Left);
    bool ok = false;
    bool changed = false;
    {
        // The inner block destroys the dialog with its view and result trees before Left is
        // overwritten below.
        TDlg_CompareClasses dialog;
        dialog.MoveToParentCenter();
        dialog.Prepare(Left, Right, Caption, MainTitle, HintTitle, LeftCaption, RightCaption, HelpClassID,
                       StartView, ReadOnly);
        ok = dialog.exec() == QDialog::Accepted;
        changed = dialog.UserAction();
    }
    // Restores only after a cancel with real changes; an untouched Left is not reassigned.
    if (!ok && changed) Left->AssignClass(backup.get());
    return ok;
}

// ---- Property compare dialog -------------------------------------------------------------------

TDlg_CompareProperties::TDlg_CompareProperties(QWidget* Parent)
    : TQuarvoDlgForm(Parent), FLeftFrameHandler(std::make_unique<TQuarvoFrameHandler>()),
      FRightFrameHandler(std::make_unique<TQuarvoFrameHandler>())
{
    setObjectName(QStringLiteral("Dlg_CompareProperties"));
    setMinimumSize(500, 250);
    resize(794, 632);
    auto* layout = new QVBoxLayout(this);
    // No margins and no spacing, so the dialog height in BuildSides is exactly the sum of the
    // three areas.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FTopPanel = new TQuarvoPanel(this);
    FTopPanel->setObjectName(QStringLiteral("TopPanel"));
    FTopPanel->setFixedHeight(56);
    FLBComment = new QLabel(FTopPanel);
    FLBComment->setObjectName(QStringLiteral("LBComment"));
    FLBComment->setGeometry(8, 6, 760, 18);
    FLBDest = new QLabel(GetResString(4139) + QLatin1Char(':'), FTopPanel);
    FLBDest->setObjectName(QStringLiteral("LBDest"));
    FLBDest->setGeometry(8, 34, 300, 18);
    FLBSource = new QLabel(GetResString(3564) + QLatin1Char(':'), FTopPanel);
    FLBSource->setObjectName(QStringLiteral("LBSource"));
    FLBSource->setGeometry(400, 34, 300, 18);
    layout->addWidget(FTopPanel);
    FPropertiesArea = new QWidget(this);
    FPropertiesArea->setObjectName(QStringLiteral("PropertiesArea"));
    FLeftPanel = new TQuarvoPanel(FPropertiesArea);
    FLeftPanel->setObjectName(QStringLiteral("LeftPropertyPanel"));
    FRightPanel = new TQuarvoPanel(FPropertiesArea);
    FRightPanel->setObjectName(QStringLiteral("RightPropertyPanel"));
    // Creates the hidden notice that fills a side whose element does not exist. BuildSides decides
    // whether it is shown.
    const auto missingPanel = [this](TQuarvoPanel* Side, const char* Name, quint32 Caption) {
        auto* panel = new TQuarvoCaptionPanel(Side);
        panel->setObjectName(QString::fromLatin1(Name));
        panel->SetCaption(GetResString(Caption));
        panel->SetHAlignment(Qt::AlignHCenter);
        panel->SetVAlignment(Qt::AlignVCenter);
        panel->SetWordWrap(true);
        panel->hide();
        return panel;
    };
    FLeftMissingPanel = missingPanel(FLeftPanel, "LeftMissingPanel", 1339);
    FRightMissingPanel = missingPanel(FRightPanel, "RightMissingPanel", 1320);
    // These lists are for viewing only: no selection and no focus.
    const auto itemList = [](TQuarvoPanel* Side, const char* Name) {
        auto* list = new QListWidget(Side);
        list->setObjectName(QString::fromLatin1(Name));
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFocusPolicy(Qt::NoFocus);
        list->hide();
        return list;
    };
    FLeftItemList = itemList(FLeftPanel, "LeftItemList");
    FRightItemList = itemList(FRightPanel, "RightItemList");
    FTransparentPanel = new TQuarvoTransparentPanel(FPropertiesArea);
    FTransparentPanel->setObjectName(QStringLiteral("TransparentPanel"));
    layout->addWidget(FPropertiesArea, 1);
    FBottomPanel = new TQuarvoPanel(this);
    FBottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    FBottomPanel->setFixedHeight(40);
    auto* buttons = new QHBoxLayout(FBottomPanel);
    buttons->setContentsMargins(8, 8, 8, 8);
    FBTAction = new QPushButton(FBottomPanel);
    FBTAction->setObjectName(QStringLiteral("BT_Action"));
    FBTAction->setFixedSize(220, 24);
    FBTAction->setAutoDefault(false);
    buttons->addWidget(FBTAction);
    buttons->addStretch(1);
    FButtonHelp = DialogButton(FBottomPanel, buttons, "ButtonHelp", GetResString(2684), 90);
    FButtonHelp->hide();
    FButtonCancel = DialogButton(FBottomPanel, buttons, "ButtonCancel", GetResString(3195), 90);
    layout->addWidget(FBottomPanel);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog is accepted only after TryAction agrees; declining the question there keeps it
    // open.
    connect(FBTAction, &QPushButton::clicked, this, [this] {
        if (TryAction()) accept();
    });
}

TDlg_CompareProperties::~TDlg_CompareProperties()
{
    // The frames go while the panels that host them still exist; Qt deletes the child widgets
    // later, in the base class destructor.
    FLeftFrameHandler->ClearFrames();
    FRightFrameHandler->ClearFrames();
}

// Fills texts, colours and lists, and stores what BuildSides needs on first show. Left and Right
// may both be null: without Left the state is ccmpst_Unknown, and without either one no property
// is highlighted.
void TDlg_CompareProperties::Prepare(TY_Quarvo* Left, TY_Quarvo* Right, const QString& ClassDescription,
                                     int DlgOptions, const TQuarvoFrameClasses* Registry)
{
    FLeftCompareWork = Left;
    FRightCompareWork = Right;
    FClassDescription = ClassDescription;
    FDlgOptions = DlgOptions;
    FLeftFrameHandler->SetFrameClasses(Registry);
    FRightFrameHandler->SetFrameClasses(Registry);
    // Taken now, before this dialog is shown and becomes the active window itself.
    FUICenter = QuarvoUIBridge().UICurrentActiveCenter();
    setWindowTitle(GetResString(1337) + QStringLiteral(": ") + (Left ? Left->GetUserClassName() : QString()));
    FDifferentProperties.clear();
    if (Left && Right) {
        QStringList idents;
        Left->Compare_ClassPropertiesDifferent(Right, idents);
        // Sorted and without repeats, so Width, Color, Width becomes Color, Width.
        idents.sort();
        idents.removeDuplicates();
        FDifferentProperties = idents;
    }

    const TClassCompareState state = Left ? Left->Compare_GetCompareState() : ccmpst_Unknown;
    ComparePanelViews(state, FLeftPanelView, FRightPanelView);
    FillItemList(FLeftItemList, Left);
    FillItemList(FRightItemList, Right);
    // Only the lowest bit counts: 1 and 3 offer the action, 0 and 2 only display.
    const bool withAction = (DlgOptions & 1) != 0;
    struct Row {
        quint32 Action;
        int Glyph;
        QString Comment;
        QColor Colour;
    };
    const QColor green(0, 128, 0), red(Qt::red), blue(Qt::blue);
    // Action 0 means that no button is offered. ccmpst_Unknown keeps this row and so shows an
    // empty comment.
    Row row{0, 0, QString(), QColor(Qt::black)};
    switch (state) {
    case ccmpst_SameClass: row = {0, 0, GetResString(1336), green}; break;
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent: row = {1318, 362, GetResString(1340), red}; break;
    case ccmpst_NewClass: row = {1346, 256, GetResString(1362), blue}; break;
    // A child of a new element cannot be handled on its own, so there is no action; the comment
    // names the ancestor that carries the state, or "?" if none is found.
    case ccmpst_NewChildClass:
        row = {0, 0, GetResString(1365).replace(QLatin1String("%s"), AncestorName(Left, ccmpst_NewClass)),
               blue};
        break;
    case ccmpst_MissingClass: row = {1366, 453, GetResString(withAction ? 1341 : 1339), blue}; break;
    case ccmpst_MissingChildClass:
        row = {0, 0,
               withAction
                   ? GetResString(1343).replace(QLatin1String("%s"), AncestorName(Left, ccmpst_MissingClass))
                   : GetResString(1339),
               blue};
        break;
    case ccmpst_DifferentItemsOrder: row = {1397, 362, GetResString(1396), red}; break;
    case ccmpst_Unknown: break;
    }
    FLBComment->setText(row.Comment);
    QPalette palette = FLBComment->palette();
    palette.setColor(QPalette::WindowText, row.Colour);
    FLBComment->setPalette(palette);
    FBTAction->setVisible(withAction && row.Action != 0);
    if (row.Action) {
        FBTAction->setText(GetResString(row.Action));
        FBTAction->setIcon(QuarvoImages(qil_Properties).Icon(row.Glyph));
    }
}

// Creates the frames and derives all sizes from them. It runs once, after Prepare. Both sides get
// the same width and height, so matching properties stand next to each other.
void TDlg_CompareProperties::BuildSides()
{
    int height = 400;
    int sideWidth = 400;
    const bool lists = FLeftPanelView == TComparePanelView::List;
    if (lists) {
        // The lists get no cover panel. The pointer is cleared because the end of this method
        // tests it.
        delete FTransparentPanel;
        FTransparentPanel = nullptr;
    } else {
        int leftHeight = 0;
        int rightHeight = 0;
        int design = 0;
        if (FLeftPanelView == TComparePanelView::Properties) {
            FLeftFrameHandler->MakePropertyFrame(FLeftPanel, FLeftCompareWork, nullptr, leftHeight);
            FLeftFrameHandler->HighlightProperties(FDifferentProperties);
            design = FLeftFrameHandler->MaxDesignWidth();
        }
        if (FRightPanelView == TComparePanelView::Properties) {
            FRightFrameHandler->MakePropertyFrame(FRightPanel, FRightCompareWork, nullptr, rightHeight);
            FRightFrameHandler->HighlightProperties(FDifferentProperties);
            // A side without the element takes its measures from the other.
            if (FLeftPanelView != TComparePanelView::Properties)
                design = FRightFrameHandler->MaxDesignWidth();
        }
        // A design width of 380 gives sides of 390 and an area of 780. The right height wins if
        // there is one: 250 left and 320 right give 320, while 250 and 0 give 250.
        sideWidth = design + 10;
        height = rightHeight > 0 ? rightHeight : leftHeight;
        // The caption of a missing element needs room even beside no frames.
        const bool missing =
            FLeftPanelView == TComparePanelView::Empty || FRightPanelView == TComparePanelView::Empty;
        // With no frames on the other side the width would be just 10, too narrow for the caption,
        // so the starting measures return.
        if (missing && design <= 0) sideWidth = 400;
        if (missing && height <= 0) height = 400;
    }
    FLeftPanel->setGeometry(0, 0, sideWidth, height);
    FRightPanel->setGeometry(sideWidth, 0, sideWidth, height);
    // Leaves a border of 4 pixels: a side of 400 gives a widget 392 wide. The height is held at 0
    // or above for very low sides.
    const auto placeOn = [&](QWidget* Widget, bool Shown) {
        Widget->setVisible(Shown);
        if (Shown) Widget->setGeometry(4, 4, sideWidth - 8, std::max(0, height - 8));
    };
    placeOn(FLeftMissingPanel, FLeftPanelView == TComparePanelView::Empty);
    placeOn(FRightMissingPanel, FRightPanelView == TComparePanelView::Empty);
    placeOn(FLeftItemList, lists);
    placeOn(FRightItemList, lists);
    for (auto* handler : {FLeftFrameHandler.get(), FRightFrameHandler.get()})
        for (const QPointer<TQuarvoCaptionPanel>& p : handler->ActivePropertyFrames())
            if (p) {
                p->resize(sideWidth, p->height());
                if (TY3PropertyFrame* f = TQuarvoFrameHandler::PanelFrame(p)) {
                    f->SetNewWidth(sideWidth - 12);
                    f->FitToFramePanel();
                }
            }
    // Puts the source label above the right side, at 408 for a side width of 400.
    FLBSource->move(sideWidth + 8, FLBSource->y());
    FPropertiesArea->setFixedSize(2 * sideWidth, height);
    if (FTransparentPanel) {
        FTransparentPanel->setGeometry(0, 0, 2 * sideWidth, height);
        // Raised last, so that it lies above the frames created after it.
        FTransparentPanel->raise();
    }
    // Allows narrow sides to go below 500: two sides of 200 give a minimum width of 400.
    setMinimumSize(qMin(500, 2 * sideWidth), 250);
    resize(2 * sideWidth, FTopPanel->height() + height + FBottomPanel->height());
    // Centring needs the final size, so it follows the resize.
    MoveToPosition(FUICenter, ewpt_Center);
}

void TDlg_CompareProperties::showEvent(QShowEvent* Event)
{
    if (!FBuilt) {
        FBuilt = true;
        // Built before the base class handles the event, so the dialog appears with its final size
        // and position.
        BuildSides();
    }
    TQuarvoDlgForm::showEvent(Event);
}

// Asks only when the action would delete, that is for an element existing only on the left. Other
// states agree at once. Nothing is changed here.
bool TDlg_CompareProperties::TryAction()
{
    if (FLeftCompareWork && FLeftCompareWork->Compare_GetCompareState() == ccmpst_NewClass) {
        const QString text =
            GetResStringFmt(1338, TY_VarArgs{TY_Variant::Int32(1), TY_Variant(FClassDescription)}) +
            QLatin1Char('\n') + GetResString(5172);
        return AskMessageDlg(text, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                             mtConfirmation) == mrYes;
    }
    return true;
}

void TDlg_CompareProperties::keyPressEvent(QKeyEvent* Event)
{
    // Qt offers a plain Tab to focusNextPrevChild first; this catches what still arrives here,
    // such as Tab with Ctrl. Other keys, Escape included, go to the base class.
    if (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab) {
        Event->accept();
        return;
    }
    TQuarvoDlgForm::keyPressEvent(Event);
}

// Child widgets pass the request up to their window, so this one override stops Tab in the frames
// too. True reports the key as handled.
bool TDlg_CompareProperties::focusNextPrevChild(bool Next)
{
    Q_UNUSED(Next);
    // The frames are for looking only: Tab moves nowhere.
    return true;
}

// Left is required, Right may be null. True means that the user chose the action and confirmed it
// where asked; carrying it out is up to the caller.
bool ShowComparePropertiesDlg(TY_Quarvo* Left, TY_Quarvo* Right, const QString& ClassDescription,
                              int DlgOptions)
{
    if (!Left) return false;
    TDlg_CompareProperties dialog;
    dialog.Prepare(Left, Right, ClassDescription, DlgOptions);
    return dialog.exec() == QDialog::Accepted;
}

// ---- Protocol dialog ----------------------------------------------------------------------------

TDlgShowProtokoll::TDlgShowProtokoll(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgShowProtokoll"));
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    FLabel = new QLabel(this);
    FLabel->setObjectName(QStringLiteral("LBProtokoll"));
    layout->addWidget(FLabel);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("MemoProtokoll"));
    FMemo->setReadOnly(true);
    FMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(FMemo, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = DialogButton(this, buttons, "ButtonSave", GetResString(6025), 90);
    buttons->addStretch(1);
    QPushButton* close = DialogButton(this, buttons, "ButtonClose", GetResString(1659), 90);
    // Enter closes the window, as this is the only default button.
    close->setDefault(true);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TDlgShowProtokoll::Save);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlgShowProtokoll::Prepare(const QStringList& Lines, const QString& Caption, const QString& LabelText)
{
    setWindowTitle(Caption);
    FLabel->setText(LabelText);
    // One list entry becomes one line; an entry that contains a line break takes several.
    FMemo->setPlainText(Lines.join(QLatin1Char('\n')));
}

// Writes the text as the memo holds it. Kept apart from Save, so a file can be written without the
// file dialog.
void TDlgShowProtokoll::SaveTo(const QString& FileName)
{
    SaveTextToFileEnc(FileName, FMemo->toPlainText());
}

void TDlgShowProtokoll::Save()
{
    QString fileName;
    // A cancelled file dialog ends here and nothing is written.
    if (!ExecuteSaveDialogFilter(GetResString(2773), fileName, QStringLiteral("Protokoll"), false)) return;
    SaveTo(fileName);
}

// Modal: returns only after the window is closed, and gives no result because there is nothing to
// decide.
void ShowProtokollDlg(const QStringList& Lines, const QString& Caption, const QString& LabelText)
{
    TDlgShowProtokoll dialog;
    dialog.Prepare(Lines, Caption, LabelText);
    dialog.MoveToParentCenter();
    dialog.exec();
}
