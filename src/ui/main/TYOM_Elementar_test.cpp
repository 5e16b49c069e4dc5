/*
 * Drives tree nodes through expanding, refreshing, method lists, ancestor searches and walks over
 * a branch, and checks the effects on a recording tree, build counters and delivered codes. The
 * nodes are mostly TTestNode objects, whose kind, database, query and result are plain fields, so
 * a test composes a branch with AddChild and then calls one operation on it. Fake services
 * declared between the tests supply measurement descriptions and object types when a database asks
 * for them. Databases, queries and results are held by the test and merely pointed to by the
 * nodes, so several tests clear these pointers before their locals go.
 */
#include "ui/main/TYOM_Elementar.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Property.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesEditOptions.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_ObjectRegistry.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/object/TYClass_Selector.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/ExpandingTreeHandler.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"

#include <QDir>
#include <QTemporaryDir>

#include <tuple>

using namespace MainTest;

namespace {

class NodeBase : public MethodHandlerFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first; the root is then hung into the recording handler, so
        // AddChild can attach tree nodes below it at once.
        MethodHandlerFixture::SetUp();
        Root = TY_Quarvo::CreateRoot<TTestNode>();
        Root->Caption = QStringLiteral("root");
        Root->TreeViewUI_AddRootClassNode(&Tree);
    }
    // A child has to be entered twice: in the parent's collection, which owns the order of the
    // classes, and in the tree. Caption and kind are set in between, so the tree node is created
    // with its final text. Nothing here passes through the parent's expansion; its ChildrenToAdd
    // stays unused.
    TTestNode* AddChild(TTestNode& Parent, const QString& Caption, TYOMNodeKind Kind = yomk_Other)
    {
        auto* child = Parent.AddClassToCollection<TTestNode>();
        child->Caption = Caption;
        child->Kind = Kind;
        Parent.TreeViewUI_AddChildNode(child, nullptr);
        return child;
    }
    // Declared before Root and thus destroyed after it, so the nodes still have their handler
    // while they go.
    ExpandingTreeHandler Tree;
    QuarvoPtr<TTestNode> Root;
};

}  // namespace

TEST(MainClasses, TheNodeClassesAreBoundToTheirTableIDs)
{
    // Registration fills the table that the checks below read. The two list checks return the
    // disagreements themselves, so a failure prints which classes are concerned.
    RegisterQuarvoMainClasses();
    ExpectClassBindings({{1168, &TYOM_Elementar::QClass}, {1300, &TYOMSY_Folder::QClass}});
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    EXPECT_EQ(QuarvoItemListDisagreements(), QStringList());
}

TEST_F(NodeBase, ChildrenAreBuiltOnceAndAnEmptyNodeLosesItsButton)
{
    TTestNode* empty = AddChild(*Root, QStringLiteral("empty"));
    TTestNode* full = AddChild(*Root, QStringLiteral("full"));
    // Must be set before the first expansion, because the children are made at that moment.
    full->ChildrenToAdd = 2;

    // Goes in as true; the node sets it to false to refuse the opening when it turns out to have
    // no children.
    bool allow = true;
    empty->TreeViewUI_HandleExpandingEvent(allow);
    EXPECT_FALSE(allow);
    EXPECT_FALSE(Tree.Of(empty)->HasChildren);
    // Zero means that the update brackets opened during the attempt were closed again.
    EXPECT_EQ(Tree.OpenUpdates, 0);
    // A refresh gives the button back, without expanding.
    empty->Refresh(false, false);
    EXPECT_TRUE(Tree.Of(empty)->HasChildren);
    EXPECT_FALSE(Tree.Of(empty)->Expanded);

    // The first expansion raises Builds to 1. Collapsing keeps the children, so the second one
    // finds them in place.
    full->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Tree.ChildCaptions(full->TreeViewUI_TreeNode()), (QStringList{"full.1", "full.2"}));
    full->TreeViewUI_CollapseNode(false);
    full->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(full->Builds, 1) << "a second expansion builds nothing";

    // An expanded node is rebuilt and opened again; a collapsed one keeps
    // only its button; NoExpand never opens it.
    full->Refresh(false, false);
    EXPECT_EQ(full->Builds, 2);
    EXPECT_TRUE(Tree.Of(full)->Expanded);
    // While collapsed, a refresh just throws the children away: Count falls to 0 and Builds stays
    // at 2. The button remains, and the next expansion would build them anew.
    full->TreeViewUI_CollapseNode(false);
    full->Refresh(false, false);
    EXPECT_EQ(full->Builds, 2);
    EXPECT_EQ(full->Count(), 0);
    EXPECT_TRUE(Tree.Of(full)->HasChildren);
    // The first argument forces a rebuild, the second forbids opening, and the second wins: Builds
    // stays at 2. With it off, the force opens even a collapsed node and Builds becomes 3.
    full->Refresh(true, true);
    EXPECT_EQ(full->Builds, 2);
    EXPECT_FALSE(Tree.Of(full)->Expanded);
    full->Refresh(true, false);
    EXPECT_EQ(full->Builds, 3) << "forced";
    EXPECT_EQ(Tree.OpenUpdates, 0);
}

TEST_F(NodeBase, AFailedExpansionKeepsTheButtonForAnotherTry)
{
    TTestNode* node = AddChild(*Root, QStringLiteral("flaky"));
    node->ChildrenToAdd = 3;
    // The error strikes after the first of the three children, which is why Count is 1 below.
    node->ThrowWhileAdding = true;
    // Emptied so that the SetHasChildren call found at the end must stem from this failed attempt
    // and not from adding the node.
    Tree.Calls.clear();
    bool allow = true;
    EXPECT_THROW(node->TreeViewUI_HandleExpandingEvent(allow), EQuarvoError);
    EXPECT_TRUE(Tree.Of(node)->HasChildren);
    EXPECT_EQ(Tree.OpenUpdates, 0);
    EXPECT_EQ(node->Count(), 1) << "the children made before it stay";
    EXPECT_TRUE(Tree.Calls.contains(QStringLiteral("SetHasChildren flaky 1")));
}

TEST_F(NodeBase, ARefreshThatAMethodRefusesChangesNothing)
{
    // A method whose CanChange is false refuses to let its node go. It is asked because its window
    // is open, so the Start below is part of the setup.
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal).CanChange = false;
    TTestNode* node = AddChild(*Root, QStringLiteral("q"));
    node->ChildrenToAdd = 1;
    node->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Start(CWT_BASEditor, node));
    CodeRecorder codes;
    // Even a forced refresh has to ask before it drops children. After the refusal the old child
    // is still there and nothing was built a second time.
    node->Refresh(true, false);
    EXPECT_EQ(node->Builds, 1);
    EXPECT_EQ(node->Count(), 1);
}

TEST_F(NodeBase, AWindowBoundToAFreedNodeLetsItGoAtOnce)
{
    AddRecordingMethod(CWT_CompareQuarvoObjects, CWS_NoModalObj);
    AddRecordingMethod(CWT_BuildLocGroup, CWS_NoModalObj);
    // Expanding the root makes two children, one for each window. Since the root stays expanded,
    // the later refresh frees them and builds new ones.
    Root->ChildrenToAdd = 2;
    Root->TreeViewUI_ExpandNode(false);
    // Both pointers dangle after the refresh below and must not be used from there on.
    auto* first = static_cast<TTestNode*>(Root->AtQuarvo(0));
    auto* second = static_cast<TTestNode*>(Root->AtQuarvo(1));
    TQuarvoMethodForm* compare = Start(CWT_CompareQuarvoObjects, first);
    TQuarvoMethodForm* group = Start(CWT_BuildLocGroup, second);
    ASSERT_TRUE(compare && group);
    ASSERT_EQ(compare->YOMClass(), first);
    // Cleared after the windows were bound, so a RemoveObject entry found later belongs to the
    // freeing of the nodes.
    Log.clear();
    // Has to exist before the refresh, as it collects the codes delivered during it.
    CodeRecorder codes;
    Root->Refresh(false, false);  // frees both children
    // The windows outlive their nodes. They are unbound within the refresh itself, before anything
    // else could ask them for a node.
    EXPECT_EQ(compare->YOMClass(), nullptr);
    EXPECT_EQ(group->YOMClass(), nullptr);
    EXPECT_TRUE(Log.contains(QStringLiteral("%1 RemoveObject").arg(qint32(CWT_CompareQuarvoObjects))));
    // Only the group window exists for its node alone and is asked to close.
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{48, CWT_BuildLocGroup}}));
    // Later node changes and closing never reach the freed nodes.
    Handler->Methods().TreeViewChange(Root.get());
    EXPECT_EQ(compare->YOMClass(), Root.get()) << "unbound, it takes a new node";
    // Closing succeeds without a node bound to the window, so the freed object is not needed for
    // it.
    EXPECT_TRUE(Handler->Methods().TryCloseQuarvoMethod(CWT_BuildLocGroup, false));
}

TEST_F(NodeBase, ADoubleClickStartsTheDefaultMethodOfALeafOnly)
{
    // A double click starts the default method under three conditions: the node has no children,
    // the method stands in its current method list, and no window of that method is open. The
    // three blocks below break or meet these in turn.
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal);
    TTestNode* leaf = AddChild(*Root, QStringLiteral("leaf"));
    leaf->DefaultMethod = CWT_BASEditor;
    Root->DefaultMethod = CWT_BASEditor;
    AddChild(*Root, QStringLiteral("other"));
    {
        // Each block has its own recorder, so codes from one step are not counted in the next.
        CodeRecorder codes;
        leaf->TreeViewUI_HandleOnDblClick();
        EXPECT_TRUE(codes.Delivered().isEmpty()) << "not in the node's method list";
    }
    // Both nodes now list the method, which leaves the children as the one difference between
    // them.
    for (TTestNode* n : {leaf, Root.get()}) {
        n->GetMethodList();
        n->AddIconMethod(CWT_BASEditor, 25, 1001, 97, -1);
    }
    {
        CodeRecorder codes;
        // Two nodes are clicked but one code arrives. The root has children, so its click is left
        // to the tree, which opens or closes it.
        Root->TreeViewUI_HandleOnDblClick();
        leaf->TreeViewUI_HandleOnDblClick();
        EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{2, CWT_BASEditor}}))
            << "the node with children is the tree's";
    }
    ASSERT_TRUE(Start(CWT_BASEditor, leaf));
    {
        CodeRecorder codes;
        leaf->TreeViewUI_HandleOnDblClick();
        EXPECT_TRUE(codes.Delivered().isEmpty()) << "its window is open";
    }
}

TEST_F(NodeBase, MethodListEntriesAndHiddenMethods)
{
    // The method references must be known before hidden methods are looked up: a method without a
    // reference counts as not hidden, as CWT_SurferExport shows further down.
    Handler->RegisterMethodClasses();
    TTestNode* node = AddChild(*Root, QStringLiteral("n"));
    node->GetMethodList();
    TY3_Method* icon = node->AddIconMethod(CWT_GrfMain, 26, 3606, 59, -1);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->MethodName, QStringLiteral("Graphic printing and editing"));
    EXPECT_EQ(icon->MethodShortName, QString());
    EXPECT_EQ(icon->MethodCallType, MCT_Icon);
    EXPECT_EQ(icon->PopupImage, 59);
    EXPECT_EQ(icon->GlobalMethodIndex, -1);
    node->AddPopupMethod(CWT_Refresh, QStringLiteral("Refresh"));
    node->AddPopupMethod(CWT_CloseDatabase, qint32(-1));
    ASSERT_EQ(node->MethodList()->Count(), 3);
    // A popup entry has no icon of its own: its method image is 0 and its popup image -1.
    const TY3_Method* popup = node->MethodList()->At(1);
    EXPECT_EQ(popup->MethodCallType, MCT_Popup);
    EXPECT_EQ(popup->MethodImage, 0);
    EXPECT_EQ(popup->PopupImage, -1);
    EXPECT_EQ(node->MethodList()->At(2)->MethodName, QString()) << "-1 names no text";
    QStringList names;
    // Gives one name per entry in list order. An entry without text keeps its place as an empty
    // string, so positions in both lists agree.
    node->GetMethodNames(names);
    EXPECT_EQ(names, (QStringList{"Graphic printing and editing", "Refresh", ""}));

    // The graphic entry switches to the layout list while the graphic is open.
    AddRecordingMethod(CWT_GrfMain, CWS_NoModal);
    ASSERT_TRUE(Start(CWT_GrfMain, node));
    // The list is started over because entries depend on what is open at the time they are added:
    // with the graphic window up, the graphic entry becomes CWT_SwitchToGll.
    node->GetMethodList();
    node->AddGraphicMethod();
    EXPECT_TRUE(node->HasMethodInList(CWT_SwitchToGll));
    EXPECT_TRUE(node->MethodIsActive(CWT_GrfMain));

    // Hidden by the solution design: on a node without database too. The
    // popup menu leaves it out; an icon method is left to the node kind.
    TYClass_SolutionDesign* design = CreateSolutionDesign();
    QuarvoPtr<TY_Property> id = TY_Property::CreateProperty(ptWord32);
    id->SetVariantValue(TY_Variant::Word32(1));  // the VUID of CWT_BASEditor
    // The design stores hidden methods by VUID in a Word32 property and takes the property over;
    // id is empty afterwards.
    design->GetSolutionMethods()->GetHiddenMethods()->Insert(std::move(id));
    // With no database above the node there are no user rights to ask, so the answers below come
    // from the solution design alone.
    ASSERT_EQ(node->GetDataBaseKnoten(), nullptr);
    EXPECT_TRUE(node->IsHiddenMethod(CWT_BASEditor));
    EXPECT_FALSE(node->IsHiddenMethod(CWT_GrfMain));
    EXPECT_FALSE(node->IsHiddenMethod(CWT_SurferExport)) << "no reference: not hidden";
    node->GetMethodList();
    node->AddPopupMethod(CWT_BASEditor, QStringLiteral("Edit"));
    // The popup call returns without adding anything, whereas the icon call for the same method
    // succeeds and brings the count to 1.
    EXPECT_EQ(node->MethodList()->Count(), 0);
    EXPECT_NE(node->AddIconMethod(CWT_BASEditor, 25, 1001, 97, -1), nullptr);
    EXPECT_EQ(node->MethodList()->Count(), 1);
    EXPECT_FALSE(node->IsUserMethod(CWT_BASEditor)) << "not below a database";
    // The design is found without being passed to the node, so it is shared state. Left in place,
    // it would hide the method in later tests as well.
    FreeSolutionDesign();
}

TEST_F(NodeBase, ACalledMethodTheNodeDoesNotOfferRaises)
{
    TTestNode* node = AddChild(*Root, QStringLiteral("n"));
    node->GetMethodList();
    node->AddPopupMethod(CWT_Refresh, QStringLiteral("Refresh"));
    COMErrorCode = 0;
    // A check that succeeds leaves the code at 0, so callers can tell both outcomes apart by the
    // code alone.
    EXPECT_NO_THROW(node->COM_CheckCalledMethodReferenz(CWT_Refresh));
    EXPECT_EQ(COMErrorCode, 0);
    try {
        // The method is absent from the node's list, so the call raises and also leaves 14 in the
        // global code. The message carries the numeric ident, 47 for this method.
        node->COM_CheckCalledMethodReferenz(CWT_GrfMain);
        ADD_FAILURE() << "no exception";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The method with the ID:47 is not available."));
    }
    EXPECT_EQ(COMErrorCode, 14);
    // Puts the global code back for the tests that follow.
    COMErrorCode = 0;
}

TEST_F(NodeBase, AncestorLookupsAskEachKind)
{
    // The branch is root, db, then folder and prj side by side, and below prj the query with the
    // object. The kinds are plain field values, so the searches can be checked without real
    // database or project nodes.
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    TTestNode* folder = AddChild(*db, QStringLiteral("objects"));
    TTestNode* project = AddChild(*db, QStringLiteral("prj"), yomk_Project);
    TTestNode* query = AddChild(*project, QStringLiteral("query"), yomk_ObjectQuery);
    TTestNode* object = AddChild(*query, QStringLiteral("obj"), yomk_Object);
    EXPECT_EQ(object->ParentKnoten(), query);
    EXPECT_EQ(Root->ParentKnoten(), nullptr);
    // The search starts at the node itself and goes upwards to the first one of the kind asked
    // for, so db and query find themselves, and a kind that is not on the path gives null.
    EXPECT_EQ(object->GetDataBaseKnoten(), db);
    EXPECT_EQ(db->GetDataBaseKnoten(), db) << "itself";
    EXPECT_EQ(object->GetProjektKnoten(), project);
    EXPECT_EQ(object->GetLocQueryKnoten(), query);
    EXPECT_EQ(query->GetLocQueryKnoten(), query);
    EXPECT_EQ(object->GetMesQueryKnoten(), nullptr);
    // The folder hangs below the database without a project in between. A project node itself does
    // not count, and neither does the root above the database.
    EXPECT_TRUE(folder->IsChildOfDatabase());
    EXPECT_FALSE(project->IsChildOfDatabase());
    EXPECT_FALSE(Root->IsChildOfDatabase());
    EXPECT_EQ(folder->GetProjekt(), nullptr);
    // Finding a node of database kind is one step, having a database another: db is found above,
    // but its Database field is empty, so the database is null and its name an empty string.
    EXPECT_EQ(object->GetDatabase(), nullptr) << "the kind shows no database";
    EXPECT_EQ(object->GetDatabaseName(), QString());
    EXPECT_TRUE(query->Publication_CanXMLExport());
    EXPECT_FALSE(project->Publication_CanXMLExport());
    EXPECT_EQ(object->GetDetails(), QStringLiteral("..."));
}

TEST_F(NodeBase, FoldersAreFoundWithoutRegardToTheCaseOfAsciiLetters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Signs/Hatches")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Signs/.hidden")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Über")));
    TTestNode* system = AddChild(*Root, QStringLiteral("signs"));
    // Folder names end with a slash and are compared as full paths, so the starting folder needs
    // one too.
    system->Folder = dir.path() + QLatin1Char('/');
    system->AddFolders();
    const QString base = dir.path() + QLatin1Char('/');
    // The search ignores the case of the text asked for, but the node found returns the spelling
    // on disk: "SIGNS/hatches/" leads to "Signs/Hatches/".
    TYOM_Elementar* hatches = system->FindFolder(base + QStringLiteral("SIGNS/hatches/"));
    ASSERT_TRUE(hatches);
    EXPECT_EQ(hatches->GetFolderName(), base + QStringLiteral("Signs/Hatches/"));
    EXPECT_EQ(hatches->GetUserClassName(), QStringLiteral("Hatches"));
    EXPECT_TRUE(system->FindFolder(base + QStringLiteral("Signs/.hidden/"))) << "hidden folders too";
    // The starting node takes part in the comparison and is returned for its own path.
    EXPECT_EQ(system->FindFolder(base), system);
    EXPECT_TRUE(system->FindFolder(base + QStringLiteral("Über/")));
    // The pair of calls differs in the umlaut alone. Matching ends at the ASCII letters, so this
    // lower-case form names no folder.
    EXPECT_EQ(system->FindFolder(base + QStringLiteral("über/")), nullptr) << "only a to z ignore case";
    EXPECT_EQ(system->FindFolder(base + QStringLiteral("Signs/Hatches")), nullptr) << "full names";
}

TEST_F(NodeBase, TheRealTreeViewDropsAndRestoresTheIndicator)
{
    TQuarvoTreeView view;
    // Connects the view with the nodes: an item about to open is traced back to its node, which
    // decides through Allow. An item without a node is left alone.
    view.OnExpanding = [](QTreeWidgetItem* Item, bool& Allow) {
        if (TY_Quarvo* node = AsQuarvo(QuarvoItemObject(Item))) node->TreeViewUI_HandleExpandingEvent(Allow);
    };
    auto root = TY_Quarvo::CreateRoot<TTestNode>();
    root->Caption = QStringLiteral("Databases");
    root->TreeViewUI_AddRootClassNode(view.TreeViewHandler());
    auto* empty = root->AddClassToCollection<TTestNode>();
    empty->Caption = QStringLiteral("Empty query");
    root->TreeViewUI_AddChildNode(empty, nullptr);
    auto* full = root->AddClassToCollection<TTestNode>();
    full->Caption = QStringLiteral("Query");
    full->ChildrenToAdd = 2;
    root->TreeViewUI_AddChildNode(full, nullptr);
    // The tree node is handed out as an untyped handle; with this handler it is the widget item
    // itself.
    auto* emptyItem = static_cast<QTreeWidgetItem*>(empty->TreeViewUI_TreeNode());
    auto* fullItem = static_cast<QTreeWidgetItem*>(full->TreeViewUI_TreeNode());
    EXPECT_EQ(emptyItem->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    // The node finds no children and refuses, so the item stays closed. Its policy changes to one
    // that shows no button while the item is childless, and the refresh afterwards brings the
    // button back.
    emptyItem->setExpanded(true);
    EXPECT_FALSE(emptyItem->isExpanded());
    EXPECT_EQ(emptyItem->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless);
    empty->Refresh(false, false);
    EXPECT_EQ(emptyItem->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);

    // Follows the same path as for the recording tree, but with real items: the refresh replaces
    // both children and has to open the item again, since removing them would otherwise leave it
    // closed.
    view.expandItem(fullItem);
    EXPECT_EQ(fullItem->childCount(), 2);
    EXPECT_TRUE(fullItem->isExpanded());
    full->Refresh(false, false);
    EXPECT_EQ(full->Builds, 2) << "rebuilt and open again";
    EXPECT_EQ(fullItem->childCount(), 2);
    EXPECT_TRUE(fullItem->isExpanded());

    // A failure goes to the application's handler and closes the node.
    full->ThrowWhileAdding = true;
    // Collapsed first, so that the refresh just drops the children. The error is thus saved for
    // the next expansion, where the view has to deal with it.
    full->TreeViewUI_CollapseNode(false);
    full->Refresh(false, false);
    int handled = 0;
    // The exception does not leave expandItem; the view passes it to this handler, which counts
    // it. The previous handler is put back right after the call, before the checks.
    auto previous = QuarvoApplication::SetExceptionHandler([&handled](std::exception_ptr) { ++handled; });
    view.expandItem(fullItem);
    QuarvoApplication::SetExceptionHandler(previous);
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(fullItem->isExpanded());
    EXPECT_EQ(fullItem->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    view.TreeViewHandler()->Clear();  // the nodes forget their items before the tree goes
}

TEST_F(NodeBase, TheDatabasesRightsHideAndGrantMethodsBelowIt)
{
    // Rights name a method by its VUID, so the references that link VUID and ident have to be
    // registered first.
    Handler->RegisterMethodClasses();
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Geo"));
    // A right is a pair of kind and value, and the value holds the VUID as text. The kind decides
    // whether the same sort of value hides a method or grants it.
    auto addRight = [&](qint32 Kind, const QString& VUID) {
        TYClass_UserRight* right = database->UserRights()->AddRight();
        right->SetTyp(Kind);
        right->SetVal(VUID);
    };
    addRight(urk_HiddenMethod, QStringLiteral("35"));  // CWT_DeleteLoc
    addRight(urk_UserMethod, QStringLiteral("15"));    // CWT_VEKT_ImportExtData
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    // The rights belong to the database object, not to the node. Nodes below reach them by
    // searching upwards for this node.
    db->Database = database.get();
    TTestNode* object = AddChild(*AddChild(*db, QStringLiteral("query"), yomk_ObjectQuery),
                                 QStringLiteral("obj"), yomk_Object);
    // Stands beside the database branch, so its answers show that the rights end at the border of
    // that branch.
    TTestNode* outside = AddChild(*Root, QStringLiteral("system"));
    EXPECT_EQ(object->GetDatabase(), database.get());
    EXPECT_EQ(object->GetDatabaseName(), QStringLiteral("Geo"));

    EXPECT_TRUE(object->IsHiddenMethod(CWT_DeleteLoc));
    EXPECT_FALSE(outside->IsHiddenMethod(CWT_DeleteLoc));
    EXPECT_TRUE(object->IsUserMethod(CWT_VEKT_ImportExtData));
    // Hiding and granting are separate lists: the hidden method is not thereby a user method.
    EXPECT_FALSE(object->IsUserMethod(CWT_DeleteLoc));
    EXPECT_FALSE(outside->IsUserMethod(CWT_VEKT_ImportExtData));
    // Hidden in the popup menu; the icon method is left to the node kind.
    object->GetMethodList();
    object->AddPopupMethod(CWT_DeleteLoc, QStringLiteral("Delete"));
    EXPECT_EQ(object->MethodList()->Count(), 0);
    EXPECT_NE(object->AddIconMethod(CWT_DeleteLoc, 12, 1001, 14, -1), nullptr);
    outside->GetMethodList();
    EXPECT_TRUE(outside->AddIconMethod(CWT_DeleteLoc, 12, 1001, 14, -1));
}

TEST_F(NodeBase, MeasurementChangesReachTheObjectNodesBelow)
{
    QTemporaryDir dir;
    // Directs the settings written below into the temporary directory. It is declared after dir
    // and so destroyed before the directory is removed.
    ConfigTest::ScopedSettingsStore store(dir.path());
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Geo"));
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    db->Database = database.get();
    TTestNode* query = AddChild(*db, QStringLiteral("query"), yomk_ObjectQuery);
    TTestNode* a = AddChild(*query, QStringLiteral("a"), yomk_Object);
    a->InvID = QStringLiteral("P0000100010BO000");
    TTestNode* b = AddChild(*query, QStringLiteral("b"), yomk_MesPoint);
    b->InvID = QStringLiteral("P0000100020GW000");
    // Object nodes are not descended into.
    TTestNode* inner = AddChild(*a, QStringLiteral("inner"), yomk_Object);
    // Carries the same InvID as its parent, so it would match wherever a matches if the walk went
    // inside object nodes.
    inner->InvID = a->InvID;
    // Counts since the last Clear of the recorded calls, which the test therefore does right
    // before the change.
    auto images = [this] { return Tree.Calls.filter(QStringLiteral("SetImageIndex")).size(); };

    // A list limits the detail checks to the nodes named in it, while a null pointer means that
    // every object node reached is checked. The first call raises b alone to 1; the second brings
    // a to 1 and b to 2.
    const QStringList only{b->InvID};
    Tree.Calls.clear();
    query->DBMesEditChange(&only);
    EXPECT_EQ(a->DetailChecks, 0);
    EXPECT_EQ(b->DetailChecks, 1);
    // The images are shown for a as well, though its details were not checked: the list limits the
    // reading, not the display.
    EXPECT_EQ(images(), 2) << "every object node visited shows its image again";
    db->DBMesEditChange(nullptr);
    EXPECT_EQ(a->DetailChecks, 1);
    EXPECT_EQ(b->DetailChecks, 2);
    EXPECT_EQ(inner->DetailChecks, 0);

    // Without details in the object manager nothing is read.
    RegWriteBool(QStringLiteral("Database"), QStringLiteral("Geo"), QStringLiteral("DetailsInObjectManager"),
                 false);
    db->DBMesEditChange(nullptr);
    // The setting is stored under the database's name, hence SetDatabaseName above. With it off
    // the counter stays at the 1 reached before.
    EXPECT_EQ(a->DetailChecks, 1);
    EXPECT_EQ(Root->GetDatabase(), nullptr);
    Root->DBMesEditChange(nullptr);  // no database: nothing
}

TEST_F(NodeBase, TheLocationRegisterOfANodeIsReadWithoutRaising)
{
    // A database that was never opened raises on every read.
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Geo"));
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    db->Database = database.get();
    TTestNode* object = AddChild(*db, QStringLiteral("obj"), yomk_Object);
    auto result = TY_Quarvo::CreateRoot<TYClass_YQResultObject>();
    // The ident is built of project, number, type and a rest: P00001, 0007, BO0 and 000. The
    // result object gives these back one by one.
    result->SetObjectIdent(QStringLiteral("P000010007BO0000"));
    object->InvID = result->INVID();
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();

    // Without a result object there is no project or number to look up, so the method stops before
    // the database. With one, the failed read also ends in null, and ReadLOCREG leaves the table
    // without records.
    EXPECT_EQ(object->GetLOCRegistryItem(), nullptr) << "no result object";
    object->Result = result.get();
    EXPECT_EQ(object->GetLOCRegistryItem(), nullptr);
    EXPECT_NO_THROW(object->ReadLOCREG(*table));
    EXPECT_EQ(table->RecordCount(), 0);
    // The type is cut out of the ident and needs no database, unlike the object type and register
    // ident checked next, which stay empty.
    EXPECT_EQ(object->INV_TYPE(), QStringLiteral("BO0"));
    EXPECT_TRUE(object->ObjectTypeDecriptor().isEmpty());
    EXPECT_TRUE(object->ObjectINVID().isEmpty());

    // An item in the database's registry answers without a read.
    RegisterQuarvoObjectDatabaseServices();
    // Asked for after the services were registered, as they provide the registry class the cast
    // expects.
    auto* registry = QuarvoCast<TYClass_ObjectRegistry>(database->ObjectRegistry());
    ASSERT_NE(registry, nullptr);
    TObjectLOCRegistry record;
    // Project and number form the key and are taken from the result object, so the record is found
    // for exactly this node. The two answers below then come from it, although the database is
    // still not open.
    record.PRJ_ID = result->PRJID();
    record.LOCID = result->LocationID();
    record.LOCTYPE = QStringLiteral("Y1BORLOG");
    record.INVID = QStringLiteral("P000010007BO0000");
    registry->AddObjectLOCRegistryItem(record);
    EXPECT_EQ(object->ObjectTypeDecriptor(), QStringLiteral("Y1BORLOG"));
    EXPECT_EQ(object->ObjectINVID(), QStringLiteral("P000010007BO0000"));
    UnregisterQuarvoObjectDatabaseServices();
}

TEST_F(NodeBase, OnlyARunSQLQueryOfAQueryNodeIsMarkedNotRunAndRebuilt)
{
    struct Case {
        TYOMNodeKind Kind;
        TYQ_QueryExecuteType ExecuteType;
        bool Executed;
        bool Refreshed;
    };
    // Three conditions must hold together: a query node, an SQL select and a query already run.
    // The first two rows meet them; each of the others breaks one.
    const Case cases[] = {
        {yomk_ObjectQuery, yqqet_sqlselect, true, true},   {yomk_MesQuery, yqqet_sqlselect, true, true},
        {yomk_ObjectQuery, yqqet_sqlselect, false, false}, {yomk_ObjectQuery, yqqet_group, true, false},
        {yomk_Object, yqqet_sqlselect, true, false},
    };
    RegisterQuarvoQueriesClasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryExecuteType(c.ExecuteType);
        query->Executed = c.Executed;
        TTestNode* node = AddChild(*Root, QStringLiteral("query"), c.Kind);
        node->Query = query.get();
        node->ChildrenToAdd = 1;
        // Expanded beforehand, so that a refresh rebuilds at once and shows up as Builds 2; on a
        // collapsed node it would leave the counter unchanged.
        node->TreeViewUI_ExpandNode(false);
        ASSERT_EQ(node->Builds, 1);
        TYOM_Elementar::ProcessClass_RefreshExecutedQuery(*node);
        EXPECT_EQ(node->Builds, c.Refreshed ? 2 : 1);
        // A query that was refreshed is marked as not run, which makes the rebuild run it anew. In
        // the group and object rows the mark stays true, and where it was false it remains so.
        EXPECT_EQ(query->Executed, c.Executed && !c.Refreshed);
        EXPECT_TRUE(Tree.Of(node)->Expanded);
        // The query ends with this pass of the loop, but the node stays below the root.
        node->Query = nullptr;
    }
    // A query node without a query is passed over without an error.
    TTestNode* without = AddChild(*Root, QStringLiteral("no query"), yomk_ObjectQuery);
    TYOM_Elementar::ProcessClass_RefreshExecutedQuery(*without);
    EXPECT_EQ(without->Builds, 0);
}

namespace {

// A measurement description with the investigation type "BO0".
class NodeInfoMeasurements : public DatabaseTest::FakeMeasurementServices {
public:
    // Called when a database first needs its description; the caller receives ownership. One type
    // is enough, since the test looks up a known and an unknown descriptor.
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database&) override
    {
        auto description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        auto* type = description->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        type->SetDescriptor(QStringLiteral("BO0"));
        type->SetStoredDisplayName(QStringLiteral("Borehole"));
        return description;
    }
};

}  // namespace

TEST_F(NodeBase, TheNodeInfoOfAResultObjectTakesItsTypesOnce)
{
    // Takes effect by its construction alone and lasts as long as the variable, so it is declared
    // ahead of the database that uses it.
    NodeInfoMeasurements measurements;
    RegisterQuarvoObjectDatabaseServices();
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    database->SetDatabaseName(QStringLiteral("Geo"));
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    TTestNode* object = AddChild(*db, QStringLiteral("obj"), yomk_Object);
    auto result = TY_Quarvo::CreateRoot<TYClass_YQResultObject>();
    result->SetObjectIdent(QStringLiteral("P000010007BO0000"));
    auto info = TY_Quarvo::CreateRoot<TYClass_DataEditNodeInfo>();

    // The investigation type is known from the ident, but without a database above there is no
    // description to look it up in, so nothing is added.
    object->DataEdit_GetResultObjectNodeInfo(nullptr, result.get(), *info);
    EXPECT_EQ(info->NodeInvTypes()->Count(), 0) << "no database";

    db->Database = database.get();
    auto* registry = QuarvoCast<TYClass_ObjectRegistry>(database->ObjectRegistry());
    ASSERT_NE(registry, nullptr);
    TObjectLOCRegistry record;
    record.PRJ_ID = QStringLiteral("P00001");
    // Number and project are written out here as they stand in the ident P000010007BO0000; a
    // record under another key would leave the object type empty.
    record.LOCID = 7;
    record.LOCTYPE = QStringLiteral("Y1BORLOG");
    record.INVID = result->INVID();
    registry->AddObjectLOCRegistryItem(record);
    // Called twice on purpose: the second call finds BO0 in the list already and adds nothing. The
    // entry's name comes from the description, the object type from the register record.
    object->DataEdit_GetResultObjectNodeInfo(nullptr, result.get(), *info);
    object->DataEdit_GetResultObjectNodeInfo(nullptr, result.get(), *info);
    ASSERT_EQ(info->NodeInvTypes()->Count(), 1) << "one entry per descriptor";
    const TYClass_MESEditInvType* entry = info->NodeInvTypes()->Entry(0);
    EXPECT_EQ(entry->InvTypeDesc(), QStringLiteral("BO0"));
    EXPECT_EQ(entry->InvTypeName(), QStringLiteral("Borehole"));
    EXPECT_EQ(info->ObjectTypeDesc(), QStringLiteral("Y1BORLOG"));

    // A type the description does not know keeps an empty name.
    TYOM_Elementar::DataEdit_CheckAddMESEditInvType(database.get(), QStringLiteral("XX1"), *info);
    ASSERT_EQ(info->NodeInvTypes()->Count(), 2);
    EXPECT_TRUE(info->NodeInvTypes()->Entry(1)->InvTypeName().isEmpty());
    EXPECT_EQ(info->NodeInvTypes()->Entry(1)->InvTypeRegType(), mprt_Unknown);
    // The database goes before the services are taken away, because its registry was created
    // through them.
    database.reset();
    UnregisterQuarvoObjectDatabaseServices();
}

namespace {

// Object types of a database with or without a ground-description structure.
class GroundDescriptionTypes : public DatabaseTest::FakeObjectTypeServices {
public:
    // Read when the definitions are created, so a test sets it before the database asks for them.
    bool WithGround = false;
    QuarvoPtr<TY_Quarvo> CreateObjectTypeDefinitions(TYClass_Database&) override
    {
        auto types = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        if (WithGround) {
            // The ground description is recognised by the properties of a core structure, here
            // type 2 with class data. Leaving out this one structure is the whole difference
            // between the two variants.
            auto* s = types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QStringLiteral("T1_UGL"));
            s->GetDescription()->SetTab_Type(2);
            s->GetDescription()->SetIsClassData(true);
        }
        // "SEQ" keeps its data sequences in a main table, "SIDE" in another one.
        for (const char* desc : {"SEQ", "SIDE"}) {
            auto* s = types->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(desc) + QStringLiteral("_DS"));
            s->GetDescription()->SetTab_Type(10);
            // Both types own a table of type 10; the main-table mark is the one property that
            // separates SEQ from SIDE.
            s->GetDescription()->SetIsMainTab(qstrcmp(desc, "SEQ") == 0);
            auto* t = types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
            t->SetDescriptor(QString::fromLatin1(desc));
            // The type refers to its table by name, so this text must equal the structure's
            // Tab_Desc.
            t->CoreTableNames()->AddString(QString::fromLatin1(desc) + QStringLiteral("_DS"));
        }
        return types;
    }
};

}  // namespace

TEST_F(NodeBase, GroundDescriptionExportsNeedQueryOrObjectNodesAndTheDatabasesStructure)
{
    struct Case {
        TYOMNodeKind Kind;
        bool WithGround;
        bool AGS;
        bool GroundDescriptions;
        // Defaults to zero, so rows without a status leave it out and also run without a physical
        // link.
        quint32 StatusFlags = 0;
    };
    const Case cases[] = {
        {yomk_ObjectQuery, true, true, true},
        {yomk_Object, true, true, false},
        {yomk_ObjectQuery, false, false, false},
        {yomk_MesQuery, true, false, false},
        // Object data that cannot be written takes no ground descriptions;
        // exporting them stays possible.
        {yomk_ObjectQuery, true, true, false, dbsf_ReadOnly},
        {yomk_ObjectQuery, true, true, false, dbsf_QueriesOnly},
        {yomk_ObjectQuery, true, true, true, dbsf_NoNewObjects},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        // Declared before the database and so destroyed after it. A new pair for each row lets the
        // definitions be created with that row's WithGround.
        GroundDescriptionTypes services;
        services.WithGround = c.WithGround;
        auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
        if (c.StatusFlags) {
            database->SetDatabaseName(QStringLiteral("Geo"));
            // The status flags sit on the physical database, which does not exist until the link
            // is created.
            database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
            database->YDODatabase()->StatusFlags = c.StatusFlags;
        }
        TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
        db->Database = database.get();
        TTestNode* node = AddChild(*db, QStringLiteral("node"), c.Kind);
        EXPECT_EQ(node->Publication_CanAGSExport(), c.AGS);
        // Needs more than the AGS export: an object node passes the first check and fails this
        // one, and so does a query whose database is read-only or restricted to queries.
        // Forbidding new objects alone does not block it.
        EXPECT_EQ(node->Publication_CanGroundDescriptionsExport(), c.GroundDescriptions);
        EXPECT_FALSE(node->Publication_CanGMSExport()) << "no global layer-query types";
        // The database ends with this row while the db node stays in the tree.
        db->Database = nullptr;
    }

    GroundDescriptionTypes services;
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    db->Database = database.get();
    TTestNode* node = AddChild(*db, QStringLiteral("query"), yomk_ObjectQuery);
    // Asked first with the query missing: the object type is taken from the query, so without one
    // the answer is no.
    EXPECT_FALSE(node->Publication_CanUnzipDataSequences()) << "no query";
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    node->Query = query.get();
    for (const auto& [type, expected] :
         {std::pair{"SEQ", true}, std::pair{"SIDE", false}, std::pair{"NONE", false}}) {
        // The descriptor leads to the object type, then to its table names and on to the
        // structure. SEQ ends at a main table, SIDE at another table, and NONE finds no type at
        // all.
        query->ObjectDescriptor = QString::fromLatin1(type);
        EXPECT_EQ(node->Publication_CanUnzipDataSequences(), expected) << type;
    }
    node->Query = nullptr;
    db->Database = nullptr;
}

namespace {

// An edited borehole of project ABC123: its class data carries the
// register name and a depth.
struct TEditedBorehole {
    explicit TEditedBorehole(quint32 ID)
    {
        // The classes must be registered before the definitions and the object are created from
        // them.
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QStringLiteral("LOC"));
        s->GetDescription()->SetTab_Type(1);
        s->GetDescription()->SetIsMainTab(true);
        s->GetDescription()->SetIsClassData(true);
        // PRJ_ID and LOCID are declared here but not filled by hand; the values used in the names
        // below come from the initialisation with project and number.
        for (const char* f : {"PRJ_ID", "LOCID", "LONGNAME", "DEPTH"})
            s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 20, 0);
        auto* t = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QStringLiteral("BOH"));
        t->CoreTableNames()->AddString(QStringLiteral("LOC"));
        Object = TYClass_QuarvoObject::Empty_Create();
        // Links the object to its type BOH and, through the type's table name, to the LOC
        // structure, so the DEPTH value set next has a field to go to.
        Object->RUNTIME_Initialisation(QStringLiteral("ABC123"), ID, QStringLiteral("BOH"), *Defs);
        Object->GENDATA_SetFieldContent(QStringLiteral("DEPTH"), QStringLiteral("12.5"), false, true);
    }
    // Declared before Object so that it is destroyed after it; the object was initialised with a
    // reference to these definitions.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
};

}  // namespace

// An object node whose query cannot be loaded.
class TFailingObjectNode : public TTestNode {
    // Renaming asks a matching node for its query, and that is the moment this class raises. Its
    // other behaviour is that of the test node.
    QUARVO_CLASS(TFailingObjectNode, TTestNode)
    TYClass_YQQuery* GetObjectQuery() override { throw EQuarvoError::CreateStr(QStringLiteral("no query")); }
};
QUARVO_CLASS_IMPL(TFailingObjectNode)

TEST_F(NodeBase, AnEditedObjectIsRenamedInEveryBranchOfItsDatabase)
{
    // The walk begins at the database node above the node called, visits the branches below it and
    // renames the object nodes whose project and number fit the edited object. The new name is
    // formed by the single query that found the result, then shown in the tree.
    RegisterQuarvoQueriesClasses();
    TEditedBorehole edited(42);
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TYClass_YQSingleQuery* single = query->SingleQueries()->AddQuery();
    // A visual is a field followed by the text behind it, and the name is their sequence: "ABC123"
    // with "/", "42" with " at ", "12.5" with " m" gives "ABC123/42 at 12.5 m".
    single->Visuals()->AddVisual(QStringLiteral("LOC.PRJ_ID"), QStringLiteral("/"), yqvs_NoSort);
    single->Visuals()->AddVisual(QStringLiteral("LOC.LOCID"), QStringLiteral(" at "), yqvs_NoSort);
    single->Visuals()->AddVisual(QStringLiteral("LOC.DEPTH"), QStringLiteral(" m"), yqvs_NoSort);
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    db->Database = database.get();

    // Object nodes of the object in two branches, with and without a
    // query; others that differ in the project's case or the number, and
    // one inside an object node, which the walk does not enter.
    struct Row {
        const char* Branch;
        const char* Prj;
        qint32 Loc;
        bool WithQuery;
        bool Renamed;
    };
    // The third row fits but has no query to name it, the fourth differs in the project's case,
    // the fifth in the number. Their results keep "old".
    const Row rows[] = {
        {"a", "ABC123", 42, true, true},  {"b", "ABC123", 42, true, true},  {"b", "ABC123", 42, false, false},
        {"a", "abc123", 42, true, false}, {"a", "ABC123", 43, true, false},
    };
    TTestNode* branchA = AddChild(*db, QStringLiteral("a"), yomk_ObjectQuery);
    // Branch b lies one folder deeper, so reaching it shows that the walk goes through nodes that
    // are not queries.
    TTestNode* folder = AddChild(*db, QStringLiteral("folder"));
    TTestNode* branchB = AddChild(*folder, QStringLiteral("b"), yomk_ObjectQuery);
    QList<TTestNode*> nodes;
    QList<TYClass_YQResultObject*> results;
    for (const Row& r : rows) {
        TTestNode* parent = qstrcmp(r.Branch, "a") == 0 ? branchA : branchB;
        TTestNode* node = AddChild(*parent, QStringLiteral("n%1").arg(nodes.size()), yomk_Object);
        node->PrjID = QString::fromLatin1(r.Prj);
        node->LocID = r.Loc;
        node->Query = r.WithQuery ? query.get() : nullptr;
        // The result carries the project in upper case for each row, so the fourth row can be
        // refused solely because of the node's own PrjID.
        TYClass_YQResultObject* result = query->QueryResult()->Objects()->AddLocationObject(
            QStringLiteral("ABC123"), r.Loc, QStringLiteral("old"));
        // Leads from the result to the visuals that make up its name.
        result->FoundBy = single;
        node->Result = result;
        node->CaptionFromResult = true;
        nodes << node;
        results << result;
    }
    TTestNode* inner = AddChild(*nodes[0], QStringLiteral("inner"), yomk_Object);
    inner->PrjID = QStringLiteral("ABC123");
    inner->LocID = 42;
    inner->Query = query.get();
    auto innerResult = TY_Quarvo::CreateRoot<TYClass_YQResultObject>();
    // Has matching numbers, a query and a result, so its unchanged name can be explained by its
    // place inside an object node alone.
    innerResult->SetVisName(QStringLiteral("old"));
    innerResult->FoundBy = single;
    inner->Result = innerResult.get();

    Tree.Calls.clear();
    // Called on branch b, yet n0 in branch a is renamed as well: the starting node serves just to
    // find the database above.
    branchB->ObjectNameChanged(edited.Object.get());
    for (int i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i]->VisName(),
                  rows[i].Renamed ? QStringLiteral("ABC123/42 at 12.5 m") : QStringLiteral("old"));
    }
    EXPECT_EQ(innerResult->VisName(), QStringLiteral("old"));
    EXPECT_EQ(Tree.Calls.filter(QStringLiteral("SetCaption")),
              (QStringList{QStringLiteral("SetCaption n0 ABC123/42 at 12.5 m"),
                           QStringLiteral("SetCaption n1 ABC123/42 at 12.5 m")}));
    // The captions change inside one update bracket, so the tree is not redrawn for every node.
    EXPECT_EQ(Tree.Calls.first(), QStringLiteral("BeginUpdate"));
    EXPECT_EQ(Tree.Calls.last(), QStringLiteral("EndUpdate"));

    // The update macro of the single query names it against the general
    // data; a group query and a node without database rename nothing.
    single->SetVisualUpdateMacro(QStringLiteral("Borehole $DEPTH$"));
    db->ObjectNameChanged(edited.Object.get());
    // The macro takes precedence over the visuals: $DEPTH$ is replaced by the object's value, and
    // project and number no longer appear.
    EXPECT_EQ(results[0]->VisName(), QStringLiteral("Borehole 12.5"));
    query->SetQueryExecuteType(yqqet_group);
    single->SetVisualUpdateMacro(QStringLiteral("Group $DEPTH$"));
    db->ObjectNameChanged(edited.Object.get());
    // The macro was changed to "Group $DEPTH$" before the call, so the old text proves that a
    // group query gives no new name.
    EXPECT_EQ(results[0]->VisName(), QStringLiteral("Borehole 12.5"));
    query->SetQueryExecuteType(yqqet_sqlselect);
    // Both the database and the kind are removed, so the search upwards ends without a result. The
    // walk then does not start, and not even an update bracket is recorded.
    db->Database = nullptr;
    db->Kind = yomk_Other;
    Tree.Calls.clear();
    branchA->ObjectNameChanged(edited.Object.get());
    EXPECT_EQ(results[0]->VisName(), QStringLiteral("Borehole 12.5"));
    EXPECT_TRUE(Tree.Calls.isEmpty());
    db->Kind = yomk_Database;
    // A null object is accepted and ignored.
    EXPECT_NO_THROW(db->ObjectNameChanged(nullptr));

    // A node kind that fails while asked: the update bracket is closed and
    // the error passes on.
    auto* failing = branchA->AddClassToCollection<TFailingObjectNode>();
    // The project and number must match, otherwise the node would be passed over before its query
    // is asked for. It is in the collection but has no tree node, so the walk follows the classes,
    // not the tree.
    failing->PrjID = QStringLiteral("ABC123");
    failing->LocID = 42;
    failing->Kind = yomk_Object;
    Tree.Calls.clear();
    EXPECT_THROW(db->ObjectNameChanged(edited.Object.get()), EQuarvoError);
    // EndUpdate is recorded although the call raised. Without it the tree would stay locked after
    // an error.
    EXPECT_EQ(Tree.Calls.filter(QStringLiteral("Update")),
              (QStringList{QStringLiteral("BeginUpdate"), QStringLiteral("EndUpdate")}));
    // The nodes live on below the root until the fixture ends, while query and results go with
    // this function.
    for (TTestNode* node : nodes) {
        node->Query = nullptr;
        node->Result = nullptr;
    }
    inner->Query = nullptr;
    inner->Result = nullptr;
}

TEST_F(NodeBase, ARegisterNameTheDatabaseCannotGiveLeavesTheNodeAsItIs)
{
    RegisterQuarvoQueriesClasses();
    TEditedBorehole edited(7);
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TYClass_YQSingleQuery* single = query->SingleQueries()->AddQuery();
    // The name consists of this one field, so when its value is missing there is nothing left to
    // build a name from.
    single->Visuals()->AddVisual(QStringLiteral("LOC.LONGNAME"), QString(), yqvs_NoSort);
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    db->Database = database.get();
    TTestNode* node = AddChild(*db, QStringLiteral("obj"), yomk_MesPoint);
    node->PrjID = QStringLiteral("ABC123");
    node->LocID = 7;
    node->Query = query.get();
    TYClass_YQResultObject* result = query->QueryResult()->Objects()->AddLocationObject(
        QStringLiteral("ABC123"), 7, QStringLiteral("old"));
    result->FoundBy = single;
    node->Result = result;
    // The object's own LONGNAME is not read: the name of the class data
    // comes from the register, which this unopened database does not give.
    edited.Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("local"), false, true);
    Tree.Calls.clear();
    // The missing register name is not passed on as an error. The result keeps "old" and no
    // caption is set, instead of the node ending up with an empty text.
    EXPECT_NO_THROW(node->ObjectNameChanged(edited.Object.get()));
    EXPECT_EQ(result->VisName(), QStringLiteral("old"));
    EXPECT_TRUE(Tree.Calls.filter(QStringLiteral("SetCaption")).isEmpty());
    node->Query = nullptr;
    node->Result = nullptr;
}

namespace {

// A description with the investigation type GWM of the data types "Water"
// (W01, with PH) and "Air" (A01, with CO2); a hidden one is never listed.
class SelectorMeasurements : public DatabaseTest::FakeMeasurementServices {
public:
    QuarvoPtr<TY_Quarvo> CreateMeasurementDescription(TYClass_Database&) override
    {
        auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        auto* gwm = d->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
        gwm->SetDescriptor(QStringLiteral("GWM"));
        // Water comes before Air on purpose, so the lists expected later show that the data types
        // are sorted by name and not kept in this order.
        for (const auto& [desc, name, param] :
             {std::tuple{"W01", "Water", "PH"}, std::tuple{"A01", "Air", "CO2"},
              std::tuple{"H01", "Hidden", "X"}}) {
            auto* dt = d->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
            dt->SetDescriptor(QString::fromLatin1(desc));
            dt->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(name));
            if (qstrcmp(desc, "H01") == 0) dt->SetOption(mdtob_Hidden, true);
            auto* g =
                dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
            // The parameter is tied to its group by this descriptor: the same "G1" is set as the
            // group of the field below.
            g->SetDescriptor(QStringLiteral("G1"));
            g->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Values"));
            g->ParamDefs()
                ->AddField(QString::fromLatin1(param), QStringLiteral("N"), 10, 2, QString::fromLatin1(param))
                ->SetField_Grp(QStringLiteral("G1"));
            // Called once the parameter is in place, to tell the data type that its definitions
            // changed.
            dt->MESPARAM_Changed();
            // The investigation type refers to its data types by descriptor. The hidden one is
            // entered too, so leaving it out is up to the code that lists them.
            gwm->DataTypes()->AddString(QString::fromLatin1(desc));
        }
        return d;
    }
};

// Reads the topmost nodes alone; groups and parameters below them are not part of the comparison.
QStringList TopTexts(const TYClass_QuarvoTree& Tree)
{
    QStringList texts;
    for (int i = 0; i < Tree.GetItems()->NodeCount(); ++i)
        texts << Tree.GetItems()->Node(i)->Text();
    return texts;
}

}  // namespace

TEST_F(NodeBase, ASelectorEditedOnANodeOffersTheDatabasesDataTypesAndParameters)
{
    RegisterQuarvoQueriesClasses();
    TestResourceTable texts;
    // Supplies the text that the list shows in brackets as its first entry.
    texts.Set(3325, QStringLiteral("All data types"));
    SelectorMeasurements measurements;
    auto database = TY_Quarvo::CreateRoot<TYClass_Database>();
    TTestNode* db = AddChild(*Root, QStringLiteral("db"), yomk_Database);
    db->Database = database.get();
    TTestNode* node = AddChild(*db, QStringLiteral("query"), yomk_ObjectQuery);
    auto selector = TY_Quarvo::CreateRoot<TYClass_Selector>();
    auto other = TY_Quarvo::CreateRoot<TYClass_PreSelection>();

    QStringList list;
    // An entry is a number, a tab and the text, where the descriptor stands in square brackets.
    // The entry for all types comes first, then Air and Water by name; the hidden type is missing.
    node->TabList_AddListItems(selector.get(), 2, list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("122\t(All data types)"), QStringLiteral("111\tAir  [A01]"),
                                 QStringLiteral("111\tWater  [W01]")}));
    // The frame finds the current choice in that list by its descriptor.
    QString value;
    // W01 is matched against the bracketed descriptor. The entries are all types at 0, Air at 1
    // and Water at 2, so the result is 2.
    EXPECT_EQ(node->TabList_BuildList(selector.get(), 2, value, QStringLiteral("W01"), nullptr, {}, 0), 2);

    struct Case {
        const char* SelectionObject;
        QStringList Top;
    };
    // A selection object that names a data type narrows the tree to it. A name that is not known
    // leaves the tree without nodes, which still counts as built. The tree texts have three blanks
    // before the bracket, the list two.
    const Case cases[] = {
        {"", {QStringLiteral("Air   [A01]"), QStringLiteral("Water   [W01]")}},
        {"W01", {QStringLiteral("Water   [W01]")}},
        {"NONE", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SelectionObject);
        selector->SetSelectionObject(QString::fromLatin1(c.SelectionObject));
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        // Filled with an old text, so that the check below shows the call empties it.
        QString hint = QStringLiteral("stale");
        EXPECT_TRUE(node->BuildParameterTree(selector.get(), 2, hint, tree.get()));
        EXPECT_EQ(TopTexts(*tree), c.Top);
        EXPECT_TRUE(hint.isEmpty());
    }

    // Another edited object, or a node without database: nothing offered,
    // and still a tree built.
    for (TTestNode* n : {node, AddChild(*Root, QStringLiteral("outside"))}) {
        // Pairs the node that has a database with the wrong kind of object, and the node without
        // one with the right kind, so each pass lacks exactly one condition. The cast gives both
        // branches of the expression a common type.
        TY_Quarvo* edited = n == node ? static_cast<TY_Quarvo*>(other.get()) : selector.get();
        list.clear();
        n->TabList_AddListItems(edited, 2, list);
        EXPECT_TRUE(list.isEmpty());
        auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(n->BuildParameterTree(edited, 2, hint, tree.get()));
        EXPECT_EQ(tree->GetItems()->NodeCount(), 0);
    }
    // The database is a local of this test and goes before the node that points to it.
    db->Database = nullptr;
}
