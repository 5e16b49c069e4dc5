/*
 * GoogleTest cases that drive the main window TQuarvoOM through its codes, keys, mouse events and
 * public methods, and judge it by what it shows and by what recorders collected. The MainWindow
 * fixture builds the window over two roots and two test nodes per tree, and replaces services and
 * method windows by lambdas and fakes that append to string lists. MainWindowState adds open
 * methods and squeezes the observable state into one text, so that a test can compare before and
 * after. Window factories and some settings are registered globally, so tests and TearDown take
 * back what they bound, and the window is destroyed before the nodes and roots it works on.
 */
#include "ui/main/TQuarvoOM.h"

#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/YDO_ConnectionString.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/UsersTestSupport.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/main/MainTestSupport.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/Quarvo_MainWindowTargets.h"
#include "ui/main/TSplashForm.h"
#include "ui/main/TYOMDB_Databases.h"
#include "ui/main/TYOMSY_System.h"

#include "foundation/helpers/Quarvo_ActionWindow.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>

using namespace MainTest;

namespace {

// The graphic window as the codes see it: it records what it is asked.
class FakeGraphicWindow : public RecordingMethodForm,
                          public IQuarvoGraphicMethod,
                          public IQuarvoGraphicWindowTarget {
public:
    // Calls is kept by reference, so the list must outlive the window. The fixture passes its
    // member GraphicCalls, which lets a test still read the entries when the window has been
    // closed.
    FakeGraphicWindow(TFormScript& Script, QStringList& Calls) : RecordingMethodForm(Script), FCalls(Calls) {}
    void QuickView_Off() override { FCalls << QStringLiteral("QuickView_Off"); }
    // The bool is written as a digit, so opening without quick view is recorded as "StartWithQV
    // 0". Several tests look for that entry to tell a newly opened window from one that was
    // already there.
    void SetStartWithQV(bool Value) override { FCalls << QStringLiteral("StartWithQV %1").arg(Value); }
    void COM_OpenGraphicFile(const QString& IniText) override { FCalls << QStringLiteral("COM ") + IniText; }
    void QuickView_COMLayoutNeeded(const QString& Text) override
    {
        FCalls << QStringLiteral("Layout ") + Text;
    }
    void DoGeoProfil() override { FCalls << QStringLiteral("DoGeoProfil"); }
    void DoLageplan() override { FCalls << QStringLiteral("DoLageplan"); }
    void MsgFromPalette(int Code, qint64 Param) override
    {
        // Code and parameter are both recorded, so code 22 with parameter 2 becomes "Palette 22 2"
        // and a swapped or dropped parameter would show.
        FCalls << QStringLiteral("Palette %1 %2").arg(Code).arg(Param);
    }
    void ChangeQUARDEFSign() override { FCalls << QStringLiteral("ChangeQUARDEFSign"); }
    void ShowDetailView() override { FCalls << QStringLiteral("ShowDetailView"); }
    void LoadGraphicFile(const QString& FileName) override { FCalls << QStringLiteral("Load ") + FileName; }
    void SetLoadOnStartFile(const QString& FileName) override
    {
        // The prefix differs from the one of LoadGraphicFile. That is how the file test tells the
        // file that opens the window from a later one loaded into the open window.
        FCalls << QStringLiteral("LoadOnStart ") + FileName;
    }
    void QuickView_On() override { FCalls << QStringLiteral("QuickView_On"); }

private:
    QStringList& FCalls;
};

// The main window over an empty databases root and system root, with two
// test nodes in each tree, the method handler of the fixture and recording
// services.
class MainWindow : public MethodHandlerFixture {
protected:
    // The order matters: the roots exist before the window is initialised with them, the services
    // are replaced before Init_YOMDesign runs, and the nodes come last because AddNode needs the
    // trees' handlers. Nothing is selected here; a test that needs a current node calls Select
    // itself.
    void SetUp() override
    {
        MethodHandlerFixture::SetUp();
        Databases = TY_Quarvo::CreateRoot<TYOMDB_Databases>();
        System = TY_Quarvo::CreateRoot<TYOMSY_System>();
        OM = std::make_unique<TQuarvoOM>();
        // Notes the menu's object name and returns at once, so tests count popups without a menu
        // on the screen that would have to be closed again.
        OM->Services.PopupMenu = [this](QMenu& Menu, QPoint) { Popups << Menu.objectName(); };
        OM->Services.ShowException = [this](std::exception_ptr E) {
            // The content of an exception_ptr can be reached only by throwing it again. What
            // derives from std::exception ends as text in Errors; anything else passes on out of
            // this lambda.
            try {
                std::rethrow_exception(E);
            } catch (const std::exception& X) {
                Errors << QString::fromUtf8(X.what());
            }
        };
        OM->Init_YOMDesign(*Databases, *System, *Handler);
        OM->resize(1000, 700);
        NodeA = AddNode(OM->DB_TreeView, QStringLiteral("A"));
        NodeB = AddNode(OM->DB_TreeView, QStringLiteral("B"));
        NodeS = AddNode(OM->SY_TreeView, QStringLiteral("S"));
        NodeT = AddNode(OM->SY_TreeView, QStringLiteral("T"));
    }
    void TearDown() override
    {
        // The window goes first, while the nodes shown in its trees, the two roots and the handler
        // of the base fixture still exist. The base TearDown follows when nothing of this class
        // uses the handler any more.
        OM.reset();
        NodeA.reset();
        NodeB.reset();
        NodeS.reset();
        NodeT.reset();
        Databases.reset();
        System.reset();
        MethodHandlerFixture::TearDown();
        // The factory bound by AddGraphicWindow captures this fixture. Left registered, it would
        // be called with a dangling pointer by a later test, so the ident is unbound even if the
        // test never bound it.
        RegisterQuarvoMethodForm(CWT_GrfMain, nullptr);
    }
    // Makes a root node of its own, not a child of Databases or System, and hands it to the tree's
    // handler, which gives it the item that ItemOf returns later. The caption is set before, so
    // that the node has it when it is added.
    QuarvoPtr<TTestNode> AddNode(TQuarvoTreeView* Tree, const QString& Caption)
    {
        auto node = TY_Quarvo::CreateRoot<TTestNode>();
        node->Caption = Caption;
        node->TreeViewUI_AddRootClassNode(Tree->TreeViewHandler());
        return node;
    }
    static QTreeWidgetItem* ItemOf(const TYOM_Elementar& Node)
    {
        // The cast is unchecked: the node must have been added to a tree whose items are
        // QTreeWidgetItem, as AddNode does. A node without an item yields a null pointer, which
        // Select would turn into "no current item".
        return static_cast<QTreeWidgetItem*>(Node.TreeViewUI_TreeNode());
    }
    // Goes through setCurrentItem, so the window's change handling runs within the call and the
    // method list can be read right after it. Selecting the node that is already current raises no
    // change signal, which is why tests alternate between A and B.
    void Select(TQuarvoTreeView* Tree, const TYOM_Elementar& Node) { Tree->setCurrentItem(ItemOf(Node)); }
    // An embedded method of the tree with a recording window.
    TFormScript& AddEmbedded(TMethodIdent Ident, TY3MethodTree Tree = MTT_DB, qint32 Image = -1)
    {
        // The method is made known to the handler first and then bound to a recording window. The
        // returned script stays connected to that window, so a test can alter its answers later,
        // for instance by setting CanChange to false while the method is open.
        Handler->AddMethod(Ident, QStringLiteral("TTestMethod"), CWS_NoModal, Tree, -1, Image, -1, MPS_All);
        return BindRecordingWindow(Ident);
    }
    void AddGraphicWindow()
    {
        // Registers the ident under MTT_Act, unlike AddEmbedded, whose methods belong to the
        // database or the system tree. Tests that only want a third embedded method under
        // CWT_GrfMain use AddEmbedded instead.
        Handler->AddMethod(CWT_GrfMain, QStringLiteral("TGraphic"), CWS_NoModal, MTT_Act, -1, -1, -1,
                           MPS_All);
        RegisterQuarvoMethodForm(CWT_GrfMain, [this](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
            // A new fake is made for each start, yet all of them write to the same GraphicCalls. A
            // second window opened by mistake would therefore show up as another "StartWithQV 0".
            return std::make_unique<FakeGraphicWindow>(GraphicScript, GraphicCalls);
        });
    }
    // Lists object names in menu order and marks disabled actions, as in "Popup2(off)". Separators
    // are included under their own name, so a misplaced one changes the result as well.
    QStringList ActionNames(const QMenu* Menu)
    {
        QStringList names;
        for (const QAction* a : Menu->actions())
            names << a->objectName() + (a->isEnabled() ? QString() : QStringLiteral("(off)"));
        return names;
    }
    // Gives the visible texts in row order with the same mark for disabled rows, such as
    // "Graphic(off)". One comparison thus covers the order, the captions and what can be started.
    QStringList ListCaptions()
    {
        QStringList captions;
        for (int i = 0; i < OM->MethodListView->count(); ++i) {
            const QListWidgetItem* item = OM->MethodListView->item(i);
            captions << item->text() +
                            (item->flags() & Qt::ItemIsEnabled ? QString() : QStringLiteral("(off)"));
        }
        return captions;
    }

    QuarvoPtr<TYOMDB_Databases> Databases;
    QuarvoPtr<TYOMSY_System> System;
    std::unique_ptr<TQuarvoOM> OM;
    QuarvoPtr<TTestNode> NodeA, NodeB, NodeS, NodeT;
    QStringList Popups, Errors, GraphicCalls;
    TFormScript GraphicScript;
};

// Everything a code could change, as one text.
class MainWindowState : public MainWindow {
protected:
    // Each part begins with a fixed word, which the test of the acting codes uses to pick one line
    // out of the text. Something a code may change but that is not written here stays invisible to
    // the test of the silent codes, so a new observable belongs in this method.
    QString State()
    {
        QStringList s;
        s << QStringLiteral("page %1").arg(OM->MainPageControl->currentIndex());
        s << QStringLiteral("panels %1%2 mode %3")
                 .arg(OM->ObjectPanelVisible())
                 .arg(OM->MethodListVisible())
                 .arg(OM->YOM_CloseMode);
        // Width, shown and "close all" enabled, in this order: "strip 187 1 1" is a shown strip
        // with two methods. isHidden is used because isVisible would be false for as long as the
        // main window itself is not shown.
        s << QStringLiteral("strip %1 %2 %3")
                 .arg(OM->MethodIconPanel->width())
                 .arg(!OM->MethodIconPanel->isHidden())
                 .arg(OM->BT_CloseAllMethods->isEnabled());
        QStringList open;
        // Writes ident and visibility in the handler's order. In "80:0,44:1" the method 80 was
        // opened earlier and is covered by 44, which is the one shown.
        for (TQuarvoMethodForm* f : Handler->Methods().OpenForms())
            open << QStringLiteral("%1:%2").arg(qint32(f->MIdent)).arg(f->MethodVisible());
        s << QStringLiteral("open ") + open.join(QLatin1Char(','));
        s << QStringLiteral("list ") + ListCaptions().join(QLatin1Char(','));
        s << QStringLiteral("db %1 sy %2")
                 .arg(OM->DB_TreeView->currentItem() ? OM->DB_TreeView->currentItem()->text(0) : QString(),
                      OM->SY_TreeView->currentItem() ? OM->SY_TreeView->currentItem()->text(0) : QString());
        // Sizes are enough here, since a comparison of two states only has to notice that
        // something was added to one of these lists.
        s << QStringLiteral("log %1 errors %2 popups %3 shown %4 graphic %5")
                 .arg(Log.size())
                 .arg(Errors.size())
                 .arg(Popups.size())
                 .arg(Dialogs.Shown.size())
                 .arg(GraphicCalls.size());
        for (const char* ident : {"ProjectConvertDB", "OpenFileName", "ObjectTypeUpdatesDB", "ExecuteMethod"})
            s << RegReadStringFixedRoot(QStringLiteral("System\\"), QString(), QString::fromLatin1(ident),
                                        QStringLiteral("<none>"));
        s << QStringLiteral("params ") + OM->COMMethodParams;
        QStringList codes;
        for (const auto& [code, param] : Codes.Delivered())
            codes << QStringLiteral("%1/%2").arg(code).arg(param);
        s << QStringLiteral("codes ") + codes.join(QLatin1Char(','));
        s << QStringLiteral("visible %1 hooks %2").arg(OM->isVisible()).arg(HookCalls.join(QLatin1Char(',')));
        return s.join(QLatin1Char('\n'));
    }
    void SetUp() override
    {
        MainWindow::SetUp();
        // Puts a recognisable text into each settings value that State reads. A code that empties
        // or consumes one of them then differs from the state before; with absent values that
        // would go unnoticed.
        for (const char* ident : {"ProjectConvertDB", "OpenFileName", "ObjectTypeUpdatesDB", "ExecuteMethod"})
            RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QString::fromLatin1(ident),
                                    QStringLiteral("value of ") + QString::fromLatin1(ident));
        // Each hook writes the number of the code that is expected to run it, so a hook in the
        // wrong position shows as a wrong number and not merely as a call.
        OM->StartupHooks = {
            [this] { HookCalls << QStringLiteral("33"); }, [this] { HookCalls << QStringLiteral("35"); },
            [this] { HookCalls << QStringLiteral("68"); }, [this] { HookCalls << QStringLiteral("74"); },
            [this] { HookCalls << QStringLiteral("82"); }};
        OM->Services.ToggleHelpDialog = [this] { HookCalls << QStringLiteral("help"); };
        OM->Services.ShowHelpDialog = [this](qint32 Topic) {
            HookCalls << QStringLiteral("topic %1").arg(Topic);
        };
        // Answers -1, the index of no database, so the window has nothing to select afterwards and
        // the test sees just the name it was asked to add.
        OM->Services.AddDatabaseByName = [this](const QString& Name) {
            HookCalls << QStringLiteral("add ") + Name;
            return -1;
        };
        // A database node and an embedded method of each tree are open, the
        // database page shows its node's method.
        AddEmbedded(CWT_BASEditor);
        // The system method completes the pair: one open method per tree, of which only the one of
        // the active database page is visible. Codes that switch or close methods then have
        // something to act on in both trees.
        AddEmbedded(CWT_ManagLT, MTT_SYS);
        NodeA->Entries = {{CWT_BASEditor, MCT_Icon, QStringLiteral("Edit")}};
        Select(OM->DB_TreeView, *NodeA);
        // A failed ASSERT in SetUp is fatal, so GoogleTest skips the test body and no test runs on
        // a half prepared window.
        ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
        ASSERT_TRUE(Start(CWT_ManagLT, NodeS.get()));
        OM->YOM_ShowMethods();
        OM->YOM_RefreshActiveMethodList();
        // Drops what the starts above may have logged or posted. The states compared later then
        // begin with an empty log and no delivered codes.
        Log.clear();
        Codes.Codes.clear();
    }

    QTemporaryDir FDir;
    // Store is built from the path of FDir, so FDir has to stay declared before it. Both exist
    // before SetUp runs, which makes the settings written and read there go to the temporary
    // folder, and Store ends before the folder is removed.
    ConfigTest::ScopedSettingsStore Store{FDir.path()};
    RecordingDialogs Dialogs;
    CodeRecorder Codes;
    QStringList HookCalls;
};

}  // namespace

// ---- Codes ---------------------------------------------------------------------------------------

TEST_F(MainWindowState, CodesWithoutAnActionAndUnknownCodesChangeNothing)
{
    const QList<int> silent = {0,  7,  9,  10, 13, 14, 15, 18, 20, 24, 25, 27,  29,     31, 32,
                               34, 37, 38, 39, 40, 44, 46, 50, 51, 52, 53, 54,  55,     56, 58,
                               60, 71, 72, 73, 75, 76, 79, 80, 84, 87, 88, 255, 100000, -1};
    // Taken once, before the first code. A change made by an early code would make the later
    // comparisons fail too, so the first reported code is the one to look at.
    const QString before = State();
    for (int code : silent) {
        // Each code is sent with parameter 0 and with the ident of an open method. The second
        // catches a code that would start, close or show the method named by its parameter, which
        // a 0 could hide.
        for (qint64 param : {qint64(0), qint64(CWT_BASEditor)}) {
            OM->HandleMainMessage({code, param, QStringLiteral("payload")});
            EXPECT_EQ(State(), before) << "code " << code << " param " << param;
        }
    }
}

TEST_F(MainWindowState, CodesWithAnActionChangeWhatTheyShould)
{
    // Builds the state anew on each call and returns the first line with the given beginning, so a
    // check always sees the effect of the code just sent. Without a match it returns an empty
    // string, which fails against the expected lines.
    auto line = [this](const QString& Prefix) {
        for (const QString& l : State().split(QLatin1Char('\n')))
            if (l.startsWith(Prefix)) return l;
        return QString();
    };
    // The start-up actions and the help viewer.
    const std::pair<int, const char*> hooks[] = {{33, "33"}, {35, "35"}, {42, "help"}, {68, "68"},
                                                 {74, "74"}, {82, "82"}, {62, "33"},   {83, "topic 1234"}};
    // The list is cleared per code, so exactly one entry is allowed. Parameter 1234 goes along
    // with each of them, but only code 83 passes it on, as "topic 1234"; code 62 runs the same
    // hook as code 33.
    for (const auto& [code, hook] : hooks) {
        HookCalls.clear();
        OM->HandleMainMessage({code, 1234, {}});
        EXPECT_EQ(HookCalls, QStringList{QString::fromLatin1(hook)}) << code;
    }
    // With two open methods the strip is 187 wide. That fits the widths seen elsewhere in these
    // tests, 96 for one method and 278 for three: 91 more per method.
    OM->HandleMainMessage({47, 0, {}});
    EXPECT_EQ(line(QStringLiteral("strip")), QStringLiteral("strip 187 1 1"));
    OM->HandleMainMessage({63, 0, {}});
    EXPECT_EQ(line(QStringLiteral("panels")), QStringLiteral("panels 00 mode 0"));
    // Method 44 was the visible one and 80 the covered one. Closing 44 by code 48 must bring 80
    // forward, so "80:1" checks both the closing and the choice of the next window.
    OM->HandleMainMessage({48, CWT_BASEditor, {}});
    EXPECT_EQ(line(QStringLiteral("open")), QStringLiteral("open 80:1")) << "closed, the other one shown";
    OM->HandleMainMessage({2, CWT_BASEditor, {}});
    EXPECT_EQ(line(QStringLiteral("open")), QStringLiteral("open 80:0,44:1")) << "started at the node";
    // The message carries no node. The started window gets node A because that is the current item
    // of the database tree.
    EXPECT_EQ(Handler->Methods().FindMethodForm(CWT_BASEditor)->YOMClass(), NodeA.get());
    OM->HandleMainMessage({1, CWT_BASEditor, {}});
    // Code 1 closes a method as well. With the last one gone the strip is hidden and its button
    // disabled, while its width is 96, the same as for a single method.
    OM->HandleMainMessage({1, CWT_ManagLT, {}});
    EXPECT_EQ(line(QStringLiteral("open")), QStringLiteral("open "));
    EXPECT_EQ(line(QStringLiteral("strip")), QStringLiteral("strip 96 0 0")) << "rebuilt, nothing left";
    // The window has not been shown so far, so without this call isVisible would be false anyway
    // and the check after code 19 would prove nothing.
    OM->show();
    OM->HandleMainMessage({19, 0, {}});
    EXPECT_FALSE(OM->isVisible()) << "closed with its close query";
}

TEST_F(MainWindowState, CodeThreeFocusesOnlyOnTheRequestedPage)
{
    // The entry is added after node A was selected, so the list on the screen does not have it
    // yet. It works as a probe: as long as the list shows only "Edit", nobody has rebuilt it.
    NodeA->Entries << TTestNode::TEntry{CWT_MESEditor, MCT_Icon, QStringLiteral("Measure")};
    const QString before = State();
    OM->HandleMainMessage({3, 2, {}});
    EXPECT_EQ(State(), before) << "the database page is active";
    // Parameter 1 means the active database page, whose index is 0. The rebuild brings up the new
    // entry, and it is disabled because CWT_MESEditor was not registered in this test.
    OM->HandleMainMessage({3, 1, {}});
    EXPECT_EQ(ListCaptions(), (QStringList{QStringLiteral("Edit"), QStringLiteral("Measure(off)")}))
        << "the method list was rebuilt";
}

TEST_F(MainWindowState, CodeSixtyFourTakesTheNameFromThePayloadOrTheSettingsValue)
{
    // No name anywhere: nothing happens and the value stays as it is.
    RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ProjectConvertDB"),
                            QString());
    // The state is taken after the settings value was emptied, so the comparison also covers that
    // value. The hook list stays empty too: without a name nobody is asked to add a database.
    const QString before = State();
    OM->HandleMainMessage({64, 0, {}});
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(HookCalls.isEmpty());

    // The settings value is read and emptied; a payload wins and leaves it.
    RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ProjectConvertDB"),
                            QStringLiteral("Conv"));
    OM->HandleMainMessage({64, 0, {}});
    EXPECT_EQ(HookCalls, QStringList{QStringLiteral("add Conv")});
    EXPECT_EQ(RegReadStringFixedRoot(QStringLiteral("System\\"), QString(),
                                     QStringLiteral("ProjectConvertDB"), QStringLiteral("<none>")),
              QString());
    RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ProjectConvertDB"),
                            QStringLiteral("Other"));
    // The payload "Named" is used and "Other" stays in the settings. last() is needed because the
    // entry of the first conversion is still in the list.
    OM->HandleMainMessage({64, 0, QStringLiteral("Named")});
    EXPECT_EQ(HookCalls.last(), QStringLiteral("add Named"));
    EXPECT_EQ(RegReadStringFixedRoot(QStringLiteral("System\\"), QString(),
                                     QStringLiteral("ProjectConvertDB"), QString()),
              QStringLiteral("Other"));
}

TEST_F(MainWindowState, AnExceptionInACodeGoesToTheErrorDialogAndTheLoopGoesOn)
{
    // Code 2 starts a method whose window cannot be set up.
    AddEmbedded(CWT_MESEditor).ThrowInInit = true;
    OM->HandleMainMessage({2, CWT_MESEditor, {}});
    // An ASSERT, since first() on the next line must not be called on an empty list.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(QStringLiteral("cannot set up")));
    OM->HandleMainMessage({63, 0, {}});
    EXPECT_FALSE(OM->ObjectPanelVisible()) << "the next code still runs";
}

TEST_F(MainWindow, CodesToAbsentWindowsDoNothingAndToOpenOnesReachThem)
{
    AddGraphicWindow();
    // AddGraphicWindow has made the method known, but its factory is taken away again before each
    // code. The codes can thus try to open the graphic window and get none, which must end
    // quietly.
    for (int code : {11, 12, 22, 36}) {
        RegisterQuarvoMethodForm(CWT_GrfMain, nullptr);
        OM->HandleMainMessage({code, 1, {}});
    }
    EXPECT_TRUE(GraphicCalls.isEmpty()) << "no graphic window could open";
    AddGraphicWindow();
    OM->HandleMainMessage({11, 0, {}});
    // Code 11 finds no open window and opens one, hence "StartWithQV 0" before the request itself.
    // The three codes that follow must not produce that entry again.
    EXPECT_EQ(GraphicCalls, (QStringList{QStringLiteral("StartWithQV 0"), QStringLiteral("DoGeoProfil")}));
    GraphicCalls.clear();
    OM->HandleMainMessage({12, 0, {}});
    OM->HandleMainMessage({22, 2, {}});
    OM->HandleMainMessage({36, 0, {}});
    EXPECT_EQ(GraphicCalls, (QStringList{QStringLiteral("DoLageplan"), QStringLiteral("Palette 22 2"),
                                         QStringLiteral("ChangeQUARDEFSign")}))
        << "the open window is used, not a second one";
}

TEST_F(MainWindow, FilesOfTheSecondInstanceWaitForTheEndOfTheStartUp)
{
    AddGraphicWindow();
    OM->InstallMessageReceiver();
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("one.YLO"));
    const QString second = dir.filePath(QStringLiteral("two.ygf"));
    // HandleExternalRequest accepts only files that exist, so both are created empty. The QFile
    // closes at the end of each pass; the two names also cover upper and lower case endings.
    for (const QString& f : {first, second}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // True means the request was accepted, not that the file is open: before the end of the
    // start-up it is merely put aside.
    EXPECT_TRUE(OM->HandleExternalRequest(17, first));
    EXPECT_TRUE(OM->HandleExternalRequest(17, second));
    // Delivers whatever the requests posted. Without it the empty list below would only show that
    // events were still pending.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(GraphicCalls.isEmpty()) << "nothing opens before the start-up has finished";

    OM->SetStartupFinished();
    QCoreApplication::sendPostedEvents();
    // The first file opens the window and is handed over as its start file; the second finds the
    // window open and is loaded into it after ShowDetailView. The two pairs of entries therefore
    // differ although both requests were alike.
    EXPECT_EQ(GraphicCalls,
              (QStringList{QStringLiteral("StartWithQV 0"), QStringLiteral("LoadOnStart ") + first,
                           QStringLiteral("ShowDetailView"), QStringLiteral("Load ") + second}))
        << "both files, in the order they came, each its own";
}

TEST_F(MainWindow, AFailedStartUpDropsTheWaitingFilesWithAMessage)
{
    RecordingDialogs dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.YLL"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(OM->HandleExternalRequest(17, file));
    // One file is waiting, so one message naming it appears. The failure is remembered: code 17
    // sent afterwards gets its own message at once and is not queued.
    OM->SetStartupFailed();
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.first().contains(file));
    OM->HandleMainMessage({17, 0, file});
    EXPECT_EQ(dialogs.Shown.size(), 2) << "a later request is refused at once";
    // If a file had been kept in the queue, the end of the start-up would now try to open it. The
    // unchanged count of 2 shows that the queue was emptied by the failure.
    OM->SetStartupFinished();
    EXPECT_EQ(dialogs.Shown.size(), 2) << "nothing left waiting";
}

TEST_F(MainWindow, RequestsOfOtherProcessesAreCheckedFirst)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    const QString graphic = dir.filePath(QStringLiteral("real.ylo"));
    for (const QString& name : {text, graphic}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Code and payload go in as another process would send them, and Accepted is the expected
    // return value. The test checks this decision alone, not what the accepted codes do later.
    struct Case {
        int Code;
        QString Payload;
        bool Accepted;
    };
    // The pairs mark the borders: a name of 255 characters passes and one of 256 does not, and an
    // empty payload is refused for codes 17 and 65 but accepted for code 23. A code can also be
    // refused whatever it carries, as with 19, which works when the window itself handles it.
    const Case cases[] = {
        {17, graphic, true},
        {17, text, false},                                      // not a graphic file
        {17, dir.filePath(QStringLiteral("gone.YLO")), false},  // does not exist
        {17, dir.path(), false},                                // a folder
        {17, QString(), false},
        {64, QStringLiteral("Db"), true},
        {64, QString(255, QLatin1Char('d')), true},
        {64, QString(256, QLatin1Char('d')), false},
        {65, QString(), false},
        {23, QString(), true},
        {60, QStringLiteral("-em 3"), true},  // accepted, carried out by nothing
        {19, QString(), false},               // closing is no request of others
        {85, QStringLiteral("Db"), false},
    };
    // EXPECT and the printed code and payload let the remaining cases run after a failure and tell
    // which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(OM->HandleExternalRequest(c.Code, c.Payload), c.Accepted)
            << c.Code << " " << c.Payload.toStdString();
}

// ---- Keys and panels ------------------------------------------------------------------------------

TEST_F(MainWindow, F9StepsThroughThePanelStatesAndReturnsAfterFourPresses)
{
    OM->show();
    // Key clicks depend on focus and on shown widgets, so the test waits until the window is
    // really on the screen before it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(OM.get()));
    OM->DB_TreeView->setFocus();
    QStringList states;
    // The first digit is the object panel, the second the method list; "10" means that only the
    // list is hidden.
    auto state = [this] {
        return QStringLiteral("%1%2").arg(OM->ObjectPanelVisible()).arg(OM->MethodListVisible());
    };
    states << state();
    for (int i = 0; i < 4; ++i) {
        // From the focused tree (while it is shown) and from the window.
        QWidget* target = OM->DB_TreeView->isVisible() ? static_cast<QWidget*>(OM->DB_TreeView) : OM.get();
        // The tree disappears with the object panel in state "00" and cannot take the key then, so
        // the window gets it. The other presses show that F9 works even when the tree has the
        // focus.
        QTest::keyClick(target, Qt::Key_F9);
        states << state();
    }
    // "10" occurs twice with different successors: on the way down it leads to "00", on the way
    // back to "11". The next step therefore depends on the direction and not just on what is
    // visible.
    EXPECT_EQ(states, (QStringList{QStringLiteral("11"), QStringLiteral("10"), QStringLiteral("00"),
                                   QStringLiteral("10"), QStringLiteral("11")}));

    // Starts from "11", where the four presses ended. Ctrl+F9 goes to "00" in one step and back
    // again, and the button for the state just reached is disabled each time.
    QTest::keyClick(OM.get(), Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(state(), QStringLiteral("00")) << "Ctrl+F9 maximises the method area";
    EXPECT_FALSE(OM->BT_MaximizeMethodWindow->isEnabled());
    QTest::keyClick(OM.get(), Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(state(), QStringLiteral("11"));
    EXPECT_FALSE(OM->BT_MinimizeMethodWindow->isEnabled());
}

TEST_F(MainWindow, HidingAPanelKeepsItsWidthForShowingIt)
{
    OM->show();
    // 333 differs from the actual width of 280, so it can be seen which of the two is used.
    // Showing a panel that is already shown must not apply it.
    OM->SavedPNYOMSize = 333;
    OM->YOM_ShowYOM();
    EXPECT_EQ(OM->PN_YOMObjects->width(), 280) << "already shown: nothing";
    // The hidden panel keeps a narrow rest of 23 pixels, and the splitter goes with it, so the
    // rest cannot be dragged wider. Showing it again gives 333: the remembered size is neither
    // replaced by the 280 it had before nor by the 23.
    OM->YOM_HideYOM();
    EXPECT_EQ(OM->PN_YOMObjects->width(), 23);
    EXPECT_TRUE(OM->SplitterObjectsMethods->isHidden());
    OM->YOM_ShowYOM();
    EXPECT_EQ(OM->PN_YOMObjects->width(), 333);
    EXPECT_FALSE(OM->SplitterObjectsMethods->isHidden());
}

TEST_F(MainWindow, F8ShowsTheNextOpenEmbeddedMethodWrappingAround)
{
    for (TMethodIdent m : {CWT_BASEditor, CWT_MESEditor, CWT_GrfMain})
        AddEmbedded(m);
    Select(OM->DB_TreeView, *NodeA);
    for (TMethodIdent m : {CWT_BASEditor, CWT_MESEditor, CWT_GrfMain})
        ASSERT_TRUE(Start(m, NodeA.get()));
    OM->YOM_RefreshActiveMethodList();
    // Reads the ident of the window now in front. It must not be called without an open embedded
    // method, as it uses the returned form directly.
    auto shown = [this] { return Handler->Methods().ShownMethodForm()->MIdent; };
    ASSERT_EQ(shown(), CWT_GrfMain);
    OM->show();
    QTest::keyClick(OM.get(), Qt::Key_F8);
    // The three were started in the order of the list, so the last, CWT_GrfMain, is in front and
    // F8 has to wrap to the first. Ctrl+F8 walks the same order backwards.
    EXPECT_EQ(shown(), CWT_BASEditor) << "after the last comes the first";
    QTest::keyClick(OM.get(), Qt::Key_F8);
    EXPECT_EQ(shown(), CWT_MESEditor);
    QTest::keyClick(OM.get(), Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(shown(), CWT_BASEditor);
}

// ---- Method list, popup menu and strip -----------------------------------------------------------

TEST_F(MainWindow, TheMethodListShowsIconEntriesAndThePopupMenuBoth)
{
    AddEmbedded(CWT_BASEditor);
    AddEmbedded(CWT_MESEditor);
    // Registered without a window class in this build.
    Handler->AddMethod(CWT_GrfMain, QStringLiteral("TGraphic"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_All);

    // Covers two rules of the texts and the menu: the line break in "Edit\nnow" becomes a blank,
    // and the entry marked false is left out of the menu altogether. It is not shown as disabled.
    NodeA->Entries = {{CWT_BASEditor, MCT_Popup, QStringLiteral("Edit\nnow")},
                      {CWT_MESEditor, MCT_Popup, QStringLiteral("Hidden"), false}};
    Select(OM->DB_TreeView, *NodeA);
    EXPECT_TRUE(ListCaptions().isEmpty()) << "only popup entries";
    EXPECT_EQ(ActionNames(OM->DB_PopupMenu), QStringList{QStringLiteral("Popup0")}) << "no separator";
    EXPECT_EQ(OM->DB_PopupMenu->actions().first()->text(), QStringLiteral("Edit now"));

    NodeB->Entries = {{CWT_MESEditor, MCT_Icon, QStringLiteral("Measure")},
                      {CWT_BASEditor, MCT_Popup, QStringLiteral("Edit")},
                      {CWT_GrfMain, MCT_Icon, QStringLiteral("Graphic")},
                      {CWT_ExportSEP, MCT_Icon, QStringLiteral("Unregistered")}};
    Select(OM->DB_TreeView, *NodeB);
    // Two different reasons lead to "(off)": CWT_GrfMain is registered but has no window class,
    // CWT_ExportSEP was never given to the handler. Both stay in the list and keep their place.
    EXPECT_EQ(ListCaptions(), (QStringList{QStringLiteral("Measure"), QStringLiteral("Graphic(off)"),
                                           QStringLiteral("Unregistered(off)")}));
    // The number in a name is the position in the node's entries, not in the menu. Popup entry 1
    // comes first, then the separator Popup999, then the icon entries 0, 2 and 3 in their own
    // order.
    EXPECT_EQ(ActionNames(OM->DB_PopupMenu),
              (QStringList{QStringLiteral("Popup1"), QStringLiteral("Popup999"), QStringLiteral("Popup0"),
                           QStringLiteral("Popup2(off)"), QStringLiteral("Popup3(off)")}));
    EXPECT_TRUE(OM->DB_PopupMenu->actions().at(1)->isSeparator());

    // A double click starts the entry's method; a disabled one starts nothing.
    emit OM->MethodListView->itemDoubleClicked(OM->MethodListView->item(1));
    EXPECT_FALSE(Handler->Methods().HasMethodForm(CWT_GrfMain));
    emit OM->MethodListView->itemDoubleClicked(OM->MethodListView->item(0));
    EXPECT_TRUE(Handler->Methods().HasMethodForm(CWT_MESEditor));
    // The popup starts the entry of its index.
    OM->DB_PopupMenu->actions().at(0)->trigger();
    // Action 0 of the menu is Popup1, the entry for CWT_BASEditor. A start by menu position would
    // have taken entry 0, the measurement method, which is open already.
    EXPECT_TRUE(Handler->Methods().HasMethodForm(CWT_BASEditor));
}

// A node change that shows what the last one showed keeps the widgets of
// the method list, the popup menu and the strip; one that shows something
// else rebuilds them, and the kept ones act for the node now selected.
TEST_F(MainWindow, ANodeChangeKeepsTheWidgetsThatShowTheSameAndRebuildsTheOthers)
{
    AddEmbedded(CWT_BASEditor);
    AddEmbedded(CWT_MESEditor);
    const QList<TTestNode::TEntry> entries{{CWT_MESEditor, MCT_Icon, QStringLiteral("Measure")},
                                           {CWT_BASEditor, MCT_Popup, QStringLiteral("Edit")}};
    NodeA->Entries = entries;
    NodeB->Entries = entries;
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_EQ(ListCaptions(), QStringList{QStringLiteral("Measure")});
    // The addresses are kept for comparing identity. Equal captions would not tell a kept item
    // from a new one with the same text.
    const QListWidgetItem* item = OM->MethodListView->item(0);
    const QList<QAction*> actions = OM->DB_PopupMenu->actions();
    // Gives the list a current row on purpose. The kept items must lose it with the node change,
    // because otherwise the choice made for node A would seem to hold for node B.
    OM->MethodListView->setCurrentRow(0);
    Select(OM->DB_TreeView, *NodeB);
    EXPECT_EQ(OM->MethodListView->item(0), item) << "the same entry, the same item";
    EXPECT_EQ(OM->DB_PopupMenu->actions(), actions);
    EXPECT_EQ(OM->MethodListView->currentItem(), nullptr) << "nothing chosen, as after a rebuild";
    OM->DB_PopupMenu->actions().at(0)->trigger();
    ASSERT_TRUE(Handler->Methods().HasMethodForm(CWT_BASEditor));
    // The action was created while node A was selected. It must look up the node when it is
    // triggered, or the method would open for A.
    EXPECT_EQ(Handler->Methods().FindMethodForm(CWT_BASEditor)->YOMClass(), NodeB.get())
        << "a kept entry starts for the node selected now";

    // Another entry for the same method makes the contents differ, so both list and menu are built
    // again. An icon entry alone gives a menu of one action and no separator.
    NodeA->Entries = {{CWT_BASEditor, MCT_Icon, QStringLiteral("Edit")}};
    Select(OM->DB_TreeView, *NodeA);
    EXPECT_EQ(ListCaptions(), QStringList{QStringLiteral("Edit")});
    EXPECT_EQ(ActionNames(OM->DB_PopupMenu), QStringList{QStringLiteral("Popup0")});

    // The strip: the same open methods keep their buttons; a closed one
    // rebuilds it.
    ASSERT_TRUE(Start(CWT_MESEditor, NodeA.get()));
    OM->YOM_RefreshActiveMethodList();
    // The object name contains the method's ident, so a button can be found without knowing its
    // slot. The pointer is compared after the node change to prove that the same widget is still
    // there.
    const auto* button = OM->MethodIconPanel->findChild<QToolButton*>(
        QStringLiteral("MethodButton%1").arg(int(CWT_BASEditor)));
    ASSERT_NE(button, nullptr);
    Select(OM->DB_TreeView, *NodeB);
    OM->YOM_RefreshActiveMethodList();
    EXPECT_EQ(OM->MethodIconPanel->findChild<QToolButton*>(
                  QStringLiteral("MethodButton%1").arg(int(CWT_BASEditor))),
              button);
    EXPECT_EQ(Handler->Methods().ActiveNoModalMethods.size(), 2);
    Handler->Methods().CloseQuarvoMethod(CWT_MESEditor);
    OM->YOM_RefreshActiveMethodList();
    // findChildren also returns widgets that merely wait for deletion. A count of 2 therefore
    // shows that the old buttons have left the panel at once.
    EXPECT_EQ(OM->MethodIconPanel->findChildren<QToolButton*>().size(), 2)
        << "one method: its button and close";
    EXPECT_EQ(OM->MethodIconPanel->width(), 96);
    EXPECT_EQ(Handler->Methods().ActiveNoModalMethods, QStringList{QString::number(CWT_BASEditor)});
}

// Each entry says what it does; one this build cannot start says so instead,
// in the list, in the popup menu and on the graphic buttons.
TEST_F(MainWindow, EntriesHintWhatTheyDoAndThoseThisBuildLacksSaySo)
{
    TestResourceTable texts;
    texts.Set(20933, QStringLiteral("Not available in this version"));
    texts.Set(1001, QStringLiteral("Graphics"));
    AddEmbedded(CWT_MESEditor);
    Handler->AddMethod(CWT_GrfMain, QStringLiteral("TGraphic"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_All);
    NodeA->Entries = {{CWT_MESEditor, MCT_Icon, QStringLiteral("Measurement\ndata")},
                      {CWT_GrfMain, MCT_Icon, QStringLiteral("Graphic")}};
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_EQ(OM->MethodListView->count(), 2);
    EXPECT_EQ(OM->MethodListView->item(0)->toolTip(), QStringLiteral("Measurement data"));
    // The hint replaces the entry's own caption: "Graphic" has no window class yet. The toolbar
    // button puts its name in front, as in "Graphics: Not available in this version".
    EXPECT_EQ(OM->MethodListView->item(1)->toolTip(), QStringLiteral("Not available in this version"));
    // QMenu shows no tooltips unless this property is set, so the hints on the actions would be
    // there but never appear.
    EXPECT_TRUE(OM->DB_PopupMenu->toolTipsVisible());
    EXPECT_EQ(OM->DB_PopupMenu->actions().last()->toolTip(), QStringLiteral("Not available in this version"));
    EXPECT_FALSE(OM->TB_Graph->isEnabled());
    EXPECT_EQ(OM->TB_Graph->toolTip(), QStringLiteral("Graphics: Not available in this version"));
    // Once the graphic window exists the buttons can start it.
    AddGraphicWindow();
    // No refresh is called in between: binding the window class is enough for the button to become
    // enabled and to lose the addition in its hint.
    EXPECT_TRUE(OM->TB_Graph->isEnabled());
    EXPECT_EQ(OM->TB_Graph->toolTip(), QStringLiteral("Graphics"));
}

// Until a help viewer is bound, the help commands say in the status bar that
// they are not available.
TEST_F(MainWindow, HelpSaysItIsNotAvailableInTheStatusBar)
{
    TestResourceTable texts;
    texts.Set(20933, QStringLiteral("Not available in this version"));
    texts.Set(3447, QStringLiteral("Help for"));
    ASSERT_TRUE(OM->StatusBar);
    EXPECT_TRUE(OM->StatusBar->currentMessage().isEmpty());
    OM->HandleMainMessage({83, 0, {}});
    EXPECT_EQ(OM->StatusBar->currentMessage(),
              QStringLiteral("Help for Quarvo: Not available in this version"));
    // Removes the first message, so that the check after code 42 cannot pass because of the text
    // code 83 left behind.
    OM->StatusBar->clearMessage();
    OM->HandleMainMessage({42, 0, {}});
    EXPECT_FALSE(OM->StatusBar->currentMessage().isEmpty());
    // With a viewer the code goes to it and the status bar stays quiet.
    qint32 topic = -1;
    // Binding the service is what switches between the two ways: the topic 77 arrives at the
    // viewer, and the message cleared in the next line must not come back.
    OM->Services.ShowHelpDialog = [&](qint32 Topic) { topic = Topic; };
    OM->StatusBar->clearMessage();
    OM->HandleMainMessage({83, 77, {}});
    EXPECT_EQ(topic, 77);
    EXPECT_TRUE(OM->StatusBar->currentMessage().isEmpty());
}

TEST_F(MainWindow, TheStripPlacesEachEmbeddedMethodInItsSlot)
{
    for (TMethodIdent m : {CWT_BASEditor, CWT_MESEditor, CWT_GrfMain})
        AddEmbedded(m);
    // A modal method next to the three embedded ones. It is known to the handler but not started,
    // and being registered alone must not give it a slot.
    Handler->AddMethod(CWT_Refresh, QStringLiteral("TFunc"), CWS_Modal, MTT_DB, -1, -1, -1, MPS_None);
    BindRecordingWindow(CWT_Refresh);
    ModalResult = 0;
    OM->YOM_RefreshActiveMethodList();
    EXPECT_FALSE(OM->BT_CloseAllMethods->isEnabled());
    EXPECT_TRUE(OM->MethodIconPanel->isHidden());

    for (TMethodIdent m : {CWT_BASEditor, CWT_MESEditor, CWT_GrfMain})
        ASSERT_TRUE(Start(m, NodeA.get()));
    OM->YOM_RefreshActiveMethodList();
    // 278 = 5 + 3 * 91: a margin of 5 and a slot of 91 per method.
    EXPECT_EQ(OM->MethodIconPanel->width(), 278);
    EXPECT_TRUE(OM->BT_CloseAllMethods->isEnabled());
    QList<int> closeX, buttonX, frameX;
    for (TMethodIdent m : {CWT_BASEditor, CWT_MESEditor, CWT_GrfMain}) {
        const int id = int(m);
        auto* close = OM->MethodIconPanel->findChild<QToolButton*>(QStringLiteral("MethodClose%1").arg(id));
        auto* button = OM->MethodIconPanel->findChild<QToolButton*>(QStringLiteral("MethodButton%1").arg(id));
        auto* frame = OM->MethodIconPanel->findChild<QFrame*>(QStringLiteral("Highlight%1").arg(id));
        // Stops the test before the pointers are used if one of the three widgets of a slot was
        // not found under its name.
        ASSERT_TRUE(close && button && frame);
        closeX << close->x();
        buttonX << button->x();
        frameX << frame->x();
        // The sign of the tag tells the two buttons of a slot apart: negative closes, positive
        // shows, and the amount is the ident in both cases.
        EXPECT_EQ(close->property("tag").toInt(), -id);
        EXPECT_EQ(button->property("tag").toInt(), id);
        EXPECT_EQ(close->size(), QSize(18, 18));
        EXPECT_EQ(button->size(), QSize(50, 50));
        EXPECT_EQ(frame->size(), QSize(76, 52));
        // CWT_GrfMain was started last and is in front, so it alone has a visible frame.
        EXPECT_EQ(frame->isHidden(), m != CWT_GrfMain) << "only the shown window's frame";
    }
    // Slot i begins at 91 * i: the frame is at 5 + 91i, the button at 6 + 91i and the close button
    // at 59 + 91i. For the third slot, i = 2, that gives 187, 188 and 241. The frame, 76 by 52,
    // encloses both buttons.
    EXPECT_EQ(closeX, (QList<int>{59, 150, 241}));
    EXPECT_EQ(buttonX, (QList<int>{6, 97, 188}));
    EXPECT_EQ(frameX, (QList<int>{5, 96, 187}));
    EXPECT_EQ(Handler->Methods().ActiveNoModalMethods,
              (QStringList{QString::number(CWT_BASEditor), QString::number(CWT_MESEditor),
                           QString::number(CWT_GrfMain)}));

    OM->YOM_HighlightActiveMethod(CWT_MESEditor);
    EXPECT_FALSE(
        OM->MethodIconPanel->findChild<QFrame*>(QStringLiteral("Highlight%1").arg(int(CWT_MESEditor)))
            ->isHidden());
    EXPECT_TRUE(OM->MethodIconPanel->findChild<QFrame*>(QStringLiteral("Highlight%1").arg(int(CWT_GrfMain)))
                    ->isHidden());

    // The close button posts code 48 with the ident; the method button
    // brings its window to the front.
    CodeRecorder codes;
    OM->MethodIconPanel->findChild<QToolButton*>(QStringLiteral("MethodClose%1").arg(int(CWT_MESEditor)))
        ->click();
    // The tag of the close button is negative, but the code carries the positive ident. This is
    // the form in which code 48 expects it.
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{48, CWT_MESEditor}}));
    OM->MethodIconPanel->findChild<QToolButton*>(QStringLiteral("MethodButton%1").arg(int(CWT_BASEditor)))
        ->click();
    EXPECT_EQ(Handler->Methods().ShownMethodForm()->MIdent, CWT_BASEditor);
}

TEST_F(MainWindow, TheScrollButtonsAppearOnlyForAStripWiderThanItsBound)
{
    OM->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(OM.get()));
    // Enough methods to make the strip wider than its bound; the comparison further down stops the
    // test if a layout change makes them fit after all.
    const TMethodIdent idents[] = {CWT_BASEditor, CWT_MESEditor,  CWT_GrfMain,       CWT_ManagLT,
                                   CWT_ExportSEP, CWT_ADCManager, CWT_MesAutoImport, CWT_ObjectTypeUpdatesDB};
    AddEmbedded(idents[0]);
    ASSERT_TRUE(Start(idents[0], NodeA.get()));
    OM->YOM_RefreshActiveMethodList();
    EXPECT_TRUE(OM->BTMethLeft->isHidden());
    for (TMethodIdent m : idents) {
        // The first one is already open from the check that a short strip has no scroll buttons.
        if (m == idents[0]) continue;
        AddEmbedded(m);
        ASSERT_TRUE(Start(m, NodeA.get()));
    }
    OM->YOM_RefreshActiveMethodList();
    ASSERT_GT(OM->MethodIconPanel->width(), OM->PNMethodScrollBound->width());
    EXPECT_FALSE(OM->BTMethLeft->isHidden());
    // The names tell where the strip moves, not which end is seen: BTMethLeft shifts it to the
    // left and is enabled while slots are cut off on the right. At the start BTMethRight has
    // nothing to bring back and is disabled.
    EXPECT_TRUE(OM->BTMethLeft->isEnabled()) << "the strip goes on to the right";
    EXPECT_FALSE(OM->BTMethRight->isEnabled());
    OM->BTMethLeft->click();
    // One click moves the strip by 75 pixels. The way back ends at 0, its leftmost start, and not
    // beyond it.
    EXPECT_EQ(OM->MethodIconPanel->x(), -75);
    EXPECT_TRUE(OM->BTMethRight->isEnabled());
    OM->BTMethRight->click();
    EXPECT_EQ(OM->MethodIconPanel->x(), 0);
}

// ---- Trees ---------------------------------------------------------------------------------------

TEST_F(MainWindow, ARightClickSelectsAnotherNodeOnlyWhenTheMethodsLetIt)
{
    OM->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(OM.get()));
    TFormScript& editor = AddEmbedded(CWT_BASEditor);
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    editor.CanChange = false;
    CodeRecorder codes;
    QWidget* viewport = OM->DB_TreeView->viewport();
    // The rectangle is valid only once the tree has been laid out, which is why the window is
    // shown and exposed first.
    const QPoint onB = OM->DB_TreeView->visualItemRect(ItemOf(*NodeB)).center();
    // Only the press is sent, without a release, so selection and menu have to be decided on the
    // press. The editor refuses, and then neither may happen; code 2 asks for the refusing editor
    // instead.
    QTest::mousePress(viewport, Qt::RightButton, {}, onB);
    EXPECT_EQ(OM->DB_TreeView->currentItem(), ItemOf(*NodeA));
    EXPECT_TRUE(Popups.isEmpty());
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{2, CWT_BASEditor}}))
        << "the editor comes forward";

    editor.CanChange = true;
    QTest::mousePress(viewport, Qt::RightButton, {}, onB);
    EXPECT_EQ(OM->DB_TreeView->currentItem(), ItemOf(*NodeB));
    EXPECT_EQ(Popups, QStringList{QStringLiteral("DB_TreeViewPopup")}) << "from the change handler";
    // The flag marks a node change caused by the right button, so that the change handler opens
    // the menu. It has to be down again afterwards, or the next ordinary selection would open a
    // menu too.
    EXPECT_FALSE(Handler->Methods().YOMRightMouseClick);

    // On the selected node the menu comes at once, without asking anyone.
    editor.CanChange = false;
    // Node B is selected by now, so no node change is needed and the refusal set above has no say.
    QTest::mousePress(viewport, Qt::RightButton, {}, onB);
    EXPECT_EQ(Popups.size(), 2);
}

TEST_F(MainWindow, ANodeChangePassesTheNodeToTheOpenMethods)
{
    AddEmbedded(CWT_BASEditor);
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    auto* form = Handler->Methods().FindMethodForm(CWT_BASEditor);
    Select(OM->DB_TreeView, *NodeB);
    EXPECT_EQ(form->YOMClass(), NodeB.get());
    // A change on the hidden page's tree is not the active tree's change.
    Select(OM->SY_TreeView, *NodeS);
    EXPECT_EQ(form->YOMClass(), NodeB.get());
}

TEST_F(MainWindow, TheStripButtonOfAHiddenSystemMethodSwitchesThePage)
{
    TFormScript& sys = AddEmbedded(CWT_ManagLT, MTT_SYS);
    TFormScript& db = AddEmbedded(CWT_BASEditor, MTT_DB);
    Q_UNUSED(sys);
    // The system method is opened while its own page is active. Going back to page 0 and starting
    // the editor then covers it, which is the situation the strip button has to deal with.
    ASSERT_TRUE(OM->SetActivePage(1));
    Select(OM->SY_TreeView, *NodeS);
    ASSERT_TRUE(Start(CWT_ManagLT, NodeS.get()));
    ASSERT_TRUE(OM->SetActivePage(0));
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    OM->YOM_RefreshActiveMethodList();
    ASSERT_FALSE(Handler->Methods().FindMethodForm(CWT_ManagLT)->MethodVisible());

    db.CanChange = false;
    // Bringing the system method forward means leaving the database page, and the open editor is
    // asked first. On its refusal page and windows stay as they were.
    OM->YOM_ActiveMethodClick(CWT_ManagLT);
    EXPECT_EQ(OM->MainPageControl->currentIndex(), 0) << "the editor refused";
    EXPECT_FALSE(Handler->Methods().FindMethodForm(CWT_ManagLT)->MethodVisible());

    db.CanChange = true;
    OM->YOM_ActiveMethodClick(CWT_ManagLT);
    EXPECT_EQ(OM->MainPageControl->currentIndex(), 1);
    EXPECT_TRUE(Handler->Methods().FindMethodForm(CWT_ManagLT)->MethodVisible());
    EXPECT_EQ(Handler->Methods().FindMethodForm(CWT_ManagLT)->YOMClass(), NodeS.get())
        << "handled as a change to the system tree's node";
}

TEST_F(MainWindow, TheExpandingHandlerLetsTheNodeDecideOnce)
{
    NodeA->ChildrenToAdd = 2;
    ItemOf(*NodeA)->setExpanded(true);
    // One expansion must reach the node exactly once, although adding children to the tree happens
    // while the expansion is still being handled. The flag checked below is down again when it is
    // over.
    EXPECT_EQ(NodeA->Builds, 1);
    EXPECT_EQ(ItemOf(*NodeA)->childCount(), 2);
    EXPECT_FALSE(OM->FInTreeViewOnExpanding);
}

TEST_F(MainWindow, AHistoryEntryOfAMissingDatabaseOpensNothing)
{
    RecordingDialogs dialogs;
    Select(OM->DB_TreeView, *NodeB);
    for (const QString& entry :
         {QStringLiteral("0,Gone,P1,Site"), QStringLiteral("x,,,"), QStringLiteral("")}) {
        dialogs.Shown.clear();
        OM->FileMenuHistClick(entry);
        ASSERT_EQ(dialogs.Shown.size(), 1) << entry.toStdString();
        // The name is the second field of the entry, at index 1: "Gone" in the first one. Entries
        // with too few or empty fields give an empty name and still have to end in the message.
        const QString name = entry.section(QLatin1Char(','), 1, 1);
        EXPECT_EQ(dialogs.Shown.first(),
                  QStringLiteral("Quarvo-System|1|The database '%1' could not be found.").arg(name));
        EXPECT_EQ(OM->DB_TreeView->currentItem(), ItemOf(*NodeB)) << "the tree as it was";
    }
}

// ---- Menus ---------------------------------------------------------------------------------------

TEST_F(MainWindow, TheMenusAreFilledWithTheirNamedItems)
{
    OM->Init_SetControlResources();
    OM->FillInfoMenu();
    EXPECT_EQ(ActionNames(OM->InfoPopup),
              (QStringList{QStringLiteral("CmdInfoToQuarvo"), QStringLiteral("CmdInfoBreak"),
                           QStringLiteral("CmdInfoSQL")}));
    EXPECT_EQ(OM->InfoPopup->actions().first()->text(), QStringLiteral("Information about Quarvo 9.0..."));
    EXPECT_EQ(OM->InfoPopup->actions().last()->text(), QStringLiteral("Start SQL log..."));
    // The text of the last item is chosen while the menu is filled, so the menu has to be filled
    // again before the changed answer can be seen.
    OM->Services.SQLLogRunning = [] { return true; };
    OM->FillInfoMenu();
    EXPECT_EQ(OM->InfoPopup->actions().last()->text(), QStringLiteral("Stop SQL log and show it..."));

    OM->FillFileMenu();
    const QStringList names = ActionNames(OM->FilePopup);
    EXPECT_EQ(names.first(), QStringLiteral("CmdFileLanguage"));
    // Checks the two ends of the menu and leaves the middle open, since what stands there depends
    // on what is available.
    EXPECT_EQ(names.mid(names.size() - 3),
              (QStringList{QStringLiteral("CmdFileHelp"), QStringLiteral("CmdFileHelpBreak"),
                           QStringLiteral("CmdFileClose")}));
    EXPECT_EQ(OM->FilePopup->actions().last()->text(), QStringLiteral("E&xit"));
    const QMenu* languages = OM->FilePopup->actions().first()->menu();
    ASSERT_TRUE(languages);
    EXPECT_EQ(ActionNames(languages).size(), 8) << "the languages the program's texts come in";
    EXPECT_TRUE(ActionNames(languages).contains(QStringLiteral("CmdFileLanguage2")));
    EXPECT_EQ(OM->windowTitle(), QStringLiteral("Quarvo 9.0"));
}

TEST_F(MainWindow, TheSQLLogIsStartedOnlyAfterTheUserAgrees)
{
    RecordingDialogs dialogs;
    int started = 0;
    bool running = false;
    OM->Services.SQLLogRunning = [&] { return running; };
    OM->Services.StartSQLLog = [&] { ++started; };
    QStringList shown;
    OM->Services.ShowProtokoll = [&](const QStringList& Lines, const QString& Caption, const QString&) {
        // Keeps the caption and the first line, which is enough to prove that the contents of the
        // log file were read and shown. Lines must not be empty here.
        shown << Caption << Lines.first();
    };
    QTemporaryDir dir;
    const QString logFile = dir.filePath(QStringLiteral("sql.log"));
    {
        // The inner block closes the file, and so writes it out, before the stop service hands its
        // path to the window.
        QFile f(logFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SELECT 1\n");
    }
    OM->Services.StopSQLLog = [&] { return logFile; };

    dialogs.Answer = mrNo;
    // The answer No comes first: the question must have been asked, and the start service must not
    // have been called.
    OM->InfoMenuLogClick();
    EXPECT_EQ(started, 0);
    ASSERT_EQ(dialogs.Shown.size(), 1);
    EXPECT_TRUE(dialogs.Shown.first().startsWith(QStringLiteral("Confirmation|3|The SQL log records")));
    dialogs.Answer = mrYes;
    OM->InfoMenuLogClick();
    EXPECT_EQ(started, 1);
    // The fake service does not change the state by itself, so the test sets it. The same click
    // now stops the log and shows it.
    running = true;
    OM->InfoMenuLogClick();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Protocol"), QStringLiteral("SELECT 1")}));
}

// ---- Closing -------------------------------------------------------------------------------------

TEST_F(MainWindow, AMethodThatMayNotCloseKeepsTheWindowOpen)
{
    AddEmbedded(CWT_MESEditor);
    TFormScript& editor = AddEmbedded(CWT_BASEditor);
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_TRUE(Start(CWT_MESEditor, NodeA.get()));
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    OM->show();
    // The editor was started last and refuses. The other method would agree, but it has to stay
    // open as well: everyone is asked before anything is closed, so the count remains 2.
    editor.CanDestroy = false;
    {
        CodeRecorder codes;
        EXPECT_FALSE(OM->close());
        EXPECT_TRUE(OM->isVisible());
        // The code brings the refusing editor forward, so the user sees which method prevents the
        // closing.
        EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{2, CWT_BASEditor}}));
        EXPECT_EQ(Handler->Methods().ActiveMethodCount(), 2) << "nothing was closed";
    }
    // A save that fails refuses the close as well: the edits stay.
    editor.CanDestroy = true;
    editor.ThrowInSave = true;
    // FormCloseQuery is called directly because only the answer matters here. An exception while
    // saving has to count as a refusal and must not get out of the call.
    EXPECT_FALSE(OM->FormCloseQuery());
    EXPECT_EQ(Handler->Methods().ActiveMethodCount(), 2);

    editor.ThrowInSave = false;
    EXPECT_TRUE(OM->close());
    EXPECT_EQ(Handler->Methods().ActiveMethodCount(), 0);
    EXPECT_TRUE(OM->MethodIconPanel->isHidden());
}

// ---- Dropped files -------------------------------------------------------------------------------

TEST_F(MainWindow, DroppedFilesOpenGraphicsAndKeepLongNamesWhole)
{
    AddGraphicWindow();
    QString longPath = QStringLiteral("/tmp");
    while (longPath.size() < 292)
        longPath += QStringLiteral("/") + QString(40, QLatin1Char('f'));
    // "/tmp" has 4 characters and each pass adds 41, so the loop ends at 4 + 8 * 41 = 332. Cut to
    // 292 and with the 9 of "/plan.YGF" the path is 301 long, just above the 300 demanded below.
    longPath = longPath.left(292) + QStringLiteral("/plan.YGF");
    ASSERT_GE(longPath.size(), 300);
    QMimeData data;
    // The path does not exist on the disk, so the drop has to pass the name on unchecked. The web
    // address ends like a graphic file, so it must be dropped for not being local, not for its
    // ending.
    data.setUrls({QUrl::fromLocalFile(longPath), QUrl::fromLocalFile(QStringLiteral("/tmp/readme.txt")),
                  QUrl(QStringLiteral("https://example.org/a.YLO"))});
    OM->YOM_CheckDragDropFromExplorer(data);
    EXPECT_EQ(GraphicCalls,
              (QStringList{QStringLiteral("StartWithQV 0"), QStringLiteral("LoadOnStart ") + longPath}))
        << "one file, whole; the text file and the web address are ignored";
}

TEST_F(MainWindow, DroppedAccessFilesBecomeDatabasesOnlyWhenUserDatabasesAreAllowed)
{
    QStringList added;
    OM->Services.AddAccessDatabase = [&](const QString& Name, const QString& File) {
        added << Name + QStringLiteral("=") + File;
        return -1;  // the database list refuses: no node is made
    };
    OM->Services.DatabaseNames = [] { return QStringList{QStringLiteral("site")}; };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/site.MDB")),
                  QUrl::fromLocalFile(QStringLiteral("/data/wells.accdb"))});
    OM->YOM_CheckDragDropFromExplorer(data);
    // At first no permission service is bound at all. That counts as forbidden, just like a
    // service that answers false.
    EXPECT_TRUE(added.isEmpty()) << "no permission asked for: none";
    bool allowed = false;
    OM->Services.UserDatabasesAllowed = [&] { return allowed; };
    OM->YOM_CheckDragDropFromExplorer(data);
    EXPECT_TRUE(added.isEmpty());
    allowed = true;
    OM->YOM_CheckDragDropFromExplorer(data);
    // "site" is in the list already, so the dropped site.MDB becomes "site [1]"; "wells" is free
    // and stays. The ending is no part of the name and is matched in either case.
    EXPECT_EQ(added, (QStringList{QStringLiteral("site [1]=/data/site.MDB"),
                                  QStringLiteral("wells=/data/wells.accdb")}))
        << "a name in use is made unique";
    EXPECT_EQ(OM->DB_TreeView->currentItem(), nullptr) << "no node when the list refused";
}

// ---- Start button and graphic buttons ------------------------------------------------------------

TEST_F(MainWindow, TheStartButtonWaitsForTheEndOfTheStartUp)
{
    OM->show();
    QApplication::setActiveWindow(OM.get());
    // hasFocus is true only in the active window. Without waiting for that, the first check would
    // pass for the wrong reason and the last one could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(OM.get()));
    // Moves the focus away from the tree, so that it can be seen arriving there later.
    OM->TB_Start->setFocus();
    OM->TB_Start->click();
    EXPECT_FALSE(OM->DB_TreeView->hasFocus()) << "before the end of the start-up";
    OM->SetStartupFinished();
    OM->TB_Start->click();
    EXPECT_TRUE(OM->DB_TreeView->hasFocus());
}

TEST_F(MainWindow, TheGraphicButtonsStartTheGraphicWindowWithOrWithoutQuickView)
{
    AddGraphicWindow();
    OM->TB_Graph->click();
    // The first click has to create the window, the second finds it open. Quick view is therefore
    // switched by a direct call, and "StartWithQV" does not occur a second time.
    EXPECT_EQ(GraphicCalls, (QStringList{QStringLiteral("StartWithQV 0"), QStringLiteral("QuickView_Off")}));
    GraphicCalls.clear();
    OM->TB_QV->click();
    EXPECT_EQ(GraphicCalls, QStringList{QStringLiteral("QuickView_On")});
}

// ---- Position ------------------------------------------------------------------------------------

TEST_F(MainWindow, TheRememberedPositionFallsBackOnBadValues)
{
    QTemporaryDir dir;
    ConfigTest::ScopedSettingsStore store(dir.path());
    const QString key = QStringLiteral("ChildWindows\\QUARVOMAIN");
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    // The default placement, 1, 1, 1024 x 768, kept inside the screen.
    const QSize size(std::min(1024, work.width()), std::min(768, work.height()));
    // QRect::right() is left + width - 1, hence the + 1. On a work area of 1920 x 1080 at 0,0 the
    // window sits at 1,1; on one of 800 x 600 the size shrinks to the area and min(1, 799 + 1 -
    // 800) gives 0.
    const QRect fallback(QPoint(std::min(work.left() + 1, work.right() + 1 - size.width()),
                                std::min(work.top() + 1, work.bottom() + 1 - size.height())),
                         size);
    struct Case {
        QString Width;
        QString Profile;
        int ExpectedWidth;
        QRect Expected;
    };
    // Width and profile are judged apart from each other: 150 is accepted although its profile is
    // not. Widths from 150 to 800 pass, others become 280. A profile with a part left out or not a
    // number is dropped as a whole, while numbers beyond the screen are kept in size and moved to
    // the lower right corner.
    const Case cases[] = {
        {QStringLiteral("400"), QStringLiteral("Top=10\r\nLeft=20\r\nHeight=500\r\nWidth=600\r\nState=0"),
         400, QRect(20, 10, 600, 500)},
        {QStringLiteral("149"), QStringLiteral("garbage"), 280, fallback},
        {QStringLiteral("801"), QStringLiteral("Top=10\r\nLeft=20"), 280, fallback},
        {QStringLiteral("wide"), QString(), 280, fallback},
        {QStringLiteral("150"), QStringLiteral("Top=x\r\nLeft=20\r\nHeight=500\r\nWidth=600"), 150, fallback},
        {QStringLiteral("800"), QStringLiteral("Top=9000\r\nLeft=9000\r\nHeight=500\r\nWidth=600"), 800,
         QRect(work.right() - 599, work.bottom() - 499, 600, 500)},
    };
    for (const Case& c : cases) {
        RegWriteString(key, QString(), QStringLiteral("ObjectsWidth"), c.Width);
        RegWriteString(key, QString(), QStringLiteral("PositionProfile"), c.Profile);
        OM->Init_PositionFromRegistry();
        EXPECT_EQ(OM->SavedPNYOMSize, c.ExpectedWidth) << c.Width.toStdString();
        EXPECT_EQ(OM->geometry(), c.Expected) << c.Profile.toStdString();
    }
    OM->SavedPNYOMSize = 321;
    OM->setGeometry(30, 40, 700, 600);
    OM->Done_PositionToRegistry();
    // Moves the window away from what was saved, so that the geometry below can only come from the
    // settings.
    OM->setGeometry(0, 0, 300, 300);
    OM->Init_PositionFromRegistry();
    EXPECT_EQ(OM->geometry(), QRect(30, 40, 700, 600)) << "what is written is read back";
    EXPECT_EQ(OM->SavedPNYOMSize, 321);
}

// With the application's database list of an empty installation.
class MainWindowDatabases : public MainWindow {
protected:
    void SetUp() override
    {
        // The classes are registered before the application object is created, and that object
        // exists before the window is built on it. Expanding the databases node at the end makes
        // the tree ready to show databases that are added later.
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoDatabaseClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoMainClasses();
        CreateQuarvoApplication();
        MainWindow::SetUp();
        ItemOf(*Databases)->setExpanded(true);
    }
    void TearDown() override
    {
        // Opposite order to SetUp: the window and its nodes go while the application object they
        // use still exists.
        MainWindow::TearDown();
        FreeQuarvoApplication();
    }
    ScopedClassRegistry Registry;
    QTemporaryDir FDir;
    // Needs FDir to be declared above it, as the members are initialised in the order of their
    // declaration.
    ConfigTest::ScopedSettingsStore Store{FDir.path()};
    UsersTest::ScopedInstallation Installation;
};

TEST_F(MainWindowDatabases, TwoDroppedAccessFilesBecomeTwoDatabasesAndTheSecondIsSelected)
{
    bool allowed = false;
    OM->Services.UserDatabasesAllowed = [&] { return allowed; };
    QMimeData data;
    // The second name contains what looks like another setting of a connection text. It is there
    // to check that a semicolon and an equals sign in a file name stay part of the name.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/North site.MDB")),
                  QUrl::fromLocalFile(QStringLiteral("/data/odd;DriverID=PG.accdb"))});
    OM->YOM_CheckDragDropFromExplorer(data);
    EXPECT_EQ(QuarvoDatabases()->Count(), 0) << "user databases are not allowed";

    allowed = true;
    OM->YOM_CheckDragDropFromExplorer(data);
    ASSERT_EQ(QuarvoDatabases()->Count(), 2);
    EXPECT_EQ(OM->Services.DatabaseNames(),
              (QStringList{QStringLiteral("North site"), QStringLiteral("odd;DriverID=PG")}));
    ASSERT_TRUE(OM->DB_TreeView->currentItem());
    // The files are added in the order of the drop, and the selection ends on the last one.
    EXPECT_EQ(OM->DB_TreeView->currentItem()->text(0), QStringLiteral("odd;DriverID=PG"));
    EXPECT_EQ(ItemOf(*Databases)->childCount(), 2);
    // The file name stays one value of the connection text.
    const QString connection = RegReadString(QStringLiteral("Database"), QStringLiteral("odd;DriverID=PG"),
                                             QStringLiteral("FireDACConnection"), QString());
    // Reads the stored text back through the parser: the driver is still MSAcc and not the PG from
    // the file name, and the path comes out whole.
    EXPECT_EQ(TYDO_ConnectionString(connection).Value(u"DriverID"), QStringLiteral("MSAcc"));
    EXPECT_EQ(TYDO_ConnectionString(connection).Value(u"Database"),
              QStringLiteral("/data/odd;DriverID=PG.accdb"));

    // A second drop of the same file gets a name of its own.
    QMimeData again;
    again.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/North site.MDB"))});
    OM->YOM_CheckDragDropFromExplorer(again);
    EXPECT_EQ(OM->DB_TreeView->currentItem()->text(0), QStringLiteral("North site [1]"));
}

TEST_F(MainWindow, TheUnitSystemChangesOnlyWhenTheMethodsLetTheNodeGo)
{
    QTemporaryDir dir;
    ConfigTest::ScopedSettingsStore store(dir.path());
    ASSERT_TRUE(CreateQuarvoUnitSystems(dir.path()));
    SetCurrentUserUnitSystem(QString());
    // The object types have settings for the metric system only.
    struct MetricOnly : IQuarvoUnitSystemSettings {
        // Says yes for the metric system alone. The other systems are thereby left out of the
        // menu, and two entries remain: the database units and the metric ones.
        bool HasUnitSystem(const QString& AGUID) const override { return AGUID == MetricUnitSystemGUID; }
        void CopyUnitSystem(const QString&, const QString&) override {}
        void RemoveUnitSystem(const QString&) override {}
    } metric;
    TQuarvoUnitSystemSettingsHolders holders;
    holders.ObjectTypes = &metric;
    SetQuarvoUnitSystemSettings(holders);
    TFormScript& editor = AddEmbedded(CWT_BASEditor);
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    OM->FillFileMenu();
    QMenu* units = nullptr;
    for (QAction* a : OM->FilePopup->actions())
        if (a->objectName() == QStringLiteral("CmdUnitSystems")) units = a->menu();
    ASSERT_TRUE(units);
    ASSERT_EQ(ActionNames(units),
              (QStringList{QStringLiteral("CmdUnitSystem0"), QStringLiteral("CmdUnitSystem1")}))
        << "only the systems that can be chosen";
    EXPECT_TRUE(units->actions().at(0)->isChecked()) << "the database units are current";

    editor.CanChange = false;
    // The open editor would get a changed node, so it is asked first. While it refuses, the
    // trigger must leave the current system alone; the same trigger works once it agrees.
    units->actions().at(1)->trigger();
    EXPECT_EQ(CurrentUserUnitSystem(), QString());
    editor.CanChange = true;
    units->actions().at(1)->trigger();
    EXPECT_EQ(CurrentUserUnitSystem(), MetricUnitSystemGUID);
    EXPECT_EQ(RegReadString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                            QStringLiteral("UnitSystem"), QString()),
              MetricUnitSystemGUID);
    // Undoes the process-wide state for the tests that follow. The settings holder has to be
    // cleared before the end of this function because it points to the local object metric.
    SetCurrentUserUnitSystem(QString());
    SetQuarvoUnitSystemSettings({});
    FreeQuarvoUnitSystems();
}

TEST_F(MainWindow, ALanguageChangeRenamesTheWindowsTextsAndTellsTheMethods)
{
    QTemporaryDir dir;
    ConfigTest::ScopedSettingsStore store(dir.path());
    AddEmbedded(CWT_BASEditor);
    Select(OM->DB_TreeView, *NodeA);
    ASSERT_TRUE(Start(CWT_BASEditor, NodeA.get()));
    OM->Init_SetControlResources();
    ASSERT_EQ(OM->HLbObj->text(), QStringLiteral("Objects"));
    int hook = 0;
    OM->OnLanguageChanged = [&] { ++hook; };
    // The language table gives the same English text for both languages. The foreign text makes it
    // visible that the label was really set again.
    OM->HLbObj->setText(QStringLiteral("stale"));
    OM->FileMenuLanguageClick(ystr_german);
    EXPECT_EQ(CurrentResourceLanguage(), ystr_german);
    // The stored numbers are the primary language ids of Windows: 7 for German and 9 for English.
    EXPECT_EQ(RegReadInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), 0), 7);
    EXPECT_EQ(OM->HLbObj->text(), QStringLiteral("Objects"))
        << "set again (the table holds English texts only)";
    OM->FileMenuLanguageClick(ystr_english);
    EXPECT_EQ(hook, 2);
    EXPECT_EQ(RegReadInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), 0), 9);
    // The language is global to the process, so English is set again for later tests whatever the
    // click above did.
    SetCurrentResourceLanguage(ystr_english);
}

TEST_F(MainWindow, AltIOpensTheInformationWindowFromAnywhereInTheWindow)
{
    OM->show();
    OM->DB_TreeView->setFocus();
    QTest::keyClick(OM->DB_TreeView, Qt::Key_I, Qt::AltModifier);
    TSplashForm* info = nullptr;
    // The information window is a top level window of its own that the main window does not
    // expose, so it is looked for by its class and visibility.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<TSplashForm*>(w); s && s->isVisible()) info = s;
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->AsInfo);
    // A QPointer turns null when its object is destroyed, so it tells a deleted window from one
    // that was merely closed; the raw pointer could not.
    QPointer<TSplashForm> guard(info);
    QTest::keyClick(info, Qt::Key_Escape);
    // Outside an event loop sendPostedEvents does not carry out deleteLater unless that event type
    // is named. The call completes the deletion the Escape key asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    QTest::keyClick(OM->DB_TreeView, Qt::Key_I);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TSplashForm*>(w) && w->isVisible()) << "a plain I is the tree's";
}

namespace {

// A method window that takes the wheel upwards only.
class WheelMethodForm : public RecordingMethodForm {
public:
    using RecordingMethodForm::RecordingMethodForm;
    void HandleMouseWheelUp(Qt::KeyboardModifiers, QPoint, bool& Handled) override
    {
        // Only the upward direction is overridden and reported as handled. For the other one the
        // base class decides, and the tree gets the wheel.
        ++Ups;
        Handled = true;
    }
    int Ups = 0;
};

}  // namespace

TEST_F(MainWindow, TheWheelGoesToTheWindowOfTheMethodAreaFirst)
{
    Handler->AddMethod(CWT_BASEditor, QStringLiteral("TWheel"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_All);
    // The factory captures this fixture and passes its script on, so it is unbound at the end of
    // the test.
    RegisterQuarvoMethodForm(CWT_BASEditor, [this](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<WheelMethodForm>(GraphicScript);
    });
    OM->show();
    // Start returns the general form type. The cast gives null when the start failed or made
    // another class, and the next line stops the test then.
    auto* form = dynamic_cast<WheelMethodForm*>(Start(CWT_BASEditor, NodeA.get()));
    ASSERT_TRUE(form);
    QWidget* viewport = OM->DB_TreeView->viewport();
    auto wheel = [&](int Delta, ulong Time) {
        // An angle of 120 is one notch, positive for away from the user. The event goes to the
        // viewport of the tree, not to the method, so the window has to redirect it. Each call
        // passes a time of its own, 1 and 2, to keep the two turns apart.
        QWheelEvent event(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, Delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(Time);
        QApplication::sendEvent(viewport, &event);
        return event.isAccepted();
    };
    EXPECT_TRUE(wheel(120, 1));
    EXPECT_EQ(form->Ups, 1);
    wheel(-120, 2);
    EXPECT_EQ(form->Ups, 1) << "down was not the method's; the tree had it";
    RegisterQuarvoMethodForm(CWT_BASEditor, nullptr);
}

TEST_F(MainWindow, F1CallsTheHelpOfTheCurrentWindowAndAltF1TogglesTheViewer)
{
    int toggles = 0;
    OM->Services.ToggleHelpDialog = [&] { ++toggles; };
    OM->show();
    CodeRecorder codes;
    QTest::keyClick(OM.get(), Qt::Key_F1, Qt::AltModifier);
    EXPECT_EQ(toggles, 1);
    QTest::keyClick(OM.get(), Qt::Key_F1);
    // Keeps the codes after the plain F1, so that the size can be compared when Ctrl+F1 has been
    // pressed. Only the last code is checked, since others may come before it.
    const auto delivered = codes.Delivered();
    ASSERT_FALSE(delivered.isEmpty());
    EXPECT_EQ(delivered.last().first, 83) << "the help topic";
    QTest::keyClick(OM.get(), Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(codes.Delivered().size(), delivered.size()) << "Ctrl+F1 is no help key";
    EXPECT_EQ(toggles, 1);
}

namespace {

// The later windows as the codes see them: each records what it is asked.
class FakeTargetWindow : public RecordingMethodForm,
                         public IQuarvoBaseEditorTarget,
                         public IQuarvoMesEditorTarget,
                         public IQuarvoMesAutoImportTarget,
                         public IQuarvoObjectTypeUpdatesTarget {
public:
    FakeTargetWindow(TFormScript& Script, QStringList& Calls) : RecordingMethodForm(Script), FCalls(Calls) {}
    void GenData_Editor() override { Call(QStringLiteral("GenData_Editor")); }
    void StartEdit() override { Call(QStringLiteral("StartEdit")); }
    void SetFocusToEditElement() override { Call(QStringLiteral("SetFocusToEditElement")); }
    void Action_CallMOSN2Addressen() override { Call(QStringLiteral("Addresses")); }
    void Editor_SetExternalCOMEditor(qint64 Handle) override
    {
        Call(QStringLiteral("COMEditor %1").arg(Handle));
    }
    void Action_EditSave() override { Call(QStringLiteral("EditSave")); }
    // Reports the mode SetNoYOMSmpidMode has set. The fake keeps this state so that it answers
    // consistently when asked after the switch.
    bool IsNoYOMSmpidMode() const override { return NoNode; }
    void SetNoYOMSmpidMode() override
    {
        NoNode = true;
        Call(QStringLiteral("NoNodeMode"));
    }
    void LoadStartParams(const QString& Params) override { Call(QStringLiteral("StartParams ") + Params); }
    void SetParams(const QString& Params) override { Call(QStringLiteral("Params ") + Params); }
    void SetForceDatabaseName(const QString& Name) override { Call(QStringLiteral("ForceDatabase ") + Name); }
    void ClearMethod() override { Call(QStringLiteral("ClearMethod")); }
    void YOMEvent_RemoveObject() override { Call(QStringLiteral("RemoveObject")); }
    bool NoNode = false;

private:
    // Puts the ident in front, as in "44 StartEdit", because one fake class stands in for four
    // methods and they share one list. MIdent is read at the time of the call; the factory that
    // creates the window is not given it.
    void Call(const QString& What) { FCalls << QStringLiteral("%1 %2").arg(qint32(MIdent)).arg(What); }
    QStringList& FCalls;
};

}  // namespace

TEST_F(MainWindow, CodesForTheLaterWindowsReachThemThroughTheirInterfaces)
{
    QTemporaryDir dir;
    ConfigTest::ScopedSettingsStore store(dir.path());
    QStringList calls;
    for (TMethodIdent m : {CWT_BASEditor, CWT_MESEditor, CWT_MesAutoImport, CWT_ObjectTypeUpdatesDB}) {
        Handler->AddMethod(m, QStringLiteral("TTarget"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_All);
        RegisterQuarvoMethodForm(m, [this, &calls](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
            return std::make_unique<FakeTargetWindow>(GraphicScript, calls);
        });
    }
    Select(OM->DB_TreeView, *NodeA);
    // Windows that are not open are not asked.
    for (int code : {26, 59, 61, 67})
        OM->HandleMainMessage({code, 7, {}});
    // Codes 26, 59, 61 and 67 go to a window that is already open. They must not start one,
    // although the factories are bound.
    EXPECT_TRUE(calls.isEmpty());

    // Code 85 comes without a payload in the table below, so the name "Site" has to be taken from
    // here.
    RegWriteStringFixedRoot(QStringLiteral("System\\"), QString(), QStringLiteral("ObjectTypeUpdatesDB"),
                            QStringLiteral("Site"));
    struct Case {
        int Code;
        qint64 Param;
        std::any Payload;
        QStringList Expected;
    };
    const QString e = QString::number(CWT_BASEditor), m = QString::number(CWT_MESEditor);
    const QString a = QString::number(CWT_MesAutoImport), u = QString::number(CWT_ObjectTypeUpdatesDB);
    // The rows depend on each other and must keep their order. Code 8 opens the base editor that
    // 26, 59 and 67 then find; code 61 does nothing until code 43 has opened the measurement
    // editor and reaches it in the second try.
    const Case cases[] = {
        {8, 0, {}, {e + " GenData_Editor", e + " StartEdit", e + " SetFocusToEditElement"}},
        {41, 0, {}, {e + " GenData_Editor", e + " StartEdit", e + " SetFocusToEditElement"}},
        {26, 0, {}, {e + " Addresses"}},
        {59, 77, {}, {e + " COMEditor 77"}},
        {67, 0, {}, {e + " EditSave"}},
        {61, 0, {}, {}},  // the measurement editor is not open yet
        {43, 0, QStringLiteral("Mes=1"), {m + " NoNodeMode", m + " StartParams Mes=1"}},
        {61, 0, {}, {m + " RemoveObject", m + " ClearMethod"}},
        {45, 0, QStringLiteral("Auto=2"), {a + " Params Auto=2"}},
        {85, 0, {}, {u + " ForceDatabase Site"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        OM->HandleMainMessage({c.Code, c.Param, c.Payload});
        EXPECT_EQ(calls, c.Expected) << c.Code;
    }
    EXPECT_EQ(RegReadStringFixedRoot(QStringLiteral("System\\"), QString(),
                                     QStringLiteral("ObjectTypeUpdatesDB"), QStringLiteral("<none>")),
              QString())
        << "code 85 empties the value it read";
    for (TMethodIdent id : {CWT_BASEditor, CWT_MESEditor, CWT_MesAutoImport, CWT_ObjectTypeUpdatesDB})
        RegisterQuarvoMethodForm(id, nullptr);
    // The open windows write to the local list calls, so they are closed before it goes out of
    // scope.
    Handler->Methods().CloseAllQuarvoMethods();
}

TEST_F(MainWindow, EnterOnALeafOfTheTreeStartsItsDefaultMethodAsADoubleClickDoes)
{
    AddEmbedded(CWT_BASEditor);
    // Enter takes the node's default method, which is also offered as an entry with a registered
    // window. Node A has no children, so there is nothing to expand.
    NodeA->DefaultMethod = CWT_BASEditor;
    NodeA->Entries << TTestNode::TEntry{CWT_BASEditor, MCT_Icon, QStringLiteral("Edit"), true, 25};
    Select(OM->DB_TreeView, *NodeA);
    {
        CodeRecorder codes;
        QTest::keyClick(OM->DB_TreeView, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(codes.Delivered().isEmpty()) << "with a modifier it is no start";
    }
    // Both the main key and the one of the number pad are tried, each with a fresh recorder.
    // Exactly one code 2 is expected, so a key handled twice would fail too.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        CodeRecorder codes;
        QTest::keyClick(OM->DB_TreeView, key);
        EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{2, CWT_BASEditor}})) << key;
    }
}

// An outside start of the measurement editor waits for a modal dialog and
// for a long loop that lets events through, then runs once.
TEST_F(MainWindow, Code43WaitsUntilTheModalDialogAndTheLongLoopHaveEnded)
{
    QStringList calls;
    Handler->AddMethod(CWT_MESEditor, QStringLiteral("TTarget"), CWS_NoModal, MTT_DB, -1, -1, -1, MPS_All);
    RegisterQuarvoMethodForm(CWT_MESEditor, [this, &calls](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<FakeTargetWindow>(GraphicScript, calls);
    });
    const QString m = QString::number(CWT_MESEditor);
    const QStringList started{m + " NoNodeMode", m + " StartParams Mes=1"};

    SetYActionActive(true);
    OM->HandleMainMessage({43, 0, QStringLiteral("Mes=1")});
    // Lets events through for a quarter of a second, as the long loop does. The code must stay
    // waiting even though timers and posted events are running.
    QTest::qWait(250);
    EXPECT_TRUE(calls.isEmpty()) << "inside the loop";
    SetYActionActive(false);
    // The start happens some time after the loop has ended, so the check is repeated for up to two
    // seconds. Comparing the whole list also rules out a second start up to that point.
    QTRY_COMPARE_WITH_TIMEOUT(calls, started, 2000);
    // Closes the editor so that the second round has to open it anew and yields the same two
    // entries.
    Handler->Methods().CloseAllQuarvoMethods();

    calls.clear();
    QDialog modal;
    QStringList duringModal;
    // Fires only inside the event loop of exec(), so the code arrives while the dialog is modal.
    QTimer::singleShot(0, &modal, [&] { OM->HandleMainMessage({43, 0, QStringLiteral("Mes=1")}); });
    QTimer::singleShot(300, &modal, [&] {
        // Copies the list while the dialog is still open. After exec() returns the start is
        // allowed, and looking at calls itself could no longer tell when it happened.
        duringModal = calls;
        modal.accept();
    });
    modal.exec();
    EXPECT_TRUE(duringModal.isEmpty()) << duringModal.join(u'|').toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(calls, started, 2000);
    Handler->Methods().CloseAllQuarvoMethods();
    // The factory refers to the local list calls and must not stay bound after the test.
    RegisterQuarvoMethodForm(CWT_MESEditor, nullptr);
}
