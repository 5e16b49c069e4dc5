/*
 * Exercises the base property frame, the name frame and the sender handle against a small model
 * tree and a host that records what reaches it. Most model-based tests add an item under Root,
 * bind it with SetPropertyClassObject, run SetupEdits so that edits start to count, change a
 * control and then compare the stored name with what the host received. Notifications and tree
 * selections are posted, so they show up only after Host.Target.Flush or an explicit delivery of
 * pending events. The BaseFramePanels cases need no model: they build widget trees and check how
 * searching, highlighting, edit mode and widths pass through nested panels and frames.
 */
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

namespace {

// Members are destroyed in reverse order, so Root goes before Registry, and the tree never
// outlives the registry scope it was built in. Frames are locals of the test bodies and are gone
// before either of them.
class FrameTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        Root = TY_Quarvo::CreateRoot(TYTestFrame_Root::QClass);
        Root->SetUserClassName(QStringLiteral("Root"));
    }
    // The cast is unchecked; it holds because SetUp makes Root from TYTestFrame_Root::QClass. Call
    // it only once SetUp has run.
    TYTestFrame_Items* Items() const { return static_cast<TYTestFrame_Root*>(Root.get())->Collection(); }
    // The name goes straight to the model and not through a frame's duplicate check, so a test can
    // set up any combination of sibling names. The returned pointer is borrowed: it dangles once
    // the item is freed from the collection.
    TYTestFrame_Item* AddItem(const QString& Name)
    {
        auto* item = Items()->AddClassToCollection<TYTestFrame_Item>();
        item->SetUserClassName(Name);
        return item;
    }
    ScopedClassRegistry Registry;
    QuarvoPtr<TY_Quarvo> Root;
    RecordingFrameHost Host;
};

using UserClassNameFrameTest = FrameTestBase;

TEST_F(UserClassNameFrameTest, StoresTheNameTrimmedOnTheRightAndPostsOneChangePerEdit)
{
    TYTestFrame_Item* item = AddItem(QStringLiteral("Old"));
    TYFRM_UserClassName frame;
    frame.SetPropertyClassObject(item, &Host);
    frame.SetupEdits();
    auto* edit = frame.findChild<QLineEdit*>(QStringLiteral("EDName"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("Old"));
    // SetupEdits did change the edit's text, but with the setup flag set, so the change handler
    // must not have posted anything.
    EXPECT_TRUE(Host.Target.Flush().empty()) << "filling the controls is no change";

    // One setText raises one textChanged, hence one event, while the two trailing spaces are
    // dropped from the stored name.
    edit->setText(QStringLiteral("Layer  "));
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral("Layer"));
    std::vector<RecordedFrameEvent> events = Host.Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Kind, yfn_PropertyChange);
    EXPECT_EQ(events[0].Code, 208);
    EXPECT_EQ(events[0].Sender.Resolve(Root.get()), item);

    edit->clear();
    EXPECT_EQ(Host.Target.Flush().size(), 1u) << "emptying the edit is a change too";
    // The edit was emptied and flushed first, so the count covers the keys alone. The third key, a
    // space, leaves the stored name at "ab" and still posts: notifications follow the edit's text,
    // not a difference in the stored value.
    QTest::keyClicks(edit, QStringLiteral("ab "));
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral("ab"));
    EXPECT_EQ(Host.Target.Flush().size(), 3u) << "one notification per keystroke";
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("captions"))) << "the name refreshes the captions";
}

TEST_F(UserClassNameFrameTest, NotificationsFollowTheBindingAndTheSwitch)
{
    TYTestFrame_Item* item = AddItem(QStringLiteral("A"));
    TYFRM_UserClassName frame;
    auto* edit = frame.findChild<QLineEdit*>(QStringLiteral("EDName"));

    // Without PostPropertyChange no 100, yet the tree change still goes out.
    frame.SetPropertyClassObject(item, &Host);
    frame.SetupEdits();
    // The switch holds back the property change alone. The edit below and PostTVChangeMsg would
    // otherwise give two events; the single one left must be the tree change, with code 0.
    frame.SetPostPropertyChange(false);
    edit->setText(QStringLiteral("B"));
    frame.PostTVChangeMsg();
    std::vector<RecordedFrameEvent> events = Host.Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Kind, yfn_TreeChange);
    EXPECT_EQ(events[0].Code, 0);

    // A second argument that is no host leaves the frame quiet.
    Host.Calls.clear();
    QObject notAHost;
    frame.SetPostPropertyChange(true);
    // Binding again replaces the earlier host, so the recording host must hear nothing from here
    // on although it is still alive.
    frame.SetPropertyClassObject(item, &notAHost);
    EXPECT_EQ(frame.FrameHost(), nullptr);
    edit->setText(QStringLiteral("C"));
    frame.PostTVChangeMsg();
    frame.SelectTVNode(item, true);
    frame.SetFocusToTreeView();
    // Tree selection is queued, so without running the event loop the empty call list below would
    // prove nothing about SelectTVNode.
    QCoreApplication::processEvents();
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral("C")) << "the value is still stored";
    EXPECT_TRUE(Host.Target.Flush().empty());
    EXPECT_TRUE(Host.Calls.isEmpty());
    EXPECT_TRUE(frame.CheckFrameValid(true));
}

TEST_F(UserClassNameFrameTest, HelpModeShowsTheSampleName)
{
    TYFRM_UserClassName frame;
    auto* edit = frame.findChild<QLineEdit*>(QStringLiteral("EDName"));
    // No object is bound at this point, so the help modes must work without one. Mode 1 puts in
    // the sample text and mode 2 empties the edit again.
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(edit->text(), QStringLiteral("S3SCHDAT"));
    frame.SetHelpCtrlClassMode(2);
    EXPECT_TRUE(edit->text().isEmpty());
}

// A frame that counts its validity checks and can fail while it fills.
class CountingFrame : public TY3PropertyFrame {
public:
    using TY3PropertyFrame::TY3PropertyFrame;
    int ValidCalls = 0;
    bool Valid = true;
    bool ThrowInFill = false;
    bool FrameIsValid(bool ShowErrorMessage) override
    {
        ++ValidCalls;
        // The count goes up before the verdict, so a refusing frame is counted as asked. With
        // Valid false the base check is skipped.
        return Valid && TY3PropertyFrame::FrameIsValid(ShowErrorMessage);
    }

protected:
    void FillEdits() override
    {
        if (ThrowInFill) throw std::runtime_error("fill failed");
    }
};

using BaseFrameTest = FrameTestBase;

TEST_F(BaseFrameTest, CheckFrameValidAsksNoFrameWhileShownDisabledAndStopsAtTheFirstRefusal)
{
    TYTestFrame_Item* item = AddItem(QStringLiteral("A"));
    CountingFrame frame;
    // The sub frames belong to the outer frame as its Qt children and have neither object nor host
    // of their own; the disabled state that matters is that of the frame on which the check is
    // started.
    auto* sub1 = new CountingFrame(&frame);
    auto* sub2 = new CountingFrame(&frame);
    frame.SetPropertyClassObject(item, &Host);

    Host.Disabled = true;
    sub1->Valid = false;
    // sub1 would refuse, so a true result with a total of 0 calls shows that the whole walk is
    // skipped, not that its answer is ignored.
    EXPECT_TRUE(frame.CheckFrameValid(true));
    EXPECT_EQ(frame.ValidCalls + sub1->ValidCalls + sub2->ValidCalls, 0);

    Host.Disabled = false;
    EXPECT_FALSE(frame.CheckFrameValid(true));
    // The order is the frame itself, then its sub frames as created: 1 call, 1 call with the
    // refusal, then 0 for sub2.
    EXPECT_EQ(frame.ValidCalls, 1);
    EXPECT_EQ(sub1->ValidCalls, 1);
    EXPECT_EQ(sub2->ValidCalls, 0) << "the check ends at the first refusal";
}

TEST_F(BaseFrameTest, AutoClassValidShowsTheObjectsMessageAsAnError)
{
    TYTestFrame_Item* item = AddItem(QStringLiteral("Bad"));
    // InvalidName is static and outlives the fixture, so it is cleared at the end; otherwise an
    // item named "Bad" in a later test would be invalid too.
    TYTestFrame_Item::InvalidName = QStringLiteral("Bad");
    RecordingDialogs dialogs;
    CountingFrame frame;
    frame.SetPropertyClassObject(item, nullptr);
    EXPECT_TRUE(frame.CheckFrameValid(true)) << "without AutoClassValid the object is not asked";
    frame.SetAutoClassValid(true);
    // The argument decides only whether the message is shown. The verdict is false both times, but
    // the dialog list stays empty until the call with true.
    EXPECT_FALSE(frame.CheckFrameValid(false));
    EXPECT_TRUE(dialogs.Shown.isEmpty());
    EXPECT_FALSE(frame.CheckFrameValid(true));
    EXPECT_EQ(dialogs.Shown, QStringList{QStringLiteral("Error|1|invalid name")});
    TYTestFrame_Item::InvalidName.clear();
}

// The flag must end as false rather than return to its earlier value, since a new frame starts
// with true. If it stayed set after a failed fill, handlers that return during setup would ignore
// the user's later edits.
TEST_F(BaseFrameTest, SetupEditsClearsTheSetupFlagAlsoWhenFillingFails)
{
    CountingFrame frame;
    EXPECT_TRUE(frame.InSetup()) << "a new frame is in setup";
    frame.SetupEdits();
    EXPECT_FALSE(frame.InSetup());
    frame.ThrowInFill = true;
    EXPECT_THROW(frame.SetupEdits(), std::runtime_error);
    EXPECT_FALSE(frame.InSetup());
}

TEST_F(BaseFrameTest, TreeSelectionRunsAfterTheCurrentEvent)
{
    TYTestFrame_Item* item = AddItem(QStringLiteral("A"));
    CountingFrame frame;
    frame.SetPropertyClassObject(item, &Host);
    frame.SelectTVNode(item, true);
    // The target node is handed to the host at once; selecting it and the double click wait in the
    // queue of the frame.
    EXPECT_EQ(Host.GoToThisNode, item);
    EXPECT_TRUE(Host.Calls.isEmpty());
    // Delivers just the queued calls addressed to this frame, so the recorded order comes from
    // SelectTVNode alone: first select, then dblclick.
    QCoreApplication::sendPostedEvents(&frame, QEvent::MetaCall);
    EXPECT_EQ(Host.Calls, (QStringList{QStringLiteral("select"), QStringLiteral("dblclick")}));
    Host.Calls.clear();
    frame.SelectTVNode(item, false);
    QCoreApplication::sendPostedEvents(&frame, QEvent::MetaCall);
    EXPECT_EQ(Host.Calls, QStringList{QStringLiteral("select")});
}

TEST_F(BaseFrameTest, AQueuedSenderFreedMeanwhileIsNeverResolved)
{
    TYTestFrame_Item* item = AddItem(QStringLiteral("A"));
    CountingFrame frame;
    frame.SetPropertyClassObject(item, &Host);
    frame.PropertyChange(7);
    // The item is freed between posting and delivery. The event still arrives with its code 7, but
    // its sender resolves to null because the search under Root finds no match; item must not be
    // dereferenced after this.
    Items()->FreeCollectionItem(item);
    std::vector<RecordedFrameEvent> events = Host.Target.Flush();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Code, 7);
    EXPECT_EQ(events[0].Sender.Resolve(Root.get()), nullptr);
}

// A copy of a tree frees the old items before it makes the new ones, and the
// program's allocator hands their addresses out again at once (the run of
// these cases without the sanitizer's quarantine, quarvo_frames_address_reuse,
// does the same): a sender of a freed item never finds the item made in its
// place.
TEST_F(BaseFrameTest, ASenderNeverResolvesToTheItemMadeAtItsAddress)
{
    TYTestFrame_Item* item = AddItem(QStringLiteral("A"));
    const TQuarvoFrameSender sender(item);
    EXPECT_TRUE(sender.Is(item));
    Items()->FreeCollectionItem(item);
    // The expectations hold whether or not the new item gets the old address. When it does, the
    // creation number is all that tells the two apart.
    TYTestFrame_Item* next = AddItem(QStringLiteral("B"));
    EXPECT_FALSE(sender.Is(next));
    EXPECT_EQ(sender.Resolve(Root.get()), nullptr);
    // The counter-check: a live item is found through the same root, so the null above does not
    // come from a Resolve that finds nothing at all.
    EXPECT_EQ(TQuarvoFrameSender(next).Resolve(Root.get()), next);
}

// A frame whose name edit refuses names of siblings.
class NameFrame : public TY3PropertyFrame {
public:
    explicit NameFrame(bool AllowEmpty) : FAllowEmpty(AllowEmpty)
    {
        TQuarvoPanel* panel = CreateFramePanel(this, 200, 30);
        Edit = new QLineEdit(panel);
        connect(Edit, &QLineEdit::textChanged, this, [this] {
            // Covers two cases: filling through SetupEdits, and CheckDuplicateName putting the old
            // name back after a refusal. Without it the restored text would enter this handler
            // again from within itself.
            if (FInSetup) return;
            ++Changes;
            // CheckDuplicateName stores the name itself, so the handler has only to announce it,
            // and a refused name posts nothing.
            if (CheckDuplicateName(Edit, 1, FAllowEmpty)) PropertyChange(5);
        });
    }
    QLineEdit* Edit;
    int Changes = 0;

protected:
    // Reads the same property, 1, that the handler passes to CheckDuplicateName, so the edit shows
    // what a refusal would restore.
    void FillEdits() override { Edit->setText(FPropQuarvo->GetPVString(1)); }

private:
    bool FAllowEmpty;
};

TEST_F(BaseFrameTest, CheckDuplicateNameRefusesASiblingsNameIgnoringCase)
{
    AddItem(QStringLiteral("Layer"));
    TYTestFrame_Item* item = AddItem(QStringLiteral("Other"));
    RecordingDialogs dialogs;
    NameFrame frame(false);
    frame.SetPropertyClassObject(item, &Host);
    frame.SetupEdits();

    // "layer" differs from the sibling's "Layer" in case alone and is refused: one message, the
    // model keeps "Other" and the edit returns to it.
    frame.Edit->setText(QStringLiteral("layer"));
    EXPECT_EQ(dialogs.Shown,
              QStringList{QStringLiteral("Input control|1|The name 'layer' is already in use.")});
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral("Other"));
    EXPECT_EQ(frame.Edit->text(), QStringLiteral("Other"));
    EXPECT_EQ(frame.Changes, 1) << "restoring the edit raises no second change";
    EXPECT_TRUE(Host.Target.Flush().empty());

    // Spaces at both ends are cut before storing, and "Layer2" is taken by no sibling, so this
    // edit goes through with one notification.
    frame.Edit->setText(QStringLiteral(" Layer2 "));
    EXPECT_EQ(item->GetUserClassName(), QStringLiteral("Layer2"));
    EXPECT_EQ(Host.Target.Flush().size(), 1u);
}

TEST_F(BaseFrameTest, CheckDuplicateNameAllowsAnEmptyNameBesideAnEmptySiblingOnlyWhenAsked)
{
    AddItem(QString());
    TYTestFrame_Item* item = AddItem(QStringLiteral("A"));
    RecordingDialogs dialogs;
    for (const bool allowEmpty : {true, false}) {
        SCOPED_TRACE(allowEmpty);
        dialogs.Shown.clear();
        // The pass with true leaves the item's name empty. Without this reset the second frame
        // would fill its edit with an empty text, and clear() would then raise no change to test.
        item->SetUserClassName(QStringLiteral("A"));
        NameFrame frame(allowEmpty);
        frame.SetPropertyClassObject(item, &Host);
        frame.SetupEdits();
        frame.Edit->clear();
        EXPECT_EQ(item->GetUserClassName(), allowEmpty ? QString() : QStringLiteral("A"));
        EXPECT_EQ(dialogs.Shown.size(), allowEmpty ? 0 : 1);
    }
}

// FramePanel > PNOuter > PNInner holding controls, beside panels without children.
struct PanelFixture {
    // Frame is the root of the widget tree and frees all the others as its children; the pointers
    // below are borrowed.
    TY3PropertyFrame Frame;
    TQuarvoPanel* FramePanel;
    TQuarvoPanel* Outer;
    TQuarvoPanel* Inner;
    QLineEdit* Tagged;    // ident 3, inside Inner (tag 4)
    QLineEdit* Untagged;  // no ident, inside Inner
    QCheckBox* InOuter;   // ident 5, inside Outer (tag 0)
    QLineEdit* TopLevel;  // ident 3, directly on FramePanel

    PanelFixture()
    {
        FramePanel = CreateFramePanel(&Frame, 300, 200);
        new TQuarvoPanel(FramePanel);  // later components that own nothing
        Outer = new TQuarvoPanel(FramePanel);
        Outer->setObjectName(QStringLiteral("PNOuter"));
        // An empty branch ahead of PNInner: a search that gave up at the first panel without
        // children would miss it.
        new TQuarvoPanel(Outer);
        Inner = new TQuarvoPanel(Outer);
        Inner->setObjectName(QStringLiteral("PNInner"));
        Inner->setProperty("quarvoIdent", 4);
        Tagged = new QLineEdit(Inner);
        Tagged->setProperty("quarvoIdent", 3);
        Untagged = new QLineEdit(Inner);
        InOuter = new QCheckBox(Outer);
        InOuter->setProperty("quarvoIdent", 5);
        TopLevel = new QLineEdit(FramePanel);
        TopLevel->setProperty("quarvoIdent", 3);
        FramePanel->setProperty("quarvoIdent", 3);
        new TQuarvoPanel(FramePanel);
    }
    // Looks at the palette's text colour only, which is where highlighting shows in these
    // controls.
    static bool Red(const QWidget* W) { return W->palette().color(QPalette::Text) == QColor(Qt::red); }
};

TEST(BaseFramePanels, FindPanelSearchesDepthFirst)
{
    PanelFixture f;
    EXPECT_EQ(f.Frame.FindFramePanel(), f.FramePanel);
    EXPECT_EQ(f.Frame.FindPanel(QStringLiteral("PNInner")), f.Inner);
    EXPECT_EQ(f.Frame.FindPanel(QStringLiteral("PNOuter")), f.Outer);
    EXPECT_EQ(f.Frame.FindPanel(QStringLiteral("Missing")), nullptr);
    // The design width is that of the frame panel, 300 as passed to CreateFramePanel.
    EXPECT_EQ(f.Frame.DesignWidth(), 300);
}

TEST(BaseFramePanels, HighlightPropertiesFollowsTheTagsOfTheWholePath)
{
    struct Case {
        QStringList List;
        bool Tagged, Untagged, InOuter, TopLevel;
    };
    // FramePanel carries 3; Outer 0 hides everything below it.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{QStringLiteral("3")}, false, false, false, true},
        {{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, false, false, false, true},
        {{QStringLiteral("0"), QStringLiteral("3")}, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List.join(QLatin1Char(',')).toStdString());
        // A new fixture for each case, so red left by one list cannot pass for the result of the
        // next.
        PanelFixture f;
        f.Frame.HighlightProperties(c.List);
        EXPECT_EQ(PanelFixture::Red(f.Tagged), c.Tagged);
        EXPECT_EQ(PanelFixture::Red(f.Untagged), c.Untagged);
        EXPECT_EQ(PanelFixture::Red(f.InOuter), c.InOuter);
        EXPECT_EQ(PanelFixture::Red(f.TopLevel), c.TopLevel);
    }
    // With the path tagged the inner control is reached.
    PanelFixture f;
    // Now every step is listed: FramePanel 3, Outer 6, Inner 4, Tagged 3. InOuter is reached as
    // well but stays plain, because its 5 is not in the list.
    f.Outer->setProperty("quarvoIdent", 6);
    f.Frame.HighlightProperties({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6")});
    EXPECT_TRUE(PanelFixture::Red(f.Tagged));
    EXPECT_FALSE(PanelFixture::Red(f.Untagged)) << "tag 0 is never red";
    EXPECT_FALSE(PanelFixture::Red(f.InOuter));
}

TEST(BaseFramePanels, EditModeReachesNestedControlsAndSubFrames)
{
    PanelFixture f;
    auto* sub = new TY3PropertyFrame(f.Outer);
    auto* subEdit = new QLineEdit(sub);
    auto* treeList = new TQuarvoCxTreeList(f.Inner);
    f.Frame.SetFrameEditMode(false);
    EXPECT_FALSE(treeList->isEnabled()) << "the tree list takes the mode itself";
    for (QWidget* w : {static_cast<QWidget*>(f.Tagged), static_cast<QWidget*>(f.InOuter),
                       static_cast<QWidget*>(f.TopLevel), static_cast<QWidget*>(subEdit)})
        EXPECT_FALSE(w->isEnabled());
    // In Qt a widget inside a disabled parent reports itself disabled too. Outer being enabled
    // therefore shows that InOuter and TopLevel were switched off themselves and not through a
    // panel above them.
    EXPECT_TRUE(f.Outer->isEnabled()) << "panels are walked, not disabled";
    f.Frame.SetFrameEditMode(true);
    EXPECT_TRUE(subEdit->isEnabled());
}

TEST(BaseFramePanels, SetNewWidthNarrowsFrameAndSubFrames)
{
    TY3PropertyFrame frame;
    frame.resize(400, 100);
    auto* sub = new TY3PropertyFrame(&frame);
    sub->resize(380, 50);
    frame.SetNewWidth(250);
    EXPECT_EQ(frame.width(), 250);
    EXPECT_EQ(sub->width(), 250);
    // Widths grow as well as shrink, and the sub frame takes the new width outright, whatever its
    // own was: 380 becomes 250, then 500.
    frame.SetNewWidth(500);
    EXPECT_EQ(frame.width(), 500);
    EXPECT_EQ(sub->width(), 500);
}

TEST(BaseFramePanels, SubFramesTakeTheWidthOfTheParentsPanel)
{
    PanelFixture f;
    f.Frame.resize(500, 200);
    TY3PropertyFrame* sub = TY3PropertyFrame::CreatePropertySubFrame(
        TYFRM_UserClassName::QFrameClass, &f.Frame, &f.Frame, QStringLiteral("Sub"), 4, 8);
    EXPECT_EQ(sub->parentWidget(), &f.Frame);
    EXPECT_EQ(sub->objectName(), QStringLiteral("Sub"));
    EXPECT_EQ(sub->pos(), QPoint(4, 8));
    // The frame is 500 wide but its panel 300, and the sub frame follows the panel.
    EXPECT_EQ(sub->width(), 300);
    EXPECT_EQ(sub->height(), 36) << "fitted to its own panel";
    EXPECT_EQ(sub->ParentPropertyFrame(), &f.Frame);
}

}  // namespace
