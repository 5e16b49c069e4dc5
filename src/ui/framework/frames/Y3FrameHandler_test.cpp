/*
 * Drives a TQuarvoFrameHandler through a real tree, panel and scroll box, with mouse, keys and
 * direct calls, and checks what it shows, what it selects and what it posts. Binding a root builds
 * the tree, selecting a node rebuilds the frames, and edits or tree commands change the model and
 * come back as events in a recording target. A test normally binds first, then selects, then acts,
 * and empties the target in between so that leftovers do not count. The collection settings, the
 * invalid name and the dialog message are static state that the fixture resets; the clipboard is
 * shared too, but not reset by it.
 */
#include "core/EQuarvoError.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/testsupport/FrameHandlerTestModel.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with the tree, the panel and its scroll box, linked to a handler
// that posts to a recording target; the model is a root whose collection
// holds the items A and B.
class FrameHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        TestCollection() = TestCollectionConfig();
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
        // The delete test expects this number as the code of the property change.
        TestCollection().Options.PropsMsg = 77;
        TYTestFrame_Item::InvalidName.clear();
        TYTestFrame_ItemFrame::NextExecAsDialogMsg = 0;
        Root = TY_Quarvo::CreateRoot<TYTestFrame_Root>();
        Root->SetUserClassName(QStringLiteral("R"));
        Items()->SortID = 1;
        for (const char* name : {"A", "B"})
            Items()->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(QString::fromLatin1(name));
        // Numbers the items from 1 in their order, so A has 1 and B has 2.
        Items()->SetSortIDsByOrder();
        Window.resize(700, 500);
        auto* layout = new QHBoxLayout(&Window);
        Tree = new TQuarvoTreeView(&Window);
        Tree->setHeaderHidden(true);
        Panel = new TQuarvoPanel(&Window);
        Box = new TQuarvoScrollBox(Panel);
        auto* inner = new QVBoxLayout(Panel);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(Box);
        layout->addWidget(Tree);
        layout->addWidget(Panel, 1);
        // The window is shown before linking and clicking, since the simulated clicks take their
        // positions from the laid out tree rows.
        Window.show();
        Link();
    }
    void TearDown() override
    {
        // Unbinds the handler and then destroys it while the tree, the panel and the model still
        // exist. The static settings are reset afterwards, because they would otherwise carry over
        // into the next test.
        Handler->SetPropertyObject(nullptr);
        Handler.reset();
        TestCollection() = TestCollectionConfig();
        TYTestFrame_Item::InvalidName.clear();
        TYTestFrame_ItemFrame::NextExecAsDialogMsg = 0;
    }
    // May be called again inside a test. The assignment destroys the old handler before the new
    // one is linked to the same tree, and the new one is not bound yet, so Bind has to follow.
    // With false the registry has no frame for the collection, and the handler falls back to the
    // frames of its items.
    void Link(bool WithCollectionFrame = true)
    {
        Handler = std::make_unique<TQuarvoFrameHandler>();
        Handler->SetFrameClasses(&TestFrameRegistry(WithCollectionFrame));
        Handler->InitTreeViewLink(Tree, Tree->TreeViewHandler(), Panel, Box);
        Handler->SetMsgHandler(&Target);
    }
    TYTestFrame_Items* Items() const { return Root->Collection(); }
    TY_Quarvo* Item(int I) const { return Items()->CollectionItemClass(I); }
    // Throws away the events of the binding, so that a test sees just what its own steps post. A
    // test that checks the binding itself calls SetPropertyObject directly.
    void Bind()
    {
        Handler->SetPropertyObject(Root.get());
        Target.Flush();
    }
    void Select(TY_Quarvo* Object)
    {
        // A failed ASSERT leaves this helper only; the test is marked as failed but goes on with
        // the old selection.
        ASSERT_TRUE(Handler->SelectObjectNode(Object));
        Target.Flush();
    }
    // The model keeps its tree node as an untyped pointer, hence the cast. The object must be in
    // the bound tree, because the callers use the result without a null check.
    QTreeWidgetItem* NodeOf(TY_Quarvo* Object) const
    {
        return static_cast<QTreeWidgetItem*>(Object->TreeViewUI_TreeNode());
    }
    // Clicks the middle of the node's row, so the node must be visible: its parents have to be
    // expanded and the row scrolled into view.
    void ClickNode(TY_Quarvo* Object, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(Tree->viewport(), Button, {}, Tree->visualItemRect(NodeOf(Object)).center());
    }
    // Looks the action up by object name and gives null for an unknown one. The handler must have
    // a popup menu of its own.
    QAction* PopupItem(const char* Name) const
    {
        return Handler->TreePopupMenu()->findChild<QAction*>(QString::fromLatin1(Name));
    }
    // Empties the target as it reads, so a second call reports just what was posted after the
    // first.
    std::vector<int> Kinds()
    {
        std::vector<int> kinds;
        for (const RecordedFrameEvent& e : Target.Flush())
            kinds.push_back(e.Kind);
        return kinds;
    }

    // Members are destroyed in reverse order: the handler first, then the target, the window with
    // its child widgets, the model, and the class registry last. Keep this order when adding
    // members.
    ScopedClassRegistry Registry;
    QuarvoPtr<TYTestFrame_Root> Root;
    QWidget Window;
    TQuarvoTreeView* Tree = nullptr;
    TQuarvoPanel* Panel = nullptr;
    TQuarvoScrollBox* Box = nullptr;
    RecordingFrameTarget Target;
    std::unique_ptr<TQuarvoFrameHandler> Handler;
};

// ---- Binding and frames ----

TEST_F(FrameHandlerTest, BindingBuildsTheTreeAndPostsExactlyOneTreeChange)
{
    Handler->SetPropertyObject(Root.get());
    ASSERT_EQ(Kinds(), std::vector<int>{yfn_TreeChange});
    EXPECT_EQ(Tree->topLevelItemCount(), 1);
    EXPECT_EQ(Handler->FrameSelectedClass(), Root.get());
    // The tree mirrors the model: root, then Items, then A and B below it.
    EXPECT_EQ(NodeOf(Item(1))->parent(), NodeOf(Items()));
    EXPECT_TRUE(NodeOf(Items())->isExpanded()) << "AutoExpand";
    // The root has no frame of its own: its collection child's frame shows.
    ASSERT_EQ(Handler->ActivePropertyFrames().size(), 1u);
    TQuarvoCaptionPanel* panel = Handler->ActivePropertyFrames()[0];
    TY3PropertyFrame* frame = TQuarvoFrameHandler::PanelFrame(panel);
    ASSERT_NE(qobject_cast<TYFRM_Collection*>(frame), nullptr);
    EXPECT_EQ(frame->GetPropertyClassObject(), Items());
    EXPECT_EQ(panel->Caption(), QStringLiteral("Items"));

    // A frame sits at (6, 26) in its panel, which is 35 higher than the frame.
    Select(Item(0));
    panel = Handler->ActivePropertyFrames()[0];
    frame = TQuarvoFrameHandler::PanelFrame(panel);
    EXPECT_EQ(frame->pos(), QPoint(6, 26));
    EXPECT_EQ(frame->width(), panel->width() - 12);
    EXPECT_EQ(panel->height(), frame->height() + 35);
    EXPECT_EQ(panel->width(), Box->viewport()->width());
    EXPECT_EQ(Box->widget()->height(), Handler->InputFramesHeight() + 9);

    // The same object again: only the class of the selected node is noted.
    const QPointer<TQuarvoCaptionPanel> shown = Handler->ActivePropertyFrames()[0].data();
    Handler->SetPropertyObject(Root.get());
    EXPECT_EQ(Handler->LastDisconnectClassType(), &TYTestFrame_Item::QClass);
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(Handler->ActivePropertyFrames()[0].data(), shown.data());
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(0));
}

TEST_F(FrameHandlerTest, AnObjectWhoseChildrenHaveNoFramesShowsNoPanel)
{
    // Replaces the handler from SetUp with one that knows no collection frame. Neither the root
    // nor its child then has anything to show.
    Link(false);
    Bind();
    EXPECT_EQ(Handler->FrameSelectedClass(), Root.get());
    EXPECT_TRUE(Handler->ActivePropertyFrames().empty());
    EXPECT_TRUE(Box->widget()->findChildren<TY3PropertyFrame*>().isEmpty());
    // Nothing to scroll: the empty content must not be higher than the viewport.
    EXPECT_EQ(Box->verticalScrollBar()->maximum(), 0);
    // Without its own frame the collection shows one panel per item, in order.
    Select(Items());
    ASSERT_EQ(Handler->ActivePropertyFrames().size(), 2u);
    EXPECT_EQ(Handler->ActivePropertyFrames()[0]->Caption(), QStringLiteral("A"));
    EXPECT_EQ(Handler->ActivePropertyFrames()[1]->y(), Handler->ActivePropertyFrames()[0]->height());
    EXPECT_EQ(Handler->MaxDesignWidth(), 320);
}

TEST_F(FrameHandlerTest, SelectingANodeRebuildsItsFramesAndReportsTheSender)
{
    Bind();
    ClickNode(Item(1));
    std::vector<RecordedFrameEvent> events = Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Kind, yfn_TreeChange);
    // The event does not hand out a plain pointer: its sender is looked up in the tree of the
    // given root, and gives null if it is not found there.
    EXPECT_EQ(events[0].Sender.Resolve(Root.get()), Item(1));
    EXPECT_EQ(Handler->FrameSenderClass(), Item(1));
    auto* frame = qobject_cast<TYTestFrame_ItemFrame*>(Handler->Frames().at(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName()->text(), QStringLiteral("B"));

    // A change in the frame reaches the owner with its code.
    QTest::keyClicks(frame->EDName(), QStringLiteral("x"));
    events = Target.Flush();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Kind, yfn_PropertyChange);
    EXPECT_EQ(events.back().Code, 5);
    EXPECT_EQ(Item(1)->GetUserClassName(), QStringLiteral("Bx"));

    // A double click asks the owner to act on the node.
    QTest::mouseDClick(Tree->viewport(), Qt::LeftButton, {}, Tree->visualItemRect(NodeOf(Item(1))).center());
    std::vector<int> kinds = Kinds();
    // A double click can post other events as well, so the test searches for the kind instead of
    // comparing the whole list.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), int(yfn_TreeDblClick)), kinds.end());
}

TEST_F(FrameHandlerTest, AnInvalidFrameKeepsTheSelectionWithOneMessageUnlessValidationIsOff)
{
    Bind();
    Select(Item(0));
    // From here on A, whose frame is shown, counts as invalid, and leaving it should be refused.
    TYTestFrame_Item::InvalidName = QStringLiteral("A");
    struct Case {
        const char* Name;
        std::function<void()> Move;
    };
    // Every move aims at B: the down key goes from A to the next row, and the typed letter
    // searches for its name.
    const Case moves[] = {
        {"click", [this] { ClickNode(Item(1)); }},
        {"right click", [this] { ClickNode(Item(1), Qt::RightButton); }},
        {"down key", [this] { QTest::keyClick(Tree, Qt::Key_Down); }},
        {"typed search", [this] { QTest::keyClick(Tree, Qt::Key_B); }},
        {"program", [this] { EXPECT_FALSE(Handler->SelectObjectNode(Item(1))); }},
    };
    for (const Case& c : moves) {
        SCOPED_TRACE(c.Name);
        // A new recorder for each move, so that the count of one below belongs to this move alone.
        // A move that validated twice would show two messages.
        RecordingDialogs dialogs;
        c.Move();
        EXPECT_EQ(Handler->FrameSelectedClass(), Item(0));
        EXPECT_EQ(dialogs.Shown.size(), 1) << dialogs.Shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Kinds().empty());
    }
    // The name is still invalid, so it is this switch alone that lets the same click through.
    Handler->SetChangingValidate(false);
    RecordingDialogs dialogs;
    ClickNode(Item(1));
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(1));
    EXPECT_TRUE(dialogs.Shown.isEmpty());
}

TEST_F(FrameHandlerTest, ShowDisabledDisablesEveryExecuteAsDialogButton)
{
    Link(false);
    // Has to be set before Bind and Select build the frames that are to carry the button.
    TYTestFrame_ItemFrame::NextExecAsDialogMsg = 9;
    Handler->SetShowDisabled(true);
    Bind();
    // Without a collection frame this shows the frames of A and B together, which gives the two
    // buttons.
    Select(Items());
    const QList<QWidget*> buttons =
        Box->widget()->findChildren<QWidget*>(QStringLiteral("PropExecAsDialogBt"));
    ASSERT_EQ(buttons.size(), 2);
    for (QWidget* b : buttons) {
        EXPECT_FALSE(b->isEnabled());
        // The button keeps to the right: in a panel 400 wide it starts at 365, is 23 wide, and
        // leaves 12 free.
        EXPECT_EQ(b->geometry(), QRect(b->parentWidget()->width() - 35, 2, 23, 23));
    }
    for (TY3PropertyFrame* f : Handler->Frames())
        EXPECT_FALSE(static_cast<TYTestFrame_ItemFrame*>(f)->EDName()->isEnabled());
    // Edit mode switches ShowDisabled off and enables the buttons in place. The loop below uses
    // the pointers collected before, so the frames must not be rebuilt here.
    Handler->SetFrameEditMode(true);
    EXPECT_FALSE(Handler->ShowDisabled());
    for (QWidget* b : buttons)
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(FrameHandlerTest, RebuildingOrReplacingForgetsTheSenderAndTheNodeToGoTo)
{
    Bind();
    Select(Item(1));
    EXPECT_EQ(Handler->FrameSenderClass(), Item(1));
    // Only stores the request; DoTVSelectNode carries it out. Rebuilding the frames in between has
    // to drop it.
    Handler->SetGoToThisNode(Item(0));
    Handler->ReCreatePropertyFrame();
    Target.Flush();
    Handler->DoTVSelectNode();
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(1)) << "the request was made for the frames that are gone";

    Handler->SetGoToThisNode(Item(0));
    Handler->DoTVSelectNode();
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(0));
    Target.Flush();

    // This root is destroyed at the end of the test body, before TearDown runs, so the handler has
    // to be unbound from it by then.
    QuarvoPtr<TYTestFrame_Root> other = TY_Quarvo::CreateRoot<TYTestFrame_Root>();
    Handler->SetPropertyObject(other.get());
    EXPECT_EQ(Handler->FrameSenderClass(), nullptr) << "the old tree's sender is gone";
    // Taken before the unbinding below, so that the list holds just what binding the second root
    // posted.
    std::vector<RecordedFrameEvent> events = Target.Flush();
    Handler->SetPropertyObject(nullptr);
    ASSERT_EQ(events.size(), 1u);
    // An event of the new tree must not lead to an object of the old one.
    EXPECT_EQ(events[0].Sender.Resolve(Root.get()), nullptr);
    EXPECT_EQ(Handler->FrameSenderClass(), nullptr);
    EXPECT_EQ(Tree->topLevelItemCount(), 0);
    EXPECT_FALSE(Root->TreeViewUI_HasConnection());
}

TEST_F(FrameHandlerTest, ValidationOfTheTreeJumpsToTheFirstInvalidObject)
{
    Bind();
    EXPECT_TRUE(Handler->CheckValid());
    TYTestFrame_Item::InvalidName = QStringLiteral("B");
    EXPECT_FALSE(Handler->CheckValid());
    // Created after the CheckValid calls, so the single message counted below comes from
    // ShowValidMsg. The selection has to move from the root to B by itself.
    RecordingDialogs dialogs;
    Handler->ShowValidMsg(true);
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(1));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QStringLiteral("Input control|1|invalid name")));
}

// ---- Tree commands ----

TEST_F(FrameHandlerTest, ThePopupFollowsTheClipboardInfoAndHidesEditingWhenDisabled)
{
    Bind();
    Select(Item(0));
    // The clipboard is shared by the whole process and may still hold an object from another test.
    QGuiApplication::clipboard()->clear();
    // Sets the texts and the visibility of the items for the current node and clipboard, without
    // the menu being open. The test calls it again after each change, before it looks at the
    // items.
    Handler->TreePopupMenuPopup();
    EXPECT_TRUE(PopupItem("PopCmdCopy")->isVisible());
    EXPECT_EQ(PopupItem("PopCmdCopy")->text(), QStringLiteral("Copy 'A' properties"));
    EXPECT_FALSE(PopupItem("PopCmdPaste")->isVisible()) << "nothing on the clipboard";
    EXPECT_TRUE(PopupItem("PopCmdInsertNew")->isVisible());
    EXPECT_TRUE(PopupItem("PopCmdDelete")->isVisible());
    EXPECT_FALSE(PopupItem("PopCmdExpand")->isVisible()) << "a leaf";
    Handler->CopyToClipboard();
    Handler->TreePopupMenuPopup();
    EXPECT_TRUE(PopupItem("PopCmdPaste")->isVisible());

    Handler->SetShowDisabled(true);
    Handler->TreePopupMenuPopup();
    for (const char* name : {"PopCmdCopy", "PopCmdPaste", "PopCmdReplace", "PopCmdAdd", "PopCmdInsertNew",
                             "PopCmdAddNew", "PopCmdDelete"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PopupItem(name)->isVisible());
        // A hidden command also loses its text, so no caption from an earlier node is left behind.
        EXPECT_TRUE(PopupItem(name)->text().isEmpty());
    }
    Handler->SetShowDisabled(false);
    Select(Items());
    Handler->TreePopupMenuPopup();
    EXPECT_TRUE(PopupItem("PopCmdExpand")->isVisible());
    EXPECT_TRUE(PopupItem("PopCmdCollapse")->isVisible());
    EXPECT_FALSE(PopupItem("PopCmdDelete")->isVisible()) << "a collection is not deleted from its tree";
}

TEST_F(FrameHandlerTest, TheRightButtonOpensThePopupOnlyOnTheSelectedNode)
{
    Bind();
    Select(Item(0));
    // Sends the press, the context menu event and the release by hand, in that order. The
    // selection changes first, and the menu request then arrives as part of the same click.
    auto rightClick = [this](TY_Quarvo* Object) {
        const QPoint at = Tree->visualItemRect(NodeOf(Object)).center();
        QTest::mousePress(Tree->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, Tree->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(Tree->viewport(), &menu);
        QTest::mouseRelease(Tree->viewport(), Qt::RightButton, {}, at);
    };
    rightClick(Item(1));
    EXPECT_FALSE(Handler->TreePopupMenu()->isVisible());
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(1)) << "another node is selected first";
    rightClick(Item(1));
    EXPECT_TRUE(Handler->TreePopupMenu()->isVisible());
    EXPECT_EQ(PopupItem("PopCmdCopy")->text(), QStringLiteral("Copy 'B' properties"));
    Handler->TreePopupMenu()->hide();
}

TEST_F(FrameHandlerTest, ATreeWithAMenuOfItsOwnKeepsIt)
{
    Tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    // SetUp has already linked this tree, so linking again is what makes the handler see the
    // policy set above.
    Link();
    EXPECT_EQ(Handler->TreePopupMenu(), nullptr);
    EXPECT_EQ(Tree->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(FrameHandlerTest, DeleteAsksFirstAndSelectsTheCollection)
{
    // With two items and a minimum of one, exactly one deletion is possible.
    TestCollection().Options.MinItemCount = 1;
    Bind();
    Select(Items());
    RecordingDialogs dialogs;
    // Yes is prepared on purpose: if the command did ask on a collection node, the deletion would
    // go through and the count would show it.
    dialogs.Answer = mrYes;
    Handler->ExecuteTreeCommand(TY_Quarvo::tclpo_DeleteElement);
    EXPECT_EQ(Items()->Count(), 2) << "a collection node deletes nothing";
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    Select(Item(1));
    dialogs.Answer = mrNo;
    Handler->ExecuteTreeCommand(TY_Quarvo::tclpo_DeleteElement);
    EXPECT_EQ(Items()->Count(), 2);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    // The recorder joins the title, a number and the text of a message with bars.
    EXPECT_EQ(dialogs.Shown[0], QStringLiteral("Confirmation|3|Delete?"));
    EXPECT_EQ(dialogs.LastDefaultPos, 2) << "No";

    dialogs.Answer = mrYes;
    Handler->ExecuteTreeCommand(TY_Quarvo::tclpo_DeleteElement);
    ASSERT_EQ(Items()->Count(), 1);
    EXPECT_EQ(Handler->FrameSelectedClass(), Items());
    EXPECT_EQ(NodeOf(Items())->childCount(), 1);
    std::vector<RecordedFrameEvent> events = Target.Flush();
    // Deleting can also post tree changes, so the change is searched for and not expected at a
    // fixed place.
    auto change = std::find_if(events.begin(), events.end(),
                               [](const RecordedFrameEvent& e) { return e.Kind == yfn_PropertyChange; });
    ASSERT_NE(change, events.end());
    EXPECT_EQ(change->Code, 77);
    // The deleted item cannot be the sender any more, so its collection takes that part.
    EXPECT_EQ(change->Sender.Resolve(Root.get()), Items());

    // At the minimum the last item is not offered for deletion.
    Select(Item(0));
    Handler->TreePopupMenuPopup();
    EXPECT_FALSE(PopupItem("PopCmdDelete")->isVisible());
}

TEST_F(FrameHandlerTest, ARefusedDeleteOrAnInvalidItemChangesNothing)
{
    Bind();
    Select(Item(0));
    TestCollection().RefuseDeleteOf = QStringList{QStringLiteral("A")};
    RecordingDialogs dialogs;
    dialogs.Answer = mrYes;
    // The one dialog recorded is the refusal, although Yes was prepared. The collection is
    // therefore asked before the user, and no question appears for an item that cannot go.
    Handler->ExecuteTreeCommand(TY_Quarvo::tclpo_DeleteElement);
    EXPECT_EQ(Items()->Count(), 2);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QStringLiteral("Delete|0|")));

    dialogs.Shown.clear();
    TYTestFrame_Item::InvalidName = QStringLiteral("A");
    // Switches off the check made when the selection changes. Both add commands must still refuse
    // while the selected item is invalid, with one message each.
    Handler->SetChangingValidate(false);
    for (auto command : {TY_Quarvo::tclpo_InsertNewElement, TY_Quarvo::tclpo_AddNewElement}) {
        Handler->ExecuteTreeCommand(command);
        EXPECT_EQ(Items()->Count(), 2);
    }
    ASSERT_EQ(dialogs.Shown.size(), 2);
    EXPECT_EQ(dialogs.Shown[0], QStringLiteral("Error|1|invalid name"));
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(0));
}

TEST_F(FrameHandlerTest, InsertNewPutsTheItemAtTheSelectedPlace)
{
    Bind();
    Select(Item(1));
    // With B selected the order becomes A, new item, B. B moves to index 2, and the sort numbers
    // run 1, 2, 3 again.
    Handler->ExecuteTreeCommand(TY_Quarvo::tclpo_InsertNewElement);
    ASSERT_EQ(Items()->Count(), 3);
    EXPECT_EQ(Item(2)->GetUserClassName(), QStringLiteral("B"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Item(i)->SortID, i + 1);
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(1)) << "the new item";
    EXPECT_EQ(NodeOf(Items())->indexOfChild(NodeOf(Item(1))), 1);
    EXPECT_TRUE(TestCollection().Calls.contains(QStringLiteral("BeforeUserAdd")));
}

TEST_F(FrameHandlerTest, AddNewOnAnItemGoesThroughTheShownCollectionFrame)
{
    Bind();
    Select(Item(0));
    // Unlike inserting, adding puts the item at the end: A is selected, but the new item gets
    // index 2.
    Handler->ExecuteTreeCommand(TY_Quarvo::tclpo_AddNewElement);
    ASSERT_EQ(Items()->Count(), 3);
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(2));
    EXPECT_TRUE(TestCollection().Calls.contains(QStringLiteral("BeforeUserAdd")));

    // Without a collection frame the item is added directly.
    Link(false);
    Bind();
    Select(Item(0));
    Handler->ExecuteTreeCommand(TY_Quarvo::tclpo_AddNewElement);
    EXPECT_EQ(Items()->Count(), 4);
    EXPECT_EQ(Handler->FrameSelectedClass(), Item(3));
}

TEST_F(FrameHandlerTest, CopyAndPasteGiveADeepEqualObject)
{
    Bind();
    Select(Item(0));
    // Changed in the model behind the shown frame, so the copy has to take the value from the
    // object and not from the edit.
    Item(0)->SetPVString(1, QStringLiteral("Copied"));
    Handler->CopyToClipboard();
    Select(Item(1));
    Handler->PasteFromClipboard(TY_Quarvo::tclpo_PasteClass);
    EXPECT_TRUE(Item(1)->Compare_ClassIdenticalWith(Item(0)));
    EXPECT_EQ(NodeOf(Item(1))->text(0), QStringLiteral("Copied"));
    std::vector<RecordedFrameEvent> events = Target.Flush();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Kind, yfn_PropertyChange);
    EXPECT_EQ(events.back().Sender.Resolve(Root.get()), Item(1));
    // The frame of B is on screen during the paste and has to show the new name without another
    // selection.
    EXPECT_EQ(static_cast<TYTestFrame_ItemFrame*>(Handler->Frames().at(0))->EDName()->text(),
              QStringLiteral("Copied"));
}

TEST_F(FrameHandlerTest, PasteTakesOnlyAWellFormedObjectTheTargetAccepts)
{
    Bind();
    Select(Items());
    Handler->CopyToClipboard();  // a collection: no item may take it
    Select(Item(0));
    Handler->PasteFromClipboard(TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(Item(0)->GetUserClassName(), QStringLiteral("A"));
    EXPECT_EQ(Items()->Count(), 2);

    const QString format = TY_Quarvo::QuarvoClassClipboardFormat();
    auto put = [&](const QByteArray& Bytes, const QString& Format) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        auto* data = new QMimeData;
        data->setData(Format, Bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    };
    // The length is given because the bytes contain a zero, where a plain string would end.
    put(QByteArray("\x01\x00", 2), QStringLiteral("text/plain"));
    Handler->PasteFromClipboard(TY_Quarvo::tclpo_PasteClass);
    EXPECT_EQ(Item(0)->GetUserClassName(), QStringLiteral("A")) << "another format";

    // The letter g is no hex digit, so the escape ends after 07 and the data is one byte 7
    // followed by the word.
    put(QByteArray("\x07garbage"), format);
    try {
        Handler->PasteFromClipboard(TY_Quarvo::tclpo_PasteClass);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1631);
    }
    EXPECT_EQ(Item(0)->GetUserClassName(), QStringLiteral("A"));

    // One byte above the limit, with the same first byte as the data that raised error 1631. That
    // no error comes now shows that the size is checked before the content is read.
    QByteArray huge(TQuarvoFrameHandler::MaxClipboardBytes + 1, '\0');
    huge[0] = '\x07';
    put(huge, format);
    Handler->PasteFromClipboard(TY_Quarvo::tclpo_PasteClass);  // too large: not read, no error
    Handler->TreePopupMenuPopup();
    EXPECT_FALSE(PopupItem("PopCmdPaste")->isVisible());
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(Kinds().empty());
}

TEST_F(FrameHandlerTest, ReplaceAsksFirstWithNoAsTheDefault)
{
    Bind();
    Select(Items());
    Handler->CopyToClipboard();
    // The clipboard holds two items and the collection now three, so a count of 3 means kept and 2
    // means replaced.
    Items()->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(QStringLiteral("C"));
    // Enter in the real question keeps everything.
    WidgetTest::WhenModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    // No recorder exists yet, so the real message box opens. This call blocks until the key press
    // arranged above closes it, which is why that had to be arranged first.
    Handler->PasteFromClipboard(TY_Quarvo::tclpo_ReplaceItems);
    EXPECT_EQ(Items()->Count(), 3);
    RecordingDialogs dialogs;
    dialogs.Answer = mrNo;
    Handler->PasteFromClipboard(TY_Quarvo::tclpo_ReplaceItems);
    EXPECT_EQ(Items()->Count(), 3);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown[0].startsWith(QStringLiteral("Confirmation|3|Do you really want to replace")));
    EXPECT_EQ(dialogs.LastDefaultPos, 2);
    dialogs.Answer = mrYes;
    Handler->PasteFromClipboard(TY_Quarvo::tclpo_ReplaceItems);
    EXPECT_EQ(Items()->Count(), 2);
    EXPECT_EQ(NodeOf(Items())->childCount(), 2);
    QGuiApplication::clipboard()->clear();
}

TEST_F(FrameHandlerTest, CommandsWithoutTreeOrSelectionDoNothing)
{
    // Has a target but was never linked to a tree or a panel. Yes is the prepared answer, so a
    // command that went ahead without a selection would not be stopped by its question.
    TQuarvoFrameHandler alone;
    alone.SetMsgHandler(&Target);
    RecordingDialogs dialogs;
    dialogs.Answer = mrYes;
    for (auto command : {TY_Quarvo::tclpo_DeleteElement, TY_Quarvo::tclpo_AddNewElement,
                         TY_Quarvo::tclpo_InsertNewElement, TY_Quarvo::tclpo_ExpandElement})
        alone.ExecuteTreeCommand(command);
    alone.PasteFromClipboard(TY_Quarvo::tclpo_ReplaceItems);
    alone.CopyToClipboard();
    alone.TreePopupMenuPopup();
    EXPECT_TRUE(dialogs.Shown.isEmpty());
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(alone.GetHelpID(), -1);
}

}  // namespace
