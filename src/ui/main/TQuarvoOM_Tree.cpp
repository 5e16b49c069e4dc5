// The two trees of the main window (selection, expanding, the right mouse
// button, the pages) and the method list and popup menu of the selected
// node, from which its methods start.
#include "ui/main/TQuarvoOM.h"

#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Used in the separator's object name. Entries are named by their list index, so the names stay
// distinct while a list has fewer than 1000 methods.
constexpr int PopupSeparatorIndex = 999;

}  // namespace

// ---- Trees --------------------------------------------------------------------------------------

TQuarvoTreeView* TQuarvoOM::TreeOfPage(int Index) const
{
    // Any other index, such as the -1 of a tab widget without pages, gives null, which callers
    // have to check.
    return Index == 0 ? DB_TreeView : (Index == 1 ? SY_TreeView : nullptr);
}

TQuarvoTreeView* TQuarvoOM::ActiveTree() const
{
    return TreeOfPage(MainPageControl->currentIndex());
}

bool TQuarvoOM::DatabasePageActive() const
{
    return MainPageControl->currentIndex() == 0;
}

QMenu* TQuarvoOM::PopupOfTree(const TQuarvoTreeView* Tree) const
{
    // Tree is tested first because a null Tree would otherwise match a DB_TreeView that is null as
    // well.
    if (Tree && Tree == DB_TreeView) return DB_PopupMenu;
    if (Tree && Tree == SY_TreeView) return SY_PopupMenu;
    return nullptr;
}

TYOM_Elementar* TQuarvoOM::NodeOfItem(const QTreeWidgetItem* Item) const
{
    // An item whose object is null or of another class gives null, so callers treat it like no
    // node at all.
    return dynamic_cast<TYOM_Elementar*>(QuarvoItemObject(Item));
}

TYOM_Elementar* TQuarvoOM::SelectedNode() const
{
    const TQuarvoTreeView* tree = ActiveTree();
    return tree ? NodeOfItem(tree->currentItem()) : nullptr;
}

QPoint TQuarvoOM::YOM_GetSelNodePos() const
{
    const TQuarvoTreeView* tree = ActiveTree();
    return tree ? tree->SelectedNodeMethodPosition() : QPoint(-1, -1);
}

void TQuarvoOM::YOM_SetFocus()
{
    if (!ObjectPanelVisible()) return;
    if (TQuarvoTreeView* tree = ActiveTree()) tree->setFocus();
}

// Runs a selection change through: first the method list and popup menu of the new node, then the
// open methods, then the menu if a right click caused the change. Changes of a tree that is not on
// the active page are ignored; YOM_PageChanged makes up for them.
void TQuarvoOM::YOM_TreeViewOnChange(TQuarvoTreeView* Tree)
{
    TQuarvoMethods* methods = Methods();
    if (!methods || Tree != ActiveTree() || methods->YOMInNodeChange) return;
    // Selection changes set off by the steps below come back here and must be dropped, so the flag
    // stays set until the end and is reset on the exception path too.
    methods->YOMInNodeChange = true;
    try {
        // Before the popup below, because this call fills the menu; otherwise it would still offer
        // the methods of the previous node.
        YOM_ShowMethods();
        methods->TreeViewChange(NodeOfItem(Tree->currentItem()));
        if (methods->YOMRightMouseClick) {
            methods->YOMRightMouseClick = false;
            if (QMenu* popup = PopupOfTree(Tree)) PopupMenu(*popup, methods->YOMRightMousePos);
        }
    } catch (...) {
        // Called while YOMInNodeChange is still set, so a selection change made in it does not
        // start a second pass.
        methods->TreeViewChangeException();
        methods->YOMInNodeChange = false;
        throw;
    }
    methods->YOMInNodeChange = false;
}

void TQuarvoOM::YOM_TreeViewOnExpanding(QTreeWidgetItem* Item, bool& AllowExpansion)
{
    TYOM_Elementar* node = NodeOfItem(Item);
    // An expansion set off while another is being handled is let through without running the
    // node's handler again.
    if (!node || FInTreeViewOnExpanding) {
        AllowExpansion = true;
        return;
    }
    FInTreeViewOnExpanding = true;
    try {
        // Refused by default; the node's handler decides whether the expansion takes place.
        AllowExpansion = false;
        node->TreeViewUI_HandleExpandingEvent(AllowExpansion);
        // The lists are fetched for the expanded node, while YOM_ShowMethods shows those of the
        // selected one; the two nodes can differ.
        node->GetMethodList();
        node->GetPluginMethodList();
        YOM_ShowMethods();
    } catch (...) {
        FInTreeViewOnExpanding = false;
        throw;
    }
    FInTreeViewOnExpanding = false;
}

// Returns true when the click has been dealt with, which includes a refused change, and false for
// a click beside the items.
bool TQuarvoOM::YOM_TreeViewRightMouseDown(TQuarvoTreeView* Tree, QPoint At)
{
    QTreeWidgetItem* item = Tree->itemAt(At);
    if (!item) return false;
    const QPoint global = Tree->viewport()->mapToGlobal(At);
    TQuarvoMethods* methods = Methods();
    // On the selected node no change event would come, so the menu, already filled for this node,
    // opens directly.
    if (item == Tree->currentItem()) {
        if (QMenu* popup = PopupOfTree(Tree)) PopupMenu(*popup, global);
        return true;
    }
    if (methods && !methods->CheckAllowChange(true, true)) return true;
    if (methods) {
        // Set before setCurrentItem, because YOM_TreeViewOnChange runs during that call and opens
        // the menu at the stored position.
        methods->YOMRightMouseClick = true;
        methods->YOMRightMousePos = global;
    }
    Tree->setCurrentItem(item);
    // YOM_TreeViewOnChange clears the flag itself, but may return early. A flag left standing
    // would open the menu at the next ordinary selection.
    if (methods) methods->YOMRightMouseClick = false;
    return true;
}

// Refuses while one of the trees does not exist; otherwise the open methods decide through
// CheckAllowChange.
bool TQuarvoOM::YOM_PageChanging()
{
    if (!DB_TreeView || !SY_TreeView) return false;
    TQuarvoMethods* methods = Methods();
    return !methods || methods->CheckAllowChange(true, true);
}

bool TQuarvoOM::SetActivePage(int Index)
{
    // The current page counts as success without asking the open methods.
    if (Index == MainPageControl->currentIndex()) return true;
    if (!YOM_PageChanging()) return false;
    MainPageControl->setCurrentIndex(Index);
    return true;
}

void TQuarvoOM::YOM_PageChanged()
{
    FLastPage = MainPageControl->currentIndex();
    // A page switch leaves the selection in each tree as it was, so the change to the other tree's
    // node has to be passed on by hand.
    if (TQuarvoTreeView* tree = ActiveTree()) YOM_TreeViewOnChange(tree);
}
// ---- Method list --------------------------------------------------------------------------------

bool TQuarvoOM::CanStartEntry(const TY3_Method& Method) const
{
    return FHandler && Handler()->CanStartMethod(Method.MethodIdent);
}

QString TQuarvoOM::MethodHint(const TY3_Method& Method, bool Available) const
{
    // An entry whose window this build lacks says so instead of doing nothing.
    if (!Available) return NotAvailableText();
    QString hint = QString(Method.MethodName).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString shortName = QString(Method.MethodShortName).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A short name that differs only in case adds nothing: "Open\nTable" with "open table" gives
    // the one line "Open Table", while the short name "Open" goes on a second line.
    if (!shortName.isEmpty() && shortName.compare(hint, Qt::CaseInsensitive) != 0)
        hint += QLatin1Char('\n') + shortName;
    return hint;
}

// Brings the method list and the popup menu of the active page in line with the selected node.
// Without a tree or node it returns early, and the old entries stay.
void TQuarvoOM::YOM_ShowMethods()
{
    TQuarvoTreeView* tree = ActiveTree();
    TYOM_Elementar* node = SelectedNode();
    if (!tree || !node) return;
    node->GetMethodList();
    node->GetPluginMethodList();
    const TY3_MethodList* list = node->MethodList();
    const TQuarvoImageList& methodImages = QuarvoImages(qil_Methods);
    const TQuarvoImageList& popupImages = QuarvoImages(qil_Properties);
    QMenu* popup = PopupOfTree(tree);
    const int count = list ? list->Count() : 0;
    const auto popupImage = [this](const TY3_Method& Method) {
        int image = Method.PopupImage;
        // -1 means the method sets no popup image of its own; the one registered for its ident is
        // then used, if there is one.
        if (image == -1 && Handler())
            if (const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(Method.MethodIdent))
                image = ref->PopupImage;
        return image;
    };
    // Everything the entries show; the neighbours of a node mostly offer
    // the same, and then the widgets stay as they are.
    std::vector<TShownMethodEntry> key;
    key.reserve(count);
    int icons = 0;
    int popups = 0;
    for (int i = 0; i < count; ++i) {
        const TY3_Method& m = *list->At(i);
        if (!m.MethodYOMVisible || (m.MethodCallType != MCT_Icon && m.MethodCallType != MCT_Popup)) continue;
        if (m.MethodCallType == MCT_Icon) ++icons;
        // Counts icon methods too, since the menu offers them as well as the list.
        ++popups;
        // The list index is part of the key because the entries carry it and the click handlers
        // look the method up by it. The same methods at other positions therefore need a rebuild.
        key.push_back({i, int(m.MethodIdent), int(m.MethodCallType), m.MethodImage, popupImage(m),
                       CanStartEntry(m), m.MethodName, m.MethodShortName});
    }
    // Each page has its own menu, so equal entries are not enough when the menu is another one.
    // The counts check that the widgets still hold what was built: three icon and two popup
    // methods make five actions and a separator, six in all; icon methods alone get no separator.
    const bool same = popup == FShownMethodsPopup && key == FShownMethodsKey &&
                      MethodListView->count() == icons &&
                      popup->actions().size() == popups + (icons > 0 && popups > icons ? 1 : 0);
    if (!same) {
        FShownMethodsKey = std::move(key);
        FShownMethodsPopup = popup;
        ShowMethodEntries(list, *popup, methodImages, popupImages, popupImage);
    } else {
        // As after a rebuild: nothing chosen, the first entries in view.
        MethodListView->setCurrentItem(nullptr);
        MethodListView->clearSelection();
        MethodListView->scrollToTop();
    }
    const bool graphic = !node->IsHiddenMethod(CWT_GrfMain);
    TB_Graph->setVisible(graphic);
    TB_QV->setVisible(graphic);
    SetGraphicButtonsAvailable();
}

// Fills the list with the icon methods and the menu with the popup methods followed by the icon
// methods. Its filters and the separator rule must match the counting in YOM_ShowMethods, or the
// comparison there fails and the entries are rebuilt each time.
void TQuarvoOM::ShowMethodEntries(const TY3_MethodList* List, QMenu& Popup,
                                  const TQuarvoImageList& MethodImages, const TQuarvoImageList& PopupImages,
                                  const std::function<int(const TY3_Method&)>& PopupImageOf)
{
    const TY3_MethodList* list = List;
    QMenu* popup = &Popup;
    const TQuarvoImageList& methodImages = MethodImages;
    const TQuarvoImageList& popupImages = PopupImages;
    MethodListView->setUpdatesEnabled(false);
    MethodListView->clear();
    // Also deletes the actions the menu owns, and with them their connections to YOM_PopupClick.
    popup->clear();
    popup->setToolTipsVisible(true);
    const int count = list ? list->Count() : 0;
    auto addPopupItem = [&](int Index, const TY3_Method& Method) {
        QAction* action =
            popup->addAction(QString(Method.MethodName).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        action->setObjectName(QStringLiteral("Popup%1").arg(Index));
        const int image = PopupImageOf(Method);
        if (image >= 0) action->setIcon(popupImages.Icon(image));
        const bool available = CanStartEntry(Method);
        action->setEnabled(available);
        action->setToolTip(MethodHint(Method, available));
        // Carries the index, not a reference to the method, so the click reads the entry from the
        // node's list as it is then.
        connect(action, &QAction::triggered, this, [this, Index] { YOM_PopupClick(Index); });
    };
    for (int i = 0; i < count; ++i) {
        const TY3_Method& m = *list->At(i);
        if (m.MethodCallType != MCT_Icon || !m.MethodYOMVisible) continue;
        auto* item = new QListWidgetItem(methodImages.Icon(m.MethodImage), m.MethodName);
        // The position in the full list, not the row: skipped popup or invisible methods make the
        // two differ. YOM_MethodListDblClick reads it back.
        item->setData(Qt::UserRole, i);
        item->setSizeHint(MethodListView->gridSize());
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const bool available = CanStartEntry(m);
        // Stays visible but greyed, with the hint giving the reason; the double click tests the
        // same flag.
        if (!available) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        item->setToolTip(MethodHint(m, available));
        MethodListView->addItem(item);
    }
    for (int i = 0; i < count; ++i) {
        const TY3_Method& m = *list->At(i);
        if (m.MethodCallType == MCT_Popup && m.MethodYOMVisible) addPopupItem(i, m);
    }
    // Without popup methods there is nothing to divide, so it counts as already separated and the
    // menu does not begin with a separator.
    bool separated = popup->actions().isEmpty();
    for (int i = 0; i < count; ++i) {
        const TY3_Method& m = *list->At(i);
        if (m.MethodCallType != MCT_Icon || !m.MethodYOMVisible) continue;
        if (!separated) {
            popup->addSeparator()->setObjectName(QStringLiteral("Popup%1").arg(PopupSeparatorIndex));
            separated = true;
        }
        addPopupItem(i, m);
    }
    MethodListView->setUpdatesEnabled(true);
}

void TQuarvoOM::YOM_MethodListDblClick(QListWidgetItem* Item)
{
    TYOM_Elementar* node = SelectedNode();
    if (!Item || !node || !node->MethodList() || !(Item->flags() & Qt::ItemIsEnabled)) return;
    const int index = Item->data(Qt::UserRole).toInt();
    // The index dates from the last fill, so it is checked against the list the node has now.
    if (index < 0 || index >= node->MethodList()->Count()) return;
    const TY3_Method& m = *node->MethodList()->At(index);
    const QRect r = MethodListView->visualItemRect(Item);
    const QPoint at = MethodListView->viewport()->mapToGlobal(r.bottomRight());
    // The window is placed from the lower right corner of the clicked entry, in screen
    // coordinates. The parameters are passed as a plain pointer; the smart pointer in the list
    // entry keeps its hold on them.
    YOM_StartMethod(m.MethodIdent, m.GlobalMethodIndex, at, ewpt_TopLeft, {}, m.MethodParams.get());
}

void TQuarvoOM::YOM_PopupClick(int Index)
{
    // ActionRunning is an optional callback; when it is not set, nothing holds the click back.
    if (Services.ActionRunning && Services.ActionRunning()) return;
    TYOM_Elementar* node = SelectedNode();
    if (!node || !node->MethodList() || Index < 0 || Index >= node->MethodList()->Count()) return;
    const TY3_Method& m = *node->MethodList()->At(Index);
    YOM_StartMethod(m.MethodIdent, m.GlobalMethodIndex, YOM_GetSelNodePos(), ewpt_TopLeft, {},
                    m.MethodParams.get());
}

// Starts a method on the selected node of the tree it belongs to, which need not be the active
// one: an MTT_DB method uses DB_TreeView even from the other page. Returns true when
// ShowQuarvoMethod delivered a form; an unknown ident gives false.
bool TQuarvoOM::YOM_StartMethod(TMethodIdent AType, qint32 AGlbIndex, QPoint APos, TEW_PosType APosType,
                                const std::function<void(TQuarvoMethodForm*)>& OnCreate,
                                TY_Quarvo* MethodParams)
{
    if (!Handler()) return false;
    bool started = false;
    if (const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(AType)) {
        TQuarvoTreeView* tree = ref->MethodTree == MTT_DB    ? DB_TreeView
                                : ref->MethodTree == MTT_SYS ? SY_TreeView
                                                             : ActiveTree();
        TYOM_Elementar* node = tree ? NodeOfItem(tree->currentItem()) : nullptr;
        started = Handler()->ShowQuarvoMethod(AType, AGlbIndex, APos, APosType, node, OnCreate,
                                              MethodParams) != nullptr;
    }
    // Runs after a failed start too, since the attempt may have changed which methods can be
    // started.
    YOM_ShowMethods();
    return started;
}

void TQuarvoOM::ExpandDatabaseRoot()
{
    if (FDatabases && FDatabases->TreeViewUI_HasConnection()) FDatabases->TreeViewUI_ExpandNode(false);
}

// Works on the node of DB_TreeView whichever page is active, and hands the form itself to the
// caller. Unlike YOM_StartMethod it does not refresh the method list.
TQuarvoMethodForm* TQuarvoOM::TB_StartAnTool(TMethodIdent AType,
                                             const std::function<void(TQuarvoMethodForm*)>& OnCreate)
{
    if (!Handler()) return nullptr;
    // Before the current item is read, as expanding the root can affect it.
    ExpandDatabaseRoot();
    TYOM_Elementar* node = DB_TreeView ? NodeOfItem(DB_TreeView->currentItem()) : nullptr;
    return Handler()->ShowQuarvoMethod(AType, -1, QPoint(-1, -1), ewpt_Ignore, node, OnCreate);
}

void TQuarvoOM::TB_StartClick()
{
    // Clicks that arrive before startup has finished are dropped.
    if (!FStartupFinished) return;
    TQuarvoTreeView* tree = ActiveTree();
    if (!tree) return;
    tree->setFocus();
    if (TYOM_Elementar* root = MainPageControl->currentIndex() == 0 ? static_cast<TYOM_Elementar*>(FDatabases)
                                                                    : static_cast<TYOM_Elementar*>(FSystem))
        if (root->TreeViewUI_HasConnection()) root->TreeViewUI_ExpandNode(false);
    // Runs on either page, not just on the database page.
    if (FDatabases) FDatabases->CheckAutoOpenDatabases();
}

void TQuarvoOM::YOM_LoadGraphicFile(const QString& FileName)
{
    if (!Handler()) return;
    ExpandDatabaseRoot();
    // An open graphic window is reused and loads the file at once; otherwise a new one is started
    // and told the file through the creation callback.
    if (TQuarvoMethodForm* open = Methods()->FindMethodForm(CWT_GrfMain)) {
        if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(open)) {
            g->ShowDetailView();
            g->LoadGraphicFile(FileName);
        }
        return;
    }
    // FileName is captured by value, so the callback does not depend on the caller's string. The
    // two interfaces are asked for separately, and a form that has just one of them gets just that
    // setting.
    YOM_StartMethod(CWT_GrfMain, -1, QPoint(-1, -1), ewpt_Ignore, [FileName](TQuarvoMethodForm* Form) {
        if (auto* g = dynamic_cast<IQuarvoGraphicMethod*>(Form)) g->SetStartWithQV(false);
        if (auto* g = dynamic_cast<IQuarvoGraphicWindowTarget*>(Form)) g->SetLoadOnStartFile(FileName);
    });
}
