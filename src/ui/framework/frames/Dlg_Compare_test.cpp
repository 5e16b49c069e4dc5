/*
 * Runs the class compare, property compare and protocol dialogs on small object trees and checks
 * what they show and what they change. The class compare tests put a fake view behind the factory
 * and keep a raw pointer to it, so that they can change tool states and fire its callback. A click
 * on a dialog button makes the dialog ask the fake for the matching items of the left result tree,
 * and the tests then read the changed Left. The property compare tests write the compare state
 * straight into an element instead of running a comparison. RecordingDialogs answers the
 * confirmations, so the tests need no user.
 */
#include "core/EQuarvoError.h"
#include "core/TY_QuarvoCompare.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/testsupport/FrameHandlerTestModel.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <array>

namespace {

// The compare view as the dialogs drive it: the left result tree, the tool
// states the test sets, and the items the test marks as selected.
class FakeCompareView : public IQuarvoClassCompareView {
public:
    // The dialog takes this widget as its child and destroys it, so the fake does not delete it.
    // QPointer turns null at that moment instead of dangling.
    QPointer<QWidget> View = new QWidget;
    QString Left, Right;
    TY_Quarvo* First = nullptr;
    TClassCompareDisplay Display = ccmpstd_All;
    // Indexed directly by tool number without a range check; eight entries cover 0 to 7, which
    // includes the action tools 4 to 7.
    std::array<bool, 8> Tools{true, true, true, true, true, true, true, true};
    std::vector<TY_Quarvo*> Selected;
    int Updates = 0;

    QWidget* Widget() override { return View; }
    void SetLeftCaption(const QString& C) override { Left = C; }
    void SetRightCaption(const QString& C) override { Right = C; }
    QString GetLeftCaption() const override { return Left; }
    void InitClassConnection(TY_Quarvo* FirstItem) override { First = FirstItem; }
    void CheckDisplayOption() override {}
    void SetClassCompareDisplay(TClassCompareDisplay D) override { Display = D; }
    bool ToolEnabled(int Tool) const override { return Tools[size_t(Tool)]; }
    void GetSyncClasses(std::vector<TY_Quarvo*>& Target, bool SelectedOnly,
                        const QList<TClassCompareState>& States) override
    {
        // Visits an item before its children and goes on below an item that did not match, so a
        // differing child of an unchanged parent is still found. It is a std::function because the
        // lambda has to call itself.
        std::function<void(TY_Quarvo*)> walk = [&](TY_Quarvo* Item) {
            if (States.contains(Item->Compare_GetCompareState()) &&
                (!SelectedOnly || std::find(Selected.begin(), Selected.end(), Item) != Selected.end()))
                Target.push_back(Item);
            for (TY_Object* o : Item->Items())
                if (o->IsQuarvo()) walk(static_cast<TY_Quarvo*>(o));
        };
        // Without a connected tree Target stays as the caller passed it. Matches are appended,
        // never replacing what Target already holds.
        if (First) walk(First);
    }
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override {}
    void Expand() override {}
    void Collapse() override {}
    void SetVisibleItemsOnly(bool) override {}
    void SetDragDropSupport(bool) override {}
};

// Shared ground for the dialog tests: Left is {A, B}, Right is {A, C, B}, so C is missing from the
// left side and stands between two items both sides have.
class CompareDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        TestCollection() = TestCollectionConfig();
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
        // The dialog receives ownership of the view while the fixture keeps only the raw pointer.
        // With two dialogs open, View belongs to the one created last; once that dialog is gone,
        // the pointer must not be used.
        SetQuarvoClassCompareViewFactory([this](QWidget*) {
            auto view = std::make_unique<FakeCompareView>();
            View = view.get();
            return view;
        });
        Left = MakeRoot({"A", "B"});
        Right = MakeRoot({"A", "C", "B"});
        // Taken before any dialog touches Left, as the reference for the cancel test.
        Before = Left->CreateRootClassCopy();
    }
    void TearDown() override
    {
        // The installed factory captures this fixture, so it has to be removed before the fixture
        // is destroyed.
        SetQuarvoClassCompareViewFactory(nullptr);
        TestCollection() = TestCollectionConfig();
    }
    // Both roots get the same name, which leaves their items as the difference a comparison can
    // find.
    static QuarvoPtr<TYTestFrame_Root> MakeRoot(std::initializer_list<const char*> Names)
    {
        QuarvoPtr<TYTestFrame_Root> root = TY_Quarvo::CreateRoot<TYTestFrame_Root>();
        root->SetUserClassName(QStringLiteral("R"));
        for (const char* name : Names)
            root->Collection()->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(
                QString::fromLatin1(name));
        return root;
    }
    static QStringList Names(TYTestFrame_Root* Root)
    {
        QStringList names;
        for (int i = 0; i < Root->Collection()->Count(); ++i)
            names << Root->Collection()->CollectionItemClass(i)->GetUserClassName();
        return names;
    }
    // Opens without a modal loop: show() returns and the test goes on with the live dialog. The
    // start view is 1, which the first test expects to be the display of all differences.
    std::unique_ptr<TDlg_CompareClasses> Open(bool ReadOnly)
    {
        auto dialog = std::make_unique<TDlg_CompareClasses>();
        dialog->Prepare(Left.get(), Right.get(), QStringLiteral("Compare"), QStringLiteral("Main"), QString(),
                        QStringLiteral("Target"), QStringLiteral("Source"), -1, 1, ReadOnly);
        dialog->show();
        return dialog;
    }

    // Members are destroyed in reverse order, so declaring the registry first keeps it alive until
    // the trees below are gone.
    ScopedClassRegistry Registry;
    // Not owned; null until a dialog has asked the factory for a view.
    FakeCompareView* View = nullptr;
    QuarvoPtr<TYTestFrame_Root> Left, Right;
    QuarvoPtr<TY_Quarvo> Before;
};

TEST_F(CompareDialogTest, ShowingComparesIntoResultTreesAndAppliesTheStartView)
{
    auto dialog = Open(false);
    ASSERT_NE(View, nullptr);
    ASSERT_NE(View->First, nullptr);
    // The roots themselves match and only their children differ, hence this state and not one for
    // differing properties.
    EXPECT_EQ(View->First->Compare_GetCompareState(), ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(View->Display, ccmpstd_AllDiffs);
    EXPECT_TRUE(dialog->ViewButton(1)->isChecked());
    EXPECT_EQ(View->Left, QStringLiteral("Target"));
    // View buttons are indexed like the start view: 1 gave all differences, 3 gives the new
    // elements only.
    dialog->ViewButton(3)->click();
    EXPECT_EQ(View->Display, ccmpstd_New);
}

TEST_F(CompareDialogTest, ReadOnlyDisablesEveryActionWhateverTheViewSays)
{
    // The fake reports all tools as enabled, so the disabled buttons can only come from the
    // read-only flag.
    auto dialog = Open(true);
    using B = TDlg_CompareClasses;
    for (B::TActionButton b : {B::ab_SyncSelected, B::ab_SyncAll, B::ab_DeleteSelected, B::ab_DeleteAll})
        EXPECT_FALSE(dialog->ActionButton(b)->isEnabled()) << b;
    // From here View is the fake of this second dialog, and the tool change below does not concern
    // the read-only one.
    auto editable = Open(false);
    EXPECT_TRUE(editable->ActionButton(B::ab_SyncAll)->isEnabled());
    // Tool 5 is action 1, synchronise all: the tool number is the action number plus 4. Changing
    // the array alone tells the dialog nothing; the callback makes it read the states again.
    View->Tools[5] = false;
    View->OnToolStateChanged();
    EXPECT_FALSE(editable->ActionButton(B::ab_SyncAll)->isEnabled());
    EXPECT_TRUE(editable->ActionButton(B::ab_SyncSelected)->isEnabled());
}

TEST_F(CompareDialogTest, SynchronizeAllAlsoFixesTheOrderTheAddedItemsLeave)
{
    auto dialog = Open(false);
    dialog->ActionButton(TDlg_CompareClasses::ab_SyncAll)->click();
    // Adding C behind the existing items would leave A, B, C. The expected A, C, B therefore needs
    // the order to be synchronised as well.
    EXPECT_EQ(Names(Left.get()), (QStringList{"A", "C", "B"}));
    EXPECT_TRUE(Left->Compare_ClassIdenticalWith(Right.get()));
    EXPECT_TRUE(dialog->UserAction());
}

TEST_F(CompareDialogTest, CancelAfterASynchronisationRestoresLeft)
{
    struct Case {
        const char* Name;
        bool Synchronise;
    };
    // The first case leaves Left equal to Before again, so the second one starts from the same
    // content.
    for (const Case c : {Case{"after an action", true}, Case{"without an action", false}}) {
        SCOPED_TRACE(c.Name);
        // Read anew in each round, since restoring Left may replace its item objects. The address
        // tells an untouched tree from a restored one with equal content.
        TY_Quarvo* itemBefore = Left->Collection()->CollectionItemClass(0);
        // Has to be set up before the call below, which returns only when the modal dialog has
        // ended.
        WidgetTest::WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDlg_CompareClasses*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (c.Synchronise) dialog->ActionButton(TDlg_CompareClasses::ab_SyncAll)->click();
            dialog->ButtonCancel()->click();
        });
        EXPECT_FALSE(ShowCompareClassesDlg(Left.get(), Right.get(), QStringLiteral("Compare"), QString(),
                                           QString(), QString(), QString(), -1, 0, false));
        EXPECT_TRUE(Left->Compare_ClassIdenticalWith(Before.get()));
        if (!c.Synchronise)
            EXPECT_EQ(Left->Collection()->CollectionItemClass(0), itemBefore) << "untouched, not restored";
    }
    // With the factory removed the function returns false without opening a dialog, so no modal
    // handler is prepared.
    SetQuarvoClassCompareViewFactory(nullptr);
    EXPECT_FALSE(ShowCompareClassesDlg(Left.get(), Right.get(), QString(), QString(), QString(), QString(),
                                       QString(), -1, 0, false))
        << "no compare view installed";
}

TEST_F(CompareDialogTest, DeletingAdditionalItemsAsksFirst)
{
    std::swap(Left, Right);  // the target now has C additionally
    auto dialog = Open(false);
    // Catches the confirmation and answers it with Answer; the text and the default button are
    // kept for the checks.
    RecordingDialogs dialogs;
    // First the refusal: the tree must keep C, although the question was asked. The same click
    // with mrYes then removes it.
    dialogs.Answer = mrNo;
    dialog->ActionButton(TDlg_CompareClasses::ab_DeleteAll)->click();
    EXPECT_EQ(Names(Left.get()), (QStringList{"A", "C", "B"}));
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(
        dialogs.Shown[0],
        QStringLiteral(
            "Confirmation|3|1 Element(s) from 'Target' will be removed.\nDo you really want to continue?"));
    EXPECT_EQ(dialogs.LastDefaultPos, 1) << "Yes";
    dialogs.Answer = mrYes;
    dialog->ActionButton(TDlg_CompareClasses::ab_DeleteAll)->click();
    EXPECT_EQ(Names(Left.get()), (QStringList{"A", "B"}));
}

// Inherits the registered test classes and MakeRoot; a class of its own only gives these tests
// their own suite name.
class ComparePropertiesTest : public CompareDialogTest {};

TEST_F(ComparePropertiesTest, EachStateShowsItsCommentAndOnlyWithOptionBitZeroItsAction)
{
    QuarvoPtr<TYTestFrame_Item> item = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    QuarvoPtr<TYTestFrame_Item> other = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    struct Case {
        TClassCompareState State;
        const char* Action;  // empty: none
        const char* Comment;
        // Null means the same comment as with the action, unlike Action, where an empty string
        // means that there is none.
        const char* CommentWithoutAction;
    };
    const Case cases[] = {
        {ccmpst_Unknown, "", "", ""},
        {ccmpst_SameClass, "", "The elements are identical.", nullptr},
        {ccmpst_SameClassChildsDifferent, "Assign properties", "The elements have differeing properties.",
         nullptr},
        {ccmpst_SameClassPropsDifferent, "Assign properties", "The elements have differeing properties.",
         nullptr},
        {ccmpst_NewClass, "Delete element in target", "The element is additionally present in the target.",
         nullptr},
        {ccmpst_NewChildClass, "", "The parent element (?) is additionally present in the target.", nullptr},
        {ccmpst_MissingClass, "Add element to the target", "The element can be added to the target.",
         "The element is not present in the target."},
        {ccmpst_MissingChildClass, "", "The parent element (?) can be added to the target.",
         "The element is not present in the target."},
        {ccmpst_DifferentItemsOrder, "Assign order", "The order of the elements is different.", nullptr},
    };
    for (const Case& c : cases) {
        // Each state runs twice, once with option bit 0 set and once without, and gets a fresh
        // dialog each time.
        for (const int options : {1, 0}) {
            SCOPED_TRACE(testing::Message() << int(c.State) << " options " << options);
            // Sets the result a comparison would have left, which also reaches states that are
            // awkward to produce with real trees.
            item->Compare_QuarvoCompareNeeded()->CompareState = c.State;
            TDlg_CompareProperties dialog;
            dialog.Prepare(item.get(), other.get(), QStringLiteral("Target"), options, &TestFrameRegistry());
            const bool action = options == 1 && *c.Action;
            // The dialog is not shown here, so isVisible() would be false for any button;
            // isVisibleTo() tells whether it would appear with the dialog.
            EXPECT_EQ(dialog.BTAction()->isVisibleTo(&dialog), action);
            if (action) EXPECT_EQ(dialog.BTAction()->text(), QString::fromLatin1(c.Action));
            // For ccmpst_MissingClass, options 1 expects "can be added" and options 0 "is not
            // present"; for ccmpst_NewClass the field is null and both runs expect the same text.
            const char* comment = options == 0 && c.CommentWithoutAction ? c.CommentWithoutAction : c.Comment;
            EXPECT_EQ(dialog.LBComment()->text(), QString::fromLatin1(comment));
        }
    }
}

TEST_F(ComparePropertiesTest, BothSidesShowTheirFramesUnderTheTransparentPanel)
{
    QuarvoPtr<TYTestFrame_Item> left = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    QuarvoPtr<TYTestFrame_Item> right = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    left->SetUserClassName(QStringLiteral("A"));
    right->SetUserClassName(QStringLiteral("X"));
    left->Compare_QuarvoCompareNeeded()->CompareState = ccmpst_SameClassPropsDifferent;
    TDlg_CompareProperties dialog;
    dialog.Prepare(left.get(), right.get(), QStringLiteral("Target"), 1, &TestFrameRegistry());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Comparison of: A"));
    // The elements differ only in their user class name, so the list has exactly one entry.
    EXPECT_EQ(dialog.DifferentProperties(), QStringList{QStringLiteral("1")});
    dialog.show();
    ASSERT_EQ(dialog.LeftFrameHandler()->Frames().size(), 1u);
    ASSERT_EQ(dialog.RightFrameHandler()->Frames().size(), 1u);
    // The static_cast relies on TestFrameRegistry() supplying this frame type for the test item.
    auto* rightFrame = static_cast<TYTestFrame_ItemFrame*>(dialog.RightFrameHandler()->Frames()[0]);
    EXPECT_EQ(rightFrame->EDName()->text(), QStringLiteral("X"));
    EXPECT_EQ(rightFrame->EDName()->palette().color(QPalette::Text), QColor(Qt::red))
        << "a differing property";
    ASSERT_NE(dialog.TransparentPanel(), nullptr);
    // childAt() expects coordinates of the widget it is called on, so a point inside the edit is
    // mapped to the panel's parent. It returns the topmost child there, which must be the panel
    // and not the edit's frame.
    const QPoint onEdit =
        rightFrame->EDName()->mapTo(dialog.TransparentPanel()->parentWidget(), QPoint(5, 5));
    EXPECT_EQ(dialog.TransparentPanel()->parentWidget()->childAt(onEdit), dialog.TransparentPanel())
        << "the frames can be seen, not edited";
    EXPECT_EQ(dialog.width(), 2 * (320 + 10));

    // A removal asks first.
    left->Compare_QuarvoCompareNeeded()->CompareState = ccmpst_NewClass;
    // The state was changed after the dialog was shown, so the question appears only if
    // TryAction() reads the current state. Refusing gives false and the dialog may not end with
    // OK.
    RecordingDialogs dialogs;
    dialogs.Answer = mrNo;
    EXPECT_FALSE(dialog.TryAction());
    dialogs.Answer = mrYes;
    EXPECT_TRUE(dialog.TryAction());
    EXPECT_EQ(dialogs.Shown.size(), 2);
}

TEST_F(ComparePropertiesTest, AMissingElementShowsItsCaptionAndADifferentOrderTheItems)
{
    QuarvoPtr<TYTestFrame_Item> left = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    QuarvoPtr<TYTestFrame_Item> right = TY_Quarvo::CreateRoot<TYTestFrame_Item>();
    using V = TComparePanelView;
    struct Case {
        TClassCompareState State;
        V Left, Right;
    };
    // The state is seen from the left, the target: a missing element empties the left side, a new
    // one empties the right side.
    const Case cases[] = {
        {ccmpst_SameClassPropsDifferent, V::Properties, V::Properties},
        {ccmpst_MissingClass, V::Empty, V::Properties},
        {ccmpst_MissingChildClass, V::Empty, V::Properties},
        {ccmpst_NewClass, V::Properties, V::Empty},
        {ccmpst_NewChildClass, V::Properties, V::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.State));
        left->Compare_QuarvoCompareNeeded()->CompareState = c.State;
        TDlg_CompareProperties dialog;
        dialog.Prepare(left.get(), right.get(), QStringLiteral("Target"), 1, &TestFrameRegistry());
        EXPECT_EQ(dialog.LeftPanelView(), c.Left);
        EXPECT_EQ(dialog.RightPanelView(), c.Right);
        dialog.show();
        EXPECT_EQ(dialog.LeftMissingPanel()->isVisible(), c.Left == V::Empty);
        EXPECT_EQ(dialog.RightMissingPanel()->isVisible(), c.Right == V::Empty);
        // The side without the element builds no frames of the copy it holds.
        EXPECT_EQ(dialog.LeftFrameHandler()->Frames().size(), c.Left == V::Properties ? 1u : 0u);
        EXPECT_EQ(dialog.RightFrameHandler()->Frames().size(), c.Right == V::Properties ? 1u : 0u);
        EXPECT_FALSE(dialog.LeftItemList()->isVisible());
        // An empty side keeps its full width, so the dialog stays at 660 as with two sets of
        // frames.
        EXPECT_EQ(dialog.width(), 2 * (320 + 10));
    }
    {
        TDlg_CompareProperties dialog;
        left->Compare_QuarvoCompareNeeded()->CompareState = ccmpst_MissingClass;
        // The captions are already set by Prepare(); this dialog is never shown.
        dialog.Prepare(left.get(), right.get(), QStringLiteral("Target"), 1, &TestFrameRegistry());
        EXPECT_EQ(dialog.LeftMissingPanel()->Caption(),
                  QStringLiteral("The element is not present in the target."));
        EXPECT_EQ(dialog.RightMissingPanel()->Caption(),
                  QStringLiteral("The object is not present in the source."));
    }

    // A different order: both sides list their items, nothing lies over them.
    QuarvoPtr<TYTestFrame_Root> first = MakeRoot({"A", "B", "C"});
    QuarvoPtr<TYTestFrame_Root> second = MakeRoot({"B", "A", "C"});
    // The state sits on the collection, not on the root, because the collection is what holds the
    // order, and it is the collections that are passed to Prepare().
    first->Collection()->Compare_QuarvoCompareNeeded()->CompareState = ccmpst_DifferentItemsOrder;
    TDlg_CompareProperties dialog;
    dialog.Prepare(first->Collection(), second->Collection(), QStringLiteral("Target"), 1,
                   &TestFrameRegistry());
    dialog.show();
    EXPECT_EQ(dialog.LeftPanelView(), V::List);
    ASSERT_TRUE(dialog.LeftItemList()->isVisible());
    ASSERT_TRUE(dialog.RightItemList()->isVisible());
    const auto texts = [](QListWidget* List) {
        QStringList names;
        for (int i = 0; i < List->count(); ++i)
            names << List->item(i)->text();
        return names;
    };
    EXPECT_EQ(texts(dialog.LeftItemList()), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(texts(dialog.RightItemList()), (QStringList{"B", "A", "C"}));
    // No panel is created in this view at all, so the accessor gives null and callers have to
    // allow for that.
    EXPECT_EQ(dialog.TransparentPanel(), nullptr);
    EXPECT_EQ(dialog.width(), 800);
    EXPECT_FALSE(dialog.LeftMissingPanel()->isVisible());
}

TEST(ProtokollDialog, ShowsTheLinesAndSavesThemWithLineBreaksOfTheFileFormat)
{
    TDlgShowProtokoll dialog;
    dialog.Prepare({QStringLiteral("first"), QStringLiteral("zweite Zeile ä")}, QStringLiteral("Log"),
                   QStringLiteral("What happened:"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Log"));
    EXPECT_EQ(dialog.Label()->text(), QStringLiteral("What happened:"));
    EXPECT_TRUE(dialog.Memo()->isReadOnly());
    EXPECT_EQ(dialog.size(), QSize(800, 600));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.log"));
    dialog.SaveTo(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with the UTF-8 byte order mark, and the last line ends with CR LF too. It
    // was opened without QIODevice::Text, which would turn CR LF into LF and hide a wrong line
    // break.
    EXPECT_EQ(f.readAll(),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("first\r\nzweite Zeile ä\r\n").toUtf8());
    // The folder "missing" does not exist, so the file cannot be created and the failure must
    // arrive as an exception.
    EXPECT_THROW(dialog.SaveTo(dir.filePath(QStringLiteral("missing/out.log"))), EQuarvoError);
}

}  // namespace
