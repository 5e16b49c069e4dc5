// The quick-view tree: its configuration in the registry, the folders of
// layout lists and disk folders, the look-ups and layout parameters.
#include "core/TY_Resources.h"
#include "graphics/quickview/QVLayoutsTestFixture_test.h"

namespace {

const QString kPath = QStringLiteral("ChildWindows\\GRFMAIN");

// Gives the entries as "name=value" lines. The tests compare the whole list, so an unexpected
// extra entry fails them too.
QStringList SectionValues(const QString& Section)
{
    QStringList values;
    RegReadSectionValues(kPath, Section, values);
    return values;
}

}  // namespace

// ---- Configuration -------------------------------------------------------------------------------

TEST_F(QVLayoutsTest, AFreshInstallationOffersTheProgramsLayoutFolderAndNoList)
{
    // Nothing has been stored yet, so REGRestore has to supply the defaults itself. The paths are
    // compared cleaned, which makes a trailing slash irrelevant.
    auto config = TY_Quarvo::CreateRoot<TYClass_QVLayoutsConfig>();
    config->REGRestore(CRG_FullSave);
    EXPECT_EQ(config->LayoutFolders()->Count(), 1);
    EXPECT_EQ(QDir::cleanPath(config->LayoutFolders()->GetString(0)), QDir::cleanPath(LayoutsFolder()));
    EXPECT_EQ(config->LayoutLists()->Count(), 0);
    EXPECT_EQ(config->AutoFullScreenType, qvft_startportallayout);
}

TEST_F(QVLayoutsTest, ListsOfTheSystemConfigurationAreNotStoredAndHeldOnce)
{
    const QString systemList = WriteList(QStringLiteral("SYS.YLL"), {QStringLiteral("A")}, {});
    const QString ownList = WriteList(QStringLiteral("OWN.YLL"), {QStringLiteral("B")}, {});
    // The system list reaches the configuration in two ways: from here, and as an entry added by
    // hand below in a different case.
    QuarvoConfig()->SystemLayoutLists = {systemList};
    auto config = TY_Quarvo::CreateRoot<TYClass_QVLayoutsConfig>();
    config->LayoutLists()->AddString(ownList);
    // Picks whichever case differs from the original: a path that is all lower case is turned to
    // upper case, any other to lower case. An exact string comparison would therefore miss the
    // duplicate.
    config->LayoutLists()->AddString(systemList.toLower() == systemList ? systemList.toUpper()
                                                                        : systemList.toLower());
    config->LastLayout = QStringLiteral("B");
    config->AutoFullScreenType = qvft_ever;
    config->REGSave(CRG_FullSave);
    // Only the own list is written, as E0. The system list is recognised despite its changed case
    // and gets no E1.
    EXPECT_EQ(SectionValues(QStringLiteral("QVLayoutLists")), QStringList{QStringLiteral("E0=") + ownList});

    auto restored = TY_Quarvo::CreateRoot<TYClass_QVLayoutsConfig>();
    restored->REGRestore(CRG_FullSave);
    // One entry comes from the registry and one from the system configuration, which follows the
    // stored ones. Its spelling is that of SystemLayoutLists, not the altered one added above.
    ASSERT_EQ(restored->LayoutLists()->Count(), 2);
    EXPECT_EQ(restored->LayoutLists()->GetString(0), ownList);
    EXPECT_EQ(restored->LayoutLists()->GetString(1), systemList);
    EXPECT_EQ(restored->LastLayout, QStringLiteral("B"));
    EXPECT_EQ(restored->AutoFullScreenType, qvft_ever);
    // The single-list dialog keeps its options apart.
    restored->REGRestore(CRG_SingleLL);
    // The same object still held "B" from the full restore, so a restore also overwrites
    // LastLayout when its own section has no value.
    EXPECT_TRUE(restored->LastLayout.isEmpty());
}

TEST_F(QVLayoutsTest, AnEmptyListIsMarkedAndReadsBackEmpty)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_QVLayoutsConfig>();
    // Clears the folder list, so that the save below has to record an empty list rather than leave
    // the section out.
    config->LayoutFolders()->FreeAll();
    config->REGSave(CRG_FullSave);
    // The marker separates a list emptied on purpose from one never stored. Without it the restore
    // below would bring back the default folder, and the count would be 1 instead of 0.
    EXPECT_EQ(SectionValues(QStringLiteral("QVLayoutFolders")), QStringList{QStringLiteral("Empty=")});
    auto restored = TY_Quarvo::CreateRoot<TYClass_QVLayoutsConfig>();
    restored->REGRestore(CRG_FullSave);
    EXPECT_EQ(restored->LayoutFolders()->Count(), 0);
}

TEST_F(QVLayoutsTest, AListSectionEndsAtItsFirstGapAndBadModesAreIgnored)
{
    // E3 is left out: reading stops there, so E0 to E2 give three lists and E4 is not reached.
    for (const char* name : {"E0", "E1", "E2", "E4"})
        RegWriteString(kPath, QStringLiteral("QVLayoutLists"), QString::fromLatin1(name),
                       QString::fromLatin1(name));
    // 7 is not an accepted mode. The restore then leaves the field as it was, which is why it is
    // first set to a value other than the default.
    RegWriteInteger(kPath, QStringLiteral("QVLayoutOptions"), QStringLiteral("QVFullScreenMode"), 7);
    auto config = TY_Quarvo::CreateRoot<TYClass_QVLayoutsConfig>();
    config->AutoFullScreenType = qvft_startlayout;
    config->REGRestore(CRG_FullSave);
    EXPECT_EQ(config->LayoutLists()->Count(), 3);
    EXPECT_EQ(config->AutoFullScreenType, qvft_startlayout);
}

TEST_F(QVLayoutsTest, AFoldersImmediateCalculateIsStoredUnderItsSourceName)
{
    auto& tree = NewTree();
    WriteLayout(QStringLiteral("LAYOUTS/A.YLO"), QStringLiteral("A"));
    TYClass_QVLayoutFolder* folder = tree.AddFolder(LayoutsFolder());
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->ImmediateCalculate());
    // Setting the value writes it to the registry at once, without a REGSave, and the layouts
    // inside the folder answer with the folder's value.
    folder->SetImmediateCalculate(false);
    EXPECT_FALSE(LayoutsOf(*folder).first()->ImmediateCalculate());
    // The folder's path becomes part of the section name with each slash turned into an
    // underscore, so "a/b" is stored as "a_b".
    QString expected = LayoutsFolder();
    expected.replace(QLatin1Char('/'), QLatin1Char('_'));
    EXPECT_EQ(SectionValues(QStringLiteral("QVLayoutOptions\\FolderOptions\\") + expected),
              QStringList{QStringLiteral("ImmediateCalculate=0")});
}

// ---- Building the tree ---------------------------------------------------------------------------

TEST_F(QVLayoutsTest, AListFolderHoldsReportsGroupsAndAllLayouts)
{
    // Layouts are numbered from 1 in the order given: Profile 1, Log 2, Cover 3. The report Annual
    // and the group Logs refer to them by these numbers.
    const QString list =
        WriteList(QStringLiteral("LISTS/Site.YLL"),
                  {QStringLiteral("Profile"), QStringLiteral("Log"), QStringLiteral("Cover")},
                  {{QStringLiteral("Annual"), {3, 9, 1}}}, {{QStringLiteral("Logs"), {2}}});
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* root = tree.AddLayoutList(list, true);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->LayoutFolderType, qvlft_LayoutList);
    EXPECT_EQ(root->GetUserClassName(), QStringLiteral("Site"));
    // Reports come first, then groups, then one folder with all layouts, whose name is a resource
    // string.
    EXPECT_EQ(Names(*root),
              (QStringList{QStringLiteral("Annual"), QStringLiteral("Logs"), GetResString(3514)}));
    // The report names a missing number 9: only the existing layouts.
    auto* report = QuarvoCast<TYClass_QVLayoutFolder>(root->ObjectAt(0));
    // 3 gives Cover and 1 gives Profile; 9 is passed over without leaving an empty node.
    EXPECT_EQ(Names(*report), (QStringList{QStringLiteral("Cover"), QStringLiteral("Profile")}));
    auto* all = QuarvoCast<TYClass_QVLayoutFolder>(root->ObjectAt(2));
    // This folder is sorted by name, not by layout number, which would give Profile, Log, Cover.
    EXPECT_EQ(Names(*all),
              (QStringList{QStringLiteral("Cover"), QStringLiteral("Log"), QStringLiteral("Profile")}));
    // Counted: the existing layouts of the report and the group, and all layouts.
    EXPECT_EQ(tree.LayoutCount, 2 + 1 + 3);
    // List layouts are ready at once, with the list as their reference.
    TYClass_QVLayout* cover = LayoutsOf(*report).first();
    cover->PrepareQVGraphic();
    ASSERT_NE(cover->Graphic(), nullptr);
    EXPECT_TRUE(cover->GGraphicCalculated);
    EXPECT_EQ(cover->Graphic()->LayoutListReference(), root->PLayoutList);
    // With the graphic already there, no loader has to run and the call returns 0.
    EXPECT_EQ(cover->ExecuteGraphicLoader(nullptr), 0);
    // The parameter depends on the node's parent: below a report it names the report, below the
    // folder of all layouts it names the layout. Both end with the list's path after a bar.
    EXPECT_EQ(cover->GetCOMParameter(), QStringLiteral("REPORT:Annual|") + list);
    EXPECT_EQ(LayoutsOf(*all)[1]->GetCOMParameter(), QStringLiteral("LAYOUT:Log|") + list);
}

TEST_F(QVLayoutsTest, AFolderScanPutsSubFoldersFirstAndDropsEmptyOnes)
{
    // Written in the order b, a and with descriptions that differ from the file names, so the
    // expected names show both the sorting and that an unloaded layout is called after its file.
    WriteLayout(QStringLiteral("LAYOUTS/b.YLO"), QStringLiteral("Second"));
    WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("First"));
    WriteLayout(QStringLiteral("LAYOUTS/Sub/deep/c.YLO"), QStringLiteral("Deep"));
    QDir().mkpath(Path(QStringLiteral("LAYOUTS/Empty/Emptier")));
    // The temporary QFile creates the file and closes it when destroyed. A file that is no layout
    // does not keep its folder in the tree.
    QFile(Path(QStringLiteral("LAYOUTS/Empty/readme.txt"))).open(QIODevice::WriteOnly);
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* root = tree.AddFolder(LayoutsFolder());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Names(*root), (QStringList{QStringLiteral("Sub"), QStringLiteral("a"), QStringLiteral("b")}));
    auto* sub = QuarvoCast<TYClass_QVLayoutFolder>(root->ObjectAt(0));
    // Sub has no layout of its own and stays only because the folder below it has one.
    EXPECT_EQ(Names(*sub), QStringList{QStringLiteral("deep")});
    // File layouts wait for their loader: named by their file until then.
    TYClass_QVLayout* a = LayoutsOf(*root)[1];
    // LayoutsOf also goes down into sub-folders: c in Sub/deep is entry 0, so entry 1 is a. Its
    // document exists from the start but holds no objects until loaded.
    ASSERT_NE(a->Graphic(), nullptr);
    EXPECT_TRUE(a->Graphic()->GraphicObjects()->Count() == 0);
    EXPECT_FALSE(a->GGraphicCalculated);
    // The path differs in case from the one on disk, and the same node is found.
    EXPECT_EQ(tree.FindLayoutFile(Path(QStringLiteral("layouts/A.ylo"))), a);
    EXPECT_EQ(tree.FindFolder(Path(QStringLiteral("LAYOUTS/Sub/deep"))), sub->ObjectAt(0));
    // A folder that does not exist gives nullptr, so callers have to check the result.
    EXPECT_EQ(tree.AddFolder(Path(QStringLiteral("missing"))), nullptr);
}

TEST_F(QVLayoutsTest, BuildingFromTheConfigurationCollectsErrorsAndSelectsTheRememberedReportLayout)
{
    const QString list = WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile")},
                                   {{QStringLiteral("Annual"), {1}}});
    const QString bad = Path(QStringLiteral("LISTS/Bad.YLL"));
    // This file exists but has no valid content, unlike Missing.YLL, which is not there at all.
    // The two fail in different ways.
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a list");
    file.close();
    WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    // The broken list stands before the good one and the missing one after it, so one failure must
    // not end the reading of the rest.
    RegWriteStringList(kPath, QStringLiteral("QVLayoutLists"), QStringLiteral("E"),
                       {bad, list, Path(QStringLiteral("LISTS/Missing.YLL"))});
    RegWriteStringList(kPath, QStringLiteral("QVLayoutFolders"), QStringLiteral("E"),
                       {Path(QStringLiteral("nowhere")), LayoutsFolder()});
    RegWriteString(kPath, QStringLiteral("QVLayoutOptions"), QStringLiteral("QVLastLayoutList"), list);
    // The remembered parent and layout are stored in a different case from the list's own names
    // and still have to match.
    RegWriteString(kPath, QStringLiteral("QVLayoutOptions"), QStringLiteral("QVLastLayoutParent"),
                   QStringLiteral("report:annual"));
    RegWriteString(kPath, QStringLiteral("QVLayoutOptions"), QStringLiteral("QVLastLayout"),
                   QStringLiteral("PROFILE"));
    auto& tree = NewTree();
    QStringList estack;
    // Errors are gathered in estack and do not stop the build, so a caller has to look at it
    // afterwards.
    tree.PrepareFromConfig(estack);
    EXPECT_FALSE(estack.isEmpty());
    EXPECT_TRUE(estack.join(QLatin1Char('\n')).contains(bad)) << estack.join(QLatin1Char('\n')).toStdString();
    // Five entries were configured, three lists and two folders. One of each can be opened, and
    // the list comes first.
    ASSERT_EQ(tree.LayoutFolders()->Count(), 2);
    EXPECT_EQ(tree.LayoutFolders()->FolderAt(0)->LayoutFolderType, qvlft_LayoutList);
    EXPECT_EQ(tree.LayoutFolders()->FolderAt(1)->LayoutFolderType, qvlft_folder);
    // Selecting is a separate step that needs the finished tree. Profile sits under the report and
    // under all layouts, and the remembered parent decides for the report.
    tree.CheckSelectDefaultNode();
    auto* selected = QuarvoCast<TYClass_QVLayout>(tree.SelectedNode);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->ParentFolder()->LayoutFolderType, qvlft_report);
    EXPECT_EQ(selected->GetUserClassName(), QStringLiteral("Profile"));
    // The remembered layout goes back through MerkeLastLayout.
    tree.Config()->MerkeLastLayout(selected);
    // The value is rebuilt from the selected node, so the stored "report:annual" becomes the
    // list's own spelling.
    EXPECT_EQ(tree.Config()->LastLayoutParent, QStringLiteral("REPORT:Annual"));
}

TEST_F(QVLayoutsTest, RootFoldersSortListsFirstAndRunTimeFoldersComeAndGo)
{
    WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    const QString list = WriteList(QStringLiteral("LISTS/Zeta.YLL"), {QStringLiteral("P")}, {});
    auto& tree = NewTree();
    // The disk folder is added first, yet the list takes index 0: the kind of folder decides
    // before the order of adding.
    tree.AddFolder(LayoutsFolder());
    EXPECT_NE(tree.AddRunTimeFolder(0, list), nullptr);
    ASSERT_EQ(tree.LayoutFolders()->Count(), 2);
    EXPECT_EQ(tree.LayoutFolders()->FolderAt(0)->GetUserClassName(), QStringLiteral("Zeta"));
    EXPECT_EQ(tree.LayoutLists()->Count(), 1);
    // The path is passed in the other case and still matches. The root node and its entry in
    // LayoutLists go together, so both counts fall by one.
    tree.DeleteRunTimeFolder(0, list.toUpper() == list ? list.toLower() : list.toUpper());
    EXPECT_EQ(tree.LayoutFolders()->Count(), 1);
    EXPECT_EQ(tree.LayoutLists()->Count(), 0);
}

TEST_F(QVLayoutsTest, TheFolderPreviewListsItsChildrenShortened)
{
    // 45 characters exceed the limit of the preview: the first 40 stay and "..." is added.
    const QString longName = QString(45, QLatin1Char('x'));
    WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    WriteLayout(QStringLiteral("LAYOUTS/") + longName + QStringLiteral(".YLO"), QString());
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* root = tree.AddFolder(LayoutsFolder());
    // One line for each child, beginning with " - " and ending with CR LF, the last line included.
    EXPECT_EQ(root->GetThumbPreviewText(),
              QStringLiteral(" - a\r\n - ") + QString(40, QLatin1Char('x')) + QStringLiteral("...\r\n"));
    // A folder without children gives an empty text, also when it belongs to no tree.
    EXPECT_TRUE(TY_Quarvo::CreateRoot<TYClass_QVLayoutFolder>()->GetThumbPreviewText().isEmpty());
}

// ---- Layout parameters ---------------------------------------------------------------------------

TEST_F(QVLayoutsTest, AReportParameterAddsItsListAsARunTimeFolder)
{
    const QString list =
        WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile"), QStringLiteral("Log")},
                  {{QStringLiteral("Annual"), {2, 1}}});
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* report = nullptr;
    // The list is not in the tree yet and is added by this call. The report is found although its
    // name is given in lower case.
    TYClass_QVLayout* layout = tree.COMLayoutNeeded(QStringLiteral("REPORT:annual|") + list, true, report);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->FolderName(), QStringLiteral("Annual"));
    // A report parameter names no layout, so the first one of the report is returned: number 2,
    // Log.
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("Log"));
    EXPECT_EQ(tree.LayoutFolders()->Count(), 1);
    // Asked again, the list is found, not added twice; a layout parameter
    // without list searches every list.
    EXPECT_EQ(tree.COMLayoutNeeded(QStringLiteral("REPORT:Annual|") + list, true, report), layout);
    EXPECT_EQ(tree.LayoutFolders()->Count(), 1);
    // Profile is in the report too, but a layout parameter finds it in the folder of all layouts.
    TYClass_QVLayout* profile = tree.COMLayoutNeeded(QStringLiteral("LAYOUT:profile"), false, report);
    ASSERT_NE(profile, nullptr);
    // The variable still held the report of the previous call, so COMLayoutNeeded resets it when
    // no report is meant.
    EXPECT_EQ(report, nullptr);
    EXPECT_EQ(profile->ParentFolder()->LayoutFolderType, qvlft_allLayouts);
}

TEST_F(QVLayoutsTest, ParametersThatNameNothingRaiseTheirMessages)
{
    const QString list = WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile")}, {});
    auto& tree = NewTree();
    tree.AddLayoutList(list, true);
    TYClass_QVLayoutFolder* report = nullptr;
    // An empty parameter counts as no request: the result is simply nullptr.
    EXPECT_EQ(tree.COMLayoutNeeded(QString(), true, report), nullptr);
    // Message 3304 stands for a name that is not found and quotes the parameter without its list
    // part. Message 1686 stands for a file that does not exist and quotes the path, for a missing
    // list the list's path and not the layout's name.
    const struct {
        QString Parameter;
        QString Line;
    } cases[] = {
        {QStringLiteral("LAYOUT:X"), GetResStringFmt(3304, {QStringLiteral("LAYOUT:X")})},
        {QStringLiteral("REPORT:None|") + list, GetResStringFmt(3304, {QStringLiteral("REPORT:None")})},
        {Path(QStringLiteral("gone.YLO")), GetResStringFmt(1686, {Path(QStringLiteral("gone.YLO"))})},
        {QStringLiteral("LAYOUT:P|") + Path(QStringLiteral("gone.YLL")),
         GetResStringFmt(1686, {Path(QStringLiteral("gone.YLL"))})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorLinesOf([&] { tree.COMLayoutNeeded(c.Parameter, false, report); }),
                  QStringList{c.Line})
            << c.Parameter.toStdString();
}

TEST_F(QVLayoutsTest, AFileParameterAddsTheFileOnceBesideItsFolder)
{
    // The file lies outside every folder the tree knows, so the call has to create a node for it.
    const QString file = WriteLayout(QStringLiteral("OTHER/x.YLO"), QStringLiteral("X"));
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* report = nullptr;
    TYClass_QVLayout* layout = tree.COMLayoutNeeded(file, true, report);
    ASSERT_NE(layout, nullptr);
    // Adding the node rebuilds the child nodes once. The second call finds the existing layout, so
    // the counter stays at 1.
    EXPECT_EQ(tree.ChildNodeRebuilds, 1);
    EXPECT_EQ(tree.COMLayoutNeeded(file, true, report), layout);
    EXPECT_EQ(tree.ChildNodeRebuilds, 1);
    // A layout from a file has its plain path as parameter, so it can be passed back to
    // COMLayoutNeeded as it is.
    EXPECT_EQ(layout->GetCOMParameter(), file);
    EXPECT_EQ(tree.LayoutFolders()->Count(), 1);
}

TEST_F(QVLayoutsTest, OutsideATreeALayoutHasNoSelectedObjects)
{
    // Created as a root, the layout has no folder and no tree above it to ask.
    auto layout = TY_Quarvo::CreateRoot<TYClass_QVLayout>();
    EXPECT_EQ(ErrorLinesOf([&] { layout->GetYOMObjects(); }),
              QStringList{QStringLiteral("IERR:ParentLayouts")});
    // Without a parent folder the answer is true, the same as for a folder with nothing stored.
    EXPECT_TRUE(layout->ImmediateCalculate());
    // The addresses are compared, so it has to be this very class object. A null argument leads to
    // the error frame.
    EXPECT_EQ(&layout->GetFrameClass(nullptr), &TYFrame_QVErrorLayout::QClass);
}

TEST_F(QVLayoutsTest, ACollectionGivesReportFoldersOfItsRunTimeLayouts)
{
    const QString list =
        WriteList(QStringLiteral("LISTS/Site.YLL"), {QStringLiteral("Profile"), QStringLiteral("Log")},
                  {{QStringLiteral("Annual"), {2, 1}}});
    // The collection is produced from a list written just before, so both hold the same report and
    // layouts.
    auto source = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    source->LoadFromFile(list);
    const QString collection = Path(QStringLiteral("COLL/Site.YLC"));
    // The target folder is created before the collection is saved into it.
    QDir().mkpath(Path(QStringLiteral("COLL")));
    source->SaveTOYLR(collection);
    auto& tree = NewTree();
    TYClass_QVLayoutFolder* root = tree.AddLayoutList(collection, true);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetUserClassName(), QStringLiteral("Site"));
    // Unlike a list with the same content, a collection has no folder of all layouts: the report
    // is its only child.
    EXPECT_EQ(Names(*root), QStringList{QStringLiteral("Annual")});
    // Called before the layouts are gathered. Afterwards each has its graphic calculated, and a
    // loader call returns 0 as it does for list layouts.
    root->PrepareLayouts();
    const QList<TYClass_QVLayout*> layouts = LayoutsOf(*root);
    ASSERT_EQ(layouts.size(), 2);
    QStringList names;
    for (TYClass_QVLayout* layout : layouts) {
        EXPECT_TRUE(layout->GGraphicCalculated);
        ASSERT_NE(layout->Graphic(), nullptr);
        EXPECT_EQ(layout->ExecuteGraphicLoader(nullptr), 0);
        names << layout->GetUserClassName();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Log"), QStringLiteral("Profile")}));
    // The path names neither a list nor a collection, so nothing is added and the result is
    // nullptr.
    EXPECT_EQ(tree.AddLayoutList(Path(QStringLiteral("COLL/x.TXT")), true), nullptr);
}

TEST_F(QVLayoutsTest, AChangedLayoutFileReplacesTheDocumentOfItsNode)
{
    const QString file = WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    auto& tree = NewTree();
    TYClass_QVLayout* layout = LayoutsOf(*tree.AddFolder(LayoutsFolder())).first();
    // Loads the document now, so that there is one to replace. From here on the node's name is the
    // description "A" instead of the file name "a".
    ASSERT_TRUE(layout->GraphicNeeded());
    auto changed = MakeLayout(QStringLiteral("A new"), 2);
    // No node belongs to b.YLO, so the call leaves the tree unchanged.
    tree.CheckRefreshLayoutFile(Path(QStringLiteral("LAYOUTS/b.YLO")), *changed);
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("A"));
    // The tree finds its layouts by file name ignoring case.
    tree.CheckRefreshLayoutFile(file.toUpper(), *changed);
    EXPECT_EQ(layout->GetUserClassName(), QStringLiteral("A new"));
    // The replacing document is marked as a quick layout as well, although it was made outside the
    // tree.
    EXPECT_TRUE(layout->Graphic()->IsQuickLayout());
}

TEST_F(QVLayoutsTest, TheProgramWideTreeIsBuiltOnFirstUseAndRefreshedFromItsConfiguration)
{
    WriteLayout(QStringLiteral("LAYOUTS/a.YLO"), QStringLiteral("A"));
    QStringList estack;
    // GlobalQVLayouts only reports the tree and never builds it; QVLayoutsNeeded does, and returns
    // the same one on later calls.
    EXPECT_EQ(GlobalQVLayouts(), nullptr);
    TYClass_QVLayouts* tree = QVLayoutsNeeded(estack);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(QVLayoutsNeeded(estack), tree);
    ASSERT_EQ(tree->LayoutFolders()->Count(), 1);
    // No layout is remembered in this configuration, so the first root folder becomes the
    // selection.
    tree->CheckSelectDefaultNode();
    EXPECT_EQ(tree->SelectedNode, tree->LayoutFolders()->FolderAt(0));
    // A folder added to the configuration comes with the refresh, which
    // stores the configuration first.
    WriteLayout(QStringLiteral("MORE/b.YLO"), QStringLiteral("B"));
    // Changes the configuration only. The tree keeps its single folder until RefreshFromConfig
    // runs.
    tree->Config()->LayoutFolders()->AddString(Path(QStringLiteral("MORE")));
    tree->RefreshFromConfig(estack);
    EXPECT_EQ(tree->LayoutFolders()->Count(), 2);
    // The refresh clears the selection along with the old nodes. Node pointers taken before it
    // must not be used afterwards, while the tree itself stays the same object.
    EXPECT_EQ(tree->SelectedNode, nullptr);
    EXPECT_EQ(SectionValues(QStringLiteral("QVLayoutFolders")).size(), 2);
    EXPECT_TRUE(estack.isEmpty());
    // The tree is global, so it is released here and the next test again starts without one. The
    // local pointer is invalid from this point.
    FreeGlobalQVLayouts();
    EXPECT_EQ(GlobalQVLayouts(), nullptr);
}
