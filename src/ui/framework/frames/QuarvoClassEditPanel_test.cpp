/*
 * Drives the class edit panel and the modal property dialog through their real widgets and checks
 * what happens to the edited object. The fixture builds a root "R" with the items "A" and "B" and
 * keeps a copy of it to compare with. Dialog tests go through Run, which queues a step, opens the
 * dialog on Root and lets the step click a button that ends it. Panel tests set the frame classes,
 * link, connect a root and clear the connection themselves. RecordingDialogs stands in for message
 * boxes, so that their texts can be read and their answers chosen.
 */
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/testsupport/FrameHandlerTestModel.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>

namespace {

// A root that draws a preview: a black bar of the height of its name length.
class TYTestFrame_PreviewRoot : public TYTestFrame_Root {
    QUARVO_CLASS(TYTestFrame_PreviewRoot, TYTestFrame_Root)
    bool HasClassEditPreview() const override { return true; }
    void DrawClassEditPreview(QPainter* DrawDC, const QRect& R, TTY_ClassPreviewOptions Options) override
    {
        // Paints 10 by 10 pixels from the top left of R, so the panel test finds pixel (2, 2)
        // black and pixel (20, 20) still white.
        if (Options.testFlag(tycpro_EditPreview))
            DrawDC->fillRect(QRect(R.topLeft(), QSize(10, 10)), Qt::black);
    }
};
QUARVO_CLASS_IMPL(TYTestFrame_PreviewRoot)

// A root that warns before OK, and records the check states the tree toggles.
class TYTestFrame_WarningRoot : public TYTestFrame_Root {
    QUARVO_CLASS(TYTestFrame_WarningRoot, TYTestFrame_Root)
    bool CheckClassWarning(QString& ACaption, QString& AMessage) override
    {
        ACaption = QStringLiteral("Check");
        AMessage = QStringLiteral("Really?");
        // False is what makes OK ask first; caption and message then turn up in the recorded
        // dialog as "Check|0|Really?".
        return false;
    }
    void TreeViewUI_ToggleNodeState(TY_Quarvo* NodeClass, int Idx) override
    {
        // Name and index in one string: item "B" reported with index 1 becomes "B 1".
        Toggled << QStringLiteral("%1 %2").arg(NodeClass->GetUserClassName()).arg(Idx);
    }

public:
    QStringList Toggled;
};
QUARVO_CLASS_IMPL(TYTestFrame_WarningRoot)

class ClassEditPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFrameTestClasses();
        RegisterQuarvoClass<TYTestFrame_PreviewRoot>(4010);
        RegisterQuarvoClass<TYTestFrame_WarningRoot>(4011);
        // Collection settings and InvalidName are global, so both start from their defaults here,
        // whatever ran before.
        TestCollection() = TestCollectionConfig();
        TestCollection().Options.CollectionClass = &TYTestFrame_Item::QClass;
        TYTestFrame_Item::InvalidName.clear();
        Root = MakeRoot(TYTestFrame_Root::QClass);
        // Copied before a test can edit Root; Unchanged compares with this state.
        Before = Root->CreateRootClassCopy();
    }
    // The globals outlive the fixture, so they are reset for tests of other fixtures too.
    void TearDown() override
    {
        TestCollection() = TestCollectionConfig();
        TYTestFrame_Item::InvalidName.clear();
    }
    static QuarvoPtr<TYTestFrame_Root> MakeRoot(const TY_ClassInfo& Class)
    {
        // Class must be TYTestFrame_Root or derive from it, because the static_cast checks
        // nothing. The raw pointer that release gives up is owned by root from here on.
        QuarvoPtr<TYTestFrame_Root> root(
            static_cast<TYTestFrame_Root*>(TY_Quarvo::CreateRoot(Class).release()));
        root->SetUserClassName(QStringLiteral("R"));
        root->Collection()->SortID = 1;
        for (const char* name : {"A", "B"})
            root->Collection()->AddClassToCollection<TYTestFrame_Item>()->SetUserClassName(
                QString::fromLatin1(name));
        root->Collection()->SetSortIDsByOrder();
        return root;
    }
    // Looked up anew on each call, so it follows a Root that a test has replaced and items that a
    // restore may have exchanged.
    TY_Quarvo* Item(int I) const { return Root->Collection()->CollectionItemClass(I); }
    // The dialog of the modal step, with the test frames.
    static TDlg_TGProp* Dialog(QWidget* Modal)
    {
        auto* dialog = qobject_cast<TDlg_TGProp*>(Modal);
        EXPECT_NE(dialog, nullptr);
        TQuarvoFrameHandler* handler = dialog->ClassEditPanel()->FrameHandler();
        handler->SetFrameClasses(&TestFrameRegistry());
        // The dialog is already open when the step runs, so its property frame is built again once
        // the test frames are set; the order of these two calls matters.
        handler->ReCreatePropertyFrame();
        return dialog;
    }
    bool Run(TPropertyEditOptions Options, std::function<void(TDlg_TGProp*)> Step,
             const QString& Caption = {}, int Width = -1, int Height = -1)
    {
        // Queued before the dialog opens, because ShowPropertiesDlg returns only when the dialog
        // has ended. Step therefore has to end it, by a button or by reject.
        WidgetTest::WhenModal([Step](QWidget* modal) { Step(Dialog(modal)); });
        return ShowPropertiesDlg(Root.get(), Caption, nullptr, QPoint(-1, -1), ewpt_Center, Options, Width,
                                 Height, 200, nullptr);
    }
    // Holds only for the Root that SetUp made: Before is not renewed when a test puts another root
    // in its place.
    bool Unchanged() const { return Root->Compare_ClassIdenticalWith(Before.get()); }

    // Members are destroyed in reverse order, so the registry, standing first, outlives the two
    // objects whose classes it holds.
    ScopedClassRegistry Registry;
    QuarvoPtr<TYTestFrame_Root> Root;
    QuarvoPtr<TY_Quarvo> Before;
};

TEST_F(ClassEditPanelTest, ThePanelShowsTheTreeFramesAndThePreview)
{
    // Declared before the panel and so destroyed after it: the panel does not own the object it
    // shows.
    QuarvoPtr<TYTestFrame_Root> root = MakeRoot(TYTestFrame_PreviewRoot::QClass);
    TQuarvoClassEditPanel panel;
    panel.resize(700, 400);
    panel.show();
    panel.FrameHandler()->SetFrameClasses(&TestFrameRegistry());
    panel.InitLink(nullptr, true);
    // Linking alone shows no preview; it appears once an object is connected whose
    // HasClassEditPreview returns true.
    EXPECT_FALSE(panel.PreviewVisible());
    panel.InitClassConnection(root.get());
    EXPECT_TRUE(panel.PreviewVisible());
    EXPECT_EQ(panel.FrameHandler()->ClassEditPreview(), panel.PreviewBox());
    EXPECT_EQ(panel.PropertyPanel()->width(), 290);
    EXPECT_EQ(panel.Splitter()->handleWidth(), 3);
    EXPECT_EQ(panel.FrameHandler()->ActivePropertyFrames().size(), 1u);
    const QImage preview = panel.PreviewBox()->grab().toImage();
    EXPECT_EQ(preview.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(preview.pixelColor(20, 20), QColor(Qt::white));

    panel.CheckExpandNode(root->Collection()->CollectionItemClass(1));
    EXPECT_EQ(panel.FrameHandler()->FrameSelectedClass(), root->Collection()->CollectionItemClass(1));
    // Created before CheckSyntax, whose closing message would otherwise open a real message box
    // and wait for a user.
    RecordingDialogs dialogs;
    panel.CheckSyntax();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_EQ(dialogs.Shown[0], QStringLiteral("Input control|2|No syntax errors found."));
    // The syntax check leaves the selection on "B", where CheckExpandNode put it.
    EXPECT_EQ(panel.FrameHandler()->FrameSelectedClass(), root->Collection()->CollectionItemClass(1));

    panel.SetClassTreeVisible(false);
    EXPECT_FALSE(panel.PropertyTV()->isVisibleTo(&panel));
    // Cleared while root still exists; the tree must be empty afterwards, though it was hidden
    // just before.
    panel.ClearClassConnection();
    EXPECT_EQ(panel.PropertyTV()->topLevelItemCount(), 0);
}

TEST_F(ClassEditPanelTest, EditOptionsSetTheHandlersValidationAndDisabledMode)
{
    TQuarvoClassEditPanel panel;
    panel.InitLink(nullptr, false);
    // trpop_CheckValidOKOnly works inversely: setting it turns ChangingValidate off, since the
    // check then waits for OK.
    panel.PrepareEditOptions(tprop_ShowDisabled | trpop_CheckValidOKOnly | tprop_ShowStateImages);
    EXPECT_TRUE(panel.FrameHandler()->ShowDisabled());
    EXPECT_FALSE(panel.FrameHandler()->ChangingValidate());
    EXPECT_TRUE(panel.ShowStateImages());
    EXPECT_TRUE(panel.PropertyTV()->StateImages());
    // An empty set has to undo the earlier call, so the options are applied in both directions and
    // not merely switched on.
    panel.PrepareEditOptions({});
    EXPECT_FALSE(panel.FrameHandler()->ShowDisabled());
    EXPECT_TRUE(panel.FrameHandler()->ChangingValidate());
    EXPECT_FALSE(panel.ShowStateImages());
}

TEST_F(ClassEditPanelTest, CancelRestoresTheBackupAndOkKeepsTheChanges)
{
    const bool cancelled = Run({}, [this](TDlg_TGProp* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("R")) << "the user class name for an empty caption";
        // Run passes -1 for both measures here, which leaves the design size; the second run below
        // passes 600 and 480 and gets exactly these.
        EXPECT_EQ(d->size(), QSize(553, 436));
        EXPECT_TRUE(d->ButtonOK()->isVisible());
        EXPECT_EQ(d->ButtonCancel()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(d->LBProps()->text(), QStringLiteral("Properties:"));
        EXPECT_FALSE(d->ButtonHelp()->isVisible()) << "no help topic";
        // The dialog edits Root in place, so this changes the object itself; only the backup
        // brings "A" back after Cancel.
        Item(0)->SetUserClassName(QStringLiteral("changed"));
        d->ButtonCancel()->click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(Unchanged());

    // Starts from the restored object, so the changed name found at the end can only come from
    // this run.
    const bool confirmed = Run(
        {},
        [this](TDlg_TGProp* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Settings"));
            EXPECT_EQ(d->size(), QSize(600, 480));
            Item(0)->SetUserClassName(QStringLiteral("changed"));
            d->ButtonOK()->click();
        },
        QStringLiteral("Settings"), 600, 480);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Item(0)->GetUserClassName(), QStringLiteral("changed"));
}

TEST_F(ClassEditPanelTest, ShownDisabledOnlyCloseIsOfferedAndClosingRestores)
{
    struct Case {
        const char* Name;
        TPropertyEditOptions Options;
        bool Kept;
    };
    // Both options leave just a Close button and a false result. They differ in the backup:
    // "disabled" has one and gets "B" back, "without backup" has none and keeps "written".
    for (const Case& c : {Case{"disabled", tprop_ShowDisabled, false},
                          Case{"without backup", trpop_EditWithoutBackup, true}}) {
        SCOPED_TRACE(c.Name);
        const bool result = Run(c.Options, [this](TDlg_TGProp* d) {
            EXPECT_FALSE(d->ButtonOK()->isVisible());
            EXPECT_TRUE(d->ButtonCancel()->isVisible());
            EXPECT_EQ(d->ButtonCancel()->text(), QStringLiteral("Close"));
            Item(1)->SetUserClassName(QStringLiteral("written"));
            d->ButtonCancel()->click();
        });
        EXPECT_FALSE(result);
        // Compares two truth values: without backup the name is "written", which gives true and
        // equals Kept; with a backup it is "B" again, false like Kept.
        EXPECT_EQ(Item(1)->GetUserClassName() == QStringLiteral("written"), c.Kept);
        // Put back by hand, because a case that keeps its change would hand "written" on to
        // whatever follows.
        Item(1)->SetUserClassName(QStringLiteral("B"));
    }
}

TEST_F(ClassEditPanelTest, ValidatingOnOkOnlyLetsTheSelectionMoveButOkRefusesAndJumps)
{
    RecordingDialogs dialogs;
    bool stayedOpen = false;
    const bool result = Run(trpop_CheckValidOKOnly, [&](TDlg_TGProp* d) {
        TQuarvoFrameHandler* handler = d->ClassEditPanel()->FrameHandler();
        ASSERT_TRUE(handler->SelectObjectNode(Item(0)));
        // Makes "A" faulty only after it was selected, so that the next selection has to leave an
        // invalid node.
        TYTestFrame_Item::InvalidName = QStringLiteral("A");
        EXPECT_TRUE(handler->SelectObjectNode(Item(1)));
        EXPECT_TRUE(dialogs.Shown.isEmpty());
        // OK checks the whole tree: it shows one message, stays open and moves the selection from
        // "B" back to the faulty "A".
        d->ButtonOK()->click();
        stayedOpen = d->isVisible();
        EXPECT_EQ(handler->FrameSelectedClass(), Item(0)) << "the faulty node";
        EXPECT_EQ(dialogs.Shown.size(), 1);
        TYTestFrame_Item::InvalidName.clear();
        d->ButtonCancel()->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(result);
}

TEST_F(ClassEditPanelTest, ConfirmAbortAsksOnlyWhenTheObjectDiffers)
{
    RecordingDialogs dialogs;
    // Nothing was edited, so the object equals its backup and Cancel closes without a question.
    Run(trpop_ConfirmAbort, [](TDlg_TGProp* d) { d->ButtonCancel()->click(); });
    EXPECT_TRUE(dialogs.Shown.isEmpty());

    bool stayedOpen = false;
    Run(trpop_ConfirmAbort, [&](TDlg_TGProp* d) {
        Item(0)->SetUserClassName(QStringLiteral("changed"));
        // No keeps the dialog open with the change still in it; the following Yes lets it close
        // and restores the backup.
        dialogs.Answer = mrNo;
        d->ButtonCancel()->click();
        stayedOpen = d->isVisible();
        dialogs.Answer = mrYes;
        // Calls reject directly instead of clicking Cancel: the question belongs to reject, so
        // both ways ask, which makes two recorded dialogs.
        d->reject();
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(dialogs.Shown.size(), 2);
    EXPECT_EQ(dialogs.Shown[0],
              QStringLiteral("Confirmation|3|Do you really want to discard the changes and abort?"));
    EXPECT_EQ(dialogs.LastDefaultPos, 2);
    EXPECT_TRUE(Unchanged());
}

TEST_F(ClassEditPanelTest, AWarningOfTheObjectIsAskedBeforeOk)
{
    // Replaced before Run, which reads Root only when it opens the dialog.
    Root = MakeRoot(TYTestFrame_WarningRoot::QClass);
    RecordingDialogs dialogs;
    bool stayedOpen = false;
    const bool result = Run({}, [&](TDlg_TGProp* d) {
        dialogs.Answer = mrNo;
        d->ButtonOK()->click();
        stayedOpen = d->isVisible();
        dialogs.Answer = mrYes;
        d->ButtonOK()->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(result);
    // The answer No is not remembered: each click on OK asks again, hence two entries for two
    // clicks.
    ASSERT_EQ(dialogs.Shown.size(), 2);
    EXPECT_EQ(dialogs.Shown[0], QStringLiteral("Check|0|Really?"));
    EXPECT_EQ(dialogs.LastDefaultPos, 1) << "Yes";
}

TEST_F(ClassEditPanelTest, WithStateImagesTheObjectHearsOfEachToggledNode)
{
    QuarvoPtr<TYTestFrame_Root> root = MakeRoot(TYTestFrame_WarningRoot::QClass);
    // Starts "B" at state 2; the space key then reports index 1, which gives the expected "B 1".
    root->Collection()->CollectionItemClass(1)->StateIndex = 2;
    TQuarvoClassEditPanel panel;
    panel.show();
    panel.FrameHandler()->SetFrameClasses(&TestFrameRegistry());
    panel.InitLink(nullptr, true);
    // Set before the object is connected, so the tree already shows state images when its nodes
    // are made.
    panel.PrepareEditOptions(tprop_ShowStateImages);
    panel.InitClassConnection(root.get());
    // Selects "B", because the key press goes to the tree and acts on its current node.
    panel.CheckExpandNode(root->Collection()->CollectionItemClass(1));
    QTest::keyClick(panel.PropertyTV(), Qt::Key_Space);
    EXPECT_EQ(static_cast<TYTestFrame_WarningRoot*>(root.get())->Toggled, QStringList{QStringLiteral("B 1")});
    panel.ClearClassConnection();
}

}  // namespace
