/*
 * Implements the windowless commands of the object tree, each a small form that first judges the
 * bound node and then does one job. TreeViewChange of the base binds the node and calls
 * PrepareNode; ExecuteModalOK later reads the node again through YOMClass(), or through YOMQuery
 * for the query collapse. Database and project commands act on the node itself, while sections,
 * site plans and the shutdown leave the rest to a posted main-window message. TreeFocus tells the
 * caller whether the tree takes the focus back. The two functions at the end tie the classes to
 * their idents and undo exactly that.
 */
#include "ui/main/TFunc_ObjectManager.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"

namespace {

// Codes of the program's message the functions post.
constexpr int CodeCrossSection = 11;
constexpr int CodeSitePlan = 12;
constexpr int CodeCloseMainWindow = 19;
constexpr int CodeMesEditorWithoutNode = 61;

// A form with no node fails for every kind, so callers need no null check. Kinds must match
// exactly: {yomk_ObjectQuery} rejects a yomk_Object that lies below such a query.
bool BoundKind(const TQuarvoMethodForm& Form, std::initializer_list<TYOMNodeKind> Kinds)
{
    const TYOM_Elementar* node = Form.YOMClass();
    if (!node) return false;
    for (TYOMNodeKind kind : Kinds)
        if (node->NodeKind() == kind) return true;
    return false;
}

template <typename T>
void RegisterFunction(TMethodIdent Ident)
{
    // The widget handed to the factory is ignored, so T needs only a default constructor and the
    // form starts without a parent.
    RegisterQuarvoMethodForm(
        Ident, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> { return std::make_unique<T>(); });
}

// Must hold the same idents as RegisterQuarvoObjectManagerFunctions: one missing here would keep
// its factory and its need after unregistering.
constexpr TMethodIdent ObjectManagerFunctionIdents[] = {
    CWT_Func_CloseQueryNode, CWT_Refresh,       CWT_OpenDatabase,    CWT_CloseDatabase,
    CWT_ProjectOpen,         CWT_ProjectClose,  CWT_GeneralDataGrid, CWT_SwitchToGll,
    CWT_StartSchnitt,        CWT_StartLageplan, CWT_Shutdown,
};

}  // namespace

bool TFunc_CloseQueryNode::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!node) return false;
    // The first query found wins. It is kept in YOMQuery so that ExecuteModalOK works on the same
    // node without searching again.
    TYOM_Elementar* query = node->GetLocQueryKnoten();
    if (!query) query = node->GetMesQueryKnoten();
    YOMQuery = query;
    return query != nullptr;
}

void TFunc_CloseQueryNode::ExecuteModalOK(bool& TreeFocus)
{
    if (TYOM_Elementar* query = YOMQuery.Get()) {
        // Selecting comes before collapsing because the command may have been started from a node
        // below the query, whose row the collapse hides.
        query->TreeViewUI_SelectNode();
        query->TreeViewUI_CollapseNode(true);
    }
    TreeFocus = true;
}

bool TFunc_Refresh_Tree::PrepareNode()
{
    return YOMClass() != nullptr;
}

void TFunc_Refresh_Tree::ExecuteModalOK(bool& TreeFocus)
{
    if (TYOM_Elementar* node = YOMClass()) node->Refresh(true, false);
    TreeFocus = true;
}

bool TFunc_OpenDatabase::PrepareNode()
{
    // The cast gives null for an unbound form as well as for a node of another type, so one test
    // covers both.
    return dynamic_cast<TYOMDB_Database*>(YOMClass()) != nullptr;
}

void TFunc_OpenDatabase::ExecuteModalOK(bool& TreeFocus)
{
    // Opening means expanding the node. PrepareNode has checked the type already, so the base
    // pointer is enough here.
    if (TYOM_Elementar* node = YOMClass()) node->TreeViewUI_ExpandNode(false);
    TreeFocus = true;
}

bool TFunc_CloseDataBase::PrepareNode()
{
    return dynamic_cast<TYOMDB_Database*>(YOMClass()) != nullptr;
}

void TFunc_CloseDataBase::ExecuteModalOK(bool& TreeFocus)
{
    if (auto* node = dynamic_cast<TYOMDB_Database*>(YOMClass())) node->Close();
    // Goes out after Close(), and also when the node has gone since PrepareNode and nothing was
    // closed.
    SendQuarvoMainMessage(CodeMesEditorWithoutNode, 0);
    TreeFocus = true;
}

bool TFunc_ProjectOpen::PrepareNode()
{
    return dynamic_cast<TYOMDB_Project*>(YOMClass()) != nullptr;
}

void TFunc_ProjectOpen::ExecuteModalOK(bool& TreeFocus)
{
    if (TYOM_Elementar* node = YOMClass()) node->TreeViewUI_ExpandNode(false);
    TreeFocus = true;
}

bool TFunc_ProjectClose::PrepareNode()
{
    return dynamic_cast<TYOMDB_Project*>(YOMClass()) != nullptr;
}

void TFunc_ProjectClose::ExecuteModalOK(bool& TreeFocus)
{
    if (auto* node = dynamic_cast<TYOMDB_Project*>(YOMClass())) node->Close();
    TreeFocus = true;
}

bool TFunc_BaseEditQuery::PrepareNode()
{
    return BoundKind(*this, {yomk_ObjectQuery});
}

void TFunc_BaseEditQuery::ExecuteModalOK(bool& TreeFocus)
{
    TQuarvoMethodHandler* handler = QuarvoMethodHandler();
    // Without a handler TreeFocus keeps the value the caller gave it.
    if (!handler) return;
    auto params = TY_Quarvo::CreateRoot<TYClass_String>();
    params->SetStringValue(QStringLiteral("BaseEditQuery"));
    // params stays owned by this function and is released on return; the handler gets a plain
    // pointer.
    handler->ShowQuarvoMethod(CWT_BASEditor, -1, GetCenterPos(), ewpt_Center, YOMClass(), {}, params.get());
    TreeFocus = true;
}

bool TFunc_ShowLayoutlist::PrepareNode()
{
    return BoundKind(*this, {yomk_Object, yomk_MesPoint, yomk_ObjectQuery, yomk_MesQuery});
}

void TFunc_ShowLayoutlist::ExecuteModalOK(bool& TreeFocus)
{
    // Cleared before the early return below, so the tree does not claim the focus even when no
    // graphic window is open.
    TreeFocus = false;
    TQuarvoMethods* keeper = QuarvoMethods();
    TQuarvoMethodForm* graphic = keeper ? keeper->FindMethodForm(CWT_GrfMain) : nullptr;
    if (!graphic) return;
    graphic->BringMeToFront();
    // The window is in front before its view is switched; one that lacks the interface just comes
    // to the front.
    if (auto* target = dynamic_cast<IQuarvoGraphicWindowTarget*>(graphic)) target->QuickView_On();
}

bool TFunc_StartSection::PrepareNode()
{
    return BoundKind(*this, {yomk_ObjectQuery});
}

void TFunc_StartSection::ExecuteModalOK(bool& TreeFocus)
{
    // The message carries no node, only the code and 0.
    PostQuarvoMainMessage(CodeCrossSection, 0);
    TreeFocus = false;
}

bool TFunc_StartLageplan::PrepareNode()
{
    return BoundKind(*this, {yomk_ObjectQuery});
}

void TFunc_StartLageplan::ExecuteModalOK(bool& TreeFocus)
{
    PostQuarvoMainMessage(CodeSitePlan, 0);
    TreeFocus = false;
}

void TFunc_System_Shutdown::ExecuteModalOK(bool& TreeFocus)
{
    // The body text comes before the title: 3093 is the message, 3078 the caption.
    ShowMessageDlg(GetResString(3093), GetResString(3078), mtInformation);
    // The main window's close query still asks the open methods.
    PostQuarvoMainMessage(CodeCloseMainWindow, 0);
    TreeFocus = false;
}

void RegisterQuarvoObjectManagerFunctions()
{
    RegisterFunction<TFunc_CloseQueryNode>(CWT_Func_CloseQueryNode);
    RegisterFunction<TFunc_Refresh_Tree>(CWT_Refresh);
    RegisterFunction<TFunc_OpenDatabase>(CWT_OpenDatabase);
    RegisterFunction<TFunc_CloseDataBase>(CWT_CloseDatabase);
    RegisterFunction<TFunc_ProjectOpen>(CWT_ProjectOpen);
    RegisterFunction<TFunc_ProjectClose>(CWT_ProjectClose);
    RegisterFunction<TFunc_BaseEditQuery>(CWT_GeneralDataGrid);
    RegisterFunction<TFunc_ShowLayoutlist>(CWT_SwitchToGll);
    RegisterFunction<TFunc_StartSection>(CWT_StartSchnitt);
    RegisterFunction<TFunc_StartLageplan>(CWT_StartLageplan);
    RegisterFunction<TFunc_System_Shutdown>(CWT_Shutdown);
    // What these hand their work to: until those windows exist the entries
    // are shown disabled instead of doing nothing.
    SetQuarvoMethodNeeds(CWT_GeneralDataGrid, CWT_BASEditor);
    SetQuarvoMethodNeeds(CWT_SwitchToGll, CWT_GrfMain);
    SetQuarvoMethodNeeds(CWT_StartSchnitt, CWT_GrfMain);
    SetQuarvoMethodNeeds(CWT_StartLageplan, CWT_GrfMain);
}

void UnregisterQuarvoObjectManagerFunctions()
{
    for (TMethodIdent ident : ObjectManagerFunctionIdents) {
        // A null factory withdraws the class and CWT_Unknown clears the need. The loop does both
        // for every ident, also for those that never had a need.
        RegisterQuarvoMethodForm(ident, nullptr);
        SetQuarvoMethodNeeds(ident, CWT_Unknown);
    }
}
