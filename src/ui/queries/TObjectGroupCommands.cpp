/*
 * Adds, deletes and edits groups of objects in the database tree, and refreshes the names stored
 * in them. A command takes its node from YOMClass, checks it in PrepareNode and looks the
 * definition up again when it runs. The editor works on FWorkQuery, a copy of the node's query,
 * and fills its list from that copy, so a list row is also the object's position in the query.
 * Saving goes through WriteGroupDefinition first and GiveNodeTheGroup second; this order has to
 * stay, or a failed write would leave the node showing a group that was not stored.
 */
#include "ui/queries/TObjectGroupCommands.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYDO_RowTypes.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOMDB_QueryNode.h"
#include "ui/queries/methods/GroupObjectNames.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The open methods let go of the selected node before it goes.
inline constexpr int GroupCodeRemoveSelectedObject = 5;
// The main window shows the selected node's methods again.
inline constexpr int GroupCodeShowMethods = 6;

// Null gives false, so callers can pass YOMClass() straight in.
bool IsGroupQueryNode(const TYOM_Elementar* Node)
{
    return Node && (Node->NodeKind() == yomk_ObjectQuery || Node->NodeKind() == yomk_MesQuery);
}

// The node's project or database lets the user change its queries and groups.
bool GroupMayEditQueries(TYOM_Elementar& Node)
{
    TYClass_Database* db = Node.GetDatabase();
    // A read-only database settles the answer before project rights are looked at.
    if (!db || db->INFO_StateIsReadOnly()) return false;
    const QString prj = Node.PRJ_ID();
    // An empty project id means a database-wide query: there is no project to ask, and a writable
    // database is enough.
    if (prj.isEmpty()) return true;
    return db->PROJECT_CanEditQueries(prj) && !db->PROJECT_IsReadOnly(prj);
}

// A stored group on the node: its definition, pool and collection.
struct TGroupDefinition {
    TYClass_Database* Database = nullptr;
    TYClass_PrjDefItem* Item = nullptr;
    TYClass_PrjDefItems* Items = nullptr;
    QString Pool;
};

// Fills Def and tells whether it can be used; after false it may be partly filled and must not be
// read. True also proves that Node is not null, so callers can use the node after this test
// without one of their own.
bool StoredGroupOf(TYOM_Elementar* Node, TGroupDefinition& Def)
{
    if (!IsGroupQueryNode(Node)) return false;
    if (!Node->GetObjectPrjDefInfo(Def.Database, Def.Item, Def.Items, Def.Pool)) return false;
    // An ident of -1 is not taken as a stored definition, and a stored query that is not a group
    // is turned away as well.
    return Def.Database && Def.Item && Def.Item->Obj_Ident() != -1 && Def.Item->IsLocGroup();
}

// The definition written from a copy of the item holding Query: a failed
// write leaves the node's item and query as they were.
void WriteGroupDefinition(const TGroupDefinition& Def, const TYClass_YQQuery& Query)
{
    // Ident, description, options and owner come from the node's item, while name and query come
    // from Query. The update works on this separate object, which goes when the function ends.
    auto pending = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
    pending->SetObj_Ident(Def.Item->Obj_Ident());
    pending->SetObj_Desc(Def.Item->Obj_Desc());
    pending->SetObj_Opt(Def.Item->Obj_Opt());
    pending->SetObj_Owner(Def.Item->Obj_Owner());
    pending->SetObj_Name(Query.QueryName());
    pending->InitializeQuery(&Query);
    QUERY_HandleData(*Def.Database, tecmd_update, Def.Pool, Def.Items, pending.get());
    // Reached only when the update did not throw. The node's item takes just the new name here;
    // the query follows in GiveNodeTheGroup.
    Def.Item->SetObj_Name(Query.QueryName());
}

// The node's query becomes a copy of Query, its child nodes rebuilt.
void GiveNodeTheGroup(TYOM_Elementar& Node, const TYClass_YQQuery& Query)
{
    // An object query node changes its query inside ReplaceQuery and needs nothing more here.
    // Another node, such as one for measuring points, gets the copy assigned in place and has to
    // be refreshed by hand.
    if (auto* queryNode = dynamic_cast<TYOMDB_ObjectQuery*>(&Node)) {
        queryNode->ReplaceQuery([&](TYClass_YQQuery& Q) { Q.AssignClass(&Query); });
        return;
    }
    if (TYClass_YQQuery* own = Node.ObjectQueryNeeded()) own->AssignClass(&Query);
    Node.Refresh(true, false);
}

QPushButton* GroupButton(QWidget* Parent, const char* Name, qint32 TextID)
{
    auto* b = new QPushButton(GetResString(TextID), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

QToolButton* GroupSpeedButton(QWidget* Parent, const char* Name, int Glyph, qint32 HintID)
{
    auto* b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setIcon(QuarvoImages(qil_Toolbar).Icon(Glyph));
    b->setToolTip(GetResString(HintID));
    return b;
}

// The dragged node is read as the current item of the source tree, not from the drag's data. The
// source is null for a drag from another application, and the cast then gives null, as it does for
// a widget that is not this kind of tree.
TYOM_Elementar* GroupDraggedTreeNode(const QObject* Source)
{
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree || !tree->currentItem()) return nullptr;
    return dynamic_cast<TYOM_Elementar*>(QuarvoItemObject(tree->currentItem()));
}

// Runs a handler of a button; an error reaches the user as every method's does.
template <class F>
void GroupGuarded(F&& Handler)
{
    // Qt does not support exceptions that leave a slot or an event handler, so they have to end
    // here and not in the event loop.
    try {
        Handler();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

}  // namespace

// Example with Count 5, Selected {3, 1} and Position 4: the selection is sorted to 1, 3, the rest
// is 0, 2, 4, two of the rest lie before row 4, and the result is 0, 2, 1, 3, 4.
QList<int> GroupRowsMovedTo(int Count, QList<int> Selected, int Position)
{
    // Sorting keeps the moved rows in their relative order, and both std::unique and the binary
    // search below depend on it.
    std::sort(Selected.begin(), Selected.end());
    Selected.erase(std::unique(Selected.begin(), Selected.end()), Selected.end());
    // Rows outside 0 to Count - 1 go, so the result holds each old position exactly once.
    Selected.erase(
        std::remove_if(Selected.begin(), Selected.end(), [&](int r) { return r < 0 || r >= Count; }),
        Selected.end());
    Position = std::clamp(Position, 0, Count);
    QList<int> rest;
    int insertAt = 0;
    for (int r = 0; r < Count; ++r) {
        if (std::binary_search(Selected.begin(), Selected.end(), r)) continue;
        // Position counts rows of the full list, but the insertion is made into the rest. Counting
        // the unselected rows before it allows for selected rows that are taken out above the drop
        // point.
        if (r < Position) ++insertAt;
        rest << r;
    }
    QList<int> order = rest.mid(0, insertAt);
    order << Selected << rest.mid(insertAt);
    return order;
}

// Example with Count 4, Selected {0, 1, 3} and Up: row 0 is at the edge, row 1 is blocked behind
// it, row 3 changes places with row 2, and the result is 0, 1, 3, 2.
QList<int> GroupRowsMovedByOne(int Count, QList<int> Selected, bool Up)
{
    QList<int> order;
    for (int r = 0; r < Count; ++r)
        order << r;
    QList<bool> chosen(Count, false);
    for (int r : Selected)
        if (r >= 0 && r < Count) chosen[r] = true;
    // The scan starts at the edge the rows move towards, and the marks are swapped along with the
    // rows, so a block stays together. With Count 3 and rows 1 and 2 chosen, row 1 goes up and
    // leaves an unmarked row behind it, row 2 then passes that row, and the result is 1, 2, 0.
    if (Up) {
        for (int r = 1; r < Count; ++r)
            if (chosen[r] && !chosen[r - 1]) {
                std::swap(order[r], order[r - 1]);
                std::swap(chosen[r], chosen[r - 1]);
            }
    } else {
        // Moving down has to scan from the bottom. From the top, a row just swapped down would be
        // met again at the next step and carried on to the end.
        for (int r = Count - 2; r >= 0; --r)
            if (chosen[r] && !chosen[r + 1]) {
                std::swap(order[r], order[r + 1]);
                std::swap(chosen[r], chosen[r + 1]);
            }
    }
    return order;
}

// ---- New group -------------------------------------------------------------------------------

TFunc_AddObjectGroup::TFunc_AddObjectGroup(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_FuncAddObjectGroup;
    MShowType = CWS_Function;
}

// Besides checking the node this sets ResultType, which ExecuteModalOK needs; a node of neither
// kind, or null, is refused.
bool TFunc_AddObjectGroup::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (dynamic_cast<TYOMDB_Objects*>(node))
        ResultType = yqqrt_loc;
    else if (dynamic_cast<TYOMDB_MesPoints*>(node))
        ResultType = yqqrt_mes;
    else
        return false;
    return node->GetDatabase() && GroupMayEditQueries(*node);
}

void TFunc_AddObjectGroup::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    // Cleared first, so that a run that stops early does not leave the item of an earlier run
    // behind.
    AddedItem = nullptr;
    TYOM_Elementar* node = YOMClass();
    // PrepareNode is called for its check and also to set ResultType for the node as it is now.
    if (!node || !PrepareNode()) return;
    TYClass_Database* db = node->GetDatabase();
    if (TYClass_DatabaseProject* project = node->GetProjekt())
        AddedItem = QUERY_AddQuery(*db, yqqet_group, ResultType, ProjectQueriesOf(*project), node->PRJ_ID(),
                                   QString());
    else
        AddedItem = QUERY_AddDatabaseQuery(*db, yqqet_group, ResultType, QString());
    if (!AddedItem) return;
    // The node has to be added before the editor is asked for, since the editor's PrepareNode
    // accepts only a query node with a stored group.
    node->AddNewQueryNode(AddedItem, ResultType);
    PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_BuildLocGroup);
}

// ---- Delete group ----------------------------------------------------------------------------

TMethDeleteObjectGroup::TMethDeleteObjectGroup(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_DelLocGroup;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TMethDeleteObjectGroup"));
    setWindowTitle(GetResString(2351));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Img_Method"));
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(15));
    auto* texts = new QVBoxLayout;
    auto* ask = new QLabel(GetResString(2352), this);
    ask->setObjectName(QStringLiteral("LBHelp"));
    GroupName = new QLabel(this);
    GroupName->setObjectName(QStringLiteral("GroupName"));
    QFont bold = GroupName->font();
    bold.setBold(true);
    GroupName->setFont(bold);
    auto* lb2 = new QLabel(GetResString(2334), this);
    lb2->setObjectName(QStringLiteral("LB2"));
    auto* lb3 = new QLabel(GetResString(2673), this);
    lb3->setObjectName(QStringLiteral("LB3"));
    lb3->setWordWrap(true);
    for (QLabel* l : {ask, GroupName, lb2, lb3})
        texts->addWidget(l);
    top->addWidget(image, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = GroupButton(this, "ButtonOK", 1729);
    ButtonCancel = GroupButton(this, "ButtonCancel", 1730);
    QPushButton* help = GroupButton(this, "ButtonHelp", 2684);
    // Cancel is the default button, so Enter does not delete unless the focus is on another
    // button.
    ButtonCancel->setDefault(true);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // The button only accepts the dialog; the deletion itself is in ExecuteModalOK.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { CallHelp(); });
}

bool TMethDeleteObjectGroup::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    TGroupDefinition def;
    // StoredGroupOf must come first: it is what rules out a null node for the two calls after it.
    if (!StoredGroupOf(node, def) || !node->CanModifyQuery() || !GroupMayEditQueries(*node)) return false;
    GroupName->setText(node->GetUserClassName());
    return true;
}

void TMethDeleteObjectGroup::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // In a nonzero help mode a resource text stands where the group's name is otherwise shown.
    if (HelpCtrlClassMode != 0) GroupName->setText(GetResString(2350));
}

void TMethDeleteObjectGroup::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYOM_Elementar* node = YOMClass();
    TGroupDefinition def;
    // PrepareNode keeps nothing of the definition, so it is looked up again, and the rights are
    // asked again as they may have changed while the dialog was open.
    if (!StoredGroupOf(node, def) || !node->CanModifyQuery() || !GroupMayEditQueries(*node)) return;
    // Has to come before the removals below, while the node, its children and its item still
    // exist.
    SendQuarvoMainMessage(GroupCodeRemoveSelectedObject, 0);
    auto* queryNode = dynamic_cast<TYOMDB_QueryNode*>(node);
    // The parent is read now because it is needed after this form has let go of the node.
    TYOM_Elementar* parent = node->ParentKnoten();
    // The item is freed by the delete: the node's child nodes point into its
    // query, so they go first.
    node->TreeViewUI_RemoveChildNodes();
    QUERY_HandleData(*def.Database, tecmd_delete, def.Pool, def.Items, def.Item);
    // The item is gone, so the node, which lives a little longer, must not keep a pointer to it.
    if (queryNode) queryNode->QPrjDefItem = nullptr;
    // The form drops its own pointer before the node is removed from the tree.
    SetYOMClass(nullptr);
    if (parent) {
        // The parent is selected first, so that the selection does not rest on the node being
        // removed.
        parent->TreeViewUI_SelectNode();
        parent->TreeViewUI_RemoveChildNode(node);
    }
}

// ---- The group editor ------------------------------------------------------------------------

TGroupObjectListView::TGroupObjectListView(TMethBuildObjectGroup& Owner, QWidget* Parent)
    : QListWidget(Parent), FOwner(Owner)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The list is both source and target of drags; the event handlers below decide which sources
    // it takes.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void TGroupObjectListView::dragEnterEvent(QDragEnterEvent* Event)
{
    if (Event->source() == this || FOwner.ObjectListViewDragOver(Event->source()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TGroupObjectListView::dragMoveEvent(QDragMoveEvent* Event)
{
    if (Event->source() == this || FOwner.ObjectListViewDragOver(Event->source()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TGroupObjectListView::dropEvent(QDropEvent* Event)
{
    if (Event->source() == this) {
        // The list's own move would reorder only the items: the group's
        // objects are moved and the list built from them.
        const QModelIndex at = indexAt(Event->position().toPoint());
        // A drop on the empty space below the entries gives no valid index and means the end of
        // the list.
        int position = at.isValid() ? at.row() : count();
        if (at.isValid() && dropIndicatorPosition() == QAbstractItemView::BelowItem) ++position;
        // A Qt item view removes its selected rows after a drag that ends as a move.
        // MoveSelectedTo has rebuilt the list by then, so reporting a move would take out entries
        // that belong there.
        Event->setDropAction(Qt::IgnoreAction);
        Event->accept();
        GroupGuarded([&] { FOwner.MoveSelectedTo(position); });
        return;
    }
    if (!FOwner.ObjectListViewDragOver(Event->source())) {
        Event->ignore();
        return;
    }
    // Reported as a copy, so that the source tree has no reason to remove the node that was
    // dragged.
    Event->setDropAction(Qt::CopyAction);
    Event->accept();
    GroupGuarded([&] { FOwner.ObjectListViewDragDrop(Event->source()); });
}

TMethBuildObjectGroup::TMethBuildObjectGroup(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_BuildLocGroup;
    MShowType = CWS_NoModalObj;
    setObjectName(QStringLiteral("TMethBuildObjectGroup"));
    auto* layout = new QVBoxLayout(this);
    QLabel* image = nullptr;
    // Creates the widgets of the head and hands them back through the last three arguments, which
    // are used right below.
    AddMethodHead(this, layout, image, TracingCaption, LBHelp);
    image->setPixmap(QuarvoImages(qil_Methods).Pixmap(10));
    TracingCaption->setObjectName(QStringLiteral("TracingCaption"));
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    auto* name = new QHBoxLayout;
    LBGroupName = new QLabel(this);
    LBGroupName->setObjectName(QStringLiteral("LBGroupName"));
    EDGroupName = new QLineEdit(this);
    EDGroupName->setObjectName(QStringLiteral("EDGroupName"));
    LBGroupName->setBuddy(EDGroupName);
    name->addWidget(LBGroupName);
    name->addWidget(EDGroupName, 1);
    layout->addLayout(name);
    LBLocs = new QLabel(this);
    LBLocs->setObjectName(QStringLiteral("LBLocs"));
    layout->addWidget(LBLocs);
    auto* list = new QHBoxLayout;
    ObjectListView = new TGroupObjectListView(*this, this);
    ObjectListView->setObjectName(QStringLiteral("ObjectListView"));
    list->addWidget(ObjectListView, 1);
    auto* side = new QVBoxLayout;
    SB_Delete = GroupSpeedButton(this, "SB_Delete", 1, 1324);
    SB_Up = GroupSpeedButton(this, "SB_Up", 10, 3227);
    SB_Down = GroupSpeedButton(this, "SB_Down", 11, 3228);
    SB_Refresh = GroupSpeedButton(this, "SB_Refresh", 19, 4626);
    SB_Properties = GroupSpeedButton(this, "SB_Properties", 3, 5912);
    for (QToolButton* b : {SB_Delete, SB_Up, SB_Down, SB_Refresh, SB_Properties})
        side->addWidget(b);
    side->addStretch(1);
    list->addLayout(side);
    layout->addLayout(list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = GroupButton(this, "ButtonOK", 1651);
    BtnAssign = GroupButton(this, "BtnAssign", 1725);
    ButtonCancel = GroupButton(this, "ButtonCancel", 1652);
    ButtonHelp = GroupButton(this, "ButtonHelp", 2684);
    for (QPushButton* b : {ButtonOK, BtnAssign, ButtonCancel, ButtonHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // FMesGroup is still false here, so the list label gets the text for locations; PrepareNode
    // sets the captions again when the kind of group is known.
    SetCaptions();

    connect(SB_Delete, &QToolButton::clicked, this, [this] { GroupGuarded([this] { SB_DeleteClick(); }); });
    connect(SB_Up, &QToolButton::clicked, this, [this] { GroupGuarded([this] { SB_UpClick(); }); });
    connect(SB_Down, &QToolButton::clicked, this, [this] { GroupGuarded([this] { SB_DownClick(); }); });
    connect(SB_Refresh, &QToolButton::clicked, this, [this] { GroupGuarded([this] { SB_RefreshClick(); }); });
    connect(SB_Properties, &QToolButton::clicked, this,
            [this] { GroupGuarded([this] { SB_PropertiesClick(); }); });
    connect(BtnAssign, &QPushButton::clicked, this, [this] { GroupGuarded([this] { BtnAssignClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GroupGuarded([this] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ObjectListView, &QListWidget::itemSelectionChanged, this, [this] {
        const bool any = !ObjectListView->selectedItems().isEmpty();
        for (QToolButton* b : {SB_Delete, SB_Up, SB_Down})
            b->setEnabled(any);
    });
    // The selection signal has not fired yet, so the state for an empty selection is set by hand.
    for (QToolButton* b : {SB_Delete, SB_Up, SB_Down})
        b->setEnabled(false);
}

TMethBuildObjectGroup::~TMethBuildObjectGroup() = default;

void TMethBuildObjectGroup::SetCaptions()
{
    TracingCaption->setText(GetResString(2338));
    LBHelp->setText(GetResString(2339));
    LBGroupName->setText(GetResString(1957) + QLatin1Char(':'));
    LBLocs->setText(GetResString(FMesGroup ? 2444 : 2353));
    QString place;
    // The title names the node's project or, without one, the database. FDatabase is null until
    // PrepareNode has accepted a node, and the title then has no place in it.
    if (TYOM_Elementar* node = YOMClass()) {
        if (TYClass_DatabaseProject* project = node->GetProjekt())
            place = project->GetProjectName();
        else if (FDatabase)
            place = FDatabase->DatabaseName();
    }
    setWindowTitle(place.isEmpty() ? GetResString(2442) : GetResString(2442) + QStringLiteral(" : ") + place);
}

void TMethBuildObjectGroup::LanguageChanged()
{
    TQuarvoMethodForm::LanguageChanged();
    SetCaptions();
}

bool TMethBuildObjectGroup::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    TGroupDefinition def;
    if (!StoredGroupOf(node, def) || !node->CanModifyQuery() || !GroupMayEditQueries(*node)) return false;
    TYClass_YQQuery* query = node->ObjectQueryNeeded();
    // Being a stored group is not enough: the node's own query must also be of the group type,
    // since the editor copies that query.
    if (!query || query->QueryExecuteType() != yqqet_group) return false;
    // The fields change only after the checks have passed. CheckGroupNode later measures added
    // nodes against these three, and SetCaptions reads FMesGroup, so it comes after them.
    FDatabase = def.Database;
    FProjectID = node->PRJ_ID();
    FMesGroup = query->QueryResultType() == yqqrt_mes;
    SetCaptions();
    return true;
}

// Starts a new working copy from the node's query. Edits that were not stored are lost when this
// runs again.
void TMethBuildObjectGroup::ShowNodeData()
{
    TYOM_Elementar* node = YOMClass();
    TYClass_YQQuery* query = node ? node->ObjectQueryNeeded() : nullptr;
    FWorkQuery.reset();
    if (query) {
        FWorkQuery = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        FWorkQuery->AssignClass(query);
        EDGroupName->setText(query->QueryName());
    } else {
        EDGroupName->clear();
    }
    FillList();
    TQuarvoMethodForm::ShowNodeData();
}

// With the copy gone and the list empty, Store and the handlers that change or reorder objects
// return without doing anything.
void TMethBuildObjectGroup::DoneMethodForm()
{
    ObjectListView->clear();
    FWorkQuery.reset();
}

void TMethBuildObjectGroup::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    if (HelpCtrlClassMode == 0) return;
    SetCaptions();
    EDGroupName->setText(GetResString(2350));
    // Five made-up entries, B 1 to B 5, fill the list for the help display; they have no objects
    // behind them.
    ObjectListView->clear();
    for (int i = 1; i <= 5; ++i)
        ObjectListView->addItem(QStringLiteral("B ") + QString::number(i));
}

// Builds the list anew from the working copy and selects the given rows, which are positions after
// the change. Without a working copy the list just stays empty.
void TMethBuildObjectGroup::FillList(const QList<int>& Selected)
{
    ObjectListView->clear();
    if (!FWorkQuery) return;
    TYClass_YQResultObjects* objects = FWorkQuery->QueryResult()->Objects();
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        auto* item = new QListWidgetItem(objects->VisNameAt(i), ObjectListView);
        item->setData(Qt::UserRole, i);
    }
    for (int row : Selected)
        if (QListWidgetItem* item = ObjectListView->item(row)) item->setSelected(true);
}

// Qt promises no order for selectedItems, so the rows are sorted to hand callers ascending
// positions.
QList<int> TMethBuildObjectGroup::SelectedRows() const
{
    QList<int> rows;
    for (QListWidgetItem* item : ObjectListView->selectedItems())
        rows << ObjectListView->row(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Tests the cheap exclusions first, then kind and project, and last whether the object is there
// already. Only a single object can be reported as already in; a query or group is accepted even
// when its objects are all members, and the adding itself then shows whether anything was new.
TGroupNodeCheck TMethBuildObjectGroup::CheckGroupNode(TYOM_Elementar* Node) const
{
    if (!FWorkQuery || !Node || Node == YOMClass() || Node->GetDatabase() != FDatabase) return gnc_Refused;
    const TYOMNodeKind kind = Node->NodeKind();
    const bool object = kind == (FMesGroup ? yomk_MesPoint : yomk_Object);
    const bool query = kind == (FMesGroup ? yomk_MesQuery : yomk_ObjectQuery);
    if (!object && !query) return gnc_Refused;
    // A group in a project takes nodes of that project only, while a database-wide group, with an
    // empty project id, takes them from any project of the database.
    if (!FProjectID.isEmpty() && Node->PRJ_ID() != FProjectID) return gnc_Refused;
    if (object) {
        const TYClass_YQResultObjects* objects = FWorkQuery->QueryResult()->Objects();
        // A measuring point is looked up by its own id, a location by project and location id
        // together.
        const int at = FMesGroup ? objects->FindObjectIndex(tmofot_mespoint, Node->INV_ID())
                                 : objects->FindLocationIndex(Node->PRJ_ID(), Node->LOC_ID());
        if (at >= 0) return gnc_AlreadyIn;
    }
    return gnc_Accept;
}

bool TMethBuildObjectGroup::CanAddToGroup(TYOM_Elementar* Node)
{
    // Also false for an object that is already in the group, not only for a refused one.
    return CheckGroupNode(Node) == gnc_Accept;
}

// Brings a node's objects into the working copy; nothing is written until Store. A null node is
// refused without a message because there is no name to show, and an object already in passes
// silently too.
bool TMethBuildObjectGroup::AddYOMNode(TYOM_Elementar* Node)
{
    ObjectListView->clearSelection();
    const TGroupNodeCheck check = CheckGroupNode(Node);
    if (check == gnc_Refused && Node) {
        ShowMessageDlg(GetResStringFmt(41519, {Node->GetUserClassName()}), GetResString(2340), mtWarning);
        return false;
    }
    bool added = false;
    if (check == gnc_Accept) {
        // The kinds of object wanted are given as a bit mask with a single bit set, for measuring
        // points or for locations.
        const quint32 kind = 1u << (FMesGroup ? tmofot_mespoint : tmofot_location);
        // The result's indexes find an object already there: no scan per object.
        added = Node->AddObjectsToQueryResult(FWorkQuery->QueryResult(), kind, FProjectID);
    }
    // The list is rebuilt only when the copy has changed.
    if (added) {
        FillList();
        PostQuarvoMainMessage(GroupCodeShowMethods, 0);
    }
    ObjectListView->setFocus();
    return added;
}

// Asks only whether the node lists the command. Whether this group takes the node is decided on
// the drop, where AddYOMNode can explain a refusal.
bool TMethBuildObjectGroup::ObjectListViewDragOver(const QObject* Source) const
{
    TYOM_Elementar* node = GroupDraggedTreeNode(Source);
    return node && node->HasMethodInList(CWT_AddToLocGroup);
}

void TMethBuildObjectGroup::ObjectListViewDragDrop(const QObject* Source)
{
    if (TYOM_Elementar* node = GroupDraggedTreeNode(Source)) AddYOMNode(node);
}

void TMethBuildObjectGroup::Reorder(const QList<int>& Order, const QList<int>& Selected)
{
    if (!FWorkQuery) return;
    TYClass_YQResultObjects* objects = FWorkQuery->QueryResult()->Objects();
    // The order must cover the objects one for one. When list and query do not match in number,
    // nothing is moved.
    if (Order.size() != objects->ObjectCount()) return;
    objects->MakeObjects();
    // The objects are collected as pointers first, since old positions stop being valid with the
    // first move.
    QList<TY_Quarvo*> wanted;
    for (int old : Order)
        wanted << objects->AtQuarvo(old);
    // Each object to its place in turn: the ones before it are placed already.
    for (int i = 0; i < wanted.size(); ++i) {
        // The current place is looked up at each step because earlier moves have shifted it. For
        // A, B, C and the order 2, 0, 1, the first step brings C from place 2 to the front.
        const int now = objects->IndexOf(wanted[i]);
        if (now != i) objects->MoveItem(now, i);
    }
    // Turns old positions into new ones, so the same objects stay selected. With the order 0, 2,
    // 1, 3, 4 and old rows 1 and 3, the new rows are 2 and 3.
    QList<int> newRows;
    for (int old : Selected)
        newRows << int(Order.indexOf(old));
    FillList(newRows);
}

void TMethBuildObjectGroup::MoveSelectedTo(int Position)
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty() || !FWorkQuery) return;
    Reorder(GroupRowsMovedTo(ObjectListView->count(), selected, Position), selected);
}

void TMethBuildObjectGroup::SB_UpClick()
{
    const QList<int> selected = SelectedRows();
    if (!selected.isEmpty()) Reorder(GroupRowsMovedByOne(ObjectListView->count(), selected, true), selected);
}

void TMethBuildObjectGroup::SB_DownClick()
{
    const QList<int> selected = SelectedRows();
    if (!selected.isEmpty()) Reorder(GroupRowsMovedByOne(ObjectListView->count(), selected, false), selected);
}

void TMethBuildObjectGroup::SB_DeleteClick()
{
    const QList<int> selected = SelectedRows();
    if (selected.isEmpty() || !FWorkQuery) return;
    // Only the working copy loses the objects; the stored group keeps them until Store runs.
    FWorkQuery->QueryResult()->Objects()->RemoveAt(selected);
    FillList();
    PostQuarvoMainMessage(GroupCodeShowMethods, 0);
}

void TMethBuildObjectGroup::SB_RefreshClick()
{
    if (!FWorkQuery || !FDatabase) return;
    auto method = TY_Quarvo::CreateRoot<TYClass_QueryMethod_RefeshGroupObjectNames>();
    // The names change in the working copy, so they reach the database only with the next Store.
    method->Execute(*FDatabase, *FWorkQuery);
    // SelectedRows is evaluated before FillList clears the list, so the selection survives the
    // rebuild.
    FillList(SelectedRows());
}

void TMethBuildObjectGroup::SB_PropertiesClick()
{
    if (!FWorkQuery) return;
    // The dialog is given the restrictions of the working copy, not those of the node's query.
    ShowPropertiesDlg(FWorkQuery->UserRestrictions(), GetResString(8758), nullptr, mapToGlobal(QPoint(0, 0)),
                      ewpt_TopLeft, {}, -1, -1, -1, nullptr);
}

QString TMethBuildObjectGroup::StoredGroupName() const
{
    QString name = EDGroupName->text();
    // Only spaces at the end are cut, those at the front stay. A text of nothing but spaces ends
    // up empty and gets the resource text.
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    return name.isEmpty() ? GetResString(1955) : name;
}

// Saves the working copy to the database and then to the node. The definition is looked up afresh,
// and without a working copy, a stored group or the right to edit nothing happens.
void TMethBuildObjectGroup::Store()
{
    TYOM_Elementar* node = YOMClass();
    TGroupDefinition def;
    if (!FWorkQuery || !StoredGroupOf(node, def) || !GroupMayEditQueries(*node)) return;
    // The name must be set before the write, as WriteGroupDefinition takes the item's name from
    // the query.
    FWorkQuery->SetQueryName(StoredGroupName());
    // Done before the write as well, so that the definition and the node receive the same content.
    FWorkQuery->QueryResult()->DeleteUnUsedProjects();
    WriteGroupDefinition(def, *FWorkQuery);
    // The node gets a copy of its own, so the editor can go on changing FWorkQuery after an Apply
    // without touching the node.
    GiveNodeTheGroup(*node, *FWorkQuery);
    // Shows the name as it was stored, which may differ from what was typed.
    EDGroupName->setText(FWorkQuery->QueryName());
    node->TreeViewUI_SelectNode();
    node->TreeViewUI_RefreshNodeName();
}

void TMethBuildObjectGroup::BtnAssignClick()
{
    Store();
}

void TMethBuildObjectGroup::ButtonOKClick()
{
    // If Store throws, GroupGuarded reports the error and the messages below are not posted, so
    // the editor stays open with its edits.
    Store();
    PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent);
    PostQuarvoMainMessage(QuarvoCodeFocusTree, 1);
}

void TMethBuildObjectGroup::ButtonCancelClick()
{
    // There is nothing to undo, because edits that were not stored exist only in the working copy.
    PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, MIdent);
}

// ---- Add to the open group -------------------------------------------------------------------

TFunc_AddObjectsToGroup::TFunc_AddObjectsToGroup(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_AddToLocGroup;
    MShowType = CWS_Function;
}

// Checks only the kind of node; whether it fits the open group is left to the editor's
// CheckGroupNode.
bool TFunc_AddObjectsToGroup::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!node) return false;
    const TYOMNodeKind kind = node->NodeKind();
    return kind == yomk_Object || kind == yomk_ObjectQuery || kind == yomk_MesPoint || kind == yomk_MesQuery;
}

void TFunc_AddObjectsToGroup::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    Added = false;
    TQuarvoMethods* keeper = QuarvoMethods();
    // Without an open editor there is no group to add to: the pointer is null, and Added stays
    // false.
    auto* editor =
        keeper ? dynamic_cast<TMethBuildObjectGroup*>(keeper->FindMethodForm(CWT_BuildLocGroup)) : nullptr;
    if (editor && PrepareNode()) Added = editor->AddYOMNode(YOMClass());
}

// ---- Refresh the names -----------------------------------------------------------------------

TFunc_RefreshGroupObjectNames::TFunc_RefreshGroupObjectNames(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_RefreshGONames;
    MShowType = CWS_Function;
}

bool TFunc_RefreshGroupObjectNames::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    TGroupDefinition def;
    // StoredGroupOf goes first, as it rules out the null node that the second test would use.
    return StoredGroupOf(node, def) && node->ObjectQueryNeeded();
}

void TFunc_RefreshGroupObjectNames::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    Changed = false;
    TYOM_Elementar* node = YOMClass();
    TGroupDefinition def;
    if (!StoredGroupOf(node, def)) return;
    TYClass_YQQuery* query = node->ObjectQueryNeeded();
    if (!query) return;
    // Renamed on a copy: the node's query changes only once the definition is written.
    auto copy = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    copy->AssignClass(query);
    auto method = TY_Quarvo::CreateRoot<TYClass_QueryMethod_RefeshGroupObjectNames>();
    Changed = method->Execute(*def.Database, *copy);
    // With no name changed the write is skipped, and the node is only refreshed.
    if (Changed) {
        if (!GroupMayEditQueries(*node)) return;
        WriteGroupDefinition(def, *copy);
        GiveNodeTheGroup(*node, *copy);
    } else {
        node->Refresh(true, false);
    }
}

// Gives each ident a factory that makes its form on request. An ident here has to equal the MIdent
// set in that form's constructor; the add command, for one, finds the editor by CWT_BuildLocGroup.
void RegisterObjectGroupCommands()
{
    RegisterQuarvoMethodForm(CWT_FuncAddObjectGroup,
                             [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
                                 return std::make_unique<TFunc_AddObjectGroup>(Parent);
                             });
    RegisterQuarvoMethodForm(CWT_DelLocGroup, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethDeleteObjectGroup>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_BuildLocGroup, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMethBuildObjectGroup>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_AddToLocGroup, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_AddObjectsToGroup>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_RefreshGONames, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFunc_RefreshGroupObjectNames>(Parent);
    });
}

void UnregisterObjectGroupCommands()
{
    // Replaces the factories by null. The list has to match the registrations above: an ident left
    // out would keep its factory.
    for (TMethodIdent ident :
         {CWT_FuncAddObjectGroup, CWT_DelLocGroup, CWT_BuildLocGroup, CWT_AddToLocGroup, CWT_RefreshGONames})
        RegisterQuarvoMethodForm(ident, nullptr);
}
