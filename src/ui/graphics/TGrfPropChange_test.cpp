// The property change codes: the three tables over a recording target (what
// each code runs, stores and posts), and the surface's own operations over a
// real document (typed coordinates, the page, the blink, the preview).
#include "GraphicEditorTestFixture_test.h"

#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawCircle.h"
#include "graphics/document/elements/TYClass_DrawGraphicLegend.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "ui/graphics/TGrfPropChange.h"
#include "ui/graphics/TYGPaintForm.h"

#include <QApplication>
#include <QImage>

using namespace GraphicEditorTest;

namespace {

// Stand-ins named as the quick-view classes, which the tables know by name.
class TYClass_QVConfigs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVConfigs, TY_Quarvo)
};
class TYClass_QVLayout : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVLayout, TY_Quarvo)
};
QUARVO_CLASS_IMPL(TYClass_QVConfigs)
QUARVO_CLASS_IMPL(TYClass_QVLayout)

// A rectangle that handles the quick-view configuration a test names.
class TYTestGrf_QVHandler : public TYClass_DrawRectangle {
    QUARVO_CLASS(TYTestGrf_QVHandler, TYClass_DrawRectangle)
public:
    // Answers itself only for the one configuration in Handled. Handled starts null and a null
    // Config is refused first, so a handler that was never configured matches nothing.
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override
    {
        return Config && Config == Handled ? this : nullptr;
    }
    void QView_DoPropChange(TY_Quarvo*) override { ++Changes; }
    TY_Quarvo* Handled = nullptr;
    int Changes = 0;
};
QUARVO_CLASS_IMPL(TYTestGrf_QVHandler)

class RecordingTarget : public IGrfPropChangeTarget {
public:
    // What the tables see as the document's selected element. It is borrowed, so the element must
    // outlive the dispatch, and assigning a fresh target to T sets it back to none.
    TYClass_GraphicElementar* Selected = nullptr;
    bool AnchorPoints = false;
    bool Layout = false;
    // Operations answering "nothing changed".
    QList<TGrfPropOp> Unchanged;
    // One entry per operation in running order, written as the name alone or as name:Param when
    // Param is not zero, for example SectionObjectsChanged:6. A Param of 0 therefore reads the
    // same as no Param.
    QStringList Ops;
    QStringList UndoSteps;
    QList<QPair<qint32, qint64>> Posts;
    QList<QPair<int, qint64>> FrameMessages;
    // Element addresses with their cycle counts. Tests compare the pointers and do not follow
    // them.
    QList<QPair<TYClass_GraphicElementar*, int>> Blinks;

    TYClass_GraphicElementar* SelectedElement() const override { return Selected; }
    // Neither the object nor the change arguments are recorded, so these tests check which
    // operations run and in what order, not which object each one is for.
    bool Run(TGrfPropOp Op, TY_Quarvo*, const TGrfPropChangeArgs&, int Param) override
    {
        // The bracket and the highlight run around every code.
        if (Op != TGrfPropOp::BeginScreenDraw && Op != TGrfPropOp::EndScreenDraw &&
            Op != TGrfPropOp::ClearHighlight)
            Ops << (Param ? QStringLiteral("%1:%2").arg(QLatin1String(GrfPropOpName(Op))).arg(Param)
                          : QLatin1String(GrfPropOpName(Op)));
        // An operation listed in Unchanged is still recorded above; only its answer turns false.
        // That lets a test see which later steps depend on the answer.
        return !Unchanged.contains(Op);
    }
    void StoreUndo(const QString& Prefix, quint32 TextID) override
    {
        // The resource number stands in for the text, so the expected values do not depend on
        // wording or language.
        UndoSteps << Prefix + QString::number(TextID);
    }
    void Post(qint32 Code, qint64 Value) override { Posts << qMakePair(Code, Value); }
    void PostFrameMessage(int Kind, qint64 Value) override { FrameMessages << qMakePair(Kind, Value); }
    void Blink(TYClass_GraphicElementar& Element, int Cycles) override
    {
        Blinks << qMakePair(&Element, Cycles);
    }
    bool ShowAnchorPoints() const override { return AnchorPoints; }
    bool DocumentIsLayout() const override { return Layout; }
};

class PropChangeTest : public GraphicEditorFixture {
protected:
    PropChangeTest()
    {
        // Registration comes before the document is created and before a test asks for a section,
        // a plan or a quick-view handler. Each class registered by number here has its own.
        RegisterQuarvoGraphicsLogsSectionClasses();
        RegisterQuarvoGraphicsLogsSitePlanClasses();
        RegisterQuarvoClass<TYClass_QVConfigs>(60311);
        RegisterQuarvoClass<TYClass_QVLayout>(60312);
        RegisterQuarvoClass<TYTestGrf_QVHandler>(60313);
        Doc = NewDocument();
        Rect = AddRectangle(*Doc, {200, 200, 800, 600}, WinRGB(200, 40, 40));
    }
    // Hands the same object over as the tree's selection and as the sender. Tests that need the
    // two to differ, or no sender, build the arguments themselves. Mind the order there: LParam
    // comes before Code, the reverse of this helper, and swapped constants would still compile.
    void Dispatch(int Code, TY_Quarvo* FrameSelected, qint64 LParam = 0)
    {
        GrfDoPropChange(T, TGrfPropChangeArgs{FrameSelected, FrameSelected, LParam, Code});
    }

    QuarvoPtr<TYClass_Graphic> Doc;
    TYClass_DrawRectangle* Rect = nullptr;
    // Tests that dispatch several times assign a new target in between, which drops the recordings
    // and also the selection, the switches and the Unchanged list.
    RecordingTarget T;
};

// The full sequence for a change that only needs a redraw. Code 201 gives exactly this, and code
// 209 puts SignChange in front of it.
const QString R =
    QStringLiteral("EmptyUpdateRect,PropertyChangeRedraw,RefreshUpdateRect,SetModified,SetChanged");
// The common tail of codes 202, 203 and 206. It begins with RefreshUpdateRect because the step
// that recalculates or rescales, which differs by code, has to come before it.
const QString F = QStringLiteral("RefreshUpdateRect,SetModified,SetChanged,OneObjectKoordMessage,"
                                 "SetGRLPagesC,QViewPrepareInternalClasses");

// One dispatch and all it may leave behind. Empty fields are checked too, so a row that begins to
// store an undo step or post a message fails here even if its operations stay the same.
struct GeneralCase {
    int Code;
    bool WithSelection;
    QString Ops;
    QString Undo;
    QList<QPair<qint32, qint64>> Posts;
};

TEST_F(PropChangeTest, GeneralTableRunsEachCodesSteps)
{
    // Several codes appear both with and without a selection, such as 201, 250 and 255. The pair
    // shows that the row needs a selected element: without one it records nothing, not even the
    // message that 250 otherwise posts.
    const GeneralCase cases[] = {
        {201, false, {}, {}, {}},
        {201, true, R, {}, {}},
        {202, true, QStringLiteral("EmptyUpdateRect,PropertyChangeCalcDraw,") + F, {}, {}},
        {203, true, QStringLiteral("EmptyUpdateRect,PropertyChangeCalcDrawPict,") + F, {}, {}},
        {206, true, QStringLiteral("PropertyChangeScale,") + F, {}, {{26, 2}}},
        {209, true, QStringLiteral("SignChange,") + R, {}, {}},
        // Codes of another element type do nothing on a rectangle.
        {210, true, {}, {}, {}},
        {214, true, {}, {}, {}},
        {250, false, {}, {}, {}},
        {250, true, QStringLiteral("ChangeObjKoord,SetChanged"), {}, {{26, 1}}},
        {251, true, QStringLiteral("SetChanged,FixSelection"), {}, {}},
        {252, true, QStringLiteral("SetChanged,UnfixSelection"), {}, {}},
        {253, false, QStringLiteral("SetModified,SetChanged,CoordChangedUnknown"), {}, {}},
        {254, false, QStringLiteral("SetModified,SetChanged"), {}, {}},
        {255, false, {}, {}, {}},
        {255, true, QStringLiteral("ShowPositionFeedback"), {}, {}},
        {261, false, {}, {}, {{29, 0}}},
        {263, false, QStringLiteral("SetNewPage,ZoomToPage"), QStringLiteral("1521"), {}},
        {271,
         false,
         QStringLiteral(
             "SetModified,RebuildLayerTables,ClearAllSelectionFlags,FullRedraw,SelectionChangedUnknown,"
             "SetGRLPagesC,ShowActLayer"),
         QStringLiteral("3112"),
         {}},
        {292,
         false,
         QStringLiteral("ClearErrors,FullReCalculation,SetModified,SetChanged,FullRedraw,ShowErrors"),
         {},
         {}},
        {294, false, QStringLiteral("FullRedraw,SetModified"), QStringLiteral("1519"), {}},
        {295, false, QStringLiteral("SetModified,FullRedraw"), {}, {}},
        // A picture code of another element and an embedded-layout code
        // without a snippet do nothing; so does a code nobody handles.
        {300, false, {}, {}, {}},
        {999, true, {}, {}, {}},
        {0, true, {}, {}, {}},
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code << (c.WithSelection ? " selected" : ""));
        // The reset must come before Selected is set, since it clears the selection as well.
        T = RecordingTarget();
        T.Selected = c.WithSelection ? Rect : nullptr;
        // The rectangle's basic part is neither a quick-view object nor inside a section or site
        // plan, so each code ends up in the general table.
        Dispatch(c.Code, Rect->GetBasic());
        EXPECT_EQ(T.Ops.join(QLatin1Char(',')), c.Ops);
        EXPECT_EQ(T.UndoSteps.join(QLatin1Char(',')), c.Undo);
        EXPECT_EQ(T.Posts, c.Posts);
    }
}

TEST_F(PropChangeTest, AnswersOfTheDocumentDecideTheFollowingSteps)
{
    // Typed coordinates that change nothing leave the document unchanged
    // but still refresh the frames.
    T.Selected = Rect;
    // With the answer false, 250 drops the SetChanged seen in the general cases, while the message
    // 26 with value 1 is still posted.
    T.Unchanged = {TGrfPropOp::ChangeObjKoord};
    Dispatch(250, Rect->GetBasic());
    EXPECT_EQ(T.Ops, QStringList{QStringLiteral("ChangeObjKoord")});
    EXPECT_EQ(T.Posts, (QList<QPair<qint32, qint64>>{{26, 1}}));

    // 254 redraws the page only while anchor points are shown.
    T = RecordingTarget();
    // The counterpart without anchor points is the 254 entry of the general cases, which ends
    // after SetChanged.
    T.AnchorPoints = true;
    Dispatch(254, Rect->GetBasic());
    EXPECT_EQ(T.Ops.join(QLatin1Char(',')), QStringLiteral("SetModified,SetChanged,FullRedraw"));
}

TEST_F(PropChangeTest, TreeSelectionBlinksTheElementForTheGivenCycles)
{
    // Nothing selected: the tree's element blinks, 3 cycles for 0.
    Dispatch(101, Rect, 0);
    Dispatch(101, Rect, 1);
    ASSERT_EQ(T.Blinks.size(), 2);
    // The cast makes both pairs the same type; the recorded pair holds the base class pointer.
    EXPECT_EQ(T.Blinks[0], qMakePair(static_cast<TYClass_GraphicElementar*>(Rect), 3));
    EXPECT_EQ(T.Blinks[1].second, 1);

    // A selected rectangle is no group: nothing inside it blinks.
    T = RecordingTarget();
    T.Selected = Rect;
    Dispatch(101, Rect, 0);
    // The element in the tree is the selected one itself, yet the selection still decides: with
    // something selected, only elements inside it can blink.
    EXPECT_TRUE(T.Blinks.isEmpty());

    // Inside the selected group an element blinks; the group itself not.
    auto* group = Doc->GraphicObjects()->AddClassToCollection<TYClass_GraphicGroup>();
    auto* inner = group->GroupObjects()->AddClassToCollection<TYClass_DrawRectangle>();
    T = RecordingTarget();
    T.Selected = group;
    Dispatch(101, inner, 2);
    Dispatch(101, group, 0);
    // Two dispatches and one blink: the second, for the group itself, must have recorded nothing.
    ASSERT_EQ(T.Blinks.size(), 1);
    EXPECT_EQ(T.Blinks[0], qMakePair(static_cast<TYClass_GraphicElementar*>(inner), 2));
}

TEST_F(PropChangeTest, SectionAndSitePlanCodesGoToTheirTablesAndAlwaysReport)
{
    // Both are roots of their own, outside Doc. The dispatcher has to find them from the frame's
    // object, not from the document.
    QuarvoPtr<TYClass_Section> section = TY_Quarvo::CreateRoot<TYClass_Section>();
    QuarvoPtr<TYClass_SitePlan> plan = TY_Quarvo::CreateRoot<TYClass_SitePlan>();
    struct Case {
        TY_Quarvo* FrameSelected;
        int Code;
        QString Ops;
        QString Undo;
        qint64 Report;
    };
    // The frame's object may be the section or plan itself or a part below it, such as its
    // parameters. Report is the value posted with message 26: 8 for a section, 9 for a site plan.
    const Case cases[] = {
        {section->SectionParams(), 227, QStringLiteral("SectionObjectsChanged:6"), {}, 8},
        {section->SectionParams(), 226, QStringLiteral("SectionObjectsChanged:5"), QStringLiteral("3652"), 8},
        // A general code reaches the section, not the general table.
        {section.get(),
         250,
         QStringLiteral(
             "EmptyUpdateRect,SectionPropChange:250,SetModified,SetChanged,SetGRLPagesC,RefreshUpdateRect"),
         {},
         8},
        {section->SectionPoints(), 150, {}, {}, 8},
        {plan->SitePlanParams(), 235, QStringLiteral("CheckSitePlanObjects:1"), {}, 9},
        {plan.get(), 236, {}, QStringLiteral("1540"), 9},
        {plan.get(), 250, {}, {}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.Code);
        T = RecordingTarget();
        // A rectangle is selected on purpose. If code 250 slipped through to the general table, it
        // would run ChangeObjKoord and post the value 1, and the case would fail.
        T.Selected = Rect;
        Dispatch(c.Code, c.FrameSelected);
        EXPECT_EQ(T.Ops.join(QLatin1Char(',')), c.Ops);
        EXPECT_EQ(T.UndoSteps.join(QLatin1Char(',')), c.Undo);
        // Exactly one message is expected, also for codes that run nothing, such as 150 on the
        // section and 250 on the plan. The report does not depend on a row being found.
        EXPECT_EQ(T.Posts, (QList<QPair<qint32, qint64>>{{26, c.Report}}));
    }
}

TEST_F(PropChangeTest, QuickViewChangesMarkTheConfigurationOnlyForALayout)
{
    QuarvoPtr<TY_Quarvo> configs = TY_Quarvo::CreateRoot<TYClass_QVConfigs>();
    QuarvoPtr<TY_Quarvo> layout = TY_Quarvo::CreateRoot<TYClass_QVLayout>();
    // Goes through the general dispatcher, which must branch off to the quick-view handling; the
    // general row of 250 would do nothing here, as nothing is selected.
    Dispatch(250, configs.get());
    EXPECT_EQ(T.Ops.join(QLatin1Char(',')), QStringLiteral("QViewDoPropChange:250,FullRedraw,SetModified"));
    T = RecordingTarget();
    // Sender and code are as before, and only the tree's object is now a layout. That alone turns
    // SetModified into SetQVCModified, because the target's Layout switch stays false in both
    // calls.
    GrfDoQPropChange(T, TGrfPropChangeArgs{layout.get(), configs.get(), 0, 250});
    EXPECT_EQ(T.Ops.join(QLatin1Char(',')),
              QStringLiteral("QViewDoPropChange:250,FullRedraw,SetQVCModified"));
    // Tree codes and a change without sender do nothing there.
    T = RecordingTarget();
    GrfDoQPropChange(T, TGrfPropChangeArgs{layout.get(), configs.get(), 0, 101});
    GrfDoQPropChange(T, TGrfPropChangeArgs{layout.get(), nullptr, 0, 250});
    EXPECT_TRUE(T.Ops.isEmpty());
}

// ---- The surface's operations on a real document ---------------------------------------------

class SurfacePropChangeTest : public PropChangeTest {
protected:
    SurfacePropChangeTest()
    {
        Surface.resize(600, 500);
        Surface.SetMsgWinHandle(&Recorder);
        // The surface loads its own copy from Doc's bytes. Tests below must therefore work on G
        // and Element; changes to Doc or Rect would not reach the surface.
        Surface.LoadGraphFromStream(QuarvoStreamBytes(*Doc), Dir.filePath(QStringLiteral("page.ygr")));
        Surface.show();
        Surface.ZoomToPage();
        QCoreApplication::sendPostedEvents();
        G = Surface.YGraphic();
        Element = QuarvoCast<TYClass_DrawRectangle>(G->GraphicObjects()->GetChild(0));
        // Loading, showing and zooming may post messages. They are delivered by the call above and
        // thrown away here, so each test starts with an empty recorder.
        Recorder.Messages.clear();
    }
    // Declared before Surface and so destroyed after it, because the surface holds a pointer to
    // the recorder.
    MessageRecorder Recorder;
    TYGPaintForm Surface;
    // G and Element are borrowed from the surface and stay valid only as long as its document
    // keeps them.
    TYClass_Graphic* G = nullptr;
    TYClass_DrawRectangle* Element = nullptr;
};

TEST_F(SurfacePropChangeTest, TypedCoordinatesMoveTheSelectedElement)
{
    ASSERT_TRUE(Element);
    // Without a selection 250 posts nothing.
    Surface.DoPropChange(Element->GetBasic(), Element->GetBasic(), 0, 250);
    // Messages are posted, not sent, so they have to be delivered before the recorder is looked
    // at. Without this the check below would pass for the wrong reason.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(Recorder.Messages.contains(qMakePair(qint32(26), qint64(1))));

    GraphicEditing(*G).SetSelectionToThis(Element);
    Recorder.Messages.clear();
    Element->SetPosPoint(1, 0, 0, 0);
    // The typed values travel through the page's ObjPosPoint and not through the arguments of the
    // change. Here 500 and 400 become the element's new XPos and YPos.
    TYL_ObjPKoord& p = G->GraphicPage()->ObjPosPoint;
    p.ObjPointX1 = 500;
    p.ObjPointY1 = 400;
    Surface.DoPropChange(Element->GetBasic(), Element->GetBasic(), 0, 250);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Element->GetBasic()->XPos(), 500);
    EXPECT_EQ(Element->GetBasic()->YPos(), 400);
    EXPECT_TRUE(G->IsChangedGraph);
    EXPECT_TRUE(Recorder.Messages.contains(qMakePair(qint32(26), qint64(1))));
}

// The document hands a quick-view change to the elements that handle the
// configuration, and only to them.
TEST_F(SurfacePropChangeTest, QuickViewChangesReachTheConfigurationsHandlers)
{
    QuarvoPtr<TY_Quarvo> configs = TY_Quarvo::CreateRoot<TYClass_QVConfigs>();
    auto* handler = G->GraphicObjects()->AddClassToCollection<TYTestGrf_QVHandler>();
    // Its Handled stays null, so it declines the configuration and its counter must remain 0.
    auto* other = G->GraphicObjects()->AddClassToCollection<TYTestGrf_QVHandler>();
    handler->Handled = configs.get();
    Surface.DoQPropChange(configs.get(), configs.get(), 250);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(handler->Changes, 1);
    EXPECT_EQ(other->Changes, 0);
    EXPECT_TRUE(G->IsBadGraph);
}

TEST_F(SurfacePropChangeTest, BreakingUpTheSelectedLegendLeavesItsElementsAsOneStep)
{
    GraphicEditing(*G).PrepareBackFunction();
    auto* legend = G->GraphicObjects()->AddClassToCollection<TYClass_DrawGraphicLegend>();
    legend->SetElementPosition(TIntRect{1000, 1000, 1600, 1500});
    legend->GetBasic()->SetLayer(1);
    // Counted after the legend has been added and placed, so that only steps stored by the
    // break-up itself make the difference.
    const qint32 steps = G->GetBackStepCount();
    GraphicEditing(*G).SetSelectionToThis(legend);
    Surface.DoPropChange(legend, legend, 0, 266);
    QCoreApplication::sendPostedEvents();
    // The cast yields null for an object of another class, so the loop proves that no legend is
    // left among the document's objects.
    for (int i = 0; i < G->GraphicObjects()->Count(); ++i)
        EXPECT_FALSE(QuarvoCast<TYClass_DrawGraphicLegend>(G->GraphicObjects()->ElementAt(i)));
    EXPECT_EQ(G->GetBackStepCount(), steps + 1);
    EXPECT_EQ(GraphicEditing(*G).G4_SelectedElement(), nullptr);
}

TEST_F(SurfacePropChangeTest, NewPageParametersAreStoredAsOneStep)
{
    GraphicEditing(*G).InitialisizeBackSteps();
    G->GraphicPage()->PageParams()->SetPageSizeX(2970);
    G->GraphicPage()->PageParams()->SetPageSizeY(2100);
    Surface.DoPropChange(G->GraphicPage()->PageParams(), G->GraphicPage()->PageParams(), 0, 263);
    // Must stop the test when no step was stored: with ActStep at 0, the index below would wrap
    // around to a huge size_t.
    ASSERT_GE(G->BackSteps->ActStep, 1);
    // The recording test sees this step as number 1521; on the real surface the number has become
    // the text of the resource.
    EXPECT_EQ(G->BackSteps->TheSteps[size_t(G->BackSteps->ActStep - 1)].StepName,
              QStringLiteral("Change page layout"));
    EXPECT_DOUBLE_EQ(Surface.ZoomFactor, 1.0);
}

TEST_F(SurfacePropChangeTest, BlinkRunsTheCyclesOfTheTimerAndEnds)
{
    // With the timer off, only the BlinkTick calls below advance the blink, so the count does not
    // depend on timing.
    Surface.SetBlinkTimerEnabled(false);
    // A cycle takes two ticks. LParam 0 means 3 cycles and so 6 ticks, LParam 1 means one cycle
    // and 2 ticks.
    for (const auto& [lparam, ticks] : {std::pair{0, 6}, std::pair{1, 2}}) {
        Surface.DoPropChange(Element, Element, lparam, 101);
        EXPECT_EQ(Surface.BlinkingElement(), Element);
        int counted = 0;
        // The limit of 100 keeps a blink that never ends from hanging the test; the count check
        // then reports it.
        while (Surface.BlinkTicksLeft() > 0 && counted < 100) {
            Surface.BlinkTick();
            ++counted;
        }
        EXPECT_EQ(counted, ticks);
        EXPECT_EQ(Surface.BlinkingElement(), nullptr);
    }
    // A blink of an element freed meanwhile ends at the next tick.
    Surface.DoPropChange(Element, Element, 0, 101);
    // Element dangles from here on and must not be used again in this test.
    G->GraphicObjects()->FreeAll();
    Surface.BlinkTick();
    EXPECT_EQ(Surface.BlinkTicksLeft(), 0);
}

TEST_F(SurfacePropChangeTest, PositionPreviewDrawsDottedAndClearsWithoutTrace)
{
    // Drawn as the surface paints: a dotted outline at the new values;
    // cleared, the image is the one before, pixel for pixel.
    GraphicEditing(*G).SetSelectionToThis(Element);
    // Taken after the selection is made, so that anything drawn for the selection is in both
    // images and only the preview can differ.
    const QImage before = Surface.viewport()->grab().toImage();
    TYL_ObjPKoord& p = G->GraphicPage()->ObjPosPoint;
    Element->SetPosPoint(1, 0, 0, 0);
    p.NewPointX1 = 1000;
    p.NewPointY1 = 1200;
    // X2 and Y2 act as width and height: the outline runs from 1000 to 1000 + 600 = 1600, which is
    // where its right end is looked for below.
    p.NewPointX2 = 600;
    p.NewPointY2 = 400;
    // Status 1 asks for the preview to be shown and 2 for it to be cleared. After clearing, the
    // surface itself sets the status back to 0.
    p.ChangeStatus = 1;
    Surface.DoPropChange(Element->GetBasic(), Element->GetBasic(), 0, 255);
    EXPECT_TRUE(Surface.HasPositionPreview());
    const QImage shown = Surface.viewport()->grab().toImage();
    const TWO_System world = Surface.CreateScreenWorld();
    const int x1 = world.ConWX(1000), x2 = world.ConWX(1600), y = world.ConWY(1200);
    int dark = 0, light = 0;
    // Two pixels are left out at each end so that the corners and the vertical edges do not count.
    for (int x = x1 + 2; x < x2 - 2; ++x)
        (qGray(shown.pixel(x, y)) < 100 ? dark : light)++;
    // A dotted line: about as many set as unset pixels along the top edge.
    EXPECT_GT(dark, (x2 - x1) / 4);
    // Both bounds are needed: a solid line would leave too few light pixels, a missing one too few
    // dark pixels. For an edge 60 pixels wide, each kind must exceed 15 of the 56 examined.
    EXPECT_GT(light, (x2 - x1) / 4);

    p.ChangeStatus = 2;
    Surface.DoPropChange(Element->GetBasic(), Element->GetBasic(), 0, 255);
    EXPECT_EQ(p.ChangeStatus, 0);
    EXPECT_FALSE(Surface.HasPositionPreview());
    EXPECT_EQ(Surface.viewport()->grab().toImage(), before);
}

}  // namespace
