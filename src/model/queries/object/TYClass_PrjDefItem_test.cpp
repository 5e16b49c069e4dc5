/*
 * Tests the stored query definitions first, then the collection of system queries that is loaded
 * from a folder. The system query tests work on real files: Write saves a small query into a
 * temporary folder, a collection loads that folder, and Path builds the names used to look entries
 * up. Where a test is about saving, it reads the files back from disk, so that a change held only
 * in memory cannot pass.
 */
#include "model/queries/object/TYClass_PrjDefItem.h"

#include "core/TQuarvoStream.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace QueriesTest;

class ProjectDefinitionItems : public TQueriesFixture {};

TEST_F(ProjectDefinitionItems, KindsIgnoreCase)
{
    struct TCase {
        const char* Kind;
        bool LocQuery, LocGroup, DBLocGroup, DBLocQueryOrGroup, MesQuery, MesGroup, DBMesGroup,
            DBMesQueryOrGroup;
    };
    // The EXGRP rows carry the difference between the group methods: true for the plain group,
    // false for both DB variants. The last row is a kind that none of the eight methods may claim.
    const TCase cases[] = {
        {"locquery", true, false, false, true, false, false, false, false},
        {"LOCGROUP", false, true, true, true, false, false, false, false},
        {"LOCEXGRP", false, true, false, false, false, false, false, false},
        {"MesQuery", false, false, false, false, true, false, false, true},
        {"MESGROUP", false, false, false, false, false, true, true, true},
        {"mesexgrp", false, false, false, false, false, true, false, false},
        {"YLQEXEC", false, false, false, false, false, false, false, false},
    };
    // One item serves all rows, so a kind remembered from an earlier row would show up as a
    // failure.
    auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
    for (const TCase& c : cases) {
        // Names the kind in a failure message, as all rows share the same expectation lines.
        SCOPED_TRACE(c.Kind);
        item->SetObj_Desc(QString::fromLatin1(c.Kind));
        EXPECT_EQ(item->IsLocQuery(), c.LocQuery);
        EXPECT_EQ(item->IsLocGroup(), c.LocGroup);
        EXPECT_EQ(item->IsDBLocGroup(), c.DBLocGroup);
        EXPECT_EQ(item->IsDBLocQueryOrGroup(), c.DBLocQueryOrGroup);
        EXPECT_EQ(item->IsMesQuery(), c.MesQuery);
        EXPECT_EQ(item->IsMesGroup(), c.MesGroup);
        EXPECT_EQ(item->IsDBMesGroup(), c.DBMesGroup);
        EXPECT_EQ(item->IsDBMesQueryOrGroup(), c.DBMesQueryOrGroup);
    }
    // Obj_Desc still holds YLQEXEC from the last row, so the answer comes from Obj_EnhDesc alone.
    item->Obj_EnhDesc = QStringLiteral("$dirwprjquery");
    EXPECT_TRUE(item->IsDIRWProjektQuery());
}

TEST_F(ProjectDefinitionItems, TheOwnedQuery)
{
    auto item = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
    EXPECT_EQ(item->Obj_Data(), nullptr);
    auto first = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    first->SetQueryName(QStringLiteral("Eins"));
    // Only the first query gets a single query. The count of 0 after the second assignment then
    // shows that the contents are replaced and not merged.
    first->SingleQueries()->AddQuery();
    auto second = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    second->SetQueryName(QStringLiteral("Zwei"));
    item->InitializeQuery(first.get());
    // Kept to prove that the second InitializeQuery fills the same object and does not create a
    // new one.
    TYClass_YQQuery* owned = item->Obj_Data();
    item->InitializeQuery(second.get());
    EXPECT_EQ(item->Obj_Data(), owned);
    EXPECT_EQ(owned->QueryName(), QStringLiteral("Zwei"));
    EXPECT_EQ(owned->SingleQueries()->Count(), 0);

    // A stream that fails leaves the item without a query, freed once.
    TQuarvoStream good;
    first->SaveQuarvoClassToStream(good);
    // Cutting five bytes off the end leaves the beginning intact, so the load breaks after it has
    // started and not at an empty stream.
    QByteArray broken = good.Bytes().left(good.Bytes().size() - 5);
    TQuarvoStream s(broken);
    EXPECT_ANY_THROW(item->LoadQueryStream(s));
    // The item held "Zwei" before the failed load; that query is gone too, not restored.
    EXPECT_EQ(item->Obj_Data(), nullptr);
    // Loading again has to create a new query, since the failure left none to reuse.
    TQuarvoStream again(good.Bytes());
    item->LoadQueryStream(again);
    ASSERT_NE(item->Obj_Data(), nullptr);
    EXPECT_EQ(item->Obj_Data()->QueryName(), QStringLiteral("Eins"));
    // A copy of the item carries its own copy of the query.
    auto copy = item->CreateRootClassCopy();
    auto* copied = QuarvoCast<TYClass_PrjDefItem>(copy.get());
    ASSERT_NE(copied->Obj_Data(), nullptr);
    // Different pointers with equal names: the copy shares nothing that would be freed twice or
    // changed through the other item.
    EXPECT_NE(copied->Obj_Data(), item->Obj_Data());
    EXPECT_EQ(copied->Obj_Data()->QueryName(), QStringLiteral("Eins"));
    // Taking over an item without a query drops the one it had.
    auto bare = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
    copied->AssignClass(bare.get());
    // The query is dropped in AssignRuntime, whose source has no query here; InitializeQuery alone
    // would ignore the null.
    copied->AssignRuntime(bare.get());
    EXPECT_EQ(copied->Obj_Data(), nullptr);
}

// ---- System queries ----------------------------------------------------------------------------

class SystemQueries : public TQueriesFixture {
protected:
    // Creates the missing parent folders first, so that a name such as a/c/Drei.ysq can be written
    // into the empty temporary folder.
    void Write(const QString& RelativePath, const QString& Name)
    {
        const QString path = Dir.filePath(RelativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto q = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        q->SetQueryName(Name);
        q->SaveQuarvoClassToFile(path);
    }
    // Cleaned because the tests compare it as text with the file names kept by the collection.
    QString Path(const QString& RelativePath) const { return QDir::cleanPath(Dir.filePath(RelativePath)); }
    // Each test gets its own fixture object and with it an empty folder, which is removed when the
    // fixture is destroyed.
    QTemporaryDir Dir;
};

// The files are written in another order than the expected one, so the order must come from the
// load. A.YSQ and a.ysq differ only in case and count as one name: the first is kept, the second
// is reported in SkippedFiles. The test needs a file system that keeps both as separate files.
TEST_F(SystemQueries, FilesOfTheFolderAndItsSubfoldersInSortedOrder)
{
    Write(QStringLiteral("b/Zwei.YSQ"), QStringLiteral("zwei"));
    Write(QStringLiteral("A.YSQ"), QStringLiteral("gross"));
    Write(QStringLiteral("a.ysq"), QStringLiteral("klein"));
    Write(QStringLiteral("a/c/Drei.ysq"), QStringLiteral("drei"));
    // A file with another extension, which must appear neither in the list nor among the skipped
    // files.
    QFile other(Dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    auto list = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    list->LoadSysQueries(Dir.path());
    EXPECT_EQ(list->Folder, QDir::cleanPath(Dir.path()) + QLatin1Char('/'));
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->SystemQueryAt(0)->FileName, Path(QStringLiteral("A.YSQ")));
    EXPECT_EQ(list->SystemQueryAt(0)->YQQuery()->QueryName(), QStringLiteral("gross"));
    EXPECT_EQ(list->SystemQueryAt(1)->FileName, Path(QStringLiteral("a/c/Drei.ysq")));
    EXPECT_EQ(list->SystemQueryAt(2)->FileName, Path(QStringLiteral("b/Zwei.YSQ")));
    EXPECT_EQ(list->SkippedFiles, QStringList{Path(QStringLiteral("a.ysq"))});
    // The user name comes from the file name "Zwei", not from the query name "zwei" stored inside
    // it.
    EXPECT_EQ(list->SystemQueryAt(2)->GetUserClassName(), QStringLiteral("Zwei"));
    // One system query for both spellings.
    EXPECT_EQ(list->FindSystemQueryByFileName(Path(QStringLiteral("a.ysq"))), list->SystemQueryAt(0));
    auto changed = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    changed->SetQueryName(QStringLiteral("neu"));
    // A third spelling, a.YSQ, that was never written as a file; the change must still land in the
    // entry of A.YSQ.
    list->SysQueryChanged(Path(QStringLiteral("a.YSQ")), changed.get());
    EXPECT_EQ(list->SystemQueryAt(0)->YQQuery()->QueryName(), QStringLiteral("neu"));

    // A missing folder gives an empty collection.
    list->LoadSysQueries(Dir.filePath(QStringLiteral("missing")));
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(SystemQueries, AnUnreadableFileIsMarkedAndNeverSavedOver)
{
    Write(QStringLiteral("Gut.YSQ"), QStringLiteral("gut"));
    const QByteArray damaged("Quarvo30-LOCMESQUERY but not a stream");
    {
        // The block closes the file before the load, so the bytes are on disk and no longer
        // buffered.
        QFile f(Dir.filePath(QStringLiteral("Kaputt.YSQ")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    auto list = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    list->LoadSysQueries(Dir.path());
    ASSERT_EQ(list->Count(), 2);
    TYClass_YQSystemQuery* broken = list->FindSystemQueryByFileName(Path(QStringLiteral("Kaputt.YSQ")));
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->HasLoadError());
    EXPECT_FALSE(list->FindSystemQueryByFileName(Path(QStringLiteral("Gut.YSQ")))->HasLoadError());

    // Both queries are edited, so the damaged file would really be overwritten if the load error
    // did not hold the save back.
    broken->YQQuery()->SetQueryName(QStringLiteral("bearbeitet"));
    list->FindSystemQueryByFileName(Path(QStringLiteral("Gut.YSQ")))
        ->YQQuery()
        ->SetQueryName(QStringLiteral("besser"));
    // The damaged file is named first: skipping it must not keep the one after it from being
    // saved.
    list->SaveSysQueries({Path(QStringLiteral("Kaputt.YSQ")), Path(QStringLiteral("Gut.YSQ"))});
    QFile f(Dir.filePath(QStringLiteral("Kaputt.YSQ")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), damaged);
    // A second collection reads from disk, so "besser" proves that the file was written.
    auto reloaded = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    reloaded->LoadSysQueries(Dir.path());
    EXPECT_EQ(reloaded->FindSystemQueryByFileName(Path(QStringLiteral("Gut.YSQ")))->YQQuery()->QueryName(),
              QStringLiteral("besser"));
}

TEST_F(SystemQueries, ChangedFilesAgainstAnOlderCopy)
{
    Write(QStringLiteral("Eins.YSQ"), QStringLiteral("eins"));
    Write(QStringLiteral("Zwei.YSQ"), QStringLiteral("zwei"));
    auto older = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    // Loaded between the writes: this copy knows Eins and Zwei but not Drei.
    older->LoadSysQueries(Dir.path());
    Write(QStringLiteral("Drei.YSQ"), QStringLiteral("drei"));
    auto current = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    current->LoadSysQueries(Dir.path());
    // Changed in memory only, so the comparison must look at the loaded queries and not at the
    // files.
    current->FindSystemQueryByFileName(Path(QStringLiteral("Zwei.YSQ")))
        ->YQQuery()
        ->SetQueryName(QStringLiteral("2"));
    QStringList changed;
    current->GetChangedQueryFiles(older.get(), changed);
    // Drei is new, Zwei differs, and Eins is equal in both and so missing. The extra parentheses
    // keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(changed, (QStringList{Path(QStringLiteral("Drei.YSQ")), Path(QStringLiteral("Zwei.YSQ"))}));
}

TEST_F(SystemQueries, AFolderThatCannotBeCreatedRaises2759)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_YQSystemQueries>();
    // An ordinary file stands where the path needs a folder, so file/sub cannot be created on any
    // platform or with any rights.
    QFile blocker(Dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto raised =
        RaisedBy([&] { list->SaveSysQueries({Dir.filePath(QStringLiteral("file/sub/X.YSQ"))}); });
    // Stops the test here if nothing was raised, as the next line dereferences the result.
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->Ident, 2759);
}

TEST_F(SystemQueries, TheGlobalCollectionWithoutAConfigurationIsEmpty)
{
    // A precondition, not a result: with a configuration present the collection could find a
    // folder to load.
    ASSERT_EQ(QuarvoConfig(), nullptr);
    TYClass_YQSystemQueries* global = CreateQuarvoSystemQueries();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(QuarvoSystemQueries(), global);
    EXPECT_EQ(global->Count(), 0);
    // The collection is global and would otherwise live on into the tests that follow.
    FreeQuarvoSystemQueries();
    EXPECT_EQ(QuarvoSystemQueries(), nullptr);
}

}  // namespace
