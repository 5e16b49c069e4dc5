// The window's commands: the enabled rules as a table, the tool buttons,
// the context menu of a tab, the keys by program language, and the edit
// commands through the surface (clipboard, cut, duplicate, undo and redo).
#include "ui/graphics/TGRF_MAIN.h"

#include "foundation/resources/TYClass_StringResources.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace GraphicEditorTest;

namespace {

// Each test gets its own shown window, which starts with one page. The tests drive it through
// command tags, actions and key events, then read the result from the surface and its document.
// The language and the clipboard are shared by the whole process, so the destructor puts the one
// back and empties the other; otherwise a test could pass or fail by what ran before it.
class WindowCommands : public GraphicEditorFixture {
protected:
    WindowCommands()
    {
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window);
        Deliver();
    }
    ~WindowCommands() override
    {
        SetCurrentResourceLanguage(FLanguage);
        CloseEditorWindow(Window);
        QGuiApplication::clipboard()->clear();
    }
    // Runs posted events only; timers and new window-system events are not waited for. Call it
    // after anything whose effect arrives by a posted message, before looking at the result.
    static void Deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    // Looked up anew at each call, so it follows a change of tab. A test that needs the page it
    // has left must keep the pointer beforehand.
    TYGPaintForm* S() const { return Window->ActiveSurface(); }
    // Undo and redo put another document object in place, so a pointer taken from here, or an
    // element of it, is stale afterwards.
    TYClass_Graphic* Doc() const { return S()->YGraphic(); }
    // The active page bound to a document of two rectangles (undo on).
    void BindTwoRectangles(bool QuickLayout = false)
    {
        // This document is only the source: it is written to bytes and the surface reads them
        // back, so the object under test is the one Doc() returns.
        QuarvoPtr<TYClass_Graphic> doc = NewDocument(QuickLayout);
        // Element 0 is 400 wide and 300 high, element 1 is 300 wide and 300 high, and both have
        // their top at 200. Later tests rely on the order, the widths and the common top.
        AddRectangle(*doc, {200, 200, 600, 500}, WinRGB(200, 40, 40));
        AddRectangle(*doc, {700, 200, 1000, 500}, WinRGB(40, 200, 40));
        // Set before the load: the undo test expects a first step to exist as soon as the document
        // is bound.
        S()->AllowBackStep = true;
        S()->LoadGraphFromStream(QuarvoStreamBytes(*doc), Dir.filePath(QStringLiteral("two.YGF")));
        // A quick layout is what the quick view makes of a layout.
        Doc()->SetIsQuickLayout(QuickLayout);
        Deliver();
    }
    TYClass_GraphicElementar* Element(int I) const { return Doc()->GraphicObjects()->ElementAt(I); }
    // Replaces the selection. The flags are set directly on the elements, so the editing object
    // has to be told afterwards; for a single item that element is also named as the selected one.
    // An empty list leaves nothing selected.
    void Select(std::initializer_list<int> Items)
    {
        GraphicEditing(*Doc()).UI_UnselectAll();
        for (int i : Items)
            Element(i)->SetSelectionFlag(true);
        GraphicEditing(*Doc()).G4_SelectionChangedSelectUnknown();
        if (Items.size() == 1) GraphicEditing(*Doc()).SetG4_SelectedElement(Element(*Items.begin()));
    }
    void Key(int K, Qt::KeyboardModifiers M = {}) { QTest::keyClick(S()->viewport(), Qt::Key(K), M); }
    // Looks at the format alone; it does not show that the bytes can be read back.
    static bool ClipboardHoldsElements()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasFormat(TQuarvoGraphicEditing::GraphicClipboardFormat());
    }
    bool Enabled(qint32 Tag) const { return Window->GetControlStatus(Tag); }

    std::unique_ptr<TGRF_MAIN> Window;
    // Initialised before the constructor body runs, so it holds the language in force before the
    // test changes it.
    TResourceLanguage FLanguage = CurrentResourceLanguage();
};

// ---- Enabled rules

TEST_F(WindowCommands, WithoutAPageEveryTagIsOff)
{
    // The window opens with a page, so the state without one has to be made.
    Window->GRFPages().Clear(*Window->PageCt());
    for (qint32 tag :
         {105, 108, 110, 201, 206, 213, 224, 226, 227, 231, 1001, 1002, 1051, 1052, 1054, 1062, 1074})
        EXPECT_FALSE(Enabled(tag)) << tag;
}

// Each case binds a fresh document and adds a polyline and an object frame behind the two
// rectangles, which gives the indexes 0 to 3 used in Selected. The quick layout has the frame
// selected on purpose: even then neither the edit tools nor the frame tools may come on.
TEST_F(WindowCommands, TheToolsFollowTheDocumentAndTheSelection)
{
    const std::vector<qint32> editTools = {231, 1052, 1053, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1073};
    const std::vector<qint32> frameTools = {1062, 1063, 1064, 1065, 1066, 1067,
                                            1068, 1069, 1070, 1071, 1072, 1074};
    struct TCase {
        const char* Name;
        bool Quick;
        int Selected;  // -1 none, 0 a rectangle, 2 a polyline, 3 an object frame
        bool EditTools, PolyEdit, FrameTools;
    };
    const TCase cases[] = {
        {"editable, nothing selected", false, -1, true, false, false},
        {"a quick layout", true, 3, false, false, false},
        {"a rectangle", false, 0, true, false, false},
        {"a polyline", false, 2, true, true, false},
        {"an object frame", false, 3, true, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Binding again drops the elements added for the case before; without it the indexes would
        // no longer match the table.
        BindTwoRectangles(c.Quick);
        auto* poly = Doc()->GraphicObjects()->AddClassToCollection<TYClass_DrawPolyLine>();
        poly->PolyPoints()->AddPoint(100, 100, 0, 0, false);
        poly->PolyPoints()->AddPoint(300, 400, 0, 0, false);
        poly->GetBasic()->SetLayer(1);
        poly->SetExtention();
        auto* frame = Doc()->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        frame->SetElementPosition({300, 1000, 1500, 2000});
        frame->GetBasic()->SetLayer(1);
        if (c.Selected >= 0) Select({c.Selected});
        for (qint32 tag : editTools)
            EXPECT_EQ(Enabled(tag), c.EditTools) << tag;
        // 1054 stands apart from the other edit tools because it needs a selected polyline as well
        // as an editable document.
        EXPECT_EQ(Enabled(1054), c.PolyEdit);
        for (qint32 tag : frameTools)
            EXPECT_EQ(Enabled(tag), c.FrameTools) << tag;
        // These two stay on in every case, the quick layout included.
        EXPECT_TRUE(Enabled(1051));
        EXPECT_TRUE(Enabled(227));
    }
}

// ---- Tool buttons

TEST_F(WindowCommands, ASecondClickOnAToolReturnsToThePointer)
{
    BindTwoRectangles();
    QAction* zoomIn = Window->CommandAction(224);
    // The checks below read isChecked(), which a QAction can only report as true when it is
    // checkable.
    ASSERT_TRUE(zoomIn->isCheckable());
    zoomIn->trigger();
    EXPECT_EQ(S()->YLObjType, YLOT_ZoomIn);
    EXPECT_FALSE(Window->CommandAction(1051)->isChecked()) << "one tool down at a time";
    zoomIn->trigger();
    EXPECT_EQ(S()->YLObjType, YLOT_Null);
    EXPECT_TRUE(Window->CommandAction(1051)->isChecked());
    EXPECT_FALSE(zoomIn->isChecked());

    // A tool is taken over by another; the section tool ends when it comes up.
    Window->CommandAction(1055)->trigger();
    EXPECT_EQ(S()->YLObjType, YLOT_DrawRectangle);
    // Goes straight from one tool to the next, without passing through the pointer by a click.
    Window->CommandAction(231)->trigger();
    EXPECT_EQ(S()->YLObjType, YLOT_SectionTool);
    EXPECT_FALSE(Window->CommandAction(1055)->isChecked());
    // The section tool has a state in the document besides the surface's object type, and both
    // must end together.
    EXPECT_TRUE(Doc()->SectionToolStarted());
    Window->CommandAction(231)->trigger();
    EXPECT_EQ(S()->YLObjType, YLOT_Null);
    EXPECT_FALSE(Doc()->SectionToolStarted());
}

// A tool chosen on one page is not carried to another: a change of tab, by
// a new page or by the user, returns to the pointer first.
TEST_F(WindowCommands, AnotherTabStartsInThePointerMode)
{
    BindTwoRectangles();
    // Kept because S() means the new page once DoFileNew has run.
    TYGPaintForm* first = S();
    Window->CommandAction(1055)->trigger();
    ASSERT_EQ(first->YLObjType, YLOT_DrawRectangle);
    // DoFileNew resets the tool while the old page is still the active one, so it is the old
    // surface that returns to the pointer. With false the page is appended at the end, which keeps
    // the first page at position 0.
    Window->DoFileNew(false);
    ASSERT_NE(S(), first);
    EXPECT_EQ(first->YLObjType, YLOT_Null);
    EXPECT_EQ(S()->YLObjType, YLOT_Null);
    EXPECT_TRUE(Window->CommandAction(1051)->isChecked());
    EXPECT_FALSE(Window->CommandAction(1055)->isChecked());
    // Back to the first page by its tab.
    Window->CommandAction(1055)->trigger();
    ASSERT_EQ(S()->YLObjType, YLOT_DrawRectangle);
    TYGPaintForm* second = S();
    // A plain index change stands for the user's click on the tab. It does not pass through
    // DoFileNew, so the reset must come from the tab change itself.
    Window->PageCt()->setCurrentIndex(Window->GRFPages().IndexOf(Window->GRFPages().Page(0)));
    ASSERT_EQ(S(), first);
    EXPECT_EQ(second->YLObjType, YLOT_Null);
    EXPECT_TRUE(Window->CommandAction(1051)->isChecked());
}

// Releasing a tool group puts up its buttons only.
TEST_F(WindowCommands, ReleasingAToolGroupPutsUpItsButtonsOnly)
{
    BindTwoRectangles();
    // Each tool is tried with its own group and with the other one: 1055 comes up for group 1 and
    // stays down for group 3, 224 the other way round.
    for (const auto& [tag, group, released] : {std::tuple{1055, 1, true}, std::tuple{1055, 3, false},
                                               std::tuple{224, 3, true}, std::tuple{224, 1, false}}) {
        SCOPED_TRACE(tag);
        Window->CommandAction(tag)->trigger();
        ASSERT_TRUE(Window->CommandAction(tag)->isChecked());
        Window->ReleaseToolButtons(quint8(group));
        EXPECT_EQ(Window->CommandAction(tag)->isChecked(), !released) << group;
        // A second click on a tool in use returns to the pointer, so without this reset the next
        // row's trigger could switch 1055 off instead of on.
        Window->ResetToPointerMode();
    }
}

TEST_F(WindowCommands, ZoomToolMessagesGoBackToThePointerOrThePan)
{
    BindTwoRectangles();
    // Starts at factor 4, so that there is something to zoom out of.
    S()->SetZoom(1050, 1485, 0, 0, 4);
    // The zoom was set on the surface directly, and QAction::trigger does nothing on a disabled
    // action, so the enabled states are refreshed before the click.
    Window->SetControlStatus();
    Window->CommandAction(225)->trigger();
    ASSERT_EQ(S()->YLObjType, YLOT_ZoomOut);
    QTest::mouseClick(S()->viewport(), Qt::LeftButton, {}, QPoint(300, 300));
    // The surface's type and the buttons are checked only after the posted events have run.
    Deliver();
    EXPECT_EQ(S()->YLObjType, YLOT_Null);
    EXPECT_TRUE(Window->CommandAction(1051)->isChecked());
    // The middle button leads from the pointer into the pan, without a tool button being clicked.
    QTest::mouseClick(S()->viewport(), Qt::MiddleButton, {}, QPoint(300, 300));
    Deliver();
    EXPECT_EQ(S()->YLObjType, YLOT_PAN);
    EXPECT_TRUE(Window->CommandAction(227)->isChecked());
}

TEST_F(WindowCommands, ATabsContextMenuHoldsOnlyThePagesCommands)
{
    // Two entries are enough to show that the history is absent from the tab's menu and that the
    // own menu stops after the second.
    Window->AddFileToHistory(Dir.filePath(QStringLiteral("a.YGF")));
    Window->AddFileToHistory(Dir.filePath(QStringLiteral("b.YGF")));
    // Collects what a user would see by name: hidden actions, separators and actions without an
    // object name are left out.
    auto visibleNames = [](QMenu& Menu) {
        QStringList names;
        for (QAction* a : Menu.actions())
            if (a->isVisible() && !a->isSeparator() && !a->objectName().isEmpty()) names << a->objectName();
        return names;
    };
    QStringList fromTab;
    // The names are taken inside the hook, while the menu is set up for the tab. Visibility is a
    // property of the shared actions, so reading it later would show another state.
    Window->OnShowFileMenu = [&](QMenu& Menu) { fromTab = visibleNames(Menu); };
    QTabBar* bar = Window->PageCt()->tabBar();
    // The signal is emitted directly with a point inside the current tab, so the test needs no
    // real right click.
    emit bar->customContextMenuRequested(bar->tabRect(bar->currentIndex()).center());
    EXPECT_FALSE(fromTab.contains(QStringLiteral("TB_NewFile")));
    EXPECT_FALSE(fromTab.contains(QStringLiteral("TB_OpenFile")));
    EXPECT_FALSE(fromTab.contains(QStringLiteral("CmdFileWinClose")));
    EXPECT_FALSE(fromTab.contains(QStringLiteral("CmdHist1")));
    EXPECT_TRUE(fromTab.contains(QStringLiteral("TB_SaveFile")));
    EXPECT_TRUE(Window->CommandAction(1002)->isVisible()) << "the tool button stays";

    // The menu of its own button: two history entries, no more.
    emit Window->FileMenu()->aboutToShow();
    // Read after aboutToShow, which is where the menu gets ready for its own button. Entries
    // hidden for the tab must be back by then.
    const QStringList own = visibleNames(*Window->FileMenu());
    EXPECT_TRUE(own.contains(QStringLiteral("TB_NewFile")));
    EXPECT_TRUE(own.contains(QStringLiteral("CmdHist2")));
    EXPECT_FALSE(own.contains(QStringLiteral("CmdHist3")));
}

// ---- Keys

TEST_F(WindowCommands, TheLettersFollowTheProgramLanguage)
{
    // The same letter must do different things by language: Ctrl+B frees a fixed element in German
    // and does nothing in English, where Ctrl+M does it; Ctrl+T ungroups in Dutch but shows the
    // page in German.
    struct TCase {
        TResourceLanguage Language;
        Qt::Key Key;
        const char* Expect;  // "movable", "nothing", "ungrouped", "page"
    };
    const TCase cases[] = {
        {ystr_german, Qt::Key_B, "movable"},  {ystr_german, Qt::Key_M, "nothing"},
        {ystr_english, Qt::Key_M, "movable"}, {ystr_english, Qt::Key_B, "nothing"},
        {ystr_dutch, Qt::Key_T, "ungrouped"}, {ystr_dutch, Qt::Key_H, "page"},
        {ystr_german, Qt::Key_T, "page"},     {ystr_france, Qt::Key_U, "ungrouped"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.Language)).arg(c.Expect).toStdString());
        // The window already exists when the language changes, so the letters cannot be settled
        // once at its construction.
        SetCurrentResourceLanguage(c.Language);
        BindTwoRectangles();
        const std::string expect = c.Expect;
        if (expect == "movable" || expect == "nothing") {
            Select({0});
            // The element has to be fixed first, as asserted below; a key that works then makes it
            // movable, and one without a meaning leaves it fixed.
            GraphicEditing(*Doc()).FixSelectedObjects(false);
            ASSERT_TRUE(Element(0)->IsFixed());
            Key(c.Key, Qt::ControlModifier);
            EXPECT_EQ(Element(0)->IsFixed(), expect == "nothing");
        } else if (expect == "ungrouped") {
            Select({0, 1});
            // The two rectangles become one element, so a count going from 1 back to 2 shows the
            // ungrouping.
            S()->CreateGroup();
            ASSERT_EQ(Doc()->GraphicObjects()->Count(), 1);
            Select({0});
            Key(c.Key, Qt::ControlModifier);
            EXPECT_EQ(Doc()->GraphicObjects()->Count(), 2);
        } else {
            // Starts away from the page view, at factor 4, so that the return to factor 1 can be
            // seen.
            S()->SetZoom(1050, 1485, 0, 0, 4);
            Key(c.Key, Qt::ControlModifier);
            EXPECT_DOUBLE_EQ(S()->ZoomFactor, 1);
        }
    }
}

// Ctrl moves by one step and Shift by ten, while an arrow alone moves nothing. The second half
// covers when the window must leave its keys alone: while the panel says one of its fields is
// active, and while a text field has the focus.
TEST_F(WindowCommands, ArrowsMoveTheSelectionByKeyboardSteps)
{
    BindTwoRectangles();
    Select({0});
    const qint32 x0 = Element(0)->GetBasic()->XPos();
    Key(Qt::Key_Right);
    EXPECT_EQ(Element(0)->GetBasic()->XPos(), x0) << "a plain arrow moves nothing";
    Key(Qt::Key_Right, Qt::ControlModifier);
    // The step is measured instead of written down, so the test holds for whatever distance a step
    // has.
    const qint32 one = Element(0)->GetBasic()->XPos() - x0;
    EXPECT_GT(one, 0);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // The moves add up from x0: one step by Ctrl and ten by Shift make eleven. With a step of 5
    // that would be 55.
    EXPECT_EQ(Element(0)->GetBasic()->XPos() - x0, 11 * one);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    // Both rectangles begin with their top at 200, and y grows downwards, so up means a smaller
    // value.
    EXPECT_LT(Element(0)->GetBasic()->YPos(), 200);

    // Keys an active panel field blocks are left to it.
    Window->PanelEditActive = [] { return true; };
    const qint32 x1 = Element(0)->GetBasic()->XPos();
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Element(0)->GetBasic()->XPos(), x1);
    // Without the panel's test a focused text field of the window keeps
    // its keys: the arrow moves its cursor, Ctrl+A selects its text.
    Window->PanelEditActive = nullptr;
    // The window is the parent and so deletes the field; the test must not.
    auto* field = new QLineEdit(QStringLiteral("abc"), Window.get());
    field->show();
    // A widget gets the keyboard focus only in the active window, and the assertion stops the test
    // where the platform does not grant it.
    QApplication::setActiveWindow(Window.get());
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Element(0)->GetBasic()->XPos(), x1);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("abc"));
    // The editor's own select all would have made this 2.
    EXPECT_EQ(GraphicEditing(*Doc()).G4_CountSelectedObjects(), 1) << "not the editor's select all";
}

// The guides live from one key to the next. The move is horizontal, so both tops stay at 200 and
// the top edge is the one to be reported as aligned.
TEST_F(WindowCommands, AKeyboardMoveShowsTheAlignmentGuidesUntilTheNextKey)
{
    BindTwoRectangles();
    Select({0});
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // The tops of both rectangles stay on one line.
    ASSERT_TRUE(Doc()->UI_HasDrawPositionAligns());
    EXPECT_TRUE(Doc()->PositionAlignEdges.EdgeTop);
    // The picture with the guides is kept for comparison: clearing the state alone is not enough,
    // the surface must be repainted too.
    const QImage guided = S()->viewport()->grab().toImage();
    // Shift by itself moves nothing, so any difference in the pictures comes from the guides and
    // not from the rectangle.
    Key(Qt::Key_Shift);
    EXPECT_FALSE(Doc()->UI_HasDrawPositionAligns());
    EXPECT_NE(S()->viewport()->grab().toImage(), guided) << "the guides are painted away";
}

// The same key goes to an unrelated top-level window and then to the surface. The second half is
// the control: it proves that Ctrl+N works at all, so the unchanged count before it means
// something.
TEST_F(WindowCommands, KeysOfOtherWindowsAreNotTheEditors)
{
    QWidget other;
    other.show();
    const int pages = Window->PageCt()->count();
    QTest::keyClick(&other, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Window->PageCt()->count(), pages);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Window->PageCt()->count(), pages + 1);
}

TEST_F(WindowCommands, CtrlTabWrapsAroundThePages)
{
    Window->DoFileNew(false);
    Window->DoFileNew(false);
    ASSERT_EQ(Window->PageCt()->count(), 3);
    // Starts on the last page, so one step forward must wrap from 2 to 0 and one step back from 0
    // to 2.
    Window->PageCt()->setCurrentIndex(2);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Window->PageCt()->currentIndex(), 0);
    // Qt reports Shift+Tab as Key_Backtab, so the backward key is sent in that form. Key() looks
    // the surface up again and so reaches the page that has just come forward.
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Window->PageCt()->currentIndex(), 2);
}

// The delete key has two meanings, and the mode decides. Of three nodes one goes and two remain,
// while the document keeps its three elements although the polyline is selected.
TEST_F(WindowCommands, DeleteInPolygonModeDeletesTheSelectedNode)
{
    BindTwoRectangles();
    auto* poly = Doc()->GraphicObjects()->AddClassToCollection<TYClass_DrawPolyLine>();
    for (const QPoint p : {QPoint(100, 100), QPoint(300, 400), QPoint(800, 900)})
        poly->PolyPoints()->AddPoint(p.x(), p.y(), 0, 0, false);
    poly->GetBasic()->SetLayer(1);
    poly->SetExtention();
    Select({2});
    S()->SetObjectType(YLOT_PolyEdit);
    // The node is chosen by its field instead of by a click, after the mode was set, so that a
    // change of mode cannot undo the choice.
    poly->ActSelPunkt = 2;
    Key(Qt::Key_Delete);
    EXPECT_EQ(poly->PolyPoints()->Count(), 2);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 3) << "the element stays";
}

// ---- Editing

TEST_F(WindowCommands, CopyIsRefusedInsideAGroupWhileDuplicateIsAllowed)
{
    BindTwoRectangles();
    Select({0, 1});
    S()->CreateGroup();
    // The group replaced the two rectangles, so it is now element 0 and they are its children.
    auto* group = dynamic_cast<TYClass_GraphicGroup*>(Element(0));
    ASSERT_NE(group, nullptr);
    GraphicEditing(*Doc()).UI_UnselectAll();
    group->Child(0)->SetSelectionFlag(true);
    // Each flag starts at the opposite of what is expected, so one the call fails to set makes the
    // test fail.
    bool canCopy = true, canDuplicate = false, imageOnly = true;
    S()->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
    EXPECT_FALSE(canCopy);
    EXPECT_TRUE(canDuplicate);
    EXPECT_FALSE(imageOnly);
    QGuiApplication::clipboard()->clear();
    // ExecuteToolButtonClick does not look at the button's enabled state, so the copy itself has
    // to refuse. The clipboard was emptied just before to make that visible.
    Window->ExecuteToolButtonClick(108);
    EXPECT_FALSE(ClipboardHoldsElements());
}

TEST_F(WindowCommands, PasteOffersAnImageOnlyForAPictureAlone)
{
    BindTwoRectangles();
    bool imageOnly = false;
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(S()->AllowEditPaste(imageOnly));
    auto* png = new QMimeData;
    // These four bytes are no complete picture: the offer goes by the format's name and does not
    // decode the data.
    png->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    // The clipboard takes ownership of the data, so nothing is deleted here.
    QGuiApplication::clipboard()->setMimeData(png);
    EXPECT_TRUE(S()->AllowEditPaste(imageOnly));
    EXPECT_TRUE(imageOnly);
    Select({0});
    Window->ExecuteToolButtonClick(108);
    EXPECT_TRUE(S()->AllowEditPaste(imageOnly));
    EXPECT_FALSE(imageOnly) << "the own format is there";
    // The menu text is settled when the menu opens, so the popup handler runs before the text is
    // read.
    Window->PUEditPopup();
    EXPECT_EQ(Window->CommandAction(110)->text(), GetResString(1670));
}

TEST_F(WindowCommands, CopyPutsPicturesOfTheSelectionBesideTheOwnFormat)
{
    BindTwoRectangles();
    Select({0});
    Window->ExecuteToolButtonClick(108);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(TQuarvoGraphicEditing::GraphicClipboardFormat()));
    // The rectangle is 400 by 300 in tenths of a millimetre: 40 / 25.4 * 150 gives about 236
    // pixels and 30 / 25.4 * 150 about 177. The tolerance of 4 leaves room for the outline.
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    // 40 x 30 mm (and the outline) at 150 dpi.
    EXPECT_NEAR(png.width(), 236, 4);
    EXPECT_NEAR(png.height(), 177, 4);
    // The centre lies well away from the outline, so the exact fill colour can be compared.
    const QColor middle = png.pixelColor(png.width() / 2, png.height() / 2);
    EXPECT_EQ(middle, QColor(200, 40, 40)) << "the red rectangle's fill";
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

// Cut is a copy and a deletion together, and a refused deletion must stop the copy as well. The
// second rectangle, which may be deleted, shows the normal case with both effects.
TEST_F(WindowCommands, CutOnASelectionThatMayNotBeDeletedDoesNothing)
{
    BindTwoRectangles();
    Element(0)->RemoveStyle(TYClass_GraphicElementar::kStyleCanDeleteInGroup);
    Select({0});
    QGuiApplication::clipboard()->clear();
    Window->ExecuteToolButtonClick(107);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 2);
    EXPECT_FALSE(ClipboardHoldsElements());
    Select({1});
    Window->ExecuteToolButtonClick(107);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 1);
    EXPECT_TRUE(ClipboardHoldsElements());
}

// While the polyline tool is active both commands return without effect, although an element is
// selected. The same calls then work in the pointer mode: 2 elements become 3 by the duplicate and
// 2 again by the deletion.
TEST_F(WindowCommands, DeleteAndDuplicateWaitWhileAPolylineIsDrawn)
{
    BindTwoRectangles();
    Select({0});
    S()->SetObjectType(YLOT_DrawPolyLine);
    S()->DeleteSelected(false);
    S()->Duplicate();
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 2);
    S()->SetObjectType(YLOT_Null);
    // Selected anew, so the result does not depend on what the change of tool did to the
    // selection.
    Select({0});
    S()->Duplicate();
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 3);
    S()->DeleteSelected(false);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 2);
}

TEST_F(WindowCommands, CopyAndPasteBetweenTwoPagesKeepsTheElements)
{
    BindTwoRectangles();
    Select({0, 1});
    Window->ExecuteToolButtonClick(108);
    // With true the page goes in right behind the current one and becomes active, so Doc() now
    // means its empty document.
    Window->DoFileNew(true);
    ASSERT_EQ(Window->PageCt()->count(), 2);
    ASSERT_EQ(Doc()->GraphicObjects()->Count(), 0);
    Window->ExecuteToolButtonClick(110);
    ASSERT_EQ(Doc()->GraphicObjects()->Count(), 2);
    // The widths 400 and 300 show that both the sizes and the order came through the clipboard.
    EXPECT_EQ(Element(0)->GetBasic()->XWide(), 400);
    EXPECT_EQ(Element(1)->GetBasic()->XWide(), 300);
    EXPECT_EQ(GraphicEditing(*Doc()).G4_CountSelectedObjects(), 2) << "pasted selected";
}

// Undo and redo swap the whole document object, so an unchanged pointer proves that nothing
// happened. The steps count from 1: the load gives 1, the deletion 2, undo goes back to 1 and redo
// to 2.
TEST_F(WindowCommands, UndoAndRedoStopAtTheEndsAndAnUnreadableStepChangesNothing)
{
    BindTwoRectangles();
    ASSERT_EQ(Doc()->GetActBackStep(), 1);
    TYClass_Graphic* before = Doc();
    Window->ExecuteToolButtonClick(105);
    Window->ExecuteToolButtonClick(106);
    EXPECT_EQ(Doc(), before) << "only the initial step: nothing to undo or redo";

    Select({0});
    Window->ExecuteToolButtonClick(111);
    ASSERT_EQ(Doc()->GraphicObjects()->Count(), 1);
    ASSERT_EQ(Doc()->GetActBackStep(), 2);
    Window->ExecuteToolButtonClick(105);
    // The old pointer is compared only; the document behind it may be gone.
    EXPECT_NE(Doc(), before);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 2);
    EXPECT_EQ(Doc()->GetActBackStep(), 1);
    Window->ExecuteToolButtonClick(106);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 1);
    EXPECT_EQ(Doc()->GetActBackStep(), 2);
    TYClass_Graphic* last = Doc();
    Window->ExecuteToolButtonClick(106);
    EXPECT_EQ(Doc(), last) << "redo at the last step";

    // The step before the present one cannot be read.
    QByteArray& bytes = Doc()->BackSteps->TheSteps[0].TheStream;
    // The present step is 2, so index 0 is the one undo would read next. A third of its bytes is
    // not enough to build a document from.
    bytes = bytes.left(bytes.size() / 3);
    // Called on the surface directly, so the error reaches the test. The present document, its
    // step number and the restore flag must all come out as they were before the attempt.
    EXPECT_THROW(S()->RestoreFromBackStream(), EQuarvoError);
    EXPECT_EQ(Doc(), last);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), 1);
    EXPECT_EQ(Doc()->GetActBackStep(), 2);
    EXPECT_FALSE(S()->InBackRestore());
    EXPECT_TRUE(S()->CanDoBackStep()) << "still undoable";
}

TEST_F(WindowCommands, APasteOfNoElementsOrOfTooMuchChangesNothing)
{
    BindTwoRectangles();
    Select({0});
    Window->ExecuteToolButtonClick(108);
    // A real block is taken as the base, so the truncated and the oversized case begin with valid
    // data and fail by their length alone.
    const QByteArray block =
        QGuiApplication::clipboard()->mimeData()->data(TQuarvoGraphicEditing::GraphicClipboardFormat());
    ASSERT_FALSE(block.isEmpty());
    const qint32 steps = Doc()->GetBackStepCount();
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"truncated", block.left(block.size() / 2)},
        {"foreign", QByteArray("not a stream of this program")},
        {"beyond 64 MB", block + QByteArray(TYGPaintForm::kMaxPasteBytes, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The clipboard owns the data after setMimeData, so every case needs an object of its own.
        auto* data = new QMimeData;
        data->setData(TQuarvoGraphicEditing::GraphicClipboardFormat(), c.Bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        EXPECT_FALSE(S()->PasteFromClipboard());
        EXPECT_EQ(Doc()->GraphicObjects()->Count(), 2);
        // A refused paste must not leave an undo step behind either.
        EXPECT_EQ(Doc()->GetBackStepCount(), steps);
    }
}

TEST_F(WindowCommands, UndoOnALayoutListPageSwapsTheLayoutAtItsIndex)
{
    // The YLL suffix sends the file straight to the layout list loader, on a new page and with no
    // message box for load warnings.
    Window->LoadFile(
        WriteLayoutList(QStringLiteral("list.YLL"), {QStringLiteral("first"), QStringLiteral("second")}),
        false, true, false);
    ASSERT_TRUE(S()->IsLayoutListPage());
    TYClass_LayoutList* list = S()->GRFLayLst();
    // The position is noted before the edit, since undo replaces the layout object and its old
    // pointer can no longer be looked up.
    const int index = list->IndexOfLayout(Doc());
    ASSERT_GE(index, 0);
    const int layouts = list->LayoutCount();
    ASSERT_GT(Doc()->GraphicObjects()->Count(), 0);
    // A layout from a list may come without undo steps; they are prepared before the deletion so
    // that there is a state to return to.
    if (!Doc()->BackSteps) GraphicEditing(*Doc()).PrepareBackFunction();
    Select({0});
    const int count = Doc()->GraphicObjects()->Count();
    Window->ExecuteToolButtonClick(111);
    ASSERT_EQ(Doc()->GraphicObjects()->Count(), count - 1);
    TYClass_Graphic* edited = Doc();
    Window->ExecuteToolButtonClick(105);
    EXPECT_NE(Doc(), edited);
    EXPECT_EQ(Doc()->GraphicObjects()->Count(), count);
    // The same number of layouts shows that the restored one was exchanged and not added.
    EXPECT_EQ(list->LayoutCount(), layouts);
    EXPECT_EQ(list->LayoutAt(index), Doc()) << "the restored layout took the place of the old one";
    EXPECT_TRUE(S()->CanDoRecall());
}

// The editor's dialogs: the projection dialog sets a scale or cancels.
class FakeDialogs : public IQuarvoGraphicEditorDialogs {
public:
    bool Accept = false;
    int Calls = 0;
    // The comma expression counts the call first and then returns the prepared answer.
    bool ExecuteImportPolyDlg(TYClass_Graphic&) override { return ++Calls, Accept; }
    bool ExecuteImportGOKDlg(TYClass_Graphic&) override { return ++Calls, Accept; }
    // Changes the page before it answers, even when it cancels. That is what shows whether the
    // command handed over a copy or the document's own page.
    bool ExecuteProjectionSystemDlg(TYClass_GraphicPage& Page) override
    {
        ++Calls;
        Page.ProjectionParams()->SetScaleX(500);
        Page.ProjectionParams()->SetUseProjection(true);
        Page.PositionUnits()->AddUnit(QStringLiteral("km"), 100000);
        return Accept;
    }
};

// With Cancel the scale and the step count must stay as they were although the dialog has written
// to its page; with OK the values come over and exactly one step is added.
TEST_F(WindowCommands, TheProjectionDialogWorksOnACopyAndOnlyOKStoresAStep)
{
    BindTwoRectangles();
    FakeDialogs dialogs;
    SetQuarvoGraphicEditorDialogs(&dialogs);
    // Declared after the dialogs and so destroyed before them: the global pointer is cleared while
    // the object still exists, also when an assertion leaves the test early.
    struct TUninstall {
        ~TUninstall() { SetQuarvoGraphicEditorDialogs(nullptr); }
    } uninstall;
    const double scale = Doc()->GraphicPage()->ProjectionParams()->ScaleX();
    // If the scale were 500 from the start, the cancelled and the accepted dialog could not be
    // told apart.
    ASSERT_NE(scale, 500);
    const qint32 steps = Doc()->GetBackStepCount();
    Window->ExecuteToolButtonClick(218);
    EXPECT_EQ(dialogs.Calls, 1);
    EXPECT_EQ(Doc()->GraphicPage()->ProjectionParams()->ScaleX(), scale) << "cancelled";
    EXPECT_EQ(Doc()->GetBackStepCount(), steps);

    dialogs.Accept = true;
    Window->ExecuteToolButtonClick(218);
    EXPECT_EQ(Doc()->GraphicPage()->ProjectionParams()->ScaleX(), 500);
    // The unit lists the dialog edits come over as well.
    const TYClass_ProjectionUnits* units = Doc()->GraphicPage()->PositionUnits();
    bool km = false;
    // Searches by name, since the list may hold other units besides the added one.
    for (int i = 0; i < units->Count(); ++i)
        km = km || units->UnitAt(i)->ProjectionUnitName() == QLatin1String("km");
    EXPECT_TRUE(km);
    EXPECT_EQ(Doc()->GetBackStepCount(), steps + 1);
    EXPECT_EQ(Doc()->BackSteps->TheSteps.back().StepName, GetResString(1541));

    // The imports store their steps only when the dialog took something.
    dialogs.Accept = false;
    // Called on the surface directly; with Accept still false, neither import may add a step.
    S()->ImportPolys();
    S()->ImportGOK();
    EXPECT_EQ(Doc()->GetBackStepCount(), steps + 1);
    dialogs.Accept = true;
    S()->ImportPolys();
    EXPECT_EQ(Doc()->BackSteps->TheSteps.back().StepName, GetResString(1542));
    S()->ImportGOK();
    EXPECT_EQ(Doc()->BackSteps->TheSteps.back().StepName, GetResString(1543));
}

}  // namespace
