/*
 * Turns the bound update list into a three-column check tree and copies the checked entries out
 * again on request. FillEdits rebuilds the rows and stores each update's list index in its row;
 * GetUpdates follows that index back into the same bound list. The list must therefore not be
 * reordered between the two calls. The check state in the tree is the sole record of what the user
 * chose, and both GetUpdates and HasItemsChecked read it directly. Column widths are recomputed
 * whenever the frame or the tree's viewport is resized.
 */
#include "ui/model/FRM_ObjectTypeUpdates.h"

#include "core/TY_Resources.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"

#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYfrm_ObjectTypeUpdates)

namespace {

constexpr int kUpdateImage = 171;
// Item data role for the update's index in the bound list, kept apart from the texts and check
// state.
constexpr int kUpdateRole = Qt::UserRole + 1;

}  // namespace

TYfrm_ObjectTypeUpdates::TYfrm_ObjectTypeUpdates(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pan_Info = new QWidget(this);
    pan_Info->setObjectName(QStringLiteral("pan_Info"));
    auto* info = new QVBoxLayout(pan_Info);
    lbl_Info = new QLabel(pan_Info);
    lbl_Info->setObjectName(QStringLiteral("lbl_Info"));
    lbl_Info->setWordWrap(true);
    lbl_Info->setText(GetResString(8795));
    info->addWidget(lbl_Info);
    layout->addWidget(pan_Info);
    pan_Tree = new QWidget(this);
    pan_Tree->setObjectName(QStringLiteral("pan_Tree"));
    auto* treeLayout = new QVBoxLayout(pan_Tree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    Tree = new QTreeWidget(pan_Tree);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setRootIsDecorated(false);
    Tree->setHeaderLabels({GetResString(2516), GetResString(2806), GetResString(8784)});
    // With stretching on, Qt would size the last column itself and override the width FitColumns
    // gives it.
    Tree->header()->setStretchLastSection(false);
    treeLayout->addWidget(Tree);
    Tree->viewport()->installEventFilter(this);
    layout->addWidget(pan_Tree, 1);
    resize(640, 220);
    connect(Tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int Column) {
        // itemChanged also fires for changes made by code, such as the icon and check state set
        // while filling, so FInSetup holds those back. Tooltips change the other columns too; only
        // column 0 carries the check box.
        if (!FInSetup && Column == 0) PropertyChange(kCheckChanged);
    });
}

void TYfrm_ObjectTypeUpdates::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    FitColumns();
}

bool TYfrm_ObjectTypeUpdates::eventFilter(QObject* Watched, QEvent* Event)
{
    // The list gets its width after the frame's own resize when the frame
    // sits in a layout that is shown later.
    if (Watched == Tree->viewport() && Event->type() == QEvent::Resize) FitColumns();
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYfrm_ObjectTypeUpdates::FitColumns()
{
    // The columns share the width 70:15:15.
    const int width = Tree->viewport()->width();
    Tree->setColumnWidth(0, width * 70 / 100);
    Tree->setColumnWidth(1, width * 15 / 100);
    // The last column takes the remainder, so integer rounding leaves no gap: a width of 101 gives
    // 70, 15 and 16.
    Tree->setColumnWidth(2, width - width * 70 / 100 - width * 15 / 100);
}

void TYfrm_ObjectTypeUpdates::FillEdits()
{
    const auto* updates = QuarvoCast<TYClass_ObjectTypeUpdates>(FPropQuarvo);
    const bool forced = updates && updates->ForceUpdate;
    pan_Info->setVisible(forced);
    // Clearing comes before the null check, so a frame without an update list ends up empty
    // instead of keeping old rows.
    Tree->clear();
    if (!updates) return;
    for (int i = 0; i < updates->Count(); ++i) {
        const TYClass_ObjectTypeUpdate* update = updates->Update(i);
        if (!update) continue;
        const TYClass_ObjectType* source = update->SourceObjectType();
        const TYClass_ObjectType* dest = update->DestObjectType();
        auto* item = new QTreeWidgetItem(
            Tree, {source->DisplayNameCLDefault(), source->VersionStr(), dest->VersionStr()});
        // Null entries get no row, so row number and list index can differ: with a null at index
        // 1, the update at index 2 sits in row 1.
        item->setData(0, kUpdateRole, i);
        if (GlobalImageListsCreated()) item->setIcon(0, QuarvoImages(qil_Properties).Icon(kUpdateImage));
        item->setCheckState(0, Qt::Checked);
        // A forced update installs every row.
        if (forced) item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable & ~Qt::ItemIsEnabled);
        const QStringList log = dest->ObjectTypeVersionOptionSets()
                                    ? dest->ObjectTypeVersionOptionSets()->GetChangeLog(source->VersionStr())
                                    : QStringList();
        if (!log.isEmpty())
            for (int c = 0; c < 3; ++c)
                item->setToolTip(c, log.join(QLatin1Char('\n')));
    }
}

void TYfrm_ObjectTypeUpdates::GetUpdates(TYClass_ObjectTypeUpdates& AObjectTypeUpdates) const
{
    const auto* updates = QuarvoCast<TYClass_ObjectTypeUpdates>(FPropQuarvo);
    if (!updates) return;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = Tree->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        if (const TYClass_ObjectTypeUpdate* update = updates->Update(item->data(0, kUpdateRole).toInt()))
            AObjectTypeUpdates.AddClassCopyToCollection(update);
    }
}

bool TYfrm_ObjectTypeUpdates::HasItemsChecked() const
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        if (Tree->topLevelItem(i)->checkState(0) == Qt::Checked) return true;
    return false;
}

std::span<const TQuarvoFrameClass* const> ObjectTypeUpdateFrameClasses()
{
    // Static storage keeps the array alive after the return, since the span only points to it.
    static const TQuarvoFrameClass* const frames[] = {&TYfrm_ObjectTypeUpdates::QFrameClass};
    return frames;
}
