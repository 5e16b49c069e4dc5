/*
 * Creates, edits, duplicates and deletes the pre-selections of a measuring-point query. Each
 * command reads its node into a TMesSelectionContext, changes the query's selections in memory and
 * calls Store, which writes the whole definition. If Store throws, the command undoes its own
 * change and passes the exception on. The tree is touched only after a successful Store. Nodes
 * refer to selections through PSelection without owning them, so a deletion must detach the node
 * before the selection is freed.
 */
#include "ui/measurements/commands/TSelectionCommands.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDO_RowTypes.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_MesPoints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The main window's code: the node is being removed, open methods let go of it.
inline constexpr int SelectionCodeRemoveSelectedObject = 5;

// The root copy comes back as a pointer to the base class. Release hands its ownership to the
// typed pointer, and the cast holds because a copy has the class of its source.
QuarvoPtr<TYClass_PreSelection> CopyOf(const TYClass_PreSelection& Selection)
{
    return QuarvoPtr<TYClass_PreSelection>(
        static_cast<TYClass_PreSelection*>(Selection.CreateRootClassCopy().release()));
}

}  // namespace

// Starts from an empty context, so no pointer of an earlier node survives. After a false result
// some fields may already be filled; callers must go by the result, not by single fields.
bool TMesSelectionContext::Read(TYOM_Elementar* Node)
{
    *this = {};
    SelectionNode = dynamic_cast<TYOMDB_MesSelection*>(Node);
    // A selection node leads to its query node; any other node has to be the query node itself.
    QueryNode = SelectionNode ? dynamic_cast<TYOMDB_MesQuery*>(SelectionNode->GetMesQueryKnoten())
                              : dynamic_cast<TYOMDB_MesQuery*>(Node);
    // A selection node whose PSelection is null, as the deletion leaves it, is refused.
    if (!QueryNode || (SelectionNode && !SelectionNode->PSelection)) return false;
    if (!QueryNode->GetObjectPrjDefInfo(Database, Item, Items, Pool) || !Database || !Item) return false;
    if (Database->INFO_StateIsReadOnly() || Database->INFO_StateQueriesOnly()) return false;
    Query = QueryNode->ObjectQueryNeeded();
    return Query != nullptr;
}

// Needs a preceding Read that returned true, because Database is dereferenced without a check.
void TMesSelectionContext::Store() const
{
    QUERY_HandleData(*Database, tecmd_update, Pool, Items, Item);
}

// ---- New or edit ------------------------------------------------------------------------------

TFuncDBCreateEditSelection::TFuncDBCreateEditSelection(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MShowType = CWS_Function;
}

bool TFuncDBCreateEditSelection::PrepareNode()
{
    return FContext.Read(YOMClass());
}

// The kind of node, not MIdent, chooses the case: a selection node is edited, a query node gets a
// new selection. The dialog works on a separate object in both cases, so cancelling leaves the
// query untouched.
void TFuncDBCreateEditSelection::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    // Cleared at the start, so it stays null after a cancelled dialog, a failed store or an edit.
    AddedNode = nullptr;
    // Read again instead of relying on PrepareNode, so the pointers belong to the node as it is
    // now.
    if (!FContext.Read(YOMClass())) return;
    TYClass_PreSelection* original = FContext.SelectionNode ? FContext.SelectionNode->PSelection : nullptr;
    QuarvoPtr<TYClass_PreSelection> work;
    QString caption;
    if (original) {
        work = CopyOf(*original);
        caption = GetResString(7261);
    } else {
        work = TY_Quarvo::CreateRoot<TYClass_PreSelection>();
        caption = GetResString(7252);
        // A new selection starts with the dialog's caption as its name, which the user can change
        // there.
        work->SetSelectionName(caption);
    }
    const bool confirmed =
        EditSelection ? EditSelection(work.get(), caption)
                      : ShowPropertiesDlg(work.get(), caption, nullptr, mapToGlobal(QPoint(0, 0)),
                                          ewpt_TopLeft, TPropertyEditOptions(0), -1, -1, -1, nullptr);
    if (!confirmed) return;
    TYClass_PreSelections* selections = FContext.Query->QuerySelections();
    if (original) {
        // The stored definition first; the node's selection keeps its
        // values when the database refuses.
        QuarvoPtr<TYClass_PreSelection> before = CopyOf(*original);
        // Assigns into the existing object, so the node's PSelection stays valid. Store writes the
        // definition held in memory, which is why the change has to be made before it.
        original->AssignClass(work.get());
        try {
            FContext.Store();
        } catch (...) {
            original->AssignClass(before.get());
            throw;
        }
        FContext.SelectionNode->TreeViewUI_RefreshNodeName();
        return;
    }
    // The collection creates and owns the new selection; work only supplies its values and is
    // freed on return. If the store fails, FreeI removes the entry again.
    TYClass_PreSelection* added = selections->AddPreSelection();
    added->AssignClass(work.get());
    try {
        FContext.Store();
    } catch (...) {
        selections->FreeI(added);
        throw;
    }
    AddedNode = FContext.QueryNode->AddValQueryNode(added);
    if (AddedNode) AddedNode->TreeViewUI_SelectNode();
}

// ---- Duplicate --------------------------------------------------------------------------------

TDuplicateSelection::TDuplicateSelection(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_DuplSelection;
    MShowType = CWS_Function;
}

bool TDuplicateSelection::PrepareNode()
{
    // Read also accepts a query node, so the selection node has to be asked for separately.
    return FContext.Read(YOMClass()) && FContext.SelectionNode;
}

void TDuplicateSelection::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = false;
    AddedNode = nullptr;
    if (!FContext.Read(YOMClass()) || !FContext.SelectionNode) return;
    TYClass_PreSelections* selections = FContext.Query->QuerySelections();
    // Inserting at Count appends: with three selections, at 0 to 2, the copy gets index 3 and the
    // existing ones keep their places. The values are copied unchanged, the name included.
    auto* copy = selections->InsertClassCopyToCollection<TYClass_PreSelection>(
        selections->Count(), FContext.SelectionNode->PSelection);
    try {
        FContext.Store();
    } catch (...) {
        selections->FreeI(copy);
        throw;
    }
    AddedNode = FContext.QueryNode->AddValQueryNode(copy);
    if (AddedNode) AddedNode->TreeViewUI_SelectNode();
}

// ---- Delete -----------------------------------------------------------------------------------

TFrmDeleteSelection::TFrmDeleteSelection(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_DelSelection;
    MShowType = CWS_Modal;
    setObjectName(QStringLiteral("TFrmDeleteSelection"));
    setWindowTitle(GetResString(7260));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(GetResString(7251), this));
    SelectionName = new QLabel(this);
    SelectionName->setObjectName(QStringLiteral("SelectionName"));
    QFont bold = SelectionName->font();
    bold.setBold(true);
    SelectionName->setFont(bold);
    layout->addWidget(SelectionName);
    layout->addWidget(new QLabel(GetResString(2334), this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnYes = new QPushButton(GetResString(1729), this);
    BtnYes->setObjectName(QStringLiteral("BtnYes"));
    BtnNo = new QPushButton(GetResString(1730), this);
    BtnNo->setObjectName(QStringLiteral("BtnNo"));
    buttons->addWidget(BtnYes);
    buttons->addWidget(BtnNo);
    layout->addLayout(buttons);
    connect(BtnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnNo, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFrmDeleteSelection::PrepareNode()
{
    if (!FContext.Read(YOMClass()) || !FContext.SelectionNode) return false;
    SelectionName->setText(FContext.SelectionNode->PSelection->SelectionName());
    return true;
}

// Reached through BtnYes, which accepts the dialog. The selection is taken out, the definition
// stored without it, and only then are the node and the selection removed.
void TFrmDeleteSelection::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    if (!FContext.Read(YOMClass()) || !FContext.SelectionNode) return;
    TYClass_PreSelections* selections = FContext.Query->QuerySelections();
    TYClass_PreSelection* selection = FContext.SelectionNode->PSelection;
    // The index is kept to restore the order on failure. For A, B, C, deleting B takes index 1 and
    // leaves A, C; a failed store inserts B at 1 again, giving A, B, C.
    const int index = selections->IndexOf(selection);
    if (index < 0) return;
    // Taken out for the store, put back when it fails: the tree and the
    // query change only once the database holds the definition without it.
    QuarvoPtr<TY_Object> taken = selections->AtDelete(index);
    try {
        FContext.Store();
    } catch (...) {
        selections->AtInsert(index, std::move(taken));
        throw;
    }
    // Sent while the node and its selection still exist, so that receivers can let go of them
    // before they are destroyed.
    SendQuarvoMainMessage(SelectionCodeRemoveSelectedObject, 0);
    TYOMDB_MesSelection* node = FContext.SelectionNode;
    // The node's pointer is cleared before the selection is freed, so it never points to a freed
    // object.
    node->PSelection = nullptr;
    taken.reset();
    // This form drops its own reference to the node before the node is removed below.
    SetYOMClass(nullptr);
    // The selection in the tree moves to the parent first, so the node being removed is no longer
    // the selected one.
    FContext.QueryNode->TreeViewUI_SelectNode();
    FContext.QueryNode->TreeViewUI_RemoveChildNode(node);
}

void RegisterQuarvoSelectionCommands()
{
    // One class serves both idents. The lambda captures ident by value because it outlives the
    // loop, and sets it on each new form, since the constructor leaves MIdent alone.
    for (TMethodIdent ident : {CWT_AddSelection, CWT_EditSelection})
        RegisterQuarvoMethodForm(ident, [ident](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
            auto form = std::make_unique<TFuncDBCreateEditSelection>(Parent);
            form->MIdent = ident;
            return form;
        });
    RegisterQuarvoMethodForm(CWT_DuplSelection, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TDuplicateSelection>(Parent);
    });
    RegisterQuarvoMethodForm(CWT_DelSelection, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TFrmDeleteSelection>(Parent);
    });
}

void UnregisterQuarvoSelectionCommands()
{
    // Must list every ident registered above; one left out would keep its factory.
    for (TMethodIdent ident : {CWT_AddSelection, CWT_EditSelection, CWT_DuplSelection, CWT_DelSelection})
        RegisterQuarvoMethodForm(ident, nullptr);
}
