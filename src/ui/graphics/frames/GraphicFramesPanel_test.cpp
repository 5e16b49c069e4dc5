// The element frames in the program: their registration, and the position
// frame inside the graphic editor's panel from a click on the surface to
// the moved element; the panel's screenshot.
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_DLG_BasicRectPos.h"
#include "ui/graphics/frames/FRM_Graphic.h"
#include "ui/graphics/frames/FRM_GraphicElementAttributes.h"
#include "ui/graphics/frames/FRM_Layers.h"
#include "ui/graphics/frames/FRM_MultiSelection.h"
#include "ui/graphics/frames/FRM_PaperSize.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/TYClass_MultiSelectedObjects.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

using namespace GraphicEditorTest;

namespace {

// The test framework builds a new fixture for each test, so both registrations run again and again
// in one process. They must therefore stand repetition; the first test checks this for the list of
// known frame classes.
class GraphicFramesProgram : public GraphicEditorFixture {
protected:
    GraphicFramesProgram()
    {
        RegisterQuarvoGraphicFrames();
        RegisterPropertyFrames();
    }
};

// Follows the link from a data object to its frame class through the program's own tables. Frame
// classes are compared by the address of their QFrameClass, so a second description with equal
// contents would not pass.
TEST_F(GraphicFramesProgram, RegistrationLinksThePositionFrameToTheBasicData)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    TYClass_DrawRectangle* rect = AddRectangle(*doc, {0, 0, 100, 100}, std::nullopt);
    EXPECT_EQ(QuarvoFrameClasses().FindClass(rect->GetBasic(), rect), &TYFRM_BasicRectPos::QFrameClass);
    // No row of this library's frames is left unlinked while its key exists.
    const QStringList missed = MissedFrameKeys(QuarvoFrameClasses());
    // Compares every table row with every frame class of this library. Names are compared as text,
    // because equal names may be stored at different addresses. Rows that name a frame from
    // elsewhere match nothing and are passed over, so a missed key of theirs doesn't fail this
    // test.
    for (const TQuarvoFrameTableRow& row : QuarvoFrameTable())
        for (const TQuarvoFrameClass* f : GraphicFrameClasses())
            if (qstrcmp(row.FrameName, f->Name) == 0)
                EXPECT_FALSE(missed.contains(QLatin1String(row.KeyName))) << row.KeyName;
    // Registering the list again adds it once.
    RegisterQuarvoGraphicFrames();
    // The constructor has already registered the list once, so this counts after a second call.
    // Each match adds 1; a list that took the class twice would give 2.
    int known = 0;
    for (const TQuarvoFrameClass* f : QuarvoKnownFrameClasses())
        known += f == &TYFRM_BasicRectPos::QFrameClass;
    EXPECT_EQ(known, 1);
}

// The position frames a group chooses by its kind, and the frames of the
// page's list of sizes by the quick view's mark.
TEST_F(GraphicFramesProgram, GroupPositionsAndThePagesSizesOpenTheirFrames)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* group = doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    auto* single = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    auto* multi = doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>();
    // This rectangle lies inside an object frame and still has to get the plain position frame:
    // the choice goes by the element itself, not by the group that holds it.
    auto* inFrame = single->GroupObjects()->AddClassToCollection<TYClass_DrawRectangle>();
    struct Case {
        const char* Name;
        TYClass_GraphicElementar* Element;
        const TQuarvoFrameClass* Frame;
    };
    const Case cases[] = {{"group", group, &TYFRM_SimpleGroupPos::QFrameClass},
                          {"single-object frame", single, &TYFRM_ComplexGroupPos::QFrameClass},
                          {"multi-object frame", multi, &TYFRM_ComplexGroupPos::QFrameClass},
                          {"element in an object frame", inFrame, &TYFRM_BasicRectPos::QFrameClass}};
    for (const Case& c : cases)
        EXPECT_EQ(QuarvoFrameClasses().FindClass(c.Element->GetBasic(), c.Element), c.Frame) << c.Name;
    // The frame handler makes them for the position: a plain group offers
    // ungrouping, an object frame only locking and unlocking its elements.
    for (const auto& [element, rowCount] :
         {std::pair<TYClass_GraphicElementar*, size_t>{group, 3}, {single, 2}, {multi, 2}}) {
        // The handler is declared after the host widget and so is destroyed first, while the
        // widget given to MakePropertyFrame still exists. Each pass starts with a fresh pair, so
        // the count of one frame below can't include frames of the element before.
        QWidget host;
        TQuarvoFrameHandler handler;
        int height = 0;
        handler.MakePropertyFrame(&host, element->GetBasic(), element, height);
        ASSERT_EQ(handler.Frames().size(), 1u);
        // The cast goes to the class that the simple and the complex group frames have in common,
        // so one check serves all three elements. The difference between them shows only in the
        // number of rows.
        auto* shown = qobject_cast<TYFRM_GrfGroupPos*>(handler.Frames().front());
        ASSERT_NE(shown, nullptr) << element->ClassName().toStdString();
        auto* rows = qobject_cast<TYFRM_GrfGroupRows*>(shown->GrpFrame);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->Rows().size(), rowCount) << element->ClassName().toStdString();
    }

    TYClass_PaperSizes* sizes = doc->GraphicPage()->PageParams()->PaperSizes();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(sizes, sizes), &TYFRM_Graphic_PaperSizes::QFrameClass);
    // This flag alone changes the answer of FindClass: the same list object gets the page's frame
    // while it is false and the quick view's frame while it is true.
    sizes->IsQVC = true;
    EXPECT_EQ(QuarvoFrameClasses().FindClass(sizes, sizes), &TYFRM_QVC_PaperSizes::QFrameClass);
    // The frame handler makes that frame for the list's node; once it is
    // gone the list is the overview's again.
    {
        // The end of this block destroys the handler and its frame, and the check that follows
        // depends on that. The flag was set to true by hand above, and the test never resets it
        // itself, so finding it false shows that it was cleared along the way.
        QWidget host;
        TQuarvoFrameHandler handler;
        int height = 0;
        handler.MakePropertyFrame(&host, sizes, sizes, height);
        ASSERT_EQ(handler.Frames().size(), 1u);
        EXPECT_NE(qobject_cast<TYFRM_QVC_PaperSizes*>(handler.Frames().front()), nullptr);
    }
    EXPECT_FALSE(sizes->IsQVC);
    EXPECT_EQ(QuarvoFrameClasses().FindClass(sizes, sizes), &TYFRM_Graphic_PaperSizes::QFrameClass);
}

// The position record of every element opens the position frame its
// element names: groups and object frames their own, and it is the first
// node of the element's property tree.
TEST_F(GraphicFramesProgram, APositionRecordOpensThePositionFrameOfItsElement)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    struct Case {
        TYClass_GraphicElementar* Element;
        const TQuarvoFrameClass* Frame;
    };
    // All four elements go into the same document, and the braces are evaluated from left to
    // right, so the collection holds them in the order of the table.
    const Case cases[] = {
        {AddRectangle(*doc, {0, 0, 100, 100}, std::nullopt), &TYFRM_BasicRectPos::QFrameClass},
        {doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>(),
         &TYFRM_SimpleGroupPos::QFrameClass},
        {doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>(),
         &TYFRM_ComplexGroupPos::QFrameClass},
        {doc->GraphicObjects()->AddClassToCollection<TYClass_MObjectFrame>(),
         &TYFRM_ComplexGroupPos::QFrameClass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.Element->ClassName()));
        TYClass_GraphicBasic* basic = c.Element->GetBasic();
        // The record is passed in both places here, where the tests above pass the element as the
        // second argument. The lookup has to find the right frame from the record alone.
        EXPECT_EQ(QuarvoFrameClasses().FindClass(basic, basic), c.Frame);
        RecordingTreeHandler tree;
        c.Element->TreeViewUI_AddRootClassTree(&tree);
        // The two size checks are ASSERTs because the next lines index into the lists; on an empty
        // list the test must stop before it reads them.
        ASSERT_EQ(tree.Roots.size(), 1u);
        ASSERT_FALSE(tree.Roots[0]->Children.empty());
        EXPECT_EQ(tree.Roots[0]->Children[0]->Object, basic) << "the position node comes first";
        // The recording tree is a local of this pass, while the element lives on in the document.
        // The connection is cleared while both still exist.
        c.Element->TreeViewUI_ClearConnection();
    }
}

// Runs the whole editor window on a file. A test builds a document, saves it and calls Open, which
// loads the file into a second document. From then on G is the document on show, and elements
// added to the first one are not those on the page, so tests fetch them again from G by index, in
// the order in which they were added.
class PanelEndToEnd : public GraphicFramesProgram {
protected:
    // The window is closed here and not at the end of each test, so this also happens when a
    // failed ASSERT leaves the test early. Window is still empty in tests that never call Open,
    // such as the last three screenshot tests.
    ~PanelEndToEnd() override { CloseEditorWindow(Window); }
    void Open(const QString& File, int Width, int Height)
    {
        Window = std::make_unique<TGRF_MAIN>();
        OpenEditorWindow(*Window, QSize(Width, Height));
        Window->LoadFile(File, true, false, false);
        Deliver();
        // The surface and its document are asked for only after the file is loaded and the posted
        // messages are delivered.
        S = Window->ActiveSurface();
        G = S->YGraphic();
    }
    static void Deliver()
    {
        // Delivers what has been posted to the program's objects, in a fixed number of passes, so
        // it comes back even if handlers go on posting. Events of the window system are not
        // fetched here.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents();
    }
    // A click of the pointer on the surface. Until the surface has its
    // pointer mode, the click goes to the document as that mode passes it.
    void ClickAt(QPoint Point)
    {
        // The real click is tried first. Only if it leaves no element selected does the document
        // get the press and release directly, so a click that has worked is not carried out twice.
        // A click on an empty part of the page takes the second way too.
        QTest::mouseClick(S->viewport(), Qt::LeftButton, {}, Point);
        Deliver();
        if (!GraphicEditing(*G).G4_SelectedElement()) {
            // Press and release go to the same point, which makes a click and not a drag. Both are
            // kept between the begin and the end of the surface's screen drawing.
            S->BeginScreenDraw();
            GraphicEditing(*G).UI_LButtonDown(YLOT_Null, Point, false, false, false);
            QRegion region;
            GraphicEditing(*G).UI_LButtonUp(YLOT_Null, Point, region, false, false, false);
            S->EndScreenDraw();
        }
        Deliver();
    }
    QPoint ScreenPoint(qint32 X, qint32 Y) const
    {
        // The conversion is made anew on each call, so the point fits the view as it is now. The
        // result counts in pixels of the viewport, which is what ClickAt expects.
        const TWO_System world = S->CreateScreenWorld();
        return {world.ConWX(X), world.ConWY(Y)};
    }
    TYFRM_BasicRectPos* PositionFrame() const
    {
        // Searches the frames the panel holds at this moment and gives null if the position node
        // isn't open. For a group the panel holds the group's own frame, whose position part is
        // reached through its PosFrame.
        for (TY3PropertyFrame* f : Window->GraphicFrameHandler()->Frames())
            if (auto* p = qobject_cast<TYFRM_BasicRectPos*>(f)) return p;
        return nullptr;
    }

    std::unique_ptr<TGRF_MAIN> Window;
    // S and G are borrowed from Window and are null until Open has run. An undo puts another
    // document into the surface, after which G has to be read again.
    TYGPaintForm* S = nullptr;
    TYClass_Graphic* G = nullptr;
};

// The full path by pointer and keyboard: the click selects, the panel binds itself, the position
// frame opens its dialog and the accepted value moves the element. Unlike the tests below, this
// one never calls CheckPropsElement, so the click itself has to bring the panel to the element.
TEST_F(PanelEndToEnd, ClickSelectTypeAndTheElementMoves)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {400, 400, 1000, 900}, WinRGB(40, 90, 200));
    const QString file = Dir.filePath(QStringLiteral("one.YGF"));
    doc->SaveToFile(file);
    Open(file, 1100, 800);
    Window->Props_Show();
    ClickAt(ScreenPoint(700, 650));
    TYClass_GraphicElementar* element = GraphicEditing(*G).G4_SelectedElement();
    ASSERT_TRUE(element);
    ASSERT_EQ(Window->GraphicFrameHandler()->PropertyObject(), element);
    // The user opens the element's position.
    ASSERT_TRUE(Window->GraphicFrameHandler()->SelectObjectNode(element->GetBasic()));
    TYFRM_BasicRectPos* frame = PositionFrame();
    ASSERT_TRUE(frame);
    // The document counts in tenths of a millimetre and the frame shows centimetres: 400 becomes
    // 4.00.
    EXPECT_EQ(frame->REX1->text(), QStringLiteral("4.00"));

    // Must be set up before REEnter, which opens a modal dialog and doesn't return until it is
    // closed. The callback runs inside the dialog's own event loop, types the value and accepts.
    // If no such dialog is open it does nothing, and the position checks below fail.
    QTimer::singleShot(0, [] {
        if (auto* dlg = qobject_cast<TGRF_BasicRectPos*>(QApplication::activeModalWidget())) {
            dlg->REX1->findChild<QLineEdit*>()->setText(QStringLiteral("5.00"));
            dlg->TryAccept();
        }
    });
    frame->REEnter(1);
    // What the frame shows comes back from the element after the move.
    frame->REX1->setText(QStringLiteral("0.00"));
    Deliver();
    // The typed 5.00 comes back as 500. Y keeps its 400, so accepting the dialog changed only the
    // value that was edited.
    EXPECT_EQ(element->GetBasic()->XPos(), 500);
    EXPECT_EQ(element->GetBasic()->YPos(), 400);
    EXPECT_TRUE(G->IsBadGraph);
    EXPECT_FALSE(S->HasPositionPreview());
    EXPECT_EQ(frame->REX1->text(), QStringLiteral("5.00"));
}

// Ctrl+Z in a frame's field is the field's: the document's undo runs only
// when the page has the focus.
TEST_F(PanelEndToEnd, CtrlZInAFramesFieldIsNotTheDocumentsUndo)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {400, 400, 1000, 900}, WinRGB(40, 90, 200));
    const QString file = Dir.filePath(QStringLiteral("undo.YGF"));
    doc->SaveToFile(file);
    Open(file, 1100, 800);
    Window->Props_Show();
    // Has to come before the change to 700: the undo at the end is expected to bring back the 400
    // from the file. It is called only if the document has no steps yet.
    if (!G->BackSteps) GraphicEditing(*G).PrepareBackFunction();
    TYClass_GraphicElementar* element = G->GraphicObjects()->ElementAt(0);
    GraphicEditing(*G).SetSelectionToThis(element);
    Window->CheckPropsElement();
    ASSERT_TRUE(Window->GraphicFrameHandler()->SelectObjectNode(element->GetBasic()));
    element->GetBasic()->SetXPos(700);
    GraphicEditing(*G).StoreToBackStream(QString(), 1520, false);
    Window->activateWindow();
    // Keyboard focus counts only in an active window, and activation comes from the window system
    // with a delay. Without the wait the focus checks below could fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // Focus that comes with the window opens no dialog.
    QWidget* field = PositionFrame()->REX1;
    field->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(Window->PropsEditFieldActive());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    Deliver();
    // An undo replaces the whole document object, so comparing the pointer is enough to tell
    // whether one has run.
    EXPECT_EQ(S->YGraphic(), G) << "the document was not undone";
    S->setFocus();
    EXPECT_FALSE(Window->PropsEditFieldActive());
    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier);
    Deliver();
    ASSERT_NE(S->YGraphic(), G);
    EXPECT_EQ(S->YGraphic()->GraphicObjects()->ElementAt(0)->GetBasic()->XPos(), 400);
    // The old G and the element taken from it belong to the replaced document and must not be used
    // from here on.
    G = S->YGraphic();
}

// The panel's frame of that class, or null.
template <class F>
F* PanelFrameOf(TQuarvoFrameHandler& Handler)
{
    // Gives the first match. The cast also accepts classes derived from F, so asking for a base
    // class finds the derived frame.
    for (TY3PropertyFrame* f : Handler.Frames())
        if (auto* typed = qobject_cast<F*>(f)) return typed;
    return nullptr;
}

// The frames of this library reach the surface through the panel: the
// layer frame for the document's layers, and grouping from the
// multi-selection's frame carried out on the page.
TEST_F(PanelEndToEnd, TheMultiSelectionsGroupRowGroupsTheElementsOnThePage)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {400, 400, 1000, 900}, WinRGB(40, 90, 200));
    AddRectangle(*doc, {1200, 400, 1600, 900}, WinRGB(200, 90, 40));
    const QString file = Dir.filePath(QStringLiteral("two.YGF"));
    doc->SaveToFile(file);
    Open(file, 1100, 800);
    Window->Props_Show();
    TQuarvoFrameHandler* handler = Window->GraphicFrameHandler();
    // Nothing is selected yet at this point, and the panel's tree offers the document's own nodes,
    // such as its layers.
    ASSERT_TRUE(handler->SelectObjectNode(G->GraphicLayers()));
    ASSERT_NE(PanelFrameOf<TYFRM_Layers>(*handler), nullptr);

    TYClass_GraphicElementar* a = G->GraphicObjects()->ElementAt(0);
    TYClass_GraphicElementar* b = G->GraphicObjects()->ElementAt(1);
    GraphicEditing(*G).UI_UnselectAll();
    // The selection is made by hand and has two parts that must agree: the mark in the element's
    // position record and the entry in the document's multi-selection.
    for (TYClass_GraphicElementar* e : {a, b}) {
        e->GetBasic()->SetSelected(true);
        G->MultiSelected()->Select(e);
    }
    Window->CheckPropsElement();
    // With two elements selected the panel binds to the multi-selection object, not to either of
    // the elements.
    ASSERT_EQ(handler->PropertyObject(), G->MultiSelected());
    ASSERT_TRUE(handler->SelectObjectNode(G->MultiSelected()->GroupFunctions()));
    auto* rows = PanelFrameOf<TYFRM_MultiSelectionGroup>(*handler);
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->Rows()[0].Button->isEnabled());
    EXPECT_EQ(rows->Rows()[0].Description->text(), QStringLiteral("2 elements selected."));
    rows->Rows()[0].Button->click();
    Deliver();
    // Two elements on the page have become one. The count is an ASSERT because the next line reads
    // index 0 as the new group.
    ASSERT_EQ(G->GraphicObjects()->Count(), 1);
    auto* group = QuarvoCast<TYClass_GraphicGroup>(G->GraphicObjects()->ElementAt(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ChildCount(), 2);
}

// A group's position is reached in the panel as an element's is: the node
// kind the user had open is kept from element to group and back, and the
// group's options act on the page.
TEST_F(PanelEndToEnd, SelectingAGroupShowsItsPositionFrameWithTheGroupsOptions)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {1200, 1200, 1600, 1500}, WinRGB(40, 90, 200));
    auto* group = doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    // Left, top, width and height, chosen to enclose the two children exactly: they reach from 300
    // to 700 + 300 = 1000 across and from 400 to 700 + 200 = 900 down, which gives 700 by 500.
    group->SetElementPosition(300, 400, 700, 500);
    group->GetBasic()->SetLayer(1);
    for (const TIntRect& r : {TIntRect{300, 400, 300, 200}, TIntRect{700, 700, 300, 200}}) {
        auto* child = group->GroupObjects()->AddClassToCollection<TYClass_DrawRectangle>();
        child->SetElementPosition(r);
        child->GetBasic()->SetLayer(1);
    }
    const QString file = Dir.filePath(QStringLiteral("group.YGF"));
    doc->SaveToFile(file);
    Open(file, 1100, 800);
    Window->Props_Show();
    TQuarvoFrameHandler* handler = Window->GraphicFrameHandler();
    TYClass_GraphicElementar* rect = G->GraphicObjects()->ElementAt(0);
    auto* shownGroup = QuarvoCast<TYClass_GraphicGroup>(G->GraphicObjects()->ElementAt(1));
    ASSERT_NE(shownGroup, nullptr);
    // Does by code what a click on the page does: select, rebind the panel, deliver. A failed
    // ASSERT in here leaves only the lambda; the failure is recorded, but the test runs on.
    auto select = [&](TYClass_GraphicElementar* Element) {
        GraphicEditing(*G).SetSelectionToThis(Element);
        Window->CheckPropsElement();
        Deliver();
        ASSERT_EQ(handler->PropertyObject(), Element);
    };

    select(rect);
    ASSERT_TRUE(handler->SelectObjectNode(rect->GetBasic()));
    ASSERT_NE(PositionFrame(), nullptr);

    select(shownGroup);
    // No node was selected in the tree after the change to the group. The panel itself has carried
    // the open position node over from the rectangle.
    EXPECT_EQ(handler->FrameSelectedClass(), shownGroup->GetBasic()) << "the position node kept";
    auto* groupPos = PanelFrameOf<TYFRM_SimpleGroupPos>(*handler);
    ASSERT_NE(groupPos, nullptr);
    EXPECT_EQ(groupPos->PosFrame->REX1->text(), QStringLiteral("3.00"));
    EXPECT_TRUE(groupPos->PosFrame->PNAxis->isHidden());
    auto* options = qobject_cast<TYFRM_GrfGroupRows*>(groupPos->GrpFrame);
    ASSERT_NE(options, nullptr);
    QStringList buttons;
    for (const TYFRM_GrfGroupRows::TRow& row : options->Rows())
        buttons << row.Button->objectName();
    // The order matters as well as the names, since clickRow below picks the buttons by index: 0
    // ungroups, 1 locks, 2 unlocks.
    EXPECT_EQ(buttons, (QStringList{"BTDGroup", "BTSperre", "BTEntSperre"}));
    // The group's child list is its other node.
    EXPECT_TRUE(handler->SelectObjectNode(shownGroup->GroupObjects()));
    // Goes back from the child list to the position, because the next selection keeps the kind of
    // node that is open now.
    ASSERT_TRUE(handler->SelectObjectNode(shownGroup->GetBasic()));

    select(rect);
    EXPECT_EQ(handler->FrameSelectedClass(), rect->GetBasic());
    EXPECT_NE(PositionFrame(), nullptr);
    EXPECT_EQ(PanelFrameOf<TYFRM_SimpleGroupPos>(*handler), nullptr);

    select(shownGroup);
    // Looks the frame up again for each click instead of keeping a pointer, as a click may change
    // the page and with it the panel.
    const auto clickRow = [&](int Row) {
        auto* frame = PanelFrameOf<TYFRM_SimpleGroupPos>(*handler);
        ASSERT_NE(frame, nullptr);
        qobject_cast<TYFRM_GrfGroupRows*>(frame->GrpFrame)->Rows()[size_t(Row)].Button->click();
        Deliver();
    };
    // Locking is tested before ungrouping because the loop reads the children through the group.
    // Ungrouping dissolves it, and shownGroup is not used afterwards.
    clickRow(1);
    for (int i = 0; i < shownGroup->ChildCount(); ++i)
        EXPECT_FALSE(shownGroup->Child(i)->CanSelect()) << "locked";
    clickRow(0);
    // The rectangle and the two freed children make three. That the children were locked doesn't
    // keep the group from being dissolved.
    ASSERT_EQ(G->GraphicObjects()->Count(), 3) << "ungrouped on the page";
    EXPECT_EQ(G->GraphicObjects()->ElementAt(0), rect);
}

// An object frame shows the position frame of the frames, whose options
// offer no ungrouping.
TEST_F(PanelEndToEnd, SelectingAnObjectFrameShowsTheFramesPositionFrame)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
    frame->SetElementPosition(300, 400, 700, 500);
    frame->GetBasic()->SetLayer(1);
    const QString file = Dir.filePath(QStringLiteral("frame.YGF"));
    doc->SaveToFile(file);
    Open(file, 1100, 800);
    Window->Props_Show();
    TQuarvoFrameHandler* handler = Window->GraphicFrameHandler();
    TYClass_GraphicElementar* shown = G->GraphicObjects()->ElementAt(0);
    // Also shows that the object frame kept its class through saving and loading.
    ASSERT_NE(QuarvoCast<TYClass_SObjectFrame>(shown), nullptr);
    GraphicEditing(*G).SetSelectionToThis(shown);
    Window->CheckPropsElement();
    ASSERT_TRUE(handler->SelectObjectNode(shown->GetBasic()));
    auto* pos = PanelFrameOf<TYFRM_ComplexGroupPos>(*handler);
    ASSERT_NE(pos, nullptr);
    auto* options = qobject_cast<TYFRM_GrfGroupRows*>(pos->GrpFrame);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->Rows().size(), 2u);
    // Without the ungroup row, locking moves up to index 0, where a plain group has ungrouping. An
    // index for one kind of group is therefore wrong for the other.
    EXPECT_EQ(options->Rows()[0].Button->objectName(), QStringLiteral("BTSperre"));
    EXPECT_EQ(pos->PosFrame->REY1->text(), QStringLiteral("4.00"));
}

// The attributes frame the user had open stays open from line to line: the
// panel shows the next line's attributes, never the first one's, and the
// trees built on the way leave each line its own attributes.
TEST_F(PanelEndToEnd, TheAttributesFrameOfOneElementShowsTheAttributesOfTheNextSelected)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    for (int i = 0; i < 2; ++i) {
        auto* line = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawLine>();
        // The lines start at 200 and 600 and are 300 wide, so they cover 200 to 500 and 600 to 900
        // and don't overlap.
        line->SetElementPosition(TIntRect{200 + 400 * i, 200, 300, 300});
        line->GetBasic()->SetLayer(1);
    }
    const QString file = Dir.filePath(QStringLiteral("lines.YGF"));
    doc->SaveToFile(file);
    Open(file, 1100, 800);
    Window->Props_Show();
    TQuarvoFrameHandler* handler = Window->GraphicFrameHandler();
    TYClass_GraphicElementar* a = G->GraphicObjects()->ElementAt(0);
    TYClass_GraphicElementar* b = G->GraphicObjects()->ElementAt(1);
    // Both pointers are taken before any selection builds a tree, so that the checks at the end
    // can tell whether the way through the trees exchanged them.
    TY_Quarvo* attributesA = a->GetAttributes();
    TY_Quarvo* attributesB = b->GetAttributes();
    ASSERT_NE(attributesA, nullptr);
    ASSERT_NE(attributesB, nullptr);
    const auto select = [&](TYClass_GraphicElementar* Element) {
        GraphicEditing(*G).SetSelectionToThis(Element);
        Window->CheckPropsElement();
        Deliver();
        ASSERT_EQ(handler->PropertyObject(), Element);
    };
    // Gives the object the open attributes frame is bound to, or null if no such frame is open.
    // Null equals neither line's attributes, so a missing frame fails the comparison too.
    const auto attributesFrame = [&] {
        auto* frame = PanelFrameOf<TYFRM_GraphicElementAttributes>(*handler);
        return frame ? frame->GetPropertyClassObject() : nullptr;
    };

    select(a);
    ASSERT_TRUE(handler->SelectObjectNode(attributesA));
    ASSERT_EQ(attributesFrame(), attributesA);
    // The order goes to the second line, back to the first and forward again, so a frame that
    // stays on an earlier line is caught in both directions. The attributes node is chosen only
    // once, before the loop.
    for (TYClass_GraphicElementar* next : {b, a, b}) {
        select(next);
        EXPECT_EQ(handler->FrameSelectedClass(), next->GetAttributes());
        EXPECT_EQ(attributesFrame(), next->GetAttributes());
    }
    EXPECT_EQ(a->GetAttributes(), attributesA);
    EXPECT_EQ(b->GetAttributes(), attributesB);
    EXPECT_EQ(attributesA->ParentQuarvo, a);
}

class GraphicFramesScreenshots : public PanelEndToEnd {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, but the fixture is still built and
        // destroyed.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    }
};

TEST_F(GraphicFramesScreenshots, PanelWithTheCirclesPositionFrame)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    doc->SetDescription(QStringLiteral("Well field"));
    AddRectangle(*doc, {200, 250, 1900, 1500}, WinRGB(230, 235, 210));
    auto* circle = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawCircle>();
    circle->GetBasic()->SetLayer(1);
    circle->GetBasic()->SetXPos(1050);
    circle->GetBasic()->SetYPos(870);
    circle->SetRadius(320);
    AddText(*doc, QStringLiteral("Well field, plan"), 250, 1650);
    const QString file = Dir.filePath(QStringLiteral("circle.YGF"));
    doc->SaveToFile(file);
    // This option belongs to the whole program and not to the window. The old value is kept and
    // put back at the end, so that later tests in the same process don't run with 1.
    const qint32 align = GraphicEditorOptions().PropertyAlign;
    GraphicEditorOptions().PropertyAlign = 1;
    Open(file, 1100, 760);
    Window->Props_Show();
    auto* shown = QuarvoCast<TYClass_DrawCircle>(G->GraphicObjects()->ElementAt(1));
    ASSERT_TRUE(shown);
    GraphicEditing(*G).SetSelectionToThis(shown);
    Window->CheckPropsElement();
    ASSERT_TRUE(Window->GraphicFrameHandler()->SelectObjectNode(shown->GetBasic()));
    Deliver();
    ASSERT_TRUE(PositionFrame());
    // A circle uses the same frame class as a rectangle; the frame adapts its labels to the
    // element.
    EXPECT_EQ(PositionFrame()->LBX2->text(), QStringLiteral("Radius:"));
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("graphic-editor-panel"));
    GraphicEditorOptions().PropertyAlign = align;
}

TEST_F(GraphicFramesScreenshots, GraphicFrameWithItsNewPreview)
{
    RegisterQuarvoGraphicsQuickViewClasses();
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    doc->SetDescription(QStringLiteral("Well field"));
    AddRectangle(*doc, {200, 250, 1900, 1500}, WinRGB(230, 235, 210));
    AddText(*doc, QStringLiteral("Well field, plan"), 250, 1650);
    // Declared before the frame, as the host and the document must both outlive the frame that is
    // bound to them.
    RecordingFrameHost host;
    TYFRM_Graphic frame;
    frame.SetPropertyClassObject(doc.get(), &host);
    frame.SetupEdits();
    // Needed for the check below: in a frame that was never shown, the hint would count as
    // invisible whatever the preview did.
    frame.show();
    frame.BtNewPreview->click();
    ASSERT_FALSE(frame.LBHint->isVisible());
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("graphic-frames-graphic"));
}

TEST_F(GraphicFramesScreenshots, LayerFrameInTheAdvancedView)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    TYClass_Layers* layers = doc->GraphicLayers()->Layers();
    layers->ByNumber(1)->SetName(QStringLiteral("Site plan base"));
    layers->AddNewLayer(QStringLiteral("Boreholes"))->SetNoPrinter(true);
    TYClass_Layer* hidden = layers->AddNewLayer(QStringLiteral("Sketch"));
    hidden->SetVisible(false);
    hidden->SetNoScreen(true);
    layers->AddNewLayer(QStringLiteral("Labels"))->SetOption(TYClass_Layer::lo_QuickSetting, true);
    layers->AddNewLayer(QStringLiteral("Section A-A"))->SetOption(TYClass_Layer::lo_SectionObjectLayer, true);
    layers->CreateVisTab();
    // The rectangles run from 200 to 400, 500 to 700 and 800 to 1000, all on layer 2, the one
    // whose node is selected for the picture.
    for (int i = 0; i < 3; ++i)
        AddRectangle(*doc, {200 + 300 * i, 250, 400 + 300 * i, 450}, WinRGB(230, 235, 210))
            ->GetBasic()
            ->SetLayer(2);
    AddText(*doc, QStringLiteral("Well field, plan"), 250, 1650);
    RecordingFrameHost host;
    TYFRM_Layers frame;
    frame.SetPropertyClassObject(doc->GraphicLayers(), &host);
    frame.SetupEdits();
    frame.SB_Advanced->click();
    ASSERT_TRUE(frame.IsAdvanced());
    frame.NodeOfLayer(2)->setSelected(true);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("graphic-frames-layers"));
}

TEST_F(GraphicFramesScreenshots, PaperSizeInInch)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    TYClass_PaperSize* size = doc->GraphicPage()->PageParams()->PaperSize();
    size->SetName(QStringLiteral("A4"));
    RecordingFrameHost host;
    TYFRM_PaperSize frame;
    frame.SetPropertyClassObject(size, &host);
    frame.SetupEdits();
    // Changing the unit must not write back to the record. The width of 21.0 is about 8.27 inches,
    // and that rounded figure turned back would give 21.0058, which the exact comparison below
    // would refuse.
    frame.rbt_Us->click();
    ASSERT_TRUE(frame.InInch());
    // Shown in inch, held in centimetres.
    EXPECT_DOUBLE_EQ(size->Width(), 21.0);
    WidgetTest::SaveScreenshot(&frame, QStringLiteral("graphic-frames-papersize"));
}

}  // namespace
