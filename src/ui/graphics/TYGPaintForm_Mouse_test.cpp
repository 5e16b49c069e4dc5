// The surface's mouse on the real viewport, offscreen: QTest presses,
// moves and releases in device pixels; expected world positions come from
// the surface's screen world.
#include "ui/graphics/TYGPaintForm.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/graphics/GraphicEditorTestFixture_test.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

using namespace GraphicEditorTest;

namespace MouseTest {

// A single-object frame whose data refresh gathers two error lines.
class TYTestGrf_FailingFrame : public TYClass_SObjectFrame {
    QUARVO_CLASS(TYTestGrf_FailingFrame, TYClass_SObjectFrame)
public:
    // The count goes up before the graphic is looked up, so a refresh is counted even when the
    // frame has no graphic. Both lines are added in one call, which lets a test tell one message
    // for all lines from one message per line.
    void DATA_Refresh(bool) override
    {
        ++Refreshed;
        if (IQuarvoGraphic* graphic = GetGraphic())
            graphic->AddExceptionMessages(
                {QStringLiteral("first failure"), QStringLiteral("second failure")});
    }
    int Refreshed = 0;
};

}  // namespace MouseTest

QUARVO_CLASS_IMPL(MouseTest::TYTestGrf_FailingFrame)

namespace {

using MouseTest::TYTestGrf_FailingFrame;

// Gives the tests a shown form with a viewport of fixed size, a recorder for the codes it sends
// and helpers that speak in world or device points. The press timer is ticked by hand through
// MouseTimerHit, so no test waits for real time.
class SurfaceMouse : public GraphicEditorFixture {
protected:
    SurfaceMouse()
    {
        // Snapping would shift the dragged positions that the tests compare exactly. The option is
        // global, so the destructor sets it back to 20 for the tests that follow.
        GraphicEditorOptions().SnapTolerance = 0;
        Form = std::make_unique<TYGPaintForm>();
        Form->SetMsgWinHandle(&Recorder);
        Form->AllowBackStep = true;
        Form->show();
        // The form is shown and sized once just to measure how much its frame adds around the
        // viewport. With a viewport of 836 x 636 the extra would be 4 x 4, and the second resize
        // to 804 x 604 leaves 800 x 600 for the viewport.
        Form->resize(840, 640);
        const QSize extra = Form->size() - Form->viewport()->size();
        Form->resize(800 + extra.width(), 600 + extra.height());
    }
    ~SurfaceMouse() override
    {
        // The form goes first, while the recorder it sends to and the rest of the fixture still
        // exist.
        Form.reset();
        GraphicEditorOptions().SnapTolerance = 20;
    }
    // Three rectangles: two side by side at the top, one further down.
    void BindFixture(bool AsLayout = false)
    {
        // The document is written to bytes and loaded by the form, so the tests work on the loaded
        // elements and not on the ones created here. Element(0) to Element(2) follow the order of
        // adding. The first rectangle spans 200 to 600 by 200 to 500, which puts its centre at
        // (400, 350).
        QuarvoPtr<TYClass_Graphic> doc = NewDocument(AsLayout);
        AddRectangle(*doc, {200, 200, 600, 500}, WinRGB(200, 40, 40));
        AddRectangle(*doc, {700, 200, 1000, 500}, WinRGB(40, 200, 40));
        AddRectangle(*doc, {1200, 1200, 1600, 1500}, WinRGB(40, 40, 200));
        Form->LoadGraphFromStream(QuarvoStreamBytes(*doc), Dir.filePath(QStringLiteral("mouse.YGF")));
        Deliver();
    }
    TYClass_GraphicElementar* Element(int I) const
    {
        return Form->YGraphic()->GraphicObjects()->ElementAt(I);
    }
    // The screen world is created anew for each call, so a device point fits the zoom and scroll
    // position of that moment. After a scroll or zoom the same world point has to be converted
    // again.
    QPoint Device(QPoint World) const
    {
        const TWO_System w = Form->CreateScreenWorld();
        return {w.ConWX(World.x()), w.ConWY(World.y())};
    }
    // ConXW gives a fraction, and rounding to the nearest whole unit makes the result comparable
    // with element positions, which are integers.
    qint32 WorldX(int DeviceX) const { return qint32(std::lround(Form->CreateScreenWorld().ConXW(DeviceX))); }
    qint32 WorldY(int DeviceY) const { return qint32(std::lround(Form->CreateScreenWorld().ConYW(DeviceY))); }
    QWidget* View() const { return Form->viewport(); }
    void Press(QPoint At, Qt::MouseButton B = Qt::LeftButton, Qt::KeyboardModifiers M = {})
    {
        QTest::mousePress(View(), B, M, At);
    }
    void Release(QPoint At, Qt::MouseButton B = Qt::LeftButton, Qt::KeyboardModifiers M = {})
    {
        QTest::mouseRelease(View(), B, M, At);
    }
    // The held buttons are a parameter, so a drag with the middle button and a move with no button
    // can both be played. The event's own button is NoButton, as Qt has it for moves.
    void Move(QPoint At, Qt::MouseButtons Buttons = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(At), QPointF(View()->mapToGlobal(At)), Qt::NoButton,
                          Buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(View(), &event);
    }
    // Sends the double click event alone. A test that needs the whole sequence adds the press and
    // release before it and the release after it.
    void DoubleClick(QPoint At)
    {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(At), QPointF(View()->mapToGlobal(At)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(View(), &event);
    }
    // A drag with the press timer past its first tick.
    void Drag(QPoint From, QPoint To)
    {
        // Without the tick between press and move the form would not take the moves as a drag, as
        // MovesBeforeTheFirstTickMoveNothing shows. The stop halfway gives the drag one step
        // before its end point.
        Press(From);
        Form->MouseTimerHit();
        Move(From + (To - From) / 2);
        Move(To);
        Release(To);
    }
    // A common format without alpha lets two grabs be compared pixel by pixel.
    QImage Painted() const { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Sends posted events without running an event loop, so timers do not fire here. The repeated
    // passes also pick up events that were posted while earlier ones were handled.
    static void Deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
    // Reading empties the recorder, so a call returns what was sent since the last one. Tests also
    // call it with the result ignored, to drop codes from their preparation.
    QList<qint32> Codes()
    {
        Deliver();
        QList<qint32> codes = Recorder.Codes();
        Recorder.Messages.clear();
        // The repaint's property refresh says nothing about the mouse.
        codes.removeAll(grfmsg_RefreshProps);
        return codes;
    }
    // Needs at least one recorded step, because back() on an empty list is undefined.
    QString LastStep() const { return Form->YGraphic()->BackSteps->TheSteps.back().StepName; }

    MessageRecorder Recorder;
    std::unique_ptr<TYGPaintForm> Form;
};

TEST_F(SurfaceMouse, EachModeShowsItsCursor)
{
    BindFixture();
    const struct {
        quint8 Mode;
        qint32 Cursor;
    } cases[] = {{YLOT_ZoomIn, 3401},
                 {YLOT_DrawPolyLine, 3404},
                 {YLOT_PAN, 3424},
                 {YLOT_SectionTool, 3427},
                 {YLOT_DrawGraphicLegend, 3428}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        Form->SetObjectType(c.Mode);
        EXPECT_EQ(TYGPaintForm::ModeCursorID(c.Mode), c.Cursor);
        // Checked before the pixmap, since only a bitmap cursor has one to compare.
        EXPECT_EQ(View()->cursor().shape(), Qt::BitmapCursor);
        EXPECT_EQ(View()->cursor().pixmap().toImage(),
                  TYGPaintForm::QuarvoCursor(c.Cursor).pixmap().toImage());
    }
    // The pen tool keeps the cursor it finds; the pointer is the arrow.
    Form->SetObjectType(YLOT_PenTool);
    // 3428 is the cursor of the last entry in the table above, still set when the loop ends.
    // Another last entry would need another number here.
    EXPECT_EQ(View()->cursor().pixmap().toImage(), TYGPaintForm::QuarvoCursor(3428).pixmap().toImage());
    Form->SetObjectType(YLOT_Null);
    EXPECT_EQ(View()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_NE(TYGPaintForm::QuarvoCursor(3401).hotSpot(), TYGPaintForm::QuarvoCursor(3403).hotSpot())
        << "the lens points with its middle, the arrows with their tip";
}

TEST_F(SurfaceMouse, ARubberBandSelectsExactlyTheElementsInsideIt)
{
    BindFixture();
    // The band runs from (150, 150) to (1050, 550). It encloses the first two rectangles, which
    // end at (600, 500) and (1000, 500), while the third starts at (1200, 1200).
    Drag(Device({150, 150}), Device({1050, 550}));
    EXPECT_TRUE(Element(0)->GetBasic()->Selected());
    EXPECT_TRUE(Element(1)->GetBasic()->Selected());
    EXPECT_FALSE(Element(2)->GetBasic()->Selected());
    EXPECT_FALSE(Form->DragImageActive()) << "the release drops the cached page";
}

TEST_F(SurfaceMouse, DraggingMovesByTheWorldLengthAndAHandleDragScales)
{
    BindFixture();
    const QPoint centre = Device({400, 350});
    // A plain click selects the rectangle first, so the drag that follows moves a selected element
    // and does not open a rubber band.
    Press(centre);
    Release(centre);
    ASSERT_EQ(GraphicEditing(*Form->YGraphic()).G4_SelectedElement(), Element(0));
    const qint32 x0 = Element(0)->GetBasic()->XPos();
    const qint32 y0 = Element(0)->GetBasic()->YPos();
    Drag(centre, centre + QPoint(40, 30));
    // The expected shift is the difference of two converted device positions. Scaling the 40
    // pixels directly could differ from it through rounding.
    EXPECT_EQ(Element(0)->GetBasic()->XPos() - x0, WorldX(centre.x() + 40) - WorldX(centre.x()));
    EXPECT_EQ(Element(0)->GetBasic()->YPos() - y0, WorldY(centre.y() + 30) - WorldY(centre.y()));
    EXPECT_EQ(LastStep(), QStringLiteral("Move element(s)"));

    // The extent is read after the move, because the handle to grab now sits at the corner's new
    // place.
    const TIntRect r = Element(0)->Runtime.ExtR;
    const QPoint corner = Device({r.Right, r.Bottom});
    Drag(corner, corner + QPoint(20, 10));
    EXPECT_EQ(LastStep(), QStringLiteral("Scale element(s)"));
    // The rectangle was 600 - 200 = 400 wide, and pulling its lower right corner outwards has to
    // make it wider.
    EXPECT_GT(Element(0)->GetBasic()->XWide(), 400);
}

TEST_F(SurfaceMouse, MovesBeforeTheFirstTickMoveNothing)
{
    BindFixture();
    const QPoint centre = Device({400, 350});
    Press(centre);
    Release(centre);
    // Counted after the selecting click, so a step from the preparation cannot be taken for a
    // move.
    const qint32 steps = Form->YGraphic()->GetBackStepCount();
    Press(centre);
    EXPECT_TRUE(Form->MouseTimerRunning());
    // The press has started the timer, but no tick has come yet. In this state even a move of 40
    // by 30 pixels counts as jitter of the hand.
    EXPECT_FALSE(Form->MouseTimerSettled());
    Move(centre + QPoint(40, 30));
    Release(centre + QPoint(40, 30));
    EXPECT_EQ(Element(0)->GetBasic()->XPos(), 200);
    EXPECT_EQ(Element(0)->GetBasic()->YPos(), 200);
    EXPECT_EQ(Form->YGraphic()->GetBackStepCount(), steps);
}

TEST_F(SurfaceMouse, ALongPressActsAsADoubleClickUnlessThePointerMoved)
{
    BindFixture();
    const QPoint centre = Device({400, 350});
    // Both rounds get the same eleven ticks and differ in one pixel of movement, which is enough
    // to turn the long press into an ordinary held button.
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved by a pixel" : "held still");
        Codes();
        Press(centre);
        if (moved) Move(centre + QPoint(1, 0));
        for (int i = 0; i < 11; ++i)
            Form->MouseTimerHit();
        EXPECT_FALSE(Form->MouseTimerRunning());
        // The selected rectangle does not handle a double click: code 25.
        EXPECT_EQ(Codes().contains(25), !moved);
        // When held still, the long press has been handled as a double click and the button no
        // longer counts as down. After a move it is still down, and the release below ends it.
        EXPECT_EQ(Form->MouseLButtonDown, moved);
        EXPECT_FALSE(Form->AfterDblCL);
        Release(centre);
    }
}

TEST_F(SurfaceMouse, AfterADoubleClickTheNextSingleClickSelects)
{
    BindFixture();
    const QPoint first = Device({400, 350});
    Press(first);
    Release(first);
    // Together with the events around it this makes a full double click: press, release, double
    // click, release. Anything remembered from it must be gone when the next press comes.
    DoubleClick(first);
    Release(first);
    // (850, 350) is the centre of the second rectangle, so a normal click there has to move the
    // selection from Element(0) to Element(1).
    const QPoint second = Device({850, 350});
    Press(second);
    Release(second);
    EXPECT_EQ(GraphicEditing(*Form->YGraphic()).G4_SelectedElement(), Element(1));
}

TEST_F(SurfaceMouse, APolylineEndedByADoubleClickIgnoresTheReleaseAndReturnsToThePointer)
{
    BindFixture();
    Form->SetObjectType(YLOT_DrawPolyLine);
    // The three points lie in empty space below the upper rectangles and left of the third, so no
    // press hits an existing element.
    const QPoint a = Device({300, 1000}), b = Device({800, 1100}), c = Device({900, 1600});
    // A drag of length zero sets the first point: press, tick, two moves on the spot and the
    // release.
    Drag(a, a);
    EXPECT_TRUE(Form->HoldsPolyCapture()) << "the polyline holds the mouse between its points";
    EXPECT_TRUE(View()->hasMouseTracking());
    Press(b);
    Release(b);
    Press(c);
    Release(c);
    Codes();
    // The double click falls on the point just set. It ends the polyline and must not add a fourth
    // point, which the count of 3 at the end confirms.
    DoubleClick(c);
    EXPECT_FALSE(Form->HoldsPolyCapture());
    EXPECT_EQ(Form->YLObjType, YLOT_Null);
    EXPECT_TRUE(Form->MouseUpAfterPolyInsert);
    Release(c);
    EXPECT_FALSE(Form->MouseUpAfterPolyInsert) << "that release was swallowed";
    // The fixture's rectangles have the indexes 0 to 2, so the new polyline is the element with
    // index 3.
    auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(Element(3));
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->PolyPoints()->Count(), 3);
}

TEST_F(SurfaceMouse, APolylineEndsByItselfAtTheMaximumPointCount)
{
    BindFixture();
    Form->SetObjectType(YLOT_DrawPolyLine);
    const QPoint a = Device({300, 1000});
    Press(a);
    Release(a);
    auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(GraphicEditing(*Form->YGraphic()).G4_SelectedElement());
    ASSERT_NE(poly, nullptr);
    // The points are added directly, as clicking thousands of times would be slow. The x value
    // runs through 50 places, from 300 to 349 and back to 300, so neighbouring points differ. The
    // loop stops at 8191, one short of the maximum.
    while (poly->PolyPoints()->Count() < 8191)
        poly->PolyPoints()->AddPoint(300 + poly->PolyPoints()->Count() % 50, 1000, 0, 0, false);
    const QPoint b = Device({900, 1500});
    Press(b);
    Release(b);
    // The click adds point 8192, and that alone ends the polyline: no double click is sent, yet
    // the capture is gone and the pointer is back.
    EXPECT_EQ(poly->PolyPoints()->Count(), 8192);
    EXPECT_FALSE(Form->YGraphic()->G4_PolyStarted);
    EXPECT_FALSE(Form->HoldsPolyCapture());
    EXPECT_EQ(Form->YLObjType, YLOT_Null);
}

TEST_F(SurfaceMouse, ZoomInClicksDoubleAtThePressPointAndABandZoomsToIt)
{
    BindFixture();
    Form->SetZoom(1050, 1485, 0, 0, 40);
    Form->SetObjectType(YLOT_ZoomIn);
    const QPoint at(300, 200);
    // The world point under the press is remembered before the zoom. Afterwards the same device
    // point must show it again, within one world unit.
    const QPointF before(Form->CreateScreenWorld().ConXW(at.x()), Form->CreateScreenWorld().ConYW(at.y()));
    Codes();
    // 25 x 10 pixels: one side below 20 is a click.
    Press(at);
    Move(at + QPoint(25, 10));
    Release(at + QPoint(25, 10));
    // The zoom doubles from 40 to 80. The centre is the place of the press, although the release
    // came 25 by 10 pixels away.
    EXPECT_DOUBLE_EQ(Form->ZoomFactor, 80);
    const TWO_System after = Form->CreateScreenWorld();
    EXPECT_NEAR(after.ConXW(at.x()), before.x(), 1.0);
    EXPECT_NEAR(after.ConYW(at.y()), before.y(), 1.0);
    EXPECT_TRUE(Codes().contains(2));

    // At 64 or more nothing zooms, and the tool still goes back.
    Press(at);
    Release(at);
    EXPECT_DOUBLE_EQ(Form->ZoomFactor, 80);
    EXPECT_TRUE(Codes().contains(2));

    Form->ZoomToPage();
    // The band is 200 by 150 pixels, so both sides reach 20 and it is no longer a click. That is a
    // quarter of the 800 x 600 viewport in both directions, and the check asks for just more than
    // 2.
    Press(QPoint(100, 100));
    Form->MouseTimerHit();
    Move(QPoint(300, 250));
    Release(QPoint(300, 250));
    EXPECT_GT(Form->ZoomFactor, 2);
}

TEST_F(SurfaceMouse, ZoomOutAtTheWholePageOnlyReturnsToThePreviousTool)
{
    BindFixture();
    const struct {
        bool Section;
        qint32 Code;
    } cases[] = {{false, 2}, {true, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        // The tool set here is the one to go back to. After the pointer the surface answers with
        // code 2, after the section tool with code 22, and code 7 comes in both cases.
        Form->SetObjectType(c.Section ? YLOT_SectionTool : YLOT_Null);
        Form->SetObjectType(YLOT_ZoomOut);
        EXPECT_EQ(Form->YGraphic()->SectionToolStarted(), c.Section) << "zooming keeps the section tool";
        Codes();
        Press(QPoint(200, 200));
        Release(QPoint(200, 200));
        // At the whole page the factor is already 1, and a zoom out must not take it lower.
        EXPECT_DOUBLE_EQ(Form->ZoomFactor, 1);
        const QList<qint32> codes = Codes();
        EXPECT_TRUE(codes.contains(c.Code));
        EXPECT_TRUE(codes.contains(7));
    }
    // Leaving the section tool for a drawing tool resets it.
    Form->SetObjectType(YLOT_SectionTool);
    Form->SetObjectType(YLOT_DrawRectangle);
    EXPECT_FALSE(Form->YGraphic()->SectionToolStarted());
}

TEST_F(SurfaceMouse, TheMiddleButtonSwitchesToPanAndBackAndAPanDragScrolls)
{
    BindFixture();
    // Magnified four times the page is larger than the viewport, which gives the scroll bars room
    // for the pan drags below.
    Form->SetZoom(1050, 1485, 0, 0, 4);
    Codes();
    Press(QPoint(400, 300), Qt::MiddleButton);
    Release(QPoint(400, 300), Qt::MiddleButton);
    Deliver();
    ASSERT_FALSE(Recorder.Messages.isEmpty());
    // The number after the code says what is wanted: 1 asks for the pan tool, and 0, checked
    // further down, asks to leave it. The surface only sends the request, so the test sets the
    // tool itself.
    EXPECT_EQ(Recorder.Messages.first(), qMakePair(31, qint64(1)));
    Recorder.Messages.clear();
    Form->SetObjectType(YLOT_PAN);
    Press(QPoint(400, 300), Qt::MiddleButton);
    Deliver();
    ASSERT_FALSE(Recorder.Messages.isEmpty());
    EXPECT_EQ(Recorder.Messages.first(), qMakePair(31, qint64(0)));
    Release(QPoint(400, 300), Qt::MiddleButton);

    const int h = Form->horizontalScrollBar()->value();
    const int v = Form->verticalScrollBar()->value();
    Press(QPoint(400, 300));
    EXPECT_TRUE(Form->PanActive());
    // The pointer goes 50 pixels left and 40 up, and the scroll values grow by the same amounts.
    // The page thus follows the pointer.
    Move(QPoint(350, 260));
    Release(QPoint(350, 260));
    EXPECT_EQ(Form->horizontalScrollBar()->value(), h + 50);
    EXPECT_EQ(Form->verticalScrollBar()->value(), v + 40);
    EXPECT_FALSE(Form->PanActive());
    EXPECT_TRUE(Codes().contains(7));

    // With the section tool running the middle button pans, and the release
    // goes back to the section tool, whose layers stay.
    Form->SetObjectType(YLOT_SectionTool);
    const int h2 = Form->horizontalScrollBar()->value();
    Press(QPoint(400, 300), Qt::MiddleButton);
    ASSERT_TRUE(Codes().contains(31));
    // What the window does with code 31 and 1.
    Form->SetObjectType(YLOT_PAN);
    ASSERT_TRUE(Form->YGraphic()->SectionToolStarted());
    // The middle button is passed as held, since it is the one that started this pan. Moving 20
    // pixels to the right lowers the scroll value by 20.
    Move(QPoint(420, 300), Qt::MiddleButton);
    EXPECT_EQ(Form->horizontalScrollBar()->value(), h2 - 20);
    Release(QPoint(420, 300), Qt::MiddleButton);
    const QList<qint32> codes = Codes();
    EXPECT_TRUE(codes.contains(22));
    EXPECT_TRUE(codes.contains(7));
}

TEST_F(SurfaceMouse, TheRightButtonOpensThePopupOnlyWhereItHasItems)
{
    int shown = 0;
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        auto* frame = doc->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        // The frame spans 300 to 1500 both ways, so the right click at (900, 900) hits its middle
        // and the one at (1900, 2800) lies well outside.
        frame->SetElementPosition({300, 300, 1500, 1500});
        frame->GetBasic()->SetLayer(1);
        Form->LoadGraphFromStream(QuarvoStreamBytes(*doc), Dir.filePath(QStringLiteral("frame.YGF")));
    }
    // The hook takes the place of opening the menu, which would wait for a user, and counts how
    // often the surface wanted to show it.
    Form->OnShowPopup = [&](QMenu&, QPoint) { ++shown; };
    const QPoint inside = Device({900, 900});
    Press(inside, Qt::RightButton);
    Release(inside, Qt::RightButton);
    ASSERT_EQ(shown, 1) << "an editable document shows the frame's items";
    // The menu holds its items permanently and shows those that fit the element, so just the
    // visible ones are collected. The comparison also fixes their order.
    QStringList visible;
    for (QAction* a : Form->PopupMenu()->actions())
        if (a->isVisible()) visible << a->objectName();
    EXPECT_EQ(visible, (QStringList{QStringLiteral("PopCmdRefresh"), QStringLiteral("PopCmdToSFrame")}));
    EXPECT_EQ(Form->LastBlinked(), Element(0)) << "the frame blinks once";

    // Right-clicking empty space opens nothing.
    Press(Device({1900, 2800}), Qt::RightButton);
    EXPECT_EQ(shown, 1);
}

TEST_F(SurfaceMouse, ThePopupRefreshesTheFrameShowingItsErrorsOnceAndConvertsItAfterAYes)
{
    // Loading creates the elements from the stream by their class, so the test class has to be
    // registered before. The cast further down checks that the frame came back as this type.
    RegisterQuarvoClass<TYTestGrf_FailingFrame>(60303);
    {
        QuarvoPtr<TYClass_Graphic> doc = NewDocument();
        auto* frame = doc->GraphicObjects()->AddClassToCollection<TYTestGrf_FailingFrame>();
        frame->SetElementPosition({300, 300, 1500, 1500});
        frame->GetBasic()->SetLayer(1);
        Form->LoadGraphFromStream(QuarvoStreamBytes(*doc), Dir.filePath(QStringLiteral("frame.YGF")));
    }
    Form->OnShowPopup = [](QMenu&, QPoint) {};
    // Takes the dialogs while it lives: it keeps their texts in Shown and replies with Answer, so
    // nothing waits for a user.
    RecordingDialogs dialogs;
    Press(Device({900, 900}), Qt::RightButton);
    Release(Device({900, 900}), Qt::RightButton);
    auto* frame = dynamic_cast<TYTestGrf_FailingFrame*>(Element(0));
    ASSERT_NE(frame, nullptr);
    QAction* refresh = Form->PopupMenu()->findChild<QAction*>(QStringLiteral("PopCmdRefresh"));
    ASSERT_NE(refresh, nullptr);
    refresh->trigger();
    EXPECT_EQ(frame->Refreshed, 1);
    ASSERT_EQ(dialogs.Shown.size(), 1) << "one message for all lines";
    // Compares the end of the text, so the message may have an introduction before the two joined
    // lines.
    EXPECT_TRUE(dialogs.Shown[0].endsWith(QStringLiteral("first failure\nsecond failure")));
    // Showing the errors also empties the stack, otherwise the next message would repeat them.
    EXPECT_TRUE(Form->YGraphic()->ExceptionStack().isEmpty());

    // The menu item just sends code 24. The conversion, with its question, happens in
    // ChangeFrameType, which the test then calls directly.
    Form->PopupMenu()->findChild<QAction*>(QStringLiteral("PopCmdToSFrame"))->trigger();
    Deliver();
    EXPECT_TRUE(Recorder.Codes().contains(24));
    dialogs.Answer = mrNo;
    EXPECT_FALSE(Form->ChangeFrameType());
    EXPECT_EQ(Element(0)->ElementType(), YLOT_SObjectFrame);
    dialogs.Answer = mrYes;
    EXPECT_TRUE(Form->ChangeFrameType());
    EXPECT_EQ(Form->YGraphic()->GraphicObjects()->Count(), 1);
    // The converted frame takes the place of the old one, so the count stays 1. The element is
    // asked for again, because the pointer from before may no longer be valid.
    EXPECT_EQ(Element(0)->ElementType(), YLOT_MObjectFrame);
    EXPECT_TRUE(dialogs.Shown.last().contains(GetResString(4006)));
}

TEST_F(SurfaceMouse, ADragAtTheEdgeScrollsAndTheWorldPointFollowsTheUnchangedDevicePoint)
{
    BindFixture();
    Form->SetZoom(400, 350, 0, 0, 4);
    const QPoint centre = Device({400, 350});
    Press(centre);
    Release(centre);
    ASSERT_EQ(GraphicEditing(*Form->YGraphic()).G4_SelectedElement(), Element(0));
    const int h = Form->horizontalScrollBar()->value();
    const qint32 pressWorld = WorldX(centre.x());
    // The world position 16 pixels to the right of the edge point, taken before the scroll. With a
    // width of 800 the edge point is at 795 and this one at 811.
    const qint32 beyondEdge = WorldX(View()->width() - 5 + 16);
    Press(centre);
    Form->MouseTimerHit();
    // This small move starts the drag while the pointer is still away from the edge. The next one
    // jumps to 5 pixels before the right border, where the view scrolls by 16.
    Move(centre + QPoint(10, 0));
    const QPoint edge(View()->width() - 5, centre.y());
    Move(edge);
    EXPECT_EQ(Form->horizontalScrollBar()->value(), h + 16);
    EXPECT_TRUE(Form->DragImageActive()) << "the page is cached again at the new place";
    // At the edge nothing else happens; the release is at the world point
    // under the same device point after the scroll.
    const qint32 target = WorldX(edge.x()) - pressWorld;
    EXPECT_EQ(WorldX(edge.x()), beyondEdge) << "the view moved 16 pixels under the pointer";
    Release(edge);
    EXPECT_EQ(Element(0)->GetBasic()->XPos() - 200, target);
    // Nothing scrolls without a button held.
    Move(edge, Qt::NoButton);
    EXPECT_EQ(Form->horizontalScrollBar()->value(), h + 16);
}

TEST_F(SurfaceMouse, DuringADragThePageIsCachedAndTheReleaseEqualsAFullRepaint)
{
    BindFixture();
    const QPoint centre = Device({400, 350});
    Press(centre);
    Release(centre);
    // Taken with the rectangle already selected, so the selection marks are in both images and do
    // not count as changes.
    const QImage page = Painted();
    Press(centre);
    Form->MouseTimerHit();
    EXPECT_FALSE(Form->DragImageActive()) << "a press alone caches nothing";
    Move(centre + QPoint(40, 30));
    ASSERT_TRUE(Form->DragImageActive());
    const QImage during = Painted();
    // The page is unchanged away from the feedback; the outline is drawn
    // where the element goes (its moved corner) and nowhere far from it.
    const QPoint movedCorner = Device({200, 200}) + QPoint(40, 30);
    int changedNear = 0, changedFar = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != during.pixel(x, y)) {
                // Changes are sorted by their distance from the moved corner: up to 120 pixels
                // across and 90 down count as near. A pixel changed anywhere else would mean that
                // more than the feedback was painted.
                const QPoint d = QPoint(x, y) - movedCorner;
                if (std::abs(d.x()) <= 120 && std::abs(d.y()) <= 90)
                    ++changedNear;
                else
                    ++changedFar;
            }
    EXPECT_GT(changedNear, 20);
    EXPECT_EQ(changedFar, 0);
    // A further move repaints the old and the new outline only.
    Move(centre + QPoint(50, 35));
    const QRect outline = Form->WorldRectToScreen({200, 200, 600, 500});
    // The area has to cover the outline at both offsets. From (40, 30) to (50, 35) the union is 10
    // pixels wider and 5 higher than a single outline, and the tolerance of 6 leaves room for the
    // margin around it.
    const QRect expected = outline.translated(40, 30).united(outline.translated(50, 35));
    EXPECT_LE(std::abs(Form->LastFeedbackUpdate().width() - expected.width()), 6);
    EXPECT_LE(std::abs(Form->LastFeedbackUpdate().height() - expected.height()), 6);
    EXPECT_LT(Form->LastFeedbackUpdate().width(), View()->width() / 2);
    // Back to the offset of the first move, which paints over the second outline before the
    // release.
    Move(centre + QPoint(40, 30));
    Release(centre + QPoint(40, 30));
    EXPECT_FALSE(Form->DragImageActive());
    const QImage released = Painted();
    Form->FullScreenRedraw();
    // The view after the release must equal one painted from scratch, so no trace of an outline
    // may remain. The last check shows that the element did move, as two unchanged images would be
    // equal too.
    EXPECT_EQ(released, Painted());
    EXPECT_NE(released, page);
}

}  // namespace
