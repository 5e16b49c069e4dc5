// The section's tool windows and frames inside the graphic editor: the
// registration, the tree selection that shows and binds the windows, the
// windows' buttons that move the tree, and the screenshots of the three.
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/logs/TYClass_DepthScale.h"
#include "graphics/logs/TYClass_GWater.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "graphics/logs/TYClass_Well.h"
#include "graphics/logs/elements/TYClass_DrawDepthScale.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "graphics/logs/elements/TYClass_DrawWell.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "ui/framework/controls/testsupport/WidgetTestSupport.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TGRF_Pages.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/logs/Quarvo_UILogs.h"
#include "ui/logs/frames/log/FRM_DepthScale.h"
#include "ui/logs/frames/log/FRM_GWater.h"
#include "ui/logs/frames/log/FRM_LogDataSource.h"
#include "ui/logs/frames/log/FRM_Samples.h"
#include "ui/logs/frames/log/FRM_SymbolLog.h"
#include "ui/logs/frames/log/FRM_Well.h"
#include "ui/logs/frames/section/FRM_Section.h"
#include "ui/logs/testsupport/LogFramesTestFixture_test.h"
#include "ui/logs/tools/section/Tool_CrossSection_Line.h"
#include "ui/logs/tools/section/Tool_CrossSection_Objects.h"
#include "ui/logs/tools/section/Tool_SitePlan_Objects.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace LogFramesTest;

namespace {

// Drives the frames and tool windows of sections, site plans and borehole columns inside an editor
// window: the tests select nodes in the property tree, click or type in what appears, and check
// the model objects behind it. The frame classes are registered before the window is made, and a
// test then works either on the window's own page or on a document it saved and loaded. Some
// reactions are posted and not carried out at once, so the deliveries of posted events between an
// action and its check are part of the order the tests need. The screenshot fixture uses the same
// set-up and skips its tests when no picture folder is set.
class LogFramesEditor : public SectionFixture {
protected:
    LogFramesEditor()
    {
        RegisterQuarvoLogFrames();
        RegisterPropertyFrames();
        Window = std::make_unique<TGRF_MAIN>();
        GraphicEditorTest::OpenEditorWindow(*Window, QSize(1100, 760));
    }
    ~LogFramesEditor() override
    {
        // The window is closed first and the factory cleared after it. The factory is set through
        // a free function and would otherwise outlast this fixture and reach later tests in the
        // same process.
        GraphicEditorTest::CloseEditorWindow(Window);
        SetQuarvoSectionToolWindowsFactory(nullptr);
    }
    TYClass_Section* MasterSection() const
    {
        // Null when the page's master object is missing or is not a TYClass_Section.
        return dynamic_cast<TYClass_Section*>(Window->ActiveSurface()->YGraphic()->MasterCross());
    }
    template <class W>
    W* Tool() const
    {
        // The search covers all descendants, hidden ones and those that are windows of their own
        // included, so a tool window is found before it is first shown.
        for (QWidget* w : Window->findChildren<QWidget*>())
            if (auto* tool = qobject_cast<W*>(w)) return tool;
        return nullptr;
    }
    void Select(TY_Quarvo* Node)
    {
        // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
        // The delivery that follows lets the panel finish its reaction before a frame or tool
        // window is looked up.
        ASSERT_TRUE(Window->GraphicFrameHandler()->SelectObjectNode(Node));
        QCoreApplication::sendPostedEvents();
    }
    template <class F>
    F* ShownFrame() const
    {
        // Gives the first frame that is an F or derived from it, null if the current node has
        // none. Frames are replaced when the selection changes, so the pointer should not be kept
        // across one.
        for (TY3PropertyFrame* f : Window->GraphicFrameHandler()->Frames())
            if (auto* frame = qobject_cast<F*>(f)) return frame;
        return nullptr;
    }
    // Demo 1-3 in the master section of the active page.
    void AddDemoObjects(TYClass_Section& S)
    {
        // From the first place to the second it is 300 in X and 200 in Y, which
        // ADrawnLineRecomputesThePage turns into the distance it expects.
        const double places[][2] = {{3500100, 5500100}, {3500400, 5500300}, {3500800, 5500150}};
        int n = 1;
        for (const auto& p : places) {
            TYClass_SectionObject* o = S.SectionObjects()->AddObject();
            o->SetProjectID(QStringLiteral("PRJ001"));
            o->SetLocationID(qint16(n));
            // The counter is raised here, after the location ID has used it, so number and name
            // agree: 1 with "Demo 1", 2 with "Demo 2", 3 with "Demo 3".
            o->SetLongName(QStringLiteral("Demo %1").arg(n++));
            o->SetXCoord(p[0]);
            o->SetYCoord(p[1]);
            // The calculated coordinates equal the given ones, so distances can be worked out
            // directly from the places above.
            o->SetXCalcCoord(p[0]);
            o->SetYCalcCoord(p[1]);
        }
    }

    std::unique_ptr<TGRF_MAIN> Window;
};

TEST_F(LogFramesEditor, EveryFrameOfTheLibraryIsLinkedToItsKey)
{
    const QStringList missed = MissedFrameKeys(QuarvoFrameClasses());
    // Only rows that name a frame of LogFrameClasses() are checked, so a missed key of some other
    // frame does not fail this test. Names are compared as text, because equal C strings need not
    // share an address.
    for (const TQuarvoFrameTableRow& row : QuarvoFrameTable())
        for (const TQuarvoFrameClass* f : LogFrameClasses())
            if (qstrcmp(row.FrameName, f->Name) == 0)
                EXPECT_FALSE(missed.contains(QLatin1String(row.KeyName))) << row.KeyName;
    TYClass_Section* s = MasterSection();
    ASSERT_NE(s, nullptr);
    // The lookup returns the address of a frame's static class record, so comparing pointers is
    // enough to identify the frame class.
    EXPECT_EQ(QuarvoFrameClasses().FindClass(s->SectionParams(), s->SectionParams()),
              &TYFRM_SectionParams::QFrameClass);
    EXPECT_EQ(QuarvoFrameClasses().FindClass(s, s), &TYFRM_Section::QFrameClass);
}

TEST_F(LogFramesEditor, TheSideColumnsParametersFindTheirFrames)
{
    // The parameter objects are made as roots, without a page or a drawn element, since the lookup
    // is given nothing but the node. These owners must live to the end of the test, because the
    // rows hold bare pointers to objects inside them.
    QuarvoPtr<TYClass_DepthScale> scale = TY_Quarvo::CreateRoot<TYClass_DepthScale>();
    QuarvoPtr<TYClass_Samples> samples = TY_Quarvo::CreateRoot<TYClass_Samples>();
    QuarvoPtr<TYClass_GWater> water = TY_Quarvo::CreateRoot<TYClass_GWater>();
    QuarvoPtr<TYClass_Well> well = TY_Quarvo::CreateRoot<TYClass_Well>();
    QuarvoPtr<TYClass_SymbolLog> symbols = TY_Quarvo::CreateRoot<TYClass_SymbolLog>();
    const struct {
        TY_Quarvo* Node;
        const TQuarvoFrameClass* Frame;
    } rows[] = {
        {scale->Axis(), &TYFRM_DepthScaleAxis::QFrameClass},
        {scale->Graphic(), &TYFRM_DepthScaleGraphic::QFrameClass},
        {scale->Text(), &TYFRM_DepthScaleText::QFrameClass},
        {samples->SampleDrawType(), &TYFRM_SampleDrawType::QFrameClass},
        {samples->SampleDrawType()->SampleGraphicOptions(), &TYFRM_SampleGraphicOptions::QFrameClass},
        {samples->SampleSourceOptions(), &TYFRM_SampleSourceOptions::QFrameClass},
        {samples->SampleText(), &TYFRM_SampleText::QFrameClass},
        {samples->SampleText()->SampleTextMacro(), &TYFRM_SampleTextMacro::QFrameClass},
        {water->GWaterDataSource(), &TYFRM_GWaterDataSource::QFrameClass},
        {water->GraphicOptions(), &TYFRM_GWaterGraphicOptions::QFrameClass},
        {water->TextOptions(), &TYFRM_GWaterText::QFrameClass},
        {well->WellSourceOptions(), &TYFRM_WellDataSource::QFrameClass},
        {well->WellGraphicOptions(), &TYFRM_WellGraphic::QFrameClass},
        {well->WellGraphicOptions()->Lines(), &TYFRM_WellGraphicLines::QFrameClass},
        {well->WellHorScale(), &TYFRM_WellHorScale::QFrameClass},
        {well->WellText(), &TYFRM_WellText::QFrameClass},
        {well->WellText()->TextFilter(), &TYFRM_WellTableText::QFrameClass},
        {well->Piezometers(), &TYFRM_WellPiezometers::QFrameClass},
        {well->Piezometers()->Piezometer(3), &TYFRM_WellPiezo::QFrameClass},
        {symbols->SymbolLogDataSource(), &TYFRM_SymbolLogDataSource::QFrameClass},
    };
    // The frame's name is added to the message because two unequal pointers would not tell which
    // row failed.
    for (const auto& r : rows)
        EXPECT_EQ(QuarvoFrameClasses().FindClass(r.Node, r.Node), r.Frame) << r.Frame->Name;
}

// In the editor's property panel: a depth scale, a sample and a well column
// on the page, their nodes selected in the tree, their frames edited; the
// editor takes the codes and the tree follows the draw type.
TEST_F(LogFramesEditor, TheSideColumnsFramesEditTheirElementsInThePanel)
{
    {
        // This document ends with the block. Only its file is used afterwards, so the elements
        // have to be fetched again from the copy the window loads.
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        doc->GraphicObjects()->AddClassToCollection<TYClass_DrawDepthScale>()->SetElementPosition(200, 300,
                                                                                                  150, 2000);
        doc->GraphicObjects()->AddClassToCollection<TYClass_DrawSamples>()->SetElementPosition(400, 300, 300,
                                                                                               2000);
        doc->GraphicObjects()->AddClassToCollection<TYClass_DrawWell>()->SetElementPosition(800, 300, 300,
                                                                                            2000);
        doc->SaveToFile(File(QStringLiteral("side.YGF")));
    }
    Window->LoadFile(File(QStringLiteral("side.YGF")), true, false, false);
    // The test does not return to an event loop, so whatever loading has posted is delivered by
    // hand before the panel is opened.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    Window->Props_Show();
    TYClass_Graphic* g = Window->ActiveSurface()->YGraphic();
    ASSERT_NE(g, nullptr);
    // The elements are taken by index below, in the order they were added: depth scale 0, samples
    // 1, well 2. The count makes sure that these three positions exist.
    ASSERT_EQ(g->GraphicObjects()->Count(), 3);
    auto* depth = QuarvoCast<TYClass_DrawDepthScale>(g->GraphicObjects()->ElementAt(0));
    auto* samples = QuarvoCast<TYClass_DrawSamples>(g->GraphicObjects()->ElementAt(1));
    auto* well = QuarvoCast<TYClass_DrawWell>(g->GraphicObjects()->ElementAt(2));
    ASSERT_TRUE(depth && samples && well);
    TQuarvoFrameHandler& handler = *Window->GraphicFrameHandler();
    // Shows a node of any of the three elements. The element is selected on the page first, so
    // that the panel's tree belongs to it; a node of another element would not be found there.
    const auto showNode = [&](TYClass_GraphicElementar* Element, TY_Quarvo* Node) {
        GraphicEditing(*g).SetSelectionToThis(Element);
        Window->CheckPropsElement();
        QCoreApplication::sendPostedEvents();
        // Down the tree from the element, each node shown (and so expanded)
        // before its children.
        std::vector<TY_Quarvo*> path;
        // Climbs from the node to the element and puts each step in front, which turns the order
        // round: node, parent, element gives the path parent, node. The element is left out
        // because the tree already starts from it.
        for (TY_Quarvo* n = Node; n && n != Element; n = n->ParentQuarvo)
            path.insert(path.begin(), n);
        EXPECT_EQ(handler.PropertyObject(), Element);
        // A level that can't be selected is reported by name and the walk goes on, so the message
        // shows where in the tree the path broke.
        for (TY_Quarvo* n : path)
            if (!handler.SelectObjectNode(n)) ADD_FAILURE() << n->GetUserClassName().toStdString();
        QCoreApplication::sendPostedEvents();
    };

    TYClass_DepthScaleAxis* axis = depth->DrawParam()->Axis();
    // The start is the opposite of what the click has to give: direction down with a user range,
    // where RB2 must turn the direction up and drop the range as well. It is set before the node
    // is shown, so that the frame is filled from it.
    axis->SetDirection(dsc_down);
    axis->SetUserRange(true);
    showNode(depth, axis);
    auto* axisFrame = ShownFrame<TYFRM_DepthScaleAxis>();
    ASSERT_NE(axisFrame, nullptr);
    EXPECT_EQ(axisFrame->GetPropertyClassObject(), axis);
    EXPECT_TRUE(axisFrame->CBUserRange->isChecked());
    axisFrame->RB2->click();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    EXPECT_EQ(axis->Direction(), dsc_up);
    EXPECT_FALSE(axis->UserRange());
    // The change must not cost the selection: the tree still stands on the axis node.
    EXPECT_EQ(handler.FrameSelectedClass(), axis);

    TYClass_SampleDrawType* drawType = samples->SampleParams()->SampleDrawType();
    showNode(samples, drawType);
    auto* drawFrame = ShownFrame<TYFRM_SampleDrawType>();
    ASSERT_NE(drawFrame, nullptr);
    // Only the model is checked after this click. The tree follows the draw type, so the frame
    // pointer may no longer be good by then.
    drawFrame->RBTable->click();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    EXPECT_EQ(drawType->DrawType(), dsmpdt_table);

    TYClass_WellHorScale* scale = well->WellParams()->WellHorScale();
    scale->SetScale(40);
    // Zero differs from the scale of 40, so finding 40 here later proves that showing the frame
    // wrote it.
    scale->OldScale = 0;
    showNode(well, scale);
    auto* scaleFrame = ShownFrame<TYFRM_WellHorScale>();
    ASSERT_NE(scaleFrame, nullptr);
    EXPECT_EQ(scaleFrame->REScale->Value(), 40);
    EXPECT_EQ(scale->OldScale, 40);  // the set-up recorded what it showed
    scaleFrame->CBConst->click();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(scale->UseConstantWide());
    EXPECT_FALSE(scaleFrame->REScale->isEnabled());
}

TEST_F(LogFramesEditor, ALogTurnedToDocumentsRebuildsItsNodesAndComesBackToItsSource)
{
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        doc->GraphicObjects()->AddClassToCollection<TYClass_DrawLog>()->SetElementPosition(200, 300, 400,
                                                                                           2000);
        doc->SaveToFile(File(QStringLiteral("log.YGF")));
    }
    Window->LoadFile(File(QStringLiteral("log.YGF")), true, false, false);
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    Window->Props_Show();
    TYClass_Graphic* g = Window->ActiveSurface()->YGraphic();
    ASSERT_NE(g, nullptr);
    auto* log = QuarvoCast<TYClass_DrawLog>(g->GraphicObjects()->ElementAt(0));
    ASSERT_NE(log, nullptr);
    // This object is kept across both rebuilds, and the later frames are compared with it: nodes
    // and frames may be made again, but the data source must stay the same object.
    TYClass_LogDataSource* source = log->LogParams()->LogDataSource();
    TQuarvoFrameHandler& handler = *Window->GraphicFrameHandler();
    GraphicEditing(*g).SetSelectionToThis(log);
    Window->CheckPropsElement();
    QCoreApplication::sendPostedEvents();
    // The parameters come before the source inside them, because a tree node is made only when its
    // parent is shown.
    ASSERT_TRUE(handler.SelectObjectNode(log->LogParams()));
    ASSERT_TRUE(handler.SelectObjectNode(source));
    QCoreApplication::sendPostedEvents();
    // A QPointer turns null by itself when the frame is destroyed. A plain pointer could not show
    // that, and a new frame might even get the same address.
    QPointer<TYFRM_LogDataSource> before = ShownFrame<TYFRM_LogDataSource>();
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(before->GraphicElementar(), log);

    // The rebuild takes the node the frame belongs to: it waits until the
    // frame's handler is through, then the source's node is selected again
    // with a frame of its own.
    before->EDTable->setText(QStringLiteral("Documents [>DOC]"));
    // The part in brackets is what is stored, so "Documents [>DOC]" becomes ">DOC". This happens
    // at once, before any posted event is delivered.
    EXPECT_EQ(source->DataSource(), QStringLiteral(">DOC"));
    ASSERT_FALSE(before.isNull());
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    // Outside an event loop Qt holds back deferred deletions from a general delivery, so they are
    // asked for by type. Without this line the old frame would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());
    auto* after = ShownFrame<TYFRM_LogDataSource>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetPropertyClassObject(), source);
    EXPECT_EQ(handler.FrameSelectedClass(), source);
    EXPECT_TRUE(after->ShowsDocumentPanel());

    // Back to a table of the database: the same once more.
    QPointer<TYFRM_LogDataSource> documents = after;
    after->EDTable->setText(QStringLiteral("Layers [LOCLAYER]"));
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(documents.isNull());
    // The pointer in after refers to the frame just destroyed, so the new frame is looked up
    // afresh for each check.
    ASSERT_NE(ShownFrame<TYFRM_LogDataSource>(), nullptr);
    EXPECT_FALSE(ShownFrame<TYFRM_LogDataSource>()->ShowsDocumentPanel());
    EXPECT_EQ(handler.FrameSelectedClass(), source);
}

TEST_F(LogFramesEditor, TheTreeSelectionShowsTheToolWindowOfTheNode)
{
    // Both windows are looked up before any section is started: they come with the editor window,
    // and a selection only shows, binds or hides them.
    auto* objects = Tool<TTool_CrossSection_Objects>();
    auto* line = Tool<TTool_CrossSection_Line>();
    ASSERT_NE(objects, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(objects->windowFlags() & Qt::Tool);
    EXPECT_EQ(objects->parentWidget(), Window.get());
    // Starting the section selects its object list: the objects window.
    Window->ExecuteToolButtonClick(908);
    QCoreApplication::sendPostedEvents();
    TYClass_Section* s = MasterSection();
    ASSERT_TRUE(s->WorkStarted);
    EXPECT_TRUE(objects->isVisible());
    EXPECT_EQ(objects->CurrentSection(), s);
    EXPECT_FALSE(line->isVisible());
    EXPECT_NE(ShownFrame<TYFRM_SectionObjects>(), nullptr);
    // The line: the other window, bound; the objects window lets go.
    AddDemoObjects(*s);
    Select(s->SectionPoints());
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->CurrentSection(), s);
    EXPECT_FALSE(objects->isVisible());
    // Hiding alone is not enough. The window must also give up its section, so that it keeps no
    // pointer to an object that may go while it is out of sight.
    EXPECT_EQ(objects->CurrentSection(), nullptr);
    // The window's button moves the tree to the parameters: both go.
    line->BTScales->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Window->GraphicFrameHandler()->FrameSelectedClass(), s->SectionParams());
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(objects->isVisible());
    EXPECT_NE(ShownFrame<TYFRM_SectionParams>(), nullptr);
}

TEST_F(LogFramesEditor, TheSitePlansObjectListShowsItsWindow)
{
    auto* planWindow = Tool<TTool_SitePlan_Objects>();
    ASSERT_NE(planWindow, nullptr);
    EXPECT_EQ(planWindow->parentWidget(), Window.get());
    // Command 909 starts the site plan as 908 starts the section, and likewise leads straight to
    // the object list's window.
    Window->ExecuteToolButtonClick(909);
    QCoreApplication::sendPostedEvents();
    auto* plan = dynamic_cast<TYClass_SitePlan*>(Window->ActiveSurface()->YGraphic()->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->WorkStarted);
    EXPECT_TRUE(planWindow->isVisible());
    EXPECT_EQ(planWindow->CurrentSitePlan(), plan);
    // Sections and site plans have separate object windows, so showing one must not bring up the
    // other.
    EXPECT_FALSE(Tool<TTool_CrossSection_Objects>()->isVisible());
    // "Scale / Position" moves the tree to the plan's parameters: the window goes.
    planWindow->BTScales->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Window->GraphicFrameHandler()->FrameSelectedClass(), plan->SitePlanParams());
    EXPECT_FALSE(planWindow->isVisible());
    EXPECT_EQ(planWindow->CurrentSitePlan(), nullptr);
}

TEST_F(LogFramesEditor, ADrawnLineRecomputesThePage)
{
    Window->ExecuteToolButtonClick(908);
    QCoreApplication::sendPostedEvents();
    TYClass_Section* s = MasterSection();
    AddDemoObjects(*s);
    Select(s->SectionPoints());
    auto* line = Tool<TTool_CrossSection_Line>();
    // Clicks on the map can add points only to the section the window is bound to, so the binding
    // is checked before the tool is chosen.
    ASSERT_EQ(line->CurrentSection(), s);
    line->SetTool(DrawLine);
    for (TYClass_SectionObject* o : s->SectionObjects()->Objects()) {
        // The positions are prepared again before every click, since the point added by the last
        // one may have changed the map, and MapPapX and MapPapY are read straight afterwards.
        PrepareSectionMap(*s, line->Map()->Area()->size());
        // Turns the object's map position into one inside the visible area: a fixed 20 is added
        // and the scroll offset taken off. An object at 150 with the bar at 30 is clicked at 140.
        const QPoint at(o->MapPapX + 20 - line->Map()->HorSB()->value(),
                        o->MapPapY + 20 - line->Map()->VerSB()->value());
        QTest::mouseClick(line->Map()->Area(), Qt::LeftButton, Qt::NoModifier, at);
    }
    ASSERT_EQ(s->SectionPoints()->Count(), 3);
    // Each click was aimed at an object, so each object must now count as lying directly on the
    // line and not merely near it.
    for (const TYClass_SectionObject* o : s->SectionObjects()->Objects())
        EXPECT_EQ(o->PositionType(), spt_direct) << o->LongName().toStdString();
    // Demo 2 stands on the line at its distance from Demo 1.
    const double station2 = s->GetObjectStation(*s->SectionObjects()->ObjectAt(1));
    // The differences of 300 and 200 give the root of 130000, about 360.56. So narrow a tolerance
    // holds only if the line runs through the objects' own coordinates; a position taken from the
    // clicked pixel would be too coarse.
    EXPECT_NEAR(station2, std::hypot(300.0, 200.0), 1e-6);
}

class LogFramesScreenshots : public LogFramesEditor {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the body from running, but the constructor comes earlier, so the
        // editor window is opened and closed for a skipped test as well.
        if (WidgetTest::ScreenshotFolder().isEmpty()) GTEST_SKIP() << "screenshots only under Xvfb";
    }
};

TEST_F(LogFramesScreenshots, TheToolWindowsAndTheParameters)
{
    Window->ExecuteToolButtonClick(908);
    QCoreApplication::sendPostedEvents();
    TYClass_Section* s = MasterSection();
    AddDemoObjects(*s);
    Select(s->SectionObjects());
    auto* objects = Tool<TTool_CrossSection_Objects>();
    // The demo objects were added after the section was started and its window first bound, so the
    // window is bound again before its list is used.
    objects->SetCurrentSection(s);
    // Rows count from 0, so this marks Demo 2 and the picture shows a list with a selection.
    objects->List()->item(1)->setSelected(true);
    WidgetTest::SaveScreenshot(objects, QStringLiteral("section-objects-tool"));
    Select(s->SectionPoints());
    auto* line = Tool<TTool_CrossSection_Line>();
    line->SetTool(DrawLine);
    // Draws the line through all three objects with the same steps as ADrawnLineRecomputesThePage,
    // so that the picture shows a finished line.
    for (TYClass_SectionObject* o : s->SectionObjects()->Objects()) {
        PrepareSectionMap(*s, line->Map()->Area()->size());
        QTest::mouseClick(line->Map()->Area(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(o->MapPapX + 20 - line->Map()->HorSB()->value(),
                                 o->MapPapY + 20 - line->Map()->VerSB()->value()));
    }
    WidgetTest::SaveScreenshot(line, QStringLiteral("section-line-tool"));
    // Moving to the parameters comes last because it hides the tool windows; the picture of the
    // main window then shows the parameter frame in the panel.
    Select(s->SectionParams());
    WidgetTest::SaveScreenshot(Window.get(), QStringLiteral("section-frames"));
}

}  // namespace

namespace {

TEST_F(LogFramesScreenshots, TheSitePlanObjectsWindow)
{
    Window->ExecuteToolButtonClick(909);
    QCoreApplication::sendPostedEvents();
    auto* plan = dynamic_cast<TYClass_SitePlan*>(Window->ActiveSurface()->YGraphic()->MasterSitePlan());
    ASSERT_NE(plan, nullptr);
    // The same three places as in AddDemoObjects(), which can't be used here because it fills a
    // section and the plan has an object class of its own.
    const double places[][2] = {{3500100, 5500100}, {3500400, 5500300}, {3500800, 5500150}};
    int n = 1;
    for (const auto& p : places) {
        TYClass_SitePlanObject* o = plan->SitePlanObjects()->AddObject();
        o->SetProjectID(QStringLiteral("PRJ001"));
        o->SetLocationID(qint16(n));
        o->SetLongName(QStringLiteral("Demo %1").arg(n++));
        o->SetXCoord(p[0]);
        o->SetYCoord(p[1]);
        o->SetXCalcCoord(p[0]);
        o->SetYCalcCoord(p[1]);
    }
    // The objects were put straight into the model, so the change is announced by hand. The plan's
    // frame is fitted afterwards, when all three are there to be measured.
    plan->SitePlanObjects()->HandleObjectsChange();
    plan->SetFrameToObjectMax();
    auto* tool = Tool<TTool_SitePlan_Objects>();
    // Binding comes after the objects are complete, because the next line needs a second row in
    // the list.
    tool->SetCurrentSitePlan(plan);
    tool->List()->item(1)->setSelected(true);
    WidgetTest::SaveScreenshot(tool, QStringLiteral("site-plan-objects-tool"));
}

}  // namespace
