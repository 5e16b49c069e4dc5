/*
 * Checks how the documents nodes of the object manager are built, searched, selected and
 * refreshed, using a faked document archive instead of a real one. Archive.Fill is a callback that
 * supplies folders and documents while a node is being built, so a test sets it before the call
 * that builds. The fixture opens database A with one project, and the tests then compare tree
 * captions, method lists and Archive.Reads, which holds one "project/object" entry per read. Nodes
 * may be replaced by a refresh, so tests fetch them again afterwards.
 */
#include "ui/main/TYOMDB_Documents.h"

#include "data/database/DatabaseServiceFakes.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "ui/main/DocumentArchiveFake.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/MainTestSupport.h"

using namespace MainTest;

namespace {

// Database A open with project PRJ001, the archive's database services and
// its model faked.
class DocumentNodes : public DatabaseBranch {
protected:
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        texts.Set(2857, QStringLiteral("Documents"));
        texts.Set(4005, QStringLiteral("Document(s)"));
        texts.Set(2280, QStringLiteral("Preview"));
        texts.Set(2315, QStringLiteral("Edit graphic"));
        texts.Set(3302, QStringLiteral("Edit document"));
        texts.Set(2890, QStringLiteral("Show document"));
        texts.Set(4846, QStringLiteral("Maps Modul"));
        texts.Set(2843, QStringLiteral("Document management"));
        WriteCon(QStringLiteral("A"));
        A = Build()->FindDatabaseByName(QStringLiteral("A"));
        A->TreeViewUI_ExpandNode(false);
        Project = CreateProject(*A, QStringLiteral("PRJ001"));
        // The fake acts as the program's document services for as long as it lives, so resetting
        // the pointer takes the services away. It is made only now, so the tree and the project
        // above were built without it.
        Services = std::make_unique<DatabaseTest::FakeDocumentServices>();
        Services->Results.insert(QStringLiteral("DOCUMENTS_ShowDocumentsOnNode"), true);
        Services->Results.insert(QStringLiteral("DOCUMENTS_CanUse"), true);
    }
    void TearDown() override
    {
        // The services go before the base class takes down its part, the reverse of the order in
        // SetUp.
        Services.reset();
        DatabaseBranch::TearDown();
    }
    TYClass_DatabaseSettingsDocuments& DocumentSettings()
    {
        // This is a reference to the settings of the open database and not a copy, so a change
        // made by a test is in force at the next refresh.
        return *A->NodeDatabase()->Settings()->GetDocumentSettings();
    }
    // The entries of a node's method list: message text and image.
    static QStringList Methods(TYOM_Elementar& Node)
    {
        // GetMethodList returns nothing but fills the node's own list, so it has to run before the
        // list is read. An entry comes out as, say, "Show document 91": text, then image number.
        Node.GetMethodList();
        QStringList list;
        for (int i = 0; i < Node.MethodList()->Count(); ++i)
            list << QStringLiteral("%1 %2")
                        .arg(Node.MethodList()->At(i)->MethodName)
                        .arg(Node.MethodList()->At(i)->MethodImage);
        return list;
    }
    // Reads the entries of the tree view and not the node's collection, so a child that never got
    // a tree entry would be noticed.
    QStringList Under(const TY_Quarvo* Node) { return Tree.ChildCaptions(Node->TreeViewUI_TreeNode()); }

    // Both pointers lead into the built tree; nothing in the fixture deletes them.
    TYOMDB_Database* A = nullptr;
    TYOMDB_Project* Project = nullptr;
    std::unique_ptr<DatabaseTest::FakeDocumentServices> Services;
    FakeDocumentArchive Archive;
};

}  // namespace

TEST_F(DocumentNodes, WithoutTheArchiveOrWithoutDocumentsNoNodeIsBuilt)
{
    Services.reset();
    EXPECT_EQ(Project->AddDocumentsNode(), nullptr) << "no document services: nothing raises";
    // The two answers inserted in SetUp are not given to this new fake, and the node further down
    // is built all the same.
    Services = std::make_unique<DatabaseTest::FakeDocumentServices>();
    {
        // The archive is taken out for one call and put back, because the rest of the test builds
        // through it.
        SetQuarvoDocumentArchive(nullptr);
        EXPECT_EQ(Project->AddDocumentsNode(), nullptr);
        SetQuarvoDocumentArchive(&Archive);
    }
    auto loose = TY_Quarvo::CreateRoot<TTestNode>();
    EXPECT_EQ(loose->AddDocumentsNode(), nullptr) << "no database";

    // A project shows its documents node even when it is empty.
    TYOMDB_Documents* node = Project->AddDocumentsNode();
    ASSERT_NE(node, nullptr);
    // Exactly one read is recorded, so the three refused calls before it never got as far as the
    // archive.
    EXPECT_EQ(Archive.Reads, QStringList({"PRJ001/PROJECT"}));
    EXPECT_EQ(node->GetDetails(), QStringLiteral("0 Document(s)"));
    EXPECT_EQ(node->ADCObjects->DocOwner, Project);
    // The node exists while HasDocuments is false: the presence of the node says nothing about
    // whether there are documents.
    EXPECT_FALSE(Project->HasDocuments());

    // A failing read frees the half-built node and passes on.
    Archive.Fill = [](FakeDocumentsOfObject&) {
        throw EQuarvoError::CreateStr(QStringLiteral("archive broken"));
    };
    // The node from above is removed before counting. A half-built node left behind by the failing
    // call would then show up as one child more.
    Project->TreeViewUI_RemoveChildNode(node);
    const int children = Project->Count();
    EXPECT_THROW(Project->AddDocumentsNode(), EQuarvoError);
    EXPECT_EQ(Project->Count(), children);
}

TEST_F(DocumentNodes, TheFolderTreeFollowsTheStructureAndHidesEmptyAutomaticFolders)
{
    Archive.Fill = [](FakeDocumentsOfObject& Docs) {
        FakeStructureNode& plans = Docs.RootNode->Folder(QStringLiteral("Plans"));
        plans.Document(Docs.Add(1, QStringLiteral("Site plan"), QStringLiteral("PDF")));
        // The second argument makes the folder an automatic one. Imports gets a subfolder but no
        // document at any depth, while Scans below is automatic too and does hold one.
        FakeStructureNode& automatic = Docs.RootNode->Folder(QStringLiteral("Imports"), true);
        automatic.Folder(QStringLiteral("Old"));
        Docs.RootNode->Folder(QStringLiteral("Scans"), true)
            .Document(Docs.Add(2, QStringLiteral("Log"), QStringLiteral("TIF")));
    };
    TYOMDB_Documents* node = Project->AddDocumentsNode();
    ASSERT_NE(node, nullptr);
    // Hiding is not switched on yet, so the empty Imports is still listed.
    EXPECT_EQ(Under(node), QStringList({"Plans", "Imports", "Scans"}));
    EXPECT_EQ(Under(node->AtQuarvo(0)), QStringList({"Site plan"}));
    // Only documents are counted: the structure has four folders, Plans, Imports, Old and Scans,
    // but two documents.
    EXPECT_EQ(node->GetDetails(), QStringLiteral("2 Document(s)"));
    EXPECT_TRUE(Project->HasDocuments());
    auto* plan = dynamic_cast<TYOMDB_DocumentElement*>(node->AtQuarvo(0)->AtQuarvo(0));
    ASSERT_NE(plan, nullptr);
    // The owner is found past the folder and the documents node, three levels above the document.
    EXPECT_EQ(plan->GetDocumentsOwnerNode(), Project);
    EXPECT_EQ(plan->GetDocumentFolder(), node->AtQuarvo(0));
    EXPECT_EQ(plan->GetHint(), QStringLiteral("PDF document"));

    DocumentSettings().SetYOMHideEmptyAutoFolders(true);
    // The refresh may replace the whole node, so from here on neither node nor plan is used and
    // the tree is asked again.
    Project->RefreshDocumentsNode();
    EXPECT_EQ(Under(Project->GetDocumentsNode()), QStringList({"Plans", "Scans"}))
        << "the empty automatic folder goes with its subfolder; one with documents stays";
}

TEST_F(DocumentNodes, DocumentMethodsByKindAndReadOnlyState)
{
    // One row gives a document's type and flags, the entries expected in exactly this order, and
    // the default method expected with them.
    struct Case {
        const char* Type;
        bool ReadOnly;
        bool Map;
        QStringList Methods;
        TMethodIdent Default;
    };
    // Read-only makes no difference for a PDF, but for a YGF being writable adds "Edit graphic"
    // and moves the default from preview to start. SHP and ECW get nothing but the document
    // management and keep the preview as default. The map flag brings the entry for the RUZ row.
    const Case cases[] = {
        {"PDF", true, false, {"Show document 91", "Document management 88"}, CWT_ADCStartMethod},
        {"PDF", false, false, {"Show document 91", "Document management 88"}, CWT_ADCStartMethod},
        {"YGF", true, false, {"Preview 19", "Document management 88"}, CWT_ADCPreview},
        {"YGF",
         false,
         false,
         {"Preview 19", "Edit graphic 26", "Document management 88"},
         CWT_ADCStartMethod},
        {"RTF",
         false,
         false,
         {"Preview 19", "Edit document 107", "Document management 88"},
         CWT_ADCStartMethod},
        {"SHP", false, false, {"Document management 88"}, CWT_ADCPreview},
        {"ECW", false, false, {"Document management 88"}, CWT_ADCPreview},
        {"RUZ", false, true, {"Maps Modul 55", "Document management 88"}, CWT_ADCStartMethod},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + (c.ReadOnly ? " read-only" : ""));
        // The callback refers to the current row, so it is set anew in each turn before the
        // refresh that runs it. The growing id gives every row a document number of its own.
        Archive.Fill = [&](FakeDocumentsOfObject& Docs) {
            FakeDocument& d = Docs.Add(++id, QStringLiteral("Doc"), QString::fromLatin1(c.Type));
            d.ReadOnly = c.ReadOnly;
            d.Map = c.Map;
            Docs.RootNode->Document(d);
        };
        // No AddDocumentsNode is needed before this: the refresh alone leaves the project with a
        // documents node.
        Project->RefreshDocumentsNode();
        auto* element = dynamic_cast<TYOMDB_DocumentElement*>(Project->GetDocumentsNode()->AtQuarvo(0));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(Methods(*element), c.Methods);
        EXPECT_EQ(element->DefaultMethod, c.Default);
    }
}

TEST_F(DocumentNodes, FindDocumentAnswersTheLastMatchAndOpeningFollowsTheKind)
{
    Archive.Fill = [](FakeDocumentsOfObject& Docs) {
        // One document is placed in two folders, so it gets two elements with the same ID 7.
        FakeDocument& shared = Docs.Add(7, QStringLiteral("Shared"), QStringLiteral("PDF"));
        Docs.RootNode->Folder(QStringLiteral("First")).Document(shared);
        Docs.RootNode->Folder(QStringLiteral("Second")).Folder(QStringLiteral("Deep")).Document(shared);
        Docs.RootNode->Document(Docs.Add(8, QStringLiteral("Map"), QStringLiteral("RUZ"))).Item->Map = true;
    };
    TYOMDB_Documents* node = Project->AddDocumentsNode();
    ASSERT_NE(node, nullptr);
    TYOMDB_DocumentElement* found = Project->FindDocument(7);
    ASSERT_NE(found, nullptr);
    // The element in First is met earlier, yet the one under Second and Deep is the answer, since
    // a later match replaces an earlier one.
    EXPECT_EQ(found->ParentKnoten()->GetUserClassName(), QStringLiteral("Deep"));
    EXPECT_EQ(Project->FindDocument(99), nullptr);

    // Both are filled by the calls below; db must come back as the database the document hangs
    // under.
    IADCDocumentItem* item = nullptr;
    TYClass_Database* db = nullptr;
    EXPECT_TRUE(found->ADCCanOpenInDocumentMethod(CWT_FuncADCShowPDF, item, db));
    EXPECT_EQ(db, A->NodeDatabase());
    EXPECT_FALSE(found->ADCCanOpenInDocumentMethod(CWT_GrfMain, item, db));
    TYOMDB_DocumentElement* map = Project->FindDocument(8);
    EXPECT_TRUE(map->ADCCanOpenInDocumentMethod(CWT_RUZA, item, db)) << "no map window is open";
    EXPECT_FALSE(map->ADCCanOpenInDocumentMethod(CWT_RebuildRUZA, item, db));
    EXPECT_FALSE(node->ADCCanOpenInDocumentMethod(CWT_ADCPreview, item, db)) << "no document";
}

TEST_F(DocumentNodes, TheRememberedDocumentIsSelectedAndNoneWithoutAFinderID)
{
    Archive.Fill = [](FakeDocumentsOfObject& Docs) {
        Docs.RootNode->Document(Docs.Add(3, QStringLiteral("One"), QStringLiteral("PDF")));
        Docs.RootNode->Document(Docs.Add(4, QStringLiteral("Two"), QStringLiteral("PDF")));
    };
    TYOMDB_Documents* node = Project->AddDocumentsNode();
    ASSERT_NE(node, nullptr);
    // No finder ID has been set so far, so the call must leave both entries unselected.
    Project->TrySelectDocEntry();
    for (int i = 0; i < node->Count(); ++i)
        EXPECT_FALSE(node->AtQuarvo(i)->TreeViewUI_NodeIsSelected());
    // "F4" leads to the document with ID 4, the second entry.
    Archive.Finder = QStringLiteral("F4");
    Project->TrySelectDocEntry();
    EXPECT_FALSE(node->AtQuarvo(0)->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(node->AtQuarvo(1)->TreeViewUI_NodeIsSelected());
}

TEST_F(DocumentNodes, ChangedDocumentsReachTheirElementsAndOwners)
{
    // Points into the documents held by the node. It is read only before the general change below,
    // which builds the node and its documents again.
    FakeDocument* stored = nullptr;
    Archive.Fill = [&](FakeDocumentsOfObject& Docs) {
        stored = &Docs.Add(5, QStringLiteral("Plan"), QStringLiteral("PDF"));
        // The database is called "A"; the lower case spelling must not keep the change from
        // reaching the document.
        stored->LinkDatabase = QStringLiteral("a");
        Docs.RootNode->Document(*stored);
    };
    ASSERT_NE(Project->AddDocumentsNode(), nullptr);
    // A separate object that shares only the ID 5 with the stored one: the element is found by ID,
    // then date and size are taken over.
    FakeDocument edited;
    edited.Id = 5;
    edited.DateTime = 45000.5;
    edited.Size = 2048;
    A->ADCObjectOLEChange(edited);
    EXPECT_EQ(stored->DateTime, 45000.5);
    EXPECT_EQ(stored->Size, 2048);
    EXPECT_EQ(stored->Cleared, 1);

    FakeDocumentsOfObject changed;
    changed.PRJID = QStringLiteral("PRJ001");
    changed.INVID = QStringLiteral("PROJECT");
    Archive.Reads.clear();
    A->ADCGeneralChange(changed);
    EXPECT_EQ(Archive.Reads, QStringList({"PRJ001/PROJECT"})) << "the project built its documents node again";
    // The tree has no project PRJ002, so nothing may be read again, although the object part still
    // says PROJECT.
    changed.PRJID = QStringLiteral("PRJ002");
    Archive.Reads.clear();
    A->ADCGeneralChange(changed);
    EXPECT_TRUE(Archive.Reads.isEmpty());
}

TEST_F(DocumentNodes, ADocumentSelectionTakesTheRecordsWithANameOnce)
{
    A->PrepareExtendedObjectNodes();
    TYOMDB_ObjectsSelection* selection = A->GetObjectsSelection();
    ASSERT_NE(selection, nullptr);
    A->PrepareExtendedObjectNodes();
    EXPECT_EQ(A->GetObjectsSelection(), selection) << "built once";
    // The text is registered after the node was built and still appears, so the caption is looked
    // up when asked for and not kept from the building.
    texts.Set(3027, QStringLiteral("Object choice"));
    EXPECT_EQ(selection->GetUserClassName(), QStringLiteral("Object choice"));

    // Record 11 has an empty name, record 12 a proper one; only the latter can become an element.
    Archive.Records.insert(QStringLiteral("11"), {QStringLiteral("11"), QString(), QStringLiteral("PDF")});
    Archive.Records.insert(QStringLiteral("12"),
                           {QStringLiteral("12"), QStringLiteral("Report"), QStringLiteral("PDF")});
    auto* single = dynamic_cast<TYOMDB_ObjectsSelectionSingle*>(selection->AtQuarvo(0));
    ASSERT_NE(single, nullptr);
    TYOMDB_ObjectsSelectionDoc* documents = nullptr;
    // The documents entry is searched by type, so the test does not depend on its position among
    // the other children.
    for (int i = 0; i < single->Count(); ++i)
        if (auto* d = dynamic_cast<TYOMDB_ObjectsSelectionDoc*>(single->AtQuarvo(i))) documents = d;
    ASSERT_NE(documents, nullptr);
    EXPECT_EQ(documents->GetUserClassName(), QStringLiteral("Documents"));

    // The answer belongs to the first ID of the list. Record 11 yields no element, so null comes
    // back even though 12 is added and the count becomes 1.
    EXPECT_EQ(A->FillDocumentSelection(*documents, {QStringLiteral("11"), QStringLiteral("12")}), nullptr)
        << "the first record has no name: nothing to select";
    ASSERT_EQ(documents->Count(), 1);
    A->FillDocumentSelection(*documents, {QStringLiteral("12")});
    EXPECT_EQ(documents->Count(), 1) << "an element of that document is reused";
    auto* element = documents->HasADCID(12);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetUserClassName(), QStringLiteral("Report"));
    EXPECT_EQ(Methods(*element), QStringList({"Show document 91"}));

    // Only the part before the equals sign is the ID, so "12=x" selects the element of document
    // 12. With an empty caption no group is made.
    A->AddExtendedObjectNodes(QStringLiteral("12=x"), qen_DocumentArchive, QString(), {});
    EXPECT_TRUE(element->TreeViewUI_NodeIsSelected());
    // Several IDs are separated by line feeds. With the caption "Found" the result becomes a group
    // of that name, which is then selected.
    A->AddExtendedObjectNodes(QStringLiteral("11\n12"), qen_DocumentArchive, QStringLiteral("Found"), {});
    auto* groups = dynamic_cast<TYOMDB_ObjectsSelectionGroup*>(selection->AtQuarvo(1));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(Under(groups), QStringList({"Found"}));
    EXPECT_TRUE(groups->AtQuarvo(0)->TreeViewUI_NodeIsSelected());
}

TEST_F(DocumentNodes, DatabasesAndProjectsShowTheirDocumentsNodeAndProjectsStandBeforeIt)
{
    // The refresh builds the documents node first. Only then does creating PRJ002 show that a new
    // project is put in front of it and not at the end.
    A->Refresh(true, false);
    TYOMDB_Documents* documents = A->GetDocumentsNode();
    ASSERT_NE(documents, nullptr) << "a database shows its documents node even without documents";
    EXPECT_EQ(Archive.Reads.last(), QStringLiteral("DBDEF/DATABASE"));
    TYOMDB_Project* second = CreateProject(*A, QStringLiteral("PRJ002"));
    ASSERT_NE(second, nullptr);
    EXPECT_LT(A->IndexOf(second), A->IndexOf(documents)) << "a new project stands before the documents node";
    second->TreeViewUI_ExpandNode(false);
    EXPECT_NE(second->GetDocumentsNode(), nullptr);
    // Creating the project, expanding it and asking for its node together cost a single read.
    EXPECT_EQ(Archive.Reads.filter(QStringLiteral("PRJ002")), QStringList({"PRJ002/PROJECT"}));
}
