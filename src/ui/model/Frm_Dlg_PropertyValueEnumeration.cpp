/*
 * Runs a pick dialog with two lists, where the upper one shows the caller's possible entries and
 * the lower one a working copy of the selected entries. Buttons, double clicks and drags all end
 * in AddEntry, RemoveEntries or SelectValueItems, which change FCurrent and LVCurrent together, so
 * that a row never outlives the object it points at. TPickListView recognises a drag from plain
 * mouse events and reports only where it ended; DropFrom decides what that means.
 * ShowPropertyValueEnumerationDlg replaces the caller's entries after OK and at no other time.
 */
#include "ui/model/Frm_Dlg_PropertyValueEnumeration.h"

#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The icon is set only if the image lists exist, and a Hint of 0 means no tooltip.
QToolButton* PickButton(QWidget* Parent, const char* Name, int Glyph, quint32 Hint)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    if (GlobalImageListsCreated()) b->setIcon(QuarvoGlyphPairIcon(Glyph));
    if (Hint) b->setToolTip(GetResString(Hint));
    b->setAutoRaise(true);
    return b;
}

TPickListView* PickList(QWidget* Parent, const char* Name, QAbstractItemView::SelectionMode Mode)
{
    auto* lv = new TPickListView(Parent);
    lv->setObjectName(QString::fromLatin1(Name));
    lv->setColumnCount(1);
    lv->setHeaderHidden(true);
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(Mode);
    return lv;
}

// Gives null for a null item too, so the result of GetFirstSelected() can be passed in without a
// test.
TY_Quarvo* ItemQuarvo(const QTreeWidgetItem* Item)
{
    return Item ? AsQuarvo(QuarvoItemObject(Item)) : nullptr;
}

TY_Quarvo* FirstSelectedQuarvo(const TQuarvoListView* View)
{
    return ItemQuarvo(View->GetFirstSelected());
}

}  // namespace

// ---- TPickListView -----------------------------------------------------------------------------------

TPickListView::TPickListView(QWidget* Parent) : TQuarvoListView(Parent)
{
    // In a Qt item view the mouse events arrive at the viewport, not at the view, so the filter
    // has to sit there.
    viewport()->installEventFilter(this);
}

// Sees the mouse events before the view does. Press, small moves and plain clicks go on to the
// view, which selects as usual; only the moves and the left release of a running drag are
// swallowed.
bool TPickListView::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched != viewport()) return TQuarvoListView::eventFilter(Watched, Event);
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(Event);
        // A press with another button clears FPressed, so only the left button can start a drag.
        // It also ends the state of a drag whose release never arrived.
        FPressed = e->button() == Qt::LeftButton;
        FDragging = false;
        FPressPos = e->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(Event);
        // The buttons held are tested as well as FPressed, so a release that went unseen cannot
        // turn later mouse moves into a drag.
        if (!FPressed || !(e->buttons() & Qt::LeftButton)) break;
        // manhattanLength adds the two distances: with a start distance of 10, a move by 6 and 4
        // starts the drag and one by 6 and 3 does not. Once started, the drag goes on even if the
        // mouse returns to the start.
        if (!FDragging &&
            (e->position().toPoint() - FPressPos).manhattanLength() >= QApplication::startDragDistance())
            FDragging = true;
        // While dragging the view's own selection does not follow the mouse.
        if (FDragging) return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(Event);
        // Remembered first because both flags are reset before the signal goes out; a slot then
        // finds Dragging() false and the list ready for the next press.
        const bool dragged = FDragging;
        FPressed = false;
        FDragging = false;
        if (dragged && e->button() == Qt::LeftButton) {
            // Sent in screen coordinates, since the receiver has to compare the point with a
            // different widget.
            emit DragReleased(viewport()->mapToGlobal(e->position().toPoint()));
            return true;
        }
        break;
    }
    default: break;
    }
    return TQuarvoListView::eventFilter(Watched, Event);
}

// ---- TFRM_Dlg_PropertyValueEnumeration ---------------------------------------------------------------

TFRM_Dlg_PropertyValueEnumeration::TFRM_Dlg_PropertyValueEnumeration(TYClass_InputPropertyValue* Value,
                                                                     const TY_Quarvo& Selected,
                                                                     const TY_Quarvo& Possible,
                                                                     QWidget* Parent)
    : TQuarvoDlgForm(Parent, Qt::Dialog | Qt::FramelessWindowHint), FValue(Value), FPossible(Possible),
      FCurrent(Selected.CreateCopy())
{
    setObjectName(QStringLiteral("FRM_Dlg_PropertyValueEnumeration"));
    resize(255, 363);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    LB1 = new QLabel(GetResStringColon(4228), this);
    LB1->setObjectName(QStringLiteral("LB1"));
    LVPossible = PickList(this, "LVPossible", QAbstractItemView::SingleSelection);
    layout->addWidget(LB1);
    layout->addWidget(LVPossible, 1);

    auto* buttons = new QHBoxLayout;
    SB_Add = PickButton(this, "SB_Add", 0, 1436);
    SB_Delete = PickButton(this, "SB_Delete", 151, 1324);
    SB_AddAll = PickButton(this, "SB_AddAll", 161, 4657);
    SB_Default = PickButton(this, "SB_Default", 162, 4656);
    for (QToolButton* b : {SB_Add, SB_Delete, SB_AddAll, SB_Default})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    LB2 = new QLabel(GetResStringColon(4229), this);
    LB2->setObjectName(QStringLiteral("LB2"));
    LVCurrent = PickList(this, "LVCurrent", QAbstractItemView::ExtendedSelection);
    layout->addWidget(LB2);
    layout->addWidget(LVCurrent, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    BtOK = PickButton(this, "BtOK", 5, 0);
    BtCancel = PickButton(this, "BtCancel", 1, 0);
    // Without the image lists these two buttons would have neither icon nor tooltip, so they show
    // text instead.
    if (!GlobalImageListsCreated()) {
        BtOK->setText(GetResString(1651));
        BtCancel->setText(GetResString(1652));
    }
    closing->addWidget(BtOK);
    closing->addWidget(BtCancel);
    layout->addLayout(closing);

    // Add all and reset take their items from the value; without one SelectValueItems returns at
    // once, so the buttons are hidden.
    const bool withValue = FValue != nullptr;
    SB_AddAll->setVisible(withValue);
    SB_Default->setVisible(withValue);

    // The rows refer to the objects in Possible itself, which the dialog neither copies nor frees.
    for (TY_Object* o : FPossible.Items())
        if (TY_Quarvo* q = AsQuarvo(o)) LVPossible->AddObject(q->GetUserClassName(), q);
    BuildCurrent();

    // AddEntry does not look for duplicates, so whoever calls it asks CanAddEntry first; the
    // double click and the drop do the same.
    connect(SB_Add, &QToolButton::clicked, this, [this] {
        if (CanAddEntry()) AddEntry();
    });
    connect(SB_Delete, &QToolButton::clicked, this, &TFRM_Dlg_PropertyValueEnumeration::RemoveEntries);
    connect(SB_AddAll, &QToolButton::clicked, this, &TFRM_Dlg_PropertyValueEnumeration::AddAll);
    connect(SB_Default, &QToolButton::clicked, this, &TFRM_Dlg_PropertyValueEnumeration::ResetToDefault);
    connect(BtOK, &QToolButton::clicked, this, &QDialog::accept);
    connect(BtCancel, &QToolButton::clicked, this, &QDialog::reject);
    connect(LVPossible, &QTreeWidget::itemSelectionChanged, this,
            &TFRM_Dlg_PropertyValueEnumeration::UpdateButtons);
    connect(LVCurrent, &QTreeWidget::itemSelectionChanged, this,
            &TFRM_Dlg_PropertyValueEnumeration::UpdateButtons);
    // A click on the row that is already selected changes no selection, so the buttons are brought
    // up to date here too.
    connect(LVPossible, &QTreeWidget::itemClicked, this, &TFRM_Dlg_PropertyValueEnumeration::UpdateButtons);
    connect(LVPossible, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (CanAddEntry()) AddEntry();
    });
    connect(LVCurrent, &QTreeWidget::itemDoubleClicked, this,
            &TFRM_Dlg_PropertyValueEnumeration::RemoveEntries);
    // Qt sends the release to the widget that took the press, so the list the drag started from
    // reports it, wherever the mouse is by then.
    connect(LVPossible, &TPickListView::DragReleased, this,
            [this](QPoint ScreenPoint) { DropFrom(LVPossible, ScreenPoint); });
    connect(LVCurrent, &TPickListView::DragReleased, this,
            [this](QPoint ScreenPoint) { DropFrom(LVCurrent, ScreenPoint); });
    UpdateButtons();
}

TFRM_Dlg_PropertyValueEnumeration::~TFRM_Dlg_PropertyValueEnumeration()
{
    // The lists are freed after this dialog's part is gone, and they tell
    // of their emptied selection on the way.
    LVPossible->disconnect(this);
    LVCurrent->disconnect(this);
    // Emptied while FCurrent still exists: members are destroyed before the base class deletes the
    // child widgets, and the rows would otherwise point at freed entries for that time.
    LVCurrent->clear();
}

// Compares names, not pointers, because the selected entries are copies and never the same objects
// as the possible ones. With B selected already, B is refused and A accepted.
bool TFRM_Dlg_PropertyValueEnumeration::CanAddEntry() const
{
    const TY_Quarvo* possible = FirstSelectedQuarvo(LVPossible);
    if (!possible) return false;
    const QString name = possible->GetUserClassName();
    for (TY_Object* o : FCurrent->Items())
        if (const TY_Quarvo* q = AsQuarvo(o); q && q->GetUserClassName() == name) return false;
    return true;
}

void TFRM_Dlg_PropertyValueEnumeration::AddEntry()
{
    const TY_Quarvo* possible = FirstSelectedQuarvo(LVPossible);
    if (!possible) return;
    // The row refers to the copy held by FCurrent, not to the possible entry, so removing it later
    // leaves LVPossible untouched. If no copy results, no row is added and the two stay in step.
    if (TY_Quarvo* copy = FCurrent->AddClassCopyToCollection(possible))
        LVCurrent->AddObject(copy->GetUserClassName(), copy);
    UpdateButtons();
}

void TFRM_Dlg_PropertyValueEnumeration::RemoveEntries()
{
    if (!FirstSelectedQuarvo(LVCurrent)) return;
    // Collected before the rows are deleted, since the rows are the only way from the selection to
    // the objects.
    QList<TY_Quarvo*> doomed;
    for (QTreeWidgetItem* item : LVCurrent->selectedItems())
        if (TY_Quarvo* q = ItemQuarvo(item)) doomed << q;
    // The items go first, so that no list item points at a freed object.
    qDeleteAll(LVCurrent->selectedItems());
    for (TY_Quarvo* q : doomed)
        FCurrent->FreeCollectionItem(q);
    // Needed after the freeing: a selection change during the deletion is handled while FCurrent
    // still holds the names, and SB_Add would stay disabled for an entry just removed.
    UpdateButtons();
}

void TFRM_Dlg_PropertyValueEnumeration::UpdateButtons()
{
    SB_Add->setEnabled(CanAddEntry());
    SB_Delete->setEnabled(FirstSelectedQuarvo(LVCurrent) != nullptr);
}

void TFRM_Dlg_PropertyValueEnumeration::BuildCurrent()
{
    LVCurrent->clear();
    for (TY_Object* o : FCurrent->Items())
        if (TY_Quarvo* q = AsQuarvo(o)) LVCurrent->AddObject(q->GetUserClassName(), q);
}

void TFRM_Dlg_PropertyValueEnumeration::SelectValueItems(bool DefaultItems)
{
    // AddAll and ResetToDefault can also be called without a value; the working copy then stays as
    // it is.
    if (!FValue) return;
    // The value's items are read, not chosen on the value: choosing them
    // there would change the value before the user decides on OK or Cancel.
    auto items = TY_Quarvo::CreateRoot<TYClass_QuarvoCollection>();
    // For a value with the enumeration 20, 25 and 30, the possible items are these three, whatever
    // is selected at the moment.
    if (DefaultItems)
        FValue->GetDefaultPickupItems(items.get());
    else
        FValue->GetPossiblePickupItems(items.get(), ipnt_listAllButton);
    // The rows go before FreeAll frees the objects behind them. The new items replace the old
    // selection and are not added to it, and the rows are built again from FCurrent.
    LVCurrent->clear();
    FCurrent->FreeAll();
    FCurrent->AddCollectionClassItems(items.get());
    BuildCurrent();
    UpdateButtons();
}

// The target is the list the drag did not start from, and a release outside its viewport does
// nothing. Dragging out of LVCurrent deletes entries and adds none to LVPossible, which keeps its
// entries throughout.
void TFRM_Dlg_PropertyValueEnumeration::DropFrom(TPickListView* Source, QPoint ScreenPoint)
{
    TPickListView* target = Source == LVPossible ? LVCurrent : LVPossible;
    if (!target->viewport()->rect().contains(target->viewport()->mapFromGlobal(ScreenPoint))) return;
    // Nothing about the dragged row is passed along: the press that began the drag went on to the
    // view and selected it, so the selection says what to move.
    if (Source == LVPossible) {
        if (CanAddEntry()) AddEntry();
    } else {
        RemoveEntries();
    }
}

// OK is a tool button and so cannot be the default push button that QDialog presses on Enter,
// which is why both Enter keys are handled here. Other keys go to the base class, Escape among
// them, which ends the dialog as Cancel does.
void TFRM_Dlg_PropertyValueEnumeration::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    TQuarvoDlgForm::keyPressEvent(Event);
}

bool ShowPropertyValueEnumerationDlg(TYClass_InputPropertyValue* Value, TY_Quarvo* Selected,
                                     const TY_Quarvo* Possible, int Width, QPoint ScreenPoint)
{
    // A missing list gives the same result as Cancel, without opening the dialog.
    if (!Selected || !Possible) return false;
    TFRM_Dlg_PropertyValueEnumeration dialog(Value, *Selected, *Possible, QApplication::activeWindow());
    dialog.resize(Width, dialog.height());
    dialog.move(ScreenPoint);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The dialog is closed but still alive, so its working copy can be read here. Emptying first
    // makes this a replacement: B before and B, A in the dialog gives B, A, not B, B, A. Pointers
    // to the old entries of Selected are invalid afterwards.
    Selected->FreeAll();
    Selected->AddCollectionClassItems(dialog.CurrentItems());
    return true;
}
