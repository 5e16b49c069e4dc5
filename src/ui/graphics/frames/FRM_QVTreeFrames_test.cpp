// The frames of the quick view's tree over a tree made in the test and the
// program configuration of a temporary folder: the entries of the system
// configuration that cannot be removed, the refused duplicates, the display
// options written at once, the folder kinds without the calculation option
// and the automatic full view.
#include "ui/graphics/frames/FRM_QVTreeFrames.h"

#include "core/TY_ValueLists.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QDir>
#include <QTreeWidget>

using namespace GraphicEditorTest;

namespace {

// The fixture sets up a tree whose configuration names two layout lists. SystemList also stands in
// the program's system configuration, UserList in the tree alone, so the tests can tell locked
// entries from removable ones.
class QVTreeFramesTest : public GraphicEditorFixture {
protected:
    QVTreeFramesTest()
    {
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
        // The program configuration is written below the temporary Root and exists before the tree
        // is made; the destructor goes the opposite way.
        CreateQuarvoConfig(Root.path());
        QuarvoConfig()->SystemLayoutLists = QStringList{SystemList};
        QuarvoConfig()->SystemLayoutFolders.clear();
        Tree = TY_Quarvo::CreateRoot<TYClass_QVLayouts>();
        // Both lists are entered straight into the configuration, past the frame and its dialogs,
        // so the tests start with a count of 2.
        Tree->Config()->LayoutLists()->AddString(SystemList);
        Tree->Config()->LayoutLists()->AddString(UserList);
        // The tree shows the user's list as a root folder.
        auto* shown = Tree->LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
        // The folder carries the list's file name as its SourceName. Removing UserList from the
        // configuration must therefore take this folder out of the tree as well.
        shown->LayoutFolderType = qvlft_LayoutList;
        shown->SourceName = UserList;
    }
    ~QVTreeFramesTest() override
    {
        // The tree is released while the program configuration still exists.
        Tree.reset();
        FreeQuarvoConfig();
    }
    // Builds a frame ready for use: the object is set first, since SetupEdits fills the edits from
    // it. Host is handed over as the parent handler and collects what the frame posts.
    template <class F>
    std::unique_ptr<F> Frame(TY_Quarvo* Object)
    {
        auto frame = std::make_unique<F>();
        frame->SetPropertyClassObject(Object, &Host);
        frame->SetupEdits();
        return frame;
    }
    static void Select(TQuarvoListBox* List, const QString& Text)
    {
        // The text must match exactly one entry. ASSERT_EQ needs a function returning void and
        // leaves only this helper, not the calling test.
        const QList<QListWidgetItem*> found = List->findItems(Text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        List->setCurrentItem(found.first());
    }

    QTemporaryDir Root;
    const QString SystemList = QStringLiteral("/srv/quarvo/Standard.yll");
    const QString UserList = QStringLiteral("/home/site/Logs.yll");
    QuarvoPtr<TYClass_QVLayouts> Tree;
    RecordingFrameHost Host;
    // Stands in for the message boxes: Shown collects each message as caption, type and text
    // joined by '|', Answer is the reply given to a question.
    RecordingDialogs Dialogs;
};

TEST_F(QVTreeFramesTest, SystemEntriesCannotBeRemovedOthersAfterAsking)
{
    auto frame = Frame<TYFRM_QVLayoutsConfig>(Tree.get());
    ASSERT_EQ(frame->LBXLists->count(), 2);
    EXPECT_FALSE(frame->SBRemoveList->isEnabled()) << "nothing selected";
    Select(frame->LBXLists, SystemList);
    EXPECT_FALSE(frame->SBRemoveList->isEnabled());
    EXPECT_TRUE(frame->SBRefreshList->isEnabled());
    // The click handler is called directly, past the disabled button: it must itself refuse a
    // system entry, and without asking.
    frame->RemoveClick(false);
    EXPECT_EQ(Tree->Config()->LayoutLists()->Count(), 2);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());

    Select(frame->LBXLists, UserList);
    EXPECT_TRUE(frame->SBRemoveList->isEnabled());
    // The answer No still shows the question once but leaves the entry in place.
    Dialogs.Answer = mrNo;
    frame->RemoveClick(false);
    EXPECT_EQ(Tree->Config()->LayoutLists()->Count(), 2);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().endsWith(
        QStringLiteral("Do you really want to remove the entry '/home/site/Logs.yll' ?")));
    Dialogs.Answer = mrYes;
    // The entry is not selected again, so the refused removal must have kept the selection.
    frame->RemoveClick(false);
    EXPECT_EQ(Tree->Config()->LayoutLists()->Count(), 1);
    EXPECT_EQ(frame->LBXLists->count(), 1);
    EXPECT_EQ(Tree->LayoutFolders()->Count(), 0) << "its folder left the tree";
}

TEST_F(QVTreeFramesTest, EntriesTheTreeHasAreNotAddedAgain)
{
    auto frame = Frame<TYFRM_QVLayoutsConfig>(Tree.get());
    // The replaced chooser plays a user who picks a file: it returns true and hands the name back
    // through the reference. It also checks the filter lines and the key the frame passes to the
    // dialog.
    frame->ChooseFile = [this](const QString& Filters, const QString& Key, QString& File) {
        EXPECT_EQ(Filters,
                  QStringLiteral("Quarvo Layout collection (*.ylc)|*.YLC\nQuarvo-Layout list (*.yll)|*.YLL"));
        EXPECT_EQ(Key, QStringLiteral("Graphics"));
        // UserList is in the configuration already, so the count has to stay at 2 and a message
        // appears instead.
        File = UserList;
        return true;
    };
    frame->AddListClick();
    EXPECT_EQ(Tree->Config()->LayoutLists()->Count(), 2);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_EQ(
        Dialogs.Shown.first(),
        QStringLiteral("New|%1|The entry '/home/site/Logs.yll' already exists.").arg(int(mtInformation)));

    const QString parent = QDir(Dir.path()).filePath(QStringLiteral("layouts"));
    ASSERT_TRUE(QDir().mkpath(parent + QStringLiteral("/site")));
    NewDocument(true)->SaveToFile(parent + QStringLiteral("/site/Log.YLO"));
    ASSERT_TRUE(Tree->AddFolder(parent));
    // The counts are taken after the parent folder was added, because the tree also holds the
    // fixture's own folder; the refused sub-folder must change neither.
    const int folders = Tree->Config()->LayoutFolders()->Count();
    const int roots = Tree->LayoutFolders()->Count();
    frame->ChooseFolder = [&](const QString& Caption, const QString&, QString& Folder) {
        EXPECT_EQ(Caption, QStringLiteral("Layout folder:"));
        // The chosen path differs from the parent's but lies below it, so comparing names for
        // equality would not be enough to refuse it.
        Folder = parent + QStringLiteral("/site");
        return true;
    };
    // The message about the list is dropped so that the size of 1 below counts the folder's
    // message alone.
    Dialogs.Shown.clear();
    frame->AddFolderClick();
    EXPECT_EQ(Tree->Config()->LayoutFolders()->Count(), folders);
    EXPECT_EQ(Tree->LayoutFolders()->Count(), roots);
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(Dialogs.Shown.first().contains(
        QStringLiteral("was already chosen or is a sub-folder of another selected folder.")));
}

// The tree shown in a tree view: refreshing or removing a folder makes its
// objects anew, the view's nodes must not outlive them.
TEST_F(QVTreeFramesTest, ARefreshedFolderShowsItsNewLayoutInTheTree)
{
    // The trailing slash belongs to the entry: the same string is added to the configuration and
    // later searched in the list box by exact match.
    const QString folder = QDir(Dir.path()).filePath(QStringLiteral("shown")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(folder));
    NewDocument(true)->SaveToFile(folder + QStringLiteral("First.YLO"));
    ASSERT_TRUE(Tree->AddFolder(folder));
    Tree->Config()->LayoutFolders()->AddString(folder);
    // The view is declared before the handler that receives its address, so it is destroyed after
    // it.
    QTreeWidget view;
    TYE_ComCtrlTreeViewHandler handler(&view);
    Tree->TreeViewUI_AddRootClassTree(&handler);
    Tree->TreeViewUI_ExpandNode(true);
    const auto shown = [&view](const QString& Caption) {
        return !view.findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
    };
    ASSERT_TRUE(shown(QStringLiteral("First")));
    auto frame = Frame<TYFRM_QVLayoutsConfig>(Tree.get());
    // The second layout is saved after the folder was read, so only the refresh can bring it into
    // the tree.
    NewDocument(true)->SaveToFile(folder + QStringLiteral("Second.YLO"));
    Select(frame->LBXFolders, folder);
    frame->RefreshEntryClick(true);
    // The refreshed folder has new objects, so the node is expanded again before the captions are
    // searched.
    Tree->TreeViewUI_ExpandNode(true);
    EXPECT_TRUE(shown(QStringLiteral("First")));
    EXPECT_TRUE(shown(QStringLiteral("Second")));
    Select(frame->LBXFolders, folder);
    Dialogs.Answer = mrYes;
    frame->RemoveClick(true);
    EXPECT_FALSE(shown(QStringLiteral("Second")));
    // The tree belongs to the fixture and outlives the local view and handler, so it has to let go
    // of them before the test ends.
    Tree->TreeViewUI_ClearConnection();
}

TEST_F(QVTreeFramesTest, DisplayOptionsAreWrittenAtOnce)
{
    // One option starts off and the other on, so a frame that ignored the stored values would fail
    // one of the two checks. They are set before the frame is filled.
    GraphicEditorOptions().QVDisplayGroups = false;
    GraphicEditorOptions().QVDisplayEmpty = true;
    auto frame = Frame<TYFRM_QVLayoutsConfig>(Tree.get());
    EXPECT_FALSE(frame->CBShowGroups->isChecked());
    EXPECT_TRUE(frame->CBShowEmpty->isChecked());
    // The default of -1 marks a value that was never written, which a stored 0 could not be told
    // from otherwise.
    auto stored = [](const char* Name) {
        return RegReadInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("Graphic"),
                              QString::fromLatin1(Name), -1);
    };
    frame->CBShowGroups->click();
    EXPECT_EQ(stored("QVDisplayGroups"), 1);
    EXPECT_TRUE(GraphicEditorOptions().QVDisplayGroups);
    EXPECT_EQ(stored("QVDisplayEmpty"), -1) << "only the option clicked";
    frame->CBShowEmpty->click();
    EXPECT_EQ(stored("QVDisplayEmpty"), 0);
    EXPECT_FALSE(GraphicEditorOptions().QVDisplayEmpty);
    // The options object is shared beyond this test, so the groups option is switched off again.
    GraphicEditorOptions().QVDisplayGroups = false;
}

TEST_F(QVTreeFramesTest, ReportAndGroupFoldersHaveNoCalculationOption)
{
    const std::pair<TQVLayoutFolderType, bool> kinds[] = {{qvlft_LayoutList, true},
                                                          {qvlft_folder, true},
                                                          {qvlft_report, false},
                                                          {qvlft_group, false},
                                                          {qvlft_allLayouts, false}};
    for (const auto& [kind, shown] : kinds) {
        auto* folder = Tree->LayoutFolders()->AddClassToCollection<TYClass_QVLayoutFolder>();
        folder->LayoutFolderType = kind;
        // Each folder gets a source name of its own, "kind" followed by the number of its type.
        folder->SourceName = QStringLiteral("kind%1").arg(int(kind));
        auto frame = Frame<TYFRM_QVLayoutFolder>(folder);
        // The frame is never shown, so isVisible() would be false for every panel; isHidden()
        // tells whether the panel itself was hidden.
        EXPECT_EQ(!frame->PNOptions->isHidden(), shown) << int(kind);
    }
}

TEST_F(QVTreeFramesTest, AutomaticFullViewAndAllLayouts)
{
    // 0 to 3 map to the buttons of the same index; 4, -1 and 255 lie outside the group and fall
    // back to 0.
    for (const auto& [stored, item] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}, {255, 0}})
        EXPECT_EQ(QVFullViewItem(stored), item) << "an unknown value shows Deactivated: " << stored;
    Tree->Config()->AutoFullScreenType = qvft_ever;
    auto frame = Frame<TYFRM_QVLayoutsFavoured>(Tree.get());
    EXPECT_TRUE(frame->RBFullView[1]->isChecked());
    frame->RBFullView[2]->click();
    EXPECT_EQ(Tree->Config()->AutoFullScreenType, qvft_startlayout);
    frame->RBFullView[3]->click();
    EXPECT_EQ(Tree->Config()->AutoFullScreenType, qvft_startportallayout);
    // Flush hands over what was posted so far. Checking it here ensures that the single event
    // found below comes from BTShowAll.
    EXPECT_TRUE(Host.Target.Flush().empty()) << "the full view posts nothing";
    frame->BTShowAll->click();
    const auto events = Host.Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().Code, 285);

    Tree->OnlyFavouredLayoutsAllowed = true;
    // The same frame is filled again, which must bring the button in line with the changed flag.
    frame->SetupEdits();
    EXPECT_FALSE(frame->BTShowAll->isEnabled());
}

}  // namespace
