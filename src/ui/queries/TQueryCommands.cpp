/*
 * Carries out the commands on query nodes of the tree: adding a query, deleting it, copying it
 * within its project or into others, and running it again with new parameters. Each command is a
 * form that takes its node from YOMClass(); PrepareNode decides whether the command applies and
 * fills the controls, and ExecuteModalOK does the work. Definitions are changed through the QUERY_
 * functions first and the tree follows, so that it shows what the database took. Members set in
 * PrepareNode, such as ResultType and TheQuery, are used in ExecuteModalOK, so the order of the
 * two calls matters.
 */
#include "ui/queries/TQueryCommands.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYDO_RowTypes.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_MesPoints.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The open methods let go of the selected node before it goes.
inline constexpr int QueryCodeRemoveSelectedObject = 5;

// Accepts null, so callers can pass YOMClass() unchecked and use the node once this returned true.
bool IsQueryNode(const TYOM_Elementar* Node)
{
    return Node && (Node->NodeKind() == yomk_ObjectQuery || Node->NodeKind() == yomk_MesQuery);
}

// The node's project or database lets the user change its queries.
bool MayEditQueries(TYOM_Elementar& Node)
{
    // A read-only database rules out every change. Without a project ID the node belongs to the
    // database itself and there are no project rights to ask; with one, the user needs the right
    // to edit queries and the project must not be read-only.
    TYClass_Database* db = Node.GetDatabase();
    if (!db || db->INFO_StateIsReadOnly()) return false;
    const QString prj = Node.PRJ_ID();
    if (prj.isEmpty()) return true;
    return db->PROJECT_CanEditQueries(prj) && !db->PROJECT_IsReadOnly(prj);
}

// The node for a stored item below the folder: a query node of the kind.
TYOM_Elementar* AddQueryNode(TYOM_Elementar& Folder, TYClass_PrjDefItem* Item, bool Mes)
{
    if (Mes) return AddMesQueryKnoten(Folder, Item, nullptr, -1);
    return Folder.AddLocQueryKnoten(Item, -1);
}

// Looks at the direct children only and gives null when the project node has no such child, for
// instance because none has been created yet.
TYOM_Elementar* MesPointsNodeOf(TYOM_Elementar& Project)
{
    for (int i = 0; i < Project.Count(); ++i)
        if (auto* node = dynamic_cast<TYOMDB_MesPoints*>(Project.AtQuarvo(i))) return node;
    return nullptr;
}

// The object name lets a button be found by name. The parent owns the button; the caller places it
// in a layout and connects it.
QPushButton* Button(QWidget* Parent, const char* Name, qint32 TextID)
{
    auto* b = new QPushButton(GetResString(TextID), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    return b;
}

}  // namespace

// Moves a query from one project to another and returns how often the quoted source ID occurred in
// the conditions and in the user SQL. The query is changed in place, so callers that need the
// original pass a copy.
int ReplaceQueryProjectID(TYClass_YQQuery& Query, const QString& SourceID, const QString& TargetID)
{
    // With an empty source the search text would be two bare quotes, which match any empty SQL
    // literal. With equal IDs there is nothing to do. In both cases the query stays untouched.
    if (SourceID.isEmpty() || SourceID == TargetID) return 0;
    // The quotes are part of the search, so only whole literals match: for the source P1 the text
    // 'P1' is found, while 'P12' and a bare P1 are not.
    const QString from = QLatin1Char('\'') + SourceID + QLatin1Char('\'');
    const QString to = QLatin1Char('\'') + TargetID + QLatin1Char('\'');
    int count = 0;
    TYClass_YQSingleQueries* all = Query.SingleQueries();
    for (int q = 0; q < all->Count(); ++q) {
        TYClass_YQSingleQuery* single = all->QueryAt(q);
        for (int i = 0; i < single->Where()->Count(); ++i)
            if (TYClass_YQAnds* ands = single->Where()->OrAt(i)->Ands())
                for (int j = 0; j < ands->Count(); ++j) {
                    TYClass_YQAnd* a = ands->AndAt(j);
                    QString c = a->Condition();
                    // Counted before the replacement, because replace() returns the string and not
                    // a number. A condition with 'P1' in two places adds 2.
                    const int n = int(c.count(from));
                    if (n == 0) continue;
                    // replace() works on the local copy c, so the result has to be handed back to
                    // the condition.
                    a->SetCondition(c.replace(from, to));
                    count += n;
                }
        // The user SQL is counted here and not rewritten by this loop. The count has to come
        // before ChangeQueryPrjID, which is given the same two IDs for the whole query.
        count += int(single->UserSQL()->SQL().count(from));
    }
    Query.ChangeQueryPrjID(SourceID, TargetID);
    return count;
}

// ---- Add -------------------------------------------------------------------------------------

TFunc_AddObjectQuery::TFunc_AddObjectQuery(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_AddLocQuery;
    MShowType = CWS_Function;
}

// The class of the folder decides what the new query returns: objects below TYOMDB_Objects,
// measuring points below TYOMDB_MesPoints. Other nodes are turned down. ExecuteModalOK relies on
// the ResultType set here.
bool TFunc_AddObjectQuery::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (dynamic_cast<TYOMDB_Objects*>(node))
        ResultType = yqqrt_loc;
    else if (dynamic_cast<TYOMDB_MesPoints*>(node))
        ResultType = yqqrt_mes;
    else
        return false;
    return node->GetDatabase() && MayEditQueries(*node);
}

void TFunc_AddObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    AddedItem = nullptr;
    TYOM_Elementar* node = YOMClass();
    TYClass_Database* db = node ? node->GetDatabase() : nullptr;
    // The rights are asked again, since they may have changed after PrepareNode. AddedItem is
    // already null at this point, so a caller can tell that nothing was added.
    if (!db || !MayEditQueries(*node)) return;
    TYClass_DatabaseProject* project = node->GetProjekt();
    // A folder inside a project adds to that project's list of queries; one without a project adds
    // a query of the database itself. Both use the same default name.
    if (project) {
        AddedItem = QUERY_AddQuery(*db, yqqet_sqlselect, ResultType, ProjectQueriesOf(*project),
                                   node->PRJ_ID(), GetResString(2341));
    } else {
        AddedItem = QUERY_AddDatabaseQuery(*db, yqqet_sqlselect, ResultType, GetResString(2341));
    }
    if (!AddedItem) return;
    if (TYClass_YQQuery* query = AddedItem->Obj_Data()) query->SetQueryType(yqyqt_User);
    node->AddNewQueryNode(AddedItem, ResultType);
    // Comes last, when the new node is in the tree, since the editor it starts is meant for that
    // query.
    PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_BuildLocQuery);
}

// ---- Delete ----------------------------------------------------------------------------------

TMethDeleteObjectQuery::TMethDeleteObjectQuery(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    // Builds the confirmation window. Its buttons only close the dialog with accept or reject; the
    // deletion itself is in ExecuteModalOK.
    MIdent = CWT_DelLocQuery;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TMethDeleteObjectQuery"));
    setWindowTitle(GetResString(2342));
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(2348), this);
    help->setObjectName(QStringLiteral("LBHelp"));
    QueryName = new QLabel(this);
    QueryName->setObjectName(QStringLiteral("QueryName"));
    QFont bold = QueryName->font();
    bold.setBold(true);
    QueryName->setFont(bold);
    auto* lb2 = new QLabel(GetResString(2334), this);
    lb2->setObjectName(QStringLiteral("LB2"));
    auto* lb3 = new QLabel(GetResString(2673), this);
    lb3->setObjectName(QStringLiteral("LB3"));
    lb3->setWordWrap(true);
    // The casts give the list a single element type; a braced list of QLabel* and QWidget* would
    // not compile in a range-based for.
    for (QWidget* w : {static_cast<QWidget*>(help), static_cast<QWidget*>(QueryName),
                       static_cast<QWidget*>(lb2), static_cast<QWidget*>(lb3)})
        layout->addWidget(w);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = Button(this, "ButtonOK", 1729);
    ButtonCancel = Button(this, "ButtonCancel", 1730);
    QPushButton* help2 = Button(this, "ButtonHelp", 2684);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(help2);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help2, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// The node must have a stored definition, allow a change of its query and lie where the user may
// edit. The name goes into the label only when all of this holds.
bool TMethDeleteObjectQuery::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!IsQueryNode(node)) return false;
    TYClass_Database* db = nullptr;
    TYClass_PrjDefItem* item = nullptr;
    TYClass_PrjDefItems* items = nullptr;
    QString pool;
    if (!node->GetObjectPrjDefInfo(db, item, items, pool) || !node->CanModifyQuery() ||
        !MayEditQueries(*node))
        return false;
    QueryName->setText(node->GetUserClassName());
    return true;
}

// The order is fixed by who points to whom: other methods let go of the node, the child nodes go,
// the definition is deleted, this form drops its node, and the parent removes it last.
void TMethDeleteObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    TYOM_Elementar* node = YOMClass();
    // Checked again, because the window may have been open for a while since PrepareNode.
    if (!IsQueryNode(node) || !node->CanModifyQuery() || !MayEditQueries(*node)) return;
    TYClass_Database* db = nullptr;
    TYClass_PrjDefItem* item = nullptr;
    TYClass_PrjDefItems* items = nullptr;
    QString pool;
    if (!node->GetObjectPrjDefInfo(db, item, items, pool)) return;
    // Sent and not posted: the receivers have to let go of the node before the next lines take it
    // apart.
    SendQuarvoMainMessage(QueryCodeRemoveSelectedObject, 0);
    // The node goes with its definition; the objects it found stay.
    auto* queryNode = dynamic_cast<TYOMDB_QueryNode*>(node);
    // Read while the node is still whole; it is needed after the definition is gone.
    TYOM_Elementar* parent = node->ParentKnoten();
    // A query node without its item has no definition left to delete, so the command ends here and
    // leaves the node alone.
    if (queryNode && !queryNode->QPrjDefItem) return;
    // The item is freed by the delete: the node's child nodes point into its
    // query, so they go first.
    node->TreeViewUI_RemoveChildNodes();
    QUERY_HandleData(*db, tecmd_delete, pool, items, item);
    // The item no longer exists, so the node must not keep its address for the short time it
    // remains in the tree.
    if (queryNode) queryNode->QPrjDefItem = nullptr;
    SetYOMClass(nullptr);
    if (parent) {
        // The selection moves to the parent first, so that the tree does not remove the node that
        // is selected.
        parent->TreeViewUI_SelectNode();
        parent->TreeViewUI_RemoveChildNode(node);
    }
}

// ---- Duplicate in the project ----------------------------------------------------------------

TFunc_DuplicateObjectQuery::TFunc_DuplicateObjectQuery(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_DuplQG;
    MShowType = CWS_Function;
}

// The copy is added to the list the query comes from, so the user needs edit rights there, and
// both the list and the query itself must be available.
bool TFunc_DuplicateObjectQuery::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!IsQueryNode(node) || !node->CanDuplicateQuery() || !MayEditQueries(*node)) return false;
    QString pool;
    return node->GetDatabase() && node->GetObjectPrjDefs(pool) && node->ObjectQueryNeeded();
}

void TFunc_DuplicateObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    AddedItem = nullptr;
    TYOM_Elementar* node = YOMClass();
    if (!IsQueryNode(node)) return;
    QString pool;
    TYClass_PrjDefItems* items = node->GetObjectPrjDefs(pool);
    TYClass_YQQuery* query = node->ObjectQueryNeeded();
    TYClass_Database* db = node->GetDatabase();
    // The copy goes below the same parent as the source, and without a parent nothing is written.
    TYOM_Elementar* folder = node->ParentKnoten();
    if (!items || !query || !db || !folder) return;
    // Added and written in one: the copy, under the query's name.
    AddedItem = QUERY_AddQuery(*db, query, pool, items);
    if (!AddedItem) return;
    // The kind of the source node decides the kind of the new one. If no node comes back, the copy
    // is still stored and in AddedItem.
    if (TYOM_Elementar* added = AddQueryNode(*folder, AddedItem, node->NodeKind() == yomk_MesQuery))
        added->TreeViewUI_SelectNode();
}

// ---- Duplicate into projects -----------------------------------------------------------------

TMethDuplicateObjectQuery::TMethDuplicateObjectQuery(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_DuplQGProjekt;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TMethDuplicateObjectQuery"));
    setWindowTitle(GetResString(2537));
    resize(480, 420);
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(GetResString(2994), this);
    caption->setObjectName(QStringLiteral("TracingCaption"));
    auto* help = new QLabel(GetResString(2590), this);
    help->setObjectName(QStringLiteral("LBHelp1"));
    help->setWordWrap(true);
    auto* lbp = new QLabel(GetResString(2591) + QLatin1Char(':'), this);
    lbp->setObjectName(QStringLiteral("LBP"));
    PrjView = new QTreeWidget(this);
    PrjView->setObjectName(QStringLiteral("PrjView"));
    PrjView->setColumnCount(2);
    PrjView->setHeaderHidden(true);
    PrjView->setRootIsDecorated(false);
    // Several projects can be chosen at once, and ButtonAlle selects all of them. Column 0 shows
    // the name and column 1 the project ID, which ExecuteModalOK reads back as the target.
    PrjView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PrjView->setColumnWidth(0, 360);
    PrjView->setColumnWidth(1, 70);
    PrjView->setSortingEnabled(true);
    PrjView->sortByColumn(0, Qt::AscendingOrder);
    for (QWidget* w :
         {static_cast<QWidget*>(caption), static_cast<QWidget*>(help), static_cast<QWidget*>(lbp)})
        layout->addWidget(w);
    layout->addWidget(PrjView, 1);
    auto* buttons = new QHBoxLayout;
    ButtonAlle = Button(this, "ButtonAlle", 1733);
    buttons->addWidget(ButtonAlle);
    buttons->addStretch(1);
    ButtonOK = Button(this, "ButtonOK", 1651);
    ButtonCancel = Button(this, "ButtonCancel", 1652);
    QPushButton* help2 = Button(this, "ButtonHelp", 2684);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(help2);
    layout->addLayout(buttons);
    connect(ButtonAlle, &QPushButton::clicked, PrjView, &QTreeWidget::selectAll);
    // A double click on a project works like OK.
    connect(PrjView, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help2, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// The source project needs no edit right here, as it is only read; the rights are asked for each
// possible target. The method also returns true when no project passes, and the list is then
// empty.
bool TMethDuplicateObjectQuery::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!IsQueryNode(node) || !node->CanDuplicateQuery() || !node->ObjectQueryNeeded()) return false;
    TYClass_Database* db = node->GetDatabase();
    if (!db || !node->GetProjekt() || !node->GetDataBaseKnoten()) return false;
    auto list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    db->PRJMAN_ReadProjectList(*list);
    const TYClass_UserRights* rights = db->UserRights();
    const QString own = node->PRJ_ID();
    // Empties the list so that a second call does not show the projects twice.
    PrjView->clear();
    QTreeWidgetItem* ownLine = nullptr;
    for (int i = 0; i < list->Count(); ++i) {
        const TYClass_ProjectParams* p = list->ProjectParams(i);
        const QString id = p->PrjID();
        // Only projects the user sees and may change the queries of.
        if (rights && rights->IsHiddenProject(id)) continue;
        if (!db->PROJECT_CanEditQueries(id) || db->PROJECT_IsReadOnly(id)) continue;
        auto* line = new QTreeWidgetItem(PrjView, {p->PrjName(), id});
        if (id == own) ownLine = line;
    }
    // The query's own project is missing from the list when the user may not edit it, for instance
    // because it is read-only. The first line is then preselected.
    if (!ownLine && PrjView->topLevelItemCount() > 0) ownLine = PrjView->topLevelItem(0);
    if (ownLine) {
        ownLine->setSelected(true);
        PrjView->setCurrentItem(ownLine);
        PrjView->scrollToItem(ownLine);
    }
    return true;
}

// Copies the query into each selected project. A target that fails is skipped and the others go
// on, so AddedItems can hold fewer items than lines were selected.
void TMethDuplicateObjectQuery::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    AddedItems.clear();
    TYOM_Elementar* node = YOMClass();
    if (!IsQueryNode(node)) return;
    TYClass_YQQuery* query = node->ObjectQueryNeeded();
    TYClass_Database* db = node->GetDatabase();
    auto* dbNode = dynamic_cast<TYOMDB_Database*>(node->GetDataBaseKnoten());
    const QString source = node->PRJ_ID();
    // A query of the database itself has no project ID and is not copied by this command.
    if (!query || !db || !dbNode || source.isEmpty()) return;
    const bool mes = node->NodeKind() == yomk_MesQuery;
    QList<QTreeWidgetItem*> selected;
    for (int i = 0; i < PrjView->topLevelItemCount(); ++i)
        if (PrjView->topLevelItem(i)->isSelected()) selected << PrjView->topLevelItem(i);
    TYOM_Elementar* toSelect = nullptr;
    for (QTreeWidgetItem* line : selected) {
        const QString target = line->text(1);
        // Asked again per target: the list was made when the window opened.
        if (!db->PROJECT_CanEditQueries(target) || db->PROJECT_IsReadOnly(target)) continue;
        TYOMDB_Project* projectNode = dbNode->ProjektNeeded(target);
        // The project's data is looked up after its node was asked for, and only if there is one.
        // Without the data there is no list to add to, and the target is skipped.
        TYClass_DatabaseProject* project =
            projectNode ? db->GetDatabaseProjectsCache()->FindProject(target) : nullptr;
        TYClass_PrjDefItems* items = project ? ProjectQueriesOf(*project) : nullptr;
        if (!items) continue;
        // Each target gets a copy of its own, because the project ID is rewritten inside it. The
        // source query stays as it is, and later targets start again from the source ID.
        auto copy = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        copy->AssignClass(query);
        copy->SetQueryType(yqyqt_User);
        ReplaceQueryProjectID(*copy, source, target);
        // The executed state belongs to the project the query ran in: a copy in the same project
        // takes it over, one in another project starts as not executed.
        copy->Executed = target == source && query->Executed;
        TYClass_PrjDefItem* item = QUERY_AddQuery(*db, copy.get(), target, items);
        if (!item) continue;
        AddedItems << item;
        TYOM_Elementar* folder = mes ? MesPointsNodeOf(*projectNode)
                                     : static_cast<TYOM_Elementar*>(projectNode->GetLocationsNode());
        // A folder without child nodes gets no node for the copy, which is stored and listed in
        // AddedItems all the same.
        if (folder && folder->Count() > 0) {
            TYOM_Elementar* added = AddQueryNode(*folder, item, mes);
            // The selection moves only when the own project was the sole target. With copies in
            // other projects the tree stays where the user was.
            if (selected.size() == 1 && target == source) toSelect = added;
        }
    }
    if (toSelect) toSelect->TreeViewUI_SelectNode();
}

// ---- New parameters --------------------------------------------------------------------------

TFunc_NewQueryParams::TFunc_NewQueryParams(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_NewQParams;
    MShowType = CWS_Function;
}

// Keeps the query for ExecuteModalOK. Edit rights are not asked, since the command sets a flag on
// the query and writes no definition.
bool TFunc_NewQueryParams::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!IsQueryNode(node)) return false;
    TheQuery = node->ObjectQueryNeeded();
    return TheQuery;
}

void TFunc_NewQueryParams::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!TheQuery) return;
    // The flag has to be set before the refresh is requested, because the refresh is what runs the
    // query again.
    TheQuery->GetNewParams = true;
    PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_Refresh);
}
