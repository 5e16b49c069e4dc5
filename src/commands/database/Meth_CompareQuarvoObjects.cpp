/*
 * Compares objects from two databases in one window, from choosing them to updating the target.
 * Objects are collected in two lists and linked in pairs; StartComparison turns the links into a
 * tree of differences, which the main view shows and the table, class and record views show in
 * detail. FQuarvoCompareProcessing holds that tree, while the views and the FDetail pointers
 * merely point into it. A step that may free shown elements therefore disconnects the view first
 * and reconnects it afterwards. Long steps run in RunGuarded, which locks the window and refuses a
 * second run.
 */
#include "commands/database/Meth_CompareQuarvoObjects.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "model/comparison/Quarvo_CompareTree.h"
#include "model/comparison/TY_QuarvoCompareElement.h"
#include "model/comparison/TY_QuarvoCompareObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/comparison/Quarvo_CompareViews.h"
#include "ui/conversion/Meth_AddObjectsWindow.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/framework/treelist/TYE_DevExViewHandlers.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMDB_Object.h"
#include "ui/main/TYOMDB_ObjectQuery.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// The comparison's view of an object or object-query node.
class TCompareTreeNode final : public IQuarvoCompareNode {
public:
    // Holds a reference, so the adapter must not outlive the node; AddObjectsFromNode makes one on
    // the stack for a single call.
    explicit TCompareTreeNode(TYOM_Elementar& Node) : FNode(Node) {}
    TYClass_Database* CompareNodeDatabase() const override { return FNode.GetDatabase(); }
    bool CompareNodeObjects(QList<TCompareNodeObject>& Objects) override
    {
        // Appends to Objects without clearing it. False means no usable object: the node gives no
        // key, or it is neither an object nor a query. A query returns true even if nothing was
        // found in it.
        QString project;
        qint32 id = 0;
        if (dynamic_cast<TYOMDB_Object*>(&FNode)) {
            if (!FNode.GetResultObjectKey(project, id)) return false;
            Objects.append({FNode.GetUserClassName(), project, id});
            return true;
        }
        if (!dynamic_cast<TYOMDB_ObjectQuery*>(&FNode)) return false;
        // The query runs when it is expanded.
        FNode.TreeViewUI_ExpandNode(false);
        for (int i = 0; i < FNode.Count(); ++i) {
            auto* child = dynamic_cast<TYOMDB_Object*>(FNode.AtQuarvo(i));
            // Children of another type or without a key are skipped, so a query may yield fewer
            // objects than it has children.
            if (child && child->GetResultObjectKey(project, id))
                Objects.append({child->GetUserClassName(), project, id});
        }
        return true;
    }

private:
    TYOM_Elementar& FNode;
};

QString CompareColon(quint32 ResID)
{
    return GetResString(ResID) + QStringLiteral(": ");
}

// No is the default button, and an answer other than mbYes counts as no, so a question has to be
// confirmed on purpose.
bool CompareAsk(const QString& Text, const QString& Caption)
{
    return AskMessageDlg(Text, Caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) ==
           MsgDlgButtonResult(mbYes);
}

// A tool hint with its scope on a new line in parentheses.
QString CompareHint(quint32 ResID, quint32 ScopeID)
{
    return GetResString(ResID) + QStringLiteral("\n(") + GetResString(ScopeID) + QLatin1Char(')');
}

// A step of a view's event: its errors go to the error dialog, as the
// window's own buttons' do.
template <class Step>
void CompareViewStep(Step&& Run)
{
    // Errors stop here, because the views call these steps as callbacks. Unlike the guarded
    // buttons, no RefreshState follows.
    try {
        Run();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

bool CompareOnlyInDestination(const TYClass_QuarvoCompareElement& Element)
{
    // The two states that mean the element exists in the target alone; for these the tools can
    // delete but not take over.
    const TClassCompareState d = Element.DestinationCompareState();
    return d == ccmpst_NewClass || d == ccmpst_NewChildClass;
}

// The actions of one tool on the elements below Parent: what the source
// has (new or different) is taken over, what only the target has is
// deleted, as the tool says. A table whose records differ is opened so
// that its records get the actions.
void CompareSetActions(TYClass_QuarvoCompareProcessing& Processing, TYClass_QuarvoCompareObject& Object,
                       TYClass_QuarvoCompareElement& Element, TCompareMainTool Tool)
{
    // An element that is the same and has no differing children gets no action, and its subtree is
    // not visited.
    if (Element.SameClassState() && !Element.HasDifferentChildElements()) return;
    // The tool becomes two flags. cmt_DeleteAdditional gives take false and drop true, so a new or
    // changed source element stays untouched; cmt_AcceptAll sets both, and what happens depends on
    // the element's state.
    const bool take = Tool == cmt_AcceptNewAndChanged || Tool == cmt_AcceptSelected || Tool == cmt_AcceptAll;
    const bool drop = Tool == cmt_DeleteAdditional || Tool == cmt_DeleteSelected || Tool == cmt_AcceptAll;
    if (Element.IsUpdateElement()) {
        // Target-only elements are settled here: without drop they return with no action, so an
        // accept tool cannot reach the copy step below with them.
        if (CompareOnlyInDestination(Element)) {
            if (drop) Element.SetElementAction(CmpElAction_DeleteDest);
            return;
        }
        if (Element.ElementType() == CmpEl_DataTable &&
            Element.DestinationCompareState() != ccmpst_MissingClass) {
            // The records must be loaded before the loop, since ChildCount counts what is there.
            // The table itself gets no action, so the update works record by record. A table
            // missing in the target skips this branch and is copied as a whole.
            Processing.PrepareElementDetails(Object, Element);
            for (int i = 0; i < Element.ChildCount(); ++i)
                CompareSetActions(Processing, Object, *Element.Child(i), Tool);
            return;
        }
        if (take) Element.SetElementAction(CmpElAction_Source2Dest);
        return;
    }
    // An element that is no update element is just a container: the tool is handed on to its
    // children.
    for (int i = 0; i < Element.ChildCount(); ++i)
        CompareSetActions(Processing, Object, *Element.Child(i), Tool);
}

// The selection tools' actions: only the elements chosen in the main view
// (a chosen pair stands for all its elements) and what lies below them.
void CompareSetChosenActions(TYClass_QuarvoCompareProcessing& Processing, TYClass_QuarvoCompareObject& Object,
                             TYClass_QuarvoCompareElement& Element, TCompareMainTool Tool,
                             const QSet<const TY_Quarvo*>& Chosen)
{
    // Once a chosen element is found, its whole subtree is handled and the search stops there, so
    // a child that is also chosen is not treated twice.
    if (Chosen.contains(&Element)) {
        CompareSetActions(Processing, Object, Element, Tool);
        return;
    }
    // Not chosen itself, but something deeper may be.
    for (int i = 0; i < Element.ChildCount(); ++i)
        CompareSetChosenActions(Processing, Object, *Element.Child(i), Tool, Chosen);
}

}  // namespace

// Builds the load panel, the main panel and the three detail views into one layout and leaves just
// the load panel unhidden. Texts and tool settings come later, from InitMethodForm.
TMethCompareQuarvoObjects::TMethCompareQuarvoObjects(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethCompareQuarvoObjects"));
    auto* layout = new QVBoxLayout(this);
    PN_Load = new QWidget(this);
    auto* load = new QVBoxLayout(PN_Load);
    LBHelp = new QLabel(PN_Load);
    LBHelp->setWordWrap(true);
    load->addWidget(LBHelp);
    auto* sides = new QHBoxLayout;
    // One lambda builds both columns, so the two lists behave alike. The pointers are passed by
    // reference because the widgets are stored in the members.
    const auto side = [&](QLabel*& Caption, TQuarvoCxTreeList*& List, QPushButton*& Delete,
                          const char* Name) {
        auto* column = new QVBoxLayout;
        Caption = new QLabel(PN_Load);
        List = new TQuarvoCxTreeList(PN_Load);
        List->setObjectName(QString::fromLatin1(Name));
        List->setSelectionMode(QAbstractItemView::ExtendedSelection);
        List->setHeaderHidden(true);
        List->setRootIsDecorated(false);
        // An object is dragged onto one of the other side to link the two.
        List->setDragEnabled(true);
        List->setDragDropMode(QAbstractItemView::DragDrop);
        List->setDefaultDropAction(Qt::CopyAction);
        // Drag events of an item view arrive at its viewport, so drops are enabled and the filter
        // is installed there; eventFilter compares with these viewports.
        List->viewport()->setAcceptDrops(true);
        List->viewport()->installEventFilter(this);
        Delete = new QPushButton(PN_Load);
        Delete->setIcon(QuarvoImages(qil_Toolbar).Icon(1));
        column->addWidget(Caption);
        column->addWidget(List, 1);
        column->addWidget(Delete, 0, Qt::AlignLeft);
        sides->addLayout(column, 1);
    };
    // The target stands on the left, as in the compare views, whose left caption is the target's
    // text 2361 too.
    side(Lab_Destination, FDestinationObjects, BtnDeleteDestination, "FDestinationObjects");
    side(Lab_Source, FSourceObjects, BtnDeleteSource, "FSourceObjects");
    load->addLayout(sides, 1);
    auto* linkTools = new QHBoxLayout;
    BtnAutoLink = new QPushButton(PN_Load);
    BtnDeleteLinks = new QPushButton(PN_Load);
    BtnStart = new QPushButton(PN_Load);
    BtnAutoLink->setIcon(QuarvoImages(qil_Toolbar).Icon(229));
    BtnDeleteLinks->setIcon(QuarvoImages(qil_Toolbar).Icon(230));
    BtnStart->setIcon(QuarvoImages(qil_Toolbar).Icon(177));
    linkTools->addWidget(BtnAutoLink);
    linkTools->addWidget(BtnDeleteLinks);
    linkTools->addStretch();
    linkTools->addWidget(BtnStart);
    linkTools->addStretch();
    Lab_Links = new QLabel(PN_Load);
    FConnectedObjects = new TQuarvoCxTreeList(PN_Load);
    FConnectedObjects->setObjectName(QStringLiteral("FConnectedObjects"));
    FConnectedObjects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FConnectedObjects->setRootIsDecorated(false);
    Lab_LinksHint = new QLabel(PN_Load);
    Lab_LinksHint->setWordWrap(true);
    load->addWidget(Lab_Links);
    load->addWidget(FConnectedObjects, 1);
    load->addLayout(linkTools);
    load->addWidget(Lab_LinksHint);
    layout->addWidget(PN_Load, 1);

    PN_Main = new QWidget(this);
    auto* main = new QVBoxLayout(PN_Main);
    Lab_MainHeader = new QLabel(PN_Main);
    Lab_MainState = new QLabel(PN_Main);
    auto* tools = new QHBoxLayout;
    BtnMainClose = new QPushButton(PN_Main);
    BtnAcceptNewAndChanged = new QPushButton(PN_Main);
    BtnDeleteAdditional = new QPushButton(PN_Main);
    BtnAcceptAll = new QPushButton(PN_Main);
    BtnAcceptSelected = new QPushButton(PN_Main);
    BtnDeleteSelected = new QPushButton(PN_Main);
    for (QPushButton* b : {BtnMainClose, BtnDeleteSelected, BtnDeleteAdditional, BtnAcceptNewAndChanged,
                           BtnAcceptSelected, BtnAcceptAll})
        tools->addWidget(b);
    tools->addStretch();
    FMainCompareView = new TQuarvoClassCompareView(PN_Main);
    FMainCompareView->setObjectName(QStringLiteral("FMainCompareView"));
    main->addWidget(Lab_MainHeader);
    main->addLayout(tools);
    main->addWidget(Lab_MainState);
    main->addWidget(FMainCompareView, 1);
    layout->addWidget(PN_Main, 1);
    PN_Main->hide();
    // The detail views stand in the main view's place, one at a time.
    FTableCompareView = new TQuarvoClassCompareView(this);
    FTableCompareView->setObjectName(QStringLiteral("FTableCompareView"));
    FClassCompareView = new TQuarvoClassCompareView(this);
    FClassCompareView->setObjectName(QStringLiteral("FClassCompareView"));
    FRecordCompareView = new TQuarvoCompareRecordView(this);
    FRecordCompareView->setObjectName(QStringLiteral("FRecordCompareView"));
    for (QWidget* view : {static_cast<QWidget*>(FTableCompareView), static_cast<QWidget*>(FClassCompareView),
                          static_cast<QWidget*>(FRecordCompareView)}) {
        layout->addWidget(view, 1);
        view->hide();
    }
    // The table view gets the same handler below, so ShowDetails opens a record from inside a
    // table as well as a table from the main view.
    FMainCompareView->OnShowDetails = [this](TY_Quarvo* Object) {
        CompareViewStep([&] { ShowDetails(Object); });
    };
    FTableCompareView->OnShowDetails = FMainCompareView->OnShowDetails;
    FTableCompareView->OnExecuteUpdate = [this](QObject*, int Tag) {
        CompareViewStep([&] { ExecuteTableUpdate(Tag); });
    };
    // Tag 1 closes the view; this view's other tool clicks are ignored by the window.
    FTableCompareView->OnToolClick = [this](QObject*, int Tag) {
        if (Tag == 1) CompareViewStep([&] { CloseTableView(); });
    };
    FRecordCompareView->OnExecuteUpdate = [this](QObject*, int Tag) {
        CompareViewStep([&] { ExecuteRecordUpdate(Tag); });
    };
    FRecordCompareView->OnToolClick = [this](QObject*, int Tag) {
        if (Tag == 1) CompareViewStep([&] { CloseRecordView(); });
    };
    // In the class view, tag 8 arrives as an update and tag 9 as a plain tool click; both end in
    // ExecuteClassUpdate, which tells them apart.
    FClassCompareView->OnExecuteUpdate = [this](QObject*, int Tag) {
        if (Tag == 8) CompareViewStep([&] { ExecuteClassUpdate(Tag); });
    };
    FClassCompareView->OnToolClick = [this](QObject*, int Tag) {
        if (Tag == 1) CompareViewStep([&] { CloseClassView(); });
        if (Tag == 9) CompareViewStep([&] { ExecuteClassUpdate(Tag); });
    };
    FClassCompareView->OnShowDetails = [this](TY_Quarvo* Object) {
        CompareViewStep([&] {
            // The properties dialog needs a counterpart to compare with; objects without one are
            // ignored.
            TY_QuarvoCompare* info = Object ? Object->Compare_CompareInfo() : nullptr;
            if (info && info->CompareClass)
                ShowComparePropertiesDlg(Object, info->CompareClass, FClassCompareView->LeftCaption(), 0);
        });
    };

    // Wraps the button handlers: an error goes to the error dialog, and RefreshState runs in
    // either case, because a step that failed halfway may still have changed the lists.
    const auto guarded = [this](auto Step) {
        return [this, Step] {
            try {
                Step();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
            RefreshState();
        };
    };
    connect(BtnDeleteDestination, &QPushButton::clicked, this,
            guarded([this] { DeleteSelectedObjects(aot_Destination); }));
    connect(BtnDeleteSource, &QPushButton::clicked, this,
            guarded([this] { DeleteSelectedObjects(aot_Source); }));
    connect(BtnAutoLink, &QPushButton::clicked, this, guarded([this] { AutoConnectObjects(); }));
    connect(BtnDeleteLinks, &QPushButton::clicked, this, guarded([this] { DeleteSelectedLinks(); }));
    connect(BtnStart, &QPushButton::clicked, this, guarded([this] { StartComparison(); }));
    connect(BtnMainClose, &QPushButton::clicked, this, guarded([this] { CloseComparison(); }));
    connect(BtnAcceptNewAndChanged, &QPushButton::clicked, this,
            guarded([this] { ExecuteMainUpdate(cmt_AcceptNewAndChanged); }));
    connect(BtnDeleteAdditional, &QPushButton::clicked, this,
            guarded([this] { ExecuteMainUpdate(cmt_DeleteAdditional); }));
    connect(BtnAcceptAll, &QPushButton::clicked, this, guarded([this] { ExecuteMainUpdate(cmt_AcceptAll); }));
    connect(BtnAcceptSelected, &QPushButton::clicked, this,
            guarded([this] { ExecuteMainUpdate(cmt_AcceptSelected); }));
    connect(BtnDeleteSelected, &QPushButton::clicked, this,
            guarded([this] { ExecuteMainUpdate(cmt_DeleteSelected); }));
    // The selection tools act on what the main view has selected.
    FMainCompareView->OnSelectionChanged = [this] {
        // RebuildMainView also calls this handler by hand, since a rebuilt view may have lost its
        // selection and both buttons must then go off.
        const bool any = !FMainCompareView->TreeList()->selectedItems().isEmpty();
        BtnAcceptSelected->setEnabled(any);
        BtnDeleteSelected->setEnabled(any);
    };
    for (TQuarvoCxTreeList* list : {FDestinationObjects, FSourceObjects, FConnectedObjects})
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { RefreshState(); });
}

TMethCompareQuarvoObjects::~TMethCompareQuarvoObjects()
{
    // The views go with the window after the comparison: none may keep a
    // node of it.
    FRecordCompareView->ClearClassConnection();
    for (TQuarvoClassCompareView* view : {FMainCompareView, FTableCompareView, FClassCompareView})
        view->ClearClassConnection();
}

void TMethCompareQuarvoObjects::InitMethodForm()
{
    // Created first, since RefreshState at the end reads it. DoneMethodForm releases it, so a
    // window used again starts with a fresh comparison.
    FQuarvoCompareProcessing = TY_Quarvo::CreateRoot<TYClass_QuarvoCompareProcessing>();
    setWindowTitle(GetResString(6233));
    LBHelp->setText(GetResString(6259) + QLatin1Char(' ') + GetResString(6261) + QLatin1Char(' ') +
                    GetResString(6263) + QLatin1Char(' ') + GetResString(6264));
    FDestinationObjects->setToolTip(GetResString(6247));
    FSourceObjects->setToolTip(GetResString(6248));
    for (QPushButton* b : {BtnDeleteDestination, BtnDeleteSource})
        b->setText(GetResString(6245));
    BtnAutoLink->setText(GetResString(6246));
    BtnDeleteLinks->setText(GetResString(6249));
    BtnStart->setText(GetResString(6250));
    // The column count goes to 0 before AddColumn, so a second InitMethodForm does not add the
    // column twice.
    for (auto [list, caption] : {std::pair{FDestinationObjects, 2361u}, std::pair{FSourceObjects, 3141u}}) {
        list->clear();
        list->setColumnCount(0);
        list->AddColumn(caption, -1);
    }
    Lab_Links->setText(GetResString(2223));
    FConnectedObjects->clear();
    FConnectedObjects->setColumnCount(0);
    // Columns as RebuildLinks fills them: target object, name of the link, source object.
    FConnectedObjects->AddColumn(7823, 400);
    FConnectedObjects->AddColumn(2911, 150);
    FConnectedObjects->AddColumn(7824, 400);
    Lab_LinksHint->setText(GetResStringFmt(6253, {GetResString(6246)}) + QLatin1Char(' ') +
                           GetResString(6254));
    BtnMainClose->setIcon(QuarvoImages(qil_Toolbar).Icon(1));
    // The main view's tools, as the views' own: a glyph each and the
    // tool's text as its hint (six texts side by side would make the window
    // wider than a screen).
    const auto tool = [](QPushButton& Button, int Glyph, const QString& Hint) {
        Button.setIcon(QuarvoGlyphPairIcon(Glyph));
        Button.setToolTip(Hint);
    };
    const auto hint = [](quint32 Tool, quint32 Data) {
        return GetResString(Tool) + QStringLiteral("\n(") + GetResString(Data) + QLatin1Char(')');
    };
    tool(*BtnDeleteSelected, GlyphI_PropClose, hint(6217, 6214));
    tool(*BtnDeleteAdditional, GlyphI_PropClose2, hint(6217, 6216));
    tool(*BtnAcceptNewAndChanged, GlyphI_NavigateLeft, hint(6212, 6216));
    tool(*BtnAcceptSelected, GlyphI_Maximize, hint(6212, 6214));
    tool(*BtnAcceptAll, GlyphI_AssignObjects, GetResString(6218));
    for (TQuarvoClassCompareView* view : {FMainCompareView, FTableCompareView, FClassCompareView}) {
        // Disconnected before the captions and options change, so nothing is left from an earlier
        // use.
        view->ClearClassConnection();
        view->SetLeftCaption(GetResString(2361));
        view->SetRightCaption(GetResString(3141));
    }
    // The main view's tools are the window's buttons above it.
    FMainCompareView->SetShowHeaderPanel(false);
    FMainCompareView->SetShowToolsPanel(false);
    FTableCompareView->SetShowHeaderPanel(true);
    FTableCompareView->SetShowToolsPanel(true);
    FTableCompareView->DrawSimpleRootNode = true;
    FTableCompareView->SetDragDropSupport(true);
    // The list names the tools by their tags, the same numbers SetToolHint uses and the update
    // callbacks receive.
    FTableCompareView->SetToolsVisibility({1, 2, 3, 6, 7, 5, 4, 8});
    FTableCompareView->SetToolHint(2, GetResString(6201));
    FTableCompareView->SetToolHint(3, GetResString(6203));
    FTableCompareView->SetToolHint(6, CompareHint(6202, 6198));
    FTableCompareView->SetToolHint(7, CompareHint(6202, 6201));
    FTableCompareView->SetToolHint(4, CompareHint(6185, 6198));
    FTableCompareView->SetToolHint(5, CompareHint(6185, 6201));
    FTableCompareView->SetToolHint(8, GetResString(6204));
    FTableCompareView->SetToolGlyph(8, GlyphI_AssignTable);
    FClassCompareView->SetShowHeaderPanel(true);
    FClassCompareView->SetShowToolsPanel(true);
    FClassCompareView->DrawSimpleRootNode = true;
    // Tool 9, the deletion, gets its hint and glyph below but is not offered yet; ShowDetails
    // swaps it in for tool 8 when the class exists in the target alone.
    FClassCompareView->SetToolsVisibility({1, 2, 3, 8});
    FClassCompareView->SetToolHint(8, GetResString(6236));
    FClassCompareView->SetToolGlyph(8, GlyphI_AssignRecord);
    FClassCompareView->SetToolHint(9, GetResString(6238));
    FClassCompareView->SetToolGlyph(9, GlyphI_DeleteRecord);
    FRecordCompareView->ClearClassConnection();
    ShowLoadPanel(true);
    RefreshState();
}

void TMethCompareQuarvoObjects::DoneMethodForm()
{
    // Order matters: the lists and the views give up their links first, the processing closes its
    // class view, the detail pointers go to null, and the tree is freed last.
    FDestinationObjects->clear();
    FSourceObjects->clear();
    FConnectedObjects->clear();
    // No view keeps a node of the comparison that goes now.
    FRecordCompareView->ClearClassConnection();
    for (TQuarvoClassCompareView* view : {FMainCompareView, FTableCompareView, FClassCompareView})
        view->ClearClassConnection();
    if (FQuarvoCompareProcessing) FQuarvoCompareProcessing->CloseClassCompareView();
    FDetailPair = nullptr;
    FDetailTable = nullptr;
    FDetailRecord = nullptr;
    FDetailClass = nullptr;
    FQuarvoCompareProcessing.reset();
}

bool TMethCompareQuarvoObjects::CanShowNoModalMethod()
{
    TQuarvoMethods* keeper = QuarvoMethods();
    // This window is counted already, so 2 means that another one is open.
    if (keeper && keeper->ActiveMethodCount() >= 2) {
        ShowMessageDlg(GetResString(2570), GetResString(6233), mtInformation);
        return false;
    }
    return true;
}

bool TMethCompareQuarvoObjects::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    // The databases node is accepted too, but ShowNodeData adds nothing for it: the window then
    // opens with empty lists.
    return dynamic_cast<TYOMDB_Databases*>(node) || dynamic_cast<TYOMDB_ObjectQuery*>(node) ||
           dynamic_cast<TYOMDB_Object*>(node);
}

void TMethCompareQuarvoObjects::ShowNodeData()
{
    TYOM_Elementar* node = YOMClass();
    // Objects of the start node go to the target side; the source side is left for the user to
    // fill, for example by dragging.
    if (dynamic_cast<TYOMDB_ObjectQuery*>(node) || dynamic_cast<TYOMDB_Object*>(node))
        AddObjectsFromNode(node, aot_Destination);
    RefreshState();
}

void TMethCompareQuarvoObjects::AddObjectsFromNode(TYOM_Elementar* Node, TAddObjectsTarget Target)
{
    // Does nothing before InitMethodForm or after DoneMethodForm, when there is no processing, or
    // for a node that is neither a query nor an object.
    if (!Node || !FQuarvoCompareProcessing) return;
    if (!dynamic_cast<TYOMDB_ObjectQuery*>(Node) && !dynamic_cast<TYOMDB_Object*>(Node)) return;
    TCompareTreeNode node(*Node);
    FQuarvoCompareProcessing->AddObjectsFromYOM(node, Target);
    RebuildList(Target);
    ShowLoadMessages();
    RefreshState();
}

void TMethCompareQuarvoObjects::RebuildList(TAddObjectsTarget Target)
{
    TQuarvoCxTreeList* list = Target == aot_Destination ? FDestinationObjects : FSourceObjects;
    // Cleared before the null check, so that a side without objects shows an empty list rather
    // than stale rows.
    list->clear();
    TY_Quarvo* objects = FQuarvoCompareProcessing ? FQuarvoCompareProcessing->ListObjects(Target) : nullptr;
    if (!objects) return;
    // Builds the items that the loop below needs: it reaches them through the wrappers and sets
    // their hidden state from LinkFounded.
    objects->ListViewUI_Build(&list->ListViewHandler());
    // Linked objects are hidden on both sides.
    for (int i = 0; i < objects->Count(); ++i)
        if (auto* wrapper = dynamic_cast<TYClass_LoadedQuarvoObject*>(objects->AtQuarvo(i)))
            if (auto* item = static_cast<QTreeWidgetItem*>(wrapper->ListViewUI_ListItem()))
                item->setHidden(wrapper->LinkFounded);
}

void TMethCompareQuarvoObjects::RebuildLinks()
{
    FConnectedObjects->clear();
    if (!FQuarvoCompareProcessing) return;
    TCollectionSyncItems& links = FQuarvoCompareProcessing->SyncObjects();
    for (int i = 0; i < links.Count(); ++i) {
        TCollectionSyncItem* link = links.At(i);
        auto* item = new QTreeWidgetItem(FConnectedObjects);
        // A missing partner leaves its column empty.
        item->setText(0, link->FDestinationItem ? link->FDestinationItem->GetUserClassName() : QString());
        item->setText(1, link->FDisplayName);
        item->setText(2, link->FSourceItem ? link->FSourceItem->GetUserClassName() : QString());
        item->setIcon(0, QuarvoImages(qil_Properties).Icon(97));
        // The part of the ident after the first colon becomes the tool tip: "a:b" gives "b"; no
        // colon, or nothing after it, gives no tip.
        const qsizetype colon = link->FCompareIdent.indexOf(QLatin1Char(':'));
        const QString hint = colon >= 0 ? link->FCompareIdent.mid(colon + 1) : QString();
        if (!hint.isEmpty()) item->setToolTip(1, hint);
        // The row keeps the link's index in SyncObjects, since the sorting below changes the order
        // of the rows. The index holds until the links change, so a change to them has to end in a
        // rebuild.
        item->setData(0, Qt::UserRole + 1, i);
    }
    FConnectedObjects->sortItems(0, Qt::AscendingOrder);
    // A link changes LinkFounded on both sides, so both lists are rebuilt to hide or show their
    // objects.
    RebuildList(aot_Destination);
    RebuildList(aot_Source);
}

void TMethCompareQuarvoObjects::ShowLoadMessages()
{
    if (!FQuarvoCompareProcessing || FQuarvoCompareProcessing->LoadObjectsMessages.isEmpty()) return;
    ShowProtokollDlg(FQuarvoCompareProcessing->LoadObjectsMessages, GetResString(6233), GetResString(6634));
    // Emptied after showing, or the next action would show the old messages again.
    FQuarvoCompareProcessing->LoadObjectsMessages.clear();
}

bool TMethCompareQuarvoObjects::ManualConnectSelected()
{
    if (!FQuarvoCompareProcessing) return false;
    // Finds the wrapper behind the one selected row by comparing item pointers; none or several
    // selected rows give null, and then no link is made.
    const auto selected = [this](TAddObjectsTarget Target) -> TYClass_LoadedQuarvoObject* {
        TQuarvoCxTreeList* list = Target == aot_Destination ? FDestinationObjects : FSourceObjects;
        const QList<QTreeWidgetItem*> items = list->selectedItems();
        TY_Quarvo* objects = FQuarvoCompareProcessing->ListObjects(Target);
        if (items.size() != 1 || !objects) return nullptr;
        for (int i = 0; i < objects->Count(); ++i)
            if (auto* wrapper = dynamic_cast<TYClass_LoadedQuarvoObject*>(objects->AtQuarvo(i));
                wrapper && wrapper->ListViewUI_ListItem() == items.first())
                return wrapper;
        return nullptr;
    };
    TYClass_LoadedQuarvoObject* destination = selected(aot_Destination);
    TYClass_LoadedQuarvoObject* source = selected(aot_Source);
    if (!destination || !source) return false;
    TCollectionSyncItem* link = FQuarvoCompareProcessing->ManualConnectObjects(*destination, *source);
    FDestinationObjects->clearSelection();
    FSourceObjects->clearSelection();
    RebuildLinks();
    ShowLoadMessages();
    RefreshState();
    // The result tells whether a link came about; the lists are rebuilt either way.
    return link != nullptr;
}

bool TMethCompareQuarvoObjects::ListDragOver(TAddObjectsTarget Target, const QObject* Source,
                                             QTreeWidgetItem* At) const
{
    // Nothing can be dropped while an update runs.
    if (!FQuarvoCompareProcessing || FUpdating) return false;
    if (TYOM_Elementar* node = QuarvoDraggedTreeNode(Source))
        return dynamic_cast<TYOMDB_ObjectQuery*>(node) || dynamic_cast<TYOMDB_Object*>(node);
    const TQuarvoCxTreeList* other = Target == aot_Destination ? FSourceObjects : FDestinationObjects;
    // From the other list, a single selected object dropped onto a row is accepted; an empty area
    // (At is null) or this side's own list is not.
    return Source == other && other->selectedItems().size() == 1 && At;
}

void TMethCompareQuarvoObjects::ListDragDrop(TAddObjectsTarget Target, const QObject* Source,
                                             QTreeWidgetItem* At)
{
    // The same test as while hovering, repeated because the row under the pointer may differ at
    // the drop. After it, At is known to be non-null for a drag from the other list.
    if (!ListDragOver(Target, Source, At)) return;
    if (TYOM_Elementar* node = QuarvoDraggedTreeNode(Source)) {
        AddObjectsFromNode(node, Target);
        return;
    }
    // The object dropped on is this side's one of the link.
    TQuarvoCxTreeList* list = Target == aot_Destination ? FDestinationObjects : FSourceObjects;
    // ManualConnectSelected reads the selections, so the row dropped on becomes this side's single
    // one; the other side's is the dragged object.
    list->clearSelection();
    At->setSelected(true);
    ManualConnectSelected();
}

bool TMethCompareQuarvoObjects::eventFilter(QObject* Watched, QEvent* Event)
{
    for (TQuarvoCxTreeList* list : {FDestinationObjects, FSourceObjects}) {
        // A list can still be null, as the constructor installs the filter on the first before the
        // second exists.
        if (!list || Watched != list->viewport()) continue;
        const TAddObjectsTarget target = list == FDestinationObjects ? aot_Destination : aot_Source;
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(Event);
            if (ListDragOver(target, drag->source(), list->itemAt(drag->position().toPoint()))) {
                // A copy, so that the list a dragged object came from keeps it.
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else
                drag->ignore();
            // True keeps the event from the list's own drop handling, which would copy the item
            // itself.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(Event);
            ListDragDrop(target, drop->source(), list->itemAt(drop->position().toPoint()));
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
        default: break;
        }
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

void TMethCompareQuarvoObjects::AutoConnectObjects()
{
    if (!FQuarvoCompareProcessing) return;
    if (!FQuarvoCompareProcessing->AutoConnectObjects()) {
        ShowMessageDlg(GetResString(6257), GetResString(6246), mtInformation);
        return;
    }
    RebuildLinks();
    FDestinationObjects->clearSelection();
    FSourceObjects->clearSelection();
}

void TMethCompareQuarvoObjects::DeleteSelectedObjects(TAddObjectsTarget Target)
{
    if (!FQuarvoCompareProcessing) return;
    // The removal works on the selected rows, so the list is rebuilt after it, not before.
    FQuarvoCompareProcessing->RemoveSelectedYOMObjects(Target);
    RebuildList(Target);
}

void TMethCompareQuarvoObjects::DeleteSelectedLinks()
{
    if (!FQuarvoCompareProcessing) return;
    TCollectionSyncItems& links = FQuarvoCompareProcessing->SyncObjects();
    QList<int> rows;
    for (QTreeWidgetItem* item : FConnectedObjects->selectedItems())
        rows << item->data(0, Qt::UserRole + 1).toInt();
    // Deleted from the highest index down, so the indices still to come stay valid. With rows 1
    // and 3, deleting 1 first would move 3 to 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        TCollectionSyncItem* link = links.At(row);
        // The partners lose their link mark before the link goes, so that RebuildLinks shows them
        // in the lists again.
        for (TY_Quarvo* side : {link->FDestinationItem, link->FSourceItem})
            if (auto* wrapper = dynamic_cast<TYClass_LoadedQuarvoObject*>(side)) wrapper->LinkFounded = false;
        links.AtDelete(row);
    }
    RebuildLinks();
}

void TMethCompareQuarvoObjects::StartComparison()
{
    if (!FQuarvoCompareProcessing || FQuarvoCompareProcessing->SyncObjects().Count() == 0) return;
    // Runs synchronously: the names and the tree read below are there once it returns. If it
    // throws, the load panel stays.
    RunGuarded([this] { FQuarvoCompareProcessing->AddCompareObjects(); });
    const QString destination = FQuarvoCompareProcessing->DestinationDatabase
                                    ? FQuarvoCompareProcessing->DestinationDatabase->DatabaseName()
                                    : QString();
    const QString source = FQuarvoCompareProcessing->SourceDatabase
                               ? FQuarvoCompareProcessing->SourceDatabase->DatabaseName()
                               : QString();
    Lab_MainHeader->setText(CompareColon(2361) + destination + QStringLiteral(" / ") + CompareColon(3141) +
                            source);
    RebuildMainView();
    ShowLoadMessages();
    ShowLoadPanel(false);
}

void TMethCompareQuarvoObjects::RebuildMainView()
{
    TYClass_QuarvoCompareObjects* objects =
        FQuarvoCompareProcessing ? FQuarvoCompareProcessing->GetCompareObjects() : nullptr;
    const int count = objects ? objects->Count() : 0;
    // Disconnected even if the list is empty; then nothing is connected again and the state line
    // shows text 6230 instead of a count.
    FMainCompareView->ClearClassConnection();
    if (count > 0) FMainCompareView->InitClassConnection(objects);
    // The rebuild drops the selection, so the handler is run to set the two selection buttons.
    if (FMainCompareView->OnSelectionChanged) FMainCompareView->OnSelectionChanged();
    Lab_MainState->setText(count == 0 ? GetResString(6230) : CompareColon(6232) + QString::number(count));
}

int TMethCompareQuarvoObjects::ShownCompareObjects() const
{
    // Counts the shown pairs as children of the first root item; an empty view has no root and
    // gives 0.
    const QTreeWidgetItem* root = FMainCompareView->TreeList()->topLevelItem(0);
    return root ? root->childCount() : 0;
}

void TMethCompareQuarvoObjects::RunGuarded(const std::function<void()>& Step)
{
    // A call during a running step is dropped, not queued. This matters because ExecuteMainUpdate
    // processes events while it works.
    if (FUpdating) return;
    FUpdating = true;
    setEnabled(false);
    // The destructor unlocks the window when Step returns and also when it throws.
    struct TRunning {
        TMethCompareQuarvoObjects& Form;
        ~TRunning()
        {
            Form.FUpdating = false;
            Form.setEnabled(true);
        }
    } running{*this};
    Step();
}

void TMethCompareQuarvoObjects::ShowView(QWidget* View)
{
    PN_Load->hide();
    // The main view lives inside PN_Main, so the panel is switched for it, while the three detail
    // views are switched themselves.
    PN_Main->setVisible(View == FMainCompareView);
    for (QWidget* view : {static_cast<QWidget*>(FTableCompareView), static_cast<QWidget*>(FClassCompareView),
                          static_cast<QWidget*>(FRecordCompareView)})
        view->setVisible(view == View);
}

QString TMethCompareQuarvoObjects::DetailsHeader(const TYClass_QuarvoCompareObject& Pair,
                                                 const TYClass_QuarvoCompareElement& Element) const
{
    QString text = CompareColon(1201) + Pair.DestObjectName();
    // For a record the table's name stands between the object and the record; a table or a class
    // has two parts.
    if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(&Element))
        if (auto* table = CompareAbove<TYClass_QuarvoCompareElementTable>(*record))
            text += QStringLiteral(" / ") + table->ElementName();
    return text + QStringLiteral(" / ") + Element.ElementName();
}

void TMethCompareQuarvoObjects::SetTableCaption()
{
    // Called again after a table update and on the way back from a record, because either can
    // remove the last difference.
    if (!FDetailTable) return;
    if (FDetailTable->HasDifferentChildElements())
        FTableCompareView->SetToolCaption(ccmpst_SameClassPropsDifferent, GetResString(6205));
    else
        FTableCompareView->SetToolCaption(ccmpst_SameClass, GetResString(6207));
}

void TMethCompareQuarvoObjects::ShowDetails(TY_Quarvo* Object)
{
    // An object that is no element, or has no pair above it, opens nothing.
    auto* element = QuarvoCast<TYClass_QuarvoCompareElement>(Object);
    auto* pair = element ? CompareAbove<TYClass_QuarvoCompareObject>(*element) : nullptr;
    if (!pair || !FQuarvoCompareProcessing || FUpdating) return;
    // The details rebuild parts of the tree: the main view lets go of it
    // and is built anew on the way back.
    FMainCompareView->ClearClassConnection();
    TY_Quarvo* shown = nullptr;
    try {
        RunGuarded([&] { shown = FQuarvoCompareProcessing->PrepareElementDetails(*pair, *element); });
    } catch (...) {
        // Coming from the main view, that view must be restored. With FDetailTable set the table
        // view is still shown, and the main view is rebuilt when that closes.
        if (!FDetailTable) RebuildMainView();
        throw;
    }
    if (!shown) {
        if (!FDetailTable) RebuildMainView();
        return;
    }
    FDetailPair = pair;
    if (auto* record = QuarvoCast<TYClass_QuarvoCompareElementRecord>(element)) {
        // FDetailTable stays as it is: if set, closing the record returns to the table.
        FDetailRecord = record;
        FRecordCompareView->InitClassConnection(record);
        FRecordCompareView->SetHeaderCaption(DetailsHeader(*pair, *record));
        ShowView(FRecordCompareView);
    } else if (auto* table = QuarvoCast<TYClass_QuarvoCompareElementTable>(element)) {
        FDetailTable = table;
        FTableCompareView->InitClassConnection(table);
        FTableCompareView->SetHeaderCaption(DetailsHeader(*pair, *table));
        FTableCompareView->SetClassCompareDisplay(ccmpstd_AllDiffs);
        SetTableCaption();
        ShowView(FTableCompareView);
    } else if (auto* cls = QuarvoCast<TYClass_QuarvoCompareElementClass>(element)) {
        FDetailClass = cls;
        // The class view shows the prepared object, not the element itself as the two other views
        // do.
        FClassCompareView->InitClassConnection(shown);
        FClassCompareView->SetHeaderCaption(DetailsHeader(*pair, *cls));
        if (cls->DestinationCompareState() == ccmpst_NewClass)
            FClassCompareView->SetToolsVisibility({1, 2, 3, 9});
        else
            FClassCompareView->SetToolsVisibility({1, 2, 3, 8});
        FClassCompareView->SetToolCaption(cls->DestinationCompareState(), GetResString(6237));
        FClassCompareView->SetClassCompareDisplay(ccmpstd_AllDiffs);
        ShowView(FClassCompareView);
    } else {
        RebuildMainView();
    }
}

void TMethCompareQuarvoObjects::AfterPairUpdate(TYClass_QuarvoCompareObject* Pair)
{
    // The pair may vanish in CheckRemoveMySelf, so the view is disconnected before it and
    // FDetailPair cleared after it.
    FMainCompareView->ClearClassConnection();
    if (Pair) {
        Pair->RemoveSameElements();
        Pair->CheckRemoveMySelf();
    }
    FDetailPair = nullptr;
    RebuildMainView();
    ShowView(FMainCompareView);
}

void TMethCompareQuarvoObjects::CloseTableView()
{
    // Kept in a local, because the member is cleared before the records are removed.
    TYClass_QuarvoCompareElementTable* table = FDetailTable;
    FTableCompareView->ClearClassConnection();
    FDetailTable = nullptr;
    // The records are details: the next opening reads them anew.
    if (table) table->RemoveChildCompareElements(TYClass_QuarvoCompareElementRecord::QClass);
    AfterPairUpdate(FDetailPair);
}

void TMethCompareQuarvoObjects::CloseRecordView()
{
    TYClass_QuarvoCompareElementRecord* record = FDetailRecord;
    FRecordCompareView->ClearClassConnection();
    FDetailRecord = nullptr;
    if (record) TYClass_QuarvoCompareProcessing::CloseRecordCompareView(*record);
    // With an open table the record was reached from it, so the way back leads there and the pair
    // is not yet cleaned up; that waits for CloseTableView.
    if (FDetailTable) {
        FTableCompareView->CheckDisplayOption();
        SetTableCaption();
        ShowView(FTableCompareView);
        return;
    }
    AfterPairUpdate(FDetailPair);
}

void TMethCompareQuarvoObjects::CloseClassView()
{
    FClassCompareView->ClearClassConnection();
    if (FQuarvoCompareProcessing) FQuarvoCompareProcessing->CloseClassCompareView();
    FDetailClass = nullptr;
    AfterPairUpdate(FDetailPair);
}

void TMethCompareQuarvoObjects::ExecuteTableUpdate(int Tag)
{
    TYClass_QuarvoCompareElementTable* table = FDetailTable;
    if (!table || !FDetailPair || !FQuarvoCompareProcessing) return;
    // The records' actions: the shown root's own action (a tool collects it
    // with its records) is no copy of the whole table.
    table->SetElementAction(CmpElAction_Nothing);
    QList<TYClass_QuarvoCompareElement*> elements;
    table->GetChildActionElements(elements);
    if (elements.isEmpty()) return;
    // Asked once for the whole set, and only if it deletes; a No leaves the view connected.
    if (TYClass_QuarvoCompareObject::HasDeleteDestElements(elements) &&
        !CompareAsk(GetResString(6220) + QStringLiteral("\n\n") + GetResString(5172),
                    FTableCompareView->GetToolHint(Tag)))
        return;
    // The update frees and makes elements: the view lets go of them meanwhile.
    FTableCompareView->ClearClassConnection();
    // Reconnects the view on success and after an error alike. It goes back to table, which must
    // therefore survive the update.
    struct TReshow {
        TMethCompareQuarvoObjects& Form;
        TYClass_QuarvoCompareElementTable* Table;
        ~TReshow()
        {
            Table->SetElementAction(CmpElAction_Nothing);
            Form.FTableCompareView->InitClassConnection(Table);
            Form.FTableCompareView->CheckDisplayOption();
            Form.SetTableCaption();
        }
    } reshow{*this, table};
    RunGuarded([&] { FQuarvoCompareProcessing->UpdateCompareObject(*FDetailPair, elements); });
    // Runs before reshow's destructor, so the view is connected to the updated records.
    FQuarvoCompareProcessing->AfterUpdateRecords(*table);
}

void TMethCompareQuarvoObjects::ExecuteRecordUpdate(int Tag)
{
    TYClass_QuarvoCompareElementRecord* record = FDetailRecord;
    if (!record || !FQuarvoCompareProcessing) return;
    // Tag 9 asks in any case; tags 6, 7 and 8 ask if the record has target values to delete; other
    // tags run at once.
    const bool deletes =
        Tag == 9 || ((Tag == 6 || Tag == 7 || Tag == 8) && record->HasDeleteDestinationRecordValues());
    if (deletes && !CompareAsk(GetResString(6219) + QStringLiteral("\n\n") + GetResString(5172),
                               FRecordCompareView->GetToolHint(Tag)))
        return;
    // The view is refreshed on failure too, since part of the values may have been written.
    try {
        RunGuarded([&] { FQuarvoCompareProcessing->UpdateCompareElement(*record); });
    } catch (...) {
        FRecordCompareView->RefreshView();
        throw;
    }
    FRecordCompareView->RefreshView();
}

void TMethCompareQuarvoObjects::ExecuteClassUpdate(int Tag)
{
    TYClass_QuarvoCompareElementClass* cls = FDetailClass;
    if (!cls || !FQuarvoCompareProcessing) return;
    // Tool 8 on a class that the target alone has is treated as a deletion as well: the source has
    // nothing to assign.
    if (Tag == 9 || cls->DestinationCompareState() == ccmpst_NewClass) {
        cls->SetElementAction(CmpElAction_DeleteDest);
        if (!CompareAsk(GetResString(6238) + QStringLiteral(".\n\n") + GetResString(5172),
                        GetResString(6238)))
            return;
    } else {
        cls->SetElementAction(CmpElAction_Assign);
    }
    // The class view shows the processing's loaded boreholes: it lets go first.
    FClassCompareView->ClearClassConnection();
    FQuarvoCompareProcessing->CloseClassCompareView();
    FDetailClass = nullptr;
    // Both ways out go through AfterPairUpdate, which brings the main view back.
    try {
        RunGuarded([&] { FQuarvoCompareProcessing->UpdateCompareElement(*cls); });
    } catch (...) {
        AfterPairUpdate(FDetailPair);
        throw;
    }
    AfterPairUpdate(FDetailPair);
}

void TMethCompareQuarvoObjects::CloseComparison()
{
    if (!CompareAsk(GetResString(6258) + QStringLiteral("\n\n") + GetResString(5839), GetResString(6233)))
        return;
    // Disconnected first, as Clear removes the pairs the view shows. The links are not touched
    // here, so the comparison can be started again from the load panel.
    FMainCompareView->ClearClassConnection();
    if (FQuarvoCompareProcessing) FQuarvoCompareProcessing->GetCompareObjects()->Clear();
    ShowLoadPanel(true);
}

void TMethCompareQuarvoObjects::ExecuteMainUpdate(TCompareMainTool Tool)
{
    if (!FQuarvoCompareProcessing || FUpdating) return;
    const bool chosenOnly = Tool == cmt_AcceptSelected || Tool == cmt_DeleteSelected;
    QSet<const TY_Quarvo*> chosen;
    if (chosenOnly) {
        // The selection is copied as object pointers now, because the disconnect below removes the
        // rows.
        for (QTreeWidgetItem* item : FMainCompareView->TreeList()->selectedItems())
            if (TY_Quarvo* object = TQuarvoClassCompareView::NodeObject(item)) chosen.insert(object);
        if (chosen.isEmpty()) return;
    }
    // Setting the actions opens tables and the updates free and make
    // elements: the main view lets go of them and is built anew, also after
    // a No or a failure.
    FMainCompareView->ClearClassConnection();
    struct TRebuild {
        TMethCompareQuarvoObjects& Form;
        ~TRebuild() { Form.RebuildMainView(); }
    } rebuild{*this};
    TYClass_QuarvoCompareObjects* objects = FQuarvoCompareProcessing->GetCompareObjects();
    const QString caption = Tool == cmt_AcceptAll                                        ? GetResString(6218)
                            : Tool == cmt_DeleteAdditional || Tool == cmt_DeleteSelected ? GetResString(6217)
                                                                                         : GetResString(6212);
    // The actions first, then one question before the first deletion.
    QList<QList<TYClass_QuarvoCompareElement*>> updates;
    bool asked = false;
    for (int i = 0; i < objects->Count(); ++i) {
        TYClass_QuarvoCompareObject* object = objects->CompareObject(i);
        // A chosen pair is handled over its whole tree, like the tools without a selection.
        const bool wholePair = !chosenOnly || chosen.contains(object);
        for (int e = 0; e < object->ElementCount(); ++e)
            if (wholePair)
                CompareSetActions(*FQuarvoCompareProcessing, *object, *object->Element(e), Tool);
            else
                CompareSetChosenActions(*FQuarvoCompareProcessing, *object, *object->Element(e), Tool,
                                        chosen);
        QList<TYClass_QuarvoCompareElement*> elements;
        // Collected per pair, so entry u in updates belongs to the pair now at position u. Nothing
        // is updated in this loop yet, and a No leaves the target unchanged.
        object->GetUpdateElements(elements);
        if (!asked && TYClass_QuarvoCompareObject::HasDeleteDestElements(elements)) {
            if (!CompareAsk(GetResString(6229) + QStringLiteral("\n\n") + GetResString(5172), caption))
                return;
            asked = true;
        }
        updates << elements;
    }
    RunGuarded([&] {
        // i is the position in the shrinking list, u the one in the fixed list. If the first of
        // three pairs becomes equal and leaves, i stays 0 while u goes to 1, and entry 1 meets the
        // former second pair.
        for (int i = 0, u = 0; i < objects->Count() && u < updates.size(); ++u) {
            TYClass_QuarvoCompareObject* object = objects->CompareObject(i);
            if (!updates.at(u).isEmpty())
                FQuarvoCompareProcessing->UpdateCompareObject(*object, updates.at(u));
            object->RemoveSameElements();
            // An object now equal leaves the list; the next one takes its place.
            if (!object->CheckRemoveMySelf()) ++i;
            // Lets the window repaint between pairs; it is disabled meanwhile, and RunGuarded
            // refuses a second run.
            QCoreApplication::processEvents();
        }
    });
}

void TMethCompareQuarvoObjects::ShowLoadPanel(bool Load)
{
    PN_Load->setVisible(Load);
    PN_Main->setVisible(!Load);
    // The detail views are hidden for both values, so that one panel is left.
    for (QWidget* view : {static_cast<QWidget*>(FTableCompareView), static_cast<QWidget*>(FClassCompareView),
                          static_cast<QWidget*>(FRecordCompareView)})
        view->hide();
}

void TMethCompareQuarvoObjects::RefreshState()
{
    TYClass_QuarvoCompareProcessing* p = FQuarvoCompareProcessing.get();
    // With a database the caption is the heading, a colon and its name; without one, the heading
    // alone.
    const auto caption = [](quint32 ResID, TYClass_Database* Database) {
        return Database ? CompareColon(ResID) + Database->DatabaseName() : GetResString(ResID);
    };
    Lab_Destination->setText(caption(2361, p ? p->DestinationDatabase : nullptr));
    Lab_Source->setText(caption(3141, p ? p->SourceDatabase : nullptr));
    BtnDeleteDestination->setEnabled(!FDestinationObjects->selectedItems().isEmpty());
    BtnDeleteSource->setEnabled(!FSourceObjects->selectedItems().isEmpty());
    // Linked objects are hidden rather than removed, so a list full of rows may still have nothing
    // to link.
    const auto shows = [](TQuarvoCxTreeList* List) {
        for (int i = 0; i < List->topLevelItemCount(); ++i)
            if (!List->topLevelItem(i)->isHidden()) return true;
        return false;
    };
    BtnAutoLink->setEnabled(p && p->DestinationDatabase && p->SourceDatabase && shows(FDestinationObjects) &&
                            shows(FSourceObjects));
    BtnDeleteLinks->setEnabled(!FConnectedObjects->selectedItems().isEmpty());
    BtnStart->setEnabled(p && p->SyncObjects().Count() > 0);
}
