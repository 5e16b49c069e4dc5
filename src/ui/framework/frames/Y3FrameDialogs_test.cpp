/*
 * Tests the frame dialogs through their non-modal interface, calling Prepare and TryAccept
 * directly so that no test waits in a modal loop. SetUp builds a new tree each time, a root whose
 * collection holds the items Layer and Other, and a frame registry that the frame dialog tests
 * pass to Prepare. The collection's configuration and the invalid name live outside the fixture,
 * so they are put back after use to keep one test from affecting the next.
 */
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3FrameDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

namespace {

// Maps object class names to frame class names; the root has no row, which the first test depends
// on.
constexpr TQuarvoFrameTableRow TestFrameRows[] = {
    {"TYTestFrame_Item", "TYFRM_UserClassName"},
    {"TYTestFrame_Items", "TYFRM_Collection"},
};

class FrameDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        TestCollection() = TestCollectionConfig();
        // Set before AddItem runs below, so the collection already has its item class when Layer
        // and Other are added.
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
        ASSERT_TRUE(Frames.RegisterClass(&TYTestFrame_Item::QClass, &TYFRM_UserClassName::QFrameClass));
        ASSERT_TRUE(Frames.RegisterClass(&TYTestFrame_Items::QClass, &TYFRM_Collection::QFrameClass));
        Root = TY_Quarvo::CreateRoot(TYTestFrame_Root::QClass);
        Layer = AddItem(QStringLiteral("Layer"));
        Other = AddItem(QStringLiteral("Other"));
    }
    void TearDown() override { TestCollection() = TestCollectionConfig(); }
    TYTestFrame_Items* Items() const { return static_cast<TYTestFrame_Root*>(Root.get())->Collection(); }
    TY_Quarvo* AddItem(const QString& Name)
    {
        auto* item = Items()->AddClassToCollection<TYTestFrame_Item>();
        item->SetUserClassName(Name);
        return item;
    }
    static QLineEdit* NameEdit(TFRM_DLG_Frame& Dialog)
    {
        return Dialog.DlgFrame()->findChild<QLineEdit*>(QStringLiteral("EDName"));
    }

    // Members are destroyed in reverse order, so the tree in Root goes first and the class
    // registry last.
    ScopedClassRegistry Registry;
    TQuarvoFrameClasses Frames{TestFrameRows};
    QuarvoPtr<TY_Quarvo> Root;
    TY_Quarvo* Layer = nullptr;
    TY_Quarvo* Other = nullptr;
};

TEST_F(FrameDialogTest, AnObjectWithoutFrameShowsNothing)
{
    TFRM_DLG_Frame dialog;
    EXPECT_FALSE(dialog.Prepare(Frames, Root.get(), QPoint(10, 10), 300, {}, QString()));
    EXPECT_EQ(dialog.DlgFrame(), nullptr);
    // This routine would block in exec if Prepare succeeded, so the call returning at all shows
    // that no dialog was run.
    EXPECT_FALSE(ExecuteFrameDlg(Root.get(), QPoint(10, 10), 300, QString(), {}))
        << "the program's registry has no frame for it either";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FrameDialogTest, TheObjectChangesOnlyOnOk)
{
    // A copy taken beforehand lets the test compare the whole object after the cancel, and not
    // just its name.
    QuarvoPtr<TY_Quarvo> before = Other->CreateCopy();
    {
        TFRM_DLG_Frame dialog;
        ASSERT_TRUE(dialog.Prepare(Frames, Other, QPoint(10, 10), 300, pdeop_ShowHint, QString()));
        EXPECT_EQ(dialog.DlgFrame()->objectName(), QStringLiteral("DlgFrame"));
        EXPECT_TRUE(dialog.DlgFrame()->InDialog());
        EXPECT_FALSE(dialog.DlgFrame()->PostPropertyChangeEnabled());
        // Width 300 less a margin of 5 on each side.
        EXPECT_EQ(dialog.DlgFrame()->width(), 290);
        NameEdit(dialog)->setText(QStringLiteral("Renamed"));
        EXPECT_EQ(Other->GetUserClassName(), QStringLiteral("Other"));
        dialog.reject();
    }
    EXPECT_TRUE(Other->Compare_ClassIdenticalWith(before.get()));

    TFRM_DLG_Frame dialog;
    ASSERT_TRUE(dialog.Prepare(Frames, Other, QPoint(10, 10), 300, {}, QString()));
    NameEdit(dialog)->setText(QStringLiteral("Renamed"));
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(Other->GetUserClassName(), QStringLiteral("Renamed"));
    // The object was filled in place, so it still belongs to the collection.
    EXPECT_EQ(Other->ParentQuarvo, Items());
}

TEST_F(FrameDialogTest, OkRefusesTheNameOfARealSibling)
{
    RecordingDialogs dialogs;
    TFRM_DLG_Frame dialog;
    ASSERT_TRUE(dialog.Prepare(Frames, Other, QPoint(10, 10), 300, {}, QString()));
    // Differs from the sibling Layer only in case, which still counts as a clash.
    NameEdit(dialog)->setText(QStringLiteral("layer"));
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_EQ(dialogs.Shown.last(), QStringLiteral("Input control|1|The name 'layer' is already in use."));
    EXPECT_EQ(Other->GetUserClassName(), QStringLiteral("Other"));
    // The refusal left the dialog usable: the same copy is renamed and accepted in a second try.
    NameEdit(dialog)->setText(QStringLiteral("other"));
    EXPECT_TRUE(dialog.TryAccept()) << "its own name in another case is no clash";
}

TEST_F(FrameDialogTest, CheckValidKeepsTheDialogOpenOnAnInvalidCopy)
{
    RecordingDialogs dialogs;
    TYTestFrame_Item::InvalidName = QStringLiteral("Bad");
    TFRM_DLG_Frame dialog;
    ASSERT_TRUE(dialog.Prepare(Frames, Other, QPoint(10, 10), 300, pdeop_CheckValid, QString()));
    NameEdit(dialog)->setText(QStringLiteral("Bad"));
    EXPECT_FALSE(dialog.TryAccept());
    // The whole list is compared, so a second message about the same fault would fail the test.
    EXPECT_EQ(dialogs.Shown, QStringList{QStringLiteral("Error|1|invalid name")});
    EXPECT_EQ(Other->GetUserClassName(), QStringLiteral("Other"));
    // The name is static, so it would make later tests see "Bad" as invalid if it stayed.
    TYTestFrame_Item::InvalidName.clear();
}

TEST_F(FrameDialogTest, TheCollectionDialogPostsNothingBeforeOk)
{
    RecordingFrameHost host;
    TGRF_ManCollection dialog;
    dialog.Prepare(Items(), QPoint(10, 10), 300, 250);
    TYFRM_Collection* frame = dialog.CollectionFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("CollFrame"));
    EXPECT_FALSE(frame->DoRefresh());
    EXPECT_FALSE(frame->Button(csb_Work)->isVisibleTo(frame));
    // The new item goes into the copy: the real collection still counts 2, and reaches 3 only
    // after TryAccept.
    ASSERT_NE(frame->AddNewElement(QPoint()), nullptr);
    EXPECT_EQ(Items()->Count(), 2);
    EXPECT_TRUE(host.Target.Flush().empty());
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(Items()->Count(), 3);
}

TEST_F(FrameDialogTest, TheNewItemDialogOffersTheCollectionsClasses)
{
    {
        TFRMDLG_NewCollectionItem dialog;
        dialog.Prepare(Items(), QPoint(10, 10), false);
        // No classes are configured yet, so the list is empty, OK is disabled and TryAccept
        // refuses.
        EXPECT_FALSE(dialog.OkEnabled());
        EXPECT_FALSE(dialog.TryAccept());
        EXPECT_EQ(dialog.ResultClass(), nullptr);
    }
    TestCollection().NewClasses = {&TYTestFrame_Item::QClass, &TYTestFrame_OtherItem::QClass};
    {
        TFRMDLG_NewCollectionItem dialog;
        dialog.Prepare(Items(), QPoint(10, 10), false);
        EXPECT_EQ(dialog.ListView()->topLevelItemCount(), 2);
        // Prepare selects the first entry, so picking the second shows that the result follows the
        // selection.
        dialog.ListView()->setCurrentItem(dialog.ListView()->topLevelItem(1));
        EXPECT_TRUE(dialog.TryAccept());
        EXPECT_EQ(dialog.ResultClass(), &TYTestFrame_OtherItem::QClass);
        EXPECT_EQ(dialog.TakeResultInstance(), nullptr) << "the class form hands no instance";
    }
    TFRMDLG_NewCollectionItem dialog;
    dialog.Prepare(Items(), QPoint(10, 10), true);
    EXPECT_TRUE(dialog.TryAccept()) << "the first class is selected";
    QuarvoPtr<TY_Quarvo> instance = dialog.TakeResultInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(&instance->ClassType(), &TYTestFrame_Item::QClass);
    // Two classes were offered; the entry of the instance handed out has left the list.
    EXPECT_EQ(dialog.ListView()->topLevelItemCount(), 1);
}

}  // namespace
