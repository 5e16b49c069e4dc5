/*
 * Checks the button layout function with a table of option sets, and the collection frame by
 * binding it to a small test collection. The fixture resets a shared configuration around each
 * test, and a test sets the options there before it calls Bind, since the frame reads them on
 * binding. Results are checked in the collection, in the list and its buttons, and in the recorded
 * dialogs and host events.
 */
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTreeWidgetItem>

namespace {

// Expected slots are listed in enum order, not in the order on screen, so a row reads as one slot
// number per button.
TEST(CollectionButtonLayout, PlacesTheVisibleButtonsOnTheirSlots)
{
    using F = TCollectionFrameOptions;
    using B = TCollectionFrameButtons;
    constexpr int h = -1;
    struct Case {
        const char* Name;
        F Options;
        B Buttons;
        quint16 Max;
        bool Column;
        // Add, Insert, Duplicate, Delete, Up, Down, Work, Import, ImportCol, Export
        std::array<int, csb_Count> Slots;
    };
    // In "special order" Up gets 1 and Delete 2, because the special set places the move buttons
    // before Delete, and Export appears in slot 4 through tcfbtn_ExportCol alone. "one item at
    // most" sets two other options as well, and both lose to the maximum of 1.
    const Case cases[] = {
        {"design", F(), B(), 0, true, {0, 1, 2, 3, 4, 5, 6, h, h, h}},
        {"special delete and export",
         F(tcfb_SpecialButtonSet),
         B(tcfbtn_Delete | tcfbtn_Export),
         0,
         true,
         {h, h, h, 0, h, h, h, h, h, 1}},
        {"special order",
         F(tcfb_SpecialButtonSet),
         B(tcfbtn_Add | tcfbtn_Up | tcfbtn_Delete | tcfbtn_ImportCol | tcfbtn_ExportCol),
         0,
         true,
         {0, h, h, 2, 1, h, h, h, 3, 4}},
        {"only move and delete", F(tcfb_onlymovedeletebuttons), B(), 0, true, {h, h, h, 0, 1, 2, 3, h, h, h}},
        {"hidden column", F(tcfb_hidebuttons), B(), 0, false, {0, 1, 2, 3, 4, 5, 6, h, h, h}},
        {"no work button",
         F(tcfb_hideworkbutton | tcfb_onlymovedeletebuttons),
         B(),
         0,
         true,
         {h, h, h, 0, 1, 2, h, h, h, h}},
        {"one item at most",
         F(tcfb_SpecialButtonSet | tcfb_onlymovedeletebuttons),
         B(tcfbtn_Up | tcfbtn_Export | tcfbtn_Work),
         1,
         true,
         {0, h, h, 1, h, h, h, h, h, h}},
        {"maximum above one", F(), B(), 2, true, {0, 1, 2, 3, 4, 5, 6, h, h, h}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as the loop would otherwise not tell which case
        // broke.
        SCOPED_TRACE(c.Name);
        const TCollectionButtonLayout l = CollectionButtonLayout(c.Options, c.Buttons, c.Max);
        EXPECT_EQ(l.ColumnVisible, c.Column);
        EXPECT_EQ(l.Slot, c.Slots);
    }
}

// Counts the key presses that reach a widget, e.g. one the list passed on.
class CollectionKeySpy : public QObject {
public:
    int Presses = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Only counts: the base call returns false, so the event goes on to the watched widget.
        if (Event->type() == QEvent::KeyPress) ++Presses;
        return QObject::eventFilter(Watched, Event);
    }
};

class CollectionFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        // The configuration is one object shared by all tests here, so it is put back to defaults
        // before use and again in TearDown.
        TestCollection() = TestCollectionConfig();
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
        // An arbitrary number that the test of adding expects again as the code of the reported
        // change.
        TestCollection().Options.PropsMsg = 77;
        Root = TY_Quarvo::CreateRoot(TYTestFrame_Root::QClass);
    }
    void TearDown() override { TestCollection() = TestCollectionConfig(); }
    TYTestFrame_Items* Items() const { return static_cast<TYTestFrame_Root*>(Root.get())->Collection(); }
    void Fill(int Count)
    {
        // Names follow the index: Fill(3) gives I0, I1 and I2, so a test can tell which item moved
        // or remained.
        for (int i = 0; i < Count; ++i)
            Items()->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(QStringLiteral("I%1").arg(i));
    }
    // Binding reads the options and SetupEdits fills the list. The frame keeps its own copy of the
    // options, so a test that changes them binds a new frame.
    std::unique_ptr<TYFRM_Collection> Bind()
    {
        auto frame = std::make_unique<TYFRM_Collection>();
        frame->SetPropertyClassObject(Items(), &Host);
        frame->SetupEdits();
        return frame;
    }
    static void Select(TYFRM_Collection& Frame, int Row)
    {
        SelectCurrentItem(Frame.SeriesView(), Frame.SeriesView()->topLevelItem(Row));
    }
    static bool Enabled(const TYFRM_Collection& Frame, TCollectionSlotButton B)
    {
        return Frame.Button(B)->isEnabled();
    }
    static void Key(TYFRM_Collection& Frame, int K, Qt::KeyboardModifiers M = {})
    {
        // sendEvent delivers at once and passes through the frame's event filter, so the outcome
        // can be checked right after the call.
        QKeyEvent press(QEvent::KeyPress, K, M);
        QCoreApplication::sendEvent(Frame.SeriesView(), &press);
    }

    // Members are destroyed in reverse order, so the registry outlives the root. The frames are
    // locals of the test bodies and go before both, which matters because their destructor still
    // visits the items.
    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Root;
    RecordingFrameHost Host;
};

TEST_F(CollectionFrameTest, ListsTheItemsAndPlacesTheButtonsOnTheSlots)
{
    Fill(3);
    TestCollection().Options.CollectionFrameOption = tcfb_SpecialButtonSet;
    TestCollection().Options.CollectionFrameButton = tcfbtn_Delete | tcfbtn_Export;
    auto frame = Bind();
    ASSERT_EQ(frame->SeriesView()->topLevelItemCount(), 3);
    EXPECT_EQ(frame->SeriesView()->topLevelItem(1)->text(0), QStringLiteral("I1"));
    // The frame is never shown, so isVisible would be false for each button; isVisibleTo tells
    // whether it would show along with the frame.
    EXPECT_TRUE(frame->Button(csb_Delete)->isVisibleTo(frame.get()));
    EXPECT_TRUE(frame->Button(csb_Export)->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->Button(csb_Add)->isVisibleTo(frame.get()));
    // Delete sits at 2 and Export at 29, directly below it, although their enum positions are 3
    // and 9.
    EXPECT_EQ(frame->Button(csb_Delete)->y(), TYFRM_Collection::SlotTop(0));
    EXPECT_EQ(frame->Button(csb_Export)->y(), TYFRM_Collection::SlotTop(1));
}

TEST_F(CollectionFrameTest, MovesFollowThePositionWithoutMultiSelect)
{
    Fill(3);
    TestCollection().Options.CollectionFrameOption = tcfb_DisableMultiSelect;
    auto frame = Bind();
    struct Case {
        int Row;
        bool Up, Down;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE(c.Row);
        Select(*frame, c.Row);
        EXPECT_EQ(Enabled(*frame, csb_Up), c.Up);
        EXPECT_EQ(Enabled(*frame, csb_Down), c.Down);
    }
    // Row 2 is still selected from the last case, so I2 moves from index 2 to 1 and the host must
    // hear of it.
    frame->MoveUp();
    EXPECT_EQ(Items()->CollectionItemClass(1)->GetUserClassName(), QStringLiteral("I2"));
    ASSERT_FALSE(Host.Target.Flush().empty());
}

TEST_F(CollectionFrameTest, DeleteNeedsMoreItemsThanTheMinimumAndASelection)
{
    Fill(3);
    // With three items, a minimum of 3 leaves nothing to delete, while a minimum of 2 allows it.
    // Duplicate does not depend on the minimum and is enabled in both passes.
    for (const int min : {3, 2}) {
        SCOPED_TRACE(min);
        TestCollection().Options.MinItemCount = quint16(min);
        auto frame = Bind();
        EXPECT_FALSE(Enabled(*frame, csb_Delete)) << "nothing selected";
        Select(*frame, 0);
        EXPECT_EQ(Enabled(*frame, csb_Delete), min < 3);
        EXPECT_TRUE(Enabled(*frame, csb_Duplicate));
    }
}

TEST_F(CollectionFrameTest, WithoutItemClassOrWhileShownDisabledNothingIsOffered)
{
    Fill(2);
    Host.Disabled = true;
    auto frame = Bind();
    Select(*frame, 0);
    EXPECT_FALSE(Enabled(*frame, csb_Add));
    EXPECT_FALSE(Enabled(*frame, csb_Delete));
    Host.Disabled = false;
    TestCollection().Options.CollectionClass = nullptr;
    // The new frame is bound before the assignment frees the old one, so for a moment both have
    // used the same collection. The old one clears only connections to its own handler and leaves
    // those of the new frame intact.
    frame = Bind();
    for (int b = 0; b < csb_Count; ++b)
        EXPECT_FALSE(Enabled(*frame, TCollectionSlotButton(b))) << b;
    EXPECT_EQ(frame->AddNewElement(QPoint()), nullptr);
    EXPECT_EQ(Items()->Count(), 2);
}

TEST_F(CollectionFrameTest, AddAppendsSelectsAndReportsTheChangeCode)
{
    Fill(1);
    auto frame = Bind();
    TY_Quarvo* item = frame->AddNewElement(QPoint());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Items()->Count(), 2);
    EXPECT_EQ(Items()->CollectionItemClass(1), item);
    ASSERT_EQ(frame->SeriesView()->selectedItems().size(), 1);
    EXPECT_EQ(frame->SeriesView()->indexOfTopLevelItem(frame->SeriesView()->selectedItems()[0]), 1);
    std::vector<RecordedFrameEvent> events = Host.Target.Flush();
    // Exactly one event: adding an item must not report the change twice.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Kind, yfn_PropertyChange);
    EXPECT_EQ(events[0].Code, 77);

    // Takes effect without a new Bind, because the hook is asked on each add, unlike the options.
    TestCollection().AllowAdd = false;
    EXPECT_EQ(frame->AddNewElement(QPoint()), nullptr) << "the collection's hook refuses";
    EXPECT_EQ(Items()->Count(), 2);
}

TEST_F(CollectionFrameTest, AddingAtTheMaximumShowsTheLimitAndAddsNothing)
{
    Fill(3);
    TestCollection().Options.MaxItemCount = 3;
    RecordingDialogs dialogs;
    auto frame = Bind();
    EXPECT_EQ(frame->AddNewElement(QPoint()), nullptr);
    frame->InsertElement();
    EXPECT_EQ(Items()->Count(), 3);
    // One message comes from the add and one from the insert, as both go through CanAddElement.
    ASSERT_EQ(dialogs.Shown.size(), 2);
    EXPECT_EQ(dialogs.Shown[0],
              QStringLiteral("Add new element|2|No additional elements can be added. The maximum "
                             "number of 3 is reached."));
    // The limit is tested before the hook, so the collection must not have been asked.
    EXPECT_FALSE(TestCollection().Calls.contains(QStringLiteral("BeforeUserAdd")));
    EXPECT_TRUE(Host.Target.Flush().empty());
}

TEST_F(CollectionFrameTest, DeleteAsksAndShowsARefusalWithItsReason)
{
    Fill(3);
    TestCollection().RefuseDeleteOf = QStringList{QStringLiteral("I1")};
    RecordingDialogs dialogs;
    auto frame = Bind();
    frame->SeriesView()->selectAll();
    dialogs.Answer = mrNo;
    frame->DeleteElements();
    EXPECT_EQ(Items()->Count(), 3);
    dialogs.Answer = mrYes;
    // Drops the question of the first, declined attempt, so that the comparison below sees only
    // the second.
    dialogs.Shown.clear();
    frame->DeleteElements();
    // The refusal of I1 does not stop the others: I0 and I2 are deleted and I1 stays.
    EXPECT_EQ(Items()->Count(), 1);
    EXPECT_EQ(Items()->CollectionItemClass(0)->GetUserClassName(), QStringLiteral("I1"));
    EXPECT_EQ(dialogs.Shown, (QStringList{QStringLiteral("Confirmation|3|Delete?"),
                                          QStringLiteral("Delete|0|I1 is in use")}));
    EXPECT_EQ(frame->SeriesView()->topLevelItemCount(), 1);
}

TEST_F(CollectionFrameTest, ListKeysRunOnlyVisibleEnabledButtons)
{
    Fill(2);
    RecordingDialogs dialogs;
    dialogs.Answer = mrYes;
    TestCollection().Options.CollectionFrameOption = tcfb_SpecialButtonSet;
    TestCollection().Options.CollectionFrameButton = tcfbtn_Add;
    auto frame = Bind();
    Select(*frame, 0);
    CollectionKeySpy spy;
    // Qt passes a key press that a widget ignores on to its parent, so a spy on the parent shows
    // whether the key was consumed at the list.
    frame->SeriesView()->parentWidget()->installEventFilter(&spy);
    // Proves first that the spy does see unused keys; otherwise the unchanged count after Delete
    // would mean nothing.
    Key(*frame, Qt::Key_F5);
    ASSERT_EQ(spy.Presses, 1) << "a key the list ignores goes on to its parent";
    Key(*frame, Qt::Key_Delete);
    EXPECT_EQ(Items()->Count(), 2) << "the Delete button is hidden";
    EXPECT_TRUE(dialogs.Shown.isEmpty());
    EXPECT_EQ(spy.Presses, 1) << "the Delete key is consumed all the same";
    frame->SeriesView()->parentWidget()->removeEventFilter(&spy);
    // Add is the one button shown, so here the key does reach its action and the count goes from 2
    // to 3.
    Key(*frame, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(Items()->Count(), 3);

    TestCollection().Options.CollectionFrameButton = tcfbtn_Delete;
    frame = Bind();
    Select(*frame, 0);
    Key(*frame, Qt::Key_Delete);
    EXPECT_EQ(Items()->Count(), 2);
}

TEST_F(CollectionFrameTest, AnImportThatReadsNoItemAddsNothing)
{
    Fill(1);
    TestCollection().ImportResult = false;
    auto frame = Bind();
    frame->ImportElement();
    // Shows that the import was really attempted, so the unchanged counts below do not come from
    // an early return.
    EXPECT_TRUE(TestCollection().Calls.contains(QStringLiteral("Import")));
    EXPECT_EQ(Items()->Count(), 1);
    EXPECT_EQ(frame->SeriesView()->topLevelItemCount(), 1);
    EXPECT_TRUE(Host.Target.Flush().empty());
}

TEST_F(CollectionFrameTest, FreeingTheFrameLeavesNoListItemsBehind)
{
    Fill(2);
    {
        // The frame ends with this block while the items live on in the fixture's root.
        auto frame = Bind();
        // Makes sure that a connection existed at all, without which the checks after the block
        // would pass for nothing.
        EXPECT_TRUE(Items()->CollectionItemClass(0)->ListViewUI_HasConnection());
    }
    EXPECT_FALSE(Items()->CollectionItemClass(0)->ListViewUI_HasConnection());
    EXPECT_EQ(Items()->ListViewUI_Handler(), nullptr);
}

}  // namespace
