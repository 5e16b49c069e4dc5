// Layout collections: references resolved against the collection's folder,
// their layouts loaded with the collection, the run-time layouts by
// reference number, the folder import and the file.
#include "core/EQuarvoError.h"
#include "graphics/document/GraphicDocumentTestFixture_test.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Each test gets its own temporary folder and a collection already named site.YLC in it; no such
// file exists until a test saves one.
class LayoutCollections : public GraphicDocumentTest {
protected:
    LayoutCollections()
    {
        Collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
        // The name has to be set before references are added: it supplies the folder their names
        // are made relative to. The unnamed collection in the first test shows that without it
        // both names stay empty.
        Collection->SetClassFileName(Path(QStringLiteral("site.YLC")));
    }
    // The folder dialog is static, so it would outlast the test. The import test installs lambdas
    // that capture its local variables by reference, which must not be called once the test has
    // ended.
    ~LayoutCollections() override { TYClass_LayoutReferences::SetFolderDialog({}); }

    // Builds the path without looking for the file, so it also serves for names that are missing
    // on purpose.
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    // A layout file with a description.
    QString WriteLayout(const QString& Name, const QString& Description)
    {
        // Saving needs the parent folder, as for in/sub/D.YLO; mkpath also succeeds when the
        // folder is already there.
        QDir().mkpath(QFileInfo(Path(Name)).absolutePath());
        auto layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(Description);
        layout->SaveToFile(Path(Name));
        return Path(Name);
    }
    TYClass_LayoutReferences* Refs() const { return Collection->LayoutReferences(); }

    // Declared before Collection and so destroyed after it: the folder exists as long as the
    // collection does.
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_LayoutReferenceList> Collection;
};

TEST_F(LayoutCollections, ReferencesStoreNamesRelativeToTheCollectionAndLoadTheirLayouts)
{
    const QString file = WriteLayout(QStringLiteral("layouts/Log.YLO"), QStringLiteral("Log"));
    TYClass_LayoutReference* r = Refs()->AddLayoutReferenceFromYLL(file, 7);
    EXPECT_EQ(r->RelativeFileName(), QStringLiteral("layouts/Log.YLO"));
    EXPECT_EQ(r->RealFileName(), file);
    ASSERT_NE(r->ReferencedLayout(), nullptr);
    EXPECT_EQ(r->GetUserClassName(), QStringLiteral("Log"));
    EXPECT_EQ(r->GetImageIndex(), 489);

    // The same name in other case is not stored again.
    r->SetRealFileName(Path(QStringLiteral("LAYOUTS/log.ylo")));
    EXPECT_EQ(r->RelativeFileName(), QStringLiteral("layouts/Log.YLO"));
    // A name written by a system that ignores case still finds its file.
    r->SetRelativeFileName(QStringLiteral("layouts\\LOG.yLo"));
    // The expected value is the spelling on disk, not the stored one: the backslash and the case
    // of LOG.yLo are resolved to layouts/Log.YLO.
    EXPECT_EQ(r->RealFileName(), file);

    // Without a file name the collection resolves nothing.
    auto unnamed = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    // The layout file does exist here, so the empty names and the null layout come from the
    // collection's missing file name alone.
    TYClass_LayoutReference* loose = unnamed->LayoutReferences()->AddLayoutReferenceFromYLL(file, 1);
    EXPECT_EQ(loose->RelativeFileName(), QString());
    EXPECT_EQ(loose->RealFileName(), QString());
    EXPECT_EQ(loose->ReferencedLayout(), nullptr);
    EXPECT_FALSE(unnamed->WasLoaded());
    EXPECT_EQ(unnamed->GetUserClassName(), QStringLiteral("Layout list"));
    EXPECT_EQ(Collection->GetUserClassName(), QStringLiteral("site"));
}

TEST_F(LayoutCollections, RuntimeLayoutsFollowTheReferenceNumbersAndAMissingFileGivesAnEmptyLayout)
{
    // Added as 5, 2, 3 so that the order of adding differs from the order of the numbers, which is
    // the one expected at run time.
    Refs()->AddLayoutReferenceFromYLL(WriteLayout(QStringLiteral("b.YLO"), QStringLiteral("B")), 5);
    Refs()->AddLayoutReferenceFromYLL(Path(QStringLiteral("gone.YLO")), 2);
    Refs()->AddLayoutReferenceFromYLL(WriteLayout(QStringLiteral("a.YLO"), QStringLiteral("A")), 3);

    // Looked up by number because the references still stand in the order of adding, with number 2
    // at position 1.
    TYClass_LayoutReference* gone = Refs()->ReferenceByID(2);
    EXPECT_EQ(gone->ReferencedLayout(), nullptr);
    EXPECT_EQ(gone->GetUserClassName(), QStringLiteral("Invalid: ") + Path(QStringLiteral("gone.YLO")));
    EXPECT_EQ(gone->GetImageIndex(), 490);

    Collection->PrepareRuntimeLayouts();
    TYClass_LayoutCollection* runtime = Collection->RuntimeLayouts();
    ASSERT_EQ(runtime->Count(), 3);
    // The missing file keeps its place as an empty layout. Were it left out, A and B would move up
    // and no longer match the positions of their references.
    EXPECT_EQ(runtime->LayoutAt(0)->Description(), QString()) << "number 2: the missing file";
    EXPECT_EQ(runtime->LayoutAt(1)->Description(), QStringLiteral("A"));
    EXPECT_EQ(runtime->LayoutAt(2)->Description(), QStringLiteral("B"));
    // Preparing sorts the references too, so position i means the same in both collections; a
    // position noted before the call may be wrong after it.
    EXPECT_EQ(Refs()->ReferenceAt(0)->ID(), 2);
    EXPECT_FALSE(Collection->GetIsValidLayout(0));
    EXPECT_TRUE(Collection->GetIsValidLayout(1));
    // The argument is a position, not a reference number: 3 is past the end of three layouts,
    // although layout A has the number 3.
    EXPECT_FALSE(Collection->GetIsValidLayout(3));
    EXPECT_NE(runtime->LayoutAt(1), Refs()->ReferenceAt(1)->ReferencedLayout()) << "copies";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(runtime->LayoutAt(i)->IsLayout()) << "owned by the run-time collection";

    // Prepared again: rebuilt, not appended.
    Collection->PrepareRuntimeLayouts();
    // The pointer fetched before the second call is used again, so the run-time collection itself
    // has to survive and only its contents be replaced.
    EXPECT_EQ(runtime->Count(), 3);
}

TEST_F(LayoutCollections, FreeNumbersAddedReferencesAndDeletedOnes)
{
    // Leaves a gap at 3: the free number is the lowest unused one, not the highest plus one, which
    // would be 5.
    for (quint16 id : {1, 2, 4})
        Refs()->AddClassToCollection<TYClass_LayoutReference>()->SetID(id);
    EXPECT_EQ(Refs()->GetFreeID(), 3);
    Refs()->AddClassToCollection<TYClass_LayoutReference>();
    Refs()->AfterUserAddCollectionItem();
    EXPECT_EQ(Refs()->ReferenceAt(3)->ID(), 3) << "a reference the user adds gets its number at once";

    auto* report = Collection->LayoutReports()->AddClassToCollection<TYClass_LayoutReport>();
    report->LayoutIDs()->AddIDs({4, 2, 4});
    bool removed = false;
    // Calls only the hook that runs before a deletion. It takes number 4 out of the report, so {4,
    // 2, 4} ends as {2} with no 4 left behind.
    Refs()->BeforeDeleteCollectionItem(Refs()->ReferenceByID(4), removed);
    EXPECT_EQ(report->LayoutIDs()->IDs(), QList<quint32>{2});
}

TEST_F(LayoutCollections, ASavedCollectionLoadsWithTheSameReferences)
{
    // Number 4 is added before 1, so a save or load that sorted the references would be noticed;
    // they are sorted only when the run-time layouts are prepared.
    Refs()->AddLayoutReferenceFromYLL(WriteLayout(QStringLiteral("x/one.YLO"), QStringLiteral("One")), 4);
    Refs()->AddLayoutReferenceFromYLL(Path(QStringLiteral("missing.YLO")), 1);
    auto* report = Collection->LayoutReports()->AddClassToCollection<TYClass_LayoutReport>();
    report->NamedIDs()->SetName(QStringLiteral("All"));
    report->LayoutIDs()->AddIDs({4, 1});
    const QString file = Path(QStringLiteral("site.YLC"));
    Collection->SaveToFile(file);

    auto loaded = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    loaded->LoadFromFile(file);
    ASSERT_EQ(loaded->LayoutReferences()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded->LayoutReferences()->ReferenceAt(i)->RelativeFileName(),
                  Refs()->ReferenceAt(i)->RelativeFileName());
        EXPECT_EQ(loaded->LayoutReferences()->ReferenceAt(i)->ID(), Refs()->ReferenceAt(i)->ID());
    }
    ASSERT_NE(loaded->LayoutReferences()->ReferenceAt(0)->ReferencedLayout(), nullptr)
        << "a loaded collection loads its layouts";
    // A missing layout file does not fail the load: the reference is kept with its name and number
    // and just has no layout.
    EXPECT_EQ(loaded->LayoutReferences()->ReferenceAt(1)->ReferencedLayout(), nullptr);
    EXPECT_EQ(loaded->LayoutReports()->ReportAt(0)->LayoutIDs()->IDs(), (QList<quint32>{4, 1}));

    // Bad files name the file; the collection keeps its name.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    const QString bad = Path(QStringLiteral("bad.YLC"));
    // Two cuts: one loses the last three bytes, so reading fails near the end, the other keeps
    // twelve bytes and fails near the start.
    for (const QByteArray& data : {bytes.left(bytes.size() - 3), bytes.left(12)}) {
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
        out.close();
        try {
            loaded->LoadFromFile(bad);
            // Records the failure without leaving the test, so the file name is still checked and
            // the second cut still tried.
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& e) {
            // The message naming the file is the last in the list, behind those of the read
            // failure itself.
            EXPECT_EQ(e.Errors().last(), QStringLiteral("Unable to open file %1.").arg(bad));
        }
        // The same object takes both failed loads, so the name of the last good file has to
        // survive each of them.
        EXPECT_EQ(loaded->GetClassFileName(), QFileInfo(file).absoluteFilePath());
    }
}

TEST_F(LayoutCollections, TheFolderImportTakesEachLayoutFileOnceInNameOrder)
{
    WriteLayout(QStringLiteral("in/b.ylo"), QStringLiteral("b"));
    WriteLayout(QStringLiteral("in/A.YLO"), QStringLiteral("A"));
    WriteLayout(QStringLiteral("in/C.Ylo"), QStringLiteral("C"));
    WriteLayout(QStringLiteral("in/sub/D.YLO"), QStringLiteral("D"));
    // Opening for writing creates an empty file, and the temporary closes it at once; the import
    // has to pass it over for its extension.
    QFile(Path(QStringLiteral("in/notes.txt"))).open(QIODevice::WriteOnly);
    // Occupies number 2 beforehand, so the import has to number around it.
    Refs()->AddClassToCollection<TYClass_LayoutReference>()->SetID(2);

    // No dialog installed, or cancelled: nothing.
    EXPECT_FALSE(Refs()->ImportCollectionClass());
    QString title;
    QString start;
    // Records what the dialog is given and returns an empty optional, which stands for a cancelled
    // dialog.
    TYClass_LayoutReferences::SetFolderDialog([&](const QString& Title, const QString& Start) {
        title = Title;
        start = Start;
        return std::optional<QString>();
    });
    EXPECT_FALSE(Refs()->ImportCollectionClass());
    EXPECT_EQ(title, QStringLiteral("Folder"));
    EXPECT_EQ(start, QFileInfo(Path(QStringLiteral("site.YLC"))).absolutePath());
    EXPECT_EQ(Refs()->Count(), 1);

    TYClass_LayoutReferences::SetFolderDialog(
        [&](const QString&, const QString&) { return std::optional<QString>(Path(QStringLiteral("in"))); });
    EXPECT_TRUE(Refs()->ImportCollectionClass());
    ASSERT_EQ(Refs()->Count(), 4);
    QStringList names;
    QList<quint16> ids;
    // Starts at 1 because position 0 holds the reference added by hand. D.YLO is not among the
    // three: subfolders are not searched.
    for (int i = 1; i < 4; ++i) {
        names << Refs()->ReferenceAt(i)->GetUserClassName();
        ids << Refs()->ReferenceAt(i)->ID();
    }
    // The order ignores case; by character code the lower-case b would come after C.
    EXPECT_EQ(names, (QStringList{"A", "b", "C"}));
    // Each file takes the lowest free number in turn: 1, then 3 because 2 is in use, then 4.
    EXPECT_EQ(ids, (QList<quint16>{1, 3, 4}));
}

}  // namespace
