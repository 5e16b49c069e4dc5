// The property panel of the graphic editor window: the binding rule as a
// table, and in the window the stored sizes, the switch, the binding that
// follows the selection, the undo step when the panel lets go and the route
// of the frames' change messages.
#include "GraphicEditorTestFixture_test.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/QuarvoRegistry.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYClass_MultiSelectedObjects.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "graphics/document/elements/TYClass_DrawLine.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/elements/TYClass_UserPolyLine.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_PropertyPanel.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QApplication>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

using namespace GraphicEditorTest;

namespace {

TEST(PropertyPanelRule, TargetAndBindingFromTheSelection)
{
    // Stand-ins: only their identity counts.
    QuarvoPtr<TY_Quarvo> doc = TY_Quarvo::CreateRoot<TY_Quarvo>();
    QuarvoPtr<TY_Quarvo> element = TY_Quarvo::CreateRoot<TY_Quarvo>();
    QuarvoPtr<TY_Quarvo> other = TY_Quarvo::CreateRoot<TY_Quarvo>();
    QuarvoPtr<TY_Quarvo> multi = TY_Quarvo::CreateRoot<TY_Quarvo>();
    QuarvoPtr<TY_Quarvo> qv = TY_Quarvo::CreateRoot<TY_Quarvo>();
    struct Case {
        const char* Name;
        bool QuickView;
        TY_Quarvo* Selected;
        int Count;
        TY_Quarvo* Bound;
        TY_Quarvo* Target;
        bool Unbind;
        bool Bind;
    };
    const Case cases[] = {
        {"quick view", true, element.get(), 1, nullptr, qv.get(), false, true},
        {"the selected element", false, element.get(), 1, nullptr, element.get(), false, true},
        {"nothing selected", false, nullptr, 0, nullptr, doc.get(), false, true},
        {"one selected inside a group", false, nullptr, 1, nullptr, doc.get(), false, true},
        {"two selected", false, nullptr, 2, nullptr, multi.get(), false, true},
        {"the same element again", false, element.get(), 1, element.get(), nullptr, false, false},
        {"the multi-selection again", false, nullptr, 3, multi.get(), multi.get(), true, true},
        {"another element", false, other.get(), 1, element.get(), other.get(), true, true},
        {"the document after the element", false, nullptr, 0, element.get(), doc.get(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TGrfPropsBindingInput in;
        in.QuickView = c.QuickView;
        in.QVLayouts = qv.get();
        in.Document = doc.get();
        in.SelectedElement = c.Selected;
        in.SelectedCount = c.Count;
        in.MultiSelection = multi.get();
        in.Bound = c.Bound;
        const TGrfPropsBinding b = GrfPropsBinding(in);
        EXPECT_EQ(b.Bind, c.Bind);
        EXPECT_EQ(b.Unbind, c.Unbind);
        if (c.Bind) EXPECT_EQ(b.Target, c.Target);
    }
}

TEST_F(GraphicEditorFixture, KeptNodeIsTheSameKindOfPartOfTheNewElement)
{
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    auto* line = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawLine>();
    TYClass_DrawRectangle* rect = AddRectangle(*doc, {0, 0, 100, 100}, std::nullopt);
    ASSERT_TRUE(line->GetAttributes());
    EXPECT_EQ(GrfPropsKeptNode(line, &TYClass_GraphicElementAttributes::QClass), line->GetAttributes());
    EXPECT_EQ(GrfPropsKeptNode(line, &TYClass_GraphicBasic::QClass), line->GetBasic());
    // A rectangle has no attributes; the document is no element.
    EXPECT_EQ(GrfPropsKeptNode(rect, &TYClass_GraphicElementAttributes::QClass), nullptr);
    EXPECT_EQ(GrfPropsKeptNode(doc.get(), &TYClass_GraphicBasic::QClass), nullptr);
    EXPECT_EQ(GrfPropsKeptNode(rect, &TYClass_DrawRectangle::QClass), nullptr);
    EXPECT_EQ(GrfPropsKeptNode(rect, nullptr), nullptr);
}

class PropertyPanelWindow : public GraphicEditorFixture {
protected:
    ~PropertyPanelWindow() override { Close(); }
    void Open()
    {
        Window = std::make_unique<TGRF_MAIN>();
        Window->Initialize();
        Window->resize(1100, 800);
        Window->show();
        Window->SetStartWithQV(false);
        Window->InitAfterShow();
    }
    void Close()
    {
        if (!Window) return;
        Window->Finalize();
        Window.reset();
        QCoreApplication::sendPostedEvents();
    }
    static void Deliver()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents();
    }
    // A page with Count rectangles side by side.
    void OpenWithElements(int Count)
    {
        Open();
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        for (int i = 0; i < Count; ++i)
            AddRectangle(*doc, {200 + 300 * i, 200, 400 + 300 * i, 600}, WinRGB(40, 90, 200));
        const QString file = Dir.filePath(QStringLiteral("elements.YGF"));
        doc->SaveToFile(file);
        Window->LoadFile(file, true, false, false);
        Deliver();
        G = Window->ActiveSurface()->YGraphic();
    }
    TYClass_GraphicElementar* Element(int Index) const { return G->GraphicObjects()->ElementAt(Index); }
    void Select(TYClass_GraphicElementar* Element)
    {
        GraphicEditing(*G).SetSelectionToThis(Element);
        Window->CheckPropsElement();
    }
    TQuarvoFrameHandler& Handler() const { return *Window->GraphicFrameHandler(); }

    std::unique_ptr<TGRF_MAIN> Window;
    TYClass_Graphic* G = nullptr;
};

TEST_F(PropertyPanelWindow, StoredSizesOutsideTheSplitterLimitsAreIgnored)
{
    const QString key = QStringLiteral("ChildWindows\\GRFMAIN\\");
    const QString section = QStringLiteral("Graphic");
    const int design = 380;
    for (const auto& [stored, expected] :
         {std::pair{100, design}, std::pair{1100 - 254, design}, std::pair{420, 420}}) {
        RegWriteInteger(key, section, QStringLiteral("PropertyTreeViewWidth"), stored);
        Open();
        EXPECT_EQ(Window->PropertyPanel().PanelWidth(), expected) << stored;
        Close();
    }
    // Written back when the window closes, with the compact view.
    RegWriteBool(key, section, QStringLiteral("CompactPropertyView"), false);
    Open();
    EXPECT_TRUE(Handler().AutoExpand());
    EXPECT_FALSE(Window->PropertyPanel().PNPropExpand()->isChecked());
    Window->PropertyPanel().PNPropExpand()->click();
    Close();
    EXPECT_TRUE(RegReadBool(key, section, QStringLiteral("CompactPropertyView"), false));
    EXPECT_EQ(RegReadInteger(key, section, QStringLiteral("PropertyTreeViewWidth"), 0), 420);
}

TEST_F(PropertyPanelWindow, F11AndTheCommandsShowAndHideThePanelBesideThePage)
{
    OpenWithElements(1);
    EXPECT_FALSE(Window->Props_PageActive());
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Window->ActiveSurface()->setFocus();
    QTest::keyClick(Window->ActiveSurface(), Qt::Key_F11);
    EXPECT_TRUE(Window->Props_PageActive());
    // "PropertyAlign" 0: at the left of the page area, else at the right.
    QSplitter* splitter = Window->PropertyPanel().HorSplitter();
    EXPECT_EQ(splitter->indexOf(Window->PropertyPanel().PNProperties()), 0);
    GraphicEditorOptions().PropertyAlign = 1;
    Window->PROP_SetPanelPos();
    EXPECT_EQ(splitter->indexOf(Window->PropertyPanel().PNProperties()), 1);
    GraphicEditorOptions().PropertyAlign = 0;
    EXPECT_GE(Window->PropertyPanel().PNProperties()->width(), TGrfPropertyPanel::kMinimumWidth);
    // Nothing selected: the document.
    EXPECT_EQ(Handler().PropertyObject(), G);
    QTest::keyClick(Window->ActiveSurface(), Qt::Key_F11);
    EXPECT_FALSE(Window->Props_PageActive());
    EXPECT_EQ(Handler().PropertyObject(), nullptr);

    // Choose drawing layer: the panel with the document's layers node.
    Select(Element(0));
    Window->ExecuteToolButtonClick(210);
    EXPECT_TRUE(Window->Props_PageActive());
    EXPECT_EQ(GraphicEditing(*G).G4_SelectedElement(), nullptr);
    EXPECT_EQ(Handler().FrameSelectedClass(), G->GraphicLayers());
    // Page set-up: its page parameters.
    Window->ExecuteToolButtonClick(1007);
    EXPECT_EQ(Handler().FrameSelectedClass(), G->GraphicPage()->PageParams());
}

TEST_F(PropertyPanelWindow, TheBindingFollowsTheSelectionAndKeepsTheKindOfNode)
{
    OpenWithElements(3);
    Window->Props_Show();
    Select(Element(0));
    ASSERT_EQ(Handler().PropertyObject(), Element(0));
    ASSERT_TRUE(Handler().SelectObjectNode(Element(0)->GetBasic()));
    Select(Element(1));
    EXPECT_EQ(Handler().PropertyObject(), Element(1));
    EXPECT_EQ(Handler().FrameSelectedClass(), Element(1)->GetBasic());
    // Another kind of node before: the new element's default node.
    ASSERT_TRUE(Handler().SelectObjectNode(Element(1)));
    Select(Element(2));
    EXPECT_EQ(Handler().FrameSelectedClass(), Element(2)->TreeViewUI_DefaultClass());

    // Two selected: the multi-selection, built again on every check.
    GraphicEditing(*G).UI_UnselectAll();
    Element(0)->GetBasic()->SetSelected(true);
    Element(1)->GetBasic()->SetSelected(true);
    G->MultiSelected()->Select(Element(0));
    G->MultiSelected()->Select(Element(1));
    Window->CheckPropsElement();
    ASSERT_EQ(Handler().PropertyObject(), G->MultiSelected());
    // Only the tree built before carries the mark; an item's address says
    // nothing, since the allocator may hand a freed item's memory to the new one.
    TQuarvoTreeView* tree = Window->PropertyPanel().PropsTV();
    ASSERT_NE(tree->topLevelItem(0), nullptr);
    const QString caption = tree->topLevelItem(0)->text(0);
    tree->topLevelItem(0)->setText(0, QStringLiteral("built before"));
    Window->CheckPropsElement();
    EXPECT_EQ(Handler().PropertyObject(), G->MultiSelected());
    ASSERT_NE(tree->topLevelItem(0), nullptr);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), caption);
}

TEST_F(PropertyPanelWindow, UpSelectsTheGroupHomeTheDocumentsLayers)
{
    OpenWithElements(2);
    Window->Props_Show();
    auto* group = G->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    auto* child = group->GroupObjects()->AddClassToCollection<TYClass_DrawRectangle>();
    child->SetElementPosition(TIntRect{1000, 1000, 1200, 1200});
    child->GetBasic()->SetLayer(1);
    group->GetBasic()->SetLayer(1);
    Select(child);
    ASSERT_EQ(Handler().PropertyObject(), child);
    Window->PropertyPanel().PNPropUp()->click();
    EXPECT_EQ(GraphicEditing(*G).G4_SelectedElement(), group);
    EXPECT_EQ(Handler().PropertyObject(), group);
    Window->PropertyPanel().PNPropHome()->click();
    EXPECT_EQ(GraphicEditing(*G).G4_SelectedElement(), nullptr);
    EXPECT_EQ(Handler().PropertyObject(), G);
    EXPECT_EQ(Handler().FrameSelectedClass(), G->GraphicLayers());
}

TEST_F(PropertyPanelWindow, LettingGoOfAChangedElementStoresItsStepFirst)
{
    OpenWithElements(1);
    GraphicEditing(*G).PrepareBackFunction();
    Window->Props_Show();
    Select(Element(0));
    const qint32 steps = G->GetBackStepCount();
    // A frame changed the element without an undo step of its own.
    Element(0)->GetBasic()->SetXPos(900);
    G->IsChangedGraph = true;
    Window->RunWithPropsStopped([this, steps] {
        // The command sees the step stored and the panel let go.
        EXPECT_EQ(Handler().PropertyObject(), nullptr);
        EXPECT_EQ(G->GetBackStepCount(), steps + 1);
    });
    EXPECT_FALSE(G->IsChangedGraph);
    ASSERT_GE(G->BackSteps->ActStep, 1);
    EXPECT_EQ(G->BackSteps->TheSteps[size_t(G->BackSteps->ActStep - 1)].StepName,
              Element(0)->GetObjName() + QStringLiteral(" change"));
    // Bound again after the command, also when it fails.
    EXPECT_EQ(Handler().PropertyObject(), Element(0));
    EXPECT_THROW(Window->RunWithPropsStopped([] { throw std::runtime_error("command failed"); }),
                 std::runtime_error);
    EXPECT_FALSE(Window->PropConnectionStopped);
    EXPECT_EQ(Handler().PropertyObject(), Element(0));
    // Undo then goes back to the state before the frame's change.
    QuarvoPtr<TYClass_Graphic> before = GraphicEditing(*G).UndoIntoNewDocument();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->GraphicObjects()->ElementAt(0)->GetBasic()->XPos(), 200);
}

// The commands that free or replace elements run with the panel let go: a
// deleted element bound in the panel is never reached again, and Undo after
// a frame's unrecorded change first stores that change, then goes back to
// the state before it in the document that replaces the page's.
TEST_F(PropertyPanelWindow, StructuralCommandsRunWithThePanelLetGo)
{
    EXPECT_TRUE(GrfCommandChangesStructure(111));
    EXPECT_FALSE(GrfCommandChangesStructure(108)) << "copying changes nothing";
    OpenWithElements(2);
    Window->Props_Show();
    if (!G->BackSteps) GraphicEditing(*G).PrepareBackFunction();
    Select(Element(1));
    ASSERT_EQ(Handler().PropertyObject(), Element(1));
    Window->ExecuteToolButtonClick(111);
    Deliver();
    ASSERT_EQ(G->GraphicObjects()->Count(), 1);
    EXPECT_EQ(Handler().PropertyObject(), G) << "nothing selected: the document";

    Select(Element(0));
    const qint32 steps = G->GetBackStepCount();
    Element(0)->GetBasic()->SetXPos(900);
    G->IsChangedGraph = true;
    Window->ExecuteToolButtonClick(105);
    Deliver();
    TYClass_Graphic* now = Window->ActiveSurface()->YGraphic();
    ASSERT_NE(now, G) << "the undo replaced the document";
    EXPECT_EQ(now->GetBackStepCount(), steps + 1);
    EXPECT_EQ(now->GraphicObjects()->ElementAt(0)->GetBasic()->XPos(), 200);
    EXPECT_EQ(now->GraphicObjects()->Count(), 1);
    EXPECT_EQ(Handler().PropertyObject(), now);
    G = now;
}

// The tab widget tells of a tab change only afterwards: the frame's
// unrecorded change on the page left becomes a step of that page's document
// (not of the page now shown) before the panel lets go, and Undo back on it
// restores the value.
TEST_F(PropertyPanelWindow, ATabChangeStoresTheFramesStepInTheDocumentOfThePageLeft)
{
    OpenWithElements(1);
    TYClass_Graphic* left = G;
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {300, 300, 500, 500}, WinRGB(200, 40, 40));
    const QString file = Dir.filePath(QStringLiteral("other.YGF"));
    doc->SaveToFile(file);
    Window->LoadFile(file, false, false, false);
    Deliver();
    QTabWidget* tabs = Window->PageCt();
    ASSERT_EQ(tabs->count(), 2);
    TYClass_Graphic* shown = Window->ActiveSurface()->YGraphic();
    tabs->setCurrentIndex(0);
    Deliver();
    ASSERT_EQ(Window->ActiveSurface()->YGraphic(), left);
    if (!left->BackSteps) GraphicEditing(*left).PrepareBackFunction();
    Window->Props_Show();
    Select(Element(0));
    const qint32 steps = left->GetBackStepCount();
    const qint32 shownSteps = shown->GetBackStepCount();
    Element(0)->GetBasic()->SetXPos(900);
    left->IsChangedGraph = true;

    tabs->setCurrentIndex(1);
    Deliver();
    EXPECT_EQ(Handler().PropertyObject(), shown) << "the new page's document, nothing selected";
    EXPECT_EQ(left->GetBackStepCount(), steps + 1);
    EXPECT_FALSE(left->IsChangedGraph);
    ASSERT_GE(left->BackSteps->ActStep, 1);
    EXPECT_EQ(left->BackSteps->TheSteps[size_t(left->BackSteps->ActStep - 1)].StepName,
              Element(0)->GetObjName() + QStringLiteral(" change"));
    EXPECT_EQ(shown->GetBackStepCount(), shownSteps);

    tabs->setCurrentIndex(0);
    Deliver();
    EXPECT_EQ(Handler().PropertyObject(), Element(0));
    Window->ExecuteToolButtonClick(105);
    Deliver();
    TYClass_Graphic* now = Window->ActiveSurface()->YGraphic();
    ASSERT_NE(now, left) << "the undo replaced the document";
    EXPECT_EQ(now->GraphicObjects()->ElementAt(0)->GetBasic()->XPos(), 200);
    G = now;
}

// A new page ends the tool of the page left, and the panel lets go there
// (its change a step of that document) and then shows the new page's
// document.
TEST_F(PropertyPanelWindow, ANewPageLetsGoOnThePageLeftAndShowsTheNewDocument)
{
    OpenWithElements(1);
    TYClass_Graphic* left = G;
    TYGPaintForm* leftSurface = Window->ActiveSurface();
    if (!left->BackSteps) GraphicEditing(*left).PrepareBackFunction();
    Window->Props_Show();
    Select(Element(0));
    Window->CommandAction(1055)->trigger();
    ASSERT_EQ(leftSurface->YLObjType, YLOT_DrawRectangle);
    const qint32 steps = left->GetBackStepCount();
    Element(0)->GetBasic()->SetXPos(900);
    left->IsChangedGraph = true;

    Window->DoFileNew(true);
    Deliver();
    ASSERT_EQ(Window->PageCt()->count(), 2);
    ASSERT_EQ(Window->PageCt()->currentIndex(), 1);
    TYClass_Graphic* created = Window->ActiveSurface()->YGraphic();
    ASSERT_NE(created, nullptr);
    ASSERT_NE(created, left);
    EXPECT_EQ(Handler().PropertyObject(), created) << "the new page's document, nothing selected";
    EXPECT_EQ(left->GetBackStepCount(), steps + 1);
    EXPECT_FALSE(left->IsChangedGraph);
    EXPECT_EQ(leftSurface->YLObjType, YLOT_Null);
    EXPECT_TRUE(Window->CommandAction(1051)->isChecked());
    EXPECT_FALSE(Window->CommandAction(1055)->isChecked());
}

// Refreshing the captions (a frame's code 295 does, and so do saving and
// the object manager's node) is no page change: the panel stays bound, with
// the frame that asked for it.
TEST_F(PropertyPanelWindow, RefreshingTheTextsOnThePageKeepsThePanelBound)
{
    OpenWithElements(1);
    Window->Props_Show();
    Select(Element(0));
    ASSERT_TRUE(Handler().SelectObjectNode(Element(0)->GetBasic()));
    Window->SetControlText();
    EXPECT_EQ(Handler().PropertyObject(), Element(0));
    EXPECT_EQ(Handler().FrameSelectedClass(), Element(0)->GetBasic());
    QCoreApplication::postEvent(Window.get(),
                                new TQuarvoFrameEvent(yfn_PropertyChange, 295, TQuarvoFrameSender()));
    Deliver();
    EXPECT_EQ(Handler().PropertyObject(), Element(0));
}

// A page that goes, or whose document a load replaces, takes the bound
// object with it: the panel lets go first and then shows the document now
// on the active page (run under the address sanitizer, a freed object
// reached shows as a fault).
TEST_F(PropertyPanelWindow, ClosingOrReloadingThePageOfTheBoundObjectLetsGoFirst)
{
    OpenWithElements(2);
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    AddRectangle(*doc, {300, 300, 500, 500}, WinRGB(200, 40, 40));
    const QString file = Dir.filePath(QStringLiteral("other.YGF"));
    doc->SaveToFile(file);
    Window->LoadFile(file, false, false, false);
    Deliver();
    Window->PageCt()->setCurrentIndex(0);
    Deliver();
    G = Window->ActiveSurface()->YGraphic();
    Window->Props_Show();
    Select(Element(1));
    ASSERT_EQ(Handler().PropertyObject(), Element(1));
    G->IsBadGraph = false;
    Window->DoFileClose();
    Deliver();
    ASSERT_EQ(Window->PageCt()->count(), 1);
    G = Window->ActiveSurface()->YGraphic();
    EXPECT_EQ(Handler().PropertyObject(), G);

    // The same page loads another file over the bound element's document.
    Select(G->GraphicObjects()->ElementAt(0));
    ASSERT_EQ(Handler().PropertyObject(), G->GraphicObjects()->ElementAt(0));
    Window->LoadFile(Dir.filePath(QStringLiteral("elements.YGF")), true, false, false);
    Deliver();
    G = Window->ActiveSurface()->YGraphic();
    ASSERT_EQ(G->GraphicObjects()->Count(), 2);
    EXPECT_EQ(Handler().PropertyObject(), G);
}

TEST_F(PropertyPanelWindow, ChangeMessagesArrivingDuringACodeAreHandledAfterIt)
{
    OpenWithElements(1);
    Window->Props_Show();
    Select(Element(0));
    Deliver();
    G->IsBadGraph = false;
    G->IsChangedGraph = false;
    const double zoom = Window->ActiveSurface()->ZoomFactor;
    // 290 lets pending events run; the 293 posted meanwhile waits its turn.
    ASSERT_TRUE(Handler().SelectObjectNode(Element(0)));
    QCoreApplication::postEvent(Window.get(),
                                new TQuarvoFrameEvent(yfn_PropertyChange, 290, TQuarvoFrameSender()));
    QCoreApplication::postEvent(Window.get(),
                                new TQuarvoFrameEvent(yfn_PropertyChange, 293, TQuarvoFrameSender()));
    Deliver();
    EXPECT_NE(Window->ActiveSurface()->ZoomFactor, zoom);
    EXPECT_TRUE(G->IsBadGraph);
    EXPECT_TRUE(G->IsChangedGraph);
    EXPECT_FALSE(Window->PropChangeInWork);

    // A sender freed meanwhile: its change does nothing.
    G->IsBadGraph = false;
    QuarvoPtr<TY_Quarvo> gone = TY_Quarvo::CreateRoot<TY_Quarvo>();
    const TQuarvoFrameSender stale(gone.get());
    gone.reset();
    QCoreApplication::postEvent(Window.get(), new TQuarvoFrameEvent(yfn_PropertyChange, 293, stale));
    Deliver();
    EXPECT_FALSE(G->IsBadGraph);
}

}  // namespace

TEST_F(GraphicEditorFixture, ThePropertyTreeOfLinesMovesTheirPartsAndFreesNone)
{
    // The attributes and curve settings show under the outline, the user
    // polyline's outline through its parts: moving a node must leave the
    // object itself, which the element still holds and stores.
    QuarvoPtr<TYClass_Graphic> doc = NewDocument();
    ASSERT_NE(doc->GetGraphicAttributes(), nullptr);
    auto* line = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawLine>();
    auto* poly = doc->GraphicObjects()->AddClassToCollection<TYClass_DrawPolyLine>();
    // The user polyline of chart designs stands on its own.
    QuarvoPtr<TYClass_UserPolyLine> userPolyLine = TY_Quarvo::CreateRoot<TYClass_UserPolyLine>();
    TYClass_UserPolyLine* user = userPolyLine.get();
    const std::initializer_list<TY_Quarvo*> elements{line, poly, user};
    for (TY_Quarvo* element : elements) {
        SCOPED_TRACE(element->GetUserClassName().toStdString());
        const QByteArray before = QuarvoStreamBytes(*element);
        RecordingTreeHandler tree;
        element->TreeViewUI_AddRootClassTree(&tree);
        const auto parentOf = [&](TY_Quarvo* Object) -> TY_Quarvo* {
            if (!Object->TreeViewUI_HasConnection()) return nullptr;
            RecordingTreeHandler::Node* parent = tree.N(Object->TreeViewUI_TreeNode())->Parent;
            return parent ? parent->Object : nullptr;
        };
        if (element == line) EXPECT_EQ(parentOf(line->Attributes()), line->LineOutLine());
        if (element == poly) {
            EXPECT_EQ(parentOf(poly->Attributes()), poly->SignOutLine());
            EXPECT_EQ(parentOf(poly->PolyCurve()), poly->SignOutLine());
        }
        if (element == user) {
            EXPECT_FALSE(user->SignOutLine()->TreeViewUI_HasConnection());
            EXPECT_EQ(parentOf(user->SignOutLine()->GetOutLine()), user);
            EXPECT_EQ(parentOf(user->PolyCurve()), user) << "after the outline's parts";
        }
        element->TreeViewUI_ClearConnection();
        EXPECT_EQ(QuarvoStreamBytes(*element), before);
    }
}
