/*
 * Exercises the layer-query cache on real files in a temporary folder tree. Each test writes small
 * queries into some of the folders, points a cache at them and checks what it lists, loads, shares
 * or refuses. The search path goes through the registry, so the fixture puts a settings store of
 * its own under the same temporary folder. The last test needs no cache and checks only the rule
 * that decides whether a file may be edited. Several tests rely on a file system that tells names
 * apart by case.
 */
#include "model/queries/layer/TSVQ_LayerQueries.h"

#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/LayerQueryTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace QueriesTest;
using namespace LayerQueryTest;

// Dir must stay declared before Store: members are built in declaration order, and the constructor
// takes the store's path from Dir. Destruction runs the other way round, so the store goes before
// its folder does.
class LayerQueryCache : public TQueriesFixture {
protected:
    LayerQueryCache() : Store(Dir.filePath(QStringLiteral("settings")))
    {
        // All four folders exist before a test body runs, so WriteQuery can save into any of them
        // and a test may list a folder that holds no files.
        for (const char* f : {"system", "p1", "p2", "syslib"})
            QDir(Dir.path()).mkpath(QString::fromLatin1(f));
    }
    QString Folder(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
    // Saves the query of MakeQuery under the given name and returns its full path. The object type
    // is the one thing that varies, so a test can tell from it which of two files was loaded.
    QString WriteQuery(const char* Folder_, const char* Name,
                       const QString& ObjectType = QStringLiteral("BOHRUNG"))
    {
        auto q = MakeQuery();
        q->SetObjectTypeDesc(ObjectType);
        const QString path = QDir(Folder(Folder_)).filePath(QString::fromLatin1(Name));
        q->SaveQuarvoClassToFile(path);
        return path;
    }
    QTemporaryDir Dir;
    ConfigTest::ScopedSettingsStore Store;
};

// Only strings are joined and stored here and no files are listed, so "/p1" and "/p2" need not
// exist.
TEST_F(LayerQueryCache, SearchPathKeepsTheSystemFolderOutOfTheRegistry)
{
    TSVQ_LayerQueries cache(Folder("system"), Folder("syslib"));
    EXPECT_EQ(cache.SearchFolders, Folder("system"));
    cache.SetSearchPath({Folder("system"), QStringLiteral("/p1"), QStringLiteral("/p2")});
    QStringList stored;
    RegReadStringList(QStringLiteral("ChildWindows\\YLQEDIT"), QStringLiteral("SearchPath"),
                      QStringLiteral("P"), 100, stored);
    EXPECT_EQ(stored, (QStringList{QStringLiteral("/p1"), QStringLiteral("/p2")}));
    EXPECT_EQ(cache.SearchFolders, Folder("system") + QStringLiteral(";/p1;/p2"));
    // A new cache reads them back behind the system folder.
    TSVQ_LayerQueries next(Folder("system"), Folder("syslib"));
    EXPECT_EQ(next.SearchFolders, cache.SearchFolders);
    // A folder that is already on the path is not appended a second time.
    next.AddSearchPath(QStringLiteral("/p1"));
    EXPECT_EQ(next.SearchFolders, cache.SearchFolders);
}

TEST_F(LayerQueryCache, FilesOfAllFoldersAreListedAndLoadedOnce)
{
    WriteQuery("system", "b.YLQ");
    // The lower-case extension is deliberate: the mask "*.YLQ" has to find this file too, while
    // notes.txt below must stay out of the list.
    WriteQuery("p1", "a.ylq");
    WriteQuery("p2", "c.YLQ");
    WriteQuery("p2", "notes.txt");
    TSVQ_LayerQueries cache(Folder("system"), Folder("syslib"));
    cache.SetSearchPath({Folder("system"), Folder("p1"), Folder("p2")});
    QStringList list;
    // The folder takes part in the sorting: p1/a, p2/c, system/b. That is why b comes last with
    // position 2, although the system folder is first on the search path.
    cache.GetLayerQueriesList(list);
    // Sorted by the whole file name.
    EXPECT_EQ(list, (QStringList{QStringLiteral("a [0]"), QStringLiteral("c [1]"), QStringLiteral("b [2]")}));

    const QString a = QDir(Folder("p1")).filePath(QStringLiteral("a.ylq"));
    TYClass_SVQ_LayerQuery* first = cache.LoadLayerQuery(a);
    ASSERT_NE(first, nullptr);
    // A name in other case must give the same object and not a second load; the count of 1 below
    // confirms it.
    EXPECT_EQ(cache.LoadLayerQuery(QDir(Folder("p1")).filePath(QStringLiteral("A.YLQ"))), first);
    EXPECT_EQ(cache.GetLayerQuery(a.toUpper()), first);
    EXPECT_EQ(cache.Queries.Count(), 1);

    // The list starts with an old entry to show that GetOperations replaces the content and does
    // not append to it.
    QStringList ops{QStringLiteral("left over")};
    cache.GetOperations(QStringLiteral("b [2]"), glqo_class, ops, qlcb_all);
    EXPECT_EQ(ops, QStringList{QStringLiteral("Klassen [1]")});
    // Three selections that name no file: no brackets at all, a position beyond the three files,
    // and brackets without a number. Each must leave the list empty and raise nothing.
    for (const char* selection : {"abc", "[99]", "b [x]"}) {
        ops = QStringList{QStringLiteral("left over")};
        cache.GetOperations(QString::fromLatin1(selection), glqo_class, ops, qlcb_all);
        EXPECT_TRUE(ops.isEmpty()) << selection;
    }
    EXPECT_EQ(cache.GetIndexFileName(QStringLiteral("c [1]")),
              QDir(Folder("p2")).filePath(QStringLiteral("c.YLQ")));
    // The cache owns its queries, so the pointer first must not be used after this call. The null
    // call that follows has to be harmless.
    cache.UnLoadLayerQuery(first);
    cache.UnLoadLayerQuery(nullptr);
    EXPECT_EQ(cache.GetLayerQuery(a), nullptr);
}

// Two files whose names differ only in case: the first in sorted order counts.
TEST_F(LayerQueryCache, NamesThatDifferOnlyInCaseCountOnce)
{
    // Upper-case letters sort before lower-case ones, so "Same.YLQ" is the first of the pair.
    // Where the file system ignores case, the second write would replace the first file and the
    // expected type UPPER would be lost.
    WriteQuery("p1", "Same.YLQ", QStringLiteral("UPPER"));
    WriteQuery("p1", "same.ylq", QStringLiteral("lower"));
    TSVQ_LayerQueries cache(Folder("p1"), Folder("syslib"));
    cache.GetFileNames();
    EXPECT_EQ(cache.FileNames, QStringList{QDir(Folder("p1")).filePath(QStringLiteral("Same.YLQ"))});
    // Asks for the second spelling and still gets the content of the first, which the object type
    // UPPER proves.
    TYClass_SVQ_LayerQuery* q = cache.LoadLayerQuery(QDir(Folder("p1")).filePath(QStringLiteral("same.ylq")));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->ObjectTypeDesc(), QStringLiteral("UPPER"));
}

TEST_F(LayerQueryCache, BadFilesAndFolders)
{
    TSVQ_LayerQueries cache(Folder("system"), Folder("syslib"));
    const QString broken = QDir(Folder("system")).filePath(QStringLiteral("broken.YLQ"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a layer query");
    f.close();
    // The plain load must raise an error whose last line names the file, so the user can see which
    // one is broken.
    const auto raised = RaisedBy([&] { cache.LoadLayerQuery(broken); });
    ASSERT_TRUE(raised);
    EXPECT_TRUE(raised->Lines.last().contains(QStringLiteral("broken.YLQ")))
        << raised->Lines.join(u'|').toStdString();
    // The variant that ignores errors gives null for an unreadable file and for a missing one
    // alike. Neither failure may leave an entry in Queries.
    EXPECT_EQ(cache.LoadLayerQueryIgnExc(broken), nullptr);
    EXPECT_EQ(cache.LoadLayerQueryIgnExc(broken + QStringLiteral(".missing")), nullptr);
    EXPECT_EQ(cache.Queries.Count(), 0);

    // A search folder that is no folder (a file) cannot be read.
    cache.SetSearchPath({Folder("system"), broken});
    const auto folder = RaisedBy([&] { cache.GetFileNames(); });
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->Ident, 4401);
    EXPECT_TRUE(folder->Lines.first().contains(broken));
}

TEST_F(LayerQueryCache, SyntaxClassesOfCreatableTypes)
{
    TSVQ_LayerQueries cache(Folder("system"), Folder("syslib"));
    auto q = MakeQuery();
    q->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
    // A syntax operation is found by its name, which is compared with the layer table's
    // descriptor; the lookups at the end use "LAYERS" for that.
    q->Execute()->Classifications()->OperationAt(0)->SetOperationName(QStringLiteral("LAYERS"));
    q->SaveQuarvoClassToFile(QDir(Folder("syslib")).filePath(QStringLiteral("BOHRUNG.YLS")));
    QFile broken(QDir(Folder("syslib")).filePath(QStringLiteral("PEGEL.YLS")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("x");
    broken.close();
    auto defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    // One type with a good file, one with an unreadable file and one with no file. Loading has to
    // get past the last two without an error. All three allow creating objects, as other types are
    // not considered.
    for (const char* desc : {"BOHRUNG", "PEGEL", "NOFILE"}) {
        auto* type = defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QString::fromLatin1(desc));
        type->SetCanCreate(true);
    }
    cache.LoadSyntaxClasses(*defs);
    // The global cache of the start-up: none until it is made, none after.
    EXPECT_EQ(QuarvoLayerQueries(), nullptr);
    // Without definitions the global cache is made but loads no syntax classes. It is freed again
    // at once, so that no later test finds it.
    TSVQ_LayerQueries* global = CreateQuarvoLayerQueries(nullptr);
    EXPECT_EQ(QuarvoLayerQueries(), global);
    FreeQuarvoLayerQueries();
    EXPECT_EQ(QuarvoLayerQueries(), nullptr);
    ASSERT_NE(cache.GetSyntaxClass(QStringLiteral("bohrung")), nullptr);
    EXPECT_TRUE(cache.GetSyntaxClass(QStringLiteral("BOHRUNG"))->IsSyntax);
    EXPECT_EQ(cache.GetSyntaxClass(QStringLiteral("PEGEL")), nullptr);
    // The ID 1 belongs to the renamed operation. A table without an operation and a type without a
    // syntax class both answer -1.
    EXPECT_EQ(cache.GetSyntaxOperationID(QStringLiteral("BOHRUNG"), QStringLiteral("LAYERS")), 1);
    EXPECT_EQ(cache.GetSyntaxOperationID(QStringLiteral("BOHRUNG"), QStringLiteral("OTHER")), -1);
    EXPECT_EQ(cache.GetSyntaxOperationID(QStringLiteral("PEGEL"), QStringLiteral("LAYERS")), -1);
}

}  // namespace

// The two folders that differ only in case must be separate ones, so this test needs a file system
// that respects case. The files themselves are never created; only the folders and the link exist.
TEST(LayerQueryFileEditable, TheSystemFolderIsFoundByItsCanonicalPathAndCase)
{
    QTemporaryDir dir;
    const QString system = dir.filePath(QStringLiteral("QUERYDEF"));
    const QString otherCase = dir.filePath(QStringLiteral("QueryDef"));
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QDir().mkpath(system));
    ASSERT_TRUE(QDir().mkpath(otherCase));
    ASSERT_TRUE(QFile::link(system, link));
    const struct {
        QString File;
        bool SystemEdit;
        bool Editable;
    } cases[] = {
        {QDir(system).filePath(QStringLiteral("a.YLQ")), false, false},
        {QDir(link).filePath(QStringLiteral("a.YLQ")), false, false},
        {QDir(otherCase).filePath(QStringLiteral("a.YLQ")), false, true},
        {dir.filePath(QStringLiteral("a.YLQ")), false, true},
        {QDir(system).filePath(QStringLiteral("a.YLQ")), true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerQueryFileEditable(c.File, system, c.SystemEdit), c.Editable) << c.File.toStdString();
}
