/*
 * Builds small document sets in memory, runs one operation on the folder tree or the aliases, and
 * compares what is left with an expected list of lines. The set made in SetUp owns both the item
 * list and the tree; items and nodes are linked only by document ID, so a test can create one
 * without the other. Outline flattens the tree into text, which shows structure, order and
 * automatic folders in one comparison. Loading, checking and sorting all work on the tree in
 * place, so the steps within a test build on one another.
 */
#include "documents/model/TYClass_DocumentStructure.h"

#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyDocumentTreeBytes.h"
#include "documents/model/DocumentsTestSupport.h"
#include "documents/model/TYClass_DocumentsOfObject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using DocumentsTest::DocumentsFixture;

// Nodes and the reference from Tree() belong to the current Set and die with it when NewSet or a
// move replaces it.
class DocumentTree : public DocumentsFixture {
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        NewSet();
    }
    // Drops the former set with its items and tree, so table-driven tests can start each case from
    // nothing.
    void NewSet()
    {
        Set = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
        // The link type decides which removal list of an alias applies: for AdcTet_Location it is
        // RemoveFoldersO, the one the alias test fills.
        Set->LinkType = AdcTet_Location;
        Set->PRJID = QStringLiteral("PRJ001");
        Set->INVID = QStringLiteral("PRJ0010012BHR000");
    }
    // Adds the item alone, without a tree node. A test then either places it with AddDocument or
    // leaves that to CheckDocumentStructure.
    TYClass_DocumentItem* AddItem(qint32 ID, const QString& Name, const QString& Type,
                                  const QString& File = QString())
    {
        TYClass_DocumentItem* item = Set->DocumentItems()->AddDocumentName(Name);
        item->SetADC_ID(ID);
        item->SetADC_TYPE(Type);
        item->SetADC_FILE(File);
        return item;
    }
    TYClass_DocumentStructure& Tree() { return *Set->DocumentStructure(); }
    // Every node as "path" for folders (with "*" for automatic links) and
    // "path/#id" for documents, depth first.
    QStringList Outline() const
    {
        QStringList lines;
        // A std::function, because the lambda has to call itself. The root is not listed, and a
        // document directly below it has an empty path, so it appears as "/#1".
        std::function<void(const TYClass_DocumentStructureNode*, const QString&)> walk =
            [&](const TYClass_DocumentStructureNode* Node, const QString& Path) {
                for (int i = 0; i < Node->ChildCount(); ++i) {
                    const TYClass_DocumentStructureNode* child = Node->Child(i);
                    if (child->IsFolder()) {
                        const QString path =
                            Path.isEmpty() ? child->NodeName() : Path + '\\' + child->NodeName();
                        // The asterisk marks every source type other than AdcNode_User, so
                        // AdcNode_UserWithAutoLink would carry it too.
                        lines << path + (child->NodeSourceType == AdcNode_User ? QString()
                                                                               : QStringLiteral("*"));
                        walk(child, path);
                    } else {
                        lines << Path + QStringLiteral("/#") + child->NodeName();
                    }
                }
            };
        walk(Set->DocumentStructure()->RootNode(), QString());
        return lines;
    }
    QuarvoPtr<TYClass_DocumentsOfObject> Set;
};

const QStringList DefaultTree = {QStringLiteral("1=0=Documents"), QStringLiteral("2=1=Reports"),
                                 QStringLiteral("3=2=Drilling"), QStringLiteral("4=1=Photos=P:\\Photos")};

TEST_F(DocumentTree, TheDefaultTreeLaysDownUserFoldersOnceAndAutomaticFoldersEveryTime)
{
    Set->CheckDocumentStructure(nullptr, &DefaultTree);
    EXPECT_EQ(Outline(), (QStringList{"Reports", "Reports\\Drilling", "Photos*"}));
    EXPECT_EQ(Tree().FindFolder(QStringLiteral("Photos"))->PhysicalFolder, QStringLiteral("P:\\Photos"));
    EXPECT_EQ(Tree().FindFolder(QStringLiteral("Drilling"))->FullFolderName(),
              QStringLiteral("\\\\Documents\\Reports\\Drilling\\"));

    // The stored tree leaves the automatic folder out; the next check puts
    // it back, and the user's folders are not laid down again.
    Tree().FindFolder(QStringLiteral("Reports"))->SetNodeName(QStringLiteral("Berichte"));
    const QByteArray stored = QuarvoStreamBytes(Tree());
    EXPECT_EQ(Outline(), (QStringList{"Berichte", "Berichte\\Drilling", "Photos*"}));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_DocumentsOfObject>();
    TQuarvoStream stream(stored);
    loaded->DocumentStructure()->LoadQuarvoClassFromStream(stream);
    // Outline reads Set, so the loaded set has to take the old one's place before the next
    // comparison.
    Set = std::move(loaded);
    EXPECT_EQ(Outline(), (QStringList{"Berichte", "Berichte\\Drilling"}));
    // The root has children now, so the tree does not count as new. Were the user folders laid
    // down again, "Reports" would reappear beside the renamed "Berichte".
    Set->CheckDocumentStructure(nullptr, &DefaultTree);
    EXPECT_EQ(Outline(), (QStringList{"Berichte", "Berichte\\Drilling", "Photos*"}));
}

TEST_F(DocumentTree, AParentCycleInTheDefaultTreeEndsTheWalk)
{
    const QStringList cycle = {QStringLiteral("1=0=Documents"), QStringLiteral("2=3=A"),
                               QStringLiteral("3=2=B")};
    Set->CheckDocumentStructure(nullptr, &cycle);
    EXPECT_FALSE(Outline().isEmpty());
}

TEST_F(DocumentTree, ItemsWithoutNodesLandInTheFolderOfTheirFile)
{
    TADCAliasNames aliases;
    aliases.Add(QStringLiteral("$PRJ$"), QStringLiteral("P:\\Project"));
    // The removal text goes into RemoveFoldersO. With "0" the folder named after the alias is left
    // out, with an empty text it stays as "PRJ". The alias is not resolved for the tree: "P:" and
    // "Project" appear only when the file name itself spells them out.
    const struct {
        const char* file;
        const char* removal;
        QStringList outline;
    } cases[] = {
        {"P:\\Project\\Pictures\\a.jpg",
         "",
         {"P:", "P:\\Project", "P:\\Project\\Pictures", "P:\\Project\\Pictures/#1"}},
        {"$PRJ$\\Pictures\\a.jpg", "", {"PRJ", "PRJ\\Pictures", "PRJ\\Pictures/#1"}},
        {"$PRJ$\\Pictures\\a.jpg", "0", {"Pictures", "Pictures/#1"}},
        {"/mnt/data/b.jpg", "", {"mnt", "mnt\\data", "mnt\\data/#1"}},
        {"", "", {"/#1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NewSet();
        // Add appends without looking for an equal alias, and GetAlias returns the first match, so
        // an alias left from the previous case would hide the new removal text.
        aliases.Clear();
        aliases.Add(QStringLiteral("$PRJ$"), QStringLiteral("P:\\Project")).RemoveFoldersO =
            QString::fromLatin1(c.removal);
        AddItem(1, QStringLiteral("a"), QStringLiteral("JPG"), QString::fromLatin1(c.file));
        Set->CheckDocumentStructure(&aliases, nullptr);
        EXPECT_EQ(Outline(), c.outline);
    }
}

TEST_F(DocumentTree, StaleNodesGoAndHideNothing)
{
    AddItem(1, QStringLiteral("one"), QStringLiteral("PDF"));
    AddItem(3, QStringLiteral("three"), QStringLiteral("PDF"));
    TYClass_DocumentStructureNode* reports = Tree().AddFolder(nullptr, QStringLiteral("Reports"));
    Tree().AddDocument(reports, 2);  // no such document
    Tree().AddDocument(reports, 1);
    Tree().AddDocument(reports, 3);
    // Before the check, a stale node in front does not end the folder's list.
    auto found = TY_Quarvo::CreateRoot<TYClass_DocumentItems>();
    // Node 2 has no item and stands first in the folder; the search has to pass over it and still
    // reach 1 and 3.
    EXPECT_TRUE(Tree().GetFolderDocuments(QStringLiteral("\\\\Documents\\Reports\\"), found.get(), false));
    EXPECT_EQ(found->Count(), 2);
    QStringList ids;
    EXPECT_TRUE(reports->GetFolderDocumentsList(&ids, false));
    EXPECT_EQ(ids, (QStringList{"1", "3"}));

    // The capture has to exist before the check runs, because the check writes the line looked for
    // below.
    TCapturedQuarvoLog log;
    Set->CheckDocumentStructure(nullptr, nullptr);
    // Items 1 and 3 already have nodes, so the check adds none and therefore does not sort; the
    // remaining nodes keep their order.
    EXPECT_EQ(Outline(), (QStringList{"Reports", "Reports/#1", "Reports/#3"}));
    EXPECT_TRUE(log.Has(QStringLiteral("1 tree node(s) without a document removed")));
}

TEST_F(DocumentTree, FolderDocumentsByWholeFolderNameAndMask)
{
    AddItem(1, QStringLiteral("Plan"), QStringLiteral("PDF"));
    AddItem(2, QStringLiteral("Drill log.pdf"), QStringLiteral("PDF"));
    AddItem(3, QStringLiteral("photo.jpg"), QStringLiteral("JPG"));
    TYClass_DocumentStructureNode* reports = Tree().AddFolder(nullptr, QStringLiteral("Reports"));
    for (qint32 id : {1, 2, 3})
        Tree().AddDocument(reports, id);
    // The return value and the number listed are separate expectations. A missing folder searched
    // as a whole returns true with nothing listed, while a single name searched with a list puts
    // one item in it and returns false. The mask looks at the name, not the type: "Plan" is of
    // type PDF but does not match "*.pdf".
    const struct {
        const char* search;
        bool withList;
        bool wildcards;
        bool result;
        int listed;
    } cases[] = {
        {"\\\\Documents\\Reports\\*.pdf", true, true, true, 1},
        {"\\\\Documents\\Reports\\", true, false, true, 3},
        {"\\\\documents\\reports\\plan", true, false, false, 1},
        {"\\\\Documents\\Reports\\Plan", false, false, true, 0},
        {"\\\\Documents\\Reports\\Nothing", false, false, false, 0},
        {"\\\\Documents\\Missing\\", true, false, true, 0},
        {"Documents\\Reports\\x", true, false, false, 0},
        {"\\\\", true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        auto items = TY_Quarvo::CreateRoot<TYClass_DocumentItems>();
        EXPECT_EQ(Tree().GetFolderDocuments(QString::fromLatin1(c.search), c.withList ? items.get() : nullptr,
                                            c.wildcards),
                  c.result);
        // Without a list the search only answers whether something matches, so the fresh list
        // stays at 0.
        EXPECT_EQ(items->Count(), c.listed);
    }
    // This path starts below the root; the method puts the root's name in front of it.
    EXPECT_TRUE(Set->HasDocumentFullPath(QStringLiteral("\\Reports\\Plan")));
    EXPECT_FALSE(Set->HasDocumentFullPath(QString()));
    EXPECT_EQ(Set->GetFullDocumentPath(3), QStringLiteral("\\\\Documents\\Reports\\"));
}

TEST_F(DocumentTree, FindFolderTakesTheLastMatchAndFinderIDsFindNodesAgain)
{
    TYClass_DocumentStructureNode* a = Tree().AddFolder(nullptr, QStringLiteral("A"));
    TYClass_DocumentStructureNode* first = Tree().AddFolder(a, QStringLiteral("Data"));
    TYClass_DocumentStructureNode* second = Tree().AddFolder(nullptr, QStringLiteral("data"));
    EXPECT_NE(first, second);
    // Both "Data" and "data" match, since case is ignored. The one directly below the root comes
    // later in the walk and wins.
    EXPECT_EQ(Tree().FindFolder(QStringLiteral("DATA")), second);
    // There is no item 17; finder IDs need only the node.
    TYClass_DocumentStructureNode* doc = Tree().AddDocument(first, 17);
    EXPECT_EQ(Tree().GetADCFinderID(doc), QStringLiteral("@doc17"));
    EXPECT_EQ(Tree().FindByFinderID(QStringLiteral("@doc17")), doc);
    // A folder's finder ID is its full path, so it leads back to the folder inside "A", which a
    // search by name alone would miss.
    EXPECT_EQ(Tree().FindByFinderID(Tree().GetADCFinderID(first)), first);
    EXPECT_EQ(Tree().FindByFinderID(QStringLiteral("\\\\Documents\\Nope\\")), nullptr);
}

TEST_F(DocumentTree, SortingPutsFoldersFirstAndTheLaterOfEqualKeysFirst)
{
    // Documents sort by the item's name without regard to case, not by ID. Items 2 and 3 thus have
    // equal keys, and 3, added later, comes first; "beta" follows both.
    AddItem(1, QStringLiteral("beta"), QStringLiteral("PDF"));
    AddItem(2, QStringLiteral("Alpha"), QStringLiteral("PDF"));
    AddItem(3, QStringLiteral("alpha"), QStringLiteral("PDF"));
    for (qint32 id : {1, 2, 3})
        Tree().AddDocument(nullptr, id);
    Tree().AddFolder(nullptr, QStringLiteral("Zeta"));
    Tree().SortStructure();
    EXPECT_EQ(Outline(), (QStringList{"Zeta", "/#3", "/#2", "/#1"}));
}

TEST_F(DocumentTree, AStreamOfAnotherKindOrNewerVersionIsRefusedUnchanged)
{
    Tree().AddFolder(nullptr, QStringLiteral("Kept"));
    // One stream is well formed but belongs to another class, the next has no usable header. Both
    // have to be refused before the tree is touched, which the folder "Kept" shows.
    auto other = TY_Quarvo::CreateRoot<TYClass_DocumentLinksChangeInfo>();
    TQuarvoStream wrong(QuarvoStreamBytes(*other));
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { Tree().LoadQuarvoClassFromStream(wrong); }).isEmpty());
    TQuarvoStream garbage(QByteArrayLiteral("not a tree at all"));
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { Tree().LoadQuarvoClassFromStream(garbage); }).isEmpty());
    EXPECT_EQ(Outline(), (QStringList{"Kept"}));
}

// A tree of the first archive format: the flat list of entries becomes the
// nodes from the root entry down, each parent's children in their stored
// order; the entry whose parent is missing is left out.
TEST_F(DocumentTree, AnOldFlatTreeBecomesItsNodesInTheirStoredOrder)
{
    // Registers the classes of the old format for this test; the last line of the test clears the
    // registry again.
    RegisterLegacyStreamClasses();
    Tree().AddFolder(nullptr, QStringLiteral("Replaced"));
    TQuarvoStream old(LegacyDocumentTreeBytes(LegacyDocumentTreeFixture()));
    TCapturedQuarvoLog log;
    Tree().LoadQuarvoClassFromStream(old);
    // "Replaced" is gone because a successful load takes the place of the whole tree instead of
    // adding to it. Document 13 stands before 11 and 12, so the order follows the stored entries
    // and not the IDs.
    EXPECT_EQ(Outline(), (QStringList{"Reports", "Reports/#13", "Photos", "Photos/#11", "Photos/#12"}));
    EXPECT_EQ(Tree().RootNode()->NodeName(), GetResString(2857));
    EXPECT_TRUE(log.Has(QStringLiteral("1 entries not reached")));
    // Cut inside an entry: refused, the tree as it was.
    QByteArray cut = LegacyDocumentTreeBytes(LegacyDocumentTreeFixture());
    cut.chop(9);
    TQuarvoStream broken(cut);
    EXPECT_FALSE(QuarvoErrorLinesOf([&] { Tree().LoadQuarvoClassFromStream(broken); }).isEmpty());
    // These are the five lines from the successful load above; a load that fails halfway must not
    // leave a partly built tree.
    EXPECT_EQ(Outline().size(), 5);
    // The checks above are EXPECT_, which do not leave the test when they fail, so this call is
    // still reached.
    ClearStreamClassRegistry();
}

TEST_F(DocumentTree, AliasesResolveAtWholePathElements)
{
    TADCAliasNames aliases;
    aliases.Add(QStringLiteral("$PHOTOS$"), QStringLiteral("/mnt/photos"));
    aliases.Add(QStringLiteral("$P$"), QStringLiteral("P:\\Project\\"));
    // Aliases are found in any case, and a folder starting with "/" turns the separators of the
    // whole name. The trailing backslash of "P:\Project\" is not doubled. The last two names stay
    // as they are, because there the alias is only part of a path element.
    const struct {
        const char* in;
        const char* out;
    } physical[] = {
        {"$photos$\\2021\\a.jpg", "/mnt/photos/2021/a.jpg"},
        {"$P$\\plan.pdf", "P:\\Project\\plan.pdf"},
        {"x$P$\\plan.pdf", "x$P$\\plan.pdf"},
        {"$P$x\\plan.pdf", "$P$x\\plan.pdf"},
    };
    for (const auto& c : physical)
        EXPECT_EQ(aliases.GetPhysicalFileName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    // The way back compares folders with case, so "/mnt/Photos" stays unchanged, and "photos2" is
    // not taken for "photos". Aliased names use backslashes even when the folder had slashes.
    const struct {
        const char* in;
        const char* out;
    } aliased[] = {
        {"/mnt/photos/2021/a.jpg", "$PHOTOS$\\2021\\a.jpg"},
        {"/mnt/photos2/a.jpg", "/mnt/photos2/a.jpg"},
        {"/mnt/Photos/a.jpg", "/mnt/Photos/a.jpg"},
        {"P:\\Project\\plan.pdf", "$P$\\plan.pdf"},
    };
    for (const auto& c : aliased)
        EXPECT_EQ(aliases.GetAliasFileName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(DocumentTree, ACopyRecordGivesDocumentNodesTheirNewIDs)
{
    Tree().AddDocument(Tree().AddFolder(nullptr, QStringLiteral("R")), 5);
    Tree().AddDocument(nullptr, 6);
    auto change = TY_Quarvo::CreateRoot<TYClass_DocumentLinksChangeInfo>();
    // Only ID 5 has an entry. For 6 NewID yields 0, and its node is expected to keep the old ID.
    change->ADCIDMap()->AddString(QStringLiteral("5=105"));
    Tree().ChangeInternalDocumentLinks(*change);
    EXPECT_EQ(Outline(), (QStringList{"R", "R/#105", "/#6"}));
}

}  // namespace
