/*
 * Shows the rows of a database action as a flat list and edits or deletes the stored query behind
 * the selected one. Filling lets the action build its rows, then makes one item per listed row; an
 * item keeps just the index of its row, and clicks resolve it back through SelectedRow. The items
 * must therefore be made anew whenever rows are removed or reordered. Changes are written through
 * the action, and QueriesChanged is told after a write that succeeded.
 */
#include "ui/model/FRM_DatabaseAction_QueryGroupRestrictionView.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_DatabaseActions.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TYOMSY_System.h"

#include <QHeaderView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_DatabaseAction_QueryGroupRestrictionView)

namespace {

// Data role on column 0 that holds an item's index into the action's Rows().
constexpr int kRowRole = Qt::UserRole + 1;
constexpr int kBrokenImage = 420;

// Gives an empty icon while the global image lists do not exist or for a negative index, so the
// frame also works without them.
QIcon PropertyIcon(int Index)
{
    return GlobalImageListsCreated() && Index >= 0 ? QuarvoImages(qil_Properties).Icon(Index) : QIcon();
}

}  // namespace

// The whole trimmed text must match: " locquery " is listed, "LOCQUERY2" and an empty kind are
// not.
bool IsListedQueryKind(const QString& Kind)
{
    for (const char* kind : {"LOCQUERY", "LOCGROUP", "MESQUERY", "MESGROUP"})
        if (Kind.trimmed().compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) return true;
    return false;
}

TYFRM_DatabaseAction_QueryGroupRestrictionView::TYFRM_DatabaseAction_QueryGroupRestrictionView(
    QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    LB_Info = new TQuarvoLabel(this);
    LB_Info->setObjectName(QStringLiteral("LB_Info"));
    LB_Info->setText(GetResString(11075));
    layout->addWidget(LB_Info);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    auto tool = [bar](const char* Name, int Image, quint32 Hint) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(Name));
        b->setIcon(PropertyIcon(Image));
        b->setToolTip(GetResString(Hint));
        bar->addWidget(b);
        return b;
    };
    TBtn_Delete = tool("TBtn_Delete", 1, 1086);
    TBtn_EditProperties = tool("TBtn_EditProperties", 3, 6439);
    layout->addWidget(bar);
    List = new TQuarvoCxTreeList(this);
    List->setObjectName(QStringLiteral("List"));
    List->setRootIsDecorated(false);
    // Editing in place is off; a double click opens the permissions dialog instead.
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rest of the code addresses the columns by position: 0 object ID (hidden, also carries
    // the row index), 1 name, 2 project, 3 groups. A column put in between shifts all of these.
    List->AddColumn(11076, 80);
    List->AddColumn(2051, 200);
    List->AddColumn(2084, 200);
    List->AddColumn(11076, 80);
    List->setColumnHidden(0, true);
    List->header()->setStretchLastSection(true);
    layout->addWidget(List, 1);
    resize(560, 320);

    // Both hooks get defaults here, which a caller may replace after construction. The default
    // permission ignores the project ID it is given.
    EditRestrictions = [this](TYClass_UserRestrictions& Restrictions, QPoint At) {
        return ShowPropertiesDlg(&Restrictions, GetResStringColon(11053), nullptr, At, ewpt_Center, {}, 520,
                                 420, 0, nullptr);
    };
    MayChangeQueries = [](const QString&) { return QuarvoSystemEditMode(); };
    connect(TBtn_Delete, &QToolButton::clicked, this, [this] { TBtn_DeleteClick(); });
    connect(TBtn_EditProperties, &QToolButton::clicked, this, [this] { TBtn_EditPropertiesClick(); });
    connect(List, &QTreeWidget::itemDoubleClicked, this, [this] { TBtn_EditPropertiesClick(); });
    // The buttons depend on the selected row, so they are set again with each change of selection.
    connect(List, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
}

// May be null; the callers test for it.
TYClass_DatabaseAction_QueryGroupRestrictionView*
TYFRM_DatabaseAction_QueryGroupRestrictionView::Action() const
{
    return QuarvoCast<TYClass_DatabaseAction_QueryGroupRestrictionView>(FPropQuarvo);
}

void TYFRM_DatabaseAction_QueryGroupRestrictionView::FillEdits()
{
    // The rows must be built before the list is filled, because FillList just reads what the
    // action holds.
    if (TYClass_DatabaseAction_QueryGroupRestrictionView* action = Action()) action->BuildList();
    FillList();
    UpdateButtons();
}

void TYFRM_DatabaseAction_QueryGroupRestrictionView::FillList()
{
    List->clear();
    TYClass_DatabaseAction_QueryGroupRestrictionView* action = Action();
    if (!action) return;
    const std::vector<TQueryGroupRestrictionRow>& rows = action->Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TQueryGroupRestrictionRow& row = rows[i];
        if (!IsListedQueryKind(row.Kind)) continue;
        QTreeWidgetItem* item = List->AddItem();
        // The index counts the skipped rows too. With kinds LOCQUERY, something else, MESGROUP the
        // two items carry 0 and 2, so an item's position in the list must not be used as its row.
        item->setData(0, kRowRole, qulonglong(i));
        item->setText(0, QString::number(row.ObjectID));
        item->setText(1, row.Name);
        item->setText(2, row.ProjectName);
        item->setText(3, row.Groups);
        // A stored definition that does not load is listed so that it can
        // still be deleted; its permissions cannot be edited.
        item->setIcon(1, PropertyIcon(row.Query ? row.ImageIndex : kBrokenImage));
    }
}

// The result points into the action's vector and holds until the rows change. An item without an
// index, or with one past the end, gives null.
const TQueryGroupRestrictionRow*
TYFRM_DatabaseAction_QueryGroupRestrictionView::RowOf(const QTreeWidgetItem* Item) const
{
    const TYClass_DatabaseAction_QueryGroupRestrictionView* action = Action();
    if (!Item || !action || FHelpMode) return nullptr;
    const QVariant index = Item->data(0, kRowRole);
    if (!index.isValid() || index.toULongLong() >= action->Rows().size()) return nullptr;
    return &action->Rows()[size_t(index.toULongLong())];
}

const TQueryGroupRestrictionRow* TYFRM_DatabaseAction_QueryGroupRestrictionView::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = List->selectedItems();
    return selected.size() == 1 ? RowOf(selected.front()) : nullptr;
}

void TYFRM_DatabaseAction_QueryGroupRestrictionView::UpdateButtons()
{
    const TQueryGroupRestrictionRow* row = SelectedRow();
    // An emptied hook counts as not allowed.
    const bool allowed = row && MayChangeQueries && MayChangeQueries(row->ProjectID);
    TBtn_Delete->setEnabled(allowed);
    // A row whose definition did not load has no Query: it can be deleted but not edited.
    TBtn_EditProperties->setEnabled(allowed && row->Query);
}

void TYFRM_DatabaseAction_QueryGroupRestrictionView::TBtn_EditPropertiesClick()
{
    TYClass_DatabaseAction_QueryGroupRestrictionView* action = Action();
    const TQueryGroupRestrictionRow* row = SelectedRow();
    // The button's conditions are tested again because a double click gets here even while the
    // button is disabled.
    if (!action || !row || !row->Query || !MayChangeQueries || !MayChangeQueries(row->ProjectID)) return;
    auto* restrictions =
        static_cast<TYClass_UserRestrictions*>(row->Query->FindChildClass(TYClass_UserRestrictions::QClass));
    if (!restrictions || !EditRestrictions) return;
    // The dialog edits a copy: a cancelled dialog or a failed write leaves
    // the query as the database holds it.
    const QuarvoPtr<TY_Quarvo> before = row->Query->CreateCopy();
    // The dialog works directly on the restrictions inside the row's query; "before" is the state
    // put back when it is cancelled.
    if (!EditRestrictions(*restrictions, GetCenterPos())) {
        row->Query->AssignClass(before.get());
        return;
    }
    // Copied ahead of the write, so that the later steps do not depend on the row for them.
    const QString project = row->ProjectID;
    const qint32 id = row->ObjectID;
    try {
        action->UpdateQuery(project, id, *row->Query);
    } catch (...) {
        // The memory is brought back in line with the unchanged database first, then the error is
        // shown here, so that no exception leaves the slot.
        row->Query->AssignClass(before.get());
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    // The text is taken from the row after the write, when the row's groups reflect the new
    // restrictions.
    if (QTreeWidgetItem* item = List->currentItem()) item->setText(3, row->Groups);
    if (QueriesChanged) QueriesChanged(project);
}

void TYFRM_DatabaseAction_QueryGroupRestrictionView::TBtn_DeleteClick()
{
    TYClass_DatabaseAction_QueryGroupRestrictionView* action = Action();
    const TQueryGroupRestrictionRow* row = SelectedRow();
    // No test of row->Query here, unlike in the edit: a broken definition may be deleted.
    if (!action || !row || !MayChangeQueries || !MayChangeQueries(row->ProjectID)) return;
    // Any answer other than Yes, such as closing the box, deletes nothing.
    if (AskMessageDlg(GetResStringFmt(11125, {row->Name}), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) != mrYes)
        return;
    // The row is gone after DeleteQuery and its pointer no longer usable, but the project ID is
    // still needed for QueriesChanged.
    const QString project = row->ProjectID;
    try {
        action->DeleteQuery(project, row->ObjectID);
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
        return;
    }
    // The action's rows moved up: the items are made anew from them.
    FillList();
    UpdateButtons();
    if (QueriesChanged) QueriesChanged(project);
}

void TYFRM_DatabaseAction_QueryGroupRestrictionView::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Nothing in this class resets the flag. From here on RowOf gives null, so the sample item
    // below resolves to no row and both buttons stay disabled.
    FHelpMode = true;
    List->clear();
    QTreeWidgetItem* item = List->AddItem();
    item->setText(1, GetResString(2384) + QStringLiteral(" 1"));
    item->setIcon(1, PropertyIcon(90));
    item->setText(2, QStringLiteral("Demo Project"));
    item->setText(3, GetResString(11077));
    UpdateButtons();
}
