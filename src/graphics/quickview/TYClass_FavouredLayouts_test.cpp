// Favoured layouts: the entries with their folder macro and parameters, the
// tree's favoured mode (start layout, full screen, rebuilding only on a new
// set, leaving it), and portal links while it is shown.
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "graphics/quickview/QVLayoutsTestFixture_test.h"
#include "graphics/quickview/TYClass_FavouredLayouts.h"
#include "model/queries/QueriesTestSupport.h"
#include "model/queries/object/TYClass_YQQuery.h"

namespace {

// Holds a set that is a root of its own, outside any query, so its caption is the general one. The
// tests fill it through Add and pass it to a tree.
class FavouredLayouts : public QVLayoutsTest {
protected:
    FavouredLayouts() { Set = TY_Quarvo::CreateRoot<TYClass_FavouredLayouts>(); }
    // The entries keep the order of the calls, which decides the start entry and the order of the
    // nodes.
    TYClass_FavouredLayout* Add(const QString& File, const QString& Name = QString(), bool Start = false)
    {
        auto* entry = Set->AddClassToCollection<TYClass_FavouredLayout>();
        entry->SetFavLayoutFile(File);
        entry->SetFavLayoutName(Name);
        entry->SetIsStartLayout(Start);
        return entry;
    }
    QuarvoPtr<TYClass_FavouredLayouts> Set;
};

}  // namespace

TEST_F(FavouredLayouts, AnEntryExpandsTheProgramFolderMacroInEitherSeparator)
{
    const QString file = WriteLayout(QStringLiteral("LAYOUTS/Log.YLO"), QStringLiteral("Log layout"));
    // The second spelling differs in the macro's case and in its separators; both must lead to the
    // same file.
    for (const QString& stored : {QStringLiteral("$%QUARVOROOT$/LAYOUTS/Log.YLO"),
                                  QStringLiteral("$%quarvoroot$\\LAYOUTS\\Log.YLO")}) {
        TYClass_FavouredLayout* entry = Add(stored);
        // Both sides are cleaned, so redundant separators in the expanded path do not matter.
        EXPECT_EQ(QDir::cleanPath(entry->GetCOMParameter()), QDir::cleanPath(file)) << stored.toStdString();
        EXPECT_EQ(entry->GetUserClassName(), QStringLiteral("Log"));
        EXPECT_EQ(entry->GetImageIndex(), 145);
    }
    // Site.YLL is never written in this test: caption, image and parameter come from the stored
    // texts without opening the file.
    TYClass_FavouredLayout* report =
        Add(QStringLiteral("$%QUARVOROOT$/Site.YLL"), QStringLiteral("REPORT:Annual"));
    EXPECT_EQ(report->GetUserClassName(), QStringLiteral("Site / REPORT:Annual"));
    EXPECT_EQ(report->GetImageIndex(), 266);
    // Takes all that follows the first bar, which is the file part of name|file.
    EXPECT_EQ(QDir::cleanPath(report->GetCOMParameter().section(QLatin1Char('|'), 1)),
              QDir::cleanPath(Path(QStringLiteral("Site.YLL"))));
    EXPECT_EQ(Add(QString())->GetUserClassName(), GetResString(3469));
}

TEST_F(FavouredLayouts, ASetIsIdentifiedFoundAndNamedByItsPlace)
{
    Add(QStringLiteral("a.ylo"));
    Add(QStringLiteral("b.yll"), QStringLiteral("Layout:x"), true);
    // Upper-cased and joined in entry order; the first entry has no name and adds only its file.
    EXPECT_EQ(Set->GetFullIdent(), QStringLiteral("A.YLOB.YLLLAYOUT:X"));
    // The mark on the second entry outweighs the position of the first.
    EXPECT_EQ(Set->FindStartLayout(), Set->EntryAt(1));
    // The stored entry is b.yll with Layout:x, so this checks the order of the parts and the
    // disregard of case together.
    EXPECT_EQ(Set->HasLayout(QStringLiteral("LAYOUT:X|B.YLL")), Set->EntryAt(1));
    EXPECT_EQ(Set->HasLayout(QStringLiteral("c.ylo")), nullptr);
    // With nothing to fall back on, the result is null rather than an error.
    EXPECT_EQ(TY_Quarvo::CreateRoot<TYClass_FavouredLayouts>()->FindStartLayout(), nullptr);

    auto query = TY_Quarvo::CreateRoot<TYClass_FavouredQueryLayouts>();
    // The two children are of one class; their captions differ through Ident 1 and 2 below the
    // query's favourites.
    EXPECT_EQ(query->QueryLayouts()->GetUserClassName(), GetResString(1062));
    EXPECT_EQ(query->ResultLayouts()->GetUserClassName(), GetResString(1091));
    EXPECT_EQ(Set->GetUserClassName(), GetResString(1058));
}

TEST_F(FavouredLayouts, TheFirstStartEntryThatResolvesIsSelectedAndMissingOnesAreReported)
{
    // The list has two layouts and a report that refers to both, which gives the report a first
    // layout to select.
    const QString list =
        WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile"), QStringLiteral("Log")},
                  {{QStringLiteral("Annual"), {2, 1}}});
    const QString file = WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    auto& tree = NewTree();
    tree.AddFolder(LayoutsFolder());
    // All four entries are marked as start. The first names a missing file and the second a layout
    // the list does not have, so the report in third place must become the start and the valid
    // file in fourth must not.
    Add(Path(QStringLiteral("gone.YLO")), QString(), true);
    Add(list, QStringLiteral("LAYOUT:Nothing"), true);
    Add(list, QStringLiteral("REPORT:Annual"), true);
    Add(file, QString(), true);
    QStringList estack;
    // Starts as true, so the false expected at the end shows that the call has written it.
    bool fullScreen = true;
    tree.Config()->AutoFullScreenType = qvft_startportallayout;
    tree.HandleFavouredLayouts(Set.get(), estack, fullScreen);
    EXPECT_TRUE(tree.ShowFavouredLayouts);
    // One element for each of the two entries that cannot be resolved.
    EXPECT_EQ(estack.size(), 2) << estack.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(tree.ActiveFavouredLayouts.size(), 2);
    // Resolved entries keep their order, so the report comes before the file.
    auto* report = QuarvoCast<TYClass_QVLayoutFolder>(tree.ActiveFavouredLayouts[0].second);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->LayoutFolderType, qvlft_report);
    // The folder added above is not among the visible children while the favourites are shown.
    EXPECT_EQ(tree.VisibleChildren(), (QList<TY_Quarvo*>{report, tree.ActiveFavouredLayouts[1].second}));
    // The report is expanded and its first layout selected; a report is no
    // portal layout, so no full screen.
    EXPECT_EQ(tree.SelectedNode, report->ObjectAt(0));
    EXPECT_TRUE(tree.ExpandedNodes.contains(report));
    EXPECT_FALSE(fullScreen);
    // The tree itself also shows the mode, by its image and by the class of its frame.
    EXPECT_EQ(tree.GetImageIndex(), 291);
    EXPECT_EQ(&tree.GetFrameClass(nullptr), &TYFrame_QVLayoutsFavoured::QClass);
}

TEST_F(FavouredLayouts, FullScreenFollowsTheConfiguredChoice)
{
    const QString file = WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    Add(file, QString(), true);
    // The layout written here is no portal layout, so qvft_startportallayout gives false where
    // qvft_startlayout gives true.
    const struct {
        QVLConfigAutoFullScreenType Mode;
        bool FullScreen;
    } cases[] = {
        {qvft_never, false}, {qvft_ever, true}, {qvft_startlayout, true}, {qvft_startportallayout, false}};
    for (const auto& c : cases) {
        // A new tree for each case, so that each one enters the mode instead of meeting a set it
        // already shows.
        auto& tree = NewTree();
        tree.Config()->AutoFullScreenType = c.Mode;
        QStringList estack;
        // Begins with the opposite of the expected value, so a call that left it alone would fail.
        bool fullScreen = !c.FullScreen;
        tree.HandleFavouredLayouts(Set.get(), estack, fullScreen);
        EXPECT_EQ(fullScreen, c.FullScreen) << int(c.Mode);
        EXPECT_EQ(QuarvoCast<TYClass_QVLayout>(tree.SelectedNode)->FileName, file);
    }
}

TEST_F(FavouredLayouts, TheSameSetIsNotRebuiltAndLeavingBringsTheFoldersBack)
{
    const QString a = WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    const QString b = WriteLayout(QStringLiteral("LAYOUTS/b.YLO"), QStringLiteral("B"));
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* folder = tree.AddFolder(LayoutsFolder());
    Add(a);
    QStringList estack;
    bool fullScreen = false;
    tree.HandleFavouredLayouts(Set.get(), estack, fullScreen);
    // Taken after the first build; the later checks count only what is added to it.
    const int builds = tree.ChildNodeRebuilds;
    // Another found object of the same query: the same set.
    auto same = TY_Quarvo::CreateRoot<TYClass_FavouredLayouts>();
    // An equal copy in another object: a comparison by pointer would rebuild here, the one by
    // GetFullIdent does not.
    same->AssignClass(Set.get());
    tree.HandleFavouredLayouts(same.get(), estack, fullScreen);
    EXPECT_EQ(tree.ChildNodeRebuilds, builds);
    auto other = TY_Quarvo::CreateRoot<TYClass_FavouredLayouts>();
    // A different file changes the identity, and exactly one further rebuild must follow.
    other->AddClassToCollection<TYClass_FavouredLayout>()->SetFavLayoutFile(b);
    tree.HandleFavouredLayouts(other.get(), estack, fullScreen);
    EXPECT_EQ(tree.ChildNodeRebuilds, builds + 1);
    ASSERT_EQ(tree.ActiveFavouredLayouts.size(), 1);
    EXPECT_EQ(QuarvoCast<TYClass_QVLayout>(tree.ActiveFavouredLayouts[0].second)->FileName, b);
    // Without a start entry the first favoured entry is selected.
    EXPECT_EQ(tree.SelectedNode, tree.ActiveFavouredLayouts[0].second);

    // Null ends the mode; the lists, the remembered identity and the flag must all be reset.
    tree.HandleFavouredLayouts(nullptr, estack, fullScreen);
    EXPECT_FALSE(tree.ShowFavouredLayouts);
    EXPECT_TRUE(tree.ActiveFavouredLayouts.isEmpty());
    EXPECT_TRUE(tree.LastFavouredLayouts.isEmpty());
    // The ordinary folder was kept while the favourites were shown and is visible again, now also
    // as the selected node.
    EXPECT_EQ(tree.VisibleChildren(), QList<TY_Quarvo*>{folder});
    EXPECT_EQ(tree.SelectedNode, folder);
    // The same list went through all four calls, so none of them reported an error.
    EXPECT_TRUE(estack.isEmpty());
}

TEST_F(FavouredLayouts, APortalLinkOpensOnlyFilesOfConfiguredFoldersOrTheSourcesFolder)
{
    const QString source = WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    const QString neighbour = WriteLayout(QStringLiteral("LAYOUTS/b.YLO"), QStringLiteral("B"));
    const QString outside = WriteLayout(QStringLiteral("ELSEWHERE/x.YLO"), QStringLiteral("X"));
    auto& tree = NewTree();
    // With no configured folder left, only the folder of the link's source can allow a target.
    tree.Config()->LayoutFolders()->FreeAll();
    Add(source, QString(), true);
    QStringList estack;
    bool fullScreen = false;
    tree.HandleFavouredLayouts(Set.get(), estack, fullScreen);
    // The start entry's layout serves as the source of the links; the check guards its use below.
    auto* start = QuarvoCast<TYClass_QVLayout>(tree.SelectedNode);
    ASSERT_NE(start, nullptr);
    TYClass_QVLayout* target = tree.PortalLayoutNeeded(start, neighbour);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->FileName, neighbour);
    // The opened target is recorded as a jump layout, apart from the favourites.
    ASSERT_EQ(tree.ActiveJumpLayouts.size(), 1);
    EXPECT_EQ(tree.ActiveJumpLayouts[0].second, target);
    // The file exists but lies outside the source's folder, so the error comes from the rule and
    // not from a missing file.
    EXPECT_EQ(ErrorLinesOf([&] { tree.PortalLayoutNeeded(start, outside); }),
              QStringList{GetResStringFmt(1044, {outside}) + QStringLiteral("\r\n") + GetResString(1123)});
    // The refused file must not leave a node behind in the tree.
    EXPECT_EQ(tree.FindLayoutFile(outside), nullptr);
    // A jump layout that is not selected goes again.
    tree.RemoveJumpLayouts();
    EXPECT_TRUE(tree.ActiveJumpLayouts.isEmpty());
}

TEST_F(FavouredLayouts, TheChoiceOfAListEntryOffersItsLayoutsAndReports)
{
    WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile"), QStringLiteral("Cover")},
              {{QStringLiteral("Annual"), {1}}});
    // Uses the macro, so loading the list depends on the expansion as well.
    TYClass_FavouredLayout* entry = Add(QStringLiteral("$%QUARVOROOT$/LISTS/Site.YLL"));
    QStringList lines;
    // Flattens each choice to level, text, descriptor and image, so that one comparison checks
    // content and order.
    for (const auto& choice : entry->BuildParameterChoices())
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(choice.Level)
                     .arg(choice.Text, choice.Descriptor)
                     .arg(choice.ImageIndex);
    // The headings have an empty descriptor, hence the two spaces before their image. Cover stands
    // before Profile although it was written second, because the layouts are listed by display
    // name.
    EXPECT_EQ(lines,
              (QStringList{
                  QStringLiteral("0 %1 %2 144").arg(GetResString(1552), entry->GetFavLayoutFileName()),
                  QStringLiteral("1 %1  145").arg(GetResString(3511)),
                  QStringLiteral("2 Cover LAYOUT:Cover 145"), QStringLiteral("2 Profile LAYOUT:Profile 145"),
                  QStringLiteral("1 %1  266").arg(GetResString(5944)),
                  QStringLiteral("2 Annual REPORT:Annual 266")}));
    // This list was never written; the load error must reach the caller instead of an empty
    // choice.
    TYClass_FavouredLayout* missing = Add(QStringLiteral("$%QUARVOROOT$/LISTS/None.YLL"));
    EXPECT_FALSE(ErrorLinesOf([&] { missing->BuildParameterChoices(); }).isEmpty());
}

namespace {

QByteArray StoredBytes(TY_Quarvo& Object)
{
    // Gives the stored form as bytes, which lets the test below compare two queries for exact
    // equality.
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

QuarvoPtr<TYClass_YQQuery> LoadedQuery(const QByteArray& Bytes)
{
    // Reads into a new query, so the result depends only on the bytes and on the classes
    // registered at that moment.
    auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    TQuarvoStream s(Bytes);
    query->LoadQuarvoClassFromStream(s);
    return query;
}

// The queries' classes; the quick view's only where a test registers them.
class FavouredQueryLayouts : public QueriesTest::TQueriesFixture {};

}  // namespace

// A query makes its child 9 as this class once the quick view registers it,
// answers the object manager through it, and its stored form is the same
// whether it was read with the class or kept whole without it.
TEST_F(FavouredQueryLayouts, AQueryHoldsThemAsTheirClassAndStoresThemUnchanged)
{
    // Declared outside the two blocks: it carries the stored query from the registry with the
    // quick view's classes to the one without them.
    QByteArray stored;
    {
        // Has to come before the query is made, since the query creates its favourites only when
        // their class is known.
        RegisterQuarvoGraphicsQuickViewClasses();
        auto query = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        query->SetQueryExecuteType(yqqet_group);
        auto* favoured = dynamic_cast<TYClass_FavouredQueryLayouts*>(query->GetFavouredQueryLayouts());
        ASSERT_NE(favoured, nullptr) << "made with the query";
        // The child exists, but a set without entries is answered as null.
        EXPECT_EQ(query->FavouredLayoutsWithEntries(false), nullptr) << "no entry yet";
        auto* entry = favoured->ResultLayouts()->AddClassToCollection<TYClass_FavouredLayout>();
        entry->SetFavLayoutFile(QStringLiteral("$%QUARVOROOT$/LAYOUTS/Log.YLO"));
        entry->SetIsStartLayout(true);
        // Sets a name and no file; such an entry still counts, as the next check shows.
        favoured->QueryLayouts()->AddClassToCollection<TYClass_FavouredLayout>()->SetFavLayoutName(
            QStringLiteral("REPORT:Annual"));
        // The argument picks the set: false the query's own, true that of its results.
        EXPECT_EQ(query->FavouredLayoutsWithEntries(false), favoured->QueryLayouts());
        EXPECT_EQ(query->FavouredLayoutsWithEntries(true), favoured->ResultLayouts());
        stored = StoredBytes(*query);

        auto loaded = LoadedQuery(stored);
        auto* back = dynamic_cast<TYClass_FavouredQueryLayouts*>(loaded->GetFavouredQueryLayouts());
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->ResultLayouts()->Count(), 1);
        EXPECT_EQ(back->ResultLayouts()->EntryAt(0)->FavLayoutFile(),
                  QStringLiteral("$%QUARVOROOT$/LAYOUTS/Log.YLO"));
        EXPECT_TRUE(back->ResultLayouts()->EntryAt(0)->IsStartLayout());
        ASSERT_EQ(back->QueryLayouts()->Count(), 1);
        EXPECT_EQ(back->QueryLayouts()->EntryAt(0)->FavLayoutName(), QStringLiteral("REPORT:Annual"));
        // Loading and storing again must not change a byte, with the class present.
        EXPECT_EQ(StoredBytes(*loaded), stored);
    }
    {
        // Without the quick view's classes the child is kept as stored and
        // answers nothing; written back it is the same.
        ReinitializeQuarvoClassRegistry();
        // Only the core classes return after the reset, so the favourites' class is unknown when
        // the bytes are read. The objects of the first block are gone by then, as its scope has
        // ended.
        RegisterQuarvoCoreClasses();
        auto kept = LoadedQuery(stored);
        // The child is still there, but the typed access on the next line gives null because it
        // lacks the class that answers it.
        EXPECT_NE(kept->FavouredQueryLayouts(), nullptr);
        EXPECT_EQ(kept->GetFavouredQueryLayouts(), nullptr);
        EXPECT_EQ(kept->FavouredLayoutsWithEntries(true), nullptr);
        // The unknown child is written back byte for byte, so a program without the quick view
        // does not lose the favourites on saving.
        EXPECT_EQ(StoredBytes(*kept), stored);
    }
}
