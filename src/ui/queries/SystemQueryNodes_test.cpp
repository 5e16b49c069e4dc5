// A system query as the database tree shows it, on SQLite and on every server
// of the test set-up: a file in the query-definition folder placed below the
// projects' objects finds the project's objects there, and an edit through
// its system node is written to the file and followed by that tree node.
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "ui/main/ExpandingTreeHandler.h"
#include "ui/main/TYOMSY_System.h"
#include "ui/queries/QueryEditorsTestSupport.h"
#include "ui/queries/TSystemQueryCommands.h"

#include <QDir>

using namespace QueryEditorsTest;

namespace {

// Adds the query folder, the system tree and the steps of the test to the site. The steps live in
// the fixture so that the derived fixture can run them on other servers.
class SystemQueryNodes : public Site {
protected:
    void SetUp() override
    {
        Site::SetUp();
        // A skip or a fatal failure in the base only leaves the base's function, so it has to be
        // asked for here before the configuration is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The cleaned path has no trailing slash, so adding "/Wells.YSQ" gives a path with single
        // separators, which is later used to find the system node.
        Folder = QDir::cleanPath(QuarvoConfig()->ConfigSystem()->QueryDefFolder());
        ASSERT_TRUE(QDir().mkpath(Folder));
        QuarvoConfig()->ConfigSystem()->SetSystemEdit(true);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of building: the system tree, then the system queries,
        // then the site. This also runs after a skipped set-up, when the root is still null.
        SystemRoot.reset();
        FreeQuarvoSystemQueries();
        Site::TearDown();
    }
    // The executable query of the object type's locations, below each
    // project's objects.
    void WriteWells(const QString& File)
    {
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryName(QStringLiteral("Wells"));
        query->SetQueryType(yqyqt_SysExecute);
        query->InitLocTypeQuery(QStringLiteral("DEMO"), QStringLiteral("QUARVO"));
        // This places the query below the objects of each project, which is where NodeNamed looks
        // for it.
        query->QueryConfig()->ConfigSysExecute()->SetParentNodeType(yqqn_ProjectQueries);
        query->SaveQuarvoClassToFile(File);
    }
    TYOMDB_ObjectQuery* NodeNamed(const QString& Name)
    {
        TYOMDB_Objects* folder = ObjectsFolder();
        // The folder can hold nodes of other kinds, which the cast passes over. The result is null
        // when no query node has the name.
        for (int i = 0; i < folder->Count(); ++i)
            if (auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(folder->AtQuarvo(i)))
                if (node->GetUserClassName() == Name) return node;
        return nullptr;
    }
    void EditThroughTheSystemNode();

    QString Folder;
    MainTest::ExpandingTreeHandler SystemTree;
    // Declared after SystemTree and so destroyed before it, since the root is attached to that
    // tree.
    QuarvoPtr<TYOMSY_System> SystemRoot;
};

// Goes from the file to the database tree, then through the system tree back to the file and the
// database tree. The ASSERT macros need a void function and leave only this one, so the tests do
// nothing after calling it.
void SystemQueryNodes::EditThroughTheSystemNode()
{
    NewLocation(QStringLiteral("Well 1"));
    NewLocation(QStringLiteral("Well 2"));
    const QString file = Folder + QStringLiteral("/Wells.YSQ");
    WriteWells(file);
    // The file is written first, the queries are created next and the folder is refreshed last, so
    // that the refresh can find the new query.
    CreateQuarvoSystemQueries();
    ObjectsFolder()->Refresh(true, false);
    TYOMDB_ObjectQuery* wells = NodeNamed(QStringLiteral("Wells"));
    ASSERT_NE(wells, nullptr) << Captions(*ObjectsFolder()).join(QLatin1Char(',')).toStdString();
    TYClass_YQQuery* found = wells->ExecutedObjectQueryNeeded();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ObjectCount(), 2) << "the server's objects of the project";

    SystemRoot = TY_Quarvo::CreateRoot<TYOMSY_System>();
    SystemRoot->TreeViewUI_AddRootClassNode(&SystemTree);
    // Both levels are expanded before the search, the root first and then its folder of system
    // queries.
    SystemRoot->TreeViewUI_ExpandNode(false);
    auto* folderNode =
        static_cast<TYOMSY_SystemQueries*>(SystemRoot->GetSystemClass(TYOMSY_SystemQueries::QClass));
    ASSERT_NE(folderNode, nullptr);
    folderNode->TreeViewUI_ExpandNode(false);
    auto* systemNode = dynamic_cast<TYOMSY_SystemQuery*>(folderNode->FindQueryByFileName(file));
    ASSERT_NE(systemNode, nullptr);
    TFunc_EditSystemQuery edit;
    edit.SetYOMClass(systemNode);
    edit.YOMDB_Databases = Databases;
    ASSERT_TRUE(edit.PrepareNode());
    // Takes the place of the editor dialog: it renames the query and returns true, as OK would.
    edit.EditQuery = [](TYClass_YQQuery* Query, const QString&, bool Editable) {
        EXPECT_TRUE(Editable);
        Query->SetQueryName(QStringLiteral("Wells north"));
        return true;
    };
    bool focus = false;
    edit.ExecuteModalOK(focus);
    // A new object loaded from the file shows what was really written, not what the edited query
    // holds in memory.
    auto stored = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    stored->LoadQuarvoClassFromFile(file, true);
    EXPECT_EQ(stored->QueryName(), QStringLiteral("Wells north"));
    // The node is looked up again without a refresh by the test, so the edit itself must have
    // brought the tree up to date. The old name must be gone too, or the node would have been
    // doubled instead of renamed.
    TYOMDB_ObjectQuery* renamed = NodeNamed(QStringLiteral("Wells north"));
    ASSERT_NE(renamed, nullptr) << "the tree node follows the file: "
                                << Captions(*ObjectsFolder()).join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(NodeNamed(QStringLiteral("Wells")), nullptr);
    TYClass_YQQuery* again = renamed->ExecutedObjectQueryNeeded();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ObjectCount(), 2);
}

// The same on every server of the test set-up.
class QueryEditorSystemsSystemQueryNodes : public SystemQueryNodes {
protected:
    void SetUp() override
    {
        // Set before the base set-up runs, because a later change could not affect what that has
        // already prepared.
        OnSystemUnderTest = true;
        SystemQueryNodes::SetUp();
    }
};

}  // namespace

TEST_F(SystemQueryNodes, AnEditedSystemQueryIsWrittenAndFollowedByItsTreeNode)
{
    EditThroughTheSystemNode();
}

TEST_F(QueryEditorSystemsSystemQueryNodes, AnEditedSystemQueryIsWrittenAndFollowedByItsTreeNode)
{
    EditThroughTheSystemNode();
}
