/*
 * Shows the quick-view classes of a graphic as a list and lets the user reorder and choose them.
 * Up, down and drag all end in Reorder, which changes the collection first, then refreshes the
 * quick view, rebuilds the rows and posts the change. EditClick runs a temporary configuration
 * tree through a replaceable function and sets the frame up again after OK. The rows hold no link
 * to their classes: a row number serves as the index into the collection, so the list has to be
 * rebuilt after each change of the order.
 */
#include "ui/graphics/frames/FRM_GraphicQVClasses.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_LayoutLists.h"

#include <QDropEvent>
#include <QHeaderView>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_GraphicQVClasses)

TYFRM_GraphicQVClasses::TYFRM_GraphicQVClasses(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 300);
    LBCaption = new TQuarvoLabel(panel);
    LBCaption->setObjectName(QStringLiteral("LBCaption"));
    LBCaption->setGeometry(8, 4, 284, 32);
    LBCaption->setWordWrap(true);
    LBCaption->setText(QStringLiteral("Use the <Edit> button to add or remove quick settings."));
    SBUp = GrfSpeedButton(panel, "SBUp", 8, 40, 10, 0, [this] { UpClick(); });
    SBDown = GrfSpeedButton(panel, "SBDown", 36, 40, 11, 0, [this] { DownClick(); });
    SBEdit = GrfSpeedButton(panel, "SBEdit", 64, 40, 3, 0, [this] { EditClick(); });
    SBEdit->setToolTip(QStringLiteral("Edit"));
    LVClasses = new TQuarvoListView(panel);
    LVClasses->setObjectName(QStringLiteral("LVClasses"));
    LVClasses->setGeometry(8, 68, 284, 196);
    LVClasses->setHeaderHidden(true);
    LVClasses->setRootIsDecorated(false);
    LVClasses->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVClasses->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVClasses->setDragDropMode(QAbstractItemView::InternalMove);
    LVClasses->header()->setStretchLastSection(true);
    // Drop events of a scrolling view arrive at its viewport, so a filter on the list itself would
    // not see them.
    LVClasses->viewport()->installEventFilter(this);
    connect(LVClasses, &QTreeWidget::itemSelectionChanged, this, [this] { SetStatus(); });
    CBSaveChanges = new TQuarvoCheckBox(panel);
    CBSaveChanges->setObjectName(QStringLiteral("CBSaveChanges"));
    CBSaveChanges->setGeometry(8, 270, 284, 20);
    CBSaveChanges->setText(QStringLiteral("Save changes within the layout overview."));
    // The clicked signal comes from the user only; setChecked in FillEdits does not emit it. The
    // option is stored as its opposite: a checked box clears the write protection.
    connect(CBSaveChanges, &QCheckBox::clicked, this, [this](bool Checked) {
        TYClass_Graphic* graphic = Graphic();
        TYClass_GraphicQVConfig* config = graphic ? QViewConfig(*graphic) : nullptr;
        if (FInSetup || !config) return;
        config->SetSaveQVWriteProtect(!Checked);
        PropertyChange(GrfChange::Modified);
    });
    EditConfigTree = [this](TYClass_QVConfigTree& Tree) {
        return ShowPropertiesDlg(&Tree, QString(), nullptr, GetCenterPos(), ewpt_Center,
                                 TPropertyEditOptions(0), 600, 500, 250, nullptr);
    };
}

TYFRM_GraphicQVClasses::~TYFRM_GraphicQVClasses()
{
    // The list is freed by the base class destructor, when this class's part of the object is
    // already gone. A selection signal sent while its rows disappear would otherwise still call
    // SetStatus.
    disconnect(LVClasses, nullptr, this, nullptr);
}

TYClass_GraphicQVClasses* TYFRM_GraphicQVClasses::Classes() const
{
    return QuarvoCast<TYClass_GraphicQVClasses>(FPropQuarvo);
}

TYClass_Graphic* TYFRM_GraphicQVClasses::Graphic() const
{
    return FPropQuarvo ? QuarvoCast<TYClass_Graphic>(FPropQuarvo->GetParentClass(TYClass_Graphic::QClass))
                       : nullptr;
}

void TYFRM_GraphicQVClasses::FillEdits()
{
    BuildList();
    TYClass_Graphic* graphic = Graphic();
    TYClass_GraphicQVConfig* config = graphic ? QViewConfig(*graphic) : nullptr;
    // Without a graphic or its configuration the box is simply unchecked.
    CBSaveChanges->setChecked(config && !config->SaveQVWriteProtect());
    SetStatus();
}

void TYFRM_GraphicQVClasses::BuildList()
{
    LVClasses->clear();
    TYClass_GraphicQVClasses* classes = Classes();
    if (!classes) return;
    // Rows are added in the order of the collection, because Reorder takes the selected row
    // numbers as class indexes.
    for (int i = 0; i < classes->Count(); ++i)
        if (TY_Quarvo* c = classes->ClassAt(i)) {
            auto* item = new QTreeWidgetItem(LVClasses);
            item->setText(0, c->GetUserClassName());
            item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
        }
}

// Walks the rows from top to bottom, so first() is the highest selected row and last() the lowest.
// UpClick and DownClick depend on that order.
QList<int> TYFRM_GraphicQVClasses::SelectedRows() const
{
    QList<int> rows;
    for (int i = 0; i < LVClasses->topLevelItemCount(); ++i)
        if (LVClasses->topLevelItem(i)->isSelected()) rows << i;
    return rows;
}

void TYFRM_GraphicQVClasses::SetStatus()
{
    // The ends of the list are not considered here: with the first row selected the up button
    // stays enabled, and UpClick does nothing.
    const bool canMove = !SelectedRows().isEmpty() && LVClasses->topLevelItemCount() > 1;
    SBUp->setEnabled(canMove);
    SBDown->setEnabled(canMove);
    SBEdit->setEnabled(true);
}

void TYFRM_GraphicQVClasses::Reorder(int Destination)
{
    TYClass_GraphicQVClasses* classes = Classes();
    if (FInSetup || !classes) return;
    QList<quint32> order;
    // Starts as 0, 1, 2 and so on; the helper rearranges these old indexes and reports the block's
    // new rows in moved. With four classes, rows 2 and 3 and destination 1, order becomes 0, 2, 3,
    // 1 and moved becomes 1, 2. When nothing would move, the method ends without a change code.
    for (int i = 0; i < classes->Count(); ++i)
        order << quint32(i);
    QList<int> moved;
    if (!MoveSelectedEntries(order, SelectedRows(), Destination, moved)) return;
    // The items keep their objects: each goes to its new place in turn.
    QList<TY_Quarvo*> items;
    // The objects are collected before the first move, since each move shifts the indexes that
    // order refers to.
    for (quint32 i : order)
        items << classes->ClassAt(int(i));
    // Places are settled from the front, so an object still to be moved sits behind place i and
    // the settled ones stay put. For A, B, C, D going to A, C, D, B: C moves from 2 to 1, then D
    // from 3 to 2, and B is already right.
    for (int i = 0; i < items.size(); ++i)
        if (const int current = classes->IndexOf(items[i]); current != i) classes->MoveItem(current, i);
    if (TYClass_Graphic* graphic = Graphic()) GraphicQuickView(*graphic).QView_RefreshClasses();
    // Clearing and selecting rows is the frame's own doing, so it runs as set-up. The moved rows
    // are selected again, which lets repeated clicks carry the same block further.
    InSetupGuard([&] {
        BuildList();
        for (int row : moved)
            if (QTreeWidgetItem* item = LVClasses->topLevelItem(row)) item->setSelected(true);
    });
    SetStatus();
    classes->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::Modified);
}

void TYFRM_GraphicQVClasses::UpClick()
{
    const QList<int> rows = SelectedRows();
    // The destination is the row above the block. A selection that includes row 0 stays where it
    // is, even if its other rows have space above them.
    if (!rows.isEmpty() && rows.first() > 0) Reorder(rows.first() - 1);
}

void TYFRM_GraphicQVClasses::DownClick()
{
    const QList<int> rows = SelectedRows();
    // Destinations count in the old order and mean "in front of", so passing one row takes last +
    // 2. With rows 0 and 1 selected the block goes in front of row 3, behind row 2.
    if (!rows.isEmpty() && rows.last() < LVClasses->topLevelItemCount() - 1) Reorder(rows.last() + 2);
}

void TYFRM_GraphicQVClasses::DragTo(int Destination)
{
    Reorder(Destination);
}

bool TYFRM_GraphicQVClasses::eventFilter(QObject* Watched, QEvent* Event)
{
    // Only a drag within the list: the classes move, the rows follow.
    if (Watched == LVClasses->viewport() && Event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (drop->source() == LVClasses) {
            const QPoint at = drop->position().toPoint();
            int destination = LVClasses->GetDragDropDestinationIndex(at.x(), at.y());
            // A negative index means that no row was hit, and the block goes to the end.
            if (destination < 0) destination = LVClasses->topLevelItemCount();
            DragTo(destination);
        }
        // The list has already been rebuilt from the collection. Had the drop counted as a move,
        // Qt would remove the dragged rows from the list afterwards, so the action is set to
        // ignore and the event goes no further.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_GraphicQVClasses::EditClick()
{
    TYClass_Graphic* graphic = Graphic();
    // EditConfigTree can be replaced from outside, and calling an empty std::function would throw.
    if (FInSetup || !graphic || !EditConfigTree) return;
    // A temporary tree under the graphic, freed in every case.
    QuarvoPtr<TY_Quarvo> made = TY_Quarvo::CreateRuntime(TYClass_QVConfigTree::QClass, graphic);
    auto* tree = QuarvoCast<TYClass_QVConfigTree>(made.get());
    if (!tree) return;
    tree->SetCheckState();
    if (EditConfigTree(*tree)) {
        GraphicQuickView(*graphic).QView_RefreshClasses();
        // The choice may have changed which classes exist, so the rows are filled from the
        // collection again before the change is posted.
        SetupEdits();
        if (TYClass_GraphicQVClasses* classes = Classes()) classes->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(GrfChange::Modified);
    }
    // Runs after OK and Cancel alike.
    SetFocusToTreeView();
}
