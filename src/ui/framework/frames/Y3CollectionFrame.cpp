/*
 * Shows the items of one collection object in a list and lets the user edit them through a column
 * of buttons, with an optional search field above the list and a hint below it. Binding an object
 * reads its options, which decide the slot of each button; filling then builds the list through a
 * view handler owned by the frame, and SetStatus enables buttons by selection and count. The
 * collection carries out the edits, and RefreshTree then passes a change on to a connected tree
 * and the host. Items keep connections to the handler, so these are cleared before rebinding or
 * freeing.
 */
#include "ui/framework/frames/Y3CollectionFrame.h"

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_Variant.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/Y3FrameDialogs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTreeWidgetItem>

// Later rules override earlier ones: the options first adjust the design slots, the special set
// then assigns every button anew, and a maximum of one item replaces all of that. ColumnVisible is
// not touched by the later steps, so a column hidden by tcfb_hidebuttons stays hidden whatever
// slots they assign.
TCollectionButtonLayout CollectionButtonLayout(TCollectionFrameOptions Options,
                                               TCollectionFrameButtons Buttons, quint16 MaxItemCount)
{
    TCollectionButtonLayout l;
    // The design: every button on its own slot, import and export hidden.
    for (int b = 0; b < csb_Count; ++b)
        l.Slot[b] = b;
    l.Slot[csb_Import] = l.Slot[csb_ImportCol] = l.Slot[csb_Export] = -1;
    // Delete, Up, Down and Work move from slots 3 to 6 to slots 0 to 3, so the hidden buttons
    // leave no gap at the top. This option wins over tcfb_hidebuttons: with both set the column
    // stays visible.
    if (Options.testFlag(tcfb_onlymovedeletebuttons)) {
        l.Slot[csb_Delete] = 0;
        l.Slot[csb_Up] = 1;
        l.Slot[csb_Down] = 2;
        l.Slot[csb_Work] = 3;
        l.Slot[csb_Add] = l.Slot[csb_Insert] = l.Slot[csb_Duplicate] = -1;
    } else if (Options.testFlag(tcfb_hidebuttons)) {
        l.ColumnVisible = false;
    }
    // Has to follow the block above, which gives Work slot 3. It has no effect with the special
    // set, which assigns Work again from its own flag.
    if (Options.testFlag(tcfb_hideworkbutton)) l.Slot[csb_Work] = -1;
    if (Options.testFlag(tcfb_SpecialButtonSet)) {
        struct Entry {
            TCollectionSlotButton Button;
            bool Shown;
        };
        // The order of this table is the order on screen. It differs from the enum, as Up and Down
        // come before Delete. One Export button serves both export flags.
        const Entry order[] = {
            {csb_Add, Buttons.testFlag(tcfbtn_Add)},
            {csb_Insert, Buttons.testFlag(tcfbtn_Insert)},
            {csb_Duplicate, Buttons.testFlag(tcfbtn_Duplicate)},
            {csb_Up, Buttons.testFlag(tcfbtn_Up)},
            {csb_Down, Buttons.testFlag(tcfbtn_Down)},
            {csb_Delete, Buttons.testFlag(tcfbtn_Delete)},
            {csb_Work, Buttons.testFlag(tcfbtn_Work)},
            {csb_Import, Buttons.testFlag(tcfbtn_Import)},
            {csb_ImportCol, Buttons.testFlag(tcfbtn_ImportCol)},
            {csb_Export, Buttons.testFlag(tcfbtn_Export) || Buttons.testFlag(tcfbtn_ExportCol)},
        };
        // Only a shown button uses up a slot, so the column closes up: with just Delete and Export
        // set, Delete gets 0 and Export gets 1.
        int slot = 0;
        for (const Entry& e : order)
            l.Slot[e.Button] = e.Shown ? slot++ : -1;
    }
    // Only a maximum of exactly 1 ends here; 0 means no limit, and 2 keeps the normal layout. It
    // comes last so that it overrides even the special set.
    if (MaxItemCount == 1) {
        for (int b = 0; b < csb_Count; ++b)
            l.Slot[b] = -1;
        l.Slot[csb_Add] = 0;
        l.Slot[csb_Delete] = 1;
    }
    return l;
}

QUARVO_FRAME_IMPL(TYFRM_Collection)

TYFRM_Collection::TYFRM_Collection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    FAutoClassValid = true;
    resize(320, 300);
    FFramePanel = new TQuarvoPanel(this);
    FFramePanel->setObjectName(QStringLiteral("FramePanel"));
    FFramePanel->setGeometry(0, 0, 320, 300);
    FPNBt = new TQuarvoPanel(FFramePanel);
    FPNBt->setObjectName(QStringLiteral("PNBt"));
    FPNBt->setGeometry(285, 0, 35, 300);
    struct Design {
        const char* Name;
        int Glyph;
        quint32 Hint;
    };
    // Indexed by TCollectionSlotButton, so the rows must keep the order of the enum. A missing row
    // would still compile and leave a null name and zeros.
    static const Design design[csb_Count] = {
        {"SB_Add", 0, 4197},      {"SB_Insert", 33, 4198},  {"SB_Duplicate", 18, 4199},
        {"SB_Delete", 1, 4200},   {"SB_Up", 10, 3227},      {"SB_Down", 11, 3228},
        {"SB_Work", 3, 3230},     {"SB_Import", 165, 2303}, {"SB_ImportCol", 165, 2303},
        {"SB_Export", 166, 2438},
    };
    // The same enum order applies here; a missing entry would compile to an empty function that
    // throws when called. Add alone passes a position, because adding may open a dialog there.
    const std::array<std::function<void()>, csb_Count> clicks = {
        [this] { AddNewElement(FButtons[csb_Add]->PopupPos()); },
        [this] { InsertElement(); },
        [this] { DuplicateElement(); },
        [this] { DeleteElements(); },
        [this] { MoveUp(); },
        [this] { MoveDown(); },
        [this] { WorkOnCollection(); },
        [this] { ImportElement(); },
        [this] { ImportCollection(); },
        [this] { ExportElements(); },
    };
    for (int b = 0; b < csb_Count; ++b) {
        auto* button = new TQuarvoSpeedButton(FPNBt);
        button->setObjectName(QLatin1String(design[b].Name));
        // SlotTop(b) gives 2, 29, 56 and so on. This is only a starting place, since SetupOptions
        // moves the shown buttons once the options are known.
        button->QuarvoSetup(5, SlotTop(b), clicks[b], design[b].Glyph, design[b].Hint, 0, 0);
        button->resize(25, 25);
        FButtons[b] = button;
    }
    const QString more = QStringLiteral("...");
    FButtons[csb_Import]->setToolTip(GetResString(2303) + more);
    FButtons[csb_ImportCol]->setToolTip(GetResString(2303) + more);
    FButtons[csb_Export]->setToolTip(GetResString(2438) + more);
    FButtons[csb_Import]->hide();
    FButtons[csb_ImportCol]->hide();
    FButtons[csb_Export]->hide();

    FPNSearch = new TQuarvoPanel(FFramePanel);
    FPNSearch->setObjectName(QStringLiteral("PNSearch"));
    FPNSearch->setGeometry(0, 0, 285, 26);
    FEdSearch = new QLineEdit(FPNSearch);
    FEdSearch->setObjectName(QStringLiteral("EdSearch"));
    FEdSearch->setGeometry(24, 2, 258, 22);
    FPNSearch->hide();
    connect(FEdSearch, &QLineEdit::textChanged, this, [this] { SearchChanged(); });

    FSeriesView = new TQuarvoListView(FFramePanel);
    FSeriesView->setObjectName(QStringLiteral("SeriesView"));
    FSeriesView->setGeometry(0, 0, 285, 270);
    FSeriesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FSeriesView->setRootIsDecorated(false);
    FSeriesView->setHeaderHidden(true);
    FSeriesView->installEventFilter(this);
    // Selection changes during setup are skipped; FillEdits calls SetStatus itself once the list
    // is built.
    connect(FSeriesView, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup) SetStatus();
    });
    connect(FSeriesView, &QTreeWidget::itemDoubleClicked, this, [this] { ListDblClick(); });
    FLBHint = new TQuarvoLabel(FFramePanel);
    FLBHint->setObjectName(QStringLiteral("LBHint"));
    FLBHint->setGeometry(0, 274, 285, 22);
    FLBHint->setWordWrap(true);
    FLBHint->hide();
    // The collection and its items are connected to this handler, and ForgetListItems recognises
    // its own connections by comparing with this pointer.
    FListHandler = std::make_unique<TYE_ComCtrlListViewHandler>(FSeriesView);
}

TYFRM_Collection::~TYFRM_Collection()
{
    // The list emits selection changes while QWidget frees it, when this
    // frame is no longer one.
    FSeriesView->disconnect(this);
    FSeriesView->removeEventFilter(this);
    FEdSearch->disconnect(this);
    // Has to happen in the destructor body: the handler is a member and is freed right after it,
    // while the items live on and would keep pointing to it.
    ForgetListItems();
}

void TYFRM_Collection::ForgetListItems()
{
    // The items must not keep list items of a view that goes away.
    if (!FPropQuarvo) return;
    // Only connections to this frame's handler are cleared. An item that has meanwhile been
    // connected to the list of another frame keeps that connection.
    for (TY_Object* o : FPropQuarvo->Items())
        if (TY_Quarvo* item = AsQuarvo(o); item && item->ListViewUI_Handler() == FListHandler.get())
            item->ListViewUI_ClearConnection();
    if (FPropQuarvo->ListViewUI_Handler() == FListHandler.get()) FPropQuarvo->ListViewUI_ClearConnection();
}

void TYFRM_Collection::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The old collection has to be released while FPropQuarvo still refers to it, so this comes
    // before the base call.
    ForgetListItems();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Starts from defaults so that nothing of the previous collection's options survives, also
    // when the new object is null.
    FCollectionOptions = TCollectionOptions();
    if (FPropQuarvo) FPropQuarvo->GetCollectionClassInfo(FCollectionOptions);
    SetupOptions();
}

void TYFRM_Collection::SetupOptions()
{
    // HintRes 0 means no hint. The label is then hidden, and PlaceControls gives its space to the
    // list.
    const QString hint = FCollectionOptions.HintRes ? GetResString(FCollectionOptions.HintRes) : QString();
    FLBHint->setText(hint);
    FLBHint->setVisible(!hint.isEmpty());
    const TCollectionButtonLayout l =
        CollectionButtonLayout(FCollectionOptions.CollectionFrameOption,
                               FCollectionOptions.CollectionFrameButton, FCollectionOptions.MaxItemCount);
    FPNBt->setVisible(l.ColumnVisible);
    for (int b = 0; b < csb_Count; ++b) {
        FButtons[b]->setVisible(l.Slot[b] >= 0);
        if (l.Slot[b] >= 0) FButtons[b]->move(5, SlotTop(l.Slot[b]));
    }
    const bool search = FCollectionOptions.CollectionFrameOption.testFlag(tcfb_SearchPanel);
    FPNSearch->setVisible(search);
    // Comes last because it reads which of the search panel, hint and button column have just been
    // hidden.
    PlaceControls();
}

void TYFRM_Collection::PlaceControls()
{
    // isHidden reports an explicit hide, so it also works before the frame itself is on screen,
    // when isVisible would be false for all children. At 320 by 300 with search, hint and buttons
    // shown, the list starts at 28 and measures 285 by 246.
    const int top = FPNSearch->isHidden() ? 0 : 28;
    const int bottom = FLBHint->isHidden() ? 0 : 26;
    const int listWidth = FPNBt->isHidden() ? FFramePanel->width() : FFramePanel->width() - 35;
    FSeriesView->setGeometry(0, top, listWidth, FFramePanel->height() - top - bottom);
}

bool TYFRM_Collection::Editable() const
{
    return !ShowDisabled();
}

void TYFRM_Collection::FillEdits()
{
    if (FCollectionOptions.CollectionFrameOption.testFlag(tcfb_DisableMultiSelect))
        FSeriesView->setSelectionMode(QAbstractItemView::SingleSelection);
    if (!FPropQuarvo) return;
    FPropQuarvo->ListViewUI_Build(FListHandler.get());
    SetStatus();
    // Property number 0 turns the check off. Duplicates only lead to a warning; the list stays
    // filled and editable. The check runs on each refill, not just on the first one.
    if (FCollectionOptions.CheckUniqueProperty != 0) {
        const QString duplicates =
            FPropQuarvo->CheckUniqueStringProperty(FCollectionOptions.CheckUniqueProperty);
        if (!duplicates.isEmpty()) ShowMessageDlg(duplicates, FPropQuarvo->GetUserClassName(), mtWarning);
    }
}

void TYFRM_Collection::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FLBHint->setText(GetResString(3256));
    FLBHint->show();
}

void TYFRM_Collection::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    SetStatus();
}

void TYFRM_Collection::SetStatus()
{
    // Without an object or an item class there is nothing to work on, so the buttons go off as a
    // whole and the options below are not consulted.
    if (!FCollectionOptions.CollectionClass || !FPropQuarvo) {
        for (TQuarvoSpeedButton* b : FButtons)
            b->setEnabled(false);
        return;
    }
    const bool editable = Editable();
    const QList<QTreeWidgetItem*> selected = FSeriesView->selectedItems();
    const int count = FSeriesView->topLevelItemCount();
    const bool any = !selected.isEmpty();
    FButtons[csb_Add]->setEnabled(editable);
    FButtons[csb_Insert]->setEnabled(editable);
    FButtons[csb_Import]->setEnabled(editable);
    FButtons[csb_ImportCol]->setEnabled(editable);
    // The count must be above the minimum: with three items a minimum of 3 forbids deleting and a
    // minimum of 2 permits it. The collection is asked last, only when the other conditions hold.
    FButtons[csb_Delete]->setEnabled(editable && any && count > FCollectionOptions.MinItemCount &&
                                     FPropQuarvo->ListViewUI_EnableDeleteItems());
    bool up = editable && any && count > 1;
    bool down = up;
    // In single selection the position matters: of three rows, the first can only go down, the
    // middle one both ways and the last only up. In extended selection two rows or more and a
    // selection are enough.
    if (FSeriesView->selectionMode() != QAbstractItemView::ExtendedSelection && any) {
        const int index = FSeriesView->indexOfTopLevelItem(selected.first());
        up = up && index > 0;
        down = down && index < count - 1;
    }
    FButtons[csb_Up]->setEnabled(up);
    FButtons[csb_Down]->setEnabled(down);
    FButtons[csb_Duplicate]->setEnabled(editable && selected.size() == 1);
    const TCollectionFrameButtons set = FCollectionOptions.CollectionFrameButton;
    // One button stands for two exports: exporting items needs a selection, exporting the
    // collection needs at least one row. With neither flag set the button stays disabled.
    FButtons[csb_Export]->setEnabled(
        editable && ((any && set.testFlag(tcfbtn_Export)) || (count > 0 && set.testFlag(tcfbtn_ExportCol))));
}

// Shared by add, insert, duplicate and the import of one item. It shows the message itself, so
// callers just return on false. A maximum of 0 means no limit; with a maximum of 3, the third item
// still passes and the fourth is refused.
bool TYFRM_Collection::CanAddElement()
{
    const quint16 max = FCollectionOptions.MaxItemCount;
    if (max != 0 && FPropQuarvo && FSeriesView->topLevelItemCount() >= max) {
        ShowMessageDlgResFmt(4244, TY_VarArgs{TY_Variant::Int32(max)}, mtInformation, 4197);
        return false;
    }
    return true;
}

TY_Quarvo* TYFRM_Collection::AddNewElement(QPoint PopupPos)
{
    if (!FPropQuarvo || !FCollectionOptions.CollectionClass) return nullptr;
    // The limit is tested first, so the collection's own hook is not called when the list is
    // already full.
    if (!CanAddElement() || !FPropQuarvo->BeforeUserAddCollectionItem()) return nullptr;
    const TCollectionFrameOptions options = FCollectionOptions.CollectionFrameOption;
    TY_Quarvo* item = nullptr;
    // The first option that matches decides: choosing a class, then taking an instance from a
    // dialog, then the collection's own dialog. With none of them set the item gets the
    // collection's standard class. A dialog that yields nothing ends the call with null. The index
    // -1 appends.
    if (options.testFlag(tcfb_selectnewclass)) {
        const TY_ClassInfo* cls = nullptr;
        if (!SelectNewCollectionItemClassDlg(FPropQuarvo, PopupPos, cls) || !cls) return nullptr;
        item = FPropQuarvo->ListViewUI_AddItem(*cls, -1, nullptr);
    } else if (options.testFlag(tcfb_addnewclassinstance)) {
        // The smart pointer keeps the instance alive until ListViewUI_AddItem has returned, so the
        // raw pointer handed over is valid during that call.
        QuarvoPtr<TY_Quarvo> instance = NewCollectionItemInstanceDlg(FPropQuarvo, PopupPos);
        if (!instance) return nullptr;
        item = FPropQuarvo->ListViewUI_AddItem(instance->ClassType(), -1, instance.get());
    } else if (!options.testFlag(tcfb_AddNewClassesUserDialog)) {
        item = FPropQuarvo->ListViewUI_AddItem(*FCollectionOptions.CollectionClass, -1, nullptr);
    } else {
        // This dialog reports only success or failure and names no item, so the whole frame is
        // refilled instead of one row being selected. Null is returned in both cases.
        if (FPropQuarvo->DoUserDlgNewCollectionItems(PopupPos)) {
            SetupEdits();
            RefreshTree();
        }
        return nullptr;
    }
    AfterItemAdded(item);
    return item;
}

void TYFRM_Collection::InsertElement()
{
    if (!FPropQuarvo || !FCollectionOptions.CollectionClass) return;
    if (!CanAddElement() || !FPropQuarvo->BeforeUserAddCollectionItem()) return;
    const TY_ClassInfo* cls = FCollectionOptions.CollectionClass;
    if (FCollectionOptions.CollectionFrameOption.testFlag(tcfb_selectnewclass)) {
        // Cleared so that the test after the dialog also catches a dialog that was accepted
        // without naming a class; otherwise the standard class would slip through.
        cls = nullptr;
        const QPoint at = FButtons[csb_Insert]->mapToGlobal(QPoint(0, 0));
        if (!SelectNewCollectionItemClassDlg(FPropQuarvo, at, cls) || !cls) return;
    }
    // Without a selection the item goes where Add would put it.
    const int index = FSeriesView->GetLastSelectedIndex();
    AfterItemAdded(FPropQuarvo->ListViewUI_AddItem(*cls, index >= 0 ? index : -1, nullptr));
}

void TYFRM_Collection::DuplicateElement()
{
    if (!FPropQuarvo || !CanAddElement()) return;
    QTreeWidgetItem* current = FSeriesView->GetFirstSelected();
    TY_Quarvo* source = current ? TQuarvoListView::ItemObjectClass(current, TY_Quarvo::QClass) : nullptr;
    // Two hooks can refuse: the general one for any new item, then one that is shown the source.
    // Neither is called when no source was found.
    if (!source || !FPropQuarvo->BeforeUserAddCollectionItem() ||
        !FPropQuarvo->BeforeUserDuplicateCollectionItem(source))
        return;
    AfterItemAdded(FPropQuarvo->ListViewUI_DuplicateItem(source, true));
}

void TYFRM_Collection::DeleteElements()
{
    if (!FPropQuarvo || FSeriesView->selectedItems().isEmpty()) return;
    // Any answer other than Yes leaves the items alone.
    if (AskMessageDlg(GetResString(1717) + QLatin1Char('?'), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    // The collection may refuse single items, so some rows can remain after a Yes. The buttons are
    // updated in any case, as selection and count may have changed.
    if (FPropQuarvo->ListViewUI_DeleteItems()) RefreshTree();
    SetStatus();
}

void TYFRM_Collection::MoveUp()
{
    // The collection does the moving and tells whether anything changed; only then is a change
    // reported. The status is refreshed either way, since a moved row may have reached the end of
    // the list.
    if (FPropQuarvo && FPropQuarvo->ListViewUI_UpItems(FSeriesView->GetFirstSelectedIndex())) RefreshTree();
    SetStatus();
}

void TYFRM_Collection::MoveDown()
{
    if (FPropQuarvo && FPropQuarvo->ListViewUI_DownItems(FSeriesView->GetFirstUnSelectedIndex()))
        RefreshTree();
    SetStatus();
}

void TYFRM_Collection::ImportElement()
{
    if (!FPropQuarvo || !CanAddElement()) return;
    const int before = FPropQuarvo->Count();
    // The collection reads one item from a file and shows the loader's error
    // itself; an empty or foreign file adds nothing.
    if (!FPropQuarvo->AddImportClassToCollection()) return;
    if (FPropQuarvo->Count() > before) {
        // Rebuilding the list gives the imported item a row, which AfterItemAdded needs in order
        // to find it.
        FPropQuarvo->ListViewUI_Build(FListHandler.get());
        AfterItemAdded(FPropQuarvo->GetLastCollectionItem());
    }
}

void TYFRM_Collection::ImportCollection()
{
    // An import of the whole collection can affect any number of rows, so the frame is refilled
    // rather than a single row added.
    if (FPropQuarvo && FPropQuarvo->ImportCollectionClass()) {
        SetupEdits();
        RefreshTree();
    }
}

void TYFRM_Collection::ExportElements()
{
    if (FPropQuarvo) FPropQuarvo->ListViewUI_ExportItems();
}

void TYFRM_Collection::WorkOnCollection()
{
    if (!FPropQuarvo) return;
    // The dialog is given the frame's area less a margin of 5 pixels on each side: 310 by 290 for
    // a frame of 320 by 300.
    if (EditCollectionDlg(FPropQuarvo, mapToGlobal(QPoint(5, 5)), width() - 10, height() - 10)) {
        SetupEdits();
        RefreshTree();
    }
    SetFocusToTreeView();
}

// The common end of add, insert, duplicate and the import of one item. A null item means that
// nothing was added, so no change is reported. The row is looked up only after RefreshTree, which
// may rebuild the list and so replace its rows.
void TYFRM_Collection::AfterItemAdded(TY_Quarvo* Item)
{
    if (!Item) return;
    RefreshTree();
    if (QTreeWidgetItem* entry = FSeriesView->FindItemByData(Item, true, true))
        entry->setText(0, Item->GetUserClassName());
    FSeriesView->setFocus();
    SetStatus();
}

void TYFRM_Collection::RefreshTree()
{
    // With FDoRefresh off, edits still change the collection, but the tree is not refreshed, no
    // change is reported and no refill takes place.
    if (!FDoRefresh || !FPropQuarvo) return;
    TY_Quarvo* node = FPropQuarvo;
    // Climbs from the collection to the nearest owner that is shown in a tree. If there is none,
    // only the tree step is skipped and the change is still reported.
    while (node && !node->TreeViewUI_HasConnection())
        node = node->ParentQuarvo;
    if (node) node->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(FCollectionOptions.PropsMsg);
    if (FCollectionOptions.NeedFullRefresh) SetupEdits();
}

void TYFRM_Collection::SearchChanged()
{
    if (FInSetup || !FPropQuarvo) return;
    TY_Quarvo* match = FPropQuarvo->CollectionClassItemBestMatch(FEdSearch->text(), true);
    // Without a match the present selection and scroll position stay as they are.
    if (!match) return;
    FSeriesView->clearSelection();
    if (QTreeWidgetItem* entry = FSeriesView->FindItemByData(match, true, false))
        FSeriesView->scrollToItem(entry, QAbstractItemView::PositionAtTop);
}

void TYFRM_Collection::ListDblClick()
{
    if (FDoRefresh) SelectTVNode(FSeriesView, false);
}

bool TYFRM_Collection::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FSeriesView && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // csb_Count stands for a key without a button. Only the plus on the keypad adds an item;
        // the one on the main keys goes on to the list.
        TCollectionSlotButton button = csb_Count;
        if (key->key() == Qt::Key_Insert)
            button = csb_Insert;
        else if (key->key() == Qt::Key_Delete)
            button = csb_Delete;
        else if (key->key() == Qt::Key_Plus && key->modifiers().testFlag(Qt::KeypadModifier))
            button = csb_Add;
        if (button != csb_Count) {
            // Consumed in any case, so that the list never acts on them itself.
            TQuarvoSpeedButton* b = FButtons[button];
            // Going through click puts the key under the same rules as the mouse: a hidden column
            // or a hidden or disabled button makes it do nothing.
            if (!FPNBt->isHidden() && !b->isHidden() && b->isEnabled()) b->click();
            return true;
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_Collection::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    // The constructor calls resize before it creates the panel, so an event that early has nothing
    // to arrange.
    if (!FFramePanel) return;
    // Client-aligned: the panel, the button column and the list follow the frame.
    FFramePanel->setGeometry(rect());
    FPNBt->setGeometry(width() - 35, 0, 35, height());
    FPNSearch->resize(width() - 35, FPNSearch->height());
    FLBHint->setGeometry(0, height() - 26, width() - 35, 22);
    // Comes after the panel has its new size, from which the list's size is computed.
    PlaceControls();
}
