// The surfaces' messages that reach the property panel (shown on a double
// click, rebuilt, codes 36 and 38 only while shown), the panel let go before
// a frame conversion, a load, a page's closing or the node replaces what it
// shows, the section tool's picked layers on the painted page, and F11 with
// and without Shift.
#include "GraphicEditorTestFixture_test.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYO_SectionTool.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_PropertyPanel.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QTest>

#include <functional>

using namespace GraphicEditorTest;

namespace {

class SurfaceMessages : public GraphicEditorFixture {
protected:
    SurfaceMessages()
    {
        Window = std::make_unique<TGRF_MAIN>();
        Window->Initialize();
        Window->resize(1100, 800);
        Window->show();
        Window->SetStartWithQV(false);
        Window->InitAfterShow();
    }
    ~SurfaceMessages() override
    {
        Window->Finalize();
        Window.reset();
        QCoreApplication::sendPostedEvents();
    }
    static void Deliver()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents();
    }
    void Post(qint32 Code, qint64 Value)
    {
        QCoreApplication::postEvent(Window.get(), new TGrfSurfaceEvent(Code, Value));
        Deliver();
    }
    QString WriteRectangles(const QString& Name, int Count)
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        for (int i = 0; i < Count; ++i)
            AddRectangle(*doc, {200 + 300 * i, 200, 400 + 300 * i, 600}, WinRGB(40, 90, 200));
        const QString file = Dir.filePath(Name);
        doc->SaveToFile(file);
        return file;
    }
    void OpenWithElements(int Count)
    {
        Window->LoadFile(WriteRectangles(QStringLiteral("elements.YGF"), Count), true, false, false);
        Deliver();
    }
    TYGPaintForm* S() const { return Window->ActiveSurface(); }
    TYClass_Graphic* G() const { return S()->YGraphic(); }
    TYClass_GraphicElementar* Element(int Index) const { return G()->GraphicObjects()->ElementAt(Index); }
    void Select(TYClass_GraphicElementar* Element)
    {
        GraphicEditing(*G()).SetSelectionToThis(Element);
        Window->CheckPropsElement();
    }
    TQuarvoFrameHandler& Handler() const { return *Window->GraphicFrameHandler(); }
    const QTreeWidgetItem* TreeTop() const { return Window->PropertyPanel().PropsTV()->topLevelItem(0); }
    QPoint Device(QPoint World) const
    {
        const TWO_System w = S()->CreateScreenWorld();
        return {w.ConWX(World.x()), w.ConWY(World.y())};
    }
    QImage Painted() const { return S()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // An object frame at 1:100 holding a log column of three layers of 1 m;
    // returns a world point inside the column at the top of its first layer.
    QPoint OpenWithLogColumn()
    {
        OpenWithElements(0);
        auto* frame = G()->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        frame->SetElementPosition({0, 0, 2100, 2970});
        frame->GetBasic()->SetLayer(1);
        frame->INFO_GetScaleParams()->SetUserBreak(true);
        frame->INFO_GetScaleParams()->SetUserBreakBy(10);
        auto* log = frame->GroupObjects()->AddClassToCollection<TYClass_DrawLog>();
        log->SetElementPosition({200, 300, 1200, 2400});
        log->GetBasic()->SetLayer(1);
        log->FLayerPics = std::make_unique<TSVO_LayerPics>();
        for (int i = 0; i < 3; ++i)
            log->FLayerPics->Add(TSVO_LayerPic::Create(i, i + 1, TLayerSign{}, {}));
        log->Runtime.IsMaster = true;
        log->Runtime.CalcOK = true;
        log->Runtime.InnerRight = log->Basic()->BasePX() + log->TRCBSWide;
        G()->CalcAllWorldCoord();
        return {log->Basic()->BeginPX() + 10, log->Basic()->YPos() + log->Basic()->BasePY()};
    }

    std::unique_ptr<TGRF_MAIN> Window;
};

// A double click that no element takes asks for the panel (code 25); 27
// builds its tree again around the same object; both leave a hidden or a
// shown panel as the user left it otherwise.
TEST_F(SurfaceMessages, TheDoubleClickShowsThePanelAndCode27RebuildsItsTree)
{
    OpenWithElements(1);
    ASSERT_FALSE(Window->Props_PageActive());
    // Code 27 without the panel: it stays hidden and bound to nothing.
    Post(27, 0);
    EXPECT_FALSE(Window->Props_PageActive());
    EXPECT_EQ(Handler().PropertyObject(), nullptr);

    // A double click on the empty page: the document posts 25.
    const QPoint empty = Device({1500, 2000});
    QTest::mouseDClick(S()->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    Deliver();
    ASSERT_TRUE(Window->Props_PageActive());
    EXPECT_EQ(Handler().PropertyObject(), G()) << "nothing selected: the document";

    // Shown already: nothing is bound afresh.
    Select(Element(0));
    ASSERT_EQ(Handler().PropertyObject(), Element(0));
    const QTreeWidgetItem* before = TreeTop();
    Post(25, 0);
    EXPECT_TRUE(Window->Props_PageActive());
    EXPECT_EQ(TreeTop(), before);

    // 27: the tree is new, the object the same, and a frame's unrecorded
    // change became its step on the way.
    GraphicEditing(*G()).PrepareBackFunction();
    const qint32 steps = G()->GetBackStepCount();
    G()->IsChangedGraph = true;
    Post(27, 0);
    EXPECT_NE(TreeTop(), before);
    EXPECT_EQ(Handler().PropertyObject(), Element(0));
    EXPECT_EQ(G()->GetBackStepCount(), steps + 1);
    EXPECT_FALSE(Window->PropConnectionStopped);
}

// Codes 36 and 38 are the panel's: with the panel shown the surface handles
// them for the tree's selected object (which first ends a blink, as every
// change code does); with the panel hidden they reach nothing.
TEST_F(SurfaceMessages, Codes36And38ReachTheSurfaceOnlyWithThePanelShown)
{
    OpenWithElements(1);
    S()->SetBlinkTimerEnabled(false);
    for (const qint32 code : {36, 38}) {
        SCOPED_TRACE(code);
        Window->Props_Close();
        S()->BlinkElement(Element(0), 5);
        Post(code, 1);
        EXPECT_EQ(S()->BlinkingElement(), Element(0)) << "hidden: nothing handled it";
        EXPECT_FALSE(Window->Props_PageActive());

        Window->Props_Show();
        ASSERT_NE(Handler().FrameSelectedClass(), nullptr);
        S()->BlinkElement(Element(0), 5);
        Post(code, 1);
        EXPECT_EQ(S()->BlinkingElement(), nullptr) << "shown: the surface handled the code";
        EXPECT_EQ(Handler().PropertyObject(), G());
    }
}

// The conversion of a right-clicked object frame (code 24) frees the frame:
// the panel bound to it lets go first and shows the new frame afterwards.
TEST_F(SurfaceMessages, ConvertingTheFrameThePanelShowsLetsThePanelGoFirst)
{
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        frame->SetElementPosition({300, 300, 1500, 1500});
        frame->GetBasic()->SetLayer(1);
        doc->SaveToFile(Dir.filePath(QStringLiteral("frame.YGF")));
    }
    Window->LoadFile(Dir.filePath(QStringLiteral("frame.YGF")), true, false, false);
    Deliver();
    Window->Props_Show();
    TYClass_GraphicElementar* frame = Element(0);
    Select(frame);
    ASSERT_EQ(Handler().PropertyObject(), frame);
    S()->RightInfo.RightElement = frame;
    RecordingDialogs dialogs;
    dialogs.Answer = mrYes;
    Post(24, 0);
    ASSERT_EQ(G()->GraphicObjects()->Count(), 1);
    TYClass_GraphicElementar* converted = Element(0);
    EXPECT_EQ(converted->ElementType(), YLOT_MObjectFrame);
    EXPECT_EQ(Handler().PropertyObject(), converted);
    EXPECT_FALSE(Window->PropConnectionStopped);
    Window->Props_Close();
}

// Loading a file into the page whose document the panel shows replaces that
// document: the panel lets go of it first (the frame's unrecorded change
// stored in it) and shows the new one; a load that fails leaves the panel
// bound to what the window shows then.
TEST_F(SurfaceMessages, LoadingIntoThePageThePanelShowsRebindsThePanel)
{
    OpenWithElements(1);
    Window->Props_Show();
    Select(Element(0));
    ASSERT_EQ(Handler().PropertyObject(), Element(0));
    // The caption texts (also after a frame's code 295) leave the panel.
    Window->SetControlText();
    ASSERT_EQ(Handler().PropertyObject(), Element(0));
    Window->LoadFile(WriteRectangles(QStringLiteral("other.YGF"), 2), true, false, false);
    Deliver();
    ASSERT_EQ(G()->GraphicObjects()->Count(), 2);
    EXPECT_EQ(Handler().PropertyObject(), G()) << "nothing selected in the new document";
    // The tree reaches the new document without touching the freed one.
    Window->RefreshPropsTree();
    EXPECT_EQ(Handler().PropertyObject(), G());

    // Bound to the document itself, into a new page and into the same one.
    Window->LoadFile(WriteRectangles(QStringLiteral("third.YGF"), 3), false, true, false);
    Deliver();
    EXPECT_EQ(Handler().PropertyObject(), G());
    EXPECT_EQ(G()->GraphicObjects()->Count(), 3);
    Window->LoadFile(WriteRectangles(QStringLiteral("fourth.YGF"), 1), true, false, false);
    Deliver();
    EXPECT_EQ(Handler().PropertyObject(), G());
    EXPECT_EQ(G()->GraphicObjects()->Count(), 1);

    // A file that is neither a graphic nor a layout list.
    const QString junk = Dir.filePath(QStringLiteral("junk.YGF"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no graphic at all");
    }
    EXPECT_THROW(Window->LoadFile(junk, true, false, false), EQuarvoError);
    Deliver();
    EXPECT_FALSE(Window->PropConnectionStopped);
    ASSERT_NE(S(), nullptr);
    EXPECT_EQ(Handler().PropertyObject(), G());
    Window->RefreshPropsTree();
    Window->Props_Close();
}

// Closing the page whose element or document the panel shows frees them:
// the panel lets go first and shows the page that stays.
TEST_F(SurfaceMessages, ClosingThePageThePanelShowsLetsThePanelGoFirst)
{
    OpenWithElements(1);
    Window->LoadFile(WriteRectangles(QStringLiteral("second.YGF"), 2), false, true, false);
    Deliver();
    Window->Props_Show();
    for (const int elements : {2, 1}) {
        SCOPED_TRACE(elements);
        ASSERT_EQ(G()->GraphicObjects()->Count(), elements);
        Select(Element(0));
        ASSERT_EQ(Handler().PropertyObject(), Element(0));
        // The last page is replaced by a new empty one.
        Window->RemoveActGraphicPage();
        Deliver();
        ASSERT_NE(S(), nullptr);
        EXPECT_EQ(Handler().PropertyObject(), G());
        Window->RefreshPropsTree();
        EXPECT_EQ(Handler().PropertyObject(), G());
    }
    EXPECT_EQ(G()->GraphicObjects()->Count(), 0);
    Window->Props_Close();
}

// The node put into the first object frame of a layout-list page (code 15,
// and the window's node) replaces what the frame holds: on the active page
// the panel lets go before and shows the page's selection again after.
TEST_F(SurfaceMessages, TheNodeReachesTheActiveListPageWithThePanelLetGo)
{
    struct TRecordingDocuments : IQuarvoGraphicEditorDocuments {
        std::function<void()> OnSet;
        int Calls = 0;
        void SetObjectToFirstFrame(TYClass_Graphic&, TY_Quarvo*) override
        {
            ++Calls;
            if (OnSet) OnSet();
        }
        TYClass_GraphicElementar* COM_OpenGraphicFile(TYClass_Graphic&, const QString&) override
        {
            return nullptr;
        }
    } documents;
    documents.OnSet = [&] {
        EXPECT_EQ(Handler().PropertyObject(), nullptr);
        EXPECT_TRUE(Window->PropConnectionStopped);
    };
    SetQuarvoGraphicEditorDocuments(&documents);
    struct TUninstall {
        ~TUninstall() { SetQuarvoGraphicEditorDocuments(nullptr); }
    } uninstall;

    Window->LoadFile(WriteLayoutList(QStringLiteral("sheets.YLL"), {QStringLiteral("A")}), true, false,
                     false);
    Deliver();
    ASSERT_TRUE(S()->IsLayoutListPage());
    Window->Props_Show();
    Select(Element(0));
    ASSERT_EQ(Handler().PropertyObject(), Element(0));
    const int calls = documents.Calls;
    Post(15, 0);
    EXPECT_EQ(documents.Calls, calls + 1);
    EXPECT_EQ(Handler().PropertyObject(), Element(0));
    EXPECT_FALSE(Window->PropConnectionStopped);

    // A plain page active: the list page gets the node, the panel keeps
    // the plain page's document throughout.
    Window->DoFileNew(false);
    Deliver();
    ASSERT_FALSE(S()->IsLayoutListPage());
    ASSERT_EQ(Handler().PropertyObject(), G());
    documents.OnSet = [&] { EXPECT_EQ(Handler().PropertyObject(), G()); };
    Post(15, 0);
    EXPECT_EQ(documents.Calls, calls + 2);
    EXPECT_EQ(Handler().PropertyObject(), G());

    // Within another such command (a load that applies the node) the panel
    // stays let go until the outer one has finished.
    Window->RunWithPropsStopped([&] {
        Window->RunWithPropsStopped([] {});
        EXPECT_TRUE(Window->PropConnectionStopped);
        EXPECT_EQ(Handler().PropertyObject(), nullptr);
    });
    EXPECT_EQ(Handler().PropertyObject(), G());
    Window->Props_Close();
}

// The section tool's picked layers are marked on the page by the paint,
// inverted in the section tool's colour: shown while picked, gone with the
// tool's reset.
TEST_F(SurfaceMessages, ThePaintMarksTheLayersTheSectionToolPicked)
{
    OpenWithElements(1);
    S()->SetObjectType(YLOT_SectionTool);
    S()->viewport()->repaint();
    const QImage before = Painted();
    const TIntRect picked{1000, 1000, 1400, 1800};
    auto item = std::make_unique<TYO_SectionToolItem>();
    item->RightInfo.RightRect = picked;
    G()->SectionTool()->SectionToolItems.Add(std::move(item));
    S()->FullScreenRedraw();
    S()->viewport()->repaint();
    const QImage marked = Painted();
    const QRgb red = qRgb(255, 0, 0);
    ASSERT_EQ(GraphicEditorOptions().SectionToolColor, WinRGB(255, 0, 0));
    for (const QPoint corner : {QPoint(picked.Left, picked.Top), QPoint(picked.Right, picked.Bottom)}) {
        const QPoint p = Device(corner);
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_EQ(before.pixel(p), qRgb(255, 255, 255));
        EXPECT_EQ(marked.pixel(p), red) << "the corner's mark, drawn once";
    }
    // The middle of the layer keeps the page.
    const QPoint middle = Device({1200, 1400});
    EXPECT_EQ(marked.pixel(middle), before.pixel(middle));

    // Back to the pointer: the tool is reset and its marks go with it.
    S()->SetObjectType(YLOT_Null);
    S()->viewport()->repaint();
    EXPECT_EQ(G()->SectionTool()->SectionToolItems.Count(), 0);
    EXPECT_EQ(Painted(), before);
}

// A press of the section tool on a log column picks the layer under it,
// and the paint marks it: a column of three layers of 1 m at 1:100 in an
// object frame.
TEST_F(SurfaceMessages, ALayerPickedInALogColumnIsMarkedOnThePage)
{
    const QPoint column = OpenWithLogColumn();
    const qint32 x = column.x();
    const qint32 top = column.y();

    S()->SetObjectType(YLOT_SectionTool);
    S()->viewport()->repaint();
    const QImage before = Painted();
    const QPoint press = Device({x, top + 150});
    QTest::mousePress(S()->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(S()->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    Deliver();
    const TYO_SectionToolItems& items = G()->SectionTool()->SectionToolItems;
    ASSERT_EQ(items.Count(), 1);
    const TIntRect picked = items.Item(0).RightInfo.RightRect;
    EXPECT_EQ(picked.Top, top + 100) << "the second layer";
    S()->viewport()->repaint();
    const QImage marked = Painted();
    for (const QPoint corner : {QPoint(picked.Left, picked.Top), QPoint(picked.Right, picked.Bottom)}) {
        const QPoint p = Device(corner) + QPoint(-2, -2);
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_NE(marked.pixel(p), before.pixel(p)) << "the corner's mark";
    }
    // Back to the pointer: the pick is forgotten and the page as before.
    S()->SetObjectType(YLOT_Null);
    S()->viewport()->repaint();
    EXPECT_EQ(Painted(), before);
}

// The screen keeps what was painted outside the rectangles repainted after
// a change: a pick, its removal by Shift and leaving the tool repaint the
// whole of a wide mark, not just the default marker width around the layer.
TEST_F(SurfaceMessages, AWideSectionToolMarkIsRepaintedAwayWhenThePickIsRemoved)
{
    const TGraphicEditorOptions saved = GraphicEditorOptions();
    struct TRestore {
        const TGraphicEditorOptions& Options;
        ~TRestore() { GraphicEditorOptions() = Options; }
    } restore{saved};
    GraphicEditorOptions().MarkerWide = 12;
    GraphicEditorOptions().MarkerWide1 = 13;
    const QPoint column = OpenWithLogColumn();

    // Only the regions the surface asks to repaint reach the screen.
    struct TRepaints : QObject {
        QRegion Region;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            if (Event->type() == QEvent::Paint) Region += static_cast<QPaintEvent*>(Event)->region();
            return false;
        }
    } repaints;
    S()->SetObjectType(YLOT_SectionTool);
    S()->viewport()->repaint();
    QImage screen = Painted();
    const QImage before = screen;
    S()->viewport()->installEventFilter(&repaints);
    // Runs an action and copies onto the screen what it asked to repaint.
    auto show = [&](const std::function<void()>& Action) {
        repaints.Region = QRegion();
        Action();
        Deliver();
        QCoreApplication::processEvents();
        // Taken before the grab, which paints the whole viewport itself.
        const QRegion asked = repaints.Region;
        const QImage fresh = Painted();
        for (const QRect& r : asked)
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (screen.valid(x, y)) screen.setPixel(x, y, fresh.pixel(x, y));
    };
    auto press = [&](Qt::KeyboardModifiers Modifiers) {
        show([&] {
            const QPoint at = Device({column.x(), column.y() + 150});
            QTest::mousePress(S()->viewport(), Qt::LeftButton, Modifiers, at);
            QTest::mouseRelease(S()->viewport(), Qt::LeftButton, Modifiers, at);
        });
    };
    const TYO_SectionToolItems& items = G()->SectionTool()->SectionToolItems;

    press(Qt::NoModifier);
    ASSERT_EQ(items.Count(), 1);
    press(Qt::ShiftModifier);
    ASSERT_EQ(items.Count(), 0) << "Shift on the picked layer removes it";
    EXPECT_EQ(screen, before) << "nothing of the removed pick's mark stays on the screen";

    press(Qt::NoModifier);
    ASSERT_EQ(items.Count(), 1);
    const TIntRect picked = items.Item(0).RightInfo.RightRect;
    const QImage marked = Painted();
    // The outermost pixels of the marks, where a margin of the default
    // width fell short.
    const int wide = GraphicEditorOptions().MarkerWide;
    for (const QPoint p : {Device({picked.Left, picked.Top}) - QPoint(wide, wide),
                           Device({picked.Right, picked.Bottom}) + QPoint(wide, wide)}) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        ASSERT_NE(marked.pixel(p), before.pixel(p)) << "the wide mark reaches its outer pixels";
        EXPECT_EQ(screen.pixel(p), marked.pixel(p)) << "the pick's repaint shows the whole mark";
    }

    // Leaving the tool takes the marks with it.
    show([&] { S()->SetObjectType(YLOT_Null); });
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(screen, before) << "nothing of the mark stays when the tool is left";
}

// F11 switches the panel with Shift as without; Ctrl and Alt leave it.
TEST_F(SurfaceMessages, F11AndShiftF11SwitchThePanel)
{
    OpenWithElements(1);
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    S()->setFocus();
    struct Case {
        Qt::KeyboardModifiers Modifiers;
        bool Switches;
    };
    for (const Case& c : {Case{Qt::NoModifier, true}, Case{Qt::ShiftModifier, true},
                          Case{Qt::ControlModifier, false}, Case{Qt::AltModifier, false}}) {
        SCOPED_TRACE(int(c.Modifiers));
        const bool shown = Window->Props_PageActive();
        QTest::keyClick(S(), Qt::Key_F11, c.Modifiers);
        EXPECT_EQ(Window->Props_PageActive(), c.Switches ? !shown : shown);
    }
}

}  // namespace
