/*
 * These tests drive the keeper of the open method windows through a method handler with scripted
 * windows, and check which window is shown, which codes go to the main window and what lands in
 * the settings store. A script sets a window's answers, and the window writes its calls to Log as
 * "ident call", so an exact list comparison also fixes the call order. A CodeRecorder gathers the
 * messages sent while it lives and is therefore created after the windows are started. The tests
 * clear Log just before the step they measure, because starting a window writes entries too.
 */
#include "ui/main/TQuarvoMethods.h"

#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "ui/main/MainTestSupport.h"

#include <QTemporaryDir>

using namespace MainTest;

namespace {

// Gives a test two separate root nodes, so that going from NodeA to NodeB is a real change of
// node, and a short way to the handler's keeper.
class OpenMethods : public MethodHandlerFixture {
protected:
    TQuarvoMethods& Keeper() { return Handler->Methods(); }
    QuarvoPtr<TTestNode> NodeA = TY_Quarvo::CreateRoot<TTestNode>();
    QuarvoPtr<TTestNode> NodeB = TY_Quarvo::CreateRoot<TTestNode>();
};

}  // namespace

TEST_F(OpenMethods, ClosingAWindowShowsItsNeighbourOrThePlaceHolder)
{
    const TMethodIdent a = CWT_BASEditor, b = CWT_GrfMain, c = CWT_MESEditor;
    for (TMethodIdent m : {a, b, c})
        AddRecordingMethod(m, CWS_NoModal);
    for (TMethodIdent m : {a, b, c})
        ASSERT_TRUE(Start(m, NodeA.get()));
    // The strip's list is not filled by the keeper but by the main window, so the test sets it by
    // hand before a close that picks the neighbour from it.
    Keeper().ActiveNoModalMethods = {QString::number(a), QString::number(b), QString::number(c)};
    // Without a previous method the close has to fall back on the strip: c is the last of a, b, c,
    // so b must come up.
    SetPreviousActiveMethod(CWT_Unknown);
    ASSERT_TRUE(Keeper().FindMethodForm(c)->MethodVisible());

    CodeRecorder codes;
    EXPECT_TRUE(Keeper().TryCloseQuarvoMethod(c, false));
    EXPECT_FALSE(Keeper().HasMethodForm(c));
    EXPECT_EQ(Keeper().MethodContainer()->currentWidget(), Keeper().FindMethodForm(b))
        << "the entry before the last";
    EXPECT_EQ(PreviousActiveMethod(), b);
    EXPECT_EQ(codes.Delivered().first(), (std::pair<int, qint64>{1, c})) << "sent for the lists";
    EXPECT_TRUE(Log.contains(QStringLiteral("%1 RemoveObject").arg(qint32(c))))
        << "closed through BeforeClose";

    // The previous active method wins over the neighbour when it is open.
    Keeper().ActiveNoModalMethods = {QString::number(a), QString::number(b)};
    // The close above left b as the previous method, and b is the window closed next, so the
    // remembered ident is moved to a.
    SetPreviousActiveMethod(a);
    EXPECT_TRUE(Keeper().TryCloseQuarvoMethod(b, false));
    EXPECT_EQ(Keeper().MethodContainer()->currentWidget(), Keeper().FindMethodForm(a));

    // The only window leaves the place-holder.
    Keeper().ActiveNoModalMethods = {QString::number(a)};
    EXPECT_TRUE(Keeper().TryCloseQuarvoMethod(a, false));
    EXPECT_EQ(Keeper().MethodContainer()->currentWidget(), Keeper().PlaceHolder());
    EXPECT_EQ(Keeper().ActiveMethodCount(), 0);
    // The return value tells whether a window was closed; a second close of the same ident finds
    // none and answers false.
    EXPECT_FALSE(Keeper().TryCloseQuarvoMethod(a, false)) << "nothing open";
}

TEST_F(OpenMethods, AWindowThatMayNotCloseStaysOpen)
{
    // CanDestroy is the script's answer to the question whether the window may close. It stays
    // false to the end of the test, so the final CloseAllQuarvoMethods has to close the window
    // against it.
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal).CanDestroy = false;
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    EXPECT_FALSE(Keeper().TryCloseQuarvoMethod(CWT_BASEditor, false));
    EXPECT_TRUE(Keeper().HasMethodForm(CWT_BASEditor));
    Keeper().TryCloseAllQuarvoMethods();
    EXPECT_TRUE(Keeper().HasMethodForm(CWT_BASEditor));
    // At program end nobody asks.
    Keeper().CloseAllQuarvoMethods();
    EXPECT_EQ(Keeper().ActiveMethodCount(), 0);
}

TEST_F(OpenMethods, AMaximisedDialogRemembersTheWholeScreen)
{
    // Declared before the store, so it is destroyed after it: the folder still exists while the
    // scoped store is being taken down.
    QTemporaryDir dir;
    ConfigTest::ScopedSettingsStore store(dir.path());
    // A fixed screen makes the stored numbers independent of the monitor the test runs on; a
    // maximised window must store exactly this rectangle.
    Handler->ScreenGeometry = [] { return QRect(0, 0, 1024, 768); };
    // The last two arguments are height, then width: 300, 400 in the second row below opens as
    // QSize(400, 300).
    Handler->AddMethod(CWT_BuildLocQuery, QStringLiteral("TTestMethod"), CWS_Modal, MTT_DB, -1, -1, -1,
                       MPS_All, QStringLiteral("OBJECTQUERY"), 650, 600);
    // DuringModal runs while the dialog is open. Start returns after the dialog has closed, so the
    // stored placement can be read right behind it.
    BindRecordingWindow(CWT_BuildLocQuery).DuringModal = [](RecordingMethodForm& Form) {
        Form.setWindowState(Qt::WindowMaximized);
    };
    Start(CWT_BuildLocQuery, NodeA.get());
    const QString key = QStringLiteral("ChildWindows\\");
    const QString name = QStringLiteral("OBJECTQUERY");
    // The default of -1 tells a value that was not written from a stored 0, which is the expected
    // place here.
    EXPECT_EQ(RegReadInteger(key, name, QStringLiteral("Top"), -1), 0);
    EXPECT_EQ(RegReadInteger(key, name, QStringLiteral("Left"), -1), 0);
    EXPECT_EQ(RegReadInteger(key, name, QStringLiteral("Height"), -1), 768);
    EXPECT_EQ(RegReadInteger(key, name, QStringLiteral("Width"), -1), 1024);
    const TY3_MethodReferenz* ref = Handler->FindMethodReferenz(CWT_BuildLocQuery);
    // The close also updates the method's row in memory (650 becomes 768), not just the store.
    EXPECT_EQ(ref->DefaultHeight, 768);

    // Not maximised: its own place and size, used for the next start.
    Handler->AddMethod(CWT_ImportObjectGroup, QStringLiteral("TTestMethod"), CWS_Modal, MTT_DB, -1, -1, -1,
                       MPS_All, QStringLiteral("OBJECTGROUPIMPORT"), 300, 400);
    QSize seen;
    BindRecordingWindow(CWT_ImportObjectGroup).DuringModal = [&seen](RecordingMethodForm& Form) {
        // The size is taken before the geometry is changed, so seen holds what the dialog opened
        // with: 400 x 300 at the first start, and at the second the 420 x 310 left by the first.
        seen = Form.size();
        Form.setGeometry(40, 50, 420, 310);
    };
    Start(CWT_ImportObjectGroup, NodeA.get());
    EXPECT_EQ(seen, QSize(400, 300)) << "the row's default size";
    const QString other = QStringLiteral("OBJECTGROUPIMPORT");
    EXPECT_EQ(RegReadInteger(key, other, QStringLiteral("Height"), -1), 310);
    EXPECT_EQ(RegReadInteger(key, other, QStringLiteral("Width"), -1), 420);
    Start(CWT_ImportObjectGroup, NodeA.get());
    EXPECT_EQ(seen, QSize(420, 310));
}

TEST_F(OpenMethods, NoWindowIsAskedWhileALongOperationRuns)
{
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal);
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    Log.clear();
    // The flag belongs to the whole program, not to the keeper, so it is reset right after the
    // call; left on, it would refuse the later checks too.
    SetYActionActive(true);
    EXPECT_FALSE(Keeper().CheckAllowChange(true, true));
    SetYActionActive(false);
    EXPECT_TRUE(Log.isEmpty());
    // A node change already under way refuses a second one in the same way, before a window is
    // asked.
    Keeper().YOMInNodeChange = true;
    EXPECT_FALSE(Keeper().CheckAllowChange(true, true));
    Keeper().YOMInNodeChange = false;
    EXPECT_TRUE(Log.isEmpty());

    // With WithFreeObj the full sequence runs: ask, post pending edits, save, then let the object
    // go. Saving after RemoveObject would have no object left to save. 44 is the number of
    // CWT_BASEditor.
    EXPECT_TRUE(Keeper().CheckAllowChange(true, true));
    EXPECT_EQ(Log, (QStringList{QStringLiteral("44 CanChangeNode"), QStringLiteral("44 PostDataEdit"),
                                QStringLiteral("44 SaveObjectData"), QStringLiteral("44 RemoveObject")}));
}

TEST_F(OpenMethods, ARefusingWindowIsBroughtToTheFront)
{
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal).CanChange = false;
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    Log.clear();
    CodeRecorder codes;
    // The refusal ends the check before the save step, and because messages are allowed, code 2
    // with the refusing ident goes to the main window.
    EXPECT_FALSE(Keeper().CheckAllowChange(false, true));
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{2, CWT_BASEditor}}));
    EXPECT_FALSE(Log.contains(QStringLiteral("44 SaveObjectData")));
}

TEST_F(OpenMethods, WindowsFollowTheNodeOnlyWhenTheirShowTypeLetsThem)
{
    // The show type decides who follows the tree: CWS_NoModalObj stays with the node it was
    // started on, CWS_NoModal takes the newly selected one.
    AddRecordingMethod(CWT_ProjectAddObj, CWS_NoModalObj);
    AddRecordingMethod(CWT_BASEditor, CWS_NoModal);
    AddRecordingMethod(CWT_GrfMain, CWS_NoModal);
    auto* bound = Start(CWT_ProjectAddObj, NodeA.get());
    auto* follower = Start(CWT_BASEditor, NodeA.get());
    auto* front = Start(CWT_GrfMain, NodeA.get());
    ASSERT_TRUE(bound && follower && front);
    EXPECT_FALSE(follower->MethodVisible()) << "behind the graphic";

    Log.clear();
    Keeper().TreeViewChange(NodeB.get());
    EXPECT_EQ(bound->YOMClass(), NodeA.get());
    // The window itself refuses another node, so a direct call past the keeper does not rebind it
    // either.
    EXPECT_FALSE(bound->TreeViewChange(NodeB.get()));
    EXPECT_EQ(follower->YOMClass(), NodeB.get());
    // The hidden window takes the new node at once but puts off displaying it; this flag records
    // that the display is still due.
    EXPECT_TRUE(follower->HandleYOMObjectOnBringToFront);
    EXPECT_FALSE(Log.contains(QStringLiteral("44 ShowNodeData")))
        << "hidden: shown only when it comes to the front";
    EXPECT_TRUE(Log.contains(QStringLiteral("47 ShowNodeData")));
    // The editor and the graphic moved to NodeB, while the bound window still counts for NodeA.
    EXPECT_EQ(Keeper().CountHandleOfThisYOMClass(NodeB.get()), 2);
    EXPECT_TRUE(Keeper().MethodHandleYOMClass(CWT_ProjectAddObj, NodeA.get()));

    Log.clear();
    // Coming to the front does the display that was put off, once, and clears the flag. The window
    // that was in front is hidden by it.
    follower->BringMeToFront();
    EXPECT_EQ(Log, QStringList{QStringLiteral("44 ShowNodeData")});
    EXPECT_FALSE(follower->HandleYOMObjectOnBringToFront);
    EXPECT_FALSE(front->MethodVisible());
}

TEST_F(OpenMethods, APrepareThatRaisesLeavesTheWindowCleared)
{
    auto& script = AddRecordingMethod(CWT_BASEditor, CWS_NoModal);
    auto* form = Start(CWT_BASEditor, NodeA.get());
    ASSERT_TRUE(form);
    // The script is held by reference, so changing it here alters the answers of the window that
    // is already open.
    script.ThrowInPrepare = true;
    Log.clear();
    // The exception reaches the caller, but not before the window has been cleared and
    // IsNodeChanging has been reset.
    EXPECT_THROW(form->TreeViewChange(NodeB.get()), EQuarvoError);
    EXPECT_EQ(Log, (QStringList{QStringLiteral("44 PrepareNode"), QStringLiteral("44 ClearMethod")}));
    EXPECT_FALSE(form->IsNodeChanging);
    // Refused without raising: cleared as well, and the answer is false.
    script.ThrowInPrepare = false;
    script.Prepare = false;
    Log.clear();
    EXPECT_FALSE(form->TreeViewChange(NodeB.get()));
    EXPECT_EQ(Log, (QStringList{QStringLiteral("44 PrepareNode"), QStringLiteral("44 ClearMethod")}));
}

TEST_F(OpenMethods, ObjectDataChangesReachTheOtherWindows)
{
    struct Listener : RecordingMethodForm {
        using RecordingMethodForm::RecordingMethodForm;
        void HandleObjDataChange(TMethodIdent Sender) override { Senders << Sender; }
        QList<TMethodIdent> Senders;
    };
    TFormScript script;
    Handler->AddMethod(CWT_BASEditor, QStringLiteral("T"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_All);
    Handler->AddMethod(CWT_GrfMain, QStringLiteral("T"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_All);
    RegisterQuarvoMethodForm(CWT_BASEditor,
                             [&script](QWidget*) { return std::make_unique<Listener>(script); });
    RegisterQuarvoMethodForm(CWT_GrfMain, [&script](QWidget*) { return std::make_unique<Listener>(script); });
    // The cast holds because the factories registered above build Listener windows for both
    // idents.
    auto* editor = static_cast<Listener*>(Start(CWT_BASEditor, NodeA.get()));
    auto* graphic = static_cast<Listener*>(Start(CWT_GrfMain, NodeA.get()));
    // The broadcast leaves out the window that sent it; the others learn the sender's ident.
    Keeper().ObjDataChanged(CWT_BASEditor);
    EXPECT_TRUE(editor->Senders.isEmpty());
    EXPECT_EQ(graphic->Senders, QList<TMethodIdent>{CWT_BASEditor});
    // This call addresses one window by its ident, even one that was a sender before, and passes
    // CWT_Unknown as the sender.
    Keeper().HandleObjDataChanged(CWT_BASEditor);
    EXPECT_EQ(editor->Senders, QList<TMethodIdent>{CWT_Unknown});
    CodeRecorder codes;
    // Called on the window, the change becomes code 4 with the window's ident for the main window.
    editor->ObjDataChanged();
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{4, CWT_BASEditor}}));
    Keeper().CloseAllQuarvoMethods();
    // The factories hold a reference to the local script, so they are taken out before the test
    // returns; a later start would otherwise use a dead object.
    RegisterQuarvoMethodForm(CWT_BASEditor, nullptr);
    RegisterQuarvoMethodForm(CWT_GrfMain, nullptr);
}

TEST_F(OpenMethods, KeysAndTheShownWindowGoToTheMethodArea)
{
    struct KeyForm : RecordingMethodForm {
        using RecordingMethodForm::RecordingMethodForm;
        void keyPressEvent(QKeyEvent* E) override
        {
            Keys << QStringLiteral("press %1").arg(E->key());
            E->accept();
        }
        void keyReleaseEvent(QKeyEvent* E) override
        {
            Keys << QStringLiteral("release %1").arg(E->key());
            E->accept();
        }
        QStringList Keys;
    };
    TFormScript script;
    // MPS_None, where the listener test above registers MPS_All, gives a window that does not fill
    // the area.
    Handler->AddMethod(CWT_ADCPreview, QStringLiteral("T"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_None);
    RegisterQuarvoMethodForm(CWT_ADCPreview,
                             [&script](QWidget*) { return std::make_unique<KeyForm>(script); });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(Keeper().ShownMethodForm(), nullptr);
    EXPECT_FALSE(Keeper().KeyPress(press)) << "only the place-holder";

    // A window that does not fill the area sits centred on a page of its own.
    auto* form = static_cast<KeyForm*>(Start(CWT_ADCPreview, NodeA.get()));
    ASSERT_TRUE(form);
    // The area's current widget is now the page, so ShownMethodForm has to find the window inside
    // it.
    EXPECT_NE(form->ContainerPage(), form);
    EXPECT_EQ(Keeper().ShownMethodForm(), form);
    EXPECT_TRUE(form->MethodVisible());
    EXPECT_TRUE(Keeper().KeyPress(press));
    EXPECT_TRUE(Keeper().KeyUp(release));
    EXPECT_EQ(form->Keys, (QStringList{QStringLiteral("press %1").arg(Qt::Key_A),
                                       QStringLiteral("release %1").arg(Qt::Key_A)}));
    EXPECT_EQ(Keeper().CurrentActiveNoModalMethodIndex(), -1) << "the only window";
    Keeper().CloseQuarvoMethod(CWT_ADCPreview);
    // The one entry left is the place-holder; a page that outlived its window would make it two.
    EXPECT_EQ(Keeper().MethodContainer()->count(), 1) << "the page went with it";
    RegisterQuarvoMethodForm(CWT_ADCPreview, nullptr);
}
