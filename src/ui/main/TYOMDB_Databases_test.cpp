/*
 * Checks how the database and project nodes of the object-manager tree are built, opened, listed,
 * changed, closed and deleted, working on scratch databases with a recording tree in place of the
 * real view. DatabasesNode writes connection files, Build() makes the tree from them, and
 * expanding a node opens the database or project behind it. ProjectNode goes on from there with
 * two open databases and an emptied project history. The configuration, the global database list
 * and the registered method forms are shared state, so groups and connection files have to be in
 * place before Build(), and a registered form is taken out again at the end.
 */
#include "ui/main/TYOMDB_Databases.h"

#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseServiceFakes.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TYOMSY_System.h"

#include <QFile>

using namespace MainTest;

namespace {

// The database branch of the main tests with the texts of the databases
// node; its databases may join a group and open on their own.
class DatabasesNode : public DatabaseBranch {
protected:
    void SetUp() override
    {
        // The texts are set before the base set-up runs, so they are there for whatever it builds.
        texts.Set(2424, QStringLiteral("Databases"));
        texts.Set(2115, QStringLiteral("Element(s)"));
        // The %s takes the name or ID asked for: for "Nowhere" the finished message is "The
        // database Nowhere could not be found.", which the tests compare as a whole.
        texts.Set(2465, QStringLiteral("The database %s could not be found."));
        texts.Set(2466, QStringLiteral("The project %s could not be found."));
        DatabaseBranch::SetUp();
    }
    // Creates an empty database file and a connection file CONFIG/<Name>.CON that points to it. No
    // name is put into the settings; the database is later found under the file's base name. Call
    // it before Build(), as a file written afterwards has no node in the tree already built.
    void WriteCon(const QString& Name, const QString& Group = QString(), bool AutoOpen = false)
    {
        auto settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        settings->SetConnectionString(
            CreateEmptyQuarvoDatabase(Installation.Q(Name + QStringLiteral(".db"))));
        settings->SetDatabaseType(FDC_DataBase);
        // The default, an empty group, leaves the node directly under the databases node.
        settings->SetYOMGroup(Group);
        settings->SetAutoOpen(AutoOpen);
        settings->SaveQuarvoClassToFile(
            Installation.Q(QStringLiteral("CONFIG/") + Name + QStringLiteral(".CON")));
    }
    // Reads the captions from the tree, not from the child list. The two differ for a grouped
    // database, which is owned by the databases node but shown under its group.
    QStringList Under(const TY_Quarvo* Node) { return Tree.ChildCaptions(Node->TreeViewUI_TreeNode()); }
};

}  // namespace

// The first root is made by hand and expanded before Build(), while the system data do not yet
// count as loaded, so the system node is its one child. The root from Build() has two children,
// with the databases node in front.
TEST_F(DatabasesNode, TheRootShowsTheDatabasesOnlyOnceTheSystemDataAreLoaded)
{
    auto root = TY_Quarvo::CreateRoot<TYOM_Quarvo>();
    root->TreeViewUI_AddRootClassNode(&Tree);
    root->TreeViewUI_ExpandNode(false);
    ASSERT_EQ(root->Count(), 1);
    EXPECT_NE(dynamic_cast<TYOMSY_System*>(root->AtQuarvo(0)), nullptr);
    EXPECT_EQ(root->GetUserClassName(), QStringLiteral("Quarvo"));
    EXPECT_EQ(root->GetImageIndex(), 95);

    Build();
    ASSERT_EQ(Root->Count(), 2);
    EXPECT_EQ(Under(Root.get()).first(), QStringLiteral("Databases"));
}

// Three databases cover the three cases: Geo names a configured group, Archive names an unknown
// one and so stands ungrouped, and Hidden is not visible. The tree therefore shows North, Empty
// and Archive, with Geo below North.
TEST_F(DatabasesNode, DatabasesStandUnderTheirGroupsAndInvisibleOnesAreOnlyCounted)
{
    QuarvoConfig()->SystemDatabasesGroups = {QStringLiteral("North"), QStringLiteral("Empty")};
    WriteCon(QStringLiteral("Geo"), QStringLiteral("North"));
    WriteCon(QStringLiteral("Archive"), QStringLiteral("Nowhere"));
    WriteCon(QStringLiteral("Hidden"));
    // The list is loaded by hand here because visibility is set on the database object, which has
    // to exist first, and has to be off before Build() makes the nodes.
    QuarvoDatabases()->InitConfigDataBases();
    QuarvoDatabases()->FindDataBase(QStringLiteral("Hidden"))->SetYOMVisible(false);

    TYOMDB_Databases* node = Build();
    EXPECT_EQ(Under(node), QStringList({"North", "Empty", "Archive"}))
        << "a group no database names keeps its node; an unknown group is none";
    // Group nodes come before the database nodes among the children and follow the configured
    // order, so index 0 is North.
    auto* north = node->At<TYOMDB_DatabaseGroup>(0);
    EXPECT_EQ(Under(north), QStringList({"Geo"}));
    // Geo and Archive. Geo counts although it is shown under North, because the databases node
    // owns it.
    EXPECT_EQ(node->DatabaseNodes().size(), 2);
    for (TYOMDB_Database* db : node->DatabaseNodes())
        EXPECT_EQ(db->ParentKnoten(), node) << "the owner stays";
    // The count is of configured databases, not of nodes: Geo, Archive and Hidden give 3 while
    // there are two database nodes.
    EXPECT_EQ(node->GetDetails(), QStringLiteral("3 Element(s)"));
    EXPECT_EQ(node->FindDatabaseByName(QStringLiteral("GEO"))->FDatabaseGroup, north);
    // Hidden is in the global list, but the search goes over the nodes, and it has none.
    EXPECT_EQ(node->FindDatabaseByName(QStringLiteral("hidden")), nullptr);
}

// A new node goes before the first ungrouped node whose name is greater with case ignored, or to
// the end when there is none. Both the tree and the child list have to take it at the matching
// place.
TEST_F(DatabasesNode, ANewDatabaseIsPlacedAmongTheUngroupedOnesByName)
{
    QuarvoConfig()->SystemDatabasesGroups = {QStringLiteral("G")};
    WriteCon(QStringLiteral("Alpha"));
    WriteCon(QStringLiteral("Delta"));
    // By name Beta would lie between Alpha and Delta, but it is shown under G and must not count
    // when the place for a new node is looked for.
    WriteCon(QStringLiteral("Beta"), QStringLiteral("G"));
    TYOMDB_Databases* node = Build();
    ASSERT_EQ(Under(node), QStringList({"G", "Alpha", "Delta"}));

    struct Case {
        const char* Name;
        QStringList Expected;
    };
    // The cases build on one another in the same tree, so their order matters. The lower-case
    // names tell the comparisons apart: by character code "charlie" would come after "Delta" and
    // "aardvark" after "Zulu", while with case ignored they land before Delta and before Alpha.
    const Case cases[] = {
        {"charlie", {"G", "Alpha", "charlie", "Delta"}},
        {"Zulu", {"G", "Alpha", "charlie", "Delta", "Zulu"}},
        {"aardvark", {"G", "aardvark", "Alpha", "charlie", "Delta", "Zulu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // AddDatabase() enters the database in the global list and returns its index there;
        // AddNewDB() takes that index, not a position among the nodes.
        const int idx = QuarvoDatabases()->AddDatabase(FDC_DataBase, QLatin1String(c.Name), false, QString());
        TYOMDB_Database* added = node->AddNewDB(idx);
        EXPECT_EQ(added->GetUserClassName(), QLatin1String(c.Name));
        EXPECT_EQ(added->FDatabaseGroup, nullptr);
        EXPECT_EQ(Under(node), c.Expected);
        QStringList order;
        // Beta is left out because it belongs to a group; mid(1) drops the caption "G" from the
        // expected tree order for the same reason.
        for (TYOMDB_Database* db : node->DatabaseNodes())
            if (!db->FDatabaseGroup) order << db->GetUserClassName();
        EXPECT_EQ(order, c.Expected.mid(1)) << "the child list follows the tree";
    }
    EXPECT_EQ(Under(node->At<TYOMDB_DatabaseGroup>(0)), QStringList({"Beta"}))
        << "grouped nodes are never insertion points";
}

// A and C ask to be opened, B does not. A node whose FDatabase is null is put in before B, so the
// walk has to get past it to reach C.
TEST_F(DatabasesNode, AutoOpenGoesPastANodeWithoutConnectionAndTheDefaultIsSelected)
{
    WriteCon(QStringLiteral("A"), QString(), true);
    WriteCon(QStringLiteral("B"), QString(), false);
    WriteCon(QStringLiteral("C"), QString(), true);
    TYOMDB_Databases* node = Build();
    // A node without a connection object between the two.
    auto* bare = node->InsertClassToCollection<TYOMDB_Database>(
        node->IndexOf(node->FindDatabaseByName(QStringLiteral("B"))));
    // With no connection object the node still has to answer for its image, and HasOpenDatabase()
    // has to step over it. The false result also shows that Build() alone opens nothing, although
    // A and C ask for it.
    EXPECT_EQ(bare->GetImageIndex(), 25);
    EXPECT_FALSE(node->HasOpenDatabase());

    // C being open afterwards is the proof that the walk did not stop at the node without a
    // connection.
    node->CheckAutoOpenDatabases();
    EXPECT_TRUE(node->FindDatabaseByName(QStringLiteral("A"))->ConnectionIsOpen());
    EXPECT_FALSE(node->FindDatabaseByName(QStringLiteral("B"))->ConnectionIsOpen());
    EXPECT_TRUE(node->FindDatabaseByName(QStringLiteral("C"))->ConnectionIsOpen());
    EXPECT_TRUE(node->HasOpenDatabase());
}

TEST_F(DatabasesNode, TheDefaultDatabaseIsSelectedUnlessIgnored)
{
    WriteCon(QStringLiteral("A"));
    WriteCon(QStringLiteral("B"));
    QFile ini(QuarvoConfig()->QuarvoIniFileName());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The name is written as "b" while the database is B, so the default is found with case
    // ignored.
    ini.write("[Database]\r\nDefaultDB=b\r\n");
    // Closed before ReadIniFile() so that the buffered lines have reached the disk.
    ini.close();
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        QuarvoConfig()->ReadIniFile();
        // Set after the ini file is read and before Build(), since the selection is checked
        // straight after the tree is built.
        QuarvoConfig()->ConfigDatabase()->SetIgnoreDefaultDatabase(ignore);
        TYOMDB_Databases* node = Build();
        EXPECT_EQ(node->FindDatabaseByName(QStringLiteral("B"))->TreeViewUI_NodeIsSelected(), !ignore);
        // Drops the whole tree so that the second pass builds its own; node is dangling from here
        // until it is assigned again.
        Root.reset();
    }
}

// Covers both outcomes of an automation call: an unknown name raises and leaves an error code, and
// a known one opens with a login that stays out of the connection file.
TEST_F(DatabasesNode, AnAutomationCallerGetsTheLoginForTheRunOnly)
{
    WriteCon(QStringLiteral("Geo"));
    const QByteArray before = Installation.Read(QStringLiteral("CONFIG/Geo.CON"));
    TYOMDB_Databases* node = Build();

    // COMErrorCode is global and keeps its last value, so it is cleared first; the 6 checked below
    // then comes from this call.
    COMErrorCode = 0;
    try {
        node->COM_OpenDatabase(QStringLiteral("Nowhere"), QString(), QString());
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 2465);
        EXPECT_EQ(e.Errors(), QStringList({"The database Nowhere could not be found."}));
    }
    EXPECT_EQ(COMErrorCode, 6);

    TYOMDB_Database* db = node->COM_OpenDatabase(QStringLiteral("geo"), QString(), QStringLiteral("secret"));
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->ConnectionIsOpen());
    // An empty user name is turned into a single blank in the settings held in memory.
    EXPECT_EQ(db->FDatabase->Settings()->GetUserName(), QStringLiteral(" "));
    // Saves over the same connection file on purpose. Equal bytes before and after show that
    // neither the blank user name nor the password is written, even though the settings in memory
    // hold them.
    db->FDatabase->Settings()->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("CONFIG/Geo.CON")));
    EXPECT_EQ(Installation.Read(QStringLiteral("CONFIG/Geo.CON")), before) << "no login reaches the file";
}

// Follows one database through a refused open, a real open, a refused and an accepted project,
// closing and opening again. The steps depend on each other, so their order has to stay.
TEST_F(DatabasesNode, ADuplicateNameIsNeverOpenedAndClosingEmptiesTheNode)
{
    WriteCon(QStringLiteral("Geo"));
    TYOMDB_Databases* node = Build();
    TYOMDB_Database* db = node->FindDatabaseByName(QStringLiteral("Geo"));

    // The flag is set by hand in place of a second database of the same name. Expanding must raise
    // before a connection exists; with the flag cleared the same node opens normally.
    db->FDatabase->DuplicateName = true;
    EXPECT_THROW(db->TreeViewUI_ExpandNode(false), EQuarvoError);
    EXPECT_FALSE(db->ConnectionIsOpen());
    db->FDatabase->DuplicateName = false;

    db->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(db->ConnectionIsOpen());
    QString error;
    // The arguments begin with ID, name and author. With an empty author the check refuses the
    // values, fills in the message and adds no node.
    EXPECT_FALSE(db->CreateProject(QStringLiteral("PRJ001"), QStringLiteral("Site"), QString(), QString(),
                                   QString(), QString(), QString(), QString(), QString(), QString(),
                                   QString(), error));
    EXPECT_EQ(error, QStringLiteral("Please enter the author of the project."));
    EXPECT_EQ(db->ProjectNodes().size(), 0);
    ASSERT_TRUE(db->CreateProject(QStringLiteral("PRJ001"), QStringLiteral("Site"), QStringLiteral("Ann"),
                                  QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                  QString(), error))
        << error.toStdString();
    ASSERT_EQ(db->ProjectNodes().size(), 1);
    EXPECT_EQ(db->SearchProjektKnoten(QStringLiteral("PRJ001")), db->ProjectNodes().first());
    // Project IDs are compared exactly, unlike database names, which are found with case ignored.
    EXPECT_EQ(db->SearchProjektKnoten(QStringLiteral("prj001")), nullptr);
    EXPECT_EQ(node->SearchProjektKnoten(QStringLiteral("PRJ001")), db->ProjectNodes().first());

    db->TreeViewUI_SelectNode();
    // Created after the selection so that whatever selecting the node delivers is not recorded and
    // the codes below belong to Close().
    CodeRecorder codes;
    db->Close();
    EXPECT_FALSE(db->ConnectionIsOpen());
    EXPECT_EQ(db->Count(), 0);
    EXPECT_EQ(Under(db), QStringList());
    // Closing the selected node delivers code 6 with the value 0, once.
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{6, 0}}));

    // Opened again, the project comes from the database's list.
    db->TreeViewUI_CollapseNode(false);
    // The node is collapsed first, so this expand starts from a folded node, opens the database
    // again and fills in its projects anew.
    db->TreeViewUI_ExpandNode(false);
    EXPECT_NE(db->SearchProjektKnoten(QStringLiteral("PRJ001")), nullptr);
    EXPECT_THROW(db->ProjektNeeded(QStringLiteral("PRJ009")), EQuarvoError);
}

TEST_F(DatabasesNode, MethodListsOfClosedAndOpenDatabases)
{
    WriteCon(QStringLiteral("Geo"));
    TYOMDB_Databases* node = Build();
    TYOMDB_Database* db = node->FindDatabaseByName(QStringLiteral("Geo"));
    // Calls GetMethodList() on the node and returns the idents it then holds. It is used several
    // times on the same node to compare its list before and after a change of state.
    auto methods = [](TYOM_Elementar* n) {
        n->GetMethodList();
        QList<TMethodIdent> idents;
        for (int i = 0; i < n->MethodList()->Count(); ++i)
            idents << n->MethodList()->At(i)->MethodIdent;
        return idents;
    };
    EXPECT_TRUE(methods(db).contains(CWT_OpenDatabase));
    EXPECT_FALSE(methods(db).contains(CWT_CloseDatabase));
    db->TreeViewUI_ExpandNode(false);
    const QList<TMethodIdent> open = methods(db);
    for (TMethodIdent m : {CWT_CloseDatabase, CWT_DatabaseActions, CWT_ObjectTypeUpdatesDB, CWT_ProjectCreate,
                           CWT_ProjectCopyAll, CWT_ObjectCalculateFormulas})
        EXPECT_TRUE(open.contains(m)) << int(m);
    // CWT_OpenDatabase was in this node's list a moment ago, so its absence shows that
    // GetMethodList() fills the list afresh instead of adding to the old one.
    for (TMethodIdent m : {CWT_OpenDatabase, CWT_CreateLoc, CWT_ProjectCreateDIRW, CWT_MesDB_DTM})
        EXPECT_FALSE(open.contains(m)) << int(m);
    // Takes project creation off the list although the database is still open: being open is not
    // enough, the node has to allow it too.
    db->AllowPrjCreate = false;
    EXPECT_FALSE(methods(db).contains(CWT_ProjectCreate));
}

// Needs no database and so no fixture; the registration call comes first because it makes the
// bindings that are compared.
TEST(DatabaseNodeClasses, TheTreeNodeKindsAreBoundToTheirTableIDs)
{
    RegisterQuarvoMainClasses();
    ExpectClassBindings({{1309, &TYOM_Quarvo::QClass},
                         {1106, &TYOMDB_Databases::QClass},
                         {1107, &TYOMDB_DatabaseGroup::QClass},
                         {1108, &TYOMDB_Database::QClass},
                         {1109, &TYOMDB_Project::QClass}});
}

namespace {

// An open database with its node, and a project node made from parameters.
class ProjectNode : public DatabasesNode {
protected:
    // Leaves two open databases without projects. The nodes can be looked up once Build() has made
    // them, and the history is emptied last so that the tests count from zero.
    void SetUp() override
    {
        DatabasesNode::SetUp();
        WriteCon(QStringLiteral("A"));
        WriteCon(QStringLiteral("B"));
        node = Build();
        a = node->FindDatabaseByName(QStringLiteral("A"));
        b = node->FindDatabaseByName(QStringLiteral("B"));
        a->TreeViewUI_ExpandNode(false);
        b->TreeViewUI_ExpandNode(false);
        QuarvoConfig()->ProjectHistoryList.clear();
    }
    // Creates a project named "Site <ID>" and returns its node, which is then open and entered in
    // the history. A failure is reported but does not stop the test, and the search then gives
    // null, which is why callers check the result before using it.
    TYOMDB_Project* Create(TYOMDB_Database* Db, const QString& ID)
    {
        QString error;
        EXPECT_TRUE(Db->CreateProject(ID, QStringLiteral("Site ") + ID, QStringLiteral("Ann"), QString(),
                                      QString(), QString(), QString(), QString(), QString(), QString(),
                                      QString(), error))
            << error.toStdString();
        return Db->SearchProjektKnoten(ID);
    }
    // Returns a copy, so a list taken before an action does not change with it; call it again to
    // see the new state.
    QStringList History() const { return QuarvoConfig()->ProjectHistoryList; }

    // Borrowed pointers into the tree that Root owns; they are valid as long as that tree and the
    // nodes themselves exist.
    TYOMDB_Databases* node = nullptr;
    TYOMDB_Database* a = nullptr;
    TYOMDB_Database* b = nullptr;
};

}  // namespace

// Six projects are created and five entries stay, PRJ006 down to PRJ002. Opening PRJ003 again
// moves its entry to the front instead of adding a second one, so the size is still 5.
TEST_F(ProjectNode, TheHistoryKeepsFiveAndMovesAReopenedProjectToTheTop)
{
    for (int i = 1; i <= 6; ++i)
        ASSERT_NE(Create(a, QStringLiteral("PRJ00%1").arg(i)), nullptr);
    ASSERT_EQ(History().size(), 5);
    EXPECT_TRUE(History().first().contains(QStringLiteral(",PRJ006")));
    // The commas on both sides make the search match a whole field of the entry.
    for (const QString& entry : History())
        EXPECT_FALSE(entry.contains(QStringLiteral(",PRJ001,"))) << "the oldest went";

    TYOMDB_Project* p3 = a->SearchProjektKnoten(QStringLiteral("PRJ003"));
    p3->Close();
    EXPECT_FALSE(p3->IsOpen());
    EXPECT_EQ(p3->GetImageIndex(), 99);
    // Closing the project does not stand for folding the node, so it is collapsed before the
    // expand that opens the project again.
    p3->TreeViewUI_CollapseNode(false);
    p3->TreeViewUI_ExpandNode(false);
    EXPECT_TRUE(p3->IsOpen());
    EXPECT_EQ(p3->GetImageIndex(), 101);
    EXPECT_EQ(History().size(), 5);
    // An entry is a comma-separated line such as "P,B,PRJ001": field 1 is the database name and
    // field 2 the project ID.
    EXPECT_EQ(History().first().split(QLatin1Char(',')).value(2), QStringLiteral("PRJ003"));
}

// Both databases hold a project PRJ001, so the ID alone cannot decide which entry goes; the
// database name has to match as well.
TEST_F(ProjectNode, DeletingFromTheHistoryKeepsAnotherDatabasesProjectOfTheSameID)
{
    TYOMDB_Project* inA = Create(a, QStringLiteral("PRJ001"));
    TYOMDB_Project* inB = Create(b, QStringLiteral("PRJ001"));
    ASSERT_EQ(History().size(), 2);
    // An entry with missing fields is passed over.
    QuarvoConfig()->ProjectHistoryList.append(QStringLiteral("P"));
    // Three entries stand in the list here: B's, A's and the short "P". Removing A's leaves two,
    // with B's still first. The short entry has no database or ID field and must neither match nor
    // stop the search.
    inA->DeleteFromHistory();
    ASSERT_EQ(History().size(), 2);
    EXPECT_TRUE(History().first().startsWith(QStringLiteral("P,B,PRJ001")))
        << History().first().toStdString();
    inB->DeleteFromHistory();
    EXPECT_EQ(History(), QStringList({"P"}));
}

// The node is made from parameters alone, with no such project in the database, since the hint is
// built from the parameters.
TEST_F(ProjectNode, TheHintHasTheLinesThatHaveValuesAndNoGuid)
{
    auto params = TY_Quarvo::CreateRoot<TYClass_ProjectParams>();
    params->SetPrjID(QStringLiteral("P1"));
    params->SetPrjCreateDate(45000);
    TYOMDB_Project* p = a->AddProjektNode(*params);
    // Takes what follows the first CR as the date text, so the test does not depend on how a date
    // is written. The same text is used again in the longer hint below.
    const QString date = p->GetHint().section(QLatin1Char('\r'), 1);
    EXPECT_FALSE(date.isEmpty());
    EXPECT_EQ(p->GetHint(), QStringLiteral("ID: P1\r") + date) << "two lines";

    params->SetPrjAuthor(QStringLiteral("Ann"));
    params->SetPrjAlias(QStringLiteral("North field"));
    params->EnhancedProjectParams()->AddString(QStringLiteral("Report 7"));
    params->EnhancedProjectParams()->AddString(QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}"));
    params->EnhancedProjectParams()->AddString(QStringLiteral("Client X"));
    TYOMDB_Project* full = a->AddProjektNode(*params);
    // Gives the order of the lines: ID, author, date, alias, then the extended values in the order
    // they were added. The GUID between "Report 7" and "Client X" leaves no empty line behind.
    EXPECT_EQ(full->GetHint(), QStringLiteral("ID: P1\rAnn\r%1\rNorth field\rReport 7\rClient X").arg(date));
}

// A newly created project is already open, so the list with the close method comes first here and
// the one with the open method after Close().
TEST_F(ProjectNode, MethodListsOfClosedAndOpenProjects)
{
    TYOMDB_Project* p = Create(a, QStringLiteral("PRJ001"));
    auto methods = [](TYOM_Elementar* n) {
        n->GetMethodList();
        QList<TMethodIdent> idents;
        for (int i = 0; i < n->MethodList()->Count(); ++i)
            idents << n->MethodList()->At(i)->MethodIdent;
        return idents;
    };
    ASSERT_TRUE(p->IsOpen());
    QList<TMethodIdent> open = methods(p);
    EXPECT_TRUE(open.contains(CWT_ProjectClose));
    EXPECT_FALSE(open.contains(CWT_ProjectOpen));
    p->Close();
    QList<TMethodIdent> closed = methods(p);
    EXPECT_TRUE(closed.contains(CWT_ProjectOpen));
    EXPECT_FALSE(closed.contains(CWT_ProjectClose));
}

TEST_F(ProjectNode, DocumentLinksAndTheDocumentManagementOfDatabasesAndProjects)
{
    TYOMDB_Project* p = Create(a, QStringLiteral("PRJ001"));
    // Rebuilds the node's method list and tells whether the document management is among it.
    auto offers = [](TYOM_Elementar* n) {
        n->GetMethodList();
        for (int i = 0; i < n->MethodList()->Count(); ++i)
            if (n->MethodList()->At(i)->MethodIdent == CWT_ADCManager) return true;
        return false;
    };
    // Without the document archive nobody is asked and nothing is offered.
    EXPECT_FALSE(offers(a));
    EXPECT_FALSE(offers(p));

    // Stands in for the document services while it lives. With no result set its answer counts as
    // a refusal, so the method is still not offered.
    DatabaseTest::FakeDocumentServices documents;
    EXPECT_FALSE(offers(a));
    documents.Results.insert(QStringLiteral("DOCUMENTS_AllowOnNode"), true);
    EXPECT_TRUE(offers(a));
    EXPECT_TRUE(offers(p));
    QStringList kinds;
    for (const DatabaseTest::TSeamCall& call : documents.Calls)
        if (call.Operation == QLatin1String("DOCUMENTS_AllowOnNode")) kinds << call.Args.value(0);
    // The call that was refused is recorded too: the database was asked twice, before and after
    // the result was set, and the project once.
    EXPECT_EQ(kinds, (QStringList{"1", "1", "2"}));  // database, database, project
    p->Close();
    // A closed project is not offered the document management even though the services would allow
    // it.
    EXPECT_FALSE(offers(p));

    // The defaults are the opposite of what is expected, so a false ReadOnly or a known Type shows
    // that GetADCLinkInfo() has really written the field.
    struct Link {
        QString PrjID, InvID;
        bool ReadOnly = true;
        TADC_TreeEntryType Type = AdcTet_Unknown;
    };
    auto link = [](TYOM_Elementar* n, Link& l) {
        return n->GetADCLinkInfo(l.PrjID, l.InvID, l.ReadOnly, l.Type);
    };
    Link dl, pl;
    // A database has no project ID to give, so its link carries the fixed pair DBDEF and DATABASE.
    ASSERT_TRUE(link(a, dl));
    EXPECT_EQ(dl.PrjID, QStringLiteral("DBDEF"));
    EXPECT_EQ(dl.InvID, QStringLiteral("DATABASE"));
    EXPECT_FALSE(dl.ReadOnly);
    EXPECT_EQ(dl.Type, AdcTet_Database);
    EXPECT_EQ(a->GetADCLinkObjType(), adcn_DataBase);
    // The project is closed by now and still gives its link: the project's own ID with the fixed
    // PROJECT as the second part.
    ASSERT_TRUE(link(p, pl));
    EXPECT_EQ(pl.PrjID, QStringLiteral("PRJ001"));
    EXPECT_EQ(pl.InvID, QStringLiteral("PROJECT"));
    EXPECT_FALSE(pl.ReadOnly);
    EXPECT_EQ(pl.Type, AdcTet_Project);
    EXPECT_EQ(p->GetADCLinkObjType(), adcn_Project);
}

TEST_F(DatabasesNode, AMethodThatRefusesKeepsTheDatabaseOpenWithItsNodes)
{
    WriteCon(QStringLiteral("Geo"));
    TYOMDB_Databases* node = Build();
    TYOMDB_Database* db = node->FindDatabaseByName(QStringLiteral("Geo"));
    db->TreeViewUI_ExpandNode(false);
    // The short form takes name and author and leaves the ID to the database node.
    ASSERT_TRUE(db->CreateProject(QStringLiteral("Site"), QStringLiteral("Ann")));
    ASSERT_EQ(db->ProjectNodes().size(), 1);

    auto handler = std::make_unique<TQuarvoMethodHandler>();
    handler->AddMethod(CWT_BASEditor, QStringLiteral("TTestMethod"), CWS_NoModal, MTT_DB, -1, -1, -1,
                       MPS_All);
    QStringList log;
    // The form works from script for as long as it is open, so changing CanChange later changes
    // the answer of the window already shown.
    TFormScript script;
    script.Log = &log;
    script.CanChange = false;
    RegisterQuarvoMethodForm(CWT_BASEditor, [&script](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<RecordingMethodForm>(script);
    });
    ASSERT_NE(handler->ShowQuarvoMethod(CWT_BASEditor, -1, QPoint(-1, -1), ewpt_Ignore, db, {}, nullptr),
              nullptr);

    db->Close();
    // Close() returns nothing, so a refusal shows in the state alone: the connection and the
    // project node are still there.
    EXPECT_TRUE(db->ConnectionIsOpen()) << "an editor that may not let go keeps the database open";
    EXPECT_EQ(db->ProjectNodes().size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("%1 CanChangeNode").arg(qint32(CWT_BASEditor))));

    // The same window now agrees, and the same call closes the database and empties the node.
    script.CanChange = true;
    db->Close();
    EXPECT_FALSE(db->ConnectionIsOpen());
    EXPECT_EQ(db->Count(), 0);
    // The handler is declared before log and script and would be destroyed after them, while its
    // form still refers to both. Resetting it here ends the form first; then the registration,
    // whose lambda holds script by reference, is taken out.
    handler.reset();
    RegisterQuarvoMethodForm(CWT_BASEditor, nullptr);
}

TEST_F(DatabasesNode, ProjectsOutsideTheListAreFoundWhenTheListIsNotShown)
{
    WriteCon(QStringLiteral("Geo"));
    TYOMDB_Databases* node = Build();
    TYOMDB_Database* db = node->FindDatabaseByName(QStringLiteral("Geo"));
    db->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(db->CreateProject(QStringLiteral("Site"), QStringLiteral("Ann")));
    // The ID was not chosen by the test, so it is read from the node before that node is removed.
    const QString id = db->ProjectNodes().first()->PrjID();

    struct Case {
        const char* Value;
        bool Shown;
    };
    // The order matters: the missing value has to be tried before a value is written, and 0 comes
    // last so that the project list is hidden for the rest of the test. The 2 shows that a value
    // other than 0 counts as shown.
    for (const Case& c : {Case{nullptr, true}, Case{"1", true}, Case{"2", true}, Case{"0", false}}) {
        SCOPED_TRACE(c.Value ? c.Value : "missing");
        if (c.Value)
            RegWriteInteger(QStringLiteral("Database"), QStringLiteral("Geo"),
                            QStringLiteral("ShowProjectList"), QString::fromLatin1(c.Value).toInt());
        EXPECT_EQ(db->ShowProjectList(), c.Shown);
    }
    // The list says nothing of the project node: with the list hidden the
    // project is read from the database.
    db->TreeViewUI_RemoveChildNode(db->ProjectNodes().first());
    // The node is gone but the project is still in the database, so the call has to read it there,
    // add a new node and open it.
    TYOMDB_Project* found = db->ProjektNeeded(id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->PrjID(), id);
    EXPECT_TRUE(found->IsOpen());
    try {
        db->ProjektNeeded(QStringLiteral("NONE01"));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors(), QStringList({"The project NONE01 could not be found."}));
    }
}

// The three databases differ in what the options ask: A is open and allows new projects, B is open
// but does not, and C is closed but does.
TEST_F(DatabasesNode, TheListViewTakesTheDatabasesTheOptionsAsk)
{
    WriteCon(QStringLiteral("A"));
    WriteCon(QStringLiteral("B"));
    WriteCon(QStringLiteral("C"));
    TYOMDB_Databases* node = Build();
    node->FindDatabaseByName(QStringLiteral("A"))->TreeViewUI_ExpandNode(false);
    node->FindDatabaseByName(QStringLiteral("B"))->TreeViewUI_ExpandNode(false);
    node->FindDatabaseByName(QStringLiteral("B"))->AllowPrjCreate = false;

    struct Case {
        TYOMDB_DatabasesAddOption Options;
        const char* Exclude;
        QStringList Expected;
    };
    // Two options together narrow the choice: open gives A and B, project creation gives A and C,
    // both give A. Without options the databases are listed open or not, and the excluded name is
    // matched with case ignored.
    const Case cases[] = {
        {{}, "", {"A", "B", "C"}},
        {{}, "b", {"A", "C"}},
        {tdbt_OpenDB, "", {"A", "B"}},
        {tdbt_AllowPrjCreate, "", {"A", "C"}},
        {tdbt_OpenDB | tdbt_AllowPrjCreate, "", {"A"}},
    };
    for (const Case& c : cases) {
        // A new handler for each case, so the captions compared come from that call alone.
        RecordingListHandler list;
        node->ListViewUI_AddDatabases(list, c.Options, QLatin1String(c.Exclude));
        EXPECT_EQ(list.Captions(), c.Expected);
    }
}

TEST_F(ProjectNode, ChangingAProjectReachesItsRecordListAndNode)
{
    TYOMDB_Project* p = Create(a, QStringLiteral("PRJ001"));
    ASSERT_NE(p, nullptr);
    TYClass_DatabaseProject* project = a->FDatabase->PROJECT_Needed(QStringLiteral("PRJ001"));
    ASSERT_NE(project, nullptr);
    QString error;
    // The author is empty, so the values are refused as a whole: the new name must not be taken
    // over either, and the node's parameters stay as they were.
    EXPECT_FALSE(a->ModifyProject(*project, QStringLiteral("New name"), QString(), QString(), QString(),
                                  QString(), QString(), QString(), QString(), QString(), QString(), error));
    EXPECT_EQ(error, QStringLiteral("Please enter the author of the project."));
    EXPECT_EQ(p->FProjectParams->PrjAuthor(), QStringLiteral("Ann")) << "a refused change changes nothing";

    ASSERT_TRUE(a->ModifyProject(*project, QStringLiteral("New name"), QStringLiteral("Bob"),
                                 QStringLiteral("NF"), QString(), QString(), QString(), QString(), QString(),
                                 QString(), QString(), error))
        << error.toStdString();
    EXPECT_EQ(p->FProjectParams->PrjName(), QStringLiteral("New name"));
    EXPECT_EQ(p->FProjectParams->PrjAuthor(), QStringLiteral("Bob"));
    // Finding the node by the new alias shows that the node itself has the change, not just the
    // project object passed in.
    EXPECT_EQ(a->SearchProjektKnotenByAlias(QStringLiteral("NF")), p);
    // A fresh list read from the database tells a stored change from one made in memory only.
    auto list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    a->FDatabase->PRJMAN_ReadProjectList(*list);
    ASSERT_NE(list->FindProjectParams(QStringLiteral("PRJ001")), nullptr);
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("PRJ001"))->PrjAuthor(), QStringLiteral("Bob"))
        << "stored";
}

// While an add-objects window is open on the project, its method list leaves out closing, deleting
// and a second add-objects window. Creating another project is still offered.
TEST_F(ProjectNode, AnAddObjectsWindowOnTheProjectHoldsBackClosingAndDeleting)
{
    TYOMDB_Project* p = Create(a, QStringLiteral("PRJ001"));
    ASSERT_NE(p, nullptr);
    auto handler = std::make_unique<TQuarvoMethodHandler>();
    handler->AddMethod(CWT_ProjectAddObj, QStringLiteral("TTestMethod"), CWS_NoModal, MTT_DB, -1, -1, -1,
                       MPS_All);
    TFormScript script;
    RegisterQuarvoMethodForm(CWT_ProjectAddObj, [&script](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<RecordingMethodForm>(script);
    });
    auto idents = [](TYOM_Elementar* n) {
        n->GetMethodList();
        QList<TMethodIdent> list;
        for (int i = 0; i < n->MethodList()->Count(); ++i)
            list << n->MethodList()->At(i)->MethodIdent;
        return list;
    };
    const QList<TMethodIdent> before = idents(p);
    EXPECT_TRUE(before.contains(CWT_ProjectClose));
    EXPECT_TRUE(before.contains(CWT_ProjectDelete));
    // The window stays open as long as the handler lives, so the list read next is the one under
    // an open window.
    ASSERT_NE(handler->ShowQuarvoMethod(CWT_ProjectAddObj, -1, QPoint(-1, -1), ewpt_Ignore, p, {}, nullptr),
              nullptr);
    const QList<TMethodIdent> during = idents(p);
    EXPECT_FALSE(during.contains(CWT_ProjectClose));
    EXPECT_FALSE(during.contains(CWT_ProjectDelete));
    EXPECT_FALSE(during.contains(CWT_ProjectAddObj)) << "one add-objects window at a time";
    EXPECT_TRUE(during.contains(CWT_ProjectCreate));
    // Ends the window before script, which its form works from and which would otherwise be
    // destroyed before the handler.
    handler.reset();
    RegisterQuarvoMethodForm(CWT_ProjectAddObj, nullptr);
}

TEST_F(DatabasesNode, AConnectionFileThatCannotBeReadListsItsDatabaseAndOpeningRaisesItsLines)
{
    // Puts plain text where a connection file belongs. The node still appears, named after the
    // file, and the error comes when the database is opened.
    Installation.Write(QStringLiteral("CONFIG/Broken.CON"), QByteArray("not a connection file"));
    TYOMDB_Databases* node = Build();
    TYOMDB_Database* db = node->FindDatabaseByName(QStringLiteral("Broken"));
    ASSERT_NE(db, nullptr);
    EXPECT_THROW(db->TreeViewUI_ExpandNode(false), EQuarvoError);
    EXPECT_FALSE(db->ConnectionIsOpen());
    EXPECT_EQ(db->Count(), 0);
    node->CheckAutoOpenDatabases();  // swallows what it cannot open
    EXPECT_FALSE(node->HasOpenDatabase());
}

TEST_F(ProjectNode, OpeningsElsewhereRefreshTheNodesAndShowTheSelectedProjectsMethods)
{
    TYOMDB_Project* p = Create(a, QStringLiteral("PRJ001"));
    ASSERT_NE(p, nullptr);
    p->TreeViewUI_SelectNode();
    CodeRecorder codes;
    // Of the four events one delivers a code: PRJ001 is selected. NONE01 has no node, "a" names a
    // database whose node is not selected, and "nowhere" names none.
    node->ProjectOpenEvent(QStringLiteral("PRJ001"));
    node->ProjectOpenEvent(QStringLiteral("NONE01"));
    node->DatabaseOpenEvent(QStringLiteral("a"));
    node->DatabaseOpenEvent(QStringLiteral("nowhere"));
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{6, 0}})) << "only for the selected project";
    EXPECT_EQ(node->SearchProjektKnoten(QStringLiteral("PRJ001")), p);
    // An unknown name gives null here, whereas COM_OpenDatabase() raises for it.
    EXPECT_EQ(node->OpenDatabase(QStringLiteral("nowhere")), nullptr);
    // B is already open, and the call returns its existing node.
    EXPECT_EQ(node->OpenDatabase(QStringLiteral("B")), b);
}

// A document window (a recording method form) open on the node while it
// lives: what it hears is in Log.
struct TOpenDocumentWindow {
    // Registers a recording form for the document manager and shows it on the node. The lambda
    // keeps a pointer to the object, which therefore must stay where it is until the destructor
    // has run.
    explicit TOpenDocumentWindow(TYOM_Elementar* Node)
    {
        Script.Log = &Log;
        Handler->AddMethod(CWT_ADCManager, QStringLiteral("TTestMethod"), CWS_NoModal, MTT_DB, -1, -1, -1,
                           MPS_All);
        RegisterQuarvoMethodForm(CWT_ADCManager, [this](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
            return std::make_unique<RecordingMethodForm>(Script);
        });
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_NE(
            Handler->ShowQuarvoMethod(CWT_ADCManager, -1, QPoint(-1, -1), ewpt_Ignore, Node, {}, nullptr),
            nullptr);
    }
    ~TOpenDocumentWindow()
    {
        // The window goes before the registration and before Log and Script, which its form still
        // uses.
        Handler.reset();
        RegisterQuarvoMethodForm(CWT_ADCManager, nullptr);
    }
    QStringList Log;
    TFormScript Script;
    std::unique_ptr<TQuarvoMethodHandler> Handler = std::make_unique<TQuarvoMethodHandler>();
};

// PRJ001 exists in A and in B, next to PRJ002 in A. Deleting it in A must leave the other two
// projects with their nodes and history entries.
TEST_F(ProjectNode, DeletingAProjectTakesItsDataHistoryAndNodeAndKeepsOthers)
{
    ASSERT_NE(Create(a, QStringLiteral("PRJ001")), nullptr);
    ASSERT_NE(Create(a, QStringLiteral("PRJ002")), nullptr);
    ASSERT_NE(Create(b, QStringLiteral("PRJ001")), nullptr);
    ASSERT_EQ(History().size(), 3);
    // An open document window hears of the delete once it is done.
    {
        TOpenDocumentWindow window(b);
        // The node is passed by reference and removed within the call, so it must not be used
        // afterwards. The window stands on B and still hears of the delete in A.
        a->DeleteProject(*a->SearchProjektKnoten(QStringLiteral("PRJ001")));
        EXPECT_TRUE(
            window.Log.contains(QStringLiteral("%1 ADCProjectDelete A PRJ001").arg(qint32(CWT_ADCManager))))
            << window.Log.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(a->SearchProjektKnoten(QStringLiteral("PRJ001")), nullptr);
    EXPECT_NE(a->SearchProjektKnoten(QStringLiteral("PRJ002")), nullptr);
    EXPECT_NE(b->SearchProjektKnoten(QStringLiteral("PRJ001")), nullptr) << "another database's project";
    // The deleted project's database node takes over the selection.
    EXPECT_TRUE(a->TreeViewUI_NodeIsSelected());
    EXPECT_FALSE(Under(a).contains(QStringLiteral("Site PRJ001")));

    auto list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    a->FDatabase->PRJMAN_ReadProjectList(*list);
    EXPECT_EQ(list->FindProjectParams(QStringLiteral("PRJ001")), nullptr) << "gone from the database";
    EXPECT_NE(list->FindProjectParams(QStringLiteral("PRJ002")), nullptr);
    EXPECT_EQ(a->FDatabase->PROJECT_Needed(QStringLiteral("PRJ001")), nullptr);

    ASSERT_EQ(History().size(), 2);
    // Fields 1 to 2 are the database name and the ID, so B's "B,PRJ001" passes and "A,PRJ001"
    // would not.
    for (const QString& entry : History())
        EXPECT_FALSE(entry.section(QLatin1Char(','), 1, 2) == QStringLiteral("A,PRJ001"))
            << entry.toStdString();
}

TEST_F(ProjectNode, AFailedDeleteKeepsTheProjectItsHistoryAndItsNode)
{
    TYOMDB_Project* p = Create(a, QStringLiteral("PRJ001"));
    ASSERT_NE(p, nullptr);
    // Measurement data to delete and no measurement service to delete them.
    a->FDatabase->YDODatabase()->ExecuteSQL(
        QStringLiteral("INSERT INTO %1 (DAT_TYPE, DAT_NAME) VALUES ('ABC', 'x')")
            .arg(a->FDatabase->SQL_GetTableName(QStringLiteral("DATTYPES"))));
    // An open document window keeps the project's pages.
    {
        TOpenDocumentWindow window(b);
        // The document window must not hear of a delete that failed; the notice is sent after
        // success.
        EXPECT_THROW(a->DeleteProject(*p), EQuarvoError);
        EXPECT_FALSE(window.Log.join(QLatin1Char('|')).contains(QStringLiteral("ADCProjectDelete")))
            << window.Log.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(a->SearchProjektKnoten(QStringLiteral("PRJ001")), p);
    EXPECT_FALSE(p->IsOpen()) << "closed before the delete";
    // The history entry goes only with a delete that succeeds, so it is still there although the
    // project was closed.
    EXPECT_EQ(History().size(), 1);
    auto list = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
    a->FDatabase->PRJMAN_ReadProjectList(*list);
    EXPECT_NE(list->FindProjectParams(QStringLiteral("PRJ001")), nullptr);
    // Updates of the tree that were begun have to be ended on the way out of the exception too, or
    // the count would stay above 0.
    EXPECT_EQ(Tree.OpenUpdates, 0);
}

// What a graphic's object frame asks of a dropped database or project node.
TEST_F(ProjectNode, DatabaseAndProjectNodesTellAGraphicTheirDataAndOpenTheProject)
{
    TYOMDB_Project* p = Create(a, QStringLiteral("PRJ001"));
    ASSERT_NE(p, nullptr);
    // Goes through the interface pointer, as the database node keeps its overrides of these
    // methods private.
    IQuarvoYOMDataNode* db = a;
    EXPECT_TRUE(db->YOMDATA_IsDatabaseNode());
    EXPECT_FALSE(db->YOMDATA_IsProjectNode());
    EXPECT_EQ(db->YOMDATA_Database(), a->NodeDatabase());
    EXPECT_EQ(db->YOMDATA_DatabaseName(), QStringLiteral("A"));
    EXPECT_EQ(db->YOMDATA_ProjectParams(), nullptr);
    IQuarvoYOMDataNode* project = p;
    EXPECT_TRUE(project->YOMDATA_IsProjectNode());
    EXPECT_EQ(project->YOMDATA_DatabaseName(), QStringLiteral("A"));
    ASSERT_NE(project->YOMDATA_ProjectParams(), nullptr);
    // A project's parameters belong to the node, so a graphic can read them without opening the
    // project.
    EXPECT_EQ(project->YOMDATA_ProjectParams()->PrjID(), QStringLiteral("PRJ001"));
    p->Close();
    EXPECT_FALSE(p->IsOpen());
    // Opens the closed project in its database through the interface, without the caller expanding
    // the node.
    project->YOMDATA_ProjectNeeded();
    EXPECT_TRUE(p->IsOpen());
}
